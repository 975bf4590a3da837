// The colour-server program Kelvara: one per user, living in the system tray.
#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Dialog/qvDlg_DatabaseViewer.h"
#include "Dialog/qvGuiHelpers.h"
#include "Dialog/qvQtMessageHandler.h"
#include "Image/qvBitmapMemory.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvHotFolderProcess.h"
#include "Kelvara/qvMainHotFolderInterface.h"
#include "Shell/qvFunctionsForMain.h"
#include "Window/qvSharedMetaTypes.h"
#include "Window/qvSingleApplicationChecker.h"

#include <QtCore/QLocale>
#include <QtWidgets/QApplication>

#include <malloc.h>
#include <memory>

int main(int argc, char** argv)
{
    // Before any thread starts. A hot folder's jobs allocate their strip buffers on many threads
    // at once (the pool, the strip workers, each job's loading and saving thread), and the heap
    // gives every thread an arena of its own that keeps what was freed on it: with some forty
    // arenas each holding a megabyte or more of free blocks, the free memory alone was near
    // 50 MB beside the pictures. Four arenas share it (two saved a few megabytes more, but the
    // runs on a busy machine were slower).
    mallopt(M_ARENA_MAX, 4);
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    auto application = std::make_unique<QApplication>(argc, argv);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QCoreApplication::setOrganizationName(QStringLiteral("Quillmoor Labs"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvara"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("quillmoor.example"));
    NqvSystem::setColourServerProgram(true);
    NqvBitmapMemory::setTempFilePattern(QStringLiteral("/qv8_XXXXXX.tmp"));
    qInstallMessageHandler(qtMessageHandler);
    registerSharedMetaTypes();
    qRegisterMetaType<EqvHotFolderProcessState>("EqvHotFolderProcessState");
    registerLogOpenFailureBox();
    registerPanelMessageBoxes();
    registerDatabaseViewer();
    // The film profiles that the scanning program converts with, for presets that bring the
    // negative conversion along.
    loadFilmProfiles();

    auto checker = std::make_unique<CqvSingleApplicationChecker>(QStringLiteral("QVKelvara"), QStringLiteral("Kelvara"));
    if (!checker->isServer()) {
        qvDebug("Not starting Kelvara application because there is already a Kelvara instance running on this machine.");
        return 0;
    }
    auto locale = std::make_unique<QLocale>(translateQApp(CqvHotFolderOptions::instance().language()));
    QGuiApplication::setQuitOnLastWindowClosed(false);
    auto interface = std::make_unique<CqvMainHotFolderInterface>();
    QObject::connect(checker.get(), &CqvApplicationServer::signalShowAndRaise, interface.get(),
        &CqvMainHotFolderInterface::slotShowAndRaise, Qt::QueuedConnection);
    QObject::connect(checker.get(), &CqvApplicationServer::signalShutdown, interface.get(),
        &CqvMainHotFolderInterface::slotShutdown, Qt::QueuedConnection);
    QObject::connect(checker.get(), &CqvApplicationServer::signalShowAndReload, interface.get(),
        &CqvMainHotFolderInterface::slotShowAndReload, Qt::QueuedConnection);
    QApplication::exec();

    checker->answerShutdownRequest();
    interface.reset();
    locale.reset();
    checker.reset();
    application.reset();
    return 0;
}
