// The main window frame as a user meets it.
#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "app/calculators.h"
#include "app/form1.h"
#include "calc/conductor/designrules.h"
#include "calc/diffpair/crosstalk.h"
#include "fixture.h"
#include "gui/application.h"
#include "output/about.h"
#include "output/references.h"
#include "settings/installer.h"
#include "settings/options.h"
#include "settings/splash.h"

namespace {

using FrameTest = ProgramTest;

// What each calculator is called: its "&Program Function" item and caption, its tab and its group box.
struct CalculatorNames {
    // The position in the menu and the tab strip comes from TabOf of this value, so the order of
    // the rows in kNames does not matter.
    Calculator calculator;
    const char* menuItem;
    // Here "&" marks the Alt key and "&&" stands for one shown ampersand. The menu test compares
    // the words and the Alt key separately.
    const char* menuCaption;
    // Compared as it stands with the strip's tab text, so a shown ampersand stays doubled here.
    const char* tab;
    // Compared exactly, so the spaces around the words are part of the expected caption.
    const char* box;
};
// These names are written out rather than taken from CalculatorTable(), so changing a menu name or
// caption in the table alone fails the menu test. The loops over this array check just its rows,
// so a new calculator needs a row here for its tab and box captions to be checked.
const CalculatorNames kNames[] = {
    {Calculator::Bandwidth, "SignalProperties1", "&Bandwidth && Max Conductor Length",
     "Bandwidth && Max Conductor Length", " Bandwidth && Max Conductor Length "},
    {Calculator::ConductorImpedance, "RFImpedances1", "Conductor &Impedance", "Conductor Impedance",
     " Conductor Impedance "},
    {Calculator::ConductorProperties, "ConductorProperties1", "&Conductor Properties", "Conductor Properties",
     " Conductor Characteristics "},
    {Calculator::Conversions, "ConversionData1", "C&onversion Calculator", "Conversion Calculator",
     " Units Conversion Data "},
    {Calculator::DifferentialPairs, "DifferentialPairs1", "&Differential Pair Calculator", "Differential Pairs / XTALK",
     " Differential Pairs "},
    {Calculator::EmbeddedResistors, "EmbeddedRs1", "Embedded &Resistors", "Embedded Resistors",
     "  PTF Embedded Resistors  "},
    {Calculator::ErEffective, "ErEffective1", "Er Effecti&ve", "Er Effective", " Er Effective "},
    {Calculator::FusingCurrent, "FuseCurrent1", "&Fusing Current", "Fusing Current", " Fusing Current "},
    {Calculator::MechanicalInformation, "Mechanical1", "&Mechanical Information", "Mechanical Information",
     " Mechanical Info "},
    {Calculator::ConductorSpacing, "ConductorSpacing1", "M&inimum Conductor &Spacing", "Min Conductor Spacing",
     " Minimum Conductor Spacing "},
    {Calculator::OhmsLaw, "OhmsLaw1", "&Ohm's Law", "Ohm's Law", " Ohm's Law "},
    {Calculator::Padstack, "Padstacks1", "&Padstack Calculator", "Padstack Calculator", " Padstack Calculator "},
    {Calculator::PdnCalculator, "PDNImpedance1", "P&DN Calculator", "PDN Calculator", " Plane Information "},
    {Calculator::PlanarInductors, "PlanarInductors1", "Planar I&nductors", "Planar Inductors",
     " Planar Inductors Calculator "},
    {Calculator::PpmXtal, "PPMCalculator1", "PPM-XTAL C&alculator", "PPM-XTAL Calculator", " PPM Calculator "},
    {Calculator::ThermalManagement, "ThermalManagement1", "&Thermal Management", "Thermal Management",
     " Thermal Management "},
    {Calculator::ViaProperties, "ViaProperties1", "&Via Properties", "Via Properties", " Via Characteristics "},
    {Calculator::Wavelength, "WavelengthCalculator1", "Wavelength Calc&ulator", "Wavelength Calculator",
     " Wavelength Calculator "},
    {Calculator::Reactance, "XlXcReactance1", "&XC XL Reactance", "XL-XC Reactance", " XC XL Reactance "},
};

TEST_F(FrameTest, WindowHasItsCaptionFixedSizeAndBorder)
{
    StartProgram();
    EXPECT_EQ(Form1->Caption(), "Quillon PCB Design, Inc. - PCB Trellan V8.47 - " + MakerWebAddress);
    EXPECT_EQ(Form1->centralWidget()->size(), QSize(963, 763));
    // The menu bar sits above the 963 by 763 client area, so the window's height is 763 plus
    // whatever height the bar takes under the current style.
    EXPECT_EQ(Form1->height(), 763 + Form1->menuBar()->height());
    // Qt holds a window at a fixed size when its minimum and maximum are equal, which is why the
    // two are compared with each other rather than with numbers.
    EXPECT_EQ(Form1->minimumSize(), Form1->maximumSize()) << "the window cannot be resized";
    const Qt::WindowFlags flags = Form1->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(Application->Title(), "Quillon PCB Design Trellan");
}

TEST_F(FrameTest, SecondaryWindowsHaveTheirCaptionsAndClientSizes)
{
    StartProgram(".", false);
    // The client size is that of the form's central widget, so window borders and title bar do not
    // count.
    struct Case {
        TForm* form;
        QString caption;
        QSize client;
    };
    const Case cases[] = {
        {Form2, "About Quillon PCB Design, Inc. - PCB Trellan", {556, 299}},
        {Form4, "", {761, 609}},
        {Form5, "Program References", {551, 287}},
        {Form6, "Program Options - PCB Trellan", {805, 365}},
        {Form8, "Registry Key Install...", {477, 293}},
        {Form11, "PCB Design Rules", {755, 460}},
        {Form12, "Crosstalk Calculator", {481, 409}},
    };
    // The checks are EXPECTs, so one wrong form does not keep the later ones from being checked.
    // Form4 has an empty caption, so a wrong size there is reported with no caption beside it.
    for (const Case& c : cases) {
        EXPECT_EQ(c.form->Caption(), c.caption);
        EXPECT_EQ(c.form->centralWidget()->size(), c.client) << c.caption.toStdString();
        EXPECT_FALSE(c.form->isVisible()) << "secondary windows start hidden";
    }
}

// The words a menu item shows: its text without the Alt-key markers ("&&" is one "&").
QString Words(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A marker is skipped and the character after it is copied unseen, so "&&" gives "&" and
        // "M&inimum Conductor &Spacing" gives "Minimum Conductor Spacing". An "&" at the very end
        // has nothing to mark and is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// Read from the menu bar, as the user meets it: what the bar shows and what each menu it
// opens holds.
TEST_F(FrameTest, MenuBarHoldsTheMenusInOrderWithResourcesHiddenAndTheDividerDisabled)
{
    StartProgram();
    // The actions include hidden ones: EDAResources1 is found in this list further down although
    // the shown items leave it out.
    const QList<QAction*> bar = Form1->MainMenu1->actions();
    EXPECT_EQ(ShownItems(bar),
              QStringList({"&File", "&Program Function", "&Tools", "&Help", "|", "&Contact Quillon PCB Design, Inc."}));
    // Finds a bar item by its component name, not its caption, and gives null when there is none.
    // Each name is therefore asserted before its item is used.
    const auto onBar = [&bar](const char* name) {
        const auto it = std::find_if(bar.begin(), bar.end(), [name](QAction* a) { return a->objectName() == name; });
        return it == bar.end() ? nullptr : *it;
    };
    ASSERT_TRUE(onBar("Divider1"));
    EXPECT_FALSE(onBar("Divider1")->isEnabled());
    ASSERT_TRUE(onBar("EDAResources1"));
    EXPECT_FALSE(onBar("EDAResources1")->isVisible());
    for (const char* menu : {"File1", "ProgramFunction1", "Tools1", "Help1", "Feedback1"}) {
        // The && stops at a missing item, so menu() is not called on null. Failing here ends the
        // test, and the lines below can open File1 and ProgramFunction1 without asking again.
        ASSERT_TRUE(onBar(menu) && onBar(menu)->menu()) << menu << " opens no menu from the bar";
        EXPECT_TRUE(onBar(menu)->isEnabled()) << menu;
    }

    EXPECT_EQ(ShownItems(onBar("File1")->menu()->actions()),
              QStringList({"Printer &Setup", "&Print Form", "-", "&Export", "&Import", "-", "&Exit"}));

    // The calculators' items in tab order, each with its component name, then a divider and
    // the crosstalk calculator's submenu.
    const QList<QAction*> program = onBar("ProgramFunction1")->menu()->actions();
    // The calculators take indexes 0 to CalculatorCount - 1, the divider CalculatorCount and the
    // submenu CalculatorCount + 1. The size is asserted because all the indexing below relies on
    // it.
    ASSERT_EQ(program.size(), CalculatorCount + 2);
    for (const CalculatorRow& row : CalculatorTable()) {
        const QAction* item = program[TabOf(row.calculator)];
        EXPECT_EQ(item->objectName(), row.menuItem);
        // Words drops the markers, so this line alone would accept an Alt key moved to another
        // letter; the mnemonic comparison after it catches that.
        EXPECT_EQ(Words(item->text()), Words(row.menuCaption));
        EXPECT_EQ(QKeySequence::mnemonic(item->text()), QKeySequence::mnemonic(row.menuCaption)) << row.menuItem;
        EXPECT_TRUE(item->isVisible() && item->isEnabled()) << row.menuItem;
    }
    for (const CalculatorNames& n : kNames) {
        const QAction* item = program[TabOf(n.calculator)];
        // Name and words are joined into one string so that a failure shows both, such as
        // "OhmsLaw1 Ohm's Law".
        EXPECT_EQ(item->objectName() + ' ' + Words(item->text()), QString(n.menuItem) + ' ' + Words(n.menuCaption));
        EXPECT_EQ(QKeySequence::mnemonic(item->text()), QKeySequence::mnemonic(n.menuCaption)) << n.menuItem;
    }
    // One caption is also compared raw, which shows that the menu text itself keeps the doubled
    // ampersand.
    EXPECT_EQ(program[0]->text(), "&Bandwidth && Max Conductor Length");
    EXPECT_EQ(program[CalculatorCount]->objectName(), "N3");
    EXPECT_TRUE(program[CalculatorCount]->isSeparator());
    QAction* unsupported = program[CalculatorCount + 1];
    EXPECT_EQ(unsupported->objectName() + ' ' + unsupported->text(), "Unsupported1 Unsupported");
    ASSERT_TRUE(unsupported->menu());
    EXPECT_EQ(ShownItems(unsupported->menu()->actions()), QStringList{"Crosstalk Calculator"});
}

TEST_F(FrameTest, TabStripHoldsEveryCalculatorFindableByCaption)
{
    StartProgram();
    const QStringList tabs = Form1->TabControl1->Tabs();
    // Asserted first, since at() must not be given an index outside the list.
    ASSERT_EQ(tabs.size(), CalculatorCount);
    for (const CalculatorNames& n : kNames) EXPECT_EQ(tabs.at(TabOf(n.calculator)), n.tab);
    EXPECT_EQ(tabs.first(), "Bandwidth && Max Conductor Length");
    EXPECT_EQ(Form1->TabControl1->TabIndex(), TabOf(Calculator::ViaProperties))
        << "a first start shows the via calculator";
    // Reads the caption at the selected index, so the start tab is confirmed by its text as well
    // as by TabOf.
    EXPECT_EQ(tabs.at(Form1->TabControl1->TabIndex()), "Via Properties");

    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(Form1->TabControl1);
    ASSERT_NE(strip, nullptr);
    QStringList names;
    // Only children with the page tab role are collected, so another kind of child, such as a
    // scroll button, does not upset the count below.
    for (int i = 0; i < strip->childCount(); ++i)
        if (strip->child(i)->role() == QAccessible::PageTab) names << strip->child(i)->text(QAccessible::Name);
    // Assistive tools get the caption as it is read: the tab's "&&" arrives as a single "&".
    EXPECT_TRUE(names.contains("Bandwidth & Max Conductor Length"));
    EXPECT_TRUE(names.contains("Ohm's Law"));
    EXPECT_EQ(names.size(), CalculatorCount);
}

TEST_F(FrameTest, CalculatorGroupBoxesHaveTheirCaptionsAndShareOnePlace)
{
    StartProgram();
    for (const CalculatorNames& n : kNames) EXPECT_EQ(Form1->CalculatorBox(n.calculator)->Caption(), n.box);
    for (const CalculatorRow& row : CalculatorTable()) {
        TGroupBox* box = Form1->CalculatorBox(row.calculator);
        // Geometry is relative to the parent, so equal rectangles mean the same place only
        // together with the check that Panel1 is the parent of every box.
        EXPECT_EQ(box->geometry(), QRect(10, 8, 576, 561)) << row.menuItem;
        EXPECT_EQ(box->parentWidget(), Form1->Panel1);
    }
}

TEST_F(FrameTest, StatusBarShowsTheHintUnderTheMouseAndTheClock)
{
    StartProgram();
    // The window has to be on screen before the mouse is moved over it, or the button would not
    // get the move that brings up its hint.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    QTest::mouseMove(Form1->Button1);
    QApplication::processEvents();
    EXPECT_EQ(Form1->StatusBar1->PanelText(0), "Solve using the given inputs.");

    EXPECT_EQ(Form1->Timer1->Interval(), 750);
    EXPECT_TRUE(Form1->Timer1->Enabled());
    // The timer's handler is called directly, so the clock panel is filled without waiting out the
    // 750 ms interval.
    Form1->Timer1Timer(Form1->Timer1);
    EXPECT_EQ(Form1->StatusBar1->PanelText(1), TForm1::ClockText());
    EXPECT_TRUE(Form1->StatusBar1->PanelLabel(1)->alignment() & Qt::AlignRight);
}

TEST_F(FrameTest, InputBoxesAreKnownToAssistiveToolsByNameWithTheirHint)
{
    StartProgram(".");
    QAccessibleInterface* er = QAccessible::queryAccessibleInterface(Form1->Edit7);
    ASSERT_NE(er, nullptr);
    // The accessible name is the component name, the value is the text in the box and the
    // description is its hint.
    EXPECT_EQ(er->text(QAccessible::Name), "Edit7");
    EXPECT_EQ(er->text(QAccessible::Value), "4.6");
    EXPECT_EQ(er->text(QAccessible::Description), Form1->Edit7->Hint());
    // Button 1 is the second choice, as the items run Imperial, Metric from index 0.
    QAccessibleInterface* units = QAccessible::queryAccessibleInterface(Form1->RadioGroup6->Button(1));
    EXPECT_EQ(units->text(QAccessible::Name), "Metric");
    // A group inside another group is named by its own caption, also after the switch renames it.
    User::ChooseMenu("DifferentialPairs1");
    // Read after the differential pair calculator is chosen, since these captions are the ones
    // expected once the switch has been made.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Form1->RadioGroup3)->text(QAccessible::Name),
              " Differential Layer ");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Form1->GroupBox6)->text(QAccessible::Name),
              " Bandwidth & Max Conductor Length ");
}

