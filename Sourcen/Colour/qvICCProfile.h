#pragma once

#include "Base/qvSaveFile.h"
#include "Colour/qvICCLut.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

class CqvICCCurveEntry;
class CqvICCEntry;
class CqvICCTag;
struct CqvScatterPoint;

// The system's own ICC version 2 profile: a 128-byte header (held in host byte order) and an
// ordered list of tags, read and written without the colour engine. A linked tag shares the
// data of an earlier tag, so the file stores that data once. Tags this system does not
// interpret are kept as their bytes and written back unchanged.
class CqvICCProfile
{
public:
    CqvICCProfile();
    // Reads the file; an unreadable one leaves an empty or partly read profile.
    explicit CqvICCProfile(const QString& path);
    CqvICCProfile(const uchar* bytes, qint64 length);
    CqvICCProfile(quint32 deviceClass, quint32 colorSpace, quint32 connectionSpace);
    CqvICCProfile(const CqvICCProfile& other);
    // Copies header, tags and the matrix cache; links point at the copy's own tags.
    CqvICCProfile& operator=(const CqvICCProfile& other);
    ~CqvICCProfile();

    // Deletes every tag and zeroes the header.
    void clear();

    // The built-in CIE Lab identity profile ("qvLabProfile"), owned by the caller; null on failure.
    static CqvICCProfile* generateLabProfile();
    // The operating system's colour-profile folder as a plain path.
    static QString getSystemProfileFolder();
    // The 'cprt' text of every profile the system builds.
    static const char* copyrightNotice();

    // progress(context, overall 0..1, phase text) on the building thread; true stops the build.
    typedef bool (*PrinterProgressFunction)(void* context, double overall, const QString& phaseText);
    // A printer profile ('prtr', 'RGB ', 'Lab ') from count patches of device RGB (0..1) and
    // measured Lab (D50), owned by the caller; null on bad input, cancel or failure. The
    // description is UTF-8 (stored as Latin-1, '?' for what Latin-1 lacks); sourceFolder +
    // sourceName is the RGB profile the perceptual and saturation mappings start from (either
    // empty: no gamut mapping). A relative logPath lies in the folder of the program's log.
    static CqvICCProfile* newPrinterProfile(const char* description, const double* rgb, const double* lab,
        int count, bool highResolution, const QString& sourceFolder, const QString& sourceName,
        double* averageDeltaE, double* maximumDeltaE, PrinterProgressFunction progress, void* progressContext,
        const char* logPath);
    // Compares 'A2B1' (or the matrix and curves) at each sample's RGB with its reference (Lab
    // when referenceIsLab, else XYZ) and appends the table to the log; true when count > 0.
    bool checkPrinterProfile(const CqvScatterPoint* samples, int count, bool referenceIsLab,
        double* averageDeltaE, double* maximumDeltaE, const char* logPath);
    // Appends every patch, including those a build drops, to the log.
    static void writeRgbLabToLog(const char* logPath, const double* rgb, const double* lab, int count);

    // Adds a tag with a copy of the entry, in place of the first tag of that signature (whose
    // links move to the new tag); false without entry.
    bool addTag(quint32 signature, const CqvICCEntry* entry);
    // Appends a tag sharing the data of the first tag with the target signature.
    bool addLinkedTag(quint32 signature, quint32 target);
    void deleteTags();
    int tagCount() const { return int(mTags.size()); }
    const CqvICCTag* tagAt(int index) const { return mTags[size_t(index)].get(); }
    // The first tag of that signature, or null.
    CqvICCTag* findTag(quint32 signature) const;

    QString getDescription() const;
    QString getCopyright() const;
    // The name up to its last '.', in Latin-1, as 'desc'.
    bool setDescriptionFromFileName(const QString& fileName);

    // A header field in host order (offset as in the file).
    quint32 headerField(int offset) const;
    void setHeaderField(int offset, quint32 value);

    // Size of the profile as written: header, tag table and the data of every unlinked tag; 0
    // when it would not fit the 32-bit size field.
    quint32 getSize() const;
    // Writes the profile into a buffer of at least getSize() bytes; `written` receives the
    // bytes up to the end of the last tag data.
    bool toMemory(uchar* destination, quint32 length, quint32* written);
    // Written whole or not at all (NqvSaveFile): on failure the old file stays, and the user is
    // told unless `report` leaves that to the caller.
    bool toDisk(const QString& path, NqvSaveFile::EqvReport report = NqvSaveFile::EqvReport_user);
    // Reads header and tags; stops at the first known tag whose data is bad (false).
    bool fromMemory(const uchar* bytes, qint64 length, qint64* consumed = nullptr);
    bool fromDisk(const QString& path);

    // One device triple into the connection space through 'A2B0'..'A2B2' (intent 0..2), or
    // through the colorants and tone curves when there is no such table; CIELAB with toLab,
    // else CIEXYZ. Scales are arrays of three doubles or null.
    bool deviceToPcs(int intent, bool toLab, const double* device, double* result, const double* deviceScale,
        const double* connectionScale);
    bool hasMatrixAndCurves() const;
    bool prepareMatrix();
    bool applyToneCurves(
        const double* device, double* result, const double* inputScale, const double* outputScale) const;
    bool applyMatrix(
        const double* values, double* result, const double* inputScale, const double* connectionScale);
    // Rewrites the grid of 'A2B<intent>' (kind 0), 'B2A<intent>' (kind 1) or 'gamt' (kind 2)
    // through callback(scale, values, result), decoding with the three scale values; tables of
    // more than three outputs are refused.
    bool transformLutTag(int kind, int intent, NqvICCLut::GridFunction callback, double* scale);

private:
    qint64 layoutTags();
    void convertHeader(uchar* header) const;
    void retarget(const CqvICCTag* from, CqvICCTag* to);

    uchar mHeader[128] = {};
    std::vector<std::unique_ptr<CqvICCTag>> mTags;
    double mMatrix[9] = {};
    bool mMatrixValid = false;
    // The tags that evaluation looks up, found once per change of the tag list.
    void resolveLookups() const;
    mutable bool mLookupValid = false;
    mutable const CqvICCTag* mTables[3] = {};
    mutable const CqvICCCurveEntry* mCurves[3] = {};
};
