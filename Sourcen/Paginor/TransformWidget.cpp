/*
 * Shows the active item's position, size, rotation and image zoom in editable fields and turns
 * edits into undo commands. updateFromTrackable fills the fields from the item; an edit goes the
 * other way, through parseField and a conversion to points, to a command or to a resize by the
 * frame's top left handle. frame() and imageCell() guard both directions: without a frame the
 * panel is disabled, and without an image the zoom part does nothing. mPrintDpi links points to
 * print dots and thereby sets the zoom value and the slider's range. The stacking functions at the
 * end work on the view's last activated item instead.
 */
#include "Paginor/TransformWidget.h"

#include "Paginor/CellCommands.h"
#include "Paginor/Document.h"
#include "Paginor/GeometryCommands.h"
#include "Paginor/GraphicsView.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/Page.h"
#include "Paginor/SvgPicture.h"
#include "Paginor/TextItem.h"
#include "Paginor/TextSubItem.h"
#include "Paginor/TransformHandler.h"
#include "Paginor/TransformItem.h"
#include "Widgets/qvPostfixedEdit.h"

#include <QtCore/QDebug>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QUndoStack>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace paginor {

namespace {

constexpr double kPi = 3.14159265358979;
// Item data of the unit boxes: inch, millimetre, centimetre, point.
constexpr int kInchData = 2;
constexpr int kMillimetreData = 0;
constexpr int kCentimetreData = 1000;
// Below this many image pixels per inch the print shows the warning; the slider ends at 50.
constexpr int kWarningDpi = 150;
constexpr int kLowestDpi = 50;

// Qt reads a colour with alpha only as rgba(), and draws no handle once the groove is styled
// unless the handle is styled too.
#define QV_SLIDER_HANDLE "QSlider::handle:horizontal { background: white; border: 1px solid #5c5c5c; width: 8px; " \
                         "margin: -4px 0; border-radius: 2px; }"
const char* const kNeutralSlider =
    "QSlider::groove { border: 1px solid #999999; background: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
    "stop:0 rgba(0, 255, 0, 128), stop:0.5 rgba(255, 255, 0, 128), stop:1 rgba(255, 0, 0, 128)); }" QV_SLIDER_HANDLE;
// Green up to %1, yellow at %2 and red from %3 on; updateScale fills in the three positions as
// fractions of the slider's length.
const char* const kGradedSlider =
    "QSlider::groove { border: 1px solid #999999; background: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
    "stop:0 rgba(0, 255, 0, 128), stop:%1 rgba(0, 255, 0, 128), stop:%2 rgba(255, 255, 0, 128), stop:%3 rgba(255, 0, 0, "
    "128), stop:1 rgba(255, 0, 0, 128)); }" QV_SLIDER_HANDLE;
#undef QV_SLIDER_HANDLE

// Points per unit of a unit box's item data; the metric factors are the single-precision ones.
double pointsPer(int data)
{
    // The result is the divisor for display and the factor for input: 144 points show as 2.0 in
    // inches, and 2 inches are read as 144 points.
    const float millimetre = 2.83464f;
    switch (data) {
    case kInchData: return 72.0;
    case kMillimetreData: return millimetre;
    case kCentimetreData: return float(millimetre * 10.0f);
    default: return 1.0;
    }
}

QString numberText(double value, int decimals, const QString& postfix)
{
    return QString::number(value, 'f', decimals) + postfix;
}

// A field's number without its unit text, in the C locale.
bool parseField(const QString& text, const QString& postfix, double& value)
{
    QString number = text;
    if (!postfix.isEmpty() && number.endsWith(postfix, Qt::CaseSensitive)) number.chop(postfix.size());
    bool ok = false;
    value = number.toDouble(&ok);
    return ok;
}

QPixmap warningPicture()
{
    return svgPicture(QStringLiteral(":/QV8_items/Animations/warning.svg"), QSize(16, 15));
}

} // namespace

