/*
 * Turns the reference name of a target into a map of patches, and writes the measurement lists of
 * a calibration as text files. findReference drives the class: it derives a local path, tries the
 * web service when no file is there, falls back to a file dialog and parses the file it ends up
 * with. The download leaves the parsed map alone; it only puts a file at the path, which is then
 * read like a local one. The parse methods replace the map and the Kodachrome flag together, so
 * both getters describe the same file. The target type is read from the filter options at each
 * use.
 */
#include "Calibration/qvRefFileLocator.h"

#include "Base/qvLogFile.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSystem.h"
#include "Calibration/qvIT8ReferenceParser.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QTextStream>
#include <QtCore/QTimer>
#include <QtCore/QUrlQuery>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtWidgets/QFileDialog>

#include <cmath>
#include <memory>

namespace {
// Reference files hold a few hundred patches: anything beyond this is no reference file.
constexpr qint64 kMaxReferenceBytes = 16 * 1024 * 1024;
constexpr int kDefaultTimeoutMs = 30000;
const char kMakerFolder[] = "Quillmoor Labs";

QSettings downloadSettings()
{
    return QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
}

// The setting can only lower the limit: 1000 gives 1000, while a value above 16 MiB, zero, a
// negative number, text or a missing entry all give 16 MiB. So a download never exceeds what
// readCapped accepts later.
qint64 maxDownloadBytes()
{
    QSettings settings = downloadSettings();
    bool ok = false;
    const qint64 value = settings.value(QStringLiteral("IT8Reference/MaxBytes")).toLongLong(&ok);
    return ok && value > 0 ? std::min(value, kMaxReferenceBytes) : kMaxReferenceBytes;
}

int downloadTimeoutMs()
{
    QSettings settings = downloadSettings();
    bool ok = false;
    const int value = settings.value(QStringLiteral("IT8Reference/TimeoutMs")).toInt(&ok);
    return ok && value > 0 ? value : kDefaultTimeoutMs;
}

// The whole device, or nothing (with one log line) when it holds more than a reference file can.
bool readCapped(QIODevice* device, QByteArray& data, const char* caller)
{
    if (!device || !device->open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    // One byte more than the limit is requested, so that a file of exactly the limit passes and a
    // longer one is recognised without reading it whole.
    data = device->read(kMaxReferenceBytes + 1);
    device->close();
    if (data.size() > kMaxReferenceBytes) {
        qvDebug(QStringLiteral("%1: reference file larger than %2 bytes refused").arg(caller).arg(kMaxReferenceBytes));
        data.clear();
        return false;
    }
    return true;
}

// Decides from the text alone, without a name lookup: apart from "localhost", only a literal IP
// address can count, since any other host name yields a null QHostAddress.
bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}
} // namespace

CqvRefFileLocator::CqvRefFileLocator(QWidget* parent)
    : mParentWidget(parent)
{
}

QString CqvRefFileLocator::serviceAddress()
{
    return downloadSettings().value(QStringLiteral("IT8Reference/ServiceAddress")).toString();
}

bool CqvRefFileLocator::isSafeReferenceName(const QString& name)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9.]{1,64}$"));
    return allowed.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}

// With target type 1 "R123" becomes "R123.txt", with any other type "R123.cxf". The test for an
// existing extension is case-sensitive, and an empty name stays empty, which referencePath answers
// with an empty path.
QString CqvRefFileLocator::referenceFileName(const QString& referenceName, int targetType)
{
    if (referenceName.isEmpty() || referenceName.endsWith(QLatin1String(".txt"))
        || referenceName.endsWith(QLatin1String(".cxf")))
        return referenceName;
    return referenceName + (targetType == 1 ? QStringLiteral(".txt") : QStringLiteral(".cxf"));
}

// "R123.txt" goes to the Reflective subfolder, names starting with E or T go to Transparent, and
// any other first letter, lower case included, leaves the file directly in the folder. The
// subfolder is created on the way, so that a later download can write there.
QString CqvRefFileLocator::referencePath(const QString& folder, const QString& fileName)
{
    if (fileName.isEmpty() || !isSafeReferenceName(fileName)) return QString();
    QString material;
    if (fileName.startsWith(QLatin1Char('R')))
        material = QStringLiteral("Reflective");
    else if (fileName.startsWith(QLatin1Char('E')) || fileName.startsWith(QLatin1Char('T')))
        material = QStringLiteral("Transparent");
    if (material.isEmpty()) return QDir(folder).filePath(fileName);
    QDir dir(folder);
    dir.mkpath(QStringLiteral("%1/%2").arg(QLatin1String(kMakerFolder), material));
    return dir.filePath(QStringLiteral("%1/%2/%3").arg(QLatin1String(kMakerFolder), material, fileName));
}

