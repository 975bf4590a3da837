#pragma once

#include <QtCore/QStringList>

// The lines that qvDebug and the error codes write on the constructing thread while the object lives, kept for
// whoever is to tell a user why a piece of work on that thread failed (the log holds every
// thread's lines, mixed). Objects on one thread nest; each keeps the lines of its own time.
// At most 64 lines are kept, the first ones: the first line of a failure names its cause.
class CqvThreadLogLines
{
public:
    CqvThreadLogLines();
    ~CqvThreadLogLines();
    CqvThreadLogLines(const CqvThreadLogLines&) = delete;
    CqvThreadLogLines& operator=(const CqvThreadLogLines&) = delete;

    const QStringList& lines() const { return mLines; }
    // Called by the log with every line it is given on the current thread.
    static void note(const QString& text);

private:
    QStringList mLines;
    CqvThreadLogLines* mOuter = nullptr;
};
