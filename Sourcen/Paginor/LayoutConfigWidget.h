#pragma once

#include "Paginor/qvMarginsF.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QSizeF>
#include <QtCore/QWeakPointer>
#include <QtWidgets/QWidget>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QSlider;

namespace paginor {

class Layout;
class SingleLayout;

// Margins, grid, spacings and cell size of a single layout on sliders in tenths of a point.
class LayoutConfigWidget : public QWidget
{
    Q_OBJECT

public:
    // The designer form "LayoutConfigWidget".
    struct Form
    {
        QGridLayout* gridLayout;
        QGroupBox* borderBox;
        QGridLayout* gridLayout_3;
        QLabel* label_3;
        QSlider* borderTopSlider;
        QLabel* label_4;
        QSlider* borderRightSlider;
        QLabel* label_5;
        QSlider* borderBottomSlider;
        QLabel* label_6;
        QSlider* borderLeftSlider;
        QGroupBox* rasterBox;
        QGridLayout* gridLayout_2;
        QLabel* label;
        QSlider* rowSlider;
        QLabel* label_2;
        QSlider* columnSlider;
        QGroupBox* groupBox;
        QGridLayout* gridLayout_4;
        QLabel* label_7;
        QSlider* verSpacingSlider;
        QLabel* label_8;
        QSlider* horSpacingSlider;
        QGroupBox* groupBox_2;
        QGridLayout* gridLayout_5;
        QLabel* label_9;
        QSlider* cellHeightSlider;
        QLabel* label_10;
        QSlider* cellWidthSlider;
        QCheckBox* quadratizeBox;

        void setupUi(QWidget* widget);
    };

    explicit LayoutConfigWidget(QWidget* parent = nullptr);
    ~LayoutConfigWidget() override;

    const Form& form() const { return *mForm; }
    // A custom layout (or none) is not attached and leaves the widget as it is.
    void setLayout(QSharedPointer<Layout> layout);
    SingleLayout* singleLayout() const;

signals:
    void borderChanged(QtAddons::CqvMarginsF newContentsRect);
    void horizontalSpacingChanged(qreal spacing);
    void verticalSpacingChanged(qreal spacing);
    void cellSizeChanged(QSizeF cellSize);

private slots:
    void onBorderChange();
    void onSpacingChange();
    void onCellSizeChange();
    void updateBorder();
    void updateRaster();
    void updateSpacing();
    void updateCell();

private:
    Form* mForm;
    QWeakPointer<Layout> mLayout;
};

} // namespace paginor
