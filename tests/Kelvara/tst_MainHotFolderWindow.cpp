#include "Base/qvParameterSet.h"
#include "Base/qvPreferences.h"
#include "Base/qvSystem.h"
#include "Files/qvProcessedDatabaseT.h"
#include "Window/qvAboutDialog.h"
#include "Window/qvWindowGeometryStore.h"
#include "OptionsDialog/qvRenameOptions.h"
#include "Dialog/qvTabber.h"
#include "Kelvara/qvAnimatedTabWidget.h"
#include "Kelvara/qvFinishedHotFolderProcess.h"
#include "Kelvara/qvFinishedHotFolderProcessModel.h"
#include "Kelvara/qvFinishedHotFolderProcessTreeView.h"
#include "Kelvara/qvHotFolder.h"
#include "Kelvara/qvHotFolderController.h"
#include "Kelvara/qvHotFolderModel.h"
#include "Kelvara/qvHotFolderOptions.h"
#include "Kelvara/qvHotFolderTableView.h"
#include "Kelvara/qvMainHotFolderInterface.h"
#include "Kelvara/qvMainHotFolderWindow.h"
#include "LightTable/qvImageFrame.h"
#include "Kelvara/qvModelHeaderCheck.h"
#include "Kelvara/qvRunningHotFolderProcess.h"
#include "Kelvara/qvRunningHotFolderProcessModel.h"
#include "Kelvara/qvRunningHotFolderProcessTreeView.h"
#include "Kelvara/qvXMLHotFolder.h"
#include "OptionsDialog/qvFilterInterfaceOptions.h"
#include "../Dialog/qvModalDriver.h"
#include "qvKelvaraFixtures.h"
#include "qvKelvaraWindowFixture.h"

#include "Widgets/qvFadeoutWidget.h"
#include "qvWindowAtRest.h"
#include "qvTestEnv.h"
#include "qvTestTimeLines.h"
#include <QtCore/QBuffer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtCore/QTimeLine>
#include <QtCore/QTranslator>
#include <QtGui/QCursor>
#include <QtGui/QPainter>
#include <QtGui/QWheelEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

// the pictures for a person to look at, beside the other screens of the build
#define QV_KELVARA_SCREENS QV_TEST_DATA_DIR "/../../build/screens"

namespace {
// Calls `seen` whenever `watched` gets an event of `type`, before the object handles it.
class CqvEventSeen : public QObject
{
public:
    CqvEventSeen(QObject* watched, QEvent::Type type, std::function<void()> seen)
        : mType(type), mSeen(std::move(seen))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == mType) mSeen();
        return false;
    }

private:
    QEvent::Type mType;
    std::function<void()> mSeen;
};

// Runs the application's own event loop (a nested loop would stay ended for good after a quit)
// with the action; true when a quit ended it within `ms`.
bool quitsWithin(const std::function<void()>& action, int ms)
{
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    timeout.start(ms);
    QTimer::singleShot(0, action);
    return QCoreApplication::exec() != 7;
}

void saveScreen(QWidget* widget, const char* name)
{
    QDir().mkpath(QV_KELVARA_SCREENS);
    widget->grab().save(QStringLiteral(QV_KELVARA_SCREENS "/%1.png").arg(QLatin1String(name)));
}

// The main window grabbed at the size the program gives it on a screen that holds it: the
// offscreen screen (800 x 600) keeps it smaller, which leaves the table a row's height.
void saveWindowScreen(QWidget* window, const char* name)
{
    const QSize kept = window->size();
    window->resize(1063, 935);
    saveScreen(window, name);
    window->resize(kept);
}

// Every text in the program's contexts comes back marked, as a stand-in for a real language.
class CqvMarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        for (const char* marked : {"CqvMainHotFolderWindow", "CqvMainHotFolderInterface", "CqvHotFolderModel",
                 "CqvRunningHotFolderProcessModel", "CqvHotFolderTableView"})
            if (qstrcmp(context, marked) == 0) return QStringLiteral("T:") + QString::fromUtf8(source);
        return QString();
    }
};

QByteArray pngBytes(const QColor& colour)
{
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRect(50, 30, 60, 60));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
} // namespace

TEST(MainHotFolderWindow, TheEmptyTableShowsItsGuideUntilTheFirstSave)
{
    SqvKelvaraWindow w;
    CqvHotFolderTableView* table = w.table();
    EXPECT_TRUE(table->isGuideShown());
    ASSERT_EQ(table->guideLines().size(), 13);
    EXPECT_EQ(table->guideTitle(), "First steps for creating a HotFolder");
    EXPECT_EQ(table->guideLines().at(4), "    3: optional: Enter a custom description into the \"Description\" field");
    EXPECT_EQ(table->guideLines().at(6), "                     (created in Varnel) from the \"Frame Settings\" menu");
    EXPECT_EQ(w.find<QPushButton>("details_PBN")->text(), "Hide Details");
    saveWindowScreen(w.window, "kelvara_administration_empty");

    // the first folder of the Add button keeps the guide; a save hides it; removing all shows it again
    QTest::mouseClick(w.find<QPushButton>("add_PBN"), Qt::LeftButton);
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    ASSERT_EQ(controller.hotFolders().size(), 1);
    CqvHotFolder* untitled = controller.hotFolders().first();
    EXPECT_EQ(untitled->name(), "Untitled");
    EXPECT_EQ(untitled->state(), CqvHotFolder::EqvState_New);
    EXPECT_TRUE(table->isGuideShown());
    EXPECT_TRUE(w.find<QLineEdit>("name_LED")->hasFocus() || !w.window->isActiveWindow());
    // a new folder shows neither "<Missing>" nor an error folder
    EXPECT_EQ(w.cell(untitled, 6), "");
    EXPECT_EQ(w.cell(untitled, 8), "");
    QTest::mouseClick(w.find<QPushButton>("add_PBN"), Qt::LeftButton);
    EXPECT_EQ(controller.hotFolders().last()->name(), "Untitled_1");
    EXPECT_FALSE(table->isGuideShown());
    for (CqvHotFolder* folder : controller.hotFolders()) controller.removeHotFolder(folder);
    EXPECT_TRUE(table->isGuideShown());

    SqvHotFolderDirs dirs;
    CqvHotFolder* first = w.add(dirs.general("First"));
    EXPECT_TRUE(table->isGuideShown());
    w.interface->refreshHotFolderTable();
    EXPECT_FALSE(table->isGuideShown());
    controller.removeHotFolder(first);
    delete first;
    delete untitled;
}

