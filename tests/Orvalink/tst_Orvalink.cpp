// The raw-file plug-in as the program meets it: loaded by the scanner list from beside the test
// program, driven only through the scanner interface.
#include "Base/qvParameterSet.h"
#include "Base/qvSystem.h"
#include "Colour/qvEngineList.h"
#include "Files/qvExif.h"
#include "Files/qvImageFileScan.h"
#include "Files/qvImageFileScanThread.h"
#include "Files/qvImageFileLinearDNG.h"
#include "Files/qvImageFileFactoryBase.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileTIF.h"
#include "Filters/qvFilterGamma.h"
#include "Image/qvBitmapMemory.h"
#include "Image/qvBitmapT.h"
#include "Scanner/qvScannerBase.h"
#include "Scanner/qvScannerHelper.h"
#include "Scanner/qvScannerList.h"
#include "qvFullDisk.h"
#include "qvPrintProfile.h"
#include "qvSmallTmpfs.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include "../Files/qvTiffFixtures.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

using namespace NqvTestPixels;

namespace {
CqvScannerList& scannerList()
{
    return CqvScannerList::instance();
}

// Describes the one entry the tests contend for. Scanners made from this info compete for the same
// entry, so a scanner left alive by accident makes the next one come up unconnected, and its
// requests wait until the first is destroyed.
CqvScannerInfo rawImportInfo()
{
    return CqvScannerInfo(CqvScannerInfo::kModelIdRawImport, QStringLiteral("Varnel,Import"),
        QStringLiteral("Varnel"), CqvScannerInfo::kConnectionNoHardware, QStringLiteral("Varnel"), false);
}

// Takes ownership of the raw pointer the factory returns. It goes through createScannerFromFactory
// rather than createScanner, as that takes a whole CqvScannerInfo: a test can then pass the
// default info and get a scanner made for no device. The tests rely on the destructor to release
// the entry, so the scope of the returned pointer decides how long the entry stays taken.
std::unique_ptr<CqvScannerBase> newScanner(const CqvScannerInfo& info = rawImportInfo())
{
    return std::unique_ptr<CqvScannerBase>(scannerList().createScannerFromFactory(CqvScannerList::kOrvalinkKey, info));
}

QString parameterText(const CqvBitmapHead& head, const char* key)
{
    QString text;
    head.getParameterSet().getString(key, text);
    return text;
}

// The value starts at -1, a number that no caller expects, so a key that getValue leaves untouched
// shows up as a clear mismatch instead of as a plausible 0.
qint64 parameterNumber(const CqvBitmapHead& head, const char* key)
{
    qint64 value = -1;
    head.getParameterSet().getValue(key, value);
    return value;
}

// Fills a bitmap with a pattern in which a shifted row, a swapped channel or a mixed-up image
// shows. Each sample is (977x + 131y + 4099c + 71 seed) modulo the number of sample values: for
// RGB16 with x = 2, y = 1, c = 1 and seed 3 that is 1954 + 131 + 4099 + 213 = 6397. Give an image
// and its infrared image different seeds. P needs integer samples narrower than 32 bits, as
// maxValue + 1 must not wrap to 0.
template<class P>
std::unique_ptr<CqvBitmapT<P>> makeImage(int width, int height, EqvColorMode mode, unsigned seed)
{
    auto bitmap = std::make_unique<CqvBitmapT<P>>();
    // EXPECT and not ASSERT, since the ASSERT macros of gtest return void and cannot stand in a
    // function that returns a value.
    EXPECT_TRUE(bitmap->createBitmap(CqvSizeT<int>(width, height), mode, 0));
    for (int y = 0; y < height; ++y) {
        P* row = bitmap->getLineRef(y).get();
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < P::channels; ++c)
                row[x][c] = typename P::SampleType((unsigned(x) * 977u + unsigned(y) * 131u + unsigned(c) * 4099u
                                                       + seed * 71u) % (P::maxValue + 1u));
    }
    return bitmap;
}

// Counts samples, not pixels: one pixel with two wrong channels gives 2. A bitmap of another pixel
// type or size gives -1, so a check for 0 fails on it too. A check that the result is not 0 would
// also accept -1, and therefore proves a difference in samples only beside another check that
// settles type and size.
template<class P>
int differingSamples(const CqvBitmapT<P>& expected, const CqvBitmapBase& actual)
{
    const auto* typed = CqvBitmapT<P>::castFrom(&actual);
    if (!typed || typed->getSize() != expected.getSize()) return -1;
    int count = 0;
    for (int y = 0; y < expected.getHeight(); ++y)
        for (int x = 0; x < expected.getWidth(); ++x)
            for (int c = 0; c < P::channels; ++c)
                count += expected.getLineRef(y).get()[x][c] != typed->getLineRef(y).get()[x][c];
    return count;
}

// A scan target as the scan source hands it over: no pixels yet, the wanted size, colour mode
// and scanner mode in its head.
template<class P>
std::unique_ptr<CqvBitmapT<P>> emptyTarget(int width, int height, EqvColorMode mode, int scannerMode = 9)
{
    // The bitmap must not be allocated here, because startScan refuses a target that already has
    // pixels. The head code carries the scanner mode: the scans that succeed use 9, and the
    // refusal test passes 2 to get the unsupported-mode error.
    auto target = std::make_unique<CqvBitmapT<P>>();
    target->setColorMode(mode);
    target->setWantedSize(qMakePair(width, height));
    target->setHeadCode(scannerMode);
    return target;
}

// The texts of the failure reports (state 104) a scan sent.
QStringList failureReports(const QSignalSpy& spy)
{
    // The first signal argument is the state code, the second its text. The texts keep the order
    // in which they were sent, so comparing the result with a one-item list also proves that a
    // failure was not reported twice.
    QStringList failures;
    for (const QList<QVariant>& signal : spy)
        if (signal.at(0).toInt() == 104) failures << signal.at(1).toString();
    return failures;
}

// Gives each test a temporary folder of its own, since gtest builds a new fixture object for every
// test. The folder is removed with the fixture, after the locals of the test body are gone, so
// scanners and any disk mounted below the folder are released before it is deleted. Mind the two
// forms of a path: writeTiff returns the "file:" form, writeClaimingTiff the plain one that
// callers still pass through url().
class OrvalinkTest : public ::testing::Test
{
protected:
    QString plain(const QString& name) const { return m_dir.filePath(name); }
    // The program's readers, writers and setSource are given this prefixed form; QFile, the TIFF
    // fixtures and the command-line tools are given the plain path.
    static QString url(const QString& plain) { return QStringLiteral("file:") + plain; }

    // A 16-bit RGB TIFF of the image (with its infrared image when given).
    QString writeTiff(const QString& name, const CqvBitmapBase& image, const CqvBitmapBase* infrared = nullptr)
    {
        // Returns the path even if saving failed; the failed EXPECT marks the test and the body
        // carries on. With infrared null the image is saved alone.
        CqvImageFileTIF tif;
        EXPECT_TRUE(tif.saveBitmapIR(url(plain(name)), image, infrared));
        return url(plain(name));
    }

    // 60000 x 60000 pixels of 16-bit RGB over one short strip ("claims.tif"); empty when it
    // could not be written.
    QString writeClaimingTiff()
    {
        // Starts from a valid file of 64 x 64 pixels in a single strip and then enlarges only what
        // its tags claim. The strip byte count stays that of the small picture, while the claimed
        // one needs 60000 * 60000 * 6 = 21,600,000,000 bytes. That gap is what the reader is
        // expected to refuse, so the byte count tag must not be patched along with the others.
        NqvTiffFixtures::SqvFixture f;
        f.width = 64;
        f.height = 64;
        f.bits = 16;
        f.samples = 3;
        f.photometric = PHOTOMETRIC_RGB;
        f.rowsPerStrip = 64;
        const QString file = plain(QStringLiteral("claims.tif"));
        if (!NqvTiffFixtures::writeTiff(file, f)) return QString();
        QFile patched(file);
        if (!patched.open(QIODevice::ReadWrite)) return QString();
        QByteArray bytes = patched.readAll();
        // The tags hold shorts or longs, as libtiff chose for their values.
        const auto claim = [&bytes](uint16_t tag) {
            // Type 3 is the TIFF type SHORT, which holds two bytes. The value 60000 is 00 00 EA 60
            // as four big-endian bytes, and mid(2) keeps EA 60 for a short. This works for claims
            // up to 65535; a larger one would lose its upper half.
            const NqvTiffFixtures::SqvEntryPlace place = NqvTiffFixtures::findEntry(bytes, tag);
            const QByteArray value = NqvTiffFixtures::be32(60000);
            return NqvTiffFixtures::patchValue(bytes, tag, place.type == 3 ? value.mid(2) : value);
        };
        // The rows per strip have to grow with the height. Left at 64, the tags would describe
        // 60000 / 64, rounded up to 938 strips, against the single strip the file lists, and the
        // file would be wrong in another way than the one the tests are about.
        if (!claim(TIFFTAG_IMAGEWIDTH) || !claim(TIFFTAG_IMAGELENGTH) || !claim(TIFFTAG_ROWSPERSTRIP)) return QString();
        // Reading everything left the position at the end of the file, so without the seek the
        // patched bytes would be appended instead of replacing the old ones. The QFile closes, and
        // so flushes, when it goes out of scope, which is before a caller opens the file.
        if (!patched.seek(0) || patched.write(bytes) != bytes.size()) return QString();
        return file;
    }

