/*
 * Lets the user choose a mask for a filter panel and start actions on it, with a combo box of mask
 * IDs and a tool button of actions. The box is refilled from the shared mask list whenever that
 * list reports a change. Choices travel to the panel as signals, and the panel can send an ID back
 * to be shown. Both directions end in the combo box, whose index change calls slotSetMask() again;
 * mFilling and the comparison with mCurrentMaskId keep this from echoing signals. Action texts are
 * shared by all widgets and also serve to tell mask names from actions.
 */
#include "Masks/qvMaskWidget.h"

#include "Masks/qvMaskBase.h"
#include "Masks/qvMaskList.h"
#include "Masks/qvMaskWidgetForm.h"
#include "Widgets/qvComboBox.h"
#include "Widgets/qvToolButton.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>

#include <algorithm>
#include <array>

namespace {
// The marker of the dust-and-scratch filter is no mask to choose.
const char kDefectMarkerId[] = "_qvQLR_ErrorMarker_9513574682";

// One action: its code, its untranslated text and its icon resource, which is null where there is
// no icon.
struct SqvActionEntry
{
    int code;
    const char* text;
    const char* icon;
};
// The position of a row is also its index in actionTexts(), and the first row supplies the text
// for unknown codes, so it has to stay first.
const SqvActionEntry kActions[] = {
    {kMaskActionNone, QT_TRANSLATE_NOOP("CqvMaskWidget", "<None>"), nullptr},
    {kMaskActionNewPolygon, QT_TRANSLATE_NOOP("CqvMaskWidget", "<New Polygon Mask>"),
        ":/QV8_items/Buttons/Maske_polygon_new.svg"},
    {kMaskActionNewPath, QT_TRANSLATE_NOOP("CqvMaskWidget", "<New Path Mask>"), ":/QV8_items/Buttons/Maske_path.svg"},
    {kMaskActionNewBrush, QT_TRANSLATE_NOOP("CqvMaskWidget", "<New Brush Mask>"), ":/QV8_items/Buttons/brush.svg"},
    {kMaskActionEdit, QT_TRANSLATE_NOOP("CqvMaskWidget", "<Edit>"), ":/QV8_items/Buttons/Maske_bearbeiten.svg"},
    {kMaskActionInvert, QT_TRANSLATE_NOOP("CqvMaskWidget", "<Invert>"), ":/QV8_items/Buttons/Maske_invertieren.svg"},
    {kMaskActionMove, QT_TRANSLATE_NOOP("CqvMaskWidget", "<Move>"), ":/QV8_items/Buttons/Maske_bewegen.svg"},
    {kMaskActionAdd, QT_TRANSLATE_NOOP("CqvMaskWidget", "<Add>"), ":/QV8_items/Buttons/Maske_zufuegen.svg"},
    {kMaskActionSubtract, QT_TRANSLATE_NOOP("CqvMaskWidget", "<Subtract>"), ":/QV8_items/Buttons/Maske_entnehmen.svg"},
    {kMaskActionDelete, QT_TRANSLATE_NOOP("CqvMaskWidget", "<Delete>"), ":/QV8_items/Buttons/Maske_loeschen.svg"},
    {kMaskActionNoAction, QT_TRANSLATE_NOOP("CqvMaskWidget", "<No Action>"), ":/QV8_items/Buttons/Maske.svg"},
};
constexpr size_t kActionCount = sizeof(kActions) / sizeof(kActions[0]);

// The program-wide texts: English until the first widget translates them.
std::array<QString, kActionCount>& actionTexts()
{
    static std::array<QString, kActionCount> texts = [] {
        std::array<QString, kActionCount> english;
        for (size_t i = 0; i < kActionCount; ++i) english[i] = QString::fromLatin1(kActions[i].text);
        return english;
    }();
    return texts;
}

// Only the first call translates, so a translator installed after the first widget was built has
// no effect on these texts.
void translateActionTextsOnce()
{
    static bool translated = false;
    if (translated) return;
    translated = true;
    for (size_t i = 0; i < kActionCount; ++i)
        actionTexts()[i] = QCoreApplication::translate("CqvMaskWidget", kActions[i].text);
}

// Returns null for an unknown code and then leaves *index unwritten.
const SqvActionEntry* entryOf(int code, size_t* index = nullptr)
{
    for (size_t i = 0; i < kActionCount; ++i) {
        if (kActions[i].code != code) continue;
        if (index) *index = i;
        return &kActions[i];
    }
    return nullptr;
}

CqvMaskList& masks()
{
    return CqvSingleton<CqvMaskList>::instance();
}

// Connects only what the panel has, so a panel without one of them stays quiet.
void connectIfPresent(QObject* sender, const char* signal, QObject* receiver, const char* method)
{
    // The SIGNAL and SLOT macros put one digit in front of the signature. The meta-object lookups
    // need the text without it, hence the + 1, while connect() needs the digit and gets the full
    // string.
    const QMetaObject* s = sender->metaObject();
    const QMetaObject* r = receiver->metaObject();
    if (s->indexOfSignal(QMetaObject::normalizedSignature(signal + 1)) < 0) return;
    const QByteArray target = QMetaObject::normalizedSignature(method + 1);
    // The target may be a signal as well, so that a panel can simply pass on
    // signalRegisterFilterAction.
    if (r->indexOfSlot(target) < 0 && r->indexOfSignal(target) < 0) return;
    QObject::connect(sender, signal, receiver, method);
}
} // namespace

