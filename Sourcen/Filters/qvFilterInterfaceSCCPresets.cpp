/*
 * Supplies the built-in and user-saved presets of a colour matrix column and carries out what is
 * picked in that column's preset menu. Constant tables, filled on first use, feed the menu
 * builder, and user presets come from the shared filter options. Every menu action carries nine
 * integers, and one slot unpacks them again, so the builder and the slot must agree on that
 * layout. Applying and resetting send signals to the panel's value fields, whose edits change the
 * filter. Saving goes the other way: it reads the filter's cells and appends a preset to the
 * options.
 */
#include "Filters/qvFilterInterfaceSCC.h"

#include "Base/qvLogFile.h"
#include "Base/qvSCCPreset.h"
#include "Base/qvSingleton.h"
#include "Filters/qvFilterSCC.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QVariant>
#include <QtWidgets/QAction>
#include <QtWidgets/QInputDialog>
#include <QtWidgets/QMenu>

namespace {
// Menu action data: kind, matrix index, column, then the six values.
enum EqvPresetKind { kApply = 0, kSave = 1, kReset = 2 };

// A plain aggregate, so that the nested braces in the tables below can fill it directly. The title
// points to a string literal and is neither copied nor freed here.
struct SqvPresetRow
{
    const char* title;
    // Position i belongs to cell i of the column: {-25, 0, 0, -42, 0, 0} puts -25 in cell 0, -42
    // in cell 3 and 0 in the other four. Numbers left out of a row would become 0.
    int values[6];
};

// The built-in presets of one column; the titles are translated in context "QObject".
using PresetTable = std::vector<SqvSCCPreset>;

// Converts source rows to presets and closes the list with an untitled one, so n rows give n + 1
// entries and an empty list still gives one. The matrix index and column of the presets are not
// set here: whoever uses a table passes them alongside it.
PresetTable makeTable(std::initializer_list<SqvPresetRow> rows)
{
    PresetTable table;
    for (const SqvPresetRow& row : rows) {
        SqvSCCPreset preset;
        // QT_TRANSLATE_NOOP in the tables only marks a literal for extraction; the lookup itself
        // happens here, under the same context. Since the tables are built once, the translator
        // has to be installed before the first request for a preset.
        preset.title = QCoreApplication::translate("QObject", row.title);
        std::copy(std::begin(row.values), std::end(row.values), preset.values);
        table.push_back(preset);
    }
    table.push_back(SqvSCCPreset()); // the empty title ends a table
    return table;
}

// One table per column for each of the two matrix layouts: matrix index 1 reads the twelve-column
// set, any other index the six-column set.
struct SqvBuiltInTables
{
    PresetTable six[6];
    PresetTable twelve[12];
};

// The reference stays valid until static objects are destroyed at program exit, so callers can
// iterate over a table without copying it.
const SqvBuiltInTables& builtInTables()
{
    // Built once on first use; a function-local static is thread-safe.
    static const SqvBuiltInTables tables = [] {
        // Filled as a local inside a lambda, which lets the static itself be const.
        SqvBuiltInTables t;
        // The numbers are absolute cell settings, not offsets. Applying "brighter" and then
        // "stronger" leaves 15, 0, 0, 0, 0, 0, with nothing remaining of the -25 and -42, because
        // a preset always sends all six cells.
        t.six[0] = makeTable({{QT_TRANSLATE_NOOP("QObject", "brighter"), {-25, 0, 0, -42, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "brighter +"), {-47, 0, 0, -94, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "stronger"), {15, 0, 0, 0, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "stronger +"), {15, 0, 0, -14, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "stronger ++"), {23, 0, 0, -22, 4, 0}},
            {QT_TRANSLATE_NOOP("QObject", "weaker"), {-15, 0, 0, 0, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "duller"), {0, 0, 0, 15, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "warmer"), {0, 0, 0, 0, 0, 15}},
            {QT_TRANSLATE_NOOP("QObject", "colder"), {0, 0, 0, 0, 15, 0}},
            {QT_TRANSLATE_NOOP("QObject", "magenta -"), {-15, 0, 0, 0, -15, 0}},
            {QT_TRANSLATE_NOOP("QObject", "magenta +"), {-15, 0, 0, 0, 15, 0}},
            {QT_TRANSLATE_NOOP("QObject", "magenta ++"), {-15, 0, 0, 0, 40, 0}}});
        // Row order here is the order in the menu. A title is only a label and a translation key:
        // "brighter" recurs in other columns with other numbers, and nothing looks a built-in
        // preset up by its title.
        t.six[1] = makeTable({{QT_TRANSLATE_NOOP("QObject", "brighter"), {0, 0, 0, -15, -15, 25}},
            {QT_TRANSLATE_NOOP("QObject", "brighter +"), {0, 0, -25, -15, -15, 16}},
            {QT_TRANSLATE_NOOP("QObject", "stronger"), {0, 0, 0, 0, 0, 25}},
            {QT_TRANSLATE_NOOP("QObject", "stronger +"), {0, 0, 0, -5, -15, 25}},
            {QT_TRANSLATE_NOOP("QObject", "stronger ++"), {0, 0, -9, -5, -15, 25}},
            {QT_TRANSLATE_NOOP("QObject", "weaker"), {0, 0, 0, 0, 0, -15}},
            {QT_TRANSLATE_NOOP("QObject", "weaker +"), {0, 0, 0, 0, 0, -38}},
            {QT_TRANSLATE_NOOP("QObject", "redder"), {0, 0, 0, 0, 15, 25}},
            {QT_TRANSLATE_NOOP("QObject", "redder +"), {0, 0, 0, 0, 37, 25}},
            {QT_TRANSLATE_NOOP("QObject", "orange"), {50, 0, 0, -12, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "greener"), {0, 0, 0, 15, 0, 25}},
            {QT_TRANSLATE_NOOP("QObject", "greener +"), {0, 0, 0, 29, 0, 25}}});
        // A table may grow or shrink freely, since readers stop at the untitled entry that
        // makeTable adds and not at a fixed count.
        t.six[2] = makeTable({{QT_TRANSLATE_NOOP("QObject", "brighter"), {0, 0, 0, 0, -35, 0}},
            {QT_TRANSLATE_NOOP("QObject", "brighter +"), {0, 0, 0, 0, -86, 32}},
            {QT_TRANSLATE_NOOP("QObject", "stronger"), {0, 35, 0, 0, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "stronger +"), {0, 25, 0, 0, -35, 15}},
            {QT_TRANSLATE_NOOP("QObject", "stronger ++"), {0, 46, 0, 0, -36, 20}},
            {QT_TRANSLATE_NOOP("QObject", "weaker"), {0, -25, 0, 0, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "duller"), {0, 0, 0, 0, 25, 0}},
            {QT_TRANSLATE_NOOP("QObject", "duller +"), {0, 0, 0, 0, 44, 0}},
            {QT_TRANSLATE_NOOP("QObject", "warmer"), {0, 0, 0, -15, 0, 25}},
            {QT_TRANSLATE_NOOP("QObject", "warmer +"), {0, 0, 0, -37, 0, 39}},
            {QT_TRANSLATE_NOOP("QObject", "colder"), {0, 0, 0, 25, 0, -15}},
            {QT_TRANSLATE_NOOP("QObject", "colder +"), {0, 0, 0, 48, 0, -32}}});
        t.six[3] = makeTable({{QT_TRANSLATE_NOOP("QObject", "brighter"), {0, 0, 0, 0, -15, -10}},
            {QT_TRANSLATE_NOOP("QObject", "brighter +"), {-21, 0, 0, 72, -15, -10}},
            {QT_TRANSLATE_NOOP("QObject", "stronger"), {0, 0, 0, 25, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "stronger +"), {0, 0, 0, 25, 0, -15}},
            {QT_TRANSLATE_NOOP("QObject", "stronger ++"), {-19, 0, 0, 25, 0, -15}},
            {QT_TRANSLATE_NOOP("QObject", "weaker"), {0, 0, 0, -15, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "weaker +"), {18, 0, 0, -15, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "greener"), {0, 0, 0, 0, 0, 15}},
            {QT_TRANSLATE_NOOP("QObject", "greener +"), {0, 0, 0, 0, 0, 38}},
            {QT_TRANSLATE_NOOP("QObject", "greener ++"), {0, 0, -31, 0, 0, 39}},
            {QT_TRANSLATE_NOOP("QObject", "blue +"), {0, 0, 21, -42, 1, 0}},
            {QT_TRANSLATE_NOOP("QObject", "blue ++"), {-22, 0, 41, -42, 1, 0}}});
        t.six[4] = makeTable({{QT_TRANSLATE_NOOP("QObject", "brighter"), {0, 0, 0, 0, 0, -35}},
            {QT_TRANSLATE_NOOP("QObject", "brighter +"), {0, 0, -34, 0, 0, -67}},
            {QT_TRANSLATE_NOOP("QObject", "stronger"), {0, 0, 25, 0, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "stronger +"), {0, 0, 25, 0, 0, -35}},
            {QT_TRANSLATE_NOOP("QObject", "stronger ++"), {-8, 0, 38, 0, 0, -41}},
            {QT_TRANSLATE_NOOP("QObject", "weaker"), {0, 0, -25, 0, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "redder"), {0, 0, 0, 0, 25, 0}},
            {QT_TRANSLATE_NOOP("QObject", "redder +"), {0, 0, 0, -18, 45, 0}},
            {QT_TRANSLATE_NOOP("QObject", "cyan +"), {-20, 0, 0, 23, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "cyan ++"), {-40, 0, 0, 44, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "skyblue"), {0, 0, 0, 0, -25, -25}},
            {QT_TRANSLATE_NOOP("QObject", "skyblue +"), {0, 0, 0, 23, -33, -43}}});
        t.six[5] = makeTable({{QT_TRANSLATE_NOOP("QObject", "brighter"), {0, 0, 0, -15, 25, -15}},
            {QT_TRANSLATE_NOOP("QObject", "brighter +"), {0, -40, 0, -15, -3, -15}},
            {QT_TRANSLATE_NOOP("QObject", "stronger"), {0, 0, 0, 0, 25, 0}},
            {QT_TRANSLATE_NOOP("QObject", "stronger +"), {0, 0, 0, -15, 25, 0}},
            {QT_TRANSLATE_NOOP("QObject", "stronger ++"), {0, -22, 0, -15, 25, 0}},
            {QT_TRANSLATE_NOOP("QObject", "weaker"), {0, 0, 0, 0, -15, 0}},
            {QT_TRANSLATE_NOOP("QObject", "weaker +"), {0, 17, 0, 0, -23, 0}},
            {QT_TRANSLATE_NOOP("QObject", "duller"), {0, 0, 0, 15, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "duller +"), {-25, 0, 0, 37, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "warmer"), {0, 0, 0, 0, 0, 15}},
            {QT_TRANSLATE_NOOP("QObject", "warmer +"), {0, 0, 0, 0, 0, 38}},
            {QT_TRANSLATE_NOOP("QObject", "warmer ++"), {0, 0, 0, 0, -32, 45}}});

        // The in-between colours (odd columns) have no built-in presets.
        for (int x = 1; x < 12; x += 2) t.twelve[x] = makeTable({});
        // Even column x holds a shorter selection from six[x / 2]. Two rows differ in their
        // numbers: "brighter" here is 0, 0, 0, 0, -15, 0 instead of -25, 0, 0, -42, 0, 0, and
        // "greener" in column 6 ends in 10 instead of 15. The sets are separate copies, so a
        // change to one does not reach the other.
        t.twelve[0] = makeTable({{QT_TRANSLATE_NOOP("QObject", "brighter"), {0, 0, 0, 0, -15, 0}},
            {QT_TRANSLATE_NOOP("QObject", "stronger"), {15, 0, 0, 0, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "weaker"), {-15, 0, 0, 0, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "duller"), {0, 0, 0, 15, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "warmer"), {0, 0, 0, 0, 0, 15}},
            {QT_TRANSLATE_NOOP("QObject", "colder"), {0, 0, 0, 0, 15, 0}},
            {QT_TRANSLATE_NOOP("QObject", "magenta +"), {-15, 0, 0, 0, 15, 0}},
            {QT_TRANSLATE_NOOP("QObject", "magenta -"), {-15, 0, 0, 0, -15, 0}}});
        t.twelve[2] = makeTable({{QT_TRANSLATE_NOOP("QObject", "brighter"), {0, 0, 0, -15, -15, 25}},
            {QT_TRANSLATE_NOOP("QObject", "stronger"), {0, 0, 0, 0, 0, 25}},
            {QT_TRANSLATE_NOOP("QObject", "stronger +"), {0, 0, 0, -5, -15, 25}},
            {QT_TRANSLATE_NOOP("QObject", "weaker"), {0, 0, 0, 0, 0, -15}},
            {QT_TRANSLATE_NOOP("QObject", "redder"), {0, 0, 0, 0, 15, 25}},
            {QT_TRANSLATE_NOOP("QObject", "greener"), {0, 0, 0, 15, 0, 25}}});
        t.twelve[4] = makeTable({{QT_TRANSLATE_NOOP("QObject", "brighter"), {0, 0, 0, 0, -35, 0}},
            {QT_TRANSLATE_NOOP("QObject", "stronger"), {0, 35, 0, 0, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "stronger +"), {0, 25, 0, 0, -35, 15}},
            {QT_TRANSLATE_NOOP("QObject", "weaker"), {0, -25, 0, 0, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "duller"), {0, 0, 0, 0, 25, 0}},
            {QT_TRANSLATE_NOOP("QObject", "warmer"), {0, 0, 0, -15, 0, 25}},
            {QT_TRANSLATE_NOOP("QObject", "colder"), {0, 0, 0, 25, 0, -15}}});
        t.twelve[6] = makeTable({{QT_TRANSLATE_NOOP("QObject", "brighter"), {0, 0, 0, 0, -15, -10}},
            {QT_TRANSLATE_NOOP("QObject", "stronger"), {0, 0, 0, 25, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "stronger +"), {0, 0, 0, 25, 0, -15}},
            {QT_TRANSLATE_NOOP("QObject", "weaker"), {0, 0, 0, -15, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "greener"), {0, 0, 0, 0, 0, 10}}});
        t.twelve[8] = makeTable({{QT_TRANSLATE_NOOP("QObject", "brighter"), {0, 0, 0, 0, 0, -35}},
            {QT_TRANSLATE_NOOP("QObject", "stronger"), {0, 0, 25, 0, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "stronger +"), {0, 0, 25, 0, 0, -35}},
            {QT_TRANSLATE_NOOP("QObject", "weaker"), {0, 0, -25, 0, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "redder"), {0, 0, 0, 0, 25, 0}},
            {QT_TRANSLATE_NOOP("QObject", "skyblue"), {0, 0, 0, 0, -25, -25}}});
        t.twelve[10] = makeTable({{QT_TRANSLATE_NOOP("QObject", "brighter"), {0, 0, 0, -15, 25, -15}},
            {QT_TRANSLATE_NOOP("QObject", "stronger"), {0, 0, 0, 0, 25, 0}},
            {QT_TRANSLATE_NOOP("QObject", "stronger +"), {0, 0, 0, -15, 25, 0}},
            {QT_TRANSLATE_NOOP("QObject", "weaker"), {0, 0, 0, 0, -15, 0}},
            {QT_TRANSLATE_NOOP("QObject", "duller"), {0, 0, 0, 15, 0, 0}},
            {QT_TRANSLATE_NOOP("QObject", "warmer"), {0, 0, 0, 0, 0, 15}}});
        return t;
    }();
    return tables;
}

// Packs an action's data as kind, matrix index, column and six values, nine entries in all;
// slotPresetMenuUsed refuses any other length. A null pointer stands for six zeros, which keeps
// the length right for saving and resetting. Applying "stronger" to column 2 of matrix 0 gives 0,
// 0, 2, 0, 35, 0, 0, 0, 0.
QVariantList actionData(int kind, int matrixIndex, int column, const int* values)
{
    QVariantList data{kind, matrixIndex, column};
    for (int i = 0; i < 6; ++i) data << (values ? values[i] : 0);
    return data;
}
} // namespace

