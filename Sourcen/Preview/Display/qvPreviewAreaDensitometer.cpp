// The preview area's measuring points: the moving densitometer, the fixed points with their
// numbering, the extreme-point densitometers and the panel's choice of point.
#include "Preview/Display/qvDensitometer.h"
#include "Preview/Display/qvPreviewDisplayContext.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Base/qvSingleton.h"
#include "Options/qvFilterOptions.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameThumbnails.h"

#include <algorithm>
#include <cmath>

// Keeps one moving measuring point and a numbered list of fixed ones, and wires them to the filter
// options, the preview area and the densitometer panel. Fixed points come from a press or from the
// stored extreme values, and both routes end in addFixedDensitometer(), which copies the moving
// point's settings and numbers the list. Numbers follow list order, so a change to the list has to
// be followed by a new numbering or a new count for the panel. The panel's choice runs one ahead
// of those numbers, because its point 1 is the moving densitometer.
CqvPreviewAreaDensitometers::CqvPreviewAreaDensitometers(CqvPreviewDisplayContext& area) : mArea(area)
{
}

CqvDensitometer* CqvPreviewAreaDensitometers::getDensitometer()
{
    // Creation and wiring happen once, behind this test; connecting again on a later call would
    // make the slots run twice for one signal.
    if (!mMovingDensitometer) {
        // The member is set before the wiring below, so a call that comes back here from
        // connectMovingDensitometer() finds this object instead of making a second one.
        mMovingDensitometer = new CqvDensitometer;
        mMovingDensitometer->setParent(&mArea.areaObject());
        mMovingDensitometer->setPreviewArea(&mArea);
        CqvDensitometer* moving = mMovingDensitometer;
        connect(&CqvSingleton<CqvFilterOptions>::instance(), &CqvFilterOptions::signalDensitometerRadiusChanged,
            moving, &CqvDensitometer::slotSetRadius);
        connect(moving, &CqvDensitometer::signalSetExtremePointDensi, this, &CqvPreviewAreaDensitometers::slotSetExtremePointDensi);
        // The area's signals: the front frame's chain and blocks, the orientation label, and the
        // front frame that connectFrontFrameSignals makes for every new one, so also for the first.
        mArea.connectMovingDensitometer(moving);
    }
    return mMovingDensitometer;
}

void CqvPreviewAreaDensitometers::connectDensitometerSignals()
{
    // Called for its side effect alone: the first call creates and wires the moving point, later
    // ones change nothing.
    getDensitometer();
}

void CqvPreviewAreaDensitometers::densitometerFrontFrameChanged()
{
    CqvDensitometer* moving = getDensitometer();
    moving->slotUpdateOutputRotationButtons();
    // The reset comes before the label update, since updateOrientationLabel() asks
    // isOrientationPreview() to choose between a thumbnail and an empty label.
    moving->resetOrientationPreview();
    updateOrientationLabel();
}

void CqvPreviewAreaDensitometers::updateOrientationLabel()
{
    CqvDensitometer* moving = getDensitometer();
    moving->emitEnableORButtons();
    moving->updateOrientationPicture(false);
    CqvScanFrame* front = mArea.getFrontFrame();
    if (front && moving->isOrientationPreview()) {
        const QImage thumbnail = front->thumbnails().makeJobManagerThumbnail(0, CqvRect(), true);
        // A null thumbnail emits nothing, so the label keeps its present picture; only the path
        // without a front frame or without orientation preview clears it.
        if (!thumbnail.isNull()) mArea.emitSetDensiORLabel(QPixmap::fromImage(thumbnail));
        return;
    }
    mArea.emitSetDensiORLabel(QPixmap());
}

void CqvPreviewAreaDensitometers::updateOrientationButtonsAndLabel()
{
    getDensitometer()->slotUpdateOutputRotationButtons();
    updateOrientationLabel();
}

bool CqvPreviewAreaDensitometers::fixDensitometerPointAt(const CqvPointD& pointInches)
{
    // The limit is tested here and in slotSetExtremePointDensi(), not in addFixedDensitometer(),
    // so a new caller has to test it as well. With ten points present the press returns false
    // before anything is allocated or redrawn.
    if (mFixedDensitometers.size() >= maxFixedDensitometers) return false;
    addFixedDensitometer(new CqvDensitometer(pointInches));
    mArea.drawScanFrames(false, false);
    return true;
}

