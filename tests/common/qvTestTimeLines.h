#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QTimeLine>

// Runs a time line to its end at once, so that a test sees the last frame and the end of an
// animation without waiting for the clock. A time line that is not running stays as it is.
namespace NqvTestTimeLines {
inline void finish(QTimeLine* line)
{
    if (!line || line->state() != QTimeLine::Running) return;
    line->setCurrentTime(line->direction() == QTimeLine::Forward ? line->duration() : 0);
    // Reaching the end while running stops the line and emits finished; a line left running
    // (it loops) is ended the same way by hand.
    if (line->state() == QTimeLine::Running) {
        line->stop();
        QMetaObject::invokeMethod(line, "finished", Qt::DirectConnection);
    }
    QCoreApplication::processEvents();
}
} // namespace NqvTestTimeLines
