#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QUndoCommand>

class QGraphicsObject;

namespace paginor {

class Document;

// An undo command with a fixed id; consecutive commands of one id may fold into one step.
class Command : public QUndoCommand
{
public:
    Command(int id, const QString& text, QUndoCommand* parent = nullptr);
    int id() const override { return mId; }

private:
    int mId;
};

// The document a command works on.
class DocumentCommand
{
public:
    explicit DocumentCommand(Document* document)
        : mDocument(document)
    {
    }

protected:
    Document* mDocument;
};

// A command on one item of the scene, which may no longer exist when it is done or undone.
class ItemCommand : public DocumentCommand, public Command
{
public:
    ItemCommand(QGraphicsObject* item, Document* document, int id, const QString& text, QUndoCommand* parent);
    QPointer<QGraphicsObject> item() const { return mItem; }

protected:
    // The merge partner's item, when it is this command's item and still exists.
    bool sameItem(const QUndoCommand* other) const;
    // 5 mm in scene units at the document's resolution.
    double mergeDistance() const;
    bool isPaused() const;
    void updateScene() const;

    QPointer<QGraphicsObject> mItem;
};

// Commands whose id marks an item command (2 to 15).
bool isItemCommand(const QUndoCommand* command);

} // namespace paginor
