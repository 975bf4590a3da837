#pragma once

#include "LightTable/qvZRXImageThread.h"

#include <atomic>

class CqvZRXProcessController;

// Loads objects' thumbnails: the stored one from the folder's database first, else one made
// from the image file, which is then queued for saving. After each object the thread takes the
// next one from the controller's queues itself and ends only when they are empty.
class CqvZRXLoadThumbnailThread : public CqvZRXImageThread
{
public:
    // `cancel` is the controller's shutdown flag; a running decode stops at its next band.
    CqvZRXLoadThumbnailThread(CqvZRXProcessController* controller, std::atomic<bool>* cancel);

    // Whether the object of the last run came from the background queue.
    bool isBackground() const { return m_background; }
    void setBackground(bool background) { m_background = background; }

protected:
    void run() override;

private:
    void load(CqvZRXThumbnailObj* object);

    CqvZRXProcessController* m_controller;
    std::atomic<bool>* m_cancel;
    bool m_background = false;
};
