// The negative panel's colour computations: orange mask on the histogram, the Shad and High
// colours with their solvers, the pipette and the histogram.
#include "Filters/qvFilterInterfaceTonaquist.h"
#include "Filters/qvTonaquistCurves.h"
#include "Filters/qvTonaquistHistogram.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvHsl.h"
#include "Render/qvRenderHistogram.h"

#include <algorithm>
#include <cmath>

namespace {
// The positive's gamma of the histogram scale, the float 2.2 as a double.
const double kHistogramGamma = double(2.2f);

// Hands back a reference into the filter's current values, so a caller can assign through it. The
// writes in this file do so inside editFilter. Neither index is checked here, so c has to be 0 to
// 2.
float& maskValue(CqvFilterTonaquist& f, int kind, int c)
{
    return f.current().channel[kind][c];
}

double clampUnit(double v)
{
    return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}
} // namespace

// ---- orange mask ----

void CqvFilterInterfaceTonaquist::showOrangeMask()
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return;
    // The reciprocal of the exponent in setOrangeMaskValue, so a mark that was set there is shown
    // again at the same place, apart from float rounding.
    const double g = 1.0 / double(2.2f);
    QVector<float> black(3), white(3);
    for (int c = 0; c < 3; ++c) {
        // The scale runs backwards: a mask value of 1.0 is shown at 0.0 and a value of 0.0 at 1.0.
        // A value of 0.5 becomes 1 - 0.5^(1/2.2), about 0.27.
        black[c] = float(1.0 - std::pow(double(maskValue(*f, EqvTonaquistKind_OrangeMaskWhite, c)), g));
        white[c] = float(1.0 - std::pow(double(maskValue(*f, EqvTonaquistKind_OrangeMaskBlack, c)), g));
    }
    emit signalShowOrangeMask(black, white, 3);
}

void CqvFilterInterfaceTonaquist::setOrangeMaskValue(int kind, int c, double x)
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return;
    const float v = float(std::pow(1.0f - float(x), 2.2f));
    // The range test on c comes first, so a bad index never reaches maskValue. Comparing after
    // rounding to float means that setting the same place again neither ends auto mode nor calls
    // apply.
    if (c >= 0 && c <= 2 && v != maskValue(*f, kind, c)) {
        editFilter([&] {
            maskValue(*f, kind, c) = v;
            f->setAutoMode(false);
        });
        emit signalShowIsAutoMode(false);
        apply();
    }
    // The Shad and High colours are measured between the two mask ends, so moving either end
    // shifts them although their own samples stay put.
    showShadHighColours();
}

void CqvFilterInterfaceTonaquist::slotSetOrangeMaskBlack(int c, double x)
{
    setOrangeMaskValue(EqvTonaquistKind_OrangeMaskBlack, c, x);
}

void CqvFilterInterfaceTonaquist::slotSetOrangeMaskWhite(int c, double x)
{
    setOrangeMaskValue(EqvTonaquistKind_OrangeMaskWhite, c, x);
}

// ---- Shad and High colours ----

double CqvFilterInterfaceTonaquist::shadColour(int c) const
{
    const CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return 0.0;
    const SqvTonaquistValues& v = f->current();
    const float w = v.channel[EqvTonaquistKind_OrangeMaskWhite][c], b = v.channel[EqvTonaquistKind_OrangeMaskBlack][c];
    // With W = 0.8, B = 0.2 and a sample of 0.4 the colour is log 2 / log 4 = 0.5; a sample equal
    // to W gives 0. Without a span between the ends there is nothing to measure, and 0.0 stands
    // in.
    return w > b ? double(tonaquistSegmentPosition(v.channel[EqvTonaquistKind_OrangeMaskShad][c], b, w)) : 0.0;
}

// The same measure as shadColour, taken for the High sample. The fallback is 1.0, so with no
// filter or no span the two colours still lie at opposite ends of the scale.
double CqvFilterInterfaceTonaquist::highColour(int c) const
{
    const CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return 1.0;
    const SqvTonaquistValues& v = f->current();
    const float w = v.channel[EqvTonaquistKind_OrangeMaskWhite][c], b = v.channel[EqvTonaquistKind_OrangeMaskBlack][c];
    return w > b ? double(tonaquistSegmentPosition(v.channel[EqvTonaquistKind_OrangeMaskHigh][c], b, w)) : 1.0;
}

