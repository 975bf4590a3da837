/*
 * Shows the scanning preview's picture or, in light table mode, the image selected there, and
 * switches between the two. A selection first shows the thumbnail or a placeholder, while a worker
 * thread loads the full bitmaps. Their arrival triggers a repaint, which turns the display bitmap
 * into a pixmap once the running fade has ended and fades it in. At most one load runs at a time:
 * a new choice cancels it, and the next load starts when the old one has ended. A loupe works on
 * the same display bitmap and is usable only while no load runs.
 */
#include "LightTable/qvHDRPreviewWidget.h"

#include "Base/qvSingleton.h"
#include "Dialog/qvGuiHelpers.h"
#include "Image/qvBitmapBase.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Jobs/qvSourceInfo.h"
#include "LightTable/qvZRXLoadHiResImageThread.h"
#include "LightTable/qvZRXSplitter.h"
#include "LightTable/qvZRXThumbnailController.h"
#include "LightTable/qvZRXThumbnailFactory.h"
#include "LightTable/qvZRXThumbnailObj.h"
#include "LightTable/qvZRXZoomWidget.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaGlobalList.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Render/qvCursors.h"
#include "Render/qvScaleBitmapWithKernel.h"

#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtCore/QMutexLocker>
#include <QtCore/QThread>
#include <QtCore/QTimeLine>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QDropEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

#include <algorithm>
#include <memory>

namespace {
// Longer sides above this are reduced before they become a pixmap: the screen never needs more,
// and the conversion of a huge bitmap would stall the GUI thread.
constexpr int kMaximumShownSide = 8000;
// A change of image cross-fades from 70 % in 300 ms; a hi-res image fades in over its thumbnail
// from 30 % in 600 ms.
constexpr int kFastFadeFrom = 70;
constexpr int kFastFadeMs = 300;
constexpr int kSlowFadeFrom = 30;
constexpr int kSlowFadeMs = 600;
constexpr int kMinimumHeight = 50;
// The mouse tools whose own double-click must not open the light table.
constexpr int kToolsKeepingDoubleClick[] = {25, 26, 38, 39, 41, 43};
constexpr int kArrowCursor = 1;
constexpr int kZoomInCursor = 31;
constexpr int kCursorRadius = 5;

CqvZRXThumbnailController& controller()
{
    return CqvZRXThumbnailController::instance();
}

// The pixmap centred in the rectangle where it is smaller.
QPoint centredTopLeft(const QRect& area, const QSize& size)
{
    // In an area 800 wide a pixmap of 600 starts at 100. A larger pixmap starts at the area's own
    // edge, since the offset never becomes negative.
    return QPoint(area.left() + std::max(0, (area.width() - size.width()) / 2),
        area.top() + std::max(0, (area.height() - size.height()) / 2));
}
} // namespace

CqvHDRPreviewWidget::CqvHDRPreviewWidget(QWidget* parent) : CqvPreviewWidget(parent)
{
    setAcceptDrops(true);
    m_loadingPixmap = QPixmap(QStringLiteral(":/QV8_items/Backgrounds/ImageBeingLoaded.png"));
    m_failurePixmap = QPixmap(QStringLiteral(":/QV8_items/Backgrounds/ImageFailed.png"));
    m_fadeTimeLine = new QTimeLine(kFastFadeMs, this);
    connect(m_fadeTimeLine, &QTimeLine::frameChanged, this, &CqvHDRPreviewWidget::slotAnimationTimeLineChanged);
    connect(m_fadeTimeLine, &QTimeLine::finished, this, &CqvHDRPreviewWidget::slotAnimationTimeLineFinished);
    m_loader = new CqvZRXLoadHiResImageThread(this);
    // Queued, so that the slot runs in this widget's thread from its event loop. The call can
    // therefore come late, when another load has already been started or taken.
    connect(m_loader, &QThread::finished, this, &CqvHDRPreviewWidget::slotHiResLoaded, Qt::QueuedConnection);
    CqvZRXThumbnailController& zrx = controller();
    connect(&zrx, &CqvZRXThumbnailController::signalThumbnailSelection, this,
        &CqvHDRPreviewWidget::slotThumbnailSelectionChanged);
    connect(&zrx, &CqvZRXThumbnailController::signalThumbnailPreviewDataChanged, this,
        &CqvHDRPreviewWidget::slotThumbnailPreviewDataChanged);
    connect(&zrx, &CqvZRXThumbnailController::signalStopHiResDataLoading, this,
        &CqvHDRPreviewWidget::slotStopHiResDataLoading);
}

