#pragma once

#include "Scan/qvBaseFrameFindingController.h"

// Frame finding on the prescan without a film holder (the free searches, and holder actions
// whose holder has no frame areas): one holderless finder on a thread of its own; the
// rectangles that lie on the prescan go to the preview window. Runs by itself once made and
// deletes itself after delivering.
class CqvFreeFrameFindingController : public CqvBaseFrameFindingController
{
    Q_OBJECT

public:
    CqvFreeFrameFindingController(CqvPreviewUI* previewUI, CqvFilmHolder* filmHolder, int scannerId);

    bool usesHolderBasedFinders() const override { return false; }
    void runFrameFinding() override;
    void startFrameFindingWithAnalysis() override { }
    void finishFrameFinding() override;

public slots:
    void slotBitmapSetupComplete();

private slots:
    void slotFrameFindingFinished(QVector<CqvRotatedRectD> detectedRects);

private:
    QVector<CqvRotatedRectD> m_results;
};
