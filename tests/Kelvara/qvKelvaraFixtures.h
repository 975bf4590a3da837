#pragma once

#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

// Four empty folders below a temporary folder and the general attributes that name them.
struct SqvHotFolderDirs
{
    QTemporaryDir root;
    QString source = root.filePath("in");
    QString destination = root.filePath("out");
    QString error = root.filePath("err");
    QString archive = root.filePath("arc");

    SqvHotFolderDirs()
    {
        for (const QString& path : {source, destination, error, archive}) QDir().mkpath(path);
    }

    SqvHotFolderGeneralAttributes general(const QString& name = "Folder") const
    {
        SqvHotFolderGeneralAttributes g;
        g.name = name;
        g.sourceFolder = source;
        g.destinationFolder = destination;
        g.errorFolder = error;
        g.archiveFolder = archive;
        return g;
    }

    void touch(const QString& name, int bytes = 4) const
    {
        QFile file(QDir(source).filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(bytes, 'x'));
    }
};

// A folder with the given general attributes and the default colour and output settings.
inline CqvHotFolder* makeHotFolder(const SqvHotFolderGeneralAttributes& general)
{
    auto* folder = new CqvHotFolder;
    folder->applyReadDefinition(general, CqvHotFolder::defaultCmsAttributes(), SqvHotFolderExportAttributes(), false);
    return folder;
}
