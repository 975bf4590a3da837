/*
 * Supplies the weights of the surface mapping by hue. expand turns a sparse region list into seven
 * slots, and weightsForHue blends neighbouring slots of that array, so it needs the expanded array
 * and not a raw list. weightedDifference stands apart and compares two Lab points under three
 * weights.
 */
#include "Colour/qvGamutMapWeights.h"

#include "Colour/qvColorAdaptation.h"
#include "Colour/qvGamut.h"

#include <cmath>

namespace NqvGamutMapWeights {

using W = SqvGamutMapWeights;

const SqvGamutMapWeights kPerceptual[] = {
    {W::All, {1.0, 1.6, 1.0, 1.0, 1.0, 15, 8, 5, 1.0, 0.3, 0.1, 0.2, 0.18, 60, 5}},
    {W::Yellow, {1.0, 1.5, 1.6, 1.0, 1.0, 15, 8, 5, 1.0, 0.1, 0.1, 0.2, 0.7, 60, 15}},
    {W::End, {}},
};

const SqvGamutMapWeights kSaturation[] = {
    {W::All, {1.0, 1.5, 1.5, 0.5, 1.0, 20, 10, 7, 1.0, 0.3, 0.1, 0.2, 0.6, 70, 10}},
    {W::Yellow, {1.0, 1.5, 3.0, 0.5, 1.0, 20, 10, 7, 1.0, 0.1, 0.1, 0.2, 1.0, 70, 15}},
    {W::End, {}},
};

void expand(const SqvGamutMapWeights* list, SqvGamutMapWeights* expanded)
{
    for (int i = 0; i < 7; ++i) expanded[i] = SqvGamutMapWeights();
    expanded[6].type = W::All;
    // The slot is the type minus 2: Red (2) goes to 0, All (8) to 6. A repeated region keeps its
    // last entry, and a null list leaves every weight 0.
    for (const SqvGamutMapWeights* entry = list; entry && entry->type != W::End; ++entry)
        if (entry->type >= W::Red && entry->type <= W::All) expanded[entry->type - 2] = *entry;
    for (int i = 0; i < 6; ++i)
        if (expanded[i].type == W::End) expanded[i] = expanded[6];
}

double weightedDifference(const double* a, const double* b, double wL, double wC, double wH)
{
    const double dL = a[0] - b[0];
    const double dC = std::hypot(b[1], b[2]) - std::hypot(a[1], a[2]);
    const double dE2 = dL * dL + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]);
    const double dH2 = std::max(0.0, dE2 - dL * dL - dC * dC);
    return std::fabs(wL * dL * dL + wC * dC * dC + wH * dH2);
}

namespace {
void blend(SqvGamutMapWeights& out, double s, const SqvGamutMapWeights& a, const SqvGamutMapWeights& b)
{
    for (int k = 0; k < W::kCount; ++k) out.w[k] = (1.0 - s) * a.w[k] + s * b.w[k];
}
} // namespace

void weightsForHue(const double* x, bool appearanceSpace, const SqvGamutMapWeights* expanded, SqvGamutMapWeights& out)
{
    const double* reference = CqvGamut::referenceHues(appearanceSpace);
    double hues[7];
    for (int i = 0; i < 6; ++i) hues[i] = reference[i];
    // The first hue, repeated one turn later, closes the circle: a hue below the first reference
    // is raised by 360 and falls between the last region and the first.
    hues[6] = reference[0] + 360.0;
    double lch[3];
    NqvColorScience::labToLch(x, lch);
    double h = lch[2];
    if (h < hues[0]) h += 360.0;
    int lower = 0;
    while (lower < 5 && h >= hues[lower + 1]) ++lower;
    const double f = (h - hues[lower]) / (hues[lower + 1] - hues[lower]);
    // Smoothstep has slope 0 at both ends, so the weights have no kink at a reference hue; f =
    // 0.25 gives s = 0.156.
    const double s = (3.0 - 2.0 * f) * f * f;
    out = SqvGamutMapWeights();
    blend(out, s, expanded[lower], expanded[(lower + 1) % 6]);
    if (lch[1] < 20.0) {
        // Chroma 5 gives n = 0.75, a quarter hue weights and three quarters neutral; at chroma 20
        // n reaches 0, so there is no jump.
        const double n = (20.0 - lch[1]) / 20.0;
        const SqvGamutMapWeights hue = out;
        blend(out, n, hue, expanded[6]);
    }
}

} // namespace NqvGamutMapWeights
