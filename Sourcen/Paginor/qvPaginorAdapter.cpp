/*
 * Carries the frames of the scan preview into a print layout window and back out as frames to scan
 * for printing. updateLayout builds a fresh layout: for each frame taken it saves the preview
 * picture as a file, keeps a copy of the frame and adds a cell, all three tied together by the
 * file's URL. A print request drops frames that are not visible; framesToPrint then picks those
 * whose pictures are too coarse or whose colour settings changed. framesReady renders the page and
 * scanCancelled gives up, and both make the print button usable again.
 */
#include "Paginor/qvPaginorAdapter.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Colour/qvEngineList.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Tools/qvPrintLayoutFactory.h"
#include "Files/qvImageFileList.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvColorMode.h"
#include "Options/qvFilterOptions.h"
#include "Paginor/CustomLayout.h"
#include "Paginor/Document.h"
#include "Paginor/DockWidgetTitleBar.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/MainWindow.h"
#include "Paginor/MainWindowForm.h"
#include "Paginor/TransformWidget.h"
#include "Render/qvRenderRotation.h"
#include "Scan/qvScanFrame.h"
#include "Widgets/qvComboBox.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDockWidget>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The TIFF writer's type id in the image-file registry.
constexpr int kTiffFileType = 21;
// Pixels per point at 300 dpi: the resolution a cell needs to print sharp.
constexpr double kPixelsPerPointAt300 = 4.166666666666667;
// Turns the window's dots per inch into the dots per metre that layout cells take.
constexpr double kInchesPerMetre = 39.37;

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

QString outputProfilePath()
{
    return options().getCMSOutputProfile().getFilePath();
}

// Cuts the frame's picture out of the preview bitmap, upright even when the frame is turned. Gives
// a null image when the preview has no block for the area or the rotation fails, so callers must
// test for it.
QImage frameImage(CqvPreviewArea& previewArea, const CqvScanFrame& frame)
{
    const CqvRotatedRectD area = frame.getAreaInches();
    const CqvRect bounds = previewArea.zoom().inchesRectToPreviewPixels(area.boundingRect());
    std::unique_ptr<CqvBitmapBase> block(previewArea.bitmaps().getInBitmapBlock(bounds, 0));
    if (!block) return QImage();
    std::unique_ptr<CqvBitmapBase> part;
    // A turned frame is first taken with its whole bounding box and rotated inside a bitmap of
    // that size; its own rectangle is then cut from the middle.
    if (area.angle() != 0.0) {
        std::unique_ptr<CqvBitmapBase> turned(createBitmapByPixelType(
            block->getPixelTypeId(), block->getColorMode(), CqvSizeT<int>(block->getWidth(), block->getHeight()), 0));
        if (turned) turned->setProfile(block->getProfile());
        CqvRenderRotation rotation;
        rotation.setAngle(area.angle());
        if (!turned || !rotation.renderBitmap({block.get()}, turned.get())) {
            qvDebug("File:%s Line:%i function:%s Rotation renderer failed!", __FILE__, __LINE__, "addScanFrame");
            return QImage();
        }
        const CqvRect unturned = previewArea.zoom().inchesRectToPreviewPixels(area.rect());
        const int renderedWidth = turned->getWidth();
        const int renderedHeight = turned->getHeight();
        // Limited to the rendered size, so that the cut stays inside the bitmap. For a 100 x 50
        // frame in a 110 x 80 rendering, left is 5 and top 15, and the cut runs to 105 and 65.
        const int width = std::min(unturned.width(), renderedWidth);
        const int height = std::min(unturned.height(), renderedHeight);
        const int left = int(std::ceil(renderedWidth / 2.0 - width / 2.0));
        const int top = int(std::ceil(renderedHeight / 2.0 - height / 2.0));
        part.reset(turned->getBlock(CqvRect(left, top, left + width, top + height), 0));
    } else {
        part = std::move(block);
    }
    if (!part) return QImage();
    // addScanFrame maps the cell's geometry with the same transform; change both together, or
    // picture and cell no longer match.
    return part->toQImage().transformed(previewArea.zoom().getImageTransform(), Qt::SmoothTransformation);
}

} // namespace

