// The scanning window's frame-set and frame-setting commands over the scripted scanner: naming,
// saving on the worker thread, loading, deleting with the stored file rewritten, the new set, the
// copy action's state and the hot-folder preset export to a colour server on a local socket.
#include "../Scan/qvFrameFindingWindow.h"

#include "Base/qvSystem.h"
#include "Control/qvControl.h"
#include "Control/qvXmlProcessingSettings.h"
#include "Window/qvJobManagerUI.h"
#include "Masks/qvMaskList.h"
#include "Masks/qvMaskPolygon.h"
#include "Window/qvApplicationServer.h"
#include "Window/qvSingleApplicationChecker.h"
#include "Window/qvPreviewUIFrameSets.h"
#include "Window/qvPreviewUIMenus.h"
#include "Window/qvPreviewUI_actions.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvXmlFrameSettings.h"
#include "qvTestEnv.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtGui/QValidator>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QUndoCommand>
#include <QtWidgets/QUndoStack>

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>
#include <vector>

namespace {
// Answers the modal dialogs that come up, one step each, in order; every dialog shown is
// recorded: a message box by its text and informative text, an input dialog by its title.
class ModalScript
{
public:
    using Step = std::function<void(QWidget*)>;
    explicit ModalScript(std::vector<Step> steps) : m_steps(std::move(steps))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* widget = QApplication::activeModalWidget();
            if (!widget || !widget->isVisible()) return;
            if (auto* box = qobject_cast<QMessageBox*>(widget))
                shown << box->text() + QLatin1Char('|') + box->informativeText();
            else
                shown << widget->windowTitle();
            if (m_next < m_steps.size())
                m_steps[m_next++](widget);
            else if (auto* dialog = qobject_cast<QDialog*>(widget))
                dialog->reject();
        });
        m_timer.start(5);
    }
    QStringList shown;

private:
    std::vector<Step> m_steps;
    size_t m_next = 0;
    QTimer m_timer;
};

ModalScript::Step enterName(const QString& name)
{
    return [name](QWidget* widget) {
        auto* dialog = qobject_cast<QInputDialog*>(widget);
        ASSERT_NE(dialog, nullptr) << widget->metaObject()->className();
        dialog->setTextValue(name);
        dialog->accept();
    };
}

ModalScript::Step cancelDialog()
{
    return [](QWidget* widget) { qobject_cast<QDialog*>(widget)->reject(); };
}

// The button of that text; a box without it (a plain message) is closed.
ModalScript::Step press(const QString& text)
{
    return [text](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr) << widget->metaObject()->className();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == text) {
                button->click();
                return;
            }
        box->done(0);
    };
}

// The submenu of that title; null when there is none.
QMenu* submenu(const QMenu* menu, const QString& title)
{
    if (menu)
        for (const QAction* action : menu->actions())
            if (action->menu() && action->menu()->title() == title) return action->menu();
    return nullptr;
}

QStringList menuTexts(const QMenu* menu)
{
    QStringList texts;
    if (menu)
        for (const QAction* action : menu->actions()) texts << action->text();
    return texts;
}
} // namespace

class PreviewUIFrameSets : public FrameFindingWindow
{
protected:
    void SetUp() override
    {
        FrameFindingWindow::SetUp();
        if (!fresh) return;
        ui->slotScanFrameChanged(area().getFrontFrame());
    }
    CqvPreviewArea& area() { return manager->getPreviewArea(); }
    const Ui_qvPreviewUI_actions& actions() const { return ui->ui(); }
    // Runs the command and serves events until its worker has finished.
    bool runAndWait(const std::function<void()>& command)
    {
        command();
        return QTest::qWaitFor([this] { return !ui->isXmlWorkGoingOn(); }, NqvTestEnv::kPatienceMs);
    }
    static QStringList stored(bool frameSets) { return CqvXmlFrameSettings::frameSettingNames(frameSets); }
    // A second frame beside the front one, bound to a control of its own.
    void addSecondFrame()
    {
        CqvScanFrame* copy = CqvScanFrame::createCopy(*area().getFrontFrame(), false);
        copy->geometry().setAreaInchesFromRect(CqvRectD(2.5, 1.5, 3.5, 2.5));
        area().addScanFrame(copy, true);
        ui->slotScanFrameChanged(area().getFrontFrame());
    }
};

