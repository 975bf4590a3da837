// The scaling filter, its panel and the open/close button.
#include "Base/qvParameterSet.h"
#include "Control/qvControl.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvProcessList.h"
#include "Filters/qvFilterInterfaceScale.h"
#include "Filters/qvFilterScale.h"
#include "Filters/qvOpenCloseButton.h"
#include "Image/qvBitmapRows.h"
#include "qvFilterTestPhases.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include "../Render/qvRenderTestImages.h"

#include <QtCore/QMetaMethod>
#include <QtCore/QPoint>
#include <QtCore/QVector>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;

namespace {
using Bitmaps = std::vector<CqvBitmapBase*>;

// The three channels stress different things: a diagonal ramp that jumps back at 60000, blocks of
// 3 x 2 pixels alternating between 9000 and 50000, and a slow vertical ramp. Pixel (3, 0) holds
// 291, 50000 and 0. The hard jumps make a wrong weight or a row shifted at a strip border visible.
std::unique_ptr<CqvBitmapT<RGB16>> makeRamp(int width, int height)
{
    auto bitmap = makeBitmap<RGB16>(width, height, EqvColorMode_RGB);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixel(*bitmap, x, y) = pixelOf<RGB16>({double((x * 97 + y * 31) % 60000),
                double((x / 3 + y / 2) % 2 ? 50000 : 9000), double(y * 13 % 65535)});
    // The two resolutions differ so that swapped axes are noticed when the filter scales them.
    bitmap->setResolution(qMakePair(300.0, 200.0));
    return bitmap;
}

CqvParameterSet scaleSettings(int width, int height, int id, bool nyquist)
{
    CqvParameterSet set;
    set.setValue("FilterNewSizeFull", QVector<QPoint> {QPoint(width, height)});
    set.setValue("ScaleInterpolationID", id);
    set.setValue("ScaleNyquistCorrectness", nyquist);
    return set;
}

// All phases on whole bitmaps, with the border the control would give; the output is made in
// the filter's target size.
std::unique_ptr<CqvBitmapT<RGB16>> runScale(CqvFilterScale& filter, CqvBitmapBase* input, bool* ok = nullptr)
{
    const CqvSizeT<int> size = filter.getTargetSize();
    auto output = makeBitmap<RGB16>(size.width, size.height, EqvColorMode_RGB);
    Bitmaps inputs {input}, outputs {output.get()};
    // The filter radius depends on the input size and is known only after setupForRun, so the
    // border is added between the set-up and executePre. This changes the input bitmap; a caller
    // that needs its source untouched passes a clone.
    bool done = filter.setupForRun(inputs);
    if (done) {
        EXPECT_TRUE(input->changeFilterRadius(filter.getFilterRadius()));
        done = filter.executePre(inputs, outputs) && filter.executeMain(inputs, outputs)
            && filter.executePost(inputs, outputs) && filter.executePostFull(inputs, outputs);
    }
    // The run is closed even when the set-up or a later phase has failed.
    filter.afterRun();
    if (ok) *ok = done;
    return output;
}

// The largest difference of two images of one size; an image of another size counts as all wrong.
double largestDifference(const CqvBitmapT<RGB16>& a, const CqvBitmapT<RGB16>& b)
{
    return a.getSize() == b.getSize() ? NqvRenderTestImages::largestDifference(a, b) : 1e9;
}
} // namespace

