// The end of a final scan: the result's metadata, its unique name, the job-monitor thumbnail,
// the saving thread and what follows a save.

#include "Control/qvProcess.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Colour/qvProfileBase.h"
#include "Control/qvImageSavingThread.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvScanResult.h"
#include "Control/qvTaskwardenServer.h"
#include "Control/qvTcpSocket.h"
#include "Files/qvImageFileTIF.h"
#include "Control/qvThumbnailTone.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"
#include "Render/qvRotateBitmap.h"
#include "Render/qvScaleBitmapWithKernel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QMetaObject>
#include <QtCore/QTimer>
#include <QtGui/QImage>

#include <cmath>
#include <memory>

namespace {
// Edge in pixels of the square box into which the job-monitor thumbnail is scaled.
constexpr int kThumbnailEdge = 200;
constexpr int kLanczos3 = 4;
constexpr int kQuitDelayMs = 2000;
// One count for the whole program, not one per process; printouts and runs without a launcher kind
// leave it unchanged.
int savedScans = 0;
} // namespace

int CqvProcess::savedScanCount()
{
    return savedScans;
}

QString CqvProcess::getProcessTitle()
{
    if (isPrintout()) return tr("scanning for print");
    // A resolution of 300 and the name /scans/a.tif give "300DPI → /scans/a.tif"; the resolution
    // shows at most six significant digits.
    return QString::number(mProcessParameters->outputResolutionX, 'g', 6) + QStringLiteral("DPI ")
        + QChar(0x2192) + QLatin1Char(' ') + QDir::toNativeSeparators(mDisplayName);
}

// Gives the infrared picture the quarter turns and flips of the run, so that it lies over the
// result pixel by pixel. The bitmap object stays the same; only its content is made anew.
void CqvProcess::alignInfrared(CqvBitmapBase*& infrared, const CqvBitmapBase& result)
{
    const int turns = mProcessParameters->quarterTurns;
    bool flipH = mProcessParameters->flipHorizontally;
    bool flipV = mProcessParameters->flipVertically;
    if (turns != 0) {
        // createBitmap() below sets the bitmap up anew in the result's size, so the old pixels
        // must survive in a clone, which is then the source of the rotation.
        std::unique_ptr<CqvBitmapBase> clone(infrared->clone());
        infrared->createBitmap(result.getSize(), clone ? clone->getColorMode() : infrared->getColorMode(), 0);
        infrared->setResolution(
            {mProcessParameters->outputResolutionX, mProcessParameters->outputResolutionY});
        // Brings the angle into 0 to below 360: 5 turns are 450 and become 90, while -1 turn stays
        // -90 after fmod and becomes 270 by the next line.
        double angle = std::fmod(turns * 90.0, 360.0);
        if (angle < 0.0) angle += 360.0;
        if (!clone || !rotateBitmapInto({clone.get()}, {infrared}, angle, flipH, flipV)) {
            qvDebug("Error: Could not rotate IR bitmap.");
            // After a failed rotation the flips start again from the run's parameters, so that the
            // two lines below still apply them in full.
            flipH = mProcessParameters->flipHorizontally;
            flipV = mProcessParameters->flipVertically;
        }
    }
    if (flipH) infrared->flipHorizontal();
    if (flipV) infrared->flipVertical();
}

