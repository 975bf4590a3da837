#pragma once

#include "Base/qvXml.h"

#include <QtCore/QString>

#include <map>
#include <memory>

class CqvMaskBase;
class CqvXmlElement;

// What one mask document may hold. Mask documents come from the mask file and from the XMP
// of outside images, so a crafted one must not make the program allocate without bound.
struct SqvMaskReadLimits
{
    static constexpr int kMaximumMasks = 1000;
    // Points, anchors and stroke points of all masks of one document together.
    static constexpr qint64 kMaximumPoints = 1000000;
    static constexpr int kMaximumIdCharacters = 1024;
    // XMP text longer than this is not parsed at all.
    static constexpr int kMaximumXmpCharacters = 16 * 1024 * 1024;

    // Left for the masks still to come; a kind's reader takes its points off.
    qint64 pointsLeft = kMaximumPoints;
    // Set by a kind's reader that refuses its element.
    QString error;
};

// Reads one type element into a new mask owned by the caller; null with `limits.error` set when
// the element breaks a limit or holds a coordinate that is not finite.
using MaskReader = CqvMaskBase* (*)(const CqvXmlElement& typeElement, SqvMaskReadLimits& limits);

// The document of the mask list: root "Masks" with one "MaskList" of "Mask" elements. The kinds
// register their readers by type-element name, so the list reads kinds of higher folders (the
// clone brush) without including them.
class CqvXmlMaskList : public CqvXml
{
public:
    using Map = std::map<QString, std::shared_ptr<CqvMaskBase>>;

    // The kind's reader for "Mask" children named elementName; a later registration replaces
    // an earlier one. Called at library load, before any document is read.
    static void registerMaskKind(const QString& elementName, MaskReader reader);

    // Fills the map from the document; a mask breaking a limit is left out with one log line.
    // Defect markers are read only with the flag (from the mask file, never from an image's
    // XMP) and only under their two fixed IDs.
    void readMasks(Map& masks, bool withDefectMarkers = false);
    // Rebuilds the document from the map; defect markers keep their content only with the flag.
    void writeMasks(const Map& masks, bool includeDefectMarkers);
};
