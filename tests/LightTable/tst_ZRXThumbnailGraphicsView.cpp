/*
 * Drives the thumbnail grid with keys, clicks, wheel steps and drags, and checks its geometry,
 * selection, scrolling, renaming and painting. The fixture fills a temporary folder with
 * single-coloured JPEG files, has the singleton controller list them into the model, and waits for
 * the entries to load, so that a test starts from a settled grid. Results are read from the
 * selection model, the marked objects, signals or grabbed pixels. The expected positions rest on
 * an exact viewport size and on cells of 200 pixels unless a test sets another size, so
 * showViewport has to run before anything is measured.
 */
#include "LightTable/qvZRXBaseGraphicsObj.h"
#include "LightTable/qvZRXThumbnailController.h"
#include "LightTable/qvZRXThumbnailGraphicsObj.h"
#include "LightTable/qvZRXThumbnailGraphicsView.h"
#include "LightTable/qvZRXThumbnailModel.h"
#include "LightTable/qvZRXThumbnailObj.h"
#include "LightTable/qvZRXThumbnailProxyModel.h"
#include "Options/qvFilterOptions.h"

#include "qvTestLightTableFolder.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QTimeLine>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QImage>
#include <QtGui/QWheelEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolTip>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Eight colours that stay apart after JPEG-free scaling.
const QColor Palette[] = {Qt::red,     Qt::green,  Qt::blue, Qt::yellow,
                          Qt::cyan,    Qt::magenta, QColor(255, 128, 0), QColor(128, 0, 255)};

// The controller and the filter options are singletons, so whatever a test changes there would
// reach the next one; SetUp and TearDown put the values back. Each test has its own folder and its
// own view.
class ZRXThumbnailGraphicsView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The zoom factor is the cell size in pixels. It is set before the view is created, so
        // that the view starts with cells of 200.
        m_controller.setZoomFactor(200);
        m_view = std::make_unique<CqvZRXThumbnailGraphicsView>();
        m_view->setFrameShape(QFrame::NoFrame);
    }
    void TearDown() override
    {
        // The view goes first, so that putting the shared values back no longer reaches it.
        m_view.reset();
        m_controller.setZoomFactor(200);
        CqvSingleton<CqvFilterOptions>::instance().setZRXScrollSpeed(50);
    }

    // `count` JPEG files of the palette's colours, listed and loaded.
    void fill(int count)
    {
        // The number in the name is padded to two digits, so that sorting by name gives the order
        // of creation, with img_02 before img_10. palettePlaceOf later reads the colour back from
        // this number.
        for (int i = 0; i < count; ++i) {
            QImage image(120, 90, QImage::Format_RGB32);
            image.fill(Palette[i % 8]);
            ASSERT_TRUE(image.save(m_folder.path(QStringLiteral("img_%1.jpg").arg(i, 2, 10, QLatin1Char('0'))), "JPG", 100));
        }
        m_controller.putActDirectoryFilesToModel();
        // Only files count here: a subfolder made before the call adds a row to the model but not
        // to this number.
        ASSERT_EQ(m_controller.thumbnailModel()->numberOfFiles(), count);
        // The loads run in the background and report through the event loop, which the wait below
        // keeps running.
        for (int row = 0; row < m_view->model()->rowCount(); ++row) m_view->objectAtRow(row)->requestLoad(false);
        EXPECT_TRUE(QTest::qWaitFor([&] { return allLoaded(); }, NqvTestEnv::kPatienceMs));
        // Gives events still queued by the last loads a chance to run before the test looks at the
        // view.
        QCoreApplication::processEvents();
    }
    bool allLoaded() const
    {
        // True for an empty model as well, so a caller that relies on entries has to check their
        // number itself.
        for (int row = 0; row < m_view->model()->rowCount(); ++row)
            if (!m_view->objectAtRow(row)->isLoadFinished()) return false;
        return true;
    }
    // Shows the grid with a viewport of exactly this size.
    void showViewport(const QSize& size)
    {
        m_view->show();
        // What the view needs beyond its viewport changes when a scroll bar appears or goes, so
        // one resize may miss. With a bar 15 pixels wide, a viewport of 405 needs a view of 420;
        // the next pass measures the new difference and corrects the size.
        for (int attempt = 0; attempt < 3; ++attempt) {
            const QSize extra = m_view->size() - m_view->viewport()->size();
            m_view->resize(size + extra);
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(m_view->viewport()->size(), size);
    }
    QModelIndex row(int r) const { return m_view->model()->index(r, 0); }
    // In viewport coordinates, so the point is only good for clicking while the cell is scrolled
    // into view.
    QPoint centreOf(int r) const { return m_view->visualRect(row(r)).center(); }
    int palettePlaceOf(const QModelIndex& index) const
    {
        const CqvZRXThumbnailObj* object = m_view->objectAtRow(index.row());
        // Dropping the four characters of "img_" leaves the number: img_07 gives 7 and img_012
        // gives 12 % 8 = 4, so both paddings used in the tests work. Going by the name keeps the
        // colour right whatever row the entry is in.
        return object->fileInfo().completeBaseName().mid(4).toInt() % 8;
    }
    // One notch of a usual wheel is 120, and a negative value scrolls down. The event is delivered
    // before the call returns, so the scroll bar can be read right away.
    void wheel(int delta)
    {
        const QPoint at(50, 50);
        QWheelEvent event(at, m_view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_view->viewport(), &event);
    }
    void mouse(QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons)
    {
        // A move has no button that caused it, while `buttons` tells which ones are held. A drag
        // therefore passes LeftButton on press and move, and NoButton on release.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, m_view->viewport()->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(m_view->viewport(), &event);
    }
    QList<CqvZRXThumbnailObj*> marked() const { return m_view->markedObjects(); }

    CqvTestLightTableFolder m_folder;
    CqvZRXThumbnailController& m_controller = CqvZRXThumbnailController::instance();
    std::unique_ptr<CqvZRXThumbnailGraphicsView> m_view;
};

} // namespace

