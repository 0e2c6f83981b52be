// The shared sub-type selector and the plane thickness group: each
// calculator contributes its own block; the shared copper controls that the
// selection decides are set here.
#include "app/calculators.h"
#include "app/form1.h"

void TForm1::SetPlatingControlsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{RadioGroup1, GroupBox32, Edit138, Edit139})
        w->setEnabled(enabled);
}

void TForm1::SetBaseControlsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{RadioGroup4, GroupBox31, Edit136, Edit137})
        w->setEnabled(enabled);
}

void TForm1::BindSubtypeEvents()
{
    RadioGroup3->OnClick = [this](TObject* s) { RadioGroup3Click(s); };
    RadioGroup5->OnClick = [this](TObject* s) { RadioGroup5Click(s); };
}

void TForm1::RadioGroup3Click(TObject* Sender)
{
    const std::optional<Calculator> shown = CalculatorAt(TabControl1->TabIndex());
    const int item = RadioGroup3->ItemIndex();
    if (shown && item >= 0) {
        if (const auto& block = SubtypeBlocks[*shown]) block(item);
    }
    Solve(Sender);
}

void TForm1::RadioGroup5Click(TObject* Sender)
{
    const std::optional<Calculator> shown = CalculatorAt(TabControl1->TabIndex());
    const int item = RadioGroup5->ItemIndex();
    if (shown && item >= 0) {
        if (const auto& block = PlaneBlocks[*shown]) block(item);
    }
    Solve(Sender);
}
