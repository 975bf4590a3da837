// The colour-management panel: the input-profile list and its choices, the colour-mode text,
// the labels filled from a run on another thread, and the section that opens and closes.
#include "Base/qvParameterSet.h"
#include "Colour/qvEngineList.h"
#include "Colour/qvProfileICM2.h"
#include "Filters/qvFilterCMS.h"
#include "Filters/qvFilterInterfaceCMS.h"
#include "Filters/qvOpenCloseButton.h"
#include "Platform/qvPlatformFolders.h"
#include "qvTestBitmaps.h"
#include "qvTestEnv.h"
#include "qvTestPixels.h"
#include "qvTestProfiles.h"

#include <QtCore/QDir>
#include <QtCore/QMetaMethod>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

using namespace NqvTestBitmaps;
using namespace NqvTestPixels;
using NqvIcm::signature;

namespace {
using Bitmaps = std::vector<CqvBitmapBase*>;

CqvProfileBase fileProfile(const QString& path)
{
    CqvProfileICM2 profile;
    profile.setFile("file:" + path, false);
    return CqvProfileBase(profile);
}

// A system profile as an input (scanner) profile with another description; none when empty.
QByteArray scannerVariant(const char* file, const QString& description)
{
    const auto header = [](NqvIcm::SqvIcmHeader& h) { h.deviceClass = signature("scnr"); };
    const QByteArray source = NqvTestEnv::readFile(NqvTestProfiles::systemProfile(file));
    if (description.isEmpty()) return NqvTestProfiles::rebuild(source, header, {}, {signature("desc")});
    return NqvTestProfiles::rebuild(
        source, header, {{signature("desc"), CqvProfileICM2::descElement(description)}});
}

// The user's profile folder holds an RGB and a grey scanner profile, one without description
// and a CMYK printer profile; the installed-profile list is read again.
class FilterInterfaceCMS : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const QDir folder(NqvPlatform::userColourProfileFolder());
        ASSERT_TRUE(NqvTestEnv::writeFile(folder.filePath("panel-scanner.icc"),
            scannerVariant("sRGB.icc", "Panel Scanner RGB")));
        ASSERT_TRUE(NqvTestEnv::writeFile(folder.filePath("panel-grey.icc"),
            scannerVariant("Gray.icc", "Panel Scanner Grey")));
        ASSERT_TRUE(NqvTestEnv::writeFile(folder.filePath("panel-nameless.icc"), scannerVariant("sRGB.icc", {})));
        ASSERT_TRUE(NqvTestEnv::writeFile(
            folder.filePath("panel-inks.icc"), NqvTestProfiles::cmykPrinterProfile("Panel Inks")));
        CqvSingleton<CqvEngineList>::instance().reloadProfiles();
    }

    static QString path(const char* name)
    {
        return "file:" + QDir(NqvPlatform::userColourProfileFolder()).filePath(QLatin1String(name));
    }

    static int indexOf(const QComboBox* box, const QString& text)
    {
        return box->findText(text);
    }

    // Prepares the filter for a bitmap of the mode, so that the panel knows it.
    static void prepareFor(CqvFilterCMS& filter, CqvBitmapBase* bitmap)
    {
        CqvParameterSet set;
        set.setValue("InProfile", fileProfile(NqvTestProfiles::systemProfile("sRGB.icc")));
        set.setValue("OutProfile", CqvSingleton<CqvEngineList>::instance().getStandardProfile("Adobe1998"));
        filter.setParameter(set);
        Bitmaps io {bitmap};
        ASSERT_TRUE(filter.setupForRun(io));
        filter.afterRun();
    }

    static QLabel* valueLabel(QWidget* widget, int row)
    {
        auto* grid = qobject_cast<QGridLayout*>(widget->findChildren<QGroupBox*>().at(1)->layout());
        return qobject_cast<QLabel*>(grid->itemAtPosition(row, 1)->widget());
    }
};
} // namespace

