// A frame's film type (positive, Kodachrome, negative) and its scanner identity: the input
// profile, the negative conversion and the gamma follow a change of the film type.
#include "Scan/qvScanFrame.h"

#include "Base/qvSystem.h"
#include "Colour/qvEngineList.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvFramePreviewLink.h"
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

const QString& tonaquistDock()
{
    static const QString name = QStringLiteral("Tonaquist");
    return name;
}
} // namespace

bool CqvScanFrameScanType::setFilmType(int type)
{
    const int old = getFilmType();
    if (type == old) return false;
    mInfo.mFilmType = type;
    leaveFilmType(old);
    enterFilmType(type);
    mFrame.filters().sendFrameInfoToFilters();
    mFrame.emitProcessListAndFiltersChanged();
    return true;
}

void CqvScanFrameScanType::resetFilmType(int type)
{
    mInfo.mFilmType = type;
    leaveFilmType(type);
    enterFilmType(type);
    mFrame.filters().sendFrameInfoToFilters();
}

void CqvScanFrameScanType::setScannerIDAndVersion(int scannerID, const QString& version)
{
    bool changed = false;
    if (mInfo.getScannerID() != scannerID) {
        mInfo.setScannerID(scannerID);
        changed = true;
    }
    if (mInfo.getCreatorVersion() != version) {
        mInfo.setCreatorVersion(version);
        changed = true;
    }
    if (changed) mFrame.filters().sendFrameInfoToFilters();
}

CqvProfileBase CqvScanFrameScanType::inputProfileForFilmType(bool kodachrome) const
{
    CqvFilterOptions& o = options();
    // A frame of an image file that no preview shows takes the profile its source came with.
    if (NqvSystem::isImageFileMode() && !mFrame.getPreviewArea()) {
        const CqvFramePreviewLink& list = framePreviewLink();
        const int index = list.indexOfSource(mFrame.getInputFileName().mid(5));
        CqvProfileBase profile;
        if (index >= 0) profile.setFile(list.inputProfilePath(kodachrome ? 2 : 1, index), true);
        return profile;
    }
    return kodachrome ? o.getCMSInputKodachromeProfile() : o.getCMSInputProfileForScanMode();
}

void CqvScanFrameScanType::sendInputProfile(const CqvProfileBase& profile)
{
    CqvParameterSet set;
    set.setValue("InProfile", profile);
    mFrame.sendParamsToFilter(CqvQString(NqvControlId::qvCMSInToWork), set);
}

void CqvScanFrameScanType::leaveFilmType(int old)
{
    using namespace NqvControlId;
    if (old == CqvScanFrameInfo::kFilmNegative) {
        const QString gamma = QLatin1String(qvGamma);
        mFrame.setOrInsertFilter(gamma, mInfo.getDefaultParameters(gamma, -1), false);
        mFrame.setFilterEnabled(true, gamma, 0);
        CqvControl* control = mFrame.getControl();
        const QString tonaquist = QLatin1String(qvTonaquist);
        if (control && control->hasFilter(tonaquist)) {
            if (QObject* dock = mFrame.docks().getDockWidget(tonaquistDock())) dock->deleteLater();
            mFrame.docks().removeDockEntry(tonaquistDock());
            mFrame.docks().removeStates(tonaquistDock());
            control->removeFilter(tonaquist);
        }
    }
    if (old == CqvScanFrameInfo::kFilmKodachrome || old == CqvScanFrameInfo::kFilmNegative)
        sendInputProfile(inputProfileForFilmType(false));
}

void CqvScanFrameScanType::enterFilmType(int type)
{
    using namespace NqvControlId;
    if (type == CqvScanFrameInfo::kFilmKodachrome) {
        sendInputProfile(inputProfileForFilmType(true));
        return;
    }
    if (type != CqvScanFrameInfo::kFilmNegative) return;
    mFrame.setFilterEnabled(false, QLatin1String(qvGamma), 0);
    CqvParameterSet set;
    if (getColorMode() == 1) set.setValue("IsNeutralizeMode", false);
    mFrame.setOrInsertFilter(QLatin1String(qvTonaquist), set, false);
    // The conversion measures the film (its orange mask, its dense and clear ends) on its next
    // run: without that, a preview read before the change, such as an opened file's, is
    // converted with no film at all and shows black.
    mFrame.forceTonaquistExpansionDetection();
    sendInputProfile(CqvSingleton<CqvEngineList>::instance().getStandardProfile("Adobe1998"));
    mFrame.docks().addStateIfMissing(SqvDialogItemState(tonaquistDock(), false, true, false, true, false, QRect()));
    mFrame.docks().setDialogStatesChanged();
    // The window reopens the frame's docks with the negative conversion's panel.
    mFrame.docks().applyPendingDockLayout();
}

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
