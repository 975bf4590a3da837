/*
 * Shows the front scan frame, or the preview's lights-off image, in a top-level window that covers
 * the screen and fades in and out. startFullscreen gets its image in one of three ways: a copy of
 * the processed 100 % preview, the raw 100 % bitmap run through the filters, or a new prescan that
 * is run through them afterwards. mFullscreenBitmap carries the image between the steps and
 * belongs to this object except while a control holds it. When scan or processing fails,
 * endWithoutImage closes the progress dialog and shows the window anyway. Closing the window
 * deletes the object, and its destructor saves the background colour.
 */
#include "Preview/Tools/qvFullscreenMode.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Base/qvSingleton.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterBase.h"
#include "Control/qvPrescan.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvTaskControl.h"
#include "Dialog/qvGuiHelpers.h"
#include "Filters/qvFilterMarkErrors.h"
#include "Filters/qvMainEventFilterHandler.h"
#include "Image/qvBitmapT.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"
#include "Scan/qvScanFrameThumbnails.h"
#include "Widgets/qvProgressDialog.h"
#include "Preview/Scanner/qvStatusWidget.h"

#include <QtCore/QEasingCurve>
#include <QtCore/QMutexLocker>
#include <QtCore/QPropertyAnimation>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QAction>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {
// These index the colour list and the menu at once: 0 to 5 name colours, while 6 is only a menu
// entry that opens the chooser and is rejected as a mode.
constexpr int kUserColorMode = 5;
constexpr int kChooseColorEntry = 6;
// The hint fades away over four seconds, the window in and out over one.
constexpr int kHintFadeMilliseconds = 4000;
constexpr int kWindowFadeMilliseconds = 1000;

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvTaskControl& taskControl()
{
    return CqvSingleton<CqvTaskControl>::instance();
}

QColor standardColorChooser(const QColor& initial)
{
    return QColorDialog::getColor(initial, nullptr, QString());
}

// Shared by the whole program; setColorChooser swaps it, and a null argument there brings the
// standard dialog back.
CqvFullscreenMode::ColorChooser gColorChooser = &standardColorChooser;

// Inches times pixels per inch, truncated: 0.4 inches at 300 dpi are 120 pixels, not the 119
// that the product's rounding error would give.
int truncated(double pixels)
{
    return int(pixels + 1e-9);
}

QString controlId(const char* base)
{
    return NqvControlId::makeControlId(QLatin1String(base), 1);
}
} // namespace

CqvFullscreenMode::CqvFullscreenMode(EqvFullscreenMode mode, CqvPreviewArea* previewArea, const QString& firstSource,
    const CqvBitmapHead& scannerHeader, const QString& secondSource, int scanOption, CqvStatusWidget* statusWidget)
    : QWidget(nullptr), mMode(mode), mPreviewArea(previewArea), mScannerHeader(scannerHeader),
      mScanOption(scanOption), mStatusWidget(statusWidget)
{
    qRegisterMetaType<EqvFullscreenMode>("EqvFullscreenMode");
    mScanSources[0] = firstSource;
    mScanSources[1] = secondSource;
    // The frame is taken once, here, so selecting another one in the preview later does not change
    // what this window shows. Without a preview area both start methods return at once.
    if (previewArea) mScanFrame = previewArea->getFrontFrame();
    initialise();
}

CqvFullscreenMode::~CqvFullscreenMode()
{
    CqvPreferences& preferences = CqvSingleton<CqvPreferences>::instance();
    // The group holds the preview window's settings too: the whole group is written back.
    CqvParameterSet set = preferences.readGroup("PreviewUI");
    set.setValue("UserBackgroundColorFullscreen", colorToSettingsText(getBackgroundColor(kUserColorMode)));
    set.setValue("BackgroundColorModeFullscreen", mBackgroundColorMode);
    preferences.writeGroup("PreviewUI", set, false);
    if (mProgressDialog) delete mProgressDialog.data();
    // Control and prescan are taken down before the bitmaps, since both deliver into this object
    // while they live.
    removeControl();
    delete mPrescan;
    mPrescan = nullptr;
    delete mFullscreenBitmap;
    delete mFullscreenBitmapIR;
}

QString CqvFullscreenMode::colorToSettingsText(QRgb color)
{
    // Alpha comes last here although QRgb keeps it in the top byte: 0xFF507AFF becomes
    // "80,122,255,255".
    return QStringLiteral("%1,%2,%3,%4").arg(qRed(color)).arg(qGreen(color)).arg(qBlue(color)).arg(qAlpha(color));
}

QProgressDialog* CqvFullscreenMode::getProgressDialog() const
{
    return mProgressDialog;
}

QLabel* CqvFullscreenMode::getInfoLabel() const
{
    return mInfoLabel;
}

void CqvFullscreenMode::setColorChooser(ColorChooser chooser)
{
    gColorChooser = chooser ? chooser : &standardColorChooser;
}

