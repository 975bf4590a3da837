#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFramePreviewArea.h"
#include "Scan/qvScanFrameScanType.h"

#include "Base/qvActionModes.h"
#include "Base/qvSystem.h"
#include "Colour/qvEngineList.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvScanFrameFilters.h"

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Soft proofing needs every matching switched on and the profiles it starts from.
bool softProofAllowed(const CqvFilterOptions& o)
{
    return o.getCMSOutputMatch() != 0 && o.getCMSInputMatch() != 0 && o.getCMSMonitorMatch() != 0
        && o.getCMSInternalProfile().isValid() && o.getCMSInputProfile().isValid();
}
} // namespace

void CqvScanFrame::connectToOptions()
{
    CqvFilterOptions* o = &options();
    connect(o,
        qOverload<EqvCMSInputMatch, CqvProfileBase, CqvProfileBase, EqvCMMIntent>(
            &CqvFilterOptions::signalCMSInputMatchChanged),
        this, &CqvScanFrame::slotCMSInputMatchChanged, Qt::UniqueConnection);
    connect(o, &CqvFilterOptions::signalCMSOutputMatchChanged, this, &CqvScanFrame::slotCMSOutputMatchChanged,
        Qt::UniqueConnection);
    connect(o, &CqvFilterOptions::signalDefaultGammaInChanged, this, &CqvScanFrame::slotDefaultGammaInChanged,
        Qt::UniqueConnection);
    connect(o, &CqvFilterOptions::signalGammaChanged, this, &CqvScanFrame::slotGammaChanged, Qt::UniqueConnection);
}

void CqvScanFrame::disconnectFromOptions()
{
    CqvFilterOptions* o = &options();
    disconnect(o,
        qOverload<EqvCMSInputMatch, CqvProfileBase, CqvProfileBase, EqvCMMIntent>(
            &CqvFilterOptions::signalCMSInputMatchChanged),
        this, &CqvScanFrame::slotCMSInputMatchChanged);
    disconnect(o, &CqvFilterOptions::signalCMSOutputMatchChanged, this, &CqvScanFrame::slotCMSOutputMatchChanged);
    disconnect(o, &CqvFilterOptions::signalDefaultGammaInChanged, this, &CqvScanFrame::slotDefaultGammaInChanged);
    disconnect(o, &CqvFilterOptions::signalGammaChanged, this, &CqvScanFrame::slotGammaChanged);
}

CqvProfileBase CqvScanFrame::getCurrentInputProfile() const
{
    CqvProfileBase profile;
    const CqvControl* control = getControl();
    const QString id = QLatin1String(NqvControlId::qvCMSInToWork);
    if (control && control->hasFilter(id)) control->getFilterParameter(id, 0).getProfile("InProfile", profile);
    return profile;
}

void CqvScanFrame::slotCMSInputMatchChanged(
    EqvCMSInputMatch match, CqvProfileBase input, CqvProfileBase working, EqvCMMIntent intent)
{
    const bool active = int(match) != 0 && getColorMode() == 3 && getBitDepth() != 1;
    CqvProfileBase profile;
    if (getFilmType() == CqvScanFrameInfo::kFilmNegative)
        profile = CqvSingleton<CqvEngineList>::instance().getStandardProfile("Adobe1998");
    else if (NqvSystem::isImageFileMode() && !getPreviewArea())
        profile = getCurrentInputProfile();
    else if (getFilmType() == int(options().getPosNegMode()))
        profile = input;
    else
        profile = getCurrentInputProfile();
    mScanType->setCMSFilter(QLatin1String(NqvControlId::qvCMSInToWork), active ? profile : CqvProfileBase(),
        active ? working : CqvProfileBase(), intent, false);
}

void CqvScanFrame::slotCMSOutputMatchChanged(CqvProfileBase working, CqvProfileBase output, EqvCMMIntent intent)
{
    CqvProfileBase proofIn;
    CqvProfileBase proofOut;
    if (mPreview->isSoftProofShownInPreviewArea()) {
        if (softProofAllowed(options()) && getColorMode() == 3) {
            proofIn = working;
            proofOut = output;
        } else {
            mPreview->switchOffSoftProofInPreviewArea();
        }
    }
    mScanType->setCMSFilter(QLatin1String(NqvControlId::qvCMSWorkToProof), proofIn, proofOut, intent, true);
    mScanType->setCMSFilter(
        QLatin1String(NqvControlId::qvCMSProofToWork), proofOut, proofIn, EqvCMMIntent(1), false);
}

