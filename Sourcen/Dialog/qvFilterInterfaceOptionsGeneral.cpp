// The options dialog's General and CMS pages: their lists, values and connections, and the
// slots that write their options.

#include "Dialog/qvFilterInterfaceOptions.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Colour/qvEngineList.h"
#include "Dialog/qvDisclaimer.h"
#include "Dialog/qvOptionsPageFurniture.h"
#include "Dialog/ui_qvOptionCMSWidget.h"
#include "Dialog/ui_qvOptionGeneralWidget.h"
#include "Options/qvFilterOptions.h"
#include "Widgets/qvDoubleValidator.h"
#include "Widgets/qvIntValidator.h"
#include "Widgets/qvSliderEdit.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegExp>
#include <QtCore/QSignalBlocker>
#include <QtGui/QFontMetrics>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QFileDialog>

using namespace NqvOptionsPageFurniture;

namespace {
// Both pages read and write their values through this one object. The dialog holds no copy, so a
// change takes effect as soon as its slot has run, without a confirming step.
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Selects the entry with the data; `fallback` when there is none (-1: no current entry).
void selectData(QComboBox* box, const QVariant& data, int fallback)
{
    const int index = box->findData(data);
    box->setCurrentIndex(index >= 0 ? index : fallback);
}

// A returned profile index limited to the list; below 1 the "<None>" entry.
int boundedProfileIndex(const QComboBox* box, int index)
{
    // In a list of 5 entries an index of 12 gives 4, and -1 gives 0.
    return index < 1 ? 0 : qMin(index, box->count() - 1);
}

// Cuts in the middle, so both the start of the path and the file or folder name at its end stay
// readable. The width is in pixels of the label's font.
QString elidedPath(const QLabel* label, const QString& path, int width)
{
    return QFontMetrics(label->font()).elidedText(path, Qt::ElideMiddle, width);
}

// Strips a leading "file:", so "file:/tmp" becomes "/tmp". An empty path, a missing folder or a
// path to a file gives the root, so the result can serve as the start of a folder dialog.
QString existingFolderOrRoot(const QString& path)
{
    QString plain = path;
    if (plain.startsWith(QLatin1String("file:"))) plain = plain.mid(5);
    return !plain.isEmpty() && QFileInfo(plain).isDir() ? plain : QDir::rootPath();
}

// The persistent tool-dialog presets live in the jobs folder, one XML file each.
QString jobsFolder()
{
    QString folder = NqvSystem::getJobsFolder();
    if (folder.startsWith(QLatin1String("file:"))) folder = folder.mid(5);
    return folder;
}

// Goes by the profile's description, not by its file name. Both fragments must be there in this
// spelling, but text between or after them does not matter, so "eciRGB v2" matches.
bool isLStarProfile(const CqvProfileBase& profile)
{
    const QString description = profile.getDescription();
    return description.contains(QLatin1String("eciRGB")) && description.contains(QLatin1String("v2"));
}

const CqvEngineList& engines()
{
    return CqvSingleton<CqvEngineList>::instance();
}

// Takes the first list by value and appends to that copy, so the caller's lists stay as they are.
// The entries of the first come ahead of those of the second, and duplicates are kept.
template<class List>
std::list<CqvProfileBase> joined(List first, const List& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
} // namespace

// Works in a fixed order: fill the lists, select the stored values, and connect the slots last.
// Connected earlier, the filling itself would fire the index signals and write options nobody has
// changed. The page is returned without a parent, so the caller has to place it.
QWidget* CqvFilterInterfaceOptions::createGeneralPage()
{
    CqvFilterOptions& opts = options();
    auto* page = new QWidget;
    // A repeated call replaces the form. The form object just holds pointers to the widgets, so
    // deleting it leaves an earlier page's widgets alone. From here on the slots and helpers reach
    // the new page.
    delete mGeneralForm;
    mGeneralForm = new Ui_OptionGeneralWidget;
    Ui_OptionGeneralWidget& ui = *mGeneralForm;
    ui.setupUi(page);

    ui.optGen_colorMod_CBB->addItem(QStringLiteral("RGB"), 0);
    ui.optGen_colorMod_CBB->addItem(QStringLiteral("CMY"), 1);
    // The position in this array is the value stored as item data. It is compared with
    // getUnitDimension and passed to setUnitDimension, so the order must match the unit enum.
    const char* const units[] = {"inch", "cm", "mm", "pica", "point", "pixel"};
    for (int unit = 0; unit < 6; ++unit) ui.optGen_unitDim_CBB->addItem(QLatin1String(units[unit]), unit);
    for (int radius = 1; radius <= 5; ++radius)
        ui.optGen_densiRad_CBB->addItem(QString::asprintf("%d ", radius) + tr("Pixel", "Pixel"), radius);
    const int maxFactor = opts.getMaximumHiResPrescanFactor();
    // A maximum below 2 leaves no choice, so the row is hidden. The same flag later skips
    // selecting and connecting these widgets.
    const bool withFactors = maxFactor >= 2;
    if (withFactors) {
        // Doubles the factor up to the maximum: a maximum of 4 offers 1x, 2x and 4x, and a maximum
        // of 6 offers the same three.
        for (int factor = 1; factor <= maxFactor; factor *= 2)
            ui.optGen_hiResFac_CBB->addItem(QString::number(factor) + QLatin1Char('x'), factor);
    } else {
        ui.optGen_hiResFac_LBL->hide();
        ui.optGen_hiResFac_CBB->hide();
        ui.optGen_useHiResDataForHistograms_CBX->hide();
    }
    // Must stay the first entry, because the lookup of the stored default falls back to index 0.
    ui.optGen_defaultSet_CBB->addItem(tr("Factory Default", "first entry in Option's Default setting popup"));
    ui.optGen_defaultSet_CBB->addItems(opts.getFrameSettingsNames());

    // Gives both gamma fields the same limits and two decimals, so a change here applies to the
    // input gamma as well.
    const auto gammaEdit = [](QLineEdit* edit) {
        auto* sliderEdit = new CqvSliderEdit(edit, edit);
        auto* validator = new CqvDoubleValidator(
            CqvFilterOptions::getMinimumGamma(), CqvFilterOptions::getMaximumGamma(), 1000, sliderEdit);
        sliderEdit->setValidator(validator);
        sliderEdit->setRange(validator);
        sliderEdit->setDecimals(2);
        sliderEdit->setTrackingInterval(2000);
        return sliderEdit;
    };
    mGammaEdit = gammaEdit(ui.optGen_gammaGrad_LED);
    mGammaInEdit = gammaEdit(ui.optGen_gammaIn_LED);
    // Hides the row but leaves its edit in place. It still gets its value and its connection
    // below, so no later code has to test for the mode.
    if (!opts.isFileScanMode()) {
        ui.optGen_gammaIn_LBL->hide();
        ui.optGen_gammaIn_LED->hide();
    }
    mRamLimitEdit = new CqvSliderEdit(ui.optGen_ramLimit_LED, ui.optGen_ramLimit_LED);
    auto* ramValidator = new CqvIntValidator(0, CqvFilterOptions::getMaximumMMFRamLimit(), mRamLimitEdit);
    mRamLimitEdit->setValidator(ramValidator);
    mRamLimitEdit->setRange(ramValidator);
    mRamLimitEdit->setDecimals(0);
    mRamLimitEdit->setTrackingInterval(500);

    // The fallback of -1 leaves a box without a current entry when the stored value is not in its
    // list, so an unknown value is not shown as some other choice.
    selectData(ui.optGen_colorMod_CBB, opts.getIsColorModelCMY() ? 1 : 0, -1);
    selectData(ui.optGen_unitDim_CBB, int(opts.getUnitDimension()), -1);
    selectData(ui.optGen_densiRad_CBB, opts.getDensitometerRadius(), -1);
    if (withFactors) {
        selectData(ui.optGen_hiResFac_CBB, opts.getHiResPrescanFactor(), -1);
        ui.optGen_useHiResDataForHistograms_CBX->setChecked(opts.getHiResDataForHistograms());
    }
    ui.optGen_showImg_CBX->setChecked(opts.getShowAfterScan());
    ui.optGen_showImgApp_LBL->setEnabled(opts.getShowAfterScan());

    // The label shows a path cut to 250 pixels, so the tool tip carries the whole one. A stored
    // folder that no longer exists is shown as the root, while the option itself stays unchanged.
    const QString tempFolder = existingFolderOrRoot(opts.getSelectedTempPath());
    ui.optGen_pathTempFiles_LBL->setText(elidedPath(ui.optGen_pathTempFiles_LBL, tempFolder, 250));
    ui.optGen_pathTempFiles_LBL->setToolTip(tempFolder);
    // A viewer path is shown just when it names an existing file. For a folder or a missing
    // program the label stays empty.
    const QString viewer = opts.getAppDirectory();
    ui.optGen_showImgApp_LBL->setText(
        QFileInfo(viewer).isFile() ? elidedPath(ui.optGen_showImgApp_LBL, viewer, 180) : QString());

    mGammaEdit->setValueQuietly(opts.getGamma());
    mGammaInEdit->setValueQuietly(opts.getDefaultGammaIn());
    mRamLimitEdit->setValueQuietly(opts.getMMFRamLimit());

    // The match is exact and case-sensitive. A stored name that is no longer among the settings
    // gives -1 and selects the factory default. The slot is not connected yet, so the stored name
    // is not overwritten by this.
    const int defaultIndex = ui.optGen_defaultSet_CBB->findText(
        opts.getDefaultSetting(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    ui.optGen_defaultSet_CBB->setCurrentIndex(defaultIndex > 0 ? defaultIndex : 0);

    // The typed text becomes a preset name, and presets are files named after it, so a slash
    // cannot be entered. The pattern asks for at least one character, and QLineEdit holds back
    // returnPressed until its validator accepts the text.
    ui.optGen_persToolDlg_LED->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("^[\\w,\\s-,.,(,)]+$"), Qt::CaseSensitive, QRegExp::RegExp),
        ui.optGen_persToolDlg_LED));
    // The name field appears when slotNewDialogPreset shows it and goes away again after a
    // successful save.
    ui.optGen_persToolDlg_LED->hide();
    fillDialogPresetComboBox();
    ui.optGen_persToolDlgSave_PBN->setEnabled(opts.hasCurrentPersistentDialogPreset());
    ui.optGen_persToolDlgDelete_PBN->setEnabled(opts.hasCurrentPersistentDialogPreset());