QRgb CqvFullscreenMode::getBackgroundColor(int index) const
{
    // An index outside the list, such as -1 or one past the end, answers opaque black.
    return index >= 0 && size_t(index) < mBackgroundColors.size() ? mBackgroundColors[size_t(index)] : QRgb(0xFF000000);
}

void CqvFullscreenMode::initialise()
{
    if (mInitialised) return;
    setObjectName(QStringLiteral("FullscreenModeWidget"));
    QScreen* screen = nullptr;
    // The window opens on the screen that shows the preview. windowHandle() is null as long as the
    // preview's window has no native window, and then the primary screen serves.
    if (mPreviewArea && mPreviewArea->getPreviewWidget())
        if (QWindow* window = mPreviewArea->getPreviewWidget()->window()->windowHandle()) screen = window->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) setGeometry(screen->availableGeometry());
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowState(windowState() | Qt::WindowFullScreen);
    // An accepted close() therefore also deletes this object, so no caller may keep using its
    // pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);

    mBackgroundColors = backgroundColorList(true);
    mBackgroundMenu = new QMenu(this);
    mBackgroundMenu->setStyleSheet(QStringLiteral("selection-background-color: #507aff; background-color: #E3E3E3;"));
    const char* texts[] = {QT_TR_NOOP("Default"), QT_TR_NOOP("Black"), QT_TR_NOOP("Dark grey"), QT_TR_NOOP("Grey"),
        QT_TR_NOOP("Light grey"), QT_TR_NOOP("User defined"), QT_TR_NOOP("Choose own color")};
    // The number of the entry goes into the action as its data and is read back as the colour
    // mode. The order of the texts therefore has to match the colour list, with places 5 and 6 as
    // the two constants at the top have them.
    for (int i = 0; i < 7; ++i) {
        QAction* action = addCheckableAction(mBackgroundMenu, tr(texts[i]), i);
        connect(action, &QAction::triggered, this, &CqvFullscreenMode::slotChangeBackgroundColor);
        mBackgroundActions.append(action);
    }

    const CqvParameterSet settings = CqvSingleton<CqvPreferences>::instance().readGroup("PreviewUI");
    CqvQString userColor;
    int mode = 0;
    settings.getValue("UserBackgroundColorFullscreen", userColor);
    settings.getValue("BackgroundColorModeFullscreen", mode);
    // The colour list and all seven actions have to exist by now, since this call can write entry
    // 5 of the list and uses the action of that index. mInitialised is still false, which keeps
    // setBackgroundColorMode from preparing a lights-off image.
    setBackgroundColors(userColor.toQString(), mode);

    connect(&CqvSingleton<CqvMainEventFilterHandler>::instance(), &CqvMainEventFilterHandler::signalEscapeReleased,
        this, &CqvFullscreenMode::slotEscapeReleased);
    mInitialised = true;
}

// ---- background colours ----

void CqvFullscreenMode::setBackgroundColors(const QString& userColor, int mode)
{
    // A mode out of range also leaves the stored colour text unread. With a valid mode the colour
    // is taken over even if another mode is active, so that its menu entry can be offered.
    if (mode < 0 || mode > kUserColorMode) {
        qvDebug("CqvFullscreenMode:: Reset the background color mode to default.");
        mode = 0;
    } else if (!userColor.isEmpty()) {
        if (!parseUserBackgroundColor(userColor, mBackgroundColors[kUserColorMode]))
            qvDebug("CqvFullscreenMode:: User background colors had bad information: not used!");
    }
    setBackgroundColorMode(mode);
}

void CqvFullscreenMode::setBackgroundColorMode(int index)
{
    if (index < 0 || index > kUserColorMode) return;
    // Each entry is set, not just the new one, because a click toggles the entry it hits: clicking
    // the active one would otherwise leave it unchecked.
    for (QAction* action : mBackgroundActions) action->setChecked(action->data().toInt() == index);
    mBackgroundColorMode = index;
    const QRgb color = getBackgroundColor(index);
    setStyleSheet(backgroundStyleSheet(objectName(), color));
    // A turned scan frame is outlined in the background colour, so the lights-off picture has to
    // be prepared again when that colour changes.
    if (mMode == EqvFullscreenMode_LightsOff && mInitialised && !mLightsOffImage.isNull()) prepareLightsOffImage();
    // As long as the stored user colour is fully transparent its entry cannot be picked;
    // chooseOwnColor enables it by forcing alpha to 255.
    mBackgroundActions.at(kUserColorMode)->setEnabled(qAlpha(getBackgroundColor(kUserColorMode)) != 0);
}

void CqvFullscreenMode::slotChangeBackgroundColor()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action) return;
    const int index = action->data().toInt();
    if (index == kChooseColorEntry)
        chooseOwnColor();
    else
        setBackgroundColorMode(index);
}

