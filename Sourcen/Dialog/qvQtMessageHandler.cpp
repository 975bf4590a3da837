/*
 * Turns each Qt message into one line of the shared log file by putting the prefix chosen from its
 * type before the text.
 */
#include "Dialog/qvQtMessageHandler.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"

void qtMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    QString prefix;
    switch (type) {
    case QtDebugMsg:
        prefix = QStringLiteral("qDebug: ");
        break;
    case QtWarningMsg:
        // Returning before the write at the end keeps this one out of the log; it is filtered only
        // as a warning.
        if (message.contains(QLatin1String("libpng warning: iCCP: known incorrect sRGB profile"))) return;
        prefix = QStringLiteral("qWarning: ");
        break;
    case QtCriticalMsg:
        prefix = QStringLiteral("qCritical: ");
        break;
    case QtFatalMsg:
        prefix = QStringLiteral("qFatal: ");
        break;
    // QtInfoMsg has no case of its own, so qInfo() text also gets this prefix.
    default:
        prefix = QStringLiteral("UNKNOWN MSG.TYPE(!): ");
        break;
    }
    CqvSingleton<CqvLogFile>::instance().writeLine(prefix + message);
}
