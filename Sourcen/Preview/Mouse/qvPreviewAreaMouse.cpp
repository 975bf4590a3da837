// The preview area's keyboard and mouse input: cursors for the pointer, the tools' keys, and
// press, drag and release, which run through a mouse action and its tracker.
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Preview/Mouse/qvPreviewMouseContext.h"
#include "Jobs/qvPreviewRotation.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Preview/Bitmaps/qvPreviewAreaBitmaps.h"
#include "Preview/Display/qvPreviewAreaDisplay.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"

#include "Base/qvLogFile.h"
#include "Base/qvSingleton.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterActionRequest.h"
#include "Dialog/qvFrameEditor.h"
#include "Dialog/qvGuiHelpers.h"
#include "Masks/qvMaskBase.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Bitmaps/qvPreviewActionList.h"
#include "Preview/Bitmaps/qvPreviewActionPixelForFilter.h"
#include "Preview/Mouse/qvPreviewMouseAction.h"
#include "Preview/Mouse/qvPreviewMouseTracker.h"
#include "Preview/Widget/qvPreviewWidget.h"
#include "Render/qvCursors.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameScanType.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QToolTip>

#include <array>
#include <cmath>
#include <memory>

namespace {
// The size the widget fits the shown area into while it shows an image; none while it shows
// nothing, and the display image then keeps the preview's own size.
QSize widgetImageSize(const CqvPreviewWidget* widget)
{
    return widget && !widget->pixmap().isNull() ? widget->fittedPixmapSize() : QSize();
}

constexpr int kKeySpace = Qt::Key_Space;

// Cursor kinds by mouse-action type for the hover of the plain pointer; -1 keeps the cursor.
int cursorForActionType(int type)
{
    switch (type) {
    case 1:
    case 9: return 2;
    case 2: return 3;
    case 3:
    case 16: return 5;
    case 4: return 6;
    case 5:
    case 17: return 7;
    case 10: return -1;
    case 18: return 4;
    case 19: return 38;
    case 20: return 40;
    case 21: return 41;
    case 7:
    case 8:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return 12;
    default: return 1;
    }
}

bool isPathMask(const CqvMaskBase* mask)
{
    return mask && mask->maskType() == EqvMaskType_Path;
}

int densitometerRadius()
{
    return CqvSingleton<CqvFilterOptions>::instance().getDensitometerRadius();
}

// The preview action that sends the filter the processed pixel at the point (inches).
void addPixelAction(CqvPreviewMouseContext& area, const QString& filter, int kind, const CqvPointD& inches)
{
    area.getPreviewActions().addAction(
        new CqvPreviewActionPixelForFilter(&area, filter, kind, densitometerRadius(), QPointF(inches.x, inches.y)));
}

// A press without a tool hands the pixel under the pointer to the front frame's filters that
// pick colours from the preview: the input pixel to Tonaquist, the displayed one to the
// selective colour layers, and a processed one to Mezwara.
void sendPixelToFilters(CqvPreviewMouseContext& area, const CqvPointD& inches)
{
    using namespace NqvControlId;
    const CqvScanFrame* front = area.getFrontFrame();
    if (!front) return;
    using Pixel = CqvPixelT<unsigned short, 4, 65535>;
    Pixel input;
    Pixel output;
    if (area.bitmaps().readPixel(input, QPointF(inches.x, inches.y), densitometerRadius(), false, &output)) {
        const auto request = [&](int kind, const Pixel& pixel) {
            const std::array<float, 4> colour
                = CqvPreviewAreaZoom::pixelToUnitColour(pixel[0], pixel[1], pixel[2], pixel[3]);
            return std::make_shared<SqvFilterActionRequestFromPixel>(kind, front->getColorMode(), colour, inches);
        };
        const QString tonaquist = QLatin1String(qvTonaquist);
        if (front->isFilterChangeImage(tonaquist, 0)) area.emitActionToFilter(tonaquist, request(12, input));
        for (int i = 1; i <= 4; ++i) {
            const QString layer = makeControlId(QLatin1String(qvScc_), i);
            if (front->isFilterChangeImage(layer, 0)) area.emitActionToFilter(layer, request(14, output));
        }
    }
    const QString mezwara = QLatin1String(qvMzwr);
    if (front->isFilterChangeImage(mezwara, 0)) addPixelAction(area, mezwara, 14, inches);
}
} // namespace

