#pragma once

#include "LightTable/qvZRXBaseGraphicsObj.h"

// Paints a folder cell of the folder strips: the folder's small icon above its name, faded when
// the folder did not exist when it was listed.
class CqvZRXDirectoryGraphicsObj : public CqvZRXBaseGraphicsObj
{
    Q_OBJECT
public:
    // Registers itself as the object's folder painter.
    CqvZRXDirectoryGraphicsObj(CqvZRXThumbnailObj* object, QWidget* parentView);
    ~CqvZRXDirectoryGraphicsObj() override;

    void detach() override;
    QRect textRect() const override;

protected:
    void beginPaint(QPainter* painter, int size, double opacity) override;
    void preparePixmap() override;
    Qt::TextElideMode textElideMode() const override { return Qt::ElideRight; }
    void paintPixmap() override;
    QColor textBrush() const override;
};
