// The calibration sequence of CqvIT8AutoMgr: construction, transitions, Start and Stop, auto
// mode and the step slots. The measurement checks live in qvIT8AutoMgr.cpp.
#include "Calibration/qvIT8AutoMgr.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Colour/qvProfileBase.h"
#include "Dialog/qvGuiHelpers.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QDir>
#include <QtCore/QMetaType>

#include <algorithm>
#include <memory>

namespace {
CqvFilterOptions& options()
{
    return CqvFilterOptions::instance();
}

int targetType()
{
    return options().getIT8CalibrationMode();
}

// The patch and grey-row grids of the target type.
CqvChartMeasure chartMeasureFor(int type)
{
    // Type 1 has a 22 by 12 patch grid plus 24 grey patches, type 2 a 36 by 24 grid. The 24 by 12
    // grid is a single slide of the 3-slide target, which is why the measurement also needs the
    // slide index.
    if (type == 1) return CqvChartMeasure(type, 22, 12, 24, 1);
    if (type == 2) return CqvChartMeasure(type, 36, 24, 0, 0);
    return CqvChartMeasure(type, 24, 12, 0, 0);
}

// Start and end lines of a step slot.
struct SqvStepLog
{
    // The end line comes from the destructor, so early returns log it too. It is written after the
    // slot's nextStep call; since the next step of this object is queued, its start line follows
    // this end line. The pointers are stored uncopied, so pass string literals.
    explicit SqvStepLog(const char* slot, const char* endSuffix = "") : mSlot(slot), mEndSuffix(endSuffix)
    {
        qvDebug(QStringLiteral("CqvIT8AutoMgr::%1 start").arg(QLatin1String(mSlot)));
    }
    ~SqvStepLog() { qvDebug(QStringLiteral("CqvIT8AutoMgr::%1 end%2").arg(QLatin1String(mSlot), QLatin1String(mEndSuffix))); }
    const char* mSlot;
    const char* mEndSuffix;
};
} // namespace

// The chart grid is chosen here from the target type set at this moment, so a different type needs
// a new object. The 3-slide type forces auto mode whatever the argument says.
CqvIT8AutoMgr::CqvIT8AutoMgr(
    bool targetFillsPrescan, bool autoMode, bool useCustomName, const QString& iccName, QWidget* parent)
    : QObject(nullptr),
      mTargetFillsPrescan(targetFillsPrescan),
      mAutoMode(autoMode || targetType() == 3),
      mUseCustomName(useCustomName),
      mICCName(iccName),
      mParent(parent),
      mRefFileLocator(parent),
      mChartMeasure(chartMeasureFor(targetType())),
      mIT8Calibration(parent)
{
    // Qt must know this type by name to carry it as a signal argument through a queued connection.
    qRegisterMetaType<QPair<double, int>>("QPair<double,int>");
    // With queued connections a step slot returns to the event loop before the next one runs.
    // Direct ones would nest every following step inside nextStep of the one before.
    const auto queued = Qt::QueuedConnection;
    connect(this, &CqvIT8AutoMgr::signalSetupStateMachine, this, &CqvIT8AutoMgr::slotSetupStateMachine, queued);
    connect(this, &CqvIT8AutoMgr::signalFindFrameIT8, this, &CqvIT8AutoMgr::slotFindFrameIT8, queued);
    connect(this, &CqvIT8AutoMgr::signalReadBarCode, this, &CqvIT8AutoMgr::slotReadBarCode, queued);
    connect(this, &CqvIT8AutoMgr::signalGetReference, this, &CqvIT8AutoMgr::slotGetReference, queued);
    connect(this, &CqvIT8AutoMgr::signalMeasure, this, &CqvIT8AutoMgr::slotMeasure, queued);
    connect(this, &CqvIT8AutoMgr::signalCreateICC, this, &CqvIT8AutoMgr::slotCreateICC, queued);
    connect(this, &CqvIT8AutoMgr::signalAvgDeltaE, this, &CqvIT8AutoMgr::slotAvgDeltaE, queued);
    connect(this, &CqvIT8AutoMgr::signalSaveICC, this, &CqvIT8AutoMgr::slotSaveICC, queued);
    // Queued: the setup runs once the dialog and the preview manager have made their connections.
    emit signalSetupStateMachine();
}

