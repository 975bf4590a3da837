/*
 * Turns stored scan wishes into bitmaps and has a scanner fill them. setParameter writes size,
 * resolution, colour mode, depth and the keyed wishes into m_bitmapInfo. The load methods take
 * that header, or the scanner's own when it is empty, shape bitmaps without storage from it and
 * pass them to startScan directly or through a scan thread. m_scanner, m_bitmapInfo and the list
 * of watched threads are shared by all these paths. A scanner must be set before a load can
 * succeed, and running threads must have stopped before the scanner is deleted, since they hold
 * its pointer.
 */
#include "Files/qvImageFileScan.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvQString.h"
#include "Files/qvFile.h"
#include "Files/qvImageFileScanThread.h"
#include "Image/qvBitmapBase.h"
#include "Scanner/qvScannerBase.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <climits>
#include <memory>

namespace {
// The text names newConnectedScanner, but both scan paths log it too when no scanner is set.
const char* const kObsoleteWarning = "CqvImageFileScan::newConnectedScanner : Warning: Obsolete method. "
                                     "Please use 'tryToSetScanner' instead.";
// The receiver that builds its histogram from 8-bit samples gets them without widening.
const QLatin1String kHistogramReceiver("CqvProcessOriginalHistogramData");
const QLatin1String kScannerScheme("scnr:");

// Pixel-type ids of the scan bitmaps.
constexpr int kRgba8 = 0;
// Also stands in for 1-bit grey where the caller of scanPixelType allows it.
constexpr int kGray8 = 1;
// Holds RGB scans at 8 bits as well, except for the histogram receiver.
constexpr int kRgb16 = 4;
constexpr int kGray16 = 5;

// Selects the typed read and write in storeScanKey. A Pair is two whole numbers kept in one text
// value.
enum class EKind
{
    Pair,
    Number,
    Bool,
    Integer
};

// One row describes one wish, and setParameter, getParameter and both scan paths loop over the
// table, so a new wish needs a row and no further code. The threaded path ignores copiedBySyncScan
// and copies each key except IsHDR.
struct SScanKey
{
    const char* key;
    EKind kind;
    // One double serves all kinds: it is cast to int for Integer, compared with 0 for Bool, and
    // used for both halves of a Pair.
    double defaultValue;
    // A clone gets it through getParameter.
    bool carriedByClone;
    // The synchronous scan hands it to the main bitmap.
    bool copiedBySyncScan;
};

// The wishes a scan carries besides size, resolution, colour mode and depth.
const SScanKey kScanKeys[] = {
    {"ImageOffset", EKind::Pair, 0, true, true},
    {"DeepstackFactor", EKind::Number, 0, true, true},
    {"AdfPrescan", EKind::Bool, 0, false, false},
    {"InfraredScan", EKind::Bool, 0, true, true},
    {"IsHDR", EKind::Bool, 0, true, false},
    {"wantToSkipExpOne", EKind::Bool, 0, true, true},
    {"IsFinalScan", EKind::Bool, 0, false, false},
    {"IsRoDiRU", EKind::Bool, 0, true, true},
    {"ThreeLineScan", EKind::Bool, 0, true, true},
    {"IsSpeedDraft", EKind::Bool, 0, true, true},
    {"MultiImageIndex", EKind::Integer, 1, true, true},
    {"UnitDivisor", EKind::Integer, 0, true, true},
    {"HighestResolutionMaxPixels", EKind::Pair, 0, true, true},
    {"DoAutoFocus", EKind::Integer, 0, true, true},
    {"AutoFocusX", EKind::Number, 0, true, true},
    {"AutoFocusY", EKind::Number, 0, true, true},
    {"DoFixedFocus", EKind::Integer, 0, true, true},
    {"FixedFocusVal", EKind::Number, 0, true, true},
    {"AGBrightnessAmp", EKind::Number, 0, true, true},
    {"AGRedAmp", EKind::Number, 0, true, true},
    {"AGGreenAmp", EKind::Number, 0, true, true},
    {"AGBlueAmp", EKind::Number, 0, true, true},
    {"IsIT8CalibrationScan", EKind::Bool, 0, false, false},
    {"IT8MinimumCalibrationZoomScanResolution", EKind::Number, 0, false, false},
};

// Stored settings are outside input: a token beyond the int range (or not a number) counts as 0.
int truncatedToken(const CqvQString& text, int n)
{
    // Casting a double outside the int range is undefined in C++, so the range is tested first;
    // NaN fails both comparisons and gives 0 too. 12.7 becomes 12, -12.7 becomes -12 and
    // 3000000000 becomes 0.
    const double value = valueTokenToDouble(text, n);
    return value >= double(INT_MIN) && value <= double(INT_MAX) ? int(value) : 0;
}

CqvQString intPairText(int first, int second)
{
    // No separator is added here, so the two numbers stay apart only through what intToValueString
    // writes around each.
    return CqvQString(intToValueString(first).toQString() + intToValueString(second).toQString());
}

// The key from `parameters` in its typed form, or its default when missing.
void storeScanKey(const SScanKey& key, const CqvParameterSet& parameters, CqvParameterSet& stored)
{
    // The scalar cases load the default into the variable before getValue, so a missing key stores
    // the default instead of leaving an older value in place.
    switch (key.kind) {
    case EKind::Pair: {
        CqvQString text;
        parameters.getValue(key.key, text);
        // The pair is rebuilt from its tokens instead of copied as text, so fractions are cut off:
        // 10.9 and 20.2 are stored as 10 and 20.
        stored.setValue(key.key,
            text.isEmpty() ? intPairText(int(key.defaultValue), int(key.defaultValue))
                           : intPairText(truncatedToken(text, 0), truncatedToken(text, 1)));
        break;
    }
    case EKind::Number: {
        double value = key.defaultValue;
        parameters.getValue(key.key, value);
        stored.setValue(key.key, value);
        break;
    }
    case EKind::Bool: {
        bool value = key.defaultValue != 0;
        parameters.getValue(key.key, value);
        stored.setValue(key.key, value);
        break;
    }
    case EKind::Integer: {
        int value = int(key.defaultValue);
        parameters.getValue(key.key, value);
        stored.setValue(key.key, value);
        break;
    }
    }
}

// Moves the value as text whatever its kind. A key missing in the source leaves the target's own
// value untouched.
void copyKey(const CqvParameterSet& from, CqvParameterSet& to, const char* key)
{
    if (!from.contains(key)) return;
    CqvQString text;
    from.getValue(key, text);
    to.setValue(key, text);
}

// A missing key counts as 0; callers take a value above 0 as the wish for a second exposure, which
// needs its own bitmap.
double deepstackFactor(const CqvParameterSet& parameters)
{
    double factor = 0.0;
    parameters.getValue("DeepstackFactor", factor);
    return factor;
}

bool infraredAsked(const CqvParameterSet& parameters)
{
    bool infrared = false;
    parameters.getValue("InfraredScan", infrared);
    return infrared;
}

// The pixel type of a scan bitmap; -1 for the combinations no scan delivers.
int scanPixelType(EqvColorMode mode, int bits, bool oneBitGray, bool fourChannel8)
{
    // Grey depends on the depth: 8 gives kGray8, 16 gives kGray16, and 1 gives kGray8 only with
    // oneBitGray, otherwise -1.
    if (mode == EqvColorMode_Gray) {
        if (bits == 8 || (oneBitGray && bits == 1)) return kGray8;
        return bits == 16 ? kGray16 : -1;
    }
    // RGB never fails. An 8-bit RGB scan gets kRgb16, unless fourChannel8 asks for kRgba8.
    if (mode == EqvColorMode_RGB) return fourChannel8 && bits == 8 ? kRgba8 : kRgb16;
    return -1;
}

// A bitmap of the type without storage: the scanner allocates it from the wanted size.
CqvBitmapBase* newScanBitmap(int pixelType, EqvColorMode mode)
{
    // The null result is how an undeliverable combination reaches the scan paths, which then give
    // up before the scanner is started.
    if (pixelType < 0) return nullptr;
    return createBitmapByPixelType(pixelType, mode, CqvSizeT<int>(0, 0), 0);
}

bool hasArea(const CqvBitmapHead& head)
{
    return head.getWidth() > 0 && head.getHeight() > 0;
}

QPair<double, double> resolutionOf(const CqvBitmapHead& head)
{
    return qMakePair(head.getResolutionX(), head.getResolutionY());
}

// What every extra exposure gets from the header; the infrared one is grey.
void prepareExtraBitmap(CqvBitmapBase& bitmap, const CqvBitmapHead& head, bool isInfrared, bool isNew)
{
    // Replaces the bitmap's whole set, so an extra exposure keeps the wished DeepstackFactor,
    // while loadBitmaps writes 1.0 into the main bitmap.
    bitmap.setParameterSet(head.getParameterSet());
    bitmap.setGamma(head.getGamma());
    // A reused bitmap keeps its legal rectangle and resolution; the remaining fields are rewritten
    // for both kinds.
    if (isNew) {
        bitmap.setLegalRectBottom(0);
        bitmap.setResolution(resolutionOf(head));
    }
    bitmap.setHeadCode(head.getOriginalScanMode());
    bitmap.setColorMode(isInfrared ? EqvColorMode_Gray : head.getColorMode());
    bitmap.setWantedSize(qMakePair(head.getWidth(), head.getHeight()));
}
} // namespace

