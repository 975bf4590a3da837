/*
 * Builds and runs the settings window, whose dockable left column stacks the workflow controls, a
 * scroll area with an inner main window for the tool docks, a second inner window and a status
 * label. setupMainWindow creates these and has to run before docks are added, since addDockWidget
 * does nothing without mToolWindow. States saved in the dock container decide how a new dock
 * opens; later calls float, scroll, mark or hide it. Resizes are bundled: one signal announces the
 * start, another follows when the size has settled or the mouse is released.
 */
#include "Window/qvMainFloater.h"

#include "Base/qvSingleton.h"
#include "Base/qvVersion.h"
#include "Filters/qvEventFilterClients.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvCursors.h"
#include "Scan/qvDockWidgetContainer.h"
#include "Widgets/qvScrollArea.h"
#include "Widgets/qvWidgetHelpers.h"
#include "Window/qvDockWidget.h"
#include "Window/qvNonDockableDockWidget.h"
#include "Window/qvScreenFitting.h"
#include "Window/qvScrollableFilterToolBar.h"
#include "Window/qvToolbarGraphicsView.h"
#include "Window/qvWorkFlowDockWidget.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtCore/QPointer>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {
constexpr int kArrowCursor = 1;
// Quiet time after the last resize event before the geometry counts as settled.
constexpr int kResizeSettleMs = 300;
// Lower bound of the column's width; the width keeper below may go above it.
constexpr int kWorkFlowWidth = 330;
constexpr int kStatusLabelHeight = 22;
constexpr int kLogoHeight = 32;

// The parent owns the button, while the caller places it in a layout. An empty icon path skips the
// picture, as for main_mode_TBN.
QToolButton* makeToolButton(QWidget* parent, const char* name, const QString& icon, int iconSide)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    if (!icon.isEmpty()) button->setIcon(QIcon(icon));
    button->setIconSize(QSize(iconSide, iconSide));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    return button;
}

// Looks up the same context that the QT_TRANSLATE_NOOP marks name; with another context the marked
// texts would not be found.
QString workFlowText(const char* text)
{
    return QCoreApplication::translate("WorkFlowWidget", text);
}

// The column keeps its designed width while its controls fit. With this system's fonts four mode
// buttons, the two step buttons and the source and task buttons need more than that, and a grid
// squeezed below its minimum lays the buttons over one another; the column then grows to what the
// controls need, again whenever the mode buttons change their pictures or captions. The docks in
// the scroll area below count as well: the area scrolls only up and down, so a dock wider than
// the area's inside was cut off at the right and its title buttons lay under the scroll bar.
class CqvWorkFlowWidthKeeper : public QObject
{
public:
    CqvWorkFlowWidthKeeper(QWidget* column, QWidget* tools, QScrollArea* docks)
        : QObject(column), mColumn(column), mTools(tools), mDocks(docks)
    {
        tools->installEventFilter(this);
        // Only the widget found now is watched, so the scroll area must already hold its content.
        // setupMainWindow therefore calls setWidget before createWorkFlowColumn.
        if (mDocks && mDocks->widget()) mDocks->widget()->installEventFilter(this);
        fit();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest
            && (watched == mTools || (mDocks && watched == mDocks->widget())))
            fit();
        // The event is only observed; the watched widget still has to handle its layout request
        // itself.
        return false;
    }

private:
    void fit()
    {
        // Example: the tools need 300, which gives the designed 330. If the docks need 340, with a
        // scroll bar of 16 and a frame of 1 on each side, the column becomes 340 + 16 + 2 = 358
        // wide.
        int needed = std::max(kWorkFlowWidth, mTools->minimumSizeHint().width());
        if (mDocks && mDocks->widget()) {
            const QScrollBar* bar = mDocks->verticalScrollBar();
            // The size hint is valid before the bar has been laid out, when its actual width is
            // not.
            const int scrollBar = bar ? bar->sizeHint().width() : 0;
            needed = std::max(needed,
                mDocks->widget()->minimumSizeHint().width() + scrollBar + 2 * mDocks->frameWidth());
        }
        // Both limits are compared because a fixed width sets minimum and maximum together. A
        // width that is already right is left alone, as fit() runs on every watched layout
        // request.
        if (mColumn->minimumWidth() != needed || mColumn->maximumWidth() != needed) mColumn->setFixedWidth(needed);
    }

    QWidget* mColumn;
    QWidget* mTools;
    // Guarded, because the main window's destructor deletes the scroll area before the dock that
    // holds the column, so this object can outlive it.
    QPointer<QScrollArea> mDocks;
};
} // namespace

