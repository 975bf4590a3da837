// What the job manager asks of a frame: its automatic-adjustment badge and the settings that
// its copy and paste carries from one frame to another.

#include "Control/qvControl.h"
#include "Control/qvFilterBase.h"
#include "Options/qvMotiveCode.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameScanType.h"

int CqvScanFrame::getMotiveCode() const
{
    const CqvControl* control = getControl();
    const CqvFilterBase* gradation = control ? control->getFilter(QStringLiteral("qvGradation")) : nullptr;
    if (!gradation || (!gradation->isActiveForLevel(0) && !gradation->isActiveForLevel(1))) return 0;
    CqvParameterSet parameters;
    gradation->getParameter(parameters);
    int performedAutoPip = 0;
    int motive = 0;
    parameters.getValue("PerformedAutoPip", performedAutoPip);
    parameters.getValue("Motive", motive);
    return motiveCodeFromAutoAdjust(performedAutoPip, motive);
}

void CqvScanFrame::resetGradation()
{
    CqvControl* control = getControl();
    if (!control) return;
    const QString id = QStringLiteral("qvGradation");
    CqvParameterSet automatics;
    automatics.setValue("PerformedAutoPip", 0);
    automatics.setValue("Motive", 1);
    automatics.setValue("IsImageAutomaticsUsed", false);
    // The control's filter is written directly: the filter's panel, which otherwise applies
    // what the frame sends, is open only for the front frame, and the frames of the job list
    // have none. The panel still hears the same values.
    for (const CqvParameterSet& set :
        {getScanFrameInfo().getDefaultParameters(id, 0), getScanFrameInfo().getDefaultParameters(id, 1), automatics}) {
        control->setFilterParameter(id, set);
        sendParamsToFilter(CqvQString(id), set);
    }
}

void CqvScanFrame::copySettingsFrom(const CqvScanFrame& source)
{
    if (&source == this) return;
    setName(source.getName());
    setAreaInches(source.getAreaInches());
    setScale(source.getScale(), false);
    mScanType->setColorModeAndBitDepthSilently(source.getColorMode(), source.getBitDepth());
    setOutResDPI(source.getOutResDPI(), false);
    mGeometry->setPrintResDPI(source.geometry().getPrintResDPI());
}
