/*
 * Builds the fixed part of the print window: its actions, the central area with the top tool bar
 * and right panel, the side dock with its print controls, and the menus. setupUi runs the steps in
 * an order that matters, because later ones read what earlier ones made: the dock borrows an
 * action's icon, the menus need the actions and the menu bar, and the final wiring needs buttons
 * and actions together. Small helpers create and name the objects, and those names tie widgets to
 * the style sheet. What is built belongs to the window's Qt object tree, so the form must not
 * delete it.
 */
#include "Paginor/MainWindowForm.h"

#include "Paginor/HelpWidget.h"
#include "Paginor/SidePanels.h"
#include "Widgets/qvClickSenderWidget.h"
#include "Widgets/qvComboBox.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAction>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace paginor {

namespace {

// The form's texts are looked up under the form's class, which lupdate files them under; the
// literals handed to action() and toolButton() are marked QT_TR_NOOP at their calls. The few
// unmarked ones are names no user reads: the text actions show as icons with their tool tips,
// and the scanning program removes the tool bar of the stacking buttons.
QString tr(const char* text)
{
    // The lookup happens when the text is set, so a translator has to be installed before setupUi
    // runs; one added later leaves these strings as they are. Without a matching entry translate()
    // returns the source text. Equal literals share one entry: "Print" on the action, the panel
    // button and the print button gets a single translation.
    return QCoreApplication::translate("paginor::MainWindowForm", text);
}

// The # selectors match object names, not C++ names, so renaming a widget in named() silently
// drops its styling. Equal minimum and maximum heights of 77px pin the tool bars to one height,
// which keeps the strip above the middle area level with the one above the right panel. The string
// is read as Latin-1, so keep it to plain ASCII.
const char kWindowStyle[] = R"(QMainWindow::separator { background: #797876; width: 2px; height: 2px; }
QMainWindow::separator:hover { background: white; }
QDockWidget { margin: 4px; }
#TransformWidget { background: #a7a7a7; }
#TransformWidget QLineEdit { padding: 2px; }
#TransformWidget QLineEdit:focus { padding: 0px; }
#TransformWidget QLabel { margin-left: 3px; }
#topToolbar, #bottomToolbar, #innerCentralWidget { border: none; }
#topToolbar, #bottomToolbar, #rightPanelToolbar, #panelToolbar {
  padding: 0px;
  background: #d8d8d8;
  min-height: 77px; max-height: 77px;
}
#topToolbar QToolButton, #bottomToolbar QToolButton, #rightPanelToolbar QToolButton, #panelToolbar QToolButton {
  background: none; border: none; padding: 0px 5px; icon-size: 40px 40px; min-width: 50px;
}
#topToolbar QToolButton:pressed, #topToolbar QToolButton:hover, #panelToolbar QToolButton:pressed, #panelToolbar QToolButton:hover {
  background: #c4c4c4;
}
#topToolbar QToolButton::menu-arrow, #bottomToolbar QToolButton::menu-arrow, #rightPanelToolbar QToolButton::menu-arrow {
  image: url(:/QV8_items/Buttons/collapse.svg);
}
#rightPanelContents { background: #3c3c3c; min-width: 350px; border: 2px solid black; }
)";

// Parents the action to the window, which frees it. That alone does not make a shortcut work: the
// action must also be added to a widget, as fillMenus() does for those it lists. Optional parts
// are left at Qt's defaults when null or empty; without a tool tip, for instance, Qt shows the
// action's text instead.
QAction* action(QMainWindow* window, const char* name, const char* text, const char* toolTip = nullptr,
    const QKeySequence& shortcut = QKeySequence(), const char* iconPath = nullptr, bool checkable = false)
{
    auto* a = new QAction(window);
    a->setObjectName(QString::fromLatin1(name));
    a->setText(tr(text));
    if (toolTip) a->setToolTip(tr(toolTip));
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    if (iconPath) a->setIcon(QIcon(QString::fromUtf8(iconPath)));
    a->setCheckable(checkable);
    return a;
}

