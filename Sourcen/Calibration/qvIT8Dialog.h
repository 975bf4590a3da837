#pragma once

#include "Calibration/qvIT8AutoMgr.h"

#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <memory>

class CqvMovieHandler;
class QCloseEvent;
class QLabel;

// The small window of an IT8 scanner calibration: a picture of the chosen target, one status
// line, the "Auto IT8" check box, Start, Stop and the tutorial-movie button. It owns the
// calibration sequence, turns each state the sequence announces into a status text and the
// enabled state of its controls, and reports the end of the calibration to the preview manager.
class CqvIT8Dialog : public QDialog
{
    Q_OBJECT

public:
    CqvIT8Dialog(bool targetFillsPrescan, bool autoMode, bool useCustomName, const QString& iccName,
        QWidget* parent = nullptr);
    ~CqvIT8Dialog() override;

    CqvIT8AutoMgr* getIT8AutoMgr() { return &mIT8AutoMgr; }
    // The resource of the target picture for the IT8 target type.
    static QString pictureResource(int targetType, bool targetNotFound);

signals:
    void signalEnableAutoCbx(bool enabled);
    void signalEnableStartBtn(bool enabled);
    void signalEnableStopBtn(bool enabled);
    void signalShowStatus(QString text);
    void signalCalibrationFinished();

protected:
    // Refused while a step runs (states other than 0, 4, 10, 14 and 15).
    void closeEvent(QCloseEvent* event) override;

private slots:
    void slotAutoCbxStateChanged(int state);
    void slotStartBtnClicked();
    void slotStopBtnClicked();
    void slotSetBarCode(QString barCode);
    void slotSetPageReady(int pageNum);
    void slotShowStatus(bool autoFlag, int state);
    void slotUpdateWizardImage();

private:
    void setControls(bool autoFlag, int state);
    QString statusText(bool autoFlag, int state);
    // "1 or 2 or 3" of the slides not measured yet.
    QString missingSlides() const;

    CqvIT8AutoMgr mIT8AutoMgr;
    QString mBarCodeText;
    bool mSlide1Ready = false;
    bool mSlide2Ready = false;
    bool mSlide3Ready = false;
    QLabel* mImageLabel = nullptr;
    std::unique_ptr<CqvMovieHandler> mMovieHandler;
};
