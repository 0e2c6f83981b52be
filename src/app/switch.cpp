// The calculator switch: one procedure for all nineteen calculators, driven
// by a descriptor per calculator that says what the switch writes into the
// shared controls of the Options and Information panels.
#include <array>
#include <vector>

#include "app/form1.h"
#include "app/globals.h"
#include "settings/decimalcomma.h"
#include "settings/settingsstore.h"

namespace {

// '-' keeps what the control has; 'y'/'n' enable/disable; 'p' decided by the pad type.
struct SharedEnables {
    char base, plating, manual, group31, material, er, tg, rise, ambient, group3, group4, units, solve;
};

enum class PlaneItems { Plane, PointPlane, Via };

struct SubtypeSetup {
    const char* caption;
    std::vector<const char*> items;
    int selected;  // -1: left without a selection
    bool enabled;
    bool tall;  // height 169 at top 336, over the plane group
};

struct Descriptor {
    TForm1::Calculator calculator;
    SharedEnables enables;
    SubtypeSetup subtype;
    PlaneItems planeItems;
    char planeVisible, planeEnabled;  // 'y', 'n', '-' (unchanged) or 'c' (by the conductor panel)
    bool commaPass;                   // step 6 again with the comma plane item
    bool commaRepeatsSubtype;         // ... and steps 4 and 5 before it
};

const std::vector<const char*> kLayers = {"Internal Layer", "External Layer"};
const std::vector<const char*> kPassive = {"Microstrip", "Stripline"};

// Enable states of the shared controls, one letter each; a typing slip stops the build.
consteval SharedEnables E(const char (&s)[14])
{
    for (int i = 0; i < 13; ++i)
        if (s[i] != 'y' && s[i] != 'n' && s[i] != '-' && s[i] != 'p') throw "enable letters are y, n, - and p";
    return {s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11], s[12]};
}

const SubtypeSetup kNoSubtype = {" Conductor Layer ", kLayers, -1, false, false};

