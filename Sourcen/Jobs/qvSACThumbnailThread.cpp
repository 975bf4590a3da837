#include "Jobs/qvSACThumbnailThread.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Files/qvImageFileList.h"
#include "Filters/qvFilterCMS.h"
#include "Filters/qvFilterGamma.h"
#include "Filters/qvFilterTonaquist.h"
#include "Image/qvBitmapBase.h"
#include "Jobs/qvSACProcessItem.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QCoreApplication>

#include <memory>

namespace {
// The threads the application owns are deleted with its children, after its destructor has
// stopped the global thread pool that their pixel work runs on: a thread still making its
// thumbnail then would wait on work that never runs. They are waited for first, in the
// application's post routines.
void waitForTheApplicationsThreads()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        for (CqvSACThumbnailThread* thread :
            application->findChildren<CqvSACThumbnailThread*>(QString(), Qt::FindDirectChildrenOnly))
            thread->wait();
}
} // namespace

CqvSACThumbnailThread::CqvSACThumbnailThread(QObject* parent) : QThread(parent)
{
    static bool waitedForAtExit = false;
    if (!waitedForAtExit && parent && parent == QCoreApplication::instance()) {
        waitedForAtExit = true;
        qAddPostRoutine(waitForTheApplicationsThreads);
    }
}

CqvSACThumbnailThread::~CqvSACThumbnailThread()
{
    wait();
}

void CqvSACThumbnailThread::setItem(CqvSACFinishedProcessItem* item)
{
    if (!item) return;
    mItem = item;
    mFolder = item->path();
    mFileName = item->fileName();
}

void CqvSACThumbnailThread::run()
{
    if (mFileName.isEmpty()) return;
    QImage image;
    try {
        image = loadThumbnail(QStringLiteral("file:") + mFolder + QLatin1Char('/') + mFileName);
    } catch (...) {
        qvDebug(QStringLiteral("CqvSACThumbnailThread::run: no thumbnail of %1").arg(mFileName));
        return;
    }
    if (image.isNull()) return;
    // Queued to the item's (GUI) thread ahead of `finished`; dropped when the row is gone.
    QPointer<CqvSACFinishedProcessItem> item = mItem;
    if (item)
        QMetaObject::invokeMethod(
            item.data(),
            [item, image] {
                if (item) item->setThumbnail(image);
            },
            Qt::QueuedConnection);
}

QImage CqvSACThumbnailThread::loadThumbnail(const QString& url)
{
    CqvImageFileList& files = CqvSingleton<CqvImageFileList>::instance();
    std::unique_ptr<CqvBitmapBase> bitmap(files.loadThumbnailFromDatabase(url, false));
    if (!bitmap) return QImage();
    // The thumbnail carries no maker note of its own; the file's header tells a raw negative.
    const int kind = files.loadImageInformation(url).getMakerNoteImageKind();
    if (kind == 3)
        applyTonaquistToBitmap(bitmap.get());
    else
        applyGammaToBitmap(bitmap.get(), CqvSingleton<CqvFilterOptions>::instance().getGamma(), 0.0);
    applyCmsToBitmap(bitmap.get(), kind);
    return bitmap->toQImage();
}
