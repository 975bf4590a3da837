/*
 * Brings program values, slider actions and typed text together in mValue, refreshes the widgets
 * from it and then calls the emit functions, which compare mValue with a baseline for each kind of
 * signal. Dragging and typing emit the instant signals at once and leave the settled ones to
 * mTrackingTimer; unacceptable text goes to mFixupTimer instead. A new input stops both timers
 * before it is handled, so a late settle or repair cannot overtake it. The widgets, validator and
 * codec are raw pointers that slotDestroyed clears, which is why they are tested for null before
 * use.
 */
#include "Widgets/qvSliderEdit.h"

#include "Widgets/qvSliderCodec.h"

#include <QtCore/QLocale>
#include <QtCore/QSignalBlocker>
#include <QtCore/QTimer>
#include <QtGui/QRegExpValidator>
#include <QtWidgets/QAbstractSlider>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace {
// These two mark an open end of the range; setRange leaves the slider alone when it meets either.
constexpr double kLowest = std::numeric_limits<double>::lowest();
constexpr double kLargest = std::numeric_limits<double>::max();
} // namespace

// The constructors and the reset attach through this class's own setters: a subclass may refuse
// a later change of its slider or line edit, never the ones it is built with.
CqvSliderEdit::CqvSliderEdit(QAbstractSlider* slider, QLineEdit* lineEdit, QObject* parent) : QObject(parent)
{
    // Must come first: it creates the timers and opens the range that setSlider passes on to
    // setRange.
    reset();
    CqvSliderEdit::setSlider(slider);
    installPatternValidator(lineEdit, parent);
    CqvSliderEdit::setLineEdit(lineEdit);
}

CqvSliderEdit::CqvSliderEdit(QAbstractSlider* slider, QObject* parent) : QObject(parent)
{
    reset();
    CqvSliderEdit::setSlider(slider);
}

CqvSliderEdit::CqvSliderEdit(QLineEdit* lineEdit, QObject* parent) : QObject(parent)
{
    reset();
    installPatternValidator(lineEdit, parent);
    CqvSliderEdit::setLineEdit(lineEdit);
}

CqvSliderEdit::~CqvSliderEdit()
{
    // A virtual call from a destructor stays in this class, so a subclass's override of reset is
    // not reached here.
    reset();
}

// QLineEdit does not take ownership of a validator, so it is made a child of the owner, or of the
// line edit when there is none. The pattern needs a digit before the point: "5." and "+3.25"
// match, ".5" does not.
void CqvSliderEdit::installPatternValidator(QLineEdit* lineEdit, QObject* owner)
{
    if (!lineEdit) return;
    // Signed decimal numbers only; the slider edit's own validator decides on the range.
    lineEdit->setValidator(new QRegExpValidator(
        QRegExp(QStringLiteral("[+-]?\\d+\\.?\\d*"), Qt::CaseSensitive), owner ? owner : lineEdit));
}

// Serves construction and teardown alike: the timers are made only on the first call, and the rest
// returns the object to a state with nothing attached.
void CqvSliderEdit::reset()
{
    if (!mInitialised) {
        mTrackingTimer = new QTimer(this);
        mFixupTimer = new QTimer(this);
        mTrackingTimer->setSingleShot(true);
        mFixupTimer->setSingleShot(true);
        connect(mTrackingTimer, &QTimer::timeout, this, &CqvSliderEdit::slotTrackingTimeout);
        connect(mFixupTimer, &QTimer::timeout, this, &CqvSliderEdit::slotFixupTimeout);
        mLineEdit = nullptr;
        mSlider = nullptr;
        mValidator = nullptr;
        mCodec = nullptr;
        mQuiet = false;
        mInitialised = true;
    }
    mValue = 0.0;
    // Nothing is reported yet: the first value, whatever it is, will be. (A baseline of 1.0
    // would swallow the first change to 1.)
    mLastInstantChanged = mLastChanged = std::numeric_limits<double>::quiet_NaN();
    // Unlike the changed baselines these start at mValue's own 0, so a first edit that ends at 0
    // is not reported as edited.
    mLastInstantEdited = mLastEdited = 0.0;
    mText.clear();
    mTypingEdit = false;
    // Stopped before the intervals are set, because QTimer restarts an active timer when its
    // interval changes.
    stopTimers();
    mTrackingTimer->setInterval(0);
    mFixupTimer->setInterval(0);
    CqvSliderEdit::setLineEdit(nullptr);
    CqvSliderEdit::setSlider(nullptr);
    if (mValidator) disconnect(mValidator, nullptr, this, nullptr);
    if (mCodec) disconnect(mCodec, nullptr, this, nullptr);
    mValidator = nullptr;
    mCodec = nullptr;
    mMinimum = kLowest;
    mMaximum = kLargest;
    mDecimals = 0;
    mBeepOnInvalid = false;
}

