/*
 * Takes one scan or file job from its parameters to the point where its filter chain can run, and
 * clears it away again. Construction creates the control, opens the image source and stores the
 * scan parameters in it. slotStartProcess then obtains up to three exposures, gives one of them to
 * the control as input and reports the outcome through slotNewImageData. handleSize completes the
 * process list once per start and connects the control's finish signal. Changes of the control's
 * input happen under the write lock of mBitmapLock, while mCancelMutex keeps a cancel from freeing
 * bitmaps under a running handler.
 */
#include "Control/qvProcessBase.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Colour/qvLoadedColour.h"
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessParameters.h"
#include "Control/qvTaskControl.h"
#include "Files/qvImageFileBase.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileScan.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"
#include "Scanner/qvScannerBase.h"
#include "Scanner/qvScannerHelper.h"
#include "Scanner/qvScannerList.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QThread>
#include <QtCore/QVector>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

namespace {
// A first source path with this prefix names a scanner and the rest is its id: "scnr:abc" makes
// setUpScanner ask for "abc". Any other path is treated as a file.
const QLatin1String kScannerScheme("scnr:");

// Untranslated status texts by EqvProcessStatus; receivers compare the translations.
const char* const kStatusTexts[CqvProcessBase::EqvProcessStatus_count] = {
    QT_TRANSLATE_NOOP("CqvProcessBase", "Queued"),
    QT_TRANSLATE_NOOP("CqvProcessBase", "Dequeued"),
    QT_TRANSLATE_NOOP("CqvProcessBase", "Reading"),
    QT_TRANSLATE_NOOP("CqvProcessBase", "Reading"),
    QT_TRANSLATE_NOOP("CqvProcessBase", "I/O error"),
    QT_TRANSLATE_NOOP("CqvProcessBase", "I/O error"),
    QT_TRANSLATE_NOOP("CqvProcessBase", "Cancelled"),
    QT_TRANSLATE_NOOP("CqvProcessBase", "Filter error"),
    QT_TRANSLATE_NOOP("CqvProcessBase", "Processing..."),
    QT_TRANSLATE_NOOP("CqvProcessBase", "Saving"),
    QT_TRANSLATE_NOOP("CqvProcessBase", "Finished"),
    QT_TRANSLATE_NOOP("CqvProcessBase", "Not saved successfully"),
};
const char* const kStatusUnknown = QT_TRANSLATE_NOOP("CqvProcessBase", "Status unknown");

// Waits for scan data poll in these steps, so that a cancel ends them soon.
constexpr int kWaitStepMs = 250;

// The two value strings follow each other directly, with nothing put between them here. The order
// matters: callers pass left before top and width before height.
CqvQString intPairText(qint64 first, qint64 second)
{
    return CqvQString(intToValueString(first).toQString() + intToValueString(second).toQString());
}

// A stored double as a whole number, 0 for values no integer holds.
qint64 truncatedOrZero(double value)
{
    // NaN and infinity fail the first test, and the limit lies well inside the qint64 range, so
    // the cast is always defined. The cut is toward zero: 2.7 gives 2 and -2.7 gives -2.
    return std::isfinite(value) && std::fabs(value) < 9.0e15 ? qint64(std::trunc(value)) : 0;
}

// A resolution from the parameters: truncated, 0 to the int range.
int resolutionOf(double value)
{
    // The bounds are applied in 64 bits before the narrowing to int: 3.0e9 becomes INT_MAX instead
    // of wrapping, and -5.0 becomes 0. NaN and values of 9.0e15 or more have already become 0.
    return int(qBound<qint64>(0, truncatedOrZero(value), INT_MAX));
}

// Compares the filter name stored inside each entry's settings, not the entry's numeric type. The
// name is a new variable per entry, so one without a name cannot match on what the entry before it
// held.
bool filterListHas(const CqvFilterSettingsList& filters, const QString& controlId)
{
    for (const auto& entry : filters) {
        CqvQString name;
        entry.second.getValue(NqvProcessList::filterNameKey, name);
        if (name.toQString() == controlId) return true;
    }
    return false;
}

// A file-backed scanner need not read its file again when the preview has read it and shows
// all of it: the preview area (reached by name, it sits above the processes) hands its bitmap
// of the source over, and the scanner owns it from then on.
void handOverPreviewBitmap(QObject* receiver, CqvScannerBase* scanner, const QString& source)
{
    // The class is compared by name because its type is not known here. With no receiver or one of
    // another kind nothing is handed over, and the scanner reads its file itself.
    if (!receiver || !receiver->inherits("CqvPreviewArea")) return;
    bool differ = true;
    if (!QMetaObject::invokeMethod(receiver, "areasDiffer", Qt::DirectConnection, Q_RETURN_ARG(bool, differ))
        || differ)
        return;
    // The result of this call is not tested; when it fails the pointer simply stays null and the
    // scanner keeps its own way of getting the picture.
    CqvBitmapBase* bitmap = nullptr;
    QMetaObject::invokeMethod(receiver, "getSourceBitmap", Qt::DirectConnection,
        Q_RETURN_ARG(CqvBitmapBase*, bitmap), Q_ARG(QString, source));
    if (bitmap) scanner->setBitmap(bitmap);
}

// The bitmap and its auxiliary loading thread go; null is fine.
void deleteBitmap(CqvBitmapBase*& bitmap)
{
    // The caller's pointer is cleared as well because startMultiple tests and passes on the same
    // variables after dropping supplied bitmaps.
    delete bitmap;
    bitmap = nullptr;
}
} // namespace

// The order of steps matters: mScanRect and mImageFile must exist before setUpScanner hands the
// scanner to the file and buildScanParameters writes into it. A failure still leaves a constructed
// object, with mInitialised false and no image file. Its control exists even with null parameters
// and is removed by teardown.
CqvProcessBase::CqvProcessBase(SqvProcessParametersBase* parameters, QObject* statusReceiver)
    : QObject(nullptr), mParameters(parameters)
{
    mControlName = CqvTaskControl::instance().newControl();
    // Holds a scanner that the image source did not accept. Nothing else owns it then, so the
    // failure branch below deletes it; in the other cases the pointer is null and the delete does
    // nothing.
    CqvScannerBase* refusedScanner = nullptr;
    bool ok = mParameters != nullptr;
    if (!ok) QV_BADPTR(parameters);
    if (ok) {
        mParameters->bitmapHead.getParameterSet().getValue("canScanIRWithRGB", mCanScanIRWithRGB);
        // A turned scan area is scanned with the upright rectangle around it. The turned area
        // itself is used later, when addRotation gives it to the chain.
        mScanRect = mParameters->scanArea.boundingRect();
        CqvImageFileList& files = CqvImageFileList::instance();
        const QString source = getSourceIdentifier();
        // A missing or unreadable file gives no image source; the start then fails.
        if (!source.isEmpty()) mImageFile = files.createImageFile(files.getImageFileType(source, 0));
        if (isScannerSource())
            ok = setUpScanner(statusReceiver, refusedScanner);
        else
            connectStatusReceiver(statusReceiver);
    }
    if (ok && !CqvScannerList::supportsScanner(mParameters->bitmapHead)) {
        qvDebug("Error(%i): Scanner not supported", 285);
        ok = false;
    }
    if (ok) ok = buildScanParameters();
    mInitialised = ok;
    if (!mInitialised) {
        qvDebug("CqvProcessBase::CqvProcessBase : Error: Could not initialize process base object!");
        delete refusedScanner;
        deleteImageFile();
    }
}

