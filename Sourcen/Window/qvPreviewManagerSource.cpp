#include "Window/qvPreviewManager.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Area/qvPreviewAreaFrameEditor.h"
#include "Preview/Area/qvPreviewAreaSettings.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Scanner/qvStatusWidget.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSharedUtilities.h"
#include "Base/qvSystem.h"
#include "Control/qvPrescan.h"
#include "Control/qvProcessManager.h"
#include "Dialog/qvGuiHelpers.h"
#include "Image/qvBitmapMemory.h"
#include "Jobs/qvFrameListSource.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Jobs/qvSourceInfo.h"
#include "Masks/qvMaskList.h"
#include "Options/qvFilterOptions.h"
#include "Scanner/qvScannerList.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIServices.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <climits>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// The file-name code of each scan mode 1 to 12.
const char* scanModeCode(int scanMode)
{
    static const char* const codes[] = {"R", "T", "W", "T6x45", "T6x6", "T6x7", "T6x8", "T6x9", "F", "T35mmSlide",
        "T35mmFilm", "T6x12"};
    if (scanMode < 1 || scanMode > 12) return nullptr;
    return codes[scanMode - 1];
}
} // namespace

// ---- scanner description of the active scan mode ----

bool CqvPreviewManager::originalChanged(int scanMode)
{
    CqvBitmapHead local;
    getScannerInfo(local, scanMode);
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    for (const char* id : {"_qvQLR_ErrorMarker_9513574682", "_qvIQLR_ErrorRubber_9513574682"}) {
        if (masks.contains(QLatin1String(id))) {
            masks.removeMask(QLatin1String(id));
            qvDebug("CqvPreviewManager::originalChanged() Remove qlr x-mask.");
        }
    }
    if (local.isEmpty()) {
        qvDebug("CqvPreviewManager::originalChanged : Info': Could not receive scanner informations.");
        return false;
    }
    mScannerDescription = local;
    if (scanMode != 0) mScannerDescription.setOriginalScanMode(scanMode);
    CqvFilterOptions& o = options();
    o.setScannerSupportsDeepstack(supportsDeepstackCapability());
    // The alignment of infrared and colour and the multiple exposure scale their search to the
    // scanner's highest resolution.
    o.setScannerMaxResolution(getMaximumSupportedResolution(mScannerDescription.getParameterSet()));

    const CqvParameterSet& description = mScannerDescription.getParameterSet();
    QString scannerId;
    if (NqvSystem::isImageFileMode()) {
        // An opened file's frames are its own jobs, which the frame list hands to the area once
        // the file's prescan has read it: a default frame made here would be pushed into the
        // list over them. The frames of the file before go first: the front one would take the
        // options back to its own film as soon as the new file's colour settings reach it.
        mPreviewArea.deleteAllFrames();
        setupImageFileDescription();
        scannerId = QStringLiteral("Varnel");
    } else {
        description.getString("InternalScannerID", scannerId);
        if (scannerId.isEmpty()) {
            qvDebug("GqvParam_Warning: CqvPreviewManager::originalChanged empty internalScannerID");
            scannerId = QStringLiteral("-1");
        }
    }
    if (CqvScannerList::supportsScanner(scannerId)) {
        mPreviewArea.settings().setupScanner(mScannerDescription);
        o.setMaxScanResolution(mPreviewArea.getScannerHelper().getHighestResolution());
    }
    mPreviewArea.frameEditor().setMaxResAllowed(maxResAllowed(description));

    const CqvSizeT<double> bed = mPreviewArea.getScannerHelper().getPhysicalSize();
    const CqvRectD scanArea(std::min(0.0, bed.width), std::min(0.0, bed.height), std::max(0.0, bed.width),
        std::max(0.0, bed.height));
    mPreviewArea.frameEditor().setScanArea(scanArea);
    showPreviewAspect(mPreviewArea.getPreviewQuarterTurns(), scanArea);

    const int maximum = mPreviewArea.getScannerHelper().getHighestResolution();
    mResolutionMarks = QPoint(effectiveResolution(description, maximum), maximum);

    const int originalType = mScannerDescription.getOriginalScanMode();
    if (o.getScanMode() != originalType || NqvSystem::isImageFileMode()) {
        if (o.getScanMode() != 0 && !NqvSystem::isImageFileMode()) slotSavePreviewAreaPrefs();
        if (originalType == 1 && o.isNegativeMode()) {
            // A print is no negative; the front frame follows, or it would take the options back.
            o.setPosNegMode(EqvActionPosNeg_Positive);
            mPreviewArea.settings().setFilmTypeOfFrontAndBackFrame(EqvActionPosNeg_Positive);
        }
        o.setScanMode(originalType);
        // The masks chosen on the old original or file mark nothing on the new one.
        mPreviewArea.resetAllMasks();
        if (NqvSystem::isImageFileMode()) {
            // The prescan of the whole picture starts from here; the stored views and the
            // high-resolution preview of the file before are no views of this one.
            mPreviewArea.releaseAllBitmaps();
            mPreviewArea.zoom().resetZoom(0.0);
        } else {
            loadFrameSettings();
            showStoredPreviewOrEmptyScanArea();
        }
    }
    return true;
}

