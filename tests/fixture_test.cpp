// The fixture's start helper: it leaves the program where the suite asked, and a
// message or an error that nobody expected on the way fails the test instead of
// going unseen.
#include <QDir>
#include <QFile>
#include <QPointer>
#include <gtest/gtest-spi.h>

#include "app/calculators.h"
#include "app/form1.h"
#include "app/globals.h"
#include "calc/diffpair/crosstalk.h"
#include "fixture.h"
#include "gui/application.h"
#include "gui/shell.h"
#include "settings/decimalcomma.h"
#include "settings/otherwindows.h"
#include "settings/unitswitch.h"

namespace {

struct StartCase {
    const char* name;
    const char* item;  // "": the calculator the program opens with
    const char* separator;
    LengthUnit unit;
    const char* shown;  // the menu item of the calculator shown afterwards
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartOnTest : public ProgramTest {
protected:
    QString Ini() const { return Config() + "/Quillon PCB Design, Inc./PCB Trellan.ini"; }
    // A settings file the program cannot read: the start says so in a message.
    void DamageSettings() const
    {
        ASSERT_TRUE(QDir().mkpath(Config() + "/Quillon PCB Design, Inc."));
        QFile f(Ini());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nProgram=7\nnot a value\n");
    }
};

class StartOnPlaces : public StartOnTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartOnPlaces, LeavesTheProgramOnTheCalculatorInTheSeparatorAndUnit)
{
    const StartCase& c = GetParam();
    StartOn(QString::fromLatin1(c.item), QString::fromLatin1(c.separator), c.unit);
    EXPECT_STREQ(RowOf(CurrentCalculator).menuItem, c.shown);
    EXPECT_EQ(DecimalCommaOn(), QByteArray(c.separator) == ",");
    EXPECT_EQ(Units::Current().Length(), c.unit);
    EXPECT_TRUE(dialogs->records.empty()) << "what the way showed is looked at and forgotten";
}

INSTANTIATE_TEST_SUITE_P(Rows, StartOnPlaces,
                         ::testing::Values(StartCase{"OpensWith", "", ".", LengthUnit::Mils, "ViaProperties1"},
                                           StartCase{"PadstackMicrometresComma", "Padstacks1", ",",
                                                     LengthUnit::Micrometres, "Padstacks1"},
                                           StartCase{"ConductorMillimetres", "ConductorProperties1", ".",
                                                     LengthUnit::Millimetres, "ConductorProperties1"}),
                         [](const ::testing::TestParamInfo<StartCase>& row) { return std::string(row.param.name); });

TEST_F(StartOnTest, AMessageOnTheWayFailsTheStartUnlessExpected)
{
    DamageSettings();
    EXPECT_NONFATAL_FAILURE(StartOn(QStringLiteral("ConductorProperties1")),
                            "a message nobody expected: \"The settings file");

    Restart();
    DamageSettings();
    const QString notice = QStringLiteral(
                               "The settings file \"%1\" could not be read. It has been kept as \"%2\", and "
                               "the program starts with the default settings.")
                               .arg(QDir::toNativeSeparators(Ini()), QDir::toNativeSeparators(Ini() + ".damaged-2"));
    StartOn(QStringLiteral("ConductorProperties1"), QStringLiteral("."), LengthUnit::Mils, {notice});
}

TEST_F(StartOnTest, AnErrorIsNeverTakenForQuiet)
{
    StartOn(QStringLiteral("ConductorProperties1"));
    // Every solve now fails on the length box.
    User::TypeAndEnter(Form1->Edit18, QStringLiteral("abc"));
    User::PressEnter(Form1->Edit15);
    EXPECT_NONFATAL_FAILURE(ExpectOnlyMessages(),
                            "an error nobody expected: \"'abc' is not a valid floating point value");
    EXPECT_TRUE(dialogs->records.empty());

    // An expected text that never came fails too.
    EXPECT_NONFATAL_FAILURE(ExpectOnlyMessages({QStringLiteral("Minimum conductor length can't be less than 1mil")}),
                            "an expected message not shown: \"Minimum conductor length");
}

// A solve that throws on every run: the way to the calculator, or a refusal's table row, shows
// the error, and the fixture must fail on it however well the rest went.
TEST_F(StartOnTest, ASolveThatThrowsFailsTheStart)
{
    QObject window;  // a window whose solve, run after the main window's, always fails
    AddOtherWindowSolve(&window, [](TObject*) { throw Exception(QStringLiteral("the solve failed")); });
    EXPECT_NONFATAL_FAILURE(
        StartOn(QStringLiteral("ConductorProperties1"), QStringLiteral("."), LengthUnit::Millimetres),
        "an error nobody expected: \"the solve failed\"");
}

TEST_F(StartOnTest, ASolveThatThrowsFailsARefusal)
{
    StartOn(QStringLiteral("ConductorProperties1"));
    // A row of a refusal table that holds in the program as it is...
    const RefusedInput rise{
        "TemperatureRise", &TForm1::Edit1, "500", "Maximum temperature rise can't be greater than 200C", "200", 1};
    ExpectRefused(rise);
    // ...and the same row where the calculator's own solve fails on every Enter: the refusal is
    // still shown and put back, so only the error tells.
    RefusedInput failing = rise;
    failing.before = {{&TForm1::Edit18, "abc"}};
    EXPECT_NONFATAL_FAILURE(ExpectRefused(failing), "'abc' is not a valid floating point value");
}

// What the case never looked at fails it at its end: TearDown runs the check.
TEST_F(StartOnTest, WhatNobodyTookFailsTheCaseAtItsEnd)
{
    StartOn(QStringLiteral("ConductorProperties1"));
    User::TypeAndEnter(Form1->Edit18, QStringLiteral("abc"));
    EXPECT_EQ(TakeMessages(), QStringList()) << "taking the messages leaves the errors";
    EXPECT_NONFATAL_FAILURE(ExpectAllTaken(*dialogs), "an error nobody took: \"'abc' is not a valid");
    EXPECT_TRUE(dialogs->records.empty());

    User::TypeAndEnter(Form1->Edit18, QStringLiteral("1"));
    User::TypeAndEnter(Form1->Edit1, QStringLiteral("500"));
    EXPECT_EQ(TakeErrors(), QStringList()) << "taking the errors leaves the messages";
    EXPECT_NONFATAL_FAILURE(ExpectAllTaken(*dialogs), "a message nobody took: \"Maximum temperature rise");

    User::TypeAndEnter(Form1->Edit18, QStringLiteral("abc"));
    EXPECT_NONFATAL_FAILURE(Restart(), "an error nobody took: \"'abc' is not a valid");
}

// An error is taken as an error and a message as a message: the same text in the other kind
// fails, so a failing solve never passes where the test expected the program's own refusal.
TEST_F(StartOnTest, AnExpectedTextOfTheOtherKindFails)
{
    StartOn(QStringLiteral("ConductorProperties1"));
    const QString error = QStringLiteral("'abc' is not a valid floating point value for Double type");
    User::TypeAndEnter(Form1->Edit18, QStringLiteral("abc"));
    EXPECT_NONFATAL_FAILURE(ExpectOnlyMessages({error}), "an error where a message was expected: \"'abc'");
    User::TypeAndEnter(Form1->Edit18, QStringLiteral("abc"));
    ExpectOnlyMessages({}, {error});

    User::TypeAndEnter(Form1->Edit18, QStringLiteral("1"));
    const QString refusal = QStringLiteral("Maximum temperature rise can't be greater than 200C");
    User::TypeAndEnter(Form1->Edit1, QStringLiteral("500"));
    EXPECT_NONFATAL_FAILURE(ExpectOnlyMessages({}, {refusal}), "a message where an error was expected: \"Maximum");
    User::TypeAndEnter(Form1->Edit1, QStringLiteral("500"));
    ExpectOnlyMessages({refusal});
    EXPECT_NONFATAL_FAILURE(ExpectOnlyMessages({}, {error}), "an expected error not shown: \"'abc'");
}

// What the program says while it closes is looked at too, after its windows are gone.
TEST_F(StartOnTest, AMessageWhileTheProgramClosesFailsTheCase)
{
    StartOn(QStringLiteral("ConductorProperties1"));
    QObject::connect(Form1, &QObject::destroyed, [] { ShowMessage(QStringLiteral("said while closing")); });
    EXPECT_NONFATAL_FAILURE(Restart(),
                            "while the program closed unread:\na message nobody took: \"said while closing\"");
}

// What the program asked of the desktop and nobody took fails the case at its end, and on the
// way out; taking it clears it.
TEST_F(StartOnTest, WhatTheDesktopWasAskedAndNobodyTookFailsTheCase)
{
    StartOn(QStringLiteral("ConductorProperties1"));
    const QString site = QStringLiteral("https://www.quillonpcbdesign.com/");
    User::Click(Form1->Image6);
    EXPECT_NONFATAL_FAILURE(ExpectAllTaken(Recorded()), "opened: \"https://www.quillonpcbdesign.com/\"");
    User::Click(Form1->Image6);
    EXPECT_NONFATAL_FAILURE(Restart(), "untaken:\nopened: \"https://www.quillonpcbdesign.com/\"");

    StartOn(QStringLiteral("ConductorProperties1"));
    User::Click(Form1->Image6);
    EXPECT_EQ(TakeOpened(), QStringList{site});
    Shell().Beep();
    Shell().EndProgram(3);
    EXPECT_NONFATAL_FAILURE(ExpectAllTaken(Recorded()), "the program's end, status 3\n1 beep(s)");
    Shell().Beep();
    EXPECT_EQ(TakeBeeps(), 1);
    Shell().EndProgram(0);
    EXPECT_EQ(TakeEndings(), std::vector<int>{0});
    ExpectAllTaken(Recorded());
}

// Starting again within one test is a user's restart: the first program's windows go, and
// what it stored stays for the second.
TEST_F(StartOnTest, ASecondStartEndsTheFirstProgram)
{
    StartOn(QStringLiteral("ConductorProperties1"), QStringLiteral("."), LengthUnit::Millimetres);
    const QPointer<QWidget> first = Form1;
    const QPointer<QWidget> crosstalk = Form12;
    StartOn(QString(), QStringLiteral("."), LengthUnit::Millimetres);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(crosstalk.isNull());
    EXPECT_STREQ(RowOf(CurrentCalculator).menuItem, "ConductorProperties1");
}

}  // namespace
