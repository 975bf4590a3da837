/*
 * Drives the light table's thumbnail panel with simulated clicks, keys and directly emitted
 * signals, then checks both what the panel shows and what the controller holds. Each fixture test
 * gets its own picture folder and a newly built panel, but the controller comes from a static
 * accessor and keeps its preview mode, sort type and favourite folders from one test to the next.
 * Several tests therefore undo at their end what they stored there. Animations are brought to
 * their end through the time line helper before the final state is checked.
 */
#include "LightTable/qvZRXDirectoryGraphicsObj.h"
#include "LightTable/qvZRXDirectoryGraphicsView.h"
#include "LightTable/qvZRXDirectoryModel.h"
#include "LightTable/qvZRXModeButton.h"
#include "LightTable/qvZRXThumbnailGraphicsView.h"
#include "LightTable/qvZRXThumbnailTableView.h"
#include "LightTable/qvZRXThumbnailWidget.h"
#include "Widgets/qvFadeoutWidget.h"

#include "Dialog/qvGuiHelpers.h"
#include "qvTestLightTableFolder.h"
#include "qvTestEnv.h"
#include "qvTestTimeLines.h"
#include "qvUntranslatedTexts.h"

#include <QtCore/QPointer>
#include <QtCore/QTimeLine>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QToolButton>

namespace {

class ZRXThumbnailWidget : public ::testing::Test
{
protected:
    // The mode is set before the panel is built, because a new panel takes over the mode the
    // controller holds. A failed ASSERT here makes gtest skip the test body, though TearDown still
    // runs.
    void SetUp() override
    {
        CqvTestLightTableFolder::controller().setPreviewMode(0);
        m_panel.reset(new CqvZRXThumbnailWidget);
        m_panel->resize(894, 400);
        m_panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_panel.get()));
    }
    // The model belongs to the controller and outlives the panel, so its view pointer is cleared
    // as well. gtest also runs this after a fatal failure in a test body. Resetting an already
    // empty m_panel does nothing, which lets a test drop the panel early.
    void TearDown() override
    {
        m_panel.reset();
        CqvTestLightTableFolder::controller().thumbnailModel()->setView(nullptr);
    }
    template <class T>
    T* child(const char* name) const
    {
        // Matches both object name and type. A miss records a non-fatal failure and still returns
        // null, so a caller that dereferences the result needs an ASSERT of its own.
        T* found = m_panel->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void saveScreen(const char* name) const
    {
        // QPixmap::save creates no folders, hence the mkpath first. The picture is compared with
        // nothing: only a failed write fails the test.
        QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
        EXPECT_TRUE(m_panel->grab().save(QStringLiteral(QV_SCREENS_DIR "/%1").arg(QLatin1String(name))));
    }

    // Three pictures lie at the top and one in "sub". The file count test relies on exactly three,
    // and other tests use "sub" as a favourite, so a change here reaches them. Declared before
    // m_panel, the folder is built first and destroyed last.
    CqvTestLightTableFolder m_folder{{QStringLiteral("beach.jpg"), QStringLiteral("city.jpg"),
                                      QStringLiteral("forest.jpg"), QStringLiteral("sub/inner.jpg")}};
    std::unique_ptr<CqvZRXThumbnailWidget> m_panel;
};

} // namespace

