/*
 * Tests the hand-off of an image to a host over a local socket, from the byte stream up to the
 * save call. CqvHandOffPayload supplies the bytes, CqvFileSocket sends them in chunks behind a
 * header, and CqvImageFileSocket turns a bitmap into such a record. CqvTestHost plays the
 * receiving side and SqvRecord takes its bytes apart, so most checks compare what arrived and not
 * what the sender claims. The host has to listen before a save or transfer starts. Wait limits and
 * the image count source are static state, set for a test and put back afterwards.
 */
#include "Colour/qvProfileBase.h"
#include "Files/qvFileSocket.h"
#include "Files/qvHandOffPayload.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFilePSD.h"
#include "Files/qvImageFileSocket.h"
#include "Files/qvPhotoshopAdapter.h"
#include "Files/qvTransferProgress.h"
#include "Image/qvBitmapT.h"
#include "qvForeignListener.h"
#include "qvTestBitmaps.h"
#include "qvTestEnv.h"
#include "qvTestHost.h"
#include "qvTestLog.h"
#include "qvTestProfiles.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtNetwork/QTcpServer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QProgressDialog>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <vector>

namespace {
using NqvTestBitmaps::makeBitmap;
using RGBA8 = CqvPixelT<unsigned char, 4, 255>;
using Grey8 = CqvPixelT<unsigned char, 1, 255>;
using Bilevel = CqvPixelT<unsigned char, 1, 1>;
using RGB16 = CqvPixelT<unsigned short, 3, 65535>;
using Grey16 = CqvPixelT<unsigned short, 1, 65535>;

// The caller makes sure that four bytes are there from `at` on; nothing is checked here.
qint32 be32(const QByteArray& bytes, int at)
{
    return qFromBigEndian<qint32>(bytes.constData() + at);
}

// A record as the host received it, taken apart: the header's seven values after its 28, the
// chunk lengths in order (the terminator -1 and the cancel 0 included) and the payload.
struct SqvRecord {
    // Says that the bytes end exactly where the last length read puts the end. How the record
    // ended, with -1 or with 0, is told by blocks.
    bool valid = false;
    std::vector<qint32> header;
    std::vector<qint32> blocks;
    QByteArray payload;

    explicit SqvRecord(const QByteArray& wire)
    {
        // The smallest record is 32 bytes: a four-byte length of 28 and seven values of four
        // bytes. Anything shorter, or with another length, leaves the record invalid and its
        // header empty.
        if (wire.size() < 32 || be32(wire, 0) != 28) return;
        for (int i = 1; i < 8; ++i) header.push_back(be32(wire, 4 * i));
        int at = 32;
        while (at + 4 <= wire.size()) {
            const qint32 length = be32(wire, at);
            blocks.push_back(length);
            at += 4;
            // Neither -1 nor 0 has data behind it, so the walk ends here; bytes that follow leave
            // `at` short of the end and the record invalid.
            if (length <= 0) break;
            // mid() gives just what is left when the stream was cut off, but `at` still moves by
            // the full length. With 100 bytes left of a chunk of 8188 it ends up 8088 past the
            // end, and the record is invalid.
            payload += wire.mid(at, length);
            at += length;
        }
        valid = at == wire.size();
    }
};

// Every hand-off wait at a few hundred milliseconds, so that the bounds show in a short test.
class HandOffTest : public ::testing::Test
{
protected:
    void SetUp() override { CqvFileSocket::setWaitLimits({500, 400, 400}); }
    // The limits are static and outlive the fixture, so the defaults are put back for whatever
    // runs next.
    void TearDown() override { CqvFileSocket::setWaitLimits({}); }

    // The run's image count as the options above this layer would give it.
    static int sRunImageCount;
    // A static function has no object to read from, so the count reaches it through the static
    // member.
    static int runImageCount() { return sRunImageCount; }

