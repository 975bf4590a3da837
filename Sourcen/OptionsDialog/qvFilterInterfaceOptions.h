#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QIcon>

#include <array>
#include <utility>

class CqvParameterSet;
class CqvScannerHelper;
class CqvSliderEdit;
class CqvTabber;
class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QStackedWidget;
class QWidget;
class Ui_OptionAutoWidget;
class Ui_OptionCMSWidget;
class Ui_OptionGeneralWidget;
class Ui_OptionRoutewiseWidget;
struct Ui_OptionSACWidget;
class Ui_OptionSpecialWidget;
class Ui_OptionZRXWidget;

// The controller of the modal preferences dialog: a tab header above a stack of pages built
// from their forms, every control writing its option at once (there is no OK or Cancel). A
// caller makes one, runs execOptionsDialog once and drops it.
//
// Its static part is the program's fixed vocabularies as combo-box lists (image formats,
// resolution presets, length and resolution units) and the names and icons of the
// image-automatics types. Every entry carries its value as user-role item data, so callers
// select by value with findData.
class CqvFilterInterfaceOptions : public QObject
{
    Q_OBJECT

public:
    // Page ids; the tab positions follow the order in which the pages are added.
    enum EqvPage
    {
        PageGeneral = 0,
        PageAuto = 1,
        PageCMS = 2,
        PageSpecial = 3,
        PageZRX = 4,
        // the single-archive settings, which live in their own dialog: no page here
        PageSAC = 5,
        PageRoutewise = 6,
        // as a start page: the page the user left the dialog on last time
        PageLastSelected = 7
    };
    static constexpr int kRoutewiseRows = 17;

    explicit CqvFilterInterfaceOptions(QObject* parent = nullptr);
    ~CqvFilterInterfaceOptions() override;

    void execOptionsDialog(QWidget* parent, CqvScannerHelper* scanner, const QList<QAction*>& scanModeActions,
        const QList<QAction*>& posNegActions, const QList<QAction*>& colorModeActions,
        const QList<QAction*>& frameFindingActions, const QList<QAction*>& frameSettingActions,
        bool notifyOnClose, int startPage);
    // The page of an id, named "PrefTab" + id; null outside 0 to 6 and for id 5.
    QWidget* createPage(int id);

    // While the dialog runs (tests look at it through these); null otherwise.
    QDialog* dialog() const { return mDialog; }
    QStackedWidget* pageStack() const { return mPageStack; }
    CqvTabber* tabber() const { return mTabber; }
    const QVector<int>& pageIds() const { return mPageIds; }
    const std::array<QCheckBox*, kRoutewiseRows>& routewiseCheckBoxes() const { return mRoutewiseCheckBoxes; }
    const std::array<QComboBox*, kRoutewiseRows>& routewiseComboBoxes() const { return mRoutewiseComboBoxes; }
    bool hasPageForms() const;

    void enableInputProfileSelection(bool enabled, const QString& toolTip);
    void fillInternalProfileComboBox();
    void fillDialogPresetComboBox();
    // The L* box and the gamma fields by the internal profile, without a click.
    void updateLStarGradationState();
    void fillImageAutomaticsComboBox();
    void fillPhononSoundComboBox();
    void updateDeepstackPreviewOption();

    // The workflow page in line with the workflow options' current source and task: the
    // filters' switches and preset boxes' enabling, then the stored presets.
    void updateRoutewiseFilterStates();
    void updateRoutewiseParameterSets();
    // The source kinds a scanner with these scan modes offers, the stored one selected.
    static void fillRoutewiseSourceComboBox(QComboBox* box, int currentSource, const QList<int>& scanModes);
    // The tasks after the first, the one at `taskIndex` selected.
    static void fillRoutewiseTaskComboBox(QComboBox* box, int taskIndex);
    static void fillAutomaticsActionComboBox(QComboBox* box);
    // "<Default>", then every preset name of the store.
    static void fillFilterPresetComboBox(QComboBox* box, const CqvParameterSet& presets);

