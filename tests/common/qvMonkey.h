// A seeded monkey for the programs' windows: random clicks, double-clicks, right-clicks, drags,
// wheel turns, keys and the windows' own shortcuts, each logged on a line of its own with its
// seed, run and index ("monkey seed=7 run=0 #123 ..."), so that a failure is found again by the
// same seed (QV_MONKEY_UNTIL=index stops the replay just after that event). What a user would
// not let it do it does not: a file, print or folder dialog is cancelled at once (it would walk
// outside the run's own folder), and the keys typed are letters, digits and keys that move, never
// a slash or a tilde that would name a path of the machine; a drag of the program's own, whose
// loop waits for the real pointer, is cancelled. A watchdog thread notes a window whose event
// loop stands still, or a session with no event for twice as long ("monkey HANG"), and ends
// the process, and the resident memory
// is printed at the start, every minute and at the end. Driven by scripts/monkey.sh; never part
// of the test command.
#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QDrag>
#include <QtGui/QKeySequence>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QWidget>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <thread>

class CqvMonkey
{
public:
    // `seed` and `run` (the program's start within the seed's session) choose every event;
    // the session ends after QV_MONKEY_SECONDS (default 600) or at event QV_MONKEY_UNTIL.
    CqvMonkey(quint32 seed, int run)
        : mSeed(seed), mRun(run), mRandom(seed * 1000u + quint32(run)), mKeeperRandom(~(seed * 1000u + quint32(run)))
    {
        mSeconds = qEnvironmentVariableIsSet("QV_MONKEY_SECONDS") ? qEnvironmentVariableIntValue("QV_MONKEY_SECONDS") : 600;
        mUntil = qEnvironmentVariableIsSet("QV_MONKEY_UNTIL") ? qEnvironmentVariableIntValue("QV_MONKEY_UNTIL") : -1;
        mClock.start();
        std::printf("monkey seed=%u run=%d start rss=%ld kB\n", mSeed, mRun, rssKb());
        std::fflush(stdout);
        mBeat.store(now());
        mLastEventAt.store(now());
        // The heart beats from the event loop, also the nested loops of modal dialogs and menus.
        mHeart.setInterval(100);
        QObject::connect(&mHeart, &QTimer::timeout, [this] { mBeat.store(now()); });
        mHeart.start();
        mWatchdog = std::thread([this] { watch(); });
        // Modal dialogs and open menus have their loops of their own: the keeper plays in them.
        // A timer whose slot runs does not fire in a loop that slot opened: each turn of the
        // keeper is a timer of its own, so that it also plays in a dialog it opened itself.
        QTimer::singleShot(60, &mContext, [this] { keepModalAndPopup(); });
    }
    ~CqvMonkey()
    {
        mStop.store(true);
        if (mWatchdog.joinable()) mWatchdog.join();
        std::printf("monkey seed=%u run=%d end events=%lld rss=%ld kB\n", mSeed, mRun, mIndex, rssKb());
        std::fflush(stdout);
    }

    // While paused (the driver's own steps: an open, a window to show) the keeper leaves the
    // dialogs alone.
    void setPaused(bool paused)
    {
        // A driver's step acts as a user whose hands are off the keys. The synthetic keys leave
        // the application's modifiers as their last event had them (Shift after Shift+A), and
        // the step's command would read them: the light-table button with Shift opens the
        // file dialog, which the paused keeper never cancels, and the run stood still.
        if (paused) releaseModifiers();
        mPaused = paused;
        mLastEventAt.store(now());
    }

    bool over() const { return mClock.elapsed() > qint64(mSeconds) * 1000 || (mUntil >= 0 && mIndex > mUntil); }
    qint64 index() const { return mIndex; }
    void setRefused(std::function<bool(QAction*)> refused) { mRefused = std::move(refused); }

