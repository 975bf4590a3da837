#pragma once

#include <QtCore/QSize>
#include <QtWidgets/QLineEdit>

class QToolButton;

// A line edit with a clear button of its own over its right end (a child of the field's parent,
// made at the first show) and a red text state. Escape clears a field with text too.
class CqvSmartLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CqvSmartLineEdit(QWidget* parent = nullptr);

    void setTextRed(bool red);
    bool isTextRed() const { return mIsTextRed; }
    // The room the owner keeps free at the field's right end for the button.
    int clearButtonMargin() const { return mClearButtonSize.width() + 8; }
    QToolButton* clearButton() const { return mClearButton; }

signals:
    void signalCleared();

public slots:
    void slotClear();

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeClearButton();
    void retranslateClearButton();

    bool mIsSetUp = false;
    // 16 x 16 icon plus a 4 x 4 margin
    const QSize mClearButtonSize {20, 20};
    QToolButton* mClearButton = nullptr;
    bool mIsTextRed = false;
};
