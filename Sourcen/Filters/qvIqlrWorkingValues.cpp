/*
 * Turns the user's infrared cleaning settings, film mode, resolution and scanner id into the
 * numbers the filter steps work with. deriveCorrState fills the run state from explicit
 * parameters, using the size, spread and version helpers. computeAutomaticSettings instead picks
 * the detection level, defect size and extension itself from resolution, scanner, film and a
 * sharpness rating. The functions keep no state between calls; isWorkingOnImportedRawFiles reads
 * the shared filter options.
 */
#include "Filters/qvIqlrWorkingValues.h"

#include "Base/qvScannerIdentifier.h"
#include "Base/qvSingleton.h"
#include "Base/qvVersion.h"
#include "Filters/qvIQLRParameters.h"
#include "Filters/qvIqlrState.h"
#include "Filters/qvParameterGeneric.h"
#include "Options/qvFilterOptions.h"
#include "Scanner/qvScannerInfo.h"

#include <QtCore/QString>

#include <algorithm>
#include <cmath>

namespace NqvIqlrWorkingValues {
namespace {
// The id holds the vendor in its high 16 bits and the model in its low 16: 0x001A1F40 gives 0x001A
// and 0x1F40. The unsigned cast keeps a negative id from shifting in sign bits.
int vendorOf(qint32 id)
{
    return int((quint32(id) >> 16) & 0xffff);
}
int modelOf(qint32 id)
{
    return int(quint32(id) & 0xffff);
}
bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}
} // namespace

void deriveCorrState(const SqvIQLRParameters& p, const CqvParameterGeneric& g, SqvIqlrState& state)
{
    // HDR wins over negative and negative over Kodachrome, so the Kodachrome adjustments below
    // apply only when neither other mode is set.
    state.filmKind = g.hdrMode ? 3 : g.negativeMode ? 1 : g.kodachromeMode ? 2 : 0;
    const bool kodachrome = state.filmKind == 2;
    state.markErrors = p.markErrors;
    state.defectSigma = defectSizeInPixels(p.defectSize, kodachrome, g.resolutionDpi);
    state.thresholdBase = 1.0;
    state.radiusBase = 0.0;
    const int d = std::clamp(p.detection, 1, 20);
    // Falls as detection rises: level 1 gives 38, level 20 gives 5.
    state.defectLevel = std::floor(38.25 - 1.75 * (d - 1) + 0.5);
    // Levels 1 to 18 run linearly from 2.01 to 10. Levels 19 and 20 keep the position of 18 but
    // raise the end point to 12.5 and 17.5, except on Kodachrome. The limit is the square: 4.0401
    // at level 1, 100 at 18, 306.25 at 20.
    const double top = kodachrome ? 10.0 : p.detection == 19 ? 12.5 : p.detection == 20 ? 17.5 : 10.0;
    const double e = (top - 2.01) / 17.0 * (std::clamp(p.detection, 1, 18) - 1) + 2.01;
    state.varianceLimit = e * e;
    state.minConfidence = 6.0;
    state.maxGain = detectionSpread(p.detection, kodachrome);
    state.autoIQLR = p.autoIQLR;
    state.scannerId = g.scannerId;
    state.creatorVersion = parseCreatorVersion(g.creatorVersion.toQString());
}

SqvVersionNumber parseCreatorVersion(const QString& creatorVersion)
{
    // Frames write the build after an "r" ("8.8.0r9"); it separates like the points do.
    QString text = creatorVersion;
    text.replace(QLatin1Char('r'), QLatin1Char('.'));
    return parseVersionString(text);
}

// Level 5 is the neutral factor: at 4000 dpi it gives 5.0 pixels, or 4.375 on Kodachrome. Above
// 4000 dpi Kodachrome gets no reduction.
double defectSizeInPixels(int level, bool kodachrome, int r)
{
    static const double factor[10] = {0.5, 0.7, 0.85, 0.925, 1.0, 1.075, 1.15, 1.3, 1.5, 1.75};
    const double base = r <= 500 ? 1.0 : r <= 1000 ? 2.0 : r <= 2000 ? 3.4 : r <= 4000 ? 5.0 : r <= 10000 ? 10.0 : 15.0;
    double size = base * factor[std::clamp(level, 1, 10) - 1];
    if (kodachrome && r <= 4000) size *= 0.875;
    return size;
}