TEST(FilterScale, SameSizeCopiesAndKeepsTheResolution)
{
    CqvFilterScale filter("qvScaling", nullptr);
    filter.setParameter(scaleSettings(1000, 800, 4, true));
    auto input = makeRamp(1000, 800);
    Bitmaps inputs {input.get()};
    // Whether the filter is active depends on the input size as well as the parameters, so it is
    // asked after the set-up. Here target and input are both 1000 x 800, which leaves nothing to
    // scale even with a kernel selected.
    ASSERT_TRUE(filter.setupForRun(inputs));
    EXPECT_FALSE(filter.isActive());
    EXPECT_TRUE(filter.worksInPlace(false));
    filter.afterRun();
    bool ok = false;
    auto output = runScale(filter, input.get(), &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(largestDifference(*output, *input), 0);
    // Untouched: what the output was made with.
    EXPECT_EQ(output->getResolutionX(), makeBitmap<RGB16>(1, 1, EqvColorMode_RGB)->getResolutionX());
}

TEST(FilterScale, DownscalingHalvesTheResolution)
{
    CqvFilterScale filter("qvScaling", nullptr);
    filter.setParameter(scaleSettings(1000, 500, 4, true));
    auto input = makeRamp(2000, 1000);
    bool ok = false;
    auto output = runScale(filter, input.get(), &ok);
    ASSERT_TRUE(ok);
    // The printed size is kept: halving the pixels from 2000 to 1000 halves 300 dpi to 150, and
    // vertically 200 becomes 100.
    EXPECT_DOUBLE_EQ(output->getResolutionX(), 150.0);
    EXPECT_DOUBLE_EQ(output->getResolutionY(), 100.0);
    // Trimmed tables: no list is longer than the kernel's widened support.
    for (const CqvContributionList& list : filter.getHorizontalWeights()) EXPECT_LE(list.getCount(), 13u);
}

TEST(FilterScale, SetUpFailuresAndRepairs)
{
    {
        // Never given an id: the run fails and executePre refuses.
        CqvFilterScale filter("qvScaling", nullptr);
        auto input = makeRamp(40, 30);
        Bitmaps inputs {input.get()}, outputs;
        CqvLogCapture log;
        EXPECT_FALSE(filter.setupForRun(inputs));
        EXPECT_FALSE(filter.executePre(inputs, outputs));
        EXPECT_EQ(log.lines().filter("CqvFilterScale").join('\n'),
            "qvDebug: CqvFilterScale::setupForRun : Error: Could not create interpolation object!\n"
            "qvDebug: CqvFilterScale::executePre : Error: Filter was not correctly set up!");
        // A filter without weights reports an empty row range, with the first row above the last.
        // INT_MAX and -1 leave a minimum and maximum unchanged when ranges are merged.
        int first = 0, last = 0;
        filter.getInputRowRange(0, 10, first, last);
        EXPECT_EQ(first, INT_MAX);
        EXPECT_EQ(last, -1);
        EXPECT_FALSE(filter.setupForRun({}));
    }
    CqvFilterScale filter("qvScaling", nullptr);
    CqvLogCapture log;
    // One bad side discards the whole size: the valid height of 600 is not kept, and 1024 x 768
    // replaces both sides. The id -1 falls back to 2, which is not the default 4 that the panel
    // sets.
    filter.setParameter(scaleSettings(0, 600, -1, false));
    EXPECT_EQ(filter.getTargetSize(), CqvSizeT<int>(1024, 768));
    EXPECT_EQ(filter.getInterpolationId(), 2);
    EXPECT_EQ(log.lines().filter("CqvFilterScale").join('\n'),
        "qvDebug: Error: CqvFilterScale has reset target size to default.\n"
        "qvDebug: Warning: CqvFilterScale has reset interpolation type to default.");
    CqvParameterSet back;
    filter.getParameter(back);
    QVector<QPoint> sizes;
    back.getPointList("FilterNewSizeFull", sizes);
    EXPECT_EQ(sizes, QVector<QPoint> {QPoint(1024, 768)});
}

TEST(FilterScale, WideKernelsMirrorTheEdgesAndRunInOnePass)
{
    CqvFilterScale filter("qvScaling", nullptr);
    // The width shrinks by a factor of 100 while the height stays 300. With the Nyquist correction
    // the kernel is widened by the same factor, far beyond the border a bitmap is given.
    filter.setParameter(scaleSettings(20, 300, 4, true));
    auto input = makeRamp(2000, 300);
    CqvLogCapture log;
    ASSERT_TRUE(filter.setupForRun({input.get()}));
    const QStringList lines = log.lines().filter("Cannot use multithreading");
    ASSERT_EQ(lines.size(), 1);
    // The needed radius is the last word of the message, so the text has to end with that number
    // for this test to read it.
    const int needed = lines.front().section(' ', -1).toInt();
    EXPECT_GE(needed, 24);
    // No border is requested at all in this case, rather than one that is too small. The edges
    // have to be mirrored by the filter itself, and strips are ruled out, so the picture is
    // rendered in one pass.
    EXPECT_EQ(filter.getFilterRadius(), 0);
    EXPECT_FALSE(filter.supportsParallelMain());
    filter.afterRun();
    bool ok = false;
    runScale(filter, input.get(), &ok);
    EXPECT_TRUE(ok);
}

TEST(FilterScale, LowMemoryModeStaysWithinOneOfTheNormalPath)
{
    // The input is 480 x 300. The first target shrinks both sides; the second widens 480 to 700
    // while the height still shrinks, and there the two modes must agree exactly.
    for (const QPoint target : {QPoint(300, 170), QPoint(700, 260)}) {
        auto input = makeRamp(480, 300);
        CqvFilterScale normal("qvScaling", nullptr);
        normal.setParameter(scaleSettings(target.x(), target.y(), 4, true));
        const auto expected = runScale(normal, input.get());
        CqvFilterScale saving("qvScaling", nullptr);
        CqvParameterSet set = scaleSettings(target.x(), target.y(), 4, true);
        set.setValue("LowMemoryMode", true);
        saving.setParameter(set);
        // This set-up is made just to ask about parallel work and is closed again before runScale
        // starts a run of its own.
        ASSERT_TRUE(saving.setupForRun({input.get()}));
        EXPECT_FALSE(saving.supportsParallelMain());
        saving.afterRun();
        const auto result = runScale(saving, input.get());
        // Upscaling in width takes the normal path.
        EXPECT_LE(largestDifference(*result, *expected), target.x() > 480 ? 0 : 1) << target.x();
    }
}

TEST(FilterScale, ChangedFlagAfterARun)
{
    CqvFilterScale filter("qvScaling", nullptr);
    filter.setParameter(scaleSettings(30, 20, 4, false));
    auto input = makeRamp(60, 40);
    runScale(filter, input.get());
    EXPECT_FALSE(filter.isChanged());
    // An edit made during the run must still run.
    auto output = makeBitmap<RGB16>(30, 20, EqvColorMode_RGB);
    Bitmaps inputs {input.get()}, outputs {output.get()};
    ASSERT_TRUE(filter.setupForRun(inputs));
    // The new id arrives after the set-up, so this run still uses kernel 4. Clearing the changed
    // flag at the end of the run would lose the edit, and the picture would keep the old kernel.
    filter.setInterpolationId(5);
    ASSERT_TRUE(filter.executeMain(inputs, outputs) && filter.executePostFull(inputs, outputs));
    EXPECT_TRUE(filter.isChanged());
    filter.afterRun();
}

TEST(FilterScale, ControlStripsAndGrowingInputEqualOneWholeRender)
{
    // From 600 rows the first target shrinks to 333 and the second grows to 900, so strips are
    // mapped to input rows in both directions.
    for (const QPoint target : {QPoint(170, 333), QPoint(260, 900)}) {
        const CqvParameterSet settings = scaleSettings(target.x(), target.y(), 4, true);
        auto source = makeRamp(240, 600);
        CqvFilterScale whole("qvScaling", nullptr);
        whole.setParameter(settings);
        // runScale changes the border of its input, so it gets a clone and the source stays as
        // made for the two controls below.
        std::unique_ptr<CqvBitmapBase> input(source->clone());
        const auto expected = runScale(whole, input.get());

        CqvControl control("qvControlThread0000");
        installSingleFilter(control, "qvScaling", EqvFilterTypeId_Scale, settings);
        control.setInputBitmap(source->clone());
        ASSERT_TRUE(control.executeNewRun());
        const auto* output = CqvBitmapT<RGB16>::castFrom(control.getOutputBitmap(false));
        ASSERT_NE(output, nullptr);
        EXPECT_EQ(largestDifference(*output, *expected), 0) << target.y();

        CqvControl growing("qvControlThread0001");
        installSingleFilter(growing, "qvScaling", EqvFilterTypeId_Scale, settings);
        // The pointer is kept because the loop enlarges the legal area of the very bitmap that the
        // control works on. The control must not work on a copy of it.
        CqvBitmapBase* in = source->clone();
        int legal = 77;
        in->setLegalRectBottom(legal);
        growing.setInputBitmap(in);
        growing.executeNewRun();
        // The known rows grow from 77 in steps of 77 to 539 and then to 600, which makes eight
        // runs in total. Rows near the growing edge lack neighbours at first and must be rendered
        // again once those arrive, or the final comparison fails.
        while (legal < 600) {
            legal = std::min(600, legal + 77);
            in->setLegalRectBottom(legal);
            // Moving the legal rectangle is not enough by itself here; the control is told of the
            // change before the next run.
            growing.markInputChanged();
            growing.executeNewRun();
        }
        const auto* grown = CqvBitmapT<RGB16>::castFrom(growing.getOutputBitmap(false));
        ASSERT_NE(grown, nullptr);
        EXPECT_EQ(largestDifference(*grown, *expected), 0) << target.y();
    }
}

// A final pass on one core (one filter thread, strips in order): the handed-over picture gives
// back its rows while it is scaled, and the result has the bytes of a run that keeps it whole.
TEST(FilterScale, AHandedOverInputIsGivenBackWhileScaledWithTheSameResult)
{
    // 1200 x 900 16-bit RGB: four chunks of stored rows
    const CqvParameterSet settings = scaleSettings(600, 450, 4, true);
    auto source = makeRamp(1200, 900);
    CqvFilterScale whole("qvScaling", nullptr);
    whole.setParameter(settings);
    std::unique_ptr<CqvBitmapBase> copy(source->clone());
    const auto expected = runScale(whole, copy.get());

    struct Case
    {
        bool postProcessing;
        bool handedOver;
        bool released;
    };
    // Rows may be given back only when both conditions hold. Without post-processing mode the
    // input may be needed again, and an input that was merely set is not the control's to empty.
    // The picture must be the same in all three cases.
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.postProcessing << c.handedOver);
        CqvControl control("qvControlThread0000");
        control.setFilterThreadCount(1);
        installSingleFilter(control, "qvScaling", EqvFilterTypeId_Scale, settings);
        control.setPostProcessingMode(c.postProcessing);
        auto* input = CqvBitmapT<RGB16>::castFrom(source->clone());
        ASSERT_NE(input, nullptr);
        // held here, so that the store can be looked at after the control has let the bitmap go
        const auto store = input->getMemoryManager();
        if (c.handedOver)
            control.handOverInputBitmap(input);
        else
            control.setInputBitmap(input);
        {
            // The inner block limits the strip order to this one run; the scope object ends the
            // mode when it is destroyed.
            CqvSerialStripsScope inOrder;
            ASSERT_TRUE(control.executeNewRun());
        }
        EXPECT_EQ(store->hasReleasedRows(), c.released);
        // The lock is held while the output is read. It is declared after the control, so it is
        // released first at the end of each pass.
        QMutexLocker lock(&control.bitmapLock());
        const auto* output = CqvBitmapT<RGB16>::castFrom(control.getOutputBitmap(false));
        ASSERT_NE(output, nullptr);
        EXPECT_EQ(largestDifference(*output, *expected), 0);
    }
}

