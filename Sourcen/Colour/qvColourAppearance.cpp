/*
 * Takes XYZ to lightness and chroma coordinates of a CIECAM02-type model and back.
 * setViewingConditions derives from the white every factor that both directions read, so a result
 * can only be inverted while the white stays the same. fromXyz adds flare, adapts to the white,
 * compresses the cone responses and forms J, a and b; toXyz undoes these steps in reverse order.
 * The slot functions at the end create a model on demand and pass conversions on to it.
 */
#include "Colour/qvColourAppearance.h"

#include "Colour/qvColorScience.h"
#include "Colour/qvICCProfile.h"
#include "Colour/qvNumerics.h"

#include "Base/qvLogFile.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;

const double kCat02[9] = {0.7328, 0.4296, -0.1624, -0.7036, 1.6975, 0.0061, 0.0030, 0.0136, 0.9834};
const double kCat02Inverse[9] = {1.096123820835514, -0.2788690002182872, 0.182745179382773, 0.454369041975359,
    0.473533154307412, 0.0720978037172291, -0.0096276087384294, -0.0056980312161134, 1.0153256399545427};
// Hunt-Pointer-Estévez after the inverse of CAT02, so that the adapted responses go there in one step.
const double kCatToHpe[9] = {0.740979097013531, 0.2180251556757356, 0.0410057473107336, 0.28535329168588,
    0.624201674118816, 0.0904451341953042, -0.0096276087384294, -0.0056980312161134, 1.0153256399545427};

// 100 × the standard's 50000/13 / 4: the eccentricity factor's quarter is folded in.
constexpr double kChromaConstant = 961.5384615384615;
// Where the rational compression reaches 399.1 (and -396.387 mirrored) it goes on as a line.
constexpr double kCompressKnee = 10824.87;
constexpr double kCompressKneeNegative = 10756.69231;
constexpr double kAchromaticFloor = 2e-5;
constexpr double kDenominatorFloor = 1e-8;

// Inverted from kCatToHpe on the first call and then kept, so a change to that matrix carries over
// to toXyz by itself.
double hpeInverse(int row, int column)
{
    static const struct Inverse
    {
        double m[9];
        Inverse() { NqvNumerics::invertMatrix(m, kCatToHpe); }
    } inverse;
    return inverse.m[3 * row + column];
}

double signOf(double v)
{
    // Zero counts as positive, so a floor applied to 0 still moves it off 0.
    return v < 0.0 ? -1.0 : 1.0;
}

// Hue lift of saturated colours; the same factor is undone on the way back.
double helmholtzKohlrausch(double hueDegrees, double chroma)
{
    // Nothing at hue 90, most at hue 270: chroma 60 there gives sin(90°) · 60 / 300 = 0.2. The cap
    // of 0.9 keeps the divisor 1 - f in toXyz at 0.1 or more.
    return std::min(0.9, std::sin(std::fabs(hueDegrees - 90.0) * 0.5 * kDegree) * chroma / 300.0);
}

double hueOf(double b, double a)
{
    double h = std::atan2(b, a) / kDegree;
    if (h < 0.0) h += 360.0;
    return h;
}
} // namespace

CqvColourAppearance::CqvColourAppearance()
{
    setViewingConditions(NqvColorScience::kD50);
}

