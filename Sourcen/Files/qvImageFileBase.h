#pragma once

#include "Files/qvFileTypes.h"
#include "Image/qvBitmapHead.h"
#include "Image/qvColorMode.h"
#include "Image/qvRectT.h"

#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <atomic>
#include <memory>
#include <vector>

class CqvBitmapBase;
class CqvChecksumValidator;
class CqvFile;
class CqvImportProgress;
class CqvParameterSet;
class CqvQString;
class QObject;

// The interface of every image-file format. A caller gets an object from the image-file list
// by type id, talks to it only through these operations and deletes it; one object serves one
// load or one save at a time.
class CqvImageFileBase
{
public:
    CqvImageFileBase();
    virtual ~CqvImageFileBase();
    CqvImageFileBase(const CqvImageFileBase&) = delete;
    CqvImageFileBase& operator=(const CqvImageFileBase&) = delete;

    // A format frees its reader state (open file object, header, buffers).
    virtual void resetState() = 0;
    // Cuts a loaded bitmap to the crop rectangle when their sizes differ (the old bitmap is
    // deleted) and marks the result as read from a file; null stays null.
    virtual CqvBitmapBase* cropLoadedBitmap(CqvBitmapBase* bitmap);
    // Clears the crop rectangle; formats then free their reader state.
    virtual void init();
    virtual CqvImportProgress* getImportProgress();
    virtual int getStoredImageLayout(const QString& path);
    virtual bool readSecondDirectorySize(
        const QString& path, QPair<double, double>& resolution, CqvSizeT<int>& size);
    virtual void setCropRect(CqvRectT<int> rect);
    virtual CqvRectT<int> getCropRect();

    // The file-object overloads take the object's path, close it and call the path overload.
    virtual CqvBitmapBase* loadThumbnail(CqvFile* file, qint64 offset);
    virtual CqvBitmapBase* loadThumbnail(const QString& path, qint64 offset) = 0;
    // The file's own thumbnail or, where it has none, the image decoded at a reduced size of
    // which both sides are at least `cover`'s, never the whole image where the format can
    // reduce: what the light table fits into its thumbnails. Formats without a reduced decode
    // give loadThumbnail.
    virtual CqvBitmapBase* loadThumbnailCovering(CqvFile* file, qint64 offset, CqvSizeT<int> cover);
    virtual CqvBitmapHead loadImageInformation(CqvFile* file, qint64 offset);
    // Size, colour mode, resolution and metadata without the pixels.
    virtual CqvBitmapHead loadImageInformation(const QString& path, qint64 offset) = 0;
    virtual CqvBitmapBase* loadBitmap(CqvFile* file, qint64 offset);
    // The whole image in a new bitmap that the caller owns.
    virtual CqvBitmapBase* loadBitmap(const QString& path, qint64 offset) = 0;
    virtual CqvBitmapBase* loadBitmapIR(CqvFile* file, qint64 offset);
    virtual CqvBitmapBase* loadBitmapIR(const QString& path, qint64 offset);
    virtual CqvBitmapBase* loadPreviewBitmap(const QString& path, qint64 offset);
    // Whether loadBitmap (with `preview` loadPreviewBitmap) of the file would get past what the
    // file's header alone tells, asked before a caller sets the image's storage aside: false,
    // with the reason in getLoadFailure, when the reader refuses it already there. True where
    // nothing speaks against it, and always for formats that tell only by decoding.
    virtual bool checkLoad(const QString& path, qint64 offset, bool preview);
    // Formats without a loader thread of their own load on the calling thread.
    virtual CqvBitmapBase* loadBitmapThread(CqvFile* file, qint64 offset, QObject* receiver,
        CqvBitmapBase* bitmap, CqvBitmapBase* bitmapIR, bool forceRgb);
    virtual CqvBitmapBase* loadBitmapThread(const QString& path, qint64 offset, QObject* receiver,
        CqvBitmapBase* bitmap, CqvBitmapBase* bitmapIR, bool forceRgb);
    // Formats that cannot hold an infrared channel save the image without it.
    virtual bool saveBitmapIR(
        const QString& path, const CqvBitmapBase& bitmap, const CqvBitmapBase* bitmapIR);
    virtual bool saveBitmap(const QString& path, const CqvBitmapBase& bitmap) = 0;
    // Formats that can write this 16-bit bitmap at 8 bits a channel themselves, converting row
    // by row, spare a caller who wants 8 bits the converted copy: saveBitmapAtEightBits then
    // writes what saveBitmap writes of that copy. The base can for no bitmap.
    virtual bool canSaveAtEightBits(const CqvBitmapBase& bitmap);
    virtual bool saveBitmapAtEightBits(const QString& path, const CqvBitmapBase& bitmap);
    // Formats read their own keys after the base's crop rectangle.
    virtual void setParameter(const CqvParameterSet& parameters);
    virtual void getParameter(CqvParameterSet& parameters);
    // A new object of the same format with the same settings.
    virtual CqvImageFileBase* clone() = 0;
    virtual void disconnectScanner();
    virtual bool scannerHook1(int value);
    virtual bool scannerHook2();
    virtual bool scannerHook3();
    virtual bool loadBitmaps(const QString& path, CqvBitmapBase* bitmap, CqvBitmapBase* bitmapHigh,
        CqvBitmapBase* bitmapIR, bool bitmapIsNew, bool bitmapIRIsNew);
    // The format's file-name extensions, the default first.
    virtual std::vector<CqvQString> getExtensions() = 0;
    // The signature test on the first 4,096 bytes of the file (always 4,096 bytes, zero-filled
    // past the file's end, so a test may look at any of them), or on the file itself when
    // `header` is null.
    virtual bool isFileOfType(const QString& path, const unsigned char* header) = 0;
    // The validator of the file's stored digest (linear DNG only); the caller owns it.
    virtual CqvChecksumValidator* createChecksumValidator(QString path);
    virtual bool canLoad();
    virtual bool canSave();
    virtual bool supports16Bit();
    virtual bool isScanSource();
    virtual bool supportsColorMode(EqvColorMode mode);
    // Lines such as "JPEGlib version 9" for the about box.
    virtual QStringList getLibraryVersions();

