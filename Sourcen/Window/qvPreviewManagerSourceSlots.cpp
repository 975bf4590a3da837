#include "Window/qvPreviewManager.h"
#include "Preview/Display/qvPreviewAreaNavigator.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include "Base/qvLogFile.h"
#include "Base/qvScannerIdentifier.h"
#include "Base/qvSystem.h"
#include "Dialog/qvGuiHelpers.h"
#include "Image/qvBitmapBase.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvSourceInfo.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "Preview/Display/qvNavigator.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Scan/qvLightTableLink.h"
#include "Scan/qvScanFrame.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIJobs.h"
#include "Window/qvPreviewUIMenus.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QTransform>
#include <QtWidgets/QWidget>

// Changing the current source of the frame list: in image-file mode the file is opened as the
// scanner's source and prescanned by the caller; the end of that prescan gives the area the
// frames stored for the file.

namespace {
CqvGlobalFrameList& globalFrameList()
{
    return CqvSingleton<CqvGlobalFrameList>::instance();
}
} // namespace

void CqvPreviewManager::leaveSourceChange()
{
    CqvGlobalFrameList& list = globalFrameList();
    mTransferRunning = false;
    list.setBusy(false);
    if (mPreviewUI) mPreviewUI->jobs().setJobManagerControlsDisabled(false);
    if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

void CqvPreviewManager::slotCurrentSourceChangedGFL(int indexOfImageToLoad)
{
    qvDebug(QStringLiteral("CqvPreviewManager::slotCurrentSourceChangedGFL %1 start").arg(indexOfImageToLoad));
    CqvGlobalFrameList& list = globalFrameList();
    // The new source is shown whole; the zoom out must not copy frames into the list.
    const bool switching = list.sourceSwitchInProgress();
    list.setSourceSwitchInProgress(true);
    zoomOutForCalibration();
    list.setSourceSwitchInProgress(switching);
    if (mTransferQueue.isEmpty()) mPreviewArea.slotDrawScanFrames();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    mTransferRunning = true;
    list.setBusy(true);
    if (mPreviewUI) {
        // The job manager must not start another change or a run until this source is shown.
        mPreviewUI->jobs().setJobManagerControlsDisabled(true);
        mPreviewUI->operationState().setProcessingState(1);
    }

    if (NqvSystem::isImageFileMode()) {
        const SqvSourceInfo* info = list.sourceInfo(indexOfImageToLoad);
        if (!info || QStringLiteral("file:") + info->path == mSourcePath) {
            qvDebug("File is already open.");
            leaveSourceChange();
            if (mPreviewUI) mPreviewUI->operationState().setProcessingState(0);
        } else {
            slotOpen(indexOfImageToLoad);
        }
    } else if (indexOfImageToLoad < 0) {
        continueSourceQueue();
        mPreviewArea.resetToDefaultScanFrames();
    } else {
        if (indexOfImageToLoad != list.currentSourceIndex() && list.currentSourceIndex() >= 0) {
            mPreviewArea.slotUpdateGlobalFrameList();
            slotSavePreviewAreaPrefs();
            mPreviewArea.discardPreviewBitmaps();
        }
        list.setCurrentSource(indexOfImageToLoad, true);
        if (const SqvSourceInfo* info = list.sourceInfo(indexOfImageToLoad))
            applyOrientation(info->rotation, info->mirrored, false, true);
        // The list's frames of the new source replace the area's: nothing is copied back.
        list.setSourceSwitchInProgress(true);
        mPreviewArea.deleteAllFrames();
        list.setSourceSwitchInProgress(false);
        mPreviewArea.slotDrawScanFrames();
        if (const SqvSourceInfo* info = list.sourceInfo(indexOfImageToLoad))
            mCurrentImageIndex = info->key + 1;
        slotUpdateOverview();
        // A zoom to the whole source that starts its prescan keeps the cursor until it ends.
        if (!mPreviewArea.zoom().resetZoom(0.0) && QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
    qvDebug("CqvPreviewManager::slotCurrentSourceChangedGFL end");
}

void CqvPreviewManager::selectSource(int index, int count)
{
    // The wizard chooses its sources itself; a busy light table may be switching the source.
    const CqvLightTableLink* lightTable = CqvLightTableLink::current();
    const bool lightTableBusy = lightTable && lightTable->isBusy();
    if ((count <= 1 && !lightTableBusy) || CqvSingleton<CqvRWSOptions>::instance().isActive()) {
        slotCurrentSourceChangedGFL(index);
        return;
    }
    // Several files: the user picks the one to show in the job manager.
    if (mPreviewUI) mPreviewUI->slotShowJobs(true);
}

void CqvPreviewManager::slotOpen(int indexOfImageToLoad)
{
    CqvGlobalFrameList& list = globalFrameList();
    const SqvSourceInfo* info = list.sourceInfo(indexOfImageToLoad);
    if (!info) return;
    // The frames the user set for the old file stay with it.
    mPreviewArea.slotUpdateGlobalFrameList();
    slotSavePreviewAreaPrefs();
    const int previousIndex = list.currentSourceIndex();
    list.setCurrentSource(indexOfImageToLoad, true);
    qvDebug("CqvPreviewManager::slotOpen: the preview area has no zoom tool to leave and its widget no image to "
            "let go");
    applyOrientation(info->rotation, info->mirrored, false, false);
    // The light table's hi-res preview shows the file already: the scanning view starts from
    // that image at once.
    CqvPreviewWidget* widget = mPreviewArea.getPreviewWidget();
    if (widget && widget->hasHiResPixmapFor(info->path)) {
        widget->setPixmap(widget->hiResPixmap());
    } else if (widget && info->bitmap && !widget->size().isEmpty()) {
        // Until the prescan has read the file its thumbnail stands in, turned as the area shows it.
        const QImage thumbnail
            = info->bitmap->toQImage().transformed(mPreviewArea.zoom().getOrientationTransform());
        if (!thumbnail.isNull())
            widget->setPixmap(QPixmap::fromImage(
                thumbnail.scaled(widget->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    }
    // The window shows the new preview once the prescan has read it; no events are served
    // here, so a queued source change or prescan end cannot run inside the half-done open.
    if (mPreviewUI && mPreviewUI->getMainWidget()) mPreviewUI->getMainWidget()->update();
    // The window hears of the file's frames when its prescan has ended, not of the frames
    // that come and go on the way.
    if (mPreviewUI)
        disconnect(&mPreviewArea, qOverload<CqvScanFrame* const>(&CqvPreviewArea::signalFrontFrameChanged), mPreviewUI,
            &CqvPreviewUI::slotScanFrameChanged);

    const QString previousSource = mSourcePath;
    // Where a file that cannot be read hands the window back to.
    mSourceBeforeOpen = previousSource;
    switchMaskListToSource(false);
    mSourcePath = QStringLiteral("file:") + info->path;
    setInputFileFromSource();
    switchMaskListToSource(true);
    mPreviewArea.setSourceDirectory(mSourcePath);
    // The navigator's overview and frame thumbnails were made of the old file's preview: the
    // new file's preview builds them afresh, and until then the navigator shows the display.
    mPreviewArea.navigator().resetNavigator();
    // The area's default frames of the new file are not jobs of it: previewImageReadyHDR
    // gives the area the file's own frames.
    list.setSourceSwitchInProgress(true);
    const bool opened = originalChanged(9);
    list.setSourceSwitchInProgress(false);
    if (opened) {
        if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
        return;
    }
    mSourcePath = previousSource;
    setInputFileFromSource();
    // No prescan follows that would end the change: the list shows the open file again and
    // is free for the next choice.
    list.setCurrentSource(previousIndex, true);
    // The open file is shown as it was turned.
    if (const SqvSourceInfo* previous = list.sourceInfo(previousIndex))
        applyOrientation(previous->rotation, previous->mirrored, false, false);
    reconnectFrontFrameToWindow();
    leaveSourceChange();
    if (mPreviewUI) mPreviewUI->operationState().setProcessingState(0);
}

void CqvPreviewManager::reconnectFrontFrameToWindow()
{
    if (!mPreviewUI) return;
    connect(&mPreviewArea, qOverload<CqvScanFrame* const>(&CqvPreviewArea::signalFrontFrameChanged), mPreviewUI,
        &CqvPreviewUI::slotScanFrameChanged, Qt::UniqueConnection);
    mPreviewUI->slotScanFrameChanged(mPreviewArea.getFrontFrame());
}

void CqvPreviewManager::previewImageReadyHDR()
{
    CqvGlobalFrameList& list = globalFrameList();
    if (!list.currentSourceFrames().isEmpty()) {
        // The file's frames come after the prescan's strips and render the preview it left.
        mPreviewArea.slotLoadFromGlobalFrameList();
    } else {
        // A file without stored frames: the area's default frame becomes its first job.
        mPreviewArea.slotUpdateGlobalFrameList();
        for (size_t i = 0; i < mPreviewArea.getScanFrameCount(); ++i)
            if (const CqvScanFrame* frame = mPreviewArea.getScanFrame(int(i)))
                list.addScanFrame(CqvScanFrame::createCopy(*frame, false), list.defaultThumbnail(),
                    list.currentSourceIndex(), false);
    }
    startRequestedFrameFinding();
    qvDebug(QStringLiteral("CqvPreviewManager::previewImageReadyHDR: default Tonaquist Source is ")
        + CqvSingleton<CqvFilterOptions>::instance().getDefaultFilmVendor());
    reconnectFrontFrameToWindow();
    if (mPreviewUI) {
        mPreviewUI->jobs().enableJobManagerEntries();
        // With a picture shown the Image menu offers the light table where it offered opening.
        mPreviewUI->menus().rebuildImageMenu();
    }
    slotAdjustWindowTitleGFL();
    if (const CqvScanFrame* first = mPreviewArea.getScanFrame(0)) mPreviewArea.slotBaseNameChanged(first->getName());
    leaveSourceChange();
}

void CqvPreviewManager::dropUnreadableImageFile()
{
    CqvGlobalFrameList& list = globalFrameList();
    // The area's frames were made for the unread file: none of them is a job.
    list.setSourceSwitchInProgress(true);
    mPreviewArea.deleteAllFrames();
    list.setSourceSwitchInProgress(false);
    const int index = list.indexOfSource(mUnreadableSource.mid(5));
    if (index >= 0) list.removeSource(index);
    reconnectFrontFrameToWindow();
    if (mPreviewUI) mPreviewUI->jobs().enableJobManagerEntries();
    slotAdjustWindowTitleGFL();
    leaveSourceChange();
}

void CqvPreviewManager::reportUnreadableImageFile(
    const QString& source, const QString& reason, const QString& previous, const QString& refusal)
{
    const QString picture = QFileInfo(source.mid(5)).fileName();
    if (!refusal.isEmpty()) {
        // The store's words name the room asked for, the room there is and the folder.
        showMessageBox(messageParent(), tr("Error"),
            tr("The picture %1 is too large for the free space of the folder for temporary files.").arg(picture),
            refusal, QString::fromLatin1(kWarningIconPath));
    } else {
        // The reader's reason follows the plug-in's words; a report without one says only those.
        const QString prefix = QStringLiteral("Error from image loader: ");
        const QString why = reason.startsWith(prefix) ? reason.mid(prefix.size()) : reason;
        showMessageBox(messageParent(), tr("Error"), tr("The picture %1 could not be opened.").arg(picture), why,
            QString::fromLatin1(kWarningIconPath));
    }
    CqvGlobalFrameList& list = globalFrameList();
    const int index = previous.startsWith(QLatin1String("file:")) ? list.indexOfSource(previous.mid(5)) : -1;
    if (index >= 0 && !mPrescan) {
        // The file before is read again: the window shows it and its frames as they were left.
        slotCurrentSourceChangedGFL(index);
    } else {
        // Nothing to go back to: the window stays without a picture.
        mSourcePath = index >= 0 || !previous.startsWith(QLatin1String("file:")) ? previous : mDevicePath;
        setInputFileFromSource();
        mPreviewArea.showEmptyScanArea();
        slotAdjustWindowTitleGFL();
    }
    mUnreadableSource.clear();
}

void CqvPreviewManager::startRequestedFrameFinding()
{
    CqvScanFrame* front = mPreviewArea.getFrontFrame();
    if (!front || !front->getAutoFrameADF() || !mPreviewUI) return;
    int scannerId = 0;
    mScannerDescription.getParameterSet().getValue("VendorAndScannerID", scannerId);
    if (isFilmScannerModel(scannerId))
        mPreviewUI->slotFindFramesSlideHolder();
    else
        mPreviewUI->slotFindAllFrames();
    front->setAutoFrameADF(false);
}

void CqvPreviewManager::transferNextSource()
{
    // The cursor that the source change set; the next source's change sets its own.
    if (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    storeSourcePreview();
    prescanNextQueuedSource(false);
    if (!mTransferQueue.isEmpty()) return;
    mTransferRunning = false;
    mPreviewArea.slotLoadFromGlobalFrameList();
    startRequestedFrameFinding();
    if (mPreviewUI) {
        mPreviewUI->updateOriginalGUIstate();
        // Each source change of the run held the job manager off; the run's end frees it.
        mPreviewUI->jobs().setJobManagerControlsDisabled(false);
    }
    globalFrameList().setBusy(false);
}

QString CqvPreviewManager::loadFrameSettingsForFile(QString& result, const QString& filePath)
{
    if (!QFileInfo(filePath).isFile()) return QString();
    // The name is built from the source path: the file's for a moment.
    const QString remembered = mSourcePath;
    mSourcePath = QStringLiteral("file:") + filePath;
    const QString name = getFileNameXML(false, !NqvSystem::isImageFileMode());
    mSourcePath = remembered;
    const QString path = name.isEmpty() ? QString() : stripFilePrefix(NqvSystem::getPrefsFolder()) + QLatin1Char('/') + name;
    globalFrameList().addImageFileSource(filePath, path, &result);
    return name;
}

QString CqvPreviewManager::windowTitleText() const
{
    const CqvGlobalFrameList& list = globalFrameList();
    QString title = QCoreApplication::applicationName();
    if (list.sourceCount() > 0) {
        title += QStringLiteral(" - ");
        if (NqvSystem::isImageFileMode()) title += QFileInfo(mSourcePath.mid(5)).fileName();
        title += QStringLiteral(" (%1/%2)").arg(list.currentSourceIndex() + 1).arg(list.sourceCount());
    }
    return title;
}

void CqvPreviewManager::slotAdjustWindowTitleGFL()
{
    if (QWidget* widget = mPreviewUI ? mPreviewUI->getMainWidget() : nullptr) widget->setWindowTitle(windowTitleText());
}