CqvIT8AutoMgr::~CqvIT8AutoMgr()
{
    CqvFilterOptions& o = options();
    // The resolution bound is a shared option, so it must not outlast the calibration that set it.
    o.setIT8MinimumCalibrationZoomScanResolution(0.0);
    // A run closed while it waits (states 4 and 10) would leave input colour matching off.
    if (mState != 0 && mState != 14 && mState != 15) {
        // In state 0 nothing is saved yet, in 14 the new profile is active, and in 15 nextStep has
        // already restored the options. In any other state the saved values still have to go back.
        o.setCMSInputProfile(mSavedInputProfile);
        o.setCMSInputMatch(mSavedInputMatch);
    }
}

bool CqvIT8AutoMgr::canClose() const
{
    return mState == 0 || mState == 4 || mState == 10 || mState == 14 || mState == 15;
}

// 22 * 12 + 24 = 288 for type 1, 36 * 24 = 864 for type 2, 3 * 24 * 12 = 864 for type 3. An
// unknown type never counts as complete, so slotGetReference goes on to the loaded data.
bool CqvIT8AutoMgr::isReferenceComplete(const CqvReferenceMap& reference, int type)
{
    if (type == 1) return reference.size() >= 22 * 12 + 24;
    if (type == 2) return reference.size() >= 36 * 24;
    if (type == 3) return reference.size() >= 3 * 24 * 12;
    return false;
}

int CqvIT8AutoMgr::slideIndexOfBarCode(const QString& barCode)
{
    // Keeps the index size - 1 valid. For a code ending in 2 the result is 1; digitValue gives -1
    // for a letter, which the range test below rejects.
    if (barCode.isEmpty()) return -1;
    const int slide = barCode.at(barCode.size() - 1).digitValue();
    // Only the slides 1 to 3 exist; a 0 or a letter would otherwise be measured as slide -1.
    return slide >= 1 && slide <= 3 ? slide - 1 : -1;
}

double CqvIT8AutoMgr::minimumZoomResolution(int type, int advancedSizeClass)
{
    // For type 2 the bound follows the size class: 600 for class 1, 1200 for class 2, 300 for the
    // rest. Type 3 takes 1200 regardless of the class.
    if (type == 2) return advancedSizeClass == 1 ? 600.0 : advancedSizeClass == 2 ? 1200.0 : 300.0;
    if (type == 3) return 1200.0;
    return 0.0;
}

void CqvIT8AutoMgr::setMinimumZoomResolution()
{
    options().setIT8MinimumCalibrationZoomScanResolution(
        minimumZoomResolution(targetType(), CqvAutoFrameIT8::getAdvancedTargetSizeClass()));
}

// Just records the stop; the state changes when the caller goes on to nextStep. Callers mark the
// literal with QT_TR_NOOP because tr gets a variable here and the translation tools could not find
// the text otherwise.
void CqvIT8AutoMgr::stopWith(const char* text)
{
    mStopRequested = true;
    mErrorText = tr(text);
}

// Milder than stopWith: nextStep then goes to state 4 and keeps the tables, so the user can adjust
// the frame and press Start. If both flags are set, the stop wins.
void CqvIT8AutoMgr::retryWith(const char* text)
{
    mRetryRequested = true;
    mErrorText = tr(text);
}

// ---- transitions ------------------------------------------------------------------------

