/*
 * Drives the printer calibration from the prescan to the saved profile as a chain of numbered
 * states. nextStep() picks the next state, setState() announces it and sends the signal that
 * starts its work, and the slot that takes the result calls nextStep() again. States 1 to 4 are
 * carried out by receivers of the signals, 5 to 7, 9, 11 and 12 by the class's own slots, while 8
 * and 10 wait for a call to go on. Trouble is noted by fail(), and the nextStep() after it turns
 * the note into state 14.
 */
#include "Calibration/qvPCAutoMgr.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Colour/qvProfileBase.h"
#include "Dialog/qvGuiHelpers.h"
#include "Filters/qvFilterCMS.h"
#include "Filters/qvFilterGamma.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"

#include <atomic>
#include <cmath>
#include <memory>

namespace {
// The homogeneity limits are single-precision constants: 0.05 is 0.05000000074505806 here.
const double kMaxAverageDeviation = double(0.05f);
const double kMaxDeviation = double(0.5f);
// The pre-check: the four black patches lie below, the four white ones above these L values.
constexpr double kBlackLimit = 35.0;
constexpr double kWhiteLimit = 85.0;
// The grid that CqvPC1Print derives for 1008 patches. Both have to agree, or cells are measured
// and turned at wrong positions; the 27 x 38 = 1026 cells are 18 more than there are patches.
constexpr int kColumns = 27;
constexpr int kRows = 38;
const char kUserCancelled[] = QT_TRANSLATE_NOOP("CqvPCAutoMgr", "Target not found and user cancelled.");

// One temporary filter run through all its phases on the bitmap in place.
void runInPlace(CqvFilterBase& filter, const CqvParameterSet& parameters, CqvBitmapBase* bitmap)
{
    // The bitmap is input and output at once, so the caller's pixels are replaced. Parameters and
    // setup have to precede the four phases.
    std::vector<CqvBitmapBase*> inputs {bitmap};
    std::vector<CqvBitmapBase*> outputs {bitmap};
    filter.setParameter(parameters);
    filter.setupForRun(inputs);
    filter.executePre(inputs, outputs);
    filter.executeMain(inputs, outputs);
    filter.executePost(inputs, outputs);
    filter.executePostFull(inputs, outputs);
}

void runGamma(CqvBitmapBase* bitmap, double gammaIn, double gammaOut)
{
    // Declared before the filter that is given its address, so that it is destroyed after it.
    std::atomic<bool> neverCancelled {false};
    CqvFilterGamma gamma(QStringLiteral("mGammaFilterPC"), &neverCancelled);
    CqvParameterSet parameters;
    // The stated input gamma, not the bitmap's own.
    parameters.setValue("UseBmpGamma", false);
    parameters.setValue("GammaIn", gammaIn);
    parameters.setValue("GammaOut", gammaOut);
    runInPlace(gamma, parameters, bitmap);
}
} // namespace

CqvPCAutoMgr::CqvPCAutoMgr(bool autoMode, QWidget* parent)
    : QObject(nullptr),
      mAutoMode(autoMode),
      mParent(parent),
      mChartMeasure(EqvChartType_PrinterTarget, kColumns, kRows, 0, 1),
      mPCCalibration(parent)
{
    // Queued, so that a step starts from the event loop once the nextStep() leading to it has
    // returned. With direct calls the steps would nest inside one another and the window could not
    // repaint between them.
    const auto queued = Qt::QueuedConnection;
    connect(this, &CqvPCAutoMgr::signalFindFramePC, this, &CqvPCAutoMgr::slotFindFrame, queued);
    connect(this, &CqvPCAutoMgr::signalGetReference, this, &CqvPCAutoMgr::slotGetReference, queued);
    connect(this, &CqvPCAutoMgr::signalMeasure, this, &CqvPCAutoMgr::slotMeasure, queued);
    connect(this, &CqvPCAutoMgr::signalCreateICC, this, &CqvPCAutoMgr::slotCreateICC, queued);
    connect(this, &CqvPCAutoMgr::signalAvgDeltaE, this, &CqvPCAutoMgr::slotAvgDeltaE, queued);
    connect(this, &CqvPCAutoMgr::signalSaveICC, this, &CqvPCAutoMgr::slotSaveAndActivateICC, queued);
    connect(this, &CqvPCAutoMgr::signalContinueRun, this, &CqvPCAutoMgr::slotContinueRunAfterMeasure);
    connect(&mPCCalibration, &CqvPCCalibration::signalProgressToUI, this, &CqvPCAutoMgr::signalProgressToUI);
    // The builder's cancel slot is not public: reached by its signature.
    connect(this, SIGNAL(signalCancelProcessing()), &mPCCalibration, SLOT(slotCancelProcessing()));
    connect(&mPCCalibration, &CqvPCCalibration::signalContinueAfterICC, this, &CqvPCAutoMgr::slotContinueAfterICC);
}

