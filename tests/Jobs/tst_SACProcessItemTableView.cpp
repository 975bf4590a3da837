/*
 * Runs the archive's two tables, the run list and the finished list, in real widgets and judges
 * them by painted pixels, delivered clicks and the paths handed to the desktop. Each fixture ties
 * a model, a view and a delegate together, and the header state is restored after the model is
 * set, because a header has no sections before that. Clicks go to the viewport at the centre of a
 * model cell; a file that a row opens ends up in the path list of the URL handler instead of a
 * viewer. The handler is registered process-wide, so it is created per test and gives the scheme
 * back when it goes. Two tests also save screenshots below QV_SCREENS_DIR, which has to be a
 * string literal as it is pasted to the file name.
 */
#include "Jobs/qvSACProcessItem.h"
#include "Jobs/qvSACProcessItemDelegates.h"
#include "Jobs/qvSACProcessItemModel.h"
#include "Jobs/qvSACProcessItemTableView.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

#include <functional>

// Takes the desktop's "open this file" requests in place of the file manager and viewer.
class CqvSACOpenedFiles : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by the slot's name, so "open" has to remain a slot that takes a QUrl;
    // renaming it would leave the list empty without a compile error.
    CqvSACOpenedFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~CqvSACOpenedFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList paths;

public slots:
    // Stored as a local path so that it compares directly with QTemporaryDir::filePath().
    void open(const QUrl& url) { paths << url.toLocalFile(); }
};

namespace {
QImage solid(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Builds a row as the database would deliver it, every attribute as text, and hands it to the
// model. The identification is the current time in milliseconds, which the item takes as its
// creation time. The null QDateTime means no cut-off, so the row is not dropped for its age.
CqvSACFinishedProcessItem* addStoredRow(CqvSACFinishedProcessItemModel& model, const QString& folder,
    const QString& name, int state, const QImage& thumbnail)
{
    CqvSACPreloadSet row;
    row.attributes.setValue("SACIdentification", QString::number(QDateTime::currentMSecsSinceEpoch()));
    row.attributes.setValue("SACName", name);
    row.attributes.setValue("SACPath", folder);
    row.attributes.setValue("SACState", QString::number(state));
    // The buffer writes straight into the row's byte array. PNG is lossless, so the pure test
    // colours survive for the pixel checks.
    QBuffer buffer(&row.thumbnail);
    buffer.open(QIODevice::WriteOnly);
    thumbnail.save(&buffer, "PNG");
    return model.addFromDatabaseRow(row, QDateTime());
}

// Compares blue with red instead of a fixed colour, so the test does not depend on the exact
// shade. White, black and greys have equal channels and fail it: for white, 255 > 295 is false.
bool isBarColour(const QColor& c)
{
    return c.blue() > c.red() + 40;
}

// Together with isDark this leaves the range from 70 to 200 uncounted, so that the smoothed edges
// of glyphs are neither text colour nor background.
bool isNearWhite(const QColor& c)
{
    return c.red() > 200 && c.green() > 200 && c.blue() > 200;
}

bool isDark(const QColor& c)
{
    return c.red() < 70 && c.green() < 70 && c.blue() < 70;
}

// QRect's bottom() and right() are the last row and column inside the area, hence the <= in both
// loops. The area has to lie within the image.
int countIn(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& test)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += test(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// The bounding box of the pixels that pass the test.
QRect boxOf(const QImage& image, const QRect& area, const std::function<bool(const QColor&)>& test)
{
    // Starts as a null rectangle, and uniting with one gives the other operand, so the first hit
    // sets the box. Without a hit the null rectangle is returned and the comparison with the
    // expected box fails.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

bool isRed(const QColor& c)
{
    return c.red() > 180 && c.green() < 80 && c.blue() < 80;
}

// What the context menu offered when it came up.
struct SqvMenuStates
{
    // The defaults are the opposite of what the two-row check expects: if the menu never came up,
    // preview and reveal stay true and cannot pass for disabled actions.
    bool seen = false;
    bool preview = true;
    bool reveal = true;
};

// The model is declared before the view and therefore outlives it on destruction.
struct SqvRunTable
{
    CqvSACProcessItemModel model;
    CqvSACProcessItemTableView view;
    CqvSACRunningProcessItemTableDelegate* delegate = nullptr;

    SqvRunTable()
    {
        view.setModel(&model);
        model.setView(&view);
        delegate = new CqvSACRunningProcessItemTableDelegate(&view, &view);
        view.replaceItemDelegate(delegate);
        view.setRootIsDecorated(false);
        // An empty state makes the view take the column widths from the model; it needs the
        // model's columns and so comes after setModel().
        view.restoreHeaderState(QByteArray());
    }
};

// Members are destroyed in reverse order, so the folder with the result files stays until view and
// model are gone.
struct SqvFinishedTable
{
    QTemporaryDir dir;
    CqvSACFinishedProcessItemModel model;
    CqvSACProcessItemTableView view;

    SqvFinishedTable()
    {
        view.setModel(&model);
        model.setView(&view);
        view.replaceItemDelegate(new CqvSACFinishedProcessItemTableDelegate(&view, &view));
        view.setRootIsDecorated(false);
        view.setSelectionMode(QAbstractItemView::ExtendedSelection);
        view.setSelectionBehavior(QAbstractItemView::SelectRows);
        view.setEnterOpensItem(true);
        // as the dialog has it; setting it again is what lays the rows out after a height change
        view.setStyleSheet(QStringLiteral("QScrollBar::handle:vertical:enabled {min-width: 20px;}"));
        view.restoreHeaderState(QByteArray());
        // The seven default widths add up to 660, so with 900 pixels each column is visible and
        // can be clicked without scrolling.
        view.resize(900, 300);
    }

    CqvSACFinishedProcessItem* addFile(const QString& name, int state, const QImage& thumbnail)
    {
        QFile file(dir.filePath(name));
        // State 6 stands for a result that is missing on disk, so its file is not written; the
        // other states get a small one, as the item looks at the disk when it is built.
        if (state != 6) {
            file.open(QIODevice::WriteOnly);
            file.write("data");
            file.close();
        }
        return addStoredRow(model, dir.path(), name, state, thumbnail);
    }

    void showAndWait()
    {
        view.show();
        // ASSERT_TRUE returns from this helper alone, not from the test that calls it, and it
        // compiles only in a function returning void.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // visualRect() is in viewport coordinates, which is why the tests send their clicks to
    // view.viewport() and not to the view.
    QPoint cellCentre(int row, int column) { return view.visualRect(model.index(row, column)).center(); }

    // Right-clicks the row, notes the actions' states once the menu is up and closes it.
    SqvMenuStates menuOnRightClick(int row)
    {
        // Filled by the timer's handler through a reference. That works because the handler runs
        // while the click below has not returned yet, and the timer is gone when this function
        // returns.
        SqvMenuStates states;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                timer.stop();
                states.seen = true;
                states.preview = view.previewAction()->isEnabled();
                states.reveal = view.revealAction()->isEnabled();
                // Closing the menu lets the click return; the states have to be read before, while
                // the menu is up.
                menu->close();
            }
        });
        // Started before the click, since the menu keeps control until it is closed. It looks for
        // a popup every 5 ms and stops at the first menu it finds.
        timer.start(5);
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, cellCentre(row, 3));
        return states;
    }
};
} // namespace