void CqvIT8AutoMgr::nextStep(bool restartFlag)
{
    CqvFilterOptions& o = options();
    // The order counts: the saved input profile and matching go back first, because resetData
    // clears them. resetData also sets the state to 0, so setState(15) is not swallowed as a
    // change to the same state. It leaves the error text alone, which stays readable in state 15.
    if (mStopRequested) {
        o.setCMSInputProfile(mSavedInputProfile);
        o.setCMSInputMatch(mSavedInputMatch);
        resetData();
        setState(15, restartFlag);
        mStopRequested = false;
        return;
    }
    // Input matching stays off while the run waits in state 4, as the next calibration bitmap
    // needs it that way too.
    if (mRetryRequested) {
        // Auto mode becomes true exactly for the 3-slide target.
        setAutoMode(false, true);
        setState(4, true);
        mRetryRequested = false;
        return;
    }
    int next = mState;
    switch (mState) {
    case 0:
        o.createIT8LogDirectory();
        // Saved before matching is switched off below; nextStep on a stop and the destructor rely
        // on these two values.
        mSavedInputMatch = int(o.getCMSInputMatch());
        mSavedInputProfile = o.getCMSInputProfile().getFilePath();
        // Prescans and the calibration bitmap are taken without input colour matching.
        o.setCMSInputMatch(0);
        // Without auto mode and with a target that fills the prescan, the run begins with the zoom
        // prescan. The other combinations begin with the overview.
        next = (mAutoMode || !mTargetFillsPrescan) ? 1 : 3;
        break;
    case 10: next = (mAutoMode || !mTargetFillsPrescan) ? 1 : 3; break;
    // A target that fills the prescan needs neither frame finding nor a zoom prescan, so the run
    // goes straight to the bitmap.
    case 1: next = mTargetFillsPrescan ? 5 : 2; break;
    case 2:
        // Must be set before state 3 requests the zoom prescan, which it is meant for.
        setMinimumZoomResolution();
        next = 3;
        break;
    // Auto mode takes the found frame as it is; otherwise state 4 lets the user adjust it until
    // Start.
    case 3: next = mAutoMode ? 5 : 4; break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8: next = mState + 1; break;
    // With slides still to measure, auto mode and more than one found frame, the run returns to
    // the overview by itself. Otherwise it waits in state 10 for Start.
    case 9: next = mAllSlidesMeasured ? 11 : (mAutoMode && mFoundFramesCount > 1) ? 1 : 10; break;
    case 11:
    case 12:
    case 13: next = mState + 1; break;
    // States 14 and 15 end the run, so a further nextStep call does nothing. slotReadBarCode
    // depends on this after a wrong target, where it calls nextStep a second time.
    default: return;
    }
    setState(next, restartFlag);
}

void CqvIT8AutoMgr::setState(int state, bool restartFlag)
{
    // Entering the current state again sends no signal and starts no request. The new state is
    // stored before the signals go out, so a receiver that asks getState or canClose sees it.
    if (state == mState) return;
    mState = state;
    emit signalStatus(mAutoMode, state);
    switch (state) {
    case 1:
        // On this path no zoom prescan follows and the overview itself is measured, so the
        // resolution bound has to be in place before the overview is requested.
        if (mTargetFillsPrescan && targetType() == 3) setMinimumZoomResolution();
        emit signalStartPrescanOverview();
        break;
    case 2: emit signalFindFrame(); break;
    case 3: emit signalStartPrescanZoom(); break;
    case 4:
        mWaitingForFrameAdjust = true;
        // Last with the auto flag false, so that the dialog ends with Start enabled.
        emit signalStatus(false, 4);
        break;
    case 5: emit signalGetBitmap(); break;
    case 6: emit signalFindFrameIT8(); break;
    case 7: emit signalReadBarCode(); break;
    case 8: emit signalGetReference(); break;
    case 9: emit signalMeasure(); break;
    case 10:
        // Tells startCalibration to go on from state 10 instead of beginning a new run.
        mWaitingForSlide = true;
        emit signalStatus(mAutoMode, 10);
        break;
    case 11: emit signalCreateICC(); break;
    case 12: emit signalAvgDeltaE(); break;
    case 13: emit signalSaveICC(); break;
    case 14: emit signalStatus(mAutoMode, 14); break;
    case 15:
        // Auto mode becomes true exactly for the 3-slide target.
        if (restartFlag) setAutoMode(false, true);
        emit signalStatus(mAutoMode, mState);
        break;
    default: break;
    }
}

