#include "Image/qvBitmapT.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Preview/Mouse/qvPreviewMouseTracker.h"
#include "qvPreviewWidgetTestSupport.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <QtCore/QDir>
#include <QtCore/QTimeLine>
#include <QtCore/QTimer>
#include <QtGui/QResizeEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>

#include <functional>

namespace {
using PreviewWidget = CqvPreviewWidgetFixture;

QColor gChosenColour;
QColor chooseFixedColour(const QColor&)
{
    return gChosenColour;
}

// Restores the standard colour dialog when a test ends.
struct ColourChooserScope
{
    explicit ColourChooserScope(const QColor& answer)
    {
        gChosenColour = answer;
        CqvPreviewWidget::setColorChooser(&chooseFixedColour);
    }
    ~ColourChooserScope() { CqvPreviewWidget::setColorChooser(nullptr); }
};
} // namespace

// Hover, press and release pass clamped positions, a drag with the button held the raw ones;
// the widget keeps the last as lastMousePosition. 3 pixels outside the image: x = -2.5 / 300.
TEST_F(PreviewWidget, dragPositionsAreRawWhileHoverPressAndReleaseAreClamped)
{
    enum Kind { Hover, Press, Held, Release };
    struct Case
    {
        Kind kind;
        QPoint point;
        double expectedX;
    };
    const double left = -2.5 / kImage, right = (kImage + 2.5) / kImage;
    const Case cases[] = {
        {Hover, QPoint(kMargin - 3, 100), left},
        {Press, QPoint(kMargin - 3, 100), 0.0},
        {Held, QPoint(kMargin - 3, 100), left},
        {Held, QPoint(kMargin + kImage + 2, 100), right},
        {Release, QPoint(kMargin + kImage + 2, 100), 1.0},
        {Release, QPoint(kMargin - 3, 100), 0.0},
    };
    for (const Case& c : cases) {
        switch (c.kind) {
        case Hover: hover(c.point); break;
        case Press: press(c.point); break;
        case Held: moveHeld(c.point); break;
        case Release: release(c.point); break;
        }
        EXPECT_NEAR(widget.lastMousePosition().x, c.expectedX, 1e-12) << int(c.kind) << " at " << c.point.x();
    }
}

// The area sees what the widget passes: a press 5 pixels left of the image is clamped onto
// its border and opens a frame there; a drag that leaves the image is raw, lands outside the
// visible area and leaves the frame as the last inside position made it.
TEST_F(PreviewWidget, theAreaGetsClampedPressesAndRawDrags)
{
    press(QPoint(kMargin - 5, 100));
    auto* opener = dynamic_cast<CqvPreviewMouseTracker_OpenNewFrame*>(area.mouse().getMouseTracker());
    ASSERT_NE(opener, nullptr) << "5 pixels outside still counts";
    EXPECT_EQ(opener->getStartPoint().x, 0.0);
    moveHeld(QPoint(kMargin + 150, 200));
    ASSERT_EQ(area.getScanFrameCount(), 1u);
    const CqvRectD inside = area.getFrontFrame()->getAreaInches().rect();
    EXPECT_NEAR(inside.right, 151.0 / kImage, 1e-12);
    moveHeld(QPoint(kMargin + kImage + 40, 250));
    EXPECT_EQ(area.getFrontFrame()->getAreaInches().rect(), inside) << "a raw point outside is ignored";
    release(QPoint(kMargin + kImage + 40, 250));
    EXPECT_EQ(area.mouse().getMouseTracker(), nullptr);

    press(QPoint(kMargin - 6, 100));
    EXPECT_EQ(area.mouse().getMouseTracker(), nullptr) << "6 pixels outside starts nothing";
}

TEST_F(PreviewWidget, hoverCountsFivePixelsOutsideAndSixSetTheArrow)
{
    hover(QPoint(kMargin - 5, 100));
    EXPECT_EQ(area.mouse().getCursorKind(), 2) << "a new frame can be opened at the border";
    EXPECT_TRUE(widgetShowsCursor(2));
    hover(QPoint(kMargin - 6, 100));
    EXPECT_EQ(area.mouse().getCursorKind(), 2) << "the area is not asked";
    EXPECT_TRUE(widgetShowsCursor(1));
}

