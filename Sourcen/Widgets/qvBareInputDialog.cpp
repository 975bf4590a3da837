/*
 * Asks for one line of text in a small application-modal window. The edit's editingFinished signal
 * and the Tab key caught by the event filter meet in one slot, which closes the dialog with accept
 * or reject. The text can still be read afterwards, because the edit lives as long as the dialog
 * object.
 */
#include "Widgets/qvBareInputDialog.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

CqvBareInputDialog::CqvBareInputDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BareInputDialog"));
    resize(200, 45);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    mLabel = new QLabel(this);
    mEdit = new QLineEdit(this);
    layout->addWidget(mLabel);
    layout->addWidget(mEdit);
    mEdit->installEventFilter(this);
    connect(mEdit, &QLineEdit::editingFinished, this, &CqvBareInputDialog::slotEditingFinished);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
}

QString CqvBareInputDialog::text() const
{
    return mEdit->text();
}

void CqvBareInputDialog::setLabelText(const QString& text)
{
    mLabel->setText(text);
    // A hidden label takes no room in the layout, so the edit then has the height to itself.
    mLabel->setVisible(!text.isEmpty());
}

void CqvBareInputDialog::setEchoMode(QLineEdit::EchoMode mode)
{
    mEdit->setEchoMode(mode);
}

void CqvBareInputDialog::setPlaceholderText(const QString& text)
{
    mEdit->setPlaceholderText(text);
}

void CqvBareInputDialog::setToolTips(const QString& toolTip)
{
    mLabel->setToolTip(toolTip);
    mEdit->setToolTip(toolTip);
}

void CqvBareInputDialog::moveTo(const QPoint& topLeft)
{
    setGeometry(QRect(topLeft, size()));
}

bool CqvBareInputDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Tab ends the input like Return does.
    if (watched == mEdit && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
        slotEditingFinished();
        // Consumed, so that the key does not go on to move the focus.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CqvBareInputDialog::slotEditingFinished()
{
    if (mEdit->text().isEmpty())
        reject();
    else
        accept();
}

void CqvBareInputDialog::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before the base class paints, since a widget can have
        // only one active painter at a time.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRegion(event->region());
        painter.setPen(QPen(Qt::red, 2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
        // The 2 px pen reaches 1 px to each side of its line, so the inset keeps the frame inside
        // the window: at 200 x 45 the line runs from 1 to 199 across and the stroke covers 0 to
        // 200.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    QDialog::paintEvent(event);
}
