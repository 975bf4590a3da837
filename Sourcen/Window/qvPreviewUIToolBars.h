#pragma once

#include "Window/qvSpacerToolBar.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtGui/QPixmap>
#include <QtWidgets/QAction>
#include <QtWidgets/QToolButton>

#include <memory>
#include <vector>

class CqvPreviewUI;
class CqvScrollableFilterToolBar;
class QIcon;
class QMenu;
class QToolBar;

// The document window's two tool bars: the workflow bar with the steps of a scan and the filter
// bar with the view tools, filters and the scanner's transport commands, their spacers, the
// buttons the window makes for them, and the lookups between actions and the tool buttons that
// show them. The window controller builds it at construction and hands it itself.
class CqvPreviewUIToolBars : public QObject
{
    Q_OBJECT

public:
    explicit CqvPreviewUIToolBars(CqvPreviewUI& ui);
    ~CqvPreviewUIToolBars() override;

    // Fills the workflow tool bar from the list; the auto and pipette buttons are made once and
    // reused, the prescan and scan buttons are decorated only when asked.
    void syncToolBars(const std::vector<QAction*>& actions, bool decoratePrescan, bool decorateScan);
    // Refills the filter tool bar from the scanner's capabilities; null without the tool bar.
    QToolBar* buildFilterToolBar();
    // The document window's filter tool bar; null before init.
    CqvScrollableFilterToolBar* filterToolBar() const;
    // The current frame's focus mode as the focus button's action.
    void updateFocusButton();
    // The zoom button keeps its scale text while its group follows the prescan.
    void refreshZoomButton(bool prescanRunning);
    QList<QToolButton*> toolButtonsOfAction(const QAction* action) const;
    QToolButton* toolButtonOfAction(const QAction* action) const;
    static QMenu* menuOfAction(const QAction* action);
    QToolButton* filterToolBarButton(QAction* action) const;
    // False when no tool button shows the action.
    bool setDefaultActionOfButtons(QAction* action, const QIcon& icon, const QString& text);
    QToolButton* getAutoToolButton() const { return mAutoToolButton; }
    QToolButton* getPipetteToolButton() const { return mPipetteToolButton; }
    QAction* getFocusToolButtonAction() const { return mFocusToolButtonAction; }
    QAction* getJobManagerAction() const { return mJobManagerAction; }
    static constexpr int kIconSize = 32;
    static constexpr int kLargeIconSize = 36;
    static QPixmap getButtonPixmap(const QString& name, bool large);

public slots:
    void slotToolbarOrientationChanged(Qt::Orientation orientation);
    void slotAdaptToolBarSpacers();
    void slotUpdateFilterToolBar();

    // The main floater's tool bar of that object name; null when there is none.
    QToolBar* findDocumentToolBar(const char* name) const;
    // The automatic the wizard's source, task and colour mode name, else the options' default one.
    QAction* currentAutoAction() const;

private:
    CqvPreviewUI& mUI;
    // Both buttons have no parent until a tool bar takes them; the window deletes them after.
    QPointer<QToolButton> mAutoToolButton;
    QPointer<QToolButton> mPipetteToolButton;
    std::unique_ptr<CqvSpacerToolBar> mWorkflowSpacers;
    std::unique_ptr<CqvSpacerToolBar> mFilterSpacers;
    QPointer<QAction> mFocusToolButtonAction;
    QPointer<QAction> mJobManagerAction;
};
