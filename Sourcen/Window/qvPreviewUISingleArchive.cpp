// The scanning window's side of the single-archive settings: the action lists the options page
// offers, the options' questions about compatibility, file size and resolution, following the
// page's scan-mode and film-type changes, copying the current frame into the settings, and
// opening the archive-run dialog.
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIMenus.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvTaskControl.h"
#include "Control/qvXMLControl.h"
#include "Dialog/qvGuiHelpers.h"
#include "Jobs/qvSACDialog.h"
#include "Options/qvFilterOptions.h"
#include "OptionsDialog/qvFilterInterfaceOptions.h"
#include "Preview/qvPreviewArea.h"
#include "Preview/qvPreviewManager.h"
#include "Scan/qvFilmHolder.h"
#include "Scan/qvScanFrame.h"

#include <QtWidgets/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <memory>

namespace
{
CqvFilterOptions& sacOptions()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

const char kSACDialogId[] = "SACDialog";
const QSize kSACDialogSize(1000, 600);

QList<QAction*> buttonActions(const QToolButton* button)
{
    return button ? button->actions() : QList<QAction*>();
}

// The bytes of one image at the settings' colour mode and format.
qint64 sacImageBytes(const CqvSizeD& sizeInches, double resolution, bool infrared)
{
    CqvFilterOptions& o = sacOptions();
    return CqvScanFrame::estimateFileSize(sizeInches, CqvSizeD(1.0, 1.0), resolution, o.getSACBitsPerChannel(),
        o.getSACChannelCount(), infrared, static_cast<CFH_FileTypes>(o.getSACImageFormat()));
}

quint64 nonNegative(qint64 bytes)
{
    return bytes > 0 ? quint64(bytes) : 0;
}
} // namespace

// ---- the lists of the options page ----

QList<QAction*> CqvPreviewUI::colorModeActions() const
{
    return buttonActions(mMenus->getColorModeToolButton());
}

QList<QAction*> CqvPreviewUI::posNegActions() const
{
    return buttonActions(mMenus->getPosNegToolButton());
}

QList<QAction*> CqvPreviewUI::originalActions() const
{
    return buttonActions(mMenus->getOriginalToolButton());
}

QList<QAction*> CqvPreviewUI::frameSettingsActions() const
{
    return mMenus->getLoadFrameSettingsMenu() ? mMenus->getLoadFrameSettingsMenu()->actions()
                                              : QList<QAction*>();
}

QList<QAction*> CqvPreviewUI::frameFindingActions() const
{
    QList<QAction*> actions;
    if (!mMenus->getFindFramesMenu()) return actions;
    for (QAction* action : mMenus->getFindFramesMenu()->actions())
        if (action && action->isVisible() && !action->text().isEmpty()) actions.append(action);
    return actions;
}

QAction* CqvPreviewUI::frameFindingAction(int n) const
{
    const QList<QAction*> actions = frameFindingActions();
    return n >= 0 && n < actions.size() ? actions.at(n) : nullptr;
}

int CqvPreviewUI::activateFrameFindingAction(int n)
{
    QAction* action = frameFindingAction(n);
    if (!action) return 0;
    // The command prepares the film holder only; the archive run finds its frames itself.
    mActivatingForSAC = true;
    action->trigger();
    mActivatingForSAC = false;
    return mFilmHolder ? mFilmHolder->frameCount() : 0;
}

// ---- file size and resolution of one run ----

