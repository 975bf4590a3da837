// Focus: the millimetre scales and forced ranges of the scanners, the automatic focus point,
// the area of a focus preview scan, the focus modes of the preview manager and the focus
// preview dialog on the scripted scanner, with its two preview scans, point picking, the
// scanner's own focus search, OK and Cancel.
#include "../Control/qvProcessTestSupport.h"
#include "../Jobs/qvFrameListTestSupport.h"

#include "Control/qvPrescan.h"
#include "Dialog/qvFrameEditor.h"
#include "Options/qvFocusInfo.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Area/qvPreviewAreaSettings.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Window/qvPreviewManager.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Preview/Area/qvScannerFocusPreviewDialog.h"
#include "Scan/qvScanFrame.h"
#include "Widgets/qvFocusValueSlider.h"
#include "Widgets/qvSliderEdit.h"
#include "Window/qvPreviewUI.h"
#include "qvScriptedScanner.h"
#include "qvTestLog.h"

#include "qvTestEnv.h"
#include <QtCore/QDir>
#include <QtCore/QMutex>
#include <QtCore/QPointer>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace NqvProcessTest;

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// A film scanner of vendor 8 whose focus range is forced to 34 .. 184 (0 to 12 mm).
constexpr int kFilmScanner = 525928;
constexpr int kFixedFocusScanner = 0x80690;

const char* const kMinWarning =
    "qvDebug: GqvParam_Warning: CqvPreviewManager::validateFocusValues() error: GqvParam_MinFocusVal input not valid!";
const char* const kMaxWarning =
    "qvDebug: GqvParam_Warning: CqvPreviewManager::validateFocusValues() error: GqvParam_MaxFocusVal input not valid!";

QString screenPath(const QString& name)
{
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    return QStringLiteral(QV_SCREENS_DIR "/") + name;
}

// A green picture of `width` x `height` with the green of `green` at each pixel.
QImage greenImage(int width, int height, const std::function<int(int x, int y)>& green)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(0, green(x, y), 0));
    return image;
}
// Row 3 of 40 pixels busy enough (124, over three times the width) in steps of 3 and every
// fifth of 4, so that no ten pixels reach 30; the other rows are flat.
QImage busyButWeakImage()
{
    std::vector<int> row(40, 10);
    for (int x = 1; x < 40; ++x) {
        const int step = x % 5 == 0 ? 4 : 3;
        row[size_t(x)] = x % 2 ? row[size_t(x - 1)] + step : row[size_t(x - 1)] - step;
    }
    return greenImage(40, 30, [row](int x, int y) { return y == 3 ? row[size_t(x)] : 10; });
}
} // namespace

// ---- the conversions and ranges ----

TEST(FocusValues, millimetresFollowTheVendorsScales)
{
    struct Case
    {
        int scannerId;
        double minFocus, maxFocus, mm, value;
    };
    const Case toValue[] = {
        {0x080000, 34, 184, 12.0, 184},
        {kFilmScanner, 34, 184, 0.0, 64},
        {0x400000, -170, 170, -1.7, -169},
        {0x400B4A, -170, 170, 1.7, 170},
        {0x2D1C20, 1, 100, 2.5, 25},
        // (326 - 0) * 1 / 5 = 65.2
        {0x1A0001, 0, 326, 1.0, 65},
        {0x1A0001, 5, 5, 1.0, 0},
        {0x110000, 0, 100, 3.0, 0},
    };
    for (const Case& c : toValue)
        EXPECT_EQ(CqvScannerFocusPreviewDialog::mmToFocusValue(c.scannerId, c.mm, c.minFocus, c.maxFocus), c.value)
            << std::hex << c.scannerId << std::dec << " " << c.mm;

    const Case toMm[] = {
        {0x080000, 34, 184, 12.0, 184},
        {0x080000, 34, 184, -3.0, 34},
        {0x400000, -170, 170, -1.69, -169},
        {0x2D0000, 1, 100, 2.5, 25},
        {0x1A0001, 0, 326, 1.0, 65.2},
        // Without a range vendor 26 has no scale.
        {0x1A0001, 5, 5, 0.0, 40},
        {0x110000, 0, 100, 0.0, 50},
    };
    for (const Case& c : toMm)
        EXPECT_NEAR(CqvScannerFocusPreviewDialog::focusValueToMm(c.scannerId, c.value, c.minFocus, c.maxFocus), c.mm,
            1e-9)
            << std::hex << c.scannerId << std::dec << " " << c.value;

    EXPECT_EQ(CqvScannerFocusPreviewDialog::focusUnit(kFilmScanner), QStringLiteral("mm"));
    EXPECT_EQ(CqvScannerFocusPreviewDialog::focusUnit(0x1A0001), QStringLiteral("mm"));
    EXPECT_EQ(CqvScannerFocusPreviewDialog::focusUnit(0x2D1C20), QStringLiteral("mm"));
    EXPECT_EQ(CqvScannerFocusPreviewDialog::focusUnit(0x400B4C), QStringLiteral("mm"));
    EXPECT_EQ(CqvScannerFocusPreviewDialog::focusUnit(42), QString());
}

