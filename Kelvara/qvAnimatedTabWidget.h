#pragma once

#include <QtWidgets/QTabWidget>

// The details area's tab widget: the page being left fades out over the new one, tab pages get
// the palette's base colour, and the mouse wheel over the tabs changes nothing.
class CqvAnimatedTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit CqvAnimatedTabWidget(QWidget* parent = nullptr);

    void setFadeDuration(int milliseconds) { mFadeDuration = milliseconds; }
    int fadeDuration() const { return mFadeDuration; }
    // Every page's background: the palette's base colour, by object name.
    void setPageBackgrounds();

public slots:
    void slotCurrentTabIndexChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mInitialised = false;
    int mPreviousIndex = -1;
    int mFadeDuration = 300;
};