    // The file patterns of the sounds a device plays, from its codecs ("audio/x-wav" gives
    // "*.x-wav"; MIDI and codecs outside "audio/" give none); "*.wav" is always among them, as
    // the program's own sounds are WAV files. No codecs at all give "*.wav" and "*.mp3".
    static QStringList soundNamePatterns(const QStringList& codecs);
    // The program's sound folder among the installed data; empty when it is not installed.
    static QString soundFolder();
    // Clears and fills `box` with the formats an image of that depth can be saved in. A start
    // from an image-editor or TWAIN host offers only "Export". The colour mode does not enter
    // the list. DCM is left out: no image-file type writes it.
    static void fillImageFormatComboBox(
        QComboBox* box, int colorMode, int bitsPerChannel, bool rirColorMode, bool withInfrared);
    // Clears and fills the resolution presets with the box's signals blocked; the extremes add
    // 600 and 72 ppi and a "Custom" row whose data is the double 0.
    static void fillPrintResolutionComboBox(QObject* box, bool withExtremes);
    // Both append: a caller that wants a fresh list clears the box first.
    static void fillUnitComboBox(QComboBox* box);
    static void fillResolutionUnitComboBox(QComboBox* box);
    static int unitDecimals(int unit);

    // Empty icon and empty name for a type outside the table.
    static QIcon imageAutomaticsIcon(unsigned type);
    static QIcon imageAutomaticsMenuIcon(unsigned type);
    static QString imageAutomaticsName(unsigned type);

    // A name with an inner colon stays; any other name gets the translated "Custom: " prefix
    // unless it already starts with it.
    static QString customTaskName(const QString& proposed);
    // `capacity` as CqvFilterOptions::getSACRemainingCapacity gives it: (free KiB, runs), -1
    // for an unknown value. Red below 10 runs or 200 MiB, else black.
    static QString freeSpaceStyleSheet(const std::pair<qint64, qint64>& capacity);

signals:
    void signalShowCMSProfileToEmbed(QString text);
    void signalAppDirectorySelected(QString text);
    void signalShowAfterScanSelected(bool show);
    void signalTempPathSelected(QString path);
    void signalAnalogGainParamsChanged();
    void signalCloseDialog();
    void signalMMFRamLimitChanged(int mebibytes);
    void signalUpdateSACScanFrameParameter();

public slots:
    void slotUpdateSACSettings(CqvScannerHelper* scanner, const QList<QAction*>& colorModeActions,
        const QList<QAction*>& frameFindingActions);
    void slotAdjustTabHeight(int position);
    void slotUpdateCMSProfileToEmbed();
    void slotAnalogGainParamsChanged();

    // General page
    void slotColorModelIndexChanged(int index);
    void slotUnitDimensionIndexChanged(int index);
    void slotDensiRadiusIndexChanged(int index);
    void slotHiResPrescanFactorIndexChanged(int index);
    void slotUseHiResDataForHistogramsChanged(int state);
    void slotShowAfterScanChanged(int state);
    void slotAppDirectorySelected();
    void slotResetForShowAfterScan();
    void slotSelectTempPath();
    void slotGammaGradationEdited(double gamma);
    void slotDefaultGammaInEdited(double gamma);
    void slotMMFRamLimitEdited(int mebibytes);
    void slotResetMMFRamLimit();
    void slotDefaultSettingChanged(const QString& name);
    void slotCurrentDialogPresetChanged(int index);
    void slotSaveCurrentDialogPreset();
    void slotNewDialogPreset();
    void slotDeleteCurrentDialogPreset();
    void slotLStarGradationEnabled(bool enabled);
    void slotResetDataPermission();
    // The endpoint the program reports to when an auto-scan host started it; a value that is no
    // host or port is logged and the stored one kept.
    void slotAutoScanIPChanged(const QString& host);
    void slotAutoScanPortChanged(const QString& port);

