// Parameter-set text: reading value strings (nested sets, point lists) and writing and reading
// the XML file form of a large set.
#include "Base/qvParameterSet.h"
#include "Base/qvXmlParameterSet.h"

#include <QtCore/QBuffer>

#include <benchmark/benchmark.h>

namespace {
CqvParameterSet largeSet(int entries)
{
    CqvParameterSet set;
    for (int i = 0; i < entries; ++i) {
        const std::string key = "Setting_" + std::to_string(i);
        switch (i % 4) {
        case 0:
            set.setValue(key, i);
            break;
        case 1:
            set.setValue(key, i * 0.125);
            break;
        case 2:
            set.setValue(key, QString("text with blanks; <tags> & 100% of %1").arg(i));
            break;
        default:
            set.setValue(key, i % 3 == 0);
        }
    }
    return set;
}

void BM_NestedSetFromValueString(benchmark::State& state)
{
    const CqvQString text = parameterSetToValueString(largeSet(int(state.range(0))));
    for (auto _ : state) {
        CqvParameterSet set;
        valueStringToParameterSet(text, set);
        benchmark::DoNotOptimize(set);
    }
    state.SetBytesProcessed(state.iterations() * text.length() * 2);
}
BENCHMARK(BM_NestedSetFromValueString)->Arg(100)->Arg(10000);

void BM_PointListFromValueString(benchmark::State& state)
{
    QVector<QPoint> points;
    for (int i = 0; i < state.range(0); ++i) points.append(QPoint(i, -i));
    CqvParameterSet set;
    set.setValue("Points", points);
    for (auto _ : state) {
        QVector<QPoint> back;
        set.getPointList("Points", back);
        benchmark::DoNotOptimize(back);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PointListFromValueString)->Arg(100)->Arg(100000);

void BM_WriteXml(benchmark::State& state)
{
    const CqvParameterSet set = largeSet(int(state.range(0)));
    qint64 bytes = 0;
    for (auto _ : state) {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        writeParameterSet(buffer, set);
        bytes += out.size();
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_WriteXml)->Arg(100)->Arg(10000);

void BM_ReadXml(benchmark::State& state)
{
    QByteArray stored;
    {
        QBuffer buffer(&stored);
        buffer.open(QIODevice::WriteOnly);
        writeParameterSet(buffer, largeSet(int(state.range(0))));
    }
    for (auto _ : state) {
        QBuffer buffer(&stored);
        buffer.open(QIODevice::ReadOnly);
        CqvParameterSet set;
        readParameterSet(buffer, set);
        benchmark::DoNotOptimize(set);
    }
    state.SetBytesProcessed(state.iterations() * stored.size());
}
BENCHMARK(BM_ReadXml)->Arg(100)->Arg(10000);
} // namespace
