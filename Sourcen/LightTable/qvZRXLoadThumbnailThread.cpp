/*
 * Loads thumbnails in a loop, one object per round, until the controller has no further work or
 * the shutdown flag is set. The database is tried first, and the image file is decoded only when
 * the object is still unfinished after that.
 */
#include "LightTable/qvZRXLoadThumbnailThread.h"

#include "Base/qvLogFile.h"
#include "Files/qvImageFileList.h"
#include "Files/qvZRXThumbnailResult.h"
#include "Image/qvBitmapRows.h"
#include "LightTable/qvZRXProcessController.h"
#include "LightTable/qvZRXThumbnailDatabaseController.h"
#include "LightTable/qvZRXThumbnailObj.h"

#include <memory>

CqvZRXLoadThumbnailThread::CqvZRXLoadThumbnailThread(
    CqvZRXProcessController* controller, std::atomic<bool>* cancel)
    : CqvZRXImageThread(controller)
    , m_controller(controller)
    , m_cancel(cancel)
{
}

void CqvZRXLoadThumbnailThread::run()
{
    // ten loaders already keep the cores busy; a thumbnail's conversions stay on this thread
    const CqvSerialStripsScope serialStrips;
    do {
        if (m_cancel && m_cancel->load()) return;
        // The member is read afresh in each round, since continueLoading may have given the thread
        // another object.
        load(m_thumbnailObj);
    } while (m_controller->continueLoading(this));
}

void CqvZRXLoadThumbnailThread::load(CqvZRXThumbnailObj* object)
{
    if (!object || !object->isLoadable()) return;
    if (!object->isLoadFinished()) {
        CqvZRXThumbnailDatabaseController& store = CqvZRXThumbnailDatabaseController::instance();
        store.loadDirectory(object->directoryPath());
        store.loadThumbnail(object);
    }
    // An object that the database has completed ends here, which spares decoding its file.
    if (object->isLoadFinished() || (m_cancel && m_cancel->load())) return;

    const QString path = object->filePath();
    qvDebug(QStringLiteral("Info: thumbnail-creation started: ") + path);
    std::unique_ptr<CqvZRXThumbnailResult> result(
        CqvImageFileList::instance().loadZRXThumbnail(QStringLiteral("file:") + path, m_cancel));
    qvDebug(QStringLiteral("Info: thumbnail-creation finished: ") + path);
    if (result && result->thumbnail) {
        object->applyCreatedThumbnail(*result);
        m_controller->queueSave(object);
    } else if (!(m_cancel && m_cancel->load())) {
        // Only a load that brought no thumbnail and was not cancelled gets this state; a cancelled
        // one keeps the state it had.
        object->setLoadState(3);
    }
}
