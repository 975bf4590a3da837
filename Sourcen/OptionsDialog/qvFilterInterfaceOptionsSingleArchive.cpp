// The single-archive page as an editable page: its builder and the handlers that store each
// setting, keep the size labels and the warnings current, set the password and start the mode.
// The refreshes of single controls belong to the form, which the archive dialog shares.

#include "OptionsDialog/qvFilterInterfaceOptions.h"

#include "Base/qvLogFile.h"
#include "Dialog/qvFrameEditor.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvFileTypes.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvPasswordTryLimiter.h"
#include "OptionsDialog/qvOptionSACWidget.h"
#include "OptionsDialog/qvOptionsJPG.h"
#include "OptionsDialog/qvOptionsJPG2000.h"
#include "OptionsDialog/ui_qvOptionAutoWidget.h"
#include "Widgets/qvComboBox.h"
#include "Widgets/qvFloatEdit.h"
#include "Widgets/qvLineEdit.h"
#include "Widgets/qvResolutionSld.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>

#include <algorithm>

namespace {
// Writes each edit on the single-archive page directly into the shared CqvFilterOptions object and
// then has the form show again what depends on it. Handlers store first and refresh afterwards,
// because the form's refreshes take their values from the options; a refused entry is replaced by
// the stored one in the same way. Passwords take another route: they stay in up to three fields
// until changePassword() accepts them, and updateStartButton() derives from those fields whether
// the mode can be started. The start handler closes the dialog only when password and settings
// both pass.
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

const QString kBlanks36(36, QLatin1Char(' '));

// Empties a password field without running its handlers; with `beep` the user hears that the
// entry was not taken.
void clearPasswordField(QLineEdit* field, bool beep = true)
{
    // clear() sends textChanged, and slotSACPassWord2Changed() would answer it by enabling the
    // start button or showing the old-password field.
    const QSignalBlocker blocker(field);
    if (beep) QApplication::beep();
    field->clear();
}

// An empty stored value counts as no password. The answer decides whether the old password is
// asked for and whether the try limiter applies.
bool hasStoredPassword()
{
    return !options().getSACPassWord().isEmpty();
}

// A password change whose old password counts as a try of the shared limiter; while the limiter
// makes the user wait, nothing is looked at.
bool changePassword(const QString& password, const QString& confirmation, const QString& old, QString& errors)
{
    CqvPasswordTryLimiter& limiter = CqvPasswordTryLimiter::sacPassword();
    // Setting a first password, or typing two new passwords that differ, tests no old password.
    // Such attempts are neither held back by the wait nor counted as a try.
    const bool checksOld = hasStoredPassword() && password == confirmation;
    if (checksOld && !limiter.mayTry()) {
        errors += CqvPasswordTryLimiter::waitToolTip(limiter.secondsLeft());
        return false;
    }
    const bool changed = options().changeSACPassword(password, confirmation, old, errors);
    // The outcome is recorded right after the change, success as well as failure, so the limiter
    // sees each try that mayTry() let through.
    if (checksOld) limiter.recordTry(changed);
    return changed;
}

// The block ends with this function, so it covers the emptying but not the refill that follows in
// the caller.
void clearBox(QComboBox* box)
{
    const QSignalBlocker blocker(box);
    box->clear();
}
} // namespace

