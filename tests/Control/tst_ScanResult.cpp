/*
 * Checks the helpers that finish a scan: reserving a file name, and writing orientation, film
 * data, maker note values and writer options. A reservation creates an empty file under the first
 * free name, so other saves see the name as taken until an image replaces it or the reservation is
 * released. The tests use real folders, threads and killed processes, because the rules depend on
 * what is on the disk and on whether the process that reserved a name still runs.
 */
#include "Control/qvScanResult.h"

#include "Base/qvParameterSet.h"
#include "Control/qvImageSavingThread.h"
#include "Control/qvProcessParameters.h"
#include "Files/qvExif.h"
#include "Files/qvImageFileBase.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"

#include "qvHeldProcess.h"
#include "qvTestBitmaps.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace NqvScanResult;

namespace {
// ASSERT_TRUE can only be used in a function returning void. A failure here ends the helper, not
// the test that called it.
void touch(const QString& path, const QByteArray& bytes = QByteArray())
{
    ASSERT_TRUE(NqvTestEnv::writeFile(path, bytes)) << path.toStdString();
}
} // namespace

TEST(ScanResult, NumberGoesBeforeTheLastDotOfTheFileName)
{
    struct Case
    {
        const char* path;
        int n;
        const char* expected;
    };
    // Only a dot in the last path part counts: in /x/a.b/scan the dot belongs to the folder, so
    // the number goes to the end. In archive.tar.gz the last dot wins, and in .hidden the leading
    // dot is the last one, so the number lands before it.
    const Case cases[] = {{"/x/scan.tif", 2, "/x/scan (2).tif"}, {"/x/a.b/scan", 2, "/x/a.b/scan (2)"},
        {"/x/archive.tar.gz", 3, "/x/archive.tar (3).gz"}, {"scan", 10, "scan (10)"},
        {"/x/.hidden", 2, "/x/ (2).hidden"}};
    for (const auto& c : cases)
        EXPECT_EQ(numberedFileName(QString::fromUtf8(c.path), c.n), QString::fromUtf8(c.expected)) << c.path;
}

TEST(ScanResult, ReservesTheFirstFreeName)
{
    QTemporaryDir dir;
    const QString base = dir.path() + QStringLiteral("/scan.tif");
    SqvFileReservation reservation;
    ASSERT_TRUE(reserveUniqueFileName(base, reservation));
    EXPECT_EQ(reservation.path, base);
    touch(dir.path() + QStringLiteral("/scan (2).tif"));
    // The first reservation was not released, so scan.tif is still taken by its empty file. With
    // scan (2).tif just created, the search has to go on to 3.
    ASSERT_TRUE(reserveUniqueFileName(base, reservation));
    EXPECT_EQ(reservation.path, dir.path() + QStringLiteral("/scan (3).tif"));
    EXPECT_EQ(QFileInfo(reservation.path).size(), 0);

    // a '.' in a folder name leaves the file in its folder
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("a.b")));
    touch(dir.path() + QStringLiteral("/a.b/scan"));
    ASSERT_TRUE(reserveUniqueFileName(dir.path() + QStringLiteral("/a.b/scan"), reservation));
    EXPECT_EQ(reservation.path, dir.path() + QStringLiteral("/a.b/scan (2)"));
}

TEST(ScanResult, ReservationFailsForAMissingFolder)
{
    CqvLogCapture log;
    QTemporaryDir dir;
    SqvFileReservation reservation;
    // No number can help when the folder is missing, so the search must end with an error instead
    // of trying further names.
    EXPECT_FALSE(reserveUniqueFileName(dir.path() + QStringLiteral("/missing/scan.tif"), reservation));
    EXPECT_FALSE(reservation.isValid());
    EXPECT_TRUE(log.text().contains("NqvScanResult::reserveUniqueFileName : Error: Cannot create"));
}

