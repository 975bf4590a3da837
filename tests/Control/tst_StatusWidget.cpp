/*
 * Drives a CqvStatusWidget that is never shown and reads its child labels and progress bar to see
 * what a signal or slot call left there. The tests emit the signals of a prescan or a process by
 * hand, so no scan has to run. A run becomes the followed one through its signalInitStatusWidget,
 * connected to slotInitAndConnect, or through a direct attachProcess call. What a later emit may
 * change depends on which run is attached at that moment, so the order of the emits matters.
 */
#include "Control/qvPrescan.h"
#include "Control/qvProcess.h"
#include "Preview/Scanner/qvStatusWidget.h"
#include "qvProcessTestSupport.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

#include <gtest/gtest.h>

using namespace NqvProcessTest;

namespace {
// Finds the children by object name, so a renamed child gives a null pointer here. The first test
// asserts that all five were found, and the other tests rely on that. The children belong to the
// widget, which must outlive the view.
struct SqvStatusView
{
    explicit SqvStatusView(const CqvStatusWidget& widget)
        : title(widget.findChild<QLabel*>(QStringLiteral("status_title_LBL"))),
          count(widget.findChild<QLabel*>(QStringLiteral("status_count_LBL"))),
          state(widget.findChild<QLabel*>(QStringLiteral("status_state_LBL"))),
          percent(widget.findChild<QLabel*>(QStringLiteral("progressLabel"))),
          bar(widget.findChild<QProgressBar*>(QStringLiteral("status_PGB")))
    { }
    QLabel* title;
    QLabel* count;
    QLabel* state;
    QLabel* percent;
    QProgressBar* bar;
};

// A prescan that never scans: its source cannot be set up, so nothing of it runs meanwhile.
SqvPrescanParameters idlePrescan()
{
    SqvPrescanParameters parameters;
    parameters.sourcePaths = QStringList {QStringLiteral("scnr:NoSuchScanner")};
    return parameters;
}

class StatusWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override { setUpProcessTests(); }
};
} // namespace

TEST_F(StatusWidgetTest, ANewWidgetIsClearedAndCountsFromOne)
{
    CqvStatusWidget widget;
    SqvStatusView view(widget);
    ASSERT_TRUE(view.title && view.count && view.state && view.percent && view.bar);
    EXPECT_EQ(widget.objectName(), QStringLiteral("statusWidget"));
    EXPECT_EQ(widget.width(), 310);
    EXPECT_TRUE(view.title->text().isEmpty());
    EXPECT_TRUE(view.state->text().isEmpty());
    EXPECT_TRUE(view.count->text().isEmpty());
    // isVisibleTo asks whether the label would show if the widget did. isVisible would be false
    // for any child here, as the widget itself is not shown.
    EXPECT_FALSE(view.count->isVisibleTo(&widget));
    EXPECT_EQ(widget.currentCount(), 1);
    widget.setCount(2, 5);
    EXPECT_EQ(view.count->text(), QStringLiteral("2/5"));
    EXPECT_EQ(widget.currentCount(), 2);
}

TEST_F(StatusWidgetTest, TheSameProgressTwiceChangesNothing)
{
    CqvStatusWidget widget;
    SqvStatusView view(widget);
    widget.slotUpdateProgressPercentage(37);
    EXPECT_EQ(view.percent->text(), QStringLiteral("37%"));
    EXPECT_EQ(view.bar->value(), 37);
    // A marker written past the widget: if the second 37 were displayed again, the label would
    // read "37%" and the marker would be gone.
    view.percent->setText(QStringLiteral("untouched"));
    widget.slotUpdateProgressPercentage(37);
    EXPECT_EQ(view.percent->text(), QStringLiteral("untouched"));
    // The widget's own signal leads to the same display. 0 differs from the last value 37, so this
    // time the marker is replaced.
    emit widget.signalUpdateProgress(0);
    EXPECT_EQ(view.percent->text(), QStringLiteral("0%"));
    EXPECT_EQ(view.bar->value(), 0);
}

