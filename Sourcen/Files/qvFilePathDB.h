#pragma once

#include "Files/qvFilePathBase.h"

// The path kind of the pasted images ("dtbs:" + the name an image is stored under). A path
// opens as an in-memory file object holding the stored image's bytes, so every image format
// reads a pasted image like a file. A database that cannot be opened lists nothing.
class CqvFilePathDB : public CqvFilePathBase
{
    Q_OBJECT
public:
    QString getScheme() const override { return QStringLiteral("dtbs:"); }
    // Whether the database holds an image, asked anew on every call.
    bool isAvailable() const override;
    QString getDisplayName() const override;
    PathList getDirectoryList(const QString& path) override;
    PathList getFileList(const QString& path) override;
    QIcon getIcon(const QString& path) override;
    SqvFileInfo getFileInfo(const QString& path) override;
    QUrl getUrl(const QString& path) override;
    CqvFile* createFile(const QString& path) override;
    CqvFilePathBase* createNew() const override;

    // The stored names; empty (the failure logged) when the database cannot be opened.
    static QStringList storedNames();

protected:
    CqvFilePathThreadBase* createListingThread(const QString& path, bool isFileList) override;
};
