/*
 * Holds the Routewise workflow settings: which processing steps run, and with which named presets,
 * for each pair of scan source and task. A task is known by its index, and the task list, the step
 * masks and the preset names of every source must keep the same order and length; colour modes are
 * instead stored under the task value itself. `loadOptions` lays the user's file over the factory
 * file, or builds custom tasks from the older files, and `saveToXML` writes the user's file back.
 * Reading goes through `applySet`, whose first step sizes the tables that the later steps fill.
 */
#include "Options/qvRWSOptions.h"

#include "Base/qvLogFile.h"
#include "Base/qvQString.h"
#include "Base/qvSaveFile.h"
#include "Base/qvScannerIdentifier.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlParameterSet.h"
#include "Options/qvFilterOptions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <iterator>

namespace {
// Must equal the context written in the `taskNames` entries, or the lookup in `translateTaskName`
// finds no translation.
const char* const context = "CqvRWSOptions";

// Member order follows QT_TRANSLATE_NOOP3, which expands to a braced pair of source text and
// comment. The comment takes part in the lookup, so it has to be passed to `translate` together
// with the text.
struct SqvTaskName
{
    const char* source;
    const char* comment;
};

// clang-format off
const SqvTaskName taskNames[] = {
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Archive", "Name of RWS task 'Archive'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Raw Scan", "Name of RWS task 'Raw Scan'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Web", "Name of RWS task 'Web'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Print", "Name of RWS task 'Print'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Presentation", "Name of RWS task 'Presentation'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Presentation: User defined", "Name of RWS task 'Presentation: User defined'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Quick fix: Auto enhance", "Name of RWS task 'Quick fix: Auto enhance'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Quick fix: Exposure +1", "Name of RWS task 'Quick fix: Exposure +1'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Quick fix: Exposure +2", "Name of RWS task 'Quick fix: Exposure +2'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Quick fix: Exposure -1", "Name of RWS task 'Quick fix: Exposure -1'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Quick fix: Exposure -2", "Name of RWS task 'Quick fix: Exposure -2'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Quick fix: Protect highlights", "Name of RWS task 'Quick fix: Protect highlights'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Quick fix: Shadow details", "Name of RWS task 'Quick fix: Shadow details'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Repair: Dark photo", "Name of RWS task 'Repair: Dark photo'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Repair: Remove color cast", "Name of RWS task 'Repair: Remove color cast'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Repair: Remove heavy color cast", "Name of RWS task 'Repair: Remove heavy color cast'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Repair: Remove dust & scratches", "Name of RWS task 'Repair: Remove dust & scratches'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Repair: Remove grain and noise", "Name of RWS task 'Repair: Remove grain and noise'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Color: Color restauration", "Name of RWS task 'Color: Color restauration'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Color: Color to black and white", "Name of RWS task 'Color: Color to black and white'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Black and white", "Name of RWS task 'Black and white'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Color: Intensity", "Name of RWS task 'Color: Intensity'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "B&W: Red filter", "Name of RWS task 'B&W: Red filter'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "B&W: Green filter", "Name of RWS task 'B&W: Green filter'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "B&W: Blue filter", "Name of RWS task 'B&W: Blue filter'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "B&W: Yellow filter", "Name of RWS task 'B&W: Yellow filter'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "B&W: Orange filter", "Name of RWS task 'B&W: Orange filter'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Ostrel scans", "Name of RWS task 'Ostrel scans'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Photoshop", "Name of RWS task 'Photoshop'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "No Automatic", "Name of RWS task 'No Automatic'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Presentation: Standard TV", "Name of RWS task 'Presentation: Standard TV'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Presentation: HD ready", "Name of RWS task 'Presentation: HD ready'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Presentation: Full HD", "Name of RWS task 'Presentation: Full HD'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Email: Very small size", "Name of RWS task 'Email: Very small size'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Email: Small size", "Name of RWS task 'Email: Small size'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Email: Medium size", "Name of RWS task 'Email: Medium size'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Email: Large size", "Name of RWS task 'Email: Large size'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Email: Very large size", "Name of RWS task 'Email: Very large size'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Descreen: Newspaper", "Name of RWS task 'Descreen: Newspaper'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Descreen: Magazine", "Name of RWS task 'Descreen: Magazine'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Descreen: Fine art print", "Name of RWS task 'Descreen: Fine art print'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "None", "No RWS task"),
    // "Edit" is one of the six built-in tasks: without an entry of its own the built-in task
    // would show untranslated and log a missing translation every time the menus are built.
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Edit", "Name of RWS task 'Edit'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Edit: Edit fast", "Name of RWS task 'Edit fast'"),
    QT_TRANSLATE_NOOP3("CqvRWSOptions", "Edit: Edit extensive", "Name of RWS task 'Edit extensive'"),
};
// clang-format on

