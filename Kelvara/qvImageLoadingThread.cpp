#include "Kelvara/qvImageLoadingThread.h"

#include "Base/qvLogFile.h"
#include "Colour/qvLoadedColour.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"

#include <memory>

namespace {
// Pixel-type ids of four and three 16-bit channels.
constexpr int kRgba16 = 3;
constexpr int kRgb16 = 4;

// A new 16-bit three-channel bitmap with the source's pixels and metadata; null when no storage
// can be had.
CqvBitmapBase* toRgb16(const CqvBitmapBase& source)
{
    std::unique_ptr<CqvBitmapBase> target(
        createBitmapByPixelType(kRgb16, source.getColorMode(), source.getSize(), 0));
    if (!target || !target->setBlock(CqvPointT<int>(0, 0), &source)) return nullptr;
    target->setProfile(source.getProfile());
    target->setExif(source.getExif());
    target->setIptc(source.getIptc());
    target->setGamma(source.getGamma());
    target->setParameterSet(source.getParameterSet());
    target->setResolutionUnchecked(qMakePair(source.getResolutionX(), source.getResolutionY()));
    target->setOrigin(source.getOrigin());
    target->setHeadCode(source.getHeadCode());
    return target.release();
}
} // namespace

CqvImageLoadingThread::CqvImageLoadingThread(const QString& filePath, std::atomic<bool>* cancelFlag)
    : mFileUrl(filePath.startsWith(QLatin1String("file:")) ? filePath : QStringLiteral("file:") + filePath),
      mCancel(cancelFlag)
{
}

CqvImageLoadingThread::~CqvImageLoadingThread()
{
    wait();
    delete mBitmap;
    delete mBitmapIR;
}

CqvBitmapBase* CqvImageLoadingThread::takeBitmap()
{
    CqvBitmapBase* bitmap = mBitmap;
    mBitmap = nullptr;
    return bitmap;
}

CqvBitmapBase* CqvImageLoadingThread::takeBitmapIR()
{
    CqvBitmapBase* bitmap = mBitmapIR;
    mBitmapIR = nullptr;
    return bitmap;
}

void CqvImageLoadingThread::run()
{
    CqvImageFileList& files = CqvImageFileList::instance();
    QString incomplete;
    mBitmap = files.loadBitmap(mFileUrl, 0, mCancel, &incomplete);
    if (mBitmap && !incomplete.isEmpty()) {
        delete mBitmap;
        mBitmap = nullptr;
        mFailureReason = incomplete;
    }
    if (mBitmap) {
        // The chain takes grey and RGB; inks with a profile of their own go through it.
        NqvLoadedColour::toRgb(*mBitmap);
        if (mBitmap->getPixelTypeId() == kRgba16) {
            CqvBitmapBase* rgb = toRgb16(*mBitmap);
            delete mBitmap;
            mBitmap = rgb;
            if (!rgb)
                qvDebug(QStringLiteral("CqvImageLoadingThread::run : Error: no memory for the RGB copy of %1").arg(mFileUrl));
        }
    }
    if (mBitmap) {
        // Only the types that carry an infrared channel give one; a failing reader gives none.
        std::unique_ptr<CqvImageFileBase> image(files.createImageFile(files.getImageFileType(mFileUrl, 0)));
        if (image && image->canLoad()) {
            try {
                mBitmapIR = image->loadBitmapIR(mFileUrl, 0);
            } catch (...) {
                qvDebug(QStringLiteral("CqvImageLoadingThread::run : the infrared image of %1 could not be read").arg(mFileUrl));
                mBitmapIR = nullptr;
            }
        }
    }
    emit signalFinished(mBitmap != nullptr);
}
