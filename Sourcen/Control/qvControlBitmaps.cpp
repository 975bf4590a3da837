// Output bitmaps of an item, the processing region of a pass and the parallel main phase.
#include "Control/qvControl.h"

#include "Base/qvLogFile.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterBase.h"
#include "Control/qvFilterPhase.h"
#include "Control/qvFilterThread.h"
#include "Image/qvBitmapDispatch.h"

#include <QtCore/QPoint>
#include <QtCore/QThread>
#include <QtCore/QVector>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {
// "count v1 v2 ..." with at least `needed` entries; empty when the key is absent or short.
std::vector<int> readIntEntries(const CqvParameterSet& parameters, const char* key, size_t needed)
{
    if (!parameters.contains(key)) return {};
    CqvQString value;
    parameters.getValue(key, value);
    const qint64 count = valueTokenToInt(value, 0);
    if (count < qint64(needed)) return {};
    std::vector<int> entries;
    int start = 0;
    int end = 0;
    for (size_t i = 0; i < needed; ++i) {
        if (!value.findToken(int(i) + 1, start, end)) return {};
        entries.push_back(int(valueTokenToInt(value, int(i) + 1)));
    }
    return entries;
}

// A band of the bitmap's rows that shares its storage; null when it cannot be made.
CqvBitmapBase* makeView(CqvBitmapBase* bitmap, const CqvRectT<int>& region)
{
    return NqvBitmapDispatch::withTypedBitmap(bitmap, static_cast<CqvBitmapBase*>(nullptr),
        [&](auto* typed) -> CqvBitmapBase* { return typed->getLinkedBlock(region); });
}

// For each bitmap a band of the region when it has the first bitmap's size, else of its whole
// area; the bands go to `views` and are owned by `owned`. False when one cannot be made.
bool makeRegionViews(const std::vector<CqvBitmapBase*>& bitmaps, const CqvRectT<int>& region,
    std::vector<CqvBitmapBase*>& views, std::vector<std::unique_ptr<CqvBitmapBase>>& owned)
{
    const CqvSizeT<int> first = bitmaps[0]->getSize();
    for (CqvBitmapBase* bitmap : bitmaps) {
        const CqvRectT<int> area = bitmap->getSize() == first
            ? region
            : CqvRectT<int>(0, 0, bitmap->getWidth(), bitmap->getHeight());
        CqvBitmapBase* view = makeView(bitmap, area);
        if (!view) return false;
        owned.emplace_back(view);
        views.push_back(view);
    }
    return true;
}
} // namespace

CqvBitmapBase* CqvControl::unshareOutput(const CqvQString& name, const std::vector<CqvQString>& inputNames)
{
    CqvBitmapBase* shared = m_bitmaps.get(name);
    const bool read = std::any_of(
        inputNames.begin(), inputNames.end(), [&](const CqvQString& input) { return m_bitmaps.get(input) == shared; });
    if (read) {
        // The step reads what it writes: it gets rows of its own with the same pixels, and the
        // handed-out rows stay with their taker.
        const std::unique_ptr<CqvBitmapBase> own(shared->clone());
        if (!own) {
            fail(QStringLiteral("CqvControl::execute : Error: Could not create output bitmap!"));
            return nullptr;
        }
        shared->swapData(own.get());
        m_sharedOutput = nullptr;
        return shared;
    }
    // Written anew: the name takes a new bitmap below, the old one goes with its last name.
    m_bitmaps.remove(name);
    if (!m_bitmaps.contains(shared)) m_sharedOutput = nullptr;
    return nullptr;
}