CqvPaginorAdapter::CqvPaginorAdapter(CqvPreviewArea* previewArea, QObject* parent)
    : QObject(parent)
    , mPreviewArea(previewArea)
    , mMainWindow(new paginor::MainWindow(nullptr))
    , mDocument(new paginor::Document(QStringLiteral("Untitled")))
{
    const QString temp = plainFilePath(NqvSystem::getTempFolder());
    if (!temp.isEmpty()) {
        // Without a usable folder the adapter still runs: saveSourceImage then returns no path and
        // framesToScan picks nothing.
        mSourceFolder = std::make_unique<QTemporaryDir>(QDir(temp).filePath(QStringLiteral("paginor-XXXXXX")));
        if (!mSourceFolder->isValid()) {
            qvDebug("CqvPaginorAdapter: no folder for the print sources under %s", qPrintable(temp));
            mSourceFolder.reset();
        }
    }
    mMainWindow->setResolution(frontFrameResolution());
    rearrangeWindow();
    mMainWindow->setDocument(mDocument);
    // Queued, so that onPrintRequested runs from the event loop, after the code that emitted the
    // signal has returned.
    connect(mMainWindow, &paginor::MainWindow::printRequested, this, &CqvPaginorAdapter::onPrintRequested,
        Qt::QueuedConnection);
    connect(mMainWindow, &paginor::MainWindow::visibilityChanged, this, &CqvPaginorAdapter::onVisibilityChange);
    connect(mMainWindow, &paginor::MainWindow::visibilityChanged, this, &CqvPaginorAdapter::visibilityChanged);
    mMainWindow->transformWidget()->setBarrierDpi(
        mPreviewArea ? mPreviewArea->zoom().getResolutionList() : -1);
}

// The files go first, while the folder's path is still known. The window was created without a
// parent, so it has to be deleted here.
CqvPaginorAdapter::~CqvPaginorAdapter()
{
    removeSourceFiles();
    mSourceFolder.reset();
    mDocument.reset();
    delete mMainWindow;
}

int CqvPaginorAdapter::frontFrameResolution() const
{
    const CqvScanFrame* front = mPreviewArea ? mPreviewArea->getFrontFrame() : nullptr;
    // With no front frame the window's own value comes back, and the callers' setResolution
    // changes nothing.
    return front ? int(front->getOutResDPI()) : mMainWindow->resolution();
}

