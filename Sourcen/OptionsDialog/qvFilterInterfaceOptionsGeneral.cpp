// The options dialog's General and CMS pages: their lists, values and connections, and the
// slots that write their options.

#include "OptionsDialog/qvFilterInterfaceOptions.h"

#include "Base/qvLogFile.h"
#include "Base/qvPreferences.h"
#include "Base/qvSystem.h"
#include "Colour/qvEngineList.h"
#include "Dialog/qvDisclaimer.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvFile.h"
#include "Options/qvFilterOptions.h"
#include "OptionsDialog/qvOptionsPageFurniture.h"
#include "OptionsDialog/ui_qvOptionCMSWidget.h"
#include "OptionsDialog/ui_qvOptionGeneralWidget.h"
#include "Platform/qvIcm.h"
#include "Widgets/qvDoubleValidator.h"
#include "Widgets/qvIntValidator.h"
#include "Widgets/qvSliderEdit.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegExp>
#include <QtCore/QRegularExpression>
#include <QtCore/QSignalBlocker>
#include <QtGui/QFontMetrics>
#include <QtGui/QRegExpValidator>
#include <QtNetwork/QHostAddress>
#include <QtWidgets/QFileDialog>

using namespace NqvOptionsPageFurniture;

namespace {
// The slots below write each change straight to this shared object; neither page has a step that
// collects changes and applies them later.
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Selects the entry with the data; `fallback` when there is none (-1: no current entry).
void selectData(QComboBox* box, const QVariant& data, int fallback)
{
    // findData gives the first match, or -1 if there is none.
    const int index = box->findData(data);
    box->setCurrentIndex(index >= 0 ? index : fallback);
}

// A returned profile index limited to the list; below 1 the "<None>" entry.
int boundedProfileIndex(const QComboBox* box, int index)
{
    // With four entries, 9 becomes 3, 2 stays 2, and both 0 and -1 become 0.
    return index < 1 ? 0 : qMin(index, box->count() - 1);
}

// Cuts the middle, so the start of the path and the file name both stay readable. The width is in
// pixels and measured with the label's own font, so the label must be the one that shows the text.
QString elidedPath(const QLabel* label, const QString& path, int width)
{
    return QFontMetrics(label->font()).elidedText(path, Qt::ElideMiddle, width);
}

// Gives a folder that exists, for display and as a file dialog's starting point. "file:/tmp/x" is
// tested as "/tmp/x"; an empty path, a missing folder or a path to a file gives the root.
QString existingFolderOrRoot(const QString& path)
{
    QString plain = path;
    if (plain.startsWith(QLatin1String("file:"))) plain = plain.mid(5);
    return !plain.isEmpty() && QFileInfo(plain).isDir() ? plain : QDir::rootPath();
}

// A preset name becomes a file name in the jobs folder: nothing with a folder in it. Other
// names are logged for `caller` and refused.
bool isPresetName(const QString& name, const char* caller)
{
    // "." and ".." are tested by themselves, because they name folders although they contain no
    // separator.
    if (CqvFile::isValidFilename(name) && name != QLatin1String(".") && name != QLatin1String("..")) return true;
    qvDebug(QStringLiteral("CqvFilterInterfaceOptions::%1 : \"%2\" is no valid preset name")
                .arg(QLatin1String(caller), name));
    return false;
}

// The file of a tool-dialog preset; the name is checked by the caller.
QString presetFilePath(const QString& name)
{
    return CqvFilterOptions::dialogPresetsFolder() + QLatin1Char('/') + name + QStringLiteral(".xml");
}

// Reads the whole group, changes one key and writes the group back, so the host survives a change
// of the port and the other way round. A failed write is only logged; the caller is not told.
void storeAutoScanSetting(const char* key, const QString& value)
{
    CqvPreferences& preferences = CqvSingleton<CqvPreferences>::instance();
    CqvParameterSet settings = preferences.readGroup("AutoScanSettings");
    settings.setValue(key, value);
    if (preferences.writeGroup("AutoScanSettings", settings, false) != CqvPreferences::EqvResult::kOk)
        qvDebug(QStringLiteral("CqvFilterInterfaceOptions : the auto-scan setting %1 could not be stored")
                    .arg(QLatin1String(key)));
}

const CqvEngineList& engines()
{
    return CqvSingleton<CqvEngineList>::instance();
}

// Puts the second list's entries behind the first's and keeps duplicates. `first` is taken by
// value, so the caller's list stays as it was.
template<class List>
std::list<CqvProfileBase> joined(List first, const List& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}
} // namespace

