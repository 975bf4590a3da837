/*
 * Follows a finished job from its small stored thumbnail to its full result in one image frame. A
 * parameter row names the result file and the thumbnail comes along as raw bytes. Handing the job
 * to the frame gives the loading thread its path, and the picture read there replaces the
 * thumbnail.
 */
#include "Base/qvParameterSet.h"
#include "Kelvara/qvFinishedHotFolderProcess.h"
#include "Kelvara/qvHotFolderLoadHiResImageThread.h"

#include <QtCore/QFile>
#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

namespace {
QImage filled(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}
} // namespace

TEST(HotFolderLoadHiResImageThread, TheSelectedJobsThumbnailComesFirstThenItsResult)
{
    QTemporaryDir dir;
    ASSERT_TRUE(filled(QSize(400, 300), Qt::red).save(dir.filePath("result.jpg"), "JPG", 100));
    CqvParameterSet row;
    row.setValue("HotFolderProcessIdentification", QString::number(QDateTime::currentMSecsSinceEpoch()));
    row.setValue("HotFolderName", QStringLiteral("Scans"));
    row.setValue("ProcessedPath", dir.path());
    row.setValue("ProcessedFileName", QStringLiteral("result.jpg"));
    row.setValue("HotFolderProcessState", QStringLiteral("0"));
    // the stored thumbnail is the bytes of a small picture
    ASSERT_TRUE(filled(QSize(40, 30), Qt::blue).save(dir.filePath("thumb.jpg"), "JPG"));
    QFile thumb(dir.filePath("thumb.jpg"));
    ASSERT_TRUE(thumb.open(QIODevice::ReadOnly));
    CqvFinishedHotFolderProcess job(row, thumb.readAll());
    ASSERT_FALSE(job.thumbnail().isNull());

    CqvImageFrame frame;
    frame.resize(200, 100);
    auto* thread = new CqvHotFolderLoadHiResImageThread(&frame);
    EXPECT_TRUE(thread->filePath().isEmpty()); // no job yet
    frame.setLoadingThread(thread);
    frame.show();
    frame.setImage(job.thumbnail(), &job);
    EXPECT_EQ(frame.fullImage().size(), QSize(40, 30));
    EXPECT_EQ(thread->filePath(), dir.filePath("result.jpg"));
    ASSERT_TRUE(thread->wait(20000));
    // wait() blocks without running this thread's event loop, so whatever the loader queued for it
    // is delivered only here.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(frame.fullImage().size(), QSize(400, 300));
    // JPEG is lossy, so the red is tested against a threshold; the blue thumbnail would stay far
    // below it.
    EXPECT_GT(frame.fullImage().pixelColor(200, 150).red(), 200);
    // The 4:3 shape is kept within 200 x 100: at a height of 98 the width is 98 * 4 / 3 = 130.67,
    // expected as 130.
    EXPECT_EQ(frame.shownImage().size(), QSize(130, 98));
}
