// The scanning window's side of the single-archive settings: the action lists the options page
// offers, the options' questions about compatibility, file size and resolution, following the
// page's scan-mode and film-type changes, copying the current frame into the settings, and
// opening the archive-run dialog.
#include "Window/qvPreviewUISingleArchive.h"

#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIFrameFinding.h"
#include "Window/qvPreviewUIJobs.h"
#include "Window/qvPreviewUIMenus.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvTaskControl.h"
#include "Control/qvXMLControl.h"
#include "Dialog/qvGuiHelpers.h"
#include "Window/qvSACDialog.h"
#include "Options/qvFilterOptions.h"
#include "OptionsDialog/qvFilterInterfaceOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Window/qvPreviewManager.h"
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

QList<QAction*> CqvPreviewUISingleArchive::colorModeActions() const
{
    return buttonActions(mUI.menus().getColorModeToolButton());
}

QList<QAction*> CqvPreviewUISingleArchive::posNegActions() const
{
    return buttonActions(mUI.menus().getPosNegToolButton());
}

QList<QAction*> CqvPreviewUISingleArchive::originalActions() const
{
    return buttonActions(mUI.menus().getOriginalToolButton());
}

QList<QAction*> CqvPreviewUISingleArchive::frameSettingsActions() const
{
    return mUI.menus().getLoadFrameSettingsMenu() ? mUI.menus().getLoadFrameSettingsMenu()->actions()
                                                  : QList<QAction*>();
}

QList<QAction*> CqvPreviewUISingleArchive::frameFindingActions() const
{
    QList<QAction*> actions;
    if (!mUI.menus().getFindFramesMenu()) return actions;
    for (QAction* action : mUI.menus().getFindFramesMenu()->actions())
        if (action && action->isVisible() && !action->text().isEmpty()) actions.append(action);
    return actions;
}

QAction* CqvPreviewUISingleArchive::frameFindingAction(int n) const
{
    const QList<QAction*> actions = frameFindingActions();
    return n >= 0 && n < actions.size() ? actions.at(n) : nullptr;
}

int CqvPreviewUISingleArchive::activateFrameFindingAction(int n)
{
    QAction* action = frameFindingAction(n);
    if (!action) return 0;
    // The command prepares the film holder only; the archive run finds its frames itself.
    mActivatingForSAC = true;
    action->trigger();
    mActivatingForSAC = false;
    return mUI.frameFinding().getFilmHolder() ? mUI.frameFinding().getFilmHolder()->frameCount() : 0;
}

// ---- file size and resolution of one run ----

