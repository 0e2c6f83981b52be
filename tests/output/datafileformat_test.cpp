// The data file against its format: which control each line carries, written here by hand
// from the format's line list and never taken from the program's own layout. An import must
// put every line into the control the list names, and leave every unit box showing its
// unit; an export must write every control's value on the line the list gives it. A round
// trip cannot see a line given to the wrong box, since the writer and the reader share one
// layout; these tests can.
#include <QFile>
#include <QTemporaryDir>

#include "app/calculators.h"
#include "app/form1.h"
#include "fixture.h"
#include "gui/tabcontrol.h"
#include "output/datafile.h"
#include "settings/options.h"

namespace {

enum class Form { Magic, Index, Flag, Text, Slider, Calculator };
enum class In { Main, Options };

// The read-only box right of an input box, and the unit it shows in imperial units, in
// metric units and with micrometres chosen; or what it shows instead while another line of
// the file holds a value that changes what the input box means.
struct UnitBox {
    const char* name = nullptr;
    const char* imperial = nullptr;
    const char* metric = nullptr;
    const char* micrometres = nullptr;
    int line = -1;
    const char* value = nullptr;
    const char* shows = nullptr;

    UnitBox While(int otherLine, const char* otherValue, const char* text) const
    {
        UnitBox u = *this;
        u.line = otherLine;
        u.value = otherValue;
        u.shows = text;
        return u;
    }
};
UnitBox Length(const char* box) { return {box, "mils", "mm", "um"}; }
UnitBox Fixed(const char* box, const char* unit) { return {box, unit, unit, unit}; }

// One line of a file: its number, its form and the control whose value it carries.
struct Line {
    int number;
    Form form;
    In window;
    const char* control;
    UnitBox unit = {};
};

// Lines 0 to 11, the same in every file; line 5 decides the form of lines 6 and 7.
std::vector<Line> CommonBlock(bool manualCopper)
{
    const UnitBox base = {"Edit137", "mils", "um", "um"}, plating = {"Edit139", "mils", "um", "um"};
    return {
        {0, Form::Magic, In::Main, nullptr},
        {1, Form::Index, In::Main, "RadioGroup6"},
        {2, Form::Calculator, In::Main, "TabControl1"},
        {3, Form::Index, In::Options, "RadioGroup1"},
        {4, Form::Index, In::Options, "RadioGroup2"},
        {5, Form::Flag, In::Options, "CheckBox1"},
        manualCopper ? Line{6, Form::Text, In::Main, "Edit136", base} : Line{6, Form::Index, In::Main, "RadioGroup4"},
        manualCopper ? Line{7, Form::Text, In::Main, "Edit138", plating}
                     : Line{7, Form::Index, In::Main, "RadioGroup1"},
        {8, Form::Flag, In::Options, "CheckBox2"},
        {9, Form::Flag, In::Options, "CheckBox3"},
        {10, Form::Text, In::Options, "Edit1"},
        {11, Form::Text, In::Options, "Edit2"},
    };
}

const std::vector<Line> kImpedanceBlock = {
    {12, Form::Index, In::Main, "RadioGroup5"},
    {13, Form::Index, In::Main, "RadioGroup3"},
    {14, Form::Index, In::Main, "ComboBox1"},
    {15, Form::Index, In::Main, "RadioGroup24"},
    {16, Form::Text, In::Main, "Edit67", Length("Edit71")},
    {17, Form::Text, In::Main, "Edit68", Length("Edit72")},
    {18, Form::Text, In::Main, "Edit74", Length("Edit75")},
    {19, Form::Text, In::Main, "Edit1"},
    {20, Form::Text, In::Main, "Edit2"},
};

const std::vector<Line> kConductorBlock = {
    {12, Form::Index, In::Main, "RadioGroup5"},
    {13, Form::Index, In::Main, "RadioGroup3"},
    {14, Form::Index, In::Main, "ComboBox1"},
    {15, Form::Index, In::Main, "RadioGroup8"},
    {16, Form::Index, In::Main, "RadioGroup15"},
    {17, Form::Index, In::Main, "RadioGroup2"},
    {18, Form::Text, In::Main, "Edit15",
     Length("Edit57").While(15, "1", "Amps")},  // the current, solving for the width
    {19, Form::Text, In::Main, "Edit18", Length("Edit58")},
    {20, Form::Text, In::Main, "Edit26", Length("Edit63")},  // the differential pair's spacing
    {21, Form::Flag, In::Main, "CheckBox1"},
    {22, Form::Text, In::Main, "Edit130", Fixed("Edit131", "MHz").While(21, "True", "")},
    {23, Form::Text, In::Main, "Edit132", Length("Edit133")},
    {24, Form::Text, In::Main, "Edit69", Fixed("Edit407", "Amps")},
    {25, Form::Text, In::Main, "Edit128"},
    {26, Form::Text, In::Main, "Edit1"},
    {27, Form::Text, In::Main, "Edit2"},
};

const std::vector<Line> kDiffPairBlock = {
    {12, Form::Index, In::Main, "RadioGroup5"},
    {13, Form::Index, In::Main, "RadioGroup3"},
    {14, Form::Index, In::Main, "ComboBox1"},
    {15, Form::Index, In::Main, "ComboBox5"},
    {16, Form::Text, In::Main, "Edit21", Length("Edit62")},
    {17, Form::Text, In::Main, "Edit26", Length("Edit63")},
    {18, Form::Text, In::Main, "Edit27", Length("Edit64")},
    {19, Form::Text, In::Main, "Edit32", Length("Edit65")},
    {20, Form::Text, In::Main, "Edit394", Fixed("Edit395", "Volts")},
    {21, Form::Text, In::Main, "Edit398", Length("Edit399")},
    {22, Form::Text, In::Main, "Edit400", Fixed("Edit401", "ns")},
    {23, Form::Text, In::Main, "Edit151", Fixed("Edit152", "Ohms")},
    {24, Form::Slider, In::Main, "TrackBar1"},
    {25, Form::Text, In::Main, "Edit1"},
    {26, Form::Text, In::Main, "Edit2"},
};

const std::vector<Line> kViaBlock = {
    {12, Form::Index, In::Main, "RadioGroup5"},
    {13, Form::Index, In::Main, "RadioGroup3"},
    {14, Form::Index, In::Main, "ComboBox1"},
    {15, Form::Flag, In::Main, "CheckBox5"},
    {16, Form::Text, In::Main, "Edit3", Length("Edit52")},
    {17, Form::Text, In::Main, "Edit4", Length("Edit53")},
    {18, Form::Text, In::Main, "Edit5", Length("Edit54")},
    {19, Form::Text, In::Main, "Edit6", Length("Edit55")},
    {20, Form::Text, In::Main, "Edit335", Length("Edit336")},
    {21, Form::Text, In::Main, "Edit209", Fixed("Edit210", "GBaud")},
    {22, Form::Text, In::Main, "Edit206", Fixed("Edit208", "%")},
    {23, Form::Text, In::Main, "Edit386", Fixed("Edit387", "Ohms")},
    {24, Form::Text, In::Main, "Edit227"},
    {25, Form::Text, In::Main, "Edit1"},
    {26, Form::Text, In::Main, "Edit2"},
};

// A calculator's files: its seed file and one whose every line holds another value than the
// seed's (line 0 and the calculator aside), with no two boxes of it holding the same text.
struct FormatCase {
    const char* name;
    const char* menu;  // the calculator's item of "&Program Function"
    int number;        // its stored number, line 2
    const std::vector<Line>* block;
    const char* seed;
    QStringList other;
    // Lines the other file cannot change: the stub mode of the via calculator holds its
    // layer set at "Multi Layer", the seed's.
    QList<int> alike = {};
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

const std::vector<Line> kNoBlock;

const FormatCase kCases[] = {
    {"Bandwidth",
     "SignalProperties1",
     0,
     &kNoBlock,
     "bandwidth.qui",
     {"5157495256", "1", "0", "2", "0", "True", "35", "25", "True", "True", "8", "0.75"}},
    {"ConductorImpedance",
     "RFImpedances1",
     1,
     &kImpedanceBlock,
     "impedance.qui",
     {"5157495256", "1", "1", "1", "2", "True", "40", "30", "True", "True", "9", "1.25",
      // lines 12 on
      "1", "4", "7", "1", "350", "280", "200", "15", "25"}},
    {"ConductorProperties",
     "ConductorProperties1",
     2,
     &kConductorBlock,
     "conductor.qui",
     {"5157495256", "1", "2", "1", "2", "False", "3", "0", "True", "True", "12", "0.8",
      // lines 12 on; solving for the width, line 18 is a current
      "1", "0", "9", "1", "1", "1", "13", "25400", "140", "True", "2", "300", "3", "4", "30", "35"}},
    {"DifferentialPairs",
     "DifferentialPairs1",
     4,
     &kDiffPairBlock,
     "diffpair.qui",
     {"5157495256", "1", "4", "1", "0", "True", "45", "20", "True", "True", "11", "1.1",
      // lines 12 on
      "1", "2", "6", "3", "150", "180", "210", "120", "2.5", "30000", "0.3", "90", "7", "12", "40"}},
    {"ViaProperties",
     "ViaProperties1",
     16,
     &kViaBlock,
     "via.qui",
     {"5157495256", "0", "16", "2", "2", "True", "1.2", "0.8", "True", "False", "7", "0.9",
      // lines 12 on
      "1", "1", "11", "True", "12", "24", "45", "70", "55", "2.5", "16", "95", "3", "26", "31"},
     {13}},
};

// The lines of a file of that calculator as the format lists them.
std::vector<Line> LinesOf(const FormatCase& c, bool manualCopper)
{
    std::vector<Line> lines = CommonBlock(manualCopper);
    lines.insert(lines.end(), c.block->begin(), c.block->end());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].number, static_cast<int>(i)) << "the table's order";
    return lines;
}

