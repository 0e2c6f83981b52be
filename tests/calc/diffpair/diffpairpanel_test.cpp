// "Differential Pairs / XTALK" as a user drives it: the six topologies in every
// unit and decimal mode, the checks with their messages, resets and nested solves,
// the target band, the protocol list and "Send to Via Calculator".
#include <QColor>

#include "app/form1.h"
#include "app/globals.h"
#include "fixture.h"
#include "refusals.h"
#include "settings/options.h"

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kLime(0, 255, 0);

// The values are the item indexes of RadioGroup3 and go straight to Topology(), so their order has
// to follow the radio group.
enum { kExternal, kSymmetric, kAsymmetric, kEmbedded, kShielded, kBroadside };

class DiffPairPanel : public ProgramTest {
protected:
    void Open(const QString& separator = QStringLiteral("."))
    {
        StartOn(QStringLiteral("DifferentialPairs1"), separator);
    }
    static void Topology(int item) { User::ClickRadioItem(Form1->RadioGroup3, item); }
    static void Metric() { User::ClickRadioItem(Form1->RadioGroup6, 1); }
    static void Imperial() { User::ClickRadioItem(Form1->RadioGroup6, 0); }
    // A click toggles the option, so a second call switches micrometres off again. The cleanup at
    // the end of several tests relies on that, while Metric() and Imperial() each select a fixed
    // item.
    static void Micrometres() { User::Click(Form6->CheckBox3); }
    // The coupling results: Zodd, Zeven, Kb, Kb', both dB, both NEXT.
    static QStringList Coupling()
    {
        // The order of the boxes is part of the contract: the expected lists are compared by
        // position, and the broadside test splits off the first entry, Zodd.
        QStringList out;
        for (TEdit* e : {Form1->Edit388, Form1->Edit389, Form1->Edit390, Form1->Edit391, Form1->Edit392, Form1->Edit393,
                         Form1->Edit396, Form1->Edit397})
            out << e->Text();
        return out;
    }
    // Works on its own copy of the list, so one table of expected texts with decimal points serves
    // the comma mode too.
    static QStringList Replace(QStringList texts, const char* from, const char* to)
    {
        for (QString& t : texts) t.replace(QLatin1String(from), QLatin1String(to));
        return texts;
    }
};

// The surface pair with the design inputs, as the window shows it.
const QStringList kDesignCoupling = {"50.490 Ohms", "118.971 Ohms", "0.2111",   "0.4041",
                                     "-13.512",     "-7.870",       "0.0064 V", "0.0123 V"};

// The values hang together. Zodd is half of Zdiff: 100.979 / 2 = 50.490. Zeven is Zo squared over
// Zodd: 77.504 * 77.504 / 50.490 = 118.971. Kb is (Zo - Zodd) / (Zo + Zodd) = 0.2111, and Kb' is
// the same quotient of Zeven and Zodd, 0.4041. The decibels are 20 log10 of these two.
TEST_F(DiffPairPanel, SurfacePairDesignCaseImperial)
{
    Open();
    EXPECT_EQ(Form1->Label56->Caption(), "2.10 mils");
    EXPECT_EQ(Form1->Label403->Caption(), "3289.27 mils");
    EXPECT_EQ(Form1->Edit28->Text(), "77.504 Ohms");
    EXPECT_EQ(Form1->Edit29->Text(), "100.979 Ohms");
    EXPECT_EQ(Coupling(), kDesignCoupling);
    // The band is the target of 100 Ohms plus and minus 12.5 percent. Zdiff lies inside it, hence
    // the lime indicator.
    EXPECT_EQ(Form1->Edit30->Text(), "112.500 Ohms");
    EXPECT_EQ(Form1->Edit31->Text(), "87.500 Ohms");
    EXPECT_EQ(Form1->Shape1->BrushColor(), kLime);
    EXPECT_EQ(Form1->Label46->Caption(), "12.5%");
    // W / H = 10 / 15 and S / H = 5 / 15.
    EXPECT_EQ(Form1->Label397->Caption(), "0.667");
    EXPECT_EQ(Form1->Label398->Caption(), "0.333");
    EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Label397), kBlack);
    EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Label398), kBlack);
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_TRUE(TakeErrors().isEmpty());
}