TEST(ScanResult, ReleaseRemovesOnlyTheUntouchedPlaceholder)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/scan.tif");
    SqvFileReservation reservation;
    ASSERT_TRUE(reserveUniqueFileName(path, reservation));
    releaseFileReservation(reservation);
    EXPECT_FALSE(QFile::exists(path));

    // a writer renamed its file over the placeholder: another inode, kept
    ASSERT_TRUE(reserveUniqueFileName(path, reservation));
    // Created while the placeholder still exists, so the two cannot have the same inode. The file
    // is empty as well, which leaves its identity as the only thing that tells it from the
    // placeholder.
    touch(dir.path() + QStringLiteral("/other"));
    // QFile::rename does not overwrite an existing file, so the placeholder has to go first.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::rename(dir.path() + QStringLiteral("/other"), path));
    releaseFileReservation(reservation);
    EXPECT_TRUE(QFile::exists(path));

    // the placeholder itself got bytes: kept
    SqvFileReservation second;
    ASSERT_TRUE(reserveUniqueFileName(path, second));
    touch(second.path, "data");
    releaseFileReservation(second);
    EXPECT_TRUE(QFile::exists(second.path));
}

// Eight threads ask for the same name at once. Finding a free name and creating its file must be
// one step, or two threads could get the same path and one image would overwrite the other.
TEST(ScanResult, EightSavesToOneNameGiveEightFiles)
{
    QTemporaryDir dir;
    const QString wanted = dir.path() + QStringLiteral("/scan.tif");
    constexpr int count = 8;
    // Sized before the threads start; each thread writes only its own element, so no lock is
    // needed.
    std::vector<QString> names(count);
    // -1 stays if no name could be reserved, 0 means the save failed and 1 that it succeeded.
    std::vector<int> results(count, -1);
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back([&, i] {
            SqvFileReservation reservation;
            if (!reserveUniqueFileName(wanted, reservation)) return;
            names[size_t(i)] = reservation.path;
            auto bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(8, 4, EqvColorMode_RGB);
            bitmap->fill(float(i) / count);
            CqvImageSavingThread saver(
                21, QStringLiteral("file:") + reservation.path, 0, 0, bitmap.release(), nullptr);
            bool saved = false;
            // There is no receiver object, so the lambda runs directly in the thread that emits.
            // The wait below ends before saved is read.
            QObject::connect(&saver, &CqvImageSavingThread::signalFinished, [&](bool ok) { saved = ok; });
            saver.start();
            saver.wait();
            results[size_t(i)] = saved ? 1 : 0;
        });
    for (auto& thread : threads) thread.join();
    QSet<QString> distinct;
    for (int i = 0; i < count; ++i) {
        EXPECT_EQ(results[size_t(i)], 1) << i;
        distinct.insert(names[size_t(i)]);
        // More than 0 bytes shows that the image has replaced the empty placeholder.
        EXPECT_GT(QFileInfo(names[size_t(i)]).size(), 0) << names[size_t(i)].toStdString();
    }
    EXPECT_EQ(distinct.size(), count);
    // nothing but the eight images is left behind, no temporary file
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), count);
}

