#include "Control/qvControlId.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Display/qvPreviewAreaMarks.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Base/qvSingleton.h"
#include "Masks/qvMaskBase.h"
#include "Masks/qvMaskList.h"
#include "Masks/qvMaskPolygon.h"
#include "Preview/Mouse/qvPreviewMouseAction.h"
#include "Window/qvDockWidget.h"
#include "qvPreviewWidgetTestSupport.h"

#include <memory>

namespace {
using Action = CqvPreviewMouseAction;

// A polygon mask under construction: the kind is all the hit test asks of it here.
class CqvStandInPolygonMask : public CqvMaskBase
{
public:
    explicit CqvStandInPolygonMask(bool coversAll = false) : mCoversAll(coversAll) { }
    void addPoint(const QPointF&, bool) override { }
    bool contains(const QPointF&) const override { return mCoversAll; }
    CqvMaskBase* clone() const override { return new CqvStandInPolygonMask(mCoversAll); }
    void draw(QPainter&, const QSize&, const QTransform&, double, bool) const override { }
    void translate(const QPointF&) override { }
    void unite(const CqvMaskBase&) override { }
    void intersect(const CqvMaskBase&) override { }
    void subtract(const CqvMaskBase&) override { }
    QPointF lastPoint() const override { return QPointF(); }
    void writeXml(CqvXmlElement&) const override { }
    QRectF controlPointRect() const override { return QRectF(); }
    QRectF boundingRect() const override { return QRectF(); }
    std::vector<QRectF> subpathRects() const override { return {}; }
    int maskType() const override { return EqvMaskType_Polygon; }

private:
    bool mCoversAll = false;
};

// Two frames on the 1-inch preview: a tall one at the left, and the front frame in the
// middle, 0.4 inch square. Tolerances: 0.01 inch near an edge, 0.02 for corners and handles.
class PreviewHitTest : public CqvPreviewWidgetFixture
{
protected:
    CqvScanFrame* left = nullptr;
    CqvScanFrame* front = nullptr;

    void SetUp() override
    {
        CqvPreviewWidgetFixture::SetUp();
        left = addFrame(CqvRotatedRectD(0.05, 0.05, 0.32, 0.95, 0.0));
        front = addFrame(CqvRotatedRectD(0.3, 0.3, 0.7, 0.7, 0.0));
    }

    std::unique_ptr<Action> hit(double x, double y, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        return std::unique_ptr<Action>(area.mouse().hitTest(CqvPointD(x, y), m));
    }
    int typeAt(double x, double y, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        const auto action = hit(x, y, m);
        return action ? action->getActionType() : -1;
    }
};
} // namespace

TEST_F(PreviewHitTest, framesAnswerByTheRulesInTheirOrder)
{
    struct Case
    {
        const char* what;
        double x, y;
        Qt::KeyboardModifiers modifiers;
        int type;
    };
    const Case cases[] = {
        {"inside the front frame", 0.5, 0.5, Qt::NoModifier, Action::MoveFrame},
        {"inside the other frame only", 0.2, 0.8, Qt::NoModifier, Action::ActivateFrame},
        {"empty space", 0.9, 0.9, Qt::NoModifier, Action::OpenNewFrame},
        {"front frame's corner", 0.3, 0.3, Qt::NoModifier, Action::ResizeFrameAtCorner},
        {"front frame's top middle", 0.5, 0.3, Qt::NoModifier, Action::RotateFrame},
        {"front frame's bottom edge", 0.4, 0.7, Qt::NoModifier, Action::ResizeFrameAtEdge},
        {"in the other frame, near the front frame's edge", 0.299, 0.4, Qt::NoModifier, Action::ResizeFrameAtEdge},
        {"border x = 0 is inside", 0.0, 0.5, Qt::NoModifier, Action::OpenNewFrame},
        {"border x = y = 1 is inside", 1.0, 1.0, Qt::NoModifier, Action::OpenNewFrame},
        {"just left of the border", -1e-9, 0.5, Qt::NoModifier, -1},
        {"just below the border", 0.5, 1.0 + 1e-9, Qt::NoModifier, -1},
        {"Shift inside a frame fixes a densitometer point", 0.5, 0.5, Qt::ShiftModifier, Action::FixDensitometerPoint},
        {"Shift on a corner too", 0.3, 0.3, Qt::ShiftModifier, Action::FixDensitometerPoint},
        {"Shift in empty space too", 0.9, 0.9, Qt::ShiftModifier, Action::FixDensitometerPoint},
        {"Control draws a zoom rectangle", 0.5, 0.5, Qt::ControlModifier, Action::DrawRectForZoom},
    };
    for (const Case& c : cases) EXPECT_EQ(typeAt(c.x, c.y, c.modifiers), c.type) << c.what;

    const auto edge = hit(0.299, 0.4);
    ASSERT_TRUE(edge);
    EXPECT_EQ(static_cast<CqvPreviewMouseAction_ResizeFrameAtEdge&>(*edge).getEdge(), 4);
    const auto corner = hit(0.705, 0.685); // near the edge (0.01), within 0.02 of the corner
    ASSERT_EQ(corner->getActionType(), Action::ResizeFrameAtCorner);
    EXPECT_EQ(static_cast<CqvPreviewMouseAction_ResizeFrameAtCorner&>(*corner).getCorner(), 3);
    const auto activate = hit(0.2, 0.8);
    EXPECT_EQ(static_cast<CqvPreviewMouseAction_ActivateFrame&>(*activate).getFrame(), left);
}

