#pragma once

#include "Kelvara/qvHotFolderProcess.h"

#include <QtCore/QFileInfo>

#include <atomic>
#include <memory>

struct SqvProcessParameters;

// One file of a hot folder's source folder on its way to a result: created by the folder's
// scan, queued at the folder, run on the folder's worker thread.
class CqvRunningHotFolderProcess : public CqvHotFolderProcess
{
    Q_OBJECT

public:
    // Copies the folder's processing template and takes the output name from the folder's
    // rename scheme (which advances the folder's running index).
    CqvRunningHotFolderProcess(CqvHotFolder* hotFolder, const QFileInfo& source);
    ~CqvRunningHotFolderProcess() override;

    const QFileInfo& source() const { return mSource; }
    const SqvProcessParameters* parameters() const { return mParameters.get(); }
    // The file name (no folder, no extension yet) that the result gets.
    QString outputFileName() const;

    // Marks the job as cancelled: the cancel flag is raised and the state becomes Cancelling
    // without a signal; a started job winds down on its own.
    void cancel();
    bool isCancelRequested() const { return mCancel.load(); }
    bool isValid() const { return mState != EqvHotFolderProcessState_Failed; }
    // Neither waiting nor failed.
    bool isStarted() const;
    // A step of the job moved on: the state is stored and announced.
    void changeState(EqvHotFolderProcessState state);

signals:
    void signalStateChanged(EqvHotFolderProcessState state);
    void signalProcessingStopped();
    void signalUpdate(int column = -1);

private:
    QFileInfo mSource;
    std::unique_ptr<SqvProcessParameters> mParameters;
    std::atomic<bool> mCancel{false};
};
