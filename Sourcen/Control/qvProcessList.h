#pragma once

#include "Base/qvParameterSet.h"
#include "Control/qvProcessItem.h"

#include <QtCore/QMetaType>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <list>
#include <utility>

class CqvFilterBase;

using CqvProcessList = std::list<CqvProcessItem>;
// One (filter type id, settings) pair per filter; the settings' "FilterName" is the control ID.
using CqvFilterSettingsList = std::list<std::pair<int, CqvParameterSet>>;
Q_DECLARE_METATYPE(CqvProcessList)
Q_DECLARE_METATYPE(CqvFilterSettingsList)

// Building and editing process lists on their own, before a control gets them: the fixed order
// of filters, the bitmap names between neighbouring items, and the groups of filters that come
// and go together. Only the first input and the first output of an item take part in linking.
namespace NqvProcessList {
// Position markers of findProcessItem: before the first item, or at the end.
constexpr const char beginMarker[] = "---begin---";
constexpr const char endMarker[] = "+++end+++";
constexpr const char dummyInputName[] = "DummyInputBitmap00";
constexpr const char filterNameKey[] = "FilterName";

// The 27 control IDs in the order in which filters stand in every process list.
QStringList getStandardFilterOrder();
// The ID before which a new filter goes in a list holding `existingIds`; "?" when the new ID is
// already there (logged) or has no place in the standard order, the end marker when no later
// filter of the order is present.
QString getInsertBeforeFilterID(const QString& newId, const QStringList& existingIds);

// control ID + "_OutputBitmap" + the index in two digits.
QString makeOutputName(unsigned index, const QString& controlId);
// "OutputBitmap00" for index 0, "undefined_OutputBitmap" for any other.
QString makeFinalOutputName(unsigned index);
// Reads the dummy input, writes makeOutputName(0, controlId).
CqvProcessItem makeDefaultProcessItem(const QString& controlId);

// The first item for the begin marker, end() for the end marker, else the first item with the
// ID, or end() when there is none.
CqvProcessList::iterator findProcessItem(const QString& controlId, CqvProcessList& list);
bool hasProcessItem(const QString& controlId, const CqvProcessList& list);
// Inserts a copy before findProcessItem(beforeId) and links it with its neighbours.
bool insertProcessItem(const CqvProcessItem& item, const QString& beforeId, CqvProcessList& list);

// Links two neighbouring positions (either may be end()); the same item twice makes it the
// list's first item.
void linkProcessItemsDefault(
    CqvProcessList::iterator previous, CqvProcessList::iterator next, CqvProcessList& list);
// The iQLR parts of the instance are linked as a group when either item is one of them.
void relinkNeighbours(CqvProcessList::iterator previous, CqvProcessList::iterator next, CqvProcessList& list);
// Parts 1, 3 and 4 of the instance all read the output of the item before part 1; part 4 feeds
// the item after it. Nothing is linked unless the three stand together in this order; the result
// says whether they did.
bool relinkIQLRGroup(int instance, CqvProcessList& list);
// relinkNeighbours over (first, first), every pair of neighbours and (last, end).
void relinkProcessList(CqvProcessList& list);

// Removes the items from the first ID through the last ID and closes the gap. Nothing happens
// when the first ID is not found.
void removeProcessItemRange(const QString& firstId, const QString& lastId, CqvProcessList& list);
// The IDs that are inserted and removed together with the ID (the ID first).
QStringList getFilterGroup(const QString& controlId);
void removeFilterGroupFromProcessList(const QString& controlId, CqvProcessList& list);
void removeFilterGroupFromFilterList(const QString& controlId, CqvFilterSettingsList& filters);
void removeFilterGroup(const QString& controlId, CqvProcessList& list, CqvFilterSettingsList& filters);
void removeFiltersByPrefix(const QString& prefix, CqvProcessList& list, CqvFilterSettingsList& filters);
void removeDetailFilters(
    CqvProcessList& list, CqvFilterSettingsList& filters, bool withCloneTool, bool withSharpening);
// Removes the ID's item and every item after it, with their filter-list entries.
void truncateProcessLists(const QString& controlId, CqvProcessList& list, CqvFilterSettingsList& filters);

CqvParameterSet getFilterSettingsFromList(const QString& controlId, const CqvFilterSettingsList& filters);
bool setFilterSettingsInList(
    const QString& controlId, CqvFilterSettingsList& filters, const CqvParameterSet& settings);
// A new filter (the caller owns it) from the entry whose "FilterName" is the ID, with its
// settings and no cancel flag; null when there is no entry or no such filter class.
CqvFilterBase* createFilterFromList(const QString& controlId, const CqvFilterSettingsList& filters);

// Filters whose items may read more bitmaps than they write.
bool isMultiInputFilter(const QString& controlId);
bool isColourBaseFilter(const QString& controlId);
// Whether the filter of the ID belongs in a thumbnail chain; false when none can be made.
bool filterAppliesToThumbnails(const QString& controlId);

// No input name occurs twice among all items' inputs, nor an output name among all outputs.
bool haveUniqueBitmapNames(const CqvProcessList& list);
// Every item reads the previous item's first output, starting at "InputBitmap00" and ending at
// "OutputBitmap00". An empty list passes.
bool isSingleChain(const CqvProcessList& list);
} // namespace NqvProcessList
