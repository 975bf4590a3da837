/*
 * Holds the frames and flags of a save job and reports its outcome, with the detailed success
 * signal before the plain finished signal.
 */
#include "Dialog/Velmora/qvXMLFrameSettingsSaver.h"

#include "Scan/qvScanFrame.h"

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
    if (ownsSingleFrame()) delete mFrames.first();
}

// A lone frame outside a frame set belongs to the saver and dies with it; the frames of a set stay
// with the caller.
bool CqvXMLFrameSettingsSaver::ownsSingleFrame() const
{
    return !mIsFrameSetSaver && mFrames.size() == 1;
}

void CqvXMLFrameSettingsSaver::saveToFile()
{
}

void CqvXMLFrameSettingsSaver::emitSavingFinished()
{
    emit signalSavingSuccess(mSuccess, mIsFrameSetSaver, mIsFrameSettingNew, mFileName);
    emit signalSavingFinished();
}
