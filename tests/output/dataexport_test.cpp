// "&Export" and "&Import" through the real windows: the files they write, what
// an import puts back, and that a refused file leaves everything as it was.
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "app/calculators.h"
#include "app/form1.h"
#include "calc/diffpair/crosstalk.h"
#include "fixture.h"
#include "gui/tabcontrol.h"
#include "output/datafile.h"
#include "settings/options.h"
#include "settings/settingsstore.h"

namespace {

// Asks the settings store and not the controls, so a test can tell what was saved from what is
// merely shown.
QString Stored(const QString& name) { return ReadSettings({name}).value(name); }

QWidget* WindowOf(const datafile::LineSpec& s)
{
    // A line's spec says which of two windows holds its control. Whatever is not Main is looked up
    // in the options window, Form6.
    return s.window == datafile::Window::Main ? static_cast<QWidget*>(Form1) : static_cast<QWidget*>(Form6);
}

template <class T>
T* Control(const datafile::LineSpec& s)
{
    // findChild matches both the name and the class, so T has to fit the line's kind: asking for a
    // TEdit under a radio group's name finds nothing, and the failure then prints that name.
    auto* w = WindowOf(s)->findChild<T*>(QString::fromLatin1(s.control));
    EXPECT_TRUE(w) << s.control;
    return w;
}

// The value a line's control holds now, as the file writes it.
QString ValueOf(const datafile::LineSpec& s)
{
    // Mirrors the file format from the controls' side, so the tests can compare a line with the
    // program's state without going through the exporter. The kind decides which class the control
    // is looked up as.
    switch (s.kind) {
    case datafile::Kind::Text:
    // Numbers are taken as the raw text of the box, not parsed, so "12,5" or an empty box compares
    // exactly as it stands.
    case datafile::Kind::Number: return Control<TEdit>(s)->Text();
    case datafile::Kind::Flag: return Control<TCheckBox>(s)->Checked() ? "True" : "False";
    case datafile::Kind::Radio: return QString::number(Control<TRadioGroup>(s)->ItemIndex());
    case datafile::Kind::List: return QString::number(Control<TComboBox>(s)->ItemIndex());
    case datafile::Kind::Slider: return QString::number(Control<TTrackBar>(s)->Position());
    case datafile::Kind::Calculator:
        // This line has no control of its own. The selected tab is turned into the calculator's
        // stored number, which is 16 for ViaProperties in the table below, whatever its position
        // among the tabs.
        return QString::number(StoredNumber(*CalculatorAt(Form1->TabControl1->TabIndex())));
    }
    return {};
}

// Every control of the main and options windows: texts, indexes, checks,
// positions, captions and whether it is shown.
QStringList EveryControl()
{
    // Two snapshots can be compared with == because the windows keep their child order between
    // calls, so a difference points at a changed control. The hidden mark also catches a control
    // that was only shown or hidden.
    QStringList out;
    for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form6)}) {
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty()) continue;
            // isVisibleTo asks whether the control would show if its window did, so a closed
            // options window does not turn all its controls into hidden ones.
            const QString name =
                window->objectName() + "." + w->objectName() + (w->isVisibleTo(window) ? "" : " (hidden)");
            // The first class that matches decides the text. A widget of a class not listed here
            // still adds its name and whether it is shown.
            if (auto* e = dynamic_cast<TEdit*>(w))
                out << name + " = " + e->Text();
            else if (auto* r = dynamic_cast<TRadioGroup*>(w))
                out << name + " = " + QString::number(r->ItemIndex()) + " " + r->Caption();
            else if (auto* c = dynamic_cast<TCheckBox*>(w))
                out << name + " = " + (c->Checked() ? "checked" : "unchecked");
            else if (auto* l = dynamic_cast<TComboBox*>(w))
                out << name + " = " + QString::number(l->ItemIndex());
            else if (auto* t = dynamic_cast<TTrackBar*>(w))
                out << name + " = " + QString::number(t->Position());
            else if (auto* u = dynamic_cast<TUpDown*>(w))
                out << name + " = " + QString::number(u->Position());
            else if (auto* b = dynamic_cast<TLabel*>(w))
                out << name + " = " + b->Caption();
            else if (auto* g = dynamic_cast<TGroupBox*>(w))
                out << name + " = " + g->Caption();
            else if (auto* tc = dynamic_cast<TTabControl*>(w))
                out << name + " = " + QString::number(tc->TabIndex());
            else
                out << name;
        }
    }
    // The solve count comes last. It makes a solve that changed no box visible too, and a test
    // that compares states after different numbers of solves can drop it with removeLast.
    out << "solves = " + QString::number(Form1->SolveCycles);
    return out;
}

// Works the real menu items with the file dialogs answered beforehand: a path pushed to
// dialogs->fileNames is what the next file dialog returns, and with none queued the dialog counts
// as cancelled. What the program showed collects in dialogs->records until it is taken or cleared.
class DataExportTest : public ProgramTest {
protected:
    QString PathOf(const QString& name) const { return files.filePath(name); }

    // Exports into the file named; the file's bytes, empty when none was written.
    QByteArray Export(const QString& name)
    {
        // The path is queued before the menu item is chosen, because the dialog asks for it while
        // ChooseMenu is still running.
        dialogs->fileNames.push_back(PathOf(name));
        User::ChooseMenu("Export1");
        return ReadFile(PathOf(name));
    }
    // The result is indexed from 0 like the line numbers in the program's messages, so lines[1]
    // holds the units and lines[2] the calculator.
    QStringList ExportLines(const QString& name = "out.qui") { return datafile::DecodeLines(Export(name)); }

    void Import(const QString& name)
    {
        // Does not check that the file is there, which lets a test name a missing one.
        dialogs->fileNames.push_back(PathOf(name));
        User::ChooseMenu("Import1");
    }
    void ImportBytes(const QByteArray& bytes)
    {
        // The same name is written over each time, so a test can import one variant after another.
        WriteFile(PathOf("in.qui"), bytes);
        Import("in.qui");
    }
    // The program's own writer puts in the line ends, so a test can change one line by its index
    // and leave the rest of the file well formed.
    void ImportLines(const QStringList& lines) { ImportBytes(datafile::Write(lines)); }
    // The messages and errors shown since the last call, without the file dialogs; then forgets them.
    QStringList Shown()
    {
        QStringList out;
        for (const DialogRecord& r : dialogs->records)
            if (r.kind != DialogKind::OpenFile && r.kind != DialogKind::SaveFile) out << r.text;
        // Clearing drops the file dialogs' records as well, so the next call reports only what
        // came after this one.
        dialogs->Clear();
        return out;
    }

    // GoogleTest builds a new fixture for each test, so each one starts with an empty folder,
    // which is removed when the fixture goes.
    QTemporaryDir files;
};

// ---- what an export writes

struct CalculatorCase {
    const char* name;
    const char* menu;
    int number;  // the calculator's stored number, line 2
    int lines;
};
// GoogleTest finds this by argument lookup and prints the name for a failed case instead of the
// bytes of the struct.
void PrintTo(const CalculatorCase& c, std::ostream* os) { *os << c.name; }

// The first twelve lines, 0 to 11, are common to the calculators. An impedance file of 21 lines
// therefore has nine of its own, 12 to 20, and a via file of 27 has fifteen, 12 to 26.
const CalculatorCase kCalculators[] = {
    {"ConductorImpedance", "RFImpedances1", 1, 21},
    {"ConductorProperties", "ConductorProperties1", 2, 28},
    {"DifferentialPairs", "DifferentialPairs1", 4, 27},
    {"ViaProperties", "ViaProperties1", 16, 27},
};

class ExportOfEachCalculator : public DataExportTest, public ::testing::WithParamInterface<CalculatorCase> {};

