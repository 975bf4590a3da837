/*
 * Paints a thumbnail cell in steps: beginPaint drops a stale picture, preparePixmap builds a
 * scaled one with its badges, and paintPixmap, paintLabelFrame and paintRating draw it with its
 * frame and stars. m_picture is the cache between paints, and a null pixmap means that it has to
 * be built again. The base class keeps the object, the cell size and the painter that the steps
 * share. The constructor registers this painter with its thumbnail object, and detach takes it out
 * again.
 */
#include "LightTable/qvZRXThumbnailGraphicsObj.h"

#include "LightTable/qvZRXThumbnailObj.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>

CqvZRXThumbnailGraphicsObj::CqvZRXThumbnailGraphicsObj(CqvZRXThumbnailObj* object, QWidget* parentView)
    : CqvZRXBaseGraphicsObj(object, parentView)
    , m_star(starPolygon())
{
    if (m_object) m_object->setThumbnailGraphicsObj(this);
}

CqvZRXThumbnailGraphicsObj::~CqvZRXThumbnailGraphicsObj()
{
    detach();
}

void CqvZRXThumbnailGraphicsObj::detach()
{
    // The entry is cleared only while it names this painter, so a late deletion leaves a newer
    // painter of the same object registered.
    if (m_object && m_object->thumbnailGraphicsObj() == this) m_object->setThumbnailGraphicsObj(nullptr);
}

QRect CqvZRXThumbnailGraphicsObj::pictureRect() const
{
    if (m_picture.isNull()) return QRect();
    // The cell has a margin of 5 pixels, and a smaller picture is centred in the picture area.
    // With a width of 110, a picture 60 wide starts at 5 + 25 = 30.
    QRect rect(QPoint(5, 5), m_picture.size());
    if (m_pictureWidth > rect.width()) rect.moveLeft(5 + (m_pictureWidth - rect.width()) / 2);
    if (m_pictureHeight > rect.height()) rect.moveTop(5 + (m_pictureHeight - rect.height()) / 2);
    return rect;
}

void CqvZRXThumbnailGraphicsObj::invalidatePicture()
{
    // With 2 taken as seen, a paint that finds state 2 keeps the cell's measures and rebuilds from
    // the null picture, while another state still counts as a change.
    m_loadStateSeen = 2;
    m_picture = QPixmap();
}

void CqvZRXThumbnailGraphicsObj::beginPaint(QPainter* painter, int size, double opacity)
{
    const int loadState = m_object ? m_object->loadState() : 0;
    if (size != m_cellSize || loadState != m_loadStateSeen) {
        m_cellSize = size;
        m_pictureWidth = std::max(0, size - 10);
        // A cell of 120 with a text height of 15 leaves a picture area of 110 by 76. In tiny cells
        // the height can fall below zero, which preparePixmap clamps.
        m_pictureHeight = m_pictureWidth - textHeight() - 19;
        m_loadStateSeen = loadState;
        m_picture = QPixmap();
    }
    // A cell on screen keeps its thumbnail before those scrolled away.
    if (loadState == 2) CqvZRXThumbnailObj::noteThumbnailShown(m_object);
    CqvZRXBaseGraphicsObj::beginPaint(painter, size, opacity);
}

void CqvZRXThumbnailGraphicsObj::preparePixmap()
{
    if (!m_picture.isNull() || !m_object) return;
    if (m_object->isDirectory()) {
        m_picture = sharedPicture(EqvPicture::Folder);
        m_folderPicture = true;
    } else {
        m_folderPicture = false;
        if (m_object->needsLoading()) m_object->requestLoad(false);
        switch (m_object->loadState()) {
        case 1: m_picture = sharedPicture(EqvPicture::Loading); break;
        case 2: m_picture = QPixmap::fromImage(m_object->orientedImage()); break;
        case 3: m_picture = sharedPicture(EqvPicture::Failed); break;
        default: break;
        }
    }
    if (m_picture.isNull()) return;
    const double factor = m_folderPicture ? 0.8 : 1.0;
    // A folder fills 80 percent of the area: 110 by 76 becomes 88 by 60, with fractions cut off.
    const QSize area(static_cast<int>(m_pictureWidth * factor), static_cast<int>(std::max(0, m_pictureHeight) * factor));
    m_picture = m_picture.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    addBadges();
}

