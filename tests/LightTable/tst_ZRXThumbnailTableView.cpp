/*
 * Drives the light table's list with simulated mouse, key and drag events and checks that it acts
 * together with the grid. The fixture gives each test a folder with two files and a visible table,
 * whose rows are looked up by file name. Tests that need the grid create it locally, link it to
 * the table and undo the link before the grid is destroyed. The controller is shared by the tests,
 * so its stored header settings are emptied before each one.
 */
#include "LightTable/qvZRXBaseGraphicsObj.h"
#include "LightTable/qvZRXDirectoryModel.h"
#include "LightTable/qvZRXModelView.h"
#include "LightTable/qvZRXThumbnailGraphicsView.h"
#include "LightTable/qvZRXThumbnailModel.h"
#include "LightTable/qvZRXThumbnailTableView.h"

#include "qvTestLightTableFolder.h"

#include <QtGui/QPainter>
#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDragEnterEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTableView>

namespace {

// The order of the members matters: the folder is set up before the table is built and, as
// destruction runs in reverse, is still there when the table goes.
class ZRXThumbnailTableView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Emptied first, as restoreHeaderState() would otherwise bring back columns that an
        // earlier test had moved.
        CqvTestLightTableFolder::controller().setListViewSettings({});
        // The default widths add up to 775 pixels, so 900 show all eight columns and leave room
        // for the last one to stretch.
        m_table.resize(900, 300);
        m_table.restoreHeaderState();
        m_table.show();
        // Cell rectangles and mouse positions are of use only once the window is laid out and on
        // the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_table));
    }
    QModelIndex indexOf(const QString& name, int column) const
    {
        // Rows are those of the proxy model and can shift when the folder is listed again, so an
        // index is looked up by name each time it is needed.
        return m_table.model()->index(CqvTestLightTableFolder::proxyRow(name), column);
    }
    // Where a press arms a drag: x from the cell's left edge, in the middle of the row.
    bool armsDrag(const QModelIndex& index, int x)
    {
        const QRect cell = m_table.visualRect(index);
        // The header's position takes moved and scrolled columns into account. At the default
        // widths the size column starts at 150 + 40 + 60 = 250, so x = 66 gives a press at 316.
        const QPoint point(m_table.header()->sectionViewportPosition(index.column()) + x, cell.center().y());
        QTest::mousePress(m_table.viewport(), Qt::LeftButton, {}, point);
        // Read between press and release, because it is the press that arms the drag. The release
        // then leaves no button down for the next case.
        const bool armed = !m_table.dragStart().isNull();
        QTest::mouseRelease(m_table.viewport(), Qt::LeftButton, {}, point);
        return armed;
    }

    CqvTestLightTableFolder m_folder{{QStringLiteral("a.jpg"), QStringLiteral("b.jpg")}};
    CqvZRXThumbnailTableView m_table;
};

// Counts by alpha and not by darkness: a pixel that was painted at all adds one, however bright it
// is. On an image cleared to transparent, 0 means that the column was left untouched.
int darkPixelsInColumn(const QImage& image, int x)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) dark += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return dark;
}

} // namespace

TEST_F(ZRXThumbnailTableView, TheHeaderStartsAtTheDefaultWidthsAndKeepsItsChangesInTheSettings)
{
    CqvZRXThumbnailController& controller = CqvTestLightTableFolder::controller();
    // The loop compares the first seven widths exactly. They take 655 pixels together, and the
    // last column gets the rest of the table's width, so its 120 can only be a lower bound.
    const int expected[] = {150, 40, 60, 70, 95, 120, 120, 120};
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(m_table.header()->sectionSize(column), expected[column]) << column;
    EXPECT_GE(m_table.header()->sectionSize(7), 120) << "the last column stretches";
    {
        // Empty settings must lead to the default widths and stay empty. Otherwise merely opening
        // a list would look like a change made by the user.
        controller.setListViewSettings({});
        CqvZRXThumbnailTableView fresh;
        fresh.restoreHeaderState();
        EXPECT_EQ(fresh.header()->sectionSize(4), 95);
        EXPECT_TRUE(controller.listViewSettings().isEmpty()) << "restoring stores nothing";
    }

    m_table.header()->moveSection(1, 4);
    // The move is stored at once, without a call to save, and the stored bytes are the header's
    // own saved state.
    const QByteArray moved = controller.listViewSettings();
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_EQ(moved, m_table.header()->saveState());

    // a new list comes back with the moved column
    CqvZRXThumbnailTableView again;
    again.restoreHeaderState();
    // visualIndex() turns a column's fixed number into its place on the screen, so column 1 has to
    // come back at place 4.
    EXPECT_EQ(again.header()->visualIndex(1), 4);
    EXPECT_EQ(controller.listViewSettings(), moved);
}

