#pragma once

#include "Colour/qvReferencePatch.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>
#include <memory>
#include <mutex>
#include <set>

class CqvICCProfile;

// What a printer-profile builder and its creators share, so that a creation may outlive its
// builder: the cancel flag the builder sets and the worker reads, and the results delivered but
// not yet taken over, which are freed with the last owner when no builder took them.
struct SqvPCCreationShare
{
    SqvPCCreationShare() = default;
    SqvPCCreationShare(const SqvPCCreationShare&) = delete;
    SqvPCCreationShare& operator=(const SqvPCCreationShare&) = delete;
    ~SqvPCCreationShare();

    void deliver(CqvICCProfile* profile);
    // True when the profile was delivered and not taken yet; it is the caller's from then on.
    bool take(CqvICCProfile* profile);

    std::atomic<bool> cancelRequested {false};

private:
    std::mutex mMutex;
    std::set<CqvICCProfile*> mUndelivered;
};

// One printer-profile computation on a worker thread: the patches of the reference positions
// that have three measured means, as device RGB and measured Lab arrays, built into a profile
// with a wide-gamut RGB space as source of the gamut mapping.
class CqvPCProfileCreator : public QObject
{
    Q_OBJECT

public:
    // The context of the progress callback; the repeat filter belongs to the creator.
    struct SqvProgressContext
    {
        CqvPCProfileCreator* creator = nullptr;
        const std::atomic<bool>* cancelFlag = nullptr;
        double lastFraction = -1.0;
        int lastPercent = -1;
    };

    // The deviation map is not read. The share's cancel flag is read while computing; the
    // gamut-mapping source is looked up here, on the constructing (GUI) thread.
    CqvPCProfileCreator(const QString& description, const CqvReferenceMap& reference, const CqvPatchValueMap& means,
        const CqvPatchValueMap& deviations, std::shared_ptr<SqvPCCreationShare> share, QObject* parent = nullptr);
    ~CqvPCProfileCreator() override;

    quint64 count() const { return mCount; }
    const double* rgb() const { return mRgb.get(); }
    const double* lab() const { return mLab.get(); }
    QString sourceFolder() const { return mSourceFolder; }

    // Called by the profile build with the overall fraction 0..1: a changed percent (fraction x
    // 99, rounded half away from zero) is emitted with the phase text; the cancel flag's value
    // is returned, false for a repeated fraction.
    static bool reportProgress(void* context, double fraction, const QString& phaseText);

signals:
    void signalFinished();
    void signalResult(CqvICCProfile* profile);
    void signalProgress(int percent, QString phaseText);
    void signalDeltaE(double average, double maximum);

public slots:
    void slotCompute();

private:
    QString mDescription;
    quint64 mCount = 0;
    std::unique_ptr<double[]> mRgb;
    std::unique_ptr<double[]> mLab;
    std::shared_ptr<SqvPCCreationShare> mShare;
    QString mSourceFolder;
    SqvProgressContext mProgress;
};
