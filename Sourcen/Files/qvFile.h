#pragma once

#include <QtCore/QIODevice>
#include <QtCore/QString>

#include <limits>

// The one abstract file through which readers and writers reach their bytes, whatever stands
// behind a path: a file on disk, an image held in memory, or a scanner without bytes. File
// objects are made by the path-kind registry (CqvFilePathList::createFilePath); the caller
// owns and deletes them.
class CqvFile
{
public:
    static constexpr quint16 kByteOrderLittle = 0x4949; // "II"
    static constexpr quint16 kByteOrderBig = 0x4d4d; // "MM"

    CqvFile() = default;
    virtual ~CqvFile() = default;
    CqvFile(const CqvFile&) = delete;
    CqvFile& operator=(const CqvFile&) = delete;

    // Byte order back to "II" and the file name cleared; the device is not touched.
    virtual void reset();
    virtual QIODevice* getDevice() = 0;
    // whence 0: from the start, 1: from the current position, 2: from the end (a negative
    // offset counts back from the size, any other means the end). The target is clamped into
    // 0..size; the position reached is returned.
    virtual qint64 seek(qint64 offset, int whence) = 0;
    virtual bool open(QIODevice::OpenMode mode) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // -1 when the file is not open for reading or the arguments are invalid.
    virtual qint64 read(char* data, qint64 maxLength) = 0;
    virtual QByteArray readAll() = 0;
    // -1 when the file is not open for writing, the arguments are invalid or the device
    // failed to take every byte.
    virtual qint64 write(const QByteArray& data) = 0;
    virtual qint64 write(const char* data, qint64 length) = 0;
    virtual qint64 pos() const = 0;
    virtual qint64 size() const = 0;
    // Hands buffered bytes to the device; false when that failed (a full disk).
    virtual bool flush() = 0;
    virtual bool atEnd() const = 0;

    // Readers of multi-byte values in the given byte order ("II", "MM"; 0: the object's own).
    // 0 when the object is not open or fewer bytes than needed could be read.
    quint8 readUInt8();
    quint16 readUInt16(quint16 byteOrder = 0);
    quint32 readUInt32(quint16 byteOrder = 0);
    quint64 readUInt64(quint16 byteOrder = 0);
    // Accepts "II" and "MM" on an open object; anything else leaves the byte order alone.
    bool setByteOrder(quint16 byteOrder);
    quint16 getByteOrder() const { return m_byteOrder; }

    void setFileName(const QString& fileName) { m_fileName = fileName; }
    // The path as the path kind received it, scheme included.
    const QString& fileName() const { return m_fileName; }

    // A file name without folder: at most 200 characters, none of ':', '/', '\'.
    static bool isValidFilename(const QString& fileName);
    // Whether a file can be created in `folder` (probed with the file "validname").
    static bool isFolderWritable(const QString& folder);
    // Why writing `bytes` into `folder` fails now, in the system's words ("Permission denied",
    // "No space left on device", "Read-only file system"); empty when nothing is seen to stop it.
    // A writer that only reports failure names its cause through it.
    static QString writeFailureCause(const QString& folder, qint64 bytes);
    // Keeps the present version of `filePath` as filePath + ".bak" before it is rewritten; the
    // file itself stays.
    static void createBackup(const QString& filePath);
    // A whole text file up to its first zero byte, decoded as UTF-8; null when unreadable, and
    // null with a log line when it is larger than `maximumBytes`.
    static QString readTextFile(const QString& filePath, qint64 maximumBytes = kUnlimitedBytes);
    static constexpr qint64 kUnlimitedBytes = std::numeric_limits<qint64>::max();
    // Renames, also where only the letter case changes on a file system that ignores case;
    // never replaces an existing file.
    static bool renameFile(const QString& source, const QString& target);
    // Moves `from` to `to` unless `to` exists; the check and the move are one step.
    static bool renameWithoutReplacing(const QString& from, const QString& to);

private:
    template<typename T>
    T readOrdered(quint16 byteOrder);

    quint16 m_byteOrder = kByteOrderLittle;
    QString m_fileName;
};
