// Feeds arbitrary bytes to the parameter-set readers: the nested value form with its escapes,
// the typed list getters and the stream form, and the sets read from them to the gradation,
// gamma and colour-management filters, with a gradation table built from whatever the gradation
// kept, and to the unsharp-mask, scaling and rotation filters, each then run on 48 x 32 pixels,
// to the saturation, selective colour correction and colour-to-grey filters (the value also as
// their matrix texts and luminance lists), each run on 48 x 32 pixels,
// and to the four infrared parts, part 1 run on 48 x 32 pixels with an infrared and its hand-over
// fed to parts 2 to 4, to the alignment, run with both methods on 64 x 64 pixels (its inputs
// must come out unchanged) and with the block matchers sized by the set's offset and scanner, and
// to the dust and scratch removal, run on 48 x 32 pixels in 16 and 8 bits, whose defect mask
// (carrying the set as well) goes to the defect-marking filter; to the descreening filter, both
// routes, run on 64 x 64 pixels of a printed screen at 600 dpi; and to the grain, automatic
// contrast, flat (the value also as its matrix) and camera-raw filters, run on 64 x 64 pixels. The nested form must round-trip exactly; the
// stream form must consume exactly one set per read and keep every entry of a set it wrote,
// up to the control characters and blanks at the ends of a value that the form does not keep.
#include "Base/qvDialogItemState.h"
#include "Base/qvException.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSCCPreset.h"
#include "Base/qvXmlParameterSet.h"
#include "Filters/qvFilterAlignment.h"
#include "Filters/qvFilterCMS.h"
#include "Filters/qvFilterCameraRaw.h"
#include "Filters/qvFilterFlat.h"
#include "Filters/qvFilterDescreening.h"
#include "Filters/qvFilterGamma.h"
#include "Filters/qvFilterGradation.h"
#include "Filters/qvFilterIQLR1.h"
#include "Filters/qvFilterIQLR2.h"
#include "Filters/qvFilterIQLR3.h"
#include "Filters/qvFilterIQLR4.h"
#include "Filters/qvFilterMarkErrors.h"
#include "Filters/qvFilterQLR.h"
#include "Filters/qvFilterMZWR.h"
#include "Filters/qvFilterPLIX.h"
#include "Filters/qvFilterRotation.h"
#include "Filters/qvFilterSCC.h"
#include "Filters/qvFilterTORM.h"
#include "Filters/qvFilterSaturation.h"
#include "Filters/qvFilterScale.h"
#include "Filters/qvFilterUSM.h"
#include "Filters/qvMatchingIQLR.h"
#include "Filters/qvMatchingMulti.h"
#include "Filters/qvMatrixValue.h"
#include "Image/qvBitmapT.h"

#include <QtCore/QBuffer>
#include <QtGui/QColor>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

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

using SqvRgb16 = CqvPixelT<unsigned short, 3, 65535>;

// The phases of one run on whole bitmaps, with the border the control would give. Outputs are
// made in the size the filter asks for, when that stays small.
template<class P = SqvRgb16>
bool runPhases(CqvFilterBase& filter, CqvBitmapBase& input, const CqvSizeT<int>& outputSize)
{
    if (outputSize.width < 1 || outputSize.height < 1 || qint64(outputSize.width) * outputSize.height > 65536)
        return false;
    CqvBitmapT<P> output;
    if (!output.createBitmap(outputSize, EqvColorMode_RGB, 0)) return false;
    std::vector<CqvBitmapBase*> inputs {&input};
    std::vector<CqvBitmapBase*> outputs {&output};
    bool ok = filter.setupForRun(inputs);
    const int radius = filter.getFilterRadius();
    if (ok && radius >= 0 && radius <= 23) {
        input.changeFilterRadius(radius);
        ok = filter.executePre(inputs, outputs) && filter.executeMain(inputs, outputs)
            && filter.executePost(inputs, outputs) && filter.executePostFull(inputs, outputs);
    }
    filter.afterRun();
    return ok;
}

