// "Conductor Properties" calculation: inputs and their checks, the current or the
// width by the IPC mode, then resistance, power, voltage drops, loaded temperature,
// skin depth and current density. Also the current model's routines that the via
// calculator shares.
#include <cmath>
#include <limits>
#include <optional>

#include "app/form1.h"
#include "app/globals.h"
#include "calc/conductor/conductorelectrical.h"
#include "calc/conductor/conductorstate.h"
#include "calc/conductor/currentmodel.h"
#include "gui/application.h"
#include "gui/numconv.h"
#include "gui/panelstyle.h"
#include "settings/decimalcomma.h"
#include "settings/options.h"
#include "settings/unitswitch.h"

using namespace conductorprops;

namespace {

const QString kNotApplicable = QStringLiteral("N/A");
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A result as shown, or "N/A" when the inputs leave it without a value.
QString Shown(const char* format, double value)
{
    return std::isfinite(value) ? FormatResult(format, value) : kNotApplicable;
}

void SetCurrentFormulaConstants(const currentmodel::FormulaConstants& c)
{
    CurrentFormulaConstants[0] = c.k;
    CurrentFormulaConstants[1] = c.riseExponent;
    CurrentFormulaConstants[2] = c.areaExponent;
}

// The rise of the loaded conductor in degrees C, or no value where the mode has none.
// Sets the constants and, for an internal layer, drops the plating.
std::optional<double> LoadedRiseFor(TForm1* f, double areaSqMils)
{
    const int ipc = Form6->RadioGroup1->ItemIndex();
    const int layer = f->RadioGroup3->ItemIndex();
    const auto c = currentmodel::ConductorConstants(ipc, layer == 1);
    SetCurrentFormulaConstants(c);
    if (layer == 0) PlatingThickness = 0;
    if (ipc == currentmodel::WithModifiers) {
        const double modifiers = AreaFactor * ThicknessModifier * PlaneModifier * SubstrateModifier;
        return currentmodel::LoadedRise(c, LoadCurrent, areaSqMils, modifiers);
    }
    if (f->RadioGroup8->ItemIndex() == 1) return std::nullopt;
    return currentmodel::LoadedRise(c, LoadCurrent, areaSqMils);
}

}  // namespace

void TForm1::ComputeAreaFactor() { AreaFactor = currentmodel::AreaFactor(TempRise, CrossSection); }

void TForm1::ComputeAreaFactorMetric() { AreaFactor = currentmodel::AreaFactorMetric(TempRise, CrossSection); }

void TForm1::ShowLoadedTemperatureF()
{
    const auto rise = LoadedRiseFor(this, CrossSection);
    // A temperature of 0 never exceeds a material limit: the warning stays quiet for "N/A".
    if (!rise || !std::isfinite(*rise)) {
        LoadedTemperatureF = 0;
        Label320->SetCaption(kNotApplicable);
        return;
    }
    LoadedTemperatureF = currentmodel::RiseToF(*rise) + AmbientTempF;
    Label320->SetCaption(FormatResult("%.1fF", LoadedTemperatureF));
}

void TForm1::ShowLoadedTemperatureC()
{
    const auto rise = LoadedRiseFor(this, CrossSectionSqMils);
    if (!rise || !std::isfinite(*rise)) {
        LoadedTemperatureC = 0;
        Label320->SetCaption(kNotApplicable);
        return;
    }
    LoadedTemperatureC = *rise + AmbientTemp;
    Label320->SetCaption(FormatResult("%.1fC", LoadedTemperatureC));
}

// The choices one run of "Conductor Properties" works with, shared by its parts.
struct ConductorRun {
    LengthUnit unit = LengthUnit::Mils;  // what the length boxes show
    bool metric = false;                 // working in millimetres
    int ipc = 0;
    int etch = 0;
    bool parallel = false;
    bool forWidth = false;
    double areaSqMils = 0;  // all conductors' cross-section in square mils, once solved
};

