/*
 * Shows the light table in a real window and checks how its panel opens, changes mode, is dragged
 * and closes, and how the bottom handle follows and changes the labels and ratings of the selected
 * files. Clicks on the bottom handle's buttons reach the splitter, which moves the panel by time
 * lines; a case finishes the running line before it reads the settled sizes. The thumbnail
 * controller is shared state that outlives each window, so the fixture sets its values before
 * building the widgets and detaches its own objects from it afterwards.
 */
#include "LightTable/qvHDRPreviewWidget.h"
#include "LightTable/qvZRXModeButton.h"
#include "LightTable/qvZRXSplitter.h"
#include "LightTable/qvZRXThumbnailGraphicsView.h"
#include "LightTable/qvZRXThumbnailModel.h"
#include "LightTable/qvZRXThumbnailWidget.h"
#include "LightTable/qvZRXVoteArea.h"

#include "qvTestLightTableFolder.h"
#include "qvTestTimeLines.h"

#include <QtCore/QTimeLine>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSlider>
#include <QtWidgets/QVBoxLayout>

#include <memory>

namespace {

// The light table as the document window assembles it: the splitter over the bottom handle in
// one container, the preview above the panel in the splitter.
class ZRXSplitter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The controller keeps what an earlier case left in it, so each value the cases count on
        // is set again here, before the widgets that show it exist.
        CqvZRXThumbnailController& controller = CqvTestLightTableFolder::controller();
        controller.setThumbnailMode(1);
        controller.setThumbnailAreaHeight(400);
        controller.setZoomFactor(235);
        controller.setToggleAction(&m_toggle);
        // Disabled at the start, so that a case finding it enabled knows that the splitter did it.
        m_toggle.setEnabled(false);

        m_window.reset(new QWidget);
        auto* layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        m_splitter = new CqvZRXSplitter(m_window.get());
        m_preview = new CqvHDRPreviewWidget;
        m_panel = new CqvZRXThumbnailWidget(m_splitter);
        m_handle = new CqvZRXThumbnailBottomHandle(m_splitter);
        m_splitter->addViews(m_preview, m_panel);
        m_splitter->setBottomHandle(m_handle);
        layout->addWidget(m_splitter);
        // Adding the handle to the layout makes the window its parent in place of the splitter, so
        // it lies below the splitter and is no pane of it.
        layout->addWidget(m_handle);
        m_window->resize(900, 800);
        m_window->show();
        // The sizes mean something only once the window is on screen and laid out, hence a fatal
        // check.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void TearDown() override
    {
        // The window takes all its child widgets with it. The controller stays, so it must then
        // forget the action, which dies with the fixture, and the view that has just been deleted.
        m_window.reset();
        CqvZRXThumbnailController& controller = CqvTestLightTableFolder::controller();
        controller.setToggleAction(nullptr);
        controller.thumbnailModel()->setView(nullptr);
    }

