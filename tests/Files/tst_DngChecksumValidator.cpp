/*
 * Runs the digest validator for linear DNG files from start to end: bitmaps or TIFF fixtures are
 * written to a temporary folder, some are then altered, and the validator reads them on a worker
 * thread. Its signals are gathered into an outcome struct, which the tests compare with a digest
 * worked out from the samples themselves. A file must be complete on disk before validate is
 * called, since the validator is given nothing but its URL. A file with nothing to compare shows
 * up as zero results and one finish.
 */
#include "Files/qvChecksumValidator.h"
#include "Files/qvDngChecksumValidator.h"
#include "Files/qvImageFileLinearDNG.h"
#include "Files/qvImageFileList.h"
#include "qvDngFixtures.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"
#include "qvTiffFixtures.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QtEndian>
#include <QtTest/QSignalSpy>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <gtest/gtest.h>

#include <memory>

using namespace NqvDngFixtures;
using namespace NqvTestPixels;
using namespace NqvTiffFixtures;

namespace {
// What one validation reported.
struct SqvOutcome
{
    int results = 0;
    int finished = 0;
    bool match = false;
    QString stored;
    QString computed;
};

// Runs the validator as the global frame list binds it: on a thread of its own, deleted
// through deleteLater when it has finished.
SqvOutcome validateOnThread(CqvChecksumValidator* validator)
{
    SqvOutcome outcome;
    QThread* thread = new QThread;
    validator->moveToThread(thread);
    // The receiver lives in the calling thread, so both lambdas run there through its event loop
    // and can write outcome without a lock. It is declared after outcome and so destroyed before
    // it, which cuts the connections while the captured reference is still valid.
    QObject receiver;
    QObject::connect(thread, &QThread::started, validator, &CqvChecksumValidator::slotValidate);
    QObject::connect(validator, &CqvChecksumValidator::signalResult, &receiver,
        [&outcome](bool match, const QString&, const QString& stored, const QString& computed) {
            ++outcome.results;
            outcome.match = match;
            outcome.stored = stored;
            outcome.computed = computed;
        });
    QObject::connect(validator, &CqvChecksumValidator::signalFinished, &receiver, [&outcome] { ++outcome.finished; });
    QObject::connect(validator, &CqvChecksumValidator::signalFinished, thread, &QThread::quit);
    QObject::connect(validator, &CqvChecksumValidator::signalFinished, validator, &QObject::deleteLater);
    QSignalSpy ended(thread, &QThread::finished);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Started last: a quick run could otherwise emit before a connection or the spy is in place,
    // and its signals would be lost.
    thread->start();
    // The wait runs this thread's event loop, which is what delivers the queued results and the
    // call to quit; a plain blocking wait on the thread would not see it end. EXPECT is used
    // because gtest's ASSERT macros need a function returning void.
    EXPECT_TRUE(ended.wait(NqvTestEnv::kPatienceMs));
    QCoreApplication::processEvents();
    return outcome;
}

class DngChecksumValidatorTest : public ::testing::Test
{
protected:
    QString plain(const QString& name) const { return m_dir.filePath(name); }
    QString url(const QString& name) const { return fileUrl(plain(name)); }
    // The created validator is a raw pointer that passes to validateOnThread, which has it
    // deleted. With no validator the test is marked failed and an empty outcome comes back, so
    // callers can go on without a null check.
    SqvOutcome validate(const QString& name)
    {
        CqvChecksumValidator* validator = CqvImageFileLinearDNG().createChecksumValidator(url(name));
        EXPECT_TRUE(validator);
        return validator ? validateOnThread(validator) : SqvOutcome();
    }
    QTemporaryDir m_dir;
};

TEST_F(DngChecksumValidatorTest, OwnScansMatchAndOneChangedSampleDoesNot)
{
    auto rgb = rampBitmap<RGB16>(120, 70, 3);
    rgb->setExif(ownRawScanExif());
    auto ir = rampBitmap<G16>(120, 70, 1, 3);
    ASSERT_TRUE(CqvImageFileLinearDNG().saveBitmapIR(url("scan.dng"), *rgb, ir.get()));
    const SqvOutcome first = validate(QStringLiteral("scan.dng"));
    EXPECT_EQ(first.results, 1);
    EXPECT_EQ(first.finished, 1);
    EXPECT_TRUE(first.match);
    EXPECT_EQ(first.stored.size(), 32);
    EXPECT_EQ(first.stored, first.computed);
    // Stored and computed could agree and both be wrong, so the digest is also worked out from the
    // bitmap that was saved.
    EXPECT_EQ(first.stored, QString::fromLatin1(expectedDigest(*rgb, 3).toHex()));

    // One sample of the main image's row 10, where the sub-image map says its strip lies.
    const SqvDngSubImageMap map = CqvImageFileLinearDNG::readSubImages(url("scan.dng"));
    ASSERT_EQ(map.count(EqvDngSubImage_Main), 1u);
    const SqvExifEntry offsets = map.at(EqvDngSubImage_Main).tags.getTagEntry(273);
    QByteArray bytes = NqvTestEnv::readFile(plain("scan.dng"));
    // Tag 273 holds the strip offsets and the file has one strip per row here, so index 10 is row
    // 10. At 6 bytes a pixel, byte 7 falls in the first sample of the second pixel.
    const qint64 where = offsets.toInt64(10) + 7;
    ASSERT_LT(where, bytes.size());
    bytes[int(where)] = char(bytes[int(where)] ^ 0x5A);
    ASSERT_TRUE(NqvTestEnv::writeFile(plain("scan.dng"), bytes));
    const SqvOutcome changed = validate(QStringLiteral("scan.dng"));
    EXPECT_EQ(changed.results, 1);
    EXPECT_FALSE(changed.match);
    EXPECT_EQ(changed.stored, first.stored);
    EXPECT_NE(changed.computed, first.computed);
}

TEST_F(DngChecksumValidatorTest, EightBitGreyScansMatch)
{
    auto grey = rampBitmap<G8>(77, 33, 1);
    grey->setExif(ownRawScanExif());
    ASSERT_TRUE(CqvImageFileLinearDNG().saveBitmap(url("grey.dng"), *grey));
    const SqvOutcome outcome = validate(QStringLiteral("grey.dng"));
    EXPECT_EQ(outcome.results, 1);
    EXPECT_TRUE(outcome.match);
    EXPECT_EQ(outcome.stored, QString::fromLatin1(expectedDigest(*grey, 1).toHex()));
}

TEST_F(DngChecksumValidatorTest, EveryPixelTypeStoresTheDigestOfItsRowsAsReadBack)
{
    // Rows hashed where they lie in the bitmap and rows converted first (a fourth sample left
    // out), over more than one band of converted rows; the validator hashes what it reads back.
    struct Case
    {
        const char* name;
        std::unique_ptr<CqvBitmapBase> bitmap;
        QByteArray expected;
    };
    std::vector<Case> cases;
    auto add = [&cases](const char* name, auto bitmap, int channels) {
        bitmap->setExif(ownRawScanExif());
        // Worked out before the push, because the bitmap is moved into the case and gone from this
        // variable afterwards.
        const QByteArray expected = expectedDigest(*bitmap, channels);
        cases.push_back({name, std::move(bitmap), expected});
    };
    add("rgb16", rampBitmap<RGB16>(131, 150, 3), 3);
    add("grey16", rampBitmap<G16>(131, 150, 1), 1);
    add("rgba16 as rgb", rampBitmap<RGBA16>(131, 150, 3), 3);
    add("rgba8 as rgb", rampBitmap<RGBA8>(131, 150, 3), 3);
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".dng");
        ASSERT_TRUE(CqvImageFileLinearDNG().saveBitmap(url(name), *c.bitmap)) << c.name;
        const SqvOutcome outcome = validate(name);
        EXPECT_EQ(outcome.results, 1) << c.name;
        EXPECT_TRUE(outcome.match) << c.name << " stored " << outcome.stored.toStdString() << " read back "
                                   << outcome.computed.toStdString();
        EXPECT_EQ(outcome.stored, QString::fromLatin1(c.expected.toHex())) << c.name;
    }
}

