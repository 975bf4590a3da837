// The mask selection row of a filter panel: the combo box of general masks, the mode button
// with the mask actions, the two signals, and the table of action texts and icons.
#include "Masks/qvMaskList.h"
#include "Masks/qvMaskPath.h"
#include "Masks/qvMaskPolygon.h"
#include "Masks/qvMaskWidget.h"
#include "Widgets/qvComboBox.h"
#include "Widgets/qvToolButton.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QActionGroup>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

namespace {
// The list is one object for the whole process, so what a test inserts stays visible to the next
// one until somebody clears it.
CqvMaskList& masks()
{
    return CqvSingleton<CqvMaskList>::instance();
}

// The tests hand the raw pointer straight to insertMask and never delete it. Availability 0 is
// what makes a mask a general one for the combo box; 1 and 2 keep it out of the list.
CqvMaskBase* polygon(int availability = 0)
{
    auto* mask = new CqvMaskPolygon;
    mask->addPoint(QPointF(0.1, 0.1), true);
    mask->addPoint(QPointF(0.5, 0.1), false);
    mask->addPoint(QPointF(0.3, 0.4), false);
    mask->setMaskAvailability(availability);
    return mask;
}

// A path mask serves where the kind matters: choosing it moves the mode button's default from the
// polygon action to the path action. Its availability stays as constructed, and such a mask is
// listed in the combo box.
CqvMaskBase* path()
{
    auto* mask = new CqvMaskPath;
    mask->addPoint(QPointF(0.1, 0.1), true);
    mask->addPoint(QPointF(0.5, 0.2), false);
    mask->addPoint(QPointF(0.2, 0.5), false);
    mask->close();
    return mask;
}

QStringList entries(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
    return texts;
}

// A filter panel as the selective colour correction has it: it stores the mask ID it is given
// and forwards the mask actions; `showMask` announces a mask as undo would.
class CqvPanelStandIn : public QObject
{
    Q_OBJECT
public:
    // Written by slotSetMaskID alone, so a value here shows that the widget connected its own
    // signal to the panel it was constructed with.
    QString maskId;
    void showMask(const QString& id) { emit signalShowMask(id); }
signals:
    // Nothing in this class emits this signal, so what a spy on it records has come through the
    // widget's connection.
    void signalRegisterFilterAction(QString id, int code);
    void signalShowMask(QString id);
public slots:
    void slotSetMaskID(QString id) { maskId = id; }
};

// Both hooks clear the shared list, so a test starts empty whatever ran before it and leaves
// nothing behind. The widgets are locals of the test bodies and are gone by the time TearDown
// clears the list.
class MaskWidget : public ::testing::Test
{
protected:
    void SetUp() override { masks().clear(); }
    void TearDown() override { masks().clear(); }

    // The user picks the row with this text from the open list.
    static void choose(CqvMaskWidget& widget, const QString& text)
    {
        QComboBox* box = widget.comboBox();
        // findText matches the whole text and minds case by default, so "mask_1" would not find
        // "Mask_1".
        const int row = box->findText(text);
        // A failing ASSERT returns from this helper only. The calling test runs on with the choice
        // unmade, so its next expectations fail as well.
        ASSERT_GE(row, 0) << text.toStdString();
        box->showPopup();
        box->setCurrentIndex(row);
        box->hidePopup();
    }
    // Looks an action up by the code in its data, not by its text or position. Returns null when
    // the button does not offer the code, which is how a test sees that the path action is
    // missing; the other callers use codes the widget was built to offer.
    static QAction* action(const CqvMaskWidget& widget, int code)
    {
        for (QAction* a : widget.modeButton()->actions())
            if (a->data().toInt() == code) return a;
        return nullptr;
    }
    // Flattens one recorded emission for comparison: ID "Mask_2" with code 23 gives "Mask_2|23",
    // and an empty ID gives "|23". The index must be in range, so the tests assert the count
    // first.
    static QString args(const QSignalSpy& spy, int i)
    {
        QStringList parts;
        for (const QVariant& v : spy[i]) parts << v.toString();
        return parts.join(QLatin1Char('|'));
    }
};
} // namespace

