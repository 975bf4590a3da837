#include "Base/qvParameterSet.h"
#include "Kelvara/qvFinishedHotFolderProcess.h"
#include "Kelvara/qvFinishedHotFolderProcessModel.h"
#include "Kelvara/qvFinishedHotFolderProcessTreeView.h"
#include "Kelvara/qvHotFolder.h"
#include "qvTestLog.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <malloc.h>
#include <vector>

namespace {
CqvParameterSet rowOf(const QString& id, const QString& name, const QString& path, const QString& file, int state)
{
    CqvParameterSet row;
    if (!id.isNull()) row.setValue("HotFolderProcessIdentification", id);
    if (!name.isNull()) row.setValue("HotFolderName", name);
    row.setValue("ProcessedPath", path);
    row.setValue("ProcessedFileName", file);
    row.setValue("HotFolderProcessState", QString::number(state));
    return row;
}

QByteArray jpegOf(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}
} // namespace

TEST(FinishedHotFolderProcess, RowsComeBackWithTheirResultsState)
{
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept.tif");
    QFile(kept).open(QIODevice::WriteOnly);
    const qint64 when = QDateTime::currentDateTime().toMSecsSinceEpoch();
    {
        CqvFinishedHotFolderProcess job(rowOf(QString::number(when), "Scans", dir.path(), "kept.tif", 7), jpegOf({40, 30}));
        EXPECT_EQ(job.state(), EqvHotFolderProcessState_OK);
        EXPECT_EQ(job.time().toMSecsSinceEpoch(), when);
        EXPECT_EQ(job.hotFolderName(), "Scans");
        EXPECT_EQ(job.resultPath(), QDir(dir.path()).absoluteFilePath("kept.tif"));
        EXPECT_EQ(job.thumbnail().size(), QSize(40, 30));
        EXPECT_TRUE(job.folderExists());
    }
    // the result was deleted since: Failed, and a failed job has no size whatever lies there
    CqvFinishedHotFolderProcess gone(rowOf(QString::number(when), "Scans", dir.path(), "gone.tif", 7), QByteArray("junk"));
    EXPECT_EQ(gone.state(), EqvHotFolderProcessState_Failed);
    EXPECT_TRUE(gone.thumbnail().isNull());
    QFile(dir.filePath("gone.tif")).open(QIODevice::WriteOnly);
    EXPECT_EQ(gone.fileSize(), 0);
    // without identification or folder name the job stays empty
    for (const auto& row : {rowOf(QString(), "Scans", dir.path(), "kept.tif", 8), rowOf("12", "", dir.path(), "kept.tif", 8)}) {
        CqvLogCapture log;
        CqvFinishedHotFolderProcess empty(row, jpegOf({8, 8}));
        EXPECT_TRUE(log.text().contains("Empty values reading hotfolder-database entries!"));
        EXPECT_EQ(empty.state(), EqvHotFolderProcessState_OK);
        EXPECT_FALSE(empty.time().isValid());
        EXPECT_TRUE(empty.fileName().isEmpty());
        EXPECT_TRUE(empty.thumbnail().isNull());
        EXPECT_FALSE(empty.folderExists());
    }
    CqvFinishedHotFolderProcess unparsed(rowOf("not a number", "Scans", dir.path(), "kept.tif", 7), {});
    EXPECT_EQ(unparsed.time().toMSecsSinceEpoch(), 0);
    QDir(dir.path()).removeRecursively();
    CqvFinishedHotFolderProcess removedFolder(rowOf("5", "Scans", dir.path(), "kept.tif", 7), {});
    EXPECT_FALSE(removedFolder.folderExists());
}

TEST(FinishedHotFolderProcess, TheKeepTimeDropsOnlyOlderIdentifiedRows)
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime cutOff = now.addDays(-3);
    const struct
    {
        QString id;
        QDateTime cutOff;
        bool kept;
    } cases[] = {{QString::number(now.addDays(-4).toMSecsSinceEpoch()), cutOff, false},
        {QString::number(now.addDays(-2).toMSecsSinceEpoch()), cutOff, true},
        {QString::number(now.addDays(-400).toMSecsSinceEpoch()), QDateTime(), true}, {QString(), cutOff, true}};
    for (const auto& c : cases)
        EXPECT_EQ(CqvFinishedHotFolderProcess::isWithinKeepTime(rowOf(c.id, "F", "/p", "f", 7), c.cutOff), c.kept)
            << c.id.toStdString();
}

