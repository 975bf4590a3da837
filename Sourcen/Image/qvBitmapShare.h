#pragma once

class CqvBitmapBase;

// Bitmaps that draw on one another's rows instead of copies of them (CqvBitmapT::shareRowsOf):
// what one writes the other holds, so both are only read from then on.
namespace NqvBitmapShare {
// A new bitmap, owned by the caller, with the bitmap's description (as createEmptyCopy gives it)
// on the bitmap's own rows. Null for a null bitmap, one without storage, a view, one with a
// border or one that has given rows back.
CqvBitmapBase* shareRows(const CqvBitmapBase* bitmap);
// The target draws on the source's rows from now on, keeping its own description (resolution,
// origin, profile): the whole of a source made for it, taken without a copy. False, nothing
// changed, unless both have the same pixel type, size and colour mode, the target no border and
// the source can share its rows (as above).
bool takeRows(CqvBitmapBase& target, const CqvBitmapBase& source);
} // namespace NqvBitmapShare
