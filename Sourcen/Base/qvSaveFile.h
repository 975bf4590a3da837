#pragma once

#include <QtCore/QFileDevice>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>

class QByteArray;
class QSaveFile;
class QSettings;

// The outcome of writing a file in place: done, or the reason it was not (the system's own
// words, "No space left on device", "Permission denied"); after a failure the old file, or none,
// is there as it was.
struct SqvSaveStatus
{
    bool ok = false;
    QString reason;
    // Whether the temporary file could be made: false when the failure came before any byte.
    bool opened = false;

    explicit operator bool() const { return ok; }
};

// One file that could not be saved, as the user is told of it.
struct SqvSaveFailure
{
    QString path;
    QString reason;
};

// The one way the programs write a settings or XML file in place. The bytes go into a temporary
// file beside the target and only a complete file is renamed over the old one. Qt 5's
// QSaveFile::commit() does not notice a failed flush of its buffer, so a full disk would put an
// empty file in place: here every step (write, flush, sync, rename) is checked and any failure
// discards the temporary file.
namespace NqvSaveFile {
enum EqvReport
{
    EqvReport_user, // a failure is also handed to the registered reporter
    EqvReport_callerOnly // the caller tells the user itself (a message of its own)
};

// Writes `bytes` as the whole new contents of `path`. Given `permissions` are set before the
// first byte is written (a file that only its owner may read).
SqvSaveStatus save(const QString& path, const QByteArray& bytes, EqvReport report = EqvReport_user,
    QFileDevice::Permissions permissions = {});

// The first half of save, for a set of files that replace their old ones together: opens
// `file`, writes, flushes and syncs the bytes; the caller commits once every file of the set is
// staged. On failure the file is cancelled and the reason returned (nobody else is told).
SqvSaveStatus stage(QSaveFile& file, const QByteArray& bytes, QFileDevice::Permissions permissions = {});

// Writes what `settings` holds to its file now (the .conf files of QSettings). Qt keeps the old
// file when the write fails and only marks the object; without this check a setting the user
// changed would be lost at the next start, unseen. A failure goes the way of save's.
SqvSaveStatus syncSettings(QSettings& settings, EqvReport report = EqvReport_user);

// Hands a failure of a save made through stage to the registered reporter.
void reportFailure(const QString& path, const QString& reason);

// Tells the user of failed saves. The programs register one at start (the scanning program a
// message box, the colour server its main window); it is called on the GUI thread, once per
// turn of the event loop with every failure of that turn, never from inside the save. Without
// a reporter a failure is only returned to the caller.
using FailureReporter = std::function<void(const QList<SqvSaveFailure>& failures)>;
void setFailureReporter(FailureReporter reporter);
} // namespace NqvSaveFile
