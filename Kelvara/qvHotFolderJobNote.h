#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

// What a job notes before its result takes its name: which source (by file identity) becomes
// which result. A kill between the result's rename and the filing of its original leaves the
// note, and the folder's next start files and records that original instead of making a
// second result of it. One small file per job in the colour server's database folder, gone
// once the job's row is handed over (or the job ended without a result).
struct SqvHotFolderJobNote
{
    QString hotFolderName;
    QString sourcePath;
    quint64 sourceDevice = 0;
    quint64 sourceInode = 0;
    qint64 sourceSize = 0;
    QString resultPath;
    // Where the note lies; empty until written or read.
    QString notePath;

    // Written whole to its disk, or not at all (false, logged).
    bool write();
    void remove();
    // The notes left for the hot folder of that name.
    static QList<SqvHotFolderJobNote> notesOf(const QString& hotFolderName);
    // Whether the source path still names the noted file, by identity and size.
    bool sourceIsThere() const;
    // Whether the result took its name: the empty reservation is replaced by the writer's file.
    bool resultIsWhole() const;
};
