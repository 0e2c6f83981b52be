// Manual copper weight mode: typed base and plating thicknesses in place of the
// two copper lists of the main window's Options panel.
#include "app/calculators.h"
#include "app/form1.h"
#include "settings/decimalcomma.h"
#include "settings/options.h"
#include "settings/settingsstore.h"

namespace {

struct ManualGroups {
    bool base;
    bool plating;
};

// Which manual groups the calculator shown uses, by the calculator and its sub-type item.
ManualGroups GroupsFor(std::optional<Calculator> shown, int subtype)
{
    if (!shown) return {false, false};
    switch (*shown) {
    case Calculator::ConductorImpedance:
        return {true, subtype == 0};  // Conductor Impedance: plating on "Microstrip" only
    case Calculator::ConductorProperties:
        return {true, subtype == 1};  // Conductor Properties: plating on "External Layer" only
    case Calculator::DifferentialPairs:
        return {true, subtype == 0};                      // Differential Pairs: plating on "Edge Cpld Ext" only
    case Calculator::ErEffective:                         // Er Effective
    case Calculator::FusingCurrent: return {true, true};  // Fusing Current
    default: return {false, false};
    }
}

}  // namespace

void TForm6::CheckBox1Click(TObject*)
{
    TForm1* f = Form1;
    const bool manual = CheckBox1->Checked();
    f->RadioGroup1->SetVisible(!manual);
    f->RadioGroup4->SetVisible(!manual);
    f->GroupBox31->SetVisible(manual);
    f->GroupBox32->SetVisible(manual);
    if (!manual) {
        StoreSetting(QStringLiteral("Manual_Copper_Weight"), QStringLiteral("0"));
        return;
    }

    const ManualGroups groups = GroupsFor(CalculatorAt(f->TabControl1->TabIndex()), f->RadioGroup3->ItemIndex());
    f->GroupBox31->SetEnabled(groups.base);
    f->GroupBox32->SetEnabled(groups.plating);
    f->Edit138->SetEnabled(groups.plating);
    f->Edit139->SetEnabled(groups.plating);

    // The thicknesses of the lists' design choices, 0.5oz base and 1oz plating:
    // mils in imperial units, micrometres in metric units.
    // In the user's own decimal form, which the solves read back.
    const bool metric = Units::Current().metric;
    f->Edit136->SetText(DecimalText(metric ? "18" : "0.7"));
    f->Edit138->SetText(DecimalText(metric ? "35" : "1.4"));
    // The unit switch owns these texts; writing the same rule here keeps a group
    // shown for the first time right whatever ran before.
    const QString unit = metric ? QStringLiteral("um") : QStringLiteral("mils");
    f->Edit137->SetText(unit);
    f->Edit139->SetText(unit);

    StoreSetting(QStringLiteral("Manual_Copper_Weight"), QStringLiteral("1"));
}
