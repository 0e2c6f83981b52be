// Captions keep clear of the frames around them: a caption inside its group's
// frame, a button's text inside the button with the style's own margin.
#include <QStyle>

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

}  // namespace