// ---- the widget ----

CqvPreviewAreaMouse::CqvPreviewAreaMouse(CqvPreviewMouseContext& area)
    : mArea(area)
{
}

CqvPreviewAreaMouse::~CqvPreviewAreaMouse() = default;

void CqvPreviewAreaMouse::setPreviewWidget(CqvPreviewWidget* widget)
{
    if (mPreviewWidget && mPreviewWidget != widget) mPreviewWidget->setPreviewArea(nullptr, nullptr);
    mPreviewWidget = widget;
    if (widget) widget->setPreviewArea(&mArea.areaObject(), this);
    rememberWidgetImageSize();
}

void CqvPreviewAreaMouse::detachPreviewWidget()
{
    if (!mPreviewWidget) return;
    mPreviewWidget->setPreviewArea(nullptr, nullptr);
    mPreviewWidget = nullptr;
}

void CqvPreviewAreaMouse::rememberWidgetImageSize() const
{
    const QSize image = widgetImageSize(mPreviewWidget);
    // Packed bit for bit; an invalid size's -1 must not be shifted as a signed value.
    mLastWidgetImageSize.store(qint64((quint64(quint32(image.width())) << 32) | quint32(image.height())));
}

CqvPreviewWidget* CqvPreviewAreaMouse::getPreviewWidget() const
{
    return mPreviewWidget.data();
}

void CqvPreviewAreaMouse::previewWidgetResized()
{
    rememberWidgetImageSize();
    mArea.display().updateDisplayImageAll(false);
    // The new size shows the preview at another scale: the window's zoom range and the tool
    // cursors, sized in screen pixels, follow it.
    mArea.zoom().slotUpdateZoomRangeAndScale();
}

void CqvPreviewAreaMouse::setWidgetCursor(int kind)
{
    mCursorKind = kind;
    if (mPreviewWidget) mPreviewWidget->setCursor(getCursor(kind, 5));
}

CqvSizeT<int> CqvPreviewAreaMouse::getWidgetSize() const
{
    if (!mPreviewWidget) return CqvSizeT<int>();
    const QSize s = mPreviewWidget->size();
    return mArea.zoom().isRotatedToWidget() ? CqvSizeT<int>(s.height(), s.width())
                                            : CqvSizeT<int>(s.width(), s.height());
}

QTransform CqvPreviewAreaMouse::getDisplayTransform(const CqvSizeT<int>& size) const
{
    const QTransform orientation = mArea.zoom().getOrientationTransform();
    const CqvSizeT<int> inSize = mArea.getInBitmapSize();
    // The navigator's image is painted at its own size: no scale to the widget.
    if (size.width <= 0 || size.height <= 0 || !mPreviewWidget || mArea.display().isNavigatorDrawing() || inSize.width <= 0
        || inSize.height <= 0)
        return orientation;
    // The size the widget fits the shown area into, not the size of the image it shows now: that
    // is the last picture's, of another shape after a quarter turn or a new file, and the display
    // image and the outlines over it would keep that shape. The widget belongs to the main
    // thread: the collect thread, which renews the display image too, uses the size the main
    // thread last saw.
    QSize image;
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        rememberWidgetImageSize();
        image = widgetImageSize(mPreviewWidget);
    } else {
        const qint64 packed = mLastWidgetImageSize.load();
        image = QSize(int(packed >> 32), int(packed & 0xffffffff));
    }
    if (image.isEmpty()) return orientation;
    // Corner pixels (0, 0) and (w - 1, h - 1) span w × h pixels: the display image keeps the
    // widget's image size instead of losing a pixel on each renewal.
    const QTransform inverse = orientation.inverted();
    const QRect r = QRect(inverse.map(QPoint(0, 0)), inverse.map(QPoint(image.width() - 1, image.height() - 1)))
                        .normalized();
    return QTransform::fromScale(double(r.width()) / inSize.width, double(r.height()) / inSize.height)
        * orientation;
}

QTransform CqvPreviewAreaMouse::getPreviewTransform() const
{
    const CqvSizeT<int> inSize = mArea.getInBitmapSize();
    if (inSize.width <= 1 || inSize.height <= 1) return QTransform();
    return QImage::trueMatrix(getDisplayTransform(inSize), inSize.width, inSize.height);
}

