// The Window menu's commands over all docks at once, the check of the fixed docks against the
// screen, the navigator's expand request and the options dialog.
#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "OptionsDialog/qvFilterInterfaceOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Scan/qvScanFrame.h"
#include "Window/qvDockWidget.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUISingleArchive.h"
#include "Window/qvPreviewUIWorkflow.h"
#include "Window/qvPreviewUIDocks.h"
#include "Window/qvScreenFitting.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QToolBar>

#include <algorithm>

namespace {

// The filter docks the commands arrange, in their order; the clone tool is left where the user put it.
const char* const kArrangedFilterDocks[] = {"Tormalux", "Gradation", "Histogram", "Neutral Pipette", "Mezwara",
    "Selective Color Correction", "Unsharp Masking", "Descreening", "Saturation", "Picture settings",
    "iQLR - Dust and Scratch Removal", "QLRx - Dust and Scratch Removal", "Plixara", "Global Color Correction",
    "Tonaquist"};

// The suffix is appended without a separator, so it must bring its own space or the letters that
// continue the name: "Navigator-Widget" and "s horizontal position ..." become "Navigator-Widgets
// horizontal position ...".
void logDockState(const QString& name, const char* suffix)
{
    qvDebug(QStringLiteral("CqvPreviewUI::checkDockWidgetStates() ") + name + QLatin1String(suffix));
}

} // namespace

