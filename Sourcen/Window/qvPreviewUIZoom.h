#pragma once

#include <QtCore/QObject>
#include <QtCore/QString>

#include <memory>

class CqvParameterSet;
class CqvPreviewUI;
class QUndoGroup;
class QUndoStack;

// The scanning window's view commands: the zoom button's rules and the zoom-scale display, the
// zoom parameters for the filters, the orientation button, the history strip, the undo group of
// the frames' undo stacks and the small commands on the front frame. The window controller
// builds it at construction and hands it itself.
class CqvPreviewUIZoom : public QObject
{
    Q_OBJECT

public:
    explicit CqvPreviewUIZoom(CqvPreviewUI& ui);
    ~CqvPreviewUIZoom() override;

    // The preview's zoom factors (1 = 100 %) that the zoom button's rules read.
    struct SZoomNumbers
    {
        bool hasPreviewArea = false;
        double current = 0.0;
        double wholePreview = 0.0;
        double frameFit = 0.0;
        // The scale of the last zoom to an area; 0 for none.
        double zoomArea = 0.0;
        bool frontFull100Bitmap = false;
        bool preview100 = false;
    };
    SZoomNumbers getZoomNumbers() const;
    // Whether the zoom button's default action is zoom in (else zoom out).
    static bool isZoomInDefault(const SZoomNumbers& numbers);
    static bool isZoomOutEnabled(const SZoomNumbers& numbers);
    static bool isZoomInEnabled(const SZoomNumbers& numbers);
    // "46%" for 0.4567.
    static QString zoomScaleText(double zoomScale);
    // The orientation button's icon name, "fliphv_<n>_<form>", for the quarter turns and flags.
    static QString orientationIconName(int quarterTurns, bool mirror1, bool mirror2);
    void setZoomRange();
    void setZoomScale(double zoomScale);
    void enableZoomActions();
    void sendZoomParamsToFilters(const CqvParameterSet& set);
    QUndoGroup* getUndoGroup() const { return mUndoGroup.get(); }
    // The image-dimensions dock shown and expanded.
    void showDimensionsDock();

public slots:
    void slotSyncOrientButtonWithPreviewArea();
    // Opens the history strip above the preview when it is hidden, closes it when it shows;
    // the view keeps its centre unless preventSavingCenterPoint.
    void slotToggleHistory(bool preventSavingCenterPoint);
    void slotToggleHistory();
    // The history strip has gone before the light table shows: once, the controls follow it.
    void slotHistoryWidgetVisibilityChanged();
    void slotAddUndoStack(QUndoStack* const stack);
    void slotSetActiveUndoStack(QUndoStack* const stack);
    void slotRemoveUndoStack(QUndoStack* const stack);
    void slotResetAll();
    // The full-screen view of the front frame; nothing while a prescan has the scanner.
    void slotFullscreen();
    // The lights-off view over the front frame; it deletes itself when it closes.
    void slotLightsOff();
    // A copy of the front frame with its settings and docks goes on top of it.
    void slotDuplicateScanFrame();
    // The front frame takes its bounding rectangle, unturned.
    void slotScanFrameAngleToZero();
    // Both show the image-dimensions dock expanded; the resolution command also hands it the
    // wizard's stored dimensions.
    void slotResolutionAction();
    void slotFileAction();
    // The colour modes and the filter bar follow the Ostrel film mode, which chooses its mode.
    void slotEnableOstrelModeUI();

private:
    CqvPreviewUI& mUI;
    std::unique_ptr<QUndoGroup> mUndoGroup;
};
