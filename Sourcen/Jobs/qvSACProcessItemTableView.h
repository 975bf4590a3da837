#pragma once

#include "Dialog/qvProcessItemTableView.h"
#include "Jobs/qvSACProcessItem.h"

#include <QtCore/QList>

class QItemSelection;

// The two tables of the archive-run dialog: the state icon opens a result, the reveal column of
// the finished list shows it in the file browser, and in the finished list Return opens the
// current row.
class CqvSACProcessItemTableView : public CqvProcessItemTableView
{
    Q_OBJECT

public:
    explicit CqvSACProcessItemTableView(QWidget* parent = nullptr);

    void setEnterOpensItem(bool on) { mEnterOpensItem = on; }
    bool enterOpensItem() const { return mEnterOpensItem; }
    // The items of the selected rows, in the selection model's order.
    QList<CqvSACBaseProcessItem*> selectedItems() const;
    // Empty bytes give every column the model's default width.
    void restoreHeaderState(const QByteArray& state) override;

signals:
    void signalSelectionChanged(QList<CqvSACBaseProcessItem*> selectedItems);

public slots:
    void slotSelectionChanged();
    void slotDoubleClicked(const QModelIndex& index) override;
    void slotOpenImageViewer() override;
    void slotOpenFileBrowser() override;

protected:
    void updateContextMenu() override;
    void handleClick(const QModelIndex& index) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The single selected item, null for none or several.
    CqvSACBaseProcessItem* singleSelectedItem() const;

    bool mEnterOpensItem = false;
};
