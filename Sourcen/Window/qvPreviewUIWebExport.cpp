// The scanning window's web export: the share panel, the preparation of the current frame for
// the export, the hand-off of the written file and the frame's own values after the upload.
#include "Window/qvPreviewUIWebExport.h"

#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUIDocks.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlParameterSet.h"
#include "Control/qvProcessBase.h"
#include "Dialog/qvFrameEditor.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvFileTypes.h"
#include "Image/qvRotatedRectD.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Scan/qvScanFrame.h"
#include "Window/qvDockWidget.h"
#include "Window/qvMainFloater.h"
#include "Preview/Scanner/qvStatusWidget.h"
#include "Window/qvWebExportLink.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QIcon>
#include <QtWidgets/QAction>

#include <cmath>

namespace {

// Carries the front frame through one web export, while the link object holds the service and the
// running and armed flags between calls. The share command opens a panel; the panel's start signal
// judges the output size, switches the frame to 8 bits, prepares the link and triggers the normal
// scan start. Once the run has written its file, an armed link is handed the path for the upload.
// After the upload, or when an armed run is cancelled, the link puts the scan parameters back. The
// answer to the size question is kept in a small XML file.
constexpr const char* kExportSizeKey = "ExportSizeIsTooBig";
// Pixels of the output above which the JPEG file is estimated beyond 5 MB.
constexpr double kLargestQuietExportPixels = 24000000.0;

} // namespace

// Values 1 to 4 are three-channel modes, 5 to 9 one-channel modes. HDR counts for 16 bits alone,
// and infrared only together with HDR: 3 channels, 16 bits, HDR and infrared give 4, the same
// without HDR gives 2.
int CqvPreviewUI::colorModeValue(int channels, int bitDepth, bool hdr, bool infrared)
{
    if (channels == 1) {
        if (bitDepth == 1) return 9;
        if (bitDepth == 8) return 5;
        if (bitDepth == 16) return hdr ? (infrared ? 8 : 7) : 6;
    } else if (channels == 3) {
        if (bitDepth == 8) return 1;
        if (bitDepth == 16) return hdr ? (infrared ? 4 : 3) : 2;
    }
    // Combinations without a mode, such as 3 channels with 1 bit, give 0; the export then leaves
    // the frame's colour mode alone.
    return 0;
}

CqvPreviewUIWebExport::CqvPreviewUIWebExport(CqvPreviewUI& ui) : mUI(ui) { }

CqvPreviewUIWebExport::~CqvPreviewUIWebExport() = default;

QString CqvPreviewUIWebExport::exportFileSizeSettingsPath()
{
    return stripFilePrefix(NqvSystem::getPrefsFolder()) + QStringLiteral("/ExportFileSizeSettingsFile.xml");
}

bool CqvPreviewUIWebExport::readExportSizeIsTooBig()
{
    QFile file(exportFileSizeSettingsPath());
    if (!file.open(QIODevice::ReadOnly)) return false;
    CqvParameterSet set;
    readParameterSet(file, set);
    // Starts at 0 so that a set without the key reads as false; a stored value other than 1 reads
    // as false too.
    int tooBig = 0;
    set.getValue(kExportSizeKey, tooBig);
    return tooBig == 1;
}

bool CqvPreviewUIWebExport::writeExportSizeIsTooBig(bool tooBig)
{
    CqvParameterSet set;
    set.setValue(kExportSizeKey, tooBig ? 1 : 0);
    const SqvSaveStatus saved = saveParameterSetFile(exportFileSizeSettingsPath(), set);
    if (!saved)
        qvDebug(QStringLiteral("CqvPreviewUI::writeExportSizeIsTooBig : Error: cannot write ") + exportFileSizeSettingsPath()
            + QStringLiteral(": ") + saved.reason);
    return saved.ok;
}

