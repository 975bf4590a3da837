#include "Paginor/LayoutConfigWidget.h"

#include "Paginor/Layout.h"
#include "Paginor/SingleLayout.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>

#include <cmath>

namespace paginor {

namespace {

QLabel* rightLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QSlider* slider(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(minimum, maximum);
    return s;
}

QGroupBox* group(QWidget* parent, const char* name, QGridLayout*& grid, const char* gridName)
{
    auto* box = new QGroupBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    grid = new QGridLayout(box);
    grid->setObjectName(QString::fromLatin1(gridName));
    return box;
}

// Slider values are tenths of a point, worked out in single precision as the form always has.
double tenths(const QSlider* s)
{
    return double(float(s->value()) * 0.1f);
}

void setBlocked(QSlider* s, int maximum, int value)
{
    const QSignalBlocker blocker(s);
    s->setMaximum(maximum);
    s->setValue(value);
}

} // namespace

void LayoutConfigWidget::Form::setupUi(QWidget* w)
{
    if (w->objectName().isEmpty()) w->setObjectName(QStringLiteral("LayoutConfigWidget"));
    w->resize(400, 668);
    gridLayout = new QGridLayout(w);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    borderBox = group(w, "borderBox", gridLayout_3, "gridLayout_3");
    label_3 = rightLabel(borderBox, "label_3");
    borderTopSlider = slider(borderBox, "borderTopSlider", 0, 99);
    label_4 = rightLabel(borderBox, "label_4");
    borderRightSlider = slider(borderBox, "borderRightSlider", 0, 99);
    label_5 = rightLabel(borderBox, "label_5");
    borderBottomSlider = slider(borderBox, "borderBottomSlider", 0, 99);
    label_6 = rightLabel(borderBox, "label_6");
    borderLeftSlider = slider(borderBox, "borderLeftSlider", 0, 99);
    gridLayout_3->addWidget(label_3, 0, 0);
    gridLayout_3->addWidget(borderTopSlider, 0, 1);
    gridLayout_3->addWidget(label_4, 1, 0);
    gridLayout_3->addWidget(borderRightSlider, 1, 1);
    gridLayout_3->addWidget(label_5, 4, 0);
    gridLayout_3->addWidget(borderBottomSlider, 4, 1);
    gridLayout_3->addWidget(label_6, 5, 0);
    gridLayout_3->addWidget(borderLeftSlider, 5, 1);
    gridLayout->addWidget(borderBox, 3, 0);

    rasterBox = group(w, "rasterBox", gridLayout_2, "gridLayout_2");
    label = rightLabel(rasterBox, "label");
    rowSlider = slider(rasterBox, "rowSlider", 1, 10);
    label_2 = rightLabel(rasterBox, "label_2");
    columnSlider = slider(rasterBox, "columnSlider", 1, 10);
    gridLayout_2->addWidget(label, 0, 0);
    gridLayout_2->addWidget(rowSlider, 0, 1);
    gridLayout_2->addWidget(label_2, 1, 0);
    gridLayout_2->addWidget(columnSlider, 1, 1);
    gridLayout->addWidget(rasterBox, 4, 0);

    groupBox = group(w, "groupBox", gridLayout_4, "gridLayout_4");
    label_7 = rightLabel(groupBox, "label_7");
    verSpacingSlider = slider(groupBox, "verSpacingSlider", 0, 99);
    label_8 = rightLabel(groupBox, "label_8");
    horSpacingSlider = slider(groupBox, "horSpacingSlider", 0, 99);
    gridLayout_4->addWidget(label_7, 0, 0);
    gridLayout_4->addWidget(verSpacingSlider, 0, 2);
    gridLayout_4->addWidget(label_8, 1, 0);
    gridLayout_4->addWidget(horSpacingSlider, 1, 2);
    gridLayout->addWidget(groupBox, 5, 0);

    groupBox_2 = group(w, "groupBox_2", gridLayout_5, "gridLayout_5");
    label_9 = rightLabel(groupBox_2, "label_9");
    cellHeightSlider = slider(groupBox_2, "cellHeightSlider", 0, 99);
    label_10 = rightLabel(groupBox_2, "label_10");
    cellWidthSlider = slider(groupBox_2, "cellWidthSlider", 0, 99);
    quadratizeBox = new QCheckBox(groupBox_2);
    quadratizeBox->setObjectName(QStringLiteral("quadratizeBox"));
    gridLayout_5->addWidget(label_9, 0, 0);
    gridLayout_5->addWidget(cellHeightSlider, 0, 1);
    gridLayout_5->addWidget(label_10, 1, 0);
    gridLayout_5->addWidget(cellWidthSlider, 1, 1);
    gridLayout_5->addWidget(quadratizeBox, 2, 1);
    gridLayout->addWidget(groupBox_2, 6, 0);
    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 0);

