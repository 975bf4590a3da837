// The options dialog's colour-management handlers that keep the pages consistent with each
// other: input matching against the input and internal profiles, the L* gradation box of the
// General page and the automatic exposure of the Special page, which excludes input matching.

#include "OptionsDialog/qvFilterInterfaceOptions.h"

#include "Colour/qvEngineList.h"
#include "Dialog/qvGuiHelpers.h"
#include "Options/qvFilterOptions.h"
#include "OptionsDialog/qvOptionsPageFurniture.h"
#include "OptionsDialog/ui_qvOptionCMSWidget.h"
#include "OptionsDialog/ui_qvOptionGeneralWidget.h"
#include "OptionsDialog/ui_qvOptionSpecialWidget.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QDialog>

using NqvOptionsPageFurniture::senderIntData;

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// The refresh is generous ("eciRGB" and "v2" anywhere); the L* switch itself wants the exact
// "eciRGB v2", so a profile that only the refresh counts is switched again when clicked.
bool isLStarProfile(const CqvProfileBase& profile)
{
    const QString description = profile.getDescription();
    return description.contains(QLatin1String("eciRGB")) && description.contains(QLatin1String("v2"));
}

// A description of "eciRGB_v2" passes isLStarProfile but fails here, because the single space
// between the two parts has to match. "eciRGB v2" passes both. Both tests are case-sensitive.
bool isExactLStarProfile(const CqvProfileBase& profile)
{
    return profile.getDescription().contains(QLatin1String("eciRGB v2"));
}
} // namespace

// Works on the match value that senderIntData reads for the entry, not on the index itself. If
// that read fails, the handler leaves before anything is stored.
void CqvFilterInterfaceOptions::slotCMSInputMatchIndexChanged(int index)
{
    int match = 0;
    if (!senderIntData(sender(), index, match)) return;
    CqvFilterOptions& opts = options();
    opts.setCMSInputMatch(match);
    if (mCMSForm && !opts.isNegativeMode()) {
        QComboBox* input = mCMSForm->optCMS_inputProf_CBB;
        // Matching is off while a profile is still chosen, so the profile box is locked. With
        // entry 0 current, the box stays usable or is enabled again below.
        if (match == 0 && input->currentIndex() > 0) {
            enableInputProfileSelection(false,
                tr("Input profile selection is deactivated. Please choose a color management engine for "
                   "\"Input -> Working Space\" conversion first."));
            return;
        }
        if (!input->isEnabled()) enableInputProfileSelection(true, tr("Select internal color space."));
        // Matching needs a profile, so the list is opened at once when none is chosen yet.
        if (match == 1 && input->currentIndex() == 0) input->showPopup();
    }
    if (match == 0) return;

    // Input matching and automatic exposure exclude each other.
    if (!mSpecialForm || !mSpecialForm->optSpecial_ColorBalance_CBX->isChecked()) return;
    {
        // With the box's signals blocked, its handlers do not run, so the lines below repeat what
        // slotWantAutoColorbalance(false) does: store the option, enable the analog gain controls,
        // hide both warnings and select match entry 1.
        const QSignalBlocker blocker(mSpecialForm->optSpecial_ColorBalance_CBX);
        mSpecialForm->optSpecial_ColorBalance_CBX->setChecked(false);
    }
    opts.setWantAutomaticColorbalance(false);
    mSpecialForm->optSpecial_analogGain_LBL->setEnabled(true);
    mSpecialForm->optSpecial_analogGain_PBN->setEnabled(true);
    mSpecialForm->optSpecial_warningAG_LBL->hide();
    if (mCMSForm) {
        mCMSForm->optCMS_warningInputCMS_LBL->hide();
        // If this changes the index and re-enters the handler, the exposure box is already
        // cleared, so the nested call stops at the isChecked test and shows no second message.
        mCMSForm->optCMS_inputMatch_CBB->setCurrentIndex(1);
    }
    // The dialog's return value becomes the stored flag, which decides whether the message appears
    // next time.
    if (!opts.getNoNagWarningInputCmsAE()) {
        opts.setNoNagWarningInputCmsAE(showWarningWithDontWarnAgain(mDialog, tr("Warning"),
            tr("Activated Input profile will interfere with Auto Exposure.<br>Thus the Auto Exposure-option is "
               "deactivated."),
            QString()));
    }
}

