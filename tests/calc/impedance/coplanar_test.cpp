// Grounded coplanar waveguide and its seven-step elliptic integral.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/impedance/coplanar.h"

namespace {

TEST(CoplanarModel, ReferenceResults)
{
    struct Case {
        double w, h, g, zo, tol;
    };
    // Reference numbers: worked examples.
    const Case cases[] = {
        {17, 10, 8, 49.5, 0.05}, {10, 10, 5, 60.4, 0.05}, {30, 10, 3, 31.5, 0.05}, {1, 10, 5, 131, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " " << c.h << " " << c.g);
        EXPECT_NEAR(ComputeCoplanarWaveguide(c.w, c.h, c.g, 4.6).zo, c.zo, c.tol);
        // Ratios of lengths only: the same geometry in millimetres gives the same Zo.
        EXPECT_NEAR(ComputeCoplanarWaveguide(c.w * 0.0254, c.h * 0.0254, c.g * 0.0254, 4.6).zo, c.zo, c.tol);
    }
}

TEST(CoplanarModel, EllipticIntegralOfKnownModuli)
{
    // K(0) = pi / 2 with the formula's pi; K(1/sqrt 2) = 1.8540747 scaled the same way.
    EXPECT_DOUBLE_EQ(CompleteEllipticK(0), 3.14159 / 2);
    EXPECT_NEAR(CompleteEllipticK(std::sqrt(0.5)), 1.8540747 * 3.14159 / M_PI, 1e-6);
}

}  // namespace
