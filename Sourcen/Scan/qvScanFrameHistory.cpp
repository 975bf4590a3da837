// The frame's history counts, which switch the filter panels on and off as history entries are
// applied and undone.
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameUndo.h"

#include "Base/qvLogFile.h"
#include "Control/qvControlId.h"
#include "Scan/qvFramePreviewLink.h"
#include "Scan/qvHistoryFilterNames.h"

namespace {
// A panel the user holds is left as it is.
bool switchable(const CqvDockWidget* panel)
{
    return panel && !framePreviewLink().isAutoActivateSuppressed(panel);
}

void switchOnOff(CqvDockWidget* panel, bool on)
{
    if (framePreviewLink().isActive(panel) != on) framePreviewLink().slotToggleActive(panel);
}
} // namespace

void CqvScanFrameUndo::increaseHistoryCommandCount(int filterName)
{
    ++mHistoryCounts[filterName];
    updatePanelActivation(filterName);
}

void CqvScanFrameUndo::decreaseHistoryCommandCount(int filterName)
{
    --mHistoryCounts[filterName];
    updatePanelActivation(filterName);
}

void CqvScanFrameUndo::setHistoryCommandCount(int filterName, int value)
{
    mHistoryCounts[filterName] = value;
    updatePanelActivation(filterName);
}

int CqvScanFrameUndo::getHistoryCommandCount(int filterName)
{
    return mHistoryCounts[filterName];
}

void CqvScanFrameUndo::updatePanelActivation(int filterName)
{
    // The picture settings are never switched by the history.
    if (filterName == kHistoryPictureSettings) return;
    const auto count = [this](int name) { return mHistoryCounts.value(name, 0); };
    // Automatic adjustments and the pipette belong to the histogram and gradation panels. A
    // count that falls to 0 switches a panel off; it never switches an inactive one on.
    if (filterName == kHistoryAutomatic || filterName == kHistoryHistogram || filterName == kHistoryPipette) {
        CqvDockWidget* histogram = getDockWidgetFromFilterName(kHistoryHistogram);
        if (switchable(histogram))
            switchOnOff(histogram,
                count(kHistoryHistogram) != 0 || count(kHistoryPipette) != 0 || count(kHistoryAutomatic) != 0);
        if (filterName != kHistoryAutomatic) return;
    }
    if (filterName == kHistoryAutomatic || filterName == kHistoryGradation) {
        CqvDockWidget* gradation = getDockWidgetFromFilterName(kHistoryGradation);
        if (switchable(gradation))
            switchOnOff(gradation, count(kHistoryGradation) != 0 || count(kHistoryAutomatic) != 0);
        return;
    }
    CqvDockWidget* panel = getDockWidgetFromFilterName(filterName);
    if (!panel) return;
    const int n = count(filterName);
    if (n < 0 || (n > 0 && framePreviewLink().isActive(panel))) return;
    // The Mezwara panel is never switched by the history.
    if (framePreviewLink().isAutoActivateSuppressed(panel) || filterName == kHistoryMZWR) return;
    switchOnOff(panel, n > 0);
}

void CqvScanFrameUndo::showPanelOfFilterName(int filterName)
{
    CqvDockWidget* panel = getDockWidgetFromFilterName(filterName);
    if (!panel) return;
    const CqvFramePreviewLink& panels = framePreviewLink();
    for (CqvDockWidget* other : panels.siblingFilterPanels(panel))
        if (other != panel && panels.isMarked(other)) panels.setMarked(other, false);
    panels.setMarked(panel, true);
    panels.setExpanded(panel, true);
}

QAction* CqvScanFrame::getPipetteAction(const QString& controlID, bool* checked) const
{
    const CqvFramePreviewLink& panels = framePreviewLink();
    CqvDockWidget* dock = panels.asFilterPanel(getDockWidget(NqvControlId::getDialogName(controlID, 0)));
    QAction* action = dock ? panels.getActivateAction(dock) : nullptr;
    if (checked) *checked = action && panels.isActive(dock);
    return action;
}
