/*
 * Feeds image files on disk to the global frame list and checks the sources, frames, flags and log
 * lines that come out. The helpers write the input into a temporary folder owned by the running
 * test: TIFFs through an external command, DNGs through the program's own writer, stored frames as
 * XML. Tests of addImageFileSource() then read the list's counts, source info and frames, while
 * the others call loadSourceBitmap(), bufferEmbeddedProfile() or CqvRotatedRectD directly. The raw
 * data check of a DNG ends later than the call that starts it, so tests that add one wait for its
 * log line before they go on.
 */
#include "Base/qvParameterSet.h"
#include "Base/qvSaveFile.h"
#include "Base/qvXml.h"
#include "Base/qvXmlElement.h"
#include "Colour/qvProfileICM2.h"
#include "Files/qvExif.h"
#include "Files/qvImageFileLinearDNG.h"
#include "Image/qvBitmapT.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvRotatedRectD.h"
#include "Jobs/qvJobMgrModel.h"
#include "Scan/qvScanFrameScanType.h"
#include "qvFrameListTestSupport.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "../Dialog/qvMessageBoxCloser.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

namespace {
// A TIFF written by an outside tool: `width` x `height` pixels at `dpi`.
QString makeTiff(const QTemporaryDir& folder, const QString& name, int width, int height, int dpi)
{
    // An empty string reports failure, so callers assert on isEmpty() before they use the path.
    const QString path = folder.filePath(name);
    QProcess convert;
    convert.start(QStringLiteral("convert"),
        {QStringLiteral("-size"), QStringLiteral("%1x%2").arg(width).arg(height), QStringLiteral("gradient:red-blue"),
            QStringLiteral("-units"), QStringLiteral("PixelsPerInch"), QStringLiteral("-density"), QString::number(dpi),
            QStringLiteral("-depth"), QStringLiteral("8"), path});
    convert.waitForFinished(30000);
    // A process that could not be started can still report exit code 0, so the file itself must
    // exist too.
    return convert.exitCode() == 0 && QFileInfo::exists(path) ? path : QString();
}

// Gives an empty array when the profile is not installed at this path; the test that needs it
// asserts on that first.
QByteArray systemProfile()
{
    QFile file(QStringLiteral("/usr/share/color/icc/sRGB.icc"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using RGB16 = CqvPixelT<unsigned short, 3, 65535>;

// A raw scan of ours saved as linear DNG, 400 x 300 pixels of samples that differ everywhere.
bool writeDng(const QString& path)
{
    // Each sample is x * 151 + y * 7 + c * 3001, wrapped to 16 bits. Pixel (1, 0) starts with 151,
    // and the last sample, x = 399, y = 299, c = 2, is 68344 - 65536 = 2808. changeOneSample()
    // computes row 150 with the same formula, so the two must be changed together.
    CqvBitmapT<RGB16> bitmap;
    if (!bitmap.createBitmap(CqvSizeT<int>(400, 300), EqvColorMode_RGB, 0)) return false;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            for (int c = 0; c < 3; ++c)
                bitmap.getLineRef(y).get()[x][c] = quint16((unsigned(x) * 151u + unsigned(y) * 7u + unsigned(c) * 3001u) % 65536u);
    // Resolution and Exif data have to be on the bitmap before saveBitmap(), which is given
    // nothing but the path and the bitmap.
    bitmap.setResolution(qMakePair(300.0, 300.0));
    CqvExif exif;
    exif.setQVMakerNotValueByTag(CqvExif::HdrScanFlagTag, 0, int32_t(1));
    bitmap.setExif(exif);
    return CqvImageFileLinearDNG().saveBitmap(QStringLiteral("file:") + path, bitmap);
}

// Changes one sample of the DNG's main image in place: the first samples of row 150 are found
// as they are stored, big-endian, so nothing but raw data is touched.
bool changeOneSample(const QString& path)
{
    // The file keeps its length and only one bit differs afterwards. The search relies on the
    // samples lying uncompressed in the file, and false comes back if the file cannot be opened,
    // searched without doubt or written in full.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return false;
    QByteArray bytes = file.readAll();
    QByteArray row;
    for (int x = 0; x < 8; ++x)
        for (int c = 0; c < 3; ++c) {
            uchar sample[2];
            // The formula of writeDng() with y = 150. The first pixel gives 1050, 4051 and 7052,
            // stored as 04 1A, 0F D3 and 1B 8C.
            qToBigEndian(quint16((unsigned(x) * 151u + 150u * 7u + unsigned(c) * 3001u) % 65536u), sample);
            row.append(reinterpret_cast<const char*>(sample), 2);
        }
    const int at = bytes.indexOf(row);
    // The pattern is 8 pixels x 3 channels x 2 bytes = 48 bytes long. No match means the data is
    // stored in another way, and a second match leaves open which one is the main image; both
    // count as failure.
    if (at < 0 || bytes.indexOf(row, at + 1) >= 0) return false;
    // In big-endian order the byte at + 1 is the low one of the first sample: 04 1A becomes 04 1B,
    // so 1050 turns into 1051.
    bytes[at + 1] = char(bytes[at + 1] ^ 1);
    // readAll() left the position at the end of the file, so without the seek the bytes would be
    // appended instead of replacing the old ones.
    return file.seek(0) && file.write(bytes) == bytes.size();
}

CqvBitmapHead headWithProfile(const QByteArray& bytes)
{
    CqvProfileICM2 profile;
    profile.setFromMemory(bytes.constData(), quint32(bytes.size()));
    CqvBitmapHead head;
    head.setProfile(profile);
    return head;
}
} // namespace

// Checks the plain case: no stored frames exist, as holiday.xml is never written, so the source
// gets one frame named after the file without its extension. Pixels become inches through the
// TIFF's resolution: 300 / 100 = 3.0 wide and 200 / 100 = 2.0 high.
TEST_F(CqvFrameListTest, tiffOpensAsOneSourceWithOneDefaultFrameOverTheImage)
{
    QTemporaryDir folder;
    const QString path = makeTiff(folder, QStringLiteral("holiday.tif"), 300, 200, 100);
    ASSERT_FALSE(path.isEmpty());
    CqvGlobalFrameList& list = frameList();
    QSignalSpy updated(&list, &CqvGlobalFrameList::signalSourceListUpdated);
    QString error;
    // The same path is added twice on purpose. The second call must leave one source and must not
    // emit the update signal again.
    list.addImageFileSource(path, folder.filePath(QStringLiteral("holiday.xml")), &error);
    list.addImageFileSource(path, folder.filePath(QStringLiteral("holiday.xml")), &error);
    ASSERT_EQ(list.sourceCount(), 1);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_TRUE(error.isEmpty());
    const SqvSourceInfo* info = list.sourceInfo(0);
    EXPECT_EQ(info->path, path);
    EXPECT_EQ(info->head.getWidth(), 300);
    EXPECT_DOUBLE_EQ(info->area.right, 3.0);
    EXPECT_DOUBLE_EQ(info->area.bottom, 2.0);
    EXPECT_EQ(info->maximumIQLROffset, 20);
    ASSERT_EQ(list.entryCount(), 1);
    const CqvScanFrame* frame = list.scanFrameOfEntry(0);
    EXPECT_EQ(frame->getName(), QStringLiteral("holiday"));
    EXPECT_EQ(frame->getInputFileName(), QStringLiteral("file:") + path);
    EXPECT_EQ(frame->getDirectory(), folder.path());
    const CqvRectD area = frame->getAreaInches().rect();
    EXPECT_DOUBLE_EQ(area.left, 0.0);
    EXPECT_DOUBLE_EQ(area.right, 3.0);
    EXPECT_DOUBLE_EQ(area.bottom, 2.0);
    EXPECT_FALSE(list.framesStoredInImageFile(0));
    // Without an error text the source comes alone.
    const QString second = makeTiff(folder, QStringLiteral("second.tif"), 30, 20, 100);
    // A null error pointer changes what the call does: the source count rises to 2, but no frame
    // is made and no update is signalled, so both other counts stay at 1.
    list.addImageFileSource(second, QString(), nullptr);
    EXPECT_EQ(list.sourceCount(), 2);
    EXPECT_EQ(list.entryCount(), 1);
    EXPECT_EQ(updated.count(), 1);
    // A file that is not an image is not added.
    ASSERT_TRUE(NqvTestEnv::writeFile(folder.filePath(QStringLiteral("notes.tif")), "not an image"));
    list.addImageFileSource(folder.filePath(QStringLiteral("notes.tif")), QString(), &error);
    EXPECT_EQ(list.sourceCount(), 2);
}

// While the frames of an image that can hold no infrared are made and announced, the options
// say so; before and after, and for an image that may hold infrared, they do not.
TEST_F(CqvFrameListTest, theNoInfraredFlagStandsOnlyWhileTheFramesOfAnImageWithoutInfraredAreMade)
{
    // The flag is back to false once addImageFileSource() returns, so it cannot be tested from
    // outside the call. Two slots sample it from within: one when the job model inserts the
    // frame's row, one when the source list is announced.
    QTemporaryDir folder;
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    CqvGlobalFrameList& list = frameList();
    QList<bool> whileMade;
    QList<bool> whileAnnounced;
    // A lambda connected without a context object runs directly inside the emission, so it reads
    // the flag at that very moment.
    const QMetaObject::Connection made = QObject::connect(list.jobManagerModel(), &QAbstractItemModel::rowsInserted,
        [&] { whileMade << o.getNoInfraredImage(); });
    const QMetaObject::Connection announced
        = QObject::connect(&list, &CqvGlobalFrameList::signalSourceListUpdated, [&] { whileAnnounced << o.getNoInfraredImage(); });

    const QString tiff = makeTiff(folder, QStringLiteral("plain.tif"), 30, 20, 100);
    ASSERT_FALSE(tiff.isEmpty());
    const QString dng = folder.filePath(QStringLiteral("raw.dng"));
    ASSERT_TRUE(writeDng(dng));
    struct Case
    {
        const char* name;
        QString path;
        bool flagged;
    };
    const Case cases[] = {{"without infrared", tiff, true}, {"raw scan", dng, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists start empty in each round, because the checks below compare whole lists.
        whileMade.clear();
        whileAnnounced.clear();
        CqvLogCapture log;
        QString error;
        list.addImageFileSource(c.path, QString(), &error);
        // A list of exactly one value also proves that rows were inserted once and the list was
        // announced once for each added image.
        EXPECT_EQ(whileMade, QList<bool> {c.flagged});
        EXPECT_EQ(whileAnnounced, QList<bool> {c.flagged});
        EXPECT_FALSE(o.getNoInfraredImage());
        // The DNG starts a check in the background. Waiting for its line keeps the log capture and
        // the temporary folder alive until it has reported.
        if (c.path == dng)
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return log.text().contains(QLatin1String("Raw data validation")); }, NqvTestEnv::kPatienceMs));
    }
    // The lambdas refer to local variables of this test while the senders are reached from outside
    // it, so the connections must be gone before those variables are.
    QObject::disconnect(made);
    QObject::disconnect(announced);
}

// The frames kept for an image without infrared are checked against the image while the options
// say it has none: their infrared test is left out, with its warning.
TEST_F(CqvFrameListTest, framesRestoredForAnImageWithoutInfraredSkipTheirInfraredTest)
{
    QTemporaryDir folder;
    const QString path = makeTiff(folder, QStringLiteral("kept.tif"), 300, 200, 100);
    ASSERT_FALSE(path.isEmpty());
    CqvXml xml;
    xml.getRoot().setName("PreviewArea");
    {
        // The frame lives only in this block. What the list shows later can therefore come only
        // from the XML.
        std::unique_ptr<CqvScanFrame> frame(namedFrame(QStringLiteral("kept_1")));
        CqvParameterSet set;
        // The stored frame asks for infrared although the TIFF has none; that contradiction is
        // what the test is about.
        set.setValue("isWithIR", true);
        frame->setParameter(set);
        frame->setAreaInches(CqvRotatedRectD(0.5, 0.5, 1.5, 1.5, 0.0));
        frame->saveToXML(xml.getRoot().addChild("FrameList")->addChild("ScanFrame"));
    }
    const QString stored = folder.filePath(QStringLiteral("kept.xml"));
    ASSERT_TRUE(xml.saveToFile(stored));

    CqvLogCapture log;
    QString error;
    frameList().addImageFileSource(path, stored, &error);
    ASSERT_EQ(frameList().entryCount(), 1);
    const CqvScanFrame* frame = frameList().scanFrameOfEntry(0);
    EXPECT_EQ(frame->getName(), QStringLiteral("kept_1"));
    // The stored wish for infrared is kept as it was, while the scan type reports no support for
    // it. The log must stay free of the message that the infrared test would write.
    EXPECT_TRUE(frame->isWithIR());
    EXPECT_FALSE(frame->scanType().getScanModeSupportsIR());
    EXPECT_FALSE(log.text().contains(QLatin1String("disabled the iQLR scan")));
    EXPECT_FALSE(CqvSingleton<CqvFilterOptions>::instance().getNoInfraredImage());
}

// Writes the stored preview area as literal text, with the spaces in its element name being part
// of what the loader has to accept. A vertical flip equals a horizontal mirror plus a half turn,
// so three quarter turns with a vertical flip are (3 + 2) % 4 = 1 quarter turn and a mirror, which
// are the values expected below.
TEST_F(CqvFrameListTest, storedPreviewAreaGivesTheRotationAndOffset)
{
    QTemporaryDir folder;
    const QString path = makeTiff(folder, QStringLiteral("turned.tif"), 60, 40, 100);
    ASSERT_FALSE(path.isEmpty());
    const QString xml = folder.filePath(QStringLiteral("turned.xml"));
    ASSERT_TRUE(NqvTestEnv::writeFile(xml,
        "<PreviewArea><Preview Rotation Data><PreviewFactor90>3.000000</PreviewFactor90>"
        "<PreviewFlipH>FALSE</PreviewFlipH><PreviewFlipV>TRUE</PreviewFlipV></Preview Rotation Data>"
        "<FrameList></FrameList></PreviewArea>"));
    CqvGlobalFrameList& list = frameList();
    QString error;
    list.addImageFileSource(path, xml, &error);
    ASSERT_EQ(list.sourceCount(), 1);
    EXPECT_EQ(list.sourceInfo(0)->rotation, 1);
    EXPECT_TRUE(list.sourceInfo(0)->mirrored);
    // With a stored preview area that holds no such value the offset is -1, unlike the 20 of an
    // image without any stored file.
    EXPECT_EQ(list.sourceInfo(0)->maximumIQLROffset, -1);
    // An empty frame list gives the source its default frame.
    EXPECT_EQ(list.entryCount(), 1);
}

TEST_F(CqvFrameListTest, reducedImageTakesThePhysicalSizeOfTheImage)
{
    QTemporaryDir folder;
    // 300 x 200 pixels at 100 dpi: 3 x 2 inches.
    const QString path = makeTiff(folder, QStringLiteral("big.tif"), 300, 200, 100);
    ASSERT_FALSE(path.isEmpty());
    const QString url = QStringLiteral("file:") + path;
    // A far corner of 0, 0 asks for no particular size, so this bitmap supplies the reference
    // resolution. Width and resolution are read back from it and not written as numbers, since the
    // loaded image may be smaller than the file's 300 pixels.
    std::unique_ptr<CqvBitmapBase> own(CqvGlobalFrameList::loadSourceBitmap(url, 0.0, 0.0));
    ASSERT_NE(own, nullptr);
    const double ownResolution = own->getResolutionX();
    const int width = own->getWidth();
    // Its own physical size is kept; another far corner sets width / far corner on both axes.
    std::unique_ptr<CqvBitmapBase> same(CqvGlobalFrameList::loadSourceBitmap(
        url, width / ownResolution, own->getHeight() / own->getResolutionY()));
    EXPECT_DOUBLE_EQ(same->getResolutionX(), ownResolution);
    std::unique_ptr<CqvBitmapBase> scaled(CqvGlobalFrameList::loadSourceBitmap(url, 3.0, 2.0));
    EXPECT_DOUBLE_EQ(scaled->getResolutionX(), width / 3.0);
    EXPECT_DOUBLE_EQ(scaled->getResolutionY(), width / 3.0);
    // A negative coordinate is no usable size, so the image's own resolution must stay although
    // the other coordinate is valid.
    std::unique_ptr<CqvBitmapBase> negative(CqvGlobalFrameList::loadSourceBitmap(url, -3.0, 2.0));
    EXPECT_DOUBLE_EQ(negative->getResolutionX(), ownResolution);
}

// The returned string is the path of a file that holds the profile. Equal bytes must give the same
// path again, and different bytes a new one even where the description is equal.
TEST_F(CqvFrameListTest, oneProfileTwiceIsOneFileAnotherOfTheSameDescriptionASecond)
{
    const QByteArray bytes = systemProfile();
    ASSERT_FALSE(bytes.isEmpty());
    const QString first = CqvGlobalFrameList::bufferEmbeddedProfile(headWithProfile(bytes));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(CqvGlobalFrameList::bufferEmbeddedProfile(headWithProfile(bytes)), first);
    // The rendering intent in the header changes the bytes, not the description.
    QByteArray other = bytes;
    // The intent is a four-byte big-endian number at offset 64, so index 67 is its lowest byte.
    // The XOR turns 0 into 1, for example, and keeps the length of the profile.
    other[67] = char(other[67] ^ 1);
    const QString second = CqvGlobalFrameList::bufferEmbeddedProfile(headWithProfile(other));
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(second, first);
    // Read only after both calls, so this also shows that storing the second profile did not
    // overwrite the first.
    EXPECT_EQ(NqvTestEnv::readFile(first), bytes);
    EXPECT_EQ(NqvTestEnv::readFile(second), other);
    EXPECT_TRUE(CqvGlobalFrameList::bufferEmbeddedProfile(CqvBitmapHead()).isEmpty());
}

// normalize() takes quarter turns off the angle and exchanges the sides if their number is odd.
// 100 is one quarter turn plus 10, so 4 x 2 becomes 2 x 4; 200 is two plus 20, so the sides stay;
// -50 needs one turn forward to reach 40. An angle of exactly 45 is left alone, and the centre
// stays at (2, 1) in each case.
TEST(RotatedRect, normalizeReportsTheQuarterTurn)
{
    struct Case { double angle; double expected; bool turned; };
    const Case cases[] = {{100, 10, true}, {200, 20, false}, {-50, 40, true}, {45, 45, false}, {0, 0, false}};
    for (const Case& c : cases) {
        CqvRotatedRectD rect(CqvRectD(0, 0, 4, 2), c.angle);
        EXPECT_EQ(rect.normalize(), c.turned) << c.angle;
        EXPECT_DOUBLE_EQ(rect.angle(), c.expected) << c.angle;
        const CqvRectD r = rect.rect();
        EXPECT_DOUBLE_EQ(r.width(), c.turned ? 2.0 : 4.0) << c.angle;
        EXPECT_DOUBLE_EQ(r.center().x, 2.0) << c.angle;
        EXPECT_DOUBLE_EQ(r.center().y, 1.0) << c.angle;
    }
    // The sides change places around the centre (2, 1) and the angle is kept: the width of 2 gives
    // 2 - 1 = 1 to 2 + 1 = 3, the height of 4 gives 1 - 2 = -1 to 1 + 2 = 3.
    const CqvRotatedRectD turned = CqvRotatedRectD(CqvRectD(0, 0, 4, 2), 30).rotatedQuarterTurn();
    EXPECT_DOUBLE_EQ(turned.rect().left, 1.0);
    EXPECT_DOUBLE_EQ(turned.rect().top, -1.0);
    EXPECT_DOUBLE_EQ(turned.rect().right, 3.0);
    EXPECT_DOUBLE_EQ(turned.rect().bottom, 3.0);
    EXPECT_DOUBLE_EQ(turned.angle(), 30.0);
}

TEST_F(CqvFrameListTest, aDngSourceHasItsRawDataCheckedAndTheOutcomeLogged)
{
    QTemporaryDir folder;
    CqvGlobalFrameList& list = frameList();
    struct Case
    {
        const char* name;
        bool changed;
        const char* outcome;
    };
    // The extension is matched without regard to case.
    const Case cases[] = {{"kept.dng", false, "success"}, {"changed.DNG", true, "failed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(writeDng(path));
        // The sample is changed after saving and before the source is added, so the check meets
        // data that differs from what the writer stored.
        if (c.changed) ASSERT_TRUE(changeOneSample(path));
        // Log capture and box closer are new in each round and exist before the source is added. A
        // capture kept from the first round would already hold the awaited text and end the wait
        // too early.
        CqvLogCapture log;
        CqvMessageBoxCloser closer;
        const int before = list.sourceCount();
        QString error;
        list.addImageFileSource(path, QString(), &error);
        // The check runs on a thread of its own; the source is there at once and stays.
        EXPECT_EQ(list.sourceCount(), before + 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.text().contains(QLatin1String("Raw data validation")); }, NqvTestEnv::kPatienceMs));
        const QString text = log.text();
        // Captures the outcome, the file and the two checksums of 32 lower-case hex digits each.
        // The file name is matched as a run without white space, so a path with a space in it
        // would not match.
        const QRegularExpression result(QStringLiteral("Raw data validation (\\w+) for: (\\S+)\\n\\s*"
                                                       "Expected checksum:\\t([0-9a-f]{32})\\n\\s*Real checksum:\\t\\t([0-9a-f]{32})"));
        const QRegularExpressionMatch m = result.match(text);
        ASSERT_TRUE(m.hasMatch()) << text.toStdString();
        EXPECT_EQ(m.captured(1), QString::fromLatin1(c.outcome));
        // Only the end is compared, as the logged name may carry a prefix before the path.
        EXPECT_TRUE(m.captured(2).endsWith(path)) << m.captured(2).toStdString();
        EXPECT_EQ(m.captured(3) == m.captured(4), !c.changed);
        if (c.changed) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.texts.isEmpty(); }, NqvTestEnv::kPatienceMs));
            EXPECT_EQ(closer.texts.first(), QStringLiteral("Attention! Raw image data has been modified since its creation."));
        } else {
            // The absence of a message box has no event to wait for, so the event loop runs for a
            // short while to give one the chance to appear.
            QTest::qWait(50);
            EXPECT_TRUE(closer.texts.isEmpty());
        }
        EXPECT_EQ(list.sourceCount(), before + 1);
    }
    // Other files are not checked.
    const QString tiff = makeTiff(folder, QStringLiteral("plain.tif"), 30, 20, 100);
    ASSERT_FALSE(tiff.isEmpty());
    CqvLogCapture log;
    QString error;
    list.addImageFileSource(tiff, QString(), &error);
    QTest::qWait(200);
    EXPECT_FALSE(log.text().contains(QLatin1String("Raw data validation")));
}

