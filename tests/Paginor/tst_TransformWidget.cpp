/*
 * Checks the panel that shows and edits the geometry of the activated item. Input goes in through
 * its fields, slider and slots, and the results are read from the item, the field texts or the
 * undo stack. The item's numbers are points; the panel turns them into units chosen separately for
 * position and size. Pending events are processed before checks that depend on queued updates.
 */
#include "qvPrintViewFixtures.h"

#include "Paginor/GeometryCommands.h"
#include "Paginor/TransformWidget.h"
#include "Widgets/qvPostfixedEdit.h"

#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <gtest/gtest.h>

#include <cmath>

using namespace paginor;

namespace {

// The single-precision centimetre of the unit boxes, in points.
const double kCentimetre = 28.34640121459961;

// The widget is a member and the view belongs to the base, so the widget is destroyed first and
// its view outlives it. Both are connected here, before a test activates an item.
struct WidgetFixture : PrintViewFixture
{
    TransformWidget widget;

    WidgetFixture()
    {
        widget.setGraphicsView(&view);
        widget.show();
        (void)QTest::qWaitForWindowExposed(&widget);
    }
    // Types into a field and presses Return, as a user does.
    void type(QLineEdit* edit, const QString& text)
    {
        // Key clicks need the field to hold the focus in an active window. The old text is
        // selected so that the new text replaces it, and Return ends the edit.
        widget.activateWindow();
        edit->setFocus();
        QCoreApplication::processEvents();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // The image gets a resolution of 300 dots per inch, written as whole dots per metre: 300 *
    // 39.37 = 11811. Geometry and pixels are given separately, so their ratio sets the scale.
    LayoutCell* cellWithImage(QRectF geometry, QSize pixels)
    {
        LayoutCell* cell = addCell(geometry);
        QPixmap image(pixels);
        image.fill(QColor(90, 130, 170));
        cell->setCurrentImage(image);
        cell->setDotsPerMeterX(int(300 * 39.37));
        return cell;
    }
};

QString texts(const TransformWidget& w)
{
    return QStringList {w.xEdit()->text(), w.yEdit()->text(), w.widthEdit()->text(), w.heightEdit()->text()}.join(' ');
}

} // namespace

TEST(TransformWidget, ShowsTheItemInTheChosenUnits)
{
    WidgetFixture f;
    EXPECT_FALSE(f.widget.isEnabled());
    LayoutCell* cell = f.addCell(QRectF(0, 0, 283.4640121459961, 141.73200607299805));
    ASSERT_TRUE(f.activate(cell));
    EXPECT_TRUE(f.widget.isEnabled());
    EXPECT_EQ(texts(f.widget), QStringLiteral("0.0cm 0.0cm 10.0cm 5.0cm"));
    EXPECT_EQ(f.widget.angleEdit()->text(), QStringLiteral("0.0°"));

    // The command moves the item from outside the widget; 144 and 36 points must then show as 2.0
    // and 0.5 inches, at 72 points each.
    f.undo()->push(new MoveCommand(cell, &f.document, QPointF(144, 36)));
    QCoreApplication::processEvents();
    f.widget.posUnitsBox()->setCurrentIndex(0);
    EXPECT_EQ(f.widget.xEdit()->text(), QStringLiteral("2.0in"));
    EXPECT_EQ(f.widget.yEdit()->text(), QStringLiteral("0.5in"));
    EXPECT_EQ(f.widget.widthEdit()->text(), QStringLiteral("10.0cm"));
    // A bare number is taken in the shown unit: 3 inches are 216 points. The y of 36 stays as it
    // was.
    f.type(f.widget.xEdit(), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(cell->pos().x(), 216.0);
    EXPECT_DOUBLE_EQ(cell->pos().y(), 36.0);
    EXPECT_EQ(f.widget.xEdit()->text(), QStringLiteral("3.0in"));

    f.widget.sizeUnitsBox()->setCurrentIndex(3);
    EXPECT_EQ(f.widget.widthEdit()->text(), QStringLiteral("283.5pt"));
    f.view.removeTransformHelper();
    EXPECT_FALSE(f.widget.isEnabled());
    EXPECT_TRUE(f.widget.xEdit()->text().isEmpty());
}

TEST(TransformWidget, AWidthKeepsTheAspect)
{
    WidgetFixture f;
    // The cell is 8 by 4 centimetres, so typing 12 for the width is a factor of 1.5 and the height
    // becomes 6.
    LayoutCell* cell = f.addCell(QRectF(100, 100, 2 * kCentimetre * 4, kCentimetre * 4));
    ASSERT_TRUE(f.activate(cell));
    const QPointF centre = cell->mapToParent(cell->rect().center());
    f.type(f.widget.widthEdit(), QStringLiteral("12"));
    QCoreApplication::processEvents();
    EXPECT_NEAR(cell->size().width(), 12 * kCentimetre, 1e-6);
    EXPECT_NEAR(cell->size().height(), 6 * kCentimetre, 1e-6);
    EXPECT_EQ(f.widget.heightEdit()->text(), QStringLiteral("6.0cm"));
    const QPointF after = cell->mapToParent(cell->rect().center());
    EXPECT_NEAR(after.x(), centre.x(), 1e-6);
    EXPECT_NEAR(after.y(), centre.y(), 1e-6);
    // Text that is no number changes nothing.
    const int commands = f.undo()->count();
    f.widget.heightEdit()->setText(QStringLiteral("x"));
    // setText alone does not emit editingFinished, so the signal is sent by hand.
    emit f.widget.heightEdit()->editingFinished();
    EXPECT_EQ(f.undo()->count(), commands);
}

TEST(TransformWidget, QuarterTurnsWrapAtFullCircles)
{
    WidgetFixture f;
    LayoutCell* cell = f.addCell(QRectF(100, 100, 200, 100));
    ASSERT_TRUE(f.activate(cell));
    struct Case
    {
        double from;
        bool clockwise;
        double to;
    };
    // Results are reduced at a full circle but keep their sign: 270 + 90 and -270 - 90 both give
    // 0, while 0 - 90 stays -90 and does not become 270.
    const Case cases[] = {{270, true, 0}, {0, false, -90}, {-270, false, 0}, {45, true, 135}, {-90, true, 0}};
    for (const Case& c : cases) {
        f.widget.setRotation(c.from);
        QCoreApplication::processEvents();
        c.clockwise ? f.widget.rotateCW90() : f.widget.rotateCCW90();
        QCoreApplication::processEvents();
        EXPECT_DOUBLE_EQ(cell->rotation(), c.to) << c.from;
    }
}

TEST(TransformWidget, FlipsAreMeantOnThePage)
{
    WidgetFixture f;
    LayoutCell* cell = f.addCell(QRectF(100, 100, 200, 100));
    ASSERT_TRUE(f.activate(cell));
    f.widget.flipH(true);
    EXPECT_TRUE(cell->isFlippedHorizontally());
    EXPECT_FALSE(cell->isFlippedVertically());
    f.widget.flipH(false);
    f.widget.setRotation(90);
    QCoreApplication::processEvents();
    // After a quarter turn the cell's own vertical axis lies across the page, so a horizontal flip
    // on the page sets the vertical flag, and flipV sets the horizontal one.
    f.widget.flipH(true);
    EXPECT_FALSE(cell->isFlippedHorizontally());
    EXPECT_TRUE(cell->isFlippedVertically());
    f.widget.flipV(true);
    EXPECT_TRUE(cell->isFlippedHorizontally());
}

TEST(TransformWidget, FitToPageFitsTheTurnedBoxAndUndoesInOneStep)
{
    WidgetFixture f;
    LayoutCell* cell = f.addCell(QRectF(40, 60, 200, 100), 45);
    ASSERT_TRUE(f.activate(cell));
    const int commands = f.undo()->count();
    f.widget.fitToPage();
    QCoreApplication::processEvents();
    const QRectF content = f.page()->contentRect();
    const QRectF turned = cell->mapRectToParent(cell->rect());
    // At 45 degrees a 200 by 100 cell has a square bounding box, (200 + 100) / 1.414 or about 212
    // a side, so the width of the page is the limit here.
    EXPECT_NEAR(turned.width(), content.width(), 1e-6);
    EXPECT_LE(turned.height(), content.height());
    EXPECT_NEAR(turned.center().x(), PrintViewFixture::kPaperWidth / 2, 1e-6);
    EXPECT_NEAR(turned.center().y(), PrintViewFixture::kPaperHeight / 2, 1e-6);
    EXPECT_NEAR(cell->size().width() / cell->size().height(), 2.0, 1e-9);
    ASSERT_EQ(f.undo()->count(), commands + 1);
    EXPECT_EQ(f.undo()->text(commands), QStringLiteral("Fit to page"));
    f.undo()->undo();
    EXPECT_EQ(cell->geometry(), QRectF(40, 60, 200, 100));
}

TEST(TransformWidget, TheSliderSpansTheUsefulScalesAndWarnsBelow150PixelsPerInch)
{
    WidgetFixture f;
    // 600 x 400 image pixels; the printer at 72 dpi.
    LayoutCell* small = f.cellWithImage(QRectF(50, 50, 180, 120), QSize(600, 400));
    ASSERT_TRUE(f.activate(small));
    EXPECT_NEAR(f.widget.scaleFactor(), 0.3, 1e-12);
    // Resolution 0 gives the smallest scale, at which the 400 pixels measure about 22.68 points.
    // That is 0.0567, hence the slider's minimum of 5.
    EXPECT_NEAR(f.widget.scaleForResolution(0) * 400, 22.67716535432, 1e-9);
    EXPECT_NEAR(f.widget.scaleForResolution(50), 72.0 / 50, 1e-9);
    EXPECT_EQ(f.widget.scaleSlider()->minimum(), 5);
    // 50 pixels per inch is the scale 1.44, which the slider's whole hundredths truncate.
    EXPECT_EQ(f.widget.scaleSlider()->maximum(), int(f.widget.scaleForResolution(50) * 100));
    // Rounding can bring the product just under 144, so 143 is allowed.
    EXPECT_GE(f.widget.scaleSlider()->maximum(), 143);
    EXPECT_EQ(f.widget.scaleSlider()->value(), 30);
    EXPECT_TRUE(f.widget.warningLabel()->isHidden());
    EXPECT_EQ(f.widget.zoomFactorEdit()->text(), QStringLiteral("30%"));
    EXPECT_EQ(f.widget.scanDpiLabel()->text(), QStringLiteral("Input 300 dpi"));
    EXPECT_EQ(f.widget.outDpiLabel()->text(), QStringLiteral("Output 1000 dpi"));

    LayoutCell* large = f.cellWithImage(QRectF(50, 300, 300, 200), QSize(600, 400));
    ASSERT_TRUE(f.activate(large));
    // 300 points over 600 pixels is a scale of 0.5, or 72 / 0.5 = 144 pixels per inch, just low
    // enough for the warning.
    EXPECT_EQ(f.widget.scaleSlider()->value(), 50);
    EXPECT_FALSE(f.widget.warningLabel()->isHidden());

    // The slider scales the cell: 100 prints one image pixel per printer dot.
    f.widget.scaleSlider()->setValue(40);
    QCoreApplication::processEvents();
    // At 0.4 the 400 pixels measure 160 points, and 72 / 0.4 = 180 pixels per inch is enough to
    // hide the warning.
    EXPECT_NEAR(large->size().height(), 160.0, 1e-6);
    EXPECT_TRUE(f.widget.warningLabel()->isHidden());
}

TEST(TransformWidget, StackingMovesSwapWithTheNeighbourAndStopAtTheEnds)
{
    WidgetFixture f;
    LayoutCell* lower = f.addCell(QRectF(100, 100, 200, 100));
    LayoutCell* upper = f.addCell(QRectF(150, 120, 200, 100));
    lower->setZValue(1);
    upper->setZValue(2);
    ASSERT_LT(lower->zValue(), upper->zValue());
    ASSERT_TRUE(f.activate(upper));
    const qreal lowerZ = lower->zValue();
    const qreal upperZ = upper->zValue();
    const int commands = f.undo()->count();
    // The upper cell is already in front, so both levels must stay as they are.
    f.widget.moveToFront();
    EXPECT_EQ(lower->zValue(), lowerZ);
    EXPECT_EQ(upper->zValue(), upperZ);
    f.widget.moveToBack();
    EXPECT_LT(upper->zValue(), lower->zValue());
    EXPECT_EQ(f.undo()->count(), commands);
}

// Passes when the picture is written; its content is not compared.
TEST(TransformWidget, Screen)
{
    WidgetFixture f;
    LayoutCell* cell = f.cellWithImage(QRectF(56.7, 85, 300, 200), QSize(600, 400));
    cell->setRotation(30);
    ASSERT_TRUE(f.activate(cell));
    f.widget.resize(285, 382);
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.widget.grab().toImage().save(screenPath(QStringLiteral("print-transform-widget.png"))));
}
