// The About and "Program References" windows: contents, links and closing.
#include <QApplication>
#include <QImage>
#include <QTest>
#include <algorithm>

#include "app/form1.h"
#include "fixture.h"
#include "gui/shell.h"
#include "output/about.h"
#include "output/references.h"
#include "settings/options.h"
#include "settings/themes.h"

namespace {

class AboutTest : public ProgramTest {};

TEST_F(AboutTest, LinksOpenTheirPagesAndTheWindowStaysOpen)
{
    StartProgram();
    User::ChooseMenu("About1");
    ASSERT_TRUE(Form2->isVisible());
    EXPECT_FALSE(Form1->isEnabled());
    // The order of the clicks fixes the indexes below: Button4 comes third, so its mail link is
    // opened[2]. Four buttons and the six images of the next loop give the ten entries.
    for (TButton* b : {Form2->Button2, Form2->Button3, Form2->Button4, Form2->Button5}) b->Click();
    for (TImage* i : {Form2->Image2, Form2->Image3, Form2->Image55, Form2->Image7, Form2->Image77, Form2->Image4})
        User::Click(i);
    const QStringList opened = TakeOpened();
    ASSERT_EQ(opened.size(), 10);
    // The set drops duplicates, so it keeps all ten only if no two controls open the same address.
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

// The window is white whatever the theme, and so is the text on it dark: under the dark
// theme the version, the copyright, "Developed by:" and "Follow Us" read on the white as
// a user sees them (the text's darkest pixels against the window).
TEST_F(AboutTest, TextStaysDarkOnTheWhiteWindowUnderTheDarkTheme)
{
    StartProgram();
    // Kept so that the last line can put the theme back for the tests that follow.
    const QString was = ActiveThemeName();
    Form6->Show();
    User::ChooseComboItem(Form6->cbxVclStyles, static_cast<int>(ThemeNames().indexOf("Charcoal Dark Slate")));
    // A theme missing from the list would give index -1. The assertion stops there, before the
    // contrast of some other theme is measured.
    ASSERT_EQ(ActiveThemeName(), "Charcoal Dark Slate");
    QCoreApplication::processEvents();  // the windows take the new colours
    User::ChooseMenu("About1");
    const double white = RelativeLuminance(Qt::white);
    for (TLabel* label : {Form2->Label6, Form2->Label7, Form2->Label1, Form2->Label8}) {
        // mapTo turns the label's corner into window coordinates, so the window is drawn with the
        // label on it and the picture holds the real background too.
        const QImage shown = Form2->grab(QRect(label->mapTo(Form2, QPoint()), label->size()))
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        // Starts at the luminance of white, the highest there is, so each pixel can only lower it.
        double darkest = 1;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) darkest = std::min(darkest, RelativeLuminance(shown.pixel(x, y)));
        // This is the WCAG contrast ratio with its 4.5 minimum for normal text. With white at 1
        // the darkest pixel may reach about 0.183, since 1.05 / 0.233 is 4.5.
        EXPECT_GE((white + 0.05) / (darkest + 0.05), 4.5)
            << label->objectName().toStdString() << " " << label->Caption().toStdString();
    }
    ApplyTheme(was);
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
    // Both a line break and a letter are sent, because either would change the text of a memo that
    // can be edited.
    QTest::keyClick(Form5->Memo1, Qt::Key_Return);
    QTest::keyClicks(Form5->Memo1, "x");
    EXPECT_EQ(Form5->Memo1->Text(), before);
}

TEST_F(AboutTest, PaperWithoutAKnownAuthorEndsAtItsTitle)
{
    StartProgram();
    const QStringList lines = Form5->Memo1->Text().split('\n');
    const qsizetype title = lines.indexOf("\"With Finite Metal Thickness in the PEEC Formulation\"");
    // indexOf gives -1 for a missing title, and index 0 would have no line before it for the next
    // check to read.
    ASSERT_GT(title, 0);
    EXPECT_EQ(lines[title - 1], "\"Analytical Calculation for DC Inductances of Rectangular Spiral Inductors \"");
    // The blank line must follow the title at once. An author line between them would move the
    // next paper's title out of this pair.
    EXPECT_EQ(lines.mid(title + 1, 2), QStringList({"", "\"DC Line Resistance and Current Carrying Capacity\""}));
}

}  // namespace
