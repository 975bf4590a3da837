#include "Scan/qvHolderBasedFFAlgorithmSettings.h"

#include "Base/qvParameterSet.h"

namespace {
// The stored members in key order; the gamma values are left out on purpose (they are chosen
// per analysis run).
template<class Settings, class Visit>
void forEachStored(Settings& s, Visit&& visit)
{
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
    visit("FFAnalyseIsBlurringActiv", s.isBlurringActive);
    visit("FFAnalyseIsBlurringVisible", s.isBlurringVisible);
    visit("FFAnalyseBlurringNoOfBoxFilters", s.blurringNoOfBoxFilters);
    visit("FFAnalyseBlurringOpacity", s.blurringOpacity);
    visit("FFAnalyseIsResultFrameVisible", s.isResultFrameVisible);
    visit("FFAnalyseResultFrameOpacity", s.resultFrameOpacity);
}

double sliderToOpacity(int value)
{
    return value / 100.0;
}
} // namespace

CqvHolderBasedFFAlgorithmSettings::CqvHolderBasedFFAlgorithmSettings() : QObject(nullptr) { }

void CqvHolderBasedFFAlgorithmSettings::readFrom(const CqvParameterSet& set)
{
    forEachStored(*this, [&](const char* key, auto& member) { set.getValue(key, member); });
}

void CqvHolderBasedFFAlgorithmSettings::writeTo(CqvParameterSet& set) const
{
    forEachStored(*this, [&](const char* key, const auto& member) { set.setValue(key, member); });
}

void CqvHolderBasedFFAlgorithmSettings::slotSetRefPointSearchActive(bool value) { isRefPointSearchActive = value; }
void CqvHolderBasedFFAlgorithmSettings::slotSetRefPointSearchVisible(bool value) { isRefPointSearchVisible = value; }
void CqvHolderBasedFFAlgorithmSettings::slotSetRefPointSearchOpacity(int value)
{
    refPointSearchOpacity = sliderToOpacity(value);
}
void CqvHolderBasedFFAlgorithmSettings::slotSetRefPointToleranceValue(double value) { refPointToleranceValue = value; }
void CqvHolderBasedFFAlgorithmSettings::slotSetSlideOrientationSearchVisible(bool value)
{
    isSlideOrientationSearchVisible = value;
}
void CqvHolderBasedFFAlgorithmSettings::slotSetSlideOrientationSearchOpacity(int value)
{
    slideOrientationSearchOpacity = sliderToOpacity(value);
}
void CqvHolderBasedFFAlgorithmSettings::slotSetFilmStripBordersVisible(bool value)
{
    isFilmStripBordersVisible = value;
}
void CqvHolderBasedFFAlgorithmSettings::slotSetFilmStripBordersOpacity(int value)
{
    filmStripBordersOpacity = sliderToOpacity(value);
}
void CqvHolderBasedFFAlgorithmSettings::slotSetFilmStripGapsVisible(bool value) { isFilmStripGapsVisible = value; }
void CqvHolderBasedFFAlgorithmSettings::slotSetFilmStripGapsOpacity(int value)
{
    filmStripGapsOpacity = sliderToOpacity(value);
}
void CqvHolderBasedFFAlgorithmSettings::slotSetVerticalEdgeDetectionVisible(bool value)
{
    isVerticalEdgeDetectionVisible = value;
}
void CqvHolderBasedFFAlgorithmSettings::slotSetVerticalEdgeDetectionOpacity(int value)
{
    verticalEdgeDetectionOpacity = sliderToOpacity(value);
}
void CqvHolderBasedFFAlgorithmSettings::slotSetHorizontalEdgeDetectionVisible(bool value)
{
    isHorizontalEdgeDetectionVisible = value;
}
void CqvHolderBasedFFAlgorithmSettings::slotSetHorizontalEdgeDetectionOpacity(int value)
{
    horizontalEdgeDetectionOpacity = sliderToOpacity(value);
}
void CqvHolderBasedFFAlgorithmSettings::slotSetGammaActive(bool value) { isGammaActive = value; }
void CqvHolderBasedFFAlgorithmSettings::slotSetGammaVisible(bool value) { isGammaVisible = value; }
void CqvHolderBasedFFAlgorithmSettings::slotSetGammaValue(double value) { gammaValue = value; }
void CqvHolderBasedFFAlgorithmSettings::slotSetGammaOpacity(int value) { gammaOpacity = sliderToOpacity(value); }
void CqvHolderBasedFFAlgorithmSettings::slotSetBlurringActive(bool value) { isBlurringActive = value; }
void CqvHolderBasedFFAlgorithmSettings::slotSetBlurringVisible(bool value) { isBlurringVisible = value; }
void CqvHolderBasedFFAlgorithmSettings::slotSetBlurringNoOfBoxFilters(int value) { blurringNoOfBoxFilters = value; }
void CqvHolderBasedFFAlgorithmSettings::slotSetBlurringOpacity(int value)
{
    blurringOpacity = sliderToOpacity(value);
}
void CqvHolderBasedFFAlgorithmSettings::slotSetResultFrameVisible(bool value) { isResultFrameVisible = value; }
void CqvHolderBasedFFAlgorithmSettings::slotSetResultFrameOpacity(int value)
{
    resultFrameOpacity = sliderToOpacity(value);
}
