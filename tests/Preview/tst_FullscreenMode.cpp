// The full-screen and lights-off view: its background settings and menu, the fades, the
// lights-off outline, the 100 % bitmap through a private chain and the view's own scan with
// the scripted scanner, whose every end closes the progress dialog.
#include "Preview/Tools/qvFullscreenMode.h"

#include "Base/qvPreferences.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Control/qvPrescan.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Window/qvPreviewManager.h"
#include "Dialog/qvFrameEditor.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIZoom.h"
#include "Filters/qvMainEventFilterHandler.h"
#include "Image/qvBitmapT.h"
#include "Scan/qvScanFrame.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "qvPreviewTestSupport.h"
#include "qvScanRoadTestSupport.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"
#include "../Dialog/qvMessageBoxCloser.h"

#include "qvTestEnv.h"
#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtCore/QPropertyAnimation>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QProgressDialog>

#include <gtest/gtest.h>

#include <memory>

using namespace NqvPreviewTest;

namespace {
// Runs the full-screen and lights-off view through its whole life: it reads its settings, shows
// the frame, fades and closes. The basic fixture uses a bare preview area and hands the view a
// ready 100 % bitmap. The derived one starts a preview manager with a scripted scanner, so that
// the view has to scan for itself. Settings pass through the shared preferences group "PreviewUI",
// which must be written before a view is created, as the view reads it at construction. Work that
// runs on its own is followed by waiting for the view to be shown, or for its progress dialog or
// the view itself to go.
constexpr int kWidth = 300;
// 300 x 150 pixels over the preview's 1 x 0.5 inches make 300 pixels per inch both ways.
constexpr int kHeight = 150;

QColor gChosenColour;
// Takes the place of the colour dialog, so no test waits for a user. The colour offered as a start
// is ignored.
QColor chooseTestColour(const QColor&)
{
    return gChosenColour;
}

CqvPreferences& preferences()
{
    return CqvSingleton<CqvPreferences>::instance();
}

// Reads the group, changes two entries and writes it back, so the window's other settings in the
// same group survive.
void storeSettings(const QString& userColour, int mode)
{
    CqvParameterSet set = preferences().readGroup("PreviewUI");
    set.setValue("UserBackgroundColorFullscreen", userColour);
    set.setValue("BackgroundColorModeFullscreen", mode);
    preferences().writeGroup("PreviewUI", set, false);
}

// The view gets no device path or scanner description, so it suits tests that need no scan. The
// area may be null where only the settings matter. The caller deletes the view unless it closes by
// itself.
CqvFullscreenMode* makeView(EqvFullscreenMode mode, CqvPreviewArea* area)
{
    return new CqvFullscreenMode(mode, area, QString(), CqvBitmapHead(), QString(), 0, nullptr);
}

class FullscreenMode : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        NqvProcessTest::setUpProcessTests();
        // Settings written by an earlier test would otherwise decide the background of this one.
        preferences().removeGroup("PreviewUI");
        CqvFullscreenMode::setColorChooser(&chooseTestColour);
        gChosenColour = QColor();
    }
    void TearDown() override
    {
        // The chooser is set on the class, not on a view, so it would stay in force after the
        // test.
        CqvFullscreenMode::setColorChooser(nullptr);
        CqvFrameListTest::TearDown();
    }
    // The scripted preview of 1 x 0.5 inches with one front frame over `frame`.
    static void setUpPreview(CqvPreviewArea& area, const CqvRotatedRectD& frame, float midtone = 0.0f)
    {
        setUpScriptedPreview(area, kWidth, kHeight);
        area.addScanFrame(chainFrame(frame, QStringLiteral("A"), midtone), true);
        ASSERT_TRUE(settle(area));
    }
    // The front frame's 100 % bitmap of the pattern at 300 dpi over its bounding rectangle, and
    // the preview's 100 % area there, not shown.
    static void give100PercentBitmap(CqvPreviewArea& area)
    {
        CqvScanFrame* front = area.getFrontFrame();
        // A turned frame has no upright edges, so the bitmap covers the upright rectangle around
        // it.
        const CqvRectD b = front->getAreaInches().boundingRect();
        // Adding 0.5 rounds to the nearest pixel. A width of 0.4 inches should give 120, but a
        // product of 119.99 would be cut to 119 without it.
        const int w = int(b.width() * 300.0 + 0.5), h = int(b.height() * 300.0 + 0.5);
        auto bitmap = strip(w, 0, h, -1, 300.0);
        // The origin, in inches, ties the bitmap's first pixel to the top left corner of the
        // frame's rectangle on the preview.
        bitmap->setOrigin(qMakePair(b.left, b.top));
        // The frame takes over the bitmap. The rectangle gives the part already scanned, here all
        // of it.
        front->setBitmap100(bitmap.release(), CqvRect(0, 0, w, h));
        ASSERT_TRUE(area.zoom().setPreview100AreaInches(b));
    }
};
} // namespace

