// Edit170 centre, Edit171 PPM → Edit172 variation, Edit173 maximum, Edit180 minimum; Edit181 centre, Edit182 maximum → Edit183 variation, Edit184 PPM; Edit106 load, Edit115 stray, Edit339 C1, Edit338 C2 → Edit341 load, Edit340 rule of thumb
// "PPM-XTAL Calculator": frequency tolerance in parts per million both ways and
// the load that two capacitors present to a crystal.
#include "app/form1.h"
#include "calc/utility/ppmxtal.h"
#include "gui/application.h"
#include "gui/panelstyle.h"
#include "gui/shell.h"
#include "settings/decimalcomma.h"

const QString TForm1::CrystalLoadPage =
    QStringLiteral("https://www.quillonpcbdesign.com/references/crystal-load-capacitors");

namespace {

// A value at or below zero is refused: its message, the box back to "1", and the
// solve goes on with that 1 so the results match the boxes.
double PositiveValue(TEdit* box, const char* message)
{
    const double v = StrToFloat(box->Text());
    if (v > 0) return v;
    ShowMessage(QString::fromLatin1(message));
    box->SetText(QStringLiteral("1"));
    return 1;
}

}  // namespace

void TForm1::SetUpPpmXtalPanel()
{
    Ui::PpmXtalPanel::setupUi(GroupBox36);
    MarkResults({Edit172, Edit173, Edit180, Edit183, Edit184, Edit341, Edit340});
    BitBtn5->OnClick = [this](TObject* s) { BitBtn5Click(s); };
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit170, Edit171, Edit181, Edit182, Edit106, Edit115, Edit339, Edit338});
}

void TForm1::BitBtn5Click(TObject*) { Shell().Open(CrystalLoadPage); }

void TForm1::SolvePpmXtal()
{
    const double centre = PositiveValue(Edit170, "Center frequency cannot be less than or equal to zero.");
    const double ppm = PositiveValue(Edit171, "PPM Value cannot be less than or equal to zero.");
    const auto tolerance = ppmxtal::PpmToHertz(centre, ppm);
    Edit172->SetText(FormatResult("%0.2f", tolerance.variation));
    Edit173->SetText(FormatResult("%0.2f", tolerance.maximum));
    Edit180->SetText(FormatResult("%0.2f", tolerance.minimum));

    const double centre2 = PositiveValue(Edit181, "Center frequency cannot be less than or equal to zero.");
    const double maximum = PositiveValue(Edit182, "Maximum frequency cannot be less than or equal to zero.");
    const auto deviation = ppmxtal::HertzToPpm(centre2, maximum);
    Edit183->SetText(FormatResult("%0.2f", deviation.variation));
    Edit184->SetText(FormatResult("%0.2f", deviation.ppm));

    const double load = PositiveValue(Edit106, "Load capacitance cannot be less than or equal to zero.");
    const double stray = PositiveValue(Edit115, "Stray capacitance cannot be less than or equal to zero.");
    const double c1 = PositiveValue(Edit339, "C1 value cannot be less than or equal to zero.");
    const double c2 = PositiveValue(Edit338, "C2 value cannot be less than or equal to zero.");
    Edit341->SetText(FormatResult("%0.2f pF", ppmxtal::LoadOfCapacitors(c1, c2, stray)));
    Edit340->SetText(FormatResult("%0.2f pF", ppmxtal::RuleOfThumb(load, stray)));
}
