// The preview area's measuring points: the moving densitometer, the fixed points with their
// numbering, the extreme-point densitometers and the panel's choice of point.
#include "Preview/qvDensitometer.h"
#include "Preview/qvPreviewArea.h"
#include "Base/qvSingleton.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameThumbnails.h"

#include <algorithm>
#include <cmath>

// Creates the moving densitometer on the first call and hands out the same object afterwards. The
// connections sit inside the creation branch, so each is made once however often this is called.
// The area is its parent and deletes it along with itself.
CqvDensitometer* CqvPreviewArea::getDensitometer()
{
    if (!mMovingDensitometer) {
        mMovingDensitometer = new CqvDensitometer;
        mMovingDensitometer->setParent(this);
        mMovingDensitometer->setPreviewArea(this);
        CqvDensitometer* moving = mMovingDensitometer;
        connect(&CqvSingleton<CqvFilterOptions>::instance(), &CqvFilterOptions::signalDensitometerRadiusChanged,
            moving, &CqvDensitometer::slotSetRadius);
        connect(this, &CqvPreviewArea::signalFrontProcessListAndFiltersChanged, moving,
            &CqvDensitometer::slotSetProcessListAndFilters);
        connect(this, &CqvPreviewArea::signalOutBitmapBlockChanged, moving,
            &CqvDensitometer::slotPreviewBitmapBlockChanged);
        // From here the direction turns: the moving densitometer asks the area to mark an extreme
        // point or to put a fixed point on it.
        connect(moving, &CqvDensitometer::signalWantExtremePointMarked, this,
            &CqvPreviewArea::slotWantExtremePointMarked);
        connect(moving, &CqvDensitometer::signalSetExtremePointDensi, this, &CqvPreviewArea::slotSetExtremePointDensi);
        // One signal is chained to another: a pixmap the area emits for the label is emitted again
        // by the moving densitometer, so a receiver tied to the densitometer gets it without
        // knowing the area.
        connect(this, &CqvPreviewArea::signalSetDensiORLabel, moving, &CqvDensitometer::signalSetDensiORLabel);
        // Made by connectFrontFrameSignals for every new front frame, so also for the first.
        connect(this, qOverload<CqvScanFrame*>(&CqvPreviewArea::signalFrontFrameChanged), this,
            &CqvPreviewArea::densitometerFrontFrameChanged);
    }
    return mMovingDensitometer;
}

// Asking for the densitometer is enough, because its creation makes the connections. A second call
// adds none.
void CqvPreviewArea::connectDensitometerSignals()
{
    getDensitometer();
}

// Runs for each new front frame. The orientation preview is reset before the label is updated,
// because updateOrientationLabel asks isOrientationPreview to choose between thumbnail and empty
// label.
void CqvPreviewArea::densitometerFrontFrameChanged()
{
    CqvDensitometer* moving = getDensitometer();
    moving->slotUpdateOutputRotationButtons();
    moving->resetOrientationPreview();
    updateOrientationLabel();
}

// Sends the front frame's thumbnail to the label while the orientation preview is on, and
// otherwise a null pixmap to empty it. If the thumbnail can't be made, nothing is sent and the
// label keeps what it had.
void CqvPreviewArea::updateOrientationLabel()
{
    CqvDensitometer* moving = getDensitometer();
    moving->emitEnableORButtons();
    moving->updateOrientationPicture(false);
    CqvScanFrame* front = getFrontFrame();
    if (front && moving->isOrientationPreview()) {
        const QImage thumbnail = front->thumbnails().makeJobManagerThumbnail(0, CqvRect(), true);
        if (!thumbnail.isNull()) emit signalSetDensiORLabel(QPixmap::fromImage(thumbnail));
        return;
    }
    emit signalSetDensiORLabel(QPixmap());
}

void CqvPreviewArea::updateOrientationButtonsAndLabel()
{
    getDensitometer()->slotUpdateOutputRotationButtons();
    updateOrientationLabel();
}

// Returns false, with nothing added or redrawn, once maxFixedDensitometers points exist. The limit
// has to be checked here, because addFixedDensitometer doesn't check it.
bool CqvPreviewArea::fixDensitometerPointAt(const CqvPointD& pointInches)
{
    if (mFixedDensitometers.size() >= maxFixedDensitometers) return false;
    addFixedDensitometer(new CqvDensitometer(pointInches));
    drawScanFrames(false, false);
    return true;
}