constexpr quint32 bit(int position)
{
    // The position must lie in 0 to 31, as a wider shift is undefined; `validCell` checks it for
    // positions that come from callers. Position 9 gives 512, position 14 gives 16384.
    return quint32(1) << position;
}

// These positions are columns of the step tables and part of the keys in the saved files, so
// renumbering them would change the meaning of existing files.
constexpr int positionMultiExposure = 9;
constexpr int positionScanDimensions = 14;
// The only steps a raw scan (the task at index 1) may have.
constexpr quint32 rawScanSteps = bit(0) | bit(9) | bit(12) | bit(13) | bit(14);

// Builds the keys of the preference files: "RoutewiseFilterActive" with 3, 2 and 9 becomes
// "RoutewiseFilterActive_3_2_9". Reading and writing share these helpers, so both sides agree on
// the form.
std::string indexedKey(const char* key, int a)
{
    return std::string(key) + "_" + std::to_string(a);
}
std::string indexedKey(const char* key, int a, int b)
{
    return indexedKey(key, a) + "_" + std::to_string(b);
}
std::string indexedKey(const char* key, int a, int b, int c)
{
    return indexedKey(key, a, b) + "_" + std::to_string(c);
}

// The factory state of the step tables for `taskCount` tasks: multiple-exposure scans for
// negatives, Kodachromes and slides from the web task on, every preset empty.
void defaultStepTables(CqvRWSOptions::StepFlags& flags, CqvRWSOptions::StepPresets& presets, int taskCount)
{
    // Sources 3, 4 and 5 are negative, Kodachrome and slide; for them tasks from index 2 on start
    // with the mask 512. With a task count of 0, 1 or 2 the inner loop does nothing.
    for (int s = 0; s < CqvRWSOptions::sourceCount; ++s) {
        flags[s] = QVector<quint32>(taskCount, 0);
        // Each cell gets a full list of `stepCount` empty names, because the code elsewhere
        // indexes the list by step without looking at its length.
        presets[s] = QVector<QStringList>(taskCount, QVector<QString>(CqvRWSOptions::stepCount).toList());
        if (s >= 3)
            for (int t = 2; t < taskCount; ++t) flags[s][t] = bit(positionMultiExposure);
    }
}

// Counts stored in a file are not trusted beyond what the file holds: every task needs at least
// its own entries, so a set with fewer entries than a count cannot describe that many.
int plausibleCount(const CqvParameterSet& set, qint64 count, const char* what)
{
    // A file of 40 entries that claims 1000000 tasks yields 40, which keeps the tables small.
    // Negative counts pass unchanged, so callers rule them out first.
    if (count <= set.size()) return int(count);
    qvDebug("CqvRWSOptions: %s %lld exceeds the %d entries of the file; using %d", what, count, set.size(),
        set.size());
    return set.size();
}

// Looked up on every call, so the prefix is the one of the translator installed at that time.
QString customPrefix()
{
    return QCoreApplication::translate(context, "Custom:");
}
} // namespace

CqvRWSOptions::CqvRWSOptions()
{
    if (m_initialised) return;
    // The order matters: index 1 is treated as the raw scan by the step rules, and index 2 is the
    // fallback of `setDestWorkflowIndex`. The names stay in English here and in the files and are
    // translated only for display.
    m_tasks = {{"None", 0}, {"Raw Scan", 1}, {"Web", 2}, {"Print", 3}, {"Presentation", 4}, {"Edit", 5}};
    m_taskCount = m_tasks.size();
    // The keys have to repeat name and mode of the task list exactly. "None" gets no entry, which
    // `getColorModes` reports as an empty list.
    m_colorModes[{"Raw Scan", 1}] = {3, 4, 7, 8};
    m_colorModes[{"Web", 2}] = {1, 5, 9};
    m_colorModes[{"Print", 3}] = {1, 5, 9};
    m_colorModes[{"Presentation", 4}] = {1, 5, 9};
    m_colorModes[{"Edit", 5}] = {1, 2, 5, 6, 9};
    defaultStepTables(m_flags, m_presets, m_taskCount);
    m_initialised = true;
}

// ---------------------------------------------------------------------------------------------
// Indexes and flags

bool CqvRWSOptions::setSourceWorkflowIndex(int index)
{
    if (index < 0 || index >= sourceCount) {
        m_sourceIndex = 0;
        qvDebug(
            "CqvRWSOptions::setSourceWorkflowIndex() Warning: Member mSourceIndex has been set to default "
            "value WORKFLOW_SOURCE_NONE.");
        return false;
    }
    if (index == m_sourceIndex) return false;
    m_sourceIndex = index;
    return true;
}

