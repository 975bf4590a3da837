/*
 * Keeps the geometry of one scan frame (input area, scale factors, output size, output resolution)
 * consistent and shows it in an attached panel. Dimension edits run the core setters inside
 * transaction(), which saves the state, applies the change, fits the area to the input size,
 * validates or reverts, emits change signals and refreshes the panel. On both axes output size
 * must equal input size times scale. The reason number passed along identifies the field being
 * edited, so that a refresh does not overwrite it while the user types. After a rejection a
 * single-shot timer delays the refresh that puts the old values back.
 */
#include "Dialog/qvFrameEditor.h"

#include "Base/qvLogFile.h"
#include "Image/qvSampleCast.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtWidgets/QFileDialog>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Dimensions compare with this absolute tolerance (inches, factors, dpi).
constexpr double kTolerance = 1e-6;

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Written as a negated "less or equal" so that a NaN on either side counts as different. The
// setters then store it and validateOrRevert() gets to refuse it, instead of it being dropped
// unnoticed as "no change".
bool differs(double a, double b)
{
    return !(std::fabs(a - b) <= kTolerance);
}

// Rounds to three decimals, which removes the noise of multiplying resolution by scale:
// 1200.0000001 becomes 1200 and does not exceed a limit of 1200.
double roundTo3(double value)
{
    return std::floor(value * 1000.0 + 0.5) / 1000.0;
}

// Half away from zero into 32 bits, saturating (NaN gives 0).
int roundedInt(double value)
{
    return NqvSample::truncateSaturated<int>(value >= 0.0 ? value + 0.5 : value - 0.5,
        double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
}

bool isFinite(const CqvRotatedRectD& area)
{
    const CqvRectD r = area.rect();
    return std::isfinite(r.left) && std::isfinite(r.top) && std::isfinite(r.right) && std::isfinite(r.bottom)
        && std::isfinite(area.angle());
}

// Compares normalised copies, so two areas that describe the same frame with differently ordered
// edges count as equal. The arguments themselves stay as they are.
bool sameNormalised(const CqvRotatedRectD& a, const CqvRotatedRectD& b)
{
    CqvRotatedRectD na(a), nb(b);
    na.normalize();
    nb.normalize();
    return na == nb;
}

// Corners run from 1 at left/top through right/top and right/bottom to 4 at left/bottom; other
// numbers also give left/bottom. anchorCorner() returns numbers in this scheme.
CqvPointD cornerOf(const CqvRectD& r, int corner)
{
    switch (corner) {
    case 1: return CqvPointD(r.left, r.top);
    case 2: return CqvPointD(r.right, r.top);
    case 3: return CqvPointD(r.right, r.bottom);
    default: return CqvPointD(r.left, r.bottom);
    }
}

// The corner that stays where it is while a handle is dragged; the edge wins over the corner.
int anchorCorner(int corner, int edge)
{
    // Both tables are indexed from 1 and entry 0 means "no anchor". Dragging corner 1 keeps the
    // opposite corner 3 in place; dragging edge 1 (top) keeps corner 4 on the bottom edge;
    // dragging edge 4 (left) keeps corner 2 on the right edge.
    static const int byEdge[] = {0, 4, 1, 1, 2};
    static const int byCorner[] = {0, 3, 4, 1, 2};
    if (edge >= 1 && edge <= 4) return byEdge[edge];
    if (corner >= 1 && corner <= 4) return byCorner[corner];
    return 0;
}

int unitDecimals(int unit)
{
    return unit == EqvUnitDimension_Pixel ? 0 : 2;
}
} // namespace

CqvFrameEditor::CqvFrameEditor() : QObject(nullptr)
{
    reset();
}

CqvFrameEditor::~CqvFrameEditor()
{
    // The timers have no QObject parent, so they are deleted here. They are cut off from this
    // object first, then the panel, so that nothing arrives in a slot while the editor is being
    // taken apart.
    for (QTimer* timer : {mUIUpdateTimer, mScanFrameTimer}) {
        if (!timer) continue;
        timer->disconnect(this);
        delete timer;
    }
    mUIUpdateTimer = mScanFrameTimer = nullptr;
    mInitialised = false;
    disconnectUI();
    // The editor owns the panel it was given through setUI().
    delete mPanel;
    mPanel = nullptr;
}

// Brings the editor back to an empty frame and deletes the attached panel. The constructor uses it
// too, and the timers are created on that first pass and only stopped on later ones. The caller
// must attach a new panel with setUI() afterwards.
void CqvFrameEditor::reset()
{
    if (!mInitialised) {
        mUIUpdateTimer = new QTimer;
        mUIUpdateTimer->setSingleShot(true);
        connect(mUIUpdateTimer, &QTimer::timeout, this, &CqvFrameEditor::slotScheduledUpdateUI);
        mScanFrameTimer = new QTimer;
        mScanFrameTimer->setSingleShot(true);
        connect(mScanFrameTimer, &QTimer::timeout, this, &CqvFrameEditor::slotScheduledRequestUpdateScanFrame);
        mInitialised = true;
    }
    mUIUpdateTimer->stop();
    mScanFrameTimer->stop();
    mSilent = false;
    mSkipUpdateScanFrame = false;
    disconnectUI();
    delete mPanel;
    mPanel = nullptr;
    const double big = std::numeric_limits<double>::max();
    // An area this large lets the bounds check pass until setMaximumArea() supplies the real one.
    mMaximumArea = CqvRectD(-big, -big, big, big);
    mResolutions.clear();
    mOpticalResolution = mFullResolution = 0;
    mColorMode = EqvColorMode(3);
    mBitDepth = 16;
    mIsHDR = mIsWithIR = false;
    mName.clear();
    mDirectory.clear();
    // Zero is below the minimum of 1 that validateOrRevert() demands. Until a resolution has been
    // accepted, a validated edit of size or scale is therefore undone.
    mOutResDPI = 0.0;
    mAreaInches = CqvRotatedRectD();
    mInSizeX = mInSizeY = 0.0;
    mScaleX = mScaleY = 1.0;
    mOutSizeX = mOutSizeY = 0.0;
    mPrintFormat = mPresentationFormat = QPointF();
    mWebFormat = 0.0;
    mKeepAspectRatioPrint = mKeepAspectRatioPresentation = false;
    mLockScaleXY = true;
    mLockOutSizeX = mLockOutSizeY = false;
    mUnitDimension = EqvUnitDimension(int(options().getUnitDimension()));
    mUnitResolution = EqvUnitResolution_PerInch;
    mImageFormat = CFH_TIFF;
    mXYExchanged = false;
    mSettingOutResFromFormat = false;
    mPendingReason = 0;
    mEmitOutResImmediately = true;
    mOutResChangePending = false;
    // reset() can run many times on the same object; the unique connection keeps the slot from
    // being called once per reset.
    connect(&options(), &CqvFilterOptions::signalUnitDimensionChanged, this, &CqvFrameEditor::slotSetUnitDimension,
        Qt::UniqueConnection);
}

// ---- panel attachment ----

void CqvFrameEditor::setUI(CqvFrameEditorUI* panel)
{
    // Setting the same panel again must stop here, because the code below would delete it and then
    // go on using it. A null panel is allowed and merely detaches the old one.
    if (panel == mPanel) return;
    disconnectUI();
    delete mPanel;
    mPanel = panel;
    if (!mPanel) return;
    mPanel->setResolutions(mResolutions);
    mPanel->setOstrelScanArea(mMaximumArea);
    connectUI();
    updateUI(0);
}

// Needs a panel from setUI() and returns null without one. The resolution lists are handed over
// again once the widget has been built, then the fields are reset and filled.
QWidget* CqvFrameEditor::createWidget()
{
    if (!mPanel) return nullptr;
    QWidget* widget = mPanel->createWidget();
    mPanel->setResolutions(mResolutions);
    mPanel->setScannerResolutions(mOpticalResolution, mFullResolution);
    mPanel->setMode(0, true);
    if (widget) updateUI(0);
    return widget;
}

void CqvFrameEditor::setUIMode(int mode, bool resetFields)
{
    if (mPanel) mPanel->setMode(mode, resetFields);
}

// Returns -1 when no panel is attached, which keeps that case apart from mode 0.
int CqvFrameEditor::uiMode() const
{
    return mPanel ? mPanel->mode() : -1;
}

