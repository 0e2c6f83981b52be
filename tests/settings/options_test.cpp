// The Options window as a user meets it: its controls, what each option stores,
// the colour themes, the limit boxes and the buttons.
#include <QApplication>
#include <QDesktopServices>
#include <QTest>
#include <QUrl>
#include <functional>

#include "app/entry.h"
#include "app/form1.h"
#include "calc/diffpair/crosstalk.h"
#include "fixture.h"
#include "settings/options.h"
#include "settings/settingsstore.h"
#include "settings/themes.h"

namespace {

// A name that was never stored reads as an empty string, which the tests below use as the sign
// that an option has not been written.
QString Stored(const QString& name) { return ReadSettings({name}).value(name); }

// A click on the box's indicator, where a user ticks it.
void ClickCheckBox(TCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, box->height() / 2)); }

// The full text of the conversion error. The tests compare it whole, so the offending text must
// appear in it exactly as typed.
QString ConversionError(const QString& text)
{
    return QStringLiteral("'%1' is not a valid floating point value for Double type").arg(text);
}

// The colours that tell the themes apart.
QList<QColor> Colors(const QPalette& p)
{
    // Four roles are enough to tell the shipped themes from each other; the theme list test checks
    // this for each pair.
    return {p.color(QPalette::Window), p.color(QPalette::WindowText), p.color(QPalette::Button),
            p.color(QPalette::Highlight)};
}

class OptionsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // The applied theme outlives a program start, as a style manager's does.
        ApplyTheme(QStringLiteral("Windows"));
    }
    // The main window's running count of solves. Its absolute value depends on what the start did,
    // so tests take it before an action and compare the difference.
    static int Cycles() { return Form1->SolveCycles; }
};

