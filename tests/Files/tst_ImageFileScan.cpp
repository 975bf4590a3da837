/*
 * Drives CqvImageFileScan against a scripted scanner that delivers a known gradient in strips, so
 * that no device is needed. Wishes go in as a parameter set and are either read back or turned
 * into a synchronous or threaded scan. In a threaded scan, progress and end codes come to
 * CqvScanReceiver, its stop signal goes the other way, and the scan thread hangs on the bitmap as
 * its auxObject(). Order matters: parameters first, then the start, then events served until a
 * final code, then the wait for the thread. The log is a singleton, so its error code is read
 * right after the call that set it.
 */
#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Files/qvImageFileScan.h"
#include "Files/qvImageFileScanThread.h"
#include "Image/qvBitmapBase.h"
#include "qvScriptedScanner.h"
#include "qvTestLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {
using Pass = CqvScriptedScanner::EPass;

// Frames the scan log block above and below; it is compared after the "qvDebug: " prefix has been
// cut from the lines.
const QString kRule(73, QLatin1Char('-'));

// The process side of a threaded scan: progress in, stop requests out.
class CqvScanReceiver : public QObject
{
    Q_OBJECT

public:
    // The object name is part of the input, not decoration: for some names the source picks
    // another pixel type, see HistogramReceiverGetsEightBitFourChannels.
    explicit CqvScanReceiver(const QString& name = QString()) { setObjectName(name); }

    // Holds the codes in order of arrival, progress and final ones mixed. Clear it before a second
    // scan with the same receiver, or waitForFinal() returns at once on the old final code.
    QList<int> codes;

    // Filters out the codes that end a scan: 100 for done, 103 for stopped, 104 for failed. It
    // returns a list and not the first hit, so that a test can show that exactly one came. Code
    // 105 of a multiple exposure scan is not final and is counted separately.
    QList<int> finalCodes() const
    {
        QList<int> result;
        for (int code : codes)
            if (code == 100 || code == 103 || code == 104) result << code;
        return result;
    }

    // Serves events until a final code came or 10 s passed.
    bool waitForFinal()
    {
        QElapsedTimer timer;
        timer.start();
        // Events must be served here and not just slept through, since codes still queued for this
        // thread reach the slot only when its events are processed.
        while (finalCodes().isEmpty() && timer.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return !finalCodes().isEmpty();
    }

    void requestStop() { emit signalStopBitmapLoadingThreads(); }

public slots:
    void slotNewImageData(int code, QString) { codes << code; }

signals:
    void signalStopBitmapLoadingThreads();
};

// A complete wish at 300 dpi. Mode 1 is grey and gets one plane; each other mode gets three, so
// wishes(10, 10, 3, 8) asks for 3 planes of 8 bits.
CqvParameterSet wishes(int width, int height, int mode, int bits)
{
    CqvParameterSet set;
    set.setValue("ImageSize", doublePairToValueString(width, height));
    set.setValue("ImageResolution", doublePairToValueString(300, 300));
    set.setValue("ImageColorMode", mode);
    set.setValue("ImageBitDepth", bits);
    set.setValue("ImagePlanes", mode == 1 ? 1 : 3);
    set.setValue("ActiveScannerMode", 2);
    return set;
}

// Builds a source that already holds a scripted scanner. The pointer passed out is for steering
// and counting: no test deletes that scanner or uses it after the source has gone. Pass null if
// the scanner itself is of no interest.
std::unique_ptr<CqvImageFileScan> scanSource(
    CqvScriptedScanner** scanner, const SqvScannerScript& script = SqvScannerScript())
{
    auto* made = new CqvScriptedScanner(CqvBitmapHead(), script);
    if (scanner) *scanner = made;
    return std::make_unique<CqvImageFileScan>(made);
}

// Waits for the final code and the thread, then takes in whatever is still queued, so that a
// second final code would show.
void finishScan(CqvBitmapBase* bitmap, CqvScanReceiver& receiver)
{
    // A failed ASSERT leaves just this helper, and the calling test goes on after it.
    ASSERT_TRUE(bitmap);
    EXPECT_TRUE(receiver.waitForFinal());
    // The scan thread is reached through the bitmap, so the bitmap must still exist here. A test
    // that deletes it early has to serve the events itself.
    auto* thread = qobject_cast<CqvImageFileScanThread*>(bitmap->auxObject());
    ASSERT_TRUE(thread);
    EXPECT_TRUE(thread->wait(10000));
    EXPECT_TRUE(thread->hasEnded());
    QCoreApplication::processEvents();
}

// Reads a value back through getParameter(), so tests see what the source made of a wish and not
// the text that was put in.
QString storedText(CqvImageFileScan& source, const char* key)
{
    CqvParameterSet set;
    source.getParameter(set);
    QString text;
    set.getString(key, text);
    return text;
}

// Compares as numbers, which keeps the resolution tests independent of how the source writes the
// two values as text.
QPair<double, double> storedResolution(CqvImageFileScan& source)
{
    const CqvQString text(storedText(source, "ImageResolution"));
    return qMakePair(valueTokenToDouble(text, 0), valueTokenToDouble(text, 1));
}

// Checks rows 0 up to but not including "rows"; a negative count means the full height. After a
// scan stopped at 12 of 40 rows, pass 12, as the rest was never delivered. A null bitmap fails the
// check without being touched.
bool gradientMatches(const CqvBitmapBase* bitmap, Pass pass, int rows = -1)
{
    QString why;
    const bool same = bitmap
        && CqvScriptedScanner::matchesGradient(*bitmap, pass, 0, rows < 0 ? bitmap->getHeight() : rows, &why);
    EXPECT_TRUE(same) << why.toStdString();
    return same;
}

// A threaded scan of a scripted scanner from start to end; the bitmap (and with it the scan
// thread) goes first.
struct SRunningScan
{
    // The scan is already running when the constructor returns. The wish must be stored before
    // start(), which reads it, and bitmap may be null afterwards if no scan could be started.
    SRunningScan(
        const SqvScannerScript& script, const CqvParameterSet& wish, const QString& receiverName = QString())
        : source(scanSource(&scanner, script)), receiver(receiverName)
    {
        source->setParameter(wish);
        bitmap.reset(start());
    }

