// The camera-raw filter, which passes its image through, and its panel with the section that
// opens and closes.
#include "Base/qvException.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterCameraRaw.h"
#include "Filters/qvFilterInterfaceCameraRaw.h"
#include "Filters/qvOpenCloseButton.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"

#include "../Render/qvRenderTestImages.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/private/qhooks_p.h>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;
using NqvRenderTestImages::sameImage;

namespace {
using Bitmaps = std::vector<CqvBitmapBase*>;

// Records the Qt objects made and destroyed on the thread that installs it, through Qt's own
// object hooks, while it lives.
class QtObjectWatch
{
public:
    // The watch is registered before the hooks are swapped, so a callback that fires at once
    // already finds it. The hook slots and sWatch are process-wide and hold one watch, so two
    // watches must not overlap: the second would replace sWatch and its destructor would clear it
    // for the first.
    QtObjectWatch()
    {
        sWatch = this;
        mPreviousAdd = qtHookData[QHooks::AddQObject];
        mPreviousRemove = qtHookData[QHooks::RemoveQObject];
        qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&added);
        qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&removed);
    }
    ~QtObjectWatch()
    {
        // The earlier hooks go back first, so that no new call enters record() once sWatch is
        // null.
        qtHookData[QHooks::AddQObject] = mPreviousAdd;
        qtHookData[QHooks::RemoveQObject] = mPreviousRemove;
        sWatch = nullptr;
    }
    // Returns a copy taken under the lock, which the caller can keep after the watch is gone.
    std::vector<const void*> made() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mMade;
    }
    std::vector<const void*> destroyed() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mDestroyed;
    }

private:
    // A hook slot holds a plain function address with no user data, so these two static functions
    // supply the list and the hook index, and record() finds the object through sWatch.
    static void added(QObject* object) { record(object, &QtObjectWatch::mMade, QHooks::AddQObject); }
    static void removed(QObject* object) { record(object, &QtObjectWatch::mDestroyed, QHooks::RemoveQObject); }
    static void record(QObject* object, std::vector<const void*> QtObjectWatch::*list, int hook)
    {
        QtObjectWatch* watch = sWatch;
        if (!watch) return;
        // Objects of other threads are left out of the lists, but their calls are still passed on
        // below.
        if (std::this_thread::get_id() == watch->mThread) {
            // The lock ends with this block, before the earlier hook is called. That hook may make
            // QObjects itself and re-enter record(), which would deadlock on a mutex still held.
            std::lock_guard<std::mutex> lock(watch->mMutex);
            (watch->*list).push_back(object);
        }
        // Passes the call on to whichever hook was installed before, so a tool that already uses
        // these slots keeps seeing every object; 0 means there was none.
        const quintptr previous = hook == QHooks::AddQObject ? watch->mPreviousAdd : watch->mPreviousRemove;
        if (previous) reinterpret_cast<void (*)(QObject*)>(previous)(object);
    }

    static inline QtObjectWatch* sWatch = nullptr;
    // Member initialisers run before the constructor body, so the thread is known before the first
    // hook call can compare against it.
    const std::thread::id mThread = std::this_thread::get_id();
    quintptr mPreviousAdd = 0;
    quintptr mPreviousRemove = 0;
    mutable std::mutex mMutex;
    // Addresses only, never dereferenced: the hook runs inside the QObject constructor, when the
    // derived part does not exist yet, and a recorded object may be gone by the time the list is
    // read.
    std::vector<const void*> mMade;
    std::vector<const void*> mDestroyed;
};
} // namespace

