#include "Platform/qvIncomingFile.h"

#include <QtConcurrent/QtConcurrentMap>
#include <QtCore/QDateTime>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QThreadPool>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <csignal>
#include <cstring>
#include <limits>
#include <numeric>
#include <vector>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>
#include <nmmintrin.h>
#include <zlib.h>

namespace {
// How often the wait looks again without an event: the stop request and a writer that closes on
// a file system without inotify events are seen this late at most.
constexpr int kTickMs = 100;
// The held file's checksum is made in pieces of this many bytes side by side, each read in
// blocks of kChecksumReadBytes: a camera file makes dozens of pieces for the pool's threads,
// and a piece's checksum costs far more than joining it to the others.
constexpr qint64 kChecksumPieceBytes = qint64(4) << 20;
constexpr qint64 kChecksumReadBytes = qint64(1) << 20;

// CRC-32C of a block in three lanes, one over each third (the rest of the block goes to the
// last): the instruction takes three cycles and a new one starts every cycle, so three lanes
// side by side run at three times the speed of one. The lanes go on from block to block.
__attribute__((target("sse4.2"))) void crc32cLanes(const unsigned char* data, std::size_t size, quint32 lanes[3])
{
    const std::size_t third = size / 24 * 8;
    const unsigned char* first = data;
    const unsigned char* second = data + third;
    const unsigned char* last = data + 2 * third;
    std::uint64_t a = lanes[0], b = lanes[1], c = lanes[2];
    for (std::size_t at = 0; at < third; at += 8) {
        std::uint64_t x, y, z;
        std::memcpy(&x, first + at, 8);
        std::memcpy(&y, second + at, 8);
        std::memcpy(&z, last + at, 8);
        a = _mm_crc32_u64(a, x);
        b = _mm_crc32_u64(b, y);
        c = _mm_crc32_u64(c, z);
    }
    for (std::size_t at = 3 * third; at < size; ++at) c = _mm_crc32_u8(quint32(c), data[at]);
    lanes[0] = quint32(a);
    lanes[1] = quint32(b);
    lanes[2] = quint32(c);
}

// CRC-32C over a list of values, in their order.
__attribute__((target("sse4.2"))) quint32 joinedCrc32c(const quint32* values, std::size_t count)
{
    quint32 crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < count; ++i) crc = _mm_crc32_u32(crc, values[i]);
    return ~crc;
}

qint64 modifiedNs(const struct stat& status)
{
    return qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
}

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A lease that a writer's open breaks sends SIGIO to its holder, and SIGIO ends a process that
// does not expect it. The lease is held for two system calls only, but a writer may come in
// between; the colour server has no other use for the signal.
void ignoreLeaseBreaks()
{
    static const bool done = [] {
        struct sigaction current
        { };
        if (::sigaction(SIGIO, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) ::signal(SIGIO, SIG_IGN);
        return true;
    }();
    Q_UNUSED(done);
}

// The inotify watch over the file's folder: it wakes the wait at once when a writer closes the
// file and tells, where no lease can be had, whether a close came after the last write.
class CqvFolderEvents
{
public:
    CqvFolderEvents(const QByteArray& folder, const QByteArray& name) : mName(name)
    {
        mFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (mFd < 0) return;
        if (::inotify_add_watch(mFd, folder.constData(),
                IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE | IN_MOVED_FROM)
            < 0) {
            ::close(mFd);
            mFd = -1;
        }
    }
    ~CqvFolderEvents()
    {
        if (mFd >= 0) ::close(mFd);
    }
    bool isWatching() const { return mFd >= 0; }
    bool writeSeen() const { return mWriteSeen; }
    bool closedAfterWrite() const { return mClosedAfterWrite; }
    // Forgets what was seen: another file has come under the name.
    void reset() { mWriteSeen = mClosedAfterWrite = false; }

    // Waits up to `ms` for events and takes note of those of the file's name.
    void wait(int ms)
    {
        if (mFd < 0) {
            ::usleep(useconds_t(ms) * 1000);
            return;
        }
        struct pollfd poller = {mFd, POLLIN, 0};
        if (::poll(&poller, 1, ms) <= 0) return;
        alignas(struct inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t got = ::read(mFd, buffer, sizeof buffer);
            if (got <= 0) return;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const struct inotify_event*>(buffer + at);
                at += ssize_t(sizeof(struct inotify_event)) + event->len;
                if (event->len == 0 || mName != QByteArray(event->name)) continue;
                if (event->mask & (IN_MODIFY | IN_CREATE)) {
                    mWriteSeen = true;
                    mClosedAfterWrite = false;
                }
                if (event->mask & (IN_CLOSE_WRITE | IN_MOVED_TO)) mClosedAfterWrite = true;
            }
        }
    }

private:
    int mFd = -1;
    QByteArray mName;
    bool mWriteSeen = false;
    bool mClosedAfterWrite = false;
};
} // namespace

