#pragma once

#include "Image/qvBitmapT.h"

#include <type_traits>
#include <vector>

// The one place where a pixel-type id becomes a pixel type. Callers check their inputs once,
// then hand a generic lambda that does the work for one pixel type:
//
//     return NqvBitmapDispatch::withTypedBitmap(bitmap, false, [&](auto* typed) { return workT(*typed); });
namespace NqvBitmapDispatch {
// fn(P{}) for the pixel type P of an id 0 to 9; `fallback` for any other id.
template<class R, class Fn>
R byPixelTypeId(int pixelTypeId, R fallback, Fn&& fn)
{
    switch (pixelTypeId) {
#define QV_DISPATCH_CASE(Id, T, N, M)                                                                        \
    case Id:                                                                                                 \
        return fn(CqvPixelT<T, N, M> {});
        QV_FOR_EACH_DISPATCHED_PIXEL_TYPE(QV_DISPATCH_CASE)
#undef QV_DISPATCH_CASE
    default:
        return fallback;
    }
}

// fn(CqvBitmapT<P>*) with a bitmap of an id 0 to 9 cast to the typed class of its id;
// `fallback` for a null bitmap and for id 10, whose pixel types operations refuse.
template<class Bitmap, class R, class Fn>
R withIdTypedBitmap(Bitmap* bitmap, R fallback, Fn&& fn)
{
    static_assert(std::is_same<std::remove_const_t<Bitmap>, CqvBitmapBase>::value, "a CqvBitmapBase pointer");
    if (!bitmap) return fallback;
    return byPixelTypeId(bitmap->getPixelTypeId(), fallback, [&](auto pixel) {
        auto* typed = CqvBitmapT<decltype(pixel)>::castFrom(bitmap);
        return typed ? fn(typed) : fallback;
    });
}

// fn(source, output) with both bitmaps cast to the typed class of the source's id 0 to 9;
// `fallback` for a null bitmap, id 10 or an output of another pixel type.
template<class R, class Fn>
R withIdTypedPair(const CqvBitmapBase* source, CqvBitmapBase* output, R fallback, Fn&& fn)
{
    return withIdTypedBitmap(source, fallback, [&](auto* typed) {
        using Typed = std::remove_const_t<std::remove_pointer_t<decltype(typed)>>;
        Typed* out = Typed::castFrom(output);
        return out ? fn(typed, out) : fallback;
    });
}

// fn(CqvBitmapT<P>*) with the bitmap cast to its typed class. Ids 0 to 9 cast directly; a
// bitmap of id 10 is tried against the pixel types without an id of their own, one by one.
// `fallback` for a null bitmap or a type that matches none.
template<class Bitmap, class R, class Fn>
R withTypedBitmap(Bitmap* bitmap, R fallback, Fn&& fn)
{
    static_assert(std::is_same<std::remove_const_t<Bitmap>, CqvBitmapBase>::value, "a CqvBitmapBase pointer");
    if (!bitmap) return fallback;
    if (bitmap->getPixelTypeId() != qvPixelTypeIdOther) return withIdTypedBitmap(bitmap, fallback, fn);
#define QV_DISPATCH_TRY(T, N, M)                                                                             \
    if constexpr (CqvPixelT<T, N, M>::pixelTypeId == qvPixelTypeIdOther) {                                   \
        if (auto* typed = CqvBitmapT<CqvPixelT<T, N, M>>::castFrom(bitmap)) return fn(typed);                \
    }
    QV_FOR_EACH_PIXEL_TYPE(QV_DISPATCH_TRY)
#undef QV_DISPATCH_TRY
    return fallback;
}

// The entries of `bitmaps` whose type is the bitmap of P (linked views included), in their order;
// null entries and other types are left out.
template<class P>
std::vector<const CqvBitmapT<P>*> collectBitmapsOfType(const std::vector<const CqvBitmapBase*>& bitmaps)
{
    std::vector<const CqvBitmapT<P>*> typed;
    for (const CqvBitmapBase* bitmap : bitmaps)
        if (const CqvBitmapT<P>* t = CqvBitmapT<P>::castFrom(bitmap)) typed.push_back(t);
    return typed;
}
} // namespace NqvBitmapDispatch
