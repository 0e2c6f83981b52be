// Copper weight and plating lists, and the copper stack every conductor calculation starts from.
#include <cstddef>

#include "app/form1.h"
#include "app/globals.h"
#include "calc/lengthunit.h"
#include "gui/application.h"
#include "settings/decimalcomma.h"
#include "settings/options.h"
#include "settings/settingsstore.h"

namespace {

// One list item. The millimetre column is a table of its own, not the mils column
// converted (4 oz is 5.6 mils but 0.142 mm).
struct CopperRow {
    const char* imperial;
    const char* imperialComma;
    const char* metric;
    double mils;
    double mm;
};

constexpr CopperRow kBaseRows[] = {
    {"0.25oz", "0,25oz", "9um", 0.35, 0.009}, {"0.5oz", "0,5oz", "18um", 0.7, 0.018},
    {"1oz", "1oz", "35um", 1.4, 0.035},       {"1.5oz", "1,5oz", "53um", 2.1, 0.053},
    {"2oz", "2oz", "70um", 2.8, 0.070},       {"2.5oz", "2,5oz", "88um", 3.5, 0.088},
    {"3oz", "3oz", "106um", 4.2, 0.106},      {"4oz", "4oz", "142um", 5.6, 0.142},
    {"5oz", "5oz", "178um", 7.0, 0.178},
};

constexpr CopperRow kPlatingRows[] = {
    {"Bare PCB", "Bare PCB", "Bare PCB", 0, 0}, {"0.5oz", "0,5oz", "18um", 0.7, 0.018},
    {"1oz", "1oz", "35um", 1.4, 0.035},         {"1.5oz", "1,5oz", "53um", 2.1, 0.053},
    {"2oz", "2oz", "70um", 2.8, 0.070},         {"2.5oz", "2,5oz", "88um", 3.5, 0.088},
    {"3oz", "3oz", "106um", 4.2, 0.106},
};

template <std::size_t N>
QStringList ItemsOf(const CopperRow (&rows)[N], bool metric)
{
    QStringList items;
    for (const CopperRow& r : rows)
        items << (metric ? QString::fromLatin1(r.metric)
                         : Twin(QString::fromLatin1(r.imperial), QString::fromLatin1(r.imperialComma)));
    return items;
}

// A row outside the table (no item selected) leaves the thickness as it was.
template <std::size_t N>
void TakeRow(const CopperRow (&rows)[N], int index, bool metric, double& thickness)
{
    if (index < 0 || index >= static_cast<int>(N)) return;
    thickness = metric ? rows[index].mm : rows[index].mils;
}

bool ManualCopperMode() { return Form6 && Form6->CheckBox1->Checked(); }

}  // namespace

QStringList TForm1::BaseCopperItems(bool metric) { return ItemsOf(kBaseRows, metric); }
QStringList TForm1::PlatingItems(bool metric) { return ItemsOf(kPlatingRows, metric); }

void TForm1::BindCopperEvents()
{
    RadioGroup4->OnClick = [this](TObject* s) { RadioGroup4Click(s); };
    RadioGroup1->OnClick = [this](TObject* s) { RadioGroup1Click(s); };
    BindEnterKeys(EnterKey::SolveAndSwallow, {Edit136, Edit138});
    // The manual thicknesses are mils in imperial units and micrometres in metric units.
    AddUnitRows({
        LengthBox(UnitOrder::ManualBase, Edit136, Edit137, LengthRule::U, "mils", "um", "um"),
        LengthBox(UnitOrder::ManualPlating, Edit138, Edit139, LengthRule::U, "mils", "um", "um"),
    });
}

void TForm1::RadioGroup4Click(TObject* Sender)
{
    BaseWeightSetting = Format("%i", RadioGroup4->ItemIndex());
    StoreSetting(QStringLiteral("Base_Weight"), BaseWeightSetting);
    Solve(Sender);
}

void TForm1::RadioGroup1Click(TObject* Sender)
{
    PlateWeightSetting = Format("%i", RadioGroup1->ItemIndex());
    StoreSetting(QStringLiteral("Plate_Weight"), PlateWeightSetting);
    Solve(Sender);
}

void TForm1::ComputeCopperStack(bool plated, bool showText)
{
    const bool metric = Units::Current().metric;
    if (ManualCopperMode()) {
        // Boxes hold mils in imperial units and micrometres in metric units.
        const double scale = metric ? kUmPerMm : 1.0;
        double base = StrToFloat(Edit136->Text());
        double plating = StrToFloat(Edit138->Text());
        // A copper stack without thickness sends the width corrections of the conductor
        // calculations into endless re-solves: refuse it and go on with the defaults
        // that ticking the manual mode writes. Zero plating is a bare board and stays.
        const bool badBase = base <= 0;
        const bool badPlating = plated && plating < 0;
        if (badBase || badPlating) {
            ShowMessage(QStringLiteral("Copper thickness must be greater than zero."));
            if (badBase) {
                Edit136->SetText(DecimalText(metric ? "18" : "0.7"));
                base = metric ? 18 : 0.7;
            }
            if (badPlating) {
                Edit138->SetText(DecimalText(metric ? "35" : "1.4"));
                plating = metric ? 35 : 1.4;
            }
        }
        BaseCopperThickness = base / scale;
        PlatingThickness = plating / scale;
    } else {
        TakeRow(kBaseRows, RadioGroup4->ItemIndex(), metric, BaseCopperThickness);
        TakeRow(kPlatingRows, RadioGroup1->ItemIndex(), metric, PlatingThickness);
    }
    if (!plated) PlatingThickness = 0;
    TotalCopperThickness = PlatingThickness + BaseCopperThickness;
    if (showText) ShowCopperText();
}

void TForm1::ShowCopperText()
{
    const bool metric = Units::Current().metric;
    if (!metric) {
        Label56->SetCaption(FormatResult("%.2f mils", TotalCopperThickness));
    } else {
        // The micrometre mode changes neither the working unit nor this text.
        const char* format = CurrentCalculator == Calculator::FusingCurrent ? "%4.0f um" : "%3.0f um";
        Label56->SetCaption(FormatResult(format, TotalCopperThickness * kUmPerMm));
    }
}
