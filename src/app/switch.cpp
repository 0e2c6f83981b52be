// The calculator switch: one procedure for all nineteen calculators, driven
// by each calculator's switch states in the calculator table (calculators.cpp),
// which say what the switch writes into the shared controls of the Options and
// Information panels.
#include <array>

#include "app/calculators.h"
#include "app/form1.h"
#include "app/globals.h"
#include "settings/decimalcomma.h"
#include "settings/settingsstore.h"

namespace {

void Apply(char state, std::initializer_list<QWidget*> controls)
{
    if (state != 'y' && state != 'n') return;
    for (QWidget* w : controls) w->setEnabled(state == 'y');
}

QStringList ToList(const std::array<const char*, 6>& items)
{
    QStringList out;
    for (const char* s : items)
        if (s) out << QString::fromUtf8(s);
    return out;
}

const SwitchStates& StatesOf(int n) { return CalculatorTable()[static_cast<size_t>(n)].switchStates; }

}  // namespace

void TForm1::BindSwitchEvents()
{
    for (const CalculatorRow& calculator : CalculatorTable()) {
        const auto handler = calculator.switchHandler;
        MainMenu1->Find(QString::fromLatin1(calculator.menuItem))->OnClick = [this, handler](TObject* s) {
            (this->*handler)(s);
        };
    }
    TabControl1->OnChange = [this](TObject* s) { TabControl1Change(s); };
}

void TForm1::TabControl1Change(TObject* Sender)
{
    // The index is read afresh for each calculator; every switch leaves it at its own
    // calculator, so one switch runs at the most.
    for (const CalculatorRow& calculator : CalculatorTable()) {
        if (TabControl1->TabIndex() != calculator.index) continue;
        if (calculator.index == DifferentialPairs) RadioGroup3->ClearItems();
        (this->*calculator.switchHandler)(Sender);
    }
}

void TForm1::ApplySharedStates(int n)
{
    const SwitchStates& d = StatesOf(n);
    const SharedEnables& e = d.enables;
    Apply(e.base, {RadioGroup4});
    Apply(e.plating, {RadioGroup1});
    Apply(e.manual, {Edit136, Edit137, Edit138, Edit139});
    // The manual plating box is usable only with its group: where the switch enables both the
    // plating list and the manual boxes, the group comes with them (an earlier internal layer
    // may have disabled it).
    if (e.plating == 'y' && e.manual == 'y') GroupBox32->SetEnabled(true);
    Apply(e.group31, {GroupBox31});
    Apply(e.material, {Label35, ComboBox1});
    Apply(e.er, {Label36, Edit7});
    Apply(e.tg, {Label9, Edit66});
    Apply(e.rise, {Edit1, UpDown1, Label1, Label2});
    Apply(e.ambient, {Edit2, UpDown2, Label3, Label4});
    Apply(e.group3, {GroupBox3});
    Apply(e.group4, {GroupBox4});
    Apply(e.units, {RadioGroup6});
    if (e.solve == 'p') {
        Button1->SetEnabled(!PadTypeAllowsSolve || PadTypeAllowsSolve());
    } else {
        Apply(e.solve, {Button1});
    }

    RadioGroup3->SetCaption(QString::fromUtf8(d.subtype.caption));
    RadioGroup3->SetHeight(d.subtype.tall ? 169 : 81);
    RadioGroup3->SetTop(d.subtype.tall ? 336 : 424);
    RadioGroup3->SetEnabled(d.subtype.enabled);

    if (d.planeItems == PlaneItems::Via) {
        RadioGroup5->SetCaption(QStringLiteral(" Property Selection "));
        RadioGroup5->SetHint(QStringLiteral("Select between single via properties and differential via properties."));
    } else {
        RadioGroup5->SetCaption(QStringLiteral(" Plane Thickness "));
        RadioGroup5->SetHint(QStringLiteral("Select between a 1oz and a 2oz plane."));
    }
    if (d.planeVisible != '-') RadioGroup5->SetVisible(d.planeVisible == 'y');
    if (d.planeEnabled == 'c') {
        RadioGroup5->SetEnabled(PlanePresent && PlanePresent());
    } else if (d.planeEnabled != '-') {
        RadioGroup5->SetEnabled(d.planeEnabled == 'y');
    }

    ApplyInformationPanel(n);
    if (const auto& conditions = SwitchConditions[static_cast<size_t>(n)]) conditions();
    for (int i = 0; i < CalculatorCount; ++i) CalculatorBox(i)->SetVisible(i == n);
}

