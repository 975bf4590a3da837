#include "../Control/qvProcessTestSupport.h"
#include "../Preview/qvScanRoadTestSupport.h"
#include "Control/qvControl.h"
#include "Control/qvProcess.h"
#include "Control/qvTaskControl.h"
#include "Control/qvTaskwardenServer.h"
#include "Window/qvJobManagerUI.h"
#include "Widgets/qvDetailProgressBar.h"
#include "Window/qvMainFloater.h"
#include "Window/qvNonDockableDockWidget.h"
#include "qvFrameListTestSupport.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

#include <vector>

namespace {

QString status(int index)
{
    return CqvProcessBase::getTranslatedStatus(index);
}

// A frame of `width` x 1 inches at 1 pixel per inch, so that its weight is its width; output
// resolution 0 weighs nothing.
CqvScanFrame* weightedFrame(const QString& name, double width, double resolution = 1.0)
{
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QStringLiteral("8.8.0"));
    return new CqvScanFrame(resolution, CqvRotatedRectD(CqvRectD(0, 0, width, 1), 0.0), info, name, QString());
}

// What the job-monitor server would tell the phone, in order, and its push requests.
struct SqvPhone
{
    QObject context;
    std::vector<int> statuses;
    std::vector<QVariantList> values;
    std::vector<QVariantList> pushes;

    SqvPhone()
    {
        CqvTaskwardenServer& server = CqvTaskwardenServer::instance();
        QObject::connect(&server, &CqvTaskwardenServer::signalStatusMessage, &context,
            [this](int status, QVariantList list) {
                statuses.push_back(status);
                values.push_back(list);
            });
        QObject::connect(&server, &CqvTaskwardenServer::signalPushNotification, &context,
            [this](int count, qint64 elapsed, bool cancelled) { pushes.push_back({count, elapsed, cancelled}); });
    }
    void clear()
    {
        statuses.clear();
        values.clear();
    }
};

// A job manager over holder positions whose frames weigh as given; the job monitor is switched
// on or off before the job manager is made, since it reads the switch once.
class JobManagerProgress : public CqvFrameListTest
{
protected:
    CqvTaskwardenServer& server = CqvTaskwardenServer::instance();

    void SetUp() override
    {
        CqvFrameListTest::SetUp();
        server.setConnected(false);
        server.setDevice(QString(), QString());
        server.setJobFinished(false);
        server.setPushSent(false);
        server.setThumbnailPending(false);
        server.setEntry(0, 0, QString(), QImage());
        server.setEnabled(false);
        CqvSingleton<CqvFilterOptions>::instance().setRunImageCount(0);
        mFloater = std::make_unique<CqvMainFloater>("Main");
        mFloater->setupMainWindow(new QLabel(QStringLiteral("preview")));
        mArea = std::make_unique<CqvPreviewArea>();
    }
    void TearDown() override
    {
        delete mJob;
        mArea.reset();
        mFloater.reset();
        server.setEnabled(false);
        server.setConnected(false);
        CqvSingleton<CqvFilterOptions>::instance().setRunImageCount(0);
        CqvFrameListTest::TearDown();
    }

    void addWeightedPositions(const std::vector<double>& widths, double resolution = 1.0)
    {
        for (int key = 0; key < int(widths.size()); ++key) {
            frameList().addScanPositionSource(
                key, weightedFrame(QStringLiteral("P%1").arg(key), widths[size_t(key)], resolution), nullptr, 0, false);
            frameList().setEntryThumbnail(key, QImage(70, 70, QImage::Format_RGB32));
        }
        CqvSingleton<CqvFilterOptions>::instance().setRunImageCount(int(widths.size()));
    }
    void makeJobManager()
    {
        mJob = new CqvJobManagerUI(mArea.get(), mFloater.get(), QIcon());
        mJob->widgets().progress_PRB->setRange(0, 100);
        mJob->widgets().progress_PRB->setValue(0);
    }
    CqvGlobalFrameListEntry* entry(int index) const { return frameList().entryAt(index); }
    void pairPhone()
    {
        server.setDevice(QStringLiteral("Anna Phone "), QString(64, QLatin1Char('a')));
        server.setConnected(true);
    }
    int bar() const { return mJob->widgets().progress_PRB->value(); }