// A column outside the chosen layout falls back to column 0: column 7 gets the table of column 0
// when the matrix index is 0, but its own, presetless table when the index is 1. The result
// includes the untitled end entry, so it is never empty and callers must test for that entry.
const std::vector<SqvSCCPreset>& CqvFilterInterfaceSCC::builtInPresets(int matrixIndex, int column)
{
    const SqvBuiltInTables& tables = builtInTables();
    if (matrixIndex == 1) return tables.twelve[column >= 0 && column < 12 ? column : 0];
    return tables.six[column >= 0 && column < 6 ? column : 0];
}

// Makes a fresh set of actions on each call, owned by the panel: QWidget::addActions, through
// which the menu receives them, does not take ownership. The data holds the matrix index and
// column as passed in, even where the table came from the fallback to column 0.
QList<QAction*> CqvFilterInterfaceSCC::createBuiltInPresetActions(int matrixIndex, int column)
{
    QList<QAction*> actions;
    for (const SqvSCCPreset& preset : builtInPresets(matrixIndex, column)) {
        // Without this stop the end entry would show up as a blank menu item that sets all six
        // cells to 0.
        if (preset.title.isEmpty()) break;
        auto* action = new QAction(preset.title, this);
        action->setData(actionData(kApply, matrixIndex, column, preset.values));
        actions << action;
    }
    return actions;
}