// Only negative values are corrected, to index 2. There is no upper limit here, so users of the
// index, such as `addTask` and `getTaskEntry`, check it against the task list themselves.
bool CqvRWSOptions::setDestWorkflowIndex(int index)
{
    if (index == m_destIndex) return false;
    if (index < 0) {
        m_destIndex = 2;
        qvDebug("CqvRWSOptions::setDestWorkflowIndex() has been called with a non-valid parameter. "
                "mDestWorkflowIndex will be reset to %d.",
            2);
        return true;
    }
    m_destIndex = index;
    return true;
}

void CqvRWSOptions::setAutomaticOverride(int value)
{
    // Remembers the value that 3 replaces. Setting 3 twice in a row keeps the first memory: after
    // 1, 3, 3 the previous value is still 1.
    if (value == 3 && m_automaticOverride != 3) m_previousAutomaticOverride = m_automaticOverride;
    m_automaticOverride = value;
}

// ---------------------------------------------------------------------------------------------
// Tasks

SqvRWSTask CqvRWSOptions::getTaskEntry(int index) const
{
    // An index outside the list gives a default-constructed task, so callers need no check of
    // their own.
    if (index < 0 || index >= m_tasks.size()) return SqvRWSTask();
    return m_tasks[index];
}

int CqvRWSOptions::indexOfTask(const SqvRWSTask& task) const
{
    return m_tasks.indexOf(task);
}

int CqvRWSOptions::lastIndexOfTaskName(const QString& name) const
{
    // Searches from the end, so of several tasks with one name the most recently appended is
    // found.
    for (int i = m_tasks.size() - 1; i >= 0; --i)
        if (m_tasks[i].name == name) return i;
    return -1;
}

bool CqvRWSOptions::hasTaskName(const QString& name) const
{
    return lastIndexOfTaskName(name) >= 0;
}

QVector<int> CqvRWSOptions::getColorModes(const SqvRWSTask& task) const
{
    const auto it = m_colorModes.find(task);
    return it == m_colorModes.end() ? QVector<int>() : it->second;
}

void CqvRWSOptions::setColorModes(const SqvRWSTask& task, const QVector<int>& modes)
{
    m_colorModes[task] = modes;
}

// The task value is the key of its colour modes, so changing the mode alone would leave them filed
// under the old value. The entry is therefore taken out first and stored again under the changed
// task.
void CqvRWSOptions::setTaskMode(int index, int mode)
{
    if (index < 0 || index >= m_tasks.size()) return;
    SqvRWSTask& task = m_tasks[index];
    const auto it = m_colorModes.find(task);
    QVector<int> modes;
    const bool hadModes = it != m_colorModes.end();
    if (hadModes) {
        // Copied before the erase, which destroys the value that the iterator refers to.
        modes = it->second;
        m_colorModes.erase(it);
    }
    task.mode = mode;
    if (hadModes) m_colorModes[task] = modes;
}

void CqvRWSOptions::addTask(const SqvRWSTask& task, bool copyCurrent)
{
    // Copying needs a current task that exists. Otherwise the new task starts with just the scan
    // dimensions step, no presets and the colour modes 1, 5 and 9.
    const bool copy = copyCurrent && m_destIndex >= 0 && m_destIndex < m_tasks.size();
    const int from = m_destIndex;
    // Every source gets one new row, so that the index of the appended task is valid in all step
    // tables.
    for (int s = 0; s < sourceCount; ++s) {
        m_flags[s].append(copy ? m_flags[s][from] : bit(positionScanDimensions));
        m_presets[s].append(copy ? m_presets[s][from] : QVector<QString>(stepCount).toList());
    }
    const QVector<int> modes = copy ? getColorModes(m_tasks[from]) : QVector<int> {1, 5, 9};
    m_tasks.append(task);
    ++m_taskCount;
    m_colorModes[task] = modes;
}

void CqvRWSOptions::removeTask(const SqvRWSTask& task)
{
    // Only the first equal task is removed; an unknown one changes nothing.
    const int index = indexOfTask(task);
    if (index < 0) return;
    m_tasks.remove(index);
    // The same row has to leave the tables of every source. Otherwise, after removing task 6, the
    // former task 7 would move to index 6 and show the steps of the removed one.
    for (int s = 0; s < sourceCount; ++s) {
        m_flags[s].remove(index);
        m_presets[s].remove(index);
    }
    m_colorModes.erase(task);
    --m_taskCount;
}

// ---------------------------------------------------------------------------------------------
// Steps

bool CqvRWSOptions::validCell(int source, int task, int position) const
{
    // The common guard for access by source, task and step. It measures the flag table only, which
    // suffices because the preset table always has as many rows.
    return source >= 0 && source < sourceCount && task >= 0 && task < m_flags[source].size() && position >= 0
        && position < stepCount;
}

bool CqvRWSOptions::isFilterFlagSet(int source, int task, int position) const
{
    return validCell(source, task, position) && (m_flags[source][task] & bit(position));
}