// The list has to be sorted in ascending order, since validateOrRevert() takes its first and last
// entries as the limits. An empty list turns off the resolution, minimum-pixel and memory checks.
void CqvFrameEditor::setResolutions(const std::vector<double>& resolutions)
{
    mResolutions = resolutions;
    if (mPanel) mPanel->setResolutions(mResolutions);
}

void CqvFrameEditor::setScannerResolutions(int optical, int full)
{
    mOpticalResolution = optical;
    mFullResolution = full;
    if (mPanel) mPanel->setScannerResolutions(optical, full);
}

void CqvFrameEditor::setMaximumArea(const CqvRectD& area)
{
    mMaximumArea = area;
    if (mPanel) mPanel->setOstrelScanArea(area);
}

// Links the panel's signals to the slots that apply an edit, or passes them on directly as signals
// of the editor. The connections are not unique, so a second call without disconnectUI() in
// between would run each slot twice per edit.
void CqvFrameEditor::connectUI()
{
    CqvFrameEditorUI* p = mPanel;
    if (!p) return;
    connect(p, &CqvFrameEditorUI::signalNameEdited, this, &CqvFrameEditor::slotSetNameFromUI);
    connect(p, &CqvFrameEditorUI::signalBaseNameChanged, this, &CqvFrameEditor::signalBaseNameChanged);
    connect(p, &CqvFrameEditorUI::signalDirEdited, this, &CqvFrameEditor::slotSetDirFromUI);
    connect(p, &CqvFrameEditorUI::signalButtonSelectDirClicked, this, &CqvFrameEditor::slotSelectDirFromUI);
    connect(p, &CqvFrameEditorUI::signalDimensionEditStarted, this, &CqvFrameEditor::signalDimensionEditStarted);
    connect(p, &CqvFrameEditorUI::signalDimensionEditEnded, this, &CqvFrameEditor::signalDimensionEditEnded);
    connect(p, &CqvFrameEditorUI::signalOutResDragged, this, &CqvFrameEditor::slotSetOutResDPIFromSldUI);
    connect(p, &CqvFrameEditorUI::signalInResDragged, this, &CqvFrameEditor::slotSetOutResDPIFromInResSldUI);
    connect(p, &CqvFrameEditorUI::signalOutResEdited, this, &CqvFrameEditor::slotSetOutResUnitsFromEditUI);
    connect(p, &CqvFrameEditorUI::signalInSizeXEdited, this, &CqvFrameEditor::slotSetInSizeUnitsXFromUI);
    connect(p, &CqvFrameEditorUI::signalInSizeYEdited, this, &CqvFrameEditor::slotSetInSizeUnitsYFromUI);
    connect(p, &CqvFrameEditorUI::signalScaleXEdited, this, &CqvFrameEditor::slotSetScaleXFromUI);
    connect(p, &CqvFrameEditorUI::signalScaleYEdited, this, &CqvFrameEditor::slotSetScaleYFromUI);
    connect(p, &CqvFrameEditorUI::signalOutSizeXEdited, this, &CqvFrameEditor::slotSetOutSizeUnitsXFromUI);
    connect(p, &CqvFrameEditorUI::signalOutSizeYEdited, this, &CqvFrameEditor::slotSetOutSizeUnitsYFromUI);
    connect(p, &CqvFrameEditorUI::signalLockScaleXYEdited, this, &CqvFrameEditor::slotSetLockScaleXYFromUI);
    connect(p, &CqvFrameEditorUI::signalLockOutSizeXEdited, this, &CqvFrameEditor::slotSetLockOutSizeXFromUI);
    connect(p, &CqvFrameEditorUI::signalLockOutSizeYEdited, this, &CqvFrameEditor::slotSetLockOutSizeYFromUI);
    connect(p, &CqvFrameEditorUI::signalResetScanFrame, this, &CqvFrameEditor::signalResetScanFrameFromUI);
    connect(p, &CqvFrameEditorUI::signalResetAll, this, &CqvFrameEditor::signalResetAll);
    connect(p, &CqvFrameEditorUI::signalAspectRatioPrintChanged, this, &CqvFrameEditor::slotSetAspectRatioPrintFromUI);
    connect(p, &CqvFrameEditorUI::signalOrientationPrintChanged, this, &CqvFrameEditor::slotSetOrientationPrintFromUI);
    connect(p, &CqvFrameEditorUI::signalAspectRatioPresentationChanged, this,
        &CqvFrameEditor::slotSetAspectRatioPresentationFromUI);
    connect(p, &CqvFrameEditorUI::signalUnitDimensionChanged, this, &CqvFrameEditor::slotSetUnitDimensionFromUI);
    connect(p, &CqvFrameEditorUI::signalUnitResolutionChanged, this, &CqvFrameEditor::slotSetUnitResolutionFromUI);
    connect(p, &CqvFrameEditorUI::signalImageFormatChanged, this, &CqvFrameEditor::slotSetImageFormatFromUI);
    connect(p, &CqvFrameEditorUI::signalPrintFormatChanged, this, &CqvFrameEditor::slotSetPrintFormatFromUI);
    connect(p, &CqvFrameEditorUI::signalPresentationFormatChanged, this,
        &CqvFrameEditor::slotSetPresentationFormatFromUI);
    connect(p, &CqvFrameEditorUI::signalWebFormatChanged, this, &CqvFrameEditor::slotSetWebFormatFromUI);
    connect(p, &CqvFrameEditorUI::signalSetParameter, this, &CqvFrameEditor::slotSetParameter);
    connect(p, &CqvFrameEditorUI::signalGetParameter, this, &CqvFrameEditor::slotGetParameter);
    connect(p, &CqvFrameEditorUI::signalIptcRequested, this, &CqvFrameEditor::signalIptcRequested);
    connect(p, &CqvFrameEditorUI::signalOstrelInputFormatChanged, this, &CqvFrameEditor::slotSetAreaInches);
}

void CqvFrameEditor::disconnectUI()
{
    // Every connection between the two is one of connectUI's list.
    if (mPanel) disconnect(mPanel, nullptr, this, nullptr);
}

// ---- the transaction ----

CqvFrameEditor::SqvSaved CqvFrameEditor::saveState() const
{
    SqvSaved s;
    s.outRes = mOutResDPI;
    s.area = mAreaInches;
    s.scale = CqvSizeD(mScaleX, mScaleY);
    s.lockScaleXY = mLockScaleXY;
    s.lockOutSizeX = mLockOutSizeX;
    s.lockOutSizeY = mLockOutSizeY;
    return s;
}

// Runs one edit as a unit. It returns true when the edit was rejected, so the result reads the
// opposite way from a usual success flag. With silently set no change signals go out, but the
// panel is still refreshed.
bool CqvFrameEditor::transaction(int reason, bool validate, bool silently, const std::function<void()>& change)
{
    const SqvSaved saved = saveState();
    change();
    // The setters change the input size and not the area rectangle, so the two are matched before
    // the check looks at the area.
    fitAreaToInputSize();
    const bool rejected = validate && validateOrRevert(saved.outRes, saved.area, saved.scale, reason);
    // Comes after validation on purpose: a rejected edit has its dimensions restored by then, so
    // listeners do not hear about values that did not last.
    if (!silently) reportChanges(saved);
    // After a rejection the panel is left alone for the moment; validateOrRevert() has started the
    // timer that refreshes it later.
    if (!rejected) updateUI(reason);
    return rejected;
}

// Makes the area follow mInSizeX and mInSizeY. The call takes the growth and not the target size:
// a rectangle 4 inches wide with an input size of 6 is given 2.
void CqvFrameEditor::fitAreaToInputSize()
{
    const CqvRectD r = mAreaInches.rect();
    mAreaInches.resizeKeepingFirstCorner(mInSizeX - r.width(), mInSizeY - r.height());
}

