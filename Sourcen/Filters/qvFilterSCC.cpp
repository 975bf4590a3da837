/*
 * Corrects an image in two passes, saturation first and then a colour matrix that a mask can
 * confine. Parameters enter through setParameterHelper, checkParameters repairs them, and
 * setupForRun freezes matrix, mask ID and KVL value so that panel edits do not disturb
 * executeMain. executePostFull compares the frozen copies with the panel's to decide whether the
 * filter still counts as changed, and afterRun ends the running state. mLock is not recursive, so
 * a method must release it before it calls another that takes it.
 */
#include "Filters/qvFilterSCC.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvFilterInterfaceSCC.h"
#include "Filters/qvMatrixValue.h"
#include "Filters/qvRenderColorMatrix.h"
#include "Filters/qvRenderSaturation.h"
#include "Image/qvBitmapT.h"
#include "Masks/qvMaskBase.h"
#include "Masks/qvMaskList.h"

#include <QtCore/QReadLocker>
#include <QtCore/QWriteLocker>

#include <cstdlib>
#include <memory>

namespace {
const char* const keyColorMatrix[2] = {"ColorMatrix6", "ColorMatrix12"};
const char* const keyHslMatrix[2] = {"HslMatrix6", "HslMatrix12"};
const char* const keyColor[2] = {"SccColor6", "SccColor12"};
const char* const keyFromPreview[2] = {"SccIsFromPreview6", "SccIsFromPreview12"};
const char* const keyColumn[2] = {"SccXaddress6", "SccXaddress12"};
const char* const keyLocks[2] = {"SccXlocks6", "SccXlocks12"};
const char* const keyChainLock[2] = {"SccColor6ChainLock", "SccColor12ChainLock"};
const char* const colourName[2] = {"6-colour", "12-colour"};

// Reads a plain value; true when it differs from `value`, which then holds it.
template<class T>
bool readInto(const CqvParameterSet& set, const char* key, T& value)
{
    if (!set.contains(key)) return false;
    T read = value;
    set.getValue(key, read);
    if (read == value) return false;
    value = read;
    return true;
}

template<class T>
bool readMatrixInto(const CqvParameterSet& set, const char* key, CqvGridT<T>& matrix)
{
    if (!set.contains(key)) return false;
    CqvGridT<T> read = matrix;
    getMatrixValue(set, key, read);
    if (isGridEqual(read, matrix)) return false;
    matrix = read;
    return true;
}

// Magnitudes are summed so that entries of opposite sign cannot cancel: 30 and -30 give 60, not 0.
// The sum is 0 just when no cell is set, which isActive relies on.
long long sumOfMagnitudes(const CqvGridT<short>& matrix)
{
    long long sum = 0;
    if (matrix.isEmpty()) return 0;
    const short* cells = matrix.cells();
    for (size_t i = 0; i < size_t(matrix.getWidth()) * matrix.getHeight(); ++i) sum += std::abs(int(cells[i]));
    return sum;
}

// An 8-bit map of the strip, 1 inside the mask and 0 outside. The strip's rows are placed at
// their rows of the whole image, so that one pass and many strips test the same points.
std::unique_ptr<CqvBitmapT<CqvRenderColorMatrix::MaskPixel>> makeMaskMap(
    const CqvMaskBase* mask, const CqvBitmapBase& image)
{
    auto map = std::make_unique<CqvBitmapT<CqvRenderColorMatrix::MaskPixel>>();
    if (!map->createBitmap(image.getSize(), EqvColorMode_Gray, 0)) return nullptr;
    // Starting from 1 everywhere makes the early return below mean "no limit": without a mask, or
    // with a zero resolution that could not be divided by, no pixel is excluded.
    map->fill(CqvRenderColorMatrix::MaskPixel {1});
    map->setResolutionUnchecked({image.getResolutionX(), image.getResolutionY()});
    const double resX = image.getResolutionX(), resY = image.getResolutionY();
    if (!mask || resX == 0.0 || resY == 0.0) return map;
    const CqvBitmapBase* root = image.getRootBitmap();
    const QPair<double, double> origin = (root ? root : &image)->getOrigin();
    // At 72 pixels per unit, row 44 of a strip that starts at row 100 lies (100 + 44) / 72 = 2.0
    // units below the root bitmap's origin.
    const int offset = image.getTotalLinkOffset();
    const double stepX = 1.0 / resX, stepY = 1.0 / resY;
    for (int y = 0; y < map->getHeight(); ++y) {
        auto* row = map->getLineRef(y).get();
        const double py = origin.second + (offset + y) * stepY;
        for (int x = 0; x < map->getWidth(); ++x)
            if (!mask->contains(QPointF(origin.first + x * stepX, py))) row[x][0] = 0;
    }
    return map;
}
} // namespace

