/*
 * Follows the images of an archive run from queue row to finished row and reports changes as the
 * table column to redraw. A CqvSACImageProcessItem is fed by its process and control: scan
 * progress fills the first part of the bar, the processing state splits the timing, and filter
 * signals fill the rest. finish() settles the state by looking for the file on disk. A
 * CqvSACFinishedProcessItem copies the path from that row, or is rebuilt from a database row, and
 * learns of a removed image through signalResultDeleted.
 */
#include "Jobs/qvSACProcessItem.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvProcess.h"
#include "Control/qvTaskControl.h"

#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtCore/QTimer>

#include <cmath>

namespace {
// Columns of signalUpdate.
constexpr int kStateColumn = 1;
constexpr int kInformationColumn = 2;
constexpr int kProgressColumn = 3;

constexpr int kStepScanAndProcess = 6;
constexpr int kStepFinished = 7;

QString textOf(const CqvParameterSet& row, const char* key)
{
    QString text;
    if (row.contains(key)) row.getString(key, text);
    return text;
}

// The stored state may carry more after its number; only the first token counts.
int stateOf(const CqvParameterSet& row)
{
    // "4 abc" gives 4; a missing state, or one that does not start with a number, gives 0.
    const QStringList tokens = textOf(row, "SACState").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return tokens.isEmpty() ? 0 : tokens.first().toInt();
}

bool folderTextExists(const QFileInfo& file)
{
    return !file.path().isEmpty() && QFileInfo(file.path()).isDir();
}

bool resultFileExists(const QFileInfo& file)
{
    // QFileInfo caches; the file may have come or gone since the path was set.
    return !file.path().isEmpty() && QFileInfo::exists(file.filePath());
}

void revealResult(const QFileInfo& file, bool withName)
{
    NqvSystem::showInExplorer(file.path(), withName ? file.fileName() : QString());
}

const QImage& placeholderImage()
{
    // Loaded once, when the first finished row is made; shared by all rows.
    static const QImage image(QStringLiteral(":/QV8_items/Backgrounds/ImageBeingLoaded.png"));
    return image;
}
} // namespace

// ---- CqvSACBaseProcessItem ----

CqvSACBaseProcessItem::CqvSACBaseProcessItem(const QString& information, int step)
    : mCreationTime(QDateTime::currentDateTime()), mInformation(information), mStep(step)
{ }

CqvSACBaseProcessItem::~CqvSACBaseProcessItem()
{
    if (mRotationTimer) mRotationTimer->stop();
}

int CqvSACBaseProcessItem::progress() const
{
    return -1;
}

void CqvSACBaseProcessItem::finish() { }

void CqvSACBaseProcessItem::advanceStep() { }

void CqvSACBaseProcessItem::setState(int state)
{
    applyState(state);
}

// The one place that makes and drops the timer of the wait icon: state 1 starts it, another state
// ends it. Assigning mState directly skips both the timer and the update signal.
void CqvSACBaseProcessItem::applyState(int state)
{
    if (state == 1) {
        mRotationAngle = 0;
        if (!mRotationTimer) {
            mRotationTimer = new QTimer(this);
            mRotationTimer->setInterval(50);
            connect(
                mRotationTimer, &QTimer::timeout, this, &CqvSACBaseProcessItem::slotRotationTimerFinished);
        }
        mRotationTimer->start();
    } else if (mRotationTimer) {
        mRotationTimer->stop();
        // deleteLater keeps the timer alive until control is back in the event loop, even if its
        // own timeout led here.
        mRotationTimer->deleteLater();
        mRotationTimer = nullptr;
    }
    mState = state;
    emit signalUpdate(kStateColumn);
}

void CqvSACBaseProcessItem::openInImageViewer() { }

void CqvSACBaseProcessItem::revealInFileBrowser() { }

bool CqvSACBaseProcessItem::canOpenInImageViewer() const
{
    return false;
}

void CqvSACBaseProcessItem::deleteResult() { }

QImage CqvSACBaseProcessItem::thumbnail() const
{
    return QImage();
}

bool CqvSACBaseProcessItem::canRevealInFileBrowser() const
{
    return false;
}

QString CqvSACBaseProcessItem::dateTimeText()
{
    if (mDateTimeText.isEmpty() && mCreationTime.isValid())
        mDateTimeText = QLocale::system().toString(mCreationTime.date(), QLocale::ShortFormat)
            + QStringLiteral(" / ") + mCreationTime.time().toString(QStringLiteral("hh:mm:ss"));
    return mDateTimeText;
}

