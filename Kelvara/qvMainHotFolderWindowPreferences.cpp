// The preferences page of the colour server's window: every control writes its option at once.
#include "Base/qvLanguages.h"
#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvImageFileTIF.h"
#include "Files/qvSvgIcon.h"
#include "Image/qvBitmapBase.h"
#include "Kelvara/qvAnimatedTabWidget.h"
#include "Kelvara/qvApplicationChoserDialog.h"
#include "Kelvara/qvExecutableDisplayLineEdit.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvKelvaraSystem.h"
#include "Kelvara/qvMainHotFolderInterface.h"
#include "Kelvara/qvMainHotFolderWindow.h"
#include "Platform/qvPlatformShell.h"
#include "Widgets/qvCheckBoxListWidget.h"
#include "Widgets/qvSlider.h"
#include "Window/qvWindowGeometryStore.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryFile>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>

#include <cerrno>
#include <memory>
#include <unistd.h>

namespace {
// Both the restoring and the saving in slotOpenViewerSelectionDialog go through this key. With a
// changed spelling, a geometry stored earlier is no longer found.
const std::string kChooserGeometryKey = "ApplicationChoseDialog";
// In pixels. fillPresetRemovalList multiplies it by the number of rows shown and adds 4, so three
// presets give 21 * 3 + 4 = 67.
constexpr int kPresetRowHeight = 21;
constexpr int kPresetRowsShown = 5;

// The label comes back without text: retranslatePreferences fills it in, so that a language change
// can set it again. The parent owns it.
QLabel* prefLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

CqvHotFolderOptions& options()
{
    return CqvHotFolderOptions::instance();
}

// The test image written once: as a file of a fresh name beside it, then linked under its
// name only when that name is free, so that a name planted in the folder (a link, say) is never
// written through or replaced.
bool writeTestImageOnce(const QString& path)
{
    // exists() follows links, so a link whose target is gone would look like a free name.
    // isSymLink() is therefore asked first, and a directory or other special entry is turned away
    // as well.
    const QFileInfo existing(path);
    if (existing.isSymLink() || (existing.exists() && !existing.isFile())) {
        qvDebug(QStringLiteral("CqvMainHotFolderWindow::slotTestApplicationViewerWithImage: %1 is no file of ours").arg(path));
        return false;
    }
    // A plain file already under the name is taken as it is, so a second test in the same process
    // writes nothing.
    if (existing.exists()) return true;
    // The fresh file has to lie in the same folder because a hard link cannot cross file systems.
    // Its destructor removes the fresh name on every way out of this function. After a successful
    // link the data stays reachable under the final name.
    QTemporaryFile fresh(path + QStringLiteral(".XXXXXX"));
    if (!fresh.open()) return false;
    // Closing does not delete the file, since that happens only in the destructor. The TIF writer
    // below opens it again by its name.
    fresh.close();
    const std::unique_ptr<CqvBitmapBase> bitmap(createBitmapFromQImage(QImage(QStringLiteral(":/standard.jpg"))));
    CqvImageFileTIF tif;
    // The writer is given the path with a "file:" prefix, while the Qt and system calls here work
    // with the plain path. The null test has to stand before the dereference in the same
    // condition.
    if (!bitmap || !tif.saveBitmap(QStringLiteral("file:") + fresh.fileName(), *bitmap)) {
        qvDebug(QStringLiteral("CqvMainHotFolderWindow::slotTestApplicationViewerWithImage: could not write %1").arg(path));
        return false;
    }
    // link() fails with EEXIST when the name is taken and leaves the present entry untouched,
    // where a rename would silently replace it. EEXIST is not treated as a failure here: someone
    // else created the name after the first test, and the last line decides whether the result can
    // be used.
    if (::link(QFile::encodeName(fresh.fileName()).constData(), QFile::encodeName(path).constData()) != 0
        && errno != EEXIST)
        return false;
    // Asked with new QFileInfo objects, because the one above caches what it saw before the link.
    // This also covers the EEXIST case, where the entry may be a link or a directory.
    return QFileInfo(path).isFile() && !QFileInfo(path).isSymLink();
}
} // namespace

