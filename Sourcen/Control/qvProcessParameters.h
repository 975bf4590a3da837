#pragma once

#include "Colour/qvProfileBase.h"
#include "Control/qvProcessList.h"
#include "Files/qvIptc.h"
#include "Image/qvBitmapHead.h"
#include "Image/qvRotatedRectD.h"
#include "Options/qvFocusInfo.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <mutex>

class CqvBitmapBase;

// A bitmap handed to a process run in place of scanning it. Copies of a parameter record share
// one slot: the first process that takes the bitmap empties the slot for every copy, so two
// processes started from one record never both free it; a bitmap nobody took is deleted with
// the last copy.
class CqvSuppliedBitmap
{
public:
    CqvSuppliedBitmap() = default;
    // Owns `bitmap` from now on, in a slot of its own (earlier copies keep the old slot).
    void reset(CqvBitmapBase* bitmap = nullptr);
    // The bitmap, now the caller's; null when none was supplied or another copy took it.
    CqvBitmapBase* take();
    bool isSet() const;

private:
    struct Slot
    {
        ~Slot();
        mutable std::mutex mutex;
        CqvBitmapBase* bitmap = nullptr;
    };
    std::shared_ptr<Slot> mSlot;
};

// The parameters of one process run, taken from a scan frame, the preview and the options.
// Every process copies its record, so later changes of the frame do not reach a running one.
struct SqvProcessParametersBase
{
    // The colour-management members come from the global options.
    SqvProcessParametersBase();
    SqvProcessParametersBase(const SqvProcessParametersBase&) = default;
    SqvProcessParametersBase& operator=(const SqvProcessParametersBase&) = default;
    virtual ~SqvProcessParametersBase();

    bool finalScan = false;
    // First entry: the source ("scnr:" and the scanner's name for a scanner); a second entry is
    // handed on to the scanner as a further source.
    QStringList sourcePaths;
    CqvBitmapHead bitmapHead;
    CqvRotatedRectD scanArea;
    qint32 wantedWidth = 0;
    qint32 wantedHeight = 0;
    CqvProcessList processList;
    CqvFilterSettingsList filterList;
    bool lowMemoryMode = false;
    bool skipFirstExposure = false;
    bool infraredScan = false;
    bool it8CalibrationScan = false;
    double it8MinimumCalibrationZoomResolution = 0.0;
    double deepstackFactor = 0.0;
    qint8 quarterTurns = 0;
    bool flipHorizontally = false;
    bool flipVertically = false;
    CqvIptc iptc;
    bool rawOutput = false;
    bool printLayout = false;
    bool speedDraft = false;
    bool highResolutionPrePass = false;
    qint32 multiImageIndex = 1;
    SqvFocusInfo focus;
    double agBrightnessAmp = 0.0;
    double agRedAmp = 0.0;
    double agGreenAmp = 0.0;
    double agBlueAmp = 0.0;
    qint32 outputMatch = 0;
    CqvProfileBase workingProfile;
    CqvProfileBase outputProfile;
    CqvProfileBase labOutputProfile;
    qint32 renderingIntent = 0;
    double inputGamma = 0.0;
    double displayGamma = 0.0;
    CqvSuppliedBitmap suppliedBitmap;
    CqvSuppliedBitmap suppliedInfraredBitmap;
    QString creatorVersion;
};

// Final scans and the original histogram.
struct SqvProcessParameters : SqvProcessParametersBase
{
    double outputResolutionX = 0.0;
    double outputResolutionY = 0.0;
    // 21 for print-layout runs.
    qint32 fileFormat = 0;
    QString destinationPath;
    // Empty when no profile is embedded.
    QString profileToEmbed;
    // The chain run on each pass before the final run; filled by the process base.
    CqvProcessList passProcessList;
    CqvFilterSettingsList passFilterList;
    bool transparencyMode = false;
    double frameWidth = 0.0;
    double frameHeight = 0.0;
    double scanResolutionX = 0.0;
    double scanResolutionY = 0.0;
    bool detectBorders = false;
    bool jobMonitor = false;
};

struct SqvPrescanParameters : SqvProcessParametersBase
{
    quint8 adfPrescan = 0;
    // Of the preview, counter-clockwise, 0 to 3.
    quint8 previewQuarterTurns = 0;
    quint8 previewFlipHorizontally = 0;
    quint8 previewFlipVertically = 0;
};