void CqvSACBaseProcessItem::appendInformation(const QString& text)
{
    mInformation += QStringLiteral("; ") + text;
    emit signalUpdate(kInformationColumn);
}

void CqvSACBaseProcessItem::slotRotationTimerFinished()
{
    // A full turn takes 36 ticks of 50 ms, about 1.8 seconds; the remainder keeps the angle
    // between 0 and 350.
    mRotationAngle = (mRotationAngle + 10) % 360;
    emit signalUpdate(kStateColumn);
}

// ---- CqvSACProcessItem ----

CqvSACProcessItem::CqvSACProcessItem(const QString& information, int step)
    : CqvSACBaseProcessItem(information, step)
{ }

void CqvSACProcessItem::finish()
{
    if (mState != 2) setState(3);
    slotUpdateProgressPercentage(100);
}

void CqvSACProcessItem::advanceStep()
{
    // Steps stop at the count, so extra calls cannot push the bar past 100: three steps show 33,
    // 66, 100 and then stay there. Until setStepCount is called the count is -1 and both tests
    // leave the bar alone.
    if (mStepsDone < mStepCount) ++mStepsDone;
    if (mStepCount > 0) mProgress = mStepsDone * 100 / mStepCount;
    emit signalUpdate(kProgressColumn);
}

void CqvSACProcessItem::setState(int state)
{
    if (state == 2) emit signalCancel();
    applyState(state);
}

void CqvSACProcessItem::setStepCount(int count)
{
    mStepCount = count;
    mStepsDone = 0;
    emit signalUpdate(kStateColumn);
}

void CqvSACProcessItem::slotUpdateProgressPercentage(int progress)
{
    mProgress = progress;
    emit signalUpdate(kProgressColumn);
    emit signalProgressPercentage(progress);
}

// ---- CqvSACImageProcessItem ----

CqvSACImageProcessItem::CqvSACImageProcessItem(const QString& information)
    : CqvSACProcessItem(information, kStepScanAndProcess)
{
    mPhaseTimer.start();
}

void CqvSACImageProcessItem::finish()
{
    if (mState != 2) setState(3);
    // A cancel that came too late to stop the save still leaves a result worth opening.
    if (resultFileExists(mResultFile)) {
        setState(4);
        mProcessingTime = int(mPhaseTimer.elapsed());
    }
    slotUpdateProgressPercentage(100);
}

bool CqvSACImageProcessItem::canOpenInImageViewer() const
{
    return mState == 4 && resultFileExists(mResultFile);
}

bool CqvSACImageProcessItem::canRevealInFileBrowser() const
{
    return (mState == 2 || mState == 4) && folderTextExists(mResultFile);
}

void CqvSACImageProcessItem::openInImageViewer()
{
    if (canOpenInImageViewer()) NqvSystem::openWithDefaultApplication(mResultFile.filePath());
}

void CqvSACImageProcessItem::revealInFileBrowser()
{
    if (canRevealInFileBrowser()) revealResult(mResultFile, canOpenInImageViewer());
}

void CqvSACImageProcessItem::deleteResult()
{
    if (!canOpenInImageViewer()) return;
    // Only a regular file is ours to remove: a link put in the result's place could point
    // anywhere, so it is left alone.
    const QString folder = mResultFile.path();
    const QString name = mResultFile.fileName();
    // A new QFileInfo reads the disk again, as the stored one may hold cached answers. isFile()
    // follows links, so isSymLink() has to be asked too.
    const QFileInfo current(mResultFile.filePath());
    const bool regular = current.isFile() && !current.isSymLink();
    if (!regular || !QDir(folder).remove(name))
        qvDebug(QStringLiteral("Error removing ") + name + QStringLiteral(" from directory ") + folder);
    // Assigned directly, since setState(2) would also send signalCancel to the process. Clearing
    // the path turns off opening and revealing here; the finished row has its own copy of it.
    mState = 2;
    mResultFile = QFileInfo();
    emit signalResultDeleted();
}

// The divisor sets the share of the scan in the bar: 4 gives it 25 percent, while 0.5 would give
// it 200. An infinite value, as from dividing by a wait time of zero, would leave the scan nothing
// and is replaced too.
void CqvSACImageProcessItem::setProgressDivisor(double divisor)
{
    // A NaN fails the comparison and so takes the default.
    mProgressDivisor = (divisor >= 1.0 && std::isfinite(divisor)) ? divisor : defaultProgressDivisor();
}