std::vector<CqvBitmapBase*> CqvControl::prepareOutputBitmaps(
    const CqvProcessItem& item, CqvBitmapBase* reference, const CqvParameterSet& parameters)
{
    const QString id = item.getControlId().toQString();
    const std::vector<CqvQString> inputNames(item.getInputImages().begin(), item.getInputImages().end());
    const std::vector<CqvQString> outputNames(item.getOutputImages().begin(), item.getOutputImages().end());
    const size_t count = outputNames.size();

    QVector<QPoint> sizes;
    if (parameters.contains("FilterNewSizeFull")) parameters.getPointList("FilterNewSizeFull", sizes);
    // A key with fewer entries than the item has outputs is ignored as a whole.
    const bool sizesGiven = parameters.contains("FilterNewSizeFull") && size_t(sizes.size()) >= count;
    const std::vector<int> modes = readIntEntries(parameters, "FilterNewColorMode", count);
    const std::vector<int> types = readIntEntries(parameters, "FilterNewPixelType", count);
    const bool keepAdditionals = inputNames.size() == count && !sizesGiven && modes.empty() && types.empty();

    std::vector<CqvBitmapBase*> outputs;
    for (size_t i = 0; i < count; ++i) {
        const CqvQString& name = outputNames[i];
        CqvSizeT<int> size = reference->getSize();
        if (sizesGiven && sizes[int(i)].x() * sizes[int(i)].y() != 0)
            size = CqvSizeT<int>(sizes[int(i)].x(), sizes[int(i)].y());
        EqvColorMode mode = reference->getColorMode();
        if (!modes.empty() && modes[i] != 0) mode = EqvColorMode(modes[i]);
        int type = reference->getPixelTypeId();
        if (!types.empty() && types[i] != 10) type = types[i];

        CqvBitmapBase* bitmap = m_bitmaps.get(name);
        if (bitmap && bitmap == m_sharedOutput) {
            bitmap = unshareOutput(name, inputNames);
            if (m_cancelled.load()) break;
        }
        if (bitmap && !id.startsWith(QLatin1String(NqvControlId::qvIQLRFilter4_))
            && (bitmap->getSize() != size || bitmap->getColorMode() != mode
                || bitmap->getPixelTypeId() != type)) {
            m_bitmaps.remove(name);
            bitmap = nullptr;
        }
        if (!bitmap) {
            removeNextRow(id);
            if (!isStandardName(name.toQString())) m_incremental = false;
            if (type == reference->getPixelTypeId()) {
                bitmap = reference->createEmptyCopy();
                if (bitmap && !bitmap->createBitmap(size, mode, 0)) {
                    delete bitmap;
                    bitmap = nullptr;
                }
            } else {
                bitmap = createBitmapByPixelType(type, mode, size, 0);
                if (bitmap && id != QLatin1String(NqvControlId::qvRotation) && size == reference->getSize()) {
                    bitmap->setResolutionUnchecked(
                        {reference->getResolutionX(), reference->getResolutionY()});
                    bitmap->setOrigin(reference->getOrigin());
                }
            }
            if (!bitmap) {
                fail(QStringLiteral("CqvControl::execute : Error: Could not create output bitmap!"));
                break;
            }
            m_bitmaps.set(name, bitmap, true);
        }
        if (keepAdditionals) {
            if (const CqvBitmapBase* input = m_bitmaps.get(inputNames[i])) {
                CqvParameterSet set = bitmap->getParameterSet();
                set.merge(input->getParameterSet());
                bitmap->setParameterSet(set);
            } else {
                qvDebug(QStringLiteral("CqvControl::prepareOutputBitmaps() Could not retrieve bitmap ")
                    + inputNames[i].toQString()
                    + QStringLiteral(" for keeping additionals between input- and output-bitmaps."));
            }
        }
        outputs.push_back(bitmap);
    }
    if (m_cancelled.load()) outputs.clear();
    return outputs;
}

CqvRectT<int> CqvControl::getInputRegion(const std::vector<CqvBitmapBase*>& inputs, int radius) const
{
    const int width = inputs[0]->getWidth();
    const int height = inputs[0]->getHeight();
    int bottom = inputs[0]->getLegalRectBottom();
    // Rows within the filter radius of the frontier wait for the next pass.
    if (bottom != height) bottom = qMax(0, bottom - radius);
    return CqvRectT<int>(0, 0, qMax(0, width), qMax(0, bottom));
}

CqvRectT<int> CqvControl::getOutputRegion(const std::vector<CqvBitmapBase*>& inputs,
    const std::vector<CqvBitmapBase*>& outputs, const CqvRectT<int>& inRegion, int firstRow) const
{
    const CqvBitmapBase* input = inputs[0];
    const CqvBitmapBase* output = outputs[0];
    if (output->getSize() == input->getSize())
        return CqvRectT<int>(inRegion.left, firstRow, inRegion.right, inRegion.bottom);
    const int bottom = int(std::floor(double(inRegion.bottom) * output->getHeight() / input->getHeight()));
    return CqvRectT<int>(0, firstRow, output->getWidth(), bottom);
}

