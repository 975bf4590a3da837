/*
 * Answers which features the scanner, the launcher and the folders allow. Nothing is cached: each
 * call reads the current options, and two private helpers supply the TWAIN and magazine-scanner
 * tests shared by batch scanning and frame duplication.
 */
#include "Dialog/qvPreviewUIOptionQueries.h"

#include "Base/qvSystem.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QDir>

namespace
{
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

bool isTwainLaunch()
{
    return options().getLauncherKind() == EqvLauncherTwain;
}

// Film scanners fed by their own magazine: they need a multi-image type for runs over images.
bool isMagazineScannerWithoutType()
{
    const int id = options().getVendorAndScannerID();
    return options().getMultiImageType() == 0 && (id == 1707936 || id == 1711936 || id == 1712936);
}
} // namespace

namespace NqvPreviewUIOptionQueries {
bool isBatchScanAvailable()
{
    return !isTwainLaunch() && !isMagazineScannerWithoutType();
}

bool isFrameDuplicationAvailable()
{
    if (isTwainLaunch()) return false;
    // A multi-image scanner with type 0 passes unless its id is one of the three; with type 2 it
    // fails.
    return !options().getMultiImageScanner() || (options().getMultiImageType() == 0 && !isMagazineScannerWithoutType());
}

bool isAdvancedIT8Available()
{
    if (!options().isFilmScanner()) return true;
    const int id = options().getVendorAndScannerID();
    // Two of the three magazine scanners are listed here; 1707936 is not.
    for (int capable : {1711936, 1712936, 2954120, 4002816, 4197194, 4197196})
        if (id == capable) return true;
    return false;
}

bool isPrinterCalibrationAvailable()
{
    return options().getEffectiveScanMode() != EqvActionOriginal_file && !options().isFilmScanner();
}

bool isHotFolderExportAvailable()
{
    if (NqvSystem::isImageFileMode()) return true;
    const QString folder = NqvSystem::getFolderPath(NqvSystem::kFolderKelvaraFilterSettings);
    // The empty test comes first because QDir takes an empty path as the current directory, which
    // would exist.
    return !folder.isEmpty() && QDir(folder).exists();
}
} // namespace NqvPreviewUIOptionQueries
