#include "Kelvara/qvHotFolderTableView.h"

#include "Dialog/qvGuiHelpers.h"

#include "Files/qvSvgIcon.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvProxySorting.h"
#include "Kelvara/qvHotFolderModel.h"
#include "Render/qvCursors.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QStyle>
#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

#include <algorithm>

namespace {
constexpr int kIconSide = 24;
constexpr int kActivityColumn = 1;
constexpr int kDefaultWidths[] = {50, 50, 80, 100, 80, 170, 170, 170, 170};

CqvHotFolder* folderOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<CqvHotFolder*>(index.internalPointer()) : nullptr;
}

int compareTexts(const QString& a, const QString& b)
{
    return QString::localeAwareCompare(a, b);
}
} // namespace

// ---- proxy ----

bool CqvHotFolderProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const CqvHotFolder* a = folderOf(left);
    const CqvHotFolder* b = folderOf(right);
    if (!a || !b) return false;
    const int column = left.column();
    int result = 0;
    switch (column) {
    case 0:
        result = int(a->isActive()) - int(b->isActive());
        break;
    case 1:
        result = a->state() - b->state();
        break;
    case 2:
        result = compareTexts(a->name(), b->name());
        break;
    case 3:
        result = compareTexts(a->presetName(), b->presetName());
        break;
    case 4:
        result = a->priority() - b->priority();
        break;
    case 5:
        result = compareTexts(a->sourceFolder(), b->sourceFolder());
        break;
    case 6:
        result = compareTexts(a->destinationFolder(), b->destinationFolder());
        break;
    case 7:
        result = compareTexts(a->errorFolder(), b->errorFolder());
        break;
    case 8:
        result = compareTexts(a->archiveFolder(), b->archiveFolder());
        break;
    default:
        break;
    }
    return NqvProxySorting::lessThan(result, column == 2, a->name(), b->name(), sortOrder() == Qt::AscendingOrder);
}

// ---- delegate ----

CqvHotFolderTableDelegate::CqvHotFolderTableDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    const int side = int(kIconSide * getDevicePixelRatio(0));
    for (const char* file : {":/QV8_items/Buttons/hotfolder_start.svg", ":/QV8_items/Buttons/hotfolder_pause.svg",
             ":/QV8_items/Buttons/start_error.svg", ":/QV8_items/Animations/WaitCursor_big.svg"})
        mIcons.push_back(NqvSvgIcon::svgPixmap(QSize(side, side), QString::fromLatin1(file)));
}

void CqvHotFolderTableDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QModelIndex source = mProxy ? mProxy->mapToSource(index) : index;
    const CqvHotFolder* folder = folderOf(source);
    if (source.column() != 0 || !folder) return;
    const int state = folder->state();
    if (state < 0 || state >= int(mIcons.size())) return;
    const double ratio = getDevicePixelRatio(0);
    QPixmap icon = mIcons[size_t(state)];
    icon.setDevicePixelRatio(ratio);
    const QRect cell = option.rect;
    int h = kIconSide;
    if (cell.height() < kIconSide) {
        h = cell.height();
        icon = icon.scaledToHeight(int(h * ratio), Qt::FastTransformation);
        icon.setDevicePixelRatio(ratio);
    }
    QRect target = cell;
    if (h < cell.width()) target = QRect(cell.x() + (cell.width() - h) / 2, target.y(), h, target.height());
    if (cell.height() > kIconSide) target = QRect(target.x(), cell.y() + (cell.height() - h) / 2, target.width(), h);
    painter->save();
    painter->setClipRect(cell);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (folder->busyAngle() != 0) {
        const QPointF centre = QRectF(cell).center();
        painter->translate(centre);
        painter->rotate(folder->busyAngle());
        painter->translate(-centre);
    }
    painter->drawPixmap(target.topLeft(), icon);
    painter->restore();
}

// ---- view ----