quint64 CqvPreviewUI::sacFileSizeOfFrames() const
{
    CqvPreviewArea* area = previewArea();
    if (!area) return 0;
    CqvFilterOptions& o = sacOptions();
    const double resolution = o.getSACResValue();
    if (!(resolution > 0.0)) return 0;
    quint64 bytes = 0;
    for (int i = 0; i < int(area->getScanFrameCount()); ++i) {
        const CqvScanFrame* frame = area->getScanFrame(i);
        if (!frame) continue;
        // The run writes the area at the effective resolution: scaled to the single-archive
        // resolution, the size gives that many pixels whatever the frame's own resolution is.
        // (Dividing by getBaseSACResolution instead would be the same under a size constraint,
        // but without one it is the frame's own resolution and would mis-size every frame whose
        // resolution differs from the archive's.)
        const double f = frame->getEffectiveSACResolution(true).width / resolution;
        const CqvRectD b = frame->getAreaInches().boundingRect();
        bytes += nonNegative(sacImageBytes(CqvSizeD(b.width() * f, b.height() * f), resolution, frame->isWithIR()));
    }
    return bytes;
}

void CqvPreviewUI::sacHolderFrameGeometry(
    int choice, CqvSizeD& resolution, CqvSizeD& frameSizeInches, int& frameCount) const
{
    const QAction* action = frameFindingAction(choice - 1);
    if (!action) return;
    int holderType = -1;
    if (action == mUi.actionFindFramesSlideHolder)
        holderType = 0;
    else if (action == mUi.actionFindFramesFilmstripHolder)
        holderType = 1;
    else if (action == mUi.actionFindFramesSlide6cmHolder)
        holderType = 2;
    else if (action == mUi.actionFindFramesDia4x5iHolder)
        holderType = 3;
    const CqvPreviewArea* area = previewArea();
    if (holderType < 0 || !area) return;
    const std::unique_ptr<CqvFilmHolder> holder(makeScannerFilmHolder(area->getScannerHelper().getModelId(), 0));
    holder->setHolderType(holderType);
    const CqvSizeT<int> mm = holder->getFrameSize();
    if (mm.width <= 0 || mm.height <= 0) return;
    frameCount = holder->frameCount();
    frameSizeInches = CqvSizeD(mm.width / 25.4, mm.height / 25.4);

    CqvFilterOptions& o = sacOptions();
    const int constraint = o.getSACSizeConstraint();
    if (constraint == 0) {
        const double r = o.getSACScale() * o.getSACResValue();
        resolution = CqvSizeD(r, r);
        return;
    }
    // Like a frame of the preview: no output size gives no resolution.
    const qint64 pixels = o.getSACSizeConstraintPixels();
    double d = pixels > 0 ? double(pixels) - 0.5 : 0.0;
    const double longer = std::max(frameSizeInches.width, frameSizeInches.height);
    const double shorter = std::min(frameSizeInches.width, frameSizeInches.height);
    if (constraint == 1)
        d /= longer;
    else if (constraint == 2)
        d /= shorter;
    else
        d = 1.0;
    resolution = CqvSizeD(d, d);
}

quint64 CqvPreviewUI::sacFileSizeOfHolder(int choice) const
{
    CqvSizeD resolution(0.0, 0.0);
    CqvSizeD size(0.0, 0.0);
    int frameCount = 0;
    sacHolderFrameGeometry(choice, resolution, size, frameCount);
    const double sacResolution = sacOptions().getSACResValue();
    if (resolution.width == 0.0 || resolution.height == 0.0 || !(sacResolution > 0.0)) return 0;
    const double f = resolution.width / sacResolution;
    const bool infrared = isQuorraColorMode(sacOptions().getSACActionCMode());
    return nonNegative(sacImageBytes(CqvSizeD(size.width * f, size.height * f), sacResolution, infrared))
        * quint64(std::max(frameCount, 0));
}

bool CqvPreviewUI::sacFramesExceedMaxResolution() const
{
    CqvPreviewArea* area = previewArea();
    if (!area) return false;
    double largest = 0.0;
    for (int i = 0; i < int(area->getScanFrameCount()); ++i)
        if (const CqvScanFrame* frame = area->getScanFrame(i))
            largest = std::max(largest, frame->getEffectiveSACResolution(true).width);
    return largest > 0.0 && largest > sacOptions().getMaxScanResolution();
}

