// What a filter panel's signalRegisterFilterAction turns into: an armed mouse tool, a preview
// request, a mask step or parameters sent back to the filter; the closing and naming of a
// drawn mask, the tool settings that follow the front frame's filters, their cursors and the
// small relays between the panels and the window.
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Bitmaps/qvPreviewAreaPreviewRequests.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Control/qvControlId.h"
#include "Dialog/qvGuiHelpers.h"
#include "Filters/qvMaskCloneTool.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Masks/qvDialogMaskDelete.h"
#include "Masks/qvMaskBase.h"
#include "Masks/qvMaskDefectMarker.h"
#include "Masks/qvMaskList.h"
#include "Masks/qvMaskPath.h"
#include "Masks/qvMaskWidget.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Bitmaps/qvPreviewActionBitmapForFilter.h"
#include "Preview/Bitmaps/qvPreviewActionList.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Render/qvCursors.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"
#include "Scan/qvScanFrameDocks.h"

#include <QtCore/QPointF>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {
CqvMaskList& maskList()
{
    return CqvSingleton<CqvMaskList>::instance();
}

bool oneOf(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value) return true;
    return false;
}

bool isQLR(const QString& id)
{
    return id.startsWith(QLatin1String(NqvControlId::qvQLR_));
}

bool isIQLR(const QString& id)
{
    return id.startsWith(QLatin1String(NqvControlId::qvIQLRFilter1_));
}

bool isSCC(const QString& id)
{
    return id.startsWith(QLatin1String(NqvControlId::qvScc_));
}

bool isCloneTool(const QString& id)
{
    return id.startsWith(QLatin1String(NqvControlId::qvCloneTool));
}

// The key under which the filter of that owner takes its mask's ID; empty for other filters.
const char* maskIdKey(const QString& id)
{
    if (isQLR(id)) return "Descratch_MaskID";
    if (isIQLR(id)) return "iQLR_MaskID";
    if (isSCC(id)) return "SCC_MaskID";
    return nullptr;
}

const char* maskOperationKey(const QString& id)
{
    if (isQLR(id)) return "Descratch_MaskOp";
    if (isIQLR(id)) return "iQLR_MaskOp";
    if (isSCC(id)) return "SCC_MaskOp";
    return nullptr;
}

} // namespace

CqvPreviewAreaFilterActions::CqvPreviewAreaFilterActions(CqvPreviewArea& area) : mArea(area)
{
}

const QString& CqvPreviewAreaFilterActions::qlrMarkerMaskId()
{
    return CqvPreviewAreaMasks::qlrMarkerMaskId();
}

const QString& CqvPreviewAreaFilterActions::iqlrRubberMaskId()
{
    return CqvPreviewAreaMasks::iqlrRubberMaskId();
}

// ---- the dispatch ----