TEST(FocusValues, listedScannersGetTheirRangeAndOnlyTheFixedFocusScannerSaysSo)
{
    struct Case
    {
        int scannerId;
        double storedMin, storedMax, min, max;
        bool minLogged, maxLogged;
    };
    const Case cases[] = {
        {0x82711, 30, 184, 34, 184, false, false},
        {0x80668, 0, 0, 34, 184, false, false},
        {0x82AF9, 50, 200, 34, 184, false, false},
        {0x82AFA, 34, 184, 34, 184, false, false},
        {kFixedFocusScanner, 60, 89, 64, 89, true, false},
        {kFixedFocusScanner, 64, 100, 64, 89, false, true},
        {kFixedFocusScanner, 64, 89, 64, 89, false, false},
        {0x2D1C20, 0, 55, 1, 55, false, false},
        {0x400B4A, 0, 0, -170, 170, false, false},
        {0x400B4C, -100, 100, -170, 170, false, false},
        {42, 7, 9, 7, 9, false, false},
    };
    for (const Case& c : cases) {
        CqvLogCapture log;
        double minFocus = c.storedMin, maxFocus = c.storedMax;
        CqvPreviewManager::validateFocusValues(c.scannerId, minFocus, maxFocus);
        EXPECT_EQ(minFocus, c.min) << std::hex << c.scannerId;
        EXPECT_EQ(maxFocus, c.max) << std::hex << c.scannerId;
        const QStringList lines = log.lines();
        EXPECT_EQ(lines.contains(QLatin1String(kMinWarning)), c.minLogged) << std::hex << c.scannerId;
        EXPECT_EQ(lines.contains(QLatin1String(kMaxWarning)), c.maxLogged) << std::hex << c.scannerId;
    }

    // Missing keys read as 0 before the scanner's rule.
    CqvParameterSet set;
    double minFocus = -1.0, maxFocus = -1.0;
    CqvPreviewManager::readFocusRange(set, 42, minFocus, maxFocus);
    EXPECT_EQ(minFocus, 0.0);
    EXPECT_EQ(maxFocus, 0.0);
    set.setValue("MinFocusVal", 60.0);
    set.setValue("MaxFocusVal", 89.0);
    CqvLogCapture log;
    CqvPreviewManager::readFocusRange(set, kFixedFocusScanner, minFocus, maxFocus);
    EXPECT_EQ(minFocus, 64.0);
    EXPECT_TRUE(log.lines().contains(QLatin1String(kMinWarning)));
}

TEST(FocusValues, theFocusPointIsTheSharpestRunOfTheBusiestRowOrElseTheCentre)
{
    struct Case
    {
        const char* what;
        QImage image;
        QPoint point;
    };
    const Case cases[] = {
        {"uniform", greenImage(40, 30, [](int, int) { return 120; }), QPoint(20, 15)},
        // A fine stripe pattern in row 7 from x = 20 on: the first run of ten pixels wholly in
        // the stripes.
        {"stripes in one row", greenImage(40, 30, [](int x, int y) { return y == 7 && x >= 20 && x % 2 ? 200 : 0; }),
            QPoint(20, 7)},
        // One step of 200 in each row: the row activity (200) is under three times the width.
        {"one edge per row", greenImage(80, 30, [](int x, int) { return x >= 50 ? 200 : 0; }), QPoint(40, 15)},
        {"busy row without a sharp run", busyButWeakImage(), QPoint(20, 15)},
        // Ten pixels wide: no run fits, the centre stays.
        {"narrow", greenImage(10, 8, [](int x, int) { return x % 2 ? 255 : 0; }), QPoint(5, 4)},
        {"empty", QImage(), QPoint(0, 0)},
    };
    for (const Case& c : cases) EXPECT_EQ(CqvPreviewManager::findAutoFocusPixel(c.image), c.point) << c.what;
}

