#pragma once

#include "Base/qvParameterSet.h"
#include "Control/qvFilterActionRequest.h"
#include "Control/qvProcessList.h"
#include "Files/qvFileTypes.h"
#include "Image/qvArrayT.h"
#include "Image/qvBitmapBase.h"
#include "Image/qvColorMode.h"
#include "Image/qvPointT.h"
#include "Image/qvPolygonT.h"
#include "Image/qvRectT.h"
#include "Image/qvRotatedRectD.h"
#include "Image/qvSizeT.h"
#include "Preview/qvActionSnapshot.h"
#include "Preview/qvPaintBuffer.h"
#include "Preview/qvPreviewBitmapCache.h"
#include "Preview/qvPreviewRotation.h"
#include "Scan/qvDockWidgetContainer.h"
#include "Scanner/qvScannerHelper.h"
#include "Window/qvRoutewiseData.h"

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QPair>
#include <QtCore/QReadWriteLock>
#include <QtGui/QRegion>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QImage>
#include <QtGui/QPixmap>
#include <QtGui/QTransform>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CqvCollectBitmapThread;
class CqvControl;
class CqvFrameEditor;
class CqvMaskCloneTool;
class CqvPreviewActionList;
class CqvPreviewAreaNavigator;
class CqvPreviewAreaSettings;
class CqvPreviewAreaZoom;
class CqvPreviewManager;
class CqvStatusWidget;
class CqvPreviewMouseAction;
class CqvPreviewMouseAction_ResizeFrameAtEdge;
class CqvPreviewMouseTracker;
class CqvPreviewWidget;
class CqvXmlElement;
class CqvMaskBase;
class CqvNavigator;
class CqvDensitometer;
class CqvScanFrame;
class CqvHistoryModel;
class CqvUndoCommand_Base;
struct SqvCollectJob;
class QCursor;
class QWidget;
class QTimer;
class QUndoStack;
enum EqvCMSMonitorMatch : int;
class QColor;
class QPaintDevice;
class QPainter;

// One pending re-rendering of a block of the preview: the frames whose output for it has not
// come yet. A request is complete when the last of them reported.
struct SqvUpdateRequest
{
    int state = 1;
    // Preview pixels, right and bottom exclusive.
    CqvRect block;
    QList<const CqvScanFrame*> pendingFrames;

    // Drops the frames; the request counts as new again.
    void clear()
    {
        state = 1;
        pendingFrames.clear();
    }
};

// The model behind the preview of a prescan: the scan frames of the current source (one of
// them the front frame the user edits) and a hidden back frame over the whole visible area,
// the geometry of the preview in inches, and the connections between the front frame, its
// processing control and the back frame. The preview widget and the navigator draw what it
// holds; it lives on the main thread and owns its frames.
class CqvPreviewArea : public QObject
{
    Q_OBJECT

public:
    using ScanFrames = std::vector<CqvScanFrame*>;

    CqvPreviewArea();
    ~CqvPreviewArea() override;

    CqvPreviewArea(const CqvPreviewArea&) = delete;
    CqvPreviewArea& operator=(const CqvPreviewArea&) = delete;

    // ---- frame list and front-frame connections ----
    // Appends the frame (taken over) and makes it the front frame.
    void addScanFrame(CqvScanFrame* frame, bool silent);
    void appendScanFrame(CqvScanFrame* frame, bool silent);
    int activateScanFrame(CqvScanFrame* frame, bool repaint);
    // One copy of the template per area, named after the opened image file ("Image" for a scan),
    // numbered " 1", " 2", ... when there are several; a null template only frees the areas.
    void createScanFramesFromFrameFinding(QVector<CqvRotatedRectD>* areas, const CqvScanFrame* templateFrame);
    void connectFrontFrame(bool skipSignals);
    void connectFrontFrameSignals();
    void connectToFrontFrame();
    void disconnectFrontFrame();
    void disconnectFromFrontFrame();
    void createBackFrame();
    void deleteBackFrame();
    void connectBackFrameToFrontControl();
    void detachBackFrameFromFrontControl();
    int setHostFormatForAllFrames();
    size_t getScanFrameCount() const { return mScanFrames.size(); }
    ScanFrames::iterator getScanFramesBegin() { return mScanFrames.begin(); }

    // ---- accessors ----
    CqvScanFrame* getFrontFrame() const;
    size_t getFrontFrameIndex() const { return mFrontFrameIndex; }
    CqvScanFrame* getScanFrame(int index) const;
    size_t indexOfScanFrame(const CqvScanFrame* frame) const;
    ScanFrames::iterator getScanFrameIterator(int index);
    // The row of the frame's entry in the global frame list: the entry at the frame's position
    // among the current source's entries. -3 while the list switches its source, for a frame
    // of another area and when the source has fewer entries.
    int getGlobalFrameListIndex(const CqvScanFrame* frame) const;
    CqvScanFrame* getBackFrame() const { return mBackFrame; }

    // ---- the history of the front frame (qvPreviewAreaHistory.cpp) ----
    // The model the history view shows; each forwarder does nothing without it.
    CqvHistoryModel* getHistoryModel() const { return mHistoryModel; }
    // A pushed command joins the model (with trimming) as its newest entry, which the view
    // selects; null adds nothing.
    void addHistoryEntry(CqvUndoCommand_Base* command);
    void historyCommandApplied(CqvUndoCommand_Base* command);
    bool historyLastItemHasFilterName(int filterName) const;
    bool historyContainsFilterName(int filterName) const;
    void historyClearAndSelectLast();
    // The model shows that frame's stack, with the frame's thumbnail as "Original".
    void historySetFrame(CqvScanFrame* frame);
    void historySetOriginalThumbnail(const QImage& image);
    void historyUpdateLastItemThumbnail(CqvUndoCommand_Base* command);
    // The image shown for the current history entry, given or made from a bitmap (none: nothing).
    void setHistoryImage(const QImage& image);
    void setHistoryImageFrom(const CqvBitmapBase* bitmap);
    // The view selects the last entry of that filter name; nothing when the history has none.
    void selectHistoryEntryOfType(int filterName);
    // The view selects that row of the model.
    void selectHistoryRow(int row);
    // A frame's stack is cleared: the model is emptied when it shows that frame.
    void historyClearFrame(const CqvScanFrame* frame);
    // A frame goes: the model stops showing it.
    void historyForgetFrame(const CqvScanFrame* frame);
    // Switching all entries of a filter name (and those linked to a panel) off and on.
    void historySwitchOffFilterName(int filterName);
    void historySwitchOnFilterName(int filterName);
    void historySwitchOffLinkedFilterNames(int panelName);
    void historySwitchOnLinkedFilterNames(int panelName);
    // The history strip repainted: one row's cell, or every cell from a row on.
    void updateHistoryView(int row);
    void refreshHistoryView(int fromRow);
    // The history strip redrawn whole after the shown frame took other settings.
    void refreshHistoryModel();
    QString getSourceName() const { return mSourceName; }
    QString getSourceDirectory() const { return mSourceDirectory; }
    // The scan area, in inches from (0, 0), that the scanner description in the header of a
    // source of the global frame list gives; the zero rectangle without a description.
    CqvRectD getSourceScanArea(int sourceIndex) const;
    CqvScannerHelper& getScannerHelper() { return mScannerHelper; }
    const CqvScannerHelper& getScannerHelper() const { return mScannerHelper; }
    QList<double> getAllowedResolutions() const;
    std::vector<double> getScannerResolutions() const;
    // The default output resolution of a new frame: the second-highest scanner resolution (the
    // only one when there is one), at most 300 dpi; 300 dpi without a list.
    double getDefaultRes() const;
    CqvSizeT<int> getInBitmapSize() const { return mInBitmapSize; }
    void setInBitmapSize(const CqvSizeT<int>& size) { mInBitmapSize = size; }
    // The part of the preview bitmap that holds scan data.
    QRegion getInBitmapValidRegion() const;
    // ---- preview bitmaps (qvPreviewAreaInBitmaps.cpp) ----
    // Drops every preview bitmap, the regions and the pending update requests and makes a
    // white preview bitmap and document-feeder bitmap of the preview's size with the default
    // input gamma. The caller holds the bitmaps' mutexes.
    void createInBitmaps();
    // Merges one block into the preview at the rectangle's top-left; a resolution of (0, 0)
    // stands for the block's own. The rectangle is clipped to the bitmap and to the block's
    // own size first. Rows become valid once the strip below them (their filter border) has
    // arrived, or at the bitmap's last row; the frames then hear of the rectangle through
    // signalInBitmapBlockChanged. In document-feeder mode the block goes into the feeder's
    // bitmap and nothing is signalled. Nothing happens while the 100 % preview is shown.
    void setBitmapBlock(const CqvBitmapBase* block, const CqvRect& rect, const QPair<double, double>& resolution);
    // The high-resolution preview's block (inside it) scaled with Lanczos 3 to the whole preview
    // straight into the preview's rows: the pixels, header and signals that setBitmapBlock of
    // the scaled copy gives, without copying the block out or the result in. False where this
    // road does not serve (document-feeder mode, no preview of its size yet, another pixel type)
    // or the scaling fails, which may leave the preview partly written.
    bool setBitmapFromHiResBlock(const CqvRect& block);
    // The frames hear of preview rows that became valid; while the preview manager prescans
    // its queued overview entries for the global frame list the rows only renew the current
    // source's thumbnail there.
    void announceInBitmapBand(const CqvRect& band);
    // The preview fitted into the job list's thumbnail box, as the current source's thumbnail.
    void giveSourceThumbnailToFrameList();
    // Block copies with a border; null without the bitmap. Owned by the caller.
    CqvBitmapBase* getInBitmapBlock(const CqvRect& rect, int border) const;
    CqvBitmapBase* getIRBitmapBlock(const CqvRect& rect, int border) const;
    CqvBitmapBase* getDeepstackBitmapBlock(const CqvRect& rect, int border) const;
    CqvBitmapBase* getADFBitmapBlock(const CqvRect& rect, int border) const;
    CqvBitmapBase* getHiResBitmapBlock(const CqvRect& rect, int border) const;
    CqvBitmapBase* getOutBitmapBlock(const CqvRect& rect) const;
    bool hasInBitmap() const;
    bool hasInBitmapIR() const;
    bool hasInBitmapDeepstack() const;
    bool hasInBitmapHiRes() const;
    bool hasOutBitmap() const;
    QRegion getReceivedRegion() const;
    QRegion getADFRegion() const;
    QRegion getInBitmapHiResValidRegion() const;
    QRegion getCollectedRegion() const;
    // Whole bitmaps of the prescan, taken over: kept when their size is the preview's (the
    // infrared one not while the 100 % preview is shown), else deleted.
    void setInBitmapIR(CqvBitmapBase* bitmap);
    void setInBitmapDeepstack(CqvBitmapBase* bitmap);
    // A frame's out bitmap: 16-bit RGB of the preview bitmap's size, white (unprocessed)
    // outside image-file mode; null while the preview has no size. Owned by the caller.
    CqvBitmapBase* createFrameOutBitmap() const;
    // A copy of the front frame's exact-preview bitmap (its processed whole-frame result or its
    // scanned 100 % bitmap) for a worker thread; null without a front frame. Owned by the caller.
    CqvBitmapBase* copyFrontFrameBitmap(bool processed) const;
    // The frames whose output a change of the preview concerns: those whose area meets the
    // visible area.
    bool takesPartInPreview(const CqvScanFrame* frame) const;

