#pragma once

#include "Jobs/qvXMLSaver.h"

#include <QtCore/QList>

class CqvScanFrame;

// Adds one frame setting (a single frame) or one frame set (a list of frames) under a name to
// its stored file, after removing the entries of that name when asked to.
class CqvXMLFrameSettingsSaver : public CqvXMLSaver
{
    Q_OBJECT
public:
    // A frame setting's single frame becomes the saver's and is deleted with it; the frames of
    // a frame set stay the caller's, who keeps them alive until `signalSavingFinished`.
    CqvXMLFrameSettingsSaver(bool isFrameSetSaver, const QString& settingName, const std::atomic<bool>* continueFlag,
        bool replaceExisting, const QList<CqvScanFrame*>& frames, bool isFrameSettingNew);
    ~CqvXMLFrameSettingsSaver() override;

signals:
    void signalSavingSuccess(bool success, bool isFrameSetSaver, bool isFrameSettingNew, QString settingName);

protected:
    void saveToFile() override;
    void emitSavingFinished() override;

private:
    bool ownsSingleFrame() const;

    bool mIsFrameSetSaver = false;
    bool mReplaceExisting = false;
    bool mIsFrameSettingNew = false;
    QList<CqvScanFrame*> mFrames;
};