void CqvPreviewAreaFilterActions::slotRegisterFilterAction(QString controlID, int type)
{
    finishMaskOnToolChange(controlID, type);
    // The Routewise mode has no 100 % preview: its buttons zoom instead.
    if (mArea.getWorkflowMode() == 1 && oneOf(type, {16, 17, 18})) {
        type = type == 16 ? 19 : 20;
        finishMaskOnToolChange(controlID, type);
    }
    CqvScanFrame* front = mArea.getFrontFrame();
    switch (type) {
    case 1:
    case 2:
    case 3:
    case 4: mArea.previewRequests().requestGradationAction(type); break;
    case 8: emit mArea.signalAllMidPipDeleted(); break;
    case 10: mArea.previewRequests().requestGradationAction(10); break;
    case 11: mArea.previewRequests().updateTonaquistAutoAction(); break;
    case 13: mArea.previewRequests().updateTonaquistAction(); break;
    case 15:
        if (!front) break;
        front->filters().setFilterEnabledAndNotify(controlID, 0, true);
        mArea.previewRequests().addBitmapAction(controlID, 15);
        break;
    case 16:
    case 17: mArea.zoom().togglePreview100(type); break;
    case 18: mArea.zoom().slotSwitchOffPreview100(); break;
    case 23:
        slotSetMaskID(controlID);
        mMaskNames[1] = mMaskNames[0];
        break;
    case 29:
        mMaskNames[1] = mMaskNames[0];
        mArea.masks().setCurrentMask(new CqvMaskPath());
        finishMask(controlID, 29, 0, false);
        break;
    case 33: deleteMasksFromPanel(controlID); break;
    case 38:
    case 39: startMarkerTool(controlID, type, NqvControlId::qvQLR_); break;
    case 40:
        // The tool ends whichever filter sent the end.
        if (oneOf(mFilterActionType, {38, 39, 43})) clearFilterAction();
        break;
    case 41:
        if (mArea.zoom().isPreview100Shown() && front && front->hasFilter(QLatin1String(NqvControlId::qvCloneTool))) {
            mFilterActionName = controlID;
            mFilterActionType = 41;
        }
        break;
    case 42:
        if (mFilterActionType == 41) clearFilterAction();
        break;
    case 43: startMarkerTool(controlID, 43, NqvControlId::qvIQLRFilter1_); break;
    default: setFilterAction(controlID, type); break;
    }
}

void CqvPreviewAreaFilterActions::setFilterAction(const QString& controlID, int type)
{
    // A second press of the same tool switches it off.
    if (type == 0 || (controlID == mFilterActionName && type == mFilterActionType)) {
        clearFilterAction();
        return;
    }
    mFilterActionName = controlID;
    mFilterActionType = type;
    switch (type) {
    case 19:
        // Below 1:1 the user drags the area to see at 1:1; at or above it the tool has done its work.
        if (mArea.zoom().zoomToScale(1.0)) return;
        mArea.zoom().clearZoomRectangle();
        mArea.drawScanFrames(false, false);
        mFilterActionType = 0;
        break;
    case 20: {
        const CqvRectD rect = mArea.zoom().getZoomToggleRect();
        mArea.zoom().zoomToArea(rect, true, false, mArea.zoom().getZoomScale(rect, true), true);
        mFilterActionType = 0;
        break;
    }
    case 22:
        emit mArea.signalStartImmediatePrescan();
        mFilterActionType = 0;
        break;
    case 25:
    case 26:
    case 27:
        // A new mask: an edited copy is given up, and the chosen mask steps back.
        if (!mMaskNames[2].isEmpty()) {
            mArea.masks().deleteCurrentMask();
            mMaskNames[2].clear();
        }
        if (!mArea.masks().getCurrentMask()) {
            mMaskNames[1] = mMaskNames[0];
            mMaskNames[0].clear();
            mArea.drawScanFrames(false, false);
        }
        break;
    case 28:
    case 30: {
        // Editing works on a copy of the chosen mask; the list keeps the original until it is stored.
        if (mMaskNames[0].isEmpty()) break;
        mMaskNames[1] = mMaskNames[0];
        const std::shared_ptr<CqvMaskBase> chosen = maskList().getMask(mMaskNames[0]);
        if (!chosen) break;
        mArea.masks().setCurrentMask(chosen->clone());
        mArea.masks().setMaskHighlight(type == 28);
        mMaskNames[2] = mMaskNames[0];
        mMaskNames[0].clear();
        mArea.drawScanFrames(false, false);
        break;
    }
    case 31:
    case 32:
        if (!mMaskNames[0].isEmpty()) mMaskNames[1] = mMaskNames[0];
        break;
    default: break;
    }
}