void CqvRWSOptions::setFilterFlag(int source, int task, int position, bool on)
{
    if (!validCell(source, task, position)) return;
    // For the raw scan a request to switch on a step that it may not have clears the bit instead,
    // so the mask cannot gain such a step here.
    if (task == 1 && !isStepAllowedForRawScan(position)) on = false;
    if (on)
        m_flags[source][task] |= bit(position);
    else
        m_flags[source][task] &= ~bit(position);
}

QString CqvRWSOptions::getFilterParameterName(int source, int task, int position) const
{
    return validCell(source, task, position) ? m_presets[source][task][position] : QString();
}

void CqvRWSOptions::setFilterParameterName(int source, int task, int position, const QString& name)
{
    if (validCell(source, task, position) && m_presets[source][task][position] != name)
        m_presets[source][task][position] = name;
}

bool CqvRWSOptions::isStepAllowedForRawScan(int position)
{
    // The mask holds the bits 0, 9, 12, 13 and 14, that is 0x7201. Step 13 passes, as 0x7201 &
    // 0x2000 is not zero; step 8 fails, as 0x7201 & 0x0100 is zero. The range test stands before
    // the shift, and 17 is accepted apart from the mask.
    return position == 17 || (position >= 0 && position < stepCount && (rawScanSteps & bit(position)));
}

// Gives the step column in which the preset name of a filter is kept; 0 means that the key and
// instance have no column here.
int CqvRWSOptions::filterPositionOfKey(const QString& key, int instance)
{
    // One filter serves three steps, told apart by the instance: 1 goes to column 2, 0 to column 3
    // and 2 to column 5.
    if (key == QLatin1String("qvGradation"))
        return instance == 1 ? 2 : instance == 0 ? 3 : instance == 2 ? 5 : 0;
    if (key == QLatin1String("qvTonaquist")) return instance == 0 ? 13 : 0;
    // Matched by its beginning, so whatever follows the underscore leads to the same column.
    if (key.startsWith(QLatin1String("qvScc_"))) return 6;
    static const struct
    {
        const char* key;
        int position;
    } positions[] = {{"qvTORM", 4}, {"qvPLIX", 7}, {"qvUSM", 8}, {"qvIQLRFilter1_", 10}, {"qvQLR_", 11},
        {"qvMzwr", 12}, {"qvScanDimensions", 14}, {"qvDescreening", 15}, {"qvGradManPip", 16}};
    for (const auto& p : positions)
        if (key == QLatin1String(p.key)) return p.position;
    return 0;
}

bool CqvRWSOptions::isParameterNameUsed(const QString& filterKey, int instance, const QString& name) const
{
    // An empty cell stands for "no preset", so an empty name must not count as used, or it would
    // match nearly every task.
    if (name.isEmpty()) return false;
    const int p = filterPositionOfKey(filterKey, instance);
    for (int s = 0; s < sourceCount; ++s)
        for (const QStringList& names : m_presets[s])
            if (names[p] == name) return true;
    return false;
}

// Returns a set of its own that the caller owns, or nullptr when the step has no preset name, the
// filter has no preset group, or the group lacks that name.
std::unique_ptr<CqvParameterSet> CqvRWSOptions::createFilterPreset(
    int source, int task, const QString& filterKey, int instance) const
{
    const int p = filterPositionOfKey(filterKey, instance);
    const QString name = p == 0 ? QString() : getFilterParameterName(source, task, p);
    if (name.isEmpty()) return nullptr;
    QString group = filterKey;
    // These two filters keep a separate preset group for each instance, for example
    // "qvGradation1"; the others use the bare key.
    if (filterKey == QLatin1String("qvGradation") || filterKey == QLatin1String("qvTonaquist"))
        group += QString::number(instance);
    const CqvParameterSet* presets = CqvSingleton<CqvFilterOptions>::instance().getFilterParameterSet(group);
    const std::string key = name.toStdString();
    if (!presets || !presets->contains(key)) return nullptr;
    auto preset = std::make_unique<CqvParameterSet>();
    presets->getValue(key, *preset);
    return preset;
}

// ---------------------------------------------------------------------------------------------
// Automatics and names

QMap<QString, int> CqvRWSOptions::getAutomaticNames()
{
    // The keys are compared with stored preset names, so they stay untranslated.
    return {{"Auto", 1}, {"Auto CCR", 2}, {"Landscape", 5}, {"Portrait", 6}, {"Gold", 7}, {"Technic", 8},
        {"Evening", 9}, {"Snow", 10}, {"Night", 11}, {"HS Cast", 12}, {"H Cast", 13}, {"S Cast", 14},
        {"Skin", 15}, {"Document", 16}, {"Ostrel", 18}};
}

