/*
 * Drives scan frames through their public calls and checks the values they hold, the signals they
 * emit and which bitmaps they keep. Most tests use makeFrame, whose frames have no control; those
 * that need filters or process lists use createFromSettingsFile. Signal spies are created after
 * the setup, so they count only what the tested call emits. The options, the global frame list and
 * the image-file mode are shared by the frames, so tests that change them set them again before
 * they end.
 */
#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvControlId.h"
#include "Filters/qvFilterGradation.h"
#include "Jobs/qvGlobalFrameList.h"
#include "Scan/qvScanFrameScanType.h"
#include "Scan/qvScanFrameUpdateQueue.h"
#include "Image/qvBitmapT.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameFilters.h"
#include "Scan/qvScanFrameDocks.h"
#include "qvScanTestSupport.h"
#include "qvTestBitmaps.h"
#include "qvTestGradation.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include <QtTest/QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace NqvScanTest;

namespace {
// Compared as a whole line, so a change to the logged wording has to be made here as well.
const char* const kResolutionRefused
    = "qvDebug: CqvScanFrame::setOutResDPI() Attempt to set DPI lower the 1.0. Dpi will not be changed.";

// release() gives up ownership, so the caller must hand the bitmap on, as the tests do by passing
// it straight to a frame's setter.
CqvBitmapBase* bitmap100(double resolution, double originX, double originY, int width, int height)
{
    CqvBitmapBase* bitmap = NqvTestBitmaps::makeBitmap<NqvTestPixels::G8>(width, height, EqvColorMode_Gray).release();
    bitmap->setResolution(qMakePair(resolution, resolution));
    bitmap->setOrigin(qMakePair(originX, originY));
    return bitmap;
}
} // namespace

TEST(ScanFrame, OutputResolutionRefusesValuesBelowOneAndNonFiniteOnes)
{
    auto frame = makeFrame(CqvRotatedRectD(1, 1, 3, 4, 0));
    frame->setBitmap100(bitmap100(300, 0, 0, 10, 10), CqvRect(0, 0, 10, 10));
    QSignalSpy changed(frame.get(), &CqvScanFrame::signalOutResDPIChanged);
    // NaN compares false with every number, so a plain "below 1.0" test would not catch it, and
    // positive infinity is not below 1.0 either. Both need a check of their own.
    for (double refused : {0.5, std::nan(""), -std::numeric_limits<double>::infinity(),
             std::numeric_limits<double>::infinity()}) {
        // A new capture for each value, so each refusal has to log exactly one line.
        CqvLogCapture log;
        frame->setOutResDPI(refused, false);
        EXPECT_EQ(log.take(), QStringList {kResolutionRefused}) << refused;
        EXPECT_EQ(frame->getOutResDPI(), 300.0);
    }
    // Setting the value already held is no change: no signal, and the 100 % bitmap survives.
    frame->setOutResDPI(300.0, true);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(frame->hasBitmap100());

    frame->setOutResDPI(600.0, true);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toDouble(), 600.0);
    EXPECT_TRUE(changed.at(0).at(1).toBool());
    // The print resolution follows a real change of the output resolution, and the bitmap made at
    // the old resolution is dropped.
    EXPECT_EQ(frame->geometry().getPrintResDPI(), 600.0);
    EXPECT_FALSE(frame->hasBitmap100());
}

TEST(ScanFrame, AreaScaleAndLocksSignalOnlyRealChanges)
{
    auto frame = makeFrame(CqvRotatedRectD(1, 1, 3, 4, 0));
    frame->setBitmap100(bitmap100(300, 0, 0, 10, 10), CqvRect(0, 0, 10, 10));
    QSignalSpy dimensions(frame.get(), &CqvScanFrame::signalDimensionsChanged);
    QSignalSpy area(frame.get(), &CqvScanFrame::signalAreaInchesChanged);
    QSignalSpy scale(frame.get(), &CqvScanFrame::signalScaleChanged);
    QSignalSpy toFilter(frame.get(), &CqvScanFrame::signalParamsToFilter);
    QSignalSpy lock(frame.get(), &CqvScanFrame::signalLockScaleXYChanged);

    // The frame already has this area and starts with the scale lock on, so neither call may
    // signal.
    frame->setAreaInches(CqvRotatedRectD(1, 1, 3, 4, 0));
    frame->slotSetLockScaleXY(true);
    EXPECT_EQ(dimensions.count() + area.count() + lock.count(), 0);

    // Moved, same size: both signals, and the 100 % bitmap stays.
    frame->setAreaInches(CqvRotatedRectD(2, 2, 4, 5, 0));
    EXPECT_EQ(dimensions.count(), 1);
    ASSERT_EQ(area.count(), 1);
    EXPECT_EQ(area.at(0).at(0).value<CqvRotatedRectD>(), CqvRotatedRectD(2, 2, 4, 5, 0));
    EXPECT_TRUE(frame->hasBitmap100());

    // The same scale emits nothing, yet the sharpening filter still hears the resolution.
    frame->slotSetScale(CqvSizeD(1.0, 1.0));
    EXPECT_EQ(scale.count(), 0);
    // This is the first message to a filter in this test, so the area change before it sent none.
    ASSERT_EQ(toFilter.count(), 1);
    EXPECT_EQ(toFilter.at(0).at(0).toString(), QStringLiteral("qvUSM"));
    const CqvParameterSet sent = toFilter.at(0).at(1).value<CqvParameterSet>();
    int resolution = 0;
    sent.getValue("ScanResolution", resolution);
    EXPECT_EQ(resolution, 300);
    // Only the resolution goes out; the filter's other settings must not be overwritten by this
    // message.
    EXPECT_EQ(sent.size(), 1);

    // A new size without a preview area cannot keep the bitmaps.
    frame->setAreaInches(CqvRotatedRectD(2, 2, 5, 5, 0));
    EXPECT_FALSE(frame->hasBitmap100());
    frame->slotSetScale(CqvSizeD(2.0, 2.0));
    EXPECT_EQ(scale.count(), 1);
    // Output resolution times scale: 300 * 2.0.
    EXPECT_EQ(frame->getScanResolutionDPI(), 600);
    frame->slotSetLockScaleXY(false);
    EXPECT_EQ(lock.count(), 1);
}

