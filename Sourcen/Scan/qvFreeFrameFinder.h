#pragma once

#include "Scan/qvBaseFrameFinder.h"

// The finder of the search without a film holder: the object detection looks for rectangles
// of the holder's frame sizes in the analysis image; when it finds none (or the holder gives no
// size, or raw files are worked on) the pictures are found by their appearance on the bitmap to
// analyse. Rectangles in inches, relative to the top-left of the analysed bitmap.
class CqvFreeFrameFinder : public CqvBaseFrameFinder
{
    Q_OBJECT

public:
    explicit CqvFreeFrameFinder(CqvBaseFrameFindingController* controller);

    // The pictures in the order a reader meets them: rows of frames whose heights overlap by
    // more than half the smaller one, from the top down, and each row from left to right.
    static void sortInReadingOrder(QVector<CqvRotatedRectD>& rects);

signals:
    void signalFrameFindingSuccess(QVector<CqvRotatedRectD> detectedRects);

public slots:
    // The whole search; both signals are emitted, in order, even when cancelled.
    void slotStartFrameFinding() override;
};
