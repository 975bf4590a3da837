#pragma once

#include "Image/qvRotatedRectD.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <memory>

class CqvFilmHolder;
class CqvHolderCoordinates;
class CqvPreviewUI;
class CqvScanFrame;

// The scanning window's frame finding: the film holder of the last command or preparation, the
// controllers it starts on it, the ten find-frames commands, the calibration target's search for
// the preview manager and the status text the controllers leave. Built by the window controller
// with it; the controllers reach the window through the frame-finding link.
class CqvPreviewUIFrameFinding : public QObject
{
    Q_OBJECT

public:
    explicit CqvPreviewUIFrameFinding(CqvPreviewUI& window);
    ~CqvPreviewUIFrameFinding() override;

    // A controller for the current film holder (holder-based when the holder has frame areas
    // and a frame size, else holderless) with the holder kind: 0 none, 1 slide, 3 film strip,
    // 7 6 cm, 12 4 x 5 inch. Nothing without a film holder or a front frame; false then. While
    // the preview manager searches a calibration target only a holder-based search starts, and
    // it answers the manager instead of making frames.
    bool startFrameFinding(int holderKind);
    // Takes the holder over; the previous one goes.
    void setFilmHolder(CqvFilmHolder* holder);
    CqvFilmHolder* getFilmHolder() const { return mFilmHolder.get(); }
    // After a prescan whose front frame asks for frame finding: the film scanners' holder is
    // prepared (no search), every other scanner searches at once without a holder.
    void prepareFrameFindingAfterPrescan();
    // The picture of a document-feeder page, found at once; all zero when none.
    CqvRotatedRectD findFrameForDocumentFeeder();
    bool canFindFramesInSlideHolder();
    // The calibration target's search in the scanner's slide holder, and in its 6 cm holder;
    // false when none could start. The result goes to the preview manager.
    bool startHolderFrameFinding();
    bool startSlideFrameFinding();
    // The preview manager searches a calibration target (the controllers ask).
    bool isIT8FrameFinding() const;
    // The holder geometry of the current scanner, owned by the caller, or null.
    CqvHolderCoordinates* createHolderCoordinates();
    // The frame-finding status text of the window; an empty text clears it.
    void showStatusMessage(const QString& text) { mFrameFindingStatus = text; }
    QString getStatusMessage() const { return mFrameFindingStatus; }
    // In a transparency mode, or on a prescan that the program's maker note marks as a raw scan:
    // the holders' searches apply.
    bool isFrameFindingPrescanForHolder() const;
    // The shown part of the scan area to coordinates that ask for it (or to the model placed by
    // the preview in image-file mode).
    void giveShownAreaToHolder(CqvHolderCoordinates* coordinates, bool imageFileModel) const;
    // The holder of a scanner model in a scan mode, owned by the caller.
    CqvFilmHolder* makeScannerFilmHolder(int scannerId, int scanMode) const;

public slots:
    // The frames a frame finding found, in inches: with a template, one new scan frame per
    // rectangle (the first delivery of a run first clears the frames of the visible area).
    void slotAllFrameFinderFinished(QVector<CqvRotatedRectD> rects, CqvScanFrame* templateFrame, bool first);
    // The ten commands of the find-frames menu: six free searches, four in the scanner's holders.
    void slotFindAllFrames();
    void slotFindFramesSlide();
    void slotFindFramesFilmstrip();
    void slotFindFramesSlide6x45();
    void slotFindFramesSlide6x6();
    void slotFindFramesSlide6x7();
    void slotFindFramesSlideHolder();
    void slotFindFramesFilmstripHolder();
    void slotFindFramesSlide6cmHolder();
    void slotFindFramesDia4x5iHolder();
    // With the prescan option a question whose "Yes" starts a prescan, else a warning.
    void slotRaiseFFWarningMessage(QString messageType, QString messageHead, QString messageDetail, bool withPrescanOption);

private:
    int frameFindingScannerId() const;
    // Sizes in whole millimetres: the picture with its mount, and its window (0 x 0: none).
    void startFreeSearch(const char* logLine, int frameWidth, int frameHeight, int imageWidth, int imageHeight,
        bool mountedSlides, bool filmStrip);
    bool startHolderSearch(const char* logLine, int holderType, int holderKind);

    CqvPreviewUI& mWindow;
    QString mFrameFindingStatus;
    std::shared_ptr<CqvFilmHolder> mFilmHolder;
};
