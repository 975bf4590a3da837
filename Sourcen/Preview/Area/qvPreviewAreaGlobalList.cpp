// The preview area in step with the job manager's global frame list and with the light table:
// loading the current source's frames, settings for a source, renamed files and their stored
// state, the raw tags of the light table's images and its closing.
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaGlobalList.h"
#include "Preview/Area/qvPreviewAreaHistory.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Base/qvXmlElement.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvXmlPreviewArea.h"
#include "Dialog/qvFrameEditor.h"
#include "Files/qvFile.h"
#include "Files/qvImageFileList.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Scan/qvLightTableLink.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameScanType.h"
#include "Scan/qvScanFrameThumbnails.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMutexLocker>

namespace {
CqvGlobalFrameList& globalFrameList()
{
    return CqvSingleton<CqvGlobalFrameList>::instance();
}

const char kScanFramesTag[] = "Xmp.Velmora.ScanFrames";
// A state names a few dozen frames; one naming more comes from a damaged or crafted file.
constexpr int kMaximumStateFrames = 10000;

// Every text below `element` that names the old file (with or without "file:") names the new one.
void renameFileReferences(CqvXmlElement* element, const QString& oldPath, const QString& newPath)
{
    const QString oldLocation = QStringLiteral("file:") + oldPath;
    if (element->hasText()) {
        const QString text = element->getTextValue().toQString();
        if (text == oldPath)
            element->setText(CqvQString(newPath));
        else if (text == oldLocation)
            element->setText(CqvQString(QStringLiteral("file:") + newPath));
    }
    for (CqvXmlElement* child : element->getChildren()) renameFileReferences(child, oldPath, newPath);
}

// The area's frames in their order.
std::vector<CqvScanFrame*> scanFrames(CqvPreviewArea& area)
{
    std::vector<CqvScanFrame*> frames;
    for (size_t i = 0; i < area.getScanFrameCount(); ++i) frames.push_back(area.getScanFrame(int(i)));
    return frames;
}
} // namespace

CqvPreviewAreaGlobalList::CqvPreviewAreaGlobalList(CqvPreviewArea& area) : mArea(area)
{
}

void CqvPreviewArea::slotLoadFromGlobalFrameList()
{
    CqvGlobalFrameList& list = globalFrameList();
    // The list's own frames come in: neither the deletions nor the additions go back into it.
    const bool bulk = list.sourceSwitchInProgress();
    list.setSourceSwitchInProgress(true);
    deleteAllScanFrames(true);
    deleteBackFrame();
    createBackFrame();
    const int scannerId = mScannerHelper.getModelId();
    const QString version = mScannerHelper.getCreatorVersion();
    const QList<CqvScanFrame*> frames = list.currentSourceFrames();
    for (CqvScanFrame* frame : frames) {
        if (!frame) continue;
        frame->scanType().setScannerIDAndVersion(scannerId, version);
        if (CqvScanFrame* copy = CqvScanFrame::createCopy(*frame, false)) addScanFrame(copy, false);
    }
    mCollect->dropUpdateRequests();
    const CqvRect whole(0, 0, mInBitmapSize.width, mInBitmapSize.height);
    mCollect->queueUpdateRequest(whole);
    // The request is owed by frames that have rendered nothing yet, the new back frame among
    // them: without asking them the preview would stay white.
    if (mBackFrame) mBackFrame->slotRequestUpdateOutBitmap(whole);
    for (CqvScanFrame* frame : mScanFrames)
        if (frame) frame->slotRequestUpdateOutBitmap(whole);
    list.setSourceSwitchInProgress(bulk);
}

void CqvPreviewAreaGlobalList::applyFrameSettingsToSource(int sourceIndex, const CqvScanFrame* frame)
{
    CqvGlobalFrameList& list = globalFrameList();
    const QList<int> entries = list.entryIndicesOfSourceAt(sourceIndex);
    if (!frame || entries.size() != 1) return;
    CqvScanFrame* source = const_cast<CqvScanFrame*>(frame);
    const SqvCopySettingsOptions options;
    CqvScanFrame* entryFrame = list.scanFrameOfEntry(entries.first());
    if (entryFrame && entryFrame != frame) entryFrame->copySettingsFrom(source, options, true, false);
    if (sourceIndex == list.currentSourceIndex()) {
        // The single entry stands at the first position among the current source's entries.
        const int position = list.entryIndicesOfSource(nullptr, false).indexOf(entries.first());
        CqvScanFrame* shown = mArea.getScanFrame(position);
        if (shown && shown != frame) {
            shown->copySettingsFrom(source, options, true, false);
            shown->setPreviewArea(&mArea);
            mArea.history().refreshHistoryModel();
        }
    }
    list.updateSourceThumbnails(sourceIndex);
}

void CqvPreviewAreaGlobalList::updateAllFrameThumbnails()
{
    for (CqvScanFrame* frame : scanFrames(mArea))
        if (frame) frame->thumbnails().requestJobManagerThumbnail(CqvRect());
}

void CqvPreviewAreaGlobalList::slotUpdateScanFrameThumbnail(int index)
{
    if (CqvScanFrame* frame = mArea.getScanFrame(index))
        frame->thumbnails().requestJobManagerThumbnail(CqvRect());
}

