/*
 * Opens the thumbnail dialog for a holder with several images and runs the thread that fills it.
 * The device's capabilities give the image range and thumbnail shape, from which the item list and
 * the button grid are built; the thread then writes images and positions into lists guarded by
 * mOverviewMutex, and slotUpdateOverview copies them into the items and icons. The items hold the
 * selection that the magazine settings change and the job list transfer reads. Button numbers and
 * positions count from 1, while item indexes and source keys count from 0. A running thread holds
 * pointers to the manager's lists, so it has to be stopped before they are emptied or replaced.
 */
#include "Window/qvPreviewManager.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include "Base/qvLogFile.h"
#include "Dialog/qvGuiHelpers.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvSampleCast.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvSourceInfo.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Tools/qvOverviewDialog.h"
#include "Preview/Tools/qvOverviewSettingsDialog.h"
#include "Preview/Tools/qvOverviewThread.h"
#include "Jobs/qvPreviewRotation.h"
#include "Render/qvCursors.h"
#include "Scan/qvScanFrame.h"
#include "Window/qvPreviewUI.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Bitmaps/qvPreviewAreaStoredPreviews.h"
#include "Window/qvPreviewUIOperationState.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMutexLocker>
#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtGui/QTransform>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>

// The overview of a multi-image holder: one thumbnail per image in a grid dialog, filled by the
// overview thread, from which the user picks images for the job list, a magazine range and the
// current image.

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvGlobalFrameList& globalFrameList()
{
    return CqvSingleton<CqvGlobalFrameList>::instance();
}

bool isOneOf(int id, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Film-strip scanners whose strip holder (kind 3) reports how many images it carries.
bool countsStripImages(int id)
{
    return isOneOf(id, {0x1A0028, 0x1A0032, 0x1A0FA0, 0x1A1388});
}

// Magazine scanners: the image count is the number of thumbnails.
constexpr int kMagazineScanner = 0x2D0FA0;
constexpr int kSlideHolderScanner = 0x2D1C55;

// The shorter side of a thumbnail button in pixels; the longer side follows from the aspect.
constexpr int kThumbnailBase = 96;
// No thumbnail is larger than the dialog may become.
constexpr int kMaxThumbnailSide = 4096;
// A real thumbnail leaves a margin of 8 pixels on each side of its button.
constexpr int kIconMargin = 16;

// Marks the button of the current image. signalClearStyleSheets takes the mark off all thumbnail
// buttons before another one gets it.
const char kCurrentImageStyle[] = "border-width: 10px;";
// buildThumbnailGrid appends the image number to this name and slotSetCurrentImageIndex reads it
// back, so both depend on the same prefix.
const char kThumbnailButtonPrefix[] = "ImageIndexOvv_";
const char kOffsetButtonStyle[]
    = "QPushButton{border-radius: 0; border-image:none;} "
      "QPushButton:pressed{border-image: url(:/QV8_items/ControlParts/pushbutton.png) 0 0 "
      "0 0 stretch stretch}";

int boundedSide(double side)
{
    return std::clamp(roundHalfAwayFromZero(std::min(side, double(kMaxThumbnailSide))), 1, kMaxThumbnailSide);
}

// Takes every item out of the layout, walking nested layouts, and deletes every widget.
void clearLayout(QLayout* layout)
{
    // takeAt hands the item over, so it must be deleted here. A nested layout is its own item: it
    // is emptied first and then deleted as `item`. Widgets need their own delete, because a layout
    // does not delete the widgets it arranges.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QLayout* child = item->layout()) clearLayout(child);
        if (QWidget* widget = item->widget()) delete widget;
        delete item;
    }
}

// Relies on the cell structure of buildThumbnailGrid, where the thumbnail button is the first
// entry of each cell. With 6 columns, index 13 is row 2, column 1. A missing cell or another kind
// of widget gives null.
QPushButton* thumbnailButtonAt(QGridLayout* grid, int index, int columns)
{
    if (!grid || columns < 1) return nullptr;
    QLayoutItem* cell = grid->itemAtPosition(index / columns, index % columns);
    QLayout* cellLayout = cell ? cell->layout() : nullptr;
    QLayoutItem* first = cellLayout ? cellLayout->itemAt(0) : nullptr;
    return first ? qobject_cast<QPushButton*>(first->widget()) : nullptr;
}
} // namespace

// ---- rules ----

int CqvPreviewManager::overviewThumbnailCount(int first, int last)
{
    if (last < first) {
        qvDebug(
            QStringLiteral("CqvPreviewManager: the scanner's last thumbnail %1 lies before its first %2; no "
                           "thumbnails")
                .arg(last)
                .arg(first));
        return 0;
    }
    // Counted in 64 bits, because the distance between two extreme int values does not fit into an
    // int. Both ends count: 1 to 6 are six thumbnails, 0 to 0 is one.
    const qint64 count = qint64(last) - qint64(first) + 1;
    if (count > kMaxOverviewThumbnails) {
        qvDebug(QStringLiteral("CqvPreviewManager: the scanner claims %1 thumbnails; %2 are shown")
                    .arg(count)
                    .arg(kMaxOverviewThumbnails));
        return kMaxOverviewThumbnails;
    }
    return int(count);
}

// Keeps the shorter side at the base size and sets `columns` to match. An aspect of 1.5 gives 144
// by 96 in 6 columns, 0.5 gives 96 by 192 in 8 columns. An aspect that is not a positive finite
// number counts as 1.
QSize CqvPreviewManager::overviewThumbnailSize(double aspect, int multiImageType, int& columns)
{
    if (!std::isfinite(aspect) || aspect <= 0.0) {
        qvDebug(
            QStringLiteral("CqvPreviewManager: thumbnail aspect %1 is no size; square thumbnails are shown")
                .arg(aspect));
        aspect = 1.0;
    }
    QSize size;
    if (aspect > 1.0) {
        size = QSize(boundedSide(kThumbnailBase * aspect), kThumbnailBase);
        columns = 6;
    } else {
        size = QSize(kThumbnailBase, boundedSide(kThumbnailBase / aspect));
        columns = 8;
    }
    // A holder of type 3 carries its images turned by a quarter.
    if (multiImageType == 3) {
        // An aspect of 1.5 becomes 96 by 144 here. The column count is set again because the tall
        // shape came from the wide branch, or the other way round.
        size.transpose();
        columns = 6;
    }
    return size;
}