void CqvPreviewAreaFilterActions::startMarkerTool(const QString& controlID, int type, const char* base)
{
    if (!mArea.zoom().getPreview100Area().hasArea()) return;
    CqvScanFrame* front = mArea.getFrontFrame();
    if (!front) return;
    const QString first = NqvControlId::makeControlId(QLatin1String(base), 1);
    if (!front->hasFilter(first) || mFilterActionType == 25 || mFilterActionType == 26) return;
    // The brushes paint only while their filter's panel is open.
    if (!front->getDockWidget(NqvControlId::getDialogName(first, 0))) return;
    if (!mMaskNames[2].isEmpty()) {
        mArea.masks().deleteCurrentMask();
        mMaskNames[2].clear();
    }
    mFilterActionName = controlID;
    mFilterActionType = type;
    if (type == 38) mArea.masks().setMarkerMode(false);
    if (type == 39) mArea.masks().setMarkerMode(true);
}

void CqvPreviewAreaFilterActions::deleteMasksFromPanel(const QString& controlID)
{
    if (mArea.masks().getCurrentMask()) {
        finishMask(controlID, mFilterActionType, 0, false);
        mFilterActionName.clear();
    } else {
        CqvParameterSet set;
        if (const char* key = maskOperationKey(controlID)) set.setValue(key, QStringLiteral("34"));
        emit mArea.signalParamsToFilter(controlID, set);
    }
    const int availability = isIQLR(controlID) ? 2 : isQLR(controlID) ? 1 : 0;
    CqvDialogMaskDelete::showDialog(mArea.getPreviewWidget(), availability);
    mArea.drawScanFrames(false, false);
    if (CqvScanFrame* front = mArea.getFrontFrame()) front->slotRequestUpdateOutBitmap();
}

// ---- closing a mask ----

void CqvPreviewAreaFilterActions::finishMaskOnToolChange(const QString& controlID, int newType)
{
    if (!oneOf(newType, {23, 25, 26, 27, 29, 31, 32, 34}) || !oneOf(mFilterActionType, {25, 26, 27, 28, 30, 31, 32}))
        return;
    const int operation = newType == 31 || newType == 32 ? newType : oneOf(mFilterActionType, {30, 31, 32}) ? 28 : 0;
    finishMask(controlID, mFilterActionType, operation, false);
    clearFilterAction();
}

void CqvPreviewAreaFilterActions::finishPendingMask(const QString& controlID)
{
    if (controlID != mFilterActionName && mArea.masks().getCurrentMask()) finishMask(mFilterActionName, mFilterActionType, 0, false);
}

