// The calculators' stored numbers: what the "Program" setting and line 2 of a data
// file hold. They stay with their calculators whatever tab a new calculator takes.
#include <QFile>
#include <QGroupBox>
#include <QMenu>
#include <QSettings>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>

#include "app/calculators.h"
#include "app/form1.h"
#include "fixture.h"
#include "gui/numconv.h"
#include "output/datafile.h"
#include "settings/settingsstore.h"

namespace {

using Table = std::array<CalculatorRow, CalculatorCount + 1>;
using Numbers = std::array<StoredNumberRow, CalculatorCount + 1>;

constexpr auto kScratch = static_cast<Calculator>(CalculatorCount);

// The program's table with one more row inserted before the last tab: the scratch row takes
// the next free number unless told another.
Table WithScratchRowBeforeTheLastTab(int scratchNumber = CalculatorCount)
{
    const auto& program = CalculatorTable();
    Table table{};
    std::copy(program.begin(), program.end() - 1, table.begin());
    CalculatorRow scratch = program.back();
    scratch.calculator = static_cast<Calculator>(scratchNumber);
    scratch.menuItem = "SkinDepth1";
    scratch.menuCaption = "S&kin Depth";
    table[CalculatorCount - 1] = scratch;
    table[CalculatorCount] = program.back();
    return table;
}

// The program's list of stored numbers with the scratch calculator's row appended.
Numbers WithScratchNumber(StoredNumberRow appended = {CalculatorCount, kScratch, "SkinDepth1"})
{
    Numbers numbers{};
    std::copy(std::begin(kStoredNumbers), std::end(kStoredNumbers), numbers.begin());
    numbers[CalculatorCount] = appended;
    return numbers;
}

// What the program opens for a stored number under a table: the calculator at the tab it switches to.
std::optional<Calculator> OpenedFor(CalculatorRows table, int number)
{
    const std::optional<Calculator> named = CalculatorNumbered(table, number);
    if (!named) return std::nullopt;
    return CalculatorAt(table, TabOf(table, *named));
}

TEST(CalculatorNumbersTest, EveryStoredNumberOpensItsCalculator)
{
    ASSERT_EQ(std::size(kStoredNumbers), CalculatorTable().size()) << "a calculator without its stored number";
    for (const StoredNumberRow& s : kStoredNumbers) {
        SCOPED_TRACE(s.menuItem);
        const std::optional<Calculator> opened = OpenedFor(CalculatorTable(), s.number);
        ASSERT_TRUE(opened);
        EXPECT_STREQ(RowOf(*opened).menuItem, s.menuItem);
        EXPECT_EQ(StoredNumber(*opened), s.number);
    }
    EXPECT_FALSE(CalculatorNumbered(CalculatorTable(), -1));
    EXPECT_FALSE(CalculatorNumbered(CalculatorTable(), CalculatorCount));
    // A first start shows the via calculator, by its number.
    EXPECT_EQ(DefaultFor("Program").toStdString(), "16");
}

// Data files written by earlier versions hold the number on line 2: each names, in the list,
// the calculator whose file it is, and the program opens that one.
TEST(CalculatorNumbersTest, DataFilesWrittenBeforeNameTheirCalculatorOnLine2)
{
    const struct {
        const char* file;
        const char* menuItem;
    } files[] = {
        {"bandwidth.qui", "SignalProperties1"},
        {"impedance.qui", "RFImpedances1"},
        {"conductor.qui", "ConductorProperties1"},
        {"diffpair.qui", "DifferentialPairs1"},
        {"via.qui", "ViaProperties1"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        const QList<QByteArray> lines = Seed(f.file).split('\n');
        ASSERT_GT(lines.size(), 2);
        bool ok = false;
        const int number = lines[2].trimmed().toInt(&ok);
        ASSERT_TRUE(ok) << lines[2].toStdString();
        const auto row = std::find_if(std::begin(kStoredNumbers), std::end(kStoredNumbers),
                                      [number](const StoredNumberRow& r) { return r.number == number; });
        ASSERT_NE(row, std::end(kStoredNumbers)) << "no calculator numbered " << number;
        EXPECT_STREQ(row->menuItem, f.menuItem);
        const std::optional<Calculator> opened = OpenedFor(CalculatorTable(), number);
        ASSERT_TRUE(opened);
        EXPECT_STREQ(RowOf(*opened).menuItem, f.menuItem);
    }
}

TEST(CalculatorNumbersTest, ScratchRowBeforeTheLastTabMovesNoStoredNumber)
{
    const Table scratch = WithScratchRowBeforeTheLastTab();
    EXPECT_TRUE(StoredNumbersHold(scratch, WithScratchNumber())) << "the build takes the new row";
    EXPECT_EQ(TabOf(scratch, kScratch), CalculatorCount - 1);
    EXPECT_EQ(OpenedFor(scratch, CalculatorCount), kScratch) << "the new one takes the next free number";
    // The last tab moved one place on; no number moved with it.
    EXPECT_EQ(TabOf(scratch, Calculator::Reactance), TabOf(Calculator::Reactance) + 1);
    for (const StoredNumberRow& s : kStoredNumbers) {
        SCOPED_TRACE(s.menuItem);
        const std::optional<Calculator> opened = OpenedFor(scratch, s.number);
        ASSERT_TRUE(opened);
        EXPECT_STREQ(RowOf(*opened).menuItem, s.menuItem);
        // What a switch to it and an export from its tab store.
        EXPECT_EQ(StoredNumber(*CalculatorAt(scratch, TabOf(scratch, *opened))), s.number);
    }

    // Data files written before: each still opens its calculator with the same lines.
    const struct {
        const char* file;
        Calculator opens;
        int lines;
    } files[] = {
        {"impedance.qui", Calculator::ConductorImpedance, 21}, {"conductor.qui", Calculator::ConductorProperties, 28},
        {"diffpair.qui", Calculator::DifferentialPairs, 27},   {"via.qui", Calculator::ViaProperties, 27},
        {"bandwidth.qui", Calculator::Bandwidth, 12},
    };
    FormatSettings.DecimalSeparator = QLatin1Char('.');
    for (const auto& f : files) {
        SCOPED_TRACE(f.file);
        const datafile::ReadResult read = datafile::Read(Seed(f.file));
        ASSERT_TRUE(read.record) << read.error.toStdString();
        EXPECT_EQ(static_cast<int>(read.record->values.size()), f.lines);
        EXPECT_EQ(OpenedFor(CalculatorTable(), read.record->calculator), f.opens);
        EXPECT_EQ(OpenedFor(scratch, read.record->calculator), f.opens);
    }

    // The stored "Program" of a first start.
    const int firstStart = DefaultFor("Program").toInt();
    EXPECT_EQ(OpenedFor(CalculatorTable(), firstStart), Calculator::ViaProperties);
    EXPECT_EQ(OpenedFor(scratch, firstStart), Calculator::ViaProperties);
}

// Every number a released version stored, with the menu item of the calculator it names:
// written from the numbers the program shipped with (calculatorid.h and the calculator table
// of commit c02a8ac), apart from kStoredNumbers, so that no change to the program's own list
// can move a number unseen. A new calculator appends its row; a row is never edited, moved or
// removed (docs/adding-a-calculator.md, step 4).
struct ReleasedNumber {
    int number;
    const char* menuItem;
};
const ReleasedNumber kReleasedNumbers[] = {
    {0, "SignalProperties1"},   {1, "RFImpedances1"},      {2, "ConductorProperties1"},
    {3, "ConversionData1"},     {4, "DifferentialPairs1"}, {5, "EmbeddedRs1"},
    {6, "ErEffective1"},        {7, "FuseCurrent1"},       {8, "Mechanical1"},
    {9, "ConductorSpacing1"},   {10, "OhmsLaw1"},          {11, "Padstacks1"},
    {12, "PDNImpedance1"},      {13, "PlanarInductors1"},  {14, "PPMCalculator1"},
    {15, "ThermalManagement1"}, {16, "ViaProperties1"},    {17, "WavelengthCalculator1"},
    {18, "XlXcReactance1"},
    // A new calculator: its row here, with the next number.
};

class ReleasedNumbersTest : public ProgramTest {
protected:
    // What the window shows: the chosen tab's caption and the title of the calculator's box.
    static QString ShownCalculator()
    {
        QStringList boxes;
        for (QGroupBox* box : Form1->Panel1->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
            if (box->isVisibleTo(Form1)) boxes << box->title();
        return Form1->TabControl1->Tabs().value(Form1->TabControl1->TabIndex()) + QStringLiteral(" | ") +
               boxes.join(QStringLiteral(", "));
    }
    QString StoredProgram() const { return QSettings(ConfigFile(), QSettings::IniFormat).value("Program").toString(); }
};

// Each released number, as a settings file of an earlier version holds it, opens the calculator
// whose menu item the record names; choosing that item stores the number again.
TEST_F(ReleasedNumbersTest, EachReleasedNumberOpensTheCalculatorOfItsMenuItemAndIsStoredForIt)
{
    EXPECT_EQ(static_cast<int>(std::size(kReleasedNumbers)), CalculatorCount)
        << "a calculator without its released number: append its row to kReleasedNumbers";
    for (size_t n = 0; n < std::size(kReleasedNumbers); ++n) {
        const ReleasedNumber& r = kReleasedNumbers[n];
        SCOPED_TRACE(testing::Message() << r.number << " " << r.menuItem);
        EXPECT_EQ(r.number, static_cast<int>(n)) << "the record is only appended to";
        WriteFile(Config() + "/Quillon PCB Design, Inc./PCB Trellan.ini",
                  "[General]\nProgram=" + QByteArray::number(r.number) + "\n");
        StartProgram();
        const QString opened = ShownCalculator();
        // Away to another calculator and back by the record's menu item, as a user goes.
        const ReleasedNumber& other = kReleasedNumbers[n == 0 ? 1 : 0];
        User::ChooseMenu(QString::fromLatin1(other.menuItem));
        EXPECT_EQ(StoredProgram(), QString::number(other.number));
        User::ChooseMenu(QString::fromLatin1(r.menuItem));
        EXPECT_EQ(ShownCalculator(), opened) << "the number opened another calculator than its menu item";
        EXPECT_EQ(StoredProgram(), QString::number(r.number)) << "the calculator stores another number";
        ExpectOnlyMessages();
        Restart();
    }
}

// Every name an item of the menu bar has, in its menus too, hidden items and dividers included.
QStringList NamesOn(const QList<QAction*>& actions)
{
    QStringList names;
    for (const QAction* a : actions) {
        names << a->objectName();
        if (a->menu()) names << NamesOn(a->menu()->actions());
    }
    return names;
}

class MenuItemNamesTest : public ProgramTest {};

// What stops the build: a new calculator's menu item named as any item the menu bar holds
// (Program Options is "CopperWeight1"), a calculator's or one of the fixed menu's.
TEST_F(MenuItemNamesTest, ACalculatorItemNamedAsAnItemOfTheMenuBarIsRefused)
{
    StartProgram();
    const QStringList names = NamesOn(Form1->MainMenu1->actions());
    ASSERT_TRUE(names.contains("CopperWeight1"));
    ASSERT_TRUE(names.contains("ViaProperties1"));
    EXPECT_TRUE(MenuItemsFree(CalculatorTable()));
    EXPECT_TRUE(MenuItemsFree(WithScratchRowBeforeTheLastTab())) << "a name of its own";
    for (const QString& name : names) {
        const QByteArray taken = name.toLatin1();
        Table table = WithScratchRowBeforeTheLastTab();
        table[CalculatorCount - 1].menuItem = taken.constData();
        EXPECT_FALSE(MenuItemsFree(table)) << taken.constData();
    }
}

// What stops the build: a number used twice or skipped, an earlier calculator gone, two
// numbers swapped, a calculator missing from the list or placed in its middle.
TEST(CalculatorNumbersTest, TablesThatWouldMoveANumberAreRefused)
{
    EXPECT_TRUE(StoredNumbersHold(CalculatorTable()));
    EXPECT_FALSE(StoredNumbersHold(WithScratchRowBeforeTheLastTab())) << "the new calculator is not in the list";
    EXPECT_TRUE(StoredNumbersHold(WithScratchRowBeforeTheLastTab(), WithScratchNumber()));
    EXPECT_FALSE(StoredNumbersHold(WithScratchRowBeforeTheLastTab(16), WithScratchNumber()))
        << "the via calculator's number again";
    EXPECT_FALSE(StoredNumbersHold(
        WithScratchRowBeforeTheLastTab(CalculatorCount + 1),
        WithScratchNumber({CalculatorCount + 1, static_cast<Calculator>(CalculatorCount + 1), "SkinDepth1"})))
        << "a number skipped";
    EXPECT_FALSE(StoredNumbersHold(WithScratchRowBeforeTheLastTab(-1), WithScratchNumber()));
    EXPECT_FALSE(StoredNumbersHold(WithScratchRowBeforeTheLastTab(),
                                   WithScratchNumber({CalculatorCount, kScratch, "Mechanical1"})))
        << "the row names another calculator's menu item";

    // Two numbers swapped: in the enumeration (each calculator's number no longer that of its
    // row) or in the list's order (row n no longer holds number n).
    Numbers swapped = WithScratchNumber();
    std::swap(swapped[17].calculator, swapped[18].calculator);
    std::swap(swapped[17].menuItem, swapped[18].menuItem);
    EXPECT_FALSE(StoredNumbersHold(WithScratchRowBeforeTheLastTab(), swapped)) << "Wavelength and Reactance swapped";
    Numbers reordered = WithScratchNumber();
    std::swap(reordered[17], reordered[18]);
    EXPECT_FALSE(StoredNumbersHold(WithScratchRowBeforeTheLastTab(), reordered)) << "rows out of number order";
    // The new calculator's row inserted in the list at its tab place instead of appended.
    Numbers inserted{};
    std::copy(std::begin(kStoredNumbers), std::end(kStoredNumbers) - 1, inserted.begin());
    inserted[CalculatorCount - 1] = {CalculatorCount, kScratch, "SkinDepth1"};
    inserted[CalculatorCount] = kStoredNumbers[CalculatorCount - 1];
    EXPECT_FALSE(StoredNumbersHold(WithScratchRowBeforeTheLastTab(), inserted));

    // The padstack row left out: its number would be free for another calculator to take.
    std::array<CalculatorRow, CalculatorCount - 1> without{};
    std::copy_if(CalculatorTable().begin(), CalculatorTable().end(), without.begin(),
                 [](const CalculatorRow& row) { return row.calculator != Calculator::Padstack; });
    EXPECT_FALSE(StoredNumbersHold(without));
}

}  // namespace
