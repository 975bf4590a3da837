#pragma once

#include "Paginor/Layout.h"

#include <QtCore/QList>

class QUndoCommand;

namespace paginor {

class LayoutCell;

// Cells that lie freely on one page, each with its own geometry and rotation.
class CustomLayout : public Layout
{
    Q_OBJECT

public:
    enum { Type = QGraphicsItem::UserType + 11 };

    explicit CustomLayout(Document* document);
    ~CustomLayout() override;

    int type() const override { return Type; }
    void addCell(LayoutCell* cell);
    const QList<LayoutCell*>& cells() const { return mCells; }

public slots:
    void invalidate() override;
    // Scales and moves all cells onto the printable area; as children of `parentCommand` when
    // given, else as one "Fit All" step.
    void fitAll(QUndoCommand* parentCommand);
    void fitAll();
    bool isCellVisible(LayoutCell* cell);

private slots:
    void removeCell(QObject* iface);

private:
    QList<LayoutCell*> mCells;
};

} // namespace paginor
