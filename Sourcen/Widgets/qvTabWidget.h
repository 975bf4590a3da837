#pragma once

#include <QtWidgets/QTabWidget>

namespace QtAddons {

// A tab widget as high as its current page (not its largest) plus the tab bar, which can
// cross-fade the old page when the user picks another tab.
class CqvTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit CqvTabWidget(QWidget* parent = nullptr);

    // true lets a press on another tab fade the old page out; false changes nothing.
    void setFadeOnTabPress(bool fade);

    bool eventFilter(QObject* watched, QEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private slots:
    void _qa_currentChanged();

private:
    int mTabBarHeight = 0;
};

} // namespace QtAddons
