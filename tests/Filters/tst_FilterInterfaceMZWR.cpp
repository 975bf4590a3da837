// The colour-to-grey panel on its real widget: sliders, the hold-to-see-colour button, the
// weight bar, the reset, colour picks and the meta-object order.
#include "Filters/qvFilterInterfaceMZWR.h"
#include "Filters/qvFilterMZWR.h"
#include "Filters/qvSatWeightWidget.h"
#include "Widgets/qvSlider.h"
#include "qvPanelTestSupport.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QMetaMethod>
#include <QtCore/QTranslator>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace NqvPanelTest;

namespace {
// Given to the filter and repeated in each request meant for it; the panel ignores requests with
// another id.
const QString kId = QStringLiteral("qvMzwr_1");
// The position in this list is the hue class used throughout the tests: index 4 is the blue
// slider, the fifth luminance value and the arrow label "mzwr_active4_LBL".
const char* const kSliders[6] = {"mzwr_lumi_red_SLD", "mzwr_lumi_yellow_SLD", "mzwr_lumi_green_SLD",
    "mzwr_lumi_cyan_SLD", "mzwr_lumi_blue_SLD", "mzwr_lumi_magenta_SLD"};

// Members are initialised in the order they are declared, and each needs those above it: the
// filter takes the address of the cancel flag, the panel comes from the filter, and the spies
// attach to the panel.
struct MzwrPanel
{
    std::atomic<bool> cancel {false};
    CqvFilterMZWR filter {kId, &cancel};
    CqvFilterInterfaceMZWR* panel = static_cast<CqvFilterInterfaceMZWR*>(filter.getInterface());
    std::unique_ptr<QWidget> widget;
    QSignalSpy updates {panel, SIGNAL(signalUpdate())};
    QSignalSpy undo {panel, SIGNAL(signalPrepareUndoFilter(QString, CqvParameterSet, CqvParameterSet))};

    // Building and showing the form may already emit signals, so both spies are emptied and each
    // test counts only its own actions.
    MzwrPanel()
    {
        widget = buildShown(panel);
        updates.clear();
        undo.clear();
    }
    CqvSlider* slider(int k) const { return child<CqvSlider>(widget.get(), kSliders[k]); }
    CqvSatWeightWidget* weights() const { return child<CqvSatWeightWidget>(widget.get(), "mzwr_weights_CST"); }
    QString text(const char* name) const { return child<QLabel>(widget.get(), name)->text(); }
};

// A drag of the slider's handle to `value`, as the slider reports it.
void dragSlider(QSlider* slider, int value)
{
    // Marking the handle as held first makes the move part of one drag, which the panel records as
    // one undo step.
    slider->setSliderDown(true);
    slider->setSliderPosition(value);
    slider->setSliderDown(false);
}

// The position is fixed at the origin, so the colour alone decides the result. Type 14 is the kind
// the panel answers to; passing 15 gives a request it must ignore.
SqvFilterActionRequestCPtr pick(float r, float g, float b, int type = 14)
{
    return std::make_shared<SqvFilterActionRequestFromPixel>(
        type, 3, std::array<float, 4> {r, g, b, 0.0f}, CqvPointD(0.0, 0.0));
}

void saveMzwrRender(QWidget* widget, const QString& file)
{
    // The form is fitted to its current contents and pending layout events are run before the
    // grab, so rows that have just been shown are in the picture. The same image goes to both
    // folders, which are created if needed.
    widget->adjustSize();
    QApplication::processEvents();
    for (const char* folder : {"/screens", "/renders/panels-3"}) {
        const QString dir = QStringLiteral(QV_SCREENS_DIR "/..") + QLatin1String(folder);
        QDir().mkpath(dir);
        EXPECT_TRUE(widget->grab().save(dir + "/" + file));
    }
}
} // namespace

// Answers every lookup with its context in front, so a widget shows where its text came from.
class ContextShowingTranslator : public QTranslator
{
public:
    // A QTranslator with no file loaded reports itself empty; this override makes Qt treat it as
    // one that has content.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string tells Qt that there is no translation, so an empty text stays empty and
        // does not turn into a bare context with a bar. "Expert Settings" looked up in
        // "MZWRWidget" gives "MZWRWidget|Expert Settings".
        if (!source || !*source) return QString();
        return QString::fromUtf8(context) + QLatin1Char('|') + QString::fromUtf8(source);
    }
};