// Call it once per process: the state, title and cancel connections are made without
// UniqueConnection, so a second call would double them. The SIGNAL and SLOT strings are checked
// only at run time, so a renamed signal or slot still compiles.
void CqvSACImageProcessItem::connectToProcess(QObject* process)
{
    if (!process) return;
    connect(process, SIGNAL(signalState(QString)), this, SLOT(slotSetProcessState(QString)));
    connect(process, SIGNAL(signalRefreshLabelTitle(QString)), this, SLOT(slotSetProcessName(QString)));
    connect(process, SIGNAL(signalUpdateProgress(int)), this, SLOT(slotUpdateProcessProgress(int)),
        Qt::UniqueConnection);
    connect(this, SIGNAL(signalCancel()), process, SLOT(slotEraseFromQueue()), Qt::QueuedConnection);
    // Filter signals come from the control that the process names. For an object that is no
    // CqvProcess, or a control that is not found, the row goes without them and the bar shows only
    // the scan's part until finish().
    auto* run = qobject_cast<CqvProcess*>(process);
    if (!run) return;
    CqvControl* control = CqvSingleton<CqvTaskControl>::instance().getControlByID(run->getControlName());
    if (!control) return;
    connect(control, &CqvControl::signalProcessBegin, this,
        &CqvSACImageProcessItem::slotSetNrOfFiltersToProcess, Qt::UniqueConnection);
    connect(control, &CqvControl::signalNextFilterProcessing, this,
        &CqvSACImageProcessItem::slotNextFilterProcessing, Qt::UniqueConnection);
}

void CqvSACImageProcessItem::slotSetProcessState(const QString& state)
{
    if (state != CqvProcessBase::getTranslatedStatus(CqvProcessBase::EqvProcessStatus_processing)) return;
    mFilterPhaseReached = true;
    mWaitTime = int(mPhaseTimer.restart());
}

void CqvSACImageProcessItem::slotSetProcessName(const QString& name)
{
    // Titles read "<frame> → <path>"; the path starts after the arrow and its blank.
    const int arrow = name.indexOf(QChar(0x2192));
    // In "F3 → D:/a.tif" the arrow is at index 3 and the path begins at 5. A title without an
    // arrow is taken whole as the path.
    mResultFile = QFileInfo(arrow >= 0 ? name.mid(arrow + 2) : name);
}

void CqvSACImageProcessItem::slotSetNrOfFiltersToProcess(int count)
{
    mFiltersDone = 0.0;
    mFilterCount = count;
}

void CqvSACImageProcessItem::slotNextFilterProcessing()
{
    // A filter signal that comes before the processing state is not counted, or the bar would jump
    // past the scan's part.
    if (!mFilterPhaseReached) return;
    mFiltersDone += 1.0;
    const double scanShare = 100.0 / mProgressDivisor;
    int percentage = 100;
    if (mFilterCount > 0.0) {
        // With divisor 2 and four filters the scan has 50 percent, and the filters bring the bar
        // to 62, 75, 87 and 100. No filters, or a divisor of 1 that leaves them no share, gives
        // 100.
        const double share = (1.0 - (mFilterCount - mFiltersDone) / mFilterCount) * (100.0 - scanShare);
        if (share > 0.0) percentage = int(scanShare + share);
    }
    slotUpdateProgressPercentage(percentage);
}

void CqvSACImageProcessItem::slotUpdateProcessProgress(int progress)
{
    // Late scan progress would pull the bar back, so it is dropped once the filters have begun.
    // Before that, a scan progress of 80 with divisor 2 shows as 40.
    if (mFilterPhaseReached) return;
    slotUpdateProgressPercentage(int(progress / mProgressDivisor));
}

// ---- CqvSACFinishedProcessItem ----

CqvSACFinishedProcessItem::CqvSACFinishedProcessItem(QObject* imageItem)
    : CqvSACBaseProcessItem(QString(), kStepFinished)
{
    placeholderImage();
    if (auto* source = qobject_cast<CqvSACImageProcessItem*>(imageItem)) {
        mResultFile = source->fileInfo();
        connect(source, &CqvSACImageProcessItem::signalResultDeleted, this,
            &CqvSACFinishedProcessItem::slotImageProcessResultDeleted);
    }
    updateSizeText();
    setState(1);
}