void CqvPaginorAdapter::rearrangeWindow()
{
    paginor::MainWindowForm& f = *mMainWindow->form();
    // The scanning program shows neither the top toolbar, the right panel nor the menus.
    delete f.topToolbar;
    delete f.rightPanel;
    delete f.menuBar;
    delete f.panelToolbar;
    // Cleared so that a test for null can tell that these widgets are gone.
    f.topToolbar = nullptr;
    f.helpWidget = nullptr;
    f.rightPanel = nullptr;
    f.logoLabel = nullptr;
    f.configPanel = nullptr;
    f.menuBar = nullptr;
    f.panelToolbar = nullptr;

    fillProfileBox();
    f.iccBox->setCurrentIndex(0);
    // Called directly, this has no combo box as sender: it sets the warning and the intent
    // controls but leaves the stored profile alone. The signal is connected only afterwards for
    // the same reason.
    CMSOutputProfileIndexChanged(0);
    connect(f.iccBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &CqvPaginorAdapter::CMSOutputProfileIndexChanged);
    f.intentBox->addItem(tr("Perceptual"), 0);
    f.intentBox->addItem(tr("Rel. colorimetric"), 1);
    f.intentBox->addItem(tr("Saturation"), 2);
    f.intentBox->addItem(tr("Abs. colorimetric"), 3);
    // Connected after the entries are in: the first entry added to an empty box becomes the
    // current one, and that signal would overwrite the stored intent with 0.
    connect(f.intentBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &CqvPaginorAdapter::CMSRenderingIntentIndexChanged);

    f.panelContentsLayout->insertWidget(0, mMainWindow->transformWidget());
    f.dockWidget->setMinimumSize(0, 0);
    f.dockWidget->setFixedSize(285, 580);
    f.dockWidget->installEventFilter(mMainWindow);
    f.dockWidget->setFeatures(QDockWidget::NoDockWidgetFeatures);
    f.dockWidget->setAllowedAreas(Qt::NoDockWidgetArea);
    // The empty widget takes the place of the built-in title bar; the dock's own bar is put into
    // its contents below.
    f.dockWidget->setTitleBarWidget(new QWidget(f.dockWidget));
    f.printButtonsWidget->setStyleSheet(QStringLiteral("QPushButton { min-width: 0; }  "));
    auto* titleBar = new paginor::DockWidgetTitleBar(f.dockWidget);
    // Inserted at 0 after the transform widget was, so the title bar ends up above it.
    f.panelContentsLayout->insertWidget(0, titleBar);
    connect(titleBar, &paginor::DockWidgetTitleBar::clicked, mMainWindow, &QWidget::raise);
    connect(f.dockWidgetContents, &QtAddons::ClickSenderWidget::clicked, mMainWindow, &QWidget::raise);
    f.dockWidgetContents->setStyleSheet(QStringLiteral("#dockWidgetContents { background-color: #cccccc; }"));
    // A plain widget paints a style-sheet background only when asked to.
    f.dockWidgetContents->setAttribute(Qt::WA_StyledBackground);
    // A new printer means a full rebuild: the cells as the user arranged them and the undo history
    // are dropped.
    connect(mMainWindow, &paginor::MainWindow::printerChanged, this, &CqvPaginorAdapter::updateLayout);
    fitDock();
}

void CqvPaginorAdapter::fitDock()
{
    paginor::MainWindowForm& f = *mMainWindow->form();
    // Long profile names are cut in the boxes (each item shows its text as tool tip) rather
    // than widening the dock.
    for (QComboBox* box : {static_cast<QComboBox*>(f.iccBox), static_cast<QComboBox*>(f.intentBox)}) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(8);
    }
    // Either warning takes two lines at the dock's width.
    f.iccWarningLabel->setMinimumHeight(std::max(30, 2 * f.iccWarningLabel->fontMetrics().lineSpacing() + 4));
    // The dock keeps 285 x 580 unless its contents need more in this font: squeezed, its
    // labels and the colour-management warning would be cut off.
    f.dockWidgetContents->ensurePolished();
    // The title bar is as wide as the contents: measured at the dock's own width.
    f.dockWidgetContents->resize(285, 580);
    // Each side grows by itself: a hint of 300 x 560 gives a dock of 300 x 580.
    f.dockWidget->setFixedSize(QSize(285, 580).expandedTo(f.dockWidgetContents->minimumSizeHint()));
}

void CqvPaginorAdapter::fillProfileBox()
{
    CqvComboBox* box = mMainWindow->form()->iccBox;
    // Clearing and refilling moves the current index. Unblocked, those signals would reach
    // CMSOutputProfileIndexChanged with the box as sender and overwrite the stored profile.
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItem(tr("<None>"), QString());
    std::list<CqvProfileBase> profiles = CqvEngineList::instance().getOutputProfiles(EqvColorMode_RGB, false);
    profiles.splice(profiles.end(), CqvEngineList::instance().getOutputProfiles(EqvColorMode_CMYK, false));
    CqvEngineList::instance().fillProfileComboBoxForProfile(box, profiles, CqvProfileBase());
    // The filler may rebuild the list: "<None>" stays first.
    if (box->findData(QString()) != 0) box->insertItem(0, tr("<None>"), QString());
    for (int i = 0; i < box->count(); ++i) box->setItemData(i, box->itemText(i), Qt::ToolTipRole);
}