// The unsharp mask, the scaling and the rotation take the set and run on 48 x 32 pixels.
void runGeometryFilters(const CqvParameterSet& set)
{
    CqvBitmapT<SqvRgb16> input;
    if (!input.createBitmap(CqvSizeT<int>(48, 32), EqvColorMode_RGB, 0)) return;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            for (int c = 0; c < 3; ++c) input.getLineRef(y)[x][c] = quint16((x * 1361 + y * 977 + c * 20000) % 65536);

    CqvFilterUSM usm(QStringLiteral("qvUSM"), nullptr);
    usm.setParameter(set);
    usm.setParameterHelper(set, true);
    runPhases(usm, input, input.getSize());

    CqvFilterScale scale(QStringLiteral("qvScaling"), nullptr);
    scale.setParameter(set);
    runPhases(scale, input, scale.getTargetSize());

    CqvFilterRotation rotation(QStringLiteral("qvRotation"), nullptr);
    rotation.setParameter(set);
    // The size must be the one the members give, whatever the set said.
    if (rotation.getTargetSize() != rotation.computeTargetSize()) std::abort();
    runPhases(rotation, input, rotation.getTargetSize());
}

// The colour filters take the set, both routes, and run on 48 x 32 pixels; the grey filter's
// output has the format it asked for.
void runColourFilters(const CqvParameterSet& set)
{
    using SqvRgba16 = CqvPixelT<unsigned short, 4, 65535>;
    CqvBitmapT<SqvRgba16> input;
    if (!input.createBitmap(CqvSizeT<int>(48, 32), EqvColorMode_RGB, 0)) return;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            for (int c = 0; c < 4; ++c) input.getLineRef(y)[x][c] = quint16((x * 2711 + y * 1433 + c * 17000) % 65536);

    CqvFilterSaturation saturation(QStringLiteral("qvSaturation"), nullptr);
    saturation.setParameterHelper(set, true);
    saturation.setParameter(set);
    runPhases(saturation, input, input.getSize());

    CqvFilterSCC scc(QStringLiteral("qvScc_1"), nullptr);
    scc.setParameterHelper(set, true);
    scc.setParameter(set);
    CqvBitmapT<SqvRgba16> sccOut;
    if (sccOut.createBitmap(input.getSize(), EqvColorMode_RGB, 0)) {
        std::vector<CqvBitmapBase*> inputs {&input};
        std::vector<CqvBitmapBase*> outputs {&sccOut};
        if (scc.setupForRun(inputs)) scc.executeMain(inputs, outputs);
        scc.afterRun();
    }

    CqvFilterMZWR mzwr(QStringLiteral("qvMzwr"), nullptr);
    mzwr.setParameterHelper(set, true);
    mzwr.setParameter(set);
    std::vector<CqvBitmapBase*> inputs {&input};
    if (mzwr.setupForRun(inputs)) {
        std::unique_ptr<CqvBitmapBase> out(
            createBitmapByPixelType(mzwr.getNewPixelType(), EqvColorMode(mzwr.getNewColorMode()), input.getSize(), 0));
        std::vector<CqvBitmapBase*> outputs {out.get()};
        if (out) mzwr.executeMain(inputs, outputs);
    }
    mzwr.afterRun();
}

// The value as a matrix text of both cell sizes, which must write back what it read.
void readMatrixTexts(const CqvQString& value)
{
    CqvParameterSet set;
    set.setValue("M", value);
    CqvGridT<short> cells16;
    CqvGridT<int> cells32;
    getMatrixValue(set, "M", cells16);
    getMatrixValue(set, "M", cells32);
    if (size_t(cells16.getWidth()) * cells16.getHeight() > qvMaxMatrixValueCells) std::abort();
    CqvParameterSet back;
    setMatrixValue(back, "M", cells16);
    CqvGridT<short> again;
    getMatrixValue(back, "M", again);
    if (!isGridEqual(again, cells16)) std::abort();
    CqvParameterSet asKeys;
    for (const char* key : {"ColorMatrix6", "ColorMatrix12", "HslMatrix6", "HslMatrix12", "LuminanceValues"})
        asKeys.setValue(key, value);
    asKeys.setValue("ActiveColorMatrix", int(value.toQString().size() & 1));
    runColourFilters(asKeys);
}

