/*
 * Feeds a label and a bar from the loader's calls and puts the window on screen from within them.
 * No timer runs: the delay is checked when a text or bar value really changes. Cancel merely sets
 * a flag, which setProgress returns to the loader.
 */
#include "Filters/qvLoadTonaquistProgressWidget.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

CqvLoadTonaquistProgressWidget::CqvLoadTonaquistProgressWidget(int delaySeconds, QWidget* parent)
    : QWidget(parent, Qt::Dialog), mDelay(delaySeconds), mStartTime(QDateTime::currentDateTime())
{
    setWindowTitle(tr("Loading Tonaquist Profiles"));
    auto* layout = new QVBoxLayout(this);
    mLabel = new QLabel(this);
    mProgressBar = new QProgressBar(this);
    mProgressBar->setRange(0, 1000);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    layout->addWidget(mLabel);
    layout->addWidget(mProgressBar);
    layout->addWidget(cancel, 0, Qt::AlignRight);
    connect(cancel, &QPushButton::clicked, this, &CqvLoadTonaquistProgressWidget::slotCancelProgress);
}

CqvLoadTonaquistProgressWidget::~CqvLoadTonaquistProgressWidget() = default;

void CqvLoadTonaquistProgressWidget::setFolderText(const QString& text)
{
    if (text == mLabel->text()) return;
    mLabel->setText(text);
    showIfDue();
}

bool CqvLoadTonaquistProgressWidget::setProgress(double fraction)
{
    // Rounds to the nearest step: 0.1234 gives 123, and a fraction that lands on the same step
    // changes nothing.
    const int value = int(fraction * 1000.0 + 0.5);
    if (value != mProgressBar->value()) {
        mProgressBar->setValue(value);
        showIfDue();
    }
    return mCancelRequested;
}

void CqvLoadTonaquistProgressWidget::showIfDue()
{
    // mShown stays set after the first show, so a window that the user closes is not opened again.
    if (mShown || !mStartTime.isValid() || mStartTime.secsTo(QDateTime::currentDateTime()) < mDelay) return;
    show();
    mShown = true;
}

void CqvLoadTonaquistProgressWidget::slotCancelProgress()
{
    mCancelRequested = true;
}
