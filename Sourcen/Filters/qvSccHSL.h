#pragma once

#include "Widgets/qvSlider.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QLabel;

// The vertical slider of the hue, saturation and luminance group: it brackets a press with
// signalEditStarted and signalEditEnded, paints as a plain slider (so the style sheet's groove
// gradient shows) and ignores the wheel.
class CqvSccHslSlider : public CqvSlider
{
    Q_OBJECT

public:
    explicit CqvSccHslSlider(QWidget* parent = nullptr);

signals:
    void signalEditStarted();
    void signalEditEnded();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

// Three vertical sliders that shift hue (-200 .. 200), saturation (-66 .. 66) and luminance
// (-100 .. 100) of the corrected colour, each with a label showing -50 .. 50. The panel
// addresses it by an id set once and feeds it the groove gradients.
class CqvSccHSL : public QWidget
{
    Q_OBJECT

public:
    explicit CqvSccHSL(QWidget* parent = nullptr);

    // Builds the labels and sliders; called once after the form is built.
    void setupSliders();
    void setID(int id);
    int getID() const { return mId; }
    int getBackgroundColorId() const { return mBackgroundColorId; }
    CqvSccHslSlider* slider(int index) const { return index >= 0 && index < 3 ? mSliders[index] : nullptr; }

signals:
    void signalSetHLabel(int value);
    void signalSetSLabel(int value);
    void signalSetLLabel(int value);
    void signalValChanged(int id, int backgroundColorId, int sliderIndex, int value);
    void signalEditStarted();
    void signalEditEnded();

public slots:
    // The gradients of the three grooves, each from the maximum end to the minimum end.
    void slotSetColors(int id, int backgroundColorId, QColor hue0, QColor hue1, QColor hue2, QColor saturation0,
        QColor saturation1, QColor saturation2, QColor luminance0, QColor luminance1, QColor luminance2);
    // Sets a slider without reporting it back; values beyond its range are clamped (logged).
    void slotSetVal(int id, int sliderIndex, int value);

private slots:
    void slotSetHLabel(int value);
    void slotSetSLabel(int value);
    void slotSetLLabel(int value);
    void slotSliderValChanged(int value);
    void slotSetToZero();

private:
    int mId = -1;
    int mBackgroundColorId = -1;
    CqvSccHslSlider* mSliders[3] = {nullptr, nullptr, nullptr};
};
