#pragma once

#include "Colour/qvPatchKey.h"
#include "Image/qvRectT.h"

#include <QtCore/QString>

#include <vector>

class CqvBitmapBase;

// The debug TIFF images of the IT8 chart measurement, written into the IT8 log folder while the
// option "LogIT8" is on. The chart measurement sits below the options and the image files, so
// this writer registers itself with it when the library is loaded.
class CqvIT8DebugImages
{
public:
    static bool isActive();
    // The bitmap as it is and converted to gamma 2.2, as "it8CalibrationZoomBitmapCut<n>.tif"
    // and "it8CalibrationZoomBitmapCutGamma<n>.tif", n counting up through the process.
    static void writeBitmap(const CqvBitmapBase& bitmap);
    // The patch's rectangle of the bitmap at gamma 2.2, in a sub-folder by column (by row letter
    // for the three-slide target), named after the patch and its mean as 8-bit codes.
    static void writePatch(
        const CqvBitmapBase& bitmap, const CqvRectT<int>& rect, const CqvPatchKey& key, const std::vector<double>& mean);
    // The file name of a patch image inside the log folder.
    static QString patchFileName(const CqvPatchKey& key, const std::vector<double>& mean, int targetType);
};