// ---- Start, Stop, auto mode, setup and reset ----------------------------------------------

void CqvIT8AutoMgr::startCalibration()
{
    // A flag left from an earlier stop would send the nextStep call below straight to state 15.
    mStopRequested = false;
    mRetryRequested = false;
    mErrorText.clear();
    mBarCode.clear();
    // Reached when a slide's bar code could not be read: slotReadBarCode then asked for a retry,
    // which led to state 4.
    if (targetType() == 3 && mState == 4 && mTargetNotFound) {
        // The next bitmap is measured inside the frame the user placed, without automatic search.
        mTargetNotFound = false;
        mManualRetryOnce = true;
        setAutoMode(true, false);
        emit signalUpdateWizardImage();
    } else if (mWaitingForSlide) {
        mWaitingForSlide = false;
    } else if (mWaitingForFrameAdjust) {
        mWaitingForFrameAdjust = false;
    } else {
        // A new run; the loaded reference data and the measured slides stay.
        mState = 0;
        // Just the working tables go. slotGetReference fills mReference again from the loaded data
        // without another search.
        mReference.clear();
        mMean.clear();
        mStdDev.clear();
        mSlideIndex = 0;
    }
    nextStep(true);
}

void CqvIT8AutoMgr::stopCalibration()
{
    // Does not interrupt the step in progress; the stop takes effect when that step calls
    // nextStep, which restores the options and enters state 15.
    mStopRequested = true;
    mErrorText = tr("Cancelled by User");
    emit signalUserCancelRequested();
}

void CqvIT8AutoMgr::setAutoMode(bool on, bool restart)
{
    const bool autoMode = targetType() == 3 ? true : on;
    // An unchanged mode returns without signals or a restart. For the 3-slide target, whose mode
    // is forced on, a request to switch off ends here.
    if (autoMode == mAutoMode) return;
    mAutoMode = autoMode;
    emit signalIsAutoMode(mAutoMode);
    // The status signal below comes after the start, so it reports the state the run has just
    // entered.
    if (mAutoMode && restart) startCalibration();
    emit signalStatus(mAutoMode, mState);
}

void CqvIT8AutoMgr::slotSetupStateMachine()
{
    // Auto mode starts the run from here without a press of Start; otherwise the dialog is told
    // that state 0 is waiting.
    resetData();
    emit signalIsAutoMode(mAutoMode);
    if (mAutoMode)
        nextStep(true);
    else
        emit signalStatus(false, mState);
}

void CqvIT8AutoMgr::resetData()
{
    // Clears the loaded reference and the measured slides too, unlike a new run in
    // startCalibration. The saved input options are lost here, so a run in progress must restore
    // them before the call.
    mStopRequested = false;
    mRetryRequested = false;
    mAllSlidesMeasured = false;
    mWaitingForSlide = false;
    mWaitingForFrameAdjust = false;
    mTargetNotFound = false;
    mState = 0;
    mBarCode.clear();
    mSlideIndex = 0;
    mReference.clear();
    mMean.clear();
    mStdDev.clear();
    mSavedInputMatch = 0;
    mSavedInputProfile.clear();
    mFoundFramesCount = 0;
    mLoadedReference.clear();
    mManualRetryOnce = false;
    mMeasuredSlides.clear();
}

// ---- the steps ----------------------------------------------------------------------------

void CqvIT8AutoMgr::slotPrescanCompleted()
{
    SqvStepLog log("slotPrescanCompleted");
    // A prescan can also finish while no calibration is running. In state 0 nextStep would start
    // one, so the answer is ignored there and after an error.
    if (mState != 0 && mState != 15) nextStep(true);
}

void CqvIT8AutoMgr::slotPrescanError()
{
    // A failed prescan is handled like the wait for the next slide: the tables stay, and Start
    // requests the prescan again.
    setState(10, true);
}

