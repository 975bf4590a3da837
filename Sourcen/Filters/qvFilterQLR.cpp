/*
 * Finds small defects in an image and either repairs them or only records them in a defect map.
 * setupForRun freezes the parameters and decides whether anything is done; executePre copies the
 * image to output 0, clears the map in output 1 and fills the detection weights in output 3;
 * executeMain detects into the map, with output 2 as its second bitmap; executePost fills the
 * marked pixels in output 0. executePostFull publishes map, flags and hash, and afterRun forgets
 * the borrowed bitmaps. The phases need this order, since later ones use pointers, layout and
 * marker range left by executePre.
 */
#include "Filters/qvFilterQLR.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvDefectFill.h"
#include "Filters/qvFilterInterfaceQLR.h"
#include "Filters/qvRenderDefectDetection.h"
#include "Image/qvBitmapDispatch.h"
#include "Image/qvBitmapT.h"
#include "Masks/qvMaskBase.h"
#include "Masks/qvMaskDefectMarker.h"
#include "Masks/qvMaskList.h"

#include <QtCore/QMutexLocker>
#include <QtCore/QPoint>
#include <QtCore/QReadLocker>
#include <QtCore/QVector>
#include <QtCore/QWriteLocker>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
using Mask8 = CqvBitmapT<CqvPixelT<unsigned char, 1, 255>>;
using Detection16 = CqvBitmapT<CqvPixelT<unsigned short, 3, 65535>>;
using WeightsF = CqvBitmapT<CqvPixelT<float, 1, 1>>;

// Shares of the main step's progress: mask preparation, then the four detection operations.
constexpr int kShareMask = 10;
// Together with the mask's 10 the shares make 10 + 10 + 60 + 10 + 10 = 100; whoever raises one
// must take it from another.
constexpr int kShareMedian = 10;
constexpr int kShareContrast = 60;
constexpr int kShareMark = 10;
constexpr int kShareSize = 10;
// The contrast window and the median's column margin reach no further.
constexpr int kMaxDetectionRadius = 20;
// The fills take a 7 x 7 window.
constexpr int kFillRadius = 3;
constexpr quint8 kMaskExcluded = 9;
constexpr float kNeutralWeight = 128.0f / 255.0f;

// Rounds halves away from zero: 2.5 gives 3, -2.5 gives -3. The conversion alone would cut towards
// zero.
int nearest(double v)
{
    return int(v < 0.0 ? v - 0.5 : v + 0.5);
}

bool legalAt(const std::vector<CqvBitmapBase*>& list, size_t index)
{
    return list.size() > index && list[index] && list[index]->isLegal();
}

// The mask in use for a run's parameters, or none.
std::shared_ptr<CqvMaskBase> activeMask(const SqvQLRParameters& parameters)
{
    // The caller gets a shared pointer, so a mask taken out of the list meanwhile lives until the
    // caller is done with it.
    const QString id = parameters.maskId.toQString();
    if (id.isEmpty() || !parameters.useMaskId) return {};
    return CqvSingleton<CqvMaskList>::instance().getMask(id);
}

// Bundles cancel flag and error code into one status for the fills. The status points into its own
// scope object, so the object must stay in place, uncopied, until the step ends.
struct SqvStatusScope
{
    explicit SqvStatusScope(const CqvFilterBase& filter)
    {
        // A filter without a cancel flag gets the local one, which starts as false, so that the
        // status does not carry a null pointer.
        status.cancelFlag = filter.getCancelFlagPointer() ? filter.getCancelFlagPointer() : &localCancel;
        status.errorCode = &code;
    }
    std::atomic<bool> localCancel {false};
    int code = 0;
    SqvIQLRRunStatus status;
};
} // namespace

