/*
 * Keeps the settings of the frame finding analysis, loads and saves them, and passes changes on to
 * the analysis window. Each slot stores one value and then calls changed() or gammaChanged().
 * Values that influence the search ask for a new run, while visibility and opacity need only a
 * repaint. In silent mode the values are still stored, but neither the controls nor the view
 * follow.
 */
#include "Scan/qvHolderBasedFFAlgorithmSettings.h"

#include "Base/qvParameterSet.h"
#include "Scan/qvFFAnalyseWindow.h"

namespace {
// The stored members in key order; the gamma values are left out on purpose (they are chosen
// per analysis run).
template<class Settings, class Visit>
void forEachStored(Settings& s, Visit&& visit)
{
    // One list serves both reading, with a mutable object, and writing, with a const one. A new
    // stored member therefore needs a single line here.
    visit("FFAnalyseIsRefPointSearchActive", s.isRefPointSearchActive);
    visit("FFAnalyseIsRefPointSearchVisible", s.isRefPointSearchVisible);
    visit("FFAnalyseRefPointSearchOpacity", s.refPointSearchOpacity);
    visit("FFAnalyseRefPointToleranceValue", s.refPointToleranceValue);
    visit("FFAnalyseIsSlideOrientationSearchVisible", s.isSlideOrientationSearchVisible);
    visit("FFAnalyseSlideOrientationSearchOpacity", s.slideOrientationSearchOpacity);
    visit("FFAnalyseIsFilmStripBordersVisible", s.isFilmStripBordersVisible);
    visit("FFAnalyseFilmStripBordersOpacity", s.filmStripBordersOpacity);
    visit("FFAnalyseIsFilmStripGapsVisible", s.isFilmStripGapsVisible);
    visit("FFAnalyseFilmStripGapsOpacity", s.filmStripGapsOpacity);
    visit("FFAnalyseIsVerticalEdgeDetectionVisible", s.isVerticalEdgeDetectionVisible);
    visit("FFAnalyseVerticalEdgeDetectionOpacity", s.verticalEdgeDetectionOpacity);
    visit("FFAnalyseIsHorizontalEdgeDetectionVisible", s.isHorizontalEdgeDetectionVisible);
    visit("FFAnalyseHorizontalEdgeDetectionOpacity", s.horizontalEdgeDetectionOpacity);
    // The key strings identify the saved values, so they must stay exactly as spelled; a changed
    // key would no longer find what was saved under the old one.
    visit("FFAnalyseIsBlurringActiv", s.isBlurringActive);
    visit("FFAnalyseIsBlurringVisible", s.isBlurringVisible);
    visit("FFAnalyseBlurringNoOfBoxFilters", s.blurringNoOfBoxFilters);
    visit("FFAnalyseBlurringOpacity", s.blurringOpacity);
    visit("FFAnalyseIsResultFrameVisible", s.isResultFrameVisible);
    visit("FFAnalyseResultFrameOpacity", s.resultFrameOpacity);
}

double sliderToOpacity(int value)
{
    // Dividing by 100.0 keeps the fraction: 35 gives 0.35, where an integer division would give 0.
    // The value is not clamped.
    return value / 100.0;
}
} // namespace

CqvHolderBasedFFAlgorithmSettings::CqvHolderBasedFFAlgorithmSettings() : QObject(nullptr) { }

void CqvHolderBasedFFAlgorithmSettings::readFrom(const CqvParameterSet& set)
{
    // Writes straight to the members, past the slots, so loading triggers neither a run nor a
    // repaint.
    forEachStored(*this, [&](const char* key, auto& member) { set.getValue(key, member); });
}

void CqvHolderBasedFFAlgorithmSettings::writeTo(CqvParameterSet& set) const
{
    forEachStored(*this, [&](const char* key, const auto& member) { set.setValue(key, member); });
}

void CqvHolderBasedFFAlgorithmSettings::changed(bool rerun)
{
    // Without a window, or in silent mode, the new value simply waits in its member.
    if (!analyseWindow_ || silent_) return;
    // The controls are brought up to date before the run or repaint starts.
    analyseWindow_->updateControls();
    if (rerun)
        analyseWindow_->runIfTriggered();
    else
        analyseWindow_->repaintView();
}