void CqvFullscreenMode::chooseOwnColor()
{
    const QColor chosen = gColorChooser(QColor::fromRgba(getBackgroundColor(kUserColorMode)));
    if (!chosen.isValid()) {
        // The click has already checked this entry. A cancelled dialog changes nothing else, so
        // only that mark is taken back.
        mBackgroundActions.at(kChooseColorEntry)->setChecked(false);
        return;
    }
    QColor opaque = chosen;
    opaque.setAlpha(255);
    mBackgroundColors[kUserColorMode] = opaque.rgba();
    setBackgroundColorMode(kUserColorMode);
}

// ---- full-screen mode ----

void CqvFullscreenMode::startFullscreen()
{
    if (!mInitialised || !mScanFrame || !mPreviewArea) return;
    // True if the alignment or one of the four filters changes the image. Such a frame cannot use
    // the raw 100 % bitmap, because that path brings no infrared bitmap along; unless the
    // processed preview is shown, it gets a new scan with infrared.
    bool infrared = mScanFrame->isFilterChangeImage(QLatin1String(NqvControlId::qvAlignmentIQLR), -1);
    for (const char* base : {NqvControlId::qvIQLRFilter1_, NqvControlId::qvIQLRFilter2_,
             NqvControlId::qvIQLRFilter3_, NqvControlId::qvIQLRFilter4_})
        infrared = infrared || mScanFrame->isFilterChangeImage(controlId(base), -1);

    const CqvRectD bounds = mScanFrame->getAreaInches().boundingRect();
    const CqvRectD preview100 = mPreviewArea->zoom().getPreview100Area();
    if (preview100.hasArea() && mPreviewArea->zoom().isPreview100Shown()) {
        // The processed 100 % preview covers the 100 % area at its own resolution.
        const QPair<double, double> r = mScanFrame->bitmaps().getFullAreaResultResolution();
        // Inches become pixels counted from the corner of the 100 % area: a frame that starts at
        // 2.0 inches in an area that starts at 1.5 begins at pixel 300 with 600 pixels per inch.
        const CqvRect rect(truncated((bounds.left - preview100.left) * r.first),
            truncated((bounds.top - preview100.top) * r.second), truncated((bounds.right - preview100.left) * r.first),
            truncated((bounds.bottom - preview100.top) * r.second));
        delete mFullscreenBitmap;
        mFullscreenBitmap = mScanFrame->bitmaps().copyFullAreaResultBlock(rect);
        if (mFullscreenBitmap) mFullscreenBitmap->setResolution(r);
        // These pixels are processed already, so no control is started and no dialog is shown;
        // only the defect marks have to be drawn before the image appears.
        markDefectsOfFrame();
        showFullscreenImage();
        return;
    }
    if (preview100.hasArea() && !infrared) {
        const QPair<double, double> r = mScanFrame->getBitmap100Resolution();
        const CqvSizeT<int> size(truncated(bounds.width() * r.first), truncated(bounds.height() * r.second));
        delete mFullscreenBitmap;
        mFullscreenBitmap = nullptr;
        if (r.first > 0.0 && r.second > 0.0)
            mFullscreenBitmap = mScanFrame->copyBitmap100Block(CqvPointD(bounds.left, bounds.top), size);
        if (mFullscreenBitmap) mFullscreenBitmap->setResolution(r);
        // The dialog has to be up before startProcessing, whose failure path closes it by a
        // signal. A missing bitmap, for instance after a zero resolution, takes that path.
        showProgressDialog();
        startProcessing();
        return;
    }
    // The call returns as soon as the scan has been set up; the work goes on in
    // slotPrescanComplete or slotPrescanFailed, and the dialog covers the time between.
    if (startScanForFullscreen(infrared)) {
        showProgressDialog();
        return;
    }
    // No scan: the window has nothing to wait for and would stay hidden for ever.
    qvDebug("CqvFullscreenMode::startFullscreen : Error: the scan for the full-screen view could not start");
    close();
}

void CqvFullscreenMode::showProgressDialog()
{
    if (mProgressDialog) return;
    auto* dialog = new CqvProgressDialog();
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setLabelText(tr("Prepare fullscreen mode..."));
    // There is no cancel button, and the range of 0 to 0 makes Qt show a busy bar, since no
    // progress figures reach this dialog. It closes on signalCloseProgressDialog and then deletes
    // itself.
    dialog->setCancelButton(nullptr);
    dialog->setRange(0, 0);
    dialog->setMinimumDuration(0);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &CqvFullscreenMode::signalCloseProgressDialog, dialog, &QWidget::close);
    mProgressDialog = dialog;
    dialog->show();
}

