#pragma once

#include "Base/qvParameterSet.h"
#include "Dialog/qvFrameEditorUI.h"
#include "Files/qvFileTypes.h"
#include "Image/qvColorMode.h"
#include "Image/qvRectT.h"
#include "Image/qvRotatedRectD.h"
#include "Image/qvSizeT.h"
#include "Options/qvFilterOptionsTypes.h"

#include <QtCore/QObject>
#include <QtCore/QPointF>
#include <QtCore/QString>

#include <functional>
#include <vector>

class QTimer;
class QWidget;

// The origin of a dimension edit: the panel refresh spares the field the user is typing in,
// and a rejected edit remembers its reason so that its field is reprinted selected.
enum EqvFrameEditReason : int
{
    EqvFrameEditReason_Program = 0,
    EqvFrameEditReason_Name = 1,
    EqvFrameEditReason_Dir = 2,
    EqvFrameEditReason_DirDialog = 3,
    EqvFrameEditReason_OutResSlider = 4,
    EqvFrameEditReason_InResSlider = 5,
    EqvFrameEditReason_OutRes = 6,
    EqvFrameEditReason_InSizeX = 7,
    EqvFrameEditReason_InSizeY = 8,
    EqvFrameEditReason_ScaleX = 9,
    EqvFrameEditReason_ScaleY = 10,
    EqvFrameEditReason_OutSizeX = 11,
    EqvFrameEditReason_OutSizeY = 12,
    EqvFrameEditReason_LockScaleXY = 13,
    EqvFrameEditReason_PrintFormat = 19,
    EqvFrameEditReason_PresentationFormat = 20,
    EqvFrameEditReason_WebFormat = 21,
    EqvFrameEditReason_KeepAspectPrint = 22,
    EqvFrameEditReason_KeepAspectPresentation = 23,
    EqvFrameEditReason_OrientationPrint = 24,
    EqvFrameEditReason_Area = 25
};

// The model behind the frame editor's panel: the front frame's area (inches), input size,
// output resolution, scale, output size, locks and output formats, kept consistent
// (output size = input size x scale per axis) and within the scanner's limits. Every change
// runs as one transaction: save, apply under the locks, fit the area to the input size,
// validate (restoring the saved state when a limit breaks), report the changes and refresh
// the panel except the field being typed in. Lives on the main thread, without Qt parent,
// as a member of the preview area.
class CqvFrameEditor : public QObject
{
    Q_OBJECT

public:
    // A length in unit 0 inch, 1 cm, 2 mm, 3 pica, 4 point or 5 pixel (at `dpi`, 0 for a dpi of 0)
    // in inches; 0 for any other unit.
    static double unitToInch(double value, int unit, double dpi);
    CqvFrameEditor();
    ~CqvFrameEditor() override;

