#include "app/form1.h"

void TForm1::BindSubtypeEvents() {}
void TForm1::RadioGroup3Click(TObject* Sender) { Solve(Sender); }
void TForm1::RadioGroup5Click(TObject* Sender) { Solve(Sender); }