CqvFilterQLR::CqvFilterQLR(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterPreview100(controlId, cancelFlag)
{
    resetOwn();
}

CqvFilterQLR::~CqvFilterQLR() = default;

quint32 CqvFilterQLR::getTypeId() const
{
    return EqvFilterTypeId_QLR;
}

QString CqvFilterQLR::getDisplayName() const
{
    return tr("QLR", "For displaying the filter name in status widget while processing 1:1");
}

void CqvFilterQLR::checkParameters()
{
    if (getScaleFactor() <= 0.0) {
        qvDebug("Warning: CqvFilterQLR has reset scale factor.");
        setScaleFactor(1.0);
    }
}

void CqvFilterQLR::resetToDefaults()
{
    CqvFilterPreview100::resetToDefaults();
    resetOwn();
}

void CqvFilterQLR::resetOwn()
{
    if (isDefaultsApplied()) {
        QWriteLocker lock(&mResultLock);
        mResultBitmap.reset();
    }
    setDefaultsApplied();
    setChanged(true);
    {
        QMutexLocker lock(&mParameterMutex);
        mParameters = SqvQLRParameters();
        mParametersAtSetup = mParameters;
        mRunParameters = mParameters;
        mRunPostProcessingMode = false;
        setScaleFactor(1.0);
        mRunScaleFactor = 1.0;
        mFilterCopyOnly = false;
        mRunFilterCopyOnly = false;
        mDetectionThreshold = 0.0f;
        mRunDefectSize = 1;
        mMarkerFirstRow = mMarkerLastRow = mMarkerFirstColumn = mMarkerLastColumn = 0;
        mMarkerUpdateOnly = false;
    }
    afterRun();
}

CqvFilterBase* CqvFilterQLR::clone() const
{
    // Copies member by member rather than through a parameter set, so that setup record, run
    // record and marker range come along too. Image and map are plain pointers: the clone works on
    // the same bitmaps, owns none and must not use them after the run. Result bitmap and input
    // format are not taken over.
    QMutexLocker lock(&mParameterMutex);
    auto* copy = new CqvFilterQLR(getControlId(), getCancelFlagPointer());
    copy->mParameters = mParameters;
    copy->mParametersAtSetup = mParametersAtSetup;
    copy->mRunParameters = mRunParameters;
    copy->setPostProcessingMode(isPostProcessingMode());
    copy->mRunPostProcessingMode = mRunPostProcessingMode;
    copy->setScaleFactor(getScaleFactor());
    copy->mRunScaleFactor = mRunScaleFactor;
    copy->mFilterCopyOnly = mFilterCopyOnly;
    copy->mRunFilterCopyOnly = mRunFilterCopyOnly;
    copy->mImageInfo = mImageInfo;
    copy->mOutputImage = mOutputImage;
    copy->mErrorMask = mErrorMask;
    copy->mDetectionThreshold = mDetectionThreshold;
    copy->mRunDefectSize = mRunDefectSize;
    copy->mMarkerFirstRow = mMarkerFirstRow;
    copy->mMarkerLastRow = mMarkerLastRow;
    copy->mMarkerFirstColumn = mMarkerFirstColumn;
    copy->mMarkerLastColumn = mMarkerLastColumn;
    copy->mMarkerUpdateOnly = mMarkerUpdateOnly;
    copy->mErrorMaskHash = mErrorMaskHash;
    return copy;
}

bool CqvFilterQLR::setParameterChangeDetect(const CqvParameterSet& parameters)
{
    QMutexLocker lock(&mParameterMutex);
    // Loaded into a copy first: the comparison further down then tells a real change from a set
    // that repeats the present values.
    SqvQLRParameters record = mParameters;
    record.loadFromParameterSet(parameters);
    CqvParameterSet rest = parameters;
    if (rest.contains("ScaleFactor")) {
        double factor = 1.0;
        rest.getValue("ScaleFactor", factor);
        if (factor <= 0.0) {
            qvDebug("CqvFilterQLR::setParameterChangeDetect() newScaleFactor is out of range. mScaleFactor will not "
                    "be set to a new value.");
            // Removed from the local copy of the set, so that the base keeps its old factor but
            // still takes the other keys.
            rest.remove("ScaleFactor");
        }
    }
    // Scale factor, post-processing mode and the exact-preview flags.
    bool changed = CqvFilterPreview100::setParameterHelper(rest, true);
    if (rest.contains("FilterCopyOnly")) {
        bool copyOnly = mFilterCopyOnly;
        rest.getValue("FilterCopyOnly", copyOnly);
        if (copyOnly != mFilterCopyOnly) {
            mFilterCopyOnly = copyOnly;
            changed = true;
        }
    }
    const bool recordChanged = !record.isEqual(mParameters);
    if (recordChanged) {
        mParameters = record;
        changed = true;
    }
    if (changed) setChanged(true);
    lock.unlock();
    // The panel hears of the new record after the mutex is released, so that its handlers may
    // call back into the filter.
    if (recordChanged && getPanel()) static_cast<CqvFilterInterfaceQLR*>(getPanel())->setParamsToUi(record);
    return changed;
}

CqvFilterInterfaceBase* CqvFilterQLR::getInterface()
{
    if (!getPanel()) setPanel(new CqvFilterInterfaceQLR(this));
    return getPanel();
}

void CqvFilterQLR::setParameter(const CqvParameterSet& parameters)
{
    setParameterChangeDetect(parameters);
    checkParameters();
}

void CqvFilterQLR::setParameters(const SqvQLRParameters& parameters)
{
    QMutexLocker lock(&mParameterMutex);
    if (parameters.isEqual(mParameters)) return;
    mParameters = parameters;
    setChanged(true);
}

void CqvFilterQLR::getParameters(SqvQLRParameters& parameters) const
{
    QMutexLocker lock(&mParameterMutex);
    parameters = mParameters;
}

void CqvFilterQLR::setMarkerUpdateOnly(bool on)
{
    QMutexLocker lock(&mParameterMutex);
    mMarkerUpdateOnly = on;
    // The record itself has not changed, so the filter has to be marked here. The request holds
    // for one run; executePostFull takes it back.
    if (on) setChanged(true);
}

void CqvFilterQLR::getParameter(CqvParameterSet& set) const
{
    QMutexLocker lock(&mParameterMutex);
    mParameters.saveToParameterSet(set);
    // afterRun sets the size to zero, so outside a run the formats are left out. Widened to 64
    // bits, because width times height can exceed an int: 50000 * 50000 = 2500000000.
    if (qint64(mInputSize.width()) * mInputSize.height() == 0) return;
    const QPoint size(mInputSize.width(), mInputSize.height());
    // One entry per output in each list, all of the input's size: the image in its own format, the
    // 8-bit map, the 16-bit RGB detection output, the float weights.
    set.setValue("FilterNewSizeFull", QVector<QPoint> {size, size, size, size});
    set.setValue("FilterNewColorMode",
        std::vector<int> {mInputColorMode, int(EqvColorMode_Gray), int(EqvColorMode_RGB), int(EqvColorMode_Gray)});
    set.setValue("FilterNewPixelType",
        std::vector<int> {mInputPixelTypeId, qvPixelTypeIdGray8, qvPixelTypeIdRGB16, qvPixelTypeIdGrayFloat});
}

bool CqvFilterQLR::setupForRun(const std::vector<CqvBitmapBase*>& inputs)
{
    QMutexLocker lock(&mParameterMutex);
    // Kept untouched for the comparison in executePostFull; mRunParameters is adapted to the run
    // below and would show differences that no edit made.
    mParametersAtSetup = mParameters;
    mRunParameters = mParameters;
    mRunPostProcessingMode = isPostProcessingMode();
    mRunScaleFactor = getScaleFactor();
    mRunFilterCopyOnly = mFilterCopyOnly;
    if (!legalAt(inputs, 0)) return false;
    mInputSize = QSize(inputs[0]->getWidth(), inputs[0]->getHeight());
    mInputColorMode = int(inputs[0]->getColorMode());
    mInputPixelTypeId = inputs[0]->getPixelTypeId();
    // Tested before the scale, so that a finished image is repaired even at a factor of 0.5, where
    // the preview would only copy.
    if (mRunPostProcessingMode) {
        // A finished image is always repaired, iteratively unless the sequential fill was chosen.
        mRunParameters.useQLR = true;
        if (mRunParameters.correctionMethod == 0) mRunParameters.correctionMethod = 2;
    } else if (std::fabs(1.0 - mRunScaleFactor) > 0.01 || mRunFilterCopyOnly) {
        // Defects are a matter of single pixels: off the 100 % preview the filter only copies.
        mRunParameters.useQLR = false;
    }
    return true;
}

bool CqvFilterQLR::checkInputBitmaps(const std::vector<CqvBitmapBase*>& inputs, bool withLayout) const
{
    if (!legalAt(inputs, 0)) return false;
    SqvDefectImageInfo info;
    return !withLayout || fillDefectImageInfo(info, inputs[0], false);
}

bool CqvFilterQLR::checkOutputBitmaps(const std::vector<CqvBitmapBase*>& outputs, bool withLayout) const
{
    // The first three outputs are required. The weights, output 3, may be missing.
    for (size_t i = 0; i < 3; ++i) {
        if (!legalAt(outputs, i)) return false;
        SqvDefectImageInfo info;
        if (withLayout && !fillDefectImageInfo(info, outputs[i], false)) return false;
    }
    return true;
}

// Turns the marker's bounds in inches into pixel columns and rows, both ends inclusive. With an
// image of 2 inches and 600 pixels and origin 1, a left edge at 1.5 gives 0.5 / 2 * 600 = 150; a
// right edge at 4 is clamped to 2 inches and gives 600, then 599, the last column. An extent of
// zero gives 0 instead of a division by zero.
CqvRectT<int> CqvFilterQLR::markerRegion(
    const QRectF& marker, const QPointF& origin, const QSizeF& physicalSize, int width, int height)
{
    const double pw = physicalSize.width(), ph = physicalSize.height();
    auto toPixel = [](double v, double extent, int pixels) {
        const double clamped = std::clamp(v, 0.0, std::max(extent, 0.0));
        const double share = extent > 0.0 ? clamped / extent : 0.0;
        return std::clamp(nearest(share * pixels), 0, std::max(pixels - 1, 0));
    };
    return CqvRectT<int>(toPixel(marker.left() - origin.x(), pw, width), toPixel(marker.top() - origin.y(), ph, height),
        toPixel(marker.right() - origin.x(), pw, width), toPixel(marker.bottom() - origin.y(), ph, height));
}

// A fifth of the window's side, rounded up: size 1 has side 3, of which 80 % are 2.4, cut to 2,
// which leaves 1; size 5 has side 11, where 8.8 becomes 8 and leaves 3.
int CqvFilterQLR::smallDefectLimit(int defectSize)
{
    const int side = 2 * defectSize + 1;
    return std::max(0, side - int(std::trunc(float(side) * 80.0f / 100.0f)));
}

void CqvFilterQLR::prepareWeights(CqvBitmapBase* input, CqvBitmapBase* weightsBase, bool sameMask)
{
    WeightsF* weights = WeightsF::castFrom(weightsBase);
    if (!weights || !weights->isLegal()) {
        qvDebug("CqvFilterQLR::executePre() no error weights-bitmap available!");
        return;
    }
    const int w = weights->getWidth(), h = weights->getHeight();
    const std::shared_ptr<CqvMaskBase> mask
        = CqvSingleton<CqvMaskList>::instance().getMask(mRunParameters.markerMaskId.toQString());
    const auto* marker = qobject_cast<const CqvMaskDefectMarker*>(mask.get());
    bool rendered = false;
    if (marker) {
        if (input->getWidth() != w || input->getHeight() != h)
            qvDebug("CqvFilterQLR::executePre() error-weights with incompatible sizes to input-bitmap.");
        else {
            // The marker is cut to the weights' physical area, which is the image's.
            weights->setResolutionUnchecked(qMakePair(input->getResolutionX(), input->getResolutionY()));
            weights->setOrigin(input->getOrigin());
            rendered = marker->fillErrorWeights(*weights);
        }
        bool updateOnly = false;
        {
            QMutexLocker lock(&mParameterMutex);
            updateOnly = mMarkerUpdateOnly;
        }
        // The range may shrink to the marker only while the map still holds the last run's result,
        // because everything outside the range keeps its old entries. Otherwise the full range set
        // by executePre stands.
        if (updateOnly && sameMask) {
            const QPair<double, double> origin = input->getOrigin();
            const QPair<double, double> physical = input->getPhysicalSize();
            const CqvRectT<int> region = markerRegion(marker->boundingRectInches(), QPointF(origin.first, origin.second),
                QSizeF(physical.first, physical.second), w, h);
            mMarkerFirstRow = region.top;
            mMarkerLastRow = region.bottom;
            mMarkerFirstColumn = region.left;
            mMarkerLastColumn = region.right;
        }
    }
    // Without a marker of the image's size every pixel takes the neutral weight.
    if (rendered) return;
    for (int y = 0; y < h; ++y) {
        const auto row = weights->getLineRef(y);
        if (row.isNull()) continue;
        auto* p = row.get();
        for (int x = 0; x < w; ++x) p[x].samples[0] = kNeutralWeight;
    }
}

bool CqvFilterQLR::executePre(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!checkInputBitmaps(inputs, true) || !checkOutputBitmaps(outputs, true)) return false;
    if (outputs[0] != inputs[0]) *outputs[0] = *inputs[0];
    if (!outputs[0]->isLegal()) {
        qvDebug("%s: %s!", "CqvFilterQLR::executePre()", "out of memory");
        return false;
    }
    // The copy is the whole result then. mOutputImage and mErrorMask stay null, and executeMain
    // and executePost return before any work.
    if (!mRunParameters.useQLR) return true;
    SqvStatusScope scope(*this);
    const int code = runDefectStep([&] {
        // executeMain places the user mask on the map by the map's own resolution and origin, so
        // the map needs the image's.
        outputs[1]->setResolutionUnchecked(qMakePair(outputs[0]->getResolutionX(), outputs[0]->getResolutionY()));
        outputs[1]->setOrigin(outputs[0]->getOrigin());
        fillDefectImageInfo(mImageInfo, outputs[0], true);
        mOutputImage = outputs[0];
        mErrorMask = outputs[1];
        // Taken before the map is cleared below: equal hashes mean that it still holds what
        // executePostFull stored the hash of.
        const bool sameMask = !mErrorMaskHash.isEmpty() && mErrorMaskHash == outputs[1]->getMD5Hash();
        mMarkerFirstRow = 0;
        mMarkerLastRow = inputs[0]->getHeight() - 1;
        mMarkerFirstColumn = 0;
        mMarkerLastColumn = inputs[0]->getWidth() - 1;
        prepareWeights(inputs[0], outputs.size() > 3 ? outputs[3] : nullptr, sameMask);
        mDetectionThreshold = float(mRunParameters.detection) / 20.0f;
        mRunDefectSize = mRunParameters.defectSize;
        // Clears the marker range only; with a narrowed range the rest of the map goes on from the
        // last run.
        fillMaskRect(Mask8::castFrom(outputs[1]), mMarkerFirstRow, mMarkerLastRow, mMarkerFirstColumn,
            mMarkerLastColumn, 0);
        return 0;
    });
    reportDefectRemovalError("CqvFilterQLR::executePre()", code);
    return code == 0;
}

