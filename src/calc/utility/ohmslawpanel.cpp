// one sub-tab per network (LED, R, pi and T pads, C, L), each its input boxes → its navy result boxes (Edit244 to Edit384)
// "Ohm's Law": the E-I-R box, solved on every solve of this calculator, and the
// nine sub-calculators of its tab strip, of which only the shown one is solved.
#include <array>
#include <cmath>
#include <utility>

#include "app/form1.h"
#include "calc/utility/ohmslaw.h"
#include "gui/panelstyle.h"
#include "settings/decimalcomma.h"

namespace {

// Stands in the total and current captions wherever the shown sub-tab has no such figure.
const QString kNotApplicable = QStringLiteral("N/A");

// The values are tab positions: TabControl3Change and SolveOhmsLaw compare them with TabIndex, and
// the panels array in TabControl3Change follows the same order. Moving a tab means changing all of
// these together.
enum SubTab { kLed, kRSeries, kRParallel, kPi, kT, kCSeries, kCParallel, kLSeries, kLParallel };

// One row of a resistor panel: every control the count shows or hides.
struct ResistorRow {
    // SeriesRows and ParallelRows fill these members by position. Six of them are TEdit pointers,
    // so the compiler would not notice two of those being swapped.
    TLabel* inputLabel;
    TEdit* value;
    TEdit* valueUnit;
    TLabel* outputLabel;
    TEdit* result;
    TEdit* resultUnit;
    TEdit* power;
    TEdit* powerUnit;
};

// The smaller counterpart of ResistorRow: capacitors and inductors have no result per part, only
// the total held in ComponentPanel.
struct ComponentRow {
    TLabel* label;
    TEdit* value;
    TEdit* unit;
};

// The controls of one capacitor or inductor sub-tab.
struct ComponentPanel {
    // The selected position plus two is the number of parts, see CountOf.
    TRadioGroup* count;
    // The selected item's text is itself the unit shown; it never scales a number.
    TRadioGroup* units;
    std::array<ComponentRow, 5> rows;
    TEdit* total;
    TEdit* totalUnit;
};

// Row k must hold the same value box that SolveSeriesResistors reads as value k, because
// ShowChainRows writes result k into row k. The fifth row's controls are numbered apart from the
// other four, so the order has to be checked by hand.
std::array<ResistorRow, 5> SeriesRows(TForm1& f)
{
    return {{{f.Label311, f.Edit253, f.Edit260, f.Label315, f.Edit262, f.Edit266, f.Edit301, f.Edit305},
             {f.Label312, f.Edit254, f.Edit259, f.Label316, f.Edit263, f.Edit267, f.Edit302, f.Edit306},
             {f.Label313, f.Edit255, f.Edit258, f.Label317, f.Edit264, f.Edit268, f.Edit303, f.Edit307},
             {f.Label314, f.Edit256, f.Edit257, f.Label318, f.Edit265, f.Edit269, f.Edit304, f.Edit308},
             {f.Label153, f.Edit199, f.Edit204, f.Label152, f.Edit203, f.Edit202, f.Edit201, f.Edit200}}};
}

// The same pairing holds here with the boxes read by SolveParallelResistors: Edit310 to Edit313,
// then Edit149.
std::array<ResistorRow, 5> ParallelRows(TForm1& f)
{
    return {{{f.Label283, f.Edit310, f.Edit317, f.Label345, f.Edit319, f.Edit323, f.Edit327, f.Edit331},
             {f.Label342, f.Edit311, f.Edit316, f.Label346, f.Edit320, f.Edit324, f.Edit328, f.Edit332},
             {f.Label343, f.Edit312, f.Edit315, f.Label347, f.Edit321, f.Edit325, f.Edit329, f.Edit333},
             {f.Label344, f.Edit313, f.Edit314, f.Label348, f.Edit322, f.Edit326, f.Edit330, f.Edit334},
             {f.Label149, f.Edit149, f.Edit198, f.Label148, f.Edit197, f.Edit196, f.Edit195, f.Edit194}}};
}

// The table is built anew on each call and holds only pointers to the form's controls, so it is
// cheap and owns nothing. The row order decides which values count: with three parts selected, the
// first three rows enter the total.
ComponentPanel CapacitorSeries(TForm1& f)
{
    return {f.RadioGroup25,
            f.RadioGroup26,
            {{{f.Label278, f.Edit346, f.Edit353},
              {f.Label282, f.Edit347, f.Edit352},
              {f.Label286, f.Edit348, f.Edit351},
              {f.Label297, f.Edit349, f.Edit350},
              {f.Label166, f.Edit412, f.Edit413}}},
            f.Edit354,
            f.Edit355};
}

// Same layout as CapacitorSeries; the combination rule is not part of the table but is chosen in
// SolveOhmsLaw.
ComponentPanel CapacitorParallel(TForm1& f)
{
    return {f.RadioGroup27,
            f.RadioGroup28,
            {{{f.Label364, f.Edit356, f.Edit363},
              {f.Label365, f.Edit357, f.Edit362},
              {f.Label366, f.Edit358, f.Edit361},
              {f.Label367, f.Edit359, f.Edit360},
              {f.Label157, f.Edit410, f.Edit411}}},
            f.Edit364,
            f.Edit365};
}

// Inductors in series add up, so SolveOhmsLaw pairs this table with the plain sum, unlike the
// series capacitors.
ComponentPanel InductorSeries(TForm1& f)
{
    return {f.RadioGroup29,
            f.RadioGroup30,
            {{{f.Label369, f.Edit366, f.Edit373},
              {f.Label370, f.Edit367, f.Edit372},
              {f.Label371, f.Edit368, f.Edit371},
              {f.Label372, f.Edit369, f.Edit370},
              {f.Label155, f.Edit408, f.Edit409}}},
            f.Edit374,
            f.Edit375};
}

// Paired with the reciprocal sum in SolveOhmsLaw, as the series capacitors are.
ComponentPanel InductorParallel(TForm1& f)
{
    return {f.RadioGroup31,
            f.RadioGroup32,
            {{{f.Label374, f.Edit376, f.Edit383},
              {f.Label375, f.Edit377, f.Edit382},
              {f.Label376, f.Edit378, f.Edit381},
              {f.Label377, f.Edit379, f.Edit380},
              {f.Label154, f.Edit205, f.Edit207}}},
            f.Edit384,
            f.Edit385};
}

// Number of parts the count selector stands for.
int CountOf(const TRadioGroup* count) { return count->ItemIndex() + 2; }

// The loop starts at the third row because the smallest choice is two parts, so the first two rows
// stay visible. A count of 3 shows index 2 (3 >= 3) and hides indexes 3 and 4. Hiding does not
// clear a box.
void ShowResistorRows(const std::array<ResistorRow, 5>& rows, int count)
{
    for (int k = 2; k < 5; ++k) {
        const ResistorRow& r = rows[static_cast<size_t>(k)];
        const bool shown = count >= k + 1;
        for (QWidget* w : std::initializer_list<QWidget*>{r.inputLabel, r.value, r.valueUnit, r.outputLabel, r.result,
                                                          r.resultUnit, r.power, r.powerUnit})
            w->setVisible(shown);
    }
}

// Applies the rule of ShowResistorRows to a component panel, taking the count from the panel's own
// selector.
void ShowComponentRows(const ComponentPanel& p)
{
    const int count = CountOf(p.count);
    for (int k = 2; k < 5; ++k) {
        const ComponentRow& r = p.rows[static_cast<size_t>(k)];
        for (QWidget* w : std::initializer_list<QWidget*>{r.label, r.value, r.unit}) w->setVisible(count >= k + 1);
    }
}

// Every one of the five boxes is read, shown or not: an empty hidden box stops the solve too.
ohmslaw::Values ReadFive(std::initializer_list<TEdit*> boxes)
{
    // The array has room for five values and the index is not checked, so the list must not be
    // longer. The order of the boxes becomes the order of the values, and the solvers use the
    // first n of them.
    ohmslaw::Values v{};
    size_t k = 0;
    for (TEdit* b : boxes) v[k++] = StrToFloat(b->Text());
    return v;
}

// Unpacks the rows in table order, so value k belongs to row k.
ohmslaw::Values ReadFive(const ComponentPanel& p)
{
    return ReadFive({p.rows[0].value, p.rows[1].value, p.rows[2].value, p.rows[3].value, p.rows[4].value});
}

QString SelectedUnit(const TRadioGroup* units)
{
    // With nothing selected the index is -1; the empty text then leaves the unit boxes blank
    // instead of asking the group for an item it does not have.
    const int i = units->ItemIndex();
    return i >= 0 ? units->Item(i) : QString();
}

// The texts that change with the quantity solved for. The first and second texts name the inputs
// in the argument order of ohmslaw::SolveEir.
struct EirLabels {
    const char* first;
    const char* second;
    const char* result;
    int resultUnitLeft;
    const char* firstHint;
    const char* secondHint;
    const char* resultHint;
};
// Indexed by the position in RadioGroup13, which SolveEir also casts to ohmslaw::SolveFor. The
// three entries must therefore stay in the order Volts, Amps, Ohms, or the labels would describe a
// different calculation from the one done.
constexpr EirLabels kEirLabels[] = {
    {"Amps", "Ohms", "Volts", 492, "Enter the amperage.", "Enter the resistance.",
     "Calculated voltage based on inputs."},
    {"Volts", "Ohms", "Amps", 486, "Enter the voltage.", "Enter the resistance.",
     "Calculated amperage based on inputs."},
    {"Volts", "Amps", "Ohms", 486, "Enter the voltage.", "Enter the amperage.",
     "Calculated resistance based on inputs."},
};

}  // namespace