// Sets the selection of the items from the magazine settings, whose positions count from 1. An
// unknown scan mode returns false and leaves the selection as it was.
bool CqvPreviewManager::selectMagazineItems(
    std::vector<SqvThumbnailItem>& items, const SqvOverviewSettings& settings)
{
    const int count = int(items.size());
    // Adds the slides of a range to the selection, cut to those that exist. It does not deselect,
    // and a range with its end before its start selects nothing.
    const auto select = [&items, count](int fromNumber, int toNumber) {
        for (int n = std::max(fromNumber, 1); n <= std::min(toNumber, count); ++n)
            items[size_t(n - 1)].selected = true;
    };
    switch (settings.scanMode) {
    case 1: {
        const int start = settings.currentPosition;
        // The last slide counted from 1, which is also the exclusive end counted from 0. The sum
        // is made in 64 bits so that large settings do not overflow.
        const qint64 last = qint64(start) + settings.numberOfSlidesToScan - 1;
        // A rotary magazine runs on past its end to its first slides.
        const bool wraps = settings.rotaryMagazine && count < last;
        // With 80 slides, start 78 and 5 slides to scan, `last` is 82. A rotary magazine then
        // selects slides 78 to 80 and goes on with 1 and 2; another magazine stops at 80.
        for (int i = 0; i < count; ++i)
            items[size_t(i)].selected
                = wraps ? (i < last - count || i >= start - 1) : (start - 1 <= i && i < last);
        return true;
    }
    case 2:
        for (int i = 0; i < count; ++i) items[size_t(i)].selected = i >= settings.scanFromPosition - 1;
        return true;
    case 3:
        // The ranges below only add slides, so the earlier selection has to go first.
        for (SqvThumbnailItem& item : items) item.selected = false;
        for (const QString& part : settings.selection.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (!part.contains(QLatin1Char('-'))) {
                bool ok = false;
                const int number = part.toInt(&ok);
                if (ok) select(number, number);
                continue;
            }
            // Only the first and the last number of a part count. Empty pieces are dropped, so
            // "5-" selects slide 5 alone, while a part that consists of nothing but hyphens is
            // skipped.
            const QStringList numbers = part.split(QLatin1Char('-'), Qt::SkipEmptyParts);
            if (numbers.isEmpty()) continue;
            bool okFirst = false;
            bool okLast = false;
            const int a = numbers.first().toInt(&okFirst);
            const int b = numbers.last().toInt(&okLast);
            // A part that is not a number is passed over; the other parts of the list still apply.
            if (!okFirst || !okLast) continue;
            // A range that runs backwards crosses the end of a rotary magazine: "78-3" with 80
            // slides selects 1 to 3 and 78 to 80.
            if (b < a && settings.rotaryMagazine) {
                select(1, b);
                select(a, count);
            } else {
                select(a, b);
            }
        }
        return true;
    default:
        return false;
    }
}

// ---- state ----

QDialog* CqvPreviewManager::getOverviewDialog() const
{
    return mOverviewDialog;
}

// Null unless both the dialog and its form exist, so callers have to check the result.
QGridLayout* CqvPreviewManager::getThumbnailGrid() const
{
    return mOverviewDialog && mOverviewForm ? mOverviewForm->thumbnailGridLayout : nullptr;
}

// Returns a copy made under the lock, so the caller can go through it while the thread appends to
// the original.
QList<QImage> CqvPreviewManager::overviewImages() const
{
    QMutexLocker lock(&mOverviewMutex);
    return mOverviewImages;
}

QList<QRectF> CqvPreviewManager::thumbnailPositionRects() const
{
    QMutexLocker lock(&mOverviewMutex);
    return mThumbPosRects;
}

// The deletion waits for the event loop. Slots started by the dialog's own buttons can therefore
// call this without destroying the button that is still emitting.
void CqvPreviewManager::deleteOverviewDialogLater()
{
    if (mOverviewDialog) mOverviewDialog->deleteLater();
}

// Sizes the list only if it is empty, so that images and selection survive closing and reopening
// the dialog. To start afresh, callers clear the list first.
void CqvPreviewManager::initThumbnailItems(int first, int last)
{
    const int count = overviewThumbnailCount(first, last);
    if (mThumbnailItems.empty()) mThumbnailItems.resize(size_t(count));
    // A list from an earlier holder keeps no image beyond this holder's last number; a record
    // of the image numbers 0 ... 0 (no scanner) keeps its one item.
    const int keep = std::max(std::min(last, kMaxOverviewThumbnails), 1);
    // A list of 36 items is cut to 6 when the holder ends at image 6. A shorter list is not
    // extended; buildThumbnailGrid copes with cells that have no item.
    if (int(mThumbnailItems.size()) > keep) mThumbnailItems.resize(size_t(keep));
}

void CqvPreviewManager::clearGridLayout()
{
    if (QGridLayout* grid = getThumbnailGrid()) clearLayout(grid);
}

// Without a device nothing is sent, and the settings remain stored in the manager.
void CqvPreviewManager::sendMagazinePosition()
{
    if (std::unique_ptr<CqvScannerBase> scanner = deviceScanner())
        scanner->setMagazineSettings(mMagazineSettings.currentPosition, mMagazineSettings.rotaryMagazine);
}