CqvRectT<int> CqvFilterQLR::getProcessingRect(const CqvBitmapBase* bitmap, const QPointF& origin) const
{
    // The link offset is the first row, so a strip is described in rows of the whole image. Right
    // and bottom are exclusive.
    QRectF rect(0.0, double(bitmap->getLinkOffset()), double(bitmap->getWidth()), double(bitmap->getHeight()));
    const std::shared_ptr<CqvMaskBase> mask = activeMask(mRunParameters);
    // An inverted mask acts outside its bounds, so they limit nothing. Otherwise inches become
    // pixels: a mask 0.5 inch right of the origin and 2 inches wide covers columns from 150 up to,
    // but not including, 750 at 300 per inch. Without overlap the rectangle is empty and
    // executeMain detects nothing.
    if (mask && !mask->isInverted()) {
        const QRectF bounds = mask->boundingRect();
        const double rx = bitmap->getResolutionX(), ry = bitmap->getResolutionY();
        const QRectF pixels(std::trunc((bounds.x() - origin.x()) * rx), std::trunc((bounds.y() - origin.y()) * ry),
            std::trunc(bounds.width() * rx), std::trunc(bounds.height() * ry));
        rect = rect.intersected(pixels);
    }
    int left = int(rect.left()), top = int(rect.top());
    int right = int(rect.left() + rect.width()), bottom = int(rect.top() + rect.height());
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    return CqvRectT<int>(left, top, right, bottom);
}