// Takes the finished exposure out of the process, gives it its metadata and a reserved name and
// starts the saving thread with it. Both early returns delete the infrared bitmap, so the caller
// must not use it after this call.
void CqvProcess::finishResult(CqvBitmapBase* infrared)
{
    CqvBitmapBase* result = mBmpExpOnePtr;
    // The process drops pointer and ownership before anything else, so that its own clean-up
    // cannot free a bitmap which the saving thread is working on.
    mBmpExpOnePtr = nullptr;
    mOwnsExpOne = false;
    if (!result) {
        QV_BADPTR(result);
        delete infrared;
        return;
    }
    SqvProcessParameters& p = *mProcessParameters;
    result->setResolution({p.outputResolutionX, p.outputResolutionY});
    CqvProfileBase profile;
    if (!p.profileToEmbed.isEmpty()) profile.setFile(p.profileToEmbed, false);
    result->setProfile(profile);

    // The name is taken now, not only checked: another save racing for it, or a file that
    // appears before the writer is done, must not be overwritten.
    const QString wanted = p.destinationPath.startsWith(QLatin1String("file:"))
        ? stripFilePrefix(p.destinationPath)
        : p.destinationPath;
    const bool reserved = NqvScanResult::reserveUniqueFileName(wanted, mReservation);
    mDisplayName = reserved ? mReservation.path : wanted;
    emit signalRefreshLabelTitle(getProcessTitle());
    // The prefix is added only after the title went out, so the label shows the plain path. The
    // saving thread gets the prefixed name, and the methods that open the file strip it again.
    mDisplayName = QStringLiteral("file:") + mDisplayName;
    if (!reserved) {
        mStream.reset();
        delete result;
        delete infrared;
        // Queued, so the slot runs from the event loop after this method has returned, and a name
        // that could not be reserved ends the run in the same way as a failed write.
        QMetaObject::invokeMethod(this, "slotSavingFinished", Qt::QueuedConnection, Q_ARG(bool, false));
        return;
    }

    const CqvParameterSet& information = p.bitmapHead.getParameterSet();
    int wantedColorMode = 0;
    int wantedBitDepth = 0;
    information.getValue("WantedColorMode", wantedColorMode);
    information.getValue("WantedBitDepth", wantedBitDepth);
    result->setIptc(p.iptc);
    NqvScanResult::storeFilmInformation(*result, information);
    NqvScanResult::writeMakerNoteValues(result->exifRef(), p);
    // Read only after storeFilmInformation(), which changes the result's own set: an earlier copy,
    // written back below, would wipe out the film names.
    CqvParameterSet settings = result->getParameterSet();
    if (p.rawOutput) {
        QString rawTag;
        information.getString("QuorraRAWTagData", rawTag);
        if (!rawTag.isEmpty()) settings.setValue("QuorraRAWTagData", rawTag);
    }
    NqvScanResult::storeFileTypeOptions(settings, p.fileFormat);
    result->setParameterSet(settings);

    delete mSavingThread;
    mSavingThread = nullptr;
    // Done before the saving thread exists, while the result is not yet in use on another thread.
    if (p.jobMonitor) sendJobMonitorThumbnail(*result);

    mSavingThread = new CqvImageSavingThread(
        p.fileFormat, mDisplayName, wantedColorMode, wantedBitDepth, result, infrared);
    // The rows written while the scan went on: the saving thread adds the last ones and the rest.
    if (mStream) mSavingThread->setStreamedSave(std::move(mStream));
    // Connected before the start, so that even a very short save is noticed. The slot deletes the
    // thread object and therefore must not run inside the thread's own emit.
    connect(mSavingThread, &CqvImageSavingThread::signalFinished, this, &CqvProcess::slotSavingFinished,
        Qt::QueuedConnection);
    mSavingThread->start(QThread::InheritPriority);
    setStatus(EqvProcessStatus_saving);
}

void CqvProcess::sendJobMonitorThumbnail(const CqvBitmapBase& result)
{
    std::unique_ptr<CqvBitmapBase> thumbnail(
        scaleBitmapWithKernel(&result, CqvSizeT<int>(kThumbnailEdge, kThumbnailEdge), true, true, kLanczos3));
    if (thumbnail) {
        // The negative conversion stored in the header for a negative, else the display gamma.
        NqvThumbnailTone::apply(result, thumbnail.get());
        CqvTaskwardenServer::instance().setThumbnail(thumbnail->toQImage(0.0));
    }
    emit signalThumbState();
}

void CqvProcess::slotSavingFinished(bool saved)
{
    // A queued call can still arrive after the teardown and must not change anything then.
    if (mTornDown) return;
    delete mSavingThread;
    mSavingThread = nullptr;
    mSavingDone = true;
    mScanDone = true;
    // Removes the name's placeholder only while it is still the same empty file; anything a writer
    // has put in its place stays.
    if (!saved) NqvScanResult::releaseFileReservation(mReservation);
    mReservation = NqvScanResult::SqvFileReservation();

    CqvFilterOptions& options = CqvFilterOptions::instance();
    CqvTcpSocket& socket = CqvTcpSocket::instance();
    if (options.getShowAfterScan() && saved && !isPrintout()) openAfterScan();
    if (saved) {
        mSaved = true;
        socket.sendMessage(10, QStringLiteral("Scan has been saved succesfully"), true);
        setStatus(EqvProcessStatus_finished);
    } else {
        socket.sendMessage(7, QStringLiteral("Failed to save scan"), true);
        setStatus(EqvProcessStatus_notSaved);
    }
    if (isPrintout()) emit signalSavingFinished(true);
    if (!isPrintout() && options.getLauncherKind() != 0) {
        ++savedScans;
        // Tests for equality, so the quit is scheduled once: with an image count of 3 the third
        // counted run starts the timer and a fourth does not start another.
        if (savedScans == options.getLauncherImageCount()) {
            // Bound to the application object, not to this process, so the timer still fires when
            // the process is deleted within the delay.
            QTimer::singleShot(kQuitDelayMs, QCoreApplication::instance(), &QCoreApplication::quit);
            socket.sendMessage(11, QStringLiteral("Velmora is about to close."), true);
        }
    }
    emit signalScanningFinished(true);
}

void CqvProcess::openAfterScan()
{
    const CqvFilterOptions& options = CqvFilterOptions::instance();
    const QString path = stripFilePrefix(mDisplayName);
    // An application named in the options gets the picture, its process kept in mAfterScanProcess;
    // with no name set, the system's default application opens it.
    if (!QString(options.getAppName()).isEmpty())
        NqvSystem::startApplicationWithFile(
            options.getAppDirectory(), QDir::toNativeSeparators(path), mAfterScanProcess);
    else
        NqvSystem::openWithDefaultApplication(path);
}

void CqvProcess::slotOpenFile()
{
    NqvSystem::openWithDefaultApplication(stripFilePrefix(mDisplayName));
}
