#pragma once

#include "Image/qvBitmapBase.h"
#include "Image/qvBitmapHead.h"
#include "Image/qvPointT.h"
#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"
#include "Options/qvFocusInfo.h"
#include "Preview/Widget/qvPreviewPressListener.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QTransform>
#include <QtWidgets/QDialog>

#include <memory>

class CqvAnimatedLabel;
class CqvFocusValueSlider;
class CqvPrescan;
class CqvPreviewArea;
class CqvScanFrame;
class CqvSliderEdit;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The manual focus of a film scanner: a small area around the focus point is scanned with the
// previous focus value ("Before") and with the value the user sets on the slider ("After"), so
// the two can be compared. The user may pick another point in the preview, rescan, or let the
// scanner search the focus. OK gives the front frame the chosen value as its fixed focus;
// Cancel puts its focus record back.
//
// Focus values are the scanner's own units; the dialog shows them in millimetres by the
// scanner's vendor (the upper 16 bits of the scanner identifier).
class CqvScannerFocusPreviewDialog : public QDialog, public CqvPreviewPressListener
{
    Q_OBJECT
public:
    // `backup` is the front frame's focus record from before the dialog changed it.
    CqvScannerFocusPreviewDialog(CqvPreviewArea* previewArea, const SqvFocusInfo& backup, int scannerId,
        const QString& scannerSource, const CqvBitmapHead& scannerHead, int currentImageIndex,
        QWidget* parent = nullptr);
    ~CqvScannerFocusPreviewDialog() override;

    // Millimetres shown for a scanner focus value and back; the range matters for vendor 26
    // only. Unknown vendors read 0 both ways.
    static double focusValueToMm(int scannerId, double value, double minFocus, double maxFocus);
    static double mmToFocusValue(int scannerId, double mm, double minFocus, double maxFocus);
    // "mm" for the vendors with a millimetre scale, empty for the others.
    static QString focusUnit(int scannerId);
    // The area (inches) of a preview scan of `size` inches around `point`: centred on it, then
    // shifted, not shrunk, into the preview rectangle; a side longer than the preview's gets the
    // preview's extent.
    static CqvRectD previewScanArea(const CqvPointD& point, const CqvSizeD& size, const CqvRectD& previewRect);

    // A left-button press in the preview, at a position relative to the shown image;
    // `widgetUnderMouse` tells whether the press really was over the preview widget.
    void previewPressed(const CqvPointD& relative, bool widgetUnderMouse) override;
    // Scans the area around the focus point into the current target bitmap with the record's
    // focus; false when no scan could start (another one runs, no front frame).
    bool startScanForPreview(const SqvFocusInfo& focus, const CqvSizeT<int>& targetSize);

    double minFocusValue() const { return mMinFocus; }
    double maxFocusValue() const { return mMaxFocus; }
    double previousFocusValue() const { return mPreviousValue; }
    double currentFocusValue() const { return mCurrentValue; }
    CqvPointD focusPoint() const { return mFocusPoint; }
    bool isPickingPoint() const { return mPickingPoint; }
    CqvPrescan* runningScan() const { return mPrescan.get(); }
    const CqvBitmapBase* beforeBitmap() const { return mBeforeBitmap.get(); }
    const CqvBitmapBase* afterBitmap() const { return mAfterBitmap.get(); }
    // The area of the last preview scan, in inches.
    CqvRectD lastScanArea() const { return mLastScanArea; }
    CqvSliderEdit* sliderEdit() const { return mSliderEdit; }

signals:
    void signalQueuedUpdateAfterPreview();
    void signalShowCurrFocusValue(double mm);
    void signalEnableButtons(bool enabled);

public slots:
    void slotCurrValueInstantEdited(double mm);
    void slotPointButtonClicked();
    void slotUpdateButtonClicked();
    void slotAutoButtonClicked();
    void slotAutoFocusFinished(double focusValue);
    void slotUpdateAfterPreview();
    void slotAccepted();
    void slotRejected();
    // The slots a prescan run connects to its target.
    void slotSetBitmapBlock(CqvBitmapBaseSPtr bitmap, CqvRect rect);
    void slotBitmapComplete();
    void slotPrescanComplete();
    void slotClearStatus();
    void slotNewConnectionState(QString source, bool inUse, bool aborted);
    void slotSetBitmapBlockIR(CqvBitmapBaseSPtr bitmap, CqvRect rect);
    void slotIrBmpAvailable();
    void slotDeepstackedBmpAvailable();

private slots:
    void slotPrescanFailed();

private:
    void buildForm();
    void startBeforeScan();
    void startAfterScan();
    // Makes `target` the bitmap the scan fills and starts the scan with `value`.
    void startPreviewScan(CqvBitmapBase* target, double value);
    // Everything a finished, failed or refused scan leaves behind goes; the buttons come back.
    void finishScanState();
    void refreshPreviewLabel(const CqvBitmapBase* bitmap);
    CqvScanFrame* frontFrame() const;
    void setFrontFramePoint(const CqvPointD& point);

    QPointer<CqvPreviewArea> mPreviewArea;
    SqvFocusInfo mBackup;
    int mScannerId = 0;
    QString mScannerSource;
    CqvBitmapHead mScannerHead;
    int mCurrentImageIndex = 1;
    bool mPickingPoint = false;
    std::unique_ptr<CqvBitmapBase> mBeforeBitmap;
    std::unique_ptr<CqvBitmapBase> mAfterBitmap;
    CqvBitmapBase* mTarget = nullptr;
    std::unique_ptr<CqvPrescan> mPrescan;
    double mMinFocus = 0.0;
    double mMaxFocus = 0.0;
    double mPreviousValue = 0.0;
    double mCurrentValue = 0.0;
    CqvPointD mFocusPoint;
    QTransform mDisplayTransform;
    CqvRectD mLastScanArea;

    QLabel* mBeforePreview = nullptr;
    QLabel* mAfterPreview = nullptr;
    QLabel* mBeforeValue = nullptr;
    QLabel* mBeforeUnit = nullptr;
    QLabel* mCurrUnit = nullptr;
    CqvFocusValueSlider* mSlider = nullptr;
    QLineEdit* mValueEdit = nullptr;
    QProgressBar* mProgress = nullptr;
    QLabel* mStatus = nullptr;
    CqvAnimatedLabel* mAnimation = nullptr;
    QDialogButtonBox* mButtonBox = nullptr;
    QPushButton* mPointButton = nullptr;
    QPushButton* mUpdateButton = nullptr;
    QPushButton* mAutoButton = nullptr;
    CqvSliderEdit* mSliderEdit = nullptr;
};
