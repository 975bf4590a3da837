#pragma once

#include "../Image/qvTestLog.h"

#include <QtCore/QStringList>

// The lines that the process log gained since construction, without their time stamps.
class CqvLogCapture
{
public:
    CqvLogCapture()
    {
        // The first line opens the log, so that it has a length to start from.
        qvDebug("CqvLogCapture : start");
        m_start = processLogText().size();
    }

    QStringList lines() const
    {
        QStringList result;
        for (const QString& line :
            processLogText().mid(m_start).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // "dd.MM.yyyy hh:mm:ss.zzz" and two blanks come first.
            const int text = line.indexOf(QLatin1String("  "));
            result << (text < 0 ? line : line.mid(text + 2)).trimmed();
        }
        return result;
    }

private:
    int m_start = 0;
};
