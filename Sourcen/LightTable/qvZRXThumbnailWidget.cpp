/*
 * Builds the light table's thumbnail panel in code and wires it to the shared
 * CqvZRXThumbnailController, which hands out the folder, the models, the sort type, the view mode
 * and the popup's pages. Actions on the top bar go to the controller or straight to its proxy
 * model, and the controller's signals come back to refill the folder box, the file count and the
 * forward button. The form has to exist before setUp connects it, and the stored sort type and
 * view mode are applied last. Grid and list are pages 0 and 1 of one stack and share a selection
 * model, so a selection survives a change of view. The navigation popup floats over the panel
 * outside its layout, so its place is computed from the navigation button.
 */
#include "LightTable/qvZRXThumbnailWidget.h"

#include "LightTable/qvZRXDirectoryGraphicsView.h"
#include "LightTable/qvZRXDirectoryModel.h"
#include "LightTable/qvZRXModeButton.h"
#include "LightTable/qvZRXProcessController.h"
#include "LightTable/qvZRXThumbnailController.h"
#include "LightTable/qvZRXThumbnailGraphicsView.h"
#include "LightTable/qvZRXThumbnailModel.h"
#include "LightTable/qvZRXThumbnailProxyModel.h"
#include "LightTable/qvZRXThumbnailTableView.h"
#include "Render/qvCursors.h"
#include "Widgets/qvFadeoutWidget.h"
#include "Widgets/qvWidgetHelpers.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtCore/QTimeLine>
#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QFileIconProvider>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {

CqvZRXThumbnailController& controller()
{
    return CqvZRXThumbnailController::instance();
}

// lupdate sees no call of these two helpers: every literal handed to them is marked under its
// context.
QString formText(const char* text)
{
    // The form's texts are filed under "ZRXThumbnailWidget", without the class prefix, so tr()
    // inside CqvZRXThumbnailWidget would search another context and miss them.
    return QCoreApplication::translate("ZRXThumbnailWidget", text);
}

QString navigationText(const char* text)
{
    return QCoreApplication::translate("CqvZRXDirectoryNavigationWidget", text);
}

// The parent owns the line; name becomes the object name and has to be Latin-1.
QFrame* separatorLine(QWidget* parent, const char* name, QFrame::Shape shape)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QToolButton* toolButton(QWidget* parent, const char* name, const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    return button;
}

} // namespace

// ---- folder box ----

CqvZRXDirectoryBackComboBox::CqvZRXDirectoryBackComboBox(QWidget* parent) : CqvComboBox(parent)
{
    // A placeholder that keeps row 0 in place: the slot called below overwrites its text and icon
    // at once.
    addItem(tr("Current directory"));
    CqvZRXThumbnailController& ctrl = controller();
    slotCurrentDirectoryChanged(ctrl.actDirectory());
    connect(this, &CqvZRXDirectoryBackComboBox::signalActivated, &ctrl, &CqvZRXThumbnailController::slotDirectoriesBack);
    // QComboBox emits activated only for a choice made by the user, so the setCurrentIndex(0)
    // calls in this class never lead back into slotActivated.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &CqvZRXDirectoryBackComboBox::slotActivated);
    connect(&ctrl, &CqvZRXThumbnailController::signalCurrentDirectoryChanged, this,
            &CqvZRXDirectoryBackComboBox::slotCurrentDirectoryChanged);
}

// Walks from the folder towards the root and rewrites the rows in place, adding rows only when the
// list is too short. For /a/b/c the rows become "c", "b", "a" and "/", so a row's index equals the
// number of steps up to its folder, which is what slotActivated passes on.
void CqvZRXDirectoryBackComboBox::slotCurrentDirectoryChanged(QDir currentDirectory)
{
    QFileIconProvider icons;
    // A working copy, because cdUp moves the QDir itself.
    QDir folder(currentDirectory.absolutePath());
    int written = 0;
    for (int step = 0;; ++step) {
        QString text = folder.dirName();
        // a root folder has no name of its own
        if (text.isEmpty() || folder.isRoot()) text = folder.absolutePath();
        const QIcon icon = icons.icon(QFileInfo(folder.absolutePath()));
        if (step < count()) {
            setItemText(step, text);
            setItemIcon(step, icon);
        } else {
            addItem(icon, text);
        }
        // Counts the rows that are valid after this run. Moving from a deep folder with five rows
        // to /home fills only "home" and "/", so written is 2 and the three stale rows are cut
        // from the end.
        written = step + 1;
        // The row is already written when this test runs, so the root and the fourth parent are
        // still listed: steps 0 to 4 give at most five rows. The order of the tests matters too,
        // since cdUp is tried only when one more row is wanted, and a failed cdUp ends the list.
        if (step >= MaxParents || folder.isRoot() || !folder.cdUp()) break;
    }
    while (count() > written) removeItem(count() - 1);
    // Row 0 is the current folder, so the closed box shows it whatever row was chosen before.
    setCurrentIndex(0);
}