void CqvFilterInterfaceTonaquist::showShadHighColours()
{
    if (!tonaquistFilter()) return;
    const SqvHslD shad = rgbToHsl(shadColour(0), shadColour(1), shadColour(2));
    const SqvHslD high = rgbToHsl(highColour(0), highColour(1), highColour(2));
    // "Shadow" on the left shows the High colour in RGB: the positive's dark end.
    const SqvHslD& left = mCMYMode ? shad : high;
    // Which colour stands on which side is decided by mCMYMode here and again in the four slots
    // for the left and right controls. Both places must agree, or a control would edit the colour
    // shown on the other side.
    const SqvHslD& right = mCMYMode ? high : shad;
    emit signalShowLightnessLeft(left.lightness);
    emit signalShowLightnessRight(right.lightness);
    emit signalShowHueSatLeft(left.hue, left.saturation);
    emit signalShowHueSatRight(right.hue, right.saturation);
}

namespace {
// The colours lie along the film's density between the ends (tonaquistSegmentPosition): a
// colour L of a sample S is log(W / S) / log(W / B). Samples are taken at one 16-bit level at
// least, as the tables take them.
double logOfSample(double v)
{
    // The floor keeps the logarithm finite: a sample of 0 gives about -11.1 in place of minus
    // infinity.
    return std::log(std::max(v, 1.0 / 65535.0));
}

// B from a Shad colour: log B = log W - (log W - log S) / L, channels with L > 0 only.
template<class Edit>
bool solveShad(CqvFilterTonaquist& f, const SqvRgbD& rgb, const Edit& editFilter)
{
    const double target[3] = {rgb.red, rgb.green, rgb.blue};
    bool changed = false;
    editFilter([&] {
        for (int c = 0; c < 3; ++c) {
            // A target of 0 would divide by zero below. Written as a negated comparison, the test
            // skips NaN as well, and a skipped channel keeps its old B.
            if (!(target[c] > 0.0)) continue;
            const double w = logOfSample(maskValue(f, EqvTonaquistKind_OrangeMaskWhite, c));
            const double s = logOfSample(maskValue(f, EqvTonaquistKind_OrangeMaskShad, c));
            // With W = 0.8, S = 0.4 and a target of 0.5, B becomes 0.8 / 2^2 = 0.2, which
            // shadColour reads back as 0.5. When S lies above W the result can pass 1, so it is
            // clamped.
            const float b = float(clampUnit(std::exp(w - (w - s) / target[c])));
            float& field = maskValue(f, EqvTonaquistKind_OrangeMaskBlack, c);
            // Compared as stored floats, so a difference lost in rounding does not count as a
            // change.
            if (b != field) {
                field = b;
                changed = true;
            }
        }
    });
    // Read directly after editFilter returns, so the edit must have run by then and must not be
    // deferred.
    return changed;
}

// W from a High colour: log W = (log H - R log B) / (1 - R), channels with R < 1 only.
template<class Edit>
bool solveHigh(CqvFilterTonaquist& f, const SqvRgbD& rgb, const Edit& editFilter)
{
    const double target[3] = {rgb.red, rgb.green, rgb.blue};
    bool changed = false;
    editFilter([&] {
        for (int c = 0; c < 3; ++c) {
            // A target of 1 would make the divisor zero. Such a channel, or one with a NaN target,
            // keeps its old W.
            if (!(target[c] < 1.0)) continue;
            const double h = logOfSample(maskValue(f, EqvTonaquistKind_OrangeMaskHigh, c));
            const double b = logOfSample(maskValue(f, EqvTonaquistKind_OrangeMaskBlack, c));
            // With B = 0.2, H = 0.4 and a target of 0.5, W becomes 0.4^2 / 0.2 = 0.8. With H = 0.6
            // the same sum gives 1.8, which the clamp brings down to 1.
            const float w = float(clampUnit(std::exp((h - b * target[c]) / (1.0 - target[c]))));
            float& field = maskValue(f, EqvTonaquistKind_OrangeMaskWhite, c);
            if (w != field) {
                field = w;
                changed = true;
            }
        }
    });
    return changed;
}
} // namespace

// Keeps the lightness of the present Shad colour and solves for B with W held. The High colour is
// measured over the same span, so it moves too. True means that at least one channel got a new B.
bool CqvFilterInterfaceTonaquist::setShadColourHueSat(double hue, double saturation)
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return false;
    const SqvHslD hsl = rgbToHsl(shadColour(0), shadColour(1), shadColour(2));
    return solveShad(*f, hslToRgb(hue, saturation, hsl.lightness), [&](auto edit) { editFilter(edit); });
}

