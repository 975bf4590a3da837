#pragma once

#include "Base/qvParameterSet.h"
#include "Jobs/qvSourceInfo.h"
#include "Jobs/qvXMLLoader.h"

#include <QtGui/QImage>

// Reads one job file of the jobs folder and hands out its frames in file order, each with its
// thumbnail and IPTC record, and at the end the job's image sources.
class CqvXMLSessionLoader : public CqvXMLLoader
{
    Q_OBJECT
public:
    CqvXMLSessionLoader(const QString& jobName, const std::atomic<bool>* continueFlag);
    ~CqvXMLSessionLoader() override;

signals:
    void signalNewScanFrameData(CqvXmlElement scanFrameXML, QImage thumbnail, CqvParameterSet iptcData);
    void signalNoMoreScanFrameData(QList<SqvSourceInfo> sources);
    // The job file was cut short or damaged: what came before the damage, `framesRead` frames,
    // was loaded. Sent at the end of a load that was not stopped, before the sources.
    void signalJobFileDamaged(QString jobName, int framesRead);

protected:
    void readFile() override;
    void emitNextScanFrame() override;
    void emitLoadingFinished() override;

private:
    QList<QImage> mThumbnails;
    QList<CqvParameterSet> mIptcRecords;
    QList<SqvSourceInfo> mSources;
    bool mDamaged = false;
    int mFramesRead = 0;
};