TEST(SACProcessItemTableView, progressBarsAreDrawnByPercentageWithTheTextColourSwitchingAtSixty)
{
    SqvRunTable table;
    // Covers x 10 to 69 and y 10 to 29 of the 90 x 40 image; the strip named outside starts right
    // behind it at x 70 and shows whether painting leaks out of the cell.
    const QRect cell(10, 10, 60, 20);
    const QRect outside(cell.right() + 1, cell.top(), 8, cell.height());
    // Each call appends a row to the same model and paints column 3 of the last one straight
    // through the delegate, without a window. A negative progress asks for a message row.
    const auto render = [&](int progress) {
        CqvSACBaseProcessItem* item = progress < 0 ? table.model.createItem(QStringLiteral("note"), 0)
                                                   : table.model.createProcessItem(QStringLiteral("step"), 2);
        // The cast gives null for a message row, which has no percentage to set.
        if (auto* process = qobject_cast<CqvSACProcessItem*>(item)) {
            process->setState(3);
            process->slotUpdateProgressPercentage(progress);
        }
        QImage image(90, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = cell;
        option.state = QStyle::State_Enabled;
        option.palette = table.view.palette();
        option.font = table.view.font();
        table.delegate->paint(&painter, option, table.model.index(table.model.rowCount() - 1, 3));
        painter.end();
        return image;
    };

    // 0 %: a bar of just its 2-pixel start and black text
    const QImage zero = render(0);
    EXPECT_TRUE(isBarColour(zero.pixelColor(12, 12)));
    // The bar starts 2 pixels inside the cell, at x 12, so at 0 % it covers x 12 and 13; x 11 and
    // 14 have to stay plain. The lower probe at y 27 shows that it spans the height.
    EXPECT_TRUE(isBarColour(zero.pixelColor(13, 27)));
    EXPECT_FALSE(isBarColour(zero.pixelColor(14, 12)));
    EXPECT_FALSE(isBarColour(zero.pixelColor(11, 12)));
    EXPECT_GT(countIn(zero, cell, isDark), 5);

    // 59 % and 60 % give the same bar; only the text colour differs
    const QImage below = render(59);
    const QImage above = render(60);
    // The shared width: 59 % and 60 % of 58 are 34.22 and 34.8, both 34 in whole pixels, plus the
    // 2 pixels of the start. The bar thus ends at x 47.
    const QRect bar(12, 11, 34 + 2, 18);
    EXPECT_TRUE(isBarColour(below.pixelColor(bar.right(), 12)));
    EXPECT_FALSE(isBarColour(below.pixelColor(bar.right() + 1, 12)));
    EXPECT_GT(countIn(below, bar, isDark), 5);
    EXPECT_EQ(countIn(below, bar, isNearWhite), 0);
    EXPECT_EQ(countIn(above, cell, isDark), 0);
    // White text is counted inside the bar alone, because the cell around it is white anyway.
    EXPECT_GT(countIn(above, bar, isNearWhite), 5);

    // 100 %: the bar would run past the cell; the clip cuts it at the edge
    const QImage full = render(100);
    // By the same sum 100 % is 58 + 2 = 60 pixels from x 12, up to x 71, while the cell ends at
    // 69. Its last column is coloured and the strip behind it untouched.
    EXPECT_TRUE(isBarColour(full.pixelColor(cell.right(), 12)));
    EXPECT_EQ(countIn(full, outside, [](const QColor& c) { return c != Qt::white; }), 0);
    EXPECT_EQ(countIn(full, cell, isDark), 0);

    // a message row has no progress: nothing but the plain cell
    const QImage none = render(-1);
    EXPECT_EQ(countIn(none, cell, [](const QColor& c) { return c != Qt::white; }), 0);

    EXPECT_EQ(table.delegate->sizeHint(QStyleOptionViewItem(), table.model.index(0, 3)), QSize(40, 20));
    // States 0 and 7 have no icon; 1 to 6 have one of the same size.
    EXPECT_TRUE(table.delegate->stateIcon(0).isNull());
    EXPECT_TRUE(table.delegate->stateIcon(7).isNull());
    for (int state = 1; state <= 6; ++state)
        EXPECT_EQ(table.delegate->stateIcon(state).size(), QSize(16, 16));
    EXPECT_FALSE(table.delegate->revealIcon(1).isNull());
    EXPECT_LE(table.delegate->revealIcon(1).width(), 14);
}

TEST(SACProcessItemTableView, theRunListShowsStatesAndBarsAsTheUserSeesThem)
{
    SqvRunTable table;
    // The rows cover the cases side by side: a message, a finished step, a step at 33 % after one
    // of three, bars at 59 % and 60 %, and a stopped run.
    table.model.createItem(QStringLiteral("Starting 1x Prescan"), 0)->setState(3);
    CqvSACProcessItem* prescan = table.model.createProcessItem(QStringLiteral("Starting 1x Prescan"), 2);
    prescan->finish();
    CqvSACProcessItem* finding = table.model.createProcessItem(QStringLiteral("Frame finding"), 4);
    finding->setStepCount(3);
    finding->advanceStep();
    finding->appendInformation(QStringLiteral("Found frames: 2"));
    CqvSACImageProcessItem* first = table.model.createImageItem(QStringLiteral("Scan and process frame 1"));
    first->slotUpdateProgressPercentage(59);
    // Takes this row out of working state 1, in which image rows are created; the second one stays
    // in it and is the row whose icon turns.
    first->setState(2);
    CqvSACImageProcessItem* second = table.model.createImageItem(QStringLiteral("Scan and process frame 2"));
    second->slotUpdateProgressPercentage(60);
    table.model.createItem(QStringLiteral("Archive run stopped by user!"), 0)->setState(2);
    table.view.resize(640, 200);
    table.view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table.view));
    QTest::qWait(120); // the wait icon of the working row turns
    EXPECT_GT(second->rotationAngle(), 0);
    EXPECT_EQ(table.view.header()->sectionSize(2), 300);
    const QImage shot = table.view.grab().toImage();
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(shot.save(QStringLiteral(QV_SCREENS_DIR "/sac-run-list.png")));
    // the state icon of a done row is drawn in its cell
    const QRect stateCell = table.view.visualRect(table.model.index(1, 1))
                                .translated(table.view.viewport()->mapTo(&table.view, QPoint(0, 0)));
    // The grab shows the whole view with its header, so the cell was moved from viewport to view
    // coordinates. Two pixels are cut off on each side to keep the cell's border out, and counting
    // saturated pixels ignores text and background.
    EXPECT_GT(
        countIn(shot, stateCell.adjusted(2, 2, -2, -2), [](const QColor& c) { return c.saturation() > 80; }),
        10);
}