// Checks the current state and, if it fails, restores the old resolution, area and scale and
// derives the sizes from them. Returns true when it had to revert.
bool CqvFrameEditor::validateOrRevert(
    double oldOutRes, const CqvRotatedRectD& oldArea, const CqvSizeD& oldScale, int reason)
{
    bool accepted = true;
    // Not a number and infinity are no dimension at all, whatever the table allows.
    const bool finite = std::isfinite(mOutResDPI) && std::isfinite(mScaleX) && std::isfinite(mScaleY)
        && std::isfinite(mInSizeX) && std::isfinite(mInSizeY) && std::isfinite(mOutSizeX) && std::isfinite(mOutSizeY)
        && isFinite(mAreaInches);
    // The comparisons are negated so that a NaN would fail them as well. Scales must be positive
    // and the output resolution at least 1.
    if (!finite || !(mScaleX > 0.0) || !(mScaleY > 0.0) || !(mOutResDPI >= 1.0)) accepted = false;

    if (accepted && !mResolutions.empty()) {
        double minRes = mResolutions.front();
        // A lowest table entry up to 72 is itself the limit. Above that the limit is half the
        // entry but at most 72: 100 gives 50, while 300 gives 72.
        if (minRes > 72.0) minRes = std::min(mResolutions.front() * 0.5, 72.0);
        const double maxRes = mResolutions.back();
        // The scan resolution is output resolution times scale, so enlarging the output needs a
        // finer scan: 300 dpi at scale 2 scans at 600.
        const double resX = roundTo3(mOutResDPI * mScaleX);
        const double resY = roundTo3(mOutResDPI * mScaleY);
        if (resX < minRes || resY < minRes || resX > maxRes || resY > maxRes) accepted = false;
        const double minPixels = options().getMinimumScanPixels();
        // Both sides of the scan must reach the configured minimum number of pixels.
        if (accepted && (resY * mInSizeY < minPixels || resX * mInSizeX < minPixels)) accepted = false;
        const double limitGiB = options().getScannerMemoryLimitGiB();
        if (accepted && options().getScanFrameLimitation() && limitGiB > 0.0) {
            const CqvRectD now = mAreaInches.rect(), before = oldArea.rect();
            // A frame that already exceeds the memory limit may still be changed as long as
            // neither its area nor its highest scan resolution grows. Without this exception the
            // user could not shrink it step by step.
            const bool notLarger = now.width() * now.height() <= before.width() * before.height();
            const bool noMoreResolution = std::max(resX, resY)
                <= std::max(oldOutRes * oldScale.width, oldOutRes * oldScale.height);
            if (!(notLarger && noMoreResolution)) {
                constexpr double kHighest = 1.8e19; // below 2^64
                // The product is formed in double and saturated before the conversion, because an
                // out-of-range conversion to an integer is undefined. With a limit of 2 GiB,
                // 357913941 pixels are allowed: 18000 x 18000 passes and 20000 x 20000 does not.
                const quint64 pixels
                    = NqvSample::truncateSaturated<quint64>((resX * mInSizeX) * (resY * mInSizeY), 0.0, kHighest);
                // Six bytes a pixel.
                const quint64 limit
                    = NqvSample::truncateSaturated<quint64>(limitGiB * 1024.0 * 1024.0 * 1024.0 / 6.0, 0.0, kHighest);
                if (pixels > limit) accepted = false;
            }
        }
    }

    // Reasons 4 and 6 are edits of the output resolution, which do not move the area, and reason 0
    // marks changes made by the program; these skip the bounds check.
    if (accepted && reason != 0 && reason != 4 && reason != 6) {
        // The bounding box of the rotated area is shrunk by the tolerance on each side, so a frame
        // lying exactly on the border is not refused because of rounding.
        CqvRectD bounds = mAreaInches.boundingRect();
        bounds.left += kTolerance;
        bounds.top += kTolerance;
        bounds.right -= kTolerance;
        bounds.bottom -= kTolerance;
        if (!bounds.isInside(mMaximumArea)) accepted = false;
    }

    if (accepted) {
        // The setters fall back to substitute values when they would divide by almost zero, which
        // can break the relation between sizes and scale. An input size of 0 with a locked output
        // size of 8 gives scale 1, and 8 is not 0 times 1, so the edit is refused here.
        const bool consistent = std::fabs(mOutSizeX - mInSizeX * mScaleX) <= kTolerance
            && std::fabs(mOutSizeY - mInSizeY * mScaleY) <= kTolerance;
        if (consistent) {
            // The field whose last value was refused now holds a good one, so the delayed refresh
            // is cancelled. Otherwise it would overwrite the field while the user is still typing.
            if (mPendingReason == reason) {
                mUIUpdateTimer->stop();
                mPendingReason = 0;
            }
            return false;
        }
    }

    mOutResDPI = oldOutRes;
    mAreaInches = oldArea;
    mInSizeX = oldArea.rect().width();
    mInSizeY = oldArea.rect().height();
    mScaleX = oldScale.width;
    mScaleY = oldScale.height;
    // With a scale of almost zero the input size is taken as output size, the same fallback the
    // setters use.
    mOutSizeX = std::fabs(mScaleX) <= kTolerance ? mInSizeX : mScaleX * mInSizeX;
    mOutSizeY = std::fabs(mScaleY) <= kTolerance ? mInSizeY : mScaleY * mInSizeY;
    // The refresh waits so that the user can finish typing: an entry refused halfway may be valid
    // one keystroke later. The reason is remembered so that the refresh knows which field to
    // restore.
    if (mPanel) mUIUpdateTimer->start(CqvFrameEditorUI::uiUpdateDelay());
    if (reason != 0) mPendingReason = reason;
    return true;
}

// Compares the present state with the saved one and emits a signal for each value that differs.
// Does nothing while mSilent is set, which slotSetParameter() uses to hold back the intermediate
// steps of a load.
void CqvFrameEditor::reportChanges(const SqvSaved& old)
{
    if (mSilent) return;
    if (mOutResDPI != old.outRes) {
        if (mEmitOutResImmediately) {
            emit signalOutResDPIChanged(mOutResDPI);
            mOutResChangePending = false;
        } else {
            // During a drag the resolution signal is held back; resizeAreaInches() sends it with
            // the final step.
            mOutResChangePending = true;
        }
    }
    if (!mAreaInches.isEqual(old.area, kTolerance)) {
        // The timer restarts with each change, so a quick series of edits leads to one delayed
        // update after the last of them.
        if (!mSkipUpdateScanFrame && mPanel) mScanFrameTimer->start(CqvFrameEditorUI::scanFrameUpdateDelay());
        emit signalAreaInchesChanged(mAreaInches);
    }
    if (differs(mScaleX, old.scale.width) || differs(mScaleY, old.scale.height))
        emit signalScaleChanged(CqvSizeD(mScaleX, mScaleY));
    if (mLockScaleXY != old.lockScaleXY) emit signalLockScaleXYChanged(mLockScaleXY);
    if (mLockOutSizeX != old.lockOutSizeX) emit signalLockOutSizeXChanged(mLockOutSizeX);
    if (mLockOutSizeY != old.lockOutSizeY) emit signalLockOutSizeYChanged(mLockOutSizeY);
}

// ---- core setters ----

void CqvFrameEditor::setInSizeX(double v)
{
    if (!differs(v, mInSizeX)) return;
    mInSizeX = v;
    if (!mLockOutSizeX) mOutSizeX = std::fabs(mScaleX) <= kTolerance ? v : mScaleX * v;
    else mScaleX = std::fabs(v) <= kTolerance ? 1.0 : mOutSizeX / v;
}

void CqvFrameEditor::setInSizeY(double v)
{
    if (!differs(v, mInSizeY)) return;
    mInSizeY = v;
    if (!mLockOutSizeY) mOutSizeY = std::fabs(mScaleY) <= kTolerance ? v : mScaleY * v;
    else mScaleY = std::fabs(v) <= kTolerance ? 1.0 : mOutSizeY / v;
}

// A locked output size makes the input give way: with output locked at 8 inches, scale 2 gives an
// input of 4. Otherwise the input stays and the output changes.
void CqvFrameEditor::setScaleX(double s)
{
    if (!differs(s, mScaleX)) return;
    mScaleX = s;
    if (!mLockOutSizeX) mOutSizeX = std::fabs(s) <= kTolerance ? mInSizeX : s * mInSizeX;
    else mInSizeX = std::fabs(s) <= kTolerance ? mOutSizeX : mOutSizeX / s;
}

void CqvFrameEditor::setScaleY(double s)
{
    if (!differs(s, mScaleY)) return;
    mScaleY = s;
    if (!mLockOutSizeY) mOutSizeY = std::fabs(s) <= kTolerance ? mInSizeY : s * mInSizeY;
    else mInSizeY = std::fabs(s) <= kTolerance ? mOutSizeY : mOutSizeY / s;
}

// Does nothing while the output size is locked. Otherwise the input stays and the scale is derived
// from it: input 4 and output 10 give scale 2.5.
void CqvFrameEditor::setOutSizeX(double v)
{
    if (!differs(v, mOutSizeX) || mLockOutSizeX) return;
    mOutSizeX = v;
    mScaleX = std::fabs(mInSizeX) <= kTolerance ? 1.0 : v / mInSizeX;
}

