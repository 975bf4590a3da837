#pragma once

#include <QtWidgets/QComboBox>

// A combo box that reports a left-button press and leaves the mouse wheel to the surrounding
// scroll area, so turning the wheel over a panel never changes a selection.
class CqvComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CqvComboBox(QWidget* parent = nullptr);

signals:
    void signalClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

// Fixes the box's width to what its widest item text needs in the box's style (frame and arrow
// included), or that text plus the margin when that is more; an empty box is left alone.
void adjustComboBoxWidth(QComboBox* box, int margin);
