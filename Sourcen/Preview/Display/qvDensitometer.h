#pragma once

// One measuring point of the prescan preview: the moving densitometer (number 0) that follows
// the mouse, or a fixed point (1..N). It keeps two readings of the square around its point, the
// input pixel run through the front frame's per-pixel chain (Corr1) and the display pixel
// (Corr2), and publishes them as value texts and swatches to the densitometer panel. The panel
// is any QObject with the panel's signal and slot names; connections are made by name.

#include "Control/qvProcessList.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvPointT.h"
#include "Image/qvRectT.h"
#include "Options/qvFilterOptionsTypes.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QPixmap>

#include <memory>
#include <string>

class CqvPreviewDisplayContext;
class QPainter;
class QPoint;
class QRegion;
class QWidget;

struct SqvDensiReading
{
    unsigned short red = 0;
    unsigned short green = 0;
    unsigned short blue = 0;
    unsigned short alpha = 0;
    bool valid = false;
};

class CqvDensitometer : public QObject
{
    Q_OBJECT

public:
    // The colour-system box's entries, by index.
    enum EColorSystem { RGB = 0, CMY = 1, LAB = 2, LCH = 3, HSL = 4, CMYK = 5 };

    // The moving densitometer.
    CqvDensitometer();
    // A fixed point at the point (inches); its position stays cleared until slotSetPosition.
    explicit CqvDensitometer(const CqvPointD& posInches);
    ~CqvDensitometer() override;

    void setPreviewArea(CqvPreviewDisplayContext* area) { mPreviewArea = area; }
    CqvPointD getPosition() const { return mPosInches; }
    int getNumber() const { return mNumber; }
    int getPrecision() const { return mPrecision; }
    int getColorSystem() const { return mColorSystem; }
    int getRadius() const { return mRadius; }
    bool isOrientationPreview() const { return mOrientationPreview; }
    bool isPositionValid() const { return mPositionValid; }
    const SqvDensiReading& getCorr1Reading() const { return mCorr1Reading; }
    const SqvDensiReading& getCorr2Reading() const { return mCorr2Reading; }
    const std::string& getControlId() const { return mControlId; }
    void setSinglePixel() { mSinglePixel = true; }
    void setPrecision(int precision);

    // The five value texts of a 16-bit reading in the chosen colour system and precision;
    // with grey only the first (K) is filled.
    QStringList formatReading(unsigned short red, unsigned short green, unsigned short blue, bool grey) const;

    // The marker of a fixed point at (px, py) in widget pixels: circles, number and a box of its
    // display reading beside it; the box moves aside from the boxes in `occupied` and joins them.
    void paintMarker(QPainter& painter, const QPoint& point, QRegion& occupied, bool boxLeft, bool boxAbove) const;
    // Characters of the marker's value column for the colour system and precision.
    int markerFieldWidth() const;

    void setPanel(QObject* panel, bool valuesOnly);
    void connectPanel(bool valuesOnly);
    void disconnectPanel(bool valuesOnly);
    QObject* getPanel() const { return mPanel; }
    // The connected panel's widget, filled with this densitometer's texts; null without panel.
    QWidget* createPanelWidget();

    // Both readings of the square around the point, published.
    void measure();

    // Output orientation preview state.
    void resetOrientationPreview();
    void updateOrientationPicture(bool zoomOnly);
    void emitEnableORButtons() { emit signalEnableORButtons(mOrientationPreview); }

signals:
    void signalNumberChanged(QString number);
    void signalZoomPicChanged(QPixmap picture);
    void signalPosXChanged(QString text);
    void signalPosYChanged(QString text);
    void signalPositionCleared();
    void signalCorr1Color1Changed(QString text);
    void signalCorr1Color2Changed(QString text);
    void signalCorr1Color3Changed(QString text);
    void signalCorr1Color4Changed(QString text);
    void signalCorr1Color5Changed(QString text);
    void signalCorr1ColorChanged(QPixmap swatch);
    void signalCorr1ColorCleared();
    void signalCorr2Color1Changed(QString text);
    void signalCorr2Color2Changed(QString text);
    void signalCorr2Color3Changed(QString text);
    void signalCorr2Color4Changed(QString text);
    void signalCorr2Color5Changed(QString text);
    void signalCorr2ColorChanged(QPixmap swatch);
    void signalCorr2ColorCleared();
    void signalRadiusChanged(int radius);
    void signalUnitChanged(EqvUnitDimension unit);
    void signalRequestRedraw(int number);
    void signalGreyModeActive(bool grey);
    void signalWantExtremePointMarked(bool lightest, bool marked);
    void signalSetExtremePointDensi(bool lightest);
    void signalSetOutputFlipIcons(bool flipH, bool flipV);
    void signalSetOutputRotationIcons(uint rotation);
    void signalSetDensiORLabel(QPixmap label);
    void signalEnableORButtons(bool enable);

public slots:
    void slotSetNumber(int number);
    void slotSetZoomPic(CqvBitmapBaseSPtr bitmap);
    void slotRedrawZoomPic();
    void slotClearPosition();
    void slotSetPosition(CqvPointD posInches, double outResDPI);
    void slotSetRadius(int radius);
    void slotSetProcessListAndFilters(CqvProcessList processList, CqvFilterSettingsList filterList);
    void slotPreviewBitmapBlockChanged(CqvRectD rectInches);
    void slotSetColorSystem(int index);
    void slotSetUnit(EqvUnitDimension unit);
    void slotUpdateFixedDensitometers();
    void slotPrecisionCBBChanged(int index);
    void slotSetOutputFlipVertical();
    void slotPrepareUndoOrientationFlipV();
    void slotSetOutputFlipHorizontal();
    void slotPrepareUndoOrientationFlipH();
    void slotSetOutputRotation();
    void slotSetOutputRotationGUI();
    void slotPrepareUndoOrientationRot();
    void slotResetOutputRotationButtons();
    void slotUpdateOutputRotationButtons();
    void slotChangeStateORPreview();

private:
    void reset();
    void sendNumber();
    void sendPositionTexts();
    void sendAll();
    void publishCorr1();
    void publishCorr2();
    // Publishes one reading on the signals of its column (corr 1 or 2).
    void publishReading(const SqvDensiReading& reading, int corr);
    QPixmap swatchOf(const SqvDensiReading& reading) const;
    void fetchZoomBitmap();
    void sendPixelZoom();
    bool isGreyFrame() const;
    // The square's mean input pixel through the private control's chain; zero on any failure.
    SqvDensiReading runChain(const unsigned short* rgb) const;
    // The output orientation change applied to the front frame, shared by mirroring and turns.
    void applyOrientationToFrame();
    void prepareUndo(const char* name);

    bool mControlCreated = false;
    CqvPreviewDisplayContext* mPreviewArea = nullptr;
    // Held weakly: the panel lives in the window's dock, which may close first.
    QPointer<QObject> mPanel;
    int mNumber = 0;
    CqvBitmapBaseSPtr mZoomBitmap;
    CqvPointD mPosInches;
    double mOutResDPI = 0.0;
    bool mPositionValid = false;
    SqvDensiReading mCorr1Reading;
    SqvDensiReading mCorr2Reading;
    int mPrecision = 0;
    int mColorSystem = 0;
    int mRadius = 1;
    bool mSinglePixel = false;
    EqvUnitDimension mUnit = EqvUnitDimension_Inch;
    std::string mControlId;
    bool mOutputFlipV = false;
    bool mOutputFlipH = false;
    int mOutputRotation = 0;
    int mPreviousOutputRotation = 0;
    bool mOrientationPreview = false;
};