bool CqvColourAppearance::setViewingConditions(const double* white)
{
    // Written as !(Y > 0) so that a NaN is refused too. The test comes before any member is
    // changed, so a refused white leaves no mixed state.
    if (!white || !(white[1] > 0.0) || !std::isfinite(white[0]) || !std::isfinite(white[1])
        || !std::isfinite(white[2])) {
        qvDebug("CqvColourAppearance::setViewingConditions : Warning: White point (%g, %g, %g) has no "
                "luminance, the viewing conditions stay unchanged!",
            white ? white[0] : 0.0, white ? white[1] : 0.0, white ? white[2] : 0.0);
        return false;
    }
    mViewingCondition = 3;
    mF = 1.0;
    mC = 0.69;
    mNc = 1.0;
    NqvNumerics::copyVector(mWhite, white);
    mBackground = 0.2;
    mAdaptingLuminance = 50.0;
    mFlareFraction = 0.01;
    NqvNumerics::copyVector(mFlareWhite, white);
    mHelmholtzKohlrausch = 1;

    const double wy = mWhite[1];
    const double m = wy * mFlareFraction / mFlareWhite[1];
    // With the flare white equal to the white, m is 0.01 and the mix 1 / 1.01 = 0.990; the offset
    // adds 0.0099 of the white. The white therefore maps onto itself, and the factors below can be
    // computed from it without flare.
    mFlareMix = wy / (mFlareWhite[1] * m + wy);
    for (int i = 0; i < 3; ++i) mFlareOffset[i] = mFlareMix * m * mFlareWhite[i];

    NqvNumerics::matrixTimesVector(mWhiteCat, kCat02, mWhite);
    // At luminance 50 the exponent is -92 / 92 = -1, so the degree is 1 - 0.3679 / 3.6 = 0.898:
    // adaptation is not quite complete.
    mDegree = mF * (1.0 - std::exp((-mAdaptingLuminance - 42.0) / 92.0) / 3.6);
    double adapted[3];
    for (int i = 0; i < 3; ++i) {
        // A degree of 1 would bring the three white responses to wy; below 1 each keeps a share of
        // its own value.
        mAdaptation[i] = (wy / mWhiteCat[i]) * mDegree + 1.0 - mDegree;
        adapted[i] = mAdaptation[i] * mWhiteCat[i];
    }
    NqvNumerics::matrixTimesVector(mWhiteHpe, kCatToHpe, adapted);

    mN = mBackground / wy;
    mZ = 1.48 + std::sqrt(mN);
    mNbb = 0.725 * std::pow(1.0 / mN, 0.2);
    const double la5 = 5.0 * mAdaptingLuminance;
    const double k = 1.0 / (la5 + 1.0);
    const double k4 = k * k * k * k;
    // For luminance 50, la5 is 250 and k4 almost 0, leaving about 0.1 · cbrt(250) = 0.63.
    mFl = 0.2 * k4 * la5 + 0.1 * (1.0 - k4) * (1.0 - k4) * std::cbrt(la5);
    mChromaFactor = std::pow(1.64 - std::pow(0.29, mN), 0.73);
    // compress reads mFl, so mFl has to be set before this line, and mAw can only follow it.
    for (int i = 0; i < 3; ++i) mWhiteCompressed[i] = compress(mWhiteHpe[i]);
    mAw = (2.0 * mWhiteCompressed[0] + mWhiteCompressed[1] + mWhiteCompressed[2] / 20.0 - 0.305) * mNbb;
    return true;
}

double CqvColourAppearance::compress(double v) const
{
    // Both branches give 2.713 / 27.13 = 0.1 at v = 0. This offset is why decompress splits at 0.1
    // and why 0.305 = 0.1 · (2 + 1 + 1/20) is taken off the achromatic sum.
    if (v >= 0.0) {
        const double x = std::pow(mFl * v, 0.42);
        return x < kCompressKnee ? (400.1 * x + 2.713) / (x + 27.13) : (x + 2.713) / 27.13;
    }
    const double x = std::pow(-mFl * v, 0.42);
    return x < kCompressKneeNegative ? (2.713 - 397.387 * x) / (x + 27.13) : (2.713 - x) / 27.13;
}

double CqvColourAppearance::decompress(double v) const
{
    if (v < 0.1) {
        // Responses beyond the knees are held there, not followed along the line. The divisors v +
        // 397.387 and 400.1 - v thus stay at 1 or more. The power below is 1 / 0.42.
        v = std::max(v, -396.387);
        const double x = (2.713 - 27.13 * v) / (v + 397.387);
        return -std::pow(x, 2.380952380952381) / mFl;
    }
    v = std::min(v, 399.1);
    const double x = (27.13 * v - 2.713) / (400.1 - v);
    return std::pow(x, 2.380952380952381) / mFl;
}

