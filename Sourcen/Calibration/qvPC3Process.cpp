/*
 * Shows the creation of the ICC profile as the last page of the wizard. Entering the page locks
 * the buttons and sends signalTriggerProcessing(); progress arrives in slotHandleProgress() and
 * the end in one of two result slots, which share showResult(). mProcessed records that a result
 * is shown or that the user gave up, and it decides whether Finish passes at once or asks first.
 */
#include "Calibration/qvPC3Process.h"

#include "Calibration/qvPCWizardPageForm.h"
#include "Dialog/qvGuiHelpers.h"
#include "Widgets/qvDetailProgressBar.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWizard>

namespace {
// lupdate sees no call of this helper: every literal handed to it is marked under its context.
QString formText(const char* text)
{
    return QCoreApplication::translate("pc3process", text);
}
} // namespace

CqvPC3Process::CqvPC3Process(QWidget* parent)
    : QWizardPage(parent)
{
    setupUi();
    // The page is not in a wizard yet, so this leaves the buttons alone and hides the progress
    // bar.
    setControlsEnabled(true);
}

void CqvPC3Process::setupUi()
{
    setObjectName(QStringLiteral("pc3process"));
    resize(558, 373);
    auto* layout = new QVBoxLayout(this);
    // Ties the page to its size hint, so that it follows the length of the result text.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    NqvPCWizardPageForm::addHeader(this, layout,
        formText(
            QT_TRANSLATE_NOOP("pc3process", "<b>Printer Profiling</b> - Step 4 of 4 - Create ICC profile")));

    auto* contents = new QHBoxLayout();
    QLabel* picture = NqvPCWizardPageForm::createPicture(this,
        QStringLiteral(":/PrinterCalibration/QV8_items/PrinterCalibration/pc_target_closeup.svg"), QSize(136, 187));
    picture->setMinimumHeight(187);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    contents->addWidget(picture, 0, Qt::AlignTop);

    auto* right = new QVBoxLayout();
    mDescriptionLBL = new QLabel(this);
    mDescriptionLBL->setObjectName(QStringLiteral("descriptionLBL"));
    mDescriptionLBL->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mDescriptionLBL->setWordWrap(true);
    mDescriptionLBL->setText(formText(QT_TRANSLATE_NOOP("pc3process",
        "<html><head/><body><p>The assistant now creates the ICC profile, which enables "
        "your printer to produce color accurate images.</p></body></html>")));
    right->addWidget(mDescriptionLBL);
    mProgressP = new CqvDetailProgressBar(this);
    mProgressP->setObjectName(QStringLiteral("progressP"));
    mProgressP->setMinimumWidth(240);
    mProgressP->setValue(0);
    mProgressP->setAlignment(Qt::AlignCenter);
    right->addWidget(mProgressP);
    right->addStretch(1);
    contents->addLayout(right, 1);
    layout->addLayout(contents, 1);
}

void CqvPC3Process::setControlsEnabled(bool on)
{
    if (QWizard* w = wizard()) {
        for (QWizard::WizardButton which : {QWizard::BackButton, QWizard::NextButton, QWizard::FinishButton})
            if (QAbstractButton* button = w->button(which)) button->setEnabled(on);
    }
    mProgressP->setValue(0);
    mProgressP->setVisible(!on);
    // Paints at once instead of waiting for the event loop, which may not turn while the work
    // started next is running.
    repaint();
}

void CqvPC3Process::initializePage()
{
    // Locked before the signal: a directly connected receiver could finish inside emit, and
    // locking afterwards would hide its result behind a busy page.
    setControlsEnabled(false);
    emit signalTriggerProcessing();
    QWizardPage::initializePage();
}

void CqvPC3Process::slotHandleProgress(int progress, QString text)
{
    mProgressP->setValue(progress);
    mProgressP->setText(text);
}

void CqvPC3Process::slotProcessingFinished(bool success)
{
    // Both outcomes count as processed, so Finish does not ask again after a profile that was not
    // saved.
    showResult(success ? tr("The new ICC printer profile has been created and saved succesfully.")
                       : tr("The created profile was not saved."));
}

void CqvPC3Process::slotProcessingFailed(QString errorText)
{
    if (mProcessed) return;
    QString text = tr("The created profile was not saved.");
    if (!errorText.isEmpty()) text += QLatin1Char('\n') + errorText;
    showResult(text);
}

void CqvPC3Process::showResult(const QString& text)
{
    setControlsEnabled(true);
    mDescriptionLBL->setText(text + tr("\nPlease click \"Finish\" to exit this dialogue."));
    mDescriptionLBL->adjustSize();
    repaint();
    mProcessed = true;
}

bool CqvPC3Process::validatePage()
{
    if (!mProcessed
        && showQuestionBox(this, QString(),
            tr("The scanned and measured data has not been processed, yet. Do you really want to quit without "
               "creating an ICC profile?"),
            QString(), tr("Yes"), tr("No"), QString())) {
        // Setting the flag lets this same call succeed and makes slotProcessingFailed() ignore an
        // error that arrives later. After "No" it stays false and the wizard stays on the page.
        emit signalCancelProcessing();
        mProcessed = true;
    }
    return mProcessed && QWizardPage::validatePage();
}
