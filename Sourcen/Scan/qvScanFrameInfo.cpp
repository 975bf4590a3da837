#include "Scan/qvScanFrameInfo.h"

#include "Base/qvActionModes.h"
#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSystem.h"
#include "Base/qvVersion.h"

CqvScanFrameInfo::CqvScanFrameInfo(
    int scannerID, int colorMode, int bitDepth, int filmType, bool hdrMode, const QString& creatorVersion)
    : mFilmType(filmType),
      mScannerID(scannerID),
      mColorMode(colorMode),
      mBitDepth(bitDepth),
      mHdrMode(hdrMode),
      mCreatorVersion(creatorVersion)
{
    if (mCreatorVersion.isEmpty() && !NqvSystem::isImageFileMode()) mCreatorVersion = getVersionString();
}

CqvScanFrameInfo::~CqvScanFrameInfo() = default;

void CqvScanFrameInfo::loadFromParameterSet(const CqvParameterSet& set)
{
    if (set.contains("General_ScannerID")) set.getValue("General_ScannerID", mScannerID);
    if (set.contains("General_CreatorVersion")) set.getString("General_CreatorVersion", mCreatorVersion);
    if (set.contains("General_HdrMode")) set.getValue("General_HdrMode", mHdrMode);

    bool negative = mFilmType == kFilmNegative;
    bool kodachrome = mFilmType == kFilmKodachrome;
    if (set.contains("General_NegativeMode")) set.getValue("General_NegativeMode", negative);
    if (set.contains("General_KodachromeMode")) set.getValue("General_KodachromeMode", kodachrome);
    if (negative && kodachrome)
        qvDebug("CqvScanFrameInfo::loadFromParameterSet() Both negative- and kodachrome-flags are set to true.");
    mFilmType = int(posNegModeFromFlags(kodachrome, negative));

    if (set.contains("General_Bitdepth")) set.getValue("General_Bitdepth", mBitDepth);
    if (set.contains("General_ColorMode")) set.getValue("General_ColorMode", mColorMode);
    if (mScannerID < 0) mScannerID = 0;
}

void CqvScanFrameInfo::saveToParameterSet(CqvParameterSet& set)
{
    set.setValue("General_ScannerID", mScannerID);
    set.setValue("General_CreatorVersion", mCreatorVersion);
    set.setValue("General_HdrMode", mHdrMode);
    set.setValue("General_NegativeMode", mFilmType == kFilmNegative);
    set.setValue("General_KodachromeMode", mFilmType == kFilmKodachrome);
    set.setValue("General_Bitdepth", mBitDepth);
    set.setValue("General_ColorMode", mColorMode);
}
