// The job manager's copy and paste: the settings of one entry, the copy source, go to the
// entries marked as paste targets or to every other entry of the current job; the second dock
// "Extract & Apply" beside the job manager chooses what is taken.
#include "Window/qvJobManagerUI.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Control/qvControlId.h"
#include "Dialog/qvGuiHelpers.h"
#include "Jobs/qvFrameListSource.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Jobs/qvJobMgrGraphicsView.h"
#include "OptionsDialog/qvFilterInterfaceOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"
#include "Widgets/qvCheckBoxListWidget.h"
#include "Window/qvMainFloater.h"
#include "Window/qvNonDockableDockWidget.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

const char kSettingsGroup[] = "JobManagerCopyPasteSettings";
const char kFilterSection[] = "CopyPasteFilterSettings";
const char kAdvancedSection[] = "CopyPasteAdvancedSettings";
const char kDimensionSection[] = "CopyPasteScanDimensionSettings";

// Filter keys of the settings-copy list that the list never offers: the picture settings
// travel with the frame as a whole.
constexpr int kGradationKey = 10;
constexpr int kHistogramKey = 11;
constexpr int kTonaquistKey = 14;
constexpr int kCloneToolKey = 16;

CqvGlobalFrameList& frameList()
{
    return CqvSingleton<CqvGlobalFrameList>::instance();
}

QString fixedText(const char* text)
{
    return CqvJobManagerUI::tr(text);
}

// The copy/paste texts the item rules and readCopyOptions look the items up by.
const char kAllFilters[] = QT_TRANSLATE_NOOP("CqvJobManagerUI", "All filter settings");
const char kAutomatics[] = QT_TRANSLATE_NOOP("CqvJobManagerUI", "Apply image automatics");
const char kDimensions[] = QT_TRANSLATE_NOOP("CqvJobManagerUI", "Copy scan dimension settings");
const char kOutputPath[] = QT_TRANSLATE_NOOP("CqvJobManagerUI", "Include output path");
const char kOutputFileName[] = QT_TRANSLATE_NOOP("CqvJobManagerUI", "Include output file name");
const char kResolution[] = QT_TRANSLATE_NOOP("CqvJobManagerUI", "Include resolution");
const char kFrameFinding[] = QT_TRANSLATE_NOOP("CqvJobManagerUI", "Frame finding");
const char kOrientation[] = QT_TRANSLATE_NOOP("CqvJobManagerUI", "Include image orientation");
const char kColorFormat[] = QT_TRANSLATE_NOOP("CqvJobManagerUI", "Color format and bit depth");

QPushButton* sectionButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setMaximumHeight(18);
    button->setStyleSheet(
        QStringLiteral("border-image:none; border: none; font: bold normal 11px \"Helvetica\""));
    button->setIconSize(QSize(14, 14));
    button->setCheckable(true);
    button->setFlat(true);
    QIcon icon;
    icon.addFile(QStringLiteral(":/QV8_items/Buttons/expand.svg"), QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(QStringLiteral(":/QV8_items/Buttons/collapse.svg"), QSize(), QIcon::Normal, QIcon::On);
    button->setIcon(icon);
    return button;
}

CqvCheckBoxListWidget* checkList(QWidget* parent, const char* name, const QString& styleSheet)
{
    auto* list = new CqvCheckBoxListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setFrameShadow(QFrame::Plain);
    list->setLineWidth(0);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setDropIndicatorShown(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setResizeMode(QListView::Adjust);
    list->setStyleSheet(styleSheet);
    return list;
}

} // namespace

SqvCopySettingsOptions SqvJobCopyOptions::frameOptions() const
{
    SqvCopySettingsOptions options;
    options.filmType = materialKind;
    options.copyOutputSettings = copyDimensions;
    options.copyResolution = copyDimensions && copyResolution;
    options.copyDirectory = copyDimensions && copyOutputPath;
    options.copyName = copyDimensions && copyOutputFileName;
    options.copyScanType = copyColorFormat;
    options.copyAutoPipette = automaticsKind != 0;
    options.autoFrameADF = findFrames;
    options.filterSelection.assign(filterKinds.begin(), filterKinds.end());
    return options;
}

