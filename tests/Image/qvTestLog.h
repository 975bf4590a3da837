#pragma once

#include "Base/qvLogFile.h"

#include <QtCore/QFile>
#include <QtCore/QString>

// Everything the process log holds so far; tests look at what an operation added after the
// length they noted before it.
inline QString processLogText()
{
    QString path = CqvSingleton<CqvLogFile>::instance().getLogFilePath();
    if (path.startsWith(QLatin1String("file:"))) path = path.mid(5);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