    // Starts a scan with the wish now stored in the source and hands the new bitmap to the caller,
    // who must own it. It leaves the member bitmap alone, so a second scan can run beside the
    // first result.
    CqvBitmapBase* start(bool forceRgb = false)
    {
        return source->loadBitmapThread(QStringLiteral("scnr:x"), 0, &receiver, nullptr, nullptr, forceRgb);
    }
    void finish() { finishScan(bitmap.get(), receiver); }

    // Must stay declared before source. Members are initialised in this order, and scanSource()
    // writes the pointer while source is being made; declared later, the null initialiser would
    // wipe it out again.
    CqvScriptedScanner* scanner = nullptr;
    std::unique_ptr<CqvImageFileScan> source;
    CqvScanReceiver receiver;
    // Declared last and therefore destroyed first, while the receiver and the source that the scan
    // thread works with still exist.
    std::unique_ptr<CqvBitmapBase> bitmap;
};

// With "gated" set, strips come as the test calls releaseStrips(), which holds a scan at a known
// row; otherwise they run through.
SqvScannerScript stripsOf(int height, bool gated = false)
{
    SqvScannerScript script;
    script.stripHeight = height;
    script.gated = gated;
    return script;
}
} // namespace

TEST(ImageFileScan, ColourModesOfTheParameters)
{
    struct Case
    {
        int mode;
        int stored;
        const char* line;
    };
    const QString warning
        = QStringLiteral("qvDebug: CqvImageFileScan::setParameter : Warning: Dismissing alpha channel!");
    const QString error
        = QStringLiteral("qvDebug: CqvImageFileScan::setParameter : Error: Unsupported color mode!");
    // Modes 3, 4, 6 and 7 all end as 3, but 7 also logs the dropped alpha channel. Modes 0 and 1
    // end as 1 in silence, while 2 and the values outside the range, -1 and 8, end as 1 with an
    // error.
    const Case cases[] = {{7, 3, "warning"}, {2, 1, "error"}, {0, 1, nullptr}, {1, 1, nullptr},
        {3, 3, nullptr}, {4, 3, nullptr}, {6, 3, nullptr}, {-1, 1, "error"}, {8, 1, "error"}};
    for (const Case& c : cases) {
        CqvImageFileScan source;
        source.setParameter(wishes(10, 10, 1, 8));
        CqvParameterSet set;
        set.setValue("ImageColorMode", c.mode);
        // Capturing starts after the first setParameter(), so the expected list holds just what
        // the mode under test logs.
        CqvLogCapture log;
        source.setParameter(set);
        EXPECT_EQ(storedText(source, "ImageColorMode").toInt(), c.stored) << c.mode;
        QStringList expected;
        if (c.line) expected << (QLatin1String(c.line) == QLatin1String("warning") ? warning : error);
        EXPECT_EQ(log.lines(), expected) << c.mode;
    }
}

TEST(ImageFileScan, ResolutionOfTheParameters)
{
    const QString reset = QStringLiteral(
        "qvDebug: CqvImageFileScan::setParameter() this->mBitmapInfo.mResolution had to be reset to 72.0.");
    struct Case
    {
        const char* resolution; // null: the key is missing
        double x, y;
        bool logged;
    };
    // One bad value resets both axes: "150 0.5 " gives 72/72 and not 150/72. A missing key also
    // leaves 72/72 but logs nothing, because no value had to be replaced.
    const Case cases[] = {{"0 0 ", 72, 72, true}, {nullptr, 72, 72, false}, {"150 0.5 ", 72, 72, true},
        {"300 200 ", 300, 200, false}, {"-4 300 ", 72, 72, true}, {"300\t600", 300, 600, false}};
    for (const Case& c : cases) {
        CqvImageFileScan source;
        CqvParameterSet set;
        if (c.resolution) set.setValue("ImageResolution", c.resolution);
        CqvLogCapture log;
        source.setParameter(set);
        EXPECT_EQ(storedResolution(source), qMakePair(c.x, c.y)) << (c.resolution ? c.resolution : "none");
        EXPECT_EQ(log.lines(), c.logged ? QStringList {reset} : QStringList {})
            << (c.resolution ? c.resolution : "none");
    }
}

