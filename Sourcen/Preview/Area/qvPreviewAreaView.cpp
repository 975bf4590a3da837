#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Display/qvPreviewAreaMasks.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Dialog/qvFrameEditor.h"
#include "Masks/qvMaskList.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QMutexLocker>
#include <QtWidgets/QAction>

// How the preview is shown: the soft proof and whether masks are drawn. Neither changes the
// bitmaps' or the frames' coordinates.

void CqvPreviewArea::toggleShowMasks(QAction* action)
{
    mShowMasks = !mShowMasks;
    if (action) action->setChecked(mShowMasks);
    const bool maskShown = mMasks->getCurrentMask() || CqvSingleton<CqvMaskList>::instance().contains(mFilterActions->getCurrentMaskName());
    // The masks are painted into the shown copy of the display image: it is painted anew.
    if (maskShown) drawScanFrames(false, false);
}

void CqvPreviewArea::toggleSoftProof(QAction* action)
{
    mSoftProofShown = !mSoftProofShown;
    if (action) action->setChecked(mSoftProofShown);
    const CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    // The frames build or drop their proofing step from the flag just set.
    for (CqvScanFrame* frame : mScanFrames)
        if (frame) frame->slotCMSOutputMatchChanged(o.getCMSInternalProfile(), o.getCMSOutputProfile(),
            o.getCMSRenderingIntent());
    if (mBackFrame)
        mBackFrame->slotCMSOutputMatchChanged(o.getCMSInternalProfile(), o.getCMSOutputProfile(),
            o.getCMSRenderingIntent());
}
