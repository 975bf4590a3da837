/*
 * Judges the measured patch tables of an IT8 target and prunes them. A new slide's deviations and
 * grey scale are judged first, from tables passed in as arguments; the caller then merges them
 * into the kept reference, mean and deviation tables. On the kept tables the order matters:
 * removeUnneededData cuts reference and deviations down to the patches with a mean,
 * removeOutOfOrderPatches drops outliers from the colour ramps, and the check without arguments
 * averages what is left. Patches leave all three tables together, so a key that drops out of the
 * ramps no longer counts in the average.
 */
#include "Calibration/qvIT8AutoMgr.h"

#include "Base/qvLogFile.h"
#include "Colour/qvRegression.h"
#include "Options/qvFilterOptions.h"

#include <array>
#include <memory>

namespace {
// The limits are single-precision constants of the original measurement: 0.09 is a little
// above 0.09 as double, 0.02 and 0.03 a little below.
const double kMaxDeviation = double(0.09f);
const double kMeanDeviationAdvanced = double(0.03f);
const double kMeanDeviationStandard = double(0.02f);
constexpr double kMinCorrelation = 0.9;
constexpr double kMinSlope = 0.001;
constexpr double kMaxSlope = 0.1;

// Read from the options at each call, not cached. The value selects the left-out patches, the
// limits and the ramp layout, so it has to stay the same from the measurement of a slide to the
// last check.
int targetType()
{
    return CqvFilterOptions::instance().getIT8CalibrationMode();
}

// The key holds the row as a character code and the column as a number: ('Z', 5) gives "Z5".
QString patchName(const CqvPatchKey& key)
{
    return QString(QChar(key.first)) + QString::number(key.second);
}

// Every channel of the current patch lies on the ramp's side of the previous one.
bool inOrder(const std::vector<double>& previous, const std::vector<double>& current, bool falling, int firstChannel)
{
    // A wrong channel count is logged but does not stop the comparison; the smaller size taken
    // next keeps the index inside both vectors. Equal values count as in order: falling, 0.8 after
    // 0.8 passes and 0.81 after 0.8 fails.
    if (previous.size() != 3 || current.size() != 3) qvDebug("Uuuuupsi!");
    const size_t n = std::min(previous.size(), current.size());
    for (size_t k = size_t(firstChannel); k < n; ++k)
        if (falling ? current[k] > previous[k] : current[k] < previous[k]) return false;
    return true;
}
} // namespace

void CqvIT8AutoMgr::setTables(const CqvReferenceMap& reference, const CqvPatchValueMap& mean, const CqvPatchValueMap& stdDev)
{
    mReference = reference;
    mMean = mean;
    mStdDev = stdDev;
}

// Type 2 leaves out T31 to X31 and T34 to X34, while S31 still counts. Type 3 leaves out J from
// column 68 on, and G49 and G50. For other types Z1 to Z18 count and a Z patch outside that range
// does not.
bool CqvIT8AutoMgr::isLeftOutOfHomogenity(const CqvPatchKey& key, int type)
{
    if (type == 2) return (key.second == 31 || key.second == 34) && key.first >= 'T' && key.first <= 'X';
    if (type == 3)
        return (key.first == 'J' && key.second >= 68) || (key.first == 'G' && (key.second == 49 || key.second == 50));
    return key.first == 'Z' && (key.second < 1 || key.second > 18);
}

bool CqvIT8AutoMgr::checkPatchHomogenity(const CqvPatchValueMap& stdDev)
{
    // Nothing to compare is a failure, not a pass; the same holds further down when no patch has
    // three values.
    if (mReference.isEmpty() || stdDev.isEmpty()) return false;
    const int type = targetType();
    double largest[3] = {0, 0, 0};
    CqvPatchKey where[3];
    int compared = 0;
    for (auto it = mReference.cbegin(); it != mReference.cend(); ++it) {
        if (isLeftOutOfHomogenity(it.key(), type)) continue;
        const auto found = stdDev.constFind(it.key());
        if (found == stdDev.cend() || found->size() != 3) continue;
        // The first compared patch seeds all three maxima, so each channel has a valid patch name
        // for the error line. The strict comparison keeps the earliest patch in key order when two
        // share the same maximum.
        for (int k = 0; k < 3; ++k)
            if (compared == 0 || (*found)[size_t(k)] > largest[k]) {
                largest[k] = (*found)[size_t(k)];
                where[k] = it.key();
            }
        ++compared;
    }
    if (compared == 0) return false;
    QString text = QStringLiteral("Measured maximum deviations: ");
    bool ok = true;
    // Stops at the first channel over the limit, so after an error the logged line ends with that
    // channel's value. One patch is enough to fail here, unlike in the averaged check below.
    for (int k = 0; k < 3 && ok; ++k) {
        text += QString::number(largest[k], 'g', 6) + QLatin1Char(' ');
        if (largest[k] > kMaxDeviation) {
            qvDebug(QStringLiteral("CqvIT8AutoMgr::checkPatchHomogenity error: patch %1%2 ")
                        .arg(QChar(where[k].first))
                        .arg(where[k].second));
            ok = false;
        }
    }
    qvDebug(text);
    return ok;
}

