#pragma once

#include "Image/qvPointT.h"
#include "Image/qvRectT.h"
#include "Image/qvSizeT.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVector>
#include <QtGui/QTransform>

#include <array>
#include <atomic>

class CqvBitmapBase;
class CqvPreviewGeometryContext;
class CqvRenderScaleThread;
class CqvPreviewWidget;
class CqvScanFrame;
class QTimer;
class QWidget;

// The geometry of the preview: the whole scan area, the visible area and the 100 % preview
// area in inches, the orientation in which the widget shows them, and what follows from these
// (pixel mappings, zoom scales, zoom steps, the 100 % view and its drag, the print layout's
// questions). Every other part of the preview area reads the geometry here. Built by the
// preview area before its first reset; lives on the main thread, the collect thread reads the
// 100 % flags only.
class CqvPreviewAreaZoom : public QObject
{
    Q_OBJECT

public:
    // The timers the zoom makes are children of `owner` (the area), like the area's others.
    CqvPreviewAreaZoom(CqvPreviewGeometryContext& area, QObject& owner);
    ~CqvPreviewAreaZoom() override;

    // The reset of the area: no geometry, no orientation; then the zoom tool's state.
    void resetGeometry();
    void resetZoomTool();

    // ---- coordinates, orientation and zoom scale ----
    CqvPointD getPixelsPerInch() const;
    CqvPointT<int> inchesToPreviewPixel(const CqvPointD& point) const;
    static CqvPointD inchesToPixel(const CqvPointD& point, const CqvPointD& scale, const CqvPointD& origin);
    static CqvPointT<int> inchesToPixelRounded(
        const CqvPointD& point, const CqvPointD& scale, const CqvPointD& origin);
    CqvPointT<int> inchesToPreviewPixelClamped(const CqvPointD& point) const;
    // A point given as fractions of the widget's image to inches.
    CqvPointD mapWidgetToInches(const CqvPointD& fraction) const;
    QTransform getOrientationTransform() const;
    CqvSizeT<int> getDisplaySize() const;
    CqvRectD getAreaInchesDisplayed() const;
    bool isLandscape() const;
    // The orientation in which the widget shows the preview; the preview area's turns and
    // mirrors set it, and everything drawn or mapped follows it.
    bool isRotatedToWidget() const { return mRotateToWidget; }
    bool isFlippedHToWidget() const { return mFlipHToWidget; }
    bool isFlippedVToWidget() const { return mFlipVToWidget; }
    void setOrientationToWidget(bool rotate, bool flipH, bool flipV);
    void setRotatedToWidget(bool rotate) { mRotateToWidget = rotate; }
    void setFlippedHToWidget(bool flipH) { mFlipHToWidget = flipH; }
    void setFlippedVToWidget(bool flipV) { mFlipVToWidget = flipV; }

    // ---- queries of the print layout ----
    // True when the visible area is less than `factor` times the front frame's zoom rectangle
    // in both directions.
    bool isZoomedToFrontFrame(double factor) const;
    // How the preview shows its prescan image: scaled to the image the widget shows, then mirrored,
    // flipped and turned, kept at the origin.
    QTransform getImageTransform() const;
    // The highest scan resolution, -1 without a list.
    int getResolutionList() const;