void CqvZRXDirectoryBackComboBox::slotActivated(int value)
{
    // Row 0 is the folder already open, so there is nothing to go up to.
    if (value <= 0) return;
    emit signalActivated(value);
    // Set back here as well, so the box does not stay on a parent if going up brings no folder
    // change and therefore no refill.
    setCurrentIndex(0);
}

// ---- navigation popup ----

CqvZRXDirectoryNavigationWidget::CqvZRXDirectoryNavigationWidget(QWidget* panel) : QWidget(panel)
{
    setUp(panel);
}

CqvZRXDirectoryNavigationWidget::~CqvZRXDirectoryNavigationWidget()
{
    // Stopping does not emit finished, so no fade slot runs while the strips are being torn down.
    m_timeLine->stop();
    // the models outlive the popup: they must not ask a dead strip for its selection
    CqvZRXThumbnailController& ctrl = controller();
    // Each model keeps one view pointer. It is cleared only if it still names this popup's strip,
    // so a strip registered later by another popup stays in place.
    if (ctrl.systemDirectoryModel()->view() == m_systemView) ctrl.systemDirectoryModel()->setView(nullptr);
    if (ctrl.userDirectoryModel()->view() == m_userView) ctrl.userDirectoryModel()->setView(nullptr);
}

// Runs once, from the constructor. The strips and buttons come first, then the fade, then the
// models and their connections, and last the outline, which is measured from the size set here.
void CqvZRXDirectoryNavigationWidget::setUp(QWidget* panel)
{
    Q_UNUSED(panel)
    if (m_setUp) return;
    m_setUp = true;

    setObjectName(QStringLiteral("CqvZRXDirectoryNavigationWidget"));
    setWindowTitle(navigationText(QT_TRANSLATE_NOOP("CqvZRXDirectoryNavigationWidget", "Form")));
    resize(380, 220);
    setMinimumSize(335, 220);
    setMaximumSize(380, 220);
    // The size has to stay put: m_outline is computed once from it and is not computed again on a
    // resize.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(1);
    // The drawn body starts at y = 15, below the tab, so the top margin of 22 keeps the first
    // strip 7 pixels inside the frame.
    layout->setContentsMargins(5, 22, 5, 5);

    // Builds one row of scroll button, strip and scroll button and returns the three widgets
    // through the reference parameters. Inside the body, strip means the view parameter and not
    // the lambda.
    auto strip = [this, layout](const char* layoutName, const char* back, const char* view, const char* forward,
                                QToolButton*& backButton, CqvZRXDirectoryGraphicsView*& strip,
                                QToolButton*& forwardButton) {
        auto* row = new QHBoxLayout;
        row->setObjectName(QLatin1String(layoutName));
        row->setSpacing(0);
        backButton = toolButton(
            this, back, navigationText(QT_TRANSLATE_NOOP("CqvZRXDirectoryNavigationWidget", "Scroll left")));
        strip = new CqvZRXDirectoryGraphicsView(this);
        strip->setObjectName(QLatin1String(view));
        // The margins leave 380 - 2 * 5 = 370 pixels for a row, so the two scroll buttons share
        // the 60 that remain beside the strip.
        strip->setFixedWidth(310);
        strip->setFrameShape(QFrame::NoFrame);
        strip->setLineWidth(0);
        forwardButton = toolButton(this, forward,
            navigationText(QT_TRANSLATE_NOOP("CqvZRXDirectoryNavigationWidget", "Scroll right")));
        row->addWidget(backButton);
        row->addWidget(strip, 1);
        row->addWidget(forwardButton);
        layout->addLayout(row, 1);
    };
    // The scroll buttons are needed only until they are handed to their strips below, so the popup
    // keeps no members for them; as child widgets they are still deleted with it.
    QToolButton* backwardSystem = nullptr;
    QToolButton* forwardSystem = nullptr;
    QToolButton* backwardUser = nullptr;
    QToolButton* forwardUser = nullptr;
    strip("systemHorizontalLayout", "backwardSystemTBN", "systemDirectoryView", "forwardSystemTBN", backwardSystem,
          m_systemView, forwardSystem);
    layout->addWidget(separatorLine(this, "line", QFrame::HLine));
    strip("horizontalLayout_3", "backwardUserTBN", "userDirectoryView", "forwardUserTBN", backwardUser, m_userView,
          forwardUser);
    layout->addWidget(separatorLine(this, "line_2", QFrame::HLine));

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    m_addButton = toolButton(this, "addPBT",
        navigationText(QT_TRANSLATE_NOOP("CqvZRXDirectoryNavigationWidget",
            "Open a native file dialog to add some folders to the lower list. Those "
            "folders could be added via drag&drop on the thumbnail area, too.")));
    m_addButton->setText(navigationText(QT_TRANSLATE_NOOP("CqvZRXDirectoryNavigationWidget", "Add folder")));
    m_addButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_removeButton = toolButton(this, "removePBT",
        navigationText(
            QT_TRANSLATE_NOOP("CqvZRXDirectoryNavigationWidget", "Remove folders from lower list")));
    m_removeButton->setText(
        navigationText(QT_TRANSLATE_NOOP("CqvZRXDirectoryNavigationWidget", "Remove folder")));
    m_removeButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    buttons->addWidget(m_addButton);
    buttons->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    buttons->addWidget(m_removeButton);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(buttons);

    m_fillBrush = QBrush(QColor(200, 200, 200, 240));
    // One timeline serves both directions; showHide sets the direction before each start.
    m_timeLine = new QTimeLine(FadeMs, this);
    connect(m_timeLine, &QTimeLine::frameChanged, this, &CqvZRXDirectoryNavigationWidget::slotAnimationTimeLineChanged);
    connect(m_timeLine, &QTimeLine::finished, this, &CqvZRXDirectoryNavigationWidget::slotAnimationTimeLineFinished);

    CqvZRXThumbnailController& ctrl = controller();
    m_systemView->setSelectionMode(QAbstractItemView::SingleSelection);
    // The model has to be set before selectionModel() is used below: QAbstractItemView::setModel
    // installs a new selection model, and connections made to an earlier one would stay silent.
    m_systemView->setModel(ctrl.systemDirectoryModel());
    // The forward button is the first argument and the backward button the second, the reverse of
    // their order in the row.
    m_systemView->setPageButtons(forwardSystem, backwardSystem);
    // The page comes from the controller and goes back to it after each shift, so a popup built
    // later opens on the page last seen.
    m_systemView->setPage(ctrl.systemDirectoryPage());
    // Gives the model a pointer back to the strip; the destructor takes it away again.
    ctrl.systemDirectoryModel()->setView(m_systemView);
    connect(m_systemView->selectionModel(), &QItemSelectionModel::selectionChanged, &ctrl,
            &CqvZRXThumbnailController::slotSystemDirectorySelectionChanged);
    // Listening for the end of the page animation means the controller stores the page reached and
    // not one passed on the way.
    connect(m_systemView->pageTimeLine(), &QTimeLine::finished, this,
            &CqvZRXDirectoryNavigationWidget::slotSystemDirectoryPageShift);

    m_userView->setModel(ctrl.userDirectoryModel());
    m_userView->setPageButtons(forwardUser, backwardUser);
    m_userView->setPage(ctrl.userDirectoryPage());
    ctrl.userDirectoryModel()->setView(m_userView);
    m_userView->enableKeys();
    m_userView->layoutItems();
    connect(m_userView->selectionModel(), &QItemSelectionModel::selectionChanged, &ctrl,
            &CqvZRXThumbnailController::slotUserDirectorySelectionChanged);
    // Connected after the controller's slot, so the controller has handled the new selection
    // before the remove button is updated.
    connect(m_userView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CqvZRXDirectoryNavigationWidget::slotUserDirectorySelectionChanged);
    connect(m_userView->pageTimeLine(), &QTimeLine::finished, this,
            &CqvZRXDirectoryNavigationWidget::slotUserDirectoryPageShift);
    // A refilled folder list (a folder removed or added) drops the selection without a
    // selection signal: the remove button must not stay on with nothing chosen.
    connect(ctrl.userDirectoryModel(), &QAbstractItemModel::modelReset, this,
            &CqvZRXDirectoryNavigationWidget::slotUserDirectorySelectionChanged);

    m_addButton->setIcon(QIcon(QStringLiteral(":/QV8_items/ControlParts/pushbutton_add.svg")));
    connect(m_addButton, &QToolButton::clicked, &ctrl, &CqvZRXThumbnailController::slotOpenFileBrowserForAddingDirectory);
    m_removeButton->setIcon(QIcon(QStringLiteral(":/QV8_items/ControlParts/pushbutton_remove.svg")));
    connect(m_removeButton, &QToolButton::clicked, &ctrl, &CqvZRXThumbnailController::slotRemoveSelectedUserDirectories);
    // Starts disabled because no selection signal has come yet; from here on
    // slotUserDirectorySelectionChanged alone decides.
    m_removeButton->setEnabled(false);

    const int w = width();
    const int h = height();
    // A box with a small tab on its top edge. At 380 by 220 the body runs from (1, 15) to (379,
    // 219) and the tab rises from x = 30 and 42 to its tip at (32, 0). The inset of 1 at the sides
    // and the bottom leaves room for half of the 2-pixel pen in paintEvent. navigationPosition
    // relies on where the tip sits.
    m_outline = QPolygonF({QPointF(1, 15), QPointF(30, 15), QPointF(32, 0), QPointF(42, 15), QPointF(w - 1, 15),
                           QPointF(w - 1, h - 1), QPointF(1, h - 1)});
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(25);
    // The widget takes ownership of the effect.
    setGraphicsEffect(shadow);
}