TEST(ScanFrame, CheckAreaInchesMovesAnAreaBackOntoTheBed)
{
    struct Case
    {
        CqvRotatedRectD area;
        CqvRotatedRectD expected;
        bool logged;
    };
    // A negative left or top moves the whole rectangle: left -0.2 becomes 0 and right 3 becomes
    // 3.2, so the width stays 3.2. In the third case the turned shape is about 4 inches wide
    // around x = 1.55 and reaches to about -0.46, although its unturned left edge is at 0.1. The
    // last one reaches only to about 0.75 and keeps its angle.
    const Case cases[] = {
        {CqvRotatedRectD(-0.2, 1, 3, 4, 0), CqvRotatedRectD(0, 1, 3.2, 4, 0), true},
        {CqvRotatedRectD(1, -0.5, 3, 4, 0), CqvRotatedRectD(1, 0, 3, 4.5, 0), true},
        // Only the turn reaches left of 0: the angle goes, the rectangle stays.
        {CqvRotatedRectD(0.1, 1, 3, 4, 30), CqvRotatedRectD(0.1, 1, 3, 4, 0), true},
        {CqvRotatedRectD(1, 1, 3, 4, 10), CqvRotatedRectD(1, 1, 3, 4, 10), false},
    };
    for (const Case& c : cases) {
        // The capture has to exist before the frame, so that a message logged during construction
        // is caught too.
        CqvLogCapture log;
        auto frame = makeFrame(c.area);
        const CqvRotatedRectD got = frame->getAreaInches();
        EXPECT_NEAR(got.rect().left, c.expected.rect().left, 1e-12);
        EXPECT_NEAR(got.rect().top, c.expected.rect().top, 1e-12);
        EXPECT_NEAR(got.rect().right, c.expected.rect().right, 1e-12);
        EXPECT_NEAR(got.rect().bottom, c.expected.rect().bottom, 1e-12);
        // Exact comparison, since an angle is either kept as given or set to 0.
        EXPECT_EQ(got.angle(), c.expected.angle());
        EXPECT_EQ(log.text().contains("is negative! - reset the angle"), c.logged);
    }
}

TEST(ScanFrame, ResetKeepsTheDockListOfTheFilmType)
{
    CqvScanFrame negative(300, CqvRotatedRectD(1, 1, 3, 4, 0), colourInfo(CqvScanFrameInfo::kFilmNegative), "N", "");
    EXPECT_EQ(stateNames(negative), (QStringList {"Picture settings", "Tonaquist"}));
    const SqvDialogItemState tonaquist = negative.getDialogState("Tonaquist");
    EXPECT_FALSE(tonaquist.canBeActivated);
    EXPECT_FALSE(tonaquist.closable);
    // An unknown name gives a state with an empty name instead of failing.
    EXPECT_EQ(negative.getDialogState("Nothing").name, QString());

    // Under a persistent dialog preset a positive frame takes the preset's list without the
    // negative dialog.
    options().setCurrentDialogPreset(QStringLiteral("Testing"));
    // The negative dialog is listed twice on purpose: a positive frame must lose both entries,
    // while a negative one keeps the list as it is. "Picture settings" is missing from the preset
    // and gets appended in both cases.
    options().getDockWidgetStates().setStates(
        {SqvDialogItemState("Tonaquist"), SqvDialogItemState("Gradation"), SqvDialogItemState("Tonaquist")});
    CqvScanFrame positive(300, CqvRotatedRectD(1, 1, 3, 4, 0), colourInfo(), "P", "");
    EXPECT_EQ(stateNames(positive), (QStringList {"Gradation", "Picture settings"}));
    CqvScanFrame negativeUnderPreset(
        300, CqvRotatedRectD(1, 1, 3, 4, 0), colourInfo(CqvScanFrameInfo::kFilmNegative), "N", "");
    EXPECT_EQ(stateNames(negativeUnderPreset), (QStringList {"Tonaquist", "Gradation", "Tonaquist", "Picture settings"}));
    // The options outlive this test, so the "Testing" preset must not stay active for the next
    // one.
    options().setCurrentDialogPreset(QString());
}