TEST_P(ExportOfEachCalculator, WritesItsLinesWithCrLfAndStoresTheUnits)
{
    const CalculatorCase& c = GetParam();
    StartProgram();
    User::ChooseMenu(c.menu);
    Form1->RadioGroup6->SetItemIndex(1);
    // Stored after the unit switch above, so a 1 found in the store at the end was put there by
    // the export and not by the switch.
    StoreSetting("Units", "7");
    ExpectOnlyMessages();
    const QByteArray bytes = Export("a.qui");
    // The save dialog as the user sees it.
    ASSERT_FALSE(dialogs->records.empty());
    EXPECT_EQ(dialogs->records.back().kind, DialogKind::SaveFile);
    EXPECT_EQ(dialogs->records.back().text, "Export PCB Trellan Data");
    EXPECT_EQ(dialogs->records.back().caption, "Quillon PCB File (*.qui)");
    EXPECT_EQ(TakeErrors(), QStringList());
    const QStringList lines = datafile::DecodeLines(bytes);
    // Stops here on a wrong count, because the loop below reads lines up to c.lines - 1.
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(bytes.count("\r\n"), c.lines) << "CR LF after every line, the last included";
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Either pattern would mean that a line end was converted twice.
    EXPECT_FALSE(bytes.contains("\r\n\n") || bytes.contains("\r\r"));
    EXPECT_EQ(lines[0], "5157495256");
    EXPECT_EQ(lines[1], "1");
    EXPECT_EQ(lines[2], QString::number(c.number));
    const std::vector<datafile::LineSpec> layout = datafile::Layout(c.number, Form6->CheckBox1->Checked());
    for (int i = 1; i < c.lines; ++i) EXPECT_EQ(lines[i], ValueOf(layout[static_cast<size_t>(i)])) << "line " << i;
    EXPECT_EQ(Stored("Units"), "1");
    EXPECT_TRUE(Form1->ExportBuffer.isEmpty());

    // Also shows that the first export left nothing behind that the second would pick up, in the
    // controls or in the buffer.
    EXPECT_EQ(Export("b.qui"), bytes) << "a second export without a change is byte-identical";
}

INSTANTIATE_TEST_SUITE_P(Calculators, ExportOfEachCalculator, ::testing::ValuesIn(kCalculators),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(DataExportTest, ManualCopperWritesTheTwoTextsAfterTrue)
{
    StartProgram();
    User::ChooseMenu("ConductorProperties1");
    if (Form6->CheckBox1->Checked()) Form6->CheckBox1->SetChecked(false);
    Form1->RadioGroup4->SetItemIndex(3);
    Form1->RadioGroup1->SetItemIndex(2);
    QStringList lines = ExportLines();
    ASSERT_EQ(lines.size(), 28);
    EXPECT_EQ(lines.mid(5, 4), (QStringList{"False", "3", "2", "False"}));

    // Checked before the texts are typed, because its handler fills both boxes with defaults and
    // would replace 0.7 and 1.4.
    Form6->CheckBox1->SetChecked(true);
    User::TypeInto(Form1->Edit136, "0.7");
    User::TypeInto(Form1->Edit138, "1.4");
    Form6->CheckBox2->SetChecked(true);
    lines = ExportLines();
    ASSERT_EQ(lines.size(), 28) << "the common block stays twelve lines";
    EXPECT_EQ(lines.mid(5, 4), (QStringList{"True", "0.7", "1.4", "True"}));
}

TEST_F(DataExportTest, TypedButUnsolvedValueIsExportedAsTyped)
{
    StartProgram();
    User::ChooseMenu("RFImpedances1");
    // Typed without a solve afterwards. The export has to read the box itself, not the value of
    // the last solve.
    User::TypeInto(Form1->Edit67, "12.34");
    EXPECT_EQ(ExportLines().value(16), "12.34");
}

TEST_F(DataExportTest, NothingToExportOnOtherCalculators)
{
    StartOn("OhmsLaw1");
    // A path is queued although no dialog should ask for it. If one did open it would be answered,
    // and the file check below would find the result.
    dialogs->fileNames.push_back(PathOf("x.qui"));
    User::ChooseMenu("Export1");
    EXPECT_EQ(TakeMessages(), QStringList{"Nothing to export in this tab!"}) << "no file dialog";
    EXPECT_FALSE(QFile::exists(PathOf("x.qui")));
    EXPECT_TRUE(Form1->ExportBuffer.isEmpty());
}

TEST_F(DataExportTest, CancelledExportWritesNothingAndTheNextHoldsOnlyItsOwnLines)
{
    StartProgram();
    User::ChooseMenu("ViaProperties1");
    // A marker that the unit switch does not produce: still finding 7 later means that nothing
    // wrote the setting.
    StoreSetting("Units", "7");
    ExpectOnlyMessages();
    User::ChooseMenu("Export1");  // no file name: the dialog is cancelled
    EXPECT_EQ(TakeErrors(), QStringList{"Export cancelled by user."});
    EXPECT_TRUE(Form1->ExportBuffer.isEmpty());
    EXPECT_EQ(Stored("Units"), "7") << "a cancelled export stores nothing";

    const QStringList lines = ExportLines();
    // Lines kept from the cancelled export would show up here: 27 of them before the new 27 would
    // make 54.
    EXPECT_EQ(lines.size(), 27);
    EXPECT_EQ(lines.value(0), "5157495256");
}

TEST_F(DataExportTest, WriteErrorNamesThePathAndLeavesAnExistingFileAsItWas)
{
    StartOn("ViaProperties1");

    // A folder that does not exist.
    const QString missing = PathOf("no-such-folder/a.qui");
    dialogs->fileNames.push_back(missing);
    User::ChooseMenu("Export1");
    QStringList errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QDir::toNativeSeparators(missing))) << errors[0].toStdString();
    EXPECT_TRUE(Form1->ExportBuffer.isEmpty());

    // A write that fails part way (the file size limit): the old file stays whole.
    StoreSetting("Units", "7");
    // Written before the limit is set, since the limit would cut this 14-byte file short as well
    // if it were lower, and the comparison at the end needs it whole.
    WriteFile(PathOf("old.qui"), "old contents\r\n");
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Going over the file size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored, the write fails with an error that the program can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    // Starts from the saved limits and lowers only the soft one. The hard limit stays, so the
    // process may raise the soft one again without privileges.
    rlimit small = saved;
    // An export of 27 lines needs at least 54 bytes for its line ends alone, so it is sure to run
    // into a limit of 16.
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);
    dialogs->fileNames.push_back(PathOf("old.qui"));
    User::ChooseMenu("Export1");
    // The limit holds for every file the process writes, so it is lifted before the checks, which
    // may write output of their own.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("Cannot write \"" + QDir::toNativeSeparators(PathOf("old.qui")) + "\": "))
        << errors[0].toStdString();
    // Comparing lengths checks that some reason follows the prefix without tying the test to the
    // system's wording.
    EXPECT_GT(errors[0].size(), QString("Cannot write \"" + PathOf("old.qui") + "\": ").size()) << "with the reason";
    EXPECT_EQ(ReadFile(PathOf("old.qui")), QByteArray("old contents\r\n"));
    EXPECT_EQ(Stored("Units"), "7") << "a failed export stores nothing";
    EXPECT_TRUE(Form1->ExportBuffer.isEmpty());
    // The listing takes in all plain files of the folder, so a temporary file written beside the
    // target and not removed would appear in it.
    EXPECT_EQ(QDir(files.path()).entryList(QDir::Files), QStringList{"old.qui"}) << "no temporary file left behind";
}

TEST_F(DataExportTest, FileDialogsStartInTheHomeFolderThenWhereTheLastDataFileWas)
{
    StartProgram();
    User::ChooseMenu("ViaProperties1");
    const QString home = QDir::homePath();
    // If both were the same folder, a dialog that started in the working folder would pass as one
    // that started at home.
    ASSERT_NE(home, QDir::currentPath()) << "the test needs a working folder apart from home";
    User::ChooseMenu("Import1");  // cancelled
    User::ChooseMenu("Export1");  // cancelled
    EXPECT_EQ(dialogs->fileDialogFolders, (QStringList{home, home})) << "a cancelled dialog moves nothing";
    EXPECT_EQ(TakeErrors(), (QStringList{"Import cancelled by user.", "Export cancelled by user."}));

    ASSERT_TRUE(QDir(files.path()).mkdir("sub"));
    Export("sub/a.qui");
    User::ChooseMenu("Import1");
    // The first two entries belong to the cancelled dialogs. The third is the export, which still
    // started at home, and the fourth is the import after it, which starts where that export went.
    EXPECT_EQ(dialogs->fileDialogFolders.mid(2), (QStringList{home, files.filePath("sub")}));
    EXPECT_EQ(TakeErrors(), QStringList{"Import cancelled by user."});

    Import("sub/a.qui");
    EXPECT_EQ(dialogs->fileDialogFolders.last(), files.filePath("sub"));
    // This dialog still starts in sub. It is the export after it that shows the move to the folder
    // of the missing file.
    Import("missing.qui");  // the folder was chosen, although the file is not there
    User::ChooseMenu("Export1");
    EXPECT_EQ(dialogs->fileDialogFolders.last(), files.path());
    EXPECT_EQ(TakeErrors(), (QStringList{"File does not exist.", "Export cancelled by user."}));
}

