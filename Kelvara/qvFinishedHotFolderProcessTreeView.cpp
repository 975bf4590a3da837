/*
 * Sorts, paints and answers clicks for a two-level tree in which a folder row carries a null
 * internal pointer and a job row carries its job. The view takes its model from the hot folder
 * controller and shows it through the model's proxy when there is one, so an index from the view
 * is mapped back to the source before its pointer or row is read. Clicks, selection and menu
 * actions then resolve to jobs, while expanding or collapsing a folder row is saved with that
 * folder.
 */
#include "Kelvara/qvFinishedHotFolderProcessTreeView.h"

#include "Dialog/qvGuiHelpers.h"

#include "Files/qvSvgIcon.h"
#include "Kelvara/qvFinishedHotFolderProcess.h"
#include "Kelvara/qvFinishedHotFolderProcessModel.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvProxySorting.h"
#include "Kelvara/qvXMLHotFolder.h"
#include "Render/qvCursors.h"

#include <QtGui/QPainter>
#include <QtWidgets/QAction>
#include <QtWidgets/QHeaderView>

#include <algorithm>

namespace {
constexpr int kDefaultWidths[] = {200, 80, 40, 80, 140, 40, 250};
constexpr int kThumbnailCap = 512;

// Null for a folder row or an invalid index. The index must come from the source model: a proxy
// index holds the proxy's own internal pointer, which the cast would misread as a job. The
// static_cast goes through the base class before qobject_cast checks the real type.
CqvFinishedHotFolderProcess* finishedOf(const QModelIndex& sourceIndex)
{
    return sourceIndex.isValid()
        ? qobject_cast<CqvFinishedHotFolderProcess*>(static_cast<CqvHotFolderProcess*>(sourceIndex.internalPointer()))
        : nullptr;
}

// Drawn centred in the cell at its logical size, clipped, smooth.
void drawCentred(QPainter* painter, const QRect& cell, const QPixmap& pixmap)
{
    if (pixmap.isNull()) return;
    // Pixels over the ratio give the logical size: 40 pixels at ratio 2 take 20 units, so in a
    // cell 80 wide the icon starts 30 from its left edge.
    const QSizeF size = QSizeF(pixmap.size()) / pixmap.devicePixelRatio();
    const QPointF at(cell.x() + (cell.width() - size.width()) / 2, cell.y() + (cell.height() - size.height()) / 2);
    painter->save();
    painter->setClipRect(cell);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(at, pixmap);
    painter->restore();
}
} // namespace

bool CqvFinishedHotFolderProcessProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (!left.isValid() || !right.isValid()) return false;
    const auto* a = finishedOf(left);
    const auto* b = finishedOf(right);
    const auto* model = qobject_cast<const CqvFinishedHotFolderProcessModel*>(sourceModel());
    const int column = left.column();
    int result = 0;
    QString nameA, nameB;
    if (a && b) {
        nameA = a->fileName();
        nameB = b->fileName();
        switch (column) {
        case 0:
            result = QString::localeAwareCompare(nameA, nameB);
            break;
        case 2:
            result = NqvProxySorting::compare(int(a->state()), int(b->state()));
            break;
        case 3:
            result = NqvProxySorting::compare(a->fileSize(), b->fileSize());
            break;
        case 4:
            result = NqvProxySorting::compare(a->time().toMSecsSinceEpoch(), b->time().toMSecsSinceEpoch());
            break;
        case 5:
            result = int(a->folderExists()) - int(b->folderExists());
            break;
        case 6:
            result = QString::localeAwareCompare(a->folder(), b->folder());
            break;
        default:
            break;
        }
    } else if (!left.internalPointer() && !right.internalPointer() && model) {
        // Folder rows carry no pointer, so their row number finds the folder. Columns other than 0
        // and 6 leave the result at 0 and the names decide.
        const CqvHotFolder* fa = model->hotFolderAt(left.row());
        const CqvHotFolder* fb = model->hotFolderAt(right.row());
        if (!fa || !fb) return false;
        nameA = fa->name();
        nameB = fb->name();
        if (column == 0) result = QString::localeAwareCompare(nameA, nameB);
        else if (column == 6) result = QString::localeAwareCompare(fa->destinationFolder(), fb->destinationFolder());
    } else {
        return false;
    }
    // Qt turns the comparison round for a descending sort, so the direction goes along with the
    // names: without it, ties would come in descending name order.
    return NqvProxySorting::lessThan(result, column == 0, nameA, nameB, sortOrder() == Qt::AscendingOrder);
}