int CqvPreviewManager::maxResAllowed(const CqvParameterSet& description)
{
    int resolution = INT_MAX;
    if (!description.contains("MaxResAllowed")) return resolution;
    description.getValue("MaxResAllowed", resolution);
    if (resolution < 0) {
        qvDebug("GqvParam_Warning: CqvPreviewManager::originalChanged error: maxResAllowed input not valid!");
        resolution = 72;
    }
    return resolution;
}

int CqvPreviewManager::effectiveResolution(const CqvParameterSet& description, int maximum)
{
    if (!description.contains("EffectiveRes")) return maximum / 2;
    int resolution = 0;
    description.getValue("EffectiveRes", resolution);
    if (resolution < 0) {
        qvDebug("GqvParam_Warning: CqvPreviewManager::originalChanged error: effectiveRes input not valid!");
        resolution = 72;
    }
    return resolution;
}

bool CqvPreviewManager::supportsDeepstackCapability() const
{
    const CqvParameterSet& description = mScannerDescription.getParameterSet();
    if (!description.contains("MaxExposure")) return false;
    double maximum = 0.0;
    description.getValue("MaxExposure", maximum);
    if (!(maximum >= 0.0 && maximum <= 4.0)) {
        qvDebug("GqvParam_Warning: CqvPreviewManager::supportsDeepstackCapability error: expMax input not valid!");
        return false;
    }
    return maximum > 1.0;
}

void CqvPreviewManager::setupImageFileDescription()
{
    CqvFilterOptions& o = options();
    const CqvParameterSet& description = mScannerDescription.getParameterSet();
    int importScanner = 0;
    description.getValue("VendorAndScannerID", importScanner);
    o.setVendorAndScannerID_Import(importScanner);
    bool supportsIR = false;
    description.getValue("ScanModeSupportsIR", supportsIR);
    o.setScanModeSupportsIR(supportsIR);
    // The window offers the file's infrared (its colour depths and the dust removal) as it
    // offers a scanner's.
    if (mPreviewUI) mPreviewUI->services().setScanModeSupportsIR(supportsIR);
    // Infrared is read only from this program's own layout: a channel of another program's
    // layout is left out, and the user is told so.
    int unused = 0;
    if (description.contains("UnusedExtraSamples")) description.getValue("UnusedExtraSamples", unused);
    bool unreadInfrared = false;
    if (description.contains("UnreadInfraredImage")) description.getValue("UnreadInfraredImage", unreadInfrared);
    mSourceNotice.clear();
    mSourceNoticeDetail.clear();
    if (!supportsIR && unused > 0) {
        mSourceNotice = tr("The file's extra channel is not used.");
    } else if (!supportsIR && unreadInfrared) {
        // The panel's line holds a short reason; its tool tip the whole.
        mSourceNotice = tr("Infrared unused: no raw-scan mark");
        mSourceNoticeDetail = tr("The file's infrared image is not used: its maker note does not mark the file as a "
                                 "raw scan of this program, so its infrared directory may be anything.");
    }
    // The former file's word goes with it; this file's comes once it is read.
    if (CqvStatusWidget* status = mPreviewUI ? mPreviewUI->getStatusWidget() : nullptr)
        status->setIdleNotice(QString());
    // Colour modes that carry infrared come from transparencies.
    const int mode = int(mScannerDescription.getColorMode());
    const bool transparency = mode == 4 || mode == 8 || supportsIR;
    o.setOriginalScanMode(transparency ? 2 : 1);
    // The window's original is the file itself (the scan mode above is the file's film or paper).
    if (mPreviewUI) mPreviewUI->setOriginal(EqvActionOriginal_file);
    // The film the file was scanned from, when its maker recorded it.
    const auto filmText = [&description](const char* key, void (CqvFilterOptions::*set)(const QString&)) {
        if (!description.contains(key)) return;
        QString text;
        description.getString(key, text);
        (options().*set)(text);
    };
    filmText("FilmVendor", &CqvFilterOptions::setDefaultFilmVendor);
    filmText("FilmBrand", &CqvFilterOptions::setDefaultFilmBrand);
    filmText("FilmType", &CqvFilterOptions::setDefaultFilmType);

    const CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    const SqvSourceInfo* source = list.sourceInfo(list.currentSourceIndex());
    if (!source) return;
    // A file without its own offset leaves the global one in force.
    const int offset = source->maximumIQLROffset;
    o.setMaximumIQlrOffsetCurrentSource(offset >= 1 && offset <= CqvFilterOptions::getMaximumIQlrOffsetLimit()
            ? offset
            : o.getMaximumIQlrOffsetGlobal());
    // The list kept the file's embedded profile, for Kodachrome when the file says it is one.
    // The options keep it too, as the picture's "<Embedded>" profile the CMS page names: without
    // it the page shows "<None>" for a picture that is matched from its own profile.
    if (source->head.getProfile().isMemoryProfile() && !o.storeEmbeddedProfile(source->head.getProfile()))
        qvDebug("Warning: failed to keep the picture's embedded .icc profile for the options");
    if (!source->inputProfilePath.isEmpty()) o.setCMSInputFileProfile(source->inputProfilePath);
    if (!source->kodachromeProfilePath.isEmpty()) o.setCMSInputKodachromeProfile(source->kodachromeProfilePath);
    o.setPosNegMode(EqvActionPosNeg(CqvGlobalFrameList::filmTypeFromMakerNote(source->head)));
}