    // Saves through the socket type to a host and returns what the host got; an image count
    // of 0 leaves the socket without a source for it.
    static QByteArray saveToHost(const CqvBitmapBase& bitmap, bool* saved, int imageCount = 0)
    {
        CqvTestHost host;
        EXPECT_TRUE(host.isListening());
        // The count is stored before the save, since the function handed over below reads it when
        // it is called.
        sRunImageCount = imageCount;
        CqvImageFileSocket::setRunImageCountSource(imageCount > 0 ? &runImageCount : nullptr);
        CqvImageFileSocket socketFile;
        *saved = socketFile.saveBitmap(QStringLiteral("file:/dev/null"), bitmap);
        // The source is taken away again, so that a later save in this process does not pick up
        // this count.
        CqvImageFileSocket::setRunImageCountSource(nullptr);
        return host.received();
    }

    // A transfer of `payload` through the socket itself.
    static CqvFileSocket::EqvTransferResult transfer(CqvHandOffPayload& payload, const std::atomic<bool>* cancel = nullptr)
    {
        // Apart from the last, these numbers are the header values in the order in which they
        // travel; ChunksByPayloadSize expects the seven as {1, 2, 3, 8, 300, 300, 1}.
        CqvFileSocket socket(payload, 1, 2, 3, 8, 300, 300, 1);
        socket.setCancelFlag(cancel);
        const auto result = socket.transferCurrentArray();
        // The connection is closed whatever the result, so a cancelled transfer also leaves the
        // host with a finished stream to take apart.
        socket.disconnectAndWait();
        return result;
    }

    static QByteArray pattern(int size)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        // i * 31 alone repeats every 256 bytes, so i / 256 moves each further block on by one:
        // byte 0 is 0 and byte 256 is 7937, which is 1 in a char. Data displaced by 256 bytes
        // therefore still shows.
        for (int i = 0; i < size; ++i) bytes[i] = char(i * 31 + i / 256);
        return bytes;
    }
};

int HandOffTest::sRunImageCount = 0;

using HandOffTransfer = HandOffTest;
using HandOffRecord = HandOffTest;
using HandOffFailure = HandOffTest;
} // namespace

TEST_F(HandOffTransfer, ChunksByPayloadSize)
{
    struct Case {
        int size;
        std::vector<qint32> blocks;
    };
    // A chunk carries at most 8188 bytes, 8192 with its length. The sizes sit on both sides of
    // that limit: 16377 is twice 8188 and one byte more. An exact multiple must not be followed by
    // an empty chunk, because a length of 0 means a cancel.
    const Case cases[] = {
        {0, {-1}},
        {1, {1, -1}},
        {8188, {8188, -1}},
        {8189, {8188, 1, -1}},
        {16376, {8188, 8188, -1}},
        {16377, {8188, 8188, 1, -1}},
    };
    for (const Case& c : cases) {
        // Each case gets a host of its own, so that received() holds a single record.
        CqvTestHost host;
        ASSERT_TRUE(host.isListening());
        const QByteArray bytes = pattern(c.size);
        CqvHandOffPayload payload(bytes);
        EXPECT_EQ(transfer(payload), CqvFileSocket::EqvTransferResult::kSent) << c.size;
        const SqvRecord record(host.received());
        EXPECT_TRUE(record.valid) << c.size;
        EXPECT_EQ(record.header, (std::vector<qint32> {1, 2, 3, 8, 300, 300, 1})) << c.size;
        EXPECT_EQ(record.blocks, c.blocks) << c.size;
        EXPECT_EQ(record.payload, bytes) << c.size;
    }
}

TEST_F(HandOffTransfer, RowsAreMadeAsTheChunksNeedThem)
{
    // Rows of 7 bytes behind a prefix of 5: chunks and rows cross at every place.
    std::vector<qint64> made;
    // 5 + 3000 * 7 makes 21005 bytes, sent as 8188, 8188 and 4629. The first chunk ends exactly
    // behind row 1168, the second five bytes into row 2338, so both a clean and a split row end
    // are met.
    CqvHandOffPayload payload(QByteArray("head!"), 3000, 7, [&](qint64 row, char* to) {
        made.push_back(row);
        for (int i = 0; i < 7; ++i) to[i] = char(row * 7 + i);
    });
    QByteArray expected("head!");
    for (int row = 0; row < 3000; ++row)
        for (int i = 0; i < 7; ++i) expected += char(row * 7 + i);
    CqvTestHost host;
    ASSERT_TRUE(host.isListening());
    EXPECT_EQ(transfer(payload), CqvFileSocket::EqvTransferResult::kSent);
    EXPECT_EQ(SqvRecord(host.received()).payload, expected);
    // Each row once, in order: no second copy of the rows, no row made twice.
    ASSERT_EQ(made.size(), 3000u);
    // ASSERT stops at the first wrong row; EXPECT could report thousands.
    for (qint64 i = 0; i < 3000; ++i) ASSERT_EQ(made[size_t(i)], i);
}