// Fills the form from the options, hides the fields that are not needed yet and only then connects
// the handlers. The page has no parent, so the caller must take it over.
QWidget* CqvFilterInterfaceOptions::createSACPage()
{
    auto* page = new QWidget;
    // Handlers reach the controls through mSACForm, so the old form is replaced before anything
    // else is set up.
    delete mSACForm;
    mSACForm = new Ui_OptionSACWidget;
    Ui_OptionSACWidget& ui = *mSACForm;
    ui.setupUi(page);
    // Has to run before the connects: boxes that report through currentIndexChanged would
    // otherwise store their first entries and could bring up warnings while loading.
    ui.fillFromOptions(mScanner, mScanModeActions, mPosNegActions, mColorModeActions, mFrameFindingActions,
        mFrameSettingActions);
    // The confirmation and the old password appear once a new password is typed; the notice of
    // the archive dialog's read-only copy does not belong here.
    for (QWidget* widget : std::initializer_list<QWidget*> {ui.password2_LBL, ui.password2_LED, ui.old_password_LBL,
             ui.old_password_LED, ui.sac_read_only_LBL, ui.sac_read_only_LBL_2})
        widget->hide();
    // With empty fields the button is enabled exactly when a password is already stored.
    updateStartButton();

    using Self = CqvFilterInterfaceOptions;
    // activated comes only from a choice by the user, so setting these boxes from code does not
    // run their handlers. It is also sent when the same entry is picked again. The boxes on
    // currentIndexChanged do react to code.
    const auto activated = QOverload<int>::of(&QComboBox::activated);
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(ui.scan_mode_CBB, activated, this, &Self::slotSACScanModeChanged);
    connect(ui.posneg_CBB, activated, this, &Self::slotSACPosNegModeChanged);
    connect(ui.cMode_CBB, activated, this, &Self::slotSACCModeChanged);
    connect(ui.deepstack_CBX, &QCheckBox::clicked, this, &Self::slotSACDeepstackChanged);
    connect(ui.frame_finding_CBB, activated, this, &Self::slotSACFFModeChanged);
    connect(ui.hires_factor_CBB, activated, this, &Self::slotSACHiResFactorChanged);
    connect(ui.frame_settings_CBB, activated, this, &Self::slotSACFrameSettingsChanged);
    connect(ui.format_CBB, indexChanged, this, &Self::slotSACImageFormatEdited);
    connect(ui.options_PBN, &QPushButton::clicked, this, &Self::slotSACOptionsClicked);
    connect(ui.res_CBB, indexChanged, this, &Self::slotSACResIndexChanged);
    // editingFinished comes on Return or when the field loses focus, so a half-typed number is not
    // stored and rounded off under the user's hands.
    connect(ui.res_LED, &QLineEdit::editingFinished, this, &Self::slotSACResValueChanged);
    connect(ui.unitres_CBB, indexChanged, this, &Self::slotSACUnitResIndexChanged);
    // setValue() does not send actionTriggered, so only moves by the user turn into a new scale.
    connect(ui.res_SLD, &QAbstractSlider::actionTriggered, this, &Self::slotSACResSliderChanged);
    connect(ui.output_size_CBB, indexChanged, this, &Self::slotSACSizeConstraintsIndexChanged);
    connect(ui.output_size_LED, &CqvFloatEdit::signalValueChanged, this, &Self::slotSACOutputSizeValueChanged);
    connect(ui.output_size_unit_CBB, indexChanged, this, &Self::slotSACOutputSizeUnitDimensionChanged);
    connect(ui.path_LED, &QLineEdit::editingFinished, this, &Self::slotSACPathChanged);
    connect(ui.path_PBN, &QPushButton::clicked, this, &Self::slotSACPathButtonClicked);
    connect(ui.name_LED, &QLineEdit::editingFinished, this, &Self::slotSACNameChanged);
    connect(ui.database_delete_duration_SBX, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &Self::slotSACDataBaseDeleteDurationChanged);
    connect(ui.password_LED, &QLineEdit::textChanged, this, &Self::slotSACPassWordChanged);
    connect(ui.password_LED, &QLineEdit::editingFinished, this, &Self::slotSACPassWordEditingFinished);
    connect(ui.password2_LED, &QLineEdit::textChanged, this, &Self::slotSACPassWord2Changed);
    connect(ui.password2_LED, &QLineEdit::editingFinished, this, &Self::slotSACPassWord2EditingFinished);
    connect(ui.old_password_LED, &QLineEdit::editingFinished, this, &Self::slotSACOldPassWordEditingFinished);
    connect(ui.start_TBN, &QToolButton::clicked, this, &Self::slotSACStartButtonClicked);
    // Connected signal to signal: the click is passed on to whoever listens, and nothing is done
    // here.
    connect(ui.scanframe_TBN, &QToolButton::clicked, this, &Self::signalUpdateSACScanFrameParameter);
    // The form keeps its own button size and tool tip; only the tutorial it opens is the options'.
    connect(ui.optSAC_movie_PBN, &QPushButton::clicked, &CqvSingleton<CqvFilterOptions>::instance(),
        &CqvFilterOptions::slotOptSACMovieButtonClicked);
    page->setObjectName(QStringLiteral("PrefTab") + QString::number(PageSAC));
    return page;
}

