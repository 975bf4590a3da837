/*
 * Reads a frame set into mPendingElements in readFile() and then hands out one element per
 * emitNextScanFrame() call, so reading must come first.
 */
#include "Dialog/Velmora/qvXMLFrameSettingLoader.h"

#include "Scan/qvXmlFrameSettings.h"

CqvXMLFrameSettingLoader::CqvXMLFrameSettingLoader(const QString& frameSetName, const std::atomic<bool>* continueFlag)
    : CqvXMLLoader(frameSetName, continueFlag)
{
}

CqvXMLFrameSettingLoader::~CqvXMLFrameSettingLoader() = default;

void CqvXMLFrameSettingLoader::readFile()
{
    CqvXmlFrameSettings document(true, mContinueFlag);
    QList<CqvXmlElement*> elements;
    document.readFrameSetElements(mFileName, elements);
    // The elements are copied by value, which lets the heap objects be deleted right after.
    for (const CqvXmlElement* element : qAsConst(elements)) mPendingElements.append(*element);
    qDeleteAll(elements);
}

// The list must not be empty here, as takeLast() does not check.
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