TEST_F(OptionsTest, WindowShowsItsControlsInTheirDesignState)
{
    StartProgram(".");
    EXPECT_EQ(Form6->Caption(), "Program Options - PCB Trellan");
    // The size of the content area, which leaves out the window frame and so does not depend on
    // the desktop.
    EXPECT_EQ(Form6->centralWidget()->size(), QSize(805, 365));
    EXPECT_EQ(Form6->minimumSize(), Form6->maximumSize()) << "a fixed-size dialog";
    const Qt::WindowFlags flags = Form6->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Form6->centralWidget()->palette().color(QPalette::Window), QColor(Qt::white));

    EXPECT_EQ(Form6->RadioGroup1->Caption(), "  IPC version for conductor calc  ");
    EXPECT_EQ(Form6->RadioGroup1->Items(), QStringList({"IPC-2152 with modifiers", "IPC-2152 without modifiers",
                                                        "IPC-2221A (Obsolete for amperage)"}));
    EXPECT_EQ(Form6->RadioGroup1->ItemIndex(), 0);
    EXPECT_EQ(Form6->RadioGroup2->Caption(), "  Conductor Etch Factor  ");
    EXPECT_EQ(Form6->RadioGroup2->Items(), QStringList({"Etch Factor 1:1", "Etch Factor 2:1", "None"}));
    EXPECT_EQ(Form6->RadioGroup2->ItemIndex(), 1);
    EXPECT_EQ(Form6->Edit1->Text(), "10");
    EXPECT_EQ(Form6->Edit2->Text(), "1");

    struct Box {
        TCheckBox* box;
        const char* caption;
        const char* group;
    };
    // The cast below relies on each check box being a direct child of its group box; a widget
    // placed in between would make it invalid.
    for (const Box& b : {Box{Form6->CheckBox1, "Enter copper weight manually", "  Copper Weight  "},
                         Box{Form6->CheckBox2, "Disable Via Height for via current", "  Via Properties  "},
                         Box{Form6->CheckBox3, "Use Microns", "  Metric Options  "}}) {
        EXPECT_EQ(b.box->Caption(), b.caption);
        EXPECT_FALSE(b.box->Checked()) << b.caption;
        EXPECT_EQ(static_cast<QGroupBox*>(b.box->parentWidget())->title(), b.group) << b.caption;
    }
    EXPECT_EQ(Form6->Edit1->parentWidget(), Form6->CheckBox2->parentWidget()) << "limits sit in the via group";
    EXPECT_EQ(Form6->Label1->Caption(), "Aspect Ratio Limit [X:1]");
    EXPECT_EQ(Form6->Label2->Caption(), "TH");
    EXPECT_EQ(Form6->Label3->Caption(), "uVia");
    EXPECT_EQ(Form6->GroupBox3->Caption(), "  Color Theme  ");
    EXPECT_FALSE(Form6->cbxVclStyles->isEditable()) << "a drop-down list";
    EXPECT_EQ(Form6->Button1->Caption(), "Close");
    EXPECT_EQ(Form6->BitBtn1->Caption(), "&Help");
    EXPECT_FALSE(Form6->BitBtn1->icon().isNull()) << "the standard help glyph";

    const std::pair<QWidget*, const char*> hints[] = {
        {Form6->RadioGroup1, "Choose between three IPC options to solve for amperage."},
        {Form6->RadioGroup2, "Select the conductor's etch factor."},
        {Form6->CheckBox1, "Select to enter copper weight manually."},
        {Form6->CheckBox3, "Use microns for metric calculations."},
        {Form6->Edit1, "Through hole via aspect ratio setting."},
        {Form6->Edit2, "Microvia aspect ratio setting."},
        {Form6->Button1, "Close"},
        {Form6->BitBtn1, "Open help on this topic."},
    };
    // Each hint is expected twice, as the pop-up text and as the status text.
    for (const auto& [w, hint] : hints) {
        EXPECT_EQ(w->toolTip(), hint) << w->objectName().toStdString();
        EXPECT_EQ(w->statusTip(), hint) << w->objectName().toStdString();
    }

    Form6->Show();
    EXPECT_FALSE(Form1->isHidden()) << "shown beside the main window";
    EXPECT_TRUE(Form6->Image73->isVisible()) << "the 2:1 picture for the design choice";
    EXPECT_FALSE(Form6->Image68->isVisible());
    EXPECT_FALSE(Form6->Image69->isVisible());
    // Pictures are drawn when they are painted, not when they are made visible. Grabbing the
    // widget forces a paint at once, so Rendered() can be asked without waiting for the event
    // loop.
    Form6->Image73->grab();
    EXPECT_TRUE(Form6->Image73->Rendered()) << "the picture is drawn";
    Form6->Close();
    // Closing drops the drawn pictures, and the next paint after a new Show has to produce them
    // again.
    EXPECT_FALSE(Form6->Image73->Rendered()) << "a closed window keeps no pictures";
    Form6->Show();
    Form6->Image73->grab();
    EXPECT_TRUE(Form6->Image73->Rendered()) << "drawn again when the window comes back";
}