// A save killed half way (kill -9) leaves the name it reserved, empty, and its temporary file
// beside it. While its process runs both stay its own; afterwards the next save into the folder
// removes the temporary file and takes the name again.
TEST(ScanResult, AKilledSaveLeavesNothingForTheNextSave)
{
    const QString wantedName = QStringLiteral("scan.tif");
    // The test body runs in two processes. The one started by startHeld takes this branch, gets
    // the folder from the environment and stays here until it is killed; the other goes on below
    // and watches the folder.
    if (isHeldProcess()) {
        const QString folder = qEnvironmentVariable("QV_SAVE_FOLDER");
        SqvFileReservation reservation;
        QString temp;
        ASSERT_TRUE(reserveUniqueFileName(folder + QLatin1Char('/') + wantedName, reservation));
        ASSERT_TRUE(CqvImageFileBase::makeTempFilePath(temp, QStringLiteral("file:") + reservation.path));
        // Plays the part of a half written image: the temporary file has bytes while the reserved
        // name is still empty.
        touch(temp, QByteArray(4096, 'x'));
        return holdUntilKilled();
    }
    QTemporaryDir dir;
    const QString wanted = dir.filePath(wantedName);
    CqvHeldProcess saver;
    ASSERT_TRUE(saver.startHeld(QStringLiteral("QV_SAVE_FOLDER"), dir.path()));
    // Also proves that the held process got as far as writing its temporary file before the checks
    // go on.
    const QStringList left = QDir(dir.path()).entryList({QStringLiteral("QV8_tmp*")}, QDir::Files);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(QFileInfo(wanted).size(), 0);

    {
        SqvFileReservation other;
        // The other process is still alive, so its empty file counts as taken and this save has to
        // move on to number 2.
        ASSERT_TRUE(reserveUniqueFileName(wanted, other));
        EXPECT_EQ(other.path, dir.filePath(QStringLiteral("scan (2).tif")));
        releaseFileReservation(other);
        QString temp;
        // Asking for a temporary path for the same target must not clear away the file of a save
        // that still runs. The new one is removed again so that the folder listing at the end
        // stays exact.
        ASSERT_TRUE(CqvImageFileBase::makeTempFilePath(temp, QStringLiteral("file:") + wanted));
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(left[0])));
        ASSERT_TRUE(QFile::remove(temp));
    }

    saver.killNow();
    // Starts after the kill, so the message counts at the end cover only the saves that follow it.
    CqvLogCapture log;
    SqvFileReservation reservation;
    ASSERT_TRUE(reserveUniqueFileName(wanted, reservation));
    EXPECT_EQ(reservation.path, wanted);
    // the same save asks again for the same name: it is taken now
    SqvFileReservation second;
    // The empty file now belongs to this running process, so it must not be taken over a second
    // time.
    ASSERT_TRUE(reserveUniqueFileName(wanted, second));
    EXPECT_EQ(second.path, dir.filePath(QStringLiteral("scan (2).tif")));
    releaseFileReservation(second);

    auto bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(8, 4, EqvColorMode_RGB);
    CqvImageSavingThread writer(21, QStringLiteral("file:") + reservation.path, 0, 0, bitmap.release(), nullptr);
    bool saved = false;
    QObject::connect(&writer, &CqvImageSavingThread::signalFinished, [&](bool ok) { saved = ok; });
    writer.start();
    writer.wait();
    EXPECT_TRUE(saved);
    // Both the temporary file of the killed save and that of this one must be gone, as well as the
    // released scan (2).tif.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList {wantedName});
    EXPECT_GT(QFileInfo(wanted).size(), 0);
    // Exactly one message each: the name was taken over once and one old temporary file was
    // removed.
    EXPECT_EQ(log.lines().filter(QStringLiteral("reserved by a save that did not finish, is taken again")).size(), 1)
        << log.text().toStdString();
    EXPECT_EQ(log.lines().filter(QStringLiteral("left by a save that did not finish")).size(), 1)
        << log.text().toStdString();
}