// Both directions run over frames 70 to 100, so the fade covers opacity 0.7 to 1.0. Showing ends
// at 1.0; hiding ends at 0.7, and only then does slotAnimationTimeLineFinished hide the widget.
// The position is ignored when hiding.
void CqvZRXDirectoryNavigationWidget::showHide(bool show, const QPoint& position)
{
    if (show) {
        // Moved before it is shown, so it does not flash at its old place, and raised because it
        // overlaps the panel's other children.
        move(position);
        setVisible(true);
        raise();
    }
    // QTimeLine refuses to start while it is running, so a fade still under way has to be stopped
    // first. stop() emits no finished signal, so the broken-off fade cannot hide the popup.
    m_timeLine->stop();
    m_timeLine->setFrameRange(70, 100);
    m_timeLine->setDirection(show ? QTimeLine::Forward : QTimeLine::Backward);
    m_timeLine->start();
}

void CqvZRXDirectoryNavigationWidget::showLastUserPage()
{
    // The strip is laid out first, so that a folder just added counts when the last page is looked
    // for.
    m_userView->layoutItems();
    m_userView->showLastPage();
}

void CqvZRXDirectoryNavigationWidget::slotAnimationTimeLineChanged(int frame)
{
    // The divisor is floating point on purpose: as integers, frames 70 to 99 would all give 0.
    m_opacity = frame / 100.0;
    m_systemView->setItemOpacity(m_opacity);
    m_userView->setItemOpacity(m_opacity);
    update();
    // The strips draw their items in their viewports, so those are told to repaint along with the
    // popup's own frame.
    m_systemView->viewport()->update();
    m_userView->viewport()->update();
}