    std::unique_ptr<CqvMainFloater> mFloater;
    std::unique_ptr<CqvPreviewArea> mArea;
    CqvJobManagerUI* mJob = nullptr;
};

using Weights = std::vector<std::uint64_t>;

} // namespace

TEST_F(JobManagerProgress, weightsCountOnlyWhatIsStillToProcessAndKeepASelectedTotal)
{
    addWeightedPositions({1, 1, 2, 3});
    makeJobManager();
    entry(2)->setFlags(CqvGlobalFrameListEntry::FlagSelected);
    entry(3)->setFlags(CqvGlobalFrameListEntry::FlagSelected);
    mJob->calculateWeightIndices();
    EXPECT_EQ(mJob->frameWeights(), (Weights {1, 1, 2, 3}));
    EXPECT_EQ(mJob->cumulativeWeights(), (Weights {0, 1, 2, 4, 7}));
    EXPECT_EQ(mJob->cumulativeSelectedWeights(), (Weights {0, 0, 0, 2, 5}));

    // A continued run: complete, reading and cancelled entries weigh nothing, queued ones do.
    entry(0)->setProgress(100);
    entry(1)->setProgress(20);
    entry(2)->slotState(status(CqvProcessBase::EqvProcessStatus_queued));
    entry(3)->setProgress(-1);
    mJob->calculateWeightIndices();
    EXPECT_EQ(mJob->frameWeights(), (Weights {0, 0, 2, 0}));
    EXPECT_EQ(mJob->cumulativeWeights(), (Weights {0, 0, 0, 2, 2}));
    EXPECT_EQ(mJob->cumulativeSelectedWeights(), (Weights {0, 0, 0, 2, 2}));
}