void CqvPreviewAreaFilterActions::finishMask(const QString& controlID, int tool, int operation, bool discard)
{
    CqvMaskList& list = maskList();
    if (!mArea.masks().getCurrentMask()) {
        if ((mFilterActionType == 25 || mFilterActionType == 26) && (isQLR(mFilterActionName) || isIQLR(mFilterActionName)))
            emit mArea.signalCancelledMaskCreation(mFilterActionName);
        return;
    }
    // A clone stroke goes into the listed clone mask as one undo step; the mask under
    // construction stays for the next stroke.
    if (auto* clone = dynamic_cast<CqvMaskCloneTool*>(mArea.masks().getCurrentMask())) {
        const QString id = clone->getMaskId();
        // A stroke already finished (another tool taking over after the release) is not
        // finished again: that would store an empty stroke with an undo step of its own.
        if (!clone->isStrokeFinished()) {
            clone->finishStroke();
            // The stroke is kept on disk like every stored mask, not only when the source changes.
            list.saveMasks(false);
            emit clone->signalPrepareUndoCloneTool(
                CqvParameterSet(), CqvParameterSet(), id, int(clone->getUndoPaths().size()) - 1);
        }
        sendMaskIdToFilter(controlID, 41, id, 0);
        if (operation == 0) mArea.masks().deleteCurrentMask();
        return;
    }
    // Between strokes the marker brushes keep their mask: every stroke was stored in the list
    // and made an undo step at its release, which finishes with the tool as its operation. A
    // finish without one (another panel, the panel's delete) only lets it go: closing it again
    // would add the last stroke a second time, with an undo step of its own.
    if (operation == 0 && qobject_cast<CqvMaskDefectMarker*>(mArea.masks().getCurrentMask())) {
        mArea.masks().deleteCurrentMask();
        return;
    }
    QString name = mMaskNames[0];
    const std::shared_ptr<CqvMaskBase> stored = list.getMask(name);
    // A marker's close may commit nothing (a stroke that was never drawn): only a stroke that
    // joined its paths is one.
    const auto* strokes = qobject_cast<CqvMaskDefectMarker*>(mArea.masks().getCurrentMask());
    const size_t strokesBefore = strokes ? strokes->undoPathCount() : 0;
    const bool closing = !mArea.masks().getCurrentMask()->isClosed();
    if (closing) mArea.masks().getCurrentMask()->close();
    const bool committed = closing && (!strokes || strokes->undoPathCount() > strokesBefore);
    switch (tool) {
    case 28:
    case 30: name = !mMaskNames[2].isEmpty() ? mMaskNames[2] : list.nextFreeMaskName(); break;
    case 29:
        if (stored) mArea.masks().setCurrentMask(stored->clone());
        break;
    case 31:
        if (stored) mArea.masks().getCurrentMask()->unite(*stored);
        break;
    case 32:
        // What was drawn is taken out of the stored mask, which keeps its name.
        if (stored) {
            CqvMaskBase* remaining = stored->clone();
            remaining->subtract(*mArea.masks().getCurrentMask());
            mArea.masks().setCurrentMask(remaining);
        }
        break;
    default:
        if (tool >= 25 && tool <= 33) name = list.nextFreeMaskName();
        break;
    }

    const bool marker = (isQLR(controlID) && (tool == 38 || tool == 39)) || (isIQLR(controlID) && tool == 43);
    if (marker) {
        name = isQLR(controlID) ? qlrMarkerMaskId() : iqlrRubberMaskId();
        // The list takes a copy: the mask under construction stays owned here for the next
        // stroke, so that dropping it later never frees the listed one.
        list.insertMask(name, mArea.masks().getCurrentMask()->clone());
        list.saveMasks(false);
        mArea.masks().setMaskHighlight(false);
    } else {
        if (discard)
            name.clear();
        else if (mMaskNames[0].isEmpty() && mMaskNames[2].isEmpty())
            name = askForMaskName(controlID);
        if (!name.isEmpty()) {
            if (isIQLR(controlID)) mArea.masks().getCurrentMask()->setMaskAvailability(2);
            if (isQLR(controlID)) mArea.masks().getCurrentMask()->setMaskAvailability(1);
            list.insertMask(name, mArea.masks().releaseCurrentMask());
            mArea.masks().setMaskHighlight(false);
            list.saveMasks(false);
            // The filter would keep the old mask of an unchanged ID: it is told of none first.
            if (name == mMaskNames[1])
                if (const char* key = maskIdKey(controlID)) {
                    CqvParameterSet none;
                    none.setValue(key, QString());
                    emit mArea.signalParamsToFilter(controlID, none);
                }
        } else {
            name = mMaskNames[1];
            mArea.masks().deleteCurrentMask();
            emit mArea.signalCancelledMaskCreation(controlID);
        }
        if (name != mMaskNames[0] && (name.isEmpty() || list.contains(name))) {
            mMaskNames[0] = name;
            mArea.drawScanFrames(false, false);
        }
    }

    sendMaskIdToFilter(controlID, tool, name, operation);

    // The marker's strokes become undo steps of the front frame before the mask is let go. A
    // release that ended no stroke (nothing painted inside the area) makes none: the newest
    // path has its step already.
    if (committed && mArea.masks().getCurrentMask() && oneOf(mFilterActionType, {38, 39, 43}))
        if (auto* defects = qobject_cast<CqvMaskDefectMarker*>(mArea.masks().getCurrentMask()))
            emit defects->signalPrepareUndoDefectMarker(defects->filterId(), CqvParameterSet(), CqvParameterSet(),
                defects->maskId(), int(defects->undoPaths().size()) - 1);
    if (operation == 0) mArea.masks().deleteCurrentMask();
}

