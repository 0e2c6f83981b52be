// Calculation routines of the calculators not built yet: they compute nothing.
#include "app/form1.h"

void TForm1::SolveConversions() {}
void TForm1::SolveEmbeddedResistors() {}
void TForm1::SolveMechanicalInformation() {}
void TForm1::SolvePlanarInductors() {}
