/*
 * The signals run in two directions, which the declarations don't show. The print and paint
 * signals and those that show, enable or select something end at the panel's own widgets, so
 * emitting them changes the display. The changed, want and set-output signals carry the user's
 * actions to listeners outside. Connections to the panel's widgets are made in createWidget, so
 * display signals emitted earlier are lost.
 */
#pragma once

// The densitometer panel's controller: builds the panel widget "DensitometerWidget", passes the
// densitometer's texts and pictures to its labels, and turns the user's choices into signals.
// It is not a widget; the dock that shows the widget owns it.

#include "Options/qvFilterOptionsTypes.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QPixmap>

#include <array>
#include <memory>

class CqvHelpHandler;
class CqvMovieHandler;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

class CqvDensitometerUI : public QObject
{
    Q_OBJECT

public:
    CqvDensitometerUI();
    ~CqvDensitometerUI() override;

    // A new parentless panel widget, wired to this controller.
    QWidget* createWidget();

signals:
    void signalPrintNumber(QString text);
    void signalPaintZoomPic(QPixmap picture);
    void signalPrintPositionX(QString text);
    void signalPrintPositionY(QString text);
    void signalPrintCorr1Ch1(QString text);
    void signalPrintCorr1Ch2(QString text);
    void signalPrintCorr1Ch3(QString text);
    void signalPrintCorr1Ch4(QString text);
    void signalPrintCorr1Ch5(QString text);
    void signalPaintCorr1Color(QPixmap swatch);
    void signalPrintCorr2Ch1(QString text);
    void signalPrintCorr2Ch2(QString text);
    void signalPrintCorr2Ch3(QString text);
    void signalPrintCorr2Ch4(QString text);
    void signalPrintCorr2Ch5(QString text);
    void signalPaintCorr2Color(QPixmap swatch);
    // The number in these five is the channel row whose icon is replaced, not one of the two value
    // columns.
    void signalPaintCorr1Ch(QPixmap icon);
    void signalPaintCorr2Ch(QPixmap icon);
    void signalPaintCorr3Ch(QPixmap icon);
    void signalPaintCorr4Ch(QPixmap icon);
    void signalPaintCorr5Ch(QPixmap icon);
    // Carries the radius from 1 to 5, not the box index.
    void signalRadiusChanged(int radius);
    // 0 stands for 8 bit and 1 for 16 bit.
    void signalPrecisionChanged(int index);
    // Index in the mode box, from 0 for RGB to 5 for CMYK. Also sent when grey mode is switched,
    // with the index unchanged.
    void signalColorSystemChanged(int index);
    void signalShowSigma(bool show);
    void signalShowK(bool show);
    void signalShowCh2(bool show);
    void signalShowCh3(bool show);
    void signalEnableColorModeCBB(bool enable);
    void signalUnitChanged(EqvUnitDimension unit);
    void signalSetUnitCB(int index);
    // 1 is the mouse and 2 the first fixed point.
    void signalPointChanged(int point);
    // Sent twice per use: with marked true on pressing the button and false on releasing it.
    void signalWantExtremePointMarked(bool lightest, bool marked);
    void signalSetExtremePointDensi(bool lightest);
    void signalSetOutputFlipVerticalChanged();
    void signalSetOutputFlipHorizontalChanged();
    void signalSetOutputRotationChanged();
    void signalSetOutputSwitch();

public slots:
    void slotClearPosition();
    void slotClearCorr1Color();
    void slotClearCorr2Color();
    void slotSetRadius(int radius);
    void slotSetUnit(EqvUnitDimension unit);
    void slotSetNumberFixedDensitometers(int count);
    void slotSetDensiPoint(int index);
    void slotSetGreyModeActive(bool grey);
    void slotEnableORButtons(bool on);

private slots:
    void slotChangedRadiusCB(int index);
    void slotChangedPrecisionCB(int index);
    void slotChangedColorSystemCB(int index);
    void slotToggleExpert(bool expertLevel);
    void slotChangedUnitCB(int index);
    void slotChangedPointCB(int index);
    void slotWantLightestMarked() { emit signalWantExtremePointMarked(true, true); }
    void slotWantLightestNotMarked() { emit signalWantExtremePointMarked(true, false); }
    void slotWantDarkestMarked() { emit signalWantExtremePointMarked(false, true); }
    void slotWantDarkestNotMarked() { emit signalWantExtremePointMarked(false, false); }
    void slotSetLightestDensi() { emit signalSetExtremePointDensi(true); }
    void slotSetDarkestDensi() { emit signalSetExtremePointDensi(false); }
    void slotSetOutputFlipButtons(bool flipH, bool flipV);
    void slotSetOutputRotationButton(uint rotation);

private:
    void clearColumn(const std::array<QLabel*, 5>& labels, QLabel* swatch);

    // This and the other widget pointers are null until createWidget has run. The panel owns the
    // widgets, and the pointers are not reset when it is deleted.
    QLabel* mPosXLabel = nullptr;
    QLabel* mPosYLabel = nullptr;
    // Index 0 to 2 are the colour channels, 3 is K and 4 sigma, the same in both columns.
    std::array<QLabel*, 5> mCorr1Labels{};
    QLabel* mCorr1Swatch = nullptr;
    std::array<QLabel*, 5> mCorr2Labels{};
    QLabel* mCorr2Swatch = nullptr;
    QComboBox* mRadiusBox = nullptr;
    QComboBox* mPointBox = nullptr;
    // Takes precedence over mColorSystem when the visible rows are chosen.
    bool mGreyMode = false;
    // Last mode index, kept through grey mode so that its rows can be restored afterwards.
    int mColorSystem = 0;
    std::unique_ptr<CqvMovieHandler> mMovieHandler;
    std::unique_ptr<CqvHelpHandler> mHelpHandler;
    QPushButton* mFlipVButton = nullptr;
    QPushButton* mFlipHButton = nullptr;
    QPushButton* mRotateButton = nullptr;
    QPushButton* mSwitchButton = nullptr;
};
