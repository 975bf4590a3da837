/*
 * Builds an RGB printer profile from pairs of device colour and measured Lab, and checks the
 * finished profile against the same pairs. newPrinterProfile runs the phases in order: fits of the
 * measurements, optional gamut maps towards a source profile, then the A2B, B2A and gamut tables,
 * which become tags. SqvBuild owns the models and maps of one build; the device and gamut contexts
 * only point into it and carry them to the callbacks that run at each grid point. One progress
 * context goes through the phases, and its phase number must be set before a step starts
 * reporting. A step that fails or is stopped ends the build with null.
 */
#include "Colour/qvICCPrinterProfile.h"

#include "Colour/qvColorAdaptation.h"
#include "Colour/qvColorScience.h"
#include "Colour/qvColourAppearance.h"
#include "Colour/qvDataInterpolator.h"
#include "Colour/qvGamut.h"
#include "Colour/qvGamutMap.h"
#include "Colour/qvICCDescriptionEntry.h"
#include "Colour/qvICCLut16Entry.h"
#include "Colour/qvICCTextEntry.h"
#include "Colour/qvICCXYZEntry.h"
#include "Colour/qvNumerics.h"
#include "Colour/qvRandomGenerator.h"
#include "Colour/qvScatterPoint.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Platform/qvIcm.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QVector>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using NqvIcm::signature;
using NqvNumerics::copyVector;
using NqvNumerics::matrixTimesVector;

namespace NqvPrinterProfile {

namespace {
// A label with the part of the whole build, on a scale of 0 to 1, that the phase covers. Each
// phase starts where the one before it ends, so the reported progress does not jump back between
// phases.
struct SqvPhase
{
    const char* text;
    double start;
    double end;
};
// The B2A grids, with their reverse lookups, take most of the time, then the mappings.
const SqvPhase kPhases[kPhaseCount] = {{"Fit data", 0.0, 0.01}, {"Adapt data", 0.01, 0.02},
    {"Correct white", 0.02, 0.03}, {"Create gamut: source", 0.03, 0.04}, {"Create gamut: printer", 0.04, 0.05},
    {"Gamut mapping: perceptual", 0.05, 0.13}, {"Gamut mapping: saturation", 0.13, 0.23},
    {"Create A2B", 0.23, 0.25}, {"Create B2A0", 0.25, 0.5}, {"Create B2A1", 0.5, 0.75},
    {"Create B2A2", 0.75, 1.0}};
} // namespace

// Both range pointers may be null. An unknown phase covers the whole range 0..1 and has an empty
// text.
const char* phaseText(int phase, double* start, double* end)
{
    const bool known = phase >= 0 && phase < kPhaseCount;
    if (start) *start = known ? kPhases[phase].start : 0.0;
    if (end) *end = known ? kPhases[phase].end : 1.0;
    return known ? kPhases[phase].text : "";
}

// Turns the fraction within the current phase into one of the whole build: half of phase 8, which
// covers 0.25 to 0.5, is reported as 0.25 + 0.25 × 0.5 = 0.375. A result of 1 asks the running
// step to stop; without a callback it is 0.
int reportProfileProgress(void* context, double fraction)
{
    auto* progress = static_cast<SqvProgressContext*>(context);
    if (!progress || !progress->callback) return 0;
    // The same fraction of the same phase twice in a row is not passed on a second time.
    if (progress->hasLast && progress->lastPhase == progress->phase && progress->lastFraction == fraction)
        return 0;
    double start, end;
    const char* text = phaseText(progress->phase, &start, &end);
    const bool stop
        = progress->callback(progress->context, start + (end - start) * fraction, QString::fromLatin1(text));
    progress->hasLast = true;
    progress->lastPhase = progress->phase;
    progress->lastFraction = fraction;
    // Stays set once the caller has asked to stop, so that buildMaps can tell a cancelled map from
    // a failed one.
    if (stop) progress->cancelled = true;
    return stop ? 1 : 0;
}

// Keeps the order of the pairs and returns how many were taken. The records need room for count
// entries, as nothing may be dropped.
int packMeasurements(const double* rgb, const double* lab, int count, CqvScatterPoint* records)
{
    if (!rgb || !lab || !records) return 0;
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        // Written as a negation so that a NaN lightness is dropped along with zero and negative
        // ones.
        if (!(lab[3 * i] > 0.0)) continue;
        CqvScatterPoint& record = records[kept++];
        copyVector(record.input, rgb + 3 * i);
        copyVector(record.output, lab + 3 * i);
    }
    return kept;
}

