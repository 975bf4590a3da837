// A job of 1,000 entries with 70 x 70 thumbnails, saved by the job saver and loaded through the
// loader's hand-out (a receiver that counts the frames and asks for the next one), each on a
// worker thread as the preview window runs them. The peer is Qt's stream writer and reader
// doing the same work on the same file in the same iteration: the writer writes the job's
// tree with freshly encoded thumbnails through a save file, the reader copies every frame's
// tree and decodes every thumbnail. "ratio" is the median of ours over the peer.
#include "Base/qvQString.h"
#include "Base/qvSystem.h"
#include "Jobs/qvFrameListSource.h"
#include "Jobs/qvGlobalFrameListEntry.h"
#include "Jobs/qvXMLSessionLoader.h"
#include "Jobs/qvXMLSessionSaver.h"
#include "Jobs/qvXmlSession.h"
#include "qvBenchJobList.h"
#include "qvBenchQtMain.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>
#include <QtGui/QImage>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {
constexpr int kFrames = 1000;
constexpr int kSources = 10;
const char kJob[] = "BenchJobXml";

CqvGlobalFrameList& filledList()
{
    return filledBenchJobList(kFrames, kSources);
}

// Runs a worker on a thread of its own until its finishing signal has ended the thread.
template <class Worker, class Start, class Finished>
void runOnThread(Worker* worker, Start start, Finished finished)
{
    auto* thread = new QThread;
    worker->moveToThread(thread);
    QObject::connect(thread, &QThread::started, worker, start);
    QObject::connect(worker, finished, thread, &QThread::quit);
    QObject::connect(worker, finished, worker, &QObject::deleteLater);
    QEventLoop loop;
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    loop.exec();
    thread->wait();
    delete thread;
}

bool saveWithOurSaver()
{
    bool success = false;
    auto* saver = new CqvXMLSessionSaver(QString::fromLatin1(kJob), nullptr);
    QObject receiver;
    QObject::connect(saver, &CqvXMLSaver::signalSavingSuccess, &receiver, [&success](bool ok) { success = ok; });
    runOnThread(saver, &CqvXMLSaver::slotStartSaving, &CqvXMLSaver::signalSavingFinished);
    return success;
}

// The frames delivered; `readSeconds` is the time until the reading was reported.
int loadWithOurLoader(double& readSeconds)
{
    int count = 0;
    auto* loader = new CqvXMLSessionLoader(QString::fromLatin1(kJob), nullptr);
    QObject receiver;
    QElapsedTimer timer;
    timer.start();
    QObject::connect(loader, &CqvXMLLoader::signalXMLFileReadingFinished, &receiver,
        [&] { readSeconds = double(timer.nsecsElapsed()) * 1e-9; });
    QObject::connect(loader, &CqvXMLSessionLoader::signalNewScanFrameData, &receiver,
        [&count, loader](const CqvXmlElement&, const QImage& thumbnail, const CqvParameterSet&) {
            if (!thumbnail.isNull()) ++count;
            QMetaObject::invokeMethod(loader, &CqvXMLLoader::slotCreateNextScanFrame, Qt::QueuedConnection);
        });
    runOnThread(loader, &CqvXMLLoader::slotStartLoading, &CqvXMLLoader::signalLoadingFinished);
    return count;
}

// The peer's plain tree of the job file.
struct SqvNode
{
    QString name;
    QString text;
    std::vector<std::unique_ptr<SqvNode>> children;
};

std::unique_ptr<SqvNode> readNode(QXmlStreamReader& reader)
{
    auto node = std::make_unique<SqvNode>();
    node->name = reader.name().toString();
    while (reader.readNext() != QXmlStreamReader::EndElement && !reader.atEnd()) {
        if (reader.isStartElement())
            node->children.push_back(readNode(reader));
        else if (reader.isCharacters())
            node->text += reader.text();
    }
    return node;
}

std::unique_ptr<SqvNode> readTree(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return nullptr;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) return readNode(reader);
    }
    return nullptr;
}

void writeNode(QXmlStreamWriter& writer, const SqvNode& node, const QStringList& thumbnails, int& thumbnail)
{
    writer.writeStartElement(node.name);
    if (node.name == QLatin1String("ListItem") && thumbnail < thumbnails.size())
        writer.writeCharacters(thumbnails.at(thumbnail++));
    else if (!node.text.isEmpty())
        writer.writeCharacters(node.text);
    for (const auto& child : node.children) writeNode(writer, *child, thumbnails, thumbnail);
    writer.writeEndElement();
}

