#include "app/form1.h"

void TForm1::BindSubstrateEvents() {}
void TForm1::ComboBox1Change(TObject* Sender) { Solve(Sender); }
void TForm1::Edit7Click(TObject*) {}
void TForm1::Edit7Exit(TObject*) {}
void TForm1::Edit66Click(TObject*) {}
void TForm1::Edit66Exit(TObject*) {}
