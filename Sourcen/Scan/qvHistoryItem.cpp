/*
 * Draws one history cell and keeps the state it is drawn from. appendCommand() collects commands,
 * icon and thumbnail, and paint() layers background, tint, shadowed thumbnail, icon, checkbox and
 * label according to the entry's flags. Fonts, brushes and checkbox pictures sit in one shared
 * object built on first use. ensureLabelFont() has to run before paint(), or the cell gets no
 * label. Coordinates are relative to the cell, for painting and for hitsCheckbox() alike.
 */
#include "Scan/qvHistoryItem.h"

#include "Render/qvCursors.h"
#include "Scan/qvUndoCommand_Base.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QBrush>
#include <QtGui/QFontMetrics>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>

#include <memory>

namespace {
// The box of an applied thumbnail in the cell, and of a not applied one (drawn smaller).
constexpr int kBoxX = 20, kBoxY = 10, kBoxW = 110, kBoxH = 82;
// The small box has practically the same centre as the large one, about (75, 51), so a thumbnail
// changes size in place.
constexpr int kSmallX = 37, kSmallY = 23, kSmallW = 75, kSmallH = 56;
constexpr int kShadow = 5;
const QPoint kIconPos(15, 73);
constexpr int kIconSide = 21;
const QPoint kCheckboxPos(114, 75);
constexpr int kLabelTop = 98, kLabelHeight = 14;

// Brushes and checkbox pictures shared by every entry and view, made with the first entry.
struct SqvHistoryPaintResources
{
    QBrush grey {QColor(125, 125, 125)};
    QBrush blue {QColor(25, 123, 243)};
    QImage checkboxOn, checkboxOff, checkboxDisabled;
    double ratio = 1.0;
    // Both pointers stay null until ensureLabelFont() fills them together; paint() tests only the
    // font.
    std::unique_ptr<QFont> labelFont;
    std::unique_ptr<QFontMetrics> labelMetrics;

