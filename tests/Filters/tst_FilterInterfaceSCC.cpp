// The selective colour correction panel on its real widget: the form it is built from, the
// address tables, column choice by LED, circle and cell edits, colour picks, KVL, reset, the
// parameter slots, the meta-object interface and the renders.
#include "Base/qvParameterSet.h"
#include "Filters/qvAltResetButton.h"
#include "Filters/qvFilterInterfaceSCC.h"
#include "Filters/qvFilterSCC.h"
#include "Filters/qvMatrixValue.h"
#include "Filters/qvRenderColorMatrix.h"
#include "Base/qvSCCPreset.h"
#include "Base/qvSingleton.h"
#include "Filters/qvRenderSaturation.h"
#include "Filters/qvSccCircleWidget.h"
#include "Filters/qvSccHSL.h"
#include "Filters/qvSccWidgetForm.h"
#include "Filters/qvSliderEdit3D.h"
#include "Masks/qvMaskWidget.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvMonitorColor.h"
#include "qvMonitorMatching.h"
#include "Filters/qvBeforeAfterDisplay.h"
#include "Widgets/qvHelpButton.h"
#include "Widgets/qvMovieButton.h"
#include "Widgets/qvSlider.h"
#include "Widgets/qvTabWidget.h"
#include "Widgets/qvToolButton.h"
#include "qvPanelTestSupport.h"
#include "qvTestBitmaps.h"
#include "qvTestLog.h"

#include "qvTestEnv.h"
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>
#include <QtCore/QMetaMethod>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <memory>

using namespace NqvPanelTest;

namespace {
// The panel compares this id with the one in each request; other ids used below, such as
// "qvScc_2", stand for requests meant for another filter.
const QString kId = QStringLiteral("qvScc_1");

// A filter with its panel and the panel's widget, built under the warning check and shown.
struct SccPanel
{
    // Declared before the filter, which receives its address, so that the flag outlives it. The
    // panel in turn is fetched from the filter, so these members must keep their order.
    std::atomic<bool> cancel {false};
    CqvFilterSCC filter {kId, &cancel};
    CqvFilterInterfaceSCC* panel = static_cast<CqvFilterInterfaceSCC*>(filter.getInterface());
    std::unique_ptr<QWidget> widget;

    SccPanel() { widget = buildShown(panel); }
    // The widget goes before the filter and its panel. A test may have reset it already; resetting
    // an empty pointer does nothing.
    ~SccPanel() { widget.reset(); }

    // The LED of column x of matrix m (0 six colours, 1 twelve), in grid order.
    QPushButton* led(int m, int x) const
    {
        // The LEDs of both matrices share one object name, so they are told apart by the name of
        // their parent container. The position in the list found is the column; a column beyond it
        // gives null.
        QList<QPushButton*> leds;
        for (QPushButton* b : widget->findChildren<QPushButton*>(QStringLiteral("ledMatrixButton")))
            if (b->parentWidget()
                && b->parentWidget()->objectName() == (m == 0 ? "scc_cm6_container_WDG" : "scc_cm12_container_WDG"))
                leds << b;
        return x < leds.size() ? leds[x] : nullptr;
    }
    // Finds the cell's field by the matrix index and cell that the field itself reports, with x as
    // the column and y as the component row. The result is null when no field matches, so check it
    // where the cell may not exist.
    CqvSliderEdit3D* field(int m, int x, int y) const
    {
        for (CqvSliderEdit3D* f : findSliderEdits(widget.get(), QString()))
            if (f->getMatrixIndex() == m && f->getCell() == QPoint(x, y)) return f;
        return nullptr;
    }
    CqvSccCircleTwo* circle(int m) const
    {
        return child<CqvSccCircleTwo>(widget.get(), m == 0 ? "scc_cm6circle_CST" : "scc_cm12circle_CST");
    }
    // Turns the filter's lock bits into a list of column numbers: only the third bit set gives
    // {2}. It reads the filter, not the LEDs, so the LEDs need their own check.
    std::vector<int> locks(int m) const
    {
        std::vector<int> on;
        const std::vector<bool>& bits = filter.getLocks(m);
        for (size_t x = 0; x < bits.size(); ++x)
            if (bits[x]) on.push_back(int(x));
        return on;
    }
};

// Saves one picture of the widget under the same name in two folders, creating them when needed.
// The size is adjusted and the events are handled first, so the picture shows the final layout.
void savePanelRender(QWidget* widget, const QString& file, const char* renders = "/renders/panels-2")
{
    widget->adjustSize();
    QApplication::processEvents();
    for (const char* folder : {"/screens", renders}) {
        const QString dir = QStringLiteral(QV_SCREENS_DIR "/..") + QLatin1String(folder);
        QDir().mkpath(dir);
        EXPECT_TRUE(widget->grab().save(dir + "/" + file));
    }
}

// Builds the answer to a colour pick, which has type 14 and carries the pixel as fractions: 0.9 is
// 90 percent of full scale. The panel handles it in slotPerformAction.
SqvFilterActionRequestCPtr pixelRequest(float r, float g, float b)
{
    return std::make_shared<SqvFilterActionRequestFromPixel>(
        14, 3, std::array<float, 4> {r, g, b, 0.0f}, CqvPointD(0.0, 0.0));
}
} // namespace

TEST(SccWidgetForm, FirstPagesLayerButtonsAndRetranslation)
{
    QWidget form;
    Ui_SCCWidget ui;
    ui.setupUi(&form);
    EXPECT_EQ(form.objectName(), "SCCWidget");
    EXPECT_EQ(ui.scc_circle_STW->currentIndex(), 0);
    EXPECT_EQ(ui.scc_hsl_STW->currentIndex(), 0);
    EXPECT_EQ(ui.scc_expert_CM612_TAB->currentIndex(), 0);
    EXPECT_EQ(ui.scc_circle_STW->currentWidget(), ui.scc_cm6circle_CST);
    // The three buttons that need something to act on start disabled, while new layer and the four
    // numbers start enabled. The panel is not involved here: the form is set up on a bare widget.
    for (QPushButton* b : {ui.layerback_PBN, ui.layerforward_PBN, ui.dellayer_PBN}) EXPECT_FALSE(b->isEnabled());
    for (QPushButton* b : {ui.newlayer_PBN, ui.layer1_PBN, ui.layer2_PBN, ui.layer3_PBN, ui.layer4_PBN})
        EXPECT_TRUE(b->isEnabled());
    EXPECT_EQ(ui.scc_kvlslider_SLD->minimum(), -50);
    EXPECT_EQ(ui.scc_kvlslider_SLD->maximum(), 50);
    EXPECT_EQ(ui.scc_cm12_led_LYG->itemAtPosition(0, 11)->widget()->objectName(), "scc_cm12_MR_TBN");
    EXPECT_EQ(ui.scc_cm6_led_LYG->itemAtPosition(0, 3)->widget()->objectName(), "scc_cm6_C_TBN");
    EXPECT_EQ(ui.scc_help_PBN->property("helpKey").toString(), "GuideColSec");
    EXPECT_EQ(ui.scc_movie_MBN->property("movieKey").toString(), "MovieColSec");

    // A second translation pass puts back every text and tool tip and keeps icons and state.
    const QIcon icon = ui.scc_expert_CM612_TAB->tabIcon(1);
    // The texts are spoiled and the tab is moved on purpose. The second pass must put the texts
    // back but leave the tab at 1, so it may not touch state.
    ui.scc_expert_CM612_TAB->setTabText(1, "x");
    ui.scc_reset_PBN->setToolTip("x");
    ui.layer3_PBN->setText("x");
    ui.scc_expert_CM612_TAB->setCurrentIndex(1);
    ui.retranslateUi(&form);
    EXPECT_EQ(ui.scc_expert_CM612_TAB->tabText(0), "6 Color");
    EXPECT_EQ(ui.scc_expert_CM612_TAB->tabText(1), "12 Color");
    EXPECT_EQ(ui.scc_reset_PBN->toolTip(), "Reset correction of current color (Alt key + click = reset all)");
    EXPECT_EQ(ui.layer3_PBN->text(), "3");
    EXPECT_EQ(ui.scc_expert_CM612_TAB->currentIndex(), 1);
    // Equal cache keys mean that the icon is the same one and was not loaded again.
    EXPECT_EQ(ui.scc_expert_CM612_TAB->tabIcon(1).cacheKey(), icon.cacheKey());
}

