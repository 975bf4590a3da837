#pragma once

#include <QtCore/QByteArray>
#include <QtWidgets/QTreeView>

class QAbstractItemDelegate;
class QAction;
class QMenu;

// The tree view of process rows (archive runs, finished colour-server jobs): a context menu with
// "Preview" and "Reveal in <file browser>" that opens on the right button's release, a left
// click handed to handleClick, a restorable column layout. What the actions and clicks do is
// the subclass's.
class CqvProcessItemTableView : public QTreeView
{
    Q_OBJECT

public:
    explicit CqvProcessItemTableView(QWidget* parent = nullptr);
    ~CqvProcessItemTableView() override;

    QByteArray saveHeaderState() const;
    // Empty bytes leave the sections as they are (subclasses set their default widths).
    virtual void restoreHeaderState(const QByteArray& state);
    // Deletes the current delegate, when there is one, and takes the new one.
    void replaceItemDelegate(QAbstractItemDelegate* delegate);
    QMenu* contextMenu() const { return mContextMenu; }
    QAction* previewAction() const { return mPreviewAction; }
    QAction* revealAction() const { return mRevealAction; }

public slots:
    virtual void slotDoubleClicked(const QModelIndex& index);
    virtual void slotOpenImageViewer();
    virtual void slotOpenFileBrowser();

protected:
    // Enables the actions before the menu shows.
    virtual void updateContextMenu() { }
    // A left click released on a cell.
    virtual void handleClick(const QModelIndex& index) { Q_UNUSED(index) }
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QMenu* mContextMenu = nullptr;
    QAction* mPreviewAction = nullptr;
    QAction* mRevealAction = nullptr;
};