// Joins product name, version and scanner name with single blanks. An empty scanner name adds
// nothing, so the title gets no trailing blank.
QString makeWindowTitle(bool withScanner, bool shortVersion)
{
    QString title = getProductName() + QLatin1Char(' ');
    title += shortVersion ? getShortVersionString() : getVersionString(true);
    if (withScanner) {
        const QString scanner = CqvSingleton<CqvFilterOptions>::instance().getScannerDisplayName();
        if (!scanner.isEmpty()) title += QLatin1Char(' ') + scanner;
    }
    return title;
}

void bringWindowToFront(QWidget* window)
{
    if (!window) return;
    // There is no portable way to put a window in front without keeping it on top; X11 window
    // managers honour the activation request.
    window->show();
    // Comes after show(), since raising and activating a hidden window has no visible effect.
    window->raise();
    window->activateWindow();
}

CqvMainFloater::CqvMainFloater(const std::string& name, QWidget* parent)
    : CqvMainWindow(QStringLiteral("Settings"), parent), mWindowName(name)
{
    mResizeTimer = new QTimer(this);
    // Every further resize restarts it, so a whole drag ends in one timeout.
    mResizeTimer->setSingleShot(true);
    connect(mResizeTimer, &QTimer::timeout, this, &CqvMainFloater::slotResizeTimerFinished);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &CqvMainFloater::slotAppStateChanged);
    setAcceptDrops(true);
    mInitialised = true;
}

CqvMainFloater::~CqvMainFloater()
{
    // addDockWidget made the docks children of mToolWindow. They are deleted before it, while
    // their pointers still refer to live objects; the window would otherwise destroy them itself.
    delete mNavigatorDock;
    mNavigatorDock = nullptr;
    delete mDimensionsDock;
    mDimensionsDock = nullptr;
    delete mDensitometerDock;
    mDensitometerDock = nullptr;
    delete mEnsureVisibleTarget.data();
    delete mBottomDockWidget.data();
    // The inner windows store their layout while they are destroyed; the scroll area owns the
    // tool window and the column owns the lower window and the scroll area.
    delete mLowerWindow;
    mLowerWindow = nullptr;
    delete mToolWindow;
    mToolWindow = nullptr;
    delete mToolScrollArea;
    mToolScrollArea = nullptr;
    delete mWorkFlowDock;
    mWorkFlowDock = nullptr;
}

// The order of the steps matters: the scroll area gets its tool window before the column is built
// around it, the column exists before its dock, and the dock is added before the saved layout is
// restored, so that the layout can apply to it.
void CqvMainFloater::setupMainWindow(QWidget* centralWidget)
{
    // Set before setUpMenuForm, which gives its own name only to a window that has none.
    setObjectName(QStringLiteral("Velmora8_mainWindow"));
    mToolWindow = new CqvMainWindow(QStringLiteral("ToolDialogs"));
    mLowerWindow = new CqvMainWindow(QStringLiteral("LowerMainWindow"));
    mLowerWindow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    mToolScrollArea = new QtAddons::CqvScrollArea;
    mToolScrollArea->setObjectName(QStringLiteral("main_dockwidget_SRA"));
    mToolScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is always shown and merely disabled when there is nothing to scroll. The docks thus
    // do not shift sideways when it is needed, and the width keeper can count on its width.
    mToolScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mToolScrollArea->setWidgetResizable(true);
    connect(mToolScrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this,
        &CqvMainFloater::signalScrollBarMoved);
    connect(mToolScrollArea->verticalScrollBar(), &QScrollBar::rangeChanged, this,
        &CqvMainFloater::slotVScrollBarRangeChanged);
    // rangeChanged reports only later changes, so the present range is applied by hand once.
    slotVScrollBarRangeChanged(mToolScrollArea->verticalScrollBar()->minimum(),
        mToolScrollArea->verticalScrollBar()->maximum());
    const QCursor arrow = getCursor(kArrowCursor, 0);
    mToolScrollArea->setCursor(arrow);
    updateScrollAnimationDuration();

    setUpMenuForm();
    setWindowTitle(makeWindowTitle(true, true));
    if (centralWidget) setCentralWidget(centralWidget);

    for (CqvMainWindow* inner : {mToolWindow, mLowerWindow}) {
        inner->setDockOptions(QMainWindow::AllowNestedDocks);
        inner->setCursor(arrow);
    }
    mToolScrollArea->setWidget(mToolWindow);

    QWidget* column = createWorkFlowColumn();
    mWorkFlowDock = new CqvWorkFlowDockWidget(column, this);
    // The qualified name is needed: this class's own addDockWidget takes a single dock and puts it
    // into mToolWindow, whereas the column belongs to the outer window.
    QMainWindow::addDockWidget(Qt::LeftDockWidgetArea, mWorkFlowDock);
    connect(mWorkFlowDock, &QDockWidget::topLevelChanged, this, &CqvMainFloater::slotChangeWindowTitles);

    if (!restoreGeometryAndState()) {
        const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
        if (shown) {
            // Without a saved geometry the window takes 95 percent of the free screen area in each
            // direction and keeps its top left corner: 2000 by 1000 becomes 1900 by 950.
            QRect area = shown->availableGeometry();
            area.setWidth(int(area.width() * 0.95));
            area.setHeight(int(area.height() * 0.95));
            setGeometry(area);
        }
    }
    // Shown in either case, as a restored layout can leave the dock hidden.
    mWorkFlowDock->show();
}