    // Why the last load gave no bitmap, in the reader's words ("sample format 3 is not
    // supported"); empty when the format gave no reason.
    const QString& getLoadFailure() const { return mLoadFailure; }
    // Why the last load's bitmap is not the whole picture although the reader gave one (a file
    // cut short: the rows past its end are the decoder's filler); empty when it is whole.
    // Viewers show such a picture as far as it goes; a caller that writes a result from it
    // refuses it with this reason.
    const QString& getIncompleteReason() const { return mIncompleteReason; }
    // The reason a reader gives when the file's data ends before its last row.
    static QString incompleteFileReason();

    // A running load abandons its result once the caller's flag is true.
    bool isCancelled() const;
    void setCancelFlag(std::atomic<bool>* flag) { mCancelFlag = flag; }
    // False for a reader whose caller wants only what a thumbnail needs: formats that read the
    // header's IPTC record through the process-wide metadata lock then leave it out.
    void setReadsIptc(bool reads) { mReadsIptc = reads; }
    // A bitmap with storage, still the caller's, that the next load may decode straight into:
    // a reader whose image comes out with that bitmap's pixel type, size and colour mode gives
    // back a bitmap on its rows (sharesDataWith) instead of rows of its own, so a caller that
    // would copy the image into it has nothing left to copy. Taken by one load at most; null
    // withdraws it.
    void offerDecodeTarget(CqvBitmapBase* bitmap) { mDecodeTarget = bitmap; }
    // No load has taken the offered bitmap (or none is offered).
    bool isDecodeTargetOffered() const { return mDecodeTarget != nullptr; }

    // Creates, exclusively, a new empty file beside the target ("file:" + path) to write a save
    // into; its path goes to `path`. False (logged) when the target has no "file:" or no file
    // could be made there.
    static bool makeTempFilePath(QString& path, const QString& targetPath);
    // Removes the temporary files of saves into `folder` that were killed half way (this
    // user's, their process gone); makeTempFilePath does so before every save.
    static void removeAbandonedTempFiles(const QString& folder);
    // Puts the finished temporary file in the target's place in one step, after its bytes reach
    // the disk. On failure the target stays as it was, the temporary file goes and one line is
    // logged.
    static bool commitTempFile(const QString& tempPath, const QString& targetPath);
    // Marks a head as read from an image file: scan mode 9 and "ScannerModes" the list of that one
    // mode ("1 9 "), the form in which scanner descriptions give their modes.
    static void markAsImageFileHead(CqvBitmapHead& head);
    // "1.2.3r4" from the software text "Velmora 1.2.3 r4 (x64)"; empty for fewer parts.
    static void extractVersionText(QString& version, const QString& software);

    // The one size test before a reader makes a bitmap: both sides positive and small enough
    // for the bitmap's row addressing, the stored bytes (rows with their borders and row pointers)
    // within the process-wide limit and, for
    // formats whose bytes are fixed by the size (uncompressed samples), within
    // `maxBytesPerFileByte` times the file's size. A refusal is logged with file and sizes.
    static bool checkDecodedSize(const QString& path, qint64 width, qint64 height, int channels,
        int bitsPerChannel, qint64 fileSize = -1, qint64 maxBytesPerFileByte = 0);
    // The process-wide limit of decoded bytes per bitmap: by default what the machine can hold
    // (physical memory plus the free space of the bitmap temporary folder, read at every check);
    // a positive value set here replaces it (fuzz harnesses lower it), 0 restores it.
    static void setDecodedBytesLimit(qint64 bytes);
    static qint64 getDecodedBytesLimit();

protected:
    // The offered bitmap, once: the reader that calls this decodes into its rows when the
    // image fits it, or not at all.
    CqvBitmapBase* takeDecodeTarget()
    {
        CqvBitmapBase* bitmap = mDecodeTarget;
        mDecodeTarget = nullptr;
        return bitmap;
    }

    bool mInitialised = false;
    CqvRectT<int> mCropRect;
    std::unique_ptr<CqvImportProgress> mImportProgress;
    std::atomic<bool>* mCancelFlag = nullptr;
    bool mReadsIptc = true;
    CqvBitmapBase* mDecodeTarget = nullptr;
    QString mLoadFailure;
    QString mIncompleteReason;
};