TEST(ScanFrame, EstimatedFileSizeCountsInSixtyFourBits)
{
    auto frame = makeFrame(CqvRotatedRectD(0, 0, 10, 8, 0), 400.0);
    frame->setImageFormat(CFH_TIFF);
    // 4000 × 3200 × 3 channels × 2 bytes, and an embedded preview of 1 500 000 pixels.
    EXPECT_EQ(frame->estimateFileSize(false, true), 85800000);
    EXPECT_EQ(frame->estimateFileSize(false, false), 76800000);
    frame->setImageFormat(CFH_JPEG);
    // JPEG gets no embedded preview, and the estimate does not allow for compression.
    EXPECT_EQ(frame->estimateFileSize(false, true), 76800000);
    frame->setImageFormat(CFH_TIFF);
    // Half the scale on both sides leaves 2000 x 1600 pixels, a quarter of the bytes. Only a call
    // with true as its first argument takes the scale into account.
    frame->setScale(CqvSizeD(0.5, 0.5), false);
    EXPECT_EQ(frame->estimateFileSize(true, false), 19200000);
    // The preview is judged on the unscaled pixel count.
    EXPECT_EQ(frame->estimateFileSize(true, true), 19200000 + 9000000);
    // Work units are scaled pixels, without channels or bytes.
    EXPECT_EQ(frame->getWorkUnits(), 2000 * 1600);

    // A side beyond the int range (3 000 000 000 pixels) must not wrap into a negative size.
    auto strip = makeFrame(CqvRotatedRectD(0, 0, 10, 0.001, 0), 300000000.0);
    EXPECT_EQ(strip->estimateFileSize(false, false), qint64(3000000000) * 300000 * 6);
    EXPECT_EQ(strip->getWorkUnits(), qint64(3000000000) * 300000);

    auto empty = makeFrame(CqvRotatedRectD(0, 0, 10, 8, 0), 0.0);
    // With no pixels the preview is not added either, although it was asked for.
    EXPECT_EQ(empty->estimateFileSize(false, true), 0);
}

TEST(ScanFrame, HitTestsTurnThePointIntoTheFrame)
{
    struct Case
    {
        double angle;
        CqvPointD point;
        // 0 is no hit, 1 the top, 2 the right, 3 the bottom and 4 the left edge, named as in the
        // unturned frame. When two edges are within reach the nearer one wins.
        int edge;
        // 0 is no corner, 1 the top left and 3 the bottom right.
        int corner;
        // Uses the edge numbers, but only near the middle of an edge: (2.05, 2.05) hits the left
        // edge and yet no centre.
        int centre;
        // Independent of the edge hit: (4.0, 4.1) grabs the bottom edge from outside the area.
        bool inside;
    };
    // The area 2..6 × 2..4 with its centre at (4, 3).
    const Case cases[] = {
        {0, CqvPointD(2.05, 2.05), 4, 1, 0, true}, // as near the top as the left: left wins
        {0, CqvPointD(4.0, 2.08), 1, 0, 1, true},
        {0, CqvPointD(4.0, 4.1), 3, 0, 3, false},
        {0, CqvPointD(6.05, 3.0), 2, 0, 2, false},
        {0, CqvPointD(1.95, 3.0), 4, 0, 4, false},
        {0, CqvPointD(5.98, 3.99), 3, 3, 0, true}, // the bottom edge is strictly nearer than the right
        {0, CqvPointD(4.0, 3.0), 0, 0, 0, true},
        {0, CqvPointD(7.0, 3.0), 0, 0, 0, false},
        // Turned by a quarter: the long sides stand upright, the top edge lies at x = 5.
        {90, CqvPointD(5.0, 3.0), 1, 0, 1, true},
        {90, CqvPointD(4.0, 1.0), 4, 0, 4, true},
        {90, CqvPointD(4.97, 1.05), 1, 1, 0, true}, // nearer the (turned) top than the left
        {90, CqvPointD(2.5, 3.0), 0, 0, 0, false},
    };
    // Each point is turned back around the area's centre before it is compared. At 90 degrees
    // (4.97, 1.05) is offset by (0.97, -1.95) from (4, 3), which turns back to (-1.95, -0.97), the
    // point (2.05, 2.03). That is 0.03 from the top and 0.05 from the left, so edge 1 and corner
    // 1.
    for (const Case& c : cases) {
        auto frame = makeFrame(CqvRotatedRectD(2, 2, 6, 4, c.angle), 300.0);
        // A frame may drop an angle that would carry it off the bed. Without this check the turned
        // cases could run on an upright area.
        ASSERT_EQ(frame->getAreaInches().angle(), c.angle);
        const QString label = QStringLiteral("angle %1 at (%2, %3)").arg(c.angle).arg(c.point.x).arg(c.point.y);
        EXPECT_EQ(frame->geometry().hitTestEdge(c.point, 0.1), c.edge) << qPrintable(label);
        EXPECT_EQ(frame->geometry().hitsEdge(c.point, 0.1), c.edge != 0) << qPrintable(label);
        EXPECT_EQ(frame->geometry().hitTestCorner(c.point, 0.1), c.corner) << qPrintable(label);
        EXPECT_EQ(frame->geometry().hitTestEdgeCentre(c.point, 0.1), c.centre) << qPrintable(label);
        EXPECT_EQ(frame->geometry().isInsideArea(c.point), c.inside) << qPrintable(label);
    }
}