TEST_F(JobManagerProgress, theOverallPercentageWeighsEachEntryByItsWork)
{
    struct Case
    {
        const char* name;
        std::vector<double> widths;
        double resolution;
        std::vector<int> selected;
        int index;
        int framePercent;
        int expected;
    };
    const Case cases[] = {
        {"1, 1, 2 at index 1, 25 %", {1, 1, 2}, 1.0, {}, 1, 25, 31},
        {"every frame weighs 0: equal shares", {1, 1, 1, 1}, 0.0, {}, 1, 50, 37},
        {"selected only: the selected total", {1, 1, 2}, 1.0, {0, 2}, 2, 50, 66},
        {"the last entry done", {1, 1, 2}, 1.0, {}, 2, 100, 100},
        {"the first entry at its start", {1, 1, 2}, 1.0, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delete mJob;
        mJob = nullptr;
        resetAll();
        addWeightedPositions(c.widths, c.resolution);
        for (const int index : c.selected) entry(index)->setFlags(CqvGlobalFrameListEntry::FlagSelected);
        frameList().setProcessOnlySelected(!c.selected.empty());
        makeJobManager();
        mJob->calculateWeightIndices();
        mJob->calculateActProgressValue(c.index, frameList().scanFrameOfEntry(c.index), c.framePercent);
        EXPECT_EQ(bar(), c.expected);
    }
}

TEST_F(JobManagerProgress, nothingIsReportedOutsideARunOrAfterTheListGrew)
{
    addWeightedPositions({1, 1, 2});
    makeJobManager();
    mJob->calculateWeightIndices();
    CqvScanFrame* frame = frameList().scanFrameOfEntry(1);
    mJob->calculateActProgressValue(-1, frame, 50);
    EXPECT_EQ(bar(), 0);
    CqvSingleton<CqvFilterOptions>::instance().setRunImageCount(0);
    mJob->calculateActProgressValue(1, frame, 50);
    EXPECT_EQ(bar(), 0);
    CqvSingleton<CqvFilterOptions>::instance().setRunImageCount(3);
    frameList().addScanPositionSource(7, weightedFrame(QStringLiteral("late"), 1), nullptr, 0, false);
    mJob->calculateActProgressValue(1, frame, 50);
    EXPECT_EQ(bar(), 0);
    // The next run measures the grown list.
    mJob->calculateWeightIndices();
    mJob->calculateActProgressValue(1, frame, 50);
    EXPECT_EQ(bar(), 30);
}

TEST_F(JobManagerProgress, readingFillsTheFirstHalfOfAnEntryAndTheFiltersTheSecond)
{
    addWeightedPositions({1, 1, 2});
    makeJobManager();
    mJob->calculateWeightIndices();
    const CqvJobManagerUI::SqvMainWidgets& w = mJob->widgets();

    // Without an entry in progress nothing happens.
    mJob->slotUpdateProgress(50);
    EXPECT_EQ(bar(), 0);

    entry(0)->setProgress(100);
    entry(1)->slotState(status(CqvProcessBase::EqvProcessStatus_reading));
    mJob->slotUpdateProgress(50);
    EXPECT_EQ(entry(1)->getProgress(), 25);
    EXPECT_EQ(bar(), 31);
    EXPECT_EQ(w.name_LBL->text(), QStringLiteral("Frame #2: P1"));

    // The filter half: 50 + 50 x started / total, and reading reports no longer count.
    entry(1)->slotSetNrOfFiltersToProcess(4);
    entry(1)->slotState(status(CqvProcessBase::EqvProcessStatus_processing));
    mJob->slotProcessingStateChanged(true);
    mJob->slotNextFilterProcessing(QStringLiteral("qvUSM"));
    EXPECT_EQ(entry(1)->getProgress(), 62);
    EXPECT_EQ(bar(), 40);
    mJob->slotUpdateProgress(10);
    EXPECT_EQ(entry(1)->getProgress(), 62);
    EXPECT_EQ(bar(), 40);
    mJob->slotProcessingStateChanged(false);
}

TEST_F(JobManagerProgress, aPairedPhoneFollowsTheRunFromTheEntryCountToTheDuration)
{
    server.setEnabled(true);
    addWeightedPositions({1, 1, 2});
    makeJobManager();
    SqvPhone phone;
    frameList().setCurrentJobName(QStringLiteral("Winter"));
    pairPhone();
    EXPECT_EQ(mJob->widgets().taskwardenText->text(), QStringLiteral("Taskwarden connected:\nAnna Phone "));
    // In the tool window's default width the state wraps at its words, every line whole, and
    // the window keeps its width; the tool tip holds a name too long for a line.
    {
        CqvNonDockableDockWidget* dock = mJob->getDock();
        ASSERT_NE(dock, nullptr);
        dock->setGeometry(QRect(dock->pos(), QSize(230, 330)));
        dock->show();
        mJob->widgets().widget->layout()->activate();
        QApplication::processEvents();
        EXPECT_EQ(dock->width(), 230);
        const QLabel* text = mJob->widgets().taskwardenText;
        const QRect room = text->contentsRect();
        const QRect lines
            = text->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text->text());
        EXPECT_LE(lines.width(), room.width() + 1) << text->text().toStdString();
        EXPECT_LE(lines.height(), room.height() + 1) << text->text().toStdString();
        EXPECT_EQ(text->toolTip(), text->text());
    }
    ASSERT_EQ(phone.statuses, std::vector<int> {CqvTaskwardenServer::EqvStatus_JobName});
    EXPECT_EQ(phone.values[0], QVariantList {QStringLiteral("Winter")});
    phone.clear();

    mJob->jobStarted();
    server.startJobTimer();
    for (int i = 0; i < 3; ++i) {
        entry(i)->slotState(status(CqvProcessBase::EqvProcessStatus_reading));
        mJob->slotUpdateProgress(0);
        mJob->slotUpdateProgress(100);
        entry(i)->setProgress(100);
        mJob->slotTaskwardenImageFinished();
    }
    using S = CqvTaskwardenServer;
    const std::vector<int> expected {S::EqvStatus_Entries, S::EqvStatus_Entry, S::EqvStatus_Progress,
        S::EqvStatus_Progress, S::EqvStatus_Entry, S::EqvStatus_Progress, S::EqvStatus_Progress, S::EqvStatus_Entry,
        S::EqvStatus_Progress, S::EqvStatus_Progress, S::EqvStatus_Duration};
    ASSERT_EQ(phone.statuses, expected);
    EXPECT_EQ(phone.values[0], QVariantList {3});
    // The entry's position counted from 1, its name and its picture.
    ASSERT_EQ(phone.values[1].size(), 3);
    EXPECT_EQ(phone.values[1][0].toInt(), 1);
    EXPECT_EQ(phone.values[1][1].toString(), QStringLiteral("P0"));
    EXPECT_FALSE(phone.values[1][2].value<QImage>().isNull());
    EXPECT_EQ(phone.values[2], (QVariantList {1, 50}));
    EXPECT_EQ(phone.values[4][0].toInt(), 2);
    EXPECT_EQ(phone.values[8], (QVariantList {3, 50}));
    // The last image's end carries overall 100 and ends the job with its duration.
    EXPECT_EQ(server.getOverallProgress(), 100);
    EXPECT_TRUE(server.isJobFinished());

    // After the end nothing more goes to the phone; the run's end sends one push request.
    phone.clear();
    mJob->slotUpdateProgress(100);
    mJob->setRunState(false);
    mJob->setRunState(false);
    EXPECT_TRUE(phone.statuses.empty());
    ASSERT_EQ(phone.pushes.size(), 1u);
    EXPECT_EQ(phone.pushes[0][0].toInt(), 3);
    EXPECT_FALSE(phone.pushes[0][2].toBool());
    EXPECT_TRUE(server.isPushSent());

    // The next run clears the end and push flags.
    mJob->jobStarted();
    EXPECT_FALSE(server.isJobFinished());
    EXPECT_FALSE(server.isPushSent());

    QWidget* form = mJob->widgets().widget;
    form->resize(281, 338);
    form->show();
    QCoreApplication::processEvents();
    form->grab().save(QStringLiteral(QV_SCREENS_DIR "/jobmanager-progress-taskwarden.png"));
}