TEST(FilterInterfaceSCC, AddressTablesAndStandardColours)
{
    using P = CqvFilterInterfaceSCC;
    // Colours count round the hue circle (red, yellow, green, cyan, blue, magenta), while
    // component rows run red, green, blue, cyan, magenta, yellow. So yellow, colour 1, is row 5,
    // and blue, colour 4, is row 2. The second check in the loop proves that the other function is
    // the exact inverse.
    const int rows[6] = {0, 5, 1, 3, 2, 4};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(P::translateRYGCBMtoYaddress(i), rows[i]) << i;
        EXPECT_EQ(P::translateYaddressToRYGCBM(rows[i]), i) << i;
    }
    // In the twelve-colour matrix two neighbouring columns share one component row: columns 2 and
    // 3 both give row 5. With six colours each column has its own row, so column 4 gives 2.
    const int twelve[12] = {0, 0, 5, 5, 1, 1, 3, 3, 2, 2, 4, 4};
    for (int x = 0; x < 12; ++x) EXPECT_EQ(P::translateXaddressToYaddress(1, x), twelve[x]) << x;
    EXPECT_EQ(P::translateXaddressToYaddress(0, 4), 2);
    // From here each input is out of range. Such a call returns -1 and logs an error, so callers
    // have to check for -1 before they use the result as an index.
    CqvLogCapture log;
    EXPECT_EQ(P::translateXaddressToYaddress(2, 0), -1);
    EXPECT_EQ(P::translateXaddressToYaddress(1, 12), -1);
    EXPECT_EQ(P::translateRYGCBMtoYaddress(6), -1);
    EXPECT_EQ(P::translateYaddressToRYGCBM(-1), -1);
    const QString text = log.text();
    EXPECT_TRUE(text.contains("translateXaddressToYaddress : Error: Unsupported matrix index given!"));
    EXPECT_TRUE(text.contains("translateXaddressToYaddress : Error: Unsupported X-Address given (2)!"));
    EXPECT_TRUE(text.contains("translateRYGCBMtoYaddress : Error: Invalid RYGCBM given!"));
    EXPECT_TRUE(text.contains("translateYaddressToRYGCBM : Error: Invalid Y-address given!"));

    // Sectors are the twelve steps of the circle. A six-colour column covers each second one, so
    // column 2 is sector 4 and column 5 is sector 10; a twelve-colour column equals its sector.
    // One column too many gives -1.
    struct Case { int m, column, sector; };
    for (const Case& c : {Case {0, 2, 4}, Case {0, 5, 10}, Case {1, 7, 7}, Case {0, 6, -1}, Case {1, 12, -1}})
        EXPECT_EQ(P::columnToSector(c.m, c.column), c.sector) << c.m << " " << c.column;
    // The opposite direction, with the sector as input and the column as expected result. Sector 3
    // lies between two of the six colours and has no column there, so it gives -1, as do sector 12
    // and matrix 2.
    for (const Case& c : {Case {0, 2, 4}, Case {0, -1, 3}, Case {0, -1, 12}, Case {1, 11, 11}, Case {2, -1, 0}})
        EXPECT_EQ(P::sectorToColumn(c.m, c.sector), c.column) << c.m << " " << c.sector;
    // Sector 5 lies between green and cyan, hence full green with half blue. 13 is a grey outside
    // the circle's twelve sectors, and 15 has no colour at all.
    EXPECT_EQ(P::standardSectorColor(5), QColor(0, 255, 128));
    EXPECT_EQ(P::standardSectorColor(13), QColor(128, 128, 128));
    EXPECT_FALSE(P::standardSectorColor(15).isValid());
}

TEST(FilterInterfaceSCC, PickedColoursAndKvlFigures)
{
    // The score tells how clearly the colour belongs to the column: 65535 for pure red, 0 for a
    // grey.
    int score = 0;
    EXPECT_EQ(CqvFilterInterfaceSCC::pickColumn(0, 1.0f, 0.0f, 0.0f, &score), 0);
    EXPECT_EQ(score, 65535);
    // A grey scores 0 everywhere: the first column wins the tie.
    EXPECT_EQ(CqvFilterInterfaceSCC::pickColumn(0, 0.5f, 0.5f, 0.5f, &score), 0);
    EXPECT_EQ(score, 0);
    // Blue is column 4 of six. The twelve-colour calls below count in finer steps: orange is
    // column 1 and cyan column 6.
    EXPECT_EQ(CqvFilterInterfaceSCC::pickColumn(0, 0.0f, 0.0f, 1.0f), 4);
    EXPECT_EQ(CqvFilterInterfaceSCC::pickColumn(1, 1.0f, 0.5f, 0.0f), 1);
    EXPECT_EQ(CqvFilterInterfaceSCC::pickColumn(1, 0.0f, 1.0f, 1.0f), 6);

    // A saturation of 0.17 needs no correction. Lower values give a positive result and higher
    // ones a negative result, limited to 37 either way: 0.34 and 0.9 both give -37.
    struct Case { double saturation; int value; };
    for (const Case& c : {Case {0.17, 0}, Case {0.1, 17}, Case {0.25, -19}, Case {0.34, -37}, Case {0.9, -37},
             Case {0.0001, 37}}) {
        // Set to the opposite of the expected answer, here and before the call with 0.0, so that a
        // function which leaves it alone fails.
        bool applies = false;
        EXPECT_EQ(CqvFilterInterfaceSCC::kvlValueOfSaturation(c.saturation, &applies), c.value) << c.saturation;
        EXPECT_TRUE(applies);
    }
    bool applies = true;
    CqvFilterInterfaceSCC::kvlValueOfSaturation(0.0, &applies);
    // A saturation of zero offers nothing to scale, so the figure returned must not be used.
    EXPECT_FALSE(applies);
}

TEST(FilterInterfaceSCC, BareWidgetIsOnlyTheForwarder)
{
    std::atomic<bool> cancel {false};
    CqvFilterSCC filter(kId, &cancel);
    auto* panel = static_cast<CqvFilterInterfaceSCC*>(filter.getInterface());
    EXPECT_EQ(filter.getInterface(), panel);
    // Asking with 1 gives an empty widget that belongs to the caller. The panel does not keep it
    // as its own widget, which is why widget() stays null.
    std::unique_ptr<QWidget> bare(panel->getWidget(1));
    EXPECT_EQ(panel->widget(), nullptr);
    EXPECT_TRUE(bare->children().isEmpty());
    // The signal is named by its text because the pointer is a plain QWidget, whose static type
    // does not declare it.
    QSignalSpy forwarded(bare.get(), SIGNAL(signalFilterUpdateFromUi()));
    emit panel->signalUpdate();
    EXPECT_EQ(forwarded.count(), 1);
}

TEST(FilterInterfaceSCC, MetaObjectOrderAccessAndSignatures)
{
    // One expected entry of the class's method table. The position in the list counts too: moving,
    // adding or renaming a signal or slot shifts or changes an entry, so this list must be changed
    // with the class.
    struct Method { const char* signature; QMetaMethod::MethodType type; QMetaMethod::Access access; };
    const auto S = QMetaMethod::Signal, L = QMetaMethod::Slot;
    const auto pub = QMetaMethod::Public, priv = QMetaMethod::Private;
    const Method expected[] = {{"signalSetEdit3dVal(double,int,QPoint)", S, pub},
        {"signalSetEdit3dValSilent(double,int,QPoint)", S, pub}, {"signalSetCircleVal(int,int,int)", S, pub},
        {"signalColorsChanged(int,int,QColor,bool)", S, pub},
        {"signalColorsChanged(int,int,QColor,QColor,QColor,QColor,QColor,QColor,QColor,QColor,QColor)", S, pub},
        {"signalSetHslVal(int,int,int)", S, pub}, {"signalSetTabItemsIndex(int)", S, pub},
        {"signalProcessedColorChanged(QColor,int,bool,bool)", S, pub}, {"signalShowMask(QString)", S, pub},
        {"signalSetKvlVal(int)", S, pub}, {"signalTranslatedAfterColor(int,QColor,bool,bool)", S, pub},
        {"signalTranslatedBeforeColor(int,QColor,bool,bool)", S, pub}, {"signalResetBAColors(int,bool,bool)", S, pub},
        {"signalSetBAComboBoxIndex(int,int)", S, pub}, {"signalTranslatedColorChange(int)", S, pub},
        {"slotClearObjectPtrLevel0()", L, priv}, {"slotSetDefaultValues()", L, priv},
        {"slotEdit3dValChanged(double,int,QPoint)", L, priv}, {"slotEdit3dFocused(int,QPoint)", L, priv},
        {"slotSetActiveMatrixIndex(int)", L, priv}, {"slotCircleValChanged(int,int,int,int)", L, priv},
        {"slotSetActiveChainLock(bool)", L, priv}, {"slotHslValChanged(int,int,int,int)", L, priv},
        {"slotTranslateAfterColor(QColor,int,bool,bool)", L, priv},
        {"slotTranslateBeforeColor(int,int,QColor,bool)", L, priv},
        {"slotTranslateColorChange(int,int,QColor,bool)", L, priv}, {"slotReceiverButtonPressed()", L, priv},
        {"slotPresetMenuUsed(QAction*)", L, priv}, {"slotLEDButtonPressed(int)", L, priv},
        {"slotBADisplayNewColorSelected(int)", L, priv}, {"slotUpdateUIAndImageFromFilter(CqvParameterSet)", L, priv},
        {"toogleMatrixVisibility(bool)", L, priv}, {"slotKvlDoKvl()", L, priv}, {"slotKvlVal(int)", L, priv},
        {"slotPerformAction(QString,SqvFilterActionRequestCPtr)", L, pub},
        {"slotSetParams(QString,CqvParameterSet)", L, pub}, {"slotSetMaskID(QString)", L, pub},
        {"slotToggleExpert(bool)", L, pub}};
    const QMetaObject& meta = CqvFilterInterfaceSCC::staticMetaObject;
    // methodOffset() skips what is inherited, so only the panel's own signals and slots are
    // counted. The ASSERT keeps the loop below inside the table.
    ASSERT_EQ(meta.methodCount() - meta.methodOffset(), int(std::size(expected)));
    for (int i = 0; i < int(std::size(expected)); ++i) {
        const QMetaMethod method = meta.method(meta.methodOffset() + i);
        // Names are compared letter by letter, because calls by name find a slot through exactly
        // this text. That includes the spelling "toogleMatrixVisibility".
        EXPECT_EQ(method.methodSignature().toStdString(), expected[i].signature) << i;
        EXPECT_EQ(method.methodType(), expected[i].type) << i;
        EXPECT_EQ(method.access(), expected[i].access) << i;
    }

    // The widget classes by their own tables' first entries, and the cast up the chain.
    CqvSccCircleTwo circle;
    // Asking for the base class by name must give the address of the base part of the object, and
    // a class that is not among its bases must give null.
    EXPECT_EQ(circle.qt_metacast("SccCircleWidget"), static_cast<void*>(static_cast<SccCircleWidget*>(&circle)));
    EXPECT_EQ(circle.qt_metacast("CqvFilterInterfaceSCC"), nullptr);
    circle.chainColors(true);
    const QMetaObject& circleMeta = SccCircleWidget::staticMetaObject;
    // The property is taken by its position among the class's own properties, so inserting one
    // before it breaks this check. Reading and writing then go through the meta-object and must
    // reach the same state as colorsChained().
    QMetaProperty chained = circleMeta.property(circleMeta.propertyOffset() + 19);
    EXPECT_STREQ(chained.name(), "colorsChained");
    EXPECT_TRUE(chained.read(&circle).toBool());
    EXPECT_TRUE(chained.write(&circle, false));
    EXPECT_FALSE(circle.colorsChained());
    const QMetaObject& two = CqvSccCircleTwo::staticMetaObject;
    EXPECT_EQ(two.method(two.methodOffset() + 4).methodSignature(), "slotSliderValChanged(int,int)");
    EXPECT_EQ(two.method(two.methodOffset() + 4).access(), QMetaMethod::Private);

    // The four-argument colours reach a circle but no slider group.
    std::atomic<bool> cancel {false};
    CqvFilterSCC filter(kId, &cancel);
    CqvFilterInterfaceSCC* panel = static_cast<CqvFilterInterfaceSCC*>(filter.getInterface());
    CqvSccHSL hsl;
    warnings().clear();
    // Qt reports a connection to a slot that does not exist with a warning and returns false. The
    // handler collects that warning instead of printing it and is put back before the connection
    // that must succeed.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    EXPECT_FALSE(QObject::connect(panel, SIGNAL(signalColorsChanged(int, int, QColor, bool)), &hsl,
        SLOT(slotSetColors(int, int, QColor, bool))));
    qInstallMessageHandler(previous);
    EXPECT_FALSE(warnings().isEmpty());
    EXPECT_TRUE(QObject::connect(panel, SIGNAL(signalColorsChanged(int, int, QColor, bool)), &circle,
        SLOT(slotSetColors(int, int, QColor, bool))));
}

