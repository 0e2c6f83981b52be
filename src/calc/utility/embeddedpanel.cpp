// Edit154 ohms per square, Edit157 length, Edit158 width → Edit161 area, Edit162 power, Edit163 resistance
// "Embedded Resistors": printed film rectangles and rings of film around a via.
#include "app/form1.h"
#include "calc/utility/embeddedresistor.h"
#include "gui/panelstyle.h"
#include "settings/decimalcomma.h"
#include "settings/options.h"

namespace {

// Index of the ring in RadioGroup11, and also the highest index that RadioGroup11Click lays out; 0
// and 1 are the rectangle types.
constexpr int AnnularType = 2;

// Millimetres get a third decimal because the same area is a much smaller number there: 5000
// square mils is about 3.226 square mm.
const char* AreaFormat(LengthUnit unit) { return ByUnit(unit, "%.2f Sq.mils", "%.3f Sq.mm", "%.2f Sq.um"); }

const char* LengthFormat(LengthUnit unit) { return ByUnit(unit, "%.2f mils", "%.4f mm", "%.2f um"); }

// Reads the radio group afresh on each call, so the unit rows and the solver follow the current
// choice without a stored flag.
bool Annular(const TForm1* f) { return f->RadioGroup11->ItemIndex() == AnnularType; }

// The width box holds a resistance for the ring: its unit box reads "Ohms" and is wider.
void ShowWidthUnit(TForm1* f)
{
    // Each branch sets text, left edge and width together, so the result doesn't depend on the
    // earlier state. The right edge stays at 177 either way: 124 + 53 and 140 + 37.
    if (Annular(f)) {
        f->Edit165->SetText(QStringLiteral("Ohms"));
        f->Edit165->SetLeft(124);
        f->Edit165->SetWidth(53);
    } else {
        f->Edit165->SetText(QString::fromLatin1(ByUnit(Units::Current().Length(), "mils", "mm", "um")));
        f->Edit165->SetLeft(140);
        f->Edit165->SetWidth(37);
    }
}

}  // namespace

void TForm1::SetUpEmbeddedPanel()
{
    // Creates the panel's widgets, so it must precede everything below that touches them.
    Ui::EmbeddedPanel::setupUi(GroupBox34);
    MarkResults({Edit161, Edit162, Edit163});

    // Component, event, handler.
    RadioGroup11->OnClick = [this](TObject* s) { RadioGroup11Click(s); };
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit154, Edit157, Edit158});

    // The ring's target resistance is no length: neither converted nor relabelled.
    UnitRow width = LengthBox(UnitOrder::ResistorWidth, Edit158, Edit165, LengthRule::L);
    // The conditions run at the time of a unit change, not at set-up. A target of 10 ohms
    // therefore stays 10 for the ring, while a rectangle's width is converted.
    width.convertIf = [this](UnitChange) { return !Annular(this); };
    width.relabelIf = [this](UnitChange) { return !Annular(this); };
    // A row with neither entry nor unit box, there only for its custom step. It restores the
    // caption and size of Edit165 for either type, which the width row alone doesn't do for the
    // ring.
    UnitRow widthUnit = LengthBox(UnitOrder::ResistorWidth, nullptr, nullptr, LengthRule::L);
    widthUnit.custom = [this](UnitChange change) {
        if (change == UnitChange::ToImperial || change == UnitChange::ToMetric) ShowWidthUnit(this);
    };
    AddUnitRows({
        LengthBox(UnitOrder::ResistorLength, Edit157, Edit164, LengthRule::L),
        width,
        widthUnit,
        LengthBox(UnitOrder::ResistancePerSquare, Edit154, nullptr, LengthRule::R),
    });
    // The hint names the area unit, so it is renewed after each unit conversion; the matching
    // caption, Label250, is set in SolveEmbeddedResistors.
    AfterUnitConversion.push_back([this](TObject*) {
        Edit154->SetHint(Units::Current().metric
                             ? QStringLiteral("Enter the resistive value of the material per square mm.")
                             : QStringLiteral("Enter the resistive value of the material per square inch."));
    });
}