    // In Qt 5 this signal exists with an int and with a string argument, so the int form has to be
    // picked by hand.
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(
        ui.optGen_colorMod_CBB, indexChanged, this, &CqvFilterInterfaceOptions::slotColorModelIndexChanged);
    connect(
        ui.optGen_unitDim_CBB, indexChanged, this, &CqvFilterInterfaceOptions::slotUnitDimensionIndexChanged);
    connect(
        ui.optGen_densiRad_CBB, indexChanged, this, &CqvFilterInterfaceOptions::slotDensiRadiusIndexChanged);
    if (withFactors) {
        connect(ui.optGen_hiResFac_CBB, indexChanged, this,
            &CqvFilterInterfaceOptions::slotHiResPrescanFactorIndexChanged);
        connect(ui.optGen_useHiResDataForHistograms_CBX, &QCheckBox::stateChanged, this,
            &CqvFilterInterfaceOptions::slotUseHiResDataForHistogramsChanged);
    }
    connect(ui.optGen_showImg_CBX, &QCheckBox::stateChanged, this,
        &CqvFilterInterfaceOptions::slotShowAfterScanChanged);
    connect(ui.optGen_showImg_PBN, &QPushButton::clicked, this,
        &CqvFilterInterfaceOptions::slotAppDirectorySelected);
    connect(ui.optGen_showImgReset_PBN, &QPushButton::clicked, this,
        &CqvFilterInterfaceOptions::slotResetForShowAfterScan);
    connect(ui.optGen_pathTempFiles_PBN, &QPushButton::clicked, this,
        &CqvFilterInterfaceOptions::slotSelectTempPath);
    // The labels are set through the dialog's own signals, so choosing a value and resetting it
    // take the same path to the widgets.
    connect(this, &CqvFilterInterfaceOptions::signalAppDirectorySelected, ui.optGen_showImgApp_LBL,
        &QLabel::setText);
    connect(this, &CqvFilterInterfaceOptions::signalTempPathSelected, ui.optGen_pathTempFiles_LBL,
        &QLabel::setText);
    // This closes a ring with slotShowAfterScanChanged, which emits the signal again. It ends by
    // itself, because setChecked with the state the box already has emits nothing.
    connect(this, &CqvFilterInterfaceOptions::signalShowAfterScanSelected, ui.optGen_showImg_CBX,
        &QCheckBox::setChecked);
    connect(this, &CqvFilterInterfaceOptions::signalShowAfterScanSelected, ui.optGen_showImgApp_LBL,
        &QWidget::setEnabled);
    connect(mGammaEdit, QOverload<double>::of(&CqvSliderEdit::signalValueEdited), this,
        &CqvFilterInterfaceOptions::slotGammaGradationEdited);
    connect(mGammaInEdit, QOverload<double>::of(&CqvSliderEdit::signalValueEdited), this,
        &CqvFilterInterfaceOptions::slotDefaultGammaInEdited);
    connect(mRamLimitEdit, QOverload<int>::of(&CqvSliderEdit::signalValueEdited), this,
        &CqvFilterInterfaceOptions::slotMMFRamLimitEdited);
    connect(this, &CqvFilterInterfaceOptions::signalMMFRamLimitChanged, mRamLimitEdit,
        QOverload<int>::of(&CqvSliderEdit::slotSetValue));
    connect(ui.optGen_ramLimitReset_PBN, &QPushButton::clicked, this,
        &CqvFilterInterfaceOptions::slotResetMMFRamLimit);
    // The string form passes on the entry's text, so the setting is stored by name and not by its
    // place in the list.
    connect(ui.optGen_defaultSet_CBB, QOverload<const QString&>::of(&QComboBox::currentIndexChanged), this,
        &CqvFilterInterfaceOptions::slotDefaultSettingChanged);
    // activated fires for a choice by the user, not for changes made in code.
    // fillDialogPresetComboBox can therefore clear and refill this box without the current preset
    // being changed on the way.
    connect(ui.optGen_persToolDlg_CBB, QOverload<int>::of(&QComboBox::activated), this,
        &CqvFilterInterfaceOptions::slotCurrentDialogPresetChanged);
    connect(ui.optGen_persToolDlg_LED, &QLineEdit::returnPressed, this,
        &CqvFilterInterfaceOptions::slotSaveCurrentDialogPreset);
    connect(ui.optGen_persToolDlgSave_PBN, &QPushButton::clicked, this,
        &CqvFilterInterfaceOptions::slotSaveCurrentDialogPreset);
    connect(ui.optGen_persToolDlgNew_PBN, &QPushButton::clicked, this,
        &CqvFilterInterfaceOptions::slotNewDialogPreset);
    connect(ui.optGen_persToolDlgDelete_PBN, &QPushButton::clicked, this,
        &CqvFilterInterfaceOptions::slotDeleteCurrentDialogPreset);