// All phases of a part whatever an earlier one answered, as a control would stop at a failure
// but a harness wants every phase to see what the set did.
void runAllPhases(CqvFilterBase& part, const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (part.setupForRun(inputs) && part.executePre(inputs, outputs) && part.executeMain(inputs, outputs)
        && part.executePost(inputs, outputs))
        part.executePostFull(inputs, outputs);
    CqvParameterSet announced;
    part.getParameter(announced);
    part.afterRun();
}

template<class P>
std::unique_ptr<CqvBitmapT<P>> greyBitmap(int seed)
{
    auto bitmap = std::make_unique<CqvBitmapT<P>>();
    if (!bitmap->createBitmap(CqvSizeT<int>(48, 32), EqvColorMode_Gray, 0)) return nullptr;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            bitmap->getLineRef(y)[x][0] = typename P::SampleType((x * 2113 + y * 719 + seed) % (P::maxValue + 1));
    return bitmap;
}

// The repair's first part takes the set (and the image carries it, alignment offsets
// included), runs on 48 x 32 pixels with an infrared, and its infrared copy with the hand-over
// goes to parts 2, 3 and 4.
void runInfraredParts(const CqvParameterSet& set)
{
    using G8 = CqvPixelT<unsigned char, 1, 255>;
    using G16 = CqvPixelT<unsigned short, 1, 65535>;
    CqvBitmapT<SqvRgb16> image;
    if (!image.createBitmap(CqvSizeT<int>(48, 32), EqvColorMode_RGB, 0)) return;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            for (int c = 0; c < 3; ++c) image.getLineRef(y)[x][c] = quint16(30000 + ((x / 12) * 5000 + c * 3000) % 30000);
    image.setParameterSet(set);
    auto infrared = greyBitmap<G16>(40000);
    auto copy = greyBitmap<G16>(0);
    auto weights = greyBitmap<G8>(0);
    if (!infrared || !copy || !weights) return;

    CqvFilterIQLR1 one(QStringLiteral("qvIQLRFilter1_1"), nullptr);
    one.setParameter(set);
    CqvParameterSet exact;
    exact.setValue("ScaleFactor", 1.0);
    one.setParameter(exact);
    std::vector<CqvBitmapBase*> inputs {&image, infrared.get()};
    std::vector<CqvBitmapBase*> outputs {copy.get(), weights.get()};
    runAllPhases(one, inputs, outputs);

    // The fuzzed set as the header of another infrared, beside part 1's own hand-over.
    auto foreign = greyBitmap<G16>(7);
    if (!foreign) return;
    foreign->setParameterSet(set);
    for (CqvBitmapBase* handOver : {static_cast<CqvBitmapBase*>(copy.get()), static_cast<CqvBitmapBase*>(foreign.get())}) {
        CqvFilterIQLR2 two(QStringLiteral("qvIQLRFilter2_1"), nullptr);
        auto blurred = greyBitmap<G16>(0);
        std::vector<CqvBitmapBase*> in2 {handOver};
        std::vector<CqvBitmapBase*> out2 {blurred.get()};
        runAllPhases(two, in2, out2);

        std::vector<std::unique_ptr<CqvBitmapBase>> maps;
        std::vector<CqvBitmapBase*> out3;
        for (int i = 0; i < 7; ++i) {
            maps.push_back(i >= 2 && i <= 4 ? std::unique_ptr<CqvBitmapBase>(greyBitmap<G16>(i))
                                            : std::unique_ptr<CqvBitmapBase>(greyBitmap<G8>(i)));
            out3.push_back(maps.back().get());
        }
        CqvFilterIQLR3 three(QStringLiteral("qvIQLRFilter3_1"), nullptr);
        three.setParameter(set);
        std::vector<CqvBitmapBase*> in3 {&image, handOver, weights.get()};
        runAllPhases(three, in3, out3);

        CqvFilterIQLR4 four(QStringLiteral("qvIQLRFilter4_1"), nullptr);
        four.setParameter(set);
        std::vector<CqvBitmapBase*> in4 {&image, out3[0], out3[1], out3[6], handOver, out3[2], out3[3], out3[4], out3[5]};
        CqvBitmapT<SqvRgb16> corrected;
        if (!corrected.createBitmap(CqvSizeT<int>(48, 32), EqvColorMode_RGB, 0)) return;
        auto mask = greyBitmap<G8>(1);
        auto state = greyBitmap<G8>(2);
        auto marks = greyBitmap<G8>(3);
        std::vector<CqvBitmapBase*> out4 {&corrected, mask.get(), state.get(), marks.get()};
        runAllPhases(four, in4, out4);
        four.getResultBitmap();
    }
}