bool CqvIT8AutoMgr::checkGrayScaleLinearity(const CqvPatchValueMap& mean)
{
    if (mReference.isEmpty() || mean.isEmpty()) return false;
    const bool standard = targetType() == 1;
    std::array<std::unique_ptr<CqvRegression>, 3> lines;
    for (auto& line : lines) line = std::make_unique<CqvRegression>(quint64(mReference.size()), 0, 1, 1);
    for (auto it = mReference.cbegin(); it != mReference.cend(); ++it) {
        // Patches outside Z1 to Z18 are skipped, and so are those of target types other than 1;
        // slotMeasure calls this check for neither type 2 nor type 3.
        if (!standard || it.key().first != 'Z' || it.key().second < 1 || it.key().second > 18) continue;
        const auto found = mean.constFind(it.key());
        if (found == mean.cend() || found->size() != 3) continue;
        // One line per channel: the reference Y is the abscissa and the channel's measured mean
        // the ordinate.
        for (int k = 0; k < 3; ++k) lines[size_t(k)]->addSample(it.value().xyz()[1], (*found)[size_t(k)]);
    }
    double correlation[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k)
        if (!lines[size_t(k)]->fit(&correlation[k])) return false;
    // The sign matters: a channel that falls while Y rises has a negative correlation and fails as
    // well.
    for (double r : correlation)
        if (r < kMinCorrelation) return false;
    for (const auto& line : lines) {
        // Index 1 is the slope, the rise of the mean per unit of Y. At 0.01 a step of 50 in Y
        // raises the mean by 0.5 and passes; a nearly flat line with 0.0005 fails even when its
        // correlation is good.
        double coefficients[2];
        if (!line->getCoefficients(coefficients, 2) || coefficients[1] < kMinSlope || coefficients[1] > kMaxSlope)
            return false;
    }
    return true;
}

// The mean table is the master. Run this after the new means are merged, otherwise the reference
// entries of the slide just measured would be erased. erase returns the next iterator, which keeps
// both loops valid.
void CqvIT8AutoMgr::removeUnneededData()
{
    qvDebug("CqvIT8AutoMgr::removeUnneededData");
    for (auto it = mReference.begin(); it != mReference.end();)
        it = mMean.contains(it.key()) ? std::next(it) : mReference.erase(it);
    for (auto it = mStdDev.begin(); it != mStdDev.end();)
        it = mMean.contains(it.key()) ? std::next(it) : mStdDev.erase(it);
}

void CqvIT8AutoMgr::removeReportedPatch(const CqvPatchKey& key)
{
    qvDebug(QStringLiteral("Removing patch %1").arg(patchName(key)));
    removePatch(key);
}

// Removes the key from all three tables to keep them in step. A missing entry is just logged and
// does not prevent the other removals.
void CqvIT8AutoMgr::removePatch(const CqvPatchKey& key)
{
    if (!mMean.remove(key)) qvDebug("No entry in mean map");
    if (!mStdDev.remove(key)) qvDebug("No entry in stddev map");
    if (!mReference.remove(key)) qvDebug("No entry in ref map");
}

// Walks down the column with the last two accepted patches in hand, to decide which of two
// neighbours is the outlier. Falling 0.9, 0.8, 0.85: 0.85 breaks the order against 0.8 but fits
// below 0.9, so 0.8 goes. With 0.95 as the third value it does not fit 0.9 either, so 0.95 goes.
void CqvIT8AutoMgr::removeOutOfOrderInColumn(int column, bool falling)
{
    std::vector<double> previous(3, 0.0), beforePrevious(3, 0.0);
    CqvPatchKey previousKey;
    int found = 0;
    for (int row = 'A'; row <= 'X'; ++row) {
        const CqvPatchKey key(row, column);
        const auto it = mMean.constFind(key);
        if (it == mMean.cend()) continue;
        // Copied, because the patch may be removed from the map below while its values are still
        // needed.
        const std::vector<double> current = *it;
        ++found;
        if (found == 1) {
            previous = current;
            previousKey = key;
        } else if (inOrder(previous, current, falling, 0)) {
            beforePrevious = previous;
            previous = current;
            previousKey = key;
        } else if (found == 2) {
            // The second patch breaks the order: the first row is taken as the outlier.
            removeReportedPatch(CqvPatchKey('A', column));
            beforePrevious = previous;
            previous = current;
            previousKey = key;
        } else if (inOrder(beforePrevious, current, falling, 0)) {
            // beforePrevious stays as it is: the patch before the removed one is still the
            // predecessor of the new previous patch.
            removeReportedPatch(previousKey);
            previous = current;
            previousKey = key;
        } else {
            removeReportedPatch(key);
        }
    }
}

