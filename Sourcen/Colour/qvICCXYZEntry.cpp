/*
 * Stores an XYZ triple as fixed-point numbers at bytes 8, 12 and 16, from doubles or from file
 * data.
 */
#include "Colour/qvICCXYZEntry.h"

#include "Image/qvSampleCast.h"
#include "Platform/qvIcm.h"

#include <limits>

CqvICCXYZEntry::CqvICCXYZEntry(const double* xyz, double scale)
{
    if (!xyz || !allocate(20)) return;
    if (scale == 0.0) scale = 1.0;
    set32(0, NqvIcm::signature("XYZ "));
    // 0.9642 at scale 1 gives 63189.8 + 0.5, stored as 63190; 96.42 at scale 100 gives the same.
    for (int k = 0; k < 3; ++k)
        set32(8 + 4 * k,
            quint32(NqvSample::truncateSaturated<qint32>(xyz[k] * 65536.0 / scale + 0.5,
                double(std::numeric_limits<qint32>::lowest()), double(std::numeric_limits<qint32>::max()))));
}

CqvICCEntry* CqvICCXYZEntry::clone() const
{
    return new CqvICCXYZEntry(*this);
}

void CqvICCXYZEntry::swapFields(uchar* block) const
{
    // Touches offsets 0, 8, 12 and 16; bytes 4 to 7 are skipped.
    for (int k = 0; k < 4; ++k) swap32(block + (k == 0 ? 0 : 4 + 4 * k));
}

CqvICCXYZEntry* CqvICCXYZEntry::read(const uchar* bytes, qint64 available, const char** reason)
{
    if (available < 20) {
        *reason = "fewer than 20 bytes";
        return nullptr;
    }
    // Zeros that only get the block allocated and typed; the file's numbers then replace them
    // without any rounding.
    const double unit[3] = {0, 0, 0};
    auto* entry = new CqvICCXYZEntry(unit, 1.0);
    if (entry->isNull()) {
        *reason = "out of memory";
        delete entry;
        return nullptr;
    }
    for (int k = 0; k < 3; ++k) entry->set32(8 + 4 * k, big32(bytes + 8 + 4 * k));
    return entry;
}