    CqvRectD snapToPreviewPixels(const CqvRectD& rect) const;
    CqvSizeT<int> getOutputSize(double zoom, const CqvRectD& rect, bool keepAxes) const;
    static int productRounded(double a, double b) { return int(a * b + 0.5); }
    static int productTruncated(double a, double b) { return int(a * b); }
    static CqvPointT<int> getRightBottom(const CqvRect& rect);
    QVector<CqvPointD> getCalibrationPolygonPixels(const CqvPointD& scale) const;
    CqvRectD getAreaInches() const { return mAreaInches; }
    CqvRectD getVisibleAreaInches() const { return mVisibleAreaInches; }
    CqvRectD getTemporaryVisibleAreaInches() const { return mTemporaryVisibleAreaInches; }
    CqvRectD getDefaultFrameRect() const;
    CqvRectD getFrontFrameZoomRect() const;
    CqvRectD getZoomToggleRect() const;
    // The visible area, or the temporary one while the 100 % view is dragged.
    CqvRectD getVisibleArea() const;
    bool isVisibleAreaInsideFrontFrame() const;
    bool isZoomed(double tolerance) const;
    bool isPreview100Shown() const;
    // The shown flag alone, whether or not a 100 % area exists; read on the collect thread.
    bool isPreview100ShownFlag() const { return mPreview100Shown; }
    void setPreview100Shown(bool shown) { mPreview100Shown = shown; }
    bool isPreview100Dragging() const { return mPreview100Dragging; }
    void setPreview100Dragging(bool dragging) { mPreview100Dragging = dragging; }
    // The drag of the 100 % preview ends once this runs out with the mouse button up.
    QTimer* getPreview100DraggingTimer() const { return mPreview100DraggingTimer; }
    bool isPreview100AreaInsideArea() const;
    // Whether the front frame's full resolution is at hand for the 100 % view, which the zoom
    // commands offer then: a scanner's frame once its 100 % bitmap is there, an opened image
    // file's frame always (the file itself is that resolution; the view reads it from there).
    bool hasFrontFrameFullResolution() const;
    bool canZoomInFurther(double factor) const;
    bool isInsideArea(const CqvRectD& rect) const;
    bool isInsideVisibleArea(const CqvPointD& point) const;
    bool isInsideCalibrationPolygonBounds(const CqvPointD& point) const;
    static bool isNullPoint(const CqvPointD& point) { return point.x == 0.0 && point.y == 0.0; }
    CqvRectD getPreview100Area() const { return mPreview100AreaInches; }
    // Widget pixels per output pixel of the front frame (1.0 = one screen pixel per output pixel).
    double getZoomScale(const CqvRectD& rect, bool unbounded) const;
    double getZoomScaleOfVisibleArea(bool unbounded) const
    {
        return getZoomScale(mVisibleAreaInches, unbounded);
    }
    double getZoomScaleOfArea(bool unbounded) const { return getZoomScale(mAreaInches, unbounded); }
    double getZoomScaleOfFrontFrame(bool unbounded) const
    {
        return getZoomScale(getFrontFrameZoomRect(), unbounded);
    }
    CqvRectD getZoomedArea(double zoom, const CqvPointD& centre, const CqvRectD& bounds) const;
    // Global screen position of the top-left corner of the visible area's image at the shown zoom,
    // centred on the preview widget; (0, 0) without a widget or a front frame.
    QPoint getCenteredImagePosition() const;
    // The allowed area of the frame tools: the visible area in the navigator's overview, else
    // the whole area.
    CqvRectD getFrameToolArea() const;
    bool isNavigatorOverviewMode() const;
    // Whether `rect` lies inside the frame tools' allowed area (edges may touch).
    bool isInsideNavigatorArea(const CqvRectD& rect) const;

    // ---- areas and pixel rectangles ----
    void setAreaInches(const CqvRectD& rect);
    void changeVisibleAreaInches(const CqvRectD& rect);
    void setTemporaryVisibleAreaInches(const CqvRectD& rect);
    bool setPreview100AreaInches(const CqvRectD& rect);
    static CqvRect inchesRectToPixels(
        const CqvRectD& rect, const CqvPointD& resolution, const CqvPointD& origin);
    CqvRect inchesRectToPreviewPixels(const CqvRectD& rect) const;
    // The same, kept inside the preview bitmap.
    CqvRect inchesRectToPreviewPixelsClamped(const CqvRectD& rect) const;
    CqvRect inchesRectToBitmapPixels(const CqvRectD& rect, const CqvBitmapBase* bitmap) const;
    CqvRectD previewPixelsToInchesRect(const CqvRect& rect) const;
    static CqvRectD shrinkRect(const CqvRectD& rect, double dx, double dy);
    static std::array<float, 4> pixelToUnitColour(quint16 c0, quint16 c1, quint16 c2, quint16 c3);
    // An interval moved by its overshoot back inside the bounds, the low side first.
    static void shiftInside(double& low, double& high, double lowBound, double highBound);