TEST(MainHotFolderWindow, SelectionFillsEnablesAndEmptiesTheAttributeTabs)
{
    SqvKelvaraWindow w;
    SqvHotFolderDirs dirs;
    SqvHotFolderGeneralAttributes general = dirs.general("Scans");
    general.description = "Film strips";
    general.priority = 3;
    general.archiveFolder.clear();
    general.errorFolder.clear();
    CqvHotFolder* scans = w.add(general);
    CqvHotFolder* prints = w.add(dirs.general("Prints"));
    SqvHotFolderGeneralAttributes missing = dirs.general("Missing");
    missing.sourceFolder = dirs.root.filePath("not there/deeper");
    // the folder check creates missing folders: a file in the way makes it fail
    QFile(dirs.root.filePath("not there")).open(QIODevice::WriteOnly);
    CqvHotFolder* invalid = w.add(missing);
    ASSERT_TRUE(invalid->hasErrors());

    QWidget* generalTab = w.find<QWidget>("generalTab");
    QPushButton* copy = w.find<QPushButton>("copy_PBN");
    QPushButton* remove = w.find<QPushButton>("remove_PBN");
    EXPECT_FALSE(generalTab->isEnabled());
    EXPECT_FALSE(copy->isEnabled());

    w.select({scans});
    EXPECT_TRUE(generalTab->isEnabled());
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_TRUE(remove->isEnabled());
    EXPECT_EQ(w.find<QLineEdit>("name_LED")->text(), "Scans");
    EXPECT_EQ(w.find<QTextEdit>("description_TED")->toPlainText(), "Film strips");
    EXPECT_EQ(w.find<QComboBox>("priority_CBB")->currentText(), "urgent");
    EXPECT_EQ(w.find<QComboBox>("frameSetting_CBB")->currentText(), "not specified");
    EXPECT_FALSE(w.interface->isChangedMarkSet());
    // an empty archive shows "<Missing>", an empty error folder nothing
    EXPECT_EQ(w.cell(scans, 8), "<Missing>");
    EXPECT_EQ(w.cell(scans, 7), "");
    EXPECT_EQ(w.cell(scans, 6), "out");
    w.find<QCheckBox>("outSize_CBX")->setFocus();
    saveWindowScreen(w.window, "kelvara_administration_three_folders");

    // two selected: tabs disabled and emptied, Copy off, Remove on
    w.select({scans, prints});
    EXPECT_FALSE(generalTab->isEnabled());
    EXPECT_FALSE(w.find<QWidget>("exportTab")->isEnabled());
    EXPECT_EQ(w.find<QLineEdit>("name_LED")->text(), "");
    EXPECT_EQ(w.find<QTextEdit>("description_TED")->toPlainText(), "");
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_TRUE(remove->isEnabled());

    // a started folder is shown, but cannot be edited
    prints->setActive(true, false);
    w.select({prints});
    EXPECT_EQ(w.find<QLineEdit>("name_LED")->text(), "Prints");
    EXPECT_FALSE(generalTab->isEnabled());

    // an invalid folder: red cell, tooltip with the absolute path and one line per error text
    const QModelIndex sourceCell = CqvHotFolderController::instance().hotFolderModel()->index(
        CqvHotFolderController::instance().hotFolderModel()->rowOf(invalid), 5);
    EXPECT_EQ(sourceCell.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    const QString tip = w.cell(invalid, 5, Qt::ToolTipRole);
    EXPECT_TRUE(tip.startsWith("<html><head/><body><p>" + QFileInfo(missing.sourceFolder).absoluteFilePath() + "</p>"))
        << tip.toStdString();
    EXPECT_TRUE(tip.contains("<span style=\" font-weight:600; color:#ff0000;\">HotFolder is not valid:</span>"));
    EXPECT_EQ(tip.count("<br><span style=\" font-weight:600;\">- "), invalid->errorTexts().size());
    // the model answers for a folder's error texts; a valid folder and no folder have none
    CqvHotFolderModel* model = CqvHotFolderController::instance().hotFolderModel();
    EXPECT_EQ(model->errorTexts(invalid), invalid->errorTexts());
    EXPECT_FALSE(model->errorTexts(invalid).isEmpty());
    EXPECT_TRUE(model->errorTexts(prints).isEmpty());
    EXPECT_TRUE(model->errorTexts(nullptr).isEmpty());
    EXPECT_TRUE(tip.endsWith("</body></html>"));
    // a valid folder's tooltip is the plain path
    ASSERT_FALSE(prints->hasErrors());
    EXPECT_EQ(w.cell(prints, 6, Qt::ToolTipRole), QFileInfo(dirs.destination).absoluteFilePath());
}

TEST(MainHotFolderWindow, EditsAreRelayedMarkedAndSavedWithReturn)
{
    SqvKelvaraWindow w;
    SqvHotFolderDirs dirs;
    CqvHotFolder* scans = w.add(dirs.general("Scans"));
    CqvHotFolderController::saveHotFolderFile(*scans);
    w.select({scans});
    QLineEdit* name = w.find<QLineEdit>("name_LED");
    ASSERT_FALSE(w.interface->isChangedMarkSet());

    // the first keystroke marks the edit and renames the folder in the table at once
    name->setFocus();
    name->end(false);
    QTest::keyClick(name, Qt::Key_2);
    EXPECT_TRUE(w.interface->isChangedMarkSet());
    EXPECT_EQ(scans->name(), "Scans2");
    EXPECT_EQ(w.cell(scans, 2), "Scans2");

    // Return in a folder field saves like the General tab's button: the renamed definition is
    // written, the old one removed, the mark cleared
    QSignalSpy saves(w.find<QPushButton>("save_general_PBN"), &QPushButton::clicked);
    QLineEdit* archive = w.find<QLineEdit>("archiveDir_LED");
    QTest::keyClick(archive, Qt::Key_Return);
    EXPECT_EQ(saves.count(), 1);
    EXPECT_FALSE(w.interface->isChangedMarkSet());
    EXPECT_TRUE(QFileInfo::exists(CqvXMLHotFolder::filePath("Scans2")));
    EXPECT_FALSE(QFileInfo::exists(CqvXMLHotFolder::filePath("Scans")));

    // Return in the description adds a line and does not save
    QTextEdit* description = w.find<QTextEdit>("description_TED");
    description->setFocus();
    QTest::keyClicks(description, "a");
    QTest::keyClick(description, Qt::Key_Return);
    QTest::keyClicks(description, "b");
    EXPECT_EQ(description->toPlainText(), "a\nb");
    EXPECT_EQ(saves.count(), 1);
    EXPECT_TRUE(w.interface->isChangedMarkSet());

    // toggling frame finding marks the edit too
    w.interface->clearChangedMark();
    QTest::mouseClick(w.find<QCheckBox>("frameFinding_CBX"), Qt::LeftButton);
    EXPECT_TRUE(w.interface->isChangedMarkSet());

    // an edit that would make the folder invalid is refused and rolled back
    w.interface->clearChangedMark();
    CqvBoxAnswerer answerer;
    QFile(dirs.root.filePath("blocker")).open(QIODevice::WriteOnly);
    w.find<QLineEdit>("destDir_LED")->setText(dirs.root.filePath("blocker") + "/out");
    QTest::mouseClick(w.find<QPushButton>("save_general_PBN"), Qt::LeftButton);
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_TRUE(answerer.texts.first().startsWith("HotFolder has not been changed!|- ")) << answerer.texts.first().toStdString();
    EXPECT_EQ(scans->destinationFolder(), dirs.destination);
    EXPECT_FALSE(scans->hasErrors());
}

TEST(MainHotFolderWindow, MovingAwayFromUnsavedEditsAsksToSaveThem)
{
    SqvKelvaraWindow w;
    SqvHotFolderDirs dirs;
    CqvHotFolder* scans = w.add(dirs.general("Scans"));
    CqvHotFolder* prints = w.add(dirs.general("Prints"));
    w.select({scans});
    w.find<QLineEdit>("name_LED")->setText("Negatives");
    ASSERT_TRUE(w.interface->isChangedMarkSet());
    {
        CqvBoxAnswerer yes(0);
        w.select({prints});
        ASSERT_EQ(yes.texts.size(), 1);
        EXPECT_TRUE(yes.texts.first().startsWith("Uncommitted changes!|You have made changes to the HotFolder Negatives"));
    }
    EXPECT_TRUE(QFileInfo::exists(CqvXMLHotFolder::filePath("Negatives")));
    EXPECT_EQ(w.find<QLineEdit>("name_LED")->text(), "Prints");
    EXPECT_FALSE(w.interface->isChangedMarkSet());
    // without edits nothing is asked
    CqvBoxAnswerer none(1);
    w.select({scans});
    EXPECT_TRUE(none.texts.isEmpty());
}

TEST(MainHotFolderWindow, ExportTabFollowsTheFileTypeAndTheSizeAndResolutionRecords)
{
    SqvKelvaraWindow w;
    // the automatics list is the options dialog's: its order, its names, an icon for every type
    QComboBox* automatics = w.find<QComboBox>("imageAutomatics_CBB");
    const int order[] = {0, 1, 2, 5, 6, 10, 11, 9, 7, 8, 15, 12, 13, 14, 16, 18};
    ASSERT_EQ(automatics->count(), int(std::size(order)));
    EXPECT_EQ(automatics->itemText(0), "<none>");
    for (int row = 0; row < automatics->count(); ++row) {
        EXPECT_EQ(automatics->itemData(row).toInt(), order[row]) << row;
        if (row > 0) {
            EXPECT_EQ(automatics->itemText(row), CqvFilterInterfaceOptions::imageAutomaticsName(unsigned(order[row])));
            EXPECT_FALSE(automatics->itemIcon(row).isNull()) << row;
        }
    }
    QComboBox* type = w.find<QComboBox>("outFileType_CBB");
    QWidget* bits = w.find<QWidget>("exportBitness_CBB");
    QWidget* quality = w.find<QWidget>("exportJpgQuality_SPB");
    QWidget* qualitySlider = w.find<QWidget>("exportJpgQuality_SLD");
    const struct
    {
        int fileType;
        bool bitsShown;
        bool qualityShown;
    } cases[] = {{24, false, false}, {20, false, true}, {21, true, false}, {6, true, true}, {4, true, false}};
    for (const auto& c : cases) {
        SqvHotFolderExportAttributes record;
        record.fileType = c.fileType;
        w.window->setExportAttributes(record);
        EXPECT_EQ(type->currentData().toInt(), c.fileType);
        EXPECT_EQ(!bits->isHidden(), c.bitsShown) << c.fileType;
        EXPECT_EQ(!quality->isHidden(), c.qualityShown) << c.fileType;
        EXPECT_EQ(!qualitySlider->isHidden(), c.qualityShown) << c.fileType;
        EXPECT_EQ(w.window->exportAttributes().fileType, c.fileType);
    }

    // an invalid size shows 1920 x 1080 disabled and reads back invalid; a valid one round-trips
    SqvHotFolderExportAttributes record;
    record.jpegQuality = 55;
    record.bitDepth = 16;
    w.window->setExportAttributes(record);
    QSpinBox* x = w.find<QSpinBox>("outSizeX_SPB");
    QSpinBox* y = w.find<QSpinBox>("outSizeY_SPB");
    EXPECT_EQ(x->value(), 1920);
    EXPECT_EQ(y->value(), 1080);
    QWidget* tab = w.find<QWidget>("exportTab");
    EXPECT_FALSE(x->isEnabledTo(tab));
    EXPECT_FALSE(w.find<QCheckBox>("outSize_CBX")->isChecked());
    EXPECT_EQ(w.find<QSpinBox>("outResolution_SPB")->value(), 300);
    EXPECT_FALSE(w.find<QSpinBox>("outResolution_SPB")->isEnabledTo(tab));
    EXPECT_TRUE(w.window->exportAttributes() == record);
    record.outputSize = QSize(3000, 2000);
    record.resolution = 600;
    record.renameScheme = CqvRenameScheme(2, "Scan", "007");
    w.window->setExportAttributes(record);
    EXPECT_TRUE(x->isEnabledTo(tab));
    EXPECT_TRUE(w.find<CqvRenameOptions>("exportRename_GPB")->isEnabledTo(tab));
    const SqvHotFolderExportAttributes back = w.window->exportAttributes();
    EXPECT_EQ(back.outputSize, QSize(3000, 2000));
    EXPECT_EQ(back.resolution, 600);
    EXPECT_EQ(back.renameScheme.mode(), 2);
    EXPECT_EQ(back.renameScheme.baseName(), "Scan");
    EXPECT_EQ(back.renameScheme.startIndex(), "007");
    EXPECT_EQ(back.jpegQuality, 55);
    EXPECT_EQ(back.bitDepth, 16);
    // filling sets no mark
    EXPECT_FALSE(w.interface->isChangedMarkSet());

    // the wheel over the attribute tabs changes nothing
    auto* tabs = w.find<CqvAnimatedTabWidget>("attribute_TW");
    tabs->setCurrentIndex(1);
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(0, -120), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(tabs->tabBar(), &wheel);
    EXPECT_EQ(tabs->currentIndex(), 1);
}

TEST(MainHotFolderWindow, PresetListsAndReloadLines)
{
    const struct
    {
        QStringList before;
        QStringList after;
        QStringList lines;
    } cases[] = {
        {{"A"}, {"A"}, {"No new frame settings were found and no existing frame settings were deleted!"}},
        {{"A"}, {"A", "B"}, {"There was one new frame setting!"}},
        {{}, {"A", "B", "C"}, {"There were 3 new frame settings!"}},
        {{"A", "B"}, {}, {"There were 2 frame settings removed."}},
        {{"A", "B"}, {"B", "C"}, {"There was one new frame setting!", "There was one frame setting removed!"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CqvMainHotFolderWindow::presetChangeMessages(c.before, c.after), c.lines) << c.after.join(",").toStdString();

    // a preset the folder no longer finds stays chosen as an extra entry and reads back unchanged
    SqvKelvaraWindow w;
    QComboBox* presets = w.find<QComboBox>("frameSetting_CBB");
    SqvHotFolderGeneralAttributes general;
    general.presetName = "Gone";
    w.window->setGeneralAttributes(general);
    EXPECT_EQ(presets->currentText(), "Gone");
    EXPECT_EQ(w.window->generalAttributes().presetName, "Gone");
    general.presetName.clear();
    w.window->setGeneralAttributes(general);
    EXPECT_EQ(presets->currentText(), "not specified");
    EXPECT_EQ(w.window->generalAttributes().presetName, "");
    // a reload without changes tells so
    w.window->setAttributeTabsEnabled(true);
    CqvBoxAnswerer answerer;
    QTest::mouseClick(w.find<QWidget>("frameSettingsReload_TBN"), Qt::LeftButton);
    ASSERT_EQ(answerer.texts.size(), 1);
    EXPECT_EQ(answerer.texts.first(),
        "Reloaded frame settings!|No new frame settings were found and no existing frame settings were deleted!");
}

TEST(MainHotFolderWindow, TheStartIconStartsEverySelectedFolderAndRowsSortByName)
{
    SqvKelvaraWindow w;
    SqvHotFolderDirs a, b, c;
    CqvHotFolder* gamma = w.add(a.general("Gamma"));
    CqvHotFolder* alpha = w.add(b.general("Alpha"));
    CqvHotFolder* beta = w.add(c.general("Beta"));
    w.window->showPage(0);
    w.select({gamma, alpha});
    CqvHotFolderTableView* table = w.table();
    CqvHotFolderModel* model = CqvHotFolderController::instance().hotFolderModel();
    const QModelIndex startCell = model->proxy()->mapFromSource(model->index(model->rowOf(alpha), 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(startCell).center());
    EXPECT_TRUE(gamma->isActive());
    EXPECT_TRUE(alpha->isActive());
    EXPECT_FALSE(beta->isActive());
    EXPECT_EQ(CqvHotFolderOptions::instance().activeHotFolderList(), QStringList({"Gamma", "Alpha"}));
    // the same icon stops them again
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(startCell).center());
    EXPECT_FALSE(gamma->isActive());
    EXPECT_FALSE(alpha->isActive());

    // equal priorities come in ascending name order whichever way the column is sorted
    for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        table->sortByColumn(4, order);
        QStringList names;
        for (int row = 0; row < model->proxy()->rowCount(); ++row)
            names << model->proxy()->index(row, 2).data().toString();
        EXPECT_EQ(names, QStringList({"Alpha", "Beta", "Gamma"})) << int(order);
    }
    table->sortByColumn(2, Qt::DescendingOrder);
    EXPECT_EQ(model->proxy()->index(0, 2).data().toString(), "Gamma");
}

TEST(MainHotFolderWindow, JobsShowUnderTheirFoldersAndFinishedOnesSurviveARestart)
{
    SqvHotFolderDirs dirs;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QSize storedSize;
    {
        SqvKelvaraWindow w;
        w.keepDefinitions = true;
        CqvHotFolder* scans = w.add(dirs.general("Scans"));
        CqvHotFolderController::saveHotFolderFile(*scans);
        CqvRunningHotFolderProcessModel* running = CqvHotFolderController::instance().runningJobModel();
        // a new file in a running folder: the last child of its row, "Waiting" until its turn;
        // the first is still being written, so its job waits for it
        QFile first(dirs.source + "/first.tif");
        ASSERT_TRUE(first.open(QIODevice::WriteOnly));
        first.write("abcd");
        first.flush();
        dirs.touch("second.tif", 4);
        scans->setActive(true, false);
        ASSERT_TRUE(waitUntil([&] { return scans->pendingCount() == 2; }, NqvTestEnv::kPatienceMs));
        const int row = running->rowOfHotFolder(scans);
        const QModelIndex folderIndex = running->index(row, 0);
        EXPECT_EQ(running->rowCount(folderIndex), 2);
        EXPECT_EQ(running->index(row, 3).data().toInt(), 2);
        EXPECT_EQ(running->index(1, 3, folderIndex).data().toString(), "Waiting");
        EXPECT_TRUE(running->isAnimating());
        // the running job's indicator turns while it waits for the writer to close the file: once
        // its worker has taken it up (a job still "Waiting" keeps its indicator still)
        CqvRunningHotFolderProcess* firstJob = scans->pendingProcessAt(0);
        EXPECT_TRUE(waitUntil([&] { return firstJob->animationAngle() != 0; }, NqvTestEnv::kPatienceMs));
        w.find<CqvTabber>("tabWidget")->slotSetCurrentIndex(1);
        EXPECT_EQ(w.window->currentPage(), 1);
        EXPECT_TRUE(w.window->runningTree()->isExpanded(
            running->proxy()->mapFromSource(running->index(row, 0))));
        saveScreen(w.window, "kelvara_processing");
        first.close();

        // both fail (four bytes are no picture): red names under their folder in the processed tree
        ASSERT_TRUE(waitUntil([&] { return scans->finishedCount() == 2; }, NqvTestEnv::kPatienceMs));
        EXPECT_FALSE(running->isAnimating());
        CqvFinishedHotFolderProcessModel* finished = CqvHotFolderController::instance().finishedJobModel();
        const int finishedRow = finished->rowOfHotFolder(scans);
        const QModelIndex jobIndex = finished->index(0, 0, finished->index(finishedRow, 0));
        EXPECT_EQ(jobIndex.data().toString(), "first.tif");
        EXPECT_EQ(jobIndex.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        EXPECT_EQ(finished->index(0, 3, finished->index(finishedRow, 0)).data().toString(), "");
        scans->setActive(false, false);

        // the expanded folder and a moved header survive the restart
        const QModelIndex shown = finished->proxy()->mapFromSource(finished->index(finishedRow, 0));
        w.window->finishedTree()->collapse(shown);
        w.window->finishedTree()->expand(shown);
        EXPECT_TRUE(scans->isExpanded());
        w.window->runningTree()->header()->resizeSection(1, 222);
        CqvHotFolderOptions::instance().save();
        w.window->move(40, 30);
        // within the offscreen screen, no smaller than the window's layout allows
        w.window->resize(700, 650);
        storedSize = w.window->size();
    }
    // a row with a thumbnail of a folder that is gone comes back under a red placeholder
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    CqvParameterSet row;
    row.setValue("HotFolderProcessIdentification", QString::number(now));
    row.setValue("HotFolderName", "Removed folder");
    row.setValue("ProcessedPath", dirs.destination);
    row.setValue("ProcessedFileName", "kept.jpg");
    row.setValue("HotFolderProcessState", "7");
    // the result itself: a picture larger than its thumbnail, in another colour
    QImage result(400, 300, QImage::Format_RGB32);
    result.fill(QColor(200, 60, 40));
    ASSERT_TRUE(result.save(dirs.destination + "/kept.jpg", "JPG", 100));
    controller.database()->saveHotFolderAttributes(row, QImage::fromData(pngBytes(QColor(40, 110, 170))));
    SqvKelvaraWindow again(false);
    CqvHotFolderController::instance().hotFolderModel();
    CqvHotFolder* scans = nullptr;
    for (CqvHotFolder* folder : controller.hotFolders())
        if (folder->name() == "Scans") scans = folder;
    ASSERT_NE(scans, nullptr);
    EXPECT_TRUE(scans->isExpanded());
    EXPECT_EQ(scans->finishedCount(), 2);
    CqvFinishedHotFolderProcessModel* finished = controller.finishedJobModel();
    EXPECT_TRUE(again.window->finishedTree()->isExpanded(
        finished->proxy()->mapFromSource(finished->index(finished->rowOfHotFolder(scans), 0))));
    EXPECT_EQ(again.window->runningTree()->header()->sectionSize(1), 222);
    // the window comes back where it was, from the colour server's own preferences groups
    // (the offscreen screen is lower than the window's least height: only the width is free)
    EXPECT_EQ(again.window->width(), storedSize.width());
    EXPECT_NE(storedSize.width(), 1063);
    EXPECT_EQ(again.window->pos(), QPoint(40, 30));
    CqvParameterSet sizes = CqvSingleton<CqvPreferences>::instance().readGroup("HotFolderWindowSize");
    EXPECT_TRUE(sizes.contains("Kelvara"));
    CqvHotFolder* placeholder = finished->findOrCreateHotFolder("Removed folder");
    ASSERT_TRUE(placeholder->isPlaceholder());
    EXPECT_EQ(finished->index(finished->rowOfHotFolder(placeholder), 0).data(Qt::ForegroundRole).value<QBrush>().color(),
        QColor(Qt::red));
    again.window->finishedTree()->expandAll();
    QSlider* slider = again.find<QSlider>("thumbnail_SLD");
    slider->setValue(80);
    EXPECT_EQ(CqvHotFolderOptions::instance().finishedProcessItemHeight(), 80);
    EXPECT_EQ(finished->itemSize().height(), 80);
    // selecting the finished job shows its thumbnail beside the tree; clearing empties it
    const QModelIndex kept = finished->proxy()->mapFromSource(
        finished->index(0, 0, finished->index(finished->rowOfHotFolder(placeholder), 0)));
    again.window->finishedTree()->selectionModel()->select(
        kept, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    CqvImageFrame* frame = again.find<CqvImageFrame>("thumbnail_FRM");
    again.find<CqvTabber>("tabWidget")->slotSetCurrentIndex(2);
    QCoreApplication::processEvents();
    again.window->finishedTree()->expandAll();
    again.window->finishedTree()->selectionModel()->select(
        kept, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // the thumbnail at once, then the full result from the loader (which may already have
    // finished for the selection before the tab switch)
    EXPECT_FALSE(frame->shownImage().isNull());
    EXPECT_TRUE(QTest::qWaitFor([&] { return frame->fullImage().size() == QSize(400, 300); }, NqvTestEnv::kPatienceMs));
    EXPECT_GT(qRed(frame->fullImage().pixel(200, 150)), 150);
    saveScreen(again.window, "kelvara_processed");
    again.window->finishedTree()->clearSelection();
    EXPECT_TRUE(frame->fullImage().isNull());
    controller.database()->deleteEntries({QString::number(now)});
}

// An empty file that nobody writes holds its folder: the Processing tree says why.
// The thumbnail slider makes the processed rows higher while folders are listed and open: the
// sort proxy between the model and the tree follows the change (no stale index is mapped, the
// folders stay open), and a folder added after it (Copy) comes into the tree whole.
TEST(MainHotFolderWindow, TheThumbnailSliderKeepsTheProcessedTreeWhole)
{
    SqvHotFolderDirs dirs;
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    {
        CqvHotFolder definition;
        definition.applyReadDefinition(
            dirs.general("Thumbs"), CqvHotFolder::defaultCmsAttributes(), SqvHotFolderExportAttributes(), false);
        ASSERT_TRUE(CqvHotFolderController::saveHotFolderFile(definition));
    }
    QStringList ids;
    for (const char* name : {"one.jpg", "two.jpg"}) {
        QImage result(400, 300, QImage::Format_RGB32);
        result.fill(QColor(90, 140, 60));
        ASSERT_TRUE(result.save(dirs.destination + "/" + name, "JPG", 90));
        ids << QString::number(QDateTime::currentMSecsSinceEpoch() - 1000 * (ids.size() + 1));
        CqvParameterSet row;
        row.setValue("HotFolderProcessIdentification", ids.last());
        row.setValue("HotFolderName", "Thumbs");
        row.setValue("ProcessedPath", dirs.destination);
        row.setValue("ProcessedFileName", name);
        row.setValue("HotFolderProcessState", "7");
        ASSERT_TRUE(controller.database()->saveHotFolderAttributes(row, QImage::fromData(pngBytes(Qt::darkGreen))));
    }
    {
        SqvKelvaraWindow w(false);
        CqvHotFolder* thumbs = nullptr;
        for (CqvHotFolder* folder : controller.hotFolders())
            if (folder->name() == "Thumbs") thumbs = folder;
        ASSERT_NE(thumbs, nullptr);
        ASSERT_EQ(thumbs->finishedCount(), 2);
        w.window->show();
        w.find<CqvTabber>("tabWidget")->slotSetCurrentIndex(2);
        QTreeView* tree = w.window->finishedTree();
        tree->expandAll();
        CqvFinishedHotFolderProcessModel* finished = controller.finishedJobModel();
        QAbstractProxyModel* proxy = finished->proxy();
        const QModelIndex folderIndex = finished->index(finished->rowOfHotFolder(thumbs), 0);
        CqvQtWarnings warnings;
        // every layout change the tree is told of is announced to it first: a change it hears
        // of only afterwards leaves its open folders and its selection on freed rows
        int announced = 0, changed = 0;
        // the counting ends with this test: the proxy is the controller's and lives on
        QObject counting;
        QObject::connect(proxy, &QAbstractItemModel::layoutAboutToBeChanged, &counting, [&] { ++announced; });
        QObject::connect(proxy, &QAbstractItemModel::layoutChanged, &counting, [&] { ++changed; });
        QSlider* slider = w.find<QSlider>("thumbnail_SLD");
        const int height = slider->value() == 60 ? 70 : 60;
        slider->setValue(height);
        QCoreApplication::processEvents();
        EXPECT_GE(changed, 1);
        EXPECT_EQ(announced, changed);
        EXPECT_TRUE(warnings.lines().isEmpty()) << warnings.text();
        EXPECT_TRUE(tree->isExpanded(proxy->mapFromSource(folderIndex)));
        EXPECT_EQ(tree->visualRect(proxy->mapFromSource(finished->index(0, 0, folderIndex))).height(), height);

        w.select({thumbs});
        w.find<QPushButton>("copy_PBN")->click();
        QCoreApplication::processEvents();
        ASSERT_EQ(controller.hotFolders().size(), 2);
        ASSERT_EQ(proxy->rowCount(), finished->rowCount());
        QStringList shown;
        for (int row = 0; row < proxy->rowCount(); ++row) shown << proxy->index(row, 0).data().toString();
        shown.sort();
        EXPECT_EQ(shown, QStringList({"Thumbs copy: 0", "Thumbs: 2"}));
        EXPECT_TRUE(tree->isExpanded(proxy->mapFromSource(folderIndex)));
        EXPECT_TRUE(warnings.lines().isEmpty()) << warnings.text();
        w.window->hide();
    }
    controller.database()->deleteEntries(ids);
}

TEST(MainHotFolderWindow, AnEmptyFilesJobSaysInTheProcessingTreeThatItWaitsForItsContents)
{
    SqvKelvaraWindow w;
    SqvHotFolderDirs dirs;
    CqvHotFolder* scans = w.add(dirs.general("Scans"));
    dirs.touch("empty.tif", 0);
    scans->setActive(true, false);
    ASSERT_TRUE(waitUntil([&] { return scans->pendingCount() == 1 && scans->pendingProcessAt(0)->isWaitingForFile(); }, NqvTestEnv::kPatienceMs));
    CqvRunningHotFolderProcessModel* running = CqvHotFolderController::instance().runningJobModel();
    const QModelIndex folderIndex = running->index(running->rowOfHotFolder(scans), 0);
    EXPECT_TRUE(waitUntil([&] { return running->index(0, 3, folderIndex).data().toString() == "Waiting: file is empty"; }, NqvTestEnv::kPatienceMs));
    w.find<CqvTabber>("tabWidget")->slotSetCurrentIndex(1);
    w.window->runningTree()->header()->resizeSection(3, 220);
    saveScreen(w.window, "kelvara_processing_empty_file");
}

TEST(MainHotFolderWindow, ClosingHidesInTheBackgroundModeAndEndsTheProgramOtherwise)
{
    SqvKelvaraWindow w;
    CqvHotFolderOptions::instance().setBackgroundMode(true);
    w.window->show();
    // Hidden before its geometry is stored, which on a busy disk takes a while; stored after.
    w.window->resize(1011, 707);
    const auto storedSize = [] {
        QSize size;
        CqvWindowGeometryStore(nullptr, "HotFolderWindowPos", "HotFolderWindowSize").findSize("Kelvara", &size);
        return size;
    };
    bool sawHide = false;
    QSize storedAtHide;
    CqvEventSeen hidden(w.window, QEvent::Hide, [&] {
        sawHide = true;
        storedAtHide = storedSize();
    });
    EXPECT_FALSE(quitsWithin([&] { w.window->close(); }, 300));
    EXPECT_FALSE(w.window->isVisible());
    EXPECT_TRUE(sawHide);
    EXPECT_NE(storedAtHide, QSize(1011, 707)) << "the geometry was stored before the window went";
    EXPECT_EQ(storedSize(), QSize(1011, 707));
    // Ctrl+W closes like the close button
    w.interface->slotShowAndRaise();
    EXPECT_TRUE(w.window->isVisible());
    EXPECT_FALSE(quitsWithin([&] { QTest::keyClick(w.window, Qt::Key_W, Qt::ControlModifier); }, 300));
    EXPECT_FALSE(w.window->isVisible());

    CqvHotFolderOptions::instance().setBackgroundMode(false);
    w.interface->slotShowProcessedTab();
    EXPECT_TRUE(w.window->isVisible());
    EXPECT_EQ(w.window->currentPage(), 2);
    EXPECT_TRUE(quitsWithin([&] { w.window->close(); }, 2000));
    CqvHotFolderOptions::instance().setBackgroundMode(true);
}

TEST(MainHotFolderWindow, TheAboutEntryShowsTheColourServersAboutBox)
{
    SqvKelvaraWindow w;
    QAction* about = nullptr;
    for (QAction* action : w.window->findChildren<QAction*>())
        if (action->text() == QLatin1String("About")) about = action;
    ASSERT_NE(about, nullptr);
    QString title;
    CqvModalDriver<CqvAboutDialog> driver([&](CqvAboutDialog* dialog) {
        title = dialog->windowTitle();
        dialog->accept();
    });
    // as the program's entry marks the process
    NqvSystem::setColourServerProgram(true);
    about->trigger();
    NqvSystem::setColourServerProgram(false);
    EXPECT_TRUE(driver.seen);
    EXPECT_EQ(title.toStdString(), "About Kelvara");
}

TEST(MainHotFolderWindow, TrayPagesAndTheMenuAfterALanguageChange)
{
    SqvKelvaraWindow w;
    ASSERT_NE(w.interface->trayIcon(), nullptr);
    QMenu* menu = w.interface->trayIcon()->contextMenu();
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text();
    EXPECT_EQ(texts, QStringList({"Administration", "Processing", "Processed", "Preferences", "Quit"}));

    // a page entry of the menu shows the page but leaves the header and the stored index
    CqvHotFolderOptions::instance().setHotFolderActualModeTabIndex(0);
    w.window->hide();
    menu->actions().at(2)->trigger();
    EXPECT_TRUE(w.window->isVisible());
    EXPECT_EQ(w.window->currentPage(), 2);
    EXPECT_EQ(CqvHotFolderOptions::instance().actualModeTabIndex(), 0);
    // the page header switches and stores the page
    w.interface->slotActModeIndexChanged(1);
    EXPECT_EQ(w.window->currentPage(), 1);
    EXPECT_EQ(CqvHotFolderOptions::instance().actualModeTabIndex(), 1);
    w.interface->slotActModeIndexChanged(7);
    EXPECT_EQ(CqvHotFolderOptions::instance().actualModeTabIndex(), 0);

    CqvMarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents();
    menu = w.interface->trayIcon()->contextMenu();
    texts.clear();
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text();
    // the models' headers and the table's guide follow too
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    EXPECT_EQ(controller.hotFolderModel()->headerData(2, Qt::Horizontal).toString(), "T:Name");
    EXPECT_EQ(controller.runningJobModel()->headerData(3, Qt::Horizontal).toString(), "T:Tasks");
    EXPECT_EQ(w.table()->guideTitle(), "T:First steps for creating a HotFolder");
    EXPECT_EQ(w.window->windowTitle(), "T:Velmora 8 Kelvara");
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(texts, QStringList({"T:Administration", "T:Processing", "T:Processed", "T:Preferences", "T:Quit"}));
    EXPECT_EQ(w.interface->trayIcon()->contextMenu()->actions().first()->text(), "Administration");
}

// A plain click on the tray icon pops the menu up at the cursor and waits for it; a click while it
// is open opens no second one, and the other activations leave it to the tray icon itself.
TEST(MainHotFolderWindow, APlainClickOnTheTrayIconOpensItsMenuOnceAtTheCursor)
{
    SqvKelvaraWindow w;
    ASSERT_NE(w.interface->trayIcon(), nullptr);
    QMenu* menu = w.interface->trayIcon()->contextMenu();
    ASSERT_NE(menu, nullptr);
    int shows = 0;
    QObject::connect(menu, &QMenu::aboutToShow, [&shows] { ++shows; });
    for (QSystemTrayIcon::ActivationReason reason :
        {QSystemTrayIcon::DoubleClick, QSystemTrayIcon::Context, QSystemTrayIcon::MiddleClick}) {
        w.interface->slotSystemTrayIconActivated(reason);
        QCoreApplication::processEvents();
        EXPECT_EQ(shows, 0) << int(reason);
        EXPECT_FALSE(menu->isVisible()) << int(reason);
    }
    QCursor::setPos(QPoint(120, 90));
    const QPoint cursor = QCursor::pos();
    bool openWhileWaiting = false;
    QPoint openedAt;
    QTimer::singleShot(0, menu, [&] {
        openWhileWaiting = menu->isVisible();
        openedAt = menu->pos();
        menu->close();
    });
    w.interface->slotSystemTrayIconActivated(QSystemTrayIcon::Trigger);
    QCoreApplication::processEvents();
    EXPECT_TRUE(openWhileWaiting);
    EXPECT_EQ(openedAt, cursor);
    EXPECT_EQ(shows, 1);
    EXPECT_FALSE(menu->isVisible());

    // open already: the click shows it no second time (a second wait would end at the close)
    menu->popup(QPoint(10, 10));
    shows = 0;
    QTimer::singleShot(0, menu, [menu] { menu->close(); });
    w.interface->slotSystemTrayIconActivated(QSystemTrayIcon::Trigger);
    QCoreApplication::processEvents();
    EXPECT_EQ(shows, 0);
    EXPECT_FALSE(menu->isVisible());
}

TEST(MainHotFolderWindow, APageChangeFadesTheLeftPageOutOverItsOwnPlace)
{
    SqvKelvaraWindow w;
    CqvHotFolderOptions& options = CqvHotFolderOptions::instance();
    const auto fade = [&] { return w.window->findChild<CqvFadeoutWidget*>(QStringLiteral("pageFade")); };
    w.window->showPage(0);

    // hidden, or with no duration: the page changes at once, with no overlay
    options.setAnimationMSecs(600);
    w.window->hide();
    w.window->showPage(2);
    EXPECT_EQ(w.window->currentPage(), 2);
    EXPECT_EQ(fade(), nullptr);
    w.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window));
    options.setAnimationMSecs(0);
    w.window->showPage(1);
    EXPECT_EQ(w.window->currentPage(), 1);
    EXPECT_EQ(fade(), nullptr);

    // visible with a duration: the page left lies over its own place and fades for that long
    options.setAnimationMSecs(600);
    auto* stack = w.find<QStackedWidget>("stackedWidget");
    ASSERT_NE(stack, nullptr);
    QWidget* left = stack->currentWidget();
    const QImage leftImage = left->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect leftPlace = left->geometry().translated(stack->pos());
    w.window->showPage(3);
    EXPECT_EQ(w.window->currentPage(), 3) << "the new page shows under the overlay at once";
    CqvFadeoutWidget* overlay = fade();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->geometry(), leftPlace);
    QTimeLine* line = overlay->findChild<QTimeLine*>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->duration(), 600);
    EXPECT_EQ(line->state(), QTimeLine::Running);
    // what it shows is the page left, not the new one (whole, before the fade's first step)
    const auto onBlack = [&](const std::function<void(QPainter&)>& paint) {
        QImage image(leftPlace.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        paint(painter);
        return image;
    };
    const QImage shown = onBlack([&](QPainter& p) {
        overlay->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    });
    const auto pageOnBlack = [&](const QImage& page) { return onBlack([&](QPainter& p) { p.drawImage(0, 0, page); }); };
    const auto largestDifference = [](const QImage& a, const QImage& b) {
        int largest = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                    std::abs(qBlue(p) - qBlue(q))});
            }
        return largest;
    };
    EXPECT_LE(largestDifference(shown, pageOnBlack(leftImage)), 2);
    const QImage newImage = stack->currentWidget()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_GT(largestDifference(shown, pageOnBlack(newImage)), 2);

    // at the end of the fade the overlay goes
    const QPointer<CqvFadeoutWidget> ended(overlay);
    NqvTestTimeLines::finish(line);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ended.isNull(); }));
    EXPECT_EQ(w.window->currentPage(), 3);
    options.setAnimationMSecs(0);
}