CqvImageFileScan::CqvImageFileScan(CqvScannerBase* scanner) : m_scanner(scanner) { }

CqvImageFileScan::CqvImageFileScan(const CqvImageFileScan& other) : CqvImageFileBase()
{
    // The copy goes through the parameter set, so wishes not marked carriedByClone fall back to
    // their defaults: an AdfPrescan of true is false in the clone. The const_cast is needed
    // because getParameter is not declared const.
    init();
    CqvParameterSet parameters;
    const_cast<CqvImageFileScan&>(other).getParameter(parameters);
    setParameter(parameters);
}

CqvImageFileScan::~CqvImageFileScan()
{
    mCropRect = CqvRectT<int>();
    // Must come before deleteScanner, because a running scan thread still uses the scanner.
    stopRunningScans();
    deleteScanner();
    m_bitmapInfo.clear(false);
}

// Scanner, wishes and running scans survive this call; init is the one that drops them.
void CqvImageFileScan::resetState() { }

void CqvImageFileScan::init()
{
    // Drops the scanner as well as the wishes, so after init a new one has to be given through
    // tryToSetScanner.
    CqvImageFileBase::init();
    stopRunningScans();
    deleteScanner();
    m_bitmapInfo.clear(false);
}

void CqvImageFileScan::stopRunningScans()
{
    // Every thread is asked to stop before the first wait, so they wind down side by side and not
    // one after another.
    for (const auto& thread : m_threads)
        if (thread) thread->requestStop();
    // The pointer is asked again after every step: serving events may delete a main bitmap and
    // with it its thread.
    for (const auto& thread : m_threads) {
        while (thread && !thread->wait(100)) QCoreApplication::processEvents();
        if (thread) static_cast<void>(thread->hasEnded());
    }
    // Empties only the list of watching pointers; no thread object is deleted here.
    m_threads.clear();
}