// Applied to the values at each grid point of the relative fit. The context is the 3 × 3 matrix
// itself; since it works on XYZ, the Lab values make a round trip and are overwritten in place.
void adaptPcsToPrinterWhite(void* matrix, double* values, const double*)
{
    double xyz[3], adapted[3];
    NqvColorScience::labToXyz(values, xyz);
    matrixTimesVector(adapted, static_cast<const double*>(matrix), xyz);
    NqvColorScience::xyzToLab(adapted, values);
}

// Takes a D50 Lab colour into the space where the map works, maps it and returns to D50 Lab. The
// source side enters through its own appearance model and the printer side leaves through the
// other one, so the two whites are exchanged on the way. A missing model is replaced by Lab
// relative to the media white. The buffers x and y change roles from step to step.
void mapPcsForIntent(const CqvColourAppearance* sourceModel, const CqvColourAppearance* printerModel,
    const double* d50ToMedia, const double* mediaToD50, const SqvGamutMap* map, const double* labIn,
    double* labOut)
{
    double x[3], y[3];
    NqvColorScience::labToXyz(labIn, x);
    // The source model takes the D50 XYZ directly; only the branch without a model first moves to
    // the media white.
    if (sourceModel) {
        sourceModel->fromXyz(x, y);
    } else {
        double media[3];
        matrixTimesVector(media, d50ToMedia, x);
        NqvColorScience::xyzToLab(media, y);
    }
    if (map) {
        // The mapped colour arrives in x and is copied back, so that the following step reads y
        // with or without a map.
        NqvGamutMap::applyGamutMap(*map, x, y);
        copyVector(y, x);
    }
    if (printerModel)
        printerModel->toXyz(y, x);
    else
        NqvColorScience::labToXyz(y, x);
    // Both branches leave XYZ under the media white in x, which the tables, being relative to D50,
    // cannot use directly.
    matrixTimesVector(y, mediaToD50, x);
    NqvColorScience::xyzToLab(y, labOut);
}

// The grid callback of the B2A tables: maps the colour for intents 0 and 2, then looks up the
// device colour backwards in the relative fit. Intent 1 has no map and goes straight to the
// lookup.
void pcsToDeviceForIntent(void* context, const double* lab, double* rgb)
{
    auto* c = static_cast<SqvDeviceContext*>(context);
    // A colour without any solution stays device black.
    NqvNumerics::fillVector(rgb, 0.0);
    double v[3];
    copyVector(v, lab);
    // Without a map the mapping path is the identity up to rounding: skipping it keeps the three
    // tables of a build without source profile equal code for code.
    const SqvGamutMap* map = c->intent == 0 ? c->perceptual : c->intent == 2 ? c->saturation : nullptr;
    if (map) mapPcsForIntent(c->sourceModel, c->printerModel, c->d50ToMedia, c->mediaToD50, map, lab, v);

    // The wanted Lab goes in as the output of the first record; device colours come back as the
    // inputs of up to four records.
    CqvScatterPoint results[4] = {};
    copyVector(results[0].output, v);
    const qint32 found = c->relative->reverseInterpolate(8, 4, results);
    // The low 15 bits count the solutions, bit 0x8000 says that the colour had to be clipped.
    const int solutions = found & 0x7fff;
    if (solutions < 1) return;
    // Several device colours can give the same Lab. The one nearest to the reference is taken, and
    // the loop stops at 4, the size of the array, whatever the count says.
    int best = 0;
    double bestDistance = NqvNumerics::distanceSquared(results[0].input, c->reference);
    for (int k = 1; k < qMin(solutions, 4); ++k) {
        const double d = NqvNumerics::distanceSquared(results[k].input, c->reference);
        if (d < bestDistance) {
            bestDistance = d;
            best = k;
        }
    }
    copyVector(rgb, results[best].input);

    // Colours inside the gamut are finished here, as are clipped ones when there is no appearance
    // fit or model. The clip model exists only in a build with a source profile.
    if (!(found & 0x8000) || !c->appearance || !c->clipModel) return;
    // A clipped colour is taken where the printer's appearance space puts it nearest, faded in
    // smoothly over the first 4 units of distance so that the table has no step at the surface.
    double xyz[3], media[3], t[3];
    NqvColorScience::labToXyz(v, xyz);
    matrixTimesVector(media, c->d50ToMedia, xyz);
    c->clipModel->fromXyz(media, t);
    CqvScatterPoint clipped[1] = {};
    copyVector(clipped[0].output, t);
    // If the second lookup finds nothing, the device colour from the first one stands.
    if ((c->appearance->reverseInterpolate(9, 1, clipped) & 0x7fff) < 1) return;
    // The lookup overwrites the record's output with the colour it reached, while t still holds
    // the wanted one, so d tells how far outside the colour lies.
    const double d = NqvNumerics::distance(t, clipped[0].output);
    const double w = qMin(d / 4.0, 1.0);
    // A smooth step with zero slope at both ends. At d = 1, w is 0.25 and m = 2.5 × 0.0625 =
    // 0.15625; at d = 2 both are 0.5; from d = 4 on m is 1 and the appearance solution counts
    // alone.
    const double m = (3.0 - 2.0 * w) * w * w;
    NqvNumerics::blendVector(rgb, 1.0 - m, results[best].input, m, clipped[0].input);
}