TEST_F(PreviewWidget, rightReleaseOpensTheBackgroundMenuAndClearsUseRepaint)
{
    mouse(QEvent::MouseButtonPress, QPoint(100, 100), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(area.mouse().getMouseTracker(), nullptr) << "a right press does nothing";
    EXPECT_FALSE(widget.isUseRepaint());
    press(QPoint(100, 100));
    EXPECT_TRUE(widget.isUseRepaint()) << "a left press inside paints drag images at once";
    QSignalSpy shown(widget.backgroundMenu(), &QMenu::aboutToShow);
    QTimer::singleShot(0, widget.backgroundMenu(), &QMenu::close);
    mouse(QEvent::MouseButtonRelease, QPoint(100, 100), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(widget.isUseRepaint());
}

// After a key event the cursor follows the modifiers by a move without buttons at the pointer;
// Shift and Control together are the infrared chord and count as none. Over the front frame:
// no modifier moves it (5), Shift fixes a densitometer point (12), Control draws a zoom (2).
TEST_F(PreviewWidget, keyEventsRefreshTheCursorAndShiftControlCountsAsNoModifier)
{
    addFrame(CqvRotatedRectD(0.3, 0.3, 0.7, 0.7, 0.0));
    widget.show();
    QCursor::setPos(widget.mapToGlobal(at(0.5, 0.5)));
    if (widget.mapFromGlobal(QCursor::pos()) != at(0.5, 0.5)) GTEST_SKIP() << "the platform cannot place the pointer";
    struct Case
    {
        Qt::KeyboardModifiers modifiers;
        int cursor;
    };
    const Case cases[] = {{Qt::ShiftModifier, 12}, {Qt::ControlModifier, 2},
        {Qt::ShiftModifier | Qt::ControlModifier, 5}, {Qt::NoModifier, 5}};
    for (const Case& c : cases) {
        // A plain key: Qt flips the modifier of a Shift or Control key event itself.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, c.modifiers);
        QApplication::sendEvent(&widget, &key);
        EXPECT_EQ(area.mouse().getCursorKind(), c.cursor) << int(c.modifiers);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_A, c.modifiers);
        QApplication::sendEvent(&widget, &up);
        EXPECT_EQ(area.mouse().getCursorKind(), c.cursor) << int(c.modifiers);
    }
}

TEST_F(PreviewWidget, forwardedKeysNeedThePointerInsideAndNoFocus)
{
    EXPECT_FALSE(widget.forwardKeyPress(Qt::Key_Space)) << "pointer outside";
    EXPECT_FALSE(widget.forwardKeyRelease(Qt::Key_Alt));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&widget, &enter);
    EXPECT_TRUE(widget.forwardKeyPress(Qt::Key_Space));
    EXPECT_TRUE(widget.forwardKeyRelease(Qt::Key_Alt));
    widget.show();
    QApplication::setActiveWindow(&widget);
    widget.setFocus();
    if (!widget.hasFocus()) GTEST_SKIP() << "the platform gives no focus";
    EXPECT_FALSE(widget.forwardKeyPress(Qt::Key_Space)) << "focused: the key event comes anyway";
    EXPECT_TRUE(widget.updateCursorForModifiers(Qt::ShiftModifier));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
    EXPECT_FALSE(widget.isMouseInside());
}