TEST_F(FrameTest, HiddenStateControlsStartAsDesigned)
{
    StartProgram(".", false);
    EXPECT_EQ(Form1->Label165->Caption(), "Label165");
    EXPECT_FALSE(Form1->Label165->Visible());
    EXPECT_FALSE(Form1->Label301->Visible());
    // The label already holds its error text while hidden, so visibility alone decides whether the
    // user sees the message.
    EXPECT_EQ(Form1->Label301->Caption(), "Registry Keys Error! CLICK ME!");
    EXPECT_FALSE(Form1->Button3->Visible());
    EXPECT_EQ(Form1->RadioGroup6->Items(), QStringList({"Imperial", "Metric"}));
    EXPECT_EQ(Form1->RadioGroup6->ItemIndex(), 0);
}

// The window system gets the caption alone: a display name of the application
// would be added to every title.
TEST_F(FrameTest, WindowTitlesAreExactlyTheCaptions)
{
    StartProgram();
    // Qt returns the application name when no display name was set, so equal values are what an
    // unset one looks like.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName())
        << "no display name is set";
    const std::pair<TForm*, QString> windows[] = {
        {Form1, "Quillon PCB Design, Inc. - PCB Trellan V8.47 - " + MakerWebAddress},
        {Form6, "Program Options - PCB Trellan"},
        {Form8, "Registry Key Install..."},
    };
    for (const auto& [window, caption] : windows) {
        // A widget's native window may not exist until it is shown, so Show comes before
        // windowHandle() is asked for.
        window->Show();
        ASSERT_TRUE(window->windowHandle()) << caption.toStdString();
        // This reads the title from the QWindow, one step nearer the window system than the form's
        // own Caption().
        EXPECT_EQ(window->windowHandle()->title(), caption);
    }
    EXPECT_EQ(Application->Title(), "Quillon PCB Design Trellan") << "message boxes keep the title";
}

}  // namespace