void CqvMainFloater::setUpMenuForm()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("MainWidget"));
    // Only a starting size; setupMainWindow restores or sets the geometry afterwards.
    resize(702, 153);
    setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    auto* menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("main_menubar_MNB"));
    menuBar->setGeometry(QRect(0, 0, 702, 22));
    setMenuBar(menuBar);
    // The trailing blanks of "Edit " and "Help " belong to the titles.
    const struct { const char* name; const char* title; } menus[] = {
        {"main_menuImage_MNU", QT_TRANSLATE_NOOP("MainWidget", "Image")},
        {"main_menuEdit_MNU", QT_TRANSLATE_NOOP("MainWidget", "Edit ")},
        {"main_menuView_MNU", QT_TRANSLATE_NOOP("MainWidget", "View")},
        {"main_menuTools_MNU", QT_TRANSLATE_NOOP("MainWidget", "Tools")},
        {"main_menuWindow_MNU", QT_TRANSLATE_NOOP("MainWidget", "Window")},
        {"main_menuHelp_MNU", QT_TRANSLATE_NOOP("MainWidget", "Help ")}};
    for (const auto& entry : menus) {
        auto* menu = new QMenu(menuBar);
        menu->setObjectName(QLatin1String(entry.name));
        // The table holds the untranslated titles, which QT_TRANSLATE_NOOP only marks; the lookup
        // happens here at run time.
        menu->setTitle(QCoreApplication::translate("MainWidget", entry.title));
        menuBar->addAction(menu->menuAction());
    }
}