CqvNonDockableDockWidget* CqvJobManagerUI::getCopyPasteDock() const
{
    return mCopyPasteDock.data();
}

// ---- mode -------------------------------------------------------------------------------

void CqvJobManagerUI::setCopyPasteMode(bool on)
{
    mCopyPasteMode = on;
    for (QWidget* w : std::initializer_list<QWidget*> {mMain.runPause_PBN, mMain.multiJob_CBX, mMain.manage_PBN,
             mMain.open_PBN, mMain.new_PBN, mMain.save_PBN, mMain.reset_PBN, mMain.delete_PBN})
        w->setEnabled(!on);
    mMain.graphics_view->setCopyPasteMode(on);
    if (on) {
        // The ampersand goes in as an argument, so that no translation takes it for a shortcut.
        mMain.status_LBL->setText(tr("Extract %1 Apply").arg(QLatin1Char('&')));
        return;
    }
    CqvGlobalFrameList& list = frameList();
    list.clearCopyMarks();
    mMain.graphics_view->setSelectedEntries(list.selectedEntries());
    mMain.graphics_view->viewport()->update();
    mMain.status_LBL->setText(tr("Waiting"));
}

// ---- opening and closing ----------------------------------------------------------------

void CqvJobManagerUI::slotOpenCopyPasteDW(int origIndex)
{
    if (mCopyPasteDock) return;
    CqvGlobalFrameList& list = frameList();
    // The copy source must carry the settings the preview shows now.
    if (mPreviewArea && list.entryIsOfCurrentSource(origIndex)) mPreviewArea->slotUpdateGlobalFrameList();
    createCopyPasteWidget();
    QWidget* floater = qobject_cast<QWidget*>(parent());
    QPixmap transparent(10, 10);
    transparent.fill(Qt::transparent);
    mCopyPasteDock = new CqvNonDockableDockWidget(QStringLiteral("Extract & Apply"),
        tr("Select and apply settings", "title of JobManagers copy+paste window."), mCopyPaste->widget, floater,
        QIcon(transparent), false);
    CqvNonDockableDockWidget* dock = mCopyPasteDock.data();
    connect(dock, &CqvBaseDockWidget::signalIsClosing, this, &CqvJobManagerUI::slotCloseCopyPasteDW);
    if (mDock) {
        connect(dock, &CqvNonDockableDockWidget::signalPositionChanged, mDock.data(),
            &CqvNonDockableDockWidget::slotStuckDWPositionChanged);
        connect(mDock.data(), &CqvNonDockableDockWidget::signalPositionChanged, dock,
            &CqvNonDockableDockWidget::slotStuckDWPositionChanged);
    }
    dock->setMinimumWidth(mCopyPaste->widget->minimumWidth());
    dock->setMaximumWidth(mCopyPaste->widget->maximumWidth());
    if (auto* mainFloater = qobject_cast<CqvMainFloater*>(floater)) mainFloater->addDockWidget(dock);
    dock->show();
    if (mDock) dock->slotStuckDWPositionChanged(mDock->frameGeometry());
    setCopyPasteMode(true);
}

void CqvJobManagerUI::slotCloseCopyPasteDW(QString, int)
{
    saveCopyPasteSections();
    setCopyPasteMode(false);
    // The dock deletes itself and the widget once it has closed.
    mCopyPasteDock = nullptr;
    mCopyPaste.reset();
}

void CqvJobManagerUI::closeCopyPasteDock()
{
    if (mCopyPasteDock) mCopyPasteDock->close();
}

void CqvJobManagerUI::endCopyPaste()
{
    if (mCopyPasteDock) {
        CqvNonDockableDockWidget* dock = mCopyPasteDock.data();
        disconnect(dock, nullptr, this, nullptr);
        saveCopyPasteSections();
        mCopyPasteDock = nullptr;
        mCopyPaste.reset();
        dock->hide();
        delete dock;
    }
    if (mCopyPasteMode) {
        mCopyPasteMode = false;
        frameList().clearCopyMarks();
    }
}

// ---- the widget -------------------------------------------------------------------------

