// Asymmetric stripline: the Default routine's two modes and the two offset formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/impedance/asymstripline.h"

namespace {

TEST(AsymStriplineModel, ReferenceResults)
{
    struct Case {
        AsymFormula formula;
        double w, h2;
        AsymMode mode;
        double zo;
    };
    // The Default rows: worked examples; the IPC-2141 and Wadell rows have no published numbers.
    // Er 4.6, H1 10, T 1.4 mils.
    const Case cases[] = {
        {AsymFormula::Default, 17, 8, AsymMode::Wide, 31.0}, {AsymFormula::Default, 5, 8, AsymMode::Narrow, 53.3},
        {AsymFormula::Ipc2141, 17, 8, AsymMode::None, 29.5}, {AsymFormula::Wadell, 17, 8, AsymMode::None, 29.4},
        {AsymFormula::Ipc2141, 17, 2, AsymMode::None, 14.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "formula " << static_cast<int>(c.formula) << " W " << c.w << " H2 " << c.h2);
        const auto r = ComputeAsymStripline(c.formula, c.w, 10, c.h2, 1.4, 4.6);
        EXPECT_EQ(r.mode, c.mode);
        EXPECT_NEAR(r.zo, c.zo, 0.05);
    }
}

TEST(AsymStriplineModel, StronglyOffsetStripWithWadell)
{
    // H2 of 2 mils under H1 of 10: a positive Zo, close to the IPC-2141 value.
    EXPECT_NEAR(ComputeAsymStripline(AsymFormula::Wadell, 17, 10, 2, 1.4, 4.6).zo, 14.9, 0.05);
}

TEST(AsymStriplineModel, ExactlyThreeTenthsFiveIsWide)
{
    // W / (H1 + H2) = 7 / 20.
    EXPECT_EQ(ComputeAsymStripline(AsymFormula::Default, 7, 10, 10, 1.4, 4.6).mode, AsymMode::Wide);
    EXPECT_EQ(ComputeAsymStripline(AsymFormula::Default, 6.99, 10, 10, 1.4, 4.6).mode, AsymMode::Narrow);
}

TEST(AsymStriplineModel, CallableOnItsOwnWithPlaneSpacing)
{
    // B = H1 + H2 + T, d = |H1 - H2|: the structure's own value.
    const auto r = ComputeAsymStriplineZo(17, 1.4, 19.4, 2, 4.6);
    EXPECT_EQ(r.mode, AsymMode::Wide);
    EXPECT_NEAR(r.zo, 31.0, 0.05);
}

TEST(AsymStriplineModel, RatioThatIsNoNumberGivesNoMode)
{
    EXPECT_EQ(ComputeAsymStriplineZo(0, 0, 0, 0, 4.6).mode, AsymMode::None);
}

TEST(AsymStriplineModel, SymmetricPlacementStillComputes)
{
    const auto r = ComputeAsymStripline(AsymFormula::Default, 17, 9, 9, 1.4, 4.6);
    EXPECT_EQ(r.mode, AsymMode::Wide);
    EXPECT_GT(r.zo, 0);
}

TEST(AsymStriplineModel, WidthEqualToThicknessTakesTheEdgeTermsLimit)
{
    // 3 oz base (4.2 mils), H1 5, H2 6: B = 15.2, d = 1, the wide mode.
    const auto at = ComputeAsymStriplineZo(4.2, 4.2, 15.2, 1, 4.6, 11);
    const auto above = ComputeAsymStriplineZo(4.2 + 1e-7, 4.2, 15.2, 1, 4.6, 11);
    const auto below = ComputeAsymStriplineZo(4.2 - 1e-7, 4.2, 15.2, 1, 4.6, 11);
    EXPECT_EQ(at.mode, AsymMode::Wide);
    ASSERT_TRUE(std::isfinite(at.zo));
    EXPECT_NEAR(at.zo, above.zo, 1e-4);
    EXPECT_NEAR(at.zo, below.zo, 1e-4);
}

}  // namespace
