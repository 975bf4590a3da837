/*
 * Drives a CqvImageFrame with a real loading thread and JPEG or TIFF files written to a temporary
 * folder, and checks which image the frame holds at each stage. A test passes setImage() a small
 * preview and an SqvItem, the thread turns that item into a path and loads the full image, and
 * settle() waits until the result has reached the frame. Image sizes tell preview and full image
 * apart. Folder and thread belong to the fixture, so they outlive the frames, which are local to
 * the tests.
 */
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileTIF.h"
#include "Image/qvBitmapT.h"
#include "LightTable/qvImageFrame.h"
#include "qvTestNegativeScan.h"
#include "qvTestBitmaps.h"
#include "qvTestPixels.h"
#include "qvTestEnv.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <map>

namespace {
// The frame and the thread receive its address, not a copy, so an item has to stay alive for as
// long as filePath() may be asked for it.
struct SqvItem
{
    QString path;
};

// The hot-folder and archive views give their own items; here an item is a file path.
class CqvItemLoadingThread : public CqvImageFrameLoadingThread
{
public:
    QString filePath() const override
    {
        // The cast is unchecked: whatever is passed to setImage() in these tests has to be an
        // SqvItem. Without a target the path is empty.
        const SqvItem* item = static_cast<const SqvItem*>(target());
        return item ? item->path : QString();
    }
};

QImage filled(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class ImageFrameTest : public ::testing::Test
{
protected:
    QString writeJpeg(const QString& name, const QSize& size, const QColor& colour)
    {
        const QString path = m_dir.filePath(name);
        // A failed save is reported but the path is still returned, so the test goes on and fails
        // again at its own size check.
        EXPECT_TRUE(filled(size, colour).save(path, "JPG", 100));
        return path;
    }
    // Lets the finished() of the last load reach the frame.
    void settle()
    {
        // Waiting for the thread is not enough, because its finished() crosses threads and is
        // delivered by the event loop. The assertion leaves settle() alone; the calling test
        // continues after a timeout.
        ASSERT_TRUE(m_thread.wait(NqvTestEnv::kPatienceMs));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    static QColor centre(const QImage& image) { return image.pixelColor(image.width() / 2, image.height() / 2); }

    QTemporaryDir m_dir;
    CqvItemLoadingThread m_thread;
};
} // namespace

TEST_F(ImageFrameTest, ShowsOnlyTheFullImageOfTheLastSelectedItem)
{
    // A has 100 times the pixels of B, 6,000,000 against 60,000, which makes it likely that its
    // load is still running when B is selected.
    SqvItem a{writeJpeg("a.jpg", QSize(3000, 2000), Qt::red)};
    SqvItem b{writeJpeg("b.jpg", QSize(300, 200), Qt::blue)};
    CqvImageFrame frame;
    frame.resize(200, 100);
    frame.setLoadingThread(&m_thread);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));

    QSignalSpy finished(&m_thread, &QThread::finished);
    frame.setImage(filled(QSize(30, 20), Qt::yellow), &a);
    frame.setImage(filled(QSize(30, 20), Qt::green), &b); // before A's load has ended
    EXPECT_EQ(centre(frame.fullImage()), QColor(Qt::green)); // B's preview at once
    settle();
    EXPECT_EQ(frame.fullImage().size(), QSize(300, 200));
    const QColor shown = centre(frame.fullImage());
    // JPEG does not keep colours exactly, so the loaded blue is judged by bounds, whereas the
    // preview above is compared exactly.
    EXPECT_GT(shown.blue(), 200);
    EXPECT_LT(shown.red(), 60);
    EXPECT_EQ(m_thread.filePath(), b.path);

    // B again: the caller's preview shows and nothing is loaded
    const int loads = finished.count();
    frame.setImage(filled(QSize(30, 20), Qt::green), &b);
    // Leaves a wrongly started load time to start and to end; without the pause the two checks
    // below could pass too early.
    QTest::qWait(200);
    EXPECT_FALSE(m_thread.isRunning());
    EXPECT_EQ(finished.count(), loads);
    EXPECT_EQ(frame.fullImage().size(), QSize(30, 20));

    // no object: the image is shown, the current object stays
    frame.setImage(QImage(), nullptr);
    EXPECT_TRUE(frame.shownImage().isNull());
    // If the call without an object had cleared the current one, B would count as new here and the
    // number of finished loads would rise.
    frame.setImage(filled(QSize(30, 20), Qt::green), &b);
    QTest::qWait(100);
    EXPECT_EQ(finished.count(), loads);
}

