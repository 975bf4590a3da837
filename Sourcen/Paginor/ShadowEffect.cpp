/*
 * Draws a shadow by having the parent item paint itself into an image, blurring that image and
 * recolouring it. offset and boundingRect place the result relative to the parent, so without a
 * parent the item is empty and paints nothing. The enabled parameter is kept as the item's own
 * enabled state, which paint checks.
 */
#include "Paginor/ShadowEffect.h"

#include <QtGui/QPainter>
#include <QtWidgets/QStyleOptionGraphicsItem>

#include <algorithm>
#include <cmath>

namespace paginor {

constexpr double kRadiansPerDegree = 0.017453292519943278;
// Blur beyond this radius would shrink the image to nothing.
constexpr double kMaximumRadius = 30.0;
constexpr int kBlurPasses = 5;

ShadowEffect::ShadowEffect(const Parameters& parameters, QGraphicsItem* parent)
    : QGraphicsItem(parent)
    , mDistance(parameters.distance)
    , mAngle(parameters.angle)
    , mRadius(parameters.radius)
    , mColor(parameters.color)
{
    setFlag(QGraphicsItem::ItemStacksBehindParent);
    setEnabled(parameters.enabled);
}

ShadowEffect::Parameters ShadowEffect::parameters() const
{
    Parameters p;
    p.enabled = isEnabled();
    p.distance = mDistance;
    p.angle = mAngle;
    p.radius = mRadius;
    p.color = mColor;
    return p;
}

void ShadowEffect::setParameters(const Parameters& parameters)
{
    // Must run before the members change, because boundingRect depends on distance, angle and
    // radius and the scene still has the old rectangle indexed.
    prepareGeometryChange();
    mDistance = parameters.distance;
    mAngle = parameters.angle;
    mRadius = parameters.radius;
    mColor = parameters.color;
    setEnabled(parameters.enabled);
}

QPointF ShadowEffect::offset() const
{
    const double theta = mAngle * kRadiansPerDegree;
    // The y axis points down, so distance 4 gives (4, 0) at 0 degrees and about (0, 4), below the
    // parent, at 90.
    return QPointF(mDistance * std::cos(theta), mDistance * std::sin(theta));
}

QRectF ShadowEffect::boundingRect() const
{
    if (!parentItem()) return QRectF();
    QRectF rect = parentItem()->boundingRect();
    rect.moveTopLeft(rect.topLeft() + offset());
    // Leaves room for the blur: radius 4 adds 11 on each side, so a 100 by 20 parent gives 122 by
    // 42.
    const double grow = mRadius * 2.5 + 1.0;
    return rect.adjusted(-grow, -grow, grow, grow);
}

QImage ShadowEffect::blurred(const QImage& image, double radius)
{
    const double r = std::clamp(radius, 0.0, kMaximumRadius);
    if (r == 0.0 || image.isNull()) return image;
    const int w = image.width();
    const int h = image.height();
    // Radius 10 scales by 0.75, so 200 by 40 shrinks to 150 by 30. The lower limit of 1 keeps tiny
    // images from becoming empty.
    const QSize small(std::max(1, int(w * (1.0 - r * 0.025))), std::max(1, int(h * (1.0 - r * 0.025))));
    QImage work = image;
    for (int pass = 0; pass < kBlurPasses; ++pass)
        work = work.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                   .scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return work;
}

void ShadowEffect::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QGraphicsItem* parent = parentItem();
    if (!parent || !isEnabled()) return;
    const QPainter::RenderHints hints = QPainter::Antialiasing | QPainter::TextAntialiasing
        | QPainter::SmoothPixmapTransform;
    painter->setRenderHints(hints);
    const QRectF bounds = boundingRect();
    QImage image(bounds.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        qDebug() << "image is empty";
        return;
    }
    image.fill(Qt::transparent);
    {
        // The block ends this painter before the image is blurred and a second painter opens on
        // it.
        QPainter imagePainter(&image);
        imagePainter.setCompositionMode(QPainter::CompositionMode_Source);
        imagePainter.setRenderHints(hints);
        // The image covers the bounding rectangle, so the blur spreads into its margins on
        // every side and nothing is painted outside the rectangle.
        imagePainter.translate(offset() - bounds.topLeft());
        QStyleOptionGraphicsItem option;
        // Calling paint directly draws the parent alone; the scene is what draws children, so this
        // shadow does not paint itself again.
        parent->paint(&imagePainter, &option, nullptr);
    }
    image = blurred(image, mRadius);
    {
        QPainter colourPainter(&image);
        // SourceIn keeps the image's alpha and replaces its colour: a half-covered pixel becomes
        // mColor at half opacity.
        colourPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        colourPainter.fillRect(image.rect(), mColor);
    }
    painter->drawImage(bounds.topLeft(), image);
}

} // namespace paginor
