// The options dialog's light-table page.

#include "OptionsDialog/qvFilterInterfaceOptions.h"

#include "Options/qvFilterOptions.h"
#include "OptionsDialog/qvOptionsPageFurniture.h"
#include "OptionsDialog/ui_qvOptionZRXWidget.h"

using namespace NqvOptionsPageFurniture;

namespace {
// Builds the light-table page on top of the one shared CqvFilterOptions object. createZRXPage()
// loads the stored values into the controls and connects them to the slots below, and each slot
// hands its new value straight back to that object. A change is therefore stored at once, without
// an apply step.
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}
} // namespace

QWidget* CqvFilterInterfaceOptions::createZRXPage()
{
    CqvFilterOptions& opts = options();
    // Created without a parent, so whoever takes the returned page must give it one or delete it.
    auto* page = new QWidget;
    // The page's controls report their own values, so its form is not kept.
    Ui_OptionZRXWidget ui;
    ui.setupUi(page);
    // Set before the connect below, so loading the stored speed does not call
    // slotZRXScrollSpeedChanged().
    ui.optZRX_ControlSpeed_SLD->setValue(opts.getZRXScrollSpeed());
    connect(ui.optZRX_ControlSpeed_SLD, &QSlider::valueChanged, this,
        &CqvFilterInterfaceOptions::slotZRXScrollSpeedChanged);
    ui.optZRX_NewDeletedFiles_CBX->setChecked(opts.getZRXWatchNewDeletedFiles());
    // clicked is not sent by setChecked(), so loading the stored state stores nothing.
    connect(ui.optZRX_NewDeletedFiles_CBX, &QCheckBox::clicked, this,
        &CqvFilterInterfaceOptions::slotZRXWatchNewDeletedFilesChanged);
    ui.optZRX_ThirdParty_CBX->setChecked(opts.getZRXWatchThirdPartyChangedFiles());
    connect(ui.optZRX_ThirdParty_CBX, &QCheckBox::clicked, this,
        &CqvFilterInterfaceOptions::slotZRXWatchThirdPartyFilesChanged);
    setUpMovieButton(ui.optZRX_movie_PBN, &CqvFilterOptions::slotOptZRXMovieButtonClicked, false);
    ui.optZRX_movie_PBN->setVisible(false);
    setUpExportButton(ui.optZRX_savePrefs_PBN);
    return page;
}

void CqvFilterInterfaceOptions::slotZRXScrollSpeedChanged(int speed)
{
    options().setZRXScrollSpeed(speed);
}

void CqvFilterInterfaceOptions::slotZRXWatchNewDeletedFilesChanged(bool watch)
{
    options().setZRXWatchNewDeletedFiles(watch);
}

void CqvFilterInterfaceOptions::slotZRXWatchThirdPartyFilesChanged(bool watch)
{
    options().setZRXWatchThirdPartyChangedFiles(watch);
}
