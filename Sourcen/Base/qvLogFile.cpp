/*
 * Appends time-stamped diagnostic lines to a text log that the first line written to it opens.
 * Debug text and error codes go both to collectors living on the calling thread and to a log
 * object, which for debug text is the one of the whole process. Lines that arrive before the log
 * is open wait in a queue; the thread that starts the opening moves an oversized file aside,
 * writes the banner, drains the queue and then marks the log open. A mutex guards the queue, the
 * open flag and the error records, while the file object belongs to the opening thread until that
 * flag is set.
 */
#include "Base/qvLogFile.h"
#include "Base/qvThreadLogLines.h"

#include "Base/qvLogText.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Base/qvVersion.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QLocale>
#include <QtCore/QThread>
#include <QtWidgets/QApplication>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Set when the process log is destroyed. It lives outside the object so that qvDebug can test it
// without touching the singleton.
std::atomic<bool> s_stopped {false};
std::atomic<NqvLogHooks::PreferencesWriter> s_preferencesWriter {nullptr};
std::atomic<NqvLogHooks::OpenFailureReporter> s_openFailureReporter {nullptr};

// A log larger than this is moved aside at the first opening of a process; exactly this size
// is kept.
constexpr qint64 kMaxLogSize = 1048576;
// "PrevLogFiles" is pruned to this many files before the new copy goes in.
constexpr int kKeptPreviousLogs = 9;
// Lines that wait for a log that could not be opened would otherwise grow without end.
constexpr int kMaxQueuedLines = 5000;

const QString kSeparator = QString(73, QLatin1Char('-')) + QLatin1Char('\n');

QString timeStamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz"));
}

// Not every Linux file system records a birth time; the status-change time comes closest.
QDateTime creationTime(const QFileInfo& info)
{
    QDateTime t = info.birthTime();
    if (!t.isValid()) t = info.metadataChangeTime();
    return t;
}
} // namespace

// A plain literal selects this overload, not the QString one, so a percent sign in it is read as a
// conversion. Text from elsewhere belongs in the QString overload, which takes it literally.
void qvDebug(const char* format, ...)
{
    if (!format) return;
    va_list args;
    va_start(args, format);
    const QString text = QString::vasprintf(format, args);
    va_end(args);
    qvDebug(text);
}

namespace {
// Head of this thread's chain of collectors, innermost first, linked through mOuter. Being
// thread-local, it needs no lock.
thread_local CqvThreadLogLines* t_logLines = nullptr;
constexpr int kThreadLogLineLimit = 64;
} // namespace

CqvThreadLogLines::CqvThreadLogLines() : mOuter(t_logLines)
{
    t_logLines = this;
}

// Restores the collector that was current before this one, so collectors must end in reverse order
// of creation and on the thread that created them.
CqvThreadLogLines::~CqvThreadLogLines()
{
    t_logLines = mOuter;
}

// Nested collectors all receive the text. A full one keeps its first 64 lines and ignores the
// rest, without keeping the outer ones from getting theirs.
void CqvThreadLogLines::note(const QString& text)
{
    for (CqvThreadLogLines* lines = t_logLines; lines; lines = lines->mOuter)
        if (lines->mLines.size() < kThreadLogLineLimit) lines->mLines.append(text);
}

// Collectors are served before the stop test, so they still receive text after the process log has
// ended. They get it without the "qvDebug: " prefix.
void qvDebug(const QString& text)
{
    CqvThreadLogLines::note(text);
    if (s_stopped) return;
    CqvSingleton<CqvLogFile>::instance().writeLine(QStringLiteral("qvDebug: ") + text);
}

QString errorCodeText(int code)
{
    // The code is the index, so entries must keep their places and new ones go at the end.
    static const char* const texts[] = {"No Error", "Crash", "Bitmap is locked", "Bitmap is wrong format",
        "Bitmap is empty", "Bitmap couldn't be created", "Pixel out of range", "Row out of range",
        "Unsupported bitdepth", "Unsupported colormode", "Wrong size parameter", "TempLine is missing",
        "Bitmap-ID is not in list", "File couldn't be opened", "File is empty", "File is not available",
        "Filename not set", "Memory is full", "CMS not supported", "CMS not enough profiles",
        "CMS create transform failed", "Translation failed", "Filter is not defined",
        "Filter-parameters are wrong", "No Error", "Thread is running", "Connect failed", "Scan error"};
    const char* text = code >= 0 && code < int(sizeof(texts) / sizeof(texts[0]))
        ? texts[code]
        : "FOUND NO CORRESPONDING ERROR-MESSAGE";
    // Text comes first, number second: code 13 gives "Errorcode: File couldn't be opened (13)".
    // Codes below 0 or above 27 get the fallback text with their number.
    return QStringLiteral("Errorcode: %1 (%2)").arg(QString::fromLatin1(text)).arg(code);
}

