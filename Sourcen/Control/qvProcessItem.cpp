/*
 * Holds one filter step of a process list and converts whole process and filter lists to and from
 * XML elements. The writers add one element per entry under a parent; the readers look for the
 * same element names and build a fresh entry for each match. Image names lose their "_Keep" marker
 * on the way in, not on the way out, so a marked name that was written comes back unmarked.
 */
#include "Control/qvProcessItem.h"

#include "Base/qvParameterSet.h"
#include "Base/qvXmlElement.h"

#include <cmath>
#include <limits>

namespace {
std::list<CqvQString> namesWithoutKeep(const std::list<CqvQString>& names)
{
    std::list<CqvQString> result;
    for (const CqvQString& name : names) {
        // Four characters are tested but five are cut, to take the underscore along: "Work_Keep"
        // has nine, so left(4) gives "Work". For a bare "Keep" the max turns -1 into 0 and the
        // name becomes empty.
        if (name.right(4) == "Keep")
            result.push_back(name.left(std::max(0, name.length() - 5)));
        else
            result.push_back(name);
    }
    return result;
}

// The stored id is a double; one outside the range of a 32-bit code is no type id.
int typeIdFromNumber(double number)
{
    // NaN would slip through both range tests, hence the separate finite test. The bounds lie one
    // beyond the limits so that fractions truncating into range still pass, such as 4294967295.5.
    if (!std::isfinite(number) || number <= double(std::numeric_limits<qint32>::min()) - 1.0
        || number >= double(std::numeric_limits<quint32>::max()) + 1.0)
        return 0;
    // Going through qint64 and quint32 makes the signed and unsigned spellings of one code meet:
    // -1 and 4294967295 both give the int -1.
    return int(quint32(qint64(number)));
}

void writeNames(CqvXmlElement& parent, const char* name, const std::list<CqvQString>& names)
{
    CqvXmlElement* list = parent.addChild(name);
    for (const CqvQString& item : names) list->addChildWithText("ListItem", item);
}

std::list<CqvQString> readNames(const CqvXmlElement& list)
{
    std::list<CqvQString> names;
    for (const CqvXmlElement* child : list.getChildren()) {
        if (child->getName() != "ListItem") continue;
        CqvQString name;
        child->getText(name);
        // An entry is added per ListItem, with or without text, so the names after it keep their
        // positions.
        names.push_back(name);
    }
    return names;
}
} // namespace

CqvProcessItem::~CqvProcessItem() = default;

void CqvProcessItem::clear()
{
    m_controlId.clear();
    m_inputImages.clear();
    m_outputImages.clear();
}

bool CqvProcessItem::operator==(const CqvProcessItem& other) const
{
    return m_controlId == other.m_controlId && m_inputImages == other.m_inputImages
        && m_outputImages == other.m_outputImages;
}

void CqvProcessItem::setInputImages(const std::list<CqvQString>& names, bool stripKeep)
{
    m_inputImages = stripKeep ? namesWithoutKeep(names) : names;
}

void CqvProcessItem::setOutputImages(const std::list<CqvQString>& names, bool stripKeep)
{
    m_outputImages = stripKeep ? namesWithoutKeep(names) : names;
}

// Ids go out signed and with six decimals, 5 as "5.000000"; typeIdFromNumber accepts negative ones
// on the way back.
void CqvProcessItem::writeFilterList(
    CqvXmlElement& parent, const std::list<std::pair<int, CqvParameterSet>>& filters)
{
    for (const auto& filter : filters) {
        CqvXmlElement* element = parent.addChild("Filter");
        // The id goes out as the number of its code, which readers of older files expect.
        element->addChildWithText("CoreFilterID", QString::asprintf("%f", double(filter.first)));
        element->addChild("FilterSettings")->addParameterChildren(filter.second);
    }
}

void CqvProcessItem::readFilterList(
    const CqvXmlElement& parent, std::list<std::pair<int, CqvParameterSet>>& filters)
{
    for (const CqvXmlElement* element : parent.getChildren()) {
        if (element->getName() != "Filter") continue;
        // Declared inside the loop so that nothing carries over from the previous Filter element.
        // With several CoreFilterID children the last one that has text decides.
        int typeId = 0;
        CqvParameterSet settings;
        for (const CqvXmlElement* child : element->getChildren()) {
            if (child->getName() == "CoreFilterID") {
                if (child->hasText()) typeId = typeIdFromNumber(child->getNumber());
            } else if (child->getName() == "FilterSettings") {
                child->readParameterChildren(settings);
            }
        }
        filters.emplace_back(typeId, settings);
    }
}

void CqvProcessItem::writeProcessList(CqvXmlElement& parent, const std::list<CqvProcessItem>& items)
{
    for (const CqvProcessItem& item : items) {
        CqvXmlElement* element = parent.addChild("ProcessItem");
        writeNames(*element, "InputImages", item.m_inputImages);
        writeNames(*element, "OutputImages", item.m_outputImages);
        element->addChildWithText("FilterName", item.m_controlId);
    }
}

void CqvProcessItem::readProcessList(const CqvXmlElement& parent, std::list<CqvProcessItem>& items)
{
    for (const CqvXmlElement* element : parent.getChildren()) {
        if (element->getName() != "ProcessItem") continue;
        CqvProcessItem item;
        for (const CqvXmlElement* child : element->getChildren()) {
            if (child->getName() == "InputImages")
                item.setInputImages(readNames(*child), true);
            else if (child->getName() == "OutputImages")
                item.setOutputImages(readNames(*child), true);
            else if (child->getName() == "FilterName")
                child->getText(item.m_controlId);
        }
        items.push_back(item);
    }
}

QStringList CqvProcessItem::readNameList(const CqvXmlElement& list)
{
    QStringList names;
    for (const CqvQString& name : readNames(list)) names << name.toQString();
    return names;
}