QTransform CqvPreviewAreaMouse::getInchesToDisplayTransform(const CqvSizeT<int>& size, const CqvRectD& rect) const
{
    if (size.width < 2 || size.height < 2 || !rect.hasArea()) return QTransform();
    return QTransform::fromTranslate(-rect.left, -rect.top)
        * QTransform::fromScale(size.width / rect.width(), size.height / rect.height())
        * QImage::trueMatrix(getDisplayTransform(size), size.width, size.height);
}

int CqvPreviewAreaMouse::getOffsetCursor(bool shift) const
{
    if (mArea.getPreviewRotation().quarterTurns % 2 != 0) {
        const bool plain = shift == mArea.getPreviewRotation().flipV;
        return plain ? 35 : 36;
    }
    const bool plain = shift == mArea.getPreviewRotation().flipH;
    return plain ? 33 : 34;
}

int CqvPreviewAreaMouse::getPathEditCursor(const CqvPointD& position) const
{
    if (!mArea.masks().getCurrentMask()) return 26;
    const CqvPointD inches = mArea.zoom().mapWidgetToInches(position);
    const QPointF p(inches.x, inches.y);
    if (mArea.masks().getCurrentMask()->hitTest(p, getInchesToDisplayTransform(mArea.getInBitmapSize(), mArea.zoom().getVisibleAreaInches()))) return 27;
    return mArea.masks().getCurrentMask()->contains(p) ? 24 : 26;
}

void CqvPreviewAreaMouse::refreshWidgetCursor()
{
    // The widget's own move at the pointer, in place of moving the system pointer: some display
    // servers refuse to warp it, others make the user's pointer jump.
    if (CqvPreviewWidget* widget = mPreviewWidget.data()) widget->refreshCursorAtPointer(QGuiApplication::queryKeyboardModifiers());
}

// ---- keys ----

void CqvPreviewAreaMouse::keyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    Q_UNUSED(modifiers)
    const int tool = mArea.getFilterActionType();
    if (key == kKeySpace) {
        if (mArea.zoom().getPreview100Area().hasArea() && mArea.getWorkflowMode() == 0
            && mArea.zoom().getPreview100DraggingTimer()) {
            mArea.zoom().getPreview100DraggingTimer()->stop();
            mArea.zoom().getPreview100DraggingTimer()->start();
            mArea.zoom().setPreview100Dragging(true);
        }
        return;
    }
    if (tool == 43 && key == Qt::Key_Alt) mArea.masks().setMarkErasing(true);
    if (tool == 41 && key == Qt::Key_Alt) {
        mArea.masks().setCloneSourceSelecting(true);
        mArea.masks().showCloneBrushCursor(true);
    }
    if ((tool == 26 || tool == 28 || tool == 31 || tool == 32) && mArea.masks().getCurrentMask()) {
        if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
            // Only a path gives up a point, and only while it keeps three.
            CqvMaskBase* mask = mArea.masks().getCurrentMask();
            if (!isPathMask(mask) || !mask->removeSelectedPoint()) return;
            if (tool == 28) {
                // An edited path is stored as it now stands, and the edit ends.
                const QString name = mArea.getFilterActionName();
                mArea.clearFilterAction();
                mArea.finishMask(name, 28, 28, false);
            } else {
                mArea.drawScanFrames(false, false);
            }
            return;
        }
        if (tool == 28 && (key == Qt::Key_Shift || key == Qt::Key_Alt)) {
            setWidgetCursor(key == Qt::Key_Shift ? 28 : 29);
            return;
        }
    }
    if ((tool == 25 || tool == 26 || tool == 28) && key == Qt::Key_Escape) {
        // The new mask is given up (an edit ends as it stands) and the tool ends; the panel that
        // started it hears of it, also with nothing drawn yet, and takes its controls back.
        const QString name = mArea.getFilterActionName();
        const bool drawn = mArea.masks().getCurrentMask() != nullptr;
        mArea.finishMask(name, tool, 0, tool != 28);
        // With nothing drawn the mask chosen before steps forward again, as after a drawn one.
        if (!drawn && tool != 28 && mArea.getCurrentMaskName().isEmpty())
            mArea.setMaskID(mArea.getMaskName(1));
        mArea.clearFilterAction();
        mArea.drawScanFrames(false, false);
        return;
    }
    if (key == Qt::Key_Escape && mArea.zoom().getZoomToolScale() > 0.0) {
        QToolTip::hideText();
        mArea.zoom().clearZoomRectangle();
        mArea.drawScanFrames(false, false);
    }
    if (tool == 37) {
        if (key == Qt::Key_Escape) {
            mArea.resetFilterActionType();
            setWidgetCursor(1);
            refreshWidgetCursor();
        } else if (key == Qt::Key_Shift) {
            refreshWidgetCursor();
        }
    }
}