// A registered writer replaces the whole output; without one only the heading is logged. The
// separator here has no line break, because writing a line adds one.
void logPreferences()
{
    if (const NqvLogHooks::PreferencesWriter writer = s_preferencesWriter.load()) {
        writer();
        return;
    }
    const QString separator(73, QLatin1Char('-'));
    qvDebug(separator);
    qvDebug("*** Preferences ***");
    qvDebug(separator);
}

void NqvLogHooks::setPreferencesWriter(PreferencesWriter writer)
{
    s_preferencesWriter.store(writer);
}

// The reporter is read at the moment an opening fails, and an opening is not repeated, so it has
// to be set before the first line is logged.
void NqvLogHooks::setOpenFailureReporter(OpenFailureReporter reporter)
{
    s_openFailureReporter.store(reporter);
}

CqvLogFile::CqvLogFile()
    : m_logPath(NqvSystem::getUserDataFolder() + QStringLiteral("/LogFile.txt")),
      m_isProcessLog(true),
      m_lastPath(m_logPath)
{ }

// A log in a folder of the caller's choice. Not being the process log, it neither sets the stop
// flag nor obeys it.
CqvLogFile::CqvLogFile(const QString& folder)
    : m_logPath(QStringLiteral("file:") + folder + QStringLiteral("/LogFile.txt")),
      m_isProcessLog(false),
      m_lastPath(m_logPath)
{ }

CqvLogFile::~CqvLogFile()
{
    std::unique_lock<std::mutex> locker(m_mutex);
    if (m_file) m_file->close();
    m_file.reset();
    m_open = false;
    if (m_isProcessLog) s_stopped = true;
    m_lastPath.clear();
}

bool CqvLogFile::isStopped()
{
    return s_stopped;
}

void CqvLogFile::writeLine(const QString& text)
{
    // Tested before the mutex is taken; logs made for a folder keep writing after the process log
    // has stopped.
    if (s_stopped && m_isProcessLog) return;
    std::unique_lock<std::mutex> locker(m_mutex);
    if (m_open) {
        writeStampedLocked(text);
        // Flushing after each line hands it to the system at once, so lines already written
        // survive a crash of the process.
        if (!m_file->flush()) std::fprintf(stderr, "CqvLogFile: flushing the log failed\n");
        return;
    }
    // The oldest line gives way: with 5000 waiting, the next one removes the first and raises the
    // dropped count to 1.
    if (m_queue.size() >= kMaxQueuedLines) {
        m_queue.removeFirst();
        ++m_droppedLines;
    }
    m_queue.append(text);
    if (m_openAttempted) return;
    // Set under the mutex, so one thread alone does the opening and a line logged from within it
    // cannot start a second. It stays set after a failure: later lines are then only queued.
    m_openAttempted = true;
    // The opening writes the banner without the mutex; lines logged meanwhile, also by the
    // opening itself, are queued and written with the queue.
    locker.unlock();
    openLogFile();
}

// The caller holds m_mutex and m_file is open. The stamp is taken here, so a queued line carries
// the time it was written out, not the time it was logged.
void CqvLogFile::writeStampedLocked(const QString& text)
{
    const QByteArray line
        = (timeStamp() + QStringLiteral("  ") + NqvLogText::line(text) + QLatin1Char('\n')).toUtf8();
    if (m_file->write(line) < 0)
        std::fprintf(stderr, "CqvLogFile: writing the log failed: %s", line.constData());
}

// Takes no lock: it is used during the opening, while m_open is still false and other threads
// leave m_file alone.
void CqvLogFile::writeUtf8(const QString& text)
{
    if (m_file->write(text.toUtf8()) < 0) std::fprintf(stderr, "CqvLogFile: writing the log banner failed\n");
}

// Must be entered without m_mutex, which is not recursive and is locked here and again in
// rotateLogFile.
void CqvLogFile::openLogFile()
{
    {
        std::unique_lock<std::mutex> locker(m_mutex);
        m_errorHistory.clear();
        m_lastPath = m_logPath;
    }
    bool ownFile = false;
    m_file = std::make_unique<QFile>();
    if (!openWithoutFollowing(ownFile)) {
        reportOpenFailure();
        return;
    }

    bool fresh = m_file->size() == 0;
    // Only a plain file of this user's is moved aside and emptied: one of another user's
    // that landed here keeps its content.
    if (m_file->size() > kMaxLogSize && ownFile && rotateLogFile()) {
        // Emptying through the open descriptor keeps the same file in use, and because it appends,
        // the next write lands at the new end, offset 0. This runs only once rotateLogFile has
        // reported a finished copy; otherwise the old content stays and the session is appended to
        // it.
        if (::ftruncate(m_file->handle(), 0) == 0)
            fresh = true;
        else
            std::fprintf(stderr, "CqvLogFile: emptying the rotated log failed\n");
    }
    if (fresh) writeSupportSection();
    writeBanner();

    // Draining and setting m_open happen under one lock, so no new line can overtake the queued
    // ones. The note on dropped lines goes first because those were the oldest.
    std::unique_lock<std::mutex> locker(m_mutex);
    if (m_droppedLines > 0)
        writeStampedLocked(
            QStringLiteral("qvDebug: CqvLogFile: %1 earlier lines were dropped while the log was not open")
                .arg(m_droppedLines));
    for (const QString& text : qAsConst(m_queue)) writeStampedLocked(text);
    m_queue.clear();
    m_droppedLines = 0;
    m_file->flush();
    m_open = true;
}