TEST_F(JobManagerProgress, aCancelledRunEndsOnThePhoneAsCancelled)
{
    server.setEnabled(true);
    addWeightedPositions({1, 1, 2});
    makeJobManager();
    pairPhone();
    SqvPhone phone;
    mJob->jobStarted();
    entry(0)->slotState(status(CqvProcessBase::EqvProcessStatus_reading));
    mJob->slotUpdateProgress(40);
    phone.clear();
    mJob->slotCancel();
    mJob->setRunState(false);
    using S = CqvTaskwardenServer;
    EXPECT_EQ(phone.statuses, (std::vector<int> {S::EqvStatus_Progress, S::EqvStatus_Cancelled}));
    ASSERT_EQ(phone.pushes.size(), 1u);
    EXPECT_EQ(phone.pushes[0][0].toInt(), 0);
    EXPECT_TRUE(phone.pushes[0][2].toBool());
}

TEST_F(JobManagerProgress, theDisconnectedAndSwitchedOffStatesShowTheirTextsAndReportNothing)
{
    server.setEnabled(true);
    addWeightedPositions({1, 1});
    makeJobManager();
    EXPECT_EQ(mJob->widgets().taskwardenText->text(), QStringLiteral("No Taskwarden\nconnection established"));
    pairPhone();
    server.setConnected(false);
    EXPECT_EQ(mJob->widgets().taskwardenText->text(), QStringLiteral("No Taskwarden\nconnection established"));
    EXPECT_FALSE(mJob->widgets().taskwardenIcon->pixmap(Qt::ReturnByValue).isNull());
    delete mJob;
    mJob = nullptr;

    server.setEnabled(false);
    makeJobManager();
    EXPECT_EQ(mJob->widgets().taskwardenText->text(), QStringLiteral("JobManager iOS\nmonitoring disabled"));
    SqvPhone phone;
    pairPhone();
    mJob->jobStarted();
    entry(0)->slotState(status(CqvProcessBase::EqvProcessStatus_reading));
    mJob->slotUpdateProgress(0);
    mJob->slotUpdateProgress(100);
    mJob->setRunState(false);
    EXPECT_TRUE(phone.statuses.empty());
    EXPECT_TRUE(phone.pushes.empty());
    EXPECT_EQ(mJob->widgets().taskwardenText->text(), QStringLiteral("JobManager iOS\nmonitoring disabled"));
}

