#include "Calibration/qvPCCalibration.h"

#include "Calibration/qvIT8Calibration.h"
#include "Calibration/qvPCProfileCreator.h"
#include "Platform/qvIcm.h"

#include <QtCore/QMetaType>
#include <QtCore/QThread>

CqvPCCalibration::CqvPCCalibration(QWidget* parent)
    : mParentWidget(parent), mShare(std::make_shared<SqvPCCreationShare>()),
      mProfile(NqvIcm::signature("prtr"), NqvIcm::signature("RGB "), NqvIcm::signature("XYZ "))
{
    // The worker's result crosses into the GUI thread as a queued argument.
    qRegisterMetaType<CqvICCProfile*>("CqvICCProfile*");
}

CqvPCCalibration::~CqvPCCalibration()
{
    // A running worker stops at its next progress report; it holds the share, so neither the
    // flag it reads nor the result it delivers needs this object.
    mShare->cancelRequested = true;
}

QThread* CqvPCCalibration::workerThread() const
{
    return mThread.data();
}

bool CqvPCCalibration::isCancelRequested() const
{
    return mShare->cancelRequested.load();
}

bool CqvPCCalibration::createICC(
    const CqvReferenceMap& reference, const CqvPatchValueMap& means, const CqvPatchValueMap& deviations)
{
    mReference = reference;
    mMean = means;
    mDeviation = deviations;
    if (mReference.isEmpty() || mMean.isEmpty()) return false;

    auto* creator = new CqvPCProfileCreator(
        QStringLiteral("placeholderDescription"), mReference, mMean, mDeviation, mShare, nullptr);
    auto* thread = new QThread();
    creator->moveToThread(thread);
    connect(thread, &QThread::started, creator, &CqvPCProfileCreator::slotCompute);
    connect(creator, &CqvPCProfileCreator::signalResult, this, &CqvPCCalibration::slotProfileCreationFinished);
    connect(creator, &CqvPCProfileCreator::signalDeltaE, this, &CqvPCCalibration::slotSaveDeltaE);
    connect(creator, &CqvPCProfileCreator::signalProgress, this, &CqvPCCalibration::signalProgressToUI);
    // The worker ends its own loop: a quit queued to the GUI thread would wait for an event
    // loop that may no longer run when the builder has gone.
    connect(creator, &CqvPCProfileCreator::signalFinished, thread, &QThread::quit, Qt::DirectConnection);
    connect(creator, &CqvPCProfileCreator::signalFinished, creator, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    mThread = thread;
    thread->start(QThread::InheritPriority);
    return true;
}

bool CqvPCCalibration::saveICC(const QString& fileName, bool useCustomName)
{
    CqvIT8Calibration::SqvSaveRules rules;
    rules.dialogParent = nullptr;
    rules.messageParent = mParentWidget;
    rules.logCancel = false;
    rules.logWriteFailure = false;
    return CqvIT8Calibration::saveProfile(mProfile, mSavedPath, fileName, useCustomName, rules);
}

void CqvPCCalibration::slotCancelProcessing()
{
    mShare->cancelRequested = true;
}

void CqvPCCalibration::slotProfileCreationFinished(CqvICCProfile* profile)
{
    // Delivered by a worker or handed in directly: from here on it is this object's to free.
    mShare->take(profile);
    if (profile) {
        mProfile = *profile;
        delete profile;
    }
    emit signalContinueAfterICC();
}

void CqvPCCalibration::slotSaveDeltaE(double average, double maximum)
{
    mAverageDeltaE = average;
    mMaximumDeltaE = maximum;
}