void CqvFrameEditor::setOutSizeY(double v)
{
    if (!differs(v, mOutSizeY) || mLockOutSizeY) return;
    mOutSizeY = v;
    mScaleY = std::fabs(mInSizeY) <= kTolerance ? 1.0 : v / mInSizeY;
}

// Makes both scales equal. After an edit of the X scale or X output size (9, 11) X leads, after
// the Y counterparts (10, 12) Y leads, and for other reasons the larger scale wins. The copy goes
// through the setters, so it respects locked output sizes.
void CqvFrameEditor::coupleScales(int reason)
{
    if (reason == 9 || reason == 11) setScaleY(mScaleX);
    else if (reason == 10 || reason == 12) setScaleX(mScaleY);
    else if (mScaleX < mScaleY) setScaleX(mScaleY);
    else setScaleY(mScaleX);
}

// ---- edit operations ----

bool CqvFrameEditor::editInSizeX(double v, int reason)
{
    return transaction(reason, true, false, [&] { setInSizeX(v); });
}

bool CqvFrameEditor::editInSizeY(double v, int reason)
{
    return transaction(reason, true, false, [&] { setInSizeY(v); });
}

bool CqvFrameEditor::editScaleX(double s, int reason)
{
    // Both axes change within one transaction, so with locked scales they are accepted or refused
    // together.
    return transaction(reason, true, false, [&] {
        setScaleX(s);
        if (mLockScaleXY) setScaleY(s);
    });
}

bool CqvFrameEditor::editScaleY(double s, int reason)
{
    return transaction(reason, true, false, [&] {
        setScaleY(s);
        if (mLockScaleXY) setScaleX(s);
    });
}

// The force flag couples the scales even when they are not locked; setPrintFormat() uses it to
// enlarge a frame evenly. The reason must be 11 here and 12 in editOutSizeY() for the edited axis
// to lead in coupleScales().
bool CqvFrameEditor::editOutSizeX(double v, int reason, bool force)
{
    return transaction(reason, true, false, [&] {
        if (!mLockOutSizeX) setOutSizeX(v);
        if (mLockScaleXY || force) coupleScales(reason);
    });
}

bool CqvFrameEditor::editOutSizeY(double v, int reason, bool force)
{
    return transaction(reason, true, false, [&] {
        if (!mLockOutSizeY) setOutSizeY(v);
        if (mLockScaleXY || force) coupleScales(reason);
    });
}

void CqvFrameEditor::applyScale(const CqvSizeD& scale, int reason, bool silently)
{
    transaction(reason, true, silently, [&] {
        if (mLockScaleXY) {
            // Locked scales can take one value only: the height component if the current Y scale
            // is the larger, otherwise the width component.
            const double v = mScaleY > mScaleX ? scale.height : scale.width;
            setScaleX(v);
            setScaleY(v);
        } else {
            setScaleX(scale.width);
            setScaleY(scale.height);
        }
    });
}

// Sizes in inches and the scales stay the same, so a new output resolution changes the pixel
// counts and the scan resolution.
void CqvFrameEditor::applyOutResDPI(double dpi, int reason, bool silently)
{
    transaction(reason, true, silently, [&] { mOutResDPI = dpi; });
}

void CqvFrameEditor::setLockScaleXY(bool lock, int reason)
{
    // Only locking is validated, since it can change a scale. Unlocking leaves the dimensions as
    // they are.
    transaction(reason, lock, false, [&] {
        mLockScaleXY = lock;
        if (lock) coupleScales(reason);
    });
}

void CqvFrameEditor::applyAreaInches(const CqvRotatedRectD& area, int reason, bool validate)
{
    // The same frame given with differently ordered edges is not a change and must not start a
    // transaction.
    if (sameNormalised(area, mAreaInches)) return;
    transaction(reason, validate, false, [&] {
        // The area is set first for its position and angle; the setters then update scale or
        // output size according to the locks, and transaction() finally fits the area to the
        // resulting input size.
        mAreaInches = area;
        setInSizeX(area.rect().width());
        setInSizeY(area.rect().height());
    });
}

// Writes the fields directly instead of using the setters, because those would let a locked output
// size alter the scale that was passed in.
void CqvFrameEditor::applyAreaAndScale(const CqvRotatedRectD& area, const CqvSizeD& scale, int reason)
{
    transaction(reason, true, false, [&] {
        mAreaInches = area;
        mInSizeX = area.rect().width();
        mInSizeY = area.rect().height();
        mScaleX = scale.width;
        mScaleY = scale.height;
        mOutSizeX = std::fabs(mScaleX) <= kTolerance ? mInSizeX : mInSizeX * mScaleX;
        mOutSizeY = std::fabs(mScaleY) <= kTolerance ? mInSizeY : mInSizeY * mScaleY;
    });
}

// Applies one step of a handle drag. It takes over the dragged size, holds the opposite corner in
// place and then fits the result to a chosen output format again. An outer transaction surrounds
// the nested ones of the format calls, so a failure at the end returns to the area before this
// step.
void CqvFrameEditor::applyResizedArea(const CqvRotatedRectD& area, int corner, int edge, int reason)
{
    const CqvRotatedRectD oldArea = mAreaInches;
    transaction(reason, true, false, [&] {
        mAreaInches = area;
        const double w = area.rect().width(), h = area.rect().height();
        if (corner != 0 && edge == 0) {
            setInSizeX(w);
            setInSizeY(h);
        } else if (edge == 1 || edge == 3) {
            setInSizeY(h);
            if (!mLockScaleXY) setInSizeX(w);
            else setScaleX(mScaleY);
        } else {
            setInSizeX(w);
            if (mLockScaleXY) setScaleY(mScaleX);
            else setInSizeY(h);
        }
        // The anchor is measured on the area below, so the rectangle must already have its new
        // size.
        fitAreaToInputSize();
        if (const int anchor = anchorCorner(corner, edge)) {
            // Resizing moves the centre of rotation, which shifts the corners of a rotated frame.
            // The anchor is therefore rotated with the old and the new geometry, and the rectangle
            // is moved by the difference.
            const CqvPointD before
                = rotatePoint(cornerOf(oldArea.rect(), anchor), oldArea.angle(), oldArea.center());
            const CqvPointD after
                = rotatePoint(cornerOf(mAreaInches.rect(), anchor), mAreaInches.angle(), mAreaInches.center());
            CqvRectD moved = mAreaInches.rect();
            moved.translate(before.x - after.x, before.y - after.y);
            mAreaInches.setRect(moved);
        }
        const int mode = mPanel ? mPanel->mode() : 0;
        if (mode != 0 && mode != 1 && !mPrintFormat.isNull()) setPrintFormat(mPrintFormat, 0);
        if (!mPresentationFormat.isNull() || mWebFormat != 0.0) {
            const bool lockX = mLockOutSizeX, lockY = mLockOutSizeY;
            // Unlocked while the scales return to 1, so that the output size follows them. With
            // locks on, the setters would change the input size the user has just dragged.
            setBothOutputLocks(false, false);
            setScaleX(1.0);
            setScaleY(1.0);
            setBothOutputLocks(lockX, lockY);
            // The web format is tested first because setWebFormat() also stores a presentation
            // format, which has to be recomputed for the new aspect ratio.
            if (mWebFormat != 0.0) setWebFormat(mWebFormat);
            else setPresentationFormat(mPresentationFormat);
        }
    });
}

void CqvFrameEditor::setBothOutputLocks(bool lockX, bool lockY)
{
    slotSetLockOutSizeX(lockX);
    slotSetLockOutSizeY(lockY);
}

// A pixel count needs the resolution it refers to: 1200 pixels at 600 dpi are 2 inches. The other
// units ignore dpi. A zero dpi or an unknown unit gives 0.
double CqvFrameEditor::unitToInch(double value, int unit, double dpi)
{
    switch (unit) {
    case EqvUnitDimension_Inch: return value;
    case EqvUnitDimension_Cm: return value / 2.54;
    case EqvUnitDimension_Mm: return value / 25.4;
    case EqvUnitDimension_Pica: return value / 6.0;
    case EqvUnitDimension_Point: return value / 72.0;
    case EqvUnitDimension_Pixel: return dpi != 0.0 ? value / dpi : 0.0;
    default: return 0.0;
    }
}

