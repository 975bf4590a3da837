/*
 * Measures the shift between an image and its infrared bitmap and records it in the output's
 * header, or hands a stack of exposures to the deepstack alignment. setupForRun() must come first:
 * it copies the parameters under the mutex and decides whether the run can measure at all.
 * executePre() then passes the image through, executePostFull() reuses saved offsets or measures
 * new ones, and afterRun() clears the run's values. The infrared measurement picks rows of blocks,
 * rates them in parallel tasks and lets the matcher derive one shift from all ratings.
 */
#include "Filters/qvFilterAlignment.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvBlockFitting.h"
#include "Filters/qvDefectRemovalRecords.h"
#include "Filters/qvMatchingIQLR.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvBitmapRows.h"
#include "Image/qvRotatedRectD.h"
#include "Options/qvFilterOptions.h"

#include <QtConcurrent/QtConcurrentMap>
#include <QtCore/QMutexLocker>
#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
constexpr const char kOffsetsKey[] = "Alignment_OffsetsIQLR";
constexpr const char kStepPostFull[] = "CqvFilterAlignment::executePostFull()";

// An empty list fails as well, so the checks may read inputs[0] once this has passed.
bool allLegal(const std::vector<CqvBitmapBase*>& bitmaps)
{
    if (bitmaps.empty()) return false;
    for (const CqvBitmapBase* bitmap : bitmaps)
        if (!bitmap || !bitmap->isLegal()) return false;
    return true;
}

bool isOneOf(int value, std::initializer_list<int> allowed)
{
    return std::find(allowed.begin(), allowed.end(), value) != allowed.end();
}

// Half away from zero, held within int.
int roundedMargin(double value)
{
    // Only NaN differs from itself. Clamping comes before the conversion because a double beyond
    // int has no defined int value.
    if (!(value == value)) return 0;
    return int(std::round(std::clamp(value, -1.0e9, 1.0e9)));
}

void appendRatings(QList<QList<SqvRatingResultInfo>>& all, const QList<SqvRatingResultInfo>& one)
{
    // Adds the list as one element, so the ratings of a task stay together.
    all.append(one);
}
} // namespace

