// The log entry points for the fuzzing programs: lines go to standard error (which libFuzzer
// closes with -close_fd_mask), not into a log file that millions of inputs would fill.
#include "Base/qvLogFile.h"

#include <cstdarg>
#include <cstdio>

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
    std::fprintf(stderr, "qvDebug: %s\n", text.toUtf8().constData());
}
