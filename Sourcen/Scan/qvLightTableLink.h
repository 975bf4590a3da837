#pragma once

#include "Filters/qvEventFilterClients.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class CqvBitmapBase;
class QAction;
class QObject;

// What the scan frames, the preview area, the preview manager, the job manager and the settings
// reset ask of the light table. The light table lives in a folder above all of them; it hands
// itself down at start through `registerLink`. While none is registered `current` is null and
// every caller goes on as if no light table existed. Each operation's own body is what a light
// table that shows nothing and holds nothing answers.
class CqvLightTableLink : public CqvLightTableActivity
{
public:
    ~CqvLightTableLink() override = default;

    // Replaces the registered light table; null unregisters it. Main thread, at start.
    static void registerLink(CqvLightTableLink* link);
    static CqvLightTableLink* current();
    // Whether a registered light table is shown now.
    static bool isShown() { return current() && current()->isVisible(); }

    bool isActive() const override { return isVisible(); }
    virtual bool isVisible() const { return false; }
    // True while a folder switch, a model update or a file rename runs.
    virtual bool isBusy() const { return false; }
    // The Qt object that emits the light table's signals (connected by signature).
    virtual QObject* signalSource() { return nullptr; }

    virtual void putActDirectoryFilesToModel() { }
    virtual void saveSettings() { }
    // The settings again from their defaults and the store, after the stored ones were dropped.
    virtual void reloadSettings() { }
    // Stops the thumbnail loaders; attributes still waiting are written first.
    virtual void shutdownLoaders() { }

    virtual void setRotationAndFlip(const QString& path, bool rotation, bool flipH, bool flipV);
    // The files of the selected thumbnails that carry raw high-dynamic-range information.
    virtual QStringList selectedRawFilePaths() const { return {}; }
    // A copy of the loaded thumbnail bitmap of a "file:" location, owned by the caller, or null.
    // With `loadWhenMissing` a thumbnail not loaded yet is read from the folder's database first.
    virtual CqvBitmapBase* thumbnailBitmap(const QString& url, bool loadWhenMissing);
    virtual void openFileFromJobManager(const QString& path);
    // Asks the preview window to show or hide the light table.
    virtual void requestToggle() { }
    // The preview window's light-table command, which the light table enables again once its
    // opening or closing has ended.
    virtual void setToggleAction(QAction* action) { Q_UNUSED(action) }
    // Shows or hides the light table (the preview window does it when asked).
    virtual void toggleZRX() { }
    // The file becomes the light table's only selection; then the light table closes to open it.
    virtual void openFile(const QString& path) { Q_UNUSED(path) }
};
