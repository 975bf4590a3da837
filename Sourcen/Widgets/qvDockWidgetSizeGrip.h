#pragma once

#include <QtCore/QObject>
#include <QtCore/QPoint>

class QSizeGrip;
class QWidget;

// Resizes a floating tool dock (or any resizable widget) from its lower corner: keeps a size
// grip in the corner, shows it only while the widget can be resized by it, and swallows the
// presses on the widget itself so that they do not reach it.
class CqvDockWidgetSizeGrip : public QObject
{
    Q_OBJECT
public:
    explicit CqvDockWidgetSizeGrip(QWidget* widget);

    bool eventFilter(QObject* watched, QEvent* event) override;
    QSizeGrip* grip() const { return mGrip; }

private:
    void setUp();
    bool isDockedDockWidget() const;
    void refreshGripCursor();

    QWidget* mWidget = nullptr;
    bool mInstalled = false;
    bool mButtonDown = false;
    bool mResizeMode = false;
    int mMargin = 4;
    bool mSettingCursor = false;
    QSizeGrip* mGrip = nullptr;
    QPoint mPressPos;
    QPoint mPressOffset;
};
