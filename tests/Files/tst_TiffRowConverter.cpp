// The TIFF decoder's row move on rows that end where their buffer ends: a strip read into a
// buffer of exactly its bytes has its last row there. The row is put right before a page that
// cannot be read, so that a read past the row's last byte stops the move at once, in every
// build, and is reported instead of passing unseen as a read of a byte of padding.
#include "Files/qvTiffRowConverter.h"

#include <gtest/gtest.h>

#include <setjmp.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {
sigjmp_buf gFault;

void onFault(int)
{
    siglongjmp(gFault, 1);
}

// `size` bytes that end right before a page without access.
class CqvGuardedBytes
{
public:
    explicit CqvGuardedBytes(size_t size) : mSize(size)
    {
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        mDataPages = (size + page - 1) / page;
        mLength = (mDataPages + 1) * page;
        void* map = mmap(nullptr, mLength, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (map == MAP_FAILED) return;
        mMap = static_cast<uint8_t*>(map);
        if (mprotect(mMap + mDataPages * page, page, PROT_NONE) != 0) {
            munmap(mMap, mLength);
            mMap = nullptr;
            return;
        }
        mBytes = mMap + mDataPages * page - size;
    }
    ~CqvGuardedBytes()
    {
        if (mMap) munmap(mMap, mLength);
    }
    CqvGuardedBytes(const CqvGuardedBytes&) = delete;
    CqvGuardedBytes& operator=(const CqvGuardedBytes&) = delete;

    uint8_t* data() const { return mBytes; }
    size_t size() const { return mSize; }

private:
    size_t mSize = 0;
    size_t mDataPages = 0;
    size_t mLength = 0;
    uint8_t* mMap = nullptr;
    uint8_t* mBytes = nullptr;
};

// Runs `move`; false when it touched the page after the row.
bool runsInsideTheRow(const std::function<void()>& move)
{
    struct sigaction fault {};
    struct sigaction previousSegv {};
    struct sigaction previousBus {};
    fault.sa_handler = onFault;
    sigemptyset(&fault.sa_mask);
    sigaction(SIGSEGV, &fault, &previousSegv);
    sigaction(SIGBUS, &fault, &previousBus);
    bool inside = true;
    if (sigsetjmp(gFault, 1) == 0)
        move();
    else
        inside = false;
    sigaction(SIGSEGV, &previousSegv, nullptr);
    sigaction(SIGBUS, &previousBus, nullptr);
    return inside;
}

// One stored row of `width` pixels of `samples` samples (one plane's row when `plane` >= 0),
// moved into pixels of `Channels` samples; the pixels come out as the file's samples say.
template<typename SampleT, int Channels>
void expectRowMovedInside(const char* name, uint32_t width, uint16_t samples, uint16_t photometric, bool swapped,
    int plane, uint32_t first = 0)
{
    SCOPED_TRACE(std::string(name) + ", " + std::to_string(width) + " pixels");
    using Converter = SqvTiffRowConverter<SampleT, Channels>;
    using Pixel = typename Converter::Pixel;
    Converter converter;
    converter.width = width;
    converter.first = first;
    converter.bits = uint16_t(8 * sizeof(SampleT));
    converter.samples = samples;
    converter.photometric = photometric;
    converter.swapped = swapped;
    const uint32_t stored = width + first;
    const size_t perPixel = plane >= 0 ? 1 : samples;
    const size_t count = size_t(stored) * perPixel;
    CqvGuardedBytes row(count * sizeof(SampleT));
    ASSERT_NE(row.data(), nullptr);
    const auto value = [](size_t i) { return SampleT((i * 37u + 11u) & (sizeof(SampleT) == 1 ? 0xFFu : 0xFFFFu)); };
    for (size_t i = 0; i < count; ++i) {
        SampleT v = value(i);
        if (swapped) v = qbswap(v);
        std::memcpy(row.data() + i * sizeof(SampleT), &v, sizeof(SampleT));
    }
    std::vector<Pixel> out(width);
    ASSERT_TRUE(runsInsideTheRow([&] { converter.row(row.data(), out.data(), plane); }))
        << "the move read past the row's last byte";
    const bool separated = photometric == PHOTOMETRIC_SEPARATED;
    for (uint32_t x = 0; x < width; ++x) {
        for (int c = 0; c < Channels; ++c) {
            if (plane >= 0 && c != plane) continue;
            const size_t i = plane >= 0 ? size_t(first + x) : size_t(first + x) * samples + size_t(c);
            const bool present = plane >= 0 || c < samples;
            const SampleT file = present ? value(i) : SampleT(0);
            const SampleT expected = present && separated ? SampleT(Converter::full - file) : file;
            ASSERT_EQ(out[x][c], expected) << "pixel " << x << ", channel " << c;
        }
    }
}
} // namespace

// The layouts of plain RGB, grey and CMYK files: the three samples a pixel moved as one word
// (8-bit, 16-bit into four channels, 16-bit in the other byte order), the 16-bit row moved
// whole into three channels, four samples, one plane of planar samples, and a crop's columns.
TEST(TiffRowConverter, MovesEveryLayoutWithoutReadingPastTheRow)
{
    for (uint32_t width : {1u, 2u, 511u, 512u}) {
        expectRowMovedInside<unsigned char, 4>("8-bit RGB", width, 3, PHOTOMETRIC_RGB, false, -1);
        expectRowMovedInside<unsigned short, 4>("16-bit RGB into four channels", width, 3, PHOTOMETRIC_RGB, false, -1);
        expectRowMovedInside<unsigned short, 4>("16-bit RGB, other byte order", width, 3, PHOTOMETRIC_RGB, true, -1);
        expectRowMovedInside<unsigned short, 3>("16-bit RGB", width, 3, PHOTOMETRIC_RGB, false, -1);
        expectRowMovedInside<unsigned short, 3>("16-bit RGB, other byte order", width, 3, PHOTOMETRIC_RGB, true, -1);
        expectRowMovedInside<unsigned char, 4>("8-bit RGBA", width, 4, PHOTOMETRIC_RGB, false, -1);
        expectRowMovedInside<unsigned char, 4>("8-bit CMYK", width, 4, PHOTOMETRIC_SEPARATED, false, -1);
        expectRowMovedInside<unsigned short, 4>("16-bit two samples", width, 2, PHOTOMETRIC_MINISBLACK, false, -1);
        expectRowMovedInside<unsigned char, 4>("8-bit planar, green plane", width, 3, PHOTOMETRIC_RGB, false, 1);
        expectRowMovedInside<unsigned short, 4>("16-bit planar, blue plane", width, 3, PHOTOMETRIC_RGB, false, 2);
        expectRowMovedInside<unsigned char, 4>("8-bit RGB, columns from 5", width, 3, PHOTOMETRIC_RGB, false, -1, 5);
        expectRowMovedInside<unsigned short, 4>("16-bit RGB, columns from 5", width, 3, PHOTOMETRIC_RGB, false, -1, 5);
    }
}