    SqvHistoryPaintResources()
    {
        // Read once for the whole process, so the pictures keep this scale even if a view later
        // moves to another screen.
        ratio = getDevicePixelRatio(0);
        if (ratio <= 0.0) ratio = 1.0;
        const int side = int(ratio * 20);
        const auto load = [side](const char* path) {
            const QImage image(QString::fromLatin1(path));
            return image.isNull() ? image
                                  : image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        checkboxOn = load(":/QV8_items/ControlParts/CheckBox_indicator.png");
        checkboxOff = load(":/QV8_items/ControlParts/CheckBox_image.png");
        checkboxDisabled = load(":/QV8_items/ControlParts/CheckBox_indicator_disable.png");
    }
    // The checkbox as it is drawn, in cell pixels.
    QSize checkboxSize() const
    {
        // Undoes the scaling of the constructor: at ratio 1.5 the picture is 30 pixels wide and is
        // drawn 20 wide. If the picture failed to load, the size is zero and hitsCheckbox()
        // matches no point.
        return QSize(int(checkboxOn.width() / ratio), int(checkboxOn.height() / ratio));
    }
};

SqvHistoryPaintResources& resources()
{
    // Never destroyed: its font and images would outlive the application object at exit.
    static auto* shared = new SqvHistoryPaintResources;
    return *shared;
}

// The two points differ along one axis only, so the shade is constant along the length of the
// strip. They are in the painter's coordinates, not relative to the strip.
void fillShadowStrip(QPainter* painter, const QRect& strip, const QPointF& inner, const QPointF& outer)
{
    QLinearGradient gradient(inner, outer);
    gradient.setColorAt(0.0, QColor(102, 102, 102, 102));
    gradient.setColorAt(1.0, QColor(125, 125, 125, 102));
    painter->fillRect(strip, gradient);
}

// The four strips round a thumbnail, each darker at the edge facing it.
void paintShadow(QPainter* painter, const QRect& r, bool current, double baseOpacity)
{
    const QRect above(r.left(), r.top() - 4, r.width(), kShadow);
    const QRect left(r.left() - kShadow, r.top(), kShadow, r.height());
    // QRect::right() is the last column inside the rectangle, hence the + 1: with left 20 and
    // width 110 it is 129, and the strip starts at 130.
    const QRect right(r.right() + 1, r.top(), kShadow, r.height());
    const QRect below(r.left(), r.bottom() + 1, r.width(), kShadow);
    fillShadowStrip(painter, above, QPointF(0, above.bottom() + 1), QPointF(0, above.top()));
    fillShadowStrip(painter, left, QPointF(left.right() + 1, 0), QPointF(left.left(), 0));
    fillShadowStrip(painter, right, QPointF(right.left(), 0), QPointF(right.right() + 1, 0));
    fillShadowStrip(painter, below, QPointF(0, below.top()), QPointF(0, below.bottom() + 1));
    if (!current) return;
    painter->setOpacity(baseOpacity * 0.5);
    for (const QRect& strip : {above, left, right, below}) painter->fillRect(strip, resources().blue);
    painter->setOpacity(baseOpacity);
}
} // namespace

// The shared paint resources are made at the first paint or hit test: a preview area makes its
// "Original" entry at once, long before anything is drawn, and reads no screen for it.
CqvHistoryItem::CqvHistoryItem() = default;

int CqvHistoryItem::filterName() const
{
    return mCommands.isEmpty() ? 0 : mCommands.first()->getFilterName();
}

void CqvHistoryItem::appendCommand(CqvUndoCommand_Base* command)
{
    // A null command leaves the entry untouched, flags included.
    if (!command) return;
    mCommands.append(command);
    // The icon follows the newest command, while the label and filterName() go by the first.
    mIcon = command->getIcon();
    mApplied = true;
    mSwitchedOff = false;
    if (!command->getThumbnail().isNull()) {
        mThumbnail = command->getThumbnail();
    } else if (mThumbnail.isNull()) {
        mThumbnail = QImage(kBoxW, kBoxH, QImage::Format_ARGB32_Premultiplied);
        mThumbnail.fill(Qt::white);
    }
}

void CqvHistoryItem::removeLastCommand()
{
    // Thumbnail, icon and flags stay as they are; a caller that wants the earlier picture has to
    // set it.
    if (!mCommands.isEmpty()) mCommands.removeLast();
}

void CqvHistoryItem::ensureLabelFont(const QFont& viewFont)
{
    SqvHistoryPaintResources& r = resources();
    // The first view's font wins; later calls with another font change nothing.
    if (r.labelFont) return;
    r.labelFont = std::make_unique<QFont>(viewFont);
    // A font given in points has no pixel size; it grows by one point instead.
    if (viewFont.pixelSize() > 0)
        r.labelFont->setPixelSize(viewFont.pixelSize() + 1);
    else
        r.labelFont->setPointSizeF(viewFont.pointSizeF() + 1.0);
    // Built after the size is set, because metrics do not follow later changes to the font.
    r.labelMetrics = std::make_unique<QFontMetrics>(*r.labelFont);
}

QRect CqvHistoryItem::appliedThumbnailRect(const QSize& size)
{
    // Also keeps the division below from a zero height.
    if (size.isEmpty()) return QRect();
    const double ratio = double(size.width()) / size.height();
    const int w = ratio > 1.0 ? kBoxW : int(ratio * kBoxW);
    const int h = ratio > 1.0 ? int(kBoxW / ratio) : kBoxH;
    return QRect((kBoxW - w) / 2 + kBoxX, (kBoxH - h) / 2 + kBoxY, w, h);
}

void CqvHistoryItem::paintThumbnail(QPainter* painter, const QRect& rect, double opacity)
{
    // The opacity is multiplied into the painter's own, so 0.5 under a painter at 0.8 gives 0.4.
    // The shadow is painted before that and is not dimmed with the image.
    const double base = painter->opacity();
    paintShadow(painter, rect, mCurrent, base);
    painter->setOpacity(base * opacity);
    painter->drawImage(rect, mThumbnail);
    painter->setOpacity(base);
}

void CqvHistoryItem::paint(QPainter* painter, int width, int height, int row)
{
    SqvHistoryPaintResources& r = resources();
    painter->save();
    const double base = painter->opacity();
    painter->setPen(Qt::NoPen);
    painter->setBrush(r.grey);
    painter->drawRect(0, 0, width - 1, height);
    painter->setBrush(QColor(97, 97, 97));
    painter->drawRect(width - 1, 1, 1, height - 1);
    // Half blue over the grey: at full painter opacity the cell becomes roughly (75, 124, 184).
    if (mCurrent) {
        painter->setOpacity(base * 0.5);
        painter->setBrush(r.blue);
        painter->drawRect(0, 0, width - 1, height);
        painter->setOpacity(base);
    }
    if (!mThumbnail.isNull()) {
        // Resets the box to grey first, so that the tint below is not laid over an already tinted
        // cell and the box matches its surroundings.
        painter->setBrush(r.grey);
        painter->drawRect(kBoxX, kBoxY, kBoxW - 1, kBoxH - 1);
        if (mCurrent) {
            painter->setOpacity(base * 0.5);
            painter->setBrush(r.blue);
            painter->drawRect(kBoxX, kBoxY, kBoxW - 1, kBoxH - 1);
            painter->setOpacity(base);
        }
        // Hovering shows an entry that is not applied at full size, as a preview; only switching
        // off dims it here.
        if (mApplied || mHover) {
            paintThumbnail(painter, appliedThumbnailRect(mThumbnail.size()), mSwitchedOff ? 0.5 : 1.0);
        } else {
            // A 300 x 200 thumbnail becomes 75 x 50 and lands at (37, 26).
            const QSize fitted = mThumbnail.size().scaled(kSmallW, kSmallH, Qt::KeepAspectRatio);
            const QRect small(
                (kSmallW - fitted.width()) / 2 + kSmallX, (kSmallH - fitted.height()) / 2 + kSmallY, fitted.width(), fitted.height());
            paintThumbnail(painter, small, 0.5);
        }
    }
    // Icon and checkbox overlap the lower corners of the thumbnail box, so they have to be drawn
    // after it.
    painter->drawPixmap(kIconPos, mIcon.pixmap(kIconSide, kIconSide, QIcon::Normal, QIcon::Off));
    QString label;
    if (row == 0) {
        label = QCoreApplication::translate("CqvHistoryItem", "Original");
    } else {
        // The row number goes in first, so a percent sign in the command's text is not taken for a
        // placeholder.
        label = QStringLiteral("[%1] - %2").arg(row).arg(mCommands.isEmpty() ? QString() : mCommands.first()->text());
        // Switched off takes precedence over not applied.
        const QImage& box = mSwitchedOff ? r.checkboxOff : (mApplied ? r.checkboxOn : r.checkboxDisabled);
        if (!box.isNull()) painter->drawImage(QRect(kCheckboxPos, r.checkboxSize()), box);
    }
    if (r.labelFont) {
        label = r.labelMetrics->elidedText(label, Qt::ElideRight, kCellWidth);
        int w = r.labelMetrics->horizontalAdvance(label);
        // Text that is still too wide after eliding is treated as 146 wide and starts at x = 2; a
        // label 100 wide starts at 25.
        if (w > kCellWidth) w = kCellWidth - 4;
        const int x = kCellWidth / 2 - w / 2;
        painter->setPen(QPen(Qt::white, 1));
        painter->setFont(*r.labelFont);
        painter->drawText(QRect(x, kLabelTop, width - x, kLabelHeight), Qt::AlignLeft | Qt::AlignVCenter, label);
    }
    painter->restore();
}

bool CqvHistoryItem::hitsCheckbox(const QPoint& pointInCell) const
{
    // Knows nothing of the row: it also reports a hit for row 0, where paint() draws no checkbox,
    // so the caller has to exclude that row.
    return QRect(kCheckboxPos, resources().checkboxSize()).contains(pointInCell);
}
