#pragma once

#include "Image/qvBitmapBase.h"
#include "Image/qvPolygonT.h"

#include <QtCore/QPointer>
#include <QtCore/QThread>

#include <atomic>
#include <memory>
#include <string>

class CqvControl;
class CqvFilterGradation;
class CqvScanFrame;

// Computes a frame's image automatics off the main thread: the frame's chain up to the
// gradation runs on a private control over the frame's image, and the result goes to the
// gradation's panel as an automatic-adjustment request. Panels live on the GUI thread, so the
// request reaches the panel there.
//
// The frame stops its calculators before it goes (its reset cancels their controls and waits
// for them), so a run never reads a destroyed frame. The calculator deletes itself, and its
// control with it, once its thread has finished.
class CqvImageAutomaticsCalculator : public QThread
{
    Q_OBJECT

public:
    // On the main thread: takes the frame's gradation and a copy of its chain cut before the
    // gradation, without the filters that the automatics must not see.
    CqvImageAutomaticsCalculator(CqvScanFrame* frame, int kind);
    ~CqvImageAutomaticsCalculator() override;

    // Ends the run under way after its current phase.
    void cancel();
    bool hasControl() const { return mControl != nullptr; }
    const std::string& getControlID() const { return mControlID; }

public slots:
    void slotScanFrameDestroyed();

protected:
    void run() override;

private:
    std::atomic<CqvScanFrame*> mFrame {nullptr};
    QPointer<CqvFilterGradation> mGradation;
    bool mHasGradation = false;
    int mKind = 0;
    std::string mControlID;
    CqvControl* mControl = nullptr;
    std::unique_ptr<CqvBitmapBase> mInput;
    CqvPolygonD mPolygon;
    CqvBitmapBaseSPtr mResult;
};