void CqvColourAppearance::fromXyz(const double* xyz, double* jab) const
{
    double flared[3], cat[3], hpe[3], r[3];
    for (int i = 0; i < 3; ++i) flared[i] = mFlareMix * xyz[i] + mFlareOffset[i];
    NqvNumerics::matrixTimesVector(cat, kCat02, flared);
    for (int i = 0; i < 3; ++i) cat[i] *= mAdaptation[i];
    NqvNumerics::matrixTimesVector(hpe, kCatToHpe, cat);
    for (int i = 0; i < 3; ++i) r[i] = compress(hpe[i]);

    double achromatic = 2.0 * r[0] + r[1] + r[2] / 20.0;
    if (std::fabs(achromatic) < kAchromaticFloor) {
        // Near-black responses would make J's power and the chroma ratio blow up.
        const double step = signOf(achromatic) * kAchromaticFloor - achromatic;
        // The shares raise the weighted sum by exactly step: (2 · 800 + 400 + 20 / 20) / 2001 = 1.
        r[0] += step * 800.0 / 2001.0;
        r[1] += step * 400.0 / 2001.0;
        r[2] += step * 20.0 / 2001.0;
        achromatic = 2.0 * r[0] + r[1] + r[2] / 20.0;
    }
    double denominator = r[0] + r[1] + 1.05 * r[2];
    if (std::fabs(denominator) < kDenominatorFloor) {
        // An equal shift of the three responses moves the denominator without turning the hue.
        const double step = signOf(denominator) * kDenominatorFloor - denominator;
        // The weights 1 + 1 + 1.05 make 61/20, so a shift of 20/61 of step changes the denominator
        // by step.
        for (double& v : r) v += step * 20.0 / 61.0;
        denominator = r[0] + r[1] + 1.05 * r[2];
    }
    double a = r[0] - 12.0 * r[1] / 11.0 + r[2] / 11.0;
    double b = (r[0] + r[1] - 2.0 * r[2]) / 9.0;
    // The chroma below divides by the absolute denominator, so its sign has to go into the
    // direction of a and b before the hue is taken.
    if (denominator < 0.0) {
        a = -a;
        b = -b;
    }
    const double h = hueOf(b, a);
    const double ratio = (achromatic - 0.305) * mNbb / mAw;
    // The white itself gives ratio 1 and so J = 100. The sign is kept apart because pow of a
    // negative base with this fractional exponent is NaN.
    double j = signOf(ratio) * std::pow(std::fabs(ratio), mC * mZ);
    const double s = std::sqrt(a * a + b * b);
    const double c = std::pow(kChromaConstant * mNc * mNbb * (std::cos(h * kDegree + 2.0) + 3.8) * s
                             / std::fabs(denominator),
                         0.9)
        * std::sqrt(std::fabs(j)) * mChromaFactor;
    // Follows the chroma, which is built from the unlifted j; toXyz can then find the same lift
    // from a and b alone.
    if (mHelmholtzKohlrausch) j += (1.0 - j) * helmholtzKohlrausch(h, c);
    jab[0] = j * 100.0;
    // A neutral has no direction, and dividing by s would give 0 / 0.
    if (s <= 1e-10) {
        jab[1] = jab[2] = 0.0;
    } else {
        jab[1] = c * a / s;
        jab[2] = c * b / s;
    }
}

