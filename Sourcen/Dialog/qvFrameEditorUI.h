#pragma once

#include "Base/qvParameterSet.h"
#include "Files/qvFileTypes.h"
#include "Image/qvColorMode.h"
#include "Image/qvRectT.h"
#include "Image/qvRotatedRectD.h"
#include "Options/qvFilterOptionsTypes.h"
#include "Control/qvHelpHandler.h"
#include "Control/qvMovieHandler.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QPointF>
#include <QtCore/QPoint>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <memory>
#include <vector>

class CqvParameterSaveMenuScanDimensions;
class QComboBox;
class QLabel;
class QWidget;
struct Ui_FrameEditWidget;

// Resolution unit of the frame editor's panel.
enum EqvUnitResolution : int
{
    EqvUnitResolution_PerInch = 0,
    EqvUnitResolution_PerCm = 1
};
Q_DECLARE_METATYPE(EqvUnitResolution)

// The controller of the frame editor's panel: it builds the panel, shows what the frame editor
// prints into it and turns the user's edits into signals for the editor. It never changes a
// frame itself. Before the panel is built (and in windows without one) every print is only
// recorded, so the editor can be driven and inspected without a widget.
class CqvFrameEditorUI : public QObject
{
    Q_OBJECT

public:
    CqvFrameEditorUI();
    ~CqvFrameEditorUI() override;

    // Builds the panel widget (the caller docks and owns it).
    QWidget* createWidget();
    // 0 full panel, 1 wizard without a task of its own, 2 raw scan, 3 print, 4 presentation,
    // 5 web by name, 6 web by pixel count, 7 Ostrel, 8 nothing of its own, 9 the file step.
    void setMode(int mode, bool resetFields);
    int mode() const { return mMode; }
    void setResolutions(const std::vector<double>& resolutions);
    void setScannerResolutions(int optical, int full);
    bool inResSliderResolution(double& resolution) const;
    void setOstrelScanArea(const CqvRectD& area) { mOstrelScanArea = area; }
    // Milliseconds before the editor renews the scan frame, and before it renews the panel
    // after a rejected edit.
    static int scanFrameUpdateDelay() { return 500; }
    static int uiUpdateDelay() { return 2000; }
    void beep();
    void printOutSizeX(double value, bool wantSelectAll);
    void printOutSizeY(double value, bool wantSelectAll);
    void setInSizeXDecimals(int decimals);
    void setInSizeYDecimals(int decimals);
    void setOutSizeXDecimals(int decimals);
    void setOutSizeYDecimals(int decimals);
    void printFileSize(double mebibytes);
    void setOutputFileSize(double bytes) { mOutputFileSize = bytes; }
    void setFullImageSize(double bytes) { mFullImageSize = bytes; }
    void setOutputPixelSize(int width, int height);
    void selectImageFormat(CFH_FileTypes format);
    void setArchiveResComboBoxSilently(double res);
    void setOutResSldSilently(double valueDPI);
    void setOutResLabelText(double valueDPI);
    void setResolutionSlidersUpdatesEnabled(bool enabled);
    void blockInResSliderSignals(bool block);
    void blockOutResSliderSignals(bool block);
    bool isInResSliderBlocked() const { return mInResSliderBlocked; }
    void setOrientationButtonsEnabled(bool enabled);
    void selectUnitDimension(EqvUnitDimension unit);
    void printOstrelInputSize(double width, double height, double pixelsPerInch);
    // The custom print row shows the output size outside expert mode.
    void updateCustomPrintText();

    // The format tables of the panel's boxes; each does nothing while its box is missing.
    void fillUnitComboBox(QComboBox* box);
    void fillPrintFormats();
    void fillPresentationFormats();
    void addPresentationFormat(int width, int height, const QString& name);
    void fillWebFormats();
    void fillArchiveResolutions();
    void fillPrintResolutionPresets();
    void fillOstrelFormats();

