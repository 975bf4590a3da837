// The CIE 1976 colour difference on known pairs.
#include "Colour/qvColorScience.h"

#include <gtest/gtest.h>

TEST(ColorScienceDeltaE76, knownPairs)
{
    struct Case { double a[3]; double b[3]; double expected; };
    const Case cases[] = {
        {{50, 0, 0}, {50, 0, 0}, 0.0},
        {{100, 0, 0}, {0, 0, 0}, 100.0},
        // Each axis counts with its sign lost: 3, 4, 12 span 13.
        {{50, -3, 4}, {53, 1, -8}, 13.0},
        // Pairs of the usual colour-difference test set, whose ΔE76 follows from their values.
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 4.001063283678486},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 3.1819238017275016},
        {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 1.319108433753647},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(NqvColorScience::deltaE76(c.a, c.b), c.expected, 1e-12) << c.a[0] << " " << c.a[1] << " " << c.a[2];
        EXPECT_EQ(NqvColorScience::deltaE76(c.a, c.b), NqvColorScience::deltaE76(c.b, c.a));
    }
}
