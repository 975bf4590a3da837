/*
 * Builds the hot folder window in code: page buttons over a stack of four pages (folder
 * administration, running jobs, finished jobs and preferences) with global start and stop buttons
 * below. The constructor creates the widgets, sets their texts, then restores the stored state and
 * connects the signals. Folder attributes enter the three attribute tabs through set methods that
 * block signals, and leave through matching read methods. Edits are reported to the interface
 * object, commands such as save, copy and remove go to the controller, and layout choices end in
 * the shared options. Event handlers at the end cover closing, language changes and Enter in the
 * text fields.
 */
#include "Kelvara/qvMainHotFolderWindow.h"

#include "Base/qvLogFile.h"
#include "Base/qvPreferences.h"
#include "Base/qvSystem.h"
#include "Colour/qvEngineList.h"
#include "Colour/qvProfileBase.h"
#include "Window/qvAboutDialog.h"
#include "OptionsDialog/qvFilterInterfaceOptions.h"
#include "Dialog/qvGuiHelpers.h"
#include "OptionsDialog/qvRenameOptions.h"
#include "Dialog/qvTabber.h"
#include "Window/qvWindowGeometryStore.h"
#include "Files/qvSvgIcon.h"
#include "Kelvara/qvAnimatedTabWidget.h"
#include "Kelvara/qvExecutableDisplayLineEdit.h"
#include "Kelvara/qvFolderSelectionLineEdit.h"
#include "Kelvara/qvFinishedHotFolderProcess.h"
#include "Kelvara/qvFinishedHotFolderProcessModel.h"
#include "Kelvara/qvFinishedHotFolderProcessTreeView.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderLoadHiResImageThread.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvHotFolderTableView.h"
#include "Kelvara/qvMainHotFolderInterface.h"
#include "Kelvara/qvRunningHotFolderProcessTreeView.h"
#include "Render/qvCursors.h"
#include "Widgets/qvFadeoutWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {
// Restoring in the constructor and storing in storeGeometry must use the same key, or the window
// loses its place.
const std::string kGeometryKey = "Kelvara";
// Length of the fade when the details open or close. The animation option only decides whether
// this fade runs, not how long it takes.
constexpr int kDetailsFadeMs = 800;
// Chooses what fillProfileBox offers: the input list puts input profiles before the bidirectional
// ones, the output list adds output profiles after them, and the working list has the
// bidirectional ones alone.
enum EqvProfileList { EqvInputList, EqvWorkingList, EqvOutputList };

QLabel* rightLabel(const QString& objectName, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QSpinBox* spinBox(const QString& objectName, int minimum, int maximum, int step, int value, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(objectName);
    // The range comes before the value, because a spin box clamps a value to the range in force:
    // with the default of 0 to 99, a start value of 1920 would become 99.
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setValue(value);
    box->setMinimumWidth(70);
    box->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    return box;
}

// Wrapped as rich text so that the tool tip breaks into lines; plain text without line breaks
// would stay on one long line.
QString justified(const QString& text)
{
    return QStringLiteral("<html><head/><body><p align=\"justify\">%1</p></body></html>").arg(text);
}

// Selects by item data, not by text, so it works in any language. Unknown data selects the first
// entry: a file type that is not in the list shows as JPEG.
void selectData(QComboBox* box, const QVariant& data)
{
    const int index = box->findData(data);
    box->setCurrentIndex(index >= 0 ? index : 0);
}

CqvHotFolderController& controller()
{
    return CqvHotFolderController::instance();
}

CqvHotFolderOptions& options()
{
    return CqvHotFolderOptions::instance();
}
} // namespace

CqvMainHotFolderWindow::CqvMainHotFolderWindow(CqvMainHotFolderInterface* interface) : mInterface(interface)
{
    // Read first, since the icons of the page header, the attribute tabs and the global buttons
    // are rendered with it.
    mDevicePixelRatio = getDevicePixelRatio(0);
    buildForm();
    // Has to follow the whole form, as it sets texts on widgets from several pages.
    retranslateUi();
    // the controller's models live as long as the program and may have been made before the
    // language was installed; the window shows them in the language it is built in
    controller().retranslate();
    mStack->setCurrentIndex(0);
    mAttributeTabs->setCurrentIndex(0);
    setUpPageHeader();
    // A stored index outside the four pages is clamped: 7 opens page 3 and -1 opens page 0.
    mStack->setCurrentIndex(std::clamp(options().actualModeTabIndex(), 0, 3));
    setUpAdministrationPage();
    setUpProcessingPages();
    setUpGlobalButtons();
    setUpPreferencesPage();
    // Made in the constructor, before the window can be closed, because closeEvent and the
    // destructor go through storeGeometry, which uses it.
    mGeometry = std::make_unique<CqvWindowGeometryStore>(
        nullptr, std::string("HotFolderWindowPos"), std::string("HotFolderWindowSize"));
    mGeometry->restoreWindow(kGeometryKey, this, size());
    // This action is in no menu; adding it to the window is what makes its shortcut work. On macOS
    // Qt::CTRL stands for the Command key.
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_W));
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);
    auto* menuBar = new QMenuBar(nullptr);
    // The window becomes the parent, so the bar is deleted with it, while the Window flag keeps it
    // out of the form.
    menuBar->setParent(this, Qt::Window);
    menuBar->hide();
    QMenu* tasks = menuBar->addMenu(tr("Tasks"));
    //: About action in main menu
    QAction* about = tasks->addAction(tr("About"));
    // On macOS this role moves the entry into the application menu.
    about->setMenuRole(QAction::AboutRole);
    connect(about, &QAction::triggered, this, &CqvMainHotFolderWindow::slotAbout);
    // Nothing is selected yet. The interface's hotFolderSelectionChanged switches these two
    // buttons and the attribute tabs from now on.
    mCopy->setEnabled(false);
    mRemove->setEnabled(false);
    setAttributeTabsEnabled(false);
    // From here on changeEvent answers language changes, and retranslateUi refreshes the details
    // button even though it already has a text.
    mInitialised = true;
}

CqvMainHotFolderWindow::~CqvMainHotFolderWindow()
{
    // The child widgets go after this part of the window is gone, and some still signal as they
    // go (the headers resize their sections): the interface would read the half-destroyed
    // window and store a torn-down header's state. None of them reaches it from here on.
    if (mInterface)
        for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, mInterface, nullptr);
    // closeEvent stores the geometry itself when it hides or closes the window, so only a window
    // still on screen is stored here.
    if (isVisible()) storeGeometry();
    const QString testImage = viewerTestImagePath();
    // The file need not exist; when it does, it does not outlive the window.
    if (QFile::exists(testImage)) QFile::remove(testImage);
}

// ---- form ----

void CqvMainHotFolderWindow::buildForm()
{
    setObjectName(QStringLiteral("CqvMainHotFolderWindow"));
    resize(1063, 935);
    setStyleSheet(QStringLiteral(
        "QToolButton {border: none;}\nQTableView {selection-background-color: rgba(51, 153, 255, 255); selection-color: white}"));
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(5);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    mTabber = new CqvTabber(this);
    mTabber->setObjectName(QStringLiteral("tabWidget"));
    layout->addWidget(mTabber);
    mStack = new QStackedWidget(this);
    mStack->setObjectName(QStringLiteral("stackedWidget"));
    // The order of these four calls fixes the page index, 0 to 3. The page labels, the page
    // buttons, the stored option and the interface's showTab calls all count on it.
    mStack->addWidget(buildAdministrationPage());
    mStack->addWidget(buildProcessingPage());
    mStack->addWidget(buildProcessedPage());
    mStack->addWidget(buildPreferencesPage());
    // The stack takes the spare height; the page buttons above and the start and stop row below
    // keep theirs.
    layout->addWidget(mStack, 1);
    auto* bottom = new QHBoxLayout;
    bottom->setObjectName(QStringLiteral("horizontalLayout_8"));
    bottom->addStretch(1);
    mStartAll = new QToolButton(this);
    mStartAll->setObjectName(QStringLiteral("globalStartAll_TBN"));
    mStopAll = new QToolButton(this);
    mStopAll->setObjectName(QStringLiteral("globalStopAll_TBN"));
    bottom->addWidget(mStartAll);
    bottom->addWidget(mStopAll);
    layout->addLayout(bottom);
}