bool CqvFullscreenMode::startScanForFullscreen(bool infrared)
{
    if (mPrescan) {
        qvDebug("CqvFullscreenMode::startScanForFullscreen, warning: method was called although mPrescan already "
                "exists, exiting...");
        return false;
    }
    if (!mPreviewArea || !mScanFrame) return false;
    CqvRectD area;
    CqvPointD pixelsPerInch;
    CqvSizeT<int> size;
    // Area, resolution and size from here go into the scan request and also shape the target
    // bitmaps below, so that the strips and the buffers agree.
    if (!mPreviewArea->zoom().getFrontFrameOutputGeometry(area, pixelsPerInch, size, true)) return false;

    SqvPrescanParameters parameters;
    parameters.infraredScan = infrared;
    // The record has no "infrared only allowed" flag, only the skip of the colour pass, which
    // would leave the view without its colour image: the colour pass always runs.
    parameters.sourcePaths = QStringList {mScanSources[0], mScanSources[1]};
    parameters.bitmapHead = mScannerHeader;
    CqvRotatedRectD scanArea(area, 0.0);
    scanArea.normalize();
    parameters.scanArea = scanArea;
    parameters.wantedWidth = size.width;
    parameters.wantedHeight = size.height;
    parameters.multiImageIndex = mScanOption;
    CqvFilterOptions& o = options();
    parameters.speedDraft = o.getIsPrescanDraft();
    // Passes the turns that undo those of the preview: 1 becomes 3, and 0 gives 4, which the outer
    // remainder brings back to 0.
    parameters.previewQuarterTurns = quint8((4 - mPreviewArea->getPreviewQuarterTurns() % 4) % 4);
    parameters.previewFlipHorizontally = mPreviewArea->isPreviewFlippedH();
    parameters.previewFlipVertically = mPreviewArea->isPreviewFlippedV();
    if (o.getAutoFocusType() == 1) {
        parameters.focus = mScanFrame->getFocusInfo();
    }
    parameters.agBrightnessAmp = o.getAGBrightnessAmp();
    parameters.agRedAmp = o.getAGRedAmp();
    parameters.agGreenAmp = o.getAGGreenAmp();
    parameters.agBlueAmp = o.getAGBlueAmp();
    // An empty area or size is turned away before a prescan object exists, so nothing has to be
    // undone.
    if (!area.hasArea() || size.width <= 0 || size.height <= 0) return false;

    mPrescan = new CqvPrescan(parameters, this, QString());
    // A prescan that did not start is deleted and its pointer cleared; otherwise the check at the
    // top would refuse another attempt and slotNewConnectionState would take it for a scan still
    // awaited.
    if (!mPrescan->isInitialised() || mPrescan->hasStartFailed()) {
        delete mPrescan;
        mPrescan = nullptr;
        return false;
    }
    if (mStatusWidget) {
        connect(mPrescan, &CqvPrescan::signalInitStatusWidget, mStatusWidget.data(),
            &CqvStatusWidget::slotInitAndConnect);
        // A lambda, because a connection by function pointer cannot fill in the slot's default
        // argument. That default is false, which keeps the widget's check of who asks in force.
        connect(mPrescan, &CqvPrescan::signalClearScannerStatus, mStatusWidget.data(),
            [widget = mStatusWidget]() {
                if (widget) widget->slotClearStatusWidget();
            });
    }
    // Queued, so that the failure is handled from the event loop and not inside the prescan's own
    // call.
    connect(mPrescan, &CqvPrescan::signalErrorOccured, this, &CqvFullscreenMode::slotPrescanFailed,
        Qt::QueuedConnection);
    const QPair<double, double> resolution(pixelsPerInch.x, pixelsPerInch.y);
    const QPair<double, double> origin(area.left, area.top);
    // A failed allocation does not stop the scan: the pointer stays null, and startProcessing
    // later ends without an image.
    reallocateFullscreenBitmap(size, resolution, origin);
    if (infrared) reallocateFullscreenBitmapIR(size, resolution, origin);
    return true;
}

namespace {
// A new bitmap of the pixel type with resolution, origin and the default input gamma; null
// (with the caller's log line) when it cannot be had.
CqvBitmapBase* newScanBitmap(int pixelType, EqvColorMode mode, const CqvSizeT<int>& size,
    const QPair<double, double>& resolution, const QPair<double, double>& origin, const char* failure)
{
    // The unique_ptr frees a bitmap that was made but is not legal; a good one is released to the
    // caller, who has to delete it.
    std::unique_ptr<CqvBitmapBase> bitmap(createBitmapByPixelType(pixelType, mode, size, 0));
    if (!bitmap || !bitmap->isLegal()) {
        qvDebug("%s", failure);
        return nullptr;
    }
    bitmap->setResolution(resolution);
    bitmap->setOrigin(origin);
    bitmap->setGamma(float(options().getDefaultGammaIn()));
    return bitmap.release();
}
} // namespace

void CqvFullscreenMode::reallocateFullscreenBitmap(
    const CqvSizeT<int>& size, const QPair<double, double>& resolution, const QPair<double, double>& origin)
{
    // The old bitmap goes first, so that two large buffers need not exist together. The assignment
    // then always replaces the stale pointer, with null if the allocation failed.
    delete mFullscreenBitmap;
    mFullscreenBitmap = newScanBitmap(qvPixelTypeIdRGB16, EqvColorMode_RGB, size, resolution, origin,
        "CqvFullscreenMode::reallocateFullscreenBitmap() creating bitmap faild!");
}

