#pragma once

#include "Control/qvFilterInterfaceBase.h"

#include <QtCore/QPoint>
#include <QtGui/QColor>

#include <QtCore/QList>

#include <array>
#include <vector>

class CqvFilterSCC;
class QAction;
class QMenu;
struct SqvSCCPreset;
class QSignalMapper;

// The panel of the selective colour correction. It keeps four views of one correction in step:
// the colour circle and the hue, saturation and luminance sliders of each matrix, the matrix of
// cell fields and the filter's matrices. The six-colour matrix (index 0) and the twelve-colour
// matrix (index 1) each have a current colour column, a set of locked columns and a colour;
// components are the rows red, green, blue, cyan, magenta, yellow (0 .. 5), and the circle and
// sliders name a colour by its 30-degree sector (twelve-colour columns; six-colour column k is
// sector 2k). Colours are picked in the preview (action 14); the KVL button asks for the image
// (action 15) and sets the saturation from it.
//
// Every change of the filter goes through editFilter, marks the filter changed and emits
// signalUpdate. GUI thread only. The panel's widgets are connected by signature, so the
// signals and slots below keep their order and arguments: signals 0 .. 14, private slots
// 15 .. 33, public slots 34 .. 37.
class CqvFilterInterfaceSCC : public CqvFilterInterfaceBase
{
    Q_OBJECT

public:
    explicit CqvFilterInterfaceSCC(CqvFilterSCC* filter);
    ~CqvFilterInterfaceSCC() override;

    // Any dialog number but 0 gives the bare container, which the panel does not remember.
    QWidget* getWidget(int bare) override;
    void updateFromFilter() override;

    // The widget that getWidget built and that still exists; null otherwise.
    QWidget* widget() const { return mWidget; }
    bool isKvlRequestPending() const { return mKvlRequestPending; }

    // Address translations; -1 (logged) for a bad argument.
    static int translateRYGCBMtoYaddress(int rygcbm);
    static int translateYaddressToRYGCBM(int yAddress);
    static int translateXaddressToYaddress(int matrixIndex, int xAddress);
    // Column and sector of a matrix; -1 when there is none.
    static int columnToSector(int matrixIndex, int column);
    static int sectorToColumn(int matrixIndex, int sector);
    // The standard colour of a sector (0 .. 11) or of the greys 12 .. 14; invalid otherwise.
    static QColor standardSectorColor(int sector);
    // The column of matrix `matrixIndex` that a picked colour (0 .. 1 per channel) belongs to:
    // the first with the highest score, which `score` receives.
    static int pickColumn(int matrixIndex, float red, float green, float blue, int* score = nullptr);
    // The KVL value for an image's saturation figure; `applies` false (and 0) for a figure not
    // above 0, which leaves the value as it is.
    static int kvlValueOfSaturation(double saturation, bool* applies = nullptr);

    // The offsets that hue h, saturation s and luminance l of a column whose hue is component
    // row `hueRow` add to the column's six component rows (divisions truncate toward zero).
    static std::array<int, 6> hslToComponentOffsets(int hueRow, int h, int s, int l);
    // The nine slider-groove colours of column `column` of matrix `matrixIndex` for `color`:
    // hue at 200, 0, -200, saturation at 66, 0, -66, luminance at 100, 0, -100, each rendered
    // through a copy of the colour matrix; in monitor colours when `fromPreview`. False when
    // the column has no hue row or a render fails (the colours so far are written).
    bool fillHslColors(int matrixIndex, int column, const QColor& color, bool fromPreview, QColor* outputs) const;

