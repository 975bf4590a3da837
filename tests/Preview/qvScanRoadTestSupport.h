// The fixtures of a scan's whole road through the preview manager: a 16-bit RGB TIFF source,
// the scripted scanner's description, the front frame set through the frame editor, the
// prescan and "Start Scan" to the saved file.
#pragma once

#include "../Control/qvProcessTestSupport.h"
#include "../Jobs/qvFrameListTestSupport.h"
#include "qvPreviewTestSupport.h"

#include "Colour/qvEngineList.h"
#include "Control/qvControl.h"
#include "Control/qvProcess.h"
#include "Control/qvProcessManager.h"
#include "Control/qvTaskControl.h"
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Preview/Mouse/qvPreviewAreaMouse.h"
#include "Window/qvPreviewManager.h"
#include "Jobs/qvSourceInfo.h"
#include "Control/qvTcpSocket.h"
#include "Dialog/qvFileDialog.h"
#include "Dialog/qvFrameEditor.h"
#include "Window/qvMainFloater.h"
#include "Window/qvPreviewUI.h"
#include "Window/qvPreviewUIJobs.h"
#include "Window/qvPreviewUIOperationState.h"
#include "Files/qvChecksumValidator.h"
#include "Files/qvImageFileList.h"
#include "Files/qvImageFileTIF.h"
#include "Image/qvBitmapT.h"
#include "qvTestEnv.h"
#include "qvTestFreshProcess.h"
#include "qvTestLog.h"
#include "qvTestPixels.h"
#include "../Dialog/qvMessageBoxCloser.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QtEndian>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAction>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace NqvProcessTest;

