#pragma once

#include "Image/qvRectT.h"

#include <QtCore/QList>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtWidgets/QGraphicsItem>

class CqvHolderBasedFFAlgorithmSettings;
class CqvHolderBasedFrameFindingController;

// What the search-area item of one reference point draws, read from the controller: its area
// and marker once, the search results on every refresh. The item paints only from this copy,
// so a run preparing the next search on its own thread never races a paint.
struct SqvReferencePointItemData
{
    // ---- read once ----
    bool usesReferencePoints = false;
    // 0 none, 1 ellipse, 2 and 3 corner marks, 4 rectangle
    int markerKind = 0;
    int markerRadiusX = 1;
    int markerRadiusY = 1;
    // the search area in scene pixels
    CqvRect area;
    // ---- read on refresh ----
    QPoint imageOffset;
    QList<QPoint> foundPoints;
    QImage searchImage;
    bool hasSearchData = false;
    bool foundAsExpected = false;
    QString message;

    static SqvReferencePointItemData of(const CqvHolderBasedFrameFindingController& controller, int index);
    // The search results alone.
    void refreshFrom(const CqvHolderBasedFrameFindingController& controller, int index);
};

// The search area of one reference point in the analysis view: the search mask, the marks
// found, why the search failed, and the area's frame. Drawn while the settings' reference-point
// layer is on and the holder uses reference points.
class CqvReferencePointSearchAreaGraphicsItem : public QGraphicsItem
{
public:
    CqvReferencePointSearchAreaGraphicsItem(const CqvHolderBasedFrameFindingController* controller,
        const CqvHolderBasedFFAlgorithmSettings* settings, int index);
    // From a record made elsewhere (no controller to refresh from).
    CqvReferencePointSearchAreaGraphicsItem(const SqvReferencePointItemData& data, const CqvHolderBasedFFAlgorithmSettings* settings);

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Re-reads the search image, its offset and the points found.
    void refresh();
    void clearFoundPoints() { m_data.foundPoints.clear(); }
    const SqvReferencePointItemData& data() const { return m_data; }
    int index() const { return m_index; }

private:
    void init();
    void paintSearchImage(QPainter* painter);
    void paintFoundPoints(QPainter* painter);
    void paintLabel(QPainter* painter);
    void paintFrame(QPainter* painter);

    const CqvHolderBasedFrameFindingController* m_controller = nullptr;
    const CqvHolderBasedFFAlgorithmSettings* m_settings = nullptr;
    int m_index = 0;
    QRectF m_rect;
    SqvReferencePointItemData m_data;
};
