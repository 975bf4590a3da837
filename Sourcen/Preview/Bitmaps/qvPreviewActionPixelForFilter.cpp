/*
 * Reads a preview sample, wraps it in a 1 by 1 bitmap, runs that through the private control and
 * turns the answer into a request for the named filter. The constructor takes the sample, so a
 * preview that changes during the starting delay no longer affects it. A failed start and the
 * result slot both end in finish, where mResultValid decides whether a request goes out.
 */
#include "Preview/Bitmaps/qvPreviewActionPixelForFilter.h"

#include "Image/qvBitmapT.h"
#include "Preview/Bitmaps/qvPreviewBitmapsContext.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvScanFrame.h"

#include <memory>
#include <new>

CqvPreviewActionPixelForFilter::CqvPreviewActionPixelForFilter(
    CqvPreviewBitmapsContext* previewArea, const QString& filterName, int actionType, int radius, const QPointF& point)
    : CqvPreviewActionPip(previewArea, filterName, actionType), mRadius(radius), mPoint(point)
{
    // Without a preview area the sample stays invalid, and slotStartFromTimer then goes straight
    // to finish before it uses the area.
    if (mPreviewArea)
        mInputPixelValid = mPreviewArea->bitmaps().readPixel(mInputPixel, mPoint, mRadius, mScanFrame && mScanFrame->isDeepstack());
}

void CqvPreviewActionPixelForFilter::slotStartFromTimer()
{
    prepareProcessList();
    // Cleared before the first exit, so a finish after a failed start cannot send the result of an
    // earlier run.
    mResultValid = false;
    if (!mInputPixelValid || !getPrivateControl()) {
        finish();
        return;
    }
    using Pixel = CqvPixelT<unsigned short, 3, 65535>;
    std::unique_ptr<CqvBitmapT<Pixel>> bitmap;
    try {
        bitmap = std::make_unique<CqvBitmapT<Pixel>>();
        if (!bitmap->createBitmap(CqvSizeT<int>(1, 1), EqvColorMode(3), 0)) bitmap.reset();
    } catch (const std::bad_alloc&) {
        bitmap.reset();
    }
    if (!bitmap) {
        finish();
        return;
    }
    const CqvPointD ppi = mPreviewArea->zoom().getPixelsPerInch();
    bitmap->setResolution(qMakePair(ppi.x, ppi.y));
    bitmap->setGamma(mPreviewArea->bitmaps().getPreviewGamma());
    // The pixel sits at (0, 0) of its bitmap, so the origin is what carries the sampled position,
    // in inches.
    bitmap->setOrigin(qMakePair(mPoint.x(), mPoint.y()));
    Pixel& pixel = bitmap->getLineRef(0)[0];
    // In doubles: a sample above 32767 times 65535 leaves the int range.
    for (int c = 0; c < 3; ++c) pixel[c] = static_cast<unsigned short>(double(mInputPixel[c]) * 65535.0 / 65535.0);
    // The pointer is given up whatever the answer. On false nothing was started that could call
    // the result slot, so the action has to be ended here.
    if (!runPrivateControl(bitmap.release())) finish();
}

void CqvPreviewActionPixelForFilter::slotProcessedBitmapsReady(CqvBitmapBaseSPtr fullyProcessedBitmapSPtr, CqvBitmapBaseSPtr)
{
    // A null bitmap leaves mResultValid false: the action still finishes, but sends nothing.
    if (fullyProcessedBitmapSPtr) {
        CqvPixelT<unsigned short, 4, 65535> result;
        fullyProcessedBitmapSPtr->getPixel(CqvPointT<int>(0, 0), result);
        mResultPixel = CqvPreviewAreaZoom::pixelToUnitColour(result[0], result[1], result[2], result[3]);
        mResultValid = true;
    }
    finish();
}

void CqvPreviewActionPixelForFilter::finish()
{
    if (mResultValid && mPreviewArea) {
        auto request = std::make_shared<SqvFilterActionRequestFromPixel>(
            mActionType, mColorMode, mResultPixel, CqvPointD(mPoint.x(), mPoint.y()));
        mPreviewArea->emitActionToFilter(mFilterName, request);
    }
    CqvPreviewActionPip::finish();
}
