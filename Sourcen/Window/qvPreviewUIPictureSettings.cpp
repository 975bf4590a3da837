// The picture-settings dock: the gradation's midtone and contrast rows with its output
// histogram and the saturation row of the front frame, gathered from the two filters' panels
// into one compact dock with a common reset.
#include "Base/qvSystem.h"
#include "Base/qvLogFile.h"
#include "Control/qvControlId.h"
#include "Window/qvDockWidget.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIFilterButtons.h"
#include "Window/qvPreviewUIDocks.h"
#include "Filters/qvShiftResetButton.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameDocks.h"
#include "Scan/qvLightTableLink.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <memory>

namespace {
const char kPictureSettingsIcon[] = ":/QV8_items/Buttons/picture_settings_icon.svg";

// Each reset click reaches the hidden panel reset buttons of the front frame's dock only:
// every frame keeps its own dock, and a reset of one frame must leave the others' values.
void connectHiddenReset(CqvPreviewUI* window, CqvScanFrame* frame, QObject* panel, const char* name)
{
    // A null panel or a missing button leaves the signal unconnected, so a dock without the
    // saturation panel simply has no saturation reset. The button is found by name among the
    // panel's children, so this must run while the panel still holds it.
    auto* button = panel ? panel->findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
    if (!button) return;
    QObject::connect(window, &CqvPreviewUI::signalPictureSettingsReset, button, [window, frame, button] {
        // click() works on a hidden button, but not on a disabled one.
        if (window->getFrontFrame() == frame) button->click();
    });
}
} // namespace

// Takes a named widget out of its named layout so that it can be placed in another one. The widget
// stays a child of the panel until a layout that belongs to another widget adopts it; a caller
// that drops the panel before that loses the widget too. A missing widget gives null, while a
// missing layout is only logged and the widget is still returned.
QWidget* CqvPreviewUIDocks::grabWidget(QObject* panel, const QString& layoutName, const QString& widgetName)
{
    QWidget* widget = panel ? panel->findChild<QWidget*>(widgetName) : nullptr;
    if (!widget) {
        qvDebug(QStringLiteral("qvPreviewUI: grabWidget : Error: Widget") + widgetName
            + QStringLiteral("not found!"));
        return nullptr;
    }
    // A widget was found, so the panel is not null here. The name can belong to a grid or to a box
    // layout; the search that does not match gives null.
    auto* grid = panel->findChild<QGridLayout*>(layoutName);
    auto* box = panel->findChild<QBoxLayout*>(layoutName);
    if (grid) grid->removeWidget(widget);
    if (box) box->removeWidget(widget);
    if (!grid && !box)
        qvDebug(QStringLiteral("qvPreviewUI: grabWidget : Error: Layout") + layoutName
            + QStringLiteral("not found!"));
    return widget;
}

void CqvPreviewUIDocks::slotDoPictureSettingsDialog()
{
    // The flags in order: shown, activated, no activation by the user's switch offered through
    // canBeActivated, expanded, not closable, default mode, scrolled to, not floating. Without a
    // front frame the call logs an error and returns false, which is ignored here.
    doPictureSettingsDialog(QLatin1String(NqvControlId::qvPictureSettings), 0, mTitlePictureSettings,
        mUI.getFrontFrame(), true, true, false, true, false, true, true, false, QRect());
}

