#include "Base/qvSystem.h"
#include "Files/qvFile.h"
#include "Files/qvFilePathList.h"
#include "Files/qvImageFileList.h"
#include "Files/qvThumbnailDatabase.h"
#include "Files/qvZRXThumbnailResult.h"
#include "Image/qvBitmapBase.h"
#include "qvStandInImageFile.h"
#include "qvTestBitmaps.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QTest>

#include <gtest/gtest.h>
#include <tiffio.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace NqvStandIn;

namespace {
CqvImageFileList& files()
{
    return CqvImageFileList::instance();
}

// The prefix is five characters long, so the tests get the plain path back with mid(5).
QString fileUrl(const QString& plain)
{
    return QStringLiteral("file:") + plain;
}

float testGamma()
{
    return 1.7f;
}

CqvProfileBase testProfile()
{
    return CqvProfileBase();
}

// Reads the lowest byte of the pixel, which is blue in a QRgb; for a grey picture the three
// colours are equal, so it is the grey value. The whole bitmap is converted on each call, which is
// bearable only for tiny pictures.
int grey(const CqvBitmapBase& bitmap, int x, int y)
{
    return int(bitmap.toQImage().pixel(x, y) & 0xFF);
}

// An 8 x 4 grey TIFF file written by libtiff.
bool writeTiff(const QString& plain)
{
    TIFF* tiff = TIFFOpen(QFile::encodeName(plain).constData(), "w");
    if (!tiff) return false;
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, 8);
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, 4);
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    // With one row to a strip, the four scanlines become four strips.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 1);
    // One scanline is exactly width times samples times bytes, here 8 x 1 x 1; a wider image would
    // need a longer array, since libtiff reads a full row from it.
    unsigned char row[8] = {0, 30, 60, 90, 120, 150, 180, 210};
    bool ok = true;
    // After a failed row the && keeps further rows from being written, but the loop still ends
    // normally and the file is closed before the failure is returned.
    for (uint32_t y = 0; y < 4; ++y) ok = ok && TIFFWriteScanline(tiff, row, y, 0) == 1;
    // libtiff writes the directory on closing, so the file can be read only after this.
    TIFFClose(tiff);
    return ok;
}
} // namespace