TEST_F(ZRXThumbnailWidget, TheFolderBoxListsTheFolderAndAtMostFourParents)
{
    CqvZRXThumbnailController& controller = CqvTestLightTableFolder::controller();
    auto* box = child<CqvZRXDirectoryBackComboBox>("stepBackCBB");
    ASSERT_NE(box, nullptr);
    QDir().mkpath(m_folder.path(QStringLiteral("a/b/c/d/e")));
    struct Case
    {
        QString folder;
        QStringList items;
    };
    // The root has no parent and gives one entry. Five levels down, the folder and four parents
    // fill the box: e, d, c, b, a, with the temporary folder itself no longer listed. From "a" the
    // second entry is the temporary folder, and what follows depends on where the system puts it.
    const Case cases[] = {
        {QStringLiteral("/"), {QStringLiteral("/")}},
        {m_folder.path(QStringLiteral("a/b/c/d/e")),
         {QStringLiteral("e"), QStringLiteral("d"), QStringLiteral("c"), QStringLiteral("b"), QStringLiteral("a")}},
        {m_folder.path(QStringLiteral("a")), {QStringLiteral("a"), QDir(m_folder.path()).dirName()}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(controller.setActDirectory(QDir(c.folder)));
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        // Only the known beginning is compared, since the parents above the temporary folder
        // differ between machines.
        EXPECT_EQ(items.mid(0, c.items.size()), c.items) << c.folder.toStdString();
        // items was filled from the box, so for folders other than the root this holds as long as
        // the box has at most five entries.
        EXPECT_EQ(box->count(), c.folder == QStringLiteral("/") ? 1 : qMin(5, items.size()));
    }
    EXPECT_LE(box->count(), 5);

    // the third item climbs two folders; the box shows the current folder again
    ASSERT_TRUE(controller.setActDirectory(QDir(m_folder.path(QStringLiteral("a/b/c/d/e")))));
    // The popup has to be open for visualRect to give a place that can be clicked.
    box->showPopup();
    QAbstractItemView* list = box->view();
    // Row 2 counts from e = 0, d = 1 to c = 2. The click goes to the viewport, the widget of an
    // item view that receives the mouse.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(2, 0)).center());
    EXPECT_EQ(QDir(controller.actDirectory()).absolutePath(), m_folder.path(QStringLiteral("a/b/c")));
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(box->itemText(0), QStringLiteral("c"));
}

TEST_F(ZRXThumbnailWidget, TheNavigationPopupFadesInBelowItsButtonAndAnyTopBarUseClosesIt)
{
    auto* button = child<QToolButton>("navigationPBN");
    CqvZRXDirectoryNavigationWidget* popup = m_panel->navigationWidget();
    ASSERT_TRUE(button && popup);
    EXPECT_FALSE(popup->isVisible());
    // Checked while the popup is still hidden: its size is settled before the first opening.
    EXPECT_EQ(popup->size(), QSize(380, 220));

    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(popup->isVisible());
    // The button's corner is mapped into the panel so that it can be compared with the popup's
    // position.
    const QRect buttonInPanel(button->mapTo(m_panel.get(), QPoint(0, 0)), button->size());
    // QRect::bottom() is top + height - 1: a button at y 10 with height 20 has bottom 29, which
    // puts the popup at y 39.
    EXPECT_EQ(popup->y(), buttonInPanel.bottom() + 10) << "10 pixels below the button";
    // The popup starts 24 pixels left of the button's centre. A button at x 100 and 30 wide has
    // its centre at 115, so the popup's x is 91.
    EXPECT_EQ(popup->x() + 24, buttonInPanel.left() + buttonInPanel.width() / 2);
    QTimeLine* fade = popup->fadeTimeLine();
    EXPECT_EQ(fade->startFrame(), 70) << "fades in from 0.70";
    EXPECT_EQ(fade->direction(), QTimeLine::Forward);
    NqvTestTimeLines::finish(fade);
    EXPECT_DOUBLE_EQ(popup->opacity(), 1.0);
    EXPECT_GT(CqvTestLightTableFolder::controller().systemDirectoryModel()->rowCount(), 0)
        << "opening lists the drives";
    EXPECT_FALSE(popup->removeButton()->isEnabled()) << "no own folder selected";

    // the sort box closes it, fading out
    auto* sort = child<CqvComboBox>("sortCBB");
    // QComboBox emits activated for a choice made by the user, so emitting it stands for picking
    // the third entry without opening the list. The index arrives as sort type 2 in the proxy
    // model below.
    emit sort->activated(2);
    EXPECT_EQ(fade->direction(), QTimeLine::Backward);
    NqvTestTimeLines::finish(fade);
    EXPECT_FALSE(popup->isVisible());
    // The time line only runs back to its start frame 70, yet the opacity ends at 0.0: the end of
    // the fade does more than apply its last frame.
    EXPECT_DOUBLE_EQ(popup->opacity(), 0.0);
    EXPECT_EQ(CqvTestLightTableFolder::controller().thumbnailProxyModel()->sortType(), 2);
}

TEST_F(ZRXThumbnailWidget, TheViewButtonsSwitchPagesAndWaitForTheFadeOut)
{
    auto* grid = child<CqvZRXModeButton>("thumbnailViewPBN");
    auto* list = child<CqvZRXModeButton>("listViewPBN");
    auto* stack = child<QStackedWidget>("previewModeStackWidget");
    ASSERT_TRUE(grid && list && stack);
    // The spy has to exist before the first click, as it records only what is emitted after its
    // construction.
    QSignalSpy activated(m_panel->viewModeGroup(), &CqvZRXModeButtonGroup::signalButtonActivated);
    EXPECT_TRUE(grid->isActive());
    EXPECT_EQ(grid->iconSize(), QSize(18, 18));

    QTest::mouseClick(grid, Qt::LeftButton);
    EXPECT_EQ(activated.count(), 0) << "the active button emits nothing";

    QTest::mouseClick(list, Qt::LeftButton);
    ASSERT_EQ(activated.count(), 1);
    // The signal carries the button's number, which is also the page index and the controller's
    // preview mode: 0 for the grid, 1 for the list.
    EXPECT_EQ(activated.last().at(0).toInt(), 1);
    EXPECT_EQ(stack->currentIndex(), 1);
    EXPECT_EQ(CqvTestLightTableFolder::controller().previewMode(), 1);
    EXPECT_TRUE(list->isActive());
    EXPECT_FALSE(grid->isActive());
    EXPECT_FALSE(grid->isEnabled()) << "both wait for the grid's picture to fade";
    EXPECT_FALSE(list->isEnabled());
    auto* fadeout = m_panel->findChild<CqvFadeoutWidget*>();
    ASSERT_NE(fadeout, nullptr);
    // The fading picture must cover exactly the grid it replaces. The stack's position is added to
    // bring the view's geometry into the panel's coordinates.
    EXPECT_EQ(fadeout->geometry(), m_panel->thumbnailView()->geometry().translated(stack->pos()));
    QSignalSpy faded(fadeout, &CqvFadeoutWidget::signalFadeoutFinished);
    NqvTestTimeLines::finish(fadeout->findChild<QTimeLine*>());
    EXPECT_EQ(faded.count(), 1);
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_TRUE(list->isEnabled());

    // a hidden panel switches without a fade
    m_panel->hide();
    // Nothing fades here, so the buttons must be usable at once; had they been locked to wait for
    // a fade, no end of one would unlock them.
    QTest::mouseClick(grid, Qt::LeftButton);
    EXPECT_EQ(stack->currentIndex(), 0);
    EXPECT_TRUE(grid->isEnabled());
    EXPECT_TRUE(list->isEnabled());
}

TEST_F(ZRXThumbnailWidget, TheFileCountAndTheBarOfPendingLoads)
{
    auto* count = child<QLabel>("numberOfFilesLBL");
    auto* bar = child<QProgressBar>("pendingLoadsPGB");
    ASSERT_TRUE(count && bar);
    EXPECT_EQ(count->text(), QStringLiteral("Number of files: 3")) << "files only, not the folder";

    CqvZRXProcessController& loader = CqvZRXProcessController::instance();
    // One count sent to the bar and what it must then show. value and maximum are compared only
    // when shown is true.
    struct Step
    {
        int pending;
        bool shown;
        int value;
        int maximum;
    };
    // The maximum is the highest count since the last zero, and the value is maximum - pending. 4
    // gives 0 of 4, then 1 gives 3 of 4; 6 exceeds the old maximum and starts again at 0 of 6.
    // Zero hides the bar and forgets the maximum, so 2 gives 0 of 2 rather than 4 of 6.
    const Step steps[] = {{4, true, 0, 4}, {1, true, 3, 4}, {6, true, 0, 6}, {0, false, 0, 1}, {2, true, 0, 2}};
    for (const Step& step : steps) {
        // Emitting the loader's signal by hand sets the count without any picture being loaded.
        emit loader.signalPendingForegroundCountChanged(step.pending);
        EXPECT_EQ(bar->isVisible(), step.shown) << step.pending;
        if (step.shown) {
            EXPECT_EQ(bar->value(), step.value) << step.pending;
            EXPECT_EQ(bar->maximum(), step.maximum) << step.pending;
        }
    }
    emit loader.signalPendingForegroundCountChanged(0);
}

TEST_F(ZRXThumbnailWidget, ScreensOfTheListAndTheNavigation)
{
    CqvZRXThumbnailController& controller = CqvTestLightTableFolder::controller();
    const struct { const char* name; int color; int voting; } marks[] = {
        {"beach.jpg", 1, 4}, {"city.jpg", 4, 1}, {"forest.jpg", 0, 2}};
    for (const auto& mark : marks) {
        // Rows are looked up by file name, because the sort order of the proxy decides where a
        // file stands.
        CqvZRXThumbnailObj* object = CqvTestLightTableFolder::objectAt(CqvTestLightTableFolder::proxyRow(mark.name));
        ASSERT_NE(object, nullptr) << mark.name;
        object->setColor(mark.color);
        object->setVoting(mark.voting);
    }
    QTest::mouseClick(child<CqvZRXModeButton>("listViewPBN"), Qt::LeftButton);
    // The fade has to be over before the grab, or the grid's fading picture would still lie on the
    // list.
    NqvTestTimeLines::finish(m_panel->findChild<CqvFadeoutWidget*>()->findChild<QTimeLine*>());
    m_panel->tableView()->selectionModel()->select(
        m_panel->tableView()->model()->index(CqvTestLightTableFolder::proxyRow("city.jpg"), 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Runs the event loop for a moment, so that pending layout and paint events are handled before
    // the picture is taken.
    QTest::qWait(50);
    saveScreen("lighttable-list.png");

    // two own folders, the second selected
    const QString first = m_folder.path(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkpath(m_folder.path(QStringLiteral("Holidays 2025"))));
    const QString second = m_folder.path(QStringLiteral("Holidays 2025"));
    ASSERT_TRUE(controller.addUserDirectory(QDir(first)));
    ASSERT_TRUE(controller.addUserDirectory(QDir(second)));
    QTest::mouseClick(child<QToolButton>("navigationPBN"), Qt::LeftButton);
    CqvZRXDirectoryNavigationWidget* popup = m_panel->navigationWidget();
    NqvTestTimeLines::finish(popup->fadeTimeLine());
    CqvZRXDirectoryGraphicsView* own = popup->userDirectoryView();
    // The folder added last stands in the last row, so rows - 1 is the second folder. At least two
    // rows are needed for both to be there.
    const int rows = own->model()->rowCount();
    ASSERT_GE(rows, 2);
    QTest::mouseClick(own->viewport(), Qt::LeftButton, {}, own->visualRect(own->model()->index(rows - 1, 0)).center());
    EXPECT_TRUE(popup->removeButton()->isEnabled());
    QTest::qWait(50);
    saveScreen("lighttable-navigation.png");

    // both go again, through the popup's remove button
    QTest::mouseClick(popup->removeButton(), Qt::LeftButton);
    // After the first removal the remaining folder is in the last row and has to be selected anew.
    // Both must go, as the controller would carry them into later tests.
    own->selectionModel()->select(own->model()->index(own->model()->rowCount() - 1, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::mouseClick(popup->removeButton(), Qt::LeftButton);
    EXPECT_FALSE(controller.userDirectories().contains(QDir(first)));
    EXPECT_FALSE(controller.userDirectories().contains(QDir(second)));
}

TEST_F(ZRXThumbnailWidget, ARemovedFavouriteLeavesNoMarkBehind)
{
    CqvZRXThumbnailController& controller = CqvTestLightTableFolder::controller();
    const QString folder = m_folder.path(QStringLiteral("sub"));
    ASSERT_TRUE(controller.addUserDirectory(QDir(folder)));
    QTest::mouseClick(child<QToolButton>("navigationPBN"), Qt::LeftButton);
    CqvZRXDirectoryNavigationWidget* popup = m_panel->navigationWidget();
    NqvTestTimeLines::finish(popup->fadeTimeLine());
    CqvZRXDirectoryGraphicsView* own = popup->userDirectoryView();
    // Compares QDir objects rather than strings, so a different spelling of the same path still
    // matches. The row is searched again after each change of the list; -1 means the folder is
    // absent.
    const auto rowOf = [&]() {
        for (int row = 0; row < own->model()->rowCount(); ++row)
            if (QDir(own->objectAtRow(row)->filePath()) == QDir(folder)) return row;
        return -1;
    };
    const auto clickRow = [&](int row) {
        QTest::mouseClick(own->viewport(), Qt::LeftButton, {}, own->visualRect(own->model()->index(row, 0)).center());
    };
    int row = rowOf();
    ASSERT_GE(row, 0);
    // The new favourite may lie on a later page. The page movement is finished first, so that the
    // row's rectangle is where the click will land.
    own->showLastPage();
    NqvTestTimeLines::finish(own->pageTimeLine());
    clickRow(row);
    // The removal may delete the object. A QPointer then turns null, where a plain pointer would
    // dangle in the check after the removal.
    const QPointer<CqvZRXThumbnailObj> removed = own->objectAtRow(row);
    ASSERT_TRUE(removed && removed->directoryGraphicsObj());
    ASSERT_TRUE(removed->directoryGraphicsObj()->isSelected());
    ASSERT_TRUE(popup->removeButton()->isEnabled());

    QTest::mouseClick(popup->removeButton(), Qt::LeftButton);
    EXPECT_EQ(rowOf(), -1);
    if (removed && removed->directoryGraphicsObj()) EXPECT_FALSE(removed->directoryGraphicsObj()->isSelected());
    EXPECT_FALSE(popup->removeButton()->isEnabled()) << "nothing is selected any more";

    // the folder added again shows as any other, not as chosen
    ASSERT_TRUE(controller.addUserDirectory(QDir(folder)));
    row = rowOf();
    ASSERT_GE(row, 0);
    // repaint() paints at once, while update() would only queue it, so the checks and the saved
    // picture follow a completed paint.
    own->viewport()->repaint();
    CqvZRXThumbnailObj* again = own->objectAtRow(row);
    ASSERT_TRUE(again->directoryGraphicsObj());
    EXPECT_FALSE(again->directoryGraphicsObj()->isSelected());
    EXPECT_FALSE(popup->removeButton()->isEnabled());
    saveScreen("lighttable-favourite-added-again.png");
    // The slot removes whatever is selected, so the folder is selected first. This also takes it
    // out of the shared favourites.
    own->selectionModel()->select(own->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    controller.slotRemoveSelectedUserDirectories();
    EXPECT_EQ(rowOf(), -1);
}

TEST_F(ZRXThumbnailWidget, AStoredListModeAndSortComeBackWithTheNextPanel)
{
    CqvZRXThumbnailController& controller = CqvTestLightTableFolder::controller();
    // The fixture's panel goes first, so that mode and sort type are stored while no panel exists
    // and the next one can only get them from the controller.
    m_panel.reset();
    controller.setPreviewMode(1);
    controller.setSortType(3);
    CqvZRXThumbnailWidget panel;
    EXPECT_EQ(panel.previewMode(), 1);
    EXPECT_EQ(panel.findChild<QStackedWidget*>("previewModeStackWidget")->currentIndex(), 1);
    EXPECT_TRUE(panel.findChild<CqvZRXModeButton*>("listViewPBN")->isActive());
    EXPECT_TRUE(panel.findChild<CqvZRXModeButton*>("listViewPBN")->isEnabled()) << "no fade while hidden";
    EXPECT_EQ(panel.findChild<CqvComboBox*>("sortCBB")->currentText(), QStringLiteral("Color"));
    EXPECT_EQ(controller.thumbnailProxyModel()->sortType(), 3);
    EXPECT_GE(panel.topBarSizeHint().width(), 600) << "the top bar's controls side by side";
    // SetUp resets the preview mode but not the sort type, so without this the colour sorting
    // would carry over into later tests.
    controller.setPreviewMode(0);
    controller.setSortType(0);
}

// In German the panel and its folder navigation show no text the German file translates and the
// panel leaves in English, nor one asked for under a context the file lacks: the texts handed to
// the form's helpers were once never seen by lupdate.
TEST(ZRXThumbnailWidgetLanguage, thePanelAndItsFolderNavigationSpeakGerman)
{
    // Installed before the panel exists, because texts are looked up while widgets are being
    // built. That is why this test does without the fixture. The recorder is declared outside the
    // inner block and so outlives the panel.
    NqvUntranslatedTexts::CqvLookupRecorder recorder("DE", QStringLiteral("qt_de.qm"));
    QCoreApplication::installTranslator(&recorder);
    translateQApp(42);
    {
        CqvTestLightTableFolder folder {{QStringLiteral("beach.jpg")}};
        CqvTestLightTableFolder::controller().setPreviewMode(0);
        CqvZRXThumbnailWidget panel;
        panel.resize(894, 400);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        NqvUntranslatedTexts::CqvShownTexts texts(NqvUntranslatedTexts::translatedSources("DE"), &recorder);
        // the list's column titles are the shared thumbnail model's, made once per process in the
        // language of that moment, which an earlier test of this program may have set
        texts.leaveOut(QStringLiteral("treeView"));
        texts.walk(&panel);
        // The popup has not been opened here and is walked separately. It is recognised by its
        // class name through the meta object.
        for (QWidget* navigation : panel.findChildren<QWidget*>())
            if (navigation->inherits("CqvZRXDirectoryNavigationWidget")) texts.walk(navigation);
        // Guards the result below: a walk that met no texts would also report no findings.
        EXPECT_GT(texts.textCount(), 10);
        const QStringList found = texts.findings();
        EXPECT_TRUE(found.isEmpty()) << found.size() << " texts shown in English:\n"
                                     << found.join(QLatin1Char('\n')).toStdString();
        // Without the fixture there is no TearDown, so the shared model's view pointer is cleared
        // here.
        panel.close();
        CqvTestLightTableFolder::controller().thumbnailModel()->setView(nullptr);
    }
    QCoreApplication::removeTranslator(&recorder);
    translateQApp(31);
}

TEST_F(ZRXThumbnailWidget, OnlyTheFavouritesStripTakesMinusAndDeleteForRemoval)
{
    CqvZRXThumbnailController& controller = CqvTestLightTableFolder::controller();
    const QString folder = m_folder.path(QStringLiteral("sub"));
    ASSERT_TRUE(controller.addUserDirectory(QDir(folder)));
    QTest::mouseClick(child<QToolButton>("navigationPBN"), Qt::LeftButton);
    CqvZRXDirectoryNavigationWidget* popup = m_panel->navigationWidget();
    NqvTestTimeLines::finish(popup->fadeTimeLine());
    CqvZRXDirectoryGraphicsView* own = popup->userDirectoryView();
    CqvZRXDirectoryGraphicsView* system = popup->systemDirectoryView();
    // ClearAndSelect leaves the folder's row as the only selected one, so a removal can hit
    // nothing else. False means that the folder is not in the strip.
    const auto select = [&]() {
        for (int row = 0; row < own->model()->rowCount(); ++row) {
            if (QDir(own->objectAtRow(row)->filePath()) != QDir(folder)) continue;
            own->selectionModel()->select(own->model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            return true;
        }
        return false;
    };
    // Puts the folder back if an earlier call removed it, selects it, sends the key and tells
    // whether it is gone. Each call thus starts from the same state: after Minus has removed the
    // folder, the Delete call adds it again first.
    const auto removedBy = [&](QWidget* strip, Qt::Key key) {
        if (!controller.userDirectories().contains(QDir(folder))) EXPECT_TRUE(controller.addUserDirectory(QDir(folder)));
        EXPECT_TRUE(select());
        QTest::keyClick(strip, key);
        return !controller.userDirectories().contains(QDir(folder));
    };
    // The favourite is selected while the key goes to the other strip. An ignored key travels on
    // to the parent widgets, so the folder's survival shows that none of them removes it either.
    EXPECT_FALSE(removedBy(system->viewport(), Qt::Key_Minus)) << "the system folders' strip has no keys of its own";
    EXPECT_FALSE(removedBy(system->viewport(), Qt::Key_Delete));
    EXPECT_TRUE(removedBy(own->viewport(), Qt::Key_Minus));
    EXPECT_TRUE(removedBy(own->viewport(), Qt::Key_Delete));
}

TEST_F(ZRXThumbnailWidget, ThePlusKeyOnTheFavouritesStripAddsTheFolderChosenInTheBrowser)
{
    CqvZRXThumbnailController& controller = CqvTestLightTableFolder::controller();
    const QString folder = m_folder.path(QStringLiteral("sub"));
    QTest::mouseClick(child<QToolButton>("navigationPBN"), Qt::LeftButton);
    CqvZRXDirectoryNavigationWidget* popup = m_panel->navigationWidget();
    NqvTestTimeLines::finish(popup->fadeTimeLine());
    CqvZRXDirectoryGraphicsView* own = popup->userDirectoryView();
    // the favourite goes through the strip's own removal, so that no earlier case leaves it
    const auto removeFavourite = [&] {
        // Leaves the loop right after the removal, since the row count has changed by then. Does
        // nothing when the folder is not listed, so it can be called at any time while the strip
        // exists.
        for (int row = 0; row < own->model()->rowCount(); ++row) {
            if (QDir(own->objectAtRow(row)->filePath()) != QDir(folder)) continue;
            own->selectionModel()->select(own->model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            QTest::keyClick(own->viewport(), Qt::Key_Minus);
            return;
        }
    };
    removeFavourite();
    ASSERT_FALSE(controller.userDirectories().contains(QDir(folder)));
    QSignalSpy added(&controller, &CqvZRXThumbnailController::signalDirectoryAddedByUser);
    bool browserShown = false;
    // Queued before the key is pressed, because the modal browser holds up keyClick until it is
    // closed. The timer fires inside the browser's own event loop and operates it from there.
    QTimer::singleShot(0, [&] {
        QFileDialog* browser = nullptr;
        // The cast gives null for any other modal widget, so the wait goes on until a file dialog
        // is the active one or the time is up.
        if (!QTest::qWaitFor([&] { return (browser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) != nullptr; },
                NqvTestEnv::kPatienceMs)) {
            ADD_FAILURE() << "no folder browser came up";
            return;
        }
        browserShown = true;
        browser->selectFile(folder);
        // accept() is protected in QFileDialog, so it is called by name through the meta object.
        QMetaObject::invokeMethod(browser, "accept");
    });
    QTest::keyClick(own->viewport(), Qt::Key_Plus);
    EXPECT_TRUE(browserShown);
    EXPECT_EQ(added.count(), 1);
    EXPECT_TRUE(controller.userDirectories().contains(QDir(folder)));
    // Takes the folder out of the shared favourites again for the tests that follow.
    removeFavourite();
}
