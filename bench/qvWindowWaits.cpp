// What a user waits for in the scanning window, each wait beside its floor. The scanning program
// runs in this process as a user starts it (welcome window, the raw-file import plug-in, the
// scanning window) on the X display that bench/window-waits.sh gives it, and is driven through
// its own widgets: File > Open on a 6000 x 4000 16-bit RGB TIFF, a gradation value typed with
// Return, negative mode on the same picture as a colour negative, Process on the frame, and the
// light table on a folder of 200 such pictures (QV_WINDOW_WAITS_TABLE sets the count). Each
// wait runs from the user's action to the end of the last paint of the preview it causes (a
// queued call after each paint event of the preview widget stamps the time the paint and its
// flush were through; the wait is over once the window is idle and no paint has come for a
// quiet spell, which is not counted). Beside each wait, in turn with it (A B A B), its floor:
// the same work done by the library alone, with no window:
//   open        the file decoded whole and scaled to the preview's size (Lanczos 3, as the
//               pipeline benchmark scales), converted for the screen and painted once
//   gradation   the frame's chain as the window runs it after the change (the gradation and
//               the frame's default steps) over a bitmap of the preview's size, and one paint
//   negative    the same for the frame's chain in negative mode (its negative conversion)
//   process     the file decoded, the frame's chain at full size, the TIFF saved
//   100 %       the frame's region (here the whole file) decoded, the frame's chain over it,
//               and one paint
//   light table vipsthumbnail -s 512 over the same folder, on all cores (one process per core,
//               each on its share of the files); the row is left out when it is not installed
// With QV_WINDOW_WAITS_PICTURE=film the picture is a film scan instead: 10000 x 6700 16-bit RGB
// with its infrared image, in the program's raw-scan layout (written by its own writer, with the
// reduced copy that previews are read from, and the maker note that marks its infrared), the
// light table on 20 of them; the floors of the open and the negative read the reduced copy, as
// the window does. Beside each wait the process's peak resident memory during it (and during
// its floor, in this process too), and the picture's bitmap with its preview in memory.
// Prints a row per wait and, last, the table: medians of QV_BENCH_ROUNDS rounds (4 by default, 3
// for the film scan).
// For where a wait goes: QV_WINDOW_WAITS_TRACE=1 prints the end of every paint of each wait,
// QV_WINDOW_WAITS_LOG=<file> copies the program's log (its stages with their times) there, and
// QV_WINDOW_WAITS_NEGATIVE_ONLY=<n>, QV_WINDOW_WAITS_100_ONLY=<n> and QV_WINDOW_WAITS_OPEN_ONLY=<n>
// repeat the negative mode's, the 100 % view's or the open's wait alone (the first 100 % view is
// the cold one; the opens alternate the negative, untimed, and the positive, timed, so that each
// reads its file anew), each beside the processor time it took, for perf record.
// Never run by the tests: bench/window-waits.sh runs it.
#include "../tests/Preview/qvPhotoFiles.h"
#include "../tests/Shell/qvGuiDriver.h"

#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcess.h"
#include "Control/qvProcessList.h"
#include "Control/qvProcessManager.h"
#include "Control/qvTaskControl.h"
#include "Files/qvExif.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileTIF.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvChunkCache.h"
#include "LightTable/qvZRXDirectoryGraphicsView.h"
#include "LightTable/qvZRXProcessController.h"
#include "LightTable/qvZRXSplitter.h"
#include "LightTable/qvZRXThumbnailController.h"
#include "LightTable/qvZRXThumbnailDatabaseController.h"
#include "LightTable/qvZRXThumbnailFactory.h"
#include "LightTable/qvZRXThumbnailGraphicsView.h"
#include "LightTable/qvZRXThumbnailObj.h"
#include "LightTable/qvZRXThumbnailProxyModel.h"
#include "LightTable/qvZRXThumbnailWidget.h"

#include <QtCore/QTimeLine>
#include "Options/qvFilterOptions.h"
#include "Preview/Bitmaps/qvCollectBitmapThread.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Bitmaps/qvPreviewAreaCollect.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Window/qvPreviewManager.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameInfo.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIJobs.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUI_actions.h"
#include "Window/qvSharedMetaTypes.h"

#include "qvTestBitmaps.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace NqvGuiDriver;

