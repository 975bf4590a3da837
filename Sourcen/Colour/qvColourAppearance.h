#pragma once

#include <memory>

class CqvICCProfile;

// A colour appearance model of the CIECAM02 family on XYZ scaled to white Y = 1. fromXyz gives
// (J, a, b) with J 0..100 and a, b the chroma along the model's opponent axes; toXyz inverts it.
// The gamut code maps colours in this space because its lightness and hue lines are straighter
// than Lab's. One object is used by one thread at a time.
class CqvColourAppearance
{
public:
    // A model for the D50 white under the standard viewing conditions.
    CqvColourAppearance();

    // Average surround, background 0.2, adapting luminance 50, 1 % flare of the white, and the
    // Helmholtz-Kohlrausch lift of saturated colours. A white whose Y is not above 0 or not
    // finite leaves the model as it was (one log line) and gives false.
    bool setViewingConditions(const double* white);

    void fromXyz(const double* xyz, double* jab) const;
    void toXyz(const double* jab, double* xyz) const;

    const double* white() const { return mWhite; }

private:
    // The compression of one cone response and its inverse.
    double compress(double v) const;
    double decompress(double v) const;

    int mViewingCondition = 3;
    double mWhite[3] = {};
    double mBackground = 0.2;
    double mAdaptingLuminance = 50.0;
    double mFlareFraction = 0.01;
    double mFlareWhite[3] = {};
    int mHelmholtzKohlrausch = 1;

    double mC = 0.69;
    double mNc = 1.0;
    double mF = 1.0;
    // Flare: xyz → mFlareMix·xyz + mFlareOffset.
    double mFlareMix = 1.0;
    double mFlareOffset[3] = {};
    double mWhiteCat[3] = {};
    double mDegree = 1.0;
    double mAdaptation[3] = {};
    double mWhiteHpe[3] = {};
    double mN = 0.2;
    double mFl = 1.0;
    double mNbb = 1.0;
    double mZ = 1.0;
    double mChromaFactor = 1.0;
    double mWhiteCompressed[3] = {};
    double mAw = 1.0;
};

// The model slots of the gamut code: a slot owns at most one model.
namespace NqvColourAppearance {
using Slot = std::unique_ptr<CqvColourAppearance>;
void createAppearanceModel(Slot& slot);
void destroyAppearanceModel(Slot& slot);
// A model under the standard viewing conditions for that white (made when the slot is empty).
void setAppearanceWhite(Slot& slot, const double* white);
// The white of device (1, 1, 1) through the profile's perceptual table as XYZ; the model stays
// as it was when the conversion fails. False then.
bool setAppearanceWhiteFromProfile(CqvICCProfile& profile, Slot& slot);
void appearanceFromXyz(const Slot& slot, const double* xyz, double* jab);
void appearanceToXyz(const Slot& slot, const double* jab, double* xyz);
// Lab relative to D50 into the model.
void appearanceFromLab(const Slot& slot, const double* lab, double* jab);
} // namespace NqvColourAppearance