TEST(FilterInterfaceScale, MetaObjectOrder)
{
    const QMetaObject& meta = CqvFilterInterfaceScale::staticMetaObject;
    // The order is part of what is checked: signals come first and slots after them, each in the
    // order of declaration. Adding or moving one shifts the index of those that follow, so this
    // list has to change with the class.
    const char* names[] = {"signalShowSettings", "signalHideSettings", "signalSetInterpolationAlgorithm",
        "signalSetNyquistCorrectness", "signalUpdateShowScale", "signalEnableControls", "slotShowSettings",
        "slotNyquistBoxChanged", "slotInterpolationAlgorithmChanged", "slotSetDefaultValues"};
    // Inherited methods are counted in methodCount, so the offset is subtracted to leave the
    // class's own.
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), 10);
    for (int i = 0; i < 10; ++i) {
        const QMetaMethod method = meta.method(meta.methodOffset() + i);
        EXPECT_EQ(method.name(), QByteArray(names[i])) << i;
        EXPECT_EQ(method.methodType(), i < 6 ? QMetaMethod::Signal : QMetaMethod::Slot) << i;
    }
    EXPECT_EQ(QMetaMethod::fromSignal(&CqvFilterInterfaceScale::signalEnableControls).methodIndex()
            - meta.methodOffset(),
        5);
}

