// Printed film rectangles and rings around a via.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/utility/embeddedresistor.h"

namespace {

using namespace embeddedresistor;

// Checks the resistor formulas directly, without the program's window. Lengths go through Inches
// and sheet values through OhmsPerSquareInch, so that resistances and ring diameters are worked
// out in inches whatever the unit. RectangleArea takes inches and converts to the unit itself,
// while RingArea takes diameters already in that unit, which is why the ring test calls FromInches
// first.
TEST(EmbeddedResistor, RectangleInEachUnit)
{
    // Reference numbers: worked examples.
    const struct {
        const char* name;
        LengthUnit unit;
        bool metric;
        // The area tolerance is half of the last decimal quoted for the reference.
        double rs, length, width, ohms, area, areaTolerance;
    } cases[] = {
        {"mils", LengthUnit::Mils, false, 25, 100, 50, 50.000, 5000.00, 0.005},
        {"mm", LengthUnit::Millimetres, true, 0.03875, 2.54, 1.27, 50.000, 3.226, 0.0005},
        {"um", LengthUnit::Micrometres, true, 0.03875, 2540, 1270, 50.000, 3225806.45, 0.005},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double l = Inches(c.length, c.unit), w = Inches(c.width, c.unit);
        EXPECT_NEAR(RectangleOhms(l, w, OhmsPerSquareInch(c.rs, c.metric)), c.ohms, 0.0005);
        EXPECT_NEAR(RectangleArea(l, w, c.unit), c.area, c.areaTolerance);
    }
}

TEST(EmbeddedResistor, ZeroWidthIsAnInfiniteResistance)
{
    // Division by zero has to yield infinity, not an error or a substitute value.
    EXPECT_TRUE(std::isinf(RectangleOhms(0.1, 0, 25)));
    EXPECT_EQ(RectangleArea(0.1, 0, LengthUnit::Mils), 0);
}

TEST(EmbeddedResistor, RingInEachUnit)
{
    // Reference numbers: worked examples.
    const struct {
        const char* name;
        LengthUnit unit;
        bool metric;
        // The last area is the millimetre reference times a million, so it is known only to the
        // nearest 1000 square um and gets that tolerance.
        double rs, inner, outer, thickness, area, lengthTolerance, areaTolerance;
    } cases[] = {
        {"mils", LengthUnit::Mils, false, 25, 20, 246.91, 226.91, 47565.37, 0.005, 0.005},
        {"mm", LengthUnit::Millimetres, true, 0.03875, 2, 24.6906, 22.6906, 475.658, 0.00005, 0.0005},
        {"um", LengthUnit::Micrometres, true, 0.03875, 2000, 24690.64, 22690.64, 475658000, 0.005, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double innerInches = Inches(c.inner, c.unit);
        // The 10 is the target resistance in ohms, the same in all units.
        const double outer = FromInches(RingOuterDiameter(innerInches, 10, OhmsPerSquareInch(c.rs, c.metric)), c.unit);
        const double inner = FromInches(innerInches, c.unit);
        EXPECT_NEAR(outer, c.outer, c.lengthTolerance);
        // Thickness here means the full difference of the two diameters, not the width of the film
        // on one side.
        EXPECT_NEAR(outer - inner, c.thickness, c.lengthTolerance);
        EXPECT_NEAR(RingArea(inner, outer, c.unit), c.area, c.areaTolerance);
    }
}

TEST(EmbeddedResistor, RingAreaIsTheAnnulusNotTheFullDiscs)
{
    // A ring from 2 to 4 units across covers pi/4 x (16 - 4) square units.
    EXPECT_NEAR(RingArea(2, 4, LengthUnit::Mils), 3.14159 / 4 * 12, 1e-9);
    // With no hole the ring is a whole disc, pi / 4 x 4. The tight tolerance pins pi as 3.14159.
    EXPECT_NEAR(RingArea(0, 2, LengthUnit::Millimetres), 3.14159, 1e-9);
}

}  // namespace
