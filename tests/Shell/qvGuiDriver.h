// What the end-to-end tests do with the program's windows as a user does: screens grabbed from
// the X server, keys in combo boxes and line edits, mouse drags, and answers to modal dialogs.
#pragma once

#include "../Dialog/qvMessageBoxCloser.h"
#include "../Dialog/qvModalDriver.h"
#include "Control/qvControlId.h"
#include "Dialog/qvFileDialog.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Scan/qvScanFrame.h"
#include "Shell/qvFunctionsForMain.h"
#include "Shell/qvWelcomeWindow.h"
#include "Shell/qvWelcomeWindowForm.h"
#include "Widgets/qvComboBox.h"
#include "Window/qvDockWidget.h"
#include "Window/qvMainFloater.h"
#include "Window/qvToolbarGraphicsView.h"
#include "Window/qvToolbarModel.h"

#include "qvTestEnv.h"
#include "qvWindowAtRest.h"
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QCompleter>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QAction>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace NqvGuiDriver {
inline QString screensFolder()
{
    const QString folder = QStringLiteral(QV_SCREENS_DIR);
    QDir().mkpath(folder);
    return folder;
}

// The window as the X server shows it, saved to build/screens/<name>.
inline void grabScreen(QWidget* window, const char* name)
{
    // The docks that a prescan opens settle their layout first: the picture once the window is
    // at rest. The X server takes the grab after the painting that brought it there.
    EXPECT_TRUE(NqvWindowAtRest::waitUntilAtRest(window)) << name << ": the window did not come to rest";
    QScreen* screen = window->screen();
    ASSERT_NE(screen, nullptr);
    const QPixmap shot = screen->grabWindow(window->winId());
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(screensFolder() + QLatin1Char('/') + QLatin1String(name))) << name;
}

// The folder chosen in the program's own file dialog. The dialog hears of it through queued
// calls of its own, posted as it changes its folder: they are through before anything is typed.
inline void chooseFolder(CqvFileDialog* dialog, const QString& folder)
{
    dialog->selectFolder(folder);
    QCoreApplication::sendPostedEvents(dialog, QEvent::MetaCall);
}

// Whether a view scrolled to `entry` shows it where a click lands on it: its middle in the
// viewport, the scrolling over.
inline bool entryInView(QAbstractItemView* view, const QModelIndex& entry)
{
    return view->viewport()->rect().contains(view->visualRect(entry).center()) && !NqvWindowAtRest::isMoving(view);
}

template <typename T>
T* topLevel()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(widget); found && found->isVisible()) return found;
    return nullptr;
}

template <typename T>
T* modal()
{
    return qobject_cast<T*>(QApplication::activeModalWidget());
}

// Arrow keys in the combo box until the row with `data` is current; each key is a user's choice.
inline void chooseByKeys(QComboBox* box, const QVariant& data)
{
    const int row = box->findData(data);
    ASSERT_GE(row, 0) << box->objectName().toStdString() << " has no " << data.toString().toStdString();
    box->setFocus();
    for (int guard = 0; box->currentIndex() != row && guard < 50; ++guard)
        QTest::keyClick(box, box->currentIndex() < row ? Qt::Key_Down : Qt::Key_Up);
    EXPECT_EQ(box->currentIndex(), row);
}

inline void typeInto(QLineEdit* edit, const QString& text)
{
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents();
}

// A drag with the left button held, move by move as the mouse gives it.
inline void drag(QWidget* widget, const QPoint& from, const QPoint& to)
{
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, from);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) {
        const QPoint p = from + (to - from) * i / steps;
        QMouseEvent move(QEvent::MouseMove, p, widget->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
        QTest::qWait(20);
    }
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, to);
    QApplication::processEvents();
}

// Once the modal dialog of type T is up and exposed, `answer` answers it. A dialog the answer
// leaves open (an assertion in it failed, or the dialog refused the answer) is rejected with a
// failure, so that the test goes on to its end rather than waiting for the dialog for ever.
template <typename T>
inline void answerModal(std::function<void(T*)> answer)
{
    QTimer::singleShot(0, [answer] {
        T* found = nullptr;
        if (!QTest::qWaitFor([&] { return (found = modal<T>()) != nullptr; }, NqvTestEnv::kPatienceMs)) {
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " came up";
            return;
        }
        const QPointer<T> dialog(found);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(found, 20000));
        answer(found);
        if (QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }, NqvTestEnv::kPatienceMs)) return;
        QString state;
        for (QLineEdit* edit : dialog->template findChildren<QLineEdit*>())
            if (edit->isVisible()) state += QStringLiteral(" %1=\"%2\"").arg(edit->objectName(), edit->text());
        ADD_FAILURE() << "the " << T::staticMetaObject.className() << " stayed open:" << state.toStdString();
        dialog->reject();
    });
}

// Return in a line edit; a completion list the typing opened is closed first, so the Return
// reaches the edit and not the list.
inline void pressReturn(QLineEdit* edit)
{
    QApplication::processEvents();
    if (QCompleter* completer = edit->completer(); completer && completer->popup() && completer->popup()->isVisible())
        completer->popup()->hide();
    QTest::keyClick(edit, Qt::Key_Return);
}

inline QToolButton* buttonOf(QWidget* window, QAction* action)
{
    for (QToolButton* button : window->findChildren<QToolButton*>())
        if (button->defaultAction() == action && button->isVisible()) return button;
    return nullptr;
}


