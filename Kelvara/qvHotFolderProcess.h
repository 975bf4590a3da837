#pragma once

#include <QtCore/QDateTime>
#include <QtCore/QMetaType>
#include <QtCore/QObject>

#include <atomic>

class CqvHotFolder;

// The steps of a hot-folder job; the number is also what the finished-job database stores.
// 5 is declared for the stored values and never entered.
enum EqvHotFolderProcessState : int
{
    EqvHotFolderProcessState_Waiting = 0,
    EqvHotFolderProcessState_Preparing = 1,
    EqvHotFolderProcessState_DetectingBorders = 2,
    EqvHotFolderProcessState_Processing = 3,
    EqvHotFolderProcessState_Saving = 4,
    EqvHotFolderProcessState_Copying = 5,
    EqvHotFolderProcessState_CreatingThumbnail = 6,
    EqvHotFolderProcessState_OK = 7,
    EqvHotFolderProcessState_Failed = 8,
    EqvHotFolderProcessState_Cancelling = 9
};
Q_DECLARE_METATYPE(EqvHotFolderProcessState)

// What running and finished hot-folder jobs share: their folder, state and time.
class CqvHotFolderProcess : public QObject
{
    Q_OBJECT

public:
    explicit CqvHotFolderProcess(CqvHotFolder* hotFolder = nullptr);
    ~CqvHotFolderProcess() override;

    CqvHotFolder* hotFolder() const { return mHotFolder; }
    EqvHotFolderProcessState state() const { return mState.load(); }
    const QDateTime& time() const { return mTime; }
    void setTime(const QDateTime& time) { mTime = time; }

    // The translated text of a state; empty for a number outside the table.
    static QString stateText(int state);

protected:
    bool mInitialised = false;
    CqvHotFolder* mHotFolder = nullptr;
    // Atomic: a running job's cancel writes it from the main thread while the job's thread reads it.
    std::atomic<EqvHotFolderProcessState> mState{EqvHotFolderProcessState_Waiting};
    QDateTime mTime;
};
