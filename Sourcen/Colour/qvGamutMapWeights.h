#pragma once

// The pulls of the smoothed surface mapping for one hue region: how strongly a destination
// point keeps to its source point, to its neighbours' displacement and to its radial target
// (each with lightness, chroma and hue weights), how strongly hue cusps are aligned, how far a
// cusp's alignment reaches at least, and how far targets are pushed outwards.
struct SqvGamutMapWeights
{
    enum EqvRegion { End = 0, Red = 2, Yellow = 3, Green = 4, Cyan = 5, Blue = 6, Magenta = 7, All = 8 };
    enum EqvWeight {
        Source = 0,
        SourceL,
        SourceC,
        SourceH,
        Smoothness,
        SmoothnessL,
        SmoothnessC,
        SmoothnessH,
        Target,
        TargetL,
        TargetC,
        TargetH,
        CuspAlignment,
        CuspReach,
        TargetExpansion,
        kCount
    };
    int type = End;
    double w[kCount] = {};
};

namespace NqvGamutMapWeights {
// The built-in lists, each ended by an entry of type End.
extern const SqvGamutMapWeights kPerceptual[];
extern const SqvGamutMapWeights kSaturation[];

// Seven entries: red … magenta, then the neutral one. Regions a list leaves out take its "all"
// entry.
void expand(const SqvGamutMapWeights* list, SqvGamutMapWeights* expanded);
// |wL ΔL² + wC ΔC² + wH ΔH²| with ΔH² = ΔE² − ΔL² − ΔC² floored at 0.
double weightedDifference(const double* a, const double* b, double wL, double wC, double wH);
// The weights at the hue of x, blended smoothly between the reference hues and towards the
// neutral entry below chroma 20.
void weightsForHue(const double* x, bool appearanceSpace, const SqvGamutMapWeights* expanded, SqvGamutMapWeights& out);
} // namespace NqvGamutMapWeights
