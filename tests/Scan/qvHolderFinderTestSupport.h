#pragma once

#include "Scan/qvBaseFrameFindingController.h"
#include "Scan/qvFilmHolder.h"
#include "qvFrameFindingTestSupport.h"

#include <QtCore/QVector>

#include <memory>

// A controller whose analysis image is a drawn grey sheet taken as it is (no analysis gamma), so
// that the finders see the grey values the test drew.
class CqvFinderTestController : public CqvBaseFrameFindingController
{
public:
    using CqvBaseFrameFindingController::CqvBaseFrameFindingController;

    void runFrameFinding() override { }
    void startFrameFindingWithAnalysis() override { }
    void finishFrameFinding() override { }
    bool usesAnalysisGamma() const override { return false; }
    int getFrameOrientation() const override
    {
        return orientation >= 0 ? orientation : CqvBaseFrameFindingController::getFrameOrientation();
    }

    void setSheet(const QImage& grey, double dpi)
    {
        m_bitmapToAnalyse = NqvFrameFindingTest::bitmapOf(grey, dpi);
        m_bitmapToAnalyse->setOrigin(qMakePair(0.0, 0.0));
        m_pixelsPerMmX = m_pixelsPerMmY = dpi / 25.4;
        prepareAnalysisBitmaps();
    }
    void setFilmScanner(bool on) { m_filmScanner = on; }
    void setCandidateSizes(std::vector<CqvSizeT<int>> sizes) { m_detectionParameters.candidateSizes = std::move(sizes); }
    SqvAnalysisImage& analysisImage() { return m_analysisImage; }
    void cancel() { m_cancelRequested = true; }

    // -1: ask the film holder
    int orientation = -1;
};