TEST_F(ZRXThumbnailTableView, TheRatingColumnShowsStarsFromTheLeftAndTheLabelBehindThem)
{
    struct Case
    {
        int label;
        int rating;
        int contentWidth;
        // One more than the rating, because rating 0 already shows one star and -1 shows none.
        // Rating 2 gives three stars and a content width of 8 + 3 * 16 = 56.
        int stars;
    };
    // a label fills the whole column; the stars are 16 pixels each behind an 8-pixel inset
    const Case cases[] = {{0, -1, 0, 0}, {0, 0, 24, 1}, {0, 2, 56, 3}, {0, 4, 88, 5}, {3, -1, 95, 0}, {5, 1, 95, 2}};
    CqvZRXThumbnailObj* object = CqvTestLightTableFolder::objectAt(CqvTestLightTableFolder::proxyRow("a.jpg"));
    ASSERT_NE(object, nullptr);
    const QModelIndex index = indexOf(QStringLiteral("a.jpg"), 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "label " << c.label << " rating " << c.rating);
        object->setColor(c.label);
        object->setVoting(c.rating);
        EXPECT_EQ(m_table.cellContentWidth(index), c.contentWidth);

        // As wide as the rating column's default of 95 pixels. It starts out transparent, so
        // whatever the delegate paints shows in the alpha values.
        QImage image(95, 20, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        m_table.tableDelegate()->paintRatingAndLabel(&painter, image.rect(), c.rating, c.label);
        // The painter has to finish with the image before its pixels are read.
        painter.end();
        if (c.label == 0) {
            EXPECT_EQ(darkPixelsInColumn(image, 7), 0) << "the stars start at x = 8";
            for (int star = 0; star < 5; ++star) {
                // The middles of the five places are at x = 16, 32, 48, 64 and 80. With three
                // stars the first three are grey, while 64 and 80 must not be.
                const QColor middle = image.pixelColor(8 + 16 * star + 8, 10);
                EXPECT_EQ(middle == QColor(100, 100, 100), star < c.stars) << "star " << star;
            }
        } else {
            const QColor label = CqvZRXBaseGraphicsObj::labelColor(c.label);
            // x = 47 is the middle of the width and lies to the right of two stars, which end at 8
            // + 2 * 16 = 40, so the samples show the label alone. The tolerance of 12 leaves room
            // for the shading that begins at the top.
            const QColor top = image.pixelColor(47, 1);
            const QColor bottom = image.pixelColor(47, 17);
            EXPECT_NEAR(top.red(), label.red(), 12);
            EXPECT_NEAR(top.green(), label.green(), 12);
            EXPECT_GT(bottom.lightness(), top.lightness()) << "lighter towards the bottom";
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "rounded corners";
        }
    }
    // Back to no label and no stars, the state of the first case, in which the cell has no content
    // at all.
    object->setColor(0);
    object->setVoting(-1);
}

