// The colour-profile entries of a parameter set, apart from the rest so that code which only
// handles settings text does not pull in the colour-management layer.
#include "qvParameterSet.h"

#include "Colour/qvProfileICM2.h"

void CqvParameterSet::setValue(const std::string& key, const CqvProfileBase& profile)
{
    setRaw(key, profile.isFileProfile() ? CqvQString(profile.getFilePath()) : CqvQString());
}

void CqvParameterSet::getProfile(const std::string& key, CqvProfileBase& profile) const
{
    const CqvQString* v = find(key);
    if (!v) return;
    CqvProfileICM2 stored;
    stored.setFile(v->toQString(), false);
    profile = stored;
}
