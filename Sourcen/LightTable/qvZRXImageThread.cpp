/*
 * Pairs a retain with a release around a thread's work on one thumbnail object.
 */
#include "LightTable/qvZRXImageThread.h"

#include "LightTable/qvZRXThumbnailObj.h"

CqvZRXImageThread::CqvZRXImageThread(QObject* parent)
    : QThread(parent)
{
}

CqvZRXImageThread::~CqvZRXImageThread()
{
    if (m_thumbnailObj) m_thumbnailObj->release();
}

void CqvZRXImageThread::setThumbnailObj(CqvZRXThumbnailObj* object)
{
    if (!object) return;
    object->retain();
    m_thumbnailObj = object;
}

void CqvZRXImageThread::releaseThumbnailObj()
{
    CqvZRXThumbnailObj* object = m_thumbnailObj;
    // Cleared before the release, so the member never points to an object that the release may
    // destroy.
    m_thumbnailObj = nullptr;
    if (object) object->release();
}
