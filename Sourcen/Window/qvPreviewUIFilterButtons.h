#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

class CqvPreviewUI;
class CqvScanFrame;
class QAction;

// The filter actions' buttons and their links to the preview: the On/Off pictures after the front
// frame's filters, the iQLR action and the two Quorra colour modes, the automatic tone adjustments
// on the auto tool button, the manual-focus hint, the links from a dock to the preview's tools and
// the switch of a defect dock between its layers. The window controller builds it at construction
// and hands it itself.
class CqvPreviewUIFilterButtons : public QObject
{
    Q_OBJECT

public:
    explicit CqvPreviewUIFilterButtons(CqvPreviewUI& ui);

    // The front frame's filter changes the image and is not at its defaults.
    bool isFilterInUse(const QString& controlId, int dialogNumber) const;
    // The On or Off picture of the action's "OnOff" twin for the action, or with `onButton`
    // for the tool button that shows it.
    void setFilterActionOnOff(QAction* action, bool on, bool onButton);
    void updateIQLRActionVisibility();
    void updateQuorraColorActions();

public slots:
    void slotUpdateAutoPip();
    void slotAdaptAutoPip(QAction* autoAction);
    void slotAutoAction(QAction* autoAction);
    void slotShowManualFocusWarning();
    void slotSyncFilterActionButtons();
    void slotShowFilterParameterInPreview(QString controlId, int dialogNumber, CqvScanFrame* const scanFrame);
    void slotSwitchToLayer(int layer, QString baseControlId, QString layerText);
    void slotSwitchQLRiQLRExpert();

private:
    // Shows the automatic on every tool button that shows it, with the icon of `preset`.
    void showAutoAction(QAction* action, int preset);

    CqvPreviewUI& mUI;
};
