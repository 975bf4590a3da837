#pragma once

#include <QtWidgets/QWizard>

#include <memory>

class CqvMovieButton;
class CqvMovieHandler;
class CqvPC0Setup;
class CqvPC1Print;
class CqvPC2Scan;
class CqvPC3Process;
class CqvPCAutoMgr;
class QPushButton;

// The printer profiling wizard: describe the print, print the target, scan it and let the
// printer calibration manager create and save the profile. It owns the manager and joins it,
// the four pages, the preview manager and the preview area with connections made by signature,
// so it needs no more of the scanning window than the slots and signals it names; one that
// the other side lacks is logged and left out.
class CqvPCWizard : public QWizard
{
    Q_OBJECT

public:
    // previewManager may be null (then no run is prepared and no hand-over happens).
    CqvPCWizard(QObject* previewArea, QObject* previewManager, QWidget* parent);
    ~CqvPCWizard() override;

    CqvPCAutoMgr* manager() const { return mPCAutoMgr; }
    CqvPC0Setup* setupPage() const { return mSetupPage; }
    CqvPC1Print* printPage() const { return mPrintPage; }
    CqvPC2Scan* scanPage() const { return mScanPage; }
    CqvPC3Process* processPage() const { return mProcessPage; }
    QPushButton* profileEditorButton() const { return mProfileEditorButton; }
    CqvMovieButton* movieButton() const { return mMovieButton; }

signals:
    void signalCalibrationFinished();

public slots:
    void slotLaunchProfileEditor();
    void slotInitiatePC();
    void slotCurrentIDChanged(int id);
    void slotExitWizardAndIT8();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void slotRunStateChanged(bool autoFlag, int state);

private:
    void makeConnections();
    // Calls a slot of the preview manager by its name; false (and one log line) when it has
    // none.
    bool invokePreviewManager(const char* method, QGenericArgument argument = QGenericArgument());

    QObject* mPreviewArea = nullptr;
    QObject* mPreviewManager = nullptr;
    CqvPCAutoMgr* mPCAutoMgr = nullptr;
    CqvPC0Setup* mSetupPage = nullptr;
    CqvPC1Print* mPrintPage = nullptr;
    CqvPC2Scan* mScanPage = nullptr;
    CqvPC3Process* mProcessPage = nullptr;
    QPushButton* mProfileEditorButton = nullptr;
    CqvMovieButton* mMovieButton = nullptr;
    std::unique_ptr<CqvMovieHandler> mMovieHandler;
};