TEST(FilterInterfaceSCC, TheBaseClassesSlotIndexReachesTheOverride)
{
    SccPanel p;
    const QMetaObject& base = CqvFilterInterfaceBase::staticMetaObject;
    // The index is looked up in the base class but used on the panel. This shows that a call by
    // the base's slot index ends in the panel's override and not in the base's own version.
    const int index = base.indexOfSlot("slotUpdateUIAndImageFromFilter(CqvParameterSet)");
    ASSERT_GE(index, 0);
    // Only the panel's own slot sets the LEDs (to the locks from before the set) first.
    p.led(0, 0)->setChecked(false);
    // The LED has just been switched off by hand while its column stays locked in the filter, so
    // it can only come on again through the slot called below.
    CqvParameterSet set;
    set.setValue("KvlValue", 12);
    QSignalSpy updates(p.panel, SIGNAL(signalUpdate()));
    QSignalSpy kvl(p.panel, SIGNAL(signalSetKvlVal(int)));
    // The direct connection runs the slot before invoke() returns, so the results can be read at
    // once without the event loop.
    ASSERT_TRUE(base.method(index).invoke(p.panel, Qt::DirectConnection, Q_ARG(CqvParameterSet, set)));
    EXPECT_TRUE(p.led(0, 0)->isChecked());
    EXPECT_EQ(p.filter.getKvlValue(), 12);
    EXPECT_EQ(updates.count(), 1);
    ASSERT_EQ(kvl.count(), 1);
    EXPECT_EQ(kvl.at(0).at(0).toInt(), 12);
    EXPECT_EQ(child<CqvSlider>(p.widget.get(), "scc_kvlslider_SLD")->value(), 12);
}

TEST(FilterInterfaceSCC, PreviewColoursAreShownInMonitorColours)
{
    // The disc and a display show a picked colour as the monitor would; a standard colour as it is.
    const CqvMonitorMatchingOn matching;
    const QColor picked(200, 120, 30);
    bool converted = false;
    // Makes sure that the conversion changes this colour at all; otherwise the comparisons below
    // would pass without any conversion.
    EXPECT_NE(NqvMonitorColor::toMonitor(picked, &converted), picked);
    EXPECT_TRUE(converted);
    CqvSccCircleTwo circle;
    circle.setID(0);
    // The last argument says whether the colour was picked from the preview. With true the circle
    // converts it for the monitor, with false it keeps the colour as given.
    circle.slotSetColors(0, 2, picked, true);
    EXPECT_EQ(circle.color(), NqvMonitorColor::toMonitor(picked));
    circle.slotSetColors(0, 2, picked, false);
    EXPECT_EQ(circle.color(), picked);
    CqvBeforeAfterDisplay display(1, Qt::green);
    display.slotSetBeforeColor(1, picked, true, true);
    EXPECT_EQ(display.findChildren<QLabel*>().first()->styleSheet(),
        CqvBeforeAfterDisplay::patchStyle(NqvMonitorColor::toMonitor(picked)));
}

TEST(FilterInterfaceSCC, BuiltPanelShowsTheFiltersStateAndHidesExpertParts)
{
    SccPanel p;
    QWidget* w = p.widget.get();
    EXPECT_EQ(p.panel->widget(), w);
    EXPECT_EQ(w->objectName(), "Selective Color Correction Widget");
    EXPECT_EQ(p.circle(0)->getID(), 0);
    EXPECT_EQ(p.circle(1)->getID(), 1);
    EXPECT_EQ(child<CqvSccHSL>(w, "scc_cm12hsl_CST")->getID(), 1);
    // 6 x 6 and 12 x 6 cell fields, hidden with the row locks until the hide button opens them.
    EXPECT_EQ(findSliderEdits(w, QString()).size(), 108);
    // The last cell of the larger matrix, column 11 and row 5, shows that the fields are numbered
    // from 0 in both directions.
    ASSERT_NE(p.field(1, 11, 5), nullptr);
    EXPECT_FALSE(p.field(0, 0, 0)->lineEdit()->isVisibleTo(w));
    for (QWidget* lock : w->findChildren<QWidget*>("rowLockButton")) EXPECT_FALSE(lock->isVisibleTo(w));
    // The mask row sits right before the matrix tabs.
    auto* top = child<QVBoxLayout>(w, "scc_toplayout_LYV");
    auto* tabs = child<QtAddons::CqvTabWidget>(w, "scc_expert_CM612_TAB");
    // The item just before the tabs in the layout must be the mask row, so the check follows the
    // tabs if other rows are added further up.
    EXPECT_NE(qobject_cast<CqvMaskWidget*>(top->itemAt(top->indexOf(tabs) - 1)->widget()), nullptr);
    // The save button carries the presets menu.
    EXPECT_NE(child<CqvToolButton>(w, "scc_save_TBN")->menu(), nullptr);

    // Expert parts hidden outside expert mode; the button shows them and switches the movie.
    auto* expert = child<QPushButton>(w, "scc_exp_PBN");
    EXPECT_FALSE(tabs->isVisible());
    EXPECT_FALSE(child<QWidget>(w, "generic_layer_expert_WDG")->isVisible());
    QSignalSpy toggled(p.panel, SIGNAL(signalExpertToggled(bool)));
    // A real click, so the signal, the visibility and the movie key are all results of the
    // button's own handling.
    QTest::mouseClick(expert, Qt::LeftButton);
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_TRUE(child<QWidget>(w, "generic_expert_settings_WDG")->isVisible());
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_TRUE(child<CqvMovieButton>(w, "scc_movie_MBN")->movieKey().endsWith("-Expert"));
    // The hide button opens the cell fields; its twin follows.
    QList<QPushButton*> hide = w->findChildren<QPushButton*>("hideMatrixButton");
    ASSERT_EQ(hide.size(), 2);
    // Each matrix has its own hide button. Checking the second must also check the first, which
    // opens the fields of the six-colour matrix as well.
    hide[1]->setChecked(true);
    EXPECT_TRUE(hide[0]->isChecked());
    // isVisibleTo() looks at each parent up to the panel, so this needs the tabs that expert mode
    // opened above and not just the hide button.
    EXPECT_TRUE(p.field(0, 0, 0)->lineEdit()->isVisibleTo(w));

    // A destroyed widget is forgotten.
    p.widget.reset();
    // The panel lives on without its widget and must not hold a dangling pointer, so the
    // destruction clears it.
    EXPECT_EQ(p.panel->widget(), nullptr);
}

