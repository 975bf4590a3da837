#include "Dialog/qvFrameEditor.h"
#include "Dialog/qvFrameEditorUI.h"
#include "Options/qvFilterOptions.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// Restores the scanner, the limitation option and the length unit a test changes.
struct OptionsGuard
{
    ~OptionsGuard()
    {
        options().setVendorAndScannerID(0);
        options().setScanFrameLimitation(false);
        options().setUnitDimension(0);
    }
};

struct Dimensions
{
    double outRes = 0.0;
    CqvRotatedRectD area;
    CqvSizeD scale;
    bool lockScaleXY = false, lockX = false, lockY = false;
};

// The editor's own account of its dimensions.
Dimensions read(CqvFrameEditor& editor)
{
    CqvParameterSet set;
    editor.slotGetParameter(set);
    Dimensions d;
    set.getValue("OutResDPI", d.outRes);
    set.getValue("AreaInches", d.area);
    CqvQString scale;
    set.getValue("Scale", scale);
    d.scale = CqvSizeD(valueTokenToDouble(scale, 0), valueTokenToDouble(scale, 1));
    set.getValue("LockScaleXY", d.lockScaleXY);
    set.getValue("LockOutSizeX", d.lockX);
    set.getValue("LockOutSizeY", d.lockY);
    return d;
}

// An editor with a panel (or none) holding a front frame loaded as the preview area loads it.
struct EditorFixture
{
    std::unique_ptr<CqvFrameEditor> editor = std::make_unique<CqvFrameEditor>();
    CqvFrameEditorUI* panel = nullptr;

    EditorFixture(const CqvRotatedRectD& area, double dpi, std::vector<double> resolutions = {50, 100, 4800},
        bool withPanel = true)
    {
        editor->setResolutions(resolutions);
        if (withPanel) {
            panel = new CqvFrameEditorUI;
            editor->setUI(panel);
        }
        editor->setMaximumArea(CqvRectD(0, 0, 8.5, 11.7));
        load(area, dpi);
    }
    void load(const CqvRotatedRectD& area, double dpi, const CqvSizeD& scale = CqvSizeD(1, 1))
    {
        editor->slotSetSilent(true);
        editor->slotSetLockScaleXY(false);
        editor->slotSetLockOutSizeX(false);
        editor->slotSetLockOutSizeY(false);
        editor->slotSetScale(CqvSizeD(1, 1), false);
        editor->slotSetName(QStringLiteral("Frame"));
        editor->setAreaInchesUnchecked(area, false);
        editor->slotSetOutResDPI(dpi, false);
        editor->slotSetScale(scale, false);
        editor->slotSetLockScaleXY(true);
        editor->slotSetSilent(false);
    }
    Dimensions dims() { return read(*editor); }
    double outSizeX() { return dims().scale.width * dims().area.rect().width(); }
    double outSizeY() { return dims().scale.height * dims().area.rect().height(); }
};

void expectNear(const CqvRectD& r, double l, double t, double ri, double b, double tolerance = 1e-9)
{
    EXPECT_NEAR(r.left, l, tolerance);
    EXPECT_NEAR(r.top, t, tolerance);
    EXPECT_NEAR(r.right, ri, tolerance);
    EXPECT_NEAR(r.bottom, b, tolerance);
}

// Lets a pending panel refresh run now instead of two seconds later.
void flushPanelRefresh(CqvFrameEditor& editor)
{
    editor.flushScheduledUpdateUI();
    QTest::qWait(20);
}
} // namespace

