// Flat spiral inductance by the modified Wheeler expression.
#include <gtest/gtest.h>

#include <string>

#include "calc/utility/planarinductor.h"

namespace {

using namespace planarinductor;

// Checks the spiral solver's geometry and inductance against fixed numbers. One parameterised test
// runs the same spiral for four shapes, and the plain tests cover other units and limiting inputs.
// Lengths go in as micrometres, so mil values are multiplied by 25.4.
struct ShapeCase {
    const char* name;
    int geometry;
    double nanohenries;
};

class WheelerShapes : public testing::TestWithParam<ShapeCase> {};

// 5 turns, 10 mil width and spacing, 350 mil outside.
TEST_P(WheelerShapes, DefaultSpiral)
{
    const ShapeCase c = GetParam();
    // Five widths and four gaps lie on each side: 350 - 2 * (5 * 10 + 4 * 10) = 170. The fill
    // factor is (350 - 170) / (350 + 170) = 0.3462.
    const Result r = Solve(c.geometry, 5, 10 * 25.4, 10 * 25.4, 350 * 25.4);
    EXPECT_NEAR(r.innerDiameter / 25.4, 170.000, 0.0005);
    EXPECT_NEAR(r.fillFactor, 0.3462, 0.00005);
    EXPECT_NEAR(r.nanohenries, c.nanohenries, 0.00005);
}

// Reference numbers: worked examples.
INSTANTIATE_TEST_SUITE_P(PlanarInductor, WheelerShapes,
                         testing::Values(ShapeCase{"Square", Square, 248.5936},
                                         ShapeCase{"Hexagonal", Hexagonal, 208.0525},
                                         ShapeCase{"Octagonal", Octagonal, 209.3337},
                                         ShapeCase{"Circular", Circular, 210.8410}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(PlanarInductor, MicrometreInputs)
{
    const Result r = Solve(Square, 5, 10, 10, 350);
    EXPECT_NEAR(r.innerDiameter, 170.000, 0.0005);
    EXPECT_NEAR(r.fillFactor, 0.3462, 0.00005);
    // Inductance scales with size: 248.5936 / 25.4 = 9.7871.
    EXPECT_NEAR(r.nanohenries, 9.7871, 0.00005);
}

TEST(PlanarInductor, TurnsThatFillTheWholeDiameter)
{
    // 180 - 2 * 90 leaves no opening.
    const Result r = Solve(Square, 5, 10, 10, 180);
    EXPECT_EQ(r.innerDiameter, 0);
    EXPECT_EQ(r.fillFactor, 1.0);
}

TEST(PlanarInductor, OneTurnIgnoresTheSpacing)
{
    // One turn has no gap, so 350 - 2 * 10 = 330.
    EXPECT_EQ(Solve(Square, 1, 10, 10, 350).innerDiameter, 330);
    EXPECT_EQ(Solve(Square, 1, 10, 99, 350).innerDiameter, 330);
}

TEST(PlanarInductor, UnknownGeometryCountsAsSquare)
{
    EXPECT_EQ(WheelerCoefficients(-1).k1, 2.34);
    EXPECT_EQ(WheelerCoefficients(GeometryCount).k2, 2.75);
}

}  // namespace
