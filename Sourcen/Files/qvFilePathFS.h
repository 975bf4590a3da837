#pragma once

#include "Files/qvFilePathBase.h"

#include <QtCore/QDir>

class QFileInfo;

// The path kind of the file system ("file:"), also serving every unregistered scheme.
class CqvFilePathFS : public CqvFilePathBase
{
    Q_OBJECT
public:
    // QDir filters that keep what the listings keep: no hidden or system entries, no "." and "..".
    static constexpr QDir::Filters kFolderFilter = QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot;
    static constexpr QDir::Filters kFileFilter = QDir::Files | QDir::NoDotAndDotDot;

    // Points `info` at the end of a chain of symbolic links (a loop stops after 64 steps).
    static void followLinks(QFileInfo& info);
    // The records of the asynchronous listing of `path`: the roots for the bare scheme, else the
    // files (or folders) of the folder, each named after its link target.
    static qvFileInfoList listRecords(const QString& path, bool isFileList);

    QString getScheme() const override { return QStringLiteral("file:"); }
    QString getDisplayName() const override;
    PathList getDirectoryList(const QString& path) override;
    PathList getFileList(const QString& path) override;
    QIcon getIcon(const QString& path) override;
    SqvFileInfo getFileInfo(const QString& path) override;
    QUrl getUrl(const QString& path) override;
    CqvFile* createFile(const QString& path) override;
    CqvFilePathBase* createNew() const override;

protected:
    CqvFilePathThreadBase* createListingThread(const QString& path, bool isFileList) override;

private:
    PathList listSynchronously(const QString& path, bool wantFolders);
};