    QTemporaryDir m_dir;
};

TEST(Orvalink, PlugInShowsOnlyItsTwoEntryPointsAndFindsTheLibraryBesideIt)
{
    // Compares the dynamic symbol table with the two expected names. The check that the plug-in
    // exists comes before the check for the tools, so a missing plug-in fails the test even on a
    // machine without binutils, where the rest is skipped.
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(CqvScannerList::orvalinkFileName());
    ASSERT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    if (!NqvTestEnv::hasTool(QStringLiteral("nm")) || !NqvTestEnv::hasTool(QStringLiteral("readelf")))
        GTEST_SKIP() << "binutils missing";
    QString symbols;
    ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), path},
                  &symbols),
        0);
    QStringList functions;
    for (const QString& line : symbols.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The shared objects' accessors are seen so that they bind to the program's objects
        // (CqvSingleton<T>::instance()); they are no entry points of the plug-in's own.
        if (fields.size() == 3 && (fields[1] == QLatin1String("T") || fields[1] == QLatin1String("W"))
            && !fields[2].startsWith(QLatin1String("_ZN12CqvSingletonI")))
            functions << fields[2];
    }
    // Sorted so that the comparison does not depend on the order in which nm lists the symbols.
    functions.sort();
    EXPECT_EQ(functions, QStringList({QStringLiteral("newOrvalink"), QStringLiteral("supportsOrvalink")})) << symbols.toStdString();
    QString dynamic;
    ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("readelf"), {QStringLiteral("-d"), path}, &dynamic), 0);
    // With $ORIGIN as its run path the dynamic loader searches the folder the plug-in itself lies
    // in, wherever that is. The brackets belong to the output of readelf, so a run path with
    // further folders beside $ORIGIN does not match.
    EXPECT_TRUE(dynamic.contains(QLatin1String("(RUNPATH)")) && dynamic.contains(QLatin1String("[$ORIGIN]")))
        << dynamic.toStdString();
}

// The plug-in reads files through the program's own format list, not a second one of its own: a
// format the program takes out of its list is gone for the plug-in too.
TEST_F(OrvalinkTest, ThePlugInUsesTheProgramsFormatList)
{
    auto image = makeImage<RGB16>(12, 8, EqvColorMode_RGB, 1);
    image->setResolution(qMakePair(300.0, 300.0));
    const QString path = writeTiff(QStringLiteral("shared.tif"), *image);
    auto scanner = newScanner();
    ASSERT_TRUE(scanner->setSource(path));
    EXPECT_EQ(scanner->getScannerInformation(nullptr, 9).getWidth(), 12);
    // The format list is shared by the whole process, and nearly all later tests need TIFF. The
    // width is therefore only stored while the type is missing, and the checks follow once it is
    // registered again; nothing that can leave the test early may stand in between. The width goes
    // 12, 0, 12 without a new setSource, which shows that the list is consulted at each request.
    CqvImageFileList& formats = CqvImageFileList::instance();
    formats.unregisterImageFileType(21);
    const int widthWithoutTiff = scanner->getScannerInformation(nullptr, 9).getWidth();
    formats.registerImageFileType(21, new CqvImageFileFactoryBaseT<CqvImageFileTIF>);
    EXPECT_EQ(widthWithoutTiff, 0) << "the plug-in still knew TIFF from a list of its own";
    EXPECT_EQ(scanner->getScannerInformation(nullptr, 9).getWidth(), 12);
}

TEST(Orvalink, ScannerListWithThePlugInOffersTheRawImportEntryOnly)
{
    // The order of the list's entries does not matter here, because exactly one is expected: the
    // raw import. The tests that follow create their scanners through the same list and depend on
    // the plug-in being loaded.
    ASSERT_TRUE(scannerList().isOrvalinkLoaded());
    const std::vector<CqvScannerInfo> available = scannerList().getAvailableScanners();
    ASSERT_EQ(available.size(), 1u);
    EXPECT_EQ(available[0].displayName, QStringLiteral("Varnel,Import"));
    EXPECT_EQ(available[0].internalScannerId, QStringLiteral("Varnel"));

    std::unique_ptr<CqvScannerBase> scanner(scannerList().createScanner(QStringLiteral("Varnel"), false));
    ASSERT_TRUE(scanner);
    // The class name comes from the meta-object of the class inside the plug-in, while the program
    // holds only a base pointer.
    EXPECT_STREQ(scanner->metaObject()->className(), "CqvOrvalink");
    // One meta-object for program and plug-in: casts and signature connections work.
    EXPECT_EQ(qobject_cast<CqvScannerBase*>(static_cast<QObject*>(scanner.get())), scanner.get());
    // The string form of the signal is looked up by name and argument types at run time, so
    // isValid also shows that the signature is still spelled exactly like this.
    QSignalSpy spy(scanner.get(), SIGNAL(signalNewImageData(int, QString)));
    EXPECT_TRUE(spy.isValid());
    EXPECT_EQ(scannerList().createScanner(QStringLiteral("dummymakedummymodeldevice"), false), nullptr);

    EXPECT_TRUE(CqvScannerList::supportsScanner(QStringLiteral("Varnel")));
    // The id has to match exactly: another case, a trailing blank or a number in its place is not
    // accepted.
    for (const QString& other : {QString(), QStringLiteral("varnel"), QStringLiteral("Varnel "), QStringLiteral("-1")})
        EXPECT_FALSE(CqvScannerList::supportsScanner(other)) << other.toStdString();

    // What the scanner knows of its table
    const std::vector<CqvScannerInfo> all = scanner->getAllScanners();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].modelId, 5767170);
    EXPECT_EQ(all[0].connectionKind, 3);
    EXPECT_TRUE(all[0].deviceName.isEmpty());
    EXPECT_TRUE(scanner->isSupported(rawImportInfo()));
    EXPECT_FALSE(scanner->isSupported(CqvScannerInfo()));
    // The filter drops the default info and keeps both equal entries, so it does not merge
    // duplicates: three devices in, two out.
    const std::vector<CqvScannerInfo> devices {rawImportInfo(), CqvScannerInfo(), rawImportInfo()};
    EXPECT_EQ(scanner->filterSupportedScanners(devices).size(), 2u);
    // The log is compared as a whole, not searched, so the capture starts directly before the one
    // call that should write to it. An info the scanner does not know counts as not in use, with
    // an error line.
    CqvLogCapture log;
    EXPECT_FALSE(scanner->isScannerInUse(CqvScannerInfo()));
    EXPECT_EQ(log.lines(), QStringList {QStringLiteral("qvDebug: CqvOrvalink::isScannerInUse : Error: Invalid scanner index.")});
}

// What a TIFF's resolution tags give through the plug-in: no unit, or below 2 ppi, is no
// resolution (72 ppi), as tifffile's default XResolution 1 without a unit is; before, such a
// picture of 3000 pixels was taken as 3000 inches wide. Per centimetre is converted.
TEST_F(OrvalinkTest, AResolutionWithoutUnitOrBelowTwoPpiIsTakenAs72)
{
    struct Case
    {
        float resolution;
        uint16_t unit; // 0: no unit tag
        double expected;
    };
    // An absent unit tag and RESUNIT_NONE are different cases. Without the tag the TIFF default
    // applies, which is inches, so 300 stays 300; with RESUNIT_NONE the same number says nothing
    // about size and becomes 72. A value of 2.0 lies just inside the accepted range, 1.5 just
    // outside. 118 per centimetre gives 118 * 2.54 = 299.72 ppi.
    const Case cases[] = {{1.0f, RESUNIT_NONE, 72.0}, {300.0f, RESUNIT_NONE, 72.0}, {1.0f, RESUNIT_INCH, 72.0},
        {1.5f, 0, 72.0}, {2.0f, RESUNIT_INCH, 2.0}, {300.0f, 0, 300.0}, {118.0f, RESUNIT_CENTIMETER, 118.0 * 2.54}};
    auto scanner = newScanner();
    int index = 0;
    for (const Case& c : cases) {
        NqvTiffFixtures::SqvFixture f;
        f.width = 30;
        f.height = 20;
        f.bits = 16;
        f.samples = 3;
        f.photometric = PHOTOMETRIC_RGB;
        f.extraTags = [c](TIFF* tiff) {
            TIFFSetField(tiff, TIFFTAG_XRESOLUTION, c.resolution);
            TIFFSetField(tiff, TIFFTAG_YRESOLUTION, c.resolution);
            if (c.unit != 0) TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, c.unit);
        };
        const QString path = plain(QStringLiteral("resolution-%1.tif").arg(index++));
        ASSERT_TRUE(NqvTiffFixtures::writeTiff(path, f));
        ASSERT_TRUE(scanner->setSource(url(path)));
        const CqvBitmapHead head = scanner->getScannerInformation(nullptr, 9);
        const std::string what = std::to_string(c.resolution) + " unit " + std::to_string(c.unit);
        // The tolerance allows for the rounding on the way through the file, which stores a
        // resolution as a fraction of two integers, and for the float in the table.
        EXPECT_NEAR(head.getResolutionX(), c.expected, 1e-3) << what;
        EXPECT_NEAR(head.getResolutionY(), c.expected, 1e-3) << what;
        std::vector<int> resolutions;
        head.getParameterSet().getValue("SupportedResolutions", resolutions);
        // The supported resolutions are whole numbers, cut and not rounded: 299.72 ppi appears as
        // 299. The pixel size below is nevertheless asked for at the exact resolution and must
        // give the full 30 x 20 pixels.
        EXPECT_EQ(resolutions, std::vector<int> {int(c.expected)}) << what;
        // The pixels the plug-in offers at that resolution are the file's own.
        const CqvScannerHelper helper(head);
        EXPECT_EQ(helper.getPixelSize(c.expected), CqvSizeT<int>(30, 20)) << what;
    }
}

