/*
 * Fills the shared filter list with one factory per filter type and gives the thumbnail code its
 * tone step. The work hangs on the initializer of the constant at the end, so it runs during
 * static initialization and no caller has to start it.
 */
#include "Control/qvFilterList.h"
#include "Control/qvFilterTypeId.h"
#include "Control/qvThumbnailTone.h"
#include "Filters/qvFilterAlignment.h"
#include "Filters/qvFilterCMS.h"
#include "Filters/qvFilterCameraRaw.h"
#include "Filters/qvFilterCloneTool.h"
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
#include "Filters/qvFilterTonaquist.h"
#include "Filters/qvFilterUSM.h"

// The filter list sits below the filters, so the filters hand their factories down: this
// registers them when the library is loaded, in the order of EqvFilterTypeId.
namespace {
bool registerFilters()
{
    // Each line ties a class to the id it is looked up by. CqvFilterRotation::getTypeId returns
    // the id registered here for that class, so the two have to change together.
    CqvFilterList& list = CqvSingleton<CqvFilterList>::instance();
    list.registerFilter<CqvFilterCMS>(EqvFilterTypeId_CMS);
    list.registerFilter<CqvFilterFlat>(EqvFilterTypeId_Flat);
    list.registerFilter<CqvFilterGradation>(EqvFilterTypeId_Gradation);
    list.registerFilter<CqvFilterRotation>(EqvFilterTypeId_Rotation);
    list.registerFilter<CqvFilterSaturation>(EqvFilterTypeId_Saturation);
    list.registerFilter<CqvFilterCameraRaw>(EqvFilterTypeId_CameraRaw);
    list.registerFilter<CqvFilterUSM>(EqvFilterTypeId_USM);
    list.registerFilter<CqvFilterPLIX>(EqvFilterTypeId_PLIX);
    list.registerFilter<CqvFilterTORM>(EqvFilterTypeId_TORM);
    list.registerFilter<CqvFilterDescreening>(EqvFilterTypeId_Descreening);
    list.registerFilter<CqvFilterScale>(EqvFilterTypeId_Scale);
    list.registerFilter<CqvFilterGamma>(EqvFilterTypeId_Gamma);
    list.registerFilter<CqvFilterIQLR1>(EqvFilterTypeId_IQLR1);
    list.registerFilter<CqvFilterIQLR2>(EqvFilterTypeId_IQLR2);
    list.registerFilter<CqvFilterIQLR3>(EqvFilterTypeId_IQLR3);
    list.registerFilter<CqvFilterIQLR4>(EqvFilterTypeId_IQLR4);
    list.registerFilter<CqvFilterMarkErrors>(EqvFilterTypeId_MarkErrors);
    list.registerFilter<CqvFilterQLR>(EqvFilterTypeId_QLR);
    list.registerFilter<CqvFilterSCC>(EqvFilterTypeId_SCC);
    list.registerFilter<CqvFilterMZWR>(EqvFilterTypeId_MZWR);
    list.registerFilter<CqvFilterTonaquist>(EqvFilterTypeId_Tonaquist);
    list.registerFilter<CqvFilterAlignment>(EqvFilterTypeId_Alignment);
    list.registerFilter<CqvFilterCloneTool>(EqvFilterTypeId_CloneTool);
    // This is a plain function rather than a filter, but it is handed down in the same way.
    NqvThumbnailTone::setStep(&toneThumbnailForDisplay);
    // The result carries no information; a value is needed only so that an initializer can make
    // the call.
    return true;
}

// Removing this constant would leave the list unfilled, although nothing here reads it. It has
// internal linkage, so no other source file can refer to it; a linker may therefore drop this
// object file from a static library, and the registration with it.
const bool filtersRegistered = registerFilters();
} // namespace