TEST(ImageFileScan, SizeAndDepthTokensOfTheParameters)
{
    // Sizes are read as numbers and truncated toward zero, a missing token reads 0; tabs part
    // tokens as blanks do. A depth beyond a byte saturates instead of keeping its low 8 bits,
    // so that it is never taken for a small, plausible depth.
    struct Case
    {
        const char* key;
        const char* value;
        const char* stored;
    };
    // Planes and depth are read as whole numbers, unlike sizes: "3.5" planes give 0 and not 3,
    // whereas a width of "1200.9" gives 1200.
    const Case cases[] = {{"ImageSize", "1200.9 800.2 ", "1200 800 "}, {"ImageSize", "1200", "1200 0 "},
        {"ImageSize", "640\t480", "640 480 "}, {"ImageSize", "", "0 0 "}, {"ImageBitDepth", "16 ", "16 "},
        {"ImageBitDepth", "300 ", "255 "}, {"ImagePlanes", "3\t", "3 "}, {"ImagePlanes", "3.5", "0 "}};
    for (const Case& c : cases) {
        CqvImageFileScan source;
        // Starting from a full wish shows that a stored 0 was really read from the new text, as
        // the size was 10 by 10 before.
        source.setParameter(wishes(10, 10, 1, 8));
        CqvParameterSet set;
        set.setValue(c.key, c.value);
        source.setParameter(set);
        EXPECT_EQ(storedText(source, c.key), QString::fromLatin1(c.stored)) << c.key << " " << c.value;
    }
}

TEST(ImageFileScan, SizesBeyondEveryRangeAreRefused)
{
    CqvScriptedScanner* scanner = nullptr;
    auto source = scanSource(&scanner);
    CqvParameterSet set = wishes(32, 24, 3, 16);
    // The bad height alone falls to 0 and the width of 32 survives, yet the crop rectangle as a
    // whole becomes empty. In the offset both tokens are unusable, one too large and one not a
    // number, so both become 0.
    set.setValue("ImageSize", "32 2.4e119 ");
    set.setValue("ImageOffset", "-1e300 nan ");
    CqvLogCapture log;
    source->setParameter(set);
    EXPECT_TRUE(log.text().contains(QStringLiteral("crop rectangle out of range")));
    EXPECT_EQ(source->getCropRect().width(), 0);
    EXPECT_EQ(storedText(*source, "ImageSize"), QStringLiteral("32 0 "));
    EXPECT_EQ(storedText(*source, "ImageOffset"), QStringLiteral("0 0 "));
    // The zero height is what stops the scan: loadBitmap() gives null and the scanner counts no
    // finished scan.
    EXPECT_EQ(source->loadBitmap(QStringLiteral("scnr:x"), 0), nullptr);
    EXPECT_EQ(scanner->scansEnded(), 0);
}