TEST(FilterCameraRaw, AnswersAndParameters)
{
    std::unique_ptr<CqvFilterBase> filter(
        CqvSingleton<CqvFilterList>::instance().createFilter(NqvFilterTypeId::fromText("Cam0"), "", nullptr));
    ASSERT_NE(dynamic_cast<CqvFilterCameraRaw*>(filter.get()), nullptr);
    // The four characters of the text as ASCII bytes, the first one highest: C is 43, a is 61, m
    // is 6d and 0 is 30.
    EXPECT_EQ(filter->getTypeId(), 0x43616d30u);
    EXPECT_EQ(filter->getFilterRadius(), 0);
    EXPECT_FALSE(filter->isActive());
    EXPECT_TRUE(filter->hasDefaults(-1));
    EXPECT_FALSE(filter->worksInPlace(false));
    EXPECT_TRUE(filter->appliesToThumbnails());
    CqvParameterSet set;
    filter->getParameter(set);
    EXPECT_EQ(set.size(), 0);
    // A new filter counts as changed. The flag is read again after executePre and executePost, and
    // by then it is cleared.
    EXPECT_TRUE(filter->isChanged());
    Bitmaps none;
    // Both steps accept empty bitmap lists, unlike executeMain, which throws without an input.
    EXPECT_FALSE(filter->executePre(none, none));
    EXPECT_TRUE(filter->executePost(none, none));
    EXPECT_FALSE(filter->isChanged());
    std::unique_ptr<CqvFilterBase> copy(filter->clone());
    EXPECT_NE(dynamic_cast<CqvFilterCameraRaw*>(copy.get()), nullptr);
    // Two calls give the same panel, so it is made once and callers must not delete it.
    EXPECT_EQ(filter->getInterface(), filter->getInterface());
}

TEST(FilterCameraRaw, PassesTheImageThrough)
{
    CqvFilterCameraRaw filter("", nullptr);
    auto input = NqvRenderTestImages::patterned<RGB16>(7, 5, EqvColorMode_RGB, 2);
    {
        // No output: a clone of the input is appended.
        Bitmaps inputs {input.get()}, outputs;
        ASSERT_TRUE(filter.executeMain(inputs, outputs));
        ASSERT_EQ(outputs.size(), 1u);
        // The appended bitmap belongs to the caller, while the lists themselves hold plain
        // pointers and free nothing.
        std::unique_ptr<CqvBitmapBase> made(outputs.front());
        auto* copy = CqvBitmapT<RGB16>::castFrom(made.get());
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(made.get(), input.get());
        EXPECT_TRUE(sameImage(*copy, *input));
    }
    {
        // The input itself as output, and an output of the same type: the pixels of the input.
        auto output = makeBitmap<RGB16>(7, 5, EqvColorMode_RGB);
        Bitmaps inputs {input.get()}, same {input.get()}, outputs {output.get()};
        EXPECT_TRUE(filter.executeMain(inputs, same));
        EXPECT_TRUE(filter.executeMain(inputs, outputs));
        EXPECT_TRUE(sameImage(*output, *input));
    }
    {
        // Another pixel type keeps its pixels.
        auto other = NqvRenderTestImages::flat<G8>(7, 5, EqvColorMode_Gray, 9.0);
        Bitmaps inputs {input.get()}, outputs {other.get()};
        // A type mismatch is no error: the run still answers true and the flat value 9 stays.
        EXPECT_TRUE(filter.executeMain(inputs, outputs));
        EXPECT_EQ(pixel(*other, 3, 3)[0], 9);
    }
    Bitmaps none, outputs;
    // The capture has to be alive before the call that throws, since the line is logged during
    // that call.
    CqvLogCapture log;
    try {
        filter.executeMain(none, outputs);
        // Reached only if executeMain returns normally; without it a missing exception would pass
        // unnoticed.
        ADD_FAILURE() << "no exception";
    } catch (const CqvExceptionBase& e) {
        EXPECT_EQ(e.getKind(), 4);
        EXPECT_EQ(e.getMessage(), "CqvFilterCameraRaw::executeMain : Missing input bitmap.");
        ASSERT_FALSE(e.getCallTrace().isEmpty());
        EXPECT_EQ(e.getCallTrace().last(), "CqvFilterCameraRaw::executeMain");
    }
    EXPECT_TRUE(log.lines().contains(
        "Parameter is set / used wrong : CqvFilterCameraRaw::executeMain : Missing input bitmap."))
        << log.lines().join('\n').toStdString();
}

