#pragma once

#include <QtCore/QtGlobal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

// A TCP listener on 127.0.0.1 that runs in a child process as another user (the tests run as
// root and take uid 65534, "nobody"): what another local user's program on the host port looks
// like. It accepts one connection and reads it to its end; the parent learns how many bytes
// arrived. The child makes only system calls, as a child of a threaded process must.
class CqvForeignListener
{
public:
    ~CqvForeignListener() { stop(); }

    // Listens on `port` (0: any) as `uid`; false when the child could not get there.
    bool start(quint16 port, uid_t uid)
    {
        int ready[2], counted[2];
        if (pipe(ready) != 0) return false;
        if (pipe(counted) != 0) return false;
        mPid = fork();
        if (mPid < 0) return false;
        if (mPid == 0) runChild(port, uid, ready[1], counted[1]);
        close(ready[1]);
        close(counted[1]);
        mCounted = counted[0];
        quint16 bound = 0;
        const bool ok = readAll(ready[0], &bound, sizeof(bound), 10000) && bound != 0;
        close(ready[0]);
        mPort = bound;
        return ok;
    }

    quint16 port() const { return mPort; }

    // The bytes of the accepted connection once the far side closed it; -1 when none was
    // accepted and closed within `timeoutMs`.
    qint64 received(int timeoutMs)
    {
        qint64 count = -1;
        return readAll(mCounted, &count, sizeof(count), timeoutMs) ? count : -1;
    }

    void stop()
    {
        if (mPid > 0) {
            kill(mPid, SIGKILL);
            waitpid(mPid, nullptr, 0);
            mPid = -1;
        }
        if (mCounted >= 0) close(mCounted);
        mCounted = -1;
    }

private:
    static bool readAll(int fd, void* to, size_t size, int timeoutMs)
    {
        char* at = static_cast<char*>(to);
        while (size > 0) {
            pollfd p {fd, POLLIN, 0};
            if (poll(&p, 1, timeoutMs) <= 0) return false;
            const ssize_t n = read(fd, at, size);
            if (n <= 0) return false;
            at += n;
            size -= size_t(n);
        }
        return true;
    }

    [[noreturn]] static void runChild(quint16 port, uid_t uid, int ready, int counted)
    {
        // The socket is made as the other user: the tables name the user that made it.
        if (setgid(uid) != 0 || setuid(uid) != 0) _exit(1);
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) _exit(1);
        if (listen(listener, 4) != 0) _exit(1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        const quint16 bound = ntohs(address.sin_port);
        if (write(ready, &bound, sizeof(bound)) != ssize_t(sizeof(bound))) _exit(1);
        const int connection = accept(listener, nullptr, nullptr);
        qint64 count = 0;
        char buffer[4096];
        ssize_t n = 0;
        while (connection >= 0 && ((n = read(connection, buffer, sizeof(buffer))) > 0 || (n < 0 && errno == EINTR)))
            count += n > 0 ? n : 0;
        if (write(counted, &count, sizeof(count)) != ssize_t(sizeof(count))) _exit(1);
        pause();
        _exit(0);
    }

    pid_t mPid = -1;
    int mCounted = -1;
    quint16 mPort = 0;
};