// Numbers follow the list order and start at 1. With three points, removing number 2 turns the
// former 3 into 2. slotDensiPointChanged relies on these numbers being free of gaps, so every
// change to the list has to be followed by this call or by an announced count of 0.
void CqvPreviewArea::renumberFixedDensitometers()
{
    for (int i = 0; i < mFixedDensitometers.size(); ++i) mFixedDensitometers[i]->slotSetNumber(i + 1);
    emit signalNumberFixedDensitometers(mFixedDensitometers.size());
}

// Takes the panel away from the fixed points only; the moving densitometer keeps its own link.
// slotDensiPointChanged gives the panel back to the point that is chosen next.
void CqvPreviewArea::detachFixedDensitometerPanels()
{
    for (CqvDensitometer* densitometer : mFixedDensitometers)
        if (densitometer) densitometer->setPanel(nullptr, false);
}

// Takes ownership of the densitometer through setParent. Callers check maxFixedDensitometers
// beforehand.
void CqvPreviewArea::addFixedDensitometer(CqvDensitometer* densitometer)
{
    if (!densitometer) return;
    densitometer->setParent(this);
    densitometer->setPreviewArea(this);
    // The new point wasn't connected when the front frame's settings were last announced, so it
    // gets the current ones directly. Later changes reach it through the signal connected below.
    if (const CqvScanFrame* front = getFrontFrame()) {
        CqvProcessList processes;
        CqvFilterSettingsList filters;
        front->getProcessListAndFilters(processes, filters);
        densitometer->slotSetProcessListAndFilters(processes, filters);
    }
    mFixedDensitometers.append(densitometer);
    renumberFixedDensitometers();
    CqvDensitometer* moving = getDensitometer();
    // Radius, colour system and precision are copied from the moving densitometer, so that a new
    // point reads on the same terms, and only then is its reading updated.
    densitometer->slotSetRadius(moving->getRadius());
    densitometer->slotSetColorSystem(moving->getColorSystem());
    densitometer->setPrecision(moving->getPrecision());
    densitometer->slotUpdateFixedDensitometers();
    if (mDensitometerUI) {
        // The panel is held as a plain QObject, so its signals and slots are named as strings and
        // looked up at run time. A renamed slot still compiles but no longer connects.
        connect(mDensitometerUI, SIGNAL(signalColorSystemChanged(int)), densitometer, SLOT(slotSetColorSystem(int)),
            Qt::UniqueConnection);
        connect(mDensitometerUI, SIGNAL(signalPrecisionChanged(int)), densitometer,
            SLOT(slotPrecisionCBBChanged(int)), Qt::UniqueConnection);
        connect(mDensitometerUI, SIGNAL(signalRadiusChanged(int)), densitometer, SLOT(slotSetRadius(int)),
            Qt::UniqueConnection);
    }
    connect(densitometer, &CqvDensitometer::signalRequestRedraw, this, &CqvPreviewArea::slotDrawScanFrames,
        Qt::UniqueConnection);
    connect(&CqvSingleton<CqvFilterOptions>::instance(), &CqvFilterOptions::signalDensitometerRadiusChanged,
        densitometer, &CqvDensitometer::slotSetRadius, Qt::UniqueConnection);
    connect(this, &CqvPreviewArea::signalFrontProcessListAndFiltersChanged, densitometer,
        &CqvDensitometer::slotSetProcessListAndFilters, Qt::UniqueConnection);
    connect(this, &CqvPreviewArea::signalOutBitmapBlockChanged, densitometer,
        &CqvDensitometer::slotPreviewBitmapBlockChanged, Qt::UniqueConnection);
    connect(this, &CqvPreviewArea::signalFrontDeepstackChanged, densitometer,
        &CqvDensitometer::slotUpdateFixedDensitometers, Qt::UniqueConnection);
}

// A pointer that isn't in the list is left alone and not deleted. The point leaves the list before
// it is deleted, so renumbering never touches a dead object. The caller's pointer is invalid
// afterwards.
void CqvPreviewArea::removeFixedDensitometer(CqvDensitometer* densitometer)
{
    if (!mFixedDensitometers.removeOne(densitometer)) return;
    delete densitometer;
    renumberFixedDensitometers();
}

// The member list is emptied before the objects die, so code that runs during their destruction
// finds no dangling pointers in it. With nothing left to number, the count 0 is announced
// directly.
void CqvPreviewArea::deleteAllFixedDensitometers()
{
    const QList<CqvDensitometer*> all = mFixedDensitometers;
    mFixedDensitometers.clear();
    qDeleteAll(all);
    emit signalNumberFixedDensitometers(0);
}

