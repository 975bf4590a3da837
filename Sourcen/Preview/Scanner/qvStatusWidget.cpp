/*
 * Shows what one attached run is doing: the run's signals feed picture, title, progress and state
 * text, and the process button sends cancel or open back to it. attachProcess makes the
 * connections and detachProcess takes nearly all of them away, so the two have to be changed
 * together. When a finished state arrives, slotState asks the registered web export function
 * whether the file can be opened at once or an upload has to be shown first. The last percentage
 * and the registered function are shared by all widgets of the program.
 */
#include "Preview/Scanner/qvStatusWidget.h"
#include "Files/qvSvgIcon.h"

#include "Base/qvSingleton.h"
#include "Control/qvProcess.h"
#include "Control/qvProcessBase.h"
#include "Options/qvFilterOptions.h"
#include "Widgets/qvAnimatedLabel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {
// One value for the whole program: every status widget shows the same progress.
int lastPercentage = 0;
// The function object is a local static built on first use, so it can be registered during
// start-up without depending on the order in which globals are initialised.
CqvStatusWidget::WebExportStateFunction& webExportFunction()
{
    static CqvStatusWidget::WebExportStateFunction function;
    return function;
}

constexpr int kFixedWidth = 310;
constexpr int kRowHeight = 22;
constexpr int kBarHeight = 14;
constexpr int kImageSide = 73;
// The scanner picture sits in the bar's row above it: as wide as the bar may grow, bar high.
constexpr int kPictureWidth = 158;
constexpr int kPictureFrameMs = 100;

const char* const kCancelIcon = ":/QV8_items/Buttons/JobManagerCancel.svg";
const char* const kOpenIcon = ":/QV8_items/Buttons/JobManagerOpenFile.svg";

QLabel* makeLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// States travel as translated text, not as numbers, so slotState can recognise one only by
// building the same translation again. A text translated differently would match none of its
// cases.
QString statusText(int status)
{
    return CqvProcessBase::getTranslatedStatus(status);
}

// Written to the state label and later compared with it in slotState, so both uses have to take
// the text from here.
QString uploadingText()
{
    return QCoreApplication::translate("statusWidget", "Uploading");
}
} // namespace

CqvStatusWidget::CqvStatusWidget(QWidget* parent) : QWidget(parent)
{
    setUpForm();
    // This comes after setUpForm, whose resize asks for 414 pixels; the fixed width of 310 is the
    // one that holds.
    setFixedWidth(kFixedWidth);
    if (mScannerPicture->loadAnimation(QStringLiteral(":/QV8_items/Animations/Scanner.gif")))
        mScannerPicture->setDisplaySize(kPictureWidth, kBarHeight);
    mScannerPicture->setFrameInterval(kPictureFrameMs);
    mProcessButton->setIconSize(QSize(28, 28));
    mWebServiceButton->setIconSize(QSize(24, 24));
    mImageLabel->setAutoFillBackground(true);

    connect(this, &CqvStatusWidget::signalSetPixmap, mImageLabel, &QLabel::setPixmap);
    connect(this, &CqvStatusWidget::signalUpdateProgress, this, &CqvStatusWidget::slotUpdateProgressPercentage);
    connect(mProcessButton, &QPushButton::clicked, this, &CqvStatusWidget::slotProcessToggle, Qt::DirectConnection);
    connect(mWebServiceButton, &QPushButton::clicked, this, &CqvStatusWidget::slotWebServiceOpenUrl,
        Qt::DirectConnection);
    // With no sender and no attached run, both sides of the slot's check are null and the clear
    // goes through. It removes the placeholder texts such as "8/8" and hides both buttons.
    slotClearStatusWidget(false);
}

