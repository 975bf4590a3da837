#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QFrame>

class QScrollBar;

namespace QtAddons {

namespace _detail {
// The visible part of an HScrollArea: it holds the content widget, gives it its height and
// its preferred width, and moves it by the scroll bar's value.
class HScrollAreaViewport : public QWidget
{
    Q_OBJECT

public:
    HScrollAreaViewport(QScrollBar* scrollBar, QWidget* parent);

    // The previous content is deleted; the same widget again changes nothing.
    void setWidget(QWidget* widget);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void slotScrollBarValueChanged(int value);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutContent();
    void updateSizePolicy();
    void updateScrollBar();

    QPointer<QScrollBar> mScrollBar;
    QPointer<QWidget> mWidget;
};
} // namespace _detail

struct HScrollAreaPrivate;

// A scroll area that scrolls horizontally only: the content gets the area's height and keeps
// its preferred width, and a scroll bar below it appears when that width does not fit. Its
// size hint counts the content's height and the scroll bar's, shown or not.
class HScrollArea : public QFrame
{
    Q_OBJECT

public:
    explicit HScrollArea(QWidget* parent = nullptr);
    ~HScrollArea() override;

    void setWidget(QWidget* widget);
    QScrollBar* horizontalScrollBar() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int spacing() const;

    HScrollAreaPrivate* d;
};

} // namespace QtAddons