// Accepts null to detach the panel. The former panel's three links to the area are cut first;
// otherwise it could still choose points and receive counts.
void CqvPreviewArea::setDensitometerUI(QObject* panel)
{
    if (mDensitometerUI) {
        disconnect(mDensitometerUI, SIGNAL(signalPointChanged(int)), this, SLOT(slotDensiPointChanged(int)));
        disconnect(this, SIGNAL(signalNumberFixedDensitometers(int)), mDensitometerUI,
            SLOT(slotSetNumberFixedDensitometers(int)));
        disconnect(this, SIGNAL(signalSetDensiPoint(int)), mDensitometerUI, SLOT(slotSetDensiPoint(int)));
    }
    mDensitometerUI = panel;
    if (!panel) return;
    connect(panel, SIGNAL(signalPointChanged(int)), this, SLOT(slotDensiPointChanged(int)), Qt::UniqueConnection);
    connect(this, SIGNAL(signalNumberFixedDensitometers(int)), panel, SLOT(slotSetNumberFixedDensitometers(int)),
        Qt::UniqueConnection);
    connect(this, SIGNAL(signalSetDensiPoint(int)), panel, SLOT(slotSetDensiPoint(int)), Qt::UniqueConnection);
}

void CqvPreviewArea::resetDensitometerRotation()
{
    getDensitometer()->slotResetOutputRotationButtons();
    updateOrientationLabel();
}

// Ignores the pointer unless the densitometer dock is listed, expanded and visible. Without a
// front frame the position goes in with a resolution of 0.0.
void CqvPreviewArea::moveDensitometerTo(const CqvPointD& pointInches)
{
    // The dock as it stands now, not as the frame's file recorded it: the user opens and closes
    // it while the pointer moves.
    const QList<SqvDialogItemState> states = mDialogList.currentDialogStates();
    const auto state = std::find_if(states.cbegin(), states.cend(),
        [](const SqvDialogItemState& s) { return s.name == QLatin1String("qvDensitometer"); });
    if (state == states.cend() || !state->expanded || !state->visible) return;
    const CqvScanFrame* front = getFrontFrame();
    getDensitometer()->slotSetPosition(pointInches, front ? front->getScaledResolution().width : 0.0);
}

// Point 1 is the moving densitometer and point n + 1 the fixed one with number n. With three fixed
// points 1 to 4 are valid, and point 3 picks number 2. Other values change nothing.
void CqvPreviewArea::slotDensiPointChanged(int point)
{
    if (point < 1 || point > mFixedDensitometers.size() + 1) return;
    CqvDensitometer* moving = getDensitometer();
    // All densitometers let go of the panel before one is connected, so that two never feed it at
    // once.
    moving->disconnectPanel(true);
    for (CqvDensitometer* densitometer : mFixedDensitometers) densitometer->disconnectPanel(true);
    if (point == 1) {
        moving->connectPanel(true);
        return;
    }
    for (CqvDensitometer* densitometer : mFixedDensitometers) {
        if (densitometer->getNumber() + 1 != point) continue;
        // The panel is set again before connecting, because detachFixedDensitometerPanels may have
        // taken it away.
        densitometer->setPanel(mDensitometerUI, false);
        densitometer->connectPanel(true);
    }
}

// Puts a fixed single-pixel point on an extreme point: false reads index 0, true index 1. A
// missing entry or a value outside 0 to 1 means there is no point to set.
void CqvPreviewArea::slotSetExtremePointDensi(bool entry)
{
    const int i = entry ? 1 : 0;
    if (i >= mExtremePointInformation.size()) return;
    const QPair<double, CqvPointD> extreme = mExtremePointInformation.at(i);
    if (extreme.first < 0.0 || extreme.first > 1.0) return;
    // A point already at this very position is replaced, not doubled. Removing it first also frees
    // its place, so this works even when the list is full.
    if (CqvDensitometer* existing = findFixedDensitometerNear(extreme.second, 0.0)) removeFixedDensitometer(existing);
    if (mFixedDensitometers.size() < maxFixedDensitometers) {
        auto* densitometer = new CqvDensitometer(extreme.second);
        densitometer->setSinglePixel();
        addFixedDensitometer(densitometer);
    }
    drawScanFrames(false, false);
}