void CqvFrameEditor::setOutResFromUnits(double value, int reason)
{
    // Unit 1 counts per centimetre: 100 becomes 254 dpi. An unknown unit gives 0, which validation
    // refuses as being below 1.
    const double dpi = mUnitResolution == 0 ? value : (mUnitResolution == 1 ? value * 2.54 : 0.0);
    applyOutResDPI(dpi, reason, false);
    if (mPanel) mPanel->updateCustomPrintText();
}

// ---- public slots ----

void CqvFrameEditor::slotSetScanType(EqvColorMode colorMode, int bitDepth, bool isHDR, bool isWithIR)
{
    if (colorMode == mColorMode && bitDepth == mBitDepth && isHDR == mIsHDR && isWithIR == mIsWithIR) return;
    const bool colourChanged = colorMode != mColorMode;
    mColorMode = colorMode;
    mBitDepth = bitDepth;
    mIsHDR = isHDR;
    mIsWithIR = isWithIR;
    updateUI(0);
    if (colourChanged) emit signalColorModeChanged();
}

void CqvFrameEditor::slotSetName(QString name)
{
    if (name != mName) {
        mName = name;
        emit signalNameChanged(name);
    }
    // Refreshes even if the name is the same, so that the field shows the stored value again.
    updateUI(0);
}

void CqvFrameEditor::slotSetDirectory(QString name)
{
    if (name != mDirectory) {
        mDirectory = name;
        emit signalDirectoryChanged(name);
    }
    updateUI(0);
}

// For callers that must not trigger signalNameChanged, for example because they already know the
// new name.
void CqvFrameEditor::setNameQuietly(const QString& name)
{
    if (name == mName) return;
    mName = name;
    updateUI(0);
}

void CqvFrameEditor::slotSetOutResDPI(double resDPI, bool silently)
{
    // Not a number fails every comparison; it is logged like a value below 1 and then refused.
    if (!(resDPI >= 1.0)) qvDebug("CqvFrameEditor::slotSetOutResDPI(): DPI < 1.0!");
    if (differs(resDPI, mOutResDPI)) applyOutResDPI(resDPI, 0, silently);
}

void CqvFrameEditor::slotSetAreaInches(CqvRotatedRectD areaInches)
{
    // Reason 25 keeps the bounds check active, so an area outside the maximum scan area is
    // refused.
    if (!areaInches.isEqual(mAreaInches, kTolerance)) applyAreaInches(areaInches, 25, true);
}

void CqvFrameEditor::setAreaInchesUnchecked(const CqvRotatedRectD& area, bool validate)
{
    // Reason 0 leaves out the bounds check even when validate is true; the other checks then still
    // apply.
    if (!area.isEqual(mAreaInches, kTolerance)) applyAreaInches(area, 0, validate);
}

void CqvFrameEditor::slotSetAreaInchesAndScaleIgnoringLocks(CqvRotatedRectD areaInches, CqvSizeD scale)
{
    applyAreaAndScale(areaInches, scale, 0);
}

void CqvFrameEditor::slotSetScale(CqvSizeD scale, bool silently)
{
    if (differs(scale.width, mScaleX) || differs(scale.height, mScaleY)) applyScale(scale, 0, silently);
}

void CqvFrameEditor::slotSetLockScaleXY(bool lock)
{
    setLockScaleXY(lock, 0);
}

// Changes no dimension and runs without a transaction. The signal is emitted on each call, even if
// the lock already had this state, so temporary unlocking through setBothOutputLocks() is visible
// to listeners.
void CqvFrameEditor::slotSetLockOutSizeX(bool lock)
{
    mLockOutSizeX = lock;
    emit signalLockOutSizeXChanged(lock);
    if (mPanel) mPanel->slotPrintLockOutSizeX(lock);
}

void CqvFrameEditor::slotSetLockOutSizeY(bool lock)
{
    mLockOutSizeY = lock;
    emit signalLockOutSizeYChanged(lock);
    if (mPanel) mPanel->slotPrintLockOutSizeY(lock);
}

void CqvFrameEditor::slotSetImageFormat(CFH_FileTypes imageFormat)
{
    if (imageFormat == mImageFormat) return;
    mImageFormat = imageFormat;
    emit signalImageFormatChanged(imageFormat);
    if (mPanel) mPanel->slotImageFormat(mImageFormat, mColorMode, mBitDepth, mIsHDR, mIsWithIR);
}

// Called for each step of a drag, with final set on the last one. A drag must end with a final
// call, because until then mEmitOutResImmediately stays off and changes of the output resolution
// are not announced.
void CqvFrameEditor::resizeAreaInches(const CqvRotatedRectD& area, int corner, int edge, bool final)
{
    mEmitOutResImmediately = final;
    // Dragging a corner changes both sides freely, which locked output sizes would turn into a
    // change of scale.
    if (corner != 0 && edge == 0) setBothOutputLocks(false, false);
    if (!area.isEqual(mAreaInches, kTolerance)) applyResizedArea(area, corner, edge, 25);
    if (final && mOutResChangePending) {
        emit signalOutResDPIChanged(mOutResDPI);
        mOutResChangePending = false;
    }
}

// Lets a waiting refresh run on the next pass of the event loop instead of after its delay;
// settleScheduledUpdateUI() runs it before returning. Neither does anything when no refresh is
// waiting.
void CqvFrameEditor::flushScheduledUpdateUI()
{
    if (mUIUpdateTimer->isActive()) mUIUpdateTimer->start(0);
}

void CqvFrameEditor::settleScheduledUpdateUI()
{
    if (!mUIUpdateTimer->isActive()) return;
    mUIUpdateTimer->stop();
    slotScheduledUpdateUI();
}

// ---- edits from the panel ----

void CqvFrameEditor::slotSetNameFromUI(QString name)
{
    if (name != mName) {
        mName = name;
        emit signalNameChanged(name);
    }
    // Reason 1 leaves the name field alone, because rewriting it would disturb the user's typing.
    updateUI(1);
}

void CqvFrameEditor::slotSetDirFromUI(QString name)
{
    if (name != mDirectory) {
        mDirectory = name;
        emit signalDirectoryChanged(name);
    }
    updateUI(2);
}

void CqvFrameEditor::slotSelectDirFromUI()
{
    const QString folder = QFileDialog::getExistingDirectory(nullptr, tr("Select Folder:"), mDirectory,
        QFileDialog::ShowDirsOnly);
    // An empty result means the dialog was cancelled, and the folder stays as it is.
    if (folder.isEmpty()) return;
    if (folder != mDirectory) {
        mDirectory = folder;
        emit signalDirectoryChanged(folder);
    }
    // Reason 3 differs from the 2 of typed input, so the folder field is printed here: the choice
    // came from the dialog and the field does not show it yet.
    updateUI(3);
}

void CqvFrameEditor::slotSetOutResDPIFromSldUI(double resDPI)
{
    // Ignores what the slider reports while the resolution is being set from the edit field or
    // from a format; otherwise its rounded position could replace the exact value.
    if (mSettingOutResFromFormat) return;
    applyOutResDPI(resDPI, 4, false);
    if (mPanel) mPanel->updateCustomPrintText();
    emit signalScanFrameDimensionChanged();
}

void CqvFrameEditor::slotSetOutResDPIFromInResSldUI(double resDPI)
{
    if (mPanel) {
        mPanel->setResolutionSlidersUpdatesEnabled(false);
        mPanel->blockInResSliderSignals(true);
    }
    // The slider shows the scan resolution, so the scale is what changes: 600 on the slider at an
    // output of 300 dpi gives scale 2. If the output resolution is still 0, the quotient is not
    // finite and validation refuses it.
    editScaleX(resDPI / mOutResDPI, 5);
    editScaleY(resDPI / mOutResDPI, 5);
    if (mPanel) {
        mPanel->blockInResSliderSignals(false);
        mPanel->setResolutionSlidersUpdatesEnabled(true);
    }
    emit signalScanFrameDimensionChanged();
}

void CqvFrameEditor::slotSetOutResUnitsFromEditUI(double resUnits)
{
    mSettingOutResFromFormat = true;
    setOutResFromUnits(resUnits, 6);
    emit signalScanFrameDimensionChanged();
    mSettingOutResFromFormat = false;
}

// With 300 dpi output and scale 2, an entry of 1200 pixels is divided by 600 and gives 2 inches.
void CqvFrameEditor::slotSetInSizeUnitsXFromUI(double sizeUnits)
{
    // A pixel count is taken at the effective scan resolution.
    editInSizeX(unitToInch(sizeUnits, mUnitDimension, mScaleX * mOutResDPI), 7);
}

