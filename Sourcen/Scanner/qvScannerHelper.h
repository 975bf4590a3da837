#pragma once

#include "Image/qvBitmapHead.h"
#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <vector>

// The geometry of one scanner, read from the parameters of its head: its resolutions, its scan
// area in inches, and the conversion of inch areas into pixel rectangles. Used by one thread
// at a time; callers test `isValid` before they use the geometry.
class CqvScannerHelper
{
public:
    CqvScannerHelper() = default;
    explicit CqvScannerHelper(const CqvBitmapHead& head) { setup(head); }

    void setup(const CqvBitmapHead& head);

    // Pixels of the inch rectangle at `resolution`, clamped to the scan area.
    CqvRect getPixelRect(const CqvRectD& inches, double resolution) const;
    CqvSizeT<int> getPixelSize(double resolution) const;

    int getResolutionCount() const { return int(mResolutions.size()); }
    int getResolutionAt(int index) const;
    int getLowestResolution() const { return mResolutions.empty() ? 0 : mResolutions.front(); }
    int getHighestResolution() const { return mResolutions.empty() ? 0 : mResolutions.back(); }
    // The smallest supported resolution at or above `resolution`; 0 when none is.
    int getNextResolutionAtLeast(int resolution) const;

    CqvSizeT<double> getPhysicalSize() const { return CqvSizeT<double>(mScanWidth, mScanHeight); }
    CqvBitmapHead getScannerHead() const { return mScannerHead; }
    QString getCreatorVersion() const { return mCreatorVersion; }
    int getModelId() const { return mModelId; }
    int getAutoFocusKind() const { return mAutoFocusKind; }
    bool getNoDoublingOfHighestRes() const { return mNoDoublingOfHighestRes; }
    bool isValid() const { return mValid; }

    void getResolutionLimits(int& effective, int& highest, int& highestAllowed) const;
    // Every whole dpi from a hundredth of the highest resolution up to twice it.
    QList<double> buildResolutionList() const;

private:
    std::vector<int> mResolutions;
    bool mNoDoublingOfHighestRes = false;
    double mScanWidth = 0.0;
    double mScanHeight = 0.0;
    int mModelId = 0;
    QString mCreatorVersion;
    bool mValid = false;
    CqvBitmapHead mScannerHead;
    int mAutoFocusKind = 0;
};