template<class P>
QByteArray bytesOf(const CqvBitmapT<P>& bitmap)
{
    QByteArray bytes;
    for (int y = 0; y < bitmap.getHeight(); ++y)
        bytes.append(reinterpret_cast<const char*>(bitmap.getLineRef(y).get()),
            int(sizeof(P)) * bitmap.getWidth());
    return bytes;
}

// The alignment takes the set (offset lists, methods, saved-offset flags) and runs with each
// method on 64 x 64 pixels: a picture, its grey moved by (2, -1) as the infrared, and a second
// exposure whose header is the set (its Deepstack factor). Then the matchers on the same
// bitmaps with windows sized by the set's first offset and scanner identifier.
void runAlignment(const CqvParameterSet& set)
{
    using G16 = CqvPixelT<unsigned short, 1, 65535>;
    const auto textured = [](int x, int y, int c) {
        return quint16(((x * 7919 + y * 104729 + c * 31) * 2654435761u) >> 16);
    };
    CqvBitmapT<SqvRgb16> image, second;
    CqvBitmapT<G16> infrared;
    if (!image.createBitmap(CqvSizeT<int>(64, 64), EqvColorMode_RGB, 0)
        || !second.createBitmap(CqvSizeT<int>(64, 64), EqvColorMode_RGB, 0)
        || !infrared.createBitmap(CqvSizeT<int>(64, 64), EqvColorMode_Gray, 0))
        return;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            int grey = 0;
            for (int c = 0; c < 3; ++c) {
                image.getLineRef(y)[x][c] = textured(x, y, c);
                second.getLineRef(y)[x][c] = quint16(std::min(65535, 2 * textured(x + 1, y - 2, c)));
                grey += textured(x - 2, y + 1, c);
            }
            infrared.getLineRef(y)[x][0] = quint16(grey / 3);
        }
    image.setResolutionUnchecked({1200.0, 1200.0});
    second.setResolutionUnchecked({1200.0, 1200.0});
    second.setParameterSet(set);
    const QByteArray imageBefore = bytesOf(image), secondBefore = bytesOf(second), infraredBefore = bytesOf(infrared);

    CqvFilterAlignment filter(QStringLiteral("qvAlignmentIQLR"), nullptr);
    filter.setParameter(set);
    for (int method : {0, 1}) {
        CqvParameterSet choose;
        choose.setValue("Alignment_AlignmentMethod", method);
        filter.setParameter(choose);
        CqvBitmapT<SqvRgb16> output;
        if (!output.createBitmap(CqvSizeT<int>(64, 64), EqvColorMode_RGB, 0)) return;
        std::vector<CqvBitmapBase*> inputs {&image, method == 0 ? static_cast<CqvBitmapBase*>(&infrared) : &second};
        std::vector<CqvBitmapBase*> outputs {&output};
        runAllPhases(filter, inputs, outputs);
        QVector<QPoint> offsets;
        output.getParameterSet().getPointList("Alignment_OffsetsIQLR", offsets);
        if (offsets.size() > 1) std::abort();
    }
    if (bytesOf(image) != imageBefore || bytesOf(second) != secondBefore || bytesOf(infrared) != infraredBefore)
        std::abort();

    SqvAlignmentParameters p;
    CqvFilterAlignment::readParameters(p, set);
    const QPoint margins = p.offsets.empty() ? QPoint(2, 2) : p.offsets.front();
    const int block = 4 + int(quint32(p.scannerId) % 60u);
    const qint64 top = std::clamp(margins.y(), -8, 40), left = std::clamp(margins.x(), -8, 40);
    CqvMatchingIQLR iqlr(&image, &infrared);
    iqlr.setBlockSize(block, block);
    iqlr.setMargins(top, left, left, top);
    CqvMatchingMulti multi({&image, &second, &infrared});
    multi.setBlockSize(block, block);
    multi.setMargins(top, left, left, top);
    multi.setMatchCount(2);
    QList<QList<SqvRatingResultInfo>> ratings {{}};
    for (int row = -4; row < 64; row += 7)
        for (int column = -4; column < 64; column += 9) {
            ratings[0].append(iqlr.rateBlock({row, column}));
            ratings[0].last().rating += multi.rateBlock(&second, row, column);
        }
    iqlr.match(ratings);
    multi.match(ratings);
    qint64 dy = 0, dx = 0;
    iqlr.getResult(dy, dx);
    for (size_t i = 0; i <= multi.getMatchCount(); ++i) multi.getResult(i, dy, dx);
}

