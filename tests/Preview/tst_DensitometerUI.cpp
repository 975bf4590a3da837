// The densitometer panel: its boxes send the user's choices, grey mode and the colour system
// show the right rows, the point box follows the fixed points, and a densitometer connected to
// it fills both columns.
#include "../Control/qvProcessTestSupport.h"
#include "../Jobs/qvFrameListTestSupport.h"

#include "Options/qvFilterOptions.h"
#include "Preview/Display/qvDensitometer.h"
#include "Preview/Display/qvDensitometerUI.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Display/qvPreviewAreaDensitometers.h"
#include "Window/qvPreviewManager.h"
#include "Window/qvDockWidget.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"

#include <QtCore/QDir>
#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Tests the densitometer panel on its own, then every icon it asks for, then the panel inside the
// scanning window's dock. The fixture builds a new panel and widget for each test, and the tests
// reach the controls by object name. One direction works a control and watches the panel's
// signals, the other calls a slot and reads the controls back. The window tests start a preview
// manager instead and follow the texts from the area's own densitometer to the labels in the dock.
class DensitometerPanel : public ::testing::Test
{
protected:
    // Members are destroyed in reverse order, so the widget goes first and the panel outlives its
    // controls.
    CqvDensitometerUI panel;
    std::unique_ptr<QWidget> widget;

    void SetUp() override { widget.reset(panel.createWidget()); }

    // A child that is missing or of another class is recorded as a failure with its name, and null
    // is still returned: gtest's fatal assertions cannot be used in a function that returns a
    // value.
    template<class T>
    T* find(const char* name) const
    {
        T* w = widget->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    // Column 1, row 4 becomes "densi_value_cor1_4_LBL". The temporary Latin-1 bytes live until the
    // full expression ends, so the pointer stays valid throughout the search.
    QLabel* value(int column, int row) const
    {
        return find<QLabel>(QStringLiteral("densi_value_cor%1_%2_LBL").arg(column).arg(row).toLatin1().constData());
    }
};

} // namespace

TEST_F(DensitometerPanel, sixteenBitSendsOneAndClearsBothColumns)
{
    // One label in each column is filled by hand first; without a text there, the emptiness
    // checked below would prove nothing.
    value(1, 1)->setText(QStringLiteral("12"));
    value(2, 2)->setText(QStringLiteral("34"));
    QSignalSpy precision(&panel, &CqvDensitometerUI::signalPrecisionChanged);
    find<QComboBox>("densi_value_precision_expert_CBB")->setCurrentIndex(1);
    ASSERT_EQ(precision.count(), 1);
    EXPECT_EQ(precision.at(0).at(0).toInt(), 1);
    EXPECT_TRUE(value(1, 1)->text().isEmpty());
    EXPECT_TRUE(value(2, 2)->text().isEmpty());
}

TEST_F(DensitometerPanel, greyDisablesTheColourBoxAndLeavesRowOne)
{
    // isVisible() is true only when all parents are shown too, so the widget must be on screen
    // before any row is checked.
    widget->show();
    auto* colour = find<QComboBox>("densi_value_colsys_expert_CBB");
    // Entry 5 is a colour system that uses all five rows, which gives grey mode something to hide.
    colour->setCurrentIndex(5);
    EXPECT_TRUE(value(1, 4)->isVisible());
    panel.slotSetGreyModeActive(true);
    EXPECT_FALSE(colour->isEnabled());
    EXPECT_TRUE(value(1, 1)->isVisible());
    for (int row = 2; row <= 5; ++row) EXPECT_FALSE(value(1, row)->isVisible()) << row;
    panel.slotSetGreyModeActive(false);
    EXPECT_TRUE(colour->isEnabled());
    // Leaving grey mode brings back the rows of the system still chosen in the box, here entry 5
    // with all five.
    for (int row = 1; row <= 5; ++row) EXPECT_TRUE(value(2, row)->isVisible()) << row;
    // RGB: the K row is hidden, the sigma row carries K.
    colour->setCurrentIndex(0);
    EXPECT_FALSE(value(1, 4)->isVisible());
    EXPECT_TRUE(value(1, 5)->isVisible());
}

