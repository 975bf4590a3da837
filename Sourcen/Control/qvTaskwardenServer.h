#pragma once

#include "Base/qvSingleton.h"

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtGui/QImage>

// The program's side of the job-monitor link to the companion phone app. So far it holds what
// the scan processes hand it: whether a phone is paired and the thumbnail of the latest
// result, kept only while a phone is paired. Listening, pairing and the announcement on the
// local network belong to the job-monitor server itself.
class CqvTaskwardenServer : public QObject, public CqvSingleton<CqvTaskwardenServer>
{
    Q_OBJECT
public:
    CqvTaskwardenServer();
    ~CqvTaskwardenServer() override;

    bool isConnected() const;
    // Keeps the image while a phone is paired; otherwise nothing happens. A scan process calls
    // it from its control's thread.
    void setThumbnail(const QImage& image);
    QImage getThumbnail() const;

signals:
    void signalConnected();
    void signalDisconnected();

protected:
    // Pairing sets it, a closed or failed connection clears it (and the thumbnail with it).
    void setConnected(bool connected);

private:
    mutable QMutex mMutex;
    bool mConnected = false;
    QImage mThumbnail;
};