void CqvPreviewUIWebExport::slotDoShareDialog()
{
    // One panel at a time.
    if (mShareDialog) return;
    // The service chooses the export size: a locked output size would hold it.
    if (CqvPreviewArea* area = mUI.getPreviewArea())
        if (CqvFrameEditor* editor = area->getFrameEditor()) editor->setBothOutputLocks(false, false);
    CqvWebExportLink* link = CqvWebExportLink::link();
    if (!link || !mUI.getMainFloater()) {
        qvDebug("CqvPreviewUI::slotDoShareDialog : no web export registered or no window");
        return;
    }
    QWidget* dialog = link->createShareDialog();
    // The share panel's title closes the window's list of dock titles.
    const QString shareTitle = mUI.docks().getDockTitles().constLast();
    // Held weakly: the pointer empties itself when the dialog is deleted, and that opens the guard
    // at the top for the next share command.
    mShareDialog = dialog;
    auto* dock = new CqvDockWidget(QStringLiteral("Share"), shareTitle, dialog,
        mUI.docks().dockSortOrder(shareTitle), true, false, false, 0, true, true, true, mUI.getFrontFrame(),
        mUI.getMainFloater(), Qt::WindowFlags(),
        QIcon(QStringLiteral(":/QV8_items/Buttons/share_button.svg")), true, true, nullptr);
    // Closing the panel ends it, so the next share command makes a new one.
    dock->setAttribute(Qt::WA_DeleteOnClose);
    dock->setActive(true);
    dock->setMarkable(true);
    mUI.getMainFloater()->addDockWidget(dock);
    dock->setFloating(true);
    dock->adjustSize();
    // The dock's right edge meets the preview widget's right edge, at its top.
    QPoint topLeft;
    // The dock must have its final size here. A preview 1200 wide and a dock 300 wide put the
    // dock's left edge at x = 900 of the preview; without a preview widget the position stays (0,
    // 0).
    if (QWidget* preview = mUI.getDialogParent())
        topLeft = preview->mapToGlobal(QPoint(preview->width() - dock->width(), 0));
    mUI.getMainFloater()->applyDockWidgetState(dock, true, false, false, true, QRect(topLeft, dock->size()));

    // The dialog is known here just as a QWidget, so its signals are connected by name; a renamed
    // signal shows up at run time, not when building.
    connect(dialog, SIGNAL(signalStartProcessingForWebExport()), this, SLOT(slotStartProcessingForWebExport()),
        Qt::UniqueConnection);
    connect(dialog, SIGNAL(signalUploadComplete()), this, SLOT(slotSetFinalStepWebExport()), Qt::UniqueConnection);
    connect(dialog, SIGNAL(signalProgressBarUpload(int)), &mUI, SLOT(slotUpdateOverviewStatusProgress(int)),
        Qt::UniqueConnection);
    connect(dialog, SIGNAL(destroyed()), this, SLOT(slotClearObjectPtrWebservice()), Qt::UniqueConnection);
    if (CqvStatusWidget* status = mUI.getStatusWidget())
        connect(dialog, SIGNAL(signalCancelProcessForWebService()), status, SLOT(slotProcessToggle()),
            Qt::UniqueConnection);
}