    // CMS page
    void slotCMSInputMatchIndexChanged(int index);
    void slotCMSMonitorMatchIndexChanged(int index);
    void slotCMSOutputMatchIndexChanged(int index);
    void slotCMSInputProfileIndexChanged(int index);
    void slotCMSInternalProfileIndexChanged(int index);
    void slotCMSGrayProfileIndexChanged(int index);
    void slotCMSOutputProfileIndexChanged(int index);
    void slotCMSRenderingIntentIndexChanged(int index);
    void slotCMSWantEmbedProfileChanged(int state);

    // Auto page
    void slotTargetBlackEdited(int percent);
    void slotTargetWhiteEdited(int percent);
    void slotThreshBlackEdited(int percent);
    void slotThreshWhiteEdited(int percent);
    void slotColorCastRemovalEdited(int percent);
    void slotAutoInsetEdited(int percent);
    void slotAutoMidtoneFactorToLightEdited(int value);
    void slotAutoMidtoneFactorToShadowEdited(int value);
    void slotMidPipFixedDestEdited(int percent);
    void slotFindFramesOutsetChanged(int percent);
    void slotThreshBlackUseLevelsChanged(int state);
    void slotThreshWhiteUseLevelsChanged(int state);
    void slotUseAutoContrastChanged(int state);
    void slotColorCastRemovalIsActiveChanged(int state);
    void slotAutoFrameInsetIsActiveChanged(int state);
    void slotVisualiseAutoFrameInsetChanged(bool visualise);
    void slotMidPipUseFixedDestChanged(int state);
    void slotIT8UseFindFrameChanged(int state);
    void slotIT8UseCustomNameChanged(int state);
    void slotLogIT8Changed(int state);
    void slotAutoFrameADFChanged(int state);
    void slotUSMActivationStateChanged(int state);
    void slotDefaultImageAutomaticsChanged(int index);
    void slotFilmStripImageWidthChanged();
    void slotFilmStripGapWidthChanged();

    // Special page
    void slotSoundComboBoxTriggered(int index);
    void slotSoundFileDialog();
    // The media player's answer for the file the sound dialog picked.
    void slotMediaTest(bool valid, const QString& file);
    void slotIsPrescanDraft(bool draft);
    void slotIsScanDraft(bool draft);
    void slotSetThreeLineScan(bool threeLines);
    void slotDeepstackPreview(bool preview);
    void slotWantIRWithPrescan100(bool want);
    void slotWantFilterGradMZWR(bool want);
    void slotShowAnalogGainDialog();
    void slotWantAutoColorbalance(bool want);
    void slotAutoLoadJobPrefsChanged(bool load);
    void slotAutoSaveJobPrefsChanged(bool save);
    void slotAutoStartOverviewPrescanChanged(bool start);
    void slotPrescanAllAdfChanged(bool prescan);
    void slotUseHolderFocusPresetChanged(bool use);
    void slotSetBatchAmount(int amount);
    void slotMaximumIQlrOffsetEdited(int offset);
    void slotDockWidgetAnimationDurationChanged(int milliseconds);
    void slotMaximumDeepstackOffsetEdited(int offset);

    // workflow-wizard page
    void slotSourceIndexChanged(int index);
    void slotDestIndexChanged(int index);
    void slotFilterActiveChanged(bool active);
    void slotParameterIndexChanged(int index);
    void slotNewDestination();
    void slotCloneDestination();
    void slotDeleteDestination();
    void slotSelectColorModes();
    void slotSelectDestinationMode();
    void slotFixAspectRatio(int fix);

    // light-table page
    void slotZRXScrollSpeedChanged(int speed);
    void slotZRXWatchNewDeletedFilesChanged(bool watch);
    void slotZRXWatchThirdPartyFilesChanged(bool watch);