TEST_F(FilterInterfaceCMS, MetaObjectOrder)
{
    const QMetaObject& meta = CqvFilterInterfaceCMS::staticMetaObject;
    const char* names[] = {"signalShowSettings", "signalHideSettings", "signalSetOutProfName", "signalSetEmbedded",
        "signalSetColorMode", "slotShowSettings", "slotChooseInputProfile", "slotChooseEmbedded"};
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), 8);
    for (int i = 0; i < 8; ++i) {
        const QMetaMethod method = meta.method(meta.methodOffset() + i);
        EXPECT_EQ(method.name(), QByteArray(names[i])) << i;
        EXPECT_EQ(method.methodType(), i < 5 ? QMetaMethod::Signal : QMetaMethod::Slot) << i;
        EXPECT_EQ(method.access(), QMetaMethod::Public) << i;
    }
}

TEST_F(FilterInterfaceCMS, ProfileListFollowsTheColourMode)
{
    // Before the first run (mode 0) every group is offered, output profiles too.
    CqvFilterCMS filter(QStringLiteral("qvCMSInToWork"), nullptr);
    auto* panel = static_cast<CqvFilterInterfaceCMS*>(filter.getInterface());
    ASSERT_EQ(panel, filter.getInterface());
    std::unique_ptr<QWidget> before(panel->getWidget(0));
    auto* box = before->findChild<QComboBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->itemText(0), "No profile");
    EXPECT_EQ(box->itemText(1), "     ");
    EXPECT_FALSE(box->itemData(1).isValid());
    const int inputs = indexOf(box, "     Input profiles");
    ASSERT_GE(inputs, 2);
    EXPECT_FALSE(box->itemData(inputs).isValid());
    EXPECT_GE(indexOf(box, "     Bidirectional profiles"), 0);
    const int outputs = indexOf(box, "     Output profiles");
    ASSERT_GT(outputs, 0);
    EXPECT_GT(indexOf(box, "Panel Inks"), outputs);
    // No description: the file's name without folder and extension.
    const int nameless = indexOf(box, "panel-nameless");
    ASSERT_GT(nameless, inputs);
    EXPECT_EQ(box->itemData(nameless).toString(), path("panel-nameless.icc"));
    EXPECT_EQ(box->itemText(box->count() - 1), "     ");
    // The filter starts with the standard input profile.
    EXPECT_EQ(box->currentData().toString(), filter.getInProfile().getFilePath());
    EXPECT_EQ(box->font().pixelSize(), 11);
    // The colour-mode text is there before any event is processed; the profile labels are queued.
    EXPECT_EQ(valueLabel(before.get(), 0)->text(), "Colormode not known yet (8bit)");
    QApplication::processEvents();
    EXPECT_EQ(valueLabel(before.get(), 0)->text(), "Colormode not known yet (8bit)");
    EXPECT_EQ(valueLabel(before.get(), 2)->text(), "No embedded profile");

    // A 16-bit RGB image: no output profiles; the chosen input profile is the current item.
    auto rgb = makeBitmap<RGB16>(2, 2, EqvColorMode_RGB);
    prepareFor(filter, rgb.get());
    filter.setInProfile(fileProfile(path("panel-scanner.icc").mid(5)));
    std::unique_ptr<QWidget> widget(panel->getWidget(0));
    box = widget->findChild<QComboBox*>();
    EXPECT_LT(indexOf(box, "     Output profiles"), 0);
    EXPECT_LT(indexOf(box, "Panel Inks"), 0);
    EXPECT_EQ(box->currentText(), "Panel Scanner RGB");
    QApplication::processEvents();
    EXPECT_EQ(valueLabel(widget.get(), 0)->text(), "RGB colormode (16bit)");
    EXPECT_EQ(valueLabel(widget.get(), 4)->text(),
        CqvSingleton<CqvEngineList>::instance().getStandardProfile("Adobe1998").getDescription());

    // A CMYK image is offered the output profiles again.
    auto cmyk = makeBitmap<RGBA8>(2, 2, EqvColorMode_CMYK);
    CqvFilterCMS cmykFilter(QStringLiteral("qvCMSInToWork"), nullptr);
    CqvParameterSet set;
    set.setValue("InProfile", fileProfile(path("panel-inks.icc").mid(5)));
    set.setValue("OutProfile", CqvSingleton<CqvEngineList>::instance().getStandardProfile("Adobe1998"));
    cmykFilter.setParameter(set);
    Bitmaps io {cmyk.get()};
    cmykFilter.setupForRun(io);
    cmykFilter.afterRun();
    ASSERT_EQ(cmykFilter.getInputColorMode(), 6);
    std::unique_ptr<QWidget> cmykWidget(cmykFilter.getInterface()->getWidget(0));
    EXPECT_GT(cmykWidget->findChild<QComboBox*>()->findText("Panel Inks"), 0);
    EXPECT_EQ(cmykWidget->findChild<QComboBox*>()->currentText(), "Panel Inks");

    std::unique_ptr<QWidget> bare(panel->getWidget(1));
    EXPECT_EQ(bare->findChild<QComboBox*>(), nullptr);
}