    // `count` events on `window` (now and then another of the program's windows), one every
    // few milliseconds; false once the session is over or the window has gone.
    bool play(QWidget* window, const char* phase, int count)
    {
        const QPointer<QWidget> target(window);
        mPhase = phase;
        for (int i = 0; i < count; ++i) {
            if (over()) return false;
            if (!target || !target->isVisible()) {
                note("window gone");
                return false;
            }
            // A modal dialog or a menu is the keeper's; the window waits meanwhile.
            if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
                QTest::qWait(50);
                continue;
            }
            QWidget* into = target;
            if (chance(10)) {
                const QWidgetList others = otherWindows(target);
                if (!others.isEmpty()) into = others.at(int(pick(others.size())));
            }
            oneEvent(into);
            QTest::qWait(int(5 + pick(40)));
            // A jump of the resident size is noted at once, so that the log shows the events
            // that made a peak and the ones that gave it back.
            const long rss = rssKb();
            if (mClock.elapsed() - mLastRss > 60000 || std::abs(rss - mRssNoted) > 256 * 1024) {
                mLastRss = mClock.elapsed();
                mRssNoted = rss;
                note(QStringLiteral("rss=%1 kB").arg(rss));
            }
        }
        return true;
    }

    // Closes every modal dialog and menu, as the driver's own steps need the window free.
    static void closeModalsAndPopups()
    {
        for (int guard = 0; guard < 50; ++guard) {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
            } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog->reject();
            } else if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            } else {
                return;
            }
            QTest::qWait(50);
        }
    }

    void note(const QString& what)
    {
        mLastEventAt.store(now());
        std::printf("monkey seed=%u run=%d #%lld %s %s\n", mSeed, mRun, mIndex, mPhase, qPrintable(what));
        std::fflush(stdout);
    }

    static void releaseModifiers()
    {
        if (QApplication::keyboardModifiers() == Qt::NoModifier) return;
        QWidget* to = QApplication::activeWindow();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!to && w->isVisible()) to = w;
        // A key event's modifiers become the application's; one of a modifier key itself would
        // carry that modifier, so the release is of a key that no command uses.
        if (to) QTest::keyRelease(to, Qt::Key_F35, Qt::NoModifier);
    }

    static long rssKb()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
        return -1;
    }

