#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtNetwork/QLocalSocket>

// A one-shot client: connects to a named server at construction, sends one request and deletes
// itself when the server answers. A caller deletes an unconnected one itself.
class CqvApplicationClientConnector : public QObject
{
    Q_OBJECT

public:
    explicit CqvApplicationClientConnector(const QString& serverName, QObject* parent = nullptr);
    ~CqvApplicationClientConnector() override;

    bool isConnected() const;
    void sendMessage(const QString& message);

signals:
    void signalMessageSent();

public slots:
    void slotSocketError(QLocalSocket::LocalSocketError error);
    void slotSocketReadyRead();

private:
    bool m_initialised = false;
    QString m_serverName;
    QLocalSocket* m_socket = nullptr;
};