void CqvImageFileScan::deleteScanner()
{
    // Deleting null is harmless, and the reset to null matters because the other methods test
    // m_scanner to know whether a scanner is there.
    delete m_scanner;
    m_scanner = nullptr;
}

bool CqvImageFileScan::tryToSetScanner(QObject* scanner)
{
    // The cast gives null both for a null argument and for an object of another type. A refused
    // object stays with the caller; an accepted one is later deleted by this class.
    auto* typed = qobject_cast<CqvScannerBase*>(scanner);
    if (m_scanner || !typed) return false;
    m_scanner = typed;
    return true;
}

CqvBitmapBase* CqvImageFileScan::loadThumbnail(const QString& path, qint64 offset)
{
    // There is no cheaper preview path: asking for a thumbnail runs a complete synchronous scan
    // with the stored wishes.
    return loadBitmap(path, offset);
}

CqvBitmapHead CqvImageFileScan::loadImageInformation(CqvFile* file, qint64 offset)
{
    // Only the name is taken from the file object, which must not be null; its content and the
    // offset play no part.
    return loadImageInformation(file->fileName(), offset);
}

CqvBitmapHead CqvImageFileScan::loadImageInformation(const QString&, qint64)
{
    if (!m_scanner) return CqvBitmapHead();
    // The path is ignored. What the scanner reports is asked for the mode that setParameter stored
    // from ActiveScannerMode.
    return m_scanner->getScannerInformation(nullptr, m_bitmapInfo.getOriginalScanMode());
}

