#include "Base/qvSaveFile.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QSaveFile>
#include <QtCore/QSettings>
#include <QtCore/QThread>

#include <cerrno>
#include <cstring>
#include <mutex>

#include <unistd.h>

namespace {
struct SqvReporterState
{
    std::mutex mutex;
    NqvSaveFile::FailureReporter reporter;
    QList<SqvSaveFailure> pending;
    bool deliveryQueued = false;
};

SqvReporterState& reporterState()
{
    // Never destroyed: a settings file may be saved (and fail) from the destructor of another
    // static at exit, after this one would have gone.
    static auto* const state = new SqvReporterState;
    return *state;
}

void deliverPending()
{
    SqvReporterState& state = reporterState();
    NqvSaveFile::FailureReporter reporter;
    QList<SqvSaveFailure> failures;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.deliveryQueued = false;
        failures.swap(state.pending);
        reporter = state.reporter;
    }
    if (reporter && !failures.isEmpty()) reporter(failures);
}

// The system's words for why the last step failed. A write that stops part way (the disk filled
// during it) counts as written as far as it got, and Qt knows no reason: it is in errno.
QString failureReason(const QFileDevice& file, int error)
{
    const QString unknown = QStringLiteral("Unknown error");
    const QString text = file.error() != QFileDevice::NoError ? file.errorString() : QString();
    if (!text.isEmpty() && text != unknown) return text;
    return error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : unknown;
}

SqvSaveStatus failed(QSaveFile& file, const QString& reason)
{
    // The temporary file goes; the old file is not touched.
    file.cancelWriting();
    file.commit();
    return {false, reason, true};
}
} // namespace

// The user hears of a failure from the event loop: a save runs on worker threads, in
// destructors and while a window is being built, where a message box must not open. Failures
// of one turn (the options save writes many files) come as one report.
void NqvSaveFile::reportFailure(const QString& path, const QString& reason)
{
    SqvReporterState& state = reporterState();
    QCoreApplication* application = QCoreApplication::instance();
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        if (!state.reporter || !application) return;
        state.pending.append({path, reason});
        if (state.deliveryQueued) return;
        state.deliveryQueued = true;
    }
    QMetaObject::invokeMethod(application, &deliverPending, Qt::QueuedConnection);
}

SqvSaveStatus NqvSaveFile::stage(QSaveFile& file, const QByteArray& bytes, QFileDevice::Permissions permissions)
{
    if (file.fileName().isEmpty()) return {false, QStringLiteral("No file name")};
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) return {false, failureReason(file, errno)};
    if (permissions && !file.setPermissions(permissions)) return failed(file, failureReason(file, errno));
    errno = 0;
    if (file.write(bytes) != bytes.size()) return failed(file, failureReason(file, errno));
    // The buffered bytes reach the disk here; commit() would not report their failure.
    errno = 0;
    if (!file.flush()) return failed(file, failureReason(file, errno));
    // A file system that allocates late (network mounts, delayed allocation) reports a full
    // disk only now; commit() syncs as well but ignores the answer.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
        return failed(file, QString::fromLocal8Bit(std::strerror(errno)));
    return {true, QString(), true};
}

SqvSaveStatus NqvSaveFile::save(
    const QString& path, const QByteArray& bytes, EqvReport report, QFileDevice::Permissions permissions)
{
    QSaveFile file(path);
    SqvSaveStatus status = stage(file, bytes, permissions);
    if (status.ok && !file.commit()) status = {false, file.errorString(), true};
    if (!status.ok && report == EqvReport_user) reportFailure(path, status.reason);
    return status;
}

SqvSaveStatus NqvSaveFile::syncSettings(QSettings& settings, EqvReport report)
{
    errno = 0;
    settings.sync();
    // Qt tells no reason; the failed write or rename left it in errno.
    const int error = errno;
    const QSettings::Status status = settings.status();
    if (status == QSettings::NoError) return {true, QString(), true};
    const QString reason = status == QSettings::FormatError ? QStringLiteral("Format error")
        : error != 0                                        ? QString::fromLocal8Bit(std::strerror(error))
                                                            : QStringLiteral("Unknown error");
    if (report == EqvReport_user) reportFailure(settings.fileName(), reason);
    return {false, reason, true};
}

void NqvSaveFile::setFailureReporter(FailureReporter reporter)
{
    SqvReporterState& state = reporterState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.reporter = std::move(reporter);
    if (!state.reporter) state.pending.clear();
}
