#pragma once

#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtWidgets/QUndoCommand>

class CqvScanFrame;

// One user step on a scan frame's undo stack. A command is pushed after its change was made,
// so the redo that the push performs is skipped; later undo and redo run the subclass's
// change unless suppressed (the history switches an entry off so), report themselves to the
// preview's history from the second one on, and always tell the frame that its stack index
// moved. Commands are never merged; the history groups them by filter name.
class CqvUndoCommand_Base : public QUndoCommand
{
public:
    CqvUndoCommand_Base(CqvScanFrame* frame, const QString& key);

    void undo() override;
    void redo() override;

    virtual int pathIndex() const { return 0; }

    CqvScanFrame* getFrame() const { return mFrame; }
    const QString& getKey() const { return mKey; }
    int getFilterName() const { return mFilterName; }
    void setFilterName(int name) { mFilterName = name; }
    const QImage& getThumbnail() const { return mThumbnail; }
    void setThumbnail(const QImage& image) { mThumbnail = image; }
    const QIcon& getIcon() const { return mIcon; }
    void setIcon(const QIcon& icon) { mIcon = icon; }
    bool isSuppressed() const { return mSuppress; }
    void setSuppress(bool suppress) { mSuppress = suppress; }
    void setNotifyHistory(bool notify) { mNotifyHistory = notify; }

protected:
    virtual void redoImpl() = 0;
    virtual void undoImpl() = 0;

private:
    void finishStep();

    bool mSkipFirstRedo = true;
    CqvScanFrame* mFrame = nullptr;
    QString mKey;
    QImage mThumbnail;
    QIcon mIcon;
    int mFilterName = 0;
    bool mSuppress = false;
    bool mNotifyHistory = false;
};
