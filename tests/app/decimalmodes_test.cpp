// Every calculator in every decimal mode: shown, solved and taken through the unit switch
// without one message. A new calculator is covered by its row in the calculator table.
// A separator that is neither point nor comma leaves the mode undecided: there the program
// does what it does in the point mode, and every number it writes into a box is in the user's
// own form, so the next solve reads it back.
#include <QFile>

#include "app/calculators.h"
#include "app/form1.h"
#include "app/globals.h"
#include "calc/diffpair/crosstalk.h"
#include "fixture.h"
#include "refusals.h"
#include "settings/options.h"

namespace {

// The separators of the three modes: point, comma, and two that are neither: a space, and the
// decimal separator of an Arabic locale (U+066B).
const char* const kSpace = " ";
const char* const kArabic = "\u066b";

std::string SeparatorName(const char* separator)
{
    const std::string s = separator;
    if (s == ".") return "Point";
    if (s == ",") return "Comma";
    if (s == kSpace) return "Undecided";
    if (s == kArabic) return "UndecidedArabic";
    return "Other";
}

class DecimalModesTest : public ProgramTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Presses "Solve!" where the calculator has it on.
    static void Solve()
    {
        if (Form1->Button1->Enabled()) User::Click(Form1->Button1);
    }
};

TEST_P(DecimalModesTest, EveryCalculatorSolvesAndSwitchesUnitsWithoutAMessage)
{
    const QString separator = QString::fromUtf8(GetParam());
    StartOn({}, separator);
    for (const CalculatorRow& row : CalculatorTable()) {
        SCOPED_TRACE(row.menuItem);
        User::ChooseMenu(QString::fromLatin1(row.menuItem));
        Solve();
        ExpectOnlyMessages();
        if (!Form1->RadioGroup6->Enabled()) continue;  // a calculator without lengths
        // Metric, micrometres and back to mils, solving at each step.
        const struct {
            const char* step;
            int units;
            bool microns;
        } steps[] = {{"metric", 1, false}, {"micrometres", 1, true}, {"millimetres", 1, false}, {"mils", 0, false}};
        for (const auto& s : steps) {
            SCOPED_TRACE(s.step);
            User::ClickRadioItem(Form1->RadioGroup6, s.units);
            if (Form6->CheckBox3->Checked() != s.microns) User::Click(Form6->CheckBox3);
            EXPECT_EQ(Form1->RadioGroup6->ItemIndex(), s.units);
            EXPECT_EQ(Form6->CheckBox3->Checked(), s.microns);
            Solve();
            ExpectOnlyMessages();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, DecimalModesTest, ::testing::Values(".", ",", kSpace, kArabic),
                         [](const ::testing::TestParamInfo<const char*>& param) { return SeparatorName(param.param); });

// ---------------------------------------------------------------- the undecided modes

// A point-mode text in the user's own form.
QString Local(QString point, const QString& separator) { return point.replace(QLatin1Char('.'), separator); }

// What a window shows after one step, and what the program said on the way.
struct Seen {
    QStringList results;  // read-only boxes, labels and lists, as shown
    QStringList inputs;   // the boxes the user types into
    QStringList said;     // messages, then errors
    int beeps = 0;        // Enter in a box that only solves beeps

    // The same step in the undecided mode: what the point mode showed, its input boxes in the
    // user's own form, and nothing said that the point mode did not say.
    void ExpectUndecidedMatch(const Seen& point, const QString& separator) const
    {
        EXPECT_EQ(results, point.results);
        QStringList local;
        for (const QString& text : point.inputs) local << Local(text, separator);
        EXPECT_EQ(inputs, local);
        EXPECT_EQ(said, point.said);
        EXPECT_EQ(beeps, point.beeps);
    }
};

// Boxes the user may type into that only show a result: each solve rewrites them and none
// reads them (the propagation speed of the bandwidth calculator).
const QStringList kEditableResults = {QStringLiteral("Edit43")};

void AddShown(QWidget* window, Seen& seen)
{
    for (TEdit* box : window->findChildren<TEdit*>()) {
        if (!box->isVisibleTo(window)) continue;
        const bool result = box->ReadOnly() || kEditableResults.contains(box->objectName());
        (result ? seen.results : seen.inputs) << box->objectName() + QLatin1String(": ") + box->Text();
    }
    for (TLabel* label : window->findChildren<TLabel*>())
        if (label->isVisibleTo(window)) seen.results << label->objectName() + QLatin1String(": ") + label->Caption();
    for (TComboBox* list : window->findChildren<TComboBox*>())
        if (list->isVisibleTo(window)) seen.results << list->objectName() + QLatin1String(": ") + list->Text();
}

// The status clock ticks now: Conductor Properties shows the material Tg its last tick read, and
// the real clock's 750 ms ticks fall between the steps at random.
void TickClock() { Form1->Timer1Timer(Form1->Timer1); }

// The steps of one walk in both modes: the point mode's are kept, the undecided mode's are
// compared with them in order.
struct Walk {
    std::vector<Seen> point;
    std::size_t step = 0;

    void Step(const Seen& seen, const QString& separator)
    {
        if (separator == QLatin1String(".")) {
            point.push_back(seen);
        } else if (step < point.size()) {
            seen.ExpectUndecidedMatch(point[step], separator);
        }
        ++step;
    }
};

class UndecidedModeTest : public ProgramTest, public ::testing::WithParamInterface<const char*> {
protected:
    QString Separator() const { return QString::fromUtf8(GetParam()); }

    // A program of its own, as a user's first start: nothing the run before stored is left.
    void StartAfresh(const QString& calculator, const QString& separator)
    {
        if (Form1) Restart();
        QFile::remove(ConfigFile());
        StartOn(calculator, separator);
    }
    // What the main window (and the crosstalk window, when it is open) shows now, and what was said.
    Seen Look()
    {
        Seen seen;
        AddShown(Form1, seen);
        if (Form12->isVisible()) AddShown(Form12, seen);
        seen.said = TakeMessages();
        for (const QString& error : TakeErrors()) seen.said << QLatin1String("error: ") + error;
        seen.beeps = TakeBeeps();
        return seen;
    }
};

// Each material of the main window's list and of the crosstalk window's own list fills its
// boxes and recalculates as in the point mode, on the calculators that read the Er box and
// the material factor.
TEST_P(UndecidedModeTest, EveryMaterialOfBothListsAsInThePointMode)
{
    for (const char* calculator : {"RFImpedances1", "ConductorProperties1"}) {
        SCOPED_TRACE(calculator);
        Walk walk;
        for (const QString& separator : {QStringLiteral("."), Separator()}) {
            StartAfresh(QString::fromLatin1(calculator), separator);
            Form12->Show();
            ExpectOnlyMessages();
            walk.step = 0;
            // Every item of a window's list; the Rogers item fills the Er box with 3.66.
            auto everyMaterial = [&](const char* which, TComboBox* list, TEdit* er, const char* rogers) {
                for (int i = 0; i < list->ItemCount(); ++i) {
                    TickClock();
                    User::ChooseComboItem(list, i);
                    SCOPED_TRACE(std::string(which) + list->Text().toStdString());
                    walk.Step(Look(), separator);
                    if (list->Text() == QLatin1String(rogers)) {
                        EXPECT_EQ(er->Text(), Local(QStringLiteral("3.66"), separator));
                    }
                }
            };
            everyMaterial("main list: ", Form1->ComboBox1, Form1->Edit7, "RO4350B");
            everyMaterial("crosstalk list: ", Form12->ComboBox1, Form12->Edit7, "RO4350");
            EXPECT_EQ(walk.step, walk.point.size());
        }
    }
}

// An Er box left empty comes back as FR-4 in either window, in the user's own form.
TEST_P(UndecidedModeTest, AnErBoxLeftEmptyComesBackAsFr4)
{
    StartAfresh(QStringLiteral("RFImpedances1"), Separator());
    Form12->Show();
    ExpectOnlyMessages();
    for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form12}) {
        const bool crosstalk = window == Form12;
        SCOPED_TRACE(crosstalk ? "crosstalk window" : "main window");
        QApplication::setActiveWindow(window);
        TEdit* const er = crosstalk ? Form12->Edit7 : Form1->Edit7;
        TComboBox* const list = crosstalk ? Form12->ComboBox1 : Form1->ComboBox1;
        User::ChooseComboItem(list, 3);  // FR408
        User::Click(er);
        EXPECT_EQ(er->Text(), "");
        (crosstalk ? Form12->Edit148 : Form1->Edit67)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(list->Text(), "FR-4 STD");
        EXPECT_EQ(er->Text(), Local(QStringLiteral("4.6"), Separator()));
        ExpectOnlyMessages();
    }
}

