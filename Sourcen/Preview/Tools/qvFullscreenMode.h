#pragma once

#include "Image/qvBitmapBase.h"
#include "Image/qvBitmapHead.h"
#include "Image/qvPointT.h"
#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <string>
#include <vector>

class CqvControl;
class CqvPrescan;
class CqvPreviewArea;
class CqvScanFrame;
class CqvStatusWidget;
class QAction;
class QLabel;
class QMenu;
class QMouseEvent;
class QProgressDialog;
class QPropertyAnimation;

enum EqvFullscreenMode : int
{
    EqvFullscreenMode_Fullscreen = 0,
    EqvFullscreenMode_LightsOff = 1
};

// A frameless window over the whole screen that shows the preview area's front frame alone:
// fully processed by a private chain and scaled to the screen (full-screen mode), or the
// preview image of the frame where it sits on screen with everything around it in a background
// colour (lights off). The pixels of the full-screen mode come from the processed 100 % preview
// when it is shown, else from the frame's 100 % bitmap, else from a scan of its own, whose
// strips arrive in slots named as the preview area's. The window deletes itself when it closes
// and writes its background settings into the preferences group "PreviewUI" when it goes.
// GUI thread only; the private chain runs on a control thread and hands its result back queued.
class CqvFullscreenMode : public QWidget
{
    Q_OBJECT

public:
    // The preview area's front frame at construction is the frame shown.
    CqvFullscreenMode(EqvFullscreenMode mode, CqvPreviewArea* previewArea, const QString& firstSource,
        const CqvBitmapHead& scannerHeader, const QString& secondSource, int scanOption,
        CqvStatusWidget* statusWidget);
    ~CqvFullscreenMode() override;

    void startFullscreen();
    void startLightsOff();

    // The defects of the error bitmap marked into the shown image.
    void markErrorsForFullScreen(const CqvBitmapBase* bitmap, bool infrared);
    // The first iQLR part (infrared) or the first QLR filter of the control learns that it runs
    // for the full screen, when the control holds it.
    void prepareQLRFilter(CqvControl* control, bool infrared);
    void reallocateFullscreenBitmap(
        const CqvSizeT<int>& size, const QPair<double, double>& resolution, const QPair<double, double>& origin);
    void reallocateFullscreenBitmapIR(
        const CqvSizeT<int>& size, const QPair<double, double>& resolution, const QPair<double, double>& origin);
    // False when a scan exists already, the front frame has no output geometry or the scan
    // could not be set up.
    bool startScanForFullscreen(bool infrared);

    // The stored settings: the user colour as "R,G,B,A" and the mode 0 to 5.
    void setBackgroundColors(const QString& userColor, int mode);
    void setBackgroundColorMode(int index);

    EqvFullscreenMode getMode() const { return mMode; }
    int getBackgroundColorMode() const { return mBackgroundColorMode; }
    QRgb getBackgroundColor(int index) const;
    QMenu* getBackgroundMenu() const { return mBackgroundMenu; }
    const QList<QAction*>& getBackgroundActions() const { return mBackgroundActions; }
    const CqvBitmapBase* getFullscreenBitmap() const { return mFullscreenBitmap; }
    const CqvBitmapBase* getFullscreenBitmapIR() const { return mFullscreenBitmapIR; }
    CqvPrescan* getPrescan() const { return mPrescan; }
    QProgressDialog* getProgressDialog() const;
    QLabel* getInfoLabel() const;
    QLabel* getImageLabel() const { return mImageLabel; }
    QLabel* getLightsOffLabel() const { return mLightsOffLabel; }
    const QImage& getLightsOffDisplayImage() const { return mLightsOffDisplayImage; }
    QPropertyAnimation* getFadeOutAnimation() const { return mFadeOutAnimation; }
    // The image has been shown (or the background alone, when there is none).
    bool isShown() const { return mShown; }

    // The user colour's text form: "R,G,B,A" in decimal.
    static QString colorToSettingsText(QRgb color);
    // Replaces the standard colour dialog (tests); the function returns an invalid colour for
    // a cancel.
    using ColorChooser = QColor (*)(const QColor& initial);
    static void setColorChooser(ColorChooser chooser);

signals:
    void signalCloseProgressDialog();

public slots:
    void slotChangeBackgroundColor();
    void slotEscapeReleased();
    void slotShowImage(bool success);
    void slotCloseFullscreenMode();
    void slotSetBitmapBlock(CqvBitmapBaseSPtr bitmap, CqvRect rect);
    void slotSetBitmapBlockIR(CqvBitmapBaseSPtr bitmap, CqvRect rect);
    void slotIrBmpAvailable();
    void slotPrescanComplete();
    // What the prescan also reaches on the preview area; here they only end a scan that
    // stopped without completing.
    void slotBitmapComplete();
    void slotNewConnectionState(QString source, bool inUse, bool aborted);
    void slotDeepstackedBmpAvailable();
    void slotClearStatus();

private slots:
    // The scan failed or its start failed: no image will come.
    void slotPrescanFailed();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void initialise();
    void chooseOwnColor();
    void showProgressDialog();
    // The private chain over the copied or scanned bitmap; without a bitmap or a control the
    // window shows the background alone.
    void startProcessing();
    // Nothing to process or the processing could not start: the dialog goes, the window shows
    // the background and the hint.
    void endWithoutImage();
    void markDefectsOfFrame();
    void showFullscreenImage();
    void prepareLightsOffImage();
    void showWindowWithHint();
    void createInfoLabel();
    void startClosing();
    void clearStatusWidget();
    void removeControl();

    bool mInitialised = false;
    EqvFullscreenMode mMode = EqvFullscreenMode_Fullscreen;
    CqvBitmapBase* mFullscreenBitmap = nullptr;
    CqvBitmapBase* mFullscreenBitmapIR = nullptr;
    QPointer<CqvPreviewArea> mPreviewArea;
    QPointer<CqvScanFrame> mScanFrame;
    QString mScanSources[2];
    CqvBitmapHead mScannerHeader;
    int mScanOption = 0;
    QPointer<CqvStatusWidget> mStatusWidget;
    CqvPrescan* mPrescan = nullptr;
    std::string mControlID;
    QMenu* mBackgroundMenu = nullptr;
    QList<QAction*> mBackgroundActions;
    int mBackgroundColorMode = 0;
    std::vector<QRgb> mBackgroundColors;
    QPointer<QLabel> mInfoLabel;
    QLabel* mImageLabel = nullptr;
    QImage mLightsOffImage;
    QImage mLightsOffDisplayImage;
    QLabel* mLightsOffLabel = nullptr;
    QPropertyAnimation* mFadeOutAnimation = nullptr;
    QPointer<QProgressDialog> mProgressDialog;
    bool mShown = false;
};

Q_DECLARE_METATYPE(EqvFullscreenMode)