CqvFinishedHotFolderProcessTableDelegate::CqvFinishedHotFolderProcessTableDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
    const double ratio = getDevicePixelRatio(0);
    const auto svg = [ratio](const char* file, int side) {
        // Rendered in device pixels and then tagged with the ratio: side 20 at ratio 2 gives a 40
        // pixel pixmap that still draws 20 wide and stays sharp.
        QPixmap pixmap = NqvSvgIcon::svgPixmap(QSize(int(side * ratio), int(side * ratio)), QString::fromLatin1(file));
        pixmap.setDevicePixelRatio(ratio);
        return pixmap;
    };
    // The order counts, as paint picks by number: the state icons are success then any other
    // state, the reveal icons folder missing then folder present.
    mStateIcons = {svg(":/QV8_items/Buttons/openfile.svg", 20), svg(":/QV8_items/Buttons/error.svg", 14)};
    mRevealIcons = {svg(":/QV8_items/Buttons/error.svg", 14),
        QPixmap(QStringLiteral(":/QV8_items/Buttons/explorer.png"))
            .scaled(14, 14, Qt::KeepAspectRatio, Qt::SmoothTransformation)};
}

void CqvFinishedHotFolderProcessTableDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid()) return;
    // The base class goes first with background, selection and text; painted later, it would cover
    // the picture. Folder rows end with this.
    QStyledItemDelegate::paint(painter, option, index);
    const QModelIndex source = mProxy ? mProxy->mapToSource(index) : index;
    auto* job = finishedOf(source);
    if (!job) return;
    const QRect cell = option.rect;
    switch (source.column()) {
    case 1: {
        // A cell 900 wide and 60 high is capped to 512 by 60 and asks for a thumbnail of 510 by
        // 58, which leaves a pixel free on each side.
        const QSize capped(std::min(cell.width(), kThumbnailCap), std::min(cell.height(), kThumbnailCap));
        const QImage& image = job->scaledThumbnail(capped - QSize(2, 2));
        if (image.isNull()) return;
        painter->save();
        painter->setClipRect(cell);
        painter->drawImage(QPoint(cell.x() + (cell.width() - image.width()) / 2,
                               cell.y() + (cell.height() - image.height()) / 2),
            image);
        painter->restore();
        break;
    }
    case 2:
        drawCentred(painter, cell, mStateIcons[job->state() == EqvHotFolderProcessState_OK ? 0 : 1]);
        break;
    case 5:
        drawCentred(painter, cell, mRevealIcons[job->folderExists() ? 1 : 0]);
        break;
    default:
        break;
    }
}

CqvFinishedHotFolderProcessTreeView::CqvFinishedHotFolderProcessTreeView(QWidget* parent)
    : CqvProcessItemTableView(parent)
{
    mModel = CqvHotFolderController::instance().finishedJobModel();
    setModel(mModel->proxy() ? static_cast<QAbstractItemModel*>(mModel->proxy()) : mModel);
    mModel->setView(this);
    // Only after setModel, which gives the view a new selection model; a connection made before
    // would stay with the old one.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &CqvFinishedHotFolderProcessTreeView::slotSelectionChanged);
    auto* delegate = new CqvFinishedHotFolderProcessTableDelegate(this);
    delegate->setProxy(mModel->proxy());
    replaceItemDelegate(delegate);
    connect(this, &QTreeView::expanded, this, &CqvFinishedHotFolderProcessTreeView::slotHotFolderExpandedCollapsed);
    connect(this, &QTreeView::collapsed, this, &CqvFinishedHotFolderProcessTreeView::slotHotFolderExpandedCollapsed);
}

CqvFinishedHotFolderProcessTreeView::~CqvFinishedHotFolderProcessTreeView()
{
    // Another view may have registered with the model since; only this view's own entry is
    // cleared, so that the model keeps no pointer to a deleted view.
    if (mModel && mModel->view() == this) mModel->setView(nullptr);
}

