#pragma once

#include "Image/qvRectT.h"
#include "Image/qvRotatedRectD.h"
#include "Scan/qvAnalysisImage.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtCore/QVector>

#include <atomic>
#include <memory>

class CqvBitmapBase;
class CqvFFAnalyseWindow;
class CqvFilmHolder;
class CqvHolderBasedFFAlgorithmSettings;
class CqvPreviewArea;
class CqvPreviewUI;
class CqvScanFrame;
class QDialog;
class QLabel;

// The common part of the frame-finding controllers: one controller per run on the current
// prescan. It prepares the 8-bit grey analysis image of the visible area, holds the search
// state the finders read from their threads (conversions, the film holder, the cancel flag),
// shows the progress dialog and hands the found frames, in inches, to the preview window.
class CqvBaseFrameFindingController : public QObject
{
    Q_OBJECT

public:
    CqvBaseFrameFindingController(CqvPreviewUI* previewUI, CqvFilmHolder* filmHolder, int scannerId);
    // Without a preview window (the raw-file controller).
    explicit CqvBaseFrameFindingController(CqvFilmHolder* filmHolder);
    ~CqvBaseFrameFindingController() override;

    virtual void startFrameFinding();
    virtual bool usesHolderBasedFinders() const { return false; }
    virtual void runAnalysis();
    virtual CqvHolderBasedFFAlgorithmSettings* getAlgorithmSettings() const { return nullptr; }
    // The origin of the analysed bitmap in its own pixels.
    virtual QPoint getOriginInPixels() const;
    // Takes the visible part of the prescan (or of the high-resolution preview) as the bitmap to
    // analyse and, outside analysis mode, prepares the analysis image from it.
    virtual void initBitmapsToAnalyse();
    virtual int getFrameOrientation() const;
    virtual bool prepareAnalysisBitmaps();
    virtual bool usesAnalysisGamma() const { return true; }
    virtual void runFrameFinding() = 0;
    virtual void startFrameFindingWithAnalysis() = 0;
    virtual void finishFrameFinding() = 0;
    virtual void resetResults() { m_resultsDelivered = false; }
    virtual void setVisibleArea(const CqvRectD& areaInches);

    // ---- services to the finders (read-only while a search runs) ----
    CqvFilmHolder* getFilmHolder() const { return m_filmHolder; }
    const std::atomic<bool>* getCancelFlag() const { return &m_cancelRequested; }
    bool isCancelRequested() const { return m_cancelRequested.load(); }
    const CqvBitmapBase* getBitmapToAnalyse() const { return m_bitmapToAnalyse.get(); }
    const CqvBitmapBase* getAnalysisBitmap() const { return m_analysisBitmap.get(); }
    const SqvAnalysisImage* getAnalysisImage() const { return &m_analysisImage; }
    const SqvObjectDetectionParameters* getDetectionParameters() const { return &m_detectionParameters; }
    bool isFilmScanner() const { return m_filmScanner; }
    int getHiResPrescanFactor() const { return m_hiResPrescanFactor; }
    void setAnalysisGammaValue(double gamma) { m_analysisGamma = gamma; }
    double getAnalysisGamma() const { return m_analysisGamma; }
    double getResolutionX() const;
    double getResolutionY() const;
    double getPixelsPerMmX() const { return m_pixelsPerMmX; }
    double getPixelsPerMmY() const { return m_pixelsPerMmY; }
    // Millimetres to the nearest pixel, halves away from zero.
    int mmToPixelsX(double mm) const;
    int mmToPixelsY(double mm) const;
    double pixelsToMmX(int pixels) const;
    double pixelsToMmY(int pixels) const;
    // The analysis bitmap's place in millimetres; all zero without one.
    CqvRectD getAnalysisRectMm() const;
    // A rectangle in mm to pixels of the analysis bitmap (relative to its top-left), corners
    // ordered.
    CqvRect mmRectToPixelRect(const CqvRectT<float>& mm) const;
    CqvSizeT<int> getHolderImageSize() const;
    bool isFilmStripHolder() const;
    bool isSlideHolderType() const;
    bool isHolderTypeTwo() const;
    bool filmStripReferenceFound() const;
    bool modelPropertyA() const;
    bool modelPropertyB() const;
    bool modelPropertyC() const;
    bool isAnalysisMode() const { return m_analysisMode; }
    // The analysis window while it is open (only the holder-based controller makes one).
    CqvFFAnalyseWindow* getAnalyseWindow() const { return m_analyseWindow; }
    CqvPreviewUI* getPreviewUI() const { return m_previewUI; }
    CqvScanFrame* getTemplateFrame() const { return m_templateFrame.get(); }

    // IT8 calibration: no progress dialog.
    void setIT8Mode(bool on) { m_it8Mode = on; }
    bool isIT8Mode() const { return m_it8Mode; }