TEST(ScanFrame, ACopyTakesSettingsAndLeavesControlAndHistory)
{
    auto source = makeFrame(CqvRotatedRectD(1, 1, 3, 4, 5), 600.0);
    source->setScale(CqvSizeD(0.5, 0.25), false);
    source->geometry().setFlipH(true);
    source->geometry().setRotationState(3);
    source->setImageFormat(CFH_JPEG);
    source->setInputFileName("file:/in.tif");
    source->filters().setLayerActivity("qvQLR_", {true, true});
    source->setPrintLayoutFrame(true);
    source->registerDockWidget("Gradation", nullptr);
    source->setControlID(tasks().newControl());
    // The undo stack takes ownership of the command.
    source->getUndoStack()->push(new QUndoCommand("edit"));
    source->setBitmap100(bitmap100(600, 0, 0, 8, 8), CqvRect(1, 1, 7, 7));
    source->bitmaps().setBitmapIR(bitmap100(600, 0, 0, 8, 8), CqvRect(0, 0, 8, 8));
    source->setOutBitmap(bitmap100(100, 0, 0, 4, 4), QRegion(0, 0, 2, 2));

    for (bool withBitmaps : {false, true}) {
        // This calls the copy constructor itself, which creates no control; createCopy does, as a
        // later test shows.
        CqvScanFrame copy(*source, withBitmaps);
        EXPECT_EQ(copy.getAreaInches(), source->getAreaInches());
        EXPECT_EQ(copy.getOutResDPI(), 600.0);
        EXPECT_EQ(copy.getScale(), CqvSizeD(0.5, 0.25));
        EXPECT_TRUE(copy.geometry().getFlipH());
        EXPECT_EQ(copy.geometry().getRotationState(), 3);
        EXPECT_EQ(copy.getImageFormat(), CFH_JPEG);
        EXPECT_EQ(copy.getInputFileName(), QStringLiteral("file:/in.tif"));
        EXPECT_EQ(copy.filters().getLayerActivity("qvQLR_"), (std::vector<bool> {true, true}));
        // This filter was not touched on the source, so the copy shows the default activity.
        EXPECT_EQ(copy.filters().getLayerActivity("qvScc_"), (std::vector<bool> {true, false, false, false}));
        EXPECT_TRUE(copy.isPrintLayoutFrame());
        EXPECT_TRUE(copy.docks().hasDockEntry("Gradation"));
        EXPECT_EQ(copy.getControlID(), std::string());
        EXPECT_EQ(copy.getUndoStack()->count(), 0);
        EXPECT_EQ(copy.hasBitmap100(), withBitmaps);
        EXPECT_EQ(copy.bitmaps().hasBitmapIR(), withBitmaps);
        // The source has no such bitmap, so there is none to copy even when bitmaps are asked for.
        EXPECT_FALSE(copy.bitmaps().hasBitmapDeepstack());
        EXPECT_EQ(copy.updateQueue().hasOutBitmap(), withBitmaps);
        // The updated region belongs to the output bitmap and is copied or left out together with
        // it.
        EXPECT_EQ(copy.getUpdatedRegion(), withBitmaps ? QRegion(0, 0, 2, 2) : QRegion());
    }
    // The source keeps its own.
    EXPECT_TRUE(source->hasBitmap100());
    EXPECT_EQ(source->getUndoStack()->count(), 1);
}

