#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

class CqvBitmapBase;
class CqvExif;
class CqvParameterSet;
struct SqvProcessParameters;

// The parts of finishing a scan result that need no running process: the unique output name,
// the orientation code, the film-information block, the program's own maker-note values and
// the writer options. The scan process calls them in this order.
namespace NqvScanResult {
// Exif tag of the film-information block and its three fields of 96 bytes.
constexpr int kFilmInformationTag = 35244;
constexpr int kFilmFieldBytes = 96;
// The highest number " (n)" tried before a save gives up on a name.
constexpr int kMaxNameNumber = 99999;

// The path with " (n)" before the last '.' of its file name (a '.' in a folder name does not
// count); at the end when the file name has none.
QString numberedFileName(const QString& path, int n);

// A file name taken for one save: an empty file made exclusively, so that no other save (of
// this program or another) and no file that appears later gets the same name, and marked as
// this process's. The writer renames its finished temporary file over it.
struct SqvFileReservation
{
    QString path;
    quint64 device = 0;
    quint64 inode = 0;
    bool isValid() const { return !path.isEmpty(); }
};

// Reserves `path` (a plain file-system path), else the first free numbered name (n =
// firstNumber, firstNumber + 1, ...; the colour server counts from 1); a name still held by the
// empty reservation of a save whose process is gone counts as free and is taken over. False,
// logged, for any error other than an existing name and when no number up to kMaxNameNumber is
// free; `error` then says why in the system's words.
bool reserveUniqueFileName(
    const QString& path, SqvFileReservation& reservation, int firstNumber = 2, QString* error = nullptr);
// What saves and write tests killed half way left in the folder: their temporary files,
// their empty reservations under a picture's name and their private names, each only when it
// is this user's and its process is gone; and every empty write test of this user's. Logged
// file by file.
void removeAbandonedFiles(const QString& folder);
// Removes the reservation of a failed save while it is still the empty file made for it; a
// file that a writer put there, or anyone else's, stays.
void releaseFileReservation(const SqvFileReservation& reservation);

// The orientation code of the maker note for quarter turns counter-clockwise and flips.
int orientationCode(int quarterTurns, bool flipHorizontally, bool flipVertically);

// The 288-byte block of the three film texts in Latin-1, each zero-filled to 96 bytes; empty
// when every text is empty or one is 95 characters or longer (it would lose its terminator).
QByteArray filmInformationBlock(const QString& vendor, const QString& brand, const QString& type);
// "FilmVendor", "FilmBrand" and "FilmType" of the source information into the result's
// parameter set, and their block as Exif tag 35244 when there is one.
void storeFilmInformation(CqvBitmapBase& result, const CqvParameterSet& sourceInformation);

// The program's own maker note with the values of a final scan.
void writeMakerNoteValues(CqvExif& exif, const SqvProcessParameters& parameters);

// The writer options of JPEG (type 20) and JPEG 2000 (type 6) from the global options.
void storeFileTypeOptions(CqvParameterSet& set, int fileType);
} // namespace NqvScanResult