QString CqvMaskWidget::actionText(int code)
{
    size_t index = 0;
    return entryOf(code, &index) ? actionTexts()[index] : actionTexts()[0];
}

QIcon CqvMaskWidget::actionIcon(int code)
{
    const SqvActionEntry* entry = entryOf(code);
    return entry && entry->icon ? QIcon(QString::fromLatin1(entry->icon)) : QIcon();
}

bool CqvMaskWidget::isMaskName(const QString& text)
{
    const auto& texts = actionTexts();
    // Compares with the texts in their present language, so a mask whose ID equals one of them
    // would be taken for an action.
    return std::find(texts.begin(), texts.end(), text) == texts.end();
}

CqvMaskWidget::CqvMaskWidget(const QString& filterId, const QString& maskId, QObject* filterPanel,
    bool withPathMasks, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), mUi(std::make_unique<Ui_mask_expert_WDG>()), mFilterId(filterId), mCurrentMaskId(maskId)
{
    // Must come before makeAction(), which copies the texts into the actions.
    translateActionTextsOnce();
    mUi->setupUi(this);
    mNewGroup = new QActionGroup(this);
    mEditGroup = new QActionGroup(this);
    // The groups serve to enable actions together and to tell new masks from edits; they are not
    // meant as radio buttons.
    mNewGroup->setExclusive(false);
    mEditGroup->setExclusive(false);
    mNewPolygonAction = makeAction(kMaskActionNewPolygon, mNewGroup);
    if (withPathMasks) mNewPathAction = makeAction(kMaskActionNewPath, mNewGroup);
    // Makes an action for every integer in this range, so the codes from Edit to Delete have to be
    // consecutive; a gap would show up as an action with the first row's text and no icon.
    for (int code = kMaskActionEdit; code <= kMaskActionDelete; ++code) makeAction(code, mEditGroup);

    connect(mNewGroup, &QActionGroup::triggered, this, &CqvMaskWidget::slotSetMaskMode);
    connect(mEditGroup, &QActionGroup::triggered, this, &CqvMaskWidget::slotSetMaskMode);
    connect(&masks(), &CqvMaskList::signalChanged, this, &CqvMaskWidget::slotFillMaskIDComboBox);
    connect(mUi->mask_id_CBB, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CqvMaskWidget::slotSetMask);
    if (filterPanel) {
        connectIfPresent(this, SIGNAL(signalSetMaskID(QString)), filterPanel, SLOT(slotSetMaskID(QString)));
        connectIfPresent(this, SIGNAL(signalRegisterFilterAction(QString, int)), filterPanel,
            SIGNAL(signalRegisterFilterAction(QString, int)));
        connectIfPresent(filterPanel, SIGNAL(signalShowMask(QString)), this, SLOT(slotSetMaskID(QString)));
    }

    mUi->mask_mode_TBN->addActions(mNewGroup->actions());
    mUi->mask_mode_TBN->addActions(mEditGroup->actions());
    mUi->mask_mode_TBN->setDefaultAction(mNewPathAction ? mNewPathAction : mNewPolygonAction);
    // Comes last: the fill may replace the default action just set, and it may emit
    // signalSetMaskID, which the panel receives only once it is connected.
    slotFillMaskIDComboBox();
}

// Defined here because the unique_ptr needs the complete form type to delete it.
CqvMaskWidget::~CqvMaskWidget() = default;

CqvToolButton* CqvMaskWidget::modeButton() const
{
    return mUi->mask_mode_TBN;
}

CqvComboBox* CqvMaskWidget::comboBox() const
{
    return mUi->mask_id_CBB;
}

QAction* CqvMaskWidget::makeAction(int code, QActionGroup* group)
{
    // The group is the parent: it owns the action, and QAction adds itself to a parent that is an
    // action group.
    auto* action = new QAction(actionIcon(code), actionText(code), group);
    // slotSetMaskMode() reads the code back from here.
    action->setData(code);
    return action;
}