// Only creates and arranges the widgets. Texts come from retranslatePreferences, values and
// connections from setUpPreferencesPage, and both need the members set here. The page has no
// parent, so the caller has to place it somewhere that takes ownership.
QWidget* CqvMainHotFolderWindow::buildPreferencesPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("preferenceStack"));
    auto* outer = new QGridLayout(page);
    outer->setObjectName(QStringLiteral("gridLayout_4"));
    outer->setHorizontalSpacing(5);
    outer->setVerticalSpacing(10);
    outer->setContentsMargins(5, 5, 5, 5);
    mPreferenceBox = new QGroupBox(page);
    mPreferenceBox->setObjectName(QStringLiteral("preference_GB"));
    mPreferenceBox->setMinimumSize(100, 100);
    outer->addWidget(mPreferenceBox, 1, 1);
    // The empty rows 0 and 2 and the empty columns 0 and 2 share all surplus space equally, which
    // keeps the box in the middle of the page.
    outer->setRowStretch(0, 1);
    outer->setRowStretch(2, 1);
    outer->setColumnStretch(0, 1);
    outer->setColumnStretch(2, 1);

    // Labels stand in column 1, controls in column 3 and the extra buttons in column 4. The
    // settings fill rows 1 to 8, and the empty rows 0 and 9 take up the spare height. A ninth
    // setting would need the lower stretch row moved down.
    auto* grid = new QGridLayout(mPreferenceBox);
    grid->setObjectName(QStringLiteral("pref_gridLayout"));
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(9, 1);
    QGroupBox* box = mPreferenceBox;
    mLanguageLabel = prefLabel("language_LBL", box);
    mLanguage = new QComboBox(box);
    mLanguage->setObjectName(QStringLiteral("language_CBB"));
    mLanguage->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    grid->addWidget(mLanguageLabel, 1, 1);
    // The alignment keeps the box at the width of its contents. Without it the box would be
    // stretched over the whole column, whose width the widest control decides.
    grid->addWidget(mLanguage, 1, 3, Qt::AlignLeft);
    mRunInBackgroundLabel = prefLabel("runInBackground_LBL", box);
    mRunInBackground = new QCheckBox(box);
    mRunInBackground->setObjectName(QStringLiteral("runInBackground_CBX"));
    grid->addWidget(mRunInBackgroundLabel, 2, 1);
    grid->addWidget(mRunInBackground, 2, 3);
    mAutoStartLabel = prefLabel("autoStart_LBL", box);
    mAutoStart = new QCheckBox(box);
    mAutoStart->setObjectName(QStringLiteral("autoStart_CBX"));
    grid->addWidget(mAutoStartLabel, 3, 1);
    grid->addWidget(mAutoStart, 3, 3);

    auto* animationLabelGrid = new QGridLayout;
    animationLabelGrid->setObjectName(QStringLiteral("gridLayout_9"));
    animationLabelGrid->setSpacing(0);
    animationLabelGrid->setContentsMargins(0, 0, 0, 5);
    mAnimationLabel = prefLabel("animation_duration_LBL", box);
    animationLabelGrid->addWidget(mAnimationLabel, 0, 0, Qt::AlignBottom);
    grid->addLayout(animationLabelGrid, 4, 1);
    auto* animationGrid = new QGridLayout;
    animationGrid->setObjectName(QStringLiteral("gridLayout_10"));
    animationGrid->setSpacing(0);
    mAnimationSlow = new QLabel(box);
    mAnimationSlow->setObjectName(QStringLiteral("animation_slow_LBL"));
    mAnimationFast = new QLabel(box);
    mAnimationFast->setObjectName(QStringLiteral("animation_fast_LBL"));
    mAnimationFast->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mAnimation = new CqvSlider(Qt::Horizontal, box);
    mAnimation->setObjectName(QStringLiteral("animation_duration_SLD"));
    // With the range of 0 to 1000 that setUpPreferencesPage sets, one page step is 20 ms, so 50
    // steps lead from one end to the other.
    mAnimation->setPageStep(20);
    // slow (1000 ms) at the left, fast (0 ms) at the right
    mAnimation->setInvertedAppearance(true);
    animationGrid->addWidget(mAnimationSlow, 0, 0);
    animationGrid->addWidget(mAnimationFast, 0, 1);
    animationGrid->addWidget(mAnimation, 1, 0, 1, 2);
    grid->addLayout(animationGrid, 4, 3);

    mDataBaseDurationLabel = prefLabel("process_database_duration_LBL", box);
    mDataBaseDuration = new QSpinBox(box);
    mDataBaseDuration->setObjectName(QStringLiteral("process_database_duration_SBX"));
    // The minimum has to stay 0: Qt shows the special text "forever" exactly when the value equals
    // the minimum.
    mDataBaseDuration->setRange(0, 999);
    grid->addWidget(mDataBaseDurationLabel, 5, 1);
    grid->addWidget(mDataBaseDuration, 5, 3, Qt::AlignLeft);
    mSortingLabel = prefLabel("process_sorting_LBL", box);
    mSorting = new QComboBox(box);
    mSorting->setObjectName(QStringLiteral("process_sorting_CBB"));
    mSorting->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    grid->addWidget(mSortingLabel, 6, 1);
    grid->addWidget(mSorting, 6, 3, Qt::AlignLeft);

    mViewerLabel = prefLabel("view_application_LBL", box);
    mViewer = new CqvExecutableDisplayLineEdit(box);
    mViewer->setObjectName(QStringLiteral("view_application_LED"));
    grid->addWidget(mViewerLabel, 7, 1);
    grid->addWidget(mViewer, 7, 3);
    auto* viewerButtons = new QHBoxLayout;
    viewerButtons->setObjectName(QStringLiteral("viewer_button_horizontalLayout"));
    viewerButtons->setSpacing(10);
    viewerButtons->setSizeConstraint(QLayout::SetFixedSize);
    mViewerChoose = new QToolButton(box);
    mViewerChoose->setObjectName(QStringLiteral("view_application_TBN"));
    mViewerChoose->setIconSize(QSize(24, 24));
    mViewerTest = new QPushButton(box);
    mViewerTest->setObjectName(QStringLiteral("test_application_PBN"));
    mViewerTestWithImage = new QPushButton(box);
    mViewerTestWithImage->setObjectName(QStringLiteral("test_application_with_image_PBN"));
    mViewerTestWithImage->setMinimumWidth(100);
    viewerButtons->addWidget(mViewerChoose);
    viewerButtons->addWidget(mViewerTest);
    viewerButtons->addWidget(mViewerTestWithImage);
    viewerButtons->addStretch(1);
    grid->addLayout(viewerButtons, 7, 4);

    mPresetRemovalLabel = prefLabel("view_application_LBL_2", box);
    mPresetRemovalList = new CqvCheckBoxListWidget(box);
    mPresetRemovalList->setObjectName(QStringLiteral("frame_settings_LST"));
    mPresetRemovalList->setDropIndicatorShown(false);
    // Selected rows and marked rows are two different things here. What gets removed depends on
    // the check boxes alone, not on the highlighted rows.
    mPresetRemovalList->setSelectionMode(QAbstractItemView::MultiSelection);
    mPresetRemovalList->setUniformItemSizes(true);
    mPresetRemove = new QToolButton(box);
    mPresetRemove->setObjectName(QStringLiteral("frame_settings_remove_TBN"));
    mPresetRemove->setIconSize(QSize(24, 24));
    grid->addWidget(mPresetRemovalLabel, 8, 1, Qt::AlignRight | Qt::AlignTop);
    grid->addWidget(mPresetRemovalList, 8, 3);
    grid->addWidget(mPresetRemove, 8, 4, Qt::AlignLeft | Qt::AlignTop);

    // The order in which the Tab key walks through the page, following the rows from top to
    // bottom. A new control has to be entered here at its place.
    QWidget* order[] = {mLanguage, mRunInBackground, mAutoStart, mAnimation, mDataBaseDuration, mSorting, mViewer,
        mViewerChoose, mViewerTest, mViewerTestWithImage, mPresetRemovalList, mPresetRemove};
    // Links each widget to the one before it, hence the start at 1: twelve widgets give eleven
    // pairs.
    for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
    return page;
}

