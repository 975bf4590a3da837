#pragma once

#include "Base/qvVersion.h"
#include "Filters/qvDefectRemovalRecords.h"

#include <QtCore/QtGlobal>

#include <atomic>

class CqvRegression;

// The run state of one infrared part: written by its setupForRun and pre-pass, read by every
// pass. A clone copies it member for member, so the objects it points to (regression,
// histogram, tables) are reachable from the part and all its clones; only the part that made
// the clones frees them, in afterRun.
struct SqvIqlrState
{
    // ---- the layouts (executePre) ----
    SqvDefectImageInfo imageInfo;
    qint64 irPitch = 0;
    qint64 irSamplesPerPixel = 0;
    qint64 irChannel = 0;
    // Image pixel (row r, column c) shows the film spot of infrared pixel (r - Y, c - X).
    qint64 ir2ImageOffsetX = 0;
    qint64 ir2ImageOffsetY = 0;
    bool markErrors = false;
    // 0 positive, 1 negative, 2 Kodachrome, 3 RIR scan.
    quint8 filmKind = 0;
    double transferExponent = 0.0;

    // ---- first step: regression, decorrelation, sharpness ----
    bool performRegression = false;
    CqvRegression* regression = nullptr;
    int coefficientCount = 0;
    // Constant first, then one per colour channel.
    double coefficients[4] = {0, 0, 0, 0};
    bool performDecorrelation = false;
    // The largest channel coefficient still decorrelated on positive film.
    double coefficientLimit = 0.0;
    bool performSharpnessRating = false;
    int sharpnessKernelRadius = 0;
    double sharpnessTailPercent = 0.0;
    qint64 sharpnessRowStep = 0;
    // In residual bins.
    double sharpnessRating = 0.0;
    // 256 counts of absolute residuals.
    double* residualHistogram = nullptr;
    // v^(1/3) for v = 0 .. 65535: the program's one table, handed to the run by the pre-pass.
    const double* transferTable = nullptr;

    // ---- second step ----
    // Pixels; 0 for every scanner without the infrared blur.
    double blurRadius = 0.0;

    // ---- third and fourth steps ----
    double darkIrThreshold = 0.0;
    bool darkInfrared = false;
    qint64 irMin = 0;
    qint64 irMax = 0;
    // The working values of the user's levels (deriveCorrState).
    double defectSigma = 0.0;
    double thresholdBase = 0.0;
    double radiusBase = 0.0;
    double defectLevel = 0.0;
    qint64 radius = 0;
    qint64 defectThreshold = 0;
    double varianceLimit = 0.0;
    double minConfidence = 0.0;
    double maxGain = 0.0;
    double bandDivisor = 0.0;
    qint64 postFillRadius = 0;
    qint64 toneTableSize = 0;
    // Per colour channel, 65536 entries each; owned by the part that set them up.
    quint16* encodeLut[3] = {nullptr, nullptr, nullptr};
    quint16* linearLut[3] = {nullptr, nullptr, nullptr};
    double* spatialWeights = nullptr;
    double* defectWeights = nullptr;
    bool autoIQLR = false;
    qint32 scannerId = 0;
    SqvVersionNumber creatorVersion;
};

// The run context a part hands one dispatcher call.
struct SqvIqlrRunContext
{
    const std::atomic<bool>* cancelFlag = nullptr;
    int* errorCode = nullptr;

    bool isCancelled() const { return cancelFlag && cancelFlag->load(std::memory_order_relaxed); }
    // Stores the code and reports whether the context is clean.
    bool ok() const { return !errorCode || *errorCode == 0; }
    void fail(int code) const
    {
        if (errorCode && *errorCode == 0) *errorCode = code;
    }
};

// Rows top .. bottom - 1 and columns left .. right - 1 of the whole image.
struct SqvIqlrRect
{
    qint64 top = 0;
    qint64 left = 0;
    qint64 bottom = 0;
    qint64 right = 0;
};