void CqvFrameEditor::slotSetInSizeUnitsYFromUI(double sizeUnits)
{
    editInSizeY(unitToInch(sizeUnits, mUnitDimension, mScaleY * mOutResDPI), 8);
}

void CqvFrameEditor::slotSetScaleXFromUI(double scale)
{
    // The edit moves the input resolution slider; with its signals blocked it cannot report back
    // and start a second edit of the scale.
    if (mPanel) mPanel->blockInResSliderSignals(true);
    editScaleX(scale, 9);
    emit signalScanFrameDimensionChanged();
    if (mPanel) mPanel->blockInResSliderSignals(false);
}

void CqvFrameEditor::slotDescreeningTriggered()
{
    slotSetScaleXFromUI(1.0);
    // With locked scales the first call has already set both axes.
    if (!mLockScaleXY) slotSetScaleYFromUI(1.0);
}

void CqvFrameEditor::slotSetScaleYFromUI(double scale)
{
    if (mPanel) mPanel->blockInResSliderSignals(true);
    editScaleY(scale, 10);
    emit signalScanFrameDimensionChanged();
    if (mPanel) mPanel->blockInResSliderSignals(false);
}

void CqvFrameEditor::slotSetOutSizeUnitsXFromUI(double sizeUnits)
{
    if (mPanel) mPanel->blockInResSliderSignals(true);
    // A pixel count is taken at the output resolution.
    editOutSizeX(unitToInch(sizeUnits, mUnitDimension, mOutResDPI), 11, false);
    if (mPanel) {
        mPanel->setResolutionSlidersUpdatesEnabled(true);
        mPanel->blockInResSliderSignals(false);
    }
    emit signalScanFrameDimensionChanged();
}

void CqvFrameEditor::slotSetOutSizeUnitsYFromUI(double sizeUnits)
{
    if (mPanel) mPanel->blockInResSliderSignals(true);
    editOutSizeY(unitToInch(sizeUnits, mUnitDimension, mOutResDPI), 12, false);
    if (mPanel) {
        mPanel->setResolutionSlidersUpdatesEnabled(true);
        mPanel->blockInResSliderSignals(false);
    }
    emit signalScanFrameDimensionChanged();
}

void CqvFrameEditor::slotSetLockScaleXYFromUI(bool lock)
{
    setLockScaleXY(lock, 13);
}

void CqvFrameEditor::slotSetImageFormatFromUI(CFH_FileTypes imageFormat)
{
    if (imageFormat != mImageFormat) {
        mImageFormat = imageFormat;
        emit signalImageFormatChanged(imageFormat);
    }
    printFileSize();
}

// Runs after the delay that follows a rejected edit. It writes the restored values back into the
// fields, and the beep tells the user that the entry was not accepted.
void CqvFrameEditor::slotScheduledUpdateUI()
{
    updateUI(0);
    if (mPanel) mPanel->beep();
}

// ---- parameter set ----

void CqvFrameEditor::slotGetParameter(CqvParameterSet& paramSet)
{
    paramSet.setValue("OutResDPI", mOutResDPI);
    paramSet.setValue("AreaInches", mAreaInches);
    paramSet.setValue("Scale", doublePairToValueString(mScaleX, mScaleY));
    paramSet.setValue("isWithIR", mIsWithIR);
    paramSet.setValue("LockScaleXY", mLockScaleXY);
    paramSet.setValue("LockOutSizeX", mLockOutSizeX);
    paramSet.setValue("LockOutSizeY", mLockOutSizeY);
    paramSet.setValue("ImageFormat", int(mImageFormat));
    paramSet.setValue("UnitDimension", int(mUnitDimension));
    writeFormatsToParameterSet(paramSet);
}

void CqvFrameEditor::slotSetParameter(CqvParameterSet paramSet)
{
    // Taken before the first step, because the load consists of several transactions and must be
    // undone as a whole if the result is invalid.
    const SqvSaved saved = saveState();
    // Missing keys read as 0 or false.
    double outRes = 0.0;
    paramSet.getValue("OutResDPI", outRes);
    CqvRotatedRectD area;
    paramSet.getValue("AreaInches", area);
    CqvQString scaleText;
    paramSet.getValue("Scale", scaleText);
    const CqvSizeD scale(valueTokenToDouble(scaleText, 0), valueTokenToDouble(scaleText, 1));
    bool lockScaleXY = false, lockX = false, lockY = false;
    paramSet.getValue("LockScaleXY", lockScaleXY);
    paramSet.getValue("LockOutSizeX", lockX);
    paramSet.getValue("LockOutSizeY", lockY);
    CqvQString formatText;
    paramSet.getValue("ImageFormat", formatText);
    const int format = NqvSample::truncateSaturated<int>(valueTokenToDouble(formatText, 0),
        double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));

    // Holds back the reports of the intermediate states, which mix old and new values.
    mSilent = true;
    // The locks are released first so that each stored value can be set without changing another
    // one, and they are restored once resolution, area and scale are in place.
    setLockScaleXY(false, 0);
    setBothOutputLocks(false, false);
    // A missing resolution or scale arrives as 0. Validation refuses that, and the present value
    // is kept.
    slotSetOutResDPI(outRes, false);
    if (!area.isEqual(mAreaInches, kTolerance)) applyAreaInches(area, 25, true);
    if (differs(scale.width, mScaleX) || differs(scale.height, mScaleY)) applyScale(scale, 0, false);
    setLockScaleXY(lockScaleXY, 0);
    setBothOutputLocks(lockX, lockY);
    slotSetImageFormat(CFH_FileTypes(format));
    applyFormatsFromParameterSet(paramSet);
    mSilent = false;

    // One set of change signals tells the frame the outcome of the whole load.
    const bool rejected = validateOrRevert(saved.outRes, saved.area, saved.scale, 0);
    reportChanges(saved);
    if (!rejected) updateUI(0);
}

// ---- output formats ----

void CqvFrameEditor::setPrintFormat(const QPointF& format, int reason)
{
    mPrintFormat = format;
    if (format.isNull()) return;
    if (!differs(mOutSizeX, format.x()) && !differs(mOutSizeY, format.y())) return;
    // Locked sizes would block the edits below, so the locks are lifted here and put back at the
    // end.
    const bool lockX = mLockOutSizeX, lockY = mLockOutSizeY;
    setBothOutputLocks(false, false);
    const double maxRes = maximumResolution();
    const double halfMinRes = mResolutions.empty() ? 0.0 : mResolutions.front() * 0.5;
    const double factorX = format.x() / mInSizeX, factorY = format.y() / mInSizeY;
    auto limit = [&](double factor, double side, int editReason, bool (CqvFrameEditor::*edit)(double, int, bool)) {
        const double need = factor * mOutResDPI; // the scan resolution the format asks for
        if (halfMinRes > need) {
            (this->*edit)((need / halfMinRes) * side, editReason, false);
            return;
        }
        if (need > maxRes) {
            mSettingOutResFromFormat = true;
            // The resolution is lowered before the scale is raised, since the edit would otherwise
            // exceed the maximum and be refused. A factor of 10 with a maximum of 4000 leads to
            // 400 dpi. Truncating keeps the product at or below the maximum.
            slotSetOutResDPI(NqvSample::truncateSaturated<int>(maxRes / factor, 0.0,
                                 double(std::numeric_limits<int>::max())),
                false);
            mSettingOutResFromFormat = false;
        }
        (this->*edit)(side, editReason, true);
    };
    if (factorX <= factorY) {
        limit(factorX, format.x(), 11, &CqvFrameEditor::editOutSizeX);
        printOutSizeX(reason);
    } else {
        limit(factorY, format.y(), 12, &CqvFrameEditor::editOutSizeY);
        printOutSizeY(reason);
    }
    setBothOutputLocks(lockX, lockY);
}

void CqvFrameEditor::setPresentationFormat(const QPointF& format)
{
    mPresentationFormat = format;
    if (format.isNull()) return;
    if (!differs(mOutResDPI * mOutSizeX, format.x()) && !differs(mOutResDPI * mOutSizeY, format.y())) return;
    mSettingOutResFromFormat = true;
    // Changes the resolution and leaves the size in inches. The smaller quotient makes both sides
    // fit: 1920 x 1080 pixels on 6 x 4 inches give 320 and 270, so 270 dpi and an image of 1620 x
    // 1080.
    slotSetOutResDPI(std::min(format.x() / mOutSizeX, format.y() / mOutSizeY), false);
    mSettingOutResFromFormat = false;
}

