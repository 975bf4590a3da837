#pragma once

#include <QtCore/QString>

#include <functional>

// A file dropped into a watched folder, held open for reading once it is complete: whatever is
// read, copied, moved or removed afterwards is that one file, whatever comes to stand under its
// name meanwhile. Complete means that no process has it open for writing any more (a read lease
// cannot be had while a writer holds it); where the file system grants no lease, a close after
// the last write seen by inotify, and failing that sizes and times that stay the same for a
// quiet period, decide.
class CqvIncomingFile
{
public:
    enum class EqvWait
    {
        kComplete,
        // the name names no regular file any more (removed, taken back, turned into a link)
        kGone,
        kStopped,
    };
    enum class EqvWriters
    {
        kNone,
        kSome,
        // the file system grants no lease here (network mounts; another user's file without
        // the right to lease it)
        kUnknown,
    };

    explicit CqvIncomingFile(const QString& path);
    ~CqvIncomingFile();
    CqvIncomingFile(const CqvIncomingFile&) = delete;
    CqvIncomingFile& operator=(const CqvIncomingFile&) = delete;

    // Blocks until the file is complete, the name is gone or `stop` says so (asked every tick).
    // `emptyChanged` hears when the file starts or stops being empty: an empty file is never
    // complete. `waits` hears once that the file was not complete when first looked at, before
    // the first wait. A name that comes to name another file before it is complete is followed.
    EqvWait waitUntilComplete(int quietMs, const std::function<bool()>& stop,
        const std::function<void(bool empty)>& emptyChanged, const std::function<void()>& waits = {});
    // Takes the file as it is, without waiting; false when the name names no regular file.
    bool open();
    // Reads the regular file at `path` into the system's cache, for a job that is to read it
    // soon; returns once it is there. Nothing is held.
    static void readAhead(const QString& path);
    // The held file's bytes leave the system's cache (not the disk), on a thread of its own.
    void dropCachedBytes() const;

    bool isOpen() const { return mFd >= 0; }
    const QString& path() const { return mPath; }
    // The name under which a reader opens the held file itself, not what its name names now.
    QString readPath() const;
    qint64 size() const { return mSize; }
    // The taken file's identity.
    quint64 device() const { return mTaken.device; }
    quint64 inode() const { return mTaken.inode; }
    // Whether the path still names the held file and that file still holds what it held when
    // it was taken (see isHeldIntact).
    bool isUnchanged() const;
    // Whether the held file still has the size and the bytes it had when it was taken: a new
    // time stamp alone (touch, a copy tool setting times after its close) is no change; a new
    // time makes the bytes be compared by their checksum.
    bool isHeldIntact() const;
    // Whether the file has been taken (complete, or opened as it is).
    bool isTaken() const { return mTaken.size >= 0; }
    // Whether another process has the held file open for writing.
    EqvWriters writers() const;

    // Copies the held file's bytes to `target` (written beside it and renamed over it, so no
    // half copy shows); on failure `error` says why.
    bool copyTo(const QString& target, QString* error = nullptr) const;
    // Renames the unchanged file to `target` (which it replaces): the copy and the removal in
    // one step. False, with nothing changed, when the file changed or `target` lies on another
    // file system.
    bool moveTo(const QString& target) const;
    // Removes the name when it still names the unchanged held file; false otherwise.
    bool removeIfUnchanged(QString* error = nullptr) const;

private:
    struct SqvLook
    {
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        bool operator==(const SqvLook& other) const
        {
            return device == other.device && inode == other.inode && size == other.size
                && modifiedNs == other.modifiedNs;
        }
    };
    bool lookAtPath(SqvLook& look) const;
    bool lookAtHeld(SqvLook& look) const;
    bool openByPath();
    void close();
    // The checksum of the held file's first `bytes` bytes; false when they cannot all be read.
    bool checksumOfHeld(qint64 bytes, quint32& checksum) const;
    // The file as it is now becomes the taken one.
    bool take(const SqvLook& held);

    QString mPath;
    QByteArray mEncodedPath;
    int mFd = -1;
    qint64 mSize = 0;
    SqvLook mTaken;
    quint32 mTakenChecksum = 0;
};
