#pragma once

#include <QtCore/QPoint>
#include <QtGui/QColor>
#include <QtGui/QPen>
#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

struct SccCircleWidgetPrivate;

// The colour circle of the selective colour correction: a hue circle as background, the
// corrected colour as a pie sector, an inner disc in a chosen colour and six radial value
// indicators, one per direction i at i x 60 degrees clockwise from 3 o'clock. Dragging an
// indicator out or in raises or lowers its value; a click on the inner disc asks for another
// colour (colorChangeRequest). The widget knows nothing of the filter.
class SccCircleWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int median READ median WRITE setMedian)
    Q_PROPERTY(QPixmap backgroundImage READ backgroundImage WRITE setBackgroundImage)
    Q_PROPERTY(QPixmap indicatorHead READ indicatorHead WRITE setIndicatorHead)
    Q_PROPERTY(QPixmap indicatorTail READ indicatorTail WRITE setIndicatorTail)
    Q_PROPERTY(QPoint indicatorHeadHotSpot READ indicatorHeadHotSpot WRITE setIndicatorHeadHotSpot)
    Q_PROPERTY(QPoint indicatorTailHotSpot READ indicatorTailHotSpot WRITE setIndicatorTailHotSpot)
    Q_PROPERTY(int outerCircleRadius READ outerCircleRadius WRITE setOuterCircleRadius)
    Q_PROPERTY(int innerCircleRadius READ innerCircleRadius WRITE setInnerCircleRadius)
    Q_PROPERTY(int innerStoppingRadius READ innerStoppingRadius WRITE setInnerStoppingRadius)
    Q_PROPERTY(int colorCircleRadius READ colorCircleRadius WRITE setColorCircleRadius)
    Q_PROPERTY(int innerCircleHaloRadius READ innerCircleHaloRadius WRITE setInnerCircleHaloRadius)
    Q_PROPERTY(QColor innerCircleHaloColor READ innerCircleHaloColor WRITE setInnerCircleHaloColor)
    Q_PROPERTY(bool tracking READ hasTracking WRITE setTracking)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(QPen circlePen READ circlePen WRITE setCirclePen)
    Q_PROPERTY(QPen indicatorPen READ indicatorPen WRITE setIndicatorPen)
    Q_PROPERTY(QPen highlightPen READ highlightPen WRITE setHighlightPen)
    Q_PROPERTY(bool colorsChained READ colorsChained WRITE chainColors)

public:
    // What a position hits.
    enum HitKind { HitNone = 0, HitAddColor = 1, HitAdjustDown = 2, HitAdjustUp = 3, HitRemoveColor = 4 };

    explicit SccCircleWidget(QWidget* parent = nullptr);
    ~SccCircleWidget() override;

    // Refused (logged, nothing changes) unless minimum < median < maximum with at least 2
    // between the ends; the values are clamped into the new range.
    void setRange(int minimum, int median, int maximum);
    int value(int index) const;

    int minimum() const;
    int maximum() const;
    int median() const;
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setMedian(int median);
    QPixmap backgroundImage() const;
    void setBackgroundImage(const QPixmap& pixmap);
    QPixmap indicatorHead() const;
    void setIndicatorHead(const QPixmap& pixmap);
    QPixmap indicatorTail() const;
    void setIndicatorTail(const QPixmap& pixmap);
    QPoint indicatorHeadHotSpot() const;
    void setIndicatorHeadHotSpot(const QPoint& point);
    QPoint indicatorTailHotSpot() const;
    void setIndicatorTailHotSpot(const QPoint& point);
    int outerCircleRadius() const;
    void setOuterCircleRadius(int radius);
    int innerCircleRadius() const;
    void setInnerCircleRadius(int radius);
    int innerStoppingRadius() const;
    void setInnerStoppingRadius(int radius);
    int colorCircleRadius() const;
    void setColorCircleRadius(int radius);
    int innerCircleHaloRadius() const;
    void setInnerCircleHaloRadius(int radius);
    QColor innerCircleHaloColor() const;
    void setInnerCircleHaloColor(const QColor& color);
    bool hasTracking() const;
    void setTracking(bool tracking);
    QColor color() const;
    QPen circlePen() const;
    void setCirclePen(const QPen& pen);
    QPen indicatorPen() const;
    void setIndicatorPen(const QPen& pen);
    QPen highlightPen() const;
    void setHighlightPen(const QPen& pen);
    bool colorsChained() const;

    // The kind and direction at a position, with the rectangle a tool tip keeps to.
    HitKind hitTest(const QPoint& position, int* index, QRect* toolTipRect) const;
    // The tip of indicator `index` as the last paint placed it.
    QPoint tipPosition(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void valueChanged(int index, int value);
    void colorChangeRequest();
    void signalEditStarted();
    void signalEditEnded();

public slots:
    void setValue(int index, int value);
    void setColor(QColor color);
    void setProcessedColor(QColor color, int backgroundColorIndex, bool cm6MatrixActive, bool isFromPreview);
    void chainColors(bool chained);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct SqvIndicator
    {
        int value = 0;
        QPoint tip;
    };
    void drawIndicator(QPainter& painter, SqvIndicator& indicator) const;
    int valueAt(const QPoint& position, int index, HitKind kind) const;
    void beginDrag(const QPoint& position);
    void updateDrag(const QPoint& position);
    void setDragCursor(HitKind kind);
    void replaceIndicatorPixmap(QPixmap& member, const QPixmap& pixmap, QPoint& hotSpot);
    void replaceHotSpot(QPoint& member, const QPoint& point);

    SccCircleWidgetPrivate* d;
    friend struct SccCircleWidgetPrivate;
};

// The circle that the panel places: an identifier, a background id (0 .. 14), the fixed hue
// picture and the component order of the filter (components 1 and 4 swap directions, so
// that each sits at its hue: red 0, green 1, blue 2, cyan 3, magenta 4, yellow 5).
class CqvSccCircleTwo : public SccCircleWidget
{
    Q_OBJECT

public:
    explicit CqvSccCircleTwo(QWidget* parent = nullptr);

    // Set once, to a value not below 0.
    void setID(int id);
    int getID() const { return mId; }
    int getBackgroundColorId() const { return mBackgroundColorId; }

    // The picture of the hue circle for a background id, from the process-wide pixmap cache.
    static QPixmap circleBackgroundPixmap(int backgroundColorId);

signals:
    void signalValChanged(int id, int backgroundColorId, int componentIndex, int value);
    void signalClicked();

public slots:
    void slotSetColors(int id, int backgroundColorId, QColor color, bool isFromPreview);
    void slotSetVal(int id, int componentIndex, int value);

private slots:
    void slotSliderValChanged(int index, int value);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    static QPixmap createCircleBackground();

    int mId = -1;
    int mBackgroundColorId = 0;
};
