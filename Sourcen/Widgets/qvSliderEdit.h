#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

class CqvSliderCodec;
class QAbstractSlider;
class QDoubleValidator;
class QIntValidator;
class QLineEdit;
class QTimer;
class QValidator;

// Keeps a slider and a line edit that the panel built on one value. It owns the value, its
// range and decimals; an optional validator decides which texts are acceptable and an optional
// codec maps slider positions to values. Signals tell program changes ("changed") from user
// edits ("edited") and intermediate values while dragging or typing ("instant") from settled
// ones; each fires only when the value differs from the one it last reported, the int overload
// before the double one. User edits are bracketed by signalEditStarted and signalEditEnded; the
// keystrokes up to a settled typed value are one edit, ended after that value is delivered.
// The slider, line edit, validator and codec are not owned and may die first.
class CqvSliderEdit : public QObject
{
    Q_OBJECT
public:
    CqvSliderEdit(QAbstractSlider* slider, QLineEdit* lineEdit, QObject* parent = nullptr);
    CqvSliderEdit(QAbstractSlider* slider, QObject* parent = nullptr);
    CqvSliderEdit(QLineEdit* lineEdit, QObject* parent = nullptr);
    ~CqvSliderEdit() override;

    virtual void setLineEdit(QLineEdit* lineEdit);
    virtual void setSlider(QAbstractSlider* slider);
    virtual QLineEdit* lineEdit() const { return mLineEdit; }
    virtual void setValidator(QValidator* validator);
    virtual QValidator* validator() const { return mValidator; }
    virtual void setCodec(CqvSliderCodec* codec);
    virtual CqvSliderCodec* codec() const { return mCodec; }
    // Settled signals follow a drag or keystroke after this many ms; 0 settles at once.
    virtual void setTrackingInterval(int ms);
    virtual int trackingInterval() const;
    // An invalid text is repaired after this many ms; 0 repairs at once.
    virtual void setFixupInterval(int ms);
    virtual int fixupInterval() const;
    virtual void setRange(const QDoubleValidator* validator);
    virtual void setRange(const QIntValidator* validator);
    virtual void setRange(double min, double max);
    virtual double minimum() const { return mMinimum; }
    virtual double maximum() const { return mMaximum; }
    virtual void setDecimals(const QDoubleValidator* validator);
    virtual void setDecimals(const QIntValidator* validator);
    // Digits after the point in shown texts; negative means 6.
    virtual void setDecimals(int decimals);
    virtual int decimals() const { return mDecimals; }
    virtual void setBeepOnInvalid(bool beep);
    virtual bool beepOnInvalid() const { return mBeepOnInvalid; }
    virtual double value() const { return mValue; }

    // Sets the value without any signal; the baselines follow, so a later equal edit is silent.
    void setValueQuietly(double value);

signals:
    void signalEditStarted();
    void signalEditEnded();
    void signalSliderPressed();
    void signalSliderReleased();
    void signalValueEdited(int value);
    void signalValueEdited(double value);
    void signalValueChanged(int value);
    void signalValueChanged(double value);
    void signalInstantValueChanged(int value);
    void signalInstantValueChanged(double value);
    void signalInstantValueEdited(int value);
    void signalInstantValueEdited(double value);
    void signalInvalidValue();

public slots:
    virtual void slotSetValue(int value);
    virtual void slotSetValue(double value);
    virtual void slotSetValue(QString text);
    virtual void slotForceUpdateGUI();

protected slots:
    virtual void slotSignalEditStarted();
    virtual void slotSignalEditEnded();
    virtual void slotActionTriggered(int action);
    virtual void slotSliderPressed();
    virtual void slotSliderReleased();
    virtual void slotTextEdited(QString text);
    virtual void slotEditingFinished();
    virtual void slotCursorPositionChanged(int oldPos, int newPos);
    virtual void slotTrackingTimeout();
    virtual void slotFixupTimeout();
    virtual void slotDestroyed(QObject* obj);

protected:
    virtual void reset();
    virtual bool isValidText(const QString& text) const;
    virtual void fixupText(QString& text) const;
    virtual int valueToPosition(double value) const;
    virtual double positionToValue(int position) const;
    virtual QString valueToText(double value) const;
    virtual QString valueToLocaleText(double value) const;
    virtual void updateSlider(double value);
    virtual void updateLineEdit(double value);
    virtual void emitInstantValueChanged();
    virtual void emitInstantValueEdited();
    virtual void emitValueChanged();
    virtual void emitValueEdited();
    virtual void invalidValue();
    // The sound of a refused text; a seam for tests that count it.
    virtual void beep();

private:
    void installPatternValidator(QLineEdit* lineEdit, QObject* owner);
    void stopTimers();
    // Ends the edit that typing opened, once its value is delivered, and opens the next one.
    void endTypingEdit();
    template <typename IntSignal, typename DoubleSignal>
    void emitIfDiffers(double& baseline, IntSignal intSignal, DoubleSignal doubleSignal);

    double mValue = 0.0;
    double mEditStartValue = 0.0;
    double mLastInstantChanged = 0.0;
    double mLastInstantEdited = 0.0;
    double mLastChanged = 0.0;
    double mLastEdited = 0.0;
    QString mText;
    bool mQuiet = false;
    // Keystrokes have opened an edit whose value is not delivered yet.
    bool mTypingEdit = false;
    QTimer* mTrackingTimer = nullptr;
    QTimer* mFixupTimer = nullptr;
    bool mInitialised = false;
    QLineEdit* mLineEdit = nullptr;
    QAbstractSlider* mSlider = nullptr;
    QValidator* mValidator = nullptr;
    CqvSliderCodec* mCodec = nullptr;
    double mMinimum = 0.0;
    double mMaximum = 0.0;
    int mDecimals = 0;
    bool mBeepOnInvalid = false;
};