TEST_F(PreviewHitTest, toolsAndStatesTakeFramesAway)
{
    // The clone tool keeps Control for itself: no zoom rectangle, a stamp.
    area.filterActions().setFilterAction(QStringLiteral("qvCloneTool"), 41);
    EXPECT_EQ(typeAt(0.5, 0.5, Qt::ControlModifier), Action::CloneToolStamp);
    // A polygon mask under construction offers no mask action: the frame rules answer.
    area.filterActions().setFilterAction(QStringLiteral("qvScc_1"), 25);
    area.masks().setCurrentMask(new CqvStandInPolygonMask);
    EXPECT_EQ(typeAt(0.5, 0.5), Action::MoveFrame);
    area.masks().setCurrentMask(nullptr);
    EXPECT_EQ(typeAt(0.5, 0.5), Action::DrawMaskPolygon) << "without a mask the tool starts one";
    area.filterActions().clearFilterAction();

    // Workflow wizard: on its frame step the front frame may be edited but nothing opened or
    // activated; on other steps no frame action at all. Locked output sizes alone keep the
    // corners free: the fixed size holds only on the wizard's fixed-size task, which needs the
    // window (tested with it).
    struct Case
    {
        int state;
        bool fixedSize;
        double x, y;
        int type;
    };
    const Case wizard[] = {{2, false, 0.9, 0.9, Action::None}, {2, false, 0.2, 0.8, Action::None},
        {2, false, 0.5, 0.5, Action::MoveFrame}, {2, false, 0.3, 0.3, Action::ResizeFrameAtCorner},
        {2, true, 0.3, 0.3, Action::ResizeFrameAtCorner}, {2, true, 0.4, 0.7, Action::ResizeFrameAtEdge},
        {0, true, 0.3, 0.3, Action::ResizeFrameAtCorner}, {1, false, 0.5, 0.5, Action::None},
        {1, false, 0.3, 0.3, Action::None}, {0, false, 0.9, 0.9, Action::OpenNewFrame}};
    for (const Case& c : wizard) {
        area.mouse().setWorkflowWizardState(c.state);
        front->slotSetLockOutSizeX(c.fixedSize);
        front->slotSetLockOutSizeY(c.fixedSize);
        EXPECT_EQ(typeAt(c.x, c.y), c.type)
            << "state " << c.state << (c.fixedSize ? " fixed size" : "") << " at " << c.x << ", " << c.y;
    }

    // While a 100 % preview is shown no frame action is offered anywhere.
    area.zoom().setPreview100AreaInches(CqvRectD(0.3, 0.3, 0.7, 0.7));
    for (const auto& p : {CqvPointD(0.5, 0.5), CqvPointD(0.3, 0.3), CqvPointD(0.5, 0.3), CqvPointD(0.2, 0.8),
             CqvPointD(0.9, 0.9)})
        EXPECT_EQ(hit(p.x, p.y), nullptr) << p.x << ", " << p.y;
}

