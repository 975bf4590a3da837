#pragma once

#include <QtCore/QString>

class CqvParameterSet;

// The scan type of a frame: which scanner made it, in which colour mode and bit depth, from
// which kind of film, whether as a high-dynamic-range raw scan, and with which program
// version. Copied member-wise; the setters store what they are given.
class CqvScanFrameInfo
{
public:
    // Film types.
    static constexpr int kFilmPositive = 1;
    static constexpr int kFilmKodachrome = 2;
    static constexpr int kFilmNegative = 3;

    // An empty creator version becomes the program's version text, except in image-file mode,
    // where the version comes with the image file.
    CqvScanFrameInfo(int scannerID, int colorMode, int bitDepth, int filmType, bool hdrMode,
        const QString& creatorVersion);
    CqvScanFrameInfo(const CqvScanFrameInfo&) = default;
    CqvScanFrameInfo& operator=(const CqvScanFrameInfo&) = default;
    virtual ~CqvScanFrameInfo();

    // A missing key keeps its field; contradictory film flags are logged and Kodachrome wins;
    // a negative scanner id becomes 0.
    virtual void loadFromParameterSet(const CqvParameterSet& set);
    virtual void saveToParameterSet(CqvParameterSet& set);
    virtual int getScannerID() const { return mScannerID; }
    virtual void setScannerID(int scannerID) { mScannerID = scannerID; }
    virtual int getColorMode() const { return mColorMode; }
    virtual void setColorMode(int colorMode) { mColorMode = colorMode; }
    virtual int getBitDepth() const { return mBitDepth; }
    virtual void setBitDepth(int bitDepth) { mBitDepth = bitDepth; }
    virtual bool getHdrMode() const { return mHdrMode; }
    virtual void setHdrMode(bool hdrMode) { mHdrMode = hdrMode; }
    virtual QString getCreatorVersion() const { return mCreatorVersion; }
    virtual void setCreatorVersion(const QString& version) { mCreatorVersion = version; }

    // Read and written directly; there is no virtual accessor.
    int mFilmType = kFilmPositive;

protected:
    int mScannerID = 0;
    int mColorMode = 3;
    int mBitDepth = 16;
    bool mHdrMode = false;
    QString mCreatorVersion;
};