// Gives 1 for a colour outside the printer's hull and 0 for one inside or on it. The colour has to
// be brought into the space of the hull first, which is the printer's appearance space when there
// is a model. Without a hull every grid point becomes 0.
void gamutTagCallback(void* context, const double* lab, double* out)
{
    auto* c = static_cast<SqvGamutTagContext*>(context);
    out[0] = 0.0;
    if (!c->hull) return;
    double xyz[3], x[3];
    NqvColorScience::labToXyz(lab, xyz);
    if (c->printerModel)
        c->printerModel->fromXyz(xyz, x);
    else
        copyVector(x, lab);
    double surface[3];
    out[0] = c->hull->radialRatio(surface, x) > 1.0 ? 1.0 : 0.0;
}

// Through setInputCurves and setOutputCurves this gives a straight ramp from 0 to 65535, so that
// the grid alone shapes the table.
double identityCurve(void*, double x)
{
    return x;
}

} // namespace NqvPrinterProfile

// ---------------------------------------------------------------------------------------------
// The log

namespace {
// Closes the log on every way out of a function. unique_ptr does not call it for a null pointer,
// so a failed open needs no extra care.
struct SqvFileCloser
{
    void operator()(FILE* file) const { std::fclose(file); }
};
using LogFile = std::unique_ptr<FILE, SqvFileCloser>;

// A relative name lies beside the program's own log, so that it does not depend on the
// working directory the program was started from.
LogFile openLogForAppend(const char* logPath)
{
    // No path means no log. The callers test the result and go on without one, as they do when the
    // file cannot be opened.
    if (!logPath || !*logPath) return nullptr;
    QString path = QString::fromUtf8(logPath);
    if (QFileInfo(path).isRelative()) path = QDir(plainFilePath(NqvSystem::getUserDataFolder())).filePath(path);
    // Appending lets the list of measurements and the later check of one build follow each other
    // in the same file.
    return LogFile(std::fopen(QFile::encodeName(path).constData(), "a"));
}

// Latin-1 as the 'desc' entry stores it; a character beyond it becomes '?'.
QByteArray latin1Description(const char* utf8)
{
    QByteArray text;
    if (!utf8) return text;
    // Going through UCS-4 makes one '?' per character, also for those that take two UTF-16 units.
    // An é becomes the single byte 0xE9, a € becomes '?'.
    for (const uint code : QString::fromUtf8(utf8).toUcs4()) text.append(code <= 0xff ? char(code) : '?');
    return text;
}
} // namespace

void CqvICCProfile::writeRgbLabToLog(const char* logPath, const double* rgb, const double* lab, int count)
{
    LogFile file = openLogForAppend(logPath);
    if (!file) return;
    std::fprintf(file.get(), "\nCqvICCProfile::writeRgbLabToLog\n");
    std::fprintf(file.get(), "%5s   %12s %12s %12s   %12s %12s %12s\n", "Index", "", "rgb", "", "", "Lab", "");
    // The heading is already written at this point, so a call without data still leaves a trace in
    // the log.
    if (!rgb || !lab || count <= 0) return;
    for (int i = 0; i < count; ++i) {
        // The index is widened before use so that 3 × i cannot overflow int for very long lists.
        const double* c = rgb + 3 * qint64(i);
        const double* l = lab + 3 * qint64(i);
        std::fprintf(file.get(), "%5d   %12f %12f %12f   %12f %12f %12f\n", i + 1, c[0], c[1], c[2], l[0], l[1], l[2]);
    }
}