TEST(FilterInterfaceMZWR, ExpertHeaderSpeaksThePanelsContextWithItsTip)
{
    ContextShowingTranslator translator;
    // Installed only while the form is built, since that is when the texts are fetched. It is
    // removed at once because translators act on the whole application.
    QCoreApplication::installTranslator(&translator);
    MzwrPanel p;
    QCoreApplication::removeTranslator(&translator);
    auto* header = child<QWidget>(p.widget.get(), "generic_expert_settings_WDG");
    auto* text = header->findChild<QLabel*>(QStringLiteral("text"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("MZWRWidget|Expert Settings"));
    EXPECT_EQ(text->toolTip(), QStringLiteral("MZWRWidget|Expoert settings"));
    EXPECT_EQ(text->margin(), 4);
    EXPECT_TRUE(header->styleSheet().isEmpty());
}

TEST(FilterInterfaceMZWR, MetaMethodsInTheirOrder)
{
    std::atomic<bool> cancel {false};
    CqvFilterMZWR filter(kId, &cancel);
    EXPECT_NE(dynamic_cast<CqvFilterInterfaceMZWR*>(filter.getInterface()), nullptr);
    EXPECT_EQ(filter.getInterface(), filter.getInterface());
    // The meta-object lists signals before slots, each in order of declaration. methodOffset()
    // skips the inherited ones, so index 0 here is the panel's own first signal.
    const QMetaObject& meta = CqvFilterInterfaceMZWR::staticMetaObject;
    const char* expected[] = {"signalSetLumiRed(int)", "signalSetLumiYellow(int)", "signalSetLumiGreen(int)",
        "signalSetLumiCyan(int)", "signalSetLumiBlue(int)", "signalSetLumiMagenta(int)",
        "signalSetWeights(double,double,double)", "signalSetPixmapSelector0(QPixmap)", "signalSetPixmapSelector1(QPixmap)",
        "signalSetPixmapSelector2(QPixmap)", "signalSetPixmapSelector3(QPixmap)", "signalSetPixmapSelector4(QPixmap)",
        "signalSetPixmapSelector5(QPixmap)", "slotClearObjectPtrs()", "slotSetLumiRed(int)", "slotSetLumiYellow(int)",
        "slotSetLumiGreen(int)", "slotSetLumiCyan(int)", "slotSetLumiBlue(int)", "slotSetLumiMagenta(int)",
        "slotRgbPreviewDisable()", "slotRgbPreviewEnable()", "slotWeightsChanged(double,double,double)",
        "slotSetDefaultValues()", "slotPerformAction(QString,SqvFilterActionRequestCPtr)"};
    // An ASSERT, so that a different count stops the test before the loop compares shifted
    // entries.
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), int(std::size(expected)));
    for (int i = 0; i < int(std::size(expected)); ++i) {
        const QMetaMethod m = meta.method(meta.methodOffset() + i);
        EXPECT_EQ(m.methodSignature(), QByteArray(expected[i])) << i;
        // The first 13 entries are signals: six sliders, one for the weights and six pixmaps. The
        // rest are slots.
        EXPECT_EQ(m.methodType(), i < 13 ? QMetaMethod::Signal : QMetaMethod::Slot) << i;
    }
    // The bare widget is empty.
    std::unique_ptr<QWidget> bare(filter.getInterface()->getWidget(1));
    EXPECT_TRUE(bare->children().isEmpty());
}

