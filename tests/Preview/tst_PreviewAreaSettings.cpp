// The preview area's frame-wide settings and small services: the default frame, the order of
// the frames, the pending gradation action and the film type of the front and back frames.
#include "../Control/qvProcessTestSupport.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "Base/qvScannerIdentifier.h"
#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Dialog/qvFrameEditor.h"
#include "Files/qvImageFileTIF.h"
#include "Filters/qvMaskCloneTool.h"
#include "Options/qvFilterOptions.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Area/qvPreviewAreaFrameEditor.h"
#include "Preview/Area/qvPreviewAreaFilterActions.h"
#include "Preview/Bitmaps/qvPreviewAreaPreviewRequests.h"
#include "Preview/Display/qvPreviewAreaMasks.h"
#include "Preview/Area/qvPreviewAreaPrescan.h"
#include "Preview/Area/qvPreviewAreaSettings.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameInfo.h"
#include "Scan/qvScanFramePreviewArea.h"
#include "qvPreviewTestSupport.h"
#include "qvPreviewWidgetTestSupport.h"

#include "qvTestEnv.h"
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

using namespace NqvPreviewTest;

namespace {
CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

CqvScanFrame* boundFrame(const CqvRotatedRectD& area, const QString& name)
{
    const CqvScanFrameInfo info(0, 3, 8, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    return CqvScanFrame::createFromSettingsFile(300.0, area, name, info, false);
}

QStringList frameNames(const CqvPreviewArea& area)
{
    QStringList names;
    for (size_t i = 0; i < area.getScanFrameCount(); ++i) names << area.getScanFrame(int(i))->getName();
    return names;
}

class PreviewAreaSettings : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        area.zoom().setAreaInches(CqvRectD(0, 0, 10, 8));
        area.zoom().changeVisibleAreaInches(CqvRectD(0, 0, 10, 8));
        area.setInBitmapSize(CqvSizeT<int>(100, 80));
    }
    void TearDown() override
    {
        options().slotSetOstrelModeUI(false);
        CqvFrameListTest::TearDown();
    }
    void addFrames(const QStringList& names)
    {
        double left = 0.5;
        for (const QString& name : names) {
            area.addScanFrame(boundFrame(CqvRotatedRectD(left, 1, left + 2, 3, 0), name), true);
            left += 3.0;
        }
    }
    CqvPreviewArea area;
};
} // namespace

TEST_F(PreviewAreaSettings, theDefaultFrameCoversTheDefaultRectangleForTheCurrentScanner)
{
    area.setSourceDirectory(QStringLiteral("file:/pictures/scan_01.tif"));
    for (const bool ostrel : {false, true}) {
        options().slotSetOstrelModeUI(ostrel);
        std::list<CqvScanFrame*> frames;
        area.settings().createDefaultScanFrame(frames);
        ASSERT_EQ(frames.size(), 1u);
        std::unique_ptr<CqvScanFrame> frame(frames.front());
        EXPECT_EQ(frame->getName(), QStringLiteral("Untitled"));
        const CqvRectD expected = area.zoom().getDefaultFrameRect();
        EXPECT_EQ(frame->getAreaInches(), CqvRotatedRectD(expected, 0.0));
        EXPECT_DOUBLE_EQ(frame->getAreaInches().boundingRect().left, 0.5);
        EXPECT_DOUBLE_EQ(frame->getAreaInches().boundingRect().bottom, 7.6);
        EXPECT_DOUBLE_EQ(frame->getOutResDPI(), area.getDefaultRes());
        EXPECT_EQ(frame->getColorMode(), ostrel ? 1 : 3) << ostrel;
        EXPECT_EQ(frame->getBitDepth(), 8);
        EXPECT_FALSE(frame->getHdrMode());
        EXPECT_EQ(frame->getPreviewArea(), &area);
        EXPECT_EQ(frame->getInputFileName(), QStringLiteral("file:/pictures/scan_01.tif"));
        EXPECT_NE(frame->getControl(), nullptr);
    }
    // The reset to the default frames puts that frame in front.
    options().slotSetOstrelModeUI(false);
    area.resetToDefaultScanFrames();
    EXPECT_EQ(frameNames(area), QStringList {"Untitled"});
    ASSERT_TRUE(area.getBackFrame());
}

