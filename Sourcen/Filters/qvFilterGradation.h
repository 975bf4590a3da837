#pragma once

#include "Control/qvFilterBase.h"
#include "Filters/qvGradationCurve.h"
#include "Image/qvArrayT.h"
#include "Image/qvPolygonT.h"

#include <QtCore/QPointF>
#include <QtCore/QReadWriteLock>

#include <algorithm>
#include <array>
#include <atomic>
#include <vector>

class CqvFilterInterfaceGradation;

// What the image automatics read of the global options.
struct SqvAutomaticsOptions
{
    float thresholdBlack = 0.0f;
    float thresholdWhite = 0.0f;
    // A threshold counts levels (a share of the bins) rather than pixels.
    bool blackInLevels = false;
    bool whiteInLevels = false;
    // The midtone factors on the automatics' scale; -3 and 3 leave the estimate as it is.
    float midtoneToLight = -3.0f;
    float midtoneToShadow = 3.0f;
    bool autoContrast = false;
    // Share of the region cut off around its centre before counting, 0 for none.
    double frameInset = 0.0;
    float targetBlack = 0.0f;
    float targetWhite = 1.0f;
    float rangeBlack = 0.0f;
    float rangeWhite = 1.0f;
    static SqvAutomaticsOptions fromGlobalOptions();
};

// How the statistics treat a colour cast.
struct SqvCastHandling
{
    // Every channel gets the common black and white.
    bool noCastRemoval = false;
    // The common white (picture kind 11) or the common black (kinds 10 and 13) for every channel.
    bool commonWhite = false;
    bool commonBlack = false;
    // 0 pulls every channel onto the common black and white, 1 keeps each channel's own.
    float strength = 1.0f;
};

