/*
 * Remembers window positions and sizes in two maps keyed by window id. The constructors fill them
 * from two preference groups, and save, which the destructor also calls, writes them back, so the
 * preferences must outlive the store. restoreWindow applies the remembered values to a widget,
 * falling back to a default size.
 */
#include "Window/qvWindowGeometryStore.h"

#include "Base/qvPreferences.h"
#include "Window/qvScreenFitting.h"

#include <QtWidgets/QWidget>

namespace
{
template <typename T, typename Make>
void readPairs(CqvPreferences& preferences, const char* group, std::map<std::string, T>& out, Make make)
{
    CqvParameterSet set = preferences.readGroup(group);
    // Left in, this entry would be taken for a window of that name.
    set.remove("id");
    for (const auto& entry : set)
        out[entry.first.toStdString()] = make(int(valueTokenToInt(entry.second, 0)), int(valueTokenToInt(entry.second, 1)));
}

template <typename T, typename First, typename Second>
void writePairs(CqvPreferences& preferences, const char* group, const std::map<std::string, T>& in, First first,
    Second second)
{
    CqvParameterSet set;
    for (const auto& entry : in) {
        // Both numbers share one value with a blank between them, so the point (400, 0) becomes
        // "400 0", which readPairs takes apart by token.
        CqvQString value = intToValueString(first(entry.second));
        value += ' ';
        value.append(intToValueString(second(entry.second)));
        set.setValue(entry.first, value);
    }
    preferences.writeGroup(group, set, false);
}
} // namespace

CqvWindowGeometryStore::CqvWindowGeometryStore(CqvPreferences* preferences) : mPreferences(preferences)
{
    // Set before reading, so that stored positions replace these defaults.
    mPositions["Document"] = QPoint(400, 0);
    mPositions["Main"] = QPoint(0, 0);
    readPairs(this->preferences(), mPositionGroup.c_str(), mPositions, [](int x, int y) { return QPoint(x, y); });
    readPairs(this->preferences(), mSizeGroup.c_str(), mSizes, [](int w, int h) { return QSize(w, h); });
}

CqvWindowGeometryStore::CqvWindowGeometryStore(
    CqvPreferences* preferences, const std::string& positionGroup, const std::string& sizeGroup)
    : mPreferences(preferences), mPositionGroup(positionGroup), mSizeGroup(sizeGroup)
{
    readPairs(this->preferences(), mPositionGroup.c_str(), mPositions, [](int x, int y) { return QPoint(x, y); });
    readPairs(this->preferences(), mSizeGroup.c_str(), mSizes, [](int w, int h) { return QSize(w, h); });
}

CqvWindowGeometryStore::~CqvWindowGeometryStore()
{
    save();
}

CqvPreferences& CqvWindowGeometryStore::preferences() const
{
    return mPreferences ? *mPreferences : CqvSingleton<CqvPreferences>::instance();
}

bool CqvWindowGeometryStore::findPosition(const std::string& id, QPoint* out) const
{
    const auto it = mPositions.find(id);
    if (it == mPositions.end()) return false;
    if (out) *out = it->second;
    return true;
}

bool CqvWindowGeometryStore::findSize(const std::string& id, QSize* out) const
{
    const auto it = mSizes.find(id);
    if (it == mSizes.end()) return false;
    if (out) *out = it->second;
    return true;
}

void CqvWindowGeometryStore::restoreWindow(const std::string& id, QWidget* widget, QSize defaultSize) const
{
    if (!widget) return;
    QPoint pos;
    if (findPosition(id, &pos)) widget->move(clampTopLeftToScreen(pos, static_cast<const QWidget*>(widget)));
    // The widget has to be moved first, because the area is looked up at its new position. An
    // unknown id leaves it where it was.
    const QRect area = availableAreaAt(widget->pos());
    if (area.isEmpty()) return;
    QSize remembered;
    // When nothing is found, the size stays invalid, which restoredSize treats as empty and
    // replaces with the default.
    findSize(id, &remembered);
    widget->resize(restoredSize(remembered, defaultSize, widget->pos(), area));
}

QSize CqvWindowGeometryStore::restoredSize(QSize remembered, QSize defaultSize, QPoint topLeft, const QRect& area)
{
    const QSize size = remembered.isEmpty() ? defaultSize : remembered;
    const int right = area.right() - 50;
    const int bottom = area.bottom() - 50;
    // With neither size given, the window reaches from its top left corner to 50 pixels before the
    // right and bottom edges. For a 1920 x 1080 area at the origin, right() is 1919 and bottom()
    // 1079, so a window at (400, 0) gets 1469 x 1029.
    if (size.isEmpty()) return QSize(right - topLeft.x(), bottom - topLeft.y());
    return size.boundedTo(QSize(right, bottom));
}

void CqvWindowGeometryStore::save()
{
    writePairs(preferences(), mPositionGroup.c_str(), mPositions, [](QPoint p) { return p.x(); }, [](QPoint p) { return p.y(); });
    writePairs(preferences(), mSizeGroup.c_str(), mSizes, [](QSize s) { return s.width(); }, [](QSize s) { return s.height(); });
}
