// The print-layout window: its form, shortcuts, tool state, undo activation and settings.
#include "Paginor/CellCommands.h"
#include "Paginor/CustomLayout.h"
#include "Paginor/Document.h"
#include "Paginor/GraphicsView.h"
#include "Paginor/HelpWidget.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/MainWindow.h"
#include "Paginor/MainWindowForm.h"
#include "Paginor/PreviewPaper.h"
#include "Paginor/TextWidgetsForm.h"
#include "Paginor/TransformItem.h"
#include "Paginor/TransformWidget.h"
#include "qvCutTexts.h"
#include "qvPrintViewFixtures.h"
#include "qvTestFreshProcess.h"

#include <QtCore/QSettings>
#include <QtGui/QPageLayout>
#include <QtPrintSupport/QPrinter>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QUndoStack>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace paginor;

namespace {

// The window with its sample document (two cells, the first turned 30 degrees), shown.
struct WindowFixture
{
    MainWindow window;

    WindowFixture()
    {
        window.fileNew();
        window.resize(1400, 900);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
    }
    ~WindowFixture() { window.view()->removeTransformHelper(); }

    MainWindowForm& form() const { return *window.form(); }
    LayoutCell* cell(int i) const
    {
        const auto layout = window.document()->layout().toStrongRef();
        return static_cast<CustomLayout*>(layout.data())->cells().at(i);
    }
    void settle() const { QTest::qWait(20); }
};

QString menuText(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* a : menu->actions()) entries << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return entries.join(QLatin1Char(','));
}

void press(QWidget* target, const QKeySequence& sequence)
{
    const int combined = sequence[0];
    QTest::keyClick(target, Qt::Key(combined & ~Qt::KeyboardModifierMask),
        Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
}

} // namespace

