// A frame's thumbnails for the job manager and the history, the threads that render them, and
// the calculator of its image automatics.
#include "../Control/qvPixelTestFilters.h"
#include "../Preview/qvRecordingPanel.h"
#include "Control/qvControl.h"
#include "Control/qvFilterActionRequest.h"
#include "Control/qvFilterInterfaceBase.h"
#include "Control/qvProcessList.h"
#include "Control/qvTaskControl.h"
#include "Filters/qvFilterGradation.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Scan/qvImageAutomaticsCalculator.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameThumbnails.h"
#include "qvFrameListTestSupport.h"
#include "qvTestLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QThread>
#include <QtWidgets/QUndoCommand>

#include <functional>
#include <memory>

namespace {
CqvTaskControl& tasks()
{
    return CqvSingleton<CqvTaskControl>::instance();
}

// Turns the event loop, deferred deletes included, until `done` or thirty seconds (sanitizer
// builds are slow).
bool spinUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done()) return true;
        QThread::msleep(1);
    }
    return false;
}

// A preview of 10 x 10 inches shown at 100 pixels per inch (`pixels` per side).
std::unique_ptr<CqvPreviewArea> previewArea(int pixels = 1000)
{
    auto area = std::make_unique<CqvPreviewArea>();
    area->zoom().setAreaInches(CqvRectD(0, 0, 10, 10));
    area->zoom().changeVisibleAreaInches(CqvRectD(0, 0, 10, 10));
    area->setInBitmapSize(CqvSizeT<int>(pixels, pixels));
    return area;
}

// A frame over `inches` added to the preview (which owns it).
CqvScanFrame* frameIn(CqvPreviewArea& area, const CqvRectD& inches, const QString& name = QStringLiteral("F"))
{
    CqvScanFrame* frame = namedFrame(name);
    frame->setAreaInches(CqvRotatedRectD(inches, 0.0));
    area.addScanFrame(frame, true);
    return frame;
}

bool allPixelsAre(const QImage& image, QRgb value)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != value) return false;
    return !image.isNull();
}
} // namespace

// The history box at device pixel ratio 1, from the frame's size at the display resolution;
// before the frame has an out bitmap its history thumbnail is the box, transparent.
TEST_F(CqvFrameListTest, historyThumbnailsFitTheirBox)
{
    struct Case
    {
        CqvRectD inches;
        QSize box;
    };
    const Case cases[] = {
        {CqvRectD(0, 0, 3, 2), QSize(110, 73)},
        {CqvRectD(0, 0, 2, 3), QSize(54, 82)},
        {CqvRectD(0, 0, 2, 2), QSize(82, 82)},
        {CqvRectD(0, 0, 1, 0.9), QSize(110, 99)},
    };
    for (const Case& c : cases) {
        auto area = previewArea();
        CqvScanFrame* frame = frameIn(*area, c.inches);
        const QImage first = frame->thumbnails().makeHistoryThumbnail(CqvRect());
        EXPECT_EQ(first.size(), c.box) << c.box.width() << " x " << c.box.height();
        EXPECT_TRUE(allPixelsAre(first, qRgba(0, 0, 0, 0)));
        // With an out bitmap the frame's white shows, fitted into the same box.
        frame->reallocateOutBitmap(true);
        const QImage rendered = frame->thumbnails().makeHistoryThumbnail(CqvRect());
        EXPECT_TRUE(rendered.width() == c.box.width() || rendered.height() == c.box.height());
        EXPECT_LE(rendered.width(), c.box.width());
        EXPECT_LE(rendered.height(), c.box.height());
        EXPECT_EQ(qAlpha(rendered.pixel(rendered.width() / 2, rendered.height() / 2)), 255);
        EXPECT_EQ(frame->thumbnails().getHistoryThumbnail(), rendered);
    }
    // Without a preview area nothing is rendered.
    std::unique_ptr<CqvScanFrame> loose(namedFrame(QStringLiteral("loose")));
    EXPECT_TRUE(loose->thumbnails().makeHistoryThumbnail(CqvRect()).isNull());
}

