// The workflow wizard's panel: the source and task selectors with their menus, the progress
// plane, the assistant dock and the auto tool button. Placeholder bodies until the panel lands.
#include "Dialog/qvPreviewUI.h"

#include <QtWidgets/QMenu>

void CqvPreviewUI::fillRoutewiseSources(const std::vector<int>&) { }
void CqvPreviewUI::fillRoutewiseDestMenu() { }
void CqvPreviewUI::updateDestMenuVisibility() { }
QString CqvPreviewUI::elideSelectorText(const QString& text) { return text; }
void CqvPreviewUI::setWorkflowSelectorsEnabled(bool) { }
void CqvPreviewUI::setWorkflowSelectorsVisible(bool) { }
void CqvPreviewUI::applyWorkflowPanelState(bool) { }
void CqvPreviewUI::showRoutewiseAssistant() { }
void CqvPreviewUI::showWorkflowStepText(QAction*) { }
void CqvPreviewUI::updateAutoToolButton() { }
void CqvPreviewUI::setAutoToolButtonAction(QAction*) { }
void CqvPreviewUI::slotSyncWorkflowPlane(uint) { }
void CqvPreviewUI::slotHighlightCurrentSourceMenuAction() { }
void CqvPreviewUI::slotHighlightCurrentDestMenuAction(QMenu*) { }