// Fills the lists, selects the stored values and only then connects the slots. The order matters:
// the first addItem already makes entry 0 current, and with the slot connected that would
// overwrite the stored option with the first entry. The caller gets a page without a parent and
// has to take it over, as the page stack does.
QWidget* CqvFilterInterfaceOptions::createGeneralPage()
{
    CqvFilterOptions& opts = options();
    auto* page = new QWidget;
    // A form left from an earlier page is replaced; its widgets belong to that page and are not
    // touched. From here on the slots work on the new page.
    delete mGeneralForm;
    mGeneralForm = new Ui_OptionGeneralWidget;
    Ui_OptionGeneralWidget& ui = *mGeneralForm;
    ui.setupUi(page);

    // The item data, not the position, is what the slots read: slotColorModelIndexChanged takes
    // any value other than 0 as CMY.
    ui.optGen_colorMod_CBB->addItem(QStringLiteral("RGB"), 0);
    ui.optGen_colorMod_CBB->addItem(QStringLiteral("CMY"), 1);
    fillUnitComboBox(ui.optGen_unitDim_CBB);
    for (int radius = 1; radius <= 5; ++radius)
        ui.optGen_densiRad_CBB->addItem(QString::asprintf("%d ", radius) + tr("Pixel", "Pixel"), radius);
    const int maxFactor = opts.getMaximumHiResPrescanFactor();
    // With a limit below 2 the factor 1 would be the only choice. The row is then hidden, left
    // empty and, further down, not connected.
    const bool withFactors = maxFactor >= 2;
    if (withFactors) {
        // Doubles up to the limit: a maximum of 8 offers 1x, 2x, 4x and 8x, a maximum of 6 stops
        // at 4x.
        for (int factor = 1; factor <= maxFactor; factor *= 2)
            ui.optGen_hiResFac_CBB->addItem(QString::number(factor) + QLatin1Char('x'), factor);
    } else {
        ui.optGen_hiResFac_LBL->hide();
        ui.optGen_hiResFac_CBB->hide();
        ui.optGen_useHiResDataForHistograms_CBX->hide();
    }
    // Has to stay entry 0: slotDefaultSettingChanged recognises the factory default by that
    // position, since the text is translated.
    ui.optGen_defaultSet_CBB->addItem(tr("Factory Default", "first entry in Option's Default setting popup"));
    ui.optGen_defaultSet_CBB->addItems(opts.getFrameSettingsNames());

    // Both gamma fields get the same set-up. One validator serves as input check and as range, so
    // the two cannot differ.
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
    // Only the field and its label are hidden. The slider edit exists in either mode, so setting
    // its value and connecting it below need no test.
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

    // With -1 as the fallback a stored value that the list lacks leaves the box without a current
    // entry: a radius of 7 among the entries 1 to 5 shows nothing rather than a wrong number.
    selectData(ui.optGen_colorMod_CBB, opts.getIsColorModelCMY() ? 1 : 0, -1);
    selectData(ui.optGen_unitDim_CBB, int(opts.getUnitDimension()), -1);
    selectData(ui.optGen_densiRad_CBB, opts.getDensitometerRadius(), -1);
    if (withFactors) {
        selectData(ui.optGen_hiResFac_CBB, opts.getHiResPrescanFactor(), -1);
        ui.optGen_useHiResDataForHistograms_CBX->setChecked(opts.getHiResDataForHistograms());
    }
    ui.optGen_showImg_CBX->setChecked(opts.getShowAfterScan());
    // The same coupling is kept up later by signalShowAfterScanSelected.
    ui.optGen_showImgApp_LBL->setEnabled(opts.getShowAfterScan());

    // Only the display falls back to the root; the stored path is not changed by opening the page.
    const QString tempFolder = existingFolderOrRoot(opts.getSelectedTempPath());
    ui.optGen_pathTempFiles_LBL->setText(elidedPath(ui.optGen_pathTempFiles_LBL, tempFolder, 250));
    // The label's text may be shortened, so the full path goes into the tooltip.
    ui.optGen_pathTempFiles_LBL->setToolTip(tempFolder);
    const QString viewer = opts.getAppDirectory();
    // The text stays empty unless the stored path is an existing file.
    ui.optGen_showImgApp_LBL->setText(
        QFileInfo(viewer).isFile() ? elidedPath(ui.optGen_showImgApp_LBL, viewer, 180) : QString());

    mGammaEdit->setValueQuietly(opts.getGamma());
    mGammaInEdit->setValueQuietly(opts.getDefaultGammaIn());
    mRamLimitEdit->setValueQuietly(opts.getMMFRamLimit());

    const int defaultIndex = ui.optGen_defaultSet_CBB->findText(
        opts.getDefaultSetting(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A name that is not found gives -1 and selects entry 0. That covers a setting that no longer
    // exists as well as the stored "Factory Default" when entry 0 is shown in another language.
    ui.optGen_defaultSet_CBB->setCurrentIndex(defaultIndex > 0 ? defaultIndex : 0);

    ui.optGen_persToolDlg_LED->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("^[\\w,\\s-,.,(,)]+$"), Qt::CaseSensitive, QRegExp::RegExp),
        ui.optGen_persToolDlg_LED));
    // The name field takes the place of the preset box only while a new preset is being named;
    // slotNewDialogPreset shows it, and slotSaveCurrentDialogPreset takes its visibility as the
    // sign for that state.
    ui.optGen_persToolDlg_LED->hide();
    fillDialogPresetComboBox();
    // Without a current preset there is no file that these two buttons could work on.
    ui.optGen_persToolDlgSave_PBN->setEnabled(opts.hasCurrentPersistentDialogPreset());
    ui.optGen_persToolDlgDelete_PBN->setEnabled(opts.hasCurrentPersistentDialogPreset());

    // The signal exists with an int and with a string argument, so the overload has to be named.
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
    // From here the controller's signals lead back to the widgets: a slot stores the value and
    // emits the text to show, and the label follows.
    connect(this, &CqvFilterInterfaceOptions::signalAppDirectorySelected, ui.optGen_showImgApp_LBL,
        &QLabel::setText);
    connect(this, &CqvFilterInterfaceOptions::signalTempPathSelected, ui.optGen_pathTempFiles_LBL,
        &QLabel::setText);
    // This closes a circle: setChecked can raise stateChanged, which runs
    // slotShowAfterScanChanged, which emits this signal again. It ends there, because setting a
    // box to the state it already has emits nothing.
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
    // The way back for the reset button: slotResetMMFRamLimit emits the new limit and the field
    // shows it.
    connect(this, &CqvFilterInterfaceOptions::signalMMFRamLimitChanged, mRamLimitEdit,
        QOverload<int>::of(&CqvSliderEdit::slotSetValue));
    connect(ui.optGen_ramLimitReset_PBN, &QPushButton::clicked, this,
        &CqvFilterInterfaceOptions::slotResetMMFRamLimit);
    QComboBox* defaultSetting = ui.optGen_defaultSet_CBB;
    // The signal carries the index while the slot wants the text. With `this` as the context
    // object, sender() inside slotDefaultSettingChanged is still the combo box, which that slot
    // relies on.
    connect(defaultSetting, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        [this, defaultSetting](int index) { slotDefaultSettingChanged(defaultSetting->itemText(index)); });
    // `activated` comes only from the user's choice, not from setCurrentIndex or from refilling
    // the box. So fillDialogPresetComboBox can rebuild the list without applying a preset or
    // raising the question.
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
    // Needs the filled list, since the size hint follows the longest entry.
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

    updateLStarGradationState();
    // `clicked` is used rather than stateChanged, so setting the box from code does not call the
    // slot.
    connect(ui.optGen_LStar_CBX, &QCheckBox::clicked, this,
        &CqvFilterInterfaceOptions::slotLStarGradationEnabled);
    ui.optGen_QuorraRAWAllowed_CBX->setChecked(opts.getQuorraRAWAllowed());
    connect(ui.optGen_QuorraRAWAllowed_CBX, &QCheckBox::clicked, &opts,
        &CqvFilterOptions::slotSetQuorraRAWAllowed);
    ui.optGen_movie_PBN->setFocusPolicy(Qt::NoFocus);
    ui.optGen_showImg_PBN->setFocusPolicy(Qt::NoFocus);

    // The reset row is offered only when there is a stored agreement to take back.
    if (CqvDisclaimer::isAgreementStored()) {
        connect(ui.optGen_resetDataPermission_PBN, &QPushButton::clicked, this,
            &CqvFilterInterfaceOptions::slotResetDataPermission);
    } else {
        ui.optGen_resetDataPermission_PBN->setVisible(false);
        ui.optGen_resetDataPermission_LBL->setVisible(false);
    }
    return page;
}