void CqvColourAppearance::toXyz(const double* jab, double* xyz) const
{
    double j = jab[0] / 100.0;
    const double h = hueOf(jab[2], jab[1]);
    const double c = std::sqrt(jab[1] * jab[1] + jab[2] * jab[2]);
    if (mHelmholtzKohlrausch) {
        const double f = helmholtzKohlrausch(h, c);
        // Solves lifted = j + (1 - j) · f for j.
        j = (j - f) / (1.0 - f);
    }
    // Keeps the division by the root of j finite for black; the achromatic response still uses the
    // true j.
    const double jMagnitude = std::max(std::fabs(j), 1e-8);
    double achromatic = signOf(j) * mAw * std::pow(std::fabs(j), 1.0 / (mC * mZ)) / mNbb + 0.305;
    if (std::fabs(achromatic) < kAchromaticFloor) achromatic = signOf(achromatic) * kAchromaticFloor;

    // Opponent responses along the hue: with unit direction (ca, sb) and length s the forward
    // chroma term reads t·|d| = P·s with d = K0·A + s·Kd, which solves for s directly.
    const double ca = std::cos(h * kDegree);
    const double sb = std::sin(h * kDegree);
    double opponentA, opponentB;
    if (std::fabs(jab[1]) < 1e-10 && std::fabs(jab[2]) < 1e-10) {
        opponentA = signOf(achromatic) * 1e-8 * ca;
        opponentB = signOf(achromatic) * 1e-8 * sb;
    } else {
        const double t = std::pow(c / (std::sqrt(jMagnitude) * mChromaFactor), 1.0 / 0.9);
        const double p = kChromaConstant * mNc * mNbb * (std::cos(h * kDegree + 2.0) + 3.8);
        // 460 · 3.05 is 1403, so k0 is 1. Both constants come from putting the r formulas below
        // into r0 + r1 + 1.05 · r2, for example 451 - 891 - 1.05 · 220 = -671.
        const double k0 = 460.0 * 3.05 / 1403.0;
        const double kd = (-671.0 * ca - 6588.0 * sb) / 1403.0;
        // p is positive, as the cosine term is at least 2.8. The floor keeps the length positive
        // and finite where t · kd reaches p, for chroma the model cannot produce.
        const double divisor = std::max(p - t * kd, 1e-10 * p);
        const double length = t * k0 * std::fabs(achromatic) / divisor;
        opponentA = signOf(achromatic) * length * ca;
        opponentB = signOf(achromatic) * length * sb;
    }
    double r[3];
    r[0] = (460.0 * achromatic + 451.0 * opponentA + 288.0 * opponentB) / 1403.0;
    r[1] = (460.0 * achromatic - 891.0 * opponentA - 261.0 * opponentB) / 1403.0;
    r[2] = (460.0 * achromatic - 220.0 * opponentA - 6300.0 * opponentB) / 1403.0;

    double hpe[3], cat[3], flared[3];
    for (int i = 0; i < 3; ++i) hpe[i] = decompress(r[i]);
    for (int row = 0; row < 3; ++row)
        cat[row] = hpeInverse(row, 0) * hpe[0] + hpeInverse(row, 1) * hpe[1] + hpeInverse(row, 2) * hpe[2];
    for (int i = 0; i < 3; ++i) cat[i] /= mAdaptation[i];
    NqvNumerics::matrixTimesVector(flared, kCat02Inverse, cat);
    for (int i = 0; i < 3; ++i) xyz[i] = (flared[i] - mFlareOffset[i]) / mFlareMix;
}

// ---------------------------------------------------------------------------------------------

namespace NqvColourAppearance {

void createAppearanceModel(Slot& slot)
{
    // A model already in the slot is deleted, so pointers to it or to its white() become invalid.
    slot = std::make_unique<CqvColourAppearance>();
}

void destroyAppearanceModel(Slot& slot)
{
    slot.reset();
}

void setAppearanceWhite(Slot& slot, const double* white)
{
    // If the white is then refused, a newly filled slot keeps its D50 model.
    if (!slot) createAppearanceModel(slot);
    slot->setViewingConditions(white);
}

bool setAppearanceWhiteFromProfile(CqvICCProfile& profile, Slot& slot)
{
    const double device[3] = {1.0, 1.0, 1.0};
    double white[3];
    // Returns before the slot is touched, so an empty slot stays empty when the conversion fails.
    if (!profile.deviceToPcs(1, false, device, white, nullptr, nullptr)) return false;
    if (!slot) createAppearanceModel(slot);
    return slot->setViewingConditions(white);
}

void appearanceFromXyz(const Slot& slot, const double* xyz, double* jab)
{
    // With an empty slot jab is not written; the caller's values remain.
    if (slot) slot->fromXyz(xyz, jab);
}

void appearanceToXyz(const Slot& slot, const double* jab, double* xyz)
{
    if (slot) slot->toXyz(jab, xyz);
}

void appearanceFromLab(const Slot& slot, const double* lab, double* jab)
{
    if (!slot) return;
    double xyz[3];
    // Lab is read against D50 whatever white the model was set to.
    NqvColorScience::labToXyz(lab, xyz, nullptr);
    slot->fromXyz(xyz, jab);
}

} // namespace NqvColourAppearance