// Interpolates between two straight pieces that meet at level 12 (Kodachrome 16), so the value
// falls without a jump. Level 16 gives 1.25 - 0.025 * 4 = 1.15 normally and 1.5 on Kodachrome.
double detectionSpread(int level, bool kodachrome)
{
    const double f = std::clamp(level, 1, 20);
    double l0, v0, l1, v1;
    if (!kodachrome) {
        if (f < 12) l0 = 1, v0 = 1.75, l1 = 12, v1 = 1.25;
        else l0 = 12, v0 = 1.25, l1 = 20, v1 = 1.05;
    } else {
        if (f < 16) l0 = 1, v0 = 1.75, l1 = 16, v1 = 1.5;
        else l0 = 16, v0 = 1.5, l1 = 20, v1 = 1.4;
    }
    return v0 + (v1 - v0) / (l1 - l0) * (f - l0);
}

// A listed vendor with an unlisted model gets 0.0; the 0.12 is for vendors not listed at all.
double scannerInfraredFactor(qint32 s)
{
    const int model = modelOf(s);
    switch (vendorOf(s)) {
    case 0x0005:
        return 0.0;
    case 0x0015:
        return isOneOf(model, {0x003D, 0x0083}) ? 0.18 : 0.0;
    case 0x001A:
        if (isOneOf(model, {0x001E, 0x07D0})) return 0.20;
        if (isOneOf(model, {0x0028, 0x0FA0})) return 0.22;
        if (model == 0x1F40) return 0.25;
        return 0.0;
    case 0x003D:
        return isOneOf(model, {0x1D4F, 0x1D50, 0x1DB0, 0x2008}) ? 0.18 : 0.0;
    case 0x0046:
        if (isOneOf(model, {0x0FA0, 0x0FA3, 0x0FA6, 0x0FA8, 0x0FA9, 0x0FAB})) return 0.07;
        if (model == 0x0FA4) return 0.08;
        return 0.0;
    default:
        return 0.12;
    }
}

// Compares the whole id, vendor included. 0.0 means no boost, which computeAutomaticSettings uses
// as its test. At 4000 dpi 0x001A1F40 gets 3.5 - 0.35 = 3.15.
double scannerResolutionBoost(qint32 s, int r)
{
    if (s != 0x001A1F40 && s != 0x001A2328) return 0.0;
    double v = r <= 1000 ? 1.5 : r <= 2000 ? 1.75 : r <= 3000 ? 2.5 : r <= 4000 ? 3.5 : r <= 6000 ? 5.25 : 6.0;
    if (s == 0x001A1F40) v -= v / 10.0;
    return v;
}

// Example: 0x001A1F40 at 4000 dpi, sharpness 50, starts at 14, gains 1 for the boost and 2 for
// sharpness, and ends at 17; on Kodachrome the cap makes it 16.
void computeAutomaticSettings(int& detection, int& defectSize, int& extension, const CqvParameterGeneric& g,
    double sharpness, bool importedRawFiles)
{
    const int r = g.resolutionDpi;
    const qint32 s = g.scannerId;
    const bool k = g.kodachromeMode;
    int level = r <= 500 ? 6 : r <= 1000 ? 8 : r <= 2000 ? 12 : r <= 4000 ? 14 : r <= 10000 ? 15 : 16;
    int cap = 16;
    if (s == 0x0015003D || s == 0x00150083) {
        cap = 17;
        if (r <= 1000) level += k ? 0 : 3;
        else level += 1;
    } else if (s == 0x001A0032 || s == 0x001A0FA0) {
        // Kodachrome raw files that these two models made before 8.8.0r9 (or of no known
        // version) take the adaptive threshold: half the level.
        if (k && importedRawFiles
            && useAdaptiveInfraredThreshold(quint32(s), parseCreatorVersion(g.creatorVersion.toQString()), false))
            level /= 2;
        else if (r <= 1000) level += 4;
        else if (s == 0x001A0FA0) level -= 4;
    } else if (s == 0x001A1388 || s == 0x001A1F40 || s == 0x001A2328) {
        if (r <= 1000) level += 4;
    }
    if (scannerResolutionBoost(s, r) > 0.0) level += 1;
    // NaN counts as the least sharp rating.
    level += sharpness > 80 ? 0 : sharpness > 60 ? 1 : sharpness > 40 ? 2 : sharpness > 20 ? 3 : 4;
    // Capping comes last so that no bonus can exceed it. The highest result is 19, for the two
    // models with cap 17 on other film than Kodachrome.
    level = std::min(level, k ? cap : cap + 2);
    detection = level;
    defectSize = 5;
    extension = 0;
}

bool isWorkingOnImportedRawFiles()
{
    return CqvSingleton<CqvFilterOptions>::instance().getVendorAndScannerID() == CqvScannerInfo::kModelIdRawImport;
}
} // namespace NqvIqlrWorkingValues