// Rebuilds the list from the preset folder and selects the preset that the options hold as
// current. The slots also use it to bring the box back in line after a cancelled choice, a failed
// save or a deletion.
void CqvFilterInterfaceOptions::fillDialogPresetComboBox()
{
    if (!mGeneralForm) return;
    QComboBox* box = mGeneralForm->optGen_persToolDlg_CBB;
    box->clear();
    // The empty data marks "no preset"; the slots test for the empty name and not for position 0.
    box->addItem(QStringLiteral("<") + tr("not active") + QStringLiteral(">"), QString());
    const QString folder = CqvFilterOptions::dialogPresetsFolder();
    QStringList names = QDir(folder).entryList({QStringLiteral("*.xml")});
    names.sort(Qt::CaseSensitive);
    for (QString name : names) {
        // Removes ".xml", four characters: "scan.xml" is listed as "scan", and presetFilePath adds
        // the ending again.
        name.chop(4);
        box->addItem(name, name);
    }
    // A current preset whose file is gone is not found; the -1 leaves the box without a current
    // entry.
    box->setCurrentIndex(box->findData(options().getCurrentPersistentDialogPreset()));
}

// Follows the order of createGeneralPage: fill, select, then connect, so that building the page
// writes no option. In addition it listens to the options themselves, because the profile to embed
// depends on several of them.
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
    // The colour engine by its own name, the library that does the matching on this platform.
    const QString iCM = NqvIcm::engineName();
    // The numbers given as data are what the slots pass to the options; the position in the list
    // does not count.
    ui.optCMS_inputMatch_CBB->addItem(tr("<None>"), 0);
    ui.optCMS_inputMatch_CBB->addItem(iCM, 1);
    // Unlike the General page, an unknown stored value falls back to entry 0 here, so the box
    // shows "<None>". The option itself stays as it is until the user picks an entry.
    selectData(ui.optCMS_inputMatch_CBB, int(opts.getCMSInputMatch()), 0);
    connect(ui.optCMS_inputMatch_CBB, indexChanged, this,
        &CqvFilterInterfaceOptions::slotCMSInputMatchIndexChanged);
    ui.optCMS_moniMatch_CBB->addItem(tr("<None>"), 0);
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
    // The first two positions are fixed: 0 is "<None>" and 1 is "<Embedded>". The selection below
    // and slotAnalogGainParamsChanged use these numbers, so profiles may only follow behind them.
    input->addItem(tr("<None>"), QString());
    input->addItem(QStringLiteral("<Embedded>"), QStringLiteral("orvalink_embedded"));
    ui.optCMS_embedded_HDR_ICC_STX->setText(opts.getCMSEmbeddedProfileName());
    const QString embeddedPath = opts.getCMSEmbeddedProfile().getFilePath();
    // Without a buffered profile there is no path to name, and the label gets no tooltip.
    if (!embeddedPath.isEmpty())
        ui.optCMS_embedded_HDR_ICC_STX->setToolTip(
            tr("The ICC Profile embedded in the currently selected image is buffered as")
            + QStringLiteral("\n\"") + embeddedPath + QLatin1Char('"'));
    const int inputIndex = engines().fillProfileComboBoxForProfile(input,
        joined(engines().getInputProfiles(3, false), engines().getBidirectionalProfiles(3, false)),
        opts.getCMSInputProfile());
    // The embedded profile is chosen by its fixed position, whatever the search returned.
    // Otherwise the index is limited to the list, and no match gives "<None>".
    input->setCurrentIndex(opts.isEmbeddedProfileCurrentInput() ? 1 : boundedProfileIndex(input, inputIndex));
    connect(input, indexChanged, this, &CqvFilterInterfaceOptions::slotCMSInputProfileIndexChanged);
    // Negative mode is tested first, so when both conditions hold, the tooltip gives this reason
    // and not the missing engine.
    if (opts.isNegativeMode()) {
        input->setEnabled(false);
        input->setToolTip(tr("Previously chosen input profile is ignored because of Tonaquist"));
    } else if (int(opts.getCMSInputMatch()) == 0) {
        enableInputProfileSelection(false,
            tr("Input profile selection is deactivated. Please choose a color management engine for \"Input "
               "-> Working Space\" conversion first."));
    }

    // Has to come before the connection, although the function blocks the box's signals itself: it
    // is also the way to refill the box later.
    fillInternalProfileComboBox();
    connect(ui.optCMS_internProf_CBB, indexChanged, this,
        &CqvFilterInterfaceOptions::slotCMSInternalProfileIndexChanged);

    ui.optCMS_grayProf_CBB->addItem(tr("<None>"), QString());
    const int grayIndex = engines().fillProfileComboBoxForProfile(
        ui.optCMS_grayProf_CBB, engines().getBidirectionalProfiles(1, false), opts.getCMSGrayProfile());
    // No match gives -1, which becomes entry 0, "<None>"; the output profile below is handled
    // alike.
    ui.optCMS_grayProf_CBB->setCurrentIndex(qMax(grayIndex, 0));
    connect(ui.optCMS_grayProf_CBB, indexChanged, this,
        &CqvFilterInterfaceOptions::slotCMSGrayProfileIndexChanged);

    ui.optCMS_outputProf_CBB->addItem(tr("<None>"), QString());
    const int outputIndex = engines().fillProfileComboBoxForProfile(ui.optCMS_outputProf_CBB,
        joined(engines().getOutputProfiles(3, false), engines().getOutputProfiles(6, false)),
        opts.getCMSOutputProfile());
    ui.optCMS_outputProf_CBB->setCurrentIndex(qMax(outputIndex, 0));
    connect(ui.optCMS_outputProf_CBB, indexChanged, this,
        &CqvFilterInterfaceOptions::slotCMSOutputProfileIndexChanged);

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

    // Ten signals lead to one slot. It takes no argument and asks the options for the result
    // afresh, so it does not matter which of the values changed or what the signal carried.
    connect(&opts, &CqvFilterOptions::signalFrontFrameIsHDRModeChanged, this,
        &CqvFilterInterfaceOptions::slotUpdateCMSProfileToEmbed);
    // This signal is overloaded, and only the variant with the enumeration is wanted.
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
    // Fills the label for the first time. It works only after the connection just above, since the
    // slot reaches the label through the signal.
    slotUpdateCMSProfileToEmbed();

    setUpMovieButton(ui.optCMS_movie_PBN, &CqvFilterOptions::slotOptCMSMovieButtonClicked, true);
    setUpExportButton(ui.optCMS_savePrefs_PBN);
    for (QLabel* heading : {ui.optCMS_colorManage_LBL, ui.optCMS_profiles_LBL, ui.optCMS_embeddedICC_LBL})
        heading->setStyleSheet(headingStyleSheet());
    // The warning picture is loaded above but hidden at first, so the page opens without it.
    ui.optCMS_warningInputCMS_LBL->hide();
    return page;
}