// ---- what an import puts back

TEST_F(DataExportTest, OpenDialogTitleAndFiltersAndCancel)
{
    StartOn(QString());
    User::ChooseMenu("Import1");
    // One record is the dialog and the other is the message about the cancellation.
    ASSERT_EQ(dialogs->records.size(), 2u);
    EXPECT_EQ(dialogs->records[0].kind, DialogKind::OpenFile);
    EXPECT_EQ(dialogs->records[0].text, "Import PCB Trellan Data");
    EXPECT_EQ(dialogs->records[0].caption, "Quillon PCB File (*.qui);;All FIles (*)");
    EXPECT_EQ(TakeErrors(), QStringList{"Import cancelled by user."});
}

TEST_F(DataExportTest, ManualCopperTextsStayAfterTheHandlerFillsItsDefaults)
{
    StartProgram();
    User::ChooseMenu("ViaProperties1");
    // Left off so that the import itself has to check the box. That runs the handler which fills
    // in default texts, and the file's 0.7 and 1.4 must still be there afterwards.
    if (Form6->CheckBox1->Checked()) Form6->CheckBox1->SetChecked(false);
    ExpectOnlyMessages();
    ImportBytes(Seed("conductor.qui"));
    EXPECT_EQ(TakeErrors(), QStringList());
    EXPECT_TRUE(Form6->CheckBox1->Checked());
    EXPECT_EQ(Form1->Edit136->Text(), "0.7");
    EXPECT_EQ(Form1->Edit138->Text(), "1.4");
    EXPECT_EQ(Form1->TabControl1->TabIndex(), TabOf(Calculator::ConductorProperties));
    EXPECT_EQ(Stored("Program"), "2");
}

TEST_F(DataExportTest, FlagInOtherLetterCaseUnchecks)
{
    StartProgram();
    User::ChooseMenu("ConductorProperties1");
    QStringList lines = datafile::DecodeLines(Seed("conductor.qui"));
    lines[21] = "True";
    // A first import checks the box, so the second has something to undo. Only the exact text True
    // counts as checked: "true" and "TRUE" are accepted without an error and read as off.
    ImportLines(lines);
    ASSERT_TRUE(Form1->CheckBox1->Checked());
    lines[21] = "true";
    lines[5] = "TRUE";  // manual copper off, so lines 6 and 7 are indexes
    lines[6] = "3";
    lines[7] = "1";
    ExpectOnlyMessages();
    ImportLines(lines);
    EXPECT_EQ(TakeErrors(), QStringList());
    EXPECT_FALSE(Form1->CheckBox1->Checked());
    EXPECT_FALSE(Form6->CheckBox1->Checked());
    EXPECT_EQ(Form1->RadioGroup4->ItemIndex(), 3);
}

TEST_F(DataExportTest, EmptyBoxGivesAnEmptyLineAndBack)
{
    StartProgram();
    User::ChooseMenu("RFImpedances1");
    User::TypeInto(Form1->Edit74, "");
    ASSERT_EQ(ExportLines("e.qui").value(18), "");
    // Fills the box again, so that an empty text after the import can only have come from the
    // file.
    User::TypeInto(Form1->Edit74, "9");
    Import("e.qui");
    EXPECT_EQ(Form1->Edit74->Text(), "");
}

TEST_F(DataExportTest, CommaValueRoundTrips)
{
    // Runs with the comma as decimal separator. The file carries the text as typed, "12,5", with
    // no change to a point on the way out or back.
    StartProgram(",");
    User::ChooseMenu("ConductorProperties1");
    User::TypeInto(Form1->Edit15, "12,5");
    ASSERT_EQ(ExportLines("c.qui").value(18), "12,5");
    User::TypeInto(Form1->Edit15, "30");
    Import("c.qui");
    EXPECT_EQ(Form1->Edit15->Text(), "12,5");
}

TEST_F(DataExportTest, LineFeedOnlyAndCarriageReturnOnlyFilesReadAsCrLf)
{
    const QByteArray lf = Seed("conductor-lf.qui");
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    // Makes sure the two seeds hold the same data and differ in nothing but their line ends. The
    // copy is needed because replace changes the array it is called on.
    ASSERT_EQ(QByteArray(lf).replace('\n', '\r'), Seed("conductor-cr.qui"));
    StartProgram();
    QList<QStringList> seen;
    for (const QByteArray& bytes : {crlf, lf, Seed("conductor-cr.qui")}) {
        // Each round starts from another calculator with manual copper on, so the import has to
        // switch both back. Otherwise the second and third rounds could pass on what the first
        // left.
        User::ChooseMenu("ViaProperties1");
        Form6->CheckBox1->SetChecked(true);
        ExpectOnlyMessages();
        ImportBytes(bytes);
        EXPECT_EQ(TakeErrors(), QStringList());
        seen << EveryControl();
        // The count rises with each import, so it would differ between the rounds even when every
        // control agrees.
        seen.back().removeLast();  // the solve count
    }
    EXPECT_FALSE(Form6->CheckBox1->Checked());
    EXPECT_EQ(seen[1], seen[0]) << "LF only";
    EXPECT_EQ(seen[2], seen[0]) << "CR only";
}

TEST_F(DataExportTest, ConductorPropertiesLineTwentyGoesToTheSpacingBox)
{
    StartProgram();
    User::TypeInto(Form1->Edit26, "77");
    QStringList lines = datafile::DecodeLines(Seed("conductor.qui"));
    lines[20] = "6.5";
    ImportLines(lines);
    EXPECT_EQ(Form1->Edit26->Text(), "6.5");
}

TEST_F(DataExportTest, MetricFileIntoImperialSwitchesFirstAndKeepsTheTexts)
{
    StartProgram();
    User::ChooseMenu("ViaProperties1");
    Form1->RadioGroup6->SetItemIndex(1);
    // With this box checked, metric means micrometres, and 0.3 and 1.2 would be read in another
    // unit.
    if (Form6->CheckBox3->Checked()) Form6->CheckBox3->SetChecked(false);
    User::TypeInto(Form1->Edit3, "0.3");
    User::TypeInto(Form1->Edit6, "1.2");
    const QStringList lines = ExportLines("m.qui");
    Form1->RadioGroup6->SetItemIndex(0);
    // Shows that the switch rewrites the boxes. An import that set the texts first and the units
    // second would have them converted the same way, so the units have to go first.
    ASSERT_NE(Form1->Edit3->Text(), "0.3") << "the unit switch converted the box";
    ExpectOnlyMessages();
    Import("m.qui");
    EXPECT_EQ(TakeErrors(), QStringList());
    EXPECT_EQ(Form1->RadioGroup6->ItemIndex(), 1);
    EXPECT_EQ(Form1->Edit3->Text(), "0.3");
    EXPECT_EQ(Form1->Edit6->Text(), "1.2");
    EXPECT_EQ(Stored("Units"), "1");
}

TEST_F(DataExportTest, CustomTargetImpedanceSurvivesTheProtocolHandler)
{
    StartProgram();
    User::ChooseMenu("DifferentialPairs1");
    User::ChooseComboItem(Form1->ComboBox5, 3);
    // Choosing a protocol fills Edit151 with that protocol's own target. It is kept to prove that
    // 93 is really a custom value.
    const QString protocolTarget = Form1->Edit151->Text();
    User::TypeInto(Form1->Edit151, "93");
    ASSERT_NE(protocolTarget, "93");
    const QStringList lines = ExportLines("d.qui");
    EXPECT_EQ(lines.value(15), "3");
    EXPECT_EQ(lines.value(23), "93");
    User::ChooseComboItem(Form1->ComboBox5, 0);
    Import("d.qui");
    EXPECT_EQ(Form1->ComboBox5->ItemIndex(), 3);
    EXPECT_EQ(Form1->Edit151->Text(), "93");
}