TEST_F(StatusWidgetTest, ARunAttachesItselfAndAReplacedRunIsNoLongerFollowed)
{
    CqvStatusWidget widget;
    SqvStatusView view(widget);
    CqvPrescan prescan(idlePrescan(), nullptr, QStringLiteral("(back)"));
    // slotInitAndConnect takes no argument and yet attaches the emitting run, so it has to be
    // reached through a signal of that run.
    QObject::connect(&prescan, SIGNAL(signalInitStatusWidget()), &widget, SLOT(slotInitAndConnect()));
    emit prescan.signalInitStatusWidget();
    EXPECT_EQ(widget.attachedProcess(), &prescan);
    EXPECT_EQ(view.title->text(), QStringLiteral("Prescan (back)"));
    // A prescan is no scan of a batch.
    EXPECT_FALSE(view.count->isVisibleTo(&widget));
    emit prescan.signalState(QStringLiteral("Reading"));
    EXPECT_EQ(view.state->text(), QStringLiteral("Reading"));
    emit prescan.signalUpdateProgress(12);
    EXPECT_EQ(view.percent->text(), QStringLiteral("12%"));

    SqvProcessParameters parameters = scanParameters();
    parameters.outputResolutionX = 300.0;
    CqvProcess process(parameters, nullptr, nullptr);
    QObject::connect(&process, SIGNAL(signalInitStatusWidget()), &widget, SLOT(slotInitAndConnect()));
    // The process takes over while the prescan is still alive and still connected to
    // slotInitAndConnect. The prescan's emits further down therefore test that the widget turns
    // them away, not that a connection is missing.
    emit process.signalInitStatusWidget();
    EXPECT_EQ(widget.attachedProcess(), &process);
    EXPECT_TRUE(view.count->isVisibleTo(&widget));
    EXPECT_EQ(view.title->text(), process.getProcessTitle());
    emit process.signalRefreshLabelTitle(QStringLiteral("300DPI -> scan.tif"));
    EXPECT_EQ(view.title->text(), QStringLiteral("300DPI -> scan.tif"));
    emit process.signalUpdateProgress(55);
    EXPECT_EQ(view.percent->text(), QStringLiteral("55%"));
    // Together with the 55 percent and the title this is the display that the prescan's later
    // emits must leave as it is.
    emit process.signalState(QStringLiteral("Processing..."));

    // The replaced prescan reaches the widget no more, and cannot attach itself again.
    emit prescan.signalState(QStringLiteral("Cancelled"));
    emit prescan.signalUpdateProgress(90);
    emit prescan.signalClearScannerStatus();
    emit prescan.signalInitStatusWidget();
    EXPECT_EQ(widget.attachedProcess(), &process);
    EXPECT_EQ(view.state->text(), QStringLiteral("Processing..."));
    EXPECT_EQ(view.percent->text(), QStringLiteral("55%"));
    EXPECT_EQ(view.title->text(), QStringLiteral("300DPI -> scan.tif"));

    // The attached run's own request clears the display.
    emit process.signalClearScannerStatus();
    EXPECT_TRUE(view.title->text().isEmpty());
    EXPECT_TRUE(view.state->text().isEmpty());
    EXPECT_EQ(view.percent->text(), QStringLiteral("0%"));
    EXPECT_FALSE(view.count->isVisibleTo(&widget));
}

TEST_F(StatusWidgetTest, AClearWithoutAttachedRunOrFromARoughScanIsCarriedOut)
{
    CqvStatusWidget widget;
    SqvStatusView view(widget);
    // Written straight into the label, since no run is attached that could send a state.
    view.state->setText(QStringLiteral("Rough scan done."));
    widget.slotClearStatusWidget();
    EXPECT_TRUE(view.state->text().isEmpty());

    CqvPrescan prescan(idlePrescan(), nullptr, QString());
    widget.attachProcess(&prescan);
    emit prescan.signalState(QStringLiteral("Reading"));
    // Without sender while a run is attached: not the run's request.
    widget.slotClearStatusWidget();
    EXPECT_EQ(view.state->text(), QStringLiteral("Reading"));
    // With true the clear is carried out although a run is attached and there is no sender. It
    // resets the display only: the prescan stays attached.
    widget.slotClearStatusWidget(true);
    EXPECT_TRUE(view.state->text().isEmpty());
    EXPECT_EQ(widget.attachedProcess(), &prescan);
}
