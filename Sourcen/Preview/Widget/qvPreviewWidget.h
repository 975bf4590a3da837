#pragma once

#include "Filters/qvEventFilterClients.h"
#include "Image/qvPointT.h"

#include <QtCore/QList>
#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtWidgets/QFrame>

#include <vector>

class CqvAnimatedWaitLabel;
class CqvBitmapBase;
class CqvPreviewInput;
class CqvPreviewPressListener;
class QAction;
class QLabel;
class QMenu;
class QTimeLine;

// The on-screen canvas of the preview. The preview area composes the display image (prescan,
// frames, masks, labels, tool feedback) and hands it over; the widget paints it, fades a newly
// computed 100 % image in over it, and turns mouse and key input into calls of the preview
// area in coordinates relative to the image (0..1 across, a pixel's centre in the middle of
// its cell). Around that it keeps a marker, a wait indicator, the zoom tool's hint and the
// context menu of background colours.
class CqvPreviewWidget : public QFrame, public CqvKeyForwardingPreview
{
    Q_OBJECT

public:
    explicit CqvPreviewWidget(QWidget* parent = nullptr);
    ~CqvPreviewWidget() override;

    QSize sizeHint() const override;

    // Hooks of the light table's high-resolution preview, which derives from this class.
    virtual bool isImageMode() const { return false; }
    // Called by setPixmap after the new image is stored.
    virtual void pixmapChanged() { }
    // True when the preview already shows the image file at `path` at full resolution.
    virtual bool hasHiResPixmapFor(const QString& path) const;
    // The file's bitmap as read, when the preview has loaded it already for the "file:" path;
    // the caller owns it. Null otherwise.
    virtual CqvBitmapBase* takeHiResBitmap(const QString& path);
    // The shown image file fitted to the preview's available area.
    virtual QPixmap hiResPixmap() const { return QPixmap(); }
    virtual void releaseHiResBitmaps() { }
    virtual QSize fittedPixmapSize() const { return fittedPixmapSize(mAspectRatio, mMaximumPixmapSize); }
    virtual QSize availableSize() const { return size(); }

    // The size an image of height / width `aspectRatio` gets here; 0 x 0 for a ratio not
    // above 0 or an empty widget.
    QSize fittedPixmapSize(double aspectRatio) const { return fittedPixmapSize(aspectRatio, mMaximumPixmapSize); }
    QSize fittedPixmapSize(double aspectRatio, const QSize& maximum) const;
    void setMaximumPixmapSize(const QSize& size) { mMaximumPixmapSize = size; }
    double aspectRatio() const { return mAspectRatio; }
    Qt::Alignment alignment() const { return mAlignment; }

    void setPixmap(const QPixmap& pixmap);
    const QPixmap& pixmap() const { return mPixmap; }
    bool isUseRepaint() const { return mUseRepaint; }
    // Where the display image lies in the widget.
    QRect imageRect() const;

    // The preview area attaches itself with the input part that takes the widget's keys and
    // pointer; nulls detach. The widget only carries the area's object for those who show it
    // (the light table's preview); it talks to the input alone.
    void setPreviewArea(QObject* area, CqvPreviewInput* input)
    {
        mPreviewArea = area;
        mInput = input;
    }
    QObject* getPreviewArea() const { return mPreviewArea; }
    // While the focus preview dialog is set, left-button presses go to it instead of the
    // preview area; the dialog sets itself and takes itself off again.
    void setFocusDialog(CqvPreviewPressListener* dialog) { mFocusDialog = dialog; }
    CqvPreviewPressListener* focusDialog() const { return mFocusDialog; }

    CqvPointD lastMousePosition() const { return mLastMousePosition; }
    CqvPointD relativePosition(const QPoint& point) const;
    CqvPointD clampedRelativePosition(const QPoint& point) const;

    // The cross (or the clone tool's circle) centred at `position`, in pixels of the image.
    void showMarker(const QPoint& position, bool visible, bool circleMarker);
    void setCircleMarkerPixmap(const QPixmap& pixmap) { mCircleMarkerPixmap = pixmap; }
    const QLabel* markerLabel() const { return mMarkerLabel; }
    const QPixmap& crossPixmap() const { return mCrossPixmap; }