    // The form's widths were measured for another system font: here the default-setting names
    // and a five-digit RAM limit would be cut, so both grow to their text (never below the form).
    QComboBox* defaults = ui.optGen_defaultSet_CBB;
    defaults->setFixedWidth(qMax(defaults->minimumWidth(), defaults->sizeHint().width()));
    QLineEdit* ram = ui.optGen_ramLimit_LED;
    ram->setFixedWidth(
        qMax(ram->minimumWidth(), ram->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 8));

    // The AutoScan row is not offered: it stays in the form, invisible and unconnected.
    ui.optGen_autoScanDevice_LBL->setVisible(false);
    ui.optGen_autoScanIP_LED->setVisible(false);
    ui.optGen_autoScanPort_LED->setVisible(false);

    setUpMovieButton(ui.optGen_movie_PBN, &CqvFilterOptions::slotOptGenMovieButtonClicked, true);
    setUpExportButton(ui.optGen_savePrefs_PBN);

    // Runs before the connection below. Later calls do no harm either, as clicked is emitted for a
    // click and not for the setChecked in the update.
    updateLStarGradationState();
    connect(ui.optGen_LStar_CBX, &QCheckBox::clicked, this,
        &CqvFilterInterfaceOptions::slotLStarGradationEnabled);
    ui.optGen_QuorraRAWAllowed_CBX->setChecked(opts.getQuorraRAWAllowed());
    // Goes straight to the options object, with no slot of this dialog in between.
    connect(ui.optGen_QuorraRAWAllowed_CBX, &QCheckBox::clicked, &opts,
        &CqvFilterOptions::slotSetQuorraRAWAllowed);
    ui.optGen_movie_PBN->setFocusPolicy(Qt::NoFocus);
    ui.optGen_showImg_PBN->setFocusPolicy(Qt::NoFocus);

