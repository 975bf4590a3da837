/*
 * Resizes a bitmap, or one block of it, by pairing an interpolation kernel's two weight tables
 * with a CqvRenderScale that applies them. The whole-bitmap path settles the size, builds the
 * tables, prepares an output carrying the source's header and then renders. The block path
 * prepares its output first and leaves tables and rendering to the function that writes into an
 * existing target, which callers can also use directly. Failure comes back as null or false, with
 * running out of memory caught and logged at each entry point.
 */
#include "Render/qvScaleBitmapWithKernel.h"

#include "Base/qvLogFile.h"
#include "Image/qvBitmapBase.h"
#include "Render/qvInterpolationBase.h"
#include "Render/qvRenderScale.h"

#include <memory>
#include <new>

namespace {
// The kernel of the interpolation id with its tables from the source's to the wanted size;
// null when there is none or the sizes are below 2.
std::unique_ptr<CqvInterpolationBase> kernelFor(
    const CqvSizeT<int>& sourceSize, const CqvSizeT<int>& size, bool nyquistCorrection, int interpolationId)
{
    std::unique_ptr<CqvInterpolationBase> kernel(CqvInterpolationBase::create(interpolationId));
    if (!kernel) return nullptr;
    // This also turns away what the callers let through: an empty or one-pixel-wide block, or a
    // side that the aspect fit truncated to 0 or 1.
    if (sourceSize.width < 2 || sourceSize.height < 2 || size.width < 2 || size.height < 2) return nullptr;
    if (!kernel->computeHorizontalWeights(
            uint64_t(sourceSize.width), uint64_t(size.width), nyquistCorrection, true)
        || !kernel->computeVerticalWeights(
            uint64_t(sourceSize.height), uint64_t(size.height), nyquistCorrection, true))
        return nullptr;
    return kernel;
}
} // namespace

// Shrinks the wanted box to the source's aspect ratio, in 64-bit integers with truncating
// division; both tests compare with the wanted values as given, and at most one applies.
CqvSizeT<int> fitSizeToAspect(const CqvSizeT<int>& source, const CqvSizeT<int>& wanted)
{
    // Avoids a division by zero below; kernelFor later refuses such a source.
    if (source.width <= 0 || source.height <= 0) return wanted;
    // For a 4000x3000 source and a wanted 800x800, widthForHeight is 1066 and heightForWidth 600.
    // Only the first exceeds its limit, so the height drops and the result is 800x600.
    const qint64 widthForHeight = qint64(wanted.height) * source.width / source.height;
    const qint64 heightForWidth = qint64(wanted.width) * source.height / source.width;
    CqvSizeT<int> fitted = wanted;
    if (widthForHeight > wanted.width) fitted.height = int(heightForWidth);
    if (heightForWidth > wanted.height) fitted.width = int(widthForHeight);
    return fitted;
}

CqvBitmapBase* scaleBitmapWithKernel(const CqvBitmapBase* source, CqvSizeT<int> wantedSize,
    bool nyquistCorrection, bool keepAspectRatio, int interpolationId, int threadCount)
{
    if (!source) return nullptr;
    try {
        const CqvSizeT<int> sourceSize = source->getSize();
        const CqvSizeT<int> size = keepAspectRatio ? fitSizeToAspect(sourceSize, wantedSize) : wantedSize;
        // Built before the output is allocated, so a refused size or unknown id costs no pixel
        // memory.
        const std::unique_ptr<CqvInterpolationBase> kernel
            = kernelFor(sourceSize, size, nyquistCorrection, interpolationId);
        if (!kernel) return nullptr;
        std::unique_ptr<CqvBitmapBase> scaled(source->createEmptyCopy());
        if (!scaled) return nullptr;
        // As they are: a source without a resolution gives a copy without one.
        scaled->setResolutionUnchecked(
            qMakePair(source->getResolutionX() * (double(size.width) / sourceSize.width),
                source->getResolutionY() * (double(size.height) / sourceSize.height)));
        if (!scaled->createBitmap(size, source->getColorMode(), 0)) return nullptr;
        {
            // The renderer only borrows the tables, so the kernel must outlive it.
            CqvRenderScale renderer;
            renderer.setThreadCount(threadCount);
            renderer.setWeights(kernel->getWeights(0), kernel->getWeights(1));
            if (!renderer.renderBitmap({source}, scaled.get())) return nullptr;
        }
        return scaled.release();
    } catch (const std::bad_alloc&) {
        qvDebug("scaleBitmapWithKernel : Error: not enough memory!");
        return nullptr;
    }
}