    // Fades the bitmap, oriented as the preview, in over the display image.
    void startPreview100Animation(const CqvBitmapBase* bitmap);
    const QPixmap& overlayPixmap() const { return mOverlayPixmap; }
    double overlayOpacity() const { return mOverlayOpacity; }
    QTimeLine* timeLine() const { return mTimeLine; }
    void showZoomHint();
    void showWaitIndicator();
    void hideWaitIndicator();
    void skipNextResizeUpdate() { mSkipNextResize = true; }
    void setResizeUpdatesBlocked(bool blocked) { mResizeUpdatesBlocked = blocked; }

    // The settings of the preview window's group "PreviewUI": the user colour as "R,G,B,A"
    // and the mode 0..5.
    void setBackgroundColorSettings(const QString& userColor, int mode);
    int backgroundColorMode() const { return mBackgroundColorMode; }
    QRgb userBackgroundColor() const;
    QRgb backgroundColor() const { return mBackgroundColors.at(size_t(mBackgroundColorMode)); }
    QMenu* backgroundMenu() const { return mBackgroundMenu; }
    const QList<QAction*>& backgroundActions() const { return mBackgroundActions; }
    // Replaces the standard colour dialog (tests); the function returns an invalid colour for
    // a cancel.
    using ColorChooser = QColor (*)(const QColor& initial);
    static void setColorChooser(ColorChooser chooser);

    // The application's event filter: keys for the preview while the pointer is over it and it
    // lacks the focus.
    bool forwardKeyPress(int key) override;
    bool forwardKeyRelease(int key) override;
    void updateToolCursor(Qt::KeyboardModifiers modifiers) override { updateCursorForModifiers(modifiers); }
    // True when the widget has the focus (the key events reach it anyway).
    bool updateCursorForModifiers(Qt::KeyboardModifiers modifiers);
    bool isMouseInside() const { return mMouseInside; }
    // A move without buttons at the pointer, so that the cursor follows a changed tool state;
    // Shift and Control together count as no modifier.
    void refreshCursorAtPointer(Qt::KeyboardModifiers modifiers) { syntheticMouseMove(modifiers); }

    // The rectangle of `size` at the area's top-left, centred where the area is larger.
    static QRect centredRect(const QRect& area, const QSize& size);

signals:
    void signalSetVisible(bool visible);
    void signalBackgroundColorChanged(QRgb color);

public slots:
    void clear();
    void setAlignment(Qt::Alignment align);
    void setAspectRatio(double aspectRatio);
    void setUseRepaintInsteadOfUpdate(bool useRepaint) { mUseRepaint = useRepaint; }
    void slotPreview100AnimationTimeLineChanged(int value);
    void slotPreview100AnimationTimeLineFinished();
    void slotChangeBackgroundColor();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void handleMouseMove(Qt::MouseButtons buttons, const QPoint& point, Qt::KeyboardModifiers modifiers);
    // The move that lets the cursor follow new modifiers, at the pointer.
    void syntheticMouseMove(Qt::KeyboardModifiers modifiers);
    bool isNearImage(const QPoint& point) const;
    void applyBackgroundColorMode(int mode);
    void chooseOwnBackgroundColor();
    void hideMarker();

    Qt::Alignment mAlignment = Qt::AlignLeft | Qt::AlignTop;
    double mAspectRatio = 1.0;
    QPixmap mPixmap;
    bool mUseRepaint = false;
    CqvPointD mLastMousePosition;
    QSize mMaximumPixmapSize;
    QObject* mPreviewArea = nullptr;
    CqvPreviewInput* mInput = nullptr;
    CqvPreviewPressListener* mFocusDialog = nullptr;
    CqvAnimatedWaitLabel* mWaitLabel = nullptr;
    QLabel* mMarkerLabel = nullptr;
    QPixmap mCrossPixmap;
    QPixmap mCircleMarkerPixmap;
    QPixmap mOverlayPixmap;
    double mOverlayOpacity = 0.0;
    QTimeLine* mTimeLine = nullptr;
    bool mSkipNextResize = false;
    bool mResizeUpdatesBlocked = false;
    bool mMouseInside = false;
    QMenu* mBackgroundMenu = nullptr;
    QList<QAction*> mBackgroundActions;
    int mBackgroundColorMode = 0;
    std::vector<QRgb> mBackgroundColors;
};