TEST(ImageFileList, DetectsTypesInAscendingOrderFromTheFirstBytes)
{
    registerStandIn<1>();
    registerStandIn<4>();
    registerStandIn<6>();
    registerStandIn<18>();
    registerStandIn<21>();
    QTemporaryDir folder;
    // Writes the file at once and returns its "file:" path, so the table of cases below can create
    // its files while it is being filled.
    const auto make = [&](const char* name, const QByteArray& bytes) {
        const QString plain = folder.filePath(QLatin1String(name));
        EXPECT_TRUE(NqvTestEnv::writeFile(plain, bytes));
        return fileUrl(plain);
    };
    QByteArray tail(4096, 'x');
    // The marker takes up bytes 4092 to 4095, the last four of the first 4,096, and must still be
    // found.
    tail.replace(4092, 4, "TAIL");
    QByteArray tooLong = tail + "y";
    // The old marker is wiped first and the new one then written one byte further on, at 4093 to
    // 4096. In the other order the wiping would destroy three letters of the new marker.
    tooLong.replace(4092, 4, "xxxx");
    tooLong.replace(4093, 4, "TAIL");
    struct Case
    {
        QString path;
        qint64 offset;
        int expected;
    };
    // Type 0 means that no format was recognised. The byte strings with zeros in them need an
    // explicit length, or they would end at the first zero. The literal before "DNG" is split
    // because a hex escape takes in as many hex digits as follow, and D is one. An offset at the
    // end of the file (4 of 4 bytes) or behind it (400) gives 0, while the scanner path gets its
    // type without a file on disk.
    const Case cases[] = {
        {make("empty", QByteArray()), 0, 0},
        {make("a.qvsi", encode(SqvImage())), 0, 4},
        {make("tail", tail), 0, 6},
        {make("tail_beyond", tooLong), 0, 0}, // the 4,097th byte is not looked at
        {make("plain.tif", QByteArray("II*\0\x08\0\0\0\0\0", 10)), 0, 21},
        {make("linear.dng",
             QByteArray("MM\0*\0\0\0\x08"
                        "DNG",
                 11)),
            0, 18},
        {make("offset", QByteArray("0123456789") + encode(SqvImage())), 10, 4},
        {make("short", QByteArray("QVSI")), 4, 0},
        {make("beyond", QByteArray("QVSI")), 400, 0},
        {QStringLiteral("scnr:Some Scanner"), 0, 1},
        {fileUrl(folder.filePath(QStringLiteral("missing"))), 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files().getImageFileType(c.path, c.offset), c.expected) << c.path.toStdString();

    // The capture has to exist before the call whose log line is looked up.
    CqvLogCapture log;
    EXPECT_EQ(files().createImageFile(99), nullptr);
    EXPECT_TRUE(
        log.lines().contains(QStringLiteral("qvDebug: CqvImageFileList::createImageFile not available 99")));
    EXPECT_EQ(files().loadBitmap(fileUrl(folder.filePath(QStringLiteral("empty")))), nullptr);
    EXPECT_TRUE(files().loadImageInformation(fileUrl(folder.filePath(QStringLiteral("empty")))).isEmpty());
}

TEST(ImageFileList, OrientationGammaAndResolutionOfLoadedImages)
{
    registerStandIn<4>();
    // The defaults are handed over as functions; loads that find no gamma in the image are
    // expected to end up with the 1.7 of testGamma.
    CqvImageFileList::setDefaultInputSource(&testGamma, &testProfile);
    QTemporaryDir folder;
    // where the shown pixel (X, Y) comes from in a stored 3 x 2 image, per orientation
    const auto source = [](int orientation, int X, int Y) -> QPoint {
        const int w = 3, h = 2;
        switch (orientation) {
        case 2:
            return QPoint(w - 1 - X, Y);
        case 3:
            return QPoint(w - 1 - X, h - 1 - Y);
        case 4:
            return QPoint(X, h - 1 - Y);
        case 5:
            return QPoint(Y, X);
        case 6:
            return QPoint(Y, h - 1 - X);
        case 7:
            return QPoint(w - 1 - Y, h - 1 - X);
        case 8:
            return QPoint(w - 1 - Y, X);
        default:
            return QPoint(X, Y);
        }
    };
    // 0 and 1 both leave the picture as stored. 1536 is 6 * 256, the value 6 with its two bytes
    // swapped, and has to turn the picture just as 6 does.
    for (int stored : {0, 1, 2, 3, 4, 5, 6, 7, 8, 1536}) {
        const int orientation = stored == 1536 ? 6 : stored;
        SqvImage image;
        image.orientation = stored;
        const QString path = fileUrl(folder.filePath(QStringLiteral("o%1.qvsi").arg(stored)));
        ASSERT_TRUE(write(path.mid(5), image));
        std::unique_ptr<CqvBitmapBase> bitmap(files().loadBitmap(path));
        ASSERT_TRUE(bitmap) << stored;
        const bool turned = orientation >= 5;
        ASSERT_EQ(bitmap->getSize(), turned ? CqvSizeT<int>(2, 3) : CqvSizeT<int>(3, 2)) << stored;
        for (int Y = 0; Y < bitmap->getHeight(); ++Y) {
            for (int X = 0; X < bitmap->getWidth(); ++X) {
                const QPoint from = source(orientation, X, Y);
                // The expected grey encodes the stored position as x + 10 * y. The six values 0,
                // 1, 2, 10, 11 and 12 are distinct, so a wrong turn or mirroring cannot pass
                // unnoticed.
                EXPECT_EQ(grey(*bitmap, X, Y), from.x() + 10 * from.y()) << stored << " at " << X << "," << Y;
            }
        }
        // The information read without the bitmap must report the size after turning, so that both
        // ways of asking agree.
        const CqvBitmapHead head = files().loadImageInformation(path);
        EXPECT_EQ(head.getSize(), bitmap->getSize()) << stored;
    }

    // the maker note's gamma, else the default; 72 dpi without a resolution
    SqvImage plain;
    ASSERT_TRUE(write(folder.filePath(QStringLiteral("plain.qvsi")), plain));
    SqvImage marked;
    // Stored in thousandths: 1800 is expected back as 1.8.
    marked.gammaTimes1000 = 1800;
    marked.resolutionX = 300;
    marked.resolutionY = 150;
    ASSERT_TRUE(write(folder.filePath(QStringLiteral("marked.qvsi")), marked));
    std::unique_ptr<CqvBitmapBase> a(
        files().loadBitmap(fileUrl(folder.filePath(QStringLiteral("plain.qvsi")))));
    std::unique_ptr<CqvBitmapBase> b(
        files().loadBitmap(fileUrl(folder.filePath(QStringLiteral("marked.qvsi")))));
    ASSERT_TRUE(a && b);
    EXPECT_FLOAT_EQ(a->getGamma(), 1.7f);
    EXPECT_EQ(qMakePair(a->getResolutionX(), a->getResolutionY()), qMakePair(72.0, 72.0));
    EXPECT_FLOAT_EQ(b->getGamma(), 1.8f);
    EXPECT_EQ(qMakePair(b->getResolutionX(), b->getResolutionY()), qMakePair(300.0, 150.0));
    const CqvBitmapHead head
        = files().loadImageInformation(fileUrl(folder.filePath(QStringLiteral("plain.qvsi"))));
    EXPECT_FLOAT_EQ(head.getGamma(), 1.7f);
    EXPECT_EQ(head.getResolutionX(), 72.0);

    // A threaded load may still be filling the bitmap: it takes the maker note's gamma, but
    // neither the orientation, nor the default gamma, nor 72 dpi.
    SqvImage turned = marked;
    // The copy keeps gamma 1.8 and adds a turn by 90 degrees. The size staying 3 x 2 below shows
    // that the threaded load left the orientation alone.
    turned.orientation = 6;
    ASSERT_TRUE(write(folder.filePath(QStringLiteral("turned.qvsi")), turned));
    std::unique_ptr<CqvBitmapBase> threaded(files().loadBitmapThread(
        fileUrl(folder.filePath(QStringLiteral("turned.qvsi"))), 0, nullptr, nullptr, nullptr, false));
    ASSERT_TRUE(threaded);
    EXPECT_FLOAT_EQ(threaded->getGamma(), 1.8f);
    EXPECT_EQ(threaded->getSize(), CqvSizeT<int>(3, 2));
    std::unique_ptr<CqvBitmapBase> plainThreaded(files().loadBitmapThread(
        fileUrl(folder.filePath(QStringLiteral("plain.qvsi"))), 0, nullptr, nullptr, nullptr, false));
    ASSERT_TRUE(plainThreaded);
    // Zero means not filled in: a caller of the threaded load has to supply the default gamma and
    // resolution itself.
    EXPECT_FLOAT_EQ(plainThreaded->getGamma(), 0.0f);
    EXPECT_EQ(qMakePair(plainThreaded->getResolutionX(), plainThreaded->getResolutionY()), qMakePair(0.0, 0.0));
    EXPECT_EQ(files().loadBitmapThread(fileUrl(folder.filePath(QStringLiteral("missing.qvsi"))), 0, nullptr,
                  nullptr, nullptr, false),
        nullptr);

    // a cancelled load gives nothing back from a format that looks at the flag; the stand-in
    // does not, so the flag only has to reach it
    std::atomic<bool> cancel {false};
    std::unique_ptr<CqvBitmapBase> c(
        files().loadBitmap(fileUrl(folder.filePath(QStringLiteral("plain.qvsi"))), 0, &cancel));
    EXPECT_TRUE(c);
}

// The infrared image of a scan comes from the list for the types that carry one; every other
// file, a TIFF without the program's layout among them, gives none.
TEST(ImageFileList, InfraredImagesComeFromTheTypesThatCarryThem)
{
    using NqvTestPixels::G16;
    QTemporaryDir folder;
    const auto scan = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(6, 4, EqvColorMode_RGB);
    const auto infrared = NqvTestBitmaps::makeBitmap<G16>(6, 4, EqvColorMode_Gray);
    // Gives the 24 pixels distinct values from 7 up to 5307, which need more than 8 bits. A reader
    // that swapped pixels or dropped the low byte would fail the comparison.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) NqvTestBitmaps::pixel(*infrared, x, y)[0] = quint16(1000 * x + 100 * y + 7);
    CqvExif exif = scan->getExif();
    exif.setQVMakerNotValueByTag(49157, 0, int32_t(1));
    // The tag was set on a local object, so it has to be put back into the scan before saving.
    scan->setExif(exif);
    const QString tif = fileUrl(folder.filePath(QStringLiteral("scan.tif")));
    {
        // The block ends the writer's life before the file is read back. The infrared bitmap is
        // passed as a plain pointer and stays owned by the test, which compares it afterwards.
        std::unique_ptr<CqvImageFileBase> writer(files().createImageFile(21));
        ASSERT_TRUE(writer && writer->saveBitmapIR(tif, *scan, infrared.get()));
    }

    std::unique_ptr<CqvBitmapBase> loaded(files().loadBitmapIR(tif));
    ASSERT_TRUE(loaded);
    // The cast only gives a typed view of the bitmap; loaded keeps the ownership and must outlive
    // it.
    const auto* grey = CqvBitmapT<G16>::castFrom(loaded.get());
    ASSERT_TRUE(grey);
    ASSERT_EQ(grey->getSize(), CqvSizeT<int>(6, 4));
    EXPECT_EQ(NqvTestBitmaps::allSamplesOf(*grey), NqvTestBitmaps::allSamplesOf(*infrared));

    const QString plainTiff = folder.filePath(QStringLiteral("plain.tif"));
    ASSERT_TRUE(writeTiff(plainTiff));
    const auto colour = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGBA8>(6, 4, EqvColorMode_RGB);
    const QString jpeg = fileUrl(folder.filePath(QStringLiteral("photo.jpg")));
    ASSERT_TRUE(files().saveBitmap(jpeg, *colour, 20));
    CqvLogCapture log;
    EXPECT_EQ(files().loadBitmapIR(fileUrl(plainTiff)), nullptr);
    EXPECT_EQ(files().loadBitmapIR(jpeg), nullptr);
    EXPECT_EQ(files().loadBitmapIR(fileUrl(folder.filePath(QStringLiteral("missing.tif")))), nullptr);
    // Three loads were refused, but only one of them is expected to log this line; a null result
    // alone does not mean that the message was written.
    EXPECT_EQ(log.lines().filter(QStringLiteral("This file format does not support IR")).size(), 1);
}

TEST(ImageFileList, SavingAsksTheFormatsCapabilities)
{
    registerStandIn<1>();
    registerStandIn<3>();
    registerStandIn<4>();
    registerStandIn<20>();
    registerStandIn<24>();
    QTemporaryDir folder;
    const auto deep = NqvTestBitmaps::makeBitmap<NqvTestPixels::G16>(4, 4, EqvColorMode_Gray);
    const auto flat = NqvTestBitmaps::makeBitmap<NqvTestPixels::G8>(4, 4, EqvColorMode_Gray);
    const auto lab = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGBA8>(4, 4, EqvColorMode_Lab);
    struct Case
    {
        const CqvBitmapBase* bitmap;
        int id;
        bool saved;
    };
    // The same bitmap can be taken by one format and refused by another: 16-bit grey goes into 4
    // but not into 20 or 3, and 20 takes 8-bit grey but not Lab. Number 77 is not registered in
    // this test and must be refused as well.
    const Case cases[] = {{deep.get(), 20, false}, {deep.get(), 3, false}, {flat.get(), 24, false},
        {flat.get(), 1, false}, {deep.get(), 4, true}, {flat.get(), 20, true}, {lab.get(), 20, false},
        {lab.get(), 3, false}, {flat.get(), 77, false}};
    int n = 0;
    for (const Case& c : cases) {
        // The counter keeps the names apart, since format 20 occurs three times. Without it the
        // file saved by "s20_5" would still be there when the Lab case, "s20_6", checks that none
        // was written.
        const QString plain = folder.filePath(QStringLiteral("s%1_%2").arg(c.id).arg(n++));
        EXPECT_EQ(files().saveBitmap(fileUrl(plain), *c.bitmap, c.id), c.saved) << c.id;
        // A refused save must not leave an empty or partial file behind.
        EXPECT_EQ(QFileInfo::exists(plain), c.saved) << c.id;
    }
}

TEST(ImageFileList, ThumbnailsAreMadeOnceAndThenRead)
{
    registerStandIn<4>();
    CqvImageFileList::setDefaultInputSource(&testGamma, &testProfile);
    QTemporaryDir folder;
    SqvImage image;
    image.width = 300;
    image.height = 200;
    // Orientation 8 swaps the sides, so the stored 300 x 200 picture is shown as 200 x 300.
    image.orientation = 8;
    image.resolutionX = 100;
    image.resolutionY = 100;
    const QString path = fileUrl(folder.filePath(QStringLiteral("a.qvsi")));
    ASSERT_TRUE(write(path.mid(5), image));

    // With true the call only looks into the database and makes nothing, so a picture not seen
    // before gives null.
    EXPECT_EQ(files().loadThumbnailFromDatabase(path, true), nullptr);
    const int loads = loadCount();
    std::unique_ptr<CqvBitmapBase> made(files().loadThumbnailFromDatabase(path, false));
    ASSERT_TRUE(made);
    EXPECT_GT(loadCount(), loads);
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral(".QVX_Thumbs.db"))));
    // turned by its orientation, 512 pixels high at the resolution of the same physical size
    EXPECT_EQ(made->getSize(), CqvSizeT<int>(341, 512));
    EXPECT_NEAR(made->getResolutionX(), 100.0 * 341 / 200, 1e-6);
    EXPECT_FLOAT_EQ(made->getGamma(), 1.7f);
    const int afterMaking = loadCount();
    std::unique_ptr<CqvBitmapBase> stored(files().loadThumbnailFromDatabase(path, true));
    ASSERT_TRUE(stored);
    // An unchanged count proves that the thumbnail came out of the database and the picture was
    // not opened again.
    EXPECT_EQ(loadCount(), afterMaking);
    EXPECT_EQ(stored->getSize(), made->getSize());

    std::unique_ptr<CqvZRXThumbnailResult> record(files().loadZRXThumbnail(path));
    ASSERT_TRUE(record);
    // The record carries the size of the full picture after turning, not that of the thumbnail.
    EXPECT_EQ(record->width, 200);
    EXPECT_EQ(record->height, 300);
    EXPECT_EQ(record->kind, 0);
    EXPECT_EQ(record->thumbnail->getSize(), CqvSizeT<int>(341, 512));

    const int size[2] = {200, 300};
    // This call takes the plain path without "file:", unlike the reading calls around it.
    files().saveZRXThumbnailAttributes(path.mid(5), 2, 4, 0, size, true, false, true);
    std::unique_ptr<CqvThumbnailDatabase> database(files().createThumbnailDatabase(path, true));
    const CqvParameterSet attributes
        = database->loadThumbnailInfo(QStringLiteral("ZRXThumbnailAttributes"), path);
    QString flip;
    attributes.getString("ZRXFlipV", flip);
    // The trailing blank belongs to the stored value; a comparison with "TRUE" would fail.
    EXPECT_EQ(flip, QStringLiteral("TRUE "));
    // Lets go of the database before the next thumbnail is made in the same folder.
    database.reset();

    // a stored x resolution of 0 is reset to 72 with its log line
    SqvImage flat;
    flat.resolutionX = 0;
    flat.resolutionY = 50;
    const QString zero = fileUrl(folder.filePath(QStringLiteral("zero.qvsi")));
    ASSERT_TRUE(write(zero.mid(5), flat));
    CqvLogCapture log;
    std::unique_ptr<CqvBitmapBase> reset(files().loadThumbnailFromDatabase(zero, false));
    ASSERT_TRUE(reset);
    EXPECT_EQ(reset->getResolutionX(), 72.0);
    EXPECT_TRUE(log.lines().contains(QStringLiteral("qvDebug: CqvImageFileList::createThumbnailInDatabase() "
                                                    "resolution.x has to be reset from 0 to 72.0.")));

    // no folder, no database; nor for other path kinds
    for (const char* other : {"file:/no/such/dir/a.tif", "scnr:Some Scanner", "dtbs:1"}) {
        // An object comes back even when there is no database to open, so isOpen() is what a
        // caller has to ask, not a test for null.
        std::unique_ptr<CqvThumbnailDatabase> none(
            files().createThumbnailDatabase(QLatin1String(other), false));
        EXPECT_FALSE(none->isOpen()) << other;
    }
    files().deleteThumbnail(path);
}