TEST_F(PreviewUIFrameSets, namesOutsideTheRuleAreRefusedWithTheMessageAndTheDialogComesBackEmpty)
{
    if (!fresh) return;
    struct Case { const char* name; bool valid; };
    const Case cases[] = {{"Set_01", true}, {"a b", false}, {"a-b", false}, {"\xC3\xA4", false}, {"", false},
        {"../x", false}};
    for (const Case& c : cases)
        EXPECT_EQ(CqvPreviewUIFrameSets::isValidSettingName(QString::fromUtf8(c.name)), c.valid) << c.name;

    for (const char* refused : {"a b", "a-b", "\xC3\xA4"}) {
        const QString name = QString::fromUtf8(refused);
        ModalScript script({enterName(name), press(QStringLiteral("OK")),
            [](QWidget* widget) {
                // The dialog comes back without the refused name.
                auto* dialog = qobject_cast<QInputDialog*>(widget);
                ASSERT_NE(dialog, nullptr);
                EXPECT_TRUE(dialog->textValue().isEmpty());
                dialog->reject();
            }});
        actions().actionFrameSaveSetAs->trigger();
        ASSERT_EQ(script.shown.size(), 3) << script.shown.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(script.shown[0], QStringLiteral("Save current frame set"));
        EXPECT_EQ(script.shown[1], QStringLiteral("This is not a valid name.\nPlease use only A-Z, a-z, 0-9 and _.|"));
        EXPECT_FALSE(ui->isXmlWorkGoingOn());
        EXPECT_TRUE(menuTexts(ui->menus().getLoadFrameSetMenu()).isEmpty()) << refused;
    }
    EXPECT_FALSE(QFileInfo::exists(CqvXmlFrameSettings::filePath(true)));
}

TEST_F(PreviewUIFrameSets, aSavedSetListsItsNameEverywhereAndANamedSetIsSavedAgainWithoutAnyQuestion)
{
    if (!fresh) return;
    addSecondFrame();
    {
        ModalScript script({enterName(QStringLiteral("Holiday"))});
        ASSERT_TRUE(runAndWait([&] { actions().actionFrameSaveSetAs->trigger(); }));
        EXPECT_EQ(script.shown, QStringList {QStringLiteral("Save current frame set")});
    }
    EXPECT_EQ(stored(true), QStringList {QStringLiteral("Holiday")});
    for (QMenu* menu : {ui->menus().getLoadFrameSetMenu(), ui->menus().getDeleteFrameSetMenu()}) {
        EXPECT_EQ(menuTexts(menu), QStringList {QStringLiteral("Holiday")});
        EXPECT_TRUE(menu->isEnabled());
    }
    // In scanner mode the job manager's copies follow, and the set names the current job.
    for (const char* title : {"Load Job", "Delete Job"}) {
        QMenu* jobs = submenu(ui->menus().getJobsMenu(), QLatin1String(title));
        ASSERT_NE(jobs, nullptr) << title;
        EXPECT_EQ(menuTexts(jobs), QStringList {QStringLiteral("Holiday")}) << title;
    }
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("Holiday"));
    EXPECT_FALSE(QApplication::overrideCursor());

    // Saved again under its name: no dialog, still one entry, still one menu entry.
    {
        ModalScript none({});
        ASSERT_TRUE(runAndWait([&] { actions().actionFrameSaveSet->trigger(); }));
        EXPECT_TRUE(none.shown.isEmpty()) << none.shown.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_EQ(stored(true), QStringList {QStringLiteral("Holiday")});
    EXPECT_EQ(menuTexts(ui->menus().getLoadFrameSetMenu()), QStringList {QStringLiteral("Holiday")});

    // Save as with the existing name asks; "No" saves nothing.
    ModalScript refuse({enterName(QStringLiteral("Holiday")), press(QStringLiteral("No"))});
    actions().actionFrameSaveSetAs->trigger();
    ASSERT_EQ(refuse.shown.size(), 2);
    EXPECT_EQ(refuse.shown[1], QStringLiteral("A frame set with this name does already exist. Overwrite?|"));
    EXPECT_FALSE(ui->isXmlWorkGoingOn());
    EXPECT_EQ(stored(true).size(), 1);
}

