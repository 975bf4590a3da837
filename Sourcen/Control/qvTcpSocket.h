#pragma once

#include "Base/qvSingleton.h"

#include <QtCore/QObject>
#include <QtCore/QString>

class QTcpSocket;

// The link to the program that remote-controls an auto-scan run: one TCP connection to the
// host and port of the settings group "AutoScanSettings", over which the program reports its
// status as short coded texts. The link only sends; whatever the peer sends is dropped.
// The object lives on the main thread (it moves there when first made on another thread);
// messages from other threads are queued to it.
class CqvTcpSocket : public QObject, public CqvSingleton<CqvTcpSocket>
{
    Q_OBJECT
public:
    // What the peer sends is read into a buffer of this size and dropped.
    static constexpr qint64 kReadBufferBytes = 4096;
    // Longer texts are refused: status texts are a code and a line.
    static constexpr int kMaxTextBytes = 64 * 1024;

    // Reads the settings once and connects when they name a host and a port.
    explicit CqvTcpSocket(QObject* parent = nullptr);
    ~CqvTcpSocket() override;

    // (Re)connects to the host and port, waiting up to 5000 ms; without a connection there is
    // no socket. Ports 0 and above 65535 are refused.
    void connectTo(const QString& host, uint port);

    // Sends "<code text> <message>"; true when the whole text was written. With
    // `onlyInAutoScan` nothing is sent outside an auto-scan run; with `quitAfter` the closing
    // message follows and the application quits 2000 ms later (not after a failed write). From
    // another thread the message is queued and the answer is whether it could be queued.
    bool sendMessage(int code, const QString& message, bool onlyInAutoScan = false, bool quitAfter = false);

    // The five-digit text of a status code number; "00000" for numbers outside the table.
    static QString codeText(int code);

    // The connection, null when there is none.
    const QTcpSocket* socket() const { return m_socket; }

private slots:
    void slotDropInput();

private:
    bool sendOnOwnThread(int code, const QString& message, bool onlyInAutoScan, bool quitAfter);
    bool writeText(const QString& text);
    void deleteSocket();

    QString m_host;
    uint m_port = 0;
    QTcpSocket* m_socket = nullptr;
};