TEST(ImageFileScan, CloneHasTheParametersButNotTheFourScanOnlyKeysNorTheScanner)
{
    SqvScannerScript script;
    script.hookAnswer = true;
    CqvScriptedScanner* scanner = nullptr;
    auto source = scanSource(&scanner, script);
    CqvParameterSet set = wishes(40, 30, 3, 16);
    set.setValue("AdfPrescan", true);
    set.setValue("IsFinalScan", true);
    set.setValue("IsIT8CalibrationScan", true);
    set.setValue("IT8MinimumCalibrationZoomScanResolution", 600.0);
    set.setValue("IsHDR", true);
    set.setValue("MultiImageIndex", 3);
    set.setValue("AGRedAmp", 1.5);
    set.setValue("ImageOffset", "4.9 7.2 ");
    source->setParameter(set);
    std::unique_ptr<CqvImageFileBase> copy(source->clone());
    auto* clone = dynamic_cast<CqvImageFileScan*>(copy.get());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->getScanner(), nullptr);

    CqvParameterSet mine, theirs;
    // Equality here cannot show the scan-only keys, since getParameter() leaves them out for the
    // source too. What becomes of them is visible only in the set handed to a bitmap, which is
    // compared further down.
    source->getParameter(mine);
    clone->getParameter(theirs);
    EXPECT_EQ(mine, theirs);
    for (const char* key :
        {"AdfPrescan", "IsFinalScan", "IsIT8CalibrationScan", "IT8MinimumCalibrationZoomScanResolution"})
        EXPECT_FALSE(mine.contains(key)) << key;
    // Offsets are truncated like sizes: 4.9 becomes 4 and 7.2 becomes 7.
    EXPECT_EQ(valueTokenToInt(CqvQString(storedText(*source, "ImageOffset")), 0), 4);
    EXPECT_EQ(valueTokenToInt(CqvQString(storedText(*source, "ImageOffset")), 1), 7);

    // What each hands to a scan's main bitmap.
    const auto handed = [](CqvImageFileScan& from) {
        std::unique_ptr<CqvBitmapBase> bitmap(createBitmapByPixelType(4, EqvColorMode_RGB, {0, 0}, 0));
        EXPECT_TRUE(from.loadBitmaps(QStringLiteral("scnr:x"), bitmap.get(), nullptr, nullptr, true, true));
        // The lambda returns by value, so the set outlives the bitmap, which is deleted at the end
        // of the lambda.
        return bitmap->getParameterSet();
    };
    const CqvParameterSet original = handed(*source);
    const CqvParameterSet cloned = handed(*clone);
    for (const char* key : {"AdfPrescan", "IsFinalScan", "IsIT8CalibrationScan"}) {
        bool value = false;
        original.getValue(key, value);
        EXPECT_TRUE(value) << key;
        // "value" is still true from the original here, so a false after this call must have come
        // out of the clone's set.
        cloned.getValue(key, value);
        EXPECT_FALSE(value) << key;
    }
    for (const CqvParameterSet* set : {&original, &cloned}) {
        int index = 0;
        set->getValue("MultiImageIndex", index);
        EXPECT_EQ(index, 3);
        // Starts at 0 so that the 1.0 has to come from the set, although no DeepstackFactor was
        // wished.
        double factor = 0;
        set->getValue("DeepstackFactor", factor);
        EXPECT_EQ(factor, 1.0);
        EXPECT_FALSE(set->contains("IsHDR"));
    }

    // The hooks reach the scanner only through the source that holds it.
    EXPECT_TRUE(source->scannerHook1(7));
    EXPECT_TRUE(source->scannerHook2());
    EXPECT_TRUE(source->scannerHook3());
    EXPECT_EQ(scanner->hookCalls(), 3);
    EXPECT_EQ(scanner->lastHook1Value(), 7);
    // Without a scanner each hook answers false, and the count stays at 3, which shows that the
    // clone has no path to the scanner of its origin.
    EXPECT_FALSE(clone->scannerHook1(7));
    EXPECT_FALSE(clone->scannerHook2());
    EXPECT_FALSE(clone->scannerHook3());
    clone->disconnectScanner();
    EXPECT_EQ(scanner->hookCalls(), 3);
    EXPECT_EQ(scanner->disconnectCalls(), 0);
    source->disconnectScanner();
    EXPECT_EQ(scanner->disconnectCalls(), 1);
}

TEST(ImageFileScan, TypeExtensionsAndCapabilities)
{
    CqvImageFileScan source;
    struct Case
    {
        const char* path;
        bool scan;
    };
    // The prefix "scnr:" counts only at the very start and in lower case; nothing needs to follow
    // it.
    const Case cases[] = {{"scnr:x", true}, {"scnr:", true}, {"SCNR:x", false}, {"x", false},
        {"file:/scnr:x", false}, {"", false}};
    for (const Case& c : cases)
        EXPECT_EQ(source.isFileOfType(QString::fromLatin1(c.path), nullptr), c.scan) << c.path;
    const std::vector<CqvQString> extensions = source.getExtensions();
    ASSERT_EQ(extensions.size(), 1u);
    EXPECT_TRUE(extensions[0].isEmpty());
    // Mode 3 is the only one reported as supported, although setParameter() also takes other modes
    // and scans in grey.
    for (int mode = 0; mode <= 7; ++mode)
        EXPECT_EQ(source.supportsColorMode(EqvColorMode(mode)), mode == 3) << mode;
    EXPECT_FALSE(source.canSave());
    EXPECT_FALSE(source.supports16Bit());
    EXPECT_TRUE(source.isScanSource());
    EXPECT_TRUE(source.canLoad());
}

TEST(ImageFileScan, ObsoleteHandOverAndTakingAScanner)
{
    const QString obsolete
        = QStringLiteral("qvDebug: CqvImageFileScan::newConnectedScanner : Warning: Obsolete method. "
                         "Please use 'tryToSetScanner' instead.");
    CqvImageFileScan source;
    {
        CqvLogCapture log;
        EXPECT_FALSE(source.newConnectedScanner(QStringLiteral("scnr:x"), 0, 0));
        // The second call shows that the warning is logged each time and not just once per source.
        EXPECT_FALSE(source.newConnectedScanner(QStringLiteral("scnr:x"), 0, 0));
        EXPECT_EQ(log.lines(), (QStringList {obsolete, obsolete}));
    }
    QObject plain;
    EXPECT_FALSE(source.tryToSetScanner(&plain));
    EXPECT_FALSE(source.tryToSetScanner(nullptr));
    SqvScannerScript script;
    script.hookAnswer = true;
    auto* first = new CqvScriptedScanner(CqvBitmapHead(), script);
    // May live on the stack because the source refuses it: a source that already holds a scanner
    // keeps the first one.
    CqvScriptedScanner second;
    EXPECT_TRUE(source.tryToSetScanner(first));
    EXPECT_FALSE(source.tryToSetScanner(&second));
    EXPECT_EQ(source.getScanner(), first);
    CqvLogCapture log;
    // With a scanner present the same call ends in ejectFilm() of that scanner and returns true,
    // without the warning about the obsolete method.
    EXPECT_TRUE(source.newConnectedScanner(QStringLiteral("scnr:x"), 1, 2));
    EXPECT_EQ(first->ejectFilmCalls(), 1);
    EXPECT_EQ(second.ejectFilmCalls(), 0);
    EXPECT_EQ(log.lines(), QStringList {});
}

