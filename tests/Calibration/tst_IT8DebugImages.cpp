// The debug TIFF images of the chart measurement, written only while "LogIT8" is on.
#include "Calibration/qvIT8DebugImages.h"

#include "Colour/qvChartMeasure.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"

#include "qvTestBitmaps.h"
#include "qvTestEnv.h"
#include "qvTestPixels.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>

#include <gtest/gtest.h>

namespace {
// The paths are relative to the folder, so they can be compared with names such as
// "1/A_1_patch_51_102_204.tif". They are sorted because the iterator promises no order.
QStringList tiffsBelow(const QString& folder)
{
    QStringList result;
    QDirIterator it(folder, {"*.tif"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) result << QDir(folder).relativeFilePath(it.next());
    result.sort();
    return result;
}

// The corners run around the rectangle from the origin, so the outline does not cross itself.
CqvPolygonD cornersOf(double w, double h)
{
    CqvPolygonD p;
    for (const CqvPointD& point : {CqvPointD(0, 0), CqvPointD(w, 0), CqvPointD(w, h), CqvPointD(0, h)}) p.append(point);
    return p;
}
} // namespace

TEST(IT8DebugImages, writtenOnlyWithTheLogOptionAndReadByTiffinfo)
{
    using NqvTestPixels::RGB16;
    // One colour fills the whole bitmap, so each patch has the same mean wherever its area lies.
    // 13300 / 257 is about 51.8 on the 8-bit scale.
    auto bitmap = NqvTestBitmaps::makeBitmap<RGB16>(240, 160, EqvColorMode_RGB);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 240; ++x) NqvTestBitmaps::pixel(*bitmap, x, y) = NqvTestBitmaps::pixelOf<RGB16>({13300, 26400, 52600});
    CqvFilterOptions& options = CqvFilterOptions::instance();
    // 22 columns by 12 rows are 264 patches, and the grey row of 24 makes 288.
    const CqvChartMeasure chart(1, 22, 12, 24, 1);

    options.setLogIT8(false);
    EXPECT_FALSE(CqvIT8DebugImages::isActive());
    EXPECT_EQ(chart.getMean(bitmap.get(), cornersOf(240, 160), 0).size(), 288);

    options.setLogIT8(true);
    ASSERT_TRUE(options.createIT8LogDirectory());
    const QString folder = options.getIT8LogDirectory();
    // The folder must start empty, or the count of files below would include older ones.
    ASSERT_TRUE(tiffsBelow(folder).isEmpty());
    options.setIT8CalibrationMode(1);
    EXPECT_EQ(chart.getMean(bitmap.get(), cornersOf(240, 160), 0).size(), 288);
    // Runs while logging is still on; the file count afterwards shows that it added no images.
    EXPECT_TRUE(chart.getStdDev(bitmap.get(), cornersOf(240, 160), 0).size() == 288);
    // The options are shared by the whole process, so both are reset before the checks.
    options.setLogIT8(false);
    options.setIT8CalibrationMode(0);

    const QStringList files = tiffsBelow(folder);
    // Two whole images and one per patch; the deviations write none.
    EXPECT_EQ(files.size(), 2 + 288) << files.join(' ').toStdString();
    EXPECT_EQ(files.filter("it8CalibrationZoomBitmapCut").size(), 2);
    // Clear of the code boundaries: 51.8, 102.7 and 204.7 truncate to 51, 102, 204.
    EXPECT_TRUE(files.contains("1/A_1_patch_51_102_204.tif")) << files.mid(0, 5).join(' ').toStdString();
    EXPECT_TRUE(files.contains("23/Z_23_patch_51_102_204.tif"));
    if (NqvTestEnv::hasTool("tiffinfo")) {
        // One whole image and one patch stand for the rest.
        for (const QString& name : {files.filter("Gamma").value(0), QString("1/A_1_patch_51_102_204.tif")}) {
            int status = -1;
            const QString info = NqvTestEnv::toolOutput("tiffinfo", {QDir(folder).filePath(name)}, &status);
            EXPECT_EQ(status, 0) << name.toStdString();
            EXPECT_TRUE(info.contains("Bits/Sample: 16")) << info.toStdString();
        }
    }
}

TEST(IT8DebugImages, patchNames)
{
    // Types 1 and 2 sort the patches into folders by column number, type 3 by row letter. Values
    // are scaled by 255 and truncated: 0.999 gives 254.7 and is named 254, 0.5 gives 127.5 and is
    // named 127.
    struct Case { CqvPatchKey key; std::vector<double> mean; int type; const char* name; };
    const Case cases[] = {
        {{'A', 1}, {0.2, 0.4, 0.999}, 1, "1/A_1_patch_51_102_254.tif"},
        {{'Z', 5}, {1.0, 0.0, 0.5}, 1, "5/Z_5_patch_255_0_127.tif"},
        {{'C', 50}, {0.2, 0.4, 0.8}, 3, "C/C_50_patch_51_102_204.tif"},
        // A patch without pixels is named with 0.
        {{'B', 2}, {}, 2, "2/B_2_patch_0_0_0.tif"},
    };
    for (const Case& c : cases) EXPECT_EQ(CqvIT8DebugImages::patchFileName(c.key, c.mean, c.type), c.name);
}
