#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"
#include "LightTable/qvHDRPreviewWidget.h"
#include "LightTable/qvZRXLoadHiResImageThread.h"
#include "LightTable/qvZRXThumbnailObj.h"
#include "qvTestNegativeScan.h"
#include "qvTestTimeLines.h"

#include <gtest/gtest.h>

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimeLine>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

namespace {
// A thumbnail object that the test holds; the views would hold it the same way.
struct SqvHeldObj
{
    explicit SqvHeldObj(const QString& path) : obj(new CqvZRXThumbnailObj(QFileInfo(path))) { obj->retain(); }
    ~SqvHeldObj() { obj->release(); }
    CqvZRXThumbnailObj* obj;
};

class HDRPreviewWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_preview.resize(400, 300);
        m_preview.setZRXModeOn();
    }
    QString writeJpeg(const QString& name, const QSize& size, const QColor& colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(image.save(path, "JPG", 100));
        return path;
    }
    // The load has finished and its completion has reached the widget.
    void waitForLoad()
    {
        ASSERT_TRUE(m_preview.loaderThread()->wait(30000));
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // A paint turns a loaded display bitmap into the shown pixmap.
    void paint() { (void)m_preview.grab(); }
    void select(const QList<CqvZRXThumbnailObj*>& objects) { m_preview.slotThumbnailSelectionChanged(objects); }
    // Selects, waits for the load, lets the thumbnail's fade end and paints: the hi-res image
    // then starts its own fade.
    void showLoaded(CqvZRXThumbnailObj* obj)
    {
        select({obj});
        waitForLoad();
        NqvTestTimeLines::finish(m_preview.fadeTimeLine());
        paint();
    }

    QTemporaryDir m_dir;
    CqvHDRPreviewWidget m_preview;
};
} // namespace

TEST_F(HDRPreviewWidgetTest, TwoSelectedFadeTheImageAwayAndLoadNothing)
{
    SqvHeldObj a(writeJpeg("a.jpg", QSize(300, 200), Qt::red));
    SqvHeldObj b(writeJpeg("b.jpg", QSize(300, 200), Qt::blue));
    showLoaded(a.obj);
    ASSERT_FALSE(m_preview.currentScaledPixmap().isNull());

    select({a.obj, b.obj});
    EXPECT_EQ(m_preview.currentThumbnailObj(), nullptr);
    EXPECT_FALSE(m_preview.isLoading());
    EXPECT_TRUE(m_preview.sourcePixmap().isNull());
    EXPECT_FALSE(m_preview.previousScaledPixmap().isNull());
    EXPECT_TRUE(m_preview.isCrossFade());
    EXPECT_EQ(m_preview.fadeTimeLine()->startFrame(), 70);
    EXPECT_EQ(m_preview.fadeTimeLine()->duration(), 300);
    NqvTestTimeLines::finish(m_preview.fadeTimeLine());
    EXPECT_TRUE(m_preview.previousScaledPixmap().isNull());
    EXPECT_TRUE(m_preview.currentScaledPixmap().isNull());
}

TEST_F(HDRPreviewWidgetTest, AnUnreadyThumbnailShowsTheLoadingPictureThenTheImageFadesInSlowly)
{
    SqvHeldObj a(writeJpeg("a.jpg", QSize(600, 400), Qt::red));
    ASSERT_EQ(a.obj->loadState(), 0);
    ASSERT_FALSE(m_preview.loadingPlaceholder().isNull());
    select({a.obj});
    EXPECT_EQ(m_preview.sourcePixmap().cacheKey(), m_preview.loadingPlaceholder().cacheKey());
    EXPECT_TRUE(m_preview.isLoading() || m_preview.loaderThread()->isFinished());

    waitForLoad();
    ASSERT_NE(m_preview.displayBitmap(), nullptr);
    // the image waits until the thumbnail's fade has ended
    paint();
    EXPECT_FALSE(m_preview.isHiResShown());
    NqvTestTimeLines::finish(m_preview.fadeTimeLine());
    paint();
    EXPECT_TRUE(m_preview.isHiResShown());
    EXPECT_EQ(m_preview.sourcePixmap().size(), QSize(600, 400));
    EXPECT_FALSE(m_preview.isCrossFade());
    EXPECT_DOUBLE_EQ(m_preview.fadeProgress(), 0.30);
    EXPECT_EQ(m_preview.fadeTimeLine()->startFrame(), 30);
    EXPECT_EQ(m_preview.fadeTimeLine()->endFrame(), 100);
    EXPECT_EQ(m_preview.fadeTimeLine()->duration(), 600);
    EXPECT_EQ(m_preview.fadeTimeLine()->state(), QTimeLine::Running);
    NqvTestTimeLines::finish(m_preview.fadeTimeLine());
    EXPECT_DOUBLE_EQ(m_preview.fadeProgress(), 1.0);
    const QImage shown = m_preview.grab().toImage();
    EXPECT_GT(qRed(shown.pixel(200, 150)), 200);
    EXPECT_LT(qBlue(shown.pixel(200, 150)), 60);
}