void CqvSliderEdit::stopTimers()
{
    mTrackingTimer->stop();
    mFixupTimer->stop();
}

// The old connections go first, so attaching the same line edit again does not double the slot
// calls. The new line edit's text is neither read nor changed here.
void CqvSliderEdit::setLineEdit(QLineEdit* lineEdit)
{
    if (mLineEdit) disconnect(mLineEdit, nullptr, this, nullptr);
    mLineEdit = lineEdit;
    if (!mLineEdit) return;
    connect(mLineEdit, &QObject::destroyed, this, &CqvSliderEdit::slotDestroyed);
    // textEdited is not emitted for setText, so the text written by updateLineEdit does not come
    // back as a user edit.
    connect(mLineEdit, &QLineEdit::textEdited, this, &CqvSliderEdit::slotTextEdited);
    connect(mLineEdit, &QLineEdit::editingFinished, this, &CqvSliderEdit::slotEditingFinished);
    connect(mLineEdit, &QLineEdit::cursorPositionChanged, this, &CqvSliderEdit::slotCursorPositionChanged);
}

void CqvSliderEdit::setSlider(QAbstractSlider* slider)
{
    if (mSlider) disconnect(mSlider, nullptr, this, nullptr);
    mSlider = slider;
    if (!mSlider) return;
    setRange(mMinimum, mMaximum);
    connect(mSlider, &QObject::destroyed, this, &CqvSliderEdit::slotDestroyed);
    // QAbstractSlider::setValue does not emit actionTriggered, so updateSlider does not come back
    // here as a user action.
    connect(mSlider, &QAbstractSlider::actionTriggered, this, &CqvSliderEdit::slotActionTriggered);
    connect(mSlider, &QAbstractSlider::sliderPressed, this, &CqvSliderEdit::slotSliderPressed);
    connect(mSlider, &QAbstractSlider::sliderReleased, this, &CqvSliderEdit::slotSliderReleased);
}

// The current text is not checked again; the new validator first counts at the next isValidText
// call.
void CqvSliderEdit::setValidator(QValidator* validator)
{
    if (mValidator) disconnect(mValidator, nullptr, this, nullptr);
    mValidator = validator;
    if (mValidator) connect(mValidator, &QObject::destroyed, this, &CqvSliderEdit::slotDestroyed);
}

void CqvSliderEdit::setCodec(CqvSliderCodec* codec)
{
    if (mCodec) disconnect(mCodec, nullptr, this, nullptr);
    mCodec = codec;
    if (mCodec) connect(mCodec, &QObject::destroyed, this, &CqvSliderEdit::slotDestroyed);
    // The slider's range is kept in positions, so a new codec needs it recomputed: 0 to 500
    // becomes 0 to 100 with CqvSliderCodecPower.
    setRange(mMinimum, mMaximum);
}

void CqvSliderEdit::setTrackingInterval(int ms)
{
    mTrackingTimer->setInterval(ms);
}

int CqvSliderEdit::trackingInterval() const
{
    return mTrackingTimer->interval();
}

void CqvSliderEdit::setFixupInterval(int ms)
{
    mFixupTimer->setInterval(ms);
}

int CqvSliderEdit::fixupInterval() const
{
    return mFixupTimer->interval();
}

void CqvSliderEdit::setRange(const QDoubleValidator* validator)
{
    // An unbounded QDoubleValidator has infinite ends; clamping turns them into kLowest and
    // kLargest, which setRange recognises as open.
    if (validator) setRange(std::max(validator->bottom(), kLowest), std::min(validator->top(), kLargest));
}

