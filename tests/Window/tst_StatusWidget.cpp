// The status widget's form, its buttons and its status line with a final scan of the scripted
// scanner attached; the core (attaching, replacing, clearing) is tested beside the runs.
#include "../Control/qvProcessTestSupport.h"
#include "Base/qvSingleton.h"
#include "Control/qvPrescan.h"
#include "Control/qvProcess.h"
#include "Options/qvFilterOptions.h"
#include "Widgets/qvAnimatedLabel.h"
#include "Preview/Scanner/qvStatusWidget.h"
#include "qvTestBitmaps.h"

#include <QtGui/QDesktopServices>
#include <QtGui/QIcon>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

using namespace NqvProcessTest;

namespace {
// Looks up the child widgets by object name, so the tests can read the form without access to the
// widget's members. The pointers belong to the widget and must not be used after it is gone.
struct SqvStatusForm
{
    explicit SqvStatusForm(const CqvStatusWidget& widget)
        : title(widget.findChild<QLabel*>(QStringLiteral("status_title_LBL"))),
          count(widget.findChild<QLabel*>(QStringLiteral("status_count_LBL"))),
          state(widget.findChild<QLabel*>(QStringLiteral("status_state_LBL"))),
          image(widget.findChild<QLabel*>(QStringLiteral("status_img_LBL"))),
          percent(widget.findChild<QLabel*>(QStringLiteral("progressLabel"))),
          bar(widget.findChild<QProgressBar*>(QStringLiteral("status_PGB"))),
          picture(widget.findChild<CqvAnimatedLabel*>(QStringLiteral("status_filtering_LBL"))),
          process(widget.findChild<QPushButton*>(QStringLiteral("status_cancelopen_PBN"))),
          web(widget.findChild<QPushButton*>(QStringLiteral("status_webservice_PBN")))
    { }
    // findChild() returns null for a name that does not exist, so a renamed child makes this false
    // before a test dereferences the pointer.
    bool complete() const { return title && count && state && image && percent && bar && picture && process && web; }
    QLabel* title;
    QLabel* count;
    QLabel* state;
    QLabel* image;
    QLabel* percent;
    QProgressBar* bar;
    CqvAnimatedLabel* picture;
    QPushButton* process;
    QPushButton* web;
};

// The widget receives a status as translated text, not as a number. Sending and comparing go
// through the same lookup, so the tests hold in whatever language is loaded.
QString status(int index)
{
    return CqvProcessBase::getTranslatedStatus(index);
}

class StatusWidgetForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setUpProcessTests();
        // The options are a singleton and keep their values between tests. The button test sets
        // the count to 3 in its last case, which would otherwise reach the next test.
        CqvSingleton<CqvFilterOptions>::instance().setRunImageCount(1);
    }
    // The registered callback is static and the tests' lambdas capture locals by reference.
    // Without this reset a later widget could call into variables of a test that has ended.
    void TearDown() override { CqvStatusWidget::registerWebExportState({}); }

    // A final scan from the scripted scanner, attached the way a starting run attaches itself.
    CqvProcess* attachFinalScan(CqvStatusWidget& widget)
    {
        // A second call replaces the earlier process and thereby deletes it. The fixture owns the
        // process, so it outlives the widgets that are local to a test body.
        mProcess = std::make_unique<CqvProcess>(scanParameters(), nullptr, nullptr);
        QObject::connect(mProcess.get(), SIGNAL(signalInitStatusWidget()), &widget, SLOT(slotInitAndConnect()));
        // The signal carries no argument, yet attachedProcess() returns this process afterwards.
        // Both objects live in one thread, so the slot has finished when the emit returns.
        emit mProcess->signalInitStatusWidget();
        return mProcess.get();
    }
    std::unique_ptr<CqvProcess> mProcess;
};
} // namespace