TEST_F(HDRPreviewWidgetTest, OnlyImagesOverEightThousandPixelsAreReducedBeforeConversion)
{
    struct Case { QSize size; int factor; };
    const Case cases[] = {{{8000, 4500}, 1}, {{8001, 10}, 1}, {{15999, 9000}, 1}, {{16000, 9000}, 2},
        {{12000, 8000}, 1}, {{9000, 16000}, 2}, {{24000, 24000}, 3}, {{16000, 16000}, 2}};
    for (const Case& c : cases) EXPECT_EQ(CqvHDRPreviewWidget::reductionFactor(c.size), c.factor) << c.size.width();

    // real files of the same widths, a few rows high so that the test stays light
    struct Shown { QSize file; QSize shown; };
    const Shown shown[] = {{{16000, 18}, {8000, 9}}, {{12000, 16}, {12000, 16}}};
    for (const Shown& s : shown) {
        SqvHeldObj obj(writeJpeg(QStringLiteral("w%1.jpg").arg(s.file.width()), s.file, Qt::gray));
        showLoaded(obj.obj);
        EXPECT_TRUE(m_preview.isHiResShown()) << s.file.width();
        EXPECT_EQ(m_preview.sourcePixmap().size(), s.shown) << s.file.width();
        // the display bitmap itself keeps the file's size for the loupe
        ASSERT_NE(m_preview.displayBitmap(), nullptr);
        EXPECT_EQ(m_preview.displayBitmap()->getWidth(), s.file.width());
        NqvTestTimeLines::finish(m_preview.fadeTimeLine());
    }
}

TEST_F(HDRPreviewWidgetTest, ANegativeIsShownConvertedWhileTheHandedOverBitmapStaysAsRead)
{
    const QString path = m_dir.filePath("negative.tif");
    ASSERT_TRUE(NqvTestNegativeScan::write(path));
    SqvHeldObj obj(path);
    showLoaded(obj.obj);
    ASSERT_NE(m_preview.displayBitmap(), nullptr);
    const QImage display = m_preview.displayBitmap()->toQImage(0.0);
    // the film base turns dark, the dense part bright
    EXPECT_LT(qGray(display.pixel(10, 20)) + 40, qGray(display.pixel(50, 20)));

    // inside the light-table display nothing is handed over
    EXPECT_EQ(m_preview.takeHiResBitmap(QStringLiteral("file:") + path), nullptr);
    m_preview.leaveZRXMode();
    ASSERT_FALSE(m_preview.isZRXDisplay());
    EXPECT_TRUE(m_preview.hasHiResPixmapFor(path));
    EXPECT_FALSE(m_preview.hasHiResPixmapFor(path + QStringLiteral("x")));
    EXPECT_EQ(m_preview.takeHiResBitmap(QStringLiteral("file:") + path + QStringLiteral("x")), nullptr);
    std::unique_ptr<CqvBitmapBase> taken(m_preview.takeHiResBitmap(QStringLiteral("file:") + path));
    ASSERT_NE(taken, nullptr);
    std::unique_ptr<CqvBitmapBase> read(CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + path));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(taken->getMD5Hash(), read->getMD5Hash());
    // once only, and the display copy went with it
    EXPECT_EQ(m_preview.takeHiResBitmap(QStringLiteral("file:") + path), nullptr);
    EXPECT_EQ(m_preview.takeHiResBitmap(path), nullptr);
}

TEST_F(HDRPreviewWidgetTest, ANewSelectionDuringALoadEndsWithTheNewImageOnly)
{
    SqvHeldObj big(writeJpeg("big.jpg", QSize(6000, 4000), Qt::red));
    SqvHeldObj small(writeJpeg("small.jpg", QSize(320, 240), Qt::blue));
    select({big.obj});
    select({small.obj});
    // the cancelled load restarts for the current object from its completion
    for (int i = 0; i < 3; ++i) waitForLoad();
    ASSERT_NE(m_preview.displayBitmap(), nullptr);
    EXPECT_EQ(m_preview.displayBitmap()->getWidth(), 320);
    EXPECT_EQ(m_preview.hiResPath(), small.obj->filePath());
    EXPECT_EQ(m_preview.loaderThread()->thumbnailObj(), nullptr);
}