void CqvFilterInterfaceOptions::slotCMSInputProfileIndexChanged(int index)
{
    if (!mCMSForm) return;
    QComboBox* input = mCMSForm->optCMS_inputProf_CBB;
    // Qt reports -1 when a combo box has no current entry; the range check keeps that from being
    // stored as a profile.
    if (index >= 0 && index < input->count()) {
        // Item data holds the profile's name as stored in the options, except for the embedded
        // entry, whose marker is replaced by the embedded profile's file path.
        const QString name = input->itemData(index).toString();
        options().setCMSInputProfile(name == QLatin1String("orvalink_embedded")
                ? options().getCMSEmbeddedProfile().getFilePath()
                : name);
    }
    // Input matching is on exactly when an input and an internal profile are chosen.
    if (index == 0)
        mCMSForm->optCMS_inputMatch_CBB->setCurrentIndex(0);
    else if (mCMSForm->optCMS_internProf_CBB->currentIndex() != 0)
        mCMSForm->optCMS_inputMatch_CBB->setCurrentIndex(1);
}

void CqvFilterInterfaceOptions::slotCMSInternalProfileIndexChanged(int index)
{
    // The profile is taken from the box that sent the signal. On a direct call sender() is null,
    // so nothing is stored and only the match box is adjusted.
    auto* box = qobject_cast<QComboBox*>(sender());
    if (box && index >= 0 && index < box->count()) {
        options().setCMSInternalProfile(box->itemData(index).toString());
        // Has to follow the store, since it reads the internal profile back from the options.
        updateLStarGradationState();
    }
    if (!mCMSForm) return;
    if (index == 0)
        mCMSForm->optCMS_inputMatch_CBB->setCurrentIndex(0);
    else if (mCMSForm->optCMS_inputProf_CBB->currentIndex() != 0)
        mCMSForm->optCMS_inputMatch_CBB->setCurrentIndex(1);
}

void CqvFilterInterfaceOptions::slotLStarGradationEnabled(bool enabled)
{
    // Nothing to do when the profile already agrees with the box. With "eciRGB v2" active, true
    // returns here, while false goes on to select Adobe1998.
    if (enabled == isExactLStarProfile(options().getCMSInternalProfile())) return;
    const CqvProfileBase profile
        = CqvSingleton<CqvEngineList>::instance().getStandardProfile(enabled ? "eciRGBv2" : "Adobe1998");
    // Store first: the gradation update below reads the profile from the options, not from the
    // combo box.
    options().setCMSInternalProfile(profile.getFilePath());
    fillInternalProfileComboBox();
    updateLStarGradationState();
    showMessageBox(mDialog, tr("Attention!"),
        enabled ? tr("Internal color space has been set to ECI RGB v2.")
                : tr("Internal color space has been set to Adobe RGB."),
        QString(), QLatin1String(kWarningIconPath));
}

// Derives the General page from the stored internal profile; without that page it does nothing.
void CqvFilterInterfaceOptions::updateLStarGradationState()
{
    if (!mGeneralForm) return;
    const bool lStar = isLStarProfile(options().getCMSInternalProfile());
    {
        // This only mirrors the profile. An unblocked setChecked could run
        // slotLStarGradationEnabled, which may replace the profile and show a message.
        const QSignalBlocker blocker(mGeneralForm->optGen_LStar_CBX);
        mGeneralForm->optGen_LStar_CBX->setChecked(lStar);
    }
    // The gradation and gamma fields can be edited only while the profile is not an L* one.
    mGeneralForm->optGen_gammaGrad_LED->setEnabled(!lStar);
    mGeneralForm->optGen_gammaIn_LED->setEnabled(!lStar);
}

// Counterpart of the exclusion in slotCMSInputMatchIndexChanged: turning exposure on switches
// matching off, and the analog gain controls are enabled only while exposure is off.
void CqvFilterInterfaceOptions::slotWantAutoColorbalance(bool want)
{
    CqvFilterOptions& opts = options();
    opts.setWantAutomaticColorbalance(want);
    if (mSpecialForm) {
        mSpecialForm->optSpecial_analogGain_LBL->setEnabled(!want);
        mSpecialForm->optSpecial_analogGain_PBN->setEnabled(!want);
        mSpecialForm->optSpecial_warningAG_LBL->hide();
    }
    if (mCMSForm) mCMSForm->optCMS_warningInputCMS_LBL->hide();
    if (want) {
        // The warnings apply only if matching was on, so this must read the index before the last
        // line resets it to 0.
        if (mCMSForm && mCMSForm->optCMS_inputMatch_CBB->currentIndex() > 0) {
            if (!opts.getNoNagWarningAEInputCms()) {
                opts.setNoNagWarningAEInputCms(showWarningWithDontWarnAgain(mDialog, tr("Warning"),
                    tr("Auto Exposure would interfere with color management - thus the input profiles are "
                       "deactivated."),
                    QString()));
            }
            mCMSForm->optCMS_warningInputCMS_LBL->show();
        }
        if (mSpecialForm) mSpecialForm->optSpecial_warningAG_LBL->show();
    }
    if (mCMSForm) mCMSForm->optCMS_inputMatch_CBB->setCurrentIndex(want ? 0 : 1);
}
