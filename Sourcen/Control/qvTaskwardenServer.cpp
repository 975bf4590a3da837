#include "Control/qvTaskwardenServer.h"

#include <QtCore/QMutexLocker>

CqvTaskwardenServer::CqvTaskwardenServer() = default;

CqvTaskwardenServer::~CqvTaskwardenServer() = default;

bool CqvTaskwardenServer::isConnected() const
{
    QMutexLocker lock(&mMutex);
    return mConnected;
}

void CqvTaskwardenServer::setConnected(bool connected)
{
    {
        QMutexLocker lock(&mMutex);
        if (mConnected == connected) return;
        mConnected = connected;
        if (!connected) mThumbnail = QImage();
    }
    if (connected)
        emit signalConnected();
    else
        emit signalDisconnected();
}

void CqvTaskwardenServer::setDevice(const QString& name, const QString& token)
{
    mDeviceName = name;
    mDeviceToken = token;
}

void CqvTaskwardenServer::setEntry(int index, int count, const QString& name, const QImage& image)
{
    mEntryIndex = index;
    mEntryCount = count;
    mEntryName = name;
    QMutexLocker lock(&mMutex);
    mThumbnail = image;
}

void CqvTaskwardenServer::setThumbnail(const QImage& image)
{
    QMutexLocker lock(&mMutex);
    if (mConnected) mThumbnail = image;
}

QImage CqvTaskwardenServer::getThumbnail() const
{
    QMutexLocker lock(&mMutex);
    return mThumbnail;
}

void CqvTaskwardenServer::startJobTimer()
{
    mJobTimer.start();
}

qint64 CqvTaskwardenServer::getJobElapsed() const
{
    return mJobTimer.isValid() ? mJobTimer.elapsed() : 0;
}

void CqvTaskwardenServer::sendJobName(const QString& name)
{
    if (name.isEmpty() || !isConnected()) return;
    emit signalStatusMessage(EqvStatus_JobName, {name});
}

void CqvTaskwardenServer::writeByteArrayToSocket(
    int entryProgress, int overallProgress, bool withThumbnail, bool cancelled)
{
    mEntryProgress = entryProgress;
    mOverallProgress = overallProgress;
    if (overallProgress == 0) emit signalStatusMessage(EqvStatus_Entries, {mEntryCount});
    if (entryProgress == 0 && withThumbnail) {
        QImage thumbnail;
        {
            QMutexLocker lock(&mMutex);
            if (mThumbnail.width() > kThumbnailWidth)
                mThumbnail = mThumbnail.scaledToWidth(kThumbnailWidth, Qt::FastTransformation);
            thumbnail = mThumbnail;
        }
        emit signalStatusMessage(EqvStatus_Entry, {mEntryIndex, mEntryName, thumbnail});
    } else {
        emit signalStatusMessage(EqvStatus_Progress, {mEntryIndex, entryProgress});
    }
    if (overallProgress == 100 && withThumbnail) {
        if (cancelled)
            emit signalStatusMessage(EqvStatus_Cancelled, {});
        else
            emit signalStatusMessage(EqvStatus_Duration, {getJobElapsed()});
        mJobFinished = true;
    }
}

void CqvTaskwardenServer::sendPushNotification(int finishedCount, qint64 elapsedMs, bool cancelled)
{
    emit signalPushNotification(finishedCount, elapsedMs, cancelled);
}