// Every via layer set writes its sizes in every unit, as in the point mode.
TEST_P(UndecidedModeTest, EveryViaLayerSetAsInThePointMode)
{
    Walk walk;
    for (const QString& separator : {QStringLiteral("."), Separator()}) {
        StartAfresh(QStringLiteral("ViaProperties1"), separator);
        walk.step = 0;
        for (int units = 0; units < 3; ++units) {
            RefusedInput row{};
            row.units = units;
            ChooseUnitsOf(row);
            for (int set : {2, 0, 1}) {
                SCOPED_TRACE(testing::Message() << "units " << units << " layer set " << set);
                TickClock();
                User::ClickRadioItem(Form1->RadioGroup3, set);
                walk.Step(Look(), separator);
            }
        }
        EXPECT_EQ(walk.step, walk.point.size());
    }
}

// Every ball size of the padstack's look-up in every unit, and the list and its pads after the
// micrometre option in both directions, as in the point mode.
TEST_P(UndecidedModeTest, EveryBallSizeAsInThePointMode)
{
    Walk walk;
    for (const QString& separator : {QStringLiteral("."), Separator()}) {
        StartAfresh(QStringLiteral("Padstacks1"), separator);
        walk.step = 0;
        auto look = [&](const std::string& what) {
            SCOPED_TRACE(what);
            walk.Step(Look(), separator);
        };
        auto everyBall = [&](const char* units) {
            // The list's items are results too: sizes in the unit shown.
            Seen items;
            items.results = Form1->ComboBox4->Items();
            walk.Step(items, separator);
            for (int i = 0; i < Form1->ComboBox4->ItemCount(); ++i) {
                User::ChooseComboItem(Form1->ComboBox4, i);
                look(std::string(units) + " ball " + Form1->ComboBox4->Text().toStdString());
            }
        };
        User::ClickRadioItem(Form1->RadioGroup14, 1);
        look("mils");
        everyBall("mils");
        User::ClickRadioItem(Form1->RadioGroup14, 0);
        User::ClickRadioItem(Form1->RadioGroup6, 1);
        User::ClickRadioItem(Form1->RadioGroup14, 1);
        look("millimetres");
        everyBall("millimetres");
        User::Click(Form6->CheckBox3);
        look("micrometre option on");
        everyBall("micrometres");
        User::Click(Form6->CheckBox3);
        look("micrometre option off");
        everyBall("millimetres again");
        EXPECT_EQ(walk.step, walk.point.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, UndecidedModeTest, ::testing::Values(kSpace, kArabic),
                         [](const ::testing::TestParamInfo<const char*>& param) { return SeparatorName(param.param); });

// ---------------------------------------------------------------- every refusal table

// One case a table: each row runs once in the point mode, then in both undecided modes.
std::vector<std::size_t> RefusalCases()
{
    std::vector<std::size_t> cases;
    for (std::size_t t = 0; t < RefusalTables().size(); ++t) cases.push_back(t);
    return cases;
}

class UndecidedRefusals : public ProgramTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    void StartAfresh(const RefusalTable& table, const RefusedInput& row)
    {
        if (Form1) Restart();
        QFile::remove(ConfigFile());
        StartOn(QString::fromLatin1(table.calculator), QString::fromUtf8(row.separator));
        table.prepare(row);
        ExpectOnlyMessages();
        TickClock();
    }
    Seen Look()
    {
        Seen seen;
        AddShown(Form1, seen);
        seen.said = TakeMessages();
        for (const QString& error : TakeErrors()) seen.said << QLatin1String("error: ") + error;
        seen.beeps = TakeBeeps();
        return seen;
    }
};

// Each point-mode row of the table, run in the point mode and again in the undecided mode
// with what is typed in the user's own form: the same message, the value put back in the
// user's own form, which the next Enter reads without a word, and the same results.
TEST_P(UndecidedRefusals, EveryRowAsInThePointModeWithTheResetInTheUsersForm)
{
    const RefusalTable& table = RefusalTables()[GetParam()];
    int rows = 0;
    for (const RefusedInput& row : table.rows) {
        if (QString::fromUtf8(row.separator) != QLatin1String(".")) continue;  // the comma rows' point twins run
        SCOPED_TRACE(row.name);
        ++rows;
        StartAfresh(table, row);
        ExpectRefused(row);
        const Seen point = Look();

        for (const char* user : {kSpace, kArabic}) {
            const QString separator = QString::fromUtf8(user);
            SCOPED_TRACE("separator \"" + separator.toStdString() + '"');
            // The row in the user's own form: the texts are kept here while the row is used.
            std::vector<QByteArray> texts;
            texts.reserve(2 * row.before.size() + 3);
            auto local = [&](const char* text) {
                texts.push_back(Local(QString::fromUtf8(text), separator).toUtf8());
                return texts.back().constData();
            };
            RefusedInput undecided = row;
            undecided.separator = user;
            undecided.typed = local(row.typed);
            undecided.reset = local(row.reset);
            for (auto& [box, text] : undecided.before) text = local(text);
            StartAfresh(table, undecided);
            ExpectRefused(undecided);
            Look().ExpectUndecidedMatch(point, separator);
        }
    }
    EXPECT_GT(rows, 0) << "a table without a point-mode row";
}

INSTANTIATE_TEST_SUITE_P(Tables, UndecidedRefusals, ::testing::ValuesIn(RefusalCases()),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                             return std::string(RefusalTables()[param.param].name);
                         });