// The dust and scratch removal takes the set at the exact scale and runs on a 48 x 32 image with
// specks, its outputs as the control makes them; its defect mask, with the set merged into its
// header, goes to both kinds of marking filter.
template<class P>
void runDustFilters(const CqvParameterSet& set)
{
    using G8 = CqvPixelT<unsigned char, 1, 255>;
    CqvBitmapT<P> image;
    if (!image.createBitmap(CqvSizeT<int>(48, 32), EqvColorMode_RGB, 0)) return;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x)
            for (int c = 0; c < 3; ++c) {
                const int speck = (x * 7 + y * 3) % 29 == 0 ? P::maxValue / 2 : 0;
                image.getLineRef(y)[x][c] = typename P::SampleType((P::maxValue / 4 + x * 11 + y * 5 + speck) % P::maxValue);
            }
    CqvFilterQLR dust(QStringLiteral("qvQLR_1"), nullptr);
    dust.setParameter(set);
    CqvParameterSet exact;
    exact.setValue("ScaleFactor", 1.0);
    dust.setParameter(exact);
    CqvBitmapT<P> result;
    CqvBitmapT<G8> mask;
    CqvBitmapT<SqvRgb16> detection;
    CqvBitmapT<CqvPixelT<float, 1, 1>> weights;
    const CqvSizeT<int> size(48, 32);
    if (!result.createBitmap(size, EqvColorMode_RGB, 0) || !mask.createBitmap(size, EqvColorMode_Gray, 0)
        || !detection.createBitmap(size, EqvColorMode_RGB, 0) || !weights.createBitmap(size, EqvColorMode_Gray, 0))
        return;
    std::vector<CqvBitmapBase*> inputs {&image};
    std::vector<CqvBitmapBase*> outputs {&result, &mask, &detection, &weights};
    runAllPhases(dust, inputs, outputs);
    dust.getResultBitmap();

    CqvParameterSet header = mask.getParameterSet();
    header.merge(set);
    mask.setParameterSet(header);
    for (const char* controlId : {"qvMarkErrorsQLR_1", "qvMarkErrorsIQLR_3"}) {
        CqvFilterMarkErrors marker(QString::fromLatin1(controlId), nullptr);
        marker.setParameter(set);
        CqvBitmapT<P> marked;
        if (!marked.createBitmap(size, EqvColorMode_RGB, 0)) return;
        std::vector<CqvBitmapBase*> markIn {&image, &mask};
        std::vector<CqvBitmapBase*> markOut {&marked};
        runAllPhases(marker, markIn, markOut);
    }
}

