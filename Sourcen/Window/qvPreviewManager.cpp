#include "Window/qvPreviewManager.h"
#include "Preview/Area/qvPreviewAreaGlobalList.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvScannerIdentifier.h"
#include "Base/qvSystem.h"
#include "Control/qvMovieHandler.h"
#include "Control/qvPrescan.h"
#include "Control/qvProcess.h"
#include "Control/qvProcessManager.h"
#include "Control/qvTaskwardenServer.h"
#include "Preview/Display/qvDensitometerUI.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Preview/Tools/qvOverviewDialog.h"
#include "Preview/Tools/qvOverviewSettingsDialog.h"
#include "Preview/Tools/qvOverviewThread.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Jobs/qvSourceInfo.h"
#include "Dialog/qvGuiHelpers.h"
#include "Dialog/qvIntroVideoHandler.h"
#include "Dialog/qvPreferenceFileRemover.h"
#include "Window/qvDockWidget.h"
#include "Window/qvMainFloater.h"
#include "Window/qvMainWindow.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIPrint.h"
#include "Window/qvPreviewUIServices.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Control/qvProcessBase.h"
#include "Preview/Scanner/qvStatusWidget.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileScan.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvBitmapMemory.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Scan/qvLightTableLink.h"
#include "Scan/qvScanFrame.h"
#include "Scanner/qvScannerList.h"
#include "Widgets/qvAudioPlayer.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>
#include <QtWidgets/QApplication>
#include <QtWidgets/QSplashScreen>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvGlobalFrameList& globalFrameList()
{
    return CqvSingleton<CqvGlobalFrameList>::instance();
}

// The scanner object for a source path: the name after its five-character scheme.
std::unique_ptr<CqvScannerBase> scannerFor(const QString& path)
{
    return std::unique_ptr<CqvScannerBase>(CqvScannerList::instance().createScanner(path.mid(5), false));
}

// Removes the file when nobody holds a lock on it: the store of every running instance and
// of the colour server keeps an exclusive lock on each file it maps. Opened without following
// a link, and only a regular file that is still the one listed.
bool removeUnlockedFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat opened {};
    struct stat listed {};
    bool removed = false;
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // The name must still lead to the file that is locked, not to one put there meanwhile.
        if (::lstat(name.constData(), &listed) == 0 && listed.st_dev == opened.st_dev
            && listed.st_ino == opened.st_ino)
            removed = ::unlink(name.constData()) == 0;
        ::flock(fd, LOCK_UN);
    }
    ::close(fd);
    return removed;
}
} // namespace