quint64 CqvPreviewUISingleArchive::sacFileSizeOfFrames() const
{
    CqvPreviewArea* area = mUI.getPreviewArea();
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

void CqvPreviewUISingleArchive::sacHolderFrameGeometry(
    int choice, CqvSizeD& resolution, CqvSizeD& frameSizeInches, int& frameCount) const
{
    const QAction* action = frameFindingAction(choice - 1);
    if (!action) return;
    int holderType = -1;
    if (action == mUI.ui().actionFindFramesSlideHolder)
        holderType = 0;
    else if (action == mUI.ui().actionFindFramesFilmstripHolder)
        holderType = 1;
    else if (action == mUI.ui().actionFindFramesSlide6cmHolder)
        holderType = 2;
    else if (action == mUI.ui().actionFindFramesDia4x5iHolder)
        holderType = 3;
    const CqvPreviewArea* area = mUI.getPreviewArea();
    if (holderType < 0 || !area) return;
    const std::unique_ptr<CqvFilmHolder> holder(
        mUI.frameFinding().makeScannerFilmHolder(area->getScannerHelper().getModelId(), 0));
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

quint64 CqvPreviewUISingleArchive::sacFileSizeOfHolder(int choice) const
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

bool CqvPreviewUISingleArchive::sacFramesExceedMaxResolution() const
{
    CqvPreviewArea* area = mUI.getPreviewArea();
    if (!area) return false;
    double largest = 0.0;
    for (int i = 0; i < int(area->getScanFrameCount()); ++i)
        if (const CqvScanFrame* frame = area->getScanFrame(i))
            largest = std::max(largest, frame->getEffectiveSACResolution(true).width);
    return largest > 0.0 && largest > sacOptions().getMaxScanResolution();
}

bool CqvPreviewUISingleArchive::sacHolderExceedsMaxResolution(int choice) const
{
    CqvSizeD resolution(0.0, 0.0);
    CqvSizeD size(0.0, 0.0);
    int frameCount = 0;
    sacHolderFrameGeometry(choice, resolution, size, frameCount);
    return resolution.width != 0.0 && resolution.height != 0.0
        && resolution.width > sacOptions().getMaxScanResolution();
}

void CqvPreviewUISingleArchive::slotCalculateSACFileSizePerRun(double* size)
{
    if (!size || !mUI.getPreviewArea()) return;
    const int choice = sacOptions().getSACFFMode();
    *size = double(choice < 1 ? sacFileSizeOfFrames() : sacFileSizeOfHolder(choice));
}

void CqvPreviewUISingleArchive::slotCheckSACMaxScanResolution(bool* scanResolutionExceeded)
{
    if (!scanResolutionExceeded || !mUI.getPreviewArea()) return;
    const int choice = sacOptions().getSACFFMode();
    *scanResolutionExceeded = choice < 1 ? sacFramesExceedMaxResolution() : sacHolderExceedsMaxResolution(choice);
}

// ---- compatibility of a frame setting ----

void CqvPreviewUISingleArchive::slotCheckSACFilterSettings(EqvActionCMode cMode, QString frameSettings,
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

void CqvPreviewUISingleArchive::slotSACPosNegModeChanged()
{
    CqvFilterOptions& o = sacOptions();
    const int wanted = o.getSACPosNegMode();
    if (int(o.getStoredPosNegMode()) == wanted) return;
    QAction* action = nullptr;
    switch (wanted) {
    case EqvActionPosNeg_Positive:
        action = mUI.ui().actionposnegPositive;
        break;
    case EqvActionPosNeg_Kodachrome:
        action = mUI.ui().actionposnegKodachrome;
        break;
    case EqvActionPosNeg_Negative:
        action = mUI.ui().actionposnegNegative;
        break;
    default: break;
    }
    if (action) action->trigger();
}

void CqvPreviewUISingleArchive::slotSACScanModeChanged(int index)
{
    const QList<QAction*> originals = originalActions();
    if (index < 0 || index >= originals.size() || !originals.at(index)) return;
    if (CqvPreviewManager* manager = mUI.getPreviewManager())
        manager->slotOriginalChanged(originals.at(index));
    // The scan mode decides which colour modes and frame-finding entries there are.
    CqvPreviewArea* area = mUI.getPreviewArea();
    emit mUI.signalUpdateSACSetting(
        area ? &area->getScannerHelper() : nullptr, colorModeActions(), frameFindingActions());
}

void CqvPreviewUISingleArchive::slotUpdateSACScanFrameParameter()
{
    const CqvScanFrame* frame = mUI.getFrontFrame();
    if (!frame) return;
    const bool grey = frame->getColorMode() == EqvColorMode_Gray || frame->getColorMode() == EqvColorMode_GrayIR;
    const EqvActionCMode mode
        = colorModeFromFormat(grey ? 1 : 3, frame->getBitDepth(), frame->getHdrMode(), frame->isWithIR());
    // The options put film types and colour modes they do not know right, with their log lines.
    sacOptions().setSACTask(frame->getName(), frame->getDirectory(), int(frame->getImageFormat()),
        frame->getFilmType(), int(mode), frame->getOutResDPI(), frame->getScale().width, frame->isDeepstack());
}

CqvPreviewUISingleArchive::CqvPreviewUISingleArchive(CqvPreviewUI& ui) : mUI(ui) { }

CqvPreviewUISingleArchive::~CqvPreviewUISingleArchive() = default;

// ---- the options page and the dialog ----

void CqvPreviewUISingleArchive::slotOptionsWithSACTab()
{
    CqvPreviewArea* area = mUI.getPreviewArea();
    {
        CqvFilterInterfaceOptions options;
        options.execOptionsDialog(nullptr, area ? &area->getScannerHelper() : nullptr, originalActions(),
            posNegActions(), colorModeActions(), frameFindingActions(), frameSettingsActions(), true,
            CqvFilterInterfaceOptions::PageSAC);
    }
    if (sacOptions().isSACModeActive()) emit mUI.signalShowSACDialog(false);
}

void CqvPreviewUISingleArchive::slotShowSACDialog(bool error)
{
    showSACDialog(error);
}

void CqvPreviewUISingleArchive::slotSACDialogWillClose(QRect geometry)
{
    mUI.jobs().storeWindowGeometry(kSACDialogId, geometry);
}

void CqvPreviewUISingleArchive::startSACMode()
{
    QString errors;
    const bool ok = sacOptions().checkSACSettings(errors);
    if (!ok)
        // Shown even to an unattended start: the mode cannot run as it is set.
        showMessageBox(nullptr, CqvPreviewUI::tr("Error"),
            CqvPreviewUI::tr("Could not start the Single Archive Mode!") + QString(23, QLatin1Char(' ')),
            errors.trimmed(), QString::fromLatin1(kWarningIconPath), false, true);
    emit mUI.signalShowSACDialog(!ok);
}

void CqvPreviewUISingleArchive::showSACDialog(bool error)
{
    // One archive-run window at a time: a second request while it runs finds it open.
    if (mSACDialog) return;
    // The dialog deletes itself when it is closed; the guard sees that.
    QPointer<CqvSACDialog> dialog = new CqvSACDialog(&mUI, error);
    dialog->setGeometry(mUI.jobs().windowGeometry(kSACDialogId, kSACDialogSize));
    // The dialog may have made these itself; unique, so that each reaches its slot once.
    connect(dialog.data(), &CqvSACDialog::signalWillClose, this,
        &CqvPreviewUISingleArchive::slotSACDialogWillClose, Qt::UniqueConnection);
    connect(dialog.data(), &CqvSACDialog::signalSACModeLeft, this,
        &CqvPreviewUISingleArchive::slotOptionsWithSACTab,
        Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    mSACDialog = dialog.data();
    dialog->exec();
    mSACDialog = nullptr;
    delete dialog.data();
}

void CqvPreviewUISingleArchive::connectSingleArchiveSignals()
{
    CqvFilterOptions* o = &sacOptions();
    connect(o, &CqvFilterOptions::signalUpdateSACScanFrameParameter, this,
        &CqvPreviewUISingleArchive::slotUpdateSACScanFrameParameter, Qt::UniqueConnection);
    if (NqvSystem::isImageFileMode()) return;
    connect(&mUI, &CqvPreviewUI::signalShowSACDialog, this, &CqvPreviewUISingleArchive::slotShowSACDialog,
        Qt::QueuedConnection);
    // Direct: the answers written through the pointers are read as soon as the emit returns.
    const auto direct = Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection);
    connect(o, &CqvFilterOptions::signalCheckSACFilterSettings, this,
        &CqvPreviewUISingleArchive::slotCheckSACFilterSettings, direct);
    connect(o, &CqvFilterOptions::signalCalculateSACFileSizePerRun, this,
        &CqvPreviewUISingleArchive::slotCalculateSACFileSizePerRun, direct);
    connect(o, &CqvFilterOptions::signalCheckSACMaxScanResolution, this,
        &CqvPreviewUISingleArchive::slotCheckSACMaxScanResolution, direct);
    connect(o, &CqvFilterOptions::signalSACPosNegModeChanged, this,
        &CqvPreviewUISingleArchive::slotSACPosNegModeChanged, direct);
    connect(o, &CqvFilterOptions::signalSACScanModeChanged, this,
        &CqvPreviewUISingleArchive::slotSACScanModeChanged, direct);
}