TEST(FrameEditor, ResolutionLimitsComeFromTheTable)
{
    struct Case
    {
        std::vector<double> table;
        double effective;
        bool accepted;
    };
    const Case cases[] = {
        {{100, 4800}, 50.0, true}, {{100, 4800}, 49.9, false}, // half the first entry
        {{150, 4800}, 72.0, true}, {{150, 4800}, 71.9, false}, // but at most 72
        {{200, 4800}, 72.0, true}, {{60, 4800}, 60.0, true}, {{60, 4800}, 59.0, false},
        {{60, 600}, 600.0, true}, {{60, 600}, 601.0, false},
        {{}, 1.0, true}, {{}, 99999.0, true}, // an empty table tests nothing of this
    };
    for (const Case& c : cases) {
        EditorFixture f(CqvRotatedRectD(1, 1, 3, 4, 0), 300.0, c.table);
        f.editor->slotSetScale(CqvSizeD(c.effective / 300.0, c.effective / 300.0));
        EXPECT_EQ(f.dims().scale.width == 1.0, !c.accepted) << c.table.size() << " " << c.effective;
    }
    // 300 dpi x 0.33333334 is 100.000002, which counts as 100.000 against a largest of 100.
    EditorFixture rounded(CqvRotatedRectD(1, 1, 3, 4, 0), 100.0, {20, 100});
    rounded.editor->slotSetScale(CqvSizeD(0.33333334, 0.33333334));
    rounded.editor->slotSetOutResDPI(300.0);
    EXPECT_EQ(rounded.dims().outRes, 300.0);
    rounded.editor->slotSetOutResDPI(300.1);
    EXPECT_EQ(rounded.dims().outRes, 300.0);
}

TEST(FrameEditor, ImpossibleStatesAreAlwaysRestored)
{
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    for (const std::vector<double>& table : {std::vector<double> {50, 100, 4800}, std::vector<double> {}}) {
        for (double scale : {0.0, -0.5, nan, inf}) {
            EditorFixture f(CqvRotatedRectD(1, 1, 3, 4, 0), 300.0, table);
            QSignalSpy scaleChanged(f.editor.get(), &CqvFrameEditor::signalScaleChanged);
            f.editor->slotSetScale(CqvSizeD(scale, scale));
            EXPECT_EQ(f.dims().scale, CqvSizeD(1, 1)) << scale << " " << table.size();
            EXPECT_EQ(scaleChanged.count(), 0) << scale;
        }
        for (double dpi : {0.5, 0.0, nan, inf, -inf}) {
            EditorFixture f(CqvRotatedRectD(1, 1, 3, 4, 0), 300.0, table);
            QSignalSpy resChanged(f.editor.get(), &CqvFrameEditor::signalOutResDPIChanged);
            CqvLogCapture log;
            f.editor->slotSetOutResDPI(dpi);
            EXPECT_EQ(f.dims().outRes, 300.0) << dpi << " " << table.size();
            EXPECT_EQ(resChanged.count(), 0) << dpi;
            if (!(dpi >= 1.0))
                EXPECT_TRUE(log.take().contains(QStringLiteral("qvDebug: CqvFrameEditor::slotSetOutResDPI(): DPI < 1.0!")));
        }
        EditorFixture area(CqvRotatedRectD(1, 1, 3, 4, 0), 300.0, table);
        area.editor->slotSetAreaInches(CqvRotatedRectD(1, 1, nan, 4, 0));
        expectNear(area.dims().area.rect(), 1, 1, 3, 4);
    }
}

TEST(FrameEditor, ARejectedWidthIsReprintedSelectedWithABeep)
{
    EditorFixture f(CqvRotatedRectD(1, 1, 3, 4, 0), 300.0);
    QSignalSpy areaChanged(f.editor.get(), &CqvFrameEditor::signalAreaInchesChanged);
    emit f.panel->signalInSizeXEdited(9.0); // 1 + 9 leaves the 8.5 inch wide maximum area
    expectNear(f.dims().area.rect(), 1, 1, 3, 4);
    EXPECT_EQ(areaChanged.count(), 0); // the frame hears nothing of the attempt
    EXPECT_EQ(f.panel->beepCount(), 0);
    flushPanelRefresh(*f.editor);
    EXPECT_EQ(f.panel->beepCount(), 1);
    EXPECT_DOUBLE_EQ(f.panel->shown(QStringLiteral("inSizeX")).toDouble(), 2.0);
    EXPECT_TRUE(f.panel->shownSelected(QStringLiteral("inSizeX")));

    // The same area from the program is not held to the maximum area.
    f.editor->setAreaInchesUnchecked(CqvRotatedRectD(1, 1, 10, 4, 0), true);
    expectNear(f.dims().area.rect(), 1, 1, 10, 4);

    // A rejected output width: reprinted selected, then spared again while it is typed in.
    EditorFixture g(CqvRotatedRectD(1, 1, 3, 4, 0), 300.0);
    const int before = g.panel->printCount(QStringLiteral("outSizeX"));
    emit g.panel->signalOutSizeXEdited(-1.0);
    flushPanelRefresh(*g.editor);
    EXPECT_TRUE(g.panel->shownSelected(QStringLiteral("outSizeX")));
    EXPECT_DOUBLE_EQ(g.panel->shown(QStringLiteral("outSizeX")).toDouble(), 2.0);
    const int afterReprint = g.panel->printCount(QStringLiteral("outSizeX"));
    EXPECT_GT(afterReprint, before);
    emit g.panel->signalOutSizeXEdited(3.0);
    EXPECT_EQ(g.panel->printCount(QStringLiteral("outSizeX")), afterReprint);
    EXPECT_NEAR(g.outSizeX(), 3.0, 1e-9);
}