// The first job-manager thumbnail without anything to render from is the grey placeholder;
// an out bitmap replaces it, and the progress image renders it again 700 pixels wide.
TEST_F(CqvFrameListTest, jobManagerThumbnailStartsAsTheGreyPlaceholder)
{
    std::unique_ptr<CqvScanFrame> loose(namedFrame(QStringLiteral("loose")));
    EXPECT_TRUE(loose->thumbnails().getJobManagerThumbnail().isNull());
    EXPECT_TRUE(loose->thumbnails().getJobProgressImage().isNull()) << "no thumbnail and no job-list image";
    const QImage placeholder = loose->thumbnails().makeJobManagerThumbnail(0, CqvRect(), true);
    EXPECT_EQ(placeholder.size(), QSize(70, 70));
    EXPECT_TRUE(allPixelsAre(placeholder, qRgb(217, 217, 217)));

    auto area = previewArea();
    CqvScanFrame* frame = frameIn(*area, CqvRectD(1, 1, 3, 3));
    EXPECT_TRUE(allPixelsAre(frame->thumbnails().makeJobManagerThumbnail(70, CqvRect(), true), qRgb(217, 217, 217)));
    // A limit that misses the frame gives the kept thumbnail.
    const std::unique_ptr<CqvBitmapBase> white(area->createFrameOutBitmap());
    EXPECT_TRUE(allPixelsAre(frame->thumbnails().renderSquareImage(white.get(), 70, 0, false, CqvRect(900, 900, 950, 950), true),
        qRgb(217, 217, 217)));
    frame->reallocateOutBitmap(true);
    const QImage rendered = frame->thumbnails().makeJobManagerThumbnail(70, CqvRect(), true);
    EXPECT_EQ(rendered.size(), QSize(70, 70));
    EXPECT_EQ(rendered.pixel(35, 35), qRgb(255, 255, 255));
    EXPECT_EQ(frame->thumbnails().getJobProgressImage().size(), QSize(700, 700));
    EXPECT_EQ(frame->thumbnails().getJobManagerThumbnail().size(), QSize(700, 700));
}

// Two job-manager requests while the thread renders: only the later one is rendered after the
// run, and each finished run hands the thumbnail to the job list's row it was asked for.
TEST_F(CqvFrameListTest, aNewerThumbnailRequestReplacesThePendingOne)
{
    addPositions(3);
    const QImage defaultImage = frameList().defaultThumbnail();
    // A large out bitmap keeps the first rendering busy while the next requests arrive.
    auto area = previewArea(2000);
    CqvScanFrame* frame = frameIn(*area, CqvRectD(0, 0, 10, 10), QStringLiteral("Busy"));
    frame->reallocateOutBitmap(true);
    frame->thumbnails().startThumbnailThread(SqvThumbnailRequest {CqvRect(), 0}, 0);
    frame->thumbnails().startThumbnailThread(SqvThumbnailRequest {CqvRect(), 1}, 0);
    frame->thumbnails().startThumbnailThread(SqvThumbnailRequest {CqvRect(), 2}, 0);
    auto* thread = frame->findChild<QThread*>(QStringLiteral("CqvCreateThumbnailThread_Busy_1"));
    ASSERT_NE(thread, nullptr);
    ASSERT_TRUE(spinUntil([&] { return frameList().entryThumbnail(2) != defaultImage && !thread->isRunning(); }));
    const QImage rendered = frame->thumbnails().getJobManagerThumbnail();
    EXPECT_EQ(rendered.pixel(35, 35), qRgb(255, 255, 255));
    EXPECT_EQ(frameList().entryThumbnail(0), rendered);
    EXPECT_EQ(frameList().entryThumbnail(1), defaultImage);
    EXPECT_EQ(frameList().entryThumbnail(2), rendered);
}