TEST_F(OptionsTest, EveryOptionStoresItsTextAtOnce)
{
    StartProgram(".");
    Form6->Show();
    // One user action, the name and text it must leave in the store, and whether it is expected to
    // start exactly one solve or none.
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* name;
        const char* text;
        bool solves;
    };
    // The order matters, as each step must change the current state. The version starts at 0 and
    // is clicked 1, 2, 0; the etch factor starts at 1 and is clicked 0, 2, 1. The via height box
    // works in reverse: it disables, so ticking it stores "0". The theme comes last because
    // choosing one closes the window.
    const Step steps[] = {
        {"IPC 1", [] { User::ClickRadioItem(Form6->RadioGroup1, 1); }, "IPC_Version", "1", true},
        {"IPC 2", [] { User::ClickRadioItem(Form6->RadioGroup1, 2); }, "IPC_Version", "2", true},
        {"IPC 0", [] { User::ClickRadioItem(Form6->RadioGroup1, 0); }, "IPC_Version", "0", true},
        {"etch 1:1", [] { User::ClickRadioItem(Form6->RadioGroup2, 0); }, "Derating", "0", true},
        {"etch none", [] { User::ClickRadioItem(Form6->RadioGroup2, 2); }, "Derating", "2", true},
        {"etch 2:1", [] { User::ClickRadioItem(Form6->RadioGroup2, 1); }, "Derating", "1", true},
        {"via height off", [] { ClickCheckBox(Form6->CheckBox2); }, "Via_Height_Enable", "0", true},
        {"via height on", [] { ClickCheckBox(Form6->CheckBox2); }, "Via_Height_Enable", "1", true},
        {"manual copper on", [] { ClickCheckBox(Form6->CheckBox1); }, "Manual_Copper_Weight", "1", false},
        {"manual copper off", [] { ClickCheckBox(Form6->CheckBox1); }, "Manual_Copper_Weight", "0", false},
        {"theme", [] { User::ChooseComboItem(Form6->cbxVclStyles, 4); }, "Trellan_Theme", "4", false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Taken anew for each step, so that one step's solve is not counted against the next.
        const int before = Cycles();
        s.act();
        EXPECT_EQ(Stored(s.name), s.text);
        EXPECT_EQ(Cycles(), before + (s.solves ? 1 : 0));
    }
    EXPECT_EQ(TakeErrors(), QStringList());
}

TEST_F(OptionsTest, StoreComesBeforeOrAfterTheSolveAsEachOptionDoes)
{
    StartProgram(".");
    Form6->Show();
    // The order of storing and solving is made visible by a solve that fails. The error ends the
    // handler at that point, so a text found in the store was written before the solve, and a
    // missing one was due to be written after it.
    struct Row {
        const char* what;
        std::function<void()> act;
        const char* name;
        const char* text;
        bool storedBeforeSolve;
    };
    const Row rows[] = {
        // Relabelling the conductor panel solves before the version is stored.
        {"IPC version", [] { User::ClickRadioItem(Form6->RadioGroup1, 2); }, "IPC_Version", "2", false},
        {"etch factor", [] { User::ClickRadioItem(Form6->RadioGroup2, 0); }, "Derating", "0", true},
        {"via height", [] { ClickCheckBox(Form6->CheckBox2); }, "Via_Height_Enable", "0", true},
        {"TH limit", [] { Form6->Edit1->SetText("8"); }, "TH_Via_AR_Setting", "8", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // A rise the solve cannot read makes it stop with the conversion error.
        Form1->Edit1->SetText("x");
        ExpectOnlyMessages();
        r.act();
        EXPECT_EQ(TakeErrors(), QStringList({ConversionError("x")}));
        // The IPC version has not been stored in this run, so an empty text means that the handler
        // did not reach its write. The other three have theirs although the solve failed.
        EXPECT_EQ(Stored(r.name), r.storedBeforeSolve ? QString(r.text) : QString());
        // A readable rise goes back in before the next row, so that each row starts from a state
        // that can be solved.
        Form1->Edit1->SetText("20");
    }
}

TEST_F(OptionsTest, EtchChoiceShowsItsPictureHereAndWhenTheWindowIsShown)
{
    StartProgram(".");
    Form6->Show();
    // In the order of the radio items: 1:1, 2:1 and none. The index of a picture is therefore the
    // index of the choice that shows it.
    TImage* const pictures[] = {Form6->Image68, Form6->Image73, Form6->Image69};
    // The design choice is 1, so starting with 0 and ending with 1 makes each click a real change
    // and covers the way back to the first picture.
    for (int item : {0, 2, 1}) {
        SCOPED_TRACE(item);
        User::ClickRadioItem(Form6->RadioGroup2, item);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(pictures[i]->isVisible(), i == item) << i;
        EXPECT_TRUE(Form6->RadioGroup2->isVisible());
    }

    // Showing the window puts back the picture of the current choice.
    Form6->Hide();
    // With the handler removed, changing the selection no longer switches the picture. What is
    // visible after Show can then only come from the showing of the window.
    Form6->RadioGroup2->OnClick = nullptr;
    Form6->RadioGroup2->SetItemIndex(2);
    Form6->Show();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pictures[i]->isVisible(), i == 2) << i;
}