// A margin of 5 pixels on either side is taken off the width before it is divided into cells, and
// there is at least one column however narrow the viewport is.
TEST_F(ZRXThumbnailGraphicsView, ColumnsAndRowsFollowTheViewportWidth)
{
    fill(3);
    struct Case
    {
        int width;
        int columns;
        int rows;
    };
    // The columns are (width - 10) / 200, rounded down: 609 gives 2, 610 gives 3, and 40 would
    // give 0 but is raised to 1. The three entries then fill 3 / columns rows, rounded up.
    const Case cases[] = {{405, 1, 3}, {410, 2, 2}, {609, 2, 2}, {610, 3, 1}, {40, 1, 3}};
    for (const Case& c : cases) {
        showViewport(QSize(c.width, 700));
        EXPECT_EQ(m_view->columns(), c.columns) << c.width;
        EXPECT_EQ(m_view->rows(), c.rows) << c.width;
    }
    // cells sit 5 pixels in from the top-left, one cell size apart
    showViewport(QSize(410, 700));
    // The third entry wraps to the second line, so its left edge is back at 5 and its top at 5 +
    // 200.
    EXPECT_EQ(m_view->visualRect(row(0)), QRect(5, 5, 200, 200));
    EXPECT_EQ(m_view->visualRect(row(1)), QRect(205, 5, 200, 200));
    EXPECT_EQ(m_view->visualRect(row(2)), QRect(5, 205, 200, 200));
    EXPECT_TRUE(m_view->visualRect(QModelIndex()).isEmpty());
}

// Seven entries in three columns leave entry 6 alone on the last line, so Down from the middle
// line has a target in the first column only.
TEST_F(ZRXThumbnailGraphicsView, KeysMoveThroughTheGridAndStopAtItsEdges)
{
    fill(7);
    showViewport(QSize(620, 700));
    ASSERT_EQ(m_view->columns(), 3);
    ASSERT_EQ(m_view->rows(), 3);
    struct Case
    {
        int from;
        Qt::Key key;
        int to;
    };
    // Left and Right pass from one line to the next, as 3 to 2 and 2 to 3 show. Down adds three,
    // and where that goes beyond entry 6, as from 5 to 8 or from 4 to 7, the current entry stays.
    const Case cases[] = {{0, Qt::Key_End, 6},   {5, Qt::Key_Down, 5},  {1, Qt::Key_Down, 4},  {4, Qt::Key_Up, 1},
                          {0, Qt::Key_Up, 0},    {3, Qt::Key_Left, 2},  {2, Qt::Key_Right, 3}, {6, Qt::Key_Right, 6},
                          {6, Qt::Key_Home, 0},  {0, Qt::Key_Left, 0},  {4, Qt::Key_Down, 4}};
    for (const Case& c : cases) {
        // The start is set anew for each case, so the cases do not depend on each other's result.
        m_view->selectionModel()->setCurrentIndex(row(c.from), QItemSelectionModel::ClearAndSelect
                                                                  | QItemSelectionModel::Rows);
        QTest::keyClick(m_view.get(), c.key);
        EXPECT_EQ(m_view->currentIndex().row(), c.to) << c.from << " key " << c.key;
    }
    // the marks follow the keys
    ASSERT_EQ(marked().size(), 1);
    // The last case ends on row 4, which must now be the one marked object, with row 0 from the
    // earlier cases no longer selected.
    CqvZRXThumbnailObj* current = m_view->objectAtRow(m_view->currentIndex().row());
    EXPECT_EQ(marked().first(), current);
    EXPECT_TRUE(current->thumbnailGraphicsObj()->isSelected());
    EXPECT_FALSE(m_view->objectAtRow(0)->thumbnailGraphicsObj()->isSelected());
}