CqvPCAutoMgr::~CqvPCAutoMgr() = default;

void CqvPCAutoMgr::setTables(
    const CqvReferenceMap& reference, const CqvPatchValueMap& mean, const CqvPatchValueMap& stdDev)
{
    mReference = reference;
    mMean = mean;
    mStdDev = stdDev;
}

void CqvPCAutoMgr::resetRun()
{
    mErrorFlag = false;
    mErrorText.clear();
    mState = 0;
    mReference.clear();
    mMean.clear();
    mStdDev.clear();
}

void CqvPCAutoMgr::initiate()
{
    // An automatic run begins at once. A manual one rests in state 0 until restartRun() and sends
    // its status directly, since setState(0) would return early for an unchanged state.
    resetRun();
    if (mAutoMode)
        nextStep();
    else
        emit signalStatus(false, 0);
}

void CqvPCAutoMgr::restartRun()
{
    resetRun();
    nextStep();
}

bool CqvPCAutoMgr::mayClose() const
{
    return !mErrorText.isEmpty() || mState == 0 || mState == 13 || mState == 14;
}

void CqvPCAutoMgr::fail(const char* text)
{
    // Changes no state, so the caller has to go on to nextStep(). The flag is used up there, while
    // the text stays until resetRun() and is read by mayClose() and enterFailed().
    mErrorFlag = true;
    mErrorText = tr(text);
}

void CqvPCAutoMgr::nextStep()
{
    if (mErrorFlag) {
        setState(14);
        mErrorFlag = false;
        return;
    }
    if (mState == 0)
        setState(mAutoMode ? 1 : 3);
    else if (mState >= 1 && mState <= 12)
        setState(mState + 1);
}

void CqvPCAutoMgr::setState(int state)
{
    if (state == mState) return;
    mState = state;
    emit signalStatus(mAutoMode, state);
    // Nothing may follow this switch that relies on the state: the pre-check in case 8 can restart
    // or fail the run, and mState has then moved on before the call returns.
    switch (state) {
    case 1: emit signalStartPrescanOverview(); break;
    case 2: emit signalFindFrame(); break;
    case 3: emit signalStartPrescanZoom(); break;
    case 4: emit signalGetBitmap(); break;
    case 5: emit signalFindFramePC(); break;
    case 6: emit signalGetReference(); break;
    case 7: emit signalMeasure(); break;
    case 8: checkFirstEightPatches(); break;
    case 9: emit signalCreateICC(); break;
    case 10: emit signalICCStarted(); break;
    case 11: emit signalAvgDeltaE(); break;
    case 12: emit signalSaveICC(); break;
    case 13: emit signalStatus(mAutoMode, 13); break;
    case 14: enterFailed(); break;
    default: break;
    }
}

void CqvPCAutoMgr::enterFailed()
{
    if (mAutoMode) {
        // A retry after a failure is a manual run: it skips the overview prescan and the first
        // frame search and starts at state 3.
        mAutoMode = false;
        emit signalStatus(false, 14);
    }
    emit signalStatus(false, 14);
    // fail() stored the translated text, so the constant has to be translated here too before the
    // two can match.
    if (mErrorText == tr(kUserCancelled))
        emit signalShowStatus(tr("Measurement does not comply with the expected result. Please check any "
                                 "transparency unit cover and the scanner lid, then retry."));
}

