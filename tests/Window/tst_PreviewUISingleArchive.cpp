// The scanning window's answers to the single-archive settings, asked through the options'
// signals as the options page asks them: the lists it hands out, the file size and the
// resolution check of one run for the preview's frames and for a film holder, a frame setting's
// compatibility with a colour mode and a film type, following the page's film-type and
// scan-mode changes, and the current frame copied into the settings.
#include "../Control/qvFrameSettingsDocument.h"
#include "../Control/qvProcessTestSupport.h"
#include "../Dialog/qvMessageBoxCloser.h"
#include "../Dialog/qvModalDriver.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "qvScanningWindowTestSupport.h"

#include "Base/qvSingleton.h"
#include "Base/qvSystem.h"
#include "Control/qvTaskControl.h"
#include "Window/qvSACDialog.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvScannerKeyNames.h"
#include "Preview/Area/qvPreviewArea.h"
#include "Preview/Geometry/qvPreviewAreaZoom.h"
#include "Window/qvPreviewManager.h"
#include "Scan/qvFilmHolder.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameScanType.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUISingleArchive.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Window/qvPreviewUIJobs.h"
#include "Window/qvPreviewUIFrameFinding.h"
#include "Window/qvPreviewUIMenus.h"
#include "qvTestEnv.h"
#include "qvTestLog.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QAction>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>

namespace {

CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// A frame of `width` x `height` inches with the scan type given, at its own output resolution.
CqvScanFrame* typedFrame(double width, double height, int colorMode, int bitDepth, bool hdr, int filmType,
    double outRes = 150.0)
{
    const CqvScanFrameInfo info(0, colorMode, bitDepth, filmType, hdr, QStringLiteral("8.8.0"));
    auto* frame = new CqvScanFrame(outRes, CqvRotatedRectD(CqvRectD(0, 0, width, height), 0.0), info,
        QStringLiteral("Archive"), QString());
    return frame;
}

// Settings "Sharp" (an unsharp-masking step), "Negative" (the negative conversion) and "Plain"
// (the gamma step only) in the frame-settings document of the current scanner.
void writeFrameSettings()
{
    CqvXml document;
    addFrameSetting(document, "Sharp", {QStringLiteral("qvGamma"), QStringLiteral("qvUSM")});
    addFrameSetting(document, "Negative", {QStringLiteral("qvGamma"), QStringLiteral("qvTonaquist")});
    addFrameSetting(document, "Plain", {QStringLiteral("qvGamma")});
    const QString path
        = frameSettingsFilePath(NqvSystem::getPrefsFolder(), options().getFrameSettingsFileNameXML());
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(NqvTestEnv::writeFile(path, document.toString().toQString().toUtf8()));
}

// The scanning window in scanner mode with a 10 x 8 inch preview and no frame; the settings
// are a TIFF run at 300 dpi in 24-bit colour of the preview's frames.
class PreviewUISingleArchive : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        NqvProcessTest::setUpScannerModeTests();
        registerPixelTestFilters();
        manager = makeManagerWithWindow(ui);
        area = &manager->getPreviewArea();
        area->zoom().setAreaInches(CqvRectD(0, 0, 10, 8));
        area->zoom().changeVisibleAreaInches(CqvRectD(0, 0, 10, 8));
        area->deleteAllScanFrames(false);
        // the scripted scanner names no scan modes: reflective and transparency
        ui->menus().syncMenus({EqvActionOriginal_reflective, EqvActionOriginal_transparency});
        savedPosNeg = options().getStoredPosNegMode();
        savedMaxResolution = options().getMaxScanResolution();
        options().setSACResValue(300.0);
        options().setSACScale(1.0);
        options().setSACSizeConstraint(0);
        options().setSACActionCMode(EqvActionCMode_RGB8);
        options().setSACImageFormat(CFH_TIFF);
        options().setSACFFMode(0);
        options().setSACPosNegMode(EqvActionPosNeg_Positive);
        options().setMaxScanResolution(4000);
    }
    void TearDown() override
    {
        manager.reset();
        options().setPosNegMode(savedPosNeg);
        options().setMaxScanResolution(savedMaxResolution);
        options().setSACSizeConstraint(0);
        options().setSACFFMode(0);
        CqvFrameListTest::TearDown();
    }
    double fileSize()
    {
        double size = -1.0;
        emit options().signalCalculateSACFileSizePerRun(&size);
        return size;
    }
    bool exceedsMaxResolution()
    {
        bool exceeded = false;
        emit options().signalCheckSACMaxScanResolution(&exceeded);
        return exceeded;
    }
    // A dedicated film scanner's slide and film-strip holders in the Find Frames menu and as
    // the preview's scanner.
    void useFilmScannerHolders()
    {
        options().setScanMode(2);
        options().setVendorAndScannerID(kFilmScanner);
        ui->menus().updateFindFramesActions(CqvRectD(0, 0, 4, 3));
        CqvBitmapHead head = area->getScannerHelper().getScannerHead();
        head.parameterSet().setValue("VendorAndScannerID", kFilmScanner);
        area->getScannerHelper().setup(head);
        ASSERT_EQ(area->getScannerHelper().getModelId(), kFilmScanner);
    }
    // The frame in front of the preview and current in the window, as the preview manager
    // hands a new front frame over.
    void addFront(CqvScanFrame* frame)
    {
        area->addScanFrame(frame, true);
        ui->slotScanFrameChanged(frame);
    }
    // The frame-finding choice (1 = the first entry) of that action; 0 when it is not listed.
    int choiceOf(QAction* action) const { return int(ui->singleArchive().frameFindingActions().indexOf(action)) + 1; }

    static constexpr int kFilmScanner = 2956370;
    std::unique_ptr<CqvPreviewManager> manager;
    CqvPreviewUI* ui = nullptr;
    CqvPreviewArea* area = nullptr;
    EqvActionPosNeg savedPosNeg = EqvActionPosNeg_Positive;
    int savedMaxResolution = 0;
};

} // namespace

