// The negative panel's profile editing: edit mode, curve and pipette gestures, saving and
// smoothing.
#include "Base/qvLogFile.h"
#include "Control/qvPanelHelpers.h"
#include "Filters/qvFilterInterfaceTonaquist.h"
#include "Filters/qvTonaquistNames.h"
#include "Filters/qvUndoCommand_TonqCurveEdit.h"
#include "Image/qvHsl.h"

#include <QtWidgets/QInputDialog>
#include <QtWidgets/QTabWidget>

namespace {
// The page of the histogram and the two colour pads, locked while curves are edited.
constexpr int kExpansionPage = 1;
// The leading blank belongs to the suffix, so that it parts the word from the film type and
// proposedFilmName can recognise a name that already carries it.
const QString kEdited = QStringLiteral(" edited");
} // namespace

// Expects mEditMode to hold its final value already. It also runs after a refused start, where the
// flag is false again and the tab is therefore enabled.
void CqvFilterInterfaceTonaquist::finishEditModeChange()
{
    if (mExpertTab) mExpertTab->setTabEnabled(kExpansionPage, !mEditMode);
    updateEditModeWidgets();
    emit signalEditModeChanged(mEditMode);
    if (mEditMode) {
        // Cleared before the stack is announced, so steps of an earlier edit cannot be undone into
        // this one. At the end the order is reversed: the listeners hear of the end while the
        // stack still has its commands.
        mUndoStack.clear();
        emit signalTonaquistCurveEditHasStarted(&mUndoStack);
    } else {
        emit signalTonaquistCurveEditHasEnded(&mUndoStack);
        mUndoStack.clear();
    }
}

void CqvFilterInterfaceTonaquist::slotToggleEditMode()
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return;
    mEditMode = !mEditMode;
    if (mEditMode) {
        // Taken before beginProfileEdit changes the filter, so the snapshot holds the state from
        // before the edit.
        takeSnapshot();
        bool begun = false;
        editFilter([&] { begun = f->beginProfileEdit(); });
        if (begun) {
            buildSourceMenu();
            emit signalUpdate();
            emitParameterChanged();
            mPipetteColour = CqvPixelF {};
            emitPipSource();
        } else {
            // The filter refused to start, so the flag set above is taken back before
            // finishEditModeChange reads it.
            mEditMode = false;
        }
    } else {
        // Abandoned: the working copy goes and the film type before the edit comes back.
        editFilter([&] { f->endProfileEdit(QString()); });
        buildSourceMenu();
        pushPoints();
        emit signalUpdate();
        emitParameterChanged();
    }
    finishEditModeChange();
}

QString CqvFilterInterfaceTonaquist::proposedFilmName() const
{
    const CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return QString();
    QString type = f->getSavedFilmType();
    // A type "400" is proposed as "400 edited", while "400 edited" stays as it is, so repeated
    // edits do not pile up suffixes.
    if (!type.endsWith(kEdited)) type += kEdited;
    return makeFilmName(f->current().vendor, f->current().brand, type);
}

// Needs a filter in edit mode, which both callers check. On failure edit mode stays on and the
// working copy can be saved under another name.
bool CqvFilterInterfaceTonaquist::saveProfile(const QString& name)
{
    CqvFilterTonaquist* f = tonaquistFilter();
    bool saved = false;
    editFilter([&] { saved = f->endProfileEdit(name); });
    if (!saved) {
        // The profile's own log line names the cause; the user learns only that it failed.
        NqvPanelBoxes::showMessage(nullptr, QString(), tr("Cannot save Tonaquist profile"),
            tr("Profile already exists!"), QStringLiteral(":/QV8_items/Logos/warning.png"));
        return false;
    }
    // Must be reset before finishEditModeChange, which chooses between the started and the ended
    // signal by this flag.
    mEditMode = false;
    buildSourceMenu();
    pushPoints();
    emit signalUpdate();
    emitParameterChanged();
    finishEditModeChange();
    slotEditEnded();
    return true;
}

void CqvFilterInterfaceTonaquist::slotSaveAsProfile()
{
    if (!tonaquistFilter() || !mEditMode) return;
    bool ok = false;
    const QString name = QInputDialog::getText(mTopWidget, tr("Save Profile As"),
        tr("Film Name (Vendor Brand Type):"), QLineEdit::Normal, proposedFilmName(), &ok);
    // An empty name has to stop here, because slotToggleEditMode uses an empty name with
    // endProfileEdit to abandon the edit.
    if (!ok || name.isEmpty()) return;
    saveProfile(name);
}

void CqvFilterInterfaceTonaquist::slotSaveProfile()
{
    if (!tonaquistFilter() || !mEditMode) return;
    saveProfile(proposedFilmName());
}

void CqvFilterInterfaceTonaquist::slotSmoothProfile()
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return;
    const CqvPixelFPairList before = currentBasePoints();
    CqvPixelFPairList points = before;
    bool moved = false;
    // Bit c of mPlaneMode selects channel c, so a mode of 5 smooths channels 0 and 2.
    // smoothChannel stands left of the "or", so it still runs for later channels once one has
    // moved.
    for (int c = 0; c < 3; ++c)
        if (mPlaneMode & (1 << c)) moved = smoothChannel(points, c) || moved;
    if (!moved) return;
    editFilter([&] { f->setBasePoints(points); });
    emit signalBasePointsChanged(points);
    showPipValues();
    apply();
    // Carries the points from before and after, so the smoothing of several channels is undone as
    // one step.
    mUndoStack.push(new CqvUndoCommand_TonqCurveEdit(this, before, points));
}

void CqvFilterInterfaceTonaquist::slotCurvePtEditStarted()
{
    if (tonaquistFilter()) mBasePointSnapshot = currentBasePoints();
}

void CqvFilterInterfaceTonaquist::slotCurvePtEditEnded()
{
    if (!tonaquistFilter()) return;
    const CqvPixelFPairList now = currentBasePoints();
    // A gesture that leaves the points as they were adds no undo step.
    if (!sameBasePoints(now, mBasePointSnapshot))
        mUndoStack.push(new CqvUndoCommand_TonqCurveEdit(this, mBasePointSnapshot, now));
}

void CqvFilterInterfaceTonaquist::slotHueSatEditStarted()
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return;
    // The copy lasts for the length of the gesture; slotHueSatEditEnded drops it.
    editFilter([&] { f->takeProfileCopy(); });
    const std::array<double, 3> target = computePipTarget();
    const SqvHslD hsl = rgbToHsl(target[0], target[1], target[2]);
    // The colour at the start of the gesture, which fitPipHueSat and fitPipLightness use for the
    // components the user is not moving.
    mPipHue = hsl.hue;
    mPipSaturation = hsl.saturation;
    mPipLightnessValue = hsl.lightness;
    mBasePointSnapshot = currentBasePoints();
}

void CqvFilterInterfaceTonaquist::slotLightnessEditStarted()
{
    slotHueSatEditStarted();
}

void CqvFilterInterfaceTonaquist::slotHueSatEditEnded()
{
    CqvFilterTonaquist* f = tonaquistFilter();
    if (!f) return;
    // Ends the pair begun in slotHueSatEditStarted, then the curve comparison against the snapshot
    // decides on the undo step.
    editFilter([&] { f->dropProfileCopy(); });
    slotCurvePtEditEnded();
}

void CqvFilterInterfaceTonaquist::slotLightnessEditEnded()
{
    slotHueSatEditEnded();
}