// Frames kept beside an image are the frames of that image wherever it now lies: a file moved
// with its frames keeps them on itself, and a frame reaching past the image covers the image.
TEST_F(CqvFrameListTest, restoredFramesBelongToTheImageTheyAreStoredFor)
{
    QTemporaryDir folder;
    // 300 x 200 pixels at 100 dpi: 3 x 2 inches.
    const QString path = makeTiff(folder, QStringLiteral("moved.tif"), 300, 200, 100);
    ASSERT_FALSE(path.isEmpty());
    const QString before = makeTiff(folder, QStringLiteral("before.tif"), 300, 200, 100);
    ASSERT_FALSE(before.isEmpty());
    CqvXml xml;
    xml.getRoot().setName("PreviewArea");
    CqvXmlElement* frames = xml.getRoot().addChild("FrameList");
    {
        std::unique_ptr<CqvScanFrame> inside(namedFrame(QStringLiteral("moved_1")));
        // The stored name points to another image that does exist, so a loader that kept the old
        // name would not fail by itself; only the comparison with path below shows the difference.
        inside->setInputFileName(QStringLiteral("file:") + before);
        inside->setAreaInches(CqvRotatedRectD(0.5, 0.5, 1.5, 1.5, 0.0));
        inside->saveToXML(frames->addChild("ScanFrame"));
        std::unique_ptr<CqvScanFrame> across(namedFrame(QStringLiteral("moved_2")));
        across->setInputFileName(QStringLiteral("file:") + before);
        // Reaches from 2 to 5 inches across and from 1 to 3 down on an image of 3 x 2. The
        // expected result is the whole image, 0, 0, 3, 2, and not the overlap 2, 1, 3, 2.
        across->setAreaInches(CqvRotatedRectD(2.0, 1.0, 5.0, 3.0, 0.0));
        across->saveToXML(frames->addChild("ScanFrame"));
    }
    const QString stored = folder.filePath(QStringLiteral("moved.xml"));
    ASSERT_TRUE(xml.saveToFile(stored));

    for (const bool imageFiles : {false, true}) {
        SCOPED_TRACE(imageFiles ? "image-file edition" : "scanner edition");
        // Without the reset the second round would find the source of the first still listed, and
        // a path already in the list is not added again.
        resetAll();
        NqvSystem::setImageFileMode(imageFiles);
        CqvGlobalFrameList& list = frameList();
        QString error;
        list.addImageFileSource(path, stored, &error);
        ASSERT_EQ(list.sourceCount(), 1);
        ASSERT_EQ(list.entryCount(), 2);
        const CqvScanFrame* first = list.scanFrameOfEntry(0);
        const CqvScanFrame* second = list.scanFrameOfEntry(1);
        EXPECT_EQ(first->getName(), QStringLiteral("moved_1"));
        EXPECT_EQ(first->getInputFileName(), QStringLiteral("file:") + path);
        EXPECT_EQ(second->getInputFileName(), QStringLiteral("file:") + path);
        EXPECT_EQ(first->getAreaInches().rect(), CqvRectD(0.5, 0.5, 1.5, 1.5));
        EXPECT_EQ(second->getAreaInches().rect(), CqvRectD(0.0, 0.0, 3.0, 2.0));
    }
}
