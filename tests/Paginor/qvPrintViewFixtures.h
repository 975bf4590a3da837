/*
 * Sets up a shown view on a paginated document and sends it synthetic mouse input, and separately
 * offers a paint device that logs drawing calls instead of producing pixels. In the fixture, items
 * go onto the first page, one is activated to bring up its transform handles, and handle or page
 * points are then turned into viewport pixels to drag between. The recording device hands QPainter
 * its own engine, which keeps the current transform and opacity and appends what is drawn to the
 * device's public lists. A helper builds paths for screenshots.
 */
#pragma once

#include "Paginor/Document.h"
#include "Paginor/GraphicsScene.h"
#include "Paginor/GraphicsView.h"
#include "Paginor/LayoutCell.h"
#include "Paginor/Page.h"
#include "Paginor/PreviewPaper.h"
#include "Paginor/TextItem.h"
#include "Paginor/TextSubItem.h"
#include "Paginor/TransformHandler.h"
#include "Paginor/TransformItem.h"

#include <QtCore/QDir>
#include <QtGui/QMouseEvent>
#include <QtGui/QPaintEngine>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QUndoStack>

#include <memory>
#include <vector>

// An A4 document (595 x 842 points) with pages side by side, 40 points apart, in a shown view at
// 100 %, so that device pixels and points agree until a test zooms.
struct PrintViewFixture
{
    static constexpr double kPaperWidth = 595.0;
    static constexpr double kPaperHeight = 842.0;

    // Declared before the view and so destroyed after it, which keeps the scene alive for as long
    // as the view shows it.
    paginor::Document document {QStringLiteral("Untitled")};
    std::vector<paginor::Page*> pages;
    paginor::GraphicsView view;

    explicit PrintViewFixture(int pageCount = 1, QSize viewSize = QSize(800, 600))
    {
        document.setPaperRect(QRectF(0, 0, kPaperWidth, kPaperHeight));
        document.setPageRect(QRectF(0, 0, kPaperWidth - 40, kPaperHeight - 40));
        for (int i = 0; i < pageCount; ++i) {
            auto* page = new paginor::Page(&document, document.root());
            page->resize(kPaperWidth, kPaperHeight);
            // Each page starts 635 points after the one before: page 0 covers x from 0 to 595,
            // page 1 from 635 to 1230.
            page->setPos(i * (kPaperWidth + 40), 0);
            pages.push_back(page);
        }
        // The document's scene is as large as its root, which the layout sizes around the pages.
        document.root()->setGeometry(QRectF(-20, -20, pageCount * (kPaperWidth + 40) + 40, kPaperHeight + 40));
        // With both bars always on, zooming cannot make them come and go, so the viewport keeps
        // its size.
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view.setScene(document.scene());
        view.resize(viewSize);
        view.show();
        (void)QTest::qWaitForWindowExposed(&view);
    }
    // Runs before the members are destroyed, so the transform helper is removed while view and
    // document both still exist.
    ~PrintViewFixture() { view.removeTransformHelper(); }

    paginor::Page* page(int i = 0) const { return pages.at(i); }
    QUndoStack* undo() const { return document.undoStack(); }

    paginor::LayoutCell* addCell(QRectF geometry, qreal rotation = 0.0)
    {
        auto* cell = new paginor::LayoutCell(page());
        cell->resize(geometry.size());
        cell->setPos(geometry.topLeft());
        cell->setRotation(rotation);
        cell->setZValue(page()->topZValue());
        return cell;
    }
    paginor::TextItem* addText(QRectF geometry, const QString& text)
    {
        auto* item = new paginor::TextItem(page());
        item->resize(geometry.size());
        item->setPos(geometry.topLeft());
        item->textSubItem()->setPlainText(text);
        item->setZValue(page()->topZValue());
        return item;
    }
    // Centring may scroll the view, so take viewport points after this call; earlier ones can be
    // out of date.
    paginor::TransformItem* activate(QGraphicsItem* item)
    {
        view.centerOn(item);
        view.activate(item);
        QCoreApplication::processEvents();
        return view.transformHelper().data();
    }

