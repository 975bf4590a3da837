// The colour server program itself on hot folders of a test: their definitions, files dropped
// into them, and the wait for what it writes.
#pragma once

#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvXMLHotFolder.h"
#include "qvKelvaraFixtures.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace NqvColourServerRun {
struct SqvFolder
{
    QString name, preset, source, destination;
};

// The folders' definitions with their presets, the folders' colour defaults and 16-bit TIFF
// output, saved and made the active ones.
inline void defineHotFolders(const QList<SqvFolder>& folders, const QString& errors, const QString& archive)
{
    QStringList names;
    for (const SqvFolder& f : folders) {
        SqvHotFolderGeneralAttributes general;
        general.name = f.name;
        general.sourceFolder = f.source;
        general.destinationFolder = f.destination;
        general.errorFolder = errors;
        general.archiveFolder = archive;
        general.presetName = f.preset;
        SqvHotFolderExportAttributes out;
        out.fileType = 21;
        out.bitDepth = 16;
        CqvHotFolder definition;
        definition.applyReadDefinition(general, CqvHotFolder::defaultCmsAttributes(), out, false);
        ASSERT_TRUE(CqvHotFolderController::saveHotFolderFile(definition)) << f.name.toStdString();
        names << f.name;
    }
    CqvHotFolderOptions::instance().setActiveHotFolderList(names);
}

#ifdef QV_KELVARA_PROGRAM
// Starts the colour server with `environment` (its runtime folder in `root`, offscreen), moves
// each (staged file, file in a source folder), waits until every `expected` file is there and
// the sources are gone, and ends the server as the scanning program does. Whether all came;
// `said` takes what the server printed.
inline bool runColourServer(const QTemporaryDir& root, QProcessEnvironment environment,
    const QList<QPair<QString, QString>>& moves, const QStringList& expected, QString* said)
{
    if (!QFileInfo::exists(root.filePath("run"))
        && !(QDir(root.path()).mkdir("run")
            && QFile::setPermissions(root.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)))
        return false;
    environment.insert("XDG_RUNTIME_DIR", root.filePath("run"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess kelvara;
    kelvara.setProcessEnvironment(environment);
    kelvara.setProcessChannelMode(QProcess::MergedChannels);
    kelvara.start(QStringLiteral(QV_KELVARA_PROGRAM), QStringList());
    if (!kelvara.waitForStarted(NqvTestEnv::kPatienceMs)) return false;
    bool moved = true;
    for (const auto& move : moves) moved = QFile::rename(move.first, move.second) && moved;
    const bool written = moved && ::waitUntil([&] {
        for (const QString& path : expected)
            if (!QFileInfo::exists(path)) return false;
        for (const auto& move : moves)
            if (QFileInfo::exists(move.second)) return false;
        return true;
    }, 180000);
    shutDownColourServer(kelvara, root, said);
    return written;
}
#endif
} // namespace NqvColourServerRun
