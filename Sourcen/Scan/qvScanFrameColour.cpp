/*
 * Keeps a scan frame's colour conversions and gamma values in line with the filter options. Option
 * signals reach the frame's slots once connectToOptions has run and stop after
 * disconnectFromOptions. The colour matching slots each work out a source and a target profile and
 * hand them to mScanType, with default-constructed profiles standing for a step that is not
 * wanted. The gamma slots send a one-value parameter set to the filters instead. Colour mode, bit
 * depth and film type, which steer these choices, are held by mScanType, and the short methods at
 * the end only forward to it.
 */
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
    // Only the internal and the input profile are tested for validity; the output side is covered
    // by its match setting alone.
    return o.getCMSOutputMatch() != 0 && o.getCMSInputMatch() != 0 && o.getCMSMonitorMatch() != 0
        && o.getCMSInternalProfile().isValid() && o.getCMSInputProfile().isValid();
}
} // namespace

void CqvScanFrame::connectToOptions()
{
    CqvFilterOptions* o = &options();
    // The unique connection type makes a repeated call harmless: a second connect of the same pair
    // is refused, so a slot still runs once per signal. qOverload names the signature because the
    // signal's name alone would not select one.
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
    // Has to mirror connectToOptions pair by pair, with the same overload; a connection added
    // there and not removed here would keep calling the frame.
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
    // The profile stays default-constructed when the frame has no control or the control lacks the
    // input conversion filter, so callers must cope with an unset profile.
    CqvProfileBase profile;
    const CqvControl* control = getControl();
    const QString id = QLatin1String(NqvControlId::qvCMSInToWork);
    if (control && control->hasFilter(id)) control->getFilterParameter(id, 0).getProfile("InProfile", profile);
    return profile;
}

void CqvScanFrame::slotCMSInputMatchChanged(
    EqvCMSInputMatch match, CqvProfileBase input, CqvProfileBase working, EqvCMMIntent intent)
{
    // All three conditions are needed: mode 3 at bit depth 1 is inactive, for example, and the
    // profile picked below is then discarded.
    const bool active = int(match) != 0 && getColorMode() == 3 && getBitDepth() != 1;
    CqvProfileBase profile;
    // The order of the tests decides: a negative gets the Adobe1998 standard profile whatever the
    // options say. In image file mode without a preview area the profile already in the filter is
    // kept. The signal's input profile is taken only when the frame's film type equals the
    // options' one; other frames keep theirs.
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
    // Both stay unset unless the proof is shown and allowed, so the two calls at the end also
    // clear the proof steps.
    CqvProfileBase proofIn;
    CqvProfileBase proofOut;
    if (mPreview->isSoftProofShownInPreviewArea()) {
        if (softProofAllowed(options()) && getColorMode() == 3) {
            proofIn = working;
            proofOut = output;
        } else {
            // The display is switched off as well, so the preview does not claim a proof whose
            // conversions are being emptied.
            mPreview->switchOffSoftProofInPreviewArea();
        }
    }
    mScanType->setCMSFilter(QLatin1String(NqvControlId::qvCMSWorkToProof), proofIn, proofOut, intent, true);
    // The way back takes the same two profiles swapped, so the pair must change together. Its
    // intent is fixed at 1, while the step before it uses the intent from the signal.
    mScanType->setCMSFilter(
        QLatin1String(NqvControlId::qvCMSProofToWork), proofOut, proofIn, EqvCMMIntent(1), false);
}

void CqvScanFrame::slotCMSMonitorMatchChanged(EqvCMSMonitorMatch match, CqvProfileBase working)
{
    // A grey frame has no colour to bring to the display: the step leaves its chain.
    const bool active = getColorMode() == 3 && int(match) != 0;
    const CqvProfileBase display =
        active ? CqvSingleton<CqvEngineList>::instance().getMonitorProfile() : CqvProfileBase();
    mScanType->setCMSFilter(QLatin1String(NqvControlId::qvCMSWorkToMoni), active ? working : CqvProfileBase(),
        display, EqvCMMIntent(0), false);
}

void CqvScanFrame::slotDefaultGammaInChanged(double gamma)
{
    // The set carries the one changed value only.
    CqvParameterSet set;
    set.setValue("GammaIn", gamma);
    sendParamsToFilter(CqvQString(NqvControlId::qvGamma), set);
}

void CqvScanFrame::slotGammaChanged(double gamma)
{
    CqvParameterSet set;
    set.setValue("GammaOut", gamma);
    // The output gamma goes to two filters, unlike the input gamma, which only qvGamma receives.
    sendParamsToFilter(CqvQString(NqvControlId::qvTonaquist), set);
    sendParamsToFilter(CqvQString(NqvControlId::qvGamma), set);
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