// Can be null when the page has not been created, which is why the handlers test mSACForm before
// using it.
Ui_OptionSACWidget* CqvFilterInterfaceOptions::sacForm() const
{
    return mSACForm;
}

// Called after a change to a setting the size estimate or the remaining space may depend on. It
// does nothing without a form, so handlers may call it without checking.
void CqvFilterInterfaceOptions::updateSACSizeLabels()
{
    if (!mSACForm) return;
    mSACForm->showMaximumFileSize();
    mSACForm->showFreeDiskSpace();
}

// Only informs: the setting that led here has already been stored and stays stored.
void CqvFilterInterfaceOptions::warnSACResolution()
{
    if (!options().isSACMaxScanResolutionExceeded()) return;
    showMessageBox(mDialog, tr("Warning"), tr("Scan resolution too high!") + kBlanks36,
        tr("Your current settings would exceed the maximum optical resolution of the scanner."),
        QLatin1String(kWarningIconPath));
}

void CqvFilterInterfaceOptions::warnSACDiskSpace()
{
    // The second value of the pair is the number of runs still possible. From 0 to 9 the warning
    // appears; 10 or more is silent, and so is a negative number.
    const qint64 runs = options().getSACRemainingCapacity().second;
    if (runs < 0 || runs > 9) return;
    showMessageBox(mDialog, tr("Warning"), tr("Low disk space") + kBlanks36,
        tr("Your current settings allow only %1 further archive runs before your disk space will be exceeded.")
            .arg(runs),
        QLatin1String(kWarningIconPath));
}

// Puts both the box and the stored setting back to the first entry. It uses mSACForm unchecked, so
// callers must have tested it.
void CqvFilterInterfaceOptions::resetSACFrameSetting()
{
    QComboBox* box = mSACForm->frame_settings_CBB;
    {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(0);
    }
    // The first entry's text clears the stored setting.
    options().setSACFrameSetting(box->itemText(0));
}

// Refreshes nearly the whole page, because the lists of resolutions, film modes, colour modes and
// frame finding are rebuilt for the new scan mode. Each list is emptied, refilled and then, where
// needed, set to the stored choice.
void CqvFilterInterfaceOptions::slotSACScanModeChanged(int index)
{
    if (!mSACForm) return;
    CqvFilterOptions& opts = options();
    Ui_OptionSACWidget& ui = *mSACForm;
    // Comes first, since the fills below have to find the new mode in the options.
    opts.notifySACScanModeChanged(index);
    clearBox(ui.res_CBB);
    ui.fillResolutionPresetComboBox();
    ui.showResolutionChoice();
    ui.showResolutionValue();
    clearBox(ui.unitres_CBB);
    ui.fillUnitResolutionComboBox();
    ui.showUnitResolution();
    ui.showResolutionSlider();
    ui.updateResolutionSlider(mScanner);
    ui.updateResolutionLabel(mScanner);
    // The archive's own value is brought into line with the general one before its box is
    // refilled, so showPosNegMode() selects the value now in force.
    if (opts.getSACPosNegMode() != opts.getPosNegMode()) opts.setSACPosNegMode(int(opts.getPosNegMode()));
    clearBox(ui.posneg_CBB);
    ui.fillPosNegComboBox(mPosNegActions);
    ui.showPosNegMode();
    ui.updateDeepstackVisibility(mScanner);
    clearBox(ui.cMode_CBB);
    ui.fillColorModeComboBox(mColorModeActions);
    clearBox(ui.frame_finding_CBB);
    ui.fillFrameFindingComboBox(mFrameFindingActions);
    updateSACSizeLabels();
    updateDeepstackPreviewOption();
    if (mAutoForm) {
        // The other page's tick box only mirrors the stored value here; the block keeps this from
        // looking like an edit there.
        const QSignalBlocker blocker(mAutoForm->optAut_useAutoCont_CBX);
        mAutoForm->optAut_useAutoCont_CBX->setChecked(opts.getAutoUseAutoContrast());
    }
    slotAdjustTabHeight(opts.getLastSelectedLevel());
}