// Sets every text of the page anew, so it can run again after each language change. It needs the
// widgets of buildPreferencesPage. The language box is left out because its entries do not depend
// on the current language.
void CqvMainHotFolderWindow::retranslatePreferences()
{
    mLanguageLabel->setText(tr("Language"));
    // The list type is spelled out because a label and a combo box pointer have no common type
    // that a plain braced list could deduce.
    for (QWidget* w : std::initializer_list<QWidget*> {mLanguageLabel, mLanguage}) w->setToolTip(tr("Select a language"));
    mRunInBackgroundLabel->setText(tr("Run in background"));
    for (QWidget* w : std::initializer_list<QWidget*> {mRunInBackgroundLabel, mRunInBackground})
        w->setToolTip(tr("If activated, the HotFolder will keep running even if the user interface is closed. The user "
                         "interface can be reopened by clicking the HotFolder system tray icon."));
    mAutoStartLabel->setText(tr("Autostart"));
    for (QWidget* w : std::initializer_list<QWidget*> {mAutoStartLabel, mAutoStart})
        w->setToolTip(tr("If activated, the HotFolder will be started automatically, when starting your computer"));
    mAnimationLabel->setText(tr("Animation duration"));
    // The markup is kept out of the translated string and put around it afterwards, so translators
    // see only the sentence.
    mAnimationLabel->setToolTip(QStringLiteral("<html><head/><body><p align=\"justify\">%1</p></body></html>")
                                    .arg(tr("Sets the dock widget animation speed. The slider will adjust animation "
                                            "duration between 1 second (slow) and 0 seconds (fast, no animation).")));
    mAnimationSlow->setText(tr("slow"));
    mAnimationFast->setText(tr("fast"));
    mAnimation->setToolTip(tr("Sets the animation speed for several elements of the user interface. The slider will "
                              "adjust animation duration between 1 second (slow) and 0 seconds (fast, no animation)."));
    mDataBaseDurationLabel->setText(tr("Keep old entries in database"));
    mDataBaseDurationLabel->setToolTip(tr("Number of days old entries of processed files will be kept in the database. "
                                          "A value of 0 means that entries are kept forever."));
    mDataBaseDuration->setPrefix(tr("for "));
    mDataBaseDuration->setSuffix(tr(" days"));
    // Shown in place of number, prefix and suffix when the value is 0. A value of 30 reads "for 30
    // days", a value of 0 just "forever".
    mDataBaseDuration->setSpecialValueText(tr("forever"));
    mDataBaseDuration->setToolTip(tr("Number of days old entries of processed files will be kept in the database."));
    mSortingLabel->setText(tr("Start processing files sorted by"));
    const QString sortingTip = tr("When a HotFolder is started it analyzes its source directory. Depending on the chosen "
                                  "menus value the list of current image files is sorted and then processed.");
    mSortingLabel->setToolTip(sortingTip);
    mSorting->setToolTip(QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(sortingTip));
    // The entries themselves are translated, so the list is built again. The chosen entry is taken
    // back from the options.
    fillSortingComboBox();
    mViewerLabel->setText(tr("Set application for viewing images"));
    const QString viewerTip =
        tr("Please select an application for viewing image files, otherwise the default image viewer will be used.");
    mViewerLabel->setToolTip(viewerTip);
    mViewer->setToolTip(viewerTip);
    mViewer->setPlaceholderText(tr("<Default Image Viewer>"));
    mViewerChoose->setToolTip(tr("Open a dialog for choosing an application"));
    mViewerTest->setText(tr("Test"));
    mViewerTest->setToolTip(tr("Click to open the administrated image viewer"));
    mViewerTestWithImage->setText(tr("Test with image"));
    mViewerTestWithImage->setToolTip(tr("Click to open the administrated image viewer"));
    mPresetRemovalLabel->setText(tr("Remove selected frame settings"));
    mPresetRemove->setToolTip(tr("Delete marked frame settings"));
}

