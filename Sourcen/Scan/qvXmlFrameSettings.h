#pragma once

#include "Base/qvXml.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <atomic>

class CqvRotatedRectD;
class CqvScanFrame;
class CqvXmlElement;

// The stored frame settings (one frame's complete settings under a name, root "FrameSettings")
// or frame sets (the frames of a layout under a name, root "FrameSet") of the current scan mode
// and scanner, one file each in the preferences folder. An entry is a root child named after
// the user's name, in the escaped form of NqvXmlName where the name is no plain XML name;
// several entries may share a name. A removed entry is emptied in place; writers take
// fileText(), which leaves the emptied entries out.
class CqvXmlFrameSettings : public CqvXml
{
public:
    // Names the root by the mode and reads the mode's file; a missing or unreadable file gives
    // the empty root. `continueFlag` (may be null, owned by the caller, read from any thread)
    // stops the long work as soon as it turns false.
    CqvXmlFrameSettings(bool isFrameSetDocument, const std::atomic<bool>* continueFlag);
    ~CqvXmlFrameSettings() override;

    // True when there is no flag or the flag is true.
    bool shouldContinue() override;
    bool isFrameSetDocument() const { return mIsFrameSetDocument; }

    // The absolute path of the mode's file: the preferences folder, "/", "FrameSets" or
    // "FrameSettings" and the options' frame-settings file ending.
    static QString filePath(bool isFrameSetDocument);
    // Reads the mode's file into the document; it keeps its empty root when the file cannot be
    // read, and is not parsed when the flag turns false while it is read.
    void loadFile();
    // The names of the stored entries of the mode, in document order with duplicates; empty
    // when the file's root is not the mode's root.
    static QStringList frameSettingNames(bool isFrameSetDocument);

    // Frame-settings documents: the frames of every entry of that name, of which only the
    // first stays in `frames` (appended; the caller owns it). A rectangle whose width and
    // height are positive becomes its area; its IPTC record is the entry's own (normally
    // empty), not the stored frame's.
    void loadFrameSet(const QString& name, const CqvRotatedRectD& area, QList<CqvScanFrame*>& frames);
    // Frame-set documents: copies of the "ScanFrame" elements of every entry of that name whose
    // first child is its "FrameList", appended in document order; the caller owns them.
    void readFrameSetElements(const QString& name, QList<CqvXmlElement*>& elements);
    // Empties every entry of that name; true when one was emptied.
    bool removeEntries(const QString& name);
    // Frame-settings documents: appends an entry holding the frame's "ScanFrame".
    void addFrameSetting(const QString& name, const CqvScanFrame* frame);
    // Frame-set documents: appends an entry whose "FrameList" holds a "ScanFrame" per frame.
    void addFrameSet(const QString& name, const QList<CqvScanFrame*>& frames);

    // The document text to write into the file: toString() without the tags of emptied
    // entries ("<>" and "</>").
    CqvQString fileText();

private:
    // Gives a document whose root is not the mode's (a damaged or foreign file) the mode's
    // empty root, so that what is added is found again.
    void prepareRootForAdding();

    const bool mIsFrameSetDocument;
    const std::atomic<bool>* mContinueFlag;
};

// For every "ScanFrame" child of the element, in document order, a frame bound to a new control
// that has read the element, appended to `frames`; the caller owns them. Nothing for null.
void readScanFramesFromElement(const CqvXmlElement* element, QList<CqvScanFrame*>& frames);
// A "ScanFrame" child per non-null frame, written by the frame.
void writeScanFramesToElement(CqvXmlElement* element, const QList<CqvScanFrame*>& frames);
// A frame bound to a new control that has read the element, owned by the caller; null when the
// element is missing or not named "ScanFrame".
CqvScanFrame* createScanFrameFromXml(const CqvXmlElement* element);