CqvProcessBase::~CqvProcessBase()
{
    // Does nothing when the base teardown has already run. Here the subclass part of the object is
    // gone, so virtual calls made on the way reach this class's versions.
    teardown();
}

// Creates the scanner, wires its waiting signals and gives it to the image source. The signals are
// connected before the hand-over, so waiting that starts from then on is reported. False means
// there is no usable scanner; one that exists but was refused goes back through refusedScanner for
// the caller to delete.
bool CqvProcessBase::setUpScanner(QObject* statusReceiver, CqvScannerBase*& refusedScanner)
{
    const QString scannerId = getSourceIdentifier().mid(kScannerScheme.size());
    CqvScannerBase* scanner = CqvScannerList::instance().createScanner(scannerId, true);
    if (!scanner) {
        qvDebug("Error(%i): No scanner found", 241);
        return false;
    }
    connect(scanner, SIGNAL(signalConnectorWaitingStarted()), this, SLOT(slotWaitingStarted()));
    connect(scanner, SIGNAL(signalConnectorWaitingFinished(bool)), this, SLOT(slotWaitingFinished(bool)));
    CqvImageFileScan* scanSource = dynamic_cast<CqvImageFileScan*>(mImageFile);
    if (!scanSource || !scanSource->tryToSetScanner(scanner)) {
        refusedScanner = scanner;
        qvDebug("Error(%i): Scanner not set", 252);
        return false;
    }
    // With exactly two paths the second is offered to the scanner as its source. The preview's
    // bitmap is asked for only after the scanner has accepted that path.
    if (mParameters->sourcePaths.size() == 2) {
        const QString source = mParameters->sourcePaths.at(1);
        if (scanner->setSource(source)) handOverPreviewBitmap(statusReceiver, scanner, source);
    }
    connectStatusReceiver(statusReceiver);
    return true;
}

void CqvProcessBase::connectStatusReceiver(QObject* statusReceiver)
{
    // Status widgets without the slot only take the texts.
    if (!statusReceiver
        || statusReceiver->metaObject()->indexOfSlot("slotNewConnectionState(QString,bool,bool)") < 0)
        return;
    // The string form of connect works without knowing the receiver's class, which is why the slot
    // is looked up by its signature first. Queued delivery lets the slot run from the receiver's
    // event loop and not inside the emit.
    connect(this, SIGNAL(signalNewConnectionState(QString, bool, bool)), statusReceiver,
        SLOT(slotNewConnectionState(QString, bool, bool)), Qt::QueuedConnection);
}

// Chooses the resolution, turns the scan rectangle into pixels at it, resets out-of-range values
// in mParameters itself and stores everything as one set in the image source. It returns false for
// an invalid helper or an area without pixels, and the constructor then leaves the process
// uninitialised.
bool CqvProcessBase::buildScanParameters()
{
    const CqvBitmapHead& head = mParameters->bitmapHead;
    const CqvParameterSet& info = head.getParameterSet();
    const CqvScannerHelper helper(head);
    if (!helper.isValid()) {
        qvDebug("Error(%i): Scanner helper not set up", 293);
        return false;
    }

    int resolution = 0;
    if (mParameters->highResolutionPrePass) {
        // The pre-pass reads the file's reduced copy: its pixels are asked for at the copy's
        // resolution. At the main image's the area would ask for the main image's pixels, and
        // the copy would fill only a corner of them.
        const double reduced = head.getPreviewResolutionX();
        // A reduced resolution of zero or less, or one that is not finite, gives way to the head's
        // own resolution.
        resolution = resolutionOf(reduced > 0.0 && std::isfinite(reduced) ? reduced : head.getResolutionX());
    } else {
        // Each later choice replaces the one before. A wanted size that works out at 300 gives
        // 300, a calibration resolution of 400 would replace it, and descreening replaces either
        // with 600. The helper is then asked for the next resolution that is not below the result.
        resolution = getWantedResolution();
        if (mParameters->it8MinimumCalibrationZoomResolution != 0.0)
            resolution = resolutionOf(mParameters->it8MinimumCalibrationZoomResolution);
        // Descreening needs the screen resolved, whatever the output size.
        if (filterListHas(mParameters->filterList, QStringLiteral("qvDescreening"))) resolution = 600;
        resolution = helper.getNextResolutionAtLeast(resolution);
    }
    // The value is 0 when the parameters want no pixels or the area has no size; the scan then
    // uses the highest resolution the helper knows.
    if (resolution <= 0) resolution = helper.getHighestResolution();

    const CqvRect pixels = helper.getPixelRect(mScanRect, resolution);
    if (pixels.height() < 1 || pixels.width() < 1) {
        qvDebug("Error(%i): No scan rect", 342);
        return false;
    }

    // Written as a negated range so that NaN, which fails both comparisons, is reset too. 0 means
    // no second exposure, because the start tests for a factor above 0.
    if (!(mParameters->deepstackFactor >= 0.0 && mParameters->deepstackFactor <= 4.0)) {
        mParameters->deepstackFactor = 0.0;
        qvDebug("GqvParam_Warning: CqvProcess has reset mFactorDeepstack.");
    }
    // 0 to 2 is kept here and 0 to 1 for the fixed focus below; anything else becomes 0. The reset
    // is made in the parameters themselves, so that later readers see the same value the scan
    // gets.
    if (mParameters->focus.doAutoFocus < 0 || mParameters->focus.doAutoFocus > 2) {
        mParameters->focus.doAutoFocus = 0;
        qvDebug("GqvParam_Warning: CqvProcess has reset mFocusInfo.autoFocusType.");
    }
    if (mParameters->focus.doFixedFocus < 0 || mParameters->focus.doFixedFocus > 1) {
        mParameters->focus.doFixedFocus = 0;
        qvDebug("GqvParam_Warning: CqvProcess has reset mFocusInfo.getSetFocusType.");
    }

    int unitDivisor = 0;
    info.getValue("UnitDivisor", unitDivisor);
    // Stays at (0, 0) when the head has no such entry, and the scan parameters then carry zeros.
    QPointF maxPixels;
    if (info.contains("HighestResolutionMaxPixels")) info.getValue("HighestResolutionMaxPixels", maxPixels);
    // Null for parameters of another type; AdfPrescan below is then false.
    const auto* prescan = dynamic_cast<const SqvPrescanParameters*>(mParameters);
    const SqvFocusInfo& focus = mParameters->focus;

    CqvParameterSet scan;
    scan.setValue("UnitDivisor", unitDivisor);
    scan.setValue("HighestResolutionMaxPixels",
        doublePairToValueString(
            double(truncatedOrZero(maxPixels.x())), double(truncatedOrZero(maxPixels.y()))));
    // Offset and size are pixels at the resolution chosen above, so these two and ImageResolution
    // belong together: changing the resolution alone would describe another part of the original.
    scan.setValue("ImageOffset", intPairText(pixels.left, pixels.top));
    scan.setValue("ImageSize", intPairText(pixels.width(), pixels.height()));
    scan.setValue("ImageResolution", doublePairToValueString(resolution, resolution));
    scan.setValue("ImageColorMode", int(head.getColorMode()));
    scan.setValue("ImageBitDepth", int(head.getBitsPerChannel()));
    scan.setValue("ImagePlanes", int(head.getChannelCount()));
    scan.setValue("ActiveScannerMode", head.getOriginalScanMode());
    scan.setValue("DeepstackFactor", mParameters->deepstackFactor);
    scan.setValue("InfraredScan", mParameters->infraredScan);
    scan.setValue("wantToSkipExpOne", mParameters->skipFirstExposure);
    scan.setValue("IsRoDiRU", mParameters->highResolutionPrePass);
    scan.setValue("IsSpeedDraft", mParameters->speedDraft);
    scan.setValue("ThreeLineScan", bool(CqvSingleton<CqvFilterOptions>::instance().getThreeLineScan()));
    scan.setValue("AdfPrescan", prescan && prescan->adfPrescan != 0);
    scan.setValue("MultiImageIndex", mParameters->multiImageIndex);
    scan.setValue("DoAutoFocus", focus.doAutoFocus);
    scan.setValue("AutoFocusX", focus.autoFocusX);
    scan.setValue("AutoFocusY", focus.autoFocusY);
    scan.setValue("DoFixedFocus", focus.doFixedFocus);
    scan.setValue("FixedFocusVal", focus.fixedFocusVal);
    scan.setValue("AGBrightnessAmp", mParameters->agBrightnessAmp);
    scan.setValue("AGRedAmp", mParameters->agRedAmp);
    scan.setValue("AGGreenAmp", mParameters->agGreenAmp);
    scan.setValue("AGBlueAmp", mParameters->agBlueAmp);
    scan.setValue("IsIT8CalibrationScan", mParameters->it8CalibrationScan);
    scan.setValue(
        "IT8MinimumCalibrationZoomScanResolution", mParameters->it8MinimumCalibrationZoomResolution);
    scan.setValue("IsFinalScan", mParameters->finalScan);
    if (mImageFile)
        mImageFile->setParameter(scan);
    else
        QV_BADPTR(mImageFile);
    return true;
}