// Sends each sample's device colour through the profile and compares the Lab it gives with the
// reference. Average and maximum are written even for an empty list, as 0; the result only says
// whether there were samples, not whether the differences are small.
bool CqvICCProfile::checkPrinterProfile(const CqvScatterPoint* samples, int count, bool referenceIsLab,
    double* averageDeltaE, double* maximumDeltaE, const char* logPath)
{
    LogFile file = openLogForAppend(logPath);
    if (file) std::fprintf(file.get(), "\nCqvICCProfile::checkPrinterProfile\n");
    double sum = 0.0, maximum = 0.0;
    if (samples && count > 0) {
        if (file)
            std::fprintf(file.get(),
                "Index   rgb[0..2]                                out_Lab[0..2]                            "
                "ref_Lab[0..2]                            deltaE\n");
        // Has to run before mTables is looked at.
        resolveLookups();
        const bool viaTable = mTables[1] != nullptr;
        for (int i = 0; i < count; ++i) {
            const CqvScatterPoint& s = samples[i];
            // Stays at Lab 0, 0, 0 when the profile has neither a table nor matrix and curves, so
            // the difference is then the reference's distance from black.
            double out[3] = {0.0, 0.0, 0.0}, ref[3];
            // deviceToPcs decodes 'A2B1' with the ICC version 2 Lab scales and offset (or
            // XYZ), and falls back to the matrix and curves only where there is no such tag.
            if (viaTable || hasMatrixAndCurves()) deviceToPcs(1, true, s.input, out, nullptr, nullptr);
            if (referenceIsLab)
                copyVector(ref, s.output);
            else
                NqvColorScience::xyzToLab(s.output, ref);
            // The plain Euclidean distance in Lab (CIE 1976): 50, 0, 0 against 50, 3, 4 gives 5.
            const double dE = NqvNumerics::distance(out, ref);
            if (file)
                std::fprintf(file.get(),
                    "%5d   %12lf %12lf %12lf   %12lf %12lf %12lf   %12lf %12lf %12lf   %12lf\n", i + 1,
                    s.input[0], s.input[1], s.input[2], out[0], out[1], out[2], ref[0], ref[1], ref[2], dE);
            sum += dE;
            maximum = qMax(maximum, dE);
        }
    }
    const double average = count > 0 ? sum / count : 0.0;
    if (averageDeltaE) *averageDeltaE = average;
    if (maximumDeltaE) *maximumDeltaE = maximum;
    if (file) std::fprintf(file.get(), "avgDeltaE = %lf, maxDeltaE = %lf\n", average, maximum);
    return count > 0;
}

// ---------------------------------------------------------------------------------------------
// The build