namespace {
using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double median(std::vector<double> values)
{
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// The end of each paint of the watched widget: the queued call runs once the update that
// painted it, with its flush to the screen, has returned to the event loop.
class CqvPaintClock : public QObject
{
public:
    explicit CqvPaintClock(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;
    Clock::time_point lastEnd;
    // every paint's end, for the trace of a wait (QV_WINDOW_WAITS_TRACE=1)
    std::vector<Clock::time_point> ends;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(this, [this] {
                lastEnd = Clock::now();
                ++paints;
                ends.push_back(lastEnd);
            }, Qt::QueuedConnection);
        return false;
    }
};

// Events handled for `ms` milliseconds, a millisecond at a time.
void spin(int ms)
{
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(500);
    }
}

// Until `done` holds, events handled a millisecond at a time; false after `timeoutMs`.
bool waitFor(const std::function<bool()>& done, int timeoutMs = NqvTestEnv::kPatienceMs)
{
    const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (Clock::now() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        QThread::usleep(500);
    }
    return true;
}

// The preview has no frame at work and no bitmap on its way to the screen.
bool previewIdle(CqvPreviewArea& area)
{
    for (size_t i = 0; i < area.getScanFrameCount(); ++i) {
        const CqvScanFrame* frame = area.getScanFrame(int(i));
        if (!frame->getQueuedRects().isEmpty() || frame->isBusy()) return false;
    }
    if (const CqvScanFrame* back = area.getBackFrame())
        if (!back->getQueuedRects().isEmpty() || back->isBusy()) return false;
    return area.collect().pendingCollectJobCount() == 0 && !area.collect().getCollectThread()->isRunning();
}

// ---- the floors: the library alone ----

// The file's main image decoded whole, or with `reducedCopy` the copy a raw scan carries for
// previews (the main image where the file has none).
std::unique_ptr<CqvBitmapBase> loadWhole(const QString& path, bool reducedCopy = false)
{
    CqvImageFileList& files = CqvImageFileList::instance();
    const QString source = QStringLiteral("file:") + path;
    std::unique_ptr<CqvImageFileBase> file(files.createImageFile(files.getImageFileType(source, 0)));
    if (!file) return nullptr;
    return std::unique_ptr<CqvBitmapBase>(reducedCopy ? file->loadPreviewBitmap(source, 0) : file->loadBitmap(source, 0));
}

// The film scan as the program saves a raw scan: the picture (or its orange-masked negative)
// with an infrared image beside it, through the program's own writer, which adds the reduced
// copy for previews; the maker note marks it as a raw scan of this program, so that its
// infrared is the window's.
QString writeRawScan(const QString& path, const NqvPhotoFiles::SqvPhoto& photo)
{
    auto bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(photo.width, photo.height, EqvColorMode_RGB);
    auto infrared = NqvTestBitmaps::makeBitmap<NqvTestPixels::G16>(photo.width, photo.height, EqvColorMode_Gray);
    if (!bitmap->isLegal() || !infrared->isLegal()) return QString();
    std::vector<unsigned short> red(size_t(photo.width));
    for (int x = 0; x < photo.width; ++x)
        red[size_t(x)] = (unsigned short)std::lround(NqvPhotoFiles::photoSample(photo, x, 0, 0) * 65535.0);
    for (int y = 0; y < photo.height; ++y) {
        CqvSmartPixelPointer<NqvTestPixels::RGB16> row = bitmap->getLineRef(y);
        CqvSmartPixelPointer<NqvTestPixels::G16> ir = infrared->getLineRef(y);
        const auto green = (unsigned short)std::lround(NqvPhotoFiles::photoSample(photo, 0, y, 1) * 65535.0);
        for (int x = 0; x < photo.width; ++x) {
            row[x][0] = red[size_t(x)];
            row[x][1] = green;
            row[x][2] = (unsigned short)std::lround(NqvPhotoFiles::photoSample(photo, x, y, 2) * 65535.0);
            // clear film, with a speck of dust now and then
            ir[x][0] = (x % 997 == 0 && y % 991 == 0) ? 9000 : 52000;
        }
    }
    bitmap->setResolution(qMakePair(double(photo.resolution), double(photo.resolution)));
    infrared->setResolution(qMakePair(double(photo.resolution), double(photo.resolution)));
    CqvExif exif;
    exif.setQVMakerNotValueByTag(CqvExif::HdrScanFlagTag, 0, int32_t(1));
    bitmap->setExif(exif);
    CqvImageFileTIF writer;
    return writer.saveBitmapIR(QStringLiteral("file:") + path, *bitmap, infrared.get()) ? path : QString();
}

// The blocks the last bitmaps left in the cache of released blocks go back to the system, and
// the process's peak resident memory is counted anew from here on (Linux's clear_refs): the peak
// of what follows is what the process holds then at its most, not what earlier work left cached
// (the cache may keep a quarter of the machine's memory, and its pages count as resident until
// the system takes them).
void resetPeakMemory()
{
    const quint64 cacheLimit = NqvChunkCache::limit();
    NqvChunkCache::setLimit(0);
    NqvChunkCache::setLimit(cacheLimit);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

// The process's resident memory now and its peak since the last reset, in MB (10^6 bytes).
struct SqvResident
{
    double now = 0, peak = 0;
};

SqvResident residentMemory()
{
    SqvResident resident;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return resident;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const auto kb = [&line] { return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024.0 / 1e6; };
        if (line.startsWith("VmHWM:")) resident.peak = kb();
        else if (line.startsWith("VmRSS:")) resident.now = kb();
    }
    return resident;
}

// One run of the chain over `input` (taken) in a control of its own; the output, or null.
std::unique_ptr<CqvBitmapBase> runChain(
    const CqvProcessList& list, const CqvFilterSettingsList& filters, CqvBitmapBase* input, bool postProcessing)
{
    CqvControl control(QStringLiteral("qvControlThread0900"));
    control.setPostProcessingMode(postProcessing);
    control.setProcessListAndFilters(list, filters);
    control.handOverInputBitmap(input);
    const bool ran = control.executeNewRun();
    QMutexLocker lock(&control.bitmapLock());
    std::unique_ptr<CqvBitmapBase> out(ran ? control.getOutputBitmap(true) : nullptr);
    if (!out)
        std::fprintf(stderr, "window-waits: the chain %s: %s\n", ran ? "gave no output" : "did not run",
            qPrintable(control.dumpProcessList()));
    return out;
}

std::unique_ptr<CqvBitmapBase> scaleTo(CqvBitmapBase* input, const QSize& size)
{
    CqvProcessList list;
    CqvFilterSettingsList filters;
    NqvProcessList::insertProcessItem(NqvProcessList::makeDefaultProcessItem(QStringLiteral("qvScaling")),
        QLatin1String(NqvProcessList::endMarker), list);
    CqvParameterSet scale;
    scale.setValue("FilterNewSizeFull", QVector<QPoint> {QPoint(size.width(), size.height())});
    scale.setValue("ScaleInterpolationID", 4);
    scale.setValue("ScaleNyquistCorrectness", true);
    scale.setValue(NqvProcessList::filterNameKey, QStringLiteral("qvScaling"));
    filters.emplace_back(int(EqvFilterTypeId_Scale), scale);
    CqvControl::prepareForInPlaceFiltering(list, filters, true);
    return runChain(list, filters, input, true);
}

// The bitmap converted for the screen and painted once onto a surface of the widget's size.
void paintOnce(const CqvBitmapBase& bitmap, const QSize& widget)
{
    const QImage shown = bitmap.toQImage();
    QImage surface(widget, QImage::Format_RGB32);
    QPainter painter(&surface);
    painter.drawImage(0, 0, shown);
}

// vipsthumbnail -s 512 over the files on all cores: one process per core, each on its share of
// the files, all started at once; the time until the last one ends, or negative.
double vipsOnAllCores(const QStringList& files)
{
    const int cores = std::max(1, QThread::idealThreadCount());
    QTemporaryDir out;
    std::vector<std::unique_ptr<QProcess>> processes;
    const Clock::time_point start = Clock::now();
    for (int core = 0; core < cores && core < files.size(); ++core) {
        QStringList arguments {QStringLiteral("-s"), QStringLiteral("512"), QStringLiteral("-o"),
            out.path() + QStringLiteral("/%s.jpg")};
        for (int i = core; i < files.size(); i += cores) arguments << files[i];
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->start(QStringLiteral("vipsthumbnail"), arguments);
    }
    bool ok = true;
    for (auto& process : processes)
        ok = process->waitForFinished(-1) && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0 && ok;
    const double ms = msBetween(start, Clock::now());
    return ok ? ms : -1.0;
}

// The frame's chain as its control runs it, and the gamma its input bitmap carries (the
// plug-in gives the prescan its gamma; a file read alone has none, which the gamma step refuses).
struct SqvChain
{
    CqvProcessList list;
    CqvFilterSettingsList filters;
    float gamma = 0.0f;
    CqvBitmapBase* input(CqvBitmapBase* bitmap) const
    {
        if (bitmap && gamma != 0.0f) bitmap->setGamma(gamma);
        return bitmap;
    }
};

SqvChain chainOf(const CqvScanFrame& frame, bool forTheScreen)
{
    SqvChain chain;
    CqvControl& control = *frame.getControl();
    control.getProcessListAndFilters(chain.list, chain.filters, true, false, forTheScreen);
    QMutexLocker lock(&control.bitmapLock());
    if (const CqvBitmapBase* input = control.getInputBitmap(false)) chain.gamma = input->getGamma();
    return chain;
}

// ---- the window's waits ----

struct SqvRow
{
    const char* wait;
    const char* action;
    const char* floor;
    std::vector<double> window, alone;
    // peak resident memory (MB) of the process during the wait and during its floor
    std::vector<double> windowPeak, alonePeak;
};

class CqvWindowWaits
{
public:
    CqvWindowWaits(int rounds, bool filmScan) : mRounds(rounds), mFilmScan(filmScan) {}
    void run(CqvMainFloater* floater);
    QPointer<QAction> quit;
    bool failed = false;
    std::map<std::string, SqvRow> rows;
    // the picture's bitmap and the preview's in memory, MB
    double pictureMb = 0, previewMb = 0;

private:
    bool fail(const char* what)
    {
        std::fprintf(stderr, "window-waits: %s\n", what);
        failed = true;
        return false;
    }
    // From `from` to the end of the last paint, once `done` holds, the preview is idle and no
    // paint has come for a quiet spell; negative when `done` did not come.
    double untilLastPaint(Clock::time_point from, const std::function<bool()>& done);
    bool open(const QString& path, double* ms);
    double typeGradation(const QString& value);
    double negativeMode();
    double oneHundredPercent();
    double process();
    // The light table's folder of `count` names of the picture, opened from the pictures folder
    // by a double-click on its favourite, to the grid's last paint with every thumbnail shown;
    // negative on failure.
    double lightTable(const QString& folder, int count);
    void report(const char* key, double window, double alone, double alonePeak);
    // The wait starts: its time, and the peak resident memory counted from here (the floor's
    // alike, so that both start from the same empty cache).
    Clock::time_point startWait()
    {
        resetPeakMemory();
        if (qEnvironmentVariableIsSet("QV_WINDOW_WAITS_TRACE"))
            std::fprintf(stderr, "window-waits: resident %.0f MB at the start\n", residentMemory().now);
        return Clock::now();
    }
    // The floor starts and ends: its time and its peak resident memory.
    Clock::time_point startFloor() { return startWait(); }

