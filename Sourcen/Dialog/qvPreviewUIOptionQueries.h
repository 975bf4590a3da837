#pragma once

// What the scanning window asks of the global options about the scanner and the way the
// program was started, beyond the options' own getters.
namespace NqvPreviewUIOptionQueries {
// Not after a TWAIN start; not for the three magazine film scanners without a multi-image type.
bool isBatchScanAvailable();
// Not after a TWAIN start; on a scanner that delivers several images only without a
// multi-image type and for none of the three magazine film scanners.
bool isFrameDuplicationAvailable();
// Every flatbed scanner and six film scanners.
bool isAdvancedIT8Available();
// Not for the image-file original and not on a film scanner.
bool isPrinterCalibrationAvailable();
// Always with image files; with a scanner when the colour server's filter-settings folder exists.
bool isHotFolderExportAvailable();
} // namespace NqvPreviewUIOptionQueries
