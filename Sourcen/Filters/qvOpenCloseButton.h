#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QPushButton>

// The small painted triangle that opens (pointing down) and closes (pointing right) a section
// of a panel. It paints no button face. It starts open.
class CqvOpenCloseButton : public QPushButton
{
    Q_OBJECT

public:
    CqvOpenCloseButton(const QColor& colour, QWidget* parent = nullptr);

    bool isOpen() const { return mOpen; }

signals:
    void signalShow(bool open);

public slots:
    // Toggles the state, repaints and emits signalShow with the new state.
    void slotChangeSelection();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool mOpen = true;
    QColor mColour;
};