TEST_F(PreviewUIFrameSets, aStoredNameOutsideTheRuleIsListedAndSavedAgainUnderItsName)
{
    if (!fresh) return;
    // An older file holds a set whose name has a blank.
    {
        CqvXmlFrameSettings document(true, nullptr);
        document.addFrameSet(QStringLiteral("Old set"), {area().getFrontFrame()});
        const QString path = CqvXmlFrameSettings::filePath(true);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        ASSERT_TRUE(NqvTestEnv::writeFile(path, document.fileText().toQString().toUtf8()));
    }
    ui->menus().fillFrameSetMenus();
    EXPECT_EQ(menuTexts(ui->menus().getLoadFrameSetMenu()), QStringList {QStringLiteral("Old set")});
    frameList().setCurrentJobName(QStringLiteral("Old set"));
    ModalScript none({});
    ASSERT_TRUE(runAndWait([&] { actions().actionFrameSaveSet->trigger(); }));
    EXPECT_TRUE(none.shown.isEmpty()) << none.shown.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stored(true), QStringList {QStringLiteral("Old set")});
    EXPECT_EQ(menuTexts(ui->menus().getLoadFrameSetMenu()), QStringList {QStringLiteral("Old set")});
}

TEST_F(PreviewUIFrameSets, theOpenJobManagerShowsTheSaveOfAJobAndItsNameAfterwards)
{
    if (!fresh) return;
    ui->slotShowJobs(true);
    CqvJobManagerUI* jobs = ui->getJobManagerUI();
    ASSERT_NE(jobs, nullptr);
    // The job manager's save command names a Job and shows the saving state while it runs.
    ModalScript script({enterName(QStringLiteral("Batch"))});
    actions().actionFrameSaveSetJobMgr->trigger();
    EXPECT_EQ(script.shown, QStringList {QStringLiteral("Save current Job")});
    EXPECT_EQ(jobs->getJobFileAction(), int(CqvJobManagerUI::JobFileSaving));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !ui->isXmlWorkGoingOn(); }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(jobs->getJobFileAction(), int(CqvJobManagerUI::JobFileNone));
    EXPECT_EQ(jobs->widgets().name_LBL->text(), QStringLiteral("Current Job: Batch"));
    EXPECT_EQ(stored(true), QStringList {QStringLiteral("Batch")});
}

TEST_F(PreviewUIFrameSets, aLoadedSetReplacesThePreviewFramesAndAnEmptyOneBringsTheDefaultFrameBack)
{
    if (!fresh) return;
    addSecondFrame();
    const int saved = int(area().getScanFrameCount());
    ASSERT_GE(saved, 2);
    ModalScript script({enterName(QStringLiteral("Two"))});
    ASSERT_TRUE(runAndWait([&] { actions().actionFrameSaveSetAs->trigger(); }));
    // The menus are filled from the stored file once more: the entry loads through the menu.
    ui->menus().fillFrameSetMenus();
    area().slotResetToDefaultScanFrames();
    ASSERT_EQ(area().getScanFrameCount(), 1u);

    // Refilled twice, the menu still reaches the load once: one request per frame.
    ui->menus().fillFrameSetMenus();
    QSignalSpy requests(ui, &CqvPreviewUI::signalCreateNextScanFrame);
    // Every frame is built while the options know that frames come from a file.
    int builtWhileLoading = 0;
    const QMetaObject::Connection watch = QObject::connect(ui, &CqvPreviewUI::signalCreateNextScanFrame, ui,
        [&] { builtWhileLoading += CqvFilterOptions::instance().getLoadingFromFile() ? 1 : 0; });
    QAction* entry
        = CqvPreviewUIFrameSets::findActionByText(QStringLiteral("Two"), ui->menus().getLoadFrameSetMenu());
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(runAndWait([&] { entry->trigger(); }));
    QObject::disconnect(watch);
    EXPECT_EQ(requests.count(), saved);
    EXPECT_EQ(builtWhileLoading, saved);
    EXPECT_FALSE(CqvFilterOptions::instance().getLoadingFromFile());
    EXPECT_EQ(int(area().getScanFrameCount()), saved);
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("Two"));
    EXPECT_FALSE(QApplication::overrideCursor());

    // A set the file does not hold: zero frames, and the preview returns to its default frame.
    QAction missing(QStringLiteral("Missing"));
    ASSERT_TRUE(runAndWait([&] { ui->frameSets().slotLoadFrameSet(&missing); }));
    EXPECT_EQ(area().getScanFrameCount(), 1u);
}

