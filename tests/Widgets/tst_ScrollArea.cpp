/*
 * Tests a scroll area that keeps its place in a growing panel and scrolls itself to a wanted
 * height, plus a combo box, a slider and an input dialog. The scrolling tests build a column of
 * fixed-height blocks, so the positions they expect follow from the block heights. Layout changes
 * and wheel turns take effect through the event loop, which is why events are processed before the
 * scroll bar is read.
 */
#include "Widgets/qvComboBox.h"
#include "Widgets/qvFadeoutWidget.h"
#include "Widgets/qvInputDialog.h"
#include "Widgets/qvScrollArea.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvWidgetHelpers.h"
#include "qvWidgetTestSupport.h"

#include <QtGui/QWindow>
#include <QtGui/qpa/qwindowsysteminterface.h>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// A scroll area of 200 x 150 whose content is a column of fixed-height blocks.
struct SqvPanelColumn
{
    QtAddons::CqvScrollArea area;
    QWidget* content = new QWidget;
    QVBoxLayout* layout = new QVBoxLayout(content);

    explicit SqvPanelColumn(int blocks)
    {
        // With no margins or spacing the content is as tall as the sum of its blocks, 1000 for ten
        // of them.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (int i = 0; i < blocks; ++i) addBlock(100);
        area.setWidget(content);
        area.setWidgetResizable(true);
        area.resize(200, 150);
        // The bar has its range only once the layout has run, so the area is shown and events are
        // processed before a test starts.
        area.show();
        QApplication::processEvents();
    }
    QWidget* addBlock(int height)
    {
        auto* block = new QWidget;
        block->setFixedHeight(height);
        layout->addWidget(block);
        return block;
    }
    QScrollBar* bar() { return area.verticalScrollBar(); }
};
} // namespace

TEST(ScrollArea, wheelOverAComboBoxScrollsTheArea)
{
    SqvPanelColumn column(6);
    auto* combo = new CqvComboBox;
    combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    column.layout->insertWidget(0, combo);
    QApplication::processEvents();
    ASSERT_EQ(column.bar()->value(), 0);
    // The turn comes from the window system, as a real one does: Qt hands only those on to
    // the parents of a widget that ignores them.
    QWindow* window = column.area.windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint inside = combo->mapTo(&column.area, combo->rect().center());
    // The area is the top-level window, so a point in its coordinates serves as the window
    // position too. An angle of -120 is one notch downwards, which would pick b if the combo box
    // took it.
    QWindowSystemInterface::handleWheelEvent(
        window, inside, column.area.mapToGlobal(inside), QPoint(), QPoint(0, -120));
    QWindowSystemInterface::flushWindowSystemEvents();
    QApplication::processEvents();
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_GT(column.bar()->value(), 0);
}

TEST(ScrollArea, comboBoxAndSliderReportLeftPresses)
{
    CqvComboBox combo;
    CqvSlider slider(Qt::Horizontal);
    slider.resize(100, 20);
    QSignalSpy comboClicks(&combo, &CqvComboBox::signalClicked);
    QSignalSpy sliderClicks(&slider, &CqvSlider::signalClicked);
    QTest::mousePress(&combo, Qt::RightButton);
    QTest::mousePress(&slider, Qt::RightButton);
    QTest::mousePress(&slider, Qt::LeftButton);
    EXPECT_EQ(comboClicks.size(), 0);
    EXPECT_EQ(sliderClicks.size(), 1);
    applyComboBoxImageStyle(&combo);
    EXPECT_TRUE(combo.styleSheet().contains(QLatin1String(":/QV8_items/ControlParts/ComboBox-image.png")));
    // A style sheet may name an image that does not exist, so the resource itself is loaded as
    // well.
    EXPECT_FALSE(QPixmap(QStringLiteral(":/QV8_items/ControlParts/ComboBox-image.png")).isNull());
}

TEST(ScrollArea, aPanelThatGrowsAtTheBottomStaysInViewUnlessSuppressed)
{
    SqvPanelColumn column(4);
    column.bar()->setValue(column.bar()->maximum());
    const int before = column.bar()->value();
    column.addBlock(80);
    QApplication::processEvents();
    QApplication::processEvents();
    // The view was at the bottom, so the bar follows the 80 by which its range grew.
    EXPECT_EQ(column.bar()->value(), before + 80);

    const int next = column.bar()->value();
    column.area.suppressBottomAnchor();
    column.addBlock(80);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(column.bar()->value(), next);
}

TEST(ScrollArea, ensureYVisibleScrollsOnlyWhenNeededAndFadesOnce)
{
    SqvPanelColumn column(10);
    const int height = column.area.viewport()->height();
    struct Case
    {
        int start;
        int y;
        int margin;
        int expected;
    };
    // With the bar at 300, y 250 lies above the view and scrolls to 250 - 20 = 230; y 15 would
    // give -5 and stops at 0. Below the view, y plus margin meets the lower edge, 420 - height,
    // and y 1000 stops at the maximum.
    const Case cases[] = {{0, 50, 10, 0}, {300, 250, 20, 230}, {300, 15, 20, 0}, {0, 400, 20, 420 - height},
        {0, 1000, 20, column.bar()->maximum()}};
    for (const Case& c : cases) {
        column.bar()->setValue(c.start);
        column.area.ensureYVisibleAnimated(c.y, c.margin, 0);
        EXPECT_EQ(column.bar()->value(), c.expected) << c.y;
    }
    column.bar()->setValue(0);
    column.area.ensureYVisibleAnimated(500, 0, 200);
    EXPECT_TRUE(column.area.isFading());
    ASSERT_EQ(column.area.findChildren<CqvFadeoutWidget*>().size(), 1);
    // This call arrives during the first fade: the bar goes to its new target at once and no
    // second overlay is stacked on the first.
    column.area.ensureYVisibleAnimated(100, 0, 200);
    EXPECT_EQ(column.area.findChildren<CqvFadeoutWidget*>().size(), 1);
    EXPECT_EQ(column.bar()->value(), 100);
    ASSERT_TRUE(waitUntil([&] { return !column.area.isFading(); }));
    EXPECT_TRUE(column.area.findChildren<CqvFadeoutWidget*>().isEmpty());
}

TEST(ScrollArea, inputDialogsInTheProgramsStyle)
{
    CqvInputDialog dialog(QStringLiteral("Rename"), QStringLiteral("New name:"));
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Rename"));
    EXPECT_EQ(dialog.labelText(), QLatin1String("New name:"));
    EXPECT_EQ(dialog.styleSheet(), compactButtonStyleSheet());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint);
    setEditableComboItems(&dialog, {QStringLiteral("Slide"), QStringLiteral("Negative")});
    dialog.show();
    auto* combo = dialog.findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->count(), 2);
    // The first item becomes the dialog's text without any choice by the user.
    EXPECT_EQ(dialog.textValue(), QLatin1String("Slide"));
}
