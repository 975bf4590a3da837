#pragma once

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "qvTestEnv.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QThread>

// Everything the process log holds so far; tests look at what an operation added after the
// length they noted before it.
inline QString processLogText()
{
    return QString::fromUtf8(
        NqvTestEnv::readFile(plainFilePath(CqvSingleton<CqvLogFile>::instance().getLogFilePath())));
}

// The lines that the process log gained since construction, without their time stamps.
class CqvLogCapture
{
public:
    CqvLogCapture()
    {
        // The first line opens the log, so that it has a length to start from. When another
        // thread logged first and is still opening it, lines wait in a queue until the opening
        // has written them: the length is taken once the log is open.
        qvDebug("CqvLogCapture : start");
        QElapsedTimer waited;
        waited.start();
        while (!CqvLogFile::isStopped() && !CqvSingleton<CqvLogFile>::instance().isOpen() && waited.elapsed() < 5000)
            QThread::msleep(1);
        m_start = processLogText().size();
    }

    // Everything the log got since construction or the last take, as it stands in the file.
    QString text() const { return processLogText().mid(m_start); }

    // The lines since construction or the last take, and the mark moved past them.
    QStringList take()
    {
        QStringList result = lines();
        m_start = processLogText().size();
        return result;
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
