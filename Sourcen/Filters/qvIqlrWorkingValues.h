#pragma once

#include "Base/qvVersion.h"

#include <QtCore/QtGlobal>

class CqvParameterGeneric;
struct SqvIQLRParameters;
struct SqvIqlrState;

// The working values of the infrared defect removal: the user's small integer levels, the
// resolution, the film and the scanner model turned into what the passes read. Pure functions.
namespace NqvIqlrWorkingValues {
// Film kind, marking, the detection and defect-size working values, scanner and creator version.
void deriveCorrState(const SqvIQLRParameters& p, const CqvParameterGeneric& g, SqvIqlrState& state);
// A frame's creator version ("8.8.0r9" or "8.8.0z17"); four zeros when it does not read.
SqvVersionNumber parseCreatorVersion(const QString& creatorVersion);
// The defect size in pixels (at 4000 dpi the default level gives 5).
double defectSizeInPixels(int level, bool kodachrome, int resolutionDpi);
double detectionSpread(int level, bool kodachrome);
// The largest colour coefficient that a positive film still decorrelates, by scanner model.
double scannerInfraredFactor(qint32 scannerId);
// The infrared blur radius of the two scanner models that need one; 0 for every other.
double scannerResolutionBoost(qint32 scannerId, int resolutionDpi);
// The automatic detection level from resolution, scanner, film and measured sharpness; defect
// size 5, extension 0. `importedRawFiles`: the program works on files of the raw-file plug-in.
void computeAutomaticSettings(int& detection, int& defectSize, int& extension, const CqvParameterGeneric& g,
    double sharpnessRating, bool importedRawFiles);
// True while the device in force is the raw-file plug-in's.
bool isWorkingOnImportedRawFiles();
} // namespace NqvIqlrWorkingValues