private:
    static qint64 now()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    void watch()
    {
        const qint64 limit = qEnvironmentVariableIsSet("QV_MONKEY_HANG_SECONDS") ? qEnvironmentVariableIntValue("QV_MONKEY_HANG_SECONDS") * 1000 : 60000;
        while (!mStop.load()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            // A nested loop that waits for what synthetic events never give (a drag waiting
            // for the real pointer) keeps the loop turning and the monkey still. A step of the
            // driver's own (an open, a window to show) notes its end within a minute; one that
            // has noted nothing for three times as long stands still as well.
            if (now() - mLastEventAt.load() > (mPaused.load() ? 3 : 2) * limit) {
                std::printf("monkey seed=%u run=%d #%lld HANG: no event for %lld s%s after: %s\n", mSeed, mRun, mIndex,
                    (now() - mLastEventAt.load()) / 1000, mPaused.load() ? " in a step of the driver" : "", mLast.c_str());
                std::fflush(stdout);
                std::abort();
            }
            if (now() - mBeat.load() > limit) {
                std::printf("monkey seed=%u run=%d #%lld HANG: the event loop stood still for %lld s after: %s\n", mSeed,
                    mRun, mIndex, limit / 1000, mLast.c_str());
                std::fflush(stdout);
                std::abort();
            }
        }
    }

    bool chance(int percent) { return int((*mUse)() % 100) < percent; }
    quint32 pick(int n) { return n > 0 ? quint32((*mUse)() % quint32(n)) : 0; }

    // The keeper draws from a stream of its own: how many of its turns fall while a menu is open
    // depends on the machine's speed, and the window's events stay the same for a seed whatever
    // it drew. Nested turns (a dialog opened by a turn) hand the stream back as they end.
    class CqvKeeperStream
    {
    public:
        explicit CqvKeeperStream(CqvMonkey& monkey) : mMonkey(monkey), mBefore(monkey.mUse) { monkey.mUse = &monkey.mKeeperRandom; }
        ~CqvKeeperStream() { mMonkey.mUse = mBefore; }
        CqvKeeperStream(const CqvKeeperStream&) = delete;
        CqvKeeperStream& operator=(const CqvKeeperStream&) = delete;

    private:
        CqvMonkey& mMonkey;
        std::mt19937* mBefore;
    };

    static QWidgetList otherWindows(QWidget* except)
    {
        QWidgetList windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != except && w->isVisible() && !w->isMinimized() && !qobject_cast<QMenu*>(w)
                && !(w->windowFlags() & (Qt::ToolTip | Qt::SplashScreen)) && w->width() > 40 && w->height() > 40
                && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog || w->windowType() == Qt::Tool))
                windows << w;
        return windows;
    }

    // Dialogs that would walk the machine's folders, or print to a file anywhere.
    static bool wanders(QWidget* w)
    {
        if (qobject_cast<QFileDialog*>(w)) return true;
        const QByteArray name = w->metaObject()->className();
        return name.contains("PrintDialog") || name.contains("PageSetupDialog") || name.contains("PrintPreview");
    }

    void keepModalAndPopup()
    {
        QTimer::singleShot(60, &mContext, [this] { keepModalAndPopup(); });
        if (mPaused) return;
        // A drag of the program's own (a thumbnail dragged out) runs a loop that waits for the
        // real pointer's release, which synthetic events never give: it is cancelled, as Escape
        // would.
        if (mDragStarted > 0 && now() - mDragStarted > 1000) {
            mDragStarted = 0;
            logEvent(QStringLiteral("cancel the drag"));
            QDrag::cancel();
            return;
        }
        const CqvKeeperStream stream(*this);
        if (QWidget* popup = QApplication::activePopupWidget()) {
            if (chance(35)) {
                logEvent(QStringLiteral("Escape in popup %1").arg(describe(popup)));
                QTest::keyClick(popup, Qt::Key_Escape);
            } else {
                const QPoint p(int(pick(popup->width())), int(pick(popup->height())));
                logEvent(QStringLiteral("click in popup %1 at %2,%3").arg(describe(popup)).arg(p.x()).arg(p.y()));
                clickAt(popup, p, Qt::LeftButton, false);
            }
        } else if (QWidget* modal = QApplication::activeModalWidget()) {
            if (wanders(modal)) {
                logEvent(QStringLiteral("cancel %1").arg(describe(modal)));
                if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
                else modal->close();
            } else if (modal != mModal) {
                mModal = modal;
                mModalEvents = 0;
            } else if (++mModalEvents > 40 || chance(8)) {
                logEvent(QStringLiteral("Escape in %1").arg(describe(modal)));
                QTest::keyClick(modal, Qt::Key_Escape);
                if (mModalEvents > 60) {
                    // A dialog that takes no Escape is closed, as a user closes its window.
                    if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
                    else modal->close();
                }
            } else if (!over()) {
                oneEvent(modal);
            }
        }
    }

    static QString describe(QWidget* w)
    {
        if (!w) return QStringLiteral("(none)");
        QString name = QString::fromLatin1(w->metaObject()->className());
        if (!w->objectName().isEmpty()) name += QLatin1Char(':') + w->objectName();
        return name;
    }

    void logEvent(const QString& what)
    {
        ++mIndex;
        mLast = QStringLiteral("#%1 %2").arg(mIndex).arg(what).toStdString();
        note(what);
        mBeat.store(now());
    }

    // The widget under `p` of `window`, and `p` in its own coordinates.
    static QWidget* under(QWidget* window, QPoint& p)
    {
        QWidget* child = window->childAt(p);
        if (!child) return window;
        p = child->mapFrom(window, p);
        return child;
    }

    void clickAt(QWidget* window, QPoint p, Qt::MouseButton button, bool twice, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QPointer<QWidget> w = under(window, p);
        if (twice) QTest::mouseDClick(w, button, mods, p);
        else QTest::mouseClick(w, button, mods, p);
        if (button == Qt::RightButton && w) {
            QContextMenuEvent menu(QContextMenuEvent::Mouse, p, w->mapToGlobal(p), mods);
            QApplication::sendEvent(w, &menu);
        }
    }

    Qt::KeyboardModifiers modifiers()
    {
        Qt::KeyboardModifiers mods;
        const int r = int(pick(10));
        if (r == 7) mods |= Qt::ShiftModifier;
        if (r == 8) mods |= Qt::ControlModifier;
        if (r == 9) mods |= Qt::AltModifier;
        return mods;
    }

    void oneEvent(QWidget* window)
    {
        const QPoint at(int(pick(window->width())), int(pick(window->height())));
        const int kind = int(pick(100));
        const QString where = QStringLiteral("%1 at %2,%3").arg(describe(window)).arg(at.x()).arg(at.y());
        if (kind < 34) {
            const Qt::KeyboardModifiers mods = modifiers();
            QPoint p = at;
            logEvent(QStringLiteral("click %1 on %2 mods=%3").arg(where, describe(under(window, p))).arg(int(mods)));
            clickAt(window, at, Qt::LeftButton, false, mods);
        } else if (kind < 40) {
            logEvent(QStringLiteral("double-click %1").arg(where));
            clickAt(window, at, Qt::LeftButton, true);
        } else if (kind < 45) {
            logEvent(QStringLiteral("right-click %1").arg(where));
            clickAt(window, at, Qt::RightButton, false);
        } else if (kind < 55) {
            const QPoint to(int(pick(window->width())), int(pick(window->height())));
            const Qt::KeyboardModifiers mods = modifiers();
            logEvent(QStringLiteral("drag %1 to %2,%3 mods=%4").arg(where).arg(to.x()).arg(to.y()).arg(int(mods)));
            QPoint p = at;
            QPointer<QWidget> w = under(window, p);
            QTest::mousePress(w, Qt::LeftButton, mods, p);
            mDragStarted = now();
            for (int step = 1; step <= 6 && w; ++step) {
                const QPoint q = w->mapFrom(window, at + (to - at) * step / 6);
                QMouseEvent move(QEvent::MouseMove, q, w->mapToGlobal(q), Qt::NoButton, Qt::LeftButton, mods);
                QApplication::sendEvent(w, &move);
                QTest::qWait(10);
            }
            if (w) QTest::mouseRelease(w, Qt::LeftButton, mods, w->mapFrom(window, to));
            mDragStarted = 0;
        } else if (kind < 65) {
            const int delta = chance(50) ? 120 : -120;
            const Qt::KeyboardModifiers mods = modifiers();
            QPoint p = at;
            QPointer<QWidget> w = under(window, p);
            logEvent(QStringLiteral("wheel %1 delta=%2 mods=%3").arg(where).arg(delta).arg(int(mods)));
            QWheelEvent wheel(QPointF(p), QPointF(w->mapToGlobal(p)), QPoint(), QPoint(0, delta), Qt::NoButton, mods,
                Qt::NoScrollPhase, false);
            QApplication::sendEvent(w, &wheel);
        } else if (kind < 85) {
            static const Qt::Key keys[] = {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_E, Qt::Key_F, Qt::Key_I, Qt::Key_N,
                Qt::Key_P, Qt::Key_R, Qt::Key_S, Qt::Key_V, Qt::Key_X, Qt::Key_Z, Qt::Key_0, Qt::Key_1, Qt::Key_5,
                Qt::Key_9, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_Return, Qt::Key_Escape,
                Qt::Key_Tab, Qt::Key_Space, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_F1, Qt::Key_F5};
            const Qt::Key key = keys[pick(int(sizeof keys / sizeof keys[0]))];
            const Qt::KeyboardModifiers mods = modifiers();
            QWidget* focus = QApplication::focusWidget();
            QWidget* w = focus && (focus == window || window->isAncestorOf(focus)) ? focus : window;
            logEvent(QStringLiteral("key %1 mods=%2 to %3").arg(QKeySequence(key).toString()).arg(int(mods)).arg(describe(w)));
            QTest::keyClick(w, key, mods);
        } else {
            // One of the window's own shortcuts, as its keys: its actions, its widgets' and those
            // of its menus and their submenus.
            QList<QAction*> actions;
            QList<QAction*> seen;
            std::function<void(const QList<QAction*>&)> gather = [&](const QList<QAction*>& list) {
                for (QAction* action : list) {
                    if (!action || seen.contains(action)) continue;
                    seen << action;
                    if (action->menu()) gather(action->menu()->actions());
                    if (!action->shortcut().isEmpty() && action->isEnabled() && !(mRefused && mRefused(action)))
                        actions << action;
                }
            };
            gather(window->actions());
            gather(window->findChildren<QAction*>());
            for (QWidget* child : window->findChildren<QWidget*>()) gather(child->actions());
            if (actions.isEmpty()) return;
            QAction* action = actions.at(int(pick(actions.size())));
            const QKeySequence sequence = action->shortcut();
            logEvent(QStringLiteral("shortcut %1 (%2) in %3").arg(sequence.toString(), action->objectName(), describe(window)));
            const int combined = sequence[0];
            QWidget* focus = QApplication::focusWidget();
            QWidget* w = focus && (focus == window || window->isAncestorOf(focus)) ? focus : window;
            QTest::keyClick(w, Qt::Key(combined & ~Qt::KeyboardModifierMask),
                Qt::KeyboardModifiers(combined & Qt::KeyboardModifierMask));
        }
    }

    quint32 mSeed;
    int mRun;
    std::mt19937 mRandom;
    std::mt19937 mKeeperRandom;
    std::mt19937* mUse = &mRandom;
    int mSeconds = 600;
    qint64 mUntil = -1;
    qint64 mIndex = 0;
    qint64 mLastRss = 0;
    long mRssNoted = 0;
    const char* mPhase = "start";
    std::string mLast;
    QElapsedTimer mClock;
    QTimer mHeart;
    QObject mContext;
    std::atomic<qint64> mBeat {0};
    std::atomic<bool> mStop {false};
    std::thread mWatchdog;
    QPointer<QWidget> mModal;
    int mModalEvents = 0;
    std::atomic<bool> mPaused {false};
    std::atomic<qint64> mLastEventAt {0};
    qint64 mDragStarted = 0;
    std::function<bool(QAction*)> mRefused;
};