TEST_F(PreviewUISingleArchive, theListsAreTheButtonsAndTheVisibleFindFramesEntries)
{
    ASSERT_NE(ui->menus().getColorModeToolButton(), nullptr);
    EXPECT_EQ(ui->singleArchive().colorModeActions(), ui->menus().getColorModeToolButton()->actions());
    EXPECT_EQ(ui->singleArchive().posNegActions(), QList<QAction*>({ui->ui().actionposnegPositive, ui->ui().actionposnegKodachrome,
                                       ui->ui().actionposnegNegative}));
    EXPECT_EQ(ui->singleArchive().originalActions(), ui->menus().getOriginalToolButton()->actions());
    EXPECT_FALSE(ui->singleArchive().originalActions().isEmpty());

    useFilmScannerHolders();
    QList<QAction*> expected;
    for (QAction* action : ui->menus().getFindFramesMenu()->actions())
        if (action->isVisible() && !action->text().isEmpty()) expected << action;
    ASSERT_FALSE(expected.isEmpty());
    // the menu also holds hidden entries and separators, which the list leaves out
    EXPECT_LT(expected.size(), ui->menus().getFindFramesMenu()->actions().size());
    EXPECT_EQ(ui->singleArchive().frameFindingActions(), expected);
    EXPECT_EQ(ui->singleArchive().frameFindingAction(0), expected.first());
    EXPECT_EQ(ui->singleArchive().frameFindingAction(-1), nullptr);
    EXPECT_EQ(ui->singleArchive().frameFindingAction(expected.size()), nullptr);
}