// Shows the picture-settings dock of the given frame and builds it on the first call. The two
// unnamed parameters are ignored: the dialog name is made from qvPictureSettings and 0 whatever is
// passed. It returns false without a title, a frame, a main floater or a gradation panel, and true
// once the dock exists.
bool CqvPreviewUIDocks::doPictureSettingsDialog(const QString&, int, const QString& title,
    CqvScanFrame* frame, bool show, bool activate, bool canBeActivated, bool expanded, bool closable,
    bool defaultMode, bool scrollTo, bool floating, const QRect& geometry)
{
    using namespace NqvControlId;
    if (title.isEmpty()) {
        qvDebug("CqvPreviewUI::doPictureSettingsDialog : Error: No title given!");
        return false;
    }
    if (!frame) {
        qvDebug("CqvPreviewUI::doPictureSettingsDialog : Error: Given pointer is set to zero!");
        return false;
    }
    if (!mUI.getMainFloater()) return false;
    const QString dialogName = getDialogName(QLatin1String(qvPictureSettings), 0);
    // A frame in RIR mode shows its picture settings only in a newly rendered preview.
    const auto activateFor = [frame](CqvDockWidget* dock) {
        if (frame->getHdrMode())
            frame->slotRequestUpdateOutBitmap();
        else
            dock->setActive(true);
    };

    // A frame that has its dock gets no second one. Only activation, visibility, scrolling,
    // floating and geometry are applied then; the title and the expanded, closable, canBeActivated
    // and defaultMode arguments count just when the dock is built.
    if (auto* dock = qobject_cast<CqvDockWidget*>(frame->getDockWidget(dialogName))) {
        if (activate) activateFor(dock);
        mUI.getMainFloater()->applyDockWidgetState(dock, show, scrollTo, false, floating, geometry);
        return true;
    }

    // Both filters have to be in the frame before their panels are asked for below. One that is
    // already there is not inserted again.
    for (const char* id : {qvGradation, qvSaturation})
        if (!frame->hasFilter(QLatin1String(id))) frame->insertDefaultFilter(QLatin1String(id), false);

    // Owned here until the dock receives it, so the early return below also frees the composite
    // and its grid.
    auto composite = std::make_unique<QWidget>();
    composite->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* grid = new QGridLayout(composite.get());
    grid->setAlignment(Qt::AlignTop);
    grid->setContentsMargins(6, 6, 6, 6);

    // The panels are only sources of widgets and are deleted at the end of the move. The 4 here
    // and the 1 for the saturation are the same numbers that isFilterChangeImage() gets further
    // down.
    std::unique_ptr<QWidget> gradation(frame->docks().getFilterSettingWidget(QLatin1String(qvGradation), 4));
    if (!gradation) {
        qvDebug("CqvPreviewUI::doPictureSettingsDialog : Error: Could not receive filter setting widget!");
        return false;
    }
    std::unique_ptr<QWidget> saturation(frame->docks().getFilterSettingWidget(QLatin1String(qvSaturation), 1));
    // The saturation filter has no panel yet: its row stays empty, as the rows of any widget
    // that a panel lacks.
    if (!saturation)
        qvDebug("CqvPreviewUI::doPictureSettingsDialog : Info: No saturation panel; the saturation row stays "
                "empty.");

    auto* buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(0, 0, 0, 0);
    // An empty widget that takes all spare width and so pushes the buttons to the right end of the
    // row.
    auto* pusher = new QWidget;
    pusher->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    buttonRow->addWidget(pusher);
    for (const char* name : {"grad_picset_help_PBN", "grad_picset_movie_MBN"})
        if (QWidget* button
            = grabWidget(gradation.get(), QStringLiteral("grad_picset_LYH"), QLatin1String(name)))
            buttonRow->addWidget(button);
    auto* reset = new CqvShiftResetButton;
    reset->setObjectName(QStringLiteral("picset_reset_PBN"));
    reset->setMaximumSize(26, 26);
    reset->setIconSize(QSize(22, 22));
    reset->setToolTip(CqvPreviewUI::tr("Reset values to default (Shift key + click = delete all frames)"));
    connect(reset, &QAbstractButton::clicked, this, &CqvPreviewUIDocks::slotPictureSettingsResetClicked);
    // Connected before the rows join the grid: after that the buttons are no longer children of
    // these panels and would not be found.
    connectHiddenReset(&mUI, frame, gradation.get(), "grad_reset_mid_PBN");
    connectHiddenReset(&mUI, frame, gradation.get(), "grad_reset_cont_PBN");
    connectHiddenReset(&mUI, frame, saturation.get(), "sat_reset_PBN");
    buttonRow->addWidget(reset);

    if (auto* histogramSwitch
        = gradation->findChild<QAbstractButton*>(QStringLiteral("grad_hstOutType_PBN"))) {
        // Collapse while the histogram shows, expand while it is hidden.
        QIcon icon;
        icon.addFile(QStringLiteral(":/QV8_items/Buttons/collapse.svg"), QSize(), QIcon::Normal, QIcon::Off);
        icon.addFile(QStringLiteral(":/QV8_items/Buttons/expand.svg"), QSize(), QIcon::Normal, QIcon::On);
        histogramSwitch->setIcon(icon);
        // The checked flag of clicked() arrives in the slot as `hide`: checked means a hidden
        // histogram and the expand icon, unchecked a visible one and the collapse icon.
        connect(histogramSwitch, &QAbstractButton::clicked, this,
            &CqvPreviewUIDocks::slotShowPictureSettingHistogram);
    }

    struct SqvCell
    {
        QWidget* panel;
        const char* layout;
        const char* widget;
        int row, column, columnSpan;
    };
    QWidget* g = gradation.get();
    QWidget* s = saturation.get();
    // Rows 0 and 1 hold the histogram parts across all four columns, row 2 the midtones, row 3 the
    // contrast and row 4 the saturation. For example, grad_mid_SLD with 2, 2, 1 lands in row 2,
    // column 2, one column wide. Column 1 stays empty in row 3, which has no toggle.
    const SqvCell cells[] = {{g, "grad_hstOut_LYV", "grad_hstOutType_WDG", 0, 0, 4},
        {g, "grad_hstOut_LYV", "grad_hstOut_frame", 1, 0, 4},
        {g, "grad_controls_LYG", "grad_mid_LBL", 2, 0, 1},
        {g, "grad_controls_LYG", "grad_midToggle_PBN", 2, 1, 1},
        {g, "grad_controls_LYG", "grad_mid_SLD", 2, 2, 1}, {g, "grad_controls_LYG", "grad_mid_LED", 2, 3, 1},
        {g, "grad_controls_LYG", "grad_cont_LBL", 3, 0, 1},
        {g, "grad_controls_LYG", "grad_cont_SLD", 3, 2, 1},
        {g, "grad_controls_LYG", "grad_cont_LED", 3, 3, 1}, {s, "sat_LYG", "sat_name_LBL", 4, 0, 1},
        {s, "sat_LYG", "sat_adapt_PBN", 4, 1, 1}, {s, "sat_LYG", "sat_SLD", 4, 2, 1},
        {s, "sat_LYG", "sat_LED", 4, 3, 1}};
    // The reset buttons of the rows stay in the dock, hidden, only to be clicked.
    const SqvCell hiddenResets[] = {{g, "grad_picset_LYH", "grad_reset_mid_PBN", 2, 0, 0},
        {g, "grad_picset_LYH", "grad_reset_cont_PBN", 3, 0, 0}, {s, "sat_LYG", "sat_reset_PBN", 4, 0, 0}};
    auto* resetRow = new QHBoxLayout;
    resetRow->setContentsMargins(0, 0, 0, 0);
    resetRow->setSpacing(0);
    // The bound has to cover the highest row in both tables; a cell with row 5 would never be
    // placed, and rows 5 and 6 are taken by the two button rows below.
    for (int row = 0; row <= 4; ++row) {
        for (const SqvCell& cell : cells) {
            // Skipping the cells of a null panel here also avoids an error message from
            // grabWidget() for each saturation widget.
            if (cell.row != row || !cell.panel) continue;
            if (QWidget* widget
                = grabWidget(cell.panel, QLatin1String(cell.layout), QLatin1String(cell.widget)))
                grid->addWidget(widget, cell.row, cell.column, 1, cell.columnSpan);
        }
        // Of the position, only the row is read for these; they are simply appended to resetRow.
        for (const SqvCell& cell : hiddenResets) {
            if (cell.row != row || !cell.panel) continue;
            if (QWidget* button
                = grabWidget(cell.panel, QLatin1String(cell.layout), QLatin1String(cell.widget))) {
                // An explicit hide() lasts: showing the dock later does not bring the button back,
                // and the layout gives it no space.
                button->hide();
                resetRow->addWidget(button);
            }
        }
    }
    // Widgets in a layout that has no parent yet keep their old parent. Only when resetRow and
    // buttonRow join the grid do their buttons become children of the composite, so both calls
    // must come before the panels are deleted, or the grabbed buttons would go with them.
    grid->addLayout(resetRow, 5, 0, 1, 4);
    grid->addLayout(buttonRow, 6, 0, 1, 4);
    // Every moved widget belongs to the composite now; only the emptied panels go.
    gradation.reset();
    saturation.reset();

    // One dock stands for two filters, so it starts active only if the frame answers true for
    // both; with the saturation alone it starts inactive.
    const bool active = frame->isFilterChangeImage(QLatin1String(qvGradation), 4)
        && frame->isFilterChangeImage(QLatin1String(qvSaturation), 1);
    // release() hands the composite over to the dock, so nothing here may delete it any more.
    auto* dock = new CqvDockWidget(QLatin1String(qvPictureSettings), title, composite.release(),
        dockSortOrder(title), expanded, canBeActivated, active, 0, true, closable, defaultMode, frame,
        mUI.getMainFloater(), Qt::WindowFlags(), QIcon(QLatin1String(kPictureSettingsIcon)), true, true,
        nullptr);
    // The dock's activation is the two filters' own: the frame switches the curves' picture
    // settings and the saturation together.
    connect(dock, &CqvDockWidget::signalActiveSetTo, frame, &CqvScanFrame::slotActiveSetTo);
    connect(frame, &CqvScanFrame::signalSetActiveSilent, dock, &CqvDockWidget::slotSetActiveSilent);
    connect(dock, &CqvBaseDockWidget::signalIsClosing, this, &CqvPreviewUIDocks::slotCloseDialog);
    // Queued, so the slot runs from the event loop after the code that emitted the signal has
    // returned.
    connect(dock, &CqvDockWidget::signalIsExpanding, this, &CqvPreviewUIDocks::slotShowDockWidget,
        Qt::QueuedConnection);
    connect(dock, &CqvDockWidget::signalShowFilterParameterInPreview, &mUI.filterButtons(),
        &CqvPreviewUIFilterButtons::slotShowFilterParameterInPreview);
    dock->setMarkable(true);
    // Registered under the name that the lookup at the top and the two histogram functions use.
    // Without it the next call would build another dock, and the histogram switch would find
    // nothing to act on.
    frame->registerDockWidget(dialogName, dock);
    // Comes after the connections above, so that an active signal sent during this call reaches
    // the frame.
    if (activate) activateFor(dock);
    mUI.getMainFloater()->addDockWidget(dock);
    mUI.getMainFloater()->applyDockWidgetState(dock, show, scrollTo, false, floating, geometry);
    // In image-file mode the dock is held while the light table shows.
    if (NqvSystem::isImageFileMode()) dock->setEnabled(!CqvLightTableLink::isShown());
    return true;
}