TEST_F(ImageFrameTest, ScalesIntoTheFrameCentredOnGrey)
{
    SqvItem big{writeJpeg("big.jpg", QSize(4000, 3000), QColor(200, 40, 40))};
    CqvImageFrame frame;
    frame.setFrameStyle(QFrame::Box);
    frame.resize(200, 100);
    frame.setLoadingThread(&m_thread);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    frame.setImage(QImage(), &big);
    settle();
    ASSERT_EQ(frame.fullImage().size(), QSize(4000, 3000));
    // The box takes one pixel on each side of 200 x 100, leaving 198 x 98. At 4:3 the height
    // decides: 98 * 4 / 3 = 130.67, cut to 130.
    EXPECT_EQ(frame.shownImage().size(), QSize(130, 98));

    const QImage grabbed = frame.grab().toImage();
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    grabbed.save(QStringLiteral(QV_SCREENS_DIR "/lighttable_image_frame.png"));
    // (200 - 130) / 2 = 35 on the left, (100 - 98) / 2 = 1 on top
    EXPECT_EQ(grabbed.pixelColor(20, 50), QColor(Qt::gray));
    // The picture covers x = 35 to 164, so 36 and 163 lie one pixel inside its edges while 20 and
    // 180 are on the grey.
    EXPECT_GT(grabbed.pixelColor(36, 50).red(), 150);
    EXPECT_GT(grabbed.pixelColor(163, 50).red(), 150);
    EXPECT_EQ(grabbed.pixelColor(180, 50), QColor(Qt::gray));

    // a resize while visible rescales
    frame.resize(100, 100);
    // Now the width decides: 98 * 3 / 4 = 73.5, cut to 73.
    EXPECT_EQ(frame.shownImage().size(), QSize(98, 73));
}

TEST_F(ImageFrameTest, AFileThatCannotBeLoadedLeavesThePreview)
{
    const QString broken = m_dir.filePath("broken.jpg");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not an image");
    file.close();
    SqvItem item{broken};
    SqvItem missing{m_dir.filePath("missing.jpg")};
    CqvImageFrame frame;
    frame.resize(200, 100);
    frame.setLoadingThread(&m_thread);
    // One frame and one thread serve both items, so the missing file also shows that a failed load
    // does not block the next one.
    for (SqvItem* it : {&item, &missing}) {
        frame.setImage(filled(QSize(40, 20), Qt::yellow), it);
        settle();
        EXPECT_EQ(frame.fullImage().size(), QSize(40, 20)) << it->path.toStdString();
    }
}

TEST_F(ImageFrameTest, DestroyingTheFrameDuringALoadWaitsForIt)
{
    SqvItem a{writeJpeg("a.jpg", QSize(3000, 2000), Qt::red)};
    {
        CqvImageFrame frame;
        frame.setLoadingThread(&m_thread);
        // The frame leaves its scope right after this call, with a 3000 x 2000 load just
        // requested; the thread itself lives on in the fixture.
        frame.setImage(QImage(), &a);
    }
    EXPECT_FALSE(m_thread.isRunning());
}

TEST_F(ImageFrameTest, ANegativeScanIsShownAsAPositive)
{
    SqvItem item{m_dir.filePath("negative.tif")};
    ASSERT_TRUE(NqvTestNegativeScan::write(item.path));
    ASSERT_EQ(CqvImageFileList::instance().loadImageInformation(QStringLiteral("file:") + item.path)
                  .getMakerNoteImageKind(), 3);

    CqvImageFrame frame;
    frame.resize(200, 100);
    frame.setLoadingThread(&m_thread);
    // With a null preview, the 60 x 40 image checked below can come only from the load.
    frame.setImage(QImage(), &item);
    settle();
    const QImage shown = frame.fullImage();
    ASSERT_EQ(shown.size(), QSize(60, 40));
    // the film base turns dark, the dense part bright
    EXPECT_LT(qGray(shown.pixel(10, 20)) + 40, qGray(shown.pixel(50, 20)));
}

TEST_F(ImageFrameTest, TheLoadKeepsThePathTakenWhenTheItemWasSelected)
{
    // Allocated on the heap so that the test can delete it before settle(). The path set in
    // between names a file that was never written, so a load that read the item late could not
    // deliver 300 x 200 pixels.
    auto* item = new SqvItem{writeJpeg("gone.jpg", QSize(300, 200), Qt::blue)};
    CqvImageFrame frame;
    frame.resize(200, 100);
    frame.setLoadingThread(&m_thread);
    frame.setImage(QImage(), item);
    // the caller changes its item while the load runs: the load does not read it
    item->path = m_dir.filePath("elsewhere.jpg");
    delete item;
    settle();
    EXPECT_EQ(frame.fullImage().size(), QSize(300, 200));
}
