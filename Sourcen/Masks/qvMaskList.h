#pragma once

#include "Base/qvSingleton.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <map>
#include <memory>
#include <shared_mutex>

class CqvMaskBase;

// Every mask of the program under its ID, which is also the name the user sees. Filters fetch
// a mask on their worker threads; the shared pointer they get keeps it alive while the user
// removes it from the list.
class CqvMaskList : public QObject, public CqvSingleton<CqvMaskList>
{
    Q_OBJECT
    friend class CqvSingleton<CqvMaskList>;

public:
    // Stores the mask under the ID and takes it over; nothing for an empty ID or a null mask.
    // The same mask again changes nothing, another mask replaces the stored one.
    void insertMask(const QString& id, CqvMaskBase* mask);
    // The frames' form of an edit: a changed copy stored under the mask's ID.
    void updateMask(const QString& id, CqvMaskBase* mask) { insertMask(id, mask); }
    std::shared_ptr<CqvMaskBase> getMask(const QString& id) const;
    bool contains(const QString& id) const;
    void removeMask(const QString& id);
    void clear();
    QStringList maskIDs() const;
    // The first of the default names "Mask_1" to "Mask_100" (prefix translated) not stored;
    // empty when all are.
    QString nextFreeMaskName() const;
    // Replaces the list by the masks of the current source (CqvFilterOptions): those of its
    // mask file in the preferences folder when that file opens, else those of the XMP property
    // "Xmp.Velmora.MaskList" of the image file (none for an empty path). Nothing is read for
    // the placeholder source. Emits signalChanged once, also when nothing was read.
    void loadMasks(const QString& imagePath);
    // Writes the list into the mask file of the current source through a temporary file;
    // defect markers keep their content only with the flag. Nothing for the placeholder
    // source. False, with a log line, when the file could not be written.
    bool saveMasks(bool includeDefectMarkers);
    // The mask file of the current source in the preferences folder; empty for the placeholder.
    static QString currentMaskFilePath();
    // The list as the text of its document, defect markers without their content.
    QString toXmlString() const;
    void emitMaskContentChanged() { emit signalMaskContentChanged(); }
    void emitCloneProtocolToggled() { emit signalCloneProtocolToggled(); }

    CqvMaskList(const CqvMaskList&) = delete;
    CqvMaskList& operator=(const CqvMaskList&) = delete;

signals:
    // The set of IDs changed or the list was reloaded.
    void signalChanged();
    void signalMaskContentChanged();
    void signalCloneProtocolToggled();

private:
    CqvMaskList() = default;
    QString documentText(bool includeDefectMarkers) const;
    ~CqvMaskList() override = default;

    std::map<QString, std::shared_ptr<CqvMaskBase>> mMasks;
    // A standard lock rather than Qt's: runs read masks on control threads while the GUI
    // stores strokes, and a thread checker sees this lock's hand-overs, not those inside Qt.
    mutable std::shared_mutex mLock;
};