void CqvHolderBasedFFAlgorithmSettings::gammaChanged()
{
    if (!analyseWindow_) return;
    // 0.0 tells the window that gamma is off, while gammaValue keeps its number for the next time
    // it is switched on. This happens in silent mode too, so the window's gamma does not fall
    // behind the settings.
    analyseWindow_->setAnalysisGamma(isGammaActive ? gammaValue : 0.0);
    if (silent_) return;
    // the gamma box and layer controls follow the gamma switch at once
    analyseWindow_->updateControls();
    // Comes after the new gamma has been handed over, so that a run started here uses it.
    analyseWindow_->runIfTriggered();
}

void CqvHolderBasedFFAlgorithmSettings::slotSetRefPointSearchActive(bool value)
{
    isRefPointSearchActive = value;
    // Switching the search changes the result, not just the drawing, hence a new run.
    changed(true);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetRefPointSearchVisible(bool value)
{
    isRefPointSearchVisible = value;
    // Hiding the layer leaves the search itself active; only the drawing changes.
    changed(false);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetRefPointSearchOpacity(int value)
{
    refPointSearchOpacity = sliderToOpacity(value);
    changed(false);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetRefPointToleranceValue(double value)
{
    refPointToleranceValue = value;
    // The tolerance feeds the search, so the old result no longer fits.
    changed(true);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetSlideOrientationSearchVisible(bool value)
{
    isSlideOrientationSearchVisible = value;
    changed(false);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetSlideOrientationSearchOpacity(int value)
{
    slideOrientationSearchOpacity = sliderToOpacity(value);
    changed(false);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetFilmStripBordersVisible(bool value)
{
    isFilmStripBordersVisible = value;
    changed(false);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetFilmStripBordersOpacity(int value)
{
    filmStripBordersOpacity = sliderToOpacity(value);
    changed(false);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetFilmStripGapsVisible(bool value)
{
    isFilmStripGapsVisible = value;
    changed(false);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetFilmStripGapsOpacity(int value)
{
    filmStripGapsOpacity = sliderToOpacity(value);
    changed(false);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetVerticalEdgeDetectionVisible(bool value)
{
    isVerticalEdgeDetectionVisible = value;
    changed(false);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetVerticalEdgeDetectionOpacity(int value)
{
    verticalEdgeDetectionOpacity = sliderToOpacity(value);
    changed(false);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetHorizontalEdgeDetectionVisible(bool value)
{
    isHorizontalEdgeDetectionVisible = value;
    changed(false);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetHorizontalEdgeDetectionOpacity(int value)
{
    horizontalEdgeDetectionOpacity = sliderToOpacity(value);
    changed(false);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetGammaActive(bool value)
{
    isGammaActive = value;
    // Goes through gammaChanged() because the window holds its own gamma, which changed() would
    // not update.
    gammaChanged();
}

void CqvHolderBasedFFAlgorithmSettings::slotSetGammaVisible(bool value)
{
    isGammaVisible = value;
    // Affects only whether the layer is drawn; the gamma handed to the window stays the same.
    changed(false);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetGammaValue(double value)
{
    gammaValue = value;
    // While gamma is switched off, the window still receives 0.0, whatever value is set here.
    gammaChanged();
}

void CqvHolderBasedFFAlgorithmSettings::slotSetGammaOpacity(int value)
{
    gammaOpacity = sliderToOpacity(value);
    changed(false);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetBlurringActive(bool value)
{
    isBlurringActive = value;
    // The analysing finders copy this flag in prepareSearch(), so it takes effect only with a new
    // run.
    changed(true);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetBlurringVisible(bool value)
{
    isBlurringVisible = value;
    changed(false);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetBlurringNoOfBoxFilters(int value)
{
    blurringNoOfBoxFilters = value;
    // Read together with the blur flag at the start of a search, so this needs a new run as well.
    changed(true);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetBlurringOpacity(int value)
{
    blurringOpacity = sliderToOpacity(value);
    changed(false);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetResultFrameVisible(bool value)
{
    isResultFrameVisible = value;
    // The frames found stay as they are, so showing or hiding them needs no new search.
    changed(false);
}

void CqvHolderBasedFFAlgorithmSettings::slotSetResultFrameOpacity(int value)
{
    // A slider value of 75 is stored as 0.75, which is also the form written to the parameter set.
    resultFrameOpacity = sliderToOpacity(value);
    changed(false);
}
