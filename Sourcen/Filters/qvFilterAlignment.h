#pragma once

#include "Control/qvFilterBase.h"
#include "Filters/qvMatchingBase.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QPair>
#include <QtCore/QPoint>

#include <array>
#include <functional>
#include <vector>

class CqvBlockFitting;
class CqvMatchingIQLR;
class CqvMatchingMulti;

// The user's alignment settings. An offset (x, y) says that the second bitmap's pixel
// (row + y, column + x) shows the first bitmap's (row, column).
struct SqvAlignmentParameters
{
    // 0 infrared against colour, 1 Deepstack.
    int alignmentMethod = 0;
    int scannerId = 0;
    bool allowSavedOffsets = false;
    std::vector<QPoint> offsets;

    bool operator==(const SqvAlignmentParameters& other) const
    {
        return alignmentMethod == other.alignmentMethod && scannerId == other.scannerId
            && allowSavedOffsets == other.allowSavedOffsets && offsets == other.offsets;
    }
    bool operator!=(const SqvAlignmentParameters& other) const { return !(*this == other); }
};

// What one run derives from the scanner and the image.
struct SqvAlignmentScannerParameters
{
    int scannerId = 0;
    // Exposure factor of the second Deepstack exposure.
    double analogGainValue = 1.0;
    // 16-bit value from which a second-exposure sample counts as clipped.
    int clipThreshold = 0;
    // Search range in rows and columns.
    int marginTop = 0;
    int marginBottom = 0;
    int marginLeft = 0;
    int marginRight = 0;
};

