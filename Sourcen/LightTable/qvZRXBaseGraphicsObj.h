#pragma once

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtGui/QPolygonF>

class CqvZRXThumbnailObj;
class QPainter;
class QWidget;

// The five-pointed star (one point to the right) in the unit square, filled with the winding
// rule: the rating stars of the cells, the table and the vote area.
QPolygonF starPolygon();

// Paints the cell of one light-table entry. The scaled and decorated picture is cached and built
// again only when the cell size or the entry's load state changes, so that scrolling repaints
// without scaling images. Holds one reference on its object; GUI thread only.
class CqvZRXBaseGraphicsObj : public QObject
{
    Q_OBJECT
public:
    // The Qt parent is the view that shows the cell; its font becomes the name font.
    CqvZRXBaseGraphicsObj(CqvZRXThumbnailObj* object, QWidget* parentView);
    ~CqvZRXBaseGraphicsObj() override;

    CqvZRXThumbnailObj* object() const { return m_object; }
    // Binds the painter to another object (one reference on it) or to none.
    void setObject(CqvZRXThumbnailObj* object);
    // The object is being destroyed: forget it without touching its reference count.
    void forgetObject(const CqvZRXThumbnailObj* object)
    {
        if (m_object == object) m_object = nullptr;
    }
    // Removes the object's link to this painter (each subclass its own link).
    virtual void detach() = 0;

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected) { m_selected = selected; }
    bool isNameElided() const { return m_nameElided; }
    QString displayName() const;

    // The whole cell at the painter's origin: selection square, picture, stars and name.
    void paintCell(QPainter* painter, int size, double opacity);
    // The picture alone, for the drag pixmap.
    void paintForDrag(QPainter* painter, int size, double opacity);

    virtual QRect textRect() const;
    // True when a cell of this size painted now draws only inside it: the picture is built
    // for the size and leaves the 5-pixel margins free (a badge can widen a tiny picture).
    bool staysInCell(int size) const
    {
        return !m_picture.isNull() && size == m_cellSize && m_picture.width() + 10 <= size
            && m_picture.height() + 10 <= size;
    }
    int cellSize() const { return m_cellSize; }
    int pictureWidth() const { return m_pictureWidth; }
    int pictureHeight() const { return m_pictureHeight; }
    const QPixmap& picture() const { return m_picture; }

    // 12 until the first name was painted, then the name font's line height + 4.
    static int textHeight();
    // The square behind a cell with the selection mark.
    static QColor selectionColor() { return QColor(176, 196, 222); }
    // Label numbers 0..5; 0 and anything else is transparent.
    static QColor labelColor(int label);

protected:
    virtual void beginPaint(QPainter* painter, int size, double opacity);
    virtual void preparePixmap() = 0;
    virtual Qt::TextElideMode textElideMode() const = 0;
    virtual void paintPixmap() {}
    // The part of the cell that paintPixmap covers with opaque pixels; empty when unknown.
    virtual QRect opaquePictureRect() const { return QRect(); }
    virtual void paintLabelFrame(const QRect& rect) { Q_UNUSED(rect) }
    virtual void paintRating() {}
    // Where paintRating draws; empty when it draws nothing.
    virtual QRect ratingRect() const { return QRect(); }
    virtual QColor textBrush() const;
    void paintName();
    // The name as it fits into textRect, with its width in the name font.
    QString elidedName(int* width = nullptr) const;
    // The stars and the name, drawn from a pixmap made again only when they change: text and
    // antialiased stars cost many times a picture's blit on every repaint.
    void paintCaption();
    // Makes the caption pixmap again when what it shows has changed.
    void prepareCaption();
    // Over a view that leaves its background to its cells, the cell square around what the
    // picture and the caption cover opaquely: every pixel of the viewport is painted once.
    void fillBackground(const QColor& background);
    void endPaint();

    enum class EqvPicture { Folder, Loading, Failed, BadgeHdr, BadgeQuorra, BadgeHdrRaw, BadgeQuorraRaw, Alias };
    // Loaded once for all painters; a missing resource gives a null pixmap.
    static const QPixmap& sharedPicture(EqvPicture which);

    CqvZRXThumbnailObj* m_object = nullptr;
    QPainter* m_painter = nullptr;
    QPixmap m_picture;
    int m_cellSize = 0;
    int m_pictureWidth = 0;
    int m_pictureHeight = 0;
    int m_loadStateSeen = 0;

private:
    bool m_selected = false;
    bool m_nameElided = false;
    QPixmap m_caption;
    QRect m_captionArea;
    QRect m_captionRect;
    QString m_captionPath;
    // the band below the picture is the caption's only while the picture ends above it
    int m_captionPictureHeight = -1;
    int m_captionVoting = -2;
    int m_captionTextHeight = 0;
    QRgb m_captionUnderlay = 0;
};
