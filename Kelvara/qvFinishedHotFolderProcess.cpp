#include "Kelvara/qvFinishedHotFolderProcess.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSystem.h"
#include "Image/qvBitmapBase.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvKelvaraSystem.h"
#include "Kelvara/qvRunningHotFolderProcess.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>

#include <list>

namespace {
QString textOf(const CqvParameterSet& row, const char* key)
{
    QString text;
    if (row.contains(key)) row.getString(key, text);
    return text;
}

constexpr int kSide = CqvFinishedHotFolderProcess::kKeptThumbnailSide;
// Stored bytes of a kept size are taken as they are only when they are no larger than this.
constexpr int kMaxKeptBytes = 24 * 1024;

QByteArray encoded(const QImage& image)
{
    if (image.isNull()) return QByteArray();
    const QImage kept = image.width() > kSide || image.height() > kSide
        ? image.scaled(kSide, kSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        : image;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!kept.save(&buffer, "JPG", 80)) return QByteArray();
    return bytes;
}

// The stored thumbnail at the kept size: small stored bytes as they are, larger ones decoded at
// that size and encoded again; bytes that are no picture give none.
QByteArray keptBytesOf(const QByteArray& stored)
{
    if (stored.isEmpty()) return QByteArray();
    QBuffer buffer;
    buffer.setData(stored);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) return QByteArray();
    if (size.width() <= kSide && size.height() <= kSide && stored.size() <= kMaxKeptBytes) return stored;
    reader.setScaledSize(size.scaled(QSize(kSide, kSide), Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return encoded(reader.read());
}

// The finished jobs that hold a scaled thumbnail, the one asked last at the end. The view paints
// on the main thread, the only one that asks. Never destroyed: finished jobs of the controller,
// which lives to the program's end, leave it as they go after every static object.
std::list<CqvFinishedHotFolderProcess*>& scaledHolders()
{
    static auto* holders = new std::list<CqvFinishedHotFolderProcess*>;
    return *holders;
}
} // namespace

CqvFinishedHotFolderProcess::CqvFinishedHotFolderProcess(const CqvRunningHotFolderProcess& job)
    : CqvHotFolderProcess(job.hotFolder())
{
    if (mInitialised) return;
    if (const CqvBitmapBase* thumbnail = job.thumbnail()) mThumbnailBytes = encoded(thumbnail->toQImage());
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
    mThumbnailBytes = keptBytesOf(thumbnail);
}

CqvFinishedHotFolderProcess::~CqvFinishedHotFolderProcess()
{
    dropScaledThumbnail();
}

QImage CqvFinishedHotFolderProcess::thumbnail() const
{
    return mThumbnailBytes.isEmpty() ? QImage() : QImage::fromData(mThumbnailBytes);
}

QString CqvFinishedHotFolderProcess::identification() const
{
    return mTime.isValid() ? QString::number(mTime.toMSecsSinceEpoch()) : QString();
}

int CqvFinishedHotFolderProcess::scaledThumbnailCount()
{
    return int(scaledHolders().size());
}

void CqvFinishedHotFolderProcess::dropScaledThumbnail()
{
    if (mScaledThumbnail.isNull()) return;
    mScaledThumbnail = QImage();
    scaledHolders().remove(this);
}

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
    std::list<CqvFinishedHotFolderProcess*>& holders = scaledHolders();
    if (fits) {
        holders.remove(this);
        holders.push_back(this);
        return mScaledThumbnail;
    }
    const QImage stored = thumbnail();
    if (stored.isNull()) return mScaledThumbnail;
    dropScaledThumbnail();
    mScaledThumbnail = stored.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    holders.push_back(this);
    while (int(holders.size()) > kScaledThumbnailsKept) holders.front()->dropScaledThumbnail();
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