CqvFilterAlignment::CqvFilterAlignment(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterBase(controlId, cancelFlag)
{
    resetToDefaults();
}

CqvFilterAlignment::~CqvFilterAlignment() = default;

quint32 CqvFilterAlignment::getTypeId() const
{
    return EqvFilterTypeId_Alignment;
}

QString CqvFilterAlignment::getDisplayName() const
{
    return QObject::tr("Alignment", "For displaying the filter name in status widget while processing 1:1");
}

void CqvFilterAlignment::resetToDefaults()
{
    {
        // The lock covers the parameters and post-processing flags, which setParameter() and
        // getParameter() may use from elsewhere; it is released before the remaining fields are
        // reset.
        QMutexLocker lock(&mParameterMutex);
        mParameters = mRunParameters = SqvAlignmentParameters();
        mPostProcessing = mRunPostProcessing = false;
    }
    mScannerParameters = SqvAlignmentScannerParameters();
    mRunValid = false;
    mBlockHeight = mBlockWidth = 0;
    setDefaultsApplied();
    setChanged(true);
}

CqvFilterBase* CqvFilterAlignment::clone() const
{
    QMutexLocker lock(&mParameterMutex);
    // The constructor locks the mutex of the new object, not the one held here. The copy shares
    // the cancel flag, so cancelling reaches both. The block size is not copied because
    // findAlignmentIQLR() sets it anew. The caller receives ownership.
    auto* copy = new CqvFilterAlignment(getControlId(), getCancelFlagPointer());
    copy->mParameters = mParameters;
    copy->mRunParameters = mRunParameters;
    copy->mScannerParameters = mScannerParameters;
    copy->mRunValid = mRunValid;
    copy->mPostProcessing = mPostProcessing;
    copy->mRunPostProcessing = mRunPostProcessing;
    return copy;
}

// ---- parameters -------------------------------------------------------------------------------

void CqvFilterAlignment::readParameters(SqvAlignmentParameters& parameters, const CqvParameterSet& set)
{
    // A key that is absent leaves its value as it was, so a partial set changes only what it
    // names.
    if (set.contains("Alignment_AlignmentMethod"))
        set.getValue("Alignment_AlignmentMethod", parameters.alignmentMethod);
    if (set.contains("General_ScannerID")) set.getValue("General_ScannerID", parameters.scannerId);
    if (set.contains("Alignment_allowSavedOffsets"))
        set.getValue("Alignment_allowSavedOffsets", parameters.allowSavedOffsets);
    if (set.contains(kOffsetsKey)) {
        // Only the first point is read: the count, then x and y, split at single blanks.
        QString text;
        set.getString(kOffsetsKey, text);
        // "1 3 -2" gives the offset x = 3, y = -2. With fewer than three parts the offsets end up
        // empty, and a part that is no number counts as 0. Two blanks in a row produce an empty
        // part and move the later ones along.
        const QStringList parts = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
        parameters.offsets.clear();
        if (parts.size() >= 3) parameters.offsets.emplace_back(parts[1].toInt(), parts[2].toInt());
    }
    // Checked even when the set holds no method, so the parameters leave here with 0 or 1, the two
    // values the rest of the class handles.
    if (parameters.alignmentMethod != 0 && parameters.alignmentMethod != 1) {
        parameters.alignmentMethod = 0;
        qvDebug("Warning: CqvFilterAlignment has reset alignment method.");
    }
}

void CqvFilterAlignment::writeParameters(const SqvAlignmentParameters& parameters, CqvParameterSet& set)
{
    set.setValue("Alignment_AlignmentMethod", parameters.alignmentMethod);
    set.setValue("General_ScannerID", parameters.scannerId);
    set.setValue(kOffsetsKey, QVector<QPoint>(parameters.offsets.begin(), parameters.offsets.end()));
    set.setValue("Alignment_allowSavedOffsets", parameters.allowSavedOffsets);
}

void CqvFilterAlignment::setParameter(const CqvParameterSet& parameters)
{
    QMutexLocker lock(&mParameterMutex);
    // Edited as a copy and compared afterwards, so that setting equal values does not mark the
    // filter as changed.
    SqvAlignmentParameters copy = mParameters;
    readParameters(copy, parameters);
    if (parameters.contains("PostProcessingMode")) {
        bool postProcessing = false;
        parameters.getValue("PostProcessingMode", postProcessing);
        if (postProcessing != mPostProcessing) {
            mPostProcessing = postProcessing;
            setChanged(true);
        }
    }
    if (copy != mParameters) {
        mParameters = copy;
        setChanged(true);
    }
}

void CqvFilterAlignment::getParameter(CqvParameterSet& parameters) const
{
    QMutexLocker lock(&mParameterMutex);
    writeParameters(mParameters, parameters);
}

SqvAlignmentParameters CqvFilterAlignment::getParameters() const
{
    QMutexLocker lock(&mParameterMutex);
    return mParameters;
}

// ---- checks -----------------------------------------------------------------------------------

bool CqvFilterAlignment::checkInputBitmapsIQLR(const std::vector<CqvBitmapBase*>& inputs)
{
    // A single bitmap passes; setupForRun() then turns measuring off. The second bitmap must be
    // grey, as it carries the infrared channel, and sizes are compared only in setupForRun().
    if (!allLegal(inputs)) return false;
    const std::initializer_list<int> types {0, 1, 3, 4, 5};
    if (!isOneOf(inputs[0]->getPixelTypeId(), types) || !isOneOf(int(inputs[0]->getColorMode()), {1, 3, 7}))
        return false;
    if (inputs.size() >= 2
        && (!isOneOf(inputs[1]->getPixelTypeId(), types) || inputs[1]->getColorMode() != EqvColorMode_Gray))
        return false;
    return true;
}

bool CqvFilterAlignment::checkInputBitmapsDeepstack(const std::vector<CqvBitmapBase*>& inputs)
{
    if (!allLegal(inputs)) return false;
    const CqvBitmapBase* first = inputs[0];
    // All exposures must match the first in pixel type and colour mode, which is why testing the
    // first alone is enough at the end.
    for (const CqvBitmapBase* bitmap : inputs)
        if (bitmap->getPixelTypeId() != first->getPixelTypeId()
            || bitmap->getColorMode() != first->getColorMode())
            return false;
    return isOneOf(first->getPixelTypeId(), {3, 4, 5}) && isOneOf(int(first->getColorMode()), {1, 3, 7});
}

bool CqvFilterAlignment::checkInputBitmaps(const std::vector<CqvBitmapBase*>& inputs, int method)
{
    if (method == 0) return checkInputBitmapsIQLR(inputs);
    if (method == 1) return checkInputBitmapsDeepstack(inputs);
    return false;
}

bool CqvFilterAlignment::checkOutputBitmaps(const std::vector<CqvBitmapBase*>& outputs)
{
    // Only the first output is written, so only that one is checked.
    return !outputs.empty() && outputs[0] && outputs[0]->isLegal();
}

// ---- scanner values ---------------------------------------------------------------------------

SqvAlignmentScannerParameters CqvFilterAlignment::getFilterParameterScanner(
    int scannerId, double analogGainValue, double resolutionX, double resolutionY) const
{
    // Only logged: the values are still computed, with the level used for every scanner but one.
    if (scannerId == 0) qvDebug("CqvFilterAlignment::getFilterParameterScanner(): scannerID not set");
    SqvAlignmentScannerParameters p;
    p.scannerId = scannerId;
    p.analogGainValue = analogGainValue;
    // A gain of 0, which setupForRun() passes for an unusable header value, leaves the clip
    // threshold at its default.
    if (analogGainValue > 0.0) {
        // The second exposure's highlights clip at the scanner's level L, seen through the gain.
        const double level = scannerId == 4004898 ? 30000.0 : 62000.0;
        // Halfway between 65535 and level / gain. Level 62000 with gain 1 gives 63767, with gain 2
        // it gives 48267. A tiny gain makes the result exceed int, hence the limit in the next
        // line.
        const double threshold = 65535.0 - (65535.0 - level / analogGainValue) * 0.5;
        p.clipThreshold = int(std::min(threshold, 2147483647.0));
    }
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    // Taken from the run's copy, so setupForRun() has to store that copy before it calls this
    // method.
    const int method = mRunParameters.alignmentMethod;
    const int maxOffset = method == 1 ? options.getMaximumDeepstackOffset() : options.getMaximumIQlrOffset();
    if (method == 0) {
        // Two percent of the resolution in each direction: 300 gives a margin of 6, 4000 gives 80
        // before the limit below.
        p.marginTop = p.marginBottom = roundedMargin(resolutionY * 0.02);
        p.marginLeft = p.marginRight = roundedMargin(resolutionX * 0.02);
    } else if (method == 1) {
        // The option's offset holds at the scanner's largest resolution and shrinks below it.
        const int r = options.getScannerMaxResolution();
        // Avoids a division by zero when the option holds no maximum resolution.
        if (r == 0) {
            p.marginTop = p.marginBottom = p.marginLeft = p.marginRight = 2;
        } else {
            // The division is done in double, so nothing is cut off: resolution 2000 of 4000 with
            // an offset of 10 gives 5.
            p.marginTop = p.marginBottom = roundedMargin(resolutionY / r * maxOffset);
            p.marginLeft = p.marginRight = roundedMargin(resolutionX / r * maxOffset);
        }
    }
    // The lower bound is applied last and wins: a maximum of 1 still gives 2. A margin of 0 stays
    // 0, and when all four are 0 findAlignmentIQLR() does not search.
    for (int* margin : {&p.marginTop, &p.marginBottom, &p.marginLeft, &p.marginRight})
        if (*margin != 0) *margin = std::max(std::min(*margin, maxOffset), 2);
    return p;
}

// ---- run --------------------------------------------------------------------------------------

bool CqvFilterAlignment::setupForRun(const std::vector<CqvBitmapBase*>& inputs)
{
    {
        // The run works on this copy, so a setParameter() call during the run cannot alter it
        // halfway; executePostFull() compares the two at the end.
        QMutexLocker lock(&mParameterMutex);
        mRunParameters = mParameters;
        mRunPostProcessing = mPostProcessing;
    }
    if (!checkInputBitmaps(inputs, mRunParameters.alignmentMethod)) {
        qvDebug("CqvFilterAlignment::setupForRun: invalid input bitmap(s)!");
        return false;
    }
    // Not a failure: with mRunValid false the run still succeeds, but executePostFull() neither
    // measures nor writes offsets.
    mRunValid = inputs.size() >= 2;
    const CqvBitmapBase* first = inputs[0];
    // Only complete bitmaps are measured.
    if (first->getLegalRectBottom() >= 0 && first->getLegalRectBottom() != first->getHeight()) {
        qvDebug("CqvFilterAlignment::setupForRun: legal rectt bottom wrong");
        mRunValid = false;
    }
    if (inputs.size() >= 2
        && (inputs[1]->getWidth() != first->getWidth() || inputs[1]->getHeight() != first->getHeight())) {
        qvDebug(QStringLiteral("CqvFilterAlignment::setupForRun: bitmap sizes wrong %1/%2 vs %3/%4")
                    .arg(first->getWidth())
                    .arg(first->getHeight())
                    .arg(inputs[1]->getWidth())
                    .arg(inputs[1]->getHeight()));
        mRunValid = false;
    }
    if (!mRunValid) return true;

    // Without the header entry the second bitmap counts as exposed with gain 1.
    double gain = 1.0;
    const CqvParameterSet secondHeader = inputs[1]->getParameterSet();
    if (secondHeader.contains("DeepstackFactor")) {
        QString text;
        secondHeader.getString("DeepstackFactor", text);
        bool ok = false;
        // Takes the first word and skips leading blanks, so "2.5 1" gives 2.5.
        gain = text.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty).toDouble(&ok);
        // Not a number counts as outside the range, as does NaN.
        if (!ok || !(gain >= 0.0 && gain <= 4.0)) {
            qvDebug(
                "GqvParam_Warning: CqvFilterAlignment::setupForRun error: analogGainValue input not valid!");
            gain = 0.0;
        }
    }
    mScannerParameters = getFilterParameterScanner(
        mRunParameters.scannerId, gain, first->getResolutionX(), first->getResolutionY());
    // Offsets of an earlier run are dropped from the run's copy only, which makes
    // executePostFull() measure; mParameters keeps them.
    if (!mRunParameters.allowSavedOffsets && !mRunPostProcessing) mRunParameters.offsets.clear();
    return true;
}