TEST(FrameEditor, MemoryLimitRefusesGrowthButNotShrinking)
{
    OptionsGuard guard;
    options().setVendorAndScannerID(0x00080064); // vendor 8, model 100: 2 GiB
    ASSERT_EQ(options().getScannerMemoryLimitGiB(), 2.0);
    EditorFixture f(CqvRotatedRectD(0, 0, 8, 8, 0), 2000.0, {100, 10000});
    // 16000 x 16000 pixels = 256,000,000, under 357,913,941.
    options().setScanFrameLimitation(true);
    f.editor->slotSetOutResDPI(2500.0); // 20000 x 20000 = 400,000,000
    EXPECT_EQ(f.dims().outRes, 2000.0);
    options().setScanFrameLimitation(false);
    f.editor->slotSetOutResDPI(2500.0);
    EXPECT_EQ(f.dims().outRes, 2500.0);
    options().setScanFrameLimitation(true);
    emit f.panel->signalInSizeXEdited(7.9); // smaller, still beyond the limit: accepted
    EXPECT_NEAR(f.dims().area.rect().width(), 7.9, 1e-9);
    emit f.panel->signalInSizeXEdited(8.0); // growing again: restored
    EXPECT_NEAR(f.dims().area.rect().width(), 7.9, 1e-9);
}

TEST(FrameEditor, LocksDecideWhatAnEditMoves)
{
    // Scale X with the output width locked changes the frame, not the output width.
    EditorFixture locked(CqvRotatedRectD(1, 1, 3, 4, 0), 300.0);
    locked.editor->slotSetLockScaleXY(false);
    locked.editor->slotSetLockOutSizeX(true);
    emit locked.panel->signalScaleXEdited(0.5);
    EXPECT_NEAR(locked.dims().area.rect().width(), 4.0, 1e-9);
    EXPECT_NEAR(locked.outSizeX(), 2.0, 1e-9);
    // Unlocked the output width follows.
    EditorFixture free(CqvRotatedRectD(1, 1, 3, 4, 0), 300.0);
    free.editor->slotSetLockScaleXY(false);
    emit free.panel->signalScaleXEdited(0.5);
    EXPECT_NEAR(free.dims().area.rect().width(), 2.0, 1e-9);
    EXPECT_NEAR(free.outSizeX(), 1.0, 1e-9);

    // With square pixels the output width's new scale becomes scale Y as well.
    EditorFixture square(CqvRotatedRectD(1, 1, 3, 4, 0), 300.0);
    emit square.panel->signalOutSizeXEdited(3.0);
    EXPECT_NEAR(square.dims().scale.width, 1.5, 1e-9);
    EXPECT_NEAR(square.dims().scale.height, 1.5, 1e-9);
    EXPECT_NEAR(square.outSizeY(), 4.5, 1e-9);

    // Switching square pixels on from the panel takes the larger scale.
    EditorFixture couple(CqvRotatedRectD(1, 1, 3, 4, 0), 300.0);
    couple.editor->slotSetLockScaleXY(false);
    couple.editor->slotSetScale(CqvSizeD(0.5, 0.8));
    emit couple.panel->signalLockScaleXYEdited(true);
    EXPECT_EQ(couple.dims().scale, CqvSizeD(0.8, 0.8));

    // The output-size lock slots announce every call, changed or not.
    QSignalSpy lockX(couple.editor.get(), &CqvFrameEditor::signalLockOutSizeXChanged);
    couple.editor->slotSetLockOutSizeX(true);
    couple.editor->slotSetLockOutSizeX(true);
    EXPECT_EQ(lockX.count(), 2);
}