void CqvFilterInterfaceOptions::slotSACPosNegModeChanged(int index)
{
    if (!mSACForm || index < 0) return;
    CqvFilterOptions& opts = options();
    opts.setSACPosNegMode(mSACForm->posneg_CBB->itemData(index).toInt());
    // The pair says whether the frame setting suits the colour mode (first) and the scan medium
    // (second). Only the medium has changed here, so only the second part is looked at.
    const auto suits = opts.checkSACFilterSettings(opts.getSACActionCMode(), opts.getSACFrameSetting(), opts.getSACPosNegMode());
    if (!suits.second) resetSACFrameSetting();
    // Sent last, when the stored mode and the frame setting already fit each other.
    opts.notifySACPosNegModeChanged();
}

void CqvFilterInterfaceOptions::slotSACCModeChanged(int index)
{
    if (!mSACForm || index < 0) return;
    CqvFilterOptions& opts = options();
    Ui_OptionSACWidget& ui = *mSACForm;
    opts.setSACActionCMode(ui.cMode_CBB->itemData(index).toInt());
    // The image format is adjusted to the new colour mode before its list is rebuilt, so the list
    // is filled with a valid format already stored.
    opts.adjustSACImageFormat();
    ui.fillImageFormatComboBox();
    const int mode = int(opts.getSACActionCMode());
    // Grey and line-art outputs take no frame settings at all.
    const bool noFrameSettings = mode == 3 || mode == 4 || mode == 7 || mode == 8;
    // For mode 4 the frame setting is cleared and its box disabled. For mode 1 the box stays
    // enabled, and a chosen setting is cleared only if it does not suit the colour mode.
    if (noFrameSettings) {
        resetSACFrameSetting();
    } else if (ui.frame_settings_CBB->currentIndex() > 0
        && !opts.checkSACFilterSettings(opts.getSACActionCMode(), opts.getSACFrameSetting(), opts.getSACPosNegMode())
                .first) {
        resetSACFrameSetting();
    }
    ui.frame_settings_CBB->setEnabled(!noFrameSettings);
    updateSACSizeLabels();
}

void CqvFilterInterfaceOptions::slotSACDeepstackChanged(bool deepstack)
{
    options().setSACDeepstack(deepstack);
}

void CqvFilterInterfaceOptions::slotSACFFModeChanged(int index)
{
    // The position in the box is itself the stored value, so the order of the entries must match
    // the mode numbers. slotSACHiResFactorChanged() in contrast reads item data.
    options().setSACFFMode(index);
    updateSACSizeLabels();
    warnSACResolution();
}

void CqvFilterInterfaceOptions::slotSACHiResFactorChanged(int index)
{
    if (!mSACForm || index < 0) return;
    options().setSACHighresPrescanFactor(mSACForm->hires_factor_CBB->itemData(index).toInt());
}

void CqvFilterInterfaceOptions::slotSACFrameSettingsChanged()
{
    if (!mSACForm) return;
    QComboBox* box = mSACForm->frame_settings_CBB;
    // The first entry stands for no frame setting and is checked as an empty name. The name is
    // read before pending events run, so an event that moves the box cannot change what gets
    // checked.
    const QString name = box->currentIndex() == 0 ? QString() : box->currentText();
    QCoreApplication::processEvents();
    CqvFilterOptions& opts = options();
    const auto suits = opts.checkSACFilterSettings(opts.getSACActionCMode(), name, opts.getSACPosNegMode());
    if (suits.first && suits.second) {
        // An empty name is turned back into the first entry's text, the value that clears the
        // setting in resetSACFrameSetting() too.
        opts.setSACFrameSetting(name.isEmpty() ? box->itemText(0) : name);
        return;
    }
    // If neither part of the check holds, the colour format is the reason given.
    const QString text = suits.first
        ? tr("The chosen frame setting %1 is not compatible with the selected scan medium and can not be used!")
        : tr("The chosen frame setting %1 is not compatible with the selected output color format and can not be "
             "used!");
    showMessageBox(mDialog, tr("Error"), text.arg(name), QString(), QLatin1String(kWarningIconPath));
    // Nothing was stored for the refused choice, so this returns the box to the setting still in
    // force.
    mSACForm->showFrameSetting();
}