TEST(FocusValues, aPreviewScanAreaIsShiftedIntoThePreviewAndNeverGrowsPastIt)
{
    const CqvRectD preview(0.0, 0.0, 8.5, 11.7);
    struct Case
    {
        const char* what;
        CqvPointD point;
        CqvSizeD size;
        CqvRectD area;
    };
    const Case cases[] = {
        {"in the middle", CqvPointD(4.0, 5.0), CqvSizeD(1.0, 2.0), CqvRectD(3.5, 4.0, 4.5, 6.0)},
        {"0.1 inch from the right edge", CqvPointD(8.4, 5.0), CqvSizeD(1.0, 1.0), CqvRectD(7.5, 4.5, 8.5, 5.5)},
        {"at the top left corner", CqvPointD(0.0, 0.0), CqvSizeD(2.0, 2.0), CqvRectD(0.0, 0.0, 2.0, 2.0)},
        {"wider than the preview", CqvPointD(4.0, 5.0), CqvSizeD(10.0, 1.0), CqvRectD(0.0, 4.5, 8.5 - 1e-10, 5.5)},
    };
    for (const Case& c : cases) {
        const CqvRectD a = CqvScannerFocusPreviewDialog::previewScanArea(c.point, c.size, preview);
        EXPECT_NEAR(a.left, c.area.left, 1e-12) << c.what;
        EXPECT_NEAR(a.top, c.area.top, 1e-12) << c.what;
        EXPECT_NEAR(a.right, c.area.right, 1e-12) << c.what;
        EXPECT_NEAR(a.bottom, c.area.bottom, 1e-12) << c.what;
        EXPECT_GE(a.left, preview.left) << c.what;
        EXPECT_LE(a.right, preview.right) << c.what;
    }
}

// ---- on the scripted scanner ----