TEST(ImageFileScan, SynchronousScanAndScannerInformation)
{
    CqvScriptedScanner* scanner = nullptr;
    auto source = scanSource(&scanner);
    // Without a stored wish the scanner's own description decides.
    EXPECT_EQ(source->loadBitmap(QStringLiteral("scnr:x"), 0), nullptr);
    EXPECT_EQ(scanner->informationCalls(), 1);

    struct Case
    {
        int mode, bits, pixelType;
    };
    // For colour, 8 and 16 bits both give pixel type 4. For grey the depth decides: 8 bits give
    // type 1 and 16 bits type 5.
    for (const Case& c : {Case {3, 16, 4}, Case {3, 8, 4}, Case {1, 8, 1}, Case {1, 16, 5}}) {
        source->setParameter(wishes(33, 21, c.mode, c.bits));
        std::unique_ptr<CqvBitmapBase> bitmap(source->loadBitmap(QStringLiteral("scnr:x"), 0));
        ASSERT_TRUE(bitmap) << c.mode << " " << c.bits;
        EXPECT_EQ(bitmap->getPixelTypeId(), c.pixelType);
        EXPECT_EQ(bitmap->getSize(), CqvSizeT<int>(33, 21));
        EXPECT_EQ(bitmap->getResolutionX(), 300.0);
        EXPECT_EQ(bitmap->getHeadCode(), 2);
        gradientMatches(bitmap.get(), Pass::Main);
    }
    // a one-bit grey scan only on the scan thread; a header with an empty side gives nothing
    source->setParameter(wishes(33, 21, 1, 1));
    EXPECT_EQ(source->loadBitmap(QStringLiteral("scnr:x"), 0), nullptr);
    source->setParameter(wishes(33, 0, 3, 16));
    EXPECT_EQ(source->loadBitmap(QStringLiteral("scnr:x"), 0), nullptr);

    // The returned information is empty even with a scanner, but the request does reach it, as the
    // recorded mode shows.
    EXPECT_TRUE(source->loadImageInformation(QStringLiteral("scnr:x"), 0).isEmpty());
    EXPECT_EQ(scanner->lastInformationMode(), 2);

    // a scanner that fails: nothing, and error 5 in the log
    SqvScannerScript failing;
    failing.failAfterStrip = 1;
    auto broken = scanSource(nullptr, failing);
    broken->setParameter(wishes(8, 40, 3, 16));
    EXPECT_EQ(broken->loadBitmap(QStringLiteral("scnr:x"), 0), nullptr);
    // The code belongs to the latest error in the whole process, so no other call that may log an
    // error can come between the scan and this check.
    EXPECT_EQ(CqvSingleton<CqvLogFile>::instance().getLastErrorCode(), 5);

    // no scanner: the obsolete-method warning
    CqvImageFileScan empty;
    empty.setParameter(wishes(8, 8, 3, 16));
    CqvLogCapture log;
    EXPECT_EQ(empty.loadBitmap(QStringLiteral("scnr:x"), 0), nullptr);
    EXPECT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(empty.loadImageInformation(QStringLiteral("scnr:x"), 0).isEmpty());
}

TEST(ImageFileScan, ScannerStoppedBeforeItStartsLeavesTheTargetAlone)
{
    CqvScriptedScanner scanner;
    std::unique_ptr<CqvBitmapBase> target(createBitmapByPixelType(4, EqvColorMode_RGB, {0, 0}, 0));
    target->setWantedSize(qMakePair(8, 8));
    // Being stopped is not a failure: startScan() returns true. The target has a wanted size of 8
    // by 8 but must not have been given any storage, so it stays illegal.
    const std::atomic<bool> stop {true};
    EXPECT_TRUE(scanner.startScan(target.get(), &stop, nullptr, nullptr));
    EXPECT_FALSE(target->isLegal());
    SqvScannerScript script;
    script.stoppedAtStart = true;
    CqvScriptedScanner scripted(CqvBitmapHead(), script);
    EXPECT_TRUE(scripted.startScan(target.get(), nullptr, nullptr, nullptr));
    EXPECT_FALSE(target->isLegal());
}