TEST(SACProcessItemTableView, thumbnailsAreAskedForTheCellLessAMarginCappedAt512)
{
    SqvFinishedTable table;
    table.addFile(QStringLiteral("wide.tif"), 4, solid(QSize(200, 100), Qt::red));
    table.showAndWait();
    // Column 2 becomes 80 x 80 here, and the thumbnail is asked for 2 pixels less each way.
    table.model.slotItemHeightChanged(80);
    table.view.header()->resizeSection(2, 80);
    QTest::qWait(20);
    const QRect cell = table.view.visualRect(table.model.index(0, 2));
    ASSERT_EQ(cell.height(), 80);
    // Grabs the viewport, so that the coordinates of visualRect() fit the image without a shift.
    QImage shot = table.view.viewport()->grab().toImage();
    // 200 x 100 fitted into 78 x 78, centred in the 80 x 80 cell
    EXPECT_EQ(boxOf(shot, cell, isRed), QRect(cell.x() + 1, cell.y() + 20, 78, 39));

    // 600 is beyond the cap: the cell counts as 512 wide, less 2 gives the 510 asked for. The
    // height of 78 then limits the picture, and it sits (512 - 156) / 2 = 178 pixels from the
    // cell's left edge.
    table.view.header()->resizeSection(2, 600);
    QTest::qWait(20);
    const QRect wide = table.view.visualRect(table.model.index(0, 2));
    shot = table.view.viewport()->grab().toImage();
    // 510 x 78 asked: 156 x 78, centred in the 512-wide cap
    EXPECT_EQ(boxOf(shot, wide, isRed), QRect(wide.x() + (512 - 156) / 2, wide.y() + 1, 156, 78));

    table.view.header()->resizeSection(2, 80);
    table.addFile(QStringLiteral("tall.tif"), 4, solid(QSize(60, 120), Qt::blue));
    table.addFile(QStringLiteral("vanished.tif"), 6, solid(QSize(120, 90), Qt::darkGreen));
    table.view.resize(900, 300);
    QTest::qWait(20);
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(table.view.grab().save(QStringLiteral(QV_SCREENS_DIR "/sac-finished-list.png")));
}

