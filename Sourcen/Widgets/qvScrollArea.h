#pragma once

#include <QtWidgets/QScrollArea>

namespace QtAddons {

// The scroll area in which the tool panels are stacked: it keeps the bottom of a growing
// content in view and cross-fades when it scrolls by itself.
class CqvScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit CqvScrollArea(QWidget* parent = nullptr);

    // The next layout request is handled without keeping the bottom in view.
    void suppressBottomAnchor() { mSuppressNextAnchoring = true; }
    // Fades the area's current look out over `ms`; skipped while hidden or already fading.
    void startFadeAnimation(int ms);
    // Scrolls so that y - margin .. y + margin is visible, cross-fading first.
    void ensureYVisibleAnimated(int y, int margin, int fadeMs);
    bool isFading() const { return mFading; }
    // The length of the area's own animations (its cross-fades when docks open, close or are
    // scrolled to); 0 switches them off.
    void setAnimationDuration(int ms) { mAnimationDuration = ms; }
    int getAnimationDuration() const { return mAnimationDuration; }

protected:
    bool event(QEvent* event) override;

private slots:
    void slotFadingAnimationFinished();

private:
    bool mSuppressNextAnchoring = false;
    bool mFading = false;
    int mAnimationDuration = 0;
};

} // namespace QtAddons