TEST_F(OrvalinkTest, InformationOfAFileWithAndWithoutResolution)
{
    auto image = makeImage<RGB16>(37, 23, EqvColorMode_RGB, 1);
    image->setResolution(qMakePair(300.0, 300.0));
    const QString path = writeTiff(QStringLiteral("a.tif"), *image);
    auto scanner = newScanner();
    ASSERT_TRUE(scanner->setSource(path));
    // The spy is created after setSource, so the single signal counted below belongs to the
    // information request. Its argument says that the connection was obtained.
    QSignalSpy finished(scanner.get(), &CqvScannerBase::signalConnectorWaitingFinished);
    const CqvBitmapHead head = scanner->getScannerInformation(nullptr, 9);
    EXPECT_EQ(head.getWidth(), 37);
    EXPECT_EQ(head.getHeight(), 23);
    EXPECT_EQ(head.getResolutionX(), 300.0);
    // The highest resolution allowed is twice that of the file: 300 gives 600 here, and the 72 of
    // the sample image gives 144 further down.
    EXPECT_EQ(parameterNumber(head, "MaxResAllowed"), 600);
    EXPECT_EQ(parameterText(head, "InternalScannerID"), QStringLiteral("Varnel"));
    EXPECT_EQ(parameterText(head, "InternalScannerNameMake"), QStringLiteral("Varnel"));
    EXPECT_EQ(parameterText(head, "InternalScannerNameModel"), QStringLiteral("Import"));
    EXPECT_EQ(parameterNumber(head, "UnitDivisor"), 300);
    EXPECT_EQ(parameterNumber(head, "VendorAndScannerID"), 5767170);
    std::vector<int> resolutions;
    head.getParameterSet().getValue("SupportedResolutions", resolutions);
    EXPECT_EQ(resolutions, std::vector<int> {300});
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    // The entry is free again after the request.
    EXPECT_FALSE(scanner->isScannerInUse(rawImportInfo()));

    // Twice a resolution near the top of int leaves the range: 72, with one line.
    image->setResolution(qMakePair(1.5e9, 1.5e9));
    ASSERT_TRUE(scanner->setSource(writeTiff(QStringLiteral("huge.tif"), *image)));
    {
        CqvLogCapture log;
        const CqvBitmapHead huge = scanner->getScannerInformation(nullptr, 9);
        EXPECT_EQ(parameterNumber(huge, "MaxResAllowed"), 72);
        EXPECT_EQ(log.lines().filter(QStringLiteral("CqvOrvalink has reset maxRes.")).size(), 1);
    }

    // The built-in sample image has no resolution of its own.
    for (const QString& source : {QStringLiteral("scnr:x"), QStringLiteral("Varnel"), QString()}) {
        ASSERT_TRUE(scanner->setSource(source));
        const CqvBitmapHead sample = scanner->getScannerInformation(nullptr, 9);
        EXPECT_EQ(sample.getWidth(), 96) << source.toStdString();
        EXPECT_EQ(sample.getHeight(), 64);
        EXPECT_EQ(sample.getResolutionX(), 72.0);
        EXPECT_EQ(parameterNumber(sample, "MaxResAllowed"), 144);
        std::vector<int> resolutions;
        sample.getParameterSet().getValue("SupportedResolutions", resolutions);
        EXPECT_EQ(resolutions, std::vector<int> {72});
        // The scanner geometry the program builds from the head
        const CqvScannerHelper helper(sample);
        EXPECT_TRUE(helper.isValid());
        EXPECT_EQ(helper.getHighestResolution(), 72);
        EXPECT_EQ(helper.getPixelSize(72.0), CqvSizeT<int>(96, 64));
        // The value is one text with two numbers in it, the width as token 0 and the height as
        // token 1.
        const CqvQString maxPixels(parameterText(sample, "HighestResolutionMaxPixels"));
        EXPECT_EQ(valueTokenToDouble(maxPixels, 0), 96.0);
        EXPECT_EQ(valueTokenToDouble(maxPixels, 1), 64.0);
    }

    // A file no reader knows gives an empty head with the keys; a scan of it fails.
    QFile text(plain(QStringLiteral("notes.txt")));
    // A source that cannot be read is still accepted by setSource; the failure shows only
    // afterwards, as a width of 0 in the head and as false from startScan. Code that uses the head
    // has to look at the width, since the identifying keys are filled in either way.
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no image here\n");
    text.close();
    ASSERT_TRUE(scanner->setSource(url(plain(QStringLiteral("notes.txt")))));
    const CqvBitmapHead unknown = scanner->getScannerInformation(nullptr, 9);
    EXPECT_EQ(unknown.getWidth(), 0);
    EXPECT_EQ(parameterText(unknown, "InternalScannerID"), QStringLiteral("Varnel"));
    CqvLogCapture log;
    auto target = emptyTarget<RGB16>(4, 4, EqvColorMode_RGB);
    std::atomic<bool> cancel {false};
    EXPECT_FALSE(scanner->startScan(target.get(), &cancel, nullptr, nullptr));
    EXPECT_TRUE(log.lines().contains(QStringLiteral("qvDebug: CqvOrvalink::startScanOrvalink: Error: Could not load image!")));
}

TEST_F(OrvalinkTest, ScanDeliversTheFileAndItsInfraredImage)
{
    auto image = makeImage<RGB16>(41, 29, EqvColorMode_RGB, 2);
    image->setResolution(qMakePair(300.0, 300.0));
    // The maker-note flag makes the reader look for the infrared image.
    CqvExif exif;
    exif.setQVMakerNotValueByTag(CqvExif::HdrScanFlagTag, 0, int32_t(1));
    image->setExif(exif);
    // The seed differs from that of the colour image, so pixels taken from the wrong one of the
    // two images do not compare equal.
    auto infrared = makeImage<G16>(41, 29, EqvColorMode_Gray, 3);
    const QString path = writeTiff(QStringLiteral("ir.tif"), *image, infrared.get());

    auto scanner = newScanner();
    scanner->setSource(path);
    auto target = emptyTarget<RGB16>(41, 29, EqvColorMode_RGB);
    // Infrared takes two things: the wish in the target's parameters and a 16-bit grey bitmap
    // passed as the last argument. With the wish but no bitmap, the end of this test gets the
    // colour image alone and a line in the log.
    CqvParameterSet wish;
    wish.setValue("InfraredScan", true);
    target->setParameterSet(wish);
    auto infraredTarget = emptyTarget<G16>(41, 29, EqvColorMode_Gray);
    QSignalSpy spy(scanner.get(), &CqvScannerBase::signalNewImageData);
    std::atomic<bool> cancel {false};
    ASSERT_TRUE(scanner->startScan(target.get(), &cancel, nullptr, infraredTarget.get()));
    EXPECT_EQ(differingSamples(*image, *target), 0);
    EXPECT_EQ(differingSamples(*infrared, *infraredTarget), 0);
    EXPECT_EQ(target->getResolutionX(), 300.0);
    EXPECT_EQ(target->getLegalRectBottom(), -1);
    // The codes are collected first because progress and state reports come through the same
    // signal. The test looks only for the presence of 105 and the absence of 104, so progress
    // values in between do not disturb it.
    QList<int> codes;
    for (const QList<QVariant>& signal : spy) codes << signal.at(0).toInt();
    EXPECT_TRUE(codes.contains(105));
    EXPECT_FALSE(codes.contains(104));

    // A crop from the target's offset
    auto cropped = emptyTarget<RGB16>(10, 7, EqvColorMode_RGB);
    CqvParameterSet offset;
    // The offset is given as x and then y. With a target of 10 x 7 pixels it selects the columns 5
    // to 14 and the rows 3 to 9, which is the rectangle (5, 3, 15, 10) below, whose right and
    // bottom edges are exclusive. The target's wanted size thus sets the size of the crop, not
    // that of the file.
    offset.setValue("ImageOffset", QStringLiteral("5 3"));
    cropped->setParameterSet(offset);
    ASSERT_TRUE(scanner->startScan(cropped.get(), &cancel, nullptr, nullptr));
    auto expected = std::unique_ptr<CqvBitmapBase>(image->getBlock(CqvRectT<int>(5, 3, 15, 10), 0));
    ASSERT_TRUE(expected);
    EXPECT_EQ(differingSamples(*CqvBitmapT<RGB16>::castFrom(expected.get()), *cropped), 0);

    // Asked for infrared without a bitmap for it: the image alone, with one line.
    CqvLogCapture log;
    auto alone = emptyTarget<RGB16>(41, 29, EqvColorMode_RGB);
    alone->setParameterSet(wish);
    EXPECT_TRUE(scanner->startScan(alone.get(), &cancel, nullptr, nullptr));
    EXPECT_EQ(differingSamples(*image, *alone), 0);
    EXPECT_EQ(log.lines().filter(QStringLiteral("infrared bitmap")).size(), 1);
}

