#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>

class CqvDockWidget;
class CqvPreviewUI;
class CqvScanFrame;
class QWidget;

// The scanning window's docks: the frames' filter tool docks with their translated titles, the
// picture-settings dock, and the Window menu's arrangement of all docks. The window controller
// builds it at construction and hands it itself; the docks live in the controller's main floater.
class CqvPreviewUIDocks : public QObject
{
    Q_OBJECT

public:
    explicit CqvPreviewUIDocks(CqvPreviewUI& ui);

    // The dock titles in the order the window always gave them, translated once at construction.
    QStringList getDockTitles() const;
    // The title of the share panel's dock, which has no filter dialog behind it.
    const QString& getShareTitle() const { return mTitleShare; }
    // The floater's order of a dock by its translated title; 0 for titles outside the table.
    int dockSortOrder(const QString& title) const;
    // The translated title of a dialog name; "Unknown dialog" for names outside the table.
    QString dockTitleForDialogName(const QString& dialogName) const;
    // Opens the frame's dock of the filter dialog, or brings the open one forward; false when an
    // argument is missing or the frame has no panel for it.
    bool doDialog(const QString& controlId, int dialogNumber, const QString& title, CqvScanFrame* frame,
        bool show, bool activate, bool canBeActivated, bool expanded, bool closable, bool defaultMode,
        bool scrollTo, bool mark, bool floating, const QRect& geometry);
    bool doGradationDialog(bool expanded, bool scrollTo, bool defaultMode);
    bool doHistogramDialog(bool expanded, bool defaultMode);
    bool doGlobalCCDialog(bool expanded, bool defaultMode);
    bool doMidPipDialog(bool expanded);
    bool doSCCDialog(bool defaultMode);
    bool doMZWRDialog();
    bool doTORMDialog(bool defaultMode);
    bool doUSMDialog(bool defaultMode);
    bool doDescreeningDialog(bool defaultMode);
    bool doCloneToolDialog(bool defaultMode);
    bool doPLIXDialog(bool defaultMode);
    // The frame's dock of the dialog; null when it is not open.
    CqvDockWidget* getFrameDock(const CqvScanFrame* frame, const QString& controlId, int dialogNumber) const;
    // A dock the user opened through a command: its filter's switched-off history entries come
    // back, or, when the history has none of that filter, the opening becomes an entry.
    void recordDockOpening(CqvScanFrame* frame, CqvDockWidget* dock, const QString& title);
    void closeDockWidget(const QString& controlId, int dialogNumber, bool resetFirst);
    // Reopens the frame's saved docks once, hidden; the front frame decides which are seen.
    void restoreFrameDialogs(CqvScanFrame* frame);
    void restoreAllFrameDialogs();
    // Shows the front frame's docks and hides those of every other frame.
    void showFrontFrameDocksOnly();
    // The frame's saved dock states take those of its open docks; the others stay.
    void saveDockStates(CqvScanFrame* frame) const;
    // The dust-and-scratch docks; the infrared one marks itself opened since the last reset.
    bool doIQLRDialog();
    bool doQLRDialog();
    bool isIQLRDialogShown() const { return mIQLRDialogShown; }
    void setIQLRDialogShown(bool shown) { mIQLRDialogShown = shown; }
    // The mark above, or the mark a hold of the filters has just cleared.
    bool wasIQLRDialogShown() const { return mIQLRDialogShown || mIQLROpenedBeforeHold; }
    // Where the filters are held, the infrared tool's black-and-white warning comes again at its
    // next opening. A scan type that holds them (grey raw with infrared) is itself the change the
    // warning is for: the manager asks right after the hold, and the opening before still counts.
    void forgetIQLRDialogForHold();
    // A filter whose "Auto scan 100%" the user chose has the front frame's 100 % preview
    // prescanned as its dock opens (not in the workflow wizard); true when it was asked for.
    bool requestAutomaticPrescan100(quint32 filterTypeId);

    // The front frame's compact dock of the gradation's midtone, contrast and output histogram
    // and the saturation row. The control ID and dialog number are not used; false without a
    // title, a frame or the gradation's panel. A frame without a saturation panel gets the dock
    // with an empty saturation row.
    bool doPictureSettingsDialog(const QString& controlId, int dialogNumber, const QString& title,
        CqvScanFrame* frame, bool show, bool activate, bool canBeActivated, bool expanded, bool closable,
        bool defaultMode, bool scrollTo, bool floating, const QRect& geometry);
    // Takes the panel's descendant widget of that name out of its descendant grid or box layout
    // of that name (both kinds are tried); null, and a log line, when it is not there.
    static QWidget* grabWidget(QObject* panel, const QString& layoutName, const QString& widgetName);
    // The picture-settings dock's histogram follows its own show/hide switch again.
    void syncPictureSettingsHistogram();

