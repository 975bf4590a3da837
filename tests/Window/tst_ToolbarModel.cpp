/*
 * Checks how a flat list model of tool bar objects and the proxy over it behave together. Rows go
 * into the model as actions or widgets, and separators are kept as marks on row numbers, not as
 * rows. The proxy drops hidden rows, so its row numbers can differ from the model's. The tests
 * change the model or the actions themselves and then compare both sides. The objects are created
 * outside the model, so each test also depends on who deletes them and when.
 */
#include "Window/qvToolbarModel.h"
#include "Window/qvToolbarProxyModel.h"

#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidgetAction>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {
struct SqvFilledModel
{
    // The proxy is attached after the first rows exist. Rows a test adds later reach it through
    // the model's own notifications.
    explicit SqvFilledModel(int count)
    {
        for (int i = 0; i < count; ++i) {
            actions.push_back(std::make_unique<QAction>(QStringLiteral("a%1").arg(i), nullptr));
            model.addAction(actions.back().get());
        }
        proxy.setSourceModel(&model);
    }
    QAction* at(int i) { return actions.at(size_t(i)).get(); }
    // Declared before the model and the proxy, so destroyed after them: at teardown no action dies
    // while the model still lists it.
    std::vector<std::unique_ptr<QAction>> actions;
    CqvToolbarModel model;
    CqvToolbarProxyModel proxy;
};
} // namespace

TEST(ToolbarModel, rowsAreUniqueAndIndexesOutsideTheListAreInvalid)
{
    CqvToolbarModel empty;
    EXPECT_EQ(empty.rowCount(), 0);
    EXPECT_FALSE(empty.index(0, 0).isValid());
    // A separator marks the last row present. With no rows there is nothing to mark, so the call
    // leaves no trace.
    empty.addSeparator();
    EXPECT_TRUE(empty.separatorRows().isEmpty());

    SqvFilledModel filled(2);
    EXPECT_FALSE(filled.model.addObject(filled.at(0)));
    EXPECT_EQ(filled.model.rowCount(), 2);
    EXPECT_FALSE(filled.model.index(2, 0).isValid());
    EXPECT_FALSE(filled.model.index(0, 1).isValid());
    EXPECT_EQ(filled.model.index(1, 0).internalPointer(), filled.at(1));
    // A row has no children; a nonzero count here would make the list a tree.
    EXPECT_EQ(filled.model.rowCount(filled.model.index(0, 0)), 0);
    filled.model.addSeparator();
    filled.model.addSeparator();
    // Both calls mark the same last row, 1, and the mark is kept once.
    EXPECT_EQ(filled.model.separatorRows(), QList<int> {1});
}

TEST(ToolbarModel, separatorMarksFollowTheirItemsThroughRemovals)
{
    struct Case { QList<int> marks; int removed; QList<int> expected; };
    const Case cases[] = {
        {{2}, 0, {1}},        // a row before the mark: same item, row one less
        {{1, 2}, 2, {1}},     // the marked row itself: its mark merges with the one before
        {{2}, 2, {1}},        // the marked row itself: the mark moves to the row before
        {{0}, 0, {-1}},       // row 0 marked: -1, never drawn
        {{1}, 3, {1}},        // a row after the mark: nothing moves
    };
    for (const auto& c : cases) {
        SqvFilledModel filled(0);
        for (int i = 0; i < 4; ++i) {
            filled.actions.push_back(std::make_unique<QAction>(QStringLiteral("a%1").arg(i), nullptr));
            filled.model.addAction(filled.at(i));
            // The mark falls on the row just added, so this must run inside the loop. After it,
            // every mark would land on row 3.
            if (c.marks.contains(i)) filled.model.addSeparator();
        }
        filled.model.removeObject(filled.at(c.removed));
        EXPECT_EQ(filled.model.separatorRows(), c.expected) << c.removed;
        EXPECT_EQ(filled.model.rowCount(), 3);
    }
    // a destroyed object leaves like a removed one
    SqvFilledModel filled(3);
    // Erasing the pointer deletes a1 without any call to the model. The vector and the model both
    // close the gap, so index 1 means a2 in each.
    filled.actions.erase(filled.actions.begin() + 1);
    EXPECT_EQ(filled.model.rowCount(), 2);
    EXPECT_EQ(filled.model.index(1, 0).internalPointer(), filled.at(1));
}

