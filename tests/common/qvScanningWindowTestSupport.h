#pragma once

#include "Base/qvSingleton.h"
#include "Options/qvFilterOptions.h"
#include "Window/qvPreviewManager.h"
#include "Window/qvPreviewUI.h"

#include <QtCore/QFile>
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

// A preview manager stores the options at its end and the next one starts from that file: the
// choices a test made go with its manager, so that the next test's manager starts as on a
// fresh installation. Called once the manager is gone.
inline void forgetStoredOptions()
{
    const CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    QFile::remove(CqvFilterOptions::userPrefsFolder() + QLatin1Char('/') + options.getOptionsFileName());
}
