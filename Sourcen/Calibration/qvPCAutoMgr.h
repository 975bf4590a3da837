#pragma once

#include "Calibration/qvAutoFramePC.h"
#include "Calibration/qvPCCalibration.h"
#include "Calibration/qvReferenceFilePC.h"
#include "Colour/qvChartMeasure.h"
#include "Colour/qvReferencePatch.h"

#include <QtCore/QObject>
#include <QtCore/QString>

class CqvBitmapBase;
class QWidget;

// One automatic printer calibration, from the prescans of the printed and scanned target to
// the printer profile saved and made the output profile, as a machine of fifteen numbered
// states: 0 idle, 1 overview prescan, 2 frame finding, 3 zoom prescan, 4 prescan bitmap, 5
// printed target, 6 reference, 7 measurement, 8 pre-check and wait for the processing page, 9
// start of the profile creation, 10 creation running, 11 colour differences, 12 save and
// activate, 13 finished, 14 failed or cancelled. The preview manager answers its requests with
// queued signals; its own steps are chained through queued self-connections. GUI thread only
// (the profile creation runs on the builder's worker thread).
class CqvPCAutoMgr : public QObject
{
    Q_OBJECT

public:
    // autoMode: a run starts with the overview prescan and frame finding; parent: parent of
    // the message and question boxes (the object itself has no parent).
    CqvPCAutoMgr(bool autoMode, QWidget* parent);
    ~CqvPCAutoMgr() override;

    void initiate();
    // The Retry of the pre-check: the same reset, always followed by the first step.
    void restartRun();
    // Closing is allowed after a failure text, and in the states 0, 13 and 14.
    bool mayClose() const;

    int getState() const { return mState; }
    bool isAutoMode() const { return mAutoMode; }
    QString getErrorText() const { return mErrorText; }
    const CqvReferenceMap& getReference() const { return mReference; }
    const CqvPatchValueMap& getMean() const { return mMean; }
    const CqvPatchValueMap& getStdDev() const { return mStdDev; }
    void setTables(const CqvReferenceMap& reference, const CqvPatchValueMap& mean, const CqvPatchValueMap& stdDev);
    CqvPCCalibration& calibration() { return mPCCalibration; }
    // The state becomes `state` when it differs: announced, then its entry action.
    void setState(int state);

    // ---- measurement checks ----
    // The mean deviation per channel over the reference positions at most 0.05 and the largest
    // at most 0.5; false for empty tables, no deviations or a value that is not finite.
    bool checkPatchHomogeneity() const;
    // Patches 0..3 of row 0 below L 35, patches 4..7 above L 85.
    bool areFirstEightPatchesValid() const;
    // The mean table turned half round: (column, row) -> (26 - column, 37 - row).
    void turnMeanValues();
    // The bitmap in place from linear to display gamma, through the colour management from the
    // input profile to the internal working profile, and back to linear.
    static void prepareTargetBitmap(CqvBitmapBase* bitmap);

signals:
    void signalStatus(bool autoFlag, int state);
    void signalStartPrescanOverview();
    void signalFindFrame();
    void signalStartPrescanZoom();
    void signalGetBitmap();
    void signalFindFramePC();
    void signalFoundFrameCalibrationInches(CqvRotatedRectD frame);
    void signalFoundCalibrationPolygonInches(CqvPolygonD polygon);
    void signalGetReference();
    void signalMeasure();
    void signalCreateICC();
    void signalAvgDeltaE();
    void signalSaveICC();
    void signalUserCancelRequested();
    void signalAfterMeasureReached();
    void signalContinueRun();
    void signalICCStarted();
    void signalContinueAfterICC();
    void signalProgressToUI(int percent, QString phaseText);
    void signalCancelProcessing();
    void signalSavingSuccess(bool saved);
    void signalShowStatus(QString text);

public slots:
    void slotErrorOccurred();

private slots:
    void slotPrescanCompleted();
    void slotFindFrameCompleted(bool isSuccessful, int foundFramesCount);
    void slotPreviewBitmap(const CqvPointD& origin, const CqvBitmapBaseSPtr& bitmap, const CqvRotatedRectD& frame,
        const CqvPolygonD& polygon, const CqvSizeD& resolution, bool transparency);
    void slotFindFrame();
    void slotGetReference();
    void slotMeasure();
    void slotContinueRunAfterMeasure();
    void slotCreateICC();
    void slotContinueAfterICC();
    void slotAvgDeltaE();
    void slotSaveAndActivateICC();

private:
    void nextStep();
    void resetRun();
    void fail(const char* text);
    void enterFailed();
    void checkFirstEightPatches();

    bool mAutoMode = false;
    QWidget* mParent = nullptr;
    CqvAutoFramePC mAutoFrame;
    CqvReferenceFilePC mReferenceFile;
    CqvChartMeasure mChartMeasure;
    CqvPCCalibration mPCCalibration;
    bool mErrorFlag = false;
    QString mErrorText;
    int mState = 0;
    CqvReferenceMap mReference;
    CqvPatchValueMap mMean;
    CqvPatchValueMap mStdDev;
};