void CqvPreviewAreaMouse::keyReleased(int key, Qt::KeyboardModifiers modifiers)
{
    Q_UNUSED(modifiers)
    const int tool = mArea.getFilterActionType();
    if (key == Qt::Key_Alt) {
        if (mArea.zoom().isPreview100Shown() && tool == 41) {
            mArea.masks().setCloneSourceSelecting(false);
            QCursor cursor;
            const CqvPointD p = mArea.masks().getCloneSourcePoint();
            if (mArea.masks().createDynamicCursor(cursor, QPointF(p.x, p.y))) {
                replaceBrushCursor(cursor);
            } else {
                mArea.masks().showCloneBrushCursor(false);
            }
            setWidgetCursor(40);
        }
        mArea.masks().setMarkErasing(false);
    }
    if (tool == 28 && (key == Qt::Key_Shift || key == Qt::Key_Alt) && mPreviewWidget)
        setWidgetCursor(getPathEditCursor(mPreviewWidget->lastMousePosition()));
    if (tool == 37 && key == Qt::Key_Shift) refreshWidgetCursor();
}

// ---- pointer ----

void CqvPreviewAreaMouse::mouseMoved(const CqvPointD& position, Qt::KeyboardModifiers modifiers)
{
    mArea.densitometers().moveDensitometerTo(mArea.zoom().mapWidgetToInches(position));
    mArea.getPreviewActions().removeFinishedActions();
    int cursor = 1;
    if (mArea.masks().getCurrentMask() && mArea.masks().getCurrentMask()->maskType() == EqvMaskType_DefectMarker) cursor = mArea.masks().isMarkErasing() ? 42 : 41;
    const int tool = mArea.getFilterActionType();
    if (mArea.zoom().isPreview100Dragging()) {
        cursor = mMouseTracker ? 6 : 5;
    } else if (mArea.isManualFocusMode()) {
        if (mArea.isManualFocusPointChosen())
            cursor = 30;
        else cursor = mCursorKind;
    } else {
        switch (tool) {
        case 0: {
            std::unique_ptr<CqvPreviewMouseAction> action(hitTest(position, modifiers));
            if (action) {
                if (action->getActionType() == CqvPreviewMouseAction::ResizeFrameAtEdge) {
                    cursor = edgeCursor(static_cast<const CqvPreviewMouseAction_ResizeFrameAtEdge&>(*action));
                } else {
                    const int kind = cursorForActionType(action->getActionType());
                    cursor = kind < 0 ? mCursorKind : kind;
                }
            }
            break;
        }
        case 19: {
            std::unique_ptr<CqvPreviewMouseAction> action(hitTest(position, modifiers));
            mArea.clearFilterAction();
            cursor = 1;
            break;
        }
        case 6: cursor = 18; break;
        case 9: cursor = 17; break;
        case 7: cursor = 19; break;
        case 25: cursor = 21; break;
        case 27: cursor = 23; break;
        case 30: cursor = 24; break;
        case 35:
        case 36: cursor = 30; break;
        case 38: cursor = 38; break;
        case 39: cursor = 39; break;
        case 26:
        case 31:
        case 32: {
            cursor = tool == 26 ? 22 : tool == 31 ? 28 : 29;
            if (mArea.masks().getCurrentMask()) {
                const CqvPointD inches = mArea.zoom().mapWidgetToInches(position);
                const QTransform toView = getInchesToDisplayTransform(mArea.getInBitmapSize(), mArea.zoom().getVisibleAreaInches());
                const QPointF p(inches.x, inches.y);
                if (mArea.masks().getCurrentMask()->isNearStart(p, toView)) cursor = 25;
                else if (mArea.masks().getCurrentMask()->hitTest(p, toView)) cursor = 27;
            }
            break;
        }
        case 28:
            if (modifiers.testFlag(Qt::ShiftModifier)) {
                cursor = 28;
            } else if (modifiers.testFlag(Qt::AltModifier)) {
                cursor = 29;
            } else {
                cursor = getPathEditCursor(position);
                if (mPreviewWidget && !mPreviewWidget->hasFocus()) mPreviewWidget->setFocus(Qt::MouseFocusReason);
            }
            break;
        case 37: cursor = getOffsetCursor(modifiers.testFlag(Qt::ShiftModifier)); break;
        case 41:
            showCloneSourceAt(position);
            cursor = 40;
            break;
        case 43: cursor = mArea.masks().isMarkErasing() ? 42 : 41; break;
        default: cursor = mCursorKind; break;
        }
    }
    setWidgetCursor(cursor);
}

