// Feeds arbitrary bytes to the XML dialect reader. Beyond not crashing, a written document must
// always parse, and the tree that it reads back as must survive another write and read: the
// same names and nesting, the same texts up to the control characters and blanks at their ends
// that the form does not keep (a text made only of those reads back as no text).
#include "Base/qvXml.h"

#include <cstdint>
#include <cstdlib>

namespace {
QString keptText(const CqvXmlElement& e)
{
    if (!e.hasText()) return QString();
    QString t = e.getTextValue().toQString();
    int first = 0;
    int last = t.size();
    while (first < last && t.at(first).unicode() <= 32) ++first;
    while (last > first && t.at(last - 1).unicode() <= 32) --last;
    return t.mid(first, last - first);
}

bool sameTree(const CqvXmlElement& a, const CqvXmlElement& b)
{
    if (a.getName() != b.getName() || keptText(a) != keptText(b)) return false;
    const auto& ca = a.getChildren();
    const auto& cb = b.getChildren();
    if (ca.size() != cb.size()) return false;
    for (int i = 0; i < ca.size(); ++i)
        if (!sameTree(*ca[i], *cb[i])) return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    // The first byte chooses indented or compact writing.
    const bool compact = data[0] & 1;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), int(size - 1));

    CqvXml xml;
    xml.setCompact(compact);
    xml.parse(CqvQString(text));
    const CqvQString first = xml.toString();
    if (!xml.parse(first)) std::abort();
    const CqvXmlElement once(xml.getRoot());
    const CqvQString second = xml.toString();
    if (!xml.parse(second)) std::abort();
    if (!sameTree(once, xml.getRoot())) std::abort();
    return 0;
}