// The enabled button of that name that the window shows (panels keep hidden ones of the same
// name), once one shows; null when none did within `timeoutMs`.
inline QToolButton* shownButton(const char* name, int timeoutMs = NqvTestEnv::kPatienceMs)
{
    QToolButton* found = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* button = qobject_cast<QToolButton*>(widget);
                button && button->objectName() == QLatin1String(name) && button->isVisible() && button->isEnabled())
                found = button;
        return found != nullptr;
    }, timeoutMs);
    return shown ? found : nullptr;
}

// The front frame's dock of filter `controlId`'s panel `number` in `area`, once it shows; null
// when it did not.
inline CqvDockWidget* waitForPanel(const CqvPreviewArea& area, const QString& controlId, int number)
{
    const QString name = NqvControlId::getDialogName(controlId, number);
    CqvDockWidget* dock = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        CqvScanFrame* front = area.getFrontFrame();
        dock = front ? qobject_cast<CqvDockWidget*>(front->getDockWidget(name)) : nullptr;
        return dock && dock->isVisible() && dock->widget() && dock->widget()->isVisible();
    }, NqvTestEnv::kPatienceMs);
    return shown ? dock : nullptr;
}

// The document's preview: the widget the preview area draws on, once the window has it.
inline CqvPreviewWidget* waitForDocumentPreview()
{
    CqvPreviewWidget* previewWidget = nullptr;
    const bool found = QTest::qWaitFor([&] {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* preview = qobject_cast<CqvPreviewWidget*>(widget); preview && preview->getPreviewArea())
                previewWidget = preview;
        return previewWidget != nullptr;
    }, NqvTestEnv::kPatienceMs);
    return found ? previewWidget : nullptr;
}

// Answers the program's file dialog with the path, once, through the one helper that sets its
// name field and presses Open (answerFileDialog): a path the dialog does not take leaves it open
// for answerModal to report, with the path in its name field.
inline void typeIntoFileDialog(QFileDialog* dialog, const QString& path)
{
    answerFileDialog(dialog, path);
}

// Open in the window's tool bar, answered in the program's file dialog by typing the path.
inline void openByTheFileDialog(QWidget* window, const QString& path)
{
    answerModal<QFileDialog>([path](QFileDialog* dialog) { typeIntoFileDialog(dialog, path); });
    QToolButton* openButton = window->findChild<QToolButton*>(QStringLiteral("doc_open_TBN"));
    ASSERT_NE(openButton, nullptr);
    QTest::mouseClick(openButton, Qt::LeftButton);
}

// A click on `action`'s item in one of the window's filter tool bars (items painted by a view,
// not widgets of their own). False when no tool bar shows it.
inline bool clickToolbarItem(QWidget* window, QAction* action)
{
    for (CqvToolbarGraphicsView* view : window->findChildren<CqvToolbarGraphicsView*>()) {
        // The view shows the tool bar's items through a proxy that leaves the hidden ones out.
        auto* proxy = qobject_cast<QSortFilterProxyModel*>(view->model());
        auto* model = proxy ? qobject_cast<CqvToolbarModel*>(proxy->sourceModel()) : nullptr;
        if (!model || !view->isVisible()) continue;
        QModelIndex index = model->indexOfObject(action);
        if (!index.isValid()) index = model->indexOfObject(model->toolButtonForAction(action));
        const QRect rect = index.isValid() ? view->visualRect(proxy->mapFromSource(index)) : QRect();
        if (rect.isEmpty()) continue;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
        return true;
    }
    return false;
}

// The scanning program's own run in the test process, driven from inside its event loops: the
// welcome window and the scanning window are handed to the test as they come up, and the
// program ends as a user ends it. `atWelcome` runs once the welcome window shows and is to press
// Start; `inScanningWindow` once the main tool window shows, and gives back the Quit action with
// which the program then ends (the window is closed when there is none). The result is the
// program's exit code.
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
        // This may run inside the splash's wait for the window, before the program's event loop
        // has started: a quit then (the window's own, at its close, or this one) is lost, and
        // the program would wait for a user. So quit is asked for until that loop takes it.
        auto* quitter = new QTimer(qApp);
        quitter->setInterval(50);
        QObject::connect(quitter, &QTimer::timeout, qApp, &QCoreApplication::quit);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, quitter, [quitter] { quitter->stop(); });
        quitter->start();
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
    welcome.start();
    scanning.start();
    return CqvFunctionsForMain::launchUI();
}

// The program's own run with the raw-file import ("Varnel,Import") chosen with the keys and the
// Start button a user gives the welcome window; `use` drives the scanning window, and Quit
// (`quit`, once `use` has found it) ends the program.
inline int runProgramThrough(const std::function<void(CqvMainFloater*)>& use, const QPointer<QAction>& quit)
{
    return runProgramDriven(
        [](CqvWelcomeWindow* window) {
            const CqvWelcomeWindowForm& form = window->form();
            // The raw-file import, "Varnel,Import", shown with a blank.
            ASSERT_GE(form.splash_device_CBB->findText(QStringLiteral("Varnel Import")), 0);
            chooseByKeys(form.splash_device_CBB, QStringLiteral("scnr:Varnel"));
            EXPECT_EQ(window->currentDeviceData(), QVariant(QStringLiteral("scnr:Varnel")));
            QTest::mouseClick(form.splash_start_TBN, Qt::LeftButton);
        },
        [&use, &quit](CqvMainFloater* floater) {
            use(floater);
            return quit;
        });
}
} // namespace NqvGuiDriver