    // ---- zoom, visible area and the 100 % preview ----
    // A requested zoom scale above this is refused.
    static constexpr double kLargestZoomScale = 20.0;
    // Areas narrower or lower than this share of the scan area are refused.
    static constexpr double kSmallestAreaFraction = 1e-4;
    // The visible area becomes `area`; the flags go to loadZoomedArea. False (nothing changed)
    // without a widget, for a scale above 20 or not finite, or an area below the smallest share.
    bool zoomToArea(
        const CqvRectD& area, bool allowPrescan, bool forcePrescan, double scale, bool cacheFirst);
    bool zoomToScale(double scale);
    bool resetZoom(double scale);
    bool zoomToFrontFrameAtItsScale();
    // Ends the 100 % view: its tools, its saved resolution back on the front frame, then the
    // whole area (zoomOut) or the front frame at its own scale.
    void leavePreview100(bool zoomOut);
    // Leaves the 100 % view now, or, while a prescan still fills it, stops the prescan and
    // leaves it when the prescan has ended.
    void cancelPreview100OrPrescan();
    // Set by a cancel that waits for the prescan's end; the prescan's end takes it back.
    bool takeSwitchOffPreview100AfterPrescan();
    bool isSwitchOffPreview100AfterPrescan() const { return mSwitchOffPreview100AfterPrescan; }
    bool zoomAroundFrontFrame(double margin);
    void adoptVisibleArea(const CqvRectD& rect);
    void setPendingZoomRect(const CqvRectD& rect);
    CqvRectD getPendingZoomRect() const { return mPendingZoomRect; }
    // The zoom tool armed at a scale above the current one; 0 while it is not.
    double getZoomToolScale() const { return mZoomToolScale; }
    void setZoomToolState(const CqvRectD& pendingRect, double scale);
    void rememberViewCentre();
    bool hasRememberedViewCentre() const { return !isNullPoint(mRememberedViewCentre); }
    void recentrePreview100OnFrontFrame();
    // The window's layout is about to change (a dock, the tool bar, the history strip, the
    // window's size): the widget holds its resize updates and the view's centre and scale are
    // kept, so that endResize shows the same place in the middle at the same scale.
    void beginResize();
    // The same while the workflow wizard runs: its steps work on the front frame, so the view
    // comes back centred on that frame.
    void beginResizeInWizard();
    // The layout has settled: the view is fitted to the widget's new size around the kept
    // centre (a zoomed view at its scale, the 100 % view through its own re-centring) and the
    // widget's resize updates go on.
    void endResize();
    bool isResizeHeld() const { return mResizeHeld; }
    // The view of the widget's present size at `scale` around `centre`, inside the whole area.
    CqvRectD viewAtZoomScale(double scale, const CqvPointD& centre) const;
    void setVisibleAreaInches(const CqvRectD& rect);
    // The view lands on the temporary visible area of a 100 % pan, which is then cleared;
    // nothing while none is set.
    void applyTemporaryVisibleArea();
    // Every frame over the visible area (and the back frame unless the 100 % preview is shown)
    // hears of changed preview blocks.
    void updateInBitmapConnections();
    // An area that would be shown above twice the highest scanner resolution is widened.
    CqvRectD fitAreaToWidget(const CqvRectD& area, double& scale) const;
    bool openPreview100(bool allowPrescan, bool show);
    bool openPreview100(bool allowPrescan) { return openPreview100(allowPrescan, mPreview100Shown); }
    // Actions 16 (hide) and 17 (show) of the 100 % preview buttons.
    void togglePreview100(int actionType);
    // A filter dock opened with its "Auto scan 100%" option asks for the 100 % preview of the
    // front frame, with the prescan it needs when allowed; false without a front frame.
    bool requestPreview100(bool allowPrescan);
    void setWaitState(bool busy);
    void endPreview100Wait();
    // The highest zoom scale: the frame editor's highest resolution over the front frame's.
    double getMaxZoomScale() const;
    // The visible area's zoom scale before the last zoom to an area; 0 before any.
    double getLastZoomScale() const { return mLastZoomScale; }
    // The 100 % preview is shown over the whole 100 % area rather than its overview.
    bool isPreview100FullArea() const { return isPreview100Shown(); }
    // The front frame's output resolution to restore when the 100 % preview is switched off.
    void setSavedOutResolution(int resolution) { mSavedOutputResolution = resolution; }
    int getSavedOutResolution() const { return mSavedOutputResolution; }
    // The zoom range and the visible area's scale, as the window shows them.
    void emitZoomRangeAndScale();

public slots:
    bool slotZoomToFrontFrame();
    void slotUpdateZoomRangeAndScale();
    void slotUpdateTemporaryVisibleAreaInches();
    void slotSwitchOffPreview100();
    void slotFrontFrameFreeBitmaps100();
    void slotPreview100DraggingTimerFinished();
    // A render-scale job of the front (back) frame has ended: its thread is the sender.
    void slotFrontFrameRenderScaleHasFinished();
    void slotBackFrameRenderScaleHasFinished();

signals:
    // What the area passes on to the window as its own signals of these names.
    void signalCancelPrescan();
    void signalDimensionsChanged();
    void signalPreview100IsMissingIR(bool missing);
    // The 100 % view was left: what was read for it at full size is of no further use.
    void signalPreview100Closed();
    void signalSetNavigatorExpanded(bool expanded);
    void signalUpdateTemporaryVisibleAreaInches();
    void signalZoomRangeChanged(double minimum, double maximum);
    void signalZoomScaleChanged(double scale);

public:
    // ---- front-frame geometry, clamps, the render-scale step and the zoom rectangle ----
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
    // Into the preview bitmap's pixels.
    CqvPointT<int> clampPointToBitmap(const CqvPointT<int>& point) const;
    CqvRect clampRectToBitmap(const CqvRect& rect) const;
    // The front frame's (or the back frame's) area scaled to its output size on a worker thread.
    void startRenderScale(CqvScanFrame* frame, bool forBackFrame);
    // The scaled bitmap into the cache, while the view it was started for is still open.
    void renderScaleHasFinished(CqvRenderScaleThread* thread, bool forBackFrame, quint64 generation);
    // The 100 % view closes: its flag, the cached frame bitmaps with the front frame's monitor
    // image, and the front frame's result go.
    void closePreview100();
    void clearZoomRectangle();
    // The zoom tool's rectangle at its scale round the point; an empty one ends the tool.
    void setPendingZoomRectAround(const CqvPointD& point);

private:
    CqvPreviewWidget* previewWidget() const;