void CqvFilterInterfaceOptions::slotSACImageFormatEdited(int index)
{
    if (!mSACForm || index < 0) return;
    const int format = mSACForm->format_CBB->itemData(index).toInt();
    options().setSACImageFormat(format);
    // Only these two formats have a dialog in slotSACOptionsClicked(); a format added there must
    // be added here as well.
    mSACForm->options_PBN->setEnabled(format == CFH_JPEG2000 || format == CFH_JPEG);
    updateSACSizeLabels();
}

// Opens the dialog that belongs to the stored format, primed with the stored values. They are
// written back only on acceptance, so cancelling changes nothing.
void CqvFilterInterfaceOptions::slotSACOptionsClicked()
{
    CqvFilterOptions& opts = options();
    const int format = opts.getSACImageFormat();
    if (format == CFH_JPEG2000) {
        CqvOptionsJPG2000 dialog(opts.getSACJPEG2000IsLossless(),
            EqvJpeg2000LossyOption(opts.getSACJPEG2000LossyOption()), opts.getSACJPEG2000LossyQuality(),
            opts.getSACJPEG2000LossyRatio(), opts.getSACJPEG2000LossySize(), 0.0);
        if (dialog.exec() == QDialog::Accepted) {
            opts.setSACJPEG2000IsLossless(dialog.isLossless());
            opts.setSACJPEG2000LossyOptionWithChecks(int(dialog.getLossyOption()));
            opts.setSACJPEG2000LossyQualityWithChecks(dialog.getQuality());
            opts.setSACJPEG2000LossyRatioWithChecks(dialog.getRatio());
            opts.setSACJPEG2000LossySizeWithChecks(dialog.getSize());
        }
    } else if (format == CFH_JPEG) {
        CqvOptionsJPG dialog(EqvJpegFormat(opts.getSACJPEGFormat()), opts.getSACJPEGQuality());
        if (dialog.exec() == QDialog::Accepted) {
            opts.setSACJPEGFormatWithChecks(int(dialog.getFormat()));
            opts.setSACJPEGQuality(dialog.getQuality());
        }
    }
    updateSACSizeLabels();
}

void CqvFilterInterfaceOptions::slotSACResIndexChanged(int index)
{
    if (!mSACForm || index < 0) return;
    const double resolution = mSACForm->res_CBB->itemData(index).toDouble();
    // The "Custom" entry stands for what was typed; choosing it changes nothing.
    if (resolution == 0.0) return;
    options().setSACResValue(resolution);
    mSACForm->showResolutionValue();
    mSACForm->showResolutionSlider();
    mSACForm->updateResolutionLabel(mScanner);
    // The output size is converted with the resolution in slotSACOutputSizeValueChanged(), so its
    // display is renewed when the resolution changes.
    mSACForm->showOutputSize();
    updateSACSizeLabels();
}

void CqvFilterInterfaceOptions::slotSACResValueChanged()
{
    if (!mSACForm) return;
    const double typed = mSACForm->res_LED->text().toDouble();
    const int unit = options().getSACUnitResolution();
    // Unit 0 is taken as typed and unit 1 is converted from per centimetre to per inch: 100
    // becomes 254. Another unit gives 0, as does text that is not a number.
    const double ppi = unit == 0 ? typed : unit == 1 ? typed * 2.54 : 0.0;
    // If the options refuse the value, the field goes back to the stored resolution.
    if (!options().setSACResValue(ppi)) mSACForm->showResolutionValue();
    mSACForm->showResolutionChoice();
    mSACForm->showResolutionSlider();
    mSACForm->updateResolutionLabel(mScanner);
    updateSACSizeLabels();
}