TEST_F(DiffPairPanel, SurfacePairInMetricAndMicrometres)
{
    struct Mode {
        const char* name;
        const char* separator;
    };
    for (const Mode& m : {Mode{"point", "."}, Mode{"comma", ","}}) {
        SCOPED_TRACE(m.name);
        const bool comma = m.separator[0] == ',';
        Open(QString::fromLatin1(m.separator));
        Metric();
        EXPECT_EQ(Form1->Edit21->Text(), comma ? "0,254" : "0.254");
        EXPECT_EQ(Form1->Edit398->Text(), comma ? "2,54" : "2.54");
        EXPECT_EQ(Form1->Edit399->Text(), "mm");
        const QStringList metric = {Form1->Label56->Caption(), Form1->Label403->Caption(), Form1->Edit28->Text(),
                                    Form1->Edit29->Text()};
        // The metric copper is 53 um where 2.10 mils would be 53.34 um, so the impedances differ
        // slightly from the imperial ones, 77.551 against 77.504 Ohms. The blank before 53 belongs
        // to the caption.
        const QStringList expected = {" 53 um", "83.55 mm", "77.551 Ohms", "101.041 Ohms"};
        EXPECT_EQ(metric, comma ? Replace(expected, ".", ",") : expected);
        Micrometres();
        EXPECT_EQ(Form1->Edit21->Text(), "254");
        EXPECT_EQ(Form1->Edit64->Text(), "um");
        const QStringList micrometres = {Form1->Label56->Caption(), Form1->Label403->Caption(), Form1->Edit28->Text(),
                                         Form1->Edit29->Text()};
        // Micrometres change the text of the input boxes, but the results must stay the same to
        // the last character.
        EXPECT_EQ(micrometres, metric);
        EXPECT_TRUE(TakeMessages().isEmpty());
        EXPECT_TRUE(TakeErrors().isEmpty());
        // The next start reads the stored units: leave them imperial.
        Micrometres();
        Imperial();
        // Called by hand to begin the next mode with a fresh program inside the same test. Stored
        // settings outlive this, which is why the units are put back first.
        TearDown();
        SetUp();
    }
}

TEST_F(DiffPairPanel, SurfacePairInDecimalCommaMode)
{
    Open(QStringLiteral(","));
    EXPECT_EQ(Form1->Label56->Caption(), "2,10 mils");
    EXPECT_EQ(Form1->Edit29->Text(), "100,979 Ohms");
    EXPECT_EQ(Coupling(), Replace(kDesignCoupling, ".", ","));
    EXPECT_EQ(Form1->Edit30->Text(), "112,500 Ohms");
    EXPECT_EQ(Form1->Label46->Caption(), "12,5%");
}

// The height behind W / H depends on the topology. The centred pair uses H1: 10 / 15 = 0.667. The
// off-centre pair uses H1 + H2 + thickness: 10 / (15 + 5 + 0.7) = 0.483. The embedded pair uses
// H2: 10 / 5 = 2.000.
TEST_F(DiffPairPanel, InnerTopologiesImperial)
{
    struct Case {
        const char* name;
        int topology;
        const char *w, *h1, *h2;
        const char *lsat, *zo, *zdiff, *wh, *sh;
        QStringList coupling;  // each row's own: a block that hands on a wrong Zdiff shows here
    };
    // clang-format off
    const Case cases[] = {
        {"centred", kSymmetric, "10", "15", "5",
         "2750.89 mils", "33.200 Ohms", "56.955 Ohms", "0.667", "0.333",
         {"28.477 Ohms", "38.706 Ohms", "0.0766", "0.1523", "-22.319", "-16.349", "0.0028 V", "0.0055 V"}},
        {"off centre wide", kAsymmetric, "10", "15", "5",
         "2750.89 mils", "36.650 Ohms", "59.693 Ohms", "0.483", "0.242",
         {"29.846 Ohms", "45.004 Ohms", "0.1023", "0.2025", "-19.801", "-13.871", "0.0037 V", "0.0074 V"}},
        {"off centre narrow", kAsymmetric, "5", "10", "8",
         "2750.89 mils", "56.467 Ohms", "93.484 Ohms", "0.267", "0.267",
         {"46.742 Ohms", "68.217 Ohms", "0.0942", "0.1868", "-20.516", "-14.572", "0.0034 V", "0.0068 V"}},
        {"embedded", kEmbedded, "10", "15", "5",
         "4330.66 mils", "102.753 Ohms", "167.737 Ohms", "2.000", "1.000",
         {"83.868 Ohms", "125.891 Ohms", "0.1012", "0.2003", "-19.897", "-13.965", "0.0023 V", "0.0046 V"}},
    };
    // clang-format on
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Topology(c.topology);
        // TypeInto fills the boxes without solving. The Enter in Edit27 comes last so that the
        // solve sees all three values of the row together.
        User::TypeInto(Form1->Edit21, QString::fromLatin1(c.w));
        User::TypeInto(Form1->Edit32, QString::fromLatin1(c.h2));
        User::TypeAndEnter(Form1->Edit27, QString::fromLatin1(c.h1));
        EXPECT_EQ(Form1->Label56->Caption(), "0.70 mils") << "the plating does not count";
        EXPECT_EQ(Form1->Label403->Caption(), c.lsat);
        EXPECT_EQ(Form1->Edit28->Text(), c.zo);
        EXPECT_EQ(Form1->Edit29->Text(), c.zdiff);
        EXPECT_EQ(Form1->Label397->Caption(), c.wh);
        EXPECT_EQ(Form1->Label398->Caption(), c.sh);
        EXPECT_EQ(Coupling(), c.coupling);
    }
    EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(DiffPairPanel, InnerTopologiesAlikeInEveryUnit)
{
    struct Case {
        const char* name;
        int topology;
        // One value serves both unit systems, which is why it is compared with a tolerance of 0.1.
        // The metric length matches the imperial one: 2750.89 mils * 0.0254 = 69.87 mm.
        double zdiff;       // ohms, the same board in mils and in millimetres
        double metricLsat;  // mm
    };
    const Case cases[] = {
        {"centred", kSymmetric, 56.9, 69.87},   {"off centre", kAsymmetric, 59.7, 69.87},
        {"embedded", kEmbedded, 167.7, 110.0},  {"broadside shielded", kShielded, 43.7, 69.87},
        {"broadside", kBroadside, 47.3, 69.87},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        Topology(c.topology);
        Metric();
        // Up to the metric copper table (0.018 mm for 0.7 mils).
        EXPECT_NEAR(ValueOf(Form1->Edit29->Text()), c.zdiff, 0.1);
        EXPECT_TRUE(Form1->Label403->Caption().endsWith(" mm"));
        EXPECT_NEAR(ValueOf(Form1->Label403->Caption()), c.metricLsat, 0.1);
        const QStringList metric = {Form1->Edit28->Text(), Form1->Edit29->Text(), Form1->Label397->Caption(),
                                    Form1->Label398->Caption(), Form1->Label403->Caption()};
        const QStringList coupling = Coupling();
        Micrometres();
        // 15 mils * 25.4 = 381 um, which shows that the boxes were converted before the results
        // are compared.
        EXPECT_EQ(Form1->Edit27->Text(), "381");
        EXPECT_EQ((QStringList{Form1->Edit28->Text(), Form1->Edit29->Text(), Form1->Label397->Caption(),
                               Form1->Label398->Caption(), Form1->Label403->Caption()}),
                  metric);
        EXPECT_EQ(Coupling(), coupling);
        EXPECT_TRUE(TakeMessages().isEmpty());
        // The next start reads the stored units: leave them imperial.
        Micrometres();
        Imperial();
        TearDown();
        SetUp();
    }
}

