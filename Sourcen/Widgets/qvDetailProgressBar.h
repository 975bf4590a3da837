#pragma once

#include <QtWidgets/QProgressBar>

class QLabel;

// A progress bar with a line of text at its left while the percentage stands at the right.
class CqvDetailProgressBar : public QProgressBar
{
    Q_OBJECT
public:
    explicit CqvDetailProgressBar(QWidget* parent = nullptr);

    void setText(const QString& text);
    // The percentage in white on grey.
    void setPercentStyle();
    // No percentage; black on the bar's blue.
    void setPlainStyle();

    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeLabel(const QSize& size);

    QLabel* mLabel = nullptr;
    // The whole text; the label shows it shortened to the room beside the percentage.
    QString mText;
};