void CqvJobManagerUI::createCopyPasteWidget()
{
    mCopyPaste = std::make_unique<SqvCopyPasteWidgets>();
    SqvCopyPasteWidgets& c = *mCopyPaste;
    auto* widget = new QWidget;
    c.widget = widget;
    widget->setObjectName(QStringLiteral("JobManagerCopyPasteWidget"));
    widget->setWindowTitle(QCoreApplication::translate("JobManagerCopyPasteWidget", "Form"));
    widget->resize(311, 924);
    widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto formText = [](const char* text) { return QCoreApplication::translate("JobManagerCopyPasteWidget", text); };

    c.verticalLayout = new QVBoxLayout(widget);
    c.verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    c.verticalLayout->setSpacing(5);
    c.verticalLayout->setSizeConstraint(QLayout::SetMinimumSize);
    c.verticalLayout->setContentsMargins(0, 5, 10, 5);
    auto row = [&c](const char* name, int spacing, int left, int top, int right) {
        auto* layout = new QHBoxLayout;
        layout->setObjectName(QLatin1String(name));
        if (spacing >= 0) layout->setSpacing(spacing);
        const QMargins m = layout->contentsMargins();
        layout->setContentsMargins(left < 0 ? m.left() : left, top, right < 0 ? m.right() : right, m.bottom());
        c.verticalLayout->addLayout(layout);
        return layout;
    };

    QHBoxLayout* filterRow = row("horizontalLayout", -1, -1, 0, -1);
    c.filterSettings_PBN = sectionButton(widget, "filterSettings_PBN");
    c.filterSettings_PBN->setText(
        formText(QT_TRANSLATE_NOOP("JobManagerCopyPasteWidget", "Filter settings")));
    c.filterSettings_PBN->setToolTip(
        formText(QT_TRANSLATE_NOOP("JobManagerCopyPasteWidget", "Show/hide filter settings")));
    filterRow->addWidget(c.filterSettings_PBN);

    c.filterListHorizontalLayout = new QHBoxLayout;
    c.filterListHorizontalLayout->setObjectName(QStringLiteral("filterListHorizontalLayout"));
    c.filterListHorizontalLayout->setSpacing(0);
    c.filterListHorizontalLayout->setContentsMargins(17, 5, 5, 5);
    c.verticalLayout->addLayout(c.filterListHorizontalLayout);
    auto* filterColumn = new QVBoxLayout;
    filterColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    filterColumn->setSpacing(0);
    const QMargins columnMargins = filterColumn->contentsMargins();
    filterColumn->setContentsMargins(columnMargins.left(), 0, 0, columnMargins.bottom());
    c.filterListHorizontalLayout->addLayout(filterColumn);
    c.filterAll_LST = checkList(widget, "filterAll_LST",
        QStringLiteral("QListView {background-color: #62A5F5} QListView::item {border-left: 6px solid #62A5F5;}"));
    c.filterSettings_LST = checkList(widget, "filterSettings_LST",
        QStringLiteral("QListView {background-color: #C4C5C7} QListView::item {border-left: 6px solid #C4C5C7;}"));
    for (CqvCheckBoxListWidget* list : {c.filterAll_LST, c.filterSettings_LST}) {
        list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        list->setIconSize(QSize(0, 0));
        list->setUniformItemSizes(false);
        filterColumn->addWidget(list);
    }

    QHBoxLayout* advancedRow = row("horizontalLayout_2", 5, -1, 0, -1);
    c.advancedSettings_PBN = sectionButton(widget, "advancedSettings_PBN");
    c.advancedSettings_PBN->setText(
        formText(QT_TRANSLATE_NOOP("JobManagerCopyPasteWidget", "Advanced settings")));
    c.advancedSettings_PBN->setToolTip(
        formText(QT_TRANSLATE_NOOP("JobManagerCopyPasteWidget", "Show/hide advanced settings")));
    advancedRow->addWidget(c.advancedSettings_PBN);
    QHBoxLayout* advancedListRow = row("horizontalLayout_7", 0, 23, 0, 5);
    c.advancedSettings_LST
        = checkList(widget, "advancedSettings_LST", QStringLiteral("QListWidget {background-color: #E3E3E3;}"));
    advancedListRow->addWidget(c.advancedSettings_LST, 1);

    QHBoxLayout* dimensionRow = row("horizontalLayout_5", 0, 17, 0, -1);
    dimensionRow->setSizeConstraint(QLayout::SetFixedSize);
    c.dimensionSettings_PBN = sectionButton(widget, "dimensionSettings_PBN");
    c.dimensionSettings_PBN->setText(
        formText(QT_TRANSLATE_NOOP("JobManagerCopyPasteWidget", "Scan dimension settings")));
    dimensionRow->addWidget(c.dimensionSettings_PBN);
    QHBoxLayout* dimensionListRow = row("horizontalLayout_6", 0, 40, 0, 5);
    c.dimensionSettings_LST
        = checkList(widget, "dimensionSettings_LST", QStringLiteral("QListWidget {background-color: #E3E3E3;}"));
    dimensionListRow->addWidget(c.dimensionSettings_LST, 1);

    QHBoxLayout* selectedRow = row("horizontalLayout_4", 7, 10, 0, 0);
    c.applyToSelected_PBN = new QPushButton(
        formText(QT_TRANSLATE_NOOP("JobManagerCopyPasteWidget", "Apply to selected")), widget);
    c.applyToSelected_PBN->setObjectName(QStringLiteral("applyToSelected_PBN"));
    c.applyToSelected_PBN->setStyleSheet(
        QStringLiteral("QPushButton {border-image: none; border-color:none; background-color: #FFDB77;}\n"
                       "QPushButton:hover {border-image: none; border-color:none; background-color: #FFDB77;}"));
    c.applyToSelected_PBN->setToolTip(
        QStringLiteral("<html><head/><body><p align=\"justify\">%1</p>"
                       "<p align=\"justify\">%2</p></body></html>")
            .arg(formText(QT_TRANSLATE_NOOP(
                     "JobManagerCopyPasteWidget", "Apply filter settings to selected frames of active job.")),
                formText(QT_TRANSLATE_NOOP("JobManagerCopyPasteWidget",
                    "The selected frames for this action are marked with an "
                    "orange label on the left."))));
    selectedRow->addWidget(c.applyToSelected_PBN);

    QHBoxLayout* allRow = row("horizontalLayout_3", 7, 10, 0, 0);
    c.applyToAll_PBN
        = new QPushButton(formText(QT_TRANSLATE_NOOP("JobManagerCopyPasteWidget", "Apply to all")), widget);
    c.applyToAll_PBN->setObjectName(QStringLiteral("applyToAll_PBN"));
    c.applyToAll_PBN->setToolTip(QStringLiteral("<html><head/><body><p>%1</p></body></html>")
                                     .arg(formText(QT_TRANSLATE_NOOP("JobManagerCopyPasteWidget",
                                         "Apply settings to all frames of actual job"))));
    c.cancel_PBN
        = new QPushButton(formText(QT_TRANSLATE_NOOP("JobManagerCopyPasteWidget", "Cancel")), widget);
    c.cancel_PBN->setObjectName(QStringLiteral("cancel_PBN"));
    c.cancel_PBN->setToolTip(formText(
        QT_TRANSLATE_NOOP("JobManagerCopyPasteWidget", "Do not apply any settings and close dialog")));
    allRow->addWidget(c.applyToAll_PBN, 1);
    allRow->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    allRow->addWidget(c.cancel_PBN, 1);

    getJobCopyOptions();
    const bool withTonaquist = fillFilterSettingsList();
    fillFilterAllList();
    fillAdvancedSettingsList(withTonaquist);
    fillDimensionSettingsList();

    connect(c.filterSettings_PBN, &QPushButton::clicked, this, &CqvJobManagerUI::slotExpandCopyPasteFilterSettings);
    connect(c.advancedSettings_PBN, &QPushButton::clicked, this, &CqvJobManagerUI::slotExpandCopyPasteAdvancedSettings);
    connect(c.dimensionSettings_PBN, &QPushButton::clicked, this,
        &CqvJobManagerUI::slotExpandCopyPasteDimensionSettings);
    connect(c.filterAll_LST, &CqvCheckBoxListWidget::signalItemCheckStateChanged, this,
        &CqvJobManagerUI::slotFilterAllItemChanged);
    connect(c.filterSettings_LST, &CqvCheckBoxListWidget::signalItemCheckStateChanged, this,
        &CqvJobManagerUI::slotFilterSettingItemChanged);
    connect(c.advancedSettings_LST, &CqvCheckBoxListWidget::signalItemCheckStateChanged, this,
        &CqvJobManagerUI::slotAdvancedSettingItemChanged);
    connect(c.dimensionSettings_LST, &CqvCheckBoxListWidget::signalItemCheckStateChanged, this,
        &CqvJobManagerUI::slotDimensionSettingItemChanged);
    connect(c.applyToAll_PBN, &QPushButton::clicked, this, &CqvJobManagerUI::slotPasteToAll);
    connect(c.applyToSelected_PBN, &QPushButton::clicked, this, &CqvJobManagerUI::slotPasteToSelected);
    connect(c.cancel_PBN, &QPushButton::clicked, this, &CqvJobManagerUI::slotPasteCanceled);

    restoreCopyPasteSections();
    const int width = fitCopyPasteWidth();
    widget->setMinimumWidth(width);
    widget->setMaximumWidth(width);
    widget->setGeometry(QRect(widget->pos(), QSize(width, widget->height())));
}

