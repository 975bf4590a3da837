// Feeds arbitrary bytes, as a TIFF stream, to every reader of the Exif block: directory 0 and 1,
// the whole directory tree, the search for the own maker note of a damaged file and the value
// text of every tag. Whatever was read is written as a TIFF stream and read again: every tag the
// writer took must come back unchanged.
//
// With QV_FUZZ_WRITE_SEEDS set to a folder, the program first writes seed streams made by the
// block's own writer there (fuzz/make_exif_seeds.sh uses this).
#include "Colour/qvMemBufferT.h"
#include "Files/qvExif.h"
#include "Files/qvFileT.h"
#include "Files/qvMetadataTagTables.h"
#include "qvExifSample.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QtEndian>

#include <cstdint>
#include <cstdlib>

namespace {
QByteArray bytesOf(const CqvMemBufferT<uchar>& buffer)
{
    return QByteArray(reinterpret_cast<const char*>(buffer.data()), int(buffer.length()));
}

void writeSeeds(const QString& folder)
{
    QDir().mkpath(folder);
    CqvExif exif = NqvExifSample::fullBlock();
    for (const uint16_t order : {CqvExif::byteOrderIntel, CqvExif::byteOrderMotorola}) {
        exif.setByteOrder(order);
        CqvMemBufferT<uchar> out;
        exif.writeTiff(out);
        QFile file(folder + (order == CqvExif::byteOrderIntel ? "/writer_ii.bin" : "/writer_mm.bin"));
        if (file.open(QIODevice::WriteOnly)) file.write(bytesOf(out));
    }
}

int initialise()
{
    const QByteArray seeds = qgetenv("QV_FUZZ_WRITE_SEEDS");
    if (!seeds.isEmpty()) writeSeeds(QString::fromLocal8Bit(seeds));
    exifTagTable();
    return 0;
}

void readAll(const QByteArray& stream)
{
    CqvFileT<QBuffer> file;
    file.setData(stream);
    file.open(QIODevice::ReadOnly);
    CqvExif exif;
    for (const uint16_t index : {uint16_t(1), uint16_t(0)}) {
        file.seek(0, 0);
        exif.readFromFile(file, index);
    }
    file.seek(0, 0);
    const QList<CqvExif> all = CqvExif::readAllDirectories(file);
    CqvExif located;
    int64_t countField = 0, start = 0;
    uint32_t length = 0;
    located.locateQVMakerNotInFile(file, countField, length, start);
    for (const auto& tag : exif.tags()) exif.getValueText(tag.first);
    for (const auto& label : exifTagLabelTable()) exif.getValueText(label.first);
    exif.getQVMakerNotValueByTag(49153);

    // Written and read again, every tag the writer took comes back as it was.
    for (const uint16_t order : {CqvExif::byteOrderIntel, CqvExif::byteOrderMotorola}) {
        CqvExif writer(exif);
        writer.setByteOrder(order);
        CqvMemBufferT<uchar> out;
        if (!writer.writeTiff(out)) continue;
        CqvFileT<QBuffer> written;
        written.setData(bytesOf(out));
        written.open(QIODevice::ReadOnly);
        CqvExif back;
        if (!back.readFromFile(written, 0)) std::abort();
        for (const auto& tag : back.tags()) {
            const SqvExifEntry original = exif.getTagEntry(tag.first);
            if (!exif.hasTag(tag.first) || original.type != tag.second.type || original.count != tag.second.count
                || original.bytes != tag.second.bytes)
                std::abort();
        }
        // ...and every tag the JPEG list holds, with elements and a type up to 12, was taken.
        for (const auto& tag : exif.tags()) {
            CqvExif single;
            single.setTagEntry(tag.first, tag.second);
            single.setWriteListJpeg();
            const bool listed = single.countWritableTags() == 1;
            if (listed && tag.second.count != 0 && tag.second.type <= 12 && !back.hasTag(tag.first)) std::abort();
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const int ready = initialise();
    (void)ready;
    readAll(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    return 0;
}