void CqvPreviewManager::setInputFileFromSource()
{
    const QFileInfo file(mSourcePath.mid(5));
    const bool exists = file.isFile();
    options().setInputFilename(exists ? file.fileName() : QString());
    options().setInputPath(exists ? file.absolutePath() : QString());
    // The mask list names its mask file after the image file, or the scanner while it scans.
    options().setCurrentSourceImage(mSourcePath.startsWith(QLatin1String("file:")) ? mSourcePath : QString());
    // The bitmap store names it when it refuses a temporary file.
    NqvBitmapMemory::setPictureName(exists ? file.fileName() : QString());
}

void CqvPreviewManager::tellRefusedStorage(const QString& picture, const QString& text)
{
    // The opening of a picture that the store cannot hold fails with it: one box tells both,
    // at every opening.
    const bool opening = mPrescan && mTransferRunning && NqvSystem::isImageFileMode()
        && mSourcePath.startsWith(QLatin1String("file:")) && QFileInfo(mSourcePath.mid(5)).fileName() == picture;
    if (opening) {
        if (mHeldRefusal.isEmpty()) {
            mHeldRefusalPicture = picture;
            mHeldRefusal = text;
        }
        return;
    }
    // Once for each picture: every setting changed reruns the frame and asks again.
    if (mToldRefusals.contains(picture)) return;
    mToldRefusals.insert(picture);
    openMessageBox(messageParent(), tr("Error"),
        picture.isEmpty() ? tr("There is not enough room on the disk for the picture's temporary files.")
                          : tr("There is not enough room on the disk for the temporary files of the picture %1.")
                                .arg(picture),
        text, QString::fromLatin1(kWarningIconPath), false);
}

QString CqvPreviewManager::takeHeldRefusal(const QString& source)
{
    if (mHeldRefusal.isEmpty() || QFileInfo(source.mid(5)).fileName() != mHeldRefusalPicture) return QString();
    const QString text = mHeldRefusal;
    mHeldRefusal.clear();
    mHeldRefusalPicture.clear();
    return text;
}

void CqvPreviewManager::tellHeldRefusal()
{
    if (mHeldRefusal.isEmpty()) return;
    const QString picture = mHeldRefusalPicture;
    const QString text = mHeldRefusal;
    mHeldRefusal.clear();
    mHeldRefusalPicture.clear();
    tellRefusedStorage(picture, text);
}

void CqvPreviewManager::switchMaskListToSource(bool switchSource)
{
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    if (!switchSource) {
        // The options still name the old source's mask file.
        masks.saveMasks(false);
        return;
    }
    masks.loadMasks(mSourcePath.startsWith(QLatin1String("file:")) ? mSourcePath : QString());
}