// Before the stored frames come in, the preview's frames start over with the preview's defaults
// and a control of their own, and only then go: the masks their dust filter names stay in the
// mask list, so the loaded frames of a set saved from them keep naming them (the dust filter
// forgets a marker mask the list does not hold).
TEST_F(PreviewUIFrameSets, theMasksOfTheReplacedFramesStayForTheLoadedFramesThatNameThem)
{
    if (!fresh) return;
    CqvMaskList& masks = CqvSingleton<CqvMaskList>::instance();
    masks.clear();
    for (const char* id : {"Marks", "Dust"}) masks.insertMask(QLatin1String(id), new CqvMaskPolygon());
    const QString qlr = QStringLiteral("qvQLR_1");
    // the second frame, in front, has a control to hold the filter
    addSecondFrame();
    CqvScanFrame* front = area().getFrontFrame();
    ASSERT_NE(front->getControl(), nullptr);
    front->insertDefaultFilter(qlr, false);
    ASSERT_TRUE(front->hasFilter(qlr));
    CqvParameterSet set;
    set.setValue("Descratch_MarkerMaskID", QStringLiteral("Marks"));
    set.setValue("Descratch_MaskID", QStringLiteral("Dust"));
    front->sendParamsToFilter(CqvQString(qlr), set);
    // The masks the frames' dust filters name, "dust/marks" each.
    auto namedMasks = [&] {
        QStringList named;
        for (size_t i = 0; i < area().getScanFrameCount(); ++i) {
            const CqvParameterSet held = area().getScanFrame(int(i))->getFilterParameter(qlr, -1);
            QString dust, marks;
            held.getString("Descratch_MaskID", dust);
            held.getString("Descratch_MarkerMaskID", marks);
            if (!dust.isEmpty() || !marks.isEmpty()) named << dust + QLatin1Char('/') + marks;
        }
        return named;
    };
    ASSERT_EQ(namedMasks(), QStringList {QStringLiteral("Dust/Marks")});
    const double defaultRes = area().getDefaultRes();
    for (size_t i = 0; i < area().getScanFrameCount(); ++i) area().getScanFrame(int(i))->setOutResDPI(2 * defaultRes, false);
    {
        ModalScript script({enterName(QStringLiteral("Dusty"))});
        ASSERT_TRUE(runAndWait([&] { actions().actionFrameSaveSetAs->trigger(); }));
    }

    // the resolution each frame has as it goes
    QList<double> gone;
    QObject::connect(&area(), &CqvPreviewArea::signalScanFrameDeleted, ui,
        [&](CqvScanFrame* frame) { gone << frame->getOutResDPI(); });
    QAction* entry
        = CqvPreviewUIFrameSets::findActionByText(QStringLiteral("Dusty"), ui->menus().getLoadFrameSetMenu());
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(runAndWait([&] { entry->trigger(); }));
    EXPECT_EQ(gone, QList<double>({defaultRes, defaultRes}));

    EXPECT_EQ(masks.maskIDs().size(), 2);
    EXPECT_TRUE(masks.contains(QStringLiteral("Marks")));
    EXPECT_TRUE(masks.contains(QStringLiteral("Dust")));
    ASSERT_EQ(area().getScanFrameCount(), 2u);
    EXPECT_EQ(namedMasks(), QStringList {QStringLiteral("Dust/Marks")});
    for (size_t i = 0; i < area().getScanFrameCount(); ++i)
        EXPECT_DOUBLE_EQ(area().getScanFrame(int(i))->getOutResDPI(), 2 * defaultRes) << "the stored resolution";
    masks.clear();
}