TEST_F(OrvalinkTest, ScanDeliversOurLinearDngAndItsInfraredImage)
{
    auto image = makeImage<RGB16>(300, 40, EqvColorMode_RGB, 4);
    image->setResolution(qMakePair(300.0, 300.0));
    CqvExif exif;
    exif.setQVMakerNotValueByTag(CqvExif::HdrScanFlagTag, 0, int32_t(1));
    image->setExif(exif);
    auto infrared = makeImage<G16>(300, 40, EqvColorMode_Gray, 5);
    const QString path = url(plain(QStringLiteral("scan.dng")));
    ASSERT_TRUE(CqvImageFileLinearDNG().saveBitmapIR(path, *image, infrared.get()));
    // A DNG is built on the TIFF format, so a plain TIFF reader might take the file as well. This
    // makes sure that the test really goes through the linear DNG type.
    EXPECT_EQ(CqvImageFileList::instance().getImageFileType(path, 0), CqvImageFileLinearDNG::kTypeId);

    auto scanner = newScanner();
    ASSERT_TRUE(scanner->setSource(path));
    auto target = emptyTarget<RGB16>(300, 40, EqvColorMode_RGB);
    CqvParameterSet wish;
    wish.setValue("InfraredScan", true);
    target->setParameterSet(wish);
    auto infraredTarget = emptyTarget<G16>(300, 40, EqvColorMode_Gray);
    std::atomic<bool> cancel {false};
    ASSERT_TRUE(scanner->startScan(target.get(), &cancel, nullptr, infraredTarget.get()));
    EXPECT_EQ(differingSamples(*image, *target), 0);
    EXPECT_EQ(differingSamples(*infrared, *infraredTarget), 0);
}

TEST_F(OrvalinkTest, CmykFileArrivesAsRgb)
{
    // The four channels of RGBA16 serve as the four inks here; the colour mode tells them apart
    // from RGB with alpha.
    auto image = makeImage<RGBA16>(13, 11, EqvColorMode_CMYK, 7);
    image->setResolution(qMakePair(300.0, 300.0));
    const QString path = writeTiff(QStringLiteral("cmyk.tif"), *image);
    // The expected pixels come from reading the same file with the program's reader and converting
    // them with changeColorMode. The test thus demands that the plug-in converts exactly as the
    // program does, not that particular colours result.
    CqvImageFileTIF tif;
    std::unique_ptr<CqvBitmapBase> expected(tif.loadBitmap(path, 0));
    ASSERT_TRUE(expected);
    // Guards the meaning of the test: had the file been loaded as anything but CMYK, the
    // conversion below would not be the one under test.
    ASSERT_EQ(expected->getColorMode(), EqvColorMode_CMYK);
    ASSERT_TRUE(expected->changeColorMode(EqvColorMode_RGB));

    auto scanner = newScanner();
    scanner->setSource(path);
    auto target = emptyTarget<RGB16>(13, 11, EqvColorMode_RGB);
    std::atomic<bool> cancel {false};
    CqvLogCapture log;
    ASSERT_TRUE(scanner->startScan(target.get(), &cancel, nullptr, nullptr));
    EXPECT_EQ(log.lines().filter(QStringLiteral("converting loaded image from CMYK to RGB.")).size(), 1);
    int differing = 0;
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 13; ++x) {
            // getPixel fills a pixel of three channels, so the comparison does not depend on
            // whether the converted bitmap still stores four.
            CqvPixelT<unsigned short, 3, 65535> want;
            expected->getPixel(CqvPointT<int>(x, y), want);
            for (int c = 0; c < 3; ++c) differing += want[c] != target->getLineRef(y).get()[x][c];
        }
    EXPECT_EQ(differing, 0);
}

// A CMYK file that carries the profile it was separated with (Little CMS's tificc made it):
// the scan delivers it converted through that profile into the standard RGB input profile,
// which the scan then carries, as Little CMS converts it; not with the ink profile on RGB.
TEST_F(OrvalinkTest, CmykFileWithItsOwnProfileArrivesConvertedThroughIt)
{
    // The test needs outside tools and profile data. Where they are missing it is skipped rather
    // than failed, and that is decided before any picture is made.
    if (!NqvTestEnv::hasTool("tificc") || !NqvTestEnv::hasTool("convert")) GTEST_SKIP() << "tificc and convert are needed";
    const QString print = NqvPrintProfile::makeFogra39(m_dir.path());
    if (print.isEmpty()) GTEST_SKIP() << "colprof and icc-profiles-free's FOGRA39 data are needed";
    const QString picture = plain(QStringLiteral("picture.tif"));
    ASSERT_EQ(NqvTestEnv::runTool("convert", {"-size", "40x30", "gradient:orange-teal", "-depth", "16", "-type",
                                                 "TrueColor", "-compress", "none", picture}),
        0);
    const QString cmyk = plain(QStringLiteral("cmyk.tif"));
    // The option -e embeds the ink profile in the CMYK file. Without it the file would carry no
    // profile, and the scan would have nothing of its own to convert through.
    ASSERT_EQ(NqvTestEnv::runTool("tificc", {"-w16", "-o" + print, "-e", picture, cmyk}), 0);
    const QString inRgb = plain(QStringLiteral("reference.tif"));
    // tificc's own sRGB, perceptual: the conversion a user judges the result by
    ASSERT_EQ(NqvTestEnv::runTool("tificc", {"-w16", cmyk, inRgb}), 0);
    CqvImageFileTIF tif;
    std::unique_ptr<CqvBitmapBase> expected(tif.loadBitmap(url(inRgb), 0));
    ASSERT_TRUE(expected);

    auto scanner = newScanner();
    scanner->setSource(url(cmyk));
    auto target = emptyTarget<RGB16>(40, 30, EqvColorMode_RGB);
    std::atomic<bool> cancel {false};
    CqvLogCapture log;
    ASSERT_TRUE(scanner->startScan(target.get(), &cancel, nullptr, nullptr));
    EXPECT_EQ(log.lines().filter(QStringLiteral("through its own profile \"Print FOGRA39\"")).size(), 1) << log.text().toStdString();
    // After the conversion the pixels are RGB, so the target must carry the RGB profile they were
    // converted into. Keeping the ink profile would make every later colour step read the RGB
    // values as inks.
    EXPECT_EQ(target->getProfile().getDescription(), CqvEngineList::instance().getStandardInputProfile().getDescription());
    EXPECT_EQ(target->getProfile().getColorSpace(), int(EqvColorMode_RGB));
    double sum = 0.0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            CqvPixelT<unsigned short, 3, 65535> want;
            expected->getPixel(CqvPointT<int>(x, y), want);
            // Dividing by 257 turns a difference of 16-bit samples into 8-bit steps, since 65535 /
            // 255 = 257: a difference of 514 counts as 2 steps. The two conversions may round
            // differently, so the test limits the mean over all 3600 samples instead of asking for
            // equality.
            for (int c = 0; c < 3; ++c) sum += std::abs(double(want[c]) - target->getLineRef(y).get()[x][c]) / 257.0;
        }
    // in 8-bit steps, on average
    EXPECT_LT(sum / (40 * 30 * 3), 1.0);
}

