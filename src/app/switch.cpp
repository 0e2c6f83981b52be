// The calculator switch: one procedure for every calculator, driven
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

// Three-way switch: 'y' enables, 'n' disables, and another character leaves the controls as the
// previous calculator had them.
void Apply(char state, std::initializer_list<QWidget*> controls)
{
    if (state != 'y' && state != 'n') return;
    for (QWidget* w : controls) w->setEnabled(state == 'y');
}

// Null slots are skipped rather than turned into empty items, so a calculator with two sub-types
// fills two of the six slots and gets a list of two.
QStringList ToList(const std::array<const char*, 6>& items)
{
    QStringList out;
    for (const char* s : items)
        if (s) out << QString::fromUtf8(s);
    return out;
}

const SwitchStates& StatesOf(Calculator c) { return RowOf(c).switchStates; }

}  // namespace

void TForm1::BindSwitchEvents()
{
    for (const CalculatorRow& row : CalculatorTable()) {
        // The member pointer is copied into the lambda, so the menu item keeps its own handler and
        // needs nothing from the loop once it ends.
        const auto handler = row.switchHandler;
        MainMenu1->Find(QString::fromLatin1(row.menuItem))->OnClick = [this, handler](TObject* s) {
            (this->*handler)(s);
        };
    }
    TabControl1->OnChange = [this](TObject* s) { TabControl1Change(s); };
}

void TForm1::TabControl1Change(TObject* Sender)
{
    // The index is read afresh for each calculator; every switch leaves it at its own
    // calculator, so one switch runs at the most.
    const auto& table = CalculatorTable();
    // The position in the calculator table is compared with the tab index, so the table has to
    // stay in tab order.
    for (std::size_t tab = 0; tab < table.size(); ++tab) {
        const CalculatorRow& row = table[tab];
        if (TabControl1->TabIndex() != static_cast<int>(tab)) continue;
        // Empties the sub-type list before the handler runs. The menu items call the handler
        // directly and don't pass through here.
        if (row.calculator == Calculator::DifferentialPairs) RadioGroup3->ClearItems();
        (this->*row.switchHandler)(Sender);
    }
}

// Writes one calculator's switch states into the controls that all calculators share. The order
// matters: the enables and captions come first, then the information panel, then the calculator's
// own SwitchConditions block, which can therefore override what was set before it. The boxes are
// shown or hidden last.
void TForm1::ApplySharedStates(Calculator c)
{
    const SwitchStates& d = StatesOf(c);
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
    // 'p' leaves the Solve state to the PadTypeAllowsSolve callback; as long as none is
    // registered, the button is enabled.
    if (e.solve == 'p') {
        Button1->SetEnabled(!PadTypeAllowsSolve || PadTypeAllowsSolve());
    } else {
        Apply(e.solve, {Button1});
    }

    // Both layouts end at the same lower edge: 336 + 169 and 424 + 81 are both 505, so the tall
    // group grows upwards.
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
    // 'c' asks the PlanePresent callback, which the conductor panel sets to "the plane list is on
    // its second item". Unlike 'p' above, a callback that is not registered counts as no and
    // disables the group.
    if (d.planeEnabled == 'c') {
        RadioGroup5->SetEnabled(PlanePresent && PlanePresent());
    } else if (d.planeEnabled != '-') {
        RadioGroup5->SetEnabled(d.planeEnabled == 'y');
    }

    ApplyInformationPanel(c);
    if (const auto& conditions = SwitchConditions[c]) conditions();
    for (const CalculatorRow& row : CalculatorTable()) (this->*row.box)->SetVisible(row.calculator == c);
}