QString CqvPaginorAdapter::sourceFolder() const
{
    return mSourceFolder ? mSourceFolder->path() : QString();
}

// The document hands out only a weak reference, so the result is null once the layout is gone.
// Callers hold the strong pointer for as long as they use the cells.
QSharedPointer<paginor::Layout> CqvPaginorAdapter::currentLayout() const
{
    return mDocument->layout().toStrongRef();
}

// The order matters: addScanFrame reads the window's resolution and adds its cells to the
// document's current layout, so both must be in place before rebuildSources. The undo history is
// cleared last, as its commands belong to the replaced arrangement.
void CqvPaginorAdapter::updateLayout()
{
    mMainWindow->setResolution(frontFrameResolution());
    mDocument->setLayout(new paginor::CustomLayout(mDocument.data()));
    rebuildSources();
    mDocument->update();
    if (mPreviewArea)
        mMainWindow->printer()->setPageOrientation(
            mPreviewArea->zoom().isLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    mMainWindow->syncPrintSettings();
    mMainWindow->fitAll();
    mMainWindow->clearUndo();
}

void CqvPaginorAdapter::rebuildSources()
{
    mScanFrames.clear();
    // Emptying the folder also lets saveSourceImage start again at number 0.
    removeSourceFiles();
    if (!mPreviewArea) return;
    // When the preview is zoomed to the front frame, that frame alone is printed; otherwise every
    // frame gets its turn in index order.
    if (mPreviewArea->zoom().isZoomedToFrontFrame(1.01)) {
        if (CqvScanFrame* front = mPreviewArea->getFrontFrame()) addScanFrame(front);
        return;
    }
    for (size_t i = 0; i < mPreviewArea->getScanFrameCount(); ++i)
        if (CqvScanFrame* frame = mPreviewArea->getScanFrame(int(i))) addScanFrame(frame);
}

void CqvPaginorAdapter::addScanFrame(CqvScanFrame* frame)
{
    if (!frame || !mPreviewArea) return;
    const QImage image = frameImage(*mPreviewArea, *frame);
    // Nothing has been stored yet, so a turned frame without a picture leaves no trace in
    // document, map or layout.
    if (image.isNull() && frame->geometry().getAreaAngle() != 0.0) return;
    const QString path = saveSourceImage(image);
    const QUrl url = QUrl::fromLocalFile(path);
    mDocument->addSource(url);

    // A copy, because framesToScan later changes its scale for printing, which must not alter the
    // frame in the preview. It carries the folder and name of the source file.
    std::shared_ptr<CqvScanFrame> copy(CqvScanFrame::createCopy(*frame, false));
    const QFileInfo file(path);
    copy->setDirectory(file.absolutePath());
    copy->setName(file.fileName());
    copy->setPrintLayoutFrame(true);
    mScanFrames.insert(url, copy);

    const QSharedPointer<paginor::Layout> layout = currentLayout();
    if (!layout || layout->kind() != paginor::Layout::CustomKind) return;
    const CqvRotatedRectD area = frame->getAreaInches();
    auto* cell = new paginor::LayoutCell();
    // The number is the bounding width in pixels at output resolution and scale: 300 dpi, 4 inches
    // and a scale of 0.5 give 600.
    cell->setSource(url, int(frame->getOutResDPI() * area.boundingRect().width() * frame->getScale().width));
    cell->setRotation(area.angle());
    // The geometry comes from the unturned rectangle, since the angle is given to the cell
    // separately. Taking the bounding box here would count the turn twice.
    const CqvRect pixels = mPreviewArea->zoom().inchesRectToPreviewPixels(area.rect());
    cell->setGeometry(mPreviewArea->zoom().getImageTransform().mapRect(
        QRectF(pixels.left, pixels.top, pixels.width(), pixels.height())));
    const int dotsPerMetre = int(mMainWindow->resolution() * kInchesPerMetre);
    cell->setDotsPerMeterX(dotsPerMetre);
    cell->setDotsPerMeterY(dotsPerMetre);
    // The cast relies on the test for CustomKind above.
    static_cast<paginor::CustomLayout*>(layout.data())->addCell(cell);
}

// Creates the file under the first free number and then has the bitmap written over it. Returns an
// empty path on failure, which callers must expect.
QString CqvPaginorAdapter::saveSourceImage(const QImage& image)
{
    if (!mSourceFolder || image.isNull()) return QString();
    const QDir folder(mSourceFolder->path());
    for (int n = 0;; ++n) {
        const QString path = folder.filePath(QStringLiteral("pt-source%1.tif").arg(n));
        QFile reserve(path);
        // Taken only when it did not exist: a name that someone else holds is passed by.
        if (!reserve.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // Only a taken name leads to the next number. Any other failure, such as a folder that
            // cannot be written to, would repeat for each number and never end the loop.
            if (reserve.exists()) continue;
            return QString();
        }
        reserve.close();
        const std::unique_ptr<CqvBitmapBase> bitmap(createBitmapFromQImage(image));
        if (bitmap && CqvImageFileList::instance().saveBitmap(QStringLiteral("file:") + path, *bitmap, kTiffFileType))
            return path;
        // Removes the reserved file, so that a failed save does not leave an empty or partial one
        // behind.
        QFile::remove(path);
        return QString();
    }
}

void CqvPaginorAdapter::removeSourceFiles()
{
    if (!mSourceFolder) return;
    QDir folder(mSourceFolder->path());
    // The pattern has to match the names that saveSourceImage gives out.
    for (const QString& name : folder.entryList({QStringLiteral("pt-source*")}, QDir::Files))
        folder.remove(name);
}

void CqvPaginorAdapter::showWindow()
{
    paginor::MainWindowForm& f = *mMainWindow->form();
    // Refilled at each showing, so the list follows the profiles now available. The refill blocks
    // the box's signals, so the stored profile read next is still the user's.
    fillProfileBox();
    const int profile = f.iccBox->findData(outputProfilePath());
    f.iccBox->setCurrentIndex(profile < 0 ? 0 : profile);
    const int intent = f.intentBox->findData(int(options().getCMSRenderingIntent()));
    f.intentBox->setCurrentIndex(intent < 0 ? 0 : intent);
    mMainWindow->show();
    mMainWindow->raise();
    f.dockWidget->show();
    f.dockWidget->raise();
    f.printButton->setEnabled(true);
    fitWarning();
    // Runs once control is back in the event loop, after the calls above have shown the window and
    // the dock.
    QTimer::singleShot(0, this, &CqvPaginorAdapter::adjustWindow);
}

void CqvPaginorAdapter::hideWindow()
{
    mMainWindow->hide();
}

void CqvPaginorAdapter::closeWindow()
{
    mMainWindow->close();
}

void CqvPaginorAdapter::adjustWindow()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect a = screen->availableGeometry();
    QRect window(0, 0, int(a.width() * 3 / 5), int(a.height() * 0.9));
    // On a free area of 1920 x 1080 the window is 1152 x 972 and its centre lies 1280 - 1152 = 128
    // pixels right of the middle, so it covers columns 512 to 1663 and leaves more room on the
    // left.
    window.moveCenter(QPoint(a.center().x() + int(a.width() / 1.5 - window.width()), a.center().y()));
    mMainWindow->setGeometry(window);
}