TEST_F(OrvalinkTest, RefusedScansSayWhyAndReportFailureOnlyToAWaitingCaller)
{
    auto image = makeImage<RGB16>(12, 9, EqvColorMode_RGB, 4);
    image->setResolution(qMakePair(300.0, 300.0));
    const QString path = writeTiff(QStringLiteral("b.tif"), *image);

    // One refusal per row. Each row breaks a single condition and leaves the others as a valid
    // scan has them, so the expected log line can come only from that condition.
    struct SCase
    {
        const char* name;
        QString source;
        int scannerMode;
        bool allocated;
        bool wrongInfrared;
        QString line;
    };
    const QString missing = url(plain(QStringLiteral("missing.tif")));
    const SCase cases[] = {
        {"mode", path, 2, false, false, QStringLiteral("CqvOrvalink::startScanOrvalink : Error: Unsupported scanner mode!")},
        {"allocated", path, 9, true, false, QStringLiteral("CqvOrvalink::startScan: Error: Given bitmap is already initialized!")},
        {"missing", missing, 9, false, false, QStringLiteral("L659 Error: Filename does not exist")},
        {"infrared type", path, 9, false, true,
            QStringLiteral("CqvOrvalink::startScan: Error: IR Scan Bitmap is not of Type CqvPixelGrey16Type!")},
    };
    for (const SCase& c : cases) {
        // Each refusal runs once without a cancel flag and once with a clear one. Both must return
        // false and write the log line, but only the run with a flag may send state 104: there a
        // caller is waiting for the end of the scan.
        for (int flagKind = 0; flagKind < 2; ++flagKind) {
            SCOPED_TRACE(std::string(c.name) + (flagKind ? " with a clear flag" : " without a flag"));
            // A new scanner for every round, as the one before it is destroyed at the end of the
            // loop body and gives the entry back.
            auto scanner = newScanner();
            scanner->setSource(c.source);
            auto target = emptyTarget<RGB16>(12, 9, EqvColorMode_RGB, c.scannerMode);
            if (c.allocated) ASSERT_TRUE(target->createBitmap(CqvSizeT<int>(12, 9), EqvColorMode_RGB, 0));
            std::unique_ptr<CqvBitmapBase> infrared;
            if (c.wrongInfrared) {
                // The bitmap's type matters only when infrared was asked for, so the wish has to
                // be set for this case to reach the check. G8 has the right number of channels but
                // the wrong depth.
                CqvParameterSet wish;
                wish.setValue("InfraredScan", true);
                target->setParameterSet(wish);
                infrared = emptyTarget<G8>(12, 9, EqvColorMode_Gray);
            }
            std::atomic<bool> clear {false};
            QSignalSpy spy(scanner.get(), &CqvScannerBase::signalNewImageData);
            CqvLogCapture log;
            EXPECT_FALSE(scanner->startScan(target.get(), flagKind ? &clear : nullptr, nullptr, infrared.get()));
            EXPECT_TRUE(log.lines().contains(QStringLiteral("qvDebug: ") + c.line)) << log.text().toStdString();
            QList<int> failures;
            for (const QList<QVariant>& signal : spy)
                if (signal.at(0).toInt() == 104) failures << 104;
            EXPECT_EQ(failures.size(), flagKind ? 1 : 0);
            // A refused scan has to give the entry back as a successful one does, or the next
            // scanner would wait for it.
            EXPECT_FALSE(scanner->isScannerInUse(rawImportInfo()));
        }
    }

    // A set flag: true at once, the target untouched, nothing reported.
    auto scanner = newScanner();
    scanner->setSource(path);
    auto target = emptyTarget<RGB16>(12, 9, EqvColorMode_RGB);
    std::atomic<bool> set {true};
    QSignalSpy spy(scanner.get(), &CqvScannerBase::signalNewImageData);
    // The result is true although nothing was scanned. A caller that passes a flag must therefore
    // look at the flag or at the target before it uses the pixels.
    EXPECT_TRUE(scanner->startScan(target.get(), &set, nullptr, nullptr));
    EXPECT_FALSE(target->isLegal());
    EXPECT_EQ(spy.count(), 0);
}

// Plain RGB TIFFs as the common image libraries write them, in their common layouts, read
// through the plug-in as the window opens a file: every sample arrives, and the reader stays
// inside its buffers (a read past a strip's last byte stops the sanitizer build).
TEST_F(OrvalinkTest, PlainTiffsOfTheCommonLayoutsArriveWhole)
{
    struct SLayout
    {
        const char* name;
        uint32_t rowsPerStrip;
        uint32_t tile;
        uint16_t planar;
    };
    // At a height of 512 rows, 512 rows per strip make one strip and 16 make 32. Tiles of 64 make
    // 8 x 8 = 64 tiles, and the rows per strip are then left at 0. The planar layout stores each
    // colour in a strip of its own, so the reader has to interleave them.
    const SLayout layouts[] = {
        {"one strip", 512, 0, PLANARCONFIG_CONTIG},
        {"strips of 16 rows", 16, 0, PLANARCONFIG_CONTIG},
        {"tiles of 64", 0, 64, PLANARCONFIG_CONTIG},
        {"planar, one strip a plane", 512, 0, PLANARCONFIG_SEPARATE},
    };
    // The writer and the comparison share this function, so the expected value of a sample is
    // computed again instead of being read back. The factors make neighbours differ in x, in y and
    // between channels.
    const auto sample = [](uint32_t x, uint32_t y, uint16_t s) { return x * 131u + y * 7u + s * 4099u; };
    for (uint16_t bits : {uint16_t(8), uint16_t(16)}) {
        // These are the open modes of libtiff: "wl" writes little-endian and "wb" big-endian
        // files. One of the two needs its 16-bit samples swapped on any machine.
        for (const char* order : {"wl", "wb"}) {
            for (const SLayout& layout : layouts) {
                SCOPED_TRACE(std::to_string(bits) + "-bit, " + order + ", " + layout.name);
                NqvTiffFixtures::SqvFixture f;
                f.width = 512;
                f.height = 512;
                f.bits = bits;
                f.samples = 3;
                f.photometric = PHOTOMETRIC_RGB;
                f.rowsPerStrip = layout.rowsPerStrip;
                f.tile = layout.tile;
                f.planar = layout.planar;
                const uint32_t mask = bits == 8 ? 0xFFu : 0xFFFFu;
                f.sample = [&](uint32_t x, uint32_t y, uint16_t s) { return sample(x, y, s) & mask; };
                const QString file = plain(QStringLiteral("plain.tif"));
                ASSERT_TRUE(NqvTiffFixtures::writeTiff(file, f, order));

                auto scanner = newScanner();
                scanner->setSource(url(file));
                const CqvBitmapHead head = scanner->getScannerInformation(nullptr, 9);
                ASSERT_EQ(head.getWidth(), 512);
                auto target = emptyTarget<RGB16>(512, 512, EqvColorMode_RGB);
                std::atomic<bool> cancel {false};
                ASSERT_TRUE(scanner->startScan(target.get(), &cancel, nullptr, nullptr));
                int differing = 0;
                // An 8-bit sample reaches the 16-bit target multiplied by 257, which maps 0 to 0
                // and 255 to 65535. For x = 1, y = 0 and channel 1 the pattern gives 4230, masked
                // to 134, and the target must hold 134 * 257 = 34438.
                const uint32_t scale = bits == 8 ? 257u : 1u;
                for (int y = 0; y < 512; ++y) {
                    const RGB16* row = target->getLineRef(y).get();
                    for (int x = 0; x < 512; ++x)
                        for (int c = 0; c < 3; ++c)
                            differing += row[x][c] != (sample(uint32_t(x), uint32_t(y), uint16_t(c)) & mask) * scale;
                }
                EXPECT_EQ(differing, 0);
            }
        }
    }
}