void TForm1::SetUpOhmsLawPanel()
{
    // Comes first, since everything below works on the controls it sets up.
    Ui::OhmsLawPanel::setupUi(GroupBox47);
    MarkResults({Edit244, Edit250, Edit237, Edit299, Edit262, Edit263, Edit264, Edit265, Edit203,
                 Edit301, Edit302, Edit303, Edit304, Edit201, Edit319, Edit320, Edit321, Edit322,
                 Edit197, Edit327, Edit328, Edit329, Edit330, Edit195, Edit283, Edit284, Edit285,
                 Edit295, Edit296, Edit297, Edit354, Edit364, Edit374, Edit384});
    // Only the colour is set here; ShowAttenuator decides on each solve whether a warning is
    // visible and what it says.
    for (TLabel* warning : {Label406, Label407}) warning->SetFontColor(kRed);

    // Component, event, handler.
    RadioGroup13->OnClick = [this](TObject* s) { RadioGroup13Click(s); };
    TabControl3->OnChange = [this](TObject* s) { TabControl3Change(s); };
    CheckBox6->OnClick = [this](TObject* s) { CheckBox6Click(s); };
    RadioGroup16->OnClick = [this](TObject* s) { RadioGroup16Click(s); };
    RadioGroup23->OnClick = [this](TObject* s) { RadioGroup23Click(s); };
    RadioGroup25->OnClick = [this](TObject* s) { RadioGroup25Click(s); };
    RadioGroup27->OnClick = [this](TObject* s) { RadioGroup27Click(s); };
    RadioGroup29->OnClick = [this](TObject* s) { RadioGroup29Click(s); };
    RadioGroup31->OnClick = [this](TObject* s) { RadioGroup31Click(s); };
    RadioGroup26->OnClick = [this](TObject* s) { RadioGroup26Click(s); };
    RadioGroup28->OnClick = [this](TObject* s) { RadioGroup28Click(s); };
    RadioGroup30->OnClick = [this](TObject* s) { RadioGroup30Click(s); };
    RadioGroup32->OnClick = [this](TObject* s) { RadioGroup32Click(s); };
    // Covers the two E-I-R inputs and the value inputs of all nine sub-tabs, including the fifth
    // rows that a smaller count hides. An input added to a sub-tab has to be added here as well to
    // react to Enter like the others.
    BindEnterKeys(EnterKey::SolveAndSwallow,
                  {Edit245, Edit246, Edit236, Edit238, Edit239, Edit252, Edit253, Edit254, Edit255, Edit256, Edit199,
                   Edit309, Edit310, Edit311, Edit312, Edit313, Edit149, Edit288, Edit281, Edit282, Edit290, Edit292,
                   Edit294, Edit346, Edit347, Edit348, Edit349, Edit412, Edit356, Edit357, Edit358, Edit359, Edit410,
                   Edit366, Edit367, Edit368, Edit369, Edit408, Edit376, Edit377, Edit378, Edit379, Edit205});
    BindEnterKeys(EnterKey::SolveOnly, {Edit244});
}