void CqvFullscreenMode::reallocateFullscreenBitmapIR(
    const CqvSizeT<int>& size, const QPair<double, double>& resolution, const QPair<double, double>& origin)
{
    // Infrared gets a 16-bit grey bitmap where the image gets 16-bit RGB; the caller passes the
    // same size, resolution and origin for both, so that they cover the same pixels.
    delete mFullscreenBitmapIR;
    mFullscreenBitmapIR = newScanBitmap(qvPixelTypeIdGray16, EqvColorMode_Gray, size, resolution, origin,
        "CqvFullscreenMode::reallocateFullscreenBitmapIR() creating bitmap faild!");
}

namespace {
void writeStrip(CqvBitmapBase* target, const CqvBitmapBaseSPtr& strip, const CqvRect& rect)
{
    // Without a target (its allocation failed) the strips are dropped.
    if (!target || !strip) return;
    target->setBlock(CqvPointT<int>(rect.left, rect.top), strip.data());
    // The strip at row 0 begins where the whole image begins, so only its origin is taken; gamma
    // and resolution are refreshed from each strip.
    if (rect.top == 0) target->setOrigin(strip->getOrigin());
    target->setGamma(strip->getGamma());
    target->setResolution(qMakePair(strip->getResolutionX(), strip->getResolutionY()));
}
} // namespace

void CqvFullscreenMode::slotSetBitmapBlock(CqvBitmapBaseSPtr bitmap, CqvRect rect)
{
    writeStrip(mFullscreenBitmap, bitmap, rect);
}

void CqvFullscreenMode::slotSetBitmapBlockIR(CqvBitmapBaseSPtr bitmap, CqvRect rect)
{
    writeStrip(mFullscreenBitmapIR, bitmap, rect);
}

void CqvFullscreenMode::slotIrBmpAvailable()
{
    auto* prescan = qobject_cast<CqvPrescan*>(sender());
    if (!prescan) {
        qvDebug("CqvFullscreenMode::slotIrBmpAvailable : Error: Could not determine sender!");
        return;
    }
    // The returned bitmap belongs to this object from now on and replaces the infrared bitmap held
    // so far, including strips already written to it.
    CqvBitmapBase* infrared = prescan->takeInfraredBitmap(true);
    if (!infrared) {
        qvDebug("CqvFullscreenMode::slotIrBmpAvailable : Error: Could not retrieve IR bmp.!");
        return;
    }
    delete mFullscreenBitmapIR;
    mFullscreenBitmapIR = infrared;
}

void CqvFullscreenMode::slotPrescanComplete()
{
    clearStatusWidget();
    startProcessing();
}

void CqvFullscreenMode::slotPrescanFailed()
{
    clearStatusWidget();
    // The rows that came are no image of the frame.
    delete mFullscreenBitmap;
    delete mFullscreenBitmapIR;
    // Cleared before endWithoutImage, because showFullscreenImage would otherwise draw from a
    // deleted bitmap.
    mFullscreenBitmap = mFullscreenBitmapIR = nullptr;
    endWithoutImage();
}

void CqvFullscreenMode::slotBitmapComplete() { }

// An abort counts only while the scan is still awaited: a prescan exists, no control has been
// started and the window is not shown. Later ones are ignored, because processing or the shown
// window has taken over.
void CqvFullscreenMode::slotNewConnectionState(QString source, bool inUse, bool aborted)
{
    Q_UNUSED(source)
    Q_UNUSED(inUse)
    // A cancelled scan sends no completion: without this the dialog would stay up.
    if (aborted && mPrescan && mControlID.empty() && !mShown) endWithoutImage();
}

void CqvFullscreenMode::slotDeepstackedBmpAvailable() { }

void CqvFullscreenMode::slotClearStatus() { }

void CqvFullscreenMode::clearStatusWidget()
{
    // The true skips the widget's check of who asks, so the display is emptied even if it follows
    // another run by now.
    if (mStatusWidget) mStatusWidget->slotClearStatusWidget(true);
}

// ---- processing ----

