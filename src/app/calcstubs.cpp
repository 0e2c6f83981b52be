// Calculation routines of the calculators not built yet: they compute nothing.
#include "app/form1.h"

void TForm1::SolveDifferentialPairs() {}
void TForm1::SolveOhmsLaw() {}
void TForm1::SolvePadstack() {}
void TForm1::SolvePdnImpedance() {}
void TForm1::SolvePpmXtal() {}
void TForm1::SolveThermalManagement() {}
void TForm1::SolveViaProperties() {}
void TForm1::SolveReactance() {}
