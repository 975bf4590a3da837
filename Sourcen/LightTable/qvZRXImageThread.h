#pragma once

#include <QtCore/QThread>

class CqvZRXThumbnailObj;

// A worker thread of the light table that holds one thumbnail object for the time of its work;
// the reference it holds keeps the object alive while the GUI thread may drop its own.
class CqvZRXImageThread : public QThread
{
public:
    explicit CqvZRXImageThread(QObject* parent = nullptr);
    ~CqvZRXImageThread() override;

    // A non-null object is stored and retained.
    virtual void setThumbnailObj(CqvZRXThumbnailObj* object);
    virtual void releaseThumbnailObj();
    CqvZRXThumbnailObj* thumbnailObj() const { return m_thumbnailObj; }

protected:
    CqvZRXThumbnailObj* m_thumbnailObj = nullptr;
};
