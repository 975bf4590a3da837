#pragma once

#include <QtNetwork/QTcpSocket>

#include <atomic>
#include <memory>

class CqvHandOffPayload;

// The transport of a hand-off record to the host that started the program: the host listens on
// 127.0.0.1, port 9876, and takes one record per connection (a header block, the payload in
// length-prefixed chunks, a terminator). Any local user may listen on that port, so nothing is
// sent unless the listener belongs to this user. Every wait is bounded: a host that hangs fails
// the transfer instead of the program.
class CqvFileSocket : public QTcpSocket
{
    Q_OBJECT

public:
    static constexpr quint16 kHostPort = 9876;
    // Payload bytes per chunk; with its length 8,192 bytes on the wire.
    static constexpr int kChunkBytes = 8188;

    enum class EqvTransferResult
    {
        kSent,
        // by the user: the host got the cancel block
        kCancelled,
        // not sent whole: no host, another user's listener, a broken or stalled connection
        kFailed,
    };

    // In milliseconds: the connection to be made, a written block to make progress, the host
    // to close after the terminator.
    struct SqvWaitLimits {
        int connectMs = 500;
        int stallMs = 30000;
        int closeMs = 30000;
    };

    // Starts connecting to the host; the payload must outlive the socket.
    CqvFileSocket(CqvHandOffPayload& payload, int height, int width, int colorMode, int bitsPerChannel,
        int resolutionX, int resolutionY, int imageCount, QObject* parent = nullptr);
    ~CqvFileSocket() override;

    // Sends the whole record (see the class comment); blocks until the host has closed the
    // connection, the user cancelled or a bound ran out.
    EqvTransferResult transferCurrentArray();
    // A cancel of the caller's own (the process's) besides the progress dialog's; read before
    // each full chunk.
    void setCancelFlag(const std::atomic<bool>* flag) { mExternalCancel = flag; }
    // Waits at most the connect limit; true once connected to a listener of this user.
    bool connectToOwnHost();
    // Closes the connection and waits, within the close limit, until it is closed.
    void disconnectAndWait();

    static void setWaitLimits(const SqvWaitLimits& limits);
    static SqvWaitLimits waitLimits();

signals:
    void signalTransferProgress(qint64 sent, qint64 payloadSize);

public slots:
    void handleError(QAbstractSocket::SocketError error);

private:
    EqvTransferResult transferRecord();
    void resetConnection();
    bool writeBlock(const char* data, qint64 size);
    bool writeInt(qint32 value);
    // Reads and drops what the host sent, a small buffer at a time, so that nothing it sends
    // piles up in memory.
    void drain();
    bool waitForHostClose();
    bool isCancelled() const;

    int mHeader[7];
    CqvHandOffPayload& mPayload;
    const std::atomic<bool>* mExternalCancel = nullptr;
    std::shared_ptr<std::atomic<bool>> mProgressCancel;
    bool mOwnerChecked = false;
};