// The table lets the shown object go (its folder left) while the object's load still runs: the
// preview goes on showing and drawing the object, whole (under the sanitizer build it had been
// freed with the loader's hold at the load's end, and the next paint read it).
TEST_F(HDRPreviewWidgetTest, AShownObjectTheTableLetsGoDuringItsLoadStaysWhole)
{
    const QString path = writeJpeg("let-go.jpg", QSize(1200, 800), Qt::green);
    // Made, it holds the table's reference.
    auto* obj = new CqvZRXThumbnailObj(QFileInfo(path));
    select({obj});
    obj->release();
    waitForLoad();
    NqvTestTimeLines::finish(m_preview.fadeTimeLine());
    paint();
    ASSERT_NE(m_preview.displayBitmap(), nullptr);
    EXPECT_EQ(m_preview.hiResPath(), path);
    ASSERT_EQ(m_preview.currentThumbnailObj(), obj);
    EXPECT_EQ(m_preview.currentThumbnailObj()->filePath(), path);
}

TEST_F(HDRPreviewWidgetTest, FailuresShowTheFailureImageAndFoldersLoadNothing)
{
    const QString broken = m_dir.filePath("broken.jpg");
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xff\xd8\xff not a picture");
    }
    SqvHeldObj failing(broken);
    select({failing.obj});
    waitForLoad();
    ASSERT_FALSE(m_preview.failureImage().isNull());
    EXPECT_EQ(m_preview.sourcePixmap().cacheKey(), m_preview.failureImage().cacheKey());
    EXPECT_EQ(m_preview.displayBitmap(), nullptr);

    // a thumbnail that failed shows the failure image at once
    SqvHeldObj failed(writeJpeg("failed.jpg", QSize(30, 20), Qt::green));
    failed.obj->setLoadState(3);
    select({failed.obj});
    EXPECT_EQ(m_preview.sourcePixmap().cacheKey(), m_preview.failureImage().cacheKey());
    waitForLoad();

    QDir(m_dir.path()).mkdir(QStringLiteral("folder"));
    SqvHeldObj folder(m_dir.filePath("folder"));
    ASSERT_TRUE(folder.obj->isDirectory());
    select({folder.obj});
    waitForLoad();
    EXPECT_EQ(m_preview.displayBitmap(), nullptr);
    EXPECT_NE(m_preview.sourcePixmap().cacheKey(), m_preview.failureImage().cacheKey());
}

TEST_F(HDRPreviewWidgetTest, DestroyingTheWidgetDuringALoadStopsItSoon)
{
    SqvHeldObj big(writeJpeg("big.jpg", QSize(8000, 6000), Qt::red));
    auto* preview = new CqvHDRPreviewWidget;
    preview->setZRXModeOn();
    preview->slotThumbnailSelectionChanged({big.obj});
    delete preview;
    // the loader let the object go: only the test holds it now
    EXPECT_EQ(big.obj->useCount(), 1);
}

TEST_F(HDRPreviewWidgetTest, DroppedUrlsArePassedOn)
{
    QSignalSpy dropped(&m_preview, &CqvHDRPreviewWidget::signalFileInfosDropped);
    QMimeData data;
    const QList<QUrl> urls {QUrl::fromLocalFile(m_dir.filePath("x.tif"))};
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_preview, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&m_preview, &drop);
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped.at(0).at(0).value<QList<QUrl>>(), urls);

    QMimeData text;
    text.setText(QStringLiteral("no files"));
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    refused.setAccepted(false);
    QCoreApplication::sendEvent(&m_preview, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

TEST(HDRPreviewWidget, TheScanningPreviewPaintsOnceItHasAnImageEvenBeforeTheLightTableClosed)
{
    CqvHDRPreviewWidget preview;
    preview.resize(200, 100);
    QPixmap red(200, 100);
    red.fill(Qt::red);
    // nothing stale before the scanning view gives its first image
    const QImage before = preview.grab().toImage();
    EXPECT_NE(before.pixel(100, 50), QColor(Qt::red).rgb());
    preview.setPixmap(red);
    EXPECT_FALSE(preview.isZRXDisplay());
    EXPECT_EQ(preview.grab().toImage().pixel(100, 50), QColor(Qt::red).rgb());
}