TEST_F(ZRXThumbnailGraphicsView, ClicksHitCellsOnlyInsideTheGrid)
{
    fill(7);
    showViewport(QSize(620, 700));
    struct Case
    {
        QPoint at;
        int row;  // −1: nothing
    };
    const Case cases[] = {{{50, 3}, -1}, {{3, 50}, -1}, {{50, 6}, 0}, {{300, 300}, 4}, {{500, 500}, -1}, {{612, 50}, -1}};
    for (const Case& c : cases) {
        m_view->slotDeselectAllThumbnails();
        // An invalid index has row -1, so the same comparison serves hits and misses.
        EXPECT_EQ(m_view->indexAt(c.at).row(), c.row) << c.at.x() << "," << c.at.y();
        QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, c.at);
        const QModelIndexList selected = m_view->selectionModel()->selectedRows();
        if (c.row < 0) {
            EXPECT_TRUE(selected.isEmpty()) << c.at.x() << "," << c.at.y();
        } else {
            ASSERT_EQ(selected.size(), 1) << c.at.x() << "," << c.at.y();
            EXPECT_EQ(selected.first().row(), c.row);
            // The marks are kept apart from the selection model, so they are checked separately.
            ASSERT_EQ(marked().size(), 1);
        }
    }
}

TEST_F(ZRXThumbnailGraphicsView, WheelNotchMovesBySpeedAndCellSize)
{
    fill(30);
    showViewport(QSize(220, 300));
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    struct Case
    {
        int speed;
        int cellSize;
        int step;
    };
    // One notch moves a sixth of a cell at speed 50, that is 200 / 6 = 33 or 120 / 6 = 20, and a
    // whole cell at speed 100. At speed 0 it still moves 5 pixels, so the wheel never goes dead.
    const Case cases[] = {{50, 200, 200 / 6}, {100, 200, 200}, {50, 120, 20}, {0, 200, 5}};
    for (const Case& c : cases) {
        options.setZRXScrollSpeed(c.speed);
        m_view->slotThumbnailSizeChanged(c.cellSize);
        // 1000 is far from both ends in each case, so the bar's limits cannot cut a step short.
        // Thirty cells of 120 in one column still leave a range of 3600 + 10 - 300 = 3310.
        m_view->verticalScrollBar()->setValue(1000);
        wheel(-120);
        EXPECT_EQ(m_view->verticalScrollBar()->value(), 1000 + c.step) << "speed " << c.speed;
        wheel(120);
        EXPECT_EQ(m_view->verticalScrollBar()->value(), 1000) << "speed " << c.speed;
    }
    // Changing the view's cell size through its slot leaves the controller's zoom factor alone,
    // and so does a wheel step without modifiers.
    EXPECT_EQ(m_controller.zoomFactor(), 200);
}

TEST_F(ZRXThumbnailGraphicsView, RubberBandBelowTheLastEntryClearsAndSelectionStillReachesTheController)
{
    fill(7);
    showViewport(QSize(620, 700));
    // The signal carries the list of selected objects as its first argument, so the last emission
    // tells what the controller knows at that moment.
    QSignalSpy selection(&m_controller, &CqvZRXThumbnailController::signalThumbnailSelection);
    // Something has to be selected first, or the empty band below would have nothing to clear.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(0));
    ASSERT_FALSE(selection.isEmpty());
    EXPECT_EQ(selection.last().first().value<QList<CqvZRXThumbnailObj*>>().size(), 1);

    // a band from below the last row to further below it
    mouse(QEvent::MouseButtonPress, QPoint(100, 650), Qt::LeftButton);
    // The grid's third line ends at 605, so a band between 650 and 690 touches no cell.
    mouse(QEvent::MouseMove, QPoint(300, 690), Qt::LeftButton);
    EXPECT_TRUE(m_view->isRubberBandActive());
    mouse(QEvent::MouseButtonRelease, QPoint(300, 690), Qt::NoButton);
    EXPECT_FALSE(m_view->isRubberBandActive());
    EXPECT_TRUE(m_view->selectionModel()->selectedRows().isEmpty());
    // It is not enough that the view is empty: the controller must be told of it with an empty
    // list.
    EXPECT_TRUE(selection.last().first().value<QList<CqvZRXThumbnailObj*>>().isEmpty());
    EXPECT_TRUE(marked().isEmpty());

    // a band over two rows selects the block under it, and the controller hears of it
    selection.clear();
    // The press is at x = 617, to the right of the grid's end at 605. It hits no entry, so the
    // moves draw a band and do not drag a picture.
    mouse(QEvent::MouseButtonPress, QPoint(620 - 3, 100), Qt::LeftButton);
    mouse(QEvent::MouseMove, QPoint(300, 300), Qt::LeftButton);
    // The band now spans x from 300 to 617 and y from 100 to 650, which is columns 1 and 2 on all
    // three lines. That gives 1, 2, 4 and 5; places 7 and 8 are empty, and entry 6 lies in column
    // 0, outside the band.
    mouse(QEvent::MouseMove, QPoint(300, 650), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPoint(300, 650), Qt::NoButton);
    QList<int> rows;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows()) rows << index.row();
    // The selection model promises no order for the rows, so they are sorted before the
    // comparison.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (QList<int> {1, 2, 4, 5})) ;
    ASSERT_FALSE(selection.isEmpty());
    EXPECT_EQ(selection.last().first().value<QList<CqvZRXThumbnailObj*>>().size(), 4);

    // a later click still reaches the controller
    selection.clear();
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(6));
    ASSERT_FALSE(selection.isEmpty());
    const auto objects = selection.last().first().value<QList<CqvZRXThumbnailObj*>>();
    ASSERT_EQ(objects.size(), 1);
    EXPECT_EQ(objects.first(), m_view->objectAtRow(6));
}

