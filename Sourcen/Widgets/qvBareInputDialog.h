#pragma once

#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>

class QLabel;

// A frameless one-line input dialog with a red frame: Return, Tab or leaving the edit accepts
// it when the edit holds text and rejects it when the edit is empty.
class CqvBareInputDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CqvBareInputDialog(QWidget* parent = nullptr);

    QString text() const;
    // An empty text hides the label.
    void setLabelText(const QString& text);
    void setEchoMode(QLineEdit::EchoMode mode);
    void setPlaceholderText(const QString& text);
    void setToolTips(const QString& toolTip);
    // Moves the top-left corner there, keeping the size.
    void moveTo(const QPoint& topLeft);

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void slotEditingFinished();

private:
    QLabel* mLabel = nullptr;
    QLineEdit* mEdit = nullptr;
};
