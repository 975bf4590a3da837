#pragma once

#include "Control/qvFilterInterfaceBase.h"
#include "Filters/qvFilterTonaquist.h"
#include "Filters/qvTonaquistBasePoints.h"
#include "Image/qvArrayT.h"
#include "Render/qvHistogramUI.h"

#include <QtCore/QVector>
#include <QtWidgets/QUndoStack>

#include <array>

class CqvComboBox;
class CqvSliderEdit;
class QAbstractButton;
class QAction;
class QMenu;
class QPushButton;
class QTabWidget;

// The negative-film panel. It builds its widget from the form "TonaquistWidget", shows the
// filter's film, exposure, tolerance, modes, orange mask and curves, and writes every user
// change into the filter through editFilter, each gesture one undo step of the frame (curve
// edits of the edit mode are commands on the panel's own undo stack instead, which the main
// window receives while the edit lasts). The filter owns the panel. GUI thread only.
class CqvFilterInterfaceTonaquist : public CqvFilterInterfaceBase, public CqvTonaquistAnalysisReceiver
{
    Q_OBJECT

public:
    explicit CqvFilterInterfaceTonaquist(CqvFilterTonaquist* filter);
    ~CqvFilterInterfaceTonaquist() override;

    CqvFilterTonaquist* tonaquistFilter() const;
    QWidget* getWidget(int compact) override;
    void updateFromFilter() override;

    // Marks the filter for a rebuild and reports its parameters: the apply step of every edit.
    void emitParameterChanged();
    // The HSL of the pipette's target colour to the pipette controls (edit mode with a pipette
    // colour only).
    void showPipValues();
    void showOrangeMask() override;
    void showShadHighColours() override;

    bool isEditMode() const { return mEditMode; }
    bool isCMYMode() const { return mCMYMode; }
    int planeMode() const { return mPlaneMode; }
    QUndoStack* undoStack() { return &mUndoStack; }
    const CqvPixelF& pipetteColour() const { return mPipetteColour; }
    QMenu* sourceMenu() const;

    // ---- colour computations ----
    // Per channel the pipette's position on the curve's source axis (0 without a pipette colour).
    std::array<double, 3> computePipSource() const;
    // Per channel the curve's output at the pipette's source position.
    std::array<double, 3> computePipTarget() const;
    // The position between the clear and the dense end of the Shad (left) and High (right)
    // values of channel c.
    double shadColour(int c) const;
    double highColour(int c) const;
    // The solvers of the orange mask from a new Shad or High colour; true when a value changed.
    bool setShadColourHueSat(double hue, double saturation);
    bool setShadColourLightness(double lightness);
    bool setHighColourHueSat(double hue, double saturation);
    bool setHighColourLightness(double lightness);
    bool fitPipHueSat(double hue, double saturation);
    bool fitPipLightness(double lightness);
    // The 256 bins of the whole bitmap re-binned to the positive's scale; false without bitmap.
    bool computeHistogram(int colorMode, const CqvBitmapBase* bitmap);
    bool togglePipSource(const CqvPixelF& pixel);
    void emitPipSource();
    const CqvArray& histogram(int channel) const { return mHistograms[channel]; }

    // ---- film and source ----
    void buildSourceMenu();
    void fillVendorBox();
    void fillBrandBox();
    void fillTypeBox();
    void selectVendor(const QString& text);
    void selectBrand(const QString& text);
    void selectType(const QString& text);
    void showSourceName(const QString& scanner);
    void applySource(const QString& scanner);
    void onVendorChosen(const QString& value);
    void onBrandChosen(const QString& value);
    void onTypeChosen(const QString& value);

    void updateEditModeWidgets();
    void updatePlaneButtons();
    void updateRgbCmyIcon();