int CqvRWSOptions::getAutomaticType(int source, int task, int colorMode) const
{
    // Three sources are asked in order: the override unless it is 0, then the preset name at step
    // 1, then the colour mode. Without override, "Portrait" gives 6 whatever the mode; with an
    // unknown or empty name, mode 5 gives 1 and mode 3 gives 2.
    if (m_automaticOverride != 0) return m_automaticOverride;
    const QMap<QString, int> names = getAutomaticNames();
    const auto it = names.find(getFilterParameterName(source, task, 1));
    if (it != names.end()) return it.value();
    return colorMode == 5 || colorMode == 6 || colorMode == 9 ? 1 : 2;
}

QString CqvRWSOptions::getSourceName(int source)
{
    // The texts are written out in each call because lupdate collects only string literals. Source
    // 0 and numbers outside 1 to 5 end in the default case.
    switch (source) {
    case 1:
        return QCoreApplication::translate("CqvRWSOptions", "Print", "Name of print source");
    case 2:
        return QCoreApplication::translate("CqvRWSOptions", "Photo", "Name of photo source");
    case 3:
        return QCoreApplication::translate("CqvRWSOptions", "Negative", "Name of negative source");
    case 4:
        return QCoreApplication::translate("CqvRWSOptions", "Kodachrome", "Name of kodachrome source");
    case 5:
        return QCoreApplication::translate("CqvRWSOptions", "Slide", "Name of slide source");
    default:
        return QCoreApplication::translate("CqvRWSOptions", "Unknown source", "Unknown source");
    }
}

QString CqvRWSOptions::translateTaskName(const QString& name)
{
    for (const SqvTaskName& t : taskNames)
        if (name == QLatin1String(t.source)) return QCoreApplication::translate(context, t.source, t.comment);
    // Names with the custom prefix come from the user and are expected to have no translation, so
    // they are returned as they are without a log line.
    if (!name.startsWith(customPrefix()))
        qvDebug("No translation for Routewise task %s", name.toUtf8().constData());
    return name;
}

// Keyed and therefore sorted by the displayed text, so a menu choice leads back to its task.
QMap<QString, SqvRWSTask> CqvRWSOptions::getTranslatedTaskMap() const
{
    QMap<QString, SqvRWSTask> map;
    for (const SqvRWSTask& task : m_tasks) {
        const QString translated = translateTaskName(task.name);
        // QMap::insert would replace an earlier value; with this test the first of several tasks
        // with the same displayed name stays.
        if (!map.contains(translated)) map.insert(translated, task);
    }
    return map;
}

// ---------------------------------------------------------------------------------------------
// Files

QString CqvRWSOptions::xmlFileName(int kind, quint32 scannerId)
{
    // The raw-file import pseudo-scanner has options of its own.
    const QString type = scannerId == 0x580002 ? QStringLiteral("RIR") : scannerKindText(scannerId);
    // Kinds 0 and 2 are the current format, 1 and 3 the older one without "V1". For the
    // pseudo-scanner, kind 2 gives "RoutewiseOptionsV1(RIR).xml" and kind 1
    // "RoutewiseOptions(RIR).xml"; an empty type drops the brackets.
    const bool versioned = kind == 0 || kind == 2;
    return QStringLiteral("RoutewiseOptions") + (versioned ? QStringLiteral("V1") : QString())
        + (type.isEmpty() ? QString() : QLatin1Char('(') + type + QLatin1Char(')')) + QStringLiteral(".xml");
}

QString CqvRWSOptions::getXmlFileName(int kind) const
{
    return xmlFileName(kind, quint32(CqvFilterOptions::instance().getVendorAndScannerID()));
}

QString CqvRWSOptions::xmlFilePath(int kind) const
{
    // Kinds 0 and 1 are the factory files in the common folder, 2 and 3 the user's files in the
    // user folder.
    const QString folder = plainFilePath(
        NqvSystem::getFolderPath(kind >= 2 ? NqvSystem::kFolderPrefs : NqvSystem::kFolderCommonPrefs));
    return folder + QLatin1Char('/') + getXmlFileName(kind);
}

// A missing file and one that cannot be opened both give an empty set, which `loadOptions` takes
// as "not there"; only the second is logged.
CqvParameterSet CqvRWSOptions::loadFromXML(int kind) const
{
    CqvParameterSet set;
    const QString path = xmlFilePath(kind);
    // No file yet is every first start's case: the defaults stand until the first save.
    if (!QFileInfo::exists(path)) return set;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qvDebug(
            QStringLiteral("CqvRWSOptions::loadFromXML error: file not found <") + path + QLatin1Char('>'));
        return set;
    }
    readParameterSet(file, set);
    return set;
}

