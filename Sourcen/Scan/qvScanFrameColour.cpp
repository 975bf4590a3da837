#include "Scan/qvScanFrame.h"

#include "Base/qvActionModes.h"
#include "Base/qvSystem.h"
#include "Colour/qvEngineList.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Options/qvFilterOptions.h"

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
    else if (NqvSystem::isImageFileMode() && !mPreviewArea)
        profile = getCurrentInputProfile();
    else if (getFilmType() == int(options().getPosNegMode()))
        profile = input;
    else
        profile = getCurrentInputProfile();
    setCMSFilter(QLatin1String(NqvControlId::qvCMSInToWork), active ? profile : CqvProfileBase(),
        active ? working : CqvProfileBase(), intent, false);
}

void CqvScanFrame::slotCMSOutputMatchChanged(CqvProfileBase working, CqvProfileBase output, EqvCMMIntent intent)
{
    CqvProfileBase proofIn;
    CqvProfileBase proofOut;
    if (isSoftProofShownInPreviewArea()) {
        if (softProofAllowed(options()) && getColorMode() == 3) {
            proofIn = working;
            proofOut = output;
        } else {
            switchOffSoftProofInPreviewArea();
        }
    }
    setCMSFilter(QLatin1String(NqvControlId::qvCMSWorkToProof), proofIn, proofOut, intent, true);
    setCMSFilter(QLatin1String(NqvControlId::qvCMSProofToWork), proofOut, proofIn, EqvCMMIntent(1), false);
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

void CqvScanFrame::setCMSFilter(
    const QString& controlID, const CqvProfileBase& in, const CqvProfileBase& out, EqvCMMIntent intent, bool quiet)
{
    CqvControl* control = getControl();
    if (!control) return;
    if (in.isValid() && out.isValid()) {
        CqvParameterSet set;
        set.setValue("InProfile", in);
        set.setValue("OutProfile", out);
        set.setValue("RenderingIntent", int(intent));
        setOrInsertFilter(controlID, set, false);
    } else if (control->hasFilter(controlID)) {
        control->removeFilter(controlID);
    }
    // While the job list switches its source, the new source's frames announce themselves.
    if (quiet || isGlobalSourceSwitchInProgress()) return;
    emitProcessListAndFiltersChanged();
    slotRequestUpdateOutBitmap();
}

// ---- scan type ----

void CqvScanFrame::emitScanTypeChanged()
{
    emit signalScanTypeChanged(EqvColorMode(getColorMode()), getBitDepth(), getHdrMode(), mWithIR);
}

bool CqvScanFrame::setBitDepthInternal(int depth, bool force)
{
    if (!force && depth == getBitDepth()) return false;
    mInfo.setBitDepth(depth);
    // Raw scans and line art take neither curves nor saturation.
    const bool enabled = !getHdrMode() && depth != 1;
    setFilterEnabled(enabled, QLatin1String(NqvControlId::qvGradation), 4);
    setFilterEnabled(enabled, QLatin1String(NqvControlId::qvSaturation), 0);
    return true;
}

void CqvScanFrame::setBitDepth(int depth)
{
    if (!setBitDepthInternal(depth, false)) return;
    emitColorModeChanged();
    emitScanTypeChanged();
}

void CqvScanFrame::updateScanTypeFilters()
{
    using namespace NqvControlId;
    const bool curves = !getHdrMode() && getBitDepth() != 1;
    setFilterEnabled(curves, QLatin1String(qvGradation), 4);
    setFilterEnabled(curves && getColorMode() != 1, QLatin1String(qvSaturation), 0);
    if (getHdrMode()) {
        resetFilterToDefaults(QLatin1String(qvMzwr), 0);
        resetFilterToDefaults(QLatin1String(qvGradation), 3);
    }
}

void CqvScanFrame::setColorMode(int mode, int bitDepth)
{
    if (mode == getColorMode()) {
        setBitDepth(bitDepth);
    } else {
        setBitDepthInternal(bitDepth, false);
        setColorModeInternal(mode);
        const QString tonaquist = QLatin1String(NqvControlId::qvTonaquist);
        if (hasFilter(tonaquist)) {
            CqvParameterSet set;
            set.setValue("IsNeutralizeMode", mode != 1);
            sendParamsToFilter(CqvQString(tonaquist), set);
        }
    }
    updateScanTypeFilters();
}

void CqvScanFrame::setColorModeInternal(int mode)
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
        const bool matchedBefore = hasFilter(QLatin1String(qvCMSInToWork));
        slotCMSInputMatchChanged(
            o.getCMSInputMatch(), o.getCMSInputProfile(), o.getCMSGrayProfile(), o.getCMSRenderingIntent());
        if (!matchedBefore) {
            const CqvParameterSet curve = hasFilter(gradation) ? getFilterParameter(gradation, -1)
                                                               : mInfo.getDefaultParameters(gradation, -1);
            emitColorModeChanged();
            if (o.getWantFilterGradMZWR()) setOrInsertFilter(colourToGrey, curve, false);
            setOrInsertFilter(colourToGreyMix, mInfo.getDefaultParameters(colourToGreyMix, -1), false);
        }
    } else if (mode == 3) {
        CqvParameterSet curve;
        if (hasFilter(colourToGrey)) curve = getFilterParameter(colourToGrey, -1);
        // The grey curve has no alpha channel that a colour curve could take over.
        std::vector<std::string> alphaKeys;
        for (const auto& entry : curve)
            if (entry.first.toQString().startsWith(QLatin1String("Alpha"))) alphaKeys.push_back(entry.first.toStdString());
        for (const std::string& key : alphaKeys) curve.remove(key);
        emitColorModeChanged();
        if (o.getWantFilterGradMZWR() && hasFilter(gradation)) sendParamsToFilter(CqvQString(gradation), curve);
        if (CqvControl* control = getControl()) {
            if (control->hasFilter(colourToGrey)) control->removeFilter(colourToGrey);
            if (control->hasFilter(colourToGreyMix)) control->removeFilter(colourToGreyMix);
        }
        slotCMSInputMatchChanged(
            o.getCMSInputMatch(), o.getCMSInputProfile(), o.getCMSInternalProfile(), o.getCMSRenderingIntent());
        slotCMSOutputMatchChanged(o.getCMSInternalProfile(), o.getCMSOutputProfile(), o.getCMSRenderingIntent());
    }
    emitProcessListAndFiltersChanged();
    slotRequestUpdateOutBitmap();
    emitScanTypeChanged();
}

