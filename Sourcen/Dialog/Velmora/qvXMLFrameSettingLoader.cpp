#include "Dialog/Velmora/qvXMLFrameSettingLoader.h"

CqvXMLFrameSettingLoader::CqvXMLFrameSettingLoader(const QString& frameSetName, const std::atomic<bool>* continueFlag)
    : CqvXMLLoader(frameSetName, continueFlag)
{
}

CqvXMLFrameSettingLoader::~CqvXMLFrameSettingLoader() = default;

void CqvXMLFrameSettingLoader::readFile()
{
}

void CqvXMLFrameSettingLoader::emitNextScanFrame()
{
    // The set is handed out from its last frame to its first.
    const CqvXmlElement element = mPendingElements.takeLast();
    emit signalNewScanFrameData(element);
}

void CqvXMLFrameSettingLoader::emitLoadingFinished()
{
    emit signalLoadingFinished();
}