TEST_F(MaskWidget, theTableGivesEveryCodeItsTextAndIconAndTellsMaskNamesApart)
{
    struct Case
    {
        int code;
        const char* text;
        bool icon;
    };
    // Codes 25 to 34 have a text and an icon of their own. The rows 23, 24, 35 and -1 lie outside
    // that range on both sides and fall back to "<None>" without an icon.
    const Case cases[] = {{23, "<None>", false}, {24, "<None>", false}, {25, "<New Polygon Mask>", true},
        {26, "<New Path Mask>", true}, {27, "<New Brush Mask>", true}, {28, "<Edit>", true}, {29, "<Invert>", true},
        {30, "<Move>", true}, {31, "<Add>", true}, {32, "<Subtract>", true}, {33, "<Delete>", true},
        {34, "<No Action>", true}, {35, "<None>", false}, {-1, "<None>", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CqvMaskWidget::actionText(c.code), QLatin1String(c.text));
        const QIcon icon = CqvMaskWidget::actionIcon(c.code);
        EXPECT_EQ(!icon.isNull(), c.icon);
        // Our own pictures are in the resources: each paints something.
        if (c.icon) {
            const QImage picture = icon.pixmap(22, 22).toImage();
            ASSERT_FALSE(picture.isNull());
            // A QIcon that is not null can still render nothing, for example when its file is not
            // found. The scan therefore looks for one pixel with alpha above 0 and stops at the
            // first.
            bool painted = false;
            for (int y = 0; y < picture.height() && !painted; ++y)
                for (int x = 0; x < picture.width() && !painted; ++x) painted = qAlpha(picture.pixel(x, y)) > 0;
            EXPECT_TRUE(painted);
        }
        EXPECT_FALSE(CqvMaskWidget::isMaskName(QLatin1String(c.text)));
    }
    for (const char* name : {"Mask_1", "<none>", "", "<Edit> "}) EXPECT_TRUE(CqvMaskWidget::isMaskName(QLatin1String(name))) << name;
}