TEST_F(DiffPairPanel, EqualHeightsShowTheSymmetricNotice)
{
    Open();
    Topology(kAsymmetric);
    EXPECT_FALSE(Form1->Label106->Visible());
    // The heights are typed as 10.0 and 10, so the notice has to depend on equal numbers and not
    // on equal text.
    User::TypeInto(Form1->Edit32, "10.0");
    User::TypeAndEnter(Form1->Edit27, "10");
    // The notice is advice: the impedance is still computed and shown.
    EXPECT_EQ(Form1->Edit28->Text(), "47.273 Ohms");
    for (TLabel* l : {Form1->Label106, Form1->Label110, Form1->Label284}) EXPECT_TRUE(l->Visible());
    EXPECT_EQ(Form1->Label106->Caption(), "Attention!");
    EXPECT_EQ(Form1->Label110->Caption(), "Please use Edge Cpld Int");
    EXPECT_EQ(Form1->Label284->Caption(), "Sym Calculator if H1 = H2");
    EXPECT_EQ(Form1->Label284->Top(), 48);

    User::TypeAndEnter(Form1->Edit27, "11");
    // Different heights hide the three labels and also move Label284 back from 48 to 52.
    for (TLabel* l : {Form1->Label106, Form1->Label110, Form1->Label284}) EXPECT_FALSE(l->Visible());
    EXPECT_EQ(Form1->Label284->Top(), 52);

    // Another topology hides the notice and leaves the label where it is.
    User::TypeAndEnter(Form1->Edit27, "10");
    Topology(kSymmetric);
    for (TLabel* l : {Form1->Label106, Form1->Label110, Form1->Label284}) EXPECT_FALSE(l->Visible());
    EXPECT_EQ(Form1->Label284->Top(), 48);
}

TEST_F(DiffPairPanel, OffCentrePairWithoutImpedanceSaysSo)
{
    Open();
    Topology(kAsymmetric);
    // Makes sure a real impedance is on show first, so the N/A below must have been written over
    // it by the solve.
    ASSERT_EQ(Form1->Edit28->Text(), "36.650 Ohms");
    User::TypeInto(Form1->Edit21, "0");
    User::TypeInto(Form1->Edit32, "0");
    User::TypeAndEnter(Form1->Edit27, "0");
    EXPECT_EQ(Form1->Edit28->Text(), "N/A");
    EXPECT_EQ(Form1->Edit29->Text(), "N/A");
    EXPECT_EQ(Coupling(), QStringList(8, QStringLiteral("N/A")));
    EXPECT_EQ(Form1->Shape1->BrushColor(), kRed);
    // This length does not depend on the impedance, so it keeps its value while the impedances and
    // the coupling results turn to N/A.
    EXPECT_EQ(Form1->Label403->Caption(), "2750.89 mils");
    EXPECT_TRUE(TakeErrors().isEmpty());
}