// Fits the dialog to the grid that was just built. `lastRowCells` matters only for a single row,
// which need not be as wide as a full one.
void CqvPreviewManager::resizeOverviewDialog(int rows, int columns, int lastRowCells, int width, int height)
{
    if (!mOverviewDialog || !mOverviewForm) return;
    QGridLayout* grid = mOverviewForm->thumbnailGridLayout;
    int hs = 0;
    int vs = 0;
    if (grid) {
        // A style that spaces widget by widget answers -1.
        hs = std::max(grid->horizontalSpacing(), 0);
        vs = std::max(grid->verticalSpacing(), 0);
    } else {
        qvDebug("CqvPreviewManager::resizeOverviewDialog() Grid-layout is a null-pointer.");
    }
    QScrollArea* scrollArea = mOverviewForm->scrollArea;
    // The spacing lies between cells only, so one is taken off: 6 columns of 144 with a spacing of
    // 6 need 6 * 150 - 6 + 14 = 908 pixels.
    int contentWidth = (rows == 1 ? lastRowCells : columns) * (width + hs) - hs + 14;
    if (rows > 4) contentWidth += scrollArea->verticalScrollBar()->sizeHint().width() + 6;
    // The dialog is as wide as the grid and shows up to four rows whole: only more rows scroll.
    // A bar shown while the dialog was still small would otherwise stay and hide a row.
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(rows > 4 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const int rowHeight = height + vs + 25;
    // With thumbnails 96 high and a spacing of 6 a row takes 127 pixels. Two rows fix the height
    // at 298; six rows allow 552, which is four rows, up to 806.
    mOverviewDialog->setMinimumHeight(rowHeight * std::min(rows, 4) - vs + 50);
    mOverviewDialog->setMaximumHeight(rowHeight * rows - vs + 50);
    // The dialog does not become narrower than it already is, even if the new grid would need
    // less.
    mOverviewDialog->setFixedWidth(std::max(contentWidth, mOverviewDialog->width()));
}

// ---- the grid ----

QImage CqvPreviewManager::thumbnailIconImage(int index)
{
    // Looks for a picture in two places: first the job list entry whose key is this index, then
    // the thumbnail item. A null image tells buildThumbnailGrid to show its placeholder icon.
    CqvGlobalFrameList& list = globalFrameList();
    const int source = list.indexOfSourceKey(index);
    if (const SqvSourceInfo* info = source >= 0 ? list.sourceInfo(source) : nullptr)
        if (info->bitmap) {
            QImage image = info->bitmap->toQImage();
            // The scan area's shape tells whether the transfer turned the picture by 90 degrees.
            // The 270 degrees below complete the circle, so the thumbnail stands as it came from
            // the scanner.
            const CqvRectD area = mPreviewArea.zoom().getAreaInches();
            if (!image.isNull()) {
                // The entry keeps the picture as it was turned to the scan area at the transfer.
                if (mLandscapeThumbnail != (area.width() > area.height()))
                    image = image.transformed(QTransform().rotate(270));
                return image.scaled(mThumbnailSize);
            }
        }
    if (index >= 0 && size_t(index) < mThumbnailItems.size()
        && !mThumbnailItems[size_t(index)].image.isNull()) {
        // The film conversion works on a copy. The item keeps the unconverted image, so it can be
        // converted anew when the film type has changed.
        QPixmap pixmap = QPixmap::fromImage(mThumbnailItems[size_t(index)].image);
        convertPixmapPosNeg(&pixmap);
        return pixmap.toImage();
    }
    return QImage();
}

void CqvPreviewManager::setThumbnailIcon(QPushButton* button, const QImage& image)
{
    button->setIcon(QIcon(QPixmap::fromImage(image)));
    // The icon size comes from the button's size, so the button needs its fixed size before this
    // call. A button of 144 by 96 shows an icon of 128 by 80.
    button->setIconSize(button->size() - QSize(kIconMargin, kIconMargin));
}

// Creates one cell per image: the thumbnail button above a row with the number and the two offset
// buttons. The grid must be empty, as in a new dialog or after clearGridLayout, and mThumbnailSize
// and mOverviewColumns must be set.
void CqvPreviewManager::buildThumbnailGrid(int cells)
{
    QGridLayout* grid = getThumbnailGrid();
    if (!grid || cells < 1) return;
    QWidget* parent = mOverviewForm->layoutWidget;
    const int currentIndex = options().getCurrentImageIndex();
    // The offset buttons are created for every holder type and merely hidden for the others, so
    // that all cells are built alike.
    const bool offsetButtons = mOverviewMultiImageType == 3;
    for (int i = 0; i < cells; ++i) {
        const int number = i + 1;
        auto* button = new QPushButton(parent);
        button->setObjectName(QLatin1String(kThumbnailButtonPrefix) + QString::number(number));
        button->setCheckable(true);
        button->setFixedSize(mThumbnailSize);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        const QImage image = thumbnailIconImage(i);
        if (!image.isNull())
            setThumbnailIcon(button, image);
        else
            button->setIcon(QIcon(QStringLiteral(":/QV8_items/Buttons/Reset.svg")));
        // A cell without an item starts out as selected.
        button->setChecked(size_t(i) < mThumbnailItems.size() ? mThumbnailItems[size_t(i)].selected : true);
        if (currentIndex == number) button->setStyleSheet(QLatin1String(kCurrentImageStyle));
        // clicked, unlike toggled, is not emitted by setChecked. Setting the check marks from code
        // therefore does not change the current image.
        connect(button, &QPushButton::clicked, this, &CqvPreviewManager::slotSetCurrentImageIndex);
        // Emitting the signal with an empty string resets the style of all thumbnail buttons at
        // once.
        connect(this, &CqvPreviewManager::signalClearStyleSheets, button, &QWidget::setStyleSheet);

        auto* row = new QHBoxLayout();
        row->setContentsMargins(0, 0, 0, 0);
        // The object name joins the side and the image number, such as "L3", so that a slot shared
        // by all these buttons can tell them apart by their sender.
        const auto offsetButton = [&](const char* prefix, const char* icon, const QString& tip) {
            auto* small = new QPushButton(parent);
            small->setObjectName(QLatin1String(prefix) + QString::number(number));
            small->setIcon(QIcon(QLatin1String(icon)));
            small->setToolTip(tip);
            // A button held down keeps emitting clicked, so the offset goes on moving without
            // repeated clicks.
            small->setAutoRepeat(true);
            small->setStyleSheet(QLatin1String(kOffsetButtonStyle));
            // The number row keeps within the 25 pixels the dialog's size leaves it.
            small->setFixedHeight(22);
            small->setVisible(offsetButtons);
            connect(small, &QPushButton::clicked, this, &CqvPreviewManager::slotMoveCurrentImage);
            return small;
        };
        row->addStretch();
        row->addWidget(
            offsetButton("L", ":/QV8_items/Buttons/moveLeft.svg", tr("Adjust image offset to the left")));
        auto* label = new QLabel(QString::number(number), parent);
        row->addWidget(label);
        row->addWidget(
            offsetButton("R", ":/QV8_items/Buttons/moveRight.svg", tr("Adjust image offset to the right")));
        row->addStretch();

        auto* cell = new QVBoxLayout();
        cell->setContentsMargins(0, 0, 0, 0);
        cell->setSpacing(0);
        cell->addWidget(button);
        cell->addLayout(row);
        // With 6 columns, the cell for index 13 goes to row 2, column 1, where thumbnailButtonAt
        // looks for it.
        grid->addLayout(cell, i / mOverviewColumns, i % mOverviewColumns);
    }
    // The contents widget follows the grid, so that the scroll area can reach every row.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The layout is worked out now, because the sizes read below would otherwise still be those
    // from before the cells were added.
    grid->activate();
    parent->adjustSize();
    QWidget* contents = mOverviewForm->scrollAreaWidgetContents;
    // QRect::right() and bottom() name the last pixel inside, so 1 is added to get a size.
    contents->resize(
        std::max(parent->geometry().right() + 1, contents->width()), parent->geometry().bottom() + 1);
    // Otherwise the scroll area would set the size of the contents itself and undo the resize
    // above.
    mOverviewForm->scrollArea->setWidgetResizable(false);
    // Rounds up: 14 cells in 6 columns are (14 + 5) / 6 = 3 rows, and the last row has 14 - 12 = 2
    // cells.
    const int rows = (cells + mOverviewColumns - 1) / mOverviewColumns;
    const int lastRow = cells - (rows - 1) * mOverviewColumns;
    resizeOverviewDialog(rows, mOverviewColumns, lastRow, mThumbnailSize.width(), mThumbnailSize.height());
}

// ---- the dialog ----

void CqvPreviewManager::askImageCountAgain()
{
    // One image is assumed unless the scanner is among those that count, the last known holder is
    // of kind 3 and a device answers.
    int count = 1;
    if ((countsStripImages(mScannerId) || mScannerId == kSlideHolderScanner)
        && mLastHolderStatus.holderKind == 3)
        if (std::unique_ptr<CqvScannerBase> scanner = deviceScanner()) count = scanner->getImageCount();
    mImageCount = count;
}

// Returns `last` unchanged unless this scanner and its holder have a count of their own.
int CqvPreviewManager::feederLastPosition(int last)
{
    if (mScannerId == kMagazineScanner) return mImageCount;
    if ((!countsStripImages(mScannerId) && mScannerId != kSlideHolderScanner) || mScannerCaps.holderKind != 3)
        return last;
    // Only at a count of exactly 100 is the device asked. The answer is stored, so a different
    // number is not asked for again on the next call.
    if (mImageCount == 100)
        if (std::unique_ptr<CqvScannerBase> scanner = deviceScanner()) mImageCount = scanner->getImageCount();
    return mImageCount;
}

// For two scanners the stored count takes the place of the reported last number.
// slotGetOverviewThumbnails makes the same choice for its range, and both have to agree for the
// grid and the item list to match.
int CqvPreviewManager::overviewLastThumbnail(const SqvScannerCaps& caps) const
{
    if (mScannerId == kMagazineScanner || mScannerId == kSlideHolderScanner) return mImageCount;
    return caps.lastThumbnail;
}

void CqvPreviewManager::slotOverview()
{
    // 1.
    mOverviewForm.reset();
    // Rejecting the previous dialog left the cancel flag set; the new one starts without it.
    mOverviewCancel = false;
    // 2.
    if (mScannerId == kSlideHolderScanner && mHolderAbsent && mImageCount == 100) {
        // While this flag is set, slotGetOverviewThumbnails returns before it starts a thread.
        mHolderAbsent = false;
        askImageCountAgain();
    }
    // exec() blocks until the dialog is closed, and the slots connected in openOverviewDialog run
    // inside it.
    if (openOverviewDialog() && mOverviewDialog) mOverviewDialog->exec();
}

// Builds the dialog and its connections without showing it. It returns false, after a warning,
// when the device gives no usable status; the caller must then not run a dialog.
bool CqvPreviewManager::openOverviewDialog()
{
    // 3. and 4.
    SqvScannerCaps caps;
    if (std::unique_ptr<CqvScannerBase> scanner = deviceScanner()) {
        const int mode = mScannerDescription.getOriginalScanMode();
        caps = scanner->getScannerCaps(mode);
        // These scanners get a second chance: if the film can be moved on, the capabilities are
        // read again, since the first answer still says that no film was found.
        if (caps.filmNotFound && isOneOf(mScannerId, {0x1A0028, 0x1A0FA0, 0x1A1388}) && caps.holderKind == 4
            && scanner->prepareNextFilm(0))
            caps = scanner->getScannerCaps(mode);
    }
    const QString warningIcon = QString::fromLatin1(kWarningIconPath);
    if (caps.filmNotFound) {
        QString text = tr("Scan failed.\nFilm was not found.");
        if (caps.holderKind == 3 && isOneOf(mScannerId, {0x1A0028, 0x1A0032}))
            text = tr(
                "Scan failed.\nEither Film was not found or film-strip is too long (maximum size is 6 x 35mm "
                "images).");
        else if (caps.holderKind == 3 && isOneOf(mScannerId, {0x1A0FA0, 0x1A1388}))
            text = tr("Scan failed.\nEither film was not found or the rear flap is closed.");
        showMessageBox(messageParent(), tr("Warning"), text, QString(), warningIcon);
        // Leads into the next block, which shows the general warning as well and stops before a
        // dialog is built.
        caps.noOverview = true;
    }
    if (caps.noOverview) {
        showMessageBox(messageParent(), tr("Warning"),
            tr("There was an error while retrieving the scanner-status."), QString(), warningIcon);
        return false;
    }
    // 5. and 6.
    const int first = caps.firstThumbnail;
    const int last = overviewLastThumbnail(caps);
    mOverviewMultiImageType = caps.multiImageType;
    // Also sets mOverviewColumns, which the grid needs for placing its cells and
    // slotUpdateOverview for finding them again.
    mThumbnailSize = overviewThumbnailSize(caps.thumbnailAspect, caps.multiImageType, mOverviewColumns);
    initThumbnailItems(first, last);

    // 7.
    if (mOverviewDialog) mOverviewDialog->deleteLater();
    // The old dialog is only marked for deletion, so the member is pointed at the new one right
    // away.
    auto* dialog = new QDialog(messageParent());
    mOverviewDialog = dialog;
    mOverviewForm = std::make_unique<Ui_overviewDialog>();
    Ui_overviewDialog& form = *mOverviewForm;
    form.setupUi(dialog);
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    form.settings_PBN->setVisible(mScannerId == kMagazineScanner);
    form.stop_PBN->setVisible(mScannerId == kMagazineScanner);
    form.offset_PBN->setVisible(mScannerId == kSlideHolderScanner);

    // 8.
    buildThumbnailGrid(overviewThumbnailCount(first, last));

    // 9.
    connect(
        form.getThumbnails_PBN, &QPushButton::clicked, this, &CqvPreviewManager::slotGetOverviewThumbnails);
    connect(dialog, &QDialog::accepted, this, &CqvPreviewManager::slotDoPrescanOfSelectedThumnail);
    // Leaving the dialog by rejection asks a running overview scan to stop.
    connect(dialog, &QDialog::rejected, this, &CqvPreviewManager::slotCancelThumbnailScan);
    connect(form.reject_PBN, &QPushButton::clicked, dialog, &QDialog::reject);
    connect(form.addImagesToJobManager_PBN, &QPushButton::clicked, this,
        &CqvPreviewManager::slotOverviewToGlobalFrameList);
    connect(form.settings_PBN, &QPushButton::clicked, this, &CqvPreviewManager::slotOverviewSettings);
    connect(form.stop_PBN, &QPushButton::clicked, this, &CqvPreviewManager::slotCancelThumbnailScan);
    // Slots run in the order of their connection: the offset is dealt with before the next
    // connection closes the dialog.
    connect(form.offset_PBN, &QPushButton::clicked, this, &CqvPreviewManager::slotSetFilmstripOffset);
    connect(form.offset_PBN, &QPushButton::clicked, dialog, &QWidget::close);
    // The stop and reject buttons are left out on purpose of this list, because they have to work
    // while a scan has the others disabled.
    for (QPushButton* button : {form.accept_PBN, form.addImagesToJobManager_PBN, form.getThumbnails_PBN,
             form.settings_PBN, form.offset_PBN})
        connect(this, &CqvPreviewManager::signalEnableOverviewButtons, button, &QWidget::setEnabled);

    // 10.
    if (!mThumbnailItems.empty() && mThumbnailItems.front().image.isNull()
        && options().getAutoStartOverviewPrescan())
        form.getThumbnails_PBN->click();

    // 11.
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    dialog->setCursor(getCursor(1, 0));
    return true;
}

// ---- the thumbnails ----

void CqvPreviewManager::slotGetOverviewThumbnails()
{
    // 1.
    emit signalEnableOverviewButtons(false);
    mOverviewCancel = false;
    mPreviewArea.bitmaps().releaseInBitmaps(true);
    // The numbered preview files belong to the images of the former scan, which the new thumbnails
    // replace.
    if (options().getMultiImageScanner()) mPreviewArea.storedPreviews().removeNumberedPreviewFiles();
    // 2. A holder put in since the dialog opened: the dialog is built anew for it.
    if (mScannerId == kSlideHolderScanner && mHolderAbsent) {
        if (mImageCount == 100) {
            const int before = mImageCount;
            askImageCountAgain();
            if (mImageCount != before) {
                mHolderAbsent = false;
                // Both the deletion and the new dialog wait for the event loop, because this slot
                // was called by a button of the dialog that is going away.
                deleteOverviewDialogLater();
                QTimer::singleShot(0, this, &CqvPreviewManager::slotOverview);
            }
        }
        return;
    }
    // 3.
    int first = 0;
    // Without a device both numbers stay 0, which gives a list with one item.
    int last = 0;
    if (std::unique_ptr<CqvScannerBase> scanner = deviceScanner()) {
        const SqvScannerCaps caps = scanner->getScannerCaps(mScannerDescription.getOriginalScanMode());
        first = caps.firstThumbnail;
        last = caps.lastThumbnail;
    }
    if (mScannerId == kSlideHolderScanner) first = 1;
    // The same choice of the last number as in overviewLastThumbnail.
    if (mScannerId == kSlideHolderScanner || mScannerId == kMagazineScanner) last = mImageCount;
    // 4. The previous thread is gone before its lists are emptied.
    stopOverviewThread();
    // An empty list makes initThumbnailItems size it for the present holder and drops the former
    // images and selection.
    mThumbnailItems.clear();
    initThumbnailItems(first, last);

    // 5.
    CqvOverviewThread* thread = newOverviewThread();
    // The buttons come back before the thread goes.
    connect(thread, &QThread::finished, this, &CqvPreviewManager::slotEmitButtonEnablingSignal,
        Qt::UniqueConnection);
    connect(
        thread, &QThread::finished, this, &CqvPreviewManager::slotDeleteOverviewThread, Qt::UniqueConnection);
    // The signal comes from the working thread while the manager lives in the window's thread, so
    // Qt queues the call and the widgets are touched only in their own thread.
    connect(thread, &CqvOverviewThread::signalUpdateOverview, this, &CqvPreviewManager::slotUpdateOverview,
        Qt::UniqueConnection);
    connect(thread, &CqvOverviewThread::signalForwardMessage, this,
        &CqvPreviewManager::slotHandleOverviewStatusMessages, Qt::UniqueConnection);
    if (mPreviewUI) {
        connect(thread, &CqvOverviewThread::signalAdaptForThumbnailScan, mPreviewUI,
            &CqvPreviewUI::slotAdaptForThumbnailScan, Qt::UniqueConnection);
        connect(thread, &CqvOverviewThread::signalOverviewThreadFinished, mPreviewUI,
            &CqvPreviewUI::slotsetFinalOverviewStatus, Qt::UniqueConnection);
    }
    // Ends a scan that is still running when the program quits. The connection is made on each
    // scan, so Qt::UniqueConnection keeps it single.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
        &CqvPreviewManager::slotWaitForThumbnailScan, Qt::UniqueConnection);

    // 6.
    if (mPreviewUI) mPreviewUI->operationState().setBusy(true);
    // The busy state set just before lasts until slotEmitButtonEnablingSignal takes it back at the
    // thread's end.
    thread->start(QThread::InheritPriority);
}

