/*
 * Shows the masks of a filter's layers as rows of a list, where row r stands for layer r + 1, and
 * turns button clicks into actions sent out with signalRegisterFilterAction. While a mask is drawn
 * or edited the controls are locked and mPendingControlId names the layer that waits;
 * slotParamsToFilter or slotMaskCreationCancelled ends the wait. The list rows, mLayerNames,
 * mLayerActive and mLayerCount describe the same layers and have to change together, while the
 * layers' settings are read from and sent to the scan frame. An undoable change calls
 * prepareLayerUndo before its first step and recordLayerUndo after its last.
 */
#include "Window/qvMaskAndLayerWidget.h"

#include "Base/qvLogFile.h"
#include "Control/qvControlId.h"
#include "Masks/qvMaskBase.h"
#include "Masks/qvMaskList.h"
#include "Masks/qvMaskWidget.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"
#include "Widgets/qvCheckBoxListWidget.h"
#include "Widgets/qvToolButton.h"
#include "Window/qvLayerParameters.h"
#include "Window/qvMaskAndLayerWidgetForm.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace {
const QString kQlrBase = QStringLiteral("qvQLR_");
const QString kIqlrBase = QStringLiteral("qvIQLRFilter1_");

CqvMaskList& masks()
{
    return CqvSingleton<CqvMaskList>::instance();
}

// Gives 0 when the id is empty or getMask finds no mask for it.
int maskTypeOf(const QString& maskId)
{
    const std::shared_ptr<CqvMaskBase> mask = maskId.isEmpty() ? nullptr : masks().getMask(maskId);
    return mask ? mask->maskType() : 0;
}

bool holds(const QWidget* button, const QAction* action)
{
    return button->actions().contains(const_cast<QAction*>(action));
}
} // namespace

// A negative maxLayers is raised to 0 for the vectors, as it would otherwise turn into a huge
// size_t.
CqvMaskAndLayerWidget::CqvMaskAndLayerWidget(const QString& controlIdBase, const QString& dialogTitle, int maxLayers,
    CqvScanFrame* scanFrame, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags),
      mUi(std::make_unique<Ui_maskAndLayerWidget>()),
      mControlIdBase(controlIdBase),
      mDialogTitle(dialogTitle),
      mMaxLayers(maxLayers),
      mLayerNames(size_t(std::max(maxLayers, 0))),
      mScanFrame(scanFrame),
      mLayerActive(size_t(std::max(maxLayers, 0)), false)
{
    mUi->setupUi(this);
    if (mMaxLayers < 2) mUi->maskTBNs_LBL->setText(tr("Mask"));
    connect(mUi->maskDelete_PBN, &QPushButton::clicked, this, &CqvMaskAndLayerWidget::slotDeleteButtonTriggered);

    CqvCheckBoxListWidget* rows = mUi->maskList_CBW;
    // Sorting would break the tie between row and layer number.
    rows->setSortingEnabled(false);
    rows->setToggleOnItemClick(false);
    rows->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(rows, &CqvCheckBoxListWidget::signalItemCheckStateChanged, this,
        &CqvMaskAndLayerWidget::slotItemCheckStateChanged);
    connect(rows, &CqvCheckBoxListWidget::signalItemClicked, this, &CqvMaskAndLayerWidget::slotItemClicked);
    connect(rows, &QListWidget::currentItemChanged, this, &CqvMaskAndLayerWidget::slotItemSelectChanged);

    // The button is the parent of its actions and so deletes them. The edit actions are also kept
    // in a vector, because removeAction only detaches them and updateEditActions has to be able to
    // put them back. The loop relies on the codes from edit to subtract being consecutive.
    const auto buildButton = [this](CqvToolButton* button, int newCode, QAction*& newAction,
                                 std::vector<QAction*>& editActions) {
        newAction = makeAction(newCode, button);
        button->addAction(newAction);
        button->setDefaultAction(newAction);
        for (int code = kMaskActionEdit; code <= kMaskActionSubtract; ++code) {
            QAction* action = makeAction(code, button);
            if (code == kMaskActionEdit) action->setShortcut(QKeySequence(tr("Ctrl+Shift+E")));
            button->addAction(action);
            editActions.push_back(action);
        }
        connect(button, &QToolButton::triggered, this, &CqvMaskAndLayerWidget::slotToolButtonTriggered);
    };
    buildButton(mUi->maskPolygon_TBN, kMaskActionNewPolygon, mNewPolygonAction, mPolygonEditActions);
    buildButton(mUi->maskPath_TBN, kMaskActionNewPath, mNewPathAction, mPathEditActions);
    updateToolButtons();

    // Layer 1 runs from the start, with or without a mask, until the frame tells otherwise.
    if (!mLayerActive.empty()) mLayerActive[0] = true;
    if (mScanFrame) {
        const std::vector<bool> stored = mScanFrame->filters().getLayerActiveFlags(mControlIdBase);
        // The stored flags replace the whole vector, its size included, so code that reads a flag
        // checks against mLayerActive.size() and not against mMaxLayers.
        if (!stored.empty()) mLayerActive = stored;
    }
    // Comes last because it fills the list and sets buttons and flags that must already exist.
    loadLayers();
}