    // ---- receiving the prescan (qvPreviewAreaPrescan.cpp) ----
    // The preview manager's announcements around a prescan process.
    void prescanStarted(int prescanFactor, const QSize& prescanSize);
    void prescan100Started() { prescanStarted(1, QSize()); }
    void prescanCancelled();
    void setADFMode(bool on) { mADFMode = on; }
    bool isBitmapComplete() const { return mBitmapComplete; }
    bool isHiResPrescanRunning() const { return mHiResPrescanRunning; }
    bool isPreview100PrescanRunning() const { return mPreview100PrescanRunning; }
    // Drops the preview bitmaps and makes them anew, white, with the display bitmap.
    void initBitmap(bool wantWhitePreview);

    // ---- update requests and display collection (qvPreviewAreaCollect.cpp) ----
    // A request that the frames under the block (and the back frame, unless a 100 % preview
    // exists) owe their output for it.
    void queueUpdateRequest(const CqvRect& block);
    // Replaces every pending request by one per rectangle of the region, owed by the front frame.
    void queueUpdateRequestsForRegion(const QRegion& region);
    // Ticks the frame off the requests inside the block (the block's bottom may come back
    // lowered). Tells whether a collection is needed and whether no request matched.
    void completeUpdateRequests(
        const CqvScanFrame* frame, CqvRect& block, bool& collectNeeded, bool& outsideRequests);
    // The caller holds the request mutex.
    void clearUpdateRequests();
    int pendingUpdateRequestCount() const;
    QList<SqvUpdateRequest> getUpdateRequests() const;
    bool repaintRect(const CqvRect& block, const CqvScanFrame* frame);
    // Queues the valid part of the region for the collect thread and starts it.
    void collectRegion(const QRegion& region, bool keepFrontFrame);
    // Assembles the display bitmap in the block: back frame, the other frames from last to
    // first, the front frame on top, each inside its outline. Runs on the collect thread.
    bool collectBlock(const CqvRect& block, bool keepFrontFrame);
    void collectNonFrontFrames(const CqvRect& block);
    bool collectBackFrameOutBitmap(const CqvRect& block);
    bool collectScanFrameOutBitmap(const CqvScanFrame* frame, const CqvRect& block, bool isFrontFrame);
    // The frame's outline in preview pixels.
    CqvPolygonD getFramePolygonPixels(const CqvScanFrame* frame) const;
    int pendingCollectJobCount() const;
    CqvCollectBitmapThread* getCollectThread() const { return mCollectThread; }
    CqvBitmapBase* cloneOutBitmap() const;

    // ---- auxiliary operations (qvPreviewAreaAuxiliary.cpp) ----
    // The front frame's bounding rectangle, widened by 3 % on each side unless exact, inside
    // the scan area; empty without a front frame.
    CqvRectD getFrontFrameAreaInches(bool exact) const;
    bool getFrontFrameOutputGeometry(CqvRectD& area, CqvPointD& pixelsPerInch, CqvSizeT<int>& size, bool exact) const;
    // What a 100 % prescan scans: the 100 % preview area inside the scan area, at the front
    // frame's scaled resolution, with its size in pixels. Every later copy from the front frame's
    // 100 % bitmap reads that area, so the bitmap must cover it and not merely the frame.
    // False without a front frame, a 100 % area or a resolution.
    bool getPreview100Geometry(CqvRectD& area, CqvSizeD& resolution, CqvSizeT<int>& size) const;
    CqvRectD clampToAreaInches(const CqvRectD& rect) const;
    CqvRectD clampToVisibleArea(const CqvRectD& rect) const;
    CqvPointT<int> clampPointToBitmap(const CqvPointT<int>& point) const;
    CqvRect clampRectToBitmap(const CqvRect& rect) const;
    // The front frame's (or the back frame's) area scaled to its output size on a worker thread.
    void startRenderScale(CqvScanFrame* frame, bool forBackFrame);
    // The clone tool's brush as the cursor at a widget position; the default cursor and false
    // without a front frame, a cached front-frame image or a registered brush maker.
    bool createDynamicCursor(QCursor& cursor, const QPointF& position);
    // The clone tool's circle marker: a cross in a double ring of the brush's radius on screen
    // (at least 6), 2 r + 1 pixels square. The widget shows it where a stroke rests.
    QPixmap createCloneCircleMarker();
    void storePreviewInZoomCache();
    bool savedPreviewExists() const;
    static void removeSavedPreviewFiles(const QString& basePath);
    void releaseInBitmaps(bool lock);
    void clearHiResBitmap();
    void releaseAllBitmaps();
    // Before another original or source: the preview, its regions, the 100 % view and the
    // display images go, so that nothing of the old one is shown or rendered from.
    void discardPreviewBitmaps();
    // The scan area without a preview, before a new prescan fills it: what the last one left is
    // dropped and the view drawn again empty.
    void showEmptyScanArea();
    void clearImages();
    void closePreview100();
    void clearBitmapCacheFrames();
    void clearZoomRectangle();
    // The zoom tool's rectangle at its scale round the point; an empty one ends the tool.
    void setPendingZoomRectAround(const CqvPointD& point);
    void clearFilterAction();
    // The window is going: the active mouse tool and the 100 % view's drag timer stop.
    void stopActivity();
    void resetExtremePointInformation();
    // The same reset, under the name the front-frame switch uses.
    void resetExtremePoints() { resetExtremePointInformation(); }
    // The front frame's extreme points become the preview's; without a front frame they are reset.
    void takeExtremePointsFromFrontFrame();
    void setZoomCache(QObject* cache) { mZoomCache = cache; }
    QObject* getZoomCache() const { return mZoomCache; }
    QImage getDisplayImageCopy() const;
    // The mask under construction, taken over (null deletes the current one).
    void setCurrentMask(CqvMaskBase* mask);
    CqvMaskBase* getCurrentMask() const { return mCurrentMask; }
    void deleteCurrentMask();
    void forwardPointToMask(const CqvPointD& point);
    void closeCurrentMask();