TransformWidget::TransformWidget(QWidget* parent)
    : QWidget(parent)
{
    // Comes first because the rest of the constructor uses the widgets created there.
    buildForm();
    mXEdit->setPostfix(mPosPostfix);
    mYEdit->setPostfix(mPosPostfix);
    mWidthEdit->setPostfix(mSizePostfix);
    mHeightEdit->setPostfix(mSizePostfix);
    mZoomFactorEdit->setPostfix(QStringLiteral("%"));
    mAngleEdit->setPostfix(QStringLiteral("°"));
    connect(mXEdit, &QLineEdit::editingFinished, this, &TransformWidget::updateTrackablePosition);
    connect(mYEdit, &QLineEdit::editingFinished, this, &TransformWidget::updateTrackablePosition);
    connect(mWidthEdit, &QLineEdit::editingFinished, this, &TransformWidget::updateTrackableWidth);
    connect(mHeightEdit, &QLineEdit::editingFinished, this, &TransformWidget::updateTrackableHeight);
    connect(mZoomFactorEdit, &QLineEdit::editingFinished, this, &TransformWidget::onZoomFactorChange);
    connect(mAngleEdit, &QLineEdit::editingFinished, this, &TransformWidget::updateTrackableRotation);
    // Connected after the update slots, so that edited() is emitted once the slot for the same
    // field has run.
    for (PostfixedEdit* edit : {mXEdit, mYEdit, mWidthEdit, mHeightEdit, mZoomFactorEdit, mAngleEdit})
        connect(edit, &QLineEdit::editingFinished, this, &TransformWidget::edited);
    connect(mScaleSlider, &QSlider::valueChanged, this, &TransformWidget::onScaleSlider);
    mScaleSlider->setStyleSheet(QString::fromLatin1(kNeutralSlider));
    mWarningLabel->hide();
    mWarningLabelGif->hide();
    mWarningLabelGif->setPixmap(warningPicture());
    // Filled before currentIndexChanged is connected, since adding the first entry already changes
    // the index and would call the slots.
    for (QComboBox* box : {mPosUnitsBox, mSizeUnitsBox}) {
        box->addItem(QStringLiteral("in"), kInchData);
        box->addItem(QStringLiteral("mm"), kMillimetreData);
        box->addItem(QStringLiteral("cm"), kCentimetreData);
        box->addItem(QStringLiteral("pt"), 1);
    }
    connect(mSizeUnitsBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TransformWidget::onSizeUnitsChange);
    connect(mPosUnitsBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &TransformWidget::onPosUnitsChange);
    // Selects centimetres. The slots run now and set factor and postfix; as no view is set yet,
    // their refresh leaves the panel disabled.
    mSizeUnitsBox->setCurrentIndex(2);
    mPosUnitsBox->setCurrentIndex(2);
}