TEST(ToolbarModel, hiddenActionsLeaveTheViewKeepTheirPlaceAndTheirSeparatorIsNotDrawn)
{
    SqvFilledModel filled(3);
    filled.model.addSeparator(); // below a2
    // Not in the actions list; its parent a0 deletes it.
    QAction* hiddenFromStart = new QAction(QStringLiteral("late"), filled.at(0));
    // Hidden before it is added, so the proxy has to filter it on insertion: four model rows,
    // three proxy rows.
    hiddenFromStart->setVisible(false);
    filled.model.addAction(hiddenFromStart);
    EXPECT_EQ(filled.proxy.rowCount(), 3);

    // Attached after the setup, so it counts only the changes that follow.
    QSignalSpy visibility(&filled.model, &CqvToolbarModel::signalObjectVisibilityChanged);
    filled.at(2)->setVisible(false);
    EXPECT_EQ(visibility.count(), 1);
    EXPECT_EQ(filled.model.rowCount(), 4);
    EXPECT_EQ(filled.proxy.rowCount(), 2);
    // The mark sits on the hidden a2, model row 2. Proxy row 1 is a1, which must not inherit it.
    EXPECT_FALSE(filled.proxy.hasSeparatorAfter(1));
    filled.at(2)->setVisible(true);
    EXPECT_EQ(filled.proxy.rowCount(), 3);
    EXPECT_EQ(filled.proxy.mapToSource(filled.proxy.index(2, 0)).internalPointer(), filled.at(2));
    EXPECT_TRUE(filled.proxy.hasSeparatorAfter(2));
    // Row 7 is past the proxy's three rows; the answer is false.
    EXPECT_FALSE(filled.proxy.hasSeparatorAfter(7));

    // a refill by the host tool bar is quiet
    filled.model.setSuppressVisibilitySignal(true);
    filled.at(1)->setVisible(false);
    EXPECT_EQ(visibility.count(), 2); // the hide and the show before, nothing more
    // Only the signal is held back, the filter still works: a1 and the late action are out, a0 and
    // a2 remain.
    EXPECT_EQ(filled.proxy.rowCount(), 2);
}

TEST(ToolbarModel, toolButtonsAreFoundHiddenThroughTheirActionAndDeletedByClear)
{
    QObject owner;
    QAction shared(QStringLiteral("shared"), nullptr);
    CqvToolbarModel model;
    CqvToolbarProxyModel proxy;
    proxy.setSourceModel(&model);
    // The QPointer turns null when the button is deleted, which is how the effect of clear() is
    // seen below.
    QPointer<QToolButton> button = new QToolButton;
    button->setObjectName(QStringLiteral("doc_crop_TBN"));
    button->addAction(&shared);
    QWidgetAction* holder = model.addWidget(button, &owner);
    // The same action is now a row of its own besides being attached to the button, so the model
    // has two rows.
    model.addAction(&shared);
    EXPECT_EQ(model.toolButtonForAction(&shared), button.data());
    EXPECT_EQ(model.toolButtonByName(QStringLiteral("doc_crop_TBN")), button.data());
    EXPECT_EQ(model.toolButtonByName(QStringLiteral("nothing")), nullptr);
    holder->setVisible(false);
    EXPECT_FALSE(model.isObjectVisible(button));
    EXPECT_EQ(proxy.rowCount(), 1);
    holder->setVisible(true);
    EXPECT_EQ(proxy.rowCount(), 2);

    model.setActionsEnabled(false, {});
    EXPECT_FALSE(shared.isEnabled());
    EXPECT_TRUE(button->isEnabled()); // tool-button rows are left alone
    // An action listed in the second argument is not enabled: shared stays disabled, as the call
    // before left it.
    model.setActionsEnabled(true, {&shared});
    EXPECT_FALSE(shared.isEnabled());

    model.clear();
    EXPECT_TRUE(button.isNull());
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(holder->parent(), &owner); // the holder stays with its owner
}
