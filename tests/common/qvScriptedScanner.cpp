/*
 * Plays a scanner for tests: it fills bitmaps with computable samples and answers the hardware
 * hooks from a script. A scan allocates each target, writes the main pass strip by strip and the
 * other passes whole, while two semaphores let a test hold strips back and wait for finished ones.
 * Most hooks count the call, store its arguments, run the script's callback and then return the
 * scripted answer. The factory gives each new scanner a copy of the current script and one shared,
 * mutex-guarded calls record, which therefore outlives the single scanner.
 */
#include "qvScriptedScanner.h"

#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"
#include "Image/qvBitmapDispatch.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QMutexLocker>

#include <algorithm>

namespace {
// Writes or compares the rows of one pass; false at the first differing sample.
bool visitGradient(CqvBitmapBase& bitmap, CqvScriptedScanner::EPass pass, int firstRow, int endRow, bool write,
    QString* why, const std::function<int(int, int, int, int)>* picture = nullptr)
{
    // The generic lambda is compiled for each pixel type, so one loop serves all sample widths and
    // channel counts.
    return NqvBitmapDispatch::withIdTypedBitmap(&bitmap, false, [&](auto* typed) {
        using Pixel = typename std::remove_pointer_t<decltype(typed)>::Pixel;
        using Sample = typename Pixel::SampleType;
        const int width = typed->getWidth();
        for (int y = firstRow; y < endRow; ++y) {
            Pixel* row = typed->getLineRef(y).get();
            if (!row) {
                if (why) *why = QStringLiteral("row %1 missing").arg(y);
                return false;
            }
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < Pixel::channels; ++c) {
                    // A null pointer and an empty function both fall back to the gradient. The
                    // cast to Sample happens before writing and before comparing, so both sides go
                    // through the same conversion.
                    const Sample expected = Sample(picture && *picture
                            ? (*picture)(x, y, c, int(Pixel::maxValue))
                            : CqvScriptedScanner::expectedSample(pass, x, y, c, Pixel::maxValue));
                    if (write) {
                        row[x][c] = expected;
                    } else if (row[x][c] != expected) {
                        if (why)
                            *why = QStringLiteral("pass %1 at %2,%3 channel %4: %5, expected %6")
                                       .arg(int(pass))
                                       .arg(x)
                                       .arg(y)
                                       .arg(c)
                                       .arg(double(row[x][c]))
                                       .arg(double(expected));
                        return false;
                    }
                }
        }
        return true;
    });
}
} // namespace

QStringList SqvScannerCalls::order() const
{
    // The returned copy is made before the lock is released, so a test can read the list while
    // scan threads append to it.
    QMutexLocker lock(&mMutex);
    return mOrder;
}

void SqvScannerCalls::lastFilmstripMove(double* offsetX, double* offsetY, bool* moveLeft) const
{
    // One lock covers all three values, so they come from the same move. Null pointers are
    // skipped.
    QMutexLocker lock(&mMutex);
    if (offsetX) *offsetX = mOffsetX;
    if (offsetY) *offsetY = mOffsetY;
    if (moveLeft) *moveLeft = mMoveLeft;
}

QList<QRectF> SqvScannerCalls::lastThumbnailPositionRects() const
{
    QMutexLocker lock(&mMutex);
    return mPositionRects;
}

void SqvScannerCalls::record(const char* hook)
{
    QMutexLocker lock(&mMutex);
    // The list stores its own string, so the caller's pointer isn't kept.
    mOrder << QLatin1String(hook);
}

void SqvScannerCalls::recordFilmstripMove(double offsetX, double offsetY, bool moveLeft)
{
    QMutexLocker lock(&mMutex);
    mOffsetX = offsetX;
    mOffsetY = offsetY;
    mMoveLeft = moveLeft;
}

void SqvScannerCalls::recordThumbnailPositionRects(const QList<QRectF>& rects)
{
    QMutexLocker lock(&mMutex);
    mPositionRects = rects;
}