CqvMaskAndLayerWidget::~CqvMaskAndLayerWidget() = default;

CqvCheckBoxListWidget* CqvMaskAndLayerWidget::list() const
{
    return mUi->maskList_CBW;
}

CqvToolButton* CqvMaskAndLayerWidget::polygonButton() const
{
    return mUi->maskPolygon_TBN;
}

CqvToolButton* CqvMaskAndLayerWidget::pathButton() const
{
    return mUi->maskPath_TBN;
}

QPushButton* CqvMaskAndLayerWidget::deleteButton() const
{
    return mUi->maskDelete_PBN;
}

QAction* CqvMaskAndLayerWidget::makeAction(int code, CqvToolButton* button)
{
    auto* action = new QAction(CqvMaskWidget::actionIcon(code), CqvMaskWidget::actionText(code), button);
    // slotToolButtonTriggered reads the code back from here to know what to do.
    action->setData(code);
    return action;
}

// ---- keys and parameters ----

std::string CqvMaskAndLayerWidget::maskIdKey() const
{
    return NqvControlId::getMaskIdParameterKey(mControlIdBase).toStdString();
}

// The prefix of the control id decides the key. For another base the last text is used like a key,
// by isLayerMaskUsed as well as setLayerMaskUsed.
std::string CqvMaskAndLayerWidget::useMaskKey() const
{
    if (mControlIdBase.startsWith(kQlrBase)) return "QLR_UseMaskID";
    if (mControlIdBase.startsWith(kIqlrBase)) return "IQLR_UseMaskID";
    return "parameter unknown";
}

QString CqvMaskAndLayerWidget::layerControlId(int layer) const
{
    return NqvControlId::makeControlId(mControlIdBase, layer);
}

CqvParameterSet CqvMaskAndLayerWidget::layerParameters(int layer) const
{
    return NqvLayerParameters::get(mScanFrame, mControlIdBase, layer);
}

void CqvMaskAndLayerWidget::sendLayerParameters(int layer, const CqvParameterSet& set)
{
    NqvLayerParameters::send(mScanFrame, mControlIdBase, layer, set);
}

// Takes the settings of all possible layers, since deleting one layer shifts those behind it.
// There is only one such buffer, so methods that record their own undo step call selectLayer with
// isUndoAllowed false; a second prepare would overwrite the first state.
void CqvMaskAndLayerWidget::prepareLayerUndo()
{
    mUndoSets.clear();
    if (mScanFrame)
        for (int n = 1; n <= mMaxLayers; ++n) mUndoSets.push_back(layerParameters(n));
    mLayerAtUndoStart = mCurrentLayer;
}

// Hands over the settings before and after the change, both in the order of ids, together with the
// current layer at both moments.
void CqvMaskAndLayerWidget::recordLayerUndo(EqvMaskLayerAction action)
{
    if (!mScanFrame) return;
    std::vector<QString> ids;
    std::vector<CqvParameterSet> current;
    for (int n = 1; n <= mMaxLayers; ++n) {
        ids.push_back(layerControlId(n));
        current.push_back(layerParameters(n));
    }
    mScanFrame->slotPrepareUndoMaskLayer(
        mDialogTitle, mLayerAtUndoStart, ids, mUndoSets, current, action, mCurrentLayer);
}

