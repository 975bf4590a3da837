#pragma once

#include "Image/qvPointT.h"
#include "Image/qvPolygonT.h"
#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"
#include "Render/qvGridT.h"
#include "Render/qvRenderBase.h"

#include <utility>
#include <vector>

template<class P>
class CqvBitmapT;
template<class T, int N, int Max>
class CqvPixelT;

// The local minimum and maximum of a bitmap: for every pixel the lowest and the highest sample
// of its considered channels within the square of 2 * mRadius + 1 pixels around it, as a new
// two-channel bitmap (colour mode 2, no border) with the input's sample type: channel 0 the
// minimum, channel 1 the maximum. Input pixel types with the ids 0, 1, 3, 5, 6 and 7; the input
// needs a valid border of at least mRadius. The windows are those of CqvMinMaxRowsT
// (Render/qvMinMaxRowsT.h), the row kernel that the sharpening filter's fused pass runs too.
// The home of the whole min/max family.
class CqvRenderMinMax : public CqvRenderBase
{
public:
    CqvRenderMinMax();
    ~CqvRenderMinMax() override;

    // mRadius 2.
    void reset() override;
    // The result of the first input swapped into the output, which is reset (metadata
    // included) first and stays empty on failure or when it is not of the result's type.
    bool renderBitmap(const std::vector<const CqvBitmapBase*>& inputs, CqvBitmapBase* output) override;
    // The result of the first input, owned by the caller; null on failure.
    CqvBitmapBase* createMinMaxBitmap(const std::vector<const CqvBitmapBase*>& inputs);
    template<class P>
    CqvBitmapBase* renderBitmapT(const std::vector<const CqvBitmapT<P>*>& inputs);

    // A square float grid of 2 * radius + 1 cells filled with the Gaussian exp(-d^2 / D),
    // D = radius^2 * factor / 2. fromLarger cuts it from the kernel of radius + 1 lowered by
    // that kernel's corner weight, so that every weight stays positive; normalise divides by
    // the sum of all weights. A plain kernel of radius 0, and any spread factor that is not
    // above 0, give one weight of 1.
    static void createGaussianKernel(
        unsigned radius, CqvGridT<float>& grid, double factor, bool fromLarger, bool normalise);

    // ---- region measurements ----
    // A region is a rectangle (right and bottom excluded; an empty one stands for the whole
    // bitmap; clipped to the image) optionally limited by a polygon: each row keeps the pixels
    // whose centres lie between the outline's leftmost and rightmost crossing of the line
    // y + 0.5. Values are on the 0..1 scale (integer samples over the type maximum, float ones
    // as stored). Pixel types with the ids 0, 1 and 3 to 7; others give the neutral result.
    // The rows may be walked in parallel; results never depend on the thread count.

    // The lowest and highest pixel value, a pixel's value being the mean of all its samples
    // (the unused fourth one of 8-bit RGB too). The searches start at (1.0, 0.0) and take only
    // strictly lower or higher values, so a position gets the first such pixel in row order and
    // is left untouched when no pixel is visited. (0, 0) for another pixel type or null.
    // threadCount as setThreadCount (0: ideal).
    static std::pair<double, double> getMinMax(
        const CqvBitmapBase* bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon, int threadCount = 0);
    static std::pair<double, double> getMinMax(const CqvBitmapBase* bitmap, CqvPointT<int>* minPosition,
        CqvPointT<int>* maxPosition, CqvRectT<int> rect, const CqvPolygonD* polygon, int threadCount = 0);
    template<class P>
    static std::pair<double, double> getMinMaxT(const CqvBitmapT<P>& bitmap, CqvPointT<int>* minPosition,
        CqvPointT<int>* maxPosition, CqvRectT<int> rect, const CqvPolygonD* polygon, int threadCount = 0);
    template<class P>
    static std::pair<double, double> getMinMaxT(
        const CqvBitmapT<P>& bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon, int threadCount = 0);

    // The population variance of every sample of the pixel type, in channel order, never below
    // 0; empty when no pixel is visited.
    std::vector<double> getVariance(const CqvBitmapBase* bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon) const;
    std::vector<double> getChannelVariances(
        const CqvBitmapBase* bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon) const
    {
        return getVariance(bitmap, rect, polygon);
    }
    template<class P>
    std::vector<double> getVarianceT(const CqvBitmapT<P>& bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon) const;

    // The mean of every sample of the pixel type, in channel order; empty when no pixel is
    // visited. Integer samples are summed exactly, float ones in double precision; getMeanF
    // only narrows the result.
    std::vector<double> getMean(const CqvBitmapBase* bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon) const;
    std::vector<float> getMeanF(const CqvBitmapBase* bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon) const;
    template<class P, class R>
    std::vector<R> getMeanT(const CqvBitmapT<P>& bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon) const;

    // getMean and getVariance of the same region from one walk over its pixels, equal to theirs;
    // both empty when no pixel is visited or the pixel type is not measured.
    void getMeanAndVariance(const CqvBitmapBase* bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon,
        std::vector<double>& mean, std::vector<double>& variance) const;
    template<class P>
    void getMeanAndVarianceT(const CqvBitmapT<P>& bitmap, CqvRectT<int> rect, const CqvPolygonD* polygon,
        std::vector<double>& mean, std::vector<double>& variance) const;

    // ---- maximum points ----
    // Per channel of the pixel type, the first position in row order of its largest sample
    // inside the rectangle (an empty one: the whole image), (0, 0) when no sample exceeds 0.
    // Pixel types with the ids 0, 1 and 3 to 9; empty, with a log line, for others and for a
    // bitmap without pixels.
    std::vector<CqvPointT<int>> findMaxPoints(const CqvBitmapBase& bitmap, CqvRectT<int> rect) const;
    template<class P>
    std::vector<CqvPointT<int>> findMaxPointsT(const CqvBitmapT<P>& bitmap, CqvRectT<int> rect) const;

