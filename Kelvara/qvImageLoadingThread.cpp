#include "Kelvara/qvImageLoadingThread.h"

#include "Base/qvLogFile.h"
#include "Colour/qvLoadedColour.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"

#include <QtCore/QRegularExpression>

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
// The reader names a TIFF's sample format by its number: what the number means follows it.
QString withPlainWords(const QString& reason)
{
    static const QRegularExpression kSampleFormat(QStringLiteral("^sample format (\\d+) is not supported$"));
    const QRegularExpressionMatch match = kSampleFormat.match(reason);
    if (!match.hasMatch()) return reason;
    const int format = match.captured(1).toInt();
    const char* kind = format == 3 ? "floating-point numbers" : format == 5 ? "complex integers"
        : format == 6 ? "complex floating-point numbers" : "of a kind this program does not read";
    return reason + QStringLiteral(" (the picture's samples are %1)").arg(QLatin1String(kind));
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
    QString reason;
    mBitmap = files.loadBitmap(mFileUrl, 0, mCancel, &reason);
    if (mBitmap && !reason.isEmpty()) {
        delete mBitmap;
        mBitmap = nullptr;
    }
    // Where the reader gave no reason the file itself may tell one (empty, no picture at all).
    if (!mBitmap && reason.isEmpty() && !(mCancel && mCancel->load())) reason = files.unreadableReason(mFileUrl.mid(5));
    if (!mBitmap) mFailureReason = withPlainWords(reason);
    if (mBitmap) {
        // The chain takes grey and RGB; inks with a profile of their own go through it.
        NqvLoadedColour::toRgb(*mBitmap);
        if (mBitmap->getPixelTypeId() == kRgba16) {
            CqvBitmapBase* rgb = toRgb16(*mBitmap);
            delete mBitmap;
            mBitmap = rgb;
            if (!rgb) {
                qvDebug(QStringLiteral("CqvImageLoadingThread::run : Error: no memory for the RGB copy of %1").arg(mFileUrl));
                mFailureReason = QStringLiteral("there is no memory for the picture");
            }
        }
    }
    if (mBitmap) {
        // Only the types that carry an infrared channel give one; a failing reader gives none.
        mBitmapIR = files.loadBitmapIR(mFileUrl, 0, mCancel);
    }
    emit signalFinished(mBitmap != nullptr);
}