CqvPreviewManager::CqvPreviewManager(const QString& devicePath, bool removeFrameSets, QObject* updateChecker)
    : QObject(nullptr), mSourcePath(devicePath), mDevicePath(devicePath), mUpdateChecker(updateChecker),
      mRenameSettings(std::make_shared<CqvRenameScheme>())
{
    // 2. The area forwards its Deepstack action update through the manager.
    mPreviewArea.setPreviewManager(this, this);
    connect(&mPreviewArea, &CqvPreviewArea::signalUpdateDeepstackAction, this,
        &CqvPreviewManager::signalUpdateDeepstackAction, Qt::UniqueConnection);
    connect(&mPreviewArea, &CqvPreviewArea::signalPreview100Closed, this, &CqvPreviewManager::slotPreview100Closed,
        Qt::UniqueConnection);

    // 3.-4. The scanner's own description.
    mScannerId = 0;
    CqvBitmapHead local;
    getScannerInfo(local, 0);
    const CqvParameterSet& description = local.getParameterSet();
    if (description.contains("VendorAndScannerID")) description.getValue("VendorAndScannerID", mScannerId);
    bool speedSelect = false;
    description.getValue("HasSpeedSelect", speedSelect);

    // 5. An update check that the welcome window started answers here; the manager owns the
    // checker from now on. The checker belongs to a higher layer: it is reached by name.
    if (mUpdateChecker) {
        mUpdateChecker->setParent(this);
        connect(mUpdateChecker, SIGNAL(signalGotHTTPAnswer()), this, SLOT(slotAutomaticUpdateAnswer()));
    }

    // 6.
    CqvFilterOptions& o = options();
    o.setVendorAndScannerID(mScannerId);
    o.setHasSpeedSelect(speedSelect);
    bool supportsIR = false;
    description.getValue("ScanModeSupportsIR", supportsIR);
    o.setScanModeSupportsIR(supportsIR);
    int autoFocusType = 0;
    description.getValue("HasAutoFocus", autoFocusType);
    if (autoFocusType > 2 || autoFocusType < 0) {
        qvDebug("GqvParam_Warning: CqvPreviewManager::CqvPreviewManager error: autoFocusType input not valid!");
        autoFocusType = 0;
    }
    o.setAutoFocusType(autoFocusType);

    // 7.
    if (mDevicePath.startsWith(QLatin1String("scnr:"))) {
        QString make;
        QString model;
        description.getString("InternalScannerNameMake", make);
        description.getString("InternalScannerNameModel", model);
        if (make.isEmpty())
            qvDebug("GqvParam_Warning: CqvPreviewManager::CqvPreviewManager empty internalScannerNameMake -> "
                    "qvUnknownScannerName");
        if (model.isEmpty())
            qvDebug("GqvParam_Warning: CqvPreviewManager::CqvPreviewManager empty internalScannerNameModel");
        o.setScannerNames(make, model);
        qvDebug(QStringLiteral("CqvPreviewManager::CqvPreviewManager: Default Tonaquist Source is ")
            + o.getCurrentScannerKeyName());
    }

    // 8.
    if (!setupTemp()) qvDebug("Error: Could not clean up the temporary directory");

    // 9. The welcome window asked to forget this scanner's saved settings. Its files carry the
    // scanner's name from its description (step 7), not the device's.
    if (removeFrameSets) {
        QString name = mDevicePath.startsWith(QLatin1String("scnr:"))
            ? o.getScannerNamePart()
            : mDevicePath.mid(mDevicePath.lastIndexOf(QLatin1Char('/')) + 1);
        removeScannerSpecificFiles(name.replace(QLatin1Char('.'), QLatin1Char('_')));
    }

    // 10. A stored input profile that is gone (deleted since the last run) would leave the scans
    // unmatched: it is taken from the scanner's installed standard profile.
    o.loadOptions();
    CqvSingleton<CqvRWSOptions>::instance().loadOptions();
    o.repairInputProfiles();

    // 11.
    CqvLightTableLink* lightTable = NqvSystem::isImageFileMode() ? CqvLightTableLink::current() : nullptr;
    if (lightTable) lightTable->putActDirectoryFilesToModel();

    // 13. The connections of the constructor that have receivers here.
    connect(&o, &CqvFilterOptions::signalRequestProcessParams, this, &CqvPreviewManager::slotCreateProcessParams,
        Qt::UniqueConnection);
    connect(&mPreviewArea, &CqvPreviewArea::signalFrameWithDeepstackActivated, this,
        &CqvPreviewManager::slotStartDeepstackPrescanIfWanted, Qt::QueuedConnection);
    connect(&o, &CqvFilterOptions::signalAutoMidtoneFactorChanged, this, [this] { slotAutoPip(); });
    connect(&o, &CqvFilterOptions::signalAutoFrameInsetIsActiveChanged, this,
        &CqvPreviewManager::slotAutoFrameInsetUpdate);
    connect(&o, &CqvFilterOptions::signalAutoFrameInsetChanged, this, &CqvPreviewManager::slotAutoFrameInsetUpdate);
    connect(&o, &CqvFilterOptions::signalAnalogGainParamsChanged, this,
        &CqvPreviewManager::slotAskForAnalogGainPrescan, Qt::UniqueConnection);
    connect(&o, &CqvFilterOptions::movieRequested, this, &CqvPreviewManager::slotOptionsMovieRequested);
    connect(&mPreviewArea, &CqvPreviewArea::signalFilmstripOffsetPointChosen, this,
        &CqvPreviewManager::slotCorrectFilmstripOffset, Qt::QueuedConnection);
    connectFocusSignals();
    // Queued: a calibration step ends before the next calibration source becomes current.
    connect(this, &CqvPreviewManager::signalCurrentChangedIT8GFL, this,
        &CqvPreviewManager::slotCurrentSourceChangedGFL, Qt::QueuedConnection);

    // 14.
    originalChanged(o.getScanMode());

    // 15.
    if (NqvSystem::isImageFileMode())
        mPreviewArea.resetToDefaultScanFrames();
    else
        loadFrameSettings();
    if (QObject* source = lightTable ? lightTable->signalSource() : nullptr) {
        connect(source, SIGNAL(signalResetQuorraRAWTag()), &mPreviewArea.globalList(), SLOT(slotResetQuorraRAWTag()));
        connect(source, SIGNAL(signalFileRenamedInZRX(QString, QString, bool)), this,
            SLOT(slotFileRenamedInZRX(QString, QString, bool)));
    }

    // 17.-19.
    mScannerCaps = mLastHolderCaps = readScannerCaps();
    if (mScannerCaps.holderKind == 2 && (mScannerId == 1707936 || mScannerId == 1708936)) {
        o.setHolderKindTwoScanner(true);
        if (!o.getBatchAmountLocked()) o.setBatchAmount(mScannerCaps.batchLength);
    }
    o.setMultiImageScanner(mScannerCaps.flagA || mScannerCaps.flagB || mScannerCaps.multiImageType != 0);
    o.setMultiImageType(mScannerCaps.multiImageType);
    // The numbered previews belong to the images of the holder of an earlier run.
    if (o.getMultiImageScanner()) mPreviewArea.storedPreviews().removeNumberedPreviewFiles();
    // 20.
    startHolderCheckTimer();

    // The job monitor: the server listens and announces itself from here on while it is switched
    // on, and also when the user switches it on later.
    CqvSingleton<CqvTaskwardenServer>::instance().init();

    // 21.
    mCurrentImageIndex = 1;
    mFeederRunHasPages = false;
    mImageCount = 100;
    mFeederPageCounter = 0;
    mRoughScanAllowed = true;
    // 22. Every pass starts its log with the settings it works with: a support request's log
    // then tells which folders, memory and profiles the run had.
    logPreferences();

    // A temporary file the bitmap store refuses, on whatever thread asked for it, is told here.
    QPointer<CqvPreviewManager> self(this);
    NqvBitmapMemory::setRefusalHandler([self](const QString& text) {
        const QString picture = NqvBitmapMemory::pictureName();
        QMetaObject::invokeMethod(qApp, [self, picture, text] {
            if (self) self->tellRefusedStorage(picture, text);
        }, Qt::QueuedConnection);
    });
}