// Each layer is set 10 pixels further right and down than the one above it, and is fainter. Eight
// entries are selected to show that the sixth and later ones are left out.
TEST_F(ZRXThumbnailGraphicsView, DragPixmapStacksAtMostFiveSelectedPictures)
{
    fill(8);
    showViewport(QSize(620, 700));
    m_view->selectAll();
    const QModelIndexList selected = m_view->selectionModel()->selectedRows(0);
    ASSERT_EQ(selected.size(), 8);
    const int textHeight = CqvZRXBaseGraphicsObj::textHeight();
    const QImage image = m_view->dragPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // Five offsets of 10 are added to the cell, less 10. The caption's height is missing from the
    // result because only the pictures are stacked.
    EXPECT_EQ(image.size(), QSize(50 + 200 - 10, 50 + 200 - textHeight - 10));
    auto* first = qobject_cast<CqvZRXThumbnailGraphicsObj*>(m_view->graphicsObjForIndex(selected[0]));
    ASSERT_NE(first, nullptr);
    // All files have the same size, so the picture rectangle of the first cell is good for every
    // layer.
    const QRect picture = first->pictureRect();
    for (int k = 0; k < 5; ++k) {
        // the top-right corner of layer k's picture: the layer above it ends 10 pixels to the
        // left, the one below starts 10 pixels lower
        const QPoint at(10 * k + picture.right() - 3, 10 * k + picture.top() + 3);
        // The point lies 3 pixels inside its own picture. The layer above ends 7 pixels to the
        // left of it and the layer below begins 7 pixels further down, so exactly one layer
        // colours it.
        const QColor pixel = image.pixelColor(at);
        const QColor expected = Palette[palettePlaceOf(selected[k])];
        // The opacity falls from 0.8 for the top layer by 0.15 each, through 0.65, 0.5 and 0.35 to
        // 0.2. The tolerance covers rounding to 8 bits.
        EXPECT_NEAR(pixel.alphaF(), 0.8 - 0.15 * k, 0.02) << "layer " << k;
        EXPECT_NEAR(pixel.red(), expected.red(), 8) << "layer " << k;
        EXPECT_NEAR(pixel.green(), expected.green(), 8) << "layer " << k;
        EXPECT_NEAR(pixel.blue(), expected.blue(), 8) << "layer " << k;
    }
    m_view->slotDeselectAllThumbnails();
    EXPECT_TRUE(m_view->dragPixmap().isNull());
    EXPECT_TRUE(m_view->selectedFileUrls().isEmpty());
}