    // ---- defect marking and mask tools (qvPreviewAreaMasks.cpp) ----
    // The QLR defects (error value 20 or more: red) and the user's marks (mask value 2: the
    // options' mark colour) painted into the ARGB image; both rectangles must be of one size,
    // the polygon (map coordinates, odd-even rule) limits the pixels when asked for.
    void descratchMarkErrors(QImage& image, const CqvBitmapBase* errorMap, const CqvBitmapBase* defectMask,
        const CqvRectT<qint64>& imageRect, const CqvRectT<qint64>& mapRect, const QList<CqvPointD>& polygon,
        bool usePolygon) const;
    // The infrared defects and the marked dust and scratches the front frame's filters found,
    // painted into the image in the pixel grid of the display bitmap; only for a 100 % preview.
    // The caller holds the out-bitmap mutex.
    void drawFilterErrorMarks(QImage& image) const;
    // One defect result of the front frame painted where it lies in the image: as an error map
    // (its values from 20 up are defects) or as a defect mask (its value 2 is a defect).
    void paintDefectResult(QImage& image, const CqvScanFrame& front, const CqvBitmapBase& result, bool errorMap) const;
    // The marker brush's mask made or given its settings; false when another kind of mask is
    // under construction.
    bool setupDefectMarkerMask(const QString& controlName, const QString& markerId, bool rubber, int radius, int intensity);
    // The selected path point moved to the point and kept inside the area; the point under it selected.
    void moveSelectedPathPoint(const CqvPointD& point);
    void selectPathPointAt(const CqvPointD& point);
    // The open path's point-move step (its current control point follows the pointer);
    // nothing without a mask.
    void moveMaskPoint(const CqvPointD& point);
    // The mask moved by the offset and then, as a whole, back inside the area.
    void moveMaskBy(const CqvPointD& offset);
    // The step that brings the mask's bounding rectangle inside the area, the low sides
    // first; (0, 0) without a mask.
    CqvPointD getMaskOffsetIntoArea() const;
    // The same step for a single point.
    CqvPointD getPointOffsetIntoArea(const CqvPointD& point) const;
    // The tracker of a mask, marker or clone action (types 11 to 15, 19 to 21), after the set-up
    // its mask needs; null for other types.
    CqvPreviewMouseTracker* createMaskToolTracker(const CqvPreviewMouseAction* action);
    // The clone stroke's mask: a copy of the listed clone mask (made and listed when missing),
    // with the front frame's filter, the brush and the source; the brush ring as the cursor.
    void setUpCloneStroke(const CqvPointD& pressed);
    // The brush of the panel and the source of this press into the clone mask.
    void setCloneBrush(CqvMaskCloneTool* mask, const CqvPointD& pressed);
    // The clone points not painted yet go into the front frame's clone work bitmap and from there
    // into its 100 % bitmap, which the 100 % preview then shows; false when nothing was painted
    // (no stroke points, no front frame or no work bitmap).
    bool applyCloneStrokes();
    // Whether the mask under construction is drawn with its handles.
    bool isMaskHighlighted() const { return mMaskHighlight; }
    void setCloneToolSettings(int radius, int opacity, int hardness);
    CqvPreviewBitmapCache& getBitmapCache() { return mBitmapCache; }
    const CqvPreviewBitmapCache& getBitmapCache() const { return mBitmapCache; }
    // The clone tool hands down the maker of its brush pixmap: (radius in widget pixels,
    // hardness 0..1, opacity 0..1, source image, frame rectangle in image pixels, frame size in
    // inches, resolution, frame top-left in inches, cursor position, orientation transform).
    using CloneBrushPixmapMaker = std::function<QPixmap(int radius, double hardness, double opacity,
        const QImage& image, const QRect& frameRect, const CqvSizeD& frameSize, const CqvSizeD& resolution,
        const CqvPointD& frameTopLeft, const QPointF& position, const QTransform& orientation)>;
    static void registerCloneBrushPixmapMaker(CloneBrushPixmapMaker maker);

    const SqvPreviewRotation& getPreviewRotation() const { return mPreviewRotation; }
    int getPreviewQuarterTurns() const { return mPreviewRotation.quarterTurns; }
    bool isPreviewFlippedH() const { return mPreviewRotation.flipH; }
    bool isPreviewFlippedV() const { return mPreviewRotation.flipV; }
    const SqvRoutewiseData& getRoutewiseData() const { return mRoutewiseData; }
    // The workflow wizard writes its on/off state, source, task and colour mode here; the XML keeps them.
    void setRoutewiseData(const SqvRoutewiseData& data) { mRoutewiseData = data; }
    bool isShowMasks() const { return mShowMasks; }
    bool isSoftProofShown() const { return mSoftProofShown; }
    // The window's soft-proof action follows, checked or not.
    void setSoftProofShown(bool shown);
    bool isADFMode() const { return mADFMode; }
    bool isPrescanRunning() const { return mPrescanRunning; }
    bool isPreviewSaverRunning() const { return mPreviewSaverRunning; }
    int getWorkflowMode() const { return mWorkflowMode; }
    bool isRoutewiseMode() const { return mWorkflowMode == 1; }
    int getFilterActionType() const { return mFilterActionType; }
    int getMaxResAllowed() const { return mMaxResAllowed; }
    const QVector<QPair<double, CqvPointD>>& getExtremePointInformation() const { return mExtremePointInformation; }
    const CqvDockWidgetContainer& getDialogList() const { return mDialogList; }
    // The window registers its general docks (status, image dimensions) here.
    CqvDockWidgetContainer& getDialogList() { return mDialogList; }
    bool isInitialised() const { return mInitialised; }

    // ---- coordinates, orientation, print queries, areas, zoom, 100 % preview: CqvPreviewAreaZoom ----
    CqvPreviewAreaZoom& zoom() const { return *mZoom; }

    // ---- the preview manager and the frame editor (qvPreviewAreaFrameEditor.cpp) ----
    // The manager hears of every finished prescan before the area announces it; null unlinks.
    void setPreviewManager(CqvPreviewManager* manager) { mPreviewManager = manager; }
    // The front frame's progress, filter text and clearing reach the status widget (null and
    // anything but a status widget are ignored).
    void connectStatusWidget(QObject* widget);
    CqvPreviewManager* getPreviewManager() const { return mPreviewManager; }
    // The job manager window shows "Paused" while the manager holds the job processing.
    bool isJobProcessingPaused() const;
    // Turns the preview through the manager, which tells the navigator and the window.
    void requestPreviewRotation(int quarterTurns, bool flipH, bool flipV);
    // Another original: the widget's picture and the back frame belong to the old one.
    void resetForOriginalChange();
    // The IPTC record of the scanner's image header; new frames start with it.
    CqvIptc getScannerIptc() const;
    // The scanner geometry of the current source's description; the frame editor learns its
    // resolutions.
    void setScannerGeometry(const CqvBitmapHead& description);
    // The limit of the offered resolutions; the frame editor is offered the allowed ones.
    void setMaxResAllowed(int resolution);
    // The whole and the visible scan area; the preview's pixel size follows from the scanner's
    // resolutions, and the preview bitmaps are made anew.
    void setScanArea(const CqvRectD& rect);
    // Deletes every frame and puts one default frame over the scan area, in front.
    void resetToDefaultScanFrames();
    // One frame over the default frame rectangle, in front, and the back frame.
    void addDefaultScanFrames();
    void deleteAllFrames();
    // Every frame on manual focus at the options' holder focus value.
    void applyHolderFocusPreset();
    // The front frame asks for a Deepstack preview.
    bool isDeepstackPreviewWanted() const;
    // The area's state as its preferences file holds it (the same document its save moments write).
    bool saveFramesToFile(const QString& path) const;
    // Bound frames of the "ScanFrame" elements below `frameList`, each loaded and checked
    // against the source; owned by the caller. `beforeCheck`, when given, sees each loaded
    // frame before the check.
    static std::vector<CqvScanFrame*> readFrameList(const CqvXmlElement* frameList, const CqvScannerHelper& source,
        const std::function<void(CqvScanFrame&)>& beforeCheck = {});
    // The editor of the front frame's dimensions; it follows the front frame.
    CqvFrameEditor* getFrameEditor() const { return mFrameEditor.get(); }
    // The editor's output resolutions across and down, and the unit it shows dimensions in.
    CqvSizeD getFrameEditorResolution() const;
    int getFrameEditorUnit() const;
    // The frame the editor holds and is connected to both ways; null before the first front frame.
    CqvScanFrame* getFrameInEditor() const;
    // Corners cannot be dragged while the wizard runs its fixed-size task and the editor keeps
    // the output width and height fixed.
    bool isFixedFrameSizeLocked() const;
    // Loads the front frame into the editor and connects the two both ways.
    void connectFrontFrameToFrameEditor();
    void disconnectFrontFrameFromFrameEditor();

    // ---- restoring the stored state (qvPreviewAreaRestore.cpp) ----
    // The state of a preview-area file, or of the "Xmp.Velmora.ScanFrames" tag of an image file
    // that keeps it, in place of the current one: rotation, wizard record, dialogs, mask flag
    // and frames. A missing, unreadable or frameless state gives the default frames.
    void loadFromXML(const QString& path);
    // The same from the text of a state; `origin` names it in the log.
    void loadFromXMLText(const QString& text, const QString& origin);
    // Takes the frames over in list order in place of the current ones (null entries are
    // logged and skipped), adjusted to the launcher and the workflow mode; the default frames
    // when the list is empty.
    void restoreScanFrames(const std::vector<CqvScanFrame*>& frames);