// Empty files under the wanted name that no killed save of ours left are not taken: the user's
// own, a reservation that got bytes, a link.
TEST(ScanResult, OnlyAKilledSavesEmptyReservationIsTakenAgain)
{
    const QString wantedName = QStringLiteral("scan.tif");
    if (isHeldProcess()) {
        const QString folder = qEnvironmentVariable("QV_SAVE_FOLDER");
        // The second round finds the first name taken and reserves scan (2).tif. Leaving the scope
        // does not release a reservation, so both empty files stay behind.
        for (int i = 0; i < 2; ++i) {
            SqvFileReservation reservation;
            ASSERT_TRUE(reserveUniqueFileName(folder + QLatin1Char('/') + wantedName, reservation));
        }
        return holdUntilKilled();
    }
    QTemporaryDir dir;
    const QString wanted = dir.filePath(wantedName);
    CqvHeldProcess saver;
    ASSERT_TRUE(saver.startHeld(QStringLiteral("QV_SAVE_FOLDER"), dir.path()));
    // The kill comes before the files are changed, so from here on both names belong to a save
    // that no longer runs.
    saver.killNow();
    // the killed save's first reservation got bytes, its second is replaced by a link
    touch(wanted, "written");
    const QString second = dir.filePath(QStringLiteral("scan (2).tif"));
    ASSERT_TRUE(QFile::remove(second));
    // The target does not exist, so QFile::exists would call this name free. The reservation must
    // still not write through the link or replace it.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("elsewhere")), second));
    // the user's own empty file
    touch(dir.filePath(QStringLiteral("scan (3).tif")));

    SqvFileReservation reservation;
    ASSERT_TRUE(reserveUniqueFileName(wanted, reservation));
    // The name without a number has bytes, number 2 is a link and number 3 was never reserved by a
    // save, so 4 is the first one free.
    EXPECT_EQ(reservation.path, dir.filePath(QStringLiteral("scan (4).tif")));
    EXPECT_EQ(NqvTestEnv::readFile(wanted), QByteArray("written"));
    EXPECT_TRUE(QFileInfo(second).isSymLink());
}