// An icon that changes with the checked state: `off` unchecked, `on` checked in the listed modes.
QIcon onOffIcon(const char* off, const char* on, std::initializer_list<QIcon::Mode> modes)
{
    // QSize() leaves the size open, which suits SVG files drawn at whatever size is asked for.
    // Modes without a file of their own, such as Disabled, are derived by QIcon from the files it
    // has.
    QIcon icon;
    icon.addFile(QString::fromUtf8(off), QSize(), QIcon::Normal, QIcon::Off);
    for (QIcon::Mode mode : modes) icon.addFile(QString::fromUtf8(on), QSize(), mode, QIcon::On);
    return icon;
}

// Sets the text below the icon. The button is not placed in a layout here; the caller does that,
// and the parent given should be the widget holding that layout.
QToolButton* toolButton(QWidget* parent, const char* name, const char* text, const char* iconPath = nullptr)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(tr(text));
    if (iconPath) button->setIcon(QIcon(QString::fromUtf8(iconPath)));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

// Returns the object with its own type, so creation, naming and assignment to a member fit in one
// expression. The name is what style sheet selectors, findChild() and connectSlotsByName() go by.
template <typename T>
T* named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

} // namespace

// Call it once for a window: a second call would add another dock and another set of actions
// beside the first. The order of the steps below is part of how it works.
void MainWindowForm::setupUi(QMainWindow* window)
{
    // A name the caller has already given the window is kept.
    if (window->objectName().isEmpty()) window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(1542, 595);
    window->setMouseTracking(true);
    // Has to come before createActions(), which copies this icon to the About action.
    window->setWindowIcon(QIcon(QStringLiteral(":/Paginor/Graphics/PaginorLogo.svg")));
    window->setUnifiedTitleAndToolBarOnMac(false);
    window->setStyleSheet(QString::fromLatin1(kWindowStyle));
    window->setWindowTitle(tr("Paginor"));
    createActions(window);
    createCentralWidget(window);
    // Must exist before fillMenus(), which uses it as the parent of the menus and adds their
    // entries to it.
    menuBar = named(new QMenuBar(window), "menuBar");
    menuBar->setGeometry(QRect(0, 0, 1542, 17));
    window->setMenuBar(menuBar);
    statusBar = named(new QStatusBar(window), "statusBar");
    window->setStatusBar(statusBar);
    createDock(window);
    fillMenus();
    // These buttons forward their clicks to the actions instead of taking them as default actions,
    // so they keep their own text and icon and do not follow changes to the action's text, icon or
    // enabled state. Code that handles the action thus serves button, menu and shortcut alike.
    QObject::connect(centerButton, &QToolButton::clicked, actionMoveToCenter, &QAction::trigger);
    QObject::connect(fitPageButton, &QToolButton::clicked, actionFitToPage, &QAction::trigger);
    QObject::connect(movieButton, &QToolButton::clicked, actionMovie, &QAction::trigger);
    // Connects slots of the window named on_<object>_<signal> to descendants with that object
    // name. It stays last because it searches the tree as it is now: the dock's contents, for
    // example, join the window's tree inside createDock().
    QMetaObject::connectSlotsByName(window);
}