TEST_F(HandOffTransfer, CancelBeforeTheFirstChunkAndAtTheFirstReport)
{
    const QByteArray bytes = pattern(3 * 8188 + 10);
    {
        CqvTestHost host;
        // With the flag set from the start the header still goes out, followed by the length 0 and
        // no data.
        std::atomic<bool> cancel {true};
        CqvHandOffPayload payload(bytes);
        CqvLogCapture log;
        EXPECT_EQ(transfer(payload, &cancel), CqvFileSocket::EqvTransferResult::kCancelled);
        const SqvRecord record(host.received());
        EXPECT_TRUE(record.valid);
        EXPECT_EQ(record.blocks, std::vector<qint32> {0});
        EXPECT_TRUE(log.text().contains(QLatin1String("Scan was canceled by the user.")));
    }
    {
        CqvTestHost host;
        std::atomic<bool> cancel {false};
        CqvHandOffPayload payload(bytes);
        CqvFileSocket socket(payload, 1, 2, 3, 8, 300, 300, 1);
        socket.setCancelFlag(&cancel);
        // The lambda runs inside the transfer, on the sending thread, so the flag is set before
        // the next chunk is considered. A second report would carry another byte count and fail
        // the first check.
        QObject::connect(&socket, &CqvFileSocket::signalTransferProgress, [&](qint64 sent, qint64 size) {
            EXPECT_EQ(sent, 8188);
            EXPECT_EQ(size, bytes.size());
            cancel = true;
        });
        EXPECT_EQ(socket.transferCurrentArray(), CqvFileSocket::EqvTransferResult::kCancelled);
        socket.disconnectAndWait();
        const SqvRecord record(host.received());
        EXPECT_TRUE(record.valid);
        // The chunk already sent stays with the host; the 0 behind it is what marks the image as
        // incomplete.
        EXPECT_EQ(record.blocks, (std::vector<qint32> {8188, 0}));
        EXPECT_EQ(record.payload, bytes.left(8188));
    }
    {
        // Once the last full chunk is out a cancel is not honoured.
        CqvTestHost host;
        std::atomic<bool> cancel {false};
        // 8189 bytes leave a single byte after the first chunk. The cancel comes with the report
        // of that chunk, too late to count, and the last byte and the terminator still follow.
        const QByteArray two = pattern(8189);
        CqvHandOffPayload payload(two);
        CqvFileSocket socket(payload, 1, 2, 3, 8, 300, 300, 1);
        socket.setCancelFlag(&cancel);
        QObject::connect(&socket, &CqvFileSocket::signalTransferProgress, [&](qint64, qint64) { cancel = true; });
        EXPECT_EQ(socket.transferCurrentArray(), CqvFileSocket::EqvTransferResult::kSent);
        socket.disconnectAndWait();
        EXPECT_EQ(SqvRecord(host.received()).blocks, (std::vector<qint32> {8188, 1, -1}));
    }
}

TEST_F(HandOffTransfer, ProgressDialogCancelsTheTransfer)
{
    auto* progress = new CqvTransferProgress;
    // The flag is held on its own, apart from the progress object, because it has to stay readable
    // after the delete at the end.
    const auto flag = progress->cancelledFlag();
    progress->slotShowProgress(8188, 40000);
    QProgressDialog* dialog = progress->dialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->labelText(), QStringLiteral("Transferring data..."));
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->value(), 8188);
    dialog->show();
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    dialog->grab().save(QStringLiteral(QV_SCREENS_DIR "/transfer_progress.png"));
    QPushButton* cancel = dialog->findChild<QPushButton*>();
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    // A real click on the button tests the whole way from the dialog to the flag.
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_TRUE(flag->load());
    // A report after the cancel moves nothing and hides the dialog.
    progress->slotShowProgress(16376, 40000);
    // Just the new value is ruled out, since QProgressDialog resets itself when it is cancelled
    // and the old 8188 need not remain.
    EXPECT_NE(dialog->value(), 16376);
    EXPECT_FALSE(dialog->isVisible());
    delete progress;
    // The transfer may still read the flag.
    EXPECT_TRUE(flag->load());
}

