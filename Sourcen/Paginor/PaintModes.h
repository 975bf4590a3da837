#pragma once

class QPainter;

namespace paginor {

// Source composition where the engine has Porter-Duff modes; the PDF printer has none and
// draws over the white sheet anyway.
void setSourceComposition(QPainter* painter);

} // namespace paginor