// Creates the actions without placing them anywhere or connecting them. Must run before
// createDock() and fillMenus(), which read the members set here.
void MainWindowForm::createActions(QMainWindow* w)
{
    actionAbout = action(w, "actionAbout", QT_TR_NOOP("About"));
    actionAbout->setIcon(w->windowIcon());
    // In these shortcut strings Qt takes Ctrl as the Command key on macOS.
    actionNew = action(w, "actionNew", QT_TR_NOOP("New"), nullptr, QKeySequence(QStringLiteral("Ctrl+N")));
    actionOpen = action(w, "actionOpen", QT_TR_NOOP("Open"));
    actionSave = action(w, "actionSave", QT_TR_NOOP("Save"));
    actionSave_As = action(w, "actionSave_As", QT_TR_NOOP("Save As"));
    actionClose
        = action(w, "actionClose", QT_TR_NOOP("Close"), nullptr, QKeySequence(QStringLiteral("Ctrl+W")));
    actionExport = action(w, "actionExport", QT_TR_NOOP("Export"));
    actionPrint = action(w, "actionPrint", QT_TR_NOOP("Print"), nullptr,
        QKeySequence(QStringLiteral("Ctrl+P")), ":/Paginor/Buttons/print.svg");
    actionAddText = action(w, "actionAddText", QT_TR_NOOP("Add Text"), QT_TR_NOOP("Add text to image space"),
        {}, ":/Paginor/Buttons/text.svg");
    actionEdit_Selected_Items = action(w, "actionEdit_Selected_Items", QT_TR_NOOP("Edit Selected"));
    actionCut = action(w, "actionCut", QT_TR_NOOP("Cut"));
    actionCopy = action(w, "actionCopy", QT_TR_NOOP("Copy"));
    actionPaste = action(w, "actionPaste", QT_TR_NOOP("Paste"));
    actionQuit = action(w, "actionQuit", QT_TR_NOOP("Quit"), nullptr, QKeySequence(QStringLiteral("Ctrl+Q")));
    // The default context reacts only while the action's own window is active; this one makes
    // Ctrl+Q work from any window of the application.
    actionQuit->setShortcutContext(Qt::ApplicationShortcut);
    actionPreferences = action(w, "actionPreferences", QT_TR_NOOP("Preferences"));
    actionRulers = action(w, "actionRulers", QT_TR_NOOP("Rulers"));
    actionGuides = action(w, "actionGuides", QT_TR_NOOP("Guides"));
    actionGrid = action(w, "actionGrid", QT_TR_NOOP("Grid"));
    // The four alignment actions can be checked, but they are put in no action group here, so
    // checking one does not by itself uncheck the others.
    actionTextAlignLeft = action(w, "actionTextAlignLeft", QT_TR_NOOP("Align Left"),
        QT_TR_NOOP("Align text left"), {}, ":/Paginor/TextEdit/Text_links_aktiv.svg", true);
    actionClear_Transform = action(w, "actionClear_Transform", QT_TR_NOOP("Clear Transform"));
    actionExpress_Help
        = action(w, "actionExpress_Help", QT_TR_NOOP("Express Help"), nullptr, {}, nullptr, true);
    actionAddImage = action(w, "actionAddImage", QT_TR_NOOP("Add Image"));
    actionPageSetup = action(w, "actionPageSetup", QT_TR_NOOP("PageSetup"));
    actionRotateCW90 = action(w, "actionRotateCW90", QT_TR_NOOP("Rotate CW 90"),
        QT_TR_NOOP("Rotate image frame 90 degrees clockwise"), QKeySequence(QStringLiteral("Ctrl+9")),
        ":/QV8_items/Buttons/rotate_cw.svg");
    actionRotateCCW90 = action(w, "actionRotateCCW90", QT_TR_NOOP("Rotate CCW 90"),
        QT_TR_NOOP("Rotate image frame 90 degrees counterclockwise"), QKeySequence(QStringLiteral("Ctrl+7")),
        ":/QV8_items/Buttons/rotate.svg");
    // Deduced as std::initializer_list<QIcon::Mode>. Its values live as long as this variable,
    // which covers both calls below; onOffIcon() reads them at once and keeps no reference to the
    // list.
    const auto onModes = {QIcon::Normal, QIcon::Active, QIcon::Selected};
    actionFlipVertical = action(w, "actionFlipVertical", QT_TR_NOOP("Flip Vertical"),
        QT_TR_NOOP("Flip image frame verticaly"), QKeySequence(QStringLiteral("Ctrl+8")), nullptr, true);
    // The icon is set afterwards, with null passed as the path above, because action() takes one
    // file and this icon needs one for each checked state.
    actionFlipVertical->setIcon(onOffIcon(":/Paginor/Buttons/flip_V.svg", ":/Paginor/Buttons/flip_V_active.svg", onModes));
    actionFlipHorizontal = action(w, "actionFlipHorizontal", QT_TR_NOOP("Flip Horizontal"),
        QT_TR_NOOP("Flip image frame horizontaly"), QKeySequence(QStringLiteral("Ctrl+Shift+8")), nullptr,
        true);
    actionFlipHorizontal->setIcon(
        onOffIcon(":/Paginor/Buttons/flip_H.svg", ":/Paginor/Buttons/flip_H_active.svg", onModes));
    actionMoveToCenter = action(w, "actionMoveToCenter", QT_TR_NOOP("Center"),
        QT_TR_NOOP("Center image frame in preview window"), QKeySequence(QStringLiteral("Ctrl+5")),
        ":/Paginor/Buttons/center.svg");
    actionFitToPage
        = action(w, "actionFitToPage", QT_TR_NOOP("Fit Page"), QT_TR_NOOP("Scale image frame to fit page"),
            QKeySequence(QStringLiteral("Ctrl+Shift+5")), ":/Paginor/Buttons/fit_to_page.svg");
    actionHelpMovie
        = action(w, "actionHelpMovie", QT_TR_NOOP("Help Movie"), QT_TR_NOOP("Open QuickTime tutorial movie"),
            QKeySequence(QStringLiteral("F1")), ":/QV8_items/Buttons/Movie.svg");
    // "Alt++" means Alt with the plus key. Using Alt leaves the platform's usual zoom keys to
    // actionTextBigger and actionTextSmaller; if two active actions shared the same keys, Qt would
    // find the shortcut ambiguous and trigger neither.
    actionZoomIn = action(w, "actionZoomIn", QT_TR_NOOP("Zoom In"), QT_TR_NOOP("Zoom view in 10%"),
        QKeySequence(QStringLiteral("Alt++")), ":/QV8_items/Buttons/Zoom.svg");
    actionZoomOut = action(w, "actionZoomOut", QT_TR_NOOP("Zoom Out"), QT_TR_NOOP("Zoom view out 10%"),
        QKeySequence(QStringLiteral("Alt+-")), ":/QV8_items/Buttons/Zoom_out.svg");
    // Separate from actionHelpMovie despite the same tool tip and icon: the tool bar's movie
    // button triggers this one, while the Edit menu and F1 use the other. A handler connected to
    // one is not reached through the other.
    actionMovie = action(w, "actionMovie", QT_TR_NOOP("Movie"), QT_TR_NOOP("Open QuickTime tutorial movie"),
        {}, ":/QV8_items/Buttons/Movie.svg");
    actionTextAlignCentered = action(w, "actionTextAlignCentered", QT_TR_NOOP("Align Centered"),
        QT_TR_NOOP("Align text centered"), {}, ":/Paginor/TextEdit/Text_mitte_aktiv.svg", true);
    actionTextAlignRight = action(w, "actionTextAlignRight", QT_TR_NOOP("Align Right"),
        QT_TR_NOOP("Align text right"), {}, ":/Paginor/TextEdit/Text_rechst_aktiv.svg", true);
    actionTextAlignJustified = action(w, "actionTextAlignJustified", QT_TR_NOOP("Align Justified"),
        QT_TR_NOOP("Align text justified"), {}, ":/Paginor/TextEdit/Text_blocksatz_aktiv.svg", true);
    actionFontDialog = action(w, "actionFontDialog", QT_TR_NOOP("Font Settings"), QT_TR_NOOP("Set Font"),
        QKeySequence(QStringLiteral("Ctrl+T")), ":/Paginor/TextEdit/Text_style.svg");
    actionCrop = action(w, "actionCrop", QT_TR_NOOP("Crop"), QT_TR_NOOP("Crop image"), {}, nullptr, true);
    // Just Normal is listed for the checked state, unlike the flip icons, so QIcon works out the
    // Active and Selected looks from the files given.
    actionCrop->setIcon(
        onOffIcon(":/Paginor/Buttons/crop_modus_off.svg", ":/Paginor/Buttons/crop_modus_on.svg", {QIcon::Normal}));
    actionAddHeadline = action(w, "actionAddHeadline", QT_TR_NOOP("Add Headline"), QT_TR_NOOP("Add headline"),
        {}, ":/Paginor/Buttons/headline.svg");
    actionAddCopyright = action(w, "actionAddCopyright", QT_TR_NOOP("Add Copyright"),
        QT_TR_NOOP("Add copyright"), {}, ":/Paginor/Buttons/_copyright.svg");
    actionTextBold = action(w, "actionTextBold", "actionTextBold", QT_TR_NOOP("Bold"),
        QKeySequence(QStringLiteral("Ctrl+B")), ":/Paginor/TextEdit/Text_bold_aktiv.svg", true);
    actionTextItalic = action(w, "actionTextItalic", "actionTextItalic", QT_TR_NOOP("Italic"),
        QKeySequence(QStringLiteral("Ctrl+I")), ":/Paginor/TextEdit/Text_italik_aktiv.svg", true);
    actionTextUnderlined = action(w, "actionTextUnderlined", "actionTextUnderlined", QT_TR_NOOP("Underlined"),
        QKeySequence(QStringLiteral("Ctrl+U")), ":/Paginor/TextEdit/Text_unterstrichen_aktiv.svg", true);
    actionTextStriked = action(w, "actionTextStriked", "actionTextStriked", QT_TR_NOOP("Striked Through"),
        QKeySequence(QStringLiteral("Ctrl+K")), ":/Paginor/TextEdit/Text_durchgestrichen_aktiv.svg", true);
    // A standard key depends on the platform. This constructor takes the first binding the
    // platform lists for it, so further alternatives are not active; setShortcuts() would be
    // needed for those.
    actionTextBigger = action(
        w, "actionTextBigger", "TextBigger", QT_TR_NOOP("Font Bigger"), QKeySequence(QKeySequence::ZoomIn));
    actionTextSmaller = action(w, "actionTextSmaller", "TextSmaller", QT_TR_NOOP("Font Smaller"),
        QKeySequence(QKeySequence::ZoomOut));
    actionElementToFront = action(w, "actionElementToFront", QT_TR_NOOP("Move to front"), nullptr, {},
        ":/Paginor/Buttons/nach_oben.svg");
    actionElementToBack = action(w, "actionElementToBack", QT_TR_NOOP("Move to back"), nullptr, {},
        ":/Paginor/Buttons/nach_unten.svg");
}