// The copy's geometry is all of the source's and its own: its changes reach the copy's
// listeners and leave the source as it was.
TEST(ScanFrame, ACopyTakesTheWholeGeometryAndAnnouncesItsOwnChanges)
{
    auto source = makeFrame(CqvRotatedRectD(1, 1, 3, 4, 5), 600.0);
    // Set apart from the output resolution of 600, so a copy that derived the print value instead
    // of taking it would show up.
    source->geometry().setPrintResDPI(150.0);
    source->slotSetLockScaleXY(false);
    source->slotSetLockOutSizeX(true);
    source->slotSetLockOutSizeY(true);
    source->geometry().setFlipV(true);

    std::unique_ptr<CqvScanFrame> created(CqvScanFrame::createCopy(*source, false));
    CqvScanFrame constructed(*source, false);
    // Both ways to copy must carry the whole geometry, so a new geometry field belongs in this
    // list.
    for (CqvScanFrame* copy : {created.get(), &constructed}) {
        const CqvScanFrameGeometry& g = copy->geometry();
        EXPECT_EQ(g.getPrintResDPI(), 150.0);
        EXPECT_FALSE(g.getLockScaleXY());
        EXPECT_TRUE(g.getLockOutSizeX());
        EXPECT_TRUE(g.getLockOutSizeY());
        EXPECT_TRUE(g.getFlipV());
        EXPECT_EQ(g.getAreaAngle(), 5.0);
    }

    // Spies on both frames: a copy still wired to the source's geometry would signal there, or
    // change the values checked at the end.
    QSignalSpy sourceScale(source.get(), &CqvScanFrame::signalScaleChanged);
    QSignalSpy sourceLock(source.get(), &CqvScanFrame::signalLockOutSizeXChanged);
    QSignalSpy copyScale(&constructed, &CqvScanFrame::signalScaleChanged);
    QSignalSpy copyLock(&constructed, &CqvScanFrame::signalLockOutSizeXChanged);
    constructed.setScale(CqvSizeD(2.0, 2.0), false);
    constructed.slotSetLockOutSizeX(false);
    EXPECT_EQ(copyScale.count(), 1);
    EXPECT_EQ(copyLock.count(), 1);
    EXPECT_EQ(sourceScale.count(), 0);
    EXPECT_EQ(sourceLock.count(), 0);
    EXPECT_EQ(source->getScale(), CqvSizeD(1.0, 1.0));
    EXPECT_TRUE(source->geometry().getLockOutSizeX());
}

TEST(ScanFrame, CreateCopyOfAnUnboundFrameHasANewEmptyControl)
{
    auto source = makeFrame(CqvRotatedRectD(1, 1, 3, 4, 0));
    source->setBitmap100(bitmap100(300, 0, 0, 8, 8), CqvRect(0, 0, 8, 8));
    source->registerDockWidget("Gradation", nullptr);
    source->registerDockWidget("Picture settings", nullptr);
    source->registerDockWidget("Mezwara", nullptr);
    std::unique_ptr<CqvScanFrame> copy(CqvScanFrame::createCopy(*source, true));
    ASSERT_FALSE(copy->getControlID().empty());
    // The source has no control, so there are no lists to take over; the copy still gets a control
    // of its own, with an empty process list.
    CqvControl* control = copy->getControl();
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(control->getProcessList().empty());
    // The bitmap is left behind although bitmaps were requested. Compare the bound source in
    // CopiesOfABoundFrameTakeItsListsAndBlackList, where they come along.
    EXPECT_FALSE(copy->hasBitmap100());
    EXPECT_EQ(copy->getPreviewArea(), nullptr);
    // Only the filter dialogs open on the source come along; "Mezwara" cannot be activated.
    EXPECT_EQ(stateNames(*copy), (QStringList {"Picture settings", "Gradation", "Mezwara"}));
    EXPECT_TRUE(copy->getDialogState("Gradation").canBeActivated);
    EXPECT_FALSE(copy->getDialogState("Mezwara").canBeActivated);

    // Kept as a string because the copy is gone when the lookup runs. Destroying a frame must also
    // remove its control from the task list.
    const std::string id = copy->getControlID();
    copy.reset();
    EXPECT_EQ(tasks().getControlByID(id), nullptr);
}

