/*
 * Translates hot folder definitions between XML elements and CqvHotFolder objects. For reading,
 * loadFile() fills the element tree from a named file, then load() checks the root and all numeric
 * fields before it builds a folder. For writing, writeHotFolder() replaces the tree with the
 * folder's attributes; putting it on disk is a separate step. The element names are the contract
 * between both directions, so a key changed in one has to change in the other and in the table of
 * valueProblem().
 */
#include "Kelvara/qvXMLHotFolder.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSystem.h"
#include "Base/qvVersion.h"
#include "Files/qvFileNameRules.h"
#include "Kelvara/qvHotFolder.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <vector>

namespace {
const char kRoot[] = "HotFolder";

QString number(double value)
{
    // Whole numbers get six decimals as well: 21 is written as "21.000000", and intOf() cuts it
    // back to 21. A resolution keeps six decimals at most.
    return QString::asprintf("%f", value);
}

// Integers are the element's number truncated toward zero; an element without text gives the
// key's empty-value default. Numbers beyond int are clamped before the cast.
int intOf(const CqvXmlElement& e, int emptyDefault)
{
    // The default belongs to an element that is present but empty. For a missing element load()
    // never calls this, and the attribute keeps its initial value.
    if (!e.hasText()) return emptyDefault;
    const double value = e.getNumber();
    if (!std::isfinite(value)) return 0;
    // "7.9" gives 7 and "-1.5" gives -1. The clamp comes first because casting a double outside
    // the range of int is undefined behaviour; 1e12 ends as 2147483647.
    return int(std::trunc(std::clamp(value, double(INT_MIN), double(INT_MAX))));
}

bool boolOf(const CqvXmlElement& e)
{
    // Any number but zero counts as true, and an empty element counts as false.
    return e.hasText() && e.getNumber() != 0.0;
}

QString textOf(const CqvXmlElement& e)
{
    return e.hasText() ? e.getTextValue().toQString() : QString();
}
} // namespace

QString CqvXMLHotFolder::folderPath()
{
    return stripFilePrefix(NqvSystem::getFolderPath(NqvSystem::kFolderKelvaraHotFolders));
}

QStringList CqvXMLHotFolder::hotFolderFileNames()
{
    // The case-sensitive filter admits only names ending in exactly ".xml", so chopping 4
    // characters is right for each: "Scans.xml" becomes "Scans", the form that filePath() takes.
    QStringList names = QDir(folderPath()).entryList({QStringLiteral("*.xml")}, QDir::Files | QDir::CaseSensitive, QDir::Name);
    for (QString& name : names)
        name.chop(4);
    return names;
}

QString CqvXMLHotFolder::filePath(const QString& name)
{
    // An empty path is the refusal of an unusable name. Callers have to test for it, as loadFile()
    // does, before they open anything.
    if (!NqvFileNameRules::isUsableName(name)) return QString();
    return folderPath() + QLatin1Char('/') + name + QStringLiteral(".xml");
}

bool CqvXMLHotFolder::loadFile(const QString& name)
{
    // The old tree goes first, so after a failed load no earlier definition is left to be mistaken
    // for this one.
    clear();
    const QString path = filePath(name);
    return !path.isEmpty() && loadFromFile(path);
}

namespace {
// A number its field cannot take: not finite, beyond an int, or outside the field's values.
// Elements without text take their defaults and are always fine.
QString unusableValue(const CqvXmlElement& e, const std::function<bool(double)>& allowed, const char* values)
{
    if (!e.hasText()) return QString();
    const double value = e.getNumber();
    // The range is tested before allowed(), since oneOf() casts to int. The value is judged as
    // intOf() will store it, after truncation: a priority of 3.9 passes as 3, while 4 is refused.
    if (std::isfinite(value) && value >= double(INT_MIN) && value <= double(INT_MAX) && allowed(std::trunc(value)))
        return QString();
    return QStringLiteral("%1 is %2, which it cannot be (%3)")
        .arg(e.getName().toQString(), e.getTextValue().toQString().trimmed(), QLatin1String(values));
}
} // namespace

