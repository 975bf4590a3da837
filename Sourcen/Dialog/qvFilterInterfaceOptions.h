#pragma once

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtGui/QIcon>

#include <utility>

class QComboBox;
class QObject;

// The program's fixed vocabularies as combo-box lists (image formats, resolution presets, length
// and resolution units) and the names and icons of the image-automatics types. Every entry
// carries its value as user-role item data, so callers select by value with findData.
class CqvFilterInterfaceOptions
{
    Q_DECLARE_TR_FUNCTIONS(CqvFilterInterfaceOptions)

public:
    // Clears and fills `box` with the formats an image of that depth can be saved in. A start
    // from an image-editor or TWAIN host offers only "Export". The colour mode does not enter
    // the list. DCM is left out: no image-file type writes it.
    static void fillImageFormatComboBox(QComboBox* box, int colorMode, int bitsPerChannel, bool rirColorMode,
        bool withInfrared);
    // Clears and fills the resolution presets with the box's signals blocked; the extremes add
    // 600 and 72 ppi and a "Custom" row whose data is the double 0.
    static void fillPrintResolutionComboBox(QObject* box, bool withExtremes);
    // Both append: a caller that wants a fresh list clears the box first.
    static void fillUnitComboBox(QComboBox* box);
    static void fillResolutionUnitComboBox(QComboBox* box);
    static int unitDecimals(int unit);

    // Empty icon and empty name for a type outside the table.
    static QIcon imageAutomaticsIcon(unsigned type);
    static QIcon imageAutomaticsMenuIcon(unsigned type);
    static QString imageAutomaticsName(unsigned type);

    // A name with an inner colon stays; any other name gets the translated "Custom: " prefix
    // unless it already starts with it.
    static QString customTaskName(const QString& proposed);
    // `capacity` as CqvFilterOptions::getSACRemainingCapacity gives it: (free KiB, runs), -1
    // for an unknown value. Red below 10 runs or 200 MiB, else black.
    static QString freeSpaceStyleSheet(const std::pair<qint64, qint64>& capacity);
};