TEST(SACProcessItemTableView, theContextMenuOffersItsActionsForExactlyOneRow)
{
    SqvFinishedTable table;
    CqvSACOpenedFiles opened;
    table.addFile(QStringLiteral("a.tif"), 4, solid(QSize(40, 30), Qt::red));
    table.addFile(QStringLiteral("b.tif"), 4, solid(QSize(40, 30), Qt::red));
    table.showAndWait();
    QSignalSpy selection(&table.view, &CqvSACProcessItemTableView::signalSelectionChanged);
    // The view's slot is connected by hand here, as the selection model was created by setModel();
    // signalSelectionChanged is emitted from it.
    QObject::connect(table.view.selectionModel(), &QItemSelectionModel::selectionChanged, &table.view,
        &CqvSACProcessItemTableView::slotSelectionChanged);
    table.view.selectAll();
    ASSERT_GE(selection.count(), 1);
    // The last emission is taken because selecting all may be reported in more than one step.
    EXPECT_EQ(selection.last().at(0).value<QList<CqvSACBaseProcessItem*>>().size(), 2);
    EXPECT_EQ(table.view.selectedItems().size(), 2);

    // Row 0 is already part of the selection, so the right click leaves both rows selected.
    const SqvMenuStates two = table.menuOnRightClick(0);
    ASSERT_TRUE(two.seen);
    EXPECT_FALSE(two.preview);
    EXPECT_FALSE(two.reveal);
    // the actions themselves do nothing for two rows
    table.view.slotOpenImageViewer();
    table.view.slotOpenFileBrowser();
    EXPECT_TRUE(opened.paths.isEmpty());

    table.view.selectionModel()->select(
        table.model.index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const SqvMenuStates one = table.menuOnRightClick(1);
    ASSERT_TRUE(one.seen);
    EXPECT_TRUE(one.preview);
    EXPECT_TRUE(one.reveal);
    // Triggered after the menu has closed: the action works on the view's selection, here row 1
    // alone.
    table.view.previewAction()->trigger();
    EXPECT_EQ(opened.paths, QStringList {table.dir.filePath("b.tif")});
}

TEST(SACProcessItemTableView, aClickOnTheStateIconOpensOnlyAnOpenableResult)
{
    SqvFinishedTable table;
    CqvSACOpenedFiles opened;
    table.addFile(QStringLiteral("done.tif"), 4, solid(QSize(40, 30), Qt::red));
    CqvSACFinishedProcessItem* missing
        = table.addFile(QStringLiteral("missing.tif"), 6, solid(QSize(40, 30), Qt::red));
    // The later checks need a row that cannot be opened, so the stored state has to have survived
    // the item's look at the disk.
    ASSERT_EQ(missing->state(), 6);
    table.showAndWait();
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, {}, table.cellCentre(1, 1));
    EXPECT_TRUE(opened.paths.isEmpty());
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, {}, table.cellCentre(0, 3));
    EXPECT_TRUE(opened.paths.isEmpty()); // the name column opens nothing
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, {}, table.cellCentre(0, 1));
    EXPECT_EQ(opened.paths, QStringList {table.dir.filePath("done.tif")});
    // the reveal column shows the folder even for a missing file (no file manager here)
    opened.paths.clear();
    QTest::mouseClick(table.view.viewport(), Qt::LeftButton, {}, table.cellCentre(1, 5));
    ASSERT_EQ(opened.paths.size(), 1);
    // Compared as directories, so that differences in how the path is written do not matter.
    EXPECT_EQ(QDir(opened.paths.first()), QDir(table.dir.path()));
    opened.paths.clear();
    // Emitted by hand so that the double-click handling runs alone, without the presses and
    // releases that would also count as clicks.
    emit table.view.doubleClicked(table.model.index(0, 4));
    EXPECT_EQ(opened.paths, QStringList {table.dir.filePath("done.tif")});
}