QWidget* CqvMainHotFolderWindow::buildAdministrationPage()
{
    // Made without a parent; the stack takes it over in addWidget.
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("administrationStack"));
    auto* grid = new QGridLayout(page);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(5);
    grid->setContentsMargins(5, 5, 5, 5);
    mHotFolderTable = new CqvHotFolderTableView(page);
    mHotFolderTable->setObjectName(QStringLiteral("hotFolderTableView"));
    mHotFolderTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mHotFolderTable->setTabKeyNavigation(false);
    mHotFolderTable->setDropIndicatorShown(false);
    mHotFolderTable->setAlternatingRowColors(true);
    mHotFolderTable->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mHotFolderTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    mHotFolderTable->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    mHotFolderTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    mHotFolderTable->setShowGrid(false);
    mHotFolderTable->setSortingEnabled(true);
    mHotFolderTable->setWordWrap(true);
    mHotFolderTable->setCornerButtonEnabled(false);
    mHotFolderTable->horizontalHeader()->setCascadingSectionResizes(false);
    mHotFolderTable->horizontalHeader()->setHighlightSections(false);
    mHotFolderTable->horizontalHeader()->setStretchLastSection(true);
    mHotFolderTable->verticalHeader()->setVisible(false);
    grid->addWidget(mHotFolderTable, 0, 0);
    grid->setRowStretch(0, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    mDetails = new QPushButton(page);
    mDetails->setObjectName(QStringLiteral("details_PBN"));
    // Checked means that the details are hidden, see slotToggleDetails.
    mDetails->setCheckable(true);
    // Puts the arrow icon to the right of the text.
    mDetails->setLayoutDirection(Qt::RightToLeft);
    mDetails->setStyleSheet(QStringLiteral("QAbstractButton {qproperty-icon : url(:/QV8_items/Buttons/down.png); }"));
    buttons->addWidget(mDetails);
    buttons->addStretch(1);
    const auto button = [page, buttons](const char* name) {
        auto* b = new QPushButton(page);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    mSetupNavrel = button("setupNavrel_PBN");
    mAdd = button("add_PBN");
    mRemove = button("remove_PBN");
    mCopy = button("copy_PBN");
    grid->addLayout(buttons, 1, 0);
    mAttributeTabs = new CqvAnimatedTabWidget(page);
    mAttributeTabs->setObjectName(QStringLiteral("attribute_TW"));
    mAttributeTabs->setStyleSheet(QString());
    // The titles stay empty until retranslateUi sets them by index. The order general, CMS, export
    // must match there and in the stored tab index.
    mAttributeTabs->addTab(buildGeneralTab(), QString());
    mAttributeTabs->addTab(buildCmsTab(), QString());
    mAttributeTabs->addTab(buildExportTab(), QString());
    grid->addWidget(mAttributeTabs, 2, 0);
    return page;
}

// Puts a label, an edit field and a browse button into columns 1 to 3 of the given row. The stem
// names all three: sourceDir gives sourceDir_LBL, sourceDir_LED and sourceDir_TBN. The edit field
// is returned, while label and button come back through the reference parameters.
QLineEdit* CqvMainHotFolderWindow::addFolderRow(
    QGridLayout* grid, int row, const QString& stem, QLabel*& label, QToolButton*& browse)
{
    // The grid must already be installed on its tab; otherwise this is null and the new widgets
    // have no parent.
    QWidget* tab = grid->parentWidget();
    label = rightLabel(stem + QStringLiteral("_LBL"), tab);
    auto* edit = new CqvFolderSelectionLineEdit(tab);
    edit->setObjectName(stem + QStringLiteral("_LED"));
    browse = new QToolButton(tab);
    browse->setObjectName(stem + QStringLiteral("_TBN"));
    browse->setIconSize(QSize(24, 24));
    browse->setAutoRaise(false);
    edit->setBrowseButton(browse);
    grid->addWidget(label, row, 1);
    grid->addWidget(edit, row, 2);
    grid->addWidget(browse, row, 3);
    // Lets eventFilter see Enter in this field.
    edit->installEventFilter(this);
    return edit;
}

QWidget* CqvMainHotFolderWindow::buildGeneralTab()
{
    mGeneralTab = new QWidget;
    mGeneralTab->setObjectName(QStringLiteral("generalTab"));
    auto* grid = new QGridLayout(mGeneralTab);
    grid->setObjectName(QStringLiteral("gridLayout_3"));
    grid->setSpacing(5);
    grid->setContentsMargins(5, 5, 5, 5);
    mNameLabel = rightLabel(QStringLiteral("name_LBL"), mGeneralTab);
    mName = new QLineEdit(mGeneralTab);
    mName->setObjectName(QStringLiteral("name_LED"));
    mName->setMinimumWidth(350);
    // The name field gets the same Enter handling that addFolderRow gives to the folder fields.
    mName->installEventFilter(this);
    grid->addWidget(mNameLabel, 1, 1);
    grid->addWidget(mName, 1, 2);
    mDescriptionLabel = rightLabel(QStringLiteral("descr_LBL"), mGeneralTab);
    mDescription = new QTextEdit(mGeneralTab);
    mDescription->setObjectName(QStringLiteral("description_TED"));
    mDescription->setMaximumHeight(50);
    // Tab moves to the next field here instead of typing a tab character.
    mDescription->setTabChangesFocus(true);
    grid->addWidget(mDescriptionLabel, 2, 1);
    grid->addWidget(mDescription, 2, 2);
    mPresetLabel = rightLabel(QStringLiteral("frameSettings_LBL"), mGeneralTab);
    auto* presetRow = new QHBoxLayout;
    presetRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    mPreset = new QComboBox(mGeneralTab);
    mPreset->setObjectName(QStringLiteral("frameSetting_CBB"));
    mPreset->setEditable(false);
    mPresetInfo = new QToolButton(mGeneralTab);
    mPresetInfo->setObjectName(QStringLiteral("frameSettingsInfo_TBN"));
    mPresetReload = new QToolButton(mGeneralTab);
    mPresetReload->setObjectName(QStringLiteral("frameSettingsReload_TBN"));
    presetRow->addWidget(mPreset);
    presetRow->addWidget(mPresetInfo);
    presetRow->addWidget(mPresetReload);
    presetRow->addStretch(1);
    grid->addWidget(mPresetLabel, 3, 1);
    grid->addLayout(presetRow, 3, 2);
    mPriorityLabel = rightLabel(QStringLiteral("prioritySettings_LBL"), mGeneralTab);
    auto* priorityRow = new QHBoxLayout;
    priorityRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    mPriority = new QComboBox(mGeneralTab);
    mPriority->setObjectName(QStringLiteral("priority_CBB"));
    priorityRow->addWidget(mPriority);
    priorityRow->addStretch(1);
    grid->addWidget(mPriorityLabel, 4, 1);
    grid->addLayout(priorityRow, 4, 2);
    mSource = addFolderRow(grid, 5, QStringLiteral("sourceDir"), mSourceLabel, mSourceBrowse);
    mDestination = addFolderRow(grid, 6, QStringLiteral("destDir"), mDestinationLabel, mDestinationBrowse);
    mError = addFolderRow(grid, 7, QStringLiteral("errorDir"), mErrorLabel, mErrorBrowse);
    mArchive = addFolderRow(grid, 8, QStringLiteral("archiveDir"), mArchiveLabel, mArchiveBrowse);
    auto* saveGrid = new QGridLayout;
    saveGrid->setObjectName(QStringLiteral("gridLayout_5"));
    mSaveGeneral = new QPushButton(mGeneralTab);
    mSaveGeneral->setObjectName(QStringLiteral("save_general_PBN"));
    saveGrid->addWidget(mSaveGeneral, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    grid->addLayout(saveGrid, 8, 4);
    // Column 2 holds the input fields and takes all spare width.
    grid->setColumnStretch(2, 1);
    return mGeneralTab;
}

QWidget* CqvMainHotFolderWindow::buildCmsTab()
{
    mCmsTab = new QWidget;
    mCmsTab->setObjectName(QStringLiteral("cmsTab"));
    auto* grid = new QGridLayout(mCmsTab);
    grid->setObjectName(QStringLiteral("gridLayout_6"));
    grid->setSpacing(5);
    // One label for each of the rows 1 to 5. The order must match the fields added below and the
    // texts in retranslateUi: input profile, embedded, working space, output profile, intent.
    const char* labels[] = {"label_3", "label_10", "cmsInternal_LBL", "label_12", "label_11"};
    for (int i = 0; i < 5; ++i) {
        mCmsLabels[i] = rightLabel(QString::fromLatin1(labels[i]), mCmsTab);
        grid->addWidget(mCmsLabels[i], i + 1, 1);
    }
    const auto combo = [this](const char* name) {
        auto* box = new QComboBox(mCmsTab);
        box->setObjectName(QString::fromLatin1(name));
        return box;
    };
    mCmsInput = combo("cmsInput_CBB");
    mCmsEmbedded = new QCheckBox(mCmsTab);
    mCmsEmbedded->setObjectName(QStringLiteral("cmsEmbedded_CBX"));
    mCmsInternal = combo("cmsInternal_CBB");
    mCmsOutput = combo("cmsOutput_CBB");
    mCmsIntent = combo("cmsIntent_CBB");
    grid->addWidget(mCmsInput, 1, 2);
    grid->addWidget(mCmsEmbedded, 2, 2);
    grid->addWidget(mCmsInternal, 3, 2);
    grid->addWidget(mCmsOutput, 4, 2);
    grid->addWidget(mCmsIntent, 5, 2);
    auto* saveGrid = new QGridLayout;
    saveGrid->setObjectName(QStringLiteral("gridLayout_7"));
    mSaveCms = new QPushButton(mCmsTab);
    mSaveCms->setObjectName(QStringLiteral("save_cms_PBN"));
    saveGrid->addWidget(mSaveCms, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    grid->addLayout(saveGrid, 6, 4);
    grid->setColumnStretch(2, 1);
    // The spare height goes to the row of the save button, which keeps the fields together at the
    // top and the button at the bottom.
    grid->setRowStretch(6, 1);
    return mCmsTab;
}

QWidget* CqvMainHotFolderWindow::buildExportTab()
{
    mExportTab = new QWidget;
    mExportTab->setObjectName(QStringLiteral("exportTab"));
    auto* grid = new QGridLayout(mExportTab);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setSpacing(5);
    grid->setContentsMargins(5, 5, 5, 5);
    mAutomaticsLabel = rightLabel(QStringLiteral("imageAutomatics_LBL"), mExportTab);
    mAutomatics = new QComboBox(mExportTab);
    mAutomatics->setObjectName(QStringLiteral("imageAutomatics_CBB"));
    mFrameFinding = new QCheckBox(mExportTab);
    mFrameFinding->setObjectName(QStringLiteral("frameFinding_CBX"));
    grid->addWidget(mAutomaticsLabel, 1, 1);
    grid->addWidget(mAutomatics, 1, 2);
    grid->addWidget(mFrameFinding, 1, 4);
    mRename = new QCheckBox(mExportTab);
    mRename->setObjectName(QStringLiteral("exportRename_CBX"));
    grid->addWidget(mRename, 2, 1);
    mRenameBox = new CqvRenameOptions(mExportTab, true);
    mRenameBox->setObjectName(QStringLiteral("exportRename_GPB"));
    mRenameBox->setSelectionVisible(false);
    grid->addWidget(mRenameBox, 3, 1, 1, 4);
    auto* typeRow = new QHBoxLayout;
    typeRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    mFileTypeLabel = new QLabel(mExportTab);
    mFileTypeLabel->setObjectName(QStringLiteral("label_5"));
    mFileType = new QComboBox(mExportTab);
    mFileType->setObjectName(QStringLiteral("outFileType_CBB"));
    typeRow->addWidget(mFileTypeLabel);
    typeRow->addWidget(mFileType);
    typeRow->addStretch(1);
    grid->addLayout(typeRow, 5, 1);
    auto* qualityRow = new QHBoxLayout;
    qualityRow->setObjectName(QStringLiteral("exportJpgQuality_LAY"));
    // Bit depth and quality share this row; slotFileFormatChanged shows whichever of them the file
    // type needs.
    mBitDepth = new QComboBox(mExportTab);
    mBitDepth->setObjectName(QStringLiteral("exportBitness_CBB"));
    mQualityLabel = new QLabel(mExportTab);
    mQualityLabel->setObjectName(QStringLiteral("exportJpgQuality_LBL"));
    mQualitySlider = new QSlider(Qt::Horizontal, mExportTab);
    mQualitySlider->setObjectName(QStringLiteral("exportJpgQuality_SLD"));
    // Slider and spin box are tied together later, so both need the same range and start value;
    // the narrower one would clamp what the other sends.
    mQualitySlider->setRange(10, 100);
    mQualitySlider->setValue(80);
    mQuality = spinBox(QStringLiteral("exportJpgQuality_SPB"), 10, 100, 1, 80, mExportTab);
    qualityRow->addWidget(mBitDepth);
    qualityRow->addSpacing(20);
    qualityRow->addWidget(mQualityLabel);
    qualityRow->addWidget(mQualitySlider, 1);
    qualityRow->addWidget(mQuality);
    grid->addLayout(qualityRow, 5, 2);
    mLimitSize = new QCheckBox(mExportTab);
    mLimitSize->setObjectName(QStringLiteral("outSize_CBX"));
    auto* sizeRow = new QHBoxLayout;
    sizeRow->setObjectName(QStringLiteral("horizontalLayout_7"));
    // The arrows step by 32, for instance from 1920 to 1952, but any whole number from 10 to 30000
    // can be typed.
    mSizeX = spinBox(QStringLiteral("outSizeX_SPB"), 10, 30000, 32, 1920, mExportTab);
    mSizeLabels[0] = new QLabel(mExportTab);
    mSizeLabels[0]->setObjectName(QStringLiteral("label_7"));
    mSizeY = spinBox(QStringLiteral("outSizeY_SPB"), 10, 30000, 32, 1080, mExportTab);
    mSizeLabels[1] = new QLabel(mExportTab);
    mSizeLabels[1]->setObjectName(QStringLiteral("label_2"));
    sizeRow->addWidget(mSizeX);
    sizeRow->addWidget(mSizeLabels[0]);
    sizeRow->addWidget(mSizeY);
    sizeRow->addWidget(mSizeLabels[1]);
    sizeRow->addStretch(1);
    grid->addWidget(mLimitSize, 6, 1);
    grid->addLayout(sizeRow, 6, 2);
    mCustomResolution = new QCheckBox(mExportTab);
    mCustomResolution->setObjectName(QStringLiteral("outResolution_CBX"));
    auto* resolutionRow = new QHBoxLayout;
    resolutionRow->setObjectName(QStringLiteral("horizontalLayout_9"));
    // Stepping down from 300 gives 200, 100 and then the minimum of 72, where the range stops the
    // last step.
    mResolution = spinBox(QStringLiteral("outResolution_SPB"), 72, 15000, 100, 300, mExportTab);
    mDpiLabel = new QLabel(mExportTab);
    mDpiLabel->setObjectName(QStringLiteral("label_8"));
    resolutionRow->addWidget(mResolution);
    resolutionRow->addWidget(mDpiLabel);
    resolutionRow->addStretch(1);
    grid->addWidget(mCustomResolution, 7, 1);
    grid->addLayout(resolutionRow, 7, 2);
    auto* saveGrid = new QGridLayout;
    saveGrid->setObjectName(QStringLiteral("gridLayout_8"));
    mSaveExport = new QPushButton(mExportTab);
    mSaveExport->setObjectName(QStringLiteral("save_export_PBN"));
    saveGrid->addWidget(mSaveExport, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    grid->addLayout(saveGrid, 8, 4);
    grid->setColumnStretch(2, 1);
    return mExportTab;
}

QWidget* CqvMainHotFolderWindow::buildProcessingPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("processingStack"));
    auto* layout = new QVBoxLayout(page);
    layout->setObjectName(QStringLiteral("processingStackLayout"));
    layout->setSpacing(5);
    layout->setContentsMargins(5, 5, 5, 5);
    mRunningTree = new CqvRunningHotFolderProcessTreeView(page);
    mRunningTree->setObjectName(QStringLiteral("hotFolderRunningProcessTreeView"));
    mRunningTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mRunningTree->setDropIndicatorShown(false);
    mRunningTree->setAlternatingRowColors(true);
    mRunningTree->setSelectionMode(QAbstractItemView::SingleSelection);
    mRunningTree->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    mRunningTree->setIndentation(20);
    mRunningTree->setRootIsDecorated(true);
    // With equal row heights the view need not measure each row, which keeps long lists quick.
    mRunningTree->setUniformRowHeights(true);
    mRunningTree->setSortingEnabled(true);
    mRunningTree->setAnimated(true);
    mRunningTree->setAllColumnsShowFocus(true);
    mRunningTree->header()->setHighlightSections(true);
    layout->addWidget(mRunningTree);
    return page;
}

QWidget* CqvMainHotFolderWindow::buildProcessedPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("processedStack"));
    auto* layout = new QVBoxLayout(page);
    layout->setObjectName(QStringLiteral("processedStackLayout"));
    layout->setSpacing(5);
    layout->setContentsMargins(5, 5, 5, 5);
    auto* splitter = new QSplitter(Qt::Horizontal, page);
    splitter->setObjectName(QStringLiteral("splitter"));
    splitter->setOpaqueResize(true);
    // Neither the tree nor the image can be dragged down to nothing; both also have a minimum
    // width of 100.
    splitter->setChildrenCollapsible(false);
    splitter->setStyleSheet(QStringLiteral(
        "QSplitter::handle {image: url(:/QV8_items/ControlParts/radiobutton_unchecked.png); width: 12px; height: 12px;}"));
    mFinishedTree = new CqvFinishedHotFolderProcessTreeView(splitter);
    mFinishedTree->setObjectName(QStringLiteral("hotFolderFinishedProcessTreeView"));
    mFinishedTree->setMinimumWidth(100);
    mFinishedTree->setDropIndicatorShown(false);
    mFinishedTree->setAlternatingRowColors(true);
    mFinishedTree->setSelectionMode(QAbstractItemView::SingleSelection);
    mFinishedTree->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    mFinishedTree->setRootIsDecorated(true);
    // Left off, unlike in the running tree, so that rows may differ in height; the slider below
    // changes the item height of the finished jobs.
    mFinishedTree->setUniformRowHeights(false);
    mFinishedTree->setSortingEnabled(true);
    mFinishedTree->setAnimated(true);
    mFinishedTree->setAllColumnsShowFocus(true);
    mFinishedTree->setWordWrap(true);
    mFinishedTree->header()->setHighlightSections(true);
    mThumbnail = new CqvImageFrame(splitter);
    mThumbnail->setObjectName(QStringLiteral("thumbnail_FRM"));
    mThumbnail->setMaximumSize(5000, 5000);
    mThumbnail->setFrameShape(QFrame::StyledPanel);
    mThumbnail->setFrameShadow(QFrame::Raised);
    mThumbnail->setMinimumWidth(100);
    // Both widgets already have the splitter as parent; these calls fix the order, with the tree
    // on the left and the image on the right.
    splitter->addWidget(mFinishedTree);
    splitter->addWidget(mThumbnail);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    // Starting widths only; the stretch factors above govern how a later change of the window's
    // width is shared.
    splitter->setSizes({760, 280});
    layout->addWidget(splitter, 1);
    auto* sliderRow = new QHBoxLayout;
    sliderRow->setObjectName(QStringLiteral("horizontalLayout_11"));
    mThumbnailSlider = new QSlider(Qt::Horizontal, page);
    mThumbnailSlider->setObjectName(QStringLiteral("thumbnail_SLD"));
    mThumbnailSlider->setMaximumWidth(200);
    mThumbnailSlider->setRange(20, 80);
    sliderRow->addWidget(mThumbnailSlider);
    sliderRow->addStretch(1);
    layout->addLayout(sliderRow);
    return page;
}