// ---- background settings and menu ----

TEST_F(FullscreenMode, storedBackgroundSettingsAreCheckedAtStart)
{
    struct Case
    {
        const char* userColour;
        int storedMode;
        int mode;
        // 0x00616161 is the placeholder for "no user colour": grey 97 with alpha 0. A real user
        // colour has alpha 255.
        QRgb userColourAfter;
        // The "user defined" entry can be chosen only while a valid user colour is known.
        bool userDefinedEnabled;
        const char* logLine;
    };
    // Modes 0 to 5 can be stored. Entry 6 of the menu opens the colour chooser and is no
    // background of its own, so a stored 6 is reset to 0 just like 7, 9 or -1.
    const Case cases[] = {
        {"", 6, 0, 0x00616161, false, "CqvFullscreenMode:: Reset the background color mode to default."},
        {"", 7, 0, 0x00616161, false, "CqvFullscreenMode:: Reset the background color mode to default."},
        {"", -1, 0, 0x00616161, false, "CqvFullscreenMode:: Reset the background color mode to default."},
        // A bad mode ignores even a good colour.
        {"255,0,0,255", 9, 0, 0x00616161, false, "CqvFullscreenMode:: Reset the background color mode to default."},
        {"255,0,0,255", 5, 5, 0xFFFF0000, true, nullptr},
        {"1,2,3", 2, 2, 0x00616161, false, "CqvFullscreenMode:: User background colors had bad information: not used!"},
        // Each part modulo 256.
        {"256,257,-1,255", 1, 1, 0xFF0001FF, true, nullptr},
        {"", 4, 4, 0x00616161, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.userColour) + " / " + std::to_string(c.storedMode));
        storeSettings(QString::fromLatin1(c.userColour), c.storedMode);
        // The capture starts before the view is created, because the settings are checked, and
        // complaints logged, during construction.
        CqvLogCapture log;
        std::unique_ptr<CqvFullscreenMode> view(makeView(EqvFullscreenMode_Fullscreen, nullptr));
        EXPECT_EQ(view->getBackgroundColorMode(), c.mode);
        // Index 5 is the user colour whatever mode is active. For "256,257,-1,255" the parts
        // become 0, 1, 255 and 255, which is 0xFF0001FF.
        EXPECT_EQ(view->getBackgroundColor(5), c.userColourAfter);
        EXPECT_EQ(view->getBackgroundActions().at(5)->isEnabled(), c.userDefinedEnabled);
        for (QAction* action : view->getBackgroundActions())
            EXPECT_EQ(action->isChecked(), action->data().toInt() == c.mode) << action->data().toInt();
        if (c.logLine) EXPECT_TRUE(log.lines().contains(QStringLiteral("qvDebug: ") + QLatin1String(c.logLine)))
            << log.lines().join('\n').toStdString();
        // The style sheet carries red, green and blue only, so the placeholder's alpha of 0 does
        // not show there.
        const QRgb shown = view->getBackgroundColor(c.mode);
        EXPECT_TRUE(view->styleSheet().contains(
            QStringLiteral("rgb(%1, %2, %3)").arg(qRed(shown)).arg(qGreen(shown)).arg(qBlue(shown))))
            << view->styleSheet().toStdString();
    }
}

TEST_F(FullscreenMode, closingWritesTheSettingsAndKeepsTheWindowsOthers)
{
    CqvParameterSet others;
    others.setValue("WasJobManagerOpen", true);
    preferences().writeGroup("PreviewUI", others, false);
    {
        // The inner block ends the view's life before the preferences are read, since the view
        // writes its settings when it goes.
        std::unique_ptr<CqvFullscreenMode> view(makeView(EqvFullscreenMode_Fullscreen, nullptr));
        view->setBackgroundColorMode(3);
    }
    CqvParameterSet stored = preferences().readGroup("PreviewUI");
    CqvQString colour;
    // The start values differ from the expected ones, so an entry that is missing from the group
    // cannot pass unnoticed.
    int mode = -1;
    bool jobManager = false;
    stored.getValue("UserBackgroundColorFullscreen", colour);
    stored.getValue("BackgroundColorModeFullscreen", mode);
    stored.getValue("WasJobManagerOpen", jobManager);
    // The undefined user colour is written as its placeholder.
    EXPECT_EQ(colour.toQString(), QStringLiteral("97,97,97,0"));
    EXPECT_EQ(mode, 3);
    EXPECT_TRUE(jobManager);

    // A chosen colour becomes the user colour, opaque, and is read again by the next view.
    {
        std::unique_ptr<CqvFullscreenMode> view(makeView(EqvFullscreenMode_Fullscreen, nullptr));
        EXPECT_EQ(view->getBackgroundColorMode(), 3);
        gChosenColour = QColor(10, 20, 30, 40);
        // Entry 6 asks the chooser. The answer has alpha 40 but is stored with 255, and the mode
        // becomes 5, the user colour, not 6.
        view->getBackgroundActions().at(6)->trigger();
        EXPECT_EQ(view->getBackgroundColorMode(), 5);
    }
    stored = preferences().readGroup("PreviewUI");
    stored.getValue("UserBackgroundColorFullscreen", colour);
    stored.getValue("BackgroundColorModeFullscreen", mode);
    EXPECT_EQ(colour.toQString(), QStringLiteral("10,20,30,255"));
    EXPECT_EQ(mode, 5);
}