CqvHDRPreviewWidget::~CqvHDRPreviewWidget()
{
    // The loupe is told first, so that it does not go on using a widget that is being taken apart.
    if (m_loupe) m_loupe->setPreviewWidget(nullptr);
    m_loupe = nullptr;
    // The reader stops at its next band once cancelled; the wait is at most one band.
    m_loader->cancel();
    while (m_loader->isRunning()) m_loader->wait(100);
    // Gives back the reference to the thumbnail; like the bitmaps below, it is released only after
    // the thread has ended.
    setCurrentObject(nullptr);
    QMutexLocker lock(&m_bitmapMutex);
    deleteBitmapsLocked();
}

void CqvHDRPreviewWidget::setCurrentObject(CqvZRXThumbnailObj* object)
{
    if (object == m_currentObject) return;
    // The new object is retained before the old one is released, and the member already points to
    // the new one when release runs, so nothing called from there finds the old pointer here.
    if (object) object->retain();
    CqvZRXThumbnailObj* before = m_currentObject;
    m_currentObject = object;
    if (before) before->release();
}

// ---- hooks of the scanning preview ----

void CqvHDRPreviewWidget::pixmapChanged()
{
    // Ends the display that leaveZRXMode left standing for a single open file: the scanning view
    // now has its own image.
    if (m_zrxDisplay && !controller().isVisible()) clearZRXDisplay();
    // The blank start only keeps a stale scanning image off the screen; an image that the
    // scanning view hands over is shown, or a file opened before any light table stays unseen.
    if (!m_zrxDisplay) m_blankUntilClosed = false;
}

void CqvHDRPreviewWidget::clearZRXDisplay()
{
    m_fadeTimeLine->stop();
    m_currentScaledPixmap = QPixmap();
    m_zrxDisplay = false;
    // A stopped time line sends no finished signal, so the end value is set by hand.
    m_fadeProgress = 1.0;
}

bool CqvHDRPreviewWidget::hasHiResPixmapFor(const QString& path) const
{
    // Compares the path as it is given; takeHiResBitmap accepts a "file:" prefix as well.
    return m_hiResShown && path == m_hiResPath && !m_sourcePixmap.isNull();
}

// Hands the loaded file bitmap to the caller, who owns it from then on, so that the file need not
// be read again. Null while the light table image is shown, during a load, for another path, and
// on a second call.
CqvBitmapBase* CqvHDRPreviewWidget::takeHiResBitmap(const QString& path)
{
    if (m_zrxDisplay || isLoading()) return nullptr;
    QMutexLocker lock(&m_bitmapMutex);
    if (!m_fileBitmap) return nullptr;
    const QString plain = path.startsWith(QLatin1String("file:")) ? path.mid(5) : path;
    if (plain != m_hiResPath) return nullptr;
    CqvBitmapBase* bitmap = m_fileBitmap;
    m_fileBitmap = nullptr;
    // The display version goes too, since it is of no use here without the file bitmap.
    delete m_displayBitmap;
    m_displayBitmap = nullptr;
    return bitmap;
}

