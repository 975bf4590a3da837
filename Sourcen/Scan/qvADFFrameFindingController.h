#pragma once

#include "Scan/qvBaseFrameFindingController.h"

// The one frame of a document-feeder page, found synchronously on the caller's thread inside
// the final document-feeder scan: the holderless finder on flatbeds, the holder-based slide or
// single-strip finder on the first holder position of a film scanner. The creator reads the
// result and deletes the controller.
class CqvADFFrameFindingController : public CqvBaseFrameFindingController
{
    Q_OBJECT

public:
    CqvADFFrameFindingController(CqvPreviewUI* previewUI, CqvFilmHolder* filmHolder, int scannerId);

    bool usesHolderBasedFinders() const override { return m_filmScanner; }
    // The whole prescan, not only the visible part, and no wait for a high-resolution preview.
    void initBitmapsToAnalyse() override;
    void runFrameFinding() override;
    void startFrameFindingWithAnalysis() override;
    void finishFrameFinding() override;

    // Inches; all zero when no frame was found.
    CqvRotatedRectD getResult() const { return m_result; }

private:
    CqvRotatedRectD m_result;
};