TEST_F(StatusWidgetForm, aFreshWidgetShowsNothingNotEvenAPercentageBesideItsEmptyBar)
{
    { CqvStatusWidget reset; reset.slotUpdateProgressPercentage(0); } // the shown value is program-wide
    CqvStatusWidget widget;
    SqvStatusForm form(widget);
    ASSERT_TRUE(form.complete());
    EXPECT_TRUE(form.title->text().isEmpty());
    EXPECT_TRUE(form.state->text().isEmpty());
    EXPECT_TRUE(form.count->text().isEmpty());
    EXPECT_TRUE(form.image->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(form.percent->text(), QString());
    // Room for the widest text is reserved from the start, so the label need not grow on the way
    // from "0%" to "100%".
    EXPECT_GE(form.percent->minimumWidth(), form.percent->fontMetrics().horizontalAdvance(QStringLiteral("100%")));
    EXPECT_EQ(form.bar->value(), 0);
    // isVisibleTo() tells whether the button would show if the widget did. The widget is not shown
    // here, so isVisible() would be false for every child and prove nothing.
    EXPECT_FALSE(form.process->isVisibleTo(&widget));
    EXPECT_FALSE(form.web->isVisibleTo(&widget));
    EXPECT_EQ(form.process->iconSize(), QSize(28, 28));
    EXPECT_EQ(form.web->iconSize(), QSize(24, 24));
    // Cancel is the starting mode even while the button itself is still hidden.
    EXPECT_TRUE(widget.isCancelMode());
    EXPECT_GT(form.picture->frameCount(), 1);
    EXPECT_FALSE(form.picture->isPlaying());

    widget.slotUpdateProgressPercentage(100);
    widget.slotUpdateProgressPercentage(0);
    // A zero that follows a real value is written out, while the fresh widget left the text empty.
    // The bar stands at 0 in both cases, so only the label tells them apart.
    EXPECT_EQ(form.percent->text(), QStringLiteral("0%"));
    EXPECT_EQ(form.bar->value(), 0);
}

TEST_F(StatusWidgetForm, aPrescanAttachesWithoutButtonAndCountAFinalScanWithBoth)
{
    CqvStatusWidget widget;
    SqvStatusForm form(widget);
    SqvPrescanParameters parameters;
    parameters.sourcePaths = QStringList {QStringLiteral("scnr:NoSuchScanner")};
    CqvPrescan prescan(parameters, nullptr, QString());
    // The prescan is attached but not started; the attachment alone decides which parts of the
    // form show.
    widget.attachProcess(&prescan);
    EXPECT_FALSE(form.process->isVisibleTo(&widget));
    EXPECT_FALSE(form.count->isVisibleTo(&widget));

    CqvProcess* process = attachFinalScan(widget);
    // The final scan takes the place of the prescan that was attached a moment ago, without a
    // clear in between.
    EXPECT_EQ(widget.attachedProcess(), process);
    EXPECT_TRUE(form.process->isVisibleTo(&widget));
    EXPECT_TRUE(form.count->isVisibleTo(&widget));
    EXPECT_TRUE(form.process->isEnabled());
    emit process->signalRefreshLabelTitle(QStringLiteral("300DPI -> scan.tif"));
    EXPECT_EQ(form.title->toolTip(), QStringLiteral("300DPI -> scan.tif"));

    // the run's thumbnail reaches the image; an empty one leaves it
    auto bitmap = CqvBitmapBaseSPtr(NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(8, 6, EqvColorMode_RGB).release());
    // The thumbnail of 8 x 6 pixels has to arrive at its own size, not scaled to the label.
    emit process->signalSetBitmap(bitmap);
        EXPECT_EQ(form.image->pixmap(Qt::ReturnByValue).size(), QSize(8, 6));
    widget.slotSetBitmap(CqvBitmapBaseSPtr());
        EXPECT_EQ(form.image->pixmap(Qt::ReturnByValue).size(), QSize(8, 6));

    // long filter work in the 100 % preview writes into the same lines
    widget.slotSetProcessingFilterText(QStringLiteral("Sharpening"));
    // The filter text replaces the scan's title as well: the title line gets a fixed wording and
    // the filter's name goes to the state line.
    EXPECT_EQ(form.title->text(), QStringLiteral("Processing Filter"));
    EXPECT_EQ(form.state->text(), QStringLiteral("Sharpening"));
}

TEST_F(StatusWidgetForm, theProcessButtonCancelsTheScanTheRunOrEverythingWithAlt)
{
    // The last two numbers are how often signalCancel and signalCancelAll must be heard after one
    // click. The current scan counts from 1, so {3, 2} is the second of three scans with one still
    // to come.
    struct Case { int runImages; int current; Qt::KeyboardModifiers modifiers; int cancels; int cancelAlls; };
    const Case cases[] = {
        {3, 2, Qt::NoModifier, 1, 0},
        {3, 3, Qt::NoModifier, 0, 1},  // the last scan of the run
        {1, 1, Qt::NoModifier, 0, 1},  // the only scan
        {3, 2, Qt::AltModifier, 0, 1}, // all pending scans
    };
    for (const auto& c : cases) {
        // The run's length goes in twice, into the shared options here and into the widget through
        // setCount() below, so both agree in each case.
        CqvSingleton<CqvFilterOptions>::instance().setRunImageCount(c.runImages);
        CqvStatusWidget widget;
        SqvStatusForm form(widget);
        CqvProcess* process = attachFinalScan(widget);
        widget.setCount(c.current, c.runImages);
        // The reading state serves as a mark: after the click the state line either still shows it
        // or has been changed by the run.
        emit process->signalState(status(CqvProcessBase::EqvProcessStatus_reading));
        QSignalSpy cancel(&widget, &CqvStatusWidget::signalCancel);
        QSignalSpy cancelAll(&widget, &CqvStatusWidget::signalCancelAll);
        QSignalSpy open(&widget, &CqvStatusWidget::signalOpen);
        widget.show();
        QTest::mouseClick(form.process, Qt::LeftButton, c.modifiers);
        EXPECT_EQ(cancel.count(), c.cancels) << c.runImages << "/" << c.current;
        EXPECT_EQ(cancelAll.count(), c.cancelAlls) << c.runImages << "/" << c.current;
        // No click may be taken for "open" while the button is in cancel mode.
        EXPECT_EQ(open.count(), 0);
        if (c.cancels) {
            // the run itself heard the cancel and left the queue
            EXPECT_NE(form.state->text(), status(CqvProcessBase::EqvProcessStatus_reading));
        } else {
            // the clear after Alt comes from the button, not the run: the display stays
            EXPECT_EQ(form.state->text(), status(CqvProcessBase::EqvProcessStatus_reading)) << c.runImages << "/" << c.current;
        }
        // Cancelling does not detach the process, so its later signals can still reach the widget.
        EXPECT_EQ(widget.attachedProcess(), process);
    }
}

TEST_F(StatusWidgetForm, finishedTurnsTheButtonIntoOpenAndErrorsStopThePicture)
{
    CqvStatusWidget widget;
    SqvStatusForm form(widget);
    CqvProcess* process = attachFinalScan(widget);
    emit process->signalState(status(CqvProcessBase::EqvProcessStatus_reading));
    EXPECT_TRUE(form.picture->isPlaying());
    emit process->signalState(status(CqvProcessBase::EqvProcessStatus_saving));
    EXPECT_TRUE(form.picture->isPlaying());
    emit process->signalState(status(CqvProcessBase::EqvProcessStatus_ioError));
    EXPECT_FALSE(form.picture->isPlaying());
    // The error has already stopped the picture. Reading is sent again so that the check after
    // "finished" does not merely see the picture still at rest.
    emit process->signalState(status(CqvProcessBase::EqvProcessStatus_reading));
    emit process->signalState(status(CqvProcessBase::EqvProcessStatus_finished));
    EXPECT_FALSE(form.picture->isPlaying());
    EXPECT_FALSE(widget.isCancelMode());
    EXPECT_EQ(form.process->toolTip(), QStringLiteral("Open image file"));
    QSignalSpy open(&widget, &CqvStatusWidget::signalOpen);
    QSignalSpy cancelAll(&widget, &CqvStatusWidget::signalCancelAll);
    widget.show();
    // The same button now sends signalOpen. The check on signalCancelAll makes sure that the old
    // meaning is gone and not just joined by the new one.
    QTest::mouseClick(form.process, Qt::LeftButton);
    EXPECT_EQ(open.count(), 1);
    EXPECT_EQ(cancelAll.count(), 0);

    // the preview window's own messages
    widget.slotClearStatusWidget(true);
    // The first argument switches the picture on or off together with the text: true for work that
    // goes on, false for a closing message.
    widget.showMessage(true, QStringLiteral("Preparing a rough scan for Auto Exposure."));
    EXPECT_TRUE(form.picture->isPlaying());
    widget.showMessage(false, QStringLiteral("Rough scan done."));
    EXPECT_FALSE(form.picture->isPlaying());
    EXPECT_EQ(form.state->text(), QStringLiteral("Rough scan done."));
    // Neither the clear nor the two messages detached the process.
    EXPECT_EQ(widget.attachedProcess(), process);
}

TEST_F(StatusWidgetForm, aPendingWebExportShowsUploadingThenTheWebServiceButton)
{
    QPixmap serviceIcon(16, 16);
    serviceIcon.fill(Qt::blue);
    // The state is handed over as a callback, not as a value. The lambda refers to the local icon,
    // which therefore has to live as long as the callback is registered.
    CqvStatusWidget::registerWebExportState([&] {
        SqvWebExportState state;
        state.exportPending = true;
        state.serviceIcon = QIcon(serviceIcon);
        state.offerText = QStringLiteral("Show the image on the service");
        state.uploadedUrl = QStringLiteral("https://example.invalid/image/1");
        return state;
    });
    CqvStatusWidget widget;
    SqvStatusForm form(widget);
    CqvProcess* process = attachFinalScan(widget);
    emit process->signalState(status(CqvProcessBase::EqvProcessStatus_finished));
    // With an export pending, the first "finished" ends the scan but not the work, so the widget
    // shows the upload and stays in cancel mode.
    EXPECT_EQ(form.state->text(), QStringLiteral("Uploading"));
    EXPECT_TRUE(form.picture->isPlaying());
    EXPECT_TRUE(widget.isCancelMode());

    // The same text arrives a second time and now ends the upload. The outcome depends on what the
    // widget showed before, so the order of the two calls matters.
    widget.slotState(status(CqvProcessBase::EqvProcessStatus_finished));
    EXPECT_EQ(form.state->text(), QStringLiteral("Finished Uploading"));
    EXPECT_FALSE(widget.isCancelMode());
    EXPECT_TRUE(form.web->isVisibleTo(&widget));
    // The two buttons take turns: when the web service button comes, the process button goes.
    EXPECT_FALSE(form.process->isVisibleTo(&widget));
    EXPECT_EQ(form.web->toolTip(), QStringLiteral("Show the image on the service"));
    EXPECT_FALSE(form.web->icon().isNull());
    // the process button kept its cancel face while the upload ran
    EXPECT_EQ(form.process->toolTip(), QStringLiteral("Cancel. Hold <ALT> to cancel all pending scans"));
}

TEST_F(StatusWidgetForm, atHalfwayTheGrabShowsTitleStateCountBarAndCancelButton)
{
    CqvStatusWidget widget;
    SqvStatusForm form(widget);
    CqvProcess* process = attachFinalScan(widget);
    widget.setCount(1, 1);
    emit process->signalRefreshLabelTitle(QStringLiteral("300DPI -> scan_0001.tif"));
    emit process->signalState(status(CqvProcessBase::EqvProcessStatus_reading));
    emit process->signalUpdateProgress(50);
    auto bitmap = CqvBitmapBaseSPtr(NqvTestBitmaps::makeBitmap<NqvTestPixels::RGB16>(60, 45, EqvColorMode_RGB).release());
    emit process->signalSetBitmap(bitmap);
    widget.show();
    EXPECT_EQ(form.count->text(), QStringLiteral("1/1"));
    // One progress signal of 50 has to reach both the bar and the label.
    EXPECT_EQ(form.bar->value(), 50);
    EXPECT_EQ(form.percent->text(), QStringLiteral("50%"));
    // The widget is really shown here, so isVisible() can be used instead of isVisibleTo().
    EXPECT_TRUE(form.process->isVisible());
    // save() does not create directories, so the folder has to exist first; mkpath() also succeeds
    // if it is already there.
    QDir().mkpath(QStringLiteral(QV_SCREENS_DIR));
    // The picture is for a person to look at. The test itself checks only that it could be
    // written.
    EXPECT_TRUE(widget.grab().save(QStringLiteral(QV_SCREENS_DIR "/status.png")));
}

namespace {
// Stands in for the browser: records what the desktop services were asked to open.
class CqvUrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // The desktop services call this slot by its name, "open", so the name here and the text given
    // to setUrlHandler() must stay equal.
    void open(const QUrl& url) { opened.append(url); }
};
} // namespace

