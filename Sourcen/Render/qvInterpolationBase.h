#pragma once

#include "Image/qvSizeT.h"
#include "Render/qvContributionList.h"

#include <cstdint>
#include <memory>

// Interpolation ids as the scaling filter stores them and scaleBitmapWithKernel takes them.
enum EqvInterpolation : int
{
    EqvInterpolation_NotSet = -1,
    EqvInterpolation_NearestNeighbour = 0,
    EqvInterpolation_Triangle = 1,
    EqvInterpolation_Bell = 2,
    EqvInterpolation_BSpline = 3,
    EqvInterpolation_Lanczos3 = 4,
    EqvInterpolation_Hermite = 5,
    EqvInterpolation_Hamming = 6,
    EqvInterpolation_Hanning = 7,
    EqvInterpolation_Gaussian = 8,
    EqvInterpolation_BlackmanSinc = 9,
    EqvInterpolation_BlackmanBessel = 10,
    EqvInterpolation_Catrom = 11,
    EqvInterpolation_Mitchell = 12
};

// The Bessel function of the first kind of order one: rational approximation below 8,
// asymptotic form from 8, computed in double precision.
float besselJ1(float t);

// A one-dimensional reconstruction kernel with a support radius, and the two resampling weight
// tables (index 0 horizontal, index 1 vertical) it computes and owns. Renderers borrow the
// tables and must not outlive the kernel object. Tables are computed on one thread; once
// computed, any number of threads may read them.
class CqvInterpolationBase
{
public:
    // A new kernel of the id, owned by the caller; null (logged) for any other id.
    static CqvInterpolationBase* create(int interpolationId);

    CqvInterpolationBase(const CqvInterpolationBase&) = delete;
    CqvInterpolationBase& operator=(const CqvInterpolationBase&) = delete;
    virtual ~CqvInterpolationBase();

    // Frees both tables.
    virtual void releaseWeights();
    // K(x) for a distance x in source samples (already divided by the stretch when reducing).
    virtual float kernelValue(float x) const = 0;
    virtual bool computeHorizontalWeights(
        uint64_t sourceLength, uint64_t targetLength, bool nyquistCorrection, bool mirrorEdges);
    virtual bool computeVerticalWeights(
        uint64_t sourceLength, uint64_t targetLength, bool nyquistCorrection, bool mirrorEdges);
    // How many border pixels unreflected tables for these sizes reach at most; 0 with mirrorEdges.
    virtual int getNeededRadius(const CqvSizeT<int>& sourceSize, const CqvSizeT<int>& targetSize,
        bool nyquistCorrection, bool mirrorEdges) const;
    // Shortens every list of table `index` to the central run that carries 95 % of its absolute
    // weight; the result is the largest reach beyond the source edges afterwards. The table must
    // have been computed for exactly these lengths.
    virtual int cutWeightsArea(int index, uint64_t sourceLength, uint64_t targetLength);
    // The effective support radius: widened by the reduction factor with nyquistCorrection.
    virtual float getSupport(uint64_t sourceLength, uint64_t targetLength, bool nyquistCorrection) const;
    // Builds table `index` (0 or 1). False for lengths below 2 or beyond the int range, another
    // index or a failed allocation; the previous table of the index stays then.
    virtual bool computeWeights(
        uint64_t sourceLength, uint64_t targetLength, int index, bool nyquistCorrection, bool mirrorEdges);

    float getSupportRadius() const { return mSupport; }
    float getCutShare() const { return mCutShare; }
    // Table 0 or 1; null before it is computed.
    const CqvWeightTable* getWeights(int index) const;

protected:
    explicit CqvInterpolationBase(float support);

    float mCutShare = 0.95f;
    std::unique_ptr<CqvWeightTable> mWeights[2];
    float mSupport = 0.0f;
};

#define QV_DECLARE_KERNEL(Name)                                                                              \
    class Name : public CqvInterpolationBase                                                                 \
    {                                                                                                        \
    public:                                                                                                  \
        Name();                                                                                              \
        float kernelValue(float x) const override;                                                           \
    };
QV_DECLARE_KERNEL(CqvInterpolateNN)
QV_DECLARE_KERNEL(CqvInterpolateTriangle)
QV_DECLARE_KERNEL(CqvInterpolateBell)
QV_DECLARE_KERNEL(CqvInterpolateBSpline)
QV_DECLARE_KERNEL(CqvInterpolateLanczos3)
QV_DECLARE_KERNEL(CqvInterpolateHermite)
QV_DECLARE_KERNEL(CqvInterpolateHamming)
QV_DECLARE_KERNEL(CqvInterpolateHanning)
QV_DECLARE_KERNEL(CqvInterpolateGaussian)
QV_DECLARE_KERNEL(CqvInterpolateBlackmanSinc)
QV_DECLARE_KERNEL(CqvInterpolateBlackmanBessel)
QV_DECLARE_KERNEL(CqvInterpolateCatrom)
QV_DECLARE_KERNEL(CqvInterpolateMitchell)
#undef QV_DECLARE_KERNEL