CqvPreviewManager::~CqvPreviewManager()
{
    NqvBitmapMemory::setRefusalHandler({});
    waitForScannerOperations();
    // 1.
    if (std::unique_ptr<CqvScannerBase> scanner = scannerFor(mDevicePath)) scanner->unlockDevice();
    // 2. Saving the options below must not reach a manager that is half gone.
    disconnect(&options(), &CqvFilterOptions::signalAutoMidtoneFactorChanged, this, nullptr);
    disconnect(&options(), &CqvFilterOptions::signalAutoFrameInsetIsActiveChanged, this, nullptr);
    disconnect(&options(), &CqvFilterOptions::signalAutoFrameInsetChanged, this, nullptr);
    // 3.
    if (NqvSystem::isImageFileMode()) {
        QString make;
        QString model;
        mScannerDescription.getParameterSet().getString("InternalScannerNameMake", make);
        mScannerDescription.getParameterSet().getString("InternalScannerNameModel", model);
        if (make.isEmpty())
            qvDebug("GqvParam_Warning: CqvPreviewManager::~CqvPreviewManager empty internalScannerNameMake -> "
                    "qvUnknownScannerName");
        if (model.isEmpty())
            qvDebug("GqvParam_Warning: CqvPreviewManager::~CqvPreviewManager empty internalScannerNameModel");
        options().setScannerNames(make, model);
        if (CqvLightTableLink* lightTable = CqvLightTableLink::current()) {
            lightTable->saveSettings();
            lightTable->shutdownLoaders();
        }
    }
    // 4.-6.
    slotSavePreviewAreaPrefs();
    delete mPrescanResultBitmap;
    setFeederFrame(nullptr, false);
    mPrescanResultBitmap = nullptr;
    // 6. A running overview thread still writes into the lists.
    slotWaitForThumbnailScan();
    delete mOverviewDialog;
    mThumbnailItems.clear();
    mOverviewImages.clear();
    mThumbPosRects.clear();
    disconnectPreviewArea();
    slotCancelPrescan();
    delete mPrescan;
    mPrescan = nullptr;
    delete mPreviewUI;
    mPreviewUI = nullptr;
    delete mProcessManager;
    mProcessManager = nullptr;
    // 7.-8. The workflow wizard's choices too: what its options page changed lasts the restart.
    options().saveOptions();
    CqvSingleton<CqvRWSOptions>::instance().saveToXML();
    disconnect();
    mPreviewArea.setPreviewManager(nullptr, nullptr);
}

void CqvPreviewManager::slotAutomaticUpdateAnswer()
{
    QObject* checker = mUpdateChecker;
    if (!checker) return;
    bool available = false;
    QMetaObject::invokeMethod(checker, "isUpdateAvailable", Qt::DirectConnection, Q_RETURN_ARG(bool, available));
    if (available && mPreviewUI) mPreviewUI->print().showSoftwareUpdateDialog(checker);
    checker->deleteLater();
    mUpdateChecker = nullptr;
}