// m_calls is never null after construction, which calls() and the hooks rely on when they
// dereference it.
CqvScriptedScanner::CqvScriptedScanner(
    const CqvBitmapHead& information, const SqvScannerScript& script, std::shared_ptr<SqvScannerCalls> calls)
    : m_information(information), m_script(script),
      m_calls(calls ? std::move(calls) : std::make_shared<SqvScannerCalls>())
{
    ++m_calls->made;
}

CqvScriptedScanner::~CqvScriptedScanner()
{
    ++m_calls->deleted;
}

void CqvScriptedScanner::enter(const char* hook, int value)
{
    // Arguments are stored by the hooks before they come here, and the name is recorded before the
    // callback runs, so whileIn already sees the current call. The record's mutex is free again by
    // then, so the callback may call order() without a deadlock.
    m_calls->record(hook);
    if (m_script.whileIn) m_script.whileIn(hook, value);
}

// Samples depend only on the arguments, so a check needs no stored reference. For Main at x 1, y
// 2, channel 0 the sum is 37 + 202 = 239, times 13 is 3107, which gives 35 for a maximum of 255.
// HighExposure at the same place gives 8158 * 13 = 106054 and so 70. The long long arithmetic
// keeps the products and maxValue + 1 from overflowing an int.
int CqvScriptedScanner::expectedSample(EPass pass, int x, int y, int channel, int maxValue)
{
    const long long value = 37LL * x + 101LL * y + 4099LL * channel + 7919LL * int(pass);
    return int((value * 13) % (maxValue + 1LL));
}

bool CqvScriptedScanner::matchesGradient(
    const CqvBitmapBase& bitmap, EPass pass, int firstRow, int endRow, QString* why)
{
    // The cast only satisfies the shared visitor's signature; with write false no sample is
    // changed.
    return visitGradient(const_cast<CqvBitmapBase&>(bitmap), pass, firstRow, endRow, false, why);
}

void CqvScriptedScanner::releaseStrips(int count)
{
    m_gate.release(count);
}

bool CqvScriptedScanner::waitForStrips(int count, int timeoutMs)
{
    // Taking the permits and giving them back makes the count cumulative: after waitForStrips(2),
    // waitForStrips(3) needs one more strip, not three.
    if (!m_stripsDone.tryAcquire(count, timeoutMs)) return false;
    // Counted in all, not consumed.
    m_stripsDone.release(count);
    return true;
}

void CqvScriptedScanner::disconnect()
{
    ++m_disconnectCalls;
}

bool CqvScriptedScanner::connect()
{
    return true;
}

bool CqvScriptedScanner::isConnected()
{
    return true;
}

bool CqvScriptedScanner::isScannerInUse(const CqvScannerInfo&)
{
    return false;
}

CqvBitmapHead CqvScriptedScanner::getScannerInformation(const std::atomic<bool>*, int activeScannerMode)
{
    ++m_informationCalls;
    m_lastInformationMode = activeScannerMode;
    return m_information;
}

bool CqvScriptedScanner::ejectFilm()
{
    // Counted twice on purpose of scope: the first counter belongs to this scanner, the second to
    // all scanners sharing the record.
    ++m_ejectFilmCalls;
    ++m_calls->ejectFilm;
    enter("ejectFilm", 0);
    return m_script.hookAnswer;
}

bool CqvScriptedScanner::autoFocus(SqvFocusInfo& request, int activeScannerMode)
{
    ++m_calls->autoFocus;
    m_calls->lastAutoFocusMode = activeScannerMode;
    enter("autoFocus", activeScannerMode);
    return m_script.autoFocus ? m_script.autoFocus(request, activeScannerMode) : false;
}

bool CqvScriptedScanner::prepareNextFilm(int value)
{
    ++m_calls->prepareNextFilm;
    m_calls->lastFilmValue = value;
    enter("prepareNextFilm", value);
    return m_script.prepareNextFilmAnswer;
}

bool CqvScriptedScanner::preparePreviousFilm(int value)
{
    ++m_calls->preparePreviousFilm;
    m_calls->lastFilmValue = value;
    enter("preparePreviousFilm", value);
    return m_script.preparePreviousFilmAnswer;
}

