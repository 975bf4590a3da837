// The turn and mirrors in which the widget shows the preview, and the preview bitmap fitted to
// the widget's shape. Only the display turns: bitmaps, frame areas and every stored coordinate
// keep the scanner's orientation.
#include "Base/qvLogFile.h"
#include "Dialog/qvFrameEditor.h"
#include "Preview/Display/qvDensitometer.h"
#include "Preview/Display/qvNavigator.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Display/qvPreviewAreaNavigator.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QMutexLocker>

void CqvPreviewArea::applyPreviewRotation(
    int quarterTurns, bool flipH, bool flipV, bool informNav, bool transformOut)
{
    mPreviewRotation.quarterTurns = quarterTurns;
    mPreviewRotation.flipH = flipH;
    mPreviewRotation.flipV = flipV;
    mPreviewRotation.reduceToHalfTurn();
    // While the state is restored the preview may be refilled from the bitmap cache.
    mStoredPreviews->setLoadingState(true);
    setRotateAndFlipToWidget(mPreviewRotation.quarterTurns != 0, mPreviewRotation.flipH, mPreviewRotation.flipV,
        informNav, transformOut);
    mStoredPreviews->setLoadingState(false);
}

namespace {

// The zoom pictures show the pixels around each point in the widget's orientation.
void redrawDensitometerZoomPictures(CqvPreviewArea& area)
{
    for (CqvDensitometer* fixed : area.densitometers().getFixedDensitometers()) fixed->slotRedrawZoomPic();
    area.densitometers().getDensitometer()->slotRedrawZoomPic();
}

} // namespace

void CqvPreviewArea::setRotateAndFlipToWidget(bool rotate, bool flipH, bool flipV, bool informNav, bool transformOut)
{
    qvDebug(QStringLiteral("CqvPreviewArea::setRotateAndFlipToWidget rotate=%1 flipH=%2 flipV=%3 informNav=%4 "
                           "transformOut=%5")
                .arg(int(rotate))
                .arg(int(flipH))
                .arg(int(flipV))
                .arg(int(informNav))
                .arg(int(transformOut)));
    mZoom->setOrientationToWidget(rotate, flipH, flipV);
    if (getNavigator() && informNav)
        getNavigator()->setOrientation(
            rotate, flipH, flipV, mZoom->getAreaInches().width(), mZoom->getAreaInches().height());
    // A chart's corners are numbered as the user sees them: a new orientation renumbers them.
    slotSetCalibrationPolygonFromFrontFrame();
    if (!mZoom->getPreview100Area().hasArea()) {
        if (transformOut) mDisplay->updateDisplayImageAll(false);
    } else {
        // The 100 % view is cut to the widget's shape, which a quarter turn exchanges.
        mZoom->openPreview100(false);
        if (getNavigator())
            getNavigator()->setVisibleAreaTopLeft(
                CqvPointD(mZoom->getVisibleAreaInches().left, mZoom->getVisibleAreaInches().top));
    }
    redrawDensitometerZoomPictures(*this);
    if (getFrameEditor()) getFrameEditor()->slotShowXYExchanged(rotate, false);
    mZoom->slotUpdateZoomRangeAndScale();
    if (getPreviewWidget()) {
        // The 100 % preview may not be shown larger than its own pixels; the whole area has no limit.
        const CqvSizeT<int> limit = mZoom->getPreview100Area().hasArea()
            ? mZoom->getOutputSize(1.0, mZoom->getPreview100Area(), false)
            : mZoom->getOutputSize(0.0, mZoom->getAreaInches(), false);
        getPreviewWidget()->setMaximumPixmapSize(QSize(limit.width, limit.height));
    }
    emit signalOrientationChanged();
    mDensitometers->updateOrientationLabel();
    if (getNavigator() && mZoom->getPreview100Area().hasArea() && mWorkflowMode != 1)
        getNavigator()->applyVisibleArea(true);
}

void CqvPreviewArea::renewDisplayForOrientation()
{
    mDisplay->updateDisplayImage(CqvRect(0, 0, mInBitmapSize.width, mInBitmapSize.height), false, false);
}

void CqvPreviewArea::slotSetRotateToWidget(bool rotate)
{
    mZoom->setRotatedToWidget(rotate);
    slotSetCalibrationPolygonFromFrontFrame();
    renewDisplayForOrientation();
    redrawDensitometerZoomPictures(*this);
    if (getFrameEditor()) getFrameEditor()->slotShowXYExchanged(rotate, false);
    mZoom->slotUpdateZoomRangeAndScale();
}

void CqvPreviewArea::slotSetFlipHToWidget(bool flipH)
{
    // A mirror keeps the widget's shape: neither the editor's axes nor the zoom range change.
    mZoom->setFlippedHToWidget(flipH);
    slotSetCalibrationPolygonFromFrontFrame();
    renewDisplayForOrientation();
}

void CqvPreviewArea::slotSetFlipVToWidget(bool flipV)
{
    mZoom->setFlippedVToWidget(flipV);
    slotSetCalibrationPolygonFromFrontFrame();
    renewDisplayForOrientation();
}

void CqvPreviewArea::slotFlipFrontScanFrameBaseOrientation()
{
    // The turn is refused when it would leave the scan area; without a front frame nothing.
    turnScanFrameArea(getFrontFrame());
}

void CqvPreviewArea::fitInBitmapToWidget()
{
    if (!getPreviewWidget()) return;
    const QSize fitted = getPreviewWidget()->fittedPixmapSize();
    // The collect thread renews the display image at the widget's size as the main thread last
    // read it: a new shape (a new picture, a turn, a zoom) must reach it with the bitmaps, or it
    // goes on drawing the new picture in the old one's shape.
    mMouse->rememberWidgetImageSize();
    resizeInBitmaps(mZoom->isRotatedToWidget() ? CqvSizeT<int>(fitted.height(), fitted.width())
                                               : CqvSizeT<int>(fitted.width(), fitted.height()));
}

void CqvPreviewArea::resizeInBitmaps(const CqvSizeT<int>& size)
{
    // The bitmaps go before the size changes, so that no collect run or preview action sees
    // a size that its bitmaps do not have.
    mBitmaps->releaseInBitmaps(true);
    {
        QMutexLocker locker(&mBitmaps->inBitmapMutex());
        mInBitmapSize = size;
    }
    mPrescan->initBitmap(false);
    if (getFrontFrame()) mZoom->slotUpdateZoomRangeAndScale();
}
