#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QTransform>
#include <QtWidgets/QGraphicsRectItem>
#include <QtWidgets/QGraphicsWidget>

#include <memory>

namespace paginor {

class CropCommand;
class Document;
class TransformHandler;

// The selection frame over the one active item (its trackable) of a page. Its rectangle is in
// device pixels of the view, its position and rotation are the trackable's. Every change it
// makes ends as an undo command; it re-reads the trackable when that reports a change.
class TransformItem : public QObject, public QGraphicsRectItem
{
    Q_OBJECT
    Q_PROPERTY(QPointF pos READ pos WRITE setPos)
    Q_PROPERTY(QTransform mViewTransform READ viewTransform WRITE setViewTransform)

public:
    enum { Type = QGraphicsItem::UserType + 6 };
    // What the frame is doing; readTransform and the item changes look at it.
    enum State { Reading = 0, Writing = 1, Resizing = 2, Idle = 3 };

    explicit TransformItem(QGraphicsWidget* trackable);
    ~TransformItem() override;

    int type() const override { return Type; }
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QGraphicsWidget* trackable() const { return mTrackable.data(); }
    QTransform viewTransform() const { return mViewTransform; }
    // The trackable's own units to the frame's device pixels.
    QTransform viewScale() const;
    TransformHandler* handler(int kind) const;
    int state() const { return mState; }
    void setState(int state) { mState = state; }
    int cropLimit() const { return mCropLimit; }
    // Prepares the crop that a resize in crop mode asks for; may replace newRect by what the
    // cell allows. Only cells crop.
    void applyCrop(QRectF oldRect, QRectF& newRect, bool symmetric);
    void deleteTrackable();
    Document* document() const;

signals:
    void addNewText(QRectF rect);
    void dirty();
    void changed();

public slots:
    void writeTransform();
    void readTransform();
    void setViewTransform(QTransform tr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    bool trackableIsTextBeingEdited() const;
    bool trackableInCell() const;

    QPointer<QGraphicsWidget> mTrackable;
    QList<TransformHandler*> mHandlers;
    QTransform mViewTransform;
    bool mCropMoving = false;
    int mCropLimit = 0;
    int mState = Idle;
    std::unique_ptr<CropCommand> mPendingCrop;
};

} // namespace paginor
