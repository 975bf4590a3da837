#pragma once

#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QString>

// A CMYK printing profile made by Argyll's colprof from the FOGRA39 characterisation data that
// icc-profiles-free ships, in `folder` ("fogra39.icc"); its path, or empty when the tool or the
// data is missing. Takes some seconds: make it once per test program.
namespace NqvPrintProfile {
inline QString makeFogra39(const QString& folder)
{
    const QString data = QStringLiteral("/usr/share/color/icc/FOGRA39L.ti3");
    if (!NqvTestEnv::hasTool(QStringLiteral("colprof")) || !QFileInfo::exists(data)) return QString();
    const QString base = QDir(folder).filePath(QStringLiteral("fogra39"));
    if (!QFileInfo::exists(base + ".ti3") && !QFile::copy(data, base + ".ti3")) return QString();
    QString said;
    // the low quality, which is enough to separate a picture, takes seconds instead of minutes
    if (NqvTestEnv::runTool(QStringLiteral("colprof"), {"-ql", "-D", "Print FOGRA39", base}, &said, 900000) != 0)
        return QString();
    return QFileInfo::exists(base + ".icc") ? base + ".icc" : QString();
}
} // namespace NqvPrintProfile