void CqvPaginorAdapter::CMSOutputProfileIndexChanged(int index)
{
    paginor::MainWindowForm& f = *mMainWindow->form();
    // Only a change that comes from the box itself is stored; the direct call in rearrangeWindow
    // has no such sender.
    if (qobject_cast<QComboBox*>(sender()) && index >= 0 && index < f.iccBox->count())
        options().setCMSOutputProfile(f.iccBox->itemData(index).toString());
    // Row 0 is "<None>", which fillProfileBox keeps first.
    const bool managed = index != 0;
    f.iccWarningLabel->setText(warningText(managed));
    f.intentBox->setEnabled(managed);
    f.intentLabel->setEnabled(managed);
}

QString CqvPaginorAdapter::warningText(bool managed)
{
    // With a profile chosen, the program converts the colours itself, and a driver that did so too
    // would convert them twice.
    return managed ? QStringLiteral("<font color='Red'>")
            + tr("Switch off color management in the printer driver.") + QStringLiteral("</font>")
                   : QStringLiteral("<font color='Black'>")
            + tr("Switch on color management in the printer driver.") + QStringLiteral("</font>");
}

// The warning wraps at the width the shown dock gives it, known once the dock is laid out: it
// keeps the room of the longer of its two texts in the language's words and font (two lines
// held a Japanese or French warning cut at its end), and the dock grows when it needs more.
void CqvPaginorAdapter::fitWarning()
{
    paginor::MainWindowForm& f = *mMainWindow->form();
    QLabel* warning = f.iccWarningLabel;
    // Measuring needs each text in the label in turn, so the one on show is kept and put back
    // afterwards.
    const QString shown = warning->text();
    int needed = warning->minimumHeight();
    for (const bool managed : {false, true}) {
        warning->setText(warningText(managed));
        needed = std::max(needed, warning->heightForWidth(warning->width()));
    }
    warning->setText(shown);
    if (needed == warning->minimumHeight()) return;
    warning->setMinimumHeight(needed);
    // The dock's size is fixed, so it does not follow its contents by itself. expandedTo can only
    // enlarge it; a shorter warning later does not shrink it.
    f.dockWidget->setFixedSize(f.dockWidget->size().expandedTo(f.dockWidgetContents->minimumSizeHint()));
}