    // Stops every pending refresh, drops the panel and returns every value to its start.
    void reset();
    // The output width and height locks, each told to the panel.
    void setBothOutputLocks(bool lockX, bool lockY);
    bool isOutputWidthLocked() const { return mLockOutSizeX; }
    bool isOutputHeightLocked() const { return mLockOutSizeY; }
    // Takes the panel (owning it; a previous one is deleted) and shows the current values.
    void setUI(CqvFrameEditorUI* panel);
    QWidget* createWidget();
    void setUIMode(int mode, bool resetFields);
    // The panel's mode, -1 without a panel.
    int uiMode() const;
    void setResolutions(const std::vector<double>& resolutions);
    void setScannerResolutions(int optical, int full);
    void setMaximumArea(const CqvRectD& area);
    void setAreaInchesUnchecked(const CqvRotatedRectD& area, bool validate);
    // A step of the preview's resize drag; `final` at the release. Corners 1 to 4 from the
    // top left clockwise, edges 1 top, 2 right, 3 bottom, 4 left, 0 none.
    void resizeAreaInches(const CqvRotatedRectD& area, int corner, int edge, bool final);
    void setNameQuietly(const QString& name);
    // Fires a pending panel refresh at once.
    void flushScheduledUpdateUI();
    // Runs a pending panel refresh now, for the values the editor holds at this moment.
    void settleScheduledUpdateUI();
    double maximumResolution() const { return mResolutions.empty() ? 0.0 : mResolutions.back(); }
    CqvSizeD scale() const { return CqvSizeD(mScaleX, mScaleY); }
    EqvUnitDimension unitDimension() const { return mUnitDimension; }
    int getUnit() const { return int(mUnitDimension); }
    // The output resolutions across and down: the output resolution times each scale.
    CqvSizeD getResolution() const { return CqvSizeD(mScaleX * mOutResDPI, mScaleY * mOutResDPI); }
    bool isKeepAspectRatioPresentation() const { return mKeepAspectRatioPresentation; }

signals:
    void signalNameChanged(QString name);
    void signalBaseNameChanged(QString name);
    void signalDirectoryChanged(QString directory);
    void signalDimensionEditStarted();
    void signalDimensionEditEnded();
    void signalIptcRequested();
    void signalOutResDPIChanged(double resDPI);
    void signalColorModeChanged();
    // 500 ms after the last area change, only while a panel is attached.
    void signalDimensionsChanged();
    void signalAreaInchesChanged(CqvRotatedRectD area);
    void signalScaleChanged(CqvSizeD scale);
    void signalLockScaleXYChanged(bool lock);
    void signalLockOutSizeXChanged(bool lock);
    void signalLockOutSizeYChanged(bool lock);
    void signalImageFormatChanged(CFH_FileTypes format);
    void signalResetScanFrameFromUI();
    void signalResetAll();
    void signalUnitChanged();
    void signalScanFrameDimensionChanged();

public slots:
    void slotSetSilent(bool isSilent) { mSilent = isSilent; }
    void slotSetSkipUpdateScanFrame(bool skip) { mSkipUpdateScanFrame = skip; }
    void slotSetScanType(EqvColorMode colorMode, int bitDepth, bool isHDR, bool isWithIR);
    void slotSetName(QString name);
    void slotSetDirectory(QString name);
    void slotSetOutResDPI(double resDPI, bool silently = false);
    void slotSetAreaInches(CqvRotatedRectD areaInches);
    void slotSetAreaInchesAndScaleIgnoringLocks(CqvRotatedRectD areaInches, CqvSizeD scale);
    void slotSetScale(CqvSizeD scale, bool silently = false);
    void slotSetLockScaleXY(bool lock);
    void slotSetLockOutSizeX(bool lock);
    void slotSetLockOutSizeY(bool lock);
    void slotSetUnitDimension(EqvUnitDimension unit);
    void slotSetUnitResolution(EqvUnitResolution unit) { slotSetUnitResolutionFromUI(unit); }
    void slotSetImageFormat(CFH_FileTypes imageFormat);
    void slotShowXYExchanged(bool wantExchanged, bool forceUpdate = false);
    // Descreening of an image file works on the file's own pixels: the scale becomes 1, as an
    // entry of 100 % in the scale fields makes it.
    void slotDescreeningTriggered();

protected slots:
    void slotSetNameFromUI(QString name);
    void slotSetDirFromUI(QString name);
    void slotSelectDirFromUI();
    void slotSetOutResDPIFromSldUI(double resDPI);
    void slotSetOutResDPIFromInResSldUI(double resDPI);
    void slotSetOutResUnitsFromEditUI(double resUnits);
    void slotSetInSizeUnitsXFromUI(double sizeUnits);
    void slotSetInSizeUnitsYFromUI(double sizeUnits);
    void slotSetScaleXFromUI(double scale);
    void slotSetScaleYFromUI(double scale);
    void slotSetOutSizeUnitsXFromUI(double sizeUnits);
    void slotSetOutSizeUnitsYFromUI(double sizeUnits);
    void slotSetLockScaleXYFromUI(bool lock);
    void slotSetLockOutSizeXFromUI(bool lock) { slotSetLockOutSizeX(lock); }
    void slotSetLockOutSizeYFromUI(bool lock) { slotSetLockOutSizeY(lock); }
    void slotSetAspectRatioPrintFromUI(bool keepAspectRatio, QPointF printFormat);
    void slotSetOrientationPrintFromUI(QPointF printFormat);
    void slotSetAspectRatioPresentationFromUI(bool keepAspectRatio, QPointF presFormat);
    void slotSetUnitDimensionFromUI(EqvUnitDimension unit);
    void slotSetUnitResolutionFromUI(EqvUnitResolution unit);
    void slotSetImageFormatFromUI(CFH_FileTypes imageFormat);
    void slotSetPrintFormatFromUI(QPointF printFormat);
    void slotSetPresentationFormatFromUI(QPointF presFormat);
    void slotSetWebFormatFromUI(double webFormat);
    void slotScheduledRequestUpdateScanFrame() { emit signalDimensionsChanged(); }
    void slotScheduledUpdateUI();

public slots:
    // The frame's dimension settings in and out of a parameter set (fourteen keys).
    void slotSetParameter(CqvParameterSet paramSet);
    void slotGetParameter(CqvParameterSet& paramSet);

private:
    struct SqvSaved
    {
        double outRes = 0.0;
        CqvRotatedRectD area;
        CqvSizeD scale;
        bool lockScaleXY = true;
        bool lockOutSizeX = false;
        bool lockOutSizeY = false;
    };
    SqvSaved saveState() const;
    // The transaction around `change`: fit, validation (when asked), change report (unless
    // silent) and the panel refresh when accepted. True when the state was rejected.
    bool transaction(int reason, bool validate, bool silently, const std::function<void()>& change);
    void fitAreaToInputSize();
    bool validateOrRevert(double oldOutRes, const CqvRotatedRectD& oldArea, const CqvSizeD& oldScale, int reason);
    void reportChanges(const SqvSaved& old);