void CqvSliderEdit::setRange(const QIntValidator* validator)
{
    if (!validator) return;
    // QIntValidator's default ends mean no limit. Each end is judged alone, so INT_MIN to 100
    // becomes kLowest to 100, still an open range for the slider.
    setRange(validator->bottom() == INT_MIN ? kLowest : double(validator->bottom()),
        validator->top() == INT_MAX ? kLargest : double(validator->top()));
}

// mValue is not clamped to the new range; whether a value is acceptable is decided by the
// validator in isValidText, not by these limits.
void CqvSliderEdit::setRange(double min, double max)
{
    mMinimum = min;
    mMaximum = max;
    // An open range leaves the slider's own range alone.
    if (mSlider && min > kLowest && max < kLargest) mSlider->setRange(valueToPosition(min), valueToPosition(max));
}

void CqvSliderEdit::setDecimals(const QDoubleValidator* validator)
{
    if (validator) setDecimals(validator->decimals());
}

// Whole numbers have no decimals, so the argument, even a null one, only selects this overload.
void CqvSliderEdit::setDecimals(const QIntValidator*)
{
    setDecimals(0);
}

// The shown text is not reformatted here; the next updateLineEdit uses the new count.
void CqvSliderEdit::setDecimals(int decimals)
{
    mDecimals = decimals;
}

void CqvSliderEdit::setBeepOnInvalid(bool beepOnInvalid)
{
    mBeepOnInvalid = beepOnInvalid;
}

void CqvSliderEdit::setValueQuietly(double value)
{
    // mQuiet lets emitIfDiffers advance the baselines without emitting, while the blockers silence
    // the widgets' own signals towards other receivers. QSignalBlocker accepts the null pointer of
    // an absent widget.
    mQuiet = true;
    {
        const QSignalBlocker sliderBlocker(mSlider);
        const QSignalBlocker lineEditBlocker(mLineEdit);
        slotSetValue(value);
    }
    mQuiet = false;
}

// ---- slots ----

void CqvSliderEdit::slotSetValue(int value)
{
    slotSetValue(double(value));
}

void CqvSliderEdit::slotSetValue(double value)
{
    stopTimers();
    QString text = valueToLocaleText(value);
    if (!isValidText(text)) {
        text = valueToText(value);
        if (!isValidText(text)) {
            // Only a repair replaces the value. Otherwise it keeps its full precision even if the
            // text is rounded: 2.6 with 0 decimals shows "3" while mValue holds 2.6.
            fixupText(text);
            if (!isValidText(text)) return;
            value = text.toDouble();
        }
    }
    // An equal value keeps the baselines, so setting it again is silent unless a changed signal is
    // still due.
    if (value != mValue) {
        mValue = value;
        // A program's value is no edit; the changed signals must fire.
        mLastInstantEdited = mLastEdited = value;
        // With 3 settled and a drag to 5 still pending, a program setting 3 would otherwise match
        // mLastChanged and go unreported.
        mLastInstantChanged = mLastChanged = std::numeric_limits<double>::quiet_NaN();
    }
    // Both widgets are updated before the signals, so receivers find them showing the new value.
    updateSlider(value);
    updateLineEdit(value);
    emitInstantValueChanged();
    emitValueChanged();
}

void CqvSliderEdit::slotSetValue(QString text)
{
    if (!isValidText(text)) fixupText(text);
    // The double overload formats and validates the number anew. Text still refused after fixup is
    // ignored.
    if (isValidText(text)) slotSetValue(text.toDouble());
}

void CqvSliderEdit::slotForceUpdateGUI()
{
    updateSlider(mValue);
    updateLineEdit(mValue);
}

void CqvSliderEdit::slotSignalEditStarted()
{
    // Remembered so that slotSignalEditEnded can tell whether the edit changed anything.
    mEditStartValue = mValue;
    emit signalEditStarted();
}

void CqvSliderEdit::slotSignalEditEnded()
{
    // An edit that leaves the value where it began emits no end, so receivers must cope with a
    // further start instead.
    if (mValue != mEditStartValue) emit signalEditEnded();
}

