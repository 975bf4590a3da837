#include "../Scan/qvFrameFindingWindow.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include "Scan/qvFilmHolder.h"
#include "Scan/qvScanFrame.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIFrameFinding.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUI_actions.h"
#include "qvTestLog.h"

#include "qvTestEnv.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr double kDpi = 300.0;

// Two photos on a white sheet of 8 x 6 inches: 2.5 x 1.8 inches upright at (0.8, 0.9), and
// 2.2 x 3 inches turned by 4 degrees about its centre at (5.6, 3.2).
struct SqvTwoPhotos
{
    QImage sheet = NqvFrameFindingTest::greySheet(int(8 * kDpi), int(6 * kDpi), 250);
    QRectF upright = QRectF(0.8, 0.9, 2.5, 1.8);
    QPointF turnedCentre = QPointF(5.6, 3.2);
    QSizeF turnedSize = QSizeF(2.2, 3.0);
    double turnedAngle = 4.0;

    SqvTwoPhotos()
    {
        QPainter p(&sheet);
        p.setRenderHint(QPainter::Antialiasing, true);
        const auto photo = [&p](const QRectF& r) {
            p.fillRect(r, QColor(70, 70, 70));
            p.fillRect(QRectF(r.left() + r.width() / 3, r.top() + r.height() / 3, r.width() / 3, r.height() / 3),
                QColor(140, 140, 140));
        };
        photo(QRectF(upright.topLeft() * kDpi, upright.size() * kDpi));
        p.translate(turnedCentre * kDpi);
        p.rotate(turnedAngle);
        photo(QRectF(QPointF(-turnedSize.width() / 2, -turnedSize.height() / 2) * kDpi, turnedSize * kDpi));
    }
};

// Reflective scans: the search takes every picture 1 mm inside its edges.
constexpr double kReflectiveInset = 0.1 / 2.54;

// The frame's turned corners within `tolerance` pixels of the drawn rectangle's (shrunk by
// `inset` inches on every side), either way round.
bool cornersWithin(const CqvRotatedRectD& frame, const QPointF& centre, QSizeF size, double angle,
    double tolerance, QString* why, double inset = kReflectiveInset)
{
    size -= QSizeF(2 * inset, 2 * inset);
    CqvRotatedRectD drawn(centre.x() - size.width() / 2, centre.y() - size.height() / 2,
        centre.x() + size.width() / 2, centre.y() + size.height() / 2, angle);
    drawn.normalize();
    CqvRotatedRectD found = frame;
    found.normalize();
    const CqvPolygonD a = found.cornerPoints(), b = drawn.cornerPoints();
    double worst = 0.0;
    for (int i = 0; i < 4; ++i) {
        double best = 1e9;
        for (int j = 0; j < 4; ++j)
            best = std::min(best, std::hypot(a[i].x - b[j].x, a[i].y - b[j].y) * kDpi);
        worst = std::max(worst, best);
    }
    double turn = std::fmod(std::fabs(found.angle() - drawn.angle()), 90.0);
    turn = std::min(turn, 90.0 - turn);
    if (why)
        *why = QStringLiteral("corner off by %1 px, angle %2 (drawn %3)").arg(worst).arg(found.angle()).arg(angle);
    return worst <= tolerance && turn <= 0.3;
}

// Answers the next question box with the button of that text.
void answerNextQuestion(const QString& button)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        for (QAbstractButton* b : box->buttons())
            if (b->text() == button) {
                timer->stop();
                timer->deleteLater();
                b->click();
                return;
            }
    });
    timer->start(5);
}
} // namespace

class PreviewUIFrameFinding : public FrameFindingWindow
{
protected:
    void SetUp() override
    {
        FrameFindingWindow::SetUp();
        if (fresh) frontFrameToWindow();
    }
    // The window's current frame, as the preview manager hands it over.
    void frontFrameToWindow() { ui->slotScanFrameChanged(manager->getPreviewArea().getFrontFrame()); }
    // Triggers the action and serves events until the frames of its run are made.
    bool runAction(QAction* action)
    {
        QSignalSpy created(ui, &CqvPreviewUI::signalIFFScanFrameCreationFinished);
        action->trigger();
        return created.count() > 0 || created.wait(NqvTestEnv::kPatienceMs);
    }
};

