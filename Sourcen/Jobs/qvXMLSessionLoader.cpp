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
    emit signalNoMoreScanFrameData(mSources);
    emit signalLoadingFinished();
}