TEST_F(PreviewUISingleArchive, theFramesOfThePreviewGiveTheBytesAtTheEffectiveResolution)
{
    // no frame: nothing to write, nothing to exceed
    EXPECT_EQ(fileSize(), 0.0);
    EXPECT_FALSE(exceedsMaxResolution());

    // 2 x 1 inches at 300 dpi in 24-bit colour: 600 x 300 x 3 bytes, whatever the frame's own
    // 150 dpi; a grey frame with infrared of 1 x 1 inch: 300 x 300 x 2 bytes
    area->addScanFrame(typedFrame(2, 1, EqvColorMode_RGB, 8, false, 1), true);
    EXPECT_EQ(fileSize(), 600.0 * 300 * 3);
    CqvScanFrame* grey = typedFrame(1, 1, EqvColorMode_Gray, 8, false, 1, 600.0);
    grey->scanType().setWithIR(true);
    area->addScanFrame(grey, true);
    EXPECT_EQ(fileSize(), 600.0 * 300 * 3 + 300.0 * 300 * 4);

    // the scale enlarges both
    options().setSACScale(2.0);
    EXPECT_EQ(fileSize(), 1200.0 * 600 * 3 + 600.0 * 600 * 4);
    options().setSACScale(1.0);

    // an output size of 4 inches on the longer side: 1199.5 pixels over 2 inches, and over 1
    // inch for the square frame
    options().setSACSizeConstraint(1);
    options().setSACSizeConstraintValue(4.0);
    const double longSide = std::round(2 * 1199.5 / 2), shortSide = std::round(1 * 1199.5 / 2);
    const double square = std::round(1199.5);
    EXPECT_EQ(fileSize(), longSide * shortSide * 3 + square * square * 4);
    // the square frame needs 1199.5 dpi
    options().setMaxScanResolution(1199);
    EXPECT_TRUE(exceedsMaxResolution());
    options().setMaxScanResolution(1200);
    EXPECT_FALSE(exceedsMaxResolution());

    options().setSACSizeConstraint(0);
    options().setMaxScanResolution(299);
    EXPECT_TRUE(exceedsMaxResolution());
    options().setMaxScanResolution(300);
    EXPECT_FALSE(exceedsMaxResolution());
}

TEST_F(PreviewUISingleArchive, aHolderChoiceCountsItsFramesAndOtherChoicesGiveNothing)
{
    useFilmScannerHolders();
    const int slides = choiceOf(ui->ui().actionFindFramesSlideHolder);
    ASSERT_GT(slides, 0);
    CqvFilmHolder reference(kFilmScanner, ui->operationState().getScannerCaps().multiImageType > 1, ui->operationState().getScannerCaps().holderKind, 0);
    reference.setHolderType(0);
    const CqvSizeT<int> mm = reference.getFrameSize();
    ASSERT_GT(mm.width, 0);
    ASSERT_GT(mm.height, 0);
    const int frames = reference.frameCount();
    ASSERT_GT(frames, 0);

    options().setSACFFMode(slides);
    const double w = std::round(mm.width / 25.4 * 300), h = std::round(mm.height / 25.4 * 300);
    EXPECT_EQ(fileSize(), w * h * 3 * frames);
    // 64-bit colour with infrared: four channels of 16 bits
    options().setSACActionCMode(EqvActionCMode_RGB16HDRIR);
    EXPECT_EQ(fileSize(), w * h * 8 * frames);
    options().setSACActionCMode(EqvActionCMode_RGB8);
    options().setMaxScanResolution(299);
    EXPECT_TRUE(exceedsMaxResolution());
    options().setMaxScanResolution(300);
    EXPECT_FALSE(exceedsMaxResolution());

    // the entry that prepares the holder, without a search or a new frame
    QSignalSpy finished(ui, &CqvPreviewUI::signalIFFFinished);
    addFront(namedFrame(QStringLiteral("Front")));
    ui->frameFinding().setFilmHolder(nullptr);
    CqvLogCapture log;
    EXPECT_EQ(ui->singleArchive().activateFrameFindingAction(slides - 1), frames);
    EXPECT_TRUE(log.text().contains(QStringLiteral("Triggered frame finding action: holder based slide")));
    EXPECT_FALSE(log.text().contains(QStringLiteral("Frame finding: holder kind"))) << log.text().toStdString();
    EXPECT_FALSE(ui->singleArchive().isActivatingForSAC());
    ASSERT_NE(ui->frameFinding().getFilmHolder(), nullptr);
    QApplication::processEvents();
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(area->getScanFrameCount(), 1u);
    EXPECT_EQ(ui->singleArchive().activateFrameFindingAction(ui->singleArchive().frameFindingActions().size()), 0);

    // a free-search entry, a choice beyond the list and one before it: size 0, no excess
    const int freeChoice = choiceOf(ui->ui().actionFindAllFrames);
    for (int choice : {freeChoice, int(ui->singleArchive().frameFindingActions().size()) + 1}) {
        if (choice < 1) continue;
        options().setSACFFMode(choice);
        EXPECT_EQ(fileSize(), 0.0) << choice;
        EXPECT_FALSE(exceedsMaxResolution()) << choice;
    }
}