TEST_F(PreviewWidget, storedBackgroundSettingsFallBackWithTheirMessages)
{
    QSignalSpy colours(&widget, &CqvPreviewWidget::signalBackgroundColorChanged);
    {
        CqvLogCapture log;
        widget.setBackgroundColorSettings(QStringLiteral("10,20,30,255"), 6);
        EXPECT_TRUE(log.text().contains(QStringLiteral("Reset the backgrund color mode to default.")));
        EXPECT_EQ(widget.backgroundColorMode(), 0);
        EXPECT_EQ(widget.userBackgroundColor(), 0x00616161u) << "the stored colour is not read";
        EXPECT_FALSE(widget.backgroundActions().at(5)->isEnabled()) << "no user colour defined";
    }
    {
        CqvLogCapture log;
        widget.setBackgroundColorSettings(QStringLiteral("10,20,30"), 2);
        EXPECT_TRUE(log.text().contains(QStringLiteral("User background colors had bad information: not used!")));
        EXPECT_EQ(widget.backgroundColorMode(), 2) << "the mode still applies";
        EXPECT_EQ(widget.userBackgroundColor(), 0x00616161u);
        EXPECT_TRUE(widget.styleSheet().contains(QStringLiteral("rgb(50, 50, 50)")));
    }
    widget.setBackgroundColorSettings(QStringLiteral("10,20,30,255"), 5);
    EXPECT_EQ(widget.userBackgroundColor(), qRgba(10, 20, 30, 255));
    EXPECT_TRUE(widget.backgroundActions().at(5)->isEnabled());
    EXPECT_TRUE(widget.backgroundActions().at(5)->isChecked());
    ASSERT_EQ(colours.count(), 3);
    EXPECT_EQ(colours.last().at(0).value<QRgb>(), qRgba(10, 20, 30, 255));
}

TEST_F(PreviewWidget, theColourDialogSetsAnOpaqueUserColourAndItsCancelChangesNothing)
{
    widget.setBackgroundColorSettings(QString(), 3);
    QAction* choose = widget.backgroundActions().at(6);
    {
        ColourChooserScope cancel {QColor()};
        choose->trigger();
        EXPECT_EQ(widget.backgroundColorMode(), 3);
        EXPECT_EQ(widget.userBackgroundColor(), 0x00616161u);
        EXPECT_FALSE(choose->isChecked());
        EXPECT_TRUE(widget.backgroundActions().at(3)->isChecked());
    }
    {
        ColourChooserScope accept {QColor(200, 100, 50, 20)};
        choose->trigger();
        EXPECT_EQ(widget.backgroundColorMode(), 5);
        EXPECT_EQ(widget.userBackgroundColor(), qRgba(200, 100, 50, 255));
        EXPECT_FALSE(choose->isChecked());
    }
}

TEST_F(PreviewWidget, fittedSizeFollowsTheRatioWithinTheWidgetAndItsBound)
{
    struct Case
    {
        QSize widgetSize;
        double ratio;
        QSize maximum;
        QSize expected;
    };
    const Case cases[] = {
        {QSize(200, 400), 0.0, QSize(), QSize(0, 0)},
        {QSize(0, 0), 1.0, QSize(), QSize(0, 0)},
        {QSize(200, 400), 0.5, QSize(), QSize(200, 100)}, // wide image, tall widget
        {QSize(400, 200), 1.0, QSize(), QSize(200, 200)},
        {QSize(400, 200), 0.25, QSize(300, 300), QSize(300, 75)},
        {QSize(400, 200), 0.333, QSize(), QSize(400, 133)},
    };
    for (const Case& c : cases) {
        widget.resize(c.widgetSize);
        EXPECT_EQ(widget.fittedPixmapSize(c.ratio, c.maximum), c.expected) << c.ratio;
    }
}

TEST_F(PreviewWidget, aspectRatioIgnoresDifferencesAtTheLastDigits)
{
    widget.setAspectRatio(1.0);
    widget.setAspectRatio(1.0 + 5e-13);
    EXPECT_EQ(widget.aspectRatio(), 1.0);
    widget.setAspectRatio(1.0 + 1e-11);
    EXPECT_EQ(widget.aspectRatio(), 1.0 + 1e-11);
}

TEST_F(PreviewWidget, aFadeThatEndsAfterANewImageKeepsTheNewImage)
{
    auto bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(kImage, kImage, EqvColorMode_RGB);
    widget.startPreview100Animation(bitmap.get());
    EXPECT_FALSE(widget.overlayPixmap().isNull());
    EXPECT_DOUBLE_EQ(widget.overlayOpacity(), 0.4);
    EXPECT_EQ(widget.timeLine()->state(), QTimeLine::Running);
    QPixmap next(kImage, kImage);
    next.fill(Qt::darkBlue);
    widget.setPixmap(next);
    EXPECT_TRUE(widget.overlayPixmap().isNull());
    widget.timeLine()->stop();
    widget.slotPreview100AnimationTimeLineFinished();
    EXPECT_EQ(widget.pixmap().cacheKey(), next.cacheKey());

    // Without a new image the finished fade becomes the display image.
    widget.startPreview100Animation(bitmap.get());
    const qint64 overlay = widget.overlayPixmap().cacheKey();
    widget.slotPreview100AnimationTimeLineFinished();
    EXPECT_EQ(widget.pixmap().cacheKey(), overlay);
    EXPECT_GE(widget.overlayOpacity(), 1.0);
}