// ---- descreening ----
// The descreening filter takes the set through setParameter and the panel's route (which skips
// the range checks) and runs on a 64 x 64 screened page, 16-bit RGB at 600 dpi, with the border
// the control gives.
void runDescreening(const CqvParameterSet& set)
{
    CqvBitmapT<SqvRgb16> page;
    if (!page.createBitmap(CqvSizeT<int>(64, 64), EqvColorMode_RGB, 0)) return;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < 3; ++c)
                page.getLineRef(y)[x][c] = quint16(((x + y) % 4 < 2 ? 50000 : 9000) + (x * 97 + c * 3000) % 7000);
    page.setResolutionUnchecked({600.0, 600.0});
    page.setParameterSet(set);
    for (bool fromPanel : {false, true}) {
        CqvFilterDescreening filter(QStringLiteral("qvDescreening"), nullptr);
        filter.setParameter(set);
        if (fromPanel) filter.setParameterHelper(set, true);
        CqvBitmapT<SqvRgb16> output;
        if (!output.createBitmap(page.getSize(), EqvColorMode_RGB, 0)) return;
        std::vector<CqvBitmapBase*> inputs {&page};
        std::vector<CqvBitmapBase*> outputs {&output};
        page.changeFilterRadius(filter.getFilterRadius());
        runAllPhases(filter, inputs, outputs);
        std::unique_ptr<CqvFilterBase> copy(filter.clone());
        CqvParameterSet back;
        copy->getParameter(back);
    }
}
// ---- end of descreening ----

// The set into each filter, then one run of the gradation over a small bitmap, which builds its
// tables from the values its checks let through. Profile keys name files; they stay out, so
// that the harness reads no file an input names.
void feedFilters(const CqvParameterSet& set)
{
    CqvParameterSet withoutFiles;
    for (const auto& entry : set) {
        const std::string key = entry.first.toStdString();
        if (key.find("Profile") == std::string::npos) withoutFiles.setValue(key, entry.second);
    }
    CqvFilterGradation gradation(QStringLiteral("qvGradation"), nullptr);
    gradation.setParameter(withoutFiles);
    CqvFilterGamma gamma(QStringLiteral("qvGamma"), nullptr);
    gamma.setParameter(withoutFiles);
    CqvFilterCMS cms(QStringLiteral("qvCMSInToWork"), nullptr);
    cms.setParameterHelper(withoutFiles, false);
    CqvParameterSet back;
    gradation.getParameter(back);

    CqvBitmapT<CqvPixelT<unsigned char, 4, 255>> bitmap;
    if (!bitmap.createBitmap(CqvSizeT<int>(4, 2), EqvColorMode_RGB, 0)) return;
    std::vector<CqvBitmapBase*> io {&bitmap};
    gradation.setupForRun(io);
    gradation.executePre(io, io);
    try {
        gradation.executeMain(io, io);
    } catch (...) {
        // A table the run did not build is reported by an exception; nothing more to check.
    }
    gradation.afterRun();

    runGeometryFilters(withoutFiles);
    runInfraredParts(withoutFiles);
    runAlignment(withoutFiles);
    runDustFilters<SqvRgb16>(withoutFiles);
    runDustFilters<CqvPixelT<unsigned char, 4, 255>>(withoutFiles);
    runDescreening(withoutFiles);
}
// ---- grain, automatic contrast, flat and camera-raw filters ----
// The set, and the value as the flat filter's "FilterMatrix", go to the four filters, each run on
// 64 x 64 pixels in 16 and 8 bits. A flat matrix never grows beyond 47 x 47, the contrast values
// are repaired into their ranges, and the camera-raw filter passes its input through.
template<class P>
void runGrainContrastFiltersOn(const CqvParameterSet& set)
{
    CqvBitmapT<P> input;
    if (!input.createBitmap(CqvSizeT<int>(64, 64), EqvColorMode_RGB, 0)) return;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            for (int c = 0; c < P::channels; ++c)
                input.getLineRef(y)[x][c] =
                    typename P::SampleType((x * 977 + y * 1361 + c * 9000) % (P::maxValue + 1));
    auto run = [&](CqvFilterBase& filter) { runPhases<P>(filter, input, input.getSize()); };

    CqvFilterPLIX plix(QStringLiteral("qvPLIX"), nullptr);
    plix.setParameterHelper(set, true);
    plix.setParameter(set);
    run(plix);

    CqvFilterTORM torm(QStringLiteral("qvTORM"), nullptr);
    torm.setParameter(set);
    if (torm.getMatrixSize() < 1 || torm.getMatrixSize() > 4 || torm.getStrength() > 100
        || torm.getShadowWidth() > 100 || torm.getSaturation() > 100)
        std::abort();
    run(torm);
    torm.setParameterHelper(set, true);
    run(torm);

    CqvFilterFlat flat(QString(), nullptr);
    flat.setParameter(set);
    if (flat.getMatrix().getWidth() > CqvFilterFlat::maxMatrixSide
        || flat.getMatrix().getHeight() > CqvFilterFlat::maxMatrixSide)
        std::abort();
    std::vector<CqvBitmapBase*> inputs {&input};
    std::vector<CqvBitmapBase*> made;
    try {
        flat.executeMain(inputs, made);
    } catch (const CqvExceptionBase&) {
        std::abort();
    }
    for (CqvBitmapBase* b : made) delete b;
    std::unique_ptr<CqvFilterBase> copy(flat.clone());
    run(*copy);

    CqvFilterCameraRaw raw(QString(), nullptr);
    raw.setParameter(set);
    std::vector<CqvBitmapBase*> rawOut;
    if (!raw.executeMain(inputs, rawOut) || rawOut.size() != 1) std::abort();
    std::unique_ptr<CqvBitmapBase> passed(rawOut.front());
    const auto* same = CqvBitmapT<P>::castFrom(passed.get());
    if (!same || same->getSize() != input.getSize() || same->getLineRef(63)[63] != input.getLineRef(63)[63])
        std::abort();
}