    // The reset row is of use only while an agreement is stored. Otherwise it is hidden, just as
    // slotResetDataPermission does once the agreement is gone.
    if (CqvDisclaimer::isAgreementStored()) {
        connect(ui.optGen_resetDataPermission_PBN, &QPushButton::clicked, this,
            &CqvFilterInterfaceOptions::slotResetDataPermission);
    } else {
        ui.optGen_resetDataPermission_PBN->setVisible(false);
        ui.optGen_resetDataPermission_LBL->setVisible(false);
    }
    return page;
}

// Rebuilds the list from the files on disk and then selects the current preset. Callers therefore
// set the current preset first. If it is not among the files, the box is left without a current
// entry.
void CqvFilterInterfaceOptions::fillDialogPresetComboBox()
{
    if (!mGeneralForm) return;
    QComboBox* box = mGeneralForm->optGen_persToolDlg_CBB;
    box->clear();
    // The empty data is what marks this row as "no preset": slotCurrentDialogPresetChanged passes
    // it on as an empty name and disables Save and Delete.
    box->addItem(QStringLiteral("<") + tr("not active") + QStringLiteral(">"), QString());
    const QString folder = jobsFolder();
    QStringList names = QDir(folder).entryList({QStringLiteral("*.xml")});
    names.sort(Qt::CaseSensitive);
    for (QString name : names) {
        // Removes the four characters of ".xml", so "scan.xml" is listed as "scan".
        // slotDeleteCurrentDialogPreset adds the ending again to find the file.
        name.chop(4);
        box->addItem(name, name);
    }
    box->setCurrentIndex(box->findData(options().getCurrentPersistentDialogPreset()));
}

// Derives the check box from the working profile in use, so it holds no state of its own. While an
// L* profile is set, both gamma fields are locked. It is also called when the profile changes on
// the CMS page, which may happen without a General page, hence the null test.
void CqvFilterInterfaceOptions::updateLStarGradationState()
{
    if (!mGeneralForm) return;
    const bool lStar = isLStarProfile(options().getCMSInternalProfile());
    mGeneralForm->optGen_LStar_CBX->setChecked(lStar);
    mGeneralForm->optGen_gammaGrad_LED->setEnabled(!lStar);
    mGeneralForm->optGen_gammaIn_LED->setEnabled(!lStar);
}