CqvHotFolderTableView::CqvHotFolderTableView(QWidget* parent)
    : QTableView(parent)
    , mTitleFont(QStringLiteral("Verdana"), 14, 75)
    , mLineFont(QStringLiteral("Verdana"), 12)
    , mBackground(QStringLiteral(":/QV8_items/Backgrounds/hotfolders.png"))
{
    buildGuideTexts();
    mBackgroundRect = QRect(QPoint(0, 0), mBackground.size() / mBackground.devicePixelRatio());
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    mModel = controller.hotFolderModel();
    setModel(mModel->proxy() ? static_cast<QAbstractItemModel*>(mModel->proxy()) : mModel);
    mModel->setView(this);
    mShowGuide = mModel->rowCount() == 0;
    auto* delegate = new CqvHotFolderTableDelegate(this);
    delegate->setProxy(mModel->proxy());
    QAbstractItemDelegate* old = itemDelegate();
    setItemDelegate(delegate);
    delete old;
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, &controller,
        &CqvHotFolderController::slotHotFolderSelectionChanged);
    horizontalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar::handle:enabled {min-width: 20px;}"));
    horizontalHeader()->setSectionsMovable(true);
    layoutGuide();
}

CqvHotFolderTableView::~CqvHotFolderTableView()
{
    if (mModel && mModel->view() == this) mModel->setView(nullptr);
}

void CqvHotFolderTableView::buildGuideTexts()
{
    //: help displayed in the hotfolder table if it is empty
    mGuideTitle = tr("First steps for creating a HotFolder");
    mGuideLines = QStringList {
        //: help displayed in the hotfolder table if it is empty
        tr("Use the Setup-Navrel that will guide you setp by step creating a HotFolder or "),
        QStringLiteral(" "),
        tr("1: Press the Add-button that will create a new HotFolder entry in the table"),
        //: help displayed in the hotfolder table if it is empty
        tr("2: Enter a HotFolder name into the \"Name\" field"),
        //: help displayed in the hotfolder table if it is empty
        tr("    3: optional: Enter a custom description into the \"Description\" field"),
        //: help displayed in the hotfolder table if it is empty
        tr("    4: optional: Press the refresh button and choose a frame setting"),
        tr("                     (created in Varnel) from the \"Frame Settings\" menu"),
        tr("                     or"),
        tr("                     Open CMS and Export tabs for further settings"),
        //: help displayed in the hotfolder table if it is empty
        tr("    5: optional: Choose a priority from the \"Priority\" menu"),
        //: help displayed in the hotfolder table if it is empty
        tr("6: Create and specify Source and Destination Folders"),
        //: help displayed in the hotfolder table if it is empty
        tr("7: Create and specify Error and Archive Folders"),
        //: help displayed in the hotfolder table if it is empty
        tr("8: Press the save button at the bottom right corner to create your HotFolder")};
}

void CqvHotFolderTableView::layoutGuide()
{
    const QFontMetrics titleMetrics(mTitleFont);
    const QFontMetrics lineMetrics(mLineFont);
    const QSize titleSize = titleMetrics.boundingRect(mGuideTitle).size();
    mTitleRect = QRect(QPoint(mBackgroundRect.width() + 20, 47), titleSize + QSize(30, 5));
    mLineRects.clear();
    int top = mTitleRect.top() + mTitleRect.height() + 40;
    int width = titleMetrics.horizontalAdvance(mGuideTitle);
    int bottom = top;
    for (const QString& line : mGuideLines) {
        const QRect rect(QPoint(mTitleRect.left(), top), lineMetrics.boundingRect(line).size() + QSize(20, 10));
        mLineRects.push_back(rect);
        width = std::max(width, rect.width());
        bottom = top + rect.height();
        top = top + rect.height() - 10 + 4;
    }
    mGuideRect = QRect(mTitleRect.topLeft(), QSize(width, bottom - mTitleRect.top()));
}

void CqvHotFolderTableView::restoreHeaderState(const QByteArray& state)
{
    if (!state.isEmpty()) {
        horizontalHeader()->restoreState(state);
    } else {
        resizeSectionsToDefaults(horizontalHeader(), kDefaultWidths, int(std::size(kDefaultWidths)));
        sortByColumn(2, Qt::AscendingOrder);
    }
    fitActivityColumn();
    layoutGuide();
}

void CqvHotFolderTableView::hideGuide()
{
    mShowGuide = false;
    viewport()->update();
    updateGeometries();
}