// A TIFF opened through the plug-in holds the bytes and head the reader decodes from it, in the
// one bitmap of the scan: the reader writes the target's own rows, so at no time during the load
// is the image held twice. Stopped half way, the target is left without the rows already read.
TEST_F(OrvalinkTest, ADecodedTiffLandsInTheTargetsOwnRowsWithTheReadersBytesAndHead)
{
    constexpr int width = 1200;
    constexpr int height = 800;
    auto image = makeImage<RGB16>(width, height, EqvColorMode_RGB, 6);
    image->setResolution(qMakePair(240.0, 240.0));
    image->setProfile(CqvSingleton<CqvEngineList>::instance().getStandardProfile("sRGB"));
    CqvExif exif;
    exif.setStringByTag(305, QStringLiteral("Velmora 8.8.0"));
    image->setExif(exif);
    // Two files are tested: this one, written by the program with resolution, profile and Exif
    // data to compare, and a compressed one of many strips that makes the reader work in steps.
    const QString written = writeTiff(QStringLiteral("program.tif"), *image);
    // Strips of 16 rows compressed: read band by band, with progress after every band.
    NqvTiffFixtures::SqvFixture f;
    f.width = width;
    f.height = height;
    f.bits = 16;
    f.samples = 3;
    f.photometric = PHOTOMETRIC_RGB;
    f.compression = COMPRESSION_ADOBE_DEFLATE;
    f.rowsPerStrip = 16;
    f.sample = [](uint32_t x, uint32_t y, uint16_t s) { return (x * 131u + y * 7u + s * 4099u) & 0xFFFFu; };
    ASSERT_TRUE(NqvTiffFixtures::writeTiff(plain(QStringLiteral("deflate.tif")), f));
    const QString deflate = url(plain(QStringLiteral("deflate.tif")));
    // The storage of one bitmap, including the border around the pixels. Without the border it is
    // 1200 * 800 * 6 = 5,760,000 bytes.
    const qint64 storedBytes = qint64(width + 2 * qvBitmapBorder) * (height + 2 * qvBitmapBorder) * qint64(sizeof(RGB16));

    for (const QString& path : {written, deflate}) {
        SCOPED_TRACE(path.toStdString());
        CqvImageFileTIF reader;
        // Loaded before the memory use is measured and kept until the end of the round, so this
        // second copy of the image is part of the base value and does not count towards the peak.
        const std::unique_ptr<CqvBitmapBase> expected(reader.loadBitmap(path, 0));
        ASSERT_TRUE(expected);

        auto scanner = newScanner();
        scanner->setSource(path);
        ASSERT_EQ(scanner->getScannerInformation(nullptr, 9).getWidth(), width);
        auto target = emptyTarget<RGB16>(width, height, EqvColorMode_RGB);
        // The load's progress comes from inside the reader, while its bitmap exists.
        scanner->slotEmitProgress(77);
        const quint64 before = NqvBitmapMemory::usedBytes();
        quint64 peak = 0;
        int reports = 0;
        // The direct connection runs the lambda inside the emit, while the load is still going on.
        // A queued one would run after startScan had returned and would measure the memory left
        // over, not the peak. Codes from 100 upwards are states and not progress, hence the early
        // return.
        QObject::connect(scanner.get(), &CqvScannerBase::signalNewImageData, scanner.get(),
            [&](int code, const QString&) {
                if (code >= 100) return;
                ++reports;
                peak = std::max(peak, NqvBitmapMemory::usedBytes());
            },
            Qt::DirectConnection);
        std::atomic<bool> cancel {false};
        ASSERT_TRUE(scanner->startScan(target.get(), &cancel, nullptr, nullptr));

        EXPECT_EQ(target->getMD5Hash(), expected->getMD5Hash());
        EXPECT_EQ(target->getSize(), expected->getSize());
        EXPECT_EQ(target->getResolutionX(), expected->getResolutionX());
        EXPECT_EQ(target->getResolutionY(), expected->getResolutionY());
        EXPECT_EQ(target->getProfile().isValid(), expected->getProfile().isValid());
        EXPECT_EQ(target->getProfile().getDescription(), expected->getProfile().getDescription());
        EXPECT_TRUE(target->getExif() == expected->getExif());
        EXPECT_EQ(target->getLegalRectBottom(), -1);
        EXPECT_FALSE(target->isLinked());
        // This has to be an ASSERT before the memory check. Without a single report the peak would
        // still be 0, the unsigned difference would turn negative in the cast, and the comparison
        // below would hold without having measured anything.
        ASSERT_GT(reports, 0);
        // One image is 1.0 times the stored bytes and two are 2.0 times. The limit of 1.5 leaves
        // room for smaller working buffers and still catches a second whole copy.
        EXPECT_LT(qint64(peak - before), storedBytes * 3 / 2) << "the image was held twice during its load";
    }

    // Stopped after the first bands: what was read of them does not stay in the target.
    auto scanner = newScanner();
    scanner->setSource(deflate);
    ASSERT_EQ(scanner->getScannerInformation(nullptr, 9).getWidth(), width);
    auto target = emptyTarget<RGB16>(width, height, EqvColorMode_RGB);
    std::atomic<bool> cancel {false};
    scanner->slotEmitProgress(77);
    QObject::connect(scanner.get(), &CqvScannerBase::signalNewImageData, scanner.get(),
        [&](int code, const QString&) {
            // A progress value of 20 or more comes when bands have already been decoded into the
            // target; the 800 rows in strips of 16 make 50 of them. Setting the flag at the first
            // report could stop the load before there was anything to take back.
            if (code >= 20 && code < 100) cancel = true;
        },
        Qt::DirectConnection);
    scanner->startScan(target.get(), &cancel, nullptr, nullptr);
    // Had no such progress arrived, the load would have run to its end and the comparison below
    // would fail for a misleading reason. The target must also have been allocated, as the test is
    // about its rows and not about a refused scan.
    ASSERT_TRUE(cancel.load());
    ASSERT_TRUE(target->isLegal());
    // A newly created bitmap of the same size and mode is the yardstick: an equal hash means that
    // nothing of the decoded bands is left.
    auto zeros = emptyTarget<RGB16>(width, height, EqvColorMode_RGB);
    ASSERT_TRUE(zeros->createBitmap(CqvSizeT<int>(width, height), EqvColorMode_RGB, 0));
    EXPECT_EQ(target->getMD5Hash(), zeros->getMD5Hash());
}

