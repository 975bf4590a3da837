/*
 * Builds a panel of check boxes and sliders and writes their state straight into static members of
 * LayoutCell, so no cell has to be passed in. The constructor first lets the form create its
 * widgets and then connects them to the slots. Each slot stores its setting and then emits
 * configChanged, the cue for listeners to read the statics again.
 */
#include "Paginor/CellConfigWidget.h"

#include "Paginor/LayoutCell.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace paginor {

namespace {

QCheckBox* checkBox(QWidget* parent, const char* name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// An indented row of a width label and its slider under a check box.
QWidget* widthRow(QWidget* parent, const char* name, QHBoxLayout*& layout, const char* layoutName, QLabel*& label,
    const char* labelName, QSlider*& slider, const char* sliderName)
{
    // The layout, label and slider go back through the reference parameters, which is how the
    // form's own pointers get set.
    auto* row = new QWidget(parent);
    row->setObjectName(QString::fromLatin1(name));
    layout = new QHBoxLayout(row);
    layout->setObjectName(QString::fromLatin1(layoutName));
    layout->setSpacing(7);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    label = new QLabel(row);
    label->setObjectName(QString::fromLatin1(labelName));
    layout->addWidget(label);
    slider = new QSlider(Qt::Horizontal, row);
    slider->setObjectName(QString::fromLatin1(sliderName));
    // The slider starts at 0, so ticking its check box before the slider is moved still stores a
    // width of 0.
    slider->setRange(0, 99);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // With a stretch of 1 the slider takes the spare width, while the spacer, which has none,
    // stays at its 20 pixel hint and forms the indent.
    policy.setHorizontalStretch(1);
    slider->setSizePolicy(policy);
    layout->addWidget(slider);
    return row;
}

} // namespace

void CellConfigWidget::Form::setupUi(QWidget* w)
{
    if (w->objectName().isEmpty()) w->setObjectName(QStringLiteral("CellConfigWidget"));
    w->resize(400, 300);
    verticalLayout = new QVBoxLayout(w);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    groupBox = new QGroupBox(w);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    verticalLayout_2 = new QVBoxLayout(groupBox);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    zoomBox = checkBox(groupBox, "zoomBox");
    rotateBox = checkBox(groupBox, "rotateBox");
    line = new QFrame(groupBox);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    contourBox = checkBox(groupBox, "contourBox");
    widget = widthRow(groupBox, "widget", horizontalLayout, "horizontalLayout", label, "label", contourSlider,
        "contourSlider");
    borderBox = checkBox(groupBox, "borderBox");
    widget_2 = widthRow(groupBox, "widget_2", horizontalLayout_2, "horizontalLayout_2", label_2, "label_2",
        borderSlider, "borderSlider");
    // The order of this list is the order from top to bottom on screen. The casts give the entries
    // one common type, which the braced list needs.
    for (QWidget* child : {static_cast<QWidget*>(zoomBox), static_cast<QWidget*>(rotateBox),
             static_cast<QWidget*>(line), static_cast<QWidget*>(contourBox), widget,
             static_cast<QWidget*>(borderBox), widget_2})
        verticalLayout_2->addWidget(child);
    verticalLayout->addWidget(groupBox);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Form is not a QObject, so the translation context has to be named through CellConfigWidget.
    w->setWindowTitle(CellConfigWidget::tr("Form"));
    groupBox->setTitle(CellConfigWidget::tr("Cell"));
    zoomBox->setText(CellConfigWidget::tr("Fit to zoom"));
    rotateBox->setText(CellConfigWidget::tr("Rotate to fit"));
    contourBox->setText(CellConfigWidget::tr("Contour"));
    label->setText(CellConfigWidget::tr("Width"));
    borderBox->setText(CellConfigWidget::tr("Border"));
    label_2->setText(CellConfigWidget::tr("Width"));
    // Connected before the constructor adds its own slots. Qt calls slots in the order of
    // connection, so the slider is already enabled or disabled when configChanged goes out.
    QObject::connect(contourBox, &QCheckBox::toggled, contourSlider, &QWidget::setEnabled);
    QObject::connect(borderBox, &QCheckBox::toggled, borderSlider, &QWidget::setEnabled);
    QMetaObject::connectSlotsByName(w);
}

CellConfigWidget::CellConfigWidget(QWidget* parent)
    : QWidget(parent)
    , mForm(new Form)
{
    // Has to come first: new Form leaves the pointers unset, and the connects below use them.
    mForm->setupUi(this);
    // The slots are not named in the on_object_signal pattern that connectSlotsByName looks for,
    // so each one needs its explicit connect.
    connect(mForm->borderBox, &QCheckBox::toggled, this, &CellConfigWidget::onBorderBox);
    connect(mForm->contourBox, &QCheckBox::toggled, this, &CellConfigWidget::onContourBox);
    connect(mForm->borderSlider, &QSlider::valueChanged, this, &CellConfigWidget::onBorderSlider);
    connect(mForm->contourSlider, &QSlider::valueChanged, this, &CellConfigWidget::onContourSlider);
    connect(mForm->rotateBox, &QCheckBox::toggled, this, &CellConfigWidget::onRotateBox);
    connect(mForm->zoomBox, &QCheckBox::toggled, this, &CellConfigWidget::onZoomBox);
}

CellConfigWidget::~CellConfigWidget()
{
    // Frees only the struct of pointers. The widgets are descendants of this widget and are
    // deleted later by the QWidget destructor.
    delete mForm;
}

void CellConfigWidget::onZoomBox(bool on)
{
    // The static is written before the signal, so a directly connected listener reads the new
    // setting. The other slots keep the same order.
    LayoutCell::sZoomFit = on;
    emit configChanged();
}

void CellConfigWidget::onRotateBox(bool on)
{
    LayoutCell::sRotateToFit = on;
    emit configChanged();
}

void CellConfigWidget::onContourBox(bool on)
{
    // Off is stored as width 0 while the slider keeps its position. With the slider at 12,
    // unticking stores 0 and ticking again stores 12.
    LayoutCell::sContourWidth = on ? mForm->contourSlider->value() : 0;
    emit configChanged();
}

void CellConfigWidget::onBorderBox(bool on)
{
    LayoutCell::sBorderWidth = on ? mForm->borderSlider->value() : 0;
    emit configChanged();
}

void CellConfigWidget::onContourSlider(int value)
{
    // Sliders track by default, so this runs for each value passed during a drag, not just on
    // release.
    LayoutCell::sContourWidth = value;
    emit configChanged();
}

void CellConfigWidget::onBorderSlider(int value)
{
    LayoutCell::sBorderWidth = value;
    emit configChanged();
}

} // namespace paginor
