/*
 * Draws what the archive-run tables cannot show as plain text: state icons, the progress bar,
 * thumbnails and the reveal icon. paint() lets QStyledItemDelegate draw the ordinary cell and then
 * calls paintColumn, where the delegate of each table picks a painting method by column number.
 * Items come from the index's internal pointer, so the model must store a CqvSACBaseProcessItem
 * pointer there. Icons are made once, in the constructor, and looked up by number. Painter changes
 * are bracketed by save() and restore() so they do not leak into the next cell.
 */
#include "Jobs/qvSACProcessItemDelegates.h"

#include "Files/qvSvgIcon.h"
#include "Jobs/qvSACProcessItem.h"
#include "Render/qvCursors.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>

#include <algorithm>
#include <memory>

namespace {
constexpr int kStateColumn = 1;
constexpr int kPreviewColumn = 2;
constexpr int kProgressColumn = 3;
constexpr int kRevealColumn = 5;
// Thumbnails are never drawn larger than the finished list's largest cell needs.
constexpr int kMaxThumbnailSide = 512;

CqvSACBaseProcessItem* itemOf(const QModelIndex& index)
{
    return static_cast<CqvSACBaseProcessItem*>(index.internalPointer());
}

// The pixmap's top-left corner that centres it in the cell; pixmaps are made at the screen's
// device pixel ratio, so their logical size is the pixel size over the ratio.
QPoint centredPosition(const QRect& cell, const QPixmap& pixmap)
{
    const double ratio = getDevicePixelRatio(0);
    // A 32-pixel pixmap at ratio 2 measures 16 in the cell's units, so in a cell 40 wide it starts
    // 12 from the left. A ratio of 0 or less counts as 1.
    const double f = ratio > 0.0 ? 1.0 / ratio : 1.0;
    return QPoint(int(cell.x() + (cell.width() - pixmap.width() * f) * 0.5),
        int(cell.y() + (cell.height() - pixmap.height() * f) * 0.5));
}

// Shared by every running delegate, made on the first paint.
const QFont& progressFont(const QObject* parent)
{
    static std::unique_ptr<QFont> font;
    // The font is made once, so the family of the first parent holds for all later paints; a
    // parent that is no widget gives Verdana.
    if (!font) {
        const auto* widget = qobject_cast<const QWidget*>(parent);
        font = std::make_unique<QFont>(widget ? widget->font().family() : QStringLiteral("Verdana"), 9);
    }
    return *font;
}
} // namespace

// ---- CqvSACProcessItemTableDelegate ----

CqvSACProcessItemTableDelegate::CqvSACProcessItemTableDelegate(QObject* parent, QAbstractItemView* view)
    : QStyledItemDelegate(parent), mView(view)
{
    buildIcons();
}

void CqvSACProcessItemTableDelegate::buildIcons()
{
    if (mIconsBuilt) return;
    const QSize side(16, 16);
    // The position in the list is the state number: this empty pixmap stands for 0, the wait icon
    // for 1, and so on up to the cancel icon for 6. Reordering the files would give states the
    // wrong icons.
    mStateIcons.emplace_back();
    for (const char* file : {":/QV8_items/Animations/waiticon.svg", ":/QV8_items/Buttons/error.svg",
             ":/QV8_items/Buttons/success.svg", ":/QV8_items/Buttons/openfile.svg",
             ":/QV8_items/Buttons/delete_gray.svg", ":/QV8_items/Buttons/cancel.svg"})
        mStateIcons.push_back(NqvSvgIcon::svgPixmap(side, QString::fromLatin1(file)));
    // Position 0 is the icon of a row that cannot be revealed, 1 of one that can, matching the 0
    // or 1 that paintRevealIcon passes.
    mRevealIcons.emplace_back(QStringLiteral(":/QV8_items/Buttons/error.svg"));
    mRevealIcons.push_back(QPixmap(QStringLiteral(":/QV8_items/Buttons/explorer.png"))
                               .scaled(QSize(14, 14), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    mIconsBuilt = true;
}

QPixmap CqvSACProcessItemTableDelegate::stateIcon(int state) const
{
    // A number outside the list gives a null pixmap, for which paintStateIcon draws nothing.
    return state >= 0 && state < int(mStateIcons.size()) ? mStateIcons[size_t(state)] : QPixmap();
}

QPixmap CqvSACProcessItemTableDelegate::revealIcon(int canReveal) const
{
    return canReveal >= 0 && canReveal < int(mRevealIcons.size()) ? mRevealIcons[size_t(canReveal)]
                                                                  : QPixmap();
}

void CqvSACProcessItemTableDelegate::paintStateIcon(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const CqvSACBaseProcessItem* item = itemOf(index);
    if (!item || item->state() == 0) return;
    const QPixmap pixmap = stateIcon(item->state());
    if (pixmap.isNull()) return;
    const QRect& cell = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (item->rotationAngle() != 0) {
        // QPainter rotates about its origin, so the origin is moved to the middle of the cell for
        // the turn and then back; otherwise the icon would swing out of its cell.
        const QPoint centre(cell.width() / 2 + cell.x(), cell.height() / 2 + cell.y());
        painter->translate(centre);
        painter->rotate(item->rotationAngle());
        painter->translate(-centre);
    }
    painter->drawPixmap(centredPosition(cell, pixmap), pixmap);
    painter->restore();
}

void CqvSACProcessItemTableDelegate::paintRevealIcon(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const CqvSACBaseProcessItem* item = itemOf(index);
    if (!item) return;
    const QPixmap pixmap = revealIcon(item->canRevealInFileBrowser() ? 1 : 0);
    if (pixmap.isNull()) return;
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(centredPosition(option.rect, pixmap), pixmap);
    painter->restore();
}

// ---- CqvSACRunningProcessItemTableDelegate ----

CqvSACRunningProcessItemTableDelegate::CqvSACRunningProcessItemTableDelegate(
    QObject* parent, QAbstractItemView* view)
    : CqvSACProcessItemTableDelegate(parent, view)
{ }

void CqvSACProcessItemTableDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid()) return;
    // The ordinary cell has to come first, or its background would cover the icon or bar.
    QStyledItemDelegate::paint(painter, option, index);
    paintColumn(painter, option, index);
}