    // Where a handle's centre lies in the viewport.
    QPoint handleCentre(int kind) const
    {
        // The helper and the handle are used unchecked, so an item must be active and offer this
        // kind of handle.
        paginor::TransformHandler* handle = view.transformHelper()->handler(kind);
        return handle->deviceTransform(view.viewportTransform()).map(handle->rect().center()).toPoint();
    }
    // Where a point of the first page lies in the viewport.
    QPoint onViewport(QPointF pagePoint) const { return view.mapFromScene(page()->mapToScene(pagePoint)); }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {})
    {
        // Qt expects the button that caused the event, which for a move is none, while `buttons`
        // is the state after it: left for a press, none for a release.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, view.viewport()->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(view.viewport(), &event);
    }
    // A left-button drag in the given number of steps, with the modifiers held throughout.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {}, int steps = 4)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, modifiers);
        // Multiplying before dividing makes the last move land exactly on `to`. A drag by (40, 20)
        // in 4 steps moves by (10, 5), (20, 10), (30, 15) and (40, 20); with 0 steps there is only
        // press and release.
        for (int i = 1; i <= steps; ++i)
            mouse(QEvent::MouseMove, from + (to - from) * i / steps, Qt::LeftButton, modifiers);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton, modifiers);
        QCoreApplication::processEvents();
    }
};

// Records the lines and texts drawn on it, with the opacity each was drawn at.
class RecordingDevice : public QPaintDevice
{
public:
    struct Line
    {
        QLineF line;
        qreal opacity;
    };
    struct Text
    {
        QPointF at;
        QString text;
        // Is -1 when the font's size was set in pixels.
        int pointSize;
    };

    explicit RecordingDevice(QSize size = QSize(2000, 2000))
        : mSize(size)
        , mEngine(this)
    {
    }
    QPaintEngine* paintEngine() const override { return const_cast<Engine*>(&mEngine); }
    // Nothing here empties the lists, so several paintings on one device add up.
    std::vector<Line> lines;
    std::vector<Text> texts;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return mSize.width();
        case PdmHeight: return mSize.height();
        // Millimetres at 96 dpi, as 25.4 / 96 in whole numbers: 2000 pixels give 529.
        case PdmWidthMM: return mSize.width() * 254 / 960;
        case PdmHeightMM: return mSize.height() * 254 / 960;
        case PdmNumColors: return 0xffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return 1 * QPaintDevice::devicePixelRatioFScale();
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        // Claiming every feature makes QPainter pass transform and opacity on as state rather than
        // emulate them, so the engine has to apply the transform itself.
        explicit Engine(RecordingDevice* device)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , mDevice(device)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            // Only flagged values are valid in the state; the others keep what an earlier update
            // stored.
            if (state.state() & DirtyOpacity) mOpacity = state.opacity();
            if (state.state() & DirtyTransform) mTransform = state.transform();
        }
        void drawLines(const QLineF* lines, int count) override
        {
            // Stored in device coordinates: after translate(10, 5), a line from (0, 0) to (20, 0)
            // is kept as (10, 5) to (30, 5).
            for (int i = 0; i < count; ++i) mDevice->lines.push_back({mTransform.map(lines[i]), mOpacity});
        }
        void drawLines(const QLine* lines, int count) override
        {
            for (int i = 0; i < count; ++i) mDevice->lines.push_back({mTransform.map(QLineF(lines[i])), mOpacity});
        }
        void drawTextItem(const QPointF& at, const QTextItem& item) override
        {
            mDevice->texts.push_back({mTransform.map(at), item.text(), item.font().pointSize()});
        }
        // This and the next three drop their input, so a line drawn as part of a path or rectangle
        // leaves no entry.
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawRects(const QRectF*, int) override {}
        Type type() const override { return User; }

    private:
        RecordingDevice* mDevice;
        qreal mOpacity = 1.0;
        QTransform mTransform;
    };

    QSize mSize;
    Engine mEngine;
};

inline QString screenPath(const QString& name)
{
    // Creates missing parent directories too, and does no harm if the directory exists.
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    return QStringLiteral(QV_SCREENS_DIR "/") + name;
}
