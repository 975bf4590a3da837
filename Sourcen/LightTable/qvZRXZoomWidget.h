#pragma once

#include <QtCore/QPoint>
#include <QtGui/QBrush>
#include <QtGui/QImage>
#include <QtGui/QPolygonF>
#include <QtGui/QTransform>
#include <QtWidgets/QWidget>

class CqvDocumentWindow;
class CqvHDRPreviewWidget;
class QTimeLine;
class QToolButton;

// The loupe over the light table's hi-res preview: a square that hangs with one corner on the
// point under the cursor and shows the full-resolution pixels around it one to one. It is a
// child of the document window, so it may reach over the areas next to the preview, and it keeps
// inside the light-table splitter by switching the corner it hangs from.
class CqvZRXZoomWidget : public QWidget
{
    Q_OBJECT

public:
    // `window` bounds the loupe by its light-table splitter; the loupe is its child.
    explicit CqvZRXZoomWidget(CqvDocumentWindow* window);
    // Stops the time lines and detaches itself from the preview.
    ~CqvZRXZoomWidget() override;

    void setPreviewWidget(CqvHDRPreviewWidget* preview) { m_preview = preview; }
    CqvHDRPreviewWidget* previewWidget() const { return m_preview; }
    // Inactive fades out; active takes the preview's offset in the window.
    void setActive(bool active, const QPoint& previewOffset);
    bool isActive() const { return m_active; }
    QPoint loupePoint() const { return m_loupePoint; }
    // Puts the loupe's corner on `point` (preview coordinates), gliding for a jump.
    void showAt(const QPoint& point);
    void fadeOut();
    void setImageTransform(const QTransform& transform, bool quarterTurned);
    bool isSmallerThan(const QSize& size) const { return m_side < size.width() && m_side < size.height(); }

    // ---- state ----
    int corner() const { return m_corner; }
    int side() const { return m_side; }
    double opacity() const { return m_opacity; }
    QToolButton* closeButton(int corner) const { return m_closeButtons[corner]; }
    const QPolygonF& cornerFrame(int corner) const { return m_cornerFrames[corner]; }
    QTimeLine* visibilityTimeLine() const { return m_visibleTimeLine; }
    QTimeLine* moveXTimeLine() const { return m_moveXTimeLine; }
    QTimeLine* moveYTimeLine() const { return m_moveYTimeLine; }
    // The block of the display bitmap shown for the loupe point, as `sourceRect` finds it for a
    // bitmap of `bitmapSize`: left, top, and the side as width and height.
    QRect sourceRect(const QSize& bitmapSize) const;
    // The image the loupe paints, null when it shows its grey fill.
    QImage blockImage() const;
    // Where the loupe stands for `point` at `corner`: the top-left of its square.
    QPoint cornerPosition(const QPoint& point, int corner) const;

public slots:
    void slotAnimatedSetInvisible();

private slots:
    void slotVisibleTimeLineChanged(int value);
    void slotVisibleTimeLineFinished();
    void slotMoveXTimeLineChanged(int value);
    void slotMoveXTimeLineFinished();
    void slotMoveYTimeLineChanged(int value);
    void slotMoveYTimeLineFinished();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setupUi();
    void buildCornerFrames();
    void placeForPoint(const QPoint& point);
    void switchCorner(int corner, const QPoint& point);
    void animateMoveTo(const QPoint& point);
    void updateCloseButtons();
    void repaintPreview();
    QSize areaSize() const;

    CqvDocumentWindow* m_window = nullptr;
    CqvHDRPreviewWidget* m_preview = nullptr;
    bool m_active = false;
    QPoint m_loupePoint;
    QPoint m_previewOffset;
    QPolygonF m_cornerFrames[4];
    QToolButton* m_closeButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    int m_corner = 0;
    QBrush m_fillBrush;
    QTimeLine* m_visibleTimeLine = nullptr;
    double m_opacity = 0.0;
    QTimeLine* m_moveXTimeLine = nullptr;
    QTimeLine* m_moveYTimeLine = nullptr;
    int m_side = 300;
    QPoint m_pressPosition;
    bool m_dragging = false;
    bool m_moving = false;
    bool m_quarterTurned = false;
    QTransform m_imageTransform;
    QTransform m_inverseTransform;
};