// When the user cancels the dialog nothing is parsed, and the map and flag of an earlier call stay
// as they were.
void CqvRefFileLocator::findReference(const QString& referenceName)
{
    const QString folder = NqvSystem::getIT8ReferenceFolder().mid(5);
    const CqvFilterOptions& options = CqvFilterOptions::instance();
    // A name that could leave the folder or change the request gets no path: the user chooses.
    const QString fileName = isSafeReferenceName(referenceName)
        ? referenceFileName(referenceName, options.getIT8CalibrationMode())
        : QString();
    QString path = referencePath(folder, fileName);
    // The result of the download is not needed: the existence test that follows covers a refused,
    // failed or unsaved download as well as one that was never tried.
    if (!path.isEmpty() && !QFileInfo::exists(path) && !options.isHttpDisabled()) download(referenceName, path);
    if (path.isEmpty() || !QFileInfo::exists(path))
        path = QFileDialog::getOpenFileName(mParentWidget, tr("Select Reference File"), path.isEmpty() ? folder : path,
            tr("Reference files") + QStringLiteral(" (*.*)"));
    if (!path.isEmpty() && QFileInfo::exists(path)) parseFile(path);
}

// Success means that at least one patch was found. The parsers clear the map first, so patches of
// an earlier file cannot make a failed parse look successful.
bool CqvRefFileLocator::parseFile(const QString& path)
{
    QFile file(path);
    if (path.endsWith(QLatin1String(".cxf"), Qt::CaseInsensitive))
        parseCxfFile(&file);
    else
        parseTextFile(&file);
    return !mReference.isEmpty();
}

// Blocks in a local event loop until the reply finishes, fails, grows too large or times out. True
// only when the body has been parsed as a trial and written to the path.
bool CqvRefFileLocator::download(const QString& referenceName, const QString& path)
{
    const QUrl base(serviceAddress());
    if (!base.isValid() || base.host().isEmpty()) return false;
    // The body becomes a reference file: only an authenticated server may deliver it, or the
    // machine itself (the tests' server).
    if (base.scheme() != QLatin1String("https") && !(base.scheme() == QLatin1String("http") && isLoopbackHost(base.host())))
        return false;
    QUrl url(base);
    // Trailing slashes are cut so that the join has exactly one: a base path of "/a/" gives
    // "/a/qv-service/en.html".
    QString basePath = base.path();
    while (basePath.endsWith(QLatin1Char('/'))) basePath.chop(1);
    url.setPath(basePath + QStringLiteral("/qv-service/en.html"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("action"), QStringLiteral("getit8"));
    query.addQueryItem(QStringLiteral("reference"), referenceName);
    url.setQuery(query);

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // Declared after the manager, so the reply is released before the manager is destroyed. The
    // deleter uses deleteLater, as Qt asks for replies, instead of deleting at once.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(
        manager.get(request), [](QNetworkReply* r) { r->deleteLater(); });
    const qint64 cap = maxDownloadBytes();
    bool tooLarge = false;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // A timeout aborts the reply, and abort makes it emit finished. Timeout, size limit and normal
    // end therefore all leave the loop by the same connection.
    QObject::connect(&timer, &QTimer::timeout, reply.get(), &QNetworkReply::abort);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(), [&](qint64 received, qint64 total) {
        // The announced total can end the transfer before much of the body has arrived. It is -1
        // when the server names no length, and then only the received count applies.
        if (received > cap || total > cap) {
            tooLarge = true;
            reply->abort();
        }
    });
    // A reply that is already finished would not emit finished again, and the loop would then have
    // nothing left to end it.
    if (!reply->isFinished()) {
        timer.start(downloadTimeoutMs());
        // User input is held back while waiting, so a click cannot start a second search inside
        // this one. Timers and network events still run.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The flag is tested as well as the error because an abort for size reports only a cancelled
    // operation; the log line can then name the real cause.
    if (tooLarge || reply->error() != QNetworkReply::NoError) {
        qvDebug(QStringLiteral("CqvRefFileLocator::download: no reference for %1: %2")
                    .arg(referenceName, tooLarge ? QStringLiteral("body too large") : reply->errorString()));
        return false;
    }
    const QByteArray body = reply->read(cap + 1);
    // Checks the limit once more on the bytes themselves, independent of the progress signals.
    if (body.size() > cap) return false;

    // Only a body that parses into patches is kept; a saved error page would be found and parsed
    // again on every later run.
    const bool usable = path.endsWith(QLatin1String(".cxf"), Qt::CaseInsensitive)
        ? !NqvIT8ReferenceParser::parseCxf(body, nullptr).isEmpty()
        : !NqvIT8ReferenceParser::parseText(body, CqvFilterOptions::instance().getIT8CalibrationMode(), nullptr).isEmpty();
    if (!usable) {
        qvDebug(QStringLiteral("CqvRefFileLocator::download: the answer for %1 is no reference file").arg(referenceName));
        return false;
    }
    // A reference that cannot be kept is asked for again at the next calibration: only logged.
    const SqvSaveStatus saved = NqvSaveFile::save(path, body, NqvSaveFile::EqvReport_callerOnly);
    if (!saved) {
        qvDebug(QStringLiteral("CqvRefFileLocator::download: could not write %1: %2").arg(path, saved.reason));
        return false;
    }
    return true;
}