bool CqvControl::setUpProcessingRegion(
    CqvFilterBase& filter, const CqvProcessItem& item, SqvItemBitmaps& bitmaps)
{
    int nextRow = -1;
    int legalBottom = -1;
    CqvBitmapBase* input = bitmaps.inputs[0];
    CqvBitmapBase* output = bitmaps.outputs[0];
    if (m_legalRectAllowed && filter.supportsStripProcessing() && input->hasLegalRect()) {
        // A pass continues at the first output row the previous one left unwritten and asks the
        // filter which input rows that needs; continuing at an input row instead would skip the
        // output rows between the two.
        int firstRow = 0;
        if (m_incremental) {
            if (const int* next = m_nextRows.get(item.getControlId()); next && *next > 0) firstRow = *next;
        }
        CqvRectT<int> in = getInputRegion(bitmaps.inputs, filter.getFilterRadius());
        CqvRectT<int> out = getOutputRegion(bitmaps.inputs, bitmaps.outputs, in, firstRow);
        if (in.isEmpty() || out.isEmpty()) return false;
        const int limit = in.bottom;
        filter.getInputRowRange(out.top, out.bottom, in.top, in.bottom);
        while (out.height() > 0 && !in.isEmpty() && in.bottom > limit) {
            --out.bottom;
            filter.getInputRowRange(out.top, out.bottom, in.top, in.bottom);
        }
        if (in.isEmpty() || out.isEmpty()) return false;
        if (!makeRegionViews(bitmaps.inputs, in, bitmaps.inputViews, bitmaps.ownedViews)
            || !makeRegionViews(bitmaps.outputs, out, bitmaps.outputViews, bitmaps.ownedViews))
            return false;
        legalBottom = out.bottom;
        nextRow = out.bottom;
    } else {
        bitmaps.inputViews = bitmaps.inputs;
        bitmaps.outputViews = bitmaps.outputs;
    }
    m_nextRows.set(item.getControlId(), new int(nextRow), true);
    output->setLegalRectBottom(legalBottom);
    return true;
}

CqvControl::SqvStripPlan CqvControl::planStrips(int height, int threadCount)
{
    SqvStripPlan plan;
    if (threadCount < 2 || height < 128) return plan;
    const int wholeStrips = height / 64;
    plan.clones = qMin(threadCount, wholeStrips);
    // A multiple of the clone count, so that every batch keeps every thread busy.
    plan.strips = wholeStrips <= plan.clones
        ? plan.clones
        : plan.clones * (qMin(wholeStrips, 20 * plan.clones) / plan.clones);
    return plan;
}

void CqvControl::splitIntoStrips(const CqvFilterBase& filter, int strips, const CqvBitmapBase& in,
    const CqvBitmapBase& out, std::vector<CqvRectT<int>>& inRegions, std::vector<CqvRectT<int>>& outRegions)
{
    const int height = out.getHeight();
    const int inOffset = in.getTotalLinkOffset();
    const int outOffset = out.getTotalLinkOffset();
    const bool sameSize = in.getSize() == out.getSize();
    inRegions.clear();
    outRegions.clear();
    int top = 0;
    for (int k = 0; k < strips; ++k) {
        const int rows = height / strips + (k < height % strips ? 1 : 0);
        const CqvRectT<int> outRegion(0, top, out.getWidth(), top + rows);
        CqvRectT<int> inRegion = outRegion;
        if (!sameSize) {
            // The filter speaks in rows of the root bitmaps; the views start further down.
            int inTop = outRegion.top + outOffset;
            int inBottom = outRegion.bottom + outOffset;
            filter.getInputRowRange(outRegion.top + outOffset, outRegion.bottom + outOffset, inTop, inBottom);
            inRegion = CqvRectT<int>(0, inTop - inOffset, in.getWidth(), inBottom - inOffset);
        }
        inRegions.push_back(inRegion);
        outRegions.push_back(outRegion);
        top += rows;
    }
}

bool CqvControl::executeMainInParallel(CqvFilterBase& filter, SqvItemBitmaps& bitmaps)
{
    if (!filter.supportsParallelMain() || bitmaps.outputViews.empty()) return false;
    const SqvStripPlan plan = planStrips(bitmaps.outputViews[0]->getHeight(), int(m_filterThreads.size()));
    if (plan.clones < 2) return false;

    std::vector<std::unique_ptr<CqvFilterBase>> clones;
    for (int j = 0; j < plan.clones; ++j) {
        CqvFilterBase* clone = NqvFilterPhase::clone(filter);
        if (!clone) {
            // A clone that threw has set the cancel flag already; one that came back empty
            // ends the run here. The caller then skips the main phase.
            if (!m_cancelled.load())
                fail(QStringLiteral(
                    "CqvControl::execute : Error: Could not clone filter \"%1\" for a parallel pass!")
                         .arg(filter.typeIdToText()));
            return false;
        }
        clones.emplace_back(clone);
    }
    std::vector<CqvRectT<int>> inRegions;
    std::vector<CqvRectT<int>> outRegions;
    splitIntoStrips(
        filter, plan.strips, *bitmaps.inputViews[0], *bitmaps.outputViews[0], inRegions, outRegions);
    runStripBatches(clones, bitmaps, inRegions, outRegions);
    clones.clear();
    if (m_preview100FullArea && m_progress != 100) {
        m_progress = 100;
        emit signalUpdateProgressPercentage(100);
    }
    return true;
}

