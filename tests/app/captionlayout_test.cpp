// Captions keep clear of the frames around them: a caption inside its group's
// frame, a button's text inside the button with the style's own margin.
#include <QFile>
#include <QStyle>
#include <map>

#include "app/calculators.h"
#include "app/form1.h"
#include "fixture.h"
#include "output/about.h"

namespace {

using CaptionLayout = ProgramTest;

TEST_F(CaptionLayout, ViaHoleDiameterStandsInsideItsGroupsFrame)
{
    StartProgram();
    User::ChooseMenu("ViaProperties1");
    ASSERT_EQ(Form1->Label5->Caption(), "Via Hole Diameter");
    ASSERT_EQ(Form1->Label5->parentWidget(), Form1->GroupBox1);
    // The group's contents rectangle is what its style leaves inside the frame and title.
    EXPECT_TRUE(Form1->GroupBox1->contentsRect().contains(Form1->Label5->geometry()))
        << Form1->Label5->y() << " above " << Form1->GroupBox1->contentsRect().top();
}

TEST_F(CaptionLayout, ButtonTextsKeepTheStylesMargin)
{
    StartProgram();
    for (TButton* b : {Form1->Button14, Form2->Button3}) {
        SCOPED_TRACE(b->Caption().toStdString());
        // Inside the frame, at least the style's button margin clear on either side of the text.
        const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->Caption()) + 2 * (frame + margin), b->width());
        EXPECT_TRUE(b->parentWidget()->contentsRect().contains(b->geometry()));
    }
    EXPECT_EQ(Form1->Button14->Caption(), "Capacitor uF-nF-pF");
    EXPECT_EQ(Form2->Button3->Caption(), "Quillon PCB Design Engineering");
}

// Every caption the main window shows, by name, with its rectangle in the window.
std::map<QString, QRect> ShownCaptions()
{
    std::map<QString, QRect> shown;
    for (const TLabel* l : Form1->findChildren<TLabel*>()) {
        if (!l->isVisibleTo(Form1) || l->Caption().trimmed().isEmpty()) continue;
        EXPECT_FALSE(l->objectName().isEmpty()) << l->Caption().toStdString();
        shown[l->objectName()] = QRect(l->mapTo(Form1, QPoint(0, 0)), l->size());
    }
    return shown;
}

QString Described(const std::map<QString, QRect>& captions)
{
    QStringList out;
    for (const auto& [name, r] : captions)
        out << QStringLiteral("%1 %2,%3 %4x%5").arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    return out.join('\n');
}

// Calculators share captions and lend them to each other (the pair calculator's notice takes the via
// count's): after a round trip through every calculator and sub-type, each calculator shows its
// captions where a fresh start on it shows them, as large.
TEST_F(CaptionLayout, ARoundTripLeavesEveryShownCaptionAsAFreshStartShowsIt)
{
    std::map<Calculator, std::map<QString, QRect>> fresh;
    for (const CalculatorRow& row : CalculatorTable()) {
        StartOn(row.menuItem);
        fresh[row.calculator] = ShownCaptions();
        // Each start as the first: nothing stored from the one before.
        Restart();
        QFile::remove(ConfigFile());
    }

    StartOn(CalculatorTable().front().menuItem);
    bool noticeShown = false;
    for (const CalculatorRow& row : CalculatorTable()) {
        SCOPED_TRACE(row.menuItem);
        User::ChooseMenu(row.menuItem);
        if (Form1->RadioGroup3->Enabled())
            for (int item = 0; item < Form1->RadioGroup3->Items().size(); ++item) {
                User::ClickRadioItem(Form1->RadioGroup3, item);
                if (row.calculator == Calculator::DifferentialPairs &&
                    Form1->RadioGroup3->Items().at(item) == "Edge Cpld Int Asym") {
                    // Equal heights: the notice of the symmetric pair, left by the next sub-type.
                    User::TypeAndEnter(Form1->Edit32, Form1->Edit27->Text());
                    noticeShown = Form1->Label284->isVisibleTo(Form1);
                }
            }
        if (row.calculator == Calculator::ViaProperties) {
            User::ClickRadioItem(Form1->RadioGroup5, 1);  // Via Stub Length
            User::ClickRadioItem(Form1->RadioGroup5, 0);
        }
        ExpectOnlyMessages();
    }
    EXPECT_TRUE(noticeShown);

    for (const CalculatorRow& row : CalculatorTable()) {
        SCOPED_TRACE(row.menuItem);
        User::ChooseMenu(row.menuItem);
        ExpectOnlyMessages();
        const std::map<QString, QRect> now = ShownCaptions();
        EXPECT_EQ(Described(now), Described(fresh[row.calculator]));
    }
}

}  // namespace