void CqvPreviewAreaDensitometers::renumberFixedDensitometers()
{
    // Numbers start at 1 and have no gaps: when the second of three points is removed, the former
    // number 3 becomes 2, and the panel reaches it as point 3 instead of 4.
    for (int i = 0; i < mFixedDensitometers.size(); ++i) mFixedDensitometers[i]->slotSetNumber(i + 1);
    mArea.emitNumberFixedDensitometers(mFixedDensitometers.size());
}

void CqvPreviewAreaDensitometers::detachFixedDensitometerPanels()
{
    for (CqvDensitometer* densitometer : mFixedDensitometers)
        if (densitometer) densitometer->setPanel(nullptr, false);
}

// Takes ownership through the Qt parent; a null pointer is ignored. The point gets its parent and
// area first, then the front frame's processes and filters, then its number, and last the moving
// point's settings and the connections that keep them up to date.
void CqvPreviewAreaDensitometers::addFixedDensitometer(CqvDensitometer* densitometer)
{
    if (!densitometer) return;
    densitometer->setParent(&mArea.areaObject());
    densitometer->setPreviewArea(&mArea);
    // Without a front frame the point is still added, only without a process list and filters.
    if (const CqvScanFrame* front = mArea.getFrontFrame()) {
        CqvProcessList processes;
        CqvFilterSettingsList filters;
        front->getProcessListAndFilters(processes, filters);
        densitometer->slotSetProcessListAndFilters(processes, filters);
    }
    mFixedDensitometers.append(densitometer);
    renumberFixedDensitometers();
    // A new point starts with the moving one's radius, colour system and precision; the signals
    // connected below report later changes only.
    CqvDensitometer* moving = getDensitometer();
    densitometer->slotSetRadius(moving->getRadius());
    densitometer->slotSetColorSystem(moving->getColorSystem());
    densitometer->setPrecision(moving->getPrecision());
    densitometer->slotUpdateFixedDensitometers();
    // The panel is known only as a QObject, so these connections use signal and slot names that Qt
    // resolves at run time; a renamed signal or slot gives a run-time warning, not a build error.
    if (mDensitometerUI) {
        connect(mDensitometerUI, SIGNAL(signalColorSystemChanged(int)), densitometer, SLOT(slotSetColorSystem(int)),
            Qt::UniqueConnection);
        connect(mDensitometerUI, SIGNAL(signalPrecisionChanged(int)), densitometer,
            SLOT(slotPrecisionCBBChanged(int)), Qt::UniqueConnection);
        connect(mDensitometerUI, SIGNAL(signalRadiusChanged(int)), densitometer, SLOT(slotSetRadius(int)),
            Qt::UniqueConnection);
    }
    connect(&CqvSingleton<CqvFilterOptions>::instance(), &CqvFilterOptions::signalDensitometerRadiusChanged,
        densitometer, &CqvDensitometer::slotSetRadius, Qt::UniqueConnection);
    mArea.connectFixedDensitometer(densitometer);
}

void CqvPreviewAreaDensitometers::removeFixedDensitometer(CqvDensitometer* densitometer)
{
    // A point that is not in the list is not ours to delete; the panel still hears the count.
    if (mFixedDensitometers.removeOne(densitometer)) delete densitometer;
    renumberFixedDensitometers();
}

void CqvPreviewAreaDensitometers::deleteAllFixedDensitometers()
{
    // The list is copied and emptied before the deletion, so code that runs while the points are
    // destroyed sees an empty list and no dangling pointers.
    const QList<CqvDensitometer*> all = mFixedDensitometers;
    mFixedDensitometers.clear();
    qDeleteAll(all);
    mArea.emitNumberFixedDensitometers(0);
}

void CqvPreviewAreaDensitometers::reset()
{
    deleteAllFixedDensitometers();
    mDensitometerUI = nullptr;
}