void CqvFullscreenMode::startProcessing()
{
    // Only one control may exist at a time, so an id still set is treated like a missing image.
    if (!mFullscreenBitmap || !mScanFrame || !mControlID.empty()) {
        endWithoutImage();
        return;
    }
    CqvProcessList processes;
    CqvFilterSettingsList filters;
    if (!mScanFrame->getProcessListAndFilters(processes, filters)) {
        qvDebug("CqvFullscreenMode: Failed to obtain filter and process list for fullscreen processing");
        // Both lists are emptied, so that no half-filled one reaches the control and the image can
        // still come through unfiltered.
        processes = CqvProcessList();
        filters = CqvFilterSettingsList();
    }
    mControlID = taskControl().newControl();
    CqvControl* control = mControlID.empty() ? nullptr : taskControl().getControlByID(mControlID);
    if (!control) {
        mControlID.clear();
        endWithoutImage();
        return;
    }
    control->setProcessListAndFilters(processes, filters);
    control->setInputBitmap(mFullscreenBitmap);
    // The control holds the bitmap from here on. Clearing the member keeps the destructor from
    // deleting it a second time; slotShowImage takes a bitmap back when the run has succeeded.
    mFullscreenBitmap = nullptr;
    if (mFullscreenBitmapIR) control->setInputBitmapIR(mFullscreenBitmapIR);
    mFullscreenBitmapIR = nullptr;
    // Filters barred on the frame's own control are barred here too, so that this view does not
    // apply one the frame leaves out.
    if (CqvControl* frameControl = mScanFrame->getControl()) control->addListToBlackList(frameControl->getBlackList());
    control->setObjectName(control->getName());
    prepareQLRFilter(control, true);
    prepareQLRFilter(control, false);
    // Both connections are made before execute, so that a quick finish is not missed. Being
    // queued, they run in this object's thread and in this order: the dialog closes first, then
    // the image appears.
    connect(control, &CqvControl::signalFinished, this, &CqvFullscreenMode::signalCloseProgressDialog,
        Qt::QueuedConnection);
    connect(control, &CqvControl::signalFinished, this, &CqvFullscreenMode::slotShowImage, Qt::QueuedConnection);
    if (!taskControl().execute(mControlID, false)) {
        removeControl();
        endWithoutImage();
    }
}

void CqvFullscreenMode::prepareQLRFilter(CqvControl* control, bool infrared)
{
    qvDebug(QStringLiteral("CqvFullscreenMode::prepareQLRFilter %1").arg(infrared ? 1 : 0));
    if (!control) return;
    const QString id = controlId(infrared ? NqvControlId::qvIQLRFilter1_ : NqvControlId::qvQLR_);
    if (!control->getFilter(id) || control->isOnBlackList(id)) return;
    // The current set is read, given one more flag and written back whole, so that the filter's
    // other parameters survive.
    CqvParameterSet set = control->getFilterParameter(id, -1);
    set.setValue(infrared ? "iQLR_IsFullScreen" : "Descratch_IsFullScreen", true);
    control->setFilterParameter(id, set);
}

void CqvFullscreenMode::slotShowImage(bool success)
{
    auto* control = qobject_cast<CqvControl*>(sender());
    if (!control) {
        qvDebug("CqvFullscreenMode::slotShowImage : Error: Could not determine sender!");
        return;
    }
    // After a failed run the member is still null, since startProcessing gave the bitmap away, and
    // the window opens without a picture.
    if (success) {
        // The lock covers the fetch and the forgetting together, so nobody who takes it finds the
        // control still naming a bitmap that now belongs here.
        QMutexLocker locker(&control->bitmapLock());
        CqvBitmapBase* result = control->getOutputBitmap(false);
        if (!result) result = control->getInputBitmap(false);
        // Every name goes, so that a chain that worked in place leaves no second owner.
        if (result) control->forgetBitmap(result);
        delete mFullscreenBitmap;
        mFullscreenBitmap = result;
    }
    if (mFullscreenBitmap && mScanFrame && mScanFrame->getBitDepth() == 1) {
        // Line art is shown as its one-bit result.
        std::unique_ptr<CqvBitmapBase> bilevel(
            createBitmapByPixelType(qvPixelTypeIdBiLevel, EqvColorMode_Gray, CqvSizeT<int>(0, 0), 0));
        // If the conversion fails, the bitmap with its full depth stays and is shown instead.
        if (bilevel && bilevel->createBitmapFrom(mFullscreenBitmap, false)) {
            bilevel->setResolution(qMakePair(mFullscreenBitmap->getResolutionX(), mFullscreenBitmap->getResolutionY()));
            delete mFullscreenBitmap;
            mFullscreenBitmap = bilevel.release();
        }
    }
    showFullscreenImage();
    // This comes last, because the result has to be out of the control before the control is
    // removed.
    removeControl();
}

void CqvFullscreenMode::removeControl()
{
    if (mControlID.empty()) return;
    // Disconnected before the removal, so that a finish signal sent while the control is taken
    // down no longer leads to slotShowImage.
    if (CqvControl* control = taskControl().getControlByID(mControlID)) disconnect(control, nullptr, this, nullptr);
    taskControl().remove(mControlID);
    mControlID.clear();
}

void CqvFullscreenMode::endWithoutImage()
{
    // Even without a picture the window appears with background and hint, so that the user has
    // something to leave with ESC. mShown keeps a second failure from starting the fade-in again.
    emit signalCloseProgressDialog();
    if (!mShown) showFullscreenImage();
}

// ---- defect marking ----