QString CqvProcessBase::getTranslatedStatus(int index)
{
    if (index < 0 || index >= EqvProcessStatus_count) {
        qvDebug(
            QStringLiteral("CqvProcessBase::getTranslatedStatus(): Method called with invalid index %1. This "
                           "must not happen!")
                .arg(index));
        return QCoreApplication::translate("CqvProcessBase", kStatusUnknown);
    }
    // Looked up at each call, so the text follows the translation installed at that moment.
    return QCoreApplication::translate("CqvProcessBase", kStatusTexts[index]);
}

// Relates the wanted output size to the upright scan rectangle, separately for each axis: 3000
// pixels wanted from a width of 10 units give 300 per unit. Without parameters both values are 0.
QPair<double, double> CqvProcessBase::getWantedPixelsPerUnit() const
{
    if (!mParameters) return qMakePair(0.0, 0.0);
    // A zero-size area wants nothing rather than infinitely many pixels.
    const auto perUnit = [](qint32 pixels, double units) {
        // A negative or NaN extent fails the comparison and gives 0 as well. The finite test below
        // catches an extent so small that the quotient overflows.
        const double value = units > 0.0 ? double(pixels) / units : 0.0;
        return std::isfinite(value) ? value : 0.0;
    };
    return qMakePair(perUnit(mParameters->wantedWidth, mScanRect.width()),
        perUnit(mParameters->wantedHeight, mScanRect.height()));
}

// Takes the larger of the two axes, so that neither gets noticeably fewer pixels than wanted, and
// rounds to the nearest whole number: 299.2 and 300.4 give 300. 0 means that no resolution follows
// from the parameters.
int CqvProcessBase::getWantedResolution() const
{
    const QPair<double, double> perUnit = getWantedPixelsPerUnit();
    const double larger = std::max(perUnit.first, perUnit.second);
    if (!(larger > 0.0)) return 0;
    // Tested before rounding, because lround has no defined result for a value its return type
    // cannot hold.
    if (larger >= double(INT_MAX)) return INT_MAX;
    return int(std::lround(larger));
}

CqvControl* CqvProcessBase::getControl() const
{
    // The control is looked up by name at each call instead of keeping a pointer that could
    // outlive it. After teardown the name is empty and the result null, so callers test it.
    if (mControlName.empty()) return nullptr;
    return CqvTaskControl::instance().getControlByID(mControlName, true);
}

CqvImageFileScan* CqvProcessBase::getScanSource() const
{
    return isScannerSource() ? dynamic_cast<CqvImageFileScan*>(mImageFile) : nullptr;
}

QString CqvProcessBase::getSourceIdentifier() const
{
    // Without parameters or paths the identifier is empty, which isScannerSource counts as a file.
    return mParameters && !mParameters->sourcePaths.isEmpty() ? mParameters->sourcePaths.first() : QString();
}

bool CqvProcessBase::isScannerSource() const
{
    return getSourceIdentifier().startsWith(kScannerScheme);
}

void CqvProcessBase::setStatus(int status)
{
    emit signalState(getTranslatedStatus(status));
}

// ---- start ----