TEST(FrameEditor, DragsAnchorTheOppositeCornerAndHoldTheResolutionUntilRelease)
{
    // A 30 degree frame dragged at its bottom-right corner keeps its turned top-left corner.
    EditorFixture f(CqvRotatedRectD(2, 2, 4, 5, 30), 300.0);
    f.editor->slotSetLockOutSizeX(true);
    f.editor->slotSetLockOutSizeY(true);
    const CqvRotatedRectD before = f.dims().area;
    const CqvPointD anchor = rotatePoint(CqvPointD(2, 2), 30.0, before.center());
    f.editor->slotSetSkipUpdateScanFrame(true);
    f.editor->resizeAreaInches(CqvRotatedRectD(2, 2, 4.5, 5.25, 30), 3, 0, true);
    f.editor->slotSetSkipUpdateScanFrame(false);
    const CqvRotatedRectD after = f.dims().area;
    EXPECT_NEAR(after.rect().width(), 2.5, 1e-9);
    EXPECT_NEAR(after.rect().height(), 3.25, 1e-9);
    const CqvPointD kept = rotatePoint(CqvPointD(after.rect().left, after.rect().top), 30.0, after.center());
    EXPECT_NEAR(kept.x, anchor.x, 1e-9);
    EXPECT_NEAR(kept.y, anchor.y, 1e-9);
    EXPECT_FALSE(f.dims().lockX); // a corner drag frees both output sizes
    EXPECT_FALSE(f.dims().lockY);

    EditorFixture edge(CqvRotatedRectD(1, 1, 3, 4, 0), 300.0);
    edge.editor->slotSetLockOutSizeX(true);
    edge.editor->slotSetLockOutSizeY(true);
    edge.editor->resizeAreaInches(CqvRotatedRectD(1, 1, 3.5, 4, 0), 0, 2, true);
    EXPECT_TRUE(edge.dims().lockX);
    EXPECT_TRUE(edge.dims().lockY);

    // With a presentation format the resolution follows the frame, told once at the release.
    EditorFixture drag(CqvRotatedRectD(1, 1, 5, 4, 0), 300.0);
    drag.editor->setMaximumArea(CqvRectD(0, 0, 20, 20));
    emit drag.panel->signalPresentationFormatChanged(QPointF(1200, 900));
    ASSERT_NEAR(drag.dims().outRes, 300.0, 1e-9);
    QSignalSpy res(drag.editor.get(), &CqvFrameEditor::signalOutResDPIChanged);
    drag.editor->resizeAreaInches(CqvRotatedRectD(1, 1, 7, 5.5, 0), 3, 0, false);
    drag.editor->resizeAreaInches(CqvRotatedRectD(1, 1, 9, 7, 0), 3, 0, false);
    EXPECT_EQ(res.count(), 0);
    EXPECT_NEAR(drag.dims().outRes, 150.0, 1e-9);
    drag.editor->resizeAreaInches(CqvRotatedRectD(1, 1, 9, 7, 0), 3, 0, true);
    ASSERT_EQ(res.count(), 1);
    EXPECT_NEAR(res.at(0).at(0).toDouble(), 150.0, 1e-9);
}

TEST(FrameEditor, DimensionsChangedFollowsTheLastAreaChangeOnlyWithAPanel)
{
    for (bool withPanel : {true, false}) {
        EditorFixture f(CqvRotatedRectD(1, 1, 3, 4, 0), 300.0, {50, 100, 4800}, withPanel);
        QSignalSpy dimensions(f.editor.get(), &CqvFrameEditor::signalDimensionsChanged);
        f.editor->slotSetAreaInches(CqvRotatedRectD(1, 1, 3.5, 4, 0));
        QTest::qWait(300);
        f.editor->slotSetAreaInches(CqvRotatedRectD(1, 1, 4, 4, 0));
        QTest::qWait(300); // 600 ms after the first change, 300 after the last
        EXPECT_EQ(dimensions.count(), 0) << withPanel;
        QTest::qWait(400);
        EXPECT_EQ(dimensions.count(), withPanel ? 1 : 0) << withPanel;
    }
    // During a drag the resize tool keeps it quiet.
    EditorFixture drag(CqvRotatedRectD(1, 1, 3, 4, 0), 300.0);
    QSignalSpy dimensions(drag.editor.get(), &CqvFrameEditor::signalDimensionsChanged);
    drag.editor->slotSetSkipUpdateScanFrame(true);
    drag.editor->resizeAreaInches(CqvRotatedRectD(1, 1, 3.5, 4, 0), 3, 0, true);
    drag.editor->slotSetSkipUpdateScanFrame(false);
    QTest::qWait(700);
    EXPECT_EQ(dimensions.count(), 0);
}