// ---------------------------------------------------------------- every hand-off

// A point-mode result as a mode shows it: with a comma in the number when the mode is on
// ("12,34 Sq.mils"), else as in the point mode.
QString Shown(QString point, const QString& separator)
{
    if (separator != QLatin1String(",")) return point;
    for (qsizetype i = 1; i < point.size(); ++i) {
        if (point[i] == QLatin1Char('.') && point[i - 1].isDigit()) {
            point[i] = QLatin1Char(',');
            break;
        }
    }
    return point;
}

// A button that hands a number from one calculator to another.
struct HandOff {
    const char* name;
    const char* from;  // the calculator's item of "&Program Function"
    // What the user does there first, typing the point-mode texts given in their own form.
    void (*prepare)(const QString& separator);
    void (*send)();  // the press that hands the number over
    Calculator to;
    TEdit* TForm1::*box;  // where the number lands
    const char* sent;     // what it holds in the point mode
};
void PrintTo(const HandOff& h, std::ostream* os) { *os << h.name; }

void TypeLocal(TEdit* box, const char* point, const QString& separator)
{
    User::TypeAndEnter(box, Local(QString::fromLatin1(point), separator));
}

const HandOff kHandOffs[] = {
    {"ErEffectiveToWavelength", "ErEffective1",
     [](const QString& separator) { TypeLocal(Form1->Edit224, "433.92", separator); },
     [] { User::Click(Form1->Button5); }, Calculator::Wavelength, &TForm1::Edit150, "3.2775"},
    {"WavelengthFrequencyToErEffective", "WavelengthCalculator1",
     [](const QString& separator) {
         User::ClickRadioItem(Form1->RadioGroup22, 1);
         TypeLocal(Form1->Edit103, "433.92", separator);
     },
     [] { User::Click(Form1->Button4); }, Calculator::ErEffective, &TForm1::Edit224, "433.92"},
    // A period goes over as the frequency it gives: a number the program writes.
    {"WavelengthPeriodToErEffective", "WavelengthCalculator1",
     [](const QString& separator) { TypeLocal(Form1->Edit103, "3", separator); }, [] { User::Click(Form1->Button4); },
     Calculator::ErEffective, &TForm1::Edit224, "333.333333333333"},
    {"DifferentialPairToViaStub", "DifferentialPairs1", [](const QString&) {}, [] { User::Click(Form1->Button18); },
     Calculator::ViaProperties, &TForm1::Edit386, "100.979"},
    {"RectangularAngleToRadians", "ConversionData1",
     [](const QString& separator) {
         TypeLocal(Form1->Edit215, "3", separator);
         TypeLocal(Form1->Edit216, "4", separator);
     },
     [] { User::Click(Form1->BitBtn4); }, Calculator::Conversions, &TForm1::Edit219, "53.1301"},
    {"PolarAngleToRadians", "ConversionData1",
     [](const QString& separator) {
         User::Click(Form1->CheckBox3);
         TypeLocal(Form1->Edit215, "5", separator);
         TypeLocal(Form1->Edit216, "53.1301", separator);
     },
     [] { User::Click(Form1->BitBtn4); }, Calculator::Conversions, &TForm1::Edit219, "53.1301"},
};