bool CqvRWSOptions::applySet(const CqvParameterSet& set)
{
    // Has to come first, as it sizes the task and step tables for the two readers below. It also
    // stops here for a file that holds just the indexes, which is what `saveToXML` writes without
    // user changes.
    if (!setWorkflowSourceModeCount(set)) return false;
    if (!setRoutewiseParameter(set, m_tasks, m_colorModes, m_taskCount)) return false;
    if (!setFilterParameter(set, m_flags, m_presets, m_taskCount)) return false;
    readForbiddenCombinations(set);
    return true;
}

void CqvRWSOptions::loadOptions()
{
    // The result is not needed: when the factory file is missing or refused, the tables keep what
    // they had and the user's file is still applied on top.
    applySet(loadFromXML(0));
    const CqvParameterSet user = loadFromXML(2);
    // As soon as a current user file exists, the older files are no longer looked at, so the
    // migration ends with the first successful save.
    if (!user.isEmpty()) {
        applySet(user);
        return;
    }
    const CqvParameterSet oldFactory = loadFromXML(1);
    const CqvParameterSet oldUser = loadFromXML(3);
    // Both old files are needed, because the migration takes over only what differs between them.
    if (!oldFactory.isEmpty() && !oldUser.isEmpty()) migrateOldSettings(oldFactory, oldUser);
}

bool CqvRWSOptions::setWorkflowSourceModeCount(const CqvParameterSet& set)
{
    set.getValue("RoutewiseFixAspectRatio", m_fixAspectRatio);
    set.getValue("RoutewiseUserChanges", m_userChanges);
    int source = m_sourceIndex;
    set.getValue("RoutewiseSourceIndex", source);
    if (source < 0 || source >= sourceCount) {
        m_sourceIndex = 0;
        qvDebug(
            "CqvRWSOptions::setSourceWorkflowIndex() Warning: Member mSourceIndex has been set to default "
            "value WORKFLOW_SOURCE_NONE.");
    } else {
        m_sourceIndex = source;
    }
    int dest = m_destIndex;
    set.getValue("RoutewiseDestIndex", dest);
    setDestWorkflowIndex(dest);

    // A file without this key carries no tables. The indexes read above stay in effect, and false
    // tells `applySet` to leave the tables alone.
    if (!set.contains("RoutewiseSourceCount")) return false;
    int sources = 0;
    set.getValue("RoutewiseSourceCount", sources);
    // The tables have a fixed number of sources, so a file with another number cannot be mapped
    // onto them.
    if (sources != sourceCount) {
        qvDebug(sources > sourceCount
                ? "CqvRWSOptions::setWorkflowSourceModeCount: Error: SourceMode vector has too many entries!"
                : "CqvRWSOptions::setWorkflowSourceModeCount: Error: SourceMode vector has too few entries!");
        qvDebug("CqvRWSOptions::setRoutewiseParameter: sizes did not fit. Check this!");
        return false;
    }
    // Read as 64 bits, so that an excessive number in the file is still seen as such and cut down
    // before it becomes an int.
    qint64 tasks = m_taskCount;
    set.getValue("RoutewiseDestCount", tasks);
    if (tasks < defaultTaskCount) {
        qvDebug("CqvRWSOptions::setRoutewiseParameter: Error: DestMode vector has too few entries!");
        return false;
    }
    if (tasks > defaultTaskCount) {
        // The lower bound keeps the built-in tasks even if the file has fewer entries than there
        // are such tasks.
        const int n = std::max(defaultTaskCount, plausibleCount(set, tasks, "RoutewiseDestCount"));
        m_taskCount = n;
        m_tasks.resize(n);
        for (int s = 0; s < sourceCount; ++s) {
            // Only rows added by the resize need filling: they come with an empty list, and
            // `setFilterParameter` would then index names that do not exist. Existing rows keep
            // their factory values.
            const int old = m_flags[s].size();
            m_flags[s].resize(n);
            m_presets[s].resize(n);
            for (int t = old; t < n; ++t) m_presets[s][t] = QVector<QString>(stepCount).toList();
        }
    }
    return true;
}

