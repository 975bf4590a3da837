/*
 * Compares the ranges that an ELF file's headers name with the file's real size, working from the
 * fixed header outwards and mapping nothing. fits() does the range arithmetic, readRecords()
 * fetches a table once its range has passed, and isCompleteLibrary() then checks the entries of
 * that table in turn. The order matters: fields of the header mean something here after its class
 * and byte order have matched this build. The first failed check ends the work with `reason`
 * filled in.
 */
#include "Platform/qvLibraryFile.h"

#include <QtCore/QFile>

#include <elf.h>
#include <link.h>

#include <cstring>

namespace {
#if __SIZEOF_POINTER__ == 8
// ElfW() picks the structures of this build's pointer width, so a file of the other class would be
// read with the wrong layout.
constexpr unsigned char kOwnClass = ELFCLASS64;
#else
constexpr unsigned char kOwnClass = ELFCLASS32;
#endif
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
// Header numbers are used as they lie in the file, with no byte swapping, so the file must have
// this build's order.
constexpr unsigned char kOwnByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char kOwnByteOrder = ELFDATA2MSB;
#endif

// The machine this program was built for; 0 where it is not known here (no check then).
constexpr int ownMachine()
{
#if defined(__x86_64__)
    return EM_X86_64;
#elif defined(__aarch64__)
    return EM_AARCH64;
#elif defined(__i386__)
    return EM_386;
#elif defined(__arm__)
    return EM_ARM;
#elif defined(__powerpc64__)
    return EM_PPC64;
#elif defined(__riscv)
    return EM_RISCV;
#elif defined(__s390x__)
    return EM_S390;
#else
    return 0;
#endif
}

// Whether `count` records of `size` bytes from `offset` lie within `fileSize`, in 64 bits
// without overflow (every factor is below 2^32 or checked first).
bool fits(quint64 offset, quint64 count, quint64 size, quint64 fileSize)
{
    // Testing the offset first keeps the subtraction from wrapping, and dividing avoids a product
    // that could overflow. With a file of 1000 bytes, offset 900 and size 56, 100 / 56 gives 1, so
    // a count of 2 is refused.
    if (offset > fileSize || (size != 0 && count > (fileSize - offset) / size)) return false;
    return offset + count * size <= fileSize;
}

// `count` records of type T from `offset`, already checked to lie within the file.
template<class T>
bool readRecords(QFile& file, quint64 offset, quint64 count, QByteArray& bytes)
{
    if (!file.seek(qint64(offset))) return false;
    bytes = file.read(qint64(count * sizeof(T)));
    // A read may deliver less than was asked for. The callers copy whole records out of `bytes`,
    // so a short read has to count as failure.
    return quint64(bytes.size()) == count * sizeof(T);
}
} // namespace

namespace NqvLibraryFile {
bool isCompleteLibrary(const QString& path, QString& reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return false;
    }
    const quint64 fileSize = quint64(file.size());
    ElfW(Ehdr) header;
    // A file shorter than the header gets the same answer as one with a wrong magic number.
    if (file.read(reinterpret_cast<char*>(&header), sizeof header) != qint64(sizeof header)
        || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) {
        reason = QStringLiteral("not an ELF file");
        return false;
    }
    // The e_ident fields are single bytes and can be compared before the byte order is known;
    // e_machine has two and is therefore looked at last.
    if (header.e_ident[EI_CLASS] != kOwnClass || header.e_ident[EI_DATA] != kOwnByteOrder
        || header.e_ident[EI_VERSION] != EV_CURRENT || (ownMachine() != 0 && header.e_machine != ownMachine())) {
        reason = QStringLiteral("an ELF file for another platform");
        return false;
    }
    if (header.e_type != ET_DYN) {
        reason = QStringLiteral("not a shared library");
        return false;
    }

    // arg() replaces the lowest numbered marker left, so the size goes into %1 here and each later
    // cut.arg() fills %2: "cut short: the file has 4096 bytes, segment 1 needs more".
    const QString cut = QStringLiteral("cut short: the file has %1 bytes, %2 needs more").arg(fileSize);
    // The table is read as an array of this build's Phdr, so the entry size must match exactly. In
    // a 64-bit file, 9 entries of 56 bytes from offset 64 need 568 bytes.
    if (header.e_phnum == 0 || header.e_phentsize != sizeof(ElfW(Phdr))
        || !fits(header.e_phoff, header.e_phnum, sizeof(ElfW(Phdr)), fileSize)) {
        reason = header.e_phnum == 0 || header.e_phentsize != sizeof(ElfW(Phdr))
            ? QStringLiteral("no valid program header table")
            : cut.arg(QStringLiteral("the program header table"));
        return false;
    }
    QByteArray records;
    if (!readRecords<ElfW(Phdr)>(file, header.e_phoff, header.e_phnum, records)) {
        reason = file.errorString();
        return false;
    }
    bool loadable = false;
    for (int i = 0; i < header.e_phnum; ++i) {
        ElfW(Phdr) segment;
        std::memcpy(&segment, records.constData() + i * sizeof segment, sizeof segment);
        loadable = loadable || segment.p_type == PT_LOAD;
        // p_filesz counts the bytes taken from the file; p_memsz may be larger, as the rest is
        // zero-filled memory. Segments of other types than PT_LOAD are checked as well.
        if (!fits(segment.p_offset, 1, segment.p_filesz, fileSize)) {
            reason = cut.arg(QStringLiteral("segment %1").arg(i));
            return false;
        }
    }
    if (!loadable) {
        reason = QStringLiteral("no loadable segment");
        return false;
    }

    // Section headers are optional (stripped files may have none), but where the header
    // names a table, a file without all of it was not written to the end.
    if (header.e_shoff == 0) return true;
    if (header.e_shentsize != sizeof(ElfW(Shdr))) {
        reason = QStringLiteral("no valid section header table");
        return false;
    }
    // with 0 sections named, section 0 may hold the real count
    quint64 sections = header.e_shnum;
    // At least one record is read even when the count is 0, because section 0 is needed below.
    if (!fits(header.e_shoff, qMax<quint64>(sections, 1), sizeof(ElfW(Shdr)), fileSize)
        || !readRecords<ElfW(Shdr)>(file, header.e_shoff, qMax<quint64>(sections, 1), records)) {
        reason = cut.arg(QStringLiteral("the section header table"));
        return false;
    }
    // ELF stores a section count too large for e_shnum in sh_size of section 0. That number is 64
    // bits wide in a 64-bit file, so it passes fits() before the whole table is read again. If it
    // is 0 too, the loop below has nothing to check.
    if (sections == 0) {
        ElfW(Shdr) first;
        std::memcpy(&first, records.constData(), sizeof first);
        sections = first.sh_size;
        if (!fits(header.e_shoff, sections, sizeof(ElfW(Shdr)), fileSize)
            || !readRecords<ElfW(Shdr)>(file, header.e_shoff, sections, records)) {
            reason = cut.arg(QStringLiteral("the section header table"));
            return false;
        }
    }
    for (quint64 i = 0; i < sections; ++i) {
        ElfW(Shdr) section;
        std::memcpy(&section, records.constData() + i * sizeof section, sizeof section);
        // A SHT_NOBITS section such as .bss has a size but no bytes in the file, so its range says
        // nothing about completeness.
        if (section.sh_type != SHT_NOBITS && !fits(section.sh_offset, 1, section.sh_size, fileSize)) {
            reason = cut.arg(QStringLiteral("section %1").arg(i));
            return false;
        }
    }
    return true;
}
} // namespace NqvLibraryFile
