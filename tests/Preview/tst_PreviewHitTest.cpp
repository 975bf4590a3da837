#include "Masks/qvMaskBase.h"
#include "Preview/qvPreviewMouseAction.h"
#include "qvPreviewWidgetTestSupport.h"

#include <memory>

namespace {
using Action = CqvPreviewMouseAction;

// A polygon mask under construction: the kind is all the hit test asks of it here.
class CqvStandInPolygonMask : public CqvMaskBase
{
public:
    void addPoint(const QPointF&, bool) override { }
    bool contains(const QPointF&) const override { return false; }
    CqvMaskBase* clone() const override { return new CqvStandInPolygonMask; }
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
        return std::unique_ptr<Action>(area.hitTest(CqvPointD(x, y), m));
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
    area.setFilterAction(QStringLiteral("qvCloneTool"), 41);
    EXPECT_EQ(typeAt(0.5, 0.5, Qt::ControlModifier), Action::CloneToolStamp);
    // A polygon mask under construction offers no mask action: the frame rules answer.
    area.setFilterAction(QStringLiteral("qvScc_1"), 25);
    area.setCurrentMask(new CqvStandInPolygonMask);
    EXPECT_EQ(typeAt(0.5, 0.5), Action::MoveFrame);
    area.setCurrentMask(nullptr);
    EXPECT_EQ(typeAt(0.5, 0.5), Action::DrawMaskPolygon) << "without a mask the tool starts one";
    area.clearFilterAction();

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
        area.setWorkflowWizardState(c.state);
        front->slotSetLockOutSizeX(c.fixedSize);
        front->slotSetLockOutSizeY(c.fixedSize);
        EXPECT_EQ(typeAt(c.x, c.y), c.type)
            << "state " << c.state << (c.fixedSize ? " fixed size" : "") << " at " << c.x << ", " << c.y;
    }

    // While a 100 % preview is shown no frame action is offered anywhere.
    area.setPreview100AreaInches(CqvRectD(0.3, 0.3, 0.7, 0.7));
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
    area.setIT8CalibrationMode(true);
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
    area.mouseMoved(onEdge, Qt::NoModifier);
    EXPECT_EQ(area.getCursorKind(), 10);
    area.slotSetFlipHToWidget(true);
    // The widget shows the preview mirrored: the same inch lies at 1 - x across the widget.
    area.mouseMoved(CqvPointD(1.0 - onEdge.x, onEdge.y), Qt::NoModifier);
    EXPECT_EQ(area.getCursorKind(), 11);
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
        area.mouseMoved(CqvPointD(c.x, c.y), c.modifiers);
        EXPECT_EQ(area.getCursorKind(), c.cursor) << c.x << ", " << c.y;
    }
}