// Works on the tables handed in, not on the members, so that `migrateOldSettings` can read an old
// file into tables of its own.
bool CqvRWSOptions::setRoutewiseParameter(
    const CqvParameterSet& set, QVector<SqvRWSTask>& tasks, ColorModeMap& colorModes, int taskCount)
{
    const int count = std::min(taskCount, int(tasks.size()));
    for (int t = 0; t < count; ++t) {
        SqvRWSTask& task = tasks[t];
        // Name and mode are read before the colour modes are looked up, because the finished task
        // is the key under which they are stored.
        set.getString(indexedKey("RoutewiseDestinationName", t), task.name);
        set.getValue(indexedKey("RoutewiseDestinationMode", t), task.mode);
        if (task.mode < 0 || task.mode > 5) {
            qvDebug(
                "CqvRWSOptions::setRoutewiseParameter: Error: destMode value out of range. Setting it to 0.");
            task.mode = 0;
        }
        const std::string countKey = indexedKey("RoutewiseColorModeCount", t);
        // A task without colour modes (such as "None") gets no entry unless the file gives one.
        if (colorModes.find(task) == colorModes.end() && !set.contains(countKey)) continue;
        QVector<int>& modes = colorModes[task];
        int modeCount = modes.size();
        set.getValue(countKey, modeCount);
        // The limit is applied before the loop, so a stored count of 500 leads to an empty list
        // and not to 500 entries.
        if (modeCount < 0 || modeCount > 9) {
            qvDebug("CqvRWSOptions::setRoutewiseParameter: Error: colorModeCount value out of range, setting "
                    "to 0.");
            modeCount = 0;
        }
        modes.clear();
        for (int j = 0; j < modeCount; ++j) {
            int mode = 0;
            set.getValue(indexedKey("RoutewiseColorModeName", t, j), mode);
            modes.append(mode);
        }
    }
    return true;
}

bool CqvRWSOptions::setFilterParameter(
    const CqvParameterSet& set, StepFlags& flags, StepPresets& presets, int taskCount)
{
    int steps = stepCount;
    set.getValue("RoutewiseFilterCount", steps);
    // More steps than the tables have columns would write past the lists, so such a file is
    // refused before any row is touched. A smaller count is accepted and leaves the later steps as
    // they are.
    if (steps > stepCount) {
        qvDebug("CqvRWSOptions::setFilterParameter: Error: Filter vector has too many entries!");
        return false;
    }
    for (int s = 0; s < sourceCount; ++s) {
        const int count = std::min(taskCount, int(flags[s].size()));
        for (int t = 0; t < count; ++t) {
            quint32& mask = flags[s][t];
            QStringList& names = presets[s][t];
            for (int p = 0; p < steps; ++p) {
                bool on = mask & bit(p);
                set.getValue(indexedKey("RoutewiseFilterActive", s, t, p), on);
                // The same rule as in `setFilterFlag`, repeated because the mask is written
                // directly here; a file cannot give the raw scan a forbidden step.
                if (t == 1 && !isStepAllowedForRawScan(p)) on = false;
                mask = on ? (mask | bit(p)) : (mask & ~bit(p));
                set.getString(indexedKey("RoutewiseParameterName", s, t, p), names[p]);
            }
            // Scan dimensions are switched on for every task that is read, whatever the file says:
            // a mask of 512 becomes 16896.
            mask |= bit(positionScanDimensions);
        }
    }
    return true;
}

void CqvRWSOptions::readForbiddenCombinations(const CqvParameterSet& set)
{
    qint64 count = 0;
    set.getValue("RoutewiseForbiddenCombinationCount", count);
    // A negative count becomes 0 first, as `plausibleCount` bounds it only from above.
    const int n = plausibleCount(set, std::max<qint64>(count, 0), "RoutewiseForbiddenCombinationCount");
    for (int i = 0; i < n; ++i) {
        QString text;
        set.getString(indexedKey("RoutewiseForbiddenCombination", i), text);
        const QStringList parts = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
        // The text "3 2" becomes the pair (3, 2). A missing or empty text splits into a single
        // part and is skipped; a part that is no number counts as 0.
        if (parts.size() >= 2) m_forbidden.append({parts[0].toInt(), parts[1].toInt()});
    }
}