// Rearranges one set of boxes for the chosen type. For the ring, Edit157 becomes the inside
// diameter, Edit158 the target resistance and Edit163 the outer diameter, and Edit162 appears.
// SolveEmbeddedResistors makes the same distinction through Annular, so captions and formulas must
// be changed together.
void TForm1::RadioGroup11Click(TObject* Sender)
{
    const int type = RadioGroup11->ItemIndex();
    // An index outside 0 to 2, such as -1 for no selection, leaves the layout alone but still
    // reaches the solve at the end.
    if (type >= 0 && type <= AnnularType) {
        const bool annular = type == AnnularType;
        Image25->SetVisible(type == 0);
        Image26->SetVisible(type == 1);
        Image27->SetVisible(annular);
        Label254->SetVisible(annular);
        Edit162->SetVisible(annular);
        Label248->SetCaption(type == 1 ? QStringLiteral("Soldermask overlap area")
                                       : QStringLiteral("Material overlap area"));
        Label248->SetVisible(!annular);
        Shape4->SetVisible(!annular);
        Shape5->SetTop(annular ? 64 : 96);
        Label249->SetTop(annular ? 72 : 104);
        Label251->SetCaption(annular ? QStringLiteral("Inside Diameter") : QStringLiteral("Length (L)"));
        Label252->SetCaption(annular ? QStringLiteral("Target Resistance") : QStringLiteral("Width (W)"));
        Label254->SetCaption(annular ? QStringLiteral("Resistor Thickness") : QStringLiteral("Power"));
        Label255->SetCaption(annular ? QStringLiteral("Outer Diameter") : QStringLiteral("Ohms"));
        ShowWidthUnit(this);
        Edit158->SetHint(annular ? QStringLiteral("Enter the target resistor value in ohms.")
                                 : QStringLiteral("Enter the width of the resistive material."));
        // Choosing the ring overwrites both entries with starting values, since a width left in
        // Edit158 would be read as ohms. The diameter is given per unit; 2 mm and 2000 um are the
        // same size.
        if (annular) {
            Edit157->SetText(
                ByUnit(Units::Current().Length(), QStringLiteral("20"), QStringLiteral("2"), QStringLiteral("2000")));
            Edit158->SetText(QStringLiteral("10"));
        }
    }
    Solve(Sender);
}

// Converts the entries to inches, applies the formulas for the chosen type and shows the results
// in the current unit. The resistance entry depends only on metric or imperial, while lengths
// depend on which of the three units is set.
void TForm1::SolveEmbeddedResistors()
{
    const bool metric = Units::Current().metric;
    const LengthUnit unit = Units::Current().Length();
    Label250->SetCaption(metric ? QStringLiteral("Resistance/Sq. mm") : QStringLiteral("Resistance/Sq. Inch"));
    const double rs = embeddedresistor::OhmsPerSquareInch(StrToFloat(Edit154->Text()), metric);

    // A rectangle fills only Edit163 and Edit161; Edit162 belongs to the ring and is hidden for
    // the other types.
    if (!Annular(this)) {
        const double length = embeddedresistor::Inches(StrToFloat(Edit157->Text()), unit);
        const double width = embeddedresistor::Inches(StrToFloat(Edit158->Text()), unit);
        Edit163->SetText(FormatResult("%.3f Ohms", embeddedresistor::RectangleOhms(length, width, rs)));
        Edit161->SetText(FormatResult(AreaFormat(unit), embeddedresistor::RectangleArea(length, width, unit)));
        return;
    }
    const double innerInches = embeddedresistor::Inches(StrToFloat(Edit157->Text()), unit);
    const double target = StrToFloat(Edit158->Text());
    // The ring formula works in inches, but the area and the shown lengths need the current unit,
    // so both diameters are converted back. With 20 mils inside, 10 ohms wanted and 100 ohms
    // entered in imperial units, the outer diameter is 37.49 mils and Edit162 shows 17.49.
    const double outer = FromInches(embeddedresistor::RingOuterDiameter(innerInches, target, rs), unit);
    const double inner = FromInches(innerInches, unit);
    Edit163->SetText(FormatResult(LengthFormat(unit), outer));
    Edit162->SetText(FormatResult(LengthFormat(unit), outer - inner));
    Edit161->SetText(FormatResult(AreaFormat(unit), embeddedresistor::RingArea(inner, outer, unit)));
}