bool CqvLogFile::openWithoutFollowing(bool& ownFile)
{
    // A link in place of the log would send the lines, and the rotation's emptying, to a file
    // of someone else's choosing: it is not used, and standard error says so once.
    const QByteArray path = QFile::encodeName(plainFilePath(m_logPath));
    // Mode 0600 applies only to a file created here; an existing one keeps its permissions.
    // O_CLOEXEC keeps the descriptor out of programs this process starts.
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    struct stat info;
    if (fd < 0 || ::fstat(fd, &info) != 0) {
        // The message is printed before the close below, which could overwrite errno.
        std::fprintf(
            stderr, "CqvLogFile: the log %s is not used: %s\n", path.constData(), std::strerror(errno));
        if (fd >= 0) ::close(fd);
        return false;
    }
    // Judged from the descriptor, not the path, so the answer concerns the very file that was
    // opened.
    ownFile = S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
    // The descriptor appends by itself; Qt's own append mode would seek, which a pipe refuses.
    if (!m_file->open(fd, QIODevice::WriteOnly | QIODevice::Text, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    // From here m_file owns the descriptor and closes it; on the failure path above it had to be
    // closed by hand.
    return true;
}

void CqvLogFile::reportOpenFailure() const
{
    // The box must come from the GUI thread; the opening may run on any thread, so it is
    // queued there. Without a GUI nothing is shown.
    const NqvLogHooks::OpenFailureReporter reporter = s_openFailureReporter.load();
    // The cast yields null both without an application object and with a console-only one.
    if (!reporter || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    const QString path = plainFilePath(m_logPath);
    // The path is captured by value because the call runs later, from the GUI thread's event loop.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [reporter, path] { reporter(path); }, Qt::QueuedConnection);
}

// Returns true only when the copy exists, which is the caller's permission to empty the log. Old
// copies are pruned first: with 12 files the three oldest go, and the new copy makes ten.
bool CqvLogFile::rotateLogFile()
{
    const QString source = plainFilePath(m_logPath);
    const QString folder = getPrevLogFolder();
    QDir dir(folder);
    if (dir.exists()) {
        const QDir::Filters files = QDir::Files | QDir::Hidden | QDir::System;
        int count = dir.entryList(files).size();
        while (count > kKeptPreviousLogs) {
            const QDateTime now = QDateTime::currentDateTime();
            QString oldest;
            QDateTime oldestTime;
            for (const QFileInfo& info : dir.entryInfoList(files)) {
                // Such a file is counted above but never chosen for removal, so it takes up one of
                // the kept places.
                if (info.fileName().contains(QLatin1String("DS_Store"))) continue;
                const QDateTime created = creationTime(info);
                if (!created.isValid() || created >= now) continue;
                if (oldest.isEmpty() || created < oldestTime) {
                    oldest = info.absoluteFilePath();
                    oldestTime = created;
                }
            }
            // Nothing left that may go (all newer than now or protected), or it cannot go.
            if (oldest.isEmpty() || !QFile::remove(oldest)) break;
            --count;
        }
    } else if (!QDir().mkpath(folder)) {
        return false;
    }
    // Numbers are not padded: 5 March 2024, 09:07:03 gives "LogFile_5_3_2024__9_7_3.txt". Names
    // therefore do not sort by date, and pruning goes by file times instead.
    const QDateTime now = QDateTime::currentDateTime();
    const QString copy = folder
        + QStringLiteral("LogFile_%1_%2_%3__%4_%5_%6.txt")
              .arg(now.date().day())
              .arg(now.date().month())
              .arg(now.date().year())
              .arg(now.time().hour())
              .arg(now.time().minute())
              .arg(now.time().second());
    // QFile::copy does not overwrite, so a second rotation within the same second fails and leaves
    // the log as it was.
    if (!QFile::copy(source, copy)) return false;
    std::unique_lock<std::mutex> locker(m_mutex);
    m_lastPath = copy;
    return true;
}

// Goes only into an empty log, so later sessions appended to it do not repeat it. The language is
// the one installed when the log opens.
void CqvLogFile::writeSupportSection()
{
    // lupdate reads the context only from a literal in each call
    QString text = kSeparator;
    text += QCoreApplication::translate("CqvLogFileTranslate",
        "Help for Velmora is available in the online help of the "
        "program (menu Help).\n");
    text += QCoreApplication::translate("CqvLogFileTranslate",
        "Support team contact: use the support request in the Help menu "
        "of the program, which sends this file along.\n");
    text += QCoreApplication::translate("CqvLogFileTranslate",
        "This file holds information for the support team. You may delete "
        "any part of it that you do not want to share before you send it.\n");
    writeUtf8(text);
}

void CqvLogFile::writeBanner()
{
    const int threads = QThread::idealThreadCount();
    std::string cpuName, cpuSpeed, cpuVendor;
    NqvSystem::getCPUDescription(cpuName, cpuSpeed, cpuVendor);

    QString text = QLatin1Char('\n') + kSeparator;
    text += QStringLiteral("\n*** Log of Velmora session ***\n\n");
    text += kSeparator + QStringLiteral("  Software information\n") + kSeparator;
    text += QStringLiteral("Maximum number of concurrent threads : %1\n").arg(threads);
    text += QStringLiteral("Date and time : ") + QLocale::system().toString(QDateTime::currentDateTime())
        + QStringLiteral("\n\n");
    text += QStringLiteral("Platform      : Linux\n");
    text += QStringLiteral("System        : ") + QString::fromStdString(NqvSystem::getSystemVersionString())
        + QStringLiteral("\n\n");
    text += QStringLiteral("Bitness       : ") + NqvSystem::getSystemArchitecture() + QStringLiteral("\n\n");
    text += QStringLiteral("Version       : ") + getProductName() + QLatin1Char(' ') + getVersionString(true)
        + QLatin1Char('\n');
    text += kSeparator + QStringLiteral("  Hardware\n") + kSeparator;
    // The count is of logical processors, so a single chip with 8 threads is listed as "8x" and
    // its name.
    if (threads > 1)
        text += QStringLiteral("Processors    : %1x ").arg(threads) + QString::fromStdString(cpuName);
    else
        text += QStringLiteral("Processor     : ") + QString::fromStdString(cpuName);
    text += QLatin1Char('\n');
    text += QStringLiteral("Processor speed: ") + QString::fromStdString(cpuSpeed) + QLatin1Char('\n');
    text += QStringLiteral("Vendor name   : ") + QString::fromStdString(cpuVendor) + QStringLiteral("\n\n");
    text += kSeparator + QStringLiteral("  Runtime messages\n") + kSeparator + QLatin1Char('\n');
    writeUtf8(text);
}

// Collectors are served directly because writeLine does not reach them. The code is recorded after
// writeLine, since that call may open the log and thereby clear the history; recorded earlier, the
// code that triggered the opening would be lost from it. The lock also has to wait, as writeLine
// takes the same mutex.
void CqvLogFile::logErrorCode(int code)
{
    const QString text = errorCodeText(code);
    CqvThreadLogLines::note(text);
    writeLine(text);
    std::unique_lock<std::mutex> locker(m_mutex);
    m_lastErrorCode = code;
    m_errorHistory.append(code);
}

// True means success, which is code 0 alone; any other value is logged and recorded first.
bool CqvLogFile::checkErrorCode(int code)
{
    if (code == 0) return true;
    logErrorCode(code);
    return false;
}

void CqvLogFile::logIfError(int code)
{
    if (code != 0) logErrorCode(code);
}

int CqvLogFile::getLastErrorCode() const
{
    std::unique_lock<std::mutex> locker(m_mutex);
    return m_lastErrorCode;
}

// Returns a copy in order of occurrence, repeats included. Opening the log clears this list but
// not the last error code.
QList<int> CqvLogFile::getErrorHistory() const
{
    std::unique_lock<std::mutex> locker(m_mutex);
    return m_errorHistory;
}

// After a rotation this is the moved-aside copy with the earlier sessions, not the file now being
// written.
QString CqvLogFile::getLogFilePath() const
{
    std::unique_lock<std::mutex> locker(m_mutex);
    return m_lastPath;
}

// Removing the file name leaves the slash before it, so a log in "/data" gives
// "/data/PrevLogFiles/".
QString CqvLogFile::getPrevLogFolder() const
{
    QString folder = plainFilePath(m_logPath);
    folder.remove(QStringLiteral("LogFile.txt"));
    return folder + QStringLiteral("PrevLogFiles/");
}

// Still false while the banner is being written, and stays false after a failed opening.
bool CqvLogFile::isOpen() const
{
    std::unique_lock<std::mutex> locker(m_mutex);
    return m_open;
}

int CqvLogFile::queuedLineCount() const
{
    std::unique_lock<std::mutex> locker(m_mutex);
    return m_queue.size();
}
