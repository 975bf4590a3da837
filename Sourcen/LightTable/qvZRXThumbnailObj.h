#pragma once

#include "Image/qvBitmapHead.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <atomic>
#include <functional>

class CqvBitmapBase;
class CqvThumbnailDatabase;
class CqvZRXThumbnailModel;
class CqvZRXThumbnailGraphicsObj;
class CqvZRXDirectoryGraphicsObj;
struct CqvZRXThumbnailResult;

// One entry of the light table: an image file, a symbolic link to one, a directory or a drive,
// with its thumbnail, its light-table attributes and the texts the views show. Shared by many
// holders through retain/release; `image` and `bitmap` are touched only under `mutex`.
// Loader threads fill in the attributes while the GUI thread paints and the save thread writes
// them: the numbers and flags are atomic, the texts and the date are read and written under
// `mutex` and handed out as copies.
class CqvZRXThumbnailObj : public QObject
{
public:
    // Who queues a load (the process controller); without one a request only marks the state.
    using LoadRequester = std::function<void(CqvZRXThumbnailObj*, bool background)>;
    static void setLoadRequester(LoadRequester requester);
    static void requestLoadOf(CqvZRXThumbnailObj* object, bool background);

    explicit CqvZRXThumbnailObj(const QFileInfo& info);
    ~CqvZRXThumbnailObj() override;

    void retain();
    // The last release on a thread other than the object's own hands the deletion to that
    // thread's event loop, so that no worker destroys what the GUI thread may still paint.
    void release();
    int useCount() const { return m_useCount.load(); }

    void setFileInfo(const QFileInfo& info);
    const QFileInfo& fileInfo() const { return m_fileInfo; }
    QString filePath() const;
    QString directoryPath() const;
    QString suffix() const;
    QString displayName() const;
    bool isAvailable() const { return m_available; }
    void setAvailable(bool available) { m_available = available; }
    bool isDirectory() const { return m_isDirectory; }
    const QString& fileSizeText() const { return m_fileSizeText; }
    QString dimensionText() const;
    const QIcon& icon() const { return m_icon; }
    // "%1 KB" below 1000 KiB, else "%1.%2 MB" with the KiB remainder in three digits.
    static QString sizeText(qint64 bytes);

    void requestLoad(bool background);
    int loadState() const { return m_loadState.load(); }
    void setLoadState(int state) { m_loadState.store(state); }
    bool needsLoading() const { return loadState() == 0; }
    bool isLoadFinished() const { return loadState() == 2 || loadState() == 3; }
    bool isLoadable() const { return !filePath().startsWith(QLatin1String(":/")); }
    bool hasOrientation() const { return m_rotation || m_flipH || m_flipV; }
    bool hasRawInformation() const { return m_hdrKind == 3 || m_hdrKind == 4; }
    bool isUpToDate(const QDateTime& lastModified) const;
    bool matchesFilter(const QString& text) const;
    QString hdrTypeText() const;
    QDateTime creationDate() const;
    QDateTime modificationDate() const;

    QImage imageCopy() const;
    CqvBitmapBase* bitmapClone() const;
    QImage orientedImage() const;
    void orientation(bool& rotation, bool& flipH, bool& flipV) const;
    QPixmap iconPixmap() const { return m_pixmap; }
    void prepareIconPixmap();

    int color() const { return m_color; }
    int voting() const { return m_voting; }
    void setColor(int color);
    void setVoting(int voting);
    void setColorAndSaved(int color);
    void setVotingAndSaved(int voting);
    int hdrKind() const { return m_hdrKind; }
    void setHdrKind(int kind) { m_hdrKind = kind; }
    int originalWidth() const { return m_originalWidth; }
    int originalHeight() const { return m_originalHeight; }
    void setOriginalSize(int width, int height);
    QDateTime date() const;
    void setDate(const QDateTime& date);
    QString version() const;
    void setVersion(const QString& version);
    CqvBitmapHead bitmapHead() const;
    void setBitmapHead(const CqvBitmapHead& head);
    void setOrientation(bool rotation, bool flipH, bool flipV, bool save);
    void setBitmap(CqvBitmapBase* bitmap);
    // A decoded opaque stored thumbnail (ARGB32) shown as it is; the bitmap of it is made only
    // when someone asks for one, from the image and the head's resolution, gamma and profile.
    void setStoredImage(const QImage& shown);
    void applyCreatedThumbnail(CqvZRXThumbnailResult& result);

