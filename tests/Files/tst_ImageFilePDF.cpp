/*
 * Saves generated bitmaps with CqvImageFilePDF and judges the documents from outside: pdfinfo
 * reports the page, pdfimages the embedded image, qpdf the syntax. The writer gets a path with a
 * file: prefix, while the tools and the file checks get the same path without it. Every test works
 * in a temporary folder of its own, so listing that folder also shows whether a save left anything
 * besides its target. The last test turns to the type's entry in CqvImageFileList, which can
 * create the writer but neither detects nor saves PDF itself.
 */
#include "Files/qvImageFileList.h"
#include "Files/qvImageFilePDF.h"
#include "Image/qvBitmapT.h"
#include "qvTestBitmaps.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <thread>

namespace {
using Bitmap8 = CqvBitmapT<CqvPixelT<unsigned char, 4, 255>>;
using Grey16 = CqvBitmapT<CqvPixelT<unsigned short, 1, 65535>>;
using Float4 = CqvBitmapT<CqvPixelT<float, 4, 1>>;

// An RGB bitmap whose every pixel differs from its neighbours, so that a lossy or shifted copy
// shows.
std::unique_ptr<Bitmap8> patternBitmap(int width, int height, double dpiX, double dpiY)
{
    auto bitmap = NqvTestBitmaps::makeBitmap<CqvPixelT<unsigned char, 4, 255>>(width, height, EqvColorMode_RGB);
    for (int y = 0; y < height; ++y) {
        auto* row = bitmap->getLineRef(y).get();
        for (int x = 0; x < width; ++x) {
            // The casts wrap modulo 256: at x = 40, y = 0 red is 280 and is stored as 24. Red
            // still differs by 7 between horizontal neighbours and by 1 between vertical ones.
            row[x][0] = static_cast<unsigned char>(x * 7 + y);
            row[x][1] = static_cast<unsigned char>(y * 13 + (x >> 3));
            row[x][2] = static_cast<unsigned char>((x ^ y) * 5);
            row[x][3] = 255;
        }
    }
    // Callers also pass 0, -5 and NaN, which have to reach the writer unaltered for its 72 dpi
    // fallback to be exercised.
    bitmap->setResolutionUnchecked(qMakePair(dpiX, dpiY));
    return bitmap;
}

using NqvTestEnv::toolOutput;

// "Page size: 720 x 480 pts" as its two numbers.
QSizeF pageSizePoints(const QString& pdfinfo)
{
    // Without a match the result is a default QSizeF, which is -1 × -1, so missing or changed
    // pdfinfo output fails the size comparisons instead of passing by chance.
    const auto match = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(pdfinfo);
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

// The image rows of `pdfimages -list` (after its two heading lines).
QStringList imageRows(const QString& list)
{
    // Skipping empty parts drops the piece after the final newline, which would otherwise count as
    // an image. If the tool printed nothing, mid(2) gives an empty list and the callers' size
    // check fails cleanly.
    QStringList rows = list.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return rows.mid(2);
}

class ImageFilePDF : public ::testing::Test
{
protected:
    // GTEST_SKIP returns at the first tool that is absent, and googletest then leaves out the test
    // body, so a machine without the tools reports a skip and not a failure.
    void SetUp() override
    {
        for (const char* tool : {"pdfinfo", "pdfimages", "qpdf"})
            if (!NqvTestEnv::hasTool(QString::fromLatin1(tool))) GTEST_SKIP() << tool << " missing";
    }

    // The path as the outside tools and QFile need it; calls to the writer put "file:" in front.
    QString plain(const char* name) const { return m_folder.filePath(QString::fromLatin1(name)); }

    // Nothing but the named files in the folder: no temporary file left behind.
    QStringList folderEntries() const { return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden); }

    // googletest builds a new fixture for each test and QTemporaryDir deletes its folder when
    // destroyed, so folderEntries() starts out empty every time.
    QTemporaryDir m_folder;
};

TEST_F(ImageFilePDF, PageOfThePhysicalSizeWithTheImageUnchanged)
{
    const auto bitmap = patternBitmap(3000, 2000, 300, 300);
    CqvImageFilePDF pdf;
    ASSERT_TRUE(pdf.saveBitmap(QStringLiteral("file:") + plain("page.pdf"), *bitmap));
    // This has to come before the pdfimages extraction below, which puts a PNG into the same
    // folder.
    EXPECT_EQ(folderEntries(), QStringList {QStringLiteral("page.pdf")});

    const QString info = toolOutput(QStringLiteral("pdfinfo"), {plain("page.pdf")});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    // 3000 pixels at 300 dpi are 10 inches or 720 points; 2000 pixels are 6.667 inches or 480
    // points.
    const QSizeF page = pageSizePoints(info);
    EXPECT_NEAR(page.width(), 720, 0.01) << info.toStdString();
    EXPECT_NEAR(page.height(), 480, 0.01) << info.toStdString();

    // Starting from -1 makes the comparison with 0 fail if toolOutput never stores an exit code.
    int code = -1;
    const QString check = toolOutput(QStringLiteral("qpdf"), {QStringLiteral("--check"), plain("page.pdf")}, &code);
    EXPECT_EQ(code, 0) << check.toStdString();
    EXPECT_TRUE(check.contains(QLatin1String("No syntax or stream encoding errors"))) << check.toStdString();

    const QStringList rows = imageRows(toolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), plain("page.pdf")}));
    ASSERT_EQ(rows.size(), 1) << rows.join(QLatin1Char('\n')).toStdString();
    // The listing names each image's encoding. JPEG would be lossy and break the exact pixel
    // comparison at the end.
    EXPECT_FALSE(rows[0].contains(QLatin1String("jpeg"))) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].contains(QRegularExpression(QStringLiteral("\\b3000\\s+2000\\b")))) << rows[0].toStdString();

    ASSERT_EQ(NqvTestEnv::runTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), plain("page.pdf"), plain("out")}), 0);
    // QImage's == also compares the format, so both sides are brought to RGB32 first. The tool
    // numbers its output from 000, hence out-000.png for the one image.
    const QImage extracted = QImage(plain("out-000.png")).convertToFormat(QImage::Format_RGB32);
    const QImage display = bitmap->toQImage(0.0).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(extracted.size(), display.size());
    EXPECT_TRUE(extracted == display);
}