QString CqvMaskAndLayerWidget::layerName(int layer) const
{
    return layer >= 1 && layer <= int(mLayerNames.size()) ? mLayerNames[size_t(layer - 1)] : QString();
}

// Layers count from 1 and the vector from 0; a layer outside the vector counts as inactive.
bool CqvMaskAndLayerWidget::isLayerActive(int layer) const
{
    return layer >= 1 && layer <= int(mLayerActive.size()) && mLayerActive[size_t(layer - 1)];
}

// A mask counts as used unless the layer's settings say otherwise, so a missing frame or key gives
// true.
bool CqvMaskAndLayerWidget::isLayerMaskUsed(int layer) const
{
    if (!mScanFrame) return true;
    const CqvParameterSet set = layerParameters(layer);
    if (!set.contains(useMaskKey())) return true;
    bool used = true;
    set.getValue(useMaskKey(), used);
    return used;
}

void CqvMaskAndLayerWidget::setLayerMaskUsed(int layer, bool used)
{
    if (!mScanFrame) return;
    // The whole set is read, changed in one value and sent back, which keeps the layer's other
    // settings.
    CqvParameterSet set = layerParameters(layer);
    set.setValue(useMaskKey(), used);
    sendLayerParameters(layer, set);
}

void CqvMaskAndLayerWidget::setLayerMaskId(int layer, const QString& maskId)
{
    if (!mScanFrame) return;
    CqvParameterSet set = layerParameters(layer);
    set.setValue(maskIdKey(), maskId);
    sendLayerParameters(layer, set);
}

// Leaves the mask id out of the copy, since otherwise both layers would name the same mask.
void CqvMaskAndLayerWidget::copyLayerParametersWithoutMask(int fromLayer, int toLayer)
{
    CqvParameterSet set = layerParameters(fromLayer);
    set.remove(maskIdKey());
    sendLayerParameters(toLayer, set);
}

// Gives -1 for null and for an item that is not in this list; callers add 1 to a found row to get
// the layer.
int CqvMaskAndLayerWidget::findRow(const QListWidgetItem* item) const
{
    if (!item) return -1;
    for (int r = 0; r < list()->count(); ++r)
        if (list()->item(r) == item) return r;
    return -1;
}

// ---- tool buttons ----

void CqvMaskAndLayerWidget::updateEditActions(int maskType)
{
    // Only the button that matches the mask type offers the edit actions; for any other type, such
    // as none, they are taken off both buttons.
    const auto follow = [](CqvToolButton* button, const std::vector<QAction*>& actions, bool offered) {
        for (QAction* action : actions) {
            if (offered && !holds(button, action)) button->addAction(action);
            if (!offered) button->removeAction(action);
        }
    };
    follow(mUi->maskPath_TBN, mPathEditActions, maskType == EqvMaskType_Path);
    follow(mUi->maskPolygon_TBN, mPolygonEditActions, maskType == EqvMaskType_Polygon);
}

void CqvMaskAndLayerWidget::updateNewMaskActions()
{
    // A panel of one layer offers a new mask all the same: it takes the layer's place, and the
    // mask it replaces stays in the mask list.
    const bool canAdd = mMaxLayers == 1 || mLayerCount < mMaxLayers;
    // A returning action for a new mask becomes the default again; when it goes, the first edit
    // action left takes over, and a button without actions is disabled. With 4 of 4 layers in use
    // and a polygon as the current mask, the polygon button falls back to its first edit action
    // and the path button is disabled.
    const auto follow = [canAdd](CqvToolButton* button, QAction* action) {
        if (canAdd && !holds(button, action)) {
            button->addAction(action);
            button->setDefaultAction(action);
        } else if (!canAdd) {
            button->removeAction(action);
            if (!button->actions().isEmpty()) button->setDefaultAction(button->actions().first());
        }
        button->setEnabled(!button->actions().isEmpty());
        button->update();
    };
    follow(mUi->maskPolygon_TBN, mNewPolygonAction);
    follow(mUi->maskPath_TBN, mNewPathAction);
}

