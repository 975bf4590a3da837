#pragma once

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

// The lines that the process log gained since construction, without their time stamps.
class CqvLogCapture
{
public:
    CqvLogCapture()
    {
        qvDebug("CqvLogCapture : start");
        m_path = stripFilePrefix(CqvSingleton<CqvLogFile>::instance().getLogFilePath());
        m_start = QFileInfo(m_path).size();
    }

    QStringList lines() const
    {
        QFile file(m_path);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(m_start)) return {};
        QStringList result;
        for (const QString& line :
            QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // "dd.MM.yyyy hh:mm:ss.zzz" and two blanks come first.
            const int text = line.indexOf(QLatin1String("  "));
            result << (text < 0 ? line : line.mid(text + 2)).trimmed();
        }
        return result;
    }

private:
    QString m_path;
    qint64 m_start = 0;
};