TEST(MainWindowForm, MenusInOrderWithTheirSeparators)
{
    MainWindow window;
    const MainWindowForm& f = *window.form();
    QStringList titles;
    for (const QAction* a : f.menuBar->actions()) titles << a->text();
    EXPECT_EQ(titles, QStringList({"File", "Edit", "View", "Help"}));
    EXPECT_EQ(menuText(f.menuFile), QStringLiteral("New,Open,|,Close,Save,Save As,Export,|,Print,|,Quit"));
    EXPECT_EQ(menuText(f.menuEdit),
        QStringLiteral("Cut,Copy,Paste,|,Align Left,Clear Transform,|,PageSetup,|,Preferences,|,Rotate CW 90,"
                       "Rotate CCW 90,|,Flip Vertical,Flip Horizontal,|,Center,Fit Page,|,Help Movie,"
                       "Move to front,Move to back"));
    EXPECT_EQ(menuText(f.menuView), QStringLiteral("Rulers,Guides,Grid,|,Express Help"));
    EXPECT_EQ(menuText(f.menuHelp), QStringLiteral("About"));
    EXPECT_EQ(f.actionQuit->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    EXPECT_EQ(f.actionQuit->shortcutContext(), Qt::ApplicationShortcut);
    EXPECT_EQ(f.actionTextBold->text(), QStringLiteral("actionTextBold"));
    EXPECT_EQ(f.actionTextBold->toolTip(), QStringLiteral("Bold"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Paginor"));
    EXPECT_TRUE(window.statusBar()->isHidden());
}

TEST(MainWindow, ZoomInKeysRaiseTheFontSizeNotTheZoom)
{
    WindowFixture f;
    QSpinBox* size = f.window.textForm()->spinBoxSize;
    const int before = size->value();
    const double zoom = f.window.view()->transform().m11();
    press(&f.window, QKeySequence(QKeySequence::ZoomIn));
    EXPECT_EQ(size->value(), before + 1);
    EXPECT_DOUBLE_EQ(f.window.view()->transform().m11(), zoom);
    press(&f.window, QKeySequence(QKeySequence::ZoomOut));
    EXPECT_EQ(size->value(), before);
}

TEST(MainWindow, ShortcutsReachActionsOutsideAnyMenuAndCtrlPPrintsNothing)
{
    WindowFixture f;
    QSignalSpy printAction(f.form().actionPrint, &QAction::triggered);
    QSignalSpy requested(&f.window, &MainWindow::printRequested);
    f.form().menuBar->clear();
    press(&f.window, QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(printAction.count(), 1);
    EXPECT_EQ(requested.count(), 0);
    // The window is application-modal itself; no print dialog came up over it.
    EXPECT_EQ(QApplication::activeModalWidget(), &f.window);
}

// The preview keeps the document to the end, so its undo stack leaves the window's undo group
// while the window is being taken down; the sanitizer build aborted on the window's slot then.
TEST(MainWindow, ADocumentOutlivingTheWindowReachesNoSlotOfIt)
{
    if (!inFreshProcess()) return;
    auto window = std::make_unique<MainWindow>();
    window->fileNew();
    const QWeakPointer<Document> document = window->document();
    window.reset();
    EXPECT_TRUE(document.isNull());
}

TEST(MainWindow, UndoAndRedoActivateTheItemOfTheStep)
{
    WindowFixture f;
    Document* document = f.window.document().data();
    document->push(new CropModeCommand(f.cell(1), document, true));
    f.settle();
    f.window.view()->activate(f.cell(0));
    ASSERT_EQ(f.window.view()->lastActivated(), f.cell(0));

    press(&f.window, QKeySequence(QKeySequence::Undo));
    f.settle();
    EXPECT_FALSE(f.cell(1)->cropMode());
    EXPECT_EQ(f.window.view()->lastActivated(), f.cell(1));

    f.window.view()->activate(f.cell(0));
    press(&f.window, QKeySequence(QKeySequence::Redo));
    f.settle();
    EXPECT_TRUE(f.cell(1)->cropMode());
    EXPECT_EQ(f.window.view()->lastActivated(), f.cell(1));
}

TEST(MainWindow, ToolStateFollowsTheActiveCell)
{
    WindowFixture f;
    const MainWindowForm& form = f.form();
    const std::initializer_list<QAction*> moves = {form.actionRotateCCW90, form.actionRotateCW90,
        form.actionMoveToCenter, form.actionFitToPage, form.actionElementToFront, form.actionElementToBack,
        form.actionFlipHorizontal, form.actionFlipVertical, form.actionCrop};
    for (QAction* a : moves) EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();

    // Turned by a quarter, the cell's horizontal flip is a vertical one on the page; at 45 and
    // 135 degrees the cosine is about 0.707 and the actions are not swapped.
    struct Case { double rotation; bool flipH; bool expectH; bool expectV; };
    const Case cases[] = {{0, true, true, false}, {90, true, false, true}, {45, true, true, false},
        {135, true, true, false}, {270, false, false, false}};
    LayoutCell* cell = f.cell(1);
    cell->setFlippedHorizontally(false);
    for (const Case& c : cases) {
        f.window.view()->removeTransformHelper();
        cell->setRotation(c.rotation);
        cell->setFlippedHorizontally(c.flipH);
        f.window.view()->activate(cell);
        EXPECT_EQ(form.actionFlipHorizontal->isChecked(), c.expectH) << c.rotation;
        EXPECT_EQ(form.actionFlipVertical->isChecked(), c.expectV) << c.rotation;
    }
    for (QAction* a : moves) EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();

    form.actionCrop->trigger();
    EXPECT_TRUE(cell->cropMode());
    EXPECT_TRUE(form.actionCrop->isChecked());
    f.window.view()->removeTransformHelper();
    EXPECT_FALSE(form.actionCrop->isEnabled());
    EXPECT_FALSE(form.actionCrop->isChecked());
}

TEST(MainWindow, ClosingWritesBothKeysAndTheHelpFollowsThem)
{
    {
        WindowFixture f;
        f.form().actionGrid->setCheckable(true);
        f.form().actionGrid->setChecked(true);
        f.form().actionExpress_Help->setChecked(false);
        EXPECT_TRUE(f.window.close());
    }
    QSettings settings(QCoreApplication::organizationName(), QStringLiteral("Velmora8_PT"));
    settings.beginGroup(QStringLiteral("MainWindow"));
    EXPECT_TRUE(settings.value(QStringLiteral("ShowGrid")).toBool());
    EXPECT_FALSE(settings.value(QStringLiteral("ShowExpressHelp")).toBool());
    {
        MainWindow window;
        EXPECT_FALSE(window.form()->actionExpress_Help->isChecked());
        EXPECT_TRUE(window.form()->helpWidget->isHidden());
    }
    settings.remove(QStringLiteral("ShowExpressHelp"));
    settings.sync();
    MainWindow window;
    EXPECT_TRUE(window.form()->actionExpress_Help->isChecked());
    EXPECT_FALSE(window.form()->helpWidget->isHidden());
}

TEST(MainWindow, ShowAndHideReportVisibility)
{
    MainWindow window;
    window.fileNew();
    QSignalSpy visible(&window, &MainWindow::visibilityChanged);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.hide();
    ASSERT_EQ(visible.count(), 2);
    EXPECT_TRUE(visible.at(0).at(0).toBool());
    EXPECT_FALSE(visible.at(1).at(0).toBool());
}

TEST(MainWindow, theSidePanelsShowTheirLabelsWhole)
{
    // The position and size labels ("X:", "W:") were held at 16 pixels, less than their text
    // and the panel's margin, and showed a sliver of their first letter.
    WindowFixture f;
    // The size the window comes up with from the scanning window on a 1920 x 1080 screen.
    f.window.resize(1152, 972);
    f.window.view()->activate(f.cell(1));
    QTest::qWait(100);
    QWidget* transform = f.window.transformWidget();
    ASSERT_NE(transform, nullptr);
    // The width the panel comes up with beside the print view of the scanning program.
    transform->setFixedWidth(285);
    QTest::qWait(50);
    EXPECT_EQ(NqvCutTexts::cutLabels(transform), QStringList());
    EXPECT_EQ(NqvCutTexts::cutComboBoxes(transform), QStringList());
}

TEST(MainWindow, ResizingFitsTheSheetAlongThePrintersOrientation)
{
    // A landscape sheet is fitted by its width, a portrait one by its height: either way the whole
    // sheet with its border shows, as large as the view allows. The other fit would let the sheet
    // run beyond the view.
    WindowFixture f;
    GraphicsView* view = f.window.view();
    struct Case
    {
        QPageLayout::Orientation orientation;
        QSize window;
    };
    // sizes above the window's smallest (its panels and toolbars), each differing from the one
    // before
    const Case cases[] = {{QPageLayout::Landscape, QSize(1700, 1000)}, {QPageLayout::Landscape, QSize(2100, 1050)},
        {QPageLayout::Portrait, QSize(1700, 1000)}, {QPageLayout::Portrait, QSize(1650, 1400)}};
    for (const Case& c : cases) {
        f.window.printer()->setPageOrientation(c.orientation);
        f.window.syncPrintSettings();
        view->scalePercent(200);
        f.window.resize(c.window);
        ASSERT_EQ(f.window.size(), c.window);
        const auto wholeSheetPercent = [&] {
            PreviewPaper* paper = view->currentPaper();
            if (!paper) return 0.0;
            const QRectF sheet = paper->sceneBoundingRect().adjusted(-15, -15, 15, 15);
            const QRect port = view->viewport()->rect();
            return 100.0 * std::min((port.width() - 4) / sheet.width(), (port.height() - 4) / sheet.height());
        };
        const auto percent = [&] { return 100.0 * view->transform().m11(); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(percent() - wholeSheetPercent()) < 0.05; }))
            << int(c.orientation) << " " << c.window.width() << " x " << c.window.height() << ": " << percent()
            << " % where the whole sheet shows at " << wholeSheetPercent() << " %";
        const QRect sheet = view->mapFromScene(view->currentPaper()->sceneBoundingRect()).boundingRect();
        EXPECT_TRUE(view->viewport()->rect().contains(sheet)) << int(c.orientation);
        const bool landscape = sheet.width() > sheet.height();
        EXPECT_EQ(landscape, c.orientation == QPageLayout::Landscape);
    }
    f.window.printer()->setPageOrientation(QPageLayout::Portrait);
    f.window.syncPrintSettings();
}

TEST(MainWindow, StandaloneWindowGrab)
{
    WindowFixture f;
    f.window.view()->activate(f.cell(1));
    f.settle();
    EXPECT_TRUE(f.window.grab().save(screenPath(QStringLiteral("print-window-full.png"))));
}