TEST(MainHotFolderWindow, TheFirstAttributeTabChangeFadesTheStoredTabNotTheFirstOne)
{
    CqvHotFolderOptions& options = CqvHotFolderOptions::instance();
    const int storedTab = options.actualAttributeTabIndex();
    options.setHotFolderActualAttributeTabIndex(2);
    SqvKelvaraWindow w;
    auto* tabs = w.find<CqvAnimatedTabWidget>("attribute_TW");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->currentIndex(), 2) << "the window opens on the stored tab";
    w.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window));
    tabs->setFadeDuration(600);
    const auto asImage = [](QWidget* page) {
        return page->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const QImage exportPage = asImage(tabs->widget(2));
    const QImage generalPage = asImage(tabs->widget(0));

    tabs->setCurrentIndex(1);
    CqvFadeoutWidget* overlay = nullptr;
    for (CqvFadeoutWidget* candidate : tabs->parentWidget()->findChildren<CqvFadeoutWidget*>())
        if (candidate->objectName() != QLatin1String("pageFade")) overlay = candidate;
    ASSERT_NE(overlay, nullptr);
    QImage shown(overlay->size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::black);
    {
        QPainter painter(&shown);
        overlay->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    const auto difference = [&shown](const QImage& page) {
        QImage onBlack(shown.size(), QImage::Format_ARGB32_Premultiplied);
        onBlack.fill(Qt::black);
        {
            QPainter painter(&onBlack);
            painter.drawImage(0, 0, page);
        }
        long long sum = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb p = shown.pixel(x, y), q = onBlack.pixel(x, y);
                sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            }
        return sum;
    };
    // The page the user left is the Export tab the window opened on.
    EXPECT_LT(difference(exportPage), difference(generalPage));
    if (QTimeLine* line = overlay->findChild<QTimeLine*>()) NqvTestTimeLines::finish(line);
    options.setHotFolderActualAttributeTabIndex(storedTab);
    options.save();
}

