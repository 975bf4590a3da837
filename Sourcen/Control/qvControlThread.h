#pragma once

#include <QtCore/QThread>

class CqvControl;

// The thread of one control of the task control. It owns its control (a Qt child of the thread
// object, named like the thread) and runs the control's execute once per start.
class CqvControlThread : public QThread
{
    Q_OBJECT

public:
    CqvControlThread(QObject* parent, const QString& name);
    // Cancels the control and waits for the thread to end (see NqvThreadWait); the control goes
    // with the thread object.
    ~CqvControlThread() override;

    CqvControl* getControl() const { return m_control; }
    // Cancels the control's run and returns at once.
    void deactivate();

protected:
    void run() override;

private:
    CqvControl* m_control = nullptr;
};