bool CqvScriptedScanner::calibrate()
{
    ++m_calls->calibrate;
    enter("calibrate", 0);
    return m_script.calibrateAnswer;
}

bool CqvScriptedScanner::scanOverviewImage(const QList<QRectF>& positions, int index, int activeScannerMode,
    QList<QImage>* images, QList<QRectF>* positionRects, const std::atomic<bool>* cancelFlag)
{
    ++m_calls->scanOverviewImage;
    m_calls->lastOverviewIndex = index;
    m_calls->lastOverviewMode = activeScannerMode;
    // A cancel that comes while the image is scanned lets it finish, as a magazine does.
    const bool cancelledBefore = cancelFlag && cancelFlag->load();
    enter("scanOverviewImage", index);
    // A call cancelled beforehand is still counted and still runs whileIn; it only appends
    // nothing.
    if (cancelledBefore) return false;
    // With three positions, all-at-once mode visits slots 0, 1 and 2 whatever the index; otherwise
    // index 1 visits slot 1 alone.
    const int first = m_script.overviewAllAtOnce ? 0 : index;
    const int end = m_script.overviewAllAtOnce ? int(positions.size()) : index + 1;
    for (int slot = first; slot < end; ++slot) {
        QImage image;
        if (slot >= 0 && slot < m_script.overviewImages.size()) {
            // A null image in the list doesn't fall back to the grey picture; its slot is skipped
            // below.
            image = m_script.overviewImages.at(slot);
        } else if (m_script.overviewSize.isValid()) {
            image = QImage(m_script.overviewSize, QImage::Format_RGB32);
            image.fill(QColor(128, 128, 128));
        }
        // Skipping before both appends keeps images and rectangles paired when the caller passes
        // both lists.
        if (image.isNull()) continue;
        if (images) images->append(image);
        if (positionRects)
            positionRects->append(slot >= 0 && slot < positions.size() ? positions.at(slot) : QRectF());
        if (m_script.updatesOverview) emit signalUpdateThumbnailOverview();
    }
    return m_script.overviewAnswer;
}

void CqvScriptedScanner::moveToFilmPosition(int position, bool)
{
    ++m_calls->moveToFilmPosition;
    m_calls->lastFilmPosition = position;
    enter("moveToFilmPosition", position);
}

void CqvScriptedScanner::setThumbnailPositionRects(const QList<QRectF>& positionRects)
{
    ++m_calls->setThumbnailPositionRects;
    m_calls->recordThumbnailPositionRects(positionRects);
    enter("setThumbnailPositionRects", int(positionRects.size()));
}

SqvScannerCaps CqvScriptedScanner::getScannerCaps(int)
{
    ++m_calls->getScannerCaps;
    // The index comes from the shared record, so a new scanner continues the sequence. With two
    // entries, reads 0, 1, 2 get entries 0, 1, 1.
    const int read = m_calls->nextCapsIndex();
    enter("getScannerCaps", read);
    const QList<SqvScannerCaps>& sequence = m_script.capsSequence;
    // Must come before the clamp, which would yield index -1 for an empty list.
    if (sequence.isEmpty()) return SqvScannerCaps();
    return sequence.at(std::min(read, int(sequence.size()) - 1));
}

bool CqvScriptedScanner::unlockDevice()
{
    ++m_calls->unlockDevice;
    enter("unlockDevice", 0);
    return m_script.unlockAnswer;
}

bool CqvScriptedScanner::setMagazineSettings(int currentPosition, bool rotaryMagazine)
{
    ++m_calls->setMagazineSettings;
    m_calls->lastMagazinePosition = currentPosition;
    m_calls->lastRotaryMagazine = rotaryMagazine;
    enter("setMagazineSettings", currentPosition);
    return m_script.magazineAnswer;
}

int CqvScriptedScanner::getImageCount()
{
    ++m_calls->getImageCount;
    enter("getImageCount", 0);
    return m_script.imageCount;
}