void CqvProcessBase::slotStartProcess()
{
    // A cancel of the last run that the control's thread asked for ends that run first.
    if (mCancelPending) finishCancel();
    // Clears what an earlier run left. If mSizeHandled stayed set, handleSize would return at once
    // and the new run would get neither its lists nor its output size.
    mStartFailed = false;
    mCancelled = false;
    mSizeHandled = false;
    bool scanDataWillArrive = false;
    mStartFailureReason.clear();
    if (!startScanAndSetInputBitmap(scanDataWillArrive)) {
        mStartFailed = true;
        // As a scan that fails at its start: the job ends with the reason, and the window is
        // given back instead of waiting for a scan that never comes.
        slotNewImageData(102, mStartFailureReason);
        slotCancelProcess();
        return;
    }
    // Set only after the control has its input; a failed start leaves through the branch above and
    // goes straight into the cancel.
    mRunning = true;
    slotNewImageData(101, QString());
    // When rows are still to come, the scanner's signals drive the rest, and slotWaitingFinished
    // shows the connection. A picture that is already whole brings no such signals, so the same
    // status steps are taken here and the data is announced with code 100 at once.
    if (scanDataWillArrive) return;
    emit signalInitStatusWidget();
    mConnectionShown = true;
    emit signalNewConnectionState(getSourceIdentifier(), true, false);
    setStatus(EqvProcessStatus_reading);
    emit signalBitmapDataWithoutScanningAvailable(100, QString());
}

bool CqvProcessBase::startScanAndSetInputBitmap(bool& scanDataWillArrive)
{
    scanDataWillArrive = false;
    // Started flags tell whether an exposure's rows have begun to arrive. The owns flags tell
    // dropBitmap whether it may delete: they end up set only for exposures that were not given to
    // the control. Clearing them first means an early failure marks nothing for deletion.
    mExpOneStarted = false;
    mExpTwoStarted = false;
    mIrStarted = false;
    mOwnsExpOne = false;
    mOwnsExpTwo = false;
    mOwnsIr = false;
    if (!mParameters) {
        QV_BADPTR(mParameters);
        return false;
    }
    bool convertToRgb = false;
    if (mImageFile) {
        const CqvBitmapHead info = mImageFile->loadImageInformation(getSourceIdentifier(), 0);
        int wantedMode = 0;
        mParameters->bitmapHead.getParameterSet().getValue("WantedColorMode", wantedMode);
        // The colour mode is read from the source itself and not from the stored head. Conversion
        // is asked for only when RGB is wanted and the source is in another mode.
        convertToRgb = info.getColorMode() != EqvColorMode_RGB && wantedMode == int(EqvColorMode_RGB);
    }
    // Chooses the route: factor 0 without infrared takes the single start, and infrared alone on a
    // file takes the file's own infrared image. A scanner with either extra exposure goes to
    // startMultiple, as does a file with a factor above 0, which is refused there with a reason
    // for the user.
    if (!(mParameters->deepstackFactor > 0.0) && !mParameters->infraredScan)
        return startSingle(scanDataWillArrive, convertToRgb);
    // An opened file's infrared scan is the infrared image the file holds; only a scanner
    // makes a second exposure.
    if (!isScannerSource() && !(mParameters->deepstackFactor > 0.0))
        return startFileWithInfrared(scanDataWillArrive, convertToRgb);
    return startMultiple(scanDataWillArrive, convertToRgb);
}

bool CqvProcessBase::startFileWithInfrared(bool& scanDataWillArrive, bool convertToRgb)
{
    // A supplied infrared bitmap takes precedence over the one in the file. The unique_ptr frees
    // it on each early return below, and a load that throws counts as no infrared.
    std::unique_ptr<CqvBitmapBase> ir(mParameters->suppliedInfraredBitmap.take());
    if (!ir && mImageFile) {
        try {
            ir.reset(mImageFile->loadBitmapIR(getSourceIdentifier(), 0));
        } catch (...) {
            ir.reset();
        }
    }
    if (!startSingle(scanDataWillArrive, convertToRgb)) return false;
    if (!ir || !ir->isLegal()) {
        // The picture is processed all the same; the infrared parts say that they cleaned nothing.
        qvDebug(QStringLiteral("CqvProcessBase::startScanAndSetInputBitmap : Warning: %1 holds no infrared image: "
                               "dust and scratches are not removed.")
                    .arg(getSourceIdentifier()));
        return true;
    }
    ir->setOrigin(qMakePair(mScanRect.topLeft().x, mScanRect.topLeft().y));
    // The resolution is copied only when both bitmaps have the same pixel size, since equal pixels
    // over the same area mean equal resolution. An infrared image of another size keeps its own.
    if (mBmpExpOnePtr && ir->getSize() == mBmpExpOnePtr->getSize())
        ir->setResolutionUnchecked(qMakePair(mBmpExpOnePtr->getResolutionX(), mBmpExpOnePtr->getResolutionY()));
    // The control got the main picture only, so the infrared stays with this process and dropIr
    // must delete it.
    mBmpIrPtr = ir.release();
    mOwnsIr = true;
    // The file's infrared is whole already: its pass need not wait for rows to arrive.
    mIrArriving = false;
    // Already set at the start, so a wait on this flag ends at once.
    mIrStarted = true;
    return true;
}

// Takes the supplied bitmap, or else lets the image file load one, and makes it the control's
// input. The control is given the bitmap, so mOwnsExpOne stays false and dropExpOne later only
// forgets the pointer.
bool CqvProcessBase::startSingle(bool& scanDataWillArrive, bool convertToRgb)
{
    CqvBitmapBase* bitmap = mParameters->suppliedBitmap.take();
    if (!bitmap && mImageFile) {
        try {
            bitmap = mImageFile->loadBitmapThread(
                getSourceIdentifier(), 0, this, nullptr, nullptr, convertToRgb);
        } catch (...) {
            bitmap = nullptr;
        }
    }
    CqvControl* control = getControl();
    if (!bitmap || !control) {
        // One of the two may exist without the other. The bitmap has not reached a member or the
        // control yet, so it must be freed here.
        delete bitmap;
        qvDebug(
            "CqvProcessBase::startScanAndSetInputBitmap : Error: Could not receive pointer to scan bitmap!");
        return false;
    }
    // This test decides how the run goes on: true makes slotStartProcess wait for scan events,
    // false makes it announce the picture as complete.
    scanDataWillArrive = bitmap->hasLegalRect();
    bitmap->setOrigin(qMakePair(mScanRect.topLeft().x, mScanRect.topLeft().y));
    // A file with a resolution of 1 or less on both axes gets one from the scan rectangle: 2000
    // pixels across 10 units become 200 per unit. A rectangle without width or height is left out,
    // because it would mean a division by zero.
    if (!isScannerSource() && bitmap->getResolutionX() <= 1.0 && bitmap->getResolutionY() <= 1.0
        && mScanRect.width() != 0.0 && mScanRect.height() != 0.0)
        bitmap->setResolution(qMakePair(double(bitmap->getWidth()) / mScanRect.width(),
            double(bitmap->getHeight()) / mScanRect.height()));
    // A gamma of exactly 0 counts as not set; a value that came with the bitmap is kept.
    if (bitmap->getGamma() == 0.0f) bitmap->setGamma(float(mParameters->inputGamma));
    mBmpExpOnePtr = bitmap;
    mExpOneArriving = scanDataWillArrive;
    // Taken after the loading and only for the change of input, so threads reading under the lock
    // are held up briefly.
    QWriteLocker lock(&mBitmapLock);
    control->setInputBitmap(bitmap);
    return true;
}