CqvFilterSCC::CqvFilterSCC(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterBase(controlId, cancelFlag)
{
    resetToDefaults();
}

CqvFilterSCC::~CqvFilterSCC()
{
    if (mInterface) mInterface->detachFilter();
    delete mInterface;
}

CqvFilterInterfaceBase* CqvFilterSCC::getInterface()
{
    if (!mInterface) mInterface = new CqvFilterInterfaceSCC(this);
    return mInterface;
}

namespace {
template<class T>
bool inside(const CqvGridT<T>& grid, int x, int y)
{
    return !grid.isEmpty() && x >= 0 && y >= 0 && unsigned(x) < grid.getWidth() && unsigned(y) < grid.getHeight();
}
} // namespace

// Cells lie row by row: in the twelve-colour matrix, column 3 of row 2 is element 2 * 12 + 3 = 27.
// The & 1 keeps the array access in bounds for any index.
int CqvFilterSCC::colorCell(int index, int x, int y) const
{
    QReadLocker lock(&mLock);
    const CqvGridT<short>& grid = mColorMatrix[index & 1];
    return inside(grid, x, y) ? grid.cells()[size_t(y) * grid.getWidth() + size_t(x)] : 0;
}

int CqvFilterSCC::hslCell(int index, int x, int row) const
{
    QReadLocker lock(&mLock);
    const CqvGridT<int>& grid = mHslMatrix[index & 1];
    return inside(grid, x, row) ? grid.cells()[size_t(row) * grid.getWidth() + size_t(x)] : 0;
}

// Narrows the value to short without a range check; that is left to checkParameters. Like the
// other setters here it leaves the run copies alone and does not mark the filter as changed.
void CqvFilterSCC::setColorCell(int index, int x, int y, int value)
{
    QWriteLocker lock(&mLock);
    CqvGridT<short>& grid = mColorMatrix[index & 1];
    if (inside(grid, x, y)) grid.cells()[size_t(y) * grid.getWidth() + size_t(x)] = short(value);
}

void CqvFilterSCC::setHslCell(int index, int x, int row, int value)
{
    QWriteLocker lock(&mLock);
    CqvGridT<int>& grid = mHslMatrix[index & 1];
    if (inside(grid, x, row)) grid.cells()[size_t(row) * grid.getWidth() + size_t(x)] = value;
}

void CqvFilterSCC::setActiveMatrixIndex(int index)
{
    QWriteLocker lock(&mLock);
    mActive = index & 1;
}

void CqvFilterSCC::setKvlValue(int value)
{
    QWriteLocker lock(&mLock);
    mKvl = value;
}

void CqvFilterSCC::setMaskId(const QString& maskId)
{
    QWriteLocker lock(&mLock);
    mMaskId = maskId;
}

void CqvFilterSCC::setLocks(int index, const std::vector<bool>& locks)
{
    QWriteLocker lock(&mLock);
    mLocks[index & 1] = locks;
}

void CqvFilterSCC::setCurrentColumn(int index, int column)
{
    QWriteLocker lock(&mLock);
    mColumn[index & 1] = column;
}

void CqvFilterSCC::setColor(int index, const QColor& color)
{
    QWriteLocker lock(&mLock);
    mColor[index & 1] = color;
}

void CqvFilterSCC::setFromPreview(int index, bool fromPreview)
{
    QWriteLocker lock(&mLock);
    mFromPreview[index & 1] = fromPreview;
}

void CqvFilterSCC::setChainLocked(int index, bool locked)
{
    QWriteLocker lock(&mLock);
    mChainLock[index & 1] = locked;
}

quint32 CqvFilterSCC::getTypeId() const
{
    return EqvFilterTypeId_SCC;
}

QString CqvFilterSCC::getDisplayName() const
{
    return tr("SCC", "For displaying the filter name in status widget while processing 1:1");
}

// The constructor calls this too, so it has to build the grids and arrays from nothing. The run
// copies are reset along with the panel's, so isActive gives false whichever set it reads.
void CqvFilterSCC::resetToDefaults()
{
    QWriteLocker lock(&mLock);
    mRunning = false;
    setChanged(true);
    mActive = mRunActive = 0;
    mMaskId.clear();
    mRunMaskId.clear();
    mKvl = mRunKvl = 0;
    for (int m = 0; m < 2; ++m) {
        mColorMatrix[m].create(unsigned(columnsOf(m)), 6, 0);
        mHslMatrix[m].create(unsigned(columnsOf(m)), 9, 0);
        mColumn[m] = 0;
        mLocks[m].assign(size_t(columnsOf(m)), false);
        mLocks[m][0] = true;
        mChainLock[m] = false;
        mColor[m] = QColor(Qt::red);
        mFromPreview[m] = false;
    }
    mRunMatrix = mColorMatrix[0];
    if (!isDefaultsApplied()) setDefaultsApplied();
}

// Merges the keys present in the set and returns whether a value differed. With fromPanel only the
// panel copies are written; otherwise the run copies follow, and during a run the comparison is
// made against them. Values are stored unchecked, so checkParameters has to come afterwards.
bool CqvFilterSCC::setParameterHelper(const CqvParameterSet& set, bool fromPanel)
{
    // The panel's route touches only the panel copies, which a run no longer reads.
    std::unique_ptr<QWriteLocker> lock;
    if (!fromPanel) lock = std::make_unique<QWriteLocker>(&mLock);
    const bool useRun = !fromPanel && mRunning;
    bool changed = false;

    int kvl = useRun ? mRunKvl : mKvl;
    if (readInto(set, "KvlValue", kvl)) {
        mKvl = kvl;
        if (!fromPanel) mRunKvl = kvl;
        changed = true;
    }
    const int activeBefore = useRun ? mRunActive : mActive;
    int active = activeBefore;
    if (set.contains("ActiveColorMatrix")) {
        qint8 stored = qint8(active);
        set.getValue("ActiveColorMatrix", stored);
        if (int(stored) != active) {
            active = int(stored);
            mActive = active;
            if (!fromPanel) mRunActive = active;
            changed = true;
        }
    }
    for (int m = 0; m < 2; ++m) {
        // During a run the matrix in use is compared through its run copy, the other through its
        // panel copy. The test needs activeBefore, not active, because mRunMatrix still belongs to
        // the old selection here.
        CqvGridT<short> matrix = useRun && m == activeBefore ? mRunMatrix : mColorMatrix[m];
        changed |= readMatrixInto(set, keyColorMatrix[m], matrix);
        mColorMatrix[m] = matrix;
        changed |= readMatrixInto(set, keyHslMatrix[m], mHslMatrix[m]);
        changed |= readInto(set, keyColor[m], mColor[m]);
        changed |= readInto(set, keyFromPreview[m], mFromPreview[m]);
        if (set.contains(keyColumn[m])) {
            qint8 stored = qint8(mColumn[m]);
            set.getValue(keyColumn[m], stored);
            if (int(stored) != mColumn[m]) {
                mColumn[m] = int(stored);
                changed = true;
            }
        }
        changed |= readInto(set, keyLocks[m], mLocks[m]);
        changed |= readInto(set, keyChainLock[m], mChainLock[m]);
    }
    if (set.contains("SCC_MaskID")) {
        QString id = useRun ? mRunMaskId : mMaskId;
        const QString before = id;
        set.getString("SCC_MaskID", id);
        if (id != before) {
            mMaskId = id;
            if (!fromPanel) mRunMaskId = id;
            changed = true;
        }
    }
    // Comes after the loop because selection and cells may both have changed: a set that moves the
    // selection from 0 to 1 makes this the twelve-colour matrix just read.
    if (!fromPanel) mRunMatrix = mColorMatrix[mActive & 1];
    return changed;
}

// Out-of-range numbers fall back to 0 and are not clamped: a matrix entry of 250 becomes 0, not
// 200. An invalid colour is only logged and stays as it is.
void CqvFilterSCC::checkParameters()
{
    QWriteLocker lock(&mLock);
    if (mActive < 0 || mActive > 1) {
        mActive = 0;
        qvDebug("Warning: CqvFilterSCC has reset colour matrix type.");
    }
    for (int m = 0; m < 2; ++m) {
        short* cells = mColorMatrix[m].cells();
        const size_t count = mColorMatrix[m].isEmpty() ? 0 : size_t(mColorMatrix[m].getWidth()) * mColorMatrix[m].getHeight();
        for (size_t i = 0; i < count; ++i)
            if (cells[i] < -200 || cells[i] > 200) {
                cells[i] = 0;
                qvDebug("Warning: CqvFilterSCC has reset invalid %s matrix value.", colourName[m]);
            }
    }
    if (mKvl < -50 || mKvl > 50) {
        mKvl = 0;
        qvDebug("Warning: CqvFilterSCC has reset KVL value.");
    }
    // Limits for the first three HSL rows: an S cell of 70 exceeds 66 and is reset. The remaining
    // rows of the grid are not checked.
    static const int hslLimit[3] = {200, 66, 100};
    static const char hslName[3] = {'H', 'S', 'L'};
    for (int m = 0; m < 2; ++m) {
        CqvGridT<int>& hsl = mHslMatrix[m];
        if (hsl.isEmpty()) continue;
        for (unsigned row = 0; row < 3 && row < hsl.getHeight(); ++row)
            for (unsigned x = 0; x < hsl.getWidth(); ++x) {
                int& cell = hsl.cells()[x + size_t(hsl.getWidth()) * row];
                if (cell < -hslLimit[row] || cell > hslLimit[row]) {
                    cell = 0;
                    qvDebug("Warning: CqvFilterSCC has reset invalid HSL-%c %s matrix value.", hslName[row],
                        colourName[m]);
                }
            }
    }
    for (int m = 0; m < 2; ++m)
        if (!mColor[m].isValid()) qvDebug("Warning: CqvFilterSCC current colour is invalid in %s mode.", colourName[m]);
    for (int m = 0; m < 2; ++m)
        if (mColumn[m] < 0 || mColumn[m] >= columnsOf(m)) {
            mColumn[m] = 0;
            qvDebug("Warning: CqvFilterSCC has reset current colour index in %s mode.", colourName[m]);
        }
    for (int m = 0; m < 2; ++m)
        if (mLocks[m].size() != size_t(columnsOf(m))) {
            // Existing locks survive and added columns start unlocked: a list of 6 in 12-colour
            // mode keeps its entries and gains 6 that are false.
            mLocks[m].resize(size_t(columnsOf(m)), false);
            qvDebug("Warning: CqvFilterSCC corrupt colour locks in %s mode.", colourName[m]);
        }
}

// During a run the frozen values are reported. Only the matrix in use has a run copy, so the other
// slot comes from the panel's array, as do the HSL cells, colours, columns and locks.
void CqvFilterSCC::getParameter(CqvParameterSet& set) const
{
    QReadLocker lock(&mLock);
    if (mRunning) {
        set.setValue("ActiveColorMatrix", mRunActive);
        for (int m = 0; m < 2; ++m)
            setMatrixValue(set, keyColorMatrix[m], m == (mRunActive & 1) ? mRunMatrix : mColorMatrix[m]);
        set.setValue("SCC_MaskID", mRunMaskId);
        set.setValue("KvlValue", mRunKvl);
    } else {
        set.setValue("ActiveColorMatrix", mActive);
        for (int m = 0; m < 2; ++m) setMatrixValue(set, keyColorMatrix[m], mColorMatrix[m]);
        set.setValue("SCC_MaskID", mMaskId);
        set.setValue("KvlValue", mKvl);
    }
    for (int m = 0; m < 2; ++m) setMatrixValue(set, keyHslMatrix[m], mHslMatrix[m]);
    for (int m = 0; m < 2; ++m) {
        set.setValue(keyColor[m], mColor[m]);
        set.setValue(keyFromPreview[m], mFromPreview[m]);
        set.setValue(keyColumn[m], mColumn[m]);
        set.setValue(keyLocks[m], mLocks[m]);
        set.setValue(keyChainLock[m], mChainLock[m]);
    }
}

// Copying the run state makes the clone's getParameter and isActive choose between run and panel
// copies as the original does. The inner block ends the read lock before getParameter takes it
// again.
CqvFilterBase* CqvFilterSCC::clone() const
{
    auto* copy = new CqvFilterSCC(getControlId(), getCancelFlagPointer());
    {
        QReadLocker lock(&mLock);
        copy->mRunning = mRunning;
    }
    CqvParameterSet parameters;
    getParameter(parameters);
    copy->setParameter(parameters);
    return copy;
}

// Only the selected matrix counts; entries in the other one or in the HSL grids leave the filter
// inactive, and executeMain then passes the image through.
bool CqvFilterSCC::isActive() const
{
    QReadLocker lock(&mLock);
    const CqvGridT<short>& matrix = mRunning ? mRunMatrix : mColorMatrix[mActive & 1];
    const int kvl = mRunning ? mRunKvl : mKvl;
    const QString& mask = mRunning ? mRunMaskId : mMaskId;
    return sumOfMagnitudes(matrix) != 0 || kvl != 0 || !mask.isEmpty();
}

bool CqvFilterSCC::setupForRun(const std::vector<CqvBitmapBase*>&)
{
    QWriteLocker lock(&mLock);
    mRunActive = mActive;
    mRunMaskId = mMaskId;
    mRunKvl = mKvl;
    mRunMatrix = mColorMatrix[mActive & 1];
    mRunning = true;
    return true;
}

// Clears just the flag. The run copies keep their values, so executePostFull can compare them
// before or after this call.
void CqvFilterSCC::afterRun()
{
    QWriteLocker lock(&mLock);
    mRunning = false;
}

bool CqvFilterSCC::executeMain(const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    if (inputs.empty() || !inputs[0] || outputs.empty() || !outputs[0]) {
        qvDebug("CqvFilterSCC::executeMain : Error: Missing input or output bitmap!");
        return false;
    }
    CqvBitmapBase* image = inputs[0];
    CqvBitmapBase* result = outputs[0];
    if (image->getColorMode() == EqvColorMode_Gray || !isActive())
        return result == image || result->setBlock(CqvPointT<int>(0, 0), image);

    CqvRenderSaturation saturation;
    // Maps the KVL range of -50 to 50 onto a factor of 0 to 2: -50 gives 0, 0 gives the neutral 1
    // and 25 gives 1.5.
    saturation.setSaturation(float(mRunKvl + 50) / 50.0f);
    saturation.setAdaptive(true);
    if (!saturation.renderBitmap({image}, result)) return false;

    std::unique_ptr<CqvBitmapT<CqvRenderColorMatrix::MaskPixel>> maskMap;
    // The mask confines the matrix step alone; the saturation step above has already covered the
    // whole image. The shared pointer keeps the mask alive while the map is built.
    if (!mRunMaskId.isEmpty()) {
        const std::shared_ptr<CqvMaskBase> mask = CqvSingleton<CqvMaskList>::instance().getMask(mRunMaskId);
        maskMap = makeMaskMap(mask.get(), *image);
        if (!maskMap) return false;
    }
    CqvRenderColorMatrix matrix;
    matrix.setMatrix(mRunMatrix);
    matrix.setCancelFlag(getCancelFlagPointer());
    // The matrix step reads what the saturation step wrote and replaces it in the same bitmap, so
    // the order of the two steps matters.
    std::vector<const CqvBitmapBase*> matrixInputs {result};
    if (maskMap) matrixInputs.push_back(maskMap.get());
    return matrix.renderBitmap(matrixInputs, result);
}

// An edit of the matrix that the run did not use does not count, but a switch to it does. A
// cancelled run also leaves the filter marked as changed.
bool CqvFilterSCC::executePostFull(const std::vector<CqvBitmapBase*>&, std::vector<CqvBitmapBase*>&)
{
    QReadLocker lock(&mLock);
    const bool edited = mActive != mRunActive || !isGridEqual(mColorMatrix[mRunActive & 1], mRunMatrix)
        || mMaskId != mRunMaskId || mKvl != mRunKvl;
    setChanged(edited || isCancelled());
    return true;
}
