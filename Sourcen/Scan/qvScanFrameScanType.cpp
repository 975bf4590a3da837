// The scan frame's scan type: colour mode, bit depth, RIR mode and the filters that follow them,
// the infrared and multiple-exposure flags, the film type with its input profile and negative
// conversion, the scanner identity and the focus record.
#include "Scan/qvScanFrameScanType.h"

#include "Base/qvActionModes.h"
#include "Base/qvSystem.h"
#include "Colour/qvEngineList.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvFramePreviewLink.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameBinding.h"
#include "Scan/qvScanFrameDocks.h"
#include "Scan/qvScanFrameFilters.h"
#include "Scan/qvScanFrameInfo.h"

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

const QString& tonaquistDock()
{
    // One shared string keys the dock, its entry and its saved states, so that leaveFilmType
    // removes exactly what enterFilmType registered.
    static const QString name = QStringLiteral("Tonaquist");
    return name;
}
} // namespace

// Puts a colour-matching filter into the frame's chain or takes it out, depending on the profiles.
// One invalid profile is enough for removal, since a conversion needs both ends.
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
    // The values are read from the stored state, so a caller must have set its new value before it
    // emits.
    emit mFrame.signalScanTypeChanged(EqvColorMode(getColorMode()), getBitDepth(), getHdrMode(), mWithIR);
}

// Stores the depth and switches the dependent filters without a signal, and returns whether it did
// so. The force flag lets loadFromParameterSet apply the switches to a depth that is already
// stored.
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
    // This repeats the rule of setBitDepthInternal and adds the grey case for saturation. It has
    // to run after that method, which would otherwise leave saturation on for a 16-bit grey frame.
    const bool curves = !getHdrMode() && getBitDepth() != 1;
    mFrame.setFilterEnabled(curves, QLatin1String(qvGradation), 4);
    mFrame.setFilterEnabled(curves && getColorMode() != 1, QLatin1String(qvSaturation), 0);
    // Raw mode also puts the values back to their defaults. Leaving it enables the filters again
    // here but does not restore the earlier values.
    if (getHdrMode()) {
        mFrame.resetFilterToDefaults(QLatin1String(qvMzwr), 0);
        mFrame.resetFilterToDefaults(QLatin1String(qvGradation), 3);
    }
}

// Sets mode and depth together and then brings the filters in line with both. An unchanged mode
// takes the short way through setBitDepth, which stays silent if the depth is the same too.
void CqvScanFrameScanType::setColorMode(int mode, int bitDepth)
{
    if (mode == getColorMode()) {
        setBitDepth(bitDepth);
    } else {
        // The depth goes first and without a signal, so that the notices sent by
        // setColorModeInternal already carry the new depth.
        setBitDepthInternal(bitDepth, false);
        setColorModeInternal(mode);
        const QString tonaquist = QLatin1String(NqvControlId::qvTonaquist);
        if (mFrame.hasFilter(tonaquist)) {
            CqvParameterSet set;
            // The flag is false for grey and true for the other modes, matching what enterFilmType
            // sets when it inserts the conversion.
            set.setValue("IsNeutralizeMode", mode != 1);
            mFrame.sendParamsToFilter(CqvQString(tonaquist), set);
        }
    }
    updateScanTypeFilters();
}

// Rebuilds the filter chain for a change between grey, mode 1, and colour, mode 3. Another value
// is stored and announced without changes to the chain. It leaves the bit depth alone, which
// setColorMode has set before.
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
        // In grey the input is matched to the grey profile, where the colour branch below uses the
        // internal one.
        mFrame.slotCMSInputMatchChanged(
            o.getCMSInputMatch(), o.getCMSInputProfile(), o.getCMSGrayProfile(), o.getCMSRenderingIntent());
        if (!matchedBefore) {
            // The frame's present gradation becomes the starting curve of the colour-to-grey
            // filter, so the tonal settings survive the change. Without a gradation filter its
            // default parameters serve instead.
            const CqvParameterSet curve = mFrame.hasFilter(gradation) ? mFrame.getFilterParameter(gradation, -1)
                                                                     : mInfo.getDefaultParameters(gradation, -1);
            mFrame.emitColorModeChanged();
            if (o.getWantFilterGradMZWR()) mFrame.setOrInsertFilter(colourToGrey, curve, false);
            mFrame.setOrInsertFilter(colourToGreyMix, mInfo.getDefaultParameters(colourToGreyMix, -1), false);
        }
    } else if (mode == 3) {
        CqvParameterSet curve;
        // The curve has to be fetched here because the filter that holds it is removed further
        // down. If the filter is absent, the set stays empty.
        if (mFrame.hasFilter(colourToGrey)) curve = mFrame.getFilterParameter(colourToGrey, -1);
        // The grey curve has no alpha channel that a colour curve could take over.
        std::vector<std::string> alphaKeys;
        // The keys are collected first and removed in a second loop, since removing entries during
        // the iteration could invalidate it.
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
        // The input is matched to the internal profile before the output is matched from it, so
        // both ends of the colour chain meet in the same profile.
        mFrame.slotCMSInputMatchChanged(
            o.getCMSInputMatch(), o.getCMSInputProfile(), o.getCMSInternalProfile(), o.getCMSRenderingIntent());
        mFrame.slotCMSOutputMatchChanged(
            o.getCMSInternalProfile(), o.getCMSOutputProfile(), o.getCMSRenderingIntent());
    }
    // The lists are announced after the last change to the chain, so listeners see the finished
    // chain before the new output bitmap is requested.
    mFrame.emitProcessListAndFiltersChanged();
    mFrame.slotRequestUpdateOutBitmap();
    emitScanTypeChanged();
}

