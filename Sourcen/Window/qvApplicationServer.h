#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtNetwork/QLocalSocket>

class QLocalServer;

// The local server of a program that allows one running instance, and the reading of the
// requests other programs send it ("--show", "--showAndReload", "--shutdown").
//
// The server listens on a full path in the user's runtime folder (the program's private
// temporary folder without one) and only for the user: another user can neither reach it nor
// have a stale name removed for him. A connection whose peer runs under another uid is dropped.
class CqvApplicationServer : public QObject
{
    Q_OBJECT

public:
    explicit CqvApplicationServer(const QString& serverName, QObject* parent = nullptr);
    ~CqvApplicationServer() override;

    // The socket path of a server name: "<runtime folder>/<name>".
    static QString serverPath(const QString& serverName);

    // Writes the message block of `text`, waits up to 30 s until it is written and flushes.
    static void writeMessage(QLocalSocket* socket, const QString& text);

    // Sends "--show" over the client socket to a running server; the reply is not awaited.
    void sendShowMessage();
    // Sends the held-back "done" to the client that asked for the shutdown, once the program
    // has stopped; nothing when no request is waiting.
    void answerShutdownRequest();

signals:
    void signalShowAndRaise();
    void signalShutdown();
    void signalShowAndReload();

public slots:
    void slotNewLocalSocketConnection();
    void slotSocketReadyRead();
    void slotSocketError(QLocalSocket::LocalSocketError error);
    void slotSocketDisconnected();

protected:
    bool m_initialised = true;
    QString m_serverName;
    QLocalServer* m_localServer = nullptr;
    QLocalSocket* m_shutdownRequester = nullptr;
    QLocalSocket* m_clientSocket = nullptr;
    // The descriptor of the instance lock beside the socket (-1 without one): held while this
    // process owns the server name and let go only after the socket is removed, so that the
    // next instance never finds a name it could take for stale while this one still listens.
    int m_instanceLock = -1;
};
