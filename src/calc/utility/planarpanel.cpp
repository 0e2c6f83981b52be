// Edit88 turns, Edit89 width, Edit91 spacing, Edit92 outer diameter → Edit94 inner diameter, Edit93 fill factor, Edit90 inductance
// "Planar Inductors": a flat spiral's inner diameter, fill factor and inductance.
#include "app/form1.h"
#include "calc/lengthunit.h"
#include "calc/utility/planarinductor.h"
#include "calc/utility/planarpanel.h"
#include "settings/decimalcomma.h"
#include "gui/application.h"
#include "gui/panelstyle.h"
#include "settings/decimalcomma.h"
#include "gui/shell.h"

namespace {

// The geometry boxes are read with "." or "," as the decimal separator in either mode.
UnitRow InductorLength(int order, TEdit* input, TEdit* unitBox)
{
    UnitRow r = LengthBox(order, input, unitBox, LengthRule::U, "mils", "um", "um");
    r.pointOrComma = true;
    return r;
}

}  // namespace

void TForm1::SetUpPlanarPanel()
{
    Ui::PlanarPanel::setupUi(GroupBox20);
    MarkResults({Edit94, Edit93, Edit90});

    // Component, event, handler.
    Button15->OnClick = [this](TObject* s) { Button15Click(s); };
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit88, Edit89, Edit91, Edit92});

    // The geometry chosen in the shared sub-type selector shows its picture.
    SubtypeBlocks[Calculator::PlanarInductors] = [this](int item) {
        Image13->SetVisible(item == planarinductor::Square);
        Image33->SetVisible(item == planarinductor::Hexagonal);
        Image34->SetVisible(item == planarinductor::Octagonal);
        Image35->SetVisible(item == planarinductor::Circular);
    };
    AddUnitRows({
        InductorLength(UnitOrder::InductorWidth, Edit89, Edit96),
        InductorLength(UnitOrder::InductorSpacing, Edit91, Edit97),
        InductorLength(UnitOrder::InductorDiameter, Edit92, Edit98),
        LengthBox(UnitOrder::InductorDiameter, nullptr, Edit101, LengthRule::U, "mils", "um", "um"),
    });
}

void TForm1::SolvePlanarInductors()
{
    const bool metric = Units::Current().metric;
    const double scale = metric ? 1.0 : kUmPerMil;  // micrometres per unit entered
    const double turns = StrToFloatPointOrComma(Edit88->Text());
    const double width = StrToFloatPointOrComma(Edit89->Text()) * scale;
    const double spacing = StrToFloatPointOrComma(Edit91->Text()) * scale;
    const double outer = StrToFloatPointOrComma(Edit92->Text()) * scale;

    const planarinductor::Result r = planarinductor::Solve(RadioGroup3->ItemIndex(), turns, width, spacing, outer);
    if (r.innerDiameter <= 0) ShowMessage(QStringLiteral("Inner diameter too small"));
    Edit94->SetText(FormatResult("%.3f", r.innerDiameter / scale));
    Edit93->SetText(FormatResult("%.4f", r.fillFactor));
    Edit90->SetText(FormatResult("%.4f", r.nanohenries));
}

void TForm1::Button15Click(TObject*) { Shell().Open(QString::fromLatin1(PlanarInductancePage)); }