// Empties the result lists and creates the thread without starting it. The previous thread must be
// gone and mThumbnailItems must have its final size, as one position is made for each item.
CqvOverviewThread* CqvPreviewManager::newOverviewThread()
{
    {
        QMutexLocker lock(&mOverviewMutex);
        mOverviewImages.clear();
        mThumbPosRects.clear();
    }
    // One position per thumbnail item, empty: the scanner fills the rectangles.
    mThumbnailPositions.clear();
    for (size_t i = 0; i < mThumbnailItems.size(); ++i) mThumbnailPositions.append(QRectF());
    // The thread gets the addresses of the manager's members, not copies. They have to stay in
    // place until it has ended, and access to the images and rectangles goes through the mutex.
    mOverviewThread = new CqvOverviewThread(this, mDevicePath, &mThumbnailPositions, mScannerId,
        mScannerDescription.getOriginalScanMode(), &mOverviewImages, &mThumbPosRects, &mOverviewCancel,
        &mOverviewMutex);
    return mOverviewThread;
}

QImage CqvPreviewManager::thumbnailPart(const QImage& overview, const QRectF& position)
{
    // A position that the scanner left empty, or one outside its image, shows the whole image.
    const QRect part = position.toRect();
    if (part.isEmpty() || !overview.rect().contains(part)) return overview;
    // In an overview of 400 by 300, a position at 10, 10 with 100 by 80 pixels is cut out. One
    // that starts at x = 350 with the same width reaches beyond the edge and is answered with the
    // whole image above.
    return overview.copy(part);
}