void CqvStatusWidget::setUpForm()
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("statusWidget"));
    resize(414, 101);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(QStringLiteral("Form"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("status_LYV"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(0);
    outer->addLayout(grid);

    mImageLabel = makeLabel("status_img_LBL", QString(), this);
    QSizePolicy imagePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    imagePolicy.setHorizontalStretch(60);
    imagePolicy.setVerticalStretch(60);
    mImageLabel->setSizePolicy(imagePolicy);
    mImageLabel->setMinimumSize(kImageSide, kImageSide);
    mImageLabel->setStyleSheet(QStringLiteral("border: 1px solid #808080; background-color: #e3e3e3;"));
    mImageLabel->setAlignment(Qt::AlignCenter);

    mTitleLabel = makeLabel("status_title_LBL", QStringLiteral("status_title_LBL_text"), this);
    mTitleLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    mTitleLabel->setFixedHeight(kRowHeight);
    mCountLabel = makeLabel("status_count_LBL", QStringLiteral("8/8"), this);
    mCountLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    mCountLabel->setFixedHeight(kRowHeight);

    auto* barColumn = new QVBoxLayout;
    barColumn->setObjectName(QStringLiteral("verticalLayout"));
    barColumn->setSpacing(0);
    mScannerPicture = new CqvAnimatedLabel(this);
    mScannerPicture->setObjectName(QStringLiteral("status_filtering_LBL"));
    mScannerPicture->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mScannerPicture->setFixedHeight(kBarHeight);
    mScannerPicture->setScaledContents(true);
    mProgressBar = new QProgressBar(this);
    mProgressBar->setObjectName(QStringLiteral("status_PGB"));
    mProgressBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mProgressBar->setFixedHeight(kBarHeight);
    mProgressBar->setValue(0);
    mProgressBar->setTextVisible(false);
    mProgressBar->setFormat(QString());
    barColumn->addWidget(mScannerPicture);
    barColumn->addWidget(mProgressBar);

    // No percentage before a run reports one: a full "100%" beside the empty bar read as a
    // finished run. The room of the widest percentage is kept, so the bar does not move.
    mProgressLabel = makeLabel("progressLabel", QString(), this);
    mProgressLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    mProgressLabel->setMinimumWidth(mProgressLabel->fontMetrics().horizontalAdvance(QStringLiteral("100%")));

    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    mProcessButton = new QPushButton(this);
    mProcessButton->setObjectName(QStringLiteral("status_cancelopen_PBN"));
    mProcessButton->setIconSize(QSize(20, 20));
    mProcessButton->setIcon(NqvSvgIcon::resourceIcon(QLatin1String(kCancelIcon)));
    mProcessButton->setCheckable(false);
    mWebServiceButton = new QPushButton(this);
    mWebServiceButton->setObjectName(QStringLiteral("status_webservice_PBN"));
    mWebServiceButton->setMaximumSize(28, 28);
    buttons->addWidget(mProcessButton);
    buttons->addWidget(mWebServiceButton);

    mStateLabel = makeLabel("status_state_LBL", QStringLiteral("status_state_LBL_text"), this);
    mStateLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    mStateLabel->setFixedHeight(kRowHeight);

    // The image spans all three rows of column 0. Title and state line run across columns 1 to 4
    // above and below the middle row, which count, bar, percentage and buttons share.
    grid->addWidget(mImageLabel, 0, 0, 3, 1);
    grid->addWidget(mTitleLabel, 0, 1, 1, 4);
    grid->addWidget(mCountLabel, 1, 1, 1, 1);
    grid->addLayout(barColumn, 1, 2, 1, 1);
    grid->addWidget(mProgressLabel, 1, 3, 1, 1);
    grid->addLayout(buttons, 1, 4, 1, 1);
    grid->addWidget(mStateLabel, 2, 1, 1, 4);
}

void CqvStatusWidget::registerWebExportState(WebExportStateFunction function)
{
    webExportFunction() = std::move(function);
}

SqvWebExportState CqvStatusWidget::webExportState()
{
    const auto& function = webExportFunction();
    // The default state has exportPending false, so without a registered function a finished run
    // goes straight to the open button.
    return function ? function() : SqvWebExportState();
}

void CqvStatusWidget::setCount(int current, int total)
{
    // Kept as a number because slotProcessToggle compares it with the image count of the run to
    // recognise the last scan.
    mCurrentCount = current;
    mCountLabel->setText(QStringLiteral("%1/%2").arg(current).arg(total));
}

// Changes flag, icon and tool tip together; slotProcessToggle goes by the flag alone, whatever
// icon the button shows.
void CqvStatusWidget::setCancelMode(bool cancel)
{
    mCancelMode = cancel;
    if (cancel) {
        mProcessButton->setIcon(NqvSvgIcon::resourceIcon(QLatin1String(kCancelIcon)));
        mProcessButton->setToolTip(tr("Cancel. Hold <ALT> to cancel all pending scans"));
    } else {
        mProcessButton->setIcon(NqvSvgIcon::resourceIcon(QLatin1String(kOpenIcon)));
        mProcessButton->setToolTip(tr("Open image file"));
    }
}

void CqvStatusWidget::showMessage(bool animate, const QString& text)
{
    if (animate)
        mScannerPicture->slotPlay();
    else
        mScannerPicture->stop();
    // An animated call with an empty text is not idle: it leaves the label blank instead of
    // bringing up the notice.
    const bool idle = !animate && text.isEmpty();
    mStateLabel->setText(idle ? mIdleNotice : text);
    mStateLabel->setToolTip(idle ? mIdleNoticeDetail : QString());
}

void CqvStatusWidget::slotClearStatusWidget(bool fromRoughscan)
{
    // Called from inside another slot, sender() is that slot's sender.
    const auto* requester = qobject_cast<CqvProcessBase*>(sender());
    // detachProcess leaves a replaced run's clear request connected, so this comparison is what
    // holds it off. A sender of another class casts to null and is treated like no sender.
    if (!fromRoughscan && requester != mProcess.data()) return;
    mScannerPicture->stop();
    setCancelMode(true);
    mProcessButton->hide();
    mWebServiceButton->hide();
    mCountLabel->hide();
    mTitleLabel->clear();
    mCountLabel->clear();
    // The opened file's notice stays to be read.
    mStateLabel->setText(mIdleNotice);
    mStateLabel->setToolTip(mIdleNoticeDetail);
    slotUpdateProgressPercentage(0);
    emit signalSetPixmap(QPixmap());
}

void CqvStatusWidget::slotInitAndConnect()
{
    // A direct call, or a sender that is no CqvProcessBase, gives null here and attaches nothing.
    if (auto* process = qobject_cast<CqvProcessBase*>(sender())) attachProcess(process);
}

void CqvStatusWidget::slotUpdateProgressPercentage(int percentage)
{
    // An unchanged value is dropped before the label is touched. With the starting value 0 the
    // constructor's clear therefore writes no "0%", while a clear after 40% does.
    if (percentage == lastPercentage) return;
    mProgressLabel->setText(QString::number(percentage) + QLatin1Char('%'));
    mProgressBar->setValue(percentage);
    lastPercentage = percentage;
}

void CqvStatusWidget::slotState(const QString& state)
{
    // Reading starts the scanner picture and the five end states stop it; any other state leaves
    // it as it is.
    if (state == statusText(CqvProcessBase::EqvProcessStatus_reading)) {
        mScannerPicture->slotPlay();
    } else if (state == statusText(CqvProcessBase::EqvProcessStatus_ioError)
        || state == statusText(CqvProcessBase::EqvProcessStatus_cancelled)
        || state == statusText(CqvProcessBase::EqvProcessStatus_filterError)
        || state == statusText(CqvProcessBase::EqvProcessStatus_finished)
        || state == statusText(CqvProcessBase::EqvProcessStatus_notSaved)) {
        mScannerPicture->stop();
    }
    if (state != statusText(CqvProcessBase::EqvProcessStatus_finished)) return;

    // Without a pending export the button turns to open at once. With one, a finished state
    // normally starts the upload display, and a finished state that finds "Uploading" still on the
    // label ends it.
    const SqvWebExportState web = webExportState();
    if (!web.exportPending) {
        setCancelMode(false);
        return;
    }
    if (mStateLabel->text() == uploadingText()) {
        // The upload has ended: its button replaces the process button.
        mCancelMode = false;
        mWebServiceButton->setIcon(web.serviceIcon);
        mWebServiceButton->setToolTip(web.offerText);
        mWebServiceButton->show();
        mProcessButton->hide();
        mStateLabel->setText(tr("Finished Uploading"));
        return;
    }
    mStateLabel->setText(uploadingText());
    mScannerPicture->slotPlay();
}

void CqvStatusWidget::slotSetProcessingFilterText(const QString& text)
{
    mTitleLabel->setText(tr("Processing Filter",
        "Label for status widget when processing filters in 1:1-preview that takes long time"));
    mStateLabel->setText(text);
}

void CqvStatusWidget::slotSetBitmap(CqvBitmapBaseSPtr bitmap)
{
    // A null bitmap keeps the picture already shown; emptying it is left to slotClearStatusWidget.
    if (!bitmap) return;
    emit signalSetPixmap(bitmap->toQPixmap());
}

void CqvStatusWidget::slotProcessToggle()
{
    if (!mCancelMode) {
        emit signalOpen();
        return;
    }
    if (QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier)) {
        emit signalCancelAll();
        slotClearStatusWidget(false);
        return;
    }
    // Cancelling the only or the last scan of the run ends the whole run.
    const int runImages = CqvSingleton<CqvFilterOptions>::instance().getRunImageCount();
    // In a run of three images, cancelling at number 3 or in a run of one sends signalCancelAll,
    // while cancelling at number 2 sends signalCancel for that scan alone. The current number is 1
    // until setCount is called.
    if (runImages == 1 || runImages == mCurrentCount)
        emit signalCancelAll();
    else
        emit signalCancel();
}

void CqvStatusWidget::slotWebServiceOpenUrl()
{
    // fromUserInput also accepts a host name without a scheme and adds http, and it turns a local
    // path into a file URL, which the scheme test then rejects. An empty text gives an invalid
    // URL, so nothing opens.
    const QUrl url = QUrl::fromUserInput(webExportState().uploadedUrl);
    // Only a web address goes to the browser: a registered state must not start local files.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) return;
    QDesktopServices::openUrl(url);
}

void CqvStatusWidget::slotSetToolTip(const QString& text)
{
    mTitleLabel->setToolTip(text);
}

void CqvStatusWidget::attachProcess(QObject* object)
{
    auto* process = qobject_cast<CqvProcessBase*>(object);
    if (!process) return;
    slotClearStatusWidget(false);
    // This cast decides how much of the panel applies: only a CqvProcess gets the process button,
    // the count and the connections for open, cancel and title changes.
    const bool finalScan = qobject_cast<CqvProcess*>(process) != nullptr;
    mProcessButton->setVisible(finalScan);
    mCountLabel->setVisible(finalScan);
    // detachProcess reads mProcess and mFinalScan to know what to undo, so it has to run before
    // both are overwritten with the values of the new run.
    if (mProcess) detachProcess();
    mProcess = process;
    mFinalScan = finalScan;
    mProcessButton->setEnabled(true);
    // The run before may have left the button in open mode.
    setCancelMode(true);
    mTitleLabel->setText(process->getProcessTitle());
    // Drops every receiver of signalCancel, not just the old run, so that a press on cancel
    // reaches only the run connected below.
    disconnect(this, &CqvStatusWidget::signalCancel, nullptr, nullptr);
    if (mFinalScan) {
        // Qt looks up names in this string form at run time, so a renamed signal or slot still
        // compiles and then fails to connect with only a warning.
        connect(this, SIGNAL(signalOpen()), process, SLOT(slotOpenFile()));
        connect(this, SIGNAL(signalCancel()), process, SLOT(slotEraseFromQueue()));
        connect(process, SIGNAL(signalRefreshLabelTitle(QString)), mTitleLabel, SLOT(setText(QString)));
        connect(process, SIGNAL(signalRefreshLabelTitle(QString)), this, SLOT(slotSetToolTip(QString)));
    }
    // As detachProcess leaves this connection in place, a run attached a second time would have it
    // twice without the unique flag.
    connect(process, SIGNAL(signalClearScannerStatus()), this, SLOT(slotClearStatusWidget()),
        Qt::UniqueConnection);
    // Prescans and final scans declare their signals each; the signature reaches both.
    connect(process, SIGNAL(signalSetBitmap(CqvBitmapBaseSPtr)), this, SLOT(slotSetBitmap(CqvBitmapBaseSPtr)));
    connect(process, SIGNAL(signalUpdateProgress(int)), this, SLOT(slotUpdateProgressPercentage(int)));
    // The label first: slotState reads the status the label already shows.
    connect(process, &CqvProcessBase::signalState, mStateLabel, &QLabel::setText);
    connect(process, &CqvProcessBase::signalState, this, &CqvStatusWidget::slotState);
}

void CqvStatusWidget::detachProcess()
{
    // The pointer turns null when the run is destroyed. Qt has then dropped its connections
    // itself, so nothing is left to undo.
    CqvProcessBase* process = mProcess.data();
    if (!process) return;
    // What attachProcess connects under mFinalScan has to be removed here under the same flag, or
    // the button would still open or cancel a replaced run.
    if (mFinalScan) {
        disconnect(this, SIGNAL(signalOpen()), process, SLOT(slotOpenFile()));
        disconnect(this, SIGNAL(signalCancel()), process, SLOT(slotEraseFromQueue()));
        disconnect(process, SIGNAL(signalRefreshLabelTitle(QString)), mTitleLabel, SLOT(setText(QString)));
        disconnect(process, SIGNAL(signalRefreshLabelTitle(QString)), this, SLOT(slotSetToolTip(QString)));
    }
    disconnect(process, SIGNAL(signalSetBitmap(CqvBitmapBaseSPtr)), this, SLOT(slotSetBitmap(CqvBitmapBaseSPtr)));
    disconnect(process, SIGNAL(signalUpdateProgress(int)), this, SLOT(slotUpdateProgressPercentage(int)));
    disconnect(process, &CqvProcessBase::signalState, mStateLabel, &QLabel::setText);
    disconnect(process, &CqvProcessBase::signalState, this, &CqvStatusWidget::slotState);
    // Whoever started the run connected this; a replaced run must not attach itself again.
    disconnect(process, SIGNAL(signalInitStatusWidget()), this, SLOT(slotInitAndConnect()));
    mProcess.clear();
}