    // ---- search state ----
    // Before every search: the holder's kind and the frame sizes to look for (the medium
    // formats' lengths when only the width is known).
    void initSearchState();
    void resetSearchState();

    // ---- delivery ----
    // Logs, applies the outset option and hands the rectangles (relative to the analysed area)
    // to the preview window, which makes the scan frames.
    void deliverResults(QVector<CqvRotatedRectD> rects);
    // Makes the rectangle absolute (moved by the visible area's top-left) and applies the
    // outset option; a rectangle that the outset would push out of the visible area gets a
    // smaller outset and the preview window says so.
    void applyOutset(CqvRotatedRectD& rect, const CqvRectD& visibleArea);
    // Grows by x (a share of the longer side, on every side); x is lowered by 0.01 until the
    // rectangle fits into the area. False when the requested x did not fit at once.
    static bool growRectWithinArea(CqvRotatedRectD& rect, double x, const CqvRectD& area);
    // Shrinks by -x once; false (and unchanged) when the result does not lie in the area.
    static bool shrinkRectWithinArea(CqvRotatedRectD& rect, double x, const CqvRectD& area);

    // ---- progress ----
    void showProgressDialog(bool initial);
    void closeProgressDialog();
    QDialog* getProgressDialog() const;
    QLabel* getProgressLabel() const;

    // ---- waiting for the high-resolution preview ----
    // Sets up the bitmaps: at once when no high-resolution preview is asked for or it is there,
    // else after polling for it from a timer every 100 ms (at most 101 times, or until a cancel),
    // the window staying live. Emits signalBitmapSetupComplete when the bitmaps are ready.
    void setUpBitmapsWhenReady();
    bool isWaitingForHiRes() const { return m_hiResTimer.isActive(); }

signals:
    void signalFrameFindingFinished();
    void signalWaitingForHiResData(bool startWaiting);
    void signalBitmapSetupComplete();
    void signalOneFrameFinderFinished();

public slots:
    void slotBreakSearching();

private slots:
    void slotWaitingForHiResData(bool startWaiting);
    void slotPollHiResPreview();

protected:
    // The preview area's high-resolution preview, a copy owned by the caller; null while it is
    // not there. It is loading while the preview area's high-resolution prescan runs.
    virtual CqvBitmapBase* takeHiResPreview();
    virtual bool isHiResPreviewLoading() const;
    // Sets up the bitmaps from the high-resolution preview (taken over) or, without one, from
    // the prescan block of the visible area.
    void initBitmapsFrom(CqvBitmapBase* hiRes);
    // Analysis gamma, then 8-bit grey (a pixel type the grey conversion does not take stays).
    void convertToAnalysisGrey(std::unique_ptr<CqvBitmapBase>& bitmap) const;
    bool fillAnalysisImage(const CqvBitmapBase* bitmap);
    // False (and `into` unchanged) for a bitmap that is not 8-bit grey or too large.
    bool fillAnalysisImage(const CqvBitmapBase* bitmap, SqvAnalysisImage& into) const;
    void setProgressText(const QString& text);

    bool m_initialised = false;
    std::atomic<bool> m_cancelRequested {false};
    bool m_analysisMode = false;
    CqvPreviewUI* m_previewUI = nullptr;
    int m_scannerId = 0;
    CqvFilmHolder* m_filmHolder = nullptr;
    int m_hiResPrescanFactor = 1;
    bool m_it8Mode = false;
    QPointer<QDialog> m_progressDialog;
    std::unique_ptr<CqvBitmapBase> m_bitmapToAnalyse;
    std::unique_ptr<CqvBitmapBase> m_analysisBitmap;
    std::unique_ptr<CqvBitmapBase> m_fullPrescanCopy;
    std::unique_ptr<CqvScanFrame> m_templateFrame;
    bool m_resultsDelivered = false;
    SqvObjectDetectionParameters m_detectionParameters;
    SqvAnalysisImage m_analysisImage;
    double m_pixelsPerMmX = 0.0;
    double m_pixelsPerMmY = 0.0;
    bool m_filmScanner = false;
    QPointer<QLabel> m_progressLabel;
    double m_analysisGamma = 5.0;
    CqvFFAnalyseWindow* m_analyseWindow = nullptr;

private:
    void init();
    static CqvScanFrame* createTemplateFrame(const CqvScanFrame& front);
    // When only a zoomed part is visible and the holder's reference search areas lie on the
    // prescan: the whole prescan (the high-resolution preview when there is one, else the
    // overview the preview area kept on zooming in), with its resolution and its place in inches.
    void makeFullPrescanCopy(CqvPreviewArea& area, std::unique_ptr<CqvBitmapBase> hiRes);

    QTimer m_hiResTimer;
    int m_hiResPolls = 0;
};