bool CqvPreviewUI::sacHolderExceedsMaxResolution(int choice) const
{
    CqvSizeD resolution(0.0, 0.0);
    CqvSizeD size(0.0, 0.0);
    int frameCount = 0;
    sacHolderFrameGeometry(choice, resolution, size, frameCount);
    return resolution.width != 0.0 && resolution.height != 0.0
        && resolution.width > sacOptions().getMaxScanResolution();
}

void CqvPreviewUI::slotCalculateSACFileSizePerRun(double* size)
{
    if (!size || !previewArea()) return;
    const int choice = sacOptions().getSACFFMode();
    *size = double(choice < 1 ? sacFileSizeOfFrames() : sacFileSizeOfHolder(choice));
}

void CqvPreviewUI::slotCheckSACMaxScanResolution(bool* scanResolutionExceeded)
{
    if (!scanResolutionExceeded || !previewArea()) return;
    const int choice = sacOptions().getSACFFMode();
    *scanResolutionExceeded = choice < 1 ? sacFramesExceedMaxResolution() : sacHolderExceedsMaxResolution(choice);
}

// ---- compatibility of a frame setting ----

void CqvPreviewUI::slotCheckSACFilterSettings(EqvActionCMode cMode, QString frameSettings,
    EqvActionPosNeg posNegMode, bool* isColorModeValid, bool* isPosNegModeValid)
{
    CqvTaskControl& tasks = CqvSingleton<CqvTaskControl>::instance();
    const std::string id = tasks.newControl();
    CqvControl* control = id.empty() ? nullptr : tasks.getControlByID(id);
    if (!control) {
        // Unchecked is not compatible: the run must not start on a guess.
        qvDebug("CqvPreviewUI::slotCheckSACFilterSettings : Error: no temporary control could be made!");
        if (isColorModeValid) *isColorModeValid = false;
        if (isPosNegModeValid) *isPosNegModeValid = false;
        return;
    }
    CqvXMLControl().applyFrameSetting(frameSettings, control);
    if (isColorModeValid) *isColorModeValid = control->allFiltersAcceptColorMode(cMode);
    if (isPosNegModeValid) *isPosNegModeValid = control->allFiltersAcceptPosNegMode(posNegMode);
    tasks.remove(id);
}

// ---- following the options page ----

void CqvPreviewUI::slotSACPosNegModeChanged()
{
    CqvFilterOptions& o = sacOptions();
    const int wanted = o.getSACPosNegMode();
    if (int(o.getStoredPosNegMode()) == wanted) return;
    QAction* action = nullptr;
    switch (wanted) {
    case EqvActionPosNeg_Positive: action = mUi.actionposnegPositive; break;
    case EqvActionPosNeg_Kodachrome: action = mUi.actionposnegKodachrome; break;
    case EqvActionPosNeg_Negative: action = mUi.actionposnegNegative; break;
    default: break;
    }
    if (action) action->trigger();
}

void CqvPreviewUI::slotSACScanModeChanged(int index)
{
    const QList<QAction*> originals = originalActions();
    if (index < 0 || index >= originals.size() || !originals.at(index)) return;
    if (CqvPreviewManager* manager = previewManager()) manager->slotOriginalChanged(originals.at(index));
    // The scan mode decides which colour modes and frame-finding entries there are.
    CqvPreviewArea* area = previewArea();
    emit signalUpdateSACSetting(area ? &area->getScannerHelper() : nullptr, colorModeActions(), frameFindingActions());
}

void CqvPreviewUI::slotUpdateSACScanFrameParameter()
{
    const CqvScanFrame* frame = getFrontFrame();
    if (!frame) return;
    const bool grey = frame->getColorMode() == EqvColorMode_Gray || frame->getColorMode() == EqvColorMode_GrayIR;
    const EqvActionCMode mode
        = colorModeFromFormat(grey ? 1 : 3, frame->getBitDepth(), frame->getHdrMode(), frame->isWithIR());
    // The options put film types and colour modes they do not know right, with their log lines.
    sacOptions().setSACTask(frame->getName(), frame->getDirectory(), int(frame->getImageFormat()),
        frame->getFilmType(), int(mode), frame->getOutResDPI(), frame->getScale().width, frame->isDeepstack());
}