void CqvFullscreenMode::markDefectsOfFrame()
{
    if (!mScanFrame) return;
    if (const CqvBitmapBaseSPtr result = mScanFrame->filters().getDefectResultBitmap(true, 1))
        markErrorsForFullScreen(result.data(), true);
    const QString qlrId = controlId(NqvControlId::qvQLR_);
    // The -1 stays when the parameter is missing, so these marks need an explicit method 0. The
    // infrared marks above do not depend on it.
    int mode = -1;
    mScanFrame->getFilterParameter(qlrId, -1).getValue("Descratch_CorrectionMethod", mode);
    if (mode == 0)
        if (const CqvBitmapBaseSPtr result = mScanFrame->filters().getDefectResultBitmap(false, 1))
            markErrorsForFullScreen(result.data(), false);
}

void CqvFullscreenMode::markErrorsForFullScreen(const CqvBitmapBase* bitmap, bool infrared)
{
    qvDebug(QStringLiteral("CqvFullscreenMode::markErrorsForFullScreen %1").arg(infrared ? 1 : 0));
    if (!bitmap || !mFullscreenBitmap || !mScanFrame) return;
    const double rx = bitmap->getResolutionX(), ry = bitmap->getResolutionY();
    if (rx <= 0.0 || ry <= 0.0) return;
    const QPair<double, double> origin = bitmap->getOrigin();
    // Pixels divided by resolution give the extent in inches: 600 pixels at 300 per inch from
    // origin 1.0 reach to 3.0. Only the overlap of this area with the frame is used.
    const CqvRectD physical(origin.first, origin.second, origin.first + bitmap->getWidth() / rx,
        origin.second + bitmap->getHeight() / ry);
    const CqvRectD frame = mScanFrame->getAreaInches().boundingRect();
    const CqvRectD inside(std::max(frame.left, physical.left), std::max(frame.top, physical.top),
        std::min(frame.right, physical.right), std::min(frame.bottom, physical.bottom));
    if (!inside.hasArea()) return;
    // Back to pixels, now counted from the defect bitmap's own corner: with origin 1.0 and 300
    // pixels per inch, an overlap that starts at 1.5 inches begins at column 150.
    const CqvRect rect(int((inside.left - origin.first) * rx), int((inside.top - origin.second) * ry),
        int((inside.right - origin.first) * rx), int((inside.bottom - origin.second) * ry));
    std::unique_ptr<CqvBitmapBase> block(bitmap->getBlock(rect, 0));
    if (!block || !block->isLegal()) return;
    // A filter of our own under the frame's ID: the frame's instance may be running on its
    // control thread, and the filter keeps nothing but the run's flags.
    std::atomic<bool> stop {false};
    CqvFilterMarkErrors marker(
        controlId(infrared ? NqvControlId::qvMarkErrorsIQLR_ : NqvControlId::qvMarkErrorsQLR_), &stop);
    // The full-screen bitmap is the first input and also the output, so the marks are drawn into
    // it in place. The defect block is the second input and is freed when the method returns.
    const std::vector<CqvBitmapBase*> inputs {mFullscreenBitmap, block.get()};
    std::vector<CqvBitmapBase*> outputs {mFullscreenBitmap};
    if (!marker.setupForRun(inputs)) return;
    if (infrared)
        marker.setMarkIQLR();
    else
        marker.setMarkQLR();
    if (marker.executePre(inputs, outputs)) marker.executeMain(inputs, outputs);
}

// ---- showing ----

void CqvFullscreenMode::showFullscreenImage()
{
    if (mFullscreenBitmap && mScanFrame) {
        // The image is rendered for the current size of the window. If that gives a null image the
        // label is left as it was, and the window is shown all the same.
        const QImage image = mScanFrame->thumbnails().renderFullImage(mFullscreenBitmap, size());
        if (!image.isNull()) {
            if (!mImageLabel) mImageLabel = new QLabel(this);
            mImageLabel->setGeometry(rect());
            mImageLabel->setAlignment(Qt::AlignCenter);
            mImageLabel->setPixmap(QPixmap::fromImage(image));
            mImageLabel->show();
        }
    }
    showWindowWithHint();
}

void CqvFullscreenMode::showWindowWithHint()
{
    // From here on endWithoutImage and slotNewConnectionState leave the window alone.
    mShown = true;
    createInfoLabel();
    show();
    auto* fadeIn = new QPropertyAnimation(this, "windowOpacity", this);
    fadeIn->setDuration(kWindowFadeMilliseconds);
    fadeIn->setStartValue(0.0);
    fadeIn->setEndValue(1.0);
    fadeIn->start(QAbstractAnimation::DeleteWhenStopped);
    if (!mInfoLabel) return;
    mInfoLabel->show();
    auto* effect = new QGraphicsOpacityEffect(mInfoLabel);
    mInfoLabel->setGraphicsEffect(effect);
    auto* hint = new QPropertyAnimation(effect, "opacity", mInfoLabel);
    hint->setDuration(kHintFadeMilliseconds);
    hint->setStartValue(1.0);
    hint->setEndValue(0.0);
    // InQuart holds the hint near full strength and drops it late: after two of the four seconds
    // 0.5 to the fourth power is about 0.06, so the opacity is still about 0.94.
    hint->setEasingCurve(QEasingCurve::InQuart);
    // The effect and the animation are children of the label and go with it.
    connect(hint, &QPropertyAnimation::finished, mInfoLabel.data(), &QObject::deleteLater);
    hint->start(QAbstractAnimation::DeleteWhenStopped);
}