TEST(FrameEditor, NameAndParameterSets)
{
    EditorFixture f(CqvRotatedRectD(1, 1, 3, 4, 0), 300.0);
    QSignalSpy name(f.editor.get(), &CqvFrameEditor::signalNameChanged);
    const int prints = f.panel->printCount(QStringLiteral("name"));
    f.editor->slotSetName(QStringLiteral("Beach"));
    f.editor->slotSetName(QStringLiteral("Beach"));
    EXPECT_EQ(name.count(), 1);
    EXPECT_EQ(f.panel->printCount(QStringLiteral("name")), prints + 2);

    // A set without "Scale" keeps the scale; the rest applies; one round of signals at the end.
    f.editor->slotSetScale(CqvSizeD(0.5, 0.5));
    CqvParameterSet set;
    f.editor->slotGetParameter(set);
    set.remove("Scale");
    set.setValue("OutResDPI", 600.0);
    set.setValue("AreaInches", CqvRotatedRectD(1, 1, 4, 5, 0));
    set.setValue("LockOutSizeY", true);
    QSignalSpy res(f.editor.get(), &CqvFrameEditor::signalOutResDPIChanged);
    QSignalSpy area(f.editor.get(), &CqvFrameEditor::signalAreaInchesChanged);
    QSignalSpy scale(f.editor.get(), &CqvFrameEditor::signalScaleChanged);
    f.editor->slotSetParameter(set);
    const Dimensions d = f.dims();
    EXPECT_EQ(d.scale, CqvSizeD(0.5, 0.5));
    EXPECT_EQ(d.outRes, 600.0);
    expectNear(d.area.rect(), 1, 1, 4, 5);
    EXPECT_TRUE(d.lockY);
    EXPECT_EQ(res.count(), 1);
    EXPECT_EQ(area.count(), 1);
    EXPECT_EQ(scale.count(), 0);

    // The fourteen keys come back from a second editor as they went in.
    CqvParameterSet all;
    f.editor->slotGetParameter(all);
    EditorFixture g(CqvRotatedRectD(0, 0, 1, 1, 0), 72.0);
    g.editor->slotSetParameter(all);
    CqvParameterSet again;
    g.editor->slotGetParameter(again);
    EXPECT_EQ(again, all);

    // A resolution that is not a number is refused by the final check.
    set.setValue("OutResDPI", QStringLiteral("nan "));
    f.editor->slotSetParameter(set);
    EXPECT_EQ(f.dims().outRes, 600.0);
}