TEST_F(FilterInterfaceCMS, ChoicesChangeOnlyWhatFits)
{
    // The list is made before the first run, so it offers a grey profile; the image is RGB.
    CqvFilterCMS filter(QStringLiteral("qvCMSInToWork"), nullptr);
    auto* panel = static_cast<CqvFilterInterfaceCMS*>(filter.getInterface());
    std::unique_ptr<QWidget> widget(panel->getWidget(0));
    auto rgb = makeBitmap<RGB16>(2, 2, EqvColorMode_RGB);
    prepareFor(filter, rgb.get());
    auto* box = widget->findChild<QComboBox*>();
    QSignalSpy updates(panel, &CqvFilterInterfaceBase::signalUpdate);
    const CqvProfileBase start = filter.getInProfile();
    ASSERT_TRUE(start.isValid());

    // Headings and spacers change nothing, nor does a grey profile for an RGB image.
    filter.setChanged(false);
    for (int index : {1, indexOf(box, "     Input profiles"), indexOf(box, "Panel Scanner Grey")}) {
        ASSERT_GT(index, 0);
        box->setCurrentIndex(index);
        EXPECT_EQ(filter.getInProfile().getFilePath(), start.getFilePath()) << index;
    }
    EXPECT_EQ(updates.count(), 0);
    EXPECT_FALSE(filter.isChanged());

    box->setCurrentIndex(indexOf(box, "Panel Scanner RGB"));
    EXPECT_EQ(filter.getInProfile().getFilePath(), path("panel-scanner.icc"));
    EXPECT_EQ(updates.count(), 1);
    EXPECT_TRUE(filter.isChanged());

    // "No profile" clears the input profile and, without an embedded profile, updates.
    box->setCurrentIndex(0);
    EXPECT_FALSE(filter.getInProfile().isValid());
    EXPECT_EQ(updates.count(), 2);

    // The check box writes the flag.
    auto* prefer = widget->findChild<QCheckBox*>();
    ASSERT_FALSE(prefer->isChecked());
    prefer->click();
    EXPECT_TRUE(filter.getUseEmbedded());
    EXPECT_EQ(updates.count(), 3);

    // An image of RGB with a fourth channel takes an RGB profile.
    // (The installed-profile list matches spaces exactly, so the list made before the run
    // is the one that offers it.)
    CqvFilterCMS four(QStringLiteral("qvCMSInToWork"), nullptr);
    std::unique_ptr<QWidget> fourWidget(four.getInterface()->getWidget(0));
    auto rgbir = makeBitmap<RGBA16>(2, 2, EqvColorMode_RGBIR);
    prepareFor(four, rgbir.get());
    four.getInterface()->updateFromFilter();
    auto* fourBox = fourWidget->findChild<QComboBox*>();
    fourBox->setCurrentIndex(indexOf(fourBox, "Panel Scanner RGB"));
    EXPECT_EQ(four.getInProfile().getFilePath(), path("panel-scanner.icc"));
    QApplication::processEvents();
    EXPECT_EQ(valueLabel(fourWidget.get(), 0)->text(), "RGB(A) colormode (16bit)");
}

