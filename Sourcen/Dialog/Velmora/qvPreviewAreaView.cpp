#include "Dialog/Velmora/qvPreviewArea.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Dialog/Velmora/qvPreviewWidget.h"
#include "Dialog/qvFrameEditor.h"
#include "Masks/qvMaskList.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QMutexLocker>
#include <QtWidgets/QAction>

// How the preview is shown: its turn and mirrors, the size of the preview bitmap in the
// widget, the soft proof and whether masks are drawn. None of it changes the bitmaps' or the
// frames' coordinates, which keep the scanner's orientation.

void CqvPreviewArea::applyPreviewRotation(
    int quarterTurns, bool flipH, bool flipV, bool informNav, bool transformOut)
{
    mPreviewRotation.quarterTurns = quarterTurns;
    mPreviewRotation.flipH = flipH;
    mPreviewRotation.flipV = flipV;
    mPreviewRotation.reduceToHalfTurn();
    // While the state is restored the preview may be refilled from the bitmap cache.
    mLoadingState = true;
    setRotateAndFlipToWidget(mPreviewRotation.quarterTurns != 0, mPreviewRotation.flipH, mPreviewRotation.flipV,
        informNav, transformOut);
    mLoadingState = false;
}

void CqvPreviewArea::setRotateAndFlipToWidget(bool rotate, bool flipH, bool flipV, bool informNav, bool transformOut)
{
    qvDebug(QStringLiteral("CqvPreviewArea::setRotateAndFlipToWidget rotate=%1 flipH=%2 flipV=%3 informNav=%4 "
                           "transformOut=%5")
                .arg(int(rotate))
                .arg(int(flipH))
                .arg(int(flipV))
                .arg(int(informNav))
                .arg(int(transformOut)));
    mRotateToWidget = rotate;
    mFlipHToWidget = flipH;
    mFlipVToWidget = flipV;
    if (!mPreview100AreaInches.hasArea()) {
        if (transformOut && mPreviewWidget) mPreviewWidget->update();
    }
    qvDebug("CqvPreviewArea::setRotateAndFlipToWidget: no navigator, display image, 100 % preview, densitometer "
            "or zoom range to turn with the preview");
    if (mFrameEditor) mFrameEditor->slotShowXYExchanged(rotate, false);
    if (mPreviewWidget) {
        // The 100 % preview may not be shown larger than its own pixels; the whole area has no limit.
        const CqvSizeT<int> limit = mPreview100AreaInches.hasArea() ? getOutputSize(1.0, mPreview100AreaInches, false)
                                                                   : getOutputSize(0.0, mAreaInches, false);
        mPreviewWidget->setMaximumPixmapSize(QSize(limit.width, limit.height));
    }
    emit signalOrientationChanged();
}

void CqvPreviewArea::fitInBitmapToWidget()
{
    if (!mPreviewWidget) return;
    const QSize fitted = mPreviewWidget->fittedPixmapSize();
    const CqvSizeT<int> size = mRotateToWidget ? CqvSizeT<int>(fitted.height(), fitted.width())
                                               : CqvSizeT<int>(fitted.width(), fitted.height());
    // The bitmaps go before the size changes, so that no collect run sees a size that its
    // bitmaps do not have.
    releaseInBitmaps(true);
    {
        QMutexLocker locker(&mInBitmapMutex);
        mInBitmapSize = size;
    }
    initBitmap(false);
}

void CqvPreviewArea::toggleShowMasks(QAction* action)
{
    mShowMasks = !mShowMasks;
    if (action) action->setChecked(mShowMasks);
    const bool maskShown = mCurrentMask || CqvSingleton<CqvMaskList>::instance().contains(mMaskNames[0]);
    if (maskShown && mPreviewWidget) mPreviewWidget->update();
}

void CqvPreviewArea::toggleSoftProof(QAction* action)
{
    mSoftProofShown = !mSoftProofShown;
    if (action) action->setChecked(mSoftProofShown);
    const CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    // The frames build or drop their proofing step from the flag just set.
    for (CqvScanFrame* frame : mScanFrames)
        if (frame) frame->slotCMSOutputMatchChanged(o.getCMSInternalProfile(), o.getCMSOutputProfile(),
            o.getCMSRenderingIntent());
    if (mBackFrame)
        mBackFrame->slotCMSOutputMatchChanged(o.getCMSInternalProfile(), o.getCMSOutputProfile(),
            o.getCMSRenderingIntent());
}
