#pragma once

#include "Base/qvParameterSet.h"
#include "Base/qvSingleton.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <array>
#include <map>
#include <memory>

// A destination task of the workflow wizard: a name and a destination mode (0 none, 1 raw scan,
// 2 web, 3 print, 4 presentation, 5 edit). Ordered by name, then mode.
struct SqvRWSTask
{
    QString name;
    int mode = 0;

    bool operator==(const SqvRWSTask& other) const { return name == other.name && mode == other.mode; }
    bool operator!=(const SqvRWSTask& other) const { return !(*this == other); }
    bool operator<(const SqvRWSTask& other) const
    {
        return name < other.name || (name == other.name && mode < other.mode);
    }
};

// The configuration of the Routewise workflow wizard: the destination tasks with their colour
// modes, for every pair of source (0 none, 1 print, 2 photo, 3 negative, 4 Kodachrome, 5 slide)
// and task the active steps (positions 0..16) with the preset each step starts with, the
// combinations the main window hides, and the current source and task. Used on the main thread.
class CqvRWSOptions : public QObject, public CqvSingleton<CqvRWSOptions>
{
    Q_OBJECT
public:
    static constexpr int sourceCount = 6;
    static constexpr int stepCount = 17;
    static constexpr int defaultTaskCount = 6;
    // Per source, per task: a mask of the 17 step bits / the 17 step preset names.
    using StepFlags = std::array<QVector<quint32>, sourceCount>;
    using StepPresets = std::array<QVector<QStringList>, sourceCount>;
    using ColorModeMap = std::map<SqvRWSTask, QVector<int>>;

    // Public so that a second, private configuration can be built (tests, the options dialog's
    // scratch copy); the program's one is instance().
    CqvRWSOptions();

    int getTaskCount() const { return m_taskCount; }
    int getSourceWorkflowIndex() const { return m_sourceIndex; }
    int getDestWorkflowIndex() const { return m_destIndex; }
    bool isActive() const { return m_active; }
    bool getFixAspectRatio() const { return m_fixAspectRatio; }
    int getAutomaticOverride() const { return m_automaticOverride; }
    int getPreviousAutomaticOverride() const { return m_previousAutomaticOverride; }
    bool hasUserChanges() const { return m_userChanges; }
    void setActive(bool active) { m_active = active; }
    void setFixAspectRatio(bool fix) { m_fixAspectRatio = fix; }
    void markUserChanges() { m_userChanges = true; }
    bool setSourceWorkflowIndex(int index);
    bool setDestWorkflowIndex(int index);
    void setAutomaticOverride(int value);

    SqvRWSTask getTaskEntry(int index) const;
    int indexOfTask(const SqvRWSTask& task) const;
    int lastIndexOfTaskName(const QString& name) const;
    bool hasTaskName(const QString& name) const;
    QVector<int> getColorModes(const SqvRWSTask& task) const;
    void setColorModes(const SqvRWSTask& task, const QVector<int>& modes);
    void setTaskMode(int index, int mode);
    void addTask(const SqvRWSTask& task, bool copyCurrent);
    void removeTask(const SqvRWSTask& task);

    bool isFilterFlagSet(int source, int task, int position) const;
    void setFilterFlag(int source, int task, int position, bool on);
    QString getFilterParameterName(int source, int task, int position) const;
    void setFilterParameterName(int source, int task, int position, const QString& name);
    static bool isStepAllowedForRawScan(int position);
    // The step position of a filter, 0 for filters that are not wizard steps.
    static int filterPositionOfKey(const QString& filterKey, int instance);
    bool isParameterNameUsed(const QString& filterKey, int instance, const QString& name) const;
    // The parameters of the preset that the step of the filter starts with in (source, task),
    // taken from the global options' presets of that filter; none when there is no such preset.
    std::unique_ptr<CqvParameterSet> createFilterPreset(
        int source, int task, const QString& filterKey, int instance) const;
    QVector<QPair<int, int>> getForbiddenCombinations() const { return m_forbidden; }

    static QMap<QString, int> getAutomaticNames();
    int getAutomaticType(int source, int task, int colorMode) const;
    static QString getSourceName(int source);
    static QString translateTaskName(const QString& name);
    QMap<QString, SqvRWSTask> getTranslatedTaskMap() const;

    // Files: kind 0 factory, 1 old factory, 2 user, 3 old user.
    static QString xmlFileName(int kind, quint32 scannerId);
    QString getXmlFileName(int kind) const;
    QString xmlFilePath(int kind) const;
    CqvParameterSet loadFromXML(int kind) const;
    void loadOptions();
    bool setWorkflowSourceModeCount(const CqvParameterSet& set);
    bool setRoutewiseParameter(
        const CqvParameterSet& set, QVector<SqvRWSTask>& tasks, ColorModeMap& colorModes, int taskCount);
    bool setFilterParameter(
        const CqvParameterSet& set, StepFlags& flags, StepPresets& presets, int taskCount);
    void readForbiddenCombinations(const CqvParameterSet& set);
    void migrateOldSettings(const CqvParameterSet& oldFactory, const CqvParameterSet& oldUser);
    // Writes the user file atomically; false (and one log line) when it cannot be written.
    bool saveToXML();

private:
    bool validCell(int source, int task, int position) const;
    bool applySet(const CqvParameterSet& set);

    bool m_initialised = false;
    int m_taskCount = 0;
    QVector<SqvRWSTask> m_tasks;
    ColorModeMap m_colorModes;
    StepFlags m_flags;
    StepPresets m_presets;
    QVector<QPair<int, int>> m_forbidden;
    int m_sourceIndex = 0;
    int m_destIndex = 0;
    bool m_active = false;
    bool m_fixAspectRatio = true;
    int m_automaticOverride = 0;
    int m_previousAutomaticOverride = 0;
    bool m_userChanges = false;
};