TEST_F(PreviewUIFrameSets, deletingTheCurrentSetLeavesUntitledAndRewritesTheFileWhole)
{
    if (!fresh) return;
    for (const char* name : {"First", "Second"}) {
        ModalScript script({enterName(QLatin1String(name))});
        ASSERT_TRUE(runAndWait([&] { actions().actionFrameSaveSetAs->trigger(); }));
    }
    ASSERT_EQ(frameList().currentJobName(), QStringLiteral("Second"));

    // "No" keeps everything.
    QAction* entry = CqvPreviewUIFrameSets::findActionByText(
        QStringLiteral("Second"), ui->menus().getDeleteFrameSetMenu());
    ASSERT_NE(entry, nullptr);
    {
        ModalScript script({press(QStringLiteral("No"))});
        emit ui->menus().getDeleteFrameSetMenu()->triggered(entry);
        ASSERT_EQ(script.shown.size(), 1);
        EXPECT_EQ(script.shown[0], QStringLiteral("Do you really want to delete this frame set? (<b>Second</b>)|"));
    }
    EXPECT_EQ(stored(true).size(), 2);

    // The job manager's copy of the menu asks about a Job.
    {
        QMenu* jobs = submenu(ui->menus().getJobsMenu(), QStringLiteral("Delete Job"));
        ASSERT_NE(jobs, nullptr);
        ModalScript script({press(QStringLiteral("No"))});
        emit jobs->triggered(CqvPreviewUIFrameSets::findActionByText(QStringLiteral("Second"), jobs));
        ASSERT_EQ(script.shown.size(), 1);
        EXPECT_EQ(script.shown[0], QStringLiteral("Do you really want to delete this Job? (<b>Second</b>)|"));
    }

    ModalScript script({press(QStringLiteral("Yes"))});
    emit ui->menus().getDeleteFrameSetMenu()->triggered(entry);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("Untitled"));
    EXPECT_EQ(stored(true), QStringList {QStringLiteral("First")});
    for (QMenu* menu : {ui->menus().getLoadFrameSetMenu(), ui->menus().getDeleteFrameSetMenu(),
             submenu(ui->menus().getJobsMenu(), QStringLiteral("Load Job")),
             submenu(ui->menus().getJobsMenu(), QStringLiteral("Delete Job"))})
        EXPECT_EQ(menuTexts(menu), QStringList {QStringLiteral("First")});
    const QString path = CqvXmlFrameSettings::filePath(true);
    const QByteArray text = NqvTestEnv::readFile(path);
    EXPECT_FALSE(text.contains("<>")) << text.constData();
    EXPECT_FALSE(text.contains("</>")) << text.constData();
    // Written beside the old file and renamed: nothing else is left in the folder.
    const QStringList rest = QFileInfo(path).dir().entryList({QStringLiteral("FrameSets*")}, QDir::Files);
    EXPECT_EQ(rest, QStringList {QFileInfo(path).fileName()});
    if (NqvTestEnv::hasTool(QStringLiteral("xmllint"))) {
        int status = -1;
        NqvTestEnv::toolOutput(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path}, &status);
        EXPECT_EQ(status, 0);
    }
}