TEST_F(HandOffRecord, HeaderAndRowsByPixelType)
{
    // Bi-level 13 wide: 8 pixels, one byte a row, black as a set bit; 7 wide: no pixels.
    auto bilevel = makeBitmap<Bilevel>(13, 2, EqvColorMode_Gray);
    // A sample of 0 is black and becomes a set bit. Row 0 alternates from black, 10101010 or 0xAA;
    // row 1 has four black pixels and then white, 11110000 or 0xF0. Pixels 8 to 12 fill no whole
    // byte and are dropped.
    for (int x = 0; x < 13; ++x) {
        NqvTestBitmaps::pixel(*bilevel, x, 0)[0] = x % 2;
        NqvTestBitmaps::pixel(*bilevel, x, 1)[0] = x < 4 ? 0 : 1;
    }
    // The header holds whole numbers cut off, not rounded: 299.9 arrives as 299 and 150.2 as 150.
    bilevel->setResolutionUnchecked(qMakePair(299.9, 150.2));
    auto narrow = makeBitmap<Bilevel>(7, 5, EqvColorMode_Gray);
    // 8-bit four-channel in RGB and in CMYK: three and four samples a pixel.
    auto rgb = makeBitmap<RGBA8>(2, 1, EqvColorMode_RGB);
    // In RGB the fourth channel does not travel, so 4 and 8 are missing from the expected bytes;
    // in CMYK the same pixel type sends all four.
    NqvTestBitmaps::pixel(*rgb, 0, 0) = NqvTestBitmaps::pixelOf<RGBA8>({1, 2, 3, 4});
    NqvTestBitmaps::pixel(*rgb, 1, 0) = NqvTestBitmaps::pixelOf<RGBA8>({5, 6, 7, 8});
    auto cmyk = makeBitmap<RGBA8>(1, 1, EqvColorMode_CMYK);
    NqvTestBitmaps::pixel(*cmyk, 0, 0) = NqvTestBitmaps::pixelOf<RGBA8>({9, 10, 11, 12});
    // 16-bit grey: low byte first.
    auto grey16 = makeBitmap<Grey16>(2, 1, EqvColorMode_Gray);
    // The two bytes differ, so a swapped order shows: 0x1234 travels as 34 12, although the header
    // and the lengths put the high byte first.
    NqvTestBitmaps::pixel(*grey16, 0, 0)[0] = 0x1234;
    NqvTestBitmaps::pixel(*grey16, 1, 0)[0] = 0xABCD;
    auto rgb16 = makeBitmap<RGB16>(1, 1, EqvColorMode_RGB);
    NqvTestBitmaps::pixel(*rgb16, 0, 0) = NqvTestBitmaps::pixelOf<RGB16>({0x0102, 0x0304, 0x0506});

    struct Case {
        const char* name;
        const CqvBitmapBase* bitmap;
        // Height comes before width, then a value for the colour mode, the bits per sample, the
        // two resolutions and the image count. The third value is not the number of samples: CMYK
        // says 6 but sends four bytes a pixel. A resolution that was not set arrives as 0.
        std::vector<qint32> header;
        QByteArray pixels;
    };
    const Case cases[] = {
        {"bi-level 13", bilevel.get(), {2, 8, 1, 1, 299, 150, 3}, QByteArray("\xAA\xF0", 2)},
        {"bi-level 7", narrow.get(), {5, 0, 1, 1, 0, 0, 3}, QByteArray()},
        {"RGB in four channels", rgb.get(), {1, 2, 3, 8, 0, 0, 3}, QByteArray("\x01\x02\x03\x05\x06\x07", 6)},
        {"CMYK", cmyk.get(), {1, 1, 6, 8, 0, 0, 3}, QByteArray("\x09\x0A\x0B\x0C", 4)},
        {"16-bit grey", grey16.get(), {1, 2, 1, 16, 0, 0, 3}, QByteArray("\x34\x12\xCD\xAB", 4)},
        {"16-bit RGB", rgb16.get(), {1, 1, 3, 16, 0, 0, 3}, QByteArray("\x02\x01\x04\x03\x06\x05", 6)},
    };
    for (const Case& c : cases) {
        bool saved = false;
        const SqvRecord record(saveToHost(*c.bitmap, &saved, 3));
        EXPECT_TRUE(saved) << c.name;
        EXPECT_TRUE(record.valid) << c.name;
        EXPECT_EQ(record.header, c.header) << c.name;
        // No profile file: its size 0, then the rows.
        EXPECT_EQ(record.payload, QByteArray(4, '\0') + c.pixels) << c.name;
    }
    // Nobody above handed down the run's count: one image.
    bool saved = false;
    const SqvRecord alone(saveToHost(*rgb, &saved));
    // An invalid record has an empty header, and back() on an empty vector is undefined, so the
    // size is asserted first.
    ASSERT_EQ(alone.header.size(), 7u);
    EXPECT_EQ(alone.header.back(), 1);
}