TEST_F(DataExportTest, FileOfTheCurrentTabStillRunsTheSwitch)
{
    StartProgram();
    User::ChooseMenu("ViaProperties1");
    StoreSetting("Program", "3");  // only the switch stores the calculator
    ImportBytes(Seed("via.qui"));
    EXPECT_EQ(Stored("Program"), "16");
    EXPECT_EQ(Form1->Edit3->Text(), "254");
}

TEST_F(DataExportTest, FileOfAnotherCalculatorAppliesTheCommonBlockOnly)
{
    StartOn("ViaProperties1");
    ImportBytes(Seed("bandwidth.qui"));
    EXPECT_EQ(TakeErrors(), QStringList());
    EXPECT_EQ(Form1->TabControl1->TabIndex(), TabOf(Calculator::Bandwidth));
    EXPECT_EQ(Stored("Program"), "0");
}

TEST_F(DataExportTest, OutOfRangeValuesGoToTheBoxesAndTheSolveAnswers)
{
    StartProgram();
    QStringList lines = datafile::DecodeLines(Seed("impedance.qui"));
    lines[13] = "99";   // beyond the items: the last
    lines[19] = "500";  // rise above its limit
    ExpectOnlyMessages();
    ImportLines(lines);
    // An index above the range is brought back to the last item and not refused, unlike the lists,
    // whose outside values stop the import in the refusal cases below.
    EXPECT_EQ(Form1->RadioGroup3->ItemIndex(), Form1->RadioGroup3->ItemCount() - 1);
    EXPECT_TRUE(TakeMessages().contains("Maximum temperature rise can't be greater than 200C"));
    // The solve does more than complain: it writes the limit into the box in place of 500.
    EXPECT_EQ(Form1->Edit1->Text(), "200");
    // The last structure reads a height the file, written for another, leaves empty: the solve says so.
    EXPECT_EQ(Form1->Edit74->Text(), "");
    EXPECT_EQ(TakeErrors(), QStringList{"'' is not a valid floating point value for Double type"});
}

// ---- a checked file is applied whole, whatever state the program is in

// A box left in a state that no solve accepts, typed without Enter.
struct BrokenBox {
    const char* name;
    const char* menu;
    // A function and not a pointer, because the table is built before main has created any window.
    // It is called once the program has started.
    TEdit* (*box)();
    const char* text;
};
const BrokenBox kBrokenBoxes[] = {
    {"EmptyImpedanceWidth", "RFImpedances1", [] { return Form1->Edit67; }, ""},
    {"EmptyAmbient", "ViaProperties1", [] { return Form1->Edit2; }, ""},
    {"EmptyViaCount", "ViaProperties1", [] { return Form1->Edit227; }, ""},
    {"LettersInWireLoad", "Mechanical1", [] { return Form1->Edit146; }, "abc"},
};

struct BrokenStateCase {
    // Both pointers lead into the constant tables above, which last for the whole run, so the
    // cases can be copied freely.
    const CalculatorCase* calculator;
    const BrokenBox* broken;
    bool otherUnits;  // the program in the units the file does not hold
};
std::string BrokenStateName(const BrokenStateCase& c)
{
    // GoogleTest requires unique names made of letters and digits, so all three parts go in, as in
    // ViaPropertiesEmptyAmbientOtherUnits.
    return std::string(c.calculator->name) + c.broken->name + (c.otherUnits ? "OtherUnits" : "SameUnits");
}
void PrintTo(const BrokenStateCase& c, std::ostream* os) { *os << BrokenStateName(c); }

std::vector<BrokenStateCase> BrokenStateCases()
{
    // Four calculators, four broken boxes and two unit states make 32 cases.
    std::vector<BrokenStateCase> out;
    for (const CalculatorCase& c : kCalculators)
        for (const BrokenBox& b : kBrokenBoxes)
            for (bool other : {false, true}) out.push_back({&c, &b, other});
    return out;
}

class ImportIntoBrokenState : public DataExportTest, public ::testing::WithParamInterface<BrokenStateCase> {};

TEST_P(ImportIntoBrokenState, AppliesEveryLineAndShowsOnlyTheClosingSolve)
{
    const BrokenStateCase& c = GetParam();
    StartProgram();
    User::ChooseMenu(c.calculator->menu);
    // These settings go into the file: metric without micrometres, item 2 of the options group and
    // item 5 of ComboBox1. The second half of the set-up changes them, so the import has something
    // to restore.
    Form1->RadioGroup6->SetItemIndex(1);
    if (Form6->CheckBox3->Checked()) Form6->CheckBox3->SetChecked(false);
    Form6->RadioGroup2->SetItemIndex(2);
    Form1->ComboBox1->SetItemIndex(5);
    // The handler is called by hand after the index is set from code, so that what depends on the
    // choice is up to date before the export.
    Form1->ComboBox1Change(nullptr);
    const QStringList lines = ExportLines("f.qui");
    ASSERT_EQ(lines.size(), c.calculator->lines);

    // Another state, with one box that fails every solve reading it.
    Form6->RadioGroup2->SetItemIndex(0);
    Form1->ComboBox1->SetItemIndex(0);
    Form1->ComboBox1Change(nullptr);
    if (c.otherUnits) Form1->RadioGroup6->SetItemIndex(0);
    User::ChooseMenu(c.broken->menu);
    User::TypeInto(c.broken->box(), QString::fromLatin1(c.broken->text));
    Form1->Button1->setFocus(Qt::OtherFocusReason);  // the box's own exit check has had its say
    // What the broken set-up says differs by box and is not this case's concern: taken unread.
    TakeMessages();
    TakeErrors();

    // Read after the broken set-up, whose own solves must not count towards the import's single
    // one.
    const int solves = Form1->SolveCycles;
    Import("f.qui");
    // Taking the messages also clears them, so the call at the end holds only what the button's
    // solve shows.
    const QStringList shown = Shown();
    EXPECT_EQ(Form1->SolveCycles, solves + 1) << "the import ran to its closing solve, and only that one";
    const std::vector<datafile::LineSpec> layout = datafile::Layout(c.calculator->number, Form6->CheckBox1->Checked());
    for (int i = 1; i < c.calculator->lines; ++i)
        EXPECT_EQ(ValueOf(layout[static_cast<size_t>(i)]), lines[i]) << "line " << i;

    // The closing solve saw the whole file: a solve now shows what it showed.
    User::Click(Form1->Button1);
    EXPECT_EQ(shown, Shown());
}

INSTANTIATE_TEST_SUITE_P(EveryCalculatorBoxAndUnits, ImportIntoBrokenState, ::testing::ValuesIn(BrokenStateCases()),
                         [](const auto& c) { return BrokenStateName(c.param); });

TEST_F(DataExportTest, FileWithoutItsLastLinesDoesNotStopTheNextImport)
{
    StartProgram();
    User::ChooseMenu("ViaProperties1");
    const QStringList whole = ExportLines("whole.qui");
    // Turns 0 into 1 and 1 into 0. The program is then in the units the file does not hold, and
    // the import has to run the unit switch as well.
    Form1->RadioGroup6->SetItemIndex(1 - whole.value(1).toInt());
    // The rules accept a file cut short: its missing temperature lines empty the boxes.
    ImportLines(whole.mid(0, whole.size() - 2));
    ASSERT_EQ(Form1->Edit2->Text(), "");
    EXPECT_EQ(TakeErrors(), QStringList{"'' is not a valid floating point value for Double type"})
        << "the closing solve says so, once";
    EXPECT_TRUE(Form1->ImportBuffer.isEmpty()) << "a failed solve empties the buffers too";
    EXPECT_TRUE(Form1->ImportRecord.values.empty());
    Form1->RadioGroup6->SetItemIndex(1 - whole.value(1).toInt());
    EXPECT_EQ(Shown(), QStringList{"'' is not a valid floating point value for Double type"})
        << "the unit switch's solve reads the emptied temperature boxes too";

    // The program still has its empty temperature boxes here. The whole file has to go in without
    // a message about them, which holds only if no solve runs before its last lines are applied.
    Import("whole.qui");
    EXPECT_EQ(Shown(), QStringList());
    const std::vector<datafile::LineSpec> layout = datafile::Layout(16, Form6->CheckBox1->Checked());
    for (int i = 1; i < whole.size(); ++i) EXPECT_EQ(ValueOf(layout[static_cast<size_t>(i)]), whole[i]) << "line " << i;
}