// The position in the list is the stored value: 0 for name, 1 for creation date, 2 for size.
// Reordering the entries would change the meaning of settings already saved.
void CqvMainHotFolderWindow::fillSortingComboBox()
{
    // Clearing and refilling moves the current index to -1 and then to 0. Unblocked, each move
    // would reach slotInitialProcessSortingChanged and overwrite the option before the last line
    // reads it.
    const QSignalBlocker blocker(mSorting);
    mSorting->clear();
    mSorting->addItems({tr("Name"), tr("Creation Date"), tr("Size")});
    mSorting->setCurrentIndex(options().initialProcessSorting());
}

// Each entry carries its language number as item data. slotLanguageChanged reads that number and
// not the row, so the order of the list is free to change.
void CqvMainHotFolderWindow::fillLanguageComboBox()
{
    const QSignalBlocker blocker(mLanguage);
    mLanguage->clear();
    // Each language names itself, as in the scanning program's list.
    for (const NqvLanguages::SqvLanguage& language : NqvLanguages::languages())
        mLanguage->addItem(QIcon(QLatin1String(language.icon)), NqvLanguages::ownName(language.number), language.number);
    // Lets the list open in full length instead of scrolling after Qt's default of ten entries.
    mLanguage->setMaxVisibleItems(mLanguage->count());
    // findData returns -1 for a language number that is not in the list, which leaves the box
    // without a selection.
    mLanguage->setCurrentIndex(mLanguage->findData(options().language()));
}