void CqvPreviewAreaFilterActions::sendMaskIdToFilter(const QString& controlID, int tool, const QString& name, int operation)
{
    CqvParameterSet set;
    bool toMaskPanel = false;
    if (isCloneTool(controlID)) {
        if (tool == 41) set.setValue("CloneTool_MaskID", name);
    } else if (isQLR(controlID)) {
        const bool marker = tool == 38 || tool == 39;
        set.setValue(marker ? "Descratch_MarkerMaskID" : "Descratch_MaskID", name);
        toMaskPanel = !marker;
    } else if (isIQLR(controlID)) {
        set.setValue(tool == 43 ? "iQLR_MarkerMaskID" : "iQLR_MaskID", name);
        toMaskPanel = tool != 43;
    } else if (isSCC(controlID)) {
        set.setValue("SCC_MaskID", name);
    }
    if (toMaskPanel) emit mArea.signalParamsToMaskAndLayerWidget(controlID, set);
    emit mArea.signalParamsToFilter(controlID, set);
    if (operation == 0) return;
    const char* key = maskOperationKey(controlID);
    if (!key) return;
    CqvParameterSet op;
    op.setValue(key, QString::number(operation));
    // The panels of the two dust filters pass the operation on; the colour correction takes it itself.
    if (isSCC(controlID))
        emit mArea.signalParamsToFilter(controlID, op);
    else
        emit mArea.signalParamsToMaskAndLayerWidget(controlID, op);
}

QString CqvPreviewAreaFilterActions::askForMaskName(const QString& controlID)
{
    QWidget* parent = mArea.getPreviewWidget();
    const QString again = CqvPreviewArea::tr("Please choose another name for this mask.");
    const auto warn = [&](const QString& text) {
        showMessageBox(parent, CqvPreviewArea::tr("Warning"), text + again, QString(), QLatin1String(kWarningIconPath), false, true);
    };
    CqvMaskList& list = maskList();
    for (;;) {
        bool ok = false;
        const QString name = QInputDialog::getText(parent, CqvPreviewArea::tr("Save As"), CqvPreviewArea::tr("Mask Name:"), QLineEdit::Normal, QString(), &ok);
        if (!ok) return QString();
        if (name.isEmpty()) continue;
        if (!CqvMaskWidget::isMaskName(name)) {
            warn(CqvPreviewArea::tr("The entered name is no valid mask name.\n"));
            continue;
        }
        const std::shared_ptr<CqvMaskBase> existing = list.getMask(name);
        if (!existing) return name;
        if (existing->getMaskAvailability() == 1) {
            warn(CqvPreviewArea::tr("The selected name belongs to an QLRx mask and can not be overwritten.\n"));
            continue;
        }
        if (existing->getMaskAvailability() == 2) {
            warn(CqvPreviewArea::tr("The selected name belongs to an iQLR mask and can not be overwritten.\n"));
            continue;
        }
        if (isQLR(controlID) || isIQLR(controlID)) {
            warn(CqvPreviewArea::tr("The entered name is already in use by another tool's mask.\n"));
            continue;
        }
        if (showQuestionBox(parent, CqvPreviewArea::tr("Warning"), CqvPreviewArea::tr("Mask name already exists!\nOverwrite"), QString(), CqvPreviewArea::tr("Yes"),
                CqvPreviewArea::tr("No"), QString()))
            return name;
    }
}

void CqvPreviewAreaFilterActions::slotSetMaskID(QString id)
{
    if (id == mMaskNames[0] || (!id.isEmpty() && !maskList().contains(id))) return;
    mMaskNames[0] = id;
    mArea.drawScanFrames(false, false);
}

// ---- tool settings and cursors ----

void CqvPreviewAreaFilterActions::slotFrontFrameFilterParameterChanged(QString controlID, CqvParameterSet set)
{
    if (mArea.masks().takeToolSettings(controlID, set)) mArea.masks().slotDynamicCursorConditionsChanged();
}