TEST_F(HandOffRecord, ProfileFileGoesAheadOfTheRowsAndOnlyARegularOne)
{
    QTemporaryDir folder;
    const QByteArray profileBytes = sRgbProfileBytes();
    const QString profilePath = folder.filePath(QStringLiteral("scanner.icc"));
    ASSERT_TRUE(NqvTestEnv::writeFile(profilePath, profileBytes));
    auto grey = makeBitmap<Grey8>(3, 1, EqvColorMode_Gray);
    for (int x = 0; x < 3; ++x) NqvTestBitmaps::pixel(*grey, x, 0)[0] = static_cast<unsigned char>(10 * x);
    // The length is given because the first byte is zero; without it the text would end there and
    // the array would be empty.
    const QByteArray rows("\x00\x0A\x14", 3);

    struct Case {
        const char* name;
        QString path;
        bool withProfile;
    };
    // A profile that cannot be used does not fail the save: its size goes out as 0 and the rows
    // follow directly. /dev/zero opens and reads well but has no end, so being readable is not
    // enough to be sent.
    const Case cases[] = {
        {"file: path", QStringLiteral("file:") + profilePath, true},
        {"plain path", profilePath, true},
        {"missing", folder.filePath(QStringLiteral("gone.icc")), false},
        {"a folder", folder.path(), false},
        {"a device that never ends", QStringLiteral("/dev/zero"), false},
    };
    for (const Case& c : cases) {
        CqvProfileBase profile;
        profile.setFile(c.path);
        grey->setProfile(profile);
        bool saved = false;
        const SqvRecord record(saveToHost(*grey, &saved));
        EXPECT_TRUE(saved) << c.name;
        QByteArray size(4, '\0');
        // The profile's size is part of the payload, four bytes with the high byte first, and is
        // there even when no profile follows.
        qToBigEndian<qint32>(c.withProfile ? profileBytes.size() : 0, size.data());
        EXPECT_EQ(record.payload, size + (c.withProfile ? profileBytes : QByteArray()) + rows) << c.name;
    }
}

TEST_F(HandOffRecord, LargeScanCrossesChunksUnchanged)
{
    // 301 * 97 pixels of six bytes and the four size bytes make 175186 bytes, or 21 full chunks
    // and one of 3238.
    auto rgb = makeBitmap<RGB16>(301, 97, EqvColorMode_RGB);
    QByteArray expected(4, '\0');
    for (int y = 0; y < 97; ++y)
        for (int x = 0; x < 301; ++x)
            for (int c = 0; c < 3; ++c) {
                const unsigned short v = static_cast<unsigned short>(x * 211 + y * 7919 + c * 31);
                NqvTestBitmaps::pixel(*rgb, x, y)[c] = v;
                // Samples are expected with the low byte first, whatever order the machine uses.
                expected += char(v & 0xFF);
                expected += char(v >> 8);
            }
    bool saved = false;
    const SqvRecord record(saveToHost(*rgb, &saved));
    EXPECT_TRUE(saved);
    EXPECT_TRUE(record.valid);
    EXPECT_EQ(record.payload.size(), expected.size());
    // Compared as a bool, so that a failure does not print both arrays in full.
    EXPECT_TRUE(record.payload == expected);
    // Rounded up, the payload takes 22 chunks, and the terminator makes 23 entries.
    EXPECT_EQ(record.blocks.size(), size_t((expected.size() + 8187) / 8188 + 1));
}