// Runs in the constructor and again after each language change, so it only sets texts and makes no
// widgets. The page buttons get theirs afterwards from updatePageHeaderTexts.
void CqvMainHotFolderWindow::retranslateUi()
{
    setWindowTitle(tr("Velmora 8 Kelvara"));
    //: Label for hot folder tab
    mPageLabels = QStringList {tr("Administration"), tr("Processing"), tr("Processed"), tr("Preferences")};
    mStartAll->setToolTip(justified(tr("Start all HotFolders")));
    mStopAll->setToolTip(justified(tr("Stop all HotFolders")));
    mSetupNavrel->setText(tr("Setup-Navrel"));
    mSetupNavrel->setToolTip(tr("Opens the Setup-Navrel, which will guide you step by step creating a new HotFolder."));
    mAdd->setText(tr("Add"));
    mAdd->setToolTip(justified(tr("Add new HotFolder; deselects the currently selected HotFolder and clears the "
                                  "HotFolder attributes for entering new values.")));
    mRemove->setText(tr("Remove"));
    mRemove->setToolTip(tr("Remove selected HotFolders"));
    mCopy->setText(tr("Copy"));
    mCopy->setToolTip(tr("Copy selected HotFolders"));
    retranslatePreferences();
    mAttributeTabs->setTabText(0, tr("General"));
    mAttributeTabs->setTabText(1, tr("CMS"));
    mAttributeTabs->setTabText(2, tr("Export"));
    mNameLabel->setText(tr("Name"));
    mName->setToolTip(tr("Name of the HotFolder"));
    mDescriptionLabel->setText(tr("Description"));
    mDescription->setToolTip(tr("Description of the HotFolder"));
    mPresetLabel->setText(tr("Preset"));
    mPreset->setToolTip(justified(tr("Choose a preset, which has been created with Velmora or RIR")));
    mPresetInfo->setToolTip(
        tr("Shows a detailed description of the administrated filters that are defined by the frame setting."));
    mPresetReload->setToolTip(tr("Refresh the list of presets, if you have created a new settings preset"));
    mPriorityLabel->setText(tr("Priority"));
    mPriority->setToolTip(tr("HotFolder priority; HotFolders with higher priority will be processed before "
                             "HotFolders with lower priority"));
    mSourceLabel->setText(tr("Source Folder"));
    mSource->setToolTip(tr("Source Folder which the HotFolder should monitor for incoming files"));
    mDestinationLabel->setText(tr("Destination Folder"));
    mDestination->setToolTip(tr("Destination Folder where the HotFolder should store processed files"));
    mErrorLabel->setText(tr("Error Folder"));
    mError->setToolTip(tr("Error Folder, where the HotFolder should move the original file if processing failed"));
    mArchiveLabel->setText(tr("Archive Folder"));
    mArchive->setToolTip(tr("Archive Folder where the HotFolder should move the original files after processing"));
    for (QPushButton* save : {mSaveGeneral, mSaveCms, mSaveExport}) {
        save->setText(tr("Save"));
        save->setToolTip(tr("Save changed attributes to HotFolder"));
    }
    // QT_TR_NOOP only marks the strings for the translators. The lookup happens in the loop below,
    // so each run uses the language installed at that time.
    const char* cmsTexts[] = {QT_TR_NOOP("Default input profile"), QT_TR_NOOP("Prefer embedded"),
        QT_TR_NOOP("Working space"), QT_TR_NOOP("Output profile"), QT_TR_NOOP("Rendering intent")};
    for (int i = 0; i < 5; ++i) mCmsLabels[i]->setText(tr(cmsTexts[i]));
    mAutomaticsLabel->setText(tr("Image Automatics"));
    mFrameFinding->setText(tr("Frame Finding"));
    mRename->setText(tr("Rename file to:"));
    mFileTypeLabel->setText(tr("File type"));
    mQualityLabel->setText(tr("Quality"));
    mLimitSize->setText(tr("Limit file size"));
    mSizeLabels[0]->setText(tr("x"));
    mSizeLabels[1]->setText(tr("pixels"));
    mCustomResolution->setText(tr("Specify output resolution"));
    mDpiLabel->setText(tr("dpi"));
    mThumbnailSlider->setToolTip(tr("Change row height for larger thumbnails"));
    // The first run finds the button without a text; later runs pass because mInitialised is set.
    // The current state is handed back in, so only the wording of the button changes.
    if (mDetails->text().isEmpty() || mInitialised) setDetailsVisible(detailsVisible());
}