void CqvIT8AutoMgr::slotCalibrationPrescanOmitted()
{
    setState(2, true);
}

void CqvIT8AutoMgr::slotFindFrameCompleted(bool isSuccessful, int foundFramesCount)
{
    SqvStepLog log("slotFindFrameCompleted");
    // Needed after the measurement, where a count above 1 lets auto mode go on to the next slide
    // by itself.
    mFoundFramesCount = foundFramesCount;
    if (!isSuccessful) {
        stopWith(QT_TR_NOOP("Error in FindFrame"));
        mTargetNotFound = true;
    }
    nextStep(true);
}

void CqvIT8AutoMgr::slotPreviewBitmap(const CqvPointD& origin, const CqvBitmapBaseSPtr& bitmap,
    const CqvRotatedRectD& frame, const CqvPolygonD& polygon, const CqvSizeD& resolution, bool transparency)
{
    SqvStepLog log("slotPreviewBitmap");
    // The bound has served its prescan; left in place it would still apply to later ones.
    options().setIT8MinimumCalibrationZoomScanResolution(0.0);
    if (!bitmap) {
        stopWith(QT_TR_NOOP("Error in Preview"));
    } else {
        // Auto mode cannot be switched off for type 3, so the one-time flag decides there whether
        // the corners are searched. It is cleared at once, so the next bitmap is searched
        // automatically again.
        const bool autoSearch = targetType() == 3 ? !mManualRetryOnce : mAutoMode;
        mManualRetryOnce = false;
        mAutoFrame.setInput(origin, bitmap, frame, polygon, resolution, transparency, autoSearch);
    }
    nextStep(true);
}

void CqvIT8AutoMgr::slotFindFrameIT8()
{
    SqvStepLog log("slotFindFrameIT8");
    mAutoFrame.findFrameIT8();
    // Four corners mean the target was found; any other count stops the run.
    if (mAutoFrame.getMeasuringPolygon().size() == 4) {
        emit signalFoundFrameCalibrationInches(mAutoFrame.getFrameInches());
        emit signalFoundCalibrationPolygonInches(mAutoFrame.getPolygonInches());
    } else {
        stopWith(QT_TR_NOOP("Error in FindFrameIT8"));
        mTargetNotFound = true;
    }
    nextStep(true);
}

void CqvIT8AutoMgr::abortWithMessage(const char* text, const char* informativeText)
{
    // Both callers run nextStep before this, so the input options are restored and state 15 is set
    // before the box opens.
    showMessageBox(mParent, tr("Warning"), tr(text), tr(informativeText), QString::fromLatin1(kWarningIconPath));
    emit signalAbortCalibration();
}

void CqvIT8AutoMgr::slotReadBarCode()
{
    SqvStepLog log("slotReadBarCode", ".");
    const QString previous = mBarCode;
    mBarCode = mAutoFrame.getBarCode();
    const int type = targetType();
    // Type 1 may go on without a bar code; the reference search then gets an empty one. The other
    // types need the code and ask for a retry.
    if (mBarCode.isEmpty() && type != 1) {
        retryWith(QT_TR_NOOP("No bar code available"));
        mTargetNotFound = true;
    } else if (type == 3) {
        mSlideIndex = slideIndexOfBarCode(mBarCode);
        if (mSlideIndex < 0) {
            stopWith(QT_TR_NOOP("Wrong target type"));
            nextStep(true);
            abortWithMessage(QT_TR_NOOP("Wrong IT8 target type!"),
                QT_TR_NOOP("Detected bar code does not match the chosen target type. Please restart the calibration."));
        } else {
            // The last character is the slide number, so without it the slides of one target share
            // a code: "AB2" and "AB3" both leave "AB". The comparison is skipped while there is no
            // previous code, as on the first slide.
            mBarCode.chop(1);
            if (!previous.isEmpty() && previous != mBarCode) {
                stopWith(QT_TR_NOOP("Different target types"));
                nextStep(true);
                abortWithMessage(QT_TR_NOOP("Different IT8 target type!"),
                    QT_TR_NOOP("Detected bar code differs! Please restart the calibration using targets with same bar code."));
            }
        }
    }
    emit signalBarCodeDetected(mBarCode);
    nextStep(true);
}