// ---- files renamed in the light table ----

void CqvPreviewAreaGlobalList::fileRenamedInZRX(const QString& oldPath, const QString& newPath, const QString& oldPrefsPath,
    const QString& newPrefsPath, bool settingsInXmp, bool isCurrentSource)
{
    const QString newLocation = QStringLiteral("file:") + newPath;
    if (isCurrentSource) {
        mArea.setSourceDirectory(newLocation);
        mArea.slotBaseNameChanged(QFileInfo(newPath).completeBaseName());
        for (CqvScanFrame* frame : scanFrames(mArea))
            if (frame) frame->renameFromSourceFile(oldPath, newPath);
        if (const CqvScanFrame* front = mArea.getFrontFrame()) mArea.getFrameEditor()->slotSetName(front->getName());
    }
    if (!settingsInXmp) {
        updatePrefsInformationAfterFileRenamingInZRX(oldPath, newPath, oldPrefsPath, newPrefsPath);
        return;
    }
    CqvImageFileList& files = CqvSingleton<CqvImageFileList>::instance();
    QString state;
    files.loadSingleXMPTag(newLocation, QString::fromLatin1(kScanFramesTag), state);
    if (state.isEmpty()) return;
    const QString renamed = renameFileInPreviewXml(state, oldPath, newPath);
    if (!renamed.isEmpty() && renamed != state) files.saveSingleXmpTag(newLocation, kScanFramesTag, renamed);
}

void CqvPreviewAreaGlobalList::updatePrefsInformationAfterFileRenamingInZRX(
    const QString& oldPath, const QString& newPath, const QString& oldPrefsPath, const QString& newPrefsPath)
{
    const QFileInfo info(oldPrefsPath);
    // A state beyond the parser's limit is never read, here as anywhere.
    if (!info.isFile() || info.size() > CqvXmlPreviewArea::kMaximumTextBytes) return;
    const QString text = CqvFile::readTextFile(oldPrefsPath);
    if (text.isEmpty()) return;
    const QString renamed = renameFileInPreviewXml(text, oldPath, newPath);
    CqvPreviewAreaStoredPreviews::saveToPrefsFile(oldPrefsPath, renamed.isEmpty() ? text : renamed);
    // The state of another file that already has the new name is not overwritten.
    if (!CqvFile::renameWithoutReplacing(oldPrefsPath, newPrefsPath))
        qvDebug(QStringLiteral("CqvPreviewArea::updatePrefsInformationAfterFileRenamingInZRX error: could not rename "
                               "old file ")
            + oldPrefsPath + QStringLiteral(" to new file ") + newPrefsPath);
}

QString CqvPreviewAreaGlobalList::renameFileInPreviewXml(const QString& xml, const QString& oldPath, const QString& newPath)
{
    if (xml.isEmpty()) return QString();
    CqvXmlPreviewArea document;
    if (!document.parseText(xml, oldPath)) return QString();
    for (CqvXmlElement* child : document.getRoot().getChildren()) {
        if (child->getName().toQString() != QLatin1String("FrameList")) continue;
        if (child->getChildren().size() > kMaximumStateFrames) return QString();
        for (CqvXmlElement* frame : child->getChildren()) renameFileReferences(frame, oldPath, newPath);
    }
    return document.toString().toQString();
}

// ---- the light table ----

void CqvPreviewAreaGlobalList::slotResetQuorraRAWTag()
{
    const CqvLightTableLink* lightTable = CqvLightTableLink::current();
    if (!lightTable) {
        qvDebug("CqvPreviewArea::slotResetQuorraRAWTag: no light table lists its images");
        return;
    }
    for (const QString& path : lightTable->selectedRawFilePaths())
        if (!path.isEmpty()) mArea.storedPreviews().resetQuorraRAWTagOfFile(QStringLiteral("file:") + path);
}

void CqvPreviewAreaGlobalList::frameOrientationChanged(const CqvScanFrame* frame)
{
    CqvLightTableLink* lightTable = CqvLightTableLink::current();
    const QString location = frame ? frame->getInputFileName() : QString();
    if (!lightTable || !location.startsWith(QLatin1String("file:"))) return;
    // The light table knows a quarter turn and two mirrors; a half turn is both mirrors at once.
    const int turns = frame->geometry().getRotationState() & 3;
    const bool halfTurn = (turns & 2) != 0;
    lightTable->setRotationAndFlip(location.mid(5), (turns & 1) != 0,
        frame->geometry().getFlipH() != halfTurn, frame->geometry().getFlipV() != halfTurn);
}

void CqvPreviewAreaGlobalList::zrxClosed()
{
    // The layout change that the light table held ends here; the 100 % view's re-centring
    // also forgets its remembered view centre.
    if (mArea.zoom().isResizeHeld())
        mArea.zoom().endResize();
    else
        mArea.zoom().recentrePreview100OnFrontFrame();
    emit mArea.signalZRXClosed();
}



void CqvPreviewAreaGlobalList::suspendAllFrames()
{
    for (CqvScanFrame* frame : scanFrames(mArea))
        if (frame) frame->setHold(true);
}
