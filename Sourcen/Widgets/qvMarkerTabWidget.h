#pragma once

#include <QtWidgets/QTabWidget>

// A tab widget whose tabs from 1 on act as on/off markers: a click on a tab activates its
// marker, a second click deactivates it; tab 0 never becomes current by a click and clears
// the marker.
class CqvMarkerTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit CqvMarkerTabWidget(QWidget* parent = nullptr);

    // Watches the tab bar's presses; call it once the tabs exist.
    void initTabClicker();
    int activeMarker() const { return mActiveMarker; }

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void signalTabActivated(int index);
    void signalTabClicked(int index);

public slots:
    // -1 or the active marker deactivates; another tab's index activates it.
    void slotDeActivateTab(int index);

private:
    int mActiveMarker = -1;
};
