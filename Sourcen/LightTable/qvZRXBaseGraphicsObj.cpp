/*
 * Paints one thumbnail cell: the picture, with rating and name as a caption, over a selection or
 * background colour. paintCell sets the painter, prepares picture and caption, fills the ground
 * and then draws both. The caption is kept as a pixmap and made again only when one of the values
 * stored with it differs. The name font and the stock pictures are shared between cells, and the
 * thumbnail object is held by retain and release.
 */
#include "LightTable/qvZRXBaseGraphicsObj.h"

#include "LightTable/qvZRXBaseGraphicsView.h"
#include "LightTable/qvZRXThumbnailObj.h"

#include <QtCore/QtMath>
#include <QtGui/QFontMetrics>
#include <QtGui/QPaintDevice>
#include <QtGui/QPainter>
#include <QtGui/QPen>
#include <QtWidgets/QWidget>

#include <algorithm>
#include <memory>

namespace {

// The name font of all painters: the first painting view's font, taken once.
struct SqvNameFont
{
    QFont font;
    std::unique_ptr<QFontMetrics> metrics;
    // the metrics' line height, asked on every cell's paint and costly to ask of the font
    int lineHeight = 0;
};

SqvNameFont& nameFont()
{
    static SqvNameFont shared;
    return shared;
}

// Existing metrics mark the font as taken, so a later view with another font changes nothing. A
// parent that is no widget leaves the default font.
void ensureNameFont(const QObject* parentView)
{
    SqvNameFont& shared = nameFont();
    if (shared.metrics) return;
    if (const auto* widget = qobject_cast<const QWidget*>(parentView)) shared.font = widget->font();
    shared.metrics = std::make_unique<QFontMetrics>(shared.font);
    shared.lineHeight = shared.metrics->height();
}

} // namespace

// The corners lie 144 degrees apart on a circle of radius 0.5 inside the unit square, so the
// outline crosses itself. The second corner is at about (0.10, 0.79).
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
    // Released last, once m_object no longer points to it.
    if (previous) previous->release();
}

QString CqvZRXBaseGraphicsObj::displayName() const
{
    return m_object ? m_object->displayName() : QString();
}

// Four pixels more than the font's line, so a line of 15 gives 19; 12 stands in until a first
// paint has taken the font.
int CqvZRXBaseGraphicsObj::textHeight()
{
    const SqvNameFont& shared = nameFont();
    return shared.metrics ? shared.lineHeight + 4 : 12;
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
    // Loaded together on the first call, which needs an existing QGuiApplication. The enum value
    // is the index, so the order here must match EqvPicture.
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
    // With a cell of 200 and a text height of 19 the top is 176, which leaves 5 pixels below the
    // text.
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
    // Both are prepared before the background, since fillBackground leaves out what they cover.
    // The caption comes second because its place depends on the picture's height.
    preparePixmap();
    prepareCaption();
    if (m_selected) {
        m_painter->fillRect(QRect(0, 0, size, size), selectionColor());
    } else {
        const auto* view = qobject_cast<const CqvZRXBaseGraphicsView*>(parent());
        if (view && view->fillsBackground()) fillBackground(view->cellBackground());
    }
    paintPixmap();
    paintCaption();
    endPaint();
}

void CqvZRXBaseGraphicsObj::fillBackground(const QColor& background)
{
    // what is drawn with the cell's opacity below 1 lets the background through
    const bool opaque = m_painter->opacity() >= 1.0;
    // An opaque caption that takes its whole area brings its own ground, so the fill can stop at
    // its top.
    const int bottom = opaque && !m_caption.isNull() && m_captionRect == m_captionArea ? m_captionArea.top() : m_cellSize;
    const QRect picture = opaque ? opaquePictureRect() & QRect(0, 0, m_cellSize, bottom) : QRect();
    const double opacity = m_painter->opacity();
    // The ground is laid at full opacity, so a faded cell blends with the background colour and
    // not with what was there before.
    m_painter->setOpacity(1.0);
    if (picture.isEmpty()) {
        m_painter->fillRect(QRect(0, 0, m_cellSize, bottom), background);
    } else {
        // Four strips around the picture, so that no pixel is filled twice. For a picture at (10,
        // 20) of 180x120 in a cell of 200 with bottom 170 they are 20 high above, 10 wide at the
        // left and right, and 30 high below. QRect's right and bottom are the last pixels inside,
        // hence the added ones.
        m_painter->fillRect(QRect(0, 0, m_cellSize, picture.top()), background);
        m_painter->fillRect(QRect(0, picture.top(), picture.left(), picture.height()), background);
        m_painter->fillRect(QRect(picture.right() + 1, picture.top(), m_cellSize - picture.right() - 1, picture.height()),
                            background);
        m_painter->fillRect(QRect(0, picture.bottom() + 1, m_cellSize, bottom - picture.bottom() - 1), background);
    }
    m_painter->setOpacity(opacity);
}

