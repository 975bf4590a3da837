#pragma once

#include "LightTable/qvZRXBaseGraphicsObj.h"

// Paints a cell of the thumbnail grid: the thumbnail (or the loading, failed or folder
// picture) with its badges, the colour-label frame, the rating stars and the name.
class CqvZRXThumbnailGraphicsObj : public CqvZRXBaseGraphicsObj
{
    Q_OBJECT
public:
    // Registers itself as the object's thumbnail painter.
    CqvZRXThumbnailGraphicsObj(CqvZRXThumbnailObj* object, QWidget* parentView);
    ~CqvZRXThumbnailGraphicsObj() override;

    void detach() override;
    // The picture's place in the cell; empty while there is no picture.
    QRect pictureRect() const;
    // The object's thumbnail changed: the next paint builds the picture again.
    void invalidatePicture();
    bool isFolderPicture() const { return m_folderPicture; }

protected:
    void beginPaint(QPainter* painter, int size, double opacity) override;
    void preparePixmap() override;
    Qt::TextElideMode textElideMode() const override { return Qt::ElideMiddle; }
    void paintPixmap() override;
    QRect opaquePictureRect() const override;
    void paintLabelFrame(const QRect& rect) override;
    void paintRating() override;
    QRect ratingRect() const override;

private:
    void addBadges();

    QPolygonF m_star;
    bool m_folderPicture = false;
};