bool CqvFilterAlignment::executePre(
    const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!checkInputBitmaps(inputs, mRunParameters.alignmentMethod) || !checkOutputBitmaps(outputs))
        return false;
    // Input and output may be the same bitmap, and then no copy is needed.
    if (outputs[0] != inputs[0]) *outputs[0] = *inputs[0];
    // The earlier check saw the output before the assignment; this one tells whether the copy
    // itself succeeded.
    if (!outputs[0]->isLegal()) {
        qvDebug("CqvFilterAlignment::executePre(): failed to copy bitmap");
        return false;
    }
    return true;
}

void CqvFilterAlignment::writeOffsets(CqvBitmapBase* output, const std::vector<QPoint>& offsets) const
{
    // Read, extended and set back, so the other header entries are kept.
    CqvParameterSet header = output->getParameterSet();
    header.setValue(kOffsetsKey, QVector<QPoint>(offsets.begin(), offsets.end()));
    output->setParameterSet(header);
}

bool CqvFilterAlignment::executePostFull(
    const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    const int method = mRunParameters.alignmentMethod;
    if (!checkInputBitmaps(inputs, method) || !checkOutputBitmaps(outputs)) {
        qvDebug("CqvFilterAlignment::executePostFull error: Invalid input/output bitmap(s)");
        return false;
    }
    // Nothing to measure: the output stays as executePre() left it and the filter counts as up to
    // date.
    if (!mRunValid) {
        QMutexLocker lock(&mParameterMutex);
        setChanged(false);
        return true;
    }
    bool measure = true;
    // Post-processing uses saved offsets even when the parameter does not allow them. Only method
    // 0 can take them over; with method 1 a message is logged and the alignment is computed as
    // usual.
    if ((mRunParameters.allowSavedOffsets || mRunPostProcessing) && !mRunParameters.offsets.empty()) {
        if (method == 0) {
            writeOffsets(outputs[0], mRunParameters.offsets);
            measure = false;
        } else {
            qvDebug("CqvFilterAlignment::executePostFull: reached default case -> report this to Dev "
                    "(position 1)!");
        }
    }
    if (measure) {
        // Exceptions of the work end here as codes: an exhausted allocation, for example, is
        // logged as "out of memory" and fails the run.
        const int code = runDefectStep([&]() {
            if (method == 0) {
                std::vector<QPoint> result;
                const bool found = findAlignmentIQLR(inputs[0], inputs[1], result);
                // Saved for the next run, under the lock because mParameters is shared. A failed
                // search is not saved, or its zero offset would later pass for a measured one.
                if (found && mRunParameters.allowSavedOffsets && !mRunPostProcessing) {
                    QMutexLocker lock(&mParameterMutex);
                    mParameters.offsets = result;
                }
                // Written after a failed search too; the result then holds the single point (0,
                // 0).
                writeOffsets(outputs[0], result);
            } else {
                runDeepstack(inputs, outputs[0]);
            }
            return int(EqvFilterErrorCode_None);
        });
        if (code != EqvFilterErrorCode_None) {
            reportDefectRemovalError(kStepPostFull, code);
            return false;
        }
    }
    QMutexLocker lock(&mParameterMutex);
    // Offsets saved just above count as a difference from the run's copy, and so does a parameter
    // set during the run. A cancelled run also leaves the filter marked as changed.
    setChanged(mParameters != mRunParameters || isCancelled());
    return true;
}