// The history thread: nothing to render for an empty undo stack; the IT8 frame renders no
// immediate thumbnail but one asked for through the history all the same.
TEST_F(CqvFrameListTest, historyRequestsFollowTheUndoStack)
{
    auto area = previewArea();
    CqvScanFrame* frame = frameIn(*area, CqvRectD(1, 1, 4, 3));
    frame->reallocateOutBitmap(true);
    // An empty region asks for the thumbnails only: the first history thumbnail comes at once.
    ASSERT_TRUE(frame->thumbnails().getInitialHistThumbWanted());
    frame->slotRequestUpdateOutBitmap(QRegion());
    EXPECT_FALSE(frame->thumbnails().getInitialHistThumbWanted());
    EXPECT_EQ(frame->getThumbnail().size(), QSize(110, 73));
    frame->thumbnails().requestHistoryThumbnail(true);
    EXPECT_TRUE(frame->thumbnails().getInitialHistThumbWanted());
    EXPECT_EQ(frame->findChild<QThread*>(QStringLiteral("CqvCreateThumbnailThread_F_0")), nullptr);

    CqvScanFrame* it8 = frameIn(*area, CqvRectD(5, 5, 7, 7), QStringLiteral("IT8"));
    it8->reallocateOutBitmap(true);
    EXPECT_TRUE(it8->thumbnails().makeHistoryThumbnailNow(CqvRect(), -1).isNull());
    EXPECT_TRUE(it8->thumbnails().makeHistoryThumbnailNow(CqvRect(), 0).isNull());
    EXPECT_EQ(it8->findChild<QThread*>(QStringLiteral("CqvCreateThumbnailThread_IT8_0")), nullptr);
    EXPECT_TRUE(it8->thumbnails().getHistoryThumbnail().isNull());
    it8->getUndoStack()->push(new QUndoCommand(QStringLiteral("step")));
    it8->thumbnails().requestHistoryThumbnail(true);
    auto* thread = it8->findChild<QThread*>(QStringLiteral("CqvCreateThumbnailThread_IT8_0"));
    ASSERT_NE(thread, nullptr);
    ASSERT_TRUE(spinUntil([&] { return !it8->thumbnails().getHistoryThumbnail().isNull() && !thread->isRunning(); }));
    EXPECT_EQ(it8->thumbnails().getHistoryThumbnail().size(), QSize(82, 82));
    EXPECT_EQ(it8->thumbnails().getHistoryThumbnail().pixel(41, 41), qRgb(255, 255, 255));
}

namespace {
// The gradation with a panel of its own.
class CqvPanelGradation : public CqvFilterGradation
{
public:
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("tgpn");
    using CqvFilterGradation::CqvFilterGradation;
    CqvFilterInterfaceBase* getInterface() override
    {
        if (!panel) panel = std::make_unique<CqvRecordingPanel>(this);
        return panel.get();
    }
    std::unique_ptr<CqvRecordingPanel> panel;
};

// Passes its input through once the test lets it go, or as soon as its run is cancelled.
class CqvHeldTestFilter : public CqvOffsetTestFilter
{
public:
    static constexpr quint32 typeId = NqvFilterTypeId::fromText("thld");
    static std::atomic<bool> started;
    using CqvOffsetTestFilter::CqvOffsetTestFilter;
    bool executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs) override
    {
        started = true;
        QElapsedTimer timer;
        timer.start();
        while (!isCancelled() && timer.elapsed() < 20000) QThread::msleep(1);
        return CqvOffsetTestFilter::executeMain(inputs, outputs);
    }
    CqvFilterBase* clone() const override { return cloneWithParameters<CqvHeldTestFilter>(); }
    quint32 getTypeId() const override { return typeId; }
    bool isActive() const override { return true; }
};
std::atomic<bool> CqvHeldTestFilter::started {false};

void registerAutomaticsFilters()
{
    registerPixelTestFilters();
    auto& list = CqvSingleton<CqvFilterList>::instance();
    if (!list.hasFactory(CqvPanelGradation::typeId)) list.registerFilter<CqvPanelGradation>(CqvPanelGradation::typeId);
    if (!list.hasFactory(CqvHeldTestFilter::typeId)) list.registerFilter<CqvHeldTestFilter>(CqvHeldTestFilter::typeId);
}

CqvParameterSet settingsOf(const char* id, int offset = 0)
{
    CqvParameterSet set;
    set.setValue(NqvProcessList::filterNameKey, QString::fromLatin1(id));
    if (offset != 0) set.setValue("TestOffset", offset);
    return set;
}

