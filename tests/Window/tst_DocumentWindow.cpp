/*
 * Checks the document window and the tool windows around it: the form that setUpDocument builds,
 * the light table hook, cursor and status text, closing, and how a non-dockable dock is cloned,
 * minimised and kept beside another window. Parts of the form are looked up by object name, so
 * renaming one breaks these tests. Each document window goes through setUpDocument before it is
 * queried. Expectations that depend on timers or window events wait for them, the rest are read
 * straight after the call.
 */
#include "Preview/Widget/qvPreviewWidget.h"
#include "Window/qvDocContainerWidget.h"
#include "Window/qvDocumentWindow.h"
#include "Window/qvMainFloater.h"
#include "Window/qvNonDockableDockWidget.h"
#include "Window/qvScrollableFilterToolBar.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QStatusBar>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

#include "../Widgets/qvWidgetTestSupport.h"

TEST(DocumentWindow, buildsItsFormStatusLineAndCentredPreview)
{
    CqvDocumentWindow window("Document");
    window.setUpDocument();
    EXPECT_EQ(window.minimumSize(), QSize(500, 500));
    for (const char* name : {"doc_workflow_plane_WDG", "doc_container_WDG", "doc_zoomscale_LBL",
             "doc_inputprofile_LBL", "doc_statustext_LBL", "doc_workflow_TBR"})
        EXPECT_NE(window.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    auto* slider = window.findChild<QSlider*>(QStringLiteral("doc_workflow_plane_SLD"));
    ASSERT_NE(slider, nullptr);
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_EQ(slider->maximum(), 999);
    auto* filters = window.findChild<CqvScrollableFilterToolBar*>(QStringLiteral("doc_filter_TBR"));
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(window.toolBarArea(filters), Qt::LeftToolBarArea);
    EXPECT_EQ(filters->windowTitle(), QStringLiteral("Filters"));
    // the preview canvas sits centred in the container; the key filter forwards keys to it
    auto* preview = window.findChild<CqvPreviewWidget*>(QStringLiteral("document_preview_WDG"));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(window.getContainer()->previewWidget(), preview);
    EXPECT_EQ(preview->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    // AlignHCenter is 4 and AlignVCenter is 128, which makes 132.
    EXPECT_EQ(int(preview->alignment()), 132);
    EXPECT_TRUE(window.getPreviewSize().isValid());

    window.slotSetStatusLineInputProfile(QStringLiteral("Varnel Film"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("doc_inputprofile_LBL"))->text(),
        QStringLiteral("Input Profile: Varnel Film"));
}

namespace {
// A light table of plain widgets: a thumbnail panel with a view inside it.
CqvDocumentWindow::SqvLightTableParts plainLightTable(CqvDocumentWindow& window, QVBoxLayout& layout)
{
    CqvDocumentWindow::SqvLightTableParts parts;
    auto* panel = new QWidget(&window);
    panel->setObjectName(QStringLiteral("thumbnailPanel"));
    auto* view = new QWidget(panel);
    view->setObjectName(QStringLiteral("thumbnailView"));
    layout.addWidget(panel);
    parts.thumbnails = panel;
    parts.thumbnailView = view;
    return parts;
}
} // namespace

TEST(DocumentWindow, theThumbnailViewIsTheLightTablesViewAndNoneWithoutALightTable)
{
    {
        // No builder is set at this point, so setUpDocument makes no light table and there is no
        // view to return.
        CqvDocumentWindow plain("Document");
        plain.setUpDocument();
        EXPECT_EQ(plain.getThumbnailView(), nullptr);
    }
    CqvDocumentWindow::setLightTableBuilder(&plainLightTable);
    CqvDocumentWindow window("Document");
    window.setUpDocument();
    // The builder is static and so shared by all document windows. It is used during setUpDocument
    // and can be taken back right after; left in place, it would give windows of later tests a
    // light table. This comes before the ASSERT, which would leave the test early.
    CqvDocumentWindow::setLightTableBuilder(nullptr);
    ASSERT_NE(window.getThumbnailView(), nullptr);
    EXPECT_EQ(window.getThumbnailView()->objectName(), QStringLiteral("thumbnailView"));
    EXPECT_EQ(window.getThumbnailView()->parentWidget(), window.getZRXThumbnailWidget());
    // The view is deleted behind the window's back, so the window has to notice that it is gone
    // instead of returning the old pointer.
    delete window.getThumbnailView();
    EXPECT_EQ(window.getThumbnailView(), nullptr) << "a view that went is not handed out";
}

// The active tool's cursor also shows over the container's margins around the preview.
TEST(DocumentWindow, theContainerShowsThePreviewsCursorOnceTheMouseMovesOverIt)
{
    CqvDocumentWindow window("Document");
    window.setUpDocument();
    window.show();
    CqvDocContainerWidget* container = window.getContainer();
    auto* preview = window.findChild<CqvPreviewWidget*>(QStringLiteral("document_preview_WDG"));
    ASSERT_NE(preview, nullptr);
    preview->setCursor(Qt::CrossCursor);
    // Setting the preview's cursor does not reach the container by itself; the mouse move below
    // brings it over. The event is sent straight to the container, so the real pointer position
    // plays no part.
    EXPECT_NE(container->cursor().shape(), Qt::CrossCursor);
    QMouseEvent move(QEvent::MouseMove, QPoint(2, 2), container->mapToGlobal(QPoint(2, 2)), Qt::NoButton,
        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(container, &move);
    EXPECT_EQ(container->cursor().shape(), Qt::CrossCursor);
}

TEST(DocumentWindow, aStatusTextIsClearedByItsTimerAndANewTextRestartsIt)
{
    CqvDocumentWindow window("Document");
    window.setUpDocument();
    auto* label = window.findChild<QLabel*>(QStringLiteral("doc_statustext_LBL"));
    // Found by type alone, so a second QTimer among the window's children could be picked up here
    // instead.
    auto* timer = window.findChild<QTimer*>();
    ASSERT_TRUE(label && timer);
    EXPECT_EQ(timer->interval(), 10000);
    EXPECT_TRUE(timer->isSingleShot());
    window.showStatusText(QStringLiteral("Frame <1> saved"));
    EXPECT_TRUE(label->text().contains(QStringLiteral("#AA0000")));
    EXPECT_TRUE(label->text().contains(QStringLiteral("Frame &lt;1&gt; saved"))); // shown as text
    EXPECT_TRUE(timer->isActive());
    // a new text within the time restarts it: run short, the second text outlives the first's time
    timer->setInterval(300);
    // With 300 ms to run, the first text would go at about 300 and the second, set at 200, at
    // about 500. The check at about 400 falls between the two, so it fails if the second text does
    // not restart the timer.
    window.showStatusText(QStringLiteral("First"));
    QTest::qWait(200);
    window.showStatusText(QStringLiteral("Second"));
    QTest::qWait(200);
    EXPECT_TRUE(label->text().contains(QStringLiteral("Second")));
    // the same connection, run short: the text goes when the timer fires
    timer->setInterval(60);
    window.showStatusText(QStringLiteral("Short"));
    ASSERT_TRUE(waitUntil([&] { return label->text().isEmpty(); }));
}

TEST(DocumentWindow, closingTheDocumentClosesTheFloaterAndMovesAreAnnounced)
{
    CqvMainFloater floater("Main");
    auto* document = new CqvDocumentWindow("Document");
    document->setUpDocument();
    floater.setupMainWindow(document);
    // The link between the two windows is made here: closing the document emits signalIsClosing,
    // which closes the floater within the same call.
    QObject::connect(document, &CqvDocumentWindow::signalIsClosing, &floater, &QWidget::close);
    std::string resizedId;
    // Connected before show(), so that the first resize is caught. The id is the name given to the
    // document's constructor.
    QObject::connect(document, &CqvDocumentWindow::signalWindowResizedTo,
        [&](std::string id, QSize) { resizedId = id; });
    floater.show();
    ASSERT_TRUE(waitUntil([&] { return resizedId == "Document"; }));
    ASSERT_TRUE(floater.isVisible());
    document->close();
    EXPECT_FALSE(floater.isVisible());
}

// Cloned through the base interface, a tool window stays a tool window: floating, closable, with
// its name, title, owner and minimise button, on the panel of the original.
TEST(NonDockableDockWidget, aCloneThroughTheDockInterfaceIsAToolWindowOnTheSamePanel)
{
    QWidget owner;
    auto* panel = new QLabel(QStringLiteral("Jobs"));
    for (const bool minimizable : {true, false}) {
        std::unique_ptr<CqvBaseDockWidget> original(new CqvNonDockableDockWidget(
            QStringLiteral("jobs"), QStringLiteral("Jobs"), panel, &owner, QIcon(), minimizable));
        // Cloned with a null argument, yet the copy must end up under the original's owner, as the
        // parentWidget() check below shows.
        std::unique_ptr<CqvBaseDockWidget> copy(original->clone(nullptr));
        auto* tool = qobject_cast<CqvNonDockableDockWidget*>(copy.get());
        ASSERT_NE(tool, nullptr) << minimizable;
        EXPECT_EQ(tool->objectName(), QStringLiteral("jobs"));
        EXPECT_EQ(tool->windowTitle(), QStringLiteral("Jobs"));
        EXPECT_EQ(tool->parentWidget(), &owner);
        EXPECT_EQ(tool->getPanel(), panel);
        EXPECT_EQ(tool->widget(), panel);
        EXPECT_TRUE(tool->isFloating());
        EXPECT_TRUE(tool->isClosable());
        EXPECT_EQ(tool->minimizeAction() != nullptr, minimizable);
        EXPECT_EQ(tool->getScanFrame(), nullptr);
        // The panel lives on in the copy; the original goes first without taking it along.
        original.reset();
        // By now the original is gone and the panel belongs to the copy. It is taken out and left
        // without a parent before the copy is destroyed at the end of the round; otherwise it
        // would be deleted with the copy, and the next round and the final delete would use a dead
        // pointer.
        copy->setWidget(nullptr);
        panel->setParent(nullptr);
    }
    delete panel;
}

TEST(NonDockableDockWidget, minimisesToItsHintRestoresAndAUserResizeEndsTheMinimisedState)
{
    QWidget owner;
    auto* panel = new QLabel(QStringLiteral("Jobs"));
    panel->setMinimumSize(10, 10);
    QPointer<CqvNonDockableDockWidget> dock = new CqvNonDockableDockWidget(
        QStringLiteral("jobs"), QStringLiteral("Jobs"), panel, &owner, QIcon(), true);
    EXPECT_TRUE(dock->isFloating());
    EXPECT_TRUE(dock->isClosable());
    // A request to dock is ignored: the window stays floating.
    dock->setFloating(false);
    EXPECT_TRUE(dock->isFloating());
    dock->setGeometry(100, 120, 300, 240);
    dock->show();
    EXPECT_TRUE(dock->minimizeAction()->isVisible());
    EXPECT_FALSE(dock->restoreAction()->isVisible());

    QSignalSpy minimized(dock.data(), &CqvNonDockableDockWidget::signalMinimized);
    dock->slotRestore(); // nothing stored: only the actions
    EXPECT_EQ(dock->size(), QSize(300, 240));
    // Minimising stores the current size, 300 x 240, sends it with the signal and shrinks the
    // window to its hint without moving it. The two actions swap, so that one of them is visible
    // at a time.
    dock->slotMinimize();
    ASSERT_EQ(minimized.count(), 1);
    EXPECT_EQ(minimized.first().first().toSize(), QSize(300, 240));
    EXPECT_EQ(dock->size(), dock->minimumSizeHint());
    EXPECT_EQ(dock->pos(), QPoint(100, 120));
    EXPECT_TRUE(dock->restoreAction()->isVisible());
    EXPECT_FALSE(dock->minimizeAction()->isVisible());
    // A second call must not store the small size over 300 x 240, or restoring would have nothing
    // to go back to.
    dock->slotMinimize(); // already at its hint
    EXPECT_EQ(minimized.count(), 1);
    EXPECT_EQ(dock->getRestoreSize(), QSize(300, 240));

    dock->slotRestore();
    EXPECT_EQ(dock->size(), QSize(300, 240));
    EXPECT_FALSE(dock->getRestoreSize().isValid());
    EXPECT_TRUE(dock->minimizeAction()->isVisible());

    dock->slotMinimize();
    // A resize from outside ends the minimised state: the stored size is dropped and the minimise
    // action returns, while the window keeps the size it was just given.
    dock->resize(280, 200); // the user's resize
    EXPECT_FALSE(dock->getRestoreSize().isValid());
    EXPECT_TRUE(dock->minimizeAction()->isVisible());
}

TEST(NonDockableDockWidget, aStuckWindowStaysBesideTheOtherAndJumpsSidesAtTheEdges)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    auto* dock = new CqvNonDockableDockWidget(QStringLiteral("jobs"), QStringLiteral("Jobs"), new QLabel, &owner,
        QIcon(), false);
    dock->setGeometry(screen.x() + 10, screen.y() + 10, 200, 150);
    dock->show();
    QSignalSpy moved(dock, &CqvNonDockableDockWidget::signalPositionChanged);
    struct Case { int ownX; QRect other; int expectedX; };
    // The dock is 200 wide and keeps a gap of 5, so left of the other means x - 205. Case one
    // gives 195. In case two 100 - 205 is negative, so it goes right, to 405. On a screen from x 0
    // and 800 wide, case four has the other at 549: right would be 794 and end at 994, past the
    // edge, so it goes left to 344. In case five the right side has no room either, and left is
    // taken even at -105.
    const Case cases[] = {
        {10, QRect(400, 50, 300, 300), 400 - 205},      // on the left, room: stays left
        {10, QRect(100, 50, 300, 300), 100 + 300 + 5},  // on the left, left would be negative: right
        {screen.x() + 300, QRect(screen.x() + 50, 50, 200, 300), screen.x() + 255}, // on the right, room
        {900, QRect(screen.right() - 250, 60, 240, 300), screen.right() - 250 - 205}, // would leave: left
        {900, QRect(screen.x() + 100, 60, screen.width() - 150, 300), screen.x() + 100 - 205}, // even negative
    };
    for (const auto& c : cases) {
        dock->move(c.ownX, 30);
        // Drops whatever the test's own move announced, so that the count below covers the
        // following alone.
        moved.clear();
        dock->slotStuckDWPositionChanged(c.other);
        EXPECT_EQ(dock->x(), c.expectedX) << c.ownX << " " << c.other.x();
        EXPECT_EQ(dock->y(), c.other.y());
        EXPECT_EQ(moved.count(), 0); // its own signals stay quiet while it follows
    }
}