namespace {
using RGB16 = NqvTestPixels::RGB16;

constexpr int kSourceWidth = 900;
constexpr int kSourceHeight = 600;

inline CqvFilterOptions& options()
{
    return CqvSingleton<CqvFilterOptions>::instance();
}

// A 16-bit RGB TIFF at 300 dpi with an sRGB profile, each pixel from `pixel`.
inline QString writeSource(const QString& path, int width, int height, const std::function<RGB16(int, int)>& pixel)
{
    CqvBitmapT<RGB16> bitmap;
    if (!bitmap.createBitmap(CqvSizeT<int>(width, height), EqvColorMode_RGB, 0)) return QString();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.getLineRef(y).get()[x] = pixel(x, y);
    bitmap.setResolution(qMakePair(300.0, 300.0));
    bitmap.setProfile(CqvSingleton<CqvEngineList>::instance().getStandardProfile("sRGB"));
    CqvImageFileTIF tiff;
    return tiff.saveBitmap(QStringLiteral("file:") + path, bitmap) ? path : QString();
}

// 900 x 600 pixels; every sample differs from its neighbours so that a shifted or scaled crop
// cannot pass for the right one.
inline QString writeSource(const QString& path)
{
    return writeSource(path, kSourceWidth, kSourceHeight, [](int x, int y) {
        RGB16 p;
        for (int c = 0; c < 3; ++c) p[c] = quint16((unsigned(x) * 61u + unsigned(y) * 97u + unsigned(c) * 20011u) % 65536u);
        return p;
    });
}

// A small source of an image-file batch; its size tells from which file a result was scanned.
inline QString writeBatchSource(const QString& path, int width, int height)
{
    return writeSource(path, width, height, [](int x, int y) {
        RGB16 p;
        for (int c = 0; c < 3; ++c) p[c] = quint16((x * 300 + y * 200 + c * 9000) % 65536);
        return p;
    });
}

// A batch frame over the whole width x height pixels of its 300 dpi source, with an empty
// chain, written as a TIFF file of that size under `name`.
inline void setUpBatchFrame(CqvScanFrame& frame, int width, int height, const QString& name)
{
    ASSERT_NE(frame.getControl(), nullptr) << name.toStdString();
    frame.getControl()->setProcessListAndFilters(CqvProcessList(), CqvFilterSettingsList());
    frame.setAreaInches(CqvRotatedRectD(0.0, 0.0, width / 300.0, height / 300.0, 0.0));
    frame.setOutResDPI(300.0, false);
    frame.setImageFormat(CFH_TIFF);
    frame.setName(name);
}

// The commands a final scan holds back while it runs, by what a user sees: the actions and the
// main tool window's mode and frame buttons that are grey.
inline QStringList greyCommands(const CqvPreviewUI& ui)
{
    const Ui_qvPreviewUI_actions& a = ui.ui();
    QStringList grey;
    for (QAction* action : {a.actionWorkflowActivate, a.actionColor48, a.actionColor24, a.actionposnegNegative,
             a.actionFrameDelete, a.actionFrameSaveSettings, a.actionIT8Calibration, a.actionShow_Jobs,
             a.actionShow_Jobs_MenuBar, a.actionShow_Jobs_ZRX, a.actionScanStart, a.actionZRX})
        if (!action->isEnabled()) grey << action->objectName();
    for (const char* name : {"main_wflogo_TBN", "main_mode_TBN", "main_posneg_TBN", "main_frame_TBN"}) {
        const auto* button = ui.getMainFloater()->findChild<QToolButton*>(QLatin1String(name));
        if (!button) grey << QStringLiteral("no ") + QLatin1String(name);
        else if (!button->isEnabled()) grey << QLatin1String(name);
    }
    return grey;
}

// What tiffinfo says of the file, on one line.
inline QString tiffInfo(const QString& path)
{
    return NqvTestEnv::toolOutput(QStringLiteral("tiffinfo"), {path}).simplified();
}

// The description the scripted scanner gives in scanner mode: a reflective flatbed of
// 8.5 x 11.7 inches at 300, 720 and 1440 dpi.
inline CqvBitmapHead scriptedDescription()
{
    CqvBitmapHead head = scannerHead();
    head.setOriginalScanMode(1);
    CqvParameterSet& p = head.parameterSet();
    p.setValue("InternalScannerNameMake", QStringLiteral("Scripted"));
    p.setValue("InternalScannerNameModel", QStringLiteral("Flatbed"));
    p.setValue("MaxResAllowed", 1440);
    return head;
}

class CqvDescribedScriptedFactory : public CqvScannerFactoryBase
{
public:
    CqvScannerBase* createDefaultScanner() override
    {
        return new CqvScriptedScanner(scriptedDescription(), CqvScriptedScannerFactory::script());
    }
    CqvScannerBase* createScanner(const CqvScannerInfo&) override { return createDefaultScanner(); }
};

class ScanRoadCheckpoint : public CqvFrameListTest
{
protected:
    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        CqvSingleton<CqvTaskControl>::instance().setStartEnabled(true);
        ASSERT_TRUE(mDir.isValid());
        CqvFilterOptions& o = options();
        o.setLauncherKind(EqvLauncherNone);
        o.setCMSWantEmbedProfile(true);
        o.setHiResPrescanFactor(1);
        o.setShowAfterScan(false);
    }
    void TearDown() override
    {
        mManager.reset();
        options().setLauncherKind(EqvLauncherNone);
        CqvFrameListTest::TearDown();
    }

    // The prescan of the manager's current source, to the area's announcement.
    static bool prescan(CqvPreviewManager& manager)
    {
        QSignalSpy complete(&manager.getPreviewArea(), &CqvPreviewArea::signalPrescanComplete);
        manager.slotStartPrescan();
        if (!manager.getPrescan()) return false;
        return waitUntil([&] { return complete.count() == 1; }, 60000);
    }

