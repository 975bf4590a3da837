// Row access throughput of the two memory managers against a plain memcpy of the same bytes:
// every stored row of a 4,096 x 2,000 16-bit RGB bitmap (50 MB with its border) is fetched
// through getLine and copied out (read) or filled from a scratch row (write). The memcpy
// baseline copies the same bytes between two contiguous buffers, so the difference is the cost
// of one handle per row and, for the file, of the window lookups and page faults.
#include "Image/qvMemoryManager.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {
using RGB16 = CqvPixelT<unsigned short, 3, 65535>;
const CqvSizeT<int> storedSize(4096 + 46, 2000 + 46);
const std::size_t rowBytes = std::size_t(storedSize.width) * sizeof(RGB16);
const std::size_t totalBytes = rowBytes * std::size_t(storedSize.height);

// A store whose every row has been written once, so that reads see real pages rather than the
// kernel's shared zero page.
std::unique_ptr<CqvBitmapMM_Base<RGB16>> makeStore(bool inFile)
{
    std::unique_ptr<CqvBitmapMM_Base<RGB16>> store;
    if (inFile)
        store = std::make_unique<CqvBitmapMM_MMF<RGB16>>(storedSize);
    else
        store = std::make_unique<CqvBitmapMM_InMem<RGB16>>(storedSize);
    for (int r = 0; r < storedSize.height; ++r) std::memset(store->getLine(r).get(), 0x5a, rowBytes);
    return store;
}

void readRows(benchmark::State& state, bool inFile)
{
    const std::unique_ptr<CqvBitmapMM_Base<RGB16>> store = makeStore(inFile);
    std::vector<unsigned char> scratch(rowBytes);
    for (auto _ : state) {
        for (int r = 0; r < storedSize.height; ++r) {
            const CqvSmartPixelPointer<RGB16> line = store->getLine(r);
            std::memcpy(scratch.data(), line.get(), rowBytes);
            benchmark::DoNotOptimize(scratch.data());
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(qint64(state.iterations()) * qint64(totalBytes));
}

void writeRows(benchmark::State& state, bool inFile)
{
    const std::unique_ptr<CqvBitmapMM_Base<RGB16>> store = makeStore(inFile);
    const std::vector<unsigned char> scratch(rowBytes, 0x5a);
    for (auto _ : state) {
        for (int r = 0; r < storedSize.height; ++r) {
            const CqvSmartPixelPointer<RGB16> line = store->getLine(r);
            std::memcpy(line.get(), scratch.data(), rowBytes);
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(qint64(state.iterations()) * qint64(totalBytes));
}

void BM_RowRead_InMem(benchmark::State& state)
{
    readRows(state, false);
}
void BM_RowRead_File(benchmark::State& state)
{
    readRows(state, true);
}
void BM_RowWrite_InMem(benchmark::State& state)
{
    writeRows(state, false);
}
void BM_RowWrite_File(benchmark::State& state)
{
    writeRows(state, true);
}

// The same bytes in one contiguous block, copied row by row.
void BM_Memcpy(benchmark::State& state)
{
    std::vector<unsigned char> source(totalBytes, 0x5a);
    std::vector<unsigned char> scratch(rowBytes);
    for (auto _ : state) {
        for (std::size_t offset = 0; offset < totalBytes; offset += rowBytes) {
            std::memcpy(scratch.data(), source.data() + offset, rowBytes);
            benchmark::DoNotOptimize(scratch.data());
        }
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(qint64(state.iterations()) * qint64(totalBytes));
}

// Handle cost alone: one getLine per row, no pixel touched.
void BM_GetLineOnly(benchmark::State& state)
{
    const std::unique_ptr<CqvBitmapMM_Base<RGB16>> store = makeStore(state.range(0) != 0);
    for (auto _ : state)
        for (int r = 0; r < storedSize.height; ++r) benchmark::DoNotOptimize(store->getLine(r).get());
    state.SetItemsProcessed(qint64(state.iterations()) * storedSize.height);
    state.SetLabel(state.range(0) ? "file" : "RAM");
}
} // namespace

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowRead_InMem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowRead_File)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowWrite_InMem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowWrite_File)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetLineOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
