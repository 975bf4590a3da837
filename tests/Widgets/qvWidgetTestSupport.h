#pragma once

#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QSlider>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionSlider>

// Runs the event loop until the condition holds or the time is up; the answer is the condition.
template <typename Condition>
bool waitUntil(Condition condition, int ms = NqvTestEnv::kPatienceMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms) return false;
        QTest::qWait(5);
    }
    return true;
}

// Mouse presses, moves and releases of the left button sent straight to the widget (QTest's
// move only places the cursor, which carries no held button on the offscreen platform).
inline void leftPress(QWidget* widget, const QPoint& at)
{
    QMouseEvent event(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
inline void leftMove(QWidget* widget, const QPoint& at)
{
    QMouseEvent event(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}
inline void leftRelease(QWidget* widget, const QPoint& at)
{
    QMouseEvent event(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The centre of a horizontal slider's handle when it stands at `position`.
inline QPoint sliderHandleCentre(QSlider* slider, int position)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = position;
    option.sliderValue = position;
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.upsideDown = slider->invertedAppearance();
    if (slider->orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

// A main window shaped like the program's: its menu bar carries the program's object name and
// an Edit menu with undo and redo actions on the standard keys, which count their triggers.
struct SqvUndoWindow
{
    QMainWindow window;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    int undone = 0;
    int redone = 0;

    SqvUndoWindow()
    {
        auto* bar = new QMenuBar(&window);
        bar->setObjectName(QStringLiteral("main_menubar_MNB"));
        window.setMenuBar(bar);
        QMenu* edit = bar->addMenu(QStringLiteral("Edit"));
        undo = edit->addAction(QStringLiteral("Undo"));
        undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
        redo = edit->addAction(QStringLiteral("Redo"));
        redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
        QObject::connect(undo, &QAction::triggered, [this] { ++undone; });
        QObject::connect(redo, &QAction::triggered, [this] { ++redone; });
    }

    // Shows the window as the active one: window shortcuts only fire in the active window.
    // False when it did not become active.
    [[nodiscard]] bool showActive(QWidget* focus)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window)) return false;
        if (focus) focus->setFocus();
        return true;
    }
};

// Where the widget tests put the pictures a person looks at.
inline QString screenPath(const QString& name)
{
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    return QStringLiteral(QV_SCREENS_DIR "/") + name;
}