    CqvPreviewGeometryContext& mArea;
    CqvRectD mAreaInches;
    CqvRectD mPreview100AreaInches;
    // A render-scale result belongs to the 100 % view it was started for: the view's close (which
    // leaving it and opening another picture both go through) counts up, and a result that ends
    // under another count is a picture of what is no longer shown.
    quint64 mRenderScaleGeneration = 0;
    // The property of a render-scale thread that holds the generation it was started in.
    static constexpr const char* kRenderScaleGeneration = "renderScaleGeneration";
    CqvRectD mVisibleAreaInches;
    CqvRectD mTemporaryVisibleAreaInches;
    // The temporary area a queued repaint last handled.
    CqvRectD mLastTemporaryVisibleArea;
    CqvPointD mRememberedViewCentre;
    // Between beginResize and endResize: the centre and zoom scale the view keeps.
    bool mResizeHeld = false;
    CqvPointD mResizeViewCentre;
    double mResizeZoomScale = 0.0;
    bool mRotateToWidget = false;
    bool mFlipHToWidget = false;
    bool mFlipVToWidget = false;
    std::atomic<bool> mPreview100Shown {false};
    std::atomic<bool> mPreview100Dragging {false};
    QTimer* mPreview100DraggingTimer = nullptr;
    bool mSwitchOffPreview100AfterPrescan = false;
    CqvRectD mPendingZoomRect;
    double mZoomToolScale = 0.0;
    double mLastZoomScale = 0.0;
    int mSavedOutputResolution = 0;
    // The window's tool docks that a whole-frame exact-preview run disabled, to be enabled at
    // its end; held weakly, a dock may close meanwhile.
    QVector<QPointer<QWidget>> mWaitDisabledDocks;
};