// Without a Zo there is no Zeven and no coupling, so Zodd, half of Zdiff, is the one coupling
// result left: 43.730 / 2 = 21.865. The embedded topology is solved before each row because it
// leaves a Zo of its own, which would fill the other boxes if it were used by mistake.
TEST_F(DiffPairPanel, BroadsidePairsHaveNoSingleConductorResults)
{
    struct Case {
        const char* name;
        int topology;
        const char* zdiff;
        double zodd;
    };
    const Case cases[] = {
        {"shielded", kShielded, "43.730 Ohms", 21.865},
        {"not shielded", kBroadside, "47.315 Ohms", 23.66},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Whatever impedance another topology left.
        Topology(kEmbedded);
        Topology(c.topology);
        EXPECT_FALSE(Form1->Edit28->Visible());
        EXPECT_EQ(Form1->Label403->Caption(), "2750.89 mils");
        EXPECT_EQ(Form1->Edit29->Text(), c.zdiff);
        EXPECT_NEAR(ValueOf(Form1->Edit388->Text()), c.zodd, 0.005);
        // mid(1) skips Zodd, and the other seven boxes must read N/A.
        EXPECT_EQ(Coupling().mid(1), QStringList(7, QStringLiteral("N/A")));
        EXPECT_EQ(Form1->Label397->Caption(), "0.667");
    }
    EXPECT_TRUE(TakeMessages().isEmpty());
}

// The stack is refused when H is not above 2t + S. With t = 0.7 and S = 5 the limit is 6.4, and
// 6.4 itself is refused. The height put back is 4t + S = 2.8 + 5 = 7.8.
const char* const kStackRefused = "Conductor height can't be less than or equal to conductor thickness + spacing";

// One nested solve; Zdiff of the height put back.
const RefusalTable& kBroadsideRefusals = AddRefusalTable(
    {"DiffPairBroadside",
     "DifferentialPairs1",
     [](const RefusedInput& c) { User::ClickRadioItem(Form1->RadioGroup3, c.subtype); },
     {
         RefusedInput{"shielded", &TForm1::Edit27, "6", kStackRefused, "7.8", 2, ".", 0, kShielded}.Shows(
             &TForm1::Edit29, "16.227 Ohms"),
         RefusedInput{"shielded at the limit", &TForm1::Edit27, "6.4", kStackRefused, "7.8", 2, ".", 0, kShielded}
             .Shows(&TForm1::Edit29, "16.227 Ohms"),
         RefusedInput{"shielded comma", &TForm1::Edit27, "6", kStackRefused, "7,8", 2, ",", 0, kShielded}.Shows(
             &TForm1::Edit29, "16,227 Ohms"),
         RefusedInput{"not shielded", &TForm1::Edit27, "6", kStackRefused, "7.8", 2, ".", 0, kBroadside}.Shows(
             &TForm1::Edit29, "47.315 Ohms"),
     }});

TEST_F(DiffPairPanel, BroadsideStackThatDoesNotFitIsResetAndSolvedOnce)
{
    for (const RefusedInput& c : kBroadsideRefusals.rows) {
        SCOPED_TRACE(c.name);
        Open(QString::fromLatin1(c.separator));
        // Clicks the row's topology, which has to be chosen before the height is entered because
        // the check belongs to the broadside pairs.
        kBroadsideRefusals.prepare(c);
        ExpectRefused(c);
        // W over the height put back, 10 / 7.8 = 1.282, so the ratio is computed from the
        // corrected height and not from the one typed.
        EXPECT_EQ(Form1->Label397->Caption(), *c.separator == ',' ? "1,282" : "1.282");
        Restart();
    }
}

TEST_F(DiffPairPanel, BroadsideStackJustAboveTheLimitPasses)
{
    Open();
    Topology(kShielded);
    // One cycle means that no reset took place, since a refusal counts the nested solve as a
    // second one.
    EXPECT_EQ(EnterCycles(Form1->Edit27, "6.400001"), 1);
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_EQ(Form1->Edit27->Text(), "6.400001");
    // Just above the limit almost no dielectric is left beyond copper and spacing, so the
    // impedance comes close to zero.
    EXPECT_NEAR(ValueOf(Form1->Edit29->Text()), 0, 0.0005);
}

TEST_F(DiffPairPanel, BroadsideResetInMicrometresWritesMicrometres)
{
    Open();
    Topology(kShielded);
    Metric();
    Micrometres();
    User::TypeInto(Form1->Edit21, "254");
    User::TypeInto(Form1->Edit26, "127");
    // With 18 um of copper the limit is 2 * 18 + 127 = 163 um, so 150 is refused.
    User::TypeAndEnter(Form1->Edit27, "150");
    EXPECT_EQ(TakeMessages().size(), 1);
    EXPECT_EQ(Form1->Edit27->Text(), "199");  // 4 x 18 + 127
    Micrometres();
    Imperial();
}

