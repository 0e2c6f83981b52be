// The material-temperature warning and the status clock, one tick at a time.
#include "app/form1.h"
#include "app/globals.h"
#include "fixture.h"

namespace {

const char kWarning[] = "WARNING! Material temperature exceeded!";
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);

class WarningTick : public ProgramTest {
protected:
    void Start()
    {
        StartProgram(".");
        // The timer's own ticks would race the test's.
        Form1->Timer1->SetEnabled(false);
    }
    // One tick; the clock text is checked against the clock on both sides of it.
    void Tick()
    {
        before_ = TForm1::ClockText();
        Form1->Timer1Timer(Form1->Timer1);
        after_ = TForm1::ClockText();
    }
    static QString Panel() { return Form1->StatusBar1->PanelText(1); }
    static Qt::Alignment Alignment()
    {
        return Form1->StatusBar1->PanelLabel(1)->alignment() & Qt::AlignHorizontal_Mask;
    }
    bool ShowsClock() const { return (Panel() == before_ || Panel() == after_) && Alignment() == Qt::AlignRight; }
    static bool ShowsWarning() { return Panel() == kWarning && Alignment() == Qt::AlignLeft; }
    // The colour given, as painted: the text's colour in the window, the theme's shade of it read back.
    static QColor Colour()
    {
        const QColor painted = PaintedTextColour(Form1->Edit17);
        for (const QColor& given : {kRed, kNavy})
            if (PaintedAs(painted, given)) return given;
        return painted;
    }
    static void Temperatures(const char* rise, const char* ambient)
    {
        User::TypeInto(Form1->Edit1, rise);
        User::TypeAndEnter(Form1->Edit2, ambient);
    }

private:
    QString before_, after_;
};

TEST_F(WarningTick, RiseAndAmbientAgainstTg)
{
    Start();
    ASSERT_EQ(Form1->Edit66->Text(), "130");
    struct Case {
        const char *rise, *ambient;
        bool warning;
    };
    const Case cases[] = {
        {"20", "22", false}, {"110", "22", true}, {"108", "22", false},  // exactly 130 is not above it
        {"109", "22", true}, {"20", "22", false},                        // the warning lasts as long as its condition
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rise << " + " << c.ambient);
        Temperatures(c.rise, c.ambient);
        Tick();
        EXPECT_DOUBLE_EQ(MaterialTg, 130);
        EXPECT_EQ(ShowsWarning(), c.warning) << Panel().toStdString();
        EXPECT_EQ(ShowsClock(), !c.warning) << Panel().toStdString();
        EXPECT_EQ(Colour(), c.warning ? kRed : kNavy);
    }
}

TEST_F(WarningTick, LoadedTemperatureOfAnEarlierRunCountsOnAnyTab)
{
    Start();
    User::ChooseMenu(QStringLiteral("OhmsLaw1"));
    struct Case {
        double loadedC, tgC, loadedF, tgF;
        bool warning;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false},     {140, 130, 0, 0, true},  // a metric run left its degrees C
        {130, 130, 0, 0, false}, {0, 0, 267, 266, true},  // an imperial run left its degrees F
        {0, 0, 266, 266, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.loadedC << " C / " << c.loadedF << " F");
        LoadedTemperatureC = c.loadedC;
        MaterialTgC = c.tgC;
        LoadedTemperatureF = c.loadedF;
        MaterialTgF = c.tgF;
        Tick();
        EXPECT_EQ(ShowsWarning(), c.warning);
        EXPECT_EQ(Colour(), c.warning ? kRed : kNavy);
    }
}

TEST_F(WarningTick, TgWithoutNumber)
{
    Start();
    Temperatures("150", "22");
    Tick();
    ASSERT_TRUE(ShowsWarning());

    // Emptied for typing: the clock, and the colours stay as they were.
    Form1->Edit66->SetText(QString());
    Tick();
    EXPECT_TRUE(ShowsClock());
    EXPECT_EQ(Colour(), kRed);
    EXPECT_DOUBLE_EQ(MaterialTg, 130);

    // Half typed: no error at any tick, the last limit kept, the clock shown.
    Form1->Edit66->SetText("1x");
    for (int i = 0; i < 3; ++i) Tick();
    EXPECT_TRUE(TakeErrors().isEmpty());
    EXPECT_TRUE(TakeMessages().isEmpty());
    EXPECT_TRUE(ShowsClock());
    EXPECT_DOUBLE_EQ(MaterialTg, 130);

    // A number again: compared at once.
    Form1->Edit66->SetText("200");
    Tick();
    EXPECT_DOUBLE_EQ(MaterialTg, 200);
    EXPECT_TRUE(ShowsClock());
    EXPECT_EQ(Colour(), kNavy);
    Form1->Edit66->SetText("170");
    Tick();
    EXPECT_TRUE(ShowsWarning());
    EXPECT_EQ(Colour(), kRed);

    // A material without a Tg: the clock and navy whatever the temperatures.
    const int material = Form1->ComboBox1->findText("RO2800");
    ASSERT_GE(material, 0);
    User::ChooseComboItem(Form1->ComboBox1, material);
    ASSERT_EQ(Form1->Edit66->Text(), "N/A");
    Tick();
    EXPECT_TRUE(ShowsClock());
    EXPECT_EQ(Colour(), kNavy);
    EXPECT_DOUBLE_EQ(MaterialTg, 170);
}

// Typed over while the warning shows, with no empty tick between: the clock comes back at
// the next tick, the limit stored before is kept, and no error is raised.
TEST_F(WarningTick, FromTheWarningStraightToTextThatIsNoNumber)
{
    Start();
    Temperatures("150", "22");
    for (const char* typed : {"1x", "abc", "-"}) {
        SCOPED_TRACE(typed);
        User::TypeInto(Form1->Edit66, "140");  // not the material's own Tg
        Tick();
        ASSERT_TRUE(ShowsWarning()) << Panel().toStdString();
        User::TypeInto(Form1->Edit66, typed);
        Tick();
        EXPECT_TRUE(ShowsClock()) << Panel().toStdString();
        EXPECT_DOUBLE_EQ(MaterialTg, 140);
        Tick();
        EXPECT_TRUE(ShowsClock()) << "and it stays";
        EXPECT_TRUE(dialogs->records.empty()) << "no message and no error";
    }
}

TEST_F(WarningTick, FirstTicksShowTheClock)
{
    StartProgram(".", /*show=*/false);
    Form1->Timer1->SetEnabled(false);
    Tick();
    EXPECT_TRUE(ShowsClock());
    EXPECT_EQ(Colour(), kNavy);
}

}  // namespace
