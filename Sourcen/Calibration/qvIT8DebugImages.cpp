/*
 * Saves the cut chart bitmap and single patches as TIFF images in the IT8 log folder. During
 * static initialisation the class's three callbacks are handed to CqvChartMeasure as function
 * pointers. writeBitmap and writePatch do not test the logging option themselves, so isActive has
 * to be asked first.
 */
#include "Calibration/qvIT8DebugImages.h"

#include "Base/qvLogFile.h"
#include "Colour/qvChartMeasure.h"
#include "Files/qvImageFileList.h"
#include "Filters/qvFilterGamma.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QDir>

#include <atomic>
#include <cmath>
#include <memory>

namespace {
// The TIFF writer of the image-file list; debug images never go through Qt's image plugins.
constexpr int kTiffType = 21;

// The atomic step gives concurrent calls different numbers; counting begins at 0 again in each
// process, so names repeat between runs.
std::atomic<int> gBitmapCounter {0};

QString logFolder()
{
    return CqvFilterOptions::instance().getIT8LogDirectory();
}

void saveTiff(const QString& path, const CqvBitmapBase& bitmap)
{
    if (!CqvImageFileList::instance().saveBitmap(QStringLiteral("file:") + path, bitmap, kTiffType))
        qvDebug(QStringLiteral("CqvIT8DebugImages::saveTiff: could not write %1").arg(path));
}

// Takes over the copy because the gamma conversion changes the pixels in place. A null copy is
// passed over without a log line.
void saveAtGamma22(const QString& path, std::unique_ptr<CqvBitmapBase> copy)
{
    if (!copy) return;
    convertBitmapGamma(copy.get(), 2.2);
    saveTiff(path, *copy);
}

const bool gRegistered = [] {
    SqvChartDebugWriter writer;
    writer.isActive = &CqvIT8DebugImages::isActive;
    writer.writeBitmap = &CqvIT8DebugImages::writeBitmap;
    writer.writePatch = &CqvIT8DebugImages::writePatch;
    CqvChartMeasure::setDebugWriter(writer);
    return true;
}();
} // namespace

bool CqvIT8DebugImages::isActive()
{
    return CqvFilterOptions::instance().getLogIT8() && !logFolder().isEmpty();
}

void CqvIT8DebugImages::writeBitmap(const CqvBitmapBase& bitmap)
{
    const QString folder = logFolder();
    const int n = gBitmapCounter.fetch_add(1);
    saveTiff(QStringLiteral("%1/it8CalibrationZoomBitmapCut%2.tif").arg(folder).arg(n), bitmap);
    saveAtGamma22(QStringLiteral("%1/it8CalibrationZoomBitmapCutGamma%2.tif").arg(folder).arg(n),
        std::unique_ptr<CqvBitmapBase>(bitmap.clone()));
}

// Key A5 with means 0.5, 0.25 and 1.0 gives "5/A_5_patch_127_63_255.tif", as int cuts 127.5 and
// 63.75 down; target type 3 puts it under "A/" instead.
QString CqvIT8DebugImages::patchFileName(const CqvPatchKey& key, const std::vector<double>& mean, int targetType)
{
    const QString row = QString(QChar(key.first));
    const QString column = QString::number(key.second);
    // A mean list of fewer than three values (no pixels measured) is named with 0.
    int codes[3] = {0, 0, 0};
    if (mean.size() >= 3)
        for (int k = 0; k < 3; ++k) codes[k] = std::isfinite(mean[k]) ? int(255.0 * mean[k]) : 0;
    const QString folder = targetType == 3 ? row : column;
    return QStringLiteral("%1/%2_%3_patch_%4_%5_%6.tif")
        .arg(folder, row, column)
        .arg(codes[0])
        .arg(codes[1])
        .arg(codes[2]);
}

void CqvIT8DebugImages::writePatch(
    const CqvBitmapBase& bitmap, const CqvRectT<int>& rect, const CqvPatchKey& key, const std::vector<double>& mean)
{
    const QString folder = logFolder();
    const QString name = patchFileName(key, mean, CqvFilterOptions::instance().getIT8CalibrationMode());
    // Reading the folder back from the name leaves the choice between row and column to
    // patchFileName alone. The folder has to exist before the TIFF is written.
    const QString subFolder = name.section(QLatin1Char('/'), 0, 0);
    if (!QDir(folder).mkpath(subFolder)) return;
    saveAtGamma22(folder + QLatin1Char('/') + name, std::unique_ptr<CqvBitmapBase>(bitmap.getBlock(rect, 0)));
}