// With copper this thin, 4t + S is written back as 5, which is still not above 2t + S. The value
// put back would therefore be refused in its turn, and each refusal starts another solve. Two
// cycles and a single message show that the chain stops after the first reset.
TEST_F(DiffPairPanel, ResetThatFailsAgainDoesNotSolveWithoutEnd)
{
    Open();
    Form6->CheckBox1->SetChecked(true);  // copper weight entered by hand
    User::TypeAndEnter(Form1->Edit136, "1e-16");
    ExpectOnlyMessages();
    struct Case {
        const char* name;
        int topology;
        const char* zdiff;
    };
    for (const Case& c : {Case{"shielded", kShielded, "0.000 Ohms"}, Case{"not shielded", kBroadside, "50.530 Ohms"}}) {
        SCOPED_TRACE(c.name);
        // The row before left a height of 5. Setting 15 first lets the change of topology solve
        // without a refusal.
        User::TypeAndEnter(Form1->Edit27, "15");
        Topology(c.topology);
        ExpectOnlyMessages();
        EXPECT_EQ(EnterCycles(Form1->Edit27, "4"), 2);
        EXPECT_EQ(TakeMessages().size(), 1);
        EXPECT_EQ(Form1->Edit27->Text(), "5");
        EXPECT_EQ(Form1->Edit29->Text(), c.zdiff);
        EXPECT_EQ(Form1->Label397->Caption(), "2.000");
    }
    Form6->CheckBox1->SetChecked(false);
}

// Two boxes are bad at once, so the complaint that appears tells which is read first. The copper
// error ends the solve, and the Er of 0.5 is neither reported nor raised to 1.
TEST_F(DiffPairPanel, ManualCopperIsJudgedBeforeTheDielectricConstant)
{
    Open();
    Form6->CheckBox1->SetChecked(true);  // copper weight entered by hand
    User::TypeInto(Form1->Edit136, "thin");
    User::TypeInto(Form1->Edit7, "0.5");
    User::PressEnter(Form1->Edit21);
    EXPECT_EQ(TakeErrors(), QStringList{"'thin' is not a valid floating point value for Double type"});
    EXPECT_EQ(TakeMessages(), QStringList()) << "the solve ended before the Er check";
    EXPECT_EQ(Form1->Edit7->Text(), "0.5");
    Form6->CheckBox1->SetChecked(false);
}

const char* const kErBelowOne = "Minimum dielectric constant value can't be less than 1";

// No nested solve; Zo of an Er of 1.
const RefusalTable& kErRefusals = AddRefusalTable(
    {"DiffPairEr",
     "DifferentialPairs1",
     [](const RefusedInput&) {},
     {
         RefusedInput{"one passes", &TForm1::Edit7, "1", "", "1", 1}.Shows(&TForm1::Edit28, "122.391 Ohms"),
         RefusedInput{"half", &TForm1::Edit7, "0.5", kErBelowOne, "1", 1}.Shows(&TForm1::Edit28, "122.391 Ohms"),
         RefusedInput{"just below one", &TForm1::Edit7, "0.99", kErBelowOne, "1", 1}.Shows(&TForm1::Edit28,
                                                                                           "122.391 Ohms"),
         RefusedInput{"negative", &TForm1::Edit7, "-1", kErBelowOne, "1", 1}.Shows(&TForm1::Edit28, "122.391 Ohms"),
     }});

// The rows run in one program without a restart. That works because each of them ends with 1 in
// the Er box, typed or put back.
TEST_F(DiffPairPanel, DielectricConstantBelowOneComputesWithOne)
{
    Open();
    for (const RefusedInput& c : kErRefusals.rows) {
        SCOPED_TRACE(c.name);
        ExpectRefused(c);
        EXPECT_FALSE(Form1->Label403->Caption().contains("NAN"));
    }
}

TEST_F(DiffPairPanel, UnreadableTargetLeavesTheWindowAsOneSolveLeftIt)
{
    Open();
    // A height of 30 would change Zdiff. As 100.979 Ohms is still shown afterwards, the failed
    // solve wrote none of the results checked here, although the height itself was readable.
    User::TypeInto(Form1->Edit27, "30");
    User::TypeAndEnter(Form1->Edit151, "");
    EXPECT_EQ(TakeErrors().size(), 1);
    EXPECT_EQ(Form1->Edit29->Text(), "100.979 Ohms");
    EXPECT_EQ(Form1->Edit30->Text(), "112.500 Ohms");
    EXPECT_EQ(Form1->Shape1->BrushColor(), kLime);
}

