#pragma once

#include "../Options/qvTestOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Render/qvCursors.h"
#include "Scan/qvScanFrame.h"

#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPixmap>
#include <QtGui/QTransform>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <cmath>

// How the preview is shown: orientations compared by the picture they give rather than by
// their stored form, and colour settings that allow a soft proof.
namespace NqvPreviewViewTest {
// The display transform of a preview turned by `turns` quarter turns and mirrored left to
// right, without the area's folding of half turns into mirrors.
inline QTransform turnedAndMirrored(int turns, bool mirror)
{
    QTransform t;
    if (mirror) t.scale(-1, 1);
    t.rotate(90.0 * turns, Qt::ZAxis);
    return t;
}

inline bool sameTransform(const QTransform& a, const QTransform& b)
{
    return qFuzzyCompare(a.m11() + 1, b.m11() + 1) && qFuzzyCompare(a.m12() + 1, b.m12() + 1)
        && qFuzzyCompare(a.m21() + 1, b.m21() + 1) && qFuzzyCompare(a.m22() + 1, b.m22() + 1);
}

// Colour settings under which a reflective scan can be soft-proofed: every matching on, a wide
// working space, sRGB in and out.
inline void allowSoftProof(CqvFilterOptions& o)
{
    using namespace NqvTestOptionProfiles;
    o.setCMSInternalProfile(kAdobe);
    // Whatever original an earlier test left chosen, its input profile is a valid one.
    o.setCMSInputReflectiveProfile(kSrgb);
    o.setCMSInputTransmissiveProfile(kSrgb);
    o.setCMSInputKodachromeProfile(kSrgb);
    o.setCMSInputFileProfile(kSrgb);
    o.setCMSOutputProfile(kSrgb);
    o.setCMSInputMatch(1);
    o.setCMSMonitorMatch(1);
    o.setCMSOutputMatch(1);
}
} // namespace NqvPreviewViewTest

// A preview of 1 x 1 inch at 300 preview pixels, shown 1:1 in a 300-pixel image centred in a
// 320-pixel widget: the image starts at widget pixel (10, 10), and one widget pixel is one
// preview pixel and one output pixel of a 300 dpi frame.
class CqvPreviewWidgetFixture : public ::testing::Test
{
protected:
    static constexpr int kImage = 300;
    static constexpr int kMargin = 10;

    CqvPreviewArea area;
    CqvPreviewWidget widget;

    void SetUp() override
    {
        const CqvRectD inch(0, 0, 1, 1);
        area.zoom().setAreaInches(inch);
        area.zoom().changeVisibleAreaInches(inch);
        area.setInBitmapSize(CqvSizeT<int>(kImage, kImage));
        widget.resize(kImage + 2 * kMargin, kImage + 2 * kMargin);
        widget.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        QPixmap image(kImage, kImage);
        image.fill(Qt::gray);
        widget.setPixmap(image);
        area.mouse().setPreviewWidget(&widget);
    }

    // A bound frame at 300 dpi, added as the front frame.
    CqvScanFrame* addFrame(const CqvRotatedRectD& rect)
    {
        CqvScanFrame* frame = area.createScanFrameFromSettingsFile(300.0, rect, QStringLiteral("Frame"), false);
        area.addScanFrame(frame, false);
        return frame;
    }

public:
    // The widget pixel whose centre lies at or just after the point in inches.
    static QPoint at(double x, double y)
    {
        return QPoint(kMargin + int(std::floor(x * kImage)), kMargin + int(std::floor(y * kImage)));
    }
    // The inches a widget pixel stands for (its centre).
    static CqvPointD inches(const QPoint& p)
    {
        return CqvPointD((p.x() - kMargin + 0.5) / kImage, (p.y() - kMargin + 0.5) / kImage);
    }

protected:
    void mouse(QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers modifiers)
    {
        QMouseEvent event(type, pos, widget.mapToGlobal(pos), button, buttons, modifiers);
        QApplication::sendEvent(&widget, &event);
    }
    void press(const QPoint& p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, m);
    }
    void moveHeld(const QPoint& p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, m);
    }
    void hover(const QPoint& p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        mouse(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, m);
    }
    void release(const QPoint& p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, m);
    }
    // Press, five moves with the button held, release, all with the same modifiers.
    void drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        press(from, m);
        for (int i = 1; i <= 5; ++i) moveHeld(from + (to - from) * i / 5, m);
        release(to, m);
    }

    bool widgetShowsCursor(int kind) const
    {
        return widget.cursor().pixmap().cacheKey() == getCursor(kind, 5).pixmap().cacheKey();
    }
};
