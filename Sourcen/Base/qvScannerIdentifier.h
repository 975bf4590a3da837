#pragma once

#include <QtCore/QString>

struct SqvVersionNumber;

// A scanner identifier: vendor number in the upper 16 bits, model number in the lower 16.
inline quint32 scannerVendor(quint32 scannerId)
{
    return scannerId >> 16;
}
inline quint32 scannerModel(quint32 scannerId)
{
    return scannerId & 0xFFFFu;
}

bool isFilmScanner(quint32 scannerId);
// The narrower list of the dedicated film scanners whose film holders frame finding knows
// (22 models); the options' isFilmScanner above also counts makers' generic ids and older models.
bool isFilmScannerModel(int scannerId);
// "film scanner" or "flat bed scanner"; part of settings file names.
QString scannerKindText(quint32 scannerId);
// The vendor class (0 for vendors the program does not support).
int getScannerVendorCode(quint32 vendor);
// The focus position that means 0 mm on this scanner.
double getDefaultFocusPosition(quint32 scannerId);
// The focus position in millimetres with one decimal, e.g. "12.3 mm".
QString focusPositionText(quint32 scannerId, double focusPosition);
// The scanners whose infrared defect removal ramps the darkness limit with the infrared level:
// every model of vendor 0x001A but two, and vendors 0x0040, 0x0058 and 0.
bool isDefaultIqlrScanner(quint32 scannerId);
// Whether the infrared defect removal treats the infrared channel adaptively for settings of
// the given version.
bool useAdaptiveInfraredThreshold(quint32 scannerId, const SqvVersionNumber& version, bool strict);