void TForm1::RadioGroup13Click(TObject* Sender)
{
    // Choosing another quantity renames the boxes but leaves the typed numbers alone: a 12 entered
    // as amps is read as volts after switching from Volts to Amps. An index outside the table
    // leaves the labels as they are.
    const int item = RadioGroup13->ItemIndex();
    if (item >= 0 && item < 3) {
        const EirLabels& l = kEirLabels[item];
        Label307->SetCaption(QString::fromLatin1(l.first));
        Edit248->SetText(QString::fromLatin1(l.first));
        Label308->SetCaption(QString::fromLatin1(l.second));
        Edit247->SetText(QString::fromLatin1(l.second));
        Label306->SetCaption(QString::fromLatin1(l.result));
        Edit249->SetText(QString::fromLatin1(l.result));
        // The result's unit box moves with the choice, 492 for Volts and 486 for the other two,
        // while the two input unit boxes return to 486 each time.
        Edit249->SetLeft(l.resultUnitLeft);
        Edit248->SetLeft(486);
        Edit247->SetLeft(486);
        Edit245->SetHint(QString::fromLatin1(l.firstHint));
        Edit246->SetHint(QString::fromLatin1(l.secondHint));
        Edit244->SetHint(QString::fromLatin1(l.resultHint));
    }
    Solve(Sender);
}