// The front frame's editor names the source; an empty name keeps the last one.
TEST_F(PreviewAreaSettings, theEditorsBaseNameBecomesTheSourceName)
{
    addFrames({"A"});
    area.frameEditor().connectFrontFrameToFrameEditor();
    CqvFrameEditor* editor = area.getFrameEditor();
    for (const auto& step : {std::make_pair("Holiday", "Holiday"), std::make_pair("", "Holiday")}) {
        emit editor->signalBaseNameChanged(QLatin1String(step.first));
        EXPECT_EQ(area.getSourceName(), QLatin1String(step.second));
    }
}

TEST_F(PreviewAreaSettings, framesTakeTheirNewPositionsOnlyFromAPermutationAndTheFrontFrameFollows)
{
    addFrames({"A", "B", "C"});
    ASSERT_EQ(area.getFrontFrameIndex(), 2u);
    struct Case
    {
        QVector<int> positions;
        QStringList order;
        size_t front;
    };
    const Case cases[] = {
        {{1, 0}, {"A", "B", "C"}, 2},        // one entry too few
        {{0, 1, 2, 3}, {"A", "B", "C"}, 2},  // one too many
        {{0, 0, 1}, {"A", "B", "C"}, 2},     // two frames on one place
        {{0, 1, 3}, {"A", "B", "C"}, 2},     // a place beyond the list
        {{-1, 1, 0}, {"A", "B", "C"}, 2},
        {{2, 0, 1}, {"B", "C", "A"}, 1},     // A to the end, C (in front) to the middle
        {{0, 1, 2}, {"B", "C", "A"}, 1},
    };
    for (const Case& c : cases) {
        area.reorderScanFrames(c.positions);
        EXPECT_EQ(frameNames(area), c.order) << c.positions.size();
        EXPECT_EQ(area.getFrontFrameIndex(), c.front);
        EXPECT_EQ(area.getFrontFrame()->getName(), QStringLiteral("C"));
    }
}

TEST_F(PreviewAreaSettings, aPendingGradationActionRunsForTypesOneToFourAndIsAlwaysCleared)
{
    addFrames({"A"});
    CqvScanFrame* front = area.getFrontFrame();
    ASSERT_TRUE(front && front->getControl() && front->hasFilter(QLatin1String(NqvControlId::qvGradation)));
    QSignalSpy gradationDialog(&area, &CqvPreviewArea::signalDoGradationDialog);
    struct Case
    {
        int pending;
        int dialogs;
    };
    for (const Case& c : {Case {5, 0}, Case {0, 0}, Case {-2, 0}, Case {1, 1}}) {
        CqvParameterSet set;
        set.setValue("PerformedAutoPip", c.pending);
        front->getControl()->setFilterParameter(QLatin1String(NqvControlId::qvGradation), set);
        area.previewRequests().updatePerformedAutoPip();
        ASSERT_EQ(area.previewRequests().getPerformedAutoPip(), c.pending);
        gradationDialog.clear();
        area.runPendingGradationAction();
        EXPECT_EQ(area.previewRequests().getPerformedAutoPip(), 0) << c.pending;
        // Types 1 and 2 start the image automatics, which open the gradation panel first.
        EXPECT_EQ(gradationDialog.count(), c.dialogs) << c.pending;
    }
}

