/*
 * Checks the colour appearance model and the basic colour conversions by their fixed points and by
 * converting there and back. White must reach lightness 100, an inverse must return its input, and
 * refused settings must leave the model usable. The later tests cover Lab, LCh, the Bradford
 * matrix and scatter points adapted from one white to another. The tests share no objects, so
 * their order does not matter, but one reads an installed system profile.
 */
#include "Colour/qvColorAdaptation.h"
#include "Colour/qvColorScience.h"
#include "Colour/qvColourAppearance.h"
#include "Colour/qvICCProfile.h"
#include "Colour/qvScatterPoint.h"

#include "qvTestProfiles.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace NqvColorScience;
using namespace NqvColourAppearance;

TEST(ColourAppearance, WhiteGivesFullLightness)
{
    // The entries only choose the branch: kD50 is not handed over but stands for the model's
    // default conditions, while null selects the D65 setting.
    for (const double* white : {kD50, static_cast<const double*>(nullptr)}) {
        CqvColourAppearance model;
        const double d65[3] = {0.9505, 1.0, 1.089};
        if (white == nullptr) ASSERT_TRUE(model.setViewingConditions(d65));
        double jab[3];
        model.fromXyz(model.white(), jab);
        EXPECT_NEAR(jab[0], 100.0, 1e-9);
        // Incomplete adaptation leaves the white a little coloured.
        EXPECT_GT(std::hypot(jab[1], jab[2]), 1e-6);
        EXPECT_LT(std::hypot(jab[1], jab[2]), 5.0);
    }
}

TEST(ColourAppearance, RoundTrip)
{
    // Black, near-black, negative and brighter-than-white values are included because the inverse
    // must keep the sign and hold beyond the usual range.
    const double cases[][3] = {{0.0, 0.0, 0.0}, {1e-6, 1e-6, 1e-6}, {0.002, 0.003, 0.001}, {0.9642, 1.0, 0.8249},
        {0.18, 0.19, 0.16}, {0.4, 0.2, 0.02}, {0.1, 0.3, 0.05}, {0.15, 0.07, 0.7}, {0.6, 0.5, 0.9},
        {-0.02, 0.05, 0.01}, {0.3, -0.01, 0.2}, {-0.05, -0.05, -0.05}, {1.2, 1.3, 1.1}};
    CqvColourAppearance model;
    for (const auto& xyz : cases) {
        double jab[3], back[3];
        model.fromXyz(xyz, jab);
        model.toXyz(jab, back);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(back[i], xyz[i], 1e-6) << xyz[0] << " " << xyz[1] << " " << xyz[2] << " channel " << i;
    }
}

TEST(ColourAppearance, WhiteWithoutLuminanceIsRefused)
{
    CqvColourAppearance model;
    const double black[3] = {0.0, 0.0, 0.0};
    // Y is 1 here and only X is not a number, so a check of the luminance alone would not refuse
    // it.
    const double nan[3] = {NAN, 1.0, 1.0};
    EXPECT_FALSE(model.setViewingConditions(black));
    EXPECT_FALSE(model.setViewingConditions(nan));
    double jab[3];
    // After two refusals the default conditions must still hold, so D50 white gives lightness 100.
    model.fromXyz(kD50, jab);
    EXPECT_NEAR(jab[0], 100.0, 1e-9);
}

TEST(ColourAppearance, SlotsAndProfileWhite)
{
    Slot slot;
    double jab[3] = {7, 7, 7};
    appearanceFromXyz(slot, kD50, jab);
    EXPECT_EQ(jab[0], 7.0); // no model, nothing written
    createAppearanceModel(slot);
    const double lab[3] = {100.0, 0.0, 0.0};
    appearanceFromLab(slot, lab, jab);
    EXPECT_NEAR(jab[0], 100.0, 1e-9);
    double xyz[3];
    appearanceToXyz(slot, jab, xyz);
    EXPECT_NEAR(xyz[1], 1.0, 1e-9);

    CqvICCProfile profile(NqvTestProfiles::systemProfile("compatibleWithAdobeRGB1998.icc"));
    // The expected white is D50, that of the ICC connection space, although Adobe RGB's own white
    // is D65.
    ASSERT_TRUE(setAppearanceWhiteFromProfile(profile, slot));
    EXPECT_NEAR(slot->white()[0], 0.9642, 2e-3);
    EXPECT_NEAR(slot->white()[1], 1.0, 2e-3);
    EXPECT_NEAR(slot->white()[2], 0.8249, 2e-3);
    destroyAppearanceModel(slot);
    EXPECT_FALSE(slot);
}

