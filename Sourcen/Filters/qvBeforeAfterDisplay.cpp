/*
 * Shows a before and an after colour as two patches with an arrow between them and a preset list
 * beside them. The colour, reset, index and selection slots take an id and compare it with the
 * widget's own, so one signal can serve several displays. Slots change the stored state first and
 * then call applyColors, which repaints both patches and the arrow from it. User actions leave as
 * signals: a left press reports the id, a chosen preset its action.
 */
#include "Filters/qvBeforeAfterDisplay.h"

#include "Options/qvMonitorColor.h"
#include "Widgets/qvComboBox.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

CqvBeforeAfterDisplay::CqvBeforeAfterDisplay(int id, const QColor& defaultColor, QWidget* parent)
    : QWidget(parent), mId(id), mDefault(defaultColor), mBefore(defaultColor), mAfter(defaultColor)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    mBeforePatch = new QLabel(this);
    mBeforePatch->setFixedSize(28, 20);
    mArrow = new QLabel(this);
    mArrow->setFixedSize(16, 10);
    mAfterPatch = new QLabel(this);
    mAfterPatch->setFixedSize(28, 20);
    mPresets = new CqvComboBox(this);
    row->addWidget(mBeforePatch);
    row->addWidget(mArrow);
    row->addWidget(mAfterPatch);
    row->addWidget(mPresets, 1);
    // activated fires only on a user's choice, also when the current entry is picked again, so
    // setting the index from code triggers no preset.
    connect(mPresets, QOverload<int>::of(&QComboBox::activated), this, &CqvBeforeAfterDisplay::slotTriggerAction);
    applyColors();
}

void CqvBeforeAfterDisplay::setPresetActions(const QList<QAction*>& actions)
{
    mActions = actions;
    const QSignalBlocker blocker(mPresets);
    mPresets->clear();
    // A null action still gets an empty entry, which keeps list positions equal to those in
    // mActions, where slotTriggerAction looks them up.
    for (QAction* action : actions) mPresets->addItem(action ? action->text() : QString());
}

QString CqvBeforeAfterDisplay::patchStyle(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return QStringLiteral("background-color:") + QStringLiteral("rgb(%1, %2, %3);").arg(rgb.red()).arg(rgb.green()).arg(rgb.blue())
        + QStringLiteral("border: 2px solid black;") + QStringLiteral("margin:2px;");
}

void CqvBeforeAfterDisplay::applyColors()
{
    // Only preview colours go through the monitor conversion. The members keep the unconverted
    // colour, so repeated calls never convert twice.
    mBeforePatch->setStyleSheet(patchStyle(mBeforeFromPreview ? NqvMonitorColor::toMonitor(mBefore) : mBefore));
    mAfterPatch->setStyleSheet(patchStyle(mAfterFromPreview ? NqvMonitorColor::toMonitor(mAfter) : mAfter));
    mArrow->setPixmap(QIcon(mSelected ? QStringLiteral(":/QV8_items/Buttons/arrow_active.svg")
                                      : QStringLiteral(":/QV8_items/Buttons/arrow_inactive.svg"))
                          .pixmap(16, 10));
}

void CqvBeforeAfterDisplay::slotSetAfterColor(int id, QColor color, bool, bool isFromPreview)
{
    if (id != mId || !color.isValid()) return;
    mAfter = color;
    mAfterFromPreview = isFromPreview;
    applyColors();
}

void CqvBeforeAfterDisplay::slotSetBeforeColor(int id, QColor color, bool, bool isFromPreview)
{
    if (id != mId || !color.isValid()) return;
    mBefore = color;
    mBeforeFromPreview = isFromPreview;
    applyColors();
}

void CqvBeforeAfterDisplay::slotResetColors(int id, bool all, bool beforeOnly)
{
    // With all set the id is ignored; with beforeOnly the after colour and the chosen preset stay.
    if (id != mId && !all) return;
    mBefore = mDefault;
    mBeforeFromPreview = false;
    if (!beforeOnly) {
        mAfter = mDefault;
        mAfterFromPreview = false;
        const QSignalBlocker blocker(mPresets);
        if (mPresets->count() > 0) mPresets->setCurrentIndex(0);
    }
    applyColors();
}

void CqvBeforeAfterDisplay::slotSetComboBoxIndex(int id, int index)
{
    if (id != mId || index == mPresets->currentIndex()) return;
    const QSignalBlocker blocker(mPresets);
    mPresets->setCurrentIndex(index);
}

void CqvBeforeAfterDisplay::slotSetSelected(int id)
{
    // Any other id deselects this display, so sending one id to a group leaves just the matching
    // one with the active arrow.
    mSelected = id == mId;
    applyColors();
}

void CqvBeforeAfterDisplay::slotTriggerAction(int index)
{
    if (index >= 0 && index < mActions.size()) emit signalPresetsMenuUsed(mActions.at(index));
}

void CqvBeforeAfterDisplay::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit signalBADisplayNewColorSelected(mId);
    QWidget::mousePressEvent(event);
}
