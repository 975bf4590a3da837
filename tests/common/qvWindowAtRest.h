#pragma once

#include "Widgets/qvFadeoutWidget.h"
#include "qvTestEnv.h"

#include <QtCore/QAbstractAnimation>
#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QTimeLine>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

// A window is pictured at rest: what it was asked to lay out is laid out, and nothing moves over
// it. On a loaded machine the time lines of its movements run late, so a picture waits for their
// end, never for a time.
namespace NqvWindowAtRest {
// A container that switches its content (a page, a tab, a dock opened or scrolled to) lays a
// snapshot of the old content over the new one and fades it out: a picture before the fade's
// end shows the old content through the new one.
inline bool isFading(const QWidget* widget)
{
    for (const CqvFadeoutWidget* overlay : widget->findChildren<CqvFadeoutWidget*>())
        if (overlay->isVisible()) return true;
    return false;
}

// A movement that ends (a dock sliding into place, a bar widening) still runs; one that loops
// for ever (a busy indicator) never ends and moves nothing of the layout.
inline bool isMoving(const QObject* object)
{
    for (const QAbstractAnimation* animation : object->findChildren<QAbstractAnimation*>())
        if (animation->state() == QAbstractAnimation::Running && animation->loopCount() >= 0) return true;
    for (const QTimeLine* line : object->findChildren<QTimeLine*>())
        if (line->state() == QTimeLine::Running && line->loopCount() > 0) return true;
    return false;
}

// Until the widget is at rest: its layouts done, no fade and no movement that ends running over
// it, and what that left to paint painted. False when it did not come to rest in `timeoutMs`.
inline bool waitUntilAtRest(const QWidget* widget, int timeoutMs = NqvTestEnv::kPatienceMs)
{
    QApplication::processEvents();
    const bool atRest = QTest::qWaitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return !isFading(widget) && !isMoving(widget);
    }, timeoutMs);
    QApplication::processEvents();
    return atRest;
}
} // namespace NqvWindowAtRest
