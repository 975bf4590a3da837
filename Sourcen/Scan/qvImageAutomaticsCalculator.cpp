#include "Scan/qvImageAutomaticsCalculator.h"

#include "Base/qvLogFile.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterActionRequest.h"
#include "Control/qvFilterInterfaceBase.h"
#include "Control/qvProcessList.h"
#include "Control/qvTaskControl.h"
#include "Filters/qvFilterGradation.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMutexLocker>

namespace {
CqvTaskControl& taskControl()
{
    return CqvSingleton<CqvTaskControl>::instance();
}

// The chain the automatics see: no defect removal, alignment, sharpening, descreening or
// tone mapping, and nothing from the gradation on, so that the panel measures the image the
// gradation gets without its own earlier adjustment.
void cutForAutomatics(CqvProcessList& list, CqvFilterSettingsList& filters)
{
    using namespace NqvControlId;
    for (const char* id : {qvTORM, qvUSM, qvPLIX, qvAlignmentDeepstack, qvAlignmentIQLR})
        NqvProcessList::removeFilterGroup(QLatin1String(id), list, filters);
    for (const char* prefix : {qvDescreening, qvIQLRFilter1_, qvQLR_})
        NqvProcessList::removeFiltersByPrefix(QLatin1String(prefix), list, filters);
    NqvProcessList::truncateProcessLists(QLatin1String(qvGradation), list, filters);
    // The new last item writes the chain's output.
    NqvProcessList::relinkProcessList(list);
}
} // namespace

CqvImageAutomaticsCalculator::CqvImageAutomaticsCalculator(CqvScanFrame* frame, int kind) : mKind(kind)
{
    mFrame.store(frame);
    if (!frame) return;
    if (CqvControl* frameControl = frame->getControl()) {
        mGradation = dynamic_cast<CqvFilterGradation*>(frameControl->getFilter(QLatin1String(NqvControlId::qvGradation)));
        mHasGradation = !mGradation.isNull();
    }
    connect(frame, &QObject::destroyed, this, &CqvImageAutomaticsCalculator::slotScanFrameDestroyed);
    mControlID = taskControl().newControl();
    mControl = mControlID.empty() ? nullptr : taskControl().getControlByID(mControlID);
    if (mControl) {
        CqvProcessList list;
        CqvFilterSettingsList filters;
        frame->getProcessListAndFilters(list, filters);
        cutForAutomatics(list, filters);
        mControl->setProcessListAndFilters(list, filters);
        // Filters the frame keeps switched off stay off here as well.
        if (CqvControl* frameControl = frame->getControl()) {
            QStringList blackList;
            for (const QString& id : frameControl->getBlackList())
                if (mControl->hasFilter(id)) blackList << id;
            mControl->addListToBlackList(blackList);
        }
    }
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

CqvImageAutomaticsCalculator::~CqvImageAutomaticsCalculator()
{
    wait();
    if (mControl) taskControl().remove(mControlID);
}

void CqvImageAutomaticsCalculator::cancel()
{
    if (mControl) mControl->cancel();
}

void CqvImageAutomaticsCalculator::slotScanFrameDestroyed()
{
    mFrame.store(nullptr);
}

void CqvImageAutomaticsCalculator::run()
{
    CqvScanFrame* frame = mFrame.load();
    if (frame && mHasGradation) mInput.reset(frame->copyBitmapForAutomatics(mPolygon));
    frame = mFrame.load();
    if (frame && mInput && mControl) {
        mControl->setInputBitmap(mInput.release());
        mControl->execute();
        QMutexLocker locker(&mControl->bitmapLock());
        mResult = CqvBitmapBaseSPtr(mControl->getOutputBitmap(true));
    }
    frame = mFrame.load();
    if (!frame || !mResult || mControl->isCancelled()) return;
    auto request = std::make_shared<SqvFilterActionRequestFromBitmap>(mKind, mResult, mPolygon);
    request->colorMode = frame->getColorMode();
    // The panel and the filter's state belong to the GUI thread; the filter may be gone by the
    // time the request arrives there.
    const QPointer<CqvFilterGradation> gradation = mGradation;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [gradation, request] {
        if (!gradation) return;
        if (CqvFilterInterfaceBase* panel = gradation->getInterface())
            panel->slotPerformAction(QLatin1String(NqvControlId::qvGradation), request);
        else
            qvDebug("CqvImageAutomaticsCalculator::run : Warning: The gradation has no panel to perform the image "
                    "automatics.");
        gradation->clearImageAutomaticsUsed();
    }, Qt::QueuedConnection);
}
