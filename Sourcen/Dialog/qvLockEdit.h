#pragma once

#include <QtWidgets/QCheckBox>

// The check box that serves as a lock switch in the frame editor's panel. signalLockChanged
// follows every change of the check state, by the user or by slotPrintLock; signalLockClicked
// only the user's clicks, so a panel can tell an edit from a print.
class CqvLockEdit : public QCheckBox
{
    Q_OBJECT
public:
    explicit CqvLockEdit(QWidget* parent = nullptr);
    ~CqvLockEdit() override;

signals:
    void signalLockChanged(bool locked);
    void signalLockClicked(bool locked);

public slots:
    void slotPrintLock(bool lock);
    void slotStateChanged(int state);

private:
    bool mConnected = false;
};
