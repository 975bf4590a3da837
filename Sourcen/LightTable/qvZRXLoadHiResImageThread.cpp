/*
 * Reads an image file on the worker and makes a second bitmap from it for display. The caller sets
 * the object, starts the thread and takes the two bitmaps once it has finished; those not taken
 * are deleted on release, by the next load or in the destructor. A flag lets a running load end
 * early.
 */
#include "LightTable/qvZRXLoadHiResImageThread.h"

#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"
#include "LightTable/qvDisplayPreparation.h"
#include "LightTable/qvZRXThumbnailObj.h"

#include <QtCore/QMutexLocker>

#include <memory>

CqvZRXLoadHiResImageThread::CqvZRXLoadHiResImageThread(QObject* parent) : CqvZRXImageThread(parent) {}

CqvZRXLoadHiResImageThread::~CqvZRXLoadHiResImageThread()
{
    cancel();
    // The wait must end before the base destructor releases the object, which run still uses.
    wait();
    deleteBitmaps();
}

void CqvZRXLoadHiResImageThread::cancel()
{
    QMutexLocker lock(&m_mutex);
    m_cancelled = true;
}

bool CqvZRXLoadHiResImageThread::isCancelled()
{
    QMutexLocker lock(&m_mutex);
    return m_cancelled;
}

CqvBitmapBase* CqvZRXLoadHiResImageThread::takeFileBitmap()
{
    // The bitmap pointers have no lock, so they may be taken only when run has ended.
    CqvBitmapBase* bitmap = m_fileBitmap;
    m_fileBitmap = nullptr;
    return bitmap;
}

CqvBitmapBase* CqvZRXLoadHiResImageThread::takeDisplayBitmap()
{
    CqvBitmapBase* bitmap = m_displayBitmap;
    m_displayBitmap = nullptr;
    return bitmap;
}

void CqvZRXLoadHiResImageThread::deleteBitmaps()
{
    delete m_fileBitmap;
    delete m_displayBitmap;
    m_fileBitmap = m_displayBitmap = nullptr;
}

void CqvZRXLoadHiResImageThread::releaseThumbnailObj()
{
    deleteBitmaps();
    CqvZRXImageThread::releaseThumbnailObj();
}

void CqvZRXLoadHiResImageThread::run()
{
    if (!m_thumbnailObj || m_thumbnailObj->isDirectory()) return;
    {
        QMutexLocker lock(&m_mutex);
        m_cancelled = false;
    }
    deleteBitmaps();
    std::unique_ptr<CqvBitmapBase> file(CqvImageFileList::instance().loadBitmap(
        QStringLiteral("file:") + m_thumbnailObj->filePath(), 0, &m_cancelled));
    if (!file || isCancelled()) return;
    // The file bitmap itself is never touched: the scanning view takes it over as read.
    std::unique_ptr<CqvBitmapBase> display(file->clone());
    if (!display) return;
    NqvDisplayPreparation::prepareForDisplay(display.get(), [this] { return isCancelled(); });
    // The members are set only here; an early return leaves them null, and the unique pointers
    // free what was already loaded.
    m_fileBitmap = file.release();
    m_displayBitmap = display.release();
}
