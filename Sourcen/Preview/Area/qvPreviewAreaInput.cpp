// The area's faces over its input part: the widget, the fixed points under the pointer, the
// fixed frame size of the wizard's task, and the frames the trackers make.
#include "Preview/Area/qvPreviewArea.h"
#include "Base/qvSingleton.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Host/qvPreviewAreaHost.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameGeometry.h"
#include "Scan/qvScanFrameInfo.h"

CqvDensitometer* CqvPreviewArea::findFixedDensitometerNear(
    const CqvPointD& point, double tolerance, const CqvDensitometer* excluded) const
{
    return mMouse->findFixedDensitometerNear(point, tolerance, excluded);
}

bool CqvPreviewArea::isFixedFrameSizeLocked() const
{
    // The editor mirrors the front frame's locks both ways: both output sizes locked is a
    // fixed frame size. It holds only while the wizard's task asks for one.
    const CqvScanFrame* front = getFrontFrame();
    return front && front->geometry().getLockOutSizeX() && front->geometry().getLockOutSizeY()
        && mHost && mHost->isAtRoutewiseFrameStep();
}

CqvScanFrame* CqvPreviewArea::createScanFrameFromSettingsFile(
    double resolution, const CqvRotatedRectD& area, const QString& name, bool useFrameSettings)
{
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    // The frame records the scanner's creator text, as frames scanned with it do.
    const CqvScanFrameInfo info(mScannerHelper.getModelId(), o.getOstrelModeUI() ? 1 : 3, 8, int(o.getPosNegMode()),
        false, mScannerHelper.getCreatorVersion());
    return CqvScanFrame::createFromSettingsFile(resolution, area, name, info, useFrameSettings);
}

CqvPreviewWidget* CqvPreviewArea::getPreviewWidget() const
{
    return mMouse->getPreviewWidget();
}