TEST(ScanResult, OrientationCodes)
{
    struct Case
    {
        int turns;
        bool h, v;
        int code;
    };
    // Turns count modulo 4, so -1 gives the same code as 3, and -3 the same as 1. Both flips
    // together equal two turns, code 3; added to two real turns they cancel out to 0.
    const Case cases[] = {{0, false, false, 0}, {1, false, false, 7}, {2, false, false, 3},
        {3, false, false, 4}, {-1, false, false, 4}, {-3, false, false, 7}, {0, true, false, 1},
        {0, false, true, 2}, {0, true, true, 3}, {2, true, true, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(orientationCode(c.turns, c.h, c.v), c.code) << c.turns << c.h << c.v;
}

TEST(ScanResult, FilmInformationBlock)
{
    const QByteArray block
        = filmInformationBlock(QStringLiteral("Vendor"), QStringLiteral("Br\u00e4nd"), QStringLiteral("T"));
    // Three fields of 96 bytes each, starting at 0, 96 and 192, in the order vendor, brand, type.
    ASSERT_EQ(block.size(), 288);
    EXPECT_EQ(QByteArray(block.constData()), QByteArray("Vendor"));
    // The text is stored with one byte per character, so the a with dots is the single byte E4.
    // Reading from the start of a field stops at its first zero byte.
    EXPECT_EQ(QByteArray(block.constData() + 96), QByteArray("Br\xe4nd"));
    EXPECT_EQ(QByteArray(block.constData() + 192), QByteArray("T"));
    // The rest is filled with zeros: 288 less 6, 5 and 1 bytes of text leaves 276.
    EXPECT_EQ(block.count('\0'), 288 - 6 - 5 - 1);
    EXPECT_TRUE(filmInformationBlock(QString(), QString(), QString()).isEmpty());
    // 94 characters are the most a field takes; one more makes the whole block empty instead of
    // cutting the text.
    EXPECT_TRUE(filmInformationBlock(QString(95, QLatin1Char('x')), QString(), QString()).isEmpty());
    EXPECT_EQ(filmInformationBlock(QString(94, QLatin1Char('x')), QString(), QString()).size(), 288);

    auto result = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(2, 2, EqvColorMode_RGB);
    CqvParameterSet source;
    source.setValue("FilmBrand", QStringLiteral("Brand"));
    storeFilmInformation(*result, source);
    // Starts with a text of its own, so the check below shows that a vendor missing in the source
    // is stored as an empty string.
    QString brand, vendor = QStringLiteral("unset");
    result->getParameterSet().getString("FilmBrand", brand);
    result->getParameterSet().getString("FilmVendor", vendor);
    EXPECT_EQ(brand, QStringLiteral("Brand"));
    EXPECT_EQ(vendor, QString());
    const SqvExifEntry entry = result->getExif().getTagEntry(35244);
    EXPECT_EQ(entry.type, 1);
    EXPECT_EQ(entry.count, 288u);

    // too long a text: the parameter set has it, the Exif block does not
    auto second = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(2, 2, EqvColorMode_RGB);
    // The brand is still in the source and would fit, but one text that is too long drops the
    // block as a whole.
    source.setValue("FilmType", QString(120, QLatin1Char('t')));
    storeFilmInformation(*second, source);
    EXPECT_FALSE(second->getExif().hasTag(35244));
    QString type;
    second->getParameterSet().getString("FilmType", type);
    EXPECT_EQ(type.size(), 120);
}

TEST(ScanResult, MakerNoteValuesOfAFinalScan)
{
    SqvProcessParameters parameters;
    CqvParameterSet source;
    // Two ids packed in one number: the upper 16 bits give 45 under tag 49154, the lower 16 bits
    // give 7 under 49161.
    source.setValue("VendorAndScannerID", (45 << 16) | 7);
    parameters.bitmapHead.setParameterSet(source);
    parameters.rawOutput = true;
    parameters.transparencyMode = true;
    parameters.scanResolutionX = 3000;
    parameters.scanResolutionY = 4000;
    parameters.quarterTurns = 1;
    // The arguments are edges, not sizes: from 0.5 to 2.0 is a width of 1.5, and from 0.25 to 1.25
    // a height of 1.0. These go to tags 49165 and 49166, after the left and top edges.
    parameters.scanArea = CqvRotatedRectD(0.5, 0.25, 2.0, 1.25, 0.0);
    parameters.frameWidth = 1.5;
    parameters.frameHeight = 1.0;
    CqvExif exif;
    writeMakerNoteValues(exif, parameters);
    struct Case
    {
        int tag;
        float value;
    };
    // The resolution is stored as one value, the mean of 3000 and 4000. One quarter turn gives 7
    // under tag 49162, the same code as orientationCode returns for it.
    const Case cases[] = {{49154, 45}, {49161, 7}, {49157, 1}, {49159, 1}, {49160, 3500}, {49162, 7},
        {49156, 1.5f}, {49155, 1.0f}, {49163, 0.5f}, {49164, 0.25f}, {49165, 1.5f}, {49166, 1.0f}};
    for (const auto& c : cases) {
        bool found = false;
        EXPECT_NEAR(exif.getQVMakerNotValueByTag(uint16_t(c.tag), &found), c.value, 1e-4) << c.tag;
        EXPECT_TRUE(found) << c.tag;
    }
    EXPECT_TRUE(exif.hasOwnMakerNoteFlag());
}

// Each file type gets only the keys its own writer uses: the JPEG set takes its quality from the
// options, the JPEG 2000 set has keys of its own and no plain JPEG quality, and TIFF adds nothing.
TEST(ScanResult, WriterOptionsByFileType)
{
    CqvFilterOptions::instance().setJPEGQualityWithChecks(77);
    CqvParameterSet jpeg, jpeg2000, tiff;
    storeFileTypeOptions(jpeg, 20);
    storeFileTypeOptions(jpeg2000, 6);
    storeFileTypeOptions(tiff, 21);
    int quality = 0;
    jpeg.getValue("JPEGQuality", quality);
    EXPECT_EQ(quality, 77);
    EXPECT_TRUE(jpeg.contains("JPEGFormat"));
    for (const char* key : {"JPEG2000IsLossless", "JPEG2000LossyOption", "JPEG2000LossyQuality",
             "JPEG2000LossyRatio", "JPEG2000LossySize"})
        EXPECT_TRUE(jpeg2000.contains(key)) << key;
    EXPECT_FALSE(jpeg2000.contains("JPEGQuality"));
    EXPECT_TRUE(tiff.isEmpty());
}
