#pragma once

#include "Window/qvBaseDockWidget.h"

class QAction;

// A tool window that always floats (the job manager's windows): it can be minimised to its
// title and can follow another window, staying beside it.
class CqvNonDockableDockWidget : public CqvBaseDockWidget
{
    Q_OBJECT
public:
    CqvNonDockableDockWidget(const QString& name, const QString& title, QWidget* panel, QWidget* parent,
        const QIcon& icon, bool minimizable);

    bool isClosable() const override { return true; }
    // Always floats, whatever is asked.
    void setFloating(bool floating) override;
    // A copy on the same panel, which moves over to it; a tool window belongs to no frame.
    CqvNonDockableDockWidget* clone(CqvScanFrame* frame) const override;
    void setRestoreSize(const QSize& size);
    QSize getRestoreSize() const { return mRestoreSize; }
    QAction* closeAction() const { return mCloseAction; }
    QAction* minimizeAction() const { return mMinimizeAction; }
    QAction* restoreAction() const { return mRestoreAction; }

signals:
    void signalMinimized(QSize sizeBeforeMinimizing);
    void signalPositionChanged(QRect windowRect);

public slots:
    // Keeps this window beside the other one: on its side when there is room, else across.
    void slotStuckDWPositionChanged(const QRect& stuckDWGeometry);
    void slotMinimize();
    void slotRestore();

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateActions();
    // The title shortened with an ellipsis to the room its buttons leave: a long title (the
    // French one) would push the buttons into the tool bar's overflow menu.
    void fitTitleToWidth();

    bool mMinimizable = false;
    bool mInOwnResize = false;
    QSize mRestoreSize;
    QString mFullTitle;
    QAction* mTitleAction = nullptr;
    QAction* mCloseAction = nullptr;
    QAction* mMinimizeAction = nullptr;
    QAction* mRestoreAction = nullptr;
};
