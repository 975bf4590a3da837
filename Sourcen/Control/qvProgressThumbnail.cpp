/*
 * Turns the main control's input into a small picture and sends it through the progress control.
 * render() first makes sure that this control is idle; then scale() makes the copy under the read
 * lock, and submit() sets the filter parameters, hands the picture over and starts the run. When
 * that run has ended, takeResult() removes the output from the control, and prepareForDisplay()
 * can turn it black and white.
 */
#include "Control/qvProgressThumbnail.h"

#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvTaskControl.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvPixelT.h"
#include "Render/qvScaleBitmapWithKernel.h"

#include <memory>

namespace {
constexpr int kLanczos3 = 4;
} // namespace

bool NqvProgressThumbnail::render(CqvControl* mainControl, QReadWriteLock& bitmapLock,
    const std::string& progressControlName, const CqvRectD& scanRect, const CqvSizeT<int>& size,
    bool keepAspect)
{
    if (!mainControl || progressControlName.empty()) return false;
    // Giving a busy control a new input would wait for its whole run on the main thread.
    if (CqvTaskControl::instance().isRunning(progressControlName)) return false;
    // The read lock ends inside scale(), so the progress control is set up and started without
    // holding it.
    return submit(scale(mainControl, bitmapLock, size, keepAspect), progressControlName, scanRect);
}

std::unique_ptr<CqvBitmapBase> NqvProgressThumbnail::scale(
    CqvControl* mainControl, QReadWriteLock& bitmapLock, const CqvSizeT<int>& size, bool keepAspect)
{
    if (!mainControl) return nullptr;
    QReadLocker lock(&bitmapLock);
    const CqvBitmapBase* input = mainControl->getInputBitmap(false);
    return input ? scaleInput(*input, size, keepAspect) : nullptr;
}

std::unique_ptr<CqvBitmapBase> NqvProgressThumbnail::scaleInput(
    const CqvBitmapBase& input, const CqvSizeT<int>& size, bool keepAspect)
{
    if (input.getWidth() <= 0 || input.getHeight() <= 0) return nullptr;
    return std::unique_ptr<CqvBitmapBase>(scaleBitmapWithKernel(&input, size, true, keepAspect, kLanczos3));
}

bool NqvProgressThumbnail::submit(std::unique_ptr<CqvBitmapBase> thumbnail,
    const std::string& progressControlName, const CqvRectD& scanRect)
{
    if (!thumbnail || progressControlName.empty()) return false;
    CqvTaskControl& tasks = CqvTaskControl::instance();
    CqvControl* progress = tasks.getControlByID(progressControlName);
    if (!progress) return false;
    if (scanRect.width() > 0.0 && scanRect.height() > 0.0) {
        CqvParameterSet rotation;
        // Pixels per unit of the scan rectangle: a thumbnail of 200 x 150 over a rectangle of 8 x
        // 6 gives 25 on both axes.
        rotation.setValue("ImageResolution",
            doublePairToValueString(
                thumbnail->getWidth() / scanRect.width(), thumbnail->getHeight() / scanRect.height()));
        if (progress->hasFilter(QStringLiteral("qvRotation")))
            progress->setFilterParameter(QStringLiteral("qvRotation"), rotation);
    }
    if (progress->hasFilter(QStringLiteral("qvTonaquist"))) {
        CqvParameterSet tonaquist;
        tonaquist.setValue("ForceExpansionDetection", true);
        progress->setFilterParameter(QStringLiteral("qvTonaquist"), tonaquist);
    }
    // Ownership passes to the control only here; on the returns above, the unique_ptr deletes the
    // thumbnail.
    progress->setInputBitmap(thumbnail.release());
    return tasks.execute(progressControlName);
}

CqvBitmapBase* NqvProgressThumbnail::takeResult(CqvControl& progress)
{
    QMutexLocker lock(&progress.bitmapLock());
    CqvBitmapBase* output = progress.getOutputBitmap(false);
    // Lookup and removal share one hold of the control's bitmap lock, so the output cannot be
    // exchanged between them.
    if (output) progress.forgetBitmap(output);
    return output;
}

void NqvProgressThumbnail::prepareForDisplay(
    CqvBitmapBase& thumbnail, const CqvParameterSet& sourceInformation)
{
    int wantedDepth = 0;
    sourceInformation.getValue("WantedBitDepth", wantedDepth);
    if (wantedDepth != 1) return;
    // A one-channel copy takes grey sources only: a colour thumbnail turns grey first.
    std::unique_ptr<CqvBitmapBase> grey;
    CqvBitmapBase* source = &thumbnail;
    if (thumbnail.getColorMode() != EqvColorMode_Gray) {
        // Grey conversion works on a clone, so a failure leaves the thumbnail as it was.
        grey.reset(thumbnail.clone());
        if (!grey || !grey->changeColorMode(EqvColorMode_Gray)) return;
        source = grey.get();
    }
    std::unique_ptr<CqvBitmapBase> bilevel(
        createBitmapByPixelType(qvPixelTypeIdBiLevel, EqvColorMode_Gray, CqvSizeT<int>(), 0));
    // The black and white pixels are copied back from the top left corner, so the caller keeps its
    // own bitmap object.
    if (bilevel && bilevel->createBitmapFrom(source, false))
        thumbnail.setBlock(CqvPointT<int>(0, 0), bilevel.get());
}
