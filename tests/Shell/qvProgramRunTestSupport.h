// The scanning program's own run in the test process, driven from inside its event loops: the
// welcome window and the scanning window are handed to the test as they come up, and the
// program ends as a user ends it.
#pragma once

#include "../Dialog/qvMessageBoxCloser.h"

#include "Dialog/qvMainFloater.h"
#include "Shell/qvFunctionsForMain.h"
#include "Shell/qvWelcomeWindow.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>

#include <functional>

template <typename T>
T* topLevel()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(widget); found && found->isVisible()) return found;
    return nullptr;
}

// `atWelcome` runs once the welcome window shows and is to press Start; `inScanningWindow` once
// the main tool window shows, and gives back the Quit action with which the program then ends
// (the window is closed when there is none). The result is the program's exit code.
inline int runProgramDriven(const std::function<void(CqvWelcomeWindow*)>& atWelcome,
    const std::function<QPointer<QAction>(CqvMainFloater*)>& inScanningWindow)
{
    QTimer welcome;
    welcome.setInterval(100);
    QObject::connect(&welcome, &QTimer::timeout, [&welcome, &atWelcome] {
        auto* window = topLevel<CqvWelcomeWindow>();
        if (!window) return;
        welcome.stop();
        atWelcome(window);
    });
    QTimer scanning;
    scanning.setInterval(100);
    QObject::connect(&scanning, &QTimer::timeout, [&scanning, &inScanningWindow] {
        auto* floater = topLevel<CqvMainFloater>();
        if (!floater || !floater->isVisible() || topLevel<CqvWelcomeWindow>()) return;
        scanning.stop();
        const QPointer<QAction> quit = inScanningWindow(floater);
        // Whatever happened, the program ends as the user ends it: Quit closes the window.
        CqvMessageBoxCloser boxes;
        if (quit) quit->trigger();
        else floater->close();
        // Posted: this may run inside the splash's wait for the window, before the program's
        // event loop has started.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    welcome.start();
    scanning.start();
    return CqvFunctionsForMain::launchUI();
}