// The tooltip tells why the box is disabled, so a caller that enables it should pass the text that
// fits then, or an empty one. Does nothing while there is no CMS page.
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
    // Clearing the box and adding the first entry both change the current index. On a connected
    // page slotCMSInternalProfileIndexChanged would then store "<None>" before the right profile
    // is selected.
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItem(tr("<None>"), QString());
    const int index = engines().fillProfileComboBoxForProfile(
        box, engines().getBidirectionalProfiles(3, false), options().getCMSInternalProfile());
    // The list may be shorter than before, so the index is limited to the entries present.
    box->setCurrentIndex(boundedProfileIndex(box, index));
}

// ---- slots of the General page

void CqvFilterInterfaceOptions::slotColorModelIndexChanged(int index)
{
    // This slot and those built like it find their box through sender(), so they work only when
    // called by a signal. The option is written only if data could be read for the index; the
    // starting value 0 is not used otherwise.
    int model = 0;
    if (senderIntData(sender(), index, model)) options().setIsColorModelCMY(model != 0);
}

void CqvFilterInterfaceOptions::slotUnitDimensionIndexChanged(int index)
{
    int unit = 0;
    if (senderIntData(sender(), index, unit)) options().setUnitDimension(unit);
}

void CqvFilterInterfaceOptions::slotDensiRadiusIndexChanged(int index)
{
    int radius = 0;
    if (senderIntData(sender(), index, radius)) options().setDensitometerRadius(radius);
}