    // ---- smoothed minimum and maximum of blocks ----
    // The lowest and highest considered sample of each blockSize x blockSize block of a grid
    // centred on the image, spread over the image (pixels outside the grid take the nearest
    // grid pixel) and smoothed with a normalised Gaussian of radius min(blockSize, 23): a new
    // two-channel bitmap of the input's sample type and size, owned by the caller, or null
    // (null bitmap, pixel type other than ids 0, 1 and 3 to 7, input below 2 blocks on an axis,
    // no block, a block size below 1, any failure on the way). Its rows are those of
    // CqvMinMaxAreaRowsT (Render/qvMinMaxAreaRowsT.h), made in parallel strips.
    CqvBitmapBase* getMinMaxAreaBmp(const CqvBitmapBase* bitmap, int blockSize) const;
    template<class P>
    CqvBitmapBase* getMinMaxAreaBmpT(const CqvBitmapT<P>& bitmap, int blockSize) const;
    // The block grid of an image: around the centre column and row (half the size, rounded up)
    // the largest multiple of the block size that fits on each side; `blocks` the count of blocks
    // across and down. No block for a block size below 1.
    static void getMinMaxAreaGrid(
        const CqvSizeT<int>& imageSize, int blockSize, CqvRectT<int>& gridRect, CqvSizeT<int>& blocks);
    // The grid has at least one block.
    static bool hasMinMaxAreaCells(const CqvSizeT<int>& imageSize, int blockSize);
    // For each of the `span` columns (or rows) of the grid, the block whose values it shows: the
    // block of the nearest-neighbour enlargement of `blocks` samples to `span`
    // (scaleBitmapWithKernel with id 0), whose first and last targets sit on the first and last
    // block, so that the outer blocks cover about half as many columns as the inner ones. Empty
    // when there is no such enlargement (fewer than 2 blocks or columns, unless both are equal).
    static std::vector<int> getMinMaxAreaSpread(int blocks, int span);

    // ---- closing, edge map, thinning and boundary map ----
    // Closes a single-channel bitmap (ids 1, 5 and 7) in place with a 3 x 3 square that
    // shrinks at the image edges: foreground is a sample above 0 (not NaN), and afterwards every
    // pixel is 0 or the type maximum. False, with a log line and the bitmap unchanged, when the
    // work bitmap cannot be had (an empty bitmap among others).
    template<class P>
    bool closeBitmap(CqvBitmapT<P>* bitmap) const;

    // The closed edges of a bitmap (ids 0, 1, 3 to 9): half-weight Sobel gradients of the
    // luminance 0.299 c0 + 0.587 c1 + 0.114 c2 (channel 0 alone for one- and two-channel
    // types), suppressed to their maxima along four directions and kept above a multiple of
    // the mean magnitude that the sensitivity (1 to 50, 0 off) sets. A new single-channel
    // bitmap of the input's sample type holding 0 and the type maximum, owned by the caller;
    // null with a log line for another type or when a work bitmap or the closing fails.
    CqvBitmapBase* edgeMap(const CqvBitmapBase* bitmap, int sensitivity) const;
    template<class P>
    CqvBitmapBase* edgeMapT(const CqvBitmapT<P>& input, int sensitivity) const;

    // The small closed regions of a mask (ids 0, 1, 3 to 9; channel 0 not 0 is foreground,
    // pixels nearer than radius + 1 to an edge left out): the foreground is thinned to a
    // skeleton, whose contours are followed; every closed one of at least 8 points within 30 %
    // of the image's width and height is filled with the type maximum in a new single-channel
    // bitmap of the input's sample type, owned by the caller. Null with a log line for another
    // type, a null bitmap, a negative radius or a work bitmap that cannot be had.
    // The last run's thinning cycles and followed contours are kept for measurements.
    CqvBitmapBase* boundaryMap(const CqvBitmapBase* bitmap, int radius);
    template<class P>
    CqvBitmapBase* boundaryMapT(const CqvBitmapT<P>& input, int radius);
    int getBoundaryCycles() const { return mBoundaryCycles; }
    int getBoundaryContours() const { return mBoundaryContours; }

    // One sub-iteration (pass 0 or, for any other value, 1) of the two-step thinning of a 0/1
    // map in place; its outermost rows and columns never change.
    void thinBitmap(CqvBitmapT<CqvPixelT<int, 1, 1>>* map, int pass) const;
    // The same sub-iteration chosen by a flag: the first (false) or the second (true).
    void thinningStep(CqvBitmapT<CqvPixelT<int, 1, 1>>* map, bool second) const { thinBitmap(map, second ? 1 : 0); }
    // Both sub-iterations, cycle after cycle, until a cycle clears nothing (at most one cycle
    // per pixel): the skeleton of the boundary map. Returns the cycles run.
    int thinToSkeleton(CqvBitmapT<CqvPixelT<int, 1, 1>>* map) const;
    // `grid` becomes |a - b| cell by cell when the maps have the same size; else it is left.
    void getDifferenceGrid(const CqvBitmapT<CqvPixelT<int, 1, 1>>* a, const CqvBitmapT<CqvPixelT<int, 1, 1>>* b,
        CqvGridT<int>* grid) const;

    // The half width of the window; callers set it directly. A negative one fails the render.
    int mRadius = 2;

private:
    int mBoundaryCycles = 0;
    int mBoundaryContours = 0;

    // How many leading samples of a pixel of `channels` samples in colour mode `mode` take part
    // in minima and maxima: channel 0 alone in Lab, else the mode's channels.
    static int consideredChannels(int channels, int mode);
};