void CqvPreviewManager::switchToSource(const QString& path)
{
    switchMaskListToSource(false);
    mSourcePath = (path == QLatin1String("Varnel") ? QStringLiteral("scnr:") : QStringLiteral("file:")) + path;
    setInputFileFromSource();
    switchMaskListToSource(true);
    mPreviewArea.setSourceDirectory(mSourcePath);
    CqvBitmapHead head;
    getScannerInfo(head, 0);
    if (!head.isEmpty()) {
        mScannerDescription = head;
        mPreviewArea.frameEditor().setScannerGeometry(head);
    }
}

// ---- feeder positions, preference names and resolution lists ----

std::vector<int> CqvPreviewManager::getScanPositions()
{
    CqvFilterOptions& o = options();
    const int first = mScannerCaps.firstThumbnail;
    int last = mScannerCaps.lastThumbnail;
    const bool openEnded = first == 1 && last == 1;
    if (openEnded) last = o.getBatchAmountLocked() ? o.getNumberBatchScans() : mScannerCaps.batchLength;
    last = feederLastPosition(last);
    const CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    std::vector<int> positions;
    if (!mThumbnailItems.empty()) {
        // The overview's choice: the images taken into the job list, else the thumbnails ticked.
        const bool withSources = list.sourceCount() > 0;
        const int end = std::min(int(mThumbnailItems.size()), last);
        for (int i = first >= 2 ? first : 1; i <= end; ++i) {
            if (withSources) {
                const SqvFrameListSource* source = list.sourceAt(list.indexOfSourceKey(i - 1));
                if (!source) continue;
                if (list.processOnlySelected()) {
                    const CqvGlobalFrameListEntry* entry = list.entryOfScanFrame(source->frameAt(0));
                    if (!entry || !entry->isSelected()) continue;
                }
            } else if (!mThumbnailItems[size_t(i - 1)].selected) {
                continue;
            }
            positions.push_back(i);
        }
        return positions;
    }
    for (int i = std::max(1, first); i <= last; ++i) {
        if (list.processOnlySelected()) {
            const CqvGlobalFrameListEntry* entry = list.entryAt(i);
            if (!entry || !entry->isSelected()) continue;
        }
        // An open-ended magazine goes on to whatever position comes next.
        positions.push_back(openEnded && i > first ? 9999 : i);
    }
    return positions;
}

QString CqvPreviewManager::getFileNameXML(bool migrate, bool withScanMode)
{
    QString name = QStringLiteral("Prefs");
    QString formerName;
    if (withScanMode) {
        const char* code = scanModeCode(options().getScanMode());
        if (!code) {
            qvDebug("CqvPreviewManager::getFileNameXML : Error: Unknown scan mode!");
            return QString();
        }
        name += QLatin1String(code);
    }
    name += QLatin1Char('(');
    if (mSourcePath.startsWith(QLatin1String("scnr:")) && !NqvSystem::isImageFileMode()) {
        QString make;
        QString model;
        mScannerDescription.getParameterSet().getString("InternalScannerNameMake", make);
        mScannerDescription.getParameterSet().getString("InternalScannerNameModel", model);
        if (make.isEmpty()) {
            qvDebug("GqvParam_Warning: CqvPreviewManager::getFileNameXML empty internalScannerNameMake -> "
                    "qvUnknownScannerName");
            return QString();
        }
        if (model.isEmpty()) {
            qvDebug("GqvParam_Warning: CqvPreviewManager::getFileNameXML empty internalScannerNameModel");
            return QString();
        }
        name += make + QLatin1Char(' ') + model;
        name.replace(QLatin1Char('/'), QLatin1Char('_'));
        name += QLatin1Char(')');
    } else {
        const QFileInfo file(mSourcePath.mid(5));
        formerName = name + file.fileName() + QStringLiteral(").xml");
        name += hashPathName(file.absolutePath(), file.fileName()) + QLatin1Char(')');
    }
    name += QStringLiteral(".xml");
    if (migrate && NqvSystem::isImageFileMode()) {
        const QString folder = stripFilePrefix(NqvSystem::getPrefsFolder());
        const QString oldPath = folder + QLatin1Char('/') + formerName;
        const QString newPath = folder + QLatin1Char('/') + name;
        if (!formerName.isEmpty() && QFileInfo::exists(oldPath)) {
            qvDebug(QStringLiteral("rename now from old to new ...: ") + oldPath + QStringLiteral(" to ") + newPath);
            if (!QFile::rename(oldPath, newPath))
                qvDebug(QStringLiteral("CqvPreviewManager::getFileNameXML: renaming was not successful for \"")
                    + oldPath + QStringLiteral("\" to \"") + newPath + QLatin1Char('"'));
        }
        if (!QFileInfo::exists(newPath) && !withScanMode) return getFileNameXML(migrate, true);
    }
    return name;
}