TEST(SACProcessItemTableView, returnOpensTheCurrentRowOnlyWhereEnterOpensItems)
{
    CqvSACOpenedFiles opened;
    SqvFinishedTable finished;
    finished.addFile(QStringLiteral("done.tif"), 4, solid(QSize(40, 30), Qt::red));
    finished.showAndWait();
    // Return acts on the current index, so it has to be set before the key is sent.
    finished.view.setCurrentIndex(finished.model.index(0, 0));
    QTest::keyClick(&finished.view, Qt::Key_Return);
    EXPECT_EQ(opened.paths, QStringList {finished.dir.filePath("done.tif")});
    finished.view.close();

    // a queue row with an openable result: Return goes to the tree view, which opens nothing
    opened.paths.clear();
    SqvRunTable run;
    CqvSACImageProcessItem* image = run.model.createImageItem(QStringLiteral("Scan and process frame 1"));
    // An image row learns its result from the title, as the text behind the arrow. The file of the
    // first table is still there, since its folder lives to the end of the test.
    image->slotSetProcessName(QStringLiteral("Frame 1 \u2192 ") + finished.dir.filePath("done.tif"));
    image->finish();
    // Without an openable result the empty list below would prove nothing about the Return key.
    ASSERT_TRUE(image->canOpenInImageViewer());
    run.view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&run.view));
    run.view.setCurrentIndex(run.model.index(0, 0));
    QTest::keyClick(&run.view, Qt::Key_Return);
    EXPECT_TRUE(opened.paths.isEmpty());
    EXPECT_FALSE(run.view.enterOpensItem());
}

TEST(SACProcessItemTableView, emptyHeaderStateGivesTheModelsWidthsAndSavedStateComesBack)
{
    SqvFinishedTable table;
    const std::vector<int> widths {120, 40, 80, 120, 60, 40, 200};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(table.view.header()->sectionSize(i), widths[size_t(i)]) << i;
    // 333 differs from the default of 200, so the second table can have it from the saved state
    // alone.
    table.view.header()->resizeSection(6, 333);
    const QByteArray state = table.view.saveHeaderState();
    SqvFinishedTable other;
    other.view.restoreHeaderState(state);
    EXPECT_EQ(other.view.header()->sectionSize(6), 333);
}

#include "tst_SACProcessItemTableView.moc"