void CqvFilterInterfaceOptions::slotHiResPrescanFactorIndexChanged(int index)
{
    int factor = 0;
    if (senderIntData(sender(), index, factor)) options().setHiResPrescanFactor(factor);
}

void CqvFilterInterfaceOptions::slotUseHiResDataForHistogramsChanged(int state)
{
    // Only switching on needs a confirmation; switching off goes straight to the option.
    if (state == Qt::Checked
        && !showQuestionBox(mDialog, tr("Attention!"),
            tr("Activation can slow down the application!") + QString(9, QLatin1Char(' ')),
            tr("Additional calculations on huge amount of data will be needed! This can slow down the "
               "application and should be activated carefully."),
            tr("Yes"), tr("No"), QString())) {
        if (auto* box = qobject_cast<QCheckBox*>(sender())) {
            // Without the blocker, unchecking the box would call this slot again with the
            // unchecked state and write the option, although the user only declined a change.
            const QSignalBlocker blocker(box);
            box->setChecked(false);
        }
        // The option was not touched, so it still matches the box as it was before the click.
        return;
    }
    options().setHiResDataForHistograms(state == Qt::Checked);
}

void CqvFilterInterfaceOptions::slotShowAfterScanChanged(int state)
{
    // A partly checked box counts as on.
    const bool show = state != Qt::Unchecked;
    // The option is written before the signal goes out, so whoever reacts to it reads the new
    // value. The signal also enables or greys the label with the viewer's path.
    options().setShowAfterScan(show);
    emit signalShowAfterScanSelected(show);
}

