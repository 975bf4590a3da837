#pragma once

#include <QtCore/QSharedDataPointer>
#include <QtCore/QString>

// How the output files of a series are named: a mode, a base name and a running index that
// keeps its number of digits. Copies share their values until one of them changes (implicit
// sharing), so a hot folder's copy and its definition never step each other's index.
//
// Modes: 0 no renaming (the source keeps its name), 1 and 3 the base name followed by the
// index, 2 the base name, a blank and the index.
class CqvRenameScheme
{
public:
    CqvRenameScheme();
    // The error text tells when the values were refused; the scheme then keeps mode 0 and
    // empty texts.
    CqvRenameScheme(int mode, const QString& baseName, const QString& startIndex);
    CqvRenameScheme(const CqvRenameScheme& other);
    CqvRenameScheme& operator=(const CqvRenameScheme& other);
    ~CqvRenameScheme();

    bool operator==(const CqvRenameScheme& other) const;
    bool operator!=(const CqvRenameScheme& other) const { return !(*this == other); }

    // Replaces all three values; false (with the error text set and nothing else changed) for a
    // mode outside 0..3, a negative start index or a base name that cannot be a file name.
    bool set(int mode, const QString& baseName, const QString& startIndex);

    int mode() const;
    QString baseName() const;
    QString startIndex() const;
    QString errorText() const;

    // The output name (no extension) for a source: the source's folder and "/" when the source
    // names one, then the base name (in mode 0 with a folder, the source's own file name), a
    // blank in mode 2, and the index in modes 1 to 3.
    QString makeName(const QString& sourcePath) const;
    // The next index in modes 1 to 3, as many digits as before where the number fits.
    void advanceIndex();
    // The index before the current one, width kept; an index of 0 stays.
    void stepBackIndex();
    QString makeNameAndAdvance(const QString& sourcePath);

    // Decimal texts of any length; a text that is not a number counts as 0.
    static QString incrementedDecimal(const QString& digits);
    static QString decrementedDecimal(const QString& digits);

private:
    struct Data;
    QSharedDataPointer<Data> d;
};