CqvSACFinishedProcessItem::CqvSACFinishedProcessItem(const CqvSACPreloadSet& row)
    : CqvSACBaseProcessItem(QString(), kStepFinished)
{
    placeholderImage();
    const CqvParameterSet& set = row.attributes;
    const QString identification = textOf(set, "SACIdentification");
    const QString name = textOf(set, "SACName");
    const QString folder = textOf(set, "SACPath");
    // An incomplete row stays in state 0 without a path, so it can be neither opened nor revealed.
    if (identification.isEmpty() || name.isEmpty() || folder.isEmpty()) {
        qvDebug("Empty values reading sac-database entries!");
        return;
    }
    mCreationTime = QDateTime::fromMSecsSinceEpoch(qint64(identification.toULongLong()));
    mResultFile = QFileInfo(folder + QLatin1Char('/') + name);
    const int stored = stateOf(set);
    // A row stored while its thumbnail was still being made is a finished result.
    mState = stored == 1 ? 4 : stored;
    mThumbnail = QImage::fromData(row.thumbnail);
    // Rows already marked deleted or missing need no correction. Any other row whose file is gone
    // becomes 6 and is flagged, as its stored state is now out of date.
    if (mState == 5 || mState == 6 || fileExists()) {
        updateSizeText();
    } else {
        mState = 6;
        mNeedsDatabaseUpdate = true;
    }
}

bool CqvSACFinishedProcessItem::fileExists() const
{
    return resultFileExists(mResultFile);
}

bool CqvSACFinishedProcessItem::folderExists() const
{
    return folderTextExists(mResultFile);
}

bool CqvSACFinishedProcessItem::canOpenInImageViewer() const
{
    return mState == 4 && fileExists();
}

bool CqvSACFinishedProcessItem::canRevealInFileBrowser() const
{
    return folderExists();
}

void CqvSACFinishedProcessItem::openInImageViewer()
{
    if (canOpenInImageViewer()) NqvSystem::openWithDefaultApplication(mResultFile.filePath());
}

void CqvSACFinishedProcessItem::revealInFileBrowser()
{
    if (canRevealInFileBrowser()) revealResult(mResultFile, true);
}

QImage CqvSACFinishedProcessItem::thumbnail() const
{
    // setThumbnail does not leave state 1, so a new image is returned here only after the state
    // has changed as well.
    return mState == 1 ? placeholderImage() : mThumbnail;
}

QImage CqvSACFinishedProcessItem::scaledThumbnail(const QSize& size)
{
    // The cache fits when one side equals the wanted size and neither exceeds it. A 400 x 300
    // thumbnail asked for at 100 x 100 is cached as 100 x 75; 100 x 120 keeps that, while 100 x 60
    // rebuilds it as 80 x 60, from the full thumbnail and not from the cache.
    const bool fits = !mScaledThumbnail.isNull()
        && (mScaledThumbnail.width() == size.width() || mScaledThumbnail.height() == size.height())
        && mScaledThumbnail.width() <= size.width() && mScaledThumbnail.height() <= size.height();
    if (!fits && !mThumbnail.isNull())
        mScaledThumbnail = mThumbnail.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return mScaledThumbnail;
}

void CqvSACFinishedProcessItem::setThumbnail(const QImage& image)
{
    mThumbnail = image;
    // The cache may hold an earlier image of the same size, which the fit test would keep.
    mScaledThumbnail = QImage();
    emit signalUpdate(kInformationColumn);
}

void CqvSACFinishedProcessItem::slotImageProcessResultDeleted()
{
    // The path is kept, so the row can still name its image and reveal its folder.
    mState = 5;
    emit signalUpdate(kStateColumn);
    mNeedsDatabaseUpdate = true;
}

QString CqvSACFinishedProcessItem::sizeTextOf(qint64 bytes)
{
    // A megabyte here is 1000 x 1024 bytes, which keeps the rest below 1000: 5,130,240 bytes are
    // 5010 KB, split into 5 and 10. Padding the rest to 010 stops it from reading as 5.10.
    const qint64 kilobytes = bytes / 1024;
    const qint64 megabytes = bytes / 1024000;
    if (megabytes < 1) return tr("%1 KB").arg(kilobytes);
    // The translation writes the language's decimal mark between the two numbers.
    return tr("%1.%2 MB").arg(megabytes).arg(kilobytes - megabytes * 1000, 3, 10, QLatin1Char('0'));
}

void CqvSACFinishedProcessItem::updateSizeText()
{
    mSizeText = fileExists() ? sizeTextOf(QFileInfo(mResultFile.filePath()).size()) : QString();
}