TEST_F(DensitometerPanel, pointBoxFollowsTheFixedPoints)
{
    auto* points = find<QComboBox>("densi_value_point_expert_CBB");
    QSignalSpy chosen(&panel, &CqvDensitometerUI::signalPointChanged);
    // Three fixed points give four entries: "Mouse" first, then "#1" to "#3".
    panel.slotSetNumberFixedDensitometers(3);
    ASSERT_EQ(points->count(), 4);
    EXPECT_EQ(points->itemText(0), "Mouse");
    EXPECT_EQ(points->itemText(3), "#3");
    points->setCurrentIndex(3);
    ASSERT_FALSE(chosen.isEmpty());
    // The number sent is not the box index: entry 3 sends 4. Only the last signal is read, as the
    // test leaves open how many are sent.
    EXPECT_EQ(chosen.last().at(0).toInt(), 4);
    // With two points left the box ends at "#2". The chosen "#3" no longer exists, so the choice
    // falls back to "Mouse".
    panel.slotSetNumberFixedDensitometers(2);
    EXPECT_EQ(points->currentIndex(), 0);
    points->setCurrentIndex(2);
    // Growing the list again must not disturb a choice that still exists: "#2" stays at index 2.
    panel.slotSetNumberFixedDensitometers(3);
    EXPECT_EQ(points->currentIndex(), 2);
    panel.slotSetDensiPoint(0);
    EXPECT_EQ(points->currentIndex(), 0);
    // Indexes up to the entry count - 2 only.
    panel.slotSetDensiPoint(3);
    EXPECT_EQ(points->currentIndex(), 0);
}

TEST_F(DensitometerPanel, radiusAndUnitBoxes)
{
    auto* radius = find<QComboBox>("densi_value_radius_expert_CBB");
    ASSERT_EQ(radius->count(), 5);
    EXPECT_EQ(radius->itemText(0), "1 Pixel");
    // The slot takes the radius in pixels, counted from 1, while the box counts from 0: radius 3
    // selects index 2.
    panel.slotSetRadius(3);
    EXPECT_EQ(radius->currentIndex(), 2);
    // Radius 0 would map to index -1 and empty the box; it is ignored and the former choice stays.
    panel.slotSetRadius(0);
    EXPECT_EQ(radius->currentIndex(), 2);

    auto* unit = find<QComboBox>("densi_value_unit_expert_CBB");
    QList<int> units;
    QObject::connect(&panel, &CqvDensitometerUI::signalUnitChanged, [&](EqvUnitDimension u) { units << int(u); });
    panel.slotSetUnit(EqvUnitDimension_Mm);
    EXPECT_EQ(unit->currentIndex(), 2);
    EXPECT_EQ(units.count(), 0) << "a programmatic selection sends nothing";
    widget->show();
    unit->setFocus();
    // A key press counts as the user's own choice, unlike the slot call above, so now the signal
    // must come. End jumps to the last entry, which stands for pixels.
    QTest::keyClick(unit, Qt::Key_End);
    ASSERT_EQ(units.count(), 1);
    EXPECT_EQ(units.at(0), int(EqvUnitDimension_Pixel));
}

