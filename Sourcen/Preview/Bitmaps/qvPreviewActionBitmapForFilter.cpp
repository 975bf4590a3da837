#include "Preview/Bitmaps/qvPreviewActionBitmapForFilter.h"

#include "Base/qvSingleton.h"
#include "Control/qvControl.h"
#include "Control/qvFilterBase.h"
#include "Control/qvFilterInterfaceBase.h"
#include "Control/qvTaskControl.h"
#include "Preview/Bitmaps/qvPreviewActionBitmapCreator.h"
#include "Preview/Bitmaps/qvPreviewActionThreadTriggerer.h"
#include "Preview/Bitmaps/qvPreviewBitmapsContext.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Scan/qvScanFrame.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QThread>

CqvPreviewActionBitmapForFilter::CqvPreviewActionBitmapForFilter(
    CqvPreviewBitmapsContext* previewArea, const QString& filterName, int actionType)
    : CqvPreviewActionPip(previewArea, filterName, actionType)
{
    if (actionType == kTypeHistogram || actionType == kTypeOutputHistogram) setStartingDelay(kStartingDelayMs);
}

CqvPreviewActionBitmapForFilter::~CqvPreviewActionBitmapForFilter()
{
    delete mInputBitmap;
    mInputBitmap = nullptr;
    // Waits while the creator still reads the preview; the creator then deletes itself.
    if (mBitmapCreator) mBitmapCreator->detachAction();
    mBitmapCreator = nullptr;
}

void CqvPreviewActionBitmapForFilter::slotStartFromTimer()
{
    if (!mPreviewArea) {
        finish();
        return;
    }
    // The geometry is taken here, on the main thread; the creator only reads bitmaps.
    mBitmapCreator = new CqvPreviewActionBitmapCreator(this, mPreviewArea, mPreviewArea->bitmaps().captureActionSnapshot(nullptr, false));
    connect(mBitmapCreator, &QThread::finished, this, &CqvPreviewActionBitmapForFilter::slotBitmapCreationFinished);
    mBitmapCreator->start(QThread::InheritPriority);
}

void CqvPreviewActionBitmapForFilter::slotBitmapCreationFinished()
{
    CqvPreviewActionBitmapCreator* creator = mBitmapCreator;
    if (!creator) return;
    mBitmapCreator = nullptr;
    // Its finished signal may still be on its way out of the thread.
    creator->wait();
    delete mInputBitmap;
    mInputBitmap = creator->takeBitmap();
    mPolygon = creator->getPolygon();
    creator->deleteLater();
    startPrivateRunOnceTheFramesRunIsOver();
}

void CqvPreviewActionBitmapForFilter::startPrivateRunOnceTheFramesRunIsOver()
{
    // The private chain is a copy of the frame's lists, which the frame's run holds from its
    // start to its end: while it runs, the copy is made once the run is over, and the window
    // goes on meanwhile instead of waiting for the lists. The connections are made before the
    // look, so that a run ending in between is still heard of; the call of a wait that is over
    // is ignored.
    const auto endWait = [this] {
        for (const QMetaObject::Connection& connection : qAsConst(mFrameRunConnections)) disconnect(connection);
        mFrameRunConnections.clear();
        return ++mFrameRunWait;
    };
    const quint64 wait = endWait();
    if (CqvControl* frameControl = mScanFrame ? mScanFrame->getControl() : nullptr) {
        const auto resume = [this, wait] {
            if (wait == mFrameRunWait) startPrivateRunOnceTheFramesRunIsOver();
        };
        mFrameRunConnections = {connect(frameControl, &CqvControl::signalFinished, this, resume, Qt::QueuedConnection),
            connect(frameControl, &QObject::destroyed, this, resume, Qt::QueuedConnection)};
        if (frameControl->isRunning()) return;
        endWait();
    }
    prepareProcessList();
    if (mInputBitmap && getPrivateControl()) {
        CqvBitmapBase* input = mInputBitmap;
        mInputBitmap = nullptr;
        if (!runPrivateControl(input)) finish();
    } else {
        finish();
    }
}