TEST(ImageFileList, XmpTagsOfTiffFilesAndNoneElsewhere)
{
    registerStandIn<21>();
    QTemporaryDir folder;
    const QString tiff = folder.filePath(QStringLiteral("a.tif"));
    ASSERT_TRUE(writeTiff(tiff));
    ASSERT_EQ(files().getImageFileType(fileUrl(tiff), 0), 21);

    // Even with no tags passed in, saving adds the company tag, which the exiv2 tool then finds.
    // The tool has to be installed for this test, as does tiffinfo further down.
    EXPECT_TRUE(files().saveXmpTags(fileUrl(tiff), {}));
    QString printed;
    ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("exiv2"), {QStringLiteral("-px"), tiff}, &printed), 0);
    EXPECT_TRUE(printed.contains(
        QRegularExpression(QStringLiteral("Xmp\\.Velmora\\.Company\\s+XmpText\\s+\\d+\\s+Quillmoor Labs"))))
        << printed.toStdString();
    EXPECT_FALSE(files().hasQuorraRAWTag(fileUrl(tiff)));

    // With true as the last argument the frames are also stored as the original scan frame, so
    // both tags read back the same. Afterwards hasQuorraRAWTag() answers true, where it was false
    // with only the company tag present.
    EXPECT_TRUE(files().saveScanFramesXmpTag(fileUrl(tiff), QStringLiteral("1 2 3 4"), true));
    QString value;
    EXPECT_TRUE(files().loadSingleXMPTag(fileUrl(tiff), QStringLiteral("Xmp.Velmora.ScanFrames"), value));
    EXPECT_EQ(value, QStringLiteral("1 2 3 4"));
    EXPECT_TRUE(files().loadSingleXMPTag(fileUrl(tiff), std::string("Xmp.Velmora.OriginalScanFrame"), value));
    EXPECT_EQ(value, QStringLiteral("1 2 3 4"));
    EXPECT_TRUE(files().hasQuorraRAWTag(fileUrl(tiff)));
    // Filled beforehand so that the check for an empty string shows that a failed lookup clears
    // the value and does not leave the old one standing.
    value = QStringLiteral("junk");
    EXPECT_FALSE(files().loadSingleXMPTag(fileUrl(tiff), QStringLiteral("Xmp.Velmora.Missing"), value));
    EXPECT_TRUE(value.isEmpty());
    // paths without "file:" are refused
    EXPECT_FALSE(files().saveSingleXmpTag(tiff, "Xmp.Velmora.ScanFrames", QStringLiteral("x")));
    EXPECT_FALSE(files().hasQuorraRAWTag(tiff));
    // the image survived
    QString info;
    EXPECT_EQ(NqvTestEnv::runTool(QStringLiteral("tiffinfo"), {tiff}, &info), 0);
    EXPECT_TRUE(info.contains(QStringLiteral("Image Width: 8 Image Length: 4"))) << info.toStdString();

    const QString jpeg = folder.filePath(QStringLiteral("b.jpg"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(jpeg, "JPG"));
    // The hash is taken before the refused calls, to show that they left the JPEG unchanged to the
    // last byte and did not merely return false.
    const QByteArray before
        = QCryptographicHash::hash(NqvTestEnv::readFile(jpeg), QCryptographicHash::Sha256);
    EXPECT_FALSE(files().saveXmpTags(fileUrl(jpeg), {{"Xmp.Velmora.ScanFrames", "x"}}));
    EXPECT_FALSE(files().saveScanFrameXmpTags(fileUrl(jpeg), QStringLiteral("o"), QStringLiteral("f")));
    EXPECT_EQ(QCryptographicHash::hash(NqvTestEnv::readFile(jpeg), QCryptographicHash::Sha256), before);
}