void TForm1::TabControl3Change(TObject* Sender)
{
    const int tab = TabControl3->TabIndex();
    // Position i is the panel of tab i, in the order of SubTab. An index outside 0 to 8 hides all
    // nine.
    TPanel* const panels[] = {Panel17, Panel15, Panel22, Panel20, Panel21, Panel25, Panel27, Panel29, Panel31};
    for (int i = 0; i < 9; ++i) panels[i]->SetVisible(i == tab);

    // The captions are shared by all sub-tabs, so they are reset before the solve. This matters
    // most for Label320: only the two resistor chains write it when solving, and without the reset
    // another tab would go on showing a chain's current.
    switch (tab) {
    case kLed:
    case kRParallel:
    case kPi:
        Label55->SetCaption(QStringLiteral("Total Resistance"));
        Label320->SetCaption(kNotApplicable);
        break;
    case kRSeries:
        Label55->SetCaption(QStringLiteral("Total Resistance"));
        // Brings back the current of the last series solve; if the solve below gets through, it
        // replaces this with a fresh figure.
        Label320->SetCaption(SeriesCurrentText);
        break;
    case kT:
        Label55->SetCaption(QStringLiteral("Total Resistance"));
        Label56->SetCaption(kNotApplicable);
        Label320->SetCaption(kNotApplicable);
        break;
    case kCSeries:
    case kCParallel:
        Label55->SetCaption(QStringLiteral("Total Capacitance"));
        Label320->SetCaption(kNotApplicable);
        break;
    case kLSeries:
    case kLParallel:
        Label55->SetCaption(QStringLiteral("Total Inductance"));
        Label320->SetCaption(kNotApplicable);
        break;
    default: break;
    }
    Solve(Sender);
}

