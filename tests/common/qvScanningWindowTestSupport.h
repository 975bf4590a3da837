#pragma once

#include "Preview/qvPreviewManager.h"
#include "Window/qvPreviewUI.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

// The preview manager of the tests' device with its scanning window set up as the program's
// start sets it up; `ui` gets the window.
inline std::unique_ptr<CqvPreviewManager> makeManagerWithWindow(CqvPreviewUI*& ui)
{
    auto manager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
    manager->showMainUserInterface(nullptr);
    ui = manager->getPreviewUI();
    ui->init(std::vector<int>());
    return manager;
}
