#include "LightTable/qvZRXBaseGraphicsObj.h"

#include "LightTable/qvZRXThumbnailObj.h"

#include <QtCore/QtMath>
#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtWidgets/QWidget>

#include <memory>

namespace {

// The name font of all painters: the first painting view's font, taken once.
struct SqvNameFont
{
    QFont font;
    std::unique_ptr<QFontMetrics> metrics;
};

SqvNameFont& nameFont()
{
    static SqvNameFont shared;
    return shared;
}

void ensureNameFont(const QObject* parentView)
{
    SqvNameFont& shared = nameFont();
    if (shared.metrics) return;
    if (const auto* widget = qobject_cast<const QWidget*>(parentView)) shared.font = widget->font();
    shared.metrics = std::make_unique<QFontMetrics>(shared.font);
}

} // namespace

QPolygonF starPolygon()
{
    QPolygonF star;
    star << QPointF(1.0, 0.5);
    for (int i = 1; i < 5; ++i)
        star << QPointF(0.5 + 0.5 * std::cos(0.8 * M_PI * i), 0.5 + 0.5 * std::sin(0.8 * M_PI * i));
    return star;
}

CqvZRXBaseGraphicsObj::CqvZRXBaseGraphicsObj(CqvZRXThumbnailObj* object, QWidget* parentView)
    : QObject(parentView)
    , m_object(object)
{
    if (m_object) m_object->retain();
}

CqvZRXBaseGraphicsObj::~CqvZRXBaseGraphicsObj()
{
    if (m_object) m_object->release();
}

void CqvZRXBaseGraphicsObj::setObject(CqvZRXThumbnailObj* object)
{
    if (object == m_object) return;
    CqvZRXThumbnailObj* previous = m_object;
    m_object = object;
    if (m_object) m_object->retain();
    m_picture = QPixmap();
    if (previous) previous->release();
}

QString CqvZRXBaseGraphicsObj::displayName() const
{
    return m_object ? m_object->displayName() : QString();
}

int CqvZRXBaseGraphicsObj::textHeight()
{
    const SqvNameFont& shared = nameFont();
    return shared.metrics ? shared.metrics->height() + 4 : 12;
}

QColor CqvZRXBaseGraphicsObj::labelColor(int label)
{
    static const QColor colours[] = {Qt::transparent,         QColor(223, 98, 96),  QColor(223, 134, 96),
                                     QColor(132, 210, 119), QColor(96, 155, 223), QColor(159, 129, 223)};
    if (label < 0 || label > 5) return Qt::transparent;
    return colours[label];
}

const QPixmap& CqvZRXBaseGraphicsObj::sharedPicture(EqvPicture which)
{
    static const QPixmap pictures[] = {
        QPixmap(QStringLiteral(":/QV8_items/Backgrounds/ImageFolder.png")),
        QPixmap(QStringLiteral(":/QV8_items/Backgrounds/ImageBeingLoaded.png")),
        QPixmap(QStringLiteral(":/QV8_items/Backgrounds/ImageFailed.png")),
        QPixmap(QStringLiteral(":/QV8_items/Backgrounds/hdr.svg")),
        QPixmap(QStringLiteral(":/QV8_items/Backgrounds/quorra.svg")),
        QPixmap(QStringLiteral(":/QV8_items/Backgrounds/hdr_raw.svg")),
        QPixmap(QStringLiteral(":/QV8_items/Backgrounds/quorra_raw.svg")),
        QPixmap(QStringLiteral(":/QV8_items/Backgrounds/alias_win.png")),
    };
    return pictures[static_cast<int>(which)];
}

QRect CqvZRXBaseGraphicsObj::textRect() const
{
    const int height = textHeight();
    return QRect(5, m_cellSize - height - 5, m_pictureWidth, height);
}

QColor CqvZRXBaseGraphicsObj::textBrush() const
{
    return Qt::white;
}

void CqvZRXBaseGraphicsObj::beginPaint(QPainter* painter, int size, double opacity)
{
    Q_UNUSED(size)
    m_painter = painter;
    m_painter->save();
    m_painter->setOpacity(opacity);
}

void CqvZRXBaseGraphicsObj::endPaint()
{
    m_painter->restore();
    m_painter = nullptr;
}

void CqvZRXBaseGraphicsObj::paintCell(QPainter* painter, int size, double opacity)
{
    // The text height must be known before the first cell computes its picture area.
    ensureNameFont(parent());
    beginPaint(painter, size, opacity);
    if (m_selected) m_painter->fillRect(QRect(0, 0, size, size), QColor(176, 196, 222));
    preparePixmap();
    paintPixmap();
    paintRating();
    paintName();
    endPaint();
}

void CqvZRXBaseGraphicsObj::paintForDrag(QPainter* painter, int size, double opacity)
{
    ensureNameFont(parent());
    beginPaint(painter, size, opacity);
    preparePixmap();
    paintPixmap();
    endPaint();
}

void CqvZRXBaseGraphicsObj::paintName()
{
    const SqvNameFont& shared = nameFont();
    const QRect rect = textRect();
    const QString text = displayName();
    const QString elided = shared.metrics->elidedText(text, textElideMode(), rect.width());
    m_nameElided = elided != text;
    m_painter->setFont(shared.font);
    m_painter->setPen(QPen(textBrush(), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    m_painter->drawText(rect, Qt::AlignCenter, elided);
}
