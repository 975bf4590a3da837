#pragma once

#include "Filters/qvFilterInterfacePreview100.h"

#include <QtCore/QPointer>
#include <QtCore/QString>

#include <string>

class CqvCloneProtocolModel;
class CqvFilterCloneTool;
class CqvSlider;

// The clone-tool panel: brush radius, hardness and opacity, the clone protocol (the strokes
// painted so far as a strip of numbered steps that switch them off and on), the full-area
// exact preview that the clone tool needs, and the reset. A changed value goes into the filter
// at once as a one-key parameter set and is announced with signalFilterParameterChanged; a
// slider drag is one undo step.
//
// The colour server carries the same form without the protocol: no model is made and the
// protocol strip stays empty. GUI thread only.
class CqvFilterInterfaceCloneTool : public CqvFilterInterfacePreview100
{
    Q_OBJECT

public:
    // The filter action that ends the preview area's clone-tool mouse mode.
    static constexpr int actionCloneTool = 41;

    // With the protocol unless this is the colour server.
    explicit CqvFilterInterfaceCloneTool(CqvFilterCloneTool* filter);
    CqvFilterInterfaceCloneTool(CqvFilterCloneTool* filter, bool withProtocol);
    ~CqvFilterInterfaceCloneTool() override;

    // Builds the form once; later calls return the widget while it exists.
    QWidget* getWidget(int dialogNumber) override;
    void updateFromFilter() override;
    void updatePreviewModeText(bool exactPreviewOn, bool exactPreviewShown, bool visibleAreaOnly) override;
    void updatePreviewModeControls(bool exactPreviewOn, bool visibleAreaEnabled, bool fullAreaEnabled) override;

    // Enables or greys the protocol view (the filter calls it when the tool is switched).
    void enableProtocolView(bool enabled);
    // Radius, hardness, opacity and mask ID from the filter; an output whose key is missing
    // stays unchanged. True only when all four were there.
    bool getCloneParameters(int& radius, int& hardness, int& opacity, QString& maskId) const;
    CqvCloneProtocolModel* getProtocolModel() const { return mProtocolModel; }

signals:
    void signalSetOpacity(int value);
    void signalSetRadius(int value);
    void signalSetHardness(int value);

public slots:
    void slotSetRadius(int value);
    void slotSetHardness(int value);
    void slotSetOpacity(int value);
    void slotSetParams(QString inControlIdRef, CqvParameterSet inParamSetRef) override;

private slots:
    void slotResetToFilterDefaults(bool);
    // The dock destroyed the widget: the panel forgets it and its sliders.
    void slotClearObjectPtrLevel0();
    void slotPreview100FullAreaButtonPressed() override;
    void slotSliderHardnessPressed();
    void slotSliderOpacityPressed();
    void slotSliderRadiusPressed();
    void slotSliderReleased();

private:
    void setIntParameter(const char* key, int value);
    // Shows the brush of the three sliders' values as the cursor of `pressed`.
    void showBrushCursor(CqvSlider* pressed, bool withStamp);

    CqvFilterCloneTool* mFilter = nullptr;
    const bool mWithProtocol;
    QObject* mWidget = nullptr;
    // Borrowed from the widget, which the dock owns: guarded, and never deleted here.
    QPointer<CqvSlider> mRadiusSlider;
    QPointer<CqvSlider> mOpacitySlider;
    QPointer<CqvSlider> mHardnessSlider;
    CqvCloneProtocolModel* mProtocolModel = nullptr;
};
