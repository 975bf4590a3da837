#pragma once

#include "Paginor/PtUnit.h"

#include <QtCore/QRectF>
#include <QtWidgets/QWidget>

namespace paginor {

// A ruler beside the print view: shades the visible paper's span, ticks and labels it from the
// paper's edge in the chosen unit, and marks the mouse position.
class Ruler : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double mOrigin READ origin WRITE setOrigin)
    Q_PROPERTY(double mEnd READ end WRITE setEnd)
    Q_PROPERTY(double mZoom READ zoom WRITE setZoom)
    Q_PROPERTY(bool mTrackMouse READ trackMouse WRITE setTrackMouse)

public:
    enum RulerOrientation { Horizontal = 0, Vertical = 1 };
    Q_ENUM(RulerOrientation)

    Ruler(RulerOrientation orientation, QWidget* parent = nullptr);

    RulerOrientation orientation() const { return mOrientation; }
    double origin() const { return mOrigin; }
    double end() const { return mEnd; }
    double zoom() const { return mZoom; }
    bool trackMouse() const { return mTrackMouse; }
    QPoint cursorPos() const { return mCursorPos; }
    QSize minimumSizeHint() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Tick steps of a unit (minor, middle, major); units without steps of their own draw as points.
    struct Steps
    {
        int unit;
        double minor;
        double middle;
        double major;
    };
    static Steps stepsOf(int unit);

signals:
    void doubleClicked();

public slots:
    void setOrigin(double origin);
    void setEnd(double end);
    void setOrigins(QRectF originsRect);
    void setUnits(Pt::Unit unit);
    void setDeviceDpi(int dpi);
    void setZoom(double percent);
    void setZoom(double horizontal, double vertical);
    void setCursorPos(QPoint cursorPos);
    void setTrackMouse(bool enabled);
    void loadSettings();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void followCursor(QPoint local);
    void drawTicks(QPainter& painter, double spacing, int length, const double* labelStep);

    RulerOrientation mOrientation;
    double mOrigin = 0.0;
    double mEnd = 0.0;
    double mZoom = 100.0;
    bool mTrackMouse = false;
    QPoint mCursorPos;
};

class HRuler : public Ruler
{
    Q_OBJECT

public:
    explicit HRuler(QWidget* parent = nullptr)
        : Ruler(Horizontal, parent)
    {
    }
};

class VRuler : public Ruler
{
    Q_OBJECT

public:
    explicit VRuler(QWidget* parent = nullptr)
        : Ruler(Vertical, parent)
    {
    }
};

} // namespace paginor
