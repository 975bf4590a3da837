#pragma once

#include <QtWidgets/QWidget>

class QCheckBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QSlider;
class QVBoxLayout;

namespace paginor {

// The options that hold for every layout cell at once: fit to zoom, rotate to fit, contour
// and border widths.
class CellConfigWidget : public QWidget
{
    Q_OBJECT

public:
    // The designer form "CellConfigWidget".
    struct Form
    {
        QVBoxLayout* verticalLayout;
        QGroupBox* groupBox;
        QVBoxLayout* verticalLayout_2;
        QCheckBox* zoomBox;
        QCheckBox* rotateBox;
        QFrame* line;
        QCheckBox* contourBox;
        QWidget* widget;
        QHBoxLayout* horizontalLayout;
        QLabel* label;
        QSlider* contourSlider;
        QCheckBox* borderBox;
        QWidget* widget_2;
        QHBoxLayout* horizontalLayout_2;
        QLabel* label_2;
        QSlider* borderSlider;

        void setupUi(QWidget* widget);
    };

    explicit CellConfigWidget(QWidget* parent = nullptr);
    ~CellConfigWidget() override;

    const Form& form() const { return *mForm; }

signals:
    void configChanged();

private slots:
    void onZoomBox(bool on);
    void onRotateBox(bool on);
    void onContourBox(bool on);
    void onBorderBox(bool on);
    void onContourSlider(int value);
    void onBorderSlider(int value);

private:
    Form* mForm;
};

} // namespace paginor
