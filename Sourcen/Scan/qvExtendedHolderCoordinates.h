#pragma once

#include "Scan/qvHolderCoordinates.h"
#include "Scan/qvReferenceSearchRecord.h"

#include <vector>

// Holder geometry corrected from reference marks: small round holes of the holder that show as
// bright spots on a transparency prescan. The search finds the spots of every part of the
// holder, checks their spacing against the tables, and moves each frame to its known offset
// from the mark actually found. It also follows a turned or mirrored prescan.
class CqvExtendedHolderCoordinates : public CqvHolderCoordinates
{
public:
    explicit CqvExtendedHolderCoordinates(int scannerId);
    ~CqvExtendedHolderCoordinates() override;

    bool referencePointsValid(int part) const override;
    bool extendedFlag() const override { return m_extendedFlag; }
    int partCount() const override { return 1; }
    CqvSizeT<double> referenceMarkSize() const override;
    CqvFrameRectF referenceSearchArea(int part) const override;
    const CqvReferenceSearchRecord* referenceSearchRecord(int part) const override;
    CqvFrameRectList correctedFrames() const override { return m_correctedFrames; }
    void transform(const QTransform& t, int quarterTurns, int mirror) override;
    QPoint referenceOffset(int part) const override;
    void clearReferenceResults() override;
    QList<QPoint> foundReferencePoints(int part) const override;
    int expectedReferencePointCount() const override;
    CqvMmPointList referencePoints(int part) const override;
    CqvFrameRectList framesOfPart(int part) const override;
    CqvMmPointList frameAnchors(int part) const override;
    CqvSizeT<float> frameInset() const override;
    void checkPlacementType0(const CqvBitmapBase* prescan, const SqvGreyImageSource& image,
        const CqvPointD& resolution, QString* messages, double toleranceMm) override;
    void checkPlacementType1(const CqvBitmapBase* prescan, const SqvGreyImageSource& image,
        const CqvPointD& resolution, QString* messages, double toleranceMm) override;
    void checkPlacementOther(const CqvBitmapBase* prescan, const SqvGreyImageSource& image,
        const CqvPointD& resolution, QString* messages, double toleranceMm) override;

    // Tables [n, x0, y0, ...] of the mark centres and of each frame's top-left relative to its
    // mark (mm); the whole table is one part with one search area around all marks.
    virtual void setReferencePointInfo(const float* referencePoints, const float* frameAnchors, int type);
    // Called with the checked points of a part; nothing here.
    virtual void referencePointsChecked(QList<QPoint>& points, int part);
    // The smallest window sum that counts as a mark.
    virtual int minimumPeakValue() const { return 0; }
    virtual bool keepsClippedSearchArea() const { return referencePointKind() != 4; }
    virtual bool usesStandardClipCompensation() const { return true; }

    int mmToPixels(double mm) const;
    CqvPointT<float> pixelsToMm(const QPoint& p) const;
    CqvRect rectToPixels(const CqvFrameRectF& r) const;
    static double searchMargin() { return 2.0; }
    int scanOrder() const { return m_scanOrder; }
    double pixelsPerMm() const { return m_pixelsPerMm; }

    // Gradient energy along a row (x0 <= x < x1) or a column (y0 <= y < y1) of a grey image with
    // row stride s, from the differences one and two pixels either side.
    static double rowGradientEnergy(const uchar* data, int s, int x0, int x1, int row);
    static double columnGradientEnergy(const uchar* data, int s, int y0, int y1, int column);

protected:
    // Indexes into the selected type's frames (and anchors) that belong to a part.
    virtual QList<int> frameIndexesOfPart(int part) const;
    void storeReferenceTables(const float* referencePoints, const float* frameAnchors, int type);
    void appendSearchArea(int type, CqvFrameRectF area);
    int typeIndex() const { return isHolderType(m_holderType) ? m_holderType : -1; }

    double m_pixelsPerMm = 0.0;
    std::array<CqvSizeT<float>, 4> m_frameInsetOfType {};
    std::array<CqvMmPointList, 4> m_referencePointsOfType;
    std::array<CqvMmPointList, 4> m_frameAnchorsOfType;
    std::array<CqvFrameRectList, 4> m_searchAreasOfType;
    std::array<CqvSizeT<double>, 4> m_referenceMarkSizeOfType {};
    std::array<int, 4> m_expectedCountOfType {{-1, -1, -1, -1}};
    std::vector<CqvReferenceSearchRecord> m_searchRecords;
    std::vector<uchar> m_referenceFailed;
    bool m_extendedFlag = false;
    // mm; corrected frames that stick out by at most 2 pixels are pushed back inside
    double m_allowedLeft = 0, m_allowedTop = 0, m_allowedRight = 0, m_allowedBottom = 0;
    int m_scanOrder = 0;
    int m_quarterTurns = 0;
    int m_mirror = 1;
    std::vector<QPoint> m_referenceOffsets;

private:
    void takeAllowedArea(const CqvBitmapBase* prescan);
    void searchReferencePoints(
        const SqvGreyImageSource& image, const CqvPointD& resolution, QString* messages, double toleranceMm);
    bool prepareRecord(int part, const SqvGreyImageSource& image);
    QList<QPoint> localMaxima(int part) const;
    bool checkReferencePointsDistances(double toleranceMm, QList<QPoint>& points, int part) const;
    CqvFrameRectList correctFramesOfPart(int part) const;
    void pushInsideAllowedArea(CqvFrameRectF& frame, int index) const;
    void appendPartMessage(QString* messages, int found) const;
    QPoint clipCompensation(const CqvRect& unclipped, const CqvRect& clipped) const;
};
