// Substrate material: the list, its Er and Tg boxes and the material factor.
#include "app/form1.h"
#include "app/globals.h"
#include "app/substratetable.h"
#include "gui/application.h"
#include "settings/decimalcomma.h"
#include "settings/otherwindows.h"
#include "settings/settingsstore.h"

void TForm1::BindSubstrateEvents()
{
    ComboBox1->SetItems(SubstrateNames());
    ComboBox1->SetItemIndex(-1);
    ComboBox1->OnChange = [this](TObject* s) { ComboBox1Change(s); };
    Edit7->OnClick = [this](TObject* s) { Edit7Click(s); };
    Edit7->OnExit = [this](TObject* s) { Edit7Exit(s); };
    Edit66->OnClick = [this](TObject* s) { Edit66Click(s); };
    Edit66->OnExit = [this](TObject* s) { Edit66Exit(s); };
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit7, Edit66});
    BindEnterKeys(EnterKey::SwallowOnly, {ComboBox1});
    // The Er box's default in the user's decimal form before the stored material is applied:
    // a stored "Custom" fills nothing, and the solves read what the box holds.
    StartupDefaults.push_back([this] { Edit7->SetText(DecimalText(SubstrateTable[SubstrateFr4].er)); });
}

void TForm1::ComboBox1Change(TObject* Sender)
{
    const int i = ComboBox1->ItemIndex();

    // Every decimal mode fills the boxes: the list shows the material the solves compute with.
    if (i >= 0 && i < SubstrateCount && SubstrateTable[i].Applies()) {
        const SubstrateRow& row = SubstrateTable[i];
        Edit7->SetText(DecimalText(row.er));
        Edit66->SetText(QString::fromLatin1(row.tg));
        SubstrateModifier = row.modifier;
    }
    // Er Effective cannot work in air.
    if (i == SubstrateAir && CurrentCalculator == Calculator::ErEffective) {
        ShowMessage(QStringLiteral("Air cannot be selected for this calculator"));
        const SubstrateRow& fr4 = SubstrateTable[SubstrateFr4];
        ComboBox1->SetItemIndex(SubstrateFr4);
        Edit7->SetText(DecimalText(fr4.er));
        Edit66->SetText(QString::fromLatin1(fr4.tg));
        SubstrateModifier = fr4.modifier;
    }
    // As after a unit change, the other windows (the crosstalk one) solve after the main one.
    Solve(Sender);
    SolveOtherWindows(Sender);

    SubstrateSetting = Format("%i", ComboBox1->ItemIndex());
    StoreSetting(QStringLiteral("Substrate"), SubstrateSetting);
}

// Clicking into a box means the user's own material; the list follows without solving or storing.
void TForm1::Edit7Click(TObject*)
{
    Edit7->SetText(QString());
    ComboBox1->SetItemIndex(SubstrateCustom);
}

void TForm1::Edit7Exit(TObject*)
{
    // An empty Er box would fail every solve that reads it.
    if (!Edit7->Text().isEmpty()) return;
    ComboBox1->SetItemIndex(SubstrateFr4);
    Edit7->SetText(DecimalText(SubstrateTable[SubstrateFr4].er));
}

void TForm1::Edit66Click(TObject*)
{
    Edit66->SetText(QString());
    ComboBox1->SetItemIndex(SubstrateCustom);
}

void TForm1::Edit66Exit(TObject*)
{
    if (!Edit66->Text().isEmpty()) return;
    ComboBox1->SetItemIndex(SubstrateFr4);
    Edit66->SetText(QString::fromLatin1(SubstrateTable[SubstrateFr4].tg));
}
