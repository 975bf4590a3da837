#pragma once

#include <QtCore/QTimeLine>
#include <QtGui/QBrush>
#include <QtWidgets/QWidget>

class CqvHistoryGraphicsView;
class QToolButton;

// The history strip under the preview: the history view between a scroll-left and a
// scroll-right button. It slides open to 118 pixels and closed to 0.
class CqvHistoryWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CqvHistoryWidget(QWidget* parent = nullptr);

    CqvHistoryGraphicsView* getView() const { return mView; }
    QToolButton* getForwardButton() const { return mForward; }
    QToolButton* getBackwardButton() const { return mBackward; }
    // Opens (shown first, the view takes the focus) or closes the strip, animated.
    void showAnimated(bool show);

signals:
    void signalVisibilityChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void slotAnimationTimeLineChanged(int value);
    void slotAnimationTimeLineFinished();

private:
    void setupUi();

    QToolButton* mBackward = nullptr;
    CqvHistoryGraphicsView* mView = nullptr;
    QToolButton* mForward = nullptr;
    QTimeLine mTimeLine;
    QBrush mGreyBrush {QColor(125, 125, 125)};
    QBrush mLightBrush {QColor(202, 202, 202)};
};