// ---- hand-overs from the preview manager and the wizard --------------------------------

void CqvPCAutoMgr::slotErrorOccurred()
{
    // Sets the text but not the flag, so the state stays as it is; the text alone makes mayClose()
    // return true.
    mErrorText = QStringLiteral("Error during Prescan");
    emit signalShowStatus(tr("Error during prescan.\nPlease close the PrinterProfilingNavrel and make sure your "
                             "scanner is connected correctly before trying again."));
}

void CqvPCAutoMgr::slotPrescanCompleted()
{
    // A prescan that ends while no run is going on must not start one, as nextStep() would do from
    // state 0.
    if (mState != 0 && mState != 14) nextStep();
}

void CqvPCAutoMgr::slotFindFrameCompleted(bool isSuccessful, int)
{
    if (!isSuccessful) fail(QT_TR_NOOP("Error in FindFrame"));
    nextStep();
}

void CqvPCAutoMgr::slotPreviewBitmap(const CqvPointD& origin, const CqvBitmapBaseSPtr& bitmap,
    const CqvRotatedRectD& frame, const CqvPolygonD&, const CqvSizeD& resolution, bool)
{
    if (!bitmap) {
        fail(QT_TR_NOOP("Error while getting the Preview"));
    } else {
        // Converted before the hand-over, so that frame finding and measuring work on the same
        // pixels. Other holders of the shared bitmap see the change too.
        prepareTargetBitmap(bitmap.data());
        mAutoFrame.setInput(origin, bitmap, frame, resolution);
    }
    nextStep();
}

void CqvPCAutoMgr::prepareTargetBitmap(CqvBitmapBase* bitmap)
{
    if (!bitmap) return;
    const CqvFilterOptions& options = CqvFilterOptions::instance();
    const double displayGamma = options.getGamma();
    // The profile conversion runs on gamma-encoded pixels: linear data is brought to the display
    // gamma, converted from the input to the internal profile and brought back to linear. Both
    // gamma runs use one value, so the second reverses the first.
    runGamma(bitmap, 1.0, displayGamma);
    {
        std::atomic<bool> neverCancelled {false};
        CqvFilterCMS cms(QStringLiteral("mCMSFilterPC"), &neverCancelled);
        CqvParameterSet parameters;
        parameters.setValue("InProfile", options.getCMSInputProfile());
        parameters.setValue("OutProfile", CqvProfileBase(options.getCMSInternalProfile()));
        parameters.setValue("RenderingIntent", 0);
        parameters.setValue("UseEmbedded", false);
        runInPlace(cms, parameters, bitmap);
    }
    runGamma(bitmap, displayGamma, 1.0);
}

void CqvPCAutoMgr::slotContinueRunAfterMeasure()
{
    // A call in another state would skip a step that is still at work, so it is logged and
    // dropped.
    if (mState != 8) {
        qvDebug("CqvPCAutoMgr::slotContinueRunAfterMeasure(): was called with wrong internal state (not \"after "
                "measurement\"). ERROR!");
        return;
    }
    nextStep();
}

void CqvPCAutoMgr::slotContinueAfterICC()
{
    // State 10 is entered after createICC() has returned to slotCreateICC(); a signal sent by the
    // builder before that is dropped here.
    if (mState != 10) {
        qvDebug("CqvPCAutoMgr::slotContinueAfterICC(): was called with wrong internal state (not \"after "
                "creation\"). ERROR!");
        return;
    }
    nextStep();
}

// ---- the steps -----------------------------------------------------------------------------

void CqvPCAutoMgr::slotFindFrame()
{
    mAutoFrame.findFrame();
    const std::vector<CqvPointD> polygon = mAutoFrame.getPolygon();
    // Without exactly four corners no result is sent out, and the run ends in state 14.
    if (polygon.size() == 4) {
        emit signalFoundFrameCalibrationInches(mAutoFrame.getFrameInches());
        emit signalFoundCalibrationPolygonInches(mAutoFrame.getPolygonInches());
    } else {
        qvDebug(QStringLiteral("CqvPCAutoMgr::slotFindFrame(): check NOT successful: polygon != four nodes! But ")
            + QString::number(polygon.size()) + QStringLiteral(" nodes are found!"));
        fail(QT_TR_NOOP("Error in FindFrame PC"));
    }
    nextStep();
}