TEST_F(DensitometerPanel, orientationButtonsFollowThePreviewSwitch)
{
    auto* rotate = find<QPushButton>("densi_rot_expert_PBN");
    panel.slotEnableORButtons(false);
    EXPECT_FALSE(rotate->isEnabled());
    EXPECT_FALSE(find<QPushButton>("densi_fliph_expert_PBN")->isEnabled());
    panel.slotEnableORButtons(true);
    EXPECT_TRUE(rotate->isEnabled());
    QSignalSpy clicks(&panel, &CqvDensitometerUI::signalSetOutputRotationChanged);
    // A disabled button swallows mouse clicks, so the click is sent only after the buttons were
    // enabled again.
    QTest::mouseClick(rotate, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(DensitometerPanel, minimumWidthAndRenderWithAConnectedDensitometer)
{
    EXPECT_GE(widget->minimumWidth(), 290);
    CqvDensitometer densi;
    densi.setPanel(&panel, false);
    // Without preview area nothing is measured: fill both columns from a fixed reading.
    const QStringList values = densi.formatReading(52000, 30000, 9000, false);
    emit densi.signalCorr1Color1Changed(values[0]);
    emit densi.signalCorr1Color2Changed(values[1]);
    emit densi.signalCorr1Color3Changed(values[2]);
    emit densi.signalCorr1Color5Changed(values[4]);
    emit densi.signalCorr2Color1Changed(values[0]);
    emit densi.signalCorr2Color2Changed(values[1]);
    emit densi.signalCorr2Color3Changed(values[2]);
    emit densi.signalCorr2Color5Changed(values[4]);
    EXPECT_EQ(value(1, 1)->text(), values[0]);
    EXPECT_EQ(value(2, 5)->text(), values[4]);
    widget->show();
    // Saving a picture does not create missing folders, so the path is made first.
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    widget->grab().save(QStringLiteral(QV_SCREENS_DIR "/densitometer_panel_rgb.png"));
    // The panel belongs to the fixture and outlives the local densitometer, so the two are parted
    // while both still exist.
    densi.setPanel(nullptr, false);
}

namespace {
// A Qt message handler is a plain function without captures, so it reaches the running test's list
// through this pointer. Null means that nothing is collected.
QStringList* gMissingFiles = nullptr;

void collectMissingFiles(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (gMissingFiles && message.contains(QLatin1String("Cannot open file"))) gMissingFiles->append(message);
}
} // namespace

// Every picture the panel shows in any colour system, grey mode and orientation state loads:
// the channel labels and the buttons carry an icon, and Qt reports no missing file.
TEST(DensitometerPanelIcons, everyIconThePanelAsksForLoads)
{
    QStringList missing;
    gMissingFiles = &missing;
    // Installed before the panel is built, so that files missed during construction are reported
    // as well.
    const QtMessageHandler previous = qInstallMessageHandler(collectMissingFiles);

    CqvDensitometerUI panel;
    std::unique_ptr<QWidget> widget(panel.createWidget());
    widget->show();
    const auto expectIcons = [&](const QString& state) {
        for (QPushButton* button : widget->findChildren<QPushButton*>()) {
            if (button->icon().isNull()) continue; // text buttons
            // An icon made from a file name is not null even if the file cannot be read. Asking
            // for a pixmap makes it load, which shows whether there is a picture behind it.
            EXPECT_FALSE(button->icon().pixmap(13, 13).isNull())
                << button->objectName().toStdString() << " in " << state.toStdString();
        }
        for (int row = 1; row <= 5; ++row) {
            auto* icon = widget->findChild<QLabel*>(QStringLiteral("densi_value_%1_LBL").arg(row));
            ASSERT_TRUE(icon) << row;
            EXPECT_FALSE(icon->pixmap(Qt::ReturnByValue).isNull()) << "row " << row << " in " << state.toStdString();
        }
        // Drawing the whole panel also brings out pictures that are loaded only when they are
        // painted.
        widget->grab();
    };
    auto* colour = widget->findChild<QComboBox*>(QStringLiteral("densi_value_colsys_expert_CBB"));
    ASSERT_TRUE(colour);
    for (int system = 0; system < colour->count(); ++system) {
        colour->setCurrentIndex(system);
        expectIcons(QStringLiteral("system %1").arg(system));
    }
    panel.slotSetGreyModeActive(true);
    expectIcons(QStringLiteral("grey"));
    panel.slotSetGreyModeActive(false);
    for (bool on : {false, true}) {
        panel.slotEnableORButtons(on);
        // The slot is called by name. invokeMethod returns false if no slot matches the name and
        // argument types, so the assertion also guards the signature.
        ASSERT_TRUE(QMetaObject::invokeMethod(&panel, "slotSetOutputFlipButtons", Q_ARG(bool, on), Q_ARG(bool, on)));
        expectIcons(QStringLiteral("orientation buttons %1").arg(on));
    }
    for (uint rotation = 0; rotation < 4; ++rotation) {
        ASSERT_TRUE(QMetaObject::invokeMethod(&panel, "slotSetOutputRotationButton", Q_ARG(uint, rotation)));
        expectIcons(QStringLiteral("rotation %1").arg(rotation));
    }

    // The handler is taken out before the pointer is cleared and the list is judged, so no later
    // message can reach this local list.
    qInstallMessageHandler(previous);
    gMissingFiles = nullptr;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}

// ---- the panel in the scanning window ----

namespace {
class DensitometerWindow : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        NqvProcessTest::setUpProcessTests();
        CqvSingleton<CqvFilterOptions>::instance().setScanMode(1);
        manager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
        manager->showMainUserInterface(nullptr);
        // The window must exist before it can be initialised, so this follows
        // showMainUserInterface().
        manager->getPreviewUI()->init(std::vector<int>());
    }
    void TearDown() override
    {
        // The manager goes first, with its window and area, while everything the base fixture set
        // up is still in place.
        manager.reset();
        CqvFrameListTest::TearDown();
    }
    std::unique_ptr<CqvPreviewManager> manager;
};
} // namespace