// ---- page header and pages ----

void CqvMainHotFolderWindow::setUpPageHeader()
{
    mTabber->setStyleSheet(QStringLiteral(
        "CqvTabber > QToolButton {border-width: 0 2px 0 2px; padding: 5px 2px 0 2px;}CqvTabber > "
        "QToolButton:checked {border-image: url(:/QV8_items/ControlParts/hotfolder_tabber.png) 0 2 0 2 repeat "
        "stretch;}"));
    // Rendered in device pixels but shown at 40 logical ones: a ratio of 2 gives an 80 by 80
    // picture, which stays sharp.
    const int side = int(40 * mDevicePixelRatio);
    for (const char* file : {":/QV8_items/Buttons/hotfolder_administration.svg",
             ":/QV8_items/Buttons/hotfolder_processing.svg", ":/QV8_items/Buttons/hotfolder_processed.svg",
             ":/QV8_items/Buttons/hotfolder_preferences.svg"}) {
        const int id = mTabber->addTab(NqvSvgIcon::createIcon(QSize(side, side), QString::fromLatin1(file)), QString());
        mTabber->setTabIconSize(id, QSize(40, 40));
    }
    mTabber->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Can only run once the buttons exist, since it looks them up among the children of the tab
    // bar.
    updatePageHeaderTexts();
    {
        const QSignalBlocker blocker(mTabber);
        // Restoring the page is kept silent and also comes before the connection below, so the
        // stored index is not written back.
        mTabber->slotSetCurrentIndex(std::clamp(options().actualModeTabIndex(), 0, 3));
    }
    connect(mTabber, &CqvTabber::currentChanged, mInterface, &CqvMainHotFolderInterface::slotActModeIndexChanged);
}

void CqvMainHotFolderWindow::updatePageHeaderTexts()
{
    // Only direct children are taken, in the order in which they were added, so button i belongs
    // to page i.
    const QList<QToolButton*> tabs = mTabber->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    const QStringList tips {
        //: Tooltip in hotfolder main tab
        tr("Create, modify or delete HotFolders"),
        //: Tooltip in hotfolder main tab
        tr("View currently running HotFolder processes"),
        //: Tooltip in hotfolder main tab
        tr("View finished HotFolder processes"),
        //: Tooltip in Kelvara main tab
        tr("Change preferences for the Kelvara application")};
    // Guards both ends: fewer buttons than texts, or more buttons than the four pages.
    for (int i = 0; i < tabs.size() && i < 4; ++i) {
        tabs[i]->setText(mPageLabels.value(i));
        tabs[i]->setToolTip(tips.value(i));
    }
}