void TransformWidget::buildForm()
{
    setObjectName(QStringLiteral("TransformWidget"));
    setWindowTitle(tr("Transform"));
    resize(285, 382);
    setMinimumHeight(300);
    setMaximumWidth(532);
    auto* outer = new QVBoxLayout(this);

    auto* transformBox = new QGroupBox(tr("Transform"), this);
    transformBox->setStyleSheet(QStringLiteral("QComboBox {\n\tmax-width: 75px;\n}\n\nQLineEdit {\n\tmax-width: 70px;\n}"));
    auto* transformGrid = new QGridLayout(transformBox);
    transformGrid->setSpacing(4);
    transformGrid->setContentsMargins(10, 4, 10, 14);
    auto* column = new QVBoxLayout();
    column->setSpacing(2);
    transformGrid->addLayout(column, 0, 0);

    auto makeEdit = [&](const QString& tip) {
        auto* edit = new PostfixedEdit(transformBox);
        edit->setMinimumWidth(57);
        edit->setToolTip(tip);
        return edit;
    };
    // A label is as wide as its text and the panel's margin: a fixed 16 or 18 pixels showed a
    // sliver of "X:" and "W:" in the panel's width beside the print view.
    auto makeLabel = [&](const QString& text, const QString& tip, bool rightAligned) {
        auto* label = new QLabel(text, transformBox);
        label->setToolTip(tip);
        if (rightAligned) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
    // The unit boxes hold "inch" at most; the room they leave goes to the labels.
    auto makeUnits = [&]() {
        auto* box = new QComboBox(transformBox);
        box->setToolTip(tr("Select unit of measurement"));
        return box;
    };
    column->addWidget(new QLabel(tr("Position"), transformBox));
    auto* posRow = new QHBoxLayout();
    mXEdit = makeEdit(tr("Set image frame x-axis position"));
    mYEdit = makeEdit(tr("Set image frame y-axis position"));
    mPosUnitsBox = makeUnits();
    posRow->addWidget(makeLabel(tr("X:"), mXEdit->toolTip(), true));
    posRow->addWidget(mXEdit);
    posRow->addWidget(makeLabel(tr("Y:"), mYEdit->toolTip(), true));
    posRow->addWidget(mYEdit);
    posRow->addWidget(mPosUnitsBox);
    column->addLayout(posRow);
    column->addWidget(new QLabel(tr("Size"), transformBox));
    auto* sizeRow = new QHBoxLayout();
    mWidthEdit = makeEdit(tr("Set image frame width"));
    mHeightEdit = makeEdit(tr("Set image frame height"));
    mSizeUnitsBox = makeUnits();
    sizeRow->addWidget(makeLabel(tr("W:"), mWidthEdit->toolTip(), true));
    sizeRow->addWidget(mWidthEdit);
    sizeRow->addWidget(makeLabel(tr("H:"), mHeightEdit->toolTip(), true));
    sizeRow->addWidget(mHeightEdit);
    sizeRow->addWidget(mSizeUnitsBox);
    column->addLayout(sizeRow);
    auto* line = new QFrame(transformBox);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addWidget(line);
    auto* angleRow = new QHBoxLayout();
    mZoomFactorEdit = makeEdit(tr("Set image frame zoom factor in percentage (100 for original size)"));
    mAngleEdit = makeEdit(tr("Set image frame rotation angle (0 for no rotation)"));
    angleRow->addWidget(makeLabel(tr("Zoom:"), mZoomFactorEdit->toolTip(), false));
    angleRow->addWidget(mZoomFactorEdit);
    angleRow->addWidget(makeLabel(tr("Angle:"), mAngleEdit->toolTip(), false));
    angleRow->addWidget(mAngleEdit);
    column->addLayout(angleRow);
    outer->addWidget(transformBox);

    auto* scanBox = new QGroupBox(tr("Scan"), this);
    scanBox->setObjectName(QStringLiteral("scanGroupBox"));
    auto* scanColumn = new QVBoxLayout(scanBox);
    scanColumn->setSpacing(4);
    scanColumn->setContentsMargins(10, 10, 10, 14);
    auto* dpiRow = new QHBoxLayout();
    // Also adds the label to the row, so the order of the calls is the order on screen: input
    // resolution, slash, factor, equals sign, output resolution.
    auto centred = [&](const QString& text, const QString& tip) {
        auto* label = new QLabel(text, scanBox);
        label->setAlignment(Qt::AlignCenter);
        label->setToolTip(tip);
        dpiRow->addWidget(label);
        return label;
    };
    mScanDpiLabel = centred(tr("100 dpi"), tr("Originak image resolution"));
    centred(QStringLiteral("/"), QString());
    mZoomFactorLabel = centred(QStringLiteral("1"), tr("Image scale factor"));
    mZoomFactorLabel->setMaximumWidth(40);
    centred(QStringLiteral("="), QString());
    mOutDpiLabel = centred(tr("100 dpi"), tr("Image resolution for printing"));
    scanColumn->addLayout(dpiRow);
    auto* scanLine = new QFrame(scanBox);
    scanLine->setFrameShape(QFrame::HLine);
    scanLine->setFrameShadow(QFrame::Sunken);
    scanColumn->addWidget(scanLine);
    auto* sliderRow = new QHBoxLayout();
    auto* sliderLabel = new QLabel(tr("Zoom"), scanBox);
    mScaleSlider = new QSlider(Qt::Horizontal, scanBox);
    // Set before the value, because a slider clamps its value to the range and starts with a
    // maximum of 99. The numbers are percent; updateScale replaces the limits once there is an
    // image.
    mScaleSlider->setRange(10, 1000);
    mScaleSlider->setPageStep(100);
    mScaleSlider->setValue(100);
    mScaleSlider->setTickPosition(QSlider::NoTicks);
    for (QWidget* w : {static_cast<QWidget*>(sliderLabel), static_cast<QWidget*>(mScaleSlider)})
        w->setToolTip(tr("Set image frame zoom factor (100 for original size)"));
    sliderRow->addWidget(sliderLabel);
    sliderRow->addWidget(mScaleSlider);
    scanColumn->addLayout(sliderRow);
    auto* warningRow = new QHBoxLayout();
    warningRow->setContentsMargins(12, 0, 0, 0);
    mWarningLabelGif = new QLabel(scanBox);
    mWarningLabelGif->setMaximumWidth(22);
    mWarningLabel = new QLabel(tr("Scale not covered by scan resolution."), scanBox);
    mWarningLabel->setWordWrap(true);
    warningRow->addWidget(mWarningLabelGif);
    warningRow->addWidget(mWarningLabel);
    scanColumn->addLayout(warningRow);
    outer->addWidget(scanBox);
    outer->addStretch(1);
}

// Reads nothing itself: the fields are filled when the view next reports a change of its transform
// item.
void TransformWidget::setGraphicsView(GraphicsView* view)
{
    mView = view;
    if (view) connect(view, &GraphicsView::transformItemChanged, this, &TransformWidget::updateFromTrackable);
}

TransformItem* TransformWidget::frame() const
{
    if (!mView) return nullptr;
    TransformItem* helper = mView->transformHelper().data();
    return helper && helper->trackable() ? helper : nullptr;
}

// Null for a text box and also for a cell without an image. The zoom, resolution and slider code
// relies on this check.
LayoutCell* TransformWidget::imageCell() const
{
    TransformItem* helper = frame();
    auto* cell = helper ? qgraphicsitem_cast<LayoutCell*>(helper->trackable()) : nullptr;
    return cell && !cell->currentImage().isNull() ? cell : nullptr;
}

// Changes the display and not the item. Factor and postfix must both be set before the refresh,
// which divides by the one and appends the other; parseField later strips the same postfix.
void TransformWidget::onPosUnitsChange(int index)
{
    mPosFactor = pointsPer(mPosUnitsBox->itemData(index).toInt());
    mPosPostfix = mPosUnitsBox->itemText(index);
    mXEdit->setPostfix(mPosPostfix);
    mYEdit->setPostfix(mPosPostfix);
    updateFromTrackable();
}

void TransformWidget::onSizeUnitsChange(int index)
{
    mSizeFactor = pointsPer(mSizeUnitsBox->itemData(index).toInt());
    mSizePostfix = mSizeUnitsBox->itemText(index);
    mWidthEdit->setPostfix(mSizePostfix);
    mHeightEdit->setPostfix(mSizePostfix);
    updateFromTrackable();
}

// Filling the fields pushes no command, because setText does not emit editingFinished. Zoom,
// resolutions and slider are refreshed only for a cell with an image.
void TransformWidget::updateFromTrackable()
{
    TransformItem* helper = frame();
    if (!helper) {
        disable();
        return;
    }
    if (!isEnabled()) setEnabled(true);
    QGraphicsWidget* trackable = helper->trackable();
    mXEdit->setText(numberText(trackable->pos().x() / mPosFactor, 1, mPosPostfix));
    mYEdit->setText(numberText(trackable->pos().y() / mPosFactor, 1, mPosPostfix));
    mWidthEdit->setText(numberText(trackable->size().width() / mSizeFactor, 1, mSizePostfix));
    mHeightEdit->setText(numberText(trackable->size().height() / mSizeFactor, 1, mSizePostfix));
    mAngleEdit->setText(numberText(trackable->rotation(), 1, QStringLiteral("°")));
    if (imageCell()) {
        mZoomFactorEdit->setText(numberText(scaleFactor() * 100.0, 0, QStringLiteral("%")));
        updateDpi();
        updateScale();
    }
}

void TransformWidget::disable()
{
    for (PostfixedEdit* edit : {mXEdit, mYEdit, mWidthEdit, mHeightEdit, mZoomFactorEdit, mAngleEdit}) edit->clear();
    mScanDpiLabel->clear();
    mZoomFactorLabel->clear();
    mOutDpiLabel->clear();
    mWarningLabel->hide();
    mWarningLabelGif->hide();
    setEnabled(false);
    mScaleSlider->setStyleSheet(QString::fromLatin1(kNeutralSlider));
}

// Print dots per image pixel, measured on the shorter sides. At 300 dpi a cell of 144 by 216
// points covers 600 by 900 dots; with 300 by 450 pixels in the crop the factor is 2. Without an
// image or with an empty crop it is 1.
double TransformWidget::scaleFactor() const
{
    LayoutCell* cell = imageCell();
    if (!cell) return 1.0;
    const QSizeF dots = cell->size() * (mPrintDpi / 72.0);
    const QSizeF pixels = cell->cropRect().size();
    const double shorter = std::min(pixels.width(), pixels.height());
    return shorter > 0.0 ? std::min(dots.width(), dots.height()) / shorter : 1.0;
}

// The factor at which the image prints with the given resolution. c cancels out and 2.54 times
// 28.346 is 72, so the result is mPrintDpi / dpi: at 300 dpi, 2 for 150 and 6 for 50. A dpi of 0
// asks for the smallest zoom, where the shorter side is 0.8 cm; with 300 pixels that is about
// 0.315.
double TransformWidget::scaleForResolution(int dpi) const
{
    LayoutCell* cell = imageCell();
    if (!cell) return 1.0;
    const QSizeF pixels = cell->cropRect().size();
    const double c = std::min(pixels.width(), pixels.height());
    if (c <= 0.0) return 1.0;
    if (dpi != 0) return (c / dpi * 2.54 * 28.3464566929 * mPrintDpi / 72.0) / c;
    // 0.8 cm in points is 22.677...
    return (mPrintDpi / 72.0 * 22.67716535432) / c;
}

void TransformWidget::updateDpi()
{
    LayoutCell* cell = imageCell();
    if (!cell) return;
    // A metre has 39.37 inches; the fraction is dropped. An input of 300 dpi at a factor of 2 is
    // shown as an output of 150 dpi.
    const int in = int(cell->dotsPerMeterX() / 39.37);
    const double x = scaleFactor();
    mScanDpiLabel->setText(tr("Input ") + QString::number(in) + QStringLiteral(" dpi"));
    mZoomFactorLabel->setText(QString::number(x, 'f', 2));
    const int out = x > 0.0 ? int(in / x) : 0;
    mOutDpiLabel->setText(tr("Output ") + QString::number(out) + QStringLiteral(" dpi"));
}

// Fits the slider to the image. Its values are percent, so for 300 pixels on the shorter side and
// 300 dpi print it runs from 31 to about 600.
void TransformWidget::updateScale()
{
    if (!imageCell()) return;
    const double low = scaleForResolution(0);
    const double now = scaleFactor();
    const double limit = scaleForResolution(kWarningDpi);
    const double high = scaleForResolution(kLowestDpi);
    mScaleSlider->setEnabled(true);
    // Without the block, setting range or value would call onScaleSlider and so resize the item
    // that is only being displayed. The previous blocking state is put back afterwards.
    const bool blocked = mScaleSlider->blockSignals(true);
    mScaleSlider->setMinimum(int(low * 100));
    mScaleSlider->setMaximum(int(high * 100));
    mScaleSlider->setValue(int(now * 100));
    mScaleSlider->blockSignals(blocked);
    // Where the warning limit falls along the slider. With low 0.315, limit 2 and high 6 it is
    // 0.296, so the colours change at 0.230, 0.296 and 0.363. If both ends coincide, the middle is
    // taken, which avoids a division by zero.
    const double p = high != low ? (limit - low) / (high - low) : 0.5;
    mScaleSlider->setStyleSheet(QString::fromLatin1(kGradedSlider)
                                    .arg(p - 1.0 / 15.0, 0, 'f', 3)
                                    .arg(p, 0, 'f', 3)
                                    .arg(p + 1.0 / 15.0, 0, 'f', 3));
    if (mWarningLabel->parentWidget()) mWarningLabel->parentWidget()->updateGeometry();
    // Both sides are whole percent. With a limit of 2, a slider at 250 shows the warning and one
    // at 150 does not.
    const bool warn = int(limit * 100) < mScaleSlider->value();
    mWarningLabel->setVisible(warn);
    mWarningLabelGif->setVisible(warn);
}

void TransformWidget::onScaleSlider(int value)
{
    LayoutCell* cell = imageCell();
    TransformItem* helper = frame();
    if (!cell || !helper) return;
    // Points per image pixel, the inverse of scaleFactor: 200 percent at 300 dpi gives 0.48, so
    // 300 pixels become 144 points.
    const double b = value / 100.0 / (mPrintDpi / 72.0);
    const QSizeF pixels = cell->cropRect().size();
    if (!cell->cropMode()) {
        setTrackableSize(pixels * b);
        return;
    }
    // In crop mode the frame keeps its size and the image grows under it. d is the current crop at
    // the new zoom, centred on the frame, and is then cut down to the frame. If the zoom doubles,
    // d is twice as wide as the frame and a quarter of it goes on either side.
    const QRectF f = helper->rect();
    QRectF d = helper->viewScale().mapRect(QRectF(QPointF(0, 0), pixels * b));
    d.moveCenter(f.center());
    QRectF target = f;
    helper->applyCrop(d, target, true);
    // Pushes the crop that applyCrop has just prepared; without this call the slider would have no
    // effect in crop mode.
    helper->writeTransform();
    qDebug() << "crop:" << cell->cropTop() << cell->cropRight() << cell->cropBottom() << cell->cropLeft();
    updateFromTrackable();
}

// Goes through the slider, so typed and dragged zooms share one path. The slider clamps the number
// to its range, and no resize follows if its value stays the same. Fractions of a percent are
// dropped.
void TransformWidget::onZoomFactorChange()
{
    mZoomFactorEdit->clearFocus();
    double value = 0.0;
    if (!parseField(mZoomFactorEdit->text(), QStringLiteral("%"), value)) return;
    if (imageCell()) mScaleSlider->setValue(int(value));
}

// Both fields are read whichever was edited, and if one of them does not parse, neither is
// applied.
void TransformWidget::updateTrackablePosition()
{
    mXEdit->clearFocus();
    mYEdit->clearFocus();
    double x = 0.0;
    double y = 0.0;
    if (!parseField(mXEdit->text(), mPosPostfix, x) || !parseField(mYEdit->text(), mPosPostfix, y)) return;
    setPosition(QPointF(x * mPosFactor, y * mPosFactor));
}

void TransformWidget::updateTrackableWidth()
{
    mWidthEdit->clearFocus();
    double w = 0.0;
    if (parseField(mWidthEdit->text(), mSizePostfix, w)) setTrackableWidth(w * mSizeFactor);
}

void TransformWidget::updateTrackableHeight()
{
    mHeightEdit->clearFocus();
    double h = 0.0;
    if (parseField(mHeightEdit->text(), mSizePostfix, h)) setTrackableHeight(h * mSizeFactor);
}

void TransformWidget::updateTrackableSize()
{
    double w = 0.0;
    double h = 0.0;
    if (!parseField(mWidthEdit->text(), mSizePostfix, w) || !parseField(mHeightEdit->text(), mSizePostfix, h)) return;
    setTrackableSize(QSizeF(w * mSizeFactor, h * mSizeFactor));
}

void TransformWidget::updateTrackableRotation()
{
    mAngleEdit->clearFocus();
    double angle = 0.0;
    if (parseField(mAngleEdit->text(), QStringLiteral("°"), angle)) setRotation(angle);
}

// Size must come last: setTrackableSize ends in updateFromTrackable, which overwrites the fields
// with the item's own values. Run earlier, it would replace the typed position and angle before
// they were read.
void TransformWidget::updateTrackable()
{
    if (!mView) return;
    if (!frame()) {
        disable();
        return;
    }
    setEnabled(true);
    updateTrackablePosition();
    updateTrackableRotation();
    updateTrackableSize();
}

void TransformWidget::setRotation(double angle)
{
    TransformItem* helper = frame();
    Document* doc = helper ? helper->document() : nullptr;
    if (doc) doc->push(new RotateCommand(helper->trackable(), doc, angle));
}

void TransformWidget::setPosition(QPointF position)
{
    TransformItem* helper = frame();
    Document* doc = helper ? helper->document() : nullptr;
    if (doc) doc->push(new MoveCommand(helper->trackable(), doc, position));
}

// The height follows in proportion: an item of 100 by 50 set to a width of 200 becomes 200 by 100.
// A width of zero has no proportion and is left alone.
void TransformWidget::setTrackableWidth(double newWidth)
{
    TransformItem* helper = frame();
    if (!helper) return;
    const QSizeF size = helper->trackable()->size();
    if (size.width() <= 0.0) return;
    setTrackableSize(QSizeF(newWidth, size.height() * newWidth / size.width()));
}

void TransformWidget::setTrackableHeight(double newHeight)
{
    TransformItem* helper = frame();
    if (!helper) return;
    const QSizeF size = helper->trackable()->size();
    if (size.height() <= 0.0) return;
    setTrackableSize(QSizeF(size.width() * newHeight / size.height(), newHeight));
}

// Carries out the resize as a drag of the top left handle, keeping proportions and centre. For a
// frame from (0, 0) to (200, 100) and a new size of 50 by 25 points at a view scale of 2, d is 100
// by 50 pixels and the handle is sent to (100, 50).
void TransformWidget::setTrackableSize(QSizeF newSize)
{
    TransformItem* helper = frame();
    if (!helper) return;
    const QRectF f = helper->rect();
    QRectF d = helper->viewScale().mapRect(QRectF(QPointF(0, 0), newSize));
    d.moveBottomRight(f.bottomRight());
    if (TransformHandler* topLeft = helper->handler(1)) topLeft->resizeTo(d.topLeft(), QPointF(0, 0), false, true, true);
    updateFromTrackable();
}

// Whole degrees only: 30.5 becomes 120, and 270 becomes 0. In the opposite direction the remainder
// keeps its sign, so 0 becomes -90.
void TransformWidget::rotateCW90()
{
    if (TransformItem* helper = frame()) setRotation(int(helper->rotation() + 90) % 360);
}

void TransformWidget::rotateCCW90()
{
    if (TransformItem* helper = frame()) setRotation(int(helper->rotation() - 90) % 360);
}

void TransformWidget::flipH(bool on)
{
    TransformItem* helper = frame();
    auto* cell = helper ? qgraphicsitem_cast<LayoutCell*>(helper->trackable()) : nullptr;
    Document* doc = helper ? helper->document() : nullptr;
    if (!cell || !doc) return;
    // The flip is meant on the page: a cell turned by about 90 degrees flips its other axis.
    const int orientation = std::abs(std::cos(cell->rotation() * kPi / 180.0)) > 0.5 ? 0 : 1;
    doc->push(new FlipCommand(cell, doc, orientation, on));
}

void TransformWidget::flipV(bool on)
{
    TransformItem* helper = frame();
    auto* cell = helper ? qgraphicsitem_cast<LayoutCell*>(helper->trackable()) : nullptr;
    Document* doc = helper ? helper->document() : nullptr;
    if (!cell || !doc) return;
    const int orientation = std::abs(std::cos(cell->rotation() * kPi / 180.0)) > 0.5 ? 1 : 0;
    doc->push(new FlipCommand(cell, doc, orientation, on));
}

void TransformWidget::moveToCenter()
{
    TransformItem* helper = frame();
    Document* doc = helper ? helper->document() : nullptr;
    if (!doc) return;
    QGraphicsWidget* trackable = helper->trackable();
    QGraphicsItem* parent = trackable->parentItem();
    if (!parent) return;
    // The position of a turned item is not the corner of its outline, so the distance between the
    // two centres is added to it. With centres at (300, 400) and (100, 150), an item at (50, 50)
    // goes to (250, 300).
    const QPointF target = trackable->pos() + (parent->boundingRect().center()
                                                  - trackable->mapRectToParent(trackable->boundingRect()).center());
    doc->push(new MoveCommand(trackable, doc, target));
}

// Works only for an item directly on a Page, as the target is that page's content rectangle.
void TransformWidget::fitToPage()
{
    TransformItem* helper = frame();
    Document* doc = helper ? helper->document() : nullptr;
    if (!doc) return;
    QGraphicsWidget* trackable = helper->trackable();
    QGraphicsItem* parent = trackable->parentItem();
    if (!parent || parent->type() != Page::Type) return;
    const QRectF content = static_cast<Page*>(parent)->contentRect();
    const double w = trackable->size().width();
    const double h = trackable->size().height();
    const double theta = trackable->rotation() * kPi / 180.0;
    const double c = std::abs(std::cos(theta));
    const double s = std::abs(std::sin(theta));
    // w * c + h * s is the width of the turned item's outline, w * s + h * c its height. For 200
    // by 100 at 90 degrees in 500 by 700, the width allows a factor of 5, but the height allows
    // only 3.5, which gives 700 by 350.
    double f = content.width() / (w * c + h * s);
    if (content.height() < f * (w * s + h * c)) f = content.height() / (w * s + h * c);
    // Joins resize and move into one undo step. The move comes second because it measures the
    // resized item, and nothing may return before endMacro.
    doc->undoStack()->beginMacro(QStringLiteral("Fit to page"));
    doc->push(new ResizeCommand(trackable, doc, QSizeF(f * w, f * h), true));
    if (trackable->scene()) trackable->scene()->update();
    moveToCenter();
    doc->undoStack()->endMacro();
}

// The item stays as it is, but its zoom value changes: going from 300 to 600 dpi doubles it.
void TransformWidget::setPrintDpi(int dpi)
{
    mPrintDpi = dpi;
    updateFromTrackable();
}

void TransformWidget::setBarrierDpi(int dpi)
{
    mBarrierDpi = dpi;
    updateFromTrackable();
}

// Lists what overlaps the active item, with the active item added at its place. Lower indices are
// treated as further to the front. restack depends on an exact order at equal height: for text the
// frame, the text body and its box; for a cell the frame and the cell.
QList<QGraphicsItem*> TransformWidget::stackingList() const
{
    QList<QGraphicsItem*> list;
    QGraphicsItem* active = mView ? mView->lastActivated() : nullptr;
    if (!active || !active->scene()) return list;
    for (QGraphicsItem* item : active->scene()->collidingItems(active)) {
        const int type = item->type();
        if (type == TextItem::Type || type == TextSubItem::Type || type == LayoutCell::Type || type == TransformItem::Type)
            list.append(item);
    }
    if (list.isEmpty()) return list;
    const int z = int(active->zValue());
    const qreal first = list.first()->zValue();
    const qreal last = list.last()->zValue();
    // Finds the other half of a text box by its equal z value. If there is none, the active item
    // is left out of the list and restack does nothing.
    const auto equalZ = [&](int type) {
        for (int i = 0; i < list.size(); ++i)
            if (list.at(i)->type() == type && list.at(i)->zValue() == active->zValue()) return i;
        return -1;
    };
    switch (active->type()) {
    case TextItem::Type:
        if (z > first) {
            list.prepend(active);
        } else if (z == first) {
            // Behind the frame and the text body, which share this z value; the minimum keeps the
            // index valid in a shorter list.
            list.insert(std::min(2, int(list.size())), active);
        } else if (z <= last) {
            list.append(active);
        } else {
            const int body = equalZ(TextSubItem::Type);
            if (body >= 0) list.insert(body + 1, active);
        }
        break;
    case TextSubItem::Type:
        if (z > first) {
            list.prepend(active);
        } else if (z == first) {
            list.insert(1, active);
        } else if (z <= last) {
            list.insert(list.size() - 1, active);
        } else {
            const int box = equalZ(TextItem::Type);
            if (box >= 0) list.insert(box, active);
        }
        break;
    case LayoutCell::Type:
        if (z > first) {
            list.prepend(active);
        } else if (z == first) {
            list.insert(1, active);
        } else if (z <= last) {
            list.append(active);
        } else {
            // Between the ends, the cell goes before the first entry that is lower than it while
            // the one in front is not.
            for (int i = 1; i < list.size(); ++i) {
                if (list.at(i)->zValue() < z && !(list.at(i - 1)->zValue() < z)) {
                    list.insert(i, active);
                    break;
                }
            }
        }
        break;
    default: break;
    }
    return list;
}

// Exchanges z values between the active item's group and the next overlapping group. With [cell,
// frame, text body, box] and the box active, c is 3, the group is 1 to 3 and the neighbour in
// front is 0.
void TransformWidget::restack(bool forward)
{
    QGraphicsItem* active = mView ? mView->lastActivated() : nullptr;
    const QList<QGraphicsItem*> list = stackingList();
    const int c = list.indexOf(active);
    if (!active || c < 0) return;
    const int type = active->type();
    // The offsets rely on the order built by stackingList. A text group has three entries and a
    // cell group two, each led by the frame.
    int groupFirst = c;
    int groupLast = c;
    if (type == TextItem::Type) groupFirst = c - 2;
    if (type == TextSubItem::Type) {
        groupFirst = c - 1;
        groupLast = c + 1;
    }
    if (type == LayoutCell::Type) groupFirst = c - 1;
    int neighbourFirst = 0;
    int neighbourLast = 0;
    if (forward) {
        neighbourLast = type == TextItem::Type ? c - 3 : c - 2;
        if (neighbourLast < 0) return;
        // A neighbour has no frame of its own, so it counts two entries for text and one for a
        // cell.
        neighbourFirst = list.at(neighbourLast)->type() == TextItem::Type ? neighbourLast - 1 : neighbourLast;
    } else {
        neighbourFirst = type == TextSubItem::Type ? c + 2 : c + 1;
        if (neighbourFirst >= list.size()) return;
        neighbourLast = list.at(neighbourFirst)->type() == LayoutCell::Type ? neighbourFirst : neighbourFirst + 1;
    }
    // The indices come from fixed offsets and not from a search, so the outer ones are checked
    // before list.at() uses them.
    if (neighbourFirst < 0 || neighbourLast >= list.size() || groupFirst < 0 || groupLast >= list.size()) return;
    // Both heights are read before the loops, which overwrite them. An active item at 5 and a
    // neighbour at 7 end up at 7 and 5.
    const qreal activeZ = active->zValue();
    const qreal neighbourZ = (forward ? list.at(neighbourLast) : list.at(neighbourFirst))->zValue();
    for (int i = neighbourFirst; i <= neighbourLast; ++i) list.at(i)->setZValue(activeZ);
    for (int i = groupFirst; i <= groupLast; ++i) list.at(i)->setZValue(int(neighbourZ));
}

// One call passes one overlapping neighbour; it does not go straight to the top of the page.
void TransformWidget::moveToFront()
{
    restack(true);
}

void TransformWidget::moveToBack()
{
    restack(false);
}

} // namespace paginor