namespace {
class FocusOnScanner : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        setUpScannerModeTests();
        options().setCurrentImageIndex(1);
    }
    void TearDown() override
    {
        delete mDialog.data();
        mManager.reset();
        CqvFrameListTest::TearDown();
    }

    // A manager on the scripted scanner of that model, whose front frame is 2 x 2 inches at
    // 100 dpi; every scan's fixed focus value is noted.
    CqvPreviewManager& makeManager(int scannerId, SqvScannerScript script = SqvScannerScript())
    {
        CqvBitmapHead head = scannerHead();
        head.setOriginalScanMode(1);
        head.parameterSet().setValue("InternalScannerNameMake", QStringLiteral("Scripted"));
        head.parameterSet().setValue("InternalScannerNameModel", QStringLiteral("Film"));
        head.parameterSet().setValue("MinFocusVal", 0.0);
        head.parameterSet().setValue("MaxFocusVal", 300.0);
        // A chequered bed in blue and yellow squares of a tenth of an inch at 300 dpi, so that
        // every scan shows the place it covers.
        script.pictureOnBed = true;
        script.mainPicture = [](int x, int y, int channel, int maxValue) {
            const bool yellow = ((x / 30) + (y / 30)) % 2 != 0;
            return channel == 2 ? (yellow ? maxValue / 5 : maxValue) : (yellow ? maxValue : maxValue / 4);
        };
        script.onStartScan = [this](const CqvBitmapHead& target) {
            double value = -1.0;
            target.getParameterSet().getValue("FixedFocusVal", value);
            QMutexLocker lock(&mScansMutex);
            mScannedValues << value;
        };
        mFactory = &useScriptedScanner(scannerId, head, script);
        mManager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
        mManager->showMainUserInterface(nullptr);
        // The window with its preview widget and its actions' connections.
        mManager->getPreviewUI()->init(std::vector<int>());
        CqvPreviewArea& area = mManager->getPreviewArea();
        if (CqvFrameEditor* editor = area.getFrameEditor()) {
            editor->slotSetOutResDPI(100.0);
            editor->slotSetAreaInches(CqvRotatedRectD(1.0, 1.0, 3.0, 3.0, 0.0));
        }
        return *mManager;
    }
    CqvScanFrame* front() const { return mManager->getPreviewArea().getFrontFrame(); }
    // The front frame focuses automatically at (1.5, 1.5) and knows the fixed value 64 (0 mm).
    static SqvFocusInfo autoFocusRecord()
    {
        SqvFocusInfo focus;
        focus.doAutoFocus = 1;
        focus.autoFocusX = focus.autoFocusY = 1.5;
        focus.fixedFocusVal = 64.0;
        return focus;
    }
    QList<double> scannedValues()
    {
        QMutexLocker lock(&mScansMutex);
        return mScannedValues;
    }
    // The dialog opened at `point` the way the preview's manual focus tool opens it.
    CqvScannerFocusPreviewDialog* openDialog(const CqvPointD& point, double fixedFocusValue = 64.0)
    {
        if (!front() || !front()->getControl()) return nullptr;
        SqvFocusInfo focus = autoFocusRecord();
        focus.fixedFocusVal = fixedFocusValue;
        front()->setFocusInfo(focus);
        // The frame's chain of the tests' stand-in steps would paint the samples black.
        front()->getControl()->setProcessListAndFilters(CqvProcessList(), CqvFilterSettingsList());
        emit mManager->getPreviewArea().signalManualFocusPointChosen(point);
        if (!waitUntil([&] { return mManager->getFocusDialog() != nullptr; }, NqvTestEnv::kPatienceMs)) return nullptr;
        mDialog = mManager->getFocusDialog();
        return mDialog.data();
    }
    // No scan runs any more and the buttons are back.
    bool settled(CqvScannerFocusPreviewDialog* dialog, int scans)
    {
        return waitUntil(
            [&] {
                return dialog->runningScan() == nullptr && scannedValues().size() >= scans
                    && button(dialog, "Update")->isEnabled();
            },
            60000);
    }
    static QPushButton* button(CqvScannerFocusPreviewDialog* dialog, const char* text)
    {
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == QLatin1String(text)) return b;
        return nullptr;
    }
    static bool isWhite(const CqvBitmapBase* bitmap)
    {
        const QImage image = bitmap->toQImage();
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7)
                if ((image.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) return false;
        return true;
    }

    std::unique_ptr<CqvPreviewManager> mManager;
    CqvScriptedHookFactory* mFactory = nullptr;
    QPointer<CqvScannerFocusPreviewDialog> mDialog;
    QMutex mScansMutex;
    QList<double> mScannedValues;
};
} // namespace

TEST_F(FocusOnScanner, theFocusModesSetTheFrontFramesRecord)
{
    CqvPreviewManager& manager = makeManager(kFilmScanner);
    CqvScanFrame* frame = front();
    ASSERT_NE(frame, nullptr);
    const CqvRectD bounds = frame->getAreaInches().boundingRect();

    manager.slotSetAutoFocusMode();
    EXPECT_EQ(frame->getFocusInfo().doAutoFocus, 1);
    EXPECT_EQ(frame->getFocusInfo().doFixedFocus, 0);
    EXPECT_DOUBLE_EQ(frame->getFocusInfo().autoFocusX, (bounds.left + bounds.right) / 2.0);
    EXPECT_DOUBLE_EQ(frame->getFocusInfo().autoFocusY, (bounds.top + bounds.bottom) / 2.0);

    SqvFocusInfo picked = frame->getFocusInfo();
    picked.userPoint = picked.foundPoint = true;
    frame->setFocusInfo(picked);
    manager.slotSwitchOffAutoFocus();
    EXPECT_EQ(frame->getFocusInfo().doAutoFocus, 0);
    EXPECT_EQ(frame->getFocusInfo().doFixedFocus, 0);
    EXPECT_FALSE(frame->getFocusInfo().userPoint);
    EXPECT_FALSE(frame->getFocusInfo().foundPoint);

    // The pick tools: the same one again switches it off, the other one takes over.
    CqvPreviewArea& area = manager.getPreviewArea();
    manager.slotPickAutoFocusPos();
    EXPECT_EQ(area.filterActions().getFilterActionType(), 35);
    manager.slotPickManualFocusPos();
    EXPECT_EQ(area.filterActions().getFilterActionType(), 36);
    manager.slotPickManualFocusPos();
    EXPECT_EQ(area.filterActions().getFilterActionType(), 0);
    manager.slotPickAutoFocusPos();
    manager.slotPickAutoFocusPos();
    EXPECT_EQ(area.filterActions().getFilterActionType(), 0);

    // The window's focus action reaches the manager.
    ASSERT_NE(manager.getPreviewUI(), nullptr);
    QAction* autoFocus = manager.getPreviewUI()->findAction(QStringLiteral("actionFocusAutoFocus"));
    ASSERT_NE(autoFocus, nullptr);
    autoFocus->trigger();
    EXPECT_EQ(frame->getFocusInfo().doAutoFocus, 1);
}