TEST_F(MaskWidget, theComboListsGeneralMasksInCaseSensitiveOrderAndNoneAlone)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<const char*, int>> stored;
        QStringList shown;
    };
    // The order is by character code, so "Zed" comes before "alpha" although z is the last letter.
    // The masks with availability 1 and 2 are missing from the result, and the defect marker is
    // missing although its availability is 0.
    const Case cases[] = {
        {"empty list", {}, {"<None>"}},
        {"only the defect marker", {{"_qvQLR_ErrorMarker_9513574682", 0}}, {"<None>"}},
        {"availabilities and order",
            {{"beta", 0}, {"Alpha", 0}, {"zeta", 0}, {"Zed", 0}, {"alpha", 0}, {"forQlr", 1}, {"forIqlr", 2}},
            {"<None>", "Alpha", "Zed", "alpha", "beta", "zeta"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share the one list, so without this a row would also show the masks of the row
        // before it.
        masks().clear();
        for (const auto& [id, availability] : c.stored) masks().insertMask(QLatin1String(id), polygon(availability));
        CqvMaskWidget widget(QStringLiteral("qvScc_1"), QString(), nullptr, true);
        EXPECT_EQ(entries(widget.comboBox()), c.shown);
        EXPECT_EQ(widget.comboBox()->currentIndex(), 0);
        EXPECT_FALSE(widget.editGroup()->isEnabled());
        // The "<None>" row carries code 24 as its data.
        EXPECT_EQ(widget.comboBox()->itemData(0).toInt(), 24);
    }
    // The list follows every change of the mask list.
    CqvMaskWidget widget(QStringLiteral("qvScc_1"), QString(), nullptr, true);
    // The widget already exists here and is not called again before the check, so the new row can
    // only come from its listening to the list.
    masks().insertMask(QStringLiteral("Later"), polygon());
    EXPECT_TRUE(entries(widget.comboBox()).contains(QStringLiteral("Later")));
}

TEST_F(MaskWidget, choosingAMaskOrNoneReportsTheChoiceOnceAndSwitchesTheEditActions)
{
    masks().insertMask(QStringLiteral("Mask_1"), polygon());
    masks().insertMask(QStringLiteral("Mask_2"), polygon());
    CqvMaskWidget widget(QStringLiteral("qvScc_2"), QString(), nullptr, true);
    widget.show();
    // The spies are created after construction and show, so signals from setting the widget up are
    // not counted.
    QSignalSpy actions(&widget, &CqvMaskWidget::signalRegisterFilterAction);
    QSignalSpy ids(&widget, &CqvMaskWidget::signalSetMaskID);

    choose(widget, QStringLiteral("Mask_2"));
    ASSERT_EQ(actions.count(), 1);
    // With code 23 the first argument is the ID of the chosen mask. With the codes of the menu
    // actions it is the name the widget was constructed with, as in "qvScc_1|25".
    EXPECT_EQ(args(actions, 0), QStringLiteral("Mask_2|23"));
    ASSERT_EQ(ids.count(), 1);
    EXPECT_EQ(ids[0][0].toString(), QStringLiteral("Mask_2"));
    EXPECT_EQ(widget.currentMaskId(), QStringLiteral("Mask_2"));
    EXPECT_TRUE(widget.editGroup()->isEnabled());

    // The same mask again, as an announcement from the panel does it: nothing.
    widget.slotSetMaskID(QStringLiteral("Mask_2"));
    EXPECT_EQ(actions.count(), 1);
    EXPECT_EQ(ids.count(), 1);

    choose(widget, QStringLiteral("<None>"));
    ASSERT_EQ(actions.count(), 2);
    // The row text "<None>" is never passed on as an ID; no mask is reported as the empty string,
    // in both signals.
    EXPECT_EQ(args(actions, 1), QStringLiteral("|23"));
    ASSERT_EQ(ids.count(), 2);
    EXPECT_EQ(ids[1][0].toString(), QString());
    EXPECT_TRUE(widget.currentMaskId().isEmpty());
    EXPECT_FALSE(widget.editGroup()->isEnabled());

    // An ID the list does not hold is ignored.
    widget.slotSetMaskID(QStringLiteral("nowhere"));
    EXPECT_EQ(widget.comboBox()->currentIndex(), 0);
}

TEST_F(MaskWidget, aNewPolygonMaskFirstUnchoosesTheMaskThenBecomesTheButtonsDefault)
{
    // Starting from a path mask puts the default at 26, so the later change to 25 is visible.
    masks().insertMask(QStringLiteral("Mask_1"), path());
    CqvMaskWidget widget(QStringLiteral("qvScc_1"), QStringLiteral("Mask_1"), nullptr, true);
    widget.show();
    EXPECT_EQ(widget.comboBox()->currentText(), QStringLiteral("Mask_1"));
    EXPECT_EQ(widget.modeButton()->defaultAction(), action(widget, 26)) << "a path mask is chosen";
    QSignalSpy actions(&widget, &CqvMaskWidget::signalRegisterFilterAction);
    QSignalSpy ids(&widget, &CqvMaskWidget::signalSetMaskID);

    action(widget, 25)->trigger();
    // One trigger sends two reports, and their order matters to a listener: first the mask is
    // unchosen with code 23, then the new polygon is requested with code 25. The other order would
    // unchoose while the new mask is already being made.
    ASSERT_EQ(actions.count(), 2);
    EXPECT_EQ(args(actions, 0), QStringLiteral("|23"));
    EXPECT_EQ(args(actions, 1), QStringLiteral("qvScc_1|25"));
    ASSERT_EQ(ids.count(), 1);
    EXPECT_TRUE(ids[0][0].toString().isEmpty());
    EXPECT_EQ(widget.modeButton()->defaultAction(), action(widget, 25));

    // A plain click on the button repeats it.
    QTest::mouseClick(widget.modeButton(), Qt::LeftButton);
    // Three and not four: the combo box is already at "<None>", so the click has no mask to
    // unchoose and sends the action alone.
    ASSERT_EQ(actions.count(), 3);
    EXPECT_EQ(args(actions, 2), QStringLiteral("qvScc_1|25"));
}

TEST_F(MaskWidget, deleteRefillsTheListAndAMaskThatWentIsUnchosen)
{
    masks().insertMask(QStringLiteral("Mask_1"), polygon());
    masks().insertMask(QStringLiteral("Mask_2"), polygon());
    CqvMaskWidget widget(QStringLiteral("qvScc_3"), QStringLiteral("Mask_1"), nullptr, true);
    QSignalSpy ids(&widget, &CqvMaskWidget::signalSetMaskID);
    // The preview area removes the mask when it hears the delete action.
    QObject::connect(&widget, &CqvMaskWidget::signalRegisterFilterAction, &widget, [](QString, int code) {
        if (code == 33) masks().removeMask(QStringLiteral("Mask_1"));
    });
    // Slots run in the order they were connected, so the mask is already removed when this spy
    // records the delete. An action sent from inside the removal would stand before it at index 0.
    QSignalSpy actions(&widget, &CqvMaskWidget::signalRegisterFilterAction);
    action(widget, 33)->trigger();
    // The number of reports is left open; the test fixes only that the delete comes first and,
    // below, that the last ID sent is empty.
    ASSERT_GE(actions.count(), 1);
    EXPECT_EQ(args(actions, 0), QStringLiteral("qvScc_3|33"));
    EXPECT_EQ(entries(widget.comboBox()), QStringList({"<None>", "Mask_2"}));
    EXPECT_EQ(widget.comboBox()->currentIndex(), 0);
    ASSERT_GE(ids.count(), 1);
    EXPECT_TRUE(ids.last()[0].toString().isEmpty());
    EXPECT_FALSE(widget.editGroup()->isEnabled());
    // The ID is kept for a mask that comes back under it.
    EXPECT_EQ(widget.currentMaskId(), QStringLiteral("Mask_1"));
}

TEST_F(MaskWidget, anActionTextShownAsMaskTriggersThatAction)
{
    masks().insertMask(QStringLiteral("Mask_1"), polygon());
    CqvMaskWidget widget(QStringLiteral("qvScc_1"), QStringLiteral("Mask_1"), nullptr, true);
    QSignalSpy actions(&widget, &CqvMaskWidget::signalRegisterFilterAction);
    // The text goes through the same entry as a mask ID. Because "<Edit>" is an action text, it is
    // reported with the widget's name and code 28 instead of being looked up as a mask.
    widget.slotShowMask(QStringLiteral("<Edit>"));
    ASSERT_EQ(actions.count(), 1);
    EXPECT_EQ(args(actions, 0), QStringLiteral("qvScc_1|28"));
    // "<No Action>" leaves the edit actions as they are, any other unknown text disables them.
    widget.slotShowMask(QStringLiteral("<No Action>"));
    EXPECT_TRUE(widget.editGroup()->isEnabled());
    widget.slotShowMask(QStringLiteral("gone"));
    EXPECT_FALSE(widget.editGroup()->isEnabled());
}

TEST_F(MaskWidget, theDefaultActionFollowsTheKindOfTheChosenMaskWhereTheWidgetOffersIt)
{
    masks().insertMask(QStringLiteral("APath"), path());
    masks().insertMask(QStringLiteral("BPolygon"), polygon());
    struct Case
    {
        const char* name;
        bool withPaths;
        const char* chosen;
        int defaultCode;
    };
    // In the last row a path mask is chosen but the widget has no action 26 to offer, so the
    // default stays at the polygon action 25.
    const Case cases[] = {{"path with path masks", true, "APath", 26}, {"polygon", true, "BPolygon", 25},
        {"path without path masks", false, "APath", 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CqvMaskWidget widget(QStringLiteral("qvScc_1"), QString(), nullptr, c.withPaths);
        widget.show();
        EXPECT_EQ(action(widget, 26) != nullptr, c.withPaths);
        // The menu order: the new-mask actions, then the six edits.
        QList<int> order;
        for (QAction* a : widget.modeButton()->actions()) order << a->data().toInt();
        // Codes 27 and 34 have a text and an icon in the table but no action on this button.
        // Without path masks only 26 drops out; the rest keeps its order.
        EXPECT_EQ(order, c.withPaths ? QList<int>({25, 26, 28, 29, 30, 31, 32, 33}) : QList<int>({25, 28, 29, 30, 31, 32, 33}));
        // Puts the default at 25 first, so in the "APath" row the choice itself has to move it to
        // 26.
        if (c.withPaths) action(widget, 25)->trigger();
        choose(widget, QLatin1String(c.chosen));
        EXPECT_EQ(widget.modeButton()->defaultAction()->data().toInt(), c.defaultCode);
    }
}

TEST_F(MaskWidget, thePanelHearsTheChoiceAndTheActionsAndAnnouncesMasks)
{
    masks().insertMask(QStringLiteral("Mask_1"), polygon());
    masks().insertMask(QStringLiteral("Mask_2"), polygon());
    // Declared before the widget and so destroyed after it; the widget never holds a panel that is
    // gone.
    CqvPanelStandIn panel;
    CqvMaskWidget widget(QStringLiteral("qvScc_1"), QString(), &panel, true);
    widget.show();
    QSignalSpy forwarded(&panel, &CqvPanelStandIn::signalRegisterFilterAction);
    choose(widget, QStringLiteral("Mask_1"));
    EXPECT_EQ(panel.maskId, QStringLiteral("Mask_1"));
    // The test makes no connection itself. Passing the panel to the constructor is enough to link
    // the choice, the actions and the announcements.
    ASSERT_EQ(forwarded.count(), 1);
    EXPECT_EQ(forwarded[0][0].toString(), QStringLiteral("Mask_1"));
    EXPECT_EQ(forwarded[0][1].toInt(), 23);
    // An undo in the panel brings another mask back.
    panel.showMask(QStringLiteral("Mask_2"));
    EXPECT_EQ(widget.comboBox()->currentText(), QStringLiteral("Mask_2"));
    EXPECT_EQ(widget.currentMaskId(), QStringLiteral("Mask_2"));
}

// The row with its menu open, for a person to look at.
TEST_F(MaskWidget, rendersTheRowWithItsMenuOpen)
{
    masks().insertMask(QStringLiteral("Mask_1"), polygon());
    masks().insertMask(QStringLiteral("Sky"), path());
    QWidget frame;
    frame.setStyleSheet(QStringLiteral("QWidget { background: #ececec; }"));
    // The frame is the parent and deletes the widget, so there is no delete here. The sizes leave
    // a margin of 8 all round: 8 + 405 + 8 = 421 and 8 + 32 + 8 = 48.
    auto* widget = new CqvMaskWidget(QStringLiteral("qvScc_1"), QStringLiteral("Sky"), nullptr, true, &frame);
    widget->move(8, 8);
    widget->resize(405, 32);
    frame.resize(421, 48);
    frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    QMenu menu;
    menu.addActions(widget->modeButton()->actions());
    menu.setActiveAction(widget->modeButton()->defaultAction());
    // popup() returns at once, so the test can go on and grab the open menu; exec() would wait
    // until the menu is closed.
    menu.popup(widget->modeButton()->mapToGlobal(QPoint(0, widget->modeButton()->height())));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QPixmap row = frame.grab();
    const QPixmap popup = menu.grab();
    // Below, every action's picture at 32 pixels, and the mode button's own.
    constexpr int kIcon = 32, kGap = 6;
    const int menuBottom = 8 + widget->modeButton()->height() + popup.height();
    // Below the menu there is room for a gap, the icon row and another gap: 6 + 32 + 6 = 44
    // pixels. The width is that of the wider part, as the menu starts 8 pixels in.
    QPixmap picture(std::max(row.width(), 8 + popup.width()), menuBottom + 2 * kGap + kIcon);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, row);
    painter.drawPixmap(8, 8 + widget->modeButton()->height(), popup);
    int x = 8;
    // Each picture takes 32 + 6 = 38 pixels, so after ten codes x is 8 + 380 = 388. The mode
    // button's picture then ends at 420, just inside a row 421 pixels wide.
    for (int code = 25; code <= 34; ++code, x += kIcon + kGap)
        painter.drawPixmap(x, menuBottom + kGap, CqvMaskWidget::actionIcon(code).pixmap(kIcon, kIcon));
    painter.drawPixmap(x, menuBottom + kGap, QIcon(QStringLiteral(":/QV8_items/Buttons/selection.svg")).pixmap(kIcon, kIcon));
    // The painter must let go of the pixmap before it is saved.
    painter.end();
    const QString folder = QStringLiteral(QV_SCREENS_DIR "/../renders/masks-1");
    // QPixmap::save does not create missing folders, so without this the save would fail on a
    // fresh tree.
    QDir().mkpath(folder);
    EXPECT_TRUE(picture.save(folder + QStringLiteral("/mask-widget.png")));
    menu.close();
}

#include "tst_MaskWidget.moc"