CqvBitmapBase* CqvImageFileScan::loadBitmap(CqvFile* file, qint64 offset)
{
    return loadBitmap(file->fileName(), offset);
}

CqvBitmapBase* CqvImageFileScan::loadBitmap(const QString& path, qint64)
{
    // Passes no extra bitmaps, so a stored DeepstackFactor above 0 or an InfraredScan wish makes
    // this load return null.
    return scanIntoBitmap(path, nullptr, nullptr);
}

CqvBitmapBase* CqvImageFileScan::loadBitmapThread(const QString& path, qint64, QObject* receiver,
    CqvBitmapBase* bitmap, CqvBitmapBase* bitmapIR, bool forceRgb)
{
    // The infrared bitmap goes in twice, as target and as given bitmap, so it is treated as reused
    // and keeps its resolution. No bitmap for a second exposure is passed, so a DeepstackFactor
    // above 0 ends in null.
    return scanThreaded(path, nullptr, bitmapIR, receiver, bitmap, bitmapIR, forceRgb);
}

bool CqvImageFileScan::saveBitmap(const QString&, const CqvBitmapBase&)
{
    return false;
}

CqvBitmapHead CqvImageFileScan::chooseHeader(const QString& path)
{
    // The result is a copy, so the caller's header stays fixed while it prepares the scan. Without
    // stored wishes the scanner is asked anew on each call.
    if (m_bitmapInfo.isEmpty()) return loadImageInformation(path, 0);
    return m_bitmapInfo;
}

CqvBitmapBase* CqvImageFileScan::scanIntoBitmap(
    const QString& path, CqvBitmapBase* bitmapHigh, CqvBitmapBase* bitmapIR)
{
    const CqvBitmapHead head = chooseHeader(path);
    if (!hasArea(head)) return nullptr;
    if (!m_scanner) {
        qvDebug(kObsoleteWarning);
        return nullptr;
    }
    // With both flags false, 1-bit grey is refused here and 8-bit RGB becomes kRgb16. The
    // unique_ptr frees the bitmap on each early return below.
    std::unique_ptr<CqvBitmapBase> bitmap(newScanBitmap(
        scanPixelType(head.getColorMode(), head.getBitsPerChannel(), false, false), head.getColorMode()));
    if (!bitmap) return nullptr;
    bitmap->setResolution(resolutionOf(head));
    bitmap->setHeadCode(head.getOriginalScanMode());
    bitmap->setLegalRectBottom(0);
    // The scanner allocates its target from the wanted size.
    bitmap->setWantedSize(qMakePair(head.getWidth(), head.getHeight()));
    // Wishes are merged into the set the bitmap already has and written back; keys not marked for
    // this path, such as IsHDR, stay behind.
    CqvParameterSet parameters = bitmap->getParameterSet();
    for (const SScanKey& key : kScanKeys)
        if (key.copiedBySyncScan) copyKey(head.getParameterSet(), parameters, key.key);
    bitmap->setParameterSet(parameters);

    const CqvParameterSet& wishes = head.getParameterSet();
    // An asked-for exposure without a target ends the load before the scanner is touched. The
    // caller keeps ownership of the extra bitmaps it passed.
    if ((deepstackFactor(wishes) > 0.0 && !bitmapHigh) || (infraredAsked(wishes) && !bitmapIR))
        return nullptr;
    if (bitmapHigh) prepareExtraBitmap(*bitmapHigh, head, false, true);
    if (bitmapIR) prepareExtraBitmap(*bitmapIR, head, true, true);

    // Runs on the calling thread. On failure the main bitmap is freed, while the extra ones remain
    // with the caller.
    if (!m_scanner->startScan(bitmap.get(), nullptr, bitmapHigh, bitmapIR)) {
        CqvSingleton<CqvLogFile>::instance().logIfError(5);
        return nullptr;
    }
    return bitmap.release();
}