QString CqvXMLHotFolder::valueProblem() const
{
    const auto within = [](double low, double high) { return [low, high](double v) { return v >= low && v <= high; }; };
    const auto oneOf = [](std::initializer_list<int> list) {
        // The values are copied into a vector because the array behind an initializer list is gone
        // when the returned function is called.
        const std::vector<int> values(list);
        return [values](double v) { return std::find(values.begin(), values.end(), int(v)) != values.end(); };
    };
    // Accepts each value that has passed the general test, so the field still has to be finite and
    // within int.
    const auto any = [](double) { return true; };
    // Each row pairs a key with its test and with the wording for the message; the two must be
    // kept in step by hand. A key without a row is not checked.
    const struct
    {
        const char* key;
        std::function<bool(double)> allowed;
        const char* values;
    } fields[] = {
        {"HotFolderPriority", within(0, 3), "0 to 3"},
        {"HotFolderRenderingIntent", within(0, 3), "0 to 3"},
        {"HotFolderImageAutomaticsType", any, "a number"},
        {"HotFolderTargetFileType", oneOf({4, 6, 20, 21, 24}), "4, 6, 20, 21 or 24"},
        {"HotFolderTargetBitness", oneOf({8, 16}), "8 or 16"},
        {"HotFolderCompressionQuality", within(0, 100), "0 to 100"},
        {"HotFolderTargetResolution", within(0, INT_MAX), "0 or more"},
        {"HotFolderTargetWidth", within(-1, INT_MAX), "-1 or more"},
        {"HotFolderTargetHeight", within(-1, INT_MAX), "-1 or more"},
    };
    for (const CqvXmlElement* child : getRoot().getChildren())
        for (const auto& field : fields) {
            // Only direct children of the root are compared, so the numbers inside
            // HotFolderRenameOptions do not pass through here. An element that occurs twice is
            // tested both times, and the first problem found ends the search.
            if (child->getName() != field.key) continue;
            const QString problem = unusableValue(*child, field.allowed, field.values);
            if (!problem.isEmpty()) return problem;
        }
    return QString();
}

// Returns a new folder that the caller takes over, or null with the reason in problem, which may
// itself be null. The tree must have been filled before, for instance by loadFile().
CqvHotFolder* CqvXMLHotFolder::load(QString* problem) const
{
    const CqvXmlElement& root = getRoot();
    if (root.getName() != kRoot) {
        if (problem)
            *problem = QStringLiteral("its root element is %1, not %2").arg(root.getName().toQString(), QLatin1String(kRoot));
        return nullptr;
    }
    // A definition is used whole or not at all: a folder never runs on a part of it.
    const QString values = valueProblem();
    // The check runs before the folder is created, so the failure paths have nothing to release.
    if (!values.isEmpty()) {
        if (problem) *problem = values;
        return nullptr;
    }
    SqvHotFolderGeneralAttributes general;
    SqvHotFolderCmsAttributes cms = CqvHotFolder::defaultCmsAttributes();
    SqvHotFolderExportAttributes out;
    // Width and height are separate elements and either may be missing, so both start from the
    // default size and are joined after the loop.
    int width = out.outputSize.width(), height = out.outputSize.height();
    bool expanded = false;
    // The elements may come in any order. Unknown keys are passed over, and of two elements with
    // the same key the later one wins.
    for (const CqvXmlElement* child : root.getChildren()) {
        const CqvXmlElement& e = *child;
        const CqvQString& key = e.getName();
        if (key == "HotFolderName") general.name = textOf(e);
        else if (key == "HotFolderDescription") general.description = textOf(e);
        else if (key == "HotFolderFrameSettings") general.presetName = textOf(e);
        else if (key == "HotFolderPriority") general.priority = intOf(e, 1);
        else if (key == "HotFolderSourceDir") general.sourceFolder = textOf(e);
        else if (key == "HotFolderDestDir") general.destinationFolder = textOf(e);
        else if (key == "HotFolderErrorDir") general.errorFolder = textOf(e);
        else if (key == "HotFolderArchiveDir") general.archiveFolder = textOf(e);
        else if (key == "HotFolderInputProfile") cms.inputProfile = textOf(e);
        else if (key == "HotFolderPreferEmbedded") cms.preferEmbedded = boolOf(e);
        else if (key == "HotFolderInternalProfile") cms.workingSpace = textOf(e);
        else if (key == "HotFolderOutputProfile") cms.outputProfile = textOf(e);
        else if (key == "HotFolderRenderingIntent") cms.renderingIntent = intOf(e, 0);
        else if (key == "HotFolderDoFrameFinding") out.frameFinding = boolOf(e);
        else if (key == "HotFolderImageAutomaticsType") out.imageAutomatics = intOf(e, 0);
        else if (key == "HotFolderRenameOptions") {
            // The three parts are gathered first because the scheme is built in one go and its
            // elements may also stand in any order. Missing parts leave mode 0 and empty texts.
            int mode = 0;
            QString baseName, startIndex;
            for (const CqvXmlElement* option : e.getChildren()) {
                if (option->getName() == "HotFolderRenameType") mode = intOf(*option, 0);
                else if (option->getName() == "HotFolderRenameBaseName") baseName = textOf(*option);
                else if (option->getName() == "HotFolderRenameStartIndex") startIndex = textOf(*option);
            }
            out.renameScheme = CqvRenameScheme(mode, baseName, startIndex);
        } else if (key == "HotFolderTargetFileType") out.fileType = intOf(e, 21);
        else if (key == "HotFolderTargetBitness") out.bitDepth = intOf(e, 8);
        else if (key == "HotFolderCompressionQuality") out.jpegQuality = intOf(e, 100);
        else if (key == "HotFolderTargetResolution") out.resolution = e.hasText() && std::isfinite(e.getNumber()) ? e.getNumber() : 0.0;
        else if (key == "HotFolderTargetWidth") width = intOf(e, 0);
        else if (key == "HotFolderTargetHeight") height = intOf(e, 0);
        else if (key == "HotFolderExpanded") expanded = boolOf(e);
    }
    out.outputSize = QSize(width, height);
    auto* folder = new CqvHotFolder;
    // Everything read is handed over in a single call, so the folder never exists with only some
    // of its attributes set.
    folder->applyReadDefinition(general, cms, out, expanded);
    return folder;
}

