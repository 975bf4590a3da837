/*
 * Checks the document apart from any editing commands: the margins it derives from paper and
 * printable area, the stacking of its pages, its notifications, and the edit pause tied to the
 * undo stack. Paper and page rectangles are set first wherever geometry matters, since margins and
 * content area follow from them. Mouse and timer events are built by hand and sent synchronously;
 * the undo index alone arrives through a queued call, so the event loop must run before it can be
 * read.
 */
#include "Paginor/CustomLayout.h"
#include "Paginor/Document.h"
#include "Paginor/GraphicsScene.h"
#include "Paginor/Page.h"
#include "Paginor/PreviewPaper.h"

#include <QtCore/QTimerEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsSceneMouseEvent>
#include <QtWidgets/QUndoStack>
#include <gtest/gtest.h>

using paginor::Document;

TEST(Document, CentredMarginsTreatThePrintableAreaAsCentred)
{
    // The expected margins are half the difference in size: a paper of 600 x 800 with a printable
    // area of 580 x 760 leaves 20 / 2 = 10 at the sides and 40 / 2 = 20 above and below.
    struct Case { QRectF paper; QRectF page; QtAddons::CqvMarginsF expected; };
    const Case cases[] = {
        {{0, 0, 612, 792}, {0, 0, 576, 756}, {18, 18, 18, 18}},
        // an offset the printer reports is ignored
        {{0, 0, 612, 792}, {30, 5, 576, 756}, {18, 18, 18, 18}},
        {{0, 0, 595, 842}, {0, 0, 595, 842}, {0, 0, 0, 0}},
        {{0, 0, 600, 800}, {0, 0, 580, 760}, {10, 20, 10, 20}},
    };
    for (const Case& c : cases) {
        Document document(QStringLiteral("Untitled"));
        document.setPaperRect(c.paper);
        document.setPageRect(c.page);
        const QtAddons::CqvMarginsF m = document.centredMargins();
        EXPECT_EQ(m, c.expected) << m.left << " " << m.top << " " << m.right << " " << m.bottom;
    }
}

TEST(Document, PagesStackNewItemsAboveTheirPaper)
{
    Document document(QStringLiteral("Untitled"));
    EXPECT_EQ(document.objectName(), QStringLiteral("Untitled"));
    document.setPaperRect(QRectF(0, 0, 612, 792));
    document.setPageRect(QRectF(0, 0, 576, 756));
    auto* page = new paginor::Page(&document, document.root());
    page->setZValue(3);
    EXPECT_EQ(page->type(), 65536);
    ASSERT_EQ(page->childItems().size(), 1);
    EXPECT_EQ(page->childItems().first()->type(), 65541);
    // With the paper as its only child, a page at z 3 reports 4. A child at 10 then raises the
    // result to 10, so it depends on the children and not on the page alone.
    EXPECT_DOUBLE_EQ(page->topZValue(), 4);
    auto* item = new QGraphicsRectItem(page);
    item->setZValue(10);
    EXPECT_DOUBLE_EQ(page->topZValue(), 10);
    // The page rectangle starts at 0, but the content is centred on the paper: (612 - 576) / 2 and
    // (792 - 756) / 2 are both 18.
    EXPECT_EQ(page->contentRect(), QRectF(18, 18, 576, 756));
    page->resize(612, 792);
    EXPECT_EQ(page->paper()->rect(), QRectF(0, 0, 612, 792));
    EXPECT_EQ(page->paper()->brush().color(), QColor(Qt::white));
}

TEST(Document, ReleaseOutsideTheSceneClearsOverrideCursors)
{
    Document document(QStringLiteral("Untitled"));
    document.scene()->setSceneRect(0, 0, 100, 100);
    // Override cursors form a stack. Two are pushed, so restoring a single one would leave the
    // cross cursor and fail the last check.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    QApplication::setOverrideCursor(Qt::SizeAllCursor);
    QGraphicsSceneMouseEvent inside(QEvent::GraphicsSceneMouseRelease);
    inside.setScenePos(QPointF(50, 50));
    QApplication::sendEvent(document.scene(), &inside);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    QGraphicsSceneMouseEvent outside(QEvent::GraphicsSceneMouseRelease);
    // x = 150 lies beyond the scene's width of 100.
    outside.setScenePos(QPointF(150, 50));
    QApplication::sendEvent(document.scene(), &outside);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Document, ResolutionNotifiesEvenWhenUnchangedAndSourcesInvalidateTheLayout)
{
    Document document(QStringLiteral("Untitled"));
    QSignalSpy resolution(&document, &Document::resolutionChanged);
    document.setResolution(300);
    document.setResolution(300);
    EXPECT_EQ(resolution.count(), 2);
    // setProperty returns true for a declared property that accepts the value. The third signal
    // shows that this route notifies as well.
    EXPECT_TRUE(document.setProperty("mResolution", 600));
    EXPECT_EQ(resolution.count(), 3);

    document.addSource(QUrl::fromLocalFile(QStringLiteral("/tmp/a.tif"))); // no layout: nothing more
    document.update();
    auto* layout = new paginor::CustomLayout(&document);
    // The spies exist before the layout is handed over, so they also record what setLayout itself
    // causes.
    QSignalSpy invalidated(layout, &paginor::Layout::invalidated);
    QSignalSpy changed(&document, &Document::layoutChanged);
    document.setLayout(layout);
    document.addSource(QUrl::fromLocalFile(QStringLiteral("/tmp/b.tif")));
    document.update();
    // The three calls since then, setLayout, addSource and update, account for three invalidations
    // between them, but for a single change of layout.
    EXPECT_EQ(invalidated.count(), 3);
    EXPECT_EQ(changed.count(), 1);
    // The source added while there was no layout is kept too.
    EXPECT_EQ(document.sources().size(), 2);

    // a new layout replaces the old one, which goes when no one else holds it
    QPointer<paginor::CustomLayout> old = layout;
    document.setLayout(new paginor::CustomLayout(&document));
    EXPECT_TRUE(old.isNull());
}

TEST(Document, EditPauseFollowsTheUndoIndexThroughTheTimer)
{
    Document document(QStringLiteral("Untitled"));
    EXPECT_FALSE(document.isEditPaused());
    document.push(new QUndoCommand(QStringLiteral("one")));
    // queued: the index arrives through the event loop
    EXPECT_EQ(document.lastUndoIndex(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(document.lastUndoIndex(), 1);
    // A running timer is required here, as its id is what makes the hand-made event below count as
    // the expiry.
    ASSERT_NE(document.editTimerId(), 0);
    QTimerEvent expiry(document.editTimerId());
    QCoreApplication::sendEvent(&document, &expiry);
    EXPECT_TRUE(document.isEditPaused());
    // An event with a foreign timer id must leave the pause as it is.
    QTimerEvent other(document.editTimerId() + 1000);
    QCoreApplication::sendEvent(&document, &other);
    EXPECT_TRUE(document.isEditPaused());
    // Undo moves the index as a push does, so it ends the pause once the queued call has arrived.
    document.undoStack()->undo();
    QCoreApplication::processEvents();
    EXPECT_FALSE(document.isEditPaused());
    EXPECT_EQ(document.lastUndoIndex(), 0);
}