bool CqvFilterQLR::executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!checkInputBitmaps(inputs, false) || !checkOutputBitmaps(outputs, false)) return false;
    if (!mRunParameters.useQLR) return true;
    SqvStatusScope scope(*this);
    CqvBitmapBase* input = inputs[0];
    const int code = runDefectStep([&] {
        const QPair<double, double> originPair = (mOutputImage ? mOutputImage : input)->getOrigin();
        const CqvRectT<int> processing = getProcessingRect(input, QPointF(originPair.first, originPair.second));
        int c0 = 0, c1 = input->getWidth() - 1;
        bool skip = false;
        bool updateOnly = false;
        {
            QMutexLocker lock(&mParameterMutex);
            updateOnly = mMarkerUpdateOnly;
        }
        if (updateOnly) {
            c0 = mMarkerFirstColumn;
            c1 = mMarkerLastColumn;
            const int first = processing.top, last = processing.bottom - 1;
            // True when the strip lies wholly above or below the marker rows. With rows 100 to 200
            // a strip of 0 to 99 is skipped, one of 0 to 100 is not. Columns are limited by c0 and
            // c1 instead.
            skip = (first < mMarkerFirstRow && last < mMarkerFirstRow && first < mMarkerLastRow && last < mMarkerLastRow)
                || (first > mMarkerFirstRow && last > mMarkerFirstRow && first > mMarkerLastRow && last > mMarkerLastRow);
        }
        Mask8* mask = Mask8::castFrom(mErrorMask ? mErrorMask : outputs[1]);
        Detection16* output = Detection16::castFrom(outputs[2]);
        if (processing.isEmpty() || skip || !mask || !output) return 0;
        startProgress(0);
        const int top = input->getLinkOffset();
        CqvRectT<int> exclusion(0, top, input->getWidth() - 1, top + input->getHeight() - 1);
        if (const std::shared_ptr<CqvMaskBase> userMask = activeMask(mRunParameters)) {
            const QPair<double, double> maskOrigin = mask->getOrigin();
            userMask->rasterizeInto(mask, QPointF(maskOrigin.first, maskOrigin.second),
                QPointF(mask->getResolutionX(), mask->getResolutionY()), kMaskExcluded, exclusion);
            exclusion = CqvRectT<int>(0, top, input->getWidth() - 1, top + input->getHeight() - 1);
        }
        startProgress(kShareMask);

        const WeightsF* weights = outputs.size() > 3 ? WeightsF::castFrom(outputs[3]) : nullptr;
        if (!weights || !weights->isLegal() || weights->getWidth() != input->getWidth()
            || weights->getHeight() != input->getHeight()) {
            qvDebug("CqvFilterQLR::executeMain() no matching error weights, detecting with neutral weights.");
            weights = nullptr;
        }
        CqvRenderDefectDetection renderer(this);
        auto detection = std::make_unique<Detection16>();
        if (!detection->createBitmap(CqvSizeT<int>(input->getWidth(), input->getHeight()), EqvColorMode_RGB, 0))
            throw EqvFilterErrorCode_OutOfMemory;
        renderer.setRowRanges(input->getHeight());
        // The contrast window reaches rd columns to both sides, so the median covers that much
        // more: for columns 100 to 200 and size 5 it works on 95 to 205. With the full width the
        // start is negative, -5 for size 5.
        const int rd = std::clamp(mRunDefectSize, 0, kMaxDetectionRadius);
        renderer.setProgressShare(kShareMedian);
        renderer.medianDifference(input, detection.get(), c0 - rd, c1 + rd, mRunDefectSize, true,
            mRunParameters.defectType);
        renderer.setProgressShare(kShareContrast);
        renderer.contrastDifference(input, detection.get(), c0, c1, weights, rd, mDetectionThreshold);
        renderer.setProgressShare(kShareMark);
        renderer.markDefects(detection.get(), mask, output, exclusion, c0, c1,
            mRunParameters.adaptiveDefectDetection);
        // Three 16-bit samples per pixel, given back before the last pass, which works on map and
        // output alone.
        detection.reset();
        renderer.setProgressShare(kShareSize);
        renderer.removeSmallDefects(mask, output, smallDefectLimit(mRunParameters.defectSize), exclusion.top);
        return 0;
    });
    reportDefectRemovalError("CqvFilterQLR::executeMain()", code);
    reportProgress(100);
    return code == 0;
}