    // The type name and film name that saving proposes.
    QString proposedFilmName() const;

signals:
    void signalShowIsNeutralizeMode(bool on);
    void signalShowExposure(double exposure);
    void signalShowTolerance(double percent);
    void signalSetConvertedTolerance(int percent);
    void signalBasePointsChanged(CqvPixelFPairList points);
    void signalEditModeChanged(bool editMode);
    void signalPlaneModeChanged(EqvPlaneMode mode);
    void signalPipSrcChanged(double* const sources, int count);
    void signalShowHistogram(const CqvArray& red, const CqvArray& green, const CqvArray& blue,
        const CqvArray& fourth, double fraction, int bitness);
    void signalShowIsCMYMode(bool cmy);
    void signalShowIsAutoMode(bool on);
    void signalShowOrangeMask(QVector<float> black, QVector<float> white, int planes);
    void signalShowLightnessLeft(double lightness);
    void signalShowHueSatLeft(double hue, double saturation);
    void signalShowLightnessRight(double lightness);
    void signalShowHueSatRight(double hue, double saturation);
    void signalShowLightnessPip(double lightness);
    void signalShowHueSatPip(double hue, double saturation);

public slots:
    void slotPerformAction(QString controlId, SqvFilterActionRequestCPtr request) override;
    virtual void slotExpertToggled(bool on);

private slots:
    void slotClearObjectPtrLevel0();
    void slotComboBoxIndexChanged(QString text);
    void slotSourceActionTriggered(QAction* action);
    void slotHighlightCurrentSourceMenuAction();
    void slotExposureEdited(double exposure);
    void slotToleranceEdited(int percent);
    void slotSetShowConvertedTolerance(double percent);

public slots:
    // Reachable through the meta-object and the curve undo commands.
    void slotSetBasePtsForUndoRedo(CqvPixelFPairList points);

private slots:
    void slotSetBasePts(CqvPixelFPairList points);
    void slotSetPlaneModeAll();

public slots:
    void slotSaveAsProfile();
    void slotSaveProfile();
    void slotSmoothProfile();
    void slotToggleEditMode();

private slots:
    void slotTogglePlaneModeRed();
    void slotTogglePlaneModeGreen();
    void slotTogglePlaneModeBlue();
    void slotOrangeMaskEdited();
    void slotSetOrangeMaskBlack(int channel, double position);
    void slotSetOrangeMaskWhite(int channel, double position);
    void slotSetHueSatLeft(double hue, double saturation);
    void slotSetHueSatRight(double hue, double saturation);
    void slotSetLightnessLeft(double lightness);
    void slotSetLightnessRight(double lightness);
    void slotSetHueSatPip(double hue, double saturation);
    void slotSetLightnessPip(double lightness);
    void slotCurvePtEditStarted();
    void slotCurvePtEditEnded();
    void slotHueSatEditStarted();
    void slotHueSatEditEnded();
    void slotLightnessEditStarted();
    void slotLightnessEditEnded();
    void slotNeutralizeCbxToggled(bool on);
    void slotAutoCbxToggled(bool on);

public slots:
    void slotAutoBtnClicked();
    void slotResetBtnClicked();

private slots:
    void slotToggleRGBCMY();

private:
    // The undo snapshot, the request for an analysis and the apply step of the Parts' terms. A
    // gesture that asks for an analysis records its undo step once the answer is applied (or
    // when the next gesture begins), so that the step holds the gesture and its results.
    void takeSnapshot();
    void requestAnalysis();
    void requestAnalysisStep();
    void closePendingStep();
    void apply();
    void pushPoints();
    void setPlaneMode(int mode);
    bool saveProfile(const QString& name);
    void finishEditModeChange();
    // The orange-mask side of a colour edit: auto off, apply.
    void colourEdited();
    void setOrangeMaskValue(int kind, int channel, double position);
    CqvPixelFPairList currentBasePoints() const;

    CqvFilterTonaquist* mFilter = nullptr;
    bool mCMYMode = false;
    bool mEditMode = false;
    int mPlaneMode = 7;
    CqvArray mHistograms[3];
    CqvPixelF mPipetteColour {};
    QWidget* mTopWidget = nullptr;
    QTabWidget* mExpertTab = nullptr;
    QPushButton* mSourceButton = nullptr;
    CqvComboBox* mVendorBox = nullptr;
    CqvComboBox* mBrandBox = nullptr;
    CqvComboBox* mTypeBox = nullptr;
    QAbstractButton* mChannelButtons[4] = {nullptr, nullptr, nullptr, nullptr};
    QAbstractButton* mEditButton = nullptr;
    QAbstractButton* mSmoothButton = nullptr;
    QAbstractButton* mSaveCurveButton = nullptr;
    QWidget* mPipHueSat = nullptr;
    QWidget* mPipLightness = nullptr;
    QUndoStack mUndoStack;
    CqvPixelFPairList mBasePointSnapshot;
    double mPipHue = 0.0;
    double mPipSaturation = 0.0;
    double mPipLightnessValue = 0.0;
    QAbstractButton* mRgbCmyButton = nullptr;
    bool mBuildingSourceMenu = false;
    bool mFillingVendors = false;
    bool mFillingBrands = false;
    bool mFillingTypes = false;
    bool mUpdating = false;
    bool mAnalysisStepPending = false;
    // Set while another control's edit runs the auto button's work within its own undo step.
    bool mInsideOtherEditStep = false;
    // The pipette positions handed to the curve editor by pointer; they live as long as the panel.
    double mPipSources[3] = {0.0, 0.0, 0.0};
};
