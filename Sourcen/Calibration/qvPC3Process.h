#pragma once

#include <QtWidgets/QWizardPage>

class CqvDetailProgressBar;
class QLabel;

// Step 4 of the printer profiling wizard: the calibration manager goes on from the measured
// target to creating and saving the printer profile; the page shows the progress and the
// result, and asks before a Finish gives up a creation that has not ended.
class CqvPC3Process : public QWizardPage
{
    Q_OBJECT

public:
    explicit CqvPC3Process(QWidget* parent = nullptr);

    void setControlsEnabled(bool on);
    void initializePage() override;
    bool validatePage() override;

    bool isProcessed() const { return mProcessed; }
    CqvDetailProgressBar* progressBar() const { return mProgressP; }
    QLabel* descriptionLabel() const { return mDescriptionLBL; }

signals:
    void signalTriggerProcessing();
    void signalCancelProcessing();

public slots:
    void slotProcessingFinished(bool success);
    void slotHandleProgress(int progress, QString text);
    // A creation that ended before its profile was saved (no profile, colour differences out
    // of range, cancelled): the busy state ends with the manager's error text. Nothing happens
    // once a result is shown.
    void slotProcessingFailed(QString errorText);

private:
    void setupUi();
    void showResult(const QString& text);

    bool mProcessed = false;
    QLabel* mDescriptionLBL = nullptr;
    CqvDetailProgressBar* mProgressP = nullptr;
};
