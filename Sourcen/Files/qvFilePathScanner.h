#pragma once

#include "Files/qvFilePathBase.h"
#include "Scanner/qvScannerInfo.h"

// The path kind of the connected scanners ("scnr:" + device name). It lists the scanners it
// was handed, whatever the path; a scanner path opens as a placeholder file object.
class CqvFilePathScanner : public CqvFilePathBase
{
    Q_OBJECT
public:
    QString getScheme() const override { return QStringLiteral("scnr:"); }
    QString getDisplayName() const override;
    PathList getDirectoryList(const QString& path) override;
    PathList getFileList(const QString& path) override;
    QIcon getIcon(const QString& path) override;
    SqvFileInfo getFileInfo(const QString& path) override;
    QUrl getUrl(const QString& path) override;
    CqvFile* createFile(const QString& path) override;
    CqvFilePathBase* createNew() const override { return nullptr; }
    void setScannerList(const std::vector<CqvScannerInfo>& scanners) override;

    // One (scanner path, display name) entry per scanner, in list order.
    static PathList scannerEntries(const std::vector<CqvScannerInfo>& scanners);

protected:
    CqvFilePathThreadBase* createListingThread(const QString& path, bool isFileList) override;

private:
    std::vector<CqvScannerInfo> m_scanners;
};
