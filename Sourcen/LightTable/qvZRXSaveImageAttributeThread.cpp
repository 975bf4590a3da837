/*
 * Runs one batch of attribute writes and then returns the reference that came with each object.
 */
#include "LightTable/qvZRXSaveImageAttributeThread.h"

#include "LightTable/qvZRXThumbnailObj.h"

CqvZRXSaveImageAttributeThread::CqvZRXSaveImageAttributeThread(QObject* parent)
    : CqvZRXImageThread(parent)
{
}

CqvZRXSaveImageAttributeThread::~CqvZRXSaveImageAttributeThread()
{
    // run() reads m_batch without a lock, so it must have ended before the batch is released.
    wait();
    releaseThumbnailObj();
}

void CqvZRXSaveImageAttributeThread::setThumbnailObj(CqvZRXThumbnailObj* object)
{
    if (object) setBatch({object});
}

void CqvZRXSaveImageAttributeThread::setBatch(const QList<CqvZRXThumbnailObj*>& objects)
{
    releaseThumbnailObj();
    m_batch = objects;
    m_thumbnailObj = m_batch.value(0);
}

void CqvZRXSaveImageAttributeThread::releaseThumbnailObj()
{
    // The members are emptied before the first release, so another call finds nothing to release
    // twice.
    const QList<CqvZRXThumbnailObj*> batch = m_batch;
    m_batch.clear();
    m_thumbnailObj = nullptr;
    for (CqvZRXThumbnailObj* object : batch) object->release();
}

void CqvZRXSaveImageAttributeThread::run()
{
    // the batch marks each folder's objects saved once that folder's transaction committed
    CqvZRXThumbnailObj::saveAttributesBatch(m_batch);
    releaseThumbnailObj();
}