void CqvPreviewManager::slotOptionsMovieRequested(QString movieName)
{
    CqvMovieHandler handler;
    handler.slotPlayMovie(movieName, QString(), 0);
}

bool CqvPreviewManager::isAtRoutewiseFrameStep() const
{
    return mPreviewUI && mPreviewUI->services().isWorkflowTaskFourActive();
}

void CqvPreviewManager::showMainUserInterface(QSplashScreen* splash)
{
    disconnectPreviewArea();
    delete mPreviewUI;
    mPreviewUI = new CqvPreviewUI(this);
    connectPreviewArea();
    mPreviewUI->setScannerCaps(mScannerDescription, readScannerCaps());
    // The windows and their mode buttons exist before the original and the film type are shown
    // on them; the scan modes come from the description just handed over.
    mPreviewUI->init(std::vector<int>());
    mPreviewArea.densitometers().setDensitometerUI(mPreviewUI->getDensitometer());
    // Working on image files the original is the file: the set-up of the first opened file
    // shows it (the button offers it only then); the description's original would also force
    // the positive mode.
    if (!NqvSystem::isImageFileMode()) mPreviewUI->setOriginal(mScannerDescription.getOriginalScanMode());
    mPreviewUI->setPosNeg(options().isNegativeMode(), options().getPosNegMode() == EqvActionPosNeg_Kodachrome);
    mPreviewUI->updateScanActions(options().getMultiImageScanner(), options().getMultiImageType());
    showPreviewAspect(mPreviewArea.getPreviewQuarterTurns(), mPreviewArea.zoom().getAreaInches());
    if (splash && mPreviewUI->getMainWidget()) splash->finish(mPreviewUI->getMainWidget());
    mPreviewUI->slotScanFrameChanged(mPreviewArea.getFrontFrame());
    mPreviewUI->services().showAssistantDockIfWorkflowActive();
    // The image files: the last job is offered. No source change is started for "no source":
    // it would open the placeholder picture, whose preview never ends the window's processing
    // state before a file is opened. A scanner: its stored preview of the current scan mode,
    // or the bare scan area.
    if (NqvSystem::isImageFileMode()) {
        offerLastSavedJob();
    } else {
        showStoredPreviewOrEmptyScanArea();
    }
    connect(this, &CqvPreviewManager::signalUpdateDeepstackAction, mPreviewUI,
        &CqvPreviewUI::slotUpdateDeepstackAction, Qt::UniqueConnection);
    mUserInterfaceShown = true;
    if (NqvSystem::isImageFileMode()) mPreviewUI->operationState().setImageFileLayout(true);
    // The start-up movie is offered once per program start, not to an automatic scan; while it
    // runs the holder check rests.
    static bool introMovieOffered = false;
    if (!introMovieOffered && !options().isAutoScanLaunch()) {
        introMovieOffered = true;
        auto* intro = new CqvIntroVideoHandler(this);
        if (intro->shouldShowIntroVideo()) {
            connect(intro, &CqvIntroVideoHandler::signalMovieShown, this, &CqvPreviewManager::slotIntroVideoShown);
            mIntroMovie = true;
            intro->start();
        } else {
            delete intro;
        }
    }
}

void CqvPreviewManager::showStoredPreviewOrEmptyScanArea()
{
    if (!mPreviewArea.storedPreviews().hasStoredPreview() || !mPreviewArea.storedPreviews().loadStoredPreview())
        mPreviewArea.showEmptyScanArea();
    // A zoom into the stored preview draws on the finer one stored beside it.
    mPreviewArea.storedPreviews().loadStoredHiResPreview();
    mPreviewArea.display().emitInBitmapBlockChangedAll();
}

void CqvPreviewManager::getScannerInfo(CqvBitmapHead& out, int activeScannerMode)
{
    CqvImageFileList& files = CqvImageFileList::instance();
    const int type = files.getImageFileType(mDevicePath, 0);
    std::unique_ptr<CqvImageFileBase> file(files.createImageFile(type));
    if (!file) return;
    if (mDevicePath.startsWith(QLatin1String("scnr:"))) {
        if (CqvScannerBase* scanner = CqvScannerList::instance().createScanner(mDevicePath.mid(5), false)) {
            scanner->setSource(mSourcePath);
            auto* scan = dynamic_cast<CqvImageFileScan*>(file.get());
            if (!scan || !scan->tryToSetScanner(scanner)) delete scanner;
        }
    }
    if (activeScannerMode != 0) {
        CqvParameterSet wish;
        wish.setValue("ActiveScannerMode", activeScannerMode);
        file->setParameter(wish);
    }
    out = file->loadImageInformation(mDevicePath, 0);
    if (out.getParameterSet().contains("ScannerError")) {
        QString error;
        out.getParameterSet().getString("ScannerError", error);
        if (error.isEmpty()) qvDebug("GqvParam_Warning: CqvPreviewManager::getScannerInfo empty errorString");
        showMessageBox(nullptr, tr("Error"), error, QString(), QString::fromLatin1(kWarningIconPath));
        // A program that cannot reach its scanner ended in failure, whatever it told the user.
        std::exit(1);
    }
}

