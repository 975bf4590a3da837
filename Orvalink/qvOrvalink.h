#pragma once

#include "Image/qvBitmapHead.h"
#include "Scanner/qvScannerBase.h"
#include "Scanner/qvScannerInfo.h"

#include <QtCore/QString>

#include <atomic>
#include <memory>
#include <vector>

class CqvImageFileBase;

// The raw-file pseudo-scanner: a stored image file delivered through the scanner interface as
// if it were scanned. One library-wide table lists the one device it drives ("Varnel,Import");
// a scanner object holds that entry from its construction until the end of its first
// information request or scan, and a second object waits for it meanwhile.
class CqvOrvalink : public CqvScannerBase
{
    Q_OBJECT

public:
    explicit CqvOrvalink(const CqvScannerInfo& info);
    ~CqvOrvalink() override;

    void disconnect() override;
    bool connect() override;
    bool isConnected() override;
    CqvBitmapHead getScannerInformation(const std::atomic<bool>* cancelFlag, int activeScannerMode) override;
    bool startScan(CqvBitmapBase* target, const std::atomic<bool>* cancelFlag, CqvBitmapBase* multiExposure,
        CqvBitmapBase* infrared) override;
    bool isSupported(const CqvScannerInfo& info) override;
    bool isScannerInUse(const CqvScannerInfo& info) override;
    std::vector<CqvScannerInfo> filterSupportedScanners(const std::vector<CqvScannerInfo>& devices) override;
    std::vector<CqvScannerInfo> getAllScanners() override;
    // "scnr:" sources, the pseudo-scanner's ID and the empty text select the built-in sample
    // image; every other text is a "file:" path.
    bool setSource(const QString& source) override;
    void setBitmap(CqvBitmapBase* bitmap) override;

    // The index of the table entry with that ID; -1 when none.
    static int findTableEntry(const QString& internalScannerId);
    // Marks the entry as held by this object; its index, or -1 when it is taken or unknown.
    int connectTo(int index);
    bool ensureConnection(const std::atomic<bool>* cancelFlag);
    // The head of the source file with the scanner keys the program reads.
    CqvBitmapHead getScannerInformationOrvalink();
    // Loads the source (or its infrared channel) into the allocated target.
    bool startScanOrvalink(CqvBitmapBase* target, const std::atomic<bool>* cancelFlag, bool infraredPass);

public slots:
    // Progress of a load as "Loading"; repeated values and 100 and more are dropped.
    void slotEmitProgress(int percent) override;

private:
    // Reports the failure to a waiting caller ("Error from image loader", with the reader's
    // reason when it gave one).
    bool failScan(const std::atomic<bool>* cancelFlag, const QString& reason = QString());
    // A new reader for the source, or none for a source of no known format.
    void createImageFile();
    // False, with the reason in the reader's load failure, when the reader refuses the load
    // the target asks for from the file's header alone.
    bool checkSourceLoad(const CqvBitmapBase& target, const std::atomic<bool>* cancelFlag);

    QString mSource;
    std::unique_ptr<CqvImageFileBase> mImageFile;
    // Index of the held table entry: -1 none, -2 made for no device.
    int mHeldEntry = -1;
    // Index of the entry of the info the object was made with: -1 not in the table, -2 "-1".
    int mTableEntry = -1;
};
