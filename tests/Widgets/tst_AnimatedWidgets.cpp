/*
 * These tests drive the animated label, the wait spinner and the moving fade-out overlay mostly by
 * calling their tick slots directly, so each frame is reached without waiting for a timer. They
 * check frame counts, sizes, angles and geometry after each call. GIF input is written into a
 * temporary folder for each test, except for the scanner animation, which comes from the program's
 * resources. Only the end of the moving fade runs in real time, through waitUntil(), because the
 * overlay deletes itself there.
 */
#include "Widgets/qvAnimatedLabel.h"
#include "Widgets/qvAnimatedWaitLabel.h"
#include "Widgets/qvMovingFadeoutWidget.h"
#include "qvWidgetTestSupport.h"

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeLine>
#include <QtGui/QImageReader>
#include <gtest/gtest.h>

namespace {
// A 4 x 3 one-frame GIF, white with a black top-left pixel, made here so the test owns it.
QString writeOneFrameGif(const QTemporaryDir& dir)
{
    static const unsigned char gif[] = {
        'G', 'I', 'F', '8', '9', 'a', 4, 0, 3, 0, 0x80, 0, 0,
        0xff, 0xff, 0xff, 0, 0, 0,                                   // palette: white, black
        0x21, 0xf9, 4, 0, 0, 0, 0, 0,                                // graphic control
        0x2c, 0, 0, 0, 0, 4, 0, 3, 0, 0,                             // image descriptor
        2, 3, 0x8c, 0x8f, 0x09, 0, 0x3b};
    const QString path = dir.filePath(QStringLiteral("one.gif"));
    // The file is closed, and its bytes flushed, when this object goes out of scope on return, so
    // the caller gets the path of a finished file.
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(reinterpret_cast<const char*>(gif), sizeof(gif));
    return path;
}
} // namespace

TEST(AnimatedLabel, oneFrameAnimationCountsALoopPerTickAndStopsAtTheLimit)
{
    // Declared before the label, so the folder and the GIF in it are removed only after the label
    // is gone.
    QTemporaryDir dir;
    CqvAnimatedLabel label;
    ASSERT_TRUE(label.loadAnimation(writeOneFrameGif(dir)));
    EXPECT_EQ(label.frameCount(), 1);
    label.setLoopCount(3);
    label.slotPlay();
    ASSERT_TRUE(label.isPlaying());
    // No event loop runs between these calls, so a timer started by slotPlay() cannot add ticks of
    // its own. With a single frame every tick completes a loop: ticks 1 and 2 give counts 1 and 2,
    // still below the limit of 3.
    for (int tick = 1; tick <= 2; ++tick) {
        label.slotChangeFrame();
        EXPECT_EQ(label.completedLoops(), tick);
        EXPECT_TRUE(label.isPlaying()) << tick;
    }
    // The third tick reaches the limit. The label stops and its loop count goes back to 0 instead
    // of staying at 3.
    label.slotChangeFrame();
    EXPECT_FALSE(label.isPlaying());
    EXPECT_EQ(label.completedLoops(), 0);
    EXPECT_EQ(label.currentFrame(), 0);
}

TEST(AnimatedLabel, framesShrinkToTheDisplaySizeButAreNeverEnlarged)
{
    QTemporaryDir dir;
    CqvAnimatedLabel label;
    ASSERT_TRUE(label.loadAnimation(writeOneFrameGif(dir)));
    EXPECT_EQ(label.pixmap(Qt::ReturnByValue).size(), QSize(4, 3));
    // A display size ten times the frame's own has no effect: the picture stays 4 x 3.
    label.setDisplaySize(40, 30);
    EXPECT_EQ(label.pixmap(Qt::ReturnByValue).size(), QSize(4, 3));

    // the drawn scanner plays several frames and stays within its own size
    CqvAnimatedLabel scanner;
    ASSERT_TRUE(scanner.loadAnimation(QStringLiteral(":/QV8_items/Animations/Scanner.gif")));
    EXPECT_GT(scanner.frameCount(), 1);
    EXPECT_EQ(scanner.pixmap(Qt::ReturnByValue).size(), QSize(158, 14));
    // The width is the tighter bound: 79 / 158 is one half, so the height of 14 becomes 7 although
    // 79 would be allowed.
    scanner.setDisplaySize(79, 79);
    EXPECT_EQ(scanner.pixmap(Qt::ReturnByValue).size(), QSize(79, 7)); // aspect ratio kept
    // A tick moves on by one frame even though slotPlay() was not called here.
    scanner.slotChangeFrame();
    EXPECT_EQ(scanner.currentFrame(), 1);
}

TEST(AnimatedLabel, unreadableOrEmptyFilesLeaveTheLabelAsItWas)
{
    QTemporaryDir dir;
    QFile junk(dir.filePath(QStringLiteral("junk.gif")));
    junk.open(QIODevice::WriteOnly);
    junk.write("GIF89a");
    // Closed before the label opens the same file, otherwise the bytes could still sit in the
    // write buffer.
    junk.close();
    CqvAnimatedLabel label;
    label.setText(QStringLiteral("before"));
    EXPECT_FALSE(label.loadAnimation(dir.filePath(QStringLiteral("missing.gif"))));
    EXPECT_FALSE(label.loadAnimation(junk.fileName()));
    EXPECT_EQ(label.text(), QStringLiteral("before"));
    // With nothing loaded, a request to play is ignored.
    label.slotPlay();
    EXPECT_FALSE(label.isPlaying());
}