SqvScannerCaps CqvPreviewManager::readScannerCaps()
{
    SqvScannerCaps caps;
    if (std::unique_ptr<CqvScannerBase> scanner = scannerFor(mDevicePath))
        caps = scanner->getScannerCaps(mScannerDescription.getOriginalScanMode());
    return caps;
}

bool CqvPreviewManager::setupTemp()
{
    const QString pattern = NqvSystem::isImageFileMode() ? QStringLiteral("qvt8_*.tmp") : QStringLiteral("qv8_*.tmp");
    // Only the store's own per-user folders: anything else in a shared folder may belong to
    // another user or program, and a link there may point anywhere.
    for (const QString& folder : NqvBitmapMemory::temporaryFolders()) {
        QDirIterator it(folder, QStringList {pattern}, QDir::Files | QDir::NoSymLinks | QDir::Hidden | QDir::System);
        while (it.hasNext()) {
            const QString path = it.next();
            qvDebug("setupTemp: Trying to cleanup file %s (possibly from previous run) to free up memory",
                QFile::encodeName(path).constData());
            removeUnlockedFile(path);
        }
    }
    return true;
}

void CqvPreviewManager::connectPreviewArea()
{
    CqvPreviewArea* area = &mPreviewArea;
    // The front frame connected before the window existed reports to its status widget too.
    if (mPreviewUI) area->connectStatusWidget(mPreviewUI->getStatusWidget());
    connect(area, &CqvPreviewArea::signalCancelPrescan, this, &CqvPreviewManager::slotCancelPrescan,
        Qt::UniqueConnection);
    connect(area, &CqvPreviewArea::signalStartImmediatePrescan, this, &CqvPreviewManager::slotStartPrescan,
        Qt::QueuedConnection);
    connect(area, &CqvPreviewArea::signalStartImmediatePrescan100, this,
        [this] { slotStartPrescan100(false); }, Qt::QueuedConnection);
    connect(area, &CqvPreviewArea::signalPreview100IsMissingIR, this, &CqvPreviewManager::slotStartIRPrescan100,
        Qt::QueuedConnection);
    // The job manager asks for another image through the area (a double click on its entry).
    connect(area, &CqvPreviewArea::signalCurrentSourceChanged, this, &CqvPreviewManager::slotCurrentSourceChangedGFL,
        Qt::UniqueConnection);
    // Queued: the area signals in the middle of its own zoom, before it has drawn.
    const auto queuedOnce = Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection);
    connect(area, &CqvPreviewArea::signalZoomRangeChanged, this, &CqvPreviewManager::slotZoomRangeChanged, queuedOnce);
    connect(area, &CqvPreviewArea::signalZoomScaleChanged, this, &CqvPreviewManager::slotZoomScaleChanged, queuedOnce);
    connect(area, &CqvPreviewArea::signalDimensionsChanged, this, &CqvPreviewManager::slotPreviewDimensionsChanged,
        queuedOnce);
    // The title counts the files of the job list: it follows files added and removed there.
    if (NqvSystem::isImageFileMode())
        connect(&globalFrameList(), &CqvGlobalFrameList::signalSourceListUpdated, this,
            &CqvPreviewManager::slotAdjustWindowTitleGFL, queuedOnce);
    if (!mPreviewUI) return;
    connect(area, qOverload<CqvScanFrame* const>(&CqvPreviewArea::signalFrontFrameChanged), mPreviewUI,
        &CqvPreviewUI::slotScanFrameChanged, Qt::UniqueConnection);
    connect(area, &CqvPreviewArea::signalScanFrameDeleted, mPreviewUI, &CqvPreviewUI::slotScanFrameDeleted,
        Qt::UniqueConnection);
    connect(area, &CqvPreviewArea::signalEnableMidPip, mPreviewUI, &CqvPreviewUI::slotEnableMidPip,
        Qt::UniqueConnection);
}