// Brings the stored options into the controls first and connects afterwards, so that loading a
// value does not write it straight back. It is meant to run once after buildPreferencesPage, since
// a second run would double the connections and each change would be handled twice.
void CqvMainHotFolderWindow::setUpPreferencesPage()
{
    fillLanguageComboBox();
    mPreferenceBox->setStyleSheet(QStringLiteral("QGroupBox {background: rgb(228, 228, 228);}"));
    mRunInBackground->setChecked(options().backgroundMode());
    mAutoStart->setChecked(options().autoStart());
    // The range has to come before the value. A slider starts with 0 to 99, so a stored 300 would
    // be cut to 99.
    mAnimation->setRange(0, 1000);
    mAnimation->setValue(options().animationMSecs());
    mDataBaseDuration->setValue(options().processDataBaseDuration());
    fillSortingComboBox();
    // activated comes only from a choice by the user, not from setCurrentIndex, so filling the box
    // in code cannot start a language change.
    connect(mLanguage, qOverload<int>(&QComboBox::activated), this, &CqvMainHotFolderWindow::slotLanguageChanged);
    // clicked, unlike toggled, is not sent by setChecked, so the option is written only when the
    // user acts.
    connect(mRunInBackground, &QCheckBox::clicked, this, &CqvMainHotFolderWindow::slotRunInBackgroundModeChanged);
    connect(mAutoStart, &QCheckBox::clicked, this, &CqvMainHotFolderWindow::slotAutoStartModeChanged);
    // With the slider's default tracking this arrives for each value passed while dragging, not
    // just for the final one.
    connect(mAnimation, &QSlider::valueChanged, this, &CqvMainHotFolderWindow::slotAnimationDurationChanged);
    connect(mDataBaseDuration, qOverload<int>(&QSpinBox::valueChanged), this,
        &CqvMainHotFolderWindow::slotProcessDataBaseDurationChanged);
    connect(mSorting, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &CqvMainHotFolderWindow::slotInitialProcessSortingChanged);
    // Draws the icon at the size in device pixels so that it stays sharp: 24 x 24 at a ratio of 2
    // is rendered as 48 x 48. The button's icon size must be set beforehand.
    const auto icon = [this](QToolButton* button, const char* file) {
        button->setIcon(NqvSvgIcon::createIcon(button->iconSize() * mDevicePixelRatio, QString::fromLatin1(file)));
    };
    icon(mViewerChoose, ":/QV8_items/Buttons/browse.svg");
    mViewer->setExecutable(options().imageViewerApplication());
    connect(mViewer, &CqvExecutableDisplayLineEdit::signalCleared, this, &CqvMainHotFolderWindow::slotViewerCleared);
    connect(mViewerChoose, &QToolButton::clicked, this, &CqvMainHotFolderWindow::slotOpenViewerSelectionDialog);
    connect(mViewerTest, &QPushButton::clicked, this, &CqvMainHotFolderWindow::slotTestApplicationViewer);
    connect(mViewerTestWithImage, &QPushButton::clicked, this, &CqvMainHotFolderWindow::slotTestApplicationViewerWithImage);
    icon(mPresetRemove, ":/QV8_items/Buttons/dellayer.svg");
    connect(mPresetRemove, &QToolButton::clicked, this, &CqvMainHotFolderWindow::slotRemoveCheckedFrameSettings);
    // a mark is a check box of the list: its changes count as the selection of presets to remove
    connect(mPresetRemovalList, &QListWidget::itemSelectionChanged, this,
        &CqvMainHotFolderWindow::slotFrameSettingSelectionChanged);
    connect(mPresetRemovalList, &QListWidget::itemChanged, this, &CqvMainHotFolderWindow::slotFrameSettingSelectionChanged);
    mPresetRemove->setEnabled(false);
    fillPresetRemovalList();
    const QString buttonStyle = QStringLiteral(
        "QPushButton {border-image: none; border-color:none; padding: 5px 10px 5px 10px; min-width: 60px} "
        "QPushButton:hover {border-image: none; border-color:none;padding: 3px 10px 3px 10px; min-width: 60px}");
    mViewerChoose->setStyleSheet(buttonStyle);
    mViewerTestWithImage->setStyleSheet(buttonStyle);
    // Without a chosen viewer there is no program this button could start. The button for the test
    // with an image stays usable, and its slot hands the empty viewer name on.
    mViewerTest->setEnabled(!options().imageViewerApplication().isEmpty());
}

