#pragma once

#include "LightTable/qvZRXImageThread.h"

#include <QtCore/QList>

// Writes the attributes and created thumbnails of queued objects. It takes the whole pending
// queue as one batch, so that each folder's writes share one database open and one
// transaction; every object of the batch brings the reference of its queue entry.
class CqvZRXSaveImageAttributeThread : public CqvZRXImageThread
{
public:
    explicit CqvZRXSaveImageAttributeThread(QObject* parent = nullptr);
    ~CqvZRXSaveImageAttributeThread() override;

    // The object comes with its queue entry's reference, which moves to the thread.
    void setThumbnailObj(CqvZRXThumbnailObj* object) override;
    // Releases the queue entries' references and forgets the batch.
    void releaseThumbnailObj() override;
    void setBatch(const QList<CqvZRXThumbnailObj*>& objects);
    const QList<CqvZRXThumbnailObj*>& batch() const { return m_batch; }

protected:
    void run() override;

private:
    QList<CqvZRXThumbnailObj*> m_batch;
};