    // The peak resident memory of the last wait (MB), read as its quiet spell ended.
    double mWaitPeak = -1;

    int mRounds;
    bool mFilmScan;
    CqvMainFloater* mFloater = nullptr;
    CqvPreviewWidget* mPreview = nullptr;
    CqvPreviewArea* mArea = nullptr;
    CqvPreviewManager* mManager = nullptr;
    CqvPreviewUI* mUi = nullptr;
    std::unique_ptr<CqvPaintClock> mPaints;
    QString mFolder;
};

double CqvWindowWaits::untilLastPaint(Clock::time_point from, const std::function<bool()>& done)
{
    // The preview is asked first: a wait's own test (a copy of the shown picture, compared)
    // runs only once the window is idle, so that its copies do not take the window's time.
    if (!waitFor([&] { return previewIdle(*mArea) && done(); })) return -1.0;
    // Quiet: idle, and no paint for 400 ms.
    for (int guard = 0; guard < 100; ++guard) {
        const int before = mPaints->paints;
        spin(400);
        if (mPaints->paints == before && previewIdle(*mArea)) break;
    }
    mWaitPeak = residentMemory().peak;
    if (mPaints->lastEnd < from) return -1.0;
    if (qEnvironmentVariableIsSet("QV_WINDOW_WAITS_TRACE")) {
        QStringList offsets;
        for (const Clock::time_point& end : mPaints->ends)
            if (end >= from) offsets << QString::number(msBetween(from, end), 'f', 0);
        std::fprintf(stderr, "window-waits: paints ended at %s ms\n", qPrintable(offsets.join(QLatin1Char(' '))));
    }
    mPaints->ends.clear();
    return msBetween(from, mPaints->lastEnd);
}

bool CqvWindowWaits::open(const QString& path, double* ms)
{
    Clock::time_point start = Clock::now();
    answerModal<QFileDialog>([this, path, &start](QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) return;
        const QPointer<QFileDialog> shown(dialog);
        for (int attempt = 0; attempt < 3 && shown && shown->isVisible(); ++attempt) {
            name->setFocus();
            name->selectAll();
            QTest::keyClicks(name, path);
            QApplication::processEvents();
            if (QCompleter* completer = name->completer(); completer && completer->popup() && completer->popup()->isVisible())
                completer->popup()->hide();
            // The wait starts with the Return that opens the file.
            start = startWait();
            QTest::keyClick(name, Qt::Key_Return);
            // typed again when the dialog emptied the field before it took the path
            if (QTest::qWaitFor([&] { return !shown || !shown->isVisible(); }, 3000)) break;
        }
    });
    QToolButton* openButton = mFloater->findChild<QToolButton*>(QStringLiteral("doc_open_TBN"));
    if (!openButton) return fail("no Open button");
    QTest::mouseClick(openButton, Qt::LeftButton);
    const double wait = untilLastPaint(start, [&] {
        return mManager->getSourcePath() == QStringLiteral("file:") + path && !mManager->getPrescan()
            && mArea->getFrontFrame() && mUi->getFrontFrame() == mArea->getFrontFrame();
    });
    if (wait < 0) return fail("the opened file's preview did not come");
    if (ms) *ms = wait;
    return true;
}

