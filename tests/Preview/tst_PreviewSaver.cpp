// A preview is saved as a pair: a PSD image and a description that says which area and which
// pixels of it hold scan data. Outside tools judge both files.
#include "Base/qvParameterSet.h"
#include "Base/qvXmlParameterSet.h"
#include "Preview/Bitmaps/qvPreviewSaver.h"
#include "qvPreviewTestSupport.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

using namespace NqvPreviewTest;

namespace {
QString basePath(const QTemporaryDir& dir, const char* name)
{
    return QDir(dir.path()).absoluteFilePath(QLatin1String(name));
}

bool exists(const QString& base, const char* extension)
{
    return QFile::exists(base + QLatin1String(extension));
}

// Runs the saver at once, as the preview area does for its direct saves.
bool save(CqvBitmapBase* bitmap, const QString& base, const QRegion& valid, int* finished = nullptr)
{
    CqvPreviewSaver saver(bitmap, base, CqvRectD(0.5, 0.25, 2.5, 1.75), valid, QRegion(4, 4, 2, 2), true);
    QSignalSpy done(&saver, &CqvPreviewSaver::signalSavingFinished);
    saver.slotStartSaving();
    if (finished) *finished = done.count();
    return saver.wasSaved();
}
} // namespace

TEST(PreviewSaver, writesAPsdAndADescriptionThatOutsideToolsRead)
{
    QTemporaryDir dir;
    const QString base = basePath(dir, "PrevTest");
    auto bitmap = strip(40, 0, 30);
    bitmap->setGamma(1.8f);
    QRegion valid(0, 0, 10, 5);
    valid |= QRegion(20, 10, 15, 12);
    int finished = 0;
    ASSERT_TRUE(save(bitmap.release(), base, valid, &finished));
    EXPECT_EQ(finished, 1);

    ASSERT_TRUE(NqvTestEnv::hasTool(QStringLiteral("identify")));
    int status = -1;
    const QString identified = NqvTestEnv::toolOutput(
        QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%w %h %z"), base + ".psd"}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(identified.trimmed(), QStringLiteral("40 30 16"));

    ASSERT_TRUE(NqvTestEnv::hasTool(QStringLiteral("xmllint")));
    NqvTestEnv::toolOutput(QStringLiteral("xmllint"), {QStringLiteral("--noout"), base + ".xml"}, &status);
    EXPECT_EQ(status, 0);

    QFile file(base + ".xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    CqvParameterSet set;
    readParameterSet(file, set);
    // The bounding box of both rectangles: x, y, width, height.
    QRect validPixels, exactPixels;
    set.getValue("ValidPixels", validPixels);
    set.getValue("ExactPixels", exactPixels);
    EXPECT_EQ(validPixels, QRect(0, 0, 35, 22));
    EXPECT_EQ(exactPixels, QRect(4, 4, 2, 2));
    // Top, left, bottom, right, read back as a list of four.
    QString areaText;
    set.getString("AreaInches", areaText);
    EXPECT_EQ(areaText.split(QLatin1Char(' '), Qt::SkipEmptyParts).size(), 4) << areaText.toStdString();
    EXPECT_DOUBLE_EQ(areaText.split(QLatin1Char(' '), Qt::SkipEmptyParts).at(0).toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(areaText.split(QLatin1Char(' '), Qt::SkipEmptyParts).at(3).toDouble(), 2.5);
    double gamma = 0.0;
    set.getValue("Gamma", gamma);
    EXPECT_NEAR(gamma, 1.8, 1e-6);
    QPointF resolution;
    set.getValue("Resolution", resolution);
    EXPECT_EQ(resolution, QPointF(100, 100));
}

TEST(PreviewSaver, writesNothingWithoutValidPixelsAndNeitherFileWhenOneFails)
{
    QTemporaryDir dir;
    // No valid pixels, no bitmap or no path: no files, but the end is announced.
    const QString empty = basePath(dir, "PrevEmpty");
    int finished = 0;
    EXPECT_FALSE(save(strip(8, 0, 8).release(), empty, QRegion(), &finished));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(save(nullptr, empty, QRegion(0, 0, 2, 2), &finished));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(save(strip(8, 0, 8).release(), QString(), QRegion(0, 0, 2, 2), &finished));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(exists(empty, ".xml") || exists(empty, ".psd"));

    // A bitmap that PSD cannot hold (floating point) leaves neither file, not even an old pair:
    // a description beside an image of another scan would show the wrong area.
    const QString refused = basePath(dir, "PrevRefused");
    ASSERT_TRUE(save(strip(8, 0, 8).release(), refused, QRegion(0, 0, 8, 8)));
    ASSERT_TRUE(exists(refused, ".xml") && exists(refused, ".psd"));
    CqvBitmapBase* floating
        = createBitmapByPixelType(qvPixelTypeIdRGBAFloat, EqvColorMode_RGB, CqvSizeT<int>(8, 8), 0);
    ASSERT_TRUE(floating);
    EXPECT_FALSE(save(floating, refused, QRegion(0, 0, 8, 8)));
    EXPECT_FALSE(exists(refused, ".xml"));
    EXPECT_FALSE(exists(refused, ".psd"));

    // A description that cannot be written takes the new image with it.
    const QString blocked = basePath(dir, "PrevBlocked");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("PrevBlocked.xml")));
    EXPECT_FALSE(save(strip(8, 0, 8).release(), blocked, QRegion(0, 0, 8, 8)));
    EXPECT_FALSE(exists(blocked, ".psd"));
}