// Lists saving and resetting first, then the built-in presets, then the user's own for this
// column. The menu has no parent, so the caller has to own it. It shows the user presets as they
// are now; slotPresetMenuUsed adds later ones itself.
QMenu* CqvFilterInterfaceSCC::createColumnPresetMenu(int matrixIndex, int column)
{
    auto* menu = new QMenu();
    QAction* save = menu->addAction(tr("Save Preset", "Save Preset Menu Item"));
    // No values are packed, because saving reads the cells when the action fires and not when the
    // menu is built.
    save->setData(actionData(kSave, matrixIndex, column, nullptr));
    QAction* reset = menu->addAction(tr("Reset Color", "Reset Color Menu Item"));
    reset->setData(actionData(kReset, matrixIndex, column, nullptr));
    menu->addSeparator();
    menu->addActions(createBuiltInPresetActions(matrixIndex, column));
    menu->addSeparator();
    for (const SqvSCCPreset& preset : CqvSingleton<CqvFilterOptions>::instance().getSCCPresets()) {
        // One list holds the user presets of both layouts and all columns. Both numbers must be
        // compared, as column 2 exists in either layout.
        if (preset.matrixIndex != matrixIndex || preset.column != column) continue;
        QAction* action = menu->addAction(preset.title);
        // The same kind and layout as for a built-in preset, so the slot needs no separate case
        // for the user's own.
        action->setData(actionData(kApply, matrixIndex, column, preset.values));
    }
    // A single connection to the menu's own signal covers every action in it, including those
    // added after this point. The string form is resolved at run time, so a renamed slot would
    // fail only then.
    connect(menu, SIGNAL(triggered(QAction*)), this, SLOT(slotPresetMenuUsed(QAction*)));
    return menu;
}