void CqvPreviewManager::startRoughscanOperation()
{
    mOverviewCancel = false;
    // The rough scan fills the overview's lists: a thread still writing them goes first.
    stopOverviewThread();
    mThumbnailItems.clear();
    // An index of 4 gives five items and thus five positions for the thread; a negative index
    // gives none.
    if (mCurrentImageIndex >= 0) mThumbnailItems.resize(size_t(mCurrentImageIndex) + 1);
    CqvOverviewThread* thread = newOverviewThread();
    // Connected before the deletion, so that the evaluation runs while the thread object still
    // exists.
    connect(thread, &QThread::finished, this, &CqvPreviewManager::slotComputeRoughscan);
    connect(thread, &QThread::finished, this, &CqvPreviewManager::slotDeleteOverviewThread);
    if (mPreviewUI) {
        connect(thread, &QThread::started, mPreviewUI, &CqvPreviewUI::slotRoughScanStarted);
        connect(thread, &QThread::finished, mPreviewUI, &CqvPreviewUI::slotRoughScanFinished);
    }
    thread->start(QThread::InheritPriority);
}

// Brings the results so far into the items and their buttons. It may run many times during a scan
// and then converts all images received so far again.
void CqvPreviewManager::slotUpdateOverview()
{
    if (!mOverviewDialog) return;
    // 1.
    if (countsStripImages(mScannerId) && mLastHolderStatus.holderKind == 3)
        mImageCount = std::min(readScannerCaps().lastThumbnail, kMaxOverviewThumbnails);
    // 2. The thread may be appending: a copy is taken under its lock.
    const QList<QImage> images = overviewImages();
    const QList<QRectF> rects = thumbnailPositionRects();
    // The thread may have delivered fewer images than there are items, and images beyond the items
    // have no button to go to.
    const int count = std::min(int(mThumbnailItems.size()), images.size());
    for (int i = 0; i < count; ++i)
        mThumbnailItems[size_t(i)].image = thumbnailPart(images.at(i), i < rects.size() ? rects.at(i) : QRectF());
    QGridLayout* grid = getThumbnailGrid();
    for (size_t i = 0; i < mThumbnailItems.size(); ++i) {
        const SqvThumbnailItem& item = mThumbnailItems[i];
        // An image that has not arrived yet leaves its button with the icon it has.
        if (item.image.isNull()) continue;
        QPushButton* button = thumbnailButtonAt(grid, int(i), mOverviewColumns);
        if (!button) continue;
        QPixmap pixmap = QPixmap::fromImage(item.image);
        convertPixmapPosNeg(&pixmap);
        setThumbnailIcon(button, pixmap.toImage());
        button->setChecked(item.selected);
    }
}