// Builds the list anew from the controller's presets, which drops all marks. Besides the setup, it
// runs after a language change, for the translated tooltips, and after a removal.
void CqvMainHotFolderWindow::fillPresetRemovalList()
{
    mPresetRemovalList->clear();
    const QStringList names = CqvHotFolderController::instance().presetList();
    for (const QString& name : names)
        //: Tooltip of frame setting list entry
        mPresetRemovalList->addCheckableItem(name, tr("Select frame setting for deleting"), false);
    // At least one row keeps an empty list visible, and beyond five rows the list scrolls. No
    // preset gives 21 * 1 + 4 = 25 pixels, twelve presets give 21 * 5 + 4 = 109.
    const int rows = std::clamp(int(names.size()), 1, kPresetRowsShown);
    mPresetRemovalList->setFixedHeight(kPresetRowHeight * rows + 4);
    // Clearing the list sends no itemChanged, so the remove button would stay enabled for marks
    // that are gone.
    slotFrameSettingSelectionChanged();
}

// Carries the contents of the three attribute tabs over the change of language: read them,
// translate, put them back. Edits not yet saved thus survive whatever the retranslation does to
// the fields.
void CqvMainHotFolderWindow::slotLanguageChanged(int index)
{
    const SqvHotFolderGeneralAttributes general = generalAttributes();
    const SqvHotFolderCmsAttributes cms = cmsAttributes();
    const SqvHotFolderExportAttributes output = exportAttributes();
    const int language = mLanguage->itemData(index).toInt();
    translateQApp(language);
    // the language change reaches this window now, not after the values below are back
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    retranslatePreferences();
    // The tooltips of the rows were translated when the rows were created, so the rows have to be
    // made again. Marks set before the language change are lost with them.
    fillPresetRemovalList();
    options().setLanguage(language);
    // Has to be asked before the values are put back, because filling the fields can itself count
    // as a change.
    const bool changed = mInterface && mInterface->isChangedMarkSet();
    setGeneralAttributes(general);
    setCmsAttributes(cms);
    setExportAttributes(output);
    // Takes the mark away only if it was not set before. Edits that were pending stay marked as
    // unsaved.
    if (mInterface && !changed) mInterface->clearChangedMark();
}

void CqvMainHotFolderWindow::slotRunInBackgroundModeChanged(bool on)
{
    options().setBackgroundMode(on);
}

void CqvMainHotFolderWindow::slotAutoStartModeChanged(bool on)
{
    // a failure is logged by the options
    options().setAutoStart(on, true);
}

void CqvMainHotFolderWindow::slotAnimationDurationChanged(int milliseconds)
{
    // The tabs get the duration read back from the options, not the parameter, so both agree even
    // if the options store a different value.
    options().setAnimationMSecs(milliseconds);
    mAttributeTabs->setFadeDuration(options().animationMSecs());
}

// The entry shown as "forever" arrives here as a plain 0.
void CqvMainHotFolderWindow::slotProcessDataBaseDurationChanged(int days)
{
    options().setProcessDataBaseDuration(days);
}

