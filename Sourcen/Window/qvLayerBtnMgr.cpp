/*
 * Keeps track of which layer positions are in use and which one is current, and keeps a set of
 * buttons in step with that. A click runs a slot that shifts layer parameters and used flags
 * together through moveLayer, then changes or announces the current layer and refreshes the
 * buttons. Positions count from 1, while mLayerUsed is indexed from 0. With undo allowed, a slot
 * calls prepareLayerUndo before its first change and recordLayerUndo after its last.
 */
#include "Window/qvLayerBtnMgr.h"

#include <QtWidgets/QAbstractButton>

#include <memory>

namespace {
// The new, delete and layer-button rules are tied to four positions whatever the maximum.
constexpr int kButtonLayers = 4;
} // namespace

// Layer 1 is in use from the start. A maximum of zero or less gives an empty vector, and
// isLayerUsed then answers false for any position.
CqvLayerBtnMgr::CqvLayerBtnMgr(int maxLayers) : mLayerUsed(size_t(std::max(maxLayers, 0)), false), mMaxLayers(maxLayers)
{
    if (!mLayerUsed.empty()) mLayerUsed[0] = true;
}

CqvLayerBtnMgr::~CqvLayerBtnMgr()
{
    disconnectButtons();
}

void CqvLayerBtnMgr::setButtons(QAbstractButton* newButton, QAbstractButton* deleteButton,
    QAbstractButton* backwardButton, QAbstractButton* forwardButton, QAbstractButton* layer1, QAbstractButton* layer2,
    QAbstractButton* layer3, QAbstractButton* layer4)
{
    // Comes first, so that buttons being replaced no longer trigger the slots. Null is accepted
    // for each button.
    disconnectButtons();
    mNewButton = newButton;
    mDeleteButton = deleteButton;
    mBackwardButton = backwardButton;
    mForwardButton = forwardButton;
    mLayerButtons[0] = layer1;
    mLayerButtons[1] = layer2;
    mLayerButtons[2] = layer3;
    mLayerButtons[3] = layer4;
    // Must precede updateLayerButtonChecks, because setChecked has no effect on a button that
    // isn't checkable.
    for (QAbstractButton* button : mLayerButtons)
        if (button) button->setCheckable(true);
    updateLayerButtons();
    updateMoveButtons();
    updateLayerButtonChecks();
    connectButtons();
}

// Afterwards the update methods find null pointers and do nothing, while the layer state itself is
// kept.
void CqvLayerBtnMgr::detachButtons()
{
    disconnectButtons();
    mNewButton = mDeleteButton = mBackwardButton = mForwardButton = nullptr;
    for (QAbstractButton*& button : mLayerButtons) button = nullptr;
}

void CqvLayerBtnMgr::connectButtons()
{
    // The buttons' clicked(bool) carries the checked state, not the undo flag: each button
    // calls its slot without argument.
    const auto bind = [this](QAbstractButton* button, void (CqvLayerBtnMgr::*slot)(bool)) {
        // The handles are kept so that disconnectButtons can undo exactly these connections. A
        // click passes true and is therefore undoable.
        if (button)
            mConnections.push_back(
                connect(button, &QAbstractButton::clicked, this, [this, slot] { (this->*slot)(true); }));
    };
    bind(mNewButton, &CqvLayerBtnMgr::slotNewLayer);
    bind(mDeleteButton, &CqvLayerBtnMgr::slotDeleteLayer);
    bind(mBackwardButton, &CqvLayerBtnMgr::slotMoveLayerBackwd);
    bind(mForwardButton, &CqvLayerBtnMgr::slotMoveLayerForwd);
    bind(mLayerButtons[0], &CqvLayerBtnMgr::slotSelectLayer1);
    bind(mLayerButtons[1], &CqvLayerBtnMgr::slotSelectLayer2);
    bind(mLayerButtons[2], &CqvLayerBtnMgr::slotSelectLayer3);
    bind(mLayerButtons[3], &CqvLayerBtnMgr::slotSelectLayer4);
}

void CqvLayerBtnMgr::disconnectButtons()
{
    for (const QMetaObject::Connection& connection : mConnections) disconnect(connection);
    mConnections.clear();
}

void CqvLayerBtnMgr::updateLayerButtons()
{
    for (int n = 1; n <= kButtonLayers; ++n)
        if (QAbstractButton* button = mLayerButtons[n - 1]) button->setVisible(isLayerUsed(n));
    // Position 2 in use stands for at least two layers, which holds as long as the used positions
    // follow each other from 1 without a gap.
    if (mDeleteButton) mDeleteButton->setEnabled(isLayerUsed(2));
    if (mNewButton) mNewButton->setEnabled(!isLayerUsed(kButtonLayers));
}

void CqvLayerBtnMgr::updateMoveButtons()
{
    if (mBackwardButton) mBackwardButton->setEnabled(mCurrentLayer > 1);
    if (mForwardButton) mForwardButton->setEnabled(mCurrentLayer < lastUsedLayer());
}

void CqvLayerBtnMgr::updateLayerButtonChecks()
{
    for (int n = 1; n <= kButtonLayers; ++n)
        if (QAbstractButton* button = mLayerButtons[n - 1]) button->setChecked(mCurrentLayer == n);
}

bool CqvLayerBtnMgr::isLayerUsed(int layer) const
{
    return layer >= 1 && layer <= int(mLayerUsed.size()) && mLayerUsed[size_t(layer - 1)];
}

