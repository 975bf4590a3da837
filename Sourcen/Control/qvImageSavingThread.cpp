#include "Control/qvImageSavingThread.h"

#include "Base/qvLogFile.h"
#include "Files/qvExif.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileTIF.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvPixelT.h"

#include <exception>
#include <memory>

namespace {
// Image-file type ids of the writers that take options or an infrared channel.
constexpr int kFileTypeJpeg2000 = 6;
constexpr int kFileTypeLinearDng = 18;
constexpr int kFileTypeJpeg = 20;
constexpr int kFileTypeTiff = 21;
// Own maker-note tag: the gamma of the pixels.
constexpr uint16_t kMakerNoteGamma = 49153;
} // namespace

CqvImageSavingThread::CqvImageSavingThread(int fileType, const QString& path, int wantedColorMode,
    int wantedBitDepth, CqvBitmapBase* bitmap, CqvBitmapBase* infraredBitmap)
    : mBitmap(bitmap),
      mInfraredBitmap(infraredBitmap),
      mPath(path),
      mFileType(fileType),
      mWantedColorMode(wantedColorMode),
      mWantedBitDepth(wantedBitDepth)
{ }

CqvImageSavingThread::~CqvImageSavingThread()
{
    wait();
    delete mBitmap;
    delete mInfraredBitmap;
}

void CqvImageSavingThread::setStreamedSave(std::unique_ptr<CqvImageFileTIF> stream)
{
    mStream = std::move(stream);
}

int CqvImageSavingThread::getWantedPixelType(int colorMode, int bitDepth)
{
    switch (colorMode) {
    case EqvColorMode_RGB:
    case EqvColorMode_Lab:
        return bitDepth == 16 ? qvPixelTypeIdRGB16 : qvPixelTypeIdRGBA8;
    case EqvColorMode_CMYK:
        return bitDepth == 16 ? qvPixelTypeIdRGBA16 : qvPixelTypeIdRGBA8;
    case EqvColorMode_Gray:
        if (bitDepth == 16) return qvPixelTypeIdGray16;
        return bitDepth == 8 ? qvPixelTypeIdGray8 : qvPixelTypeIdBiLevel;
    default:
        qvDebug("CqvImageSavingThread::getWantedPixelType : Warning: Unsupported color mode.");
        return qvPixelTypeIdRGB16;
    }
}

void CqvImageSavingThread::run()
{
    bool saved = false;
    // A writer that throws (a full disk under a memory-mapped bitmap, a library error) must
    // not take the program with it: the save just failed.
    try {
        saved = save();
    } catch (const std::exception& e) {
        qvDebug(QStringLiteral("CqvImageSavingThread::run error: exception while saving %1: %2")
                    .arg(mPath, QString::fromLocal8Bit(e.what())));
    } catch (...) {
        qvDebug(
            QStringLiteral("CqvImageSavingThread::run error: unknown exception while saving %1").arg(mPath));
    }
    // A stream not completed takes its temporary file with it.
    mStream.reset();
    delete mBitmap;
    mBitmap = nullptr;
    delete mInfraredBitmap;
    mInfraredBitmap = nullptr;
    emit signalFinished(saved);
}

bool CqvImageSavingThread::save()
{
    if (!mBitmap) {
        qvDebug("CqvImageSavingThread::run error: bmp is NULL");
        return false;
    }
    if (mBitmap->getGamma() > 0.0f)
        mBitmap->exifRef().setQVMakerNotValueByTag(kMakerNoteGamma, 1, mBitmap->getGamma());
    if (mStream) {
        std::unique_ptr<CqvImageFileTIF> stream = std::move(mStream);
        // Rows lost on the way cannot be written again from here: the disk failed the scan.
        if (stream->hasStreamFailed()) {
            qvDebug(QStringLiteral("CqvImageSavingThread::run error: writing %1 failed during the scan").arg(mPath));
            return false;
        }
        const bool savedAsItIs = mFileType == kFileTypeTiff && !convertsToWanted()
            && !(mInfraredBitmap && mBitmap->exifRef().hasOwnMakerNoteFlag());
        if (savedAsItIs && stream->fitsStream(*mBitmap)) return stream->finishStreamedSave(mPath, *mBitmap);
    }
    std::unique_ptr<CqvImageFileBase> imageFile(CqvImageFileList::instance().createImageFile(mFileType));
    if (!imageFile) {
        qvDebug(QStringLiteral("CqvImageSavingThread::run error: imageFilePtr is NULL with fileType=%1")
                    .arg(mFileType));
        return false;
    }
    // A writer that takes the 16 bits itself, row by row, spares the converted copy: a second
    // result's worth of memory, filled on this one thread before the first byte is written.
    const bool writerConverts = mWantedBitDepth == 8 && wantedColorMode() == int(mBitmap->getColorMode())
        && imageFile->canSaveAtEightBits(*mBitmap);
    if (!writerConverts && !convertToWanted()) return false;
    if (mFileType == kFileTypeJpeg || mFileType == kFileTypeJpeg2000)
        imageFile->setParameter(mBitmap->getParameterSet());
    if (mInfraredBitmap && (mFileType == kFileTypeTiff || mFileType == kFileTypeLinearDng)
        && mBitmap->exifRef().hasOwnMakerNoteFlag())
        return imageFile->saveBitmapIR(mPath, *mBitmap, mInfraredBitmap);
    return writerConverts ? imageFile->saveBitmapAtEightBits(mPath, *mBitmap)
                          : imageFile->saveBitmap(mPath, *mBitmap);
}

int CqvImageSavingThread::wantedColorMode() const
{
    return mWantedColorMode != 0 ? mWantedColorMode : int(mBitmap->getColorMode());
}

bool CqvImageSavingThread::convertsToWanted() const
{
    const int mode = wantedColorMode();
    const int depth = mWantedBitDepth != 0 ? mWantedBitDepth : mBitmap->getBitsPerChannel();
    return mode != int(mBitmap->getColorMode()) || depth != mBitmap->getBitsPerChannel();
}

bool CqvImageSavingThread::convertToWanted()
{
    if (!convertsToWanted()) return true;
    const int mode = wantedColorMode();
    const int depth = mWantedBitDepth != 0 ? mWantedBitDepth : mBitmap->getBitsPerChannel();

    std::unique_ptr<CqvBitmapBase> converted(
        createBitmapByPixelType(getWantedPixelType(mode, depth), EqvColorMode(mode), CqvSizeT<int>(), 0));
    if (!converted || !converted->createBitmapFrom(mBitmap, depth <= mBitmap->getBitsPerChannel())) {
        qvDebug(
            QStringLiteral("CqvImageSavingThread::run error: could not convert to colour mode %1 at %2 bits")
                .arg(mode)
                .arg(depth));
        return false;
    }
    converted->setExif(mBitmap->getExif());
    converted->setIptc(mBitmap->getIptc());
    converted->setProfile(mBitmap->getProfile());
    converted->setResolutionUnchecked({mBitmap->getResolutionX(), mBitmap->getResolutionY()});
    // The writers' options (JPEG quality and the like) travel in the parameter set.
    converted->setParameterSet(mBitmap->getParameterSet());
    delete mBitmap;
    mBitmap = converted.release();
    const float gamma = mBitmap->exifRef().getQVMakerNotValueByTag(kMakerNoteGamma);
    if (gamma > 0.0f) mBitmap->setGamma(gamma);
    return true;
}
