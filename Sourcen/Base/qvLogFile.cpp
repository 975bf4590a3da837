#include "qvLogFile.h"

#include <cstdarg>
#include <cstdio>

// Until the log file object exists, lines go to standard error.
void qvDebug(const char* format, ...)
{
    if (!format) return;
    va_list args;
    va_start(args, format);
    const QString text = QString::vasprintf(format, args);
    va_end(args);
    qvDebug(text);
}

void qvDebug(const QString& text)
{
    std::fprintf(stderr, "qvDebug: %s\n", text.toLocal8Bit().constData());
}
