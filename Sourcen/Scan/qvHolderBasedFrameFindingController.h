#pragma once

#include "Scan/qvBaseFrameFindingController.h"
#include "Scan/qvHolderCoordinates.h"

#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <QtGui/QTransform>

#include <functional>

class CqvBitmapHead;
class CqvHolderBasedFrameFinder;
class CqvHolderBasedFrameFindingSetupThread;

// How a raw image file lies relative to the scanner bed: the holder geometry (mm on the bed)
// mapped through `holderToImage` lands in the image's own millimetres.
struct SqvRawImageTransform
{
    QTransform holderToImage;
    int quarterTurns = 0;
    // -1 when the image is mirrored relative to the bed after its turns, else 1
    int mirrorSign = 1;
};

// Finds the frames when a known film holder lies on the scanner: the holder's positions,
// corrected from its reference marks where it has them, are searched by one finder each on a
// pool of threads, and the results are delivered in position order.
class CqvHolderBasedFrameFindingController : public CqvBaseFrameFindingController
{
    Q_OBJECT

public:
    // The actions of the preview window that run this controller.
    enum EqvAction
    {
        eqvActionSlide = 1,
        eqvActionFilmStrip = 3,
        eqvActionSlide6cm = 7,
        eqvActionDia4x5 = 12
    };

    // The developer analysis mode: the environment variable "QMR_FF_ANALYSIS" reads "1" and Ctrl
    // is held.
    static bool analysisModeRequested(const QByteArray& environmentValue, Qt::KeyboardModifiers modifiers);

    // Shows the progress dialog; the bitmap set-up starts (on a thread of its own) from the
    // event loop, after construction, the search follows when the bitmaps are ready, and the
    // controller deletes itself after delivering.
    CqvHolderBasedFrameFindingController(CqvPreviewUI* previewUI, CqvFilmHolder* filmHolder, int action, int scannerId);
    ~CqvHolderBasedFrameFindingController() override;

    bool usesHolderBasedFinders() const override { return true; }
    // A run of the analysis window: the bitmaps are prepared again on a thread of their own with
    // the window's settings, then the analysing finders run.
    void runAnalysis() override;
    void startFrameFinding() override;
    CqvHolderBasedFFAlgorithmSettings* getAlgorithmSettings() const override { return m_algorithmSettings.get(); }
    bool prepareAnalysisBitmaps() override;
    void runFrameFinding() override;
    void startFrameFindingWithAnalysis() override;
    void finishFrameFinding() override;
    void resetResults() override;
    // In raw-file mode the holder geometry also follows the current image file's crop, turns
    // and mirror, read from its maker note.
    void setVisibleArea(const CqvRectD& areaInches) override;
    CqvSizeT<double> getReferenceMarkSize() const;

    // The finders running at once on `processors` logical processors: one fewer above 7.
    static int finderPoolSize(int processors);
    // The processor count the pool is sized from; the tests set their own.
    static void setProcessorCountSource(std::function<int()> source);

    // The transform recorded in a raw image's maker note (scan area, orientation flags, size);
    // an image without maker note gives the plain transform.
    static SqvRawImageTransform rawImageTransform(const CqvBitmapHead& head);

    // ---- services of the holder geometry ----
    CqvFrameRectList getHolderFrames() const;
    CqvFrameRectList getCorrectedFrames() const;
    int getPartCount() const;
    bool usesReferencePoints() const;
    bool isReferencePointSearchValid(int part) const;
    QString getReferenceMessage() const { return m_referenceMessage; }
    CqvFrameRectF getReferenceSearchArea(int part) const;
    QPoint getReferenceOffset(int part) const;
    // The marks found for the part, in pixels of the analysed bitmap.
    QList<QPoint> getFoundReferencePoints(int part) const;
    // The part's bright/dark search mask as a grey image (bright 255), in pixels of the analysed
    // bitmap; null without search data.
    QImage getReferenceSearchImage(int part) const;
    bool hasReferenceSearchData(int part) const;
    // 0 none, 1 ellipse, 2 and 3 corner marks, 4 rectangle
    int getReferencePointKind() const;
    bool getExtendedFlag() const;
    bool isAnalysisGammaActive() const;
    QList<CqvFrameRectF> getQueuedPositions() const;
    int getRunningFinders() const;

    // The visible area can hold the holder's positions (message boxes say why not).
    bool checkVisibleArea();
    // A holder lies on the scanner: one of its test areas is not brighter than an empty position.
    bool isTargetPresent() const;

    // ---- the analysis window ----
    // The window closes (from its destructor): the geometry is kept under "HBFFAnalyzeWindow"
    // and frame finding completes as without the window, once nothing runs any more.
    void analyseWindowClosed(const QRect& geometry);

signals:
    void signalRaiseWarningMessage(QString messageType, QString messageHead, QString messageDetail, bool withPrescanOption);
    void signalIT8FrameFindingFinished(QVector<CqvRotatedRectD> detectedRects);

private slots:
    void slotAllFrameFinderFinished(int holderPositionNumber, QVector<CqvRotatedRectD> detectedRects);
    void slotBitmapSetupComplete();
    void slotAnalysisBitmapSetupComplete();
    // Starts the set-up thread of the first search (queued from the constructor).
    void startBitmapSetup();

protected:
    // The finder of one position, by holder kind (the tests give their own).
    virtual CqvHolderBasedFrameFinder* createFinder(const CqvFrameRectF& rect, int position, int part);
    // The analysing finder of one position, which keeps what the analysis view draws.
    virtual CqvHolderBasedFrameFinder* createAnalysingFinder(const CqvFrameRectF& rect, int position, int part);

private:
    void prepareHolderAreas();
    void raisePlacementWarning();
    void fillQueue();
    void launchNextFinder();
    void launchNextAnalysingFinder();
    void launchFinder(bool analysing);
    // The resolution of the analysed bitmap over that of the whole-prescan copy the marks were
    // searched on; 1 when either is missing or they agree.
    double referenceScale() const;

    bool m_finished = false;
    int m_action = 0;
    std::unique_ptr<CqvHolderBasedFFAlgorithmSettings> m_algorithmSettings;
    CqvFrameRectList m_holderAreas;
    CqvFrameRectList m_queue;
    mutable QMutex m_queueMutex;
    mutable QMutex m_counterMutex;
    int m_runningFinders = 0;
    int m_lastPosition = -1;
    QList<QPair<int, QVector<CqvRotatedRectD>>> m_results;
    QString m_referenceMessage;
    SqvAnalysisImage m_prescanCopyImage;
    // an analysis set-up thread prepares the bitmaps
    bool m_analysisSetupRunning = false;
    // the holder position the window chose for the run, -1 for all
    int m_analysisPosition = -1;
};
