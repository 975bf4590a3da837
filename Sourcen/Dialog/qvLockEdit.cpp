/*
 * Relays the check box's signals as lock signals; setCheckState never raises clicked, so
 * slotPrintLock reaches signalLockChanged alone, and only when the state differs.
 */
#include "Dialog/qvLockEdit.h"

CqvLockEdit::CqvLockEdit(QWidget* parent) : QCheckBox(parent)
{
    if (mConnected) return;
    mConnected = true;
    connect(this, &QCheckBox::stateChanged, this, &CqvLockEdit::slotStateChanged);
    connect(this, &QCheckBox::clicked, this, &CqvLockEdit::signalLockClicked);
}

CqvLockEdit::~CqvLockEdit() = default;

void CqvLockEdit::slotPrintLock(bool lock)
{
    setCheckState(lock ? Qt::Checked : Qt::Unchecked);
}

void CqvLockEdit::slotStateChanged(int state)
{
    emit signalLockChanged(state == Qt::Checked);
}