TEST(FilterInterfaceScale, DefaultsThroughTheWidgets)
{
    CqvFilterScale filter("qvScaling", nullptr);
    // Kernel 0 and no correction differ from the defaults 4 and true, so slotSetDefaultValues has
    // two real changes to make. Each sends one update, hence the count of 2.
    filter.setParameter(scaleSettings(10, 10, 0, false));
    auto* panel = static_cast<CqvFilterInterfaceScale*>(filter.getInterface());
    // A second call must return the same panel, not build another one.
    ASSERT_EQ(panel, filter.getInterface());
    std::unique_ptr<QWidget> widget(panel->getWidget(0));
    auto* combo = widget->findChild<QComboBox*>();
    auto* box = widget->findChild<QCheckBox*>();
    ASSERT_TRUE(combo && box);
    EXPECT_EQ(combo->count(), 13);
    EXPECT_EQ(combo->itemText(9), "Blackman-sinc()");
    QSignalSpy updates(panel, &CqvFilterInterfaceBase::signalUpdate);
    filter.setChanged(false);
    panel->slotSetDefaultValues();
    EXPECT_EQ(filter.getInterpolationId(), 4);
    EXPECT_TRUE(filter.getNyquistCorrection());
    EXPECT_TRUE(filter.isChanged());
    EXPECT_EQ(updates.count(), 2);
    // The same values again change nothing.
    panel->slotInterpolationAlgorithmChanged(4);
    panel->slotNyquistBoxChanged(Qt::Checked);
    EXPECT_EQ(updates.count(), 2);
    // Only Checked switches the correction on; the partly checked state counts as off.
    panel->slotNyquistBoxChanged(Qt::PartiallyChecked);
    EXPECT_FALSE(filter.getNyquistCorrection());

    // Closing the section swaps the boxes.
    auto boxes = widget->findChildren<QGroupBox*>();
    ASSERT_EQ(boxes.size(), 2);
    // Children of a widget that is not shown report isVisible as false, which would make the
    // comparison of the two boxes below fail.
    widget->show();
    auto* button = widget->findChild<CqvOpenCloseButton*>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isOpen());
    button->click();
    EXPECT_FALSE(button->isOpen());
    EXPECT_FALSE(panel->isShowingSettings());
    EXPECT_NE(boxes[0]->isVisible(), boxes[1]->isVisible());
    // A new widget starts closed.
    std::unique_ptr<QWidget> again(panel->getWidget(0));
    EXPECT_FALSE(again->findChild<CqvOpenCloseButton*>()->isOpen());
}