void CqvSACProcessItemTableDelegate::paintColumn(
    QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const
{ }

void CqvSACRunningProcessItemTableDelegate::paintColumn(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() == kStateColumn)
        paintStateIcon(painter, option, index);
    else if (index.column() == kProgressColumn)
        paintProgress(painter, option, index);
}

void CqvSACRunningProcessItemTableDelegate::paintProgress(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const CqvSACBaseProcessItem* item = itemOf(index);
    if (!item) return;
    const int p = item->progress();
    if (p < 0) return;
    const QRect& cell = option.rect;
    if (option.state & QStyle::State_Selected) {
        // Picking the group from the enabled and active flags gives this ground the palette's
        // selection colour for a disabled or inactive view too.
        const QPalette::ColorGroup group = (option.state & QStyle::State_Enabled)
            ? ((option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive)
            : QPalette::Disabled;
        painter->fillRect(cell, option.palette.brush(group, QPalette::Highlight));
    }
    // At 100 % the bar starts 2 px in and so runs past the right edge; the clip cuts it off.
    const int barWidth = p * (cell.width() - 2) / 100;
    // In a cell 102 wide, 50 percent gives a barWidth of 50 and a bar of 52 from x + 2. At 0
    // percent the bar is still 2 wide.
    const QRect bar(cell.x() + 2, cell.y() + 1, barWidth + 2, cell.height() - 2);
    // The gradient runs over the filled part and not the whole cell, so its light end sits at the
    // tip of the bar.
    QLinearGradient gradient(QPointF(cell.x() + 2, 0), QPointF(cell.x() + 2 + barWidth, 0));
    gradient.setColorAt(0.0, QColor(58, 118, 166));
    gradient.setColorAt(1.0, QColor(157, 213, 246));
    painter->save();
    painter->setClipRect(cell, Qt::ReplaceClip);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawRect(bar);
    painter->setFont(progressFont(parent()));
    // Below 60 % the text sits on the light end of the bar or on the ground, above it on the dark.
    painter->setPen(QPen(p < 60 ? Qt::black : Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawText(cell, Qt::AlignCenter, QStringLiteral("%1 %").arg(p));
    painter->restore();
}

QSize CqvSACRunningProcessItemTableDelegate::sizeHint(
    const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The size is fixed because the bar and its text are drawn by hand, where the base class
    // cannot measure them.
    if (index.column() == kProgressColumn) return QSize(40, 20);
    return QStyledItemDelegate::sizeHint(option, index);
}

// ---- CqvSACFinishedProcessItemTableDelegate ----

CqvSACFinishedProcessItemTableDelegate::CqvSACFinishedProcessItemTableDelegate(
    QObject* parent, QAbstractItemView* view)
    : CqvSACProcessItemTableDelegate(parent, view)
{ }

void CqvSACFinishedProcessItemTableDelegate::paintColumn(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() == kStateColumn)
        paintStateIcon(painter, option, index);
    else if (index.column() == kPreviewColumn)
        paintThumbnail(painter, option, index);
    else if (index.column() == kRevealColumn)
        paintRevealIcon(painter, option, index);
}

void CqvSACFinishedProcessItemTableDelegate::paintThumbnail(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Not const, because scaledThumbnail may rebuild its cache during the paint. A row of another
    // type gives null and no thumbnail.
    auto* item = qobject_cast<CqvSACFinishedProcessItem*>(itemOf(index));
    if (!item) return;
    const QRect& cell = option.rect;
    const QSize capped(std::min(cell.width(), kMaxThumbnailSide), std::min(cell.height(), kMaxThumbnailSide));
    // Taking off 2 leaves a margin of at least 1 on each side. In a cell of 130 x 100 a 400 x 300
    // thumbnail becomes 128 x 96 and is drawn 1 from the left and 2 from the top.
    const QImage image = item->scaledThumbnail(capped - QSize(2, 2));
    if (image.isNull()) return;
    painter->save();
    painter->setClipRect(cell, Qt::ReplaceClip);
    painter->drawImage(QPoint(cell.x() + (capped.width() - image.width()) / 2,
                           cell.y() + (capped.height() - image.height()) / 2),
        image);
    painter->restore();
}