TEST_F(PreviewUIFrameSets, frameSettingsSaveAReducedFrameLoadOntoTheCurrentAreaAndTheLastDeletionDisablesBothMenus)
{
    if (!fresh) return;
    CqvScanFrame* front = area().getFrontFrame();
    ASSERT_NE(front, nullptr);
    ModalScript script({enterName(QStringLiteral("Warm"))});
    ASSERT_TRUE(runAndWait([&] { actions().actionFrameSaveSettings->trigger(); }));
    EXPECT_EQ(script.shown, QStringList {QStringLiteral("Save current frame settings")});
    EXPECT_EQ(stored(false), QStringList {QStringLiteral("Warm")});
    EXPECT_TRUE(stored(true).isEmpty());
    // A frame setting names no job.
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("Untitled"));

    // Loaded onto a frame elsewhere: the new front frame keeps that frame's area.
    const CqvRectD elsewhere(1.0, 0.5, 2.0, 1.25);
    front->geometry().setAreaInchesFromRect(elsewhere);
    const size_t frames = area().getScanFrameCount();
    QAction* entry = CqvPreviewUIFrameSets::findActionByText(
        QStringLiteral("Warm"), ui->menus().getLoadFrameSettingsMenu());
    ASSERT_NE(entry, nullptr);
    emit ui->menus().getLoadFrameSettingsMenu()->triggered(entry);
    CqvScanFrame* loaded = area().getFrontFrame();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(area().getScanFrameCount(), frames);
    const CqvRectD got = loaded->getAreaInches().boundingRect();
    EXPECT_NEAR(got.left, elsewhere.left, 1e-9);
    EXPECT_NEAR(got.bottom, elsewhere.bottom, 1e-9);

    // Deleting asks nothing; the last one disables both menus.
    ModalScript none({});
    QAction* remove = CqvPreviewUIFrameSets::findActionByText(
        QStringLiteral("Warm"), ui->menus().getDeleteFrameSettingsMenu());
    ASSERT_NE(remove, nullptr);
    emit ui->menus().getDeleteFrameSettingsMenu()->triggered(remove);
    EXPECT_TRUE(none.shown.isEmpty());
    EXPECT_TRUE(stored(false).isEmpty());
    EXPECT_FALSE(ui->menus().getLoadFrameSettingsMenu()->isEnabled());
    EXPECT_FALSE(ui->menus().getDeleteFrameSettingsMenu()->isEnabled());
}

TEST_F(PreviewUIFrameSets, aNewSetOnANamedSetResetsOnlyAfterItsSaveAndOnAnUntitledOneAtOnce)
{
    if (!fresh) return;
    addSecondFrame();
    ASSERT_GE(area().getScanFrameCount(), 2u);
    // Untitled: no question, the frames are reset at once.
    {
        ModalScript none({});
        actions().actionFrameNewSet->trigger();
        EXPECT_TRUE(none.shown.isEmpty());
        EXPECT_EQ(area().getScanFrameCount(), 1u);
    }
    addSecondFrame();
    {
        ModalScript script({enterName(QStringLiteral("Named"))});
        ASSERT_TRUE(runAndWait([&] { actions().actionFrameSaveSetAs->trigger(); }));
    }
    const size_t before = area().getScanFrameCount();
    ModalScript script({press(QStringLiteral("Yes"))});
    actions().actionFrameNewSet->trigger();
    ASSERT_EQ(script.shown.size(), 1);
    EXPECT_EQ(script.shown[0], QStringLiteral("Do you want to save the current frame set?|"));
    // The save runs: the frames stay until it has finished.
    EXPECT_TRUE(ui->isXmlWorkGoingOn());
    EXPECT_EQ(area().getScanFrameCount(), before);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !ui->isXmlWorkGoingOn(); }, NqvTestEnv::kPatienceMs));
    EXPECT_EQ(area().getScanFrameCount(), 1u);
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("Untitled"));
    EXPECT_EQ(stored(true), QStringList {QStringLiteral("Named")});
}

TEST_F(PreviewUIFrameSets, inImageFileModeTheSetIsAlwaysNamedAnewAndNamesNoJob)
{
    if (!fresh) return;
    NqvSystem::setImageFileMode(true);
    frameList().setCurrentJobName(QStringLiteral("Loaded"));
    {
        ModalScript script({cancelDialog()});
        actions().actionFrameSaveSet->trigger();
        EXPECT_EQ(script.shown, QStringList {QStringLiteral("Save current frame set")});
        EXPECT_FALSE(ui->isXmlWorkGoingOn());
    }
    ModalScript script({enterName(QStringLiteral("Files"))});
    ASSERT_TRUE(runAndWait([&] { actions().actionFrameSaveSet->trigger(); }));
    EXPECT_EQ(stored(true), QStringList {QStringLiteral("Files")});
    EXPECT_EQ(frameList().currentJobName(), QStringLiteral("Loaded"));
}