TEST(FilterInterfaceMZWR, SliderStoresShowsAndUpdatesOnce)
{
    MzwrPanel p;
    dragSlider(p.slider(0), -40);
    EXPECT_EQ(p.filter.getLuminanceValues()[0], -40);
    EXPECT_EQ(p.text("mzwr_lumi_red_LBL"), "-40");
    EXPECT_TRUE(p.filter.isChanged());
    EXPECT_EQ(p.updates.count(), 1);
    // The drag is one undo step.
    EXPECT_EQ(p.undo.count(), 1);
    // Sending the value that is already stored must cause no second update.
    ASSERT_TRUE(QMetaObject::invokeMethod(p.panel, "slotSetLumiRed", Q_ARG(int, -40)));
    EXPECT_EQ(p.updates.count(), 1);
    // Each slot writes its own hue class.
    ASSERT_TRUE(QMetaObject::invokeMethod(p.panel, "slotSetLumiBlue", Q_ARG(int, 55)));
    // The earlier -40 stays at index 0 and 55 lands at index 4. Called as a slot, the change also
    // has to move the slider and its label.
    EXPECT_EQ(p.filter.getLuminanceValues(), (std::vector<int> {-40, 0, 0, 0, 55, 0}));
    EXPECT_EQ(p.slider(4)->value(), 55);
    EXPECT_EQ(p.text("mzwr_lumi_blue_LBL"), "55");

}

TEST(FilterInterfaceMZWR, PreviewButtonSwitchesConversionWhileHeld)
{
    MzwrPanel p;
    auto* button = child<QPushButton>(p.widget.get(), "mzwr_rgb_preview_PBN");
    // Press and release are sent apart because conversion is off only while the button is held.
    // Each half asks for its own update.
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_FALSE(p.filter.isConvert());
    EXPECT_EQ(p.updates.count(), 1);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_TRUE(p.filter.isConvert());
    EXPECT_EQ(p.updates.count(), 2);
    // A release without a press does nothing; the button is no undo step.
    ASSERT_TRUE(QMetaObject::invokeMethod(p.panel, "slotRgbPreviewDisable"));
    EXPECT_EQ(p.updates.count(), 2);
    EXPECT_EQ(p.undo.count(), 0);
}