// Gathers the main, second and infrared exposures, from supplied bitmaps or from one scan, and
// checks that each wanted one exists. One of them becomes the control's input; the others stay
// with this process for the later passes.
bool CqvProcessBase::startMultiple(bool& scanDataWillArrive, bool convertToRgb)
{
    if (!isScannerSource()) {
        qvDebug(
            "CqvProcessBase::startScanAndSetInputBitmap : Error: Deepstack and/or infrared scans are at most "
            "supported by scanners!");
        mStartFailureReason = tr("Only a scanner can make a second exposure; switch the multi-exposure off for this "
                                 "picture.");
        return false;
    }
    const bool deepstack = mParameters->deepstackFactor > 0.0;
    const bool infrared = mParameters->infraredScan;
    const bool skipFirst = mParameters->skipFirstExposure;
    CqvBitmapBase* main = mParameters->suppliedBitmap.take();
    CqvBitmapBase* second = nullptr;
    CqvBitmapBase* ir = mParameters->suppliedInfraredBitmap.take();
    // No scan is needed when a main bitmap was supplied, no second exposure is wanted and the
    // infrared is either unwanted or supplied too. A factor above 0 therefore always means a scan.
    const bool scanNeeded = !(main && !deepstack && (!infrared || ir));
    CqvImageFileScan* scanSource = getScanSource();
    if (scanNeeded && main) {
        // Only the scanner knows whether what it delivered before still fits this scan.
        const bool keep = scanSource && scanSource->scannerHook1(int(mParameters->deepstackFactor))
            && (!infrared || !scanSource->scannerHook2()) && !scanSource->scannerHook3();
        // Both are dropped together. Their pointers are null afterwards, so the loading below is
        // asked for a complete new set.
        if (!keep) {
            deleteBitmap(main);
            deleteBitmap(ir);
        }
    }
    if (scanNeeded) {
        if (scanSource)
            scanSource->loadBmpsThread(getSourceIdentifier(), this, &main, &second, &ir, convertToRgb);
        else
            QV_BADPTR(scanSource);
    }
    const QPair<double, double> origin(mScanRect.topLeft().x, mScanRect.topLeft().y);
    for (CqvBitmapBase* bitmap : {main, second, ir})
        if (bitmap) bitmap->setOrigin(origin);
    CqvControl* control = getControl();
    // Only exposures that were asked for are required, but the main bitmap is needed even when the
    // first exposure is skipped.
    if (!main || (deepstack && !second) || (infrared && !ir) || !control) {
        qvDebug(
            "CqvProcessBase::startScanAndSetInputBitmap : Error: At least one of the wanted scan destination "
            "bitmaps was not allocated!");
        qvDebug("Exp1: %p\tExp2: %p\tIR: %p", static_cast<void*>(main), static_cast<void*>(second),
            static_cast<void*>(ir));
        // The second and infrared bitmaps are filled by the main bitmap's loading thread,
        // which goes with the main bitmap: it is deleted first.
        deleteBitmap(main);
        deleteBitmap(second);
        deleteBitmap(ir);
        return false;
    }
    mBmpExpOnePtr = main;
    mBmpExpTwoPtr = second;
    mBmpIrPtr = ir;
    // All bitmaps are first marked as owned by this process. The one that becomes the input loses
    // the mark further down, because dropping it here as well would delete a bitmap the control
    // works on.
    mOwnsExpOne = true;
    mOwnsExpTwo = second != nullptr;
    mOwnsIr = ir != nullptr;
    CqvBitmapBase* input = main;
    if (scanNeeded) {
        scanDataWillArrive = true;
        if (main->getGamma() == 0.0f) main->setGamma(float(mParameters->inputGamma));
        // With the first exposure skipped, the main bitmap gets no rows. The input is then the
        // second exposure if there is one, else the infrared; with neither wanted it stays the
        // main bitmap.
        if (skipFirst && deepstack)
            input = second;
        else if (skipFirst && infrared)
            input = ir;
        mExpOneArriving = !skipFirst;
        mExpTwoArriving = second != nullptr;
        mIrArriving = ir != nullptr;
    } else {
        scanDataWillArrive = false;
        if (mImageFile) {
            mImageFile->loadBitmaps(getSourceIdentifier(), main, second, ir, false, false);
            // Nothing is scanned: the scanner lets its device go.
            mImageFile->disconnectScanner();
        }
        // A supplied bitmap did not pass through the loading thread, which is otherwise told to
        // convert. Only the main exposure is converted.
        if (convertToRgb) NqvLoadedColour::toRgb(*main);
    }
    if (input == main) mOwnsExpOne = false;
    if (input == second) mOwnsExpTwo = false;
    if (input == ir) mOwnsIr = false;
    QWriteLocker lock(&mBitmapLock);
    control->setInputBitmap(input);
    return true;
}

// ---- the process list ----

