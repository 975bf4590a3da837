#include "Kelvara/qvFinishedHotFolderProcess.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSystem.h"
#include "Image/qvBitmapBase.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvKelvaraSystem.h"
#include "Kelvara/qvRunningHotFolderProcess.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace {
QString textOf(const CqvParameterSet& row, const char* key)
{
    QString text;
    if (row.contains(key)) row.getString(key, text);
    return text;
}
} // namespace

CqvFinishedHotFolderProcess::CqvFinishedHotFolderProcess(const CqvRunningHotFolderProcess& job)
    : CqvHotFolderProcess(job.hotFolder())
{
    if (mInitialised) return;
    if (const CqvBitmapBase* thumbnail = job.thumbnail()) mThumbnail = thumbnail->toQImage();
    if (mHotFolder) mHotFolderName = mHotFolder->name();
    const QFileInfo output(job.outputPath());
    mFolder = output.absolutePath();
    mFileName = output.fileName();
    mTime = job.time();
    mState = job.state();
    if (mState == EqvHotFolderProcessState_Failed) mFailureReason = job.failureReason();
    mInitialised = true;
}

CqvFinishedHotFolderProcess::CqvFinishedHotFolderProcess(const CqvParameterSet& row, const QByteArray& thumbnail)
{
    if (mInitialised) return;
    mInitialised = true;
    mState = EqvHotFolderProcessState_OK;
    const QString identification = textOf(row, "HotFolderProcessIdentification");
    const QString name = textOf(row, "HotFolderName");
    if (identification.isEmpty() || name.isEmpty()) {
        qvDebug("Empty values reading hotfolder-database entries!");
        return;
    }
    mTime = QDateTime::fromMSecsSinceEpoch(qint64(identificationTime(identification)));
    int state = 0;
    if (row.contains("HotFolderProcessState")) row.getValue("HotFolderProcessState", state);
    mState = EqvHotFolderProcessState(state);
    mHotFolderName = name;
    mFileName = textOf(row, "ProcessedFileName");
    mFolder = textOf(row, "ProcessedPath");
    if (!mFolder.isEmpty()) {
        const QFileInfo result(mFolder + QLatin1Char('/') + mFileName);
        mFolder = result.absolutePath();
        if (!result.exists()) mState = EqvHotFolderProcessState_Failed;
    }
    mThumbnail = QImage::fromData(thumbnail);
}

CqvFinishedHotFolderProcess::~CqvFinishedHotFolderProcess() = default;

quint64 CqvFinishedHotFolderProcess::identificationTime(const QString& identification)
{
    bool ok = false;
    const quint64 value = identification.toULongLong(&ok);
    return ok ? value : 0;
}

bool CqvFinishedHotFolderProcess::isWithinKeepTime(const CqvParameterSet& row, const QDateTime& cutOff)
{
    if (!cutOff.isValid()) return true;
    const QString identification = textOf(row, "HotFolderProcessIdentification");
    if (identification.isEmpty()) return true;
    return qint64(identificationTime(identification)) >= cutOff.toMSecsSinceEpoch();
}

qint64 CqvFinishedHotFolderProcess::fileSize() const
{
    if (mState == EqvHotFolderProcessState_Failed) return 0;
    return QFileInfo(resultPath()).size();
}

bool CqvFinishedHotFolderProcess::folderExists() const
{
    return !mFolder.isEmpty() && QFileInfo(mFolder).isDir();
}

const QImage& CqvFinishedHotFolderProcess::scaledThumbnail(const QSize& size)
{
    const bool fits = !mScaledThumbnail.isNull()
        && (mScaledThumbnail.width() == size.width() || mScaledThumbnail.height() == size.height())
        && mScaledThumbnail.width() <= size.width() && mScaledThumbnail.height() <= size.height();
    if (!fits && !mThumbnail.isNull())
        mScaledThumbnail = mThumbnail.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return mScaledThumbnail;
}

void CqvFinishedHotFolderProcess::openInImageViewer() const
{
    NqvSystem::openWithApplication(
        CqvHotFolderOptions::instance().imageViewerApplication(), QFileInfo(resultPath()).absoluteFilePath());
}

void CqvFinishedHotFolderProcess::revealInFileBrowser() const
{
    NqvSystem::showInExplorer(mFolder, mFileName);
}