    // ---- display image and drawing (qvPreviewAreaDisplay.cpp, qvPreviewAreaDraw.cpp) ----
    // The monitor image of the rectangle (preview pixels) is converted again from the display
    // bitmap, then the display image follows; `redrawFlag` is handed to the redraw.
    void updateOutBitmapDisplay(const CqvRect& rect, bool redrawFlag);
    void updateOutBitmapDisplayAll();
    // The display image follows the monitor image in the rectangle: only the block is turned
    // unless the display image's size or orientation no longer fits. Only the main thread
    // then draws, with (a, b).
    void updateDisplayImage(const CqvRect& rect, bool a, bool b);
    void updateDisplayImageAll(bool a);
    QImage getMonitorImageCopy() const;
    // signalInBitmapBlockChanged over the whole preview bitmap; a negative size gives a
    // negative origin and no extent.
    void emitInBitmapBlockChangedAll();
    // The preview manager's name for the same announcement.
    void refreshBitmapBlock() { emitInBitmapBlockChangedAll(); }
    // The redraw: a copy of the display image with every overlay becomes the widget's pixmap.
    void drawScanFrames(bool a, bool b);
    // `damage`, where given, gathers the places the overlays drew on.
    void drawOverlays(QImage& image, CqvOverlayDamage* damage = nullptr);
    void drawScanFramesForNavigator(QImage& image, const CqvSizeT<int>& size, const CqvRectD& visibleArea);
    void drawFrontFrameOutline(QPaintDevice* device, const QColor& colour);
    void drawScanFrame(QPainter& painter, const CqvSizeT<int>& size, const CqvRectD& visibleArea,
        const CqvScanFrame* frame, int number, CqvOverlayDamage* damage = nullptr) const;
    // While the 100 % preview exists: the unprocessed image, cut at the infrared offsets.
    void showLightsOffImage();
    // The offsets of the infrared channel against the colour channels for the front frame.
    void getIROffsetsForFrontFrame(int& x, int& y, int irWidth, int irHeight) const;
    // The mean 16-bit pixel of the (2 radius - 1)-pixel square round the position (inches) in
    // the preview bitmap (the Deepstack one when asked and present), and in the display bitmap
    // when `outPixel` is given and the sizes agree; false when the square leaves the received
    // rows or there is no bitmap.
    bool readPixel(CqvPixelT<unsigned short, 4, 65535>& pixel, const QPointF& position, int radius, bool deepstack,
        CqvPixelT<unsigned short, 4, 65535>* outPixel = nullptr) const;
    void setIT8CalibrationMode(bool on);
    void setPrinterCalibrationMode(bool on);
    bool isIT8CalibrationMode() const { return mIT8CalibrationMode; }
    bool isPrinterCalibrationMode() const { return mPrinterCalibrationMode; }
    // The most mid-tone pipette points a frame may hold: the gradation keeps four positions.
    static constexpr int kMaxMidPipPoints = 4;
    // The front frame's mid-tone pipette points in inches, in the gradation's key order: only
    // those set (not the unset (0, 0) and no negative coordinate).
    static QList<CqvPointD> getMidPipPoints(const CqvScanFrame* frame);

    // ---- bitmaps for filter actions and the preview actions (qvPreviewAreaBitmaps.cpp) ----
    // Main thread: what getBitmapForAction needs of the frame (null: the front frame).
    SqvActionSnapshot captureActionSnapshot(const CqvScanFrame* frame, bool wholePreview) const;
    // A copy of the preview under the frame for a filter, with the frame's outline in the copy's
    // pixels; null when nothing is there. Owned by the caller. The snapshot form runs on any
    // thread; the frame form captures first and so belongs to the main thread.
    CqvBitmapBase* getBitmapForAction(CqvPolygonD& polygon, const SqvActionSnapshot& snapshot) const;
    CqvBitmapBase* getBitmapForAction(CqvPolygonD& polygon, const CqvScanFrame* frame, bool wholePreview) const;
    CqvBitmapBase* getInBitmapForAction(CqvPolygonD& polygon, const SqvActionSnapshot& snapshot) const;
    CqvBitmapBase* getHiResBitmapForAction(CqvPolygonD& polygon, const SqvActionSnapshot& snapshot) const;
    // The highest resolution the scanner lists; -1 without a list.
    int getMaxScannerResolution() const;
    // The preview bitmap itself (not a copy), read under its lock; null without one.
    const CqvBitmapBase* getInBitmap() const;
    // The copy kept while zoomed in from the whole area, else the preview bitmap (not copies).
    const CqvBitmapBase* getOverviewOrInBitmap() const;
    // A copy of it with its resolution, made under the preview bitmap's lock: for threads other
    // than the GUI thread, which may replace the bitmap meanwhile. Null without a bitmap.
    std::unique_ptr<CqvBitmapBase> cloneOverviewOrInBitmap() const;
    // A copy of `rectInches` out of getOverviewOrInBitmap, which covers the whole area whatever
    // the preview shows, cut to that bitmap; null without bitmap or overlap. The caller owns it.
    CqvBitmapBase* getOverviewOrInBitmapBlock(const CqvRectD& rectInches) const;
    // Zooming in from the whole area keeps a copy of the preview bitmap for the other frames.
    void storeOverviewBitmap();
    void dropOverviewBitmap();
    // Horizontal resolution of getOverviewOrInBitmap; 72 without bitmap or resolution.
    double getPreviewResolution() const;
    QPair<double, double> getInBitmapResolutionOrDefault() const;
    // (0, 0) without a feeder bitmap; the OrDefault form gives 72 dpi for none or below 1.
    QPair<double, double> getADFResolution() const;
    QPair<double, double> getADFResolutionOrDefault() const;
    // The gamma of what the preview shows: the preview bitmap's, or the front frame's full-resolution
    // bitmap's during a 100 % preview; the default input gamma without either.
    float getPreviewGamma() const;
    CqvPreviewActionList& getPreviewActions();
    void emitActionToFilter(const QString& controlID, SqvFilterActionRequestCPtr request)
    {
        emit signalActionToFilter(controlID, request);
    }

