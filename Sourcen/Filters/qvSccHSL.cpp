/*
 * Lets the user shift hue, saturation and luminance with three sliders and reports each shift to
 * the owner. setupSliders builds the widgets and clears both ids, so setID and then slotSetColors
 * have to follow it; until both have taken effect, slotSliderValChanged passes no change on. A
 * moved slider takes two paths: one to signalValChanged with its index and raw value, the other
 * through a label slot that scales the value for display. slotSetVal works the opposite way,
 * moving a slider silently and refreshing the labels itself.
 */
#include "Filters/qvSccHSL.h"

#include "Base/qvLogFile.h"

#include <QtCore/QSignalBlocker>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

CqvSccHslSlider::CqvSccHslSlider(QWidget* parent) : CqvSlider(Qt::Vertical, parent)
{ }

void CqvSccHslSlider::mousePressEvent(QMouseEvent* event)
{
    // Sent before the base class handles the press, so a listener knows of the edit before the
    // first value change it causes.
    emit signalEditStarted();
    CqvSlider::mousePressEvent(event);
}

void CqvSccHslSlider::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    emit signalEditEnded();
}

void CqvSccHslSlider::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
}

void CqvSccHslSlider::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event goes on to the parent widget, so scrolling across a slider leaves its
    // value alone.
    event->ignore();
}

CqvSccHSL::CqvSccHSL(QWidget* parent) : QWidget(parent)
{ }

void CqvSccHSL::setID(int id)
{
    // The first non-negative id sticks; later calls only log.
    if (mId >= 0 || id < 0) {
        qvDebug("CqvSccHSL::setID : Error: Could not set ID, already set or given value is negative!");
        return;
    }
    mId = id;
}

void CqvSccHSL::setupSliders()
{
    mId = -1;
    mBackgroundColorId = -1;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    const QMargins margins = grid->contentsMargins();
    grid->setContentsMargins(0, margins.top(), 0, margins.bottom());
    const QString names[3] = {QStringLiteral("H"), QStringLiteral("S"), QStringLiteral("L")};
    const QString tips[3] = {tr("Set Hue value"), tr("Set Saturation value"), tr("Set Luminance value")};
    const int ranges[3] = {200, 66, 100};
    void (CqvSccHSL::*labelSlots[3])(int) = {
        &CqvSccHSL::slotSetHLabel, &CqvSccHSL::slotSetSLabel, &CqvSccHSL::slotSetLLabel};
    void (CqvSccHSL::*labelSignals[3])(int) = {
        &CqvSccHSL::signalSetHLabel, &CqvSccHSL::signalSetSLabel, &CqvSccHSL::signalSetLLabel};
    for (int i = 0; i < 3; ++i) {
        auto* name = new QLabel(names[i], this);
        name->setAlignment(Qt::AlignCenter);
        name->setToolTip(tips[i]);
        grid->addWidget(name, 0, i, Qt::AlignHCenter);
        auto* slider = new CqvSccHslSlider(this);
        // Range and value are set before the connections below, so building the sliders reports no
        // change.
        slider->setRange(-ranges[i], ranges[i]);
        slider->setValue(0);
        slider->setTracking(true);
        slider->setToolTip(tips[i]);
        mSliders[i] = slider;
        grid->addWidget(slider, 1, i, Qt::AlignHCenter);
        // Qt calls slots in the order of connection, so signalValChanged goes out before the label
        // slot connected further down runs.
        connect(slider, &QSlider::valueChanged, this, &CqvSccHSL::slotSliderValChanged);
        connect(slider, &CqvSccHslSlider::signalEditStarted, this, &CqvSccHSL::signalEditStarted);
        connect(slider, &CqvSccHslSlider::signalEditEnded, this, &CqvSccHSL::signalEditEnded);
        auto* value = new QLabel(QStringLiteral("0"), this);
        value->setAlignment(Qt::AlignCenter);
        grid->addWidget(value, 2, i, Qt::AlignHCenter);
        connect(slider, &QSlider::valueChanged, this, labelSlots[i]);
        connect(this, labelSignals[i], value, QOverload<int>::of(&QLabel::setNum));
    }
    setLayout(grid);
}

