#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

// What a job notes before its result takes its name: which source (by file identity) becomes
// which result. A kill between the result's rename and the filing of its original leaves the
// note, and the folder's next start files and records that original instead of making a
// second result of it. One small file per job in the colour server's database folder, gone
// once the job's row is handed over (or the job ended without a result).
// A note without a result marks a source that the folder has filed while it stays in a source
// folder that other folders share: the folder does not take it again, after a restart either,
// and the mark goes with the source.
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
    // The notes left for the hot folder of that name; every folder's with an empty name.
    static QList<SqvHotFolderJobNote> notesOf(const QString& hotFolderName);
    // Removes every folder's filed marks of the source file of that identity.
    static void removeFiledMarksOf(quint64 device, quint64 inode);
    bool isFiledMark() const { return resultPath.isEmpty(); }
    // Of one source file, whatever path the folder reached it by.
    bool isOfSource(quint64 device, quint64 inode) const { return sourceDevice == device && sourceInode == inode; }
    // Whether the source path still names the noted file, by identity and size.
    bool sourceIsThere() const;
    // Whether the result took its name: the empty reservation is replaced by the writer's file.
    bool resultIsWhole() const;
};