void CqvControl::runStripBatches(std::vector<std::unique_ptr<CqvFilterBase>>& clones, SqvItemBitmaps& bitmaps,
    const std::vector<CqvRectT<int>>& inRegions, const std::vector<CqvRectT<int>>& outRegions)
{
    const int n = int(clones.size());
    const int strips = int(outRegions.size());
    // Each clone on a thread of this pass, taking the next strip that no one has taken until
    // none is left: a worker that the machine holds up leaves its share to the others instead
    // of keeping a batch waiting, and a thread is started per clone, not per strip. Threads of
    // the control's own, not the global pool's: beside a colour server's other jobs, whose loads
    // and saves keep the pool busy, a pass that waited for pool threads ran nearly alone; and
    // they take the nice value of the job's thread. The calling thread runs the first clone;
    // the progress is reported from it only, as the phase's other signals are.
    std::atomic<int> next {0};
    std::atomic<int> finished {0};
    const QThread* caller = QThread::currentThread();
    const auto report = [this](int percentage) {
        if (!m_preview100FullArea || percentage == m_progress) return;
        m_progress = percentage;
        emit signalUpdateProgressPercentage(percentage);
    };
    const auto work = [&](CqvFilterBase& clone) {
        for (int k = next.fetch_add(1); k < strips; k = next.fetch_add(1)) {
            if (m_cancelled.load() || clone.isCancelled()) return;
            std::vector<std::unique_ptr<CqvBitmapBase>> blocks;
            std::vector<CqvBitmapBase*> inBlocks;
            std::vector<CqvBitmapBase*> outBlocks;
            if (!makeRegionViews(bitmaps.inputViews, inRegions[size_t(k)], inBlocks, blocks)
                || !makeRegionViews(bitmaps.outputViews, outRegions[size_t(k)], outBlocks, blocks)) {
                fail(QStringLiteral("CqvControl::execute : Error: Could not make the strip views of a parallel pass!"));
                return;
            }
            if (!NqvFilterPhase::executeMain(clone, inBlocks, outBlocks)) m_cancelled.store(true);
            const int done = finished.fetch_add(1) + 1;
            if (QThread::currentThread() == caller) report(int(double(done) * 100.0 / strips));
        }
    };
    report(0);
    std::vector<std::unique_ptr<QThread>> threads;
    for (int j = 1; j < n && j < strips; ++j) {
        CqvFilterBase* clone = clones[size_t(j)].get();
        threads.emplace_back(QThread::create([&work, clone] { work(*clone); }));
        threads.back()->setObjectName(QStringLiteral("%1_Filter%2").arg(m_name).arg(j));
        threads.back()->start(QThread::InheritPriority);
    }
    if (n > 0) work(*clones.front());
    for (const std::unique_ptr<QThread>& thread : threads) thread->wait();
}

void CqvControl::prepareForInPlaceFiltering(
    CqvProcessList& list, const CqvFilterSettingsList& filters, bool legalRectAllowed)
{
    if (!NqvProcessList::haveUniqueBitmapNames(list)) {
        qvDebug("CqvControl::prepareForInPlaceFiltering : Warning: Cannot change list, some in- and/or "
                "output bitmap "
                "names are not unique.");
        return;
    }
    if (!NqvProcessList::isSingleChain(list)) {
        qvDebug("CqvControl::prepareForInPlaceFiltering : Warning: Cannot change list, filters are not in "
                "sequence.");
        return;
    }
    auto setFirst = [](CqvProcessItem& item, bool input, const CqvQString& name) {
        std::list<CqvQString> names = input ? item.getInputImages() : item.getOutputImages();
        names.front() = name;
        if (input)
            item.setInputImages(names, false);
        else
            item.setOutputImages(names, false);
    };

    CqvQString current(CqvControl::inputName);
    for (CqvProcessItem& item : list) {
        std::unique_ptr<CqvFilterBase> filter(
            NqvProcessList::createFilterFromList(item.getControlId().toQString(), filters));
        if (!filter) break;
        if (item.getInputImages().front() != current) setFirst(item, true, current);
        if (filter->worksInPlace(legalRectAllowed)) setFirst(item, false, current);
        current = item.getOutputImages().front();
    }
    if (current == CqvControl::outputName) return;

    const CqvQString output(CqvControl::outputName);
    bool seen = false;
    for (CqvProcessItem& item : list) {
        if (item.getOutputImages().front() != current) {
            if (!seen) continue;
            qvDebug("CqvControl::prepareForInPlaceFiltering : Error: Unhandled error - mismatching bitmap "
                    "sequence!");
            return;
        }
        if (seen) setFirst(item, true, output);
        setFirst(item, false, output);
        seen = true;
    }
}