namespace {
using namespace NqvPrinterProfile;

// The ends of the 16-bit Lab encoding of ICC version 2. White, L = 100, is 0xFF00, so 0xFFFF
// stands for 100 × 65535 / 65280 = 100.390625; for a and b it stands for 65535 / 256 − 128 =
// 127.99609375. The offset of 128 lifts a and b above zero before they are stored.
const double kLabRange[3] = {100.390625, 127.99609375, 127.99609375};
const double kLabOffset[3] = {0.0, 128.0, 128.0};

// The settings that trade quality against time and size.
struct SqvResolution
{
    int gridPoints;
    int curveEntries;
    double hullDetail;
    int mapResolution;
};
// 25 points per axis make 15625 grid points against 4913 for 17, so each B2A table needs about
// three times as many reverse lookups.
const SqvResolution kHigh = {25, 2048, 9.0, 33};
const SqvResolution kLow = {17, 1024, 10.0, 25};

// The fit of every model: box 0..1, values L 0..100.390625 and a, b −128..128.
bool fitModel(CqvDataInterpolator& model, const CqvScatterPoint* points, int count, int gridPoints,
    SqvProgressContext* progress)
{
    const double gridLow[3] = {0.0, 0.0, 0.0}, gridHigh[3] = {1.0, 1.0, 1.0};
    const int resolution[3] = {gridPoints, gridPoints, gridPoints};
    const double valueLow[3] = {0.0, -128.0, -128.0}, valueHigh[3] = {100.390625, 128.0, 128.0};
    const double deviation[3] = {0.0005, 0.0003, 0.0003};
    uchar completed = 0;
    // Without a progress context the fit runs silently. The appearance fit uses this, as it has no
    // phase of its own.
    return model.fit(0, points, count, gridLow, gridHigh, resolution, valueLow, valueHigh, 1.0, deviation,
        progress ? reportProfileProgress : nullptr, progress, &completed);
}

// Counts the hull's vertices by following nextVertex until it returns a negative index.
int keptPoints(const CqvGamut& hull)
{
    int kept = 0;
    for (int k = hull.nextVertex(nullptr, 0); k >= 0; k = hull.nextVertex(nullptr, k)) ++kept;
    return kept;
}

// Everything a build makes on the way; released together whatever way the build ends.
struct SqvBuild
{
    // packed keeps the measured Lab for the absolute fit; working starts as a copy and is adapted
    // to D50 in place.
    std::vector<CqvScatterPoint> packed;
    std::unique_ptr<CqvScatterPoint[]> working;
    int count = 0;
    // Three fits of the same device colours: to Lab as measured, to Lab relative to the media
    // white, and to the space in which clipped colours are searched.
    std::unique_ptr<CqvDataInterpolator> absolute, relative, appearance;
    std::unique_ptr<CqvICCProfile> source;
    std::unique_ptr<CqvGamut> sourceHull, printerHull;
    NqvColourAppearance::Slot sourceModel, printerModel;
    SqvGamutMap perceptual, saturation;
    bool hasMaps = false;
    // The maps are plain structures that have to be destroyed explicitly. Doing it here covers
    // early returns and exceptions, and also builds in which no map was made.
    ~SqvBuild()
    {
        NqvGamutMap::destroyGamutMap(perceptual);
        NqvGamutMap::destroyGamutMap(saturation);
    }
};

bool buildHulls(SqvBuild& b, const SqvResolution& r, SqvProgressContext& progress, const QString& sourcePath,
    const double* mediaWhite, const double* printerWhite, const double* printerBlack)
{
    // The source profile comes from the user's folder: a profile that gives no gamut is
    // reported by name instead of failing without a word.
    b.source = std::make_unique<CqvICCProfile>(sourcePath);
    // Set ahead of the fill, because the phase number alone decides which label and range its
    // reports get.
    progress.phase = 3;
    b.sourceHull = std::make_unique<CqvGamut>(r.hullDetail, true);
    b.sourceHull->setAppearanceWhiteFromProfile(*b.source);
    if (!b.sourceHull->fillFromProfile(*b.source, reportProfileProgress, &progress)) return false;
    // Fewer than four points cannot enclose a volume, so there would be nothing to map from.
    if (keptPoints(*b.sourceHull) < 4) {
        qvDebug(QStringLiteral("CqvICCProfile::newPrinterProfile: the gamut-mapping profile gives no gamut: ")
            + sourcePath);
        return false;
    }
    b.sourceHull->setWhiteBlackFromProfile(*b.source);
    b.sourceHull->setCuspsFromProfile(*b.source);

    progress.phase = 4;
    b.printerHull = std::make_unique<CqvGamut>(r.hullDetail, true);
    b.printerHull->setAppearanceWhite(mediaWhite);
    // Taken from the absolute fit, since this hull is given the media white itself and not D50.
    if (!b.printerHull->fillFromFit(*b.absolute, reportProfileProgress, &progress)) return false;
    if (keptPoints(*b.printerHull) < 4) {
        qvDebug("CqvICCProfile::newPrinterProfile: the measurements give no printer gamut");
        return false;
    }
    b.printerHull->setWhiteBlackConverted(printerWhite, printerBlack);
    b.printerHull->setCuspsFromFit(*b.absolute);

    // The models live in the slots of the build. The contexts later hold bare pointers to them, so
    // the build must outlive every table fill.
    NqvColourAppearance::createAppearanceModel(b.sourceModel);
    NqvColourAppearance::setAppearanceWhiteFromProfile(*b.source, b.sourceModel);
    NqvColourAppearance::createAppearanceModel(b.printerModel);
    NqvColourAppearance::setAppearanceWhite(b.printerModel, mediaWhite);
    return true;
}

bool buildMaps(SqvBuild& b, const SqvResolution& r, SqvProgressContext& progress, const QString& sourcePath)
{
    const double boxLow[3] = {0.0, -150.0, -150.0}, boxHigh[3] = {100.0, 150.0, 150.0};
    // One generator per build: the maps never depend on what another build drew.
    CqvRandomGenerator random;
    // The presets 0 and 2 are the intent numbers under which pcsToDeviceForIntent picks these
    // maps. Intent 1 has none because it keeps colours as they are.
    const struct
    {
        int phase;
        int preset;
        SqvGamutMap* map;
    } maps[2] = {{5, 0, &b.perceptual}, {6, 2, &b.saturation}};
    for (const auto& m : maps) {
        progress.phase = m.phase;
        SqvGamutMapIntent intent;
        NqvGamutMap::setGamutMapIntent(intent, m.preset);
        bool ok = true;
        if (!NqvGamutMap::createGamutMap(*m.map, b.sourceHull.get(), nullptr, b.printerHull.get(), intent,
                r.mapResolution, boxLow, boxHigh, reportProfileProgress, &progress, &ok, random)) {
            // A cancelled build is the caller's wish and is not logged as a failure.
            if (!progress.cancelled)
                qvDebug(QStringLiteral("CqvICCProfile::newPrinterProfile: the gamut mapping failed for ")
                    + sourcePath);
            return false;
        }
    }
    // Reached only when both maps exist, so the device context gets either two maps or none.
    b.hasMaps = true;
    return true;
}

// The fit's grid into a table of the A2B encoding.
bool fillA2B(CqvICCLut16Entry& table, const CqvDataInterpolator& relative, SqvProgressContext& progress)
{
    // Only the grid is filled. The curves keep the ramps that the constructor wrote, so device
    // values reach the grid unchanged.
    progress.phase = 7;
    if (progress.callback) table.setProgress(reportProfileProgress, &progress);
    const bool ok = table.hasTables() && table.fillGridFromFit(relative, nullptr, kLabRange, nullptr, kLabOffset);
    // The table's pointer leads to a local variable of the build, and copying a table copies the
    // pointer too. It is therefore cleared after success and failure alike.
    table.setProgress(nullptr, nullptr);
    return ok;
}

// Fills one B2A table. All three share one device context, so the intent has to be set before the
// grid is filled: the callback reads it at every point.
bool fillB2A(CqvICCLut16Entry& table, SqvDeviceContext& device, int intent, SqvProgressContext& progress)
{
    // Intents 0, 1 and 2 become phases 8, 9 and 10, labelled B2A0 to B2A2.
    progress.phase = 8 + intent;
    device.intent = intent;
    if (progress.callback) table.setProgress(reportProfileProgress, &progress);
    const bool ok = table.hasTables() && table.setInputCurves(identityCurve, nullptr, -1)
        && table.fillGrid(pcsToDeviceForIntent, &device, kLabRange, nullptr, kLabOffset, nullptr)
        && table.setOutputCurves(identityCurve, nullptr, -1);
    table.setProgress(nullptr, nullptr);
    return ok;
}

bool fillGamutTag(CqvICCLut16Entry& table, SqvBuild& b)
{
    // The context needs to live only as long as the fill. No progress function is set, so this
    // table is made without reports.
    SqvGamutTagContext context;
    context.hull = b.printerHull.get();
    context.printerModel = b.printerModel.get();
    return table.hasTables() && table.setInputCurves(identityCurve, nullptr, -1)
        && table.fillGrid(gamutTagCallback, &context, kLabRange, nullptr, kLabOffset, nullptr)
        && table.setOutputCurves(identityCurve, nullptr, -1);
}
} // namespace

