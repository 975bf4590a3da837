// Feeds arbitrary bytes to the parameter-set readers: the nested value form with its escapes,
// the typed list getters and the stream form. The nested form must round-trip exactly; the
// stream form must consume exactly one set per read and keep every entry of a set it wrote,
// up to the control characters and blanks at the ends of a value that the form does not keep.
#include "Base/qvDialogItemState.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSCCPreset.h"
#include "Base/qvXmlParameterSet.h"

#include <QtCore/QBuffer>
#include <QtGui/QColor>

#include <cstdint>
#include <cstdlib>

namespace {
// The entries as the stream form keeps them: values without control characters and blanks at
// either end, entries whose value is nothing else left out.
CqvParameterSet kept(const CqvParameterSet& set)
{
    CqvParameterSet out;
    for (const auto& entry : set) {
        const QString& t = entry.second.toQString();
        int first = 0;
        int last = t.size();
        while (first < last && t.at(first).unicode() <= 32) ++first;
        while (last > first && t.at(last - 1).unicode() <= 32) --last;
        if (last > first) out[entry.first.toStdString()] = CqvQString(t.mid(first, last - first));
    }
    return out;
}

CqvParameterSet throughStream(const CqvParameterSet& set)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadWrite);
    writeParameterSet(buffer, set);
    writeParameterSet(buffer, set);
    buffer.seek(0);
    CqvParameterSet first;
    CqvParameterSet second;
    readParameterSet(buffer, first);
    readParameterSet(buffer, second);
    // Each read consumes exactly one set.
    if (first != second || !buffer.atEnd()) std::abort();
    return first;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const CqvQString value(QString::fromUtf8(bytes));

    CqvParameterSet nested;
    valueStringToParameterSet(value, nested);
    CqvParameterSet again;
    valueStringToParameterSet(parameterSetToValueString(nested), again);
    if (nested != again) std::abort();

    CqvParameterSet holder;
    holder.setValue("Value", value);
    QVector<QPoint> points;
    holder.getPointList("Value", points);
    QList<SqvSCCPreset> presets;
    holder.getValue("Value", presets);
    QList<SqvDialogItemState> states;
    holder.getValue("Value", states);
    QColor color;
    holder.getValue("Value", color);
    double number = 0;
    holder.getValue("Value", number);
    for (int n = 0; n < 4; ++n) unescapeValueToken(value, n);

    // Typed lists written back read the same records.
    CqvParameterSet lists;
    lists.setValue("Points", points);
    lists.setValue("Presets", presets);
    lists.setValue("States", states);
    QVector<QPoint> points2;
    QList<SqvSCCPreset> presets2;
    lists.getPointList("Points", points2);
    lists.getValue("Presets", presets2);
    if (points2 != points || presets2 != presets) std::abort();

    // The stream form: the bytes as one stored set, then written and read twice.
    QByteArray input = bytes;
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    CqvParameterSet fromStream;
    readParameterSet(buffer, fromStream);
    const CqvParameterSet once = throughStream(fromStream);
    if (kept(throughStream(once)) != kept(once)) std::abort();
    return 0;
}