TEST_F(DngChecksumValidatorTest, FilesWithoutDigestOrWholeStripsOnlyFinish)
{
    // Another program's linear DNG: no digest, no own maker note.
    SqvFixture foreign;
    foreign.width = 24;
    foreign.height = 24;
    foreign.bits = 16;
    foreign.samples = 3;
    // 34892 is the LinearRaw photometric value; together with the DNG version tag below it makes
    // the file a linear DNG, so a validator is created and validate does not fail.
    foreign.photometric = 34892;
    foreign.extraTags = [](TIFF* tiff) {
        const uint8_t version[4] = {1, 4, 0, 0};
        TIFFSetField(tiff, TIFFTAG_DNGVERSION, version);
        TIFFSetField(tiff, TIFFTAG_UNIQUECAMERAMODEL, "Other Maker");
    };
    ASSERT_TRUE(writeTiff(plain("other.dng"), foreign));
    SqvOutcome outcome = validate(QStringLiteral("other.dng"));
    // signalFinished must come even when there is nothing to compare: it is what ends the thread.
    EXPECT_EQ(outcome.results, 0);
    EXPECT_EQ(outcome.finished, 1);

    // An own scan whose strip 40 points past the file's end: the strip cannot be decoded,
    // which is logged and gives no result rather than a digest of stale bytes.
    auto rgb = rampBitmap<RGB16>(64, 64, 3);
    rgb->setExif(ownRawScanExif());
    ASSERT_TRUE(CqvImageFileLinearDNG().saveBitmap(url("cut.dng"), *rgb));
    const SqvDngSubImageMap map = CqvImageFileLinearDNG::readSubImages(url("cut.dng"));
    ASSERT_EQ(map.count(EqvDngSubImage_Main), 1u);
    QByteArray bytes = NqvTestEnv::readFile(plain("cut.dng"));
    const QByteArray stored = be32(uint32_t(map.at(EqvDngSubImage_Main).tags.getTagEntry(273).toInt64(40)));
    // The offset table is patched by searching for the strip's offset as four big-endian bytes. A
    // single hit proves that the replacement lands in the table and not in pixel data that happens
    // to look the same.
    ASSERT_EQ(bytes.count(stored), 1);
    bytes.replace(bytes.indexOf(stored), 4, be32(0x7FFFFFF0u));
    ASSERT_TRUE(NqvTestEnv::writeFile(plain("cut.dng"), bytes));
    CqvLogCapture log;
    outcome = validate(QStringLiteral("cut.dng"));
    EXPECT_EQ(outcome.results, 0);
    EXPECT_EQ(outcome.finished, 1);
    EXPECT_TRUE(log.text().contains(QLatin1String("could not be decoded"))) << log.text().toStdString();
}