void CqvFilterInterfaceOptions::slotAppDirectorySelected()
{
    if (!mGeneralForm) return;
    // Programs on this system carry no extension, so the file dialog lists every file; what
    // is stored must be a program that can be started.
    const QString path = QFileDialog::getOpenFileName(mDialog, tr("Open file"), options().getAppDirectory());
    // Cancelling the file dialog gives an empty path; the viewer chosen before stays.
    if (path.isEmpty()) return;
    const QFileInfo file(path);
    if (!file.isFile() || !file.isExecutable()) {
        qvDebug(QStringLiteral("CqvFilterInterfaceOptions::slotAppDirectorySelected : <%1> is no executable file")
                    .arg(path));
        return;
    }
    options().setImageViewerAppDirectory(path);
    // baseName ends at the first dot: "viewer.bin.run" is stored as "viewer".
    options().setAppName(file.baseName());
    emit signalAppDirectorySelected(elidedPath(mGeneralForm->optGen_pathTempFiles_LBL, path, 180));
}

void CqvFilterInterfaceOptions::slotResetForShowAfterScan()
{
    // Turns showing off and clears the viewer. Emitting the signal unchecks the box, which writes
    // the same false once more through slotShowAfterScanChanged; that changes nothing.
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
    // Cancelling keeps the stored folder.
    if (folder.isEmpty()) return;
    options().setSelectedTempPath(folder);
    // The tooltip gets the whole path directly; the signal below carries only the shortened text
    // for the label.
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
    // A value equal to the stored one is dropped, so showing the limit after a reset cannot store
    // it a second time.
    if (mebibytes != options().getMMFRamLimit()) options().setMMFRamLimit(mebibytes);
}

void CqvFilterInterfaceOptions::slotResetMMFRamLimit()
{
    options().resetMMFRamLimit();
    // The limit is read back because the options determine it; this page does not know the
    // default.
    emit signalMMFRamLimitChanged(options().getMMFRamLimit());
}

void CqvFilterInterfaceOptions::slotDefaultSettingChanged(const QString& name)
{
    // The first entry is shown translated; what is stored is the fixed name of the factory default.
    auto* box = qobject_cast<QComboBox*>(sender());
    // The box already has its new index when the signal arrives, so position 0 is reliable here.
    // Without a combo box as sender the name is stored as passed.
    options().setDefaultSettingName(box && box->currentIndex() == 0 ? QStringLiteral("Factory Default") : name);
}

// Runs on the user's choice in the box, and is called directly by the save and delete slots,
// because changing the index from code does not emit `activated`.
void CqvFilterInterfaceOptions::slotCurrentDialogPresetChanged(int index)
{
    if (!mGeneralForm) return;
    QComboBox* box = mGeneralForm->optGen_persToolDlg_CBB;
    if (index < 0 || index >= box->count()) return;
    const QString name = box->itemData(index).toString();
    // The empty name of the "<not active>" entry skips the question: the test on its left already
    // decides, and the deletion below relies on that to switch presets off silently.
    const bool apply = name.isEmpty()
        || showQuestionBox(mDialog, tr("Warning"),
            tr("For all scan frames, the selected tool dialog preset will change tool dialog positions and states "
               "of all dialogs included with the preset. Any activated tools not included with the preset, will be "
               "reset and closed. Do you want to continue?"),
            QString(), tr("Apply tool preset"), tr("Cancel"), QString());
    // If the user cancels, the box already shows the refused entry. Refilling it returns to the
    // preset that the options still hold.
    if (apply)
        options().setCurrentDialogPreset(name);
    else
        fillDialogPresetComboBox();
    mGeneralForm->optGen_persToolDlgSave_PBN->setEnabled(!name.isEmpty());
    mGeneralForm->optGen_persToolDlgDelete_PBN->setEnabled(!name.isEmpty());
}

