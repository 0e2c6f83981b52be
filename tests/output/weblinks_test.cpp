// Reference buttons that share a subject open one page, carry the reference hint and solve nothing.
#include "app/form1.h"
#include "fixture.h"
#include "gui/shell.h"

namespace {

class WebLinksTest : public ProgramTest {};

TEST_F(WebLinksTest, TwinButtonsOpenTheSamePage)
{
    StartProgram();
    // Taken after the start, so solves made while starting up don't count; the comparison at the
    // end then fails if a click on one of these buttons solves.
    const int before = Form1->SolveCycles;
    struct Pair {
        TButton* TForm1::*a;
        TButton* TForm1::*b;
    };
    for (const Pair& p : {Pair{&TForm1::Button16, &TForm1::Button8}, Pair{&TForm1::Button10, &TForm1::Button9}}) {
        (Form1->*p.a)->Click();
        (Form1->*p.b)->Click();
        // Taken inside the loop, so each round sees just the two pages its own pair opened.
        const QStringList opened = TakeOpened();
        // An assertion that ends the test, because the lines below index both entries.
        ASSERT_EQ(opened.size(), 2);
        EXPECT_EQ(opened[0], opened[1]) << (Form1->*p.a)->Caption().toStdString();
        EXPECT_EQ((Form1->*p.a)->Hint(), "Click for internet resource.");
    }
    EXPECT_EQ(Form1->SolveCycles, before);
}

TEST_F(WebLinksTest, HelpButtonsOpenTheirPageUnderAHandCursor)
{
    StartProgram();
    const int before = Form1->SolveCycles;
    for (TBitBtn* help : {Form1->BitBtn5, Form1->BitBtn8, Form1->BitBtn9, Form1->BitBtn10}) {
        SCOPED_TRACE(help->objectName().toStdString());
        EXPECT_EQ(help->text(), "&Help");
        EXPECT_EQ(help->Hint(), "Open help on this topic.");
        EXPECT_EQ(help->cursor().shape(), Qt::PointingHandCursor);
        help->Click();
        const QStringList opened = TakeOpened();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_TRUE(opened[0].startsWith("https://"));
    }
    EXPECT_EQ(Form1->SolveCycles, before);
    // Chosen after the count is compared, so a solve caused by switching calculators can't fail
    // that check.
    User::ChooseMenu("DifferentialPairs1");
    EXPECT_TRUE(Form1->BitBtn8->isVisible()) << "shown with its calculator";
}

}  // namespace
