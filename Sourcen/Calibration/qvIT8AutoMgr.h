#pragma once

#include "Calibration/qvAutoFrameIT8.h"
#include "Calibration/qvIT8Calibration.h"
#include "Calibration/qvRefFileLocator.h"
#include "Colour/qvChartMeasure.h"
#include "Colour/qvReferencePatch.h"

#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QSet>
#include <QtCore/QString>

class QWidget;

// One automatic IT8 scanner calibration, from the first prescan to the activated scanner
// profile, as a machine of sixteen numbered states: 0 idle, 1 overview prescan, 2 frame
// finding, 3 zoom prescan, 4 wait for the frame, 5 calibration bitmap, 6 target corners, 7 bar
// code, 8 reference data, 9 measurement, 10 wait for the next slide, 11 profile, 12 average
// colour difference, 13 save and activate, 14 succeeded, 15 error. It never drives the scanner:
// the preview manager answers its requests with queued signals; its own steps are chained
// through queued self-connections, so the event loop runs between two steps. GUI thread only.
class CqvIT8AutoMgr : public QObject
{
    Q_OBJECT

public:
    // targetFillsPrescan: the target fills the whole prescan (a holder of its size), so the
    // prescan itself is measured; autoMode: the option IT8UseFindFrame; useCustomName: the user
    // names the profile; iccName: the proposed profile file name; parent: the calibration
    // dialog, parent of the dialogs the sequence opens (the object itself has no parent).
    explicit CqvIT8AutoMgr(bool targetFillsPrescan = false, bool autoMode = false, bool useCustomName = false,
        const QString& iccName = QString(), QWidget* parent = nullptr);
    ~CqvIT8AutoMgr() override;

    void startCalibration();
    void stopCalibration();
    // The "Auto IT8" check box: (checked, true). The 3-slide target is always in auto mode.
    void setAutoMode(bool on, bool restart);
    // Only between steps: in the states 0, 4, 10, 14 and 15.
    bool canClose() const;
    bool isAutoMode() const { return mAutoMode; }
    bool isTargetNotFound() const { return mTargetNotFound; }
    QString getErrorText() const { return mErrorText; }
    int getMeasuredSlideCount() const { return mMeasuredSlides.size(); }
    int getState() const { return mState; }
    // The slide positions of a multi-slide holder, told by the preview manager.
    void setFoundFramesCount(int count) { mFoundFramesCount = count; }

    void setTables(const CqvReferenceMap& reference, const CqvPatchValueMap& mean, const CqvPatchValueMap& stdDev);
    const CqvReferenceMap& getReference() const { return mReference; }
    const CqvPatchValueMap& getMean() const { return mMean; }
    const CqvPatchValueMap& getStdDev() const { return mStdDev; }

    // ---- measurement checks (qvIT8AutoMgr.cpp) ----
    // No channel's largest deviation in the new table is above 0.09 (the patches the target
    // type leaves out do not count); the error line names the first patch with that value.
    bool checkPatchHomogenity(const CqvPatchValueMap& stdDev);
    // Z1 .. Z18 of the new mean table fall on straight lines over the reference Y, one per
    // channel, with correlation at least 0.9 and slope 0.001 .. 0.1.
    bool checkGrayScaleLinearity(const CqvPatchValueMap& mean);
    // Drops reference and deviation entries that have no mean.
    void removeUnneededData();
    // Removes patches that break the order of the advanced targets' colour ramps.
    void removeOutOfOrderPatches();
    // The mean deviation per channel over the kept tables is within 0.03 (types 2 and 3) or
    // 0.02 (others).
    bool checkPatchHomogenity();
    void removePatch(const CqvPatchKey& key);

