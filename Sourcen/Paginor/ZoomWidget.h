#pragma once

#include "Widgets/qvPostfixedEdit.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace paginor {

namespace zoom {

// Keeps a typed percentage within 50-200 with one decimal; a trailing "%" is allowed.
class Validator : public QtAddons::lineedit::Validator
{
public:
    explicit Validator(QObject* parent);
};

// The zoom box's edit: Return ends the editing; leaving with an unacceptable text restores the
// text it had when it got the focus.
class LineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit LineEdit(QWidget* parent = nullptr);

private slots:
    void onReturn();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString mLastText;
};

} // namespace zoom

// The zoom box beside the print view: fit entries, fixed percentages and a typed percentage.
class ZoomWidget : public QComboBox
{
    Q_OBJECT

public:
    explicit ZoomWidget(QWidget* parent = nullptr);

signals:
    void zoomChanged(double percent);

public slots:
    void setZoom(double percent);
    void setZoom(double value, double);

private slots:
    void onZoomEdited();
};

} // namespace paginor