// A file whose head reads but whose pixels the reader refuses: the scan fails, and its report
// names the reason, which the window passes on to the user.
TEST_F(OrvalinkTest, AFileWhosePixelsAreRefusedReportsWhy)
{
    const QString file = writeClaimingTiff();
    ASSERT_FALSE(file.isEmpty());

    // A float file: its samples are no kind the reader takes.
    NqvTiffFixtures::SqvFixture floats;
    floats.width = 16;
    floats.height = 16;
    floats.bits = 32;
    floats.samples = 3;
    floats.photometric = PHOTOMETRIC_RGB;
    floats.sampleFormat = SAMPLEFORMAT_IEEEFP;
    floats.rowsPerStrip = 16;
    const QString floatFile = plain(QStringLiteral("float.tif"));
    ASSERT_TRUE(NqvTiffFixtures::writeTiff(floatFile, floats));

    // One strip of 8-bit RGB whose file ends half way through its pixels, the directory before
    // them (as some programs write it), so that the head still reads.
    const QString cutFile = plain(QStringLiteral("cut.tif"));
    {
        // The length is given explicitly, because the zero byte inside the TIFF signature would
        // otherwise end the string early. "II" announces little-endian numbers, which is why the
        // helpers below append the low byte and the low half first.
        QByteArray tiff("II*\0", 4);
        const auto u16 = [&tiff](uint16_t v) { tiff.append(char(v & 0xFF)).append(char(v >> 8)); };
        const auto u32 = [&](uint32_t v) {
            u16(uint16_t(v & 0xFFFF));
            u16(uint16_t(v >> 16));
        };
        // A directory entry takes 12 bytes: tag, type, count and a value field of four. A single
        // short sits in the first two bytes of the field and is padded with zeros; a long fills
        // it. Data that does not fit is stored elsewhere and the field holds its offset, as for
        // the three bit depths below, which need six bytes.
        const auto entry = [&](uint16_t tag, uint16_t type, uint32_t count, uint32_t value) {
            u16(tag);
            u16(type);
            u32(count);
            if (type == 3 && count == 1) {
                u16(uint16_t(value));
                u16(0);
            } else {
                u32(value);
            }
        };
        // The layout is computed by hand: 8 bytes of header, 2 for the entry count, 10 * 12 for
        // the entries and 4 for the next directory give 134 for the bit depths, and the pixels
        // start 6 bytes later at 140. Adding or removing an entry means changing kEntries too, or
        // both offsets point to the wrong place.
        constexpr uint32_t kEntries = 10;
        constexpr uint32_t kBitsAt = 8 + 2 + kEntries * 12 + 4;
        constexpr uint32_t kDataAt = kBitsAt + 6;
        u32(8);
        u16(kEntries);
        // The entries stand in ascending order of their tags, as TIFF requires.
        entry(256, 4, 1, 64);
        entry(257, 4, 1, 64);
        entry(258, 3, 3, kBitsAt);
        entry(259, 3, 1, 1);
        entry(262, 3, 1, 2);
        entry(273, 4, 1, kDataAt);
        entry(277, 3, 1, 3);
        entry(278, 4, 1, 64);
        // The directory promises 64 * 64 * 3 = 12288 bytes of pixels, while the loop below writes
        // 6144 of them.
        entry(279, 4, 1, 64 * 64 * 3);
        entry(284, 3, 1, 1);
        // An offset of 0 ends the chain of directories. The three bit depths and the pixels have
        // to follow in exactly this order, because the offsets above were computed for it.
        u32(0);
        for (int i = 0; i < 3; ++i) u16(8);
        for (int i = 0; i < 64 * 64 * 3 / 2; ++i) tiff.append(char(i * 7));
        QFile cut(cutFile);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        ASSERT_EQ(cut.write(tiff), tiff.size());
    }

    const struct
    {
        QString path;
        int size;
        QString reason;
    } cases[] = {
        {cutFile, 64, QStringLiteral("the strip byte counts stored in the file do not cover the image")},
        {file, 60000, QStringLiteral("the strip byte counts stored in the file do not cover the image")},
        {floatFile, 16, QStringLiteral("sample format 3 is not supported")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        auto scanner = newScanner();
        scanner->setSource(url(c.path));
        // The head must be readable in all three cases. Otherwise the scan would fail for want of
        // a picture, and the reason given by the pixel reader would not be tested.
        const CqvBitmapHead head = scanner->getScannerInformation(nullptr, 9);
        ASSERT_EQ(head.getWidth(), c.size);
        // The window asks for a prescan of the picture's size at a small resolution.
        auto target = emptyTarget<RGB16>(std::min(c.size, 600), std::min(c.size, 600), EqvColorMode_RGB);
        QSignalSpy spy(scanner.get(), &CqvScannerBase::signalNewImageData);
        std::atomic<bool> cancel {false};
        EXPECT_FALSE(scanner->startScan(target.get(), &cancel, nullptr, nullptr));
        const QStringList failures = failureReports(spy);
        // Comparing the whole list demands exactly one failure report, with the reader's reason
        // behind the fixed prefix.
        EXPECT_EQ(failures, QStringList {QStringLiteral("Error from image loader: ") + c.reason})
            << failures.join(QLatin1Char('\n')).toStdString();
    }
}

// The window's prescan of a picture asks for the picture's whole size. Where storage of that
// size cannot be had (here every store goes to a file and the disk is full), the report still
// names why the file cannot be read, as the reader is asked before the storage is sought; of a
// file the reader takes, the report says that the storage failed.
TEST_F(OrvalinkTest, AScanWhoseStorageCannotBeHadStillSaysWhy)
{
    const QString claims = writeClaimingTiff();
    ASSERT_FALSE(claims.isEmpty());
    NqvTiffFixtures::SqvFixture f;
    // Not 256 x 256: a bitmap of that size is always held in memory.
    f.width = 300;
    f.height = 300;
    f.bits = 16;
    f.samples = 3;
    f.photometric = PHOTOMETRIC_RGB;
    f.rowsPerStrip = 300;
    const QString readable = plain(QStringLiteral("readable.tif"));
    ASSERT_TRUE(NqvTiffFixtures::writeTiff(readable, f));

    // A memory budget of 0 sends the bitmaps to files. The destructor puts the usual limit back
    // even when an ASSERT leaves the test early, since the budget is global and would otherwise
    // slow down or break the tests that follow.
    struct SqvFileStoresOnly
    {
        SqvFileStoresOnly() { NqvBitmapMemory::setRamBudgetMiB(0); }
        ~SqvFileStoresOnly() { NqvBitmapMemory::setRamBudgetMiB(NqvSystem::computeRamLimit(0.8)); }
    } fileStoresOnly;
    const struct
    {
        QString path;
        int size;
        QString reason;
    } cases[] = {
        {claims, 60000, QStringLiteral("the strip byte counts stored in the file do not cover the image")},
        {readable, 300, QStringLiteral("no memory for the bitmap")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        auto scanner = newScanner();
        scanner->setSource(url(c.path));
        const CqvBitmapHead head = scanner->getScannerInformation(nullptr, 9);
        ASSERT_EQ(head.getWidth(), c.size);
        // The whole size is asked for here, not a small prescan. For the claiming file that would
        // be 21.6 billion bytes, so its report can name the strip byte counts only if the reader
        // is asked first; the other order would give the storage error for both files.
        auto target = emptyTarget<RGB16>(head.getWidth(), head.getHeight(), EqvColorMode_RGB);
        QSignalSpy spy(scanner.get(), &CqvScannerBase::signalNewImageData);
        std::atomic<bool> cancel {false};
        bool scanned = true;
        {
            // The disk is full only for the duration of the scan. The TIFF files have been written
            // before, and the result is carried out of the block so that the checks run with a
            // working disk again.
            CqvFullDisk full;
            ASSERT_TRUE(full.isActive());
            scanned = scanner->startScan(target.get(), &cancel, nullptr, nullptr);
        }
        EXPECT_FALSE(scanned);
        EXPECT_FALSE(target->isLegal());
        const QStringList failures = failureReports(spy);
        EXPECT_EQ(failures.join(QLatin1Char('\n')).toStdString(),
            (QStringLiteral("Error from image loader: ") + c.reason).toStdString());
    }
}

// On a small disk of its own (a tmpfs of 64 MiB, every store in a file): the picture that
// claims 60000 x 60000 pixels of 16-bit RGB in a few hundred bytes reserves nothing, not even
// to be refused; the readable picture beside it takes its own size.
TEST_F(OrvalinkTest, APictureClaimingMoreThanItsFileHoldsReservesNothingOnASmallDisk)
{
    // The shift gives 64 * 1,048,576 = 67,108,864 bytes. The disk is declared before the object
    // that directs the stores to it, and locals are destroyed in reverse order, so the scanner and
    // the target go first, then the settings are put back, and the disk goes last.
    CqvSmallTmpfs disk(plain(QStringLiteral("small-disk")), qint64(64) << 20);
    if (!disk.isMounted()) GTEST_SKIP() << disk.why().toStdString();
    const QString claims = writeClaimingTiff();
    ASSERT_FALSE(claims.isEmpty());
    struct SqvStoresOnTheSmallDisk
    {
        explicit SqvStoresOnTheSmallDisk(const QString& folder)
        {
            // The folder and the budget belong together: the folder matters only for stores that
            // go to files, and the budget of 0 sends them there.
            NqvBitmapMemory::setPreferredTempFolder(folder);
            NqvBitmapMemory::setRamBudgetMiB(0);
        }
        ~SqvStoresOnTheSmallDisk()
        {
            NqvBitmapMemory::setRamBudgetMiB(NqvSystem::computeRamLimit(0.8));
            NqvBitmapMemory::setPreferredTempFolder(QString());
        }
    } storesOnTheSmallDisk(disk.path());
    CqvLogCapture log;
    auto scanner = newScanner();
    ASSERT_TRUE(scanner->setSource(url(claims)));
    const CqvBitmapHead head = scanner->getScannerInformation(nullptr, 9);
    ASSERT_EQ(head.getWidth(), 60000);
    auto target = emptyTarget<RGB16>(head.getWidth(), head.getHeight(), EqvColorMode_RGB);
    std::atomic<bool> cancel {false};
    EXPECT_FALSE(scanner->startScan(target.get(), &cancel, nullptr, nullptr));
    EXPECT_FALSE(target->isLegal());
    // The claiming file itself lies beside the mounted folder and not on it, so the disk has to be
    // quite empty. The log is checked as well, because an attempt to reserve space that was
    // refused would also leave nothing behind.
    EXPECT_EQ(disk.usedBytes(), 0);
    EXPECT_FALSE(log.text().contains(QLatin1String("temporary file"))) << log.text().toStdString();
}

TEST(Orvalink, ProgressDropsRepeatsAndTheEnd)
{
    auto scanner = newScanner();
    // Sent before the spy exists, so it is not recorded. It makes the last value differ from the 0
    // that opens the sequence, which might otherwise be dropped as a repeat.
    scanner->slotEmitProgress(77);
    QSignalSpy spy(scanner.get(), &CqvScannerBase::signalNewImageData);
    // The second 10 is a repeat and is dropped. 100 is dropped too, since as a code it stands for
    // a completed scan and must not be sent by mere progress.
    for (int value : {0, 10, 10, 50, 100}) scanner->slotEmitProgress(value);
    QList<int> values;
    for (const QList<QVariant>& signal : spy) {
        values << signal.at(0).toInt();
        EXPECT_EQ(signal.at(1).toString(), QStringLiteral("Loading"));
    }
    EXPECT_EQ(values, QList<int>({0, 10, 50}));
}

TEST(Orvalink, SecondScannerWaitsUntilTheFirstReleasesTheEntry)
{
    // A scanner takes the entry when it is created, if it is free. The second one therefore exists
    // but is not connected, and sees the entry as in use.
    auto first = newScanner();
    EXPECT_TRUE(first->isConnected());
    auto second = newScanner();
    EXPECT_FALSE(second->isConnected());
    EXPECT_TRUE(second->isScannerInUse(rawImportInfo()));
    QSignalSpy started(second.get(), &CqvScannerBase::signalConnectorWaitingStarted);

    std::atomic<bool> done {false};
    CqvBitmapHead head;
    // The request blocks until the entry is free, as it gets no cancel flag, so it needs a thread
    // of its own. Up to the join only EXPECT may be used: an ASSERT that returned early would
    // destroy a joinable std::thread, which ends the whole program.
    std::thread waiter([&] {
        head = second->getScannerInformation(nullptr, 9);
        done = true;
    });
    // The pause gives the other thread time to reach its wait; a request that did not wait would
    // have finished by then. Destroying the first scanner is what lets it go on.
    QThread::msleep(150);
    EXPECT_FALSE(done);
    first.reset();
    // The head is a plain object written by the other thread, so it may be read only after the
    // join. Its width of 96 is that of the built-in sample, as no source was set.
    waiter.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(head.getWidth(), 96);
    EXPECT_EQ(started.count(), 1);
    EXPECT_FALSE(second->isScannerInUse(rawImportInfo()));

    // A caller whose flag is set does not wait.
    auto holder = newScanner();
    auto third = newScanner();
    std::atomic<bool> cancel {true};
    CqvLogCapture log;
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(third->getScannerInformation(&cancel, 9).getWidth(), 0);
    // The limit is generous, as it only has to tell an immediate refusal from a wait that would
    // last as long as the holder lives.
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral("qvDebug: CqvOrvalink::getScannerInformation: Error: No scanner connected to object!")));

    // A scanner made for no device never holds the entry.
    auto none = newScanner(CqvScannerInfo());
    // connect() returns true here although no connection results, so isConnected is the call to
    // ask about the entry.
    EXPECT_TRUE(none->connect());
    EXPECT_FALSE(none->isConnected());
}