// Turns a total pixel count into width and height with the frame's aspect ratio: 960000 pixels for
// a 3:2 frame become 1200 x 800. The result goes through setPresentationFormat() and is stored
// there as well.
void CqvFrameEditor::setWebFormat(double pixels)
{
    mWebFormat = pixels;
    setPresentationFormat(
        QPointF(std::sqrt(mInSizeX * pixels / mInSizeY), std::sqrt(mInSizeY * pixels / mInSizeX)));
}

// Gives the frame the aspect ratio of the format while keeping its surface: a 4 x 9 frame becomes
// 6 x 6 for a square format. Both sides of the format must be above zero, which the callers
// setKeepAspectRatioPrint() and setKeepAspectRatioPresentation() test.
void CqvFrameEditor::fitToAspect(const QPointF& format, int reason)
{
    const double w = mInSizeX, h = mInSizeY;
    const double fw = format.x(), fh = format.y();
    double newW = 0.0, newH = 0.0;
    if (fw <= fh) {
        newH = std::sqrt(w * h * fh / fw);
        newW = fw * newH / fh;
    } else {
        newW = std::sqrt(w * h * fw / fh);
        newH = fh * newW / fw;
    }
    CqvRectD grown = mAreaInches.rect();
    grown.right += newW - w;
    grown.bottom += newH - h;
    // If the reshaped frame would leave the scan area, one side is shortened instead, which needs
    // no extra room. For a 3:2 format a 4 x 4 frame keeps its width and gets a height of 2.67.
    if (grown.isInside(mMaximumArea)) {
        editInSizeX(newW, reason);
        editInSizeY(newH, reason);
        fitAreaToInputSize();
    } else if (fw / fh >= w / h) {
        editInSizeY(w * fh / fw, reason);
    } else {
        editInSizeX(h * fw / fh, reason);
    }
}

void CqvFrameEditor::setKeepAspectRatioPrint(bool keep, const QPointF& format, int reason)
{
    mKeepAspectRatioPrint = keep;
    if (keep && format.x() > 0.0 && format.y() > 0.0) {
        // The locks must be off while the frame is reshaped, or the input edits would change the
        // scales. They are set only at the end, when the output size fits the format.
        setBothOutputLocks(false, false);
        fitToAspect(format, reason);
        setPrintFormat(format, 19);
    }
    if (mPanel) mPanel->setOrientationButtonsEnabled(keep);
    setBothOutputLocks(keep, keep);
    if (mPanel && (mPanel->mode() == 0 || mPanel->mode() == 1)) printOutSizeFields(false, false);
}

void CqvFrameEditor::setKeepAspectRatioPresentation(bool keep, const QPointF& format, int reason)
{
    mKeepAspectRatioPresentation = keep;
    if (keep && format.x() > 0.0 && format.y() > 0.0) {
        setBothOutputLocks(false, false);
        fitToAspect(format, reason);
        transaction(reason, true, false, [&] {
            // Picks the scale at which the pixel count matches the format: 1920 pixels at 300 dpi
            // and 3.2 inches need scale 2.
            setScaleX(format.x() / (mOutResDPI * mInSizeX));
            setScaleY(format.y() / (mOutResDPI * mInSizeY));
        });
    }
    setBothOutputLocks(keep, keep);
}

// Exchanges width and height of the frame with its left and top edges held. A 4 x 6 frame gets 2
// added on the right and 2 taken off at the bottom, which makes it 6 x 4.
void CqvFrameEditor::setOrientationPrint(const QPointF& format, int reason)
{
    CqvRectD test = mAreaInches.rect();
    test.right += mInSizeY - mInSizeX;
    test.bottom += mInSizeX - mInSizeY;
    const bool fits = test.left >= mMaximumArea.left && test.right <= mMaximumArea.right
        && test.top >= mMaximumArea.top && test.bottom <= mMaximumArea.bottom;
    if (!fits) {
        // There is no room for the turned frame, so it is reshaped to the format's aspect ratio
        // within the scan area.
        setKeepAspectRatioPrint(true, format, reason);
        return;
    }
    setBothOutputLocks(false, false);
    editInSizeX(test.width(), reason);
    editInSizeY(test.height(), reason);
    fitAreaToInputSize();
    setPrintFormat(format, 19);
    if (mPanel) mPanel->setOrientationButtonsEnabled(true);
    setBothOutputLocks(true, true);
}

void CqvFrameEditor::slotSetPrintFormatFromUI(QPointF printFormat)
{
    setPrintFormat(printFormat, 19);
}

void CqvFrameEditor::slotSetPresentationFormatFromUI(QPointF presFormat)
{
    setPresentationFormat(presFormat);
}

void CqvFrameEditor::slotSetWebFormatFromUI(double webFormat)
{
    setWebFormat(webFormat);
}

void CqvFrameEditor::slotSetAspectRatioPrintFromUI(bool keepAspectRatio, QPointF printFormat)
{
    emit signalDimensionEditStarted();
    setKeepAspectRatioPrint(keepAspectRatio, printFormat, 22);
    emit signalDimensionEditEnded();
}

void CqvFrameEditor::slotSetAspectRatioPresentationFromUI(bool keepAspectRatio, QPointF presFormat)
{
    setKeepAspectRatioPresentation(keepAspectRatio, presFormat, 23);
}

void CqvFrameEditor::slotSetOrientationPrintFromUI(QPointF printFormat)
{
    setOrientationPrint(printFormat, 24);
}

void CqvFrameEditor::writeFormatsToParameterSet(CqvParameterSet& set) const
{
    set.setValue("PrintFormat", mPrintFormat);
    set.setValue("PresentationFormat", mPresentationFormat);
    set.setValue("WebFormat", mWebFormat);
    set.setValue("KeepAspectRatioPrint", mKeepAspectRatioPrint);
    set.setValue("KeepAspectRatioPresentation", mKeepAspectRatioPresentation);
}

void CqvFrameEditor::applyFormatsFromParameterSet(const CqvParameterSet& set)
{
    // The values start out null or false, so a format that is missing from the set leaves the
    // present one untouched.
    QPointF print, presentation;
    set.getValue("PrintFormat", print);
    set.getValue("PresentationFormat", presentation);
    bool keepPrint = false, keepPresentation = false;
    set.getValue("KeepAspectRatioPrint", keepPrint);
    set.getValue("KeepAspectRatioPresentation", keepPresentation);
    if (mXYExchanged) presentation = QPointF(presentation.y(), presentation.x());
    if (!print.isNull()) setPrintFormat(print, 0);
    // A loaded "WebFormat" is kept as stored: the presentation format it produced comes back
    // through "PresentationFormat".
    if (keepPrint) setKeepAspectRatioPrint(true, print, 0);
    if (keepPresentation) setKeepAspectRatioPresentation(true, presentation, 0);
}

// ---- units ----

void CqvFrameEditor::slotSetUnitDimension(EqvUnitDimension unit)
{
    // Ends the round trip with the options: their change signal calls this slot again, and by then
    // the unit is already stored.
    if (unit == mUnitDimension) return;
    applyUnitDimension(unit, 0);
    if (int(options().getUnitDimension()) != int(unit)) options().setUnitDimension(unit);
}

void CqvFrameEditor::applyUnitDimension(EqvUnitDimension unit, int reason)
{
    mUnitDimension = unit;
    printInSizeX(reason);
    printInSizeY(reason);
    printOutSizeX(reason);
    printOutSizeY(reason);
    if (mPanel) {
        mPanel->selectUnitDimension(unit);
        mPanel->printOstrelInputSize(mInSizeX, mInSizeY, effectiveResolution());
    }
}

void CqvFrameEditor::slotSetUnitDimensionFromUI(EqvUnitDimension unit)
{
    if (unit != mUnitDimension) {
        // Stored before the options are told, so that the signal they send back finds the unit
        // unchanged and stops in slotSetUnitDimension().
        mUnitDimension = unit;
        if (mPanel) {
            const int decimals = unitDecimals(unit);
            mPanel->setInSizeXDecimals(decimals);
            mPanel->slotPrintInSizeX(CqvFilterOptions::inchToUnit(mInSizeX, unit, mScaleX * mOutResDPI), takeSelectAll(7));
            mPanel->setInSizeYDecimals(decimals);
            mPanel->slotPrintInSizeY(CqvFilterOptions::inchToUnit(mInSizeY, unit, mScaleY * mOutResDPI), takeSelectAll(8));
            printOutSizeFields(takeSelectAll(11), takeSelectAll(12));
            mPanel->printOstrelInputSize(mInSizeX, mInSizeY, effectiveResolution());
        }
        options().setUnitDimension(unit);
    }
    emit signalUnitChanged();
}