TEST_F(StatusWidgetForm, theWebServiceButtonOpensOnlyWebAddresses)
{
    CqvUrlRecorder browser;
    // The schemes expected to be refused are caught too. If one were opened after all, the
    // recorder would count it and no program on the machine would start.
    for (const char* scheme : {"http", "https", "file", "ftp"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &browser, "open");
    // The callback reads this variable when it is called, so a new address takes effect on the
    // next click without a new widget.
    QString address;
    CqvStatusWidget::registerWebExportState([&] {
        SqvWebExportState state;
        state.exportPending = true;
        state.uploadedUrl = address;
        return state;
    });
    CqvStatusWidget widget;
    SqvStatusForm form(widget);
    widget.show();
    struct Case { const char* address; bool opened; };
    const Case cases[] = {{"https://example.invalid/img/7", true}, {"http://example.invalid/a", true},
        {"file:///etc/passwd", false}, {"ftp://example.invalid/x", false}, {"", false}};
    for (const auto& c : cases) {
        // Emptied before each click, so the size afterwards is the number of addresses this one
        // click opened: 1 or 0.
        browser.opened.clear();
        address = QLatin1String(c.address);
        form.web->click();
        EXPECT_EQ(browser.opened.size(), c.opened ? 1 : 0) << c.address;
    }
    // The handlers are set for the whole program and point to the local recorder, so they are
    // removed before it goes out of scope.
    for (const char* scheme : {"http", "https", "file", "ftp"}) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

#include "tst_StatusWidget.moc"

// The opened file's notice: it shows whenever nothing else is said (an empty message with no
// animation, a cleared display), the messages of a run show over it, and the next file's
// empty notice takes it away.
TEST_F(StatusWidgetForm, theFilesNoticeShowsWheneverNothingElseIsSaid)
{
    CqvStatusWidget widget;
    const SqvStatusForm form(widget);
    ASSERT_TRUE(form.complete());
    const QString notice = QStringLiteral("The file's extra channel is not used.");
    widget.setIdleNotice(notice);
    widget.showMessage(false, QString());
    EXPECT_EQ(form.state->text(), notice);
    // The message covers the notice but does not replace it: the next empty message brings the
    // same text back without another setIdleNotice().
    widget.showMessage(true, QStringLiteral("Reading"));
    EXPECT_EQ(form.state->text(), QStringLiteral("Reading"));
    widget.showMessage(false, QString());
    EXPECT_EQ(form.state->text(), notice);
    widget.slotClearStatusWidget(true);
    EXPECT_EQ(form.state->text(), notice);
    widget.setIdleNotice(QString());
    widget.showMessage(false, QString());
    EXPECT_TRUE(form.state->text().isEmpty());
}
