#pragma once

#include "Image/qvBitmapHead.h"
#include "Scan/qvBaseFrameFindingController.h"

// Finds the slide in one raw-file image at a time, for the processes of a raw-file run: the
// holder-based slide finder searches the first slide position of a film holder made for the
// scanner that produced the file, on the task control's frame-finding thread. One controller
// serves a whole run; it owns the film holder and makes a new one for every image.
class CqvHDRFrameFindingController : public CqvBaseFrameFindingController
{
    Q_OBJECT

public:
    CqvHDRFrameFindingController();
    ~CqvHDRFrameFindingController() override;

    void startFrameFinding() override;
    bool usesHolderBasedFinders() const override { return m_filmScanner; }
    QPoint getOriginInPixels() const override;
    void initBitmapsToAnalyse() override;
    // The holder's orientation when it knows one; else 1 when the analysed image is a little
    // larger (under 1 %) than the holder's image size as it lies, 2 when turned, 0 otherwise.
    int getFrameOrientation() const override;
    void runFrameFinding() override;
    void startFrameFindingWithAnalysis() override;
    void finishFrameFinding() override;
    // Maps the film holder's frame areas into the raw image's own millimetres (crop, mirror
    // and quarter turns from the image's maker note); the rectangle is ignored.
    void setVisibleArea(const CqvRectD& areaInches) override;

    CqvRotatedRectD getResult() const { return m_result; }

signals:
    // Once per image: the frame in inches, all zero when none was found.
    void signalFoundFrame(CqvRotatedRectD foundFrame);

public slots:
    // The whole search of one image; `bitmapToAnalyse` stays the caller's.
    void slotSetupAndStartFrameFinding(CqvBitmapBase* bitmapToAnalyse, CqvBitmapHead sourceImageInfo);

private:
    void deleteAnalysisBitmaps();

    CqvRotatedRectD m_result;
    CqvBitmapHead m_sourceHead;
};
