// The unit switch: converts every length box of the main and crosstalk
// windows, relabels their unit boxes, refills the copper lists, stores
// "Units" and solves. The micrometre option converts the metric boxes
// between millimetres and micrometres the same way.
#include <algorithm>
#include <cmath>

#include "app/calculators.h"
#include "app/form1.h"
#include "app/globals.h"
#include "gui/numconv.h"
#include "settings/decimalcomma.h"
#include "settings/options.h"
#include "settings/otherwindows.h"
#include "settings/settingsstore.h"

double RoundHalfAway(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(x * scale) / scale;
}

Units Units::Current()
{
    Units u;
    u.metric = Form1->RadioGroup6->ItemIndex() == 1;
    u.microns = Form6 && Form6->CheckBox3->Checked();
    return u;
}

namespace {

bool Applies(const std::function<bool(UnitChange)>& condition, UnitChange change)
{
    return !condition || condition(change);
}

// The value converted from the unit the box holds now into the new one.
double Converted(const UnitRow& row, double x, UnitChange change, bool microns)
{
    const LengthUnit metricUnit = microns ? LengthUnit::Micrometres : LengthUnit::Millimetres;
    switch (change) {
    case UnitChange::ToMicrons:
        return row.rule == LengthRule::A ? x * ShownAreaPerWorking(LengthUnit::Micrometres) : x * kUmPerMm;
    case UnitChange::ToMillimetres: return row.rule == LengthRule::A ? x * kSqMmPerSqUm : x / kUmPerMm;
    case UnitChange::ToImperial:
        switch (row.rule) {
        case LengthRule::L: return ConvertLength(x, metricUnit, LengthUnit::Mils);
        case LengthRule::M: return ConvertLength(x, LengthUnit::Millimetres, LengthUnit::Mils);
        case LengthRule::U: return x / kUmPerMil;
        case LengthRule::A: return AreaToSqInches(x, metricUnit);
        case LengthRule::R: return x * kSqMmPerSqInch;
        }
        break;
    case UnitChange::ToMetric:
        switch (row.rule) {
        case LengthRule::L: return ConvertLength(x, LengthUnit::Mils, metricUnit);
        case LengthRule::M: return ConvertLength(x, LengthUnit::Mils, LengthUnit::Millimetres);
        case LengthRule::U: return x * kUmPerMil;
        case LengthRule::A: return AreaFromSqInches(x, metricUnit);
        case LengthRule::R: return x / kSqMmPerSqInch;
        }
        break;
    }
    return x;
}

int DecimalsFor(const UnitRow& row, UnitChange change)
{
    if (change == UnitChange::ToImperial) return 2;
    return row.rule == LengthRule::R ? 5 : 4;
}

double InputValue(const UnitRow& row)
{
    return row.pointOrComma ? StrToFloatPointOrComma(row.input->Text()) : StrToFloat(row.input->Text());
}

// Rows in the order the boxes are converted for this change.
std::vector<const UnitRow*> Ordered(const std::vector<UnitRow>& rows, UnitChange change)
{
    std::vector<const UnitRow*> out;
    for (const UnitRow& r : rows) out.push_back(&r);
    auto key = [change](const UnitRow* r) {
        if (change == UnitChange::ToMetric && r->crosstalk) return static_cast<int>(UnitOrder::CrosstalkMetric);
        if (change == UnitChange::ToMetric && r->rule == LengthRule::R)
            return static_cast<int>(UnitOrder::ResistancePerSquareMetric);
        if (change == UnitChange::ToMicrons || change == UnitChange::ToMillimetres)
            return r->crosstalk ? -1 : r->order;  // the crosstalk window first
        return r->order;
    };
    std::stable_sort(out.begin(), out.end(), [&](const UnitRow* a, const UnitRow* b) { return key(a) < key(b); });
    return out;
}

bool InMicrometreMode(const UnitRow& r) { return r.rule == LengthRule::L || r.rule == LengthRule::A; }

// Reads every box a change converts before any is touched, so a box that holds no number
// leaves all of them in one unit; throws the conversion error of the first such box.
// An import refuses nothing here: it writes its own texts into the boxes it carries.
void CheckConvertible(const std::vector<const UnitRow*>& rows, UnitChange change)
{
    if (SolvesHeld::Now()) return;
    for (const UnitRow* r : rows)
        if (r->input && !r->custom && Applies(r->convertIf, change)) InputValue(*r);
}

void ConvertBox(const UnitRow& r, UnitChange change, bool microns)
{
    if (r.custom) {
        r.custom(change);
        return;
    }
    if (!r.input || !Applies(r.convertIf, change)) return;
    double x = 0;
    try {
        x = InputValue(r);
    } catch (const EConvertError&) {
        // During an import: the file's text replaces the box, or one it does not carry keeps its text.
        if (SolvesHeld::Now()) return;
        throw;
    }
    r.input->SetText(FloatToStr(RoundHalfAway(Converted(r, x, change, microns), DecimalsFor(r, change))));
}

// Runs fn with the group's click handler detached, so restoring it starts nothing.
template <class Control, class Fn>
void Silently(Control* c, Fn fn)
{
    auto saved = std::move(c->OnClick);
    c->OnClick = nullptr;
    fn();
    c->OnClick = std::move(saved);
}

}  // namespace