void CqvFilterQLR::fillDefects(const SqvFillRect& rect, const SqvIQLRRunStatus& status)
{
    // The status carries errors as a number; here and after the fill it is turned into the
    // exception that ends the step.
    if (*status.errorCode != 0) throw EqvFilterErrorCode(*status.errorCode);
    const int method = mRunParameters.correctionMethod;
    if (method == 1 || method == 2) {
        NqvBitmapDispatch::withIdTypedBitmap(mOutputImage, false, [&](auto* image) {
            using Pixel = typename std::remove_pointer_t<decltype(image)>::Pixel;
            constexpr int id = Pixel::pixelTypeId;
            // Keeps the fill templates from being built for other pixel types; an image of such a
            // type passes unchanged.
            if constexpr (id == 0 || id == 1 || id == 3 || id == 4 || id == 5) {
                if (method == 1)
                    fillDefectsSequentialT(image, mErrorMask, mImageInfo, rect, rect, kFillRadius, status);
                else
                    fillDefectsIterativeT(image, mErrorMask, mImageInfo, rect, rect, kFillRadius, status);
            }
            return true;
        });
    }
    if (*status.errorCode != 0) throw EqvFilterErrorCode(*status.errorCode);
}

bool CqvFilterQLR::executePost(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!checkInputBitmaps(inputs, false) || !checkOutputBitmaps(outputs, false)) return false;
    if (!mRunParameters.useQLR) return true;
    SqvStatusScope scope(*this);
    const int code = runDefectStep([&] {
        SqvFillRect rect;
        rect.bottom = mImageInfo.height;
        rect.right = mImageInfo.width;
        // Stands ahead of the choice of method, so another depth ends the step with an error even
        // when only marking.
        if (mImageInfo.bitsPerSample != 8 && mImageInfo.bitsPerSample != 16)
            throw EqvFilterErrorCode_UnsupportedFormat;
        fillDefects(rect, scope.status);
        return 0;
    });
    reportDefectRemovalError("CqvFilterQLR::executePost()", code);
    return code == 0;
}

