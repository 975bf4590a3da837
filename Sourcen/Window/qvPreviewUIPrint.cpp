// The print command of the scanning window: the print-layout window over the preview's frames.
#include "Window/qvPreviewUIPrint.h"

#include "Window/qvPreviewUI.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Dialog/qvGuiHelpers.h"
#include "Window/qvJobManagerUI.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Window/qvPreviewManager.h"
#include "Preview/Tools/qvPrintLayoutAdapter.h"
#include "Preview/Tools/qvPrintLayoutFactory.h"
#include "Window/qvDockWidget.h"
#include "Window/qvMainFloater.h"
#include "Window/qvNonDockableDockWidget.h"

#include <QtPrintSupport/QPrinterInfo>
#include <QtWidgets/QAction>

namespace {

// The layout as the window asks it to rebuild, show and close.
CqvPrintLayoutAdapter* layoutOf(QObject* layout)
{
    return dynamic_cast<CqvPrintLayoutAdapter*>(layout);
}

} // namespace

namespace {

CqvPreviewUIPrint::DefaultPrinterQuery& printerQuery()
{
    static CqvPreviewUIPrint::DefaultPrinterQuery query;
    return query;
}

// The preview shows less than `fraction` of the front frame's zoom rectangle in both directions.
bool isZoomedIntoFrontFrame(const CqvPreviewArea& area, double fraction)
{
    const CqvRectD frame = area.zoom().getFrontFrameZoomRect();
    const CqvRectD shown = area.zoom().getVisibleAreaInches();
    if (frame.width() <= 0.0 || frame.height() <= 0.0) return false;
    return shown.width() / frame.width() < fraction && shown.height() / frame.height() < fraction;
}

// Its dock's close takes the job manager down with it (the window's close handler).
void closeJobManagerWindow(CqvJobManagerUI* jobs)
{
    if (jobs && jobs->getDock()) jobs->getDock()->close();
}

} // namespace

CqvPreviewUIPrint::CqvPreviewUIPrint(CqvPreviewUI& ui) : mUI(ui) { }

CqvPreviewUIPrint::~CqvPreviewUIPrint() = default;

void CqvPreviewUIPrint::setDefaultPrinterQuery(DefaultPrinterQuery query)
{
    printerQuery() = std::move(query);
}

bool CqvPreviewUIPrint::hasDefaultPrinter()
{
    if (printerQuery()) return printerQuery()();
    return !QPrinterInfo::defaultPrinter().isNull();
}

void CqvPreviewUIPrint::slotPaginor()
{
    CqvPreviewArea* area = mUI.getPreviewArea();
    if (!area) return;
    if (!hasDefaultPrinter()) {
        showMessageBox(nullptr, CqvPreviewUI::tr("Paginor"), CqvPreviewUI::tr("No default printer found."),
            QString(), QString::fromLatin1(kWarningIconPath));
        return;
    }
    // The layout cuts its pictures out of the preview's image. A file opened from the light
    // table shows the light table's picture until its preview has been read, and the layout's
    // page came out white: the preview is read first and the command runs again when it is
    // complete (once; a preview that reads nothing does not hold printing back).
    disconnect(area, &CqvPreviewArea::signalPrescanComplete, this, &CqvPreviewUIPrint::slotPaginor);
    disconnect(area, &CqvPreviewArea::signalPrescanError, this, &CqvPreviewUIPrint::slotPaginor);
    if (NqvSystem::isImageFileMode() && !mPrintWaitsForPreview && area->bitmaps().getInBitmapValidRegion().isEmpty()
        && mUI.ui().actionPrescanStart->isEnabled()) {
        mPrintWaitsForPreview = true;
        connect(area, &CqvPreviewArea::signalPrescanComplete, this, &CqvPreviewUIPrint::slotPaginor,
            Qt::UniqueConnection);
        connect(area, &CqvPreviewArea::signalPrescanError, this, &CqvPreviewUIPrint::slotPaginor,
            Qt::UniqueConnection);
        mUI.ui().actionPaginor->setEnabled(false);
        mUI.ui().actionPrescanStart->trigger();
        return;
    }
    mPrintWaitsForPreview = false;
    // Noted before the job manager is closed below, and kept over the wait for the zoom:
    // closing the layout window brings it back.
    if (!mPrintWaitsForZoom) mJobManagerOpenAtPrint = mUI.getJobManagerUI() != nullptr;
    closeJobManagerWindow(mUI.getJobManagerUI());
    if (CqvDockWidget* editor = mUI.getMainFloater() ? mUI.getMainFloater()->getDimensionsDock() : nullptr) {
        editor->setFloating(false);
        editor->setExpanded(false);
        editor->show();
    }
    // The layout takes the frames as the preview shows them: zoomed in, it first waits for the
    // preview to show the whole front frame.
    if (isZoomedIntoFrontFrame(*area, 0.99)) {
        area->zoom().slotZoomToFrontFrame();
        connect(area, &CqvPreviewArea::signalScanFramesUpdated, this, &CqvPreviewUIPrint::slotPaginor,
            Qt::UniqueConnection);
        mUI.ui().actionPaginor->setEnabled(false);
        mPrintWaitsForZoom = true;
        return;
    }
    mPrintWaitsForZoom = false;
    disconnect(area, &CqvPreviewArea::signalScanFramesUpdated, this, &CqvPreviewUIPrint::slotPaginor);
    if (!mPaginorAdapter) {
        CqvPrintLayoutAdapter* adapter = createPrintLayout(area, &mUI);
        if (!adapter) return;
        auto* layout = dynamic_cast<QObject*>(adapter);
        if (!layout) {
            qvDebug("CqvPreviewUI::slotPaginor : the print layout is no QObject");
            delete adapter;
            return;
        }
        mPaginorAdapter = layout;
        connect(layout, SIGNAL(printRequested()), &mUI, SIGNAL(signalPrintRequested()));
        if (mUI.getMainFloater()) {
            // The scanning window rests while the layout window is open, and closing it closes the layout too.
            connect(layout, SIGNAL(visibilityChanged(bool)), mUI.getMainFloater(), SLOT(setDisabled(bool)));
            connect(mUI.getMainFloater(), &CqvMainFloater::signalClose, layout,
                [adapter] { adapter->closeWindow(); });
        }
        connect(layout, SIGNAL(visibilityChanged(bool)), this, SLOT(slotPaginorToggled(bool)));
        if (CqvPreviewManager* manager = mUI.getPreviewManager()) {
            manager->setPrintLayoutAdapter(adapter);
            // The manager keeps a plain pointer: it must not outlive the layout.
            connect(layout, &QObject::destroyed, manager, [manager] { manager->setPrintLayoutAdapter(nullptr); });
        }
    }
    // Every opening starts again from the preview's current frames.
    CqvPrintLayoutAdapter* adapter = layoutOf(mPaginorAdapter);
    adapter->updateLayout();
    adapter->showWindow();
    if (!mUI.ui().actionPaginor->isEnabled()) mUI.ui().actionPaginor->setEnabled(true);
}

void CqvPreviewUIPrint::slotPaginorToggled(bool visible)
{
    // The job manager gives the layout window the room while it is open.
    const bool reopen = !visible && mJobManagerOpenAtPrint;
    mUI.slotShowJobs(reopen);
    if (!reopen) closeJobManagerWindow(mUI.getJobManagerUI());
}
