// The options dialog's light-table and workflow-wizard pages.

#include "Dialog/qvFilterInterfaceOptions.h"

#include "Dialog/qvOptionsPageFurniture.h"
#include "Dialog/ui_qvOptionRoutewiseWidget.h"
#include "Dialog/ui_qvOptionZRXWidget.h"
#include "Options/qvFilterOptions.h"

using namespace NqvOptionsPageFurniture;

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}
} // namespace

// Loads the three stored settings into their controls and wires each control to the slot that
// writes it back. The page is created without a parent, so whoever receives it has to take it
// over.
QWidget* CqvFilterInterfaceOptions::createZRXPage()
{
    CqvFilterOptions& opts = options();
    auto* page = new QWidget;
    // The page's controls report their own values, so its form is not kept.
    Ui_OptionZRXWidget ui;
    ui.setupUi(page);
    // The value goes in before the connection is made. QSlider::valueChanged also fires on
    // setValue(), so the other order would write the stored speed straight back to the options.
    ui.optZRX_ControlSpeed_SLD->setValue(opts.getZRXScrollSpeed());
    connect(ui.optZRX_ControlSpeed_SLD, &QSlider::valueChanged, this, &CqvFilterInterfaceOptions::slotZRXScrollSpeedChanged);
    ui.optZRX_NewDeletedFiles_CBX->setChecked(opts.getZRXWatchNewDeletedFiles());
    // Unlike toggled, clicked is not emitted by setChecked(), so this reports user clicks and not
    // the loading of the stored value.
    connect(ui.optZRX_NewDeletedFiles_CBX, &QCheckBox::clicked, this,
        &CqvFilterInterfaceOptions::slotZRXWatchNewDeletedFilesChanged);
    ui.optZRX_ThirdParty_CBX->setChecked(opts.getZRXWatchThirdPartyChangedFiles());
    connect(ui.optZRX_ThirdParty_CBX, &QCheckBox::clicked, this,
        &CqvFilterInterfaceOptions::slotZRXWatchThirdPartyFilesChanged);
    // SLOT() passes the slot as text, so a renamed slot shows up at run time and not when
    // compiling.
    setUpMovieButton(ui.optZRX_movie_PBN, SLOT(slotOptZRXMovieButtonClicked()), false);
    ui.optZRX_movie_PBN->setVisible(false);
    setUpExportButton(ui.optZRX_savePrefs_PBN);
    return page;
}

QWidget* CqvFilterInterfaceOptions::createRoutewisePage()
{
    auto* page = new QWidget;
    // The form only holds pointers; the widgets belong to the page it was set up on, so freeing an
    // old form destroys no widget.
    delete mRoutewiseForm;
    mRoutewiseForm = new Ui_OptionRoutewiseWidget;
    Ui_OptionRoutewiseWidget& ui = *mRoutewiseForm;
    ui.setupUi(page);

    // Filter rows by their index, which is the filter's flag bit and preset index, not by
    // their place on the page.
    mRoutewiseCheckBoxes = {nullptr, ui.auto_CBX, ui.histogramparam_CBX, ui.gradationparam_CBX, ui.tormparam_CBX,
        ui.globalccparam_CBX, ui.sccparam_CBX, ui.plixparam_CBX, ui.usmparam_CBX, ui.deepstackparam_CBX,
        ui.iqlrparam_CBX, ui.qlrparam_CBX, ui.mzwr_CBX, ui.tonaquistparam_CBX, nullptr, ui.descreeningparam_CBX,
        ui.gradmanpipparam_CBX};
    // Indices 9 and 16 have a check box but no combo box, index 14 has a combo box but no check
    // box, and index 0 is empty in both lists. Code that walks the lists by index must test for
    // null.
    mRoutewiseComboBoxes = {nullptr, ui.autoaction_CBB, ui.histogramparam_CBB, ui.gradationparam_CBB,
        ui.tormparam_CBB, ui.gccparam_CBB, ui.sccparam_CBB, ui.plixparam_CBB, ui.usmparam_CBB, nullptr,
        ui.iqlrparam_CBB, ui.qlrparam_CBB, ui.mzwr_CBB, ui.tonaquistparam_CBB, ui.scandimensionsparam_CBB,
        ui.descreeningparam_CBB, nullptr};

    // The grain-and-noise row is filled and connected like the others but never offered.
    ui.plixparam_CBX->setVisible(false);
    ui.plixparam_CBB->setVisible(false);
    for (QLabel* heading : {ui.workflowToEdit_LBL, ui.activefilters_LBL, ui.parametersets_LBL})
        heading->setStyleSheet(headingStyleSheet());
    setUpMovieButton(ui.movie_PBN, SLOT(slotOptRWSMovieButtonClicked()), false);
    return page;
}

// Writes through to the shared options at once; no pending value is kept that could be applied or
// discarded later.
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