void CqvFilterInterfaceOptions::slotSACUnitResIndexChanged(int index)
{
    if (!mSACForm || index < 0) return;
    options().setSACUnitResolution(mSACForm->unitres_CBB->itemData(index).toInt());
    // Only the unit of the display changes; the stored resolution is the same and is shown
    // converted.
    mSACForm->showResolutionValue();
}

void CqvFilterInterfaceOptions::slotSACResSliderChanged()
{
    if (!mSACForm) return;
    const double resolution = options().getSACResValue();
    // The scale is the slider's resolution divided by the output resolution: 1200 on the slider
    // with 300 stored gives 4. The test avoids dividing by zero.
    if (resolution > 0.0) options().setSACScale(mSACForm->res_SLD->resolution() / resolution);
    mSACForm->updateResolutionLabel(mScanner);
    updateSACSizeLabels();
}

void CqvFilterInterfaceOptions::slotSACSizeConstraintsIndexChanged(int index)
{
    if (!mSACForm) return;
    options().setSACSizeConstraint(index);
    mSACForm->showOutputSize();
    // Which size fields can be edited depends on the constraint just stored, so this follows the
    // store.
    mSACForm->updateOutputSizeEnabling();
    updateSACSizeLabels();
    warnSACResolution();
}

void CqvFilterInterfaceOptions::slotSACOutputSizeValueChanged(double value)
{
    CqvFilterOptions& opts = options();
    // The typed number is converted from the chosen unit before it is stored, with the resolution
    // passed along for the conversion. The unit must therefore be current in the options when a
    // value arrives.
    opts.setSACSizeConstraintValue(
        CqvFrameEditor::unitToInch(value, int(opts.getSACOutputSizeUnitDimension()), opts.getSACResValue()));
    updateSACSizeLabels();
    warnSACResolution();
}

void CqvFilterInterfaceOptions::slotSACOutputSizeUnitDimensionChanged(int index)
{
    if (!mSACForm || index < 0) return;
    const QVariant data = mSACForm->output_size_unit_CBB->itemData(index);
    // Entries without item data use their position as the unit.
    options().setSACOutputSizeUnitDimension(data.isValid() ? data.toInt() : index);
    mSACForm->showOutputSize();
}

void CqvFilterInterfaceOptions::slotSACPathButtonClicked()
{
    if (!mSACForm) return;
    const QString stored = options().getSACPath();
    const QString folder
        = QFileDialog::getExistingDirectory(mDialog, tr("Select Folder:"), stored, QFileDialog::ShowDirsOnly);
    // Cancelling the dialog returns an empty string. Choosing the folder already stored also ends
    // here, so the disk-space warning is not repeated for it.
    if (folder.isEmpty() || folder == stored) return;
    options().setSACPath(folder);
    // Setting the field's text from code does not send editingFinished, so slotSACPathChanged()
    // does not handle the same folder a second time.
    mSACForm->showPath();
    warnSACDiskSpace();
    mSACForm->showFreeDiskSpace();
}

void CqvFilterInterfaceOptions::slotSACPathChanged()
{
    if (!mSACForm) return;
    const QString path = mSACForm->path_LED->text();
    // A relative folder would be made below whatever folder the program was started in.
    if (!QDir::isAbsolutePath(path)) {
        qvDebug(QStringLiteral("CqvFilterInterfaceOptions::slotSACPathChanged : <%1> is no absolute folder").arg(path));
        mSACForm->showPath();
        return;
    }
    // The options can still refuse an absolute folder; the field then shows the stored one again
    // and no space warning is given.
    if (!options().setSACPath(path)) {
        mSACForm->showPath();
        return;
    }
    warnSACDiskSpace();
    mSACForm->showFreeDiskSpace();
}

