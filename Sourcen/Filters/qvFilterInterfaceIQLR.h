#pragma once

#include "Filters/qvFilterInterfaceDefect.h"
#include "Filters/qvIQLRParameters.h"

#include <QtCore/QPointer>

class CqvFilterIQLR1;
class CqvMarkerTabWidget;
class CqvSlider;
class CqvSliderEdit;
class CqvIntValidator;
class QAbstractButton;
class QAbstractSlider;

// The panel of the infrared defect removal: the correction mode, the detection, in expert mode
// defect size, extension, the manual infrared offset and the eraser tool, and the exact-preview
// buttons. It keeps its own copy of the record of part 1, hands the whole copy to the filter on
// every change and shows records that come from outside. GUI thread; setParamsToUi,
// setInfraredAvailable and showOffsetsInUse may be called from a control thread and are then
// delivered queued.
class CqvFilterInterfaceIQLR : public CqvFilterInterfaceDefect
{
    Q_OBJECT

public:
    explicit CqvFilterInterfaceIQLR(CqvFilterIQLR1* filter);
    ~CqvFilterInterfaceIQLR() override;

    // The mode index of a record: 0 "Mark", 1 "Correct", 2 "Automatic" ("Original" only by choice).
    static int modeOf(const SqvIQLRParameters& record);

    void updateFromFilter() override;
    QWidget* getWidget(int bareOnly) override;
    void updatePreviewMode() override;

    void setParamsToUi(const SqvIQLRParameters& record);
    void setInfraredAvailable(bool available);
    // The offsets a run uses, shown when the panel's copy differs.
    void showOffsetsInUse(int colOffset, int rowOffset);
    void emitRubberRadius();

    const SqvIQLRParameters& getPanelParameters() const { return mParameters; }
    bool isInfraredAvailable() const { return mInfraredAvailable; }

signals:
    void signalSetCorrectionMode(int mode);
    void signalShowMask(QString maskId);
    void signalSetManualRowOffset(int value);
    void signalSetManualColOffset(int value);
    void signalSetUseManualOffset(bool on);
    void signalSetDetection(double value);
    void signalSetDefectSize(double value);
    void signalSetExtension(int value);
    void signalDisableItems(bool hidden);
    void signalSetRubberTabIndex(int index);
    void signalSetRubberSize(int value);

public slots:
    void slotSetParams(QString controlId, CqvParameterSet paramSet) override;
    void slotSetMaskID(QString maskID) override;
    void slotToggleExpert(bool expertLevel) override;

private slots:
    void slotSetDefaults(bool);
    void slotSetCorrectionMode(int mode);
    void slotSetDetection(double value);
    void slotSetDefectSize(double value);
    void slotSetExtension(int value);
    void slotResetOffsetSliders(int maximum);
    void slotSetManualRowOffset(int value);
    void slotSetManualColOffset(int value);
    void slotSetUseManualOffset(bool on);
    void slotSetRubberSize(int value);
    void slotRubberRadiusSliderPressed();
    void slotRubberRadiusSliderMoved();
    void slotRadiusSliderReleased();

protected slots:
    void slotPreview100ButtonPressed() override;
    void slotPreview100FullAreaButtonPressed() override;

private:
    // Leaves automatic mode for "Correct" before a value of the detection row changes.
    void leaveAutomaticMode();
    void handOver() override;
    void setOffsetControlsEnabled(bool enabled);

    CqvFilterIQLR1* mFilter;
    SqvIQLRParameters mParameters;
    bool mInfraredAvailable = false;
    bool mInReset = false;
    QPointer<QWidget> mWidget;
    QPointer<CqvSlider> mRubberSlider;
    QPointer<QAbstractButton> mExpertButton;
    QPointer<CqvMarkerTabWidget> mEraserTabWidget;
    QPointer<CqvSliderEdit> mColOffsetEdit;
    QPointer<CqvSliderEdit> mRowOffsetEdit;
    QPointer<QAbstractSlider> mColOffsetSlider;
    QPointer<QAbstractSlider> mRowOffsetSlider;
    QPointer<CqvIntValidator> mColOffsetValidator;
    QPointer<CqvIntValidator> mRowOffsetValidator;
};