// ---- the options page and the dialog ----

void CqvPreviewUI::slotOptionsWithSACTab()
{
    CqvPreviewArea* area = previewArea();
    {
        CqvFilterInterfaceOptions options;
        options.execOptionsDialog(nullptr, area ? &area->getScannerHelper() : nullptr, originalActions(),
            posNegActions(), colorModeActions(), frameFindingActions(), frameSettingsActions(), true,
            CqvFilterInterfaceOptions::PageSAC);
    }
    if (sacOptions().isSACModeActive()) emit signalShowSACDialog(false);
}

void CqvPreviewUI::slotShowSACDialog(bool error)
{
    showSACDialog(error);
}

void CqvPreviewUI::slotSACDialogWillClose(QRect geometry)
{
    storeWindowGeometry(kSACDialogId, geometry);
}

void CqvPreviewUI::startSACMode()
{
    QString errors;
    const bool ok = sacOptions().checkSACSettings(errors);
    if (!ok)
        // Shown even to an unattended start: the mode cannot run as it is set.
        showMessageBox(nullptr, tr("Error"), tr("Could not start the Single Archive Mode!") + QString(23, QLatin1Char(' ')),
            errors.trimmed(), QString::fromLatin1(kWarningIconPath), false, true);
    emit signalShowSACDialog(!ok);
}

void CqvPreviewUI::showSACDialog(bool error)
{
    // One archive-run window at a time: a second request while it runs finds it open.
    if (mSACDialog) return;
    // The dialog deletes itself when it is closed; the guard sees that.
    QPointer<CqvSACDialog> dialog = new CqvSACDialog(this, error);
    dialog->setGeometry(windowGeometry(kSACDialogId, kSACDialogSize));
    // The dialog may have made these itself; unique, so that each reaches its slot once.
    connect(dialog.data(), &CqvSACDialog::signalWillClose, this, &CqvPreviewUI::slotSACDialogWillClose,
        Qt::UniqueConnection);
    connect(dialog.data(), &CqvSACDialog::signalSACModeLeft, this, &CqvPreviewUI::slotOptionsWithSACTab,
        Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    mSACDialog = dialog.data();
    dialog->exec();
    mSACDialog = nullptr;
    delete dialog.data();
}

void CqvPreviewUI::connectSingleArchiveSignals()
{
    CqvFilterOptions* o = &sacOptions();
    connect(o, &CqvFilterOptions::signalUpdateSACScanFrameParameter, this,
        &CqvPreviewUI::slotUpdateSACScanFrameParameter, Qt::UniqueConnection);
    if (NqvSystem::isImageFileMode()) return;
    connect(this, &CqvPreviewUI::signalShowSACDialog, this, &CqvPreviewUI::slotShowSACDialog,
        Qt::QueuedConnection);
    // Direct: the answers written through the pointers are read as soon as the emit returns.
    const auto direct = Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection);
    connect(o, &CqvFilterOptions::signalCheckSACFilterSettings, this, &CqvPreviewUI::slotCheckSACFilterSettings,
        direct);
    connect(o, &CqvFilterOptions::signalCalculateSACFileSizePerRun, this,
        &CqvPreviewUI::slotCalculateSACFileSizePerRun, direct);
    connect(o, &CqvFilterOptions::signalCheckSACMaxScanResolution, this,
        &CqvPreviewUI::slotCheckSACMaxScanResolution, direct);
    connect(o, &CqvFilterOptions::signalSACPosNegModeChanged, this, &CqvPreviewUI::slotSACPosNegModeChanged, direct);
    connect(o, &CqvFilterOptions::signalSACScanModeChanged, this, &CqvPreviewUI::slotSACScanModeChanged, direct);
}