int CqvJobManagerUI::fitCopyPasteWidth()
{
    const SqvCopyPasteWidgets& c = *mCopyPaste;
    // A list without scroll bars hints no width for its texts, and its rows carry none: the
    // widest text counts too, with the check box, the 6-pixel left border and the item margins.
    auto listWidth = [](const CqvCheckBoxListWidget* list) {
        const int indicator = list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list);
        int widest = 0;
        for (int i = 0; i < list->count(); ++i)
            widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->item(i)->text()));
        return std::max(list->minimumSizeHint().width(), widest + indicator + 6 + 16 + 2 * list->frameWidth());
    };
    const QMargins listMargins = c.filterListHorizontalLayout->contentsMargins();
    const int sides = listMargins.left() + listMargins.right();
    const int m = std::max({listWidth(c.filterAll_LST), listWidth(c.filterSettings_LST),
        listWidth(c.advancedSettings_LST), listWidth(c.dimensionSettings_LST) + sides});
    for (CqvCheckBoxListWidget* list : {c.filterAll_LST, c.filterSettings_LST, c.advancedSettings_LST}) {
        list->setMinimumWidth(m);
        list->setMaximumWidth(m);
    }
    c.dimensionSettings_LST->setMinimumWidth(m - sides);
    c.dimensionSettings_LST->setMaximumWidth(m - sides);
    const QMargins outer = c.verticalLayout->contentsMargins();
    return m + sides + outer.left() + outer.right();
}

