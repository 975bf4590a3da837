#include "Control/qvTaskwardenServer.h"

#include <QtCore/QMutexLocker>

CqvTaskwardenServer::CqvTaskwardenServer() = default;

CqvTaskwardenServer::~CqvTaskwardenServer() = default;

bool CqvTaskwardenServer::isConnected() const
{
    QMutexLocker lock(&mMutex);
    return mConnected;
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
