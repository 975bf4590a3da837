#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QGraphicsView>

class QGraphicsWidget;

namespace paginor {

class PreviewPaper;
class TransformItem;

// The canvas of the print layout: zoom in percent (100 x the horizontal scale), fits, where the
// visible paper lies for the rulers, and the transform frame over the active item.
class GraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GraphicsView(QWidget* parent = nullptr);

    QPointer<TransformItem> transformHelper() const { return mTransformHelper; }
    QGraphicsItem* lastActivated() const { return mLastActivated; }
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void scaleChanged(double horizontal, double vertical);
    void originChanged(QRectF origin);
    void transformItemChanged();
    void addNewText(QRectF rect);

public slots:
    void zoomIn();
    void zoomOut();
    void scaleBy(double factor);
    void scalePercent(double percent);
    void fitWidth();
    void fitHeight();
    void updateOrigin();
    void createTransformHelper(QGraphicsWidget* item);
    void removeTransformHelper();
    void updateTransformHelper();
    PreviewPaper* currentPaper();
    void activate(QGraphicsItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fit(bool width);

    QPointer<TransformItem> mTransformHelper;
    QGraphicsItem* mLastActivated = nullptr;
};

} // namespace paginor
