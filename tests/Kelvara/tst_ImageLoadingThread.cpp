/*
 * Runs the image loading thread on small image files made during the test and checks what it hands
 * over: the loaded flag, the picture and the infrared picture. Each loading test goes through
 * load(), which starts a thread, waits for its finishing signal and then takes both bitmaps. The
 * log is captured in two tests because a null infrared bitmap alone cannot tell a failed try from
 * no try at all. Where the tools for making the images are missing, a test is skipped instead of
 * failed.
 */
#include "Image/qvBitmapBase.h"
#include "Kelvara/qvImageLoadingThread.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace {
// Runs a loading thread to its end; the loaded flag, the bitmap and the infrared bitmap.
struct SqvLoaded
{
    // Stays false when the signal does not come in time, which keeps a timeout apart from a load
    // that ended with false.
    bool finished = false;
    bool loaded = false;
    std::unique_ptr<CqvBitmapBase> bitmap;
    std::unique_ptr<CqvBitmapBase> infrared;
};

SqvLoaded load(const QString& path)
{
    // Declared before the thread that holds its address: locals are destroyed in reverse order, so
    // the flag outlives the thread.
    std::atomic<bool> cancel{false};
    CqvImageLoadingThread thread(path, &cancel);
    // The spy has to exist before the start, or the signal of a quick load could go unrecorded.
    QSignalSpy finished(&thread, &CqvImageLoadingThread::signalFinished);
    thread.start(QThread::InheritPriority);
    SqvLoaded result;
    // The count is looked at first because wait() waits for a further signal: one that is already
    // recorded would make it run into its timeout.
    result.finished = finished.count() == 1 || finished.wait(NqvTestEnv::kPatienceMs);
    if (result.finished) result.loaded = finished.first().at(0).toBool();
    result.bitmap.reset(thread.takeBitmap());
    result.infrared.reset(thread.takeBitmapIR());
    return result;
}

bool makeImage(const QStringList& arguments)
{
    return NqvTestEnv::hasTool("convert") && NqvTestEnv::runTool("convert", arguments) == 0;
}
} // namespace

TEST(ImageLoadingThread, TheFileUrlGetsItsPrefixOnce)
{
    EXPECT_EQ(CqvImageLoadingThread("/a/b.tif", nullptr).fileUrl(), "file:/a/b.tif");
    EXPECT_EQ(CqvImageLoadingThread("file:/a/b.tif", nullptr).fileUrl(), "file:/a/b.tif");
}

TEST(ImageLoadingThread, GreyStaysGreyAndFourChannelsBecomeRgb)
{
    QTemporaryDir dir;
    const QString grey = dir.filePath("grey.jpg"), cmyk = dir.filePath("cmyk.tif");
    if (!makeImage({"-size", "16x8", "xc:gray50", "-colorspace", "Gray", grey})
        || !makeImage({"-size", "16x8", "xc:red", "-colorspace", "CMYK", "-depth", "8", cmyk}))
        GTEST_SKIP() << "ImageMagick is needed to make the test images";
    CqvLogCapture log;
    const SqvLoaded g = load(grey);
    ASSERT_TRUE(g.loaded);
    // a loaded JPEG is asked for its infrared image, which the format cannot hold
    EXPECT_TRUE(log.text().contains("loadBitmapIR"));
    EXPECT_FALSE(g.infrared);
    ASSERT_TRUE(g.bitmap);
    EXPECT_EQ(g.bitmap->getColorMode(), EqvColorMode_Gray);
    EXPECT_EQ(g.bitmap->getSize(), CqvSizeT<int>(16, 8));

    const SqvLoaded c = load(cmyk);
    ASSERT_TRUE(c.loaded);
    ASSERT_TRUE(c.bitmap);
    EXPECT_EQ(c.bitmap->getColorMode(), EqvColorMode_RGB);
}

TEST(ImageLoadingThread, SixteenBitRgbaArrivesAsRgbWithItsMetadata)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rgba16.tif");
    if (!makeImage({"-size", "12x10", "xc:rgba(20%,40%,60%,0.5)", "-depth", "16", "-units", "PixelsPerInch",
            "-density", "300", "-profile", "/usr/share/color/icc/sRGB.icc", path})
        || !NqvTestEnv::hasTool("exiv2"))
        GTEST_SKIP() << "ImageMagick, exiv2 and the free sRGB profile are needed";
    // exiv2 changes the finished file in place, so this comes after convert has written it.
    ASSERT_EQ(NqvTestEnv::runTool("exiv2", {"-M", "set Exif.Image.Artist Loader", path}), 0);
    const SqvLoaded l = load(path);
    ASSERT_TRUE(l.loaded);
    ASSERT_TRUE(l.bitmap);
    EXPECT_EQ(l.bitmap->getPixelTypeId(), 4);
    EXPECT_EQ(l.bitmap->getColorMode(), EqvColorMode_RGB);
    EXPECT_EQ(l.bitmap->getSize(), CqvSizeT<int>(12, 10));
    EXPECT_DOUBLE_EQ(l.bitmap->getResolutionX(), 300.0);
    EXPECT_TRUE(l.bitmap->getProfile().isMemoryProfile());
    EXPECT_TRUE(l.bitmap->getExif().getValueText(315).contains("Loader")); // Artist
    EXPECT_FALSE(l.infrared);
}

TEST(ImageLoadingThread, AnUnreadableFileGivesFalseAndNoInfraredTry)
{
    QTemporaryDir dir;
    // a JPEG by its first bytes, so that a try for its infrared image would leave its line
    const QString path = dir.filePath("broken.jpg");
    // The length 11 is given because the header holds zero bytes: without it the array would end
    // after the first four. With the filler the file has 75 bytes.
    NqvTestEnv::writeFile(path, QByteArray("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11) + QByteArray(64, 'x'));
    CqvLogCapture log;
    const SqvLoaded l = load(path);
    EXPECT_TRUE(l.finished);
    EXPECT_FALSE(l.loaded);
    EXPECT_FALSE(l.bitmap);
    EXPECT_FALSE(l.infrared);
    EXPECT_FALSE(log.text().contains("loadBitmapIR"));
    EXPECT_FALSE(load(dir.filePath("missing.tif")).loaded);
}