void CqvPreviewAreaDensitometers::setDensitometerUI(QObject* panel)
{
    // The weak pointer reads as null once the panel is destroyed, and Qt has dropped its
    // connections by then, so only a living panel is disconnected here. Passing null detaches the
    // old panel and connects none.
    if (mDensitometerUI) {
        disconnect(mDensitometerUI, SIGNAL(signalPointChanged(int)), this, SLOT(slotDensiPointChanged(int)));
        disconnect(&mArea.areaObject(), SIGNAL(signalNumberFixedDensitometers(int)), mDensitometerUI,
            SLOT(slotSetNumberFixedDensitometers(int)));
        disconnect(&mArea.areaObject(), SIGNAL(signalSetDensiPoint(int)), mDensitometerUI, SLOT(slotSetDensiPoint(int)));
    }
    mDensitometerUI = panel;
    if (!panel) return;
    connect(panel, SIGNAL(signalPointChanged(int)), this, SLOT(slotDensiPointChanged(int)), Qt::UniqueConnection);
    connect(&mArea.areaObject(), SIGNAL(signalNumberFixedDensitometers(int)), panel, SLOT(slotSetNumberFixedDensitometers(int)),
        Qt::UniqueConnection);
    connect(&mArea.areaObject(), SIGNAL(signalSetDensiPoint(int)), panel, SLOT(slotSetDensiPoint(int)), Qt::UniqueConnection);
}

void CqvPreviewAreaDensitometers::resetDensitometerRotation()
{
    getDensitometer()->slotResetOutputRotationButtons();
    updateOrientationLabel();
}

void CqvPreviewAreaDensitometers::moveDensitometerTo(const CqvPointD& pointInches)
{
    // The dock as it stands now, not as the frame's file recorded it: the user opens and closes
    // it while the pointer moves.
    const QList<SqvDialogItemState> states = mArea.getDialogList().currentDialogStates();
    const auto state = std::find_if(states.cbegin(), states.cend(),
        [](const SqvDialogItemState& s) { return s.name == QLatin1String("qvDensitometer"); });
    // A dock missing from the list counts as closed. The test comes before getDensitometer(), so
    // pointer moves over a closed dock cost no measurement.
    if (state == states.cend() || !state->expanded || !state->visible) return;
    const CqvScanFrame* front = mArea.getFrontFrame();
    // Without a front frame the position is still set, with a resolution width of 0.0.
    getDensitometer()->slotSetPosition(pointInches, front ? front->getScaledResolution().width : 0.0);
}

void CqvPreviewAreaDensitometers::slotDensiPointChanged(int point)
{
    // Valid choices run from 1 to the number of fixed points plus one: with three fixed points 1
    // to 4 are accepted, and 0 or 5 leaves the present connection as it is.
    if (point < 1 || point > mFixedDensitometers.size() + 1) return;
    CqvDensitometer* moving = getDensitometer();
    // Every point lets go of the panel before the chosen one is connected, so that two points
    // don't write their readings to it at the same time.
    moving->disconnectPanel(true);
    for (CqvDensitometer* densitometer : mFixedDensitometers) densitometer->disconnectPanel(true);
    if (point == 1) {
        moving->connectPanel(true);
        return;
    }
    for (CqvDensitometer* densitometer : mFixedDensitometers) {
        // Point 1 belongs to the moving densitometer, so the numbers are shifted by one: choice 4
        // matches the fixed point with number 3.
        if (densitometer->getNumber() + 1 != point) continue;
        densitometer->setPanel(mDensitometerUI, false);
        densitometer->connectPanel(true);
    }
}

void CqvPreviewAreaDensitometers::slotSetExtremePointDensi(bool entry)
{
    // The flag picks the entry in the extreme-point list: false reads index 0, true index 1. A
    // list too short for that index ends the call without a redraw.
    const int i = entry ? 1 : 0;
    if (i >= mArea.marks().getExtremePointInformation().size()) return;
    const QPair<double, CqvPointD> extreme = mArea.marks().getExtremePointInformation().at(i);
    // A value below 0 or above 1 is not taken as an extreme point; 0.0 and 1.0 themselves are
    // accepted.
    if (extreme.first < 0.0 || extreme.first > 1.0) return;
    // A fixed point found at this position is replaced, not doubled. The removal comes before the
    // limit test, so with ten points, one of them here, nine remain and the new one still fits.
    if (CqvDensitometer* existing = mArea.findFixedDensitometerNear(extreme.second, 0.0)) removeFixedDensitometer(existing);
    if (mFixedDensitometers.size() < maxFixedDensitometers) {
        auto* densitometer = new CqvDensitometer(extreme.second);
        // Set before the point is added, since addFixedDensitometer() goes on to hand it the
        // moving point's radius.
        densitometer->setSinglePixel();
        addFixedDensitometer(densitometer);
    }
    mArea.drawScanFrames(false, false);
}
