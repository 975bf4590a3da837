/*
 * Builds one form holding sliders, a progress bar, a checkable list and a bare input dialog, each
 * preset to a fixed state, then shows it and checks it in two ways. The widgets are first asked
 * for their text, values and heights, then the whole form is grabbed as an image. State is set
 * before the window is shown, and events are processed before the checks, because visibility,
 * sizes and pixels hold only after layout. The image is saved for a person to judge; the code
 * itself compares a single pixel of it.
 */
#include "Widgets/qvBareInputDialog.h"
#include "Widgets/qvDetailProgressBar.h"
#include "Widgets/qvDoubleSlider.h"
#include "Widgets/qvDraggableCheckBoxListWidget.h"
#include "Widgets/qvDraggableListWidgetItem.h"
#include "Widgets/qvResolutionSld.h"
#include "Widgets/qvSliderEdit.h"
#include "Widgets/qvTripleSlider.h"
#include "qvWidgetTestSupport.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSlider>
#include <gtest/gtest.h>

// The value and container widgets side by side, as a panel shows them, for a person to look at.
TEST(WidgetGallery, rendersEveryWidgetReadably)
{
    // The gallery lives on the stack, and each row added to its form becomes its child, so the
    // widgets made with new below are deleted with it.
    QWidget gallery;
    gallery.setObjectName(QStringLiteral("widget_gallery_WDG"));
    auto* form = new QFormLayout(&gallery);
    form->setContentsMargins(12, 12, 12, 12);
    form->setVerticalSpacing(10);

    auto* sliderRow = new QWidget;
    auto* sliderLayout = new QHBoxLayout(sliderRow);
    sliderLayout->setContentsMargins(0, 0, 0, 0);
    auto* slider = new QSlider(Qt::Horizontal);
    auto* edit = new QLineEdit;
    edit->setFixedWidth(60);
    sliderLayout->addWidget(slider);
    sliderLayout->addWidget(edit);
    auto* sliderEdit = new CqvSliderEdit(slider, edit, &gallery);
    // Range and decimals come before the value, so that 42.5 lies within 0 to 100 and keeps its
    // one decimal; the line edit must later read exactly 42.5.
    sliderEdit->setRange(0, 100);
    sliderEdit->setDecimals(1);
    sliderEdit->slotSetValue(42.5);
    form->addRow(QStringLiteral("Sharpness"), sliderRow);

    auto* twoMarkers = new CqvDoubleSlider;
    twoMarkers->slotSetLowerMarkerBrush(EqvMarkerBrush_Black);
    twoMarkers->slotSetHigherMarkerBrush(EqvMarkerBrush_White);
    twoMarkers->slotSetValues(0.15f, 0.85f);
    form->addRow(QStringLiteral("Black / white"), twoMarkers);

    auto* threeMarkers = new CqvTripleSlider;
    threeMarkers->slotSetLowerMarkerBrush(EqvMarkerBrush_Black);
    threeMarkers->slotSetHigherMarkerBrush(EqvMarkerBrush_White);
    threeMarkers->slotSetLowHighValues(0.1f, 0.9f);
    threeMarkers->slotSetMiddleValue(0.4f);
    form->addRow(QStringLiteral("Midtones"), threeMarkers);

    auto* resolution = new CqvResolutionSld;
    resolution->slotSetResolutions({300, 600, 1200, 2400, 4800});
    // The QPoint carries two resolutions here, not a position. Both are among the five steps set
    // above, and 2400 is also the value chosen next.
    resolution->setInResMarks(QPoint(2400, 4800));
    resolution->setResolution(2400);
    auto* resolutionLabel = new QLabel(QStringLiteral("%1 dpi").arg(resolution->resolution()));
    // The label was filled by hand above because this connection hears only later changes. The
    // lambda holds a plain pointer to the label, so the label must live as long as the slider can
    // emit.
    QObject::connect(resolution, &CqvResolutionSld::signalValueChanged,
        [resolutionLabel](double dpi) { resolutionLabel->setText(QStringLiteral("%1 dpi").arg(dpi)); });
    auto* resolutionRow = new QWidget;
    auto* resolutionLayout = new QHBoxLayout(resolutionRow);
    resolutionLayout->setContentsMargins(0, 0, 0, 0);
    resolutionLayout->addWidget(resolution);
    resolutionLayout->addWidget(resolutionLabel);
    form->addRow(QStringLiteral("Resolution"), resolutionRow);

    auto* progress = new CqvDetailProgressBar;
    progress->setRange(0, 100);
    progress->setValue(40);
    progress->setText(QStringLiteral("Final scan 2 of 5"));
    progress->setMinimumHeight(20);
    form->addRow(QStringLiteral("Progress"), progress);

    auto* list = new CqvDraggableCheckBoxListWidget;
    list->addCheckableItem(QStringLiteral("Dust removal"), QString(), true);
    list->addCheckableItem(QStringLiteral("Grain reduction"), QString(), false);
    list->addCheckableItem(QStringLiteral("Colour restoration"), QString(), true);
    list->addCheckableItem(QStringLiteral("Sharpening"), QString(), true);
    // Row 2 is "Colour restoration". Its mark is set directly, so the image shows a drop position
    // without any drag. The cast checks nothing and relies on the list making items of this class.
    static_cast<CqvDraggableListWidgetItem*>(list->item(2))->dropMark = CqvDraggableListWidgetItem::MarkAbove;
    list->fitHeightToRows(0);
    // Four rows at 21 pixels and 2 more, so the form gives the list at least 86 pixels.
    list->setMinimumHeight(4 * 21 + 2);
    form->addRow(QStringLiteral("Filters"), list);

    auto* input = new CqvBareInputDialog;
    input->setWindowFlags(Qt::Widget);
    input->setLabelText(QStringLiteral("Frame name:"));
    input->setPlaceholderText(QStringLiteral("e.g. Holiday 1998"));
    input->setFixedSize(220, 60);
    form->addRow(QStringLiteral("Input"), input);

    // The size hint is asked for only now, when all rows are in the form.
    gallery.resize(460, gallery.sizeHint().height());
    gallery.show();
    QApplication::processEvents();

    // Each widget is where a reader expects it, with its state.
    EXPECT_EQ(edit->text(), QLatin1String("42.5"));
    EXPECT_TRUE(resolution->styleSheet().contains(QLatin1String("slider_handle_v_yellow.png")));
    EXPECT_EQ(resolution->resolution(), 2400.0);
    EXPECT_TRUE(list->isItemChecked(QStringLiteral("Colour")));
    // The markers stand on the groove: the histogram sliders are as high as their markers.
    EXPECT_EQ(twoMarkers->height(), 16);
    EXPECT_EQ(threeMarkers->height(), 16);
    // The limit of 15 lies just under the 16 pixels of the marker sliders: it catches a row
    // squashed flat without pinning every height.
    for (QWidget* widget : std::initializer_list<QWidget*> {sliderRow, twoMarkers, threeMarkers, resolution, progress, list, input}) {
        EXPECT_TRUE(widget->isVisible());
        EXPECT_GE(widget->height(), 15);
    }

    const QImage image = gallery.grab().toImage();
    ASSERT_TRUE(image.save(screenPath(QStringLiteral("widgets.png"))));
    // The bare input dialog keeps its red frame inside the gallery.
    const QPoint inputCorner = input->mapTo(&gallery, QPoint(1, input->height() / 2));
    // The point is one pixel in from the left edge at half of the fixed 60 pixels, so (1, 30) in
    // the dialog. mapTo counts logical pixels and pixelColor real ones, which agree at a device
    // pixel ratio of 1.
    EXPECT_EQ(image.pixelColor(inputCorner), QColor(Qt::red));
}
