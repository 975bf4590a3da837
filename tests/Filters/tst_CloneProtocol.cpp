// The clone protocol on a real clone mask in the mask list: the model follows the strokes, the
// strip lays them out from right to left, scrolls with its two buttons (repeating while held)
// and switches a stroke with a click.
#include "Filters/qvCloneProtocolGraphicsView.h"
#include "Filters/qvCloneProtocolModel.h"
#include "Filters/qvMaskCloneTool.h"

#include "Masks/qvMaskList.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {
CqvMaskList& maskList()
{
    return CqvSingleton<CqvMaskList>::instance();
}

// A clone mask listed under `id`, removed again with the fixture.
struct ListedMask
{
    QString id;
    CqvMaskCloneTool* mask = nullptr;

    explicit ListedMask(const QString& maskId) : id(maskId)
    {
        mask = new CqvMaskCloneTool;
        mask->setMaskId(id);
        maskList().insertMask(id, mask);
    }
    ~ListedMask() { maskList().removeMask(id); }

    // Strokes of one point each, finished as the preview area finishes them.
    void paint(int strokes)
    {
        for (int i = 0; i < strokes; ++i) {
            mask->addPoint(QPointF(0.1 * (i + 1), 0.2), true);
            mask->finishStroke();
        }
    }
    bool disabled(int stroke) const { return mask->getUndoPaths().at(size_t(stroke)).disabled; }
};

// The strip at 160 pixels with its two buttons, as the panel arranges them.
struct Strip
{
    QWidget host;
    QToolButton* left = new QToolButton(&host);
    CqvCloneProtocolGraphicsView* view = new CqvCloneProtocolGraphicsView(&host);
    QToolButton* right = new QToolButton(&host);

    explicit Strip(CqvCloneProtocolModel* model)
    {
        host.resize(200, 20);
        left->setGeometry(0, 0, 15, 20);
        view->setGeometry(20, 0, 160, 20);
        view->setFrameShape(QFrame::NoFrame);
        right->setGeometry(185, 0, 15, 20);
        view->setModel(model);
        left->hide();
        right->hide();
        view->setNavigationButtons(left, right);
    }
    void show()
    {
        host.show();
        QApplication::processEvents();
    }
    void clickAt(int x) { QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 10)); }
    QImage picture() const { return view->viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32); }
};

// The colour of the top outline of the tag whose cell starts at `left`.
QColor topOutline(const QImage& picture, int left)
{
    return picture.pixelColor(left + 20, 1);
}

std::vector<int> insertedRows(const QSignalSpy& spy)
{
    std::vector<int> rows;
    for (const QList<QVariant>& call : spy) {
        EXPECT_EQ(call[1].toInt(), call[2].toInt()) << "one row at a time";
        rows.push_back(call[1].toInt());
    }
    return rows;
}
} // namespace