// A file that holds no picture (an empty one, a TIFF cut behind its first bytes) gives no
// information at all, so that an open names it instead of taking it as a picture of no size.
TEST(ImageFileList, AFileWithoutAPictureGivesNoInformation)
{
    QTemporaryDir folder;
    const QString tiff = folder.filePath(QStringLiteral("whole.tif"));
    ASSERT_TRUE(writeTiff(tiff));
    const QByteArray bytes = NqvTestEnv::readFile(tiff);
    // The 8 bytes kept of the TIFF are just its header, which points to a directory that is no
    // longer there.
    const struct
    {
        const char* name;
        QByteArray bytes;
    } cases[] = {{"empty.tif", QByteArray()}, {"empty.jpg", QByteArray()}, {"head.tif", bytes.left(8)},
        {"head.jpg", QByteArray("\xFF\xD8\xFF\xE0", 4)}};
    for (const auto& c : cases) {
        const QString plain = folder.filePath(QLatin1String(c.name));
        ASSERT_TRUE(NqvTestEnv::writeFile(plain, c.bytes));
        EXPECT_TRUE(files().loadImageInformation(fileUrl(plain)).isEmpty()) << c.name;
    }
    // The uncut file still gives its size, so the empty results above come from the missing data
    // and not from the way the files were made.
    EXPECT_EQ(files().loadImageInformation(fileUrl(tiff)).getSize(), CqvSizeT<int>(8, 4));
}

