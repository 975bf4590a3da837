/*
 * Answers questions about a scanner from its packed identifier alone: listed film scanner or not,
 * vendor class, focus units and infrared behaviour. The list look-ups compare the whole
 * identifier, while the other decisions branch on the vendor and make exceptions for single
 * models. The two lists are separate, so a new model has to be entered in each list it belongs to.
 */
#include "Base/qvScannerIdentifier.h"

#include "Base/qvVersion.h"

#include <algorithm>
#include <iterator>

namespace {
// The model has to stay below 65536, or its upper bits would change the vendor. id(26, 4000) is 26
// * 65536 + 4000 = 1707936, the form used in filmScannerModels.
constexpr quint32 id(quint32 vendor, quint32 model)
{
    return (vendor << 16) | model;
}

// Sorted so that the look-up can use binary search.
const quint32 filmScanners[] = {id(1, 2720), id(1, 2740), id(1, 2750), id(1, 2751), id(5, 4000), id(5, 5000),
    id(5, 6000), id(8, 1200), id(21, 4900), id(21, 4901), id(26, 30), id(26, 40), id(26, 50), id(26, 1000),
    id(26, 2000), id(26, 4000), id(26, 4500), id(26, 5000), id(26, 8000), id(26, 9000), id(31, 4512),
    id(31, 4950), id(45, 0), id(45, 1790), id(45, 1800), id(45, 1810), id(45, 3600), id(45, 3610),
    id(45, 3620), id(45, 3630), id(45, 3640), id(45, 3650), id(45, 4000), id(45, 5000), id(45, 6000),
    id(45, 7200), id(45, 7250), id(45, 7253), id(61, 5120), id(61, 7200), id(61, 7201), id(61, 7202),
    id(61, 7203), id(61, 7300), id(61, 7400), id(61, 7402), id(61, 7501), id(61, 7502), id(61, 7503),
    id(61, 7504), id(61, 7600), id(61, 7602), id(61, 7685), id(61, 8100), id(61, 8200), id(64, 0),
    id(64, 2883), id(64, 2887), id(64, 2888), id(64, 2889), id(64, 2890), id(64, 2891), id(64, 2892),
    id(71, 0), id(72, 0), id(78, 0)};
// The count notices a lost or extra entry but not a wrong order, which would make the binary
// search miss entries.
static_assert(std::size(filmScanners) == 66, "film scanner list");

// Sorted as well.
const int filmScannerModels[] = {1703976, 1703986, 1707936, 1708936, 1711936, 1712936, 2952760, 2953120, 2954120,
    2956320, 2956370, 2956373, 4002816, 4004897, 4004996, 4005096, 4005197, 4005199, 4005296, 4005796, 4005896,
    4197194};
static_assert(std::size(filmScannerModels) == 22, "film scanner model list");
} // namespace

bool isFilmScanner(quint32 scannerId)
{
    return std::binary_search(std::begin(filmScanners), std::end(filmScanners), scannerId);
}

bool isFilmScannerModel(int scannerId)
{
    return std::binary_search(std::begin(filmScannerModels), std::end(filmScannerModels), scannerId);
}

QString scannerKindText(quint32 scannerId)
{
    return isFilmScanner(scannerId) ? QStringLiteral("film scanner") : QStringLiteral("flat bed scanner");
}

// Expects the bare vendor number; a whole identifier such as id(26, 4000) would end in the
// default. Vendors can share a class, as 29, 30 and 45 do.
int getScannerVendorCode(quint32 vendor)
{
    switch (vendor) {
    case 5:
    case 70:
        return 4;
    case 8:
        return 5;
    case 26:
        return 10;
    case 29:
    case 30:
    case 45:
        return 14;
    case 61:
        return 15;
    case 64:
        return 9;
    case 68:
        return 8;
    case 88:
        return 18;
    default:
        return 0;
    }
}

double getDefaultFocusPosition(quint32 scannerId)
{
    switch (scannerVendor(scannerId)) {
    case 8:
        return 64.0;
    case 26:
        return 163.0;
    default:
        return 0.0;
    }
}

QString focusPositionText(quint32 scannerId, double p)
{
    double mm = 0.0;
    switch (scannerVendor(scannerId)) {
    case 8:
        mm = (p - 64.0) / 10.0;
        break;
    case 26:
        // Position 180 gives 2.0 mm on the two models named here, and 326 gives 5.0 mm on the
        // vendor's others.
        mm = (scannerId == id(26, 8000) || scannerId == id(26, 9000)) ? p / 90.0 : p * 5.0 / 326.0;
        break;
    case 45:
        mm = p / 10.0;
        break;
    case 64:
        mm = p / 100.0;
        break;
    default:
        // Other vendors read "0.0 mm" whatever the position.
        break;
    }
    return QString::number(mm, 'f', 1) + QStringLiteral(" mm");
}

bool isDefaultIqlrScanner(quint32 scannerId)
{
    const quint32 vendor = scannerVendor(scannerId);
    if (vendor == 26) return scannerId != id(26, 50) && scannerId != id(26, 4000);
    return vendor == 64 || vendor == 88 || vendor == 0;
}

bool useAdaptiveInfraredThreshold(quint32 scannerId, const SqvVersionNumber& version, bool strict)
{
    if (strict || isDefaultIqlrScanner(scannerId)) return isDefaultIqlrScanner(scannerId);
    // Every vendor outside the ramping ones stays off whatever the settings' version; only the
    // two special models of vendor 26 let settings older than 8.8.0.9 keep the ramp.
    if (scannerVendor(scannerId) != 26) return false;
    if (version.minor == 0) return true;
    // A negative minor number makes a small key that would pass the comparison below.
    if (version.minor < 0) return false;
    return versionKey(version) < versionKey(SqvVersionNumber {8, 8, 0, 9});
}