// Serves two cases: with the name field visible it stores a new preset under the typed name,
// otherwise it writes the preset selected in the box again. An empty name saves nothing but still
// closes the name field at the end.
void CqvFilterInterfaceOptions::slotSaveCurrentDialogPreset()
{
    if (!mGeneralForm) return;
    Ui_OptionGeneralWidget& ui = *mGeneralForm;
    QLineEdit* edit = ui.optGen_persToolDlg_LED;
    const bool isNew = edit->isVisible();
    const QString name
        = isNew ? edit->text() : ui.optGen_persToolDlg_CBB->itemData(ui.optGen_persToolDlg_CBB->currentIndex()).toString();
    if (!name.isEmpty()) {
        // A refused name returns here with the name field still open, so the user can correct it.
        if (!isPresetName(name, "slotSaveCurrentDialogPreset")) return;
        const bool existed = QFileInfo::exists(presetFilePath(name));
        // The question is asked for a typed name only; saving the selected preset is meant to
        // replace its file.
        if (isNew && existed
            && !showQuestionBox(mDialog, tr("Warning"), tr("A preset with the given name already exists. Overwrite?"),
                QString(), tr("Yes"), tr("No"), QString()))
            return;
        options().requestCurrentDialogList();
        if (!options().savePersistentDialogPreset(name)) {
            showMessageBox(mDialog, tr("Warning"), tr("The tool preset could not be saved."),
                presetFilePath(name), QLatin1String(kWarningIconPath));
            // The list is read from the folder again, so it shows what is really there after the
            // failed save. The name field stays open if it was.
            fillDialogPresetComboBox();
            return;
        }
        if (isNew) {
            QComboBox* box = ui.optGen_persToolDlg_CBB;
            // An overwritten preset is already listed and must not be added twice. The comparison
            // respects case, so "Scan" and "scan" are two entries.
            int index = box->findData(name, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index < 0) {
                // Appended at the end; the entry moves to its sorted place the next time the box
                // is filled.
                box->addItem(name, name);
                index = box->count() - 1;
            }
            box->setCurrentIndex(index);
            // setCurrentIndex alone would only change the display; this call applies the new
            // preset, after the same question as for a choice made by hand.
            slotCurrentDialogPresetChanged(index);
        }
    }
    if (edit->isVisible()) {
        edit->hide();
        ui.optGen_persToolDlg_CBB->show();
        ui.optGen_persToolDlg_CBB->setFocus();
    }
}

// Swaps the preset box for an empty name field. Nothing is stored until
// slotSaveCurrentDialogPreset runs, which also swaps them back.
void CqvFilterInterfaceOptions::slotNewDialogPreset()
{
    if (!mGeneralForm) return;
    mGeneralForm->optGen_persToolDlg_CBB->hide();
    mGeneralForm->optGen_persToolDlg_LED->clear();
    mGeneralForm->optGen_persToolDlg_LED->setFocus();
    mGeneralForm->optGen_persToolDlg_LED->show();
    // The button may be disabled because no preset was active, yet it is needed to save the first
    // one.
    mGeneralForm->optGen_persToolDlgSave_PBN->setEnabled(true);
}

void CqvFilterInterfaceOptions::slotDeleteCurrentDialogPreset()
{
    if (!mGeneralForm) return;
    Ui_OptionGeneralWidget& ui = *mGeneralForm;
    // While a new name is being typed there is no preset to delete; the button then only empties
    // the field.
    if (ui.optGen_persToolDlg_LED->isVisible()) {
        ui.optGen_persToolDlg_LED->clear();
        return;
    }
    QComboBox* box = ui.optGen_persToolDlg_CBB;
    const int current = box->currentIndex();
    const QString name = box->itemData(current).toString();
    // "<not active>" has no file and cannot be removed.
    if (name.isEmpty()) return;
    // The name is about to become the path of a file that is removed, so it passes the same check
    // as when saving.
    if (!isPresetName(name, "slotDeleteCurrentDialogPreset")) return;
    box->removeItem(current);
    QFile file(presetFilePath(name));
    // A file that is already gone counts as deleted; only a file that exists and cannot be removed
    // raises the message.
    if (file.exists() && !file.remove()) {
        qvDebug(QStringLiteral("CqvFilterInterfaceOptions::slotDeleteCurrentDialogPreset : cannot delete <%1>: %2")
                    .arg(file.fileName(), file.errorString()));
        showMessageBox(mDialog, tr("Warning"), tr("The tool preset could not be deleted."), file.fileName(),
            QLatin1String(kWarningIconPath));
    }
    // Entry 0 has the empty name, so this switches the preset off without a question.
    slotCurrentDialogPresetChanged(0);
    // Comes last, as it selects by the options' current preset and reads the folder: a file that
    // could not be deleted appears in the list again.
    fillDialogPresetComboBox();
}

