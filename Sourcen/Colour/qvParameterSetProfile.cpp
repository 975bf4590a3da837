// The colour-profile entries of a parameter set live with the profile classes they read and
// write: the parameter set itself sits below the colour layer and cannot know them.
#include "Base/qvParameterSet.h"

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