    // The built-in presets of a column (titles translated in context "QObject"), ended by an
    // entry with an empty title; an unknown column gives column 0's table.
    static const std::vector<SqvSCCPreset>& builtInPresets(int matrixIndex, int column);
    // The actions of the built-in presets in table order, owned by the panel.
    QList<QAction*> createBuiltInPresetActions(int matrixIndex, int column);
    // Save, reset, the built-in presets and the user's presets of the column; no parent.
    QMenu* createColumnPresetMenu(int matrixIndex, int column);

signals:
    void signalSetEdit3dVal(double value, int matrixIndex, QPoint cell);
    void signalSetEdit3dValSilent(double value, int matrixIndex, QPoint cell);
    void signalSetCircleVal(int matrixIndex, int componentRow, int value);
    void signalColorsChanged(int matrixIndex, int sector, QColor color, bool isFromPreview);
    void signalColorsChanged(int const matrixIndex, int const sector, QColor const& hue0, QColor const& hue1,
        QColor const& hue2, QColor const& saturation0, QColor const& saturation1, QColor const& saturation2,
        QColor const& luminance0, QColor const& luminance1, QColor const& luminance2);
    void signalSetHslVal(int matrixIndex, int sliderIndex, int value);
    void signalSetTabItemsIndex(int matrixIndex);
    void signalProcessedColorChanged(QColor color, int sector, bool cm6MatrixActive, bool isFromPreview);
    void signalShowMask(QString maskId);
    void signalSetKvlVal(int value);
    // The before/after displays, addressed by the component row of the colour's hue.
    void signalTranslatedAfterColor(int displayId, QColor color, bool cm6MatrixActive, bool isFromPreview);
    void signalTranslatedBeforeColor(int displayId, QColor color, bool cm6MatrixActive, bool isFromPreview);
    void signalResetBAColors(int displayId, bool all, bool beforeOnly);
    void signalSetBAComboBoxIndex(int displayId, int index);
    void signalTranslatedColorChange(int displayId);

private slots:
    void slotClearObjectPtrLevel0();
    // Resets the locked columns of the active matrix; with Alt every column, the mask and KVL.
    void slotSetDefaultValues();
    void slotEdit3dValChanged(double value, int matrixIndex, QPoint cell);
    void slotEdit3dFocused(int matrixIndex, QPoint cell);
    void slotSetActiveMatrixIndex(int matrixIndex);
    void slotCircleValChanged(int matrixIndex, int sector, int componentRow, int value);
    void slotSetActiveChainLock(bool on);
    void slotHslValChanged(int matrixIndex, int sector, int sliderIndex, int value);
    void slotTranslateAfterColor(QColor color, int sector, bool cm6MatrixActive, bool isFromPreview);
    void slotTranslateBeforeColor(int matrixIndex, int sector, QColor color, bool isFromPreview);
    void slotTranslateColorChange(int matrixIndex, int sector, QColor color, bool isFromPreview);
    void slotReceiverButtonPressed();
    void slotPresetMenuUsed(QAction* action);
    void slotLEDButtonPressed(int index);
    void slotBADisplayNewColorSelected(int index);
    void slotUpdateUIAndImageFromFilter(CqvParameterSet paramSet) override;
    void toogleMatrixVisibility(bool visible);
    void slotKvlDoKvl();
    void slotKvlVal(int value);

public slots:
    void slotPerformAction(QString inControlIdRef, SqvFilterActionRequestCPtr request) override;
    void slotSetParams(QString controlId, CqvParameterSet paramSet) override;
    void slotSetMaskID(QString maskID) override;
    void slotToggleExpert(bool expertLevel) override;

private:
    // Shows column `column` of matrix `matrixIndex` with `color` in its circle and sliders; for the
    // active matrix the column, colour and origin become the current ones.
    void syncCircleAndHSL(int matrixIndex, int column, QColor color, bool fromPreview);
    void syncColumnDefaultColor(int matrixIndex, int column);
    // The locked columns of the active matrix after a choice of `column` with the keyboard
    // modifiers held: Shift the range from the current column, Ctrl one more, else only it.
    void selectColumns(int matrixIndex, int column);
    void updateLedButtons();
    QColor processedColor(const QColor& color, int matrixIndex) const;
    void markChanged();
    QString maskTextOrNone(const QString& maskId) const;

    CqvFilterSCC* mSccFilter = nullptr;
    bool mKvlRequestPending = false;
    // Set while getWidget hands the widget to the base, which would push the filter's values
    // before the widget is wired.
    bool mBuilding = false;
    QWidget* mWidget = nullptr;
    std::vector<QSignalMapper*> mLedMappers;
};