void CqvMainHotFolderWindow::showPage(int index)
{
    // the page buttons follow a page chosen elsewhere (the tray menu)
    if (index >= 0 && index < mStack->count() && mTabber->currentIndex() != index) {
        // Without the blocker the change would come back through slotActModeIndexChanged, which
        // calls this method again and stores the index.
        const QSignalBlocker blocker(mTabber);
        mTabber->slotSetCurrentIndex(index);
    }
    // Nothing to fade when the page is already shown or the index is out of range. With four
    // pages, 9 then shows page 3 and -2 shows page 0.
    if (index < 0 || index >= mStack->count() || index == mStack->currentIndex()) {
        mStack->setCurrentIndex(std::clamp(index, 0, mStack->count() - 1));
        return;
    }
    const int duration = options().animationMSecs();
    // A hidden window has nothing on screen to fade from, and a duration of 0 turns the effect
    // off.
    if (isVisible() && duration > 0) {
        QWidget* left = mStack->currentWidget();
        auto* fade = new CqvFadeoutWidget(this);
        fade->setObjectName(QStringLiteral("pageFade"));
        fade->setDuration(duration);
        // The picture of the old page must be taken before the stack switches. The page's geometry
        // is relative to the stack, so the stack's position is added to place the fade in the
        // window.
        fade->fadeOut(left->grab(), left->geometry().translated(mStack->pos()));
    }
    mStack->setCurrentIndex(index);
}

int CqvMainHotFolderWindow::currentPage() const
{
    return mStack->currentIndex();
}

void CqvMainHotFolderWindow::setUpAdministrationPage()
{
    // Not blocked: the tab widget must learn which page it shows, or its first change fades out
    // the page it showed before this one.
    mAttributeTabs->setCurrentIndex(std::clamp(options().actualAttributeTabIndex(), 0, 2));
    mAttributeTabs->setFadeDuration(options().animationMSecs());
    // Restored before the header signals are connected, so that the restoring itself is not stored
    // again as a user change.
    mHotFolderTable->restoreHeaderState(options().hotFolderListViewSettings());
    const auto icon = [this](QToolButton* button, const char* file) {
        // The button's own icon size in device pixels: a browse button of 24 by 24 at a ratio of 2
        // gets a 48 by 48 picture.
        const QSize size = button->iconSize() * mDevicePixelRatio;
        button->setIcon(NqvSvgIcon::createIcon(size, QString::fromLatin1(file)));
    };
    icon(mPresetReload, ":/QV8_items/Buttons/Reload.svg");
    icon(mPresetInfo, ":/QV8_items/Buttons/info.svg");
    for (QToolButton* browse : {mSourceBrowse, mDestinationBrowse, mErrorBrowse, mArchiveBrowse})
        icon(browse, ":/QV8_items/Buttons/browse.svg");
    mPresetInfo->hide();
    // Fills the preset and priority lists, so that both boxes have entries before a folder is
    // selected.
    setGeneralAttributes(SqvHotFolderGeneralAttributes());
    QHeaderView* header = mHotFolderTable->horizontalHeader();
    for (auto signal : {&QHeaderView::sectionMoved, &QHeaderView::sectionResized})
        connect(header, signal, mInterface, &CqvMainHotFolderInterface::slotHotFolderTableViewSettingsChanged);
    // A click on a header changes the sort order, which is part of the saved state, so it is
    // stored like a move or a resize.
    connect(header, &QHeaderView::sectionClicked, mInterface,
        &CqvMainHotFolderInterface::slotHotFolderTableViewSettingsChanged);
    // Name, preset and the four folder paths have slots of their own, which write each change
    // straight to the selected folder. Description and priority, like the CMS and export fields,
    // only set the changed mark.
    connect(mName, &QLineEdit::textChanged, mInterface, &CqvMainHotFolderInterface::slotHotFolderNameChanged);
    connect(mDescription, &QTextEdit::textChanged, mInterface, &CqvMainHotFolderInterface::slotHotFolderValueChanged);
    connect(mPreset, &QComboBox::currentTextChanged, mInterface,
        &CqvMainHotFolderInterface::slotHotFolderFrameSettingChanged);
    connect(mPresetInfo, &QToolButton::clicked, this, &CqvMainHotFolderWindow::slotShowFrameSettingsInfo);
    connect(mPresetReload, &QToolButton::clicked, this, [this] { slotRefreshFrameSettings(true); });
    connect(mPriority, qOverload<int>(&QComboBox::currentIndexChanged), mInterface,
        &CqvMainHotFolderInterface::slotHotFolderValueChanged);
    connect(mSource, &QLineEdit::textChanged, mInterface, &CqvMainHotFolderInterface::slotHotFolderSourceDirChanged);
    connect(mDestination, &QLineEdit::textChanged, mInterface, &CqvMainHotFolderInterface::slotHotFolderDestDirChanged);
    connect(mError, &QLineEdit::textChanged, mInterface, &CqvMainHotFolderInterface::slotHotFolderErrorDirChanged);
    connect(mArchive, &QLineEdit::textChanged, mInterface, &CqvMainHotFolderInterface::slotHotFolderArchiveDirChanged);
    connect(mAdd, &QPushButton::clicked, this, &CqvMainHotFolderWindow::slotAddHotFolder);
    connect(mSetupNavrel, &QPushButton::clicked, mInterface, &CqvMainHotFolderInterface::slotStartSetupWizard);
    connect(mRemove, &QPushButton::clicked, &controller(), &CqvHotFolderController::slotRemoveHotFolder);
    connect(mCopy, &QPushButton::clicked, &controller(), &CqvHotFolderController::slotCopyHotFolder);
    // clicked is raised by a click but not by setChecked, so the setChecked calls here and in
    // slotAddHotFolder do not toggle the details a second time.
    connect(mDetails, &QPushButton::clicked, this, &CqvMainHotFolderWindow::slotToggleDetails);
    setDetailsVisible(options().detailsVisible());
    // The button's state is the reverse of the option: checked stands for hidden details.
    mDetails->setChecked(!options().detailsVisible());
    // CMS tab
    for (QComboBox* box : {mCmsInput, mCmsInternal, mCmsOutput, mCmsIntent})
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), mInterface,
            &CqvMainHotFolderInterface::slotHotFolderValueChanged);
    connect(mCmsEmbedded, &QCheckBox::clicked, mInterface, &CqvMainHotFolderInterface::slotHotFolderValueChanged);
    // The boxes are already connected here, but setCmsAttributes blocks their signals, so filling
    // them does not set the changed mark.
    setCmsAttributes(CqvHotFolder::defaultCmsAttributes());
    // Export tab
    setExportAttributes(SqvHotFolderExportAttributes());
    connect(mFrameFinding, &QCheckBox::clicked, mInterface, &CqvMainHotFolderInterface::slotHotFolderValueChanged);
    for (QComboBox* box : {mAutomatics, mFileType, mBitDepth})
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), mInterface,
            &CqvMainHotFolderInterface::slotHotFolderValueChanged);
    connect(mRename, &QCheckBox::clicked, mInterface, &CqvMainHotFolderInterface::slotHotFolderValueChanged);
    // Check boxes with dependent fields have two connections, one for the changed mark and one to
    // enable the fields. setChecked raises neither, so setExportAttributes sets the enabled state
    // itself.
    connect(mRename, &QCheckBox::clicked, this, &CqvMainHotFolderWindow::slotRenamingEnabled);
    connect(mRenameBox, &CqvRenameOptions::signalValueChanged, mInterface,
        &CqvMainHotFolderInterface::slotHotFolderValueChanged);
    connect(mCustomResolution, &QCheckBox::clicked, this, &CqvMainHotFolderWindow::slotCustomOutputResolutionEnabled);
    connect(mCustomResolution, &QCheckBox::clicked, mInterface, &CqvMainHotFolderInterface::slotHotFolderValueChanged);
    connect(mLimitSize, &QCheckBox::clicked, this, &CqvMainHotFolderWindow::slotCustomOutputSizeEnabled);
    connect(mLimitSize, &QCheckBox::clicked, mInterface, &CqvMainHotFolderInterface::slotHotFolderValueChanged);
    for (QSpinBox* box : {mSizeX, mSizeY, mResolution})
        connect(box, &QSpinBox::textChanged, mInterface,
            &CqvMainHotFolderInterface::slotHotFolderValueChanged);
    // activated is raised only by a choice of the user. When code selects the type,
    // setExportAttributes calls the slot directly.
    connect(mFileType, qOverload<int>(&QComboBox::activated), this, &CqvMainHotFolderWindow::slotFileFormatChanged);
    // Dragging the slider to 90 sets the spin box to 90, and its valueChanged sets the slider to
    // 90 in turn. The chain ends there, because both then hold the same number.
    connect(mQualitySlider, &QSlider::sliderMoved, mQuality, &QSpinBox::setValue);
    connect(mQuality, qOverload<int>(&QSpinBox::valueChanged), mQualitySlider, &QSlider::setValue);
    connect(mQualitySlider, &QSlider::valueChanged, mInterface, &CqvMainHotFolderInterface::slotHotFolderValueChanged);
    connect(mQuality, qOverload<int>(&QSpinBox::valueChanged), mInterface,
        &CqvMainHotFolderInterface::slotHotFolderValueChanged);
    mAttributeTabs->setPageBackgrounds();
    for (QPushButton* save : {mSaveGeneral, mSaveCms, mSaveExport})
        connect(save, &QPushButton::clicked, &controller(), &CqvHotFolderController::slotSaveHotFolder);
}