// A failed scan goes to the scanner warnings. Any other message goes to the status display, with
// the bare code standing in for an empty text.
void CqvPreviewManager::slotHandleOverviewStatusMessages(int code, QString text)
{
    if (code == CqvScannerBase::kCodeScanFailed) {
        slotDisplayScannerWarnings(text);
        return;
    }
    if (mPreviewUI)
        mPreviewUI->slotUpdateOverviewStatusMessage(text.isEmpty() ? QString::number(code) : text);
}

// Only raises the flag the thread was given and does not wait; the cleaning up happens when the
// thread reports its end. The flag is set even if no thread is running, for instance when the
// dialog is just closed.
void CqvPreviewManager::slotCancelThumbnailScan()
{
    mOverviewCancel = true;
    if (mOverviewThread && mPreviewUI)
        mPreviewUI->slotUpdateOverviewStatusMessage(tr("Canceling overview scan"));
}

// Blocks the caller until the thread has ended. Afterwards mOverviewThread is null and the lists
// it wrote to may be emptied.
void CqvPreviewManager::stopOverviewThread()
{
    if (!mOverviewThread) return;
    // Deleting a running thread ends the program: it is stopped and waited for first.
    mOverviewThread->cancelAndWait();
    delete mOverviewThread;
    mOverviewThread = nullptr;
}

