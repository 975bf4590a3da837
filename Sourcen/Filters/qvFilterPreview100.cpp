/*
 * Holds the exact-preview state and turns incoming parameter sets into change reports: a value is
 * taken only when its key is there and differs, and the result says whether anything moved.
 * Subclasses call these methods from their own and add their values. The panel is created by the
 * subclass but owned and deleted here.
 */
#include "Filters/qvFilterPreview100.h"

#include "Base/qvParameterSet.h"
#include "Control/qvFilterInterfaceBase.h"

#include <cmath>

namespace {
// Takes the key's value when it is there and differs; true when it did.
bool takeFlag(const CqvParameterSet& parameters, const char* key, bool& member)
{
    if (!parameters.contains(key)) return false;
    // Starts from the old value, so that a getValue that writes nothing leads to no change.
    bool value = member;
    parameters.getValue(key, value);
    if (value == member) return false;
    member = value;
    return true;
}
} // namespace

CqvFilterPreview100::CqvFilterPreview100(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterBase(controlId, cancelFlag)
{ }

CqvFilterPreview100::~CqvFilterPreview100()
{
    delete m_panel;
    m_panel = nullptr;
}

void CqvFilterPreview100::setPanel(CqvFilterInterfaceBase* panel)
{
    // Setting the same panel again must not delete it.
    if (panel != m_panel) delete m_panel;
    m_panel = panel;
}

bool CqvFilterPreview100::setParameterHelper(const CqvParameterSet& parameters, bool full)
{
    bool changed = false;
    if (full) {
        const float current = float(m_scaleFactor);
        float given = current;
        if (parameters.contains("ScaleFactor")) {
            double value = 0.0;
            parameters.getValue("ScaleFactor", value);
            given = float(value);
        }
        // Compared in single precision; a value that is not a number always counts as a change.
        if (given != current || std::isnan(given) || std::isnan(current)) {
            m_scaleFactor = double(given);
            changed = true;
        }
        changed = takeFlag(parameters, "PostProcessingMode", m_postProcessingMode) || changed;
    }
    bool modeChanged = takeFlag(parameters, "Preview100", m_preview100);
    // takeFlag stands before the ||, so that its flag is taken even when the first one changed.
    modeChanged = takeFlag(parameters, "Preview100FullArea", m_preview100FullArea) || modeChanged;
    changed = takeFlag(parameters, "CmdMouseZoom", m_mouseZoomCommand) || changed || modeChanged;
    // Called last, when all flags already hold their new values.
    if (modeChanged) previewModeChanged();
    return changed;
}

void CqvFilterPreview100::resetToDefaults()
{
    m_preview100 = false;
    m_preview100FullArea = false;
    m_mouseZoomCommand = false;
    m_runInProgress.store(false);
}

void CqvFilterPreview100::getParameter(CqvParameterSet& parameters) const
{
    if (m_runInProgress.load()) return;
    parameters.setValue("ScaleFactor", m_scaleFactor);
    parameters.setValue("Preview100", m_preview100);
    parameters.setValue("Preview100FullArea", m_preview100FullArea);
    parameters.setValue("CmdMouseZoom", m_mouseZoomCommand);
    parameters.setValue("PostProcessingMode", m_postProcessingMode);
}

CqvFilterInterfaceBase* CqvFilterPreview100::getInterface()
{
    return m_panel;
}

bool CqvFilterPreview100::supportsBlackList() const
{
    return true;
}

void CqvFilterPreview100::previewModeChanged() { }
