#pragma once

#include <QtGui/QDoubleValidator>
#include <QtWidgets/QLineEdit>

namespace QtAddons {
namespace lineedit {

// Validates a number that may be followed by the edit's unit text (case-sensitive). Numbers are
// read in the C locale, as the owners write them with QString::number.
class Validator : public QDoubleValidator
{
public:
    explicit Validator(QObject* parent);
    State validate(QString& input, int& pos) const override;
    QString postfix() const { return mPostfix; }
    void setPostfix(const QString& postfix) { mPostfix = postfix; }

private:
    QString mPostfix;
};

// A single-line edit for a number followed by a unit ("cm", "%", "°"). Leaving it with text
// that is not acceptable puts back the last good text.
class PostfixedEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit PostfixedEdit(QWidget* parent = nullptr);
    ~PostfixedEdit() override;

    QString postfix() const;
    // The shown text is left as it is.
    void setPostfix(const QString& postfix);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private slots:
    void onReturn();

private:
    QString mLastText;
    Validator* mValidator;
};

} // namespace lineedit
} // namespace QtAddons