void CqvPreviewManager::readIntList(const CqvParameterSet& set, const char* key, std::vector<int>& list)
{
    if (!set.contains(key)) return;
    set.getValue(key, list);
}

int CqvPreviewManager::getMaximumSupportedResolution(CqvParameterSet set)
{
    std::vector<int> resolutions;
    readIntList(set, "SupportedResolutions", resolutions);
    return resolutions.empty() ? 0 : *std::max_element(resolutions.begin(), resolutions.end());
}

// ---- scanner connection and warnings ----

bool CqvPreviewManager::isScannerConnected()
{
    if (mSourcePath.startsWith(QLatin1String("scnr:bus_")) && mSourcePath.mid(9, 4).toInt() == 1) return true;
    if (std::unique_ptr<CqvScannerBase>(CqvScannerList::instance().createScanner(mDevicePath.mid(5), false)))
        return true;
    showMessageBox(messageParent(), tr("Error"),
        tr("The connection to your scanner has been lost.") + QLatin1Char('\n')
            + tr("Please check data cable and power supply."),
        QString(), QString::fromLatin1(kWarningIconPath));
    return false;
}

void CqvPreviewManager::showScannerWarning(const QString& title, const QString& text, const QString& informativeText)
{
    slotCancelPrescan();
    if (mProcessManager) mProcessManager->slotRemoveAllProcesses();
    showMessageBox(messageParent(), title, text, informativeText, QString::fromLatin1(kWarningIconPath));
    showPrescanRunning(false);
}

void CqvPreviewManager::slotDisplayScannerWarnings(QString message)
{
    struct SWarning
    {
        const char* incoming;
        const char* shown;
    };
    static const SWarning warnings[] = {
        {"No calibration ruler found!",
            QT_TR_NOOP("Scanner must be calibrated.\nPlease place the calibration ruler on your scanner and start "
                       "again.")},
        {"Connection to scanner failed!", QT_TR_NOOP("Connection to scanner failed.\nPlease check USB cable.")},
        {"White sheet error!",
            QT_TR_NOOP("Please remove the white cover from the lid of the scanner in order to scan slides or "
                       "filmstrips.")},
        {"Please insert frame holder!",
            QT_TR_NOOP("Initially, please insert the frame holder. Press the scan or preview button then.")},
        {"No holder inserted!", QT_TR_NOOP("Please insert holder and start again by pressing prescan.")},
        {"No holder in transmissive mode!",
            QT_TR_NOOP("Holder is missing!\nWhen scanning in transparent mode: use one of the holders coming with "
                       "the scanner, please.")},
        {"Error: Failed to check status.", QT_TR_NOOP("Error: Failed to check status.")},
        {"Error: Failed to calibrate scanner because of timeout.",
            QT_TR_NOOP("Error: Failed to calibrate scanner because of timeout.")},
    };
    if (message == QLatin1String("No film found!")) {
        slotCancelPrescan();
        if (mProcessManager) mProcessManager->slotRemoveAllProcesses();
        if (mFeederRunHasPages)
            showMessageBox(messageParent(), QString(), tr("BatchScan successfully completed."), QString(), QString());
        else
            showMessageBox(messageParent(), tr("Warning"), tr("Scan failed.\nFilm was not found."), QString(),
                QString::fromLatin1(kWarningIconPath));
        showPrescanRunning(false);
        // Out of film the feeder run is over, also one whose pages follow each other without a
        // prescan: the scan that ends next would otherwise queue the run's next page.
        const bool feederRun = mFeederRunHasPages;
        mFeederRunHasPages = false;
        if (feederRun) slotCancelADFWithPrescan();
        return;
    }
    if (message == QLatin1String("Scan failed. Please check film holder and media, then retry.")) {
        if (options().getIT8CalibrationMode() == 3) mPrescanFailed = true;
        showScannerWarning(tr("Warning"), tr("Scan failed. Please check film holder and media, then retry."),
            QString());
        return;
    }
    if (message == QLatin1String("Please remove film carrier for scanner calibration.")) {
        showMessageBox(messageParent(), tr("Warning"), tr("Please remove film carrier for scanner calibration."),
            QString(), QString::fromLatin1(kWarningIconPath));
        return;
    }
    for (const SWarning& w : warnings)
        if (message == QLatin1String(w.incoming)) {
            showScannerWarning(tr("Warning"), tr(w.shown), QString());
            return;
        }
}