// Lays out one grid row: the middle area in column 0 and the right panel in column 1. Zero margins
// and spacing let the two meet without a gap and put both tool bars at the same top edge.
void MainWindowForm::createCentralWidget(QMainWindow* window)
{
    centralWidget = named(new QWidget(window), "centralWidget");
    gridLayout = named(new QGridLayout(centralWidget), "gridLayout");
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    middleWidget = named(new QWidget(centralWidget), "middleWidget");
    QSizePolicy middlePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The right panel has no stretch factor, so when the window gets wider the extra width goes to
    // the middle area.
    middlePolicy.setHorizontalStretch(1);
    middleWidget->setSizePolicy(middlePolicy);
    middleWidgetLayout = named(new QVBoxLayout(middleWidget), "middleWidgetLayout");
    middleWidgetLayout->setContentsMargins(0, 0, 0, 0);
    topToolbar = named(new QWidget(middleWidget), "topToolbar");
    topToolbarLayout = named(new QHBoxLayout(topToolbar), "topToolbarLayout");
    topToolbarLayout->setSpacing(0);
    topToolbarLayout->setContentsMargins(10, 0, 10, 0);
    zoomButton = toolButton(topToolbar, "zoomButton", QT_TR_NOOP("Zoom"), ":/QV8_items/Buttons/Zoom.svg");
    rotateButton
        = toolButton(topToolbar, "rotateButton", QT_TR_NOOP("Rotate"), ":/QV8_items/Buttons/rotate_cw.svg");
    flipButton = toolButton(topToolbar, "flipButton", QT_TR_NOOP("Flip"), ":/QV8_items/Buttons/fliphv.svg");
    centerButton
        = toolButton(topToolbar, "centerButton", QT_TR_NOOP("Center"), ":/Paginor/Buttons/center.svg");
    fitPageButton = toolButton(
        topToolbar, "fitPageButton", QT_TR_NOOP("Fit Page"), ":/Paginor/Buttons/fit_to_page.svg");
    movieButton = toolButton(topToolbar, "movieButton", QT_TR_NOOP("Movie"), ":/QV8_items/Buttons/Movie.svg");
    for (QToolButton* b : {zoomButton, rotateButton, flipButton, centerButton, fitPageButton, movieButton})
        topToolbarLayout->addWidget(b);
    // Takes up the spare width, which pushes the stacking buttons and the help box to the right
    // end.
    topToolbarLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    tofrontButton = toolButton(topToolbar, "tofrontButton", "tofront");
    tobackButton = toolButton(topToolbar, "tobackButton", "toback");
    topToolbarLayout->addWidget(tofrontButton);
    topToolbarLayout->addWidget(tobackButton);
    helpWidget = named(new HelpWidget(topToolbar), "helpWidget");
    // The tool bar is 77px high by the style sheet and its layout has no vertical margins, so a
    // height of 70 fits with 7px to spare. Raising it above 77 would overflow the bar.
    helpWidget->setFixedSize(300, 70);
    helpWidget->setStyleSheet(QStringLiteral("color: #000000;"));
    helpWidget->setFrameShape(QFrame::NoFrame);
    topToolbarLayout->addWidget(helpWidget);
    middleWidgetLayout->addWidget(topToolbar);
    // Created empty and without a layout; it takes the room below the tool bar.
    innerCentralWidget = named(new QWidget(middleWidget), "innerCentralWidget");
    middleWidgetLayout->addWidget(innerCentralWidget);
    gridLayout->addWidget(middleWidget, 0, 0);

    rightPanel = named(new QWidget(centralWidget), "rightPanel");
    verticalLayout = named(new QVBoxLayout(rightPanel), "verticalLayout");
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    rightPanelToolbar = named(new QWidget(rightPanel), "rightPanelToolbar");
    horizontalLayout_3 = named(new QHBoxLayout(rightPanelToolbar), "horizontalLayout_3");
    horizontalLayout_3->setSpacing(6);
    horizontalLayout_3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    logoLabel = named(new QLabel(rightPanelToolbar), "logoLabel");
    logoLabel->setMaximumSize(117, 40);
    // Stretches the pixmap to the label's size without keeping its proportions, so the maximum of
    // 117 by 40 above also shapes the logo. Change both when the graphic changes.
    logoLabel->setScaledContents(true);
    logoLabel->setAlignment(Qt::AlignCenter);
    logoLabel->setPixmap(QPixmap(QStringLiteral(":/Paginor/Graphics/QV Paginor large.svg")));
    horizontalLayout_3->addWidget(logoLabel);
    verticalLayout->addWidget(rightPanelToolbar);
    rightPanelContents = named(new QWidget(rightPanel), "rightPanelContents");
    verticalLayout_2 = named(new QVBoxLayout(rightPanelContents), "verticalLayout_2");
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    configPanel = named(new ConfigPanel(rightPanelContents), "configPanel");
    verticalLayout_2->addWidget(configPanel);
    verticalLayout->addWidget(rightPanelContents);
    gridLayout->addWidget(rightPanel, 0, 1);
    // The window takes ownership, and would delete a central widget set before.
    window->setCentralWidget(centralWidget);
}

