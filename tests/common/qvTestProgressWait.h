#pragma once

#include "qvTestEnv.h"

#include <QtCore/QDeadlineTimer>
#include <QtTest/QTest>

#include <functional>

namespace NqvTestEnv {
// Serves events until `done` holds. A long operation that reports its progress (a calibration, an
// upload) takes as long as the machine needs: the wait gives up only when `progress` has not
// changed for `quietMs`, so a loaded machine slows the run without failing it, while a run that
// hangs still fails within that bound.
template<class Progress>
bool waitWhileProgressing(const std::function<bool()>& done, Progress progress, int quietMs = kPatienceMs)
{
    auto last = progress();
    QDeadlineTimer quiet(quietMs);
    while (!done()) {
        const auto now = progress();
        if (now != last) {
            last = now;
            quiet.setRemainingTime(quietMs);
        } else if (quiet.hasExpired()) {
            return done();
        }
        QTest::qWait(10);
    }
    return true;
}
} // namespace NqvTestEnv