void CqvPreviewManager::slotDeleteOverviewThread()
{
    // A finished() of a thread already replaced leaves the new one alone.
    if (!mOverviewThread || (sender() && sender() != mOverviewThread)) return;
    // finished() comes from the thread just before it ends, so the wait is short; a thread
    // still running is a new one at the old one's address and stays.
    if (!mOverviewThread->wait(1000)) return;
    delete mOverviewThread;
    mOverviewThread = nullptr;
}

void CqvPreviewManager::slotWaitForThumbnailScan()
{
    stopOverviewThread();
}

// The counterpart to the start of the scan, which set the window busy and disabled the dialog's
// buttons.
void CqvPreviewManager::slotEmitButtonEnablingSignal()
{
    if (mPreviewUI) mPreviewUI->operationState().setBusy(false);
    emit signalEnableOverviewButtons(true);
}

// ---- magazine settings ----

void CqvPreviewManager::slotOverviewSettings()
{
    const SqvScannerCaps caps = readScannerCaps();
    // The device knows the magazine's real position best; without a usable status the last known
    // one is kept.
    if (!caps.noOverview) mMagazineSettings.currentPosition = caps.currentPosition;
    delete mOverviewSettingsDialog;
    QWidget* parent = mOverviewDialog ? static_cast<QWidget*>(mOverviewDialog) : messageParent();
    // The dialog gets the address of the manager's settings, the same object
    // slotUpdateOverviewSettings reads once the dialog has been accepted.
    auto* dialog = new CqvOverviewSettingsDialog(&mMagazineSettings, parent);
    mOverviewSettingsDialog = dialog;
    dialog->adjustSize();
    connect(dialog, &QDialog::accepted, this, &CqvPreviewManager::slotUpdateOverviewSettings);
    // An exception that leaves exec() is logged here and goes no further, so the overview dialog
    // below stays in use.
    try {
        dialog->exec();
    } catch (const std::exception&) {
        qvDebug("CqvPreviewManager::slotOverviewSettings(): Caught error while running overview "
                "settings-dialog.");
    } catch (...) {
        qvDebug("CqvPreviewManager::slotOverviewSettings(): Caught error while running overview "
                "settings-dialog.");
    }
}

void CqvPreviewManager::slotUpdateOverviewSettings()
{
    // 1.
    sendMagazinePosition();
    // 2.
    mImageCount = std::clamp(mMagazineSettings.maximumNumberOfSlides, 0, kMaxOverviewThumbnails);
    // The list is sized before the selection, since selectMagazineItems can only mark items that
    // exist. The clamp above keeps a negative setting from becoming a huge size.
    mThumbnailItems.resize(size_t(mImageCount));
    // 3.
    if (!selectMagazineItems(mThumbnailItems, mMagazineSettings))
        qvDebug("CqvPreviewManager::slotUpdateOverviewSettings(): Selected scanmode had a wrong value.");
    // 4.
    QGridLayout* grid = getThumbnailGrid();
    // Without an open dialog the new count and selection are kept all the same; only the drawing
    // is left out.
    if (!grid) {
        qvDebug("CqvPreviewManager::slotUpdateOverviewSettings(): Overviews grid layout is a null-pointer.");
        return;
    }
    // 5.
    clearGridLayout();
    const SqvScannerCaps caps = readScannerCaps();
    const int last = std::clamp(caps.lastThumbnail, 0, kMaxOverviewThumbnails);
    // The scanner may report fewer thumbnails than the settings ask for. The items are cut after
    // the old cells are gone, and the grid is then built from what remains.
    if (int(mThumbnailItems.size()) > last) mThumbnailItems.resize(size_t(last));
    buildThumbnailGrid(int(mThumbnailItems.size()));
}

void CqvPreviewManager::slotSendThumbPosRectsToScanner()
{
    if (std::unique_ptr<CqvScannerBase> scanner = deviceScanner())
        scanner->setThumbnailPositionRects(thumbnailPositionRects());
}

// ---- transfer to the job list ----