// Needs createActions() to have run, since the print panel button takes its icon from actionPrint.
void MainWindowForm::createDock(QMainWindow* window)
{
    dockWidget = named(new QDockWidget(window), "dockWidget");
    // DockWidgetClosable is left out, so the dock has no close button: it can be moved or floated
    // but not dismissed from its title bar.
    dockWidget->setFeatures(
        QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetVerticalTitleBar);
    // Starts without a parent; setWidget() below hands it to the dock, and through that to the
    // window.
    dockWidgetContents = named(new QtAddons::ClickSenderWidget(), "dockWidgetContents");
    panelContentsLayout = named(new QVBoxLayout(dockWidgetContents), "panelContentsLayout");
    panelContentsLayout->setContentsMargins(0, 0, 0, 0);

    panelToolbar = named(new QWidget(dockWidgetContents), "panelToolbar");
    panelToolbar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    horizontalLayout = named(new QHBoxLayout(panelToolbar), "horizontalLayout");
    horizontalLayout->setSpacing(6);
    // A margin of -1 means the style's default, so left and right follow the platform while top
    // and bottom are zero.
    horizontalLayout->setContentsMargins(-1, 0, -1, 0);
    // This spacer and its twin after the buttons share the spare width equally, which centres the
    // four buttons.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    browsePanelButton = toolButton(
        panelToolbar, "browsePanelButton", QT_TR_NOOP("Browse"), ":/Paginor/Buttons/Rechner_Durchsuchen.svg");
    browsePanelButton->setWhatsThis(tr("Press to show the local folder navigation panel."));
    editPanelButton = toolButton(
        panelToolbar, "editPanelButton", QT_TR_NOOP("Edit"), ":/Paginor/Buttons/bildzufuegen.svg");
    printPanelButton = toolButton(panelToolbar, "printPanelButton", QT_TR_NOOP("Print"));
    // Copied from the action so that both show the same picture; a later setIcon() on the action
    // does not reach the button.
    printPanelButton->setIcon(actionPrint->icon());
    printPanelButton->setWhatsThis(tr("Show printing options panel."));
    calibratePanelButton = toolButton(panelToolbar, "calibratePanelButton", QT_TR_NOOP("Calibration"),
        ":/Paginor/Buttons/printer_calibration.svg");
    calibratePanelButton->setWhatsThis(tr("Show the image & layout calibartion panel with transofrm settings."));
    for (QToolButton* b : {browsePanelButton, editPanelButton, printPanelButton, calibratePanelButton}) {
        b->setCheckable(true);
        horizontalLayout->addWidget(b);
    }
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    panelContentsLayout->addWidget(panelToolbar);

    // Holds no pages yet, so its current index is -1 until one is added.
    panelStackedWidget = named(new QStackedWidget(dockWidgetContents), "panelStackedWidget");
    panelContentsLayout->addWidget(panelStackedWidget);
    // Placed below the stack and not inside it, so switching pages leaves the print controls where
    // they are.
    printButtonsWidget = named(new QWidget(dockWidgetContents), "printButtonsWidget");
    createPrintButtons(printButtonsWidget);
    panelContentsLayout->addWidget(printButtonsWidget);
    dockWidget->setWidget(dockWidgetContents);
    window->addDockWidget(Qt::LeftDockWidgetArea, dockWidget);
}