    // ---- lights-off image and display marks (qvPreviewAreaLightsOff.cpp) ----
    // The display bitmap for the monitor with everything outside the front frame black, in the
    // display orientation; null (and one log line when it cannot work) on failure.
    QImage getLighsOffImage() const;
    // The front frame's corners in pixels of the display bitmap; 0 for a missing or wrong
    // bitmap or no frame (logged), 1 when the frame misses the visible area, 2 for a polygon.
    static int getLightsOffPolygon(const CqvBitmapBase* outBitmap, const CqvScanFrame* front,
        const CqvRectD& visibleInches, CqvPolygonD& polygon);
    // Every pixel of a 32-bit image outside the polygon's span on its row (crossed at y + 0.5)
    // set to 0; false for another format.
    static bool blackOutsidePolygon(QImage& image, const CqvPolygonD& polygon);
    // The dark and bright extreme pixels of a block of the display bitmap marked as the flags ask.
    void markExtremePoints(CqvBitmapBase* block) const;
    // The preview bitmap scaled to the navigator's image size becomes its source, at mode m.
    void buildNavigatorOverview(int mode);
    // ---- the navigator: CqvPreviewAreaNavigator ----
    CqvPreviewAreaNavigator& navigator() const { return *mNavigatorLink; }
    CqvNavigator* getNavigator() const;

private:
    // The name of the frames that frame finding makes, before their number.
    QString foundFrameBaseName() const;
    std::unique_ptr<CqvPreviewActionList> mPreviewActions;

public:
    // ---- the unzoomed bitmaps and the cached 100 % view, for the zoom ----
    // Zooming in from the whole area keeps copies of the preview and the back frame's bitmap
    // for the other frames; the whole area again drops them.
    void keepUnzoomedBitmaps();
    void dropUnzoomedBitmaps();
    // While the navigator drags the 100 % view: the cached bitmaps fade in over that area, and
    // stand in the display bitmap while a 100 % prescan runs.
    void showCachedPreview100(const CqvRectD& area);
    // The whole preview counts as valid and is rendered again with the back frame.
    void repaintWholePreview();
    // ---- visible-area loading and stored previews (qvPreviewAreaStoredPreview.cpp) ----
    bool loadZoomedArea(bool allowPrescan, bool forcePrescan, bool cacheFirst);
    bool loadBitmapForVisibleArea(bool cacheFirst);
    bool fillVisibleAreaFromFrame100(bool cacheFirst);
    bool fillPreview100FromCache();
    bool loadVisibleAreaFromCache(bool exact);
    bool fillVisibleAreaFromHiRes(bool force);
    bool loadStoredPreview();
    // Whether the current scanner and scan mode have a stored preview for the shown area: its
    // description and its image both exist (whether they fit is for loadStoredPreview).
    bool hasStoredPreview() const;
    bool loadStoredHiResPreview();
    // The stored pair of `base` over `area` within the tolerance; a new bitmap or null.
    CqvBitmapBase* readStoredPreview(
        const QString& base, const CqvRectD& area, double tolerance, QRect& valid, QRect& exact) const;
    static bool readStoredPreviewDescription(const QString& path, CqvRectD& area, QRect& valid, QRect& exact,
        QPair<double, double>& resolution, double& gamma);
    QString getHiResPreviewFileName() const;
    // A copy of the high-resolution preview, or the stored one; null without either.
    CqvBitmapBase* getHiResPreview() const;
    // 0 neutral; 1 the zoomed preview comes from the high-resolution bitmap at no more than
    // its resolution, 2 beyond it.
    int getHiResZoomState() const;
    bool isFrameDeepstack() const;
    bool isDeepstackPreview() const;
    void processPreview100ForBackFrame();
    void releaseFrontFrameBitmap100Work();
    bool isInBitmapFromStore() const { return mInBitmapFromStore; }
    bool isInBitmapFromHiRes() const { return mInBitmapFromHiRes; }
    // ---- preview files and the stored state (qvPreviewAreaPreviewFiles.cpp) ----
    void savePreviewBitmap(const CqvBitmapBase* bitmap, const QString& base, const CqvRectD& area,
        const QRegion& valid, const QRegion& exact, bool inThread, bool notify);
    void saveInBitmapPreview(bool inThread);
    void saveInBitmapIRPreview();
    void saveInBitmapDeepstackPreview(bool inThread);
    void saveInBitmapHiResPreview(bool inThread);
    void removePreviewFilesOfSource(int index);
    void removeNumberedPreviewFiles();
    // Independent copies of the frames on controls of their own, owned by the caller.
    void prepareScanFramesForExport(std::list<CqvScanFrame*>& frames) const;
    QString createPreviewAreaXml(const std::list<CqvScanFrame*>& frames, bool rawTag, bool neutralRotation) const;
    void savePreviewAreaState(const QString& prefsFilePath);
    bool saveToQuorraRAWTag(const QString& text);
    static bool saveToPrefsFile(const QString& path, const QString& text);
    // ScanFrames of the raw file at `location` ("file:" + path) again from its OriginalScanFrame,
    // every frame named after the file; false when there is no original.
    bool resetQuorraRAWTagOfFile(const QString& location);
    // The number appended to preview names of a batch source ("5" for index 4); empty for none.
    static QString previewSourceNumber();
    // Waits until every threaded save of this area has written its files.
    static void waitForPreviewSaves();

public slots:
    void slotPreviewSavingFinished() { mPreviewSaverRunning = false; }
    // The front frame's area turned by a quarter turn, when it stays inside the scan area.
    void slotFlipFrontScanFrameBaseOrientation();

public:
    // The preview bitmaps are made anew at that size (released under the in-bitmap mutex
    // first), then the zoom range follows.
    void resizeInBitmaps(const CqvSizeT<int>& size);

private:
    // What a flag change of the display renews: the whole display image.
    void renewDisplayForOrientation();
    // Stored areas match within 1/100000 of the scan area's longer side.
    double storedPreviewTolerance() const;

public slots:
    void slotDrawScanFrames() { drawScanFrames(false, false); }
    // Forgets the three mask names and the mask under construction; the mask list stays.
    void resetAllMasks();
    // The monitor's colour matching changed: the whole preview is rendered again.
    void slotCMSMonitorMatchChanged(EqvCMSMonitorMatch monitorMatch);
    void slotSetCalibrationPolygonInches(const CqvPolygonD& polygon);
    // The front frame's darkest (entry 0) and brightest (entry 1) points; the preview shows a
    // marked one again.
    void slotSetExtremePointInformation(QVector<QPair<double, CqvPointD>> information, bool repaint = true);
    // Marks or unmarks the brightest (true) or the darkest (false) point.
    void slotWantExtremePointMarked(bool entry, bool want);
    // The front frame's processed output: the gradation panel gets its output histogram and
    // the frame its extreme points at once. Other senders are ignored.
    void slotUpdateOutputHistogram(CqvBitmapBaseSPtr bitmap, CqvPolygonD polygon);
    // The front frame's chain changed: a changed film type is taken over first (with the
    // negative previews), else the gradation histogram is asked for again.
    void slotFrontFrameUpdateHistogram();
    // Descreening switched on for the front frame prepares its dimensions.
    void slotFrontFrameDescreeningSwitched();

private:
    // Fill the display bitmap from the 100 % sources while the 100 % preview is shown or
    // dragged; the caller holds the out-bitmap mutex.
    void collectPreview100Block();
    void collectDraggedPreviewBlock();
    // Everything drawOverlays paints, through one painter; reads only.
    void paintOverlays(QPainter& painter, const CqvRectD& visible, const QList<CqvPointD>& midPipPoints,
        CqvOverlayDamage* damage = nullptr) const;
    void drawAllScanFrames(QPainter& painter, const CqvSizeT<int>& size, const CqvRectD& visibleArea,
        CqvOverlayDamage* damage = nullptr) const;
    void drawCalibrationCharts(QPainter& painter, const CqvSizeT<int>& size, const CqvRectD& visibleArea) const;
    void drawMasks(QPainter& painter, const CqvSizeT<int>& size, const CqvRectD& visibleArea, bool navigator) const;
    // The front frame's part of the preview is rendered again, or the frames redrawn without one.
    void repaintExtremePoints();

    // Set while the navigator's image is painted: no widget scale, no handles or marks.
    bool mNavigatorDrawing = false;
    // The widget's fitted image size (width in the high half) as the main thread last read it,
    // for the display image's renewals on the collect thread; read on attaching, resizing and
    // drawing.
    mutable std::atomic<qint64> mLastWidgetImageSize {0};
    void rememberWidgetImageSize() const;
    // Two painted copies in turn: the one the widget no longer holds is reused, so a redraw
    // copies into memory that is already there, and only what it drew before when the display
    // image is unchanged.
    CqvPaintBuffer mPaintBuffers[2];
    int mNextPaintBuffer = 0;

public:
    // The number frame i carries: its entry in the global frame list in the multi-image mode.
    int frameNumber(size_t index) const;

    // ---- preview widget, keyboard and mouse input (qvPreviewAreaMouse.cpp) ----
    // The widget attaches the area to itself; null detaches.
    void setPreviewWidget(CqvPreviewWidget* widget);
    CqvPreviewWidget* getPreviewWidget() const;
    // Positions are fractions (0..1) of the widget's image; drags may leave that range.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    void keyReleased(int key, Qt::KeyboardModifiers modifiers);
    void mouseMoved(const CqvPointD& position, Qt::KeyboardModifiers modifiers);
    void mousePressed(const CqvPointD& position, Qt::KeyboardModifiers modifiers);
    void mouseDragged(const CqvPointD& position, Qt::KeyboardModifiers modifiers);
    void mouseReleased(const CqvPointD& position, Qt::KeyboardModifiers modifiers);
    // The widget changed its size.
    void previewWidgetResized();
    // The named cursor (set 5) last given to the widget.
    int getCursorKind() const { return mCursorKind; }
    void setWidgetCursor(int kind);
    int getOffsetCursor(bool shift) const;
    // Preview pixels to widget pixels with the display orientation.
    QTransform getDisplayTransform(const CqvSizeT<int>& size) const;
    QTransform getPreviewTransform() const;
    // Inches of `rect` to the display of `size` pixels; identity below 2 pixels either way.
    QTransform getInchesToDisplayTransform(const CqvSizeT<int>& size, const CqvRectD& rect) const;
    CqvSizeT<int> getWidgetSize() const;
    // The cursor of the mask-edit tool at the position: node, inside or outside the mask.
    int getPathEditCursor(const CqvPointD& position) const;
    // The action a press at the position would start; owned by the caller, null for none.
    // `resetFilterAction` (true on entry) tells whether the armed tool has ended.
    CqvPreviewMouseAction* hitTest(
        const CqvPointD& position, Qt::KeyboardModifiers modifiers, bool* resetFilterAction = nullptr);
    void createMouseTrackerOnMouseAction(
        const CqvPreviewMouseAction* action, const CqvPointD& position, Qt::KeyboardModifiers modifiers, bool forced);
    CqvPreviewMouseTracker* getMouseTracker() const { return mMouseTracker; }
    void deleteMouseTracker();
    // Positions in mScanFrames; the end position (the frame count) for none.
    size_t findScanFrameAt(const CqvPointD& point) const;
    size_t findScanFrameNear(const CqvPointD& point, double tolerance) const;
    int findCalibrationCornerNear(const CqvPointD& point, double tolerance) const;
    void setFrontFrameDrawn(bool drawn) { mFrontFrameDrawn = drawn; }
    bool isFrontFrameDrawn() const { return mFrontFrameDrawn; }
    // The frame of the last plain move; Alt-moves copy its settings.
    void setMoveFrameTrackerState(CqvScanFrame* frame) { mLastMovedFrame = frame; }
    CqvScanFrame* getLastMovedFrame() const { return mLastMovedFrame; }
    // A new frame with the current scanner's scan type; owned by the caller, null on failure.
    CqvScanFrame* createScanFrameFromSettingsFile(
        double resolution, const CqvRotatedRectD& area, const QString& name, bool useFrameSettings);
    // 0 without the workflow wizard, 1 on a step that does not edit frames, 2 on its frame step.
    void setWorkflowWizardState(int state) { mWorkflowWizardState = state; }
    int getWorkflowWizardState() const { return mWorkflowWizardState; }
    // The preview window's two reasons that forbid opening new frames.
    void setOperationRunning(bool running) { mNewFrameBlocked[0] = running; }
    void setSavingPending(bool pending) { mNewFrameBlocked[1] = pending; }
    // The options allow new frames and neither blocking flag is set.
    bool canOpenNewFrames() const;
    static bool optionsAllowNewFrames();
    const CqvPolygonD& getCalibrationPolygonInches() const { return mCalibrationPolygonInches; }
    void setFilterAction(const QString& controlID, int type);
    void setCurveEdit(bool on) { mCurveEdit = on; }
    bool isMarkErasing() const { return mMarkErasing; }
    bool isCloneSourceSelecting() const { return mCloneSourceSelecting; }

