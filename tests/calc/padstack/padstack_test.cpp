// Padstack sizes on their own: pads and reliefs, spoke bands, mode defaults, BGA
// lands, conductors between pads, the distance checks and corner to corner.
#include <charconv>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "calc/padstack/padstack.h"

namespace {

using namespace padstack;

// The number at the start of a text with a point, whatever the process locale.
double Num(const std::string& text)
{
    double v = 0;
    // Parsing stops at the first character that does not fit, so "0.55 mm" gives 0.55. A decimal
    // comma would stop it too, which is why the comma texts are compared as strings and not passed
    // here. Without a leading number the result stays 0.
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

TEST(PadstackModel, PlatedPadAndRelief)
{
    // The ring and the isolation each count on both sides: 32 + 2 x 12 is a pad of 56, and 56 + 2
    // x 12 a relief of 80.
    struct Case {
        const char* name;
        double hole, ring, isolation, pad, relief, tolerance;
    };
    // Reference numbers: worked examples.
    const Case cases[] = {
        {"mils 32/12/12", 32, 12, 12, 56.00, 80.00, 0.005},
        {"mm 0.8128/0.3048/0.3048", 0.8128, 0.3048, 0.3048, 1.4224, 2.0320, 0.00005},
        {"ring 0 gives the hole", 32, 0, 12, 32.00, 56.00, 0.005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const double pad = PadDiameter(c.hole, c.ring);
        // The computed pad also feeds the relief, so an error in the first step shows in both
        // checks.
        EXPECT_NEAR(pad, c.pad, c.tolerance);
        EXPECT_NEAR(ReliefOuterDiameter(pad, c.isolation), c.relief, c.tolerance);
    }
    // A non-plated hole: 50 mils or 1.27 mm more, whatever ring was typed.
    EXPECT_NEAR(NonPlatedInnerPad(136, false), 186.00, 0.005);
    // The mm form adds its own constant: 3.4544 + 1.27 is 4.7244.
    EXPECT_NEAR(NonPlatedInnerPad(3.4544, true), 4.7244, 0.00005);
}

TEST(PadstackModel, SpokeBandsIncludeTheirUpperBound)
{
    // The hole is given in the row's unit. A hole on a band's edge belongs to the lower band: 124
    // mils gives 20 mils, 124.01 gives 25. The metric rows probe the same edges, as 3.1496 mm is
    // 124 mils and 3149.7 um lies just above it.
    struct Case {
        const char* name;
        double hole;
        LengthUnit unit;
        const char* text;
    };
    // Widths: the published spoke table, at the edges of its bands.
    const Case cases[] = {
        {"14 mils", 14, LengthUnit::Mils, "6 mils"},
        {"14.5 mils", 14.5, LengthUnit::Mils, "8 mils"},
        {"22 mils", 22, LengthUnit::Mils, "8 mils"},
        {"32 mils", 32, LengthUnit::Mils, "10 mils"},
        {"65 mils", 65, LengthUnit::Mils, "15 mils"},
        {"124 mils", 124, LengthUnit::Mils, "20 mils"},
        {"124.01 mils", 124.01, LengthUnit::Mils, "25 mils"},
        {"0.3556 mm", 0.3556, LengthUnit::Millimetres, "0.1524 mm"},
        {"0.36 mm", 0.36, LengthUnit::Millimetres, "0.2032 mm"},
        {"3.1496 mm", 3.1496, LengthUnit::Millimetres, "0.508 mm"},
        {"812.8 um", 812.8, LengthUnit::Micrometres, "254 um"},
        {"3149.7 um", 3149.7, LengthUnit::Micrometres, "635 um"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hole picks a band first, then the band picks a text; both calls need the same unit,
        // or the edges and the text would not match.
        EXPECT_STREQ(SpokeWidthText(SpokeBand(c.hole, c.unit), c.unit), c.text);
    }
}

TEST(PadstackModel, HoleLimitsAndPresets)
{
    EXPECT_EQ(HoleLimitsFor(LengthUnit::Mils).minimum, 1);
    EXPECT_EQ(HoleLimitsFor(LengthUnit::Mils).maximum, 250);
    // The limits agree across units: 250 mils is 6.35 mm and 1 mil is 25.4 um. They are compared
    // exactly, with no rounding allowed.
    EXPECT_EQ(HoleLimitsFor(LengthUnit::Millimetres).maximum, 6.35);
    EXPECT_EQ(HoleLimitsFor(LengthUnit::Micrometres).minimum, 25.4);
    // Every metric preset is its mils value times 0.0254, and its micrometres times 25.4.
    for (const HolePreset& p : HoleTypePresets) {
        SCOPED_TRACE(p.item);
        // Each preset holds three separate texts, one for each unit, so nothing but this check
        // keeps them in step when one is edited.
        EXPECT_NEAR(Num(p.mm), Num(p.mils) * 0.0254, 1e-9);
        EXPECT_NEAR(Num(p.um), Num(p.mils) * 25.4, 1e-9);
        // Among the presets, the one named "Custom" must be plated and the others must not.
        EXPECT_EQ(p.plated, std::string(p.item) == "Custom");
    }
}

TEST(PadstackModel, ModeDefaultsAreWrittenNotConverted)
{
    struct Case {
        const char* name;
        int mode;
        LengthUnit unit;
        // One text for each input, in a fixed order; nullptr marks an input the mode has no
        // default for. BGA lands have none at all.
        std::array<const char*, 5> texts;
    };
    // Texts: the published table of mode defaults.
    const Case cases[] = {
        {"thru-hole um", ThruHolePad, LengthUnit::Micrometres, {"812.8", "304.8", "304.8", nullptr, nullptr}},
        {"pad TH mm", ConductorPadTh, LengthUnit::Millimetres, {"2.54", "0.3048", "0.3048", "0.8128", "0.1778"}},
        {"2 pad TH mils", TwoConductorsPadTh, LengthUnit::Mils, {"100", "10", "10", "32", "7"}},
        {"2 pad TH mm", TwoConductorsPadTh, LengthUnit::Millimetres, {"2.54", "0.2540", "0.2540", "0.8128", "0.1778"}},
        {"pad BGA mm", ConductorPadBga, LengthUnit::Millimetres, {"1.00", "0.45", "0.1524", nullptr, nullptr}},
        {"2 pad BGA um", TwoConductorsPadBga, LengthUnit::Micrometres, {"1000", "450", "152.4", nullptr, nullptr}},
        {"corner um", CornerToCorner, LengthUnit::Micrometres, {"2540", "2540", nullptr, nullptr, nullptr}},
        {"BGA lands", BgaLandSize, LengthUnit::Mils, {nullptr, nullptr, nullptr, nullptr, nullptr}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ModeDefaults d = ModeDefaultsFor(c.mode, c.unit);
        for (std::size_t i = 0; i < 5; ++i) {
            if (!c.texts[i]) {
                EXPECT_EQ(d.texts[i], nullptr) << i;
            } else {
                // Stops before the comparison if a default is missing. The texts are then compared
                // as characters, so "1.00" must keep its zeros and "0.2540" its last digit.
                ASSERT_NE(d.texts[i], nullptr) << i;
                EXPECT_STREQ(d.texts[i], c.texts[i]) << i;
            }
        }
    }
}

TEST(PadstackModel, BgaLandTextsInEachForm)
{
    // The row is an index into the land table from 0, and the variant sets both the unit and the
    // decimal sign. The variation text runs from the largest land to the smallest.
    struct Case {
        const char* name;
        int row;
        BgaVariant variant;
        const char* ball;
        const char* land;
        const char* variation;
    };
    // Land sizes: the published BGA table.
    const Case cases[] = {
        {"first row", 0, BgaVariant::Point, "0.75 mm", "0.55 mm", "0.60 mm - 0.50 mm"},
        {"0.50 mm", 4, BgaVariant::Point, "0.50 mm", "0.40 mm", "0.45 mm - 0.35 mm"},
        {"0.55 mm has the same land", 3, BgaVariant::Point, "0.55 mm", "0.40 mm", "0.45 mm - 0.35 mm"},
        {"comma 0,30 mm", 8, BgaVariant::Comma, "0,30 mm", "0,25 mm", "0,25 mm - 0,20 mm"},
        {"170 um", 11, BgaVariant::Micrometres, "170 um", "150 um", "180 um - 120 um"},
        {"last row", 12, BgaVariant::Micrometres, "150 um", "130 um", "150 um - 100 um"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BgaBallText(c.row, c.variant), c.ball);
        EXPECT_EQ(BgaLandText(c.row, c.variant), c.land);
        EXPECT_EQ(BgaVariationText(c.row, c.variant), c.variation);
    }
    // The micrometre texts are the millimetre ones times 1000.
    for (int row = 0; row < static_cast<int>(BgaLandTable.size()); ++row) {
        SCOPED_TRACE(row);
        EXPECT_NEAR(Num(BgaBallText(row, BgaVariant::Micrometres)), Num(BgaBallText(row, BgaVariant::Point)) * 1000,
                    1e-9);
        EXPECT_NEAR(Num(BgaLandText(row, BgaVariant::Micrometres)), Num(BgaLandText(row, BgaVariant::Point)) * 1000,
                    1e-9);
    }
}

TEST(PadstackModel, ConductorsBetweenPadsAndLands)
{
    struct Case {
        const char* name;
        int mode;
        // The second value changes meaning with the mode. For pads it is the conductor width: 100
        // - 12 - 2 x 12 leaves 64, and with two conductors 100 - 2 x 10 - 3 x 10 leaves 50. For
        // lands it is the land: 40 - 13 - 2 x 6 leaves 15 for one conductor, and (40 - 13 - 3 x 6)
        // / 2 is 4.5 for each of two.
        double pitch, second, spacing;  // width (pads) or land (lands)
        double expected, tolerance;
    };
    // Reference numbers: worked examples.
    const Case cases[] = {
        {"one conductor, pads", ConductorPadTh, 100, 12, 12, 64.00, 0.005},
        {"two conductors, pads", TwoConductorsPadTh, 100, 10, 10, 50.00, 0.005},
        {"two conductors, pads, distance 80", TwoConductorsPadTh, 80, 10, 10, 30.00, 0.005},
        {"one conductor, lands", ConductorPadBga, 40, 13, 6, 15.000, 0.0005},
        {"two conductors, lands", TwoConductorsPadBga, 40, 13, 6, 4.500, 0.0005},
        {"one conductor, lands, mm", ConductorPadBga, 1.00, 0.45, 0.1524, 0.2452, 0.00005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode decides what is solved for: the largest pad in the pad modes, the widest
        // conductor in the land modes.
        const bool pads = c.mode == ConductorPadTh || c.mode == TwoConductorsPadTh;
        const double value = pads ? MaxPadDiameter(c.mode, c.pitch, c.second, c.spacing)
                                  : MaxConductorWidth(c.mode, c.pitch, c.second, c.spacing);
        EXPECT_NEAR(value, c.expected, c.tolerance);
    }
    // The smallest pad is the hole plus two rings, 32 + 2 x 7. The ring left is half the
    // difference between pad and hole, (64 - 32) / 2.
    EXPECT_NEAR(MinimumPad(32, 7), 46.00, 0.005);
    EXPECT_NEAR(AnnularRingLeft(64, 32), 16.00, 0.005);
    EXPECT_NEAR(AnnularRingLeft(50, 32), 9.00, 0.005);
}

TEST(PadstackModel, DistanceChecksAcceptTheirOwnReset)
{
    // 63 + 2 x 27.98 computes a hair above 118.96, the text its reset writes.
    const double minimumPad = MinimumPad(63, 27.98);
    // Guards the test itself: if the sum did not come out above 118.96, the next check would pass
    // even with a plain less-than and prove nothing.
    ASSERT_GT(minimumPad, 118.96) << "the case needs the rounding error it is about";
    EXPECT_FALSE(PitchBelowMinimumPad(118.96, minimumPad));
    // Limits the slack: a distance 0.01 too small must still be refused.
    EXPECT_TRUE(PitchBelowMinimumPad(118.95, minimumPad));
    EXPECT_TRUE(PitchBelowMinimumPad(40, MinimumPad(32, 7)));
    // Another pitch exactly at the limit, 1 + 2 x 0.64, which has to be accepted.
    EXPECT_FALSE(PitchBelowMinimumPad(2.28, MinimumPad(1, 0.64)));
    // Micrometres: the millimetre sum shown times 1000.
    EXPECT_FALSE(PitchBelowMinimumPad(1168.4, MinimumPad(812.8 / 1000, 177.8 / 1000) * 1000));
    EXPECT_TRUE(PitchBelowLand(400, 450));
    // Equal sizes are accepted, also when the land has been through a division and a
    // multiplication by 1000.
    EXPECT_FALSE(PitchBelowLand(450, 450.0 / 1000 * 1000));
    EXPECT_FALSE(PitchBelowLand(40, 13));
}

TEST(PadstackModel, CornerToCornerAndSuggestedDrills)
{
    // The distance is the diagonal of a and b. In mils the drills are that distance plus 2 and
    // plus 11, rounded to whole mils: 141.42 gives 143 and 152. In mm they keep three places, so
    // 3.592 gives 3.643 and 3.872.
    struct Case {
        const char* name;
        double a, b;
        bool metric;
        double c, cTolerance, minDrill, maxDrill, drillTolerance;
    };
    // Reference numbers: worked examples.
    const Case cases[] = {
        {"100 x 100 mils", 100, 100, false, 141.42, 0.005, 143.00, 152.00, 0.005},
        {"2.54 x 2.54 mm", 2.54, 2.54, true, 3.592, 0.0005, 3.643, 3.872, 0.0005},
        {"halfway goes to even", 0.5, 0, false, 0.50, 0.005, 2.00, 12.00, 0.005},
        {"nothing", 0, 0, false, 0, 1e-12, 2.00, 11.00, 0.005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unrounded distance goes on to both drill calls, so rounding happens once, on the
        // final size.
        const double distance = CornerDistance(c.a, c.b);
        EXPECT_NEAR(distance, c.c, c.cTolerance);
        EXPECT_NEAR(SuggestedMinDrill(distance, c.metric), c.minDrill, c.drillTolerance);
        EXPECT_NEAR(SuggestedMaxDrill(distance, c.metric), c.maxDrill, c.drillTolerance);
    }
    // A tie goes to the even neighbour. The halfway row depends on it: 0.5 + 2 is 2.5 and gives 2,
    // where rounding up would give 3, while 0.5 + 11 is 11.5 and gives 12.
    EXPECT_EQ(RoundHalfEven(2.5, 1), 2);
    EXPECT_EQ(RoundHalfEven(3.5, 1), 4);
    EXPECT_EQ(RoundHalfEven(11.5, 1), 12);
    // Just past the tie the nearest value wins, even though it is odd.
    EXPECT_EQ(RoundHalfEven(2.51, 1), 3);
}

}  // namespace
