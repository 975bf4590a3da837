#include "Paginor/MainWindow.h"

#include "Base/qvSaveFile.h"
#include "Control/qvMovieHandler.h"
#include "Paginor/CellCommands.h"
#include "Paginor/CellConfigWidget.h"
#include "Paginor/CustomLayout.h"
#include "Paginor/Document.h"
#include "Paginor/GraphicsView.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/LayoutConfigWidget.h"
#include "Paginor/MainWindowForm.h"
#include "Paginor/Preview.h"
#include "Paginor/SidePanels.h"
#include "Paginor/TextWidgetsForm.h"
#include "Paginor/TransformItem.h"
#include "Paginor/TransformWidget.h"
#include "Paginor/HelpWidget.h"

#include <QtCore/QSettings>
#include <QtCore/QSignalMapper>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QUndoGroup>
#include <QtWidgets/QUndoStack>
#include <QtWidgets/QUndoView>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace paginor {

namespace {

// Degrees to radians as the tool state has always turned them.
constexpr double kDegreesToRadians = 0.017453292519943278;

QSettings windowSettings()
{
    return QSettings(QCoreApplication::organizationName(), QStringLiteral("Velmora8_PT"));
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , mForm(new MainWindowForm)
    , mTextForm(new TextWidgetsForm)
{
    mForm->setupUi(this);
    mForm->label->setPixmap(QIcon(QStringLiteral(":/QV8_items/Animations/warning.svg")).pixmap(16, 15));
    statusBar()->hide();

    mPreview = new Preview(this);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHorizontalStretch(5);
    mPreview->setSizePolicy(policy);
    auto* previewLayout = new QHBoxLayout(mForm->innerCentralWidget);
    previewLayout->setSpacing(0);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->addWidget(mPreview);
    connect(view(), &GraphicsView::transformItemChanged, this, &MainWindow::updateToolbar);
    connect(view(), &GraphicsView::addNewText, this, &MainWindow::editAddCaption);

    buildSidePanels();
    connectActions();
    setUpPrinter();
    buildMainToolbar();
    buildTextToolbar();

    mUndoGroup = new QUndoGroup(this);
    QAction* redo = mUndoGroup->createRedoAction(this, QString());
    redo->setShortcut(QKeySequence::Redo);
    addAction(redo);
    QAction* undo = mUndoGroup->createUndoAction(this, QString());
    undo->setShortcut(QKeySequence::Undo);
    addAction(undo);
    connect(mUndoGroup, &QUndoGroup::indexChanged, this, &MainWindow::updateActive);
    auto* undoView = new QUndoView(mUndoGroup, mPreview);
    undoView->setFixedSize(100, 400);
    undoView->hide();

    readSettings();
    setContextMenuPolicy(Qt::NoContextMenu);
    setWindowModality(Qt::ApplicationModal);
}

MainWindow::~MainWindow()
{
    // The preview holds the document to its own end, among this window's children; the
    // document's undo stack then leaves the undo group when this window is no longer whole.
    disconnect(mUndoGroup, nullptr, this, nullptr);
    if (mDocument) disconnect(mDocument.data(), nullptr, this, nullptr);
    delete mForm;
    delete mTextForm;
    mPrinter.reset();
    mDocument.reset();
}

GraphicsView* MainWindow::view() const
{
    return mPreview->view();
}

void MainWindow::buildSidePanels()
{
    mPanelMapper = new QSignalMapper(this);
    auto* editPanel = new EditPanel(mForm->panelStackedWidget);
    mTransformWidget = editPanel->transformWidget();
    mTransformWidget->setGraphicsView(view());
    auto* printPanel = new PrintPanel(mForm->panelStackedWidget);
    auto* calibratePanel = new CalibratePanel(mForm->panelStackedWidget);
    mForm->panelStackedWidget->addWidget(editPanel);
    mForm->panelStackedWidget->addWidget(printPanel);
    mForm->panelStackedWidget->addWidget(calibratePanel);
    editPanel->panelLayout()->setSpacing(0);
    editPanel->panelLayout()->setContentsMargins(0, 0, 0, 0);
    mForm->panelStackedWidget->setCurrentWidget(editPanel);
    int index = 0;
    for (QToolButton* button : {mForm->editPanelButton, mForm->printPanelButton, mForm->calibratePanelButton}) {
        connect(button, &QToolButton::clicked, mPanelMapper, qOverload<>(&QSignalMapper::map));
        mPanelMapper->setMapping(button, index++);
    }
    connect(mPanelMapper, &QSignalMapper::mappedInt, mForm->panelStackedWidget, &QStackedWidget::setCurrentIndex);
    // The cells read the options while they paint, so the view's canvas repaints.
    connect(mForm->configPanel->cellConfig(), &CellConfigWidget::configChanged, view()->viewport(),
        qOverload<>(&QWidget::update));
}

void MainWindow::connectActions()
{
    const MainWindowForm& f = *mForm;
    connect(f.printButton, &QPushButton::clicked, this, &MainWindow::print);
    connect(f.pageSetupButton, &QPushButton::clicked, this, &MainWindow::printPageSetup);
    TransformWidget* t = mTransformWidget;
    connect(f.actionAddText, &QAction::triggered, this, &MainWindow::editAddText);
    connect(f.actionRotateCW90, &QAction::triggered, t, &TransformWidget::rotateCW90);
    connect(f.actionRotateCCW90, &QAction::triggered, t, &TransformWidget::rotateCCW90);
    connect(f.actionFlipVertical, &QAction::triggered, t, &TransformWidget::flipV);
    connect(f.actionFlipHorizontal, &QAction::triggered, t, &TransformWidget::flipH);
    connect(f.actionMoveToCenter, &QAction::triggered, t, &TransformWidget::moveToCenter);
    connect(f.actionFitToPage, &QAction::triggered, t, &TransformWidget::fitToPage);
    connect(f.actionHelpMovie, &QAction::triggered, this, &MainWindow::slotShowMovie);
    connect(f.actionZoomIn, &QAction::triggered, view(), &GraphicsView::zoomIn);
    connect(f.actionZoomOut, &QAction::triggered, view(), &GraphicsView::zoomOut);
    connect(f.actionFontDialog, &QAction::triggered, this, &MainWindow::textChangeFont);
    connect(f.actionCrop, &QAction::triggered, this, &MainWindow::editCropMode);
    connect(f.actionAddHeadline, &QAction::triggered, this, &MainWindow::editAddHeadline);
    connect(f.actionAddCopyright, &QAction::triggered, this, &MainWindow::editAddCopyright);
    connect(f.actionElementToFront, &QAction::triggered, t, &TransformWidget::moveToFront);
    connect(f.actionElementToBack, &QAction::triggered, t, &TransformWidget::moveToBack);
}

void MainWindow::buildMainToolbar()
{
    const MainWindowForm& f = *mForm;
    mMainToolbar = new QToolBar(this);
    mMainToolbar->setObjectName(QStringLiteral("mainToolbar"));
    mMainToolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    mMainToolbar->setStyleSheet(QStringLiteral(
        // In the system's type the fifteen captions need more than the window's width, and the
        // squeezed buttons cut them to "Zo…In": the captions take the panels' small type.
        "QToolBar { padding-left: 4px; } QToolButton { min-width: 40px; min-height: 40px; font-size: 11px; } "
        "QToolButton:checked { border:2px solid #B0B0B0; padding: -2px; } "));
    const std::initializer_list<std::initializer_list<QAction*>> groups = {{f.actionZoomIn, f.actionZoomOut},
        {f.actionRotateCCW90, f.actionRotateCW90}, {f.actionFlipHorizontal, f.actionFlipVertical},
        {f.actionMoveToCenter, f.actionFitToPage, f.actionCrop}, {f.actionElementToFront, f.actionElementToBack},
        {f.actionAddText, f.actionAddHeadline, f.actionAddCopyright}, {f.actionHelpMovie}};
    bool first = true;
    for (const auto& group : groups) {
        if (!first) mMainToolbar->addSeparator();
        first = false;
        for (QAction* a : group) mMainToolbar->addAction(a);
    }
    mMainToolbar->setAllowedAreas(Qt::AllToolBarAreas);
    mMainToolbar->setMovable(false);
    addToolBar(Qt::TopToolBarArea, mMainToolbar);
    addToolBarBreak(Qt::TopToolBarArea);
    updateToolbar();
}

void MainWindow::setDirty(bool)
{
    updateToolbar();
}

void MainWindow::setDirty()
{
    setDirty(true);
}

void MainWindow::fileNew()
{
    QSharedPointer<Document> document(new Document(QStringLiteral("Untitled")));
    auto* layout = new CustomLayout(document.data());
    document->setLayout(layout);
    auto* first = new LayoutCell();
    first->setGeometry(QRectF(0, 0, 200, 400));
    first->setRotation(30);
    layout->addCell(first);
    auto* second = new LayoutCell();
    second->setGeometry(QRectF(400, 0, 200, 400));
    layout->addCell(second);
    setDocument(document);
}

void MainWindow::fitHeight()
{
    view()->fitHeight();
}

void MainWindow::fitWidth()
{
    view()->fitWidth();
}

void MainWindow::fitAll(QUndoCommand* parentCommand)
{
    if (!mDocument) return;
    const QSharedPointer<Layout> layout = mDocument->layout().toStrongRef();
    if (!layout || layout->kind() != Layout::CustomKind) return;
    static_cast<CustomLayout*>(layout.data())->fitAll(parentCommand);
}

void MainWindow::fitAll()
{
    fitAll(nullptr);
}

void MainWindow::editCropMode(bool on)
{
    const QPointer<TransformItem> helper = view()->transformHelper();
    if (!helper || !mDocument) return;
    QGraphicsObject* item = helper->trackable();
    if (!item || item->type() != LayoutCell::Type) return;
    mDocument->push(new CropModeCommand(item, mDocument.data(), on));
}

void MainWindow::fireStatus(const QString& status, int ms)
{
    mPreview->showStatus(status, ms > 0 ? ms : 0);
}

void MainWindow::fireStatus(const QString& status)
{
    fireStatus(status, 2000);
}

void MainWindow::clearUndo()
{
    if (QUndoStack* stack = mUndoGroup->activeStack()) stack->clear();
}

void MainWindow::activateWindowWrapper()
{
    activateWindow();
}

bool MainWindow::fileSave()
{
    return true;
}

void MainWindow::editAddCaption(QRectF)
{
}

void MainWindow::slotShowMovie()
{
    CqvMovieHandler handler;
    handler.slotPlayMovie(QStringLiteral("MovieEnhPrintDialog"), QString(), 0);
}

void MainWindow::updateActive(int index)
{
    QUndoStack* stack = mUndoGroup->activeStack();
    if (!stack || !mDocument) return;
    // The document learns of the new index later through a queued call, so it still holds the
    // previous one: a smaller one means a push or redo, else an undo.
    const int at = mDocument->lastUndoIndex() < index ? index - 1 : index;
    const QUndoCommand* command = stack->command(at);
    if (!command || !isItemCommand(command)) return;
    const auto* itemCommand = dynamic_cast<const ItemCommand*>(command);
    if (!itemCommand) return;
    if (QGraphicsObject* item = itemCommand->item()) view()->activate(item);
}

void MainWindow::updateToolbar()
{
    const MainWindowForm& f = *mForm;
    for (QAction* flip : {f.actionFlipHorizontal, f.actionFlipVertical}) {
        flip->setChecked(false);
        flip->setEnabled(false);
    }
    const std::initializer_list<QAction*> moves = {f.actionRotateCCW90, f.actionRotateCW90, f.actionMoveToCenter,
        f.actionFitToPage, f.actionElementToFront, f.actionElementToBack};
    for (QAction* a : moves) a->setEnabled(false);
    f.actionCrop->setChecked(false);
    f.actionCrop->setEnabled(false);

    const QPointer<TransformItem> helper = view()->transformHelper();
    if (!helper) return;
    for (QAction* a : moves) a->setEnabled(true);
    QGraphicsObject* item = helper->trackable();
    if (!item || item->type() != LayoutCell::Type) return;
    auto* cell = static_cast<LayoutCell*>(item);
    f.actionFlipHorizontal->setEnabled(true);
    f.actionFlipVertical->setEnabled(true);
    // Turned by about a quarter, the cell's horizontal flip shows as a vertical one on the page.
    const bool upright = std::fabs(std::cos(cell->rotation() * kDegreesToRadians)) > 0.5;
    f.actionFlipHorizontal->setChecked(upright ? cell->isFlippedHorizontally() : cell->isFlippedVertically());
    f.actionFlipVertical->setChecked(upright ? cell->isFlippedVertically() : cell->isFlippedHorizontally());
    f.actionCrop->setEnabled(true);
    f.actionCrop->setChecked(cell->cropMode());
}

void MainWindow::viewExpressHelp(bool on)
{
    if (mForm->helpWidget) mForm->helpWidget->setVisible(on);
    writeSettings();
}

void MainWindow::readSettings()
{
    QSettings settings = windowSettings();
    settings.beginGroup(QStringLiteral("MainWindow"));
    mForm->actionExpress_Help->setChecked(settings.value(QStringLiteral("ShowExpressHelp"), true).toBool());
    if (mForm->helpWidget) mForm->helpWidget->setVisible(mForm->actionExpress_Help->isChecked());
}

void MainWindow::writeSettings()
{
    QSettings settings = windowSettings();
    settings.beginGroup(QStringLiteral("MainWindow"));
    settings.setValue(QStringLiteral("ShowExpressHelp"), mForm->actionExpress_Help->isChecked());
    settings.setValue(QStringLiteral("ShowGrid"), mForm->actionGrid->isChecked());
    NqvSaveFile::syncSettings(settings);
}

void MainWindow::setDocument(QSharedPointer<Document> document)
{
    if (!document) return;
    mDocument = document;
    syncPrintSettings();
    if (mForm->configPanel) mForm->configPanel->layoutConfig()->setLayout(mDocument->layout().toStrongRef());
    mPreview->setDocument(mDocument);
    connect(mDocument.data(), &Document::dirty, this, qOverload<>(&MainWindow::setDirty));
    mUndoGroup->addStack(mDocument->undoStack());
    mUndoGroup->setActiveStack(mDocument->undoStack());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::ZoomIn)) {
        mForm->actionTextBigger->trigger();
    } else if (event->matches(QKeySequence::ZoomOut)) {
        mForm->actionTextSmaller->trigger();
    } else {
        // Shortcuts work through the window also for actions in no visible menu or toolbar.
        const QKeySequence pressed(int(event->modifiers()) + event->key());
        for (QAction* a : findChildren<QAction*>()) {
            if (!a->shortcut().isEmpty() && a->shortcut().matches(pressed) != QKeySequence::NoMatch) a->trigger();
        }
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::leaveEvent(QEvent* event)
{
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    if (mForm->helpWidget) mForm->helpWidget->clear();
    QMainWindow::leaveEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent*)
{
    // The view takes its new size when the layouts run, after this event.
    QTimer::singleShot(0, this, [this] {
        if (mPrinter && mPrinter->pageLayout().orientation() == QPageLayout::Landscape)
            view()->fitWidth();
        else
            view()->fitHeight();
    });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    writeSettings();
    event->accept();
}

void MainWindow::showEvent(QShowEvent* event)
{
    mMainToolbar->show();
    mTextToolbar->show();
    QMainWindow::showEvent(event);
    emit visibilityChanged(true);
}

void MainWindow::hideEvent(QHideEvent* event)
{
    mTextToolbar->hide();
    mMainToolbar->hide();
    view()->removeTransformHelper();
    QMainWindow::hideEvent(event);
    emit visibilityChanged(false);
}

} // namespace paginor