TEST(MainHotFolderWindow, ModelsCheckTheirHeaderCounts)
{
    const struct
    {
        int headers;
        int tooltips;
        int boxes;
    } cases[] = {{9, 9, 0}, {8, 9, 1}, {9, 10, 1}, {7, 7, 2}};
    for (const auto& c : cases) {
        CqvBoxAnswerer answerer;
        QStringList headers, tips;
        for (int i = 0; i < c.headers; ++i) headers << QString::number(i);
        for (int i = 0; i < c.tooltips; ++i) tips << QString::number(i);
        const bool fits = checkModelHeaderTexts("CqvHotFolderModet", 9, headers, tips);
        EXPECT_EQ(fits, c.boxes == 0);
        ASSERT_EQ(answerer.texts.size(), c.boxes);
        if (c.headers != 9)
            EXPECT_EQ(answerer.texts.first(), QStringLiteral("CqvHotFolderModet::init not enough columns defined in "
                                                             "mDisplayHeaderData|Model wants 9 columns, header data "
                                                             "only defines %1 colums!")
                                                  .arg(c.headers));
    }
    // the built-in texts fit
    EXPECT_EQ(CqvHotFolderController::instance().hotFolderModel()->headerTexts().size(), 9);
    CqvRunningHotFolderProcessModel running;
    CqvFinishedHotFolderProcessModel finished;
    EXPECT_EQ(running.headerData(5, Qt::Horizontal).toString(), "Detected at");
    EXPECT_EQ(finished.headerData(5, Qt::Horizontal).toString(), "Reveal in Explorer");
}