TEST_F(FilterInterfaceCMS, ARunOnAnotherThreadFillsTheLabels)
{
    CqvFilterCMS filter(QStringLiteral("qvCMSInToWork"), nullptr);
    auto* panel = static_cast<CqvFilterInterfaceCMS*>(filter.getInterface());
    std::unique_ptr<QWidget> widget(panel->getWidget(0));
    QApplication::processEvents();
    auto grey = makeBitmap<G8>(2, 2, EqvColorMode_Gray);
    grey->setProfile(fileProfile(NqvTestProfiles::systemProfile("Gray.icc")));
    CqvParameterSet set;
    set.setValue("OutProfile", fileProfile(NqvTestProfiles::systemProfile("Gray.icc")));
    filter.setParameter(set);
    bool prepared = false;
    std::thread control([&] {
        Bitmaps io {grey.get()};
        prepared = filter.setupForRun(io);
        filter.afterRun();
    });
    control.join();
    ASSERT_TRUE(prepared);
    // The texts arrive through the event loop.
    EXPECT_EQ(valueLabel(widget.get(), 0)->text(), "Colormode not known yet (8bit)");
    QApplication::processEvents();
    const QString greyName = fileProfile(NqvTestProfiles::systemProfile("Gray.icc")).getDescription();
    EXPECT_EQ(valueLabel(widget.get(), 0)->text(), "Gray colormode (8bit)");
    EXPECT_EQ(valueLabel(widget.get(), 2)->text(), greyName);
    EXPECT_EQ(valueLabel(widget.get(), 4)->text(), greyName);
}

TEST_F(FilterInterfaceCMS, AClickClosesTheSectionAndBothStatesAreRendered)
{
    CqvFilterCMS filter(QStringLiteral("qvCMSInToWork"), nullptr);
    auto rgb = makeBitmap<RGB16>(2, 2, EqvColorMode_RGB);
    prepareFor(filter, rgb.get());
    auto* panel = static_cast<CqvFilterInterfaceCMS*>(filter.getInterface());
    std::unique_ptr<QWidget> widget(panel->getWidget(0));
    widget->adjustSize();
    widget->show();
    QApplication::processEvents();
    const QString folder = QStringLiteral(QV_SCREENS_DIR "/../renders/panels-2");
    QDir().mkpath(folder);
    EXPECT_TRUE(widget->grab().save(folder + "/cms-open.png"));

    auto boxes = widget->findChildren<QGroupBox*>();
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_FALSE(boxes[0]->isVisible());
    EXPECT_TRUE(boxes[1]->isVisible());
    EXPECT_EQ(boxes[0]->title(), "CMS settings");
    auto* button = widget->findChild<CqvOpenCloseButton*>();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(button->isOpen());
    EXPECT_FALSE(panel->isShowingSettings());
    EXPECT_TRUE(boxes[0]->isVisible());
    EXPECT_FALSE(boxes[1]->isVisible());
    widget->adjustSize();
    QApplication::processEvents();
    EXPECT_TRUE(widget->grab().save(folder + "/cms-closed.png"));

    // A new widget starts closed.
    std::unique_ptr<QWidget> again(panel->getWidget(0));
    EXPECT_FALSE(again->findChild<CqvOpenCloseButton*>()->isOpen());
    EXPECT_TRUE(again->findChildren<QGroupBox*>().at(1)->isHidden());
}

TEST_F(FilterInterfaceCMS, AnOlderWidgetChoosesFromItsOwnList)
{
    CqvFilterCMS filter(QStringLiteral("qvCMSInToWork"), nullptr);
    auto* panel = static_cast<CqvFilterInterfaceCMS*>(filter.getInterface());
    std::unique_ptr<QWidget> older(panel->getWidget(0));
    auto rgb = makeBitmap<RGB16>(2, 2, EqvColorMode_RGB);
    prepareFor(filter, rgb.get());
    {
        // A newer widget for RGB lists fewer items; it is gone again before the choice.
        std::unique_ptr<QWidget> newer(panel->getWidget(0));
    }
    auto* box = older->findChild<QComboBox*>();
    box->setCurrentIndex(indexOf(box, "Panel Inks")); // CMYK for an RGB image: refused
    EXPECT_NE(filter.getInProfile().getFilePath(), path("panel-inks.icc"));
    box->setCurrentIndex(indexOf(box, "Panel Scanner RGB"));
    EXPECT_EQ(filter.getInProfile().getFilePath(), path("panel-scanner.icc"));
    panel->slotChooseInputProfile(0); // without a box of a living widget: nothing
    EXPECT_TRUE(filter.getInProfile().isValid());
}