void CqvPreviewActionBitmapForFilter::slotProcessedBitmapsReady(
    CqvBitmapBaseSPtr fullyProcessedBitmapSPtr, CqvBitmapBaseSPtr intermediateBitmapSPtr)
{
    mFullyProcessedBitmap = fullyProcessedBitmapSPtr;
    mIntermediateBitmap = intermediateBitmapSPtr;
    finish();
}

void CqvPreviewActionBitmapForFilter::setDeliveryData(
    const CqvBitmapBaseSPtr& bitmap, const CqvPolygonD& polygon, CqvFilterBase* filter)
{
    mFullyProcessedBitmap = bitmap;
    mPolygon = polygon;
    mFilter = filter;
    mPanel = filter ? qobject_cast<CqvFilterInterfaceBase*>(filter->getInterface()) : nullptr;
}

void CqvPreviewActionBitmapForFilter::finish()
{
    if (mFullyProcessedBitmap && mPreviewArea && mScanFrame) {
        CqvControl* frameControl = mScanFrame->getControl();
        mFilter = frameControl ? frameControl->getFilter(mFilterName) : nullptr;
        // The panel is a GUI object: looked up here, called only on this thread.
        mPanel = mFilter ? qobject_cast<CqvFilterInterfaceBase*>(mFilter->getInterface()) : nullptr;
        auto* triggerer = new CqvPreviewActionThreadTriggerer(this);
        auto* thread = new QThread;
        setBusy();
        triggerer->moveToThread(thread);
        connect(thread, &QThread::started, triggerer, &CqvPreviewActionThreadTriggerer::slotTriggerAction);
        connect(triggerer, &CqvPreviewActionThreadTriggerer::signalFinished, thread, &QThread::quit);
        connect(triggerer, &CqvPreviewActionThreadTriggerer::signalFinished, triggerer, &QObject::deleteLater);
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        thread->start(QThread::InheritPriority);
    }
    CqvPreviewActionPip::finish();
}

template<class F>
void CqvPreviewActionBitmapForFilter::onOwnThread(F call)
{
    if (QThread::currentThread() == thread())
        call();
    else
        QMetaObject::invokeMethod(this, call, Qt::QueuedConnection);
}

void CqvPreviewActionBitmapForFilter::deliver(const SqvFilterActionRequestCPtr& request)
{
    if (isCancelled() || !mPanel) return;
    mPanel->slotPerformAction(mFilterName, request);
}

void CqvPreviewActionBitmapForFilter::storeExtremePoints(const QVector<QPair<double, CqvPointD>>& information)
{
    if (isCancelled() || !mScanFrame) return;
    mScanFrame->takeExtremePoints(information);
    emit signalExtremePointInformationChanged(mScanFrame->getExtremePointInformation(), true);
}

void CqvPreviewActionBitmapForFilter::performAction()
{
    const bool own = QThread::currentThread() == thread();
    // The filter and the frame are read on the main thread only; here only whether they were set.
    if (mFullyProcessedBitmap && !isCancelled() && mPreviewArea && (own ? mFilter != nullptr : true)) {
        auto request = std::make_shared<SqvFilterActionRequestFromBitmap>(mActionType, mFullyProcessedBitmap, mPolygon);
        request->colorMode = mColorMode;
        const SqvFilterActionRequestCPtr first = request;
        onOwnThread([this, first] { deliver(first); });
        if (mIntermediateBitmap && !isCancelled()) {
            const int type = mActionType == kTypeOutputHistogram ? kTypeHistogram : mActionType;
            auto second = std::make_shared<SqvFilterActionRequestFromBitmap>(type, mIntermediateBitmap, mPolygon);
            second->colorMode = mColorMode;
            const SqvFilterActionRequestCPtr secondRequest = second;
            onOwnThread([this, secondRequest] { deliver(secondRequest); });
        }
        if (mActionType == kTypeOutputHistogram && !isCancelled()) {
            // Computed here into a value of its own; the frame takes it on the main thread.
            const QVector<QPair<double, CqvPointD>> information
                = CqvScanFrame::computeExtremePoints(*mFullyProcessedBitmap, mPolygon);
            if (!isCancelled()) onOwnThread([this, information] { storeExtremePoints(information); });
        }
    }
    if (!own) endDelivery();
}