void CqvScanFrame::slotDefaultGammaInChanged(double gamma)
{
    CqvParameterSet set;
    set.setValue("GammaIn", gamma);
    sendParamsToFilter(CqvQString(NqvControlId::qvGamma), set);
}

void CqvScanFrame::slotGammaChanged(double gamma)
{
    CqvParameterSet set;
    set.setValue("GammaOut", gamma);
    sendParamsToFilter(CqvQString(NqvControlId::qvTonaquist), set);
    sendParamsToFilter(CqvQString(NqvControlId::qvGamma), set);
}

void CqvScanFrameScanType::setCMSFilter(
    const QString& controlID, const CqvProfileBase& in, const CqvProfileBase& out, EqvCMMIntent intent, bool quiet)
{
    CqvControl* control = mFrame.getControl();
    if (!control) return;
    if (in.isValid() && out.isValid()) {
        CqvParameterSet set;
        set.setValue("InProfile", in);
        set.setValue("OutProfile", out);
        set.setValue("RenderingIntent", int(intent));
        mFrame.setOrInsertFilter(controlID, set, false);
    } else if (control->hasFilter(controlID)) {
        control->removeFilter(controlID);
    }
    // While the job list switches its source, the new source's frames announce themselves.
    if (quiet || mFrame.isGlobalSourceSwitchInProgress()) return;
    mFrame.emitProcessListAndFiltersChanged();
    mFrame.slotRequestUpdateOutBitmap();
}

// ---- scan type ----

void CqvScanFrameScanType::emitScanTypeChanged()
{
    emit mFrame.signalScanTypeChanged(EqvColorMode(getColorMode()), getBitDepth(), getHdrMode(), mWithIR);
}

bool CqvScanFrameScanType::setBitDepthInternal(int depth, bool force)
{
    if (!force && depth == getBitDepth()) return false;
    mInfo.setBitDepth(depth);
    // Raw scans and line art take neither curves nor saturation.
    const bool enabled = !getHdrMode() && depth != 1;
    mFrame.setFilterEnabled(enabled, QLatin1String(NqvControlId::qvGradation), 4);
    mFrame.setFilterEnabled(enabled, QLatin1String(NqvControlId::qvSaturation), 0);
    return true;
}

void CqvScanFrameScanType::setBitDepth(int depth)
{
    if (!setBitDepthInternal(depth, false)) return;
    mFrame.emitColorModeChanged();
    emitScanTypeChanged();
}

void CqvScanFrameScanType::updateScanTypeFilters()
{
    using namespace NqvControlId;
    const bool curves = !getHdrMode() && getBitDepth() != 1;
    mFrame.setFilterEnabled(curves, QLatin1String(qvGradation), 4);
    mFrame.setFilterEnabled(curves && getColorMode() != 1, QLatin1String(qvSaturation), 0);
    if (getHdrMode()) {
        mFrame.resetFilterToDefaults(QLatin1String(qvMzwr), 0);
        mFrame.resetFilterToDefaults(QLatin1String(qvGradation), 3);
    }
}

void CqvScanFrameScanType::setColorMode(int mode, int bitDepth)
{
    if (mode == getColorMode()) {
        setBitDepth(bitDepth);
    } else {
        setBitDepthInternal(bitDepth, false);
        setColorModeInternal(mode);
        const QString tonaquist = QLatin1String(NqvControlId::qvTonaquist);
        if (mFrame.hasFilter(tonaquist)) {
            CqvParameterSet set;
            set.setValue("IsNeutralizeMode", mode != 1);
            mFrame.sendParamsToFilter(CqvQString(tonaquist), set);
        }
    }
    updateScanTypeFilters();
}

