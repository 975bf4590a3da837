/*
 * Packs the usable patches into two arrays while being constructed, then builds the printer
 * profile from them in one blocking call on the worker thread. The build calls back into
 * reportProgress, which sends percentages out as signals and hands the cancel flag back. The
 * result is recorded in the share before it is announced, so its ownership is settled even when no
 * receiver is left.
 */
#include "Calibration/qvPCProfileCreator.h"

#include "Base/qvSingleton.h"
#include "Colour/qvEngineList.h"
#include "Colour/qvICCProfile.h"

#include <cmath>
#include <limits>

namespace {
const QString kSourceName = QStringLiteral("WideGamutRGB.icc");
} // namespace

SqvPCCreationShare::~SqvPCCreationShare()
{
    // Only profiles that nobody took are still in the set, because take() erases the pointer it
    // hands over.
    for (CqvICCProfile* profile : mUndelivered) delete profile;
}

void SqvPCCreationShare::deliver(CqvICCProfile* profile)
{
    // Null is not recorded, so a later take(nullptr) returns false.
    if (!profile) return;
    std::lock_guard<std::mutex> lock(mMutex);
    mUndelivered.insert(profile);
}

bool SqvPCCreationShare::take(CqvICCProfile* profile)
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mUndelivered.erase(profile) > 0;
}

CqvPCProfileCreator::CqvPCProfileCreator(const QString& description, const CqvReferenceMap& reference,
    const CqvPatchValueMap& means, const CqvPatchValueMap&, std::shared_ptr<SqvPCCreationShare> share, QObject* parent)
    : QObject(parent), mDescription(description), mShare(std::move(share))
{
    mProgress.creator = this;
    // This raw pointer stays valid because mShare keeps the share alive as long as the creator.
    mProgress.cancelFlag = mShare ? &mShare->cancelRequested : nullptr;
    if (!reference.isEmpty() && !means.isEmpty()) {
        // Only positions with three means give a patch: an unmeasured one has no Lab to pair.
        quint64 usable = 0;
        // Counts with the same test as the filling loop below; if the two differed, the arrays
        // would be overrun or left partly unset.
        for (auto it = reference.cbegin(); it != reference.cend(); ++it) {
            const auto mean = means.constFind(it.key());
            if (mean != means.cend() && mean->size() == 3) ++usable;
        }
        if (usable > 0) {
            mRgb.reset(new double[usable * 3]);
            mLab.reset(new double[usable * 3]);
            for (auto it = reference.cbegin(); it != reference.cend(); ++it) {
                const auto mean = means.constFind(it.key());
                if (mean == means.cend() || mean->size() != 3) continue;
                for (size_t c = 0; c < 3; ++c) {
                    // Patch n fills elements 3n to 3n + 2 in both arrays, so the third patch (n =
                    // 2) is at 6, 7 and 8.
                    mRgb[mCount * 3 + c] = it.value().rgb()[c];
                    mLab[mCount * 3 + c] = (*mean)[c];
                }
                ++mCount;
            }
        }
    }
    // The folder of the listed profile of that name ("file:" and the name taken out), or empty.
    mSourceFolder = CqvSingleton<CqvEngineList>::instance().findProfilePath(kSourceName);
    mSourceFolder.remove(QStringLiteral("file:"));
    mSourceFolder.remove(kSourceName);
}

CqvPCProfileCreator::~CqvPCProfileCreator() = default;

bool CqvPCProfileCreator::reportProgress(void* context, double fraction, const QString& phaseText)
{
    auto* progress = static_cast<SqvProgressContext*>(context);
    if (!progress) return false;
    if (fraction == progress->lastFraction) return false;
    const double scaled = fraction * 99.0;
    // Fraction 0.5 gives 49.5 and so 50; fraction 1.0 gives 99, so the build itself never reports
    // 100.
    const int percent = int(scaled >= 0.0 ? std::floor(scaled + 0.5) : std::ceil(scaled - 0.5));
    if (percent != progress->lastPercent) {
        if (progress->creator) emit progress->creator->signalProgress(percent, phaseText);
        progress->lastPercent = percent;
    }
    progress->lastFraction = fraction;
    return progress->cancelFlag && progress->cancelFlag->load();
}

void CqvPCProfileCreator::slotCompute()
{
    double average = -1.0, maximum = -1.0;
    CqvICCProfile* result = nullptr;
    // A count that does not fit the build's int makes no profile rather than a wrapped one.
    if (mCount <= quint64(std::numeric_limits<int>::max())) {
        const QByteArray description = mDescription.toUtf8();
        result = CqvICCProfile::newPrinterProfile(description.constData(), mRgb.get(), mLab.get(), int(mCount), true,
            mSourceFolder, kSourceName, &average, &maximum, &CqvPCProfileCreator::reportProgress, &mProgress,
            "calibrationLog.txt");
    }
    if (mShare)
        mShare->deliver(result);
    else
        delete result, result = nullptr;
    // The order matters: the colour differences must be stored before the result lets the builder
    // continue, and signalFinished comes last because it ends the thread's loop and schedules this
    // object's deletion. Without a build both differences stay -1.
    emit signalDeltaE(average, maximum);
    emit signalResult(result);
    emit signalFinished();
}