void TForm1::SolveConductorProperties()
{
    CheckTempRise();
    CheckAmbientTemp();
    UpdateConductorTemperature();

    ConductorRun run;
    run.unit = Units::Current().Length();
    run.metric = IsMetric(run.unit);
    run.ipc = Form6->RadioGroup1->ItemIndex();
    run.etch = Form6->RadioGroup2->ItemIndex();
    run.parallel = RadioGroup15->ItemIndex() == 1;
    // The modifier formulas never solve for a width, whatever " Solve For " says.
    run.forWidth = run.ipc != currentmodel::WithModifiers && RadioGroup8->ItemIndex() == 1;
    ReadConductorInputs(run);
    SolveConductorCurrentOrWidth(run);
    ShowConductorElectrical(run);
}

// Lengths, thicknesses, count and width read and checked; a refused value is put back and used.
void TForm1::ReadConductorInputs(const ConductorRun& run)
{
    const bool metric = run.metric, microns = run.unit == LengthUnit::Micrometres;
    const double boxScale = ShownPerWorking(run.unit);
    const bool forWidth = run.forWidth;
    // A refused value: its message, the box put back, and the run goes on with what the box shows.
    auto refuse = [](const QString& message, TEdit* box, const QString& reset, double& value, double resetValue) {
        ShowMessage(message);
        box->SetText(reset);
        value = resetValue;
    };
    // The smallest metric value: said as a caption says numbers, put back as the box reads them.
    const char* const smallest = microns ? "25.4" : "0.0254";
    const QString smallestMetric = DecimalText(smallest);
    const QString smallestUnit = Twin(QString::fromLatin1(smallest)) + QLatin1String(UnitName(run.unit));

    // Length: the maximum first.
    ConductorLength = StrToFloat(Edit18->Text()) / boxScale;
    if (!metric) {
        if (ConductorLength > 1200000)
            refuse(QStringLiteral("Max conductor length can't be greater than 1200000mils"), Edit18,
                   QStringLiteral("1200000"), ConductorLength, 1200000);
        if (ConductorLength < 1)
            refuse(QStringLiteral("Minimum conductor length can't be less than 1mil"), Edit18, QStringLiteral("1"),
                   ConductorLength, 1);
    } else {
        if (ConductorLength > 30480) {
            if (microns)
                refuse(QStringLiteral("Max conductor length can't be greater than 30480000um"), Edit18,
                       QStringLiteral("30480000"), ConductorLength, 30480);
            else
                refuse(QStringLiteral("Max conductor length can't be greater than 30480mm"), Edit18,
                       QStringLiteral("30480"), ConductorLength, 30480);
        }
        if (ConductorLength < 0.0254)
            refuse(QStringLiteral("Minimum conductor length can't be less than ") + smallestUnit, Edit18,
                   smallestMetric, ConductorLength, 0.0254);
    }

    ComputeCopperStack(RadioGroup3->ItemIndex() != 0);

    BoardThickness = StrToFloat(Edit126->Text()) / boxScale;
    if (!metric && BoardThickness < 1)
        refuse(QStringLiteral("PCB Thickness can't be less than 1mil"), Edit126, QStringLiteral("1"), BoardThickness,
               1);
    if (metric && BoardThickness < 0.0254)
        refuse(QStringLiteral("PCB Thickness can't be less than ") + smallestUnit, Edit126, smallestMetric,
               BoardThickness, 0.0254);

    ParallelConductorCount = StrToFloat(Edit128->Text());
    if (ParallelConductorCount < 2)
        refuse(QStringLiteral("Parallel conductor count can't be less than 2"), Edit128, QStringLiteral("2"),
               ParallelConductorCount, 2);

    ThicknessModifier = currentmodel::ThicknessModifier(BoardThickness, metric);

    if (RadioGroup2->ItemIndex() == 1) {
        PlaneDistance = StrToFloat(Edit132->Text()) / boxScale;
        if (!metric && PlaneDistance < 1)
            refuse(QStringLiteral("Plane distance can't be less than 1mil"), Edit132, QStringLiteral("1"),
                   PlaneDistance, 1);
        if (metric && PlaneDistance < 0.0254)
            refuse(QStringLiteral("Plane distance can't be less than ") + smallestUnit, Edit132, smallestMetric,
                   PlaneDistance, 0.0254);
        const int plane = RadioGroup5->ItemIndex();
        if (plane == 0 || plane == 1) PlaneModifier = currentmodel::PlaneModifier(PlaneDistance, metric, plane == 1);
    } else {
        PlaneModifier = 1.0;
    }

    // Internal conductors carry no plating.
    if (RadioGroup3->ItemIndex() == 0) PlatingThickness = 0;
    TotalCopperThickness = PlatingThickness + BaseCopperThickness;
    HalfCopperThickness = TotalCopperThickness / 2;
    Label56->SetCaption(metric ? FormatResult("%3.0f um", TotalCopperThickness * kUmPerMm)
                               : FormatResult("%.2f mils", TotalCopperThickness));

    ConductorWidth = StrToFloat(Edit15->Text()) / (forWidth ? 1.0 : boxScale);
    if (!forWidth && ConductorWidth <= TotalCopperThickness) {
        ShowMessage(QStringLiteral("Conductor width can't be less than or equal to conductor thickness"));
        Edit15->SetText(FloatToStr(1.5 * TotalCopperThickness * boxScale));
        // The corrected width is above a positive thickness, so one restart settles it;
        // without copper there is no width to correct to.
        if (TotalCopperThickness > 0) Solve(nullptr);
    }
}

