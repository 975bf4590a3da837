#pragma once

#include "Scan/qvFrameFindingGraphicsView.h"

#include <QtWidgets/QWidget>

#include <memory>

class CqvHolderBasedFrameFindingController;
struct CqvFFAnalyseForm;

// The developer window in which the holder-based frame finding runs step by step on the
// current prescan: the analysing finders' intermediate results in the analysis view, the
// algorithm settings with a rerun, each layer's visibility and opacity, and the measuring
// tools with their positions in millimetres. Top-level, application-modal, deleted on close;
// GUI thread only.
class CqvFFAnalyseWindow : public QWidget, public CqvFrameFindingGraphicsView::CqvWindowLink
{
    Q_OBJECT

public:
    explicit CqvFFAnalyseWindow(CqvHolderBasedFrameFindingController* controller);
    // Saves the window state, then tells the controller that the window closes.
    ~CqvFFAnalyseWindow() override;

    // The geometry, then the state stored under "HBFFGUISettings" and the algorithm settings.
    void restoreGeometryAndState(const QRect& geometry);
    // "x/y" of the analysed bitmap's resolution.
    void updateResolution();
    void frameFindingStarted();
    void addFinderResult(QObject* finder);
    void frameFindingFinished();
    // The controller goes away first (the program ends): the window no longer tells it.
    void detachController() { m_controller = nullptr; }
    bool isRunning() const { return m_running; }

    // The entry of the input-image list for the controller's high-resolution factor.
    static QString inputImageText(int hiResFactor);

    // -1 for all positions
    int selectedHolderPosition() const override;
    int holderPositionFromComboIndex(int comboIndex) const override;
    CqvFrameFindingGraphicsView* graphicsView() const;
    const CqvFFAnalyseForm& form() const { return *m_form; }

    // ---- for the algorithm settings ----
    void updateControls();
    void runIfTriggered();
    void repaintView();
    void setAnalysisGamma(double gamma);

    // ---- for the view ----
    void showMeasurement(const QPointF& p1, const QPointF& p2, int type) override;
    void selectMeasurementTab(int type) override;

public slots:
    void slotRun();
    void slotCreateNewMeasurementItem();
    void slotCurrentToolBoxTabChanged();
    void slotMeasureRectWidthChanged();
    void slotMeasureRectHeightChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void init();
    void connectAlgorithmControls();
    void loadAlgorithmSettings();
    void saveState();

    bool m_initialised = false;
    std::unique_ptr<CqvFFAnalyseForm> m_form;
    CqvHolderBasedFrameFindingController* m_controller = nullptr;
    bool m_running = false;
};