void CqvIT8AutoMgr::slotGetReference()
{
    SqvStepLog log("slotGetReference");
    // For the 3-slide target removeUnneededData has cut the reference down to the slides measured
    // so far. The next slide therefore finds it incomplete, and the missing entries are filled in
    // again from the loaded copy, without a second search.
    if (!isReferenceComplete(mReference, targetType())) {
        if (mLoadedReference.isEmpty()) {
            mRefFileLocator.findReference(mBarCode);
            mLoadedReference = mRefFileLocator.getReferenceData();
        }
        if (!mLoadedReference.isEmpty()) {
            for (auto it = mLoadedReference.cbegin(); it != mLoadedReference.cend(); ++it)
                if (!mReference.contains(it.key())) mReference.insert(it.key(), it.value());
        } else {
            // With a bar code the run goes on to the measurement, which fails on the empty table.
            mErrorText = tr("Error in Reference");
            mRetryRequested = mBarCode.isEmpty();
        }
    }
    nextStep(true);
}

void CqvIT8AutoMgr::slotMeasure()
{
    SqvStepLog log("slotMeasure");
    const int type = targetType();
    if (mReference.isEmpty()) {
        retryWith(QT_TR_NOOP("Error in Reference"));
        nextStep(true);
        return;
    }
    CqvPolygonD relative;
    // This slot owns the bitmap, so every return path frees it. The call also supplies the polygon
    // that the measurement needs with it.
    std::unique_ptr<CqvBitmapBase> bitmap(mAutoFrame.getMeasuringBitmap(&relative));
    if (!bitmap) {
        retryWith(QT_TR_NOOP("Error in Chart"));
        nextStep(true);
        return;
    }
    bool prunesRamps = type == 2 || type == 3;
    bool checksMeans = true;
    // Counted before the slide is judged: a failed slide is a measured slide too.
    mMeasuredSlides.insert(mSlideIndex);
    // The ramps and the average are judged on the whole target, so slides one and two skip both.
    // The set counts different slides: measuring slide 1 twice and slide 2 once gives 2, not 3.
    if (type == 3 && mMeasuredSlides.size() < 3) prunesRamps = checksMeans = false;

    CqvPatchValueMap means, deviations;
    // Stop may have been pressed while this step was queued; the measurement is then skipped.
    if (!mStopRequested && !mRetryRequested) {
        mChartMeasure.getMeanAndStdDev(bitmap.get(), relative, mSlideIndex, &means, &deviations);
        // A patch without pixels keeps its key with no values; a table of only such entries
        // measured nothing and would otherwise be reported as inhomogeneous patches.
        const bool measured = std::any_of(means.cbegin(), means.cend(), [](const std::vector<double>& m) { return !m.empty(); });
        // The checks form one chain, so the first failure names the error. The straight-line check
        // applies to targets with the Z grey scale, not to types 2 and 3.
        if (!measured)
            retryWith(QT_TR_NOOP("Error in Measurement"));
        else if (!checkPatchHomogenity(deviations))
            retryWith(QT_TR_NOOP("Error in Patch Homogeneity"));
        else if (type != 2 && type != 3 && !checkGrayScaleLinearity(means))
            retryWith(QT_TR_NOOP("Error in GrayScale Linearity"));
        // slotCreateICC needs both gamma values in a later step, when the bitmap no longer exists.
        mBitmapGamma = double(bitmap->getGamma());
        mProfileGamma = options().getGamma();
    }
    bitmap.reset();

    // A rejected slide is not merged into the kept tables; with logging on, its values are written
    // out for inspection.
    if (mStopRequested || mRetryRequested) {
        const CqvFilterOptions& o = options();
        if (o.getLogIT8() && !o.getIT8LogDirectory().isEmpty())
            writeIT8MeasurementFiles(mReference, means, deviations, o.getIT8LogDirectory() + QDir::separator());
    } else {
        for (auto it = means.cbegin(); it != means.cend(); ++it)
            if (!mMean.contains(it.key())) mMean.insert(it.key(), it.value());
        for (auto it = deviations.cbegin(); it != deviations.cend(); ++it)
            if (!mStdDev.contains(it.key())) mStdDev.insert(it.key(), it.value());
        // The merge above has to come first, because this call keeps just the patches that have a
        // mean. The ramps follow, and the average is taken last, over what they leave.
        removeUnneededData();
        if (prunesRamps) removeOutOfOrderPatches();
        if (checksMeans && !checkPatchHomogenity()) retryWith(QT_TR_NOOP("Error in mean patch homogeneity"));
        if (!mRetryRequested) {
            if (type == 3) {
                emit signalTargetPageReady(mSlideIndex);
                // Slides may come in any order; the profile step waits until all three different
                // ones are in the set.
                if (mMeasuredSlides.size() == 3) mAllSlidesMeasured = true;
            } else {
                mAllSlidesMeasured = true;
            }
        }
    }
    nextStep(true);
}