    w->setWindowTitle(LayoutConfigWidget::tr("Form"));
    borderBox->setTitle(LayoutConfigWidget::tr("Border"));
    label_3->setText(LayoutConfigWidget::tr("Top"));
    label_4->setText(LayoutConfigWidget::tr("Right"));
    label_5->setText(LayoutConfigWidget::tr("Bottom"));
    label_6->setText(LayoutConfigWidget::tr("Left"));
    rasterBox->setTitle(LayoutConfigWidget::tr("Raster"));
    label->setText(LayoutConfigWidget::tr("Rows"));
    label_2->setText(LayoutConfigWidget::tr("Columns"));
    groupBox->setTitle(LayoutConfigWidget::tr("Spacing"));
    label_7->setText(LayoutConfigWidget::tr("Vertical"));
    label_8->setText(LayoutConfigWidget::tr("Horizontal"));
    groupBox_2->setTitle(LayoutConfigWidget::tr("Cell"));
    label_9->setText(LayoutConfigWidget::tr("Height"));
    label_10->setText(LayoutConfigWidget::tr("Width"));
    quadratizeBox->setText(LayoutConfigWidget::tr("Quadratize"));
    QMetaObject::connectSlotsByName(w);
}

LayoutConfigWidget::LayoutConfigWidget(QWidget* parent)
    : QWidget(parent)
    , mForm(new Form)
{
    mForm->setupUi(this);
    mForm->cellHeightSlider->setMinimum(3);
    mForm->cellWidthSlider->setMinimum(3);
    const Form& f = *mForm;
    for (QSlider* s : {f.borderLeftSlider, f.borderTopSlider, f.borderRightSlider, f.borderBottomSlider})
        connect(s, &QSlider::valueChanged, this, &LayoutConfigWidget::onBorderChange);
    for (QSlider* s : {f.verSpacingSlider, f.horSpacingSlider})
        connect(s, &QSlider::valueChanged, this, &LayoutConfigWidget::onSpacingChange);
    for (QSlider* s : {f.cellHeightSlider, f.cellWidthSlider})
        connect(s, &QSlider::valueChanged, this, &LayoutConfigWidget::onCellSizeChange);
    connect(this, &LayoutConfigWidget::borderChanged, this, &LayoutConfigWidget::updateSpacing);
    connect(this, &LayoutConfigWidget::borderChanged, this, &LayoutConfigWidget::updateCell);
    for (QSlider* s : {f.columnSlider, f.rowSlider}) {
        connect(s, &QSlider::valueChanged, this, &LayoutConfigWidget::updateSpacing);
        connect(s, &QSlider::valueChanged, this, &LayoutConfigWidget::updateCell);
    }
    connect(this, &LayoutConfigWidget::horizontalSpacingChanged, this, &LayoutConfigWidget::updateCell);
    connect(this, &LayoutConfigWidget::verticalSpacingChanged, this, &LayoutConfigWidget::updateCell);
    connect(this, &LayoutConfigWidget::cellSizeChanged, this, &LayoutConfigWidget::updateSpacing);
    connect(f.quadratizeBox, &QCheckBox::toggled, this, &LayoutConfigWidget::updateCell);
}

LayoutConfigWidget::~LayoutConfigWidget()
{
    delete mForm;
}