// Keeps the same order as the General page: each box is filled and set before its slot is
// connected, so building the page writes no option. The caller has to place the returned widget
// here too.
QWidget* CqvFilterInterfaceOptions::createCMSPage()
{
    CqvFilterOptions& opts = options();
    auto* page = new QWidget;
    delete mCMSForm;
    mCMSForm = new Ui_OptionCMSWidget;
    Ui_OptionCMSWidget& ui = *mCMSForm;
    ui.setupUi(page);
    showWarningPicture(ui.optCMS_warningInputCMS_LBL);

    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    const QString iCM = QStringLiteral("Image Color Matching (ICM)");
    ui.optCMS_inputMatch_CBB->addItem(QStringLiteral("<None>"), 0);
    ui.optCMS_inputMatch_CBB->addItem(iCM, 1);
    // The matching boxes fall back to their first entry when the stored value is unknown, unlike
    // the boxes of the General page, which are left without a selection.
    selectData(ui.optCMS_inputMatch_CBB, int(opts.getCMSInputMatch()), 0);
    connect(ui.optCMS_inputMatch_CBB, indexChanged, this,
        &CqvFilterInterfaceOptions::slotCMSInputMatchIndexChanged);
    ui.optCMS_moniMatch_CBB->addItem(QStringLiteral("<None>"), 0);
    ui.optCMS_moniMatch_CBB->addItem(iCM, 1);
    selectData(ui.optCMS_moniMatch_CBB, int(opts.getCMSMonitorMatch()), 0);
    connect(ui.optCMS_moniMatch_CBB, indexChanged, this,
        &CqvFilterInterfaceOptions::slotCMSMonitorMatchIndexChanged);
    ui.optCMS_outputMatch_CBB->addItem(QStringLiteral("<RGB>"), 0);
    ui.optCMS_outputMatch_CBB->addItem(iCM, 1);
    ui.optCMS_outputMatch_CBB->addItem(QStringLiteral("CIE-Lab"), 2);
    selectData(ui.optCMS_outputMatch_CBB, int(opts.getCMSOutputMatch()), 0);
    connect(ui.optCMS_outputMatch_CBB, indexChanged, this,
        &CqvFilterInterfaceOptions::slotCMSOutputMatchIndexChanged);

    QComboBox* input = ui.optCMS_inputProf_CBB;
    // The two fixed entries must stay at 0 and 1, ahead of the profiles, because later code
    // selects them by index. Their data goes the same way as a profile path: empty for none, a
    // marker word for the embedded profile.
    input->addItem(QStringLiteral("<None>"), QString());
    input->addItem(QStringLiteral("<Embedded>"), QStringLiteral("orvalink_embedded"));
    ui.optCMS_embedded_HDR_ICC_STX->setText(opts.getCMSEmbeddedProfileName());
    // The tool tip is set just when the embedded profile has a file of its own.
    const QString embeddedPath = opts.getCMSEmbeddedProfile().getFilePath();
    if (!embeddedPath.isEmpty())
        ui.optCMS_embedded_HDR_ICC_STX->setToolTip(
            tr("The ICC Profile embedded in the currently selected image is buffered as")
            + QStringLiteral("\n\"") + embeddedPath + QLatin1Char('"'));
    // The profiles are added behind the two fixed entries, input profiles first, then the
    // bidirectional ones. The returned index belongs to the whole box.
    const int inputIndex = engines().fillProfileComboBoxForProfile(input,
        joined(engines().getInputProfiles(3, false), engines().getBidirectionalProfiles(3, false)),
        opts.getCMSInputProfile());
    // The embedded profile wins over whatever index the search returned. Without it, an index of 0
    // or below selects "<None>".
    input->setCurrentIndex(opts.isEmbeddedProfileCurrentInput() ? 1 : boundedProfileIndex(input, inputIndex));
    connect(input, indexChanged, this, &CqvFilterInterfaceOptions::slotCMSInputProfileIndexChanged);
    // Negative mode goes before the matching setting: the box is locked in either case, but the
    // tool tip names the reason that applies. slotCMSInputMatchIndexChanged keeps to the same
    // precedence.
    if (opts.isNegativeMode()) {
        input->setEnabled(false);
        input->setToolTip(tr("Previously chosen input profile is ignored because of Tonaquist"));
    } else if (int(opts.getCMSInputMatch()) == 0) {
        enableInputProfileSelection(false,
            tr("Input profile selection is deactivated. Please choose a color management engine for \"Input "
               "-> Working Space\" conversion first."));
    }

    fillInternalProfileComboBox();
    connect(ui.optCMS_internProf_CBB, indexChanged, this,
        &CqvFilterInterfaceOptions::slotCMSInternalProfileIndexChanged);

    ui.optCMS_grayProf_CBB->addItem(QStringLiteral("<None>"), QString());
    const int grayIndex = engines().fillProfileComboBoxForProfile(
        ui.optCMS_grayProf_CBB, engines().getBidirectionalProfiles(1, false), opts.getCMSGrayProfile());
    // A profile that was not found gives a negative index, which is raised to 0 and so shows
    // "<None>".
    ui.optCMS_grayProf_CBB->setCurrentIndex(qMax(grayIndex, 0));
    connect(ui.optCMS_grayProf_CBB, indexChanged, this,
        &CqvFilterInterfaceOptions::slotCMSGrayProfileIndexChanged);

    ui.optCMS_outputProf_CBB->addItem(QStringLiteral("<None>"), QString());
    const int outputIndex = engines().fillProfileComboBoxForProfile(ui.optCMS_outputProf_CBB,
        joined(engines().getOutputProfiles(3, false), engines().getOutputProfiles(6, false)),
        opts.getCMSOutputProfile());
    ui.optCMS_outputProf_CBB->setCurrentIndex(qMax(outputIndex, 0));
    connect(ui.optCMS_outputProf_CBB, indexChanged, this,
        &CqvFilterInterfaceOptions::slotCMSOutputProfileIndexChanged);

    // The data follow the ICC numbering of the four rendering intents, so the values must not be
    // renumbered when entries are moved.
    ui.optCMS_renderInt_CBB->addItem(tr("Perceptual"), 0);
    ui.optCMS_renderInt_CBB->addItem(tr("Rel. colorimetric"), 1);
    ui.optCMS_renderInt_CBB->addItem(tr("Saturation"), 2);
    ui.optCMS_renderInt_CBB->addItem(tr("Abs. colorimetric"), 3);
    selectData(ui.optCMS_renderInt_CBB, int(opts.getCMSRenderingIntent()), 0);
    connect(ui.optCMS_renderInt_CBB, indexChanged, this,
        &CqvFilterInterfaceOptions::slotCMSRenderingIntentIndexChanged);

    ui.optCMS_embedICC_CBX->setChecked(opts.getCMSWantEmbedProfile());
    connect(ui.optCMS_embedICC_CBX, &QCheckBox::stateChanged, this,
        &CqvFilterInterfaceOptions::slotCMSWantEmbedProfileChanged);

    // The name of the profile to embed can depend on any of these settings, so each change leads
    // to the same slot. It takes no argument and asks the options anew, and Qt drops the values
    // the signals carry.
    connect(&opts, &CqvFilterOptions::signalFrontFrameIsHDRModeChanged, this,
        &CqvFilterInterfaceOptions::slotUpdateCMSProfileToEmbed);
    connect(&opts, QOverload<EqvCMSInputMatch>::of(&CqvFilterOptions::signalCMSInputMatchChanged), this,
        &CqvFilterInterfaceOptions::slotUpdateCMSProfileToEmbed);
    connect(&opts, &CqvFilterOptions::signalCMSOutputMatchChanged, this,
        &CqvFilterInterfaceOptions::slotUpdateCMSProfileToEmbed);
    connect(&opts, &CqvFilterOptions::signalCMSInputReflectiveProfileChanged, this,
        &CqvFilterInterfaceOptions::slotUpdateCMSProfileToEmbed);
    connect(&opts, &CqvFilterOptions::signalCMSInputTransmissiveProfileChanged, this,
        &CqvFilterInterfaceOptions::slotUpdateCMSProfileToEmbed);
    connect(&opts, &CqvFilterOptions::signalCMSInputKodachromeProfileChanged, this,
        &CqvFilterInterfaceOptions::slotUpdateCMSProfileToEmbed);
    connect(&opts, &CqvFilterOptions::signalCMSInputFileProfileChanged, this,
        &CqvFilterInterfaceOptions::slotUpdateCMSProfileToEmbed);
    connect(&opts, &CqvFilterOptions::signalCMSInternalProfileChanged, this,
        &CqvFilterInterfaceOptions::slotUpdateCMSProfileToEmbed);
    connect(&opts, &CqvFilterOptions::signalCMSGrayProfileChanged, this,
        &CqvFilterInterfaceOptions::slotUpdateCMSProfileToEmbed);
    connect(&opts, &CqvFilterOptions::signalCMSOutputProfileChanged, this,
        &CqvFilterInterfaceOptions::slotUpdateCMSProfileToEmbed);
    connect(this, &CqvFilterInterfaceOptions::signalShowCMSProfileToEmbed, ui.optCMS_profToEmbed_STX,
        &QLabel::setText);
    // Called once by hand to fill the label, and only works after the connection just above.
    slotUpdateCMSProfileToEmbed();

    setUpMovieButton(ui.optCMS_movie_PBN, &CqvFilterOptions::slotOptCMSMovieButtonClicked, true);
    setUpExportButton(ui.optCMS_savePrefs_PBN);
    for (QLabel* heading : {ui.optCMS_colorManage_LBL, ui.optCMS_profiles_LBL, ui.optCMS_embeddedICC_LBL})
        heading->setStyleSheet(headingStyleSheet());
    ui.optCMS_warningInputCMS_LBL->hide();
    return page;
}