void CqvHotFolderTableView::updateGuideVisibility()
{
    const int rows = mModel ? mModel->rowCount() : 0;
    // The first folder added keeps the guide until it is saved (hideGuide); a second hides it.
    mShowGuide = mShowGuide ? rows < 2 : rows == 0;
    if (mShowGuide) setScrollBarsForGuide();
    viewport()->update();
}

void CqvHotFolderTableView::fitActivityColumn()
{
    // the activity is a word ("Watching"), which longer languages make wider than its default
    int needed = 0;
    for (const QString& text : CqvHotFolder::stateTexts()) needed = std::max(needed, fontMetrics().horizontalAdvance(text));
    needed += 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 8;
    if (horizontalHeader()->sectionSize(kActivityColumn) < needed) horizontalHeader()->resizeSection(kActivityColumn, needed);
}

void CqvHotFolderTableView::retranslate()
{
    fitActivityColumn();
    // The model's header texts follow through its headerDataChanged; the view keeps its model
    // and with it the selection.
    buildGuideTexts();
    layoutGuide();
    viewport()->update();
}

void CqvHotFolderTableView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (!mShowGuide) return;
    const QPoint offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRect area = event->region().boundingRect().translated(offset);
    if (!area.intersects(mBackgroundRect) && !area.intersects(mGuideRect)) return;
    QPainter painter(viewport());
    painter.translate(-offset);
    if (area.intersects(mBackgroundRect)) painter.drawPixmap(0, 0, mBackground);
    if (!area.intersects(mGuideRect)) return;
    painter.setPen(Qt::black);
    if (area.intersects(mTitleRect)) {
        painter.setFont(mTitleFont);
        painter.drawText(mTitleRect, Qt::AlignLeft | Qt::AlignTop, mGuideTitle);
    }
    painter.setFont(mLineFont);
    for (size_t i = 0; i < mLineRects.size() && i < size_t(mGuideLines.size()); ++i)
        if (area.intersects(mLineRects[i])) painter.drawText(mLineRects[i], Qt::AlignLeft | Qt::AlignTop, mGuideLines[int(i)]);
}

void CqvHotFolderTableView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (event->button() == Qt::LeftButton && index.isValid()) {
        const QModelIndex source = mModel->proxy() ? mModel->proxy()->mapToSource(index) : index;
        const CqvHotFolder* folder = folderOf(source);
        if (source.column() == 0 && folder) {
            const int state = folder->state();
            const bool start = state == CqvHotFolder::EqvState_Stopped || state == CqvHotFolder::EqvState_Placeholder
                || state == CqvHotFolder::EqvState_New;
            CqvHotFolderController::instance().setSelectedFoldersActive(start);
            event->accept();
            return;
        }
    }
    QTableView::mouseReleaseEvent(event);
}

void CqvHotFolderTableView::updateGeometries()
{
    if (mInUpdateGeometries) return;
    mInUpdateGeometries = true;
    if (isVisible() && mShowGuide) {
        const int h = horizontalScrollBar()->value();
        const int v = verticalScrollBar()->value();
        QTableView::updateGeometries();
        setScrollBarsForGuide();
        horizontalScrollBar()->setValue(h);
        verticalScrollBar()->setValue(v);
    } else {
        QTableView::updateGeometries();
    }
    mInUpdateGeometries = false;
}

void CqvHotFolderTableView::setScrollBarsForGuide()
{
    const QSize port = viewport()->size();
    const int right = mGuideRect.right();
    if (port.width() < right) {
        horizontalScrollBar()->setRange(0, right - port.width());
        horizontalScrollBar()->setPageStep(port.width());
        horizontalScrollBar()->setSingleStep(10);
        horizontalScrollBar()->show();
    } else {
        horizontalScrollBar()->hide();
    }
    const int bottom = std::max(mGuideRect.bottom(), mBackgroundRect.bottom());
    if (port.height() < bottom) {
        verticalScrollBar()->setRange(0, bottom - port.height());
        verticalScrollBar()->setPageStep(port.height());
        verticalScrollBar()->setSingleStep(10);
        verticalScrollBar()->show();
    } else {
        verticalScrollBar()->hide();
    }
}
