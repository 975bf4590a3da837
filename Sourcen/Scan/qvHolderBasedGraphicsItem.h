#pragma once

#include "Image/qvRectT.h"
#include "Image/qvRotatedRectD.h"

#include <QtCore/QVector>
#include <QtGui/QImage>
#include <QtGui/QPolygonF>
#include <QtWidgets/QGraphicsItem>

class CqvHolderBasedFFAlgorithmSettings;
class CqvHolderBasedFrameFinder;

// What a holder item draws of one analysed holder position, copied out of its finder once the
// finder has finished, so that the item keeps no reference to it.
struct SqvHolderItemData
{
    bool isEmpty = false;
    // the clip in scene pixels
    CqvRect clip;
    QImage gammaImage;
    QImage blurredImage;
    // 0 not determined, 1 landscape, 2 portrait
    int orientation = 0;
    bool transposed = false;
    QVector<CqvRect> verticalEdgeAreas;
    QVector<CqvRect> horizontalEdgeAreas;
    // per frame, in the item's untransposed coordinates
    QVector<int> edgePositions;
    QVector<double> edgeValues;
    // in clip pixels
    QVector<CqvRotatedRectD> resultRects;
    // slide: the orientation probe areas and their brightness sums
    QVector<CqvRect> orientationAreas;
    QVector<quint64> orientationValues;
    // film strip and 6 cm slide: where the strip begins and ends (pairs); film strip: the gaps
    QVector<int> borderPositions;
    QVector<int> gapPositions;

    // The base part of the record from any holder finder.
    static SqvHolderItemData of(const CqvHolderBasedFrameFinder& finder);
};

// One analysed holder position in the analysis view: the cut-out after gamma and blurring, the
// edge search areas with the edges found and their strengths, and the result frames. Which
// layers show, and how opaque, is read from the settings at every paint.
class CqvHolderBasedGraphicsItem : public QGraphicsItem
{
public:
    CqvHolderBasedGraphicsItem(const SqvHolderItemData& data, const CqvHolderBasedFFAlgorithmSettings* settings);

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    virtual void paintEmptyPosition(QPainter* painter) = 0;
    virtual void paintAnalysis(QPainter* painter) = 0;
    virtual void paintEdgeValues(QPainter* painter, const QVector<int>& positions, const QVector<double>& values, bool vertical);

    // The point size of the edge values: a fifth of the first vertical search area's shorter
    // side, at least 6.
    int edgeValuePointSize() const;
    int hoveredFrame() const { return m_hoveredFrame; }
    const SqvHolderItemData& data() const { return m_data; }
    const QVector<QPolygonF>& resultFrames() const { return m_resultFrames; }
    const QVector<int>& verticalEdgePositions() const { return m_verticalEdgePositions; }
    const QVector<int>& horizontalEdgePositions() const { return m_horizontalEdgePositions; }

    // The white outline pen of the texts.
    static QPen outlinePen();

protected:
    // Splits the finder's edges into the vertical and horizontal lists; `isVertical` tells by
    // the edge's index.
    template<class IsVertical>
    void takeEdgeValues(IsVertical isVertical)
    {
        const int n = m_data.edgePositions.size();
        if (n == 0 || n != m_data.edgeValues.size() || n != m_data.verticalEdgeAreas.size() + m_data.horizontalEdgeAreas.size())
            return;
        for (int i = 0; i < n; ++i) {
            (isVertical(i) ? m_verticalEdgePositions : m_horizontalEdgePositions).append(m_data.edgePositions[i]);
            (isVertical(i) ? m_verticalEdgeValues : m_horizontalEdgeValues).append(m_data.edgeValues[i]);
        }
    }
    // A layer is drawn when its flag is set and its opacity is above 0.
    static bool isOn(bool visible, double opacity) { return visible && opacity > 0.0; }
    void paintGammaImage(QPainter* painter);
    void paintBlurredImage(QPainter* painter);
    void paintEdgeAreas(QPainter* painter, const QVector<CqvRect>& areas, double opacity);
    void paintVerticalEdges(QPainter* painter);
    void paintHorizontalEdges(QPainter* painter);
    void paintResultFrames(QPainter* painter);
    // The text as a filled path with the white outline, at `at`.
    static void drawTextPath(QPainter* painter, const QPointF& at, const QFont& font, const QString& text, const QBrush& fill);
    bool isShownFrame(int frame) const { return m_hoveredFrame < 0 || m_hoveredFrame == frame; }

    SqvHolderItemData m_data;
    const CqvHolderBasedFFAlgorithmSettings* m_settings = nullptr;
    QRectF m_rect;
    QVector<QPolygonF> m_resultFrames;
    QVector<int> m_verticalEdgePositions;
    QVector<double> m_verticalEdgeValues;
    QVector<int> m_horizontalEdgePositions;
    QVector<double> m_horizontalEdgeValues;
    int m_hoveredFrame = -1;
};
