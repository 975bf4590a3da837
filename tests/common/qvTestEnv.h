#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// The test process's private home: every XDG folder, HOME, TMPDIR and TEMP point below it,
// so no test touches the real user's files. Set up once by the shared test main.
namespace NqvTestEnv {
// How long a test waits for something that must happen: long enough for a machine at ten times
// its load. A wait ends as soon as its condition holds, so a passing test never waits this long.
constexpr int kPatienceMs = 60000;

void setUpPrivateHome();
QString privateHome();
// A file below tests/data.
QString dataFile(const QString& name);
// The whole file; empty when it cannot be read.
QByteArray readFile(const QString& path);
// Replaces the file with the bytes; false unless all of them were written.
bool writeFile(const QString& path, const QByteArray& bytes);
// Runs a program to completion; returns its exit code (-1 when it could not start or did not end
// within `timeoutMs`) and its standard output in `output` when given.
int runTool(const QString& program, const QStringList& arguments, QString* output = nullptr, int timeoutMs = 120000);
bool hasTool(const QString& program);
// Writes the file's pages to the disk and lets the system's cache drop them; false where any
// stays cached (a file system that keeps them).
bool dropFromCache(const QString& path);
// How many of the file's pages the system's cache holds; -1 when that cannot be told.
qint64 cachedPages(const QString& path);
qint64 pagesOf(const QString& path);
// The standard output of a program run to completion; its exit code in `status` when given.
QString toolOutput(
    const QString& program, const QStringList& arguments, int* status = nullptr, int timeoutMs = 120000);
} // namespace NqvTestEnv
