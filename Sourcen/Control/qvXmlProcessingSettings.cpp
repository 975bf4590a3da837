#include "Control/qvXmlProcessingSettings.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSaveFile.h"
#include "Base/qvSystem.h"
#include "Base/qvVersion.h"
#include "Control/qvControlId.h"
#include "Control/qvProcessParameters.h"
#include "Files/qvFileNameRules.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>

#include <algorithm>

namespace {
QString presetFolder()
{
    return stripFilePrefix(NqvSystem::getKelvaraFilterSettingsFolder());
}
} // namespace

void CqvXmlProcessingSettings::setFromScanFrame(const SqvProcessParameters& parameters)
{
    clear();
    CqvXmlElement& root = getRoot();
    root.setName(CqvQString(rootName));
    CqvParameterSet version;
    version.setValue("Version", getVersionString(true));
    root.addParameterChildren(version);
    CqvProcessItem::writeFilterList(*root.addChild("FilterList"), parameters.filterList);
    CqvProcessItem::writeProcessList(*root.addChild("ProcessList"), parameters.processList);
}

void CqvXmlProcessingSettings::loadPreset(const QString& name)
{
    const QString path = presetFilePath(name);
    if (path.isEmpty()) return;
    if (!QFileInfo(path).isFile()) {
        qvDebug(QStringLiteral("CqvXmlProcessingSettings::loadPreset : %1 is no regular file").arg(path));
        clear();
        return;
    }
    if (!loadFromFile(path)) clear();
}

void CqvXmlProcessingSettings::readInto(SqvProcessParameters& parameters) const
{
    const CqvXmlElement& root = getRoot();
    if (root.getName() != rootName) return;
    try {
        for (const CqvXmlElement* child : root.getChildren()) {
            if (child->getName() == "FilterList")
                CqvProcessItem::readFilterList(*child, parameters.filterList);
            else if (child->getName() == "ProcessList")
                CqvProcessItem::readProcessList(*child, parameters.processList);
        }
    } catch (...) {
        qvDebug("CqvXmlProcessingSettings::readInto : Error: the preset could not be read to its end");
    }
}

bool CqvXmlProcessingSettings::savePreset(const QString& name, const SqvProcessParameters& parameters)
{
    const QString path = presetFilePath(name);
    if (path.isEmpty()) return false;
    SqvProcessParameters stored;
    stored.processList = parameters.processList;
    stored.filterList = parameters.filterList;
    // What the monitor and the soft proof show belongs to the scanning program's screen, not to
    // a result file.
    for (const char* id : {NqvControlId::qvCMSWorkToMoni, NqvControlId::qvCMSWorkToProof,
             NqvControlId::qvCMSProofToWork})
        NqvProcessList::removeFilterGroup(id, stored.processList, stored.filterList);
    CqvXmlProcessingSettings document;
    document.setFromScanFrame(stored);
    const SqvSaveStatus saved = document.saveToFile(path);
    if (saved) return true;
    qvDebug(QStringLiteral("CqvXmlProcessingSettings::savePreset : Error: cannot write <%1>: %2").arg(path, saved.reason));
    return false;
}

QString CqvXmlProcessingSettings::presetFilePath(const QString& name)
{
    if (!NqvFileNameRules::isUsableName(name)) return QString();
    return presetFolder() + QLatin1Char('/') + name + QStringLiteral(".xml");
}

QStringList CqvXmlProcessingSettings::presetNames()
{
    QDir folder(presetFolder());
    // Name filters match without case unless asked to. Only regular files (or links to them):
    // opening a pipe or a device named like a preset waits for a writer that never comes, and
    // the presets are read on the main thread.
    QFileInfoList entries = folder.entryInfoList(
        {QStringLiteral("*.xml")}, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::NoSort);
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const QFileInfo& entry) { return !entry.isFile(); }),
        entries.end());
    std::stable_sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime ta = a.lastModified(), tb = b.lastModified();
        if (ta != tb) return ta > tb;
        return a.fileName() < b.fileName();
    });
    QStringList names;
    for (const QFileInfo& entry : entries) {
        QString name = entry.fileName();
        if (name.endsWith(QLatin1String(".xml"))) name.chop(4);
        names.append(name);
    }
    return names;
}
