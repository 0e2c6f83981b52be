// The About and "Program References" windows: contents, links and closing.
#include <QTest>

#include "app/form1.h"
#include "fixture.h"
#include "gui/shell.h"
#include "output/about.h"
#include "output/references.h"

namespace {

class AboutTest : public ProgramTest {};

TEST_F(AboutTest, LinksOpenTheirPagesAndTheWindowStaysOpen)
{
    StartProgram();
    User::ChooseMenu("About1");
    ASSERT_TRUE(Form2->isVisible());
    EXPECT_FALSE(Form1->isEnabled());
    for (TButton* b : {Form2->Button2, Form2->Button3, Form2->Button4, Form2->Button5}) b->Click();
    for (TImage* i : {Form2->Image2, Form2->Image3, Form2->Image55, Form2->Image7, Form2->Image77, Form2->Image4})
        User::Click(i);
    const QStringList opened = Recorded().opened;
    ASSERT_EQ(opened.size(), 10);
    EXPECT_EQ(QSet<QString>(opened.begin(), opened.end()).size(), 10) << "each link its own page";
    EXPECT_EQ(opened[2], "mailto:sales@quillonpcbdesign.com");
    EXPECT_TRUE(Form2->isVisible());
    EXPECT_FALSE(Form1->isEnabled());
}

TEST_F(AboutTest, HintsAsGiven)
{
    StartProgram();
    EXPECT_EQ(Form2->Button5->Hint(), "Visit the Quillon PCB Design, Inc. website.");
    EXPECT_EQ(Form2->Button4->Hint(), "Email" + Form2->Button4->Caption());
    EXPECT_EQ(Form2->Button2->Caption(), "Program Feedback");
    EXPECT_EQ(Form2->Image77->Hint(), "Follow Quillon PCB Design on Instagram");
    EXPECT_EQ(Form2->Image4->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Form2->StaticText1->Caption(), "Quillon PCB Design, Inc. - PCB Trellan");
}

TEST_F(AboutTest, EveryWayOfClosingEnablesTheMainWindow)
{
    StartProgram();
    User::ChooseMenu("About1");
    Form2->Button1->Click();
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(Form1->isEnabled());

    for (TForm* window : std::initializer_list<TForm*>{Form2, Form5}) {
        User::ChooseMenu(window == Form2 ? "About1" : "References1");
        EXPECT_FALSE(Form1->isEnabled());
        window->close();  // the close box
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(Form1->isEnabled());
    }
}

TEST_F(AboutTest, ReferencesAreReadOnlyAndEnterDoesNothing)
{
    StartProgram();
    User::ChooseMenu("References1");
    const QString before = Form5->Memo1->Text();
    EXPECT_TRUE(Form5->Memo1->ReadOnly());
    EXPECT_TRUE(before.startsWith("IPC\n"));
    EXPECT_TRUE(before.contains("\"Transmission Line Design Handbook\""));
    EXPECT_TRUE(before.endsWith("Everyone who has helped via the program feedback form, thank you all :)"));
    Form5->Memo1->setFocus();
    QTest::keyClick(Form5->Memo1, Qt::Key_Return);
    QTest::keyClicks(Form5->Memo1, "x");
    EXPECT_EQ(Form5->Memo1->Text(), before);
}

TEST_F(AboutTest, PaperWithoutAKnownAuthorEndsAtItsTitle)
{
    StartProgram();
    const QStringList lines = Form5->Memo1->Text().split('\n');
    const qsizetype title = lines.indexOf("\"With Finite Metal Thickness in the PEEC Formulation\"");
    ASSERT_GT(title, 0);
    EXPECT_EQ(lines[title - 1], "\"Analytical Calculation for DC Inductances of Rectangular Spiral Inductors \"");
    EXPECT_EQ(lines.mid(title + 1, 2), QStringList({"", "\"DC Line Resistance and Current Carrying Capacity\""}));
}

}  // namespace