// The current of the width, or the width of the desired current.
void TForm1::SolveConductorCurrentOrWidth(ConductorRun& run)
{
    const bool metric = run.metric;
    const int ipc = run.ipc, etch = run.etch;
    const bool parallel = run.parallel, forWidth = run.forWidth;
    // From here on the values are the program-wide ones, which a restart has refreshed.
    const double T = TotalCopperThickness;
    const double N = ParallelConductorCount;
    // No conductor without copper, and no parallel conductors without a count.
    const bool copper = T > 0;
    const bool countValid = !parallel || N > 0;

    // Cross-section of all conductors in the working area unit.
    double area = currentmodel::EtchedCrossSection(etch, ConductorWidth, T, parallel ? N : 1);
    if (!copper || !countValid) area = kNaN;
    CrossSection = area;
    Edit16->SetText(Shown(CrossSectionFormat(run.unit), area * ShownAreaPerWorking(run.unit)));
    if (metric) CrossSectionSqMils = area * currentmodel::SqMmToSqMilsRounded;

    if (metric) {
        ComputeAreaFactorMetric();
    } else {
        ComputeAreaFactor();
    }

    const auto constants = currentmodel::ConductorConstants(ipc, RadioGroup3->ItemIndex() == 1);
    SetCurrentFormulaConstants(constants);
    if (RadioGroup3->ItemIndex() == 0) PlatingThickness = 0;
    double areaSqMils = metric ? CrossSectionSqMils : CrossSection;
    if (!forWidth) {
        double current = currentmodel::BareCurrent(constants, TempRise, areaSqMils);
        if (ipc == currentmodel::WithModifiers) {
            current *= AreaFactor * ThicknessModifier * PlaneModifier * SubstrateModifier;
            // The current of one of the N conductors that share the cross-section.
            if (parallel) current /= N;
        }
        ConductorCurrent = current;
        Edit17->SetText(Shown("%.4f Amps", current));
    } else {
        ConductorCurrent = StrToFloat(Edit15->Text());
        areaSqMils = currentmodel::AreaForCurrent(constants, TempRise, ConductorCurrent);
        double area2 = areaSqMils;
        if (!metric) {
            CrossSection = area2;
            Edit16->SetText(Shown("%.2f Sq.mils", area2));
        } else {
            area2 = areaSqMils / currentmodel::SqMmToSqMilsRounded;
            CrossSectionSqMils = areaSqMils;
            // IPC-2221A keeps square millimetres in the micrometre mode.
            const LengthUnit shown = ipc == currentmodel::WithoutModifiers ? run.unit : LengthUnit::Millimetres;
            Edit16->SetText(Shown(CrossSectionFormat(shown), area2 * ShownAreaPerWorking(shown)));
        }
        const double width = copper ? currentmodel::WidthForCrossSection(etch, area2, T) : kNaN;
        ConductorWidth = width;
        Edit17->SetText(Shown(metric ? "%.4f mm" : "%.4f mils", width));
        if (width < T) ShowMessage(QStringLiteral("Conductor width is less than conductor thickess"));
    }
    run.areaSqMils = areaSqMils;
}

