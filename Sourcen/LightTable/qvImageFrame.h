#pragma once

#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <QtGui/QImage>
#include <QtWidgets/QFrame>

#include <atomic>

class CqvBitmapBase;

// Loads and prepares for display the full image of one object on a worker thread. A subclass
// tells which file belongs to the object (`filePath`); the object is opaque to the thread and
// never dereferenced here. Only `run` executes on the worker thread; the loaded bitmap is taken
// on the main thread once the thread has finished.
class CqvImageFrameLoadingThread : public QThread
{
public:
    explicit CqvImageFrameLoadingThread(QObject* parent = nullptr);
    // Cancels and waits for a running load; deletes a bitmap not yet taken.
    ~CqvImageFrameLoadingThread() override;

    void cancel();
    // Nothing when `target` is already the target; otherwise waits for a running load to end
    // and takes the target's file path here, on the caller's thread, so that the load never
    // reads the target while the caller may change or delete it.
    void setTarget(void* target);
    void* target() const { return m_target; }
    // The loaded bitmap, now the caller's; the thread forgets it.
    CqvBitmapBase* takeBitmap();

    // The plain file path of `target()`, empty without a target.
    virtual QString filePath() const = 0;

protected:
    void run() override;

private:
    bool isCancelled();

    void* m_target = nullptr;
    QString m_path;
    CqvBitmapBase* m_bitmap = nullptr;
    // the loader reads it between bands; written and read under the mutex
    std::atomic<bool> m_cancelled{false};
    QMutex m_mutex;
};

// A framed widget that shows one image scaled to fit on a grey ground: first the preview the
// caller gives, then, through the attached loading thread, the same object's full image.
class CqvImageFrame : public QFrame
{
    Q_OBJECT

public:
    explicit CqvImageFrame(QWidget* parent = nullptr);
    // Cancels and waits for a running load of the attached thread.
    ~CqvImageFrame() override;

    // The caller creates and owns the thread.
    void setLoadingThread(CqvImageFrameLoadingThread* thread);
    // Shows `image` at once; a new `object` starts the load of its full image.
    void setImage(const QImage& image, void* object);
    void refresh();

    // What is on screen, for the views that embed the frame.
    QImage shownImage() const { return m_shownImage; }
    QImage fullImage() const { return m_fullImage; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void slotImageDataLoaded();

private:
    void rescaleImage(const QSize& size);

    QImage m_fullImage;
    QImage m_shownImage;
    void* m_currentObject = nullptr;
    CqvImageFrameLoadingThread* m_thread = nullptr;
};