void CqvProcessBase::handleSize(bool finalData)
{
    // The code below edits the lists in mParameters in place, so a second pass in the same run
    // would work on lists already trimmed and extended. The next start clears the flag.
    if (mSizeHandled || !mParameters) return;
    mSizeHandled = true;
    CqvProcessList& list = mParameters->processList;
    CqvFilterSettingsList& filters = mParameters->filterList;
    CqvParameterSet& info = mParameters->bitmapHead.parameterSet();
    const QString tonaquist = QStringLiteral("qvTonaquist");
    const bool raw = mParameters->rawOutput;
    if (finalData && NqvProcessList::hasProcessItem(tonaquist, list)) {
        if (raw) {
            // Raw output is written without the film conversion, but its film texts go with it.
            const CqvParameterSet settings = NqvProcessList::getFilterSettingsFromList(tonaquist, filters);
            // Read before the group is removed, because the settings leave the filter list
            // together with the process item.
            for (const char* key : {"FilmVendor", "FilmBrand", "FilmType"}) {
                CqvQString text;
                settings.getValue(key, text);
                info.setValue(key, text);
            }
            NqvProcessList::removeFilterGroup(tonaquist, list, filters);
        } else {
            // When the conversion stays in the list, the main exposure gets the gamma from the
            // options in place of its own. A gamma of 0 leaves the bitmap as it is.
            const double gamma = CqvSingleton<CqvFilterOptions>::instance().getGamma();
            if (mBmpExpOnePtr && gamma != 0.0) mBmpExpOnePtr->setGamma(float(gamma));
        }
    }
    // Called while the proof and monitor steps are still in the lists, so an override can take
    // them into a chain of its own. Below this line they are gone.
    prepareProgressControl(list, filters);
    for (const char* id : {"qvCMSWorkToProof", "qvCMSProofToWork", "qvCMSWorkToMoni"})
        NqvProcessList::removeFilterGroup(QLatin1String(id), list, filters);

    // Only with final data may the size the scanner delivered replace the wanted one; otherwise
    // the wanted size is used unchanged.
    const CqvSizeT<int> outputSize = finalData
        ? adoptScannedSize("CqvProcessBase::handleSize")
        : CqvSizeT<int>(mParameters->wantedWidth, mParameters->wantedHeight);
    setScalingTo(outputSize, list, filters);

    CqvControl* control = setControlModes(finalData);
    if (!control) return;
    if (!finalData) {
        control->setProcessListAndFilters(list, filters);
    } else {
        removeFilterGroupAllInstances(QStringLiteral("qvMarkErrorsIQLR_"), list, filters);
        removeFilterGroupAllInstances(QStringLiteral("qvMarkErrorsQLR_"), list, filters);
        // Raw output loses the conversion into the working profile here, and addCMSWorkToOut adds
        // none for it further down. The infrared filters are taken out only when an infrared scan
        // was made.
        if (raw) {
            NqvProcessList::removeFilterGroup(QStringLiteral("qvTORM"), list, filters);
            NqvProcessList::removeFilterGroup(QStringLiteral("qvCMSInToWork"), list, filters);
            NqvProcessList::removeFiltersByPrefix(QStringLiteral("qvQLR_"), list, filters);
            if (mParameters->infraredScan)
                NqvProcessList::removeFiltersByPrefix(QStringLiteral("qvIQLRFilter1_"), list, filters);
        }
        // Colour conversion and rotation are added before the lists are shrunk and prepared for
        // in-place filtering, so that both steps see them too.
        addCMSWorkToOut();
        addRotation();
        CqvControl::shrinkProcessListAndFilters(list, filters, true);
        CqvControl::prepareForInPlaceFiltering(list, filters, control->isLegalRectAllowed());
        // Null when the parameters are of another type. There is then no place for pass lists, and
        // the exposures are not scaled in a pass of their own.
        auto* full = dynamic_cast<SqvProcessParameters*>(mParameters);
        if (full) {
            // The pass lists are filled by appending, so a job started again would otherwise
            // collect the scaling step twice.
            full->passProcessList.clear();
            full->passFilterList.clear();
        }
        const QString scaling = QStringLiteral("qvScaling");
        const auto scalingItem = NqvProcessList::findProcessItem(scaling, list);
        if (full && (mBmpExpTwoPtr || mBmpIrPtr) && scalingItem != list.end()) {
            // Every exposure is scaled on its own first, so the later passes align and combine
            // bitmaps of the output size.
            CqvProcessItem item = *scalingItem;
            // The copy becomes the only step of its list, so it must read the control's input and
            // write the control's output instead of images named by neighbouring steps.
            item.setInputImages({CqvQString(CqvControl::inputName)}, false);
            item.setOutputImages({CqvQString(CqvControl::outputName)}, false);
            full->passProcessList.push_back(item);
            for (const auto& entry : filters) {
                CqvQString name;
                entry.second.getValue(NqvProcessList::filterNameKey, name);
                if (name.toQString() == scaling) {
                    full->passFilterList.push_back(entry);
                    break;
                }
            }
            // Scaling leaves the full list once it has been copied, or each exposure would be
            // scaled a second time. The control gets the short list first; the full one waits in
            // the parameters for the later run.
            NqvProcessList::removeFilterGroup(scaling, list, filters);
            if (mBmpExpTwoPtr) addDeepstack();
            control->setProcessListAndFilters(full->passProcessList, full->passFilterList);
        } else {
            // Without a separate scaling pass the alignment is put in front of the scaling and
            // works on the exposures in the size they were scanned.
            if (mBmpExpTwoPtr) addDeepstack();
            control->setProcessListAndFilters(list, filters);
        }
    }
    // The control outlives a single run, so handleSize can reach this line again for the same
    // pair. The unique flag prevents a second connection, which would call the handler twice for
    // each finish.
    connect(control, &CqvControl::signalFinished, this, &CqvProcessBase::slotControlFinished,
        Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}

// Uses the scanner's size when it differs slightly although the resolution is the wanted one,
// which avoids resampling. Wanted 1000x800 at 300 and scanned 1002x799 at 300 gives 1002x799;
// scanned at 600 the output stays 1000x800 and is scaled down.
CqvSizeT<int> CqvProcessBase::adoptScannedSize(const char* where)
{
    CqvSizeT<int> outputSize(mParameters->wantedWidth, mParameters->wantedHeight);
    if (!mBmpExpOnePtr) return outputSize;
    const CqvSizeT<int> scanned(mBmpExpOnePtr->getWidth(), mBmpExpOnePtr->getHeight());
    const double larger = std::max(mBmpExpOnePtr->getResolutionX(), mBmpExpOnePtr->getResolutionY());
    if (truncatedOrZero(larger) != getWantedResolution() || scanned == outputSize) return outputSize;
    qvDebug(QStringLiteral("%1 : Info': Changed output size from wanted %2x%3 to scanner size %4x%5.")
                .arg(QLatin1String(where))
                .arg(outputSize.width)
                .arg(outputSize.height)
                .arg(scanned.width)
                .arg(scanned.height));
    // Written back because addRotation later derives its resolution from the wanted size. With the
    // old numbers the rotation would not match the scaled bitmap.
    mParameters->wantedWidth = scanned.width;
    mParameters->wantedHeight = scanned.height;
    return scanned;
}

CqvControl* CqvProcessBase::setControlModes(bool finalData)
{
    CqvControl* control = getControl();
    if (!control) {
        QV_BADPTR(control);
        return nullptr;
    }
    control->setLowMemoryMode(mParameters->lowMemoryMode);
    control->setPostProcessingMode(finalData);
    return control;
}

// A trailing underscore selects removal by prefix: "qvQLR_" takes out each group whose name begins
// that way. An id without it removes the group of exactly that name.
void CqvProcessBase::removeFilterGroupAllInstances(
    const QString& controlId, CqvProcessList& processList, CqvFilterSettingsList& filters)
{
    if (controlId.endsWith(QLatin1Char('_')))
        NqvProcessList::removeFiltersByPrefix(controlId, processList, filters);
    else
        NqvProcessList::removeFilterGroup(controlId, processList, filters);
}

// Does nothing here; a subclass that runs a second control for previews overrides it.
void CqvProcessBase::prepareProgressControl(const CqvProcessList&, const CqvFilterSettingsList&) { }

// Adds the conversion from the working profile to the output. Match 1 uses the output profile with
// the chosen intent, match 2 the Lab profile with a fixed one, and any other value adds nothing.
// The step is also left out for raw output or when RGB is not the wanted mode.
void CqvProcessBase::addCMSWorkToOut()
{
    if (!mParameters) return;
    CqvParameterSet& info = mParameters->bitmapHead.parameterSet();
    int wantedMode = 0;
    info.getValue("WantedColorMode", wantedMode);
    if (wantedMode != int(EqvColorMode_RGB) || mParameters->rawOutput) return;
    const QString id = QStringLiteral("qvCMSWorkToOut");
    CqvParameterSet settings;
    settings.setValue(NqvProcessList::filterNameKey, id);
    const CqvProfileBase* out = nullptr;
    int newMode = 0;
    int intent = 0;
    if (mParameters->outputMatch == 1) {
        out = &mParameters->outputProfile;
        intent = mParameters->renderingIntent;
        newMode = out->getColorSpace();
    } else if (mParameters->outputMatch == 2) {
        out = &mParameters->labOutputProfile;
        intent = 1;
        newMode = int(EqvColorMode_Lab);
    } else {
        return;
    }
    const CqvProfileBase& in = mParameters->workingProfile;
    // With an unusable profile the result stays in the working space. WantedColorMode is changed
    // only after this test, so it does not announce a conversion that was not added.
    if (!in.isValid() || !out->isValid()) {
        qvDebug(
            "CqvProcessBase::addCMSWorkToOut: Warning, one profile for printing is not valid: in: %i out: %i",
            int(in.isValid()), int(out->isValid()));
        return;
    }
    settings.setValue("InProfile", in);
    settings.setValue("OutProfile", *out);
    settings.setValue("RenderingIntent", intent);
    info.setValue("WantedColorMode", newMode);
    NqvProcessList::insertProcessItem(NqvProcessList::makeDefaultProcessItem(id),
        QLatin1String(NqvProcessList::endMarker), mParameters->processList);
    mParameters->filterList.emplace_back(int(EqvFilterTypeId_CMS), settings);
}

void CqvProcessBase::addDeepstack()
{
    if (!mParameters) return;
    CqvProcessList& list = mParameters->processList;
    const QString id = QStringLiteral("qvAlignmentDeepstack");
    // The alignment is put at the front of the list, so finding it there means it was added before
    // and the call can be repeated without effect.
    if (!list.empty() && list.front().getControlId().toQString() == id) return;
    CqvProcessItem item = NqvProcessList::makeDefaultProcessItem(id);
    std::list<CqvQString> inputs = item.getInputImages();
    // The default item may name the main exposure only. The second one is added by the name under
    // which the control keeps it, since aligning needs both.
    if (inputs.size() < 2) {
        inputs.emplace_back(CqvControl::inputDeepstackName);
        item.setInputImages(inputs, false);
    }
    NqvProcessList::insertProcessItem(item, QLatin1String(NqvProcessList::beginMarker), list);
    int scannerId = 0;
    mParameters->bitmapHead.getParameterSet().getValue("VendorAndScannerID", scannerId);
    if (scannerId == 0) qvDebug("CqvProcessBase::addDeepstack: Warning: No vendor and scanner ID found.");
    CqvParameterSet settings;
    settings.setValue(NqvProcessList::filterNameKey, id);
    settings.setValue("Alignment_AlignmentMethod", 1);
    settings.setValue("General_ScannerID", scannerId);
    // At the front of the filter list, as the item is at the front of the process list.
    mParameters->filterList.emplace_front(int(EqvFilterTypeId_Alignment), settings);
}

void CqvProcessBase::addRotation()
{
    if (!mParameters) return;
    const QString id = QStringLiteral("qvRotation");
    // Taken after adoptScannedSize may have changed the wanted size, so it describes the bitmap
    // after scaling and not the one scanned. 3000 pixels over 10 units give 300, with each axis on
    // its own.
    const QPair<double, double> perUnit = getWantedPixelsPerUnit();
    CqvParameterSet settings;
    settings.setValue(NqvProcessList::filterNameKey, id);
    settings.setValue("RotatedRect", mParameters->scanArea);
    settings.setValue("ImageResolution", doublePairToValueString(perUnit.first, perUnit.second));
    settings.setValue("Factor90CCW", int(mParameters->quarterTurns));
    settings.setValue(
        "FlipHV", std::vector<bool> {mParameters->flipHorizontally, mParameters->flipVertically});
    // An existing step gets the new settings instead of a second one being added, so a changed
    // angle, turn or flip takes effect without turning the picture twice.
    if (NqvProcessList::hasProcessItem(id, mParameters->processList)) {
        NqvProcessList::setFilterSettingsInList(id, mParameters->filterList, settings);
        return;
    }
    NqvProcessList::insertProcessItem(NqvProcessList::makeDefaultProcessItem(id),
        QLatin1String(NqvProcessList::endMarker), mParameters->processList);
    mParameters->filterList.emplace_back(int(EqvFilterTypeId_Rotation), settings);
}

// Makes scaling to the given size the first step of the list. When it is there already, only its
// settings are replaced, in the first entry with the scale type, so that calling this for another
// size does not scale twice.
void CqvProcessBase::setScalingTo(
    const CqvSizeT<int>& size, CqvProcessList& processList, CqvFilterSettingsList& filters)
{
    const QString id = QStringLiteral("qvScaling");
    CqvParameterSet settings;
    settings.setValue(NqvProcessList::filterNameKey, id);
    settings.setValue("FilterNewSizeFull", QVector<QPoint> {QPoint(size.width, size.height)});
    settings.setValue("ScaleInterpolationID", 4);
    settings.setValue("ScaleNyquistCorrectness", true);
    if (!processList.empty() && processList.front().getControlId().toQString() == id) {
        for (auto& entry : filters) {
            if (quint32(entry.first) == quint32(EqvFilterTypeId_Scale)) {
                entry.second = settings;
                return;
            }
        }
        qvDebug("CqvProcessBase::setScalingTo : Error: No filter for process item found!");
        return;
    }
    NqvProcessList::insertProcessItem(
        NqvProcessList::makeDefaultProcessItem(id), QLatin1String(NqvProcessList::beginMarker), processList);
    filters.emplace_front(int(EqvFilterTypeId_Scale), settings);
}

// ---- cancel, waiting, teardown ----

void CqvProcessBase::slotCancelProcess()
{
    if (QThread::currentThread() != thread()) {
        // From a handler on the control's thread, which holds mCancelMutex: the flag is set at
        // once, the rest runs on the main thread once the handler has let the mutex go.
        if (!mCancelled.exchange(true)) {
            // Marks the clean-up as still to be done. slotStartProcess and teardown look at it and
            // do the work themselves when they come first; the queued call then finds it cleared
            // and does nothing.
            mCancelPending = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (mCancelPending) finishCancel();
                },
                Qt::QueuedConnection);
        }
        emit signalClearScannerStatus();
        return;
    }
    // The exchange lets one cancel through per run; a repeated one only clears the scanner status.
    // From here on waitForFirstRows gives up and executeControl starts nothing.
    if (mCancelled.exchange(true)) {
        emit signalClearScannerStatus();
        return;
    }
    emit signalClearScannerStatus();
    finishCancel();
}