void CqvFullscreenMode::createInfoLabel()
{
    if (mInfoLabel) return;
    const QString text = mMode == EqvFullscreenMode_LightsOff ? tr("Press ESC to exit “Lights off” view.")
                                                              : tr("Press ESC to exit full screen view.");
    auto* label = new QLabel(text, this);
    label->setStyleSheet(QStringLiteral("font-size: 26pt; background-color: rgba(255, 255, 255, 125);"));
    // The style sheet sets 26 points already, but the metrics below need a font object of the same
    // size, so the two numbers have to change together.
    QFont font = label->font();
    font.setPointSize(26);
    label->setFont(font);
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(text) + 60;
    const int h = metrics.height() + 30;
    // With a font height of 40 the label is 70 high and starts 140 above the lower edge, which
    // leaves 70 free beneath it. The 60 and 30 added above are room around the text.
    label->setGeometry((width() - w) / 2, height() - 2 * metrics.height() - 60, w, h);
    label->setAlignment(Qt::AlignCenter);
    mInfoLabel = label;
}

// ---- lights off ----

void CqvFullscreenMode::startLightsOff()
{
    if (!mInitialised || !mScanFrame || !mPreviewArea) return;
    // No scan or processing is needed here, since the preview delivers the finished picture. A
    // null image means there is nothing to show, and the window closes after the warning without
    // having appeared.
    mLightsOffImage = mPreviewArea->marks().getLighsOffImage();
    if (mLightsOffImage.isNull()) {
        showMessageBox(this, tr("Warning"), tr("The active scan frame is outside the visible area.") + QString(20, QLatin1Char(' ')),
            tr("The “Lights off” view can only be used, if the active scan frame is visible in the preview area."),
            QLatin1String(kWarningIconPath));
        close();
        return;
    }
    // The label has to exist first, because prepareLightsOffImage returns before placing the
    // picture when there is none.
    if (!mLightsOffLabel) mLightsOffLabel = new QLabel(this);
    prepareLightsOffImage();
    showWindowWithHint();
}

void CqvFullscreenMode::prepareLightsOffImage()
{
    // The outline is drawn on a copy. The original stays unmarked, so that the next colour change
    // starts from it and not from a picture with the old outline.
    mLightsOffDisplayImage = mLightsOffImage;
    if (mScanFrame && mPreviewArea && mScanFrame->geometry().getAreaAngle() != 0.0)
        mPreviewArea->display().drawFrontFrameOutline(&mLightsOffDisplayImage, QColor::fromRgb(getBackgroundColor(mBackgroundColorMode)));
    if (!mLightsOffLabel || !mPreviewArea) return;
    // Subtracting the window's corner turns the position into one inside the window: on a screen
    // that starts at x 1920, 2400 becomes 480.
    const QPoint position = mPreviewArea->zoom().getCenteredImagePosition() - geometry().topLeft();
    mLightsOffLabel->setGeometry(QRect(position, mLightsOffDisplayImage.size()));
    mLightsOffLabel->setPixmap(QPixmap::fromImage(mLightsOffDisplayImage));
    mLightsOffLabel->show();
}

// ---- input and closing ----

void CqvFullscreenMode::mouseReleaseEvent(QMouseEvent* event)
{
    // Once the fade-out runs, clicks do nothing, so no menu opens on a window about to vanish.
    if (mFadeOutAnimation) return;
    if (event->button() == Qt::LeftButton)
        startClosing();
    else if (event->button() == Qt::RightButton)
        execMenuInScreen(this, mBackgroundMenu, event->pos());
}

void CqvFullscreenMode::slotEscapeReleased()
{
    startClosing();
}

void CqvFullscreenMode::startClosing()
{
    // A click and ESC can both arrive, and the animation pointer doubles as the flag that lets
    // only the first start a fade. The animation is started without deletion on stop, so the flag
    // stays set until the object goes.
    if (mFadeOutAnimation) return;
    mFadeOutAnimation = new QPropertyAnimation(this, "windowOpacity", this);
    mFadeOutAnimation->setDuration(kWindowFadeMilliseconds);
    mFadeOutAnimation->setStartValue(1.0);
    mFadeOutAnimation->setEndValue(0.0);
    connect(mFadeOutAnimation, &QPropertyAnimation::finished, this, &CqvFullscreenMode::slotCloseFullscreenMode);
    mFadeOutAnimation->start();
}

void CqvFullscreenMode::slotCloseFullscreenMode()
{
    // The full-screen state is given up before the close, which by WA_DeleteOnClose also leads to
    // the destructor and the saving of the colour settings.
    setWindowState(Qt::WindowNoState);
    close();
}