TEST_F(JobManagerProgress, aQueuedProcessReachesTheProgressSlotsOnceAndNoLongerOnceDetached)
{
    server.setEnabled(true);
    addWeightedPositions({1, 1, 2});
    makeJobManager();
    pairPhone();
    mJob->calculateWeightIndices();
    CqvScanFrame* frame = frameList().scanFrameOfEntry(1);
    const QString path = NqvProcessTest::writeTiffSource(QStringLiteral("progress.tif"), 8, 8);
    ASSERT_FALSE(path.isEmpty());
    CqvProcess process(NqvProcessTest::fileParameters(path, 8, 8), frame, nullptr);
    CqvControl* control = CqvSingleton<CqvTaskControl>::instance().getControlByID(process.getControlName());
    ASSERT_NE(control, nullptr);

    // A process of a frame no entry holds is not followed.
    CqvScanFrame* stranger = weightedFrame(QStringLiteral("stranger"), 1);
    mJob->slotSetProcess(&process, stranger);
    entry(1)->slotState(status(CqvProcessBase::EqvProcessStatus_reading));
    emit process.signalUpdateProgress(50);
    EXPECT_EQ(entry(1)->getProgress(), 0);

    mJob->slotSetProcess(&process, frame);
    mJob->slotSetProcess(&process, frame);
    emit process.signalUpdateProgress(50);
    EXPECT_EQ(entry(1)->getProgress(), 25);
    EXPECT_EQ(bar(), 31);
    // Each finished image is one report, however often the process was handed over.
    SqvPhone phone;
    emit process.signalThumbState();
    EXPECT_EQ(phone.statuses.size(), 1u);
    // The filter half through the process's control, one filter of four once.
    entry(1)->slotSetNrOfFiltersToProcess(4);
    entry(1)->slotState(status(CqvProcessBase::EqvProcessStatus_processing));
    emit control->signalNextFilterProcessing(QStringLiteral("qvUSM"));
    EXPECT_EQ(entry(1)->getProgress(), 62);
    // A cancelled process counts its entry as done.
    QObject::connect(&process, &CqvProcessBase::signalState, mJob, &CqvJobManagerUI::slotState);
    emit process.signalState(status(CqvProcessBase::EqvProcessStatus_cancelled));
    EXPECT_EQ(bar(), 50);

    mJob->detachProcess(&process, frame);
    phone.clear();
    emit process.signalThumbState();
    emit control->signalNextFilterProcessing(QStringLiteral("qvUSM"));
    emit process.signalState(status(CqvProcessBase::EqvProcessStatus_cancelled));
    EXPECT_TRUE(phone.statuses.empty());
    EXPECT_EQ(entry(1)->getProgress(), 62);
    delete stranger;
}