TEST(FilterInterfaceSCC, LedsChooseColumnsWithShiftCtrlAndPlainClicks)
{
    SccPanel p;
    // A plain click locks this column alone and makes it current. The filter takes the column's
    // standard colour, and the circle gets sector 4, twice the column number.
    QTest::mouseClick(p.led(0, 2), Qt::LeftButton);
    EXPECT_EQ(p.locks(0), std::vector<int>({2}));
    EXPECT_EQ(p.filter.getCurrentColumn(0), 2);
    EXPECT_EQ(p.filter.getColor(0), QColor(0, 255, 0));
    EXPECT_EQ(p.circle(0)->getBackgroundColorId(), 4);
    // Shift locks the whole range from the current column 2 to the clicked column 5.
    QTest::mouseClick(p.led(0, 5), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(p.locks(0), std::vector<int>({2, 3, 4, 5}));
    // Ctrl adds column 0 and leaves the other locks. It also becomes the current column, from
    // which the next Shift click starts.
    QTest::mouseClick(p.led(0, 0), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(p.locks(0), std::vector<int>({0, 2, 3, 4, 5}));
    // Shift wins over Ctrl: from the current column 0 to 1, the others kept.
    QTest::mouseClick(p.led(0, 1), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(p.locks(0), std::vector<int>({0, 1, 2, 3, 4, 5}));
    QTest::mouseClick(p.led(0, 3), Qt::LeftButton);
    EXPECT_EQ(p.locks(0), std::vector<int>({3}));
    // The LEDs have to mirror the locks: after the plain click on column 3 each of the others is
    // off.
    for (int x = 0; x < 6; ++x) EXPECT_EQ(p.led(0, x)->isChecked(), x == 3) << x;
    // The column choice changes nothing that a run reads.
    EXPECT_FALSE(p.filter.isActive());
}

TEST(FilterInterfaceSCC, CircleDragOnSectorFourEditsCellTwoAsOneUndoStep)
{
    SccPanel p;
    // Choosing column 2 first decides which column the drag edits, since the circle shows the
    // values of the current column.
    QTest::mouseClick(p.led(0, 2), Qt::LeftButton);
    CqvSccCircleTwo* circle = p.circle(0);
    circle->grab();
    QSignalSpy undo(p.panel, SIGNAL(signalPrepareUndoFilter(QString, CqvParameterSet, CqvParameterSet)));
    QSignalSpy updates(p.panel, SIGNAL(signalUpdate()));
    // Direction 0 is component row 0 (red); from the median on the outer radius it drags inwards.
    const QPoint tip = circle->tipPosition(0);
    QTest::mousePress(circle, Qt::LeftButton, Qt::NoModifier, tip);
    for (int x = 4; x <= 20; x += 4) {
        // The move events are built by hand so that they state the left button as held, which is
        // what makes them a drag. Five of them go 4 to 20 pixels inwards.
        QMouseEvent move(QEvent::MouseMove, tip - QPoint(x, 0), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(circle, &move);
    }
    QTest::mouseRelease(circle, Qt::LeftButton, Qt::NoModifier, tip - QPoint(20, 0));
    // The value depends on the circle's size, so it is read back instead of being fixed here. It
    // must be negative, and the same number must arrive in the filter's cell and in the cell's
    // field.
    const int value = circle->value(0);
    EXPECT_LT(value, 0);
    EXPECT_EQ(p.filter.colorCell(0, 2, 0), value);
    EXPECT_EQ(int(p.field(0, 2, 0)->value()), value);
    // Five moves and a release make one step, because the undo state belongs to the whole drag.
    // Updates may come more often, so for them at least one is enough.
    EXPECT_EQ(undo.count(), 1);
    EXPECT_GE(updates.count(), 1);
    EXPECT_TRUE(p.filter.isChanged());
    // Direction 4 is the magenta row (4 and 1 swap on the circle).
    QSignalSpy echo(p.panel, SIGNAL(signalSetEdit3dVal(double, int, QPoint)));
    circle->setValue(4, -30);
    ASSERT_EQ(echo.count(), 1);
    EXPECT_EQ(echo.at(0).at(2).toPoint(), QPoint(2, 1));

    // The circle of the matrix not shown only logs.
    CqvLogCapture log;
    // The active matrix is the six-colour one, so an edit on the other circle must leave this grid
    // as it is and show up in the log only.
    const CqvGridT<short> before = p.filter.getColorMatrix(1);
    p.circle(1)->setValue(0, 50);
    EXPECT_TRUE(log.text().contains(
        "CqvFilterInterfaceSCC::slotCircleValChanged : Error: Given matrix index is not the active matrix index."));
    EXPECT_TRUE(isGridEqual(before, p.filter.getColorMatrix(1)));
}

TEST(FilterInterfaceSCC, CellEditsStoreWholeValuesOnce)
{
    SccPanel p;
    QSignalSpy updates(p.panel, SIGNAL(signalUpdate()));
    // The slot is private and therefore called by name. Cells hold whole numbers and the fraction
    // is cut off: 150.9 is stored as 150.
    ASSERT_TRUE(QMetaObject::invokeMethod(p.panel, "slotEdit3dValChanged", Q_ARG(double, 150.9), Q_ARG(int, 0),
        Q_ARG(QPoint, QPoint(1, 2))));
    EXPECT_EQ(p.filter.colorCell(0, 1, 2), 150);
    // Editing a cell also makes its column the current one, without a click on the LED.
    EXPECT_EQ(p.filter.getCurrentColumn(0), 1);
    EXPECT_EQ(updates.count(), 1);
    // The circle shows the column's values: row 2 (blue) on direction 2.
    EXPECT_EQ(p.circle(0)->value(2), 150);
    ASSERT_TRUE(QMetaObject::invokeMethod(p.panel, "slotEdit3dValChanged", Q_ARG(double, 150.2), Q_ARG(int, 0),
        Q_ARG(QPoint, QPoint(1, 2))));
    // 150.2 is cut to 150 as well, which the cell already holds, so the count stays at the one
    // update from the first edit.
    EXPECT_EQ(updates.count(), 1);

    // Typed into a field: one undo step, the filter and the circle follow.
    QList<QPushButton*> hide = p.widget->findChildren<QPushButton*>("hideMatrixButton");
    hide[0]->setChecked(true);
    QLineEdit* edit = p.field(0, 1, 0)->lineEdit();
    QSignalSpy undo(p.panel, SIGNAL(signalPrepareUndoFilter(QString, CqvParameterSet, CqvParameterSet)));
    edit->setFocus();
    edit->selectAll();
    // The keys replace the selected text and Return commits it. However many keys this takes, the
    // edit counts as one undo step.
    QTest::keyClicks(edit, "-40");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(p.filter.colorCell(0, 1, 0), -40);
    EXPECT_EQ(p.circle(0)->value(0), -40);
    EXPECT_EQ(undo.count(), 1);
}

TEST(FilterInterfaceSCC, MatrixTabSwitchesCirclesAndTheActiveMatrix)
{
    SccPanel p;
    auto* tabs = child<QtAddons::CqvTabWidget>(p.widget.get(), "scc_expert_CM612_TAB");
    QSignalSpy updates(p.panel, SIGNAL(signalUpdate()));
    // The tab's index is the index of the active matrix. The circle and the slider stack must turn
    // to the same page, and one update follows because another matrix now applies.
    tabs->setCurrentIndex(1);
    EXPECT_EQ(p.filter.getActiveMatrixIndex(), 1);
    EXPECT_EQ(child<QStackedWidget>(p.widget.get(), "scc_circle_STW")->currentIndex(), 1);
    EXPECT_EQ(child<QStackedWidget>(p.widget.get(), "scc_hsl_STW")->currentIndex(), 1);
    EXPECT_EQ(updates.count(), 1);
    // The twelve-colour LEDs now choose.
    QTest::mouseClick(p.led(1, 7), Qt::LeftButton);
    EXPECT_EQ(p.locks(1), std::vector<int>({7}));
    // A twelve-colour column equals its sector, so column 7 takes the standard colour of sector 7,
    // between cyan and blue.
    EXPECT_EQ(p.filter.getColor(1), QColor(0, 128, 255));
}

TEST(FilterInterfaceSCC, PickedColourChoosesItsColumnWithoutARun)
{
    SccPanel p;
    QSignalSpy asked(p.panel, SIGNAL(signalRegisterFilterAction(QString, int)));
    // The circle only asks for a colour. The panel passes the wish on as action 14 under the
    // filter's id, and the answer comes back later through slotPerformAction.
    emit p.circle(0)->colorChangeRequest();
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0).at(0).toString(), kId);
    EXPECT_EQ(asked.at(0).at(1).toInt(), 14);

    // Cleared so that the check below shows whether the pick itself marks the filter as changed.
    p.filter.setChanged(false);
    QSignalSpy updates(p.panel, SIGNAL(signalUpdate()));
    // Blue is by far the strongest part, so column 4 is chosen and becomes the one locked column.
    p.panel->slotPerformAction(kId, pixelRequest(0.1f, 0.2f, 0.9f));
    EXPECT_EQ(p.filter.getCurrentColumn(0), 4);
    EXPECT_EQ(p.locks(0), std::vector<int>({4}));
    // Fractions are scaled by 255 and cut off: 0.1 gives 25.5 and then 25, 0.9 gives 229.5 and
    // then 229.
    EXPECT_EQ(p.filter.getColor(0), QColor(25, 51, 229));
    EXPECT_TRUE(p.filter.isFromPreview(0));
    EXPECT_EQ(updates.count(), 0);
    EXPECT_FALSE(p.filter.isChanged());
    // Another filter's answer and a type 14 without a pixel change nothing.
    p.panel->slotPerformAction("qvScc_2", pixelRequest(1.0f, 0.0f, 0.0f));
    CqvLogCapture log;
    // The type is right, but the object is the base request without a pixel. The cast to the pixel
    // request fails, which is logged, and the column stays at 4.
    p.panel->slotPerformAction(kId, std::make_shared<SqvFilterActionRequest>(14, 3));
    EXPECT_TRUE(log.text().contains("CqvFilterInterfaceSCC::slotPerformAction : Warning: Could not cast action request!"));
    EXPECT_EQ(p.filter.getCurrentColumn(0), 4);
}

TEST(FilterInterfaceSCC, KvlAsksOnceAndSetsTheValueAsOneUndoStep)
{
    SccPanel p;
    QSignalSpy asked(p.panel, SIGNAL(signalRegisterFilterAction(QString, int)));
    auto* button = child<QPushButton>(p.widget.get(), "scc_kvlkvl_PBN");
    QTest::mouseClick(button, Qt::LeftButton);
    // The first click has left a request pending, so the second one is swallowed and a single
    // action 15 goes out.
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0).at(1).toInt(), 15);
    EXPECT_TRUE(p.panel->isKvlRequestPending());

    // A dull image: the estimate raises the saturation.
    using NqvTestPixels::RGBA8;
    // release() hands the bitmap over to the shared pointer, which owns it from here on. The
    // request below shares that ownership.
    CqvBitmapBaseSPtr image(NqvTestBitmaps::makeBitmap<RGBA8>(8, 8, EqvColorMode_RGB).release());
    auto* pixels = static_cast<CqvBitmapT<RGBA8>*>(image.get());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) NqvTestBitmaps::pixel(*pixels, x, y) = NqvTestBitmaps::pixelOf<RGBA8>({140, double(120 + x), 110, 0});
    // The expected figure comes from the same two functions on the same image. So this test checks
    // the path from the answer to filter, slider and label, and the figures themselves are checked
    // elsewhere.
    const int expected = CqvFilterInterfaceSCC::kvlValueOfSaturation(CqvRenderSaturation::getSaturation(image.get(), false));
    // With 0 the value would not differ from the filter's start, and the checks below could pass
    // without any change.
    ASSERT_NE(expected, 0);
    QSignalSpy undo(p.panel, SIGNAL(signalPrepareUndoFilter(QString, CqvParameterSet, CqvParameterSet)));
    QSignalSpy kvl(p.panel, SIGNAL(signalSetKvlVal(int)));
    // The answer carries the image. It sets the value, moves the slider quietly as part of the
    // same undo step and ends the pending request.
    p.panel->slotPerformAction(kId, std::make_shared<SqvFilterActionRequestFromBitmap>(15, image, CqvPolygonD()));
    EXPECT_EQ(p.filter.getKvlValue(), expected);
    EXPECT_EQ(kvl.count(), 1);
    EXPECT_EQ(undo.count(), 1);
    EXPECT_FALSE(p.panel->isKvlRequestPending());
    EXPECT_EQ(child<CqvSlider>(p.widget.get(), "scc_kvlslider_SLD")->value(), expected);
    EXPECT_EQ(child<QLabel>(p.widget.get(), "scc_kvlval_LBL")->text(), QString::number(expected));

    // An answer without the image frees the button again.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(p.panel->isKvlRequestPending());
    // An empty image gives nothing to measure, but the pending state must still end, or the button
    // would stay blocked for good.
    p.panel->slotPerformAction(kId, std::make_shared<SqvFilterActionRequestFromBitmap>(15, CqvBitmapBaseSPtr(), CqvPolygonD()));
    EXPECT_FALSE(p.panel->isKvlRequestPending());
    QTest::mouseClick(button, Qt::LeftButton);
    // One request from the first pair of clicks, one before the empty answer and one after it.
    EXPECT_EQ(asked.count(), 3);
}

