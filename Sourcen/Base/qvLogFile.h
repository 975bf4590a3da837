#pragma once

#include "Base/qvSingleton.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <mutex>

class QFile;

// The two global entry points of the log. Both write "qvDebug: " + the text as one line of
// the log file, never throw and return nothing. Outside text (a path, a name from a file)
// always goes in as an argument, never as the format.
void qvDebug(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
void qvDebug(const QString& text);

// "Errorcode: <text> (<code>)" for the system's numbered error codes.
QString errorCodeText(int code);
// Writes the preferences block: what the registered writer logs (the global options' temporary
// path, RAM limit and colour-management settings), or an empty block when none is registered.
void logPreferences();

// What the log needs from the layers above it, registered by them at start. Unregistered, the
// log still works: a plain preferences block, and no box when the log cannot be opened.
namespace NqvLogHooks {
// Writes the preferences block through qvDebug.
using PreferencesWriter = void (*)();
// Tells the user that the log at `path` (a plain path) could not be opened; called on the GUI
// thread.
using OpenFailureReporter = void (*)(const QString& path);
void setPreferencesWriter(PreferencesWriter writer);
void setOpenFailureReporter(OpenFailureReporter reporter);
} // namespace NqvLogHooks

// The log file "LogFile.txt" in the user data folder. It opens itself on the first line of the
// process: an oversized log (over 1 MiB) is first copied into "PrevLogFiles", a fresh log
// begins with a support section, and every opening writes a banner. Lines logged before the
// log is open, from any thread, wait in a queue and follow the banner. Any thread may log;
// lines never interleave.
class CqvLogFile : public CqvSingleton<CqvLogFile>
{
    friend class CqvSingleton<CqvLogFile>;

public:
    // A log in `folder` that is not the process's log (tools and tests); it opens on its first
    // line like the process log.
    explicit CqvLogFile(const QString& folder);
    ~CqvLogFile();

    // Writes the line stamped with the local time, or queues it while the log is not open.
    void writeLine(const QString& text);
    void logErrorCode(int code);
    // True for 0; any other code is logged.
    bool checkErrorCode(int code);
    void logIfError(int code);
    int getLastErrorCode() const;
    QList<int> getErrorHistory() const;

    // The log's path ("file:" + path); after a rotation the path of the copy.
    QString getLogFilePath() const;
    QString getPrevLogFolder() const;
    bool isOpen() const;
    int queuedLineCount() const;

    // Set when the process's log was destroyed: every later line is dropped.
    static bool isStopped();

private:
    CqvLogFile();
    void openLogFile();
    // Opens the log's path into m_file, refusing a link; `ownFile` tells whether it is a
    // plain file of this user's.
    bool openWithoutFollowing(bool& ownFile);
    bool rotateLogFile();
    void writeSupportSection();
    void writeBanner();
    void writeUtf8(const QString& text);
    void writeStampedLocked(const QString& text);
    void reportOpenFailure() const;

    const QString m_logPath;
    const bool m_isProcessLog;
    QString m_lastPath;
    std::unique_ptr<QFile> m_file;
    bool m_open = false;
    bool m_openAttempted = false;
    QStringList m_queue;
    int m_droppedLines = 0;
    int m_lastErrorCode = 0;
    QList<int> m_errorHistory;
    // std::mutex rather than QMutex so that thread checkers see the locking.
    mutable std::mutex m_mutex;
};
