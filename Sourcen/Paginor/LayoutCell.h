#pragma once

#include <QtCore/QFutureWatcher>
#include <QtCore/QPointer>
#include <QtCore/QSharedData>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtWidgets/QGraphicsWidget>

namespace paginor {

// What a load delivers: the reduced image and the path it came from (empty when the file
// could not be read), tagged with the number of the load that asked for it.
struct CellImageResult
{
    QImage image;
    QString path;
    quint64 number = 0;
};

// The image data of a cell, shared between copies until one of them changes.
struct CellImage : public QSharedData
{
    QPixmap current;
    QPixmap screen;
    QUrl source;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
    bool flippedHorizontally = false;
    bool flippedVertically = false;
};

// One picture on a page: a window (the cell's rectangle) onto an image that may reach beyond
// it on each side by a crop value, in points. The image loads on the global thread pool.
class LayoutCell : public QGraphicsWidget
{
    Q_OBJECT

public:
    enum { Type = QGraphicsItem::UserType + 7 };

    // Process-wide options of the cell configuration.
    static bool sZoomFit;
    static bool sRotateToFit;
    static double sContourWidth;
    static double sBorderWidth;

    explicit LayoutCell(QGraphicsItem* parent = nullptr);
    ~LayoutCell() override;

    int type() const override { return Type; }

    void setSource(const QUrl& url, int previewWidth);
    QUrl source() const { return mImage->source; }
    // A load of this cell has been started and its result not yet applied.
    bool isLoading() const { return mAppliedLoad != mStartedLoad; }
    int previewWidth() const { return mPreviewWidth; }

    QPixmap currentImage() const { return mImage->current; }
    QSize currentImageSize() const { return mImage->current.size(); }
    void setCurrentImage(const QPixmap& pixmap);
    void setScreenImage(const QPixmap& pixmap);
    bool hasScreenImage() const { return !mImage->screen.isNull(); }
    void setDotsPerMeterX(int dots);
    void setDotsPerMeterY(int dots);
    int dotsPerMeterX() const { return mImage->dotsPerMeterX; }
    int dotsPerMeterY() const { return mImage->dotsPerMeterY; }

    bool isFlippedHorizontally() const { return mImage->flippedHorizontally; }
    bool isFlippedVertically() const { return mImage->flippedVertically; }
    void setFlippedHorizontally(bool on);
    void setFlippedVertically(bool on);

    // Applies requested changes (positive crops more) and writes back what was applied.
    void crop(qreal& top, qreal& right, qreal& bottom, qreal& left, bool symmetric);
    void setCrop(qreal top, qreal right, qreal bottom, qreal left);
    qreal cropTop() const { return mCropTop; }
    qreal cropRight() const { return mCropRight; }
    qreal cropBottom() const { return mCropBottom; }
    qreal cropLeft() const { return mCropLeft; }
    void moveCrop(QPointF offset);

    QRectF outerRect() const;
    QRectF cropRect() const;
    QRectF displayRect() const;
    int autoRotation() const;

    QPointer<QGraphicsObject> caption() const { return mCaption; }
    void setCaption(QGraphicsObject* caption) { mCaption = caption; }

    bool cropMode() const { return mCropMode; }
    void setCropMode(bool on) { mCropMode = on; }
    void setScaleCropOnResize(bool on) { mScaleCropOnResize = on; }
    bool scaleCropOnResize() const { return mScaleCropOnResize; }
    void setPrinting(bool on) { mPrinting = on; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

signals:
    void cropModeChanged();

private slots:
    void thumbnailReady(int index);

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    // One side's crop step: the applied change replaces `delta`.
    static qreal cropStep(qreal& delta, qreal current, qreal extent);
    void dropSource(const QUrl& url, QPointF& offset);

    QSharedDataPointer<CellImage> mImage;
    qreal mCropTop = 0.0;
    qreal mCropRight = 0.0;
    qreal mCropBottom = 0.0;
    qreal mCropLeft = 0.0;
    QPointer<QGraphicsObject> mCaption;
    bool mCropMode = false;
    bool mScaleCropOnResize = false;
    QFutureWatcher<CellImageResult>* mWatcher;
    bool mPrinting = false;
    int mPreviewWidth = 0;
    // Loads are numbered; only the newest one's result is applied.
    quint64 mStartedLoad = 0;
    quint64 mAppliedLoad = 0;
};

} // namespace paginor
