/*
 * Keeps the dialogs' state records and the names of the open dialogs, and converts the records to
 * and from XML. Reading starts each record from fixed values and overwrites the fields whose
 * elements are present, so an incomplete record still yields a state; writing puts out every
 * field. Edges travel as decimal text, are clamped when read and put in ascending order when
 * written. The open-dialog names take no part in the conversion.
 */
#include "Options/qvDockWidgetStates.h"

#include "Base/qvXmlElement.h"

#include <algorithm>
#include <cmath>

namespace {
// Reader and writer share these names, so renaming one also stops the value from being found in
// files already saved.
const char* const kDialogItem = "DialogItem";
const char* const kName = "Name";
const char* const kCanBeActivated = "CanBeActivated";
const char* const kExpanded = "Expanded";
const char* const kClosable = "Closable";
const char* const kDefaultMode = "DefaultMode";
const char* const kFloating = "Floating";
const char* const kGeometry = "Geometry";
const char* const kLeft = "left";
const char* const kRight = "right";
const char* const kTop = "top";
const char* const kBottom = "bottom";

// Edges of a crafted file may be anything a double holds. Kept within half the int range, so
// that QRect's width and height (right - left + 1) cannot overflow either.
constexpr double kEdgeLimit = 1073741823.0;

// NaN is sorted out first because it would pass through the clamp unchanged, and its conversion to
// int is undefined. Infinities end at the limit; 12.9 becomes 12 and -12.9 becomes -12.
int edgeFromNumber(double value)
{
    if (std::isnan(value)) return 0;
    return int(std::trunc(std::clamp(value, -kEdgeLimit, kEdgeLimit)));
}

// An element without text leaves the flag as it came in, so the record's starting value survives.
// readEdge() does the same for an edge.
void readFlag(const CqvXmlElement& element, bool& flag)
{
    // The XML layer reads "TRUE..." as 1 and other text as a number; NaN is not zero either.
    if (element.hasText()) flag = element.getNumber() != 0.0;
}

void readEdge(const CqvXmlElement& element, int& edge)
{
    if (element.hasText()) edge = edgeFromNumber(element.getNumber());
}

SqvDialogItemState readDialogItem(const CqvXmlElement& item)
{
    SqvDialogItemState state(QString(), false, false, true, false, false, QRect());
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // Children may come in any order and unknown ones are passed over. If a name occurs twice, the
    // later value wins.
    for (const CqvXmlElement* child : item.getChildren()) {
        const CqvQString& name = child->getName();
        if (name == kName) {
            state.name = child->getTextValue().toQString();
        } else if (name == kCanBeActivated) {
            readFlag(*child, state.canBeActivated);
        } else if (name == kExpanded) {
            readFlag(*child, state.expanded);
        } else if (name == kClosable) {
            readFlag(*child, state.closable);
        } else if (name == kDefaultMode) {
            readFlag(*child, state.defaultMode);
        } else if (name == kFloating) {
            readFlag(*child, state.floating);
        } else if (name == kGeometry) {
            for (const CqvXmlElement* edge : child->getChildren()) {
                const CqvQString& edgeName = edge->getName();
                if (edgeName == kLeft)
                    readEdge(*edge, left);
                else if (edgeName == kRight)
                    readEdge(*edge, right);
                else if (edgeName == kTop)
                    readEdge(*edge, top);
                else if (edgeName == kBottom)
                    readEdge(*edge, bottom);
            }
        }
    }
    // Built edge by edge from an empty rectangle: a record without geometry gets the one-pixel
    // rectangle at the origin, not a null one.
    QRect geometry;
    // QRect edges are inclusive: left 10 and right 19 make a width of 10. Reversed edges are not
    // swapped here.
    geometry.setLeft(left);
    geometry.setTop(top);
    geometry.setRight(right);
    geometry.setBottom(bottom);
    state.geometry = geometry;
    return state;
}

CqvQString edgeText(int edge)
{
    // Edge 120 becomes "120.000000", with a decimal point in every locale; edgeFromNumber() cuts
    // it back to 120.
    return CqvQString(QString::asprintf("%f", double(edge)));
}

void writeFlag(CqvXmlElement& item, const char* name, bool flag)
{
    item.addChild(name)->setTextBool(flag);
}
} // namespace

CqvDockWidgetStates::~CqvDockWidgetStates() = default;

void CqvDockWidgetStates::clear()
{
    mOpenDialogNames.clear();
    mStates.clear();
}

void CqvDockWidgetStates::setStates(const QList<SqvDialogItemState>& states)
{
    // getStates() hands out a reference to this very list, so the argument can be the member
    // itself.
    if (&states != &mStates) mStates = states;
}

void CqvDockWidgetStates::setOpenDialogNames(const QStringList& names)
{
    if (&names != &mOpenDialogNames) mOpenDialogNames = names;
}

void CqvDockWidgetStates::addOpenDialogName(const QString& name)
{
    if (!mOpenDialogNames.contains(name)) mOpenDialogNames.append(name);
}

QList<SqvDialogItemState>::const_iterator CqvDockWidgetStates::findState(const QString& name) const
{
    // The iterator belongs to mStates and is no longer valid once that list changes.
    return std::find_if(mStates.cbegin(), mStates.cend(),
        [&name](const SqvDialogItemState& state) { return state.name == name; });
}

void CqvDockWidgetStates::readDialogItems(const CqvXmlElement& listElement, QList<SqvDialogItemState>& states)
{
    for (const CqvXmlElement* child : listElement.getChildren())
        if (child->getName() == kDialogItem) states.append(readDialogItem(*child));
}

void CqvDockWidgetStates::writeDialogItems(
    CqvXmlElement& listElement, const QList<SqvDialogItemState>& states)
{
    for (const SqvDialogItemState& state : states) {
        CqvXmlElement* item = listElement.addChild(kDialogItem);
        item->addChildWithText(kName, CqvQString(state.name));
        writeFlag(*item, kCanBeActivated, state.canBeActivated);
        writeFlag(*item, kExpanded, state.expanded);
        writeFlag(*item, kClosable, state.closable);
        writeFlag(*item, kDefaultMode, state.defaultMode);
        writeFlag(*item, kFloating, state.floating);

        const QRect& r = state.geometry;
        // A default QRect has left 0 and right -1; sorted, it is written as left -1 and right 0.
        const int left = std::min(r.left(), r.right());
        const int right = std::max(r.left(), r.right());
        const int top = std::min(r.top(), r.bottom());
        const int bottom = std::max(r.top(), r.bottom());
        CqvXmlElement* geometry = item->addChild(kGeometry);
        geometry->addChildWithText(kLeft, edgeText(left));
        geometry->addChildWithText(kRight, edgeText(right));
        geometry->addChildWithText(kTop, edgeText(top));
        geometry->addChildWithText(kBottom, edgeText(bottom));
    }
}