void CqvZRXDirectoryNavigationWidget::slotAnimationTimeLineFinished()
{
    // Tells the end of a fade-out from the end of a fade-in: the first stops at 0.7, the second at
    // 1.0. The limit has to stay between the two, and so has to move with the frame range in
    // showHide.
    if (m_opacity < 0.8) {
        m_opacity = 0.0;
        hide();
    } else {
        m_opacity = 1.0;
    }
    m_systemView->setItemOpacity(m_opacity);
    // The strips get the final value too, since the timeline's last frame left them at 0.7 after a
    // fade-out.
    m_userView->setItemOpacity(m_opacity);
    update();
}

void CqvZRXDirectoryNavigationWidget::slotSystemDirectoryPageShift()
{
    controller().setSystemDirectoryPage(m_systemView->currentPage());
}

void CqvZRXDirectoryNavigationWidget::slotUserDirectoryPageShift()
{
    controller().setUserDirectoryPage(m_userView->currentPage());
}

// Serves both selection changes and model resets. It takes no arguments and asks the model what is
// chosen now, so the result is right whichever signal called it.
void CqvZRXDirectoryNavigationWidget::slotUserDirectorySelectionChanged()
{
    m_removeButton->setEnabled(!controller().userDirectoryModel()->selectedObjects().isEmpty());
}

void CqvZRXDirectoryNavigationWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setClipRect(event->rect());
    // This opacity covers only the frame and its fill; the strips fade through setItemOpacity.
    painter.setOpacity(m_opacity);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::white, 2);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(m_fillBrush);
    painter.drawPolygon(m_outline);
}

// ---- panel ----

CqvZRXThumbnailWidget::CqvZRXThumbnailWidget(QWidget* parent) : QWidget(parent)
{
    setUp();
}

// The widgets and helper objects are children of the panel, so Qt deletes them.
CqvZRXThumbnailWidget::~CqvZRXThumbnailWidget() = default;