TEST_F(PreviewUISingleArchive, aFrameSettingIsCheckedAgainstTheColourModeAndTheFilmType)
{
    writeFrameSettings();
    struct Case
    {
        const char* setting;
        EqvActionCMode mode;
        EqvActionPosNeg film;
        bool colourOk, filmOk;
    };
    const Case cases[] = {
        // the raw modes take no filter beside gamma and colour management
        {"Sharp", EqvActionCMode_RGB16HDR, EqvActionPosNeg_Positive, false, true},
        {"Sharp", EqvActionCMode_RGB16, EqvActionPosNeg_Positive, true, true},
        {"Plain", EqvActionCMode_Grey16HDRIR, EqvActionPosNeg_Positive, true, true},
        // the negative conversion fits negative film only, its absence every other film
        {"Negative", EqvActionCMode_RGB8, EqvActionPosNeg_Positive, true, false},
        {"Negative", EqvActionCMode_RGB8, EqvActionPosNeg_Negative, true, true},
        {"Sharp", EqvActionCMode_RGB8, EqvActionPosNeg_Negative, true, false},
        {"Sharp", EqvActionCMode_RGB8, EqvActionPosNeg_Kodachrome, true, true},
        // a name the document does not hold: the empty control accepts everything
        {"Missing", EqvActionCMode_RGB16HDR, EqvActionPosNeg_Negative, true, false},
    };
    CqvTaskControl& tasks = CqvSingleton<CqvTaskControl>::instance();
    const std::string lowestFree = tasks.newControl();
    tasks.remove(lowestFree);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + " " + std::to_string(c.mode) + " " + std::to_string(c.film));
        const auto [colourOk, filmOk] = options().checkSACFilterSettings(c.mode, QString::fromLatin1(c.setting), c.film);
        EXPECT_EQ(colourOk, c.colourOk);
        EXPECT_EQ(filmOk, c.filmOk);
    }
    // every temporary control is gone again: the lowest free name is the same
    const std::string after = tasks.newControl();
    EXPECT_EQ(after, lowestFree);
    tasks.remove(after);

    // off the main thread no temporary control can be made: unchecked counts as not compatible
    std::pair<bool, bool> offThread(true, true);
    std::thread asker([&offThread] {
        offThread = options().checkSACFilterSettings(EqvActionCMode_RGB8, QStringLiteral("Plain"),
            EqvActionPosNeg_Positive);
    });
    asker.join();
    EXPECT_FALSE(offThread.first);
    EXPECT_FALSE(offThread.second);
}

TEST_F(PreviewUISingleArchive, theFilmTypeOfThePageIsTriggeredOnlyWhenItDiffers)
{
    QSignalSpy kodachrome(ui->ui().actionposnegKodachrome, &QAction::triggered);
    QSignalSpy negative(ui->ui().actionposnegNegative, &QAction::triggered);
    options().setPosNegMode(EqvActionPosNeg_Positive);
    options().setSACPosNegMode(EqvActionPosNeg_Kodachrome);
    options().notifySACPosNegModeChanged();
    EXPECT_EQ(kodachrome.count(), 1);
    // the window's film type now is Kodachrome: the same choice again triggers nothing
    EXPECT_EQ(options().getStoredPosNegMode(), EqvActionPosNeg_Kodachrome);
    options().notifySACPosNegModeChanged();
    EXPECT_EQ(kodachrome.count(), 1);
    options().setSACPosNegMode(EqvActionPosNeg_Negative);
    options().notifySACPosNegModeChanged();
    EXPECT_EQ(negative.count(), 1);
    EXPECT_EQ(kodachrome.count(), 1);
}