void TForm1::CheckBox6Click(TObject* Sender)
{
    // The third box changes meaning, so it starts again from its default.
    if (CheckBox6->Checked()) {
        // Checked means the resistor is known and the current is wanted. SolveLed reads Edit239 as
        // ohms in this state and as milliamperes in the other, so the text has to be replaced
        // before Solve runs: a leftover 10 mA would be taken for 10 ohms.
        Label305->SetCaption(QStringLiteral("Resistor Value"));
        Edit239->SetText(QStringLiteral("1000"));
        Edit239->SetHint(QStringLiteral("Enter the desired LED resistor value."));
        Edit243->SetText(QStringLiteral("Ohms"));
        Edit243->SetWidth(57);
        Edit243->SetLeft(86);
        Label303->SetCaption(QStringLiteral("LED Current"));
        Edit237->SetHint(QStringLiteral("Calculated LED current based on inputs."));
        Edit240->SetText(QStringLiteral("mA"));
        Edit240->SetWidth(33);
        Edit240->SetLeft(282);
    } else {
        // The reverse case: Edit239 takes a current again and Edit237 gives the resistor.
        Label305->SetCaption(QStringLiteral("LED Current"));
        Edit239->SetText(QStringLiteral("10"));
        Edit239->SetHint(QStringLiteral("Enter the desired LED current."));
        Edit243->SetText(QStringLiteral("mA"));
        Edit243->SetWidth(33);
        Edit243->SetLeft(106);
        Label303->SetCaption(QStringLiteral("Resistor Value"));
        Edit237->SetHint(QStringLiteral("Calculated resistor value based on inputs."));
        Edit240->SetText(QStringLiteral("Ohms"));
        Edit240->SetWidth(57);
        Edit240->SetLeft(262);
    }
    Solve(Sender);
}

void TForm1::RadioGroup16Click(TObject* Sender)
{
    // The rows are shown or hidden before solving, so a row that has just appeared is filled by
    // the same click. SolveSeriesResistors reads the count again from the selector, not from what
    // is visible.
    ShowResistorRows(SeriesRows(*this), CountOf(RadioGroup16));
    Solve(Sender);
}

void TForm1::RadioGroup23Click(TObject* Sender)
{
    // Must use the same selector as SolveParallelResistors, or the visible rows and the calculated
    // ones would differ.
    ShowResistorRows(ParallelRows(*this), CountOf(RadioGroup23));
    Solve(Sender);
}

void TForm1::RadioGroup25Click(TObject* Sender)
{
    // The count decides visibility here and, in SolveComponents, how many values enter the total;
    // both go through the same table.
    ShowComponentRows(CapacitorSeries(*this));
    Solve(Sender);
}

void TForm1::RadioGroup27Click(TObject* Sender)
{
    ShowComponentRows(CapacitorParallel(*this));
    Solve(Sender);
}

void TForm1::RadioGroup29Click(TObject* Sender)
{
    ShowComponentRows(InductorSeries(*this));
    Solve(Sender);
}

void TForm1::RadioGroup31Click(TObject* Sender)
{
    ShowComponentRows(InductorParallel(*this));
    Solve(Sender);
}

namespace {

// The numbers are not converted: the same numbers are read in the new unit.
void ShowComponentUnit(TForm1& f, const ComponentPanel& p)
{
    // The four component panels share this one text, so it holds the unit of the panel handled
    // last. SolveComponents sets it again from its own panel before using it.
    f.ComponentUnitText = SelectedUnit(p.units);
    // All five rows get the unit, hidden ones too, so a row shown later by a higher count already
    // carries the right one.
    for (const ComponentRow& r : p.rows) r.unit->SetText(f.ComponentUnitText);
    p.totalUnit->SetText(f.ComponentUnitText);
}

}  // namespace