// A FIFO named like a picture (the light table meets one in a folder it looks into) is refused
// at once by every road that reads a file, instead of holding its thread in the open until a
// writer comes: the program could not even end while a thumbnail thread waited there.
TEST(ImageFileList, AFifoNamedLikeAPictureIsRefusedWithoutWaitingForAWriter)
{
    QTemporaryDir folder;
    const QString plain = folder.filePath(QStringLiteral("pipe.tif"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(plain).constData(), 0600), 0);
    const QString path = fileUrl(plain);
    // The lambdas refer to path by reference and run on another thread; this holds because that
    // thread is joined before the test leaves the loop.
    const struct
    {
        const char* road;
        std::function<bool()> refused;
    } roads[] = {
        {"the file object's open",
            [&] {
                std::unique_ptr<CqvFile> file(CqvFilePathList::instance().createFilePath(path));
                return file && !file->open(QIODevice::ReadOnly);
            }},
        {"the type of the file", [&] { return files().getImageFileType(path, 0) == 0; }},
        {"the picture's information", [&] { return files().loadImageInformation(path).getWidth() <= 0; }},
        {"the light table's thumbnail",
            [&] { return std::unique_ptr<CqvZRXThumbnailResult>(files().loadZRXThumbnail(path)) == nullptr; }},
        {"the picture",
            [&] { return std::unique_ptr<CqvBitmapBase>(files().loadBitmap(path, 0)) == nullptr; }},
    };
    for (const auto& road : roads) {
        std::atomic<bool> done {false};
        // A plain bool is enough, as it is read only after join(), which makes the thread's write
        // visible. Only done is polled while the thread runs, so it must be atomic.
        bool refused = false;
        std::thread reader([&] {
            refused = road.refused();
            done = true;
        });
        // Reading on a thread of its own lets the test notice a blocked open after kPatienceMs
        // instead of hanging in it.
        const bool returned = QTest::qWaitFor([&] { return done.load(); }, NqvTestEnv::kPatienceMs);
        if (!returned) {
            // A writer lets a reader held in its open go, so that the test can end.
            const int writer = ::open(QFile::encodeName(plain).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
        }
        // The join comes before the checks and on both paths, because destroying a thread that can
        // still be joined ends the program.
        reader.join();
        EXPECT_TRUE(returned) << road.road << " waited for a writer";
        EXPECT_TRUE(refused) << road.road;
    }
}

TEST(ImageFileList, TheColourServerKeepsOnlyItsFormats)
{
    // The colour server flag belongs to the program as a whole and would change what other tests
    // get from the list, so the rest runs only in a process of its own.
    if (!inFreshProcess()) return;
    // Set before the formats are registered and before the list is first asked for one.
    NqvSystem::setColourServerProgram(true);
    registerStandIn<1>();
    registerStandIn<3>();
    registerStandIn<4>();
    registerStandIn<21>();
    // Registering is not enough here: 1 and 3 are registered like 4 and 21, yet creating them must
    // give null. The unique_ptr frees an object should one come back after all.
    for (int id : {1, 3})
        EXPECT_EQ(std::unique_ptr<CqvImageFileBase>(files().createImageFile(id)), nullptr) << id;
    for (int id : {4, 21})
        EXPECT_NE(std::unique_ptr<CqvImageFileBase>(files().createImageFile(id)), nullptr) << id;
}