TEST_F(PreviewUISingleArchive, aScanModeOfThePageSwitchesTheOriginalAndRefreshesItsLists)
{
    int updates = 0;
    CqvScannerHelper* helper = nullptr;
    QList<QAction*> colourModes, frameFinding;
    QObject::connect(ui, &CqvPreviewUI::signalUpdateSACSetting,
        [&](CqvScannerHelper* h, QList<QAction*> modes, QList<QAction*> entries) {
            ++updates;
            helper = h;
            colourModes = modes;
            frameFinding = entries;
        });
    const QList<QAction*> originals = ui->singleArchive().originalActions();
    ASSERT_FALSE(originals.isEmpty());
    for (int index : {-1, int(originals.size())}) {
        options().notifySACScanModeChanged(index);
        EXPECT_EQ(updates, 0) << index;
    }
    const int last = int(originals.size()) - 1;
    options().notifySACScanModeChanged(last);
    ASSERT_EQ(updates, 1);
    EXPECT_EQ(helper, &area->getScannerHelper());
    EXPECT_EQ(colourModes, ui->singleArchive().colorModeActions());
    EXPECT_EQ(frameFinding, ui->singleArchive().frameFindingActions());
}

TEST_F(PreviewUISingleArchive, theCurrentFrameBecomesTheSettingsWithItsColourMode)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case
    {
        int colorMode, bits;
        bool hdr, infrared;
        EqvActionCMode expected;
    };
    const Case cases[] = {
        {EqvColorMode_Gray, 1, false, false, EqvActionCMode_LineArt},
        {EqvColorMode_Gray, 8, false, false, EqvActionCMode_Grey8},
        {EqvColorMode_Gray, 16, false, false, EqvActionCMode_Grey16},
        {EqvColorMode_Gray, 16, true, false, EqvActionCMode_Grey16HDR},
        {EqvColorMode_GrayIR, 16, true, true, EqvActionCMode_Grey16HDRIR},
        {EqvColorMode_RGB, 8, false, false, EqvActionCMode_RGB8},
        {EqvColorMode_RGB, 16, false, false, EqvActionCMode_RGB16},
        {EqvColorMode_RGB, 16, true, false, EqvActionCMode_RGB16HDR},
        {EqvColorMode_RGB, 16, true, true, EqvActionCMode_RGB16HDRIR},
        // infrared without the raw mark is the plain 16-bit mode
        {EqvColorMode_RGB, 16, false, true, EqvActionCMode_RGB16},
        // no mode of its own (12 bits): 24-bit colour
        {EqvColorMode_RGB, 12, false, false, EqvActionCMode_RGB8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.colorMode) + "/" + std::to_string(c.bits) + (c.hdr ? " raw" : "")
            + (c.infrared ? " IR" : ""));
        area->deleteAllScanFrames(false);
        CqvScanFrame* frame = typedFrame(2, 1, c.colorMode, c.bits, c.hdr, 1, 400.0);
        frame->scanType().setWithIR(c.infrared);
        addFront(frame);
        ASSERT_EQ(ui->getFrontFrame(), frame);
        options().setSACActionCMode(EqvActionCMode_Grey8);
        emit options().signalUpdateSACScanFrameParameter();
        EXPECT_EQ(options().getSACActionCMode(), c.expected);
    }

    // the other values of the frame, and a film type the settings do not know
    area->deleteAllScanFrames(false);
    CqvScanFrame* frame = typedFrame(2, 1, EqvColorMode_RGB, 8, false, 7, 450.0);
    frame->setName(QStringLiteral("Roll"));
    frame->setDirectory(folder.path());
    frame->setImageFormat(CFH_JPEG);
    frame->setScale(CqvSizeD(1.5, 1.5), false);
    addFront(frame);
    CqvLogCapture log;
    emit options().signalUpdateSACScanFrameParameter();
    EXPECT_EQ(options().getSACName(), QStringLiteral("Roll"));
    EXPECT_EQ(QDir(options().getSACPath()), QDir(folder.path()));
    EXPECT_EQ(options().getSACImageFormat(), int(CFH_JPEG));
    EXPECT_EQ(options().getSACResValue(), 450.0);
    EXPECT_EQ(options().getSACScale(), 1.5);
    EXPECT_EQ(options().getSACPosNegMode(), EqvActionPosNeg_Positive);
    EXPECT_TRUE(log.text().contains(QStringLiteral("setSACPosNegMode() was called with a non-valid parameter")))
        << log.text().toStdString();

    // without a frame nothing changes
    area->deleteAllScanFrames(false);
    ui->slotScanFrameChanged(nullptr);
    options().setSACName(QStringLiteral("Kept"));
    emit options().signalUpdateSACScanFrameParameter();
    EXPECT_EQ(options().getSACName(), QStringLiteral("Kept"));
}