void CqvPreviewManager::connectFocusSignals()
{
    connect(&mPreviewArea, &CqvPreviewArea::signalManualFocusPointCancelled, this,
        &CqvPreviewManager::slotManualFocusCancelled, Qt::QueuedConnection);
    connect(&mPreviewArea, &CqvPreviewArea::signalManualFocusPointChosen, this,
        &CqvPreviewManager::slotManualFocusDialog, Qt::QueuedConnection);
    connect(&mPreviewArea, &CqvPreviewArea::signalRecalculateAutoFocusPosition, this,
        &CqvPreviewManager::slotSearchAndSetAutoFocusPos, Qt::QueuedConnection);
}

void CqvPreviewManager::disconnectPreviewArea()
{
    if (!mPreviewUI) return;
    disconnect(&mPreviewArea, nullptr, this, nullptr);
    disconnect(&mPreviewArea, nullptr, mPreviewUI, nullptr);
    disconnect(&globalFrameList(), &CqvGlobalFrameList::signalSourceListUpdated, this,
        &CqvPreviewManager::slotAdjustWindowTitleGFL);
    // The manager's own forwarding stays: it was made once, at construction.
    connect(&mPreviewArea, &CqvPreviewArea::signalUpdateDeepstackAction, this,
        &CqvPreviewManager::signalUpdateDeepstackAction, Qt::UniqueConnection);
    connect(&mPreviewArea, &CqvPreviewArea::signalFrameWithDeepstackActivated, this,
        &CqvPreviewManager::slotStartDeepstackPrescanIfWanted, Qt::QueuedConnection);
    connect(&mPreviewArea, &CqvPreviewArea::signalFilmstripOffsetPointChosen, this,
        &CqvPreviewManager::slotCorrectFilmstripOffset, Qt::QueuedConnection);
    connectFocusSignals();
    mPreviewArea.stopActivity();
}

void CqvPreviewManager::loadFrameSettings()
{
    const QString name = getFileNameXML(false, true);
    if (mPreviewUI)
        disconnect(&mPreviewArea, qOverload<CqvScanFrame* const>(&CqvPreviewArea::signalFrontFrameChanged),
            mPreviewUI, &CqvPreviewUI::slotScanFrameChanged);
    // Without a name, or without a readable file, the area sets up its default frames itself.
    mPreviewArea.loadFromXML(
        name.isEmpty() ? QString() : stripFilePrefix(NqvSystem::getPrefsFolder()) + QLatin1Char('/') + name);
    if (mPreviewUI) {
        connect(&mPreviewArea, qOverload<CqvScanFrame* const>(&CqvPreviewArea::signalFrontFrameChanged), mPreviewUI,
            &CqvPreviewUI::slotScanFrameChanged, Qt::UniqueConnection);
        mPreviewUI->slotScanFrameChanged(mPreviewArea.getFrontFrame());
    }
}

QString CqvPreviewManager::previewAreaPrefsPath()
{
    if (!mUserInterfaceShown) return QString();
    if (NqvSystem::isImageFileMode() && globalFrameList().currentSourceIndex() == -1) return QString();
    // A file that could not be read has no frames to keep.
    if (!mUnreadableSource.isEmpty() && mSourcePath == mUnreadableSource) return QString();
    const QString name = getFileNameXML(false, !NqvSystem::isImageFileMode());
    if (name.isEmpty()) return QString();
    return stripFilePrefix(NqvSystem::getPrefsFolder()) + QLatin1Char('/') + name;
}

void CqvPreviewManager::slotSavePreviewAreaPrefs()
{
    const QString path = previewAreaPrefsPath();
    if (!path.isEmpty()) mPreviewArea.saveFramesToFile(path);
}

void CqvPreviewManager::slotSavePreviewAreaStateAfterScan()
{
    // The web export's run scans the frame at the service's values, which are not the user's.
    if (mPreviewUI && mPreviewUI->services().isProcessingForWebExport()) return;
    const QString path = previewAreaPrefsPath();
    if (!path.isEmpty()) mPreviewArea.storedPreviews().savePreviewAreaState(path);
}

void CqvPreviewManager::slotShowAndRaiseApplication()
{
    if (QWidget* widget = mPreviewUI ? mPreviewUI->getMainWidget() : nullptr) {
        widget->showNormal();
        widget->raise();
        widget->activateWindow();
    }
}

