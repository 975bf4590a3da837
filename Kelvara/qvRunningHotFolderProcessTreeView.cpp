/*
 * Shows the tree of hot folders and pending jobs, with its own sorting and a painted state icon.
 * The view takes the shared model from the controller, puts the model's proxy in front if there is
 * one, and registers itself so that the model can ask it to open a folder. Sorting and painting
 * both tell a folder from a job by the internal pointer of a source index, so proxy indexes have
 * to be mapped first. The proxy must be set on the model before the view is built, because view
 * and delegate read it in the constructor.
 */
#include "Kelvara/qvRunningHotFolderProcessTreeView.h"

#include "Dialog/qvGuiHelpers.h"

#include "Files/qvSvgIcon.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvProxySorting.h"
#include "Kelvara/qvRunningHotFolderProcess.h"
#include "Kelvara/qvRunningHotFolderProcessModel.h"
#include "Render/qvCursors.h"

#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

namespace {
constexpr int kIconSide = 14;
// One width per model column, in column order; the 40 pixels of the state column leave room for
// the 14 pixel icon.
constexpr int kDefaultWidths[] = {170, 370, 40, 120, 80, 100};
} // namespace

bool CqvRunningHotFolderProcessProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (!left.isValid() || !right.isValid()) return false;
    // A sort proxy compares source indexes, so the pointers are the model's own: a job, or null
    // for a folder.
    auto* a = static_cast<CqvRunningHotFolderProcess*>(left.internalPointer());
    auto* b = static_cast<CqvRunningHotFolderProcess*>(right.internalPointer());
    const auto* model = qobject_cast<const CqvRunningHotFolderProcessModel*>(sourceModel());
    const int column = left.column();
    int result = 0;
    QString nameA, nameB;
    if (a && b) {
        nameA = a->sourceFileName();
        nameB = b->sourceFileName();
        switch (column) {
        case 0:
            result = QString::localeAwareCompare(nameA, nameB);
            break;
        case 3:
            result = NqvProxySorting::compare(int(a->state()), int(b->state()));
            break;
        case 4:
            result = NqvProxySorting::compare(a->sourceFileSize(), b->sourceFileSize());
            break;
        case 5:
            result = NqvProxySorting::compare(a->sourceCreationTime(), b->sourceCreationTime());
            break;
        default:
            break;
        }
    } else if (!a && !b && model) {
        const CqvHotFolder* fa = model->hotFolderAt(left.row());
        const CqvHotFolder* fb = model->hotFolderAt(right.row());
        // False in both directions means equal, so rows that cannot be compared keep no particular
        // order between them.
        if (!fa || !fb) return false;
        nameA = fa->name();
        nameB = fb->name();
        if (column == 0) result = QString::localeAwareCompare(nameA, nameB);
        else if (column == 1) result = QString::localeAwareCompare(fa->sourceFolder(), fb->sourceFolder());
        else if (column == 3) result = NqvProxySorting::compare(fa->pendingCount(), fb->pendingCount());
    } else {
        // A folder and a job are never siblings, so a mixed pair has no meaningful order.
        return false;
    }
    // Equal values fall back to the names. The sort direction is passed along because the proxy
    // swaps the two rows for a descending sort, which would otherwise turn the name order round as
    // well.
    return NqvProxySorting::lessThan(result, column == 0, nameA, nameB, sortOrder() == Qt::AscendingOrder);
}

CqvRunningHotFolderProcessTableDelegate::CqvRunningHotFolderProcessTableDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
    const double ratio = getDevicePixelRatio(0);
    // The pixmap is made in device pixels and then marked with the ratio: at 1.5 it is 21 pixels
    // wide and still covers 14 logical ones, which keeps it sharp.
    const int side = int(kIconSide * ratio);
    // The order matters, as paint() picks entry 0 for a waiting job and entry 1 for every other
    // state.
    for (const char* file : {":/QV8_items/Buttons/JobManager_File.svg", ":/QV8_items/Animations/WaitCursor.svg"}) {
        QPixmap pixmap = NqvSvgIcon::svgPixmap(QSize(side, side), QString::fromLatin1(file));
        pixmap.setDevicePixelRatio(ratio);
        mIcons.push_back(pixmap);
    }
}

void CqvRunningHotFolderProcessTableDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid()) return;
    // The base class draws background and selection first, so the icon ends up on top of them.
    QStyledItemDelegate::paint(painter, option, index);
    // The internal pointer of a proxy index belongs to the proxy; reading it as a job without
    // mapping would use a wrong object.
    const QModelIndex source = mProxy ? mProxy->mapToSource(index) : index;
    const auto* job = static_cast<const CqvRunningHotFolderProcess*>(source.internalPointer());
    if (source.column() != 2 || !job) return;
    const QPixmap& icon = mIcons[job->state() == EqvHotFolderProcessState_Waiting ? 0 : 1];
    const QRect cell = option.rect;
    QRect target(cell.topLeft(), QSize(kIconSide, kIconSide));
    // A 40 pixel wide cell moves the icon by (40 - 14) / 2 = 13. In a cell too narrow for it the
    // icon starts at the left edge and the clip cuts it off.
    if (cell.width() > kIconSide) target.moveLeft(cell.x() + (cell.width() - kIconSide) / 2);
    if (cell.height() > kIconSide) target.moveTop(cell.y() + (cell.height() - kIconSide) / 2);
    painter->save();
    painter->setClipRect(cell);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (job->animationAngle() != 0) {
        const QPointF centre = QRectF(cell).center();
        // Rotation works about the painter's origin, so the origin goes to the cell's centre and
        // back again. The icon then turns on the spot.
        painter->translate(centre);
        painter->rotate(job->animationAngle());
        painter->translate(-centre);
    }
    painter->drawPixmap(target.topLeft(), icon);
    // The painter is shared with the cells drawn next, which would inherit the clip and the
    // rotation.
    painter->restore();
}

CqvRunningHotFolderProcessTreeView::CqvRunningHotFolderProcessTreeView(QWidget* parent) : QTreeView(parent)
{
    mModel = CqvHotFolderController::instance().runningJobModel();
    setModel(mModel->proxy() ? static_cast<QAbstractItemModel*>(mModel->proxy()) : mModel);
    mModel->setView(this);
    auto* delegate = new CqvRunningHotFolderProcessTableDelegate(this);
    delegate->setProxy(mModel->proxy());
    QAbstractItemDelegate* old = itemDelegate();
    setItemDelegate(delegate);
    // setItemDelegate() does not delete the delegate it replaces, so the default one is removed by
    // hand, after the new one is in place.
    delete old;
    horizontalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar::handle:enabled {min-width: 20px;}"));
    header()->setSectionsMovable(true);
}

CqvRunningHotFolderProcessTreeView::~CqvRunningHotFolderProcessTreeView()
{
    // The model outlives this view's registration. The comparison keeps a view that registered
    // later from being signed off by an older one.
    if (mModel && mModel->view() == this) mModel->setView(nullptr);
}

void CqvRunningHotFolderProcessTreeView::restoreHeaderState(const QByteArray& state)
{
    if (!state.isEmpty()) {
        // The saved bytes hold the sort column and direction too, so the defaults below must not
        // follow.
        header()->restoreState(state);
        return;
    }
    resizeSectionsToDefaults(header(), kDefaultWidths, int(std::size(kDefaultWidths)));
    sortByColumn(0, Qt::AscendingOrder);
}

void CqvRunningHotFolderProcessTreeView::expandHotFolder(CqvHotFolder* folder)
{
    const int row = mModel->rowOfHotFolder(folder);
    if (row < 0) return;
    const QModelIndex source = mModel->index(row, 0);
    // The view knows only the indexes of the model set on it. A folder the proxy filters out maps
    // to an invalid index and is left alone.
    const QModelIndex shown = mModel->proxy() ? mModel->proxy()->mapFromSource(source) : source;
    if (shown.isValid()) expand(shown);
}