double CqvWindowWaits::typeGradation(const QString& value)
{
    QLineEdit* edit = nullptr;
    for (QLineEdit* e : mFloater->findChildren<QLineEdit*>(QStringLiteral("grad_curve_val4_LED")))
        if (e->isVisible()) edit = e;
    if (!edit) {
        QToolButton* button = buttonOf(mFloater, mUi->ui().actionFilterGradation);
        if (!button) return fail("no gradation button"), -1.0;
        QTest::mouseClick(button, Qt::LeftButton);
        waitFor([&] {
            for (QLineEdit* e : mFloater->findChildren<QLineEdit*>(QStringLiteral("grad_curve_val4_LED")))
                if (e->isVisible()) edit = e;
            return edit != nullptr;
        });
        if (!edit) return fail("the gradation panel did not open"), -1.0;
        spin(500);
    }
    const QImage before = mArea->display().getMonitorImageCopy();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, value);
    const Clock::time_point start = startWait();
    QTest::keyClick(edit, Qt::Key_Return);
    // The check shares the shown picture for a moment instead of copying it: it runs once the
    // collection is over, before the window has handled that, and a copy's 3 ms would be the
    // wait's own.
    const double wait = untilLastPaint(start, [&] { return mArea->display().getMonitorImage() != before; });
    if (wait < 0) {
        std::fprintf(stderr, "window-waits: the gradation curve's middle point %s (edit shows %s) did not change the preview\n",
            qPrintable(value), qPrintable(edit->text()));
        failed = true;
    }
    return wait;
}

double CqvWindowWaits::negativeMode()
{
    QApplication::setActiveWindow(mFloater);
    if (!QTest::qWaitForWindowActive(mFloater)) std::fprintf(stderr, "window-waits: the window is not active\n");
    QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : mFloater;
    if (mArea->getFrontFrame()->getFilmType() == CqvScanFrameInfo::kFilmNegative) {
        // back to positive first, untimed
        QTest::keyClick(keys, Qt::Key_1, Qt::ControlModifier);
        untilLastPaint(Clock::now(), [] { return true; });
    }
    const QImage before = mArea->display().getMonitorImageCopy();
    const Clock::time_point start = startWait();
    QTest::keyClick(keys, Qt::Key_3, Qt::ControlModifier);
    const double wait = untilLastPaint(start, [&] {
        return mArea->getFrontFrame()->getFilmType() == CqvScanFrameInfo::kFilmNegative
            && mArea->display().getMonitorImage() != before; // shared, not copied: as in typeGradation
    });
    if (wait < 0) fail("negative mode did not change the preview");
    return wait;
}

// The processor time of all the process's threads so far (user and system, ms). (Its page
// faults say little about fresh memory: one fault may clear a whole huge page.)
struct SqvUsage
{
    double cpuMs = 0;
};

SqvUsage usageNow()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return {ms(usage.ru_utime) + ms(usage.ru_stime)};
}

// One line of a wait repeated alone: the wait and the processor time since `before`.
void printWait(const char* key, double wait, const SqvUsage& before)
{
    std::printf("%s: window %.1f ms, cpu %.0f ms\n", key, wait, usageNow().cpuMs - before.cpuMs);
    std::fflush(stdout);
}

