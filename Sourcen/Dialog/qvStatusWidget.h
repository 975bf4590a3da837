#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

class CqvProcessBase;
class QLabel;
class QProgressBar;

// The panel of the preview window that tells what the scanner and the processing do: the
// title of the current run, its status line, the progress with its percentage and, for final
// scans, the number of the current scan in a batch. A run attaches itself when its scan really
// starts (its signalInitStatusWidget reaches slotInitAndConnect); the widget then follows the
// run's signals until another run replaces it.
class CqvStatusWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CqvStatusWidget(QWidget* parent = nullptr);

    // Follows the run (a CqvProcessBase; anything else is ignored). A run attached before is
    // detached first.
    void attachProcess(QObject* process);
    // Removes the connections to the attached run, so that it cannot attach itself again; its
    // request to clear the widget stays connected.
    void detachProcess();
    // The attached run; null when none is attached or it no longer exists.
    CqvProcessBase* attachedProcess() const { return mProcess.data(); }

    // Remembers the current number and shows it over the total ("%1/%2").
    void setCount(int current, int total);
    int currentCount() const { return mCurrentCount; }

signals:
    void signalUpdateProgress(int percentage);
    // The user asked to stop every scan and process of the queue.
    void signalCancelAll();

public slots:
    // Empties the display. Carried out only for the attached run's own request (or without
    // sender and attached run) or with `fromRoughscan`: a run that was replaced must not clear
    // the display of the run that replaced it.
    void slotClearStatusWidget(bool fromRoughscan = false);
    // The sending run attaches itself.
    void slotInitAndConnect();
    void slotUpdateProgressPercentage(int percentage);

private:
    QLabel* mTitleLabel = nullptr;
    QLabel* mCountLabel = nullptr;
    QLabel* mStateLabel = nullptr;
    QLabel* mProgressLabel = nullptr;
    QProgressBar* mProgressBar = nullptr;
    QPointer<CqvProcessBase> mProcess;
    // The attached run is a final scan (its number in the batch is shown).
    bool mFinalScan = false;
    int mCurrentCount = 1;
};