void CqvMainHotFolderWindow::setUpProcessingPages()
{
    // Both trees follow the rule of the folder table: restore the header first, connect its
    // signals after.
    mRunningTree->restoreHeaderState(options().runningProcessListViewSettings());
    QHeaderView* running = mRunningTree->header();
    connect(running, &QHeaderView::sectionMoved, mInterface,
        &CqvMainHotFolderInterface::slotHotFolderProcessingTreeViewSettingsChanged);
    connect(running, &QHeaderView::sectionResized, mInterface,
        &CqvMainHotFolderInterface::slotHotFolderProcessingTreeViewSettingsChanged);
    connect(running, &QHeaderView::sectionClicked, mInterface,
        &CqvMainHotFolderInterface::slotHotFolderProcessingTreeViewSettingsChanged);
    mFinishedTree->restoreHeaderState(options().finishedProcessListViewSettings());
    // Relies on the finished jobs being there already; the interface loads them before it creates
    // this window.
    mFinishedTree->restoreExpandedFolders();
    QHeaderView* finished = mFinishedTree->header();
    connect(finished, &QHeaderView::sectionMoved, mInterface,
        &CqvMainHotFolderInterface::slotHotFolderProcessedTreeViewSettingsChanged);
    connect(finished, &QHeaderView::sectionResized, mInterface,
        &CqvMainHotFolderInterface::slotHotFolderProcessedTreeViewSettingsChanged);
    connect(finished, &QHeaderView::sectionClicked, mInterface,
        &CqvMainHotFolderInterface::slotHotFolderProcessedTreeViewSettingsChanged);
    connect(mFinishedTree, &CqvFinishedHotFolderProcessTreeView::signalSelectionChanged, this,
        &CqvMainHotFolderWindow::slotFinishedSelectionChanged);
    mThumbnailSlider->setRange(20, 80);
    // Set before valueChanged is connected, so the stored height is not written back to the
    // options at each start. A height outside 20 to 80 is clamped by the slider.
    mThumbnailSlider->setValue(options().finishedProcessItemHeight());
    connect(mThumbnailSlider, &QSlider::valueChanged, this, &CqvMainHotFolderWindow::slotHotFolderProcessedItemHeightChanged);
    mThumbnail->setLoadingThread(new CqvHotFolderLoadHiResImageThread(mThumbnail));
}

void CqvMainHotFolderWindow::setUpGlobalButtons()
{
    const int side = int(32 * mDevicePixelRatio);
    mStartAll->setIcon(NqvSvgIcon::createIcon(QSize(side, side), QStringLiteral(":/QV8_items/Buttons/hotfolder_start.svg")));
    mStopAll->setIcon(NqvSvgIcon::createIcon(QSize(side, side), QStringLiteral(":/QV8_items/Buttons/hotfolder_pause.svg")));
    mStartAll->setIconSize(QSize(32, 32));
    mStopAll->setIconSize(QSize(32, 32));
    connect(mStartAll, &QToolButton::clicked, &controller(), &CqvHotFolderController::slotActivateAllHotFolders);
    connect(mStopAll, &QToolButton::clicked, &controller(), &CqvHotFolderController::slotDeactivateAllHotFolders);
}

// ---- the attribute tabs ----

void CqvMainHotFolderWindow::setGeneralAttributes(const SqvHotFolderGeneralAttributes& attributes)
{
    const auto setText = [](QLineEdit* edit, const QString& text) {
        // Each field is blocked while it is filled. Otherwise the change slots would run and relay
        // would write the new text into whichever folder is selected at that moment.
        const QSignalBlocker blocker(edit);
        edit->setText(text);
    };
    setText(mName, attributes.name);
    {
        const QSignalBlocker blocker(mDescription);
        mDescription->setPlainText(attributes.description);
    }
    setText(mSource, attributes.sourceFolder);
    setText(mDestination, attributes.destinationFolder);
    setText(mError, attributes.errorFolder);
    setText(mArchive, attributes.archiveFolder);
    fillPresetComboBox(mPreset, attributes.presetName);
    // Holds until the end of the method and so covers the refill as well as the selection;
    // clearing and filling a box changes its index and would signal too.
    const QSignalBlocker blocker(mPriority);
    fillPriorityComboBox(mPriority);
    selectData(mPriority, attributes.priority);
}

SqvHotFolderGeneralAttributes CqvMainHotFolderWindow::generalAttributes() const
{
    SqvHotFolderGeneralAttributes attributes;
    attributes.name = mName->text();
    attributes.description = mDescription->toPlainText();
    const QVariant data = mPreset->currentData();
    // Three kinds of entry are told apart by their data. "not specified" carries -1 and gives an
    // empty name, a known preset carries its index from 0 upwards, and a name missing from the
    // list carries no data; the last two return their text.
    attributes.presetName = data.isValid() && data.toInt() < 0 ? QString() : mPreset->currentText();
    attributes.priority = mPriority->currentData().toInt();
    attributes.sourceFolder = mSource->text();
    attributes.destinationFolder = mDestination->text();
    attributes.errorFolder = mError->text();
    attributes.archiveFolder = mArchive->text();
    return attributes;
}

void CqvMainHotFolderWindow::fillPresetComboBox(QComboBox* box, const QString& presetName)
{
    // The fill and the selection stay silent together, so callers need no blocker of their own for
    // this box.
    const QSignalBlocker blocker(box);
    box->clear();
    //: first entry in hot folder general attributes panel of the frame settings menu
    box->addItem(tr("not specified"), -1);
    const QStringList names = controller().presetList();
    for (int i = 0; i < names.size(); ++i) box->addItem(names.at(i), i);
    // An empty name stands for no preset and selects the first entry; findText gives -1 for a name
    // that is not in the list.
    int index = presetName.isEmpty() ? 0 : box->findText(presetName, Qt::MatchExactly);
    // A folder can name a preset that the list does not hold. Its name is appended without data,
    // so it stays visible and is read back unchanged. With five known presets the box has entries
    // 0 to 5, and the extra one becomes entry 6.
    if (index < 0) {
        box->addItem(presetName, QVariant());
        index = box->count() - 1;
    }
    box->setCurrentIndex(index);
}

// Blocks no signals itself, and neither does the image automatics box below; their callers in this
// class do that. The priority is stored as item data, so the translated text plays no part in
// reading it back.
void CqvMainHotFolderWindow::fillPriorityComboBox(QComboBox* box)
{
    box->clear();
    for (int priority = 0; priority < 4; ++priority) box->addItem(CqvHotFolder::priorityText(priority), priority);
}

void CqvMainHotFolderWindow::fillImageAutomaticsComboBox(QComboBox* box)
{
    box->clear();
    // The word is looked up in the translation context of the filter options class, not in that of
    // this window, so its translation has to exist there.
    box->addItem(QStringLiteral("<") + QCoreApplication::translate("CqvFilterInterfaceOptions", "none")
            + QStringLiteral(">"),
        0);
    // The sequence is the order of the entries in the box, not a numeric one. The number travels
    // as item data, so moving an entry does not change what a folder stores.
    for (const unsigned type : {1u, 2u, 5u, 6u, 10u, 11u, 9u, 7u, 8u, 15u, 12u, 13u, 14u, 16u, 18u})
        box->addItem(CqvFilterInterfaceOptions::imageAutomaticsMenuIcon(type),
            CqvFilterInterfaceOptions::imageAutomaticsName(type), int(type));
}

void CqvMainHotFolderWindow::fillProfileBox(QComboBox* box, int list, const QString& path) const
{
    const QSignalBlocker blocker(box);
    box->clear();
    CqvEngineList& engines = CqvEngineList::instance();
    std::list<CqvProfileBase> profiles;
    // splice moves the list nodes over instead of copying the profiles.
    const auto append = [&profiles](std::list<CqvProfileBase> more) { profiles.splice(profiles.end(), more); };
    if (list == EqvInputList) append(engines.getInputProfiles(3, false));
    append(engines.getBidirectionalProfiles(3, false));
    if (list == EqvOutputList) append(engines.getOutputProfiles(3, false));
    int match = -1;
    for (const CqvProfileBase& profile : profiles) {
        QString description;
        profile.getDescription(description);
        const QString file = profile.getFilePath();
        // A profile without a description is listed under its file name without the last suffix:
        // paper.v2.icc shows as paper.v2.
        if (description.isEmpty()) description = QFileInfo(file).completeBaseName();
        box->addItem(description, file);
        box->setItemData(box->count() - 1, description, Qt::ToolTipRole);
        // Paths are compared without regard to case, and of several matches the last one counts.
        // When none matches, the first profile is selected below.
        if (file.compare(path, Qt::CaseInsensitive) == 0) match = box->count() - 1;
    }
    box->setCurrentIndex(match >= 0 ? match : 0);
}