void CqvFrameEditor::slotSetUnitResolutionFromUI(EqvUnitResolution unit)
{
    if (unit == mUnitResolution) return;
    mUnitResolution = unit;
    // The field is reprinted in the new unit even while it is being typed in.
    printOutRes(0);
}

void CqvFrameEditor::slotShowXYExchanged(bool wantExchanged, bool forceUpdate)
{
    if (wantExchanged == mXYExchanged && !forceUpdate) return;
    mXYExchanged = wantExchanged;
    if (mPanel) mPanel->slotShowXYExchanged(wantExchanged);
    // The refresh below shows the stored values at once, so a delayed one for a refused entry is
    // no longer needed.
    if (mPendingReason != 0) {
        mUIUpdateTimer->stop();
        mPendingReason = 0;
    }
    updateUI(0);
}

// ---- panel refresh ----

bool CqvFrameEditor::printsField(int reason, int fieldReason) const
{
    return !(reason == fieldReason && mPendingReason != fieldReason);
}

// Tells whether this field is the one with the refused entry, and clears the mark in doing so. It
// answers true once per rejection and must therefore be asked after printsField(), which reads the
// same mark.
bool CqvFrameEditor::takeSelectAll(int fieldReason)
{
    if (mPendingReason != fieldReason) return false;
    mPendingReason = 0;
    return true;
}

double CqvFrameEditor::effectiveResolution() const
{
    // The axis with the larger scale decides, since one scan has to serve both.
    return std::max(mScaleX, mScaleY) * mOutResDPI;
}

void CqvFrameEditor::printDir(int reason)
{
    if (!mPanel || !printsField(reason, 2)) return;
    mPanel->slotPrintDir(QDir::toNativeSeparators(mDirectory), takeSelectAll(2));
}

void CqvFrameEditor::updateInResSlider(int reason)
{
    // Typing a name or a folder, or dragging the slider itself, leaves the slider alone.
    if (!mPanel || reason == 1 || reason == 2 || reason == 5) return;
    mPanel->slotSetInResSld(roundTo3(effectiveResolution()));
}

void CqvFrameEditor::printOutRes(int reason)
{
    if (!mPanel) return;
    // The slider and the archive box are set without signals, so showing a value does not come
    // back as an edit. They are updated even while the resolution field itself is being typed in
    // and skipped.
    mPanel->setOutResSldSilently(mOutResDPI);
    mPanel->setArchiveResComboBoxSilently(mOutResDPI);
    if (!printsField(reason, 6)) return;
    const double shown = mUnitResolution == 0 ? mOutResDPI : (mUnitResolution == 1 ? mOutResDPI / 2.54 : 0.0);
    mPanel->slotPrintOutRes(shown, takeSelectAll(6));
}

void CqvFrameEditor::printPresentationFormat()
{
    if (!mPanel) return;
    mPanel->slotSetPresentationFormatComboBox(
        QPointF(roundedInt(mOutResDPI * mOutSizeX), roundedInt(mOutResDPI * mOutSizeY)));
}

void CqvFrameEditor::printInSizeX(int reason)
{
    if (!mPanel || !printsField(reason, 7)) return;
    mPanel->setInSizeXDecimals(unitDecimals(mUnitDimension));
    mPanel->slotPrintInSizeX(
        CqvFilterOptions::inchToUnit(mInSizeX, mUnitDimension, mScaleX * mOutResDPI), takeSelectAll(7));
}

void CqvFrameEditor::printInSizeY(int reason)
{
    if (!mPanel || !printsField(reason, 8)) return;
    mPanel->setInSizeYDecimals(unitDecimals(mUnitDimension));
    mPanel->slotPrintInSizeY(
        CqvFilterOptions::inchToUnit(mInSizeY, mUnitDimension, mScaleY * mOutResDPI), takeSelectAll(8));
}

void CqvFrameEditor::printOutSizeX(int reason)
{
    if (!mPanel || !printsField(reason, 11)) return;
    mPanel->setOutSizeXDecimals(unitDecimals(mUnitDimension));
    mPanel->printOutSizeX(CqvFilterOptions::inchToUnit(mOutSizeX, mUnitDimension, mOutResDPI), takeSelectAll(11));
}

void CqvFrameEditor::printOutSizeY(int reason)
{
    if (!mPanel || !printsField(reason, 12)) return;
    mPanel->setOutSizeYDecimals(unitDecimals(mUnitDimension));
    mPanel->printOutSizeY(CqvFilterOptions::inchToUnit(mOutSizeY, mUnitDimension, mOutResDPI), takeSelectAll(12));
}

// Prints both output sizes regardless of the edit in progress; the caller decides about the
// selection. printOutSizeX() and printOutSizeY() are the variants that spare the field being
// edited.
void CqvFrameEditor::printOutSizeFields(bool selectX, bool selectY)
{
    if (!mPanel) return;
    const int decimals = unitDecimals(mUnitDimension);
    mPanel->setOutSizeXDecimals(decimals);
    mPanel->printOutSizeX(CqvFilterOptions::inchToUnit(mOutSizeX, mUnitDimension, mOutResDPI), selectX);
    mPanel->setOutSizeYDecimals(decimals);
    mPanel->printOutSizeY(CqvFilterOptions::inchToUnit(mOutSizeY, mUnitDimension, mOutResDPI), selectY);
}

void CqvFrameEditor::printFileSize()
{
    if (!mPanel) return;
    const qint64 fileBytes = CqvScanFrame::estimateFileSize(CqvSizeD(mOutSizeX, mOutSizeY), CqvSizeD(1.0, 1.0),
        mOutResDPI, mBitDepth, int(mColorMode), mIsWithIR, mImageFormat);
    // The frame as a 48-bit scan at the effective scan resolution.
    const qint64 scanBytes = CqvScanFrame::estimateFileSize(
        CqvSizeD(mInSizeX, mInSizeY), CqvSizeD(1.0, 1.0), effectiveResolution(), 16, 3, false, CFH_None);
    // The label takes the size in units of 1024 x 1024 bytes, while the two calls after it take
    // plain bytes.
    mPanel->printFileSize(double(fileBytes) / 1048576.0);
    mPanel->setOutputFileSize(double(fileBytes));
    mPanel->setFullImageSize(double(scanBytes));
    mPanel->setOutputPixelSize(roundedInt(mOutResDPI * mOutSizeX), roundedInt(mOutResDPI * mOutSizeY));
}

// Writes the whole state to the panel and leaves out the field named by the reason; reason 0
// spares none. It changes no dimension, so it may be called at any time, also without a panel.
void CqvFrameEditor::updateUI(int reason)
{
    if (!mPanel) return;
    CqvFrameEditorUI* p = mPanel;
    if (printsField(reason, 1)) p->slotPrintName(mName, takeSelectAll(1));
    printDir(reason);
    updateInResSlider(reason);
    printOutRes(reason);
    p->slotSetPrintFormatComboBox(QPointF(mOutSizeX, mOutSizeY));
    printPresentationFormat();
    // The product is computed in double and then saturated: 50000 x 50000 pixels are 2.5 billion,
    // more than a 32-bit integer holds.
    p->slotSetWebFormatComboBox(roundedInt((mOutResDPI * mOutSizeY) * (mOutResDPI * mOutSizeX)));
    p->slotSetAspectRatioPrintCheckBox(mKeepAspectRatioPrint);
    p->slotSetAspectRatioPresentationCheckBox(mKeepAspectRatioPresentation);
    printInSizeX(reason);
    printInSizeY(reason);
    if (printsField(reason, 9)) p->slotPrintScaleX(mScaleX, takeSelectAll(9));
    if (printsField(reason, 10)) p->slotPrintScaleY(mScaleY, takeSelectAll(10));
    printOutSizeX(reason);
    printOutSizeY(reason);
    p->slotPrintLockScaleXY(mLockScaleXY);
    p->slotPrintLockOutSizeX(mLockOutSizeX);
    p->slotPrintLockOutSizeY(mLockOutSizeY);
    p->printOstrelInputSize(mInSizeX, mInSizeY, effectiveResolution());
    printFileSize();
    p->selectUnitDimension(mUnitDimension);
    p->slotUnitResolution(mUnitResolution);
    p->slotImageFormat(mImageFormat, mColorMode, mBitDepth, mIsHDR, mIsWithIR);
}