// Resistance, power, voltage drops, loaded temperature, skin depth and current density.
void TForm1::ShowConductorElectrical(const ConductorRun& run)
{
    const bool metric = run.metric;
    const bool parallel = run.parallel;
    const double N = ParallelConductorCount;
    const double areaSqMils = run.areaSqMils;
    if (!metric) {
        MaterialTgF = MaterialTg * 9 / 5 + 32;
        Label110->SetCaption(FormatResult("%.1fF", MaterialTgF));
    } else {
        MaterialTgC = MaterialTg;
        Label110->SetCaption(FormatResult("%.1fC", MaterialTgC));
    }
    double band = conductorelectrical::BandResistivity(ConductorTemperature, metric);
    (metric ? BandResistivityMetric : BandResistivity) = band;
    CopperResistivity = conductorelectrical::ResistivityAt(band, ConductorTemperature);

    // The resistance of one conductor: its share of the cross-section.
    const double oneArea = parallel ? (N > 0 ? areaSqMils / N : kNaN) : areaSqMils;
    ConductorResistance = CopperResistivity * ConductorLength / oneArea;
    if (!std::isfinite(ConductorResistance)) ConductorResistance = kNaN;
    Edit20->SetText(Shown("%.5f Ohms", ConductorResistance));
    const double I = ConductorCurrent;
    PowerDissipation = I * I * ConductorResistance;
    Edit48->SetText(Shown("%.5f Watts", PowerDissipation));
    VoltageDrop = I * ConductorResistance;
    Edit78->SetText(Shown("%.4f Volts", VoltageDrop));

    LoadCurrent = StrToFloat(Edit69->Text());
    if (metric) {
        ShowLoadedTemperatureC();
    } else {
        ShowLoadedTemperatureF();
    }
    LoadedVoltageDrop = LoadCurrent * ConductorResistance;
    Edit406->SetText(Shown("%.4f Volts", LoadedVoltageDrop));

    if (!CheckBox1->Checked()) {
        const double metres = conductorelectrical::SkinDepthMetres(StrToFloat(Edit130->Text()));
        const double micrometres = metres * conductorelectrical::MetresToMicrometres;
        SkinDepth = metric ? micrometres : micrometres * conductorelectrical::MicrometresToMils;
        Edit129->SetText(Shown(metric ? "%.5f um" : "%.5f mils", SkinDepth));
        const double half = metric ? HalfCopperThickness * kUmPerMm : HalfCopperThickness;
        SkinDepthPercentage = half > 0 ? SkinDepth / half * 100 : kNaN;
        if (!std::isfinite(SkinDepthPercentage)) {
            Edit134->SetText(kNotApplicable);
        } else if (SkinDepthPercentage >= 100) {
            Edit134->SetText(QStringLiteral("100%"));
        } else {
            Edit134->SetText(FormatResult("%.2f %%", SkinDepthPercentage));
        }
        Edit134->SetFontColor(ResultColour(SkinDepth < half));
    }

    PowerDissipationDbm = conductorelectrical::PowerDbm(PowerDissipation);
    Edit135->SetText(Shown("%.4f dBm", PowerDissipationDbm));

    // One conductor's current over one conductor's cross-section.
    CurrentDensity = metric ? I / (oneArea * conductorelectrical::SqMilsToSqMm) : I / oneArea;
    Label72->SetCaption(Shown(metric ? "%.2f A/mm2" : "%.4f A/mil2", CurrentDensity));
}