TEST(AnimatedWaitLabel, startsCentredUnrotatedTurnsOnceIn180TicksAndParksWhenStopped)
{
    QWidget parent;
    parent.resize(300, 200);
    CqvAnimatedWaitLabel label(&parent);
    // Showing a parent also shows its children unless they were hidden explicitly, so the next
    // check proves that the label hides itself until start().
    parent.show();
    EXPECT_FALSE(label.isVisible());
    EXPECT_EQ(label.size(), QSize(62, 62));
    label.start();
    EXPECT_TRUE(label.isVisible());
    EXPECT_TRUE(label.isSpinning());
    // The free space is halved on both axes: (300 - 62) / 2 = 119 and (200 - 62) / 2 = 69.
    EXPECT_EQ(label.pos(), QPoint((300 - 62) / 2, (200 - 62) / 2));
    EXPECT_TRUE(label.rotation().isIdentity());
    label.slotWaitTimerFinished();
    EXPECT_EQ(label.angle(), 2);
    EXPECT_FALSE(label.rotation().isIdentity());
    // the pivot is the centre: it stays where it is
    EXPECT_EQ(label.rotation().map(QPointF(31, 31)), QPointF(31, 31));
    // One tick was made above, so 179 more complete the turn: 180 ticks of 2 degrees are 360,
    // which wraps to 0 and gives the identity transform again.
    for (int tick = 1; tick < 180; ++tick) label.slotWaitTimerFinished();
    EXPECT_EQ(label.angle(), 0);
    EXPECT_TRUE(label.rotation().isIdentity());
    label.stop();
    EXPECT_FALSE(label.isVisible());
    EXPECT_FALSE(label.isSpinning());
    EXPECT_EQ(label.pos(), QPoint(-30, -30));
}

TEST(MovingFadeoutWidget, stepsTowardsItsGoalByTheFrameDivisorAndRestsThereWhileTheFadeEnds)
{
    QWidget parent;
    parent.resize(300, 300);
    parent.show();
    QPixmap image(200, 200);
    image.fill(Qt::darkBlue);
    // The widget deletes itself after its fade. The QPointer turns null then, which is what the
    // wait at the end of the test looks for.
    QPointer<CqvMovingFadeoutWidget> widget = new CqvMovingFadeoutWidget(&parent);
    widget->setDuration(300);
    // The movement takes half of the whole duration, so the widget rests on its goal during the
    // second half of the fade.
    EXPECT_EQ(widget->movingTimeLine()->duration(), 150);
    QList<int> durations;
    for (auto* line : widget->findChildren<QTimeLine*>()) durations.append(line->duration());
    EXPECT_TRUE(durations.contains(300)); // the fade runs the whole time

    struct Case { int frame; QRect expected; };
    // The frame number divides the way to the goal, and fractions are dropped. At frame 100 the
    // position moves 100 / 100 = 1 and the size changes by -180 / 100, cut to -1, which gives 199.
    // Frame 2 lands halfway, at 50 and 110, and frame 1 on the goal itself.
    const Case cases[] = {{100, QRect(1, 1, 199, 199)}, {2, QRect(50, 50, 110, 110)}, {1, QRect(100, 100, 20, 20)}};
    widget->moveAndFadeOut(image, QRect(0, 0, 200, 200), QRect(100, 100, 20, 20));
    // With the movement stopped, only the direct slot calls below place the widget. The fade is
    // not stopped, but it cannot end and delete the widget before the event loop runs in
    // waitUntil().
    widget->movingTimeLine()->stop();
    for (const auto& c : cases) {
        widget->slotMovingTimeLineChanged(c.frame);
        EXPECT_EQ(widget->geometry(), c.expected) << c.frame;
    }
    // a component that moves less than 100 pixels keeps its start value at frame 100
    widget->moveAndFadeOut(image, QRect(10, 10, 50, 50), QRect(60, 10, 40, 40));
    widget->movingTimeLine()->stop();
    // The differences are 50 in x, 0 in y and -10 in both sizes. Divided by 100, each becomes 0.
    widget->slotMovingTimeLineChanged(100);
    EXPECT_EQ(widget->geometry(), QRect(10, 10, 50, 50));

    // left to run, it ends on the goal and removes itself after the fade
    widget->movingTimeLine()->start();
    // The geometry is recorded inside the signal, since the widget no longer exists once the wait
    // is over.
    QRect atFinish;
    QObject::connect(widget, &CqvFadeoutWidget::signalFadeoutFinished, [&] { atFinish = widget->geometry(); });
    ASSERT_TRUE(waitUntil([&] { return widget.isNull(); }));
    EXPECT_EQ(atFinish, QRect(60, 10, 40, 40));
}

TEST(AnimatedLabel, aFileWithoutFramesLeavesALabelThatPlaysNothing)
{
    QTemporaryDir dir;
    QFile junk(dir.filePath(QStringLiteral("header-only.gif")));
    junk.open(QIODevice::WriteOnly);
    junk.write("GIF89a");
    junk.close();
    CqvAnimatedLabel label;
    ASSERT_TRUE(label.loadAnimation(writeOneFrameGif(dir)));
    // The reader takes the file as an animation and finds nothing in it.
    ASSERT_TRUE(QImageReader(junk.fileName()).canRead());
    // Unlike a missing file, this one costs the label what it had: the frame count falls from 1 to
    // 0.
    EXPECT_FALSE(label.loadAnimation(junk.fileName()));
    EXPECT_EQ(label.frameCount(), 0);
    label.slotPlay();
    EXPECT_FALSE(label.isPlaying());
    // An unreadable file changes nothing: the frames loaded before stay.
    ASSERT_TRUE(label.loadAnimation(writeOneFrameGif(dir)));
    EXPECT_FALSE(label.loadAnimation(dir.filePath(QStringLiteral("missing.gif"))));
    EXPECT_EQ(label.frameCount(), 1);
}
