#pragma once

#include "Image/qvRectT.h"

#include <QtCore/QSize>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

class CqvBitmapBase;
class CqvNavigator;
class CqvPreviewDisplayContext;
class CqvScanFrame;

// The preview area's link to the navigator: the navigator that registered itself, its mode,
// and the pictures the area composes for it. Built by the preview area with its other parts;
// the navigator is not owned and unregisters itself when it goes.
class CqvPreviewAreaNavigator
{
public:
    explicit CqvPreviewAreaNavigator(CqvPreviewDisplayContext& area);

    CqvPreviewAreaNavigator(const CqvPreviewAreaNavigator&) = delete;
    CqvPreviewAreaNavigator& operator=(const CqvPreviewAreaNavigator&) = delete;

    void setNavigator(CqvNavigator* navigator) { mNavigator = navigator; }
    CqvNavigator* getNavigator() const { return mNavigator; }
    void clearNavigator();
    // The navigator back to its plain overview; nothing without one.
    void resetNavigator();
    void setNavigatorMode(int mode);
    void showNavigatorFrontFrameOverview();
    QImage getNavigatorPixmapImage(const QPixmap& pixmap, QSize& size) const;
    void drawPixmapIntoNavigatorImage(const QPixmap& pixmap, QImage& image, const QSize& size) const;
    // The navigator's composed overview (mode 1), or that with the processed front frame pasted
    // in (mode 2), with the pixmap over the visible area; null when the navigator has nothing
    // to compose, the outputs then untouched.
    QImage getNavigatorOverviewImage(const QPixmap& pixmap, QSize& size, CqvRectD& rect) const;
    QImage getNavigatorFrontFrameOverviewImage(const QPixmap& pixmap, QSize& size, CqvRectD& rect) const;
    // Mode 3: the zoom area with the processed front frame; null once after the user moved the
    // navigator's rectangle.
    QImage getNavigatorZoomImage(QSize& size, CqvRectD& rect) const;
    // Copies the caller owns; null without navigator or thumbnail.
    CqvBitmapBase* getNavigatorFrameThumbnail(CqvScanFrame* frame) const;
    CqvBitmapBase* getNavigatorFrontFrameBitmap() const;
    // The navigator's image for its mode, with the frames drawn in when asked, handed to it.
    void updateNavigatorImage(const QPixmap& pixmap, bool drawFrames);
    // While the 100 % preview of the front frame is being scanned, the navigator's zoomed picture
    // takes the rows scanned so far at their full resolution.
    void updateNavigatorHighResolution();
    // The preview bitmap scaled to the navigator's image size becomes its source, at mode m.
    void buildNavigatorOverview(int mode);

private:
    // A composed navigator bitmap for the monitor with the pixmap over the visible area; the
    // outputs only for an image.
    QImage finishedNavigatorImage(
        const CqvBitmapBase* composed, const QPixmap& pixmap, QSize& size, CqvRectD& rect) const;

    CqvPreviewDisplayContext& mArea;
    // Not owned; the navigator unregisters itself when it goes.
    CqvNavigator* mNavigator = nullptr;
};