// W / H may run from 0.1 to 3, and both bounds pass: 1.5 / 15 = 0.1 and 45 / 15 = 3. At 35 / 10 =
// 3.5 the caption gets a warning and turns red, but the ratio is still shown.
TEST_F(DiffPairPanel, RatioRestrictions)
{
    struct Case {
        const char* name;
        const char* separator;
        const char *w, *h;
        const char* text;
        QColor colour;
    };
    const Case cases[] = {
        {"lower bound", ".", "1.5", "15", "0.100", kBlack},
        {"upper bound", ".", "45", "15", "3.000", kBlack},
        {"above", ".", "35", "10", "3.500 Warning!", kRed},
        {"above, comma", ",", "35", "10", "3,500 Warning!", kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(QString::fromLatin1(c.separator));
        User::TypeInto(Form1->Edit21, QString::fromLatin1(c.w));
        User::TypeAndEnter(Form1->Edit27, QString::fromLatin1(c.h));
        EXPECT_EQ(Form1->Label397->Caption(), c.text);
        EXPECT_PRED2(PaintedAs, PaintedTextColour(Form1->Label397), c.colour);
        TearDown();
        SetUp();
    }
}

TEST_F(DiffPairPanel, UncoupledPairShowsInfiniteDecibels)
{
    Open();
    // With the conductors this far apart the coupling becomes exactly zero, and its logarithm is
    // minus infinity. A coupling that was merely small would also read 0.0000 but show a finite
    // number of decibels.
    User::TypeAndEnter(Form1->Edit26, "20000");
    EXPECT_EQ(Form1->Edit390->Text(), "0.0000");
    EXPECT_EQ(Form1->Edit392->Text(), "-INF");
    EXPECT_EQ(Form1->Edit396->Text(), "0.0000 V");
}

// Position p stands for (p + 1) * 2.5 percent: 0 gives 2.5, 2 gives 7.5 and 9 gives 25. The band
// edges follow from the target of 100 Ohms.
TEST_F(DiffPairPanel, ToleranceSlider)
{
    struct Case {
        const char* name;
        const char* separator;
        int position;
        const char *caption, *upper, *lower;
    };
    const Case cases[] = {
        {"narrowest", ".", 0, "2.5%", "102.500 Ohms", "97.500 Ohms"},
        {"7.5 percent, comma", ",", 2, "7,5%", "107,500 Ohms", "92,500 Ohms"},
        {"widest", ".", 9, "25%", "125.000 Ohms", "75.000 Ohms"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(QString::fromLatin1(c.separator));
        // The counter is read after the start, because solves made while opening the panel count
        // too. The slider has to add exactly one.
        const int before = Form1->SolveCycles;
        Form1->TrackBar1->SetPosition(c.position);
        EXPECT_EQ(Form1->SolveCycles - before, 1);
        EXPECT_EQ(Form1->Label46->Caption(), c.caption);
        EXPECT_EQ(Form1->Edit30->Text(), c.upper);
        EXPECT_EQ(Form1->Edit31->Text(), c.lower);
        TearDown();
        SetUp();
    }
}

TEST_F(DiffPairPanel, TargetOutsideTheBandTurnsTheIndicatorRed)
{
    Open();
    // A target of 200 Ohms puts the band at 175 to 225, well above the Zdiff of about 101 Ohms.
    // Going back to 100 shows that the indicator also recovers.
    User::TypeAndEnter(Form1->Edit151, "200");
    EXPECT_EQ(Form1->Shape1->BrushColor(), kRed);
    User::TypeAndEnter(Form1->Edit151, "100");
    EXPECT_EQ(Form1->Shape1->BrushColor(), kLime);
}

TEST_F(DiffPairPanel, ProtocolListAndTargetBox)
{
    Open();
    ASSERT_EQ(Form1->ComboBox5->ItemCount(), 18);
    EXPECT_EQ(Form1->ComboBox5->Text(), "DDR2 CLK/DQS");
    struct Case {
        const char* name;
        int item;
        const char* target;
    };
    // The order of the rows matters: Custom writes no target of its own, so its expected 95 is
    // what the row before it left in the box.
    const Case cases[] = {
        {"PCIe Gen3", 14, "85"},
        {"USB 2.X", 3, "90"},
        {"DisplayPort Eaglelake", 10, "95"},
        {"Custom keeps the target", 17, "95"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = Form1->SolveCycles;
        User::ChooseComboItem(Form1->ComboBox5, c.item);
        EXPECT_EQ(Form1->SolveCycles - before, 1);
        EXPECT_EQ(Form1->Edit151->Text(), c.target);
        // The factor is the upper edge of the default band of 12.5 percent.
        EXPECT_NEAR(ValueOf(Form1->Edit30->Text()), ValueOf(QString::fromLatin1(c.target)) * 1.125, 0.0005);
    }

    // Clicking into the target box clears it and marks the protocol custom; leaving it empty restores the default.
    User::ChooseComboItem(Form1->ComboBox5, 14);
    // Neither emptying the target nor restoring it may solve, so the count is taken here and
    // compared at the end. The target is 85 at this point, which tells a restored default of 100
    // from a restored previous value.
    const int before = Form1->SolveCycles;
    User::Click(Form1->Edit151);
    EXPECT_EQ(Form1->Edit151->Text(), "");
    EXPECT_EQ(Form1->ComboBox5->ItemIndex(), 17);
    Form1->Edit21->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Form1->Edit151->Text(), "100");
    EXPECT_EQ(Form1->ComboBox5->ItemIndex(), 0);
    EXPECT_EQ(Form1->SolveCycles, before);
}

TEST_F(DiffPairPanel, CautionButton)
{
    Open();
    User::Click(Form1->BitBtn6);
    EXPECT_EQ(TakeMessages(),
              QStringList{"These values are subject to variations, please consult datasheets for specific values"});
}

TEST_F(DiffPairPanel, EnterKeys)
{
    Open();
    for (TEdit* box : {Form1->Edit21, Form1->Edit26, Form1->Edit27, Form1->Edit151, Form1->Edit394, Form1->Edit398,
                       Form1->Edit400}) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QString text = box->Text();
        // Each box gets its own text back, so the solve must happen without any change of value,
        // exactly once, and must leave the text as typed.
        EXPECT_EQ(EnterCycles(box, text), 1);
        EXPECT_EQ(box->Text(), text);
    }
    const int before = Form1->SolveCycles;
    User::PressEnter(Form1->ComboBox5);
    EXPECT_EQ(Form1->SolveCycles, before);
}

TEST_F(DiffPairPanel, TopologySelectorArrangesThePanel)
{
    struct Case {
        int topology;
        // A function and not a pointer to the image, so that Form1 is read when the row is
        // checked.
        TImage* (*drawing)();
        const char* caption;
        const char* hint;
        bool secondHeight, zo, plating;
        int voltageTop;
    };
    const Case cases[] = {
        {kExternal, [] { return Form1->Image1; }, "Conductor Height (H)",
         "Enter the conductor's distance above its reference plane.", false, true, true, 232},
        {kSymmetric, [] { return Form1->Image4; }, "Conductor Height (H)",
         "Enter the distance between the two reference planes.", false, true, false, 232},
        {kAsymmetric, [] { return Form1->Image23; }, "Conductor Height (H1)",
         "Enter the conductor's distance above its reference plane.", true, true, false, 288},
        {kEmbedded, [] { return Form1->Image21; }, "Conductor Height (H1)",
         "Enter the conductor's distance above its reference plane.", true, true, false, 288},
        {kShielded, [] { return Form1->Image17; }, "Conductor Height (H)",
         "Enter the distance between the two reference planes.", false, false, false, 232},
        {kBroadside, [] { return Form1->Image18; }, "Conductor Height (H)", "Enter the thickness of the substrate.",
         false, false, false, 232},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.topology);
        Topology(c.topology);
        for (TImage* i : {Form1->Image1, Form1->Image4, Form1->Image23, Form1->Image21, Form1->Image17, Form1->Image18})
            EXPECT_EQ(i->Visible(), i == c.drawing());
        EXPECT_EQ(Form1->Label40->Caption(), c.caption);
        EXPECT_EQ(Form1->Edit27->Hint(), c.hint);
        EXPECT_EQ(Form1->Edit32->Visible(), c.secondHeight);
        EXPECT_EQ(Form1->Label58->Visible(), c.secondHeight);
        EXPECT_EQ(Form1->Edit28->Visible(), c.zo);
        EXPECT_EQ(Form1->Label43->Visible(), c.zo);
        EXPECT_EQ(Form1->RadioGroup1->Enabled(), c.plating);
        EXPECT_EQ(Form1->Edit394->Top(), c.voltageTop);
        // The label keeps a distance of 88 from the voltage box, so the block moves down as a
        // whole, from 232 to 288, to make room for the second height.
        EXPECT_EQ(Form1->Label401->Top(), c.voltageTop + 88);
        // The copper choice stays available in all six topologies, unlike the plating choice
        // above.
        EXPECT_TRUE(Form1->RadioGroup4->Enabled());
    }
    // These two topologies share the second height box but not its meaning, so its hint has to
    // change with the topology.
    Topology(kAsymmetric);
    EXPECT_EQ(Form1->Edit32->Hint(), "Enter the conductor's distance below its reference plane.");
    Topology(kEmbedded);
    EXPECT_EQ(Form1->Edit32->Hint(), "Enter the thickness of the substrate.");
}