// Needs mToolScrollArea and mLowerWindow to exist, since both are placed in the column's layout
// and become its children. The returned widget has no parent; the caller hands it to the workflow
// dock.
QWidget* CqvMainFloater::createWorkFlowColumn()
{
    auto* column = new QWidget;
    column->setWindowTitle(QStringLiteral("WorkFlowWidget"));
    column->resize(585, 194);
    column->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    column->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    auto* layout = new QVBoxLayout(column);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* workflow = new QWidget(column);
    workflow->setObjectName(QStringLiteral("main_workflow_WDG"));
    workflow->setLayoutDirection(Qt::LeftToRight);
    auto* grid = new QGridLayout(workflow);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(4);
    const QMargins gridMargins = grid->contentsMargins();
    // Drops only the margins above and below; left and right keep what the style gives.
    grid->setContentsMargins(gridMargins.left(), 0, gridMargins.right(), 0);
    QToolButton* logoButton =
        makeToolButton(workflow, "main_wflogo_TBN", QStringLiteral(":/QV8_items/Buttons/Routewise_off.svg"), 36);
    logoButton->setToolTip(workFlowText(QT_TRANSLATE_NOOP("WorkFlowWidget", "Switch on/off Routewise")));
    grid->addWidget(logoButton, 0, 0, 4, 1);
    auto* logo = new QLabel(workflow);
    logo->setObjectName(QStringLiteral("main_version_logo_LBL"));
    logo->setScaledContents(false);
    grid->addWidget(logo, 0, 5, 4, 1);
    layout->addWidget(workflow);

    auto* tools = new QWidget(column);
    tools->setObjectName(QStringLiteral("main_tools_WDG"));
    auto* toolGrid = new QGridLayout(tools);
    toolGrid->setObjectName(QStringLiteral("gridLayout_2"));
    toolGrid->setHorizontalSpacing(2);
    toolGrid->setVerticalSpacing(0);
    toolGrid->setContentsMargins(0, 4, 0, 4);
    // Puts a label into column 1 and its button into column 2 of the given row. Both carry the
    // same tool tip, so it appears over either of them.
    auto addChoice = [&](const char* labelName, const char* label, const char* buttonName, const char* button,
                         const char* toolTip, int row) {
        auto* text = new QLabel(workFlowText(label), tools);
        text->setObjectName(QLatin1String(labelName));
        // Right-to-left direction moves the left-aligned text to the right edge, next to its
        // button.
        text->setLayoutDirection(Qt::RightToLeft);
        text->setToolTip(workFlowText(toolTip));
        auto* push = new QPushButton(workFlowText(button), tools);
        push->setObjectName(QLatin1String(buttonName));
        push->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        push->setMinimumWidth(88);
        push->setToolTip(workFlowText(toolTip));
        toolGrid->addWidget(text, row, 1);
        toolGrid->addWidget(push, row, 2);
    };
    addChoice("main_source_LBL", QT_TRANSLATE_NOOP("WorkFlowWidget", "Source"), "main_source_PBN", QT_TRANSLATE_NOOP("WorkFlowWidget", "Select source"),
        QT_TRANSLATE_NOOP("WorkFlowWidget", "Select kind of original to scan"), 1);
    addChoice("main_dest_LBL", QT_TRANSLATE_NOOP("WorkFlowWidget", "Task"), "main_dest_PBN", QT_TRANSLATE_NOOP("WorkFlowWidget", "Select task"),
        QT_TRANSLATE_NOOP("WorkFlowWidget", "Select purpose the original is scanned for"), 2);
    // Each button spans rows 1 and 2 and so stands beside both choices. InstantPopup opens a menu
    // at the press, without the delay of a held button.
    auto addPopupButton = [&](const char* name, const QString& icon, int column) {
        QToolButton* button = makeToolButton(tools, name, icon, 36);
        button->setPopupMode(QToolButton::InstantPopup);
        toolGrid->addWidget(button, 1, column, 2, 1);
        return button;
    };
    addPopupButton("main_reftrans_TBN", QString(), 5);
    addPopupButton("main_posneg_TBN", QString(), 7);
    addPopupButton("main_mode_TBN", QString(), 9);
    QToolButton* frame = addPopupButton("main_frame_TBN", QStringLiteral(":/QV8_items/Buttons/frame.svg"), 11);
    frame->setText(workFlowText(QT_TRANSLATE_NOOP("WorkFlowWidget", "Frame")));
    frame->setToolTip(workFlowText(QT_TRANSLATE_NOOP("WorkFlowWidget", "Find/Delete scan frames - Load/Save frame settings")));
    auto* steps = new QHBoxLayout;
    steps->setObjectName(QStringLiteral("horizontalLayout"));
    steps->setSpacing(0);
    const struct { const char* name; const char* icon; const char* text; const char* toolTip; } stepButtons[] = {
        {"main_back_TBN", ":/QV8_items/Buttons/Routewise_Back.svg", QT_TRANSLATE_NOOP("WorkFlowWidget", "Back"),
            QT_TRANSLATE_NOOP("WorkFlowWidget", "Routewise - Back to previous step")},
        {"main_start_TBN", ":/QV8_items/Buttons/Routewise_Start.svg", QT_TRANSLATE_NOOP("WorkFlowWidget", "Start"), QT_TRANSLATE_NOOP("WorkFlowWidget", "Start Routewise")}};
    for (const auto& entry : stepButtons) {
        QToolButton* button = makeToolButton(tools, entry.name, QLatin1String(entry.icon), 33);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        button->setText(workFlowText(entry.text));
        button->setToolTip(workFlowText(entry.toolTip));
        steps->addWidget(button);
    }
    toolGrid->addLayout(steps, 1, 13, 2, 1);
    // Column 4 alone expands: spare width goes there, which keeps the two choices at the left and
    // the buttons at the right.
    toolGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 4, 2, 1);
    // The buttons stand in the odd columns 5 to 13; the even ones between them are gaps of 2
    // pixels, and columns 0 and 14 are outer margins of 5.
    for (int spacerColumn : {6, 8, 10, 12})
        toolGrid->addItem(new QSpacerItem(2, 22, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, spacerColumn, 2, 1);
    for (int spacerColumn : {0, 14})
        toolGrid->addItem(new QSpacerItem(5, 22, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, spacerColumn, 2, 1);
    layout->addWidget(tools);
    // The column's controls take the panels' small type so that the texts fit.
    setFontPixelSize(workflow, 11);
    setFontPixelSize(tools, 11);
    // Created after the fonts are set and the grid is filled, so that its first measurement sees
    // the final controls. The column owns it as a child.
    new CqvWorkFlowWidthKeeper(column, tools, mToolScrollArea);
    const QPixmap logoPixmap = QIcon(QStringLiteral(":/QV8_items/Logos/QMR-Logo-Web.svg")).pixmap(QSize(200, 200));
    // A picture that cannot be loaded leaves the label empty. Otherwise the large rendering is
    // reduced smoothly to the height of the strip.
    if (!logoPixmap.isNull()) logo->setPixmap(logoPixmap.scaledToHeight(kLogoHeight, Qt::SmoothTransformation));
    column->setCursor(getCursor(kArrowCursor, 0));
    layout->addWidget(mToolScrollArea);
    layout->addWidget(mLowerWindow);
    auto* status = new QLabel(column);
    status->setObjectName(QStringLiteral("leftStatus_LBL"));
    status->setFixedHeight(kStatusLabelHeight);
    layout->addWidget(status);
    return column;
}

// A panel that is null or has no layout gets no dock, and its member keeps the value it had.
// Without a saved state the dimensions open expanded and the densitometer collapsed.
void CqvMainFloater::createToolDocks(
    QWidget* dimensionsPanel, QWidget* densitometerPanel, CqvDockWidgetContainer* container)
{
    if (dimensionsPanel && dimensionsPanel->layout())
        mDimensionsDock = createStandardDock(QStringLiteral("qvScanDimensions"),
            tr("Image Dimensions", "Image Geometry and resolution Settings"), dimensionsPanel,
            QStringLiteral(":/QV8_items/Buttons/scan_dimension_icon.svg"), true, container);
    if (densitometerPanel && densitometerPanel->layout())
        mDensitometerDock = createStandardDock(QStringLiteral("qvDensitometer"),
            tr("Densitometer", "Densitometer Dialog"), densitometerPanel,
            QStringLiteral(":/QV8_items/Buttons/densitometer_icon.svg"), false, container);
}

CqvDockWidget* CqvMainFloater::createNavigatorDock(QWidget* navigator, CqvDockWidgetContainer* container)
{
    if (!navigator) return nullptr;
    navigator->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const QString id = QStringLiteral("qvNavigator");
    mNavigatorDock = createStandardDock(id, tr("Navigator", "title of Navigator Window"), navigator,
        QStringLiteral(":/QV8_items/Buttons/navigator_icon.svg"), false, container);
    // The navigator alone comes back where the user left it, floating or docked; its mode is
    // never the default one.
    mNavigatorDock->setDefaultMode(false);
    // createStandardDock has already used the saved expansion; the floating state and the geometry
    // are taken over only here, for the navigator.
    if (container) {
        const auto saved = container->findState(id);
        if (saved != container->getStates().cend()) {
            // Floating comes before the geometry, because the switch changes the dock's size and
            // would undo a geometry set earlier.
            mNavigatorDock->setFloating(saved->floating);
            if (saved->geometry.isValid())
                mNavigatorDock->setGeometry(saved->geometry);
            else if (saved->floating)
                // Floated without a place of its own: it goes to its place beside the column.
                placeNavigator();
        }
    }
    // Its float button floats it to that place and docks it collapsed.
    mNavigatorDock->setFloatCommand([this](bool floatIt) { showNavigator(floatIt); });
    return mNavigatorDock;
}

// Makes a dock, registers it under its ID and puts it into the tool column. A state saved in the
// container overrides expandedWithoutState and the default mode; without a container or an entry
// the default mode is off.
CqvDockWidget* CqvMainFloater::createStandardDock(const QString& id, const QString& title, QWidget* panel,
    const QString& icon, bool expandedWithoutState, CqvDockWidgetContainer* container)
{
    // The navigator paints itself and has no layout.
    if (panel->layout()) panel->layout()->setAlignment(Qt::AlignTop);
    bool expanded = expandedWithoutState;
    bool defaultMode = false;
    if (container) {
        const auto saved = container->findState(id);
        if (saved != container->getStates().cend()) {
            expanded = saved->expanded;
            defaultMode = saved->defaultMode;
        }
    }
    // This window is only the first parent; addDockWidget moves the dock to mToolWindow.
    auto* dock = new CqvDockWidget(id, title, panel, 0, expanded, false, false, 0, true, false, defaultMode, nullptr,
        this, Qt::WindowFlags(), QIcon(icon), true, true, nullptr);
    connect(dock, &CqvDockWidget::signalIsExpanding, this, &CqvMainFloater::slotShowDockWidget);
    if (container) container->registerDockWidget(id, dock);
    addDockWidget(dock);
    return dock;
}

void CqvMainFloater::addDockWidget(CqvBaseDockWidget* dock)
{
    if (!mToolWindow || !dock) return;
    dock->setParent(mToolWindow);
    // Docks are appended at the end of the area. To keep the bottom dock last, it is taken out,
    // the new dock is added and the bottom dock follows again; removeDockWidget hides it, hence
    // the show().
    CqvBaseDockWidget* bottom = mBottomDockWidget.data();
    if (bottom && bottom != dock) {
        mToolWindow->removeDockWidget(bottom);
        mToolWindow->addDockWidget(Qt::LeftDockWidgetArea, dock);
        mToolWindow->addDockWidget(Qt::LeftDockWidgetArea, bottom);
        bottom->show();
    } else {
        mToolWindow->addDockWidget(Qt::LeftDockWidgetArea, dock);
    }
    // Adding to an area docks any dock widget; a tool window of its own (the job manager's) is
    // taken out of the tool column again, else it sits at the column's foot with no room.
    if (auto* own = qobject_cast<CqvNonDockableDockWidget*>(dock)) own->setFloating(true);
}

void CqvMainFloater::restoreToolWindowState()
{
    if (mToolWindow) mToolWindow->restoreGeometryAndState();
}

// Works in a fixed order: floating state, mark, position, visibility. The dock is hidden while it
// switches between floating and docked, and the last step alone decides whether it is seen, so it
// does not appear in a half-changed state.
void CqvMainFloater::applyDockWidgetState(
    CqvBaseDockWidget* dock, bool visible, bool ensureVisible, bool marked, bool floating, const QRect& geometry)
{
    // A navigator shown before its window would float alone on the desktop.
    if (!dock || (dock == mNavigatorDock && !isVisible())) return;
    if (floating != dock->isFloating()) {
        // Switching floats or docks the panel collapsed; it keeps its expansion.
        dock->hide();
        const bool expanded = dock->isExpanded();
        dock->setFloating(floating);
        dock->setExpanded(expanded);
    }
    // All marks are cleared first, so that only this dock is marked afterwards. A false value
    // leaves existing marks alone.
    if (marked) {
        unmarkAllDockWidgets();
        dock->setMarked(true);
    }
    if (floating) {
        if (geometry != dock->geometry()) {
            // The wanted rectangle may come from another screen arrangement, so a copy is fitted
            // onto the screen before use. A docked panel ignores the geometry.
            QRect fitted = geometry;
            fitRectOntoScreen(fitted, false);
            dock->setGeometry(fitted);
        }
    } else if (ensureVisible) {
        scrollToDockWidget(dock);
    }
    if (visible) {
        dock->show();
    } else {
        dock->hide();
        if (isLightTableActive()) dock->setEnabled(false);
    }
}

// For docked panels only: their geometry is relative to the tool window, which is the content
// being scrolled, while that of a floating dock is in screen coordinates. Both callers check this.
void CqvMainFloater::scrollToDockWidget(QWidget* dock)
{
    if (!mToolScrollArea || !dock) return;
    const int centre = dock->geometry().center().y();
    // Half the area's height as margin asks for the dock's centre in the middle of the view. A
    // dock from 600 to 799 in an area 400 high gives centre 699 and margin 200.
    mToolScrollArea->ensureYVisibleAnimated(centre, mToolScrollArea->height() / 2, mToolScrollArea->getAnimationDuration());
}

int CqvMainFloater::getScrollPosition() const
{
    return mToolScrollArea ? mToolScrollArea->verticalScrollBar()->value() : 0;
}

void CqvMainFloater::setScrollPosition(int value)
{
    if (!mToolScrollArea) return;
    // setValue clamps to the bar's range. The tool window first takes the size of its contents, so
    // that a range still too short does not cut the position off.
    if (mToolWindow) mToolWindow->adjustSize();
    mToolScrollArea->verticalScrollBar()->setValue(value);
}

// Floating shows the navigator expanded beside the column; docking shows it collapsed in the tool
// column. It is also the dock's float command, set in createNavigatorDock.
void CqvMainFloater::showNavigator(bool floatIt)
{
    if (!mNavigatorDock) return;
    if (!floatIt) {
        showNavigatorDock();
        mNavigatorDock->setFloating(false);
        mNavigatorDock->setExpanded(false);
        return;
    }
    showNavigatorDock();
    mNavigatorDock->setExpanded(true);
    // A navigator that floats already stays where the user has put it.
    if (mNavigatorDock->isFloating()) return;
    placeNavigator();
    mNavigatorDock->setFloating(true);
    // Floating changes its size.
    placeNavigator();
    // The tool window gives up the room the navigator took in the column.
    if (mToolWindow) mToolWindow->adjustSize();
}

void CqvMainFloater::placeNavigator()
{
    if (!mNavigatorDock) return;
    const QRect window = geometry();
    const QSize size = mNavigatorDock->size();
    // The dock keeps its size and is placed from the window's left and bottom edges. With left
    // 100, bottom 999 and a height of 300 it starts at x 505 and y 999 - 300 - 24 = 675.
    mNavigatorDock->setGeometry(
        QRect(QPoint(window.left() + 405, window.bottom() - size.height() - 24), size));
}

void CqvMainFloater::showNavigatorDock()
{
    if (mNavigatorDock) mNavigatorDock->setVisible(true);
}

// The duration is copied into the scroll area, so a changed option takes effect only when this
// runs again.
void CqvMainFloater::updateScrollAnimationDuration()
{
    if (mToolScrollArea)
        mToolScrollArea->setAnimationDuration(
            int(CqvSingleton<CqvFilterOptions>::instance().getDockWidgetAnimationDuration()));
}

void CqvMainFloater::unmarkAllDockWidgets()
{
    // The search is recursive and so reaches the docks inside mToolWindow. Floating ones are found
    // too, since they keep their parent.
    for (CqvDockWidget* dock : findChildren<CqvDockWidget*>())
        if (dock->isMarked()) dock->setMarked(false);
}

bool CqvMainFloater::isLightTableActive() const
{
    return mLightTable && mLightTable->isActive();
}

void CqvMainFloater::setLightTableMode(const QList<QWidget*>& panelExceptions, const QList<QDockWidget*>& keptDocks,
    const QList<QWidget*>& toolBarExceptions)
{
    // The state for the normal controls, the opposite of the light table's. The light table must
    // therefore have switched before this is called.
    const bool enabled = !isLightTableActive();
    if (mWorkFlowDock) enableWidgetsExcept(mWorkFlowDock, enabled, panelExceptions);
    if (!enabled && mNavigatorDock && mNavigatorDock->isFloating()) mNavigatorDock->hide();
    if (auto* filters = findChild<CqvScrollableFilterToolBar*>(QStringLiteral("doc_filter_TBR"))) {
        // The bar's items are actions; an excepted button keeps the actions it carries.
        QList<QAction*> keptActions;
        for (QWidget* widget : toolBarExceptions) {
            if (!widget) continue;
            keptActions += widget->actions();
            if (auto* button = qobject_cast<QToolButton*>(widget))
                if (button->defaultAction()) keptActions.append(button->defaultAction());
        }
        filters->setActionsEnabled(enabled, keptActions);
        filters->view()->viewport()->update();
    }
    for (CqvBaseDockWidget* dock : findChildren<CqvBaseDockWidget*>()) {
        // Docked panels lie inside the workflow column, which was handled above; only floating
        // ones need their own treatment.
        if (panelExceptions.contains(dock) || !dock->isFloating()) continue;
        // Kept docks follow the light table; the others hide with it and come back after it,
        // but not when the light table closes to open its only image.
        const bool kept = keptDocks.contains(dock) || dock == mDimensionsDock || dock == mDensitometerDock;
        // With the light table on, every floating dock that is not excepted is hidden here, kept
        // or not. The difference shows when it closes: kept docks return at once, the others only
        // if the light table does not hold a single entry.
        if (kept || !enabled)
            dock->setVisible(enabled);
        else if (mLightTable && mLightTable->hasSingleEntry())
            continue;
        else if (dock == mNavigatorDock)
            showNavigatorDock();
        else
            dock->show();
    }
}

// While the column floats, this window shows the preview alone and says so in its title. The
// suffix is appended to the current title and the same translated text is removed again on
// docking, so other parts of the title survive.
void CqvMainFloater::slotChangeWindowTitles(bool isFloating)
{
    if (!mWorkFlowDock) return;
    const QString preview = tr(" Preview", "Title of the preview window");
    if (isFloating) {
        mWorkFlowDock->setWindowTitle(makeWindowTitle(false, true) + tr(" Settings", "Title of the settings window"));
        setWindowTitle(windowTitle() + preview);
    } else {
        mWorkFlowDock->setWindowTitle(QString());
        QString title = windowTitle();
        title.remove(preview, Qt::CaseSensitive);
        setWindowTitle(title);
    }
    // A size change forces the dock to lay out its new title bar.
    const QSize size = mWorkFlowDock->size();
    mWorkFlowDock->resize(size.width(), size.height() - 1);
    mWorkFlowDock->resize(size);
}

void CqvMainFloater::slotVScrollBarRangeChanged(int min, int max)
{
    // Equal limits mean that the content fits and there is nothing to scroll.
    if (mToolScrollArea) mToolScrollArea->verticalScrollBar()->setEnabled(min != max);
}

void CqvMainFloater::slotEnsureWidgetVisibleDeferred()
{
    // The target may have been deleted between the request and this deferred call.
    if (!mToolScrollArea || !mEnsureVisibleTarget) return;
    // Run from a deferred call, where nothing may escape into the event loop.
    try {
        mToolScrollArea->ensureWidgetVisible(mEnsureVisibleTarget, 50, 50);
    } catch (...) {
    }
}

void CqvMainFloater::slotShowDockWidget()
{
    // The dock is found through sender(), so the slot works only when a dock's signal triggers it;
    // a direct call finds none and returns.
    auto* dock = qobject_cast<CqvDockWidget*>(sender());
    if (!dock || (dock == mNavigatorDock && !isVisible())) return;
    if (!dock->isFloating()) scrollToDockWidget(dock);
    dock->show();
}

void CqvMainFloater::slotResizeTimerFinished()
{
    mGeometryChangePending = false;
    emit signalGeometryHasChanged();
}

void CqvMainFloater::slotAppStateChanged(Qt::ApplicationState applicationState)
{
    // Runs at each activation of the application, and shows the window again if it was hidden.
    if (applicationState == Qt::ApplicationActive) bringWindowToFront(this);
}

void CqvMainFloater::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go of the mouse ends the resize without waiting for the timer. Clearing the flag and
    // stopping the timer keep the end from being reported a second time.
    if (mGeometryChangePending) {
        mGeometryChangePending = false;
        mResizeTimer->stop();
        emit signalGeometryHasChanged();
    }
    CqvMainWindow::mouseReleaseEvent(event);
}

void CqvMainFloater::moveEvent(QMoveEvent* event)
{
    CqvMainWindow::moveEvent(event);
    emit signalWindowMovedTo(mWindowName, pos());
}

void CqvMainFloater::resizeEvent(QResizeEvent* event)
{
    CqvMainWindow::resizeEvent(event);
    // Size changes before the window is shown, such as those during setup, are not reported.
    if (!isVisible()) return;
    // A running timer means that the start was already announced. Events at 0, 100 and 200 ms give
    // one signalGeometryWillChange at 0 and, unless the mouse is released earlier, one
    // signalGeometryHasChanged about 300 ms after the last, at 500.
    if (mResizeTimer->isActive())
        mResizeTimer->stop();
    else
        emit signalGeometryWillChange();
    mGeometryChangePending = true;
    mResizeTimer->start(kResizeSettleMs);
}