TEST_F(HandOffRecord, UnsentPixelTypeOpensNoConnection)
{
    auto deep = makeBitmap<CqvPixelT<float, 4, 1>>(4, 4, EqvColorMode_RGB);
    // A plain server is enough here, as the question is just whether anyone connects. It has to
    // hold the port, or the save could fail for want of a host and prove nothing about the pixel
    // type.
    QTcpServer host;
    ASSERT_TRUE(host.listen(QHostAddress(QHostAddress::LocalHost), CqvFileSocket::kHostPort));
    CqvImageFileSocket socketFile;
    EXPECT_FALSE(socketFile.saveBitmap(QStringLiteral("file:/dev/null"), *deep));
    EXPECT_FALSE(host.waitForNewConnection(200));
}

TEST_F(HandOffRecord, LoadsAreThePhotoshopDocumentsAndDetectionStaysWithIt)
{
    QTemporaryDir folder;
    const QString path = QStringLiteral("file:") + folder.filePath(QStringLiteral("doc.psd"));
    auto rgb = makeBitmap<RGBA8>(5, 4, EqvColorMode_RGB);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            NqvTestBitmaps::pixel(*rgb, x, y) = NqvTestBitmaps::pixelOf<RGBA8>({double(x * 40), double(y * 60), 7, 255});
    CqvImageFilePSD psd;
    ASSERT_TRUE(psd.saveBitmap(path, *rgb));
    auto& list = CqvImageFileList::instance();
    // The list settles on the Photoshop type, although the socket type created below says yes to
    // the same file when asked directly.
    EXPECT_EQ(list.getImageFileType(path, 0), CqvImageFilePSD::kTypeId);
    std::unique_ptr<CqvImageFileBase> socketFile(list.createImageFile(23));
    ASSERT_TRUE(socketFile);
    EXPECT_TRUE(socketFile->isFileOfType(path, nullptr));
    // Photoshop documents begin with "8BPS"; the last letter differs here, and without a path
    // there is nothing else to go by.
    EXPECT_FALSE(socketFile->isFileOfType(QString(), reinterpret_cast<const unsigned char*>("8BPX")));
    std::unique_ptr<CqvBitmapBase> back(socketFile->loadBitmap(path, 0));
    ASSERT_TRUE(back);
    // The cast gives null for another pixel type. The result points into the bitmap that `back`
    // owns, so `back` has to outlive it.
    const auto* typed = CqvBitmapT<RGBA8>::castFrom(back.get());
    ASSERT_TRUE(typed);
    ASSERT_EQ(typed->getWidth(), 5);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(NqvTestBitmaps::pixel(*typed, x, y)[c], NqvTestBitmaps::pixel(*rgb, x, y)[c]);
    EXPECT_EQ(socketFile->loadImageInformation(path, 0).getWidth(), 5);
}

TEST_F(HandOffFailure, NoHostFailsAtOnce)
{
    auto grey = makeBitmap<Grey8>(2, 2, EqvColorMode_Gray);
    CqvImageFileSocket socketFile;
    CqvLogCapture log;
    // No test host is running, so the local port refuses the connection at once and no wait limit
    // has to pass.
    EXPECT_FALSE(socketFile.saveBitmap(QStringLiteral("file:/dev/null"), *grey));
    EXPECT_TRUE(log.text().contains(QLatin1String("QAbstractSocket::ConnectionRefusedError")));
    EXPECT_FALSE(log.text().contains(QLatin1String("End sending image to Photoshop...")));
}