// The window puts the panel of the area's own densitometer into its "Densitometer" dock: the
// densitometer's texts reach its labels, the point box follows the fixed points, and a window
// that goes leaves neither the area nor its densitometers with the panel that went with it.
TEST_F(DensitometerWindow, theDockShowsTheAreasDensitometerAndTheAreaForgetsThePanelWithTheWindow)
{
    CqvPreviewArea& area = manager->getPreviewArea();
    CqvMainFloater* floater = manager->getPreviewUI()->getMainFloater();
    CqvDockWidget* dock = floater->getDensitometerDock();
    ASSERT_TRUE(dock);
    EXPECT_EQ(dock->objectName(), QStringLiteral("qvDensitometer"));
    EXPECT_EQ(dock->windowTitle(), QStringLiteral("Densitometer"));
    QWidget* widget = dock->getPanel();
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->objectName(), QStringLiteral("DensitometerWidget"));
    CqvDensitometer* moving = area.densitometers().getDensitometer();
    // The QPointer turns null when the panel is deleted, which is how the end of the test sees
    // that the old window took its panel along.
    QPointer<QObject> panel = moving->getPanel();
    ASSERT_TRUE(qobject_cast<CqvDensitometerUI*>(panel.data()));
    EXPECT_EQ(panel->parent(), widget) << "the dock's widget owns the panel";

    // The unit is set before the position, so the coordinates are written in inches with one
    // decimal: 0.26 reads "0.3".
    moving->slotSetUnit(EqvUnitDimension_Inch);
    moving->slotSetPosition(CqvPointD(0.26, 0.5), 300.0);
    EXPECT_EQ(widget->findChild<QLabel*>(QStringLiteral("densi_coord_posx_expert_LBL"))->text(), QStringLiteral("x: 0.3"));
    EXPECT_EQ(widget->findChild<QLabel*>(QStringLiteral("densi_coord_posy_expert_LBL"))->text(), QStringLiteral("y: 0.5"));
    ASSERT_TRUE(area.densitometers().fixDensitometerPointAt(CqvPointD(0.2, 0.2)));
    auto* points = widget->findChild<QComboBox*>(QStringLiteral("densi_value_point_expert_CBB"));
    ASSERT_TRUE(points);
    // One fixed point gives two entries, "Mouse" and "#1".
    EXPECT_EQ(points->count(), 2);

    dock->setExpanded(true);
    floater->resize(1100, 900);
    floater->show();
    // Pending layout and paint events are handled here, so that the picture shows the dock
    // unfolded at the new size.
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    EXPECT_TRUE(floater->grab().save(QStringLiteral(QV_SCREENS_DIR "/scanning-window-densitometer-dock.png")));
    floater->close();

    // A new window replaces the old one and its panel; the old panel is gone and the
    // densitometer follows the new window's panel.
    manager->showMainUserInterface(nullptr);
    EXPECT_TRUE(panel.isNull());
    // These calls make the densitometer write to its panel again, after the first panel was
    // deleted. A pointer kept to the old one would be used here.
    moving->slotSetPosition(CqvPointD(0.3, 0.3), 300.0);
    area.densitometers().slotDensiPointChanged(2);
    EXPECT_TRUE(qobject_cast<CqvDensitometerUI*>(moving->getPanel()));
}
