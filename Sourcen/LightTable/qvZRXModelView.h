#pragma once

#include <QtCore/QModelIndex>
#include <QtCore/QPair>

class QItemSelectionModel;

// What the light-table models ask of the view that shows them: its selection, the entry it is
// to select at its next layout and the scroll values kept per folder. The grid view implements
// it; a model without a view skips every operation that needs one.
class CqvZRXModelView
{
public:
    virtual ~CqvZRXModelView() = default;

    virtual QItemSelectionModel* viewSelectionModel() const = 0;
    // Clears the selection and the selection marks of the cells.
    virtual void deselectAll() = 0;
    // A view index (of the proxy when the view shows one) that the view selects and scrolls to
    // at its next layout.
    virtual void setPendingCurrentIndex(const QModelIndex& viewIndex) = 0;
    virtual void applyPendingCurrentIndex() = 0;
    // (vertical scroll value of the grid, of its table view or 0 without one)
    virtual QPair<int, int> scrollValues() const = 0;
    // Each value is applied at the next layout of its view.
    virtual void setPendingScrollValues(const QPair<int, int>& values) = 0;
};