TEST_F(ZRXThumbnailGraphicsView, ContextMenuFollowsTheMarkedEntries)
{
    // The folder must exist before fill lists the directory, or it would not get a row.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("sub")));
    fill(2);
    showViewport(QSize(620, 700));
    // Folders are listed after the files, so the subfolder is the last row.
    const int folderRow = m_view->model()->rowCount() - 1;
    ASSERT_TRUE(m_view->objectAtRow(folderRow)->isDirectory());
    struct Case
    {
        const char* what;
        QList<int> rows;
        // Set on row 0 in each case, whether that row is selected or not.
        int kind;  // of the first file
        bool rename;
        bool reset;
        const char* resetText;
    };
    // Rename needs exactly one selected entry that is not a folder. Reset is shown as soon as one
    // selected entry has a raw kind: in the last case that is row 0, which is selected second,
    // after the plain row 1.
    const Case cases[] = {
        {"one file", {0}, 0, true, false, ""},
        {"one folder", {folderRow}, 0, false, false, ""},
        {"two files", {0, 1}, 0, false, false, ""},
        {"a RIR raw file", {0}, 3, true, true, "Reset RIR RAW data"},
        {"a Quorra raw file among two", {1, 0}, 4, false, true, "Reset Quorra RAW data"},
    };
    const QList<QAction*> actions = m_view->contextMenu()->actions();
    // The actions are taken by position below, so their number is checked first.
    ASSERT_EQ(actions.size(), 4);
    EXPECT_EQ(actions[1], m_view->renameAction());
    EXPECT_EQ(actions[3], m_view->resetRawAction());
    EXPECT_EQ(m_view->renameAction()->shortcut(), QKeySequence(Qt::Key_F2));
    for (const Case& c : cases) {
        m_view->objectAtRow(0)->setHdrKind(c.kind);
        m_view->slotDeselectAllThumbnails();
        for (int r : c.rows) m_view->selectionModel()->select(row(r), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The menu goes by the marked objects, so these are brought up to date with the selection
        // before the menu is.
        m_view->updateSelectedObjects();
        m_view->updateContextMenu();
        EXPECT_EQ(m_view->renameAction()->isEnabled(), c.rename) << c.what;
        EXPECT_EQ(m_view->resetRawAction()->isVisible(), c.reset) << c.what;
        if (c.reset) EXPECT_EQ(m_view->resetRawAction()->text(), QString::fromUtf8(c.resetText)) << c.what;
    }
    // Only the kind is put back. The selection of the last case, row 1 and then row 0, stays and
    // is used below.
    m_view->objectAtRow(0)->setHdrKind(0);

    // the job manager receives the selected files as local URLs, in the selection's order
    QSignalSpy jobs(m_view.get(), &CqvZRXThumbnailGraphicsView::signalOpenFileInfosInJobManager);
    m_view->slotOpenThumbnailsInJobManager();
    ASSERT_EQ(jobs.count(), 1);
    const auto urls = jobs.first().first().value<QList<QUrl>>();
    ASSERT_EQ(urls.size(), 2);
    // Row 1 was selected first and therefore comes first, although it stands second in the grid.
    EXPECT_EQ(urls[0], QUrl::fromLocalFile(m_view->objectAtRow(1)->filePath()));
}

// The viewport holds one column and one and a half cells, so nearly every target needs scrolling.
// scrollTo runs a time line, while a key jumps to the end position directly.
TEST_F(ZRXThumbnailGraphicsView, ScrollingToAnEntryAnimatesKeysScrollAtOnce)
{
    fill(30);
    showViewport(QSize(220, 300));
    QScrollBar* bar = m_view->verticalScrollBar();
    // Thirty cells and the two margins of 5 make 6010, of which 300 are visible, so the largest
    // value is 5710.
    ASSERT_EQ(bar->maximum(), 30 * 200 - 300 + 10);
    EXPECT_EQ(bar->pageStep(), 300);
    EXPECT_EQ(bar->singleStep(), 200);

    QSignalSpy finished(m_view->scrollTimeLine(), &QTimeLine::finished);
    m_view->scrollTo(row(10));
    // The time line runs in the event loop, so the position is only final once `finished` has
    // arrived.
    EXPECT_TRUE(m_view->isAnimating());
    EXPECT_EQ(m_view->scrollTimeLine()->duration(), 800);
    ASSERT_TRUE(finished.wait(NqvTestEnv::kPatienceMs));
    EXPECT_FALSE(m_view->isAnimating());
    // the entry's cell ends at the viewport's bottom
    EXPECT_EQ(bar->value(), 5 + 11 * 200 - 300);
    // back up: it starts at the top
    m_view->scrollTo(row(2));
    ASSERT_TRUE(finished.wait(NqvTestEnv::kPatienceMs));
    // Row 2 lies above the visible part, so its upper edge is aligned: 5 + 400 = 405. Scrolling
    // down aligned the lower edge of row 10 instead, at 2205 - 300 = 1905.
    EXPECT_EQ(bar->value(), 5 + 2 * 200);

    // a key moves without animation
    m_view->selectionModel()->setCurrentIndex(row(2), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTest::keyClick(m_view.get(), Qt::Key_PageDown);
    EXPECT_FALSE(m_view->isAnimating());
    EXPECT_EQ(m_view->currentIndex().row(), 4);
    // Row 4 ends at 5 + 5 * 200 = 1005, and with its lower edge at the bottom of the viewport the
    // bar stands at 705.
    EXPECT_EQ(bar->value(), 5 + 5 * 200 - 300);

    // while the panel suppresses scrolling nothing moves
    m_view->setScrollSuppressed(true);
    m_view->scrollTo(row(20));
    EXPECT_FALSE(m_view->isAnimating());
    // Lifted again, so that the view does not stay blocked.
    m_view->setScrollSuppressed(false);
}

TEST_F(ZRXThumbnailGraphicsView, OnlyExistingLocalFoldersMayBeDropped)
{
    fill(1);
    showViewport(QSize(220, 300));
    const QString folder = m_folder.path(QStringLiteral("drop"));
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Case
    {
        QList<QUrl> urls;
        bool accepted;
    };
    // A file, a missing path and a web address are refused. In the last case the file comes first,
    // and the one existing folder among the URLs is enough.
    const Case cases[] = {
        {{QUrl::fromLocalFile(folder)}, true},
        {{QUrl::fromLocalFile(m_folder.path(QStringLiteral("img_00.jpg")))}, false},
        {{QUrl::fromLocalFile(m_folder.path(QStringLiteral("gone")))}, false},
        {{QUrl(QStringLiteral("https://example.invalid/folder/"))}, false},
        {{QUrl::fromLocalFile(m_folder.path(QStringLiteral("img_00.jpg"))), QUrl::fromLocalFile(folder)}, true},
    };
    for (const Case& c : cases) {
        // The event keeps only a pointer to the data, which therefore has to be declared before
        // the event and outlive it.
        QMimeData data;
        data.setUrls(c.urls);
        QDragEnterEvent event(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // A scroll area receives its drag events through the viewport, so they are sent there and
        // not to the view.
        QApplication::sendEvent(m_view->viewport(), &event);
        EXPECT_EQ(event.isAccepted(), c.accepted) << c.urls.first().toString().toStdString();
        // Copy and move are both offered, and the view must settle for copy, so that the source of
        // the drag does not take the folder for moved.
        if (c.accepted) EXPECT_EQ(event.dropAction(), Qt::CopyAction);
    }
}

TEST_F(ZRXThumbnailGraphicsView, GridWithStarsLabelsAndBadgesIsGrabbed)
{
    fill(8);
    const QString link = m_folder.path(QStringLiteral("link_to_img_02.jpg"));
    ASSERT_TRUE(QFile::link(m_folder.path(QStringLiteral("img_02.jpg")), link));
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("subfolder")));
    // The link and the subfolder were made after fill, so the model has to be updated, and the new
    // rows need a load of their own.
    m_controller.updateFilesOfActDirectoryToModel();
    for (int r = 0; r < m_view->model()->rowCount(); ++r) m_view->objectAtRow(r)->requestLoad(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return allLoaded(); }, NqvTestEnv::kPatienceMs));
    for (int r = 0; r < m_view->model()->rowCount(); ++r) {
        CqvZRXThumbnailObj* object = m_view->objectAtRow(r);
        // Folders get no stars, colour or badge here.
        if (object->isDirectory()) continue;
        // Row numbers spread the values over the grid: the rating runs from -1 to 4 and the colour
        // from 0 to 5.
        object->setVotingAndSaved(r % 6 - 1);
        object->setColorAndSaved(r % 6);
        if (object->fileInfo().isSymLink()) object->setHdrKind(4);
    }
    m_view->slotThumbnailSizeChanged(160);
    // With cells of 160 this gives (660 - 10) / 160 = 4 columns.
    showViewport(QSize(660, 520));
    m_view->selectionModel()->select(row(1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_view->updateSelectedObjects();
    const QImage grabbed = m_view->grab().toImage();
    // The folder may not exist yet, and saving an image does not create it.
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(grabbed.save(QStringLiteral(QV_SCREENS_DIR "/lighttable-grid.png")));
    // the selected cell's square is light steel blue behind its picture
    const QRect cell = m_view->visualRect(row(1));
    // Two pixels in from the corner lies outside the picture, so the cell's own background shows
    // there; the cell of row 0, which is not selected, has the grey.
    EXPECT_EQ(QColor(grabbed.pixel(cell.left() + 2, cell.top() + 2)), QColor(176, 196, 222));
    EXPECT_EQ(QColor(grabbed.pixel(m_view->visualRect(row(0)).topLeft() + QPoint(2, 2))), QColor(0x61, 0x61, 0x61));
}

// Over its solid colour the grid paints its background itself, around the opaque pictures and
// captions: a repaint over garbage must give exactly what Qt's background fill followed by the
// cells gives, for loaded, selected, badged and folder cells, a part row and a scrolled grid.
TEST_F(ZRXThumbnailGraphicsView, OwnBackgroundPaintsEveryPixelAsQtsFillWould)
{
    fill(8);
    ASSERT_TRUE(QFile::link(m_folder.path(QStringLiteral("img_02.jpg")), m_folder.path(QStringLiteral("link.jpg"))));
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("subfolder")));
    // Eight pictures, the link and the folder make ten entries, which in four columns leaves a
    // last line of only two cells.
    m_controller.updateFilesOfActDirectoryToModel();
    for (int r = 0; r < m_view->model()->rowCount(); ++r) m_view->objectAtRow(r)->requestLoad(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return allLoaded(); }, NqvTestEnv::kPatienceMs));
    m_view->objectAtRow(3)->setColorAndSaved(2);
    m_view->objectAtRow(4)->setVotingAndSaved(3);
    m_view->slotThumbnailSizeChanged(160);
    showViewport(QSize(660, 400));
    m_view->selectionModel()->select(row(1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_view->updateSelectedObjects();
    QWidget* viewport = m_view->viewport();
    // The comparison only means something if the view paints its background itself at the start.
    ASSERT_TRUE(m_view->fillsBackground());
    // At 70 the cells are cut off at the top. The content is 10 + 3 * 160 = 490 high, so a
    // viewport of 400 leaves a range of 90 and the value is not cut.
    for (const int scroll : {0, 70}) {
        SCOPED_TRACE(scroll);
        m_view->verticalScrollBar()->setValue(scroll);
        QImage own(viewport->size(), QImage::Format_ARGB32_Premultiplied);
        // The colour plays the garbage: a pixel that the painting leaves out keeps it and differs
        // from the image that Qt filled.
        own.fill(QColor(1, 2, 3));
        viewport->render(&own);
        // Without this attribute Qt fills the background before the paint event, and the view
        // leaves that to Qt.
        viewport->setAttribute(Qt::WA_OpaquePaintEvent, false);
        ASSERT_FALSE(m_view->fillsBackground());
        QImage qts(viewport->size(), QImage::Format_ARGB32_Premultiplied);
        qts.fill(QColor(1, 2, 3));
        viewport->render(&qts);
        // Put back for the second scroll position, which again starts with the view's own
        // background.
        viewport->setAttribute(Qt::WA_OpaquePaintEvent, true);
        int differing = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x) differing += own.pixel(x, y) != qts.pixel(x, y);
        EXPECT_EQ(differing, 0);
        // The cells end at 5 + 4 * 160 = 645, so this corner at x = 658 is bare background. The
        // check excludes that both images agree only because neither was painted there.
        EXPECT_NE(QColor(own.pixel(viewport->width() - 2, viewport->height() - 2)), QColor(1, 2, 3));
    }
}

