// "Mechanical Information" as a user drives it.
#include <QApplication>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <iterator>

#include "app/form1.h"
#include "fixture.h"
#include "settings/settingsstore.h"

namespace {

// Drives the mechanical page: the wire table with its voltage drop, the drill chart and the
// imperial and metric screw charts. Choosing a gauge or pressing Enter in the load or length box
// refreshes the wire results, which the tests compare as displayed text. The unit selector changes
// the wire figures and also decides which screw chart is visible. The chart tests check the text
// against thread rules and walk the Tab order, since the metric chart can be edited.
class MechanicalPanel : public ProgramTest {
protected:
    void Open(const QString& separator = QStringLiteral(".")) { StartOn(QStringLiteral("Mechanical1"), separator); }
    static void Units(int item) { User::ClickRadioItem(Form1->RadioGroup6, item); }
    // Finds the gauge by its caption, so the cases don't depend on its position in the list.
    static void Gauge(const char* name) { User::ChooseComboItem(Form1->ComboBox3, Form1->ComboBox3->findText(name)); }
    // The order is wire diameter, resistance per length, chassis current, the second current
    // figure and voltage drop; the expected lists in the tests rely on it.
    static QStringList Results()
    {
        return {Form1->Edit41->Text(), Form1->Edit95->Text(), Form1->Edit102->Text(), Form1->Edit141->Text(),
                Form1->Edit147->Text()};
    }
};

TEST_F(MechanicalPanel, DefaultGaugeInBothUnitSystems)
{
    Open();
    EXPECT_EQ(Form1->ComboBox3->ItemCount(), 44);
    // The drop is load x ohms / 1000 x length, here 5 x 0.05 / 1000 x 10 = 0.0025 V.
    EXPECT_EQ(Results(), QStringList({"0.4600 Inches", "0.05 Ohms", "380 Amps", "302.286 Amps", "0.0025 V"}));
    EXPECT_EQ(Form1->Label200->Caption(), "Ohms per 1000 feet");

    Units(1);
    // The currents don't depend on the units. The drop becomes 5 x 0.16072 / 1000 x 10 = 0.0080 V,
    // with the 10 now taken as metres.
    EXPECT_EQ(Results(), QStringList({"11.6840 mm", "0.16072 Ohms", "380 Amps", "302.286 Amps", "0.0080 V"}));
    EXPECT_EQ(Form1->Edit148->Text(), "10") << "the length is taken as typed in the new unit";
    EXPECT_EQ(Form1->Label200->Caption(), "Ohms per km");
    EXPECT_FALSE(Form1->GroupBox19->isVisible());
    EXPECT_TRUE(Form1->GroupBox46->isVisible());

    Units(0);
    // Switching back writes the short foot mark, unlike the caption the page starts with.
    EXPECT_EQ(Form1->Label200->Caption(), "Ohms per 1000'");
    EXPECT_TRUE(Form1->GroupBox19->isVisible());
    EXPECT_FALSE(Form1->GroupBox46->isVisible());
}

TEST_F(MechanicalPanel, ChosenGauges)
{
    Open();
    // The metric figures can't all be derived from the imperial ones: gauge 30 has a chassis
    // current of 0.86 in one system and 0.89 in the other, and gauge 40 reads a whole 3440 ohms.
    // Both systems are therefore listed.
    const struct {
        const char* gauge;
        int units;
        QStringList results;
    } cases[] = {
        {"40", 0, {"0.0031 Inches", "1049.00 Ohms", "0.09 Amps", "0.014 Amps", "52.4500 V"}},
        {"40", 1, {"0.0787 mm", "3440 Ohms", "0.09 Amps", "0.014 Amps", "172.0000 V"}},
        {"22", 0, {"0.0253 Inches", "16.14 Ohms", "7 Amps", "0.914 Amps", "0.8070 V"}},
        {"22", 1, {"0.6426 mm", "52.9392 Ohms", "7 Amps", "0.914 Amps", "2.6470 V"}},
        {"30", 0, {"0.0100 Inches", "103.20 Ohms", "0.86 Amps", "0.143 Amps", "5.1600 V"}},
        {"30", 1, {"0.2540 mm", "338.496 Ohms", "0.89 Amps", "0.143 Amps", "16.9248 V"}},
        {"34", 0, {"0.0063 Inches", "260.9 Ohms", "0.33 Amps", "0.057 Amps", "13.0450 V"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "gauge " << c.gauge << (c.units ? " metric" : " imperial"));
        // Units are clicked only when they differ, so in the other cases the gauge choice alone
        // must refresh the results.
        if (Form1->RadioGroup6->ItemIndex() != c.units) Units(c.units);
        Gauge(c.gauge);
        EXPECT_EQ(Results(), c.results);
    }
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(MechanicalPanel, DecimalComma)
{
    Open(",");
    EXPECT_EQ(Results(), QStringList({"0,4600 Inches", "0,05 Ohms", "380 Amps", "302,286 Amps", "0,0025 V"}));
    Gauge("23");
    EXPECT_EQ(Form1->Edit102->Text(), "4.7 Amps") << "the chassis figure keeps its point";
    Units(1);
    Gauge("12");
    // Metric ohms are shown with as many decimals as they have, so this one gets a comma and the
    // 1360 below has no separator.
    EXPECT_EQ(Form1->Edit95->Text(), "5,20864 Ohms");
    Gauge("36");
    EXPECT_EQ(Form1->Edit95->Text(), "1360 Ohms");
}

// Amperes x ohms / 1000 x length, evaluated in that order: the fourth decimal of each case
// rounds the other way when the ohms are divided by 1000 first.
TEST_F(MechanicalPanel, VoltageDropInTheOrderOfItsFormula)
{
    Open();
    // Gauge 4/0 shows how close these are: 3.5 x 0.05 / 1000 x 14 = 0.00245 lies midway between
    // 0.0024 and 0.0025, so the tiny floating point error left by the order of operations picks
    // the last digit.
    const struct {
        int units;
        const char *gauge, *load, *length, *drop;
    } cases[] = {
        {0, "4/0", "3.5", "14", "0.0025 V"}, {0, "3/0", "7.5", "3", "0.0013 V"}, {0, "20", "7.5", "14", "1.0657 V"},
        {0, "29", "5", "33", "13.5019 V"},   {1, "18", "5", "25", "2.6179 V"},   {1, "25", "2.5", "25", "6.6358 V"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "gauge " << c.gauge << " " << c.load << " A " << c.length);
        if (Form1->RadioGroup6->ItemIndex() != c.units) Units(c.units);
        Gauge(c.gauge);
        // The load is typed without Enter; the Enter in the length box then solves with both new
        // values.
        User::TypeInto(Form1->Edit146, QString::fromLatin1(c.load));
        User::TypeAndEnter(Form1->Edit148, QString::fromLatin1(c.length));
        EXPECT_EQ(Form1->Edit147->Text(), c.drop);
    }
}

// Every size of the imperial chart in class 2A, then 3A. Class 3A has no allowance: its maxima
// are the basic diameters and each of its limits lies above the 2A one; class 2A takes the same
// allowance off both maxima.
TEST_F(MechanicalPanel, ImperialScrewChartClasses)
{
    Open();
    const char* const sizes[] = {"0-80",   "1-64",   "1-72",    "2-56",   "2-64",   "3-48",    "3-56",
                                 "4-40",   "4-48",   "5-40",    "5-44",   "6-32",   "6-40",    "8-32",
                                 "8-36",   "10-24",  "10-32",   "1/4-20", "1/4-28", "5/16-18", "5/16-24",
                                 "3/8-16", "3/8-24", "7/16-14", "7/16-20"};
    const QStringList lines = Form1->Memo2->Lines();
    // Fatal, because the loop below indexes two lines for every size.
    ASSERT_EQ(lines.size(), 2 * static_cast<int>(std::size(sizes)));
    // Positions of the diameters within a line, after the size and class fields.
    enum { MajorBasic, MajorMax, MajorMin, PitchBasic, PitchMax, PitchMin, MinorMax };
    // A line's size, class and its seven diameters in ten-thousandths of an inch.
    auto parse = [](const QString& line, QString& size, QString& cls, int(&d)[7]) {
        const QStringList f = line.split(' ', Qt::SkipEmptyParts);
        ASSERT_EQ(f.size(), 9) << line.toStdString();
        size = f[0];
        cls = f[1];
        for (int i = 0; i < 7; ++i) {
            // Exactly four decimals are required because the digits are read as a whole number:
            // 0.0595 becomes 595. Integers let the rules below be compared without rounding.
            ASSERT_TRUE(QRegularExpression("^0\\.[0-9]{4}$").match(f[2 + i]).hasMatch()) << line.toStdString();
            d[i] = f[2 + i].mid(2).toInt();
        }
    };
    for (int i = 0; i < static_cast<int>(std::size(sizes)); ++i) {
        SCOPED_TRACE(sizes[i]);
        QString size2, cls2, size3, cls3;
        // A failed ASSERT inside parse leaves only the lambda, so the loop goes on; zero filling
        // keeps the later comparisons defined.
        int a[7] = {}, b[7] = {};
        parse(lines[2 * i], size2, cls2, a);
        parse(lines[2 * i + 1], size3, cls3, b);
        EXPECT_EQ(size2, sizes[i]);
        EXPECT_EQ(size3, sizes[i]);
        EXPECT_EQ(cls2, "2A");
        EXPECT_EQ(cls3, "3A");
        // The basic major diameter is the size: 0.060" + 0.013" per number, or the fraction.
        const QString name = QString::fromLatin1(sizes[i]).section('-', 0, 0);
        // Size 10 gives 0.060 + 0.013 x 10 = 0.190 inch, or 1900, and 1/4 gives 2500.
        const double major = name.contains('/') ? name.section('/', 0, 0).toDouble() / name.section('/', 1).toDouble()
                                                : 0.060 + 0.013 * name.toInt();
        EXPECT_EQ(a[MajorBasic], std::lround(major * 10000));
        EXPECT_EQ(b[MajorBasic], a[MajorBasic]);
        EXPECT_EQ(b[PitchBasic], a[PitchBasic]);
        EXPECT_EQ(b[MajorMax], b[MajorBasic]);
        EXPECT_EQ(b[PitchMax], b[PitchBasic]);
        // For 0-80 this is 600 - 595 = 5, and the pitch diameters must show the same gap, 519 -
        // 514.
        const int allowance = a[MajorBasic] - a[MajorMax];
        EXPECT_GT(allowance, 0);
        EXPECT_EQ(a[PitchBasic] - a[PitchMax], allowance);
        for (int k : {MajorMin, PitchMin, MinorMax}) EXPECT_GT(b[k], a[k]) << "column " << k;
    }
    // One size is also pinned in full, since the rules above would accept limits that are wrong
    // but still in order. The first two fields, size and class, are dropped.
    EXPECT_EQ(lines[0].split(' ', Qt::SkipEmptyParts).mid(2).join(' '),
              "0.0600 0.0595 0.0563 0.0519 0.0514 0.0496 0.0442");
    EXPECT_EQ(lines[1].split(' ', Qt::SkipEmptyParts).mid(2).join(' '),
              "0.0600 0.0600 0.0568 0.0519 0.0519 0.0506 0.0447");
    EXPECT_EQ(lines[34].split(' ', Qt::SkipEmptyParts).mid(2).join(' '),
              "0.2500 0.2489 0.2408 0.2175 0.2164 0.2127 0.1876");
}

TEST_F(MechanicalPanel, LoadAndLengthAsTyped)
{
    Open();
    User::TypeAndEnter(Form1->Edit146, "0");
    EXPECT_EQ(Form1->Edit147->Text(), "0.0000 V");
    // The sign of the load carries through to the drop; a negative load is neither refused nor
    // made positive.
    User::TypeAndEnter(Form1->Edit146, "-5");
    EXPECT_EQ(Form1->Edit147->Text(), "-0.0025 V");
    User::TypeAndEnter(Form1->Edit148, "20");
    EXPECT_EQ(Form1->Edit147->Text(), "-0.0050 V");
}

TEST_F(MechanicalPanel, EmptyLoadStopsTheSolveAndTheGaugeLookUp)
{
    Open();
    User::TypeAndEnter(Form1->Edit146, "");
    EXPECT_EQ(TakeErrors(), QStringList({"'' is not a valid floating point value for Double type"}));
    Gauge("40");
    // The load is still empty, so choosing a gauge raises a fresh error, and the diameter stays at
    // the old gauge's 0.4600 instead of gauge 40's 0.0031.
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(Form1->Edit41->Text(), "0.4600 Inches");
}

TEST_F(MechanicalPanel, AdvisoryButtonOnlyInforms)
{
    Open();
    // The counter is compared after the click to show that the message comes without a solve.
    const int cycles = Form1->SolveCycles;
    User::Click(Form1->BitBtn11);
    EXPECT_EQ(TakeMessages(), QStringList({"Most online voltage drop calculators assume a 2-way wire path which is why "
                                           "they yield a 2X voltage drop comparatively."}));
    EXPECT_EQ(Form1->SolveCycles, cycles);
}

TEST_F(MechanicalPanel, EnterKeys)
{
    Open();
    EXPECT_EQ(EnterCycles(Form1->Edit146, "5"), 1);
    EXPECT_EQ(EnterCycles(Form1->Edit148, "10"), 1);
    // Enter in the gauge list or the drill chart must neither solve nor alter the chart. The
    // element type is spelled out because the two pointers differ in type.
    for (QWidget* w : std::initializer_list<QWidget*>{Form1->ComboBox3, Form1->Memo1}) {
        const int cycles = Form1->SolveCycles;
        const QString chart = Form1->Memo1->Text();
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_EQ(Form1->SolveCycles, cycles) << w->objectName().toStdString();
        EXPECT_EQ(Form1->Memo1->Text(), chart);
    }
}

TEST_F(MechanicalPanel, Charts)
{
    Open();
    const QStringList drills = Form1->Memo1->Lines();
    EXPECT_EQ(drills.size(), 123);
    // Fields are separated by tabs: drill name, inches, then millimetres, 0.0225 x 25.4 = 0.572.
    EXPECT_TRUE(drills.contains("74\t0.0225\t0.572"));
    EXPECT_TRUE(drills.contains("Z\t0.413\t10.49"));
    // Two classes for each of 25 sizes.
    EXPECT_EQ(Form1->Memo2->Lines().size(), 50);
    EXPECT_EQ(Form1->Memo4->Lines().size(), 18);
    EXPECT_TRUE(Form1->Memo1->ReadOnly());
    EXPECT_TRUE(Form1->Memo2->ReadOnly());
    // The metric chart accepts typing, so a Tab key that reached it could change its text; the Tab
    // test below guards against that.
    EXPECT_FALSE(Form1->Memo4->ReadOnly());
    // Each column caption starts left of its column's second field.
    EXPECT_LT(Form1->Label203->Left(), Form1->Label204->Left());
}

// The screw chart that is not in front is hidden, so Tab reaches only what the user sees
// and never types into the metric chart.
TEST_F(MechanicalPanel, TabReachesOnlyTheScrewChartInFront)
{
    // Walks the Tab order once round from the load box in the current unit mode, noting controls
    // that are covered and whether the metric chart was passed.
    auto check = [](bool metric) {
        EXPECT_EQ(Form1->GroupBox19->Visible(), !metric);
        EXPECT_EQ(Form1->GroupBox46->Visible(), metric);
        const QString chart = Form1->Memo4->Text();
        Form1->Edit146->setFocus(Qt::OtherFocusReason);
        QStringList unseen;
        bool back = false, metricChart = false;
        // The limit ends the walk if focus gets stuck in a loop that misses the load box; back
        // then stays false and the test fails.
        for (int i = 0; i < 300 && !back; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* w = QApplication::focusWidget();
            back = w == Form1->Edit146;
            metricChart = metricChart || w == Form1->Memo4;
            if (!w || Covered(w)) unseen << (w ? w->objectName() : QStringLiteral("(none)"));
        }
        EXPECT_TRUE(back) << "Tab comes back to the load box";
        EXPECT_EQ(unseen, QStringList()) << "controls reached under another";
        // Works both ways: the metric chart must be reached in metric and skipped in imperial.
        EXPECT_EQ(metricChart, metric) << "Tab passes through the metric chart when it shows";
        EXPECT_EQ(Form1->Memo4->Text(), chart) << "Tab types nothing into the metric chart";
    };
    for (const bool metricStart : {false, true}) {
        SCOPED_TRACE(metricStart ? "metric start" : "imperial start");
        // Stored before Open, so the program comes up in this unit system and the first check sees
        // the start state, not the result of a click.
        StoreSetting("Units", metricStart ? "1" : "0");
        Open();
        check(metricStart);
        Units(metricStart ? 0 : 1);
        check(!metricStart);
        // The return trip catches a chart that is hidden at the start but not hidden again after
        // being shown.
        Units(metricStart ? 1 : 0);
        check(metricStart);
        Restart();
    }
}

}  // namespace
