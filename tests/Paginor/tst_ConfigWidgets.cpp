// The layout and cell configuration widgets driven through their real sliders and boxes.
#include "Paginor/CellConfigWidget.h"
#include "Paginor/CustomLayout.h"
#include "Paginor/Document.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/LayoutConfigWidget.h"
#include "Paginor/SingleLayout.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QSlider>

#include <gtest/gtest.h>

#include <cmath>

using namespace paginor;

namespace {

// An A4 document with a single layout of the given grid, attached to a fresh widget.
struct SingleLayoutFixture
{
    Document document {QStringLiteral("Untitled")};
    // Handed to the document by setLayout below; this pointer is for access and is never deleted
    // here.
    SingleLayout* layout;
    LayoutConfigWidget widget;

    SingleLayoutFixture(int columns, int rows)
    {
        // Paper and printable area are equal, so the printer takes no margin away and cell sizes
        // follow from the grid, margins and spacings.
        document.setPaperRect(QRectF(0, 0, 595, 842));
        document.setPageRect(QRectF(0, 0, 595, 842));
        layout = new SingleLayout(&document);
        document.setLayout(layout);
        layout->setPageColumns(columns);
        layout->setPageRows(rows);
        // The grid is set before this call, so the sliders must pick it up while attaching. The
        // document gives out a weak reference, which is turned into a strong one for the widget.
        widget.setLayout(document.layout().toStrongRef());
    }
    const LayoutConfigWidget::Form& form() const { return widget.form(); }
};

} // namespace

TEST(LayoutConfigWidget, CustomLayoutIsNotAttached)
{
    Document document(QStringLiteral("Untitled"));
    document.setPageRect(QRectF(0, 0, 595, 842));
    auto* custom = new CustomLayout(&document);
    document.setLayout(custom);
    LayoutConfigWidget widget;
    // Values unlike those of the layout, so that an attachment by mistake would show as a changed
    // slider.
    widget.form().columnSlider->setValue(4);
    widget.form().borderTopSlider->setValue(20);

    widget.setLayout(document.layout().toStrongRef());
    EXPECT_EQ(widget.form().columnSlider->value(), 4);
    EXPECT_EQ(widget.form().borderTopSlider->value(), 20);
    EXPECT_EQ(widget.singleLayout(), nullptr);
    // Without a connection the custom layout keeps its margins when the sliders move.
    widget.form().borderTopSlider->setValue(50);
    EXPECT_EQ(custom->margins().top, 0.0);
}

TEST(LayoutConfigWidget, AttachedGridSetsTheRasterSlidersAndFollowsThem)
{
    SingleLayoutFixture f(3, 2);
    EXPECT_EQ(f.form().columnSlider->value(), 3);
    EXPECT_EQ(f.form().rowSlider->value(), 2);
    // The opposite direction: moving the slider has to reach the layout without any further call.
    f.form().rowSlider->setValue(4);
    EXPECT_EQ(f.layout->pageRows(), 4);
}

TEST(LayoutConfigWidget, BorderSliderEmitsTenthsAndRefreshesTheWidgetBeforeTheLayout)
{
    SingleLayoutFixture f(1, 1);
    f.form().borderLeftSlider->setValue(10);
    f.form().borderRightSlider->setValue(30);
    // Taken after the side margins and before the top one, to tell the old cell height from the
    // new.
    const double heightBefore = f.layout->cellSize().height();
    // Created after the two side sliders were moved, so the count below covers the top slider
    // alone.
    QSignalSpy spy(&f.widget, &LayoutConfigWidget::borderChanged);

    // Sliders count tenths of a point, so 85 means 8.5. The signal carries all four margins,
    // including the 1.0 and 3.0 set earlier.
    f.form().borderTopSlider->setValue(85);
    ASSERT_EQ(spy.count(), 1);
    const auto margins = spy.at(0).at(0).value<QtAddons::CqvMarginsF>();
    EXPECT_FLOAT_EQ(float(margins.top), 8.5f);
    EXPECT_FLOAT_EQ(float(margins.left), 1.0f);
    EXPECT_FLOAT_EQ(float(margins.right), 3.0f);
    EXPECT_EQ(margins.bottom, 0.0);
    EXPECT_FLOAT_EQ(float(f.layout->margins().top), 8.5f);
    // The widget's cell refresh ran first, while the layout still had no top margin.
    EXPECT_EQ(f.form().cellHeightSlider->value(), int(std::lround(heightBefore * 10)));
    // The layout itself has already given up height for the new margin, although the slider still
    // shows the earlier value.
    EXPECT_LT(f.layout->cellSize().height(), heightBefore);
}

