#pragma once

#include "Image/qvBitmapBase.h"
#include "Preview/Bitmaps/qvPreviewAction.h"

#include <QtCore/QString>

#include <string>

class CqvControl;
class QTimer;

// An action that runs a private chain: the front frame's chain less the costly and local
// filters and, but for the histogram-of-everything type, everything from the requested filter
// on, so that its output is what that filter sees.
class CqvPreviewActionPip : public CqvPreviewAction
{
    Q_OBJECT

public:
    // Types with their own rules: 10 and 21 start late (the output histograms), 11 to 13 send
    // colour mode 3, 21 keeps the automatic contrast and ends before the monitor conversion.
    static constexpr int kTypeHistogram = 10;
    static constexpr int kTypeOutputHistogram = 21;
    static constexpr int kStartingDelayMs = 500;

    CqvPreviewActionPip(CqvPreviewBitmapsContext* previewArea, const QString& filterName, int actionType);
    ~CqvPreviewActionPip() override;

    int getActionType() const override { return mActionType; }
    void start() override;
    void setStartingDelay(int milliseconds);
    const std::string& getControlID() const { return mControlID; }
    const QString& getFilterName() const { return mFilterName; }
    int getColorMode() const { return mColorMode; }

signals:
    void signalQueuedSendImages(CqvBitmapBaseSPtr fullyProcessedBitmapSPtr, CqvBitmapBaseSPtr intermediateBitmapSPtr);

public slots:
    void slotCtrlThreadHasFinished(bool isOk);
    virtual void slotProcessedBitmapsReady(
        CqvBitmapBaseSPtr fullyProcessedBitmapSPtr, CqvBitmapBaseSPtr intermediateBitmapSPtr) = 0;
    virtual void slotStartFromTimer() = 0;

protected:
    CqvControl* getPrivateControl() const;
    // Installs the reduced chain in the private control; false without control or frame.
    bool prepareProcessList();
    // Hands the input to the private control and starts it without waiting; the bitmap is the
    // control's (or deleted) afterwards. False when nothing started.
    bool runPrivateControl(CqvBitmapBase* input);

    std::string mControlID;
    QString mFilterName;
    int mActionType = 0;
    int mColorMode = 0;
    QTimer* mStartingTimer = nullptr;
};