    // The panel's height once the splitter has laid its children out, as the user sees it.
    int panelHeight() const
    {
        // Layout changes arrive as posted events; without handling them first, sizes() could still
        // give the heights from before the last change. Pane 0 is the preview, pane 1 the panel.
        QCoreApplication::processEvents();
        return m_splitter->sizes().value(1);
    }
    // The name is the button's object name and must match exactly, as findChild gives null for an
    // unknown one.
    void clickMode(const char* name) { QTest::mouseClick(m_handle->findChild<CqvZRXModeButton*>(name), Qt::LeftButton); }
    // Drags the handle above the panel with the left button held, to leave the panel `height`
    // pixels.
    void dragHandle(int height)
    {
        // QSplitter numbers a handle by the pane after it, so handle 1 is the one between preview
        // and panel. The events are sent straight to it and handled before sendEvent returns,
        // which lets the checks between them see the state in mid-drag.
        QSplitterHandle* handle = m_splitter->handle(1);
        QCoreApplication::processEvents();
        // The handle's top has to end at the splitter's height less the handle and the wanted
        // panel. In a splitter 700 high with a handle of 6 at y 294, a panel of 250 needs the top
        // at 444, so dy is 150.
        const int dy = m_splitter->height() - m_splitter->handleWidth() - height - handle->y();
        const QPoint start = handle->rect().center();
        const QPoint end = start + QPoint(0, dy);
        QMouseEvent press(QEvent::MouseButtonPress, start, handle->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(handle, &press);
        EXPECT_TRUE(m_preview->isFastScaling()) << "the preview scales fast while the handle is held";
        // No button causes a move, so the held left button appears only in the set of pressed
        // buttons.
        QMouseEvent move(QEvent::MouseMove, end, handle->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(handle, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, end, handle->mapToGlobal(end), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(handle, &release);
        EXPECT_FALSE(m_preview->isFastScaling());
    }
    CqvZRXThumbnailObj* objectNamed(const char* name) const
    {
        // Rows are looked up by name because the view shows a proxy model, whose order need not be
        // that of the file list above.
        return CqvTestLightTableFolder::objectAt(CqvTestLightTableFolder::proxyRow(QLatin1String(name)));
    }
    void select(const QStringList& names)
    {
        QItemSelectionModel* selection = m_panel->thumbnailView()->selectionModel();
        selection->clearSelection();
        // Each call adds a whole row to the selection, so the old one is cleared first; an empty
        // list therefore just deselects.
        for (const QString& name : names)
            selection->select(selection->model()->index(CqvTestLightTableFolder::proxyRow(name), 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    CqvTestLightTableFolder m_folder{{QStringLiteral("one.jpg"), QStringLiteral("two.jpg"), QStringLiteral("three.jpg")}};
    QAction m_toggle{QStringLiteral("Light table"), nullptr};
    std::unique_ptr<QWidget> m_window;
    // These four belong to the window through Qt's parent chain and must not be used after
    // TearDown resets it.
    CqvZRXSplitter* m_splitter = nullptr;
    CqvHDRPreviewWidget* m_preview = nullptr;
    CqvZRXThumbnailWidget* m_panel = nullptr;
    CqvZRXThumbnailBottomHandle* m_handle = nullptr;
};

} // namespace

TEST_F(ZRXSplitter, TheOpeningIsInstantAndLaterModeChangesAnimateThePanel)
{
    EXPECT_FALSE(m_panel->isVisible());
    EXPECT_FALSE(m_handle->isVisible());
    m_splitter->toggleZRX();
    EXPECT_TRUE(m_splitter->isOpen());
    EXPECT_TRUE(m_panel->isVisible());
    EXPECT_TRUE(m_handle->isVisible());
    EXPECT_TRUE(m_preview->isZRXDisplay());
    EXPECT_EQ(m_splitter->modeTimeLine()->state(), QTimeLine::NotRunning) << "the first change runs at once";
    EXPECT_NEAR(panelHeight(), 400, 2) << "the split mode's stored height less the handle's share";
    EXPECT_TRUE(m_toggle.isEnabled());
    // The bottom handle lies outside the splitter, yet its height counts as available to the
    // panel.
    EXPECT_EQ(m_splitter->panelAvailableSize().height(), m_splitter->height() + m_handle->height());

    struct Step
    {
        const char* button;
        int mode;
        QTimeLine::Direction direction;
        // the panel's heights the animation runs between: the stored thumbnail height, the whole
        // height or nothing
        enum { Stored, Whole, Nothing } from, to;
    };
    // Each row starts in the mode the row before ended in, the first in the split mode, so their
    // order matters. Together they cover all six changes between the three modes. Going from 0 to
    // 2 starts at the stored height, not at the whole one, while going from 2 to 0 runs up to the
    // whole height.
    const Step steps[] = {
        {"overviewPBN", 0, QTimeLine::Forward, Step::Stored, Step::Whole},
        {"previewPBN", 2, QTimeLine::Backward, Step::Stored, Step::Nothing},
        {"overviewPreviewPBN", 1, QTimeLine::Forward, Step::Nothing, Step::Stored},
        {"overviewPBN", 0, QTimeLine::Forward, Step::Stored, Step::Whole},
        {"overviewPreviewPBN", 1, QTimeLine::Backward, Step::Whole, Step::Stored},
        {"previewPBN", 2, QTimeLine::Backward, Step::Stored, Step::Nothing},
        {"overviewPBN", 0, QTimeLine::Forward, Step::Nothing, Step::Whole},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        // Read before the click, since only leaving the split mode stores a new height.
        const int previousMode = m_splitter->thumbnailMode();
        // leaving the split mode stores the panel's height + 2, which gives that height back
        const int stored = previousMode == 1 ? panelHeight() + 2 : m_splitter->thumbnailHeight();
        m_toggle.setEnabled(false);
        clickMode(step.button);
        EXPECT_EQ(m_splitter->thumbnailHeight(), stored);
        QTimeLine* line = m_splitter->modeTimeLine();
        ASSERT_EQ(line->state(), QTimeLine::Running);
        EXPECT_EQ(line->duration(), 300);
        EXPECT_EQ(line->direction(), step.direction);
        const auto height = [&](int which) {
            return which == Step::Stored ? stored : which == Step::Whole ? m_splitter->height() : 0;
        };
        const int from = height(step.from);
        const int to = height(step.to);
        // The frames always run from low to high and the direction tells growing from shrinking.
        // From a whole height of 700 to a stored 402 the range is 402 to 700, run backward.
        EXPECT_EQ(line->startFrame(), qMin(from, to));
        EXPECT_EQ(line->endFrame(), qMax(from, to));
        EXPECT_TRUE(m_preview->isFastScaling());
        NqvTestTimeLines::finish(line);
        EXPECT_EQ(m_splitter->thumbnailMode(), step.mode);
        EXPECT_EQ(CqvTestLightTableFolder::controller().thumbnailMode(), step.mode);
        if (step.mode == 0)
            EXPECT_EQ(m_splitter->sizes().value(0), 0) << "the panel fills the height";
        else if (step.mode == 2)
            EXPECT_EQ(panelHeight(), 0);
        else
            EXPECT_NEAR(panelHeight(), stored, 2);
        EXPECT_FALSE(m_preview->isFastScaling());
        EXPECT_TRUE(m_toggle.isEnabled());
    }
    // Three of the steps leave the split mode, each storing 2 pixels more than the panel has. If
    // returning did not take them off again, 400 would have grown to 406, outside the tolerance.
    EXPECT_NEAR(m_splitter->thumbnailHeight(), 402, 2) << "the round trips keep the height";
}

TEST_F(ZRXSplitter, TheHandleDragsOnlyInTheSplitModeAndItsHeightIsKept)
{
    CqvZRXThumbnailController& controller = CqvTestLightTableFolder::controller();
    m_splitter->toggleZRX();

    // in the split mode: to a panel height of 250, which the controller keeps
    dragHandle(250);
    EXPECT_EQ(panelHeight(), 250);
    EXPECT_EQ(controller.thumbnailAreaHeight(), 250);

    const struct { const char* button; int mode; } others[] = {{"overviewPBN", 0}, {"previewPBN", 2}};
    for (const auto& other : others) {
        SCOPED_TRACE(other.button);
        clickMode(other.button);
        // The mode change must have ended, or its own resizing would be mistaken for an effect of
        // the drag.
        NqvTestTimeLines::finish(m_splitter->modeTimeLine());
        if (other.mode == 0) EXPECT_EQ(m_splitter->thumbnailHeight(), 252) << "leaving 250 stores 252";
        const QList<int> before = m_splitter->sizes();
        // The press still turns fast scaling on, as dragHandle expects in every mode; just the
        // sizes have to stay.
        dragHandle(300);
        EXPECT_EQ(m_splitter->sizes(), before) << "no drag outside the split mode";
    }
}

TEST_F(ZRXSplitter, ClosingShrinksThePanelOrDropsItAtOnceForOneFile)
{
    CqvZRXThumbnailController& controller = CqvTestLightTableFolder::controller();
    // Listens from before the first closing, so the count also proves that closing without a file
    // emits nothing.
    QSignalSpy opened(&controller, &CqvZRXThumbnailController::signalOpenFileList);
    m_splitter->toggleZRX();

    // closing with nothing to open: the panel shrinks from its height to nothing
    m_toggle.setEnabled(false);
    m_splitter->toggleZRX();
    EXPECT_FALSE(m_splitter->isOpen());
    EXPECT_FALSE(m_handle->isVisible()) << "the handle goes first";
    // Closing has a time line of its own, while opening again runs on the mode time line. Running
    // backward, it goes from the stored height down to nothing.
    QTimeLine* line = m_splitter->openCloseTimeLine();
    ASSERT_EQ(line->state(), QTimeLine::Running);
    EXPECT_EQ(line->direction(), QTimeLine::Backward);
    EXPECT_EQ(line->endFrame(), m_splitter->thumbnailHeight());
    NqvTestTimeLines::finish(line);
    EXPECT_EQ(panelHeight(), 0);
    EXPECT_FALSE(m_panel->isVisible());
    EXPECT_FALSE(m_preview->isZRXDisplay());
    EXPECT_TRUE(m_toggle.isEnabled());
    EXPECT_EQ(opened.count(), 0);

    // opened again (animated now), then closed to open one file: no animation, the file goes on
    m_splitter->toggleZRX();
    NqvTestTimeLines::finish(m_splitter->modeTimeLine());
    EXPECT_NEAR(panelHeight(), m_splitter->thumbnailHeight(), 2);
    const QString file = m_folder.path(QStringLiteral("two.jpg"));
    // The file has to be named before the toggle, as it is what makes this closing skip the
    // animation.
    controller.openFile(file);
    m_splitter->toggleZRX();
    EXPECT_EQ(m_splitter->openCloseTimeLine()->state(), QTimeLine::NotRunning);
    EXPECT_EQ(panelHeight(), 0);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.first().at(0).toStringList(), QStringList{file});
}

TEST_F(ZRXSplitter, TheBottomHandleShowsAndSetsTheSharedLabelAndRating)
{
    CqvZRXThumbnailController& controller = CqvTestLightTableFolder::controller();
    m_splitter->toggleZRX();
    QSlider* slider = m_handle->sizeSlider();
    EXPECT_EQ(slider->minimum(), 100);
    EXPECT_EQ(slider->maximum(), 400);
    EXPECT_EQ(slider->singleStep(), 5);
    EXPECT_EQ(slider->value(), 235) << "from the controller's zoom factor";

    CqvZRXThumbnailObj* one = objectNamed("one.jpg");
    CqvZRXThumbnailObj* two = objectNamed("two.jpg");
    ASSERT_TRUE(one && two);
    struct Case
    {
        int colorOne, colorTwo, voteOne, voteTwo;
        int checked, vote;
    };
    // Values both files share are shown; differing ones show as 0 for the label and -1 for the
    // rating, just like none at all. Labels 2 and 5 give 0, ratings 0 and 4 give -1. A rating of 0
    // is a real one, distinct from -1.
    const Case cases[] = {{2, 2, 3, 3, 2, 3}, {2, 5, 3, 3, 0, 3}, {1, 1, 0, 4, 1, -1}, {0, 0, -1, -1, 0, -1}};
    for (const Case& c : cases) {
        one->setColor(c.colorOne);
        two->setColor(c.colorTwo);
        one->setVoting(c.voteOne);
        two->setVoting(c.voteTwo);
        // Emitted directly, so the handle is tested without a selection in the view; the objects
        // are changed first because the handle is read right after.
        emit controller.signalThumbnailSelection({one, two});
        EXPECT_EQ(m_handle->colorGroup()->checkedId(), c.checked) << c.colorOne << "/" << c.colorTwo;
        EXPECT_EQ(m_handle->voteArea()->vote(), c.vote) << c.voteOne << "/" << c.voteTwo;
    }
    emit controller.signalThumbnailSelection({});
    EXPECT_EQ(m_handle->colorGroup()->checkedId(), 0);

    one->setColor(3);
    one->setVoting(2);
    emit controller.signalThumbnailSelection({one});
    // Saving a picture does not create its directory.
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(m_handle->grab().save(QStringLiteral(QV_SCREENS_DIR "/lighttable-bottom-handle.png")));

    // a click labels the selection, a second click on the same colour takes the label away
    select({QStringLiteral("one.jpg"), QStringLiteral("two.jpg")});
    auto* red = m_handle->findChild<CqvZRXColorRadioButton*>("redLabelRBN");
    auto* blue = m_handle->findChild<CqvZRXColorRadioButton*>("blueLabelRBN");
    ASSERT_TRUE(red && blue);
    QTest::mouseClick(blue, Qt::LeftButton, {}, blue->rect().center());
    EXPECT_EQ(one->color(), 4);
    EXPECT_EQ(two->color(), 4);
    EXPECT_TRUE(blue->isChecked());
    QTest::mouseClick(red, Qt::LeftButton, {}, red->rect().center());
    EXPECT_EQ(one->color(), 1);
    // Exclusive radio buttons normally stay checked when clicked again; these give up the check
    // and set the label to 0 on the whole selection.
    QTest::mouseClick(red, Qt::LeftButton, {}, red->rect().center());
    EXPECT_EQ(one->color(), 0);
    EXPECT_EQ(two->color(), 0);
    EXPECT_EQ(m_handle->colorGroup()->checkedId(), 0) << "all five unchecked";

    // a rating on the stars goes to the selection as well
    QTest::mouseClick(m_handle->voteArea(), Qt::LeftButton, {}, QPoint(70, m_handle->voteArea()->height() / 2));
    EXPECT_EQ(one->voting(), 2);
    EXPECT_EQ(two->voting(), 2);
    select({});
}

