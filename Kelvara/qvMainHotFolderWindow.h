#pragma once

#include "Kelvara/qvHotFolderAttributes.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <memory>

class CqvAnimatedTabWidget;
class CqvCheckBoxListWidget;
class CqvExecutableDisplayLineEdit;
class CqvFolderSelectionLineEdit;
class CqvSlider;
class CqvFinishedHotFolderProcess;
class CqvFinishedHotFolderProcessTreeView;
class CqvHotFolderTableView;
class CqvImageFrame;
class CqvMainHotFolderInterface;
class CqvRenameOptions;
class CqvRunningHotFolderProcessTreeView;
class CqvTabber;
class CqvWindowGeometryStore;
class QCheckBox;
class QGroupBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QStackedWidget;
class QTextEdit;
class QToolButton;

// The colour server's only window: four page buttons over the pages Administration (the
// hot-folder table with the attribute tabs of the selected folder), Processing, Processed and
// Preferences, and below them the buttons that start and stop all hot folders. The tray
// interface creates, shows, hides and deletes it.
class CqvMainHotFolderWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CqvMainHotFolderWindow(CqvMainHotFolderInterface* interface);
    ~CqvMainHotFolderWindow() override;

    // With the page fade when the window is visible and the fade option above 0.
    void showPage(int index);
    int currentPage() const;
    QStringList pageLabels() const { return mPageLabels; }

    // ---- the administration page's attribute tabs ----
    void setGeneralAttributes(const SqvHotFolderGeneralAttributes& attributes);
    void setCmsAttributes(const SqvHotFolderCmsAttributes& attributes);
    void setExportAttributes(const SqvHotFolderExportAttributes& attributes);
    SqvHotFolderGeneralAttributes generalAttributes() const;
    SqvHotFolderCmsAttributes cmsAttributes() const;
    SqvHotFolderExportAttributes exportAttributes() const;
    // All three tabs from the empty defaults.
    void clearAttributes();
    void setAttributeTabsEnabled(bool enabled);
    void updateHotFolderButtons(int selectedCount);
    void focusHotFolderName();
    void setGlobalControlsEnabled(bool enabled);
    void refreshHotFolderTable();
    // The preset list: "not specified", then the controller's presets; a name it does not hold
    // is added, so a vanished preset stays chosen.
    static void fillPresetComboBox(QComboBox* box, const QString& presetName);
    static void fillPriorityComboBox(QComboBox* box);
    // "<none>", then the automatics types in the options dialog's order, each with its icon.
    static void fillImageAutomaticsComboBox(QComboBox* box);
    // The lines of the preset-reload information.
    static QStringList presetChangeMessages(const QStringList& oldNames, const QStringList& newNames);
    static void reloadPresetComboBox(QComboBox* box);
    void setDetailsVisible(bool visible);
    bool detailsVisible() const;

    CqvHotFolderTableView* hotFolderTable() const { return mHotFolderTable; }
    CqvRunningHotFolderProcessTreeView* runningTree() const { return mRunningTree; }
    CqvFinishedHotFolderProcessTreeView* finishedTree() const { return mFinishedTree; }

    // ---- the preferences page ----
    // The preset list of the removal box, one markable row per preset, at most five rows high.
    void fillPresetRemovalList();
    // The viewer test's image: "standard_" + process id + ".tif" in the private temporary folder.
    static QString viewerTestImagePath();

public slots:
    void slotRefreshFrameSettings(bool withInformation);
    void slotRefreshFrameSettings() { slotRefreshFrameSettings(true); }

private slots:
    void slotAbout();
    void slotShowFrameSettingsInfo();
    void slotRenamingEnabled(bool enabled);
    void slotCustomOutputResolutionEnabled(bool enabled);
    void slotCustomOutputSizeEnabled(bool enabled);
    void slotFileFormatChanged(int index);
    void slotFinishedSelectionChanged(QList<CqvFinishedHotFolderProcess*> selected);
    void slotHotFolderProcessedItemHeightChanged(int pixels);
    void slotAddHotFolder();
    void slotToggleDetails();