TEST(ScanFrame, SpecialNamesAndDerivedValues)
{
    auto frame = makeFrame(CqvRotatedRectD(1, 2, 5, 4, 0), 300.0);
    EXPECT_FALSE(frame->isBackFrame());
    frame->setNameSilently("BackFrame");
    EXPECT_TRUE(frame->isBackFrame());
    frame->setNameSilently("PrinterCalibration");
    EXPECT_TRUE(frame->isCalibrationFrame());
    EXPECT_FALSE(frame->isIT8Frame());
    EXPECT_EQ(CqvScanFrame::calibrationFrameName(false), QStringLiteral("IT8"));

    EXPECT_TRUE(frame->fitsInto(5, 4, CqvSizeD(1, 1)));
    // The area is 4 wide, and 4 * 1.1 = 4.4 would fit into 5 by size alone. The refusal shows that
    // its left edge at 1 counts too.
    EXPECT_FALSE(frame->fitsInto(5, 4, CqvSizeD(1.1, 1)));
    EXPECT_TRUE(frame->isAreaIntersecting(CqvRectD(4.5, 3.5, 9, 9)));
    // Touching at x = 5 is not an intersection; the rectangle before it overlaps by half an inch
    // each way.
    EXPECT_FALSE(frame->isAreaIntersecting(CqvRectD(5, 0, 9, 9)));

    frame->setNameSilently("scan_0001 copy");
    // Only the part of the name equal to the old file's base name is replaced, so " copy" stays.
    // The next call finds no "other" in the name and changes nothing.
    frame->renameFromSourceFile("/a/scan_0001.tif", "/b/roll 7.dng");
    EXPECT_EQ(frame->getName(), QStringLiteral("roll 7 copy"));
    frame->renameFromSourceFile("/a/other.tif", "/b/x.dng");
    EXPECT_EQ(frame->getName(), QStringLiteral("roll 7 copy"));

    frame->scanType().setAutoFocusToCentre(2, true);
    // The centre of the area: (1 + 5) / 2 and (2 + 4) / 2.
    EXPECT_EQ(frame->getFocusInfo().autoFocusX, 3.0);
    EXPECT_EQ(frame->getFocusInfo().autoFocusY, 3.0);
    EXPECT_EQ(frame->getFocusInfo().doAutoFocus, 2);

    QSignalSpy rotation(frame.get(), &CqvScanFrame::signalSetOutputRotation);
    QSignalSpy flipH(frame.get(), &CqvScanFrame::signalSetOutputFlipH);
    frame->geometry().triggerOrientation("rotate", 2);
    frame->geometry().triggerOrientation("flipH", 0);
    // An unknown command is ignored: it raises neither signal and leaves the rotation at 2.
    frame->geometry().triggerOrientation("spin", 1);
    EXPECT_EQ(rotation.count(), 1);
    EXPECT_EQ(flipH.count(), 1);
    EXPECT_EQ(frame->geometry().getRotationState(), 2);
}

TEST(ScanFrame, ArchiveCommandResolutionOnAnAreaWithoutExtent)
{
    CqvFilterOptions& o = options();
    auto frame = makeFrame(CqvRotatedRectD(1, 1, 1, 1, 0), 300.0);
    frame->setScale(CqvSizeD(2.0, 2.0), false);
    o.setSACSizeConstraint(1);
    o.setSACSizeConstraintValue(10.0);
    // The area has no width, so pixels divided by inches would be infinite. The frame falls back
    // to its own resolution times scale, 300 * 2.
    const CqvSizeD res = frame->getEffectiveSACResolution(true);
    EXPECT_TRUE(std::isfinite(res.width));
    EXPECT_EQ(res, CqvSizeD(600.0, 600.0));

    auto wide = makeFrame(CqvRotatedRectD(0, 0, 10, 5, 0), 300.0);
    const double p = double(o.getSACSizeConstraintPixels());
    // Constraint 1 limits the width and 2 the height. The result is half a pixel under the limit:
    // over 10 inches it gives p - 0.5 pixels.
    EXPECT_NEAR(wide->getEffectiveSACResolution(true).width, (p - 0.5) / 10.0, 1e-9);
    o.setSACSizeConstraint(2);
    EXPECT_NEAR(wide->getEffectiveSACResolution(true).height, (p - 0.5) / 5.0, 1e-9);
    // The base the constrained size is measured against is the archive's resolution; without a
    // constraint, or outside the archive command, the frame's own.
    const double savedResolution = o.getSACResValue();
    o.setSACResValue(450.0);
    EXPECT_EQ(wide->getBaseSACResolution(true), 450.0);
    EXPECT_EQ(wide->getBaseSACResolution(false), 300.0);
    o.setSACSizeConstraint(0);
    EXPECT_EQ(wide->getBaseSACResolution(true), 300.0);
    o.setSACResValue(savedResolution);
    o.setSACSizeConstraintValue(0.0);
}

