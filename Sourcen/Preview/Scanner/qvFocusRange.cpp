/*
 * Reads a scanner's focus range from a parameter set and then overrides it for the scanner ids
 * listed in the switch; an id that is not listed keeps what was read.
 */
#include "Preview/Scanner/qvFocusRange.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"

void NqvFocusRange::validate(int scannerId, double& minFocus, double& maxFocus)
{
    switch (scannerId) {
    case 525928:
    case 534289:
    case 535289:
    case 535290:
        minFocus = 34.0;
        maxFocus = 184.0;
        break;
    case 525968:
        // The two ends are checked and logged separately: 64 and 89 pass silently, while 0 and 89
        // change and log only the minimum.
        if (minFocus != 64.0) {
            minFocus = 64.0;
            qvDebug("GqvParam_Warning: CqvPreviewManager::validateFocusValues() error: GqvParam_MinFocusVal input "
                    "not valid!");
        }
        if (maxFocus != 89.0) {
            maxFocus = 89.0;
            qvDebug("GqvParam_Warning: CqvPreviewManager::validateFocusValues() error: GqvParam_MaxFocusVal input "
                    "not valid!");
        }
        break;
    // Only the lower end is forced here; the maximum stays as it was passed in.
    case 2956320: minFocus = 1.0; break;
    case 4197194:
    case 4197196:
        minFocus = -170.0;
        maxFocus = 170.0;
        break;
    default: break;
    }
}

void NqvFocusRange::read(const CqvParameterSet& set, int scannerId, double& minFocus, double& maxFocus)
{
    minFocus = 0.0;
    maxFocus = 0.0;
    set.getValue("MinFocusVal", minFocus);
    set.getValue("MaxFocusVal", maxFocus);
    validate(scannerId, minFocus, maxFocus);
}
