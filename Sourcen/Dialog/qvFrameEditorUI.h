#pragma once

#include "Base/qvParameterSet.h"
#include "Files/qvFileTypes.h"
#include "Image/qvColorMode.h"
#include "Image/qvRectT.h"
#include "Image/qvRotatedRectD.h"
#include "Options/qvFilterOptionsTypes.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QPointF>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

// Resolution unit of the frame editor's panel.
enum EqvUnitResolution : int
{
    EqvUnitResolution_PerInch = 0,
    EqvUnitResolution_PerCm = 1
};
Q_DECLARE_METATYPE(EqvUnitResolution)

// The controller of the frame editor's panel: it shows what the frame editor prints into it
// and turns the user's edits into signals for the editor. It never changes a frame itself.
// The panel widget holds the name, folder, resolution, size and scale fields and the file
// size; every other value the editor prints is kept here until a fuller panel shows it.
class CqvFrameEditorUI : public QObject
{
    Q_OBJECT

public:
    CqvFrameEditorUI();
    ~CqvFrameEditorUI() override;

    // Builds the panel widget (the caller docks and owns it) with the values printed so far.
    QWidget* createWidget();
    void setMode(int mode, bool resetFields);
    int mode() const { return mMode; }
    void setResolutions(const std::vector<double>& resolutions) { mResolutions = resolutions; }
    void setScannerResolutions(int optical, int full);
    void setOstrelScanArea(const CqvRectD& area) { mOstrelScanArea = area; }
    // Milliseconds before the editor renews the scan frame, and before it renews the panel
    // after a rejected edit.
    static int scanFrameUpdateDelay() { return 500; }
    static int uiUpdateDelay() { return 2000; }
    void beep();
    void printOutSizeX(double value, bool wantSelectAll);
    void printOutSizeY(double value, bool wantSelectAll);
    void setInSizeXDecimals(int decimals) { mDecimals[0] = decimals; }
    void setInSizeYDecimals(int decimals) { mDecimals[1] = decimals; }
    void setOutSizeXDecimals(int decimals) { mDecimals[2] = decimals; }
    void setOutSizeYDecimals(int decimals) { mDecimals[3] = decimals; }
    void printFileSize(double mebibytes);
    void setOutputFileSize(double bytes) { mOutputFileSize = bytes; }
    void setFullImageSize(double bytes) { mFullImageSize = bytes; }
    void setOutputPixelSize(int width, int height);
    void setArchiveResComboBoxSilently(double res) { record(QStringLiteral("archiveRes"), res, false); }
    void setOutResSldSilently(double valueDPI) { record(QStringLiteral("outResSlider"), valueDPI, false); }
    void setResolutionSlidersUpdatesEnabled(bool enabled) { mSlidersUpdate = enabled; }
    void blockInResSliderSignals(bool block) { mInResSliderBlocked = block; }
    bool isInResSliderBlocked() const { return mInResSliderBlocked; }
    void setOrientationButtonsEnabled(bool enabled) { record(QStringLiteral("orientationButtons"), enabled, false); }
    void selectUnitDimension(EqvUnitDimension unit) { record(QStringLiteral("unitDimension"), int(unit), false); }
    void printOstrelInputSize(double width, double height, double pixelsPerInch);
    // The custom print row follows the output resolution.
    void updateCustomPrintText() { ++mPrints[QStringLiteral("customPrintText")]; }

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
    void slotSetInResSld(double resolution);
    void slotPrintOutRes(double resolution, bool wantSelectAll);
    void slotPrintInSizeX(double value, bool wantSelectAll);
    void slotPrintInSizeY(double value, bool wantSelectAll);
    void slotPrintScaleX(double scale, bool wantSelectAll);
    void slotPrintScaleY(double scale, bool wantSelectAll);
    void slotPrintLockScaleXY(bool lock) { record(QStringLiteral("lockScaleXY"), lock, false); }
    void slotPrintLockOutSizeX(bool lock) { record(QStringLiteral("lockOutSizeX"), lock, false); }
    void slotPrintLockOutSizeY(bool lock) { record(QStringLiteral("lockOutSizeY"), lock, false); }
    void slotUnitResolution(EqvUnitResolution unit) { record(QStringLiteral("unitResolution"), int(unit), false); }
    void slotSetPrintFormatComboBox(QPointF sizeInches) { record(QStringLiteral("printFormat"), sizeInches, false); }
    void slotSetPresentationFormatComboBox(QPointF sizePixels)
    {
        record(QStringLiteral("presentationFormat"), sizePixels, false);
    }
    void slotSetWebFormatComboBox(double pixels) { record(QStringLiteral("webFormat"), pixels, false); }
    void slotSetAspectRatioPrintCheckBox(bool keep) { record(QStringLiteral("keepAspectPrint"), keep, false); }
    void slotSetAspectRatioPresentationCheckBox(bool keep)
    {
        record(QStringLiteral("keepAspectPresentation"), keep, false);
    }
    void slotImageFormat(CFH_FileTypes format, EqvColorMode colorMode, int bitDepth, bool isHDR, bool isWithIR);
    void slotShowXYExchanged(bool exchanged) { record(QStringLiteral("xyExchanged"), exchanged, false); }

signals:
    void signalNameEdited(QString name);
    void signalBaseNameChanged(QString name);
    void signalDirEdited(QString dir);
    void signalButtonSelectDirClicked();
    void signalDimensionEditStarted();
    void signalDimensionEditEnded();
    void signalOutResDragged(double resolution);
    void signalInResDragged(double resolution);
    void signalOutResEdited(double resolution);
    void signalInSizeXEdited(double value);
    void signalInSizeYEdited(double value);
    void signalScaleXEdited(double scale);
    void signalScaleYEdited(double scale);
    void signalOutSizeXEdited(double value);
    void signalOutSizeYEdited(double value);
    void signalLockScaleXYEdited(bool lock);
    void signalLockOutSizeXEdited(bool lock);
    void signalLockOutSizeYEdited(bool lock);
    void signalResetScanFrame();
    void signalResetAll();
    void signalAspectRatioPrintChanged(bool keep, QPointF format);
    void signalOrientationPrintChanged(QPointF format);
    void signalAspectRatioPresentationChanged(bool keep, QPointF format);
    void signalUnitDimensionChanged(EqvUnitDimension unit);
    void signalUnitResolutionChanged(EqvUnitResolution unit);
    void signalImageFormatChanged(CFH_FileTypes format);
    void signalPrintFormatChanged(QPointF format);
    void signalPresentationFormatChanged(QPointF format);
    void signalWebFormatChanged(double pixels);
    void signalSetParameter(CqvParameterSet set);
    void signalGetParameter(CqvParameterSet& set);
    void signalIptcRequested();
    void signalOstrelInputFormatChanged(CqvRotatedRectD area);

private:
    void record(const QString& field, const QVariant& value, bool selected);
    // Shows a number in a field of the widget (when built) with the field's decimals.
    void printNumber(const QString& field, double value, int decimals, bool wantSelectAll);
    QLineEdit* addEdit(const QString& field, const QString& label, const QString& toolTip,
        void (CqvFrameEditorUI::*edited)(double));

    int mMode = 0;
    std::vector<double> mResolutions;
    double mArchiveBaseResolution = 0.0;
    CqvRectD mOstrelScanArea;
    int mDecimals[4] = {2, 2, 2, 2};
    double mOutputFileSize = 0.0;
    double mFullImageSize = 0.0;
    bool mSlidersUpdate = true;
    bool mInResSliderBlocked = false;
    int mBeeps = 0;
    QHash<QString, QVariant> mShown;
    QHash<QString, bool> mSelected;
    QHash<QString, int> mPrints;
    QPointer<QWidget> mWidget;
    QHash<QString, QLineEdit*> mEdits;
    QLabel* mFileSizeLabel = nullptr;
};