    // ---- orientation, fit, soft proof and shown masks (qvPreviewAreaView.cpp) ----
    // Stores the orientation with a half turn folded into both mirrors and shows it; with
    // `transformOut` the display image is renewed for it.
    void applyPreviewRotation(int quarterTurns, bool flipH, bool flipV, bool informNav, bool transformOut);
    void setRotateAndFlipToWidget(bool rotate, bool flipH, bool flipV, bool informNav, bool transformOut);
    // The preview bitmap takes the widget's fitted image size, turned with the display, and is
    // made anew; nothing without a widget.
    void fitInBitmapToWidget();
    // Each inverts its flag and checks the action, when given, to match.
    void toggleShowMasks(class QAction* action);
    void toggleSoftProof(class QAction* action);
    // The control ID of the filter whose tool is armed; empty when none is.
    QString getFilterActionName() const { return mFilterActionName; }
    // The filter whose parameters the preview shows, empty for none: its marker and brush sizes
    // and its marks are what the tools and the display take.
    void setShownFilter(const QString& controlId);
    const QString& getShownFilter() const { return mShownFilter; }

public slots:
    // ---- the prescan's strips and notices (queued from the prescan process) ----
    void slotInitBitmap(bool wantWhitePreview = false) { initBitmap(wantWhitePreview); }
    void slotSetBitmapBlock(CqvBitmapBaseSPtr bitmap, CqvRect rect);
    void slotSetBitmapBlockIR(CqvBitmapBaseSPtr bitmap, CqvRect rect);
    void slotBitmapComplete() { mBitmapComplete = true; }
    void slotPrescanComplete();
    void slotIrBmpAvailable();
    void slotDeepstackedBmpAvailable();
    // A process holds the scanner (true, false), has its data (false, false) or was cancelled
    // (false, true); the source's name is not used.
    void slotNewConnectionState(QString source, bool inUse, bool aborted)
    {
        Q_UNUSED(source);
        emit signalScannerBlocked(inUse, aborted);
    }
    // A frame reports output for a block; the one-argument form names no frame.
    void slotRepaintPreview(CqvRect updateRectPixels);
    void slotRepaintPreview(CqvRect updateRectPixels, const CqvScanFrame* scanFrame);
    void slotUpdateNonFrontScanFrames();
    void slotUpdateNonFrontScanFrames(CqvRectD updateRectInches);
    // The current source of the global frame list takes copies of this area's frames.
    void slotUpdateGlobalFrameList();
    // The orientation in which the widget shows the preview.
    void slotSetRotateToWidget(bool rotate);
    void slotSetFlipHToWidget(bool flipH);
    void slotSetFlipVToWidget(bool flipV);

signals:
    void signalInBitmapBlockChanged(CqvRect rect);
    void signalOutBitmapBlockChanged(CqvRectD rectInches);
    void signalOrientationChanged();
    void signalScanFramesAdded();
    void signalScanFramesDeleted();
    void signalScanFramesUpdated();
    void signalFrontProcessListAndFiltersChanged(
        std::list<CqvProcessItem> processList, std::list<std::pair<int, CqvParameterSet>> filters);
    void signalFrontDeepstackChanged(bool on);
    void signalOutputHistogramChanged(EqvColorMode mode, CqvArray a, CqvArray b, CqvArray c, CqvArray d);
    void signalCancelPreviewScan();
    void signalPrescanComplete();
    void signalPrescanError();
    void signalDimensionsChanged();
    void signalImageFormatChanged(CFH_FileTypes format);
    void signalZoomRangeChanged(double minimum, double maximum);
    void signalZoomScaleChanged(double scale);
    void signalAllowUserInteraction(bool allow);
    void signalActionToFilter(QString controlID, SqvFilterActionRequestCPtr request);
    void signalFrameWithDeepstackActivated();
    void signalFrontFrameChanged(CqvScanFrame* const frame);
    void signalFrontFrameChanged(size_t index);
    void signalScanFrameDeleted(CqvScanFrame* const frame);
    void signalParamsToFilter(QString controlID, CqvParameterSet set);
    void signalParamsToMaskAndLayerWidget(QString controlID, CqvParameterSet set);
    void signalCancelledMaskCreation(QString controlID);
    void signalCancelPrescan();
    void signalStartImmediatePrescan();
    void signalStartImmediatePrescan100();
    void signalPreview100IsMissingIR(bool missing);
    void signalZoomBitmapFound();
    void signalDoGradationDialog(bool a, bool b);
    void signalDoHistogramDialog(bool on);
    void signalDoMidPipDialog(bool on);
    void signalAllMidPipDeleted();
    void signalSetNavigatorExpanded(bool expanded);
    void signalManualFocusPointCancelled();
    void signalManualFocusPointChosen(CqvPointD point);
    void signalFilmstripOffsetPointChosen(CqvPointD point, bool on);
    void signalScannerBlocked(bool blocked, bool b);
    void signalNumberFixedDensitometers(int count);
    void signalSetDensiPoint(int index);
    void signalAddUndoStack(QUndoStack* const stack);
    void signalSetActiveUndoStack(QUndoStack* const stack);
    void signalRemoveUndoStack(QUndoStack* const stack);
    void signalCloseDockWidget(QString name, int level);
    void signalReopenDockWidget(QString name, int level, bool floating);
    void signalEnableMidPip(bool enable);
    void signalNewScanFrameAdded(CqvScanFrame* const frame);
    void signalIptcRequested();
    void signalUnitChanged();
    void signalSetDensiORLabel(QPixmap pixmap);
    void signalRecalculateAutoFocusPosition();
    void signalCurrentSourceChanged(int index);
    void signalUpdateDeepstackAction();
    void signalUpdateTemporaryVisibleAreaInches();
    void signalZRXClosed();

private slots:
    void slotCollectionBitmapFinished();

private:
    // Hands the queued collect jobs to the thread and starts it, unless it runs.
    void startCollectThread();
    // After a run: the jobs queued meanwhile go to the thread once it has returned.
    void restartCollectThread();
    // The high-resolution, 100 % and plain paths of one prescan strip.
    void setHiResBitmapBlock(const CqvBitmapBase* strip, const CqvRect& rect);
    void setPreview100BitmapBlock(const CqvBitmapBaseSPtr& strip, const CqvRect& rect);
    // Tells the back frame and the frames that take part whether a preview bitmap exists.
    void resetFrameOutBitmaps(bool exists);
    // The reset; the first call also makes the one-time members.
    void init();
    CqvControl* getFrontControl() const;
    // A new frame with the scan type of the current scanner for an area.
    CqvScanFrame* createFrameForCurrentScanner(double resolution, const CqvRotatedRectD& area, const QString& name);

