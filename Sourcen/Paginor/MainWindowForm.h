/*
 * Gathers the controls, layouts and actions of one window in a struct of bare pointers, with
 * setupUi as the single public way to build them. The struct has no constructor, destructor or
 * default values, so it neither clears its pointers nor deletes what they point to, and a copy
 * would refer to the same controls. The window's code reads user input straight from these
 * controls, so their contents double as its working state.
 */
#pragma once

// Pointers need no complete types, so forward declarations are enough here. A source file that
// calls into a control has to include that control's own header.
class CqvComboBox;
class QAction;
class QDockWidget;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QMainWindow;
class QMenu;
class QMenuBar;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace QtAddons {
class ClickSenderWidget;
}

namespace paginor {

class ConfigPanel;
class HelpWidget;

// The designer form "MainWindow" of the print-layout window, written out in code. Its members
// are public: the window and the scanning program's adapter reach every control by its name,
// and the adapter clears the pointers of the parts it removes.
struct MainWindowForm
{
    QAction* actionAbout;
    QAction* actionNew;
    QAction* actionOpen;
    QAction* actionSave;
    QAction* actionSave_As;
    QAction* actionClose;
    QAction* actionExport;
    QAction* actionPrint;
    QAction* actionAddText;
    QAction* actionEdit_Selected_Items;
    QAction* actionCut;
    QAction* actionCopy;
    QAction* actionPaste;
    QAction* actionQuit;
    QAction* actionPreferences;
    QAction* actionRulers;
    QAction* actionGuides;
    QAction* actionGrid;
    // buildTextToolbar stores a Qt alignment flag in the data of each of the four alignment
    // actions and puts them in one exclusive group. The handler applies that stored flag and does
    // not compare action pointers.
    QAction* actionTextAlignLeft;
    QAction* actionClear_Transform;
    QAction* actionExpress_Help;
    QAction* actionAddImage;
    QAction* actionPageSetup;
    QAction* actionRotateCW90;
    QAction* actionRotateCCW90;
    QAction* actionFlipVertical;
    QAction* actionFlipHorizontal;
    QAction* actionMoveToCenter;
    QAction* actionFitToPage;
    QAction* actionHelpMovie;
    QAction* actionZoomIn;
    QAction* actionZoomOut;
    QAction* actionMovie;
    QAction* actionTextAlignCentered;
    QAction* actionTextAlignRight;
    QAction* actionTextAlignJustified;
    QAction* actionFontDialog;
    QAction* actionCrop;
    QAction* actionAddHeadline;
    QAction* actionAddCopyright;
    // The checked state of the four style actions is the input for the next font edit, so code
    // that sets it from a text item must block their signals meanwhile.
    QAction* actionTextBold;
    QAction* actionTextItalic;
    QAction* actionTextUnderlined;
    QAction* actionTextStriked;
    // Bigger and smaller do not touch the text themselves. They step the size spin box, whose
    // value change then applies the font.
    QAction* actionTextBigger;
    QAction* actionTextSmaller;
    QAction* actionElementToFront;
    QAction* actionElementToBack;

    QWidget* centralWidget;
    QGridLayout* gridLayout;
    QWidget* middleWidget;
    QVBoxLayout* middleWidgetLayout;
    QWidget* topToolbar;
    QHBoxLayout* topToolbarLayout;
    QToolButton* zoomButton;
    QToolButton* rotateButton;
    QToolButton* flipButton;
    QToolButton* centerButton;
    QToolButton* fitPageButton;
    QToolButton* movieButton;
    QToolButton* tofrontButton;
    QToolButton* tobackButton;
    HelpWidget* helpWidget;
    QWidget* innerCentralWidget;
    QWidget* rightPanel;
    QVBoxLayout* verticalLayout;
    QWidget* rightPanelToolbar;
    QHBoxLayout* horizontalLayout_3;
    QLabel* logoLabel;
    QWidget* rightPanelContents;
    QVBoxLayout* verticalLayout_2;
    ConfigPanel* configPanel;
    QMenuBar* menuBar;
    QMenu* menuFile;
    QMenu* menuEdit;
    QMenu* menuView;
    QMenu* menuHelp;
    QStatusBar* statusBar;
    QDockWidget* dockWidget;
    QtAddons::ClickSenderWidget* dockWidgetContents;
    QVBoxLayout* panelContentsLayout;
    QWidget* panelToolbar;
    QHBoxLayout* horizontalLayout;
    QToolButton* browsePanelButton;
    QToolButton* editPanelButton;
    QToolButton* printPanelButton;
    QToolButton* calibratePanelButton;
    QStackedWidget* panelStackedWidget;
    QWidget* printButtonsWidget;
    QGridLayout* gridLayout_2;
    QGroupBox* colormanagementGroupBox;
    QGridLayout* gridLayout_3;
    QLabel* iccLabel;
    CqvComboBox* iccBox;
    QLabel* intentLabel;
    CqvComboBox* intentBox;
    QWidget* widget_2;
    QHBoxLayout* horizontalLayout_2;
    QLabel* label;
    QLabel* iccWarningLabel;
    QWidget* widget;
    QVBoxLayout* verticalLayout_3;
    QGroupBox* printerGroupBox;
    QVBoxLayout* verticalLayout_4;
    // Holds one row per available print queue and a last row for the PDF file. The row number is
    // the lookup key: with three queues, rows 0 to 2 are queues and row 3 is the file.
    CqvComboBox* printerBox;
    QWidget* printResolutionWidget;
    QHBoxLayout* horizontalLayout_4;
    QLabel* label_2;
    // Each row carries its dpi number as item data, which is what gets applied. The list stays
    // empty for a printer without a queue.
    CqvComboBox* printResolutionBox;
    QPushButton* pageSetupButton;
    QPushButton* printButton;

    // Has to run before any member is used, because nothing else in the struct gives the pointers
    // a value.
    void setupUi(QMainWindow* window);

private:
    void createActions(QMainWindow* window);
    void createCentralWidget(QMainWindow* window);
    void createDock(QMainWindow* window);
    void createPrintButtons(QWidget* parent);
    void fillMenus();
};

} // namespace paginor