// Logs what is unusual about one dock and, with repair set, moves a stray one back onto the
// screen. A null dock is only logged. An invisible dock is logged but still checked further.
void CqvPreviewUIDocks::checkDockWidgetStates(QWidget* dock, const QString& name, bool repair)
{
    if (!dock) {
        logDockState(name, " is not existing.");
        return;
    }
    if (!dock->isVisible()) logDockState(name, " is invisible.");
    auto* qdock = qobject_cast<QDockWidget*>(dock);
    // A QDockWidget is asked whether it floats, another widget whether it is a window of its own.
    // Docked widgets have coordinates relative to their parent, which can't be compared with the
    // screen.
    if (!(qdock ? qdock->isFloating() : dock->isWindow())) {
        logDockState(name, " is docked -- no geometry checks done.");
        return;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return;
    // Only the screen's size counts, not its origin: a dock left of or above a second screen
    // placed at negative coordinates counts as outside.
    const QRect screen = primary->geometry();
    QRect geometry = dock->geometry();
    bool outside = false;
    // Only the top left corner is tested, against a range that excludes the screen's width: on a
    // screen 1920 wide, 1919 is inside and 1920 outside. A dock that merely overhangs the right or
    // bottom edge passes.
    if (geometry.left() < 0 || geometry.left() >= screen.width()) {
        logDockState(name, "s horizontal position is outside the (current) screen.");
        outside = true;
    }
    if (geometry.top() < 0 || geometry.top() >= screen.height()) {
        logDockState(name, "s vertical position is outside the (current) screen.");
        outside = true;
    }
    // Both axes have been logged by now, so a check without repair still reports everything.
    if (!outside || !repair) return;
    fitRectOntoScreen(geometry, false);
    dock->setGeometry(geometry);
}

// Covers the window's own four docks, not the filter docks of the frames. Without a main floater
// its three docks are passed as null and get logged as not existing.
void CqvPreviewUIDocks::checkAllDockWidgetStates(bool repair)
{
    checkDockWidgetStates(mUI.getMainFloater() ? mUI.getMainFloater()->getNavigatorDock() : nullptr,
        QStringLiteral("Navigator-Widget"), repair);
    checkDockWidgetStates(mUI.getMainFloater() ? mUI.getMainFloater()->getDensitometerDock() : nullptr,
        QStringLiteral("Densitometer-Widget"), repair);
    checkDockWidgetStates(mUI.getMainFloater() ? mUI.getMainFloater()->getDimensionsDock() : nullptr,
        QStringLiteral("Frame Editor-Widget"), repair);
    checkDockWidgetStates(mUI.getStatusDock(), QStringLiteral("Scanner Status-Widget"), repair);
}

// Looks up each listed name in the front frame. A name with no open dock gives null, which the
// cast passes on, so the list holds open docks only, in the order of kArrangedFilterDocks.
QList<CqvDockWidget*> CqvPreviewUIDocks::collectOpenFilterDocks() const
{
    QList<CqvDockWidget*> docks;
    const CqvScanFrame* frame = mUI.getFrontFrame();
    if (!frame) return docks;
    for (const char* name : kArrangedFilterDocks)
        if (auto* dock = qobject_cast<CqvDockWidget*>(frame->getDockWidget(QLatin1String(name)))) docks.append(dock);
    return docks;
}

// The window's docks come first, then the front frame's filter docks. Null entries are left out
// here, which lets the callers use each pointer without a check.
QList<CqvDockWidget*> CqvPreviewUIDocks::arrangedDocks() const
{
    QList<CqvDockWidget*> docks;
    if (mUI.getMainFloater())
        for (CqvDockWidget* dock : {mUI.getMainFloater()->getNavigatorDock(),
                 mUI.getMainFloater()->getDensitometerDock(), mUI.getMainFloater()->getDimensionsDock()})
            if (dock) docks.append(dock);
    if (mUI.getStatusDock()) docks.append(mUI.getStatusDock());
    return docks + collectOpenFilterDocks();
}

void CqvPreviewUIDocks::slotAllWindowsVisible()
{
    if (!mUI.getMainFloater()) return;
    QPoint target = mUI.getMainFloater()->pos() + QPoint(417, 80);
    if (mUI.getMainFloater()->isMinimized()) mUI.getMainFloater()->showMaximized();
    auto* filterBar = mUI.getMainFloater()->findChild<QToolBar*>(QStringLiteral("doc_filter_TBR"));
    if (filterBar && filterBar->isFloating()) {
        filterBar->move(0, 53);
        filterBar->move(357, 97);
    }
    // Called without repair, so this only writes the log; the moves below do the arranging.
    checkAllDockWidgetStates(false);
    if (mUI.getStatusDock() && mUI.getStatusDock()->isFloating()) mUI.getStatusDock()->setFloating(false);
    // This list may hold null pointers, unlike arrangedDocks(), so the loop has to test for them.
    QList<CqvDockWidget*> cascade {mUI.getMainFloater()->getDimensionsDock(),
        mUI.getMainFloater()->getDensitometerDock(), mUI.getMainFloater()->getNavigatorDock()};
    cascade += collectOpenFilterDocks();
    for (CqvDockWidget* dock : cascade) {
        // A dock at the dock area's left edge is in its place.
        if (!dock || dock->pos().x() == 0) continue;
        if (dock->isExpanded()) dock->setExpanded(false);
        dock->move(target);
        // The target advances only for docks that were moved, so skipped ones leave no gap. With
        // the main floater at (100, 50) the first dock goes to (517, 130) and the second to (577,
        // 170).
        target += QPoint(60, 40);
    }
}

void CqvPreviewUIDocks::slotPutAllWindowsToDock()
{
    checkAllDockWidgetStates(false);
    for (CqvDockWidget* dock : arrangedDocks())
        if (dock->isFloating()) dock->setFloating(false);
}

// The four expand and collapse commands share this. A dock is touched only if its floating state
// matches and its expansion differs, so docks already in the wanted state get no call.
void CqvPreviewUIDocks::setExpandedWhere(bool floating, bool expanded)
{
    checkAllDockWidgetStates(false);
    for (CqvDockWidget* dock : arrangedDocks())
        if (dock->isFloating() == floating && dock->isExpanded() != expanded) dock->setExpanded(expanded);
}

void CqvPreviewUIDocks::slotExpandFloatingWindows()
{
    setExpandedWhere(true, true);
}

void CqvPreviewUIDocks::slotCollapseFloatingWindows()
{
    setExpandedWhere(true, false);
}

void CqvPreviewUIDocks::slotExpandDockWindows()
{
    setExpandedWhere(false, true);
}

void CqvPreviewUIDocks::slotCollapseDockWindows()
{
    setExpandedWhere(false, false);
}

void CqvPreviewUIDocks::slotSetNavigatorExpanded(bool inExpanded)
{
    CqvDockWidget* navigator = mUI.getMainFloater() ? mUI.getMainFloater()->getNavigatorDock() : nullptr;
    if (!navigator || navigator->isExpanded() == inExpanded) return;
    // The preview opens it for its 1:1 view, not the user: the column is not scrolled up to it,
    // and what the column shows stays in its place while the navigator above grows or shrinks,
    // so that the panel the user works in stays in sight.
    const bool inColumn = !navigator->isFloating() && navigator->isVisible();
    // Scroll position and height have to be read before the change, as the correction below is
    // worked out from both.
    const int position = mUI.getMainFloater()->getScrollPosition();
    const int before = navigator->height();
    {
        // Listeners of the navigator hear nothing of this change. The inner scope ends the block
        // before the scroll position is set.
        const QSignalBlocker quiet(navigator);
        navigator->setExpanded(inExpanded);
    }
    // A floating or hidden navigator takes no room in the column, so there is nothing to
    // compensate.
    if (!inColumn) return;
    mUI.getMainFloater()->setScrollPosition(position);
    // The column scrolls by as much as the navigator's height changed. At position 200, growing
    // from 100 to 260 gives 360; at position 50, shrinking from 260 to 100 would give -110, which
    // is held at 0.
    mUI.getMainFloater()->setScrollPosition(std::max(0, position + navigator->height() - before));
}

void CqvPreviewUIDocks::slotOptions()
{
    // Taken before the dialog runs, to tell afterwards whether the number of tasks changed there.
    const int tasksBefore = CqvSingleton<CqvRWSOptions>::instance().getTaskCount();
    {
        // The dialog lives only in this inner scope, so it and its signal connection are gone
        // before the window is brought up to date below.
        CqvFilterInterfaceOptions dialog;
        connect(&mUI, &CqvPreviewUI::signalUpdateSACSetting, &dialog,
            &CqvFilterInterfaceOptions::slotUpdateSACSettings);
        CqvPreviewArea* area = mUI.getPreviewArea();
        dialog.execOptionsDialog(mUI.getMainFloater(), area ? &area->getScannerHelper() : nullptr,
            mUI.singleArchive().originalActions(), mUI.singleArchive().posNegActions(),
            mUI.singleArchive().colorModeActions(), mUI.singleArchive().frameFindingActions(),
            mUI.singleArchive().frameSettingsActions(), false, CqvFilterInterfaceOptions::PageLastSelected);
    }
    if (mUI.getMainFloater()) mUI.getMainFloater()->updateScrollAnimationDuration();
    if (CqvSingleton<CqvRWSOptions>::instance().getTaskCount() != tasksBefore)
        mUI.workflow().fillRoutewiseDestMenu();
    if (CqvSingleton<CqvFilterOptions>::instance().isSACModeActive()) emit mUI.signalShowSACDialog(false);
}
