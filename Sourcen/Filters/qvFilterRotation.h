#pragma once

#include "Control/qvFilterBase.h"
#include "Image/qvRotatedRectD.h"
#include "Image/qvSizeT.h"

#include <vector>

// Turns and mirrors a frame upright ("rta0", "qvRotation"): the frame's area is a rotated
// rectangle in inches with a fine angle, the orientation adds quarter turns counter-clockwise
// and flips can follow. The output size in pixels follows from the rectangle's own sides and the
// output resolution; the control makes the output in that size. Quarter turns copy pixels, half
// turns are two flips, other angles go through the rotation renderer. No panel.
class CqvFilterRotation : public CqvFilterBase
{
    Q_OBJECT

public:
    CqvFilterRotation(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterRotation() override;

    void checkParameters() override;
    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    bool setupForRun(const std::vector<CqvBitmapBase*>&) override { return true; }
    // Both lists hold a bitmap and the output has the target size.
    bool executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    // Carries profile, Exif, IPTC, gamma and the header's parameters over and sets the output
    // resolution.
    bool executePost(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void afterRun() override { }
    void setParameter(const CqvParameterSet& parameters) override;
    void getParameter(CqvParameterSet& parameters) const override;
    bool supportsParallelMain() const override { return false; }
    bool isActive() const override;
    int getMaxFilterRadius() const override { return 0; }
    int getFilterRadius() const override { return getMaxFilterRadius(); }
    quint32 getTypeId() const override;
    bool runsInOwnThread() const override { return false; }
    bool worksInPlace(bool) const override { return false; }
    bool supportsStripProcessing() const override { return false; }
    bool supportsIncrementalInPlace() const override { return false; }
    bool appliesToThumbnails() const override { return false; }
    bool supportsBlackList() const override { return false; }
    bool isLevelAware() const override { return false; }
    bool isLevelActive(int) const override { return true; }
    QString getDisplayName() const override;

    // Turns the first input counter-clockwise by the angle (0 to 360) into the first output.
    // Quarter turns leave the flags for the caller; every other angle applies them and clears
    // them.
    bool rotateBitmap(const std::vector<CqvBitmapBase*>& inputs, const std::vector<CqvBitmapBase*>& outputs,
        double angle, bool& flipHorizontally, bool& flipVertically);
    // Result pixel (j, i) takes source (a, c) = transpose ? (i, H - 1 - j) : (j, i), mirrored
    // in x and y as asked: with all three flags a quarter turn counter-clockwise, with transpose
    // alone a quarter turn clockwise. 16-bit RGB and grey only.
    bool translateWithoutCopy(CqvBitmapBase* input, CqvBitmapBase* output, bool mirrorX, bool mirrorY, bool transpose);

    // Width and height in pixels of the target area at the resolution, exchanged for odd
    // orientations; `fits` false when a side is not a number or beyond int.
    CqvSizeT<int> computeTargetSize(bool* fits = nullptr) const;
    CqvSizeT<int> getTargetSize() const { return mTargetSize; }
    const CqvRotatedRectD& getTargetArea() const { return mArea; }
    int getOrientation() const { return mOrientation; }
    QPair<double, double> getResolution() const { return qMakePair(mResolutionX, mResolutionY); }

private:
    CqvRotatedRectD mArea;
    CqvSizeT<int> mTargetSize {320, 240};
    double mResolutionX = 72.0;
    double mResolutionY = 72.0;
    qint8 mOrientation = 0;
    std::vector<bool> mFlips {false, false};
};