void CqvFilterInterfaceOptions::slotResetDataPermission()
{
    // The agreement is withdrawn even when no General page exists; the widgets are only adjusted
    // if there is one.
    CqvDisclaimer::resetAgreement();
    if (mGeneralForm) {
        // Disabled, not hidden: the row stays where it was until the dialog is opened again.
        for (QWidget* widget : std::initializer_list<QWidget*> {
                 mGeneralForm->optGen_resetDataPermission_PBN, mGeneralForm->optGen_resetDataPermission_LBL}) {
            widget->setEnabled(false);
            widget->setToolTip(QString());
        }
    }
    showMessageBox(mDialog, tr("Reset"), tr("Reset successful!") + QString(36, QLatin1Char(' ')),
        tr("Velmora will ask your permission before sending personal update data."),
        QLatin1String(kWarningIconPath));
}

void CqvFilterInterfaceOptions::slotAutoScanIPChanged(const QString& host)
{
    // A host that is neither an address nor a plain host name would reach the connection as is.
    static const QRegularExpression hostName(QStringLiteral(
        "^[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    // Addresses are tried first, because an IPv6 address such as "::1" does not fit the name
    // pattern. "scanner-2.local" passes; "-scanner", "a..b" and an empty text are refused, and the
    // stored host stays. Each part between dots may have 1 + 61 + 1 = 63 characters at most.
    if (QHostAddress().setAddress(host) == false && !hostName.match(host).hasMatch()) {
        qvDebug(QStringLiteral("CqvFilterInterfaceOptions::slotAutoScanIPChanged : \"%1\" is no host").arg(host));
        return;
    }
    storeAutoScanSetting("AutoScanIP", host);
}

void CqvFilterInterfaceOptions::slotAutoScanPortChanged(const QString& port)
{
    bool ok = false;
    const int number = port.toInt(&ok, 10);
    // `ok` is false for text that is no decimal number or does not fit an int. Of the numbers, 1
    // to 65535 pass; 0 and 65536 are logged and the stored port stays.
    if (!ok || number < 1 || number > 65535) {
        qvDebug(QStringLiteral("CqvFilterInterfaceOptions::slotAutoScanPortChanged : \"%1\" is no port").arg(port));
        return;
    }
    storeAutoScanSetting("AutoScanPort", port);
}

// ---- slots of the CMS page

void CqvFilterInterfaceOptions::slotCMSMonitorMatchIndexChanged(int index)
{
    int match = 0;
    if (senderIntData(sender(), index, match)) options().setCMSMonitorMatch(match);
}

void CqvFilterInterfaceOptions::slotCMSOutputMatchIndexChanged(int index)
{
    int match = 0;
    if (senderIntData(sender(), index, match)) options().setCMSOutputMatch(match);
}

void CqvFilterInterfaceOptions::slotCMSGrayProfileIndexChanged(int index)
{
    // A profile's item data is a string and not a number, hence the variant. "<None>" carries an
    // empty string, so choosing it stores an empty profile.
    QVariant profile;
    if (senderItemData(sender(), index, profile)) options().setCMSGrayProfile(profile.toString());
}

void CqvFilterInterfaceOptions::slotCMSOutputProfileIndexChanged(int index)
{
    QVariant profile;
    if (senderItemData(sender(), index, profile)) options().setCMSOutputProfile(profile.toString());
}

void CqvFilterInterfaceOptions::slotCMSRenderingIntentIndexChanged(int index)
{
    int intent = 0;
    if (senderIntData(sender(), index, intent)) options().setCMSRenderingIntent(intent);
}

void CqvFilterInterfaceOptions::slotCMSWantEmbedProfileChanged(int state)
{
    // Only a fully checked box counts as on, unlike slotShowAfterScanChanged, where a partly
    // checked one does too.
    options().setCMSWantEmbedProfile(state == Qt::Checked);
}

void CqvFilterInterfaceOptions::slotUpdateCMSProfileToEmbed()
{
    // The options work out which profile applies; the page only passes the text on to its label
    // through the signal.
    emit signalShowCMSProfileToEmbed(options().getCMSProfileToEmbed());
}

void CqvFilterInterfaceOptions::slotAnalogGainParamsChanged()
{
    // Ends the modal run, if there is one. exec in execOptionsDialog returns only after this slot
    // has finished, so the forms are not yet deleted when the last line uses mCMSForm.
    emit signalCloseDialog();
    emit signalAnalogGainParamsChanged();
    // Position 0 is "<None>". The change goes through the box's connection, so
    // slotCMSInputProfileIndexChanged is called as if the user had picked the entry, unless it was
    // current already.
    if (mCMSForm) mCMSForm->optCMS_inputProf_CBB->setCurrentIndex(0);
}