void CqvXMLHotFolder::writeHotFolder(const CqvHotFolder& folder)
{
    // The tree may still hold an earlier definition, whose elements would otherwise stand beside
    // the new ones.
    clear();
    CqvXmlElement& root = getRoot();
    root.setName(CqvQString(kRoot));
    CqvParameterSet version;
    // load() has no branch for this key and skips it, so the version does not affect how a
    // definition is read.
    version.setValue("Version", getVersionString(true));
    root.addParameterChildren(version);
    const SqvHotFolderGeneralAttributes g = folder.generalAttributes();
    const SqvHotFolderCmsAttributes c = folder.cmsAttributes();
    const SqvHotFolderExportAttributes x = folder.exportAttributes();
    // The three helpers fix one text form per kind of value, so that every element of a kind is
    // written the same way.
    const auto text = [&root](const char* key, const QString& value) { root.addChildWithText(key, value); };
    const auto num = [&root](const char* key, double value) { root.addChildWithText(key, number(value)); };
    const auto flag = [&root](const char* key, bool value) { root.addChild(key)->setTextBool(value); };
    text("HotFolderName", g.name);
    text("HotFolderDescription", g.description);
    text("HotFolderFrameSettings", g.presetName);
    num("HotFolderPriority", g.priority);
    text("HotFolderSourceDir", g.sourceFolder);
    text("HotFolderDestDir", g.destinationFolder);
    text("HotFolderErrorDir", g.errorFolder);
    text("HotFolderArchiveDir", g.archiveFolder);
    text("HotFolderInputProfile", c.inputProfile);
    flag("HotFolderPreferEmbedded", c.preferEmbedded);
    text("HotFolderInternalProfile", c.workingSpace);
    text("HotFolderOutputProfile", c.outputProfile);
    num("HotFolderRenderingIntent", c.renderingIntent);
    flag("HotFolderDoFrameFinding", x.frameFinding);
    num("HotFolderImageAutomaticsType", x.imageAutomatics);
    // The rename elements are nested, as load() looks for them only below this element and would
    // ignore them directly under the root.
    CqvXmlElement* rename = root.addChild("HotFolderRenameOptions");
    rename->addChildWithText("HotFolderRenameType", number(x.renameScheme.mode()));
    rename->addChildWithText("HotFolderRenameBaseName", x.renameScheme.baseName());
    rename->addChildWithText("HotFolderRenameStartIndex", x.renameScheme.startIndex());
    num("HotFolderTargetFileType", x.fileType);
    num("HotFolderTargetBitness", x.bitDepth);
    num("HotFolderCompressionQuality", x.jpegQuality);
    num("HotFolderTargetResolution", x.resolution);
    num("HotFolderTargetWidth", x.outputSize.width());
    num("HotFolderTargetHeight", x.outputSize.height());
    flag("HotFolderExpanded", folder.isExpanded());
}