// The alignment filter ("ali0"): method 0 measures by block matching how far the infrared scan
// (second input) is displaced against the colour image (first) and writes the offset into its
// output's header under "Alignment_OffsetsIQLR", the image passing through unchanged; method 1
// aligns the second exposure of a Deepstack scan with the first and blends it into the image.
// executePre copies the image, executePostFull measures (and blends); the inputs are never
// changed.
//
// The panel thread changes the current record under the parameter mutex; a run reads only the
// run copies that setupForRun takes.
class CqvFilterAlignment : public CqvFilterBase
{
    Q_OBJECT

public:
    CqvFilterAlignment(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterAlignment() override;

    void resetToDefaults() override;
    CqvFilterBase* clone() const override;
    bool setupForRun(const std::vector<CqvBitmapBase*>& inputs) override;
    bool executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    bool executeMain(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        return true;
    }
    bool executePost(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&) override
    {
        return true;
    }
    bool executePostFull(
        const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override;
    void afterRun() override;
    void setParameter(const CqvParameterSet& parameters) override;
    void getParameter(CqvParameterSet& parameters) const override;
    bool supportsParallelMain() const override { return false; }
    bool isActive() const override { return true; }
    int getMaxFilterRadius() const override { return 0; }
    int getFilterRadius() const override { return 0; }
    quint32 getTypeId() const override;
    bool supportsBlackList() const override { return true; }
    bool isLevelAware() const override { return false; }
    bool isLevelActive(int) const override { return true; }
    QString getDisplayName() const override;

    // The four keys into a record; absent keys leave their field. A method other than 0 and 1
    // becomes 0 with a warning.
    static void readParameters(SqvAlignmentParameters& parameters, const CqvParameterSet& set);
    static void writeParameters(const SqvAlignmentParameters& parameters, CqvParameterSet& set);
    // Method 0: a colour or grey image of 8 or 16 bits, optionally a one-channel second bitmap.
    static bool checkInputBitmapsIQLR(const std::vector<CqvBitmapBase*>& inputs);
    // Method 1: 16-bit bitmaps all of the first's pixel type and colour mode.
    static bool checkInputBitmapsDeepstack(const std::vector<CqvBitmapBase*>& inputs);
    // The check of `method`; false for any other method.
    static bool checkInputBitmaps(const std::vector<CqvBitmapBase*>& inputs, int method);
    static bool checkOutputBitmaps(const std::vector<CqvBitmapBase*>& outputs);
    // Clip threshold and search margins of the run (the run record's method decides the rule).
    SqvAlignmentScannerParameters getFilterParameterScanner(
        int scannerId, double analogGainValue, double resolutionX, double resolutionY) const;

    // Method 0's measurement: one point, (0, 0) when nothing trustworthy was found (false).
    bool findAlignmentIQLR(
        const CqvBitmapBase* image, const CqvBitmapBase* infrared, std::vector<QPoint>& result);
    // One rating task: the candidate blocks of the row bands in rows.first to rows.second - 1.
    QList<SqvRatingResultInfo> rateBlocksIQLR(
        const QPair<int, int>& rows, CqvMatchingIQLR* matcher, CqvBlockFitting* fitting) const;

    // Deepstack: clipped samples of the second exposure set to 65535 by the scanner's rule, the
    // rest divided by the gain, in place. Throws EqvFilterErrorCode 6 for a type other than
    // 16-bit with 4, 3 or 1 samples.
    void prepareSecondExposure(CqvBitmapBase* second) const;
    // The same into a new bitmap, leaving `second` as it is; the caller owns the result. With
    // `maxima`, the result's per-channel maxima below 65535 come along.
    CqvBitmapBase* preparedCopyOfSecondExposure(
        const CqvBitmapBase* second, std::array<unsigned, 4>* maxima = nullptr) const;
    // One offset per input after the first, (0, 0) where none was found.
    bool findAlignmentDeepstack(const std::vector<const CqvBitmapBase*>& inputs, std::vector<QPoint>& result);
    QList<SqvRatingResultInfo> rateBlocksDeepstack(const QPair<int, int>& rows, CqvMatchingMulti* matcher,
        const CqvBitmapBase* rated, double threshold, qint64 firstColumn, qint64 columnLimit) const;
    // Blends the prepared second exposure, moved by offsets[0], into the output where it is
    // dark. Throws EqvFilterErrorCode 6 for mismatched or unsupported types.
    void mergeSecondExposure(
        CqvBitmapBase* output, const CqvBitmapBase* second, const std::vector<QPoint>& offsets) const;
    // The same with the second exposure's channel maxima known from its preparation.
    void mergeSecondExposure(CqvBitmapBase* output, const CqvBitmapBase* second,
        const std::vector<QPoint>& offsets, const std::array<unsigned, 4>& maxima) const;

    SqvAlignmentParameters getParameters() const;
    const SqvAlignmentParameters& getRunParameters() const { return mRunParameters; }
    const SqvAlignmentScannerParameters& getScannerParameters() const { return mScannerParameters; }
    // For the tests: the run's scanner values without a setupForRun.
    void setScannerParameters(const SqvAlignmentScannerParameters& parameters)
    {
        mScannerParameters = parameters;
    }
    bool isRunValid() const { return mRunValid; }
    int getBlockHeight() const { return mBlockHeight; }
    int getBlockWidth() const { return mBlockWidth; }

private:
    // The row ranges of the rating tasks: whole bands of `blockRows`, about one task per core.
    static QList<QPair<int, int>> ratingTasks(int rowStart, int rowEnd, int blockRows);
    // rate(task) for every task on the global pool, the lists kept in task order.
    static QList<QList<SqvRatingResultInfo>> collectRatings(const QList<QPair<int, int>>& tasks,
        const std::function<QList<SqvRatingResultInfo>(const QPair<int, int>&)>& rate);
    void runDeepstack(const std::vector<CqvBitmapBase*>& inputs, CqvBitmapBase* output);
    void writeOffsets(CqvBitmapBase* output, const std::vector<QPoint>& offsets) const;

    mutable QMutex mParameterMutex;
    SqvAlignmentParameters mParameters;
    SqvAlignmentParameters mRunParameters;
    SqvAlignmentScannerParameters mScannerParameters;
    bool mRunValid = false;
    bool mPostProcessing = false;
    bool mRunPostProcessing = false;
    int mBlockHeight = 0;
    int mBlockWidth = 0;
};