void MainWindowForm::createPrintButtons(QWidget* parent)
{
    // In the style sheet's box model min-width covers the content alone. With 4px of padding and
    // 4px of margin on both sides a button comes to 155 + 8 + 8 = 171px before any border, close
    // to the 173 set on the two buttons below. Adjust these numbers together.
    parent->setStyleSheet(
        QStringLiteral("QPushButton { margin: 2px 4px 6px 4px; padding: 4px; min-width: 155px; }"));
    gridLayout_2 = named(new QGridLayout(parent), "gridLayout_2");
    gridLayout_2->setSpacing(6);

    colormanagementGroupBox = named(new QGroupBox(parent), "colormanagementGroupBox");
    colormanagementGroupBox->setTitle(tr("Colormanagement"));
    gridLayout_3 = named(new QGridLayout(colormanagementGroupBox), "gridLayout_3");
    gridLayout_3->setSpacing(6);
    iccLabel = named(new QLabel(tr("Printer Profile:"), colormanagementGroupBox), "iccLabel");
    iccBox = named(new CqvComboBox(colormanagementGroupBox), "iccBox");
    iccBox->setToolTip(tr("Select an ICC profile"));
    intentLabel = named(new QLabel(tr("Rendering Intent:"), colormanagementGroupBox), "intentLabel");
    intentBox = named(new CqvComboBox(colormanagementGroupBox), "intentBox");
    intentBox->setToolTip(tr("Select a rendering intent"));
    widget_2 = named(new QWidget(colormanagementGroupBox), "widget_2");
    horizontalLayout_2 = named(new QHBoxLayout(widget_2), "horizontalLayout_2");
    horizontalLayout_2->setSpacing(6);
    label = named(new QLabel(widget_2), "label");
    // Nothing is shown in this label yet; the fixed size reserves its place beside the warning
    // text.
    label->setFixedSize(16, 15);
    iccWarningLabel = named(new QLabel(tr("Switch off color management in the printer driver."), widget_2),
        "iccWarningLabel");
    // Leaves room for the wrapped text when the dock is narrow.
    iccWarningLabel->setMinimumHeight(30);
    iccWarningLabel->setWordWrap(true);
    horizontalLayout_2->addWidget(label);
    horizontalLayout_2->addWidget(iccWarningLabel);
    gridLayout_3->addWidget(iccLabel, 1, 0);
    gridLayout_3->addWidget(iccBox, 1, 1);
    gridLayout_3->addWidget(intentLabel, 2, 0);
    gridLayout_3->addWidget(intentBox, 2, 1);
    // Spans both columns, so the warning is not squeezed into the width of the label column.
    gridLayout_3->addWidget(widget_2, 3, 0, 1, 2);
    gridLayout_2->addWidget(colormanagementGroupBox, 0, 0, 1, 2);

    widget = named(new QWidget(parent), "widget");
    verticalLayout_3 = named(new QVBoxLayout(widget), "verticalLayout_3");
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    printerGroupBox = named(new QGroupBox(widget), "printerGroupBox");
    printerGroupBox->setTitle(tr("Printer"));
    verticalLayout_4 = named(new QVBoxLayout(printerGroupBox), "verticalLayout_4");
    verticalLayout_4->setSpacing(6);
    printerBox = named(new CqvComboBox(printerGroupBox), "printerBox");
    printerBox->setToolTip(tr("Select a printer"));
    verticalLayout_4->addWidget(printerBox);
    // Wrapping the label and the box in one widget lets a single call hide or show the pair.
    printResolutionWidget = named(new QWidget(printerGroupBox), "printResolutionWidget");
    horizontalLayout_4 = named(new QHBoxLayout(printResolutionWidget), "horizontalLayout_4");
    horizontalLayout_4->setSpacing(0);
    horizontalLayout_4->setContentsMargins(0, 0, 0, 0);
    // The two trailing spaces make the gap to the box, as the layout's spacing is 0. They are part
    // of the translation key, so translations have to keep them too.
    label_2 = named(new QLabel(tr("Resolution  "), printResolutionWidget), "label_2");
    label_2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    printResolutionBox = named(new CqvComboBox(printResolutionWidget), "printResolutionBox");
    horizontalLayout_4->addWidget(label_2);
    horizontalLayout_4->addWidget(printResolutionBox);
    verticalLayout_4->addWidget(printResolutionWidget);
    verticalLayout_3->addWidget(printerGroupBox);
    gridLayout_2->addWidget(widget, 1, 0, 1, 2);

    pageSetupButton = named(new QPushButton(tr("Page Setup"), parent), "pageSetupButton");
    pageSetupButton->setToolTip(tr("Click to setup paper format settings"));
    pageSetupButton->setMinimumWidth(173);
    printButton = named(new QPushButton(tr("Print"), parent), "printButton");
    printButton->setToolTip(tr("Click to start printing"));
    printButton->setMinimumWidth(173);
    // Rows 2 to 4 of the grid stay empty and take no height, so the buttons sit directly below the
    // printer group. Widgets can be added there without renumbering.
    gridLayout_2->addWidget(pageSetupButton, 5, 0);
    gridLayout_2->addWidget(printButton, 5, 1);
}