    // Single-archive page
    void slotSACScanModeChanged(int index);
    void slotSACPosNegModeChanged(int index);
    void slotSACCModeChanged(int index);
    void slotSACDeepstackChanged(bool deepstack);
    void slotSACFFModeChanged(int index);
    void slotSACHiResFactorChanged(int index);
    void slotSACFrameSettingsChanged();
    void slotSACImageFormatEdited(int index);
    void slotSACOptionsClicked();
    void slotSACResIndexChanged(int index);
    void slotSACResValueChanged();
    void slotSACUnitResIndexChanged(int index);
    void slotSACResSliderChanged();
    void slotSACSizeConstraintsIndexChanged(int index);
    void slotSACOutputSizeValueChanged(double value);
    void slotSACOutputSizeUnitDimensionChanged(int index);
    void slotSACPathChanged();
    void slotSACPathButtonClicked();
    void slotSACNameChanged();
    void slotSACDataBaseDeleteDurationChanged(int days);
    void slotSACPassWordChanged();
    void slotSACPassWordEditingFinished();
    void slotSACPassWord2Changed();
    void slotSACPassWord2EditingFinished();
    void slotSACOldPassWordEditingFinished();
    void slotSACStartButtonClicked();
    // Enables the start button by the password fields.
    void updateStartButton();

public:
    // Has the audio player test a picked sound file; slotMediaTest takes the answer.
    void testSoundFile(const QString& file);
    // The editable single-archive page, connected to the handlers above. The dialog does not
    // offer it (createPage gives no page for its id); it is built on the form that the archive
    // dialog shows read-only.
    QWidget* createSACPage();
    // The page's controls while it is built; null otherwise.
    Ui_OptionSACWidget* sacForm() const;

private:
    void setScannerContext(CqvScannerHelper* scanner, const QList<QAction*>& scanModeActions,
        const QList<QAction*>& posNegActions, const QList<QAction*>& colorModeActions,
        const QList<QAction*>& frameFindingActions, const QList<QAction*>& frameSettingActions);
    void createOptionsDialog(QWidget* parent);
    void clearRoutewiseRowTables();
    void deletePageForms();
    // The row of a workflow control in the row tables, 0 when it is none of them.
    int routewiseRowOf(const QObject* control) const;
    void updateRoutewiseTaskButtons();
    // Asks for a task name until it is new or the user cancels; a clone copies the current task.
    void addRoutewiseTask(const QString& title, bool clone);
    // The single-archive page's size of one run and free space, and its two warnings.
    void updateSACSizeLabels();
    void warnSACResolution();
    void warnSACDiskSpace();
    // Selects "No frame settings" and stores it, which clears the frame setting.
    void resetSACFrameSetting();

    QWidget* createGeneralPage();
    QWidget* createAutoPage();
    QWidget* createCMSPage();
    QWidget* createSpecialPage();
    QWidget* createZRXPage();
    QWidget* createRoutewisePage();

    QDialog* mDialog = nullptr;
    QStackedWidget* mPageStack = nullptr;
    CqvTabber* mTabber = nullptr;
    QVector<int> mPageIds;
    std::array<QCheckBox*, kRoutewiseRows> mRoutewiseCheckBoxes {};
    std::array<QComboBox*, kRoutewiseRows> mRoutewiseComboBoxes {};
    Ui_OptionCMSWidget* mCMSForm = nullptr;
    Ui_OptionRoutewiseWidget* mRoutewiseForm = nullptr;
    Ui_OptionGeneralWidget* mGeneralForm = nullptr;
    Ui_OptionAutoWidget* mAutoForm = nullptr;
    Ui_OptionSpecialWidget* mSpecialForm = nullptr;
    Ui_OptionSACWidget* mSACForm = nullptr;
    CqvScannerHelper* mScanner = nullptr;
    QList<QAction*> mScanModeActions;
    QList<QAction*> mPosNegActions;
    QList<QAction*> mColorModeActions;
    QList<QAction*> mFrameFindingActions;
    QList<QAction*> mFrameSettingActions;
    // The General page's numeric edits, owned by their line edits.
    CqvSliderEdit* mGammaEdit = nullptr;
    CqvSliderEdit* mGammaInEdit = nullptr;
    CqvSliderEdit* mRamLimitEdit = nullptr;
    // The sound file whose test answer is awaited; empty while none is.
    QString mPendingSoundTest;
};