void TForm1::AddUnitRows(std::initializer_list<UnitRow> rows)
{
    UnitRows.insert(UnitRows.end(), rows.begin(), rows.end());
}

void TForm1::RadioGroup6Click(TObject* Sender)
{
    const Units units = Units::Current();
    const bool metric = units.metric;
    const bool microns = units.microns;
    const UnitChange change = metric ? UnitChange::ToMetric : UnitChange::ToImperial;
    const auto rows = Ordered(UnitRows, change);
    try {
        CheckConvertible(rows, change);
    } catch (...) {
        // Nothing has changed: put the unit choice back so the boxes and the system agree.
        Silently(RadioGroup6, [&] { RadioGroup6->SetItemIndex(metric ? 0 : 1); });
        throw;
    }

    const auto stored = ReadSettings({QStringLiteral("Base_Weight"), QStringLiteral("Plate_Weight")});
    BaseWeightSetting = stored.value(QStringLiteral("Base_Weight"));
    PlateWeightSetting = stored.value(QStringLiteral("Plate_Weight"));
    Label113->SetCaption(metric ? QStringLiteral("metric") : QStringLiteral("imperial"));

    // Unit boxes: the crosstalk window's last; in metric units millimetres first, then micrometres.
    for (const UnitRow* r : rows) {
        if (!r->unitBox || !Applies(r->relabelIf, change)) continue;
        const char* text = ByUnit(units.Length(), r->imperialUnit, r->metricUnit, r->micronUnit);
        r->unitBox->SetText(QString::fromUtf8(text));
    }
    for (const UnitRow* r : rows) ConvertBox(*r, change, microns);

    // A stored index that names no item takes the list's default; selecting it
    // after the refill runs the list's handler, which stores it back.
    RadioGroup1->SetItems(PlatingItems(metric));
    RadioGroup1->SetItemIndex(StoredIndex(PlateWeightSetting, RadioGroup1->ItemCount(), 2));
    RadioGroup4->SetItems(BaseCopperItems(metric));
    RadioGroup4->SetItemIndex(StoredIndex(BaseWeightSetting, RadioGroup4->ItemCount(), 1));

    if (TabControl1->TabIndex() == TabOf(Calculator::ViaProperties)) {
        const int via = std::max(0, RadioGroup5->ItemIndex());
        RadioGroup5->SetItems({QStringLiteral("Via Properties"), QStringLiteral("Via Stub Length")});
        RadioGroup5->SetItemIndex(via);
    } else {
        RadioGroup5->SetItems(metric ? QStringList{QStringLiteral("35um"), QStringLiteral("70um")}
                                     : QStringList{QStringLiteral("1oz"), QStringLiteral("2oz")});
        RadioGroup5->SetItemIndex(0);
    }
    // Panels relabel (and solve) once the lists and the plane group are in place.
    for (const auto& step : AfterUnitConversion) step(Sender);

    UnitsSetting = metric ? QStringLiteral("1") : QStringLiteral("0");
    StoreSetting(QStringLiteral("Units"), UnitsSetting);
    Solve(Sender);
    SolveOtherWindows(Sender);
}

void TForm1::ConvertMicrometres(bool toMicrons)
{
    const UnitChange change = toMicrons ? UnitChange::ToMicrons : UnitChange::ToMillimetres;
    std::vector<const UnitRow*> rows;
    for (const UnitRow* r : Ordered(UnitRows, change))
        if (InMicrometreMode(*r)) rows.push_back(r);
    CheckConvertible(rows, change);

    // Unit boxes with the crosstalk window's last, values with its boxes first.
    std::vector<const UnitRow*> labels = rows;
    std::stable_partition(labels.begin(), labels.end(), [](const UnitRow* r) { return !r->crosstalk; });
    for (const UnitRow* r : labels) {
        if (!r->unitBox || !Applies(r->relabelIf, change)) continue;
        if (r->rule == LengthRule::A) {
            r->unitBox->SetText(toMicrons ? QStringLiteral("Sq.um") : QStringLiteral("Sq.mm"));
        } else {
            r->unitBox->SetText(toMicrons ? QStringLiteral("um") : QStringLiteral("mm"));
        }
    }
    for (const UnitRow* r : rows) ConvertBox(*r, change, toMicrons);
    for (const auto& step : AfterMicrometreConversion) step(toMicrons);
}