void CqvMaskAndLayerWidget::updateToolButtons()
{
    // The edit actions go first, because updateNewMaskActions chooses the default action and the
    // enabled state from what is left on each button.
    updateEditActions(maskTypeOf(layerName(mCurrentLayer)));
    updateNewMaskActions();
}

void CqvMaskAndLayerWidget::setControlsEnabled(bool enabled)
{
    // Enabling switches on both tool buttons even if one has no actions; updateNewMaskActions
    // corrects that afterwards.
    list()->setEnabled(enabled);
    mUi->maskDelete_PBN->setEnabled(enabled);
    mUi->maskPolygon_TBN->setEnabled(enabled);
    mUi->maskPath_TBN->setEnabled(enabled);
}

void CqvMaskAndLayerWidget::slotToolButtonTriggered(QAction* action)
{
    if (action) performMaskAction(action->data().toInt());
}

void CqvMaskAndLayerWidget::performMaskAction(int code)
{
    // This id is valid for the current layer only. slotNewLayer makes the added layer current, so
    // the id is built again after it: with one masked layer out of 4 allowed, a new polygon goes
    // out under the id of layer 2.
    QString id = layerControlId(mCurrentLayer);
    if (code == kMaskActionNewPolygon || code == kMaskActionNewPath) {
        // The first mask of the panel goes to layer 1, every further one to a layer of its own
        // while the panel has room for one, else to the current layer in place of its mask.
        if (!(mCurrentLayer == 1 && list()->count() == 0) && mLayerCount < mMaxLayers) {
            // The text is a placeholder that slotParamsToFilter replaces with the real mask id. It
            // is not the id of a stored mask, and by that slotMaskCreationCancelled recognises a
            // layer made for the new mask.
            slotNewLayer(tr("...mask in progress ",
                             "is shown within the mask-widget of qlr/iQlr while a new mask is in progress "
                             "(followed by a number)")
                    + QString::number(mLayerCount + 1),
                true);
            id = layerControlId(mCurrentLayer);
        }
        // The waiting id is set and the controls are locked before the signal goes out, because a
        // directly connected receiver can answer while emit is still running.
        mPendingControlId = id;
        setControlsEnabled(false);
    } else if (code >= kMaskActionEdit && code <= kMaskActionSubtract) {
        mPendingControlId = id;
        setControlsEnabled(false);
    }
    emit signalRegisterFilterAction(id, code);
}

// ---- layers ----

void CqvMaskAndLayerWidget::addLayerToListWidget(const QString& name, bool checked)
{
    if (name.isEmpty()) qvDebug("CqvMaskAndLayerWidget::addLayerToListWidget() called with empty name.");
    QListWidgetItem* item = list()->addCheckableItem(name, QString(), checked);
    // Making the row current reaches slotItemSelectChanged, and through it selectLayer with undo,
    // unless the caller blocks the list's signals as slotNewLayer does.
    list()->setCurrentItem(item);
}

void CqvMaskAndLayerWidget::selectLayer(int layer, bool force, bool isUndoAllowed)
{
    // The limit is mMaxLayers and not mLayerCount, because slotNewLayer selects the added layer
    // before it raises the count.
    if (layer < 1 || layer > mMaxLayers) return;
    if (isUndoAllowed) prepareLayerUndo();
    // Selecting the current layer again does nothing here without force, so callers that changed
    // its mask update the buttons themselves.
    if (layer != mCurrentLayer || force) {
        if (layer <= list()->count()) list()->setCurrentRow(layer - 1);
        mCurrentLayer = layer;
        updateToolButtons();
        emit signalLayerChanged(layer, mControlIdBase, layerName(layer));
    }
    if (isUndoAllowed) recordLayerUndo(EqvMaskLayerAction_selectLayer);
}

