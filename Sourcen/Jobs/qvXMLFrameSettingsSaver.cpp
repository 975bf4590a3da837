#include "Jobs/qvXMLFrameSettingsSaver.h"

#include "Base/qvQString.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvXmlFrameSettings.h"

CqvXMLFrameSettingsSaver::CqvXMLFrameSettingsSaver(bool isFrameSetSaver, const QString& settingName,
    const std::atomic<bool>* continueFlag, bool replaceExisting, const QList<CqvScanFrame*>& frames,
    bool isFrameSettingNew)
    : CqvXMLSaver(settingName, continueFlag)
    , mIsFrameSetSaver(isFrameSetSaver)
    , mReplaceExisting(replaceExisting)
    , mIsFrameSettingNew(isFrameSettingNew)
    , mFrames(frames)
{
}

CqvXMLFrameSettingsSaver::~CqvXMLFrameSettingsSaver()
{
    // The frame was made on the main thread and may carry timers and children there; it goes
    // on its own thread.
    if (ownsSingleFrame()) mFrames.first()->deleteLater();
}

bool CqvXMLFrameSettingsSaver::ownsSingleFrame() const
{
    return !mIsFrameSetSaver && mFrames.size() == 1;
}

void CqvXMLFrameSettingsSaver::saveToFile()
{
    CqvXmlFrameSettings document(mIsFrameSetSaver, mContinueFlag);
    if (mReplaceExisting) document.removeEntries(mFileName);
    runOnMainThread([&] {
        if (mIsFrameSetSaver)
            document.addFrameSet(mFileName, mFrames);
        else if (mFrames.size() == 1)
            document.addFrameSetting(mFileName, mFrames.first());
    });
    // A stopped save wrote nothing, so it must not report a stored setting.
    if (!shouldContinue()) {
        mSuccess = false;
        return;
    }
    const QString text = document.fileText().toQString();
    writeFileAtomically(CqvXmlFrameSettings::filePath(mIsFrameSetSaver), text.toUtf8());
}

void CqvXMLFrameSettingsSaver::emitSavingFinished()
{
    emit signalSavingSuccess(mSuccess, mIsFrameSetSaver, mIsFrameSettingNew, mFileName);
    emit signalSavingFinished();
}