TEST_F(OptionsTest, TypingALimitStoresAndSolvesAtEveryKey)
{
    StartProgram(".");
    Form6->Show();
    Form6->Edit1->setFocus();
    // Selecting the text makes the first key replace the "10" in the box. The box then reads "1"
    // and after the second key "12", and both texts are stored although the first is only a step
    // on the way.
    Form6->Edit1->selectAll();
    const int before = Cycles();
    QTest::keyClick(Form6->Edit1, Qt::Key_1);
    EXPECT_EQ(Stored("TH_Via_AR_Setting"), "1");
    EXPECT_EQ(Cycles(), before + 1);
    QTest::keyClick(Form6->Edit1, Qt::Key_2);
    EXPECT_EQ(Stored("TH_Via_AR_Setting"), "12");
    EXPECT_EQ(Cycles(), before + 2);
    EXPECT_EQ(TakeErrors(), QStringList());
}

TEST_F(OptionsTest, LimitsAreStoredAsTheGeneralNumberTextOfTheLocale)
{
    struct Row {
        const char* separator;
        const char* typed;
        const char* stored;
    };
    // The typed text is read as a number and written out again in its general form: "010" loses
    // its zero, "2.50" its last digit, "1e2" becomes "100", and 0.000001 is small enough to turn
    // into "1E-6". The separator of the locale is kept, so "2,50" gives "2,5".
    const Row rows[] = {
        {".", "010", "10"},        {".", "2.50", "2.5"}, {".", "1e2", "100"},
        {".", "0.000001", "1E-6"}, {",", "2,50", "2,5"}, {",", "12", "12"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.separator << " " << r.typed);
        StartProgram(r.separator);
        for (const auto& [box, name] :
             {std::pair{Form6->Edit1, "TH_Via_AR_Setting"}, std::pair{Form6->Edit2, "UVia_AR_Setting"}}) {
            box->SetText(r.typed);
            EXPECT_EQ(Stored(name), r.stored);
            // Only the stored text is normalised. Rewriting the box while the user types would get
            // in the way of the next key.
            EXPECT_EQ(box->Text(), r.typed) << "the box keeps what was typed";
        }
        EXPECT_EQ(TakeErrors(), QStringList());
        Restart();
    }
}

TEST_F(OptionsTest, LimitTextThatIsNoNumberShowsTheErrorAndStoresNothing)
{
    struct Row {
        const char* separator;
        const char* typed;
    };
    // Besides plain words and an empty box, each separator is refused under the other one's
    // locale: "2,5" is no number where the point is in use, nor is "2.5" where the comma is.
    const Row rows[] = {{".", "abc"}, {".", ""}, {".", "2,5"}, {",", "2.5"}, {".", "1.2.3"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.separator << " '" << r.typed << "'");
        StartProgram(r.separator);
        // Puts a known text in the store before the bad one, so that the check below can tell
        // "left alone" from "never written" and from "cleared".
        Form6->Edit2->SetText("7");
        ExpectOnlyMessages();
        // Taken after the valid 7 has been solved, so only the refused text and the 3 that follows
        // it are counted.
        const int before = Cycles();
        Form6->Edit2->SetText(r.typed);
        EXPECT_EQ(TakeErrors(), QStringList({ConversionError(r.typed)}));
        EXPECT_EQ(Stored("UVia_AR_Setting"), "7");
        EXPECT_EQ(Cycles(), before) << "no solve";
        EXPECT_EQ(Form6->Edit2->Text(), r.typed);
        // The next valid text stores and solves as usual.
        Form6->Edit2->SetText("3");
        EXPECT_EQ(Stored("UVia_AR_Setting"), "3");
        EXPECT_EQ(Cycles(), before + 1);
        Restart();
    }
}