void CqvMaskAndLayerWidget::slotNewLayer(QString maskID, bool isUndoAllowed)
{
    if (mLayerCount >= mMaxLayers) {
        qvDebug("CqvMaskAndLayerWidget::slotNewLayer() reached number of maximum layers.");
        return;
    }
    if (isUndoAllowed) prepareLayerUndo();
    const int added = mLayerCount + 1;
    // The name is stored before the selection, as signalLayerChanged carries it.
    mLayerNames[size_t(added - 1)] = maskID;
    // The new layer starts with the current layer's settings. The copy has to precede the row
    // below, whose check mark is read from those settings.
    copyLayerParametersWithoutMask(mCurrentLayer, added);
    {
        // Without the blocker the new current row would start a selection with an undo step of its
        // own in the middle of this one.
        const QSignalBlocker blocker(list());
        addLayerToListWidget(maskID, isLayerMaskUsed(added));
    }
    selectLayer(added, false, false);
    mLayerCount = added;
    if (isUndoAllowed) recordLayerUndo(EqvMaskLayerAction_newLayer);
}

// Closes the gap by moving the later layers down one place. If layer 2 of 3 is deleted, the name,
// flag and settings of layer 3 move to layer 2, layer 3 is emptied, mLayerCount becomes 2 and
// layer 1 is selected.
void CqvMaskAndLayerWidget::slotDeleteLayer(int layer, bool isUndoAllowed)
{
    if (layer > mLayerCount || layer < 1) {
        qvDebug("CqvMaskAndLayerWidget::slotDeleteLayer requested incompatible layer-delete.");
        return;
    }
    if (isUndoAllowed) prepareLayerUndo();
    // Layer 1 can exist without a row, when it has no mask yet.
    if (layer - 1 < list()->count()) {
        mUi->maskDelete_PBN->setEnabled(true);
        // Deleting the item also takes it out of the list.
        delete list()->item(layer - 1);
    }
    // The name is read before the loop overwrites it with that of the next layer.
    const QString deleted = layerName(layer);
    for (int k = layer; k <= mLayerCount - 1; ++k) {
        mLayerNames[size_t(k - 1)] = layerName(k + 1);
        setLayerActive(k, isLayerActive(k + 1));
        sendLayerParameters(k, layerParameters(k + 1));
    }
    // The mask leaves the shared mask list too, unlike a mask that is merely replaced in its
    // layer.
    if (!deleted.isEmpty() && masks().contains(deleted)) masks().removeMask(deleted);
    // The last layer is emptied, not removed: mLayerCount stays 1, layer 1 stays active, and the
    // empty id sent out takes the place of the chosen mask.
    if (mLayerCount == 1) {
        setLayerActive(1, true);
        setLayerMaskId(1, QString());
        mLayerNames[0].clear();
        selectLayer(1, false, false);
        emit signalRegisterFilterAction(QString(), kMaskActionChosen);
    } else {
        mLayerNames[size_t(mLayerCount - 1)].clear();
        setLayerMaskId(mLayerCount, QString());
        setLayerActive(mLayerCount, false);
        --mLayerCount;
        selectLayer(layer - 1, false, false);
    }
    // Needed even after selectLayer, which leaves the buttons alone when the layer is already the
    // current one.
    updateToolButtons();
    if (isUndoAllowed) recordLayerUndo(EqvMaskLayerAction_deleteLayer);
}

void CqvMaskAndLayerWidget::slotDeleteButtonTriggered()
{
    // Rows are counted anew after every deletion.
    for (bool again = true; again;) {
        again = false;
        for (QListWidgetItem* item : list()->selectedItems()) {
            const int row = findRow(item);
            if (row < 0) continue;
            slotDeleteLayer(row + 1, true);
            again = true;
            break;
        }
    }
}

void CqvMaskAndLayerWidget::slotItemCheckStateChanged(QListWidgetItem* item)
{
    const int row = findRow(item);
    if (row < 0) return;
    const bool checked = item->checkState() == Qt::Checked;
    // Row 0 goes through even if the flag already agrees. When layer 1 is the only active layer
    // and gets unchecked, its flag stays true and only its mask is switched off; checking it again
    // finds the flag equal, yet must switch the mask back on.
    if (isLayerActive(row + 1) != checked || row == 0) setLayerActive(row + 1, checked);
}

