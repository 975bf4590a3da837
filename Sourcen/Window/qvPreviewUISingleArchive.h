#pragma once

#include "Base/qvActionModes.h"
#include "Image/qvSizeT.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QString>

class CqvPreviewUI;
class CqvSACDialog;
class QAction;

// The scanning window's side of the single-archive settings: the action lists the options page
// offers, the answers to the options' questions about compatibility, file size and resolution,
// and the archive-run dialog while it runs. The window controller builds it at construction and
// connects it to the options once the window is set up; the dialog requests go through the
// controller's signals.
class CqvPreviewUISingleArchive : public QObject
{
    Q_OBJECT

public:
    explicit CqvPreviewUISingleArchive(CqvPreviewUI& ui);
    ~CqvPreviewUISingleArchive() override;

    // The lists the single-archive page of the options offers, read each time they are asked.
    QList<QAction*> colorModeActions() const;
    QList<QAction*> posNegActions() const;
    QList<QAction*> originalActions() const;
    QList<QAction*> frameSettingsActions() const;
    // The visible frame-finding entries with a text, in menu order.
    QList<QAction*> frameFindingActions() const;
    // The n-th of frameFindingActions counting from 0; null outside the list.
    QAction* frameFindingAction(int n) const;
    // Prepares the film holder of frameFindingAction(n) without searching; the holder's frame
    // count, 0 without holder or entry.
    int activateFrameFindingAction(int n);
    bool isActivatingForSAC() const { return mActivatingForSAC; }
    // The bytes of one run: the frames of the preview, or the frames of the holder that
    // frame-finding choice `choice` stands for.
    quint64 sacFileSizeOfFrames() const;
    quint64 sacFileSizeOfHolder(int choice) const;
    // The effective resolution, frame size (inches) and frame count of the holder of a
    // frame-finding choice; the outputs stay as they are for a choice that is no holder or a
    // holder without frame size.
    void sacHolderFrameGeometry(
        int choice, CqvSizeD& resolution, CqvSizeD& frameSizeInches, int& frameCount) const;
    bool sacFramesExceedMaxResolution() const;
    bool sacHolderExceedsMaxResolution(int choice) const;
    // Checks the settings, reports a failed check, then asks for the dialog (in its error state
    // when the check failed).
    void startSACMode();
    // Runs the single-archive dialog modally.
    void showSACDialog(bool error);
    // The single-archive dialog while it runs, else null.
    CqvSACDialog* getSACDialog() const { return mSACDialog; }
    // The options' single-archive questions, answered here; the window calls it once it is set up.
    void connectSingleArchiveSignals();

public slots:
    void slotOptionsWithSACTab();
    void slotShowSACDialog(bool error);
    void slotSACDialogWillClose(QRect geometry);
    void slotCheckSACFilterSettings(EqvActionCMode cMode, QString frameSettings, EqvActionPosNeg posNegMode,
        bool* isColorModeValid, bool* isPosNegModeValid);
    void slotCalculateSACFileSizePerRun(double* size);
    void slotCheckSACMaxScanResolution(bool* scanResolutionExceeded);
    void slotSACPosNegModeChanged();
    void slotSACScanModeChanged(int index);
    void slotUpdateSACScanFrameParameter();

private:
    CqvPreviewUI& mUI;
    CqvSACDialog* mSACDialog = nullptr;
    // Set while activateFrameFindingAction triggers an entry: the entry prepares the holder only.
    bool mActivatingForSAC = false;
};
