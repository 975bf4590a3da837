/*
 * Converts between the XML document of masks and a map from mask ID to mask. Reading finds the
 * element that names a mask's kind, looks up the reader registered for that name and lets it build
 * the mask, while one limits object is carried through the whole document. Writing goes the other
 * way and lets each mask fill its own type element. The registry of readers is shared by the whole
 * process and guarded by a mutex, and a kind has to be registered before a document that uses it
 * is read.
 */
#include "Masks/qvXmlMaskList.h"

#include "Base/qvLogFile.h"
#include "Base/qvLogText.h"
#include "Base/qvXmlElement.h"
#include "Masks/qvMaskBase.h"

#include <QtCore/QMutex>
#include <cmath>
#include <QtCore/QMutexLocker>

namespace {
struct SqvMaskKinds
{
    QMutex mutex;
    std::map<QString, MaskReader> readers;
};

// The registry is created on first use, so a kind can register while libraries are still loading,
// whatever the order of their static objects.
SqvMaskKinds& maskKinds()
{
    static SqvMaskKinds kinds;
    return kinds;
}

// Null for a kind that nobody registered. The function pointer is copied out, so the lock is no
// longer held when the reader runs.
MaskReader readerFor(const QString& elementName)
{
    SqvMaskKinds& kinds = maskKinds();
    QMutexLocker locker(&kinds.mutex);
    const auto it = kinds.readers.find(elementName);
    return it == kinds.readers.end() ? nullptr : it->second;
}

// These names have to agree with those of typeElementName, or a written mask would be skipped on
// reading.
bool isTypeElementName(const QString& name)
{
    return name == QLatin1String("MaskPolygon") || name == QLatin1String("MaskPath")
        || name == QLatin1String("MaskCloneBrush") || name == QLatin1String("MaskDefectMarker");
}

// Null makes writeMasks leave out the type element; such a mask keeps its ID and flags in the
// document, but readMasks skips it.
const char* typeElementName(int maskType, bool includeDefectMarkers)
{
    switch (maskType) {
    case EqvMaskType_Polygon: return "MaskPolygon";
    case EqvMaskType_Path: return "MaskPath";
    case EqvMaskType_CloneBrush: return "MaskCloneBrush";
    case EqvMaskType_DefectMarker: return includeDefectMarkers ? "MaskDefectMarker" : nullptr;
    default: return nullptr;
    }
}

bool isDefectMarkerId(const QString& id)
{
    return id == QLatin1String("_qvQLR_ErrorMarker_9513574682") || id == QLatin1String("_qvIQLR_ErrorRubber_9513574682");
}

bool hasControlCharacter(const QString& text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control) return true;
    return false;
}
} // namespace

void CqvXmlMaskList::registerMaskKind(const QString& elementName, MaskReader reader)
{
    SqvMaskKinds& kinds = maskKinds();
    QMutexLocker locker(&kinds.mutex);
    kinds.readers[elementName] = reader;
}