// ---- the lists --------------------------------------------------------------------------

void CqvJobManagerUI::getJobCopyOptions()
{
    mCopySourceFrame.reset();
    CqvGlobalFrameListEntry* source = frameList().copySourceEntry();
    if (!source) {
        qvDebug("CqvJobManagerUI::getJobCopyOptions Error: No source entry for copying found!");
        return;
    }
    if (const SqvFrameListSource* record = source->getSource()) {
        mCopyOptions.orientation[0] = record->info->rotation;
        mCopyOptions.orientation[1] = record->info->mirrored ? 1 : 0;
    }
    const CqvScanFrame* frame = source->getScanFrame();
    if (!frame) return;
    mCopySourceFrame.reset(CqvScanFrame::createCopy(*frame, true));
    mCopyOptions.filterKinds = frame->getUsedFilterKeys();
    mCopyOptions.automaticsKind = frame->filters().getAutoAdjustAction();
    mCopyOptions.materialKind = frame->getFilmType();
}

bool CqvJobManagerUI::fillFilterSettingsList()
{
    CqvCheckBoxListWidget* list = mCopyPaste->filterSettings_LST;
    list->clear();
    for (int kind : qAsConst(mCopyOptions.filterKinds)) {
        if (kind == kGradationKey || kind == kHistogramKey || kind == kCloneToolKey) continue;
        list->addCheckableItem(CqvScanFrameFilters::filterNameFromKey(kind),
            tr("If activated, this filter setting will be copied"), true);
    }
    list->fitHeightToRows(-1);
    return mCopyOptions.filterKinds.contains(kTonaquistKey);
}