// The 1:1 view of the whole frame from the open panel's button, to its last paint; the view is
// closed again afterwards (untimed). Zero when no panel shows the button.
double CqvWindowWaits::oneHundredPercent()
{
    QToolButton* exact = shownButton("preview100FullArea_TBN", 5000);
    if (!exact) return 0.0;
    const Clock::time_point start = startWait();
    QTest::mouseClick(exact, Qt::LeftButton);
    const double wait = untilLastPaint(start, [&] {
        const CqvScanFrame* front = mArea->getFrontFrame();
        return mArea->zoom().isPreview100Shown() && front && front->hasBitmap100() && !mManager->getPrescan()
            && !mArea->prescan().isPreview100PrescanRunning();
    });
    if (wait < 0) return fail("the 1:1 view did not come"), -1.0;
    if (QToolButton* off = shownButton("off100_TBN", 5000)) {
        QTest::mouseClick(off, Qt::LeftButton);
        untilLastPaint(Clock::now(), [&] { return !mArea->zoom().isPreview100Shown(); });
    }
    return wait;
}

double CqvWindowWaits::process()
{
    QToolButton* scanButton = mFloater->findChild<QToolButton*>(QStringLiteral("doc_scan_TBN"));
    if (!scanButton) return fail("no Process button"), -1.0;
    waitFor([&] { return mUi->operationState().getProcessingState() == 0; });
    const QStringList before = QDir(mFolder).entryList(QDir::Files);
    const int finishedBefore = mUi->jobs().jobsFinishedCount();
    bool boxShown = false;
    QTimer boxes;
    boxes.setInterval(100);
    QObject::connect(&boxes, &QTimer::timeout, [&boxShown] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxShown = true;
            std::fprintf(stderr, "window-waits: a message box: %s\n", qPrintable(box->text()));
            box->reject();
        }
    });
    boxes.start();
    QString written;
    const Clock::time_point start = startWait();
    QTest::mouseClick(scanButton, Qt::LeftButton);
    const bool done = waitFor([&] {
        if (boxShown || mUi->jobs().jobsFinishedCount() <= finishedBefore || !mManager->getProcessManager()) return boxShown;
        for (CqvProcess* process : mManager->getProcessManager()->getProcesses())
            if (!process->isSavingDone()) return false;
        for (const QString& name : QDir(mFolder).entryList(QDir::Files))
            if (!before.contains(name)) written = QDir(mFolder).filePath(name);
        return !written.isEmpty();
    }, 300000);
    const Clock::time_point end = Clock::now();
    mWaitPeak = residentMemory().peak;
    if (!done || boxShown || written.isEmpty()) return fail("Process wrote no file"), -1.0;
    QFile::remove(written);
    return msBetween(start, end);
}

