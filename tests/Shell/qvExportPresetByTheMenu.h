// Frame > Export as HotFolder preset, as a user chooses it from the menu bar and names it.
#pragma once

#include "Control/qvXmlProcessingSettings.h"
#include "Window/qvPreviewManager.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUI_actions.h"
#include "qvGuiDriver.h"
#include "qvTestEnv.h"

#include <QtCore/QFileInfo>
#include <QtTest/QTest>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <gtest/gtest.h>

namespace NqvGuiDriver {
// Exports the front frame's processing as the colour server's preset `name`; fails the test
// when no preset file comes.
inline void exportPresetByTheMenu(CqvMainFloater* floater, CqvPreviewManager* program, const QString& name)
{
    QAction* exportAction = program->getPreviewUI()->ui().actionSaveAsHotFolderSettings;
    ASSERT_TRUE(exportAction && exportAction->isEnabled());
    QMenuBar* bar = floater->findChild<QMenuBar*>();
    ASSERT_TRUE(bar);
    QAction* frameMenu = nullptr;
    for (QAction* entry : bar->actions())
        if (entry->menu() && entry->menu()->actions().contains(exportAction)) frameMenu = entry;
    ASSERT_TRUE(frameMenu) << "no menu holds the export";
    answerModal<QInputDialog>([name](QInputDialog* dialog) {
        QLineEdit* edit = dialog->findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        typeInto(edit, name);
        pressReturn(edit);
    });
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(frameMenu).center());
    QMenu* menu = frameMenu->menu();
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, NqvTestEnv::kPatienceMs)) << "the Frame menu did not open";
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(exportAction).center());
    const QString preset = CqvXmlProcessingSettings::presetFilePath(name);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(preset); }, NqvTestEnv::kPatienceMs)) << preset.toStdString();
}
} // namespace NqvGuiDriver