CqvIncomingFile::CqvIncomingFile(const QString& path) : mPath(path), mEncodedPath(QFile::encodeName(path)) { }

CqvIncomingFile::~CqvIncomingFile()
{
    close();
}

void CqvIncomingFile::close()
{
    if (mFd >= 0) ::close(mFd);
    mFd = -1;
}

bool CqvIncomingFile::lookAtPath(SqvLook& look) const
{
    struct stat status
    { };
    if (::lstat(mEncodedPath.constData(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    look = {quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size), modifiedNs(status)};
    return true;
}

bool CqvIncomingFile::lookAtHeld(SqvLook& look) const
{
    struct stat status
    { };
    if (mFd < 0 || ::fstat(mFd, &status) != 0) return false;
    look = {quint64(status.st_dev), quint64(status.st_ino), qint64(status.st_size), modifiedNs(status)};
    return true;
}

bool CqvIncomingFile::openByPath()
{
    close();
    // Not through a link, and not stuck on a FIFO that has come under the name.
    mFd = ::open(mEncodedPath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat status
    { };
    if (mFd >= 0 && (::fstat(mFd, &status) != 0 || !S_ISREG(status.st_mode))) close();
    return mFd >= 0;
}

bool CqvIncomingFile::open()
{
    SqvLook held;
    return openByPath() && lookAtHeld(held) && take(held);
}

void CqvIncomingFile::readAhead(const QString& path)
{
    CqvIncomingFile file(path);
    SqvLook look;
    if (!file.openByPath() || !file.lookAtHeld(look)) return;
    // Read in order and waited for, window by window, into nothing: asked for all at once, the
    // reads of the files ahead would queue before those of the running job's own file, which it
    // then waits for. The bytes go to the null device within the system, without a copy here.
    static const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    constexpr size_t kWindowBytes = 4 << 20;
    off_t offset = 0;
    while (nothing >= 0 && offset < look.size && ::sendfile(nothing, file.mFd, &offset, kWindowBytes) > 0) { }
    // Where the system cannot read into the null device, it is asked to read each window in the
    // background (it reads no more than the disk's read-ahead window for one request).
    constexpr off_t kAskedBytes = 128 << 10;
    for (; offset < look.size; offset += kAskedBytes)
        ::posix_fadvise(file.mFd, offset, kAskedBytes, POSIX_FADV_WILLNEED);
}

void CqvIncomingFile::dropCachedBytes() const
{
    // Some 15 ms for a camera file's clean pages, which its caller need not wait for. One thread,
    // never freed: exit does not wait for it.
    static QThreadPool* const droppers = [] {
        auto* pool = new QThreadPool;
        pool->setMaxThreadCount(1);
        return pool;
    }();
    const int fd = mFd >= 0 ? ::fcntl(mFd, F_DUPFD_CLOEXEC, 0) : -1;
    if (fd < 0) return;
    droppers->start([fd] {
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    });
}

bool CqvIncomingFile::take(const SqvLook& held)
{
    mTaken = held;
    mSize = held.size;
    // Made before the job reads the file, not beside it: a time set on the same bytes right after
    // the writer closed it (as `cp -p` and `tar x` do) then leaves the file intact, and bytes
    // changed afterwards still tell the job that its file was rewritten.
    if (checksumOfHeld(held.size, mTakenChecksum)) return true;
    mTaken = SqvLook();
    mSize = 0;
    return false;
}

bool CqvIncomingFile::checksumOfHeld(qint64 bytes, quint32& checksum) const
{
    if (mFd < 0 || bytes < 0) return false;
    // The take waits for it, and the job's load waits for the take: one pass on one core over a
    // camera file (150 MB, some 50 ms) was the longest step before a job could load. The pieces
    // run on the pool, each with its own offsets into the held descriptor; their checksums are
    // joined in file order. The value never leaves the process: it is only compared with one
    // made here the same way, so the processor's own checksum instruction may make it.
    const qint64 pieces = qMax<qint64>(1, (bytes + kChecksumPieceBytes - 1) / kChecksumPieceBytes);
    if (pieces > std::numeric_limits<int>::max()) return false;
    static const bool hardware = __builtin_cpu_supports("sse4.2");
    std::vector<quint32> sums(std::size_t(pieces), 0);
    const auto sumPieces = [&](int first, int end) {
        QByteArray chunk(int(qMin<qint64>(kChecksumReadBytes, bytes)), Qt::Uninitialized);
        for (int piece = first; piece < end; ++piece) {
            const qint64 from = qint64(piece) * kChecksumPieceBytes;
            const qint64 to = qMin(bytes, from + kChecksumPieceBytes);
            quint32 lanes[3] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
            uLong crc = ::crc32(0L, Z_NULL, 0);
            for (qint64 at = from; at < to;) {
                // Whole blocks only (short reads filled up): how the bytes fall into lanes must
                // not depend on what one read call gave.
                const qint64 block = qMin<qint64>(chunk.size(), to - at);
                for (qint64 filled = 0; filled < block;) {
                    const ssize_t got
                        = ::pread(mFd, chunk.data() + filled, size_t(block - filled), off_t(at + filled));
                    if (got < 0 && errno == EINTR) continue;
                    if (got <= 0) return false;
                    filled += got;
                }
                const auto* data = reinterpret_cast<const unsigned char*>(chunk.constData());
                if (hardware)
                    crc32cLanes(data, std::size_t(block), lanes);
                else
                    crc = ::crc32(crc, data, uInt(block));
                at += block;
            }
            sums[std::size_t(piece)] = hardware ? joinedCrc32c(lanes, 3) : quint32(crc);
        }
        return true;
    };
    if (pieces == 1) {
        if (!sumPieces(0, 1)) return false;
    } else {
        // one piece a task on the global pool; the pieces after a failed read are skipped
        std::vector<int> order(static_cast<std::size_t>(pieces));
        std::iota(order.begin(), order.end(), 0);
        std::atomic<bool> failed {false};
        QtConcurrent::blockingMap(order, [&](int piece) {
            if (!failed.load(std::memory_order_relaxed) && !sumPieces(piece, piece + 1))
                failed.store(true, std::memory_order_relaxed);
        });
        if (failed.load()) return false;
    }
    if (hardware) {
        checksum = joinedCrc32c(sums.data(), sums.size());
        return true;
    }
    uLong whole = sums.front();
    for (std::size_t piece = 1; piece < sums.size(); ++piece) {
        const qint64 from = qint64(piece) * kChecksumPieceBytes;
        whole = ::crc32_combine(whole, sums[piece], z_off_t(qMin(bytes, from + kChecksumPieceBytes) - from));
    }
    checksum = quint32(whole);
    return true;
}

bool CqvIncomingFile::isHeldIntact() const
{
    SqvLook held;
    if (!isTaken() || !lookAtHeld(held) || held.size != mTaken.size) return false;
    if (held.modifiedNs == mTaken.modifiedNs) return true;
    quint32 checksum = 0;
    return checksumOfHeld(held.size, checksum) && checksum == mTakenChecksum;
}

QString CqvIncomingFile::readPath() const
{
    return mFd < 0 ? mPath : QStringLiteral("/proc/self/fd/%1").arg(mFd);
}

CqvIncomingFile::EqvWriters CqvIncomingFile::writers() const
{
    if (mFd < 0) return EqvWriters::kUnknown;
    ignoreLeaseBreaks();
    if (::fcntl(mFd, F_SETLEASE, F_RDLCK) == 0) {
        ::fcntl(mFd, F_SETLEASE, F_UNLCK);
        return EqvWriters::kNone;
    }
    return errno == EAGAIN ? EqvWriters::kSome : EqvWriters::kUnknown;
}

CqvIncomingFile::EqvWait CqvIncomingFile::waitUntilComplete(int quietMs, const std::function<bool()>& stop,
    const std::function<void(bool empty)>& emptyChanged, const std::function<void()>& waits)
{
    const QFileInfo info(mPath);
    CqvFolderEvents events(QFile::encodeName(info.absolutePath()), QFile::encodeName(info.fileName()));
    bool empty = false;
    SqvLook last;
    QElapsedTimer unchangedFor;
    bool waited = false;
    const auto wait = [&] {
        if (!waited && waits) waits();
        waited = true;
        events.wait(kTickMs);
    };
    for (;;) {
        if (stop()) return EqvWait::kStopped;
        SqvLook byPath, held;
        if (!lookAtPath(byPath)) return EqvWait::kGone;
        if (!lookAtHeld(held) || held.device != byPath.device || held.inode != byPath.inode) {
            // Nothing has been read yet: the job is for whatever file the name names now.
            if (!openByPath() || !lookAtHeld(held)) {
                // Gone meanwhile (the next look says so), or not readable yet: copy tools may
                // set the permissions last.
                wait();
                continue;
            }
            events.reset();
            last = SqvLook();
        }
        const EqvWriters writing = writers();
        // Empty while a writer has it open is only not yet written; empty with nobody at it
        // is what the user is to hear of.
        const bool nowEmpty = held.size == 0 && writing != EqvWriters::kSome;
        if (nowEmpty != empty) {
            empty = nowEmpty;
            if (emptyChanged) emptyChanged(empty);
        }
        if (held.size > 0) {
            bool complete = false;
            switch (writing) {
            case EqvWriters::kNone:
                complete = true;
                break;
            case EqvWriters::kSome:
                break;
            case EqvWriters::kUnknown:
                if (events.isWatching() && events.closedAfterWrite()) {
                    complete = true;
                } else if (!(events.isWatching() && events.writeSeen())) {
                    // Nobody seen writing it: its size and time must stay put for the quiet
                    // period, which a file last written that long ago has already done.
                    if (!(held == last)) {
                        last = held;
                        unchangedFor.start();
                    }
                    const qint64 age = QDateTime::currentMSecsSinceEpoch() - held.modifiedNs / 1000000;
                    complete = unchangedFor.elapsed() >= quietMs || age >= quietMs;
                }
                break;
            }
            // A file that cannot be read to its end now is looked at again.
            if (complete && take(held)) return EqvWait::kComplete;
        }
        wait();
    }
}

bool CqvIncomingFile::isUnchanged() const
{
    SqvLook byPath;
    return mFd >= 0 && lookAtPath(byPath) && byPath.device == mTaken.device && byPath.inode == mTaken.inode
        && isHeldIntact();
}

bool CqvIncomingFile::copyTo(const QString& target, QString* error) const
{
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return false;
    };
    if (mFd < 0) return fail(QStringLiteral("the file is not open"));
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail(out.errorString());
    // The kernel copies between the descriptors (sharing blocks where the file system can); read
    // and write where it cannot. The offsets are our own, so a reader of the held file is not
    // disturbed.
    loff_t from = 0;
    const loff_t end = loff_t(mSize);
    while (from < end) {
        const ssize_t copied = ::copy_file_range(mFd, &from, out.handle(), nullptr, size_t(end - from), 0);
        if (copied > 0) continue;
        if (copied == 0) break;
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
            const int why = errno;
            out.cancelWriting();
            return fail(errnoText(why));
        }
        break;
    }
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    while (from < end) {
        const ssize_t got = ::pread(mFd, chunk.data(), size_t(qMin<loff_t>(chunk.size(), end - from)), from);
        if (got <= 0) {
            const int why = got < 0 ? errno : 0;
            out.cancelWriting();
            return fail(why ? errnoText(why) : QStringLiteral("the file became shorter while it was copied"));
        }
        if (out.write(chunk.constData(), got) != got) {
            const QString why = out.errorString();
            out.cancelWriting();
            return fail(why);
        }
        from += got;
    }
    // Rewritten in place meanwhile (not replaced by a rename): the copy would be neither the
    // original nor the new file.
    if (!isHeldIntact()) {
        out.cancelWriting();
        return fail(QStringLiteral("the file was rewritten while it was copied"));
    }
    if (!out.commit()) return fail(out.errorString());
    return true;
}

bool CqvIncomingFile::moveTo(const QString& target) const
{
    if (!isUnchanged()) return false;
    const QByteArray to = QFile::encodeName(target);
    if (::rename(mEncodedPath.constData(), to.constData()) != 0) return false;
    // Another file may have come under the name between the look and the rename: it goes back.
    struct stat status
    { };
    if (::lstat(to.constData(), &status) == 0 && quint64(status.st_ino) == mTaken.inode
        && quint64(status.st_dev) == mTaken.device)
        return true;
    ::renameat2(AT_FDCWD, to.constData(), AT_FDCWD, mEncodedPath.constData(), RENAME_NOREPLACE);
    return false;
}

bool CqvIncomingFile::removeIfUnchanged(QString* error) const
{
    if (!isUnchanged()) {
        if (error) *error = QStringLiteral("the file has changed or been replaced since it was read");
        return false;
    }
    if (::unlink(mEncodedPath.constData()) == 0) return true;
    if (error) *error = errnoText(errno);
    return false;
}