TEST_F(PreviewUIFrameFinding, TheTenCommandsDescribeTheirHolderAndPassTheirKind)
{
    if (!fresh) return;
    const Ui_qvPreviewUI_actions& a = ui->ui();
    struct Case
    {
        QAction* action;
        const char* log;
        int frameW, frameH, imageW, imageH;
        bool mount, strip;
        int kind;
        bool holder;
    };
    const Case cases[] = {
        {a.actionFindAllFrames, "free search for all frames", 0, 0, 0, 0, false, false, 0, false},
        {a.actionFindFramesSlide, "free search for slide 35x23", 50, 50, 35, 23, true, false, 0, false},
        {a.actionFindFramesFilmstrip, "free search for filmstrip", 36, 24, 36, 24, false, true, 0, false},
        {a.actionFindFramesSlide6x45, "free search for slide 6x45", 56, 42, 0, 0, false, false, 0, false},
        {a.actionFindFramesSlide6x6, "free search for slide 6x6", 56, 56, 0, 0, false, false, 0, false},
        {a.actionFindFramesSlide6x7, "free search for slide 6x7", 56, 69, 0, 0, false, false, 0, false},
        {a.actionFindFramesSlideHolder, "holder based slide", 0, 0, 0, 0, false, false, 1, true},
        {a.actionFindFramesFilmstripHolder, "holder based film strip", 0, 0, 0, 0, false, false, 3, true},
        {a.actionFindFramesSlide6cmHolder, "holder based slide 6 cm", 0, 0, 0, 0, false, false, 7, true},
        {a.actionFindFramesDia4x5iHolder, "holder based dia 4x5", 0, 0, 0, 0, false, false, 12, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.log);
        frontFrameToWindow();
        CqvLogCapture log;
        const bool ran = runAction(k.action);
        const QString text = log.text();
        ASSERT_TRUE(ran) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Triggered frame finding action: ") + k.log));
        EXPECT_TRUE(text.contains(QStringLiteral("Frame finding: holder kind %1").arg(k.kind))) << text.toStdString();
        const CqvFilmHolder* holder = ui->frameFinding().getFilmHolder();
        ASSERT_NE(holder, nullptr);
        if (k.holder) {
            // a scanner holder of the frame's scanner (this one has no holder geometry)
            EXPECT_EQ(holder->scannerId(), manager->getPreviewArea().getFrontFrame()->getScanFrameInfo().getScannerID());
            continue;
        }
        EXPECT_EQ(holder->getFrameSize(), CqvSizeT<int>(k.frameW, k.frameH));
        EXPECT_EQ(holder->getImageSize(), CqvSizeT<int>(k.imageW, k.imageH));
        EXPECT_EQ(holder->isMountedSlide(), k.mount);
        EXPECT_EQ(holder->isFilmStrip(), k.strip);
        EXPECT_FALSE(holder->hasFrames());
    }
}

