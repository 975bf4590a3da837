#pragma once

#include <QtGui/QIntValidator>

// An int validator with a default value for texts that are no number; fix-up clamps a number
// into the range.
class CqvIntValidator : public QIntValidator
{
    Q_OBJECT
public:
    CqvIntValidator(int bottom, int top, QObject* parent = nullptr);
    explicit CqvIntValidator(QObject* parent = nullptr);

    virtual void setBottom(int bottom);
    virtual void setTop(int top);
    virtual int defaultValue() const { return mDefaultValue; }

    void fixup(QString& input) const override;
    void setRange(int bottom, int top) override;

public slots:
    virtual void slotSetDefaultValue(int defaultValue);
    // Truncated toward zero.
    virtual void slotSetDefaultValue(double defaultValue);
    virtual void slotSetRange(int bottom, int top);

private:
    void initDefault();
    void clampDefault();

    int mDefaultValue = 0;
};