void CqvScanFrame::setHdrMode(bool hdr, bool force)
{
    if (!force && hdr == getHdrMode()) return;
    mInfo.setHdrMode(hdr);
    updateScanTypeFilters();
    sendFrameInfoToFilters();
    emitScanTypeChanged();
}

void CqvScanFrame::setWithIR(bool withIR)
{
    if (withIR == mWithIR) return;
    mWithIR = withIR;
    emitScanTypeChanged();
}

void CqvScanFrame::setDeepstack(bool on)
{
    if (on == mDeepstack) return;
    mDeepstack = on;
    if (getFilmType() != CqvScanFrameInfo::kFilmNegative) slotRequestUpdateOutBitmap();
    emit signalDeepstackChanged(on);
}

int CqvScanFrame::setScanTypeFromColorMode(int scanColorMode)
{
    const EqvActionCMode mode = EqvActionCMode(scanColorMode);
    const int channels = channelCountOfColorMode(mode);
    setColorMode(channels, bitsPerChannelOfColorMode(mode));
    return channels;
}

bool CqvScanFrame::setHdrModeFromColorMode(int scanColorMode)
{
    const bool hdr = isHDRColorMode(EqvActionCMode(scanColorMode));
    setHdrMode(hdr, true);
    return hdr;
}

bool CqvScanFrame::setWithIRFromColorMode(int scanColorMode)
{
    const bool withIR = isQuorraColorMode(EqvActionCMode(scanColorMode));
    setWithIR(withIR);
    return withIR;
}
