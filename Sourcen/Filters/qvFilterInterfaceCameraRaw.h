#pragma once

#include "Control/qvFilterInterfaceBase.h"

class CqvFilterCameraRaw;

// The camera-raw panel: a "Camera settings" section that opens and closes and holds no
// controls yet. The open state outlives the widgets, so the next widget opens as the last one
// was left.
class CqvFilterInterfaceCameraRaw : public CqvFilterInterfaceBase
{
    Q_OBJECT

public:
    explicit CqvFilterInterfaceCameraRaw(CqvFilterCameraRaw* filter);
    ~CqvFilterInterfaceCameraRaw() override;

    // Dialog 0: the open-close button, the closed section's label and the open section's group
    // box; any other number gives the bare container. The caller owns the widget.
    QWidget* getWidget(int dialogNumber) override;
    bool isShowingSettings() const { return mShowSettings; }

signals:
    void signalShowSettings();
    void signalHideSettings();

public slots:
    void slotShowSettings(bool show);

private:
    CqvFilterCameraRaw* mCameraRawFilter = nullptr;
    bool mShowSettings = true;
};