TEST_F(DiffPairPanel, PlatingCountsOnlyForTheSurfacePair)
{
    Open();
    const QString before = Form1->Edit28->Text();
    User::ClickRadioItem(Form1->RadioGroup1, 0);  // bare board
    // Without plating just the base copper of 0.70 mils remains of the 2.10 mils, and the surface
    // pair's impedance changes with it.
    EXPECT_EQ(Form1->Label56->Caption(), "0.70 mils");
    EXPECT_NE(Form1->Edit28->Text(), before);
    Topology(kSymmetric);
    // Taken while the bare board is selected. Choosing a plating afterwards and solving again must
    // give the same text, because inner conductors are not plated.
    const QString symmetric = Form1->Edit28->Text();
    User::ClickRadioItem(Form1->RadioGroup1, 2);
    Topology(kSymmetric);
    EXPECT_EQ(Form1->Edit28->Text(), symmetric);
}

TEST_F(DiffPairPanel, SendSwitchesToTheViaStubMode)
{
    struct Case {
        const char* name;
        const char* separator;
        // At a height of 0 the impedance is not finite. There is nothing to send then and the stub
        // box keeps its text, but the switch to the via calculator and its stub mode still
        // happens.
        const char* height;
        const char* sent;  // the stub box's text afterwards; null: as it was
    };
    for (const Case& c : {Case{"finite", ".", "15", "100.979"}, Case{"finiteComma", ",", "15", "100,979"},
                          Case{"infiniteKeepsTheBox", ".", "0", nullptr}}) {
        SCOPED_TRACE(c.name);
        Open(c.separator);
        User::TypeAndEnter(Form1->Edit27, QString::fromLatin1(c.height));
        const QString before = Form1->Edit386->Text();
        User::Click(Form1->Button18);
        EXPECT_EQ(CurrentCalculator, Calculator::ViaProperties);
        EXPECT_EQ(Form1->RadioGroup5->ItemIndex(), 1);
        EXPECT_EQ(Form1->RadioGroup5->Item(1), "Via Stub Length");
        // The number is sent without its unit and with the decimal separator in use, since the
        // target is an input box.
        EXPECT_EQ(Form1->Edit386->Text(), c.sent ? QString::fromLatin1(c.sent) : before);
        EXPECT_TRUE(Form1->Edit386->isVisible());
        EXPECT_TRUE(TakeErrors().isEmpty());
        TearDown();
        SetUp();
    }
}