void CqvIT8AutoMgr::removeOutOfOrderInRow(int row)
{
    // Row C of the third slide may rise in its first channel.
    const int firstChannel = row == 'C' ? 1 : 0;
    std::vector<double> previous(3, 0.0);
    // Simpler than the column walk: from column 51 on, the patch that breaks the order is itself
    // removed and previous stays. Falling 0.9, 0.8, 0.85, 0.7 loses 0.85, and 0.7 is then compared
    // with 0.8.
    for (int column = 49; column <= 72; ++column) {
        const CqvPatchKey key(row, column);
        const auto it = mMean.constFind(key);
        if (it == mMean.cend()) continue;
        const std::vector<double> current = *it;
        if (column == 49 || inOrder(previous, current, true, firstChannel)) {
            previous = current;
        } else if (column == 50) {
            removeReportedPatch(CqvPatchKey(row, 49));
            previous = current;
        } else {
            removeReportedPatch(key);
        }
    }
}

void CqvIT8AutoMgr::removeOutOfOrderPatches()
{
    // Type 2 has its ramps in columns 25 to 34, falling from row A to X except in columns 32 and
    // 34, which rise. The other branch reads rows A to H of the third slide, so for type 3 that
    // slide must have been merged before.
    if (targetType() == 2) {
        for (int column = 25; column <= 34; ++column)
            removeOutOfOrderInColumn(column, column != 32 && column != 34);
        return;
    }
    for (int row = 'A'; row <= 'H'; ++row) removeOutOfOrderInRow(row);
}

bool CqvIT8AutoMgr::checkPatchHomogenity()
{
    const int type = targetType();
    // An average of 0.025 passes for types 2 and 3 but fails for the others.
    const double limit = type == 2 || type == 3 ? kMeanDeviationAdvanced : kMeanDeviationStandard;
    if (mReference.isEmpty() || mStdDev.isEmpty()) return false;
    double sum[3] = {0, 0, 0};
    int above[3] = {0, 0, 0}, below[3] = {0, 0, 0};
    int n = 0;
    for (auto it = mReference.cbegin(); it != mReference.cend(); ++it) {
        if (isLeftOutOfHomogenity(it.key(), type)) continue;
        const auto found = mStdDev.constFind(it.key());
        if (found == mStdDev.cend() || found->size() != 3) continue;
        for (int k = 0; k < 3; ++k) {
            const double v = (*found)[size_t(k)];
            sum[k] += v;
            // These counts go to the log and have no part in the result, which depends on the
            // averages alone.
            ++(v > limit ? above[k] : below[k]);
        }
        ++n;
    }
    // Guards the divisions by n below and reports a failure when no patch could be used.
    if (n == 0) return false;
    QString means = QStringLiteral("Measured std deviations: ");
    QString aboveText = QStringLiteral("Num patches above allowed mean std deviation: ");
    QString belowText = QStringLiteral("Num patches below allowed mean std deviation: ");
    for (int k = 0; k < 3; ++k) {
        means += QString::number(sum[k] / n, 'g', 6) + QLatin1Char(' ');
        aboveText += QString::number(above[k]) + QLatin1Char(' ');
        belowText += QString::number(below[k]) + QLatin1Char(' ');
    }
    bool ok = true;
    for (int k = 0; k < 3 && ok; ++k) {
        const double mean = sum[k] / n;
        if (mean > limit) {
            qvDebug(QStringLiteral("CqvIT8AutoMgr::checkPatchHomogenity error: value of average standard deviation in "
                                   "%1. channel (%2) exceeds allowed value %3")
                        .arg(k + 1)
                        .arg(mean)
                        .arg(limit));
            ok = false;
        }
    }
    qvDebug(means);
    qvDebug(aboveText);
    qvDebug(belowText);
    return ok;
}