void runGrainContrastFilters(const CqvParameterSet& set, const CqvQString& value)
{
    CqvParameterSet withMatrix = set;
    withMatrix.setValue("FilterMatrix", value);
    const CqvParameterSet* sets[] = {&set, &withMatrix};
    for (const CqvParameterSet* s : sets) {
        runGrainContrastFiltersOn<CqvPixelT<unsigned short, 3, 65535>>(*s);
        runGrainContrastFiltersOn<CqvPixelT<unsigned char, 4, 255>>(*s);
    }
}
// ---- end of grain, automatic contrast, flat and camera-raw filters ----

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

    // The new list forms read back what they wrote.
    std::vector<float> floats;
    std::vector<double> doubles;
    std::vector<bool> flags;
    std::vector<int> ints;
    QPointF point;
    holder.getValue("Value", floats);
    holder.getValue("Value", doubles);
    holder.getValue("Value", flags);
    holder.getValue("Value", ints);
    holder.getValue("Value", point);
    lists.setValue("Flags", flags);
    lists.setValue("Ints", ints);
    std::vector<bool> flags2;
    std::vector<int> ints2;
    lists.getValue("Flags", flags2);
    lists.getValue("Ints", ints2);
    if (flags2 != flags || ints2 != ints) std::abort();

    feedFilters(nested);
    runColourFilters(nested);
    readMatrixTexts(value);
    runGrainContrastFilters(nested, value);

    // The stream form: the bytes as one stored set, then written and read twice.
    QByteArray input = bytes;
    QBuffer buffer(&input);
    buffer.open(QIODevice::ReadOnly);
    CqvParameterSet fromStream;
    readParameterSet(buffer, fromStream);
    const CqvParameterSet once = throughStream(fromStream);
    feedFilters(fromStream);
    if (kept(throughStream(once)) != kept(once)) std::abort();
    return 0;
}