CqvBitmapBase* CqvImageFileScan::scanThreaded(const QString& path, CqvBitmapBase* bitmapHigh,
    CqvBitmapBase* bitmapIR, QObject* receiver, CqvBitmapBase* givenBitmap, CqvBitmapBase* givenBitmapIR,
    bool forceRgb)
{
    const CqvBitmapHead head = chooseHeader(path);
    if (!hasArea(head)) return nullptr;
    if (!m_scanner) {
        qvDebug(kObsoleteWarning);
        return nullptr;
    }
    // Owns the main bitmap only when it is created here; a given bitmap is not deleted on the
    // failure paths of this method.
    std::unique_ptr<CqvBitmapBase> made;
    CqvBitmapBase* bitmap = givenBitmap;
    if (!bitmap) {
        const EqvColorMode mode = forceRgb ? EqvColorMode_RGB : head.getColorMode();
        const bool histogram = receiver && receiver->objectName() == kHistogramReceiver;
        // Unlike the synchronous path this one accepts 1-bit grey, as kGray8. With forceRgb a grey
        // header at 8 bits gives kRgb16, or kRgba8 for the histogram receiver.
        made.reset(newScanBitmap(scanPixelType(mode, head.getBitsPerChannel(), true, histogram), mode));
        if (!made) return nullptr;
        bitmap = made.get();
    }
    // This call writes the header's colour mode into the bitmap, so a forced RGB mode has to be
    // set after it.
    if (!loadBitmaps(path, bitmap, bitmapHigh, bitmapIR, !givenBitmap, !givenBitmapIR)) return nullptr;
    // Before the scan starts: the scanner allocates by this colour mode.
    if (forceRgb) bitmap->setColorMode(EqvColorMode_RGB);

    // A plain pointer until the bitmap takes the thread below, so a failure in between must delete
    // it by hand.
    auto* thread = new CqvImageFileScanThread(m_scanner, bitmap, bitmapHigh, bitmapIR, false, false);
    if (receiver) {
        // Qt lets an object be moved only from the thread it currently lives in, which holds here
        // because it was just created.
        if (thread->thread() != receiver->thread()) thread->moveToThread(receiver->thread());
        // Connections by name are checked at run time, so a receiver lacking this slot makes
        // connect return false. Being queued, progress arrives only while the receiver's thread
        // runs an event loop.
        const bool progress = QObject::connect(thread, SIGNAL(signalNewImageData(int, QString)), receiver,
            SLOT(slotNewImageData(int, QString)), Qt::QueuedConnection);
        // Direct, so the stop slot runs at once in the emitting thread and does not wait for an
        // event loop in the scan thread.
        const bool stop = progress
            && QObject::connect(receiver, SIGNAL(signalStopBitmapLoadingThreads()), thread,
                SLOT(slotDoExitThread()), Qt::DirectConnection);
        if (!stop) {
            delete thread;
            CqvSingleton<CqvLogFile>::instance().logIfError(26);
            return nullptr;
        }
    }
    bitmap->setAuxObject(thread);
    // Entries turn null when a bitmap is deleted together with its thread; removing them keeps the
    // list from growing with each scan.
    m_threads.erase(
        std::remove_if(m_threads.begin(), m_threads.end(), [](const auto& t) { return t.isNull(); }),
        m_threads.end());
    m_threads.emplace_back(thread);
    // Started last, when both the bitmap and m_threads know the thread, so stopRunningScans can
    // reach it from its first moment.
    thread->start();
    // Does nothing for a given bitmap. The caller receives the bitmap while the scan may still be
    // filling it.
    made.release();
    return bitmap;
}