TEST(FrameEditor, PrintPresentationAndWebFormats)
{
    // 4 x 6 inches, 8 x 10 print: the height limits; 500 dpi needed.
    EditorFixture print(CqvRotatedRectD(0, 0, 4, 6, 0), 300.0, {50, 600});
    emit print.panel->signalPrintFormatChanged(QPointF(8, 10));
    EXPECT_NEAR(print.outSizeY(), 10.0, 1e-9);
    EXPECT_NEAR(print.dims().scale.height, 10.0 / 6.0, 1e-9);
    EXPECT_NEAR(print.outSizeX(), 4.0 * 10.0 / 6.0, 1e-9);
    EXPECT_NEAR(print.dims().outRes * print.dims().scale.height, 500.0, 1e-6);

    // With a largest scan resolution of 400 the output resolution first drops to 240.
    EditorFixture limited(CqvRotatedRectD(0, 0, 4, 6, 0), 300.0, {50, 400});
    emit limited.panel->signalPrintFormatChanged(QPointF(8, 10));
    EXPECT_EQ(limited.dims().outRes, 240.0);
    EXPECT_NEAR(limited.outSizeY(), 10.0, 1e-9);

    // 1920 x 1080 on 8 x 6 inches: 180 dpi, 1440 x 1080 pixels.
    EditorFixture presentation(CqvRotatedRectD(0, 0, 8, 6, 0), 300.0);
    emit presentation.panel->signalPresentationFormatChanged(QPointF(1920, 1080));
    EXPECT_NEAR(presentation.dims().outRes, 180.0, 1e-9);
    EXPECT_EQ(presentation.panel->shown(QStringLiteral("presentationFormat")).toPointF(), QPointF(1440, 1080));

    // Two million pixels on 3 x 2 inches.
    EditorFixture web(CqvRotatedRectD(0, 0, 3, 2, 0), 300.0);
    emit web.panel->signalWebFormatChanged(2000000.0);
    EXPECT_NEAR(web.dims().outRes * 3.0, 1732.05, 0.01);
    EXPECT_NEAR(web.dims().outRes * 2.0, 1154.70, 0.01);

    // Keep-aspect A4 on 4 x 6 inches keeps 24 square inches.
    EditorFixture a4(CqvRotatedRectD(0, 0, 4, 6, 0), 300.0);
    emit a4.panel->signalAspectRatioPrintChanged(true, QPointF(8.2677, 11.6929));
    EXPECT_NEAR(a4.dims().area.rect().width(), 4.12, 0.005);
    EXPECT_NEAR(a4.dims().area.rect().height(), 5.83, 0.005);
    EXPECT_TRUE(a4.dims().lockX);
    EXPECT_TRUE(a4.dims().lockY);

    // Exchanging 4 x 6 at the left edge of a 5 inch wide area does not fit: the fit runs instead.
    EditorFixture turn(CqvRotatedRectD(0, 0, 4, 6, 0), 300.0);
    turn.editor->setMaximumArea(CqvRectD(0, 0, 5, 11));
    emit turn.panel->signalOrientationPrintChanged(QPointF(4, 6));
    EXPECT_LE(turn.dims().area.rect().width(), 5.0);
    EXPECT_NEAR(turn.dims().area.rect().width() / turn.dims().area.rect().height(), 4.0 / 6.0, 1e-6);
    EditorFixture turnFree(CqvRotatedRectD(0, 0, 4, 6, 0), 300.0);
    emit turnFree.panel->signalOrientationPrintChanged(QPointF(6, 4));
    EXPECT_NEAR(turnFree.dims().area.rect().width(), 6.0, 1e-9);
    EXPECT_NEAR(turnFree.dims().area.rect().height(), 4.0, 1e-9);

    // A set whose keep-aspect flags are false leaves set flags on.
    CqvParameterSet set;
    a4.editor->slotGetParameter(set);
    set.setValue("KeepAspectRatioPrint", false);
    a4.editor->slotSetParameter(set);
    CqvParameterSet back;
    a4.editor->slotGetParameter(back);
    bool keep = false;
    back.getValue("KeepAspectRatioPrint", keep);
    EXPECT_TRUE(keep);
}

TEST(FrameEditor, LengthUnitsAtThePanel)
{
    OptionsGuard guard;
    EditorFixture f(CqvRotatedRectD(0, 0, 2, 3, 0), 300.0);
    f.editor->slotSetScale(CqvSizeD(2, 2));
    QSignalSpy unit(f.editor.get(), &CqvFrameEditor::signalUnitChanged);
    emit f.panel->signalUnitDimensionChanged(EqvUnitDimension_Pixel);
    EXPECT_EQ(unit.count(), 1);
    EXPECT_EQ(f.panel->shown(QStringLiteral("inSizeX")).toDouble(), 1200.0); // at the 600 dpi scanned
    EXPECT_EQ(f.panel->shown(QStringLiteral("outSizeX")).toDouble(), 1200.0); // 4 inches at 300 dpi
    EXPECT_EQ(f.panel->shown(QStringLiteral("inSizeY")).toDouble(), 1800.0);
    EXPECT_EQ(int(options().getUnitDimension()), int(EqvUnitDimension_Pixel));

    // A pixel count typed in is taken at the effective resolution.
    emit f.panel->signalInSizeXEdited(900.0);
    EXPECT_NEAR(f.dims().area.rect().width(), 1.5, 1e-9);

    // The same unit from the options object prints but emits nothing.
    options().setUnitDimension(EqvUnitDimension_Mm);
    EXPECT_EQ(unit.count(), 1);
    EXPECT_NEAR(f.panel->shown(QStringLiteral("inSizeY")).toDouble(), 76.2, 1e-9);
}