TEST_F(ZRXThumbnailGraphicsView, F2RenamesTheOneSelectedFileInPlace)
{
    fill(2);
    showViewport(QSize(620, 400));
    // two selected: no editor
    m_view->selectAll();
    QTest::keyClick(m_view.get(), Qt::Key_F2);
    EXPECT_FALSE(m_view->isEditing());
    // An open editor would be a child of the viewport, so finding none there confirms that no
    // editor was created.
    EXPECT_EQ(m_view->viewport()->findChild<QLineEdit*>(), nullptr);

    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(0));
    ASSERT_EQ(m_view->selectionModel()->selectedRows().size(), 1);
    QSignalSpy stop(&m_controller, &CqvZRXThumbnailController::signalStopHiResDataLoading);
    QTest::keyClick(m_view.get(), Qt::Key_F2);
    EXPECT_TRUE(m_view->isEditing());
    // Starting the rename asks the controller once to stop loading high resolution data.
    EXPECT_EQ(stop.count(), 1);
    auto* editor = m_view->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // the editor lies over the cell's name
    const QRect name = m_view->graphicsObjForIndex(row(0))->textRect().translated(m_view->visualRect(row(0)).topLeft());
    EXPECT_EQ(editor->geometry(), name);
    editor->setText(QStringLiteral("renamed.jpg"));
    QTest::keyClick(editor, Qt::Key_Return);
    // the delegate commits and closes through a queued call
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_view->isEditing(); }, NqvTestEnv::kPatienceMs));
    // The rename has to reach the disk and not only the model: the new name exists and the old one
    // is gone.
    EXPECT_TRUE(QFile::exists(m_folder.path(QStringLiteral("renamed.jpg"))));
    EXPECT_FALSE(QFile::exists(m_folder.path(QStringLiteral("img_00.jpg"))));
}