    // Made before the first reset, gone after the last.
    std::unique_ptr<CqvPreviewAreaZoom> mZoom;
    std::unique_ptr<CqvPreviewAreaNavigator> mNavigatorLink;
    std::unique_ptr<CqvPreviewAreaSettings> mSettings;
    bool mInitialised = false;
    CqvSizeT<int> mInBitmapSize;
    bool mSoftProofShown = false;
    bool mNewFrameBlocked[2] = {false, false};
    QString mSourceName;
    QString mSourceDirectory;
    size_t mFrontFrameIndex = 0;
    ScanFrames mScanFrames;
    CqvScanFrame* mLastMovedFrame = nullptr;
    CqvScanFrame* mBackFrame = nullptr;
    // Child of the area, made in the first reset.
    CqvHistoryModel* mHistoryModel = nullptr;
    QString mFilterActionName;
    QString mShownFilter;
    int mFilterActionType = 0;
    // Prescan state.
    bool mInBitmapFromStore = false;
    bool mInBitmapFromHiRes = false;
    bool mBitmapComplete = false;
    std::atomic<bool> mPrescanRunning {false};
    bool mPreview100PrescanRunning = false;
    bool mHiResPrescanRunning = false;
    bool mADFMode = false;
    bool mPreviewSaverRunning = false;
    // The high-resolution prescan and the rows it delivered, under the high-resolution lock.
    std::unique_ptr<CqvBitmapBase> mInBitmapHiRes;
    QRegion mInBitmapHiResValidRegion;
    mutable QReadWriteLock mHiResLock;
    QRegion mInBitmapValidRegion;
    // The preview bitmaps and their regions, under the in-bitmap mutex.
    std::unique_ptr<CqvBitmapBase> mInBitmap;
    std::unique_ptr<CqvBitmapBase> mInBitmapIR;
    std::unique_ptr<CqvBitmapBase> mInBitmapDeepstack;
    QRegion mReceivedRegion;
    QRegion mFourthRegion;
    // The valid region of the last completed prescan, restored by a cancel.
    QRegion mRestoreRegion;
    // The document feeder's bitmap and its valid rows, under the document-feeder mutex.
    std::unique_ptr<CqvBitmapBase> mInBitmapADF;
    QRegion mADFRegion;
    // The display bitmap and the pixels whose frames all delivered, under the out-bitmap
    // mutex; so are changes of the frame list, the front index and the back frame, because
    // the collect thread walks them.
    std::unique_ptr<CqvBitmapBase> mOutBitmap;
    QRegion mCollectedRegion;
    // Copies made before zooming in from the whole area.
    std::unique_ptr<CqvBitmapBase> mOverviewBitmap;
    std::unique_ptr<CqvBitmapBase> mOverviewBackFrameBitmap;
    // Monitor image, display image, unprocessed monitor and display image.
    QImage mImages[4];
    QList<SqvUpdateRequest*> mUpdateRequests;
    // Lock order: in-bitmap before out-bitmap, request before out-bitmap, out-bitmap before
    // monitor, monitor before image; the request and in-bitmap mutexes never together.
    mutable QMutex mInBitmapMutex;
    mutable QMutex mOutBitmapMutex;
    mutable QMutex mMonitorMutex;
    mutable QMutex mImageMutex;
    mutable QMutex mRequestMutex;
    mutable QMutex mADFMutex;
    CqvCollectBitmapThread* mCollectThread = nullptr;
    QList<SqvCollectJob*> mCollectJobs;
    mutable QMutex mCollectMutex;
    CqvPreviewBitmapCache mBitmapCache;
    QObject* mZoomCache = nullptr;
    CqvMaskBase* mCurrentMask = nullptr;
    QVector<QPair<double, CqvPointD>> mExtremePointInformation;
    bool mExtremePointMarks[2] = {false, false};
    QString mMaskNames[3];
    bool mMaskHighlight = false;
    bool mShowMasks = true;
    bool mIT8CalibrationMode = false;
    bool mPrinterCalibrationMode = false;
    CqvPolygonD mCalibrationPolygonInches;
    bool mFrontFrameDrawn = true;
    bool mCurveEdit = false;
    int mMaxResAllowed = 2147483647;
    // Held weakly: the window's dock owns the panel and may go first.
    QPointer<QObject> mDensitometerUI;
    bool mLoadingState = false;
    int mPerformedAutoPip = 0;
    int mCloneToolRadius = 20;
    int mCloneToolOpacity = 1;
    int mCloneToolHardness = 1;
    bool mCloneSourceSelecting = false;
    CqvPointD mCloneSourcePoint {-1.0, -1.0};
    CqvPointD mCloneStampStart {-1.0, -1.0};
    bool mCloneFirstStampPending = false;
    CqvScannerHelper mScannerHelper;
    CqvDockWidgetContainer mDialogList;
    SqvRoutewiseData mRoutewiseData;
    SqvPreviewRotation mPreviewRotation;
    int mWorkflowMode = 0;
    // Whether the front frame's descreening was on at its last chain change.
    bool mFrontDescreeningOn = false;
    CqvPreviewManager* mPreviewManager = nullptr;
    // The status widget of the preview manager's window; null without one.
    CqvStatusWidget* windowStatusWidget() const;
    std::unique_ptr<CqvFrameEditor> mFrameEditor;
    QPointer<CqvScanFrame> mEditedFrame;
    // Mouse input: the widget, the tracker of the current drag (owned), the cursor last set.
    QPointer<CqvPreviewWidget> mPreviewWidget;
    CqvPreviewMouseTracker* mMouseTracker = nullptr;
    int mCursorKind = 1;
    int mWorkflowWizardState = 0;
    bool mMarkErasing = false;
    CqvPreviewMouseAction* hitTestTool(
        const CqvPointD& point, Qt::KeyboardModifiers modifiers, bool* resetFilterAction, bool& withDensitometerRule);
    CqvPreviewMouseAction* hitTestFrames(
        const CqvPointD& point, Qt::KeyboardModifiers modifiers, double t1, double t2, bool withDensitometerRule);
    // The mask edit's operation for the filter (and its mask widget): 31 add, 32 subtract, 0 move.
    void sendMaskOperation(const QString& controlName, int operation, bool toMaskWidget);
    int edgeCursor(const CqvPreviewMouseAction_ResizeFrameAtEdge& action) const;
    // The clone tool's press: chooses the source or checks that there is one; true when a
    // stamp may start.
    bool pressCloneTool(const CqvPointD& position);
    void refreshWidgetCursor();

public:
    // ---- links, flags and frame-wide settings (qvPreviewAreaSettings.cpp) ----
    // With `detach` the widget forgets this area and the area its widget.
    void detachPreviewWidget(bool detach);
    void detachZoomCache() { mZoomCache = nullptr; }
    // The folder of the current source ("file:" + path or the scanner's), given to new frames.
    void setSourceDirectory(const QString& path);
    // The manual focus flags, the widget's own image loading and the settings for all frames:
    // CqvPreviewAreaSettings.
    CqvPreviewAreaSettings& settings() const { return *mSettings; }
    // What a process asks of its status receiver when it scans a file through a file-backed
    // scanner (by name: the processes sit below the preview): whether the visible area is other
    // than the whole area, and the bitmap of the "file:" source already read for the preview,
    // now the caller's (null as settings().startWidgetImageLoading gives it). Only a preview
    // that shows all of the file may hand it over: the scanner takes it in place of the whole file.
    Q_INVOKABLE bool areasDiffer() const;
    Q_INVOKABLE CqvBitmapBase* getSourceBitmap(const QString& sourceName);
    // Types 1 to 4 of the pending gradation action are carried out; any other is only cleared.
    void runPendingGradationAction();
    // Frame i moves to position newPositions[i]; nothing unless the vector is a permutation of
    // the frame positions.
    void reorderScanFrames(const QVector<int>& newPositions);
    // The clone tool's source marker for a stamp at `destination` (inches), a circle when asked.
    void showCloneSourceMarker(const CqvPointD& destination, bool circle);

    // ---- the global frame list and the light table (qvPreviewAreaGlobalList.cpp) ----
    // The frame's settings go to the single entry of the source; nothing for none or several.
    void applyFrameSettingsToSource(int sourceIndex, const CqvScanFrame* frame);
    void requestAllFrameOutputs();
    void updateAllFrameThumbnails();
    // The light table renamed a file: names, folder and stored state follow.
    void fileRenamedInZRX(const QString& oldPath, const QString& newPath, const QString& oldPrefsPath,
        const QString& newPrefsPath, bool settingsInXmp, bool isCurrentSource);
    // The stored state in the preference file names the new file and moves to the new name; an
    // existing file of that name is kept, and the moved state stays in the old file.
    static void updatePrefsInformationAfterFileRenamingInZRX(
        const QString& oldPath, const QString& newPath, const QString& oldPrefsPath, const QString& newPrefsPath);
    // The old path replaced by the new one in the file references of a preview-area state's
    // frames; empty for an empty or unreadable state.
    static QString renameFileInPreviewXml(const QString& xml, const QString& oldPath, const QString& newPath);
    void zrxClosed();
    // Every frame stops working on its queue; the light table asks it while it still shows
    // the file that the scanning view is about to open.
    void suspendAllFrames();
    // A frame of an image file was turned or mirrored: the light table keeps the file's orientation.
    static void frameOrientationChanged(const CqvScanFrame* frame);

public slots:
    // The source's base name, unless the name is empty.
    void slotBaseNameChanged(QString name);
    // The frames of the global list's current source, copied in their order, replace the area's.
    void slotLoadFromGlobalFrameList();
    // The frame at that index renews its thumbnail; nothing for an index outside the list.
    void slotUpdateScanFrameThumbnail(int index);
    // The raw tags of every image the light table shows are reset.
    void slotResetQuorraRAWTag();

public:
    // ---- front-frame preview requests (qvPreviewAreaPreviewRequests.cpp) ----
    // Types 1 and 2 start the frame's image automatics; the others become a bitmap action, after
    // switching the filter on for types not asked for by the standard panels.
    void requestBitmapAction(const QString& filterName, int type);
    void requestGradationAction(int type) { requestBitmapAction(QStringLiteral("qvGradation"), type); }
    void requestAutoPip();
    // The image automatics of an automatics descriptor (performed pipette, motive) on the front
    // frame: pipettes 1 and 2 compute them from the frame's part of the preview.
    void applyAutoAdjust(const std::pair<int, int>& descriptor);
    // The front frame's gradation goes back to its values before any automatics.
    void resetAutomatics() { requestAutoPip(); }
    // The front frame's part of the preview holds too few pixels for reliable automatics.
    bool isPreviewTooSmallForAutomatics() const;
    // The automatic negative analysis of a negative front frame in automatic mode; false when
    // it does not run.
    bool updateTonaquistAutoAction();
    void updateTonaquistAction();
    void updateHiResGradationAction();
    void updateGradationHistogramAction();
    void updatePreviewActions();
    void updatePerformedAutoPip();
    int getPerformedAutoPip() const { return mPerformedAutoPip; }
    // In negative mode: the front frame's part of the prescan to the negative filter, once.
    void performTonaquistAutoOnFrontFrame();

