#pragma once

#include <QtCore/QObject>

#include <atomic>
#include <memory>

class QProgressDialog;

// The progress of a hand-off on the main thread: a window-modal dialog from the first report on,
// whose Cancel sets a flag that the transfer, on its own thread, reads before each chunk. The
// flag is shared, so the transfer may read it after this object is gone.
class CqvTransferProgress : public QObject
{
    Q_OBJECT

public:
    CqvTransferProgress();
    ~CqvTransferProgress() override;

    std::shared_ptr<std::atomic<bool>> cancelledFlag() const { return mCancelled; }
    bool isCancelled() const { return mCancelled->load(); }
    // The dialog once the first report made it; null before.
    QProgressDialog* dialog() const { return mDialog.get(); }

public slots:
    // Payload bytes sent so far of all; the dialog counts in units small enough for its int range.
    void slotShowProgress(qint64 currentVal, qint64 maxVal);
    void slotTransferCanceled();

private:
    bool mShown = false;
    std::unique_ptr<QProgressDialog> mDialog;
    std::shared_ptr<std::atomic<bool>> mCancelled;
    // Bytes per dialog step: 1 unless the payload exceeds the dialog's int range.
    qint64 mUnit = 1;
};
