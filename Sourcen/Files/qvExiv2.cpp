#include "Files/qvExiv2.h"

#include "Base/qvLogFile.h"

#include <QtCore/QFile>

#include <exiv2/exiv2.hpp>

std::mutex metadataFileMutex;

namespace {
std::once_flag exiv2Once;
// The XMP toolkit may take its lock again from inside a locked call.
std::recursive_mutex xmpToolkitMutex;

void lockXmpToolkit(void* data, bool lock)
{
    auto* mutex = static_cast<std::recursive_mutex*>(data);
    if (lock)
        mutex->lock();
    else
        mutex->unlock();
}

void logExiv2(int level, const char* message)
{
    Q_UNUSED(level);
    // Exiv2's messages end with a line break of their own.
    QString text = QString::fromUtf8(message ? message : "");
    while (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    qvDebug(QStringLiteral("Exiv2: ") + text);
}
} // namespace

void NqvExiv2::initialise()
{
    std::call_once(exiv2Once, [] {
        Exiv2::XmpParser::initialize(lockXmpToolkit, &xmpToolkitMutex);
        Exiv2::LogMsg::setHandler(logExiv2);
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::warn);
        // The program's own XMP tags: "Xmp.Velmora.ScanFrames" and its siblings.
        Exiv2::XmpProperties::registerNs("QMR/", "Velmora");
    });
}

std::string NqvExiv2::filePath(const QString& path)
{
    const QString plain = path.startsWith(QLatin1String("file:")) ? path.mid(5) : path;
    return QFile::encodeName(plain).toStdString();
}
