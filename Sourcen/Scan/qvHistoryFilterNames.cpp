/*
 * Answers four lookups from one constant table that ties a filter name to its command text, its
 * panel's dialog name and its control ID. Two lookups start from the number and two from the
 * dialog name, and an unknown key gives an empty string or 0. Dialog names are compared as they
 * stand in the table, untranslated, while the command text is translated at the time of the call.
 */
#include "Scan/qvHistoryFilterNames.h"

#include <QtCore/QObject>

#include <iterator>

namespace {
// One row per filter name: the command text, the panel's dialog name and the control ID of
// that panel. A panel title with `panel` false maps to the value but the value finds no panel.
struct SqvHistoryRow
{
    int filterName;
    // Holds the source text; the macro in the table merely marks it for translation, and
    // commandText looks it up in the same QObject context.
    const char* text;
    const char* title;
    bool panel;
    const char* controlId;
};

// Titles must stay unique, as the lookups by title take the first match. Control IDs may repeat:
// the histogram, gradation and global colour correction rows share one.
const SqvHistoryRow kRows[] = {
    {kHistoryPictureSettings, QT_TRANSLATE_NOOP("QObject", "Picture settings"), "Picture settings", true, ""},
    {kHistoryTonaquist, QT_TRANSLATE_NOOP("QObject", "Tonaquist"), "Tonaquist", true, ""},
    {kHistoryAutomatic, QT_TRANSLATE_NOOP("QObject", "Automatic"), "", false, ""},
    {kHistoryHistogram, QT_TRANSLATE_NOOP("QObject", "Histogram"), "Histogram", true, "qvGradation"},
    {kHistoryGradation, QT_TRANSLATE_NOOP("QObject", "Gradation"), "Gradation", true, "qvGradation"},
    {kHistoryGlobalCC, QT_TRANSLATE_NOOP("QObject", "Global CC"), "Global Color Correction", true, "qvGradation"},
    {kHistorySelectiveCC, QT_TRANSLATE_NOOP("QObject", "Selective CC"), "Selective Color Correction", true, "qvScc_"},
    {kHistoryMZWR, QT_TRANSLATE_NOOP("QObject", "MZWR"), "Mezwara", true, "qvMzwr"},
    {kHistoryPipette, QT_TRANSLATE_NOOP("QObject", "Pipette"), "Neutral Pipette", false, ""},
    {kHistoryUSM, QT_TRANSLATE_NOOP("QObject", "USM"), "Unsharp Masking", true, "qvUSM"},
    {kHistoryCloneTool, QT_TRANSLATE_NOOP("QObject", "Clone-Tool"), "Clone-Tool", true, "qvCloneTool"},
    {kHistoryQLRx, QT_TRANSLATE_NOOP("QObject", "QLRx"), "QLRx - Dust and Scratch Removal", true, "qvQLR_"},
    {kHistoryIQLR, QT_TRANSLATE_NOOP("QObject", "iQLR"), "iQLR - Dust and Scratch Removal", true, "qvIQLRFilter1_"},
    {kHistoryTORM, QT_TRANSLATE_NOOP("QObject", "TORM"), "Tormalux", true, "qvTORM"},
    {kHistoryPLIX, QT_TRANSLATE_NOOP("QObject", "PLIX"), "Plixara", true, "qvPLIX"},
    {kHistoryDescreening, QT_TRANSLATE_NOOP("QObject", "Descreening"), "Descreening", true, "qvDescreening"},
    {kHistoryImageDimensions, QT_TRANSLATE_NOOP("QObject", "Image dimensions"), "Image Dimensions", false, ""},
    {kHistoryScanDimensions, QT_TRANSLATE_NOOP("QObject", "Scan dimensions"), "Scan Dimensions", false, ""},
};

// The rows are static, so the returned pointer stays valid; it is null for 0 and for numbers
// without a row.
const SqvHistoryRow* rowOf(int filterName)
{
    for (const SqvHistoryRow& row : kRows)
        if (row.filterName == filterName) return &row;
    return nullptr;
}
} // namespace

QString NqvHistoryFilterNames::commandText(int filterName)
{
    const SqvHistoryRow* row = rowOf(filterName);
    return row ? QObject::tr(row->text) : QString();
}

QString NqvHistoryFilterNames::panelTitle(int filterName)
{
    const SqvHistoryRow* row = rowOf(filterName);
    // The panel flag makes the mapping one-way for some rows: "Neutral Pipette" gives 9, but 9
    // gives an empty title.
    return row && row->panel ? QString::fromLatin1(row->title) : QString();
}

int NqvHistoryFilterNames::fromPanelTitle(const QString& dialogName)
{
    // The automatic's row has an empty title, so without this test an empty name would be taken
    // for 3.
    if (dialogName.isEmpty()) return kHistoryNone;
    for (const SqvHistoryRow& row : kRows)
        if (dialogName == QLatin1String(row.title)) return row.filterName;
    return kHistoryNone;
}

QString NqvHistoryFilterNames::controlIdOfPanel(const QString& dialogName)
{
    if (dialogName.isEmpty()) return QString();
    // A known panel without a control ID, such as Tonaquist, gives an empty string just as an
    // unknown name does.
    for (const SqvHistoryRow& row : kRows)
        if (dialogName == QLatin1String(row.title)) return QString::fromLatin1(row.controlId);
    return QString();
}