TEST_F(PreviewUIFrameSets, resetFrameClearsTheFrontFramesHistoryAndKeepsTheFrame)
{
    if (!fresh) return;
    CqvScanFrame* front = area().getFrontFrame();
    ASSERT_NE(front, nullptr);
    front->getUndoStack()->push(new QUndoCommand(QStringLiteral("step")));
    ASSERT_EQ(front->getUndoStack()->count(), 1);
    actions().actionFrameResetAll->trigger();
    EXPECT_EQ(front->getUndoStack()->count(), 0);
    EXPECT_EQ(area().getFrontFrame(), front);
}

TEST_F(PreviewUIFrameSets, resetFrameAlsoPutsTheSaturationBackToItsDefaults)
{
    if (!fresh) return;
    addSecondFrame();
    CqvScanFrame* front = area().getFrontFrame();
    ASSERT_NE(front, nullptr);
    ASSERT_NE(front->getControl(), nullptr);
    const QString saturation = QStringLiteral("qvSaturation");
    if (!front->hasFilter(saturation)) front->insertDefaultFilter(saturation, false);
    CqvParameterSet changed;
    changed.setValue("IsPicSetActive", true);
    changed.setValue("Saturation", 2.5f);
    front->getControl()->setFilterParameter(saturation, changed);
    ASSERT_FALSE(front->hasFilterDefaults(saturation, 0));
    actions().actionFrameResetAll->trigger();
    EXPECT_TRUE(front->hasFilterDefaults(saturation, 0));
}

TEST_F(PreviewUIFrameSets, theCopyActionFollowsTheFrameCountAndTheCopyGivesTheOtherFramesTheSettings)
{
    if (!fresh) return;
    ui->frameSets().slotSetCopyActionEnabled();
    EXPECT_FALSE(actions().actionCopyToAllFrames->isEnabled());
    addSecondFrame();
    // The preview's own signal enables it.
    EXPECT_TRUE(actions().actionCopyToAllFrames->isEnabled());
    CqvScanFrame* front = area().getFrontFrame();
    CqvScanFrame* other = area().getScanFrame(0) == front ? area().getScanFrame(1) : area().getScanFrame(0);
    ASSERT_NE(other, nullptr);
    other->setOutResDPI(150.0, false);
    front->setOutResDPI(600.0, false);
    actions().actionCopyToAllFrames->trigger();
    EXPECT_DOUBLE_EQ(other->getOutResDPI(), 600.0);
    area().deleteScanFrameAt(int(area().indexOfScanFrame(other)));
    EXPECT_FALSE(actions().actionCopyToAllFrames->isEnabled());
}

// The job list's other images take only the filters the current image uses: a filter the current
// image leaves at its defaults keeps the other image's own setting, one it uses is handed over.
TEST_F(PreviewUIFrameSets, copyToAllFramesGivesTheJobListOnlyTheFiltersTheCurrentImageUses)
{
    if (!fresh) return;
    NqvSystem::setImageFileMode(true);
    const QString saturation = QStringLiteral("qvSaturation");
    constexpr int kSaturationKind = 9;
    addSecondFrame(); // the new front frame has a control of its own
    CqvScanFrame* front = area().getFrontFrame();
    ASSERT_NE(front->getControl(), nullptr);
    ASSERT_FALSE(front->getUsedFilterKeys().contains(kSaturationKind));
    auto saturationOf = [&saturation](const CqvScanFrame* frame) {
        float value = -99.0f;
        frame->getFilterParameter(saturation, -1).getValue("Saturation", value);
        return value;
    };
    auto raise = [&saturation](CqvScanFrame* frame, float value) {
        CqvParameterSet set = frame->getFilterParameter(saturation, -1);
        set.setValue("Saturation", value);
        frame->sendParamsToFilter(CqvQString(saturation), set);
        frame->setFilterEnabled(true, saturation, 0);
    };
    addPositions(2);
    CqvScanFrame* other = CqvScanFrame::createCopy(*front, false);
    raise(other, 0.4f);
    ASSERT_TRUE(other->getUsedFilterKeys().contains(kSaturationKind));
    frameList().addScanFrame(other, QImage(), 1, true);
    int row = -1;
    for (int i = 0; i < frameList().entryCount(); ++i)
        if (frameList().scanFrameOfEntry(i) == other) row = i;
    ASSERT_GE(row, 0);

    actions().actionCopyToAllFrames->trigger();
    EXPECT_FLOAT_EQ(saturationOf(other), 0.4f);
    EXPECT_TRUE(other->getUsedFilterKeys().contains(kSaturationKind));

    raise(front, 0.6f);
    ASSERT_TRUE(front->getUsedFilterKeys().contains(kSaturationKind));
    actions().actionCopyToAllFrames->trigger();
    EXPECT_FLOAT_EQ(saturationOf(other), 0.6f);
}