TEST_F(PreviewWidget, theMarkerIsCentredOnItsPointAndParkedWhenHidden)
{
    widget.resize(400, 320); // 50 spare pixels on the left, 10 on top
    widget.showMarker(QPoint(100, 100), true, false);
    const QLabel* label = widget.markerLabel();
    EXPECT_TRUE(label->isVisibleTo(&widget));
    EXPECT_EQ(label->geometry(), QRect(100 - 6 + 50, 100 - 6 + 10, 13, 13));
    widget.showMarker(QPoint(100, 100), false, false);
    EXPECT_FALSE(label->isVisibleTo(&widget));
    EXPECT_EQ(label->pos(), QPoint(-100, -100));
}

// ---- what the area hands the widget and reads from it ----

// A clone stroke at rest shows the circle marker at the brush's size on screen: a radius of 25
// output pixels at 320 / 300 widget pixels each is 27 pixels, a 55-pixel square. A new radius
// from the clone tool's panel renews it.
TEST_F(PreviewWidget, theCloneBrushGivesTheRestingStrokeItsCircleMarker)
{
    addFrame(CqvRotatedRectD(0.2, 0.2, 0.8, 0.8, 0.0));
    const QString clone = QStringLiteral("qvCloneTool1");
    struct Case
    {
        int radius;
        int side;
    };
    // 2 scales to 2 pixels: the marker keeps its smallest size, 6 pixels about the centre.
    for (const Case& c : {Case {25, 55}, Case {2, 13}}) {
        CqvParameterSet set;
        set.setValue("CloneTool_Radius", c.radius);
        area.filterActions().slotFrontFrameFilterParameterChanged(clone, set);
        widget.showMarker(QPoint(100, 100), true, true);
        EXPECT_EQ(widget.markerLabel()->size(), QSize(c.side, c.side)) << c.radius;
        EXPECT_FALSE(widget.markerLabel()->pixmap(Qt::ReturnByValue).isNull()) << c.radius;
    }
}