TEST_F(PreviewAreaSettings, theFilmTypeReachesTheFrontAndBackFramesWhichRenderTheirOutputAgain)
{
    NqvProcessTest::setUpProcessTests();
    CqvPreviewArea preview;
    setUpScriptedPreview(preview, 100, 50);
    CqvScanFrame* other = chainFrame(CqvRotatedRectD(0.05, 0.05, 0.3, 0.4, 0.0), QStringLiteral("other"));
    CqvScanFrame* front = chainFrame(CqvRotatedRectD(0.5, 0.05, 0.9, 0.4, 0.0), QStringLiteral("front"));
    preview.addScanFrame(other, true);
    preview.addScanFrame(front, true);
    preview.prescan().prescanStarted(1, QSize(100, 50));
    preview.slotSetBitmapBlock(shared(strip(100, 0, 50)), CqvRect(0, 0, 100, 50));
    preview.slotBitmapComplete();
    preview.slotPrescanComplete();
    ASSERT_TRUE(settle(preview));
    CqvScanFrame* back = preview.getBackFrame();
    ASSERT_TRUE(back);

    int outputs[3] = {0, 0, 0};
    const CqvScanFrame* frames[3] = {front, back, other};
    for (int i = 0; i < 3; ++i)
        QObject::connect(frames[i], &CqvScanFrame::signalOutBitmapChanged, &preview, [&outputs, i] { ++outputs[i]; });
    preview.settings().setFilmTypeOfFrontAndBackFrame(CqvScanFrameInfo::kFilmKodachrome);
    // both new outputs by their own signals: a rendering under way can slip between the two
    // looks of settle on a loaded machine; settle then lets a stray one of the other frame show
    ASSERT_TRUE(waitUntil([&] { return outputs[0] > 0 && outputs[1] > 0; }, NqvTestEnv::kPatienceMs));
    ASSERT_TRUE(settle(preview));
    EXPECT_EQ(front->getFilmType(), CqvScanFrameInfo::kFilmKodachrome);
    EXPECT_EQ(back->getFilmType(), CqvScanFrameInfo::kFilmKodachrome);
    EXPECT_EQ(other->getFilmType(), CqvScanFrameInfo::kFilmPositive);
    EXPECT_GT(outputs[0], 0);
    EXPECT_GT(outputs[1], 0);
    EXPECT_EQ(outputs[2], 0);
}

TEST_F(PreviewAreaSettings, frameWideFocusStraighteningAndAlignmentOffsets)
{
    addFrames({"A", "B"});
    CqvScanFrame* a = area.getScanFrame(0);
    CqvScanFrame* b = area.getScanFrame(1);
    b->setAreaInches(CqvRotatedRectD(CqvRectD(4, 2, 6, 3), 30.0));
    const CqvRectD bounds = b->getAreaInches().boundingRect();
    CqvParameterSet focus;
    focus.setValue("DoAutoFocus", 2);
    focus.setValue("DoFixedFocus", 0);
    focus.setValue("FixedFocusVal", 99.0);
    a->setParameter(focus);

    area.settings().resetFocusOfAllFrames();
    for (const CqvScanFrame* frame : {a, b}) {
        EXPECT_EQ(frame->getFocusInfo().doAutoFocus, 0);
        EXPECT_EQ(frame->getFocusInfo().doFixedFocus, 1);
        EXPECT_DOUBLE_EQ(frame->getFocusInfo().fixedFocusVal, getDefaultFocusPosition(0));
    }

    area.settings().straightenFrontFrame();
    EXPECT_DOUBLE_EQ(b->getAreaInches().angle(), 0.0);
    EXPECT_EQ(b->getAreaInches().boundingRect(), bounds);
    EXPECT_EQ(a->getAreaInches(), CqvRotatedRectD(0.5, 1, 2.5, 3, 0));

    CqvParameterSet offsets;
    offsets.setValue("Alignment_OffsetsIQLR", QStringLiteral("3 4"));
    const QString alignment = QLatin1String(NqvControlId::qvAlignmentIQLR);
    b->getControl()->setFilterParameter(alignment, offsets);
    area.settings().resetAlignmentOffsetsOfAllFrames();
    if (b->getControl()->hasFilter(alignment)) {
        QString text;
        b->getControl()->getFilterParameter(alignment, 0).getString("Alignment_OffsetsIQLR", text);
        EXPECT_NE(text, QStringLiteral("3 4"));
    }
}

