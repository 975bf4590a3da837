/*
 * Builds a three-row panel and wires one run at a time to it. A run's init signal leads through
 * slotInitAndConnect to attachProcess, which drops the previous run and connects the new one:
 * titles and state texts then go straight into the labels, while progress passes through a slot
 * that updates bar and percentage together. Requests to clear are checked against the attached run
 * by their sender. The last percentage is shared by all instances.
 */
#include "Dialog/qvStatusWidget.h"

#include "Control/qvProcess.h"
#include "Control/qvProcessBase.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QVBoxLayout>

namespace {
// One value for the whole program: every status widget shows the same progress.
int lastPercentage = 0;
constexpr int kFixedWidth = 310;
constexpr int kRowHeight = 22;
constexpr int kBarHeight = 14;

// The object name lets style sheets and findChild reach the label; the parent owns it.
QLabel* makeLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}
} // namespace

CqvStatusWidget::CqvStatusWidget(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty()) setObjectName(QStringLiteral("statusWidget"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("status_LYV"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(0);
    outer->addLayout(grid);

    // The texts given to the title, count and state labels here are placeholders that the clearing
    // at the end of the constructor removes.
    mTitleLabel = makeLabel("status_title_LBL", QStringLiteral("status_title_LBL_text"), this);
    mTitleLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    mTitleLabel->setFixedHeight(kRowHeight);
    mCountLabel = makeLabel("status_count_LBL", QStringLiteral("8/8"), this);
    mCountLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    mCountLabel->setFixedHeight(kRowHeight);
    mProgressBar = new QProgressBar(this);
    mProgressBar->setObjectName(QStringLiteral("status_PGB"));
    mProgressBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    mProgressBar->setFixedHeight(kBarHeight);
    mProgressBar->setValue(0);
    // The bar draws no text of its own because mProgressLabel shows the percentage beside it.
    mProgressBar->setTextVisible(false);
    mProgressBar->setFormat(QString());
    mProgressLabel = makeLabel("progressLabel", QStringLiteral("100%"), this);
    mProgressLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    mStateLabel = makeLabel("status_state_LBL", QStringLiteral("status_state_LBL_text"), this);
    mStateLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    mStateLabel->setFixedHeight(kRowHeight);

    // Title and state span columns 1 to 4; the middle row holds count, bar and percentage in
    // columns 1 to 3.
    grid->addWidget(mTitleLabel, 0, 1, 1, 4);
    grid->addWidget(mCountLabel, 1, 1, 1, 1);
    grid->addWidget(mProgressBar, 1, 2, 1, 1);
    grid->addWidget(mProgressLabel, 1, 3, 1, 1);
    grid->addWidget(mStateLabel, 2, 1, 1, 4);
    setFixedWidth(kFixedWidth);

    // Emitting the widget's own signal thus has the same effect as a progress signal of the
    // attached run.
    connect(
        this, &CqvStatusWidget::signalUpdateProgress, this, &CqvStatusWidget::slotUpdateProgressPercentage);
    // Neither a sender nor an attached run exists yet, so both pointers compared in the slot are
    // null and the clearing goes ahead.
    slotClearStatusWidget(false);
}

// Changes the text only: setCount(3, 8) gives "3/8", but the label stays hidden unless
// attachProcess has shown it for a final scan.
void CqvStatusWidget::setCount(int current, int total)
{
    mCurrentCount = current;
    mCountLabel->setText(QStringLiteral("%1/%2").arg(current).arg(total));
}

void CqvStatusWidget::slotClearStatusWidget(bool fromRoughscan)
{
    // Called from inside another slot, sender() is that slot's sender.
    const auto* requester = qobject_cast<CqvProcessBase*>(sender());
    // A sender that is no CqvProcessBase casts to null and therefore passes only while no run is
    // attached.
    if (!fromRoughscan && requester != mProcess.data()) return;
    mCountLabel->hide();
    mTitleLabel->clear();
    mCountLabel->clear();
    mStateLabel->clear();
    slotUpdateProgressPercentage(0);
}

// Works only when invoked through a signal; in a direct call from outside any slot sender() is
// null and nothing is attached.
void CqvStatusWidget::slotInitAndConnect()
{
    if (auto* process = qobject_cast<CqvProcessBase*>(sender())) attachProcess(process);
}

void CqvStatusWidget::slotUpdateProgressPercentage(int percentage)
{
    if (percentage == lastPercentage) return;
    mProgressLabel->setText(QString::number(percentage) + QLatin1Char('%'));
    mProgressBar->setValue(percentage);
    lastPercentage = percentage;
}

void CqvStatusWidget::attachProcess(QObject* object)
{
    auto* process = qobject_cast<CqvProcessBase*>(object);
    if (!process) return;
    slotClearStatusWidget(false);
    const bool finalScan = qobject_cast<CqvProcess*>(process) != nullptr;
    mCountLabel->setVisible(finalScan);
    // Must come before mProcess and mFinalScan are overwritten, because detachProcess reads both
    // to find the old run and the connections it had.
    if (mProcess) detachProcess();
    mProcess = process;
    mFinalScan = finalScan;
    mTitleLabel->setText(process->getProcessTitle());
    // Only final scans get this connection, and detachProcess removes it under the same condition.
    if (mFinalScan)
        connect(process, SIGNAL(signalRefreshLabelTitle(QString)), mTitleLabel, SLOT(setText(QString)));
    // The signature without argument uses the slot's default, false, so the sender check applies.
    // detachProcess leaves this connection in place, and without UniqueConnection attaching the
    // same run again would double it.
    connect(process, SIGNAL(signalClearScannerStatus()), this, SLOT(slotClearStatusWidget()),
        Qt::UniqueConnection);
    // Prescans and final scans declare their progress each; the signature reaches both.
    connect(process, SIGNAL(signalUpdateProgress(int)), this, SLOT(slotUpdateProgressPercentage(int)));
    connect(process, &CqvProcessBase::signalState, mStateLabel, &QLabel::setText);
}

void CqvStatusWidget::detachProcess()
{
    CqvProcessBase* process = mProcess.data();
    // The QPointer is null once the run has been destroyed; Qt has then already dropped its
    // connections.
    if (!process) return;
    if (mFinalScan)
        disconnect(process, SIGNAL(signalRefreshLabelTitle(QString)), mTitleLabel, SLOT(setText(QString)));
    disconnect(process, SIGNAL(signalUpdateProgress(int)), this, SLOT(slotUpdateProgressPercentage(int)));
    disconnect(process, &CqvProcessBase::signalState, mStateLabel, &QLabel::setText);
    // Whoever started the run connected this; a replaced run must not attach itself again.
    disconnect(process, SIGNAL(signalInitStatusWidget()), this, SLOT(slotInitAndConnect()));
    // Only the link to the run ends here; the texts on display stay until something clears or
    // replaces them.
    mProcess.clear();
}