// Coupled formulas can go below zero: the results stay as computed, but the via calculator
// receives no impedance of zero or below.
TEST_F(DiffPairPanel, SendKeepsTheViaBoxForAnImpedanceBelowZero)
{
    Open();
    Topology(kShielded);
    User::TypeInto(Form1->Edit21, "10");
    User::TypeInto(Form1->Edit26, "1");
    // The stack passes the height check, as 2 * 0.7 + 1 = 2.4 is below 5. The formula nevertheless
    // gives a negative Zdiff for a conductor this wide, and the panel shows it unchanged.
    User::TypeAndEnter(Form1->Edit27, "5");
    EXPECT_EQ(Form1->Edit29->Text(), "-7.782 Ohms");
    const QString before = Form1->Edit386->Text();
    User::Click(Form1->Button18);
    EXPECT_EQ(Form1->RadioGroup5->ItemIndex(), 1);
    EXPECT_EQ(Form1->Edit386->Text(), before);
    EXPECT_TRUE(TakeErrors().isEmpty());
}

// Both values of the via calculator's Information panel read "N/A" once the pair solves.
TEST_F(DiffPairPanel, ViaThermalValuesReadNotApplicable)
{
    StartProgram();
    User::ChooseMenu(QStringLiteral("ViaProperties1"));
    User::PressEnter(Form1->Edit3);
    // Stops the test unless the via calculator has filled both labels with numbers, since
    // otherwise the N/A below would prove nothing about the pair's solve.
    ASSERT_EQ(Form1->Label110->Caption(), "179.3 °C/W");
    ASSERT_EQ(Form1->Label285->Caption(), "17.9 °C/W per via");
    User::ChooseMenu(QStringLiteral("DifferentialPairs1"));
    EXPECT_EQ(Form1->Label110->Caption(), "N/A");
    EXPECT_EQ(Form1->Label285->Caption(), "N/A");
    ExpectOnlyMessages();
}

// W equal to the thickness: the formula's value, continuous with its neighbours.
TEST_F(DiffPairPanel, OffCentrePairWithWidthEqualToThickness)
{
    Open();
    Topology(kAsymmetric);
    User::ClickRadioItem(Form1->RadioGroup4, 6);  // 3 oz: 4.2 mils
    // The neighbours lie 1e-7 to either side of the thickness. All three widths must give the same
    // three decimals, so a jump or an undefined value at exact equality would show.
    for (const char* w : {"4.2", "4.2000001", "4.1999999"}) {
        SCOPED_TRACE(w);
        User::TypeInto(Form1->Edit21, QString::fromLatin1(w));
        User::TypeInto(Form1->Edit27, "5");
        User::TypeAndEnter(Form1->Edit32, "6");
        EXPECT_EQ(Form1->Edit28->Text(), "42.466 Ohms");
        EXPECT_EQ(Form1->Edit29->Text(), "72.695 Ohms");
    }
    EXPECT_TRUE(TakeMessages().isEmpty());
}

}  // namespace