// Only creates, names and arranges the widgets. Connections, list entries and stored settings
// follow in setUp.
void CqvZRXThumbnailWidget::buildForm()
{
    setObjectName(QStringLiteral("ZRXThumbnailWidget"));
    setWindowTitle(formText(QT_TRANSLATE_NOOP("ZRXThumbnailWidget", "Form")));
    resize(894, 553);
    setMinimumSize(0, 0);
    // A type selector also matches subclasses, so these rules reach the folder box as well as the
    // sort box.
    setStyleSheet(QStringLiteral(
        "CqvComboBox {"
        " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgb(227, 227, 227), stop:1 rgb(210, 210, 210));"
        " border-image: url(:/QV8_items/ControlParts/zrx_menu.png) 4 4 4 4 stretch stretch; border-width: 4px; }"
        "CqvComboBox::drop-down { image: url(:/QV8_items/ControlParts/ComboBox-drop-down.svg);"
        " subcontrol-position: center right; }"));

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(2);
    layout->setContentsMargins(5, 0, 5, 0);

    m_topHandle = new QWidget(this);
    m_topHandle->setObjectName(QStringLiteral("zrxTopHandleWGT"));
    m_topHandle->setFixedHeight(29);
    m_topHandle->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* bar = new QHBoxLayout(m_topHandle);
    bar->setObjectName(QStringLiteral("horizontalLayout"));
    bar->setSpacing(5);
    bar->setContentsMargins(5, 0, 5, 0);

    m_backButton = toolButton(
        m_topHandle, "backPBN", formText(QT_TRANSLATE_NOOP("ZRXThumbnailWidget", "To parent folder")));
    m_forwardButton = toolButton(m_topHandle, "forwardPBN",
        formText(QT_TRANSLATE_NOOP("ZRXThumbnailWidget", "To last visited folder")));
    m_thumbnailViewButton = new CqvZRXModeButton(m_topHandle);
    m_thumbnailViewButton->setObjectName(QStringLiteral("thumbnailViewPBN"));
    m_thumbnailViewButton->setToolTip(
        formText(QT_TRANSLATE_NOOP("ZRXThumbnailWidget", "Change to thumbnail view.")));
    m_thumbnailViewButton->setIconSize(QSize(12, 12));
    m_listViewButton = new CqvZRXModeButton(m_topHandle);
    m_listViewButton->setObjectName(QStringLiteral("listViewPBN"));
    m_listViewButton->setToolTip(formText(QT_TRANSLATE_NOOP("ZRXThumbnailWidget", "Change to list view.")));
    m_listViewButton->setIconSize(QSize(12, 12));
    m_navigationButton = toolButton(m_topHandle, "navigationPBN",
        formText(QT_TRANSLATE_NOOP("ZRXThumbnailWidget", "Open/ close navigation tool")));

    auto* sortLabel = new QLabel(formText(QT_TRANSLATE_NOOP("ZRXThumbnailWidget", "Sort by")), m_topHandle);
    sortLabel->setObjectName(QStringLiteral("sortLBL"));
    m_sortBox = new CqvComboBox(m_topHandle);
    m_sortBox->setObjectName(QStringLiteral("sortCBB"));
    m_sortBox->setFixedHeight(18);
    m_sortBox->setMinimumWidth(120);
    m_sortBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_sortBox->setToolTip(formText(QT_TRANSLATE_NOOP("ZRXThumbnailWidget", "Sort images and folders")));
    m_stepBackBox = new CqvZRXDirectoryBackComboBox(m_topHandle);
    m_stepBackBox->setObjectName(QStringLiteral("stepBackCBB"));
    m_stepBackBox->setFixedHeight(18);
    m_stepBackBox->setMinimumWidth(120);
    m_stepBackBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_stepBackBox->setToolTip(formText(QT_TRANSLATE_NOOP("ZRXThumbnailWidget", "Back to one upper folder")));
    // The number is a placeholder; setUp replaces the text with the real count before it returns.
    m_numberOfFilesLabel
        = new QLabel(formText(QT_TRANSLATE_NOOP("ZRXThumbnailWidget", "Number of files: 9999")), m_topHandle);
    m_numberOfFilesLabel->setObjectName(QStringLiteral("numberOfFilesLBL"));
    // the foreground loads still to come; only there while some are
    m_pendingLoadsBar = new QProgressBar(m_topHandle);
    m_pendingLoadsBar->setObjectName(QStringLiteral("pendingLoadsPGB"));
    m_pendingLoadsBar->setFixedSize(60, 5);
    m_pendingLoadsBar->setTextVisible(false);
    // The range must not be 0 to 0, which QProgressBar shows as an endless busy indicator.
    m_pendingLoadsBar->setRange(0, 1);
    m_pendingLoadsBar->hide();
    m_filterEdit = new CqvZRXFilterLineEdit(m_topHandle);
    m_filterEdit->setObjectName(QStringLiteral("filterLED"));
    m_filterEdit->setFixedSize(175, 21);
    m_filterEdit->setToolTip(formText(QT_TRANSLATE_NOOP("ZRXThumbnailWidget",
        "Show only images and folders matching the filter string. Press ESCAPE to "
        "clear the filter.")));
    // The frame image is chosen by the edit's mIsEmpty property, so a set filter can be told at a
    // glance. The property name has to match the one in CqvZRXFilterLineEdit exactly.
    m_filterEdit->setStyleSheet(QStringLiteral(
        "CqvZRXFilterLineEdit[mIsEmpty=\"true\"] { border-image: "
        "url(:/QV8_items/ControlParts/zrx_filter_line_edit.png) 4 4 4 4 stretch stretch; border-width: 4px; }"
        "CqvZRXFilterLineEdit[mIsEmpty=\"false\"] { border-image: "
        "url(:/QV8_items/ControlParts/zrx_filter_line_edit_active.png) 4 4 4 4 stretch stretch; border-width: 4px; }"
        "CqvZRXFilterLineEdit:focus { border-width: 0px; }"));

    bar->addWidget(m_backButton);
    bar->addWidget(m_forwardButton);
    bar->addWidget(separatorLine(m_topHandle, "line", QFrame::VLine));
    bar->addWidget(m_thumbnailViewButton);
    bar->addWidget(m_listViewButton);
    bar->addWidget(separatorLine(m_topHandle, "line_2", QFrame::VLine));
    bar->addWidget(m_navigationButton);
    bar->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    bar->addWidget(sortLabel);
    bar->addWidget(m_sortBox);
    bar->addStretch(1);
    bar->addWidget(m_stepBackBox);
    bar->addWidget(m_numberOfFilesLabel);
    bar->addWidget(m_pendingLoadsBar);
    bar->addStretch(1);
    bar->addWidget(m_filterEdit);
    layout->addWidget(m_topHandle);

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("previewModeStackWidget"));
    // Created without a parent, because adding it to the stack hands it over. The order of the two
    // pages is fixed: slotPreviewModeModeChanged uses the mode as the page index, 0 for the grid
    // and 1 for the list.
    auto* thumbnailPage = new QWidget;
    thumbnailPage->setObjectName(QStringLiteral("thumbnailPage"));
    auto* thumbnailLayout = new QVBoxLayout(thumbnailPage);
    thumbnailLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    thumbnailLayout->setSpacing(0);
    thumbnailLayout->setContentsMargins(0, 0, 0, 0);
    m_graphicsView = new CqvZRXThumbnailGraphicsView(thumbnailPage);
    m_graphicsView->setObjectName(QStringLiteral("graphicsView"));
    m_graphicsView->setFrameShape(QFrame::StyledPanel);
    m_graphicsView->setFrameShadow(QFrame::Raised);
    thumbnailLayout->addWidget(m_graphicsView);
    m_stack->addWidget(thumbnailPage);

    auto* listPage = new QWidget;
    listPage->setObjectName(QStringLiteral("listPage"));
    auto* listLayout = new QHBoxLayout(listPage);
    listLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    listLayout->setSpacing(0);
    listLayout->setContentsMargins(0, 0, 0, 0);
    m_treeView = new CqvZRXThumbnailTableView(listPage);
    m_treeView->setObjectName(QStringLiteral("treeView"));
    m_treeView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeView->setDragEnabled(true);
    m_treeView->setDragDropMode(QAbstractItemView::DragDrop);
    m_treeView->setAlternatingRowColors(true);
    m_treeView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_treeView->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_treeView->setRootIsDecorated(false);
    // Lets the tree measure one row instead of all of them, which holds only as long as the rows
    // really have the same height.
    m_treeView->setUniformRowHeights(true);
    m_treeView->setAllColumnsShowFocus(true);
    m_treeView->setExpandsOnDoubleClick(false);
    m_treeView->header()->setCascadingSectionResizes(false);
    m_treeView->header()->setDefaultSectionSize(100);
    m_treeView->header()->setStretchLastSection(true);
    listLayout->addWidget(m_treeView);
    m_stack->addWidget(listPage);
    m_stack->setCurrentIndex(0);
    layout->addWidget(m_stack);
}