TEST_F(FullscreenMode, aRightClickOpensTheMenuAndACancelledOwnColourChangesNothing)
{
    CqvPreviewArea area;
    setUpPreview(area, CqvRotatedRectD(0.2, 0.1, 0.6, 0.4, 0.0));
    // The view can delete itself when it closes. A QPointer then reads null, where a unique_ptr
    // would delete it a second time.
    QPointer<CqvFullscreenMode> view(makeView(EqvFullscreenMode_LightsOff, &area));
    view->startLightsOff();
    ASSERT_TRUE(view->isVisible());
    view->setBackgroundColorMode(2);

    QWidget* popup = nullptr;
    // The click below does not return until the menu has closed, as the menu runs its own event
    // loop. The timer fires inside that loop, notes the popup and closes it; set up after the
    // click, it would never get its turn.
    QTimer::singleShot(50, [&] {
        popup = QApplication::activePopupWidget();
        if (popup) popup->close();
    });
    QTest::mouseClick(view.data(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(popup, view->getBackgroundMenu());

    // The chooser now reports a cancel. The check mark must return to mode 2 and not stay on the
    // entry that was triggered, and the user colour entry stays disabled because no colour was
    // picked.
    gChosenColour = QColor();
    view->getBackgroundActions().at(6)->trigger();
    EXPECT_EQ(view->getBackgroundColorMode(), 2);
    EXPECT_FALSE(view->getBackgroundActions().at(6)->isChecked());
    EXPECT_TRUE(view->getBackgroundActions().at(2)->isChecked());
    EXPECT_FALSE(view->getBackgroundActions().at(5)->isEnabled());
    delete view.data();
}

// ---- fades and the exit hint ----

TEST_F(FullscreenMode, escapeOrAClickWhileFadingOutKeepsTheOneFadeThenTheWindowGoes)
{
    CqvPreviewArea area;
    setUpPreview(area, CqvRotatedRectD(0.2, 0.1, 0.6, 0.4, 0.0));
    QPointer<CqvFullscreenMode> view(makeView(EqvFullscreenMode_LightsOff, &area));
    view->startLightsOff();
    ASSERT_TRUE(view->isVisible());
    ASSERT_NE(view->getInfoLabel(), nullptr);
    EXPECT_EQ(view->getInfoLabel()->text(), QStringLiteral("Press ESC to exit “Lights off” view."));
    // Centred, its top two font heights and 60 pixels above the bottom.
    const QRect hint = view->getInfoLabel()->geometry();
    const int fontHeight = QFontMetrics(view->getInfoLabel()->font()).height();
    EXPECT_NEAR(hint.center().x(), view->width() / 2, 1);
    // With a font height of 20 the hint is 50 pixels high and starts 100 above the window's
    // bottom, which leaves 50 below it.
    EXPECT_EQ(hint.top(), view->height() - 2 * fontHeight - 60);
    EXPECT_EQ(hint.height(), fontHeight + 30);
    EXPECT_EQ(view->getFadeOutAnimation(), nullptr);

    // Escape reaches the view as a signal of the application's event filter, so the test emits
    // that signal instead of sending a key.
    emit CqvSingleton<CqvMainEventFilterHandler>::instance().signalEscapeReleased();
    QPropertyAnimation* fade = view->getFadeOutAnimation();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->duration(), 1000);
    // The fade gets a head start of about 100 ms, so that a restart by the next click or Escape
    // could be told from the fade running on.
    QTest::qWait(100);
    const int elapsed = fade->currentTime();
    QTest::mouseClick(view.data(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    emit CqvSingleton<CqvMainEventFilterHandler>::instance().signalEscapeReleased();
    // A right click while fading opens no menu.
    QWidget* popup = nullptr;
    QTimer::singleShot(50, [&] {
        popup = QApplication::activePopupWidget();
        if (popup) popup->close();
    });
    QTest::mouseClick(view.data(), Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    // Longer than the 50 ms of the timer, so the popup has been looked for by the time it is
    // checked.
    QTest::qWait(80);
    EXPECT_EQ(popup, nullptr);
    EXPECT_EQ(view->getFadeOutAnimation(), fade);
    // A fade begun anew by the clicks would have run for only about 80 ms here, less than the time
    // noted before them.
    EXPECT_GE(fade->currentTime(), elapsed);
    EXPECT_TRUE(NqvProcessTest::waitUntil([&] { return view.isNull(); }, NqvTestEnv::kPatienceMs));
}

TEST_F(FullscreenMode, theExitHintFadesOutInFourSecondsAndGoes)
{
    CqvPreviewArea area;
    setUpPreview(area, CqvRotatedRectD(0.2, 0.1, 0.6, 0.4, 0.0));
    QPointer<CqvFullscreenMode> view(makeView(EqvFullscreenMode_LightsOff, &area));
    view->startLightsOff();
    QPointer<QLabel> hint = view->getInfoLabel();
    ASSERT_FALSE(hint.isNull());
    // Three of the four seconds: the hint must still be there now, and only the wait below may see
    // it go.
    QTest::qWait(3000);
    EXPECT_FALSE(hint.isNull());
    EXPECT_TRUE(NqvProcessTest::waitUntil([&] { return hint.isNull(); }, NqvTestEnv::kPatienceMs));
    // The view must also forget the label, or later code would reach a deleted widget through the
    // getter.
    EXPECT_EQ(view->getInfoLabel(), nullptr);
    delete view.data();
}

// ---- lights off ----

TEST_F(FullscreenMode, lightsOffOutlinesOnlyATurnedFrameInTheBackgroundColour)
{
    struct Case
    {
        double angle;
        bool outlined;
    };
    // An upright frame fills its picture up to the edges and needs no outline. At 30 degrees the
    // frame's edges run across the picture and have to be drawn.
    const Case cases[] = {{0.0, false}, {30.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        CqvPreviewArea area;
        setUpPreview(area, CqvRotatedRectD(0.35, 0.1, 0.65, 0.4, c.angle));
        storeSettings(QString(), 3);
        QPointer<CqvFullscreenMode> view(makeView(EqvFullscreenMode_LightsOff, &area));
        view->startLightsOff();
        ASSERT_FALSE(view.isNull());
        // The area's own picture, without an outline, is the reference: any difference from it
        // comes from the view's drawing.
        const QImage plain = area.marks().getLighsOffImage();
        const QImage grey = view->getLightsOffDisplayImage();
        ASSERT_EQ(grey.size(), plain.size());
        EXPECT_EQ(grey != plain, c.outlined);
        EXPECT_EQ(view->getLightsOffLabel()->size(), plain.size());
        // The outline is drawn again in a new colour.
        view->setBackgroundColorMode(4);
        const QImage light = view->getLightsOffDisplayImage();
        EXPECT_EQ(light != grey, c.outlined);
        if (c.outlined) {
            int greyPixels = 0, lightPixels = 0;
            for (int y = 0; y < light.height(); ++y)
                for (int x = 0; x < light.width(); ++x) {
                    // The mask drops alpha, and each comparison adds 0 or 1. Mode 3 is the grey
                    // 0x616161 and mode 4 the lighter 0x969696, so the two counts show that the
                    // outline follows the mode.
                    greyPixels += (grey.pixel(x, y) & 0xFFFFFF) == 0x616161;
                    lightPixels += (light.pixel(x, y) & 0xFFFFFF) == 0x969696;
                }
            EXPECT_GT(greyPixels, 10);
            EXPECT_GT(lightPixels, 10);
        }
        // The view was given this round's local area, so it has to go before the area does.
        delete view.data();
    }
}

TEST_F(FullscreenMode, lightsOffOfAFrameOutsideTheViewWarnsAndCloses)
{
    CqvPreviewArea area;
    setUpPreview(area, CqvRotatedRectD(0.2, 0.1, 0.6, 0.4, 0.0));
    // The preview covers 1 x 0.5 inches, so a frame that starts at 2.0 inches lies wholly outside
    // it.
    area.getFrontFrame()->setAreaInches(CqvRotatedRectD(2.0, 2.0, 2.5, 2.5, 0.0));
    // The warning is a modal message box that would hold up the test, so the closer has to exist
    // before the view starts.
    CqvMessageBoxCloser closer;
    QPointer<CqvFullscreenMode> view(makeView(EqvFullscreenMode_LightsOff, &area));
    view->startLightsOff();
    ASSERT_EQ(closer.texts.size(), 1);
    EXPECT_TRUE(closer.texts.at(0).startsWith(QStringLiteral("The active scan frame is outside the visible area.")));
    // Closed outside any event loop, the window goes with the deferred deletes.
    EXPECT_TRUE(NqvProcessTest::waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return view.isNull();
    }, NqvTestEnv::kPatienceMs));
}

// ---- the 100 % bitmap through a private chain ----

TEST_F(FullscreenMode, aHiddenPreview100ProcessesThe100PercentBitmapOnAControlOfItsOwn)
{
    struct Case
    {
        int bitDepth;
        int pixelType;
    };
    // The type of the shown bitmap follows the frame's bit depth, although both rounds start from
    // the same kind of 100 % bitmap.
    const Case cases[] = {{16, qvPixelTypeIdRGB16}, {1, qvPixelTypeIdBiLevel}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bitDepth);
        CqvPreviewArea area;
        // The midtone of -0.4 gives the frame's chain a visible effect; with a neutral gradation
        // the processed copy could equal its source.
        setUpPreview(area, CqvRotatedRectD(0.2, 0.1, 0.6, 0.4, 0.0), -0.4f);
        give100PercentBitmap(area);
        if (c.bitDepth == 1) area.getFrontFrame()->setColorMode(1, 1);
        ASSERT_EQ(area.getFrontFrame()->getBitDepth(), c.bitDepth);
        ASSERT_FALSE(area.zoom().isPreview100Shown());
        QPointer<CqvFullscreenMode> view(makeView(EqvFullscreenMode_Fullscreen, &area));
        view->startFullscreen();
        ASSERT_FALSE(view.isNull());
        QPointer<QProgressDialog> dialog = view->getProgressDialog();
        ASSERT_FALSE(dialog.isNull());
        EXPECT_EQ(dialog->labelText(), QStringLiteral("Prepare fullscreen mode..."));
        // A maximum of 0 makes Qt show a busy bar without a percentage.
        EXPECT_EQ(dialog->maximum(), 0);
        // No scan of its own: the view takes the 100 % bitmap that the front frame already holds.
        EXPECT_EQ(view->getPrescan(), nullptr);
        ASSERT_TRUE(NqvProcessTest::waitUntil([&] { return view->isShown(); }, NqvTestEnv::kPatienceMs));
        EXPECT_TRUE(NqvProcessTest::waitUntil([&] { return dialog.isNull(); }, NqvTestEnv::kPatienceMs));
        const CqvBitmapBase* shown = view->getFullscreenBitmap();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getPixelTypeId(), c.pixelType);
        // 0.4 x 0.3 inches at 300 pixels per inch give 120 x 90.
        EXPECT_EQ(shown->getWidth(), 120);
        EXPECT_EQ(shown->getHeight(), 90);
        if (c.bitDepth == 16) {
            // The gradation of the frame's chain changed the copy, not the frame's bitmap.
            const RGB16 before = patternPixel(5, 7);
            const RGB16& after = at(*shown, 5, 7);
            EXPECT_NE(after[0], before[0]);
        }
        ASSERT_NE(view->getImageLabel(), nullptr);
        EXPECT_FALSE(view->getImageLabel()->pixmap(Qt::ReturnByValue).isNull());
        delete view.data();
    }
}

TEST_F(FullscreenMode, rendersTheFrameCentredOnTheChosenBackgroundWithTheExitHint)
{
    CqvPreviewArea area;
    setUpPreview(area, CqvRotatedRectD(0.1, 0.1, 0.9, 0.4, 0.0));
    give100PercentBitmap(area);
    // Mode 3 fixes the background at 0x616161, the grey that the pixel checks below look for.
    storeSettings(QString(), 3);
    QPointer<CqvFullscreenMode> view(makeView(EqvFullscreenMode_Fullscreen, &area));
    view->setGeometry(0, 0, 800, 600);
    view->startFullscreen();
    ASSERT_TRUE(NqvProcessTest::waitUntil([&] { return view->isShown(); }, NqvTestEnv::kPatienceMs));
    // The size is set again once the view is shown, because the checks count on a picture of
    // exactly 800 x 600.
    view->resize(800, 600);
    const QImage image = view->grab().toImage();
    ASSERT_EQ(image.size(), QSize(800, 600));
    const QString folder = QStringLiteral(QV_SCREENS_DIR "/../renders/masks-2");
    QDir().mkpath(folder);
    EXPECT_TRUE(image.save(folder + QStringLiteral("/fullscreen.png")));
    // 240 x 90 pixels scaled to the width: 800 x 300, centred between grey bands.
    EXPECT_EQ(image.pixel(400, 50) & 0xFFFFFF, 0x616161u);
    // The frame takes up rows 150 to 449, so rows 50 and 560 fall into the bands above and below
    // it, while row 300 crosses the frame.
    EXPECT_EQ(image.pixel(400, 560) & 0xFFFFFF, 0x616161u);
    EXPECT_NE(image.pixel(400, 300) & 0xFFFFFF, 0x616161u);
    delete view.data();
}

// The view shows the frame as it is written: a frame turned by 90 degrees stands upright.
TEST_F(FullscreenMode, theFrameIsShownInItsOutputOrientation)
{
    CqvPreviewArea area;
    setUpPreview(area, CqvRotatedRectD(0.1, 0.1, 0.9, 0.4, 0.0));
    give100PercentBitmap(area);
    storeSettings(QString(), 3);
    ASSERT_NE(area.getFrontFrame(), nullptr);
    // State 1 is a quarter turn, so the 240 x 90 bitmap has to appear as 90 x 240. It is set
    // before the view starts.
    area.getFrontFrame()->geometry().setRotationState(1);
    QPointer<CqvFullscreenMode> view(makeView(EqvFullscreenMode_Fullscreen, &area));
    view->setGeometry(0, 0, 800, 600);
    view->startFullscreen();
    ASSERT_TRUE(NqvProcessTest::waitUntil([&] { return view->isShown(); }, NqvTestEnv::kPatienceMs));
    view->resize(800, 600);
    const QImage image = view->grab().toImage();
    // 90 x 240 pixels scaled to the height: 225 x 600, centred between grey bands at the sides.
    EXPECT_EQ(image.pixel(100, 300) & 0xFFFFFF, 0x616161u);
    // The picture is 225 wide and begins near column 288, so columns 100 and 700 are background
    // and column 400 lies inside the frame.
    EXPECT_EQ(image.pixel(700, 300) & 0xFFFFFF, 0x616161u);
    EXPECT_NE(image.pixel(400, 300) & 0xFFFFFF, 0x616161u);
    delete view.data();
}

// ---- the view's own scan ----

namespace {
// Adds a scripted scanner and a full preview manager, so that a view without a usable 100 % bitmap
// can run its own scan.
class FullscreenScan : public FullscreenMode
{
protected:
    void SetUp() override
    {
        FullscreenMode::SetUp();
        CqvScannerList::instance().registerFactory(NqvProcessTest::CqvScriptedScannerFactory::kKey,
            new CqvDescribedScriptedFactory);
        CqvFilterOptions& o = CqvSingleton<CqvFilterOptions>::instance();
        o.setScanMode(1);
        o.setHiResPrescanFactor(1);
        o.setLauncherKind(EqvLauncherNone);
    }
    // The manager's front frame: an inch by half an inch at 100 dpi.
    std::unique_ptr<CqvPreviewManager> makeManager()
    {
        auto manager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
        // The window is opened before the frame is edited; the front frame and its editor are then
        // taken from the manager's area.
        manager->showMainUserInterface(nullptr);
        CqvPreviewArea& area = manager->getPreviewArea();
        if (CqvFrameEditor* editor = area.getFrameEditor()) {
            editor->slotSetOutResDPI(100.0);
            // One inch by half an inch at 100 dpi is the source of the 100 x 50 pixels the scan
            // tests expect.
            editor->slotSetAreaInches(CqvRotatedRectD(1.0, 1.0, 2.0, 1.5, 0.0));
        }
        return manager;
    }
    // Unlike makeView(), this hands over the device path, scanner description, source path and
    // image index of the manager, which the view needs to scan. Without a window the status widget
    // is null.
    static CqvFullscreenMode* makeScanView(CqvPreviewManager& manager)
    {
        return new CqvFullscreenMode(EqvFullscreenMode_Fullscreen, &manager.getPreviewArea(), manager.getDevicePath(),
            manager.getScannerDescription(), manager.getSourcePath(), manager.getCurrentImageIndex(),
            manager.getPreviewUI() ? manager.getPreviewUI()->getStatusWidget() : nullptr);
    }
    // The view started over the manager's front frame: it scans, with the progress dialog up.
    static void startScanningView(
        CqvPreviewManager& manager, QPointer<CqvFullscreenMode>& view, QPointer<QProgressDialog>& dialog)
    {
        // The view and dialog come back through references because fatal assertions need a void
        // function. Callers wrap the call in ASSERT_NO_FATAL_FAILURE, as such a failure ends only
        // this helper.
        view = makeScanView(manager);
        view->startFullscreen();
        ASSERT_FALSE(view.isNull());
        ASSERT_NE(view->getPrescan(), nullptr);
        dialog = view->getProgressDialog();
        ASSERT_FALSE(dialog.isNull());
    }
};
} // namespace

TEST_F(FullscreenScan, withoutA100PercentAreaTheViewScansTheFrameAndShowsItProcessed)
{
    // The rest of the test runs only where the helper returns true.
    if (!inFreshProcess()) return;
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    ASSERT_NE(manager->getPreviewArea().getFrontFrame(), nullptr);
    QPointer<CqvFullscreenMode> view;
    QPointer<QProgressDialog> dialog;
    ASSERT_NO_FATAL_FAILURE(startScanningView(*manager, view, dialog));
    // A second scan is refused while the first exists.
    {
        CqvLogCapture log;
        // The refused call returns false and must leave the first scan alone, which the wait below
        // confirms by seeing it through to the picture.
        EXPECT_FALSE(view->startScanForFullscreen(false));
        EXPECT_TRUE(log.lines().contains(QStringLiteral(
            "qvDebug: CqvFullscreenMode::startScanForFullscreen, warning: method was called although mPrescan "
            "already exists, exiting...")));
    }
    ASSERT_TRUE(NqvProcessTest::waitUntil([&] { return view->isShown(); }, NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(NqvProcessTest::waitUntil([&] { return dialog.isNull(); }, NqvTestEnv::kPatienceMs));
    const CqvBitmapBase* shown = view->getFullscreenBitmap();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getWidth(), 100);
    EXPECT_EQ(shown->getHeight(), 50);
    delete view.data();
}

TEST_F(FullscreenScan, aFailedScanClosesTheDialogAndShowsTheBackgroundAlone)
{
    if (!inFreshProcess()) return;
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    // The script is shared by the whole process. It is changed after the manager was set up and
    // before the view starts, so the failure meets the view's scan.
    NqvProcessTest::CqvScriptedScannerFactory::script().failAfterStrip = 1;
    QPointer<CqvFullscreenMode> view;
    QPointer<QProgressDialog> dialog;
    ASSERT_NO_FATAL_FAILURE(startScanningView(*manager, view, dialog));
    EXPECT_TRUE(NqvProcessTest::waitUntil([&] { return dialog.isNull(); }, NqvTestEnv::kPatienceMs));
    // The view counts as shown even without a bitmap, so the wait for the scan ends here too. The
    // exit hint still appears, since the user has to know how to leave the empty background.
    EXPECT_TRUE(view->isShown());
    EXPECT_EQ(view->getFullscreenBitmap(), nullptr);
    EXPECT_NE(view->getInfoLabel(), nullptr);
    delete view.data();
}

TEST_F(FullscreenScan, theWindowsFullscreenActionOpensTheViewOverTheFrontFrameOnlyOutsideAPrescan)
{
    if (!inFreshProcess()) return;
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    ASSERT_NE(manager->getPreviewArea().getFrontFrame(), nullptr);
    CqvPreviewUI* window = manager->getPreviewUI();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->getPreviewManager(), manager.get());
    // The manager does not set its window up yet; the window's set-up connects its actions.
    window->init(std::vector<int>());
    QAction* action = window->ui().actionFullscreen;
    ASSERT_TRUE(action->isEnabled());
    // The action hands back no pointer, so the view is looked for among the top-level windows. The
    // result is null if there is none.
    const auto openView = [] {
        QPointer<CqvFullscreenMode> found;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* mode = qobject_cast<CqvFullscreenMode*>(widget)) found = mode;
        return found;
    };
    // While a prescan runs the scanner is taken: the command opens nothing.
    window->setPrescanRunning(true);
    action->trigger();
    EXPECT_TRUE(openView().isNull());
    // The same action must work again as soon as the prescan is over, without the window being set
    // up anew.
    window->setPrescanRunning(false);
    action->trigger();
    QPointer<CqvFullscreenMode> view = openView();
    ASSERT_FALSE(view.isNull());
    EXPECT_EQ(view->getMode(), EqvFullscreenMode_Fullscreen);
    // It scans the front frame of this manager and shows it.
    ASSERT_TRUE(NqvProcessTest::waitUntil([&] { return view->isShown(); }, NqvTestEnv::kPatienceMs));
    ASSERT_NE(view->getFullscreenBitmap(), nullptr);
    EXPECT_EQ(view->getFullscreenBitmap()->getWidth(), 100);
    delete view.data();
}

