#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QtEndian>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

// The host side of a hand-off for the tests: listens on 127.0.0.1:9876 on a thread of its own
// and takes one connection as a host would (reads the header block and the chunks up to the
// terminator, then closes), or misbehaves as asked. Everything it read is kept for the test.
class CqvTestHost
{
public:
    enum class EqvMode
    {
        kHost,
        // takes the connection and then neither reads nor closes
        kNeverRead,
        // reads the whole record but does not close
        kNeverClose,
        // a host that talks back: sends `talkBytes` while it reads the record
        kTalkBack,
        // reads the header block and closes
        kCloseAfterHeader,
    };

    explicit CqvTestHost(EqvMode mode = EqvMode::kHost, qint64 talkBytes = 0) : mMode(mode), mTalkBytes(talkBytes)
    {
        mListener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int on = 1;
        setsockopt(mListener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(9876);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        mListening = bind(mListener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0
            && listen(mListener, 4) == 0;
        if (mListening) mThread = std::thread([this] { run(); });
    }

    ~CqvTestHost()
    {
        mStop = true;
        if (mThread.joinable()) mThread.join();
        if (mListener >= 0) close(mListener);
    }

    bool isListening() const { return mListening; }
    // Waits for the connection to end (on either side) and returns all bytes read.
    QByteArray received()
    {
        if (mThread.joinable()) mThread.join();
        return mBytes;
    }
    int connections() const { return mConnections; }

private:
    // Polls in small steps so that the destructor can end a host that waits.
    bool waitFor(int fd, short events)
    {
        while (!mStop) {
            pollfd p {fd, events, 0};
            const int n = poll(&p, 1, 20);
            if (n > 0) return true;
            if (n < 0) return false;
        }
        return false;
    }

    bool readExactly(int fd, char* to, qint64 count)
    {
        while (count > 0) {
            if (!waitFor(fd, POLLIN)) return false;
            const ssize_t n = read(fd, to, size_t(count));
            if (n <= 0) return false;
            mBytes.append(to, int(n));
            to += n;
            count -= n;
        }
        return true;
    }

    qint32 readInt(int fd, bool& ok)
    {
        char b[4];
        ok = readExactly(fd, b, 4);
        return ok ? qFromBigEndian<qint32>(b) : 0;
    }

    void run()
    {
        if (!waitFor(mListener, POLLIN)) return;
        const int connection = accept4(mListener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) return;
        ++mConnections;
        if (mMode == EqvMode::kNeverRead) {
            waitFor(connection, POLLRDHUP);
            close(connection);
            return;
        }
        std::thread talker;
        if (mMode == EqvMode::kTalkBack)
            talker = std::thread([this, connection] {
                const QByteArray noise(4096, 'x');
                for (qint64 sent = 0; sent < mTalkBytes;) {
                    const ssize_t n = send(connection, noise.constData(), size_t(noise.size()), MSG_NOSIGNAL);
                    if (n <= 0) break;
                    sent += n;
                }
            });
        char buffer[32];
        bool ok = readExactly(connection, buffer, 32);
        if (mMode == EqvMode::kCloseAfterHeader) ok = false;
        while (ok) {
            const qint32 length = readInt(connection, ok);
            if (!ok || length == -1) break;
            if (length == 0) {
                // a cancel: the client closes after it
                char rest[256];
                while (waitFor(connection, POLLIN) && read(connection, rest, sizeof(rest)) > 0) { }
                break;
            }
            QByteArray chunk(length, Qt::Uninitialized);
            ok = readExactly(connection, chunk.data(), length);
        }
        if (talker.joinable()) talker.join();
        if (mMode == EqvMode::kNeverClose) waitFor(connection, POLLRDHUP);
        close(connection);
    }

    EqvMode mMode;
    qint64 mTalkBytes;
    int mListener = -1;
    bool mListening = false;
    std::atomic<bool> mStop {false};
    std::atomic<int> mConnections {0};
    QByteArray mBytes;
    std::thread mThread;
};