void CqvPreviewManager::slotOverviewToGlobalFrameList()
{
    // Starts from a cleared job list and adds an entry for each selected thumbnail, with the
    // item's index as key, a copy of the front frame and the picture if there is one. The entries
    // are then prescanned, in a queue or as the current source.
    CqvGlobalFrameList& list = globalFrameList();
    // 1.
    mPreviewArea.storedPreviews().removeNumberedPreviewFiles();
    list.clear(true);
    mPreviewArea.resetToDefaultScanFrames();
    mPreviewArea.slotDrawScanFrames();
    mTransferQueue.clear();
    mPreviewArea.bitmaps().releaseInBitmaps(true);

    // 2.
    const CqvRectD area = mPreviewArea.zoom().getAreaInches();
    const bool scanAreaLandscape = area.width() > area.height();
    for (size_t i = 0; i < mThumbnailItems.size(); ++i) {
        const int index = int(i);
        // Done before the selection is checked, so the stored previews of images left out go as
        // well.
        mPreviewArea.storedPreviews().removePreviewFilesOfSource(index);
        const SqvThumbnailItem& item = mThumbnailItems[i];
        if (!item.selected) continue;
        CqvBitmapBase* bitmap = nullptr;
        // The source keeps a turn and a left-right mirror. The area shows a half turn as both
        // mirrors; dropping its top-bottom mirror would give a half-turned picture as mirrored.
        SqvPreviewRotation shown = mPreviewArea.getPreviewRotation();
        shown.foldVerticalFlip();
        // Brings any number of quarter turns into the range 0 to 3, also a negative one: -1
        // becomes 3 and 5 becomes 1.
        int orientation = (shown.quarterTurns % 4 + 4) % 4;
        const bool flipped = shown.flipH;
        if (!item.image.isNull()) {
            QImage image = item.image;
            // thumbnailIconImage compares this with the scan area later on to find out whether the
            // stored picture was turned here.
            mLandscapeThumbnail = image.width() > image.height();
            mThumbnailSize = image.size();
            // The picture is turned to lie like the scan area. An entry without a turn of its own
            // then records three quarter turns.
            if (scanAreaLandscape != mLandscapeThumbnail) {
                image = image.transformed(QTransform().rotate(90));
                if (orientation == 0) orientation = 3;
            }
            bitmap = createBitmapFromQImage(image);
        }
        if (list.indexOfSourceKey(index) < 0) {
            CqvScanFrame* front = mPreviewArea.getFrontFrame();
            if (!front) {
                qvDebug("QV_BADPTR: F:%s L:%i f:%s v:%s", __FILE__, __LINE__, Q_FUNC_INFO, "front");
                // No entry has taken over the bitmap, so it must be deleted here; deleting null
                // does nothing.
                delete bitmap;
                continue;
            }
            CqvScanFrame* copy = CqvScanFrame::createCopy(*front, false);
            // The copy belongs to the list entry and not to the visible area, so its link to the
            // area is cut.
            copy->setPreviewArea(nullptr);
            copy->setAutoFrameADF(options().getAutoFrameADF());
            list.addScanPositionSource(index, copy, bitmap, orientation, flipped);
        } else {
            // Without a new picture the entry's old thumbnail goes.
            list.setSourceBitmap(index, bitmap);
        }
        // The queue holds positions in the list, not keys. The two differ as soon as an image is
        // left out: with only images 3 and 7 chosen the keys are 2 and 6 in a list of two.
        if (options().getPrescanAllAdf()) mTransferQueue.append(list.indexOfSourceKey(index));
    }

    // 3. One image needs no walk: it is prescanned as the current source below.
    if (mTransferQueue.size() < 2) mTransferQueue.clear();
    deleteOverviewDialogLater();
    if (mPreviewUI) mPreviewUI->slotShowJobs(true);

    // 4.
    const int current = std::max(list.currentSourceIndex(), 0);
    if (!mTransferQueue.isEmpty()) {
        // The counter is set before the current source joins the queue: three images count as 3,
        // although the walk has four stops and ends back at the source that is current now.
        setPrescanCounter(mTransferQueue.size(), 0);
        mTransferQueue.append(current);
        prescanNextQueuedSource(true);
    } else if (list.sourceCount() > 0) {
        slotCurrentSourceChangedGFL(current);
    }
}

// ---- current image ----

void CqvPreviewManager::slotSetCurrentImageIndex(bool status)
{
    // Works only as a slot of a thumbnail button, because the image number is read from the
    // sender's name: "ImageIndexOvv_12" is image 12 and item 11. Other senders and names are
    // ignored.
    auto* button = qobject_cast<QWidget*>(sender());
    if (!button) return;
    const QString name = button->objectName();
    const QLatin1String prefix(kThumbnailButtonPrefix);
    if (!name.startsWith(prefix)) return;
    bool ok = false;
    const int number = name.mid(prefix.size()).toInt(&ok);
    if (!ok || number <= 0) return;
    // Unchecking a button takes the image out of the selection but leaves the current image as it
    // is.
    if (status) {
        // All marks go before the new one is set; in the reverse order the new mark would be wiped
        // as well.
        emit signalClearStyleSheets(QString());
        options().setCurrentImageIndex(number);
        button->setStyleSheet(QLatin1String(kCurrentImageStyle));
        mCurrentImageIndex = number;
    }
    if (size_t(number) <= mThumbnailItems.size()) mThumbnailItems[size_t(number - 1)].selected = status;
}

// Runs when the dialog is accepted. The zoom and the old preview data go first, since they belong
// to the image shown before.
void CqvPreviewManager::slotDoPrescanOfSelectedThumnail()
{
    if (mPreviewArea.zoom().isZoomed(0.0)) slotZoom(false, false);
    mPreviewArea.bitmaps().releaseInBitmaps(true);
    mPreviewArea.storedPreviews().removeNumberedPreviewFiles();
    if (mScannerId == kMagazineScanner) {
        // With the magazine scanner accepting the dialog only stops the overview scan; no prescan
        // follows from here.
        mOverviewCancel = true;
        return;
    }
    CqvGlobalFrameList& list = globalFrameList();
    // Image numbers count from 1 and keys from 0. An image that is not in the job list is
    // prescanned directly, one that is there is made the current source.
    const int source = list.indexOfSourceKey(mCurrentImageIndex - 1);
    if (source < 0)
        slotStartPrescan();
    else
        list.setCurrentSource(source, false);
}