bool CqvScriptedScanner::moveFilmstrip(double offsetX, double offsetY, bool moveLeft)
{
    ++m_calls->moveFilmstrip;
    m_calls->recordFilmstripMove(offsetX, offsetY, moveLeft);
    enter("moveFilmstrip", 0);
    return m_script.filmstripAnswer;
}

// The three numbered hooks bypass enter(): they don't appear in order() and don't run whileIn.
bool CqvScriptedScanner::scannerHook1(int value)
{
    ++m_hookCalls;
    m_lastHook1Value = value;
    return m_script.hookAnswer;
}

bool CqvScriptedScanner::scannerHook2()
{
    ++m_hookCalls;
    return m_script.hookAnswer;
}

bool CqvScriptedScanner::scannerHook3()
{
    ++m_hookCalls;
    return m_script.hookAnswer;
}

// The result is false with or without the signal, so callers can return it directly.
bool CqvScriptedScanner::fail(const QString& text)
{
    if (m_script.reportsFailure) emit signalNewImageData(kCodeScanFailed, text);
    return false;
}

bool CqvScriptedScanner::allocate(CqvBitmapBase& bitmap)
{
    // Size and mode are read before createBitmap, since allocating clears the wanted size that is
    // set again below.
    const QPair<int, int> wanted = bitmap.getWantedSize();
    const EqvColorMode mode = bitmap.getColorMode();
    if (!bitmap.createBitmap(CqvSizeT<int>(wanted.first, wanted.second), mode, 0)) return false;
    bitmap.setWantedSize(wanted);
    bitmap.setLegalRectBottom(0);
    return true;
}

bool CqvScriptedScanner::startScan(CqvBitmapBase* target, const std::atomic<bool>* stopFlag,
    CqvBitmapBase* multiExposure, CqvBitmapBase* infrared)
{
    ++m_calls->startScan;
    // Runs before the scan looks at any stop condition, so it is called even for a scan that stops
    // at once.
    if (m_script.onStartScan && target) m_script.onStartScan(target->headRef());
    if (m_script.announcesConnection) emit signalConnectorWaitingFinished(true);
    const bool result = scan(target, stopFlag, multiExposure, infrared);
    // Reached on every return path of scan(), so stopped and failed scans count too.
    ++m_scansEnded;
    return result;
}

bool CqvScriptedScanner::scan(CqvBitmapBase* target, const std::atomic<bool>* stopFlag,
    CqvBitmapBase* multiExposure, CqvBitmapBase* infrared)
{
    const auto stopped = [stopFlag] { return stopFlag && stopFlag->load(); };
    // A stop is reported as true; false is kept for failures. Without a stop flag only the script
    // can stop the scan.
    if (m_script.stoppedAtStart || stopped()) return true;
    if (!target || !allocate(*target)) return fail(QStringLiteral("Error from image loader"));
    const int height = target->getHeight();
    // A strip height of 0 or less would keep the loop below from advancing.
    const int strip = std::max(1, m_script.stripHeight);
    std::function<int(int, int, int, int)> picture = m_script.mainPicture;
    if (picture && m_script.pictureOnBed) {
        CqvQString offset;
        target->headRef().getParameterSet().getValue("ImageOffset", offset);
        const int dx = int(valueTokenToInt(offset, 0)), dy = int(valueTokenToInt(offset, 1));
        // Captures the script's function rather than the variable being assigned. With offsets 100
        // and 50, target pixel (3, 4) shows bed pixel (103, 54).
        picture = [onBed = m_script.mainPicture, dx, dy](int x, int y, int c, int maxValue) {
            return onBed(x + dx, y + dy, c, maxValue);
        };
    }
    // A height of 40 with strips of 16 gives rows 0-15, 16-31 and 32-39, reported as progress 39,
    // 79 and 99.
    for (int first = 0, number = 1; first < height; first += strip, ++number) {
        if (stopped()) return true;
        if (m_script.gated)
            while (!m_gate.tryAcquire(1, 10))
                if (stopped()) return true;
        const int end = std::min(height, first + strip);
        visitGradient(*target, Main, first, end, true, nullptr, &picture);
        // The bottom moves only once the rows are written, and the strip is counted as done last,
        // so a test woken by waitForStrips finds both in place.
        target->setLegalRectBottom(end);
        emit signalNewImageData(int(qint64(end) * 99 / height), QStringLiteral("Scanning"));
        m_stripsDone.release();
        // Strips count from 1, so 0 never matches. The failing strip has already been written and
        // counted as done.
        if (number == m_script.failAfterStrip) return fail(QStringLiteral("Error from image loader"));
    }
    // Reached only after the last strip; a stopped or failed scan keeps the bottom of its last
    // finished strip.
    target->setLegalRectBottom(-1);
    // This pass and the infrared one are filled in one go: they ignore the gate, add nothing to
    // the strip count and check for a stop only before they begin.
    if (multiExposure) {
        if (stopped()) return true;
        if (!allocate(*multiExposure)) return fail(QStringLiteral("Error from image loader"));
        visitGradient(*multiExposure, HighExposure, 0, multiExposure->getHeight(), true, nullptr);
        multiExposure->setLegalRectBottom(-1);
    }
    bool infraredScan = false;
    target->headRef().getParameterSet().getValue("InfraredScan", infraredScan);
    // Infrared needs both the parameter in the main target's header and a bitmap to fill.
    if (infraredScan && infrared) {
        if (stopped()) return true;
        emit signalNewImageData(kCodeInfraredPass, QString());
        if (!allocate(*infrared)) return fail(QStringLiteral("Error from image loader"));
        visitGradient(*infrared, Infrared, 0, infrared->getHeight(), true, nullptr);
        infrared->setLegalRectBottom(-1);
    }
    return true;
}

