#include "Jobs/qvXMLSessionSaver.h"

#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvXmlSession.h"

CqvXMLSessionSaver::CqvXMLSessionSaver(const QString& jobName, const std::atomic<bool>* continueFlag)
    : CqvXMLSaver(jobName, continueFlag)
{
    // A job file that could not be saved is reported by the window ("Job file could not be saved").
    mReport = NqvSaveFile::EqvReport_callerOnly;
}

CqvXMLSessionSaver::~CqvXMLSessionSaver() = default;

void CqvXMLSessionSaver::saveToFile()
{
    // A name that is not a plain file name gives no path (logged there) and writes nothing.
    const QString finalPath = CqvXmlSession::sessionFilePath(mFileName);
    if (finalPath.isEmpty()) {
        mSuccess = false;
        return;
    }
    QString text;
    runOnMainThread([&] {
        if (shouldContinue()) text = CqvSingleton<CqvGlobalFrameList>::instance().sessionXml(mContinueFlag);
    });
    writeFileAtomically(finalPath, text.toUtf8());
}