TEST(FilterInterfaceSCC, ResetClearsLockedColumnsOrAllWithAlt)
{
    SccPanel p;
    // No column locked: nothing reset, still one step with its update.
    p.filter.setLocks(0, std::vector<bool>(6, false));
    // The cell lies in column 3 and no column is locked, so the plain reset has to leave the 40
    // alone.
    p.filter.setColorCell(0, 3, 1, 40);
    p.filter.setChanged(false);
    auto* reset = child<QWidget>(p.widget.get(), "scc_reset_PBN");
    QSignalSpy undo(p.panel, SIGNAL(signalPrepareUndoFilter(QString, CqvParameterSet, CqvParameterSet)));
    QSignalSpy updates(p.panel, SIGNAL(signalUpdate()));
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(p.filter.colorCell(0, 3, 1), 40);
    EXPECT_TRUE(p.filter.isChanged());
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(undo.count(), 1);

    // A locked column: its cells and HSL rows go, the fields follow without echo.
    p.filter.setLocks(0, {false, false, false, true, false, false});
    // Row 0 of the HSL matrix is the column's hue. Rows 3 to 8 hold the base of component rows 0
    // to 5, so row 4 is the base of green.
    p.filter.setHslCell(0, 3, 0, 20);
    p.filter.setHslCell(0, 3, 4, 7);
    // The values were written straight into the filter, so the fields have to be brought up to
    // date before they can be checked.
    p.panel->updateFromFilter();
    EXPECT_EQ(int(p.field(0, 3, 1)->value()), 40);
    QSignalSpy echoes(p.panel, SIGNAL(signalSetEdit3dVal(double, int, QPoint)));
    QTest::mouseClick(reset, Qt::LeftButton);
    EXPECT_EQ(p.filter.colorCell(0, 3, 1), 0);
    EXPECT_EQ(p.filter.hslCell(0, 3, 0), 0);
    // The reset sets a base to the largest int, which means "not set", and not to 0. The next
    // slider move then takes its base from the cell.
    EXPECT_EQ(p.filter.hslCell(0, 3, 4), 2147483647);
    EXPECT_EQ(int(p.field(0, 3, 1)->value()), 0);
    // Refreshing the fields must not send their edit signal, which would come back into the panel
    // as a new edit.
    EXPECT_EQ(echoes.count(), 0);
    EXPECT_EQ(undo.count(), 2);

    // With Alt: every column, the mask and the KVL value.
    p.filter.setColorCell(0, 5, 5, -70);
    p.filter.setKvlValue(9);
    // The mask, the KVL value and column 5, which is not locked, are beyond the plain reset. All
    // three go only with Alt held.
    p.filter.setMaskId("mask-1");
    QSignalSpy shown(p.panel, SIGNAL(signalShowMask(QString)));
    QTest::mouseClick(reset, Qt::LeftButton, Qt::AltModifier);
    EXPECT_EQ(p.filter.colorCell(0, 5, 5), 0);
    EXPECT_EQ(p.filter.getKvlValue(), 0);
    EXPECT_TRUE(p.filter.getMaskId().isEmpty());
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), CqvMaskWidget::actionText(24));
    EXPECT_EQ(undo.count(), 3);
}

TEST(FilterInterfaceSCC, ParameterSetsMaskOperationsAndMaskChoice)
{
    SccPanel p;
    QSignalSpy shown(p.panel, SIGNAL(signalShowMask(QString)));
    QSignalSpy updates(p.panel, SIGNAL(signalUpdate()));
    CqvParameterSet op;
    op.setValue("SCC_MaskOp", QStringLiteral("mask-7"));
    CqvParameterSet before;
    p.filter.getParameter(before);
    p.panel->slotSetParams(kId, op);
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.at(0).at(0).toString(), "mask-7");
    EXPECT_EQ(updates.count(), 0);
    CqvParameterSet after;
    p.filter.getParameter(after);
    // A mask operation only shows its mask: the full parameter sets before and after are equal,
    // and no run is asked for.
    EXPECT_TRUE(before == after);

    // A mask ID alone shows that mask; a matrix reaches the fields quietly.
    CqvParameterSet mask;
    // A mask id is stored in the filter, so it leads to an update besides showing the mask.
    mask.setValue("SCC_MaskID", QStringLiteral("mask-3"));
    p.panel->slotSetParams(kId, mask);
    EXPECT_EQ(p.filter.getMaskId(), "mask-3");
    EXPECT_EQ(shown.count(), 2);
    EXPECT_EQ(updates.count(), 1);
    CqvGridT<short> matrix;
    matrix.create(6, 6, 0);
    // The first index is the column and the second the component row, so this value must turn up
    // in the field of column 4, row 5.
    matrix(4, 5) = 33;
    CqvParameterSet cells;
    setMatrixValue(cells, "ColorMatrix6", matrix);
    QSignalSpy echoes(p.panel, SIGNAL(signalSetEdit3dVal(double, int, QPoint)));
    p.panel->slotSetParams(kId, cells);
    EXPECT_EQ(int(p.field(0, 4, 5)->value()), 33);
    EXPECT_EQ(echoes.count(), 0);
    EXPECT_EQ(updates.count(), 2);
    p.panel->slotSetParams("qvScc_9", mask);
    // A set under another filter's id is dropped completely, so the count stays at 2.
    EXPECT_EQ(updates.count(), 2);

    // The mask widget's choice.
    p.panel->slotSetMaskID("mask-3");
    // Choosing the mask that is already set is no change and starts no run. The empty choice below
    // clears the mask and does start one.
    EXPECT_EQ(updates.count(), 2);
    p.panel->slotSetMaskID(QString());
    EXPECT_TRUE(p.filter.getMaskId().isEmpty());
    EXPECT_EQ(updates.count(), 3);
}