void TForm1::RadioGroup26Click(TObject* Sender)
{
    // Solving again does not change the size of the total, only the unit written after it.
    ShowComponentUnit(*this, CapacitorSeries(*this));
    Solve(Sender);
}

void TForm1::RadioGroup28Click(TObject* Sender)
{
    ShowComponentUnit(*this, CapacitorParallel(*this));
    Solve(Sender);
}

void TForm1::RadioGroup30Click(TObject* Sender)
{
    ShowComponentUnit(*this, InductorSeries(*this));
    Solve(Sender);
}

void TForm1::RadioGroup32Click(TObject* Sender)
{
    ShowComponentUnit(*this, InductorParallel(*this));
    Solve(Sender);
}

namespace {

void SolveEir(TForm1& f)
{
    // Sets the shared captions to their neutral state. The sub-tab solvers that have a total
    // overwrite them afterwards, which is why this function has to run before them. Where a later
    // input stops the solve, N/A stays instead of a total from older inputs.
    f.Label55->SetCaption(QStringLiteral("Total Resistance"));
    f.Label56->SetCaption(kNotApplicable);
    const int item = f.RadioGroup13->ItemIndex();
    // With nothing selected only the E-I-R box is skipped; the caller still solves the shown
    // sub-tab.
    if (item < 0 || item > 2) return;
    const double first = StrToFloat(f.Edit245->Text());
    const double second = StrToFloat(f.Edit246->Text());
    // The cast relies on the radio items standing in the order of SolveFor. For item 1 (Amps),
    // inputs of 12 and 6 mean 12 V and 6 ohms and give 2 A and 24 W.
    const auto r = ohmslaw::SolveEir(static_cast<ohmslaw::SolveFor>(item), first, second);
    f.Edit244->SetText(FormatResult("%.4f", r.result));
    f.Edit250->SetText(FormatResult("%.4f", r.power));
}

void SolveLed(TForm1& f)
{
    const double supply = StrToFloat(f.Edit236->Text());
    const double drop = StrToFloat(f.Edit238->Text());
    const double third = StrToFloat(f.Edit239->Text());
    // The third number has no fixed meaning: ohms when the box is checked, milliamperes when not.
    // Both functions return the same pair, so the two lines below serve either case. With 12 V, a
    // 2 V drop and 10 mA, they show 1000.0 and 0.1000.
    const auto r =
        f.CheckBox6->Checked() ? ohmslaw::LedCurrent(supply, drop, third) : ohmslaw::LedResistor(supply, drop, third);
    f.Edit237->SetText(FormatResult("%.1f", r.value));
    f.Edit299->SetText(FormatResult("%.4f", r.power));
}

void ShowChainRows(const std::array<ResistorRow, 5>& rows, const ohmslaw::ResistorChain& c, int n)
{
    // Rows beyond the count keep what an earlier solve wrote.
    for (int k = 0; k < n && k < 5; ++k) {
        // Row and result share the index, which holds only while the row table and the list given
        // to ReadFive have the same order.
        const auto i = static_cast<size_t>(k);
        rows[i].result->SetText(FormatResult("%.4f", c.perRow[i]));
        rows[i].power->SetText(FormatResult("%.4f", c.power[i]));
    }
}

void SolveSeriesResistors(TForm1& f)
{
    f.Label319->SetCaption(QStringLiteral("Series Current"));
    f.Label55->SetCaption(QStringLiteral("Total Resistance"));
    const auto rows = SeriesRows(f);
    // In series each row's result is a voltage drop; in parallel it is a branch current, hence the
    // A in SolveParallelResistors.
    for (const ResistorRow& r : rows) r.resultUnit->SetText(QStringLiteral("V"));
    const double voltage = StrToFloat(f.Edit252->Text());
    // All inputs are read before any figure is written, so a text that is no number leaves the
    // earlier row results untouched.
    const auto r = ReadFive({f.Edit253, f.Edit254, f.Edit255, f.Edit256, f.Edit199});
    const int n = CountOf(f.RadioGroup16);
    const auto c = ohmslaw::SeriesResistors(voltage, r, n);
    f.Label56->SetCaption(FormatResult("%.3f Ohm's", c.total));
    // Kept on the form so that TabControl3Change can show it when the user comes back to this tab.
    f.SeriesCurrentText = FormatResult("%.8f Amps", c.current);
    f.Label320->SetCaption(f.SeriesCurrentText);
    ShowChainRows(rows, c, n);
}

void SolveParallelResistors(TForm1& f)
{
    // Every branch has the full voltage, so the one current worth naming is the total. For 100 and
    // 400 ohms across 10 V the rows show 0.1 A and 0.025 A, and this caption heads 0.125 A at a
    // total of 80 ohms.
    f.Label319->SetCaption(QStringLiteral("Total Current"));
    f.Label55->SetCaption(QStringLiteral("Total Resistance"));
    const auto rows = ParallelRows(f);
    for (const ResistorRow& r : rows) r.resultUnit->SetText(QStringLiteral("A"));
    const double voltage = StrToFloat(f.Edit309->Text());
    const auto r = ReadFive({f.Edit310, f.Edit311, f.Edit312, f.Edit313, f.Edit149});
    const int n = CountOf(f.RadioGroup23);
    const auto c = ohmslaw::ParallelResistors(voltage, r, n);
    f.Label56->SetCaption(FormatResult("%.4f Ohm's", c.total));
    // Unlike the series current this text is not stored, and TabControl3Change puts N/A here until
    // the solve writes it again.
    f.Label320->SetCaption(FormatResult("%.8f Amps", c.current));
    ShowChainRows(rows, c, n);
}

// Positions of the R1 and R2 boxes, common to the PI and T sub-tabs.
constexpr int kFirstRowTop = 40;
constexpr int kSecondRowTop = 96;

// The larger-side box and the smaller-side box, placed so the R1 row shows the input side.
// Below the least attenuation the impedances allow, the resistor that comes out negative is
// shown in red and the warning gives that least attenuation, rounded up so that the value
// it names is enough.
void ShowAttenuator(const ohmslaw::Attenuator& a, TEdit* largerBox, TEdit* smallerBox, TEdit* middleBox,
                    bool belowMinimum, double minimum, TLabel* warning)
{
    const std::pair<TEdit*, double> boxes[] = {
        {largerBox, a.largerSide}, {smallerBox, a.smallerSide}, {middleBox, a.middle}};
    // The colour is set on every solve, so a box that was red returns to the normal colour once
    // the attenuation is high enough. Both conditions are needed: below the minimum, the resistors
    // that stay positive are not marked.
    for (auto [box, value] : boxes) {
        box->SetText(FormatResult("%.2f Ohms", value));
        box->SetFontColor(ResultColour(belowMinimum && value < 0));
    }
    // The boxes belong to the larger and smaller impedance, not to input and output, so they trade
    // places. For 75 ohms in and 50 out the larger box is in the R1 row; for 50 in and 75 out it
    // moves to the R2 row. Equal impedances count as input larger.
    TEdit* inputSide = a.inputLarger ? largerBox : smallerBox;
    TEdit* outputSide = a.inputLarger ? smallerBox : largerBox;
    inputSide->SetTop(kFirstRowTop);
    inputSide->SetHint(QStringLiteral("R1 value based on inputs."));
    outputSide->SetTop(kSecondRowTop);
    outputSide->SetHint(QStringLiteral("R2 value based on inputs."));
    // Here the minimum is finite, since BelowMinimumAttenuation answers false otherwise. For 75
    // and 50 ohms it is about 5.7195 dB and is shown as 5.72; the small subtraction keeps a value
    // such as 6.0000000001 from being raised to 6.01. When not below, the old caption stays but is
    // hidden.
    if (belowMinimum) {
        warning->SetCaption(FormatResult("Warning! Attenuation below the %.2f dB minimum for these impedances!",
                                         std::ceil(minimum * 100 - 1e-7) / 100));
    }
    warning->SetVisible(belowMinimum);
}

void SolveAttenuator(TForm1& f, bool pi)
{
    f.Label55->SetCaption(QStringLiteral("Total Resistance"));
    const double zin = StrToFloat((pi ? f.Edit281 : f.Edit292)->Text());
    const double zout = StrToFloat((pi ? f.Edit282 : f.Edit294)->Text());
    const double db = StrToFloat((pi ? f.Edit288 : f.Edit290)->Text());
    // Being below the minimum does not stop the calculation: the resistors are still worked out
    // and shown, and ShowAttenuator adds the marks. Zin and zout may come in either order, as the
    // functions sort them.
    const bool below = ohmslaw::BelowMinimumAttenuation(db, zin, zout);
    const double minimum = ohmslaw::MinimumAttenuation(zin, zout);
    if (pi)
        ShowAttenuator(ohmslaw::PiAttenuator(db, zin, zout), f.Edit283, f.Edit284, f.Edit285, below, minimum,
                       f.Label406);
    else
        ShowAttenuator(ohmslaw::TAttenuator(db, zin, zout), f.Edit295, f.Edit296, f.Edit297, below, minimum,
                       f.Label407);
}

void SolveComponents(TForm1& f, const ComponentPanel& p, const char* totalCaption, bool reciprocal)
{
    f.Label319->SetCaption(QStringLiteral("Series Current"));
    f.Label55->SetCaption(QString::fromLatin1(totalCaption));
    // Read from this panel's own selector, because the shared text may still hold the unit of
    // another sub-tab.
    f.ComponentUnitText = SelectedUnit(p.units);
    const auto v = ReadFive(p);
    const int n = CountOf(p.count);
    // The values are combined as typed, so the total is in the same unit: two parts of 10 give 5
    // by the reciprocal rule and 20 by the sum.
    const double total = reciprocal ? ohmslaw::ReciprocalSumOf(v, n) : ohmslaw::SumOf(v, n);
    const QString text = FormatResult("%.4f %s", total, f.ComponentUnitText);
    f.Label56->SetCaption(text);
    p.total->SetText(text);
}

}  // namespace

void TForm1::SolveOhmsLaw()
{
    // Has to come before the switch: it resets Label55 and Label56, and running it later would
    // wipe out the total just shown. A text that is no number in its two inputs also stops the
    // solve before the sub-tab is reached.
    SolveEir(*this);
    switch (TabControl3->TabIndex()) {
    case kLed: SolveLed(*this); break;
    case kRSeries: SolveSeriesResistors(*this); break;
    case kRParallel: SolveParallelResistors(*this); break;
    case kPi: SolveAttenuator(*this, true); break;
    case kT: SolveAttenuator(*this, false); break;
    // The last argument picks the rule: true for capacitors in series and inductors in parallel,
    // whose reciprocals add, and false for the other two, which simply add.
    case kCSeries: SolveComponents(*this, CapacitorSeries(*this), "Total Capacitance", true); break;
    case kCParallel: SolveComponents(*this, CapacitorParallel(*this), "Total Capacitance", false); break;
    case kLSeries: SolveComponents(*this, InductorSeries(*this), "Total Inductance", false); break;
    case kLParallel: SolveComponents(*this, InductorParallel(*this), "Total Inductance", true); break;
    // With no known tab selected, only the E-I-R box has been solved.
    default: break;
    }
}