TEST_F(PreviewUISingleArchive, startingWithBadSettingsReportsThemAndAsksForTheDialogInItsErrorState)
{
    // the tests look at the request, not at the dialog it opens
    QObject::disconnect(ui, &CqvPreviewUI::signalShowSACDialog, &ui->singleArchive(), &CqvPreviewUISingleArchive::slotShowSACDialog);
    QSignalSpy requested(ui, &CqvPreviewUI::signalShowSACDialog);
    QTemporaryDir folder;
    options().setSACName(QStringLiteral("Run"));
    ASSERT_TRUE(options().setSACPath(folder.path()));
    options().setSACFrameSetting(QString());
    {
        CqvMessageBoxCloser closer;
        ui->singleArchive().startSACMode();
        QString errors;
        EXPECT_TRUE(closer.texts.isEmpty()) << (options().checkSACSettings(errors), errors.toStdString());
    }
    ASSERT_EQ(requested.count(), 1);
    EXPECT_FALSE(requested.takeFirst().at(0).toBool());

    // a file where the folder was
    const QString path = folder.filePath(QStringLiteral("archive"));
    ASSERT_TRUE(QDir().mkpath(path));
    ASSERT_TRUE(options().setSACPath(path));
    ASSERT_TRUE(QDir(path).removeRecursively());
    ASSERT_TRUE(NqvTestEnv::writeFile(path, "x"));
    {
        CqvMessageBoxCloser closer;
        ui->singleArchive().startSACMode();
        ASSERT_EQ(closer.texts.size(), 1);
        EXPECT_EQ(closer.texts.first(), QStringLiteral("Could not start the Single Archive Mode!") + QString(23, ' '));
    }
    ASSERT_EQ(requested.count(), 1);
    EXPECT_TRUE(requested.takeFirst().at(0).toBool());
}

TEST_F(PreviewUISingleArchive, theDialogRunsModallyAtItsRememberedPlaceAndIsKnownOnlyWhileItRuns)
{
    CqvSACDialog::setQuitFunction([] { });
    const QRect expected = ui->jobs().windowGeometry("SACDialog", QSize(1000, 600));
    const QRect remembered(40, 30, 520, 380);
    CqvSACDialog* seen = nullptr;
    QRect shownAt;
    bool modal = false;
    // The request is queued: the dialog opens once events turn.
    QTimer::singleShot(0, [&] {
        QTimer* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, [&, poll] {
            auto* dialog = qobject_cast<CqvSACDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            poll->deleteLater();
            seen = ui->singleArchive().getSACDialog();
            shownAt = dialog->geometry();
            modal = dialog->isModal();
            emit dialog->signalWillClose(remembered);
            dialog->done(0);
        });
        poll->start(5);
    });
    QSignalSpy requested(ui, &CqvPreviewUI::signalShowSACDialog);
    emit ui->signalShowSACDialog(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen != nullptr && ui->singleArchive().getSACDialog() == nullptr; }, NqvTestEnv::kPatienceMs));
    EXPECT_TRUE(modal);
    // at the place the window keeps for it (its layout may ask for more room than 1000 x 600)
    EXPECT_EQ(shownAt.topLeft(), expected.topLeft());
    // the place it reported is where it comes next time
    EXPECT_EQ(ui->jobs().windowGeometry("SACDialog", QSize(1000, 600)), remembered);
    CqvSACDialog::setQuitFunction(nullptr);
}

TEST_F(PreviewUISingleArchive, theOptionsOnTheArchivePageRunModallyAndOpenNoDialogWhileTheModeIsOff)
{
    ASSERT_FALSE(options().isSACModeActive());
    QSignalSpy requested(ui, &CqvPreviewUI::signalShowSACDialog);
    CqvModalDriver<QDialog> close([](QDialog* dialog) { dialog->done(0); });
    ui->singleArchive().slotOptionsWithSACTab();
    EXPECT_TRUE(close.seen);
    QApplication::processEvents();
    EXPECT_EQ(requested.count(), 0);
}