int CqvPreviewAreaMouse::edgeCursor(const CqvPreviewMouseAction_ResizeFrameAtEdge& action) const
{
    double a = action.getArea().angle();
    if (action.getEdge() == 2 || action.getEdge() == 4) a += 90.0;
    if (mArea.zoom().isRotatedToWidget()) a += 90.0;
    if (mArea.zoom().isFlippedHToWidget() != mArea.zoom().isFlippedVToWidget()) a = -a;
    while (a < 0.0) a += 180.0;
    while (a >= 180.0) a -= 180.0;
    if (a < 22.5) return 9;
    if (a < 67.5) return 10;
    if (a < 112.5) return 8;
    if (a < 157.5) return 11;
    return 9;
}

void CqvPreviewAreaMouse::mousePressed(const CqvPointD& position, Qt::KeyboardModifiers modifiers)
{
    // A rejected edit in the frame editor is reprinted, with its beep, as the user turns to the
    // preview, not in the middle of what the press starts.
    mArea.getFrameEditor()->flushScheduledUpdateUI();
    // Ctrl and Shift held: the unprocessed infrared picture until the button is let go.
    const bool lightsOff = modifiers.testFlag(Qt::ControlModifier) && modifiers.testFlag(Qt::ShiftModifier);
    if (lightsOff) mArea.display().showLightsOffImage();
    deleteMouseTracker();
    std::unique_ptr<CqvPreviewMouseAction> action;
    bool forced = false;
    const int tool = mArea.getFilterActionType();
    if (mArea.zoom().isPreview100Dragging()) {
        // The space bar pans the 100 % preview: no action.
    } else if (tool != 0) {
        switch (tool) {
        case 6:
        case 9:
        case 7:
            if (tool == 7)
                mArea.emitDoMidPipDialog(false);
            else
                mArea.emitDoHistogramDialog(false);
            addPixelAction(mArea, mArea.getFilterActionName(), tool, mArea.zoom().mapWidgetToInches(position));
            if (tool != 7 || !modifiers.testFlag(Qt::AltModifier)) mArea.clearFilterAction();
            break;
        case 19:
            action.reset(hitTest(position, modifiers));
            mArea.clearFilterAction();
            forced = true;
            break;
        case 35: {
            // Only a point on the front frame: the frame would drop one outside at its next move.
            CqvScanFrame* front = mArea.getFrontFrame();
            const CqvPointD inches = mArea.zoom().mapWidgetToInches(position);
            if (front && front->geometry().isInsideArea(inches)) {
                front->scanType().setManualFocusPoint(inches, true);
                mArea.drawScanFrames(false, false);
            }
            mArea.clearFilterAction();
            break;
        }
        case 36: {
            const bool inside = position.x > 0.0 && position.x < 1.0 && position.y > 0.0 && position.y < 1.0;
            if (inside)
                mArea.emitManualFocusPointChosen(mArea.zoom().mapWidgetToInches(position));
            else
                mArea.emitManualFocusPointCancelled();
            mArea.clearFilterAction();
            break;
        }
        case 37:
            setWidgetCursor(1);
            mArea.emitFilmstripOffsetPointChosen(
                mArea.zoom().mapWidgetToInches(position), !modifiers.testFlag(Qt::ShiftModifier));
            mArea.clearFilterAction();
            break;
        case 41:
            if (pressCloneTool(position)) action.reset(hitTest(position, modifiers));
            break;
        case 25:
        case 26:
        case 27:
        case 28:
        case 30:
        case 31:
        case 32:
        case 38:
        case 39:
        case 43: {
            bool toolEnded = true;
            action.reset(hitTest(position, modifiers, &toolEnded));
            if (toolEnded) mArea.clearFilterAction();
            break;
        }
        default: mArea.clearFilterAction(); break;
        }
    } else {
        sendPixelToFilters(mArea, mArea.zoom().mapWidgetToInches(position));
        action.reset(hitTest(position, modifiers));
    }
    createMouseTrackerOnMouseAction(action.get(), position, modifiers, forced);
}