    // The decoded thumbnails the entries keep are bounded, however large the folders: each
    // entry loaded or painted goes to the front of a list, and once more than kKeptThumbnails
    // hold theirs, those used longest ago give theirs up (the painted cell's picture with it)
    // as soon as they are saved, and read them again from the folder's store when shown again.
    // GUI thread only.
    static constexpr int kKeptThumbnails = 400;
    static void noteThumbnailShown(CqvZRXThumbnailObj* object);
    static void keepThumbnailsBounded(CqvZRXThumbnailObj* loaded);
    static int keptThumbnailCount();
    // How many gave theirs up since the last call.
    static int takeGivenUpCount();

    void recreateThumbnail();
    bool rename(const QString& newName);
    bool needsSave() const;
    void saveAttributes();
    // The objects that need a save, written folder by folder: one database open and one
    // transaction per folder; an object is marked saved once its folder's batch committed.
    // Returns how many were saved.
    static int saveAttributesBatch(const QList<CqvZRXThumbnailObj*>& objects);
    void markSaved();
    // The attributes as one save writes them. Only what was written is marked saved after its
    // commit: a rating or a label given while the save thread writes stays due for the next save.
    struct SqvWritten
    {
        int color = 0;
        int voting = -1;
        bool rotation = false, flipH = false, flipV = false;
        bool thumbnail = false;
        qint64 imageKey = 0;
    };
    SqvWritten writeAttributes(CqvThumbnailDatabase& database);
    void markSaved(const SqvWritten& written);
    void checkVersion();

    CqvZRXThumbnailModel* model() const { return m_model; }
    void setModel(CqvZRXThumbnailModel* model) { m_model = model; }
    CqvZRXThumbnailGraphicsObj* thumbnailGraphicsObj() const { return m_thumbnailGraphicsObj; }
    void setThumbnailGraphicsObj(CqvZRXThumbnailGraphicsObj* item) { m_thumbnailGraphicsObj = item; }
    CqvZRXDirectoryGraphicsObj* directoryGraphicsObj() const { return m_directoryGraphicsObj; }
    void setDirectoryGraphicsObj(CqvZRXDirectoryGraphicsObj* item) { m_directoryGraphicsObj = item; }
    // The selection mark of the painter that draws the object, when there is one.
    void setThumbnailHighlight(bool highlight);
    void setDirectoryHighlight(bool highlight);

private:
    // Drops the decoded thumbnail of a saved entry, which is then loaded again when shown;
    // false while what it holds is not saved yet.
    bool giveUpThumbnail();
    void rebuildDimensionTextLocked();
    void setImageLocked(CqvBitmapBase* bitmap);
    void setImageLocked(CqvBitmapBase* bitmap, const QImage& shown);

    bool m_available = true;
    bool m_isDirectory = false;
    std::atomic<int> m_useCount{0};
    std::atomic<bool> m_thumbnailChanged{false};
    // the created image's stored form, made on the loader thread so that the one save thread
    // only writes it; valid while m_image has the key it was made from
    QByteArray m_encodedImage;
    qint64 m_encodedImageKey = 0;
    std::atomic<bool> m_rotation{false}, m_flipH{false}, m_flipV{false};
    std::atomic<bool> m_savedRotation{false}, m_savedFlipH{false}, m_savedFlipV{false};
    std::atomic<int> m_voting{-1};
    std::atomic<int> m_savedVoting{-1};
    std::atomic<int> m_color{0};
    std::atomic<int> m_savedColor{0};
    std::atomic<int> m_loadState{0};
    QFileInfo m_fileInfo;
    QString m_fileSizeText;
    QString m_dimensionText;
    QIcon m_icon;
    QImage m_image;
    CqvBitmapBase* m_bitmap = nullptr;
    // m_image stands for the bitmap (see setStoredImage)
    bool m_bitmapFromImage = false;
    CqvBitmapHead m_bitmapHead;
    QPixmap m_pixmap;
    mutable QMutex m_mutex;
    CqvZRXThumbnailModel* m_model = nullptr;
    CqvZRXThumbnailGraphicsObj* m_thumbnailGraphicsObj = nullptr;
    CqvZRXDirectoryGraphicsObj* m_directoryGraphicsObj = nullptr;
    std::atomic<int> m_hdrKind{0};
    std::atomic<int> m_originalWidth{0};
    std::atomic<int> m_originalHeight{0};
    QDateTime m_date;
    QString m_version;
};

// Thumbnail objects travel in signals, alone and in lists.
Q_DECLARE_METATYPE(CqvZRXThumbnailObj*)