// The two view commands are slots of the window's view side, reached by name as well as from
// their actions: the full-screen one waits for the prescan, the lights-off one opens its view.
TEST_F(FullscreenScan, theViewCommandsAreSlotsOfTheWindowsViewSide)
{
    if (!inFreshProcess()) return;
    std::unique_ptr<CqvPreviewManager> manager = makeManager();
    CqvPreviewUI* window = manager->getPreviewUI();
    ASSERT_NE(window, nullptr);
    window->init(std::vector<int>());
    // The mode is compared as well, so that a view of the other kind is not taken for the one just
    // opened.
    const auto openView = [](EqvFullscreenMode mode) {
        QPointer<CqvFullscreenMode> found;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* view = qobject_cast<CqvFullscreenMode*>(widget); view && view->getMode() == mode) found = view;
        return found;
    };
    QObject& viewSide = window->zoom();
    window->setPrescanRunning(true);
    // The call returns true if the slot exists, even when the slot then declines to open anything;
    // the next check covers that part.
    ASSERT_TRUE(QMetaObject::invokeMethod(&viewSide, "slotFullscreen"));
    EXPECT_TRUE(openView(EqvFullscreenMode_Fullscreen).isNull());
    window->setPrescanRunning(false);
    ASSERT_TRUE(QMetaObject::invokeMethod(&viewSide, "slotFullscreen"));
    QPointer<CqvFullscreenMode> fullscreen = openView(EqvFullscreenMode_Fullscreen);
    ASSERT_FALSE(fullscreen.isNull());
    ASSERT_TRUE(NqvProcessTest::waitUntil([&] { return fullscreen->isShown(); }, NqvTestEnv::kPatienceMs));
    // The full-screen view is removed before the lights-off command runs, so each command is
    // judged with no other view open.
    delete fullscreen.data();

    CqvMessageBoxCloser closer;
    ASSERT_TRUE(QMetaObject::invokeMethod(&viewSide, "slotLightsOff"));
    // A frame outside the view warns and closes its view; otherwise the view shows.
    QPointer<CqvFullscreenMode> lightsOff = openView(EqvFullscreenMode_LightsOff);
    // Both outcomes are right, depending on where the front frame lies: a view on screen, or one
    // warning and no view. Deleting a null pointer below does nothing.
    EXPECT_TRUE(!lightsOff.isNull() || closer.texts.size() == 1);
    delete lightsOff.data();
}