    // The front frame set through the frame editor: `area` at `dpi` and `scale`, the scan type
    // by the frame's parameters, the chain by `chain`, saved under `name` in the test's folder.
    struct SqvFrameSetUp
    {
        CqvRotatedRectD area;
        double dpi = 300.0;
        double scale = 1.0;
        int bits = 16;
        QString name;
        CFH_FileTypes format = CFH_TIFF;
        bool negative = false;
        bool rir = false;
        int rotationState = 0;
        // A chain that changes every pixel; an empty function keeps the frame's default processing.
        std::function<void(CqvControl&)> chain = [](CqvControl& control) {
            NqvPreviewTest::installGradation(control, -0.4f);
        };
    };
    void setUpFrontFrame(CqvPreviewManager& manager, const SqvFrameSetUp& setUp)
    {
        CqvPreviewArea& previewArea = manager.getPreviewArea();
        CqvScanFrame* front = previewArea.getFrontFrame();
        ASSERT_NE(front, nullptr);
        if (setUp.chain) setUp.chain(*front->getControl());
        CqvFrameEditor* editor = previewArea.getFrameEditor();
        editor->slotSetOutResDPI(setUp.dpi);
        editor->slotSetAreaInches(setUp.area);
        editor->slotSetScale(CqvSizeD(setUp.scale, setUp.scale));
        CqvParameterSet scanType;
        scanType.setValue("General_Bitdepth", setUp.bits);
        scanType.setValue("General_NegativeMode", setUp.negative);
        scanType.setValue("General_HdrMode", setUp.rir);
        scanType.setValue("RotationState", setUp.rotationState);
        front->setParameter(scanType);
        front->setImageFormat(setUp.format);
        front->setDirectory(mDir.path());
        front->setName(setUp.name);
        options().setIsValidFileName(true);
        EXPECT_TRUE(front->getAreaInches().isEqual(setUp.area, 1e-9));
        EXPECT_DOUBLE_EQ(front->getOutResDPI(), setUp.dpi);
        EXPECT_DOUBLE_EQ(front->getScale().width, setUp.scale);
        EXPECT_EQ(front->getBitDepth(), setUp.bits);
        EXPECT_EQ(front->getFilmType() == CqvScanFrameInfo::kFilmNegative, setUp.negative);
        EXPECT_EQ(front->getHdrMode(), setUp.rir);
        EXPECT_EQ(front->geometry().getRotationState(), setUp.rotationState);
    }

    // An image file opened as the list's source through the plug-in ("Varnel,Import") and
    // prescanned: the manager is mManager.
    void openImageFile(const QString& source)
    {
        NqvSystem::setImageFileMode(true);
        ASSERT_FALSE(source.isEmpty());
        ASSERT_TRUE(CqvScannerList::instance().isOrvalinkLoaded());
        mManager = std::make_unique<CqvPreviewManager>(QStringLiteral("scnr:Varnel"), false, nullptr);
        mManager->showMainUserInterface(nullptr);
        // These tests read the preview at the file's own size, as the area makes it without a
        // preview widget; the window's widget, which fits the preview to its own size, is the
        // end-to-end tests' road.
        mManager->getPreviewArea().mouse().setPreviewWidget(nullptr);
        QString error;
        frameList().addImageFileSource(source, QString(), &error);
        ASSERT_EQ(frameList().sourceCount(), 1) << error.toStdString();
        // Opened as the window opens a chosen file: the area gets the file's own frames once
        // its prescan has read it.
        mManager->slotCurrentSourceChangedGFL(0);
        EXPECT_EQ(mManager->getSourcePath(), QStringLiteral("file:") + source);
        ASSERT_TRUE(prescan(*mManager));
        ASSERT_NE(mManager->getPreviewArea().getFrontFrame(), nullptr);
        EXPECT_EQ(mManager->getPrescan(), nullptr);
        ASSERT_NE(mManager->getPrescanResultBitmap(), nullptr);
    }

