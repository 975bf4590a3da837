#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVector>

// The entries of a preferences archive (a zip file), read whole into memory and checked before
// anything of it is used. The archive is outside input: the central directory and every local
// header must tell the same story (method, flags, name, sizes, checksum), the entries must not
// overlap, and every entry is inflated by our own bounded inflate that stops at its recorded
// size, so that no archive can ask for more memory than the limits below allow.
class CqvPrefsArchive
{
public:
    // Limits on what an archive may bring: preference files are small XML files, and an export
    // for one scanner writes a few of them.
    static constexpr qint64 kMaximumArchiveBytes = 8 * 1024 * 1024;
    static constexpr qint64 kMaximumEntryBytes = 16 * 1024 * 1024;
    static constexpr qint64 kMaximumTotalBytes = 32 * 1024 * 1024;
    static constexpr int kMaximumEntries = 1000;

    enum class EqvStatus
    {
        kRead, // every entry passed the checks
        kUnreadable, // no file, too large, or no zip archive at all
        kRefused // a zip archive, but one that no export writes (the log says why)
    };

    struct SqvEntry
    {
        QString name;
        QByteArray content;
    };

    // Reads and checks the archive file; the entries are only there after kRead.
    EqvStatus load(const QString& archivePath);
    // The same for an archive already in memory.
    EqvStatus read(const QByteArray& zip);

    const QVector<SqvEntry>& entries() const { return m_entries; }
    // Why the last read refused the archive, as the log has it; empty unless kRefused.
    const QString& refusalReason() const { return m_reason; }
    // The entry of that name, or nullptr.
    const SqvEntry* find(const QString& name) const;

    // A name that stays inside the folder it is joined to: no separators, no parent or
    // current-folder parts, no hidden files, no control characters.
    static bool isBareFileName(const QString& name);

private:
    QVector<SqvEntry> m_entries;
    QString m_reason;
};
