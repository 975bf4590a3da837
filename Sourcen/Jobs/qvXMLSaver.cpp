#include "Jobs/qvXMLSaver.h"

#include "Base/qvLogFile.h"
#include "Base/qvSaveFile.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QThread>

CqvXMLSaver::CqvXMLSaver(const QString& fileName, const std::atomic<bool>* continueFlag)
    : mContinueFlag(continueFlag)
    , mFileName(fileName)
{
}

CqvXMLSaver::~CqvXMLSaver() = default;

bool CqvXMLSaver::shouldContinue() const
{
    return !mContinueFlag || mContinueFlag->load();
}

void CqvXMLSaver::slotStartSaving()
{
    saveToFile();
    emitSavingFinished();
}

void CqvXMLSaver::emitSavingFinished()
{
    emit signalSavingSuccess(mSuccess);
    emit signalSavingFinished();
}

void CqvXMLSaver::runOnMainThread(const std::function<void()>& work)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread()) {
        work();
        return;
    }
    QMetaObject::invokeMethod(application, work, Qt::BlockingQueuedConnection);
}

bool CqvXMLSaver::writeFileAtomically(const QString& finalPath, const QByteArray& bytes)
{
    // The temporary file lives beside the final one (same folder, same file system), so the
    // replacement is one rename and no other process can take its name in a shared folder.
    QSaveFile file(finalPath);
    if (mSuccess && shouldContinue()) {
        // A write that does not reach the disk whole (a full disk) must not become the final file.
        const SqvSaveStatus staged = NqvSaveFile::stage(file, bytes);
        if (!staged) {
            mSuccess = false;
            if (QFileInfo::exists(finalPath) && !QFileInfo(finalPath).isFile())
                qvDebug(QStringLiteral("CqvXMLSaver::renameTempFileTo: could not remove old session file ") + finalPath);
            else
                qvDebug(QStringLiteral("CqvXMLSaver::renameTempFileTo: could not write temp session file for ")
                    + finalPath + QStringLiteral(": ") + staged.reason);
            if (mReport == NqvSaveFile::EqvReport_user) NqvSaveFile::reportFailure(finalPath, staged.reason);
            return false;
        }
    }
    return renameTempFileTo(file, finalPath);
}

bool CqvXMLSaver::renameTempFileTo(QSaveFile& file, const QString& finalPath)
{
    // After an earlier failure or a stop the old final file stays; the discarded temporary
    // file is removed by the save file itself.
    if (!mSuccess || !shouldContinue()) {
        mSuccess = false;
        if (file.isOpen()) {
            file.cancelWriting();
            file.commit();
        }
        return false;
    }
    if (!file.commit()) {
        mSuccess = false;
        if (mReport == NqvSaveFile::EqvReport_user) NqvSaveFile::reportFailure(finalPath, file.errorString());
        if (QFileInfo::exists(finalPath) && !QFileInfo(finalPath).isFile())
            qvDebug(QStringLiteral("CqvXMLSaver::renameTempFileTo: could not remove old session file ") + finalPath);
        else
            qvDebug(QStringLiteral("CqvXMLSaver::renameTempFileTo: could not rename temp session file for ") + finalPath
                + QStringLiteral(" to final file name ") + finalPath + QStringLiteral(": ") + file.errorString());
        return false;
    }
    return true;
}
