#pragma once

#include <QtCore/QObject>

class CqvPreviewUI;
class QThread;

// The worker that rewrites stored job files after the light table gave an image file a new
// name. It lives on its own thread, takes the window's queued (job file, old path, new path)
// triples one by one and, when the window reports the queue empty (or hands it anything but
// three texts), ends its thread and deletes itself. It never touches the window after that
// report: the window clears its worker pointer in the same locked step.
class CqvXMLSessionModifier : public QObject
{
    Q_OBJECT
public:
    CqvXMLSessionModifier(CqvPreviewUI* window, QThread* thread);
    ~CqvXMLSessionModifier() override;

signals:
    // Queued to this worker itself: the next request runs as an event of its own, so that the
    // thread can be asked to stop between two job files.
    void signalWorkOnNextSession();
    // The queue was empty: the worker deletes itself and its thread ends.
    void signalModifyingFinished();

public slots:
    void slotWorkOnNextSession();

private:
    CqvPreviewUI* mWindow = nullptr;
};
