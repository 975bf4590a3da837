#pragma once

#include "Colour/qvICCProfile.h"
#include "Colour/qvReferencePatch.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>

#include <memory>

class QThread;
class QWidget;
struct SqvPCCreationShare;

// The printer profile of a printer calibration: the reference and the measured means of the
// printed target go to a worker thread that builds the profile, reporting progress by phase;
// the result, its colour differences and the saved file's path are kept here. The builder may
// be destroyed while a creation runs: it then asks the worker to stop and does not wait, and
// what the worker still delivers is freed without it. GUI thread, except the worker.
class CqvPCCalibration : public QObject
{
    Q_OBJECT

public:
    explicit CqvPCCalibration(QWidget* parent);
    ~CqvPCCalibration() override;

    // Starts a creation on a new worker thread; false (and no thread) when the reference or
    // the means are empty.
    bool createICC(const CqvReferenceMap& reference, const CqvPatchValueMap& means, const CqvPatchValueMap& deviations);
    // The save dialog of the calibration profiles; false without a profile or when no file
    // name was chosen; true otherwise, even when the write failed.
    bool saveICC(const QString& fileName, bool useCustomName);
    // "file:" + the path of the last profile written; empty before.
    QString getProfileName() const { return mSavedPath; }

    const CqvICCProfile& profile() const { return mProfile; }
    double averageDeltaE() const { return mAverageDeltaE; }
    double maximumDeltaE() const { return mMaximumDeltaE; }
    bool isCancelRequested() const;
    // The thread of the last creation while it exists (it deletes itself when finished).
    QThread* workerThread() const;

signals:
    void signalProgressToUI(int percent, QString phaseText);
    void signalContinueAfterICC();

protected slots:
    void slotCancelProcessing();
    void slotProfileCreationFinished(CqvICCProfile* profile);
    void slotSaveDeltaE(double average, double maximum);

private:
    QWidget* mParentWidget = nullptr;
    std::shared_ptr<SqvPCCreationShare> mShare;
    CqvICCProfile mProfile;
    QString mSavedPath;
    CqvReferenceMap mReference;
    CqvPatchValueMap mMean;
    CqvPatchValueMap mDeviation;
    double mAverageDeltaE = -1.0;
    double mMaximumDeltaE = -1.0;
    QPointer<QThread> mThread;
};