TEST(MainHotFolderWindow, AShutdownWhileAJobRunsCancelsItAndQuitsOnceItHasEnded)
{
    SqvKelvaraWindow w;
    SqvHotFolderDirs dirs;
    CqvHotFolder* scans = w.add(dirs.general("Scans"));
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    // still being written: its job waits for the writer
    QFile slow(dirs.source + "/slow.tif");
    ASSERT_TRUE(slow.open(QIODevice::WriteOnly));
    slow.write("abcd");
    slow.flush();
    scans->setActive(true, false);
    ASSERT_TRUE(waitUntil([&] {
        return scans->pendingCount() == 1 && scans->pendingProcessAt(0)->state() == EqvHotFolderProcessState_Preparing;
    }, NqvTestEnv::kPatienceMs));
    // the job sits in its wait for the file: the shutdown cancels it and the quit comes once it has ended
    bool busyAfterTheCall = false;
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(quitsWithin([&] {
        w.interface->slotShutdown();
        busyAfterTheCall = controller.isAnyFolderBusy();
    }, 10000));
    EXPECT_TRUE(busyAfterTheCall);
    EXPECT_TRUE(controller.isExitRequested());
    EXPECT_FALSE(scans->isBusy());
    EXPECT_FALSE(scans->isEnabled());
    EXPECT_EQ(scans->finishedCount(), 0);
    // a cancelled job files nothing and keeps its source
    EXPECT_TRUE(QFileInfo::exists(dirs.source + "/slow.tif"));
    EXPECT_FALSE(QFileInfo::exists(dirs.archive + "/slow.tif"));
    controller.clearExitRequest();

    // with nothing running the quit comes at once
    timer.restart();
    EXPECT_TRUE(quitsWithin([&] { w.interface->slotQuit(); }, 3000));
    EXPECT_LT(timer.elapsed(), 1000);
}