TEST(FilterInterfaceSCC, RendersSixColoursAndTwelveColoursInExpertMode)
{
    SccPanel p;
    // Yellow picked from the preview with a correction on its column, and KVL raised.
    p.panel->slotPerformAction(kId, pixelRequest(0.95f, 0.85f, 0.1f));
    const int values[6] = {60, -40, 120, 0, -90, 150};
    // The column is asked for rather than written down, so the edits land on the column that the
    // pick chose.
    const int column = p.filter.getCurrentColumn(0);
    for (int row = 0; row < 6; ++row)
        ASSERT_TRUE(QMetaObject::invokeMethod(p.panel, "slotEdit3dValChanged", Q_ARG(double, values[row]),
            Q_ARG(int, 0), Q_ARG(QPoint, QPoint(column, row))));
    ASSERT_TRUE(QMetaObject::invokeMethod(p.panel, "slotKvlVal", Q_ARG(int, 18)));
    savePanelRender(p.widget.get(), "scc-six.png");

    QTest::mouseClick(child<QPushButton>(p.widget.get(), "scc_exp_PBN"), Qt::LeftButton);
    child<QtAddons::CqvTabWidget>(p.widget.get(), "scc_expert_CM612_TAB")->setCurrentIndex(1);
    p.widget->findChildren<QPushButton*>("hideMatrixButton")[0]->setChecked(true);
    // The click and the Shift click lock columns 3 to 5. The edits below then go to column 4, in
    // the middle, with the six values in reverse order.
    QTest::mouseClick(p.led(1, 3), Qt::LeftButton);
    QTest::mouseClick(p.led(1, 5), Qt::LeftButton, Qt::ShiftModifier);
    for (int row = 0; row < 6; ++row)
        ASSERT_TRUE(QMetaObject::invokeMethod(p.panel, "slotEdit3dValChanged", Q_ARG(double, values[5 - row]),
            Q_ARG(int, 1), Q_ARG(QPoint, QPoint(4, row))));
    savePanelRender(p.widget.get(), "scc-twelve-expert.png");
    // Here isVisible() is right: the field and the LED must really be on screen in the picture
    // just saved, which needs expert mode, the second tab and the open hide button.
    EXPECT_TRUE(p.field(1, 4, 0)->lineEdit()->isVisible());
    EXPECT_TRUE(p.led(1, 4)->isVisible());
}

// ---- hue, saturation and luminance of a column ----------------------------------------------

namespace {
// Replaces all locks of a matrix, so columns that are not named become unlocked and an empty list
// unlocks everything. Each number must lie inside the matrix, because the access is not checked.
// The LEDs are not refreshed by this.
void setLocks(CqvFilterSCC& filter, int m, std::initializer_list<int> columns)
{
    std::vector<bool> bits(m == 0 ? 6 : 12, false);
    for (int x : columns) bits[size_t(x)] = true;
    filter.setLocks(m, bits);
}

// Calls the private slot as a slider would. The third argument is a sector, so a six-colour column
// has to be doubled: column 3 is sector 6. The result only says that the slot was called, and an
// input it rejects still returns true.
bool moveSlider(CqvFilterInterfaceSCC* panel, int m, int sector, int slider, int value)
{
    return QMetaObject::invokeMethod(panel, "slotHslValChanged", Q_ARG(int, m), Q_ARG(int, sector), Q_ARG(int, slider),
        Q_ARG(int, value));
}

// Enters a value into a cell through the slot that the fields use, so the HSL base is updated with
// it. Writing with setColorCell() changes the cell alone.
bool editCell(CqvFilterInterfaceSCC* panel, int m, int x, int y, double value)
{
    return QMetaObject::invokeMethod(
        panel, "slotEdit3dValChanged", Q_ARG(double, value), Q_ARG(int, m), Q_ARG(QPoint, QPoint(x, y)));
}

// The tool button at the head of colour column x of matrix m.
QToolButton* columnButton(const QWidget* widget, int m, int x)
{
    // Looks in the layout of the matrix's head row. The result is null when the layout, the column
    // or a tool button in that place does not exist.
    auto* grid = widget->findChild<QGridLayout*>(m == 0 ? "scc_cm6_led_LYG" : "scc_cm12_led_LYG");
    if (!grid || !grid->itemAtPosition(0, x)) return nullptr;
    return qobject_cast<QToolButton*>(grid->itemAtPosition(0, x)->widget());
}

// Returns the first action with exactly this text, or null. Two presets under one title can
// therefore not be told apart here.
QAction* actionNamed(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text) return a;
    return nullptr;
}

// Returns the column's six cells from top to bottom: red, green, blue, cyan, magenta, yellow.
std::vector<int> columnCells(const CqvFilterSCC& filter, int m, int x)
{
    std::vector<int> cells;
    for (int y = 0; y < 6; ++y) cells.push_back(filter.colorCell(m, x, y));
    return cells;
}

// Answers the next text dialog with `title` (accepted) or cancels it when `title` is null.
void answerTextDialog(const char* title)
{
    // The timer fires inside the dialog's own event loop, so this must be called before the action
    // that opens the dialog and blocks there.
    QTimer::singleShot(0, [title] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "New Preset");
        EXPECT_EQ(dialog->labelText(), "Preset title:");
        if (title) {
            dialog->setTextValue(QString::fromUtf8(title));
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}
} // namespace

TEST(FilterInterfaceSCC, HslOffsetsOfAColumnByItsHueRow)
{
    // The row is the component row of the column's colour, and the six results are offsets for the
    // component rows. For red with hue 40, saturation 20 and luminance 10, red itself gets -20 +
    // 10 - 10 = -20, magenta the full hue of 40, and cyan, the complement, -(20 + 10) = -30. Half
    // values lose their fraction: -21 / 2 counts as -10, so blue ends at -10 - 5 = -15.
    struct Case { int row, h, s, l; std::array<int, 6> expected; };
    const Case cases[] = {
        {0, 40, 20, 10, {-20, 0, 0, -30, 40, 0}}, // red: magenta neighbour, cyan complement
        {0, -40, 0, 0, {-20, 0, 0, 0, 0, 40}}, // a negative hue turns towards yellow
        {0, 41, 0, 0, {-20, 0, 0, 0, 41, 0}}, // halves truncate toward zero
        {3, 0, 21, 0, {-10, 0, 0, 21, 0, 0}}, // a secondary takes s, its complement s / 2
        {2, 0, -21, 5, {0, 0, -15, 0, 0, 16}}, // blue: complement yellow
        {5, 10, 0, 0, {10, 0, 0, 0, 0, -5}}, // a positive hue turns yellow towards red
    };
    for (const Case& c : cases)
        EXPECT_EQ(CqvFilterInterfaceSCC::hslToComponentOffsets(c.row, c.h, c.s, c.l), c.expected)
            << c.row << " " << c.h << " " << c.s << " " << c.l;
}

TEST(FilterInterfaceSCC, HslSlidersShiftLockedColumnsFromTheirBases)
{
    SccPanel p;
    // Locked columns 1 and 3 at hues 10 and 30: the highest locked column takes the value.
    p.filter.setHslCell(0, 1, 0, 10);
    p.filter.setHslCell(0, 3, 0, 30);
    setLocks(p.filter, 0, {1, 3});
    QSignalSpy updates(p.panel, SIGNAL(signalUpdate()));
    // Sector 6 is column 3. The slider goes from that column's 30 to 50, a shift of 20, and the
    // other locked column moves by the same shift, from 10 to 30. Its distance to column 3 is
    // kept.
    ASSERT_TRUE(moveSlider(p.panel, 0, 6, 0, 50));
    EXPECT_EQ(p.filter.hslCell(0, 1, 0), 30);
    EXPECT_EQ(p.filter.hslCell(0, 3, 0), 50);
    EXPECT_EQ(updates.count(), 1);
    // Cyan's own row goes down by half the hue, its neighbour green up by it.
    EXPECT_EQ(columnCells(p.filter, 0, 3), (std::vector<int> {0, 50, 0, -25, 0, 0}));
    EXPECT_EQ(int(p.field(0, 3, 1)->value()), 50);

    // A base that is not set takes the cell the first time a slider moves.
    p.filter.setColorCell(0, 5, 2, 17);
    // The largest int marks this base as not set, while its cell holds 17. Moving a slider to 0
    // must therefore store 17 as the base and leave the cell as it is, not drop it to 0.
    p.filter.setHslCell(0, 5, 3 + 2, INT_MAX);
    setLocks(p.filter, 0, {5});
    ASSERT_TRUE(moveSlider(p.panel, 0, 10, 2, 0));
    EXPECT_EQ(p.filter.hslCell(0, 5, 3 + 2), 17);
    EXPECT_EQ(p.filter.colorCell(0, 5, 2), 17);

    // The cells clamp: 150 + 80 gives 200, -180 - 40 gives -200.
    setLocks(p.filter, 0, {0});
    // Bases for magenta and red. A hue of 80 adds 80 to magenta and takes 40 from red, which would
    // give 230 and -220.
    p.filter.setHslCell(0, 0, 3 + 4, 150);
    p.filter.setHslCell(0, 0, 3 + 0, -180);
    ASSERT_TRUE(moveSlider(p.panel, 0, 0, 0, 80));
    EXPECT_EQ(p.filter.colorCell(0, 0, 4), 200);
    EXPECT_EQ(p.filter.colorCell(0, 0, 0), -200);
    EXPECT_EQ(int(p.field(0, 0, 4)->value()), 200);

    // Without a lock the slider changes no cell but the preview still runs.
    setLocks(p.filter, 0, {});
    const CqvGridT<short> before = p.filter.getColorMatrix(0);
    updates.clear();
    // With no column locked there is no target for the value, but the slider still counts as used
    // and asks for one update.
    ASSERT_TRUE(moveSlider(p.panel, 0, 0, 1, 30));
    EXPECT_TRUE(isGridEqual(before, p.filter.getColorMatrix(0)));
    EXPECT_EQ(updates.count(), 1);
}

