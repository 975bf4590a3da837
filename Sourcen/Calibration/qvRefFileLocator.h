#pragma once

#include "Colour/qvReferencePatch.h"

#include <QtCore/QObject>
#include <QtCore/QString>

class QIODevice;
class QWidget;

// The reference data of an IT8 target: the file named by the target's bar-code value is looked
// for in the IT8 reference folder, fetched from the maker's web service when missing, or chosen
// by the user, and parsed from CGATS-like text or CxF XML. Reference files are outside input:
// sizes, numbers and names are checked before they are used.
class CqvRefFileLocator : public QObject
{
    Q_OBJECT

public:
    explicit CqvRefFileLocator(QWidget* parent);

    void findReference(const QString& referenceName);
    CqvReferenceMap getReferenceData() const { return mReference; }
    bool isKodachrome() const { return mKodachrome; }

    void parseTextFile(QIODevice* device);
    void parseCxfFile(QIODevice* device);

    // Where the reference file of a name lies below the folder, by the name's first letter;
    // empty for a name that could leave the folder or be no plain file name.
    static QString referencePath(const QString& folder, const QString& fileName);
    // The file name of a bar-code value: ".txt" (standard target) or ".cxf" appended unless it
    // ends with one of them.
    static QString referenceFileName(const QString& referenceName, int targetType);
    // A name fit to become a path and a query item: letters, digits and dots, no "..", at most
    // 64 characters.
    static bool isSafeReferenceName(const QString& name);

    // Settings of the download (QSettings group "IT8Reference"): "ServiceAddress" (empty: no
    // download), "TimeoutMs" (30000), "MaxBytes" (16 MiB).
    static QString serviceAddress();

private:
    bool download(const QString& referenceName, const QString& path);
    // Parses the file at the path with the parser its extension selects; false (and an empty
    // map) for a file that is too large or cannot be read.
    bool parseFile(const QString& path);

    QWidget* mParentWidget = nullptr;
    bool mKodachrome = false;
    CqvReferenceMap mReference;
};

// The four tab-separated measurement files "referenceDataXYZ.txt", "referenceDataLab.txt",
// "measuredData.txt" and "deviationData.txt" inside `folder` (which ends with a separator).
// Entries with fewer than three values are left out. Always true.
bool writeIT8MeasurementFiles(const CqvReferenceMap& reference, const CqvPatchValueMap& means,
    const CqvPatchValueMap& deviations, const QString& folder);
