// What the scanning window asks of the options about the scanner and the way the program was
// started, beyond the stored values.
#include "Options/qvFilterOptions.h"

#include "Base/qvSystem.h"

#include <QtCore/QDir>

namespace
{
// Film scanners fed by their own magazine: they need a multi-image type for runs over images.
bool isMagazineScannerWithoutType(const CqvFilterOptions& options)
{
    const int id = options.getVendorAndScannerID();
    return options.getMultiImageType() == 0 && (id == 1707936 || id == 1711936 || id == 1712936);
}
} // namespace

bool CqvFilterOptions::isBatchScanAvailable() const
{
    return getLauncherKind() != EqvLauncherTwain && !isMagazineScannerWithoutType(*this);
}

bool CqvFilterOptions::isFrameDuplicationAvailable() const
{
    if (getLauncherKind() == EqvLauncherTwain) return false;
    return !hasMultiImageSource() || (getMultiImageType() == 0 && !isMagazineScannerWithoutType(*this));
}

bool CqvFilterOptions::isAdvancedIT8Available() const
{
    if (!isFilmScanner()) return true;
    const int id = getVendorAndScannerID();
    for (int capable : {1711936, 1712936, 2954120, 4002816, 4197194, 4197196})
        if (id == capable) return true;
    return false;
}

bool CqvFilterOptions::isPrinterCalibrationAvailable() const
{
    return getEffectiveScanMode() != EqvActionOriginal_file && !isFilmScanner();
}

bool CqvFilterOptions::isHotFolderExportAvailable() const
{
    if (NqvSystem::isImageFileMode()) return true;
    const QString folder = NqvSystem::getFolderPath(NqvSystem::kFolderKelvaraFilterSettings);
    return !folder.isEmpty() && QDir(folder).exists();
}
