#pragma once

#include "Control/qvFilterInterfaceBase.h"

class CqvFilterPreview100;
class QAbstractButton;
class QCheckBox;
class QLabel;

// The panel base of the exact-preview filters: shows the exact-preview state of its filter (a
// mode text, the three mode buttons and a warning sign) and asks the preview, through the
// control, to switch it. The preview answers with the new state through slotSetParams.
class CqvFilterInterfacePreview100 : public CqvFilterInterfaceBase
{
    Q_OBJECT

public:
    // The button codes of signalRegisterFilterAction.
    static constexpr int actionPreview100 = 16;
    static constexpr int actionPreview100FullArea = 17;
    static constexpr int actionPreview100Off = 18;

    explicit CqvFilterInterfacePreview100(CqvFilterPreview100* filter);
    ~CqvFilterInterfacePreview100() override;

    CqvFilterPreview100* getPreviewFilter() const { return m_previewFilter; }
    void updatePreviewMode() override;
    // Sets the filter's changed flag and emits signalUpdate, after a value was written into
    // the filter.
    void markChangedAndUpdate();

    virtual void updatePreviewModeText(bool on, bool shown, bool visibleAreaOnly);
    virtual void updatePreviewModeControls(bool on, bool normal, bool fullArea);

signals:
    void signalSetPreviewModeText(QString text);
    void signalSetWarningSignVisible(bool visible);
    void signalSetNormalPreviewMode(bool enabled);
    void signalSetFullAreaPreviewMode(bool enabled);
    void signalSetNoPreviewMode(bool enabled);
    void signalStartWarningAnimation();
    void signalSetFullAreaButtonVisible(bool visible);

protected slots:
    virtual void slotPreview100ButtonPressed();
    virtual void slotPreview100FullAreaButtonPressed();
    void slotOff100ButtonPressed();

protected:
    // The exact-preview part of a concrete panel's getWidget: the mode label shows the text,
    // the warning label plays the warning animation, the buttons follow the mode signals and
    // send their actions, and the check box switches the automatic exact preview of the
    // filter type. Null widgets are left out.
    void connectPreviewControls(QLabel* modeLabel, QLabel* warningLabel, QAbstractButton* normalButton,
        QAbstractButton* fullAreaButton, QAbstractButton* offButton, QCheckBox* autoPreview);

private:
    CqvFilterPreview100* m_previewFilter = nullptr;
};
