#include "Jobs/qvXMLLoader.h"

CqvXMLLoader::CqvXMLLoader(const QString& fileName, const std::atomic<bool>* continueFlag)
    : mContinueFlag(continueFlag)
    , mFileName(fileName)
{
}

CqvXMLLoader::~CqvXMLLoader()
{
    qDeleteAll(mPendingElements);
}

bool CqvXMLLoader::shouldContinue() const
{
    return !mContinueFlag || mContinueFlag->load();
}

void CqvXMLLoader::slotStartLoading()
{
    qDeleteAll(mPendingElements);
    mPendingElements.clear();
    readFile();
    emit signalXMLFileReadingFinished(mPendingElements.size());
    slotCreateNextScanFrame();
}

void CqvXMLLoader::slotCreateNextScanFrame()
{
    // A request that arrives after the end (a receiver that asks once too often) must not
    // finish the run a second time: the finishing signal deletes the worker.
    if (mFinished) return;
    if (!shouldContinue() || mPendingElements.isEmpty()) {
        mFinished = true;
        qDeleteAll(mPendingElements);
        mPendingElements.clear();
        emitLoadingFinished();
        return;
    }
    emitNextScanFrame();
}