TEST_F(PreviewUIFrameSets, aPresetExportWritesThePresetAsksAKelvaraServerToReloadAndKeepsATargetItCannotReplace)
{
    if (!fresh) return;
    // The front frame with a control of its own holds the processing to export.
    addSecondFrame();
    ASSERT_NE(area().getFrontFrame()->getControl(), nullptr);
    // The colour server's single-instance server, in a runtime folder of this test.
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    CqvSingleApplicationChecker kelvara(QStringLiteral("QVKelvara"), QStringLiteral("Kelvara"));
    ASSERT_TRUE(kelvara.isServer());
    QSignalSpy reload(&kelvara, &CqvApplicationServer::signalShowAndReload);

    // A name that would leave the preset folder is refused, and the dialog asks again.
    {
        ModalScript script({enterName(QStringLiteral("../x")), enterName(QStringLiteral("Lab"))});
        ui->frameSets().slotSaveHotFolderSettings();
        EXPECT_EQ(script.shown.size(), 2);
    }
    const QString path = CqvXmlProcessingSettings::presetFilePath(QStringLiteral("Lab"));
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(path).dir().filePath(QStringLiteral("../x.xml"))));
    EXPECT_TRUE(reload.count() > 0 || reload.wait(NqvTestEnv::kPatienceMs));

    // The name field takes no separator as it is typed.
    {
        ModalScript script({[](QWidget* widget) {
            auto* edit = widget->findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            ASSERT_NE(edit->validator(), nullptr);
            QString text = QStringLiteral("a/b");
            int position = 0;
            EXPECT_EQ(edit->validator()->validate(text, position), QValidator::Invalid);
            qobject_cast<QDialog*>(widget)->reject();
        }});
        ui->frameSets().slotSaveHotFolderSettings();
        EXPECT_EQ(script.shown.size(), 1);
    }

    // A target that cannot be replaced is kept, and the warning names it and the system's
    // error: a folder in the preset's place always, a write-protected preset for a user whom
    // the system holds to file permissions (root is not).
    const QString folder = CqvXmlProcessingSettings::presetFilePath(QStringLiteral("Folder"));
    ASSERT_TRUE(QDir().mkpath(folder));
    std::vector<QString> blocked {QStringLiteral("Folder")};
    if (::geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner));
        blocked.push_back(QStringLiteral("Lab"));
    }
    const QByteArray before = NqvTestEnv::readFile(path);
    for (const QString& name : blocked) {
        const QString target = QFileInfo(CqvXmlProcessingSettings::presetFilePath(name)).absoluteFilePath();
        const int reloads = reload.count();
        ModalScript script({enterName(name), press(QStringLiteral("Yes")), press(QStringLiteral("OK"))});
        ui->frameSets().slotSaveHotFolderSettings();
        ASSERT_EQ(script.shown.size(), 3) << script.shown.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(script.shown[1], QStringLiteral("Kelvara settings with this name do already exist. Overwrite?|"));
        EXPECT_TRUE(script.shown[2].startsWith(QStringLiteral("Failed to remove file|Removing the existing file ")
                                                   + target + QStringLiteral(" failed with error message: ")))
            << script.shown[2].toStdString();
        EXPECT_GT(script.shown[2].size(), script.shown[2].indexOf(QLatin1String("message: ")) + 9);
        QTest::qWait(50);
        EXPECT_EQ(reload.count(), reloads);
    }
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(NqvTestEnv::readFile(path), before);
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}
