// The shared sub-type selector and the plane thickness group: each
// calculator contributes its own block; the shared copper controls that the
// selection decides are set here.
#include "app/form1.h"

void TForm1::SetPlatingControlsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{RadioGroup1, GroupBox32, Edit138, Edit139}) w->setEnabled(enabled);
}

void TForm1::SetBaseControlsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{RadioGroup4, GroupBox31, Edit136, Edit137}) w->setEnabled(enabled);
}

void TForm1::BindSubtypeEvents()
{
    RadioGroup3->OnClick = [this](TObject* s) { RadioGroup3Click(s); };
    RadioGroup5->OnClick = [this](TObject* s) { RadioGroup5Click(s); };

    // Via calculator: the single-via mode brings the shared temperature and result controls back.
    PlaneBlocks[TForm1::ViaProperties] = [this](int item) {
        const bool single = item == 0;
        for (QWidget* w : std::initializer_list<QWidget*>{Label350, Label319, Label23, Label27, Label55, Label56, Edit1, Edit2,
                                                          GroupBox3, GroupBox4, RadioGroup3, Label106, Label110, Label284,
                                                          Edit227, UpDown6, Label285, Label41, Label72})
            w->setEnabled(single);
        if (single) RadioGroup3->SetItemIndex(1);
    };
}

void TForm1::RadioGroup3Click(TObject* Sender)
{
    const int tab = TabControl1->TabIndex();
    const int item = RadioGroup3->ItemIndex();
    if (tab >= 0 && tab < CalculatorCount && item >= 0) {
        if (const auto& block = SubtypeBlocks[static_cast<size_t>(tab)]) block(item);
    }
    Solve(Sender);
}

void TForm1::RadioGroup5Click(TObject* Sender)
{
    const int tab = TabControl1->TabIndex();
    const int item = RadioGroup5->ItemIndex();
    if (tab >= 0 && tab < CalculatorCount && item >= 0) {
        if (const auto& block = PlaneBlocks[static_cast<size_t>(tab)]) block(item);
    }
    Solve(Sender);
}
