/*
 * Turns a picked entry or a typed percentage into one zoomChanged signal. Fit entries go out as -1
 * and -2, numbers as a percentage held between 50 and 200. The line edit guards its text at focus
 * changes, and onZoomEdited works on whatever text is left. setZoom goes the other way: it shows a
 * value and emits no zoomChanged.
 */
#include "Paginor/ZoomWidget.h"

#include <QtCore/QLocale>

namespace paginor {

namespace {

constexpr double kMinPercent = 50.0;
constexpr double kMaxPercent = 200.0;

QString percentText(double value)
{
    return QStringLiteral("%1%").arg(value, 0, 'f', 1);
}

} // namespace

namespace zoom {

Validator::Validator(QObject* parent)
    : QtAddons::lineedit::Validator(parent)
{
    setRange(kMinPercent, kMaxPercent, 1);
    setPostfix(QStringLiteral("%"));
}

LineEdit::LineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setValidator(new Validator(this));
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    connect(this, &QLineEdit::returnPressed, this, &LineEdit::onReturn);
}

void LineEdit::onReturn()
{
    clearFocus();
}

void LineEdit::focusInEvent(QFocusEvent* event)
{
    mLastText = text();
    QLineEdit::focusInEvent(event);
}

void LineEdit::focusOutEvent(QFocusEvent* event)
{
    // Must run before the base handler, which may emit editingFinished and so pass the text to
    // onZoomEdited. Text put in by setZoom does not count as modified, so a shown 35.0% survives a
    // mere visit.
    if (isModified() && !hasAcceptableInput()) setText(mLastText);
    QLineEdit::focusOutEvent(event);
}

} // namespace zoom

ZoomWidget::ZoomWidget(QWidget* parent)
    : QComboBox(parent)
{
    setObjectName(QStringLiteral("ZoomWidget"));
    setEditable(true);
    setMinimumContentsLength(7);
    setInsertPolicy(QComboBox::NoInsert);
    auto* edit = new zoom::LineEdit(this);
    setLineEdit(edit);
    connect(edit, &QLineEdit::editingFinished, this, &ZoomWidget::onZoomEdited);
    connect(this, QOverload<int>::of(&QComboBox::activated), this, &ZoomWidget::onZoomEdited);
    addItem(tr("Fit Width"), -1);
    addItem(tr("Fit Height"), -2);
    insertSeparator(2);
    for (int percent : {200, 150, 100, 80, 50}) addItem(tr("%1%").arg(percent), percent);
    setCurrentIndex(0);
}

void ZoomWidget::onZoomEdited()
{
    QString typed = lineEdit()->text();
    typed.remove(QLatin1Char('%'));
    bool ok = false;
    double value = typed.toDouble(&ok);
    // The text is tried before the index, because the index can still name a fit entry after 120
    // was typed over it.
    if (!ok) {
        if (currentIndex() == 0) {
            emit zoomChanged(-1);
            return;
        }
        if (currentIndex() == 1) {
            emit zoomChanged(-2);
            return;
        }
        value = 0.0;
    }
    if (value > kMaxPercent) value = kMaxPercent;
    if (value <= kMinPercent) value = kMinPercent;
    setEditText(percentText(value));
    emit zoomChanged(value);
}

void ZoomWidget::setZoom(double percent)
{
    setEditText(percentText(percent));
}

void ZoomWidget::setZoom(double value, double)
{
    setZoom(value);
}

} // namespace paginor