// The order matters: the form first, because everything after it uses its widgets; then the
// connections; then the stored state, which is applied by hand at the end.
void CqvZRXThumbnailWidget::setUp()
{
    if (m_setUp) return;
    m_setUp = true;
    buildForm();

    CqvZRXThumbnailController& ctrl = controller();
    CqvZRXThumbnailProxyModel* proxy = ctrl.thumbnailProxyModel();
    connect(&ctrl, &CqvZRXThumbnailController::signalDirectoryAddedByUser, this,
            &CqvZRXThumbnailWidget::slotOpenNavigationWidgetToLastUserDirectoryPage);
    connect(&ctrl, &CqvZRXThumbnailController::signalLastDirectoryListChanged, this,
            &CqvZRXThumbnailWidget::slotSetForwardButtonEnabled);
    setCursor(getCursor(1, 5));

    m_backButton->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/zrx_back-button.svg")));
    // The slots of one signal run in the order they were connected: the controller changes the
    // folder, the grid drops its selection, then the popup closes. The forward button follows the
    // same order.
    connect(m_backButton, &QToolButton::clicked, &ctrl, &CqvZRXThumbnailController::slotOneDirectoryBack);
    connect(m_backButton, &QToolButton::clicked, m_graphicsView, &CqvZRXBaseGraphicsView::slotDeselectAllThumbnails);
    connect(m_backButton, &QToolButton::clicked, this, &CqvZRXThumbnailWidget::slotCloseNavigationWidget);
    m_forwardButton->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/zrx_forward-button.svg")));
    // Stays off until the controller reports through signalLastDirectoryListChanged that there is
    // a folder to return to.
    m_forwardButton->setEnabled(false);
    connect(m_forwardButton, &QToolButton::clicked, &ctrl, &CqvZRXThumbnailController::slotToLastDirectory);
    connect(m_forwardButton, &QToolButton::clicked, m_graphicsView, &CqvZRXBaseGraphicsView::slotDeselectAllThumbnails);
    connect(m_forwardButton, &QToolButton::clicked, this, &CqvZRXThumbnailWidget::slotCloseNavigationWidget);
    m_navigationButton->setIcon(QIcon(QStringLiteral(":/QV8_items/ControlParts/pushbutton_starfolder.svg")));
    connect(m_navigationButton, &QToolButton::clicked, this, &CqvZRXThumbnailWidget::slotOpenCloseNavigationWidget);

    applyComboBoxImageStyle(m_stepBackBox);
    // The box connected its own slot in its constructor, so the controller has already gone up
    // when the grid is deselected. Choosing row 0 also clears the selection and closes the popup,
    // though the folder stays the same.
    connect(m_stepBackBox, QOverload<int>::of(&QComboBox::activated), m_graphicsView,
            &CqvZRXBaseGraphicsView::slotDeselectAllThumbnails);
    connect(m_stepBackBox, QOverload<int>::of(&QComboBox::activated), this,
            &CqvZRXThumbnailWidget::slotCloseNavigationWidget);

    // The position of an entry is its sort type: the index goes unchanged to the proxy's
    // slotSetSortType, and the controller's sortType() is used as an index below. "Rating", for
    // example, is 2. A new entry must not shift the ones before it.
    m_sortBox->addItem(tr("Name"));
    m_sortBox->addItem(tr("Filetype", "Filetype like jpg, tiff, psd ..."));
    m_sortBox->addItem(tr("Rating"));
    m_sortBox->addItem(tr("Color"));
    m_sortBox->addItem(tr("RIR type"));

    connect(&ctrl, &CqvZRXThumbnailController::signalCurrentNumberOfFilesChanged, this,
            &CqvZRXThumbnailWidget::slotCurrrentNumberOfFilesChanged);
    connect(&CqvZRXProcessController::instance(), &CqvZRXProcessController::signalPendingForegroundCountChanged, this,
            &CqvZRXThumbnailWidget::slotPendingLoadsChanged);

    // Matches page 0, which buildForm left on top; the end of setUp compares the stored mode with
    // it.
    m_previewMode = 0;
    m_viewModeGroup = new CqvZRXModeButtonGroup(this);
    m_thumbnailViewButton->loadModeIcons();
    m_listViewButton->loadModeIcons();
    m_viewModeGroup->addButton(m_thumbnailViewButton);
    m_viewModeGroup->addButton(m_listViewButton);
    connect(m_viewModeGroup, &CqvZRXModeButtonGroup::signalButtonActivated, this,
            &CqvZRXThumbnailWidget::slotPreviewModeModeChanged);
    connect(m_viewModeGroup, &CqvZRXModeButtonGroup::signalButtonActivated, this,
            &CqvZRXThumbnailWidget::slotCloseNavigationWidget);

    connect(m_sortBox, QOverload<int>::of(&QComboBox::activated), proxy, &CqvZRXThumbnailProxyModel::slotSetSortType);
    connect(m_sortBox, QOverload<int>::of(&QComboBox::activated), this,
            &CqvZRXThumbnailWidget::slotCloseNavigationWidget);
    connect(m_filterEdit, &CqvZRXFilterLineEdit::signalFilterChanged, proxy,
            &CqvZRXThumbnailProxyModel::slotSetFilterString);
    connect(m_filterEdit, &CqvZRXFilterLineEdit::signalFilterChanged, this,
            &CqvZRXThumbnailWidget::slotCloseNavigationWidget);
    // The controller clears the filter through the edit and not at the proxy, since the edit holds
    // the text the user sees.
    connect(&ctrl, &CqvZRXThumbnailController::signalClearFilter, m_filterEdit, &CqvZRXFilterLineEdit::slotClearFilter);

    // Both views work on one selection model. QAbstractItemView accepts it only if it belongs to
    // the view's own model, so grid and list already have to show the same one here.
    m_treeView->setSelectionModel(m_graphicsView->selectionModel());
    m_treeView->restoreHeaderState();
    m_treeView->setGraphicsView(m_graphicsView);
    m_graphicsView->setTableView(m_treeView);
    m_treeView->setLocale(QLocale::system());

    m_navigation = new CqvZRXDirectoryNavigationWidget(this);
    // Hidden explicitly, because a child widget otherwise appears together with its parent. It
    // also makes the first click on the navigation button open the popup.
    m_navigation->hide();
    // a double-click enters the folder, and the popup goes
    connect(m_navigation->systemDirectoryView(), &QAbstractItemView::doubleClicked, this,
            &CqvZRXThumbnailWidget::slotOpenCloseNavigationWidget);
    connect(m_navigation->userDirectoryView(), &QAbstractItemView::doubleClicked, this,
            &CqvZRXThumbnailWidget::slotOpenCloseNavigationWidget);

    m_sortBox->setCurrentIndex(ctrl.sortType());
    // Setting the index in code does not emit activated, so the proxy has to be told separately.
    proxy->slotSetSortType(ctrl.sortType());
    m_viewModeGroup->setCurrentMode(ctrl.previewMode());
    // The mode is compared again after setCurrentMode, so nothing is done twice if the change has
    // already arrived. The panel is not visible during construction, so a stored mode of 1
    // switches to the list without a fade.
    if (ctrl.previewMode() != m_previewMode) slotPreviewModeModeChanged(ctrl.previewMode());
    // Fetches the count once, since a signal sent before this panel existed was not heard.
    slotCurrrentNumberOfFilesChanged(ctrl.thumbnailModel()->numberOfFiles());
}