TEST_F(DataExportTest, ApplyStoppedByAHandlerLeavesSolvesWorking)
{
    StartProgram();
    User::ChooseMenu("RFImpedances1");
    QStringList lines = ExportLines("f.qui");
    lines[15] = QString::number(1 - lines[15].toInt());
    lines[16] = "12.5";  // the width, after the group whose handler fails
    // Without this, the check that the width was not applied could pass or fail by chance.
    ASSERT_NE(Form1->Edit67->Text(), "12.5");
    Form1->RadioGroup24->OnClick = [](TObject*) { throw Exception("handler failed"); };
    ExpectOnlyMessages();
    int before = Form1->SolveCycles;
    ImportLines(lines);
    EXPECT_EQ(Shown(), QStringList{"handler failed"});
    EXPECT_NE(Form1->Edit67->Text(), "12.5") << "the import stopped at that line";
    EXPECT_EQ(Form1->SolveCycles, before) << "without its closing solve";
    EXPECT_TRUE(Form1->ImportBuffer.isEmpty()) << "what it held of the file is given back";
    EXPECT_TRUE(Form1->ImportRecord.values.empty());

    before = Form1->SolveCycles;
    User::Click(Form1->Button1);
    // Solves are held back while the lines go in. The hold has to end on the way out of an
    // exception too, or this click would not raise the count.
    EXPECT_EQ(Form1->SolveCycles, before + 1) << "no solve is held after the import stopped";
}

TEST_F(DataExportTest, ClosingSolveThatFailsStillSolvesTheCrosstalkWindowAfterIt)
{
    StartProgram();
    User::ChooseMenu("ViaProperties1");
    const QStringList whole = ExportLines("whole.qui");
    const QStringList cut = whole.mid(0, whole.size() - 2);  // no temperatures: the main solve fails
    const QString conversion = "'%1' is not a valid floating point value for Double type";

    // A crosstalk input changed without a solve: only the crosstalk window's closing solve shows it.
    const QString volts = Form12->Edit207->Text();
    Form12->Edit148->SetText("2.5");
    ExpectOnlyMessages();
    ImportLines(cut);
    EXPECT_EQ(TakeErrors(), QStringList{conversion.arg("")});
    EXPECT_NE(Form12->Edit207->Text(), volts) << "the crosstalk window was solved";
    const QString solved = Form12->Edit207->Text();
    // A further solve with the same inputs must change nothing. That rules out a value from a
    // solve that had not yet seen the 2.5.
    Form12->Button1Click(nullptr);
    EXPECT_EQ(Form12->Edit207->Text(), solved);

    // Both fail: each shows its own error, the main window's first, as they ran.
    Form12->Edit146->SetText("abc");
    ImportLines(cut);
    EXPECT_EQ(TakeErrors(), (QStringList{conversion.arg(""), conversion.arg("abc")}));
    EXPECT_TRUE(Form1->ImportBuffer.isEmpty());
}

// ---- a refused file changes nothing

// Files too big to keep as seeds: beyond the largest the import reads, and at it.
QByteArray OneLineOf50MegaBytes() { return QByteArray(50 * 1024 * 1024, 'x'); }
// One byte over 1024 KB is reported as 1025 KB, so the size in the message is rounded up. Rounding
// down would give a message that contradicts itself.
QByteArray OneByteBeyondTheLimit() { return QByteArray(datafile::MaxFileBytes + 1, 'x'); }
// Exactly at the limit the size check lets it through, so the refusal has to come from the first
// line not being a number.
QByteArray OneLineAtTheLimit() { return QByteArray(datafile::MaxFileBytes, 'x'); }
QByteArray LineTwoOfAMillionDigits()
{
    QStringList lines = datafile::DecodeLines(Seed("via.qui"));
    lines[2] = QString(1000 * 1000, QLatin1Char('9'));
    return datafile::Write(lines);
}

// The next free calculator number, which no calculator has taken yet.
QByteArray NumberPastTheCalculators()
{
    QStringList lines = datafile::DecodeLines(Seed("via.qui"));
    lines[2] = QString::number(CalculatorCount);
    return datafile::Write(lines);
}
// Kept as an object for the whole run, because the refusal case below stores only its c_str()
// pointer.
const std::string kPastTheCalculators = "Line 2: \"" + std::to_string(CalculatorCount) + "\" names no calculator.";

