#pragma once

#include "Files/qvExif.h"
#include "Image/qvBitmapHead.h"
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
    CqvHolderBasedFFAlgorithmSettings* getAlgorithmSettings() const override { return settings; }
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
    CqvHolderBasedFFAlgorithmSettings* settings = nullptr;
};

namespace NqvHolderFinderTest {
// The maker note of a raw image scanned from the bed area (1, 2) to (5, 7) inches, 6 x 8 inches
// in all, with the given orientation flags (bit 0 mirror, bits 1 and 2 the quarter turns).
inline void writeRawMakerNote(CqvBitmapHead& head, int orientation)
{
    CqvExif& exif = head.exif();
    exif.setQVMakerNotValueByTag(49163, 1, 1.0);
    exif.setQVMakerNotValueByTag(49164, 1, 2.0);
    exif.setQVMakerNotValueByTag(49156, 1, 4.0);
    exif.setQVMakerNotValueByTag(49155, 1, 5.0);
    exif.setQVMakerNotValueByTag(49165, 1, 6.0);
    exif.setQVMakerNotValueByTag(49166, 1, 8.0);
    exif.setQVMakerNotValueByTag(49162, 0, int32_t(orientation));
}

// Millimetres to pixels of a sheet at `dpi`.
inline QRect pixelRect(const QRectF& mm, double dpi)
{
    const double s = dpi / 25.4;
    return QRect(QPoint(qRound(mm.left() * s), qRound(mm.top() * s)), QPoint(qRound(mm.right() * s) - 1, qRound(mm.bottom() * s) - 1));
}

// A picture as a scanner sees it through film: brighter than the mount and holder around it,
// with a little structure so that it is no flat field.
inline void drawPicture(QImage& sheet, const QRectF& mm, double dpi, int grey = 170)
{
    QPainter p(&sheet);
    const QRect r = pixelRect(mm, dpi);
    p.fillRect(r, QColor(grey, grey, grey));
    p.fillRect(QRect(r.left() + r.width() / 3, r.top() + r.height() / 3, r.width() / 4, r.height() / 5), QColor(120, 120, 120));
}

inline void fillMm(QImage& sheet, const QRectF& mm, double dpi, int grey)
{
    QPainter(&sheet).fillRect(pixelRect(mm, dpi), QColor(grey, grey, grey));
}

// The rectangle's edges in pixels of the sheet, from inches.
inline QRectF toPixels(const CqvRotatedRectD& r, double dpi)
{
    const CqvRectD b = r.rect();
    return QRectF(QPointF(b.left * dpi, b.top * dpi), QPointF(b.right * dpi, b.bottom * dpi));
}

// Each edge within `tolerance` pixels of the picture's edge as drawn.
inline bool within(const QRectF& found, const QRectF& mm, double dpi, double tolerance)
{
    const QRect d = pixelRect(mm, dpi);
    return std::abs(found.left() - d.left()) <= tolerance && std::abs(found.right() - (d.right() + 1)) <= tolerance
        && std::abs(found.top() - d.top()) <= tolerance && std::abs(found.bottom() - (d.bottom() + 1)) <= tolerance;
}
} // namespace NqvHolderFinderTest