void CqvPreviewUIDocks::slotPictureSettingsResetClicked()
{
    // Without Shift the signal goes to the hidden buttons of every connected dock, and the check
    // in connectHiddenReset() lets only those of the front frame click. With Shift no value is
    // reset; the delete-all action runs instead, if there is one.
    if (!(QGuiApplication::keyboardModifiers() & Qt::ShiftModifier)) {
        emit mUI.signalPictureSettingsReset();
        return;
    }
    if (mUI.ui().actionFrameDeleteAll) mUI.ui().actionFrameDeleteAll->activate(QAction::Trigger);
}

// Applies the switch state of the front frame's dock to its histogram, by the same path as a click
// but without changing the switch. With no frame, dock or switch nothing happens.
void CqvPreviewUIDocks::syncPictureSettingsHistogram()
{
    const CqvScanFrame* frame = mUI.getFrontFrame();
    if (!frame) return;
    auto* dock = qobject_cast<QWidget*>(
        frame->getDockWidget(NqvControlId::getDialogName(QLatin1String(NqvControlId::qvPictureSettings), 0)));
    auto* histogramSwitch = dock ? dock->findChild<QAbstractButton*>(QStringLiteral("grad_hstOutType_PBN")) : nullptr;
    if (histogramSwitch) slotShowPictureSettingHistogram(histogramSwitch->isChecked());
}

// Acts on the dock of the front frame, whichever dock's switch sent the click. With `hide` false
// and colour mode 1 the histogram shows without the type label and box; in another mode all three
// show; with `hide` true all three go.
void CqvPreviewUIDocks::slotShowPictureSettingHistogram(bool hide)
{
    const CqvScanFrame* frame = mUI.getFrontFrame();
    if (!frame) return;
    auto* dock = qobject_cast<QWidget*>(
        frame->getDockWidget(NqvControlId::getDialogName(QLatin1String(NqvControlId::qvPictureSettings), 0)));
    if (!dock) return;
    // A grey picture has one histogram only: no choice of how to show several.
    const bool typeVisible = !hide && frame->getColorMode() != 1;
    // Each part is looked up on its own, since a widget the panel lacked was never moved into the
    // dock.
    if (auto* label = dock->findChild<QLabel*>(QStringLiteral("grad_hstOutType_LBL")))
        label->setVisible(typeVisible);
    if (auto* box = dock->findChild<QComboBox*>(QStringLiteral("grad_hstOutType_CBB")))
        box->setVisible(typeVisible);
    if (auto* histogram = dock->findChild<QWidget*>(QStringLiteral("grad_hstOut_frame")))
        histogram->setVisible(!hide);
}
