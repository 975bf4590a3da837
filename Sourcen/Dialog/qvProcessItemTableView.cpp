/*
 * Supplies the shared behaviour of process lists and leaves the reactions to subclasses through
 * virtual methods. The constructor builds the context menu and wires its actions and the double
 * click to slots that merely log here; mouse releases then go to handleClick or to the menu.
 */
#include "Dialog/qvProcessItemTableView.h"

#include "Base/qvLogFile.h"
#include "Dialog/qvGuiHelpers.h"
#include "Files/qvSvgIcon.h"
#include "Render/qvCursors.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QAction>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>

CqvProcessItemTableView::CqvProcessItemTableView(QWidget* parent) : QTreeView(parent)
{
    // The slots are virtual, so these connections made in the base constructor still reach a
    // subclass's overrides.
    connect(this, &QTreeView::doubleClicked, this, &CqvProcessItemTableView::slotDoubleClicked);
    horizontalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar::handle:enabled {min-width: 20px;}"));
    verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar::handle:enabled {min-height: 20px;}"));
    header()->setSectionsMovable(true);
    setAttribute(Qt::WA_MouseTracking);
    mContextMenu = new QMenu(this);
    // The icon is drawn in device pixels: a ratio of 1.5 gives a side of 24, and fractions are cut
    // off.
    const int side = int(16 * getDevicePixelRatio(0));
    mPreviewAction = mContextMenu->addAction(NqvSvgIcon::createIcon(QSize(side, side),
                                                 QStringLiteral(":/QV8_items/Buttons/openfile.svg")),
        tr("Preview"));
    connect(mPreviewAction, &QAction::triggered, this, &CqvProcessItemTableView::slotOpenImageViewer);
    mRevealAction = mContextMenu->addAction(
        QIcon(QStringLiteral(":/QV8_items/Buttons/explorer.png")), tr("Reveal in %1").arg(tr("Explorer")));
    connect(mRevealAction, &QAction::triggered, this, &CqvProcessItemTableView::slotOpenFileBrowser);
}

CqvProcessItemTableView::~CqvProcessItemTableView() = default;

QByteArray CqvProcessItemTableView::saveHeaderState() const
{
    return header()->saveState();
}

void CqvProcessItemTableView::restoreHeaderState(const QByteArray& state)
{
    // Listeners to the header do not see the restore as a change of columns. The former blocking
    // state is put back, so a caller's own block survives.
    const bool blocked = header()->blockSignals(true);
    if (!state.isEmpty()) header()->restoreState(state);
    header()->blockSignals(blocked);
}

void CqvProcessItemTableView::replaceItemDelegate(QAbstractItemDelegate* delegate)
{
    QAbstractItemDelegate* old = itemDelegate();
    setItemDelegate(delegate);
    // Qt views do not own their delegates, hence the delete. It follows the switch so the view
    // never points to a dead delegate, and passing the current delegate again deletes nothing. A
    // delegate shared with another view must not be replaced this way.
    if (old && old != delegate) delete old;
}

void CqvProcessItemTableView::slotDoubleClicked(const QModelIndex&)
{
    qvDebug("CqvProcessItemTableView::slotDoubleClicked error: not developed by subclass!");
}

void CqvProcessItemTableView::slotOpenImageViewer()
{
    qvDebug("CqvProcessItemTableView::slotOpenImageViewer error: not developed by subclass!");
}

void CqvProcessItemTableView::slotOpenFileBrowser()
{
    qvDebug("CqvProcessItemTableView::slotOpenFileBrowser error: not developed by subclass!");
}

void CqvProcessItemTableView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        // The release position decides the row; a release on the empty area is ignored. The right
        // button makes no such test, so its menu opens there too.
        const QModelIndex index = indexAt(event->pos());
        if (index.isValid()) handleClick(index);
    } else if (event->button() == Qt::RightButton) {
        updateContextMenu();
        execMenuInScreen(viewport(), mContextMenu, event->pos());
    }
}
