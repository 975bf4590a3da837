#pragma once

#include "Image/qvPolygonT.h"
#include "Preview/Bitmaps/qvActionSnapshot.h"

#include <QtCore/QReadWriteLock>
#include <QtCore/QThread>

class CqvBitmapBase;
class CqvPreviewActionBitmapForFilter;
class CqvPreviewBitmapsContext;

// Cuts the input of a bitmap action from the preview off the main thread. It reads only the
// preview's bitmaps, with the frame's geometry captured on the main thread; the action waits
// for it when it dies meanwhile. The action deletes it once it has taken the bitmap; one that
// outlives its action deletes itself. Its own deletion is never tied to its finished signal:
// the action's slot on that signal would then race the deletion and could find it gone.
class CqvPreviewActionBitmapCreator : public QThread
{
public:
    CqvPreviewActionBitmapCreator(
        CqvPreviewActionBitmapForFilter* action, const CqvPreviewBitmapsContext* previewArea, const SqvActionSnapshot& snapshot);
    ~CqvPreviewActionBitmapCreator() override;

    // Main thread, after the run: the bitmap goes to the caller.
    CqvBitmapBase* takeBitmap();
    const CqvPolygonD& getPolygon() const { return mPolygon; }
    // The dying action: waits until the run has ended, then lets the creator go.
    void detachAction();

protected:
    void run() override;

private:
    CqvBitmapBase* mBitmap = nullptr;
    CqvPolygonD mPolygon;
    CqvPreviewActionBitmapForFilter* mAction = nullptr;
    const CqvPreviewBitmapsContext* mPreviewArea = nullptr;
    SqvActionSnapshot mSnapshot;
    QReadWriteLock mLock;
};
