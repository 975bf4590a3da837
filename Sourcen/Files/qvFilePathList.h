#pragma once

#include "Base/qvSingleton.h"
#include "Files/qvFilePathBase.h"

#include <QtCore/QMap>
#include <QtCore/QObject>

class CqvFile;
class CqvFilePathFactoryBase;

// The process-wide registry of path kinds: maps the five-character scheme of a path to the
// factory of its kind. Unregistered schemes are served by the file-system kind.
class CqvFilePathList : public QObject, public CqvSingleton<CqvFilePathList>
{
    Q_OBJECT
    friend class CqvSingleton<CqvFilePathList>;

public:
    ~CqvFilePathList() override;

    // A new path object for the path's scheme, never null; the caller owns it.
    CqvFilePathBase* getPathKind(const QString& path) const;
    // A new file object for the path or null when its kind makes none; the caller owns it.
    CqvFile* createFilePath(const QString& path, bool isSpecial = false) const;
    CqvFilePathBase::PathList getDirectoryList(const QString& path) const;
    CqvFilePathBase::PathList getFileList(const QString& path) const;
    // The file listing of a path kind that was handed the scanners first; with "scnr:" one
    // entry per scanner.
    CqvFilePathBase::PathList getScannerFileList(
        const QString& path, const std::vector<CqvScannerInfo>& scanners) const;
    SqvFileInfo getFileInfo(const QString& path) const;
    bool isRegisteredScheme(const QString& scheme) const;

public slots:
    // Deletes the sender when it is a path object of a listing that the registry runs.
    void slotFinished();

private:
    CqvFilePathList();

    QMap<QString, CqvFilePathFactoryBase*> m_factories;
    QMap<QObject*, CqvFilePathBase*> m_runningListings;
};
