#pragma once

#include "Filters/qvFilterInterfaceDefect.h"
#include "Filters/qvQLRParameters.h"

#include <QtCore/QPointer>

class CqvFilterQLR;
class CqvMarkerTabWidget;
class CqvSlider;
class QAbstractButton;
class QColor;
class QPushButton;

// The panel of the dust and scratch removal: correction mode with the marking colour, the defect
// types, detection and tile size, and in expert mode the marker and eraser tools that weight the
// detection in painted areas; the exact-preview buttons. It keeps its own copy of the filter's
// record and hands the whole copy over on every change. GUI thread; setParamsToUi may be called
// from a control thread and is then delivered queued.
class CqvFilterInterfaceQLR : public CqvFilterInterfaceDefect
{
    Q_OBJECT

public:
    explicit CqvFilterInterfaceQLR(CqvFilterQLR* filter);
    ~CqvFilterInterfaceQLR() override;

    // The defect type after a check box of the kind was set to `checked`.
    static int defectTypeAfter(int current, bool dark, bool checked);
    static QString markColorStyleSheet(const QColor& colour);

    void updateFromFilter() override;
    QWidget* getWidget(int bareOnly) override;

    void setParamsToUi(const SqvQLRParameters& record);
    void setDetectionParamsToUi();
    void emitMarkerParameters();
    // Selects tool 1 (marker) or 2 (eraser), any other index none; `force` also when already set.
    void activateMarkerTool(int index, bool force);

    const SqvQLRParameters& getPanelParameters() const { return mParameters; }

signals:
    void signalSetUseQLR(bool on);
    void signalSetCorrectionMode(int mode);
    void signalShowMask(QString maskId);
    void signalSetDefectTypeWhiteQLR(bool on);
    void signalSetDefectTypeBlackQLR(bool on);
    void signalSetDetection(double value);
    void signalSetDefectSize(double value);
    void signalSetExtension(int value);
    void signalSetMarkerSize(int value);
    void signalSetMarkerIntensity(int value);
    void signalSetRubberSize(int value);
    void signalSetMarkerTabIndex(int index);
    void signalSetAdaptiveDefectDetection(bool on);

public slots:
    void slotSetParams(QString controlId, CqvParameterSet paramSet) override;
    void slotSetMaskID(QString maskID) override;
    void slotToggleExpert(bool expertLevel) override;

protected slots:
    void slotPreview100FullAreaButtonPressed() override;
    void slotPreview100ButtonPressed() override;

private slots:
    void slotSetDefaultsQLR(bool);
    void slotSelectMarkColor(bool);
    void slotSetUseQLR(bool on);
    void slotSetCorrectionMode(int index);
    void slotSetQlrDefectTypeBright(bool checked);
    void slotSetQlrDefectTypeDark(bool checked);
    void slotSetDetection(double value);
    void slotSetDefectSize(double value);
    void slotSetExtension(int value);
    void slotSetMarkerSize(int value);
    void slotSetMarkerIntensity(int value);
    void slotSetRubberSize(int value);
    void slotSetAdaptiveDefectDetection(bool on);
    void slotMarkerRadiusSliderPressed();
    void slotMarkerIntensitySliderPressed();
    void slotRubberRadiusSliderPressed();
    void slotMarkerRadiusSliderMoved();
    void slotRubberRadiusSliderMoved();
    void slotRadiusSliderReleased();
    void slotMarkerTabWidgetIndexChanged(int index);

private:
    void handOver() override;
    void setDefectType(int type);
    // Makes `tool` the active one, hands the record over and tells the preview (38, 39 or 40).
    void selectTool(int tool);
    void storeMarkerValue(int& field, int value);

    CqvFilterQLR* mFilter;
    SqvQLRParameters mParameters;
    QPointer<QWidget> mWidget;
    QPointer<CqvSlider> mMarkerSlider;
    QPointer<CqvSlider> mRubberSlider;
    QPointer<QAbstractButton> mExpertButton;
    QPointer<QPushButton> mColorButton;
    QPointer<CqvMarkerTabWidget> mMarkerTabWidget;
};