void CqvSliderEdit::slotActionTriggered(int action)
{
    if (!mSlider) return;
    // Single and page steps and the jumps to either end settle at once; moves are tracked.
    const bool step = action >= QAbstractSlider::SliderSingleStepAdd && action <= QAbstractSlider::SliderToMaximum;
    // Runs before mValue changes, so that the old value is recorded as the start; a mouse drag
    // gets its start from slotSliderPressed.
    if (step) slotSignalEditStarted();
    stopTimers();
    // When Qt emits actionTriggered, sliderPosition has already moved but value() has not, so the
    // new position must be read from the former.
    const int position = std::max(mSlider->minimum(), std::min(mSlider->sliderPosition(), mSlider->maximum()));
    mValue = positionToValue(position);
    updateLineEdit(mValue);
    emitInstantValueEdited();
    emitInstantValueChanged();
    if (step) {
        emitValueEdited();
        emitValueChanged();
        slotSignalEditEnded();
        // The settled value becomes the starting point of the next edit.
        slotSignalEditStarted();
    } else if (mTrackingTimer->interval() > 0) {
        // Each move stops and restarts the timer: with 200 ms the settled signals wait until the
        // slider has rested that long or is released.
        mTrackingTimer->start();
    } else {
        slotTrackingTimeout();
    }
}

void CqvSliderEdit::slotSliderPressed()
{
    slotSignalEditStarted();
    emit signalSliderPressed();
}

void CqvSliderEdit::slotSliderReleased()
{
    // Releasing settles at once what the timer would have delivered later; values already reported
    // match their baselines and stay silent.
    stopTimers();
    emitInstantValueEdited();
    emitInstantValueChanged();
    slotTrackingTimeout();
    slotSignalEditEnded();
    emit signalSliderReleased();
}

void CqvSliderEdit::slotTextEdited(QString text)
{
    stopTimers();
    // mText mirrors what the line edit shows: updateLineEdit compares against it and
    // slotFixupTimeout repairs from it.
    mText = text;
    // The keystrokes up to the settled value are one edit: it ends once the value is delivered
    // (by the tracking timer, Return or the repair), not at each keystroke before it.
    if (!mTypingEdit) {
        // Must precede the assignment to mValue, so that the edit starts from the value before the
        // typing.
        slotSignalEditStarted();
        mTypingEdit = true;
    }
    if (isValidText(text)) {
        mValue = text.toDouble();
        // Only the slider follows; rewriting the line edit here would disturb the typing, for
        // example by removing the point of "5.".
        updateSlider(mValue);
        emitInstantValueEdited();
        emitInstantValueChanged();
        if (mTrackingTimer->interval() > 0)
            mTrackingTimer->start();
        else
            slotTrackingTimeout();
    } else if (mFixupTimer->interval() > 0) {
        // Until the repair runs, mValue and the slider keep the last acceptable number.
        mFixupTimer->start();
    } else {
        slotFixupTimeout();
    }
}

void CqvSliderEdit::slotEditingFinished()
{
    stopTimers();
    // Despite its name the slot also settles acceptable text: it then skips the repair and only
    // emits what is still due.
    slotFixupTimeout();
}

// An idle timer must stay idle, or a mere cursor move would trigger a settle or repair.
void CqvSliderEdit::slotCursorPositionChanged(int, int)
{
    // A pending settle or repair waits while the user moves through the text.
    for (QTimer* timer : {mTrackingTimer, mFixupTimer})
        if (timer->interval() > 0 && timer->isActive()) timer->start();
}

// Also called directly for a zero interval and on slider release. Unless typing is still open,
// endTypingEdit returns at once and the slider slots close the edit.
void CqvSliderEdit::slotTrackingTimeout()
{
    emitValueEdited();
    emitValueChanged();
    endTypingEdit();
}

void CqvSliderEdit::endTypingEdit()
{
    if (!mTypingEdit) return;
    // Cleared before the signals, so a receiver that leads back here does not end the same edit
    // twice.
    mTypingEdit = false;
    slotSignalEditEnded();
    slotSignalEditStarted();
}

void CqvSliderEdit::slotFixupTimeout()
{
    QString text = mText;
    bool repaired = false;
    if (!isValidText(text)) {
        fixupText(text);
        if (isValidText(text)) {
            mValue = text.toDouble();
            // mText still holds the refused text, which lets updateLineEdit notice the difference
            // and replace it.
            slotForceUpdateGUI();
            repaired = true;
        }
        // Reported whether or not the repair worked; if it failed, mValue and the shown text stay
        // as they are.
        invalidValue();
    }
    emitInstantValueEdited();
    emitInstantValueChanged();
    emitValueEdited();
    emitValueChanged();
    // A repair counts as an edit even when no typing is open, so endTypingEdit must not return
    // early.
    if (repaired) mTypingEdit = true;
    endTypingEdit();
}