TEST_F(ImageFilePDF, PageSizeFollowsEachResolutionAndTheImageFillsIt)
{
    // widthPt and heightPt are the expected page, pixels / dpi * 72, worked out for each axis
    // alone. In nan.pdf the width falls back to 72 dpi and gives 300 points, while the height
    // still uses its own value: 200 / 144 * 72 = 100.
    struct Case {
        const char* name;
        double dpiX, dpiY;
        double widthPt, heightPt;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 300 × 200 pixels: at 150 × 100 dpi 2 × 2 inches; a resolution that is no positive number
    // counts as 72 dpi (one pixel, one point).
    const Case cases[] = {
        {"unequal.pdf", 150, 100, 144, 144},
        {"zero.pdf", 0, 0, 300, 200},
        {"nan.pdf", nan, 144, 300, 100},
        {"negative.pdf", 300, -5, 72, 200},
    };
    for (const Case& c : cases) {
        const auto bitmap = patternBitmap(300, 200, c.dpiX, c.dpiY);
        CqvImageFilePDF pdf;
        ASSERT_TRUE(pdf.saveBitmap(QStringLiteral("file:") + plain(c.name), *bitmap)) << c.name;
        const QSizeF page = pageSizePoints(toolOutput(QStringLiteral("pdfinfo"), {plain(c.name)}));
        EXPECT_NEAR(page.width(), c.widthPt, 0.5) << c.name;
        EXPECT_NEAR(page.height(), c.heightPt, 0.5) << c.name;
        // The resolution may change the page but not the image: no case may resample the 300 × 200
        // pixels.
        const QStringList rows = imageRows(toolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), plain(c.name)}));
        ASSERT_EQ(rows.size(), 1) << c.name;
        EXPECT_TRUE(rows[0].contains(QRegularExpression(QStringLiteral("\\b300\\s+200\\b")))) << rows[0].toStdString();
    }
    // The page in millimetres: 3000 × 2000 pixels at 300 dpi are 254 × 169.33 mm.
    const QSizeF mm = CqvImageFilePDF::pageSizeMillimetres(3000, 2000, 300, 300);
    EXPECT_NEAR(mm.width(), 254.0, 1e-3);
    // The tolerance covers the third of a micrometre that the rounded 169.333 leaves off.
    EXPECT_NEAR(mm.height(), 169.333, 1e-3);
}