void CqvMaskWidget::slotFillMaskIDComboBox()
{
    CqvComboBox* box = mUi->mask_id_CBB;
    if (!box) return;
    QStringList ids = masks().maskIDs();
    std::sort(ids.begin(), ids.end());
    // Clearing the box and adding the first entry change the current index; the flag makes
    // slotSetMask() ignore that, or mCurrentMaskId would be cleared while filling.
    mFilling = true;
    box->clear();
    // Entry 0 carries its code as item data, whereas the mask entries below carry none.
    box->addItem(actionText(kMaskActionNone), int(kMaskActionNone));
    for (const QString& id : ids) {
        if (id == QLatin1String(kDefectMarkerId)) continue;
        const std::shared_ptr<CqvMaskBase> mask = masks().getMask(id);
        // The defect filters' own masks are listed by their panel only.
        if (!mask || mask->getMaskAvailability() != 0) continue;
        box->addItem(id);
    }
    mFilling = false;
    if (mCurrentMaskId.isEmpty() || masks().contains(mCurrentMaskId)) {
        // The flag is already off, so selecting the entry does reach slotSetMask(). The ID found
        // there equals mCurrentMaskId, so nothing is emitted.
        slotShowMask(mCurrentMaskId);
    } else {
        // The mask has gone; the ID stays for a mask that comes back under it.
        slotShowMask(QString());
        emit signalSetMaskID(QString());
    }
}

void CqvMaskWidget::slotSetMask(int index)
{
    // The sender has to be the combo box, so a direct call of this slot does nothing.
    auto* box = qobject_cast<QComboBox*>(sender());
    if (mFilling || !box) return;
    // Missing item data reads as 0, so this tells masks from the None entry only while
    // kMaskActionNone is not 0.
    const int data = box->itemData(index).toInt();
    if (data == kMaskActionNone) {
        mCurrentMaskId.clear();
        emit signalRegisterFilterAction(QString(), kMaskActionChosen);
        emit signalSetMaskID(QString());
        mEditGroup->setEnabled(false);
        return;
    }
    // An index of -1 means that nothing is selected.
    if (index < 1) return;
    const QString id = box->currentText();
    if (masks().contains(id) && id != mCurrentMaskId) {
        // Set before the signals go out, so a panel that answers with the same ID finds it already
        // current and starts no second round.
        mCurrentMaskId = id;
        setDefaultActionForMask(id);
        emit signalRegisterFilterAction(id, kMaskActionChosen);
        emit signalSetMaskID(id);
    }
    mEditGroup->setEnabled(true);
}

void CqvMaskWidget::slotSetMaskID(QString maskId)
{
    if (!masks().contains(maskId)) return;
    // Stored before the box changes: slotSetMask() then sees the same ID and does not report the
    // panel's own choice back to it.
    mCurrentMaskId = maskId;
    slotShowMask(maskId);
}

// Takes either a mask ID or the text of an edit action. Entries of the box are tried first; an
// edit action's text triggers that action as if the user had clicked it. Any other text, the empty
// one included, leaves the selection alone and disables editing, except for the No Action text,
// which changes nothing.
void CqvMaskWidget::slotShowMask(QString text)
{
    CqvComboBox* box = mUi->mask_id_CBB;
    const int index = text.isEmpty() ? -1 : box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        // Entry 0 is None, which leaves nothing to edit.
        mEditGroup->setEnabled(index > 0);
        box->setCurrentIndex(index);
        setDefaultActionForMask(text);
        return;
    }
    for (QAction* action : mEditGroup->actions()) {
        if (action->text() != text) continue;
        action->trigger();
        return;
    }
    if (text != actionText(kMaskActionNoAction)) mEditGroup->setEnabled(false);
}

void CqvMaskWidget::slotSetMaskMode(QAction* action)
{
    if (!action) return;
    const bool startsNewMask = action->actionGroup() == mNewGroup;
    // Going to None first drops the old mask: if one was selected, slotSetMask() reports the empty
    // ID before the new action's code is emitted below, so the panel gets the code last.
    if (startsNewMask) mUi->mask_id_CBB->setCurrentIndex(0);
    const int code = action->data().toInt();
    emit signalRegisterFilterAction(mFilterId, code);
    // Only the actions for new masks stay on the button; an edit action leaves its face as it was.
    if (startsNewMask) mUi->mask_mode_TBN->setDefaultAction(action);
    // Done after the signal, so that a deletion the panel carries out while handling it already
    // shows in the list.
    if (code == kMaskActionDelete) slotFillMaskIDComboBox();
}

// Makes the button offer the kind of the chosen mask. Other kinds, and a path mask in a widget
// built without path masks, keep the present default.
void CqvMaskWidget::setDefaultActionForMask(const QString& maskId)
{
    const std::shared_ptr<CqvMaskBase> mask = masks().getMask(maskId);
    if (!mask) return;
    if (mask->maskType() == EqvMaskType_Polygon)
        mUi->mask_mode_TBN->setDefaultAction(mNewPolygonAction);
    else if (mask->maskType() == EqvMaskType_Path && mNewPathAction)
        mUi->mask_mode_TBN->setDefaultAction(mNewPathAction);
}