// The three pointer arguments must not be null themselves, though the bitmaps they point to may
// be.
void CqvImageFileScan::loadBmpsThread(const QString& path, QObject* process, CqvBitmapBase** bitmap,
    CqvBitmapBase** bitmapHigh, CqvBitmapBase** bitmapIR, bool forceRgb)
{
    // A bitmap without storage holds nothing worth keeping.
    CqvBitmapBase* givenBitmap = *bitmap && (*bitmap)->isLegal() ? *bitmap : nullptr;
    CqvBitmapBase* givenBitmapIR = *bitmapIR && (*bitmapIR)->isLegal() ? *bitmapIR : nullptr;
    if (!givenBitmap) delete *bitmap;
    if (!givenBitmapIR) delete *bitmapIR;
    // The second exposure is not reused even when it has storage; a new one is made below if it is
    // wished.
    delete *bitmapHigh;
    *bitmap = givenBitmap;
    *bitmapIR = givenBitmapIR;
    *bitmapHigh = nullptr;
    // Deletes reused bitmaps too, so after a failure no other pointer to a bitmap that was passed
    // in may be used.
    const auto dropAll = [&] {
        delete *bitmap;
        delete *bitmapHigh;
        delete *bitmapIR;
        *bitmap = *bitmapHigh = *bitmapIR = nullptr;
    };
    // Without stored wishes nothing is scanned, whereas the other load methods would fall back on
    // the scanner's own header.
    if (m_bitmapInfo.isEmpty()) {
        dropAll();
        return;
    }
    const CqvParameterSet& wishes = m_bitmapInfo.getParameterSet();
    double factor = deepstackFactor(wishes);
    const bool infrared = infraredAsked(wishes);
    if (factor < 0.0 || factor > 4.0) {
        qvDebug("GqvParam_Warning: CqvImageFileScan::loadBmpsThread error: factorDeepstack input not valid!");
        factor = 0.0;
    }
    if (factor > 0.0) {
        // Of the main image's type, which is the reused bitmap's or the one the scan will make.
        const EqvColorMode mode = givenBitmap ? givenBitmap->getColorMode()
                                              : (forceRgb ? EqvColorMode_RGB : m_bitmapInfo.getColorMode());
        // The reused bitmap's depth wins over the wish: a 16-bit grey bitmap gets a 16-bit partner
        // even if the header says 8.
        const int bits = givenBitmap ? givenBitmap->getBitsPerChannel() : m_bitmapInfo.getBitsPerChannel();
        *bitmapHigh = newScanBitmap(scanPixelType(mode, bits, false, false), mode);
    }
    // A reused infrared bitmap is kept as it is. Otherwise a depth of 8 gives kGray8 and any other
    // depth kGray16.
    if (infrared && !*bitmapIR)
        *bitmapIR
            = newScanBitmap(m_bitmapInfo.getBitsPerChannel() == 8 ? kGray8 : kGray16, EqvColorMode_Gray);

    // A null givenBitmapIR next to a set *bitmapIR tells scanThreaded that the infrared bitmap is
    // new and needs its resolution set.
    CqvBitmapBase* scanned
        = scanThreaded(path, *bitmapHigh, *bitmapIR, process, givenBitmap, givenBitmapIR, forceRgb);
    // After a failure *bitmap still holds the reused bitmap or null, so dropAll cannot free a
    // second time what scanThreaded made and freed itself.
    if (scanned) *bitmap = scanned;
    if (!scanned || (factor > 0.0 && !*bitmapHigh) || (infrared && !*bitmapIR)) dropAll();
}