void CqvJobManagerUI::fillFilterAllList()
{
    CqvCheckBoxListWidget* list = mCopyPaste->filterAll_LST;
    list->clear();
    if (mCopyOptions.filterKinds.isEmpty())
        list->addItem(tr("No filters available"), QString());
    else
        list->addCheckableItem(fixedText(kAllFilters),
            tr("If activated, all filters will be copied", "Check box all filter settings in copy/paste dialog"), true);
    list->fitHeightToRows(-1);
}

QString CqvJobManagerUI::materialKindText() const
{
    if (mCopyOptions.materialKind == 2) return tr("Kodachrome mode");
    if (mCopyOptions.materialKind == 3) return tr("Negative mode");
    return tr("Positive mode");
}

void CqvJobManagerUI::fillAdvancedSettingsList(bool withTonaquist)
{
    CqvCheckBoxListWidget* list = mCopyPaste->advancedSettings_LST;
    list->clear();
    const bool hasSources = frameList().sourceCount() > 0;
    if (mCopyOptions.materialKind != 0)
        list->addCheckableItem(materialKindText(),
            tr("If activated, type of photographic material will be copied",
                "Check box all positive/negative/kodachrome in jobmanagers copy/paste-dialog"),
            withTonaquist);
    list->addCheckableItem(fixedText(kColorFormat),
        tr("If activated, color format and bit depth will be copied",
            "Check box Include Color Mode And BitDetp in jobmanagers copy/paste-dialog"),
        mCopyOptions.copyColorFormat);
    if (hasSources)
        list->addCheckableItem(fixedText(kFrameFinding),
            tr("If activated, frame finding will be applied after loading the image",
                "Check box find frames in jobmanagers copy/paste-dialog"),
            false);
    const int automatics = mCopyOptions.automaticsKind;
    if (automatics != 0 && automatics != 3)
        list->addCheckableItem(
            fixedText(kAutomatics) + QStringLiteral(" (")
                + CqvFilterInterfaceOptions::imageAutomaticsName(unsigned(automatics)) + QLatin1Char(')'),
            tr("If activated, image automatics will be applied after loading/scanning the image",
                "Check box image automatics in jobmanagers copy/paste-dialog"),
            false);
    if (hasSources)
        list->addCheckableItem(fixedText(kOrientation),
            tr("If activated, image orientation will be copied",
                "Check box include image orientation in jobmanagers copy/paste-dialog"),
            mCopyOptions.copyOrientation);
    list->addCheckableItem(fixedText(kDimensions),
        tr("If activated, scan dimension settings will be copied",
            "Check box Scan Dimension in jobmanagers copy/paste-dialog"),
        mCopyOptions.copyDimensions);
    list->fitHeightToRows(-1);
}

void CqvJobManagerUI::fillDimensionSettingsList()
{
    CqvCheckBoxListWidget* list = mCopyPaste->dimensionSettings_LST;
    list->clear();
    const bool dimensions = mCopyOptions.copyDimensions;
    list->addCheckableItem(fixedText(kResolution),
        tr("If activated, scan resolution settings will be copied",
            "Check box Include Resolution in jobmanagers copy/paste-dialog"),
        dimensions && mCopyOptions.copyResolution);
    list->addCheckableItem(fixedText(kOutputPath),
        tr("If activated, output path will be copied", "Check box Include Output Path in jobmanagers copy/paste-dialog"),
        dimensions && mCopyOptions.copyOutputPath);
    list->addCheckableItem(fixedText(kOutputFileName),
        tr("If activated, output file name will be copied",
            "Check box Include Output FileName in jobmanagers copy/paste-dialog"),
        dimensions && mCopyOptions.copyOutputFileName);
    list->fitHeightToRows(-1);
}

// ---- sections ---------------------------------------------------------------------------

void CqvJobManagerUI::restoreCopyPasteSections()
{
    const CqvParameterSet set = CqvPreferences::instance().readGroup(kSettingsGroup);
    auto saved = [&set](const char* key) {
        // A value never written counts as open.
        bool open = true;
        if (set.contains(key)) set.getValue(key, open);
        return open;
    };
    const SqvCopyPasteWidgets& c = *mCopyPaste;
    c.filterSettings_PBN->setChecked(saved(kFilterSection));
    c.advancedSettings_PBN->setChecked(saved(kAdvancedSection));
    c.dimensionSettings_PBN->setChecked(saved(kDimensionSection));
    slotExpandCopyPasteFilterSettings(c.filterSettings_PBN->isChecked());
    slotExpandCopyPasteAdvancedSettings(c.advancedSettings_PBN->isChecked());
}