// Works in two passes over labels that several calculators share: first texts, visibility and
// enabled states go back to a plain set, then the switch at the end brings back what this
// calculator needs. A label newly used by one calculator therefore needs a reset in the first
// pass, or it stays behind on the next one.
void TForm1::ApplyInformationPanel(Calculator c)
{
    const auto na = QStringLiteral("N/A");
    // The plain set, less what a calculator leaves as it is.
    if (c != Calculator::OhmsLaw)
        Label55->SetCaption(c == Calculator::Conversions     ? QStringLiteral("dBm to Watts Conversion")
                            : c == Calculator::ViaProperties ? QStringLiteral("Power Dissipation (dBm)")
                                                             : QStringLiteral("Total Copper Thickness"));
    if (c != Calculator::ConductorImpedance && c != Calculator::ConductorProperties && c != Calculator::Conversions &&
        c != Calculator::DifferentialPairs && c != Calculator::ErEffective)
        Label56->SetCaption(na);
    for (TLabel* l : {Label319, Label320, Label350, Label396, Label397, Label398, Label403, Label147})
        l->SetVisible(false);
    // Conductor impedance is left out of the whole block, so the text and the visibility of these
    // two labels carry over from the calculator before it.
    if (c != Calculator::ConductorImpedance) {
        Label23->SetCaption(QStringLiteral("Conductor Temperature"));
        Label23->SetVisible(false);
        Label27->SetVisible(false);
    }
    if (c != Calculator::ConductorProperties && c != Calculator::Conversions && c != Calculator::ViaProperties)
        Label27->SetCaption(na);
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label106, Label110, Label284, Label285, Label41, Label72, Edit227, UpDown6})
        w->setVisible(false);
    if (c != Calculator::ConductorImpedance && c != Calculator::ConductorProperties &&
        c != Calculator::DifferentialPairs && c != Calculator::ViaProperties) {
        Label110->SetCaption(na);
        Label285->SetCaption(na);
    }
    if (c != Calculator::ConductorProperties && c != Calculator::ViaProperties) Label72->SetCaption(na);
    // Via properties keeps the enabled states as it finds them, because its stub mode greys out
    // labels.
    if (c != Calculator::ViaProperties)
        for (TLabel* l : {Label350, Label319, Label23, Label27, Label55, Label56}) l->SetEnabled(true);

    switch (c) {
    case Calculator::ConductorProperties:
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
    case Calculator::DifferentialPairs:
        Label319->SetCaption(QStringLiteral("W/H = "));
        Label319->Show();
        Label23->SetCaption(QStringLiteral("Lsat = "));
        Label23->Show();
        Label396->Show();
        Label397->Show();
        Label403->Show();
        // Label398 sits at 56 here and at 32 for via properties. Each of the two sets its own
        // position, since the other may have moved the label.
        Label398->SetLeft(56);
        Label398->Show();
        // These three are moved but not shown; they stay hidden from the reset above.
        for (TLabel* l : {Label106, Label110, Label284}) l->SetLeft(178);
        break;
    case Calculator::OhmsLaw:
        Label319->SetCaption(QStringLiteral("Series Current"));
        Label320->SetCaption(na);
        Label319->Show();
        Label320->Show();
        break;
    case Calculator::ViaProperties:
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
        // Its whole rectangle: the pair calculator's notice may have left the label wider, reaching
        // over the via count box.
        Label284->setGeometry(ViaCountCaptionRect());
        Label284->Show();
        Label285->Show();
        Edit227->Show();
        UpDown6->Show();
        Edit227->SetEnabled(true);
        UpDown6->SetEnabled(true);
        break;
    case Calculator::Reactance: Label320->SetCaption(na); break;
    default: break;
    }
}

// A negative selected index means the calculator names no default, and the selection is left as
// SetItems leaves it.
void TForm1::RefillSubtypes(Calculator c)
{
    const SubtypeSetup& s = StatesOf(c).subtype;
    RadioGroup3->SetItems(ToList(s.items));
    if (s.selected >= 0) RadioGroup3->SetItemIndex(s.selected);
}

// The comma changes just the Plane list; PointPlane keeps its point in either form. The first item
// is selected after each refill, so an earlier choice of 2oz does not survive a switch.
void TForm1::RefillPlaneGroup(Calculator c, bool comma)
{
    QStringList items;
    switch (StatesOf(c).planeItems) {
    case PlaneItems::Via: items = {QStringLiteral("Via Properties"), QStringLiteral("Via Stub Length")}; break;
    case PlaneItems::PointPlane: items = {QStringLiteral("0.5oz / 1oz"), QStringLiteral("2oz")}; break;
    case PlaneItems::Plane:
        items = {comma ? QStringLiteral("0,5oz / 1oz") : QStringLiteral("0.5oz / 1oz"), QStringLiteral("2oz")};
        break;
    }
    RadioGroup5->SetItems(items);
    RadioGroup5->SetItemIndex(0);
}

// The common path of a switch: shared states, tab, sub-type list, plane list, stored setting, and
// the solve at the end, when the lists hold this calculator's items and selections.
void TForm1::SwitchCalculator(Calculator c, TObject* Sender)
{
    const SwitchStates& d = StatesOf(c);
    CurrentCalculator = c;
    ApplySharedStates(c);
    TabControl1->SetTabIndex(TabOf(c));
    RefillSubtypes(c);
    // Same text and same exceptions as in ApplyInformationPanel, written again after the refill so
    // that the label reads N/A whatever the refill set off.
    if (c != Calculator::ConductorProperties && c != Calculator::Conversions && c != Calculator::ViaProperties)
        Label27->SetCaption(QStringLiteral("N/A"));
    RefillPlaneGroup(c, false);
    // The lists were first filled in the point form. With the decimal comma on, a calculator that
    // asks for it gets a second pass, which turns "0.5oz / 1oz" into "0,5oz / 1oz".
    if (DecimalCommaOn() && d.commaPass) {
        if (d.commaRepeatsSubtype) {
            RefillSubtypes(c);
            if (c != Calculator::ConductorProperties) Label27->SetCaption(QStringLiteral("N/A"));
        }
        RefillPlaneGroup(c, true);
    }
    // Saved under the calculator's own stored number instead of its tab index, and before the
    // solve.
    ProgramSetting = Format("%i", StoredNumber(c));
    StoreSetting(QStringLiteral("Program"), ProgramSetting);
    Solve(Sender);
}