QWidget* ControlOf(const Line& line)
{
    QWidget* window = line.window == In::Main ? static_cast<QWidget*>(Form1) : static_cast<QWidget*>(Form6);
    auto* w = window->findChild<QWidget*>(QString::fromLatin1(line.control));
    EXPECT_TRUE(w) << line.control;
    return w;
}

// The value the line's control holds now, in the line's own form.
QString Held(const Line& line)
{
    switch (line.form) {
    case Form::Magic: return QString::fromLatin1(datafile::MagicText);
    case Form::Calculator: {
        const std::optional<Calculator> shown = CalculatorAt(Form1->TabControl1->TabIndex());
        return shown ? QString::number(StoredNumber(*shown)) : QStringLiteral("none");
    }
    default: break;
    }
    QWidget* w = ControlOf(line);
    if (!w) return QStringLiteral("missing");
    if (line.form == Form::Text) return static_cast<TEdit*>(w)->Text();
    if (line.form == Form::Flag) return static_cast<TCheckBox*>(w)->Checked() ? "True" : "False";
    if (line.form == Form::Slider) return QString::number(static_cast<TTrackBar*>(w)->Position());
    if (auto* group = dynamic_cast<TRadioGroup*>(w)) return QString::number(group->ItemIndex());
    if (auto* list = dynamic_cast<TComboBox*>(w)) return QString::number(list->ItemIndex());
    ADD_FAILURE() << line.control << " is no control an index line can name";
    return {};
}

