/*
 * Runs a freely given weight matrix over a bitmap with CqvRenderFlatFilter. setParameter takes the
 * matrix and the quad flag from a parameter set and reports a change when either differs from what
 * is stored. executeMain hands both to a renderer that lives for that one call, so the filter
 * holds settings but no render state. Activity and radius follow from the size of the stored
 * matrix.
 */
#include "Filters/qvFilterFlat.h"

#include "Base/qvException.h"
#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Control/qvFilterTypeId.h"
#include "Filters/qvMatrixValue.h"
#include "Image/qvBitmapBase.h"
#include "Render/qvRenderFlatFilter.h"

#include <algorithm>

CqvFilterFlat::CqvFilterFlat(const QString& controlId, std::atomic<bool>* cancelFlag)
    : CqvFilterBase(controlId, cancelFlag)
{
    resetToDefaults();
}

CqvFilterFlat::~CqvFilterFlat()
{
    mMatrix.clear();
}

quint32 CqvFilterFlat::getTypeId() const
{
    return EqvFilterTypeId_Flat;
}

void CqvFilterFlat::resetToDefaults()
{
    mMatrix.clear();
    mUseQuad = true;
    if (!isDefaultsApplied()) setDefaultsApplied();
}

CqvFilterBase* CqvFilterFlat::clone() const
{
    return cloneWithParameters<CqvFilterFlat>();
}

bool CqvFilterFlat::isActive() const
{
    // A 1 x 1 matrix counts as inactive whatever its weight is; 1 x 3 is active with its 3
    // weights.
    return !mMatrix.isEmpty() && size_t(mMatrix.getWidth()) * mMatrix.getHeight() > 1;
}

int CqvFilterFlat::getFilterRadius() const
{
    // Must come first: with a side of 0, the unsigned subtraction below would wrap to a huge
    // value.
    if (mMatrix.isEmpty()) return 0;
    // The longer side decides: 5 x 3 gives (5 - 1) / 2 = 2, and an even side of 4 rounds down to
    // 1.
    return int((std::max(mMatrix.getWidth(), mMatrix.getHeight()) - 1u) / 2u);
}

void CqvFilterFlat::setParameter(const CqvParameterSet& set)
{
    bool changed = false, refused = false;
    if (set.contains("FilterMatrix")) {
        CqvQString stored;
        set.getValue("FilterMatrix", stored);
        // The first two tokens of the text are the width and the height. Testing them here means
        // that no grid is built from an oversized text: 47 passes, 48 is refused.
        const qint64 width = valueTokenToInt(stored, 0), height = valueTokenToInt(stored, 1);
        if (width < 0 || height < 0 || width > qint64(maxMatrixSide) || height > qint64(maxMatrixSide)) {
            qvDebug(
                "CqvFilterFlat::setParameter() Filter-matrix of %lld x %lld weights is larger than %u x %u, "
                "ignored.",
                static_cast<long long>(width), static_cast<long long>(height), maxMatrixSide, maxMatrixSide);
            refused = true;
        } else {
            CqvGridT<float> matrix;
            getMatrixValue(set, "FilterMatrix", matrix);
            changed = !isGridEqual(matrix, mMatrix);
            mMatrix = matrix;
        }
    }
    // A refused matrix has already been logged above, so it gets no second line.
    if (!refused && !isActive()) qvDebug("CqvFilterFlat::setParameter() Filter-weights is possibly empty.");
    if (set.contains("UseQuad")) {
        bool useQuad = mUseQuad;
        set.getValue("UseQuad", useQuad);
        // Keeps a matrix change found above even when the flag stays the same.
        changed = changed || useQuad != mUseQuad;
        mUseQuad = useQuad;
    }
    // The control reruns a filter only when it reports a change: a preset's new matrix must.
    if (changed) setChanged(true);
}

void CqvFilterFlat::getParameter(CqvParameterSet& set) const
{
    setMatrixValue(set, "FilterMatrix", mMatrix);
    set.setValue("UseQuad", mUseQuad);
}

bool CqvFilterFlat::executeMain(
    const std::vector<CqvBitmapBase*>& inputs, std::vector<CqvBitmapBase*>& outputs)
{
    try {
        CqvRenderFlatFilter render;
        if (inputs.empty() || !inputs.front())
            throw CqvExceptionT<4>(QStringLiteral("CqvFilterFlat::executeMain : Missing input bitmap."));
        const CqvBitmapBase* input = inputs.front();
        if (outputs.empty()) {
            // An empty copy has no pixels to render into: it gets the input's size and mode.
            CqvBitmapBase* output = input->createEmptyCopy();
            if (!output || !output->createBitmap(input->getSize(), input->getColorMode(), 0)) {
                // The bitmap is not in the list yet, so it has no other owner on this path.
                delete output;
                return false;
            }
            outputs.push_back(output);
        }
        if (!outputs.front()) return false;
        // The renderer's switch has the opposite sense of the stored flag.
        render.setLinear(!mUseQuad);
        render.setMatrix(mMatrix, -1);
        return render.renderBitmap({input}, outputs.front());
    } catch (CqvExceptionBase& e) {
        // The project's own exceptions keep their type and gain this method in their trace; others
        // leave as kind 0.
        e.addToCallTrace(QStringLiteral("CqvFilterFlat::executeMain"));
        throw;
    } catch (...) {
        throw CqvExceptionT<0>(QStringLiteral("CqvFilterFlat::executeMain : A systemexception occured."));
    }
}
