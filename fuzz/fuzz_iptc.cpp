// Feeds arbitrary bytes to the IIM parser of the IPTC record (the stream of TIFF tag 33723) and
// takes the record through its parameter-set form and back.
#include "Base/qvParameterSet.h"
#include "Files/qvIptc.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CqvIptc iptc;
    iptc.setFromIIMBuffer(data, qint64(size));
    for (const auto& entry : iptc.datasets()) iptc.getText(entry.first);
    CqvIptc back;
    back.setFromParameterSet(iptc.toParameterSet());
    // Only the keyword count may differ: a record from a stream may hold keywords of 64
    // characters or more, which the buffer cuts.
    if (back.getText(632) != iptc.getText(632)) std::abort();
    CqvIptc copy(iptc);
    if (copy != iptc) std::abort();
    return 0;
}
