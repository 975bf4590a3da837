/*
 * Shows a preview at once and swaps in the full image when a worker thread has loaded it. Setting
 * an image with a new object cancels the running load, hands the thread its new target and starts
 * it. The thread's finished signal then leads the frame to take the bitmap, convert it and
 * repaint. The cancel flag is guarded by a mutex, while a new target waits for the thread to end.
 */
#include "LightTable/qvImageFrame.h"

#include "Base/qvSingleton.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"
#include "LightTable/qvDisplayPreparation.h"

#include <QtCore/QMutexLocker>
#include <QtGui/QPainter>
#include <QtGui/QResizeEvent>

CqvImageFrameLoadingThread::CqvImageFrameLoadingThread(QObject* parent) : QThread(parent) {}

CqvImageFrameLoadingThread::~CqvImageFrameLoadingThread()
{
    // The flag ends the load early; the wait must come before the delete, as run may still write
    // m_bitmap.
    cancel();
    wait();
    delete m_bitmap;
}

void CqvImageFrameLoadingThread::cancel()
{
    QMutexLocker lock(&m_mutex);
    m_cancelled = true;
}

bool CqvImageFrameLoadingThread::isCancelled()
{
    QMutexLocker lock(&m_mutex);
    return m_cancelled;
}

void CqvImageFrameLoadingThread::setTarget(void* target)
{
    if (target == m_target) return;
    wait();
    m_target = target;
    m_path = filePath();
}

CqvBitmapBase* CqvImageFrameLoadingThread::takeBitmap()
{
    CqvBitmapBase* bitmap = m_bitmap;
    m_bitmap = nullptr;
    return bitmap;
}

void CqvImageFrameLoadingThread::run()
{
    if (!m_target || m_path.isEmpty()) return;
    {
        QMutexLocker lock(&m_mutex);
        m_cancelled = false;
    }
    delete m_bitmap;
    m_bitmap = nullptr;
    CqvBitmapBase* bitmap =
        CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + m_path, 0, &m_cancelled);
    if (!bitmap) return;
    // A cancel may arrive after the loader has already returned a bitmap; it is not stored then,
    // so takeBitmap gives null.
    if (isCancelled()) {
        delete bitmap;
        return;
    }
    NqvDisplayPreparation::prepareForDisplay(bitmap, [this] { return isCancelled(); });
    m_bitmap = bitmap;
}

CqvImageFrame::CqvImageFrame(QWidget* parent) : QFrame(parent) {}

CqvImageFrame::~CqvImageFrame()
{
    if (!m_thread) return;
    m_thread->cancel();
    m_thread->wait();
}

void CqvImageFrame::setLoadingThread(CqvImageFrameLoadingThread* thread)
{
    m_thread = thread;
    if (m_thread) connect(m_thread, &QThread::finished, this, &CqvImageFrame::slotImageDataLoaded);
}

void CqvImageFrame::setImage(const QImage& image, void* object)
{
    if (object && m_thread && object != m_currentObject) {
        m_currentObject = object;
        // Cancelling first keeps the wait inside setTarget short. The start comes last, as it does
        // nothing on a thread that is still running.
        m_thread->cancel();
        m_thread->setTarget(object);
        m_thread->start(QThread::InheritPriority);
    }
    m_fullImage = image;
    m_shownImage = QImage();
    refresh();
}

void CqvImageFrame::refresh()
{
    rescaleImage(size());
    update();
}

void CqvImageFrame::rescaleImage(const QSize& size)
{
    if (m_fullImage.isNull()) return;
    // One pixel stays free on each side for the outline. A 400x400 image in a 202x102 frame is
    // scaled to 100x100 and painted at (51, 1).
    m_shownImage = m_fullImage.scaled(size - QSize(2, 2), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void CqvImageFrame::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.save();
    painter.setPen(QPen());
    painter.setBrush(QBrush(Qt::gray, Qt::SolidPattern));
    painter.drawRect(rect());
    if (!m_shownImage.isNull()) {
        const QRect target((width() - m_shownImage.width()) / 2, (height() - m_shownImage.height()) / 2,
            m_shownImage.width(), m_shownImage.height());
        painter.setClipRect(target);
        painter.drawImage(target.topLeft(), m_shownImage);
    }
    painter.restore();
}

void CqvImageFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (isVisible()) rescaleImage(event->size());
}

void CqvImageFrame::slotImageDataLoaded()
{
    // The finished signal of a cancelled load can arrive while the next one runs; it is ignored,
    // as that load sends its own.
    if (!m_thread || m_thread->isRunning() || m_thread->target() != m_currentObject) return;
    CqvBitmapBase* bitmap = m_thread->takeBitmap();
    if (!bitmap) return;
    m_fullImage = bitmap->toQImage(0.0);
    m_shownImage = QImage();
    refresh();
    delete bitmap;
}