void CqvScanFrameScanType::setColorModeInternal(int mode)
{
    using namespace NqvControlId;
    if (mode == getColorMode()) return;
    mInfo.setColorMode(mode);
    CqvFilterOptions& o = options();
    const QString gradation = QLatin1String(qvGradation);
    const QString colourToGrey = QLatin1String(qvGradMZWR);
    const QString colourToGreyMix = QLatin1String(qvMzwr);
    if (mode == 1) {
        // A frame that already matches its input keeps the colour-to-grey filters as they are;
        // asked before the matching below takes the input filter out of a grey chain.
        const bool matchedBefore = mFrame.hasFilter(QLatin1String(qvCMSInToWork));
        mFrame.slotCMSInputMatchChanged(
            o.getCMSInputMatch(), o.getCMSInputProfile(), o.getCMSGrayProfile(), o.getCMSRenderingIntent());
        if (!matchedBefore) {
            const CqvParameterSet curve = mFrame.hasFilter(gradation) ? mFrame.getFilterParameter(gradation, -1)
                                                                     : mInfo.getDefaultParameters(gradation, -1);
            mFrame.emitColorModeChanged();
            if (o.getWantFilterGradMZWR()) mFrame.setOrInsertFilter(colourToGrey, curve, false);
            mFrame.setOrInsertFilter(colourToGreyMix, mInfo.getDefaultParameters(colourToGreyMix, -1), false);
        }
    } else if (mode == 3) {
        CqvParameterSet curve;
        if (mFrame.hasFilter(colourToGrey)) curve = mFrame.getFilterParameter(colourToGrey, -1);
        // The grey curve has no alpha channel that a colour curve could take over.
        std::vector<std::string> alphaKeys;
        for (const auto& entry : curve)
            if (entry.first.toQString().startsWith(QLatin1String("Alpha"))) alphaKeys.push_back(entry.first.toStdString());
        for (const std::string& key : alphaKeys) curve.remove(key);
        mFrame.emitColorModeChanged();
        if (o.getWantFilterGradMZWR() && mFrame.hasFilter(gradation))
            mFrame.sendParamsToFilter(CqvQString(gradation), curve);
        if (CqvControl* control = mFrame.getControl()) {
            if (control->hasFilter(colourToGrey)) control->removeFilter(colourToGrey);
            if (control->hasFilter(colourToGreyMix)) control->removeFilter(colourToGreyMix);
        }
        mFrame.slotCMSInputMatchChanged(
            o.getCMSInputMatch(), o.getCMSInputProfile(), o.getCMSInternalProfile(), o.getCMSRenderingIntent());
        mFrame.slotCMSOutputMatchChanged(
            o.getCMSInternalProfile(), o.getCMSOutputProfile(), o.getCMSRenderingIntent());
    }
    mFrame.emitProcessListAndFiltersChanged();
    mFrame.slotRequestUpdateOutBitmap();
    emitScanTypeChanged();
}

void CqvScanFrameScanType::setHdrMode(bool hdr, bool force)
{
    if (!force && hdr == getHdrMode()) return;
    mInfo.setHdrMode(hdr);
    updateScanTypeFilters();
    mFrame.filters().sendFrameInfoToFilters();
    emitScanTypeChanged();
}

void CqvScanFrameScanType::setWithIR(bool withIR)
{
    if (withIR == mWithIR) return;
    mWithIR = withIR;
    emitScanTypeChanged();
}

void CqvScanFrameScanType::setDeepstack(bool on)
{
    if (on == mDeepstack) return;
    mDeepstack = on;
    if (getFilmType() != CqvScanFrameInfo::kFilmNegative) mFrame.slotRequestUpdateOutBitmap();
    emit mFrame.signalDeepstackChanged(on);
}

int CqvScanFrameScanType::setScanTypeFromColorMode(int scanColorMode)
{
    const EqvActionCMode mode = EqvActionCMode(scanColorMode);
    const int channels = channelCountOfColorMode(mode);
    setColorMode(channels, bitsPerChannelOfColorMode(mode));
    return channels;
}

bool CqvScanFrameScanType::setHdrModeFromColorMode(int scanColorMode)
{
    const bool hdr = isHDRColorMode(EqvActionCMode(scanColorMode));
    setHdrMode(hdr, true);
    return hdr;
}

bool CqvScanFrameScanType::setWithIRFromColorMode(int scanColorMode)
{
    const bool withIR = isQuorraColorMode(EqvActionCMode(scanColorMode));
    setWithIR(withIR);
    return withIR;
}