QPixmap CqvHDRPreviewWidget::hiResPixmap() const
{
    // The width is a divisor in the next step, so an empty pixmap has to leave here.
    if (m_sourcePixmap.isNull() || m_sourcePixmap.width() <= 0) return QPixmap();
    const QSize fitted = fittedPixmapSize(double(m_sourcePixmap.height()) / double(m_sourcePixmap.width()));
    if (fitted.isEmpty()) return QPixmap();
    return m_sourcePixmap.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// For callers that do not hold the mutex; code that already holds it calls deleteBitmapsLocked
// directly.
void CqvHDRPreviewWidget::releaseHiResBitmaps()
{
    QMutexLocker lock(&m_bitmapMutex);
    deleteBitmapsLocked();
}

void CqvHDRPreviewWidget::deleteBitmapsLocked()
{
    delete m_displayBitmap;
    delete m_fileBitmap;
    // Both pointers are reset, so a repeated call deletes nothing twice and displayBitmap reports
    // that there is none.
    m_displayBitmap = m_fileBitmap = nullptr;
}

QSize CqvHDRPreviewWidget::availableSize() const
{
    if (const auto* splitter = qobject_cast<const CqvZRXSplitter*>(parentWidget()))
        return splitter->panelAvailableSize();
    return size();
}

// ---- the splitter's operations ----

void CqvHDRPreviewWidget::takeScanningPreviewAsSource()
{
    m_zrxDisplay = true;
    setMinimumHeight(kMinimumHeight);
    // The light table starts from the picture already on screen, so there is something to scale
    // until a thumbnail or loaded image replaces it.
    m_sourcePixmap = pixmap();
}

void CqvHDRPreviewWidget::startZRXMode()
{
    hideWaitIndicator();
    // Quick scaling for the time the size keeps changing; showCurrentSource, endFastScaling or
    // leaveZRXMode switches back to smooth.
    m_fastScaling = true;
    takeScanningPreviewAsSource();
}

void CqvHDRPreviewWidget::setZRXModeOn()
{
    takeScanningPreviewAsSource();
}

void CqvHDRPreviewWidget::showCurrentSource()
{
    m_fastScaling = false;
    rescalePixmap(size());
    // Paints at once, before the load is started, so the smooth picture does not wait for the next
    // turn of the event loop.
    repaint();
    loadCurrentSource();
}

void CqvHDRPreviewWidget::loadCurrentSource()
{
    const SqvSourceInfo* info = CqvSingleton<CqvGlobalFrameList>::instance().sourceInfo(-2);
    // The placeholder of an empty list lives in the resources and is no file to load.
    if (!info || info->path.isEmpty() || info->path.startsWith(QLatin1String(":/"))) return;
    setCurrentObject(CqvZRXThumbnailFactory::instance().objectForFile(QFileInfo(info->path), false));
    startHiResLoading();
}

void CqvHDRPreviewWidget::endFastScaling()
{
    m_fastScaling = false;
    // The pixmap at hand may still be a quickly scaled one, so it is made again from the source.
    rescalePixmap(size());
    repaint();
}

void CqvHDRPreviewWidget::prepareModeChange()
{
    // Only asks the thread to stop. Its end arrives in slotHiResLoaded, which loads the current
    // object again if the light table image is still shown.
    m_loader->cancel();
    if (m_loupe) m_loupe->fadeOut();
    m_fastScaling = true;
}

void CqvHDRPreviewWidget::leaveZRXMode()
{
    m_fastScaling = false;
    m_blankUntilClosed = false;
    update();
    if (controller().hasSingleOpenFile()) {
        // The display stays until the scanning preview gets this file's image (pixmapChanged);
        // meanwhile the frames must not redraw the old file over it.
        rescalePixmap(size());
        repaint();
        if (auto* area = qobject_cast<CqvPreviewArea*>(getPreviewArea())) area->globalList().suspendAllFrames();
        return;
    }
    // Without a single open file no new scanning image is waited for, so the display ends here and
    // the frames are told at once.
    clearZRXDisplay();
    if (auto* area = qobject_cast<CqvPreviewArea*>(getPreviewArea())) area->globalList().zrxClosed();
}

// ---- the loupe's view ----

const CqvBitmapBase* CqvHDRPreviewWidget::displayBitmap() const
{
    // No bitmap is given out while the thread runs.
    return m_zrxDisplay && !isLoading() ? m_displayBitmap : nullptr;
}

// The pixmap keeps its proportions and fills one side of the widget, so at most one axis has room
// left to centre in: 800 x 600 in a widget of 1000 x 600 moves right by 100.
QRect CqvHDRPreviewWidget::imageRect() const
{
    QRect r(QPoint(0, 0), m_currentScaledPixmap.size());
    if (width() > r.width())
        r.translate((width() - r.width()) / 2, 0);
    else if (height() > r.height())
        r.translate(0, (height() - r.height()) / 2);
    return r;
}

bool CqvHDRPreviewWidget::isLoading() const
{
    return m_loader->isRunning();
}

bool CqvHDRPreviewWidget::isLoupeUsable() const
{
    return !isLoading() && m_currentObject && m_loupe && m_displayBitmap
        && m_displayBitmap->getWidth() > m_loupe->width() && m_displayBitmap->getHeight() > m_loupe->width();
}

// Adds the positions of this widget and its parents, up to and including the central widget or,
// failing that, the window.
QPoint CqvHDRPreviewWidget::loupeOffset() const
{
    QPoint offset;
    for (const QWidget* w = this; w; w = w->parentWidget()) {
        offset += w->pos();
        if (w != this && w->objectName() == QLatin1String("centralwidget")) break;
        if (w->isWindow()) break;
    }
    return offset;
}

// A whole number: a longer side of 20000 gives 20000 / 8000 = 2 and so 10000 shown pixels, 24000
// gives 3 and so 8000. Up to the limit the factor is 1.
int CqvHDRPreviewWidget::reductionFactor(const QSize& size)
{
    const int longer = std::max(size.width(), size.height());
    return longer > kMaximumShownSide ? longer / kMaximumShownSide : 1;
}

// ---- following the selection ----

void CqvHDRPreviewWidget::deactivateLoupe()
{
    // Does nothing once the display bitmap is gone, so it has to be called before the bitmaps are
    // released.
    if (!isLoupeUsable()) return;
    setCursor(getCursor(kArrowCursor, kCursorRadius));
    m_loupe->setActive(false, QPoint());
}

void CqvHDRPreviewWidget::slotThumbnailSelectionChanged(QList<CqvZRXThumbnailObj*> selectedThumbnails)
{
    // The old load is of no use for the new selection. If its thread is still running when the new
    // thumbnail is shown, the new load starts from slotHiResLoaded.
    m_loader->cancel();
    deactivateLoupe();
    if (selectedThumbnails.size() == 1) {
        showThumbnail(selectedThumbnails.first());
        return;
    }
    // No thumbnail or several: there is no one image to show, so the current one fades out.
    setCurrentObject(nullptr);
    fadeAway();
}

void CqvHDRPreviewWidget::fadeAway()
{
    m_previousScaledPixmap = m_currentScaledPixmap;
    // A null source makes rescalePixmap clear the current pixmap, so only the previous one is left
    // to draw while it fades.
    m_sourcePixmap = QPixmap();
    rescalePixmap(size());
    m_fadeTimeLine->stop();
    m_crossFade = true;
    m_fadeTimeLine->setFrameRange(kFastFadeFrom, 100);
    m_fadeTimeLine->setDuration(kFastFadeMs);
    m_fadeTimeLine->start();
}

void CqvHDRPreviewWidget::slotThumbnailPreviewDataChanged(CqvZRXThumbnailObj* thumbnailObj)
{
    if (!thumbnailObj || thumbnailObj != m_currentObject) return;
    deactivateLoupe();
    showThumbnail(thumbnailObj);
}

void CqvHDRPreviewWidget::slotStopHiResDataLoading()
{
    // Without this mark slotHiResLoaded would take the cancelled load for an outdated one and
    // start it again. The next showThumbnail clears it.
    m_stopped = true;
    if (isLoading()) m_loader->cancel();
}

void CqvHDRPreviewWidget::showThumbnail(CqvZRXThumbnailObj* object)
{
    setCurrentObject(object);
    m_stopped = false;
    // States 0 and 1 show the loading picture, 2 the thumbnail itself and 3 the failure picture. A
    // null object or any other state leaves the shown picture alone.
    switch (object ? object->loadState() : -1) {
    case 0:
    case 1:
        showPixmap(m_loadingPixmap, false);
        break;
    case 2:
        showPixmap(QPixmap::fromImage(object->orientedImage()), false);
        break;
    case 3:
        showPixmap(m_failurePixmap, false);
        break;
    default:
        break;
    }
    // The full image is loaded even after a failed thumbnail. While a cancelled thread still runs
    // nothing starts here; its end does it.
    if (m_currentObject && !isLoading()) startHiResLoading();
}

void CqvHDRPreviewWidget::startHiResLoading()
{
    if (!m_currentObject || isLoading()) return;
    // Cleared so that the next bitmap is turned into a pixmap again.
    m_hiResShown = false;
    // The old bitmaps go before the load begins, so that two full-size images need not be in
    // memory together.
    releaseHiResBitmaps();
    m_loader->releaseThumbnailObj();
    m_loader->setThumbnailObj(m_currentObject);
    m_loader->start(QThread::InheritPriority);
}

void CqvHDRPreviewWidget::showPixmap(const QPixmap& pixmap, bool slow)
{
    // Has to come before the rescaling, which overwrites the current pixmap.
    m_previousScaledPixmap = m_currentScaledPixmap;
    m_sourcePixmap = pixmap;
    rescalePixmap(size());
    m_fadeTimeLine->stop();
    m_crossFade = !slow;
    m_fadeTimeLine->setFrameRange(slow ? kSlowFadeFrom : kFastFadeFrom, 100);
    m_fadeTimeLine->setDuration(slow ? kSlowFadeMs : kFastFadeMs);
    // Set by hand so that a repaint before the first frame starts at 0.7, or 0.3 for the slow
    // fade, and does not flash the new picture at full strength.
    m_fadeProgress = (slow ? kSlowFadeFrom : kFastFadeFrom) / 100.0;
    m_fadeTimeLine->start();
}

void CqvHDRPreviewWidget::slotHiResLoaded()
{
    // A cancelled load's end can arrive after the next load has already ended and been taken
    // here: the loader then holds no object, and the late signal must not load it again.
    if (isLoading() || !m_loader->thumbnailObj()) return;
    // The light table display ended while the thread ran; the result is no longer wanted.
    if (!m_zrxDisplay) {
        m_loader->releaseThumbnailObj();
        return;
    }
    if (m_loader->isCancelled()) {
        m_loader->releaseThumbnailObj();
        // Cancelled for a newer choice: load whatever is current now. After an explicit stop
        // nothing is started.
        if (!m_stopped) startHiResLoading();
        return;
    }
    if (m_loader->thumbnailObj() == m_currentObject) {
        {
            // The lock covers only the exchange of the bitmaps and is released before the loupe is
            // called.
            QMutexLocker lock(&m_bitmapMutex);
            acceptHiResBitmaps();
        }
        m_loader->releaseThumbnailObj();
        if (isLoupeUsable()) {
            setCursor(getCursor(kZoomInCursor, kCursorRadius));
            m_loupe->setActive(true, loupeOffset());
        }
        // The repaint does the rest: paintEvent turns the new bitmap into a pixmap.
        update();
        return;
    }
    // The load ended normally, but another object has become current since, so that one is loaded
    // next.
    m_loader->releaseThumbnailObj();
    startHiResLoading();
}

void CqvHDRPreviewWidget::acceptHiResBitmaps()
{
    // The caller holds the bitmap mutex.
    deleteBitmapsLocked();
    // Ownership passes from the loader to this widget. Without a file bitmap the load has failed,
    // except for a directory, which has no image and keeps its picture.
    m_fileBitmap = m_loader->takeFileBitmap();
    m_hiResPath = m_currentObject ? m_currentObject->filePath() : QString();
    if (m_fileBitmap)
        m_displayBitmap = m_loader->takeDisplayBitmap();
    else if (m_currentObject && !m_currentObject->isDirectory())
        showPixmap(m_failurePixmap, false);
}

// ---- drawing ----

void CqvHDRPreviewWidget::turnDisplayBitmapIntoPixmap()
{
    // Waits for the running fade to end, so that the thumbnail is fully shown before the large
    // image fades in over it. The repaint at the end of the fade brings the call back here.
    if (isLoading() || !m_displayBitmap || m_hiResShown || m_fadeProgress < 1.0) return;
    // Set before the work, so that a bitmap that cannot be converted is not tried again on each
    // repaint.
    m_hiResShown = true;
    std::unique_ptr<CqvBitmapBase> reduced;
    const CqvBitmapBase* shown = m_displayBitmap;
    const QSize full(m_displayBitmap->getWidth(), m_displayBitmap->getHeight());
    const int n = reductionFactor(full);
    if (n > 1) {
        reduced.reset(scaleBitmapWithKernel(
            m_displayBitmap, CqvSizeT<int>(full.width() / n, full.height() / n), false, true, 4));
        // If the reduction fails, the full bitmap is converted instead.
        if (reduced) shown = reduced.get();
    }
    const QImage image = shown->toQImage(0.0);
    // Frees the reduced copy as soon as the image exists; `shown` may point to it and must not be
    // used after this.
    reduced.reset();
    if (image.isNull()) {
        showPixmap(m_failurePixmap, false);
        return;
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    QTransform transform;
    bool rotation = false, flipH = false, flipV = false;
    if (m_currentObject && m_currentObject->hasOrientation()) {
        m_currentObject->orientation(rotation, flipH, flipV);
        const QRectF r = pixmap.rect();
        transform = orientationTransform(rotation, flipH, flipV, r.left(), r.right(), r.top(), r.bottom());
        pixmap = pixmap.transformed(transform, Qt::FastTransformation);
    }
    // Set for images without an orientation too, where the turn is false and the transform the
    // identity; otherwise the loupe would keep those of the image before.
    m_quarterTurned = rotation;
    if (m_loupe) m_loupe->setImageTransform(transform, rotation);
    showPixmap(pixmap, true);
}

void CqvHDRPreviewWidget::rescalePixmap(const QSize& size)
{
    if (m_sourcePixmap.isNull()) {
        m_currentScaledPixmap = QPixmap();
        return;
    }
    // Scaled from the source each time and not from the last result, so repeated resizing does not
    // wear the picture down.
    m_currentScaledPixmap = m_sourcePixmap.scaled(
        size, Qt::KeepAspectRatio, m_fastScaling ? Qt::FastTransformation : Qt::SmoothTransformation);
}

void CqvHDRPreviewWidget::slotAnimationTimeLineChanged(int value)
{
    m_fadeProgress = value / 100.0;
    update();
}

void CqvHDRPreviewWidget::slotAnimationTimeLineFinished()
{
    m_previousScaledPixmap = QPixmap();
    // Brings the fade to its full value in any case, since turnDisplayBitmapIntoPixmap waits for
    // 1.0.
    if (m_fadeProgress < 1.0) {
        m_fadeProgress = 1.0;
        update();
    }
}

void CqvHDRPreviewWidget::paintEvent(QPaintEvent* event)
{
    if (!m_zrxDisplay) {
        if (!m_blankUntilClosed) CqvPreviewWidget::paintEvent(event);
        return;
    }
    // Comes before the painter is set up because it can exchange both pixmaps and restart the
    // fade.
    turnDisplayBitmapIntoPixmap();
    QPainter painter(this);
    const QRect area = rect();
    const bool drawPixmaps = m_currentObject || !m_blankUntilClosed;
    if (drawPixmaps && !m_previousScaledPixmap.isNull()) {
        // In a cross-fade at 0.7 the old picture is drawn at 0.3 and the new one at 0.7. In the
        // slow fade the thumbnail stays at full strength below, so the image grows sharp without
        // getting darker.
        painter.setOpacity(m_crossFade ? 1.0 - m_fadeProgress : 1.0);
        painter.drawPixmap(centredTopLeft(area, m_previousScaledPixmap.size()), m_previousScaledPixmap);
    }
    if (drawPixmaps && !m_currentScaledPixmap.isNull()) {
        painter.setOpacity(m_fadeProgress);
        painter.drawPixmap(centredTopLeft(area, m_currentScaledPixmap.size()), m_currentScaledPixmap);
    }
    painter.setOpacity(1.0);
    paintLoupeFrame(painter);
}

void CqvHDRPreviewWidget::paintLoupeFrame(QPainter& painter)
{
    if (!m_loupe || !m_loupe->isVisible() || !m_loupe->isActive() || isLoading() || !m_displayBitmap) return;
    const QRect image = imageRect();
    // The sides are divisors below.
    if (image.isEmpty()) return;
    // Bitmap pixels per shown pixel; a quarter turn swaps the axes of the shown image.
    const double ratioX = double(m_displayBitmap->getWidth()) / (m_quarterTurned ? image.height() : image.width());
    const double ratioY = double(m_displayBitmap->getHeight()) / (m_quarterTurned ? image.width() : image.height());
    // Written as a negated comparison so that it also catches a value that is not a number.
    if (!(ratioX > 0.0) || !(ratioY > 0.0)) return;
    // A bitmap 6000 wide shown 1000 wide has the ratio 6, so a loupe of 300 covers 50 shown
    // pixels. The limit to the image's width keeps the range for clamp below valid.
    const int w = std::min(image.width(), int(m_loupe->width() / ratioX));
    const int h = std::min(image.height(), int(m_loupe->height() / ratioY));
    QRect frame(0, 0, w, h);
    frame.moveCenter(m_loupe->loupePoint());
    // QRect's right() is the last pixel inside, hence the + 1: for an image from 100 to 899 and a
    // frame of 50 the left edge goes up to 850, and the frame ends at 899.
    frame.moveLeft(std::clamp(frame.left(), image.left(), image.right() - w + 1));
    frame.moveTop(std::clamp(frame.top(), image.top(), image.bottom() - h + 1));
    painter.setPen(Qt::red);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
}

void CqvHDRPreviewWidget::resizeEvent(QResizeEvent* event)
{
    if (!m_zrxDisplay) {
        CqvPreviewWidget::resizeEvent(event);
        return;
    }
    // Goes straight to QFrame, past the scanning preview's own handling, because the light table
    // scales its own pixmap.
    QFrame::resizeEvent(event);
    if (m_loupe) m_loupe->fadeOut();
    rescalePixmap(size());
}

// ---- mouse, keys, drops ----

void CqvHDRPreviewWidget::moveLoupeTo(const QPoint& point, bool clamp)
{
    if (!isLoupeUsable()) return;
    const QRect image = imageRect();
    QPoint p = point;
    // A drag that leaves the image keeps the loupe at the nearest point of its edge.
    if (clamp && !image.contains(p))
        p = QPoint(std::clamp(p.x(), image.left(), image.right()), std::clamp(p.y(), image.top(), image.bottom()));
    m_loupe->setActive(true, loupeOffset());
    m_loupe->showAt(p);
    update();
}

void CqvHDRPreviewWidget::mousePressEvent(QMouseEvent* event)
{
    if (!m_zrxDisplay || event->button() != Qt::LeftButton) {
        CqvPreviewWidget::mousePressEvent(event);
        return;
    }
    // Set even when the press misses the image or the loupe is not usable yet; a drag that goes on
    // then brings it up at the nearest image point.
    m_buttonHeld = true;
    if (isLoupeUsable() && imageRect().contains(event->pos())) {
        m_loupe->setActive(true, loupeOffset());
        m_loupe->showAt(event->pos());
        update();
    }
}

void CqvHDRPreviewWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_zrxDisplay) {
        CqvPreviewWidget::mouseMoveEvent(event);
        return;
    }
    if (m_buttonHeld) moveLoupeTo(event->pos(), true);
}

void CqvHDRPreviewWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_zrxDisplay || event->button() != Qt::LeftButton) {
        CqvPreviewWidget::mouseReleaseEvent(event);
        return;
    }
    // Only ends the following of the mouse; the loupe is not hidden here.
    m_buttonHeld = false;
}

void CqvHDRPreviewWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    if (const auto* area = qobject_cast<const CqvPreviewArea*>(getPreviewArea())) {
        const int tool = area->filterActions().getFilterActionType();
        if (std::find(std::begin(kToolsKeepingDoubleClick), std::end(kToolsKeepingDoubleClick), tool)
            != std::end(kToolsKeepingDoubleClick))
            return;
    }
    // Reached in both modes, so a double-click opens the light table as well as closing it.
    controller().triggerToggleFromPreview();
}

void CqvHDRPreviewWidget::keyPressEvent(QKeyEvent* event)
{
    CqvPreviewWidget::keyPressEvent(event);
    // The key goes to the scanning preview first; Escape hides the loupe in addition.
    if (event->key() == Qt::Key_Escape && m_loupe) m_loupe->slotAnimatedSetInvisible();
}

void CqvHDRPreviewWidget::dragEnterEvent(QDragEnterEvent* event)
{
    if (!event->mimeData()->hasUrls()) return;
    // Asks for a copy, so that the program the files are dragged from does not take the drop for a
    // move.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void CqvHDRPreviewWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasUrls()) return;
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void CqvHDRPreviewWidget::dropEvent(QDropEvent* event)
{
    // The scanning preview gets the drop first; the signal then passes on the URLs in either mode.
    CqvPreviewWidget::dropEvent(event);
    if (!event->mimeData()->hasUrls()) return;
    event->acceptProposedAction();
    emit signalFileInfosDropped(event->mimeData()->urls());
}
