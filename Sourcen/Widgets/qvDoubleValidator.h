#pragma once

#include <QtGui/QDoubleValidator>

// A double validator with a default value for texts that are no number. A text is Acceptable
// when its number lies in [bottom, top], bounds compared with a relative tolerance of 1e-12;
// anything else is Invalid (never Intermediate). An empty text reads as 0.
class CqvDoubleValidator : public QDoubleValidator
{
    Q_OBJECT
public:
    CqvDoubleValidator(double bottom, double top, int decimals, QObject* parent = nullptr);
    explicit CqvDoubleValidator(QObject* parent = nullptr);

    virtual void setBottom(double bottom);
    virtual void setTop(double top);
    virtual double defaultValue() const { return mDefaultValue; }

    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void setRange(double bottom, double top, int decimals = 0) override;

public slots:
    virtual void slotSetDefaultValue(double defaultValue);
    virtual void slotSetRange(double bottom, double top, int decimals);

private:
    void initDefault();
    void clampDefault();

    double mDefaultValue = 0.0;
};