void CqvZRXThumbnailGraphicsObj::addBadges()
{
    const int kind = m_object->hdrKind();
    const bool shortcut = m_object->fileInfo().isSymLink();
    if ((kind < 1 || kind > 4) && !shortcut) return;
    static const EqvPicture badges[] = {EqvPicture::BadgeHdr, EqvPicture::BadgeQuorra, EqvPicture::BadgeHdrRaw,
                                        EqvPicture::BadgeQuorraRaw};
    const QPixmap badge = kind >= 1 && kind <= 4 ? sharedPicture(badges[kind - 1]) : QPixmap();
    const QPixmap arrow = shortcut ? sharedPicture(EqvPicture::Alias) : QPixmap();
    const int pw = m_picture.width();
    const int ph = m_picture.height();
    // A badge larger than a tiny picture widens the image instead of being cut.
    const int dx = badge.width() > pw ? (badge.width() - pw) / 2 : 0;
    const int dy = badge.height() > ph ? (badge.height() - ph) / 2 : 0;
    QImage decorated(pw + 2 * dx, ph + 2 * dy, QImage::Format_ARGB32_Premultiplied);
    decorated.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is converted.
        QPainter painter(&decorated);
        painter.drawPixmap(dx, 0, m_picture);
        if (!badge.isNull()) painter.drawPixmap(std::max(0, pw - badge.width()), 0, badge);
        if (!arrow.isNull()) painter.drawPixmap(QRect(0, ph - 16, 16, 16), arrow);
    }
    m_picture = QPixmap::fromImage(decorated);
}

void CqvZRXThumbnailGraphicsObj::paintPixmap()
{
    if (m_picture.isNull()) return;
    const QRect rect = pictureRect();
    m_painter->drawPixmap(rect, m_picture);
    paintLabelFrame(rect);
}

QRect CqvZRXThumbnailGraphicsObj::opaquePictureRect() const
{
    return m_picture.hasAlphaChannel() ? QRect() : pictureRect();
}

void CqvZRXThumbnailGraphicsObj::paintLabelFrame(const QRect& rect)
{
    if (!m_object || m_object->color() == 0) return;
    m_painter->save();
    m_painter->setPen(QPen(labelColor(m_object->color()), 3, Qt::SolidLine));
    m_painter->setBrush(Qt::NoBrush);
    m_painter->drawRect(rect);
    m_painter->restore();
}

namespace {
// The star row of a picture width: its width and the side of one star.
void starRow(int pictureWidth, int& rowWidth, int& starSize)
{
    // Five stars fill the row: 80 pixels give 16 each, and a width of 60 gives 12.
    rowWidth = std::min(pictureWidth, 80);
    starSize = pictureWidth >= 80 ? 16 : static_cast<int>(pictureWidth / 80.0 * 16);
}
} // namespace

QRect CqvZRXThumbnailGraphicsObj::ratingRect() const
{
    if (!m_object || m_object->isDirectory()) return QRect();
    int rowWidth = 0;
    int starSize = 0;
    starRow(m_pictureWidth, rowWidth, starSize);
    // The same origin as the translate in paintRating, so the rectangle covers the stars as drawn;
    // change both together.
    return QRect((m_pictureWidth - rowWidth) / 2 + 5, m_pictureHeight + 8, 5 * starSize, starSize);
}

void CqvZRXThumbnailGraphicsObj::paintRating()
{
    if (!m_object || m_object->isDirectory()) return;
    const int w = m_pictureWidth;
    int rowWidth = 0;
    int starSize = 0;
    starRow(w, rowWidth, starSize);
    // Votes count from zero, with -1 for none: a voting of 2 gives three stars and leaves two
    // dots.
    const int given = std::max(0, m_object->voting() + 1);
    m_painter->save();
    m_painter->setRenderHint(QPainter::Antialiasing, true);
    m_painter->setPen(Qt::NoPen);
    m_painter->translate((w - rowWidth) / 2 + 5, m_pictureHeight + 8);
    // One unit is now one star, so both loops step by 1 and the dots continue where the stars
    // ended.
    m_painter->scale(starSize, starSize);
    m_painter->setBrush(QColor(220, 220, 220));
    for (int i = 0; i < given; ++i) {
        m_painter->drawPolygon(m_star, Qt::WindingFill);
        m_painter->translate(1, 0);
    }
    m_painter->setBrush(QColor(140, 140, 140));
    for (int i = given; i < 5; ++i) {
        m_painter->drawEllipse(QPointF(0.5, 0.5), 0.1, 0.1);
        m_painter->translate(1, 0);
    }
    m_painter->restore();
}
