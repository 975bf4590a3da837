#pragma once

#include "Colour/qvReferencePatch.h"

#include <QtCore/QObject>

// The IT8 calibration sequence's tables of the kept measurement: the reference data and the
// per-patch means and standard deviations merged from every measured bitmap, with the checks
// that judge a measurement before it enters the scanner profile and clean the tables.
class CqvIT8AutoMgr : public QObject
{
    Q_OBJECT

public:
    explicit CqvIT8AutoMgr(QObject* parent = nullptr);

    void setTables(const CqvReferenceMap& reference, const CqvPatchValueMap& mean, const CqvPatchValueMap& stdDev);
    const CqvReferenceMap& getReference() const { return mReference; }
    const CqvPatchValueMap& getMean() const { return mMean; }
    const CqvPatchValueMap& getStdDev() const { return mStdDev; }

    // No channel's largest deviation in the new table is above 0.09 (the patches the target
    // type leaves out do not count); the error line names the first patch with that value.
    bool checkPatchHomogenity(const CqvPatchValueMap& stdDev);
    // Z1 .. Z18 of the new mean table fall on straight lines over the reference Y, one per
    // channel, with correlation at least 0.9 and slope 0.001 .. 0.1.
    bool checkGrayScaleLinearity(const CqvPatchValueMap& mean);
    // Drops reference and deviation entries that have no mean.
    void removeUnneededData();
    // Removes patches that break the order of the advanced targets' colour ramps.
    void removeOutOfOrderPatches();
    // The mean deviation per channel over the kept tables is within 0.03 (types 2 and 3) or
    // 0.02 (others).
    bool checkPatchHomogenity();
    void removePatch(const CqvPatchKey& key);

    // Whether the homogeneity checks leave the patch out for the IT8 target type.
    static bool isLeftOutOfHomogenity(const CqvPatchKey& key, int targetType);

private:
    // Column c of rows A to X: each patch at most (falling) or at least (rising) the previous one.
    void removeOutOfOrderInColumn(int column, bool falling);
    // Row r of slide 3 (columns 49 to 72) falls; row C only in the channels 1 and 2.
    void removeOutOfOrderInRow(int row);
    void removeReportedPatch(const CqvPatchKey& key);

    CqvReferenceMap mReference;
    CqvPatchValueMap mMean;
    CqvPatchValueMap mStdDev;
};