TEST(FinishedHotFolderProcess, ScaledThumbnailsComeFromTheStoredOne)
{
    CqvFinishedHotFolderProcess job(rowOf("1", "F", QString(), "f.tif", 7), jpegOf({400, 200}));
    ASSERT_FALSE(job.thumbnail().isNull());
    const qint64 first = job.scaledThumbnail({100, 100}).cacheKey();
    EXPECT_EQ(job.scaledThumbnail({100, 100}).size(), QSize(100, 50));
    // asked again for that size: no new scaling
    EXPECT_EQ(job.scaledThumbnail({100, 100}).cacheKey(), first);
    // larger after smaller: scaled anew from the stored picture
    EXPECT_EQ(job.scaledThumbnail({300, 300}).size(), QSize(300, 150));
    CqvFinishedHotFolderProcess none(rowOf("1", "F", QString(), "f.tif", 7), {});
    EXPECT_TRUE(none.scaledThumbnail({50, 50}).isNull());
}

// The processed tree sorted by a column: rows equal there keep ascending name order whichever
// way the column is sorted; the name column itself simply turns round.
TEST(FinishedHotFolderProcess, TheProcessedTreeKeepsEqualRowsInNameOrderEitherWay)
{
    QTemporaryDir dir;
    CqvFinishedHotFolderProcessModel model;
    CqvFinishedHotFolderProcessProxyModel proxy;
    proxy.setSourceModel(&model);
    model.setProxy(&proxy);
    CqvHotFolder* folder = model.findOrCreateHotFolder("Scans");
    ASSERT_NE(folder, nullptr);
    const struct
    {
        const char* name;
        int bytes;
    } files[] = {{"b.tif", 10}, {"c.tif", 20}, {"a.tif", 10}, {"d.tif", 10}};
    qint64 id = 1000;
    for (const auto& f : files) {
        QFile file(dir.filePath(f.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(f.bytes, 'x'));
        file.close();
        CqvFinishedHotFolderProcess* job = CqvFinishedHotFolderProcessModel::finishedJobFromRow(
            rowOf(QString::number(++id), "Scans", dir.path(), f.name, 7), {}, QDateTime());
        ASSERT_NE(job, nullptr);
        job->setParent(&model);
        job->setHotFolder(folder);
        model.addFinishedJob(job);
    }
    const auto shownNames = [&] {
        QStringList names;
        const QModelIndex folderRow = proxy.mapFromSource(model.index(model.rowOfHotFolder(folder), 0));
        for (int row = 0; row < proxy.rowCount(folderRow); ++row) names << proxy.index(row, 0, folderRow).data().toString();
        return names;
    };
    const struct
    {
        int column;
        Qt::SortOrder order;
        QStringList names;
    } cases[] = {
        {0, Qt::AscendingOrder, {"a.tif", "b.tif", "c.tif", "d.tif"}},
        {0, Qt::DescendingOrder, {"d.tif", "c.tif", "b.tif", "a.tif"}},
        {3, Qt::AscendingOrder, {"a.tif", "b.tif", "d.tif", "c.tif"}},
        {3, Qt::DescendingOrder, {"c.tif", "a.tif", "b.tif", "d.tif"}},
        {2, Qt::DescendingOrder, {"a.tif", "b.tif", "c.tif", "d.tif"}},
        {4, Qt::DescendingOrder, {"d.tif", "a.tif", "c.tif", "b.tif"}},
        {5, Qt::DescendingOrder, {"a.tif", "b.tif", "c.tif", "d.tif"}},
    };
    for (const auto& c : cases) {
        proxy.sort(c.column, c.order);
        EXPECT_EQ(shownNames(), c.names) << c.column << " " << int(c.order);
    }
}

namespace {
// A thumbnail as the jobs store them: a photograph's 256 pixels on its longer side, its detail
// spread over the picture as a photograph's is.
QByteArray storedThumbnail(int seed)
{
    QImage image(256, 171, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                qRgb(int(127 + 120 * std::sin((x + seed) * 0.11) * std::cos(y * 0.07)), (x * 3 + y + seed) % 256,
                    int(127 + 100 * std::sin((x * y + seed) * 0.003))));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

size_t heapInUse()
{
    return mallinfo2().uordblks;
}
} // namespace

// A day's 1,500 pictures in one folder's finished list, each row painted once as a user scrolls
// through them: what the list holds per picture is a few kilobytes (the thumbnail kept small and
// encoded, only the rows painted last with a decoded copy), where it held a decoded thumbnail of
// some 170 KB and a scaled copy beside it. Past its count the list drops its oldest jobs, and
// past the keep time the ones that ended before it; both give their rows' keys for the database.
TEST(FinishedHotFolderProcess, TheFinishedListHoldsLittlePerPictureAndNoMoreThanItsCount)
{
    CqvFinishedHotFolderProcessModel model;
    CqvHotFolder* folder = model.findOrCreateHotFolder("Day");
    ASSERT_NE(folder, nullptr);
    std::vector<QByteArray> thumbnails;
    for (int i = 0; i < 16; ++i) thumbnails.push_back(storedThumbnail(i * 37));
    const qint64 start = QDateTime::currentDateTime().addSecs(-3600).toMSecsSinceEpoch();
    const auto add = [&](int i) {
        CqvFinishedHotFolderProcess* job = CqvFinishedHotFolderProcessModel::finishedJobFromRow(
            rowOf(QString::number(start + i), "Day", "/nowhere", QStringLiteral("picture%1.jpg").arg(i), 7),
            thumbnails[size_t(i) % thumbnails.size()], QDateTime());
        job->setParent(&model);
        job->setHotFolder(folder);
        model.addFinishedJob(job);
        job->scaledThumbnail({78, 78});
    };
    const size_t before = heapInUse();
    constexpr int kPictures = 1500;
    for (int i = 0; i < kPictures; ++i) add(i);
    const double perPicture = double(heapInUse() - before) / kPictures;
    std::printf("finished list: %.1f KB a picture over %d pictures\n", perPicture / 1024.0, kPictures);
    // some 10 KB here: the kept bytes, the object, its texts and a share of the scaled copies
    EXPECT_LT(perPicture, 16 * 1024.0);
    EXPECT_EQ(folder->finishedCount(), kPictures);
    EXPECT_LE(CqvFinishedHotFolderProcess::scaledThumbnailCount(), CqvFinishedHotFolderProcess::kScaledThumbnailsKept);
    const auto* last = static_cast<CqvFinishedHotFolderProcess*>(folder->finishedProcessAt(kPictures - 1));
    EXPECT_EQ(last->thumbnail().width(), 160);
    EXPECT_NEAR(last->thumbnail().height(), 107, 1);
    std::printf("kept thumbnail: %d bytes\n", int(last->thumbnailBytes().size()));
    EXPECT_LE(last->thumbnailBytes().size(), 16 * 1024);

    // past the count: the oldest go, newest stay
    const int count = CqvFinishedHotFolderProcessModel::kMaxFinishedJobsPerFolder;
    for (int i = kPictures; i < count + 10; ++i) add(i);
    EXPECT_EQ(model.rowCount(model.index(model.rowOfHotFolder(folder), 0)), count + 10);
    const QStringList beyondCount = model.trimFinishedJobs(folder, QDateTime());
    ASSERT_EQ(beyondCount.size(), 10);
    EXPECT_EQ(beyondCount.first(), QString::number(start));
    EXPECT_EQ(folder->finishedCount(), count);
    EXPECT_EQ(model.rowCount(model.index(model.rowOfHotFolder(folder), 0)), count);
    EXPECT_EQ(static_cast<CqvFinishedHotFolderProcess*>(folder->finishedProcessAt(0))->fileName(), "picture10.jpg");
    // past the keep time: those that ended before the cut-off
    const QStringList tooOld = model.trimFinishedJobs(folder, QDateTime::fromMSecsSinceEpoch(start + 25));
    EXPECT_EQ(tooOld.size(), 15);
    EXPECT_EQ(folder->finishedCount(), count - 15);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