TEST(FilterInterfaceScale, WithoutFilterTheControlsAreDisabled)
{
    // Without a filter the panel has no values to read, yet it must build its widgets. They show
    // the defaults, kernel 4 and the correction on, but cannot be operated.
    CqvFilterInterfaceScale panel(nullptr);
    std::unique_ptr<QWidget> widget(panel.getWidget(0));
    auto* combo = widget->findChild<QComboBox*>();
    auto* box = widget->findChild<QCheckBox*>();
    ASSERT_TRUE(combo && box);
    EXPECT_EQ(combo->currentIndex(), 4);
    EXPECT_TRUE(box->isChecked());
    bool someDisabled = false;
    for (QGroupBox* group : widget->findChildren<QGroupBox*>())
        someDisabled = someDisabled || !group->isEnabled();
    EXPECT_TRUE(someDisabled);
    EXPECT_FALSE(combo->isEnabled());
    // The reset icon is our own drawing in the resources.
    auto* reset = widget->findChildren<QPushButton*>().last();
    EXPECT_FALSE(reset->icon().isNull());
    // The settings exist for index 0; for index 1 the panel gives a widget without the kernel
    // list.
    std::unique_ptr<QWidget> bare(panel.getWidget(1));
    EXPECT_EQ(bare->findChild<QComboBox*>(), nullptr);
}

TEST(OpenCloseButton, PaintsATriangleThatTurns)
{
    CqvOpenCloseButton button(Qt::black);
    button.setFixedSize(30, 30);
    QSignalSpy shown(&button, &CqvOpenCloseButton::signalShow);
    // Each call paints onto a fresh white picture. The empty render flags leave out the window
    // background, so a dark pixel must come from the button's own drawing.
    auto paintedAt = [&](int x, int y) {
        QImage image(30, 30, QImage::Format_ARGB32);
        image.fill(Qt::white);
        button.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
        return qGray(image.pixel(x, y)) < 64;
    };
    // Open points down: the top edge is filled across; closed points right.
    EXPECT_TRUE(paintedAt(22, 6));
    button.click();
    EXPECT_EQ(shown.count(), 1);
    // The signal carries the new state, false for closed.
    EXPECT_FALSE(shown.takeFirst().at(0).toBool());
    // The point (22, 6) at the upper right lies in the triangle that points down but outside the
    // one that points right. The point (8, 20) at the lower left lies in the one that points
    // right, so the two together show that the shape has turned.
    EXPECT_FALSE(paintedAt(22, 6));
    EXPECT_TRUE(paintedAt(8, 20));
}