void CqvProcessBase::finishCancel()
{
    // The loading threads end before the mutex is taken: stopping them serves the main
    // thread's events, and a handler reached that way must not find the mutex taken.
    mCancelPending = false;
    emit signalStopBitmapLoadingThreads();
    // Waits until a handler holding the mutex has returned. If that handler is polling for the
    // next exposure, it sees mCancelled at its next step, so the wait is short.
    QMutexLocker lock(&mCancelMutex);
    // The flag pairs each connection shown with one signal that it is gone; a run that never
    // showed one sends nothing.
    if (mConnectionShown) {
        mConnectionShown = false;
        emit signalNewConnectionState(getSourceIdentifier(), false, true);
    }
    if (!mControlName.empty()) CqvTaskControl::instance().deactivate(mControlName);
    {
        // A thread that reads the passes' bitmaps (a thumbnail scaled beside the control's run)
        // holds the lock for reading: they go once it is through.
        QWriteLocker bitmapLock(&mBitmapLock);
        // The main exposure goes first here too, because its loading thread fills the other two.
        dropExpOne();
        dropExpTwo();
        dropIr();
    }
    // Stands outside the block above because it takes the same lock for writing itself.
    // QReadWriteLock is not recursive by default, and locking it twice in one thread would block
    // for good.
    releaseControlBitmaps();
    mRunning = false;
}