TEST_F(OptionsTest, ThemeListHoldsTheSystemThemeThenTheFourShippedOnes)
{
    StartProgram(".");
    EXPECT_EQ(Form6->cbxVclStyles->Items(),
              QStringList({"Windows", "Charcoal Dark Slate", "Charcoal HiRes", "Slate", "Windows10"}));
    // Each theme looks different, so applying one is visible.
    const QStringList names = ThemeNames();
    // Compares each pair once by starting j after i: five themes make ten comparisons.
    for (int i = 0; i < names.size(); ++i)
        for (int j = i + 1; j < names.size(); ++j)
            EXPECT_NE(Colors(ThemePalette(names[i])), Colors(ThemePalette(names[j])))
                << names[i].toStdString() << " / " << names[j].toStdString();
}

TEST_F(OptionsTest, CreatingTheWindowAppliesAndRewritesTheStoredTheme)
{
    // A stored value and the active theme before the window is created, and the selection and
    // stored text that must result.
    struct Row {
        const char* stored;  // nullptr: no value
        const char* active;  // the theme in use before the window is created
        int selected;
        const char* storedAfter;
    };
    // A number in the range 0 to 4 selects that theme. Empty text, a missing value and "abc" fall
    // back to 2. A number outside the range leaves the active theme selected, which is why "7"
    // gives 0 under Windows but 3 under Slate, and "-1" gives 4 under Windows10. The outcome is
    // written back, except where there was no value at all.
    const Row rows[] = {
        // No key at all: the theme applies, and the key is not created for it.
        {nullptr, "Windows", 2, ""}, {"", "Windows", 2, "2"},    {"0", "Slate", 0, "0"},   {"3", "Windows", 3, "3"},
        {"4", "Windows", 4, "4"},    {"abc", "Windows", 2, "2"}, {"7", "Windows", 0, "0"}, {"7", "Slate", 3, "3"},
        {"-1", "Windows10", 4, "4"}, {"1", "Windows", 1, "1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << (r.stored ? r.stored : "(none)") << " with " << r.active << " active");
        // Both the stored value and the active theme have to be in place before the start, because
        // the window reads them while it is created.
        if (r.stored) StoreSetting("Trellan_Theme", r.stored);
        ApplyTheme(r.active);
        StartProgram(".", false);
        const QString name = ThemeNames().at(r.selected);
        EXPECT_EQ(Form6->cbxVclStyles->ItemIndex(), r.selected);
        EXPECT_EQ(Form6->cbxVclStyles->Text(), name);
        EXPECT_EQ(Stored("Trellan_Theme"), r.storedAfter);
        EXPECT_EQ(Form1->Label363->Caption(), QString::number(r.selected));
        EXPECT_EQ(ActiveThemeName(), name);
        EXPECT_EQ(Colors(QApplication::palette()), Colors(ThemePalette(name)));
        EXPECT_EQ(TakeErrors(), QStringList());
        Restart();
    }
}

TEST_F(OptionsTest, ChoosingAThemeAppliesStoresAndClosesWithoutSolving)
{
    StartProgram(".");
    Form6->Show();
    // This text reaches the store only through a solve, so its absence at the end confirms, apart
    // from the cycle count, that choosing a theme solves nothing.
    Form1->Edit1->SetText("25");
    const int before = Cycles();
    User::ChooseComboItem(Form6->cbxVclStyles, 3);
    EXPECT_EQ(Stored("Trellan_Theme"), "3");
    EXPECT_EQ(ActiveThemeName(), "Slate");
    EXPECT_EQ(Colors(QApplication::palette()), Colors(ThemePalette("Slate")));
    // Lets pending events be delivered before the windows' own palettes are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Colors(Form1->palette()), Colors(ThemePalette("Slate"))) << "every window takes it";
    EXPECT_EQ(Colors(Form12->palette()), Colors(ThemePalette("Slate"))) << "every window takes it";
    EXPECT_FALSE(Form6->isVisible());
    EXPECT_EQ(Cycles(), before);
    EXPECT_NE(Stored("Temperature_R"), "25");
}

TEST_F(OptionsTest, CloseSolvesWhileTheTitleBarBoxOnlyCloses)
{
    StartProgram(".");
    Form1->Edit1->SetText("25");

    Form6->Show();
    // Disabled by hand so that the check after closing shows the Options window enabling it again,
    // whichever way it is closed.
    Form1->SetEnabled(false);
    int before = Cycles();
    User::Click(Form6->Button1);
    EXPECT_FALSE(Form6->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_EQ(Cycles(), before + 1);
    EXPECT_EQ(Stored("Temperature_R"), "25");

    Form6->Show();
    Form1->SetEnabled(false);
    before = Cycles();
    // The lower-case close() is Qt's own, the one a click on the title bar box leads to. It shares
    // the re-enabling of the main window with the Close button, but not the solve.
    Form6->close();
    EXPECT_FALSE(Form6->isVisible());
    EXPECT_TRUE(Form1->isEnabled());
    EXPECT_EQ(Cycles(), before);
}

TEST_F(OptionsTest, EnterInTheLimitBoxesAndOnTheTwoBoxesDoesNothingMore)
{
    StartProgram(".");
    Form6->Show();
    const QString stored = Stored("TH_Via_AR_Setting");
    const int before = Cycles();
    // Enter must neither toggle a check box nor trigger the default action of a dialog, so the
    // window has to stay open as well.
    for (QWidget* w : std::initializer_list<QWidget*>{Form6->Edit1, Form6->Edit2, Form6->CheckBox1, Form6->CheckBox3}) {
        w->setFocus();
        User::PressEnter(w);
    }
    EXPECT_EQ(Cycles(), before);
    EXPECT_EQ(Stored("TH_Via_AR_Setting"), stored);
    EXPECT_FALSE(Form6->CheckBox1->Checked());
    EXPECT_FALSE(Form6->CheckBox3->Checked());
    EXPECT_EQ(Form6->Edit1->Text(), "10");
    EXPECT_TRUE(Form6->isVisible());
}

TEST_F(OptionsTest, MicronsIsStoredOnlyInMetricUnitsAndAlwaysSolves)
{
    StartProgram(".");
    Form6->Show();
    int before = Cycles();
    ClickCheckBox(Form6->CheckBox3);
    EXPECT_EQ(Stored("Microns"), "");
    EXPECT_EQ(Cycles(), before + 1);
    // Clears the box again, so that the first click in metric units is a tick and stores "1".
    ClickCheckBox(Form6->CheckBox3);

    Form1->RadioGroup6->SetItemIndex(1);
    // Read again because the change of units may have moved the count. From here the tick and the
    // clearing add one solve each.
    before = Cycles();
    ClickCheckBox(Form6->CheckBox3);
    EXPECT_EQ(Stored("Microns"), "1");
    ClickCheckBox(Form6->CheckBox3);
    EXPECT_EQ(Stored("Microns"), "0");
    EXPECT_EQ(Cycles(), before + 2);
}

// Receives the addresses handed to the desktop.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Qt calls this slot by its name with the address, so it has to stay a slot with a QUrl
    // parameter, and the class needs Q_OBJECT and the moc file included at the end.
    void Open(const QUrl& url) { opened << url; }
};

TEST_F(OptionsTest, HelpButtonOpensTheMakersHelpPage)
{
    StartProgram(".");
    Form6->Show();
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "Open");
    User::Click(Form6->BitBtn1);
    // Unregistered before the fatal check below. If that check returned early with the handler
    // still set, Qt would be left with a pointer to a recorder that no longer exists.
    QDesktopServices::unsetUrlHandler("https");
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened[0].host(), MakerWebAddress);
    EXPECT_FALSE(recorder.opened[0].path().isEmpty()) << "a page of the site, not its front page";
    EXPECT_EQ(TakeErrors(), QStringList());
}

}  // namespace

#include "options_test.moc"
