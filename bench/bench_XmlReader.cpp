// The XML reader on a 13 MB document of the system's dialect (an archive information file:
// many small items of a few named texts each): the time to parse it into an element tree,
// beside QXmlStreamReader reading the same text into a plain tree of names and texts, and the
// heap that the tree takes, as a multiple of the document's UTF-8 bytes ("heap/text").
#include "Base/qvXml.h"

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <QtCore/QXmlStreamReader>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <vector>

namespace {
const QString& documentText()
{
    static const QString text = [] {
        QString t = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Archive>\n");
        for (int i = 0; t.size() < 13 * 1000 * 1000; ++i) {
            t += QStringLiteral("  <Item>\n    <Name>scan%1.tif</Name>\n    <Size>%2</Size>\n"
                                "    <Date>2026-12-17T23:%3:00</Date>\n    <Frame>%4</Frame>\n"
                                "    <Profile>sRGB%20IEC61966-2.1</Profile>\n    <Flag>TRUE</Flag>\n  </Item>\n")
                     .arg(i, 6, 10, QLatin1Char('0'))
                     .arg(1000000 + i * 37)
                     .arg(i % 60, 2, 10, QLatin1Char('0'))
                     .arg(i % 6);
        }
        t += QStringLiteral("</Archive>\n");
        return t;
    }();
    return text;
}

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void parseIntoElements(benchmark::State& state)
{
    const QString& text = documentText();
    const double bytes = double(text.toUtf8().size());
    double heap = 0;
    for (auto _ : state) {
        const size_t before = heapInUse();
        CqvXml xml;
        if (!xml.parse(CqvQString(text))) state.SkipWithError("the document was refused");
        heap = double(heapInUse() - before);
        benchmark::DoNotOptimize(xml.getRoot().getChildren().size());
    }
    state.counters["heap/text"] = heap / bytes;
    state.SetBytesProcessed(qint64(state.iterations()) * qint64(bytes));
}

// The same work with Qt's stream reader: every element's name and text into a flat tree.
struct SqvPlainElement
{
    QString name;
    QString text;
    int parent;
};

void parseWithQtStreamReader(benchmark::State& state)
{
    const QString& text = documentText();
    const double bytes = double(text.toUtf8().size());
    for (auto _ : state) {
        std::vector<SqvPlainElement> elements;
        QXmlStreamReader reader(text);
        int current = -1;
        while (!reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                elements.push_back({reader.name().toString(), QString(), current});
                current = int(elements.size()) - 1;
                break;
            case QXmlStreamReader::EndElement:
                current = elements[size_t(current)].parent;
                break;
            case QXmlStreamReader::Characters:
                if (current >= 0 && !reader.isWhitespace())
                    elements[size_t(current)].text = QUrl::fromPercentEncoding(reader.text().toUtf8());
                break;
            default:
                break;
            }
        }
        benchmark::DoNotOptimize(elements.size());
    }
    state.SetBytesProcessed(qint64(state.iterations()) * qint64(bytes));
}
} // namespace

BENCHMARK(parseIntoElements)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(parseWithQtStreamReader)->Unit(benchmark::kMillisecond)->UseRealTime();