void CqvSliderEdit::slotDestroyed(QObject* obj)
{
    // destroyed is emitted from QObject's destructor, when the derived part is already gone, so
    // obj is only compared and not used.
    if (obj == mSlider) mSlider = nullptr;
    if (obj == mLineEdit) mLineEdit = nullptr;
    if (obj == mValidator) mValidator = nullptr;
    if (obj == mCodec) mCodec = nullptr;
}

// ---- text, positions and signals ----

bool CqvSliderEdit::isValidText(const QString& text) const
{
    if (mValidator) {
        // validate takes its arguments by non-const reference and may alter them, hence the copy.
        // Intermediate counts as invalid, so half-typed input leads to the repair path instead of
        // settling.
        QString copy = text;
        int pos = 0;
        return mValidator->validate(copy, pos) == QValidator::Acceptable;
    }
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

void CqvSliderEdit::fixupText(QString& text) const
{
    if (mValidator) mValidator->fixup(text);
}

int CqvSliderEdit::valueToPosition(double value) const
{
    return mCodec ? mCodec->valueToPosition(value) : truncateToInt(value);
}

double CqvSliderEdit::positionToValue(int position) const
{
    return mCodec ? mCodec->positionToValue(position) : double(position);
}

QString CqvSliderEdit::valueToText(double value) const
{
    return QString::number(value, 'f', mDecimals < 0 ? 6 : mDecimals);
}

QString CqvSliderEdit::valueToLocaleText(double value) const
{
    return QLocale().toString(value, 'f', mDecimals < 0 ? 6 : mDecimals);
}

void CqvSliderEdit::updateSlider(double value)
{
    // The slider may show less than mValue holds: without a codec 2.9 sits at position 2, and
    // mValue stays 2.9.
    if (mSlider) mSlider->setValue(valueToPosition(value));
}

void CqvSliderEdit::updateLineEdit(double value)
{
    if (!mLineEdit) return;
    const QString text = valueToText(value);
    // setText would move the cursor and drop the selection, so equal text is left alone.
    if (text == mText) return;
    mText = text;
    mLineEdit->setText(text);
}

// Shared by the four emit functions, each with its own baseline. A NaN baseline equals no value
// and so forces a report.
template <typename IntSignal, typename DoubleSignal>
void CqvSliderEdit::emitIfDiffers(double& baseline, IntSignal intSignal, DoubleSignal doubleSignal)
{
    if (mValue == baseline && !std::isnan(baseline)) return;
    // Stored before the quiet check, so a quietly set value counts as reported, and before
    // emitting, so a receiver that leads back here with the same value causes no repeat.
    baseline = mValue;
    if (mQuiet) return;
    emit(this->*intSignal)(truncateToInt(mValue));
    emit(this->*doubleSignal)(mValue);
}

void CqvSliderEdit::emitInstantValueChanged()
{
    emitIfDiffers(mLastInstantChanged, qOverload<int>(&CqvSliderEdit::signalInstantValueChanged),
        qOverload<double>(&CqvSliderEdit::signalInstantValueChanged));
}

void CqvSliderEdit::emitInstantValueEdited()
{
    emitIfDiffers(mLastInstantEdited, qOverload<int>(&CqvSliderEdit::signalInstantValueEdited),
        qOverload<double>(&CqvSliderEdit::signalInstantValueEdited));
}

void CqvSliderEdit::emitValueChanged()
{
    emitIfDiffers(mLastChanged, qOverload<int>(&CqvSliderEdit::signalValueChanged),
        qOverload<double>(&CqvSliderEdit::signalValueChanged));
}

void CqvSliderEdit::emitValueEdited()
{
    emitIfDiffers(mLastEdited, qOverload<int>(&CqvSliderEdit::signalValueEdited),
        qOverload<double>(&CqvSliderEdit::signalValueEdited));
}

void CqvSliderEdit::invalidValue()
{
    if (mBeepOnInvalid) beep();
    emit signalInvalidValue();
}

void CqvSliderEdit::beep()
{
    QApplication::beep();
}
