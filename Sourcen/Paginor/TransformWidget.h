#pragma once

#include <QtCore/QPointF>
#include <QtCore/QSizeF>
#include <QtWidgets/QWidget>

class QComboBox;
class QGraphicsItem;
class QGroupBox;
class QLabel;
class QSlider;

namespace QtAddons {
namespace lineedit {
class PostfixedEdit;
}
} // namespace QtAddons

namespace paginor {

class GraphicsView;
class LayoutCell;
class TransformItem;

// Position, size, rotation and scale of the active item as numbers in chosen units, and the
// item toolbar's turns, flips, fit, centring and stacking moves. Every change but the stacking
// moves is an undo command.
class TransformWidget : public QWidget
{
    Q_OBJECT

public:
    using PostfixedEdit = QtAddons::lineedit::PostfixedEdit;

    explicit TransformWidget(QWidget* parent = nullptr);

    void setGraphicsView(GraphicsView* view);
    // The scale at which the active cell's image prints, printer dots per image pixel.
    double scaleFactor() const;
    // The scale at which the cell's image prints at dpi image pixels per inch; 0 asks for the
    // scale at which its shorter side prints 0.8 cm long.
    double scaleForResolution(int dpi) const;
    // The objects around the active item in stacking order, topmost first, with the active
    // item placed among them.
    QList<QGraphicsItem*> stackingList() const;

    PostfixedEdit* xEdit() const { return mXEdit; }
    PostfixedEdit* yEdit() const { return mYEdit; }
    PostfixedEdit* widthEdit() const { return mWidthEdit; }
    PostfixedEdit* heightEdit() const { return mHeightEdit; }
    PostfixedEdit* zoomFactorEdit() const { return mZoomFactorEdit; }
    PostfixedEdit* angleEdit() const { return mAngleEdit; }
    QComboBox* posUnitsBox() const { return mPosUnitsBox; }
    QComboBox* sizeUnitsBox() const { return mSizeUnitsBox; }
    QSlider* scaleSlider() const { return mScaleSlider; }
    QLabel* warningLabel() const { return mWarningLabel; }
    QLabel* scanDpiLabel() const { return mScanDpiLabel; }
    QLabel* outDpiLabel() const { return mOutDpiLabel; }
    // The scanner's highest resolution, as the scanning program gave it.
    int barrierDpi() const { return mBarrierDpi; }

signals:
    void edited();

public slots:
    void setRotation(double angle);
    void setRotation() { setRotation(0.0); }
    void setPosition(QPointF position);
    void setTrackableSize(QSizeF newSize);
    void setTrackableWidth(double newWidth);
    void setTrackableHeight(double newHeight);
    void rotateCCW90();
    void rotateCW90();
    void flipH(bool on);
    void flipV(bool on);
    void moveToCenter();
    void fitToPage();
    void moveToFront();
    void moveToBack();
    void setPrintDpi(int dpi);
    void setBarrierDpi(int dpi);

private slots:
    void updateFromTrackable();
    void updateDpi();
    void updateScale();
    void updateTrackablePosition();
    void updateTrackableRotation();
    void updateTrackableSize();
    void updateTrackableWidth();
    void updateTrackableHeight();
    void updateTrackable();
    void onScaleSlider(int value);
    void onPosUnitsChange(int index);
    void onSizeUnitsChange(int index);
    void onZoomFactorChange();
    void disable();

private:
    TransformItem* frame() const;
    // The active cell with an image, or none.
    LayoutCell* imageCell() const;
    void buildForm();
    void restack(bool forward);

    PostfixedEdit* mXEdit;
    PostfixedEdit* mYEdit;
    PostfixedEdit* mWidthEdit;
    PostfixedEdit* mHeightEdit;
    PostfixedEdit* mZoomFactorEdit;
    PostfixedEdit* mAngleEdit;
    QComboBox* mPosUnitsBox;
    QComboBox* mSizeUnitsBox;
    QLabel* mScanDpiLabel;
    QLabel* mZoomFactorLabel;
    QLabel* mOutDpiLabel;
    QSlider* mScaleSlider;
    QLabel* mWarningLabelGif;
    QLabel* mWarningLabel;

    GraphicsView* mView = nullptr;
    double mPosFactor = 1.0;
    double mSizeFactor = 1.0;
    QString mSizePostfix = QStringLiteral("cm");
    QString mPosPostfix = QStringLiteral("cm");
    int mPrintDpi = 72;
    int mBarrierDpi = 600;
};

} // namespace paginor
