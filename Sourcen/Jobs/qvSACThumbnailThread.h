#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QThread>
#include <QtGui/QImage>

class CqvSACFinishedProcessItem;

// Makes the display thumbnail of one finished archive-run image off the GUI thread. The image
// reaches the item on the GUI thread before `finished` does, so that whoever stores the item
// when the thread ends already sees the new thumbnail.
class CqvSACThumbnailThread : public QThread
{
    Q_OBJECT

public:
    explicit CqvSACThumbnailThread(QObject* parent = nullptr);
    ~CqvSACThumbnailThread() override;

    // Call while the thread is not running. A null item is ignored and the previous one kept.
    void setItem(CqvSACFinishedProcessItem* item);
    CqvSACFinishedProcessItem* item() const { return mItem; }

protected:
    void run() override;

private:
    // The display-ready thumbnail of the file; null when there is none.
    static QImage loadThumbnail(const QString& url);

    // Not owned; the guard drops the hand-over when the row is deleted meanwhile.
    QPointer<CqvSACFinishedProcessItem> mItem;
    // Taken on the GUI thread in setItem, so run never reads the item.
    QString mFolder;
    QString mFileName;
};