bool CqvScriptedScanner::isSupported(const CqvScannerInfo& info)
{
    return info.internalScannerId == QLatin1String("Varnel");
}

std::vector<CqvScannerInfo> CqvScriptedScanner::filterSupportedScanners(const std::vector<CqvScannerInfo>& devices)
{
    std::vector<CqvScannerInfo> supported;
    for (const CqvScannerInfo& device : devices)
        if (isSupported(device)) supported.push_back(device);
    return supported;
}

std::vector<CqvScannerInfo> CqvScriptedScanner::getAllScanners()
{
    return { CqvScannerInfo(CqvScannerInfo::kModelIdRawImport, QStringLiteral("Varnel,Import"), QStringLiteral("Varnel"),
        CqvScannerInfo::kConnectionNoHardware, QStringLiteral("Varnel"), false) };
}

CqvScriptedHookFactory::CqvScriptedHookFactory(
    int scannerId, const CqvBitmapHead& information, const SqvScannerScript& script)
    : mInformation(information), mScript(script)
{
    mInformation.parameterSet().setValue("VendorAndScannerID", scannerId);
}

CqvScannerBase* CqvScriptedHookFactory::createDefaultScanner()
{
    // The scanner takes its own copy of the script, so a later setScript() doesn't change a scan
    // already running. The caller receives the new object as a raw pointer.
    return new CqvScriptedScanner(mInformation, script(), mCalls);
}

CqvScannerBase* CqvScriptedHookFactory::createScanner(const CqvScannerInfo&)
{
    return createDefaultScanner();
}

void CqvScriptedHookFactory::setScript(const SqvScannerScript& script)
{
    // Guards against a scanner being made on another thread while a test swaps the script.
    QMutexLocker lock(&mMutex);
    mScript = script;
}

SqvScannerScript CqvScriptedHookFactory::script() const
{
    QMutexLocker lock(&mMutex);
    return mScript;
}

CqvScriptedHookFactory& useScriptedScanner(
    int scannerId, const CqvBitmapHead& information, const SqvScannerScript& script)
{
    auto* factory = new CqvScriptedHookFactory(scannerId, information, script);
    CqvScannerList::instance().registerFactory(CqvScriptedHookFactory::kKey, factory);
    CqvSingleton<CqvFilterOptions>::instance().setVendorAndScannerID(scannerId);
    // The reference is usable only as long as the list keeps this factory registered.
    return *factory;
}