// With the holder focus preset on, a holder search puts every frame on manual focus at the
// preset; a free search and a switched-off preset leave the focus alone.
TEST_F(PreviewUIFrameFinding, AHolderSearchWithTheFocusPresetPutsEveryFrameOnTheHolderFocus)
{
    if (!fresh) return;
    CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
    o.setHolderFocusValue(75.0);
    CqvPreviewArea& area = manager->getPreviewArea();
    area.addScanFrame(namedFrame(QStringLiteral("Second")), false);
    const auto autofocusAll = [&area] {
        for (size_t i = 0; i < area.getScanFrameCount(); ++i) {
            SqvFocusInfo focus;
            focus.doAutoFocus = 1;
            area.getScanFrame(int(i))->setFocusInfo(focus);
        }
    };
    const auto fixedCount = [&area] {
        int fixed = 0;
        for (size_t i = 0; i < area.getScanFrameCount(); ++i) {
            const SqvFocusInfo& focus = area.getScanFrame(int(i))->getFocusInfo();
            if (focus.doAutoFocus == 0 && focus.doFixedFocus == 1 && focus.fixedFocusVal == 75.0) ++fixed;
        }
        return fixed;
    };
    struct Case
    {
        bool preset;
        QAction* action;
        bool fixed;
    };
    const Case cases[] = {{true, ui->ui().actionFindFramesFilmstripHolder, true},
        {false, ui->ui().actionFindFramesFilmstripHolder, false}, {true, ui->ui().actionFindFramesFilmstrip, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action->objectName().toStdString() + (c.preset ? " preset" : " no preset"));
        o.setUseHolderFocusPreset(c.preset);
        autofocusAll();
        const size_t frames = area.getScanFrameCount();
        ui->slotScanFrameChanged(area.getFrontFrame());
        // The empty grey sheet gives no frames: the area keeps its own.
        ASSERT_TRUE(runAction(c.action));
        ASSERT_EQ(area.getScanFrameCount(), frames);
        EXPECT_EQ(fixedCount(), c.fixed ? int(frames) : 0);
    }
    o.setUseHolderFocusPreset(false);
}