// The old result is cleared before the device is read, so a device that cannot be opened or is too
// large leaves an empty map and a false flag. The device must come in closed, as readCapped opens
// and closes it.
void CqvRefFileLocator::parseTextFile(QIODevice* device)
{
    mReference.clear();
    mKodachrome = false;
    QByteArray data;
    if (!readCapped(device, data, "CqvRefFileLocator::parseTextFile")) return;
    mReference = NqvIT8ReferenceParser::parseText(data, CqvFilterOptions::instance().getIT8CalibrationMode(), &mKodachrome);
}

// Follows the same clearing order as parseTextFile, but needs no target type from the options.
void CqvRefFileLocator::parseCxfFile(QIODevice* device)
{
    mReference.clear();
    mKodachrome = false;
    QByteArray data;
    if (!readCapped(device, data, "CqvRefFileLocator::parseCxfFile")) return;
    mReference = NqvIT8ReferenceParser::parseCxf(data, &mKodachrome);
}

bool writeIT8MeasurementFiles(const CqvReferenceMap& reference, const CqvPatchValueMap& means,
    const CqvPatchValueMap& deviations, const QString& folder)
{
    // Writes one patch as key, key and three values, separated by tabs. It reads v[0] to v[2]
    // unchecked, so the caller must make sure that three values exist.
    auto line = [](QTextStream& out, const CqvPatchKey& key, const double* v) {
        out << key.first << '\t' << key.second << '\t' << v[0] << '\t' << v[1] << '\t' << v[2] << '\n';
    };
    // The measurement log is for the user's own checks: a file that cannot be written is
    // logged and the others are still written.
    const auto write = [&folder](const char* name, const QByteArray& bytes) {
        const QString path = folder + QLatin1String(name);
        const SqvSaveStatus saved = NqvSaveFile::save(path, bytes, NqvSaveFile::EqvReport_callerOnly);
        if (!saved) qvDebug(QStringLiteral("writeIT8MeasurementFiles: could not write %1: %2").arg(path, saved.reason));
    };
    {
        QByteArray xyzBytes, labBytes;
        QTextStream xyz(&xyzBytes), lab(&labBytes);
        for (auto it = reference.cbegin(); it != reference.cend(); ++it) {
            line(xyz, it.key(), it.value().xyz());
            line(lab, it.key(), it.value().lab());
        }
        // The streams buffer their text; without the flush the byte arrays could still lack the
        // last lines when they are saved.
        xyz.flush();
        lab.flush();
        write("referenceDataXYZ.txt", xyzBytes);
        write("referenceDataLab.txt", labBytes);
    }
    const std::pair<const char*, const CqvPatchValueMap*> lists[] = {{"measuredData.txt", &means}, {"deviationData.txt", &deviations}};
    for (const auto& list : lists) {
        QByteArray bytes;
        QTextStream out(&bytes);
        for (auto it = list.second->cbegin(); it != list.second->cend(); ++it)
            // A patch without pixels has no values to write.
            if (it.value().size() >= 3) line(out, it.key(), it.value().data());
        out.flush();
        write(list.first, bytes);
    }
    return true;
}