// A zoom shows as many inches as the widget holds at that zoom, whatever the preview bitmap's
// size: at zoom 2 a 300 dpi frame puts 600 widget pixels into an inch.
TEST_F(PreviewWidget, aZoomedAreaIsTheWidgetsSizeAtThatZoom)
{
    addFrame(CqvRotatedRectD(0.2, 0.2, 0.8, 0.8, 0.0));
    widget.resize(240, 150);
    struct Case
    {
        const char* name;
        std::function<void()> setUp;
        double width, height;
    };
    const Case cases[] = {
        {"plain", [] {}, 0.4, 0.25},
        {"turned: the widget's sides exchanged", [&] { area.slotSetRotateToWidget(true); }, 0.25, 0.4},
        {"without a widget: the preview bitmap's 300 pixels", [&] { area.mouse().setPreviewWidget(nullptr); }, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        c.setUp();
        const CqvRectD r = area.zoom().getZoomedArea(2.0, CqvPointD(0.5, 0.5), CqvRectD(0, 0, 1, 1));
        EXPECT_NEAR(r.width(), c.width, 1e-9) << c.name;
        EXPECT_NEAR(r.height(), c.height, 1e-9) << c.name;
        EXPECT_NEAR((r.left + r.right) / 2, 0.5, 1e-9) << c.name;
    }
}

// The lights-off view lays its image over the preview where the widget shows it: the visible
// inch at the shown zoom, 320 pixels square, centred in a 400 x 320 widget, on the screen.
TEST_F(PreviewWidget, theCentredImagePositionIsWhereTheWidgetShowsTheVisibleArea)
{
    EXPECT_EQ(area.zoom().getCenteredImagePosition(), QPoint()) << "no front frame";
    addFrame(CqvRotatedRectD(0.2, 0.2, 0.8, 0.8, 0.0));
    widget.resize(400, 320);
    widget.move(30, 20);
    EXPECT_EQ(area.zoom().getCenteredImagePosition(), widget.mapToGlobal(QPoint(40, 0)));
}

// The canvas as the document window shows it: the image centred on the chosen background.
TEST_F(PreviewWidget, theCanvasPaintsItsImageCentredOnTheBackgroundColour)
{
    widget.setObjectName(QStringLiteral("document_preview_WDG"));
    widget.resize(400, 360);
    QImage gradient(kImage, kImage, QImage::Format_RGB32);
    for (int y = 0; y < kImage; ++y)
        for (int x = 0; x < kImage; ++x) gradient.setPixel(x, y, qRgb(x * 255 / kImage, y * 255 / kImage, 160));
    widget.setPixmap(QPixmap::fromImage(gradient));
    widget.setBackgroundColorSettings(QString(), 2);
    const QImage shot = widget.grab().toImage();
    QDir().mkpath(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens"));
    EXPECT_TRUE(shot.save(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens/preview-widget-canvas.png")));
    EXPECT_EQ(widget.imageRect(), QRect(50, 30, kImage, kImage));
    EXPECT_EQ(shot.pixel(5, 5), qRgb(50, 50, 50)) << "dark grey background outside the image";
    EXPECT_EQ(shot.pixel(50, 30), gradient.pixel(0, 0));
    EXPECT_EQ(shot.pixel(50 + 299, 30 + 299), gradient.pixel(299, 299));
}

// Widget pixels per output pixel: the 320-pixel widget fits a 1-inch rectangle of a 300 dpi
// frame at 320 pixels, whatever the preview bitmap's 300 pixels.
TEST_F(PreviewWidget, theZoomScaleCountsTheWidgetsFittedImage)
{
    addFrame(CqvRotatedRectD(0.2, 0.2, 0.8, 0.8, 0.0));
    EXPECT_DOUBLE_EQ(area.zoom().getZoomScale(CqvRectD(0, 0, 1, 1), false), 320.0 / 300.0);
    EXPECT_DOUBLE_EQ(area.zoom().getZoomScale(CqvRectD(0, 0, 1, 0.5), false), 320.0 / 300.0)
        << "wide: the widths";
    EXPECT_DOUBLE_EQ(area.zoom().getZoomScale(CqvRectD(0, 0, 0.25, 1), false), 320.0 / 300.0)
        << "tall: the heights";
    widget.resize(160, 320);
    EXPECT_DOUBLE_EQ(area.zoom().getZoomScale(CqvRectD(0, 0, 1, 1), false), 160.0 / 300.0);
    area.mouse().setPreviewWidget(nullptr);
    EXPECT_DOUBLE_EQ(area.zoom().getZoomScale(CqvRectD(0, 0, 1, 1), false), 1.0)
        << "without a widget: the preview bitmap";
}

// A resized widget shows the preview at another scale: the window hears the new zoom range
// along with the scale, so that its zoom control allows what the new size allows.
TEST_F(PreviewWidget, aResizeTellsTheWindowTheNewZoomRangeAndScale)
{
    addFrame(CqvRotatedRectD(0.2, 0.2, 0.8, 0.8, 0.0));
    QSignalSpy ranges(&area, &CqvPreviewArea::signalZoomRangeChanged);
    QSignalSpy scales(&area, &CqvPreviewArea::signalZoomScaleChanged);
    const QSize old = widget.size();
    widget.resize(160, 320);
    QResizeEvent resized(widget.size(), old);
    QCoreApplication::sendEvent(&widget, &resized);
    ASSERT_FALSE(ranges.isEmpty());
    EXPECT_DOUBLE_EQ(ranges.last().at(0).toDouble(), 160.0 / 300.0) << "the whole area fits at half size";
    ASSERT_FALSE(scales.isEmpty());
    EXPECT_DOUBLE_EQ(scales.last().at(0).toDouble(), 160.0 / 300.0);
}