void CqvFilterAlignment::afterRun()
{
    // The next run has to pass through setupForRun() before it can measure again.
    mRunValid = false;
    mScannerParameters = SqvAlignmentScannerParameters();
}

// ---- infrared measurement ---------------------------------------------------------------------

QList<QPair<int, int>> CqvFilterAlignment::ratingTasks(int rowStart, int rowEnd, int blockRows)
{
    QList<QPair<int, int>> tasks;
    if (rowStart >= rowEnd || blockRows <= 0) return tasks;
    // Rounded up, so a partial band at the end counts: rows 0 to 1000 in blocks of 120 make 9
    // bands. 64-bit arithmetic keeps the sums from overflowing.
    const qint64 bands = (qint64(rowEnd) - rowStart + blockRows - 1) / blockRows;
    // A whole number of bands per task, so each task starts on the block grid and the split does
    // not move any block. With 2 bands per task the example gives 0-240, 240-480 and so on up to
    // 960-1000.
    const qint64 rowsPerTask = qint64(blockRows) * rowsPerStrip(int(std::min<qint64>(bands, 2147483647)));
    for (qint64 y = rowStart; y < rowEnd; y += rowsPerTask)
        tasks.append(qMakePair(int(y), int(std::min<qint64>(y + rowsPerTask, rowEnd))));
    return tasks;
}