    // Core setters: one quantity each, keeping output size = input size x scale on its axis.
    void setInSizeX(double v);
    void setInSizeY(double v);
    void setScaleX(double s);
    void setScaleY(double s);
    void setOutSizeX(double v);
    void setOutSizeY(double v);
    void coupleScales(int reason);

    bool editInSizeX(double v, int reason);
    bool editInSizeY(double v, int reason);
    bool editScaleX(double s, int reason);
    bool editScaleY(double s, int reason);
    bool editOutSizeX(double v, int reason, bool force);
    bool editOutSizeY(double v, int reason, bool force);
    void applyScale(const CqvSizeD& scale, int reason, bool silently);
    void applyOutResDPI(double dpi, int reason, bool silently);
    void setLockScaleXY(bool lock, int reason);
    void applyAreaInches(const CqvRotatedRectD& area, int reason, bool validate);
    void applyAreaAndScale(const CqvRotatedRectD& area, const CqvSizeD& scale, int reason);
    void applyResizedArea(const CqvRotatedRectD& area, int corner, int edge, int reason);
    void setOutResFromUnits(double value, int reason);

    // Output formats.
    void setPrintFormat(const QPointF& format, int reason);
    void setPresentationFormat(const QPointF& format);
    void setWebFormat(double pixels);
    void setKeepAspectRatioPrint(bool keep, const QPointF& format, int reason);
    void setKeepAspectRatioPresentation(bool keep, const QPointF& format, int reason);
    void setOrientationPrint(const QPointF& format, int reason);
    // The constant-area fit of the frame to a format's aspect ratio.
    void fitToAspect(const QPointF& format, int reason);
    void applyFormatsFromParameterSet(const CqvParameterSet& set);
    void writeFormatsToParameterSet(CqvParameterSet& set) const;
    void applyUnitDimension(EqvUnitDimension unit, int reason);

    // Panel.
    void connectUI();
    void disconnectUI();
    void updateUI(int reason);
    // Whether a field of `fieldReason` is printed in a refresh for `reason`, and then whether
    // it is printed selected (which clears the pending reason).
    bool printsField(int reason, int fieldReason) const;
    bool takeSelectAll(int fieldReason);
    // The panel refresh's printers, each sparing its field for its own reason (updateUI).
    void printDir(int reason);
    void updateInResSlider(int reason);
    void printOutRes(int reason);
    void printPresentationFormat();
    void printInSizeX(int reason);
    void printInSizeY(int reason);
    void printOutSizeX(int reason);
    void printOutSizeY(int reason);
    void printOutSizeFields(bool selectX, bool selectY);
    void printFileSize();
    double effectiveResolution() const;

    bool mInitialised = false;
    bool mSilent = false;
    bool mSkipUpdateScanFrame = false;
    CqvFrameEditorUI* mPanel = nullptr;
    CqvRectD mMaximumArea;
    std::vector<double> mResolutions;
    int mOpticalResolution = 0;
    int mFullResolution = 0;
    EqvColorMode mColorMode = EqvColorMode(3);
    int mBitDepth = 16;
    bool mIsHDR = false;
    bool mIsWithIR = false;
    QString mName;
    QString mDirectory;
    double mOutResDPI = 0.0;
    CqvRotatedRectD mAreaInches;
    double mInSizeX = 0.0;
    double mInSizeY = 0.0;
    double mScaleX = 1.0;
    double mScaleY = 1.0;
    double mOutSizeX = 0.0;
    double mOutSizeY = 0.0;
    QPointF mPrintFormat;
    QPointF mPresentationFormat;
    double mWebFormat = 0.0;
    bool mKeepAspectRatioPrint = false;
    bool mKeepAspectRatioPresentation = false;
    bool mLockScaleXY = true;
    bool mLockOutSizeX = false;
    bool mLockOutSizeY = false;
    EqvUnitDimension mUnitDimension = EqvUnitDimension_Inch;
    EqvUnitResolution mUnitResolution = EqvUnitResolution_PerInch;
    CFH_FileTypes mImageFormat = CFH_TIFF;
    bool mXYExchanged = false;
    bool mSettingOutResFromFormat = false;
    int mPendingReason = 0;
    QTimer* mUIUpdateTimer = nullptr;
    QTimer* mScanFrameTimer = nullptr;
    bool mEmitOutResImmediately = true;
    bool mOutResChangePending = false;
};
