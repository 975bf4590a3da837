#pragma once

#include "Image/qvRectT.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtWidgets/QMenu>

#include <memory>
#include <vector>

class CqvPreviewUI;
class CqvScanFrame;
class QAction;
class QToolButton;
class QWidget;

// The main floater's mode buttons (colour mode, positive/negative, original, frame), its menu
// bar, the frame menu with its frame-set, frame-settings and job submenus, and the frame-finding
// menu. The window controller builds it at construction and hands it itself; the buttons and the
// menu bar belong to the floater, the submenus without a Qt parent to this part.
class CqvPreviewUIMenus
{
public:
    explicit CqvPreviewUIMenus(CqvPreviewUI& ui);
    ~CqvPreviewUIMenus();

    // Fills the colour-mode, positive/negative, original and frame buttons, then the menus.
    void syncMenus(const std::vector<int>& scanModes);
    void fillColorModeButton(QToolButton* button);
    // The six menus of the floater's menu bar; the frame menu goes before the Tools menu.
    void syncMenuBar();
    // The Image menu alone, once the high-dynamic-range preview of an image file is ready.
    void rebuildImageMenu();
    void syncOstrelColorModes();
    // The first action whose data as int (0 when it does not convert) is the value; null when none.
    static QAction* findActionByData(const QList<QAction*>& actions, int value);
    QAction* findColorModeAction(int value) const;
    bool isTransparencyAvailable() const;
    // The scan type of a frame as the colour-mode button's default action; combinations without
    // an action (three channels of 12 bits) leave the button as it is.
    void setScanType(int channels, int bitDepth, bool hdr, bool infrared);
    // The frame's scan type on the colour-mode button (setScanType); nothing without a frame.
    void showScanTypeOf(const CqvScanFrame* frame);
    // The load and delete submenus from the stored names.
    void fillFrameSetMenus();
    void fillJobMenus();
    void fillFrameSettingsMenus();
    // A new "Find Frames" menu with the entries the full scan area (inches) has room for.
    QMenu* createFindFramesMenu(const CqvRectD& fullScanArea);
    void updateFindFramesActions(const CqvRectD& fullScanArea);
    QToolButton* getColorModeToolButton() const { return mColorModeToolButton; }
    QToolButton* getPosNegToolButton() const { return mPosNegToolButton; }
    QToolButton* getOriginalToolButton() const { return mOriginalToolButton; }
    QToolButton* getFrameToolButton() const { return mFrameToolButton; }
    QMenu* getZoomMenu() const { return mZoomMenu; }
    QMenu* getFindFramesMenu() const { return mFindFramesMenu; }
    QMenu* getFrameSetMenu() const { return mFrameSetMenu.get(); }
    QMenu* getLoadFrameSetMenu() const { return mLoadFrameSetMenu.get(); }
    QMenu* getDeleteFrameSetMenu() const { return mDeleteFrameSetMenu.get(); }
    QMenu* getLoadFrameSettingsMenu() const { return mLoadFrameSettingsMenu.get(); }
    QMenu* getDeleteFrameSettingsMenu() const { return mDeleteFrameSettingsMenu.get(); }
    QMenu* getJobsMenu() const { return mJobsMenu.get(); }
    QMenu* getLoadJobMenu() const { return mLoadJobMenu.get(); }
    QMenu* getDeleteJobMenu() const { return mDeleteJobMenu.get(); }

    // A "Recent" menu of the recent-image actions.
    QMenu* createRecentMenu(QWidget* parent);

private:
    void fillImageMenu(QMenu* menu, bool afterHdrPreview);
    void buildFrameMenu();
    // The stored names of frame sets or frame settings as entries of the two menus, whose
    // choices reach the load and delete slots of that kind once.
    void fillStoredNameMenus(QMenu* load, QMenu* remove, bool frameSets);

    CqvPreviewUI& mUI;
    QToolButton* mColorModeToolButton = nullptr;
    QToolButton* mPosNegToolButton = nullptr;
    QToolButton* mOriginalToolButton = nullptr;
    QToolButton* mFrameToolButton = nullptr;
    QMenu* mZoomMenu = nullptr;
    QMenu* mFindFramesMenu = nullptr;
    // The frame menu's submenus have no Qt parent; they are owned here.
    std::unique_ptr<QMenu> mFrameSetMenu;
    std::unique_ptr<QMenu> mLoadFrameSetMenu;
    std::unique_ptr<QMenu> mDeleteFrameSetMenu;
    std::unique_ptr<QMenu> mFrameSettingsMenu;
    std::unique_ptr<QMenu> mLoadFrameSettingsMenu;
    std::unique_ptr<QMenu> mDeleteFrameSettingsMenu;
    std::unique_ptr<QMenu> mJobsMenu;
    std::unique_ptr<QMenu> mLoadJobMenu;
    std::unique_ptr<QMenu> mDeleteJobMenu;
    std::unique_ptr<QMenu> mOwnedFindFramesMenu;
};
