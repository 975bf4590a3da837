#pragma once

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtWidgets/QGraphicsItem>

namespace paginor {

// The drop shadow of a text: a child item stacked behind its parent that paints a blurred,
// coloured copy of it, offset by a distance in a direction.
class ShadowEffect : public QGraphicsItem
{
public:
    struct Parameters
    {
        bool enabled = false;
        double distance = 0.0;
        double angle = 0.0;
        double radius = 0.0;
        QColor color;
    };

    explicit ShadowEffect(const Parameters& parameters, QGraphicsItem* parent = nullptr);

    Parameters parameters() const;
    void setParameters(const Parameters& parameters);
    // The offset of the shadow from its parent, in points.
    QPointF offset() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Five passes of shrinking and enlarging again; radii beyond 30 act as 30, from 0 down as 0.
    static QImage blurred(const QImage& image, double radius);

private:
    double mDistance;
    double mAngle;
    double mRadius;
    QColor mColor;
};

} // namespace paginor