TEST(FilterInterfaceSCC, CellEditSetsTheBaseTheSliderBuildsOn)
{
    SccPanel p;
    // Red at hue 40: magenta edited to 50 stores the base 50 - 20 = 30 ...
    p.filter.setHslCell(0, 0, 0, 40);
    ASSERT_TRUE(editCell(p.panel, 0, 0, 4, 50));
    // Base rows start after the three slider rows, so the base of component row 4 is row 3 + 4.
    EXPECT_EQ(p.filter.hslCell(0, 0, 3 + 4), 30);
    EXPECT_EQ(p.filter.colorCell(0, 0, 4), 50);
    // ... and the hue slider at 41 then puts magenta at 30 + 41.
    setLocks(p.filter, 0, {0});
    ASSERT_TRUE(moveSlider(p.panel, 0, 0, 0, 41));
    EXPECT_EQ(p.filter.colorCell(0, 0, 4), 71);
    // With hue, saturation and luminance at 0 the base is the value itself.
    ASSERT_TRUE(editCell(p.panel, 0, 2, 1, -33));
    // The sliders add nothing at 0, so there is nothing to take off the typed value.
    EXPECT_EQ(p.filter.hslCell(0, 2, 3 + 1), -33);
}

TEST(FilterInterfaceSCC, HslSliderErrorsChangeNothing)
{
    SccPanel p;
    setLocks(p.filter, 0, {0});
    const CqvGridT<short> cells = p.filter.getColorMatrix(0);
    const CqvGridT<int> hsl = p.filter.getHslMatrix(0);
    QSignalSpy updates(p.panel, SIGNAL(signalUpdate()));
    // Each case has one bad argument and two good ones, so each message belongs to one check in
    // the slot.
    struct Case { int m, sector, slider; const char* message; };
    const Case cases[] = {
        {2, 0, 0, "Given matrix index is out of range!"},
        {0, 12, 0, "Could not translate given sector ID!"},
        {0, 0, 3, "Illegal slider ID given!"},
    };
    for (const Case& c : cases) {
        CqvLogCapture log;
        // True means only that the slot was found and called. That the input was rejected shows in
        // the log, which is captured anew for each case.
        ASSERT_TRUE(moveSlider(p.panel, c.m, c.sector, c.slider, 20));
        EXPECT_TRUE(log.text().contains(QStringLiteral("CqvFilterInterfaceSCC::slotHslValChanged : Error: ") + c.message))
            << c.message;
    }
    // The six-colour widget reporting sector 3, an in-between colour that matrix has not.
    CqvLogCapture log;
    auto* six = child<CqvSccHSL>(p.widget.get(), "scc_cm6hsl_CST");
    // The signal is sent by the slider group itself, so this runs through the connection made by
    // the panel. Sector 3 is odd and has no six-colour column.
    ASSERT_TRUE(QMetaObject::invokeMethod(six, "signalValChanged", Q_ARG(int, 0), Q_ARG(int, 3), Q_ARG(int, 0), Q_ARG(int, 20)));
    EXPECT_TRUE(log.text().contains("CqvFilterInterfaceSCC::slotHslValChanged : Error: Could not translate given sector ID!"));
    EXPECT_TRUE(isGridEqual(cells, p.filter.getColorMatrix(0)));
    EXPECT_TRUE(isGridEqual(hsl, p.filter.getHslMatrix(0)));
    // Counted over all four errors: none of them may start a run or change either matrix.
    EXPECT_EQ(updates.count(), 0);
}

TEST(FilterInterfaceSCC, HslGradientsAreTheColumnRenderedAtEachSliderEnd)
{
    SccPanel p;
    const QColor colour(200, 120, 60);
    // Column 1 (yellow) with a correction, hue 20 and a base on green.
    p.filter.setColorCell(0, 1, 5, 30);
    p.filter.setColorCell(0, 1, 1, 12);
    p.filter.setHslCell(0, 1, 0, 20);
    p.filter.setHslCell(0, 1, 3 + 1, -40);
    p.filter.setHslCell(0, 1, 3 + 5, INT_MAX); // not set: the cell stands in
    // Nine colours, three for each slider: its upper end, its middle and its lower end, with the
    // other two sliders left where they are.
    QColor colours[9], fromPreview[9];
    ASSERT_TRUE(p.panel->fillHslColors(0, 1, colour, false, colours));
    // The expected slider settings in the same order. The first three replace the hue, while the
    // others keep the column's hue of 20 and move saturation to 66 or luminance to 100 either way.
    const int variants[9][3] = {{200, 0, 0}, {0, 0, 0}, {-200, 0, 0}, {20, 66, 0}, {20, 0, 0}, {20, -66, 0},
        {20, 0, 100}, {20, 0, 0}, {20, 0, -100}};
    for (int k = 0; k < 9; ++k) {
        // The same column set directly and rendered: the base of an unset row is the cell.
        CqvGridT<short> matrix = p.filter.getColorMatrix(0);
        // Column 1 is yellow, which is component row 5.
        const std::array<int, 6> o =
            CqvFilterInterfaceSCC::hslToComponentOffsets(5, variants[k][0], variants[k][1], variants[k][2]);
        // Green starts from its base of -40, not from the cell's 12. Yellow has no base, so its
        // cell's 30 is used. At hue 200 yellow becomes 30 - 100 = -70 and red 200.
        const int base[6] = {0, -40, 0, 0, 0, 30};
        for (int j = 0; j < 6; ++j) matrix(1, unsigned(j)) = short(std::clamp(base[j] + o[size_t(j)], -200, 200));
        CqvRenderColorMatrix renderer;
        EXPECT_EQ(colours[k].rgb(), renderer.renderColor(colour, matrix).rgb()) << k;
    }
    // The two ends of the hue slider must differ, so the loop above has not just compared nine
    // equal colours.
    EXPECT_NE(colours[0].rgb(), colours[2].rgb());
    // The filter's matrix is untouched; with monitor matching off the preview flag changes nothing.
    EXPECT_EQ(p.filter.colorCell(0, 1, 1), 12);
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    // The options are shared, so the setting is kept and put back right after the call that needs
    // it switched off.
    const int matching = options.getCMSMonitorMatch();
    options.setCMSMonitorMatch(0);
    ASSERT_TRUE(p.panel->fillHslColors(0, 1, colour, true, fromPreview));
    options.setCMSMonitorMatch(matching);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(fromPreview[k].rgb(), colours[k].rgb()) << k;
    // A column beyond the matrix, or a matrix that does not exist, fails.
    EXPECT_FALSE(p.panel->fillHslColors(0, 6, colour, false, colours));
    EXPECT_FALSE(p.panel->fillHslColors(2, 0, colour, false, colours));
}

// ---- column presets -------------------------------------------------------------------------

