/*
 * Makes this bitmap a copy of another one whose pixel type is known only at run time.
 * createBitmapFrom resolves the type id and passes the typed source to createBitmapFromT, which
 * resets this bitmap, checks the source and then takes one of two routes. A source of the same
 * pixel type is swapped in or assigned, while another type gets new storage and a block
 * conversion.
 */
#include "Base/qvLogFile.h"
#include "Image/qvBitmapDispatch.h"

template<class P>
bool CqvBitmapT<P>::createBitmapFrom(CqvBitmapBase* source, bool reuseMemory)
{
    return NqvBitmapDispatch::withIdTypedBitmap(
        source, false, [&](auto* typed) { return createBitmapFromT(typed, reuseMemory); });
}

template<class P>
template<class Q>
bool CqvBitmapT<P>::createBitmapFromT(CqvBitmapT<Q>* source, bool reuseMemory)
{
    // The reset comes before the checks, so a refused source does not bring back the earlier
    // state.
    reset(false);
    if (!source->isLegal()) {
        qvDebug("CqvBitmapT<>::createBitmapFrom : Error: Input bitmap is not legal!");
        return false;
    }
    if (P::channels == 2) {
        qvDebug("CqvBitmapT<>::createBitmapFrom : Error: Unsupported output channel count!");
        return false;
    }
    const EqvColorMode sourceMode = source->getColorMode();
    const bool modeKnown = sourceMode == EqvColorMode_Gray
        || (sourceMode >= EqvColorMode_RGB && sourceMode <= EqvColorMode_RGBIR);
    // One-channel copies are grey (a colour source is then refused by the conversion); wider
    // ones keep the source's mode when their pixels can hold it.
    if (!modeKnown || (P::channels > 1 && !NqvColorMode::fits(sourceMode, P::channels))) {
        qvDebug(
            "CqvBitmapT<>::createBitmapFrom : Error: Input bitmap's color mode is unknown or not supported!");
        return false;
    }
    const EqvColorMode mode = P::channels == 1 ? EqvColorMode_Gray : sourceMode;

    if constexpr (std::is_same<P, Q>::value) {
        if (reuseMemory) {
            // The swap hands over the pixels without copying them, and the caller's source is then
            // reset.
            swapData(source);
            source->reset(false);
        } else {
            *this = *source;
        }
        // A copy that could not get storage is no copy, whatever the assignment logged.
        return isLegal();
    } else {
        // This only logs: between different types, new storage is created whatever reuseMemory
        // says.
        if (reuseMemory && sizeof(Q) < sizeof(P))
            qvDebug("CqvBitmapT<>::createBitmapFrom : Info': Could not reuse input bitmap's memory.");
        if (!createBitmap(source->getSize(), mode, 0)) return false;
        if (!setBlockFromOtherTypeBmp(CqvPointT<int>(0, 0), *source)) return false;
        // createBitmap received only size and mode, so these two values are carried over
        // separately.
        setGamma(source->getGamma());
        setHeadCode(source->getHeadCode());
        return true;
    }
}

#define QV_CONVERTED_COPY_INSTANCE(T, N, M)                                                                  \
    template bool CqvBitmapT<CqvPixelT<T, N, M>>::createBitmapFrom(CqvBitmapBase*, bool);
QV_FOR_EACH_PIXEL_TYPE(QV_CONVERTED_COPY_INSTANCE)