void CqvPaginorAdapter::CMSRenderingIntentIndexChanged(int index)
{
    const QComboBox* box = qobject_cast<QComboBox*>(sender());
    if (!box || index < 0 || index >= box->count()) return;
    bool ok = false;
    // The entry's data is stored, not its row, so entries could be reordered without changing the
    // meaning of the option.
    const int intent = box->itemData(index).toInt(&ok);
    if (ok) options().setCMSRenderingIntent(intent);
}

void CqvPaginorAdapter::onPrintRequested()
{
    // Stays disabled until framesReady or scanCancelled, so a second request cannot start from the
    // button meanwhile. Pruning comes before the signal, so that receivers find only frames with a
    // visible cell.
    mMainWindow->form()->printButton->setEnabled(false);
    pruneScanFrames();
    emit printRequested();
}

void CqvPaginorAdapter::onVisibilityChange(bool isWindowVisible)
{
    // Override cursors are stacked, so each is taken off in turn; a single restore could uncover
    // another one beneath.
    if (!isWindowVisible) return;
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

bool CqvPaginorAdapter::isSourceVisible(const QUrl& url) const
{
    const QSharedPointer<paginor::Layout> layout = currentLayout();
    if (!layout || layout->kind() != paginor::Layout::CustomKind) return false;
    auto* custom = static_cast<paginor::CustomLayout*>(layout.data());
    for (paginor::LayoutCell* cell : custom->cells())
        if (cell->source() == url) return custom->isCellVisible(cell);
    return false;
}

// Without a layout the map is left as it is; with a layout of another kind no source counts as
// visible and all frames go. A dropped frame returns only when rebuildSources fills the map again.
void CqvPaginorAdapter::pruneScanFrames()
{
    if (!currentLayout()) return;
    for (auto it = mScanFrames.begin(); it != mScanFrames.end();) {
        if (isSourceVisible(it.key()))
            ++it;
        else
            it = mScanFrames.erase(it);
    }
}

// Compares with what framesReady noted at the last print; pictures made under other settings have
// to be scanned again.
bool CqvPaginorAdapter::colourSettingsChanged() const
{
    if (outputProfilePath() != mPrintedProfile) return true;
    return int(options().getCMSRenderingIntent()) != mPrintedIntent;
}

// Picks the frames to scan again and prepares them: it sets their scale and deletes their source
// files. It is therefore no mere query, and must be called only when a scan is to follow.
CqvPaginorAdapter::ScanFrames CqvPaginorAdapter::framesToScan()
{
    ScanFrames result;
    const QSharedPointer<paginor::Layout> layout = currentLayout();
    if (!layout || layout->kind() != paginor::Layout::CustomKind || !mSourceFolder) return result;
    const bool colours = colourSettingsChanged();
    for (paginor::LayoutCell* cell : static_cast<paginor::CustomLayout*>(layout.data())->cells()) {
        const auto found = mScanFrames.constFind(cell->source());
        if (found == mScanFrames.constEnd()) continue;
        const std::shared_ptr<CqvScanFrame>& frame = found.value();
        const double have = cell->currentImageSize().width();
        // A cell 288 points wide needs 1200 pixels. With 600 it is scanned again; a frame of 4
        // inches at 600 dpi has 2400 in full, so its scale becomes 0.5.
        const double need = cell->outerRect().width() * kPixelsPerPointAt300;
        const double full = frame->getOutResDPI() * frame->getAreaInches().rect().width();
        // A cell of no width has all the pixels it needs (have / 0 is not below the bound).
        if (!(have / need < 0.999) && !colours) continue;
        if (full > 0.0) frame->setScale(CqvSizeD(need / full, need / full), true);
        result.insert(found.key(), frame);
        // The frame copy carries this same folder and name, so the preview picture is cleared out
        // of the way.
        QFile::remove(found.key().toLocalFile());
    }
    return result;
}

CqvPrintLayoutAdapter::Frames CqvPaginorAdapter::framesToPrint()
{
    const ScanFrames frames = framesToScan();
    Frames ordered;
    const QSharedPointer<paginor::Layout> layout = currentLayout();
    if (!layout || layout->kind() != paginor::Layout::CustomKind) return ordered;
    int place = 0;
    for (paginor::LayoutCell* cell : static_cast<paginor::CustomLayout*>(layout.data())->cells()) {
        const auto found = frames.constFind(cell->source());
        if (found != frames.constEnd()) ordered[place] = found.value();
        // Counts every cell, including those with nothing to scan, so the key stays the cell's
        // place in the layout: if only the first and third cells need a scan, the keys are 0 and
        // 2.
        ++place;
    }
    return ordered;
}

void CqvPaginorAdapter::framesReady()
{
    // Noted here and not when the request comes in, so that a cancelled scan leaves the old values
    // and the changed colours still count at the next attempt.
    mPrintedProfile = outputProfilePath();
    mPrintedIntent = int(options().getCMSRenderingIntent());
    mMainWindow->fireStatus(tr("Sending job to printer"), 5000);
    mMainWindow->renderPrint();
    mMainWindow->form()->printButton->setEnabled(true);
}

void CqvPaginorAdapter::scanCancelled()
{
    mMainWindow->form()->printButton->setEnabled(true);
    mMainWindow->fireStatus(tr("Print cancelled"), 5000);
}

// Has to run before the factory is first asked for an adapter. The adapter belongs to the given
// parent, or to the caller when that is null.
void registerPrintLayout()
{
    setPrintLayoutFactory([](CqvPreviewArea* previewArea, QObject* parent) -> CqvPrintLayoutAdapter* {
        return new CqvPaginorAdapter(previewArea, parent);
    });
}