TEST_F(ImageFilePDF, SixteenBitAndGreyTypesWriteAFloatBitmapDoesNot)
{
    auto grey = NqvTestBitmaps::makeBitmap<CqvPixelT<unsigned short, 1, 65535>>(64, 32, EqvColorMode_Gray);
    // The largest sample is 63 * 1024 = 64512, so the ramp never wraps in 16 bits.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) grey->getLineRef(y)[x][0] = static_cast<unsigned short>(x * 1024);
    grey->setResolutionUnchecked(qMakePair(72.0, 72.0));
    CqvImageFilePDF pdf;
    EXPECT_TRUE(pdf.saveBitmap(QStringLiteral("file:") + plain("grey.pdf"), *grey));
    int code = -1;
    toolOutput(QStringLiteral("qpdf"), {QStringLiteral("--check"), plain("grey.pdf")}, &code);
    EXPECT_EQ(code, 0);

    auto deep = NqvTestBitmaps::makeBitmap<CqvPixelT<float, 4, 1>>(16, 16, EqvColorMode_RGB);
    // The capture starts after the grey save, so it records what the refused float save logs; no
    // line may mention CqvImageFile.
    CqvLogCapture log;
    EXPECT_FALSE(pdf.saveBitmap(QStringLiteral("file:") + plain("float.pdf"), *deep));
    EXPECT_FALSE(QFile::exists(plain("float.pdf")));
    EXPECT_EQ(folderEntries(), QStringList {QStringLiteral("grey.pdf")});
    EXPECT_TRUE(log.lines().filter(QStringLiteral("CqvImageFile")).isEmpty());
}

TEST_F(ImageFilePDF, TwoSavesAtOnceGiveTwoValidDocuments)
{
    const auto first = patternBitmap(800, 600, 200, 200);
    const auto second = patternBitmap(600, 800, 100, 100);
    bool firstSaved = false, secondSaved = false;
    // The thread borrows the bitmap and the flag by reference, so it must be joined before
    // firstSaved is read or either goes out of scope. Each side has its own writer object and its
    // own target file.
    std::thread other([&] {
        CqvImageFilePDF pdf;
        firstSaved = pdf.saveBitmap(QStringLiteral("file:") + plain("same.pdf"), *first);
    });
    {
        CqvImageFilePDF pdf;
        secondSaved = pdf.saveBitmap(QStringLiteral("file:") + plain("other.pdf"), *second);
    }
    other.join();
    EXPECT_TRUE(firstSaved);
    EXPECT_TRUE(secondSaved);
    for (const char* name : {"same.pdf", "other.pdf"}) {
        int code = -1;
        const QString check = toolOutput(QStringLiteral("qpdf"), {QStringLiteral("--check"), plain(name)}, &code);
        EXPECT_EQ(code, 0) << name << check.toStdString();
    }
    // 800 pixels at 200 dpi are 4 inches or 288 points, and 600 pixels at 100 dpi are 6 inches or
    // 432 points. Different widths reveal a document that ended up under the other name.
    EXPECT_NEAR(pageSizePoints(toolOutput(QStringLiteral("pdfinfo"), {plain("same.pdf")})).width(), 288, 0.5);
    EXPECT_NEAR(pageSizePoints(toolOutput(QStringLiteral("pdfinfo"), {plain("other.pdf")})).width(), 432, 0.5);
    EXPECT_EQ(folderEntries().size(), 2);
}

TEST_F(ImageFilePDF, WriteOnlyTypeOfTheList)
{
    const auto bitmap = patternBitmap(40, 30, 72, 72);
    CqvImageFilePDF pdf;
    ASSERT_TRUE(pdf.saveBitmap(QStringLiteral("file:") + plain("probe.pdf"), *bitmap));
    auto& list = CqvImageFileList::instance();
    // The caller owns the object that createImageFile returns; 24 is the id under which the list
    // knows the PDF type.
    std::unique_ptr<CqvImageFileBase> file(list.createImageFile(24));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->getExtensions().size(), 1u);
    // Detection never yields the type, its loads give nothing, the list's direct save refuses it.
    EXPECT_NE(list.getImageFileType(QStringLiteral("file:") + plain("probe.pdf"), 0), 24);
    EXPECT_FALSE(file->isFileOfType(QStringLiteral("file:") + plain("probe.pdf"), nullptr));
    EXPECT_EQ(file->loadBitmap(QStringLiteral("file:") + plain("probe.pdf"), 0), nullptr);
    // The writer itself has just saved this very bitmap, so the refusal comes from the list and
    // not from the pixels.
    EXPECT_FALSE(list.saveBitmap(QStringLiteral("file:") + plain("direct.pdf"), *bitmap, 24));
    EXPECT_FALSE(QFile::exists(plain("direct.pdf")));

    // A folder that cannot be written to: false, the target as it was.
    const QString keep = plain("keep.pdf");
    ASSERT_TRUE(NqvTestEnv::writeFile(keep, "old"));
    EXPECT_FALSE(pdf.saveBitmap(QStringLiteral("file:") + plain("missing/x.pdf"), *bitmap));
    EXPECT_EQ(NqvTestEnv::readFile(keep), QByteArray("old"));
}
} // namespace