public slots:
    // The preferences page; public here so that tests and the tray interface reach them.
    void slotLanguageChanged(int index);
    void slotRunInBackgroundModeChanged(bool on);
    void slotAutoStartModeChanged(bool on);
    void slotAnimationDurationChanged(int milliseconds);
    void slotProcessDataBaseDurationChanged(int days);
    void slotInitialProcessSortingChanged(int index);
    void slotOpenViewerSelectionDialog();
    void slotViewerCleared();
    void slotTestApplicationViewer();
    void slotTestApplicationViewerWithImage();
    void slotFrameSettingSelectionChanged();
    void slotRemoveCheckedFrameSettings();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    QWidget* buildAdministrationPage();
    QWidget* buildGeneralTab();
    QWidget* buildCmsTab();
    QWidget* buildExportTab();
    QWidget* buildProcessingPage();
    QWidget* buildProcessedPage();
    QWidget* buildPreferencesPage();
    void setUpPreferencesPage();
    void retranslatePreferences();
    void fillLanguageComboBox();
    void fillSortingComboBox();
    void retranslateUi();
    void setUpPageHeader();
    void updatePageHeaderTexts();
    void setUpAdministrationPage();
    void setUpProcessingPages();
    void setUpGlobalButtons();
    void storeGeometry();
    QLineEdit* addFolderRow(class QGridLayout* grid, int row, const QString& stem, QLabel*& label, QToolButton*& browse);
    void fillProfileBox(QComboBox* box, int list, const QString& path) const;
    // The selected finished job's thumbnail, fitted into the frame.

    CqvMainHotFolderInterface* mInterface = nullptr;
    bool mInitialised = false;
    double mDevicePixelRatio = 1.0;
    std::unique_ptr<CqvWindowGeometryStore> mGeometry;
    QStringList mPageLabels;

    CqvTabber* mTabber = nullptr;
    QStackedWidget* mStack = nullptr;
    QToolButton* mStartAll = nullptr;
    QToolButton* mStopAll = nullptr;
    // Page 0
    CqvHotFolderTableView* mHotFolderTable = nullptr;
    QPushButton* mDetails = nullptr;
    QPushButton* mSetupNavrel = nullptr;
    QPushButton* mAdd = nullptr;
    QPushButton* mRemove = nullptr;
    QPushButton* mCopy = nullptr;
    CqvAnimatedTabWidget* mAttributeTabs = nullptr;
    QWidget* mGeneralTab = nullptr;
    QWidget* mCmsTab = nullptr;
    QWidget* mExportTab = nullptr;
    QLabel* mNameLabel = nullptr;
    QLineEdit* mName = nullptr;
    QLabel* mDescriptionLabel = nullptr;
    QTextEdit* mDescription = nullptr;
    QLabel* mPresetLabel = nullptr;
    QComboBox* mPreset = nullptr;
    QToolButton* mPresetInfo = nullptr;
    QToolButton* mPresetReload = nullptr;
    QLabel* mPriorityLabel = nullptr;
    QComboBox* mPriority = nullptr;
    QLabel* mSourceLabel = nullptr;
    QLabel* mDestinationLabel = nullptr;
    QLabel* mErrorLabel = nullptr;
    QLabel* mArchiveLabel = nullptr;
    QLineEdit* mSource = nullptr;
    QLineEdit* mDestination = nullptr;
    QLineEdit* mError = nullptr;
    QLineEdit* mArchive = nullptr;
    QToolButton* mSourceBrowse = nullptr;
    QToolButton* mDestinationBrowse = nullptr;
    QToolButton* mErrorBrowse = nullptr;
    QToolButton* mArchiveBrowse = nullptr;
    QPushButton* mSaveGeneral = nullptr;
    QPushButton* mSaveCms = nullptr;
    QPushButton* mSaveExport = nullptr;
    QLabel* mCmsLabels[5] = {};
    QComboBox* mCmsInput = nullptr;
    QCheckBox* mCmsEmbedded = nullptr;
    QComboBox* mCmsInternal = nullptr;
    QComboBox* mCmsOutput = nullptr;
    QComboBox* mCmsIntent = nullptr;
    QLabel* mAutomaticsLabel = nullptr;
    QComboBox* mAutomatics = nullptr;
    QCheckBox* mFrameFinding = nullptr;
    QCheckBox* mRename = nullptr;
    CqvRenameOptions* mRenameBox = nullptr;
    QLabel* mFileTypeLabel = nullptr;
    QComboBox* mFileType = nullptr;
    QComboBox* mBitDepth = nullptr;
    QLabel* mQualityLabel = nullptr;
    QSlider* mQualitySlider = nullptr;
    QSpinBox* mQuality = nullptr;
    QCheckBox* mLimitSize = nullptr;
    QSpinBox* mSizeX = nullptr;
    QSpinBox* mSizeY = nullptr;
    QLabel* mSizeLabels[2] = {};
    QCheckBox* mCustomResolution = nullptr;
    QSpinBox* mResolution = nullptr;
    QLabel* mDpiLabel = nullptr;
    // Pages 1 and 2
    CqvRunningHotFolderProcessTreeView* mRunningTree = nullptr;
    CqvFinishedHotFolderProcessTreeView* mFinishedTree = nullptr;
    CqvImageFrame* mThumbnail = nullptr;
    QSlider* mThumbnailSlider = nullptr;
    // Page 3
    QGroupBox* mPreferenceBox = nullptr;
    QLabel* mLanguageLabel = nullptr;
    QComboBox* mLanguage = nullptr;
    QLabel* mRunInBackgroundLabel = nullptr;
    QCheckBox* mRunInBackground = nullptr;
    QLabel* mAutoStartLabel = nullptr;
    QCheckBox* mAutoStart = nullptr;
    QLabel* mAnimationLabel = nullptr;
    QLabel* mAnimationSlow = nullptr;
    QLabel* mAnimationFast = nullptr;
    CqvSlider* mAnimation = nullptr;
    QLabel* mDataBaseDurationLabel = nullptr;
    QSpinBox* mDataBaseDuration = nullptr;
    QLabel* mSortingLabel = nullptr;
    QComboBox* mSorting = nullptr;
    QLabel* mViewerLabel = nullptr;
    CqvExecutableDisplayLineEdit* mViewer = nullptr;
    QToolButton* mViewerChoose = nullptr;
    QPushButton* mViewerTest = nullptr;
    QPushButton* mViewerTestWithImage = nullptr;
    QLabel* mPresetRemovalLabel = nullptr;
    CqvCheckBoxListWidget* mPresetRemovalList = nullptr;
    QToolButton* mPresetRemove = nullptr;
};