void CqvZRXBaseGraphicsObj::paintCaption()
{
    if (!m_caption.isNull()) m_painter->drawPixmap(m_captionRect.topLeft(), m_caption);
}

void CqvZRXBaseGraphicsObj::prepareCaption()
{
    // The caption begins 8 below the picture's height but no lower than the text. With a text top
    // of 176, a height of 160 gives 168 and a height of 190 gives 176.
    const int top = std::max(0, std::min(textRect().top(), m_pictureHeight + 8));
    const QRect area(0, top, m_cellSize, m_cellSize - top);
    if (area.isEmpty()) {
        m_caption = QPixmap();
        m_captionArea = area;
        return;
    }
    // the name follows from the path, which is shared rather than made anew on every paint
    const QString path = m_object ? m_object->fileInfo().filePath() : QString();
    const int voting = m_object ? m_object->voting() : -1;
    const qreal ratio = m_painter->device() ? m_painter->device()->devicePixelRatioF() : 1.0;
    // Over a known solid colour the caption is made opaque on it: a copy, not a blend. Drawn
    // with the cell's opacity it gives the same colours, as the colour beneath is the same.
    const auto* view = qobject_cast<const CqvZRXBaseGraphicsView*>(parent());
    QColor underlay = m_selected ? selectionColor() : (view ? view->cellBackground() : QColor());
    // A ground that is missing or partly transparent cannot be copied over the cell, so the
    // caption is then blended.
    if (!underlay.isValid() || underlay.alpha() != 255) underlay = Qt::transparent;
    if (m_captionArea != area || path != m_captionPath || voting != m_captionVoting
        || textHeight() != m_captionTextHeight || underlay.rgba() != m_captionUnderlay
        || m_picture.height() != m_captionPictureHeight || !qFuzzyCompare(m_caption.devicePixelRatioF(), ratio)) {
        m_captionUnderlay = underlay.rgba();
        m_captionArea = area;
        m_captionPath = path;
        m_captionPictureHeight = m_picture.height();
        m_captionVoting = voting;
        m_captionTextHeight = textHeight();
        // A blend costs by its area: a caption that lets the cell show through is only what is
        // drawn. An opaque one takes the whole band below the picture when the picture ends
        // above it, so that the band needs no fill of its own.
        if (underlay.alpha() == 255 && 5 + std::max(m_picture.height(), m_pictureHeight) <= top) {
            m_captionRect = area;
        } else {
            int width = 0;
            elidedName(&width);
            const QRect text = textRect();
            // The name is centred in its rectangle with 2 pixels to spare on both sides: a name
            // 100 wide in a text rectangle at 5, 190 wide, takes 104 pixels from 48.
            const QRect drawn = ratingRect()
                | QRect(text.x() + (text.width() - width) / 2 - 2, text.y(), width + 4, text.height());
            m_captionRect = drawn & area;
        }
        m_caption = QPixmap();
        if (!m_captionRect.isEmpty()) {
            // Sized in device pixels, so 200x32 at a ratio of 1.5 becomes 300x48, while drawing
            // goes on in cell coordinates.
            QPixmap caption(m_captionRect.size() * ratio);
            caption.setDevicePixelRatio(ratio);
            caption.fill(underlay);
            QPainter painter(&caption);
            painter.translate(-m_captionRect.topLeft());
            QPainter* cellPainter = m_painter;
            // paintName draws through m_painter, so it is pointed at the pixmap for a while. The
            // cell's painter must be back before endPaint restores it. The pixmap's painter has
            // full opacity, so the cell's opacity applies once, in paintCaption.
            m_painter = &painter;
            paintRating();
            paintName();
            m_painter = cellPainter;
            painter.end();
            m_caption = caption;
        }
    }
}

// Draws the picture without ground or caption and leaves the kept caption as it is.
void CqvZRXBaseGraphicsObj::paintForDrag(QPainter* painter, int size, double opacity)
{
    ensureNameFont(parent());
    beginPaint(painter, size, opacity);
    preparePixmap();
    paintPixmap();
    endPaint();
}

// Needs the metrics, so ensureNameFont must have run. The width returned is that of the shortened
// text.
QString CqvZRXBaseGraphicsObj::elidedName(int* width) const
{
    const SqvNameFont& shared = nameFont();
    const QString elided = shared.metrics->elidedText(displayName(), textElideMode(), textRect().width());
    if (width) *width = shared.metrics->horizontalAdvance(elided);
    return elided;
}

void CqvZRXBaseGraphicsObj::paintName()
{
    const SqvNameFont& shared = nameFont();
    const QRect rect = textRect();
    const QString elided = elidedName();
    // Set only when the caption is made anew; it stays valid while the kept pixmap is reused.
    m_nameElided = elided != displayName();
    m_painter->setFont(shared.font);
    m_painter->setPen(QPen(textBrush(), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    m_painter->drawText(rect, Qt::AlignCenter, elided);
}