    // Whether the homogeneity checks leave the patch out for the IT8 target type.
    static bool isLeftOutOfHomogenity(const CqvPatchKey& key, int targetType);
    // The reference table of a whole target: 288 entries (type 1), 864 (types 2 and 3).
    static bool isReferenceComplete(const CqvReferenceMap& reference, int targetType);
    // The average colour difference that lets the profile be saved: 0 < deltaE < 6 (NaN fails).
    static bool isAcceptedDeltaE(double deltaE) { return deltaE > 0.0 && deltaE < 6.0; }
    // The 0-based slide of a 3-slide target's bar code (its last character 1 to 3); -1 for
    // any other last character or an empty value.
    static int slideIndexOfBarCode(const QString& barCode);
    // The lower bound of the zoom prescan's resolution in pixels per inch (0 = none).
    static double minimumZoomResolution(int targetType, int advancedSizeClass);

signals:
    void signalShowDeltaEDialog(QPair<double, int> result);
    void signalSetupStateMachine();
    void signalIsAutoMode(bool on);
    void signalStatus(bool autoFlag, int state);
    void signalStartPrescanOverview();
    void signalFindFrame();
    void signalStartPrescanZoom();
    void signalGetBitmap();
    void signalFindFrameIT8();
    void signalFoundFrameCalibrationInches(CqvRotatedRectD frame);
    void signalFoundCalibrationPolygonInches(CqvPolygonD polygon);
    void signalReadBarCode();
    void signalGetReference();
    void signalMeasure();
    void signalCreateICC();
    void signalAvgDeltaE();
    void signalSaveICC();
    void signalTriggerKodachrome();
    void signalBarCodeDetected(QString barCode);
    void signalUserCancelRequested();
    void signalTargetPageReady(int slideIndex);
    void signalAbortCalibration();
    void signalUpdateWizardImage();

private slots:
    void slotSetupStateMachine();
    void slotPrescanCompleted();
    void slotPrescanError();
    void slotFindFrameCompleted(bool isSuccessful, int foundFramesCount);
    void slotCalibrationPrescanOmitted();
    void slotPreviewBitmap(const CqvPointD& origin, const CqvBitmapBaseSPtr& bitmap, const CqvRotatedRectD& frame,
        const CqvPolygonD& polygon, const CqvSizeD& resolution, bool transparency);
    void slotFindFrameIT8();
    void slotReadBarCode();
    void slotGetReference();
    void slotMeasure();
    void slotCreateICC();
    void slotAvgDeltaE();
    void slotSaveICC();

private:
    // ---- the sequence (qvIT8AutoMgrSequence.cpp) ----
    void nextStep(bool restartFlag);
    void setState(int state, bool restartFlag);
    void resetData();
    void setMinimumZoomResolution();
    void stopWith(const char* text);
    void retryWith(const char* text);
    // The message box of a wrong or different target, then the dialog closes.
    void abortWithMessage(const char* text, const char* informativeText);

    // ---- measurement checks ----
    // Column c of rows A to X: each patch at most (falling) or at least (rising) the previous one.
    void removeOutOfOrderInColumn(int column, bool falling);
    // Row r of slide 3 (columns 49 to 72) falls; row C only in the channels 1 and 2.
    void removeOutOfOrderInRow(int row);
    void removeReportedPatch(const CqvPatchKey& key);

    bool mTargetFillsPrescan = false;
    bool mAutoMode = false;
    bool mUseCustomName = false;
    QString mICCName;
    QWidget* mParent = nullptr;
    CqvAutoFrameIT8 mAutoFrame;
    CqvRefFileLocator mRefFileLocator;
    CqvChartMeasure mChartMeasure;
    CqvIT8Calibration mIT8Calibration;
    QSet<int> mMeasuredSlides;
    int mFoundFramesCount = 0;
    bool mStopRequested = false;
    bool mRetryRequested = false;
    bool mAllSlidesMeasured = false;
    bool mWaitingForSlide = false;
    bool mWaitingForFrameAdjust = false;
    bool mTargetNotFound = false;
    QString mErrorText;
    int mState = 0;
    QString mBarCode;
    int mSlideIndex = 0;
    CqvReferenceMap mLoadedReference;
    CqvReferenceMap mReference;
    CqvPatchValueMap mMean;
    CqvPatchValueMap mStdDev;
    double mBitmapGamma = 0.0;
    double mProfileGamma = 0.0;
    int mSavedInputMatch = 0;
    QString mSavedInputProfile;
    bool mManualRetryOnce = false;
};