CqvBitmapBase* scaleBlockWithKernel(const CqvBitmapBase* source, const CqvRectT<int>& block, CqvSizeT<int> wantedSize,
    bool nyquistCorrection, bool keepAspectRatio, int interpolationId, int threadCount)
{
    // The right and bottom edges are exclusive: a block may end exactly at the source's width or
    // height.
    if (!source || block.left < 0 || block.top < 0 || block.right > source->getWidth()
        || block.bottom > source->getHeight() || block.width() < 1 || block.height() < 1)
        return nullptr;
    try {
        const CqvSizeT<int> blockSize = block.size();
        const CqvSizeT<int> size = keepAspectRatio ? fitSizeToAspect(blockSize, wantedSize) : wantedSize;
        // The header the block's copy would carry: the source's, with the block's origin.
        std::unique_ptr<CqvBitmapBase> scaled(source->createEmptyCopy());
        if (!scaled) return nullptr;
        // Taken from the source's header, whose resolution still matches the block's pixel
        // coordinates; the scaled header gets a different one below.
        const CqvPointD origin = source->headRef().pixelToPhysical(block.getLeftTop());
        scaled->setOrigin(qMakePair(origin.x, origin.y));
        // The ratio is against the block, not the whole source: a 1000-pixel-wide block scaled to
        // 250 at 300 pixels per unit gets 75.
        scaled->setResolutionUnchecked(
            qMakePair(source->getResolutionX() * (double(size.width) / blockSize.width),
                source->getResolutionY() * (double(size.height) / blockSize.height)));
        if (!scaled->createBitmap(size, source->getColorMode(), 0)) return nullptr;
        // The target takes its pixel type and colour mode from the source, so the checks there
        // pass. On failure the unique_ptr frees the unfinished bitmap.
        if (!scaleBlockWithKernelInto(source, block, scaled.get(), nyquistCorrection, interpolationId, threadCount))
            return nullptr;
        return scaled.release();
    } catch (const std::bad_alloc&) {
        qvDebug("scaleBlockWithKernel : Error: not enough memory!");
        return nullptr;
    }
}

bool scaleBlockWithKernelInto(const CqvBitmapBase* source, const CqvRectT<int>& block, CqvBitmapBase* target,
    bool nyquistCorrection, int interpolationId, int threadCount)
{
    if (!source || !target || source->getPixelTypeId() != target->getPixelTypeId()
        || source->getColorMode() != target->getColorMode())
        return false;
    // Only the bounds are tested here; an empty or inverted block fails in kernelFor.
    if (block.left < 0 || block.top < 0 || block.right > source->getWidth()
        || block.bottom > source->getHeight())
        return false;
    try {
        // The tables run from the block's size to the target's, each axis on its own, so differing
        // proportions stretch the picture.
        const std::unique_ptr<CqvInterpolationBase> kernel
            = kernelFor(block.size(), target->getSize(), nyquistCorrection, interpolationId);
        if (!kernel) return false;
        CqvRenderScale renderer;
        renderer.setThreadCount(threadCount);
        renderer.setWeights(kernel->getWeights(0), kernel->getWeights(1));
        // Must accompany these tables: without the block the renderer would match them against the
        // whole source.
        renderer.setSourceBlock(&block);
        return renderer.renderBitmap({source}, target);
    } catch (const std::bad_alloc&) {
        qvDebug("scaleBlockWithKernelInto : Error: not enough memory!");
        return false;
    }
}
