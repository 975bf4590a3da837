#include "Dialog/Velmora/qvXMLSessionLoader.h"

#include "Base/qvLogFile.h"
#include "Dialog/Velmora/qvXmlSession.h"

CqvXMLSessionLoader::CqvXMLSessionLoader(const QString& jobName, const std::atomic<bool>* continueFlag)
    : CqvXMLLoader(jobName, continueFlag)
{
}

CqvXMLSessionLoader::~CqvXMLSessionLoader() = default;

void CqvXMLSessionLoader::readFile()
{
    CqvXmlSession session(mContinueFlag);
    session.loadSession(mFileName);
    QList<CqvXmlElement*> elements;
    QList<CqvParameterSet*> iptcRecords;
    session.readSession(elements, mThumbnails, iptcRecords, mSources);
    // Frames and thumbnails are matched by position: with a thumbnail missing every frame
    // after it would show another frame's picture, so the job's frames are not built at all.
    if (elements.size() == mThumbnails.size()) {
        for (const CqvXmlElement* element : qAsConst(elements)) mPendingElements.append(*element);
    } else {
        qvDebug(QStringLiteral("CqvXMLSessionLoader::readFile : job %1 holds %2 frames but %3 thumbnails; no frame is loaded")
                    .arg(mFileName)
                    .arg(elements.size())
                    .arg(mThumbnails.size()));
        mThumbnails.clear();
    }
    for (const CqvParameterSet* record : qAsConst(iptcRecords)) mIptcRecords.append(*record);
    qDeleteAll(elements);
    qDeleteAll(iptcRecords);
}

void CqvXMLSessionLoader::emitNextScanFrame()
{
    const CqvXmlElement element = mPendingElements.takeFirst();
    const QImage thumbnail = mThumbnails.isEmpty() ? QImage() : mThumbnails.takeFirst();
    // A job with fewer IPTC records than frames gives its last frames an empty record.
    const CqvParameterSet iptc = mIptcRecords.isEmpty() ? CqvParameterSet() : mIptcRecords.takeFirst();
    emit signalNewScanFrameData(element, thumbnail, iptc);
}

void CqvXMLSessionLoader::emitLoadingFinished()
{
    emit signalNoMoreScanFrameData(mSources);
    emit signalLoadingFinished();
}