void CqvScanFrameScanType::setHdrMode(bool hdr, bool force)
{
    // setHdrModeFromColorMode forces this path, so the filters are set again and told even when
    // the raw mode stays the same.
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
    // A negative gets no request for a new output bitmap from here, but the signal below is sent
    // for it as well.
    if (getFilmType() != CqvScanFrameInfo::kFilmNegative) mFrame.slotRequestUpdateOutBitmap();
    emit mFrame.signalDeepstackChanged(on);
}

int CqvScanFrameScanType::setScanTypeFromColorMode(int scanColorMode)
{
    const EqvActionCMode mode = EqvActionCMode(scanColorMode);
    // One scan colour mode is split into channel count and bits per channel: three channels at 16
    // bits become setColorMode(3, 16). The returned count is thus the frame's new colour mode.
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
    // The scan flag alone settles it. Otherwise the infrared filter has to be one that changes the
    // image; its mere presence in the chain is not enough.
    if (mWithIR) return true;
    CqvControl* control = mFrame.getControl();
    return control
        && control->isFilterChangeImage(NqvControlId::makeControlId(QLatin1String(NqvControlId::qvIQLRFilter1_), 1), 0);
}

// ---- building, copies and the parameter keys ----

CqvScanFrameScanType::CqvScanFrameScanType(const CqvScanFrameInfo& info, CqvScanFrame& frame)
    : mFrame(frame), mInfo(info, &frame)
{ }

// The frame info is copied for the new owner, so it refers to the copy and not to the source
// frame. Members are listed one by one, so a new field has to be added here, and in
// copySettingsFrom if it belongs to the settings.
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
    // Only the three flags return to false. Frame info and focus keep their values, and no signal
    // is sent.
    mWithIR = false;
    mScanModeSupportsIR = false;
    mDeepstack = false;
}

// Stores both values without touching filters or sending signals, so the filter switches may not
// match them until the caller applies them.
void CqvScanFrameScanType::setColorModeAndBitDepthSilently(int mode, int bitDepth)
{
    mInfo.setColorMode(mode);
    mInfo.setBitDepth(bitDepth);
}

void CqvScanFrameScanType::readFlags(const CqvParameterSet& set)
{
    // The flags are written directly, without the signals that setWithIR and setDeepstack would
    // send.
    set.getValue("isWithIR", mWithIR);
    set.getValue("Deepstack", mDeepstack);
}

void CqvScanFrameScanType::loadFromParameterSet(const CqvParameterSet& set)
{
    mInfo.loadFromParameterSet(set);
    // Force is needed because the loaded depth is already the stored one, and the comparison would
    // end the call at once. updateScanTypeFilters follows to correct saturation for grey.
    setBitDepthInternal(getBitDepth(), true);
    updateScanTypeFilters();
    mFrame.filters().sendFrameInfoToFilters();
    emitScanTypeChanged();
}

void CqvScanFrameScanType::copySettingsFrom(const CqvScanFrameScanType& source, const CqvParameterSet& info)
{
    // The frame info comes from the parameter set, not from the source's own info, while flags and
    // focus come from the source. Filters are not told and nothing is emitted.
    mInfo.loadFromParameterSet(info);
    mWithIR = source.mWithIR;
    mDeepstack = source.mDeepstack;
    mFocusInfo = source.mFocusInfo;
}

// ---- focus ----

void CqvScanFrameScanType::setAutoFocusToCentre(int type, bool setType)
{
    // The centre is taken in inches from the frame's area at this moment, so a later move of the
    // frame does not carry the point along.
    const CqvPointD centre = mFrame.getAreaInches().center();
    mFocusInfo.autoFocusX = centre.x;
    mFocusInfo.autoFocusY = centre.y;
    // Without setType only the point moves, and the kind of focusing already chosen stays.
    if (setType) mFocusInfo.doAutoFocus = type;
}