void CqvPreviewAreaFilterActions::setShownFilter(const QString& controlId)
{
    mShownFilter = controlId;
    const CqvScanFrame* front = mArea.getFrontFrame();
    // Another layer of the same filter brings its own sizes and marks.
    if (!controlId.isEmpty() && front && front->hasFilter(controlId))
        slotFrontFrameFilterParameterChanged(controlId, front->getFilterParameter(controlId, -1));
}


// ---- the dialog preset ----

void CqvPreviewAreaFilterActions::slotForceDialogPreset()
{
    using NqvControlId::getDialogIdByName;
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    if (!o.hasCurrentPersistentDialogPreset()) return;
    const CqvDockWidgetStates& preset = o.getDockWidgetStates();
    QStringList open = preset.getOpenDialogNames();
    QList<SqvDialogItemState> states = preset.getStates();
    if (o.isPositiveMode()) {
        // Every listed state is a dock to open: a positive has no negative conversion to show.
        const QString negative = QStringLiteral("Tonaquist");
        open.removeAll(negative);
        states.erase(std::remove_if(states.begin(), states.end(),
                         [&](const SqvDialogItemState& s) { return s.name == negative; }),
            states.end());
    }
    const std::vector<CqvScanFrame*> own(
        mArea.getScanFramesBegin(), mArea.getScanFramesBegin() + long(mArea.getScanFrameCount()));
    std::vector<CqvScanFrame*> frames = own;
    const CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    for (int entry = 0; entry < list.entryCount(); ++entry) frames.push_back(list.scanFrameOfEntry(entry));
    frames.erase(std::remove(frames.begin(), frames.end(), nullptr), frames.end());

    for (const QString& name : NqvControlId::getFilterDialogTitles()) {
        if (open.contains(name)) continue;
        const std::pair<QString, int> dialog = getDialogIdByName(name);
        for (CqvScanFrame* frame : own) {
            if (!frame || !frame->getDockWidget(name)) continue;
            // The pipette dock stays: its points go back to none instead.
            if (name == QLatin1String("Neutral Pipette"))
                frame->resetFilterToDefaults(dialog.first, dialog.second);
            else
                frame->docks().closeDialog(name);
        }
        for (CqvScanFrame* frame : frames) frame->setFilterEnabled(false, dialog.first, dialog.second);
    }
    for (CqvScanFrame* frame : frames) {
        frame->docks().setDialogStates(states);
        frame->docks().setDialogStatesChanged();
    }
    if (CqvScanFrame* front = mArea.getFrontFrame()) front->docks().reopenDialogs();
}

// ---- relays ----

void CqvPreviewAreaFilterActions::slotTonaquistCurveEditHasStarted(QUndoStack* const stack)
{
    if (mCurveEdit) return;
    mCurveEdit = true;
    emit mArea.signalAddUndoStack(stack);
    emit mArea.signalSetActiveUndoStack(stack);
}

void CqvPreviewAreaFilterActions::slotTonaquistCurveEditHasEnded(QUndoStack* const stack)
{
    if (!mCurveEdit) return;
    mCurveEdit = false;
    emit mArea.signalRemoveUndoStack(stack);
    if (CqvScanFrame* front = mArea.getFrontFrame()) emit mArea.signalSetActiveUndoStack(front->getUndoStack());
}

void CqvPreviewAreaFilterActions::slotMaskAndLayerWidgetIRScanMissing()
{
    if (mArea.zoom().getPreview100Area().hasArea()) emit mArea.signalPreview100IsMissingIR(false);
}

void CqvPreviewAreaFilterActions::clearFilterAction()
{
    mFilterActionName.clear();
    mFilterActionType = 0;
}

void CqvPreviewAreaFilterActions::resetAllMasks()
{
    for (QString& name : mMaskNames) name.clear();
    // The mask under construction is owned by the mask tools: dropping it frees it.
    mArea.masks().deleteCurrentMask();
}

void CqvPreviewAreaFilterActions::reset()
{
    clearFilterAction();
    for (QString& name : mMaskNames) name.clear();
    mCurveEdit = false;
}