// The menus belong to the menu bar, but adding an action does not transfer it: it stays the
// window's. An action shown in several places is one object, so its checked and enabled states
// agree everywhere.
void MainWindowForm::fillMenus()
{
    menuFile = named(new QMenu(tr("File"), menuBar), "menuFile");
    menuEdit = named(new QMenu(tr("Edit"), menuBar), "menuEdit");
    menuView = named(new QMenu(tr("View"), menuBar), "menuView");
    menuHelp = named(new QMenu(tr("Help"), menuBar), "menuHelp");
    for (QMenu* menu : {menuFile, menuEdit, menuView, menuHelp}) menuBar->addAction(menu->menuAction());
    // A null entry stands for a separator.
    const auto fill = [](QMenu* menu, std::initializer_list<QAction*> actions) {
        // The parameter type is what lets nullptr stand in the lists, since it converts to
        // QAction*. For the File menu the 11 entries give 8 actions and 3 separators, that is the
        // groups New and Open, Close to Export, Print, and Quit.
        for (QAction* a : actions) {
            if (a)
                menu->addAction(a);
            else
                menu->addSeparator();
        }
    };
    fill(menuFile, {actionNew, actionOpen, nullptr, actionClose, actionSave, actionSave_As, actionExport, nullptr,
                       actionPrint, nullptr, actionQuit});
    fill(menuEdit, {actionCut, actionCopy, actionPaste, nullptr, actionTextAlignLeft, actionClear_Transform, nullptr,
                       actionPageSetup, nullptr, actionPreferences, nullptr, actionRotateCW90, actionRotateCCW90,
                       nullptr, actionFlipVertical, actionFlipHorizontal, nullptr, actionMoveToCenter,
                       actionFitToPage, nullptr, actionHelpMovie, actionElementToFront, actionElementToBack});
    fill(menuView, {actionRulers, actionGuides, actionGrid, nullptr, actionExpress_Help});
    // On macOS Qt by default recognises entries such as About, Preferences and Quit by their text
    // and moves them to the application menu, so they may not appear in the menu they are added to
    // here.
    fill(menuHelp, {actionAbout});
}

} // namespace paginor
