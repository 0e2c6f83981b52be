#include "app/form1.h"

void TForm1::BindCopperEvents() {}
void TForm1::ComputeCopperStack(bool) {}
void TForm1::RadioGroup4Click(TObject* Sender) { Solve(Sender); }
void TForm1::RadioGroup1Click(TObject* Sender) { Solve(Sender); }