void CqvScanFrameScanType::applyDefaultFocusSettings()
{
    // Both marks are cleared because the centre set next is neither chosen by the user nor found
    // by a focus run.
    mFocusInfo.userPoint = false;
    mFocusInfo.foundPoint = false;
    setAutoFocusToCentre(int(options().getAutoFocusType()), true);
}

void CqvScanFrameScanType::setManualFocusPoint(const CqvPointD& point, bool chosen)
{
    mFocusInfo.autoFocusX = point.x;
    mFocusInfo.autoFocusY = point.y;
    mFocusInfo.userPoint = chosen;
    // A chosen point replaces a found one, so the two marks are not both set by this call. A point
    // that was not chosen leaves the found mark as it is.
    if (chosen) mFocusInfo.foundPoint = false;
}

// ---- film type and scanner identity ----

bool CqvScanFrameScanType::setFilmType(int type)
{
    const int old = getFilmType();
    if (type == old) return false;
    // The new type is stored before the filters change, so code that asks for the film type during
    // the switch gets the new one.
    mInfo.mFilmType = type;
    // Switching the gamma step, the conversion inserted or taken out and the input profile each
    // change the lists; their listeners get the switch's lists once, at its end.
    mFrame.binding().holdLists();
    // Leaving must come before entering. From Kodachrome to negative, the first step sends the
    // normal input profile and the second replaces it with Adobe 1998; reversed, the normal
    // profile would win.
    leaveFilmType(old);
    enterFilmType(type);
    mFrame.filters().sendFrameInfoToFilters();
    mFrame.emitProcessListAndFiltersChanged();
    mFrame.binding().releaseLists();
    return true;
}

// Applies a type even if it is already set. For a negative, leaving takes the conversion out and
// entering inserts it afresh, which also asks for a new film measurement. Unlike setFilmType, it
// neither holds the lists nor announces them at the end.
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
    // Both comparisons share one flag, so the filters are told once when number and version change
    // together, and not at all when neither does.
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
        // A source that the list does not know leaves the profile as constructed, with no file
        // set.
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

// Undoes what enterFilmType set up for the old type. Types other than negative and Kodachrome
// change nothing, so leaving them needs no work.
void CqvScanFrameScanType::leaveFilmType(int old)
{
    using namespace NqvControlId;
    if (old == CqvScanFrameInfo::kFilmNegative) {
        const QString gamma = QLatin1String(qvGamma);
        // Gamma returns with its default parameters and is switched on, since it was disabled for
        // the negative.
        mFrame.setOrInsertFilter(gamma, mInfo.getDefaultParameters(gamma, -1), false);
        mFrame.setFilterEnabled(true, gamma, 0);
        CqvControl* control = mFrame.getControl();
        const QString tonaquist = QLatin1String(qvTonaquist);
        if (control && control->hasFilter(tonaquist)) {
            // deleteLater leaves the destruction to the event loop, so a dock whose own event led
            // here is not deleted while that event is still running. Its entry and states go right
            // away.
            if (QObject* dock = mFrame.docks().getDockWidget(tonaquistDock())) dock->deleteLater();
            mFrame.docks().removeDockEntry(tonaquistDock());
            mFrame.docks().removeStates(tonaquistDock());
            control->removeFilter(tonaquist);
        }
    }
    // Both film types had replaced the input profile, so both have to hand back the normal one.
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
    // The key is set just for grey. In colour the set stays empty and the inserted conversion gets
    // no value for it from here.
    if (getColorMode() == 1) set.setValue("IsNeutralizeMode", false);
    mFrame.setOrInsertFilter(QLatin1String(qvTonaquist), set, false);
    // The conversion measures the film (its orange mask, its dense and clear ends) on its next
    // run: without that, a preview read before the change, such as an opened file's, is
    // converted with no film at all and shows black.
    mFrame.forceTonaquistExpansionDetection();
    // The negative conversion gets Adobe 1998 as its input profile instead of a scanner profile,
    // until leaveFilmType sends the normal one again.
    sendInputProfile(CqvSingleton<CqvEngineList>::instance().getStandardProfile("Adobe1998"));
    mFrame.docks().addStateIfMissing(SqvDialogItemState(tonaquistDock(), false, true, false, true, false, QRect()));
    mFrame.docks().setDialogStatesChanged();
    // The window reopens the frame's docks with the negative conversion's panel. In a preview
    // it does so once the switch's reruns are on their way (their starts are queued before
    // this): building the panel is the longest part of the switch on the window's thread, and
    // the reruns need nothing of it.
    if (mFrame.getPreviewArea())
        QMetaObject::invokeMethod(
            &mFrame, [frame = &mFrame] { frame->docks().applyPendingDockLayout(); }, Qt::QueuedConnection);
    else
        mFrame.docks().applyPendingDockLayout();
}