// Each run makes its channel-gain renderer on its own stack and lets it go before it returns;
// the renderer, left empty, changes no pixel (checked above).
TEST(FilterCameraRaw, EachRunMakesItsMatrixRendererOnItsStackAndFreesIt)
{
    CqvFilterCameraRaw filter("", nullptr);
    auto input = NqvRenderTestImages::patterned<RGB16>(4, 3, EqvColorMode_RGB, 2);
    auto other = makeBitmap<RGB16>(4, 3, EqvColorMode_RGB);
    Bitmaps inputs {input.get()}, same {input.get()}, another {other.get()};
    const int stackMark = 0;
    const auto onThisStack = [&](const void* object) {
        // The stack grows down from the test's own locals; a heap object lies far away.
        const auto top = reinterpret_cast<quintptr>(&stackMark);
        const auto at = reinterpret_cast<quintptr>(object);
        // The first comparison also keeps the unsigned subtraction from wrapping. An object 4096
        // bytes below the mark passes, as 4096 is less than 262144; one above the mark or further
        // down than that is rejected.
        return at < top && top - at < 256 * 1024;
    };
    for (Bitmaps* outputs : {&same, &another}) {
        SCOPED_TRACE(outputs == &same ? "into the input itself" : "into another bitmap");
        std::vector<const void*> made, destroyed;
        {
            // The watch lives only around the run, and both lists are copied out before it ends,
            // so objects made by the checks below are not recorded.
            QtObjectWatch watch;
            EXPECT_TRUE(filter.executeMain(inputs, *outputs));
            made = watch.made();
            destroyed = watch.destroyed();
        }
        // A first copy may set up process-wide helpers on the heap that live on; only what the
        // step keeps on its stack is its own.
        std::vector<const void*> own;
        std::copy_if(made.begin(), made.end(), std::back_inserter(own), onThisStack);
        ASSERT_EQ(own.size(), 1u) << "one renderer per run";
        // The address must also be in the list taken right after executeMain returned, which
        // proves the destructor ran within the call.
        EXPECT_NE(std::find(destroyed.begin(), destroyed.end(), own.front()), destroyed.end())
            << "freed before the step returns";
    }
    EXPECT_TRUE(sameImage(*other, *input));
}

// Closed first: the grab shows the closed button and the label; a click on the button opens the
// group box.
TEST(FilterCameraRaw, PanelOpensAndClosesItsSection)
{
    CqvFilterCameraRaw filter("", nullptr);
    auto* panel = qobject_cast<CqvFilterInterfaceCameraRaw*>(filter.getInterface());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isShowingSettings());
    // Closing comes before getWidget, so the widget is built in the closed state.
    panel->slotShowSettings(false);
    // The caller owns the widget. It is declared after the filter and therefore destroyed before
    // it.
    std::unique_ptr<QWidget> widget(panel->getWidget(0));
    widget->resize(260, 60);
    // isVisible() is true only when the parents are shown too, so the visibility checks below
    // depend on this call.
    widget->show();
    auto* button = widget->findChild<CqvOpenCloseButton*>();
    auto* label = widget->findChild<QLabel*>();
    auto* group = widget->findChild<QGroupBox*>();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(button->isOpen());
    EXPECT_EQ(label->text(), "Camera settings");
    EXPECT_EQ(group->title(), "Camera settings");
    EXPECT_TRUE(label->isVisible());
    EXPECT_FALSE(group->isVisible());
    QCoreApplication::processEvents();
    // Saving a picture does not create its directory, so it is made first; mkpath also succeeds if
    // it already exists.
    QDir().mkpath(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens"));
    const QPixmap closed = widget->grab();
    EXPECT_TRUE(closed.save(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens/camera-raw-closed.png")));

    // The spy counts only signals sent after it is made, so it comes before the click.
    QSignalSpy shown(button, &CqvOpenCloseButton::signalShow);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(shown.count(), 1);
    // The first argument of the first emission: true stands for opening.
    EXPECT_TRUE(shown.first().first().toBool());
    EXPECT_TRUE(panel->isShowingSettings());
    EXPECT_FALSE(label->isVisible());
    EXPECT_TRUE(group->isVisible());
    EXPECT_TRUE(
        widget->grab().save(QStringLiteral(QV_TEST_DATA_DIR "/../../build/screens/camera-raw-open.png")));

    // Another dialog number gives the bare container.
    std::unique_ptr<QWidget> bare(panel->getWidget(1));
    EXPECT_EQ(bare->findChild<QLabel*>(), nullptr);
}