    // ---- filter actions, tools and mask naming (qvPreviewAreaFilterActions.cpp) ----
    static const QString& qlrMarkerMaskId();
    static const QString& iqlrRubberMaskId();
    // Closes the mask under construction, names and stores it, and tells its filter.
    void finishMask(const QString& controlID, int tool, int operation, bool discard);
    void finishMaskOnToolChange(const QString& controlID, int newType);
    // Another panel became current: a mask still being drawn for the armed tool's filter is
    // closed for that filter (the window calls it as it shows a panel's parameters).
    void finishPendingMask(const QString& controlID);
    void emitParamsToFilter(const QString& controlID, const CqvParameterSet& set)
    {
        emit signalParamsToFilter(controlID, set);
    }
    // The first, second and third mask names: chosen, used before the tool, edited as a copy.
    QString getMaskName(int which) const { return which >= 0 && which < 3 ? mMaskNames[which] : QString(); }
    const QString& getCurrentMaskName() const { return mMaskNames[0]; }
    bool getMarkerMode() const { return mMarkerMode; }
    int getMarkerRadius() const { return mMarkerRadius; }
    int getMarkerIntensity() const { return mMarkerIntensity; }
    int getRubberRadius() const { return mRubberRadius; }
    int getIQLRRubberRadius() const { return mIQLRRubberRadius; }
    CqvPointD getCloneSourcePoint() const { return mCloneSourcePoint; }
    // 1 is the Routewise mode, where the 100 % buttons zoom instead.
    void setWorkflowMode(int mode) { mWorkflowMode = mode; }

    // ---- frame list operations (qvPreviewAreaFrameList.cpp) ----
    void duplicateFrontScanFrame();
    // A quarter turn about the centre, only when the turned area stays inside the scan area.
    void turnScanFrameArea(CqvScanFrame* frame);
    // The name, or the first frame's name with the smallest free " (n)", n from 2.
    QString uniqueFrameName(const QString& name) const;
    bool frameNameExists(const QString& name) const;
    size_t scanFramesEnd() const { return mScanFrames.size(); }
    size_t findScanFrame(const CqvScanFrame* frame) const;
    void freeAllFrameBitmaps100();

    // ---- removing frames (qvPreviewAreaRemoval.cpp) ----
    // The one removal step; no signal of its own.
    void removeScanFrame(size_t position, bool releaseMarkers);
    void deleteScanFrame(size_t position);
    void deleteFrontFrame() { deleteScanFrame(mFrontFrameIndex); }
    // Refused for the front frame while its 100 % preview is shown.
    void deleteScanFrameAt(int index);
    void deleteAllScanFrames(bool releaseMarkers);
    void deleteScanFramesInVisibleArea();
    void reduceSourceToFirstFrame(int sourceIndex);
    // The job manager's delete; false when the area went back to its default frames.
    bool deleteGlobalFrameListEntries(QList<int> entries);
    // The (2 radius - 1)-pixel square of the display bitmap centred on the point's pixel; null
    // without a display bitmap. Owned by the caller.
    CqvBitmapBase* cutOutAroundPoint(const CqvPointD& point, int radius) const;

public slots:
    void slotRegisterFilterAction(QString controlID, int type);
    void slotSetMaskID(QString id);
    void slotFrontFrameFilterParameterChanged(QString controlID, CqvParameterSet set);
    void slotDynamicCursorConditionsChanged();
    // The current persistent dialog preset decides which dialogs stay open and which filters
    // stay on, in this preview's frames and in the job manager's.
    void slotForceDialogPreset();
    void slotTonaquistCurveEditHasStarted(QUndoStack* const stack);
    void slotTonaquistCurveEditHasEnded(QUndoStack* const stack);
    void slotMaskAndLayerWidgetIRScanMissing();
    void slotChangeFrontFrame(int index);
    void slotNextScanFrame();
    void slotPreviousScanFrame();
    // Removes the front frame (its tracker first).
    void slotDeleteFrontScanFrame();
    void slotDeleteScanFrameUserInitiated();
    void slotResetAll();
    void slotResetToDefaultScanFrames();
    void slotMaximiseScanframe();
    void slotSetFrontScanFrameAreaInches(CqvRotatedRectD area);
    // In a calibration mode: the front frame's corners in the chart's order for the orientation.
    void slotSetCalibrationPolygonFromFrontFrame();
    void slotFrontFrameColorModeChanged();
    // The front frame's area changed: the cached images, the zoom range and the previews follow.
    void slotFrontFrameDimensionsChanged();
    void slotFrontFrameDeepstackChanged(bool on);

private:
    void addBitmapAction(const QString& filterName, int type);
    void startMarkerTool(const QString& controlID, int type, const char* base);
    void deleteMasksFromPanel(const QString& controlID);
    void sendMaskIdToFilter(const QString& controlID, int tool, const QString& name, int operation);
    // The naming dialog; empty when the user cancelled.
    QString askForMaskName(const QString& controlID);
    // The masks whose IDs the frame's first QLR and iQLR filters hold, as their masks and as
    // their marker masks.
    static void releaseDefectMarkerMasks(CqvScanFrame* frame);

    int mMarkerRadius = 1;
    int mMarkerIntensity = 1;
    int mRubberRadius = 1;
    int mIQLRRubberRadius = 1;
    // False for the marker (tool 38), true for its eraser (tool 39).
    bool mMarkerMode = false;

    // ---- densitometers (qvPreviewAreaDensitometer.cpp) ----
public:
    // The most fixed points at a time, shared with the fix-point press.
    static constexpr int maxFixedDensitometers = 10;
    // The moving densitometer, made on first use as a child of the area.
    CqvDensitometer* getDensitometer();
    const QList<CqvDensitometer*>& getFixedDensitometers() const { return mFixedDensitometers; }
    // Adopts a fixed point: chain, number, settings of the moving one, panel wiring.
    void addFixedDensitometer(CqvDensitometer* densitometer);
    // Every fixed point lets go of the panel it reads out to (the window closes the panel).
    void detachFixedDensitometerPanels();
    // The last fixed point other than `excluded` whose distance to the point is at most the
    // tolerance (inches); null when none.
    CqvDensitometer* findFixedDensitometerNear(
        const CqvPointD& point, double tolerance, const CqvDensitometer* excluded = nullptr) const;
    void removeFixedDensitometer(CqvDensitometer* densitometer);
    void deleteAllFixedDensitometers();
    void setDensitometerUI(QObject* panel);
    void resetDensitometerRotation();
    // Places the moving densitometer at the point only while the densitometer dock is expanded.
    void moveDensitometerTo(const CqvPointD& pointInches);
    // The moving densitometer made and wired to the options and the area's own signals; once,
    // from the constructor, so that it follows the front chain from the first frame on.
    void connectDensitometerSignals();
    // The orientation buttons and picture, and the label from the front frame's thumbnail.
    void updateOrientationLabel();
    void updateOrientationButtonsAndLabel();
    // The fix-point press: a new fixed point at the point; false at the limit.
    bool fixDensitometerPointAt(const CqvPointD& pointInches);
    // Every fixed point's marker on the overlay, in list order, the boxes avoiding each other.
    void drawFixedDensitometers(QPainter& painter, const CqvSizeT<int>& size, const CqvRectD& visible) const;

public slots:
    void slotDensiPointChanged(int point);
    void slotSetExtremePointDensi(bool entry);

private:
    void renumberFixedDensitometers();
    // Another frame became the front frame: its orientation in the buttons, the preview off.
    void densitometerFrontFrameChanged();
    // The levels the collect thread marks, −1 for an end not marked; renewed on the main thread
    // whenever levels or flags change and before every overlay paint.
    void syncExtremeMarkLevels();
    std::atomic<double> mExtremeMarkLevels[2] = {{-1.0}, {-1.0}};
    CqvDensitometer* mMovingDensitometer = nullptr;
    QList<CqvDensitometer*> mFixedDensitometers;
};