struct RefusalCase {
    const char* name;
    const char* seed;  // nullptr: a file that does not exist, unless made
    const char* error;
    // Looked at first: when it is set, the seed is ignored. With both null, the import is given a
    // name that has no file.
    QByteArray (*make)();  // the file's bytes, made by the test
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class RefusedFile : public DataExportTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedFile, ChangesNoControlAndNoStoredSetting)
{
    const RefusalCase& c = GetParam();
    StartProgram();
    User::ChooseMenu("ViaProperties1");
    Form1->RadioGroup6->SetItemIndex(1);
    Form6->Show();
    ExpectOnlyMessages();
    const QStringList before = EveryControl();
    // The bytes of the settings file are compared, so even a setting written again with a
    // different text would show.
    const QByteArray settings = ReadFile(ConfigFile());
    // Two empty reads would also compare equal, so the file must have contents before the
    // comparison can mean anything.
    ASSERT_FALSE(settings.isEmpty());

    if (c.make) {
        ImportBytes(c.make());
    } else if (c.seed) {
        ImportBytes(Seed(c.seed));
    } else {
        Import("missing.qui");
    }
    QStringList shown;
    // Only the open dialog is left out here. A save dialog that should not appear would add its
    // title to the list and fail the check.
    for (const DialogRecord& r : dialogs->records)
        if (r.kind != DialogKind::OpenFile) shown << r.text;
    EXPECT_EQ(shown, QStringList{c.error}) << "one message, nothing else";
    dialogs->Clear();
    // The snapshot includes the solve count, so this also shows that the refused file started no
    // solve.
    EXPECT_EQ(EveryControl(), before);
    EXPECT_EQ(ReadFile(ConfigFile()), settings);
    EXPECT_TRUE(Form1->ImportBuffer.isEmpty()) << "nothing of the file is kept";
    EXPECT_TRUE(Form1->ImportRecord.values.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedFile,
    ::testing::Values(
        RefusalCase{"MissingFile", nullptr, "File does not exist.", nullptr},
        RefusalCase{"MagicPlusOne", "magic-plus-one.qui", "Not a valid QWIRV file!", nullptr},
        RefusalCase{"LettersFirst", "letters.qui", "'abc' is not a valid floating point value for Double type",
                    nullptr},
        RefusalCase{"EmptyFile", "empty.qui", "'' is not a valid floating point value for Double type", nullptr},
        RefusalCase{"IndexNotWhole", "index-letters.qui", "Line 14: \"abc\" is not a whole number.", nullptr},
        RefusalCase{"NumberBelowTheCalculators", "calculator-minus-1.qui", "Line 2: \"-1\" names no calculator.",
                    nullptr},
        RefusalCase{"NumberPastTheCalculators", nullptr, kPastTheCalculators.c_str(), NumberPastTheCalculators},
        RefusalCase{"SubstrateOutsideList", "substrate-46.qui", "Line 14: \"46\" is not an item of its list.", nullptr},
        RefusalCase{"ProtocolOutsideList", "protocol-18.qui", "Line 15: \"18\" is not an item of its list.", nullptr},
        RefusalCase{"LimitNotANumber", "limit-letters.qui", "Line 10: \"x\" is not a number.", nullptr},
        RefusalCase{"Truncated", "truncated.qui", "Line 10: \"\" is not a number.", nullptr},
        // A file too big to be a data file is refused by its size, unread.
        RefusalCase{"OneLineOf50MegaBytes", nullptr, "File too large: 51200 KB. A data file is at most 1024 KB.",
                    OneLineOf50MegaBytes},
        RefusalCase{"OneByteBeyondTheLimit", nullptr, "File too large: 1025 KB. A data file is at most 1024 KB.",
                    OneByteBeyondTheLimit},
        // Up to the limit it is read, and a huge line is quoted short.
        RefusalCase{
            "OneLineAtTheLimit", nullptr,
            "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\u2026' is not a valid floating point value for Double type",
            OneLineAtTheLimit},
        RefusalCase{"LineTwoOfAMillionDigits", nullptr,
                    "Line 2: \"9999999999999999999999999999999999999999\u2026\" is not a whole number.",
                    LineTwoOfAMillionDigits}),
    [](const auto& c) { return std::string(c.param.name); });

// ---- what is not a file that can be read is refused at once, with its reason

// While it lives, keeps opening the pipe for writing without waiting. That succeeds only while
// a reader holds the pipe open, and ends a reader's wait for a writer: an import that waited
// goes on and reads an empty file instead of hanging the test. It never decides the outcome.
class PipeWriter {
public:
    explicit PipeWriter(const QString& path) : path_(QFile::encodeName(path)), thread_([this] { Run(); }) {}
    ~PipeWriter()
    {
        {
            const std::lock_guard lock(mutex_);
            // Set under the mutex, so the change cannot fall between the thread's check of done_
            // and its going to sleep, where the wake-up would be missed.
            done_ = true;
        }
        wake_.notify_one();
        // A std::thread destroyed while still joinable ends the program, and the thread uses
        // members that are about to go.
        thread_.join();
    }
    PipeWriter(const PipeWriter&) = delete;
    PipeWriter& operator=(const PipeWriter&) = delete;

private:
    void Run()
    {
        std::unique_lock lock(mutex_);
        // wait_for returns the predicate's value: false after 100 ms without a stop, which leads
        // to one more try, and true once done_ is set, which ends the loop without waiting out the
        // time.
        while (!wake_.wait_for(lock, std::chrono::milliseconds(100), [this] { return done_; })) {
            // With O_NONBLOCK, opening a pipe that has no reader fails at once. A blocking open
            // would hold the mutex, and the destructor could then not set done_.
            const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            // Closing the only writing end gives a waiting reader the end of the file, so it gets
            // no data and returns.
            if (fd >= 0) ::close(fd);
        }
    }
    const QByteArray path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    // Guarded by mutex_ on both sides.
    bool done_ = false;
    std::thread thread_;  // last: it starts once the rest is built
};

// File permissions checked as for an ordinary user, whom a folder without permission stops.
// The tests may run as root, whose file-system capabilities setfsuid drops for this thread.
struct AsOrdinaryUser {
    const bool root = ::geteuid() == 0;
    AsOrdinaryUser()
    {
        // Leaving file-system user 0 takes the overriding of file permissions away from this
        // thread only. The import must therefore open its file on the thread that built this
        // object.
        if (root) ::setfsuid(65534);
    }
    ~AsOrdinaryUser()
    {
        // Going back to 0 brings the capabilities back, so the steps after the import work as
        // before.
        if (root) ::setfsuid(0);
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
};

struct UnreadableCase {
    const char* name;
    // Called inside the test, once the temporary folder exists. The cases share that folder, so
    // each one uses a name of its own.
    QString (*place)(const QDir& dir);  // makes what the file dialog gives; its path
    const char* reason;                 // after "Cannot read "<path>": "; nullptr: the file does not exist
    bool locked = false;                // its folder has no permission for an ordinary user
};

// Covers different points of failure: some paths are refused for what they are, some cannot be
// opened, and /proc/self/mem opens but fails on reading, because nothing is mapped at address 0
// where the read begins.
const UnreadableCase kUnreadable[] = {
    {"PipeWithoutWriter",
     [](const QDir& dir) {
         const QString path = dir.filePath("pipe.qui");
         EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         return path;
     },
     "Is a named pipe"},
    {"Device", [](const QDir&) { return QStringLiteral("/dev/zero"); }, "Is a device"},
    {"Folder",
     [](const QDir& dir) {
         EXPECT_TRUE(dir.mkdir("folder.qui"));
         return dir.filePath("folder.qui");
     },
     "Is a directory"},
    {"SymbolicLinkLoop",
     [](const QDir& dir) {
         const QString path = dir.filePath("loop.qui");
         // The target is relative and names the link itself, so following it never ends and the
         // system gives up with ELOOP.
         EXPECT_TRUE(QFile::link("loop.qui", path));
         return path;
     },
     "Too many levels of symbolic links"},
    {"FolderWithoutPermission",
     [](const QDir& dir) {
         EXPECT_TRUE(dir.mkdir("locked"));
         WriteFile(dir.filePath("locked/via.qui"), Seed("via.qui"));
         // Done last, since a folder with no permissions would keep an ordinary user from writing
         // the file into it.
         EXPECT_TRUE(QFile::setPermissions(dir.filePath("locked"), {}));
         return dir.filePath("locked/via.qui");
     },
     "Permission denied", true},
    {"KernelFileWhoseReadFails", [](const QDir&) { return QStringLiteral("/proc/self/mem"); }, "Input/output error"},
    {"LinkToNothing",
     [](const QDir& dir) {
         const QString path = dir.filePath("gone.qui");
         // The link is there but its target is not. The program treats this as a missing file and
         // not as an unreadable one.
         EXPECT_TRUE(QFile::link(dir.filePath("nothing.qui"), path));
         return path;
     },
     nullptr},
};

TEST_F(DataExportTest, WhatIsNotAReadableFileIsRefusedAtOnceWithItsReasonAndChangesNothing)
{
    StartProgram();
    User::ChooseMenu("ViaProperties1");
    Form6->Show();
    ASSERT_EQ(Shown(), QStringList());
    const QStringList before = EveryControl();
    const QByteArray settings = ReadFile(ConfigFile());
    ASSERT_FALSE(settings.isEmpty());
    const QDir dir(files.path());

    for (const UnreadableCase& c : kUnreadable) {
        SCOPED_TRACE(c.name);
        const QString path = c.place(dir);
        const QString error = c.reason ? QStringLiteral("Cannot read \"%1\": %2")
                                             .arg(QDir::toNativeSeparators(path), QString::fromUtf8(c.reason))
                                       : QStringLiteral("File does not exist.");
        struct stat placed {};
        // lstat looks at the path itself and does not follow links. When it fails, as for a user
        // shut out of the locked folder, the case simply gets no writer.
        const bool pipe = ::lstat(QFile::encodeName(path).constData(), &placed) == 0 && S_ISFIFO(placed.st_mode);
        {
            // Both helpers are built only when the case needs them, and end with this block in
            // reverse order: first the user is restored, then the writer is joined. The writer's
            // thread starts before the change of user, which therefore does not reach it.
            std::optional<PipeWriter> writer;
            if (pipe) writer.emplace(path);
            std::optional<AsOrdinaryUser> user;
            if (c.locked) user.emplace();
            dialogs->fileNames.push_back(path);
            User::ChooseMenu("Import1");
        }
        if (c.locked)
            QFile::setPermissions(dir.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(Shown(), QStringList{error}) << "one message, nothing else";
        EXPECT_EQ(EveryControl(), before);
        EXPECT_EQ(ReadFile(ConfigFile()), settings);
        EXPECT_TRUE(Form1->ImportBuffer.isEmpty()) << "nothing of the file is kept";
    }

    // The same data file, now readable, goes in (its units are metric).
    ASSERT_EQ(Form1->RadioGroup6->ItemIndex(), 0);
    Import("locked/via.qui");
    EXPECT_EQ(Shown(), QStringList());
    EXPECT_EQ(Form1->RadioGroup6->ItemIndex(), 1);
}

// ---- what is not a file is looked at, never opened

struct UnopenedCase {
    const char* name;
    QString (*place)(const QDir& dir);  // makes what the file dialog gives; its path
    const char* watched;                // what the path leads to, relative to the folder or absolute
    const char* reason;                 // after "Cannot read "<path>": "
    bool openable;                      // the test can open it itself, to show the watch sees an opening
};

// Each place function builds the object in the test's folder, except for the device, which exists
// already. A link is watched at its target, since following it is what would open the pipe.
const UnopenedCase kUnopened[] = {
    {"Pipe",
     [](const QDir& dir) {
         EXPECT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.qui")).constData(), 0600), 0);
         return dir.filePath("pipe.qui");
     },
     "pipe.qui", "Is a named pipe", true},
    {"LinkToAPipe",
     [](const QDir& dir) {
         EXPECT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe2")).constData(), 0600), 0);
         EXPECT_TRUE(QFile::link("pipe2", dir.filePath("link.qui")));
         return dir.filePath("link.qui");
     },
     "pipe2", "Is a named pipe", true},
    // A device that nothing else on the machine is likely to open meanwhile: the watch sees every opening.
    {"Device", [](const QDir&) { return QStringLiteral("/dev/full"); }, "/dev/full", "Is a device", true},
    {"Folder",
     [](const QDir& dir) {
         EXPECT_TRUE(dir.mkdir("folder.qui"));
         return dir.filePath("folder.qui");
     },
     "folder.qui", "Is a directory", true},
    {"Socket",
     [](const QDir& dir) {
         const QByteArray path = QFile::encodeName(dir.filePath("socket.qui"));
         // Zeroed first, so the path copied in below is followed by its terminating null.
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         // Strictly less, because the terminating null needs a place in the fixed-size array as
         // well. A long temporary path would fail here before the copy.
         EXPECT_LT(path.size(), static_cast<qsizetype>(sizeof address.sun_path));
         std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
         const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
         // bind is what creates the entry in the folder. It stays there after the socket is
         // closed, so the import finds a socket file that nobody listens on.
         EXPECT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
         ::close(s);
         return dir.filePath("socket.qui");
     },
     "socket.qui", "Is not a regular file", false},
};

TEST_F(DataExportTest, WhatIsNotAFileIsRefusedByItsPathWithoutBeingOpened)
{
    StartOn("ViaProperties1");
    Form6->Show();
    ExpectOnlyMessages();
    const QStringList before = EveryControl();
    const QByteArray settings = ReadFile(ConfigFile());
    ASSERT_FALSE(settings.isEmpty());
    const QDir dir(files.path());

    for (const UnopenedCase& c : kUnopened) {
        SCOPED_TRACE(c.name);
        const QString path = c.place(dir);
        // filePath returns an absolute name unchanged, so /dev/full stays as it is while the other
        // names are placed in the folder.
        const QString watched = dir.filePath(QString::fromLatin1(c.watched));
        // Set up after place has made the object and before the import, so an opening by the
        // import falls within its life.
        const OpenWatch watch(watched);
        dialogs->fileNames.push_back(path);
        User::ChooseMenu("Import1");
        EXPECT_FALSE(watch.Opened()) << "the import opened it";
        EXPECT_EQ(Shown(), QStringList{QStringLiteral("Cannot read \"%1\": %2")
                                           .arg(QDir::toNativeSeparators(path), QString::fromLatin1(c.reason))});
        EXPECT_EQ(EveryControl(), before);
        EXPECT_EQ(ReadFile(ConfigFile()), settings);
        EXPECT_TRUE(Form1->ImportBuffer.isEmpty());
        if (c.openable) {
            // The watch sees an opening: the test's own.
            const int fd = ::open(QFile::encodeName(watched).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            EXPECT_GE(fd, 0) << std::strerror(errno);
            if (fd >= 0) ::close(fd);
            EXPECT_TRUE(watch.Opened());
        }
    }
}

// While it lives, keeps turning the link at path from a data file to a pipe and back, each turn
// one atomic rename: what the link leads to can change between the import's look and its opening.
class LinkFlipper {
public:
    // The two targets are names relative to the folder of the link, which is how a symbolic link
    // resolves them.
    LinkFlipper(const QDir& dir, const QString& link, const QString& file, const QString& pipe)
        : dir_(dir), link_(link), targets_{QFile::encodeName(file), QFile::encodeName(pipe)}, thread_([this] { Run(); })
    {
    }
    ~LinkFlipper()
    {
        // An atomic flag is enough, since the thread does not sleep and looks at it on every turn.
        done_ = true;
        thread_.join();
    }
    LinkFlipper(const LinkFlipper&) = delete;
    LinkFlipper& operator=(const LinkFlipper&) = delete;

private:
    void Run()
    {
        const QByteArray link = QFile::encodeName(dir_.filePath(link_)), next = link + ".next";
        // Even turns lead to the file and odd ones to the pipe.
        for (size_t turn = 0; !done_; ++turn) {
            // symlink fails if the name is taken, but each rename moves the .next link away and
            // frees it for the next turn. rename replaces the link at the path and not what it
            // leads to, so the path is there at every moment.
            if (::symlink(targets_[turn % 2].constData(), next.constData()) != 0 ||
                ::rename(next.constData(), link.constData()) != 0) {
                ADD_FAILURE() << "the link: " << std::strerror(errno);
                return;
            }
        }
    }
    const QDir dir_;
    const QString link_;
    const QByteArray targets_[2];
    std::atomic<bool> done_ = false;
    std::thread thread_;  // last: it starts once the rest is built
};

// The path is looked at first, then the handle opened is looked at again: a pipe put in the
// file's place between the two is refused as well, never read as an empty file.
TEST_F(DataExportTest, PipeSwappedInAfterTheLookIsRefusedByWhatWasOpened)
{
    StartOn("ViaProperties1");
    const QDir dir(files.path());
    WriteFile(dir.filePath("real.qui"), Seed("via.qui"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("real.qui", dir.filePath("swap.qui")));
    const QString path = dir.filePath("swap.qui");
    const QString refused = QStringLiteral("Cannot read \"%1\": Is a named pipe").arg(QDir::toNativeSeparators(path));
    // Declared after the link, the file and the pipe have been made, and destroyed at the end of
    // the test body, so its thread has stopped before the folder is removed.
    const LinkFlipper flipper(dir, "swap.qui", "real.qui", "pipe");
    // No single import is sure to meet a swap between the look and the opening, so many are made.
    // Both results are accepted each time, and an error about an empty first line would show that
    // a pipe had been read as a file.
    for (int i = 0; i < 500; ++i) {
        dialogs->fileNames.push_back(path);
        User::ChooseMenu("Import1");
        const QStringList shown = Shown();
        // Read whole, or refused as a pipe: nothing else.
        if (!shown.isEmpty()) {
            ASSERT_EQ(shown, QStringList{refused}) << "import " << i;
        }
    }
}

// ---- no selection in any radio group solves soundly

struct NoSelectionCase {
    const char* name;
    const char* seed;
    int line;
};
void PrintTo(const NoSelectionCase& c, std::ostream* os) { *os << c.name; }

class NoSelection : public DataExportTest, public ::testing::WithParamInterface<NoSelectionCase> {};

TEST_P(NoSelection, ImportsAndSolvesWithoutAnError)
{
    const NoSelectionCase& c = GetParam();
    StartProgram();
    QStringList lines = datafile::DecodeLines(Seed(c.seed));
    // The seed has to reach this line, or the assignment below would go past the end of the list.
    ASSERT_GT(lines.size(), c.line);
    lines[c.line] = "-1";
    ExpectOnlyMessages();
    const int solves = Form1->SolveCycles;
    ImportLines(lines);
    EXPECT_EQ(TakeErrors(), QStringList());
    EXPECT_EQ(Form1->SolveCycles, solves + 1) << "the import ran to its closing solve";
    // Reads the same bytes with the program's own parser to learn which control the line belongs
    // to, so the table needs no control names. The check of the kind catches a table row that
    // points at a line which is not a radio group.
    const datafile::ReadResult r = datafile::Read(datafile::Write(lines));
    ASSERT_TRUE(r.record);
    const datafile::LineSpec& spec = r.record->values[static_cast<size_t>(c.line)].spec;
    ASSERT_EQ(spec.kind, datafile::Kind::Radio);
    // The group may refuse to stay empty; when it does, it holds one of its items.
    const int index = Control<TRadioGroup>(spec)->ItemIndex();
    EXPECT_TRUE(index >= -1 && index < Control<TRadioGroup>(spec)->ItemCount());
    // Solves once more from the button, because the import's closing solve is not the only one
    // that has to cope with an empty group.
    User::Click(Form1->Button1);
    EXPECT_EQ(TakeErrors(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    RadioGroups, NoSelection,
    ::testing::Values(
        NoSelectionCase{"Units", "impedance.qui", 1}, NoSelectionCase{"IpcVersion", "via.qui", 3},
        NoSelectionCase{"EtchFactor", "conductor.qui", 4}, NoSelectionCase{"BaseCopper", "via.qui", 6},
        NoSelectionCase{"Plating", "diffpair.qui", 7}, NoSelectionCase{"ImpedancePlane", "impedance.qui", 12},
        NoSelectionCase{"ImpedanceCircuit", "impedance.qui", 13},
        NoSelectionCase{"ImpedanceFormula", "impedance.qui", 15},
        NoSelectionCase{"ConductorPlane", "conductor.qui", 12}, NoSelectionCase{"ConductorLayer", "conductor.qui", 13},
        NoSelectionCase{"ConductorSolveFor", "conductor.qui", 15},
        NoSelectionCase{"ConductorParallel", "conductor.qui", 16},
        NoSelectionCase{"ConductorPlanePresent", "conductor.qui", 17},
        NoSelectionCase{"DiffPairPlane", "diffpair.qui", 12}, NoSelectionCase{"DiffPairLayer", "diffpair.qui", 13},
        NoSelectionCase{"ViaProperty", "via.qui", 12}, NoSelectionCase{"ViaLayerSet", "via.qui", 13}),
    [](const auto& c) { return std::string(c.param.name); });

// ---- export, another state, import: the same inputs and the same file

struct RoundTripCase {
    const CalculatorCase* calculator;
    int units;  // 0 imperial, 1 metric, 2 micrometres
    const char* separator;
};
std::string RoundTripName(const RoundTripCase& c)
{
    static const char* const units[] = {"Imperial", "Metric", "Micrometres"};
    return std::string(c.calculator->name) + units[c.units] + (QString(c.separator) == "," ? "Comma" : "Point");
}
void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << RoundTripName(c); }

std::vector<RoundTripCase> RoundTripCases()
{
    // Four calculators, three unit states and two separators make 24 cases.
    std::vector<RoundTripCase> out;
    for (const CalculatorCase& c : kCalculators)
        for (int u = 0; u < 3; ++u)
            for (const char* s : {".", ","}) out.push_back({&c, u, s});
    return out;
}

class RoundTrip : public DataExportTest, public ::testing::WithParamInterface<RoundTripCase> {
protected:
    static void SetUnits(int units)
    {
        // Micrometres are metric with CheckBox3 checked as well, so both controls are set each
        // time and nothing of the previous units is left over.
        Form1->RadioGroup6->SetItemIndex(units == 0 ? 0 : 1);
        Form6->CheckBox3->SetChecked(units == 2);
    }
    // The values of the file's controls and the options. (The Er and Tg boxes are
    // not in the file: a user's own material keeps whatever they hold.)
    static QStringList Inputs(int tab)
    {
        QStringList out;
        // The file's mark has no control behind it, so looking it up would record a failure.
        for (const datafile::LineSpec& s : datafile::Layout(tab, Form6->CheckBox1->Checked()))
            if (QLatin1String(s.control) != QLatin1String("magic"))
                out << QString::fromLatin1(s.control) + " = " + ValueOf(s);
        for (TCheckBox* b : Form6->findChildren<TCheckBox*>()) out << b->objectName() + (b->Checked() ? " on" : " off");
        for (TRadioGroup* g : Form6->findChildren<TRadioGroup*>())
            out << g->objectName() + " = " + QString::number(g->ItemIndex());
        return out;
    }
    // Random choices and numbers near each box's present value.
    static void Randomize(int tab, QRandomGenerator& random, const QString& separator)
    {
        Form6->CheckBox1->SetChecked(random.bounded(2) == 1);
        for (const datafile::LineSpec& s : datafile::Layout(tab, Form6->CheckBox1->Checked())) {
            const QString name = QString::fromLatin1(s.control);
            // The units are fixed by the case and the calculator by the menu, so a random choice
            // there would change what is being tested.
            if (name == "magic" || name == "RadioGroup6" || name == "CheckBox3" || s.kind == datafile::Kind::Calculator)
                continue;
            switch (s.kind) {
            case datafile::Kind::Radio: {
                TRadioGroup* g = Control<TRadioGroup>(s);
                // bounded needs an upper limit above zero, so a group without items is passed
                // over.
                if (g->ItemCount() > 0) g->SetItemIndex(random.bounded(g->ItemCount()));
                break;
            }
            case datafile::Kind::List: {
                TComboBox* l = Control<TComboBox>(s);
                l->SetItemIndex(random.bounded(l->ItemCount()));
                l->OnChange(nullptr);
                break;
            }
            case datafile::Kind::Slider: Control<TTrackBar>(s)->SetPosition(random.bounded(10)); break;
            case datafile::Kind::Flag: Control<TCheckBox>(s)->SetChecked(random.bounded(2) == 1); break;
            case datafile::Kind::Text: {
                TEdit* e = Control<TEdit>(s);
                bool ok = false;
                const double now = QString(e->Text()).replace(',', '.').toDouble(&ok);
                // An empty box or one with letters stays as it is, and so does a zero, which no
                // factor would change.
                if (!ok || now == 0) break;
                // Gives a factor from 0.6 up to 1.4, so a box holding 10 gets a value between 6
                // and 14.
                const double factor = 0.6 + random.generateDouble() * 0.8;
                e->SetText(QString::number(now * factor, 'f', 3).replace('.', separator));
                break;
            }
            // Boxes of the kind Number keep their values, as they are not among the cases above.
            default: break;
            }
        }
    }
};

TEST_P(RoundTrip, ExportImportRestoresEveryInputAndTheSameFile)
{
    const RoundTripCase& c = GetParam();
    const int tab = c.calculator->number;
    StartProgram(c.separator);
    User::ChooseMenu(c.calculator->menu);
    SetUnits(c.units);
    // The seed depends only on the case, so a failure comes back with the same values on the next
    // run. Via properties in metric with a comma gives 1000 + 160 + 2 + 1 = 1163.
    QRandomGenerator random(static_cast<quint32>(1000 + tab * 10 + c.units * 2 + (QString(c.separator) == ",")));
    Randomize(tab, random, c.separator);
    // Let the calculator's own checks settle the values, as a user's solves would.
    for (int i = 0; i < 3; ++i) Form1->Button1Click(nullptr);
    // Which checks refuse the random values differs by case: what they say is taken unread.
    TakeMessages();
    TakeErrors();
    // Taken after the three solves, which may correct boxes themselves, and right before the
    // export, so that it describes the same state as the file.
    const QStringList inputs = Inputs(tab);
    const QByteArray first = Export("first.qui");
    ASSERT_FALSE(first.isEmpty());

    // Another state: other units, other calculator, other options and values.
    Form6->CheckBox1->SetChecked(!Form6->CheckBox1->Checked());
    Randomize(tab, random, c.separator);
    Form6->CheckBox2->SetChecked(!Form6->CheckBox2->Checked());
    // Moves on by one item and wraps from 2 to 0, so the group differs from what the file holds.
    // The units below go round in the same way.
    Form6->RadioGroup1->SetItemIndex((Form6->RadioGroup1->ItemIndex() + 1) % 3);
    SetUnits((c.units + 1) % 3);
    User::ChooseMenu("OhmsLaw1");
    // As above: the other random values' refusals are taken unread.
    TakeMessages();
    TakeErrors();

    Import("first.qui");
    EXPECT_EQ(TakeErrors(), QStringList());
    // Compared before the second export, so the values are the ones the import itself put back.
    EXPECT_EQ(Inputs(tab), inputs);
    // Comparing bytes also covers the order of the lines and their ends, which the comparison of
    // the controls cannot show.
    EXPECT_EQ(Export("second.qui"), first);
}

INSTANTIATE_TEST_SUITE_P(EveryCalculatorUnitAndSeparator, RoundTrip, ::testing::ValuesIn(RoundTripCases()),
                         [](const auto& c) { return RoundTripName(c.param); });

}  // namespace