void TForm1::ApplyInformationPanel(int n)
{
    const auto na = QStringLiteral("N/A");
    // The plain set, less what a calculator leaves as it is.
    if (n != OhmsLaw)
        Label55->SetCaption(n == Conversions     ? QStringLiteral("dBm to Watts Conversion")
                            : n == ViaProperties ? QStringLiteral("Power Dissipation (dBm)")
                                                 : QStringLiteral("Total Copper Thickness"));
    if (n != ConductorImpedance && n != ConductorProperties && n != Conversions && n != DifferentialPairs &&
        n != ErEffective)
        Label56->SetCaption(na);
    for (TLabel* l : {Label319, Label320, Label350, Label396, Label397, Label398, Label403, Label147})
        l->SetVisible(false);
    if (n != ConductorImpedance) {
        Label23->SetCaption(QStringLiteral("Conductor Temperature"));
        Label23->SetVisible(false);
        Label27->SetVisible(false);
    }
    if (n != ConductorProperties && n != Conversions && n != ViaProperties) Label27->SetCaption(na);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label106, Label110, Label284, Label285, Label41, Label72, Edit227, UpDown6})
        w->setVisible(false);
    if (n != ConductorImpedance && n != ConductorProperties && n != DifferentialPairs && n != ViaProperties) {
        Label110->SetCaption(na);
        Label285->SetCaption(na);
    }
    if (n != ConductorProperties && n != ViaProperties) Label72->SetCaption(na);
    if (n != ViaProperties)
        for (TLabel* l : {Label350, Label319, Label23, Label27, Label55, Label56}) l->SetEnabled(true);

    switch (n) {
    case ConductorProperties:
        Label319->SetCaption(QStringLiteral("Loaded Conductor Temperature"));
        Label319->Show();
        Label320->Show();
        Label23->Show();
        Label27->Show();
        Label147->SetLeft(216);
        Label147->Show();
        Label106->SetCaption(QStringLiteral("Material Tg"));
        for (TLabel* l : {Label106, Label110}) {
            l->SetLeft(248);
            l->SetEnabled(true);
            l->Show();
        }
        Label41->SetCaption(QStringLiteral("Current Density"));
        Label41->SetLeft(216);
        Label41->SetTop(91);
        Label41->Show();
        Label72->SetLeft(238);
        Label72->Show();
        // After the via stub mode the current density row would otherwise stay greyed out.
        Label41->SetEnabled(true);
        Label72->SetEnabled(true);
        break;
    case DifferentialPairs:
        Label319->SetCaption(QStringLiteral("W/H = "));
        Label319->Show();
        Label23->SetCaption(QStringLiteral("Lsat = "));
        Label23->Show();
        Label396->Show();
        Label397->Show();
        Label403->Show();
        Label398->SetLeft(56);
        Label398->Show();
        for (TLabel* l : {Label106, Label110, Label284}) l->SetLeft(178);
        break;
    case OhmsLaw:
        Label319->SetCaption(QStringLiteral("Series Current"));
        Label320->SetCaption(na);
        Label319->Show();
        Label320->Show();
        break;
    case ViaProperties:
        Label319->SetCaption(QStringLiteral("Aspect Ratio = "));
        Label320->SetCaption(QStringLiteral("J = "));
        Label319->Show();
        Label320->Show();
        Label350->Show();
        Label398->SetLeft(32);
        Label398->Show();
        Label23->SetCaption(QStringLiteral("Via Temperature"));
        Label23->Show();
        Label27->Show();
        Label106->SetCaption(QStringLiteral("Via Thermal Resistance"));
        Label41->SetCaption(QStringLiteral("Via Voltage Drop"));
        Label41->SetTop(91);
        for (TLabel* l : {Label106, Label110, Label41, Label72}) {
            l->SetLeft(178);
            l->Show();
        }
        Label284->SetCaption(QStringLiteral("Via Count:"));
        Label284->SetTop(52);
        Label284->Show();
        Label285->Show();
        Edit227->Show();
        UpDown6->Show();
        Edit227->SetEnabled(true);
        UpDown6->SetEnabled(true);
        break;
    case Reactance: Label320->SetCaption(na); break;
    default: break;
    }
}

void TForm1::RefillSubtypes(int n)
{
    const SubtypeSetup& s = StatesOf(n).subtype;
    RadioGroup3->SetItems(ToList(s.items));
    if (s.selected >= 0) RadioGroup3->SetItemIndex(s.selected);
}

void TForm1::RefillPlaneGroup(int n, bool comma)
{
    QStringList items;
    switch (StatesOf(n).planeItems) {
    case PlaneItems::Via: items = {QStringLiteral("Via Properties"), QStringLiteral("Via Stub Length")}; break;
    case PlaneItems::PointPlane: items = {QStringLiteral("0.5oz / 1oz"), QStringLiteral("2oz")}; break;
    case PlaneItems::Plane:
        items = {comma ? QStringLiteral("0,5oz / 1oz") : QStringLiteral("0.5oz / 1oz"), QStringLiteral("2oz")};
        break;
    }
    RadioGroup5->SetItems(items);
    RadioGroup5->SetItemIndex(0);
}

void TForm1::SwitchCalculator(int n, TObject* Sender)
{
    const SwitchStates& d = StatesOf(n);
    CurrentCalculator = n;
    ApplySharedStates(n);
    TabControl1->SetTabIndex(n);
    RefillSubtypes(n);
    if (n != ConductorProperties && n != Conversions && n != ViaProperties) Label27->SetCaption(QStringLiteral("N/A"));
    RefillPlaneGroup(n, false);
    if (DecimalCommaOn() && d.commaPass) {
        if (d.commaRepeatsSubtype) {
            RefillSubtypes(n);
            if (n != ConductorProperties) Label27->SetCaption(QStringLiteral("N/A"));
        }
        RefillPlaneGroup(n, true);
    }
    ProgramSetting = Format("%i", n);
    StoreSetting(QStringLiteral("Program"), ProgramSetting);
    Solve(Sender);
}
