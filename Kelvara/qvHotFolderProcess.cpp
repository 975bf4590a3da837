#include "Kelvara/qvHotFolderProcess.h"

#include <QtCore/QCoreApplication>

namespace {
const int registeredStateType = qRegisterMetaType<EqvHotFolderProcessState>("EqvHotFolderProcessState");
}

CqvHotFolderProcess::CqvHotFolderProcess(CqvHotFolder* hotFolder) : mHotFolder(hotFolder)
{
    Q_UNUSED(registeredStateType);
}

CqvHotFolderProcess::~CqvHotFolderProcess() = default;

QString CqvHotFolderProcess::stateText(int state)
{
    static const char* const texts[] = {QT_TRANSLATE_NOOP("CqvRunningHotFolderProcess", "Waiting"),
        QT_TRANSLATE_NOOP("CqvRunningHotFolderProcess", "Preparing"),
        QT_TRANSLATE_NOOP("CqvRunningHotFolderProcess", "Detecting image borders"),
        QT_TRANSLATE_NOOP("CqvRunningHotFolderProcess", "Processing"),
        QT_TRANSLATE_NOOP("CqvRunningHotFolderProcess", "Saving"),
        QT_TRANSLATE_NOOP("CqvRunningHotFolderProcess", "Copying"),
        QT_TRANSLATE_NOOP("CqvRunningHotFolderProcess", "Creating thumbnail"),
        QT_TRANSLATE_NOOP("CqvRunningHotFolderProcess", "OK"),
        QT_TRANSLATE_NOOP("CqvRunningHotFolderProcess", "Failed"),
        QT_TRANSLATE_NOOP("CqvRunningHotFolderProcess", "Cancelling")};
    if (state < 0 || state >= int(sizeof(texts) / sizeof(texts[0]))) return QString();
    return QCoreApplication::translate("CqvRunningHotFolderProcess", texts[state]);
}