bool CqvImageFileScan::loadBitmaps(const QString& path, CqvBitmapBase* bitmap, CqvBitmapBase* bitmapHigh,
    CqvBitmapBase* bitmapIR, bool bitmapIsNew, bool bitmapIRIsNew)
{
    // Prepares the bitmaps' header fields only; no scan is started here.
    const CqvBitmapHead head = chooseHeader(path);
    const CqvParameterSet& wishes = head.getParameterSet();
    if (bitmap) {
        bitmap->setWantedSize(qMakePair(head.getWidth(), head.getHeight()));
        bitmap->setColorMode(head.getColorMode());
        bitmap->setHeadCode(head.getOriginalScanMode());
        if (bitmapIsNew) {
            bitmap->setLegalRectBottom(0);
            bitmap->setResolution(resolutionOf(head));
        }
        CqvParameterSet parameters = bitmap->getParameterSet();
        for (const SScanKey& key : kScanKeys)
            if (qstrcmp(key.key, "IsHDR") != 0) copyKey(wishes, parameters, key.key);
        // The main bitmap is always the first exposure.
        parameters.setValue("DeepstackFactor", 1.0);
        bitmap->setParameterSet(parameters);
    }
    // By now the main bitmap has already been changed, so a false result does not leave a reused
    // one as it was.
    if ((deepstackFactor(wishes) > 0.0 && !bitmapHigh) || (infraredAsked(wishes) && !bitmapIR)) return false;
    if (bitmapHigh) prepareExtraBitmap(*bitmapHigh, head, false, true);
    if (bitmapIR) prepareExtraBitmap(*bitmapIR, head, true, bitmapIRIsNew);
    return true;
}

void CqvImageFileScan::setParameter(const CqvParameterSet& parameters)
{
    CqvImageFileBase::setParameter(parameters);
    CqvQString text;
    if (parameters.contains("ImageSize")) {
        QPair<int, int> size(0, 0);
        parameters.getValue("ImageSize", size);
        m_bitmapInfo.setSize(size.first, size.second);
    }
    const bool hasResolution = parameters.contains("ImageResolution");
    if (hasResolution) {
        parameters.getValue("ImageResolution", text);
        m_bitmapInfo.setResolutionUnchecked(valueTokenToDouble(text, 0), valueTokenToDouble(text, 1));
    }
    // Written as a negated comparison so that NaN fails as well. One bad value resets both: 300 by
    // 0.5 becomes 72 by 72. The test also runs when the set has no resolution, which gives a fresh
    // header a usable one, and then logs nothing.
    if (!(m_bitmapInfo.getResolutionX() >= 1.0 && m_bitmapInfo.getResolutionY() >= 1.0)) {
        m_bitmapInfo.setResolutionUnchecked(72.0, 72.0);
        if (hasResolution)
            qvDebug(
                "CqvImageFileScan::setParameter() this->mBitmapInfo.mResolution had to be reset to 72.0.");
    }
    if (parameters.contains("ImageColorMode")) {
        int mode = 0;
        parameters.getValue("ImageColorMode", mode);
        // A mode of 0 keeps the current colour mode silently; 2, negative numbers and anything
        // above 7 keep it with a message.
        if (mode == 1)
            m_bitmapInfo.setColorMode(EqvColorMode_Gray);
        else if (mode >= 3 && mode <= 6)
            m_bitmapInfo.setColorMode(EqvColorMode_RGB);
        else if (mode == 7) {
            qvDebug("CqvImageFileScan::setParameter : Warning: Dismissing alpha channel!");
            m_bitmapInfo.setColorMode(EqvColorMode_RGB);
        } else if (mode != 0)
            qvDebug("CqvImageFileScan::setParameter : Error: Unsupported color mode!");
    }
    // Starts from the current value, so a missing key changes nothing. Clamping comes before the
    // narrowing cast: 300 becomes 255, where the bare cast would wrap to 44.
    const auto byte = [&](const char* key, uint8_t& value) {
        int number = value;
        parameters.getValue(key, number);
        value = uint8_t(qBound(0, number, 255));
    };
    uint8_t bits = m_bitmapInfo.getBitsPerChannel();
    byte("ImageBitDepth", bits);
    m_bitmapInfo.setBitsPerChannel(bits);
    uint8_t planes = m_bitmapInfo.getChannelCount();
    byte("ImagePlanes", planes);
    m_bitmapInfo.setChannelCount(planes);
    int scannerMode = m_bitmapInfo.getOriginalScanMode();
    parameters.getValue("ActiveScannerMode", scannerMode);
    m_bitmapInfo.setOriginalScanMode(scannerMode);
    // Runs over the whole table, so a set that names only a few wishes puts the others back to
    // their defaults, while size, colour mode and depth keep earlier values.
    for (const SScanKey& key : kScanKeys) storeScanKey(key, parameters, m_bitmapInfo.parameterSet());
}

