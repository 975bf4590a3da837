#include "LightTable/qvDisplayPreparation.h"

#include "Base/qvSingleton.h"
#include "Filters/qvFilterCMS.h"
#include "Filters/qvFilterGamma.h"
#include "Filters/qvFilterTonaquist.h"
#include "Image/qvBitmapBase.h"
#include "Options/qvFilterOptions.h"

namespace NqvDisplayPreparation {

void prepareForDisplay(CqvBitmapBase* bitmap, const std::function<bool()>& cancelled)
{
    if (!bitmap || cancelled()) return;
    // Kind 3 is a raw negative scan; it carries its conversion parameters in its header.
    const int kind = bitmap->getHead().getMakerNoteImageKind();
    if (cancelled()) return;
    if (kind == 3)
        applyTonaquistToBitmap(bitmap);
    else
        applyGammaToBitmap(bitmap, CqvSingleton<CqvFilterOptions>::instance().getGamma(), 0.0);
    if (cancelled()) return;
    applyCmsToBitmap(bitmap, kind);
}

} // namespace NqvDisplayPreparation