// Sets the line's control to the value as a user's change would.
void Put(const Line& line, const QString& value)
{
    // Line 0 is the file's own, line 2 the calculator shown.
    if (line.form == Form::Magic || line.form == Form::Calculator) return;
    QWidget* w = ControlOf(line);
    if (!w) return;
    switch (line.form) {
    case Form::Magic:
    case Form::Calculator: return;
    case Form::Text:
        // Typed where a user can type; the file carries the boxes a user cannot reach too.
        if (line.window == In::Main && w->isEnabled())
            User::TypeInto(static_cast<TEdit*>(w), value);
        else
            static_cast<TEdit*>(w)->SetText(value);
        return;
    case Form::Flag: static_cast<TCheckBox*>(w)->SetChecked(value == "True"); return;
    case Form::Slider: static_cast<TTrackBar*>(w)->SetPosition(value.toInt()); return;
    case Form::Index:
        if (auto* group = dynamic_cast<TRadioGroup*>(w)) {
            group->SetItemIndex(value.toInt());
        } else if (auto* list = dynamic_cast<TComboBox*>(w)) {
            User::ChooseComboItem(list, value.toInt());
        } else {
            ADD_FAILURE() << line.control << " is no control an index line can name";
        }
        return;
    }
}

class DataFileFormat : public ProgramTest, public ::testing::WithParamInterface<FormatCase> {
protected:
    QByteArray Seed() const { return ::Seed(GetParam().seed); }

    // What the program said since the last look, the file dialogs left out.
    QStringList Said()
    {
        QStringList said = TakeErrors();
        for (const QString& m : TakeMessages())
            if (m != "Import PCB Trellan Data" && m != "Export PCB Trellan Data") said << m;
        return said;
    }

    void Import(const QByteArray& bytes)
    {
        const QString path = files.filePath("in.qui");
        WriteFile(path, bytes);
        dialogs->fileNames.push_back(path);
        User::ChooseMenu("Import1");
    }