void CqvImageFileScan::getParameter(CqvParameterSet& parameters)
{
    CqvImageFileBase::getParameter(parameters);
    const CqvParameterSet& stored = m_bitmapInfo.getParameterSet();
    // Uses the key names setParameter reads, so that the copy constructor can feed this set
    // straight back in.
    parameters.setValue("ImageSize", intPairText(m_bitmapInfo.getWidth(), m_bitmapInfo.getHeight()));
    parameters.setValue("ImageResolution",
        doublePairToValueString(m_bitmapInfo.getResolutionX(), m_bitmapInfo.getResolutionY()));
    parameters.setValue("ImageColorMode", int(m_bitmapInfo.getColorMode()));
    parameters.setValue("ImageBitDepth", int(m_bitmapInfo.getBitsPerChannel()));
    parameters.setValue("ImagePlanes", int(m_bitmapInfo.getChannelCount()));
    parameters.setValue("ActiveScannerMode", m_bitmapInfo.getOriginalScanMode());
    for (const SScanKey& key : kScanKeys)
        if (key.carriedByClone) copyKey(stored, parameters, key.key);
}

CqvImageFileBase* CqvImageFileScan::clone()
{
    // The caller owns the copy, whose scans return null until tryToSetScanner has given it a
    // scanner.
    return new CqvImageFileScan(*this);
}

void CqvImageFileScan::disconnectScanner()
{
    // The scanner stays set and owned, so later loads still use it.
    if (m_scanner) m_scanner->disconnect();
}

bool CqvImageFileScan::scannerHook1(int value)
{
    return m_scanner && m_scanner->scannerHook1(value);
}

bool CqvImageFileScan::scannerHook2()
{
    return m_scanner && m_scanner->scannerHook2();
}

bool CqvImageFileScan::scannerHook3()
{
    return m_scanner && m_scanner->scannerHook3();
}

bool CqvImageFileScan::newConnectedScanner(const QString&, int, int)
{
    // All three arguments are ignored.
    if (m_scanner) return m_scanner->ejectFilm();
    qvDebug(kObsoleteWarning);
    return false;
}

std::vector<CqvQString> CqvImageFileScan::getExtensions()
{
    // One empty entry, not an empty list; a scan source is recognised by its path prefix instead.
    return {CqvQString()};
}

bool CqvImageFileScan::isFileOfType(const QString& path, const unsigned char*)
{
    // The header bytes are not read, so they may be null. The case counts: a path starting with
    // "SCNR:" does not match.
    return path.startsWith(kScannerScheme, Qt::CaseSensitive);
}

bool CqvImageFileScan::canSave()
{
    return false;
}

bool CqvImageFileScan::supports16Bit()
{
    return false;
}

bool CqvImageFileScan::isScanSource()
{
    return true;
}

bool CqvImageFileScan::supportsColorMode(EqvColorMode mode)
{
    return mode == EqvColorMode_RGB;
}