// Returns 0 when no position is in use.
int CqvLayerBtnMgr::lastUsedLayer() const
{
    for (int n = int(mLayerUsed.size()); n >= 1; --n)
        if (mLayerUsed[size_t(n - 1)]) return n;
    return 0;
}

void CqvLayerBtnMgr::setLayerUsed(bool used, int layer)
{
    if (layer >= 1 && layer <= int(mLayerUsed.size())) mLayerUsed[size_t(layer - 1)] = used;
}

void CqvLayerBtnMgr::notifyLayerChanged()
{
    emit signalLayerChanged(mCurrentLayer);
}

void CqvLayerBtnMgr::slotSetFilterActive(bool isActive)
{
    mFilterActive = isActive;
    updateLayerButtons();
}

// Rotates the range between the two positions by one and carries the used flags along. Moving 2 to
// 4 in A B C D saves B, copies C to 2 and D to 3, then puts B at 4: A C D B. The saved parameters
// stay owned here and are deleted on return.
void CqvLayerBtnMgr::moveLayer(int from, int to)
{
    if (from <= 0 || to <= 0 || to == from) return;
    const int step = to < from ? -1 : 1;
    const std::unique_ptr<SqvLayerParam> saved(takeLayerParam(from));
    const bool savedUsed = isLayerUsed(from);
    for (int cur = from; cur != to; cur += step) {
        const int next = cur + step;
        copyLayerParameters(next, cur);
        setLayerUsed(isLayerUsed(next), cur);
    }
    restoreLayerParam(to, saved.get());
    setLayerUsed(savedUsed, to);
}

void CqvLayerBtnMgr::switchTo(int layer)
{
    if (layer < 1 || layer > mMaxLayers) return;
    // Listeners are told only of a real change. The checks are refreshed regardless, since a click
    // on the current layer's checkable button toggles it off.
    if (layer != mCurrentLayer) {
        mCurrentLayer = layer;
        notifyLayerChanged();
    }
    updateLayerButtonChecks();
    updateMoveButtons();
}

void CqvLayerBtnMgr::announceCurrent()
{
    notifyLayerChanged();
    updateLayerButtonChecks();
    updateMoveButtons();
}

void CqvLayerBtnMgr::slotNewLayer(bool isUndoAllowed)
{
    // The last position must be free, because its content is moved to the new position and
    // overwritten by initLayer. With A B C in four positions and layer 1 current, the result is A,
    // new, B, C with layer 2 current.
    if (lastUsedLayer() >= mMaxLayers || mCurrentLayer >= mMaxLayers) return;
    if (isUndoAllowed) prepareLayerUndo();
    const int added = mCurrentLayer + 1;
    // The free last position comes to the new one; the layers from there on move up by one.
    moveLayer(mMaxLayers, added);
    initLayer(added);
    setLayerUsed(true, added);
    switchTo(added);
    updateLayerButtons();
    updateMoveButtons();
    if (isUndoAllowed) recordLayerUndo(kLayerNew);
}

void CqvLayerBtnMgr::slotDeleteLayer(bool isUndoAllowed)
{
    // The last remaining layer can't be deleted.
    if (lastUsedLayer() < 2) return;
    if (isUndoAllowed) prepareLayerUndo();
    // The current layer goes to the last position and the later layers move down by one.
    moveLayer(mCurrentLayer, mMaxLayers);
    setLayerUsed(false, mMaxLayers);
    resetLayerParameters(mMaxLayers);
    // Deleting 2 of A B C leaves A C: position 2 is still in use and stays current, but holds
    // another layer, which switchTo would not announce. Deleting 3 leaves position 3 unused, so
    // layer 2 becomes current.
    if (!isLayerUsed(mCurrentLayer)) {
        if (mCurrentLayer - 1 >= 1 && mCurrentLayer - 1 <= mMaxLayers) switchTo(mCurrentLayer - 1);
    } else {
        announceCurrent();
    }
    updateLayerButtons();
    updateMoveButtons();
    if (isUndoAllowed) recordLayerUndo(kLayerDelete);
}

void CqvLayerBtnMgr::slotMoveLayerBackwd(bool isUndoAllowed)
{
    if (mCurrentLayer <= 1) return;
    if (isUndoAllowed) prepareLayerUndo();
    // A move by one position swaps two neighbours; switching along with it keeps the moved layer
    // current. A B C with 3 current becomes A C B with 2 current.
    moveLayer(mCurrentLayer, mCurrentLayer - 1);
    switchTo(mCurrentLayer - 1);
    if (isUndoAllowed) recordLayerUndo(kLayerMoveBackward);
}

void CqvLayerBtnMgr::slotMoveLayerForwd(bool isUndoAllowed)
{
    if (mCurrentLayer >= mMaxLayers) return;
    if (isUndoAllowed) prepareLayerUndo();
    moveLayer(mCurrentLayer, mCurrentLayer + 1);
    switchTo(mCurrentLayer + 1);
    if (isUndoAllowed) recordLayerUndo(kLayerMoveForward);
}

// The undo code is counted up from kLayerSelect1, so layer 3 gives kLayerSelect1 + 2; the codes
// for the layers have to be consecutive.
void CqvLayerBtnMgr::selectLayer(int layer, bool isUndoAllowed)
{
    if (isUndoAllowed) prepareLayerUndo();
    if (mMaxLayers >= layer) switchTo(layer);
    // Recorded also when the layer did not change.
    if (isUndoAllowed) recordLayerUndo(kLayerSelect1 + layer - 1);
}