TEST_F(OrvalinkTest, HdrNegativeIsDeliveredLinear)
{
    auto image = makeImage<RGB16>(31, 17, EqvColorMode_RGB, 5);
    image->setResolution(qMakePair(300.0, 300.0));
    image->setGamma(2.2f);
    CqvExif exif;
    // These values together make the file count as a negative from an HDR scan. The kind of 3
    // checked after the scan confirms that the delivery took that path; without it the comparison
    // of gamma values would say little.
    exif.setStringByTag(305, QStringLiteral("Velmora 8.8.0"));
    exif.setQVMakerNotValueByTag(CqvExif::HdrScanFlagTag, 0, int32_t(1));
    exif.setQVMakerNotValueByTag(49167, 0, int32_t(1)); // negative
    exif.setQVMakerNotValueByTag(49153, 1, 2.2f);       // gamma
    image->setExif(exif);
    const QString path = writeTiff(QStringLiteral("hdr.tif"), *image);

    auto scanner = newScanner();
    scanner->setSource(path);
    auto target = emptyTarget<RGB16>(31, 17, EqvColorMode_RGB);
    std::atomic<bool> cancel {false};
    ASSERT_TRUE(scanner->startScan(target.get(), &cancel, nullptr, nullptr));
    ASSERT_EQ(target->headRef().getMakerNoteImageKind(), 3);
    EXPECT_EQ(target->getGamma(), 1.0f);

    std::unique_ptr<CqvBitmapBase> reference(image->clone());
    // The expected pixels are made from a clone with the program's own gamma function, from 2.2 to
    // 1.0, so the image itself stays as it was for the last check.
    applyGammaToBitmap(reference.get(), 1.0, 2.2);
    EXPECT_EQ(differingSamples(*CqvBitmapT<RGB16>::castFrom(reference.get()), *target), 0);
    // Shows that the gamma step changes the samples at all. If it left them alone, the equality
    // above would hold even for a scan that delivered the stored values.
    EXPECT_NE(differingSamples(*image, *target), 0);
}

// The process side of a threaded scan.
class CqvScanCodes : public QObject
{
    Q_OBJECT

public:
    QList<int> codes;
    // Runs the event loop itself, because the codes sent by the loading thread arrive as queued
    // events and are delivered only while events are processed. It gives up after 10 seconds, so a
    // scan that hangs fails the test instead of blocking it.
    bool waitForFinal()
    {
        QElapsedTimer timer;
        timer.start();
        while (!hasFinal() && timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return hasFinal();
    }
    // A scan ends with one of three states: 100 when it is complete, 103 when it was stopped and
    // 104 when it failed.
    bool hasFinal() const { return codes.contains(100) || codes.contains(103) || codes.contains(104); }
    void requestStop() { emit signalStopBitmapLoadingThreads(); }

public slots:
    // The test makes no connection itself but only hands the object to loadBitmapThread. The names
    // and signatures of this slot and of the stop signal are therefore part of what that call
    // expects.
    void slotNewImageData(int code, QString) { codes << code; }

signals:
    void signalStopBitmapLoadingThreads();
};

TEST_F(OrvalinkTest, ThreadedScanThroughTheScanSource)
{
    auto image = makeImage<RGB16>(48, 32, EqvColorMode_RGB, 6);
    image->setResolution(qMakePair(300.0, 300.0));
    const QString path = writeTiff(QStringLiteral("c.tif"), *image);

    for (bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stopped" : "whole");
        CqvScannerBase* scanner = scannerList().createScanner(QStringLiteral("Varnel"), false);
        ASSERT_TRUE(scanner);
        ASSERT_TRUE(scanner->setSource(path));
        CqvImageFileScan source(scanner);
        // What the process fills in from the scanner's information
        CqvParameterSet parameters;
        // The size and resolution here must agree with the file, since the target of the scan is
        // made from these values and not from the file's head.
        parameters.setValue("ImageSize", doublePairToValueString(48, 32));
        parameters.setValue("ImageResolution", doublePairToValueString(300, 300));
        parameters.setValue("ImageColorMode", 3);
        parameters.setValue("ImageBitDepth", 16);
        parameters.setValue("ImagePlanes", 3);
        parameters.setValue("ActiveScannerMode", 9);
        source.setParameter(parameters);
        CqvScanCodes receiver;
        std::unique_ptr<CqvBitmapBase> bitmap(
            source.loadBitmapThread(QStringLiteral("scnr:Varnel"), 0, &receiver, nullptr, nullptr, false));
        ASSERT_TRUE(bitmap);
        // The stop is asked for right after the start, so that it reaches the thread while the
        // scan is still under way.
        if (stop) receiver.requestStop();
        EXPECT_TRUE(receiver.waitForFinal());
        // The bitmap is returned while its loading is still going on, and the thread doing it is
        // found through the bitmap's auxiliary object. Waiting for it before the checks ensures
        // that nobody is still writing to the pixels.
        auto* thread = qobject_cast<CqvImageFileScanThread*>(bitmap->auxObject());
        ASSERT_TRUE(thread);
        EXPECT_TRUE(thread->wait(10000));
        // Delivers what the thread sent just before it ended. Without this a second final code
        // could still be in the queue and would escape the count.
        QCoreApplication::processEvents();
        int finals = 0;
        for (int code : receiver.codes) finals += code == 100 || code == 103 || code == 104;
        EXPECT_EQ(finals, 1);
        if (stop) {
            EXPECT_TRUE(receiver.codes.contains(103));
        } else {
            EXPECT_TRUE(receiver.codes.contains(100));
            EXPECT_EQ(bitmap->getSize(), image->getSize());
            // The source's bitmap has four channels; the image's three must be there.
            int differing = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 48; ++x) {
                    CqvPixelT<unsigned short, 3, 65535> pixel;
                    bitmap->getPixel(CqvPointT<int>(x, y), pixel);
                    for (int c = 0; c < 3; ++c) differing += pixel[c] != image->getLineRef(y).get()[x][c];
                }
            EXPECT_EQ(differing, 0);
        }
    }
}
} // namespace

#include "tst_Orvalink.moc"

// A scanner made for no device (the default info) holds no entry: its information request and
// its scan are refused at once, with no wait. A multiple-exposure bitmap gets a normal scan.
TEST_F(OrvalinkTest, AScannerForNoDeviceIsRefusedAndAMultipleExposureIsScannedOnce)
{
    // Covers the two special requests: a scanner that has no device, whose calls must fail without
    // waiting, and a scan with a bitmap for a second exposure.
    auto image = makeImage<RGB16>(12, 9, EqvColorMode_RGB, 6);
    image->setResolution(qMakePair(300.0, 300.0));
    const QString path = writeTiff(QStringLiteral("d.tif"), *image);

    auto nobody = newScanner(CqvScannerInfo());
    ASSERT_TRUE(nobody);
    nobody->setSource(path);
    EXPECT_FALSE(nobody->isConnected());
    {
        CqvLogCapture log;
        QSignalSpy waits(nobody.get(), &CqvScannerBase::signalConnectorWaitingStarted);
        EXPECT_EQ(nobody->getScannerInformation(nullptr, 0).getWidth(), 0);
        auto target = emptyTarget<RGB16>(12, 9, EqvColorMode_RGB);
        // No cancel flag is given, so a scan that did wait for a connection could not be stopped
        // and the test would hang. The count of waiting signals proves that the refusal comes
        // before any wait.
        EXPECT_FALSE(nobody->startScan(target.get(), nullptr, nullptr, nullptr));
        EXPECT_EQ(waits.count(), 0) << "no wait for a connection that cannot come";
        EXPECT_FALSE(target->isLegal());
        EXPECT_TRUE(log.lines().contains(
            QStringLiteral("qvDebug: CqvOrvalink::getScannerInformation: Error: No scanner connected to object!")));
        EXPECT_TRUE(log.lines().contains(QStringLiteral("qvDebug: CqvOrvalink::startScan: Error: Connection attempt failed!")));
    }
    EXPECT_FALSE(nobody->isScannerInUse(rawImportInfo())) << "the pseudo-scanner stays free";

    auto scanner = newScanner();
    scanner->setSource(path);
    auto target = emptyTarget<RGB16>(12, 9, EqvColorMode_RGB);
    // Passed as the third argument. The plug-in does one normal scan into the target, leaves this
    // bitmap unallocated and writes a warning, so the return value of true says nothing about the
    // second exposure.
    auto exposure = emptyTarget<RGB16>(12, 9, EqvColorMode_RGB);
    std::atomic<bool> cancel {false};
    CqvLogCapture log;
    ASSERT_TRUE(scanner->startScan(target.get(), &cancel, exposure.get(), nullptr));
    EXPECT_EQ(differingSamples(*image, *target), 0);
    EXPECT_FALSE(exposure->isLegal()) << "the multiple-exposure bitmap stays empty";
    EXPECT_TRUE(log.lines().contains(QStringLiteral("qvDebug: CqvOrvalink::startScan : Warning: Deepstack not supported.")));
}
