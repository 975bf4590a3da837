#pragma once

#include "Base/qvQString.h"

#include <QtCore/QStringList>

#include <list>
#include <utility>

class CqvParameterSet;
class CqvXmlElement;

// One step of a process list: the control ID of the filter it runs and the names of the
// bitmaps the filter reads and writes (the first of each is the main one).
//
// A process list travels with its filter list, one (filter type id, filter settings) pair per
// filter, whose settings hold "FilterName" = the control ID. Both are stored in frame
// settings, sessions and processing presets as "ProcessItem" and "Filter" elements, which the
// static members below read and write.
class CqvProcessItem
{
public:
    CqvProcessItem() = default;
    CqvProcessItem(const CqvProcessItem&) = default;
    CqvProcessItem& operator=(const CqvProcessItem&) = default;
    virtual ~CqvProcessItem();
    virtual void clear();

    bool operator==(const CqvProcessItem& other) const;
    bool operator!=(const CqvProcessItem& other) const { return !(*this == other); }

    const CqvQString& getControlId() const { return m_controlId; }
    void setControlId(const CqvQString& controlId) { m_controlId = controlId; }
    const std::list<CqvQString>& getInputImages() const { return m_inputImages; }
    const std::list<CqvQString>& getOutputImages() const { return m_outputImages; }
    // With `stripKeep` a name ending in "Keep" loses its last five characters (the "_Keep"
    // marker of a bitmap that a step must not overwrite).
    void setInputImages(const std::list<CqvQString>& names, bool stripKeep);
    void setOutputImages(const std::list<CqvQString>& names, bool stripKeep);

    // Appends one element per entry to the parent. The readers append to the list (they do
    // not empty it first), skip other elements and never fail: missing parts stay empty, a
    // missing type id is 0.
    static void writeFilterList(
        CqvXmlElement& parent, const std::list<std::pair<int, CqvParameterSet>>& filters);
    static void readFilterList(
        const CqvXmlElement& parent, std::list<std::pair<int, CqvParameterSet>>& filters);
    static void writeProcessList(CqvXmlElement& parent, const std::list<CqvProcessItem>& items);
    static void readProcessList(const CqvXmlElement& parent, std::list<CqvProcessItem>& items);
    // The texts of a list element's "ListItem" children, in order (a stored black list).
    static QStringList readNameList(const CqvXmlElement& list);

private:
    CqvQString m_controlId;
    std::list<CqvQString> m_inputImages;
    std::list<CqvQString> m_outputImages;
};