// A hidden 100 % preview is reused only while no infrared cleaning is in use: the 100 % bitmap
// holds no infrared channel, so with it the view scans the frame again, with infrared.
TEST_F(FullscreenScan, infraredCleaningScansAgainInsteadOfTakingTheHidden100PercentBitmap)
{
    if (!inFreshProcess()) return;
    for (const bool infrared : {false, true}) {
        SCOPED_TRACE(infrared);
        std::unique_ptr<CqvPreviewManager> manager = makeManager();
        CqvPreviewArea& area = manager->getPreviewArea();
        CqvScanFrame* front = area.getFrontFrame();
        ASSERT_NE(front, nullptr);
        const QString alignment = QLatin1String(NqvControlId::qvAlignmentIQLR);
        if (infrared) {
            // The default chain holds the infrared alignment switched off: it is switched on.
            front->insertDefaultFilter(alignment, false);
            // Receives whether the black list changed. The result is not used, as the assertion
            // below checks the effect itself.
            bool changed = false;
            front->getControl()->removeFromBlackList(alignment, changed);
        }
        // Makes sure the rounds differ as intended: the alignment acts on the image in the
        // infrared round only.
        ASSERT_EQ(front->isFilterChangeImage(alignment, -1), infrared);
        // Both rounds get the same hidden 100 % bitmap, so infrared alone decides whether it is
        // used.
        ASSERT_NO_FATAL_FAILURE(give100PercentBitmap(area));
        ASSERT_FALSE(area.zoom().isPreview100Shown());
        QPointer<CqvFullscreenMode> view(makeScanView(*manager));
        view->startFullscreen();
        ASSERT_FALSE(view.isNull());
        QPointer<QProgressDialog> dialog = view->getProgressDialog();
        ASSERT_FALSE(dialog.isNull());
        // A prescan object exists only if the view scans for itself: none in the first round, one
        // in the second.
        EXPECT_EQ(view->getPrescan() != nullptr, infrared);
        EXPECT_TRUE(NqvProcessTest::waitUntil([&] { return dialog.isNull(); }, NqvTestEnv::kPatienceMs));
        // The view works on the area of this round's manager, so it is deleted before the manager
        // goes at the end of the loop body.
        delete view.data();
    }
}
