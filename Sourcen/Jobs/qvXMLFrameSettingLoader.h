#pragma once

#include "Jobs/qvXMLLoader.h"

// Reads one stored frame set and hands out its frames from the last to the first.
class CqvXMLFrameSettingLoader : public CqvXMLLoader
{
    Q_OBJECT
public:
    CqvXMLFrameSettingLoader(const QString& frameSetName, const std::atomic<bool>* continueFlag);
    ~CqvXMLFrameSettingLoader() override;

signals:
    void signalNewScanFrameData(CqvXmlElement scanFrameXML);

protected:
    void readFile() override;
    void emitNextScanFrame() override;
    void emitLoadingFinished() override;
};
