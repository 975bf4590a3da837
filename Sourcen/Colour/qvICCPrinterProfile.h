#pragma once

#include "Colour/qvICCProfile.h"

class CqvColourAppearance;
class CqvDataInterpolator;
class CqvGamut;
struct CqvScatterPoint;
struct SqvGamutMap;

// The steps of the printer-profile build that the fits, hulls, mappings and table fills call
// back into. Every context belongs to one build, so builds on several threads stay apart.
namespace NqvPrinterProfile {
constexpr int kPhaseCount = 11;

// The caller's callback and the phase that runs; the repeat filter remembers the last phase
// and fraction forwarded by this build only.
struct SqvProgressContext
{
    CqvICCProfile::PrinterProgressFunction callback = nullptr;
    void* context = nullptr;
    int phase = 0;
    bool hasLast = false;
    int lastPhase = 0;
    double lastFraction = 0.0;
    // Set when the callback asked to stop, so that a cancel is told apart from a failure.
    bool cancelled = false;
};

// The phase's text and its share start..end of the overall progress; another phase number
// gives "" over 0..1.
const char* phaseText(int phase, double* start, double* end);
// context is an SqvProgressContext; a fraction of the running phase.
int reportProfileProgress(void* context, double fraction);

// Copies RGB and Lab of every patch with L > 0 into the next record; the number copied.
int packMeasurements(const double* rgb, const double* lab, int count, CqvScatterPoint* records);

// context: a 3×3 matrix; Lab (D50) → XYZ → matrix → Lab (D50), in place.
void adaptPcsToPrinterWhite(void* matrix, double* values, const double* in);

// Lab (D50) through the source's appearance space (or media-relative Lab), the map, and back.
void mapPcsForIntent(const CqvColourAppearance* sourceModel, const CqvColourAppearance* printerModel,
    const double* d50ToMedia, const double* mediaToD50, const SqvGamutMap* map, const double* labIn,
    double* labOut);

struct SqvDeviceContext
{
    CqvDataInterpolator* relative = nullptr;
    CqvDataInterpolator* appearance = nullptr;
    int intent = 1;
    const SqvGamutMap* perceptual = nullptr;
    const SqvGamutMap* saturation = nullptr;
    const CqvColourAppearance* sourceModel = nullptr;
    const CqvColourAppearance* printerModel = nullptr;
    const CqvColourAppearance* clipModel = nullptr;
    double d50ToMedia[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double mediaToD50[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double reference[3] = {0.5, 0.5, 0.5};
};
// context: SqvDeviceContext; Lab (D50) → device RGB for the context's intent.
void pcsToDeviceForIntent(void* context, const double* lab, double* rgb);

struct SqvGamutTagContext
{
    CqvGamut* hull = nullptr;
    const CqvColourAppearance* printerModel = nullptr;
};
// context: SqvGamutTagContext; 1 for a Lab colour outside the printer, else 0.
void gamutTagCallback(void* context, const double* lab, double* out);

double identityCurve(void* context, double x);
} // namespace NqvPrinterProfile
