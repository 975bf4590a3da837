#pragma once

#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QString>

#include <memory>

class QPainter;
class QTextStream;

// What one printed neutral chart sheet shows: three wheels (shadows, midtones, highlights)
// around the colours the current profile prints for their grey, with captions, a title and a
// three-line footer. Ranges are indexed 0 shadows, 1 midtones, 2 highlights.
struct SqvNeutralChartSheet
{
    QString title;
    QString captions[3];
    QString footerLines[3];
    bool enabled[3] = {true, true, true};
    // centre colour of each range's wheel, 0..1 per channel
    double centreColours[3][3] = {};
    // field-to-field step of each range, thousandths of full scale
    double steps[3] = {40, 20, 10};
    int rings = 4;
};

// One wheel of hexagonal fields around a centre field: every field differs from the centre by
// whole steps along a red, a green and a blue direction and is labelled with those step counts.
// Drawn into a rectangle either alone or as one of the three wheels of the chart sheet.
class CqvColorWheelChartPainter
{
public:
    // painter may be null (nothing is drawn, the log is still written); offset may be null.
    CqvColorWheelChartPainter(QPainter* painter, int rings, double step, double gap, double grey, const double* offset);
    virtual ~CqvColorWheelChartPainter();
    CqvColorWheelChartPainter(const CqvColorWheelChartPainter&) = delete;
    CqvColorWheelChartPainter& operator=(const CqvColorWheelChartPainter&) = delete;

    // position 1 upper right, 2 middle left, 3 lower right wheel of the three-wheel
    // arrangement; any other value one centred wheel over the whole area.
    void draw(const QRect& area, int position, bool whiteLabels, QTextStream* log = nullptr);

    // The lattice point of the centre field after the last draw, in device units.
    QPointF centrePoint() const;

    // The whole chart sheet on a page rectangle of the painter's device.
    static void drawChartSheet(QPainter& painter, const QRect& pageRect, const SqvNeutralChartSheet& sheet);

private:
    void setupGeometry(const QRect& area, int position);
    void drawWheel(const QPointF& centre, const double* centreColour, bool whiteLabels, QTextStream* log);
    void drawCell(const QPointF& point, const double* colour);
    void drawLabel(const QPointF& point, const int* numbers, bool whiteLabels);

    struct SqvPrivate;
    std::unique_ptr<SqvPrivate> d;
};