// The map is not cleared: masks already in it stay unless the document holds the same ID.
void CqvXmlMaskList::readMasks(Map& masks, bool withDefectMarkers)
{
    const CqvXmlElement& root = getRoot();
    if (root.getName().toQString() != QLatin1String("Masks")) return;
    // Declared outside the loops so that the point budget covers all lists of the document
    // together.
    SqvMaskReadLimits limits;
    int read = 0;
    for (const CqvXmlElement* list : root.getChildren()) {
        if (list->getName().toQString() != QLatin1String("MaskList")) continue;
        for (const CqvXmlElement* element : list->getChildren()) {
            if (element->getName().toQString() != QLatin1String("Mask")) continue;
            QString id;
            bool inverted = false;
            int availability = 0;
            const CqvXmlElement* typeElement = nullptr;
            // The children are gathered first because the ID may follow the type element. Of
            // several IDs the last one with text counts, of several type elements the first.
            for (const CqvXmlElement* child : element->getChildren()) {
                const QString name = child->getName().toQString();
                if (name == QLatin1String("ID")) {
                    if (child->hasText()) id = child->getTextValue().toQString();
                } else if (name == QLatin1String("isInvers")) {
                    if (child->hasText()) inverted = child->getNumber() != 0.0;
                } else if (name == QLatin1String("maskAvailability")) {
                    // Truncated towards zero; a value beyond int (or not finite) counts as none.
                    const double value = child->getNumber();
                    if (child->hasText() && std::isfinite(value) && value > -2e9 && value < 2e9)
                        availability = int(value);
                } else if (!typeElement && isTypeElementName(name)) {
                    typeElement = child;
                }
            }
            if (!typeElement) continue;
            // Counts the masks read so far, not the elements seen, so masks left out do not use up
            // the number. The loop goes on in order to log each further mask.
            if (read >= SqvMaskReadLimits::kMaximumMasks) {
                qvDebug(QStringLiteral("CqvXmlMaskList::readMasks : mask %1 left out: more than %2 masks")
                            .arg(NqvLogText::quoted(id))
                            .arg(SqvMaskReadLimits::kMaximumMasks));
                continue;
            }
            // An empty ID passes this test and is stored under the empty key, which writeMasks
            // later leaves out.
            if (id.size() > SqvMaskReadLimits::kMaximumIdCharacters || hasControlCharacter(id)) {
                qvDebug(QStringLiteral("CqvXmlMaskList::readMasks : mask %1 left out: the ID is longer than %2 "
                                       "characters or holds control characters")
                            .arg(NqvLogText::quoted(id))
                            .arg(SqvMaskReadLimits::kMaximumIdCharacters));
                continue;
            }
            const QString typeName = typeElement->getName().toQString();
            if (typeName == QLatin1String("MaskDefectMarker") && !(withDefectMarkers && isDefectMarkerId(id))) {
                qvDebug(QStringLiteral("CqvXmlMaskList::readMasks : defect marker %1 left out: markers are read "
                                       "only from the mask file and only under their own IDs")
                            .arg(NqvLogText::quoted(id)));
                continue;
            }
            const MaskReader reader = readerFor(typeName);
            if (!reader) continue;
            // Without this, the log line of a refused mask could show the reason of an earlier
            // one.
            limits.error.clear();
            // A mask left out gives its points back to the masks after it.
            const qint64 pointsBefore = limits.pointsLeft;
            std::unique_ptr<CqvMaskBase> mask(reader(*typeElement, limits));
            if (!mask) {
                limits.pointsLeft = pointsBefore;
                qvDebug(QStringLiteral("CqvXmlMaskList::readMasks : mask %1 left out: %2")
                            .arg(NqvLogText::quoted(id), limits.error));
                continue;
            }
            ++read;
            // This flips the state instead of setting it, so it relies on the reader returning a
            // mask that is not inverted.
            if (inverted) mask->toggleInverted();
            // A negative number leaves the availability that the reader gave the mask; a missing
            // element sets 0.
            if (availability >= 0) mask->setMaskAvailability(availability);
            // With a repeated ID the later mask replaces the earlier one, though both were
            // counted.
            masks[id] = std::shared_ptr<CqvMaskBase>(mask.release());
        }
    }
}

void CqvXmlMaskList::writeMasks(const Map& masks, bool includeDefectMarkers)
{
    CqvXmlElement& root = getRoot();
    root.setName(CqvQString("Masks"));
    CqvXmlElement* list = root.addChild(CqvQString("MaskList"));
    for (const auto& entry : masks) {
        if (entry.first.isEmpty() || !entry.second) continue;
        const CqvMaskBase& mask = *entry.second;
        CqvXmlElement* element = list->addChild(CqvQString("Mask"));
        element->addChildWithText(CqvQString("ID"), CqvQString(entry.first));
        element->addChild(CqvQString("isInvers"))->setTextBool(mask.isInverted());
        // Written with six decimals, so 3 becomes "3.000000", which readMasks truncates back to 3.
        element->addChildWithText(CqvQString("maskAvailability"),
            CqvQString(QString::asprintf("%f", double(mask.getMaskAvailability()))));
        if (const char* typeName = typeElementName(mask.maskType(), includeDefectMarkers))
            mask.writeXml(*element->addChild(CqvQString(typeName)));
    }
}
