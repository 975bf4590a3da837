// Feeds arbitrary bytes to the single-instance channel's message reader: it must never read
// beyond the bytes, never accept a block above the limit, and every text it accepts must be
// written back to the same block.
#include "Window/qvInstanceMessage.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    const NqvInstanceMessage::SqvMessage message = NqvInstanceMessage::decode(bytes);
    if (message.kind != NqvInstanceMessage::EqvKind::Text) return 0;
    if (size > size_t(NqvInstanceMessage::kMaxBlockBytes)) std::abort();
    const QByteArray again = NqvInstanceMessage::encode(message.text);
    // The reader ignores the 16-bit length and anything after the text; the rest must match.
    if (bytes.mid(2, again.size() - 2) != again.mid(2)) std::abort();
    if (NqvInstanceMessage::decode(again).text != message.text) std::abort();
    return 0;
}
