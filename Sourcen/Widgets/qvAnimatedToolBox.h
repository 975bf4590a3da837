#pragma once

#include <QtGui/QPixmap>
#include <QtWidgets/QToolBox>

// A tool box that cross-fades (300 ms) when the user opens another page by its button.
class CqvAnimatedToolBox : public QToolBox
{
    Q_OBJECT
public:
    explicit CqvAnimatedToolBox(QWidget* parent = nullptr);

    // Watches the page buttons; call it after the pages are added.
    void installButtonFilters();

    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void slotCurrentTabIndexChanged();

private:
    int mLastIndex = -1;
    QPixmap mSnapshot;
};
