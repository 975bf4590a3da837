/*
 * Finds the concrete pixel type behind base-class bitmaps, then has CqvBitmapT::shareRowsOf point
 * one bitmap's storage handle at the other's rows, so no pixel is copied.
 */
#include "Image/qvBitmapShare.h"

#include "Image/qvBitmapDispatch.h"

#include <memory>
#include <type_traits>

CqvBitmapBase* NqvBitmapShare::shareRows(const CqvBitmapBase* bitmap)
{
    return NqvBitmapDispatch::withTypedBitmap(bitmap, static_cast<CqvBitmapBase*>(nullptr),
        [](const auto* typed) -> CqvBitmapBase* {
            using Typed = std::remove_const_t<std::remove_pointer_t<decltype(typed)>>;
            std::unique_ptr<CqvBitmapBase> copy(typed->createEmptyCopy());
            Typed* shared = Typed::castFrom(copy.get());
            // On refusal the unique_ptr deletes the empty copy; only a copy that holds the rows is
            // released to the caller.
            if (!shared || !shared->shareRowsOf(*typed)) return nullptr;
            return copy.release();
        });
}

bool NqvBitmapShare::takeRows(CqvBitmapBase& target, const CqvBitmapBase& source)
{
    // Compared here because shareRowsOf checks only the source and would overwrite the target's
    // size, colour mode and filter radius.
    if (target.getSize() != source.getSize() || target.getColorMode() != source.getColorMode()
        || target.getFilterRadius() != 0)
        return false;
    return NqvBitmapDispatch::withIdTypedPair(&source, &target, false,
        [](const auto* from, auto* to) { return to->shareRowsOf(*from); });
}
