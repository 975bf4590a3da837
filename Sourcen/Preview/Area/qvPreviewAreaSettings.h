#pragma once

#include <QtCore/QString>

#include <list>

class CqvBitmapBase;
class CqvBitmapHead;
class CqvPreviewArea;
class CqvScanFrame;

// The flags the preview manager and the window set on the preview area (the manual focus
// point, the widget's own image loading) and the settings that go to all of its frames at
// once. Built by the preview area with its other parts; lives on the main thread.
class CqvPreviewAreaSettings
{
public:
    explicit CqvPreviewAreaSettings(CqvPreviewArea& area);

    CqvPreviewAreaSettings(const CqvPreviewAreaSettings&) = delete;
    CqvPreviewAreaSettings& operator=(const CqvPreviewAreaSettings&) = delete;

    // The reset of the area: no manual focus.
    void reset();
    void setManualFocusMode(bool on);
    void setManualFocusPointChosen(bool chosen);
    bool isManualFocusMode() const { return mManualFocusActive; }
    bool isManualFocusPointChosen() const { return mManualFocusPointable; }
    // While set the area lets no widget load an image file itself (final scans, batch runs).
    void setWidgetImageFileBypass(bool bypass) { mWidgetImageFileBypass = bypass; }
    bool isWidgetImageFileBypass() const { return mWidgetImageFileBypass; }
    // The bitmap of the "file:" path that the preview widget has read already (the light
    // table's hi-res preview), now the caller's; null while bypassed, without a widget or when
    // the widget holds none for the path.
    CqvBitmapBase* startWidgetImageLoading(const QString& path);

    // ---- settings for all frames ----
    void setFilmTypeOfFrontAndBackFrame(int filmType);
    // Every frame gets the scanner's default focus value, no autofocus and the fixed focus.
    void resetFocusOfAllFrames();
    // The front frame's area becomes its bounding rectangle at angle 0.
    void straightenFrontFrame();
    // The scanner geometry of the description, and its identifier for the back frame and the frames.
    void setupScanner(const CqvBitmapHead& description);
    void resetAlignmentOffsetsOfAllFrames();
    // Appends one new frame over the default frame rectangle for the current scanner, linked to
    // this area (owned by the caller).
    void createDefaultScanFrame(std::list<CqvScanFrame*>& frames);

private:
    CqvPreviewArea& mArea;
    bool mManualFocusActive = false;
    bool mManualFocusPointable = false;
    bool mWidgetImageFileBypass = false;
};