// Sets the state and its tool tip together, so a locked box always tells why it is locked. Does
// nothing before the CMS page has been created.
void CqvFilterInterfaceOptions::enableInputProfileSelection(bool enabled, const QString& toolTip)
{
    if (!mCMSForm) return;
    mCMSForm->optCMS_inputProf_CBB->setEnabled(enabled);
    mCMSForm->optCMS_inputProf_CBB->setToolTip(toolTip);
}

void CqvFilterInterfaceOptions::fillInternalProfileComboBox()
{
    if (!mCMSForm) return;
    QComboBox* box = mCMSForm->optCMS_internProf_CBB;
    // This also runs while the page is in use. Without the blocker, clearing and adding "<None>"
    // would fire the index signal, and slotCMSInternalProfileIndexChanged would store an empty
    // profile over the one to be selected here.
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItem(QStringLiteral("<None>"), QString());
    const int index = engines().fillProfileComboBoxForProfile(
        box, engines().getBidirectionalProfiles(3, false), options().getCMSInternalProfile());
    box->setCurrentIndex(boundedProfileIndex(box, index));
}

// ---- slots of the General page

void CqvFilterInterfaceOptions::slotColorModelIndexChanged(int index)
{
    // A combo box reports -1 when it is cleared or has no current entry. That is no choice by the
    // user, so nothing is written. The other index slots test for it in the same way.
    if (!mGeneralForm || index < 0) return;
    options().setIsColorModelCMY(mGeneralForm->optGen_colorMod_CBB->itemData(index).toInt() == 1);
}

void CqvFilterInterfaceOptions::slotUnitDimensionIndexChanged(int index)
{
    if (!mGeneralForm || index < 0) return;
    options().setUnitDimension(mGeneralForm->optGen_unitDim_CBB->itemData(index).toInt());
}

void CqvFilterInterfaceOptions::slotDensiRadiusIndexChanged(int index)
{
    if (!mGeneralForm || index < 0) return;
    options().setDensitometerRadius(mGeneralForm->optGen_densiRad_CBB->itemData(index).toInt());
}

void CqvFilterInterfaceOptions::slotHiResPrescanFactorIndexChanged(int index)
{
    if (!mGeneralForm || index < 0) return;
    options().setHiResPrescanFactor(mGeneralForm->optGen_hiResFac_CBB->itemData(index).toInt());
}

void CqvFilterInterfaceOptions::slotUseHiResDataForHistogramsChanged(int state)
{
    // stateChanged delivers a Qt::CheckState as an int, so it is compared with Checked and not
    // read as a bool.
    options().setHiResDataForHistograms(state == Qt::Checked);
}

void CqvFilterInterfaceOptions::slotShowAfterScanChanged(int state)
{
    const bool show = state == Qt::Checked;
    options().setShowAfterScan(show);
    // Enables or greys the viewer's label through the signal connected in createGeneralPage.
    emit signalShowAfterScanSelected(show);
}

