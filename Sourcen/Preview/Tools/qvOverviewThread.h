#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QThread>
#include <QtGui/QImage>

#include <atomic>

class QMutex;

// Runs an overview (thumbnail) scan on its own thread with a scanner object of its own. The
// images and rectangles it fills belong to the preview manager, which reads them while the scan
// goes on: the thread writes them only under `listsMutex`, and readers copy them under it. The
// scanner itself fills lists of the thread's own, so the user interface never waits for a
// scanner call to end, only for a list copy.
class CqvOverviewThread : public QThread
{
    Q_OBJECT

public:
    // Magazine scanners take one scanner call per slide; the others scan every thumbnail in one.
    static constexpr int kMagazineModelA = 0x2D0FA0;
    static constexpr int kMagazineModelB = 0x2D1C55;

    // `sourcePath` begins with "scnr:"; `positions` has one entry per thumbnail. The lists, the
    // mutex and the cancel flag are the caller's and outlive the thread.
    CqvOverviewThread(QObject* parent, const QString& sourcePath, const QList<QRectF>* positions,
        int scannerModelId, int activeScannerMode, QList<QImage>* images, QList<QRectF>* positionRects,
        std::atomic<bool>* cancelFlag, QMutex* listsMutex);
    // Still running, the scan is cancelled and waited for first.
    ~CqvOverviewThread() override;

    // For the program's end: sets the cancel flag and waits until run has returned. A thread
    // that has not ended after `patienceMs` (60 s) is logged once and still waited for, since
    // deleting a running thread ends the program.
    void cancelAndWait(unsigned long patienceMs = 60000);

signals:
    void signalUpdateOverview();
    void signalAdaptForThumbnailScan(bool running);
    void signalForwardMessage(int code, QString text);
    void signalOverviewThreadFinished(QString text);

protected:
    void run() override;

private:
    // Copies what the scanner filled so far into the caller's lists, after what they held
    // when the scan began.
    void publish(const QList<QImage>& images, const QList<QRectF>& rects);
    bool cancelled() const { return mCancelFlag && mCancelFlag->load(); }

    QString mSourcePath;
    const QList<QRectF>* mPositions = nullptr;
    int mScannerModelId = 0;
    int mActiveScannerMode = 0;
    QList<QImage>* mImages = nullptr;
    QList<QRectF>* mPositionRects = nullptr;
    std::atomic<bool>* mCancelFlag = nullptr;
    QMutex* mListsMutex = nullptr;
    // The caller's lists as the scan found them.
    int mImagesBefore = 0;
    int mRectsBefore = 0;
};