TEST(ScanFrame, CopiesOfABoundFrameTakeItsListsAndBlackList)
{
    std::unique_ptr<CqvScanFrame> source(
        CqvScanFrame::createFromSettingsFile(300, CqvRotatedRectD(1, 1, 3, 4, 0), "Source", colourInfo(), false));
    source->setBitmap100(bitmap100(300, 0, 0, 8, 8), CqvRect(0, 0, 8, 8));
    CqvControl* sourceControl = source->getControl();
    ASSERT_NE(sourceControl, nullptr);
    // An empty list would make the comparison of the black lists below pass without proving
    // anything.
    ASSERT_FALSE(sourceControl->getBlackList().isEmpty());
    for (bool withBitmaps : {false, true}) {
        std::unique_ptr<CqvScanFrame> copy(
            withBitmaps ? CqvScanFrame::createCopyWithBitmaps(*source) : CqvScanFrame::createCopy(*source, false));
        ASSERT_NE(copy->getControl(), nullptr);
        // The lists are equal, but the control is the copy's own, so later filter changes do not
        // reach the source.
        EXPECT_NE(copy->getControlID(), source->getControlID());
        EXPECT_EQ(copy->getControl()->getProcessList(), sourceControl->getProcessList());
        EXPECT_EQ(copy->getControl()->getBlackList(), sourceControl->getBlackList());
        EXPECT_EQ(copy->hasBitmap100(), withBitmaps);
    }
}

TEST(ScanFrame, ResettingTheGradationForgetsOnlyTheAutomaticCurveAndHistogram)
{
    using NqvTestGradation::kGradation;
    std::unique_ptr<CqvScanFrame> frame(
        CqvScanFrame::createFromSettingsFile(300, CqvRotatedRectD(1, 1, 3, 4, 0), "Adjusted", colourInfo(), false));
    CqvControl* control = frame->getControl();
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->hasFilter(kGradation));
    NqvTestGradation::adjustAutomatically(*control);
    // These checks make sure that there is something to reset; otherwise the expectations after
    // the reset would hold from the start.
    ASSERT_EQ(frame->getMotiveCode(), 6);
    ASSERT_FALSE(control->hasFilterDefaults(kGradation, 0));
    ASSERT_FALSE(control->hasFilterDefaults(kGradation, 1));

    // Created after the automatic adjustment, so it counts only the reset's own messages.
    QSignalSpy panel(control, &CqvControl::signalSetFilterParams);
    frame->resetGradation();
    EXPECT_EQ(frame->getMotiveCode(), 0);
    EXPECT_TRUE(control->hasFilterDefaults(kGradation, 0));
    EXPECT_TRUE(control->hasFilterDefaults(kGradation, 1));
    // The global correction is not part of the automatic adjustment.
    EXPECT_FALSE(control->hasFilterDefaults(kGradation, 2));
    const CqvParameterSet after = control->getFilterParameter(kGradation, -1);
    // Both variables start with values the checks below reject, so a parameter that is not written
    // cannot pass.
    bool automaticsUsed = true;
    int performed = -1;
    after.getValue("IsImageAutomaticsUsed", automaticsUsed);
    after.getValue("PerformedAutoPip", performed);
    EXPECT_FALSE(automaticsUsed);
    EXPECT_EQ(performed, 0);
    // An open gradation panel hears every value that reached the filter.
    ASSERT_EQ(panel.count(), 3);
    for (const QList<QVariant>& call : panel) EXPECT_EQ(call.at(0).toString(), kGradation);

    // An unbound frame has nothing to reset.
    auto unbound = makeFrame(CqvRotatedRectD(1, 1, 3, 4, 0));
    // No control means no filter to address; the call has to return quietly and leave the motive
    // code at 0.
    unbound->resetGradation();
    EXPECT_EQ(unbound->getMotiveCode(), 0);
}

TEST(ScanFrame, ACopyTellsItsPanelsTheColourModeUnlessTheJobListSwitchesItsSource)
{
    CqvGlobalFrameList& list = CqvSingleton<CqvGlobalFrameList>::instance();
    std::unique_ptr<CqvScanFrame> source(
        CqvScanFrame::createFromSettingsFile(300, CqvRotatedRectD(1, 1, 3, 4, 0), "Source", colourInfo(), false));
    for (bool switching : {false, true}) {
        SCOPED_TRACE(switching);
        // The flag sits on a global list, so it is raised just for the copy and lowered before any
        // check can leave the test early.
        list.setSourceSwitchInProgress(switching);
        std::unique_ptr<CqvScanFrame> copy(CqvScanFrame::createCopy(*source, false));
        list.setSourceSwitchInProgress(false);
        // The gradation's panel learns the colour mode from the copy's announcement only.
        auto* gradation = dynamic_cast<CqvFilterGradation*>(copy->getFilter(CqvQString("qvGradation")));
        ASSERT_NE(gradation, nullptr);
        // The panel has to exist, or the colour mode would have no listener and the comparison
        // would say nothing.
        ASSERT_NE(gradation->getInterface(), nullptr);
        // During a source switch the copy stays silent, and the gradation keeps 0 instead of the
        // RGB mode.
        EXPECT_EQ(gradation->getColorMode(), switching ? 0 : int(EqvColorMode_RGB));
    }
}

