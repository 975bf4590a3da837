#pragma once

#include "Widgets/qvFadeoutWidget.h"
#include "qvTestEnv.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

// A container that switches its content (a page, a tab, a dock opened or scrolled to) lays a
// snapshot of the old content over the new one and fades it out on a time line of its own. A
// picture taken before that line has run out shows the old content through the new one, and on
// a loaded machine the line runs late: a screen is taken once no fade runs over it.
namespace NqvCrossFades {
inline bool isFading(const QWidget* widget)
{
    for (const CqvFadeoutWidget* overlay : widget->findChildren<CqvFadeoutWidget*>())
        if (overlay->isVisible()) return true;
    return false;
}

// Until no fade runs over the widget; false when one still ran after `timeoutMs`.
inline bool waitUntilFadesEnd(const QWidget* widget, int timeoutMs = NqvTestEnv::kPatienceMs)
{
    // The switch that starts a fade may still be queued.
    QApplication::processEvents();
    return QTest::qWaitFor([&] { return !isFading(widget); }, timeoutMs);
}
} // namespace NqvCrossFades