// Deletes the bitmap only when this process owns it; one that was given to the control is merely
// forgotten. The flags are cleared with the pointer, so nothing takes the dropped exposure for one
// that is still arriving.
void CqvProcessBase::dropBitmap(
    CqvBitmapBase*& bitmap, bool& owns, std::atomic<bool>& arriving, std::atomic<bool>& started)
{
    if (owns) delete bitmap;
    bitmap = nullptr;
    owns = false;
    arriving = false;
    started = false;
}

void CqvProcessBase::dropExpOne()
{
    dropBitmap(mBmpExpOnePtr, mOwnsExpOne, mExpOneArriving, mExpOneStarted);
}

void CqvProcessBase::dropExpTwo()
{
    dropBitmap(mBmpExpTwoPtr, mOwnsExpTwo, mExpTwoArriving, mExpTwoStarted);
}

void CqvProcessBase::dropIr()
{
    dropBitmap(mBmpIrPtr, mOwnsIr, mIrArriving, mIrStarted);
}

void CqvProcessBase::slotWaitingStarted()
{
    setStatus(EqvProcessStatus_waitingForScanner);
}

void CqvProcessBase::slotWaitingFinished(bool connected)
{
    // Only the status changes. No connection has been shown, so a later cancel has none to take
    // back.
    if (!connected) {
        setStatus(EqvProcessStatus_scannerWaitFailed);
        return;
    }
    emit signalInitStatusWidget();
    mConnectionShown = true;
    emit signalNewConnectionState(getSourceIdentifier(), true, false);
    setStatus(EqvProcessStatus_reading);
}

// Polls until the flag is set or the run is cancelled, which it notices within one step. The last
// test lets a cancel win that came together with the rows. It must not run on the main thread,
// where the scan events arrive.
bool CqvProcessBase::waitForFirstRows(const std::atomic<bool>& arrived)
{
    while (!arrived.load()) {
        if (mCancelled.load()) return false;
        QThread::msleep(kWaitStepMs);
    }
    return !mCancelled.load();
}

void CqvProcessBase::releaseControlBitmaps()
{
    CqvControl* control = getControl();
    if (!control) return;
    QWriteLocker lock(&mBitmapLock);
    control->releaseBitmaps();
}

void CqvProcessBase::deleteImageFile()
{
    // Reached after a failed construction and again at teardown; the cleared pointer makes the
    // second call harmless.
    delete mImageFile;
    mImageFile = nullptr;
}

bool CqvProcessBase::executeControl()
{
    // False covers a control already removed and a cancelled run, besides whatever the task
    // control itself reports.
    if (mControlName.empty() || mCancelled.load()) return false;
    return CqvTaskControl::instance().execute(mControlName);
}

// The order matters: disconnecting stops further results, deactivating stops the control, and it
// is removed only once it is idle. The caller's name is cleared at the end, so a second call
// returns at once.
void CqvProcessBase::removeProgressControl(std::string& controlName)
{
    if (controlName.empty()) return;
    CqvTaskControl& tasks = CqvTaskControl::instance();
    if (CqvControl* progress = tasks.getControlByID(controlName))
        QObject::disconnect(progress, nullptr, this, nullptr);
    tasks.deactivate(controlName);
    // A run's handler posts to this object: serve it until the run is over.
    while (tasks.isRunning(controlName)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    tasks.remove(controlName);
    controlName.clear();
}

void CqvProcessBase::teardown()
{
    if (mTornDown) return;
    mTornDown = true;
    // Fetched while the name is still set; after the removal below getControl returns null.
    CqvControl* control = getControl();
    // The subclass is going: its handler must not be called again from the control's thread.
    if (control) QObject::disconnect(control, nullptr, this, nullptr);
    // When the control's thread asked for the cancel, mCancelled is already set and
    // slotCancelProcess would skip the clean-up. The outstanding part is therefore done directly.
    if (mCancelPending)
        finishCancel();
    else
        slotCancelProcess();
    if (!mControlName.empty()) {
        CqvTaskControl& tasks = CqvTaskControl::instance();
        // A handler already under way finishes before the process goes.
        while (tasks.isRunning(mControlName)) {
            // Serving events keeps a handler from waiting for something the main thread has to
            // deliver while the main thread waits for the handler.
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(5);
        }
        tasks.remove(mControlName);
        mControlName.clear();
    }
    // Comes last, after the cancel has stopped the loading threads and the control is gone.
    deleteImageFile();
}