// 200 x 300 preview pixels over 2 x 3 inches, with a pattern in every channel.
class FrameAutomatics : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        registerAutomaticsFilters();
        tasks().setStartEnabled(true);
        area = std::make_unique<CqvPreviewArea>();
        area->zoom().setAreaInches(CqvRectD(0, 0, 2, 3));
        area->zoom().changeVisibleAreaInches(CqvRectD(0, 0, 2, 3));
        area->setInBitmapSize(CqvSizeT<int>(200, 300));
        preview.reset(makeRgb16Bitmap(200, 300));
        area->bitmaps().setBitmapBlock(preview.get(), CqvRect(0, 0, 200, 300), qMakePair(100.0, 100.0));
        frame = frameIn(*area, CqvRectD(0.5, 0.5, 1.5, 2.5), QStringLiteral("Auto"));
        frame->setControlID(tasks().newControl());
    }

    // Before the gradation: a tone-mapping step the automatics leave out and a step they keep;
    // after it a step they cut off. The gradation asks for its automatics.
    void installChain(quint32 gradationType, quint32 keptType, int keptOffset)
    {
        using namespace NqvProcessList;
        CqvProcessList list;
        for (const char* id : {"qvTORM", "qvGamma", "qvGradation", "qvMzwr"})
            insertProcessItem(makeDefaultProcessItem(QString::fromLatin1(id)), QLatin1String(endMarker), list);
        CqvParameterSet gradation = settingsOf("qvGradation");
        gradation.setValue("IsImageAutomaticsUsed", true);
        frame->getControl()->setProcessListAndFilters(list,
            {{int(CqvOffsetTestFilter::typeId), settingsOf("qvTORM", 1000)},
                {int(keptType), settingsOf("qvGamma", keptOffset)}, {int(gradationType), gradation},
                {int(CqvInvertTestFilter::typeId), settingsOf("qvMzwr")}});
    }

    CqvFilterGradation* gradation() const
    {
        return dynamic_cast<CqvFilterGradation*>(frame->getControl()->getFilter(QStringLiteral("qvGradation")));
    }

    std::unique_ptr<CqvPreviewArea> area;
    std::unique_ptr<CqvRgb16Bitmap> preview;
    CqvScanFrame* frame = nullptr;
};
} // namespace

// The panel gets one request, on the GUI thread, with the frame's colour mode, its outline
// and the frame's part of the preview through the chain cut before the gradation.
TEST_F(FrameAutomatics, thePanelGetsTheChainBeforeTheGradationOnTheGuiThread)
{
    installChain(CqvPanelGradation::typeId, CqvOffsetTestFilter::typeId, 7);
    auto* filter = dynamic_cast<CqvPanelGradation*>(gradation());
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(filter->isImageAutomaticsUsed());
    QPointer<CqvImageAutomaticsCalculator> calculator = frame->thumbnails().startImageAutomatics(2);
    ASSERT_NE(calculator, nullptr);
    const std::string controlID = calculator->getControlID();
    ASSERT_TRUE(spinUntil([&] { return calculator.isNull(); }));
    EXPECT_EQ(tasks().getControlByID(controlID), nullptr) << "the calculator's control goes with it";

    ASSERT_NE(filter->panel, nullptr);
    const CqvRecordingPanel& panel = *filter->panel;
    ASSERT_EQ(panel.requests.size(), 1u);
    EXPECT_EQ(panel.ids, QStringList {QStringLiteral("qvGradation")});
    EXPECT_EQ(panel.threads.front(), QCoreApplication::instance()->thread());
    const auto* request = dynamic_cast<const SqvFilterActionRequestFromBitmap*>(panel.requests.front().get());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->actionType, 2);
    EXPECT_EQ(request->colorMode, 3);
    EXPECT_EQ(request->polygon.points().size(), 4);
    for (const CqvPointD& corner : request->polygon.points()) {
        EXPECT_TRUE(corner.x == 0.0 || corner.x == 100.0) << corner.x;
        EXPECT_TRUE(corner.y == 0.0 || corner.y == 200.0) << corner.y;
    }
    const auto* result = CqvRgb16Bitmap::castFrom(request->bitmap.data());
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->getWidth(), 100);
    ASSERT_EQ(result->getHeight(), 200);
    // Only the kept step changed the frame's part of the preview.
    for (const QPoint& p : {QPoint(0, 0), QPoint(99, 0), QPoint(37, 150), QPoint(99, 199)}) {
        const CqvRgb16& source = *preview->getPixelRef(50 + p.x(), 50 + p.y());
        const CqvRgb16& seen = *const_cast<CqvRgb16Bitmap*>(result)->getPixelRef(p.x(), p.y());
        for (int c = 0; c < 3; ++c) EXPECT_EQ(seen[c], source[c] + 7) << p.x() << "," << p.y() << " channel " << c;
    }
    EXPECT_FALSE(filter->isImageAutomaticsUsed()) << "the pending automatics are taken care of";
}

// The request goes to the gradation's panel, made on the GUI thread when the request arrives there,
// and the pending automatics are cleared; nothing is left to log.
TEST_F(FrameAutomatics, theRequestReachesTheGradationsPanelOnTheGuiThread)
{
    installChain(EqvFilterTypeId_Gradation, CqvOffsetTestFilter::typeId, 7);
    ASSERT_TRUE(gradation()->isImageAutomaticsUsed());
    CqvLogCapture log;
    QPointer<CqvImageAutomaticsCalculator> calculator = frame->thumbnails().startImageAutomatics(1);
    ASSERT_TRUE(spinUntil([&] { return calculator.isNull(); }));
    ASSERT_TRUE(spinUntil([&] { return !gradation()->isImageAutomaticsUsed(); }));
    EXPECT_TRUE(log.lines().filter(QStringLiteral("has no panel")).isEmpty());
    CqvFilterInterfaceBase* panel = gradation()->getInterface();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->thread(), QCoreApplication::instance()->thread());
}