QSize CqvZRXThumbnailWidget::topBarSizeHint() const
{
    return m_topHandle->sizeHint();
}

void CqvZRXThumbnailWidget::showPanel()
{
    setVisible(true);
    // Laid out after showing, when the layouts have given the grid its real size.
    m_graphicsView->layoutItems();
}

QPoint CqvZRXThumbnailWidget::navigationPosition() const
{
    // the popup is the panel's child, the button the top bar's
    const QRect button(m_navigationButton->mapTo(this, QPoint(0, 0)), m_navigationButton->size());
    // Puts the popup 24 pixels left of the button's centre and 10 below its bottom row. A button
    // at x = 100 with width 24 gives 100 + 12 - 24 = 88, and the tab's tip, 32 pixels into the
    // popup, lands at 120, still under the button. A change to m_outline's tab has to be matched
    // here.
    return QPoint(button.bottomLeft().x() + button.width() / 2 - 24, button.bottomLeft().y() + 10);
}

void CqvZRXThumbnailWidget::slotSetForwardButtonEnabled(bool enabled)
{
    m_forwardButton->setEnabled(enabled);
}

void CqvZRXThumbnailWidget::slotCloseNavigationWidget()
{
    // The null test is needed because this slot is connected before setUp creates the popup. The
    // visibility test keeps a closed popup from running a fade; the point is a dummy, as hiding
    // ignores it.
    if (m_navigation && m_navigation->isVisible()) m_navigation->showHide(false, QPoint(0, 0));
}

