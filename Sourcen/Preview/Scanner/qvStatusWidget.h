#pragma once

#include "Image/qvBitmapBase.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QIcon>
#include <QtWidgets/QWidget>

#include <functional>

class CqvAnimatedLabel;
class CqvProcessBase;
class QLabel;
class QProgressBar;
class QPushButton;

// What the status widget needs to know of the web export after a final scan. The web export
// sits above this folder and registers a function answering it at start.
struct SqvWebExportState
{
    bool exportPending = false;
    QIcon serviceIcon;
    QString offerText;   // tool tip of the button that opens the uploaded image
    QString uploadedUrl; // where the uploaded image can be seen
};

// The panel of the preview window that tells what the scanner and the processing do: the
// title of the current run, its status line, the progress with its percentage and, for final
// scans, the number of the current scan in a batch. A run attaches itself when its scan really
// starts (its signalInitStatusWidget reaches slotInitAndConnect); the widget then follows the
// run's signals until another run replaces it.
class CqvStatusWidget : public QWidget
{
    Q_OBJECT

public:
    using WebExportStateFunction = std::function<SqvWebExportState()>;

    explicit CqvStatusWidget(QWidget* parent = nullptr);

    // The web export hands its state down here; an empty function means no export is pending.
    static void registerWebExportState(WebExportStateFunction function);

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

    // True: the process button cancels the run; false: it opens the saved image.
    void setCancelMode(bool cancel);
    bool isCancelMode() const { return mCancelMode; }
    // The preview window's own messages; `animate` plays the scanner picture. An empty message
    // with no animation (nothing runs) shows the pending notice, if there is one.
    void showMessage(bool animate, const QString& text);
    // A word on the opened file: it shows whenever nothing else is said, until the next file
    // gives its own (empty: none).
    // `detail`, the notice at full length, is the label's tool tip while the notice shows.
    void setIdleNotice(const QString& text, const QString& detail = QString())
    {
        mIdleNotice = text;
        mIdleNoticeDetail = detail;
    }

signals:
    void signalUpdateProgress(int percentage);
    // The user cancels the attached final scan.
    void signalCancel();
    // The user asked to stop every scan and process of the queue.
    void signalCancelAll();
    // The user wants the saved image opened.
    void signalOpen();
    void signalSetPixmap(const QPixmap& pixmap);

public slots:
    // Empties the display. Carried out only for the attached run's own request (or without
    // sender and attached run) or with `fromRoughscan`: a run that was replaced must not clear
    // the display of the run that replaced it.
    void slotClearStatusWidget(bool fromRoughscan = false);
    // The sending run attaches itself.
    void slotInitAndConnect();
    void slotUpdateProgressPercentage(int percentage);
    void slotState(const QString& state);
    void slotSetProcessingFilterText(const QString& text);
    void slotSetBitmap(CqvBitmapBaseSPtr bitmap);
    // The process button: open, cancel this scan, or cancel all (Alt held, or the last scan).
    void slotProcessToggle();

private slots:
    void slotWebServiceOpenUrl();
    void slotSetToolTip(const QString& text);

private:
    void setUpForm();
    static SqvWebExportState webExportState();

    QPushButton* mProcessButton = nullptr;
    QPushButton* mWebServiceButton = nullptr;
    bool mCancelMode = true;
    CqvAnimatedLabel* mScannerPicture = nullptr;
    QLabel* mCountLabel = nullptr;
    QLabel* mTitleLabel = nullptr;
    QLabel* mStateLabel = nullptr;
    QLabel* mImageLabel = nullptr;
    QLabel* mProgressLabel = nullptr;
    QPointer<CqvProcessBase> mProcess;
    // The attached run is a final scan (its number in the batch is shown).
    bool mFinalScan = false;
    int mCurrentCount = 1;
    QString mIdleNotice;
    QString mIdleNoticeDetail;
    QProgressBar* mProgressBar = nullptr;
};