// Hue and saturation are derived afresh from the current mask values, so the edit starts from what
// the filter holds and not from a remembered control position.
bool CqvFilterInterfaceTonaquist::setShadColourLightness(double lightness)
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return false;
    const SqvHslD hsl = rgbToHsl(shadColour(0), shadColour(1), shadColour(2));
    return solveShad(*f, hslToRgb(hsl.hue, hsl.saturation, lightness), [&](auto edit) { editFilter(edit); });
}

// The counterpart of setShadColourHueSat: here B is held and W is solved, which in turn shifts the
// Shad colour.
bool CqvFilterInterfaceTonaquist::setHighColourHueSat(double hue, double saturation)
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return false;
    const SqvHslD hsl = rgbToHsl(highColour(0), highColour(1), highColour(2));
    return solveHigh(*f, hslToRgb(hue, saturation, hsl.lightness), [&](auto edit) { editFilter(edit); });
}

bool CqvFilterInterfaceTonaquist::setHighColourLightness(double lightness)
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return false;
    const SqvHslD hsl = rgbToHsl(highColour(0), highColour(1), highColour(2));
    return solveHigh(*f, hslToRgb(hsl.hue, hsl.saturation, lightness), [&](auto edit) { editFilter(edit); });
}

// Runs after a solver has already written new mask ends. The filter pointer is not tested here, so
// callers must have done that, as the four slots do.
void CqvFilterInterfaceTonaquist::colourEdited()
{
    CqvFilterTonaquist* f = tonaquistFilter();
    editFilter([&] { f->setAutoMode(false); });
    emit signalShowIsAutoMode(false);
    apply();
}

void CqvFilterInterfaceTonaquist::slotSetHueSatLeft(double hue, double saturation)
{
    if (!tonaquistFilter()) return;
    if (mCMYMode ? setShadColourHueSat(hue, saturation) : setHighColourHueSat(hue, saturation)) colourEdited();
    // The solvers move W or B, which are the marks on the histogram, so these are shown again
    // after the colour edit.
    showOrangeMask();
}

void CqvFilterInterfaceTonaquist::slotSetHueSatRight(double hue, double saturation)
{
    if (!tonaquistFilter()) return;
    if (mCMYMode ? setHighColourHueSat(hue, saturation) : setShadColourHueSat(hue, saturation)) colourEdited();
    showOrangeMask();
}

// Takes the same side rule as slotSetHueSatLeft, so both left controls work on one colour.
void CqvFilterInterfaceTonaquist::slotSetLightnessLeft(double lightness)
{
    if (!tonaquistFilter()) return;
    if (mCMYMode ? setShadColourLightness(lightness) : setHighColourLightness(lightness)) colourEdited();
    showOrangeMask();
}

void CqvFilterInterfaceTonaquist::slotSetLightnessRight(double lightness)
{
    if (!tonaquistFilter()) return;
    if (mCMYMode ? setHighColourLightness(lightness) : setShadColourLightness(lightness)) colourEdited();
    showOrangeMask();
}

// ---- pipette ----

std::array<double, 3> CqvFilterInterfaceTonaquist::computePipSource() const
{
    std::array<double, 3> s {0.0, 0.0, 0.0};
    const CqvFilterTonaquist* f = tonaquistFilter();
    // A pixel with three zero channels stands for "nothing picked", and the source is then zero
    // throughout.
    if (!f || (mPipetteColour[0] == 0.0f && mPipetteColour[1] == 0.0f && mPipetteColour[2] == 0.0f)) return s;
    const SqvTonaquistValues& v = f->current();
    for (int c = 0; c < 3; ++c) {
        const float w = v.channel[EqvTonaquistKind_OrangeMaskWhite][c];
        const float b = v.channel[EqvTonaquistKind_OrangeMaskBlack][c];
        // A channel without a span between its ends keeps the source value 0.
        if (!(w > b)) continue;
        // The picked colour's place on the film's curve, along its density as the tables run.
        s[size_t(c)] = double(tonaquistSegmentPosition(mPipetteColour[c], b, w));
    }
    return s;
}

void CqvFilterInterfaceTonaquist::emitPipSource()
{
    if (!tonaquistFilter()) return;
    const std::array<double, 3> s = computePipSource();
    for (int c = 0; c < 3; ++c) mPipSources[c] = s[size_t(c)];
    emit signalPipSrcChanged(mPipSources, 3);
}