QList<QList<SqvRatingResultInfo>> CqvFilterAlignment::collectRatings(const QList<QPair<int, int>>& tasks,
    const std::function<QList<SqvRatingResultInfo>(const QPair<int, int>&)>& rate)
{
    // Ordered reduction puts the lists in task order, whichever thread finishes first, so the
    // matcher's input does not depend on timing. The call blocks, which keeps the objects the
    // tasks refer to alive until the last one is done.
    return QtConcurrent::blockingMappedReduced<QList<QList<SqvRatingResultInfo>>>(
        tasks, rate, appendRatings, QtConcurrent::OrderedReduce);
}

bool CqvFilterAlignment::findAlignmentIQLR(
    const CqvBitmapBase* image, const CqvBitmapBase* infrared, std::vector<QPoint>& result)
{
    // One zero offset is in place before anything can fail, so every early return leaves a usable
    // result.
    result.assign(1, QPoint(0, 0));
    const SqvAlignmentScannerParameters& s = mScannerParameters;
    // Without any margin there is no room to shift a block, so nothing can be measured.
    if (s.marginTop == 0 && s.marginBottom == 0 && s.marginLeft == 0 && s.marginRight == 0) return false;
    // Square blocks, 120 up to a resolution of 600 and 150 above. An unknown resolution is
    // reported as 0 and gets 120. Set before the fitting, the matcher and the tasks, which all
    // rely on the same size.
    mBlockHeight = mBlockWidth = maxResolutionDpi(image) <= 600 ? 120 : 150;

    CqvBlockFitting fitting;
    fitting.setBounds(image->getWidth(), image->getHeight());
    fitting.setBlockSize(mBlockHeight, mBlockWidth);
    fitting.setMargins(s.marginTop, s.marginBottom, s.marginLeft, s.marginRight);
    const CqvRotatedRectD whole(std::min(0, image->getWidth()), std::min(0, image->getHeight()),
        std::max(0, image->getWidth()), std::max(0, image->getHeight()), 0.0);
    int count = 0;
    // Tries the inner areas first and stops at the first with at least four blocks. Counts of 2
    // and 5 settle on the second area; if none reaches four, the whole image remains set.
    for (const CqvRotatedRectD& area :
        {shrinkRotatedRect(whole, 10.0), shrinkRotatedRect(whole, 5.0), whole}) {
        fitting.setArea(area);
        int left = 0, top = 0, right = 0, bottom = 0;
        fitting.getUsableRect(left, top, right, bottom);
        count = fitting.countBlocks(fitting.findBestStartRow(), bottom);
        if (count >= 4) break;
    }
    // Too few blocks do not stop the run; whether there is a shift is left to the matcher.
    if (count >= 1 && count <= 3)
        qvDebug(
            "CqvFilterAlignment::findAlignmentIQLR(): Warning only %i usable block for alignment.", count);
    // Read again because the loop's values are gone; the fitting still holds the area tried last.
    int left = 0, top = 0, right = 0, bottom = 0;
    fitting.getUsableRect(left, top, right, bottom);
    const int rowStart = fitting.findBestStartRow();
    const int rowEnd = bottom;

    // Gets the same block size and margins as the fitting, since it rates the blocks the fitting
    // places.
    CqvMatchingIQLR matcher(image, infrared);
    matcher.setBlockSize(mBlockHeight, mBlockWidth);
    matcher.setMargins(s.marginTop, s.marginBottom, s.marginLeft, s.marginRight);

    // The tasks share the matcher and the fitting through pointers, so both must be fully set up
    // before this call.
    const QList<QList<SqvRatingResultInfo>> ratings
        = collectRatings(ratingTasks(rowStart, rowEnd, mBlockHeight),
            [&](const QPair<int, int>& rows) { return rateBlocksIQLR(rows, &matcher, &fitting); });
    // Needs the ratings of all tasks, as one shift is derived for the whole image.
    matcher.match(ratings);
    qint64 rowShift = 0, columnShift = 0;
    if (!matcher.getResult(rowShift, columnShift)) return false;
    qvDebug(QStringLiteral("CqvFilterAlignment::findAlignmentIQLR: found alignments %1x%2.")
                .arg(rowShift)
                .arg(columnShift));
    // Row and column swap places: x is the column shift. A row shift of 2 and a column shift of -1
    // are stored as (-1, 2).
    result[0] = QPoint(int(columnShift), int(rowShift));
    return true;
}

QList<SqvRatingResultInfo> CqvFilterAlignment::rateBlocksIQLR(
    const QPair<int, int>& rows, CqvMatchingIQLR* matcher, CqvBlockFitting* fitting) const
{
    QList<SqvRatingResultInfo> ratings;
    // A block height of 0, the value after a reset, would keep the loop below from ever advancing.
    if (mBlockHeight <= 0) return ratings;
    for (qint64 row = rows.first; row < rows.second; row += mBlockHeight) {
        int first = 0, last = 0;
        const int n = fitting->getRowBlocks(int(row), first, last);
        // Blocks lie side by side from the first column: first 30, width 120 and three blocks give
        // columns 30, 150 and 270.
        for (int i = 0; i < n; ++i)
            ratings.append(matcher->rateBlock(SqvBlockInfo {row, qint64(first) + qint64(i) * mBlockWidth}));
    }
    return ratings;
}
