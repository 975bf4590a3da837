// The colour server's window as its program builds it, for the tests that drive the window.
#pragma once

#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderModel.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvHotFolderTableView.h"
#include "Kelvara/qvMainHotFolderInterface.h"
#include "Kelvara/qvMainHotFolderWindow.h"
#include "Kelvara/qvXMLHotFolder.h"
#include "qvKelvaraFixtures.h"

#include "qvTestEnv.h"
#include <QtCore/QFile>
#include <QtCore/QItemSelection>
#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QGuiApplication>

#include <memory>

// The colour server's window as the program starts it, on no definition files; the folders a
// test adds go with it.
struct SqvKelvaraWindow
{
    std::unique_ptr<CqvMainHotFolderInterface> interface;
    CqvMainHotFolderWindow* window = nullptr;
    // Leaves the definition files for the next start.
    bool keepDefinitions = false;

    explicit SqvKelvaraWindow(bool fresh = true)
    {
        if (fresh)
            for (const QString& name : CqvXMLHotFolder::hotFolderFileNames())
                QFile::remove(CqvXMLHotFolder::filePath(name));
        // as the program starts it: only the tray interface ends it
        QGuiApplication::setQuitOnLastWindowClosed(false);
        CqvHotFolderOptions::instance().setAnimationMSecs(0);
        CqvHotFolderOptions::instance().setBackgroundMode(true);
        CqvHotFolderOptions::instance().setDetailsVisible(true);
        CqvHotFolderOptions::instance().save();
        interface = std::make_unique<CqvMainHotFolderInterface>();
        window = interface->mainWindow();
        QCoreApplication::processEvents();
    }
    ~SqvKelvaraWindow()
    {
        CqvHotFolderController& controller = CqvHotFolderController::instance();
        const QList<CqvHotFolder*> folders = controller.hotFolders();
        for (CqvHotFolder* folder : folders) folder->setActive(false, false);
        waitUntil([&] {
            for (CqvHotFolder* folder : folders)
                if (folder->isBusy()) return false;
            return true;
        }, NqvTestEnv::kPatienceMs);
        // The controller outlives the window: it lets go of the folder it shows, as when the user
        // selects none, before the folders are deleted. Kept, the next test's folder made at the
        // same address passed for the shown one, and its rename kept the old definition file.
        if (interface) {
            interface->clearChangedMark();
            table()->selectionModel()->clearSelection();
        }
        interface.reset();
        controller.clearExitRequest();
        for (CqvHotFolder* folder : folders) {
            controller.removeHotFolder(folder);
            delete folder;
        }
        if (!keepDefinitions)
            for (const QString& name : CqvXMLHotFolder::hotFolderFileNames())
                QFile::remove(CqvXMLHotFolder::filePath(name));
        QCoreApplication::processEvents();
    }
    template<class T>
    T* find(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    CqvHotFolder* add(const SqvHotFolderGeneralAttributes& general)
    {
        CqvHotFolder* folder = makeHotFolder(general);
        CqvHotFolderController::instance().addHotFolder(folder);
        return folder;
    }
    CqvHotFolderTableView* table() const { return window->hotFolderTable(); }
    // Selects the rows of the folders in the table as a user would (the view's selection).
    void select(const QList<CqvHotFolder*>& folders) const
    {
        CqvHotFolderModel* model = CqvHotFolderController::instance().hotFolderModel();
        QItemSelection selection;
        for (CqvHotFolder* folder : folders) {
            const QModelIndex shown = model->proxy()->mapFromSource(model->index(model->rowOf(folder), 0));
            selection.select(shown, shown);
        }
        table()->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    QString cell(CqvHotFolder* folder, int column, int role = Qt::DisplayRole) const
    {
        CqvHotFolderModel* model = CqvHotFolderController::instance().hotFolderModel();
        return model->data(model->index(model->rowOf(folder), column), role).toString();
    }
};