// The same job written by Qt's stream writer: the thumbnails encoded as the saver does, the
// tree through a save file.
bool saveWithStreamWriter(const SqvNode& tree, const QString& path)
{
    CqvGlobalFrameList& list = filledList();
    QStringList thumbnails;
    for (int row = 0; row < list.entryCount(); ++row) {
        const CqvGlobalFrameListEntry* entry = list.entryAt(row);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        entry->getSource()->thumbnailAt(entry->getFrameIndex()).save(&buffer, "PNG");
        thumbnails << QString::fromLatin1(png.toBase64());
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QXmlStreamWriter writer(&file);
    writer.writeStartDocument();
    int thumbnail = 0;
    writeNode(writer, tree, thumbnails, thumbnail);
    writer.writeEndDocument();
    return file.commit();
}

// The same file read by Qt's stream reader: a copy of every frame's tree, every thumbnail
// decoded.
int loadWithStreamReader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    QXmlStreamReader reader(&file);
    std::vector<std::unique_ptr<SqvNode>> frames;
    int thumbnails = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement) continue;
        if (reader.name() == QLatin1String("ScanFrame")) {
            frames.push_back(readNode(reader));
        } else if (reader.name() == QLatin1String("ListItem")) {
            const QByteArray png = QByteArray::fromBase64(reader.readElementText().toLatin1());
            if (!QImage::fromData(png, "PNG").isNull()) ++thumbnails;
        }
    }
    return int(std::min<size_t>(frames.size(), size_t(thumbnails)));
}

double secondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) * 1e-9;
}

void reportMedianRatio(benchmark::State& state, std::vector<double>& ratios)
{
    if (ratios.empty()) return;
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    state.counters["ratio"] = ratios[ratios.size() / 2];
}

QString ourJobPath()
{
    return CqvXmlSession::sessionFilePath(QString::fromLatin1(kJob));
}

QString peerJobPath()
{
    return QDir::temp().filePath(QStringLiteral("bench_JobXml_peer.xml"));
}
// The job file of the filled list, written once by the saver; false (reported) when it fails.
bool prepareJobFile(benchmark::State& state)
{
    filledList();
    QDir().mkpath(stripFilePrefix(NqvSystem::getJobsFolder()));
    if (saveWithOurSaver()) return true;
    state.SkipWithError("the saver failed");
    return false;
}
} // namespace

// Manual time: ours; "ratio": ours over the stream writer, the two timed in turn.
static void BM_JobSaverBesideStreamWriter(benchmark::State& state)
{
    if (!prepareJobFile(state)) return;
    const std::unique_ptr<SqvNode> tree = readTree(ourJobPath());
    if (!tree) {
        state.SkipWithError("the saved job does not read");
        return;
    }
    std::vector<double> ratios;
    for (auto _ : state) {
        bool ours = false, peer = false;
        const double oursSeconds = secondsOf([&] { ours = saveWithOurSaver(); });
        const double peerSeconds = secondsOf([&] { peer = saveWithStreamWriter(*tree, peerJobPath()); });
        if (!ours || !peer) state.SkipWithError("a save failed");
        if (peerSeconds > 0.0) ratios.push_back(oursSeconds / peerSeconds);
        state.SetIterationTime(oursSeconds);
    }
    state.counters["bytes"] = double(QFileInfo(ourJobPath()).size());
    reportMedianRatio(state, ratios);
}
BENCHMARK(BM_JobSaverBesideStreamWriter)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

// Manual time: ours through the hand-out; "ratio": ours over the stream reader on the same
// file, the two timed in turn.
static void BM_JobLoaderBesideStreamReader(benchmark::State& state)
{
    if (!prepareJobFile(state)) return;
    std::vector<double> ratios;
    double readSeconds = 0.0, readTotal = 0.0;
    for (auto _ : state) {
        int ours = 0, peer = 0;
        const double oursSeconds = secondsOf([&] { ours = loadWithOurLoader(readSeconds); });
        readTotal += readSeconds;
        const double peerSeconds = secondsOf([&] { peer = loadWithStreamReader(ourJobPath()); });
        if (ours != kFrames || peer != kFrames) state.SkipWithError("frames lost");
        if (peerSeconds > 0.0) ratios.push_back(oursSeconds / peerSeconds);
        state.SetIterationTime(oursSeconds);
    }
    // The part of ours spent before the first frame was handed out.
    state.counters["read_ms"] = readTotal * 1e3 / double(state.iterations());
    reportMedianRatio(state, ratios);
}
BENCHMARK(BM_JobLoaderBesideStreamReader)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(9);

int main(int argc, char** argv)
{
    // The job files go to a home of the run's own, not into the user's jobs folder.
    QTemporaryDir home;
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, QFile::encodeName(home.path() + QLatin1Char('/') + QString::fromLatin1(variable)));
    return runQtBenchmarks(argc, argv);
}
