// Feeds arbitrary bytes to both IT8 reference parsers. Beyond not crashing, every value of a
// map that comes back is finite, and a text map only ever holds keys of letters or the grey scale.
#include "Calibration/qvIT8ReferenceParser.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
void checkFinite(const CqvReferenceMap& map)
{
    for (const CqvReferencePatch& patch : map)
        for (int i = 0; i < 9; ++i)
            if (!std::isfinite(patch.value(i))) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    bool kodachrome = false;
    for (int type = 1; type <= 3; ++type) {
        const CqvReferenceMap text = NqvIT8ReferenceParser::parseText(bytes, type, &kodachrome);
        checkFinite(text);
        for (auto it = text.cbegin(); it != text.cend(); ++it)
            if (it.key().first < 'A' || it.key().first > 'Z' || it.key().second < 0) std::abort();
    }
    checkFinite(NqvIT8ReferenceParser::parseCxf(bytes, &kodachrome));
    return 0;
}