void CqvMaskAndLayerWidget::slotItemClicked(QListWidgetItem* item)
{
    const int row = findRow(item);
    // Sent on every click on a named row, also on the current one, for which the list reports no
    // change of selection.
    if (row >= 0 && !layerName(row + 1).isEmpty()) emit signalRegisterFilterAction(layerName(row + 1), kMaskActionChosen);
    updateToolButtons();
}

void CqvMaskAndLayerWidget::slotItemSelectChanged(QListWidgetItem* currentItem, QListWidgetItem*)
{
    // The current item is null once the list is empty; findRow then gives -1 and nothing is
    // selected.
    const int row = findRow(currentItem);
    if (row >= 0) selectLayer(row + 1, false, true);
}

// After a call for a valid layer at least one flag is set. If layer 1 is off and layer 2, the last
// active one, is switched off, layer 1 comes back on.
void CqvMaskAndLayerWidget::setLayerActive(int layer, bool active)
{
    if (mLayerActive.empty()) return;
    bool other = false;
    for (int i = 1; i <= mLayerCount; ++i)
        if (i != layer && isLayerActive(i)) other = true;
    if (layer == 1) {
        // Layer 1 stays on while it is the only active layer.
        mLayerActive[0] = other ? active : true;
    } else if (layer >= 1 && layer <= int(mLayerActive.size())) {
        mLayerActive[size_t(layer - 1)] = active;
        if (!other) mLayerActive[0] = true;
    }
    // This stores the requested state, not the resulting flag: a sole layer 1 that is switched off
    // keeps its filter running but without its mask.
    setLayerMaskUsed(layer, active);
    if (mScanFrame) mScanFrame->filters().setLayerActiveFlags(mControlIdBase, mLayerActive);
    // All layers are applied again, since the change to one can have switched on layer 1 as well.
    for (int n = 1; n <= mMaxLayers; ++n) applyLayerActivity(n);
    if (!layerName(layer).isEmpty() && active) emit signalRegisterFilterAction(layerName(layer), kMaskActionChosen);
}

void CqvMaskAndLayerWidget::applyLayerActivity(int layer)
{
    if (layer < 1 || layer > mMaxLayers || !mScanFrame) return;
    // A layer runs only if the panel's filter and its own flag are both on.
    const bool on = mFilterActive && isLayerActive(layer);
    // The filter is switched on all the same; the preview tells the user what is missing.
    if (on && mControlIdBase.startsWith(kIqlrBase) && !mScanFrame->bitmaps().hasBitmapIR()) emit signalIR100Missing();
    mScanFrame->setFilterEnabled(on, layerControlId(layer), 0);
}

// The layer flags are left untouched, so switching the filter off and on again brings back the
// same layers.
void CqvMaskAndLayerWidget::setFilterActive(bool active)
{
    mFilterActive = active;
    for (int n = 1; n <= mMaxLayers; ++n) applyLayerActivity(n);
}

// ---- results from the preview ----

void CqvMaskAndLayerWidget::slotParamsToFilter(QString controlId, CqvParameterSet set)
{
    // Results for the controls of other panels are ignored by their prefix.
    if (!controlId.startsWith(mControlIdBase)) return;
    // -1 stands for no operation. The second key counts only if the first is missing or holds -1.
    // An edit, add or subtract found here is a request, handled as if its button had been pressed,
    // and not the result of a drawing.
    int op = -1;
    if (set.contains("Descratch_MaskOp")) set.getValue("Descratch_MaskOp", op);
    if (op == -1 && set.contains("iQLR_MaskOp")) set.getValue("iQLR_MaskOp", op);
    if (op == kMaskActionEdit || op == kMaskActionAdd || op == kMaskActionSubtract) {
        performMaskAction(op);
        return;
    }
    if (controlId != mPendingControlId) return;
    setControlsEnabled(true);
    QString maskId;
    set.getString(maskIdKey(), maskId);
    // Without a mask id the controls are free again but the control id stays pending, so a later
    // answer for it is still taken.
    if (maskId.isEmpty()) return;
    // Layer 1 has no row until its first mask arrives, so the row is made here; in other cases the
    // row exists and gets the new name.
    if (mCurrentLayer == 1 && list()->count() == 0) {
        addLayerToListWidget(maskId, true);
        mLayerNames[0] = maskId;
    } else {
        // The name goes first, because setLayerActive sends out the layer's name as the chosen
        // mask.
        slotSetMaskNameOfLayer(mCurrentLayer, maskId);
        setLayerActive(mCurrentLayer, true);
    }
    selectLayer(mCurrentLayer, false, false);
    // selectLayer did nothing for the layer that was already current, so the buttons are brought
    // up to date here, edit actions before new ones.
    if (masks().contains(maskId)) updateEditActions(maskTypeOf(maskId));
    updateNewMaskActions();
    mPendingControlId.clear();
}