// Works as a switch: with a colour held, the next call drops it whatever pixel is passed. The
// source is sent in both cases, as zeros after a drop.
bool CqvFilterInterfaceTonaquist::togglePipSource(const CqvPixelF& pixel)
{
    if (!mEditMode) return false;
    if (mPipetteColour[0] != 0.0f || mPipetteColour[1] != 0.0f || mPipetteColour[2] != 0.0f)
        mPipetteColour = CqvPixelF {};
    else
        mPipetteColour = pixel;
    emitPipSource();
    updateEditModeWidgets();
    return false;
}

std::array<double, 3> CqvFilterInterfaceTonaquist::computePipTarget() const
{
    std::array<double, 3> t {0.0, 0.0, 0.0};
    const CqvPixelFPairList points = currentBasePoints();
    if (points.empty()) return t;
    const std::array<double, 3> s = computePipSource();
    // The source is scaled to the 0 to 255 range of the sampled curve, so 0.5 is looked up at
    // 127.5. With no colour picked the look-up still happens, at 0.
    for (int c = 0; c < 3; ++c)
        t[size_t(c)] = lookUpInterpolated(sampleBasePointChannel(points, c), s[size_t(c)] * 255.0);
    return t;
}

void CqvFilterInterfaceTonaquist::showPipValues()
{
    if (!tonaquistFilter() || !mEditMode
        || (mPipetteColour[0] == 0.0f && mPipetteColour[1] == 0.0f && mPipetteColour[2] == 0.0f))
        return;
    const std::array<double, 3> t = computePipTarget();
    const SqvHslD hsl = rgbToHsl(t[0], t[1], t[2]);
    emit signalShowLightnessPip(hsl.lightness);
    emit signalShowHueSatPip(hsl.hue, hsl.saturation);
}

bool CqvFilterInterfaceTonaquist::fitPipHueSat(double hue, double saturation)
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f || (hue == mPipHue && saturation == mPipSaturation)) return false;
    // The lightness is the one slotHueSatEditStarted stored, so it stays fixed while hue and
    // saturation are dragged.
    const SqvRgbD rgb = hslToRgb(hue, saturation, mPipLightnessValue);
    const double target[3] = {rgb.red, rgb.green, rgb.blue};
    const std::array<double, 3> source = computePipSource();
    bool changed = false;
    editFilter([&] { changed = f->fitToPipette(source.data(), target, 3); });
    return changed;
}

bool CqvFilterInterfaceTonaquist::fitPipLightness(double lightness)
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return false;
    // At lightness 0 or 1 an HSL colour is plain black or white whatever its hue and saturation,
    // so the ends are kept out of reach: 1.0 becomes 0.99. The comparison below uses the clamped
    // value.
    lightness = lightness < 0.01 ? 0.01 : (lightness > 0.99 ? 0.99 : lightness);
    if (lightness == mPipLightnessValue) return false;
    const SqvRgbD rgb = hslToRgb(mPipHue, mPipSaturation, lightness);
    const double target[3] = {rgb.red, rgb.green, rgb.blue};
    const std::array<double, 3> source = computePipSource();
    bool changed = false;
    editFilter([&] { changed = f->fitToPipette(source.data(), target, 3); });
    return changed;
}

// The curve points are pushed and the filter applied only when the fit really changed something.
void CqvFilterInterfaceTonaquist::slotSetHueSatPip(double hue, double saturation)
{
    if (!fitPipHueSat(hue, saturation)) return;
    pushPoints();
    apply();
}

void CqvFilterInterfaceTonaquist::slotSetLightnessPip(double lightness)
{
    if (!fitPipLightness(lightness)) return;
    pushPoints();
    apply();
}

// ---- histogram ----

bool CqvFilterInterfaceTonaquist::computeHistogram(int colorMode, const CqvBitmapBase* bitmap)
{
    if (!bitmap) return false;
    // One channel is enough when either the caller's mode or the bitmap's own mode is 1.
    const int channels = colorMode == 1 || int(bitmap->getColorMode()) == 1 ? 1 : 3;
    CqvRenderHistogram render;
    if (!render.calculateHistogram({bitmap}, nullptr, -1)) return false;
    CqvArray bins[3];
    render.getHistograms(&bins[0], &bins[1], &bins[2], nullptr);
    // Unused channels are overwritten with empty arrays, so a grey image does not keep the green
    // and blue curves of an earlier colour image.
    for (int c = 0; c < 3; ++c)
        mHistograms[c] = c < channels ? rebinHistogram(bins[c], 512, kHistogramGamma) : CqvArray();
    // The result travels by this signal and in mHistograms; the return value is false on each path
    // and tells nothing about success.
    emit signalShowHistogram(mHistograms[0], mHistograms[1], mHistograms[2], CqvArray(), -1.0, -1);
    return false;
}