TEST_F(ZRXThumbnailGraphicsView, ReturnOpensTheOneSelectedFolderAndAnElidedNameShowsWhole)
{
    const QString longName = QStringLiteral("a_name_far_too_long_to_fit_under_one_small_thumbnail_cell.jpg");
    m_folder.jpeg(longName);
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("sub")));
    m_controller.putActDirectoryFilesToModel();
    for (int r = 0; r < m_view->model()->rowCount(); ++r) m_view->objectAtRow(r)->requestLoad(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return allLoaded(); }, NqvTestEnv::kPatienceMs));
    showViewport(QSize(420, 300));
    m_view->slotThumbnailSizeChanged(120);
    // Grabbing forces a paint, without which the view does not know yet which names were too long.
    m_view->viewport()->grab();

    // the painter elided the long name at its paint: the tool tip gives it whole
    ASSERT_EQ(m_view->objectAtRow(0)->fileInfo().fileName(), longName);
    // The help event is sent directly, so the test need not hover and wait for the tool tip delay.
    QHelpEvent overLong(QEvent::ToolTip, centreOf(0), m_view->viewport()->mapToGlobal(centreOf(0)));
    QApplication::sendEvent(m_view->viewport(), &overLong);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::text().isEmpty(); }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(QToolTip::text(), longName);
    // Row 1 is the folder "sub", whose name fits its cell. Qt hides a tool tip with a short delay,
    // hence the wait.
    QHelpEvent overShort(QEvent::ToolTip, centreOf(1), m_view->viewport()->mapToGlobal(centreOf(1)));
    QApplication::sendEvent(m_view->viewport(), &overShort);
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::text().isEmpty(); }, NqvTestEnv::kPatienceMs))
        << "a name shown whole needs no tool tip";

    // two rows selected: Return opens nothing; the one folder alone: Return enters it
    const int folderRow = m_view->model()->rowCount() - 1;
    ASSERT_TRUE(m_view->objectAtRow(folderRow)->isDirectory());
    // The path is copied now, because entering the folder replaces the rows that it comes from.
    const QString sub = m_view->objectAtRow(folderRow)->filePath();
    m_view->selectionModel()->select(row(0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_view->selectionModel()->select(row(folderRow), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(m_view->viewport(), Qt::Key_Return);
    EXPECT_EQ(m_controller.actDirectory().absolutePath(), QDir(m_folder.path()).absolutePath());
    m_view->selectionModel()->select(row(folderRow), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QTest::keyClick(m_view->viewport(), Qt::Key_Return);
    // Both sides go through QDir, so a trailing separator makes no difference.
    EXPECT_EQ(m_controller.actDirectory().absolutePath(), QDir(sub).absolutePath());
}

// A folder of more pictures than the entries keep decoded: once saved, those used longest ago
// give their thumbnails up (before, every entry of every folder loaded kept its own, a large
// folder and the whole neighbourhood the light table preloads taking gigabytes), and an entry
// scrolled back into view reads its thumbnail again and shows its own picture.
TEST_F(ZRXThumbnailGraphicsView, AFolderOfMorePicturesThanAreKeptHoldsOnlyTheBoundAndShowsThemAgain)
{
    // Taken from the limit itself, so the test still exceeds it by 40 when the constant changes.
    const int count = CqvZRXThumbnailObj::kKeptThumbnails + 40;
    for (int i = 0; i < count; ++i) {
        QImage image(120, 90, QImage::Format_RGB32);
        image.fill(Palette[i % 8]);
        // Three digits here, as there can be more than a hundred files and the names must still
        // sort by number.
        ASSERT_TRUE(image.save(m_folder.path(QStringLiteral("img_%1.jpg").arg(i, 3, 10, QLatin1Char('0'))), "JPG", 100));
    }
    m_controller.putActDirectoryFilesToModel();
    ASSERT_EQ(m_view->model()->rowCount(), count);
    for (int r = 0; r < count; ++r) m_view->objectAtRow(r)->requestLoad(false);
    const auto holding = [&] {
        int loaded = 0;
        for (int r = 0; r < count; ++r) loaded += m_view->objectAtRow(r)->loadState() == 2 ? 1 : 0;
        return loaded;
    };
    // State 1 is a load still under way. Unsaved entries count as unsettled too, since a thumbnail
    // is given up only after its save.
    const auto settled = [&] {
        for (int r = 0; r < count; ++r) {
            const CqvZRXThumbnailObj* object = m_view->objectAtRow(r);
            if (object->loadState() == 1 || object->needsSave()) return false;
        }
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return settled() && holding() <= CqvZRXThumbnailObj::kKeptThumbnails; },
        NqvTestEnv::kPatienceMs))
        << holding() << " of " << count << " entries hold a decoded thumbnail";
    // The class's own count must agree with the bound as well, not just the states seen through
    // the model.
    EXPECT_LE(CqvZRXThumbnailObj::keptThumbnailCount(), CqvZRXThumbnailObj::kKeptThumbnails);
    // the first loaded went first: the top of the grid shows them loaded anew
    ASSERT_EQ(m_view->objectAtRow(0)->loadState(), 0);
    // Two columns and two whole lines fit, so rows 0 to 3 are fully visible, and the next line
    // shows only its first 5 pixels.
    showViewport(QSize(410, 410));
    // Nothing requests these loads here: showing the cells must be enough to bring their
    // thumbnails back.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (int r = 0; r < 4; ++r)
            if (m_view->objectAtRow(r)->loadState() != 2) return false;
        return true;
    }, NqvTestEnv::kPatienceMs));
    m_view->viewport()->update();
    const QImage grabbed = m_view->viewport()->grab().toImage();
    for (int r = 0; r < 4; ++r) {
        const QColor shown(grabbed.pixel(m_view->visualRect(row(r)).center()));
        const QColor expected = Palette[palettePlaceOf(row(r))];
        // The closest palette colours, magenta and violet, are 127 apart in this sum, so a limit
        // of 40 allows for scaling and JPEG losses but not for another entry's picture.
        EXPECT_LT(std::abs(shown.red() - expected.red()) + std::abs(shown.green() - expected.green())
                + std::abs(shown.blue() - expected.blue()), 40)
            << "row " << r << " shows " << shown.name().toStdString();
    }
    // the cells partly shown below load as well: the bound holds once their loads are in
    EXPECT_TRUE(QTest::qWaitFor([&] { return settled() && holding() <= CqvZRXThumbnailObj::kKeptThumbnails; },
        NqvTestEnv::kPatienceMs))
        << holding() << " of " << count << " entries hold a decoded thumbnail";
}