TEST_F(HandOffFailure, AHostThatNeverReadsOrNeverClosesFailsWithinTheBounds)
{
    // Far more than the loopback buffers hold, so that the writes stall.
    auto large = makeBitmap<RGBA8>(4000, 4000, EqvColorMode_RGB);
    {
        // The image comes to 48,000,000 bytes of rows. The host accepts but takes none of them, so
        // the save can end only through the wait limits.
        CqvTestHost host(CqvTestHost::EqvMode::kNeverRead);
        CqvImageFileSocket socketFile;
        EXPECT_FALSE(socketFile.saveBitmap(QStringLiteral("file:/dev/null"), *large));
        const QByteArray got = host.received();
        EXPECT_EQ(got.size(), 0);
    }
    {
        // 400 pixels fit into the socket buffers, so here the sending succeeds and the wait for
        // the host to close is what fails. The record is complete all the same, yet the save
        // reports false.
        auto small = makeBitmap<Grey8>(20, 20, EqvColorMode_Gray);
        CqvTestHost host(CqvTestHost::EqvMode::kNeverClose);
        CqvImageFileSocket socketFile;
        CqvLogCapture log;
        EXPECT_FALSE(socketFile.saveBitmap(QStringLiteral("file:/dev/null"), *small));
        EXPECT_TRUE(log.text().contains(QLatin1String("did not close the connection in time")));
        EXPECT_TRUE(SqvRecord(host.received()).valid);
    }
}

TEST_F(HandOffFailure, AHostThatLeavesHalfWayFailsTheSave)
{
    // 27,000,000 bytes of rows are far from sent when the host closes, so the break falls into the
    // sending and not behind it.
    auto large = makeBitmap<RGBA8>(3000, 3000, EqvColorMode_RGB);
    CqvTestHost host(CqvTestHost::EqvMode::kCloseAfterHeader);
    CqvImageFileSocket socketFile;
    CqvLogCapture log;
    EXPECT_FALSE(socketFile.saveBitmap(QStringLiteral("file:/dev/null"), *large));
    // The host got the four length bytes and the 28 of the header, and nothing of the image.
    EXPECT_EQ(host.received().size(), 32);
    EXPECT_FALSE(log.text().contains(QLatin1String("End sending image to Photoshop...")));
}

TEST_F(HandOffFailure, AHostThatTalksBackIsDrained)
{
    auto grey = makeBitmap<Grey8>(300, 300, EqvColorMode_Gray);
    // The host is given 8 MiB to send back, more than a small answer that could lie unread in a
    // buffer. The save still has to deliver its whole record and see the connection close.
    CqvTestHost host(CqvTestHost::EqvMode::kTalkBack, 8 * 1024 * 1024);
    CqvImageFileSocket socketFile;
    EXPECT_TRUE(socketFile.saveBitmap(QStringLiteral("file:/dev/null"), *grey));
    const SqvRecord record(host.received());
    EXPECT_TRUE(record.valid);
    // Four bytes for the absent profile's size and 90000 grey pixels.
    EXPECT_EQ(record.payload.size(), 4 + 300 * 300);
}

TEST_F(HandOffFailure, AnotherUsersListenerGetsNothing)
{
    // Starting a process under another user id takes root, so elsewhere the test is skipped and
    // not failed.
    if (getuid() != 0) GTEST_SKIP() << "needs root to start a listener as another user";
    CqvForeignListener foreign;
    ASSERT_TRUE(foreign.start(CqvFileSocket::kHostPort, 65534));
    auto grey = makeBitmap<Grey8>(50, 50, EqvColorMode_Gray);
    CqvImageFileSocket socketFile;
    CqvLogCapture log;
    EXPECT_FALSE(socketFile.saveBitmap(QStringLiteral("file:/dev/null"), *grey));
    // Not even the header may reach the listener: the owner has to be checked before the first
    // byte is written.
    EXPECT_EQ(foreign.received(5000), 0);
    EXPECT_EQ(log.lines().filter(QStringLiteral("not to this user")).size(), 1);
}

TEST_F(HandOffFailure, AdapterClosesWithoutBytes)
{
    {
        // The host lives in a block of its own, so that the port is free again for the second
        // half, which needs a refused connection.
        CqvTestHost host;
        CqvPhotoshopAdapter adapter;
        adapter.cancel();
        EXPECT_EQ(host.received(), QByteArray());
        // An empty result alone would also fit a cancel that never connected; the count shows that
        // it did connect and closed without sending.
        EXPECT_EQ(host.connections(), 1);
    }
    // No host: only the refused connection is logged.
    CqvLogCapture log;
    CqvPhotoshopAdapter().cancel();
    EXPECT_TRUE(log.text().contains(QLatin1String("QAbstractSocket::ConnectionRefusedError")));
}