void CqvMainHotFolderWindow::setCmsAttributes(const SqvHotFolderCmsAttributes& attributes)
{
    fillProfileBox(mCmsInput, EqvInputList, attributes.inputProfile);
    fillProfileBox(mCmsInternal, EqvWorkingList, attributes.workingSpace);
    fillProfileBox(mCmsOutput, EqvOutputList, attributes.outputProfile);
    {
        const QSignalBlocker blocker(mCmsEmbedded);
        mCmsEmbedded->setChecked(attributes.preferEmbedded);
    }
    const QSignalBlocker blocker(mCmsIntent);
    mCmsIntent->clear();
    // The data values are the ICC numbers of the rendering intents and are what renderingIntent
    // holds. If the entries are rearranged, each number must stay with its text.
    mCmsIntent->addItem(tr("Perceptual"), 0);
    mCmsIntent->addItem(tr("Rel. colorimetric"), 1);
    mCmsIntent->addItem(tr("Saturation"), 2);
    mCmsIntent->addItem(tr("Abs. colorimetric"), 3);
    selectData(mCmsIntent, attributes.renderingIntent);
}

SqvHotFolderCmsAttributes CqvMainHotFolderWindow::cmsAttributes() const
{
    SqvHotFolderCmsAttributes attributes;
    // Profiles are known by their file path; the description is for display only. A box without
    // entries gives an empty path.
    attributes.inputProfile = mCmsInput->currentData().toString();
    attributes.preferEmbedded = mCmsEmbedded->isChecked();
    attributes.workingSpace = mCmsInternal->currentData().toString();
    attributes.outputProfile = mCmsOutput->currentData().toString();
    attributes.renderingIntent = mCmsIntent->currentData().toInt();
    return attributes;
}

void CqvMainHotFolderWindow::setExportAttributes(const SqvHotFolderExportAttributes& attributes)
{
    {
        const QSignalBlocker blocker(mAutomatics);
        fillImageAutomaticsComboBox(mAutomatics);
        selectData(mAutomatics, attributes.imageAutomatics);
    }
    {
        const QSignalBlocker blocker(mRename);
        const QSignalBlocker boxBlocker(mRenameBox);
        // A mode other than 0 means that files are renamed. For mode 0 the box is unchecked and
        // the rename options are shown disabled.
        mRename->setChecked(attributes.renameScheme.mode() != 0);
        mRenameBox->setScheme(attributes.renameScheme);
        mRenameBox->setEnabled(mRename->isChecked());
    }
    {
        const QSignalBlocker blocker(mFrameFinding);
        mFrameFinding->setChecked(attributes.frameFinding);
    }
    {
        const QSignalBlocker blocker(mFileType);
        mFileType->clear();
        // The number is what a folder stores and what slotFileFormatChanged tests; the text is
        // only shown. The first pair is also the fallback for an unknown number.
        const std::pair<const char*, int> types[] = {{"JPEG", 20}, {"JP2", 6}, {"TIFF", 21}, {"PDF", 24}, {"PSD", 4}};
        for (const auto& type : types) mFileType->addItem(QString::fromLatin1(type.first), type.second);
        selectData(mFileType, attributes.fileType);
    }
    // Called by hand, since choosing an entry in code does not raise activated; without it the row
    // would still show the controls of the previous type.
    slotFileFormatChanged(mFileType->currentIndex());
    {
        const QSignalBlocker blocker(mBitDepth);
        mBitDepth->clear();
        mBitDepth->addItem(tr("8 bit"), 8);
        mBitDepth->addItem(tr("16 bit"), 16);
        selectData(mBitDepth, attributes.bitDepth);
    }
    {
        const QSignalBlocker slider(mQualitySlider);
        const QSignalBlocker spin(mQuality);
        // The link between the two works through signals, which are blocked here, so each one has
        // to be set.
        mQualitySlider->setValue(attributes.jpegQuality);
        mQuality->setValue(attributes.jpegQuality);
    }
    {
        const QSignalBlocker check(mLimitSize);
        const QSignalBlocker x(mSizeX);
        const QSignalBlocker y(mSizeY);
        // A default QSize is invalid and stands for no limit. The fields then show 1920 by 1080,
        // disabled, as a starting point for when the box is ticked.
        const bool limited = attributes.outputSize.isValid();
        mLimitSize->setChecked(limited);
        mSizeX->setEnabled(limited);
        mSizeY->setEnabled(limited);
        mSizeX->setValue(limited ? attributes.outputSize.width() : 1920);
        mSizeY->setValue(limited ? attributes.outputSize.height() : 1080);
    }
    const QSignalBlocker check(mCustomResolution);
    const QSignalBlocker spin(mResolution);
    // A resolution of 0 means that none is specified, and the disabled field shows 300. The field
    // takes whole numbers, so 299.7 appears as 299.
    const bool custom = attributes.resolution > 0;
    mCustomResolution->setChecked(custom);
    mResolution->setEnabled(custom);
    mResolution->setValue(custom ? int(attributes.resolution) : 300);
}

SqvHotFolderExportAttributes CqvMainHotFolderWindow::exportAttributes() const
{
    SqvHotFolderExportAttributes attributes;
    attributes.frameFinding = mFrameFinding->isChecked();
    attributes.imageAutomatics = mAutomatics->currentData().toInt();
    attributes.fileType = mFileType->currentData().toInt();
    attributes.bitDepth = mBitDepth->currentData().toInt();
    // With the box unchecked the scheme stays as constructed, whatever the disabled rename options
    // still show.
    if (mRename->isChecked()) {
        const CqvRenameScheme& scheme = mRenameBox->scheme();
        // Put together anew from the mode the rename box reports and the base name and start index
        // of its scheme.
        attributes.renameScheme = CqvRenameScheme(mRenameBox->mode(), scheme.baseName(), scheme.startIndex());
    }
    attributes.jpegQuality = mQuality->value();
    // Without a limit outputSize stays invalid, which setExportAttributes reads as an unchecked
    // box. The resolution below uses 0.0 in the same way.
    if (mLimitSize->isChecked()) attributes.outputSize = QSize(mSizeX->value(), mSizeY->value());
    attributes.resolution = mCustomResolution->isChecked() ? double(mResolution->value()) : 0.0;
    return attributes;
}

// Brings the tabs back to the values they had after set-up. The setters block their fields, so no
// folder is changed and the changed mark is not set.
void CqvMainHotFolderWindow::clearAttributes()
{
    setGeneralAttributes(SqvHotFolderGeneralAttributes());
    setCmsAttributes(CqvHotFolder::defaultCmsAttributes());
    setExportAttributes(SqvHotFolderExportAttributes());
}

void CqvMainHotFolderWindow::setAttributeTabsEnabled(bool enabled)
{
    // The pages are disabled, not the tab widget, so the user can still switch between the tabs to
    // read them.
    for (QWidget* tab : {mGeneralTab, mCmsTab, mExportTab}) tab->setEnabled(enabled);
}

void CqvMainHotFolderWindow::updateHotFolderButtons(int selectedCount)
{
    // Copying works on exactly one folder, removing on one or more: a count of 2 leaves only
    // Remove enabled.
    mCopy->setEnabled(selectedCount == 1);
    mRemove->setEnabled(selectedCount >= 1);
}

void CqvMainHotFolderWindow::focusHotFolderName()
{
    // The name field lies on the first tab, which has to be in front before the field can take the
    // focus.
    mAttributeTabs->setCurrentIndex(0);
    mName->setFocus();
    mName->selectAll();
}

void CqvMainHotFolderWindow::setGlobalControlsEnabled(bool enabled)
{
    mStartAll->setEnabled(enabled);
    mStopAll->setEnabled(enabled);
    // The table is locked together with the two buttons, so the selection cannot be changed
    // meanwhile either.
    mHotFolderTable->setEnabled(enabled);
}

void CqvMainHotFolderWindow::refreshHotFolderTable()
{
    mHotFolderTable->hideGuide();
    // An item view paints its cells on the viewport, so the update has to go there and not to the
    // view.
    mHotFolderTable->viewport()->update();
}

// Shows the controls that fit the type: JPEG (20) has only the quality, JP2 (6) quality and bit
// depth, TIFF (21) and PSD (4) only the bit depth, PDF (24) neither. Only the visibility changes,
// so exportAttributes still reads the values of hidden controls.
void CqvMainHotFolderWindow::slotFileFormatChanged(int index)
{
    const int type = mFileType->itemData(index).toInt();
    const bool quality = type == 20 || type == 6;
    for (QWidget* widget : std::initializer_list<QWidget*> {mQualityLabel, mQualitySlider, mQuality})
        widget->setVisible(quality);
    mBitDepth->setVisible(type != 20 && type != 24);
}

void CqvMainHotFolderWindow::slotRenamingEnabled(bool enabled)
{
    mRenameBox->setEnabled(enabled);
}