void CqvPCAutoMgr::slotGetReference()
{
    mReference = mReferenceFile.getReference();
    if (mReference.isEmpty()) fail(QT_TR_NOOP("Error in Reference"));
    nextStep();
}

void CqvPCAutoMgr::slotMeasure()
{
    if (mReference.isEmpty()) {
        qvDebug("CqvPCAutoMgr::slotMeasure(): given Reference was empty - please check");
        fail(QT_TR_NOOP("Error in Reference"));
        nextStep();
        return;
    }
    std::vector<CqvPointD> relative;
    const std::unique_ptr<CqvBitmapBase> cutOut(mAutoFrame.getMeasuringBitmap(&relative));
    if (!cutOut) {
        fail(QT_TR_NOOP("Error in Chart"));
    } else {
        mChartMeasure.getMeanAndStdDev(cutOut.get(), CqvPolygonD(relative), 0, &mMean, &mStdDev);
        if (mMean.isEmpty())
            fail(QT_TR_NOOP("Error in Measurement"));
        else if (!checkPatchHomogeneity())
            fail(QT_TR_NOOP("Error in Patch Homogeneity"));
    }
    nextStep();
}

void CqvPCAutoMgr::slotCreateICC()
{
    if (!mPCCalibration.createICC(mReference, mMean, mStdDev)) fail(QT_TR_NOOP("Error while creating the profile."));
    nextStep();
}

void CqvPCAutoMgr::slotAvgDeltaE()
{
    const double average = mPCCalibration.averageDeltaE();
    const double maximum = mPCCalibration.maximumDeltaE();
    // From 0 up to but not including 50; a value that is not a number fails both comparisons and
    // counts as outside.
    const auto inRange = [](double v) { return v >= 0.0 && v < 50.0; };
    if (inRange(average) || inRange(maximum)) {
        showMessageBox(mParent, tr("Success"),
            tr("The Printer Calibration succeeded with an average DeltaE of ") + QString::number(average, 'f', 1)
                + tr(" and a maximum DeltaE of ") + QString::number(maximum, 'f', 1),
            QString(), QStringLiteral(":/QV8_items/Logos/warning.png"));
    } else {
        fail(QT_TR_NOOP("DeltaE was too large or negative (average or maximum)."));
    }
    nextStep();
}

void CqvPCAutoMgr::slotSaveAndActivateICC()
{
    emit signalProgressToUI(100, tr("Saving ICC profile"));
    if (mPCCalibration.saveICC(QStringLiteral("QV8_PrinterCalibrationProfile.icc"), true)) {
        emit signalSavingSuccess(true);
        const QString path = mPCCalibration.getProfileName();
        if (path.isEmpty()) {
            fail(QT_TR_NOOP("Error in ActivateICC"));
        } else {
            // Makes the new profile the output profile of the options. One that proves invalid
            // there is only logged, and the run still ends in state 13.
            CqvFilterOptions& options = CqvFilterOptions::instance();
            options.setCMSOutputProfile(path);
            if (!options.getCMSOutputProfile().isValid())
                qvDebug("CqvPCAutoMgr::slotSaveAndActivateICC: looks like the given output-profile is not valid");
        }
    } else {
        qvDebug("CqvPCAutoMgr::slotSaveAndActivateICC: ICC was not saved. Most probable reason could be manual "
                "cancelling of the ICC-save-dialog.");
        emit signalSavingSuccess(false);
        fail(QT_TR_NOOP("Error in SaveICC"));
    }
    nextStep();
}

// ---- measurement checks ------------------------------------------------------------------

