#pragma once

#include "Control/qvFilterBase.h"

#include <atomic>

// The base of the filters whose result depends on the resolution (sharpening, grain,
// descreening, dust removal, the clone tool): it carries the exact-preview state, computed at
// the scan resolution on the visible area or on the whole frame, as filter parameters, so that
// the state is stored and copied with the other parameters.
//
// The scale factor only ever holds single-precision values: the preview hands it over as a
// float, and comparing in double would see a change where there is none.
class CqvFilterPreview100 : public CqvFilterBase
{
    Q_OBJECT

public:
    CqvFilterPreview100(const QString& controlId, std::atomic<bool>* cancelFlag);
    ~CqvFilterPreview100() override;

    // With `full` false (the control, clones, presets) only the three preview flags are taken;
    // the scale factor and the post-processing mode come from the panel alone.
    bool setParameterHelper(const CqvParameterSet& parameters, bool full) override;
    // The preview flags and the run state; scale factor and post-processing mode stay.
    void resetToDefaults() override;
    // Nothing while a run is in progress.
    void getParameter(CqvParameterSet& parameters) const override;
    CqvFilterInterfaceBase* getInterface() override;
    bool supportsBlackList() const override;
    // Called when the exact preview or its full-area mode changed.
    virtual void previewModeChanged();

    double getScaleFactor() const { return m_scaleFactor; }
    bool isPostProcessingMode() const { return m_postProcessingMode; }
    bool isPreview100() const { return m_preview100; }
    bool isPreview100FullArea() const { return m_preview100FullArea; }
    bool isMouseZoomCommand() const { return m_mouseZoomCommand; }
    bool isRunInProgress() const { return m_runInProgress.load(); }

protected:
    // Set by the subclass's setupForRun, cleared by its afterRun.
    void setRunInProgress(bool running) { m_runInProgress.store(running); }
    // The filter owns the panel from here on.
    void setPanel(CqvFilterInterfaceBase* panel);
    CqvFilterInterfaceBase* getPanel() const { return m_panel; }
    // For subclasses that also take the two values from the control, clones and presets.
    void setScaleFactor(double factor) { m_scaleFactor = double(float(factor)); }
    void setPostProcessingMode(bool on) { m_postProcessingMode = on; }

private:
    double m_scaleFactor = 1.0;
    // Read by getParameter on the main thread while the control thread sets it.
    std::atomic<bool> m_runInProgress {false};
    bool m_postProcessingMode = false;
    bool m_preview100 = false;
    bool m_preview100FullArea = false;
    bool m_mouseZoomCommand = false;
    CqvFilterInterfaceBase* m_panel = nullptr;
};