void CqvMainHotFolderWindow::slotCustomOutputResolutionEnabled(bool enabled)
{
    mResolution->setEnabled(enabled);
}

void CqvMainHotFolderWindow::slotCustomOutputSizeEnabled(bool enabled)
{
    mSizeX->setEnabled(enabled);
    mSizeY->setEnabled(enabled);
}

// Counts the names that are in only one of the lists. Old names A, B and new names B, C, D give
// two added and one removed, hence two lines. A renamed preset counts as one removed and one
// added. The result has at least one line, since equal lists give the message that nothing
// changed.
QStringList CqvMainHotFolderWindow::presetChangeMessages(const QStringList& oldNames, const QStringList& newNames)
{
    int added = 0, removed = 0;
    for (const QString& name : newNames)
        if (!oldNames.contains(name)) ++added;
    for (const QString& name : oldNames)
        if (!newNames.contains(name)) ++removed;
    QStringList lines;
    if (added == 1) lines << tr("There was one new frame setting!");
    else if (added > 1) lines << tr("There were %1 new frame settings!").arg(added);
    if (added == 0 && removed == 0)
        lines << tr("No new frame settings were found and no existing frame settings were deleted!");
    if (removed == 1) lines << tr("There was one frame setting removed!");
    else if (removed > 1) lines << tr("There were %1 frame settings removed.").arg(removed);
    return lines;
}

void CqvMainHotFolderWindow::reloadPresetComboBox(QComboBox* box)
{
    const QString current = box->currentText();
    controller().reloadPresets();
    // The arguments are worked out before the box is cleared, so its old data still tells whether
    // "not specified" was chosen; that choice is passed on as an empty name.
    fillPresetComboBox(box, box->currentData().isValid() && box->currentData().toInt() < 0 ? QString() : current);
}

void CqvMainHotFolderWindow::slotRefreshFrameSettings(bool withInformation)
{
    // Read before the reload, since the message compares this list with the one afterwards.
    const QStringList oldNames = controller().presetList();
    const QVariant data = mPreset->currentData();
    const QString current = data.isValid() && data.toInt() < 0 ? QString() : mPreset->currentText();
    controller().reloadPresets();
    // Comes after the reload, so that the folders are checked against the new list.
    controller().checkPresetsOfFolders();
    // The choice noted above is selected again; a preset that has vanished is appended by name and
    // so stays selected.
    fillPresetComboBox(mPreset, current);
    fillPresetRemovalList();
    const QStringList newNames = controller().presetList();
    // The reload button passes true; slotShowAndReload passes false, so that a message from a
    // second program start opens no box.
    if (!withInformation) return;
    showMessageBox(this, tr("Info"), tr("Reloaded frame settings!") + QString(25, QLatin1Char(' ')),
        presetChangeMessages(oldNames, newNames).join(QLatin1Char('\n')), QStringLiteral(":/QV8_items/Buttons/info.svg"));
}

void CqvMainHotFolderWindow::slotShowFrameSettingsInfo()
{
    qvDebug("CqvMainHotFolderWindow::slotShowFrameSettingsInfo");
}

void CqvMainHotFolderWindow::setDetailsVisible(bool visible)
{
    // an animation duration of 0 switches every fade off
    if (isVisible() && options().animationMSecs() > 0) {
        auto* fade = new CqvFadeoutWidget(this);
        fade->setDuration(kDetailsFadeMs);
        // The picture is taken before the tabs are shown or hidden, and fades out over the new
        // layout.
        fade->fadeOut(grab(), rect());
    }
    mAttributeTabs->setVisible(visible);
    // Drops the icon that buildAdministrationPage set through the style sheet, so that it does not
    // compete with the setIcon calls below.
    mDetails->setStyleSheet(QString());
    if (visible) {
        mDetails->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/down.png")));
        mDetails->setText(tr("Hide Details"));
        mDetails->setToolTip(tr("Hides the lower part of the window t containing the detailed attributes of a selected "
                                "HotFolder."));
    } else {
        mDetails->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/up.png")));
        mDetails->setText(tr("Show Details"));
        mDetails->setToolTip(tr("Shows the lower part of the window containing the detailed attributes of the "
                                "selected HotFolder."));
    }
}

bool CqvMainHotFolderWindow::detailsVisible() const
{
    // isHidden tells whether the tabs themselves were hidden. isVisible would also be false while
    // the whole window is hidden.
    return !mAttributeTabs->isHidden();
}

void CqvMainHotFolderWindow::slotToggleDetails()
{
    // The click has already switched the button when this runs: checked now means that the details
    // are to be hidden.
    const bool visible = !mDetails->isChecked();
    setDetailsVisible(visible);
    options().setDetailsVisible(visible);
}

void CqvMainHotFolderWindow::slotAddHotFolder()
{
    // A new folder is filled in through the attribute tabs, so closed details are opened first.
    // setChecked raises no clicked, which is why visibility and option are set here as well.
    if (!detailsVisible()) {
        mDetails->setChecked(false);
        setDetailsVisible(true);
        options().setDetailsVisible(true);
    }
    controller().newHotFolder(false);
}

// ---- the Processed page ----

void CqvMainHotFolderWindow::slotFinishedSelectionChanged(QList<CqvFinishedHotFolderProcess*> selected)
{
    // An image belongs to exactly one job. With none or several selected, the empty image and the
    // null job clear the frame.
    if (selected.size() == 1)
        mThumbnail->setImage(selected.first()->thumbnail(), selected.first());
    else
        mThumbnail->setImage(QImage(), nullptr);
}

void CqvMainHotFolderWindow::slotHotFolderProcessedItemHeightChanged(int pixels)
{
    // The model applies the height now; the option brings it back at the next start, when
    // setUpProcessingPages sets the slider from it.
    controller().finishedJobModel()->setItemHeight(pixels);
    options().setFinishedProcessItemHeight(pixels);
}

void CqvMainHotFolderWindow::slotAbout()
{
    qvDebug("CqvMainHotFolderWindow::slotAbout");
    CqvAboutDialog::showAboutBox();
}

// ---- window events ----

void CqvMainHotFolderWindow::storeGeometry()
{
    // Qt counts the window frame in pos() but not in size(). Closing, hiding and the destructor
    // all store through this one place, under the same key.
    mGeometry->setPosition(kGeometryKey, pos());
    mGeometry->setSize(kGeometryKey, size());
    mGeometry->save();
}

void CqvMainHotFolderWindow::closeEvent(QCloseEvent* event)
{
    CqvHotFolderOptions& opts = options();
    // In background mode closing only hides the window and the program goes on; slotShowAndRaise
    // or a page entry of the tray menu brings it back. Otherwise closing is a request to end the
    // program.
    if (opts.backgroundMode()) {
        // Gone at once: its geometry and the options reach the disk after, which on a busy disk
        // takes a while. A hidden window keeps its place and size.
        hide();
        // By default Qt ends the application when its last window is closed, so the event must not
        // be accepted here.
        event->ignore();
        storeGeometry();
        opts.save();
        return;
    }
    // Stored before the exit is requested, so that the place and the options are kept even when a
    // busy folder holds the exit up.
    storeGeometry();
    opts.save();
    if (controller().requestExit(true)) {
        event->accept();
        QCoreApplication::quit();
        return;
    }
    // The request was not granted at once, but no folder is busy, so the program ends all the
    // same. With a folder still busy the close is ignored and the window stays open.
    if (!controller().isAnyFolderBusy()) {
        opts.save();
        QCoreApplication::quit();
    }
    event->ignore();
}

// The widths are measured here because fonts and styles are settled by the time the window is
// shown. The work is repeated on each show, which also picks up the texts of a language changed
// while the window was hidden.
void CqvMainHotFolderWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // the longest texts fit: the viewer field holds its placeholder beside its clear button
    mViewer->setMinimumWidth(std::max(mLanguage->sizeHint().width(),
        mViewer->clearButtonMargin() + mViewer->fontMetrics().horizontalAdvance(mViewer->placeholderText())));
    mPreferenceBox->setMinimumWidth(mPreferenceBox->sizeHint().width());
}

void CqvMainHotFolderWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The event can arrive while the constructor is still running, when some widgets may not
    // exist; the constructor sets the texts itself in that case.
    if (event->type() != QEvent::LanguageChange || !mInitialised) return;
    // Goes first, because it renews the page labels that the page buttons and the tray menu show.
    retranslateUi();
    updatePageHeaderTexts();
    mHotFolderTable->retranslate();
    controller().retranslate();
    if (mInterface) mInterface->setupTrayMenu();
}

bool CqvMainHotFolderWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The description is left out, so Enter there starts a new line as usual.
    const bool field = watched == mName || watched == mSource || watched == mDestination || watched == mError
        || watched == mArchive;
    if (field && event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // click acts like the mouse, so it does nothing while the general tab is disabled, as
            // it is for an active folder.
            mSaveGeneral->click();
            // The key release ends here; all other events go on to the base class.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