double CqvWindowWaits::lightTable(const QString& folder, int count)
{
    CqvZRXSplitter* splitter = nullptr;
    const auto findSplitter = [&splitter] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (!splitter) splitter = widget->findChild<CqvZRXSplitter*>();
        return splitter && splitter->isOpen();
    };
    if (!findSplitter()) {
        if (QToolButton* button = buttonOf(mFloater, mUi->ui().actionZRX)) QTest::mouseClick(button, Qt::LeftButton);
        else if (!clickToolbarItem(mFloater, mUi->ui().actionZRX)) return fail("no light-table button"), -1.0;
        if (!waitFor(findSplitter)) return fail("the light table did not open"), -1.0;
    }
    CqvZRXThumbnailController& controller = CqvZRXThumbnailController::instance();
    CqvZRXProcessController& loaders = CqvZRXProcessController::instance();
    CqvZRXThumbnailProxyModel* proxy = controller.thumbnailProxyModel();
    CqvZRXThumbnailGraphicsView* grid = splitter->panel()->thumbnailView();
    CqvZRXDirectoryNavigationWidget* popup = splitter->panel()->navigationWidget();
    CqvZRXDirectoryGraphicsView* favourites = popup->userDirectoryView();
    // Untimed: the light table on the pictures folder with its loads done, the table's folder a
    // favourite (it lies outside, so that nothing of it is loaded ahead as a neighbour), and
    // nothing of it kept in memory or on disk, as at a first visit.
    if (controller.actDirectory() != QDir(mFolder)) controller.setActDirectory(QDir(mFolder));
    if (!controller.userDirectories().contains(QDir(folder))) controller.addUserDirectory(QDir(folder));
    if (!waitFor([&] { return !controller.isBusy() && !loaders.isBusy(); }))
        return fail("the light table's pictures folder did not load"), -1.0;
    CqvZRXThumbnailFactory::instance().releaseDirectory(QDir(folder));
    CqvZRXThumbnailDatabaseController::instance().releaseDirectory(QDir(folder));
    QFile::remove(QDir(folder).filePath(QStringLiteral(".QVX_Thumbs.db")));
    // The folder popup, opened by its button, once it has faded in.
    QToolButton* navigation = splitter->panel()->findChild<QToolButton*>(QStringLiteral("navigationPBN"));
    if (!navigation) return fail("the light table has no folder button"), -1.0;
    QTest::mouseClick(navigation, Qt::LeftButton);
    if (!waitFor([&] { return popup->isVisible() && popup->fadeTimeLine()->state() == QTimeLine::NotRunning; }))
        return fail("the light table's folder popup did not open"), -1.0;
    QModelIndex entry;
    waitFor([&] {
        QAbstractItemModel* model = favourites->model();
        for (int row = 0; model && row < model->rowCount() && !entry.isValid(); ++row)
            if (CqvZRXThumbnailObj* obj = favourites->objectAtRow(row);
                obj && QFileInfo(obj->filePath()) == QFileInfo(folder))
                entry = model->index(row, 0);
        return entry.isValid() && favourites->visualRect(entry).intersects(favourites->viewport()->rect());
    });
    if (!entry.isValid()) return fail("the light table shows no favourite of the table's folder"), -1.0;
    CqvPaintClock paints(grid->viewport());
    const QPoint at = favourites->visualRect(entry).center();
    QTest::mouseClick(favourites->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    const Clock::time_point start = startWait();
    QTest::mouseDClick(favourites->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    const auto objectAt = [proxy](int row) {
        return static_cast<CqvZRXThumbnailObj*>(proxy->mapToSource(proxy->index(row, 0)).internalPointer());
    };
    const bool shown = waitFor([&] {
        if (controller.actDirectory() != QDir(folder) || proxy->rowCount() < count || controller.isBusy()) return false;
        for (int row = 0; row < proxy->rowCount(); ++row)
            if (CqvZRXThumbnailObj* obj = objectAt(row); !obj || !obj->isLoadFinished()) return false;
        return true;
    }, 600000);
    if (!shown) return fail("the light table did not show every thumbnail"), -1.0;
    // Quiet: no paint of the grid for 400 ms.
    for (int guard = 0; guard < 100; ++guard) {
        const int before = paints.paints;
        spin(400);
        if (paints.paints == before) break;
    }
    mWaitPeak = residentMemory().peak;
    return paints.paints > 0 ? msBetween(start, paints.lastEnd) : -1.0;
}

// A round's wait beside its floor; the wait's peak memory is the last wait's, the floor's
// `alonePeak` (negative: not measured, as for a floor in processes of its own).
void CqvWindowWaits::report(const char* key, double window, double alone, double alonePeak)
{
    SqvRow& row = rows.at(key);
    if (window >= 0) row.window.push_back(window);
    if (alone >= 0) row.alone.push_back(alone);
    if (window >= 0 && mWaitPeak > 0) row.windowPeak.push_back(mWaitPeak);
    if (alonePeak > 0) row.alonePeak.push_back(alonePeak);
    std::printf("%s: window %.1f ms (peak %.0f MB), floor %.1f ms (peak %.0f MB)\n", key, window, mWaitPeak, alone,
        alonePeak);
    std::fflush(stdout);
}

void CqvWindowWaits::run(CqvMainFloater* floater)
{
    mFloater = floater;
    if (!QTest::qWaitForWindowExposed(floater)) return void(fail("the window is not shown"));
    mPreview = waitForDocumentPreview();
    if (!mPreview) return void(fail("no preview"));
    mArea = qobject_cast<CqvPreviewArea*>(mPreview->getPreviewArea());
    mManager = mArea->getPreviewManager();
    mUi = mManager->getPreviewUI();
    quit = mUi->ui().actionQuit;
    mPaints = std::make_unique<CqvPaintClock>(mPreview);
    rows = {
        {"open", {"open", "File > Open on the TIFF -> the preview drawn whole",
                     "the file decoded + scaled to the preview's size + one paint", {}, {}, {}, {}}},
        {"gradation", {"gradation", "a gradation value typed and Return -> the preview repainted",
                          "the frame's chain (with the gradation) over the preview's bitmap + one paint", {}, {}, {}, {}}},
        {"negative", {"negative", "negative mode on the negative -> the positive drawn",
                         "the frame's chain in negative mode over the preview's bitmap + one paint", {}, {}, {}, {}}},
        {"100 %", {"100 %", "the 100 % view of the frame (the panel's 1:1 button) -> drawn",
                      "the frame's region decoded + the frame's chain over it + one paint", {}, {}, {}, {}}},
        {"process", {"process", "Process on one frame -> the TIFF written",
                        "the file decoded + the frame's chain at full size + the TIFF saved", {}, {}, {}, {}}},
        {"light table", {"light table", "the light table on a folder of such pictures -> every thumbnail shown",
                            "vipsthumbnail -s 512 over the same folder on all cores", {}, {}, {}, {}}},
    };

    mFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QDir().mkpath(mFolder);
    NqvPhotoFiles::SqvPhoto photo;
    QString positive, negative;
    if (mFilmScan) {
        // a 35 mm frame at 7200 ppi
        std::fprintf(stderr, "window-waits: writing two 10000 x 6700 16-bit RGB raw scans with infrared ...\n");
        photo.width = 10000;
        photo.height = 6700;
        photo.resolution = 7200.0f;
        positive = writeRawScan(QDir(mFolder).filePath(QStringLiteral("film-scan.tif")), photo);
        photo.negative = true;
        negative = writeRawScan(QDir(mFolder).filePath(QStringLiteral("film-negative.tif")), photo);
    } else {
        std::fprintf(stderr, "window-waits: writing two 6000 x 4000 16-bit RGB TIFFs ...\n");
        photo.width = 6000;
        photo.height = 4000;
        positive = NqvPhotoFiles::writePhoto(QDir(mFolder).filePath(QStringLiteral("photo24.tif")), photo);
        photo.negative = true;
        negative = NqvPhotoFiles::writePhoto(QDir(mFolder).filePath(QStringLiteral("negative24.tif")), photo);
    }
    if (positive.isEmpty() || negative.isEmpty()) return void(fail("the pictures were not written"));
    // The picture's bitmap in memory: three 16-bit channels, and the film scan's 16-bit infrared.
    pictureMb = double(photo.width) * photo.height * 2.0 * (mFilmScan ? 4 : 3) / 1e6;

    // Open once untimed each, so that both files are in the system's cache for both sides alike
    // and the preview's size is known.
    // Each round opens the positive after the negative: a file opened again while it is the
    // window's source would not be read again.
    if (!open(positive, nullptr)) return;
    const QSize previewSize = mArea->display().getMonitorImageCopy().size();
    const QSize widgetSize = mPreview->size();
    if (!open(negative, nullptr)) return;
    std::fprintf(stderr, "window-waits: the preview's bitmap %d x %d, the widget %d x %d\n", previewSize.width(),
        previewSize.height(), widgetSize.width(), widgetSize.height());
    previewMb = double(previewSize.width()) * previewSize.height() * 6.0 / 1e6;
    // The raw scan's preview comes from its reduced copy, in the window as in the floors.
    std::unique_ptr<CqvBitmapBase> negativePreview = scaleTo(loadWhole(negative, mFilmScan).release(), previewSize);
    if (!negativePreview) return void(fail("the negative's floor did not scale"));

    // For a profile of the negative mode's wait alone (perf record of this run): the negative's
    // mode switched QV_WINDOW_WAITS_NEGATIVE_ONLY times, no floors, no table. Beside each wait
    // the processor time of all the process's threads from the action until the view is back:
    // on a loaded machine it moves far less than the wait itself.
    if (const int only = qEnvironmentVariableIntValue("QV_WINDOW_WAITS_NEGATIVE_ONLY"); only > 0) {
        for (int i = 0; i < only && !failed; ++i) {
            const SqvUsage before = usageNow();
            const double wait = negativeMode();
            printWait("negative", wait, before);
        }
        return;
    }
    // The same for the 100 % view's wait on the positive (QV_WINDOW_WAITS_100_ONLY=<n>); the
    // first view is the cold one.
    if (const int only = qEnvironmentVariableIntValue("QV_WINDOW_WAITS_100_ONLY"); only > 0) {
        if (!open(positive, nullptr) || typeGradation(QStringLiteral("150")) < 0) return;
        for (int i = 0; i < only && !failed; ++i) {
            const SqvUsage before = usageNow();
            const double wait = oneHundredPercent();
            printWait("100 %", wait, before);
        }
        return;
    }
    // The same for the open (QV_WINDOW_WAITS_OPEN_ONLY=<n>): the positive opened n times, each
    // after the negative (untimed, outside the processor time), for the reason the rounds below
    // give.
    if (const int only = qEnvironmentVariableIntValue("QV_WINDOW_WAITS_OPEN_ONLY"); only > 0) {
        for (int i = 0; i < only && !failed; ++i) {
            if (!open(negative, nullptr)) return;
            const SqvUsage before = usageNow();
            double wait = -1;
            if (!open(positive, &wait)) return;
            printWait("open", wait, before);
        }
        return;
    }
    const QString gradationValues[2] = {QStringLiteral("150"), QStringLiteral("110")};
    for (int round = 0; round < mRounds && !failed; ++round) {
        // open: the window, then the library alone
        double window = -1;
        if (!open(positive, &window)) return;
        Clock::time_point start = startFloor();
        std::unique_ptr<CqvBitmapBase> preview = scaleTo(loadWhole(positive, mFilmScan).release(), previewSize);
        if (!preview) return void(fail("the open floor did not scale"));
        paintOnce(*preview, widgetSize);
        report("open", window, msBetween(start, Clock::now()), residentMemory().peak);

        // gradation
        window = typeGradation(gradationValues[round % 2]);
        if (window < 0) return;
        {
            const SqvChain chain = chainOf(*mArea->getFrontFrame(), true);
            start = startFloor();
            std::unique_ptr<CqvBitmapBase> out = runChain(chain.list, chain.filters, chain.input(preview->clone()), true);
            if (!out) return void(fail("the gradation floor's chain did not run"));
            paintOnce(*out, widgetSize);
            const double alone = msBetween(start, Clock::now());
            out.reset();
            report("gradation", window, alone, residentMemory().peak);
        }

        // 100 %: the frame covers the picture, so its region is the whole file
        window = oneHundredPercent();
        if (window < 0) return;
        if (window > 0) {
            const SqvChain chain = chainOf(*mArea->getFrontFrame(), true);
            start = startFloor();
            std::unique_ptr<CqvBitmapBase> out = runChain(chain.list, chain.filters, chain.input(loadWhole(positive).release()), true);
            if (!out) return void(fail("the 100 % floor's chain did not run"));
            paintOnce(*out, widgetSize);
            const double alone = msBetween(start, Clock::now());
            out.reset();
            report("100 %", window, alone, residentMemory().peak);
        } else if (round == 0) {
            std::fprintf(stderr, "window-waits: no panel shows the 1:1 button; the 100 %% row is left out\n");
        }

        // process, with the gradation of the round
        window = process();
        if (window < 0) return;
        {
            const SqvChain chain = chainOf(*mArea->getFrontFrame(), false);
            const QString out = QDir(mFolder).filePath(QStringLiteral("floor-process.tif"));
            start = startFloor();
            std::unique_ptr<CqvBitmapBase> result = runChain(chain.list, chain.filters, chain.input(loadWhole(positive).release()), true);
            const bool saved = result && CqvImageFileList::instance().saveBitmap(QStringLiteral("file:") + out, *result, 21);
            const double alone = msBetween(start, Clock::now());
            result.reset();
            const double alonePeak = residentMemory().peak;
            QFile::remove(out);
            if (!saved) return void(fail("the process floor did not save"));
            report("process", window, alone, alonePeak);
        }

        // negative: the negative opened untimed, then negative mode
        if (!open(negative, nullptr)) return;
        window = negativeMode();
        if (window < 0) return;
        {
            const SqvChain chain = chainOf(*mArea->getFrontFrame(), true);
            start = startFloor();
            std::unique_ptr<CqvBitmapBase> out = runChain(chain.list, chain.filters, chain.input(negativePreview->clone()), true);
            if (!out) return void(fail("the negative floor's chain did not run"));
            paintOnce(*out, widgetSize);
            const double alone = msBetween(start, Clock::now());
            out.reset();
            report("negative", window, alone, residentMemory().peak);
        }
    }
    if (failed) return;

    // The light table: a folder of names of the positive (hard links: one file in the system's
    // cache for both sides), each round a first visit, beside vipsthumbnail over the same names.
    if (QStandardPaths::findExecutable(QStringLiteral("vipsthumbnail")).isEmpty()) {
        std::fprintf(stderr, "window-waits: vipsthumbnail is not installed (bench/window-waits.sh installs it);"
                             " the light table row is left out\n");
        return;
    }
    // 200 photos, or 20 film scans (each 4 x the photo's pixels, with its infrared)
    const int count = qEnvironmentVariableIntValue("QV_WINDOW_WAITS_TABLE") > 0
        ? qEnvironmentVariableIntValue("QV_WINDOW_WAITS_TABLE") : mFilmScan ? 20 : 200;
    const QString table = QDir(QDir::homePath()).filePath(QStringLiteral("Light table"));
    QDir().mkpath(table);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const QString name = QDir(table).filePath(
            QStringLiteral("%1%2.tif").arg(QLatin1String(mFilmScan ? "film" : "photo")).arg(i, 3, 10, QLatin1Char('0')));
        if (!QFileInfo::exists(name)
            && ::link(QFile::encodeName(positive).constData(), QFile::encodeName(name).constData()) != 0)
            return void(fail("the light table's folder could not be made"));
        names << name;
    }
    for (int round = 0; round < mRounds && !failed; ++round) {
        const double window = lightTable(table, count);
        if (window < 0) return;
        // vipsthumbnail runs in processes of its own: no peak of this process for its floor
        report("light table", window, vipsOnAllCores(names), -1.0);
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
    // A home of its own, as the tests have: the run touches no user's settings or pictures.
    NqvTestEnv::setUpPrivateHome();
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("qvtest"));
    registerSharedMetaTypes();
    qputenv("XDG_DATA_DIRS", (QCoreApplication::applicationDirPath() + QStringLiteral("/share")).toLocal8Bit());
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    CqvSingleton<CqvTaskControl>::instance().setStartEnabled(true);
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    options.setLauncherKind(EqvLauncherNone);
    options.setShowAfterScan(false);

    // QV_WINDOW_WAITS_PICTURE=film: the film scan instead of the photo
    const bool filmScan = qEnvironmentVariable("QV_WINDOW_WAITS_PICTURE") == QLatin1String("film");
    const int rounds = std::max(1, qEnvironmentVariableIntValue("QV_BENCH_ROUNDS") > 0
            ? qEnvironmentVariableIntValue("QV_BENCH_ROUNDS") : filmScan ? 3 : 4);
    CqvWindowWaits waits(rounds, filmScan);
    const int exitCode = runProgramThrough([&waits](CqvMainFloater* floater) { waits.run(floater); }, waits.quit);
    // The program's log of the run, with its times, for where a wait goes (QV_WINDOW_WAITS_LOG names the copy).
    if (const QString copy = qEnvironmentVariable("QV_WINDOW_WAITS_LOG"); !copy.isEmpty()) {
        QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"),
            QStringLiteral("find \"$1\" -name LogFile.txt -exec cat {} + > \"$2\""), QStringLiteral("sh"),
            NqvTestEnv::privateHome(), copy});
    }
    if (waits.failed || exitCode != 0 || ::testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed()) {
        std::fprintf(stderr, "window-waits: the run failed (exit code %d)\n", exitCode);
        return 1;
    }
    std::printf("\n%s: the picture's bitmap %.0f MB, its preview's %.1f MB in memory\n",
        filmScan ? "10000 x 6700 16-bit RGB raw scan with infrared" : "6000 x 4000 16-bit RGB TIFF", waits.pictureMb,
        waits.previewMb);
    std::printf("\n| wait | the user's action -> what they see | window ms | floor (same run) | floor ms | window / floor | goal"
                " | peak MB window / floor | window peak / (picture + preview) |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (const char* key : {"open", "gradation", "negative", "100 %", "process", "light table"}) {
        const SqvRow& row = waits.rows.at(key);
        if (row.window.empty()) continue;
        const double window = median(row.window), alone = median(row.alone);
        const double windowPeak = median(row.windowPeak), alonePeak = median(row.alonePeak);
        const bool bounded = !std::strcmp(key, "gradation") || !std::strcmp(key, "process");
        std::printf("| %s | %s | %.0f | %s | %.0f | %.2f | <= %s | %.0f / %s | %.2f |\n", row.wait, row.action, window,
            row.floor, alone, alone > 0 ? window / alone : 0.0, bounded ? "1.5" : "2 (1.5)", windowPeak,
            alonePeak > 0 ? qPrintable(QString::number(alonePeak, 'f', 0)) : "-",
            windowPeak / (waits.pictureMb + waits.previewMb));
    }
    return 0;
}