TEST(FilterInterfaceSCC, ColumnMenusHoldSaveResetBuiltInAndUserPresets)
{
    // A reference to the list in the shared options. It is emptied first and last so that presets
    // do not leak between tests, and it is filled before the panel is built, since the menus take
    // up the user's presets then.
    QList<SqvSCCPreset>& presets = CqvSingleton<CqvFilterOptions>::instance().getSCCPresets();
    presets.clear();
    SqvSCCPreset mine;
    mine.title = "mine";
    mine.matrixIndex = 1;
    mine.column = 3;
    mine.values[0] = 7;
    SqvSCCPreset other = mine;
    other.title = "other column";
    // Differs from the first preset in title and column, so it must not appear in the menu of
    // column 3.
    other.column = 4;
    presets << mine << other;
    SccPanel p;
    QToolButton* button = columnButton(p.widget.get(), 1, 3);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->menu(), nullptr);
    QStringList texts;
    for (QAction* a : button->menu()->actions()) texts << (a->isSeparator() ? QString("|") : a->text());
    // This column has no built-in presets, which is why the two separators stand next to each
    // other.
    EXPECT_EQ(texts, (QStringList {"Save Preset", "Reset Color", "|", "|", "mine"}));
    EXPECT_EQ(actionNamed(button->menu(), "mine")->data().toList(),
        (QVariantList {0, 1, 3, 7, 0, 0, 0, 0, 0}));
    // Every column of both matrices has its menu; a built-in column lists its table in order.
    for (int m = 0; m < 2; ++m)
        for (int x = 0; x < (m == 0 ? 6 : 12); ++x) EXPECT_NE(columnButton(p.widget.get(), m, x)->menu(), nullptr);
    QMenu* red = columnButton(p.widget.get(), 0, 0)->menu();
    // Save and reset, a separator, twelve built-in presets and another separator. The first
    // built-in preset is therefore at index 3.
    EXPECT_EQ(red->actions().size(), 2 + 1 + 12 + 1);
    EXPECT_EQ(red->actions()[3]->text(), "brighter");
    EXPECT_EQ(red->actions()[3]->data().toList(), (QVariantList {0, 0, 0, -25, 0, 0, -42, 0, 0}));
    // The tables: twelve-colour red differs, an unknown column gives column 0's table.
    EXPECT_EQ(CqvFilterInterfaceSCC::builtInPresets(1, 0)[0].values[4], -15);
    EXPECT_EQ(CqvFilterInterfaceSCC::builtInPresets(1, 6)[4].values[5], 10);
    EXPECT_EQ(CqvFilterInterfaceSCC::builtInPresets(0, 3)[7].values[5], 15);
    EXPECT_EQ(CqvFilterInterfaceSCC::builtInPresets(0, 9)[0].title, "brighter");
    EXPECT_TRUE(CqvFilterInterfaceSCC::builtInPresets(1, 5).back().title.isEmpty());
    // An entry without a title ends each table. This column has that entry alone, so it offers no
    // built-in presets.
    EXPECT_EQ(CqvFilterInterfaceSCC::builtInPresets(1, 5).size(), 1u);
    presets.clear();
}

TEST(FilterInterfaceSCC, PresetActionsAreOneUndoStepEach)
{
    CqvSingleton<CqvFilterOptions>::instance().getSCCPresets().clear();
    SccPanel p;
    QMenu* yellow = columnButton(p.widget.get(), 0, 1)->menu();
    p.filter.setHslCell(0, 1, 0, 15);
    ASSERT_TRUE(editCell(p.panel, 0, 1, 0, 80));
    ASSERT_TRUE(editCell(p.panel, 0, 1, 5, 25));
    // A plain click first: the modifiers of an earlier test's clicks must not extend the choice.
    QTest::mouseClick(p.led(0, 3), Qt::LeftButton);
    // The spies start after the edits and the click, so they count the preset alone.
    QSignalSpy undo(p.panel, SIGNAL(signalPrepareUndoFilter(QString, CqvParameterSet, CqvParameterSet)));
    QSignalSpy updates(p.panel, SIGNAL(signalUpdate()));
    actionNamed(yellow, "stronger")->trigger();
    EXPECT_EQ(columnCells(p.filter, 0, 1), (std::vector<int> {0, 0, 0, 0, 0, 25}));
    EXPECT_EQ(p.filter.getCurrentColumn(0), 1);
    // Column 3 was chosen before. Applying a preset from column 1's menu moves the choice and the
    // lock to column 1.
    EXPECT_EQ(p.locks(0), (std::vector<int> {1}));
    EXPECT_EQ(undo.count(), 1);
    // Only the red cell changed; the yellow one already held 25.
    EXPECT_EQ(updates.count(), 1);

    // Reset Color clears the cells but keeps the column's hue.
    ASSERT_TRUE(editCell(p.panel, 0, 1, 2, -60));
    undo.clear();
    actionNamed(yellow, "Reset Color")->trigger();
    EXPECT_EQ(columnCells(p.filter, 0, 1), (std::vector<int>(6, 0)));
    // The hue is kept, so a later slider move still starts from 15.
    EXPECT_EQ(p.filter.hslCell(0, 1, 0), 15);
    EXPECT_EQ(undo.count(), 1);
}

TEST(FilterInterfaceSCC, SavedPresetsAreOfferedAtOnceAndKeptByTheOptions)
{
    CqvFilterOptions& options = CqvSingleton<CqvFilterOptions>::instance();
    options.getSCCPresets().clear();
    SccPanel p;
    QMenu* green = columnButton(p.widget.get(), 0, 2)->menu();
    const int before = green->actions().size();
    // Six different values, -20 to 30 in steps of 10, so that a preset stored or applied in the
    // wrong row order is noticed.
    for (int y = 0; y < 6; ++y) ASSERT_TRUE(editCell(p.panel, 0, 2, y, 10 * y - 20));
    QSignalSpy undo(p.panel, SIGNAL(signalPrepareUndoFilter(QString, CqvParameterSet, CqvParameterSet)));
    // Saved twice under one title: two entries, two new menu items.
    for (int i = 0; i < 2; ++i) {
        // The title holds characters that XML must escape, which the file check below depends on.
        // The answer is scheduled before the action that opens the dialog.
        answerTextDialog("leaf <tone> & \"more\"");
        actionNamed(green, "Save Preset")->trigger();
    }
    // Cancelled or empty: nothing saved, yet each is an undo step.
    answerTextDialog(nullptr);
    actionNamed(green, "Save Preset")->trigger();
    answerTextDialog("");
    actionNamed(green, "Save Preset")->trigger();
    // Two saved, one cancelled and one with an empty title.
    EXPECT_EQ(undo.count(), 4);
    ASSERT_EQ(options.getSCCPresets().size(), 2);
    const SqvSCCPreset saved = options.getSCCPresets()[0];
    EXPECT_EQ(saved.matrixIndex, 0);
    EXPECT_EQ(saved.column, 2);
    EXPECT_EQ(std::vector<int>(saved.values, saved.values + 6), (std::vector<int> {-20, -10, 0, 10, 20, 30}));
    ASSERT_EQ(green->actions().size(), before + 2);
    EXPECT_EQ(green->actions().back()->data().toList(), (QVariantList {0, 0, 2, -20, -10, 0, 10, 20, 30}));

    // The saved preset applies, and a new menu of that column offers it.
    actionNamed(green, "Reset Color")->trigger();
    // Both saved items have the same text, so the last one is taken by its position. The reset
    // before it makes sure that the values come from the preset.
    green->actions().back()->trigger();
    EXPECT_EQ(columnCells(p.filter, 0, 2), (std::vector<int> {-20, -10, 0, 10, 20, 30}));
    // The menu made here belongs to the caller, hence the owning pointer.
    std::unique_ptr<QMenu> fresh(p.panel->createColumnPresetMenu(0, 2));
    EXPECT_EQ(fresh->actions().size(), before + 2);

    // The options write them to "SCCPresets.xml", which xmllint accepts, and read them back.
    ASSERT_TRUE(options.saveOptions());
    const QString file = CqvFilterOptions::userPrefsFolder() + "/SCCPresets.xml";
    ASSERT_TRUE(QFileInfo::exists(file));
    QProcess lint;
    lint.start("xmllint", {"--noout", file});
    // This also fails when xmllint cannot be started, so the tool has to be installed where the
    // tests run.
    ASSERT_TRUE(lint.waitForFinished(NqvTestEnv::kPatienceMs));
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
    // Emptied first, so that what is found after loading can only come from the file.
    options.getSCCPresets().clear();
    options.loadOptions();
    ASSERT_EQ(options.getSCCPresets().size(), 2);
    // The second entry equals the first because both were saved with the same title and values.
    EXPECT_TRUE(options.getSCCPresets()[1] == saved);
    options.getSCCPresets().clear();
    QFile::remove(file);
}

TEST(FilterInterfaceSCC, RendersAColumnPresetMenuAndTheHslGradients)
{
    CqvSingleton<CqvFilterOptions>::instance().getSCCPresets().clear();
    SccPanel p;
    p.panel->slotPerformAction(kId, pixelRequest(0.95f, 0.3f, 0.2f));
    const int column = p.filter.getCurrentColumn(0);
    // The sliders change locked columns only, so the picked column is locked explicitly before
    // they are moved.
    setLocks(p.filter, 0, {column});
    // A six-colour column is passed as its sector, which is twice its number.
    ASSERT_TRUE(moveSlider(p.panel, 0, 2 * column, 0, 60));
    ASSERT_TRUE(moveSlider(p.panel, 0, 2 * column, 1, 30));
    p.widget->adjustSize();
    QApplication::processEvents();
    QToolButton* button = columnButton(p.widget.get(), 0, column);
    QMenu* menu = button->menu();
    // popup() returns at once, so the menu can be grabbed while it is open. A menu run with exec()
    // would block here.
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    QApplication::processEvents();
    // The panel with the column's menu beside it, as it opens from the column's tool button.
    const QPixmap panel = p.widget->grab(), opened = menu->grab();
    // Wide enough for the panel, a gap of 8 pixels and the menu, and as high as the taller of the
    // two. A new pixmap has undefined content, so it is filled before anything is drawn.
    QPixmap picture(panel.width() + opened.width() + 8, std::max(panel.height(), opened.height()));
    picture.fill(p.widget->palette().window().color());
    {
        // The inner block ends the painter before the picture is saved.
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, panel);
        painter.drawPixmap(panel.width() + 8, 0, opened);
    }
    menu->hide();
    for (const char* folder : {"/screens", "/renders/panels-3"}) {
        const QString dir = QStringLiteral(QV_SCREENS_DIR "/..") + QLatin1String(folder);
        QDir().mkpath(dir);
        EXPECT_TRUE(picture.save(dir + "/scc-presets.png"));
    }
}