void LayoutConfigWidget::setLayout(QSharedPointer<Layout> layout)
{
    if (!layout || layout->kind() != Layout::SingleKind) return;
    auto* single = static_cast<SingleLayout*>(layout.data());
    mForm->columnSlider->setValue(single->pageColumns());
    mForm->rowSlider->setValue(single->pageRows());
    // Made after the widget's own refresh connections, so a slider change refreshes the widget
    // before it reaches the layout.
    connect(mForm->columnSlider, &QSlider::valueChanged, single, &SingleLayout::setPageColumns);
    connect(mForm->rowSlider, &QSlider::valueChanged, single, &SingleLayout::setPageRows);
    connect(mForm->quadratizeBox, &QCheckBox::toggled, single, &SingleLayout::setQuadratize);
    connect(this, &LayoutConfigWidget::borderChanged, single, &Layout::setMargins);
    connect(this, &LayoutConfigWidget::horizontalSpacingChanged, single, &SingleLayout::setHorizontalSpacing);
    connect(this, &LayoutConfigWidget::verticalSpacingChanged, single, &SingleLayout::setVerticalSpacing);
    connect(this, &LayoutConfigWidget::cellSizeChanged, single, &SingleLayout::setCellSize);
    mLayout = layout;
}

SingleLayout* LayoutConfigWidget::singleLayout() const
{
    const QSharedPointer<Layout> layout = mLayout.toStrongRef();
    if (!layout || layout->kind() != Layout::SingleKind) return nullptr;
    return static_cast<SingleLayout*>(layout.data());
}

void LayoutConfigWidget::onBorderChange()
{
    QtAddons::CqvMarginsF margins;
    margins.left = tenths(mForm->borderLeftSlider);
    margins.top = tenths(mForm->borderTopSlider);
    margins.right = tenths(mForm->borderRightSlider);
    margins.bottom = tenths(mForm->borderBottomSlider);
    emit borderChanged(margins);
}

void LayoutConfigWidget::onSpacingChange()
{
    emit horizontalSpacingChanged(tenths(mForm->horSpacingSlider));
    emit verticalSpacingChanged(tenths(mForm->verSpacingSlider));
}

void LayoutConfigWidget::onCellSizeChange()
{
    emit cellSizeChanged(QSizeF(tenths(mForm->cellWidthSlider), tenths(mForm->cellHeightSlider)));
}

void LayoutConfigWidget::updateBorder()
{
    SingleLayout* layout = singleLayout();
    if (!layout) return;
    const QtAddons::CqvMarginsF maximum = layout->maxMargins();
    const QtAddons::CqvMarginsF margins = layout->margins();
    setBlocked(mForm->borderLeftSlider, int(std::lround(maximum.left * 10)), int(std::lround(margins.left * 10)));
    setBlocked(mForm->borderTopSlider, int(std::lround(maximum.top * 10)), int(std::lround(margins.top * 10)));
    setBlocked(mForm->borderRightSlider, int(std::lround(maximum.right * 10)), int(std::lround(margins.right * 10)));
    setBlocked(
        mForm->borderBottomSlider, int(std::lround(maximum.bottom * 10)), int(std::lround(margins.bottom * 10)));
}

void LayoutConfigWidget::updateRaster()
{
    SingleLayout* layout = singleLayout();
    if (!layout) return;
    setBlocked(mForm->columnSlider, layout->maxPageColumns(), layout->pageColumns());
    setBlocked(mForm->rowSlider, layout->maxPageRows(), layout->pageRows());
}

void LayoutConfigWidget::updateSpacing()
{
    SingleLayout* layout = singleLayout();
    if (!layout) return;
    setBlocked(mForm->horSpacingSlider, int(layout->maxHorizontalSpacing() * 10),
        int(layout->horizontalSpacing() * 10));
    setBlocked(
        mForm->verSpacingSlider, int(layout->maxVerticalSpacing() * 10), int(layout->verticalSpacing() * 10));
}

void LayoutConfigWidget::updateCell()
{
    SingleLayout* layout = singleLayout();
    if (!layout) return;
    const QSizeF maximum = layout->maxCellSize();
    const QSizeF size = layout->cellSize();
    setBlocked(mForm->cellHeightSlider, int(std::lround(maximum.height() * 10)), int(std::lround(size.height() * 10)));
    setBlocked(mForm->cellWidthSlider, int(std::lround(maximum.width() * 10)), int(std::lround(size.width() * 10)));
}

} // namespace paginor