// Each edit from the panel refreshes every field but the one being typed in (and the
// input-resolution slider while a name or a folder is typed or the slider itself moves).
TEST(FrameEditor, RefreshSparesTheFieldBeingEdited)
{
    OptionsGuard guard;
    EditorFixture f(CqvRotatedRectD(0, 0, 2, 3, 0), 300.0);
    const QStringList fields {QStringLiteral("name"), QStringLiteral("dir"), QStringLiteral("inResSlider"),
        QStringLiteral("outRes"), QStringLiteral("presentationFormat"), QStringLiteral("scaleX")};
    struct Case
    {
        const char* what;
        std::function<void(CqvFrameEditorUI&)> edit;
        QStringList spared;
    };
    const Case cases[] = {
        {"name typed", [](CqvFrameEditorUI& p) { emit p.signalNameEdited(QStringLiteral("Other")); },
            {QStringLiteral("name"), QStringLiteral("inResSlider")}},
        {"folder typed", [](CqvFrameEditorUI& p) { emit p.signalDirEdited(QDir::tempPath()); },
            {QStringLiteral("dir"), QStringLiteral("inResSlider")}},
        {"output resolution typed", [](CqvFrameEditorUI& p) { emit p.signalOutResEdited(200.0); },
            {QStringLiteral("outRes")}},
        {"input-resolution slider", [](CqvFrameEditorUI& p) { emit p.signalInResDragged(400.0); },
            {QStringLiteral("inResSlider")}},
        {"scale typed", [](CqvFrameEditorUI& p) { emit p.signalScaleXEdited(1.5); }, {QStringLiteral("scaleX")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QHash<QString, int> before;
        for (const QString& field : fields) before[field] = f.panel->printCount(field);
        c.edit(*f.panel);
        for (const QString& field : fields) {
            SCOPED_TRACE(field.toStdString());
            if (c.spared.contains(field))
                EXPECT_EQ(f.panel->printCount(field), before[field]);
            else
                EXPECT_GT(f.panel->printCount(field), before[field]);
        }
    }
    // The typed resolution stands; the presentation box follows it.
    EXPECT_DOUBLE_EQ(f.dims().outRes, 200.0);
    EXPECT_EQ(f.panel->shown(QStringLiteral("presentationFormat")).toPointF(),
        QPointF(std::lround(200.0 * 2 * 1.5), std::lround(200.0 * 3 * 1.5)));

    // A new resolution unit reprints the resolution field in it.
    const int prints = f.panel->printCount(QStringLiteral("outRes"));
    emit f.panel->signalUnitResolutionChanged(EqvUnitResolution_PerCm);
    EXPECT_EQ(f.panel->printCount(QStringLiteral("outRes")), prints + 1);
    EXPECT_NEAR(f.panel->shown(QStringLiteral("outRes")).toDouble(), 200.0 / 2.54, 1e-9);
}

TEST(FrameEditor, PanelWidgetShowsTheFrameAndSendsEdits)
{
    EditorFixture f(CqvRotatedRectD(1, 1, 3, 4, 0), 300.0);
    std::unique_ptr<QWidget> widget(f.editor->createWidget());
    ASSERT_TRUE(widget);
    auto* width = widget->findChild<QLineEdit*>(QStringLiteral("frame_edit_expert_originalh_LED"));
    ASSERT_TRUE(width);
    EXPECT_EQ(width->text(), QStringLiteral("2"));
    widget->show();
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("2.5"));
    QTest::keyClick(width, Qt::Key_Return);
    EXPECT_NEAR(f.dims().area.rect().width(), 2.5, 1e-9);
    auto* outWidth = widget->findChild<QLineEdit*>(QStringLiteral("frame_edit_expert_outputh_LED"));
    ASSERT_TRUE(outWidth);
    EXPECT_EQ(outWidth->text(), QStringLiteral("2.5"));
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(widget->grab().save(QStringLiteral(QV_SCREENS_DIR "/frame_editor_panel.png")));
}
