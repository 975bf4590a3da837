/*
 * Checks a number with a unit text behind it and undoes a bad edit when the focus leaves. The
 * validator judges the number without the unit; the edit keeps a fallback text, taken on focus-in
 * and renewed by each finished edit, which focusOutEvent restores.
 */
#include "Widgets/qvPostfixedEdit.h"

#include <QtCore/QLocale>

namespace QtAddons {
namespace lineedit {

namespace {

// A number of this field has at most this many characters before its decimal point.
constexpr int kLongestWhole = 4;

} // namespace

Validator::Validator(QObject* parent)
    : QDoubleValidator(parent)
{
    setLocale(QLocale::c());
}

QValidator::State Validator::validate(QString& input, int& pos) const
{
    const bool stripped = !mPostfix.isEmpty() && input.endsWith(mPostfix, Qt::CaseSensitive);
    if (stripped) input.chop(mPostfix.size());
    const State state = QDoubleValidator::validate(input, pos);
    // The input is the caller's own string, so the unit cut off above has to go back on before any
    // return.
    if (stripped) input.append(mPostfix);
    if (state != Intermediate) return state;
    // Where the base answers Intermediate, "1234.5" with its point at 4 stays so, but "12345.6"
    // becomes Invalid and the edit refuses it.
    const int point = input.indexOf(locale().decimalPoint());
    if ((point >= 0 && point > kLongestWhole) || (point < 0 && input.size() > kLongestWhole)) return Invalid;
    return state;
}

PostfixedEdit::PostfixedEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    mValidator = new Validator(this);
    setValidator(mValidator);
    setAlignment(Qt::AlignCenter);
    connect(this, &QLineEdit::editingFinished, this, &PostfixedEdit::onReturn);
}

PostfixedEdit::~PostfixedEdit() = default;

QString PostfixedEdit::postfix() const
{
    return mValidator->postfix();
}

void PostfixedEdit::setPostfix(const QString& postfix)
{
    mValidator->setPostfix(postfix);
}

void PostfixedEdit::onReturn()
{
    mLastText = text();
}

void PostfixedEdit::focusInEvent(QFocusEvent* event)
{
    mLastText = text();
    QLineEdit::focusInEvent(event);
}

void PostfixedEdit::focusOutEvent(QFocusEvent* event)
{
    if (isModified() && !hasAcceptableInput()) {
        // The old text comes back unedited: it must not read as a finished edit.
        setText(mLastText);
        // The base emits editingFinished while losing focus; the block holds it back from onReturn
        // and from listeners.
        const bool blocked = blockSignals(true);
        QLineEdit::focusOutEvent(event);
        blockSignals(blocked);
        return;
    }
    QLineEdit::focusOutEvent(event);
}

} // namespace lineedit
} // namespace QtAddons