TEST(ColorScience, LabAndLch)
{
    // Both sides of the linear segment near black.
    const double cases[][3] = {{0.9642, 1.0, 0.8249}, {0.001, 0.002, 0.0005}, {0.2, 0.1, 0.4}, {0.0, 0.0, 0.0}};
    for (const auto& xyz : cases) {
        double lab[3], back[3];
        xyzToLab(xyz, lab);
        labToXyz(lab, back);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], xyz[i], 1e-12);
    }
    double lab[3];
    xyzToLab(kD50, lab);
    EXPECT_NEAR(lab[0], 100.0, 1e-9);
    const double grey[3] = {50.0, 0.0, 0.0};
    double lch[3];
    // Without chroma the hue has no direction and must be exactly 0. For the blue below, a* = 0
    // and b* = -40 give an angle of -90 degrees, reported as 270.
    labToLch(grey, lch);
    EXPECT_EQ(lch[2], 0.0);
    const double blue[3] = {30.0, 0.0, -40.0};
    labToLch(blue, lch);
    EXPECT_NEAR(lch[1], 40.0, 1e-12);
    EXPECT_NEAR(lch[2], 270.0, 1e-12);
}

TEST(ColorScience, BradfordAndAdaptation)
{
    const double d65[3] = {0.9505, 1.0, 1.089};
    double m[9];
    bradfordMatrix(m, d65, d65);
    // The matrix is stored row by row, so the multiples of 4, indices 0, 4 and 8, are its
    // diagonal.
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(m[i], i % 4 == 0 ? 1.0 : 0.0, 1e-12);
    bradfordMatrix(m, d65, kD50);
    double adapted[3];
    adapted[0] = m[0] * d65[0] + m[1] * d65[1] + m[2] * d65[2];
    adapted[1] = m[3] * d65[0] + m[4] * d65[1] + m[5] * d65[2];
    adapted[2] = m[6] * d65[0] + m[7] * d65[1] + m[8] * d65[2];
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(adapted[i], kD50[i], 1e-9);

    // The white of one space lands on the white of the other, in Lab and in the model.
    CqvScatterPoint points[2] = {};
    xyzToLab(d65, points[0].output, nullptr);
    points[1] = points[0];
    // The count of 1 leaves points[1] as it was, so the call for the model below starts from the
    // same unadapted D65 white.
    adaptPointWhite(points, 1, true, d65, kD50);
    EXPECT_NEAR(points[0].output[0], 100.0, 1e-9);
    EXPECT_NEAR(points[0].output[1], 0.0, 1e-6);
    CqvColourAppearance model;
    adaptPointsToAppearance(points + 1, 1, true, d65, kD50, &model);
    EXPECT_NEAR(points[1].output[0], 100.0, 1e-9);

    double xyz[3];
    scaledD50(xyz, 0.5);
    EXPECT_DOUBLE_EQ(xyz[2], 0.8249 * 0.5);
    const double white[3] = {1.0, 1.0, 1.0};
    rgbToXyzD50(white, xyz, 2.2);
    EXPECT_NEAR(xyz[0], 0.96421, 1e-5);
    EXPECT_NEAR(xyz[1], 1.0, 1e-5);

    // The copy is a new array owned by the caller, which the array form of unique_ptr frees; a
    // count of 0 gives null.
    std::unique_ptr<CqvScatterPoint[]> copy(copyScatterPoints(points, 2));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy[1].output[0], points[1].output[0]);
    EXPECT_EQ(copyScatterPoints(points, 0), nullptr);
}
