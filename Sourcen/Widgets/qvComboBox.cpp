#include "Widgets/qvComboBox.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QWheelEvent>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

CqvComboBox::CqvComboBox(QWidget* parent) : QComboBox(parent) {}

void CqvComboBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit signalClicked();
    QComboBox::mousePressEvent(event);
}

void CqvComboBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void adjustComboBoxWidth(QComboBox* box, int margin)
{
    if (!box || box->count() == 0) return;
    const QFontMetrics metrics(box->font());
    int widest = 0;
    for (int i = 0; i < box->count(); ++i) widest = qMax(widest, metrics.horizontalAdvance(box->itemText(i)));
    if (widest <= 0) return;
    // The box draws its text in a field that leaves room for its frame and arrow: as wide as the
    // style makes a box for that text, which the bare margin fell short of in the Fusion style
    // (the German "Fotoqualität 1 (300 ppi)" was cut by a few pixels).
    QStyleOptionComboBox option;
    option.initFrom(box);
    const int icon = box->iconSize().width() > 0 && !box->itemIcon(0).isNull() ? box->iconSize().width() + 4 : 0;
    const QSize contents(widest + icon, metrics.height());
    const int styled = box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, box).width();
    // Never narrower than the box's own hint, which some styles make wider still.
    box->setFixedWidth(qMax(qMax(margin + widest, styled), box->minimumSizeHint().width()));
}