class HandOffs : public ProgramTest, public ::testing::WithParamInterface<HandOff> {
protected:
    // A program of its own, as a user's first start, on the calculator the hand-off starts from.
    void StartAfresh(const HandOff& h, const QString& separator)
    {
        if (Form1) Restart();
        QFile::remove(ConfigFile());
        StartOn(QString::fromLatin1(h.from), separator);
        h.prepare(separator);
        ExpectOnlyMessages();
    }
    // What the calculator the number went to and the Information panel show; nothing said.
    Seen Look(const HandOff& h, const char* when)
    {
        SCOPED_TRACE(when);
        EXPECT_EQ(CurrentCalculator, h.to);
        Seen seen;
        AddShown(Form1->*CalculatorTable()[static_cast<std::size_t>(TabOf(h.to))].box, seen);
        AddShown(Form1->GroupBox30, seen);
        ExpectOnlyMessages();
        EXPECT_EQ(TakeBeeps(), 0);
        return seen;
    }
};

// The point mode's walk is the reference: in each other mode the box holds the point mode's
// text in the user's own form, and so do the other inputs, and the results are the point
// mode's as that mode shows them; after the hand-off and after Enter in the box, silently.
TEST_P(HandOffs, TheNumberArrivesInTheUsersFormAndReadsBackSilently)
{
    const HandOff& h = GetParam();
    Seen point;
    for (const char* user : {".", ",", kSpace, kArabic}) {
        const QString separator = QString::fromUtf8(user);
        SCOPED_TRACE("separator \"" + separator.toStdString() + '"');
        StartAfresh(h, separator);
        h.send();
        TEdit* const box = Form1->*h.box;
        EXPECT_EQ(box->Text(), Local(QString::fromLatin1(h.sent), separator));
        const Seen sent = Look(h, "after the hand-off");
        User::PressEnter(box);
        const Seen again = Look(h, "after Enter in the box");
        EXPECT_EQ(again.results, sent.results) << "Enter computes what the hand-off computed";
        EXPECT_EQ(again.inputs, sent.inputs);

        if (separator == QLatin1String(".")) {
            point = sent;
            continue;
        }
        QStringList inputs, results;
        for (const QString& text : point.inputs) inputs << Local(text, separator);
        for (const QString& text : point.results) results << Shown(text, separator);
        EXPECT_EQ(sent.inputs, inputs);
        EXPECT_EQ(sent.results, results);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryHandOff, HandOffs, ::testing::ValuesIn(kHandOffs),
                         [](const ::testing::TestParamInfo<HandOff>& param) { return std::string(param.param.name); });

}  // namespace
