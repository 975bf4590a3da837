#pragma once

#include "Control/qvProcessBase.h"
#include "Image/qvBitmapBase.h"

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <string>

class CqvRenderHistogram;
struct SqvProcessParameters;

// Scans and processes a frame at full size with only the filters that make the "original"
// image (every tone, colour, output and sharpening step taken out) and delivers the histogram
// of the result, which the gradation curves use as their input histogram. The scan source
// recognises the run by its object name and delivers 8-bit samples to it.
//
// The creator connects signalOriginalHistogramReady and owns both the process and each
// histogram it receives. The run starts at once when the process could be set up.
class CqvProcessOriginalHistogramData : public CqvProcessBase
{
    Q_OBJECT

public:
    // Copies the parameters; the receiver gets the connection states.
    CqvProcessOriginalHistogramData(const SqvProcessParameters& parameters, QObject* receiver);
    ~CqvProcessOriginalHistogramData() override;

    // The run has no title of its own.
    QString getProcessTitle() override;

signals:
    void signalUpdateProgress(int percent);
    void signalSetBitmap(CqvBitmapBaseSPtr bitmap);
    void signalSavingFinished(bool ok);
    void signalPutInQueue();
    void signalScanningFinished(bool ok);
    // The receiver owns the histogram.
    void signalOriginalHistogramReady(CqvRenderHistogram* histogram);

private slots:
    void slotRemove();
    void slotPutInQueue();

protected slots:
    void slotControlFinished(bool success) override;

public slots:
    void slotEraseFromQueue();
    void slotNewImageData(int code, QString message) override;
    void slotStartProcess() override;

protected:
    void handleSize(bool finalData) override;
    void prepareProgressControl(const CqvProcessList& processList, const CqvFilterSettingsList& filters) override;

private:
    // The passes of the control: none yet, main exposure, second exposure, infrared.
    enum EPass
    {
        NoPass = -1,
        MainPass = 0,
        SecondPass = 1,
        InfraredPass = 2
    };

    // Takes every step out that would change the image away from the original.
    static void removeCorrections(CqvProcessList& processList, CqvFilterSettingsList& filters);
    // A still arriving pass whose bitmap is complete stops being pending.
    void settlePendingPass(CqvBitmapBase* bitmap, std::atomic<bool>& arriving, std::atomic<bool>& started);
    void failWithFilterError();
    void mainExposureDone(CqvBitmapBase* output, CqvBitmapBase* input);
    void secondaryPassDone(EPass pass, CqvBitmapBase* output);
    void runPass(EPass pass);
    // The final run of the full chain over the main exposure with the other passes as inputs.
    void runCombined();
    void finish();
    CqvControl* getProgressControl() const;

    // The main thread's hand-over at the data's end and the control thread's test whether a
    // result is final exclude each other: a run that started before the hand-over must not be
    // taken (and its control's bitmaps released) while the exposures go to the control.
    QMutex mCompletionMutex;
    SqvProcessParameters* mHistParameters = nullptr;
    int mLastProgress = 0;
    std::atomic<bool> mDone {false};
    std::atomic<int> mCurrentPass {NoPass};
    QObject* mMainAuxObject = nullptr;
    std::string mProgressControlName;
    bool mSecondPassDone = false;
    bool mInfraredPassDone = false;
};