TEST_F(PreviewHitTest, calibrationModeEditsThePolygonAndTheLaterCornerWins)
{
    CqvPolygonD polygon;
    for (const auto& p : {CqvPointD(0.2, 0.2), CqvPointD(0.8, 0.2), CqvPointD(0.8, 0.8), CqvPointD(0.21, 0.8),
             CqvPointD(0.2, 0.21)})
        polygon.append(p);
    area.slotSetCalibrationPolygonInches(polygon);
    area.marks().setIT8CalibrationMode(true);
    const auto near = hit(0.2, 0.205);
    ASSERT_EQ(near->getActionType(), Action::ResizeIT8AtCorner);
    EXPECT_EQ(static_cast<CqvPreviewMouseAction_ResizeIT8AtCorner&>(*near).getCorner(), 4);
    EXPECT_EQ(typeAt(0.5, 0.5), Action::MoveIT8) << "inside the polygon's bounds";
    EXPECT_EQ(typeAt(0.9, 0.9), -1) << "outside: nothing, no frame rule";
    EXPECT_EQ(typeAt(0.9, 0.9, Qt::ControlModifier), Action::DrawRectForZoom);
}

// The edge cursor turns with the frame and the view: a frame at -30 degrees, its right edge:
// -30 + 90 = 60, mirrored once -60, i.e. 120: the second diagonal cursor.
TEST_F(PreviewHitTest, edgeCursorFollowsAngleAndMirroring)
{
    front->setAreaInches(CqvRotatedRectD(0.4, 0.4, 0.6, 0.6, -30.0));
    const CqvPointD onEdge = rotatePoint(CqvPointD(0.6, 0.45), -30.0, CqvPointD(0.5, 0.5));
    area.mouse().mouseMoved(onEdge, Qt::NoModifier);
    EXPECT_EQ(area.mouse().getCursorKind(), 10);
    area.slotSetFlipHToWidget(true);
    // The widget shows the preview mirrored: the same inch lies at 1 - x across the widget.
    area.mouse().mouseMoved(CqvPointD(1.0 - onEdge.x, onEdge.y), Qt::NoModifier);
    EXPECT_EQ(area.mouse().getCursorKind(), 11);
    EXPECT_TRUE(widgetShowsCursor(11));
}

TEST_F(PreviewHitTest, hoverCursorsByAction)
{
    struct Case
    {
        double x, y;
        Qt::KeyboardModifiers modifiers;
        int cursor;
    };
    const Case cases[] = {{0.9, 0.9, Qt::NoModifier, 2}, {0.2, 0.8, Qt::NoModifier, 3}, {0.5, 0.5, Qt::NoModifier, 5},
        {0.5, 0.3, Qt::NoModifier, 6}, {0.3, 0.3, Qt::NoModifier, 7}, {0.7, 0.6, Qt::NoModifier, 8}, {0.4, 0.7, Qt::NoModifier, 9},
        {0.5, 0.5, Qt::ShiftModifier, 12}, {0.5, 0.5, Qt::ControlModifier, 2}};
    for (const Case& c : cases) {
        area.mouse().mouseMoved(CqvPointD(c.x, c.y), c.modifiers);
        EXPECT_EQ(area.mouse().getCursorKind(), c.cursor) << c.x << ", " << c.y;
    }
}