void CqvFilterQLR::storeResultBitmap(bool mark)
{
    QWriteLocker lock(&mResultLock);
    // A cancelled mark run keeps the map of the last one the user saw.
    if (isCancelled() && mark) return;
    // Any run other than a mark run leaves no map behind. The map is cloned because the bitmap
    // behind mErrorMask is only borrowed for the run.
    mResultBitmap.reset();
    if (mark && mErrorMask) mResultBitmap = QSharedPointer<CqvBitmapBase>(mErrorMask->clone());
}

bool CqvFilterQLR::executePostFull(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (!legalAt(inputs, 0) || !checkOutputBitmaps(outputs, false)) return false;
    // Method 0 survives setupForRun only outside post-processing mode, so a finished image is
    // never marked.
    const bool mark = mRunParameters.useQLR && mRunParameters.correctionMethod == 0;
    const bool fullScreen = mark && mRunParameters.isFullScreen;
    for (size_t i = 0; i < 2; ++i) {
        // Read, extended and written back, so that other entries of the bitmap stay. Image and map
        // both carry the flags for the filters that get them as input.
        CqvParameterSet set = outputs[i]->getParameterSet();
        set.setValue("MarkErrors_MarkQLR", mark);
        set.setValue("MarkErrors_IsFullScreen", fullScreen);
        outputs[i]->setParameterSet(set);
    }
    storeResultBitmap(mark);
    // Hashed before the mutex is taken, since the hash runs over the whole map and parameter edits
    // would wait for it.
    const QString hash = mErrorMask ? mErrorMask->getMD5Hash() : QString();
    QMutexLocker lock(&mParameterMutex);
    setChanged(!mParameters.isEqual(mParametersAtSetup) || isCancelled());
    mMarkerUpdateOnly = false;
    if (mErrorMask) mErrorMaskHash = hash;
    return true;
}

void CqvFilterQLR::afterRun()
{
    // Ends the run's hold on the borrowed bitmaps without deleting them. resetOwn calls this too,
    // so a new filter starts in the same state.
    mInputPixelTypeId = qvPixelTypeIdOther;
    mInputSize = QSize(0, 0);
    mInputColorMode = 0;
    mImageInfo = SqvDefectImageInfo();
    mOutputImage = nullptr;
    mErrorMask = nullptr;
}

QSharedPointer<CqvBitmapBase> CqvFilterQLR::getResultBitmap() const
{
    // The caller gets its own reference, so the map stays alive when the next run replaces it.
    QReadLocker lock(&mResultLock);
    return mResultBitmap;
}

QString CqvFilterQLR::getErrorMaskHash() const
{
    QMutexLocker lock(&mParameterMutex);
    return mErrorMaskHash;
}