    // "Start Scan" and the wait for the process manager's end of the jobs.
    static bool startScan(CqvPreviewManager& manager)
    {
        CqvPreviewUI* ui = manager.getPreviewUI();
        const int finishedBefore = ui->jobs().jobsFinishedCount();
        CqvLogCapture log;
        manager.slotProcess(ui->getScanAction(CqvPreviewUI::kScanActive));
        const bool finished = manager.getProcessManager()
            && waitUntil([&] {
                   if (ui->jobs().jobsFinishedCount() <= finishedBefore) return false;
                   for (CqvProcess* process : manager.getProcessManager()->getProcesses())
                       if (!process->isSavingDone()) return false;
                   return true;
               }, 60000);
        if (!finished) ADD_FAILURE() << log.lines().join('\n').toStdString();
        return finished;
    }

    // What a plain control makes of `input` (which it takes over) with the record's lists, as a
    // final scan takes them: without the display steps, the error-marking steps and the filters
    // that change nothing, ending in the output. Null (with a failure) when the run fails.
    static std::unique_ptr<CqvBitmapBase> plainRun(const SqvProcessParameters& record, CqvBitmapBase* input)
    {
        CqvProcessList list = record.processList;
        CqvFilterSettingsList filters = record.filterList;
        for (const char* id : {"qvCMSWorkToProof", "qvCMSProofToWork", "qvCMSWorkToMoni"})
            NqvProcessList::removeFilterGroup(QLatin1String(id), list, filters);
        for (const char* prefix : {"qvMarkErrorsIQLR_", "qvMarkErrorsQLR_"})
            NqvProcessList::removeFiltersByPrefix(QLatin1String(prefix), list, filters);
        CqvControl::shrinkProcessListAndFilters(list, filters, true);
        NqvProcessList::relinkProcessList(list);
        CqvControl control("qvControlThread9990");
        control.setPostProcessingMode(true);
        control.setProcessListAndFilters(list, filters);
        control.setInputBitmap(input);
        CqvLogCapture log;
        const bool ran = control.executeNewRun();
        EXPECT_TRUE(ran) << log.text().toStdString();
        const CqvBitmapBase* output = ran ? control.getOutputBitmap(false) : nullptr;
        return std::unique_ptr<CqvBitmapBase>(output ? output->clone() : nullptr);
    }

    // The saved file holds what a plain control makes of `input` with the record's lists:
    // sampled on a grid, every channel equal.
    static void expectSameAsPlainRun(const SqvProcessParameters& record, CqvBitmapBase* input, const QString& saved)
    {
        const std::unique_ptr<CqvBitmapBase> expected = plainRun(record, input);
        std::unique_ptr<CqvBitmapBase> written(
            CqvImageFileList::instance().loadBitmap(QStringLiteral("file:") + saved));
        ASSERT_TRUE(expected && written);
        ASSERT_EQ(written->getSize(), expected->getSize());
        EXPECT_EQ(differingSamples(*written, *expected), 0);
    }

    // The 16-bit RGB samples that differ between two bitmaps of one size, on a grid.
    static int differingSamples(const CqvBitmapBase& first, const CqvBitmapBase& second)
    {
        int differing = 0;
        forSampledPairs(first, second, [&differing](int a, int b) { differing += a != b; });
        return differing;
    }

    // The mean difference of the 16-bit RGB samples of two bitmaps of one size, on a grid.
    static double meanSampleDifference(const CqvBitmapBase& first, const CqvBitmapBase& second)
    {
        double sum = 0.0;
        int count = 0;
        forSampledPairs(first, second, [&](int a, int b) {
            sum += std::abs(a - b);
            ++count;
        });
        return count > 0 ? sum / count : 0.0;
    }

    template <typename F>
    static void forSampledPairs(const CqvBitmapBase& first, const CqvBitmapBase& second, F&& pair)
    {
        const CqvSizeT<int> size = first.getSize();
        for (int y = 0; y < size.height; y += 7)
            for (int x = 0; x < size.width; x += 5) {
                CqvPixelT<unsigned short, 3, 65535> a;
                CqvPixelT<unsigned short, 3, 65535> b;
                first.getPixel(CqvPointT<int>(x, y), a);
                second.getPixel(CqvPointT<int>(x, y), b);
                for (int c = 0; c < 3; ++c) pair(int(a[c]), int(b[c]));
            }
    }