void CqvFilterInterfaceOptions::slotAppDirectorySelected()
{
    if (!mGeneralForm) return;
    // Programs on this system carry no extension, so the file dialog lists every file.
    const QString path = QFileDialog::getOpenFileName(mDialog, tr("Open file"), options().getAppDirectory());
    // An empty path means the user cancelled, and the former viewer stays.
    if (path.isEmpty()) return;
    options().setImageViewerAppDirectory(path);
    // baseName ends at the first dot, so "viewer.bin" is stored as "viewer".
    options().setAppName(QFileInfo(path).baseName());
    emit signalAppDirectorySelected(elidedPath(mGeneralForm->optGen_showImgApp_LBL, path, 180));
}

// Turns the display off and forgets the viewer. The options are written here directly, so the
// reset does not depend on a page being there to answer the signals.
void CqvFilterInterfaceOptions::slotResetForShowAfterScan()
{
    options().setShowAfterScan(false);
    emit signalShowAfterScanSelected(false);
    options().setAppName(QString());
    options().setImageViewerAppDirectory(QDir::rootPath());
    emit signalAppDirectorySelected(QDir::rootPath());
}

void CqvFilterInterfaceOptions::slotSelectTempPath()
{
    if (!mGeneralForm) return;
    const QString folder = QFileDialog::getExistingDirectory(mDialog, tr("Select Folder:"),
        existingFolderOrRoot(options().getSelectedTempPath()), QFileDialog::ShowDirsOnly);
    if (folder.isEmpty()) return;
    options().setSelectedTempPath(folder);
    // The signal below carries just the shortened text, so the full path has to be put into the
    // tool tip here.
    mGeneralForm->optGen_pathTempFiles_LBL->setToolTip(folder);
    emit signalTempPathSelected(elidedPath(mGeneralForm->optGen_pathTempFiles_LBL, folder, 250));
}

void CqvFilterInterfaceOptions::slotGammaGradationEdited(double gamma)
{
    options().setGamma(gamma);
}

void CqvFilterInterfaceOptions::slotDefaultGammaInEdited(double gamma)
{
    options().setDefaultGammaIn(gamma);
}

void CqvFilterInterfaceOptions::slotMMFRamLimitEdited(int mebibytes)
{
    // Skips the write when the value is the one already stored.
    if (mebibytes != options().getMMFRamLimit()) options().setMMFRamLimit(mebibytes);
}

void CqvFilterInterfaceOptions::slotResetMMFRamLimit()
{
    options().resetMMFRamLimit();
    // Reads the limit back after the reset, because the default is known to the options and not to
    // this dialog, and passes it to the edit field.
    emit signalMMFRamLimitChanged(options().getMMFRamLimit());
}

void CqvFilterInterfaceOptions::slotDefaultSettingChanged(const QString& name)
{
    options().setDefaultSettingName(name);
}

void CqvFilterInterfaceOptions::slotCurrentDialogPresetChanged(int index)
{
    if (!mGeneralForm || index < 0) return;
    const QString name = mGeneralForm->optGen_persToolDlg_CBB->itemData(index).toString();
    options().setCurrentDialogPreset(name);
    // Without a preset there is nothing to overwrite or delete, so both buttons follow the name.
    mGeneralForm->optGen_persToolDlgSave_PBN->setEnabled(!name.isEmpty());
    mGeneralForm->optGen_persToolDlgDelete_PBN->setEnabled(!name.isEmpty());
}

void CqvFilterInterfaceOptions::slotSaveCurrentDialogPreset()
{
    if (!mGeneralForm) return;
    QLineEdit* edit = mGeneralForm->optGen_persToolDlg_LED;
    // A name typed into the open field makes a new preset. With the field hidden or empty, the
    // current preset is saved over. Enter in the field and the Save button both arrive here.
    const QString name = edit->isVisible() && !edit->text().isEmpty()
        ? edit->text()
        : options().getCurrentPersistentDialogPreset();
    if (name.isEmpty()) return;
    // After a failed save the field stays open with its text, so the user can try again.
    if (!options().savePersistentDialogPreset(name)) return;
    // Has to come before the refill, which selects whatever preset is current by then.
    options().setCurrentDialogPreset(name);
    edit->clear();
    edit->hide();
    fillDialogPresetComboBox();
    mGeneralForm->optGen_persToolDlgSave_PBN->setEnabled(true);
    mGeneralForm->optGen_persToolDlgDelete_PBN->setEnabled(true);
}

void CqvFilterInterfaceOptions::slotNewDialogPreset()
{
    if (!mGeneralForm) return;
    // Just opens the name field. The preset is created when Enter or Save leads to
    // slotSaveCurrentDialogPreset.
    mGeneralForm->optGen_persToolDlg_LED->show();
    mGeneralForm->optGen_persToolDlg_LED->setFocus();
}

void CqvFilterInterfaceOptions::slotDeleteCurrentDialogPreset()
{
    if (!mGeneralForm) return;
    // Deletes the preset the options name as current, not the text shown in the box.
    const QString name = options().getCurrentPersistentDialogPreset();
    if (name.isEmpty()) return;
    const QString folder = jobsFolder();
    // The name came from the folder's own listing; a name with a path in it is not ours.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1String(".."))) return;
    QFile::remove(QDir(folder).filePath(name + QStringLiteral(".xml")));
    // Cleared before the refill, so that the list is not asked to select the preset just deleted.
    options().setCurrentDialogPreset(QString());
    fillDialogPresetComboBox();
    // Puts the box on "<not active>". Being a change in code, it does not fire activated.
    mGeneralForm->optGen_persToolDlg_CBB->setCurrentIndex(0);
    mGeneralForm->optGen_persToolDlgSave_PBN->setEnabled(false);
    mGeneralForm->optGen_persToolDlgDelete_PBN->setEnabled(false);
}