TEST(MainHotFolderWindow, ASetupsFolderIsAdoptedOrDiscardedAndStopAllHoldsTheControls)
{
    SqvKelvaraWindow w;
    SqvHotFolderDirs dirs;
    CqvHotFolderController& controller = CqvHotFolderController::instance();
    CqvFinishedHotFolderProcessModel* finished = controller.finishedJobModel();

    // accepted: written, stopped, shown, and the user is told
    CqvHotFolder* adopted = controller.newHotFolder(true);
    ASSERT_TRUE(adopted->applyDefinition(
        dirs.general("From setup"), CqvHotFolder::defaultCmsAttributes(), SqvHotFolderExportAttributes()));
    {
        CqvBoxAnswerer answerer;
        controller.adoptNewHotFolder(w.window, adopted);
        ASSERT_EQ(answerer.texts.size(), 1);
        EXPECT_TRUE(answerer.texts.first().startsWith("Your new HotFolder has been successfully created.|Your HotFolder is ready"));
    }
    EXPECT_EQ(adopted->state(), CqvHotFolder::EqvState_Stopped);
    EXPECT_TRUE(QFileInfo::exists(CqvXMLHotFolder::filePath("From setup")));
    EXPECT_EQ(w.find<QLineEdit>("name_LED")->text(), "From setup");
    // its finished jobs outlive a later removal: the processed tree no longer follows its deletion
    const int finishedRows = finished->rowCount();
    const int runningBefore = controller.runningJobModel()->rowCount();
    adopted->requestDelete(true);
    EXPECT_EQ(finished->rowCount(), finishedRows);
    EXPECT_EQ(controller.runningJobModel()->rowCount(), runningBefore - 1);

    // cancelled: the folders the setup made go, and the folder leaves both trees
    SqvHotFolderDirs made;
    CqvHotFolder* discarded = controller.newHotFolder(true);
    const int before = controller.hotFolders().size();
    const int runningRows = controller.runningJobModel()->rowCount();
    controller.discardNewHotFolder(discarded, {made.source, made.archive});
    EXPECT_FALSE(QFileInfo::exists(made.source));
    EXPECT_FALSE(QFileInfo::exists(made.archive));
    EXPECT_TRUE(QFileInfo::exists(made.destination));
    EXPECT_EQ(controller.hotFolders().size(), before - 1);
    EXPECT_EQ(controller.runningJobModel()->rowCount(), runningRows - 1);
    EXPECT_EQ(finished->rowOfHotFolder(discarded), -1);

    // stopping all holds the global buttons and the table until every folder has stopped
    SqvHotFolderDirs busyDirs;
    CqvHotFolder* busy = w.add(busyDirs.general("Busy"));
    // a file still being written keeps its job at work
    QFile written(busyDirs.source + "/busy.tif");
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write("abcd");
    written.flush();
    busy->setActive(true, false);
    // The job counts as running from its launch, but only once its thread has taken it up does
    // it wait for the writer; one still queued is simply dropped by the stop.
    ASSERT_TRUE(waitUntil([&] {
        const CqvRunningHotFolderProcess* job = busy->pendingProcessAt(0);
        return busy->isJobRunning() && job && job->isStarted();
    }, NqvTestEnv::kPatienceMs));
    QToolButton* startAll = w.find<QToolButton>("globalStartAll_TBN");
    QTest::mouseClick(w.find<QToolButton>("globalStopAll_TBN"), Qt::LeftButton);
    EXPECT_FALSE(startAll->isEnabled());
    EXPECT_FALSE(w.table()->isEnabled());
    EXPECT_TRUE(waitUntil([&] { return startAll->isEnabled(); }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(busy->state(), CqvHotFolder::EqvState_Stopped);
    EXPECT_TRUE(w.table()->isEnabled());
}

// The window's end resizes its headers' sections as the child widgets go (on a desktop, as the
// pages are taken down): the header states the user left in the options stay as they were, and
// nothing reads the half-destroyed window. The page header goes before the pages, so a child of
// it stands in for that resize while the trees are still there.
TEST(MainHotFolderWindow, TheWindowsEndLeavesTheStoredHeaderStatesAlone)
{
    SqvKelvaraWindow w;
    w.window->show();
    QCoreApplication::processEvents();
    // a section resized by hand: the state is stored as the user leaves it
    w.window->runningTree()->header()->resizeSection(0, 211);
    CqvHotFolderOptions& options = CqvHotFolderOptions::instance();
    const QByteArray running = options.runningProcessListViewSettings();
    ASSERT_EQ(running, w.window->runningTree()->header()->saveState());
    const QByteArray table = options.hotFolderListViewSettings();
    const QByteArray finished = options.finishedProcessListViewSettings();
    auto* tabber = w.find<CqvTabber>("tabWidget");
    ASSERT_TRUE(tabber);
    int resizedOnTheWay = 0;
    auto* goingFirst = new QObject(tabber);
    QObject::connect(goingFirst, &QObject::destroyed,
        [&resizedOnTheWay, headers = QList<QPointer<QHeaderView>>({w.window->runningTree()->header(),
                               w.window->finishedTree()->header(), w.window->hotFolderTable()->horizontalHeader()})] {
            for (const QPointer<QHeaderView>& header : headers)
                if (header) {
                    header->resizeSection(0, header->sectionSize(0) + 17);
                    ++resizedOnTheWay;
                }
        });
    w.interface.reset();
    EXPECT_EQ(resizedOnTheWay, 3);
    EXPECT_EQ(options.runningProcessListViewSettings(), running);
    EXPECT_EQ(options.hotFolderListViewSettings(), table);
    EXPECT_EQ(options.finishedProcessListViewSettings(), finished);
}

// The colour server's window at its own size on a 1920 x 1080 X screen, each page of its tabber
// and each attribute tab, saved to build/screens/census/ beside the scanning program's census;
// every column title of its tables is read whole. Registered as the CTest "ScreenCensusKelvara"
// under xvfb-run; on any other platform it is skipped.
TEST(ScreenCensus, theColourServersWindowAtItsDefaultSize)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display: the CTest ScreenCensusKelvara runs it under xvfb-run";
    SqvKelvaraWindow w;
    SqvHotFolderDirs dirs;
    CqvHotFolder* folder = w.add(dirs.general("Portraits"));
    w.interface->refreshHotFolderTable();
    w.select({folder});
    w.window->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window));
    const QString folderPath = QStringLiteral(QV_KELVARA_SCREENS "/census");
    QDir().mkpath(folderPath);
    const auto take = [&](const QString& name) {
        // The layouts that the show and a page switch asked for are done before the picture,
        // and the page left has faded out.
        EXPECT_TRUE(NqvWindowAtRest::waitUntilAtRest(w.window)) << name.toStdString() << ": the window did not come to rest";
        EXPECT_TRUE(w.window->grab().save(folderPath + QStringLiteral("/colour-server-%1.png").arg(name))) << name.toStdString();
        // A column title that does not fit is cut or elided by the header.
        for (QHeaderView* header : w.window->findChildren<QHeaderView*>()) {
            if (!header->isVisible() || header->orientation() != Qt::Horizontal || !header->model()) continue;
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section) || header->sectionSize(section) == 0) continue;
                const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
                const int needed = header->fontMetrics().horizontalAdvance(title)
                    + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
                EXPECT_LE(needed, header->sectionSize(section))
                    << name.toStdString() << ": the column \"" << title.toStdString() << "\" is "
                    << header->sectionSize(section) << " px wide";
            }
        }
    };
    take(QStringLiteral("window"));
    if (auto* tabber = w.window->findChild<CqvTabber*>())
        for (int page = 0; page < 4; ++page) {
            tabber->slotSetCurrentIndex(page);
            if (tabber->currentIndex() != page) break;
            take(QStringLiteral("page%1").arg(page));
        }
    w.window->hide();
    CqvHotFolderController::instance().removeHotFolder(folder);
    delete folder;
}