void CqvFinishedHotFolderProcessTreeView::restoreHeaderState(const QByteArray& state)
{
    if (!state.isEmpty()) {
        CqvProcessItemTableView::restoreHeaderState(state);
        return;
    }
    resizeSectionsToDefaults(header(), kDefaultWidths, int(std::size(kDefaultWidths)));
    sortByColumn(0, Qt::AscendingOrder);
}

void CqvFinishedHotFolderProcessTreeView::restoreExpandedFolders()
{
    // Expanding must not write the definition files again.
    const bool blocked = blockSignals(true);
    for (CqvHotFolder* folder : mModel->expandedHotFolders()) expandHotFolder(folder);
    // The earlier value goes back rather than false, so that a caller that had blocked the signals
    // keeps them blocked.
    blockSignals(blocked);
}

void CqvFinishedHotFolderProcessTreeView::expandHotFolder(CqvHotFolder* folder)
{
    const int row = mModel->rowOfHotFolder(folder);
    if (row < 0) return;
    const QModelIndex source = mModel->index(row, 0);
    const QModelIndex shown = mModel->proxy() ? mModel->proxy()->mapFromSource(source) : source;
    if (shown.isValid()) expand(shown);
}

CqvFinishedHotFolderProcess* CqvFinishedHotFolderProcessTreeView::jobAt(const QModelIndex& viewIndex) const
{
    return finishedOf(mModel->proxy() ? mModel->proxy()->mapToSource(viewIndex) : viewIndex);
}

QList<CqvFinishedHotFolderProcess*> CqvFinishedHotFolderProcessTreeView::selectedJobs() const
{
    QList<CqvFinishedHotFolderProcess*> jobs;
    for (const QModelIndex& row : selectionModel()->selectedRows(0))
        if (CqvFinishedHotFolderProcess* job = jobAt(row)) jobs.append(job);
    return jobs;
}

void CqvFinishedHotFolderProcessTreeView::slotSelectionChanged()
{
    emit signalSelectionChanged(selectedJobs());
}

void CqvFinishedHotFolderProcessTreeView::slotHotFolderExpandedCollapsed(const QModelIndex& viewIndex)
{
    const QModelIndex source = mModel->proxy() ? mModel->proxy()->mapToSource(viewIndex) : viewIndex;
    if (source.internalPointer()) return;
    CqvHotFolder* folder = mModel->hotFolderAt(source.row());
    // A placeholder stands for a folder that is gone, so no definition file is written for it.
    if (!folder || folder->isPlaceholder()) return;
    // One slot serves both signals, so the new state is read from the view, which needs its own
    // index and not the source one.
    folder->setExpanded(isExpanded(viewIndex));
    CqvHotFolderController::saveHotFolderFile(*folder);
}

void CqvFinishedHotFolderProcessTreeView::handleClick(const QModelIndex& index)
{
    const CqvFinishedHotFolderProcess* job = jobAt(index);
    if (!job) return;
    const QModelIndex source = mModel->proxy() ? mModel->proxy()->mapToSource(index) : index;
    if (source.column() == 2) job->openInImageViewer();
    else if (source.column() == 5) job->revealInFileBrowser();
}

void CqvFinishedHotFolderProcessTreeView::slotDoubleClicked(const QModelIndex& index)
{
    if (const CqvFinishedHotFolderProcess* job = jobAt(index)) job->openInImageViewer();
}

void CqvFinishedHotFolderProcessTreeView::updateContextMenu()
{
    const QList<CqvFinishedHotFolderProcess*> jobs = selectedJobs();
    const bool one = jobs.size() == 1;
    // The count is tested first: first() must not be called on an empty list.
    previewAction()->setEnabled(one && jobs.first()->state() == EqvHotFolderProcessState_OK);
    revealAction()->setEnabled(one && jobs.first()->folderExists());
}

void CqvFinishedHotFolderProcessTreeView::slotOpenImageViewer()
{
    const QList<CqvFinishedHotFolderProcess*> jobs = selectedJobs();
    // Exactly one job is needed. Folder rows do not count, so a job selected together with its
    // folder still opens.
    if (jobs.size() == 1) jobs.first()->openInImageViewer();
}

void CqvFinishedHotFolderProcessTreeView::slotOpenFileBrowser()
{
    const QList<CqvFinishedHotFolderProcess*> jobs = selectedJobs();
    if (jobs.size() == 1) jobs.first()->revealInFileBrowser();
}
