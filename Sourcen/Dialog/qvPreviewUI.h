#pragma once

#include "Image/qvBitmapHead.h"
#include "Scanner/qvScannerBase.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <functional>
#include <memory>

class CqvScanFrame;
class CqvStatusWidget;
class QAction;
class QActionGroup;


// What the preview manager needs of the scanning window before the window itself exists: the
// status widget that follows the running scan, the scan action group "actiongrpscan", the busy
// and processing states, the places a process reports to, the stored dialog geometries and the
// question of whether to scan frames that exceed the scanner's limit. The state is the model;
// the later window observes it through the change signals.
class CqvPreviewUI : public QObject
{
    Q_OBJECT

public:
    // Scan modes carried by the scan actions' data.
    enum EScanMode { kScanActive = 1, kScanAll = 2, kScanFeeder = 3 };

    explicit CqvPreviewUI(QObject* parent = nullptr);
    ~CqvPreviewUI() override;

    CqvStatusWidget* getStatusWidget() const;
    QActionGroup* getScanActionGroup() const { return mScanActions; }
    // The action of the group whose data is the mode; null when there is none.
    QAction* getScanAction(int mode) const;
    // The batch action carries 3 instead of 2 on a multi-image scanner with a holder type.
    void updateScanActions(bool multiImageScanner, int multiImageType);

    // ---- state ----
    bool isBusy() const { return mBusy; }
    void setBusy(bool busy);
    // 0 off, 1 a single frame, 2 a batch.
    int getProcessingState() const { return mProcessingState; }
    void setProcessingState(int state);
    bool isRunActionEnabled() const { return mRunActionEnabled; }
    void setRunActionEnabled(bool enabled);
    bool isStatusDockShown() const { return mStatusDockShown; }
    QString getStatusDockTitle() const { return mStatusDockTitle; }
    void showStatusDock(const QString& title);
    CqvScanFrame* getFrontFrame() const;

    // ---- the scanner and the preview (setters the preview manager calls) ----
    void setScannerCaps(const CqvBitmapHead& description, const SqvScannerCaps& caps);
    const CqvBitmapHead& getScannerDescription() const { return mDescription; }
    const SqvScannerCaps& getScannerCaps() const { return mCaps; }
    void setOriginal(int originalType) { mOriginal = originalType; }
    int getOriginal() const { return mOriginal; }
    void setPosNeg(bool negative, bool kodachrome);
    bool isNegative() const { return mNegative; }
    bool isKodachrome() const { return mKodachrome; }
    void setPreviewAspect(double aspect) { mPreviewAspect = aspect; }
    double getPreviewAspect() const { return mPreviewAspect; }
    void setImageFileLayout(bool on) { mImageFileLayout = on; }
    bool isImageFileLayout() const { return mImageFileLayout; }
    // Whether the workflow wizard shows one of its infrared pages.
    bool isRoutewiseInfraredPage() const { return mRoutewiseInfraredPage; }
    void setRoutewiseInfraredPage(bool on) { mRoutewiseInfraredPage = on; }

    // ---- stored dialog geometries ----
    // False when none is stored under the name.
    bool getStoredGeometry(const QString& name, QRect& geometry) const;
    void storeGeometry(const QString& name, const QRect& geometry);
    // The stored geometry, else the widget's size hint centred on the screen.
    void applyStoredGeometry(const QString& name, QWidget* widget) const;

    // ---- frames beyond the scanner's limit ----
    // Asks whether to go on with a frame (or several frames) that exceed the size the scanner
    // can deliver; true to proceed. The answer comes from a question box unless a test or
    // the later window has installed its own asker.
    bool showExceedDialog(bool severalFrames);
    using ExceedAsker = std::function<bool(bool severalFrames)>;
    void setExceedAsker(ExceedAsker asker) { mExceedAsker = std::move(asker); }
    int exceedDialogCount() const { return mExceedDialogCount; }

    // The parent for message boxes: the main widget once there is one.
    QWidget* getMainWidget() const { return mMainWidget; }
    void setMainWidget(QWidget* widget) { mMainWidget = widget; }

    // The job manager's window: counts of the calls that reach it.
    int jobManagerIdleCount() const { return mJobManagerIdleCount; }
    void setJobManagerIdle() { ++mJobManagerIdleCount; }

signals:
    void signalBusyChanged(bool busy);
    void signalProcessingStateChanged(int state);
    void signalRunActionEnabledChanged(bool enabled);
    void signalFrontFrameChanged(CqvScanFrame* frame);
    void signalPrintRequested();

public slots:
    // The process manager's reports.
    void slotShowScannerProgressDW();
    void slotSetProcess(QObject* const process, QObject* const scanFrame);
    void slotUnsetProcess(QObject* const process, QObject* const scanFrame);
    void slotJobsFinished();
    void slotSavingNotFinished();
    void slotSavingFinished();
    void slotBatchProcessSavingCanceled();
    void slotProcessingFinished();
    void slotBitmapDataWithoutScanningAvailable();
    // The preview area's reports.
    void slotScanFrameChanged(CqvScanFrame* const frame);
    void slotScanFrameDeleted(CqvScanFrame* const frame);
    void slotEnableMidPip(bool enable);
    void slotUpdateDeepstackAction();
    void slotUpdatePersistentDialogList() { }

public:
    // What the slots above recorded, for the window that will show it.
    int processCount() const { return mProcesses.size(); }
    int jobsFinishedCount() const { return mJobsFinishedCount; }
    int savingFinishedCount() const { return mSavingFinishedCount; }
    bool isMidPipEnabled() const { return mMidPipEnabled; }

private:
    std::unique_ptr<CqvStatusWidget> mStatusWidget;
    QActionGroup* mScanActions = nullptr;
    bool mBusy = false;
    int mProcessingState = 0;
    bool mRunActionEnabled = true;
    bool mStatusDockShown = false;
    QString mStatusDockTitle;
    QPointer<QObject> mFrontFrame;
    CqvBitmapHead mDescription;
    SqvScannerCaps mCaps;
    int mOriginal = 0;
    bool mNegative = false;
    bool mKodachrome = false;
    double mPreviewAspect = 0.0;
    bool mImageFileLayout = false;
    bool mRoutewiseInfraredPage = false;
    QHash<QString, QRect> mGeometries;
    ExceedAsker mExceedAsker;
    int mExceedDialogCount = 0;
    QPointer<QWidget> mMainWidget;
    int mJobManagerIdleCount = 0;
    QList<QPointer<QObject>> mProcesses;
    int mJobsFinishedCount = 0;
    int mSavingFinishedCount = 0;
    bool mMidPipEnabled = false;
};