void CqvPreviewManager::slotJobMgrProcessingPaused()
{
    if (mJobManagerPaused) {
        if (NqvSystem::isImageFileMode()) {
            if (mPreviewUI) mPreviewUI->operationState().setRunActionEnabled(false);
            setLightTableActionForJobRun(true);
            mFromJobManager = true;
            startVarnelProcessing(2);
            return;
        }
        if (mProcessManager) {
            mJobManagerPaused = false;
            mProcessManager->setPaused(false);
            // Once the manager has stopped between processes nothing else starts the next one.
            if (mPauseReached) {
                mPauseReached = false;
                const QList<CqvProcess*> processes = mProcessManager->getProcesses();
                const bool waiting = std::any_of(processes.begin(), processes.end(), [](const CqvProcess* p) {
                    return !p->isObsolete() && !p->isScanDone() && !p->isRunning();
                });
                if (waiting) mProcessManager->startNextProcess(nullptr);
            }
        }
        return;
    }
    mJobManagerPaused = true;
    mPauseReached = false;
    if (NqvSystem::isImageFileMode() && mPreviewUI) mPreviewUI->operationState().setRunActionEnabled(true);
    setLightTableActionForJobRun(false);
    if (mProcessManager) mProcessManager->setPaused(true);
}

void CqvPreviewManager::slotJobMgrProcessingStopped()
{
    mJobManagerStopped = true;
    mJobManagerPaused = false;
    mPauseReached = false;
    setLightTableActionForJobRun(false);
    if (NqvSystem::isImageFileMode()) {
        if (mPreviewUI) mPreviewUI->operationState().setRunActionEnabled(true);
        slotProcessSameFileBatch();
        return;
    }
    if (options().getMultiImageScanner()) mFeederPageCounter = int(getScanPositions().size());
    if (mPreviewArea.isADFMode()) slotCancelPrescan();
}

void CqvPreviewManager::prescanNextQueuedSource(bool keepHead)
{
    if (mTransferQueue.isEmpty()) return;
    ++mPrescanCounterCurrent;
    if (!keepHead) mTransferQueue.removeFirst();
    if (mTransferQueue.isEmpty()) {
        mPrescanCounterTotal = mPrescanCounterCurrent = 0;
        emit signalEnableOverviewButtons(true);
        if (mPreviewUI) {
            mPreviewUI->operationState().setBusy(false);
            mPreviewUI->operationState().setProcessingState(0);
        }
        // Once the run is over: the light table is free again.
        showPrescanRunning(false);
        // The end of the run sounds as the end of a batch does.
        CqvAudioPlayer::instance().setSoundFile(options().getPhononFinalSound());
        return;
    }
    // The next source becomes current through the global frame list's change signal.
    globalFrameList().setCurrentSource(mTransferQueue.first(), false);
}

bool CqvPreviewManager::needsIT8Prescan()
{
    CqvFilterOptions& o = options();
    const bool imageFiles = NqvSystem::isImageFileMode();
    bool first = true;
    if (imageFiles) {
        first = !isFilmScanner(quint32(o.getVendorAndScannerID_Import()));
    } else if (o.getScanMode() == 9) {
        first = true;
    } else {
        const int original = o.getOriginalScanMode();
        if (original != 1 && original != 3)
            first = o.getCalibrationPrescanNeeded();
        else
            first = !o.isFilmScanner();
    }
    if (mScannerId == 2953120 || mScannerId == 2955120) return true;
    if (!first) return false;
    if (!imageFiles) return first;

    const SqvSourceInfo* info = globalFrameList().sourceInfo(globalFrameList().currentSourceIndex());
    if (!info) return first;
    const CqvBitmapHead& head = info->head;
    const double resolutionX = head.getResolutionX() > 0.0 ? head.getResolutionX() : 72.0;
    const double resolutionY = head.getResolutionY() > 0.0 ? head.getResolutionY() : 72.0;
    const double a = head.getWidth() / resolutionX * 25.4;
    const double b = head.getHeight() / resolutionY * 25.4;
    const double longSide = std::max(a, b);
    const double shortSide = std::min(a, b);
    const int original = o.getOriginalScanMode();
    if (original == 2) {
        struct STarget
        {
            double longSide, shortSide, tolerance;
        };
        const STarget targets[] = {
            {225, 152, 15.2}, {178, 127, 12.7}, {152, 101, 10.1}, {127, 102, 10.2}, {70, 60, 6.0}};
        for (const STarget& t : targets)
            if (std::fabs(longSide - t.longSide) <= t.tolerance && std::fabs(shortSide - t.shortSide) <= t.tolerance)
                return false;
        return first;
    }
    if (original == 3) {
        if (std::fabs(longSide - 35.0) <= 2.4 && std::fabs(shortSide - 24.0) <= 2.4) return false;
        return first;
    }
    return false;
}

