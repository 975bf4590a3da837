#pragma once

#include <QtCore/QString>

// The test process's private home: every XDG folder, HOME, TMPDIR and TEMP point below it,
// so no test touches the real user's files. Set up once by the shared test main.
namespace NqvTestEnv
{
void setUpPrivateHome();
QString privateHome();
// A file below tests/data.
QString dataFile(const QString& name);
// Runs a program to completion; returns its exit code (-1 when it could not start) and its
// standard output in `output` when given.
int runTool(const QString& program, const QStringList& arguments, QString* output = nullptr);
bool hasTool(const QString& program);
} // namespace NqvTestEnv
