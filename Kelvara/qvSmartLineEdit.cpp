/*
 * Adds a clear button and a red text state to a line edit. The button is made at the first show as
 * a sibling of the field, so it does not follow the field by itself: show, move and resize events
 * each place it again. Until then the pointer is null, and the methods that can run earlier test
 * for it.
 */
#include "Kelvara/qvSmartLineEdit.h"

#include "Files/qvSvgIcon.h"
#include "Render/qvCursors.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QToolButton>

CqvSmartLineEdit::CqvSmartLineEdit(QWidget* parent) : QLineEdit(parent) {}

void CqvSmartLineEdit::setTextRed(bool red)
{
    // The style sheet is set only on a change, which spares the field a restyling when a caller
    // repeats the same state.
    if (red == mIsTextRed) return;
    mIsTextRed = red;
    setStyleSheet(QStringLiteral("CqvSmartLineEdit {color: %1;}").arg(red ? QStringLiteral("red") : QStringLiteral("black")));
}

void CqvSmartLineEdit::slotClear()
{
    // signalCleared means that text was really removed; a click on an empty field only moves the
    // focus.
    if (!text().isEmpty()) {
        clear();
        setTextRed(false);
        emit signalCleared();
    }
    if (mClearButton) mClearButton->setFocus();
}

void CqvSmartLineEdit::showEvent(QShowEvent* event)
{
    QLineEdit::showEvent(event);
    // Show events come repeatedly, so the flag limits this to one button. The object name is built
    // here once and needs the field's own name to be set before.
    if (!mIsSetUp && parentWidget()) {
        mClearButton = new QToolButton(parentWidget());
        mClearButton->setObjectName(objectName() + QStringLiteral("_clear_TBN"));
        const int side = int(16 * getDevicePixelRatio(0));
        QPixmap pixmap = NqvSvgIcon::svgPixmap(QSize(side, side), QStringLiteral(":/QV8_items/Buttons/cancel_gray.svg"));
        pixmap.setDevicePixelRatio(getDevicePixelRatio(0));
        mClearButton->setIcon(QIcon(pixmap));
        mClearButton->setIconSize(QSize(16, 16));
        mClearButton->setFixedSize(mClearButtonSize);
        mClearButton->setAutoRaise(true);
        retranslateClearButton();
        connect(mClearButton, &QToolButton::clicked, this, &CqvSmartLineEdit::slotClear);
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        mClearButton->setVisible(true);
        mIsSetUp = true;
    }
    placeClearButton();
}

void CqvSmartLineEdit::retranslateClearButton()
{
    //: Button to clear a text field
    mClearButton->setToolTip(tr("Click button to clear text field"));
}

void CqvSmartLineEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // the button is the parent's child, so a language chosen at run time reaches it through here
    if (event->type() == QEvent::LanguageChange && mClearButton) retranslateClearButton();
}

void CqvSmartLineEdit::moveEvent(QMoveEvent* event)
{
    QLineEdit::moveEvent(event);
    placeClearButton();
}

void CqvSmartLineEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    placeClearButton();
}

void CqvSmartLineEdit::keyPressEvent(QKeyEvent* event)
{
    // The state is noted before the base class handles the key, which may change the text. This
    // way of clearing emits no signalCleared.
    const bool hadText = !text().isEmpty();
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape && hadText) clear();
}

void CqvSmartLineEdit::placeClearButton()
{
    if (!mClearButton) return;
    const QRect field = geometry();
    // Both widgets use the parent's coordinates. For a field at x 10 with width 200, right() is
    // 209 and the button goes to 210 - 20 - 4 = 186, leaving 4 pixels free. At y 10 with height 24
    // the centre is 21, so the top is 21 - 10 + 1 = 12, with 2 pixels above and below.
    mClearButton->move(field.right() + 1 - mClearButton->width() - 4, field.center().y() - mClearButton->height() / 2 + 1);
    // Siblings overlap in stacking order, so the button is lifted above the field to stay visible
    // and clickable.
    mClearButton->raise();
}