TEST_F(PreviewUIFrameFinding, TheFreeSearchCreatesAFramePerPhoto)
{
    if (!fresh) return;
    const SqvTwoPhotos photos;
    showPrescan(photos.sheet, kDpi);
    ASSERT_TRUE(runAction(ui->ui().actionFindAllFrames));
    CqvPreviewArea& area = manager->getPreviewArea();
    ASSERT_EQ(area.getScanFrameCount(), 2u);
    bool uprightFound = false, turnedFound = false;
    for (size_t i = 0; i < area.getScanFrameCount(); ++i) {
        const CqvRotatedRectD frame = area.getScanFrame(int(i))->getAreaInches();
        QString why1, why2;
        uprightFound |= cornersWithin(frame, photos.upright.center(), photos.upright.size(), 0.0, 3.0, &why1);
        turnedFound |= cornersWithin(frame, photos.turnedCentre, photos.turnedSize, photos.turnedAngle, 3.0, &why2);
        std::cout << "frame " << i << ": " << why1.toStdString() << " / " << why2.toStdString() << std::endl;
    }
    EXPECT_TRUE(uprightFound);
    EXPECT_TRUE(turnedFound);

    // what the user sees: the sheet with the two new frames, drawn by the preview area as its
    // navigator draws them
    QImage shown = photos.sheet.scaled(800, 600).convertToFormat(QImage::Format_RGB32);
    area.display().drawScanFramesForNavigator(shown, CqvSizeT<int>(800, 600), area.zoom().getVisibleAreaInches());
    QLabel label;
    label.setPixmap(QPixmap::fromImage(shown));
    label.resize(800, 600);
    QDir().mkpath(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens"));
    EXPECT_TRUE(label.grab().save(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens/frame-finding-free.png")));
}

// In a zoomed view the search covered only the shown part: its frames are replaced by the new
// ones, a frame elsewhere on the sheet stays.
TEST_F(PreviewUIFrameFinding, AZoomedSearchReplacesOnlyTheFramesOfTheShownPart)
{
    if (!fresh) return;
    const QImage sheet = NqvFrameFindingTest::greySheet(400, 300, 200);
    CqvPreviewArea& area = manager->getPreviewArea();
    area.deleteAllFrames();
    area.addScanFrame(namedFrame(QStringLiteral("Shown")), false);
    area.getScanFrame(0)->setAreaInches(CqvRotatedRectD(0.5, 0.5, 1.5, 1.5, 0.0));
    area.addScanFrame(namedFrame(QStringLiteral("Elsewhere")), false);
    area.getScanFrame(1)->setAreaInches(CqvRotatedRectD(3.0, 2.0, 3.8, 2.8, 0.0));
    zoomTo(sheet, 100, CqvRectD(0, 0, 2, 2));
    ASSERT_TRUE(area.zoom().isZoomed(0.0));
    std::unique_ptr<CqvScanFrame> templateFrame(CqvScanFrame::createCopy(*area.getScanFrame(0), false));

    ui->frameFinding().slotAllFrameFinderFinished({CqvRotatedRectD(0.2, 0.2, 1.0, 1.0, 0.0)}, templateFrame.get(), true);
    QStringList names;
    for (size_t i = 0; i < area.getScanFrameCount(); ++i) names << area.getScanFrame(int(i))->getName();
    EXPECT_EQ(names, (QStringList {QStringLiteral("Elsewhere"), QStringLiteral("Image")}));
}

TEST_F(PreviewUIFrameFinding, TheDocumentFeederFrameIsThePhotoOrAllZero)
{
    if (!fresh) return;
    QImage sheet = NqvFrameFindingTest::greySheet(int(6 * kDpi), int(4 * kDpi), 250);
    const QRectF photo(1.0, 0.8, 3.0, 2.0);
    // The ordinary preview keeps the blank sheet: the fed page arrives in the feeder's bitmap.
    showPrescan(sheet, kDpi);
    QPainter(&sheet).fillRect(QRectF(photo.topLeft() * kDpi, photo.size() * kDpi), QColor(70, 70, 70));
    CqvPreviewArea& area = manager->getPreviewArea();
    const auto page = NqvFrameFindingTest::bitmapOf(sheet, kDpi);
    area.setADFMode(true);
    area.bitmaps().setBitmapBlock(page.get(), CqvRect(0, 0, sheet.width(), sheet.height()), qMakePair(kDpi, kDpi));
    area.setADFMode(false);
    CqvLogCapture log;
    const CqvRotatedRectD found = ui->frameFinding().findFrameForDocumentFeeder();
    EXPECT_TRUE(log.text().contains(QStringLiteral("Triggered frame finding action: adf")));
    QString why;
    EXPECT_TRUE(cornersWithin(found, photo.center(), photo.size(), 0.0, 3.0, &why)) << why.toStdString();
    // the flatbed's holder: 50 x 50 mm mounted slides without picture window
    ASSERT_NE(ui->frameFinding().getFilmHolder(), nullptr);
    EXPECT_EQ(ui->frameFinding().getFilmHolder()->getFrameSize(), CqvSizeT<int>(50, 50));
    EXPECT_TRUE(ui->frameFinding().getFilmHolder()->isMountedSlide());

    // an empty page, twice: each search starts from nothing
    showPrescan(NqvFrameFindingTest::greySheet(int(6 * kDpi), int(4 * kDpi), 250), kDpi);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(ui->frameFinding().findFrameForDocumentFeeder(), CqvRotatedRectD()) << i;
}

TEST_F(PreviewUIFrameFinding, AfterAPrescanAFlatbedSearchesByTheHolderOption)
{
    if (!fresh) return;
    // a flatbed without holder frame finding searches at once: film strips with holder
    // option 3, slides otherwise
    struct Case
    {
        int holderOption;
        const char* log;
    };
    for (const Case& k : {Case {3, "free search for filmstrip"}, Case {0, "free search for slide 35x23"}}) {
        SqvScannerCaps caps = ui->operationState().getScannerCaps();
        caps.holderKind = k.holderOption;
        ui->setScannerCaps(ui->operationState().getScannerDescription(), caps);
        CqvLogCapture log;
        QSignalSpy created(ui, &CqvPreviewUI::signalIFFScanFrameCreationFinished);
        ui->frameFinding().prepareFrameFindingAfterPrescan();
        ASSERT_TRUE(created.count() > 0 || created.wait(NqvTestEnv::kPatienceMs));
        EXPECT_TRUE(log.text().contains(QStringLiteral("Triggered frame finding action: after prescan")));
        EXPECT_TRUE(log.text().contains(QStringLiteral("Triggered frame finding action: ") + k.log)) << k.holderOption;
    }
}

TEST_F(PreviewUIFrameFinding, AfterAPrescanAFilmScannerOnlyPreparesItsHolder)
{
    if (!fresh) return;
    // image files of a dedicated film scanner: its holder frame finding; reflective and
    // without raw mark the prescan does not qualify, so no holder is kept and nothing runs
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    options.setVendorAndScannerID(2956370);
    ASSERT_TRUE(CqvFilmHolder::isFilmScannerId());
    CqvBitmapHead description = ui->operationState().getScannerDescription();
    description.parameterSet().setValue("VendorAndScannerID", 2956370);
    ui->setScannerCaps(description, ui->operationState().getScannerCaps());
    ASSERT_EQ(ui->operationState().getCapabilities().scannerId, 2956370);
    ui->frameFinding().setFilmHolder(nullptr);
    QSignalSpy finished(ui, &CqvPreviewUI::signalIFFFinished);
    ui->frameFinding().prepareFrameFindingAfterPrescan();
    EXPECT_EQ(ui->frameFinding().getFilmHolder(), nullptr);
    // Reflective, the prescan qualifies by the raw-scan mark of the program's maker note in its
    // header alone; a high-dynamic-range parameter set without that mark does not qualify.
    CqvScannerHelper& helper = manager->getPreviewArea().getScannerHelper();
    const CqvBitmapHead scannerHead = helper.getScannerHead();
    struct Case { const char* name; bool hdr; bool note; bool mark; bool qualifies; };
    const Case cases[] = {
        {"high dynamic range without a maker note", true, false, false, false},
        {"raw-scan mark in the maker note", false, true, true, true},
        {"maker note with the mark cleared", true, true, false, false},
    };
    for (const Case& c : cases) {
        CqvBitmapHead head = scannerHead;
        head.parameterSet().setValue("IsHDR", c.hdr);
        if (c.note) {
            ASSERT_TRUE(head.exif().createQVMakerNot()) << c.name;
            head.exif().setQVMakerNotValueByTag(49159, 0, int32_t(c.mark ? 1 : 0));
        }
        helper.setup(head);
        ui->frameFinding().setFilmHolder(nullptr);
        ui->frameFinding().prepareFrameFindingAfterPrescan();
        EXPECT_EQ(ui->frameFinding().getFilmHolder() != nullptr, c.qualifies) << c.name;
        EXPECT_EQ(ui->frameFinding().canFindFramesInSlideHolder(), c.qualifies) << c.name;
    }
    helper.setup(scannerHead);
    ui->frameFinding().setFilmHolder(nullptr);
    ui->frameFinding().prepareFrameFindingAfterPrescan();
    EXPECT_EQ(ui->frameFinding().getFilmHolder(), nullptr);
    // in a transparency mode the holder is prepared, still without a search
    options.setScanMode(2);
    ui->frameFinding().prepareFrameFindingAfterPrescan();
    ASSERT_NE(ui->frameFinding().getFilmHolder(), nullptr);
    EXPECT_TRUE(ui->frameFinding().getFilmHolder()->hasFrames());
    EXPECT_TRUE(ui->frameFinding().canFindFramesInSlideHolder());
    QApplication::processEvents();
    EXPECT_EQ(finished.count(), 0);
}

// The Frame menu offers frame finding on a reflective preview by the same mark the search goes
// by: a high-dynamic-range parameter set without the maker note's raw-scan mark offers nothing
// (the search would refuse it), the mark alone offers the entries.
TEST_F(PreviewUIFrameFinding, TheFindFramesEntriesOfAReflectivePreviewFollowTheRawScanMarkAsTheSearchDoes)
{
    if (!fresh) return;
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const Ui_qvPreviewUI_actions& a = ui->ui();
    options.setScanMode(1);
    options.setVendorAndScannerID(42);
    CqvScannerHelper& helper = manager->getPreviewArea().getScannerHelper();
    const CqvBitmapHead scannerHead = helper.getScannerHead();
    struct Case { const char* name; bool hdr; bool note; bool mark; bool offered; };
    const Case cases[] = {
        {"plain reflective preview", false, false, false, false},
        {"high dynamic range without a maker note", true, false, false, false},
        {"raw-scan mark in the maker note", false, true, true, true},
        {"maker note with the mark cleared", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CqvBitmapHead head = scannerHead;
        head.parameterSet().setValue("IsHDR", c.hdr);
        if (c.note) {
            ASSERT_TRUE(head.exif().createQVMakerNot());
            head.exif().setQVMakerNotValueByTag(49159, 0, int32_t(c.mark ? 1 : 0));
        }
        helper.setup(head);
        ui->menus().updateFindFramesActions(CqvRectD(0, 0, 8.5, 11.7));
        EXPECT_EQ(a.actionFindFramesSlide->isVisible(), c.offered);
        EXPECT_EQ(a.actionFindFramesFilmstrip->isVisible(), c.offered);
        EXPECT_EQ(a.actionFindFramesSlide6x7->isVisible(), c.offered);
    }
    helper.setup(scannerHead);
}

TEST_F(PreviewUIFrameFinding, AFrameFindingQuestionStartsAPrescanOnYesOnly)
{
    if (!fresh) return;
    QSignalSpy prescan(ui->ui().actionPrescanStart, &QAction::triggered);
    // the prescan itself is not what this looks at
    QObject::disconnect(ui->ui().actionPrescanStart, nullptr, manager.get(), nullptr);
    answerNextQuestion(QStringLiteral("No"));
    ui->frameFinding().slotRaiseFFWarningMessage(QStringLiteral("Warning"), QStringLiteral("Holder misplaced"), QString(), true);
    EXPECT_EQ(prescan.count(), 0);
    answerNextQuestion(QStringLiteral("Yes"));
    ui->frameFinding().slotRaiseFFWarningMessage(QStringLiteral("Warning"), QStringLiteral("Holder misplaced"), QString(), true);
    EXPECT_EQ(prescan.count(), 1);
}

TEST_F(PreviewUIFrameFinding, TheFindFramesEntriesFollowTheScannerAndTheScanMode)
{
    if (!fresh) return;
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    const Ui_qvPreviewUI_actions& a = ui->ui();
    const CqvRectD area(0, 0, 4, 3);
    struct Case
    {
        const char* name;
        int scanMode;
        int scannerId;
        bool slideHolder;
        bool free;
    };
    const Case cases[] = {
        // reflective and no raw preview: nothing to find
        {"reflective flatbed", 1, 42, false, false},
        {"transparent flatbed", 2, 42, false, true},
        // a dedicated film scanner finds in its holder positions only
        {"transparent film scanner", 2, 2956370, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        options.setScanMode(k.scanMode);
        options.setVendorAndScannerID(k.scannerId);
        ui->menus().updateFindFramesActions(area);
        EXPECT_EQ(a.actionFindFramesSlideHolder->isVisible(), k.slideHolder);
        // the film scanner has a film-strip position beside its slide position
        EXPECT_EQ(a.actionFindFramesFilmstripHolder->isVisible(), k.slideHolder);
        EXPECT_EQ(a.actionFindFramesSlide->isVisible(), k.free);
        EXPECT_EQ(a.actionFindFramesFilmstrip->isVisible(), k.free);
        EXPECT_EQ(a.actionFindFramesSlide6x6->isVisible(), k.free);
        // 6 cm holders need frames of that type
        EXPECT_FALSE(a.actionFindFramesSlide6cmHolder->isVisible());
        if (k.slideHolder) EXPECT_EQ(a.actionFindFramesSlideHolder->text(), a.actionFindFramesSlide->text());
    }
}
