#pragma once

#include <QtCore/QThread>

#include <atomic>
#include <vector>

class CqvBitmapBase;
class CqvFilterBase;

// A worker thread of a control: runs one filter's main phase on the bitmaps it was given.
// The control sets it up, starts it and waits for it; it is reused for every filter and run.
class CqvFilterThread : public QThread
{
    Q_OBJECT

public:
    // `errorFlag` (the control's cancel flag, not owned) is set when the main phase fails.
    explicit CqvFilterThread(std::atomic<bool>* errorFlag, QObject* parent = nullptr);
    // Waits for the thread to end (see NqvThreadWait).
    ~CqvFilterThread() override;

    // Takes copies of the bitmap vectors and the filter for the next run; false for a null
    // filter. Not while the thread runs.
    bool set(const std::vector<CqvBitmapBase*>& inputs, const std::vector<CqvBitmapBase*>& outputs,
        CqvFilterBase* filter);

protected:
    void run() override;

private:
    std::vector<CqvBitmapBase*> m_inputs;
    std::vector<CqvBitmapBase*> m_outputs;
    CqvFilterBase* m_filter = nullptr;
    std::atomic<bool>* m_errorFlag = nullptr;
};

namespace NqvThreadWait {
// Waits until the thread has ended. After `boundMs` one line names the thread and the owner;
// the wait then goes on, because destroying a thread that still runs ends the program.
// Returns whether the thread ended within the bound.
bool waitForEnd(QThread& thread, const char* owner, int boundMs = 30000);
} // namespace NqvThreadWait