// Changes the layout directly and then calls the refresh slots, so the values travel from layout
// to sliders with no slider being moved by hand.
TEST(LayoutConfigWidget, RefreshSlotsShowTheLayoutInTenths)
{
    SingleLayoutFixture f(3, 2);
    QtAddons::CqvMarginsF margins;
    margins.top = 8.5;
    f.layout->setMargins(margins);
    // Chosen to tell truncation from rounding: 39.9 tenths become 39, where rounding would give
    // 40.
    f.layout->setHorizontalSpacing(3.99);
    // The slots are called by name through the meta-object. invokeMethod returns false for a name
    // it cannot find, so a renamed slot stops the test here.
    for (const char* slot : {"updateBorder", "updateSpacing", "updateCell"})
        ASSERT_TRUE(QMetaObject::invokeMethod(&f.widget, slot)) << slot;
    EXPECT_EQ(f.form().borderTopSlider->value(), 85);
    // Spacings are truncated, not rounded.
    EXPECT_EQ(f.form().horSpacingSlider->value(), 39);
    // Cell sizes are whole points.
    EXPECT_EQ(f.form().cellWidthSlider->value() % 10, 0);
    EXPECT_EQ(f.form().cellHeightSlider->value() % 10, 0);
    // The fraction is dropped before multiplying by ten: a width of 198.3 would show as 1980, not
    // 1983.
    EXPECT_EQ(f.form().cellWidthSlider->value(), int(f.layout->cellSize().width()) * 10);
}

// The options are static members of LayoutCell, so the widget writes values shared by all cells,
// and the test reads them without creating one.
TEST(CellConfigWidget, OptionsFollowBoxesAndSliders)
{
    CellConfigWidget widget;
    QSignalSpy changed(&widget, &CellConfigWidget::configChanged);
    const auto& form = widget.form();
    // Static values outlive a test, so they are set to a known start.
    LayoutCell::sContourWidth = 0;
    LayoutCell::sBorderWidth = 0;

    // The sliders start enabled, so they act before their box was ever checked.
    ASSERT_TRUE(form.contourSlider->isEnabled());
    form.contourSlider->setValue(12);
    EXPECT_EQ(LayoutCell::sContourWidth, 12);
    form.contourBox->setChecked(true);
    EXPECT_EQ(LayoutCell::sContourWidth, 12);
    // Unchecking sets the width to 0 and disables the slider, so from here on the slider no longer
    // acts on its own.
    form.contourBox->setChecked(false);
    EXPECT_EQ(LayoutCell::sContourWidth, 0);
    EXPECT_FALSE(form.contourSlider->isEnabled());

    form.borderSlider->setValue(7);
    form.borderBox->setChecked(true);
    EXPECT_EQ(LayoutCell::sBorderWidth, 7);
    form.zoomBox->setChecked(true);
    form.rotateBox->setChecked(true);
    EXPECT_TRUE(LayoutCell::sZoomFit);
    EXPECT_TRUE(LayoutCell::sRotateToFit);
    // Seven changes so far, one signal each: contour slider, contour box on, contour box off,
    // border slider, border box, zoom box and rotate box.
    EXPECT_EQ(changed.count(), 7);

    // Switching off is checked last, which also leaves the shared options off for whatever runs
    // next.
    form.zoomBox->setChecked(false);
    form.rotateBox->setChecked(false);
    form.borderBox->setChecked(false);
    EXPECT_FALSE(LayoutCell::sZoomFit);
    EXPECT_FALSE(LayoutCell::sRotateToFit);
    EXPECT_EQ(LayoutCell::sBorderWidth, 0);
}