    // Logs the state of one dock; with `repair` a floating dock off the primary screen is moved back.
    void checkDockWidgetStates(QWidget* dock, const QString& name, bool repair);
    // The navigator, densitometer, frame-editor and scanner-status docks, in this order.
    void checkAllDockWidgetStates(bool repair);
    // The current frame's open filter docks in the arrangement order (never the clone tool).
    QList<CqvDockWidget*> collectOpenFilterDocks() const;

public slots:
    void slotGrad();
    void slotHisto();
    void slotGlobCC();
    void slotSelCC();
    void slotMZWR();
    void slotTORM();
    void slotUSM();
    void slotDescreening();
    void slotCloneTool();
    void slotPLIX();
    void slotDoMidPipDialog(bool inInitiallyExpanded);
    void slotDoGradationDialog(bool inInitiallyExpanded, bool inScroll);
    void slotDoHistogramDialog(bool inInitiallyExpanded);
    void slotCloseDialog(QString filterName, int filterLevel, CqvScanFrame* const scanFrame);
    void slotCloseMidPipDialog();
    // The dock's close button and a close with reset put the frame's filter back to its defaults.
    void slotResetFilterParameter(QString controlId, int dialogNumber, CqvScanFrame* const scanFrame);
    void slotCloseDockWidget(QString filterID, int filterLevel);
    // A frame asks for its dock again; defect filters match by their base ID as the triggers do.
    void slotReopenDockWidget(QString filterID, int filterLevel, bool isInDefaultMode);
    // Places the dock in view: the front frame's, a general one, else the sender.
    void slotShowDockWidget(QString inDlgName, int level);
    void slotDoInitialDialogs(CqvScanFrame* scanFrame);
    void slotDoInitialDialogs();
    // The front frame's filter command; an empty ID restores its docks and shows only them.
    void slotTriggerAction(QByteArray action, int level);
    void slotDoIQLRDialog();
    void slotDoQLRDialog();
    // The next opening of the infrared dust-and-scratch dock counts as the first again.
    void slotResetShowiQLRWarning();
    // Hands the current frame's open docks (never the neutral pipette) to the options as the
    // current dialog list; without a current frame the stored list stays.
    void slotUpdatePersistentDialogList();

    void slotDoPictureSettingsDialog();
    // Resets midtone, contrast and saturation of the front frame's dock; with Shift it deletes
    // all frames instead.
    void slotPictureSettingsResetClicked();
    void slotShowPictureSettingHistogram(bool hide);

    void slotAllWindowsVisible();
    void slotPutAllWindowsToDock();
    void slotExpandFloatingWindows();
    void slotCollapseFloatingWindows();
    void slotExpandDockWindows();
    void slotCollapseDockWindows();
    void slotOptions();
    void slotSetNavigatorExpanded(bool inExpanded);

private:
    // The four fixed docks, then the filter docks, as the commands walk them.
    QList<CqvDockWidget*> arrangedDocks() const;
    void setExpandedWhere(bool floating, bool expanded);

    CqvPreviewUI& mUI;
    // The dock titles, translated once.
    QString mTitleTonaquist;
    QString mTitleGradation;
    QString mTitleHistogram;
    QString mTitleGlobalCC;
    QString mTitleNeutralPipette;
    QString mTitleMZWR;
    QString mTitleSelectiveCC;
    QString mTitleUSM;
    QString mTitleCloneTool;
    QString mTitleDescreening;
    QString mTitleTORM;
    QString mTitleSaturation;
    QString mTitlePictureSettings;
    QString mTitleQLRx;
    QString mTitleIQLR;
    QString mTitlePLIX;
    QString mTitleShare;
    bool mIQLRDialogShown = false;
    // The infrared tool had been opened when a hold of the filters cleared the mark above; kept
    // only until the events of that change are handled, so that the scan-type change which made
    // the hold still warns.
    bool mIQLROpenedBeforeHold = false;
    // Set only while a command slot opens a dock for the user.
    bool mDockOpenedByUser = false;
};
