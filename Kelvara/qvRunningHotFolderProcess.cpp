#include "Kelvara/qvRunningHotFolderProcess.h"

#include "Control/qvProcessParameters.h"
#include "Kelvara/qvHotFolder.h"

CqvRunningHotFolderProcess::CqvRunningHotFolderProcess(CqvHotFolder* hotFolder, const QFileInfo& source)
    : CqvHotFolderProcess(hotFolder), mSource(source), mParameters(std::make_unique<SqvProcessParameters>())
{
    if (hotFolder) {
        *mParameters = hotFolder->processingTemplate();
        mParameters->destinationPath = QFileInfo(hotFolder->renamedFileName(source.absoluteFilePath())).fileName();
    }
    mInitialised = true;
}

CqvRunningHotFolderProcess::~CqvRunningHotFolderProcess() = default;

QString CqvRunningHotFolderProcess::outputFileName() const
{
    return mParameters->destinationPath;
}

void CqvRunningHotFolderProcess::cancel()
{
    mCancel = true;
    mState = EqvHotFolderProcessState_Cancelling;
}

bool CqvRunningHotFolderProcess::isStarted() const
{
    return mState != EqvHotFolderProcessState_Waiting && mState != EqvHotFolderProcessState_Failed;
}

void CqvRunningHotFolderProcess::changeState(EqvHotFolderProcessState state)
{
    mState = state;
    emit signalStateChanged(state);
}