// A frame destroyed while its calculator runs stops the calculator first: the run ends without
// the frame, the calculator and its control go, and no request reaches a panel.
TEST_F(FrameAutomatics, aFrameDestroyedDuringItsCalculatorIsNotTouched)
{
    installChain(CqvPanelGradation::typeId, CqvHeldTestFilter::typeId, 7);
    CqvHeldTestFilter::started = false;
    QPointer<CqvImageAutomaticsCalculator> calculator = frame->thumbnails().startImageAutomatics(2);
    ASSERT_NE(calculator, nullptr);
    const std::string controlID = calculator->getControlID();
    ASSERT_TRUE(spinUntil([] { return CqvHeldTestFilter::started.load(); }));
    CqvLogCapture log;
    area.reset();
    ASSERT_TRUE(spinUntil([&] { return calculator.isNull(); }));
    EXPECT_EQ(tasks().getControlByID(controlID), nullptr);
    EXPECT_TRUE(log.lines().isEmpty()) << log.text().toStdString();
}

// A result written into the out bitmap brings the frame's first history thumbnail from it, and
// the refresh asked for after the next image is done once.
TEST_F(FrameAutomatics, theFirstResultMakesTheFirstHistoryThumbnail)
{
    using namespace NqvProcessList;
    CqvProcessList list;
    insertProcessItem(makeDefaultProcessItem(QStringLiteral("qvGamma")), QLatin1String(endMarker), list);
    frame->getControl()->setProcessListAndFilters(list, {{int(CqvOffsetTestFilter::typeId), settingsOf("qvGamma", 7)}});
    frame->reallocateOutBitmap(true);
    frame->setRefreshAfterNextImage(true);
    ASSERT_TRUE(frame->thumbnails().getInitialHistThumbWanted());
    frame->slotRequestUpdateOutBitmap();
    ASSERT_TRUE(spinUntil([&] {
        return frame->getQueuedRects().isEmpty() && !frame->isRunFlagSet() && !frame->getUpdatedRegion().isEmpty();
    }));
    EXPECT_FALSE(frame->thumbnails().getInitialHistThumbWanted());
    EXPECT_FALSE(frame->getRefreshAfterNextImage());
    const QImage thumbnail = frame->getThumbnail();
    // 1 x 2 inches at 100 pixels per inch fit 41 x 82; the preview's pattern shows, not white.
    EXPECT_EQ(thumbnail.size(), QSize(41, 82));
    EXPECT_EQ(qAlpha(thumbnail.pixel(20, 41)), 255);
    EXPECT_NE(thumbnail.pixel(20, 41), qRgb(255, 255, 255));
}

// A run over a new input counts the gradation's input histograms from the image the gradation
// gets: the colour step's output, not the preview itself.
TEST_F(FrameAutomatics, aRunCountsTheInputHistogramsAfterTheColourStep)
{
    using namespace NqvProcessList;
    CqvProcessList list;
    for (const char* id : {"qvGamma", "qvGradation"})
        insertProcessItem(makeDefaultProcessItem(QString::fromLatin1(id)), QLatin1String(endMarker), list);
    frame->getControl()->setProcessListAndFilters(list,
        {{int(CqvOffsetTestFilter::typeId), settingsOf("qvGamma", 1000)},
            {int(EqvFilterTypeId_Gradation), settingsOf("qvGradation")}});
    frame->reallocateOutBitmap(true);
    frame->slotRequestUpdateOutBitmap();
    ASSERT_TRUE(spinUntil([&] {
        return frame->getQueuedRects().isEmpty() && !frame->isRunFlagSet() && !frame->getUpdatedRegion().isEmpty();
    }));
    // Green is 2000 + the preview row; the frame spans rows 50 to 249.
    const CqvArray& green = gradation()->getInputHistogram(1);
    ASSERT_EQ(green.size(), 65536u);
    for (int row = 60; row < 240; row += 30) {
        EXPECT_GT(green[3000 + row], 0) << row;
        EXPECT_EQ(green[2000 + row], 0) << row;
    }
}
