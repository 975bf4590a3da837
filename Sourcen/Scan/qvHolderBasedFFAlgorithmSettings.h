#pragma once

#include <QtCore/QObject>

class CqvFFAnalyseWindow;
class CqvParameterSet;

// The tuning values of the holder-based frame finding: the reference-mark search and its
// tolerance, the analysis gamma, the box blur of the cut-outs, and the visibility and opacity
// of every layer the analysis view draws. Stored in the preferences group
// "HBFFAnalyseSettings"; the gamma values are not stored.
class CqvHolderBasedFFAlgorithmSettings : public QObject
{
    Q_OBJECT

public:
    CqvHolderBasedFFAlgorithmSettings();

    // Keys missing from the set leave their values as they are.
    void readFrom(const CqvParameterSet& set);
    void writeTo(CqvParameterSet& set) const;
    // While silent the slots only store their values (the analysis window loads its controls).
    void setSilent(bool silent) { silent_ = silent; }
    bool isSilent() const { return silent_; }
    // The analysis window told of every change (not owned; none without a window).
    void setAnalyseWindow(CqvFFAnalyseWindow* window) { analyseWindow_ = window; }
    CqvFFAnalyseWindow* analyseWindow() const { return analyseWindow_; }

    bool isRefPointSearchActive = true;
    bool isRefPointSearchVisible = true;
    double refPointSearchOpacity = 1.0;
    // mm: how far the distance between two found reference marks may differ from the holder's
    double refPointToleranceValue = 1.0;
    bool isSlideOrientationSearchVisible = true;
    double slideOrientationSearchOpacity = 0.3;
    bool isFilmStripBordersVisible = true;
    double filmStripBordersOpacity = 1.0;
    bool isFilmStripGapsVisible = true;
    double filmStripGapsOpacity = 1.0;
    bool isVerticalEdgeDetectionVisible = true;
    double verticalEdgeDetectionOpacity = 1.0;
    bool isHorizontalEdgeDetectionVisible = true;
    double horizontalEdgeDetectionOpacity = 1.0;
    bool isGammaActive = true;
    bool isGammaVisible = true;
    double gammaValue = 5.0;
    double gammaOpacity = 1.0;
    bool isBlurringActive = true;
    bool isBlurringVisible = true;
    int blurringNoOfBoxFilters = 3;
    double blurringOpacity = 1.0;
    bool isResultFrameVisible = true;
    double resultFrameOpacity = 1.0;

public slots:
    // Opacities arrive as slider values 0 ... 100.
    void slotSetRefPointSearchActive(bool value);
    void slotSetRefPointSearchVisible(bool value);
    void slotSetRefPointSearchOpacity(int value);
    void slotSetRefPointToleranceValue(double value);
    void slotSetSlideOrientationSearchVisible(bool value);
    void slotSetSlideOrientationSearchOpacity(int value);
    void slotSetFilmStripBordersVisible(bool value);
    void slotSetFilmStripBordersOpacity(int value);
    void slotSetFilmStripGapsVisible(bool value);
    void slotSetFilmStripGapsOpacity(int value);
    void slotSetVerticalEdgeDetectionVisible(bool value);
    void slotSetVerticalEdgeDetectionOpacity(int value);
    void slotSetHorizontalEdgeDetectionVisible(bool value);
    void slotSetHorizontalEdgeDetectionOpacity(int value);
    void slotSetGammaActive(bool value);
    void slotSetGammaVisible(bool value);
    void slotSetGammaValue(double value);
    void slotSetGammaOpacity(int value);
    void slotSetBlurringActive(bool value);
    void slotSetBlurringVisible(bool value);
    void slotSetBlurringNoOfBoxFilters(int value);
    void slotSetBlurringOpacity(int value);
    void slotSetResultFrameVisible(bool value);
    void slotSetResultFrameOpacity(int value);

private:
    // After a change: the window refreshes its controls, then reruns the search (an algorithm
    // value) or repaints (a visibility or opacity).
    void changed(bool rerun);
    // The gamma to analyse with goes to the controller even while silent.
    void gammaChanged();

    bool silent_ = false;
    CqvFFAnalyseWindow* analyseWindow_ = nullptr;
};
