#pragma once

#include "Files/qvFilePathThreadBase.h"

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtGui/QIcon>

#include <deque>
#include <vector>

class CqvFile;
class CqvScannerInfo;

// A path kind: everything about paths of one scheme ("file:", "scnr:", "dtbs:", "rcnt:"):
// listings, synchronous or on a worker thread, icons, file records, URLs and file objects.
// Asynchronous listings are served one after the other in request order; each request gives
// exactly one signalDirectoryList or signalFileList, and signalFinished follows the last one.
// A path object that lists asynchronously must live on a thread with an event loop.
class CqvFilePathBase : public QObject
{
    Q_OBJECT
public:
    using PathList = std::list<std::pair<QString, QString>>;

    CqvFilePathBase();
    ~CqvFilePathBase() override;

    // Ends the running listing (waiting for its thread); pending requests stay.
    virtual void stopListing();
    // Whether the first five characters of the path are this kind's scheme.
    virtual bool isOwnPath(const QString& path) const;
    virtual QString getScheme() const = 0;
    virtual bool isAvailable() const { return true; }
    virtual QString getDisplayName() const = 0;
    // (full path with scheme, display name) of the folders or the files below `path`.
    virtual PathList getDirectoryList(const QString& path) = 0;
    virtual PathList getFileList(const QString& path) = 0;
    virtual void startDirectoryListing(const QString& path);
    virtual void startFileListing(const QString& path);
    virtual QIcon getIcon(const QString& path) = 0;
    virtual SqvFileInfo getFileInfo(const QString& path) = 0;
    virtual QUrl getUrl(const QString& path) = 0;
    // A new file object for the path or null; the caller owns it.
    virtual CqvFile* createFile(const QString& path) = 0;
    // A new path object of the same kind or null; the caller owns it.
    virtual CqvFilePathBase* createNew() const = 0;
    // Only the scanner kind keeps the list (a copy); the others ignore it.
    virtual void setScannerList(const std::vector<CqvScannerInfo>& scanners) { Q_UNUSED(scanners) }

signals:
    void signalDirectoryList(const qvFileInfoList& list);
    void signalFileList(const qvFileInfoList& list);
    void signalFinished();

public slots:
    void slotFinishedList(const qvFileInfoList& list, bool isFileList);

protected:
    // The kind's worker thread for one listing; not started.
    virtual CqvFilePathThreadBase* createListingThread(const QString& path, bool isFileList) = 0;
    // Whether a listing request for `path` is served at all.
    virtual bool acceptsListingRequest(const QString& path) const { return true; }

private:
    void startListing(const QString& path, bool isFileList);
    void startThreadLocked(const QString& path, bool isFileList);
    // Waits until the worker thread's listing has ended, then deletes the thread.
    void endThreadLocked();

    CqvFilePathThreadBase* m_thread = nullptr;
    std::deque<std::pair<QString, bool>> m_pending;
    QMutex m_lock;
};
