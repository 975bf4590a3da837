#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

class CqvPreviewArea;
class CqvScanFrame;

// The preview in step with the job manager's global frame list and with the light table:
// settings for a source, the frames' thumbnails, renamed files and their stored state, the raw
// tags of the light table's images, its closing and its hold on the frames. The preview area
// builds it in its constructor; it keeps no state of its own.
class CqvPreviewAreaGlobalList : public QObject
{
    Q_OBJECT

public:
    explicit CqvPreviewAreaGlobalList(CqvPreviewArea& area);

    // The frame's settings go to the single entry of the source; nothing for none or several.
    void applyFrameSettingsToSource(int sourceIndex, const CqvScanFrame* frame);
    void updateAllFrameThumbnails();
    // The light table renamed a file: names, folder and stored state follow.
    void fileRenamedInZRX(const QString& oldPath, const QString& newPath, const QString& oldPrefsPath,
        const QString& newPrefsPath, bool settingsInXmp, bool isCurrentSource);
    // The stored state in the preference file names the new file and moves to the new name; an
    // existing file of that name is kept, and the moved state stays in the old file.
    static void updatePrefsInformationAfterFileRenamingInZRX(const QString& oldPath, const QString& newPath,
        const QString& oldPrefsPath, const QString& newPrefsPath);
    // The old path replaced by the new one in the file references of a preview-area state's
    // frames; empty for an empty or unreadable state.
    static QString renameFileInPreviewXml(const QString& xml, const QString& oldPath, const QString& newPath);
    void zrxClosed();
    // Every frame stops working on its queue; the light table asks it while it still shows
    // the file that the scanning view is about to open.
    void suspendAllFrames();
    // A frame of an image file was turned or mirrored: the light table keeps the file's orientation.
    static void frameOrientationChanged(const CqvScanFrame* frame);

public slots:
    // The frame at that index renews its thumbnail; nothing for an index outside the list.
    void slotUpdateScanFrameThumbnail(int index);
    // The raw tags of every image the light table shows are reset.
    void slotResetQuorraRAWTag();

private:
    CqvPreviewArea& mArea;
};
