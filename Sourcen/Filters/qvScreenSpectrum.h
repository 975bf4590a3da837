#pragma once

#include "Image/qvArrayT.h"
#include "Image/qvComplexT.h"

#include <vector>

template<class P>
class CqvBitmapT;

// The pooled power spectrum of 64 x 64 tiles of a picture, in which a halftone screen stands out
// as the strongest peak of its band. Each tile's grey (the mean of the picture's channels) loses
// its mean and is weighed with a Hann window, so that neither the picture's low frequencies nor
// the tile's edges leak into the band, and so that a peak between two bins keeps the Gaussian
// shape that the estimate between bins relies on. The powers of all tiles add up: the screen's
// phase changes from tile to tile, its frequency does not.
//
// Frequencies are in cycles per tile: (kx, ky) with kx from 0 to 32 and ky from -31 to 32; the
// other half follows from the symmetry of a real picture's spectrum.
class CqvScreenSpectrum
{
public:
    static constexpr int kTile = 64;

    CqvScreenSpectrum();

    // Adds the tile with its top left corner at (x, y), which must lie inside the bitmap with the
    // whole tile; the first `channels` samples of a pixel make its grey.
    template<class P>
    void addTile(const CqvBitmapT<P>& bitmap, int x, int y, int channels);

    // The distance of the screen's fundamental from the origin, in cycles per tile and between
    // bins, searched strictly between `lowest` and `highest`; 0 when the band holds no peak that
    // stands out as a screen's does.
    double findScreen(double lowest, double highest) const;

    // The summed power at a frequency of any sign, of the grey in parts of the sample range.
    double power(int kx, int ky) const;
    int tileCount() const { return mTiles; }

private:
    struct SqvPeak
    {
        int kx = 0, ky = 0;
        double power = 0.0;
    };
    bool isLocalMaximum(int kx, int ky) const;
    // The strongest local maximum within one bin of (kx, ky).
    SqvPeak peakNear(double kx, double ky) const;
    // The peak's position between bins, in cycles per tile.
    void refine(const SqvPeak& peak, double& fx, double& fy) const;

    static constexpr int kColumns = kTile / 2 + 1;
    std::vector<double> mPower;
    std::vector<double> mGrey;
    // The row transforms' non-negative frequencies, row by row.
    std::vector<CqvComplexT<double>> mRows;
    CqvArrayT<CqvComplexT<double>> mLine;
    CqvArrayT<CqvComplexT<double>> mTransformed;
    double mWindow[kTile];
    // The power of one tile's peak of the faintest screen.
    double mLeastPeak = 0.0;
    int mTiles = 0;
};