TEST(FilterInterfaceMZWR, WeightBarAndResetRestoreAllThreeWeights)
{
    MzwrPanel p;
    QTest::mouseClick(child<QPushButton>(p.widget.get(), "mzwr_exp_PBN"), Qt::LeftButton);
    // The labels show whole percents: the default weights 0.299, 0.587 and 0.114 round to 30, 59
    // and 11.
    EXPECT_EQ(p.text("mzwr_red_LBL"), "30");
    EXPECT_EQ(p.text("mzwr_green_LBL"), "59");
    EXPECT_EQ(p.text("mzwr_blue_LBL"), "11");
    // Red and blue move while green stays within 1 %: still taken.
    p.weights()->slotSet(0.35, 0.59, 0.06);
    float r = 0, g = 0, b = 0;
    p.filter.getWeights(r, g, b);
    // Green goes from 0.587 to 0.59, a change of 0.003, while red goes from 0.299 to 0.35 and blue
    // from 0.114 to 0.06.
    EXPECT_FLOAT_EQ(r, 0.35f);
    EXPECT_FLOAT_EQ(b, 0.06f);
    EXPECT_EQ(p.updates.count(), 1);
    // Gives -25, -15, -5, 5, 15 and 25, none of them zero, so the reset has to move every slider.
    for (int k = 0; k < 6; ++k) dragSlider(p.slider(k), 10 * k - 25);
    // Drops the steps of the drags, which leaves the reset's own step to be counted.
    p.undo.clear();
    // The button is pressed and not released, so conversion is off when the reset comes and the
    // reset itself must turn it on again.
    QTest::mousePress(child<QPushButton>(p.widget.get(), "mzwr_rgb_preview_PBN"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(p.widget.get(), "mzwr_reset_PBN"), Qt::LeftButton);
    EXPECT_TRUE(p.filter.isConvert());
    EXPECT_EQ(p.filter.getLuminanceValues(), std::vector<int>(6, 0));
    for (int k = 0; k < 6; ++k) EXPECT_EQ(p.slider(k)->value(), 0) << k;
    p.filter.getWeights(r, g, b);
    EXPECT_FLOAT_EQ(r, 0.299f);
    EXPECT_FLOAT_EQ(g, 0.587f);
    EXPECT_FLOAT_EQ(b, 0.114f);
    // The weight bar keeps doubles while the filter hands out floats, hence the two kinds of
    // comparison.
    EXPECT_DOUBLE_EQ(p.weights()->redWeight(), 0.299);
    EXPECT_EQ(p.text("mzwr_red_LBL"), "30");
    // Six sliders and three weights change together, yet undo must see a single step.
    EXPECT_EQ(p.undo.count(), 1);
    EXPECT_TRUE(p.filter.hasDefaults(0));
}

TEST(FilterInterfaceMZWR, PicksMarkTheHueClassOfThePixel)
{
    MzwrPanel p;
    // Works on images because QImage compares pixel contents, which shows whether two arrows look
    // the same.
    auto arrowAt = [&](int k) {
        return child<QLabel>(p.widget.get(), QStringLiteral("mzwr_active%1_LBL").arg(k).toLatin1().constData())
            ->pixmap(Qt::ReturnByValue)
            .toImage();
    };
    // Before any pick class 0 is the marked one, so label 0 supplies the active picture and label
    // 1 the inactive one.
    const QImage active = arrowAt(0), inactive = arrowAt(1);
    ASSERT_FALSE(active.isNull());
    EXPECT_NE(active, inactive);
    // Returns the class whose arrow looks active, or -1 if none does. A second match fails the
    // check inside the loop, so exactly one arrow may be marked.
    auto markedClass = [&] {
        int found = -1;
        for (int k = 0; k < 6; ++k)
            if (arrowAt(k) == active) {
                EXPECT_EQ(found, -1);
                found = k;
            }
        return found;
    };
    EXPECT_EQ(markedClass(), 0);
    struct Case { float r, g, b; int expected; };
    // Grey has no hue and must give class 0. It follows blue, class 4, so the mark really has to
    // move back. The last case leaves class 5, which the ignored requests below must not change.
    const Case cases[] = {{1, 1, 0, 1}, {0, 0, 1, 4}, {0.5f, 0.5f, 0.5f, 0}, {0, 1, 0, 2}, {0, 1, 1, 3}, {1, 0, 1, 5}};
    for (const Case& c : cases) {
        p.panel->slotPerformAction(kId, pick(c.r, c.g, c.b));
        EXPECT_EQ(markedClass(), c.expected) << c.r << " " << c.g << " " << c.b;
    }
    // Another control ID or another kind changes nothing; a request of another type is logged.
    p.panel->slotPerformAction("qvMzwr_9", pick(0, 0, 1));
    p.panel->slotPerformAction(kId, pick(0, 0, 1, 15));
    EXPECT_EQ(markedClass(), 5);
    CqvLogCapture log;
    // The plain base request has the accepted type 14 but carries no pixel, so it gets past the
    // check on the type and fails at the cast, which is logged.
    p.panel->slotPerformAction(kId, std::make_shared<SqvFilterActionRequest>(14, 3));
    EXPECT_TRUE(log.text().contains("CqvFilterInterfaceMZWR::slotPerformAction : Warning: Could not cast action request!"));
    // Picks only move the mark and never ask for a new image.
    EXPECT_EQ(p.updates.count(), 0);
}

TEST(FilterInterfaceMZWR, ExpertPartsFollowTheExpertButtonAndRender)
{
    MzwrPanel p;
    QWidget* expert = child<QWidget>(p.widget.get(), "mzwr_rgbmix_expert_WDG");
    EXPECT_FALSE(expert->isVisible());
    EXPECT_FALSE(child<QWidget>(p.widget.get(), "generic_expert_settings_WDG")->isVisible());
    QTest::mouseClick(child<QPushButton>(p.widget.get(), "mzwr_exp_PBN"), Qt::LeftButton);
    EXPECT_TRUE(expert->isVisible());
    const int values[6] = {-40, 25, 60, -10, 80, -75};
    for (int k = 0; k < 6; ++k) dragSlider(p.slider(k), values[k]);
    p.panel->slotPerformAction(kId, pick(0.1f, 0.8f, 0.2f));
    p.weights()->slotSet(0.35, 0.45, 0.2);
    saveMzwrRender(p.widget.get(), "mzwr-expert.png");
    // The form is gone: the panel forgets its weight bar.
    p.widget.reset();
    // The reset must still reach the filter with no form present: red was set to 0.35 above and
    // has to be back at 0.299.
    ASSERT_TRUE(QMetaObject::invokeMethod(p.panel, "slotSetDefaultValues"));
    float r = 0, g = 0, b = 0;
    p.filter.getWeights(r, g, b);
    EXPECT_FLOAT_EQ(r, 0.299f);
}