void CqvIT8AutoMgr::slotCreateICC()
{
    SqvStepLog log("slotCreateICC");
    // Works on the merged and pruned tables of the whole target. A failure stops the run, so the
    // previous input profile is restored.
    if (!mIT8Calibration.createICC(mReference, mMean, mStdDev, mBitmapGamma, mProfileGamma))
        stopWith(QT_TR_NOOP("Error in CreateICC"));
    nextStep(true);
}

void CqvIT8AutoMgr::slotAvgDeltaE()
{
    SqvStepLog log("slotAvgDeltaE");
    const std::pair<double, int> result = mIT8Calibration.averageDeltaE();
    // A value of 3.2 is shown and the run goes on to saving; 6.0, 0 or NaN ends it in state 15
    // before a profile is saved.
    if (isAcceptedDeltaE(result.first))
        emit signalShowDeltaEDialog(qMakePair(result.first, result.second));
    else
        stopWith(QT_TR_NOOP("Too large Delta-E"));
    nextStep(true);
}

void CqvIT8AutoMgr::slotSaveICC()
{
    CqvFilterOptions& o = options();
    QString name = mICCName;
    // The letter is changed in the local copy, so mICCName keeps the proposed name. The size test
    // protects the access to the fourth character.
    const bool kodachrome = mRefFileLocator.isKodachrome();
    // "QV_T (...)": the fourth character is the scan-mode letter.
    if (kodachrome && name.size() > 3) name[3] = QLatin1Char('K');
    if (!mIT8Calibration.saveICC(name, mUseCustomName)) {
        stopWith(QT_TR_NOOP("Error in SaveICC"));
    } else {
        // A saved profile without a name cannot be activated, so this counts as an error although
        // saveICC succeeded.
        const QString profile = mIT8Calibration.getProfileName();
        if (profile.isEmpty()) {
            stopWith(QT_TR_NOOP("Error in ActivateICC"));
        } else {
            // Has to happen before the matching is set below, which depends on a valid internal
            // profile: 1 with one, otherwise the value from before the run.
            if (!o.getCMSInternalProfile().isValid() && o.getStandardWorkingProfile().isValid())
                o.setCMSInternalProfile(o.getStandardWorkingProfile().getFilePath());
            // The preview manager switches the film type first, so the profile lands in the
            // Kodachrome slot.
            if (kodachrome) emit signalTriggerKodachrome();
            o.setCMSInputProfile(profile);
            o.setCMSInputMatch(o.getCMSInternalProfile().isValid() ? 1 : mSavedInputMatch);
        }
    }
    if (o.getLogIT8() && !o.getIT8LogDirectory().isEmpty()) NqvSystem::openWithDefaultApplication(o.getIT8LogDirectory());
    // With false, a failure here enters state 15 without touching auto mode. On success the step
    // leads to state 14 and the new input profile stays active.
    nextStep(false);
}
