#pragma once

#include "Files/qvImageFileBase.h"
#include "Image/qvBitmapHead.h"

#include <QtCore/QPointer>

#include <vector>

class CqvImageFileScanThread;
class CqvScannerBase;

// The image-file type through which a scanner delivers its image (type id 1): a "scnr:" path
// names the scanner, and loading it runs a scan, on the calling thread or on a scan thread
// while the caller already holds the bitmap. The scan's wishes arrive as a parameter set.
class CqvImageFileScan : public CqvImageFileBase
{
public:
    // The scan source owns the scanner; the image-file list's factory passes none.
    explicit CqvImageFileScan(CqvScannerBase* scanner = nullptr);
    // Stops the scans it started and waits for them before the scanner goes.
    ~CqvImageFileScan() override;

    void resetState() override;
    void init() override;
    CqvBitmapBase* loadThumbnail(const QString& path, qint64 offset) override;
    CqvBitmapHead loadImageInformation(CqvFile* file, qint64 offset) override;
    CqvBitmapHead loadImageInformation(const QString& path, qint64 offset) override;
    CqvBitmapBase* loadBitmap(CqvFile* file, qint64 offset) override;
    CqvBitmapBase* loadBitmap(const QString& path, qint64 offset) override;
    using CqvImageFileBase::loadBitmapThread;
    CqvBitmapBase* loadBitmapThread(const QString& path, qint64 offset, QObject* receiver,
        CqvBitmapBase* bitmap, CqvBitmapBase* bitmapIR, bool forceRgb) override;
    bool saveBitmap(const QString& path, const CqvBitmapBase& bitmap) override;
    void setParameter(const CqvParameterSet& parameters) override;
    void getParameter(CqvParameterSet& parameters) override;
    CqvImageFileBase* clone() override;
    void disconnectScanner() override;
    bool scannerHook1(int value) override;
    bool scannerHook2() override;
    bool scannerHook3() override;
    bool loadBitmaps(const QString& path, CqvBitmapBase* bitmap, CqvBitmapBase* bitmapHigh,
        CqvBitmapBase* bitmapIR, bool bitmapIsNew, bool bitmapIRIsNew) override;
    std::vector<CqvQString> getExtensions() override;
    bool isFileOfType(const QString& path, const unsigned char* header) override;
    bool canSave() override;
    bool supports16Bit() override;
    bool isScanSource() override;
    bool supportsColorMode(EqvColorMode mode) override;

    // Obsolete: hands the call to the scanner's ejectFilm; without a scanner a warning.
    virtual bool newConnectedScanner(const QString& path, int first, int second);

    // Allocates the bitmaps of a multiple-exposure or infrared scan and starts it. The three
    // pointers go in and come out: a main or infrared bitmap with storage is reused, anything
    // else passed in is deleted; all three come back null when no scan started.
    void loadBmpsThread(const QString& path, QObject* process, CqvBitmapBase** bitmap,
        CqvBitmapBase** bitmapHigh, CqvBitmapBase** bitmapIR, bool forceRgb);

    // Takes the scanner when the source has none yet and the object is a scanner.
    bool tryToSetScanner(QObject* scanner);
    CqvScannerBase* getScanner() const { return m_scanner; }

private:
    // What clone makes: the other's parameters, no scanner.
    CqvImageFileScan(const CqvImageFileScan& other);

    // mBitmapInfo when it holds a wish, else what the scanner offers.
    CqvBitmapHead chooseHeader(const QString& path);
    CqvBitmapBase* scanIntoBitmap(const QString& path, CqvBitmapBase* bitmapHigh, CqvBitmapBase* bitmapIR);
    CqvBitmapBase* scanThreaded(const QString& path, CqvBitmapBase* bitmapHigh, CqvBitmapBase* bitmapIR,
        QObject* receiver, CqvBitmapBase* givenBitmap, CqvBitmapBase* givenBitmapIR, bool forceRgb);
    // Sets the stop flags of the scans still running and waits for them.
    void stopRunningScans();
    void deleteScanner();

    CqvScannerBase* m_scanner = nullptr;
    CqvBitmapHead m_bitmapInfo;
    // The main bitmaps own the threads; the source only watches them.
    std::vector<QPointer<CqvImageFileScanThread>> m_threads;
};
