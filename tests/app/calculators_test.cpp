// The calculators' stored numbers: what the "Program" setting and line 2 of a data
// file hold. They stay with their calculators whatever tab a new calculator takes.
#include <QFile>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>

#include "app/calculators.h"
#include "gui/numconv.h"
#include "output/datafile.h"
#include "settings/settingsstore.h"

namespace {

using Table = std::array<CalculatorRow, CalculatorCount + 1>;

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

// What the program opens for a stored number under a table: the calculator at the tab it switches to.
std::optional<Calculator> OpenedFor(CalculatorRows table, int number)
{
    const std::optional<Calculator> named = CalculatorNumbered(table, number);
    if (!named) return std::nullopt;
    return CalculatorAt(table, TabOf(table, *named));
}

QByteArray Seed(const char* name)
{
    QFile f(QStringLiteral(TRELLAN_FUZZ_SEEDS "/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

// Independent statement of the numbers earlier versions wrote, with the menu item that names each calculator.
const struct {
    int number;
    const char* menuItem;
} kStored[] = {
    {0, "SignalProperties1"},   {1, "RFImpedances1"},      {2, "ConductorProperties1"},
    {3, "ConversionData1"},     {4, "DifferentialPairs1"}, {5, "EmbeddedRs1"},
    {6, "ErEffective1"},        {7, "FuseCurrent1"},       {8, "Mechanical1"},
    {9, "ConductorSpacing1"},   {10, "OhmsLaw1"},          {11, "Padstacks1"},
    {12, "PDNImpedance1"},      {13, "PlanarInductors1"},  {14, "PPMCalculator1"},
    {15, "ThermalManagement1"}, {16, "ViaProperties1"},    {17, "WavelengthCalculator1"},
    {18, "XlXcReactance1"},
};

TEST(CalculatorNumbersTest, EveryEarlierNumberOpensItsCalculator)
{
    for (const auto& s : kStored) {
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

TEST(CalculatorNumbersTest, ScratchRowBeforeTheLastTabMovesNoStoredNumber)
{
    const Table scratch = WithScratchRowBeforeTheLastTab();
    EXPECT_TRUE(StoredNumbersHold(scratch)) << "the build takes the new row";
    const auto scratchCalculator = static_cast<Calculator>(CalculatorCount);
    EXPECT_EQ(TabOf(scratch, scratchCalculator), CalculatorCount - 1);
    EXPECT_EQ(OpenedFor(scratch, CalculatorCount), scratchCalculator) << "the new one takes the next free number";
    // The last tab moved one place on; no number moved with it.
    EXPECT_EQ(TabOf(scratch, Calculator::Reactance), TabOf(Calculator::Reactance) + 1);
    for (const auto& s : kStored) {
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

// What stops the build: a number used twice, a gap before the new number, an earlier calculator gone.
TEST(CalculatorNumbersTest, TablesThatWouldMoveANumberAreRefused)
{
    EXPECT_TRUE(StoredNumbersHold(CalculatorTable()));
    EXPECT_TRUE(StoredNumbersHold(WithScratchRowBeforeTheLastTab()));
    EXPECT_FALSE(StoredNumbersHold(WithScratchRowBeforeTheLastTab(16))) << "the via calculator's number again";
    EXPECT_FALSE(StoredNumbersHold(WithScratchRowBeforeTheLastTab(CalculatorCount + 1))) << "a number skipped";
    EXPECT_FALSE(StoredNumbersHold(WithScratchRowBeforeTheLastTab(-1)));
    // The padstack row left out: its number would be free for another calculator to take.
    std::array<CalculatorRow, CalculatorCount - 1> without{};
    std::copy_if(CalculatorTable().begin(), CalculatorTable().end(), without.begin(),
                 [](const CalculatorRow& row) { return row.calculator != Calculator::Padstack; });
    EXPECT_FALSE(StoredNumbersHold(without));
}

}  // namespace
