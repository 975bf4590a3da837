/*
 * Copies source records field by field, since the uniquely owned bitmap rules out a default copy,
 * and derives an image's area from its far corner. A new field must be added to both the copy
 * constructor and the assignment.
 */
#include "Jobs/qvSourceInfo.h"

#include "Image/qvBitmapBase.h"

// Defined here, where the full bitmap type is known, because the unique_ptr needs it for deletion.
SqvSourceInfo::SqvSourceInfo() = default;
SqvSourceInfo::~SqvSourceInfo() = default;

SqvSourceInfo::SqvSourceInfo(const SqvSourceInfo& other)
    : path(other.path)
    , key(other.key)
    , previewXmlPath(other.previewXmlPath)
    , area(other.area)
    , head(other.head)
    , rotation(other.rotation)
    , mirrored(other.mirrored)
    , inputProfilePath(other.inputProfilePath)
    , kodachromeProfilePath(other.kodachromeProfilePath)
    , maximumIQLROffset(other.maximumIQLROffset)
{
}

SqvSourceInfo& SqvSourceInfo::operator=(const SqvSourceInfo& other)
{
    // Without this check, self-assignment would drop the record's own bitmap below.
    if (this == &other) return *this;
    path = other.path;
    key = other.key;
    previewXmlPath = other.previewXmlPath;
    // The bitmap stays with the record that loaded it.
    bitmap.reset();
    area = other.area;
    head = other.head;
    rotation = other.rotation;
    mirrored = other.mirrored;
    inputProfilePath = other.inputProfilePath;
    kodachromeProfilePath = other.kodachromeProfilePath;
    maximumIQLROffset = other.maximumIQLROffset;
    return *this;
}

CqvRectD SqvSourceInfo::normalisedArea(const CqvPointD& corner)
{
    // A corner of (-30, 40) gives left -30, right 0, top 0, bottom 40.
    const double left = corner.x < 0.0 ? corner.x : 0.0;
    const double right = corner.x < 0.0 ? 0.0 : corner.x;
    const double top = corner.y < 0.0 ? corner.y : 0.0;
    const double bottom = corner.y < 0.0 ? 0.0 : corner.y;
    return CqvRectD(left, top, right, bottom);
}