void CqvFilterInterfaceOptions::slotSACNameChanged()
{
    if (!mSACForm) return;
    const QString name = mSACForm->name_LED->text();
    // The name starts every file name of a run: a folder in it would write elsewhere.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1String(".."))) {
        qvDebug(QStringLiteral("CqvFilterInterfaceOptions::slotSACNameChanged : \"%1\" is no file name").arg(name));
        // Nothing has been stored, so the field returns to the last accepted name. \"roll/one\" is
        // refused, and so is \"a..b\", because two dots are not allowed anywhere in the name.
        mSACForm->showName();
        return;
    }
    if (!options().setSACName(name)) mSACForm->showName();
}

void CqvFilterInterfaceOptions::slotSACDataBaseDeleteDurationChanged(int days)
{
    // A negative number of days is stored as 0.
    options().setSACDataBaseDeleteDuration(qMax(0, days));
}

// Runs with each change of the new password, so the confirmation appears from the first character
// on.
void CqvFilterInterfaceOptions::slotSACPassWordChanged()
{
    if (!mSACForm) return;
    for (QWidget* widget : std::initializer_list<QWidget*> {mSACForm->password2_LED, mSACForm->password2_LBL}) {
        widget->show();
        widget->setEnabled(true);
    }
}

void CqvFilterInterfaceOptions::slotSACPassWordEditingFinished()
{
    // Merely passing through the empty field must not ask for a confirmation.
    if (!mSACForm || mSACForm->password_LED->text().isEmpty()) return;
    // A confirmation typed earlier belonged to the previous entry, so it is emptied before the
    // focus moves there.
    clearPasswordField(mSACForm->password2_LED, false);
    mSACForm->password2_LED->setFocus();
}

void CqvFilterInterfaceOptions::slotSACPassWord2Changed()
{
    if (!mSACForm) return;
    if (!hasStoredPassword()) {
        // The two entries are not compared while typing goes on. That happens when editing ends
        // or, if the user clicks the button, in the start handler.
        mSACForm->start_TBN->setEnabled(true);
        return;
    }
    mSACForm->old_password_LBL->show();
    mSACForm->old_password_LED->show();
}

void CqvFilterInterfaceOptions::slotSACPassWord2EditingFinished()
{
    if (!mSACForm) return;
    Ui_OptionSACWidget& ui = *mSACForm;
    if (ui.password2_LED->text().isEmpty()) return;
    clearPasswordField(ui.old_password_LED);
    // With a stored password nothing is changed yet: matching entries lead on to the old password,
    // differing ones empty the confirmation for another attempt. Without one the change is tried
    // at once.
    if (hasStoredPassword()) {
        if (ui.password_LED->text() == ui.password2_LED->text()) {
            ui.old_password_LED->setFocus();
        } else {
            clearPasswordField(ui.password2_LED);
            ui.password2_LED->setFocus();
        }
    } else {
        QString errors;
        if (!changePassword(ui.password_LED->text(), ui.password2_LED->text(), QString(), errors)) {
            clearPasswordField(ui.password2_LED);
            ui.password2_LED->setFocus();
        }
    }
    updateStartButton();
}

// Completes a change that needs the old password. Success empties and hides the password fields;
// failure empties the confirmation and keeps the new password for another attempt.
void CqvFilterInterfaceOptions::slotSACOldPassWordEditingFinished()
{
    if (!mSACForm) return;
    Ui_OptionSACWidget& ui = *mSACForm;
    QLineEdit* fields[] = {ui.password_LED, ui.password2_LED, ui.old_password_LED};
    // The field also reports the end of editing when it merely loses focus, which must not count
    // as a try when nothing was typed.
    if (std::all_of(std::begin(fields), std::end(fields), [](QLineEdit* f) { return f->text().isEmpty(); })) return;
    QString errors;
    if (!changePassword(ui.password_LED->text(), ui.password2_LED->text(), ui.old_password_LED->text(), errors)) {
        clearPasswordField(ui.password2_LED);
        ui.password2_LED->setFocus();
        updateStartButton();
        return;
    }
    // The fields are emptied before they are hidden. Hiding the focused field can end its editing
    // once more, and this slot then finds them empty and returns.
    for (QLineEdit* field : fields) clearPasswordField(field, false);
    for (QWidget* widget : std::initializer_list<QWidget*> {
             ui.password2_LBL, ui.password2_LED, ui.old_password_LBL, ui.old_password_LED})
        widget->hide();
    updateStartButton();
    // A notice, not a warning: the box shows the standard information picture and an OK button.
    if (options().isAutoScanLaunch()) return;
    // Titled as the program's other boxes are, with the program's name in front.
    QMessageBox box(QMessageBox::Information,
        QStringLiteral("%1 - %2").arg(QCoreApplication::applicationName(), tr("Password changed")),
        tr("The password has been changed!"), QMessageBox::Ok, mDialog);
    box.exec();
}