// The mask edit tool: Shift adds, Alt subtracts and a press inside the edited mask moves it.
// Each tells the filter in its own key; the QLR and iQLR panels' mask widgets hear add and
// subtract as numbers, the selective colour correction takes the display texts. Adding to or
// subtracting from the chosen polygon mask draws a polygon.
TEST_F(PreviewHitTest, theMaskEditToolTellsTheFilterItsOperation)
{
    struct Case
    {
        const char* control;
        Qt::KeyboardModifiers modifiers;
        bool insideMask;
        const char* key;
        const char* value;
        bool toMaskWidget;
        int type;
    };
    const Case cases[] = {
        {"qvQLR_1", Qt::ShiftModifier, false, "Descratch_MaskOp", "31 ", true, Action::DrawMaskPolygon},
        {"qvQLR_1", Qt::AltModifier, false, "Descratch_MaskOp", "32 ", true, Action::DrawMaskPolygon},
        {"qvQLR_1", Qt::ShiftModifier | Qt::AltModifier, false, "Descratch_MaskOp", "31 ", true,
            Action::DrawMaskPolygon},
        {"qvIQLRFilter1_1", Qt::AltModifier, false, "iQLR_MaskOp", "32 ", true, Action::DrawMaskPolygon},
        {"qvScc_1", Qt::ShiftModifier, false, "SCC_MaskOp", "<Add>", false, Action::DrawMaskPolygon},
        {"qvScc_1", Qt::AltModifier, false, "SCC_MaskOp", "<Subtract>", false, Action::DrawMaskPolygon},
        {"qvQLR_1", Qt::NoModifier, true, "Descratch_MaskOp", "<Move>", false, Action::MoveMask},
        {"qvIQLRFilter1_1", Qt::NoModifier, true, "iQLR_MaskOp", "<Move>", false, Action::MoveMask},
        {"qvScc_1", Qt::NoModifier, true, "SCC_MaskOp", "<Move>", false, Action::MoveMask},
    };
    CqvSingleton<CqvMaskList>::instance().insertMask(QStringLiteral("Sky"), new CqvMaskPolygon());
    for (const Case& c : cases) {
        const QString label = QStringLiteral("%1 %2 %3").arg(c.control).arg(int(c.modifiers)).arg(c.insideMask);
        area.filterActions().setFilterAction(QLatin1String(c.control), 28);
        // Arming the edit takes the chosen mask out of the choice: it is chosen again.
        area.filterActions().slotSetMaskID(QStringLiteral("Sky"));
        ASSERT_EQ(area.filterActions().getMaskName(0), QStringLiteral("Sky"));
        area.masks().setCurrentMask(new CqvStandInPolygonMask(c.insideMask));
        QStringList toFilter, toWidget;
        QObject guard;
        const auto read = [&](QStringList& into, const QString& control, const CqvParameterSet& set) {
            QString value;
            if (set.contains(c.key)) set.getString(c.key, value);
            into << control + QLatin1Char('=') + value;
        };
        QObject::connect(&area, &CqvPreviewArea::signalParamsToFilter, &guard,
            [&](const QString& control, const CqvParameterSet& set) { read(toFilter, control, set); });
        QObject::connect(&area, &CqvPreviewArea::signalParamsToMaskAndLayerWidget, &guard,
            [&](const QString& control, const CqvParameterSet& set) { read(toWidget, control, set); });
        EXPECT_EQ(typeAt(0.9, 0.9, c.modifiers), c.type) << label.toStdString();
        const QString expected = QLatin1String(c.control) + QLatin1Char('=') + QLatin1String(c.value);
        EXPECT_EQ(toFilter, QStringList{expected}) << label.toStdString();
        EXPECT_EQ(toWidget, c.toMaskWidget ? QStringList{expected} : QStringList()) << label.toStdString();
        area.masks().setCurrentMask(nullptr);
        area.filterActions().clearFilterAction();
    }
}

// A press in the preview outside the edited mask ends the edit and clears the tool, except
// for the QLR filter's mask tool on the 100 % preview while the front frame's first QLR panel
// is switched on: it stays armed for the next press.
TEST_F(PreviewHitTest, aPressBesideTheEditedMaskKeepsTheQLRToolOnlyWhileItsPanelIsOn)
{
    QWidget owner;
    const QString qlr = QStringLiteral("qvQLR_1");
    auto* dock = new CqvDockWidget(qlr, qlr, new QWidget, 0, true, true, true, 1, true, true, true, front, &owner);
    front->registerDockWidget(NqvControlId::getDialogName(qlr, 0), dock);
    struct Case
    {
        const char* control;
        bool preview100;
        bool panelOn;
        bool toolEnds;
    };
    const Case cases[] = {
        {"qvQLR_1", true, true, false},
        {"qvQLR_1", true, false, true},
        {"qvQLR_1", false, true, true},
        {"qvScc_1", true, true, true},
    };
    for (const Case& c : cases) {
        area.zoom().setPreview100AreaInches(c.preview100 ? CqvRectD(0.3, 0.3, 0.7, 0.7) : CqvRectD());
        dock->setActive(c.panelOn);
        area.filterActions().setFilterAction(QLatin1String(c.control), 28);
        press(at(0.9, 0.9));
        release(at(0.9, 0.9));
        EXPECT_EQ(area.filterActions().getFilterActionType() == 0, c.toolEnds)
            << c.control << " 100 %: " << c.preview100 << " panel on: " << c.panelOn;
        area.filterActions().clearFilterAction();
    }
}
