/*
 * Supplies the frame-set steps of the base loader, which decides when to read, deliver and finish.
 */
#include "Jobs/qvXMLFrameSettingLoader.h"

#include "Scan/qvXmlFrameSettings.h"

#include <memory>

CqvXMLFrameSettingLoader::CqvXMLFrameSettingLoader(const QString& frameSetName, const std::atomic<bool>* continueFlag)
    : CqvXMLLoader(frameSetName, continueFlag)
{
}

CqvXMLFrameSettingLoader::~CqvXMLFrameSettingLoader() = default;

void CqvXMLFrameSettingLoader::readFile()
{
    // The flag selects frame sets rather than single frame settings.
    CqvXmlFrameSettings document(true, mContinueFlag);
    document.readFrameSetElements(mFileName, mPendingElements);
}

void CqvXMLFrameSettingLoader::emitNextScanFrame()
{
    // The set is handed out from its last frame to its first.
    const std::unique_ptr<CqvXmlElement> element(mPendingElements.takeLast());
    // The signal takes its argument by value, so a queued receiver has its own copy after this
    // element is deleted.
    emit signalNewScanFrameData(*element);
}

void CqvXMLFrameSettingLoader::emitLoadingFinished()
{
    emit signalLoadingFinished();
}