TEST_F(ZRXThumbnailTableView, OnlyAPressOnWhatACellShowsArmsADrag)
{
    CqvZRXThumbnailObj* object = CqvTestLightTableFolder::objectAt(CqvTestLightTableFolder::proxyRow("a.jpg"));
    ASSERT_NE(object, nullptr);
    // Without a label and stars the rating cell shows nothing, which the last of the cases relies
    // on.
    object->setColor(0);
    object->setVoting(-1);
    const QModelIndex name = indexOf(QStringLiteral("a.jpg"), 0);
    const QModelIndex size = indexOf(QStringLiteral("a.jpg"), 3);
    const QModelIndex rating = indexOf(QStringLiteral("a.jpg"), 4);
    const int nameWidth = m_table.cellContentWidth(name);
    ASSERT_GT(nameWidth, 0);
    // The limit matters for the press at x = 145: the name begins at 22 + 2 = 24 and so ends
    // before 124, still inside the 150 pixels of its column.
    ASSERT_LT(nameWidth, 100) << "a short name leaves the right part of its cell empty";
    struct Case
    {
        const char* what;
        QModelIndex index;
        int x;
        bool armed;
    };
    // The size column is 70 pixels wide with its text at the right end, so x = 66 meets the text
    // and x = 4 the empty part.
    const Case cases[] = {
        {"on the name, behind the icon", name, 22 + 2 + nameWidth / 2, true},
        {"right of the name", name, 145, false},
        {"right end of the right-aligned size", size, 66, true},
        {"left end of the size", size, 4, false},
        {"an empty rating column", rating, 12, false},
    };
    for (const Case& c : cases) EXPECT_EQ(armsDrag(c.index, c.x), c.armed) << c.what;
    object->setVoting(1);
    // Rating 1 shows two stars from x = 8 to 40, so the same x = 12 that armed nothing before now
    // lies on the first star.
    EXPECT_TRUE(armsDrag(rating, 12)) << "on the stars";
}

TEST_F(ZRXThumbnailTableView, EscapeClearsTheFilterAndTheFirstCharacterMarksItInUse)
{
    CqvZRXFilterLineEdit filter;
    QSignalSpy changed(&filter, &CqvZRXFilterLineEdit::signalFilterChanged);
    EXPECT_TRUE(filter.property("mIsEmpty").toBool());
    // Without Shift the key types a small b, and that is the text the signal has to carry.
    QTest::keyClick(&filter, Qt::Key_B);
    EXPECT_FALSE(filter.property("mIsEmpty").toBool());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.last().at(0).toString(), QStringLiteral("b"));
    QTest::keyClick(&filter, Qt::Key_Left);
    EXPECT_EQ(changed.count(), 2) << "every key reports the text, changed or not";
    // Escape must also report the emptied text. Otherwise a receiver of the signal would go on
    // filtering by the last text it got.
    QTest::keyClick(&filter, Qt::Key_Escape);
    EXPECT_TRUE(filter.text().isEmpty());
    EXPECT_TRUE(filter.property("mIsEmpty").toBool());
    EXPECT_EQ(changed.last().at(0).toString(), QString());

    filter.setText(QStringLiteral("x"));
    filter.slotClearFilter();
    EXPECT_EQ(changed.last().at(0).toString(), QString());
}