void CqvPreviewUIWebExport::slotStartProcessingForWebExport()
{
    CqvScanFrame* frame = mUI.getFrontFrame();
    CqvWebExportLink* link = CqvWebExportLink::link();
    // The running flag makes a second start signal from the panel a no-op until
    // slotSetFinalStepWebExport() clears it.
    if (!frame || !link || !link->currentService() || link->isExportRunning()) return;

    const CqvRectD box = frame->getAreaInches().boundingRect();
    const double resolution = frame->getOutResDPI();
    // Area in square inches times dots per inch squared. An 8 x 10 inch frame gives 7,200,000
    // pixels at 300 dpi and passes quietly; at 600 dpi it gives 28,800,000 and the question comes.
    const double pixels = resolution * (resolution * box.height() * box.width());
    // A size that is no number cannot be judged small: it asks as a big one does.
    const bool tooBig = !std::isfinite(pixels) || pixels > kLargestQuietExportPixels;
    if (tooBig && !readExportSizeIsTooBig()) {
        bool dontShowAgain = false;
        const bool ok = showQuestionWithDontShowAgain(mUI.getDialogParent(), CqvPreviewUI::tr("Warning"),
            CqvPreviewUI::tr("The estimated file size in jpeg format is bigger than 5 MB.")
                + QStringLiteral("<br><br>") + CqvPreviewUI::tr("Do you want to continue?"),
            QString(), &dontShowAgain);
        // Stored before the return, so a ticked box is kept even when the answer is no. A yes
        // stores 1 as well; a no without the tick stores 0.
        writeExportSizeIsTooBig(ok || dontShowAgain);
        if (!ok) return;
    }

    // Web exports are written with 8 bits per channel.
    const bool grey = frame->getColorMode() == EqvColorMode_Gray || frame->getColorMode() == EqvColorMode_GrayIR;
    const int mode = CqvPreviewUI::colorModeValue(
        grey ? 1 : 3, frame->getBitDepth(), frame->getHdrMode(), frame->isWithIR());
    QAction* modeAction = nullptr;
    // Each family falls to its 8-bit member: mode 4 goes to 1, mode 8 goes to 5. The 1-bit mode 9
    // also goes to 5.
    if (mode >= 1 && mode <= 4)
        modeAction = mUI.menus().findColorModeAction(1);
    else if (mode >= 5 && mode <= 9)
        modeAction = mUI.menus().findColorModeAction(5);
    if (modeAction) modeAction->trigger();

    if (!link->keepsImageFormat() && frame->getImageFormat() != CFH_JPEG) frame->setImageFormat(CFH_JPEG);

    // The unique connection keeps repeated exports of one frame through one service from calling
    // the slot several times per signal.
    connect(link->currentService(), SIGNAL(signalOverrideScanParameters(QString,double,CqvSizeD)), frame,
        SLOT(slotSetScanParamsSilently(QString,double,CqvSizeD)), Qt::UniqueConnection);
    QList<double> resolutions;
    if (CqvPreviewArea* area = mUI.getPreviewArea()) resolutions = area->getAllowedResolutions();
    // The services walk the list from its first entry: it is never empty.
    if (resolutions.isEmpty()) resolutions << resolution;
    link->prepareExport(frame->getDirectory(), resolution, frame->getScale(), box, resolutions);
    // Set before the scan is triggered, because directly connected slots run inside trigger() and
    // should already find the export running.
    link->setExportRunning(true);
    mUI.ui().actionScanStart->trigger();
}

void CqvPreviewUIWebExport::slotSetFinalStepWebExport()
{
    if (CqvStatusWidget* status = mUI.getStatusWidget())
        status->slotState(CqvProcessBase::getTranslatedStatus(10));
    CqvWebExportLink* link = CqvWebExportLink::link();
    if (!link) return;
    // The parameters go back only if an export was running, while the flag is cleared in either
    // case so that the next start signal gets through.
    if (link->isExportRunning()) link->overrideScanParameters();
    link->setExportRunning(false);
}

void CqvPreviewUIWebExport::slotClearObjectPtrWebservice()
{
    mShareDialog = nullptr;
}

void CqvPreviewUIWebExport::uploadSavedWebExport()
{
    CqvWebExportLink* link = CqvWebExportLink::link();
    if (!link || !link->isExportArmed()) return;
    const QString folder = stripFilePrefix(NqvSystem::getPrefsFolder()) + QStringLiteral("/Shares/");
    const CqvScanFrame* front = mUI.getFrontFrame();
    const QString name = front ? front->getName() : QString();
    QString path;
    const QStringList patterns = {QStringLiteral("*.tiff"), QStringLiteral("*.tif"), QStringLiteral("*.jpg"),
        QStringLiteral("*.jpeg"), QStringLiteral("*.jp2"), QStringLiteral("*.jpf"), QStringLiteral("*.psd"),
        QStringLiteral("*.pdf"), QStringLiteral("*.dng")};
    // The first image file whose name contains the front frame's name is taken. If none matches,
    // the path stays empty and is passed on as such.
    for (const QString& file : QDir(folder).entryList(patterns, QDir::Files))
        if (file.contains(name)) {
            path = folder + file;
            break;
        }
    link->uploadImage(path);
}

void CqvPreviewUIWebExport::cancelArmedWebExport()
{
    CqvWebExportLink* link = CqvWebExportLink::link();
    if (!link || !link->isExportArmed()) return;
    link->overrideScanParameters();
    link->disarm();
}