namespace {
QString rgbText(const QColor& c)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

QString verticalGroove(const QColor& a, const QColor& b, const QColor& c)
{
    return QStringLiteral("CqvSccHslSlider:groove:vertical{background: qlineargradient(spread:pad, x1:0, y1:0, "
                          "x2:0, y2:1, stop:0 %1, stop:0.5 %2, stop:1 %3);}")
        .arg(rgbText(a), rgbText(b), rgbText(c));
}
} // namespace

void CqvSccHSL::slotSetColors(int id, int backgroundColorId, QColor hue0, QColor hue1, QColor hue2,
    QColor saturation0, QColor saturation1, QColor saturation2, QColor luminance0, QColor luminance1,
    QColor luminance2)
{
    // A call for another id is dropped without a log. setupSliders fills all three pointers
    // together, so testing the first is enough.
    if (mId < 0 || id != mId || backgroundColorId < 0 || backgroundColorId > 14 || !mSliders[0]) return;
    mBackgroundColorId = backgroundColorId;
    const QString disabled = QStringLiteral("CqvSccHslSlider:groove:vertical:disabled{background: rgb(200, 200, 200)}");
    mSliders[0]->setStyleSheet(verticalGroove(hue0, hue1, hue2)
        + QStringLiteral("CqvSccHslSlider:groove:horizontal{background: qlineargradient(spread:pad, x1:1, y1:0, "
                         "x2:0, y2:0, stop:0 %1, stop:0.5 %2, stop:1 %3);} ")
              .arg(rgbText(hue0), rgbText(hue1), rgbText(hue2))
        + disabled);
    mSliders[1]->setStyleSheet(verticalGroove(saturation0, saturation1, saturation2) + QStringLiteral(" ") + disabled);
    mSliders[2]->setStyleSheet(verticalGroove(luminance0, luminance1, luminance2) + disabled);
}

void CqvSccHSL::slotSetVal(int id, int sliderIndex, int value)
{
    if (mId < 0 || id != mId) return;
    if (sliderIndex < 0 || sliderIndex > 2 || !mSliders[sliderIndex]) {
        qvDebug("CqvSccHSL::slotSetVal : Warning: Given slider index \"%d\" is out of range, doing nothing.",
            sliderIndex);
        return;
    }
    QSlider* slider = mSliders[sliderIndex];
    const int clamped = qBound(slider->minimum(), value, slider->maximum());
    if (clamped != value)
        qvDebug("CqvSccHSL::slotSetVal : Warning: Given value \"%d\" is out of range, setting value to \"%d\".",
            value, clamped);
    // An unchanged value leaves nothing to do, as the labels already show it.
    if (clamped == slider->value()) return;
    {
        // Blocking the slider stops valueChanged from reaching slotSliderValChanged, but also the
        // label slots, hence the three calls after the block. Saturation 80 is clamped to 66 and
        // shown as 50.
        const QSignalBlocker blocker(slider);
        slider->setValue(clamped);
    }
    slotSetHLabel(mSliders[0]->value());
    slotSetSLabel(mSliders[1]->value());
    slotSetLLabel(mSliders[2]->value());
}

void CqvSccHSL::slotSetHLabel(int value)
{
    // Integer division drops the fraction towards zero: 130 gives 6500 / 200 = 32, and -3 .. 3 all
    // show 0.
    emit signalSetHLabel(value * 50 / 200);
}

void CqvSccHSL::slotSetSLabel(int value)
{
    emit signalSetSLabel(value * 50 / 66);
}

void CqvSccHSL::slotSetLLabel(int value)
{
    emit signalSetLLabel(value * 50 / 100);
}

void CqvSccHSL::slotSliderValChanged(int value)
{
    if (mId < 0 || mBackgroundColorId < 0) {
        qvDebug("CqvSccHSL::slotSliderValChanged : Error: Object is not correctly initialized!");
        return;
    }
    // sender() is set only while a signal is being delivered, so a direct call of this slot ends
    // here.
    auto* slider = qobject_cast<CqvSccHslSlider*>(sender());
    if (!slider) {
        qvDebug("CqvSccHSL::slotSliderValChanged : Error: Could not retrieve sender!");
        return;
    }
    for (int i = 0; i < 3; ++i)
        if (mSliders[i] == slider) emit signalValChanged(mId, mBackgroundColorId, i, value);
}

void CqvSccHSL::slotSetToZero()
{
    // Signals stay on, unlike in slotSetVal, so each slider that was not at 0 reports its change
    // and updates its label.
    for (CqvSccHslSlider* slider : mSliders)
        if (slider) slider->setValue(0);
}