TEST(ScanFrameFilmType, aNegativeBringsTheNegativeConversionWithItsPanelAndAPositiveTakesThemAway)
{
    const CqvScanFrameInfo info(0, 3, 8, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    std::unique_ptr<CqvScanFrame> frame(CqvScanFrame::createFromSettingsFile(
        300.0, CqvRotatedRectD(0, 0, 2, 1, 0), QStringLiteral("film"), info, false));
    const QString tonaquist = QLatin1String(NqvControlId::qvTonaquist);
    const QString gamma = QLatin1String(NqvControlId::qvGamma);
    const auto hasTonaquistPanel = [&] {
        const QList<SqvDialogItemState>& states = frame->getDockWidgetContainer().getStates();
        return std::any_of(
            states.begin(), states.end(), [](const SqvDialogItemState& s) { return s.name == QLatin1String("Tonaquist"); });
    };
    ASSERT_FALSE(frame->hasFilter(tonaquist));
    EXPECT_FALSE(frame->setFilmType(CqvScanFrameInfo::kFilmPositive));

    EXPECT_TRUE(frame->setFilmType(CqvScanFrameInfo::kFilmNegative));
    EXPECT_EQ(frame->getFilmType(), CqvScanFrameInfo::kFilmNegative);
    EXPECT_TRUE(frame->hasFilter(tonaquist));
    EXPECT_TRUE(hasTonaquistPanel());

    EXPECT_TRUE(frame->setFilmType(CqvScanFrameInfo::kFilmPositive));
    EXPECT_FALSE(frame->hasFilter(tonaquist));
    EXPECT_FALSE(hasTonaquistPanel());
    EXPECT_TRUE(frame->hasFilter(gamma));
}

// The clone tool's source marker stands where the stroke's offset from its start puts the
// source: inside the visible area it is shown at that output pixel, outside it is hidden.
class PreviewCloneMarker : public CqvPreviewWidgetFixture
{
protected:
    // A frame over the whole inch in the 100 % preview, where the clone tool stamps (there the
    // Alt key's release ends the choice), and the source chosen with Alt at (0.3, 0.3).
    void chooseSourceInThe100Preview()
    {
        addFrame(CqvRotatedRectD(0, 0, 1, 1, 0));
        widget.show();
        area.zoom().setPreview100AreaInches(CqvRectD(0, 0, 1, 1));
        area.zoom().setPreview100Shown(true);
        area.filterActions().setFilterAction(QStringLiteral("qvCloneTool"), 41);
        area.mouse().keyPressed(Qt::Key_Alt, Qt::AltModifier);
        press(at(0.3, 0.3), Qt::AltModifier);
        release(at(0.3, 0.3), Qt::AltModifier);
        area.mouse().keyReleased(Qt::Key_Alt, Qt::NoModifier);
    }
};

TEST_F(PreviewCloneMarker, theSourceMarkerFollowsTheStrokeAndHidesOutsideTheVisibleArea)
{
    chooseSourceInThe100Preview();
    press(at(0.5, 0.5));
    const CqvPointD start = inches(at(0.5, 0.5));
    const CqvPointD source = area.masks().getCloneSourcePoint();
    ASSERT_LT(source.x, 0.31);
    const QLabel* marker = widget.markerLabel();
    ASSERT_TRUE(marker);

    // One output pixel per preview pixel: the frame's 300 dpi over the inch the widget shows.
    const CqvPointD destination(start.x + 0.1, start.y + 0.2);
    area.showCloneSourceMarker(destination, true);
    ASSERT_TRUE(marker->isVisible());
    const QPoint expected(kMargin + int(std::lround((source.x + 0.1) * 300.0)),
        kMargin + int(std::lround((source.y + 0.2) * 300.0)));
    // Half a pixel each way: the label's centre of an even size lies between two pixels.
    EXPECT_LE((marker->geometry().center() - expected).manhattanLength(), 2)
        << marker->geometry().center().x() << "," << marker->geometry().center().y();

    area.showCloneSourceMarker(CqvPointD(start.x + 0.9, start.y), false);
    EXPECT_FALSE(marker->isVisible());
    release(at(0.5, 0.5));
}

// Between strokes the hover shows where the next stroke would clone from: the marker moves
// with the pointer by the first stroke's offset, and hides once that source leaves the view.
TEST_F(PreviewCloneMarker, hoveringAfterAStrokeShowsTheSourceOfThePointer)
{
    chooseSourceInThe100Preview();
    const CqvPointD chosen = area.masks().getCloneSourcePoint();
    press(at(0.5, 0.5));
    release(at(0.5, 0.5));
    const CqvPointD start = inches(at(0.5, 0.5));
    const QLabel* marker = widget.markerLabel();
    ASSERT_TRUE(marker);

    hover(at(0.7, 0.6));
    const CqvPointD pointer = inches(at(0.7, 0.6));
    ASSERT_TRUE(marker->isVisible());
    const QPoint expected(kMargin + int(std::lround((chosen.x + pointer.x - start.x) * 300.0)),
        kMargin + int(std::lround((chosen.y + pointer.y - start.y) * 300.0)));
    EXPECT_LE((marker->geometry().center() - expected).manhattanLength(), 2)
        << marker->geometry().center().x() << "," << marker->geometry().center().y();
    // The cross, not the resting stroke's ring.
    EXPECT_EQ(marker->size(), widget.crossPixmap().size());

    // The pointer's source lies left of the inch the view shows.
    hover(at(0.1, 0.5));
    EXPECT_FALSE(marker->isVisible());
}

// A source chosen with Alt is where the first stroke after it starts cloning from; every later
// stroke keeps that stroke's offset, so the source moves along with the pointer.
TEST_F(PreviewCloneMarker, strokesAfterTheFirstKeepItsOffsetFromTheChosenSource)
{
    chooseSourceInThe100Preview();
    const CqvPointD chosen = area.masks().getCloneSourcePoint();
    for (const double x : {0.5, 0.6, 0.7}) {
        press(at(x, 0.5));
        release(at(x, 0.5));
    }
    auto* mask = qobject_cast<CqvMaskCloneTool*>(area.masks().getCurrentMask());
    ASSERT_NE(mask, nullptr);
    const CqvCloneUndoPaths strokes = mask->getUndoPaths();
    ASSERT_EQ(strokes.size(), 3u);
    EXPECT_NEAR(strokes[0].sourcePoint.x(), chosen.x, 1e-6);
    EXPECT_NEAR(strokes[0].sourcePoint.y(), chosen.y, 1e-6);
    const QPointF offset = strokes[0].sourcePoint - strokes[0].points[0];
    for (size_t i = 1; i < strokes.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(strokes[i].points.empty());
        EXPECT_NEAR((strokes[i].sourcePoint - strokes[i].points[0]).x(), offset.x(), 1e-6);
        EXPECT_NEAR((strokes[i].sourcePoint - strokes[i].points[0]).y(), offset.y(), 1e-6);
    }
}

// Before a Deepstack prescan the front frame lets the preview take its pending automatic anew.
TEST_F(PreviewAreaSettings, aFrameRenewsThePreviewsPendingGradationActionFromItsControl)
{
    addFrames({"A"});
    CqvScanFrame* front = area.getFrontFrame();
    ASSERT_TRUE(front && front->getControl() && front->hasFilter(QLatin1String(NqvControlId::qvGradation)));
    CqvParameterSet set;
    set.setValue("PerformedAutoPip", 2);
    front->getControl()->setFilterParameter(QLatin1String(NqvControlId::qvGradation), set);
    ASSERT_EQ(area.previewRequests().getPerformedAutoPip(), 0);
    front->previewArea().updatePreviewPipette();
    EXPECT_EQ(area.previewRequests().getPerformedAutoPip(), 2);
    // A frame without control asks nothing of the preview.
    CqvScanFrame unbound;
    unbound.setPreviewArea(&area);
    set.setValue("PerformedAutoPip", 1);
    front->getControl()->setFilterParameter(QLatin1String(NqvControlId::qvGradation), set);
    unbound.previewArea().updatePreviewPipette();
    EXPECT_EQ(area.previewRequests().getPerformedAutoPip(), 2);
    unbound.setPreviewArea(nullptr);
}

// Switching descreening on for the front frame brings it to scale 1 and 600 dpi of output and
// print; later chain changes leave dimensions the user chose since. In image-file mode the
// frame editor takes the scale to 1.
TEST_F(PreviewAreaSettings, switchingDescreeningOnPreparesTheFrontFrameForIt)
{
    addFrames({"A"});
    CqvScanFrame* front = area.getFrontFrame();
    ASSERT_NE(front, nullptr);
    // The frame came silently; as the front frame of a user it hears its own switches.
    area.connectFrontFrameSignals();
    area.frameEditor().connectFrontFrameToFrameEditor();
    for (const char* id : {NqvControlId::qvDescreening, NqvControlId::qvUSM})
        if (!front->hasFilter(QLatin1String(id))) front->insertDefaultFilter(QLatin1String(id), true);
    const QString descreening = QLatin1String(NqvControlId::qvDescreening);
    front->setFilterEnabled(false, descreening, 0);
    front->slotSetScale(CqvSizeD(0.5, 0.5));
    front->setOutResDPI(300.0, false);
    ASSERT_NE(front->getOutResDPI(), 600.0);

    front->setFilterEnabled(true, descreening, 0);
    EXPECT_EQ(front->getScale(), CqvSizeD(1.0, 1.0));
    EXPECT_DOUBLE_EQ(front->getOutResDPI(), 600.0);
    EXPECT_DOUBLE_EQ(front->geometry().getPrintResDPI(), 600.0);

    front->setOutResDPI(300.0, false);
    front->setFilterEnabled(true, QLatin1String(NqvControlId::qvUSM), 0);
    front->setFilterEnabled(false, QLatin1String(NqvControlId::qvUSM), 0);
    EXPECT_DOUBLE_EQ(front->getOutResDPI(), 300.0) << "another filter's switch keeps the resolution";

    NqvSystem::setImageFileMode(true);
    front->setFilterEnabled(false, descreening, 0);
    area.getFrameEditor()->slotSetScale(CqvSizeD(0.5, 0.5), true);
    QSignalSpy triggered(front, &CqvScanFrame::signalDescreeningTriggered);
    front->setFilterEnabled(true, descreening, 0);
    NqvSystem::setImageFileMode(false);
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(area.getFrameEditor()->scale(), CqvSizeD(1.0, 1.0)) << "the editor takes the file's scale to 1";
    EXPECT_DOUBLE_EQ(front->getOutResDPI(), 600.0);
}

namespace {
// A widget that holds a read file bitmap for one path.
class CqvHoldingPreviewWidget : public CqvPreviewWidget
{
public:
    CqvBitmapBase* takeHiResBitmap(const QString& path) override
    {
        ++asked;
        return path == QLatin1String("file:/a.tif") ? strip(20, 0, 10).release() : nullptr;
    }
    int asked = 0;
};
} // namespace

// The widget's read bitmap serves the prescan, except while the bypass is set (a batch reads
// each file itself) or when no widget is connected; the widget is then not even asked.
TEST_F(PreviewAreaSettings, theWidgetsImageLoadingServesOnlyWithoutTheBypass)
{
    const QString path = QStringLiteral("file:/a.tif");
    EXPECT_EQ(area.settings().startWidgetImageLoading(path), nullptr) << "no widget";
    CqvHoldingPreviewWidget widget;
    area.mouse().setPreviewWidget(&widget);
    std::unique_ptr<CqvBitmapBase> taken(area.settings().startWidgetImageLoading(path));
    EXPECT_NE(taken, nullptr);
    area.settings().setWidgetImageFileBypass(true);
    EXPECT_EQ(area.settings().startWidgetImageLoading(path), nullptr);
    EXPECT_EQ(widget.asked, 1) << "bypassed, the widget is not asked";
    area.settings().setWidgetImageFileBypass(false);
    taken.reset(area.settings().startWidgetImageLoading(path));
    EXPECT_NE(taken, nullptr);
    area.mouse().setPreviewWidget(nullptr);
}

namespace {
// A widget that has read one file: it hands its bitmap over once, for that file's path.
class CqvReadFilePreviewWidget : public CqvPreviewWidget
{
public:
    CqvReadFilePreviewWidget(const QString& path, std::unique_ptr<CqvBitmapBase> bitmap)
        : mPath(path), mBitmap(std::move(bitmap))
    { }
    CqvBitmapBase* takeHiResBitmap(const QString& path) override
    {
        return path == mPath ? mBitmap.release() : nullptr;
    }
    bool holdsBitmap() const { return mBitmap != nullptr; }

private:
    QString mPath;
    std::unique_ptr<CqvBitmapBase> mBitmap;
};

// Leaves the raw-file entry to the plug-in: the scripted scanner that process tests register
// under its key would serve it first.
class CqvNoScannerFactory : public CqvScannerFactoryBase
{
public:
    CqvScannerBase* createDefaultScanner() override { return nullptr; }
    CqvScannerBase* createScanner(const CqvScannerInfo&) override { return nullptr; }
};

// A scan of the whole 48 x 32 pixel file at its 300 dpi through the raw-file plug-in.
SqvProcessParameters wholeFileScan(const QString& source)
{
    SqvProcessParameters parameters;
    parameters.sourcePaths = QStringList {QStringLiteral("scnr:Varnel"), source};
    parameters.bitmapHead = NqvProcessTest::scannerHead();
    parameters.bitmapHead.setBitsPerChannel(16);
    parameters.bitmapHead.setOriginalScanMode(9);
    CqvParameterSet& p = parameters.bitmapHead.parameterSet();
    p.setValue("SupportedResolutions", std::vector<int> {300});
    p.setValue("HighestResolutionMaxPixels", QPointF(48, 32));
    p.setValue("UnitDivisor", 300);
    parameters.scanArea = CqvRotatedRectD(0.0, 0.0, 48 / 300.0, 32 / 300.0, 0.0);
    parameters.wantedWidth = 48;
    parameters.wantedHeight = 32;
    return parameters;
}
} // namespace

// The preview has read the file already: a scan through the file-backed scanner takes that
// bitmap instead of reading the file again, but only while the preview shows all of the file.
TEST_F(PreviewAreaSettings, aFileScanTakesTheBitmapThePreviewHasReadOnlyWhenNotZoomed)
{
    ASSERT_TRUE(CqvScannerList::instance().isOrvalinkLoaded());
    CqvScannerList::instance().registerFactory(
        NqvProcessTest::CqvScriptedScannerFactory::kKey, new CqvNoScannerFactory);
    QTemporaryDir dir;
    const QString source = QStringLiteral("file:") + dir.filePath(QStringLiteral("read.tif"));
    CqvImageFileTIF tiff;
    ASSERT_TRUE(tiff.saveBitmap(source, *strip(48, 0, 32, -1, 300.0)));

    const struct
    {
        const char* name;
        CqvRectD visible;
        bool fromPreview;
    } cases[] = {
        {"whole", CqvRectD(0, 0, 10, 8), true},
        {"zoomed", CqvRectD(0, 0, 5, 4), false},
        {"zoomed by a hair", CqvRectD(0, 0, 10, 8 - 1e-9), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        area.zoom().changeVisibleAreaInches(c.visible);
        // The preview's bitmap is one grey, the file a pattern: the scan shows which it took.
        CqvReadFilePreviewWidget widget(source, strip(48, 0, 32, 1000, 300.0));
        area.mouse().setPreviewWidget(&widget);
        {
            NqvProcessTest::CqvRecordingProcess process(wholeFileScan(source), &area);
            ASSERT_TRUE(process.isInitialised());
            EXPECT_EQ(widget.holdsBitmap(), !c.fromPreview);
            process.slotStartProcess();
            ASSERT_FALSE(process.hasStartFailed());
            ASSERT_TRUE(NqvProcessTest::waitUntil([&] { return process.lastCodeIs(100); }));
            const CqvBitmapBase* scanned = process.mainBitmap();
            ASSERT_NE(scanned, nullptr);
            ASSERT_EQ(scanned->getSize(), CqvSizeT<int>(48, 32));
            int differing = 0;
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 48; ++x) {
                    CqvPixelT<unsigned short, 3, 65535> pixel;
                    scanned->getPixel(CqvPointT<int>(x, y), pixel);
                    const RGB16 expected = patternPixel(x, y);
                    for (int ch = 0; ch < 3; ++ch)
                        differing += pixel[ch] != (c.fromPreview ? 1000 : expected[ch]);
                }
            EXPECT_EQ(differing, 0);
        }
        area.mouse().setPreviewWidget(nullptr);
    }
}
