#include "Preview/Tools/qvOverviewThread.h"

#include "Base/qvLogFile.h"
#include "Scanner/qvScannerBase.h"
#include "Scanner/qvScannerList.h"

#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

#include <memory>

namespace {
// These scanners draw their overview themselves when the scan ends.
bool updatesOnItsOwn(int modelId)
{
    return modelId == 0x400B4A || modelId == 0x400B4C;
}
} // namespace

CqvOverviewThread::CqvOverviewThread(QObject* parent, const QString& sourcePath, const QList<QRectF>* positions,
    int scannerModelId, int activeScannerMode, QList<QImage>* images, QList<QRectF>* positionRects,
    std::atomic<bool>* cancelFlag, QMutex* listsMutex)
    : QThread(parent), mSourcePath(sourcePath), mPositions(positions), mScannerModelId(scannerModelId),
      mActiveScannerMode(activeScannerMode), mImages(images), mPositionRects(positionRects),
      mCancelFlag(cancelFlag), mListsMutex(listsMutex)
{ }

CqvOverviewThread::~CqvOverviewThread()
{
    // Destroying a QThread that still runs ends the program.
    if (isRunning()) cancelAndWait();
}

void CqvOverviewThread::cancelAndWait(unsigned long patienceMs)
{
    if (mCancelFlag) *mCancelFlag = true;
    if (wait(patienceMs)) return;
    qvDebug("CqvOverviewThread: the overview scan has not ended after %lu ms, still waiting for it", patienceMs);
    wait();
}

void CqvOverviewThread::publish(const QList<QImage>& images, const QList<QRectF>& rects)
{
    QMutexLocker lock(mListsMutex);
    if (mImages) *mImages = images;
    if (mPositionRects) *mPositionRects = rects;
}

void CqvOverviewThread::run()
{
    emit signalAdaptForThumbnailScan(true);
    std::unique_ptr<CqvScannerBase> scanner(CqvScannerList::instance().createScanner(mSourcePath.mid(5), false));
    if (scanner) {
        // The scanner works on copies: it may take as long as it likes over one call while the
        // user interface copies the caller's lists at any time.
        QList<QImage> images;
        QList<QRectF> rects;
        {
            QMutexLocker lock(mListsMutex);
            if (mImages) images = *mImages;
            if (mPositionRects) rects = *mPositionRects;
        }
        const QList<QRectF> positions = mPositions ? *mPositions : QList<QRectF>();
        connect(scanner.get(), &CqvScannerBase::signalNewImageData, this, &CqvOverviewThread::signalForwardMessage);
        // Direct: the scanner tells from inside its call on this thread, between its writes to
        // the copies, so that is when they can be handed on.
        connect(
            scanner.get(), &CqvScannerBase::signalUpdateThumbnailOverview, scanner.get(),
            [&] {
                publish(images, rects);
                emit signalUpdateOverview();
            },
            Qt::DirectConnection);

        const auto scanOne = [&](int index) {
            scanner->scanOverviewImage(positions, index, mActiveScannerMode, &images, &rects, mCancelFlag);
            publish(images, rects);
        };
        if (mScannerModelId == kMagazineModelA || mScannerModelId == kMagazineModelB) {
            for (int index = 0; index < positions.size(); ++index) {
                scanOne(index);
                emit signalUpdateOverview();
                if (cancelled()) break;
            }
        } else {
            scanOne(0);
            if (!updatesOnItsOwn(mScannerModelId)) emit signalUpdateOverview();
        }
        scanner.reset();
        emit signalOverviewThreadFinished(tr("Overview scan finished"));
    }
    if (mCancelFlag) *mCancelFlag = false;
    emit signalAdaptForThumbnailScan(false);
}