bool CqvPreviewManager::isInfraredWanted(const CqvScanFrame* frame, bool forPreview, bool forFullResolution) const
{
    if (!frame) return false;
    if (forPreview && !forFullResolution) {
        const double scale = mPreviewArea.zoom().getZoomScaleOfVisibleArea(false);
        if (std::fabs(scale - 1.0) > 0.01) return false;
    }
    bool reason = frame->isFilterChangeImage(QStringLiteral("qvIQLRFilter1_1"), -1);
    if (forPreview && mPreviewUI && mPreviewUI->services().isIQLRWorkflowStep()) reason = true;
    if (!forPreview && frame->isWithIR()) reason = true;
    if (forPreview && forFullResolution && options().getWantIRWithPrescan100()) reason = true;
    if (!reason) return false;
    bool supports = false;
    mScannerDescription.getParameterSet().getValue("ScanModeSupportsIR", supports);
    return supports;
}

void CqvPreviewManager::preparePreview100BitmapsForProcessParameter(
    const CqvScanFrame* frame, SqvProcessParameters& params)
{
    if (!frame || !frame->hasBitmap100()) return;
    const CqvRect valid = frame->getBitmap100ValidRect();
    const QPair<double, double> resolution = frame->getBitmap100Resolution();
    const QPair<double, double> origin = frame->bitmaps().getBitmap100Origin();
    if (valid.width() <= 0 || valid.height() <= 0 || !(resolution.first > 0.0) || !(resolution.second > 0.0)) return;
    // The bitmap covers the whole 100 % area, the frame and a margin around it: the process
    // gets the frame's own part. Both edges are rounded to the bitmap's pixels, not the left
    // edge and the width each on its own, so that a frame at the bitmap's edge stays inside it.
    const CqvRectD bounds = mPreviewArea.zoom().clampToAreaInches(frame->getAreaInches().boundingRect());
    const auto pixel = [](double inches, double start, double perInch) {
        return qint64(std::llround((inches - start) * perInch));
    };
    const qint64 left = pixel(bounds.left, origin.first, resolution.first);
    const qint64 top = pixel(bounds.top, origin.second, resolution.second);
    const qint64 right = pixel(bounds.right, origin.first, resolution.first);
    const qint64 bottom = std::min<qint64>(pixel(bounds.bottom, origin.second, resolution.second), valid.bottom);
    if (left < valid.left || top < valid.top || right > valid.right || right <= left || bottom <= top) {
        // The frame moved off the area that was scanned at 100 %: the process scans it itself.
        qvDebug("CqvPreviewManager::preparePreview100BitmapsForProcessParameter: could not copy bitmap 100 data!");
        return;
    }
    const CqvPointD position(bounds.left, bounds.top);
    const CqvSizeT<int> size(int(right - left), int(bottom - top));
    std::unique_ptr<CqvBitmapBase> copy;
    if (frame->bitmaps().hasBitmapDeepstack()) {
        copy.reset(frame->bitmaps().copyBitmapDeepstackBlock(position, size));
        params.deepstackFactor = 0.0;
    } else {
        copy.reset(frame->copyBitmap100Block(position, size));
    }
    if (!copy) {
        qvDebug("CqvPreviewManager::preparePreview100BitmapsForProcessParameter: could not copy bitmap 100 data!");
        return;
    }
    if (frame->bitmaps().hasBitmapIR()) {
        std::unique_ptr<CqvBitmapBase> infrared(frame->bitmaps().copyBitmapIRBlock(position, size));
        if (!infrared)
            qvDebug("CqvPreviewManager::preparePreview100BitmapsForProcessParameter: could not copy bitmap 100 ir "
                    "data!");
        else
            params.suppliedInfraredBitmap.reset(infrared.release());
    }
    params.suppliedBitmap.reset(copy.release());
}

QWidget* CqvPreviewManager::messageParent() const
{
    return mPreviewUI ? mPreviewUI->getMainWidget() : nullptr;
}

// ---- what the preview area asks of the window ----

CqvStatusWidget* CqvPreviewManager::getWindowStatusWidget() const
{
    return mPreviewUI ? mPreviewUI->getStatusWidget() : nullptr;
}

QWidget* CqvPreviewManager::getWindowStatusDock() const
{
    return mPreviewUI ? mPreviewUI->getStatusDock() : nullptr;
}

QWidget* CqvPreviewManager::getWindowToolWindow() const
{
    const CqvMainFloater* floater = mPreviewUI ? mPreviewUI->getMainFloater() : nullptr;
    return floater ? floater->getToolWindow() : nullptr;
}

QAction* CqvPreviewManager::findWindowAction(const QString& name) const
{
    return mPreviewUI ? mPreviewUI->findAction(name) : nullptr;
}
