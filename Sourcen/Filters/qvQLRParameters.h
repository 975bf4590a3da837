#pragma once

#include "Base/qvQString.h"

class CqvParameterSet;

// The kinds of defect the dust and scratch removal looks for. On a negative, dust shows bright.
enum EqvQlrDefectType : int
{
    EqvQlrDefectType_Both = 0,
    EqvQlrDefectType_Dark = 1,
    EqvQlrDefectType_Bright = 2
};

// The user parameters of the dust and scratch removal, stored under their keys wherever
// parameter sets are stored (presets, sessions, frame parameters).
struct SqvQLRParameters
{
    SqvQLRParameters();

    int defectType;
    // Sensitivity 0 to 20; the run takes detection / 20 as its threshold.
    int detection = 1;
    // Radius of the median neighbourhood in pixels, 1 to 50.
    int defectSize = 3;
    // 0 to 4, shown one higher; kept and shown, but no step of the run reads it.
    int extension = 0;
    bool adaptiveDefectDetection = false;
    bool useQLR = true;
    bool isFullScreen = false;
    // 0 mark only, 1 sequential fill, 2 iterative fill.
    int correctionMethod = 0;
    CqvQString maskId;
    bool useMaskId = true;
    CqvQString markerMaskId;
    int markerRadius = 10;
    int markerIntensity = 2;
    int rubberRadius = 10;
    int defectManipulation = 1;

    // The default defect type for the global options' film mode.
    static int defaultDefectType();

    // Keys the set holds replace their fields, then validate.
    void loadFromParameterSet(const CqvParameterSet& set);
    void saveToParameterSet(CqvParameterSet& set) const;
    // Repairs out-of-range values, logging the ones the user may wonder about.
    void validate();
    bool isEqual(const SqvQLRParameters& other) const;
};
