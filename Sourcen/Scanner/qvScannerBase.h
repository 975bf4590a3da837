#pragma once

#include "Image/qvBitmapHead.h"
#include "Scanner/qvScannerInfo.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QRectF>
#include <QtCore/QString>

#include <atomic>
#include <memory>
#include <vector>

class CqvBitmapBase;
class QImage;
struct SqvFocusInfo;

// What a scanner offers and what its holder reports; a scanner that says nothing gives these
// values, which keep the overview, holder and magazine features off.
struct SqvScannerCaps
{
    bool flagA = false;
    bool flagB = false;
    bool flagC = false;
    // 0 none, 1 to 3 the kind of multi-image holder.
    int multiImageType = 0;
    int firstThumbnail = 1;
    int lastThumbnail = 1;
    int valueD = 1;
    int holderKind = 0;
    bool filmNotFound = false;
    // Images of a feeder run.
    int batchLength = 1;
    // Width divided by height of one overview thumbnail.
    double thumbnailAspect = 1.0;
    bool noOverview = true;
    // Position of a slide magazine.
    int currentPosition = 1;
    bool calibrationRequired = false;
};

// Every scanner the system drives: a QObject whose only data is the bitmap handed to it. The
// scan source holds one and runs it on its scan thread; the raw-file plug-in implements it. Its
// meta-object lives in the shared library, so the program and the plug-in see one class.
// Failures are answered by the result and written to the log, never thrown; a hardware hook
// a scanner lacks answers its default, which callers take as "not supported".
//
// `disconnect` hides QObject's overloads: scanner classes write QObject::connect and
// QObject::disconnect for signal connections.
class CqvScannerBase : public QObject
{
    Q_OBJECT

public:
    // Codes of signalNewImageData besides the progress values 0 to 99.
    // The scan thread of the scan source: startScan answered true and nothing stopped it.
    static constexpr int kCodeScanDone = 100;
    // The same thread: startScan answered true after the stop flag was set.
    static constexpr int kCodeScanStopped = 103;
    // The scanner (or, for a scanner that said nothing, the scan thread): the scan failed.
    static constexpr int kCodeScanFailed = 104;
    // The scanner: the main exposure is done and the infrared pass begins.
    static constexpr int kCodeInfraredPass = 105;

    explicit CqvScannerBase(QObject* parent = nullptr);
    ~CqvScannerBase() override;

    // Releases the device.
    virtual void disconnect() = 0;
    // Reserves the device of the info the scanner was made with; cheap when already held.
    virtual bool connect() = 0;
    virtual bool isConnected() = 0;
    // The image a scan would deliver (size, colour mode, resolution, scanner keys); an empty
    // head when no device can be reached. The cancel flag may be null.
    virtual CqvBitmapHead getScannerInformation(const std::atomic<bool>* cancelFlag, int activeScannerMode)
        = 0;
    // Fills the target (which holds no pixels yet) on the calling thread, and the
    // multiple-exposure and infrared bitmaps where given and asked for. Reads the stop flag
    // (may be null) between steps; a flag already set at the start leaves everything untouched.
    // True on success and when stopped.
    virtual bool startScan(CqvBitmapBase* target, const std::atomic<bool>* stopFlag,
        CqvBitmapBase* multiExposure, CqvBitmapBase* infrared)
        = 0;
    // Whether this implementation drives the device of the info (by its internal scanner ID).
    virtual bool isSupported(const CqvScannerInfo& info) = 0;
    // Whether another scanner object holds the device of the info.
    virtual bool isScannerInUse(const CqvScannerInfo& info) = 0;
    // The entries of the list that this implementation drives.
    virtual std::vector<CqvScannerInfo> filterSupportedScanners(const std::vector<CqvScannerInfo>& devices) = 0;
    // Every device entry this implementation knows.
    virtual std::vector<CqvScannerInfo> getAllScanners() = 0;
    // Hardware features a scanner may lack: false means not supported.
    virtual bool autoFocus(SqvFocusInfo& request, int activeScannerMode);
    virtual bool ejectFilm();
    // A file-backed scanner takes the text of its source; true when taken. The base has none.
    virtual bool setSource(const QString& source);
    // An image already loaded for the source, so that the scanner need not read the file
    // again. The scanner owns it from now on: a later bitmap or the scanner's end deletes it.
    virtual void setBitmap(CqvBitmapBase* bitmap);
    virtual bool prepareNextFilm(int value);
    virtual bool preparePreviousFilm(int value);
    virtual bool calibrate();
    virtual bool scanOverviewImage(const QList<QRectF>& positions, int index, int activeScannerMode,
        QList<QImage>* images, QList<QRectF>* positionRects, const std::atomic<bool>* cancelFlag);
    virtual void moveToFilmPosition(int position, bool value);
    virtual void setThumbnailPositionRects(const QList<QRectF>& positionRects);
    virtual SqvScannerCaps getScannerCaps(int activeScannerMode);
    // Answers true where nothing needs unlocking.
    virtual bool unlockDevice();
    virtual bool setMagazineSettings(int currentPosition, bool rotaryMagazine);
    virtual int getImageCount();
    // Moves the film strip by an offset in inches.
    virtual bool moveFilmstrip(double offsetX, double offsetY, bool moveLeft);
    // The scan source forwards its own three hooks with their arguments.
    virtual bool scannerHook1(int value);
    virtual bool scannerHook2();
    virtual bool scannerHook3();

public slots:
    // Turns a progress value into signalNewImageData; the base has no progress of its own.
    virtual void slotEmitProgress(int percent);

signals:
    // Progress (0 to 99) with a status text, or one of the codes above.
    void signalNewImageData(int code, QString text);
    // The overview thumbnails the scanner fills have changed and must be drawn again.
    void signalUpdateThumbnailOverview();
    // The scanner waits for its device, and that wait ended (true: the device is connected).
    void signalConnectorWaitingStarted();
    void signalConnectorWaitingFinished(bool connected);

protected:
    // The bitmap handed over by setBitmap, still owned by the scanner; null when none.
    CqvBitmapBase* getSuppliedBitmap() const { return mSuppliedBitmap.get(); }
    // Takes the handed-over bitmap out of the scanner; the caller owns it then.
    CqvBitmapBase* takeSuppliedBitmap() { return mSuppliedBitmap.release(); }

private:
    std::unique_ptr<CqvBitmapBase> mSuppliedBitmap;
};
