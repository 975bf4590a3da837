#include "Window/qvPreviewManager.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Bitmaps/qvPreviewAreaPreviewRequests.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include "Base/qvLogFile.h"
#include "Dialog/qvGuiHelpers.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvRWSOptions.h"
#include "OptionsDialog/qvFilterInterfaceOptions.h"
#include "Scan/qvScanFrame.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIToolBars.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QAction>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

// Image automatics, the gradation's pipettes and the automatic frame inset of the front frame.

namespace {
// The automatics types that stand for no automatics: none, and the separator of the menu.
bool isNoAutomatics(int type)
{
    return type == 0 || type == 19;
}

constexpr int kAutomaticsReset = 3;

// The action that the tool bar's automatics button shows: the default action of the first tool
// button that carries one of the group's actions.
QAction* toolButtonDefaultAction(const QActionGroup& group)
{
    for (QAction* action : group.actions())
        for (QWidget* widget : action->associatedWidgets())
            if (auto* button = qobject_cast<QToolButton*>(widget))
                if (button->defaultAction()) return button->defaultAction();
    return nullptr;
}
} // namespace

void CqvPreviewManager::slotAutoPip(QAction* autoAction)
{
    CqvScanFrame* front = mPreviewArea.getFrontFrame();
    // Automatics computed while the frame's preview is being processed would see a stale image.
    if (front && front->isBusy()) return;
    QAction* action = autoAction ? autoAction : qobject_cast<QAction*>(sender());
    if (!action) {
        // A change of the options' automatics settings repeats what the tool bar's button shows.
        QActionGroup* group = mPreviewUI ? mPreviewUI->findActionGroup(QStringLiteral("actiongrpauto")) : nullptr;
        if (!group) {
            qvDebug("CqvPreviewManager::slotAutoPip : Error: Cannot find child actiongrpauto!");
            return;
        }
        action = toolButtonDefaultAction(*group);
        if (!action) return;
    }
    const int type = action->data().toInt();
    const bool alt = QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier);
    if (!alt && isNoAutomatics(type)) return;
    if (!alt && type != kAutomaticsReset) {
        // The warning about a small preview would only come for a whole, unzoomed preview of a
        // flatbed's single original, unless the user switched it off.
        CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
        if (!o.getNoNagWarningImageAutomatics() && o.getScanMode() != 9 && !o.isFilmScanner()
            && !o.getMultiImageScanner() && !CqvSingleton<CqvRWSOptions>::instance().isActive()
            && !mPreviewArea.zoom().isZoomed(0.0) && mPreviewArea.previewRequests().isPreviewTooSmallForAutomatics()
            && !showDetailedWarning(messageParent(), tr("Warning"),
                tr("Current preview is too small to achieve optimal results!"),
                tr("Please consider zooming in and re-applying the image automatics.")))
            o.setNoNagWarningImageAutomatics(true);
        if (front) {
            front->applyAutoAdjustAction(type, action->text(), action->icon());
            mPreviewArea.previewRequests().applyAutoAdjust(CqvFilterOptions::automaticsForType(type));
        }
        // The tool bar's automatics button shows the automatic the user chose last.
        if (mPreviewUI)
            mPreviewUI->toolBars().setDefaultActionOfButtons(
                action, CqvFilterInterfaceOptions::imageAutomaticsIcon(unsigned(type)), action->text());
        return;
    }
    if (!front) return;
    front->setAutoAdjustIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/Reset.svg")));
    front->setAutoAdjustLabel(action->text());
    mPreviewArea.previewRequests().resetAutomatics();
}

void CqvPreviewManager::slotManPip(QAction* manPipAction)
{
    if (!manPipAction) return;
    // Black, mid and white pipette of the gradation: the preview area's mouse tools 6, 7 and 9.
    static const int kTools[] = {6, 7, 9};
    const int value = manPipAction->data().toInt();
    if (value < 1 || value > 3) return;
    mPreviewArea.filterActions().setFilterAction(QStringLiteral("qvGradation"), kTools[value - 1]);
}

void CqvPreviewManager::slotAutoFrameInsetUpdate()
{
    if (CqvScanFrame* front = mPreviewArea.getFrontFrame()) front->updateAutoFrameInset();
    if (QWidget* widget = mPreviewUI ? mPreviewUI->getMainWidget() : nullptr) widget->update();
}