// Compares the old user file with the old factory file and appends each task that the user changed
// or added as a custom task. The current built-in tasks stay untouched, since everything is read
// into local tables first.
void CqvRWSOptions::migrateOldSettings(const CqvParameterSet& oldFactory, const CqvParameterSet& oldUser)
{
    qint64 userCount = 0;
    qint64 factoryCount = 0;
    oldUser.getValue("RoutewiseDestCount", userCount);
    oldFactory.getValue("RoutewiseDestCount", factoryCount);
    const int o = plausibleCount(oldUser, std::max<qint64>(userCount, 0), "RoutewiseDestCount");
    const int w = plausibleCount(oldFactory, std::max<qint64>(factoryCount, 0), "RoutewiseDestCount");

    StepFlags userFlags;
    StepPresets userPresets;
    StepFlags factoryFlags;
    StepPresets factoryPresets;
    // Both sides start from the same defaults, so that differences come from the files and not
    // from the starting state.
    defaultStepTables(userFlags, userPresets, o);
    defaultStepTables(factoryFlags, factoryPresets, w);
    QVector<SqvRWSTask> userTasks(o);
    ColorModeMap userModes;
    setFilterParameter(oldUser, userFlags, userPresets, o);
    setRoutewiseParameter(oldUser, userTasks, userModes, o);
    setFilterParameter(oldFactory, factoryFlags, factoryPresets, w);

    QVector<int> marked;
    const int common = std::min(o, w);
    for (int s = 0; s < sourceCount; ++s) {
        // Only the step masks are compared, over all sources; one differing source is enough to
        // take over the whole task, and `marked` keeps it from being added twice.
        for (int t = 0; t < common; ++t)
            if (userFlags[s][t] != factoryFlags[s][t] && !marked.contains(t)) marked.append(t);
        // Tasks beyond the factory's count have no counterpart and are always taken. With 8 user
        // and 6 factory tasks, 6 and 7 are marked in the round of source 0, ahead of a task 3 that
        // differs only for source 1.
        for (int t = common; t < o; ++t)
            if (!marked.contains(t)) marked.append(t);
    }
    if (marked.isEmpty()) return;

    qvDebug(QStringLiteral(
        "Creating %1 custom rws-setting(s) out of old user preference file regarding to changes "
        "in the old predefined preference file")
                .arg(marked.size()));
    // Without this flag `saveToXML` would write only the indexes, and the migrated tasks would be
    // lost.
    m_userChanges = true;
    const QString prefix = customPrefix();
    for (int t : marked) {
        const SqvRWSTask& old = userTasks[t];
        // A name that already has the prefix does not get a second one. The mode of each migrated
        // task is set to 0.
        const SqvRWSTask custom {old.name.startsWith(prefix) ? old.name : prefix + old.name, 0};
        m_tasks.append(custom);
        ++m_taskCount;
        // Appended for every source, as in `addTask`, so that the new task's index fits all step
        // tables.
        for (int s = 0; s < sourceCount; ++s) {
            m_flags[s].append(userFlags[s][t]);
            m_presets[s].append(userPresets[s][t]);
        }
        // Looked up under the old task and stored under the new one, since the changed name and
        // mode make a different key.
        const auto modes = userModes.find(old);
        m_colorModes[custom] = modes == userModes.end() ? QVector<int>() : modes->second;
    }
}

bool CqvRWSOptions::saveToXML()
{
    CqvParameterSet set;
    set.setValue("RoutewiseFixAspectRatio", m_fixAspectRatio);
    set.setValue("RoutewiseSourceIndex", m_sourceIndex);
    set.setValue("RoutewiseDestIndex", m_destIndex);
    // The tables are written only after user changes. Otherwise the file holds three values, and
    // the next load takes the tasks from the factory file.
    if (m_userChanges) {
        set.setValue("RoutewiseUserChanges", true);
        set.setValue("RoutewiseSourceCount", int(sourceCount));
        set.setValue("RoutewiseDestCount", m_taskCount);
        set.setValue("RoutewiseFilterCount", int(stepCount));
        for (int t = 0; t < m_tasks.size(); ++t) {
            const SqvRWSTask& task = m_tasks[t];
            set.setValue(indexedKey("RoutewiseDestinationName", t), task.name);
            set.setValue(indexedKey("RoutewiseDestinationMode", t), task.mode);
            const auto modes = m_colorModes.find(task);
            // No count is written for a task without an entry, which lets `setRoutewiseParameter`
            // tell "no entry" from an empty list.
            if (modes == m_colorModes.end()) continue;
            set.setValue(indexedKey("RoutewiseColorModeCount", t), int(modes->second.size()));
            for (int j = 0; j < modes->second.size(); ++j)
                set.setValue(indexedKey("RoutewiseColorModeName", t, j), modes->second[j]);
        }
        for (int s = 0; s < sourceCount; ++s) {
            for (int t = 0; t < m_flags[s].size(); ++t) {
                for (int p = 0; p < stepCount; ++p) {
                    // Turned into a bool because `setFilterParameter` reads it as one; the masked
                    // value itself would be a number such as 512.
                    set.setValue(indexedKey("RoutewiseFilterActive", s, t, p), bool(m_flags[s][t] & bit(p)));
                    const QString& name = m_presets[s][t][p];
                    if (!name.isEmpty()) set.setValue(indexedKey("RoutewiseParameterName", s, t, p), name);
                }
            }
        }
        set.setValue("RoutewiseForbiddenCombinationCount", int(m_forbidden.size()));
        for (int i = 0; i < m_forbidden.size(); ++i)
            set.setValue(indexedKey("RoutewiseForbiddenCombination", i),
                QString::number(m_forbidden[i].first) + QLatin1Char(' ')
                    + QString::number(m_forbidden[i].second));
    }

    // Always the current user file, kind 2; the factory files and the older formats are only read
    // here.
    const QString path = xmlFilePath(2);
    const SqvSaveStatus saved = saveParameterSetFile(path, set);
    if (saved) return true;
    qvDebug(QStringLiteral("CqvRWSOptions::saveToXML error: cannot write <") + path + QStringLiteral(">: ")
        + saved.reason);
    return false;
}
