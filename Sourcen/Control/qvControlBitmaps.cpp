// Output bitmaps of an item, the processing region of a pass and the parallel main phase.
#include "Control/qvControl.h"

#include "Base/qvLogFile.h"
#include "Control/qvControlId.h"
#include "Control/qvFilterBase.h"
#include "Control/qvFilterPhase.h"
#include "Control/qvFilterThread.h"
#include "Image/qvBitmapDispatch.h"

#include <QtCore/QPoint>
#include <QtCore/QVector>

#include <algorithm>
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

CqvRectT<int> CqvControl::getInputRegion(
    const CqvProcessItem& item, const std::vector<CqvBitmapBase*>& inputs, int radius)
{
    const int width = inputs[0]->getWidth();
    const int height = inputs[0]->getHeight();
    int bottom = inputs[0]->getLegalRectBottom();
    if (bottom != height) bottom = qMax(0, bottom - radius);
    CqvRectT<int> region(0, 0, qMax(0, width), qMax(0, bottom));
    if (m_incremental) {
        if (const int* next = m_nextRows.get(item.getControlId()); next && *next > 0) region.top = *next;
    }
    return region;
}

bool CqvControl::setUpProcessingRegion(
    CqvFilterBase& filter, const CqvProcessItem& item, SqvItemBitmaps& bitmaps)
{
    int nextRow = -1;
    int legalBottom = -1;
    CqvBitmapBase* input = bitmaps.inputs[0];
    CqvBitmapBase* output = bitmaps.outputs[0];
    if (m_legalRectAllowed && filter.supportsStripProcessing() && input->hasLegalRect()) {
        CqvRectT<int> in = getInputRegion(item, bitmaps.inputs, filter.getFilterRadius());
        CqvRectT<int> out = in;
        if (output->getSize() != input->getSize()) {
            out.top = in.top == 0 ? 0 : qMax(0, output->getLegalRectBottom());
            out.left = 0;
            out.right = output->getWidth();
            out.bottom = int(std::floor(double(in.bottom) * output->getHeight() / input->getHeight()));
        }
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
        nextRow = out.bottom == output->getHeight() ? input->getHeight() : in.bottom;
    } else {
        bitmaps.inputViews = bitmaps.inputs;
        bitmaps.outputViews = bitmaps.outputs;
    }
    m_nextRows.set(item.getControlId(), new int(nextRow), true);
    output->setLegalRectBottom(legalBottom);
    return true;
}

bool CqvControl::executeMainInParallel(CqvFilterBase& filter, SqvItemBitmaps& bitmaps)
{
    const int threads = int(m_filterThreads.size());
    if (!filter.supportsParallelMain() || threads < 2 || bitmaps.outputViews.empty()) return false;
    CqvBitmapBase* inView = bitmaps.inputViews[0];
    CqvBitmapBase* outView = bitmaps.outputViews[0];
    const int height = outView->getHeight();
    const int n = qMin(threads, qMax(1, height / 64));
    if (n < 2) return false;

    std::vector<std::unique_ptr<CqvFilterBase>> clones;
    for (int j = 0; j < n; ++j) {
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
    const int strips = height / 64 <= n ? n : n * (qMin(height / 64, 20 * n) / n);

    // Output rows per strip; the first (height mod strips) strips get one row more.
    const int inOffset = inView->getTotalLinkOffset();
    const int outOffset = outView->getTotalLinkOffset();
    const bool sameSize = inView->getSize() == outView->getSize();
    std::vector<CqvRectT<int>> inRegions;
    std::vector<CqvRectT<int>> outRegions;
    int top = 0;
    for (int k = 0; k < strips; ++k) {
        const int rows = height / strips + (k < height % strips ? 1 : 0);
        const CqvRectT<int> out(0, top, outView->getWidth(), top + rows);
        CqvRectT<int> in = out;
        if (!sameSize) {
            int inTop = out.top + outOffset;
            int inBottom = out.bottom + outOffset;
            filter.getInputRowRange(out.top + outOffset, out.bottom + outOffset, inTop, inBottom);
            in = CqvRectT<int>(0, inTop - inOffset, inView->getWidth(), inBottom - inOffset);
        }
        inRegions.push_back(in);
        outRegions.push_back(out);
        top += rows;
    }

    const int batches = strips / n;
    for (int i = 0; i < batches; ++i) {
        if (m_preview100FullArea) {
            const int percentage = int(double(i) * 100.0 / batches);
            if (percentage != m_progress) {
                m_progress = percentage;
                emit signalUpdateProgressPercentage(percentage);
            }
        }
        std::vector<std::unique_ptr<CqvBitmapBase>> blocks;
        std::vector<bool> started(size_t(n), false);
        for (int j = 0; j < n; ++j) {
            const int k = i * n + j;
            std::vector<CqvBitmapBase*> inBlocks;
            std::vector<CqvBitmapBase*> outBlocks;
            if (!makeRegionViews(bitmaps.inputViews, inRegions[size_t(k)], inBlocks, blocks)
                || !makeRegionViews(bitmaps.outputViews, outRegions[size_t(k)], outBlocks, blocks)) {
                fail(QStringLiteral(
                    "CqvControl::execute : Error: Could not make the strip views of a parallel pass!"));
                continue;
            }
            if (m_filterThreads[size_t(j)]->set(inBlocks, outBlocks, clones[size_t(j)].get())) {
                m_filterThreads[size_t(j)]->start(QThread::InheritPriority);
                started[size_t(j)] = true;
            }
        }
        for (int j = 0; j < n; ++j) {
            if (started[size_t(j)]) m_filterThreads[size_t(j)]->wait();
        }
    }
    clones.clear();
    if (m_preview100FullArea && m_progress != 100) {
        m_progress = 100;
        emit signalUpdateProgressPercentage(100);
    }
    return true;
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