    // ---- image-file batches ----
    struct SqvBatchSource
    {
        const char* name;
        int width;
        int height;
    };
    // Three sources of different sizes: a result scanned from the wrong file has the wrong size.
    static constexpr SqvBatchSource kBatchSources[3] = {{"a", 120, 90}, {"b", 150, 60}, {"c", 90, 90}};

    // Writes the three sources into mDir (their paths into mPaths), opens a with
    // `framesOfFirst` copies of its frame in the area and the list, and adds b and c with one
    // frame each: entries a.., b, c.
    void openBatchSources(int framesOfFirst)
    {
        for (const SqvBatchSource& s : kBatchSources)
            mPaths << writeBatchSource(mDir.filePath(QString::fromLatin1(s.name) + QStringLiteral(".tif")), s.width,
                s.height);
        ASSERT_NO_FATAL_FAILURE(openImageFile(mPaths.at(0)));
        // a's jobs are the frames of the preview area, which the run copies into the list.
        CqvPreviewArea& area = mManager->getPreviewArea();
        const CqvScanFrame* first = area.getFrontFrame();
        ASSERT_NE(first, nullptr);
        std::vector<CqvScanFrame*> copies;
        for (int i = 0; i < framesOfFirst; ++i) copies.push_back(CqvScanFrame::createCopy(*first, false));
        area.deleteAllFrames();
        while (frameList().entryCount() > 0) frameList().removeEntry(0, true);
        for (CqvScanFrame* copy : copies) area.addScanFrame(copy, true);
        area.connectFrontFrame(false);
        area.slotUpdateGlobalFrameList();
        for (int i = 1; i < 3; ++i) {
            QString error;
            frameList().addImageFileSource(mPaths.at(i), QString(), &error);
            ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        }
        ASSERT_EQ(frameList().entryCount(), framesOfFirst + 2);
    }
    // Entry `entry` of the batch: a frame of the area while its source is the open one.
    CqvScanFrame* batchFrame(int entry, int framesOfFirst)
    {
        return entry < framesOfFirst ? mManager->getPreviewArea().getScanFrame(entry) : frameList().scanFrameOfEntry(entry);
    }
    // A source opened in the window with the whole of it as the front frame "whole", once what
    // the opening's prescan queued for the window has arrived and nothing runs.
    void openInAnIdleWindow(CqvPreviewUI*& ui)
    {
        const QString source = writeSource(mDir.filePath(QStringLiteral("source.tif")));
        ASSERT_NO_FATAL_FAILURE(openImageFile(source));
        ui = mManager->getPreviewUI();
        ui->init(std::vector<int>());
        ASSERT_NE(ui->getMainFloater(), nullptr);
        setUpFrontFrame(*mManager, {CqvRotatedRectD(0.0, 0.0, 3.0, 2.0, 0.0), 300.0, 1.0, 16, QStringLiteral("whole")});
        CqvPreviewUI* window = ui;
        ASSERT_TRUE(waitUntil([window] { return window->operationState().getProcessingState() == 0 && greyCommands(*window).isEmpty(); }, NqvTestEnv::kPatienceMs))
            << greyCommands(*ui).join(QLatin1Char(' ')).toStdString();
    }
    // Every save dialog of the runs chooses `folder` and is counted in `count`.
    static void acceptSaveDialogsInto(const QString& folder, int* count)
    {
        CqvPreviewManager::setSaveDialogHook([folder, count](CqvFileDialog& dialog) {
            if (count) ++*count;
            QTimer::singleShot(0, &dialog, [&dialog, folder] {
                dialog.selectFolder(folder);
                dialog.accept();
            });
        });
    }

    QTemporaryDir mDir;
    QStringList mPaths;
    std::unique_ptr<CqvPreviewManager> mManager;
};
} // namespace