TEST_F(FocusOnScanner, theFixedFocusScannerSwitchesBetweenItsNearAndFarStop)
{
    CqvPreviewManager& manager = makeManager(kFixedFocusScanner);
    CqvScanFrame* frame = front();
    ASSERT_NE(frame, nullptr);
    manager.slotSetFixedFocusMode();
    EXPECT_EQ(frame->getFocusInfo().doFixedFocus, 1);
    EXPECT_EQ(frame->getFocusInfo().doAutoFocus, 0);
    EXPECT_EQ(frame->getFocusInfo().fixedFocusVal, 89.0);
    manager.slotSwitchOffAutoFocus();
    EXPECT_EQ(frame->getFocusInfo().doFixedFocus, 0);
    EXPECT_EQ(frame->getFocusInfo().fixedFocusVal, 64.0);
}

TEST_F(FocusOnScanner, aFoundPointIsSearchedInThePreviewAndAgainWhenTheFrameChanges)
{
    CqvPreviewManager& manager = makeManager(kFilmScanner);
    manager.slotStartPrescan();
    ASSERT_TRUE(waitUntil([&] { return manager.getPrescan() == nullptr; }, 60000));
    CqvScanFrame* frame = front();
    ASSERT_NE(frame, nullptr);
    manager.slotSearchAndSetAutoFocusPos();
    const SqvFocusInfo found = frame->getFocusInfo();
    EXPECT_EQ(found.doAutoFocus, 1);
    EXPECT_TRUE(found.foundPoint);
    EXPECT_FALSE(found.userPoint);
    EXPECT_TRUE(frame->getAreaInches().boundingRect().contains(CqvPointD(found.autoFocusX, found.autoFocusY)));

    // Another area, as a drag of the frame leaves it: the point is searched again inside it.
    frame->setAreaInches(CqvRotatedRectD(4.0, 5.0, 6.0, 7.0, 0.0));
    manager.getPreviewArea().slotFrontFrameDimensionsChanged();
    ASSERT_TRUE(waitUntil(
        [&] {
            const SqvFocusInfo f = frame->getFocusInfo();
            return f.autoFocusX >= 4.0 && f.autoFocusX <= 6.0 && f.autoFocusY >= 5.0 && f.autoFocusY <= 7.0;
        }, NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(frame->getFocusInfo().foundPoint);
}

TEST_F(FocusOnScanner, theDialogScansBeforeAndAfterAndOkKeepsTheNewValue)
{
    CqvPreviewManager& manager = makeManager(kFilmScanner);
    ASSERT_NE(front(), nullptr);
    CqvScannerFocusPreviewDialog* dialog = openDialog(CqvPointD(2.0, 2.5));
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(manager.getPreviewArea().settings().isManualFocusMode());
    ASSERT_NE(manager.getPreviewArea().getPreviewWidget(), nullptr);
    EXPECT_EQ(manager.getPreviewArea().getPreviewWidget()->focusDialog(), dialog);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Focus Preview"));
    EXPECT_EQ(dialog->size(), QSize(500, 360));
    EXPECT_EQ(dialog->minFocusValue(), 34.0);
    EXPECT_EQ(dialog->maxFocusValue(), 184.0);
    // The frame's fixed value, 64 (0 mm), is in the range and stays.
    EXPECT_EQ(dialog->previousFocusValue(), 64.0);
    EXPECT_EQ(dialog->focusPoint(), CqvPointD(2.0, 2.5));
    EXPECT_EQ(front()->getFocusInfo().doFixedFocus, 1);
    EXPECT_EQ(front()->getFocusInfo().doAutoFocus, 0);

    // "Before" is scanned with the previous value; the same current value copies it to "After".
    ASSERT_TRUE(settled(dialog, 1));
    EXPECT_EQ(scannedValues(), (QList<double> {64.0}));
    EXPECT_FALSE(isWhite(dialog->beforeBitmap()));
    ASSERT_TRUE(waitUntil([&] { return !isWhite(dialog->afterBitmap()); }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(dialog->afterBitmap()->toQImage(), dialog->beforeBitmap()->toQImage());
    // 220 pixels at 100 dpi around the point.
    EXPECT_NEAR(dialog->lastScanArea().left, 0.9, 1e-9);
    EXPECT_NEAR(dialog->lastScanArea().right, 3.1, 1e-9);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("beforeValue_LBL"))->text(), QStringLiteral("0.0"));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("beforeUnit_LBL"))->text(), QStringLiteral("mm"));

    // 5.0 mm typed in: "Update" scans "After" with 114.
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("currValue_LED"));
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("5.0"));
    ASSERT_TRUE(waitUntil([&] { return dialog->currentFocusValue() == 114.0; }, NqvTestEnv::kPatienceMs));
    QTest::mouseClick(button(dialog, "Update"), Qt::LeftButton);
    ASSERT_TRUE(settled(dialog, 2));
    EXPECT_EQ(scannedValues(), (QList<double> {64.0, 114.0}));

    // A second scan while one runs is refused.
    QTest::mouseClick(button(dialog, "Update"), Qt::LeftButton);
    ASSERT_NE(dialog->runningScan(), nullptr);
    {
        CqvLogCapture log;
        EXPECT_FALSE(dialog->startScanForPreview(SqvFocusInfo(), CqvSizeT<int>(10, 10)));
        EXPECT_TRUE(log.lines().contains(QStringLiteral(
            "qvDebug: CqvScannerFocusPreviewDialog::startScanForPreview, warning: method was called although "
            "mPrescan already exists, exiting...")));
    }
    ASSERT_TRUE(settled(dialog, 3));

    dialog->show();
    const QImage shot = dialog->grab().toImage();
    EXPECT_TRUE(shot.save(screenPath(QStringLiteral("focus-preview-dialog.png"))));

    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok),
        Qt::LeftButton);
    const SqvFocusInfo kept = front()->getFocusInfo();
    EXPECT_EQ(kept.doFixedFocus, 1);
    EXPECT_EQ(kept.doAutoFocus, 0);
    EXPECT_EQ(kept.fixedFocusVal, 114.0);
    EXPECT_TRUE(kept.userPoint);
    EXPECT_DOUBLE_EQ(kept.autoFocusX, 2.0);
    // The dialog goes, and with it the preview's focus-dialog state.
    ASSERT_TRUE(waitUntil(
        [&] {
            // Outside an event loop deferred deletions wait for an explicit go.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return mDialog.isNull() && !manager.getPreviewArea().settings().isManualFocusMode();
        }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(manager.getPreviewArea().getPreviewWidget()->focusDialog(), nullptr);
}

TEST_F(FocusOnScanner, aPointIsPickedOnlyWhilePickingAndOnlyInsideThePreview)
{
    CqvPreviewManager& manager = makeManager(kFilmScanner);
    CqvScannerFocusPreviewDialog* dialog = openDialog(CqvPointD(2.0, 2.5));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(settled(dialog, 1));
    CqvPreviewArea& area = manager.getPreviewArea();

    // Not picking: nothing but a beep.
    dialog->previewPressed(CqvPointD(0.5, 0.5), true);
    EXPECT_EQ(dialog->focusPoint(), CqvPointD(2.0, 2.5));

    // Picking, pressed with the preview widget not under the mouse: picking ends, the point stays.
    QTest::mouseClick(button(dialog, "Point"), Qt::LeftButton);
    EXPECT_TRUE(dialog->isPickingPoint());
    EXPECT_TRUE(area.settings().isManualFocusPointChosen());
    dialog->previewPressed(CqvPointD(0.5, 0.5), false);
    EXPECT_FALSE(dialog->isPickingPoint());
    EXPECT_FALSE(area.settings().isManualFocusPointChosen());
    EXPECT_EQ(dialog->focusPoint(), CqvPointD(2.0, 2.5));
    EXPECT_EQ(dialog->runningScan(), nullptr);

    // Picking, pressed on the preview widget: the press reaches the dialog, the point moves,
    // the frame follows and "Before" is scanned there.
    QTest::mouseClick(button(dialog, "Point"), Qt::LeftButton);
    CqvPreviewWidget* widget = area.getPreviewWidget();
    ASSERT_NE(widget, nullptr);
    const CqvPointD relative(0.25, 0.25);
    const CqvPointD expected = area.zoom().mapWidgetToInches(relative);
    dialog->previewPressed(relative, true);
    EXPECT_FALSE(dialog->isPickingPoint());
    EXPECT_EQ(dialog->focusPoint(), expected);
    EXPECT_EQ(front()->getFocusInfo().autoFocusX, expected.x);
    EXPECT_EQ(front()->getFocusInfo().autoFocusY, expected.y);
    ASSERT_TRUE(settled(dialog, 2));
    EXPECT_EQ(scannedValues().last(), 64.0);

    // A real press on the preview widget goes to the dialog, not to the preview's tools.
    QTest::mouseClick(button(dialog, "Point"), Qt::LeftButton);
    ASSERT_TRUE(dialog->isPickingPoint());
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(dialog->isPickingPoint());

    // Cancel puts the frame's record from before the dialog back.
    QTest::mouseClick(
        dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel),
        Qt::LeftButton);
    const SqvFocusInfo restored = front()->getFocusInfo();
    EXPECT_EQ(restored.doFixedFocus, 0);
    EXPECT_EQ(restored.doAutoFocus, 1);
    EXPECT_EQ(restored.autoFocusX, 1.5);
    EXPECT_EQ(restored.autoFocusY, 1.5);
}