void CqvPreviewAreaMouse::showCloneSourceAt(const CqvPointD& position)
{
    // Once a stroke has fixed the offset, the hover shows where the next stroke would take its
    // pixels from: the brush over the source as the cursor, and the marker at the source.
    const CqvPreviewAreaMasks& masks = mArea.masks();
    const CqvPointD chosen = masks.getCloneSourcePoint();
    if (masks.isCloneSourceSelecting() || masks.isCloneFirstStampPending() || chosen.x < 0.0 || chosen.y < 0.0)
        return;
    const CqvPointD pointer = mArea.zoom().mapWidgetToInches(position);
    const CqvPointD source = masks.getCloneSourceFor(pointer);
    QCursor cursor;
    if (mArea.masks().createDynamicCursor(cursor, QPointF(source.x, source.y))) replaceBrushCursor(cursor);
    mArea.showCloneSourceMarker(pointer, false);
}

bool CqvPreviewAreaMouse::pressCloneTool(const CqvPointD& position)
{
    const CqvPointD inches = mArea.zoom().mapWidgetToInches(position);
    if (mArea.masks().isCloneSourceSelecting()) {
        mArea.masks().chooseCloneSource(inches);
        mArea.drawScanFrames(false, false);
        CqvParameterSet set;
        // The two coordinates as value texts, one after the other.
        set.setValue("CloneTool_SourcePoint", QPointF(inches.x, inches.y));
        mArea.emitParamsToFilter(QStringLiteral("qvCloneTool"), set);
        return false;
    }
    if (mArea.masks().getCloneSourcePoint().x < 0.0 || mArea.masks().getCloneSourcePoint().y < 0.0) {
        const QString text = QCoreApplication::translate("CqvPreviewArea", "Before starting to use the Clone-Tool, please determine a source area by holding down the ")
            + QChar(0x00AB) + QCoreApplication::translate("CqvPreviewArea", "Alt") + QChar(0x00BB) + QCoreApplication::translate("CqvPreviewArea", " key and clicking inside the preview-window.");
        showMessageBox(mPreviewWidget.data(), QCoreApplication::translate("CqvPreviewArea", "No source for cloning selected"), text, QString(), kWarningIconPath);
        return false;
    }
    mArea.masks().startCloneStamp(inches);
    return true;
}

void CqvPreviewAreaMouse::mouseDragged(const CqvPointD& position, Qt::KeyboardModifiers modifiers)
{
    const CqvPointD inches = mArea.zoom().mapWidgetToInches(position);
    if (!mArea.zoom().getVisibleAreaInches().hasArea() || !mArea.zoom().isInsideVisibleArea(inches)) return;
    mArea.densitometers().moveDensitometerTo(inches);
    if (mMouseTracker) mMouseTracker->drag(inches, modifiers);
}

void CqvPreviewAreaMouse::mouseReleased(const CqvPointD& position, Qt::KeyboardModifiers modifiers)
{
    if (!mMouseTracker) {
        // The infrared picture of the press gives way to the processed view.
        if (modifiers.testFlag(Qt::ControlModifier) && modifiers.testFlag(Qt::ShiftModifier))
            mArea.drawScanFrames(false, false);
        return;
    }
    // Out of the member during its last step: a frame removal that the release causes must
    // not delete the tracker under its own feet.
    std::unique_ptr<CqvPreviewMouseTracker> tracker(mMouseTracker);
    mMouseTracker = nullptr;
    tracker->release(mArea.zoom().mapWidgetToInches(position), modifiers);
}

void CqvPreviewAreaMouse::deleteMouseTracker()
{
    delete mMouseTracker;
    mMouseTracker = nullptr;
}