void CqvJobManagerUI::saveCopyPasteSections()
{
    if (!mCopyPaste) return;
    CqvParameterSet set;
    set.setValue(kFilterSection, mCopyPaste->filterSettings_PBN->isChecked());
    set.setValue(kAdvancedSection, mCopyPaste->advancedSettings_PBN->isChecked());
    set.setValue(kDimensionSection, mCopyPaste->dimensionSettings_PBN->isChecked());
    CqvPreferences::instance().mergeGroup(kSettingsGroup, set, true);
}

void CqvJobManagerUI::slotExpandCopyPasteFilterSettings(bool expand)
{
    if (!mCopyPaste) return;
    mCopyPaste->filterAll_LST->setVisible(expand);
    mCopyPaste->filterSettings_LST->setVisible(expand);
}

void CqvJobManagerUI::slotExpandCopyPasteAdvancedSettings(bool expand)
{
    if (!mCopyPaste) return;
    mCopyPaste->advancedSettings_LST->setVisible(expand);
    mCopyPaste->dimensionSettings_PBN->setVisible(expand);
    mCopyPaste->dimensionSettings_LST->setVisible(expand && mCopyPaste->dimensionSettings_PBN->isChecked());
}

void CqvJobManagerUI::slotExpandCopyPasteDimensionSettings(bool expand)
{
    if (!mCopyPaste) return;
    mCopyPaste->dimensionSettings_LST->setVisible(expand && mCopyPaste->advancedSettings_PBN->isChecked());
}

// ---- item rules -------------------------------------------------------------------------

void CqvJobManagerUI::slotFilterAllItemChanged(QListWidgetItem* item)
{
    if (!mCopyPaste || !item) return;
    CqvCheckBoxListWidget* list = mCopyPaste->filterSettings_LST;
    for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(item->checkState());
}

void CqvJobManagerUI::slotFilterSettingItemChanged(QListWidgetItem* item)
{
    if (!mCopyPaste || !item || item->checkState() == Qt::Checked) return;
    if (QListWidgetItem* all = mCopyPaste->filterAll_LST->findItem(fixedText(kAllFilters), Qt::MatchStartsWith))
        all->setCheckState(Qt::Unchecked);
}

void CqvJobManagerUI::slotAdvancedSettingItemChanged(QListWidgetItem* item)
{
    if (!mCopyPaste || !item || item->checkState() == Qt::Checked) return;
    if (!item->text().startsWith(fixedText(kDimensions))) return;
    CqvCheckBoxListWidget* list = mCopyPaste->dimensionSettings_LST;
    for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(Qt::Unchecked);
}

void CqvJobManagerUI::slotDimensionSettingItemChanged(QListWidgetItem* item)
{
    if (!mCopyPaste || !item || item->checkState() != Qt::Checked) return;
    if (QListWidgetItem* dimensions = mCopyPaste->advancedSettings_LST->findItem(fixedText(kDimensions), Qt::MatchExactly))
        dimensions->setCheckState(Qt::Checked);
}

// ---- paste ------------------------------------------------------------------------------

void CqvJobManagerUI::readCopyOptions()
{
    if (!mCopyPaste) return;
    const SqvCopyPasteWidgets& c = *mCopyPaste;
    // isItemChecked: the first item starting with the text; a missing item is unchecked.
    const CqvCheckBoxListWidget* advanced = c.advancedSettings_LST;
    const CqvCheckBoxListWidget* dimension = c.dimensionSettings_LST;
    SqvJobCopyOptions& o = mCopyOptions;
    if (!advanced->isItemChecked(materialKindText())) o.materialKind = 0;
    o.copyColorFormat = advanced->isItemChecked(fixedText(kColorFormat));
    o.findFrames = advanced->isItemChecked(fixedText(kFrameFinding));
    o.copyOrientation = advanced->isItemChecked(fixedText(kOrientation));
    o.copyDimensions = advanced->isItemChecked(fixedText(kDimensions));
    o.copyOutputPath = o.copyDimensions && dimension->isItemChecked(fixedText(kOutputPath));
    o.copyOutputFileName = o.copyDimensions && dimension->isItemChecked(fixedText(kOutputFileName));
    o.copyResolution = o.copyDimensions && dimension->isItemChecked(fixedText(kResolution));
    if (!advanced->isItemChecked(fixedText(kAutomatics))) o.automaticsKind = 0;
    o.filterKinds.clear();
    for (int i = 0; i < c.filterSettings_LST->count(); ++i) {
        const QListWidgetItem* item = c.filterSettings_LST->item(i);
        if (item->checkState() == Qt::Checked) o.filterKinds << CqvScanFrameFilters::keyFromFilterName(item->text());
    }
    o.copyFilters = !o.filterKinds.isEmpty();
}

