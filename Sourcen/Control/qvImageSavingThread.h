#pragma once

#include <QtCore/QString>
#include <QtCore/QThread>

#include <memory>

class CqvBitmapBase;
class CqvImageFileTIF;

// Writes one finished result to its file on a thread of its own, so that neither the control
// thread nor the main thread waits for the disk. It converts the bitmap to the wanted colour
// mode and bit depth first when they differ, then writes through the image-file object of the
// file type. Every outcome ends in exactly one signalFinished; no exception leaves run.
class CqvImageSavingThread : public QThread
{
    Q_OBJECT
public:
    // Takes both bitmaps (the infrared one may be null). `path` carries the "file:" prefix.
    // A wanted colour mode or bit depth of 0 keeps the bitmap's own.
    CqvImageSavingThread(int fileType, const QString& path, int wantedColorMode, int wantedBitDepth,
        CqvBitmapBase* bitmap, CqvBitmapBase* infraredBitmap);
    // Waits for a running thread, then frees what run has not freed.
    ~CqvImageSavingThread() override;

    // The bitmap's main image as far as it was written while the scan went on (before start).
    // The save completes it when the bitmap is still what the stream began with and is saved
    // as it is; a stream whose writes failed makes the save fail; otherwise the stream is
    // dropped and the bitmap saved whole.
    void setStreamedSave(std::unique_ptr<CqvImageFileTIF> stream);

    // The pixel-type id of a colour mode and bit depth; unknown modes give 4 with a warning.
    static int getWantedPixelType(int colorMode, int bitDepth);

signals:
    void signalFinished(bool saved);

protected:
    void run() override;

private:
    bool save();
    // The bitmap in the wanted mode and depth (the old one deleted), or false when the
    // conversion failed (the old one kept for deletion).
    bool convertToWanted();
    bool convertsToWanted() const;
    int wantedColorMode() const;

    std::unique_ptr<CqvImageFileTIF> mStream;
    CqvBitmapBase* mBitmap = nullptr;
    CqvBitmapBase* mInfraredBitmap = nullptr;
    QString mPath;
    int mFileType = 0;
    int mWantedColorMode = 0;
    int mWantedBitDepth = 0;
};