TEST(CloneProtocolModel, FollowsTheStrokesOfItsMask)
{
    ListedMask listed(QStringLiteral("Clone_Model"));
    CqvCloneProtocolModel model(listed.id, nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy showLast(&model, &CqvCloneProtocolModel::signalShowLastEntry);
    QSignalSpy toggled(&maskList(), &CqvMaskList::signalCloneProtocolToggled);

    listed.paint(3);
    EXPECT_EQ(insertedRows(inserted), (std::vector<int> {0, 1, 2}));
    EXPECT_EQ(showLast.size(), 3);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.entryAt(2).index, 2);
    EXPECT_TRUE(model.entryAt(2).active);
    for (int row : {-1, 3}) EXPECT_FALSE(model.entryAt(row).isValid()) << row;
    EXPECT_FALSE(model.index(3).isValid());
    EXPECT_EQ(model.flags(model.index(0)), Qt::ItemFlags(Qt::ItemIsEnabled));
    EXPECT_EQ(model.data(model.index(1), Qt::DisplayRole), QVariant(false));
    EXPECT_FALSE(model.data(model.index(1), Qt::DecorationRole).isValid());

    // A switched stroke updates its row in place; switching it to the state it has is silent.
    listed.mask->setPathActive(1, false);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().row(), 1);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), 1);
    EXPECT_FALSE(model.entryAt(1).active);
    EXPECT_EQ(model.data(model.index(1), Qt::EditRole), QVariant(true));
    listed.mask->setPathActive(1, false);
    EXPECT_EQ(changed.size(), 1);

    // An undone stroke leaves from the end.
    listed.mask->removePath(2);
    maskList().emitMaskContentChanged();
    ASSERT_EQ(removed.size(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 2);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(reset.size(), 0);

    // Another ID, the same ID again, no ID: the strip follows, resetting when nothing is left.
    toggled.clear();
    model.setMaskID(QStringLiteral("Clone_NoSuchMask"));
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(toggled.size(), 1);
    EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
    model.setMaskID(listed.id);
    EXPECT_EQ(model.rowCount(), 2);
    const int insertions = inserted.size();
    model.setMaskID(listed.id);
    EXPECT_EQ(inserted.size(), insertions);
    model.setMaskID(QString());
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(CloneProtocolModel, ToggleStepSwitchesTheStrokeAndAsksForAPreview)
{
    ListedMask listed(QStringLiteral("Clone_Toggle"));
    listed.paint(2);
    CqvCloneProtocolModel model(listed.id, nullptr);
    ASSERT_EQ(model.rowCount(), 2);
    QSignalSpy update(&model, &CqvCloneProtocolModel::signalUpdateFilter);
    QSignalSpy toggled(&maskList(), &CqvMaskList::signalCloneProtocolToggled);

    model.setPathActive(0, true);
    EXPECT_TRUE(listed.disabled(0));
    EXPECT_FALSE(listed.disabled(1));
    EXPECT_FALSE(model.entryAt(0).active);
    EXPECT_EQ(update.size(), 1);
    EXPECT_EQ(toggled.size(), 1);
    model.setPathActive(0, false);
    EXPECT_FALSE(listed.disabled(0));
    EXPECT_TRUE(model.entryAt(0).active);

    // Without the mask nothing happens.
    CqvCloneProtocolModel orphan(QStringLiteral("Clone_Gone"), nullptr);
    update.clear();
    orphan.setPathActive(0, true);
    EXPECT_EQ(update.size(), 0);
    EXPECT_FALSE(listed.disabled(0));
}

TEST(CloneProtocolView, SixStepsAt160PixelsScrollWithTheArrows)
{
    ListedMask listed(QStringLiteral("Clone_Six"));
    listed.paint(6);
    CqvCloneProtocolModel model(listed.id, nullptr);
    Strip strip(&model);
    strip.show();

    EXPECT_EQ(strip.view->capacity(), 4);
    EXPECT_EQ(strip.view->firstVisibleRow(), 2);
    EXPECT_EQ(strip.view->lastVisibleRow(), 5);
    EXPECT_TRUE(strip.left->isVisible());
    EXPECT_TRUE(strip.right->isVisible());
    EXPECT_FALSE(strip.left->isEnabled());
    EXPECT_TRUE(strip.right->isEnabled());
    // Row 2 is the rightmost tag, row 5 touches the left edge.
    EXPECT_EQ(strip.view->visualRect(model.index(2)), QRect(120, 0, 45, 20));
    EXPECT_EQ(strip.view->visualRect(model.index(5)).left(), 0);
    EXPECT_EQ(strip.view->indexAt(QPoint(130, 10)).row(), 2);
    EXPECT_EQ(strip.view->indexAt(QPoint(10, 10)).row(), 5);

    QTest::mouseClick(strip.right, Qt::LeftButton);
    QTest::mouseClick(strip.right, Qt::LeftButton);
    EXPECT_EQ(strip.view->firstVisibleRow(), 0);
    EXPECT_EQ(strip.view->lastVisibleRow(), 3);
    EXPECT_FALSE(strip.right->isEnabled());
    EXPECT_TRUE(strip.left->isEnabled());
    EXPECT_EQ(strip.view->visualRect(model.index(0)).left(), 120);
    QTest::mouseClick(strip.left, Qt::LeftButton);
    EXPECT_EQ(strip.view->firstVisibleRow(), 1);

    // scrollTo brings a hidden row in; a new stroke shows the newest steps again.
    strip.view->scrollTo(model.index(5));
    EXPECT_EQ(strip.view->lastVisibleRow(), 5);
    listed.paint(1);
    EXPECT_EQ(strip.view->firstVisibleRow(), 3);
    EXPECT_EQ(strip.view->lastVisibleRow(), 6);

    // Hidden, the strip hides its buttons; the protocol emptied, they stay hidden.
    strip.view->hide();
    EXPECT_FALSE(strip.left->isVisible());
    EXPECT_FALSE(strip.right->isVisible());
    strip.view->show();
    EXPECT_TRUE(strip.left->isVisible());
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setMaskID(QString());
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(strip.view->firstVisibleRow(), 0);
    EXPECT_FALSE(strip.left->isVisible());
    EXPECT_FALSE(strip.right->isVisible());
}

TEST(CloneProtocolView, AHeldArrowRepeatsEvery200msUntilReleased)
{
    ListedMask listed(QStringLiteral("Clone_Held"));
    listed.paint(10);
    CqvCloneProtocolModel model(listed.id, nullptr);
    Strip strip(&model);
    strip.show();
    ASSERT_EQ(strip.view->firstVisibleRow(), 6);

    QTest::mousePress(strip.right, Qt::LeftButton);
    QTimer* repeat = nullptr;
    for (QTimer* timer : strip.view->findChildren<QTimer*>())
        if (timer->isActive() && timer->interval() == CqvCloneProtocolGraphicsView::kRepeatInterval) repeat = timer;
    ASSERT_NE(repeat, nullptr);
    EXPECT_EQ(strip.view->firstVisibleRow(), 6) << "the press alone does not move";
    for (int i = 0; i < 100 && strip.view->firstVisibleRow() > 4; ++i) QTest::qWait(20);
    EXPECT_EQ(strip.view->firstVisibleRow(), 4);
    QTest::mouseRelease(strip.right, Qt::LeftButton);
    EXPECT_FALSE(repeat->isActive());
    QTest::qWait(500);
    EXPECT_EQ(strip.view->firstVisibleRow(), 4) << "no repeat and no click after the release";

    // Held to the end, the repeat stops with the disabled button.
    QTest::mousePress(strip.right, Qt::LeftButton);
    for (int i = 0; i < 200 && strip.view->firstVisibleRow() > 0; ++i) QTest::qWait(20);
    EXPECT_EQ(strip.view->firstVisibleRow(), 0);
    EXPECT_FALSE(strip.right->isEnabled());
    QTest::qWait(300);
    EXPECT_FALSE(repeat->isActive());
}

// The panel closed with its strip: the arrows are destroyed before and after the strip, and
// their last events reach the strip while it lives. Under the sanitizer build a look at them as
// tool buttons there stopped the program; the strip that is left goes on scrolling.
TEST(CloneProtocolView, ArrowsDestroyedBeforeTheStripLeaveItWhole)
{
    ListedMask listed(QStringLiteral("Clone_Closed"));
    listed.paint(6);
    CqvCloneProtocolModel model(listed.id, nullptr);
    auto strip = std::make_unique<Strip>(&model);
    strip->show();
    ASSERT_TRUE(strip->right->isVisible());
    delete strip->right;
    strip->view->scrollTo(model.index(5));
    EXPECT_EQ(strip->view->lastVisibleRow(), 5);
    strip->view->scrollTo(model.index(0));
    EXPECT_EQ(strip->view->firstVisibleRow(), 0);
    delete strip->left;
    listed.paint(1);
    EXPECT_EQ(strip->view->lastVisibleRow(), 6);
    strip.reset();
}

TEST(CloneProtocolView, AClickOnAStepSwitchesItsStrokeWithAnUndoRequest)
{
    ListedMask listed(QStringLiteral("Clone_Click"));
    CqvCloneProtocolModel model(listed.id, nullptr);
    Strip strip(&model);
    strip.show();
    // Three strokes painted while the strip is shown: fewer than fit, so the newest touches
    // the left edge and the tag numbered 1 is the rightmost.
    listed.paint(3);
    EXPECT_EQ(strip.view->visualRect(model.index(2)).left(), 0);
    EXPECT_EQ(strip.view->visualRect(model.index(0)).left(), 80);
    QSignalSpy undo(&model, &CqvCloneProtocolModel::signalPrepareUndo);
    QSignalSpy update(&model, &CqvCloneProtocolModel::signalUpdateFilter);

    const QColor white = topOutline(strip.picture(), 40);
    strip.clickAt(60);
    ASSERT_EQ(undo.size(), 1);
    EXPECT_EQ(undo[0][0].toInt(), 1);
    EXPECT_EQ(undo[0][1].toBool(), true);
    EXPECT_EQ(update.size(), 1);
    EXPECT_TRUE(listed.disabled(1));
    EXPECT_FALSE(listed.disabled(0));
    // The outline turns dark red (108, 0, 28), blended by the antialiasing.
    const QColor red = topOutline(strip.picture(), 40);
    EXPECT_GT(white.green() - red.green(), 80) << white.name().toStdString() << " " << red.name().toStdString();
    EXPECT_GT(red.red(), red.green() + 30) << red.name().toStdString();

    strip.clickAt(60);
    ASSERT_EQ(undo.size(), 2);
    EXPECT_EQ(undo[1][0].toInt(), 1);
    EXPECT_EQ(undo[1][1].toBool(), false);
    EXPECT_FALSE(listed.disabled(1));
    EXPECT_EQ(topOutline(strip.picture(), 40), white);

    // Right of the tag numbered 1, or on a disabled strip, a click changes nothing.
    strip.clickAt(140);
    emit model.signalEnableView(false);
    EXPECT_FALSE(strip.view->isEnabled());
    // A disabled strip paints grey tags.
    const QColor middle = strip.picture().pixelColor(20, 10);
    EXPECT_EQ(middle.red(), middle.green());
    EXPECT_EQ(middle.green(), middle.blue());
    strip.clickAt(60);
    EXPECT_EQ(undo.size(), 2);
    EXPECT_FALSE(listed.disabled(1));
    EXPECT_FALSE(listed.disabled(0));
}