void CqvFilterInterfaceOptions::updateStartButton()
{
    if (!mSACForm) return;
    const QString password = mSACForm->password_LED->text();
    const QString confirmation = mSACForm->password2_LED->text();
    const QString old = mSACForm->old_password_LED->text();
    // With a stored password the button is on if the fields are untouched, or if the new entries
    // match and an old password is typed. Typing \"abc\" twice with the old password empty leaves
    // it off. Without a stored password, two equal, non-empty entries are required. Whether the
    // old password is right is not tested here.
    const bool enabled = hasStoredPassword()
        ? (password.isEmpty() && confirmation.isEmpty() && old.isEmpty())
            || (password == confirmation && !old.isEmpty())
        : !password.isEmpty() && password == confirmation;
    mSACForm->start_TBN->setEnabled(enabled);
}

// Takes up a password still waiting in the fields, then checks the settings, and asks the dialog
// to close only if both succeed. Otherwise the collected messages are shown in one box.
void CqvFilterInterfaceOptions::slotSACStartButtonClicked()
{
    if (!mSACForm) return;
    Ui_OptionSACWidget& ui = *mSACForm;
    CqvFilterOptions& opts = options();
    QString errors;
    const QString password = ui.password_LED->text();
    const QString confirmation = ui.password2_LED->text();
    bool passwordReady = false;
    if (!hasStoredPassword()) {
        const bool typed = !password.isEmpty() || !confirmation.isEmpty();
        if (typed) changePassword(password, confirmation, QString(), errors);
        // Decided by what the options hold after the attempt, not by the result of the change, so
        // untouched fields lead to the missing-password message below.
        passwordReady = opts.checkSACPassword();
        if (!passwordReady && errors.isEmpty())
            errors += tr("No password has been set!", "Error description before starting SingleArchiveMode");
        if (typed) {
            // Both fields are emptied whether or not the change succeeded, so a failed attempt has
            // to be typed again in full.
            clearPasswordField(ui.password_LED, false);
            clearPasswordField(ui.password2_LED, false);
        }
    } else {
        const QString old = ui.old_password_LED->text();
        // Untouched fields mean the stored password is used as it is. Once something is typed in
        // one of them, the change has to succeed before the mode may start.
        passwordReady = true;
        if (!password.isEmpty() || !confirmation.isEmpty() || !old.isEmpty()) {
            passwordReady = changePassword(password, confirmation, old, errors);
            // On failure the entries stay in place so that the user can correct them.
            if (passwordReady)
                for (QLineEdit* field : {ui.password_LED, ui.password2_LED, ui.old_password_LED})
                    clearPasswordField(field, false);
        }
    }
    // Ends the password message with a line break, so text added by the settings check starts on a
    // line of its own.
    if (!errors.isEmpty() && !errors.endsWith(QLatin1Char('\n'))) errors += QLatin1Char('\n');
    // The settings are not checked while the password is not ready, so the box then reports the
    // password problem alone.
    if (passwordReady && opts.checkSACSettings(errors)) {
        // Starting the mode sets nothing in motion here; the dialog closes for the archive run.
        emit signalCloseDialog();
        return;
    }
    // The attempt may have changed the fields or the stored password, so the button is worked out
    // again before the message box appears.
    updateStartButton();
    showMessageBox(mDialog, tr("Error"), tr("Could not start the Single Archive Mode!") + QString(23, QLatin1Char(' ')),
        errors, QLatin1String(kWarningIconPath));
}
