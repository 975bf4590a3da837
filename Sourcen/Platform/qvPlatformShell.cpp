#include "Platform/qvPlatformShell.h"

#include <QtCore/QProcess>
#include <QtCore/QUrl>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtGui/QDesktopServices>

bool NqvPlatform::showItemInFileManager(const QString& filePath)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return false;
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("ShowItems"));
    call << QStringList {QUrl::fromLocalFile(filePath).toString()} << QString();
    // A desktop without a file manager service answers with an error at once; a hung one
    // must not freeze the window, hence the short wait.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 3000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

bool NqvPlatform::openWithDefaultApplication(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool NqvPlatform::startProgramDetached(const QString& program, const QString& filePath)
{
    return QProcess::startDetached(program, {filePath});
}

bool NqvPlatform::startProgramDetached(const QString& program)
{
    return QProcess::startDetached(program, {});
}