TEST(ImageFileScan, ThreadedScanEndsWithExactlyOneDoneCode)
{
    // 48 rows in strips of 5 make nine full strips and a last one of 3 rows, hence ten progress
    // codes and one final code.
    SRunningScan scan(stripsOf(5), wishes(64, 48, 3, 16));
    scan.finish();
    EXPECT_EQ(scan.receiver.finalCodes(), QList<int> {100});
    EXPECT_EQ(scan.receiver.codes.size(), 11); // ten strips of progress, then done
    EXPECT_EQ(scan.bitmap->getPixelTypeId(), 4);
    // -1 means that no row limit applies any more: all rows are final.
    EXPECT_EQ(scan.bitmap->getLegalRectBottom(), -1);
    gradientMatches(scan.bitmap.get(), Pass::Main);
    CqvImageFileScan* source = scan.source.get();

    // forceRgb turns a grey wish into an RGB scan
    source->setParameter(wishes(16, 16, 1, 8));
    // Without this, finishScan() would take the 100 of the first scan for the end of the second.
    scan.receiver.codes.clear();
    // The wish is grey with 8 bits, which would give pixel type 1; the forced colour makes it type
    // 4.
    std::unique_ptr<CqvBitmapBase> rgb(scan.start(true));
    finishScan(rgb.get(), scan.receiver);
    EXPECT_EQ(rgb->getPixelTypeId(), 4);
    EXPECT_EQ(rgb->getColorMode(), EqvColorMode_RGB);
    gradientMatches(rgb.get(), Pass::Main);

    // a receiver without the slot: no scan, error 26
    source->setParameter(wishes(16, 16, 3, 16));
    QObject deaf;
    EXPECT_EQ(source->loadBitmapThread(QStringLiteral("scnr:x"), 0, &deaf, nullptr, nullptr, false), nullptr);
    EXPECT_EQ(CqvSingleton<CqvLogFile>::instance().getLastErrorCode(), 26);

    // a thread without a scanner ends at once and says nothing
    CqvImageFileScanThread idle(nullptr, scan.bitmap.get(), nullptr, nullptr);
    int emitted = 0;
    // There is no receiver object, so the lambda would run on the emitting thread. The plain int
    // is therefore read only after the wait for that thread.
    QObject::connect(&idle, &CqvImageFileScanThread::signalNewImageData, [&emitted] { ++emitted; });
    idle.start();
    EXPECT_TRUE(idle.wait(NqvTestEnv::kPatienceMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(emitted, 0);
}

TEST(ImageFileScan, ReaderOnAnotherThreadSeesOnlyFinishedRows)
{
    SRunningScan scan(stripsOf(3, true), wishes(40, 30, 3, 16));
    ASSERT_TRUE(scan.bitmap);
    std::atomic<bool> done {false};
    std::atomic<int> looks {0};
    std::atomic<int> wrong {0};
    const CqvBitmapBase* shown = scan.bitmap.get();
    // The reader just counts, and the test judges the counters after the join. The thread uses the
    // raw bitmap pointer, so it must be joined before scan is destroyed.
    std::thread reader([&] {
        while (!done) {
            // Rows above the legal-rect bottom are final; -1 (all or none yet) is not looked at.
            const int bottom = shown->getLegalRectBottom();
            // Rows 0 to bottom - 1 are compared. After the second strip of 3 rows bottom is 6, so
            // rows 0 to 5 must already be right while the scan goes on.
            if (bottom <= 0) continue;
            ++looks;
            if (!CqvScriptedScanner::matchesGradient(*shown, Pass::Main, 0, bottom)) ++wrong;
        }
    });
    for (int strip = 1; strip <= 10; ++strip) {
        scan.scanner->releaseStrips(1);
        // Must be EXPECT and not ASSERT: leaving the test here would destroy a std::thread that
        // was never joined, which ends the whole process.
        EXPECT_TRUE(scan.scanner->waitForStrips(strip));
        // Give the reader a look at every stage; after the last strip every row counts (-1).
        if (strip == 10) break;
        // Remembers the number of looks so that the loop below can wait for a further one. The 2 s
        // limit keeps a stalled reader from hanging the test. After strip 10 the reader skips the
        // bitmap, so waiting would just use up that time.
        const int seen = looks;
        QElapsedTimer timer;
        timer.start();
        while (looks == seen && timer.elapsed() < 2000) QThread::yieldCurrentThread();
    }
    scan.finish();
    done = true;
    reader.join();
    EXPECT_GT(looks, 0);
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(scan.receiver.finalCodes(), QList<int> {100});
    gradientMatches(scan.bitmap.get(), Pass::Main);
}

TEST(ImageFileScan, StoppedScanEndsWithExactlyOneStopCode)
{
    SRunningScan scan(stripsOf(4, true), wishes(20, 40, 3, 16));
    ASSERT_TRUE(scan.bitmap);
    // Three of the ten strips are let through, so the scan is still under way when the stop
    // request comes.
    scan.scanner->releaseStrips(3);
    ASSERT_TRUE(scan.scanner->waitForStrips(3));
    // The exit slot returns once the scan has ended.
    scan.receiver.requestStop();
    EXPECT_EQ(scan.scanner->scansEnded(), 1);
    scan.finish();
    EXPECT_EQ(scan.receiver.finalCodes(), QList<int> {103});
    // Three strips of 4 rows came before the stop, so the limit stands at 12 and only those rows
    // are compared.
    EXPECT_EQ(scan.bitmap->getLegalRectBottom(), 12);
    gradientMatches(scan.bitmap.get(), Pass::Main, 12);
}

TEST(ImageFileScan, FailingScannerGivesExactlyOneFailureCode)
{
    // One 104 is expected whether or not the scanner reports the failure itself: it must be
    // neither doubled nor lost.
    for (bool reports : {true, false}) {
        SqvScannerScript script = stripsOf(4);
        script.failAfterStrip = 2;
        script.reportsFailure = reports;
        SRunningScan scan(script, wishes(20, 40, 3, 16));
        scan.finish();
        EXPECT_EQ(scan.receiver.finalCodes(), QList<int> {104}) << reports;
        // what came stays
        EXPECT_EQ(scan.bitmap->getLegalRectBottom(), 8) << reports;
    }
}

TEST(ImageFileScan, HistogramReceiverGetsEightBitFourChannels)
{
    struct Case
    {
        const char* receiver;
        int bits;
        int pixelType;
    };
    // Type 0 needs both the histogram receiver's name and 8 bits. The same name with 16 bits, or
    // another name with 8 bits, gives type 4 as usual.
    const Case cases[] = {{"CqvProcessOriginalHistogramData", 8, 0}, {"CqvProcessFinalScan", 8, 4},
        {"CqvProcessOriginalHistogramData", 16, 4}, {"", 8, 4}};
    for (const Case& c : cases) {
        SRunningScan scan(SqvScannerScript(), wishes(24, 18, 3, c.bits), QString::fromLatin1(c.receiver));
        scan.finish();
        EXPECT_EQ(scan.bitmap->getPixelTypeId(), c.pixelType) << c.receiver << " " << c.bits;
        EXPECT_EQ(scan.receiver.finalCodes(), QList<int> {100});
        gradientMatches(scan.bitmap.get(), Pass::Main);
    }
}

TEST(ImageFileScan, InvalidMultipleExposureFactorGivesNoBitmaps)
{
    CqvScriptedScanner* scanner = nullptr;
    auto source = scanSource(&scanner);
    CqvParameterSet set = wishes(16, 16, 3, 16);
    set.setValue("DeepstackFactor", 5.0);
    set.setValue("InfraredScan", true);
    source->setParameter(set);
    CqvScanReceiver receiver;
    // stale bitmaps from an earlier scan, one without storage
    CqvBitmapBase* bitmap = createBitmapByPixelType(4, EqvColorMode_RGB, {0, 0}, 0);
    CqvBitmapBase* high = createBitmapByPixelType(4, EqvColorMode_RGB, {4, 4}, 0);
    CqvBitmapBase* infrared = nullptr;
    CqvLogCapture log;
    // The bitmap pointers go in by address. A refused factor must leave all three null, even those
    // that pointed to a bitmap before, so that a caller cannot take an old image for a new one.
    source->loadBmpsThread(QStringLiteral("scnr:x"), &receiver, &bitmap, &high, &infrared, false);
    EXPECT_TRUE(
        log.lines().contains(QStringLiteral("qvDebug: GqvParam_Warning: CqvImageFileScan::loadBmpsThread "
                                            "error: factorDeepstack input not valid!")));
    EXPECT_EQ(bitmap, nullptr);
    EXPECT_EQ(high, nullptr);
    EXPECT_EQ(infrared, nullptr);
    // Serves the events first; otherwise a code still waiting in the queue would go unnoticed by
    // the check for an empty list.
    QCoreApplication::processEvents();
    EXPECT_EQ(scanner->scansEnded(), 0);
    EXPECT_TRUE(receiver.codes.isEmpty());

    // nothing wished: nothing made
    CqvImageFileScan empty;
    bitmap = createBitmapByPixelType(4, EqvColorMode_RGB, {4, 4}, 0);
    empty.loadBmpsThread(QStringLiteral("scnr:x"), &receiver, &bitmap, &high, &infrared, false);
    EXPECT_EQ(bitmap, nullptr);
}

TEST(ImageFileScan, MultipleExposureWithInfraredFillsAllThreeAndLogsTheScan)
{
    auto source = scanSource(nullptr);
    CqvParameterSet set = wishes(30, 20, 3, 16);
    set.setValue("DeepstackFactor", 2.0);
    set.setValue("InfraredScan", true);
    set.setValue("ImageOffset", "5 6 ");
    source->setParameter(set);
    CqvScanReceiver receiver;
    CqvBitmapBase* bitmap = nullptr;
    CqvBitmapBase* high = nullptr;
    CqvBitmapBase* infrared = nullptr;
    CqvLogCapture log;
    source->loadBmpsThread(QStringLiteral("scnr:x"), &receiver, &bitmap, &high, &infrared, false);
    // Takes ownership right after the call. These owners are declared after source and receiver
    // and so are destroyed before them.
    std::unique_ptr<CqvBitmapBase> owned(bitmap), ownedHigh(high), ownedInfrared(infrared);
    finishScan(bitmap, receiver);
    EXPECT_EQ(receiver.finalCodes(), QList<int> {100});
    // Comes once during the scan without ending it, and finalCodes() ignores it.
    EXPECT_EQ(receiver.codes.count(105), 1);
    ASSERT_TRUE(high && infrared);
    EXPECT_EQ(high->getPixelTypeId(), 4);
    EXPECT_EQ(infrared->getPixelTypeId(), 5);
    gradientMatches(bitmap, Pass::Main);
    gradientMatches(high, Pass::HighExposure);
    gradientMatches(infrared, Pass::Infrared);
    double factor = 0;
    // Each bitmap carries the factor of its own exposure, so the wished 2.0 shows up on the high
    // exposure alone and the main bitmap has 1.0.
    bitmap->getParameterSet().getValue("DeepstackFactor", factor);
    EXPECT_EQ(factor, 1.0);
    high->getParameterSet().getValue("DeepstackFactor", factor);
    EXPECT_EQ(factor, 2.0);

    const QStringList lines = log.lines();
    const int start = lines.indexOf(QStringLiteral("qvDebug: *** Log of scan ***"));
    // The rule stands one line above the title, so the title must be found and must not be the
    // first line; otherwise start - 1 would be negative.
    ASSERT_GT(start, 0);
    ASSERT_GE(lines.size(), start + 14);
    // Fifteen lines: rule, title, four lines for each of three scans, rule. They run from start -
    // 1 to start + 13, which is why the log needs at least start + 14 lines.
    QStringList block = lines.mid(start - 1, 15);
    for (QString& line : block) line.remove(0, QStringLiteral("qvDebug: ").size());
    const QStringList expected {kRule, "*** Log of scan ***",
        "Resolution of normal exposure-scan in dpi: 300/300", "Offset of normal exposure-scan in pixels: 5/6",
        "Wanted size of normal exposure-scan in pixels: 30/20", "Bitdepth of normal exposure-scan: 16",
        "Resolution of high exposure-scan in dpi: 300/300", "Offset of high exposure-scan in pixels: 5/6",
        "Wanted size of high exposure-scan in pixels: 30/20", "Bitdepth of high exposure-scan: 16",
        "Resolution of infrared-scan in dpi: 300/300", "Offset of infrared-scan in pixels: 5/6",
        "Wanted size of infrared-scan in pixels: 30/20", "Bitdepth of infrared-scan: 16", kRule};
    EXPECT_EQ(block, expected);

    // A second scan reuses the main and infrared bitmaps that hold pixels.
    CqvScanReceiver again;
    // The owners let go before the call, since it may replace the pointers it is given. They take
    // back whatever it leaves there, and the old addresses in bitmap and infrared serve for the
    // comparison.
    CqvBitmapBase* reused = owned.release();
    CqvBitmapBase* reusedInfrared = ownedInfrared.release();
    high = ownedHigh.release();
    source->loadBmpsThread(QStringLiteral("scnr:x"), &again, &reused, &high, &reusedInfrared, false);
    owned.reset(reused);
    ownedHigh.reset(high);
    ownedInfrared.reset(reusedInfrared);
    EXPECT_EQ(reused, bitmap);
    EXPECT_EQ(reusedInfrared, infrared);
    finishScan(reused, again);
    EXPECT_EQ(again.finalCodes(), QList<int> {100});
    gradientMatches(high, Pass::HighExposure);
}

TEST(ImageFileScan, DestroyingTheSourceOrTheBitmapReturnsAfterTheScan)
{
    {
        SRunningScan scan(stripsOf(2, true), wishes(16, 16, 3, 16));
        ASSERT_TRUE(scan.bitmap);
        // Fetched before the source goes, to check directly after the reset that the thread had
        // ended by the time the destructor returned.
        auto* thread = qobject_cast<CqvImageFileScanThread*>(scan.bitmap->auxObject());
        scan.scanner->releaseStrips(1);
        ASSERT_TRUE(scan.scanner->waitForStrips(1));
        scan.source.reset();
        EXPECT_TRUE(thread->hasEnded());
        scan.finish();
        EXPECT_EQ(scan.receiver.finalCodes(), QList<int> {103});
    }
    {
        SRunningScan scan(stripsOf(2, true), wishes(16, 16, 3, 16));
        ASSERT_TRUE(scan.bitmap);
        scan.scanner->releaseStrips(2);
        ASSERT_TRUE(scan.scanner->waitForStrips(2));
        scan.bitmap.reset();
        EXPECT_EQ(scan.scanner->scansEnded(), 1);
        // finish() cannot be used here, as it needs the bitmap and its thread. The stop code is
        // still queued and is taken in by hand.
        QCoreApplication::processEvents();
        EXPECT_EQ(scan.receiver.finalCodes(), QList<int> {103});
        // A scan of the same source afterwards is a scan of its own.
        scan.scanner->releaseStrips(100);
        scan.receiver.codes.clear();
        scan.bitmap.reset(scan.start());
        scan.finish();
        EXPECT_EQ(scan.receiver.finalCodes(), QList<int> {100});
        gradientMatches(scan.bitmap.get(), Pass::Main);
    }
}

#include "tst_ImageFileScan.moc"
#include "qvTestEnv.h"