bool CqvScanFrameScanType::isInfraredUsed() const
{
    if (mWithIR) return true;
    CqvControl* control = mFrame.getControl();
    return control
        && control->isFilterChangeImage(NqvControlId::makeControlId(QLatin1String(NqvControlId::qvIQLRFilter1_), 1), 0);
}

// ---- building, copies and the parameter keys ----

CqvScanFrameScanType::CqvScanFrameScanType(const CqvScanFrameInfo& info, CqvScanFrame& frame)
    : mFrame(frame), mInfo(info, &frame)
{ }

CqvScanFrameScanType::CqvScanFrameScanType(const CqvScanFrameScanType& other, CqvScanFrame& owner)
    : mFrame(owner),
      mInfo(other.mInfo, &owner),
      mWithIR(other.mWithIR),
      mScanModeSupportsIR(other.mScanModeSupportsIR),
      mDeepstack(other.mDeepstack),
      mFocusInfo(other.mFocusInfo)
{ }

void CqvScanFrameScanType::reset()
{
    mWithIR = false;
    mScanModeSupportsIR = false;
    mDeepstack = false;
}

void CqvScanFrameScanType::setColorModeAndBitDepthSilently(int mode, int bitDepth)
{
    mInfo.setColorMode(mode);
    mInfo.setBitDepth(bitDepth);
}

void CqvScanFrameScanType::readFlags(const CqvParameterSet& set)
{
    set.getValue("isWithIR", mWithIR);
    set.getValue("Deepstack", mDeepstack);
}

void CqvScanFrameScanType::loadFromParameterSet(const CqvParameterSet& set)
{
    mInfo.loadFromParameterSet(set);
    setBitDepthInternal(getBitDepth(), true);
    updateScanTypeFilters();
    mFrame.filters().sendFrameInfoToFilters();
    emitScanTypeChanged();
}

void CqvScanFrameScanType::copySettingsFrom(const CqvScanFrameScanType& source, const CqvParameterSet& info)
{
    mInfo.loadFromParameterSet(info);
    mWithIR = source.mWithIR;
    mDeepstack = source.mDeepstack;
    mFocusInfo = source.mFocusInfo;
}

// ---- focus ----

void CqvScanFrameScanType::setAutoFocusToCentre(int type, bool setType)
{
    const CqvPointD centre = mFrame.getAreaInches().center();
    mFocusInfo.autoFocusX = centre.x;
    mFocusInfo.autoFocusY = centre.y;
    if (setType) mFocusInfo.doAutoFocus = type;
}

void CqvScanFrameScanType::applyDefaultFocusSettings()
{
    mFocusInfo.userPoint = false;
    mFocusInfo.foundPoint = false;
    setAutoFocusToCentre(int(options().getAutoFocusType()), true);
}

void CqvScanFrameScanType::setManualFocusPoint(const CqvPointD& point, bool chosen)
{
    mFocusInfo.autoFocusX = point.x;
    mFocusInfo.autoFocusY = point.y;
    mFocusInfo.userPoint = chosen;
    if (chosen) mFocusInfo.foundPoint = false;
}

// ---- what the frame forwards ----

const CqvProcessAndFilterListFactory& CqvScanFrame::getScanFrameInfo() const
{
    return mScanType->getScanFrameInfo();
}

int CqvScanFrame::getColorMode() const
{
    return mScanType->getColorMode();
}

int CqvScanFrame::getBitDepth() const
{
    return mScanType->getBitDepth();
}

bool CqvScanFrame::getHdrMode() const
{
    return mScanType->getHdrMode();
}

int CqvScanFrame::getFilmType() const
{
    return mScanType->getFilmType();
}

bool CqvScanFrame::isWithIR() const
{
    return mScanType->isWithIR();
}

bool CqvScanFrame::isDeepstack() const
{
    return mScanType->isDeepstack();
}

void CqvScanFrame::setColorMode(int mode, int bitDepth)
{
    mScanType->setColorMode(mode, bitDepth);
}

bool CqvScanFrame::setFilmType(int type)
{
    return mScanType->setFilmType(type);
}

const SqvFocusInfo& CqvScanFrame::getFocusInfo() const
{
    return mScanType->getFocusInfo();
}

void CqvScanFrame::setFocusInfo(const SqvFocusInfo& info)
{
    mScanType->setFocusInfo(info);
}