    // Every line of the file in the control the format names, and every unit box showing its unit.
    void ExpectInPlace(const QStringList& file)
    {
        const std::vector<Line> lines = LinesOf(GetParam(), file.value(5) == "True");
        ASSERT_EQ(file.size(), static_cast<qsizetype>(lines.size()));
        const bool metric = file[1] == "1", micrometres = file[9] == "True";
        for (const Line& line : lines) {
            SCOPED_TRACE("line " + std::to_string(line.number));
            EXPECT_EQ(Held(line), file[line.number]) << line.control;
            if (!line.unit.name) continue;
            auto* box = Form1->findChild<TEdit*>(QString::fromLatin1(line.unit.name));
            ASSERT_TRUE(box) << line.unit.name;
            const char* unit = line.unit.line >= 0 && file[line.unit.line] == line.unit.value ? line.unit.shows
                               : !metric                                                      ? line.unit.imperial
                               : micrometres                                                  ? line.unit.micrometres
                                                                                              : line.unit.metric;
            EXPECT_EQ(box->Text(), QString::fromUtf8(unit)) << line.unit.name << ", the unit box of " << line.control;
        }
    }

    QTemporaryDir files;
};

class DataFileFormatImport : public DataFileFormat {};

TEST_P(DataFileFormatImport, ImportPutsEveryLineIntoTheControlTheFormatNames)
{
    const FormatCase& c = GetParam();
    const QStringList seed = datafile::DecodeLines(Seed());
    ASSERT_EQ(seed.size(), c.other.size());
    // The two files differ on every line but the magic number and the calculator, so that a
    // line put into another control than its own leaves its control holding the other file's value.
    for (int i = 1; i < seed.size(); ++i)
        if (i != 2 && !c.alike.contains(i)) {
            EXPECT_NE(seed[i], c.other[i]) << "line " << i;
        }
    const std::vector<Line> otherLines = LinesOf(c, c.other[5] == "True");
    for (const Line& a : otherLines)
        for (const Line& b : otherLines)
            if (a.number < b.number && a.form == Form::Text && b.form == Form::Text) {
                EXPECT_NE(c.other[a.number], c.other[b.number]) << "lines " << a.number << " and " << b.number;
            }

    StartOn("OhmsLaw1");  // another calculator: line 2 must switch
    for (const QStringList& file : {seed, c.other, seed}) {
        SCOPED_TRACE(file == seed ? "the seed file" : "the other file");
        Import(datafile::Write(file));
        EXPECT_EQ(Said(), QStringList());
        ExpectInPlace(file);
    }
}

INSTANTIATE_TEST_SUITE_P(EachCalculatorWithAFile, DataFileFormatImport, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FormatCase>& c) { return std::string(c.param.name); });

class DataFileFormatExport : public DataFileFormat {};

TEST_P(DataFileFormatExport, ExportWritesEveryControlOnTheLineTheFormatGivesIt)
{
    const FormatCase& c = GetParam();
    const QStringList& file = c.other;
    const LengthUnit unit = file[1] == "0"      ? LengthUnit::Mils
                            : file[9] == "True" ? LengthUnit::Micrometres
                                                : LengthUnit::Millimetres;
    StartOn(QString::fromLatin1(c.menu), QStringLiteral("."), unit);
    const bool manual = file[5] == "True";
    if (Form6->CheckBox1->Checked() != manual) Form6->CheckBox1->SetChecked(manual);
    const std::vector<Line> lines = LinesOf(c, manual);
    // Selectors first, as their handlers write defaults into the boxes they govern.
    for (const Form form : {Form::Index, Form::Flag, Form::Slider, Form::Text})
        for (const Line& line : lines)
            if (line.form == form) Put(line, file[line.number]);
    Form1->Button1->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(Said(), QStringList());
    for (const Line& line : lines) ASSERT_EQ(Held(line), file[line.number]) << "line " << line.number << " was set";

    const QString path = files.filePath("out.qui");
    dialogs->fileNames.push_back(path);
    User::ChooseMenu("Export1");
    EXPECT_EQ(Said(), QStringList());
    const QStringList written = datafile::DecodeLines(ReadFile(path));
    ASSERT_EQ(written.size(), file.size());
    for (const Line& line : lines)
        EXPECT_EQ(written[line.number], file[line.number])
            << "line " << line.number << " carries " << (line.control ? line.control : "the magic number");
}

// Only the calculators with a block export ("Nothing to export in this tab!" elsewhere).
INSTANTIATE_TEST_SUITE_P(EachCalculatorWithABlock, DataFileFormatExport,
                         ::testing::ValuesIn(kCases + 1, std::end(kCases)),
                         [](const ::testing::TestParamInfo<FormatCase>& c) { return std::string(c.param.name); });

}  // namespace
