#pragma once

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QSize>

#include <map>
#include <string>

class CqvPreferences;
class QWidget;

// Where the scanning window's top-level windows were and how large, by window identifier
// ("Main", "Document"), kept in the preferences groups "WindowPos" and "WindowSize" between runs.
class CqvWindowGeometryStore
{
public:
    // Loads the stored groups over the default positions; without a store the application's.
    explicit CqvWindowGeometryStore(CqvPreferences* preferences = nullptr);
    // The same in other preferences groups (the colour server's window), without the scanning
    // window's default corners.
    CqvWindowGeometryStore(CqvPreferences* preferences, const std::string& positionGroup, const std::string& sizeGroup);
    ~CqvWindowGeometryStore();
    CqvWindowGeometryStore(const CqvWindowGeometryStore&) = delete;
    CqvWindowGeometryStore& operator=(const CqvWindowGeometryStore&) = delete;

    void setPosition(const std::string& id, QPoint pos) { mPositions[id] = pos; }
    void setSize(const std::string& id, QSize size) { mSizes[id] = size; }
    bool findPosition(const std::string& id, QPoint* out) const;
    bool findSize(const std::string& id, QSize* out) const;
    const std::map<std::string, QPoint>& positions() const { return mPositions; }
    const std::map<std::string, QSize>& sizes() const { return mSizes; }

    // Moves the widget to its remembered corner (kept on its screen) and gives it the
    // remembered size, else the default, cut to 50 pixels inside the available area.
    void restoreWindow(const std::string& id, QWidget* widget, QSize defaultSize) const;
    // The size restoreWindow gives a window at `topLeft` on the available area (right and bottom
    // inclusive): the remembered size, else the default, cut to 50 pixels inside the area; with
    // neither, from the corner to 50 pixels inside.
    static QSize restoredSize(QSize remembered, QSize defaultSize, QPoint topLeft, const QRect& area);
    void save();

private:
    CqvPreferences& preferences() const;

    CqvPreferences* mPreferences = nullptr;
    std::string mPositionGroup = "WindowPos";
    std::string mSizeGroup = "WindowSize";
    std::map<std::string, QPoint> mPositions;
    std::map<std::string, QSize> mSizes;
};