// The statistics of a picture's histograms, values 0..1 per channel.
struct SqvGradationStatistics
{
    int channels = 0;
    float black[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float midtone[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float contrast = 0.0f;
    float shadow = 0.0f;
};

// What an automatic adjustment did.
struct SqvAutoAdjustOutcome
{
    // A curve value changed (the colour-cast switch and strength do not count).
    bool changed = false;
    bool castActiveChanged = false;
    bool castStrengthChanged = false;
};

// The values of one channel that a run of the gradation uses.
struct SqvGradationChannel
{
    std::vector<float> basePtsX;
    std::vector<float> basePtsY;
    float brightness = 0.0f;
    float contrast = 0.0f;
    float midtone = 0.0f;
    float highlight = 0.0f;
    float shadow = 0.0f;
    float limitBlack = 0.0f;
    float limitWhite = 1.0f;
    float targetBlack = 0.0f;
    float targetWhite = 1.0f;
    float rangeBlack = 0.0f;
    float rangeWhite = 1.0f;
    float globalShad = 0.0f;
    float globalMid = 0.0f;
    float globalHigh = 0.0f;
    float pipSource[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float pipTarget[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

struct SqvGradationSettings;
// The values of channel `c` that enter its table, the global ones times the global gear.
SqvGradationValues gradationValuesOf(const SqvGradationSettings& s, int c);

// Moves per-channel values one channel on when an image turns grey or colour: forward takes
// element 0 to the end, backward the last element to the front. Nothing for fewer than two.
template<class T>
void rotateChannelValues(T* values, int count, bool forward)
{
    if (!values || count <= 1) return;
    if (forward)
        std::rotate(values, values + 1, values + count);
    else
        std::rotate(values, values + count - 1, values + count);
}

// The values that exist twice: edited, and as the run copy a run works from.
struct SqvGradationSettings
{
    // Levels 0 curves, 1 histogram, 2 global correction, 3 mid-point pairs, 4 picture settings.
    bool levelOn[5] = {false, false, false, false, false};
    std::vector<bool> basePtsActive;
    bool isLogMidtone = false;
    float globalGear = 1.0f;
    SqvGradationChannel channels[4];
};

// The tone filter: one lookup table per channel from base points, sliders, histogram limits,
// a global colour correction and mid-point pairs, in five independent setting levels. The
// panel edits the values while a run works from the run copy taken by setupForRun; every table
// comes from the process-wide cache of getGradationLUT.
class CqvFilterGradation : public CqvFilterBase
{
    Q_OBJECT

public:
    CqvFilterGradation(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterGradation() override;

    // `fromPanel` without "settingLevelAware" is the direct form: edited values only.
    bool setParameterHelper(const CqvParameterSet& parameters, bool fromPanel) override;
    void checkParameters() override;
    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    bool setupForRun(const std::vector<CqvBitmapBase*>& inputs) override;
    bool executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executeMain(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePost(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executePostFull(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void afterRun() override;
    void setParameter(const CqvParameterSet& parameters) override { setParameterCommon(parameters); }
    void getParameter(CqvParameterSet& parameters) const override;
    bool supportsParallelMain() const override { return true; }
    bool isActiveForLevel(int level) const override;
    bool isActive() const override { return isActiveForLevel(-1); }
    int getMaxFilterRadius() const override { return 0; }
    int getFilterRadius() const override { return getMaxFilterRadius(); }
    quint32 getTypeId() const override;
    bool worksInPlace(bool) const override { return true; }
    bool supportsStripProcessing() const override { return !mImageAutomaticsUsed; }
    bool supportsIncrementalInPlace() const override { return !mImageAutomaticsUsed; }
    bool appliesToThumbnails() const override { return true; }
    bool supportsBlackList() const override { return true; }
    bool isLevelAware() const override { return true; }
    bool isLevelActive(int level) const override;
    bool setFilterActive(bool active, int level, bool& changesImage) override;
    QString getDisplayName() const override;

    bool isGradationLevelChanging() const;
    bool isHistogramLevelChanging() const;
    bool isGlobalLevelChanging() const;
    bool isMidPipLevelChanging() const;
    // Pair n (1..4) is in use when one of the channels first..last (above 3 not looked at) has
    // both its source and its destination; the caller holds the lock.
    bool isMidPointPairInUse(int n, int first, int last) const;
    bool areMidPipsUnset() const;
    bool isPictureLevelChanging(bool midtone, bool contrast) const;
    // The level tests on the run copy.
    bool runCopyChangesImage() const;
    // Whether an edited value of a switched-on level moved away from the run copy.
    bool differsFromRunCopy() const;

    // Base point i of a channel (0 to 3) from the curve widget, under the write lock; true
    // when a value was written. A stored NaN always counts as different.
    bool setBasePoint(int channel, int i, float x, float y);
    // Switches an interior point in or out of the curve (the end points stay set) and makes the
    // panel's edit of that point read-only while it is out; true when the flag changed.
    bool setBasePointActive(int i, bool active);
    // The panel, made on the first request on the GUI thread; null from any other thread
    // (a run never builds widgets) until the GUI thread has asked once.
    CqvFilterInterfaceBase* getInterface() override;
    // The curve-point edits of points 3 and 5 are read-only with the default nine flags.
    void updatePointEditsReadOnly();
    bool isHistogramShowingOutput() const { return mHistogramShowsOutput; }
    void setHistogramShowingOutput(bool output) { mHistogramShowsOutput = output; }
    const CqvArray& getFullHistogram(int channel) const { return mFullHistograms[channel]; }
    // The histogram of the whole image at full size; callers hold the write lock.
    void setFullHistogram(int channel, const CqvArray& histogram) { mFullHistograms[channel] = histogram; }
    // The automatic colour-cast removal: whether it is on and its strength 0..1. Callers hold
    // the lock (read for the getters, write for the setters).
    bool isColorCastRemovalActive() const { return mColorCastRemovalIsActive; }
    void setColorCastRemovalActive(bool active) { mColorCastRemovalIsActive = active; }
    float colorCastRemoval() const { return mColorCastRemoval; }
    void setColorCastRemoval(float strength) { mColorCastRemoval = strength; }
    // The grey mode works on channel 0 and keeps its settings in channel 3 while a colour mode
    // is on, and the other way round: swaps the level flags, BasePtsActive and the log-midtone
    // flag with their copies for the other mode and turns every channel by one (towards a
    // colour mode channel k takes k + 1, towards grey k takes k - 1). Under the write lock.
    void exchangeColorModeSettings(bool towardsGrey);
    // Resets the automatic values of channels 0 .. channelCount - 1: midtone, contrast, shadow
    // and the black limit, target and range to 0, the white ones to 1, the mid-point pairs and
    // their positions to 0; the log-midtone flag goes off and PerformedAutoPip to 0. Brightness
    // and highlight stay. True when a value changed (positions and PerformedAutoPip do not count).
    bool resetAutomatics(int channelCount);
    // A new colour mode empties the twelve histograms and shows the input again.
    void clearHistograms();
    // The panel that shows this filter, or null; the panel attaches and detaches itself.
    void setPanel(CqvFilterInterfaceGradation* panel) { mPanel = panel; }
    CqvFilterInterfaceGradation* getPanel() const { return mPanel; }

    // The image automatics. Statistics of the histograms of `bitmap` inside `polygon` (scaled
    // about its centre by one minus the options' frame inset) for colour mode `colorMode`, no
    // more channels than the bitmap's mode carries; false when the histograms cannot be used or
    // a channel's white lies less than 0.01 above its black. `threads` is the histogram
    // renderer's thread count, 0 for all cores.
    bool histogramStatistics(int colorMode, const CqvBitmapBase* bitmap, const CqvPolygonD& polygon,
        const SqvCastHandling& cast, SqvGradationStatistics& result, int threads = 0) const;
    // The same from histograms already counted, for picture kind `motive`.
    static bool statisticsOfHistograms(const CqvArray* histograms, int channels, int motive,
        const SqvAutomaticsOptions& options, const SqvCastHandling& cast, SqvGradationStatistics& result);
    // The colour-cast handling that automatic adjustment `action` (1 to 3) uses for the
    // filter's picture kind.
    SqvCastHandling castHandlingFor(int action) const;
    // Automatic adjustment `action` (1 levels, 2 automatic, 3 with the current cast strength):
    // limits, targets, ranges, midtone, contrast and shadow from the statistics, the mid-point
    // pairs of those channels cleared; PerformedAutoPip becomes `action`. Under the write lock.
    SqvAutoAdjustOutcome autoAdjust(int colorMode, const CqvBitmapBase* bitmap, const CqvPolygonD& polygon, int action);
    // The pipettes, pixel values 0..1; the channel count comes from `colorMode` alone. True when
    // a value changed; a pick too close to the opposite limit (or, for the mid point, whose
    // destination falls outside the ranges) changes nothing. A black or white pick recomputes
    // the mid-point pairs from their sources while the mid-point level is active.
    bool pickBlackPoint(int colorMode, const std::array<float, 4>& pixel);
    bool pickWhitePoint(int colorMode, const std::array<float, 4>& pixel);
    bool pickMidPoint(int colorMode, const std::array<float, 4>& pixel, const QPointF& position);
    QPointF midPointPosition(int pair) const;
    // The pairs as they leave the curve stage (the mid-point stage off): per pair the red,
    // green and blue source, then the red, green and blue destination; unset values stay 0.
    void midPointsAfterCurves(float shown[4][6]) const;
    // A value typed for a pair, as the display shows it: a source is stored as typed, a
    // destination as the input that the curve stage maps onto it (0 stays 0). True when stored.
    bool setMidPointFromDisplay(int pair, bool destination, int channel, float value);
    // Removes pair 0 .. 3; the later pairs move up and the last one is cleared.
    void deleteMidPoint(int pair);
    int getMotive() const { return mMotive; }
    int getPerformedAutoPip() const { return mPerformedAutoPip; }
    void setPerformedAutoPip(int action) { mPerformedAutoPip = action; }
    // Table value at fractional position x, clamped to the table's ends.
    static double lerp(const CqvArrayF& table, double x);
    // The fractional position at which an ascending table reaches x, clamped to its ends.
    static double fractionalIndexOf(const CqvArrayF& table, double x);

    void resetBasePoints(int channel);
    void resetBasePointFlags();
    void resetMidPips();
    void copyToRunCopy();
    // The key of a parameter family (0 BasePtsX ... 23 MidPip4Dst) and channel; "???" otherwise.
    static QString gradationKeyName(int kind, int channel);

    // The channels that the automatics, pipettes and histograms handle for a request's colour
    // kind: 1 for grey, 3 for RGB, all 4 for any other kind.
    static int channelsOfKind(int colorKind) { return colorKind == 1 ? 1 : colorKind == 3 ? 3 : 4; }

    // Counts `bitmap` inside `polygon` (all of it for none) into the input histograms, or the
    // output histograms for `output`: the channels of `channelsOfKind(colorMode)`, only channel 0
    // of a grey bitmap and three of an RGB one; the other channels keep their counts. The
    // filter's colour mode becomes `colorMode`. False, nothing changed, without a bitmap.
    bool computeHistograms(int colorMode, const CqvBitmapBase* bitmap, const CqvPolygonD* polygon, bool output);

    // A frame's block and outline as the source of the input or output histograms; counted at
    // once. Until the first source arrives, frames count again after every run.
    bool setHistogramSource(int colorMode, const CqvBitmapBase* block, const CqvPolygonD& outline, bool output);
    bool hasHistogramSource() const { return mHasHistogramSource.load(); }
    // The automatics asked for are taken care of (or cannot be): the next run keeps the curve.
    void clearImageAutomaticsUsed() { mImageAutomaticsUsed = false; }
    bool isImageAutomaticsUsed() const { return mImageAutomaticsUsed; }

    // Read by tests and, later, the panel.
    quint64 getLutLength() const { return mLutLength; }
    const CqvArrayF& getTable(int channel) const { return mTables[channel]; }
    const CqvArray& getInputHistogram(int channel) const { return mInputHistograms[channel]; }
    bool hasInputHistogram() const { return !mInputHistograms[0].isEmpty(); }
    const CqvArray& getOutputHistogram(int channel) const { return mOutputHistograms[channel]; }
    bool isRunCopyInUse() const { return mRunCopyInUse; }
    int getColorMode() const { return mColorMode; }
    void setColorMode(int mode) { mColorMode = mode; }
    int getScanBitDepth() const { return mScanBitDepth; }
    void setScanBitDepth(int depth) { mScanBitDepth = depth; }
    // The edited values, for the panel; writers hold the lock for writing.
    SqvGradationSettings& editedSettings() { return mEdited; }
    const SqvGradationSettings& runSettings() const { return mRun; }
    QReadWriteLock& lock() const { return mLock; }

private:
    int channelsInUse() const;
    bool levelChanges(const SqvGradationSettings& s, int level, bool midtone, bool contrast) const;
    bool editedLevelChanges(int level, bool midtone, bool contrast) const;
    bool anyLevelOn() const;
    void buildTables(const CqvBitmapBase& input);
    void buildSampleTables(int sampleBits);
    void updateInputHistograms(const CqvBitmapBase& input);
    // The run's automatics over the whole input: the values enter this run; a panel shows them
    // later on its own thread as one undo step.
    void runImageAutomatics(const CqvBitmapBase& input);
    // Channel c's table without the mid-point stage, 65536 entries; the caller holds the lock.
    void curveBeforeMidPoints(int c, CqvArrayF& table) const;
    bool pickMidPointLocked(int channels, const std::array<float, 4>& pixel, const QPointF& position);
    // Stores a picked source/destination pair for the channels first..last in the first pair of
    // the four that is not in use (arrays indexed by channel); the caller holds the write lock.
    // False when nothing changed or all four pairs are in use.
    bool storeMidPointPair(int first, int last, const float* sources, const float* destinations, const QPointF& position);
    bool pickLimitLocked(int channels, const std::array<float, 4>& pixel, bool white);
    bool clearMidPointsLocked(int channels);

    SqvGradationSettings mEdited;
    CqvFilterInterfaceGradation* mPanel = nullptr;
    SqvGradationSettings mRun;
    bool mRunCopyInUse = false;
    mutable QReadWriteLock mLock;

    // Edited only.
    bool mLevelOnBack[5] = {false, false, false, false, false};
    std::vector<bool> mBasePtsActiveBack;
    bool mIsLogMidtoneBack = false;
    bool mColorCastRemovalIsActive = false;
    float mColorCastRemoval = 1.0f;
    QPointF mPipPosition[4];
    int mMotive = 1;
    int mPerformedAutoPip = 0;
    bool mImageAutomaticsUsed = false;
    bool mAlwaysUpdateInterface = false;

    int mColorMode = 0;
    int mScanBitDepth = 0;
    quint64 mLutLength = 0;
    bool mHistogramShowsOutput = false;
    std::atomic<bool> mHasHistogramSource {false};
    CqvArray mInputHistograms[4];
    CqvArray mOutputHistograms[4];
    CqvArray mFullHistograms[4];
    CqvArrayF mTables[4];
    // Tables 0 to 2 rounded into samples of the input's width, every sample value covered;
    // made with the tables, so that strips only look up.
    std::vector<quint16> mSampleTables[3];
};