void CqvJobManagerUI::slotPasteToSelected()
{
    const QList<CqvGlobalFrameListEntry*> targets = frameList().pasteTargetEntries();
    if (targets.isEmpty()) {
        showMessageBox(mCopyPaste ? mCopyPaste->widget : nullptr, tr("Paste Job parameters"),
            tr("Select at least one Job entry."), QString(), QString::fromLatin1(kWarningIconPath));
        return;
    }
    pasteJobCopyOptions(targets);
    closeCopyPasteDock();
}

void CqvJobManagerUI::slotPasteToAll()
{
    pasteJobCopyOptions(frameList().currentJobEntriesExceptCopySource());
    closeCopyPasteDock();
}

void CqvJobManagerUI::slotPasteCanceled()
{
    saveCopyPasteSections();
    closeCopyPasteDock();
}

void CqvJobManagerUI::pasteJobCopyOptions(const QList<CqvGlobalFrameListEntry*>& targets)
{
    readCopyOptions();
    saveCopyPasteSections();
    CqvGlobalFrameList& list = frameList();
    const SqvJobCopyOptions& o = mCopyOptions;
    const CqvGlobalFrameListEntry* copySource = list.copySourceEntry();

    if (!targets.isEmpty() && (o.copyOrientation || o.materialKind != 0)) {
        const int sourceOfCopy = copySource ? list.sourceIndexOfEntry(list.indexOfEntry(copySource)) : -3;
        QList<SqvFrameListSource*> visited;
        for (const CqvGlobalFrameListEntry* target : targets) {
            SqvFrameListSource* source = target->getSource();
            if (!source || visited.contains(source)) continue;
            visited << source;
            SqvSourceInfo& info = *source->info;
            if (o.materialKind == 1 || o.materialKind == 2) {
                QString& path = o.materialKind == 2 ? info.kodachromeProfilePath : info.inputProfilePath;
                if (path.isEmpty() && sourceOfCopy != -3) path = list.inputProfilePath(o.materialKind, sourceOfCopy);
            }
            if (o.copyOrientation) {
                info.rotation = o.orientation[0];
                info.mirrored = o.orientation[1] != 0;
            }
        }
        if (o.copyOrientation)
            for (const CqvGlobalFrameListEntry* target : targets)
                if (visited.contains(target->getSource())) list.updateEntryThumbnail(list.indexOfEntry(target));
    }

    const SqvCopySettingsOptions frameOptions = o.frameOptions();
    CqvScanFrame* from = mCopySourceFrame.get();
    for (CqvGlobalFrameListEntry* target : targets) {
        CqvScanFrame* frame = target->getScanFrame();
        if (!frame) continue;
        if (o.automaticsKind != 0 && from) target->setMotiveCode(from->getMotiveCode());
        frame->copySettingsFrom(from, frameOptions, false, false);
        const int row = list.indexOfEntry(target);
        list.updateEntryThumbnail(row);
        if (!mPreviewArea || !list.entryIsOfCurrentSource(row)) continue;
        const int position = list.entryIndicesOfSource(nullptr, false).indexOf(row);
        CqvScanFrame* shown = position >= 0 ? mPreviewArea->getScanFrame(position) : nullptr;
        if (!shown || shown == frame) continue;
        shown->copySettingsFrom(from, frameOptions, false, false);
        if (shown == mPreviewArea->getFrontFrame()) shown->slotRequestUpdateOutBitmap();
    }

    if (o.findFrames && copySource)
        if (CqvScanFrame* frame = copySource->getScanFrame()) frame->setAutoFrameADF(true);
}