TEST_F(ZRXThumbnailTableView, ASelectionMadeInTheListMarksTheSameEntriesInTheGrid)
{
    CqvZRXThumbnailGraphicsView grid;
    // Table and grid share one selection model, so a row selected in one is selected in the other.
    // The grid's marks on its own objects still have to follow that selection, which is what the
    // checks look at.
    m_table.setSelectionModel(grid.selectionModel());
    m_table.setGraphicsView(&grid);
    grid.setTableView(&m_table);

    const QModelIndex b = indexOf(QStringLiteral("b.jpg"), 1);
    QTest::mouseClick(m_table.viewport(), Qt::LeftButton, {}, m_table.visualRect(b).center());
    ASSERT_EQ(grid.markedObjects().size(), 1);
    EXPECT_EQ(grid.markedObjects().first()->fileInfo().fileName(), QStringLiteral("b.jpg"));
    // The click went into column 1, yet the whole row has to be selected.
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(b.row(), QModelIndex()));
    // a.jpg stands right above b.jpg, so one step up moves the mark from one to the other. The
    // count stays at 1 because the old mark is dropped.
    QTest::keyClick(m_table.viewport(), Qt::Key_Up);
    ASSERT_EQ(grid.markedObjects().size(), 1);
    EXPECT_EQ(grid.markedObjects().first()->fileInfo().fileName(), QStringLiteral("a.jpg")) << "the keys move it too";
    // A press selects at once, and the grid marks it before the button is released.
    QTest::mousePress(m_table.viewport(), Qt::LeftButton, {}, m_table.visualRect(b).center());
    ASSERT_EQ(grid.markedObjects().size(), 1);
    EXPECT_EQ(grid.markedObjects().first()->fileInfo().fileName(), QStringLiteral("b.jpg")) << "marked on the press";
    QTest::mouseRelease(m_table.viewport(), Qt::LeftButton, {}, m_table.visualRect(b).center());

    // The grid is local to this test, while the table and the controller's model live longer. The
    // links are cleared before the grid is destroyed, so that neither is left with a pointer to
    // it.
    m_table.setGraphicsView(nullptr);
    grid.setTableView(nullptr);
    CqvTestLightTableFolder::controller().thumbnailModel()->setView(nullptr);
}

TEST_F(ZRXThumbnailTableView, ReturnOpensF2RenamesAndTheRightButtonShowsTheGridsMenu)
{
    CqvZRXThumbnailController& controller = CqvTestLightTableFolder::controller();
    ASSERT_TRUE(QDir().mkpath(m_folder.path(QStringLiteral("inner"))));
    // The folder was listed before inner existed, so without a new listing there would be no row
    // to click on.
    m_folder.relist();
    CqvZRXThumbnailGraphicsView grid;
    m_table.setSelectionModel(grid.selectionModel());
    m_table.setGraphicsView(&grid);
    grid.setTableView(&m_table);

    // the right button shows the grid's menu over the list
    QSignalSpy shown(grid.contextMenu(), &QMenu::aboutToShow);
    // Queued before the click, since an open menu may run its own event loop and keep the click
    // from returning. The timer then fires inside that loop and closes the menu.
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    QTest::mouseClick(m_table.viewport(), Qt::RightButton, {}, m_table.visualRect(indexOf("a.jpg", 1)).center());
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(grid.selectionModel()->hasSelection()) << "the right button selects nothing";

    // F2 opens the name editor in the list when one file is selected
    QTest::mouseClick(m_table.viewport(), Qt::LeftButton, {}, m_table.visualRect(indexOf("b.jpg", 0)).center());
    QTest::keyClick(m_table.viewport(), Qt::Key_F2);
    // An item view makes its editors children of the viewport, so the search starts there.
    auto* editor = m_table.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "a name editor in the list";
    EXPECT_TRUE(m_table.isAncestorOf(editor));
    EXPECT_TRUE(grid.isEditing());
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(grid.isEditing()) << "closing the editor clears the grid's flag";

    // after a click on another column F2 still edits the name of that row
    for (const int column : {2, 5}) {
        // Closing an editor deletes it later and not at once. Until that has happened, findChild()
        // could return the old editor in place of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed editor goes
        QTest::mouseClick(m_table.viewport(), Qt::LeftButton, {}, m_table.visualRect(indexOf("b.jpg", column)).center());
        // The click really moves the current cell to this column, so F2 has to find its way to
        // column 0 of the row.
        ASSERT_EQ(m_table.currentIndex().column(), column);
        QTest::keyClick(m_table.viewport(), Qt::Key_F2);
        auto* nameEditor = m_table.viewport()->findChild<QLineEdit*>();
        ASSERT_NE(nameEditor, nullptr) << "column " << column;
        EXPECT_TRUE(m_table.visualRect(indexOf("b.jpg", 0)).contains(nameEditor->geometry().center())) << column;
        EXPECT_TRUE(grid.isEditing());
        QTest::keyClick(nameEditor, Qt::Key_Escape);
        EXPECT_FALSE(grid.isEditing());
    }

    // Return opens the one selected entry: the folder is entered
    QTest::mouseClick(m_table.viewport(), Qt::LeftButton, {}, m_table.visualRect(indexOf("inner", 1)).center());
    QTest::keyClick(m_table.viewport(), Qt::Key_Return);
    // absolutePath() brings both sides into the same form, so a slash at the end of the
    // controller's directory makes no difference.
    EXPECT_EQ(QDir(controller.actDirectory()).absolutePath(), m_folder.path(QStringLiteral("inner")));

    m_table.setGraphicsView(nullptr);
    grid.setTableView(nullptr);
    controller.thumbnailModel()->setView(nullptr);
}

