#pragma once

#include <QtCore/QString>

// The filter name of an undo command and of a history entry: it gives the command its text,
// groups consecutive commands into one history entry and names the filter panel the entry
// belongs to.
enum EqvHistoryFilterNames : int
{
    kHistoryNone = 0,
    kHistoryPictureSettings = 1,
    kHistoryTonaquist = 2,
    kHistoryAutomatic = 3,
    kHistoryHistogram = 4,
    kHistoryGradation = 5,
    kHistoryGlobalCC = 6,
    kHistorySelectiveCC = 7,
    kHistoryMZWR = 8,
    kHistoryPipette = 9,
    kHistoryUSM = 10,
    kHistoryCloneTool = 11,
    kHistoryQLRx = 12,
    kHistoryIQLR = 13,
    kHistoryTORM = 14,
    kHistoryPLIX = 15,
    kHistoryDescreening = 16,
    kHistoryImageDimensions = 17,
    kHistoryScanDimensions = 18,
};

namespace NqvHistoryFilterNames {
// The translated command text; empty for 0 and for values outside the table.
QString commandText(int filterName);
// The dialog name of the filter name's panel; empty for the names without a panel.
QString panelTitle(int filterName);
// The filter name a panel's dialog name stands for (the pipette and the two dimension
// panels included); 0 for any other name.
int fromPanelTitle(const QString& dialogName);
// The control ID that a panel of that dialog name edits; empty for the others.
QString controlIdOfPanel(const QString& dialogName);
// Scan- and image-dimension commands: passed without effect when a filter is switched.
inline bool isDimensions(int filterName)
{
    return filterName == kHistoryImageDimensions || filterName == kHistoryScanDimensions;
}
} // namespace NqvHistoryFilterNames