// Another writer's strips of five rows over twelve: the last strip holds two rows and is hashed
// with those two.
TEST_F(DngChecksumValidatorTest, TheLastShorterStripIsHashedWithItsOwnRows)
{
    SqvFixture scan;
    scan.width = 6;
    scan.height = 12;
    scan.rowsPerStrip = 5;
    scan.bits = 16;
    scan.samples = 3;
    scan.photometric = 34892;
    // The largest sample is 5 * 4099 + 11 * 257 + 2 * 31 = 23384, which fits 16 bits, so nothing
    // is cut off when it is hashed.
    scan.sample = [](uint32_t x, uint32_t y, uint16_t s) { return x * 4099 + y * 257 + s * 31; };
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (uint32_t y = 0; y < scan.height; ++y)
        for (uint32_t x = 0; x < scan.width; ++x)
            for (uint16_t s = 0; s < scan.samples; ++s) {
                unsigned char bytes[2];
                // The digest covers samples low byte first, whatever the order of the host: sample
                // (1, 0, 0) is 4099 = 0x1003 and is hashed as 03 10.
                qToLittleEndian(quint16(scan.sample(x, y, s)), bytes);
                hash.addData(reinterpret_cast<const char*>(bytes), 2);
            }
    const QByteArray digest = hash.result();
    scan.extraTags = [&digest](TIFF* tiff) {
        withExifPointer()(tiff);
        // libtiff refuses to set a tag it has no description of, so the digest tag is registered
        // on the handle first. The count of 16 is fixed and the pass-count flag is 0, hence
        // TIFFSetField takes just the pointer to the 16 MD5 bytes.
        static TIFFFieldInfo info[] = {{ttag_t(50972), 16, 16, TIFF_UNDEFINED, FIELD_CUSTOM, 1, 0,
            const_cast<char*>("RawImageDigest")}};
        TIFFMergeFieldInfo(tiff, info, 1);
        TIFFSetField(tiff, 50972, digest.constData());
    };
    ASSERT_TRUE(writeTiff(plain("strips.dng"), scan));
    QByteArray bytes = NqvTestEnv::readFile(plain("strips.dng"));
    ASSERT_TRUE(appendExifDirectory(bytes, ownRawScanExif()));
    ASSERT_TRUE(NqvTestEnv::writeFile(plain("strips.dng"), bytes));

    const SqvOutcome outcome = validate(QStringLiteral("strips.dng"));
    ASSERT_EQ(outcome.results, 1);
    EXPECT_TRUE(outcome.match) << outcome.stored.toStdString() << " " << outcome.computed.toStdString();
    EXPECT_EQ(outcome.stored, QString::fromLatin1(digest.toHex()));
}

TEST_F(DngChecksumValidatorTest, OnlyLinearDngFilesGetAValidator)
{
    auto rgb = rampBitmap<RGB16>(30, 30, 3);
    rgb->setExif(ownRawScanExif());
    ASSERT_TRUE(CqvImageFileLinearDNG().saveBitmap(url("scan.dng"), *rgb));
    CqvImageFileList& list = CqvImageFileList::instance();
    // No thread takes this validator over, so the unique_ptr has to delete it.
    std::unique_ptr<CqvChecksumValidator> validator(list.createChecksumValidator(url("scan.dng")));
    EXPECT_TRUE(validator);
    ASSERT_TRUE(writeTiff(plain("plain.tif"), SqvFixture()));
    EXPECT_FALSE(std::unique_ptr<CqvChecksumValidator>(list.createChecksumValidator(url("plain.tif"))));
}
} // namespace