TEST_F(ZRXThumbnailTableView, AFolderDroppedOnTheListBecomesAFavouriteAsOnTheGrid)
{
    CqvZRXThumbnailController& controller = CqvTestLightTableFolder::controller();
    // the grid hidden, as on the panel's list page
    CqvZRXThumbnailGraphicsView grid;
    m_table.setGraphicsView(&grid);
    m_table.setDragDropMode(QAbstractItemView::DragDrop);  // as the panel sets it up
    const QString folder = m_folder.path(QStringLiteral("dropped"));
    ASSERT_TRUE(QDir().mkpath(folder));
    struct Case
    {
        const char* what;
        QList<QUrl> urls;
        bool accepted;
    };
    // Only a folder on the local disk qualifies. The web address ends in a slash like a folder,
    // but it is not a local path.
    const Case cases[] = {
        {"a file", {QUrl::fromLocalFile(m_folder.path(QStringLiteral("a.jpg")))}, false},
        {"a web address", {QUrl(QStringLiteral("https://example.org/folder/"))}, false},
        {"a local folder", {QUrl::fromLocalFile(folder)}, true},
    };
    QSignalSpy added(&controller, &CqvZRXThumbnailController::signalDirectoryAddedByUser);
    const QPoint point = m_table.viewport()->rect().center();
    for (const Case& c : cases) {
        QMimeData data;
        data.setUrls(c.urls);
        QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(m_table.viewport(), &enter);
        EXPECT_EQ(enter.isAccepted(), c.accepted) << c.what;
        // Qt delivers a drop only where the drag was accepted, so a refused case ends with its
        // enter event.
        if (!c.accepted) continue;
        QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(m_table.viewport(), &drop);
    }
    // A single signal for all three cases: the refused ones added nothing.
    EXPECT_EQ(added.count(), 1);
    EXPECT_TRUE(controller.userDirectories().contains(QDir(folder)));

    // the favourite goes again through the folder list
    controller.refreshDirectoryModels();
    CqvZRXDirectoryModel* own = controller.userDirectoryModel();
    QTableView strip;
    strip.setModel(own);
    // The model reaches its view through this interface. Only the selection matters for the
    // removal, so viewSelectionModel() passes on that of the strip, and the other methods do
    // nothing or return zeros.
    struct SqvStrip : CqvZRXModelView
    {
        QTableView* view;
        QItemSelectionModel* viewSelectionModel() const override { return view->selectionModel(); }
        void deselectAll() override {}
        void setPendingCurrentIndex(const QModelIndex&) override {}
        void applyPendingCurrentIndex() override {}
        QPair<int, int> scrollValues() const override { return {0, 0}; }
        void setPendingScrollValues(const QPair<int, int>&) override {}
    } link;
    // The pointer has no initial value, so it must be set before the model gets the link and may
    // ask for the selection.
    link.view = &strip;
    own->setView(&link);
    // The favourite added last stands in the last row, hence rowCount() - 1. The whole row is
    // selected, not just its first cell.
    strip.selectionModel()->select(own->index(own->rowCount() - 1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    controller.slotRemoveSelectedUserDirectories();
    // The link is a local object too, so the model has to let go of it before the test ends.
    own->setView(nullptr);
    EXPECT_FALSE(controller.userDirectories().contains(QDir(folder)));
    m_table.setGraphicsView(nullptr);
    controller.thumbnailModel()->setView(nullptr);
}
