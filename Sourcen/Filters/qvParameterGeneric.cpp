/*
 * Moves the general scan values between their fields and a parameter set under six fixed keys, and
 * compares two such records. The checking load runs the plain one first, so both read the same
 * keys that the save writes.
 */
#include "Filters/qvParameterGeneric.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"

void CqvParameterGeneric::loadPlainFromParameterSet(const CqvParameterSet& set)
{
    set.getValue("General_ScannerID", scannerId);
    set.getValue("General_HdrMode", hdrMode);
    set.getValue("General_NegativeMode", negativeMode);
    set.getValue("General_KodachromeMode", kodachromeMode);
    set.getValue("Internal_ResolutionDPI", resolutionDpi);
    set.getValue("General_CreatorVersion", creatorVersion);
}

void CqvParameterGeneric::loadFromParameterSet(const CqvParameterSet& set)
{
    loadPlainFromParameterSet(set);
    // The contradiction is only logged; both flags keep their values.
    if (negativeMode && kodachromeMode)
        qvDebug("CqvParameterGeneric::loadFromParameterSet() Both negative- and kodachrome-flags are set to true.");
    // The field's initial 0 and negative values become 1 here, while the plain load lets them
    // through.
    if (resolutionDpi < 1) resolutionDpi = 1;
}

void CqvParameterGeneric::saveToParameterSet(CqvParameterSet& set) const
{
    set.setValue("General_ScannerID", scannerId);
    set.setValue("General_HdrMode", hdrMode);
    set.setValue("General_NegativeMode", negativeMode);
    set.setValue("General_KodachromeMode", kodachromeMode);
    set.setValue("Internal_ResolutionDPI", resolutionDpi);
    set.setValue("General_CreatorVersion", creatorVersion);
}

bool CqvParameterGeneric::operator==(const CqvParameterGeneric& o) const
{
    // The versions are compared by their text.
    return scannerId == o.scannerId && hdrMode == o.hdrMode && negativeMode == o.negativeMode
        && kodachromeMode == o.kodachromeMode && resolutionDpi == o.resolutionDpi
        && creatorVersion.toQString() == o.creatorVersion.toQString();
}