// Returns a new profile that the caller owns, or null. Until the last step everything is held by
// smart pointers and SqvBuild, so each early return releases what has been made so far.
CqvICCProfile* CqvICCProfile::newPrinterProfile(const char* description, const double* rgb, const double* lab,
    int count, bool highResolution, const QString& sourceFolder, const QString& sourceName,
    double* averageDeltaE, double* maximumDeltaE, PrinterProgressFunction progressFunction,
    void* progressContext, const char* logPath)
{
    std::unique_ptr<CqvICCProfile> profile;
    try {
        const QByteArray descriptionText = latin1Description(description);
        // The log gets the measurements as they were passed in, before packMeasurements drops any.
        if (logPath) {
            if (!rgb) return nullptr;
            if (lab && count > 0) writeRgbLabToLog(logPath, rgb, lab, count);
        }
        if (!rgb || !lab || count <= 0) return nullptr;

        const SqvResolution& r = highResolution ? kHigh : kLow;
        SqvProgressContext progress;
        progress.callback = progressFunction;
        progress.context = progressContext;
        SqvBuild b;
        // Sized for all pairs; afterwards only the first b.count records are valid.
        b.packed.resize(size_t(count));
        b.count = packMeasurements(rgb, lab, count, b.packed.data());
        if (b.count <= 0) return nullptr;
        b.working.reset(NqvColorScience::copyScatterPoints(b.packed.data(), b.count));
        if (!b.working) return nullptr;
        b.absolute = std::make_unique<CqvDataInterpolator>(3, 3);
        b.relative = std::make_unique<CqvDataInterpolator>(3, 3);
        b.appearance = std::make_unique<CqvDataInterpolator>(3, 3);

        // The absolute model gives the media white and the black point.
        progress.phase = 0;
        if (!fitModel(*b.absolute, b.packed.data(), b.count, r.gridPoints, &progress)) return nullptr;
        const double deviceBlack[3] = {0.0, 0.0, 0.0}, deviceWhite[3] = {1.0, 1.0, 1.0};
        double printerBlack[3], printerWhite[3], blackPoint[3], mediaWhite[3];
        // Device 0, 0, 0 is the darkest print and 1, 1, 1 the bare paper. Reading them from the
        // fit gives values even when neither was among the measurements.
        b.absolute->interpolate(deviceBlack, printerBlack);
        b.absolute->interpolate(deviceWhite, printerWhite);
        NqvColorScience::labToXyz(printerBlack, blackPoint);
        NqvColorScience::labToXyz(printerWhite, mediaWhite);

        progress.phase = 1;
        // From here on working holds media-relative Lab, in which paper white lies close to 100,
        // 0, 0. The final check uses it as the reference as well.
        NqvColorScience::adaptPointWhite(b.working.get(), b.count, true, mediaWhite, NqvColorScience::kD50);
        if (!fitModel(*b.relative, b.working.get(), b.count, r.gridPoints, &progress)) return nullptr;

        // The fit's white misses D50 by its residual; pulling every grid point along makes
        // device white exactly the connection space's white.
        progress.phase = 2;
        double fittedWhite[3], white[3], correction[9];
        b.relative->interpolate(deviceWhite, fittedWhite);
        NqvColorScience::labToXyz(fittedWhite, white);
        // Takes the XYZ the fit gives for device white to D50. If that white came out as L 99.8,
        // the matrix moves it to 100, 0, 0 and shifts the other colours in proportion.
        NqvColorScience::bradfordMatrix(correction, white, NqvColorScience::kD50);
        uchar completed = 0;
        if (!b.relative->applyFunction(
                0, correction, adaptPcsToPrinterWhite, reportProfileProgress, &progress, &completed))
            return nullptr;

        // A missing source profile is logged but does not end the build. It goes on without hulls,
        // models and maps, which makes the three B2A tables alike and the gamut table all 0.
        if (sourceFolder.isEmpty() || sourceName.isEmpty()) {
            qvDebug(QStringLiteral(
                        "CqvICCProfile::newPrinterProfile: provided path and name for the gamut-mapping-ICC are not "
                        "valid: #")
                + sourceFolder + QStringLiteral(" # ") + sourceName + QStringLiteral("#"));
        } else {
            // The two parts are joined as they are, so the folder has to end with a separator.
            const QString sourcePath = sourceFolder + sourceName;
            if (!buildHulls(b, r, progress, sourcePath, mediaWhite, printerWhite, printerBlack)) return nullptr;
            if (!buildMaps(b, r, progress, sourcePath)) return nullptr;
        }

        // The clipping blend works in the printer's appearance space where there is one, else
        // in media-relative Lab.
        std::unique_ptr<CqvScatterPoint[]> appearanceData(
            NqvColorScience::copyScatterPoints(b.working.get(), b.count));
        if (!appearanceData) return nullptr;
        // Has to use the same model as clipModel below, because pcsToDeviceForIntent searches this
        // fit with colours which that model has converted.
        if (b.printerModel)
            NqvColorScience::adaptPointsToAppearance(appearanceData.get(), b.count, true, NqvColorScience::kD50,
                mediaWhite, b.printerModel.get());
        if (!fitModel(*b.appearance, appearanceData.get(), b.count, r.gridPoints, nullptr)) return nullptr;
        appearanceData.reset();

        const CqvICCTextEntry copyright(copyrightNotice());
        const CqvICCDescriptionEntry descriptionEntry(descriptionText.constData());
        // Both points come from the absolute fit and are not adapted to D50, so the profile still
        // tells the paper's own colour.
        const CqvICCXYZEntry blackEntry(blackPoint, 1.0), whiteEntry(mediaWhite, 1.0);

        CqvICCLut16Entry a2b(3, 3, r.gridPoints, r.curveEntries, r.curveEntries);
        if (!fillA2B(a2b, *b.relative, progress)) return nullptr;

        SqvDeviceContext device;
        device.relative = b.relative.get();
        device.appearance = b.appearance.get();
        // Without maps the two pointers keep their defaults and the mapping is skipped for every
        // intent.
        if (b.hasMaps) {
            device.perceptual = &b.perceptual;
            device.saturation = &b.saturation;
        }
        device.sourceModel = b.sourceModel.get();
        device.printerModel = b.printerModel.get();
        device.clipModel = b.printerModel.get();
        // The two matrices undo each other: a colour goes to the media white for mapping or
        // clipping and comes back to D50 for the lookup.
        NqvColorScience::bradfordMatrix(device.d50ToMedia, NqvColorScience::kD50, mediaWhite);
        NqvColorScience::bradfordMatrix(device.mediaToD50, mediaWhite, NqvColorScience::kD50);
        std::vector<std::unique_ptr<CqvICCLut16Entry>> b2a;
        for (int intent = 0; intent < 3; ++intent) {
            b2a.push_back(std::make_unique<CqvICCLut16Entry>(3, 3, r.gridPoints, r.curveEntries, r.curveEntries));
            if (!fillB2A(*b2a.back(), device, intent, progress)) return nullptr;
        }
        // One output is enough for the answer inside or outside.
        CqvICCLut16Entry gamut(3, 1, r.gridPoints, 256, 256);
        if (!fillGamutTag(gamut, b)) return nullptr;

        profile = std::make_unique<CqvICCProfile>(signature("prtr"), signature("RGB "), signature("Lab "));
        // What the printer produces for a device colour does not depend on the intent, so one A2B
        // table serves under three signatures; only the B2A tables differ. The chain stops at the
        // first tag that cannot be added.
        const bool ok = profile->addTag(signature("cprt"), &copyright)
            && profile->addTag(signature("desc"), &descriptionEntry) && profile->addTag(signature("bkpt"), &blackEntry)
            && profile->addTag(signature("wtpt"), &whiteEntry) && profile->addTag(signature("A2B0"), &a2b)
            && profile->addTag(signature("A2B1"), &a2b) && profile->addTag(signature("A2B2"), &a2b)
            && profile->addTag(signature("B2A0"), b2a[0].get()) && profile->addTag(signature("B2A1"), b2a[1].get())
            && profile->addTag(signature("B2A2"), b2a[2].get()) && profile->addTag(signature("gamt"), &gamut);
        if (!ok) return nullptr;
        profile->layoutTags();
        // Uses the adapted measurements, because A2B1 gives media-relative Lab. The differences
        // are only reported; a large one does not reject the profile.
        profile->checkPrinterProfile(b.working.get(), b.count, true, averageDeltaE, maximumDeltaE, logPath);
        return profile.release();
    } catch (...) {
        // The profile is created after all tables are filled, so this message appears only for
        // exceptions from adding tags or later; earlier ones just give null.
        if (profile) qvDebug("CqvICCProfile::newPrinterProfile: ERROR - return NULL.");
        return nullptr;
    }
}