void CqvMaskAndLayerWidget::slotMaskCreationCancelled(QString controlId)
{
    // The controls are freed for any cancelled id, while the layers change only for the one that
    // was waiting.
    setControlsEnabled(true);
    if (controlId != mPendingControlId) return;
    mPendingControlId.clear();
    // A layer whose stored mask the new one was to replace keeps it; a layer made for the new
    // mask goes.
    if (masks().contains(layerName(mCurrentLayer))) {
        updateToolButtons();
        return;
    }
    // No undo step is recorded. If the very first mask is cancelled, layer 1 has no row and is
    // just reset.
    slotDeleteLayer(mCurrentLayer, false);
}

void CqvMaskAndLayerWidget::slotSetMaskNameOfLayer(int layer, QString name)
{
    if (layer < 1 || layer > int(mLayerNames.size())) return;
    mLayerNames[size_t(layer - 1)] = name;
    if (name.isEmpty()) qvDebug("CqvMaskAndLayerWidget::slotSetMaskNameOfLayer() Called with empty name.");
    // item() gives null for a layer without a row; the name is then kept in mLayerNames alone.
    if (QListWidgetItem* item = list()->item(layer - 1)) item->setText(name);
}

void CqvMaskAndLayerWidget::syncLayerNames()
{
    // Layer 1 is left out, and a row whose layer has no name keeps its text.
    for (int layer = 2; layer <= mMaxLayers; ++layer) {
        QListWidgetItem* item = list()->item(layer - 1);
        if (!item) continue;
        const QString name = layerName(layer);
        if (name.isEmpty())
            qvDebug(QStringLiteral("CqvMaskAndLayerWidget::syncLayerNames() found layer with empty mask: %1").arg(layer));
        else
            item->setText(name);
    }
}

void CqvMaskAndLayerWidget::loadLayers()
{
    int i = 1;
    // j runs over the frame's layers and i over the panel's, so layers without a known mask leave
    // no gap: masks in layers 1 and 3 become layers 1 and 2.
    for (int j = 1; j <= mMaxLayers; ++j) {
        // This copy is taken before slotNewLayer, which overwrites the settings of layer i with
        // those of the current layer and without a mask id. Sending the copy afterwards restores
        // both the settings and the id.
        const CqvParameterSet set = layerParameters(j);
        QString maskId;
        set.getString(maskIdKey(), maskId);
        if (maskId.isEmpty() || !masks().contains(maskId)) continue;
        if (mLayerCount < i) {
            slotNewLayer(maskId, true);
            sendLayerParameters(i, set);
            // The row was made from the copied settings; it shows the layer's own.
            if (QListWidgetItem* item = list()->item(i - 1)) {
                const QSignalBlocker blocker(list());
                item->setCheckState(isLayerMaskUsed(i) ? Qt::Checked : Qt::Unchecked);
            }
        } else {
            addLayerToListWidget(maskId, isLayerMaskUsed(i));
            mLayerNames[size_t(i - 1)] = maskId;
        }
        ++i;
    }
    if (list()->count() > 0) {
        const QSignalBlocker blocker(list());
        list()->setCurrentRow(0);
    }
    updateToolButtons();
}