TEST_F(FocusOnScanner, theScannersFocusSearchSetsTheCurrentValueAndScansAfter)
{
    SqvScannerScript script;
    std::atomic<double> answer {150.0};
    script.autoFocus = [&answer](SqvFocusInfo& request, int) {
        // Only an automatic request at the dialog's point is answered.
        if (request.doAutoFocus != 1 || request.autoFocusX != 2.0 || request.autoFocusY != 2.5) return false;
        request.focusResult = answer.load();
        return true;
    };
    makeManager(kFilmScanner, script);
    CqvScannerFocusPreviewDialog* dialog = openDialog(CqvPointD(2.0, 2.5));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(settled(dialog, 1));

    QTest::mouseClick(button(dialog, "Auto"), Qt::LeftButton);
    EXPECT_FALSE(button(dialog, "Auto")->isEnabled());
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("progressDescription_LBL"))->text(),
        QStringLiteral("Scanner is searching for optimal focal length"));
    ASSERT_TRUE(settled(dialog, 2));
    EXPECT_EQ(dialog->currentFocusValue(), 150.0);
    EXPECT_EQ(scannedValues().last(), 150.0);
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("currValue_LED"))->text(), QStringLiteral("8.6"));

    // A value in front of the 0 mm stop becomes 0 mm (64) on this scanner.
    answer = 20.0;
    QTest::mouseClick(button(dialog, "Auto"), Qt::LeftButton);
    ASSERT_TRUE(settled(dialog, 3));
    EXPECT_EQ(dialog->currentFocusValue(), 64.0);
    EXPECT_EQ(mFactory->calls().autoFocus.load(), 2);
    // In the scanner's mode of the description (reflective, 1).
    EXPECT_EQ(mFactory->calls().lastAutoFocusMode.load(), 1);
}

TEST_F(FocusOnScanner, aStoredValueOutsideTheRangeOpensTheDialogInTheMiddle)
{
    makeManager(kFilmScanner);
    CqvScannerFocusPreviewDialog* dialog = openDialog(CqvPointD(2.0, 2.5), 500.0);
    ASSERT_NE(dialog, nullptr);
    // (34 + 184) / 2 = 109, 4.5 mm.
    EXPECT_EQ(dialog->previousFocusValue(), 109.0);
    EXPECT_EQ(dialog->currentFocusValue(), 109.0);
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("beforeValue_LBL"))->text(), QStringLiteral("4.5"));
    EXPECT_EQ(dialog->findChild<CqvFocusValueSlider*>(QStringLiteral("currValue_SLD"))->previousValue(), 45);
    ASSERT_TRUE(settled(dialog, 1));
    EXPECT_EQ(scannedValues(), (QList<double> {109.0}));
}