// The row number is stored as it is, so it depends on the order of entries in fillSortingComboBox,
// whose signal blocker also keeps the passing -1 of a refill away from here.
void CqvMainHotFolderWindow::slotInitialProcessSortingChanged(int index)
{
    options().setInitialProcessSorting(index);
}

// Runs the chooser modally and takes over a new viewer only when the dialog was accepted with a
// path. The line edit, the option and the test button are then updated together.
void CqvMainHotFolderWindow::slotOpenViewerSelectionDialog()
{
    CqvApplicationChoserDialog dialog(options().imageViewerApplication(), this);
    CqvWindowGeometryStore geometry;
    geometry.restoreWindow(kChooserGeometryKey, &dialog, dialog.size());
    QString chosen;
    if (dialog.exec() == QDialog::Accepted) chosen = dialog.applicationPath();
    // Stored before the early return below, so the place and size of the dialog are remembered
    // after a cancel too.
    geometry.setPosition(kChooserGeometryKey, dialog.pos());
    geometry.setSize(kChooserGeometryKey, dialog.size());
    geometry.save();
    // Empty after a cancel, but also when the dialog was accepted without a path. In both cases
    // the former viewer stays. Going back to the default viewer is the work of slotViewerCleared.
    if (chosen.isEmpty()) return;
    mViewer->setExecutable(chosen);
    options().setImageViewerApplication(chosen);
    mViewerTest->setEnabled(!options().imageViewerApplication().isEmpty());
}

// An empty option means that no viewer is chosen. The button is switched off along with it, as in
// setUpPreferencesPage.
void CqvMainHotFolderWindow::slotViewerCleared()
{
    options().setImageViewerApplication(QString());
    mViewerTest->setEnabled(false);
}

// The slot is public and can be called without the button, so it tests for an empty viewer itself
// and does not rely on the button being disabled.
void CqvMainHotFolderWindow::slotTestApplicationViewer()
{
    const QString viewer = options().imageViewerApplication();
    // Started as the program it is: the desktop's launcher, handed a program file, looks for
    // an application that opens executables and finds none.
    if (!viewer.isEmpty()) NqvPlatform::startProgramDetached(viewer);
}

// The process number keeps programs running at the same time from sharing a file: process 4711
// uses standard_4711.tif. The path stays the same while the process runs, which lets
// writeTestImageOnce find its earlier file.
QString CqvMainHotFolderWindow::viewerTestImagePath()
{
    return plainFilePath(NqvSystem::getFolderPath(NqvSystem::kFolderTemp))
        + QStringLiteral("/standard_%1.tif").arg(QCoreApplication::applicationPid());
}

// If the image cannot be provided, nothing is opened and no message is shown to the user.
void CqvMainHotFolderWindow::slotTestApplicationViewerWithImage()
{
    const QString path = viewerTestImagePath();
    if (!writeTestImageOnce(path)) return;
    NqvSystem::openWithApplication(options().imageViewerApplication(), path);
}

// Enables the remove button as soon as one row is marked, and the loop ends at the first mark
// found. An empty list leaves the button disabled.
void CqvMainHotFolderWindow::slotFrameSettingSelectionChanged()
{
    bool marked = false;
    for (int row = 0; row < mPresetRemovalList->count() && !marked; ++row)
        marked = mPresetRemovalList->item(row)->checkState() == Qt::Checked;
    mPresetRemove->setEnabled(marked);
}

void CqvMainHotFolderWindow::slotRemoveCheckedFrameSettings()
{
    // The names are copied out first, because fillPresetRemovalList later deletes the items they
    // come from.
    QStringList names;
    for (int row = 0; row < mPresetRemovalList->count(); ++row)
        if (mPresetRemovalList->item(row)->checkState() == Qt::Checked) names << mPresetRemovalList->item(row)->text();
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    // With no mark the controller is not called at all. If it reports failure, the list and its
    // marks stay as they are.
    if (names.isEmpty() || !controller.deletePresets(names)) return;
    // Everything below reads the presets after the deletion, so it must not move above it.
    fillPresetRemovalList();
    // The false leaves out the information that the version without a parameter asks for.
    slotRefreshFrameSettings(false);
    controller.slotHotFolderSelectionChanged();
}
