/*
 * Holds the state under a mutex and shows the matching text and icon whenever it is set; a click
 * flips it and reports the new value.
 */
#include "Widgets/qvQToggle.h"

#include <QtCore/QMutexLocker>

CqvQToggle::CqvQToggle(QWidget* parent) : QPushButton(parent)
{
    QMutexLocker lock(&mMutex);
    mState = false;
    showState();
    connect(this, &QPushButton::clicked, this, &CqvQToggle::slotToggle);
}

void CqvQToggle::setTexts(const QString& offText, const QString& onText)
{
    QMutexLocker lock(&mMutex);
    mOffText = offText;
    mOnText = onText;
}

bool CqvQToggle::state() const
{
    QMutexLocker lock(&mMutex);
    return mState;
}

void CqvQToggle::slotSetState(bool state)
{
    QMutexLocker lock(&mMutex);
    mState = state;
    showState();
}

void CqvQToggle::slotRefresh(bool emitNow)
{
    if (!emitNow) return;
    QMutexLocker lock(&mMutex);
    // Sent with the lock held; the mutex is recursive, so a directly connected slot can call
    // state().
    emit signalClickedToState(mState);
}

void CqvQToggle::slotToggle()
{
    QMutexLocker lock(&mMutex);
    mState = !mState;
    showState();
    emit signalClickedToState(mState);
}

void CqvQToggle::mousePressEvent(QMouseEvent* event)
{
    // Comes at the press, before the click flips the state, so state() still gives the old value
    // here.
    emit signalToggled();
    QPushButton::mousePressEvent(event);
}

// Callers hold mMutex.
void CqvQToggle::showState()
{
    setText(mState ? mOnText : mOffText);
    setIcon(mState ? mOnIcon : mOffIcon);
}
