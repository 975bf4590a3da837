// What the frame does around a film type of its scan type: the job manager's reset of a frame to
// a film type and the colour options of a scan mode.
#include "Scan/qvScanFrame.h"

#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvScanFrameDocks.h"
#include "Scan/qvScanFrameFilters.h"
#include "Scan/qvScanFrameInfo.h"
#include "Scan/qvScanFramePreviewArea.h"
#include "Scan/qvScanFrameScanType.h"

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}
} // namespace

void CqvScanFrame::resetForFilmType(double resolution, int type)
{
    const CqvScanFrameInfo info(
        getScanFrameInfo().getScannerID(), 3, 8, type, false, getScanFrameInfo().getCreatorVersion());
    // The preview area empties the frame's history once it shows the frame again.
    mFilmTypeReset = true;
    setColorMode(3, 8);
    mScanType->setHdrMode(false, false);
    mFilters->applyDefaultProcessing(info);
    setOutResDPI(resolution, false);

    CqvSizeD scale(1.0, 1.0);
    if (NqvSystem::isImageFileMode() && getOutResDPI() != 0.0) {
        const double sourceResolution = globalFrameListSourceResolution(mInputFileName.mid(5));
        if (sourceResolution >= 1.0)
            scale = CqvSizeD(sourceResolution / getOutResDPI(), sourceResolution / getOutResDPI());
    }
    if (scale != getScale()) {
        mGeometry->setScaleSilently(scale);
        mBitmaps->dropScanBitmaps();
        emit signalScaleChanged(getScale(), false);
    }
    // The bitmaps of a frame the preview does not show belong to the old settings.
    if (!isFrontFrame() || !mPreview->previewAreaShowsBitmap()) {
        mBitmaps->setBitmap100(nullptr, CqvRect());
        mBitmaps->setBitmapIR(nullptr, CqvRect());
        mBitmaps->setBitmapDeepstack(nullptr, CqvRect());
    }
    if (isDeepstack()) {
        mScanType->setDeepstackFlag(false);
        if (type != CqvScanFrameInfo::kFilmNegative) slotRequestUpdateOutBitmap();
        emit signalDeepstackChanged(false);
    }
    mDocks->closeAllDocks();
    mScanType->resetFilmType(type);
    QList<SqvDialogItemState> states = mDocks->getStates();
    states.append(SqvDialogItemState(QStringLiteral("Picture settings"), false, true, false, true, false, QRect()));
    mDocks->setStates(states);
}

void CqvScanFrame::applyColourOptions(int scanMode)
{
    CqvFilterOptions& o = options();
    slotDefaultGammaInChanged(o.getDefaultGammaIn());
    slotGammaChanged(o.getGamma());
    slotCMSInputMatchChanged(
        o.getCMSInputMatch(), o.getCMSInputProfile(), o.getCMSInternalProfile(), o.getCMSRenderingIntent());
    slotCMSOutputMatchChanged(o.getCMSInternalProfile(), o.getCMSOutputProfile(), o.getCMSRenderingIntent());
    CqvControl* control = getControl();
    const QString tonaquist = QLatin1String(NqvControlId::qvTonaquist);
    // Image files carry no scanner whose film base the negative conversion could know.
    if (!control || scanMode == 9 || !control->hasFilter(tonaquist)) return;
    const QString scanner = o.getCurrentScannerKeyName();
    if (scanner.isEmpty()) return;
    CqvParameterSet set;
    set.setValue("Source", scanner);
    control->setFilterParameter(tonaquist, set);
}