// Unpacks the data of the chosen action and applies, resets or saves its column. The edit opened
// here encloses all six cell changes, and every path after slotEditStarted runs on to
// slotEditEnded; a return added in between would leave the edit open.
void CqvFilterInterfaceSCC::slotPresetMenuUsed(QAction* action)
{
    if (!mSccFilter || !action) return;
    slotEditStarted();
    const QVariantList data = action->data().toList();
    // Three leading numbers and six values. An action without data yields an empty list here, so
    // this test also guards the fixed indexes below.
    if (data.size() == 9) {
        const int kind = data[0].toInt(), m = data[1].toInt(), x = data[2].toInt();
        int values[6];
        for (int i = 0; i < 6; ++i) values[i] = data[3 + i].toInt();
        // Runs for every kind, saving included, and before any value is sent.
        selectColumns(m, x);
        syncColumnDefaultColor(m, x);
        if (kind == kApply || kind == kReset) {
            // The fields take the values and echo them, so each changed cell runs the cell edit.
            for (int i = 0; i < 6; ++i)
                emit signalSetEdit3dVal(double(kind == kApply ? values[i] : 0), m, QPoint(x, i));
        } else if (kind == kSave) {
            // Stays false when the dialog is cancelled. An empty title is refused as well, so
            // neither case stores a preset.
            bool accepted = false;
            const QString title = QInputDialog::getText(nullptr, tr("New Preset", "Title of save preset Dialog"),
                tr("Preset title:", "Save Preset label"), QLineEdit::Normal, QString(), &accepted);
            if (accepted && !title.isEmpty()) {
                SqvSCCPreset preset;
                preset.title = title;
                preset.matrixIndex = m;
                preset.column = x;
                // Taken from the filter, since a save action's own values are just the zeros that
                // actionData filled in.
                for (int i = 0; i < 6; ++i) preset.values[i] = mSccFilter->colorCell(m, x, i);
                // The preset needs its matrix index and column by now: createColumnPresetMenu
                // selects by them when it next builds a menu from this list.
                CqvSingleton<CqvFilterOptions>::instance().getSCCPresets().append(preset);
                // Offered at once in the menu that holds the triggered action.
                for (QWidget* holder : action->associatedWidgets())
                    if (auto* menu = qobject_cast<QMenu*>(holder)) {
                        // The user presets form the last section of the menu, so adding at the end
                        // gives the same order as a menu rebuilt from the options.
                        QAction* added = menu->addAction(title);
                        added->setData(actionData(kApply, m, x, preset.values));
                        break;
                    }
            }
        }
    } else {
        qvDebug("CqvFilterInterfaceSCC::slotPresetMenuUsed : Error: Preset action without its data!");
    }
    slotEditEnded();
}
