#pragma once

#include "Files/qvFilePathBase.h"

#include <QtCore/QDate>

// The path kind of the history ("rcnt:"): the favourites ("rcnt:favorites") and the images
// opened on each day ("rcnt:" + the day in the locale's short date format). Its entries are
// paths of the other kinds. The history is read once per process, when the first history path
// object is made; later changes to the database are not seen.
class CqvFilePathRecent : public CqvFilePathBase
{
    Q_OBJECT
public:
    CqvFilePathRecent();

    QString getScheme() const override { return QStringLiteral("rcnt:"); }
    QString getDisplayName() const override;
    PathList getDirectoryList(const QString& path) override;
    PathList getFileList(const QString& path) override;
    QIcon getIcon(const QString& path) override;
    SqvFileInfo getFileInfo(const QString& path) override;
    QUrl getUrl(const QString& path) override;
    CqvFile* createFile(const QString&) override { return nullptr; }
    CqvFilePathBase* createNew() const override;

    // The history folders: favourites first, then the days from the newest, each as (path,
    // display name); today and yesterday are shown by the texts given.
    static PathList historyFolders(const QString& favorites, const QString& today, const QString& yesterday);
    // The entry paths of a history folder path; empty for any other path.
    static QStringList historyEntries(const QString& path);
    // The day's text in paths: the system locale's short date format.
    static QString dayText(const QDate& day);

protected:
    CqvFilePathThreadBase* createListingThread(const QString& path, bool isFileList) override;
    bool acceptsListingRequest(const QString& path) const override { return path.size() >= 5; }
};
