// The process log for the fuzzing programs, as far as the profile code and the preferences
// store use it: lines and numbered error codes go to standard error like every other line of
// these programs, never into a log file.
#include "Base/qvLogFile.h"
#include "Files/qvFile.h"

#include <QtCore/QFile>

#include <cstdio>

CqvLogFile::CqvLogFile() : m_logPath(), m_isProcessLog(true) { }

CqvLogFile::~CqvLogFile() = default;

void CqvLogFile::writeLine(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

bool CqvLogFile::isStopped()
{
    return false;
}

void CqvLogFile::logErrorCode(int code)
{
    std::fprintf(stderr, "Errorcode: (%d)\n", code);
}

void CqvLogFile::logIfError(int code)
{
    if (code != 0) logErrorCode(code);
}