    // What the editor printed last into a field ("name", "dir", "inResSlider", "outRes",
    // "inSizeX", "inSizeY", "scaleX", "scaleY", "outSizeX", "outSizeY", "lockScaleXY",
    // "lockOutSizeX", "lockOutSizeY", "fileSize", ...), whether that print selected the text,
    // and how often the field was printed.
    QVariant shown(const QString& field) const { return mShown.value(field); }
    bool shownSelected(const QString& field) const { return mSelected.value(field); }
    int printCount(const QString& field) const { return mPrints.value(field); }
    int beepCount() const { return mBeeps; }

public slots:
    void slotPrintName(QString name, bool wantSelectAll);
    void slotPrintDir(QString dir, bool wantSelectAll);
    void slotSetOutResSld(double valueDPI);
    void slotSetInResSld(double resolution);
    void slotPrintOutRes(double resolution, bool wantSelectAll);
    void slotPrintInSizeX(double value, bool wantSelectAll);
    void slotPrintInSizeY(double value, bool wantSelectAll);
    void slotPrintScaleX(double scale, bool wantSelectAll);
    void slotPrintScaleY(double scale, bool wantSelectAll);
    void slotPrintLockScaleXY(bool lock);
    void slotPrintLockOutSizeX(bool lock);
    void slotPrintLockOutSizeY(bool lock);
    void slotUnitResolution(EqvUnitResolution unit);
    void slotSetArchiveResComboBox(double res);
    void slotSetPrintFormatComboBox(QPointF sizeInches);
    void slotSetPresentationFormatComboBox(QPointF sizePixels);
    void slotSetWebFormatComboBox(double pixels);
    void slotSetAspectRatioPrintCheckBox(bool keep);
    void slotSetAspectRatioPresentationCheckBox(bool keep);
    void slotImageFormat(CFH_FileTypes format, EqvColorMode colorMode, int bitDepth, bool isHDR, bool isWithIR);
    void slotShowXYExchanged(bool exchanged);
    void slotOstrelFormatEdited(int index);

signals:
    void signalNameEdited(QString name);
    void signalBaseNameChanged(QString name);
    void signalDirEdited(QString dir);
    void signalButtonSelectDirClicked();
    void signalOutResDragged(double resolution);
    void signalInResDragged(double resolution);
    void signalOutResEdited(double resolution);
    void signalLockFilesizeToggled(bool lock);
    void signalDimensionEditStarted();
    void signalDimensionEditEnded();
    void signalInSizeXEdited(double value);
    void signalInSizeYEdited(double value);
    void signalScaleXEdited(double scale);
    void signalScaleYEdited(double scale);
    void signalOutSizeXEdited(double value);
    void signalOutSizeYEdited(double value);
    void signalLockScaleXYEdited(bool lock);
    void signalLockOutSizeXEdited(bool lock);
    void signalLockOutSizeYEdited(bool lock);
    void signalAspectRatioPrintChanged(bool keep, QPointF format);
    void signalOrientationPrintChanged(QPointF format);
    void signalAspectRatioPresentationChanged(bool keep, QPointF format);
    void signalUnitDimensionChanged(EqvUnitDimension unit);
    void signalUnitResolutionChanged(EqvUnitResolution unit);
    void signalPrintFormatChanged(QPointF format);
    void signalPresentationFormatChanged(QPointF format);
    void signalWebFormatChanged(double pixels);
    void signalImageFormatChanged(CFH_FileTypes format);
    void signalResetScanFrame();
    void signalResetAll();
    void signalSetParameter(CqvParameterSet set);
    void signalGetParameter(CqvParameterSet& set);
    void signalIptcRequested();
    void signalOstrelInputFormatChanged(CqvRotatedRectD area);

protected slots:
    void slotOstrelUnitDimensionEdited(int index);
    void slotUnitDimensionEdited(int index);
    void slotUnitResolutionEdited(int index);
    void slotArchiveResEdited(int index);
    void slotPrintFormatEdited(int index, bool fixAspectRatio);
    void slotPrintFormatEdited(int index) { slotPrintFormatEdited(index, true); }
    void slotPrintFormatSetPortrait(bool checked);
    void slotPrintFormatSetLandscape(bool checked);
    void slotPresentationFormatEdited(int index, bool fixAspectRatio);
    void slotPresentationFormatEdited(int index) { slotPresentationFormatEdited(index, true); }
    void slotWebFormatEdited(int index);
    void slotImageFormatEdited(int index);
    void slotKeepAspectRatioPrintChanged(int checked);
    void slotKeepAspectRatioPresentationChanged(int checked);
    void slotShowInWebBrowser();
    void slotResetPressed();
    void slotToggleExpert(bool expertLevel);
    void slotInResDragged();
    void slotInSizeXEdited(double value) { emit signalInSizeXEdited(value); }
    void slotInSizeYEdited(double value) { emit signalInSizeYEdited(value); }
    void slotOutSizeXEdited(double value) { emit signalOutSizeXEdited(value); }
    void slotOutSizeYEdited(double value) { emit signalOutSizeYEdited(value); }
    void slotScaleXEdited(double value) { emit signalScaleXEdited(value); }
    void slotScaleYEdited(double value) { emit signalScaleYEdited(value); }
    void slotLockScaleXYEdited(bool lock);
    void slotLockOutSizeXEdited(bool lock);
    void slotLockOutSizeYEdited(bool lock);
    void slotOnJPG2000OptionsClicked();
    void slotOnIPTCOptionsClicked() { emit signalIptcRequested(); }
    void slotEditNameChanged(QString name);
    void slotIsValidFilename(QString name);
    void slotOstrelScaleEdited(int value);
    void slotEditStarted() { emit signalDimensionEditStarted(); }
    void slotEditEnded() { emit signalDimensionEditEnded(); }
    void slotUpdateUIAndImageFromFilter(CqvParameterSet paramSet);
    void slotUpdateParameterInSaveMenu(CqvParameterSet& paramSet) { emit signalGetParameter(paramSet); }
    void slotAdjustOutSizeFields();

private:
    void connectControls();
    void disconnectControls();
    void applyVisibility();
    void resetFields();
    void updateSizeWarning();
    void updatePrintFormatToolTip();
    // The name as it will be saved: with the selected format's first extension.
    QString nameWithExtension(const QString& name) const;
    // A lock click is one dimension edit.
    void emitLockEdit(void (CqvFrameEditorUI::*signal)(bool), bool lock);
    // The print row's size turned by the orientation buttons and the X/Y exchange.
    QPointF orientedPrintSize(int index) const;
    void record(const QString& field, const QVariant& value, bool selected);
    void resetMembers();

    std::unique_ptr<Ui_FrameEditWidget> mUi;
    QPointer<QWidget> mWidget;
    std::vector<QMetaObject::Connection> mConnections;
    int mMode = 0;
    bool mXYExchanged = false;
    bool mExpertMode = false;
    double mArchiveBaseResolution = 0.0;
    std::vector<double> mResolutions;
    QPoint mScannerResolutions;
    double mOutputFileSize = 0.0;
    double mFullImageSize = 0.0;
    int mOutputPixelSize[2] = {0, 0};
    QStringList mWebFormatNames;
    QString mPrintToolTip;
    int mSizeDecimals = 2;
    CqvRectD mOstrelScanArea;
    bool mPortraitGuard = false;
    bool mLandscapeGuard = false;
    CqvParameterSaveMenuScanDimensions* mSettingsMenu = nullptr;
    CqvMovieHandler mMovieHandler;
    CqvHelpHandler mHelpHandler;
    bool mSlidersUpdate = true;
    bool mInResSliderBlocked = false;
    int mBeeps = 0;
    QHash<QString, QVariant> mShown;
    QHash<QString, bool> mSelected;
    QHash<QString, int> mPrints;
};
