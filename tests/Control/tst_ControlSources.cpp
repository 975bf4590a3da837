/*
 * Checks how a CqvControl obtains input bitmaps that it knows only by name and source. Each test
 * sets sources and wanted sizes first; the files are read during executeNewRun(), and the sizes of
 * the named bitmaps or the log lines then show what happened. The fixture supplies a 6 x 4 image
 * file in a temporary folder, which serves once as the main input and once as the second input of
 * an invert step.
 */
#include "Control/qvControl.h"
#include "Control/qvFilterList.h"
#include "qvPixelTestFilters.h"
#include "qvStandInImageFile.h"
#include "qvTestLog.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace NqvProcessList;

namespace {
class ControlSourcesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerPixelTestFilters();
        NqvStandIn::registerStandIn<4>();
        NqvStandIn::SqvImage image;
        image.width = 6;
        image.height = 4;
        // A fatal failure in SetUp keeps the test body from running, so no test starts without its
        // file.
        ASSERT_TRUE(NqvStandIn::write(m_folder.filePath(QStringLiteral("in.qvsi")), image));
    }

    // The log quotes this string unchanged, prefix included, which is why the expected line is
    // built from it too.
    QString source() const { return QStringLiteral("file:") + m_folder.filePath(QStringLiteral("in.qvsi")); }

    // Reads the size under the bitmap lock and returns it by value, so the caller holds no pointer
    // into the control. A missing bitmap gives a default size instead of a null access.
    static CqvSizeT<int> sizeOf(CqvControl& control, const QString& name)
    {
        QMutexLocker lock(&control.bitmapLock());
        const CqvBitmapBase* bitmap = control.getNamedBitmap(name, false);
        return bitmap ? bitmap->getSize() : CqvSizeT<int>();
    }

    // One invert step reading the main input and a second, named input.
    static void installTwoInputStep(CqvControl& control, const QString& second)
    {
        CqvProcessList list;
        insertProcessItem(makeDefaultProcessItem("qvGamma"), QLatin1String(endMarker), list);
        CqvParameterSet settings;
        settings.setValue(filterNameKey, QStringLiteral("qvGamma"));
        control.setProcessListAndFilters(list, {{int(CqvInvertTestFilter::typeId), settings}});
        CqvProcessItem item = makeDefaultProcessItem("qvGamma");
        // The order counts as input order: the main input first, then the second one. The list was
        // installed with the default inputs, and setItemInputs() replaces them afterwards.
        item.setInputImages({"InputBitmap00", CqvQString(second)}, false);
        control.setItemInputs(item);
    }

    // Each test has its own fixture object, and the folder is deleted along with it.
    QTemporaryDir m_folder;
};
} // namespace

TEST_F(ControlSourcesTest, TheMainInputIsLoadedFromItsFileAndScaledToTheWantedSize)
{
    CqvControl control("qvControlThread0000");
    control.setBitmapSource(QStringLiteral("InputBitmap00"), source());
    control.setWantedSize(QStringLiteral("InputBitmap00"), CqvSizeT<int>(3, 2));
    CqvLogCapture log;
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral("qvDebug: CqvControl::getNamedBitmap : Info': Loading bitmap from source \"%1\".")
            .arg(source())));
    // No process step is installed, so the loaded and scaled input is itself the output: 6 x 4
    // becomes 3 x 2. The block below confirms that both names give the same bitmap.
    EXPECT_EQ(sizeOf(control, QStringLiteral("OutputBitmap00")), CqvSizeT<int>(3, 2));
    {
        // One lock covers both lookups, so the two pointers belong to the same state; the block
        // releases it before reset().
        QMutexLocker lock(&control.bitmapLock());
        EXPECT_EQ(control.getNamedBitmap(QStringLiteral("InputBitmap00"), false),
            control.getNamedBitmap(QStringLiteral("OutputBitmap00"), false));
    }

    // reset forgets the source with the bitmaps
    control.reset();
    // Starts after reset(), so the warning found below comes from the second run.
    CqvLogCapture after;
    EXPECT_FALSE(control.executeNewRun());
    EXPECT_TRUE(after.lines().contains(
        QStringLiteral("qvDebug: CqvControl::execute : Warning: No input image available.")));
}

TEST_F(ControlSourcesTest, FurtherInputsComeFromTheirSourcesOrEndTheRun)
{
    CqvControl control("qvControlThread0000");
    installTwoInputStep(control, QStringLiteral("SecondInput"));
    control.setInputBitmap(makeRgb16Bitmap(6, 4));
    control.setBitmapSource(QStringLiteral("SecondInput"), source());
    // Twice the file's 6 x 4, so this covers enlarging, where the test above covers reducing.
    control.setWantedSize(QStringLiteral("SecondInput"), CqvSizeT<int>(12, 8));
    ASSERT_TRUE(control.executeNewRun());
    EXPECT_EQ(sizeOf(control, QStringLiteral("SecondInput")), CqvSizeT<int>(12, 8));

    // without a wanted size the file comes as it is
    CqvControl plain("qvControlThread0001");
    installTwoInputStep(plain, QStringLiteral("SecondInput"));
    plain.setInputBitmap(makeRgb16Bitmap(6, 4));
    plain.setBitmapSource(QStringLiteral("SecondInput"), source());
    ASSERT_TRUE(plain.executeNewRun());
    EXPECT_EQ(sizeOf(plain, QStringLiteral("SecondInput")), CqvSizeT<int>(6, 4));

    // no source: the run ends cancelled with the line
    CqvControl missing("qvControlThread0002");
    // "Nowhere" gets neither a bitmap nor a source; the main input is set, so only the second one
    // can end the run.
    installTwoInputStep(missing, QStringLiteral("Nowhere"));
    missing.setInputBitmap(makeRgb16Bitmap(6, 4));
    CqvLogCapture log;
    EXPECT_FALSE(missing.executeNewRun());
    // The failed lookup also leaves the control cancelled, beyond the false return value.
    EXPECT_TRUE(missing.isCancelled());
    EXPECT_TRUE(log.lines().contains(
        QStringLiteral("qvDebug: CqvControl::execute : Error: No such input image name: Nowhere")))
        << log.lines().join('\n').toStdString();
}