// Rows in tab order. Enable letters: b base copper, p plating, m manual boxes, 3 GroupBox31,
// M material, e Er, t Tg, r temperature rise, a ambient, G GroupBox3, H GroupBox4, u units, S "Solve!".
// Then the sub-type selector (caption, items, selected, enabled, tall), the plane group's items,
// its visible and enabled states, and the decimal-comma passes.
const std::array<Descriptor, TForm1::CalculatorCount>& Descriptors()
{
    // One row a calculator, the enable letters under their header.
    // clang-format off
    static const std::array<Descriptor, TForm1::CalculatorCount> table = {{
        //                                   bpm3MetraGHuS
        {TForm1::Bandwidth,               E("nnn-yynnn--yy"), {" Passive Circuits ", kPassive, 0, true, false}, PlaneItems::Plane, 'y', 'n', true, true},
        {TForm1::ConductorImpedance,      E("y-yyyynnn--yy"), {" Passive Circuits ", {"Microstrip", "Microstrip Embed", "Stripline", "Stripline Asym", "Dual Stripline", "Coplanar Wave"}, 0, true, true}, PlaneItems::Plane, 'n', '-', true, false},
        {TForm1::ConductorProperties,     E("y-yyynyyyyyyy"), {" Conductor Layer ", kLayers, 1, true, false}, PlaneItems::Plane, 'y', 'c', true, true},
        {TForm1::Conversions,             E("nnn-nnnnn--yy"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, false},
        {TForm1::DifferentialPairs,       E("yyyyyynnn--yy"), {" Differential Layer ", {"Edge Cpld Ext", "Edge Cpld Int Sym", "Edge Cpld Int Asym", "Edge Cpld Embed", "Broad Cpld Shld", "Broad Cpld NShld"}, 0, true, true}, PlaneItems::PointPlane, 'n', 'n', false, false},
        {TForm1::EmbeddedResistors,       E("nnn-nnnnn--yy"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, false},
        {TForm1::ErEffective,             E("yyy-yynnn--yy"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, false},
        {TForm1::FusingCurrent,           E("yyy-nnnny-yyy"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, false},
        {TForm1::MechanicalInformation,   E("nnn-nnnnn--yy"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, true},
        {TForm1::ConductorSpacing,        E("nnn-nnnnn--yy"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, true},
        {TForm1::OhmsLaw,                 E("nnn-nnnnn--ny"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, false},
        {TForm1::Padstack,                E("nnn-nnnnn--yp"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, true},
        {TForm1::PdnCalculator,           E("nnn-yynnn--yy"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, false},
        {TForm1::PlanarInductors,         E("nnn-nnnnn--yy"), {" Inductor Geometry ", {"Square", "Hexagonal", "Octagonal", "Circular"}, 0, true, true}, PlaneItems::Plane, 'n', 'n', true, false},
        {TForm1::PpmXtal,                 E("nnn-nnnnn--ny"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, false},
        {TForm1::ThermalManagement,       E("nnn-nnnny-yny"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, false},
        {TForm1::ViaProperties,           E("nnn-yyyyyyyyy"), {" Layer Set ", {"2 Layer", "Multi Layer", "Microvia"}, 1, true, false}, PlaneItems::Via, 'y', 'y', false, false},
        {TForm1::Wavelength,              E("nnn-nnnnn--yy"), {" Conductor Layer ", kPassive, 0, false, false}, PlaneItems::Plane, 'y', 'n', true, false},
        {TForm1::Reactance,               E("nnn-nnnnn--ny"), kNoSubtype, PlaneItems::Plane, 'y', 'n', true, false},
    }};
    // clang-format on
    // Rows are indexed by calculator: one out of place would configure another's panel.
    static const bool inOrder = [] {
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i].calculator != static_cast<int>(i)) qFatal("switch row %zu is out of order", i);
        return true;
    }();
    Q_UNUSED(inOrder);
    return table;
}

void Apply(char state, std::initializer_list<QWidget*> controls)
{
    if (state != 'y' && state != 'n') return;
    for (QWidget* w : controls) w->setEnabled(state == 'y');
}

QStringList ToList(const std::vector<const char*>& items)
{
    QStringList out;
    for (const char* s : items) out << QString::fromUtf8(s);
    return out;
}

}  // namespace

void TForm1::BindSwitchEvents()
{
    using Handler = void (TForm1::*)(TObject*);
    struct Row {
        const char* item;
        Handler handler;
    };
    static const Row rows[] = {
        {"SignalProperties1", &TForm1::SignalProperties1Click},
        {"RFImpedances1", &TForm1::RFImpedances1Click},
        {"ConductorProperties1", &TForm1::ConductorProperties1Click},
        {"ConversionData1", &TForm1::ConversionData1Click},
        {"DifferentialPairs1", &TForm1::DifferentialPairs1Click},
        {"EmbeddedRs1", &TForm1::EmbeddedRs1Click},
        {"ErEffective1", &TForm1::ErEffective1Click},
        {"FuseCurrent1", &TForm1::FuseCurrent1Click},
        {"Mechanical1", &TForm1::Mechanical1Click},
        {"ConductorSpacing1", &TForm1::ConductorSpacing1Click},
        {"OhmsLaw1", &TForm1::OhmsLaw1Click},
        {"Padstacks1", &TForm1::Padstacks1Click},
        {"PDNImpedance1", &TForm1::PDNImpedance1Click},
        {"PlanarInductors1", &TForm1::PlanarInductors1Click},
        {"PPMCalculator1", &TForm1::PPMCalculator1Click},
        {"ThermalManagement1", &TForm1::ThermalManagement1Click},
        {"ViaProperties1", &TForm1::ViaProperties1Click},
        {"WavelengthCalculator1", &TForm1::WavelengthCalculator1Click},
        {"XlXcReactance1", &TForm1::XlXCReactance1Click},
    };
    for (const Row& r : rows) {
        const Handler h = r.handler;
        MainMenu1->Find(QString::fromLatin1(r.item))->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    }
    TabControl1->OnChange = [this](TObject* s) { TabControl1Change(s); };
}

void TForm1::SignalProperties1Click(TObject* Sender) { SwitchCalculator(Bandwidth, Sender); }
void TForm1::RFImpedances1Click(TObject* Sender) { SwitchCalculator(ConductorImpedance, Sender); }
void TForm1::ConductorProperties1Click(TObject* Sender) { SwitchCalculator(ConductorProperties, Sender); }
void TForm1::ConversionData1Click(TObject* Sender) { SwitchCalculator(Conversions, Sender); }
void TForm1::DifferentialPairs1Click(TObject* Sender) { SwitchCalculator(DifferentialPairs, Sender); }
void TForm1::EmbeddedRs1Click(TObject* Sender) { SwitchCalculator(EmbeddedResistors, Sender); }
void TForm1::ErEffective1Click(TObject* Sender) { SwitchCalculator(ErEffective, Sender); }
void TForm1::FuseCurrent1Click(TObject* Sender) { SwitchCalculator(FusingCurrent, Sender); }
void TForm1::Mechanical1Click(TObject* Sender) { SwitchCalculator(MechanicalInformation, Sender); }
void TForm1::ConductorSpacing1Click(TObject* Sender) { SwitchCalculator(ConductorSpacing, Sender); }
void TForm1::OhmsLaw1Click(TObject* Sender) { SwitchCalculator(OhmsLaw, Sender); }
void TForm1::Padstacks1Click(TObject* Sender) { SwitchCalculator(Padstack, Sender); }
void TForm1::PDNImpedance1Click(TObject* Sender) { SwitchCalculator(PdnCalculator, Sender); }
void TForm1::PlanarInductors1Click(TObject* Sender) { SwitchCalculator(PlanarInductors, Sender); }
void TForm1::PPMCalculator1Click(TObject* Sender) { SwitchCalculator(PpmXtal, Sender); }
void TForm1::ThermalManagement1Click(TObject* Sender) { SwitchCalculator(ThermalManagement, Sender); }
void TForm1::ViaProperties1Click(TObject* Sender) { SwitchCalculator(ViaProperties, Sender); }
void TForm1::WavelengthCalculator1Click(TObject* Sender) { SwitchCalculator(Wavelength, Sender); }
void TForm1::XlXCReactance1Click(TObject* Sender) { SwitchCalculator(Reactance, Sender); }

void TForm1::TabControl1Change(TObject* Sender)
{
    // The comparison order matters only in that the index is read afresh each time.
    static constexpr Calculator order[] = {
        ViaProperties,    ConductorProperties, Bandwidth,   DifferentialPairs, Padstack,      MechanicalInformation,
        ConductorSpacing, ConductorImpedance,  Conversions, PlanarInductors,   PdnCalculator, ThermalManagement,
        FusingCurrent,    EmbeddedResistors,   PpmXtal,     Wavelength,        ErEffective,   OhmsLaw,
        Reactance};
    for (int n : order) {
        if (TabControl1->TabIndex() != n) continue;
        if (n == DifferentialPairs) RadioGroup3->ClearItems();
        SwitchCalculator(n, Sender);
    }
}

void TForm1::ApplySharedStates(int n)
{
    const Descriptor& d = Descriptors()[static_cast<size_t>(n)];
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
    const SubtypeSetup& s = Descriptors()[static_cast<size_t>(n)].subtype;
    RadioGroup3->SetItems(ToList(s.items));
    if (s.selected >= 0) RadioGroup3->SetItemIndex(s.selected);
}

void TForm1::RefillPlaneGroup(int n, bool comma)
{
    QStringList items;
    switch (Descriptors()[static_cast<size_t>(n)].planeItems) {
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
    const Descriptor& d = Descriptors()[static_cast<size_t>(n)];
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