TEST(ScanFrame, DescreeningScansAtScaleOneAndSixHundredDpi)
{
    struct Case
    {
        const char* name;
        bool imageFile;
        double scale;
        double resolution;
        // after the preparation
        double scaleAfter;
        int scaleSignals;
        int resolutionSignals;
        // Raised only for image files, where the frame leaves its scale alone.
        int descreeningSignals;
        // Bitmaps survive only when neither scale nor resolution changes, so the last case keeps
        // them despite its scale of 0.5.
        bool bitmapsKept;
        int sentResolution;
    };
    // The first row traced: scale 0.5 becomes 1.0 with one signal, 300 dpi becomes 600 with
    // another, the bitmaps are dropped and the sharpening is told 600.
    const Case cases[] = {
        {"scaled at 300 dpi", false, 0.5, 300, 1.0, 1, 1, 0, false, 600},
        {"scaled at 600 dpi", false, 2.0, 600, 1.0, 1, 0, 0, false, 600},
        {"scale 1 at 300 dpi", false, 1.0, 300, 1.0, 0, 1, 0, false, 600},
        {"already prepared", false, 1.0, 600, 1.0, 0, 0, 0, true, 600},
        // An image file: the frame editor takes over the scale, the resolution step still
        // applies; the sharpening gets the file's resolution (72 dpi without a preview area).
        {"image file at 300 dpi", true, 0.5, 300, 0.5, 0, 1, 1, false, 72},
        {"image file at 600 dpi", true, 0.5, 600, 0.5, 0, 0, 1, true, 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto frame = makeFrame(CqvRotatedRectD(1, 1, 3, 4, 0), c.resolution);
        frame->setScale(CqvSizeD(c.scale, c.scale), false);
        // 150 differs from both 300 and 600, so it is clear afterwards whether the print
        // resolution followed.
        frame->geometry().setPrintResDPI(150);
        // The bitmap has the resolution the frame scans at, for instance 300 * 0.5 = 150 dpi.
        frame->setBitmap100(bitmap100(c.resolution * c.scale, 0, 0, 10, 10), CqvRect(0, 0, 10, 10));
        frame->bitmaps().setBitmapIR(bitmap100(c.resolution * c.scale, 0, 0, 10, 10), CqvRect(0, 0, 10, 10));
        frame->bitmaps().setBitmapDeepstack(bitmap100(c.resolution * c.scale, 0, 0, 10, 10), CqvRect(0, 0, 10, 10));
        // The spies come after the setup, whose own changes of scale and resolution would be
        // counted otherwise.
        QSignalSpy scale(frame.get(), &CqvScanFrame::signalScaleChanged);
        QSignalSpy resolution(frame.get(), &CqvScanFrame::signalOutResDPIChanged);
        QSignalSpy descreening(frame.get(), &CqvScanFrame::signalDescreeningTriggered);
        QSignalSpy toFilter(frame.get(), &CqvScanFrame::signalParamsToFilter);

        // The mode is global, so it is switched on for this one call only and off again before the
        // checks.
        NqvSystem::setImageFileMode(c.imageFile);
        frame->prepareForDescreening();
        NqvSystem::setImageFileMode(false);

        EXPECT_EQ(frame->getScale().width, c.scaleAfter);
        EXPECT_EQ(frame->getScale().height, c.scaleAfter);
        EXPECT_EQ(frame->getOutResDPI(), 600.0);
        // The print resolution follows a change and stays when there was none.
        EXPECT_EQ(frame->geometry().getPrintResDPI(), c.resolution == 600 ? 150.0 : 600.0);
        ASSERT_EQ(scale.count(), c.scaleSignals);
        if (c.scaleSignals) {
            EXPECT_EQ(scale.front().at(0).value<CqvSizeD>().width, 1.0);
            // The second argument is true, unlike the false given to setScale in the setup.
            EXPECT_TRUE(scale.front().at(1).toBool());
        }
        ASSERT_EQ(resolution.count(), c.resolutionSignals);
        if (c.resolutionSignals) {
            EXPECT_EQ(resolution.front().at(0).toDouble(), 600.0);
            EXPECT_TRUE(resolution.front().at(1).toBool());
        }
        EXPECT_EQ(descreening.count(), c.descreeningSignals);
        EXPECT_EQ(frame->hasBitmap100(), c.bitmapsKept);
        EXPECT_EQ(frame->bitmaps().hasBitmapIR(), c.bitmapsKept);
        EXPECT_EQ(frame->bitmaps().hasBitmapDeepstack(), c.bitmapsKept);
        // The sharpening learns the resolution it works at, every time.
        ASSERT_EQ(toFilter.count(), 1);
        EXPECT_EQ(toFilter.front().at(0).toString(), QStringLiteral("qvUSM"));
        const CqvParameterSet sent = toFilter.front().at(1).value<CqvParameterSet>();
        int sentResolution = 0;
        sent.getValue("ScanResolution", sentResolution);
        EXPECT_EQ(sentResolution, c.sentResolution);
        EXPECT_EQ(sent.size(), 1);
    }
}