bool CqvPCAutoMgr::checkPatchHomogeneity() const
{
    if (mReference.isEmpty() || mStdDev.isEmpty()) return false;
    double sum[3] = {0, 0, 0}, largest[3] = {0, 0, 0};
    int count = 0;
    for (auto it = mReference.cbegin(); it != mReference.cend(); ++it) {
        const auto found = mStdDev.constFind(it.key());
        // Reference patches without three deviations are left out of both sum and count, so they
        // do not lower the average.
        if (found == mStdDev.cend() || found->size() != 3) continue;
        for (int c = 0; c < 3; ++c) {
            const double v = (*found)[size_t(c)];
            sum[c] += v;
            // A value that is not finite must reach the comparisons below.
            if (count == 0 || !(v <= largest[c])) largest[c] = v;
        }
        ++count;
    }
    if (count == 0) {
        qvDebug("CqvPCAutoMgr::checkPatchHomogeneity: found no stdDevs - error!");
        return false;
    }
    // Written as "not at most" so that a deviation that is not a number fails as well.
    for (int c = 0; c < 3; ++c) {
        // Checked per channel: averages of 0.04, 0.06 and 0.03 fail on the second, although their
        // common mean would pass.
        const double average = sum[c] / count;
        if (!(average <= kMaxAverageDeviation)) {
            qvDebug(QStringLiteral("CqvPCAutoMgr::checkPatchHomogeneity: found average standard deviation is bigger "
                                   "than the allowed maximum avergage one! ")
                + QString::number(average, 'g', 6));
            return false;
        }
    }
    // Catches a single uneven patch that the average hides: one deviation of 0.6 among 1008
    // patches adds less than 0.001 to the average, yet fails here.
    for (int c = 0; c < 3; ++c) {
        if (!(largest[c] <= kMaxDeviation)) {
            qvDebug(QStringLiteral("CqvPCAutoMgr::checkPatchHomogeneity: found standard deviation is bigger than the "
                                   "allowed maximum one! ")
                + QString::number(largest[c], 'g', 6));
            return false;
        }
    }
    return true;
}

bool CqvPCAutoMgr::areFirstEightPatchesValid() const
{
    for (int i = 0; i < 8; ++i) {
        // The first eight cells of the top row. A missing key gives an empty vector, which the
        // size check turns away.
        const std::vector<double> values = mMean.value(CqvPatchKey(i, 0));
        if (values.size() != 3) {
            qvDebug("CqvPCAutoMgr::areFirstEightPatchesValid(): not exactly three values!");
            return false;
        }
        const double l = values[0];
        qvDebug(QStringLiteral("CqvPCAutoMgr:: L value of %1 is: %2").arg(i).arg(l, 0, 'g', 6));
        // A value on the limit fails: 35 is not dark enough and 85 not light enough. The negated
        // comparisons also refuse a value that is not a number.
        if (i < 4 ? !(l < kBlackLimit) : !(l > kWhiteLimit)) return false;
    }
    return true;
}

void CqvPCAutoMgr::turnMeanValues()
{
    // Half a turn: cell (0, 0) changes places with (26, 37), and (7, 0) with (19, 37). It needs a
    // second map, because writing into mMean would overwrite values not yet read.
    CqvPatchValueMap turned;
    for (auto it = mMean.cbegin(); it != mMean.cend(); ++it)
        turned.insert(CqvPatchKey(kColumns - 1 - it.key().first, kRows - 1 - it.key().second), it.value());
    mMean = turned;
}

void CqvPCAutoMgr::checkFirstEightPatches()
{
    // Tried as measured first, then turned. Means that pass only after turning stay turned for the
    // profile creation.
    bool valid = areFirstEightPatchesValid();
    if (!valid) {
        // A target laid upside down on the flatbed.
        turnMeanValues();
        valid = areFirstEightPatchesValid();
    }
    if (valid) {
        // Does not call nextStep(): the run rests in state 8 until signalContinueRun() is sent.
        emit signalAfterMeasureReached();
        return;
    }
    if (showQuestionBox(mParent, tr("Error"),
            tr("A pre-check of the measured color patches does not comply with the expected result.\nPlease place "
               "one or more blank sheets of the paper you used to print the target, on the flatbed behind the "
               "printer target to ensure an enlarged white background and retry."),
            QString(), tr("Retry"), tr("Cancel"), QString())) {
        restartRun();
    } else {
        fail(kUserCancelled);
        nextStep();
    }
}