void CqvZRXThumbnailWidget::slotCurrrentNumberOfFilesChanged(int noOfFiles)
{
    m_numberOfFilesLabel->setText(tr("Number of files: %1").arg(noOfFiles));
}

// Toggles the popup. A double-click in either strip arrives here as well and, with the popup open,
// takes the closing branch. The folder lists are refreshed only before opening, so the strips
// start out current.
void CqvZRXThumbnailWidget::slotOpenCloseNavigationWidget()
{
    if (m_navigation->isHidden()) {
        controller().refreshDirectoryModels();
        m_navigation->showHide(true, navigationPosition());
    } else {
        m_navigation->showHide(false, navigationPosition());
    }
}

void CqvZRXThumbnailWidget::slotOpenNavigationWidgetToLastUserDirectoryPage()
{
    // An open popup stays where it is and only turns to its last page.
    if (m_navigation->isHidden()) m_navigation->showHide(true, navigationPosition());
    m_navigation->showLastUserPage();
}

// Both buttons are locked together for the length of a fade, so that a second click cannot start
// another one on top.
void CqvZRXThumbnailWidget::setModeButtonsEnabled(bool enabled)
{
    m_thumbnailViewButton->setEnabled(enabled);
    m_listViewButton->setEnabled(enabled);
}

// Fades out a picture of the old view over the new one. The steps depend on their order: the early
// return comes before the buttons are locked, as no fade would follow to free them, and the
// picture is taken before the stack changes page.
void CqvZRXThumbnailWidget::slotPreviewModeModeChanged(int mode)
{
    if (mode == m_previewMode) return;
    setModeButtonsEnabled(false);
    if (isVisible()) {
        // Chosen by the page still on top and not by mode, which already names the view to come.
        QWidget* view = m_stack->currentIndex() == 1 ? static_cast<QWidget*>(m_treeView) : m_graphicsView;
        auto* fade = new CqvFadeoutWidget(this);
        connect(fade, &CqvFadeoutWidget::signalFadeoutFinished, this, &CqvZRXThumbnailWidget::slotFadeoutWidgetFinished);
        // The view's geometry is relative to its page, so the stack's position is added to get
        // panel coordinates. With a left margin of 5, a bar 29 high and a spacing of 2, the stack
        // sits at (5, 31), and so does the picture.
        fade->fadeOut(view->grab(), view->geometry().translated(m_stack->pos()));
    } else {
        // Without a visible panel there is no fade, and so no signal that would free the buttons
        // later.
        setModeButtonsEnabled(true);
    }
    m_previewMode = mode;
    if (mode == 1) {
        m_stack->setCurrentIndex(1);
    } else {
        // The suppression spans just the page switch and has to be lifted right after it, or it
        // would stay on for the grid.
        m_graphicsView->setScrollSuppressed(true);
        m_stack->setCurrentIndex(mode);
        m_graphicsView->setScrollSuppressed(false);
    }
    // Handed to the controller so that setUp of a later panel can start in the same mode.
    controller().setPreviewMode(mode);
}

void CqvZRXThumbnailWidget::slotFadeoutWidgetFinished()
{
    setModeButtonsEnabled(true);
}

// Only the number still pending is known, so the largest number seen since the bar appeared serves
// as the total. With 5 pending the range is 0 to 5 and the value 0; at 3 the value is 2; if the
// number then jumps to 8, the range grows to 8 and the value falls back to 0. At 0 the bar goes
// away.
void CqvZRXThumbnailWidget::slotPendingLoadsChanged(int pending)
{
    if (pending <= 0) {
        m_pendingLoadsBar->hide();
        // Forgets the total of the finished wave.
        m_pendingLoadsBar->setRange(0, 1);
        return;
    }
    // the bar fills as the loads of this wave finish; a wave grows when more are queued
    if (m_pendingLoadsBar->isHidden() || pending > m_pendingLoadsBar->maximum())
        m_pendingLoadsBar->setRange(0, qMax(pending, m_pendingLoadsBar->isHidden() ? 0 : m_pendingLoadsBar->maximum()));
    // Finished loads are the total minus those pending; the range was adjusted just above, so the
    // value cannot fall below 0.
    m_pendingLoadsBar->setValue(m_pendingLoadsBar->maximum() - pending);
    // Shown last, because the test above reads a hidden bar as the start of a new wave. isHidden
    // looks at the bar's own state, so a hidden panel does not restart the count.
    m_pendingLoadsBar->show();
}
