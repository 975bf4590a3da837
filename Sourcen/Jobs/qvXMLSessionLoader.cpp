#include "Jobs/qvXMLSessionLoader.h"

#include "Base/qvLogFile.h"
#include "Jobs/qvXmlSession.h"

#include <memory>

CqvXMLSessionLoader::CqvXMLSessionLoader(const QString& jobName, const std::atomic<bool>* continueFlag)
    : CqvXMLLoader(jobName, continueFlag)
{
}

CqvXMLSessionLoader::~CqvXMLSessionLoader() = default;

void CqvXMLSessionLoader::readFile()
{
    CqvXmlSession session(mContinueFlag);
    session.loadSession(mFileName);
    QList<CqvParameterSet*> iptcRecords;
    session.readSession(mPendingElements, mThumbnails, iptcRecords, mSources);
    // A damaged file keeps what came before the damage. The thumbnails follow the frames in
    // the file, so those of a file cut short are missing at the end: the frames without one
    // are loaded without one.
    if (session.isDamaged() && mPendingElements.size() > mThumbnails.size()) {
        qvDebug(QStringLiteral("CqvXMLSessionLoader::readFile : job %1 is damaged: %2 frames were read, %3 of them "
                               "with their thumbnails")
                    .arg(mFileName)
                    .arg(mPendingElements.size())
                    .arg(mThumbnails.size()));
        while (mThumbnails.size() < mPendingElements.size()) mThumbnails.append(QImage());
    }
    // Frames and thumbnails are matched by position: with a thumbnail missing every frame
    // after it would show another frame's picture, so the job's frames are not built at all.
    if (mPendingElements.size() != mThumbnails.size()) {
        qvDebug(QStringLiteral("CqvXMLSessionLoader::readFile : job %1 holds %2 frames but %3 thumbnails; no frame is loaded")
                    .arg(mFileName)
                    .arg(mPendingElements.size())
                    .arg(mThumbnails.size()));
        qDeleteAll(mPendingElements);
        mPendingElements.clear();
        mThumbnails.clear();
    }
    for (const CqvParameterSet* record : qAsConst(iptcRecords)) mIptcRecords.append(*record);
    qDeleteAll(iptcRecords);
    mDamaged = session.isDamaged();
    mFramesRead = int(mPendingElements.size());
}

void CqvXMLSessionLoader::emitNextScanFrame()
{
    const std::unique_ptr<CqvXmlElement> element(mPendingElements.takeFirst());
    const QImage thumbnail = mThumbnails.isEmpty() ? QImage() : mThumbnails.takeFirst();
    // A job with fewer IPTC records than frames gives its last frames an empty record.
    const CqvParameterSet iptc = mIptcRecords.isEmpty() ? CqvParameterSet() : mIptcRecords.takeFirst();
    emit signalNewScanFrameData(*element, thumbnail, iptc);
}

void CqvXMLSessionLoader::emitLoadingFinished()
{
    // Told only for a load that ran to its end: a cancel, or the window going away, stopped it.
    if (mDamaged && shouldContinue()) emit signalJobFileDamaged(mFileName, mFramesRead);
    emit signalNoMoreScanFrameData(mSources);
    emit signalLoadingFinished();
}