void CqvFilterInterfaceOptions::slotLStarGradationEnabled(bool enabled)
{
    if (enabled) {
        const CqvProfileBase lStar = engines().getStandardProfile("eciRGBv2");
        // When the profile is not installed its path is empty, and the working profile stays as it
        // was. The update at the end then takes the tick out of the box again.
        if (!lStar.getFilePath().isEmpty()) options().setCMSInternalProfile(lStar.getFilePath());
    } else {
        // Unticking returns to the standard working profile, not to the one that was set before
        // the tick.
        const CqvProfileBase standard = options().getStandardWorkingProfile();
        options().setCMSInternalProfile(standard.getFilePath());
    }
    // The list is refilled to show the new profile on the CMS page. This does nothing when that
    // page does not exist, and the gamma fields are updated all the same.
    fillInternalProfileComboBox();
    updateLStarGradationState();
}

void CqvFilterInterfaceOptions::slotResetDataPermission()
{
    CqvDisclaimer::resetAgreement();
    if (!mGeneralForm) return;
    mGeneralForm->optGen_resetDataPermission_PBN->setVisible(false);
    mGeneralForm->optGen_resetDataPermission_LBL->setVisible(false);
}

// ---- slots of the CMS page

void CqvFilterInterfaceOptions::slotCMSInputMatchIndexChanged(int index)
{
    if (!mCMSForm || index < 0) return;
    const int match = mCMSForm->optCMS_inputMatch_CBB->itemData(index).toInt();
    options().setCMSInputMatch(match);
    // The matching is stored in negative mode as well, but the input profile box stays locked with
    // its own tool tip.
    if (options().isNegativeMode()) return;
    enableInputProfileSelection(match != 0,
        match != 0 ? tr("Select a scanner color profile")
                   : tr("Input profile selection is deactivated. Please choose a color management engine for "
                        "\"Input -> Working Space\" conversion first."));
}

void CqvFilterInterfaceOptions::slotCMSMonitorMatchIndexChanged(int index)
{
    if (!mCMSForm || index < 0) return;
    options().setCMSMonitorMatch(mCMSForm->optCMS_moniMatch_CBB->itemData(index).toInt());
}

void CqvFilterInterfaceOptions::slotCMSOutputMatchIndexChanged(int index)
{
    if (!mCMSForm || index < 0) return;
    options().setCMSOutputMatch(mCMSForm->optCMS_outputMatch_CBB->itemData(index).toInt());
}

void CqvFilterInterfaceOptions::slotCMSInputProfileIndexChanged(int index)
{
    if (!mCMSForm || index < 0) return;
    // The data is a profile path, an empty string for "<None>" or the marker word for
    // "<Embedded>", passed on unchanged.
    options().setCMSInputProfile(mCMSForm->optCMS_inputProf_CBB->itemData(index).toString());
}

void CqvFilterInterfaceOptions::slotCMSInternalProfileIndexChanged(int index)
{
    if (!mCMSForm || index < 0) return;
    options().setCMSInternalProfile(mCMSForm->optCMS_internProf_CBB->itemData(index).toString());
    // The L* check box and the gamma fields on the General page depend on this profile and would
    // otherwise show the former state.
    updateLStarGradationState();
}

void CqvFilterInterfaceOptions::slotCMSGrayProfileIndexChanged(int index)
{
    if (!mCMSForm || index < 0) return;
    options().setCMSGrayProfile(mCMSForm->optCMS_grayProf_CBB->itemData(index).toString());
}

void CqvFilterInterfaceOptions::slotCMSOutputProfileIndexChanged(int index)
{
    if (!mCMSForm || index < 0) return;
    options().setCMSOutputProfile(mCMSForm->optCMS_outputProf_CBB->itemData(index).toString());
}

void CqvFilterInterfaceOptions::slotCMSRenderingIntentIndexChanged(int index)
{
    if (!mCMSForm || index < 0) return;
    options().setCMSRenderingIntent(mCMSForm->optCMS_renderInt_CBB->itemData(index).toInt());
}

void CqvFilterInterfaceOptions::slotCMSWantEmbedProfileChanged(int state)
{
    options().setCMSWantEmbedProfile(state == Qt::Checked);
}

void CqvFilterInterfaceOptions::slotUpdateCMSProfileToEmbed()
{
    emit signalShowCMSProfileToEmbed(options().getCMSProfileToEmbed());
}

void CqvFilterInterfaceOptions::slotAnalogGainParamsChanged()
{
    // Asks for the dialog to be closed before the change is announced to its receivers.
    emit signalCloseDialog();
    emit signalAnalogGainParamsChanged();
    // Falls back to "<None>". Unless that entry is current already, the index signal fires and
    // slotCMSInputProfileIndexChanged stores the empty profile, so no separate write is needed.
    // Without a CMS page the stored profile is not touched.
    if (mCMSForm) mCMSForm->optCMS_inputProf_CBB->setCurrentIndex(0);
}
