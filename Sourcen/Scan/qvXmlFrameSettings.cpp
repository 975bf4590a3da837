#include "Scan/qvXmlFrameSettings.h"

#include "Base/qvLogFile.h"
#include "Base/qvParameterSet.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlElement.h"
#include "Base/qvXmlName.h"
#include "Control/qvTaskControl.h"
#include "Files/qvIptc.h"
#include "Image/qvRotatedRectD.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvScannerKeyNames.h"
#include "Scan/qvScanFrame.h"
#include "Scan/qvScanFrameInfo.h"

#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

namespace {
const char kFrameSetRoot[] = "FrameSet";
const char kFrameSettingsRoot[] = "FrameSettings";

const char* rootName(bool isFrameSetDocument)
{
    return isFrameSetDocument ? kFrameSetRoot : kFrameSettingsRoot;
}

// An entry carries the user's name, escaped where it is no plain XML name; an emptied entry
// has no name and is never found.
bool isEntryNamed(const CqvXmlElement& entry, const QString& name)
{
    const QString& elementName = entry.getName().toQString();
    return !elementName.isEmpty() && NqvXmlName::decode(elementName) == name;
}
} // namespace

CqvXmlFrameSettings::CqvXmlFrameSettings(bool isFrameSetDocument, const std::atomic<bool>* continueFlag)
    : mIsFrameSetDocument(isFrameSetDocument), mContinueFlag(continueFlag)
{
    getRoot().setName(rootName(mIsFrameSetDocument));
    loadFile();
}

CqvXmlFrameSettings::~CqvXmlFrameSettings() = default;

bool CqvXmlFrameSettings::shouldContinue()
{
    return !mContinueFlag || mContinueFlag->load();
}

QString CqvXmlFrameSettings::filePath(bool isFrameSetDocument)
{
    return frameSettingsFilePath(NqvSystem::getPrefsFolder(),
        CqvSingleton<CqvFilterOptions>::instance().getFrameSettingsFilePath(), isFrameSetDocument);
}

void CqvXmlFrameSettings::loadFile()
{
    // A scanner or scan mode without stored settings has no file: the usual case, no log line.
    const QString path = filePath(mIsFrameSetDocument);
    if (!QFileInfo(path).isFile()) return;
    loadFromFile(path);
}

QStringList CqvXmlFrameSettings::frameSettingNames(bool isFrameSetDocument)
{
    return frameSettingsNames(NqvSystem::getPrefsFolder(),
        CqvSingleton<CqvFilterOptions>::instance().getFrameSettingsFilePath(), isFrameSetDocument);
}

void CqvXmlFrameSettings::loadFrameSet(const QString& name, const CqvRotatedRectD& area, QList<CqvScanFrame*>& frames)
{
    // Only the frames this call adds are the document's to keep or drop.
    const int first = frames.size();
    if (!mIsFrameSetDocument && getRoot().getName() == kFrameSettingsRoot) {
        try {
            for (const CqvXmlElement* entry : getRoot().getChildren()) {
                if (!isEntryNamed(*entry, name)) continue;
                readScanFramesFromElement(entry, frames);
                CqvParameterSet iptcSet;
                for (const CqvXmlElement* child : entry->getChildren())
                    if (child->getName() == "IPTC") child->readParameterChildren(iptcSet);
                if (frames.size() <= first) continue;
                CqvScanFrame* frame = frames.at(first);
                const CqvRectD rect = area.rect();
                if (rect.width() > 0.0 && rect.height() > 0.0) frame->setAreaInches(area);
                // A stored setting is applied to new images: the caption and keywords of the
                // image it was stored from do not travel with it.
                CqvIptc iptc;
                iptc.setFromParameterSet(iptcSet);
                frame->setIptc(iptc);
                frame->setFrameSettingFlag(true);
            }
        } catch (...) {
            qvDebug(QStringLiteral("CqvXmlFrameSettings::loadFrameSet : Error: the frame setting \"%1\" could not "
                                   "be loaded completely")
                        .arg(name));
        }
    }
    while (frames.size() > first + 1) delete frames.takeLast();
}

void CqvXmlFrameSettings::readFrameSetElements(const QString& name, QList<CqvXmlElement*>& elements)
{
    if (!mIsFrameSetDocument || getRoot().getName() != kFrameSetRoot) return;
    try {
        for (const CqvXmlElement* entry : getRoot().getChildren()) {
            if (!shouldContinue()) return;
            if (!isEntryNamed(*entry, name) || entry->getChildren().isEmpty()) continue;
            const CqvXmlElement* list = entry->getChildren().first();
            if (list->getName() != "FrameList") continue;
            for (const CqvXmlElement* frame : list->getChildren()) {
                if (!shouldContinue()) return;
                elements.append(new CqvXmlElement(*frame));
            }
        }
    } catch (...) {
        qvDebug(QStringLiteral("CqvXmlFrameSettings::readFrameSetElements : Error: the frame set \"%1\" could not "
                               "be read completely")
                    .arg(name));
    }
}

bool CqvXmlFrameSettings::removeEntries(const QString& name)
{
    const CqvQString& root = getRoot().getName();
    if (root != kFrameSetRoot && root != kFrameSettingsRoot) return false;
    bool removed = false;
    try {
        for (CqvXmlElement* entry : getRoot().getChildren()) {
            if (!isEntryNamed(*entry, name)) continue;
            entry->clear();
            removed = true;
        }
    } catch (...) {
        return false;
    }
    return removed;
}

void CqvXmlFrameSettings::prepareRootForAdding()
{
    const char* root = rootName(mIsFrameSetDocument);
    if (getRoot().getName() == root) return;
    // A damaged or foreign file would keep the new entry where no reader of this mode looks
    // for it: the document starts again as the mode's own, and the save replaces the file.
    qvDebug(QStringLiteral("CqvXmlFrameSettings : Warning: <%1> is not a %2 file; it is written anew")
                .arg(filePath(mIsFrameSetDocument), QLatin1String(root)));
    getRoot().setName(root);
}

void CqvXmlFrameSettings::addFrameSetting(const QString& name, const CqvScanFrame* frame)
{
    if (mIsFrameSetDocument || !frame) return;
    try {
        prepareRootForAdding();
        CqvXmlElement* entry = getRoot().addChild(CqvQString(NqvXmlName::encode(name)));
        frame->saveToXML(entry->addChild("ScanFrame"));
    } catch (...) {
        qvDebug(QStringLiteral("CqvXmlFrameSettings::addFrameSetting : Error: \"%1\" could not be stored").arg(name));
    }
}

void CqvXmlFrameSettings::addFrameSet(const QString& name, const QList<CqvScanFrame*>& frames)
{
    if (!shouldContinue() || !mIsFrameSetDocument) return;
    try {
        prepareRootForAdding();
        CqvXmlElement* entry = getRoot().addChild(CqvQString(NqvXmlName::encode(name)));
        CqvXmlElement* list = entry->addChild("FrameList");
        for (const CqvScanFrame* frame : frames) {
            if (!shouldContinue()) return;
            if (frame) frame->saveToXML(list->addChild("ScanFrame"));
        }
    } catch (...) {
        qvDebug(QStringLiteral("CqvXmlFrameSettings::addFrameSet : Error: \"%1\" could not be stored").arg(name));
    }
}

CqvQString CqvXmlFrameSettings::fileText()
{
    QString text = toString().toQString();
    // The lines of an emptied entry go with their tags; texts and names never hold "<" or ">",
    // so the tags stand nowhere else.
    static const QRegularExpression emptiedLine(
        QStringLiteral("^[\\t ]*</?>[\\t ]*\\r?\\n"), QRegularExpression::MultilineOption);
    text.remove(emptiedLine);
    text.remove(QStringLiteral("<>"));
    text.remove(QStringLiteral("</>"));
    return CqvQString(text);
}

void readScanFramesFromElement(const CqvXmlElement* element, QList<CqvScanFrame*>& frames)
{
    if (!element) return;
    for (const CqvXmlElement* child : element->getChildren())
        if (CqvScanFrame* frame = createScanFrameFromXml(child)) frames.append(frame);
}

void writeScanFramesToElement(CqvXmlElement* element, const QList<CqvScanFrame*>& frames)
{
    if (!element) return;
    for (const CqvScanFrame* frame : frames)
        if (frame) frame->saveToPreviewAreaXML(element->addChild("ScanFrame"));
}

CqvScanFrame* createScanFrameFromXml(const CqvXmlElement* element)
{
    if (!element || element->getName() != "ScanFrame") return nullptr;
    // Everything the frame is comes from the element; its scan parameters carry the frame
    // information, the area and the resolution.
    const CqvScanFrameInfo info(0, 3, 16, CqvScanFrameInfo::kFilmPositive, false, QString());
    auto* frame = new CqvScanFrame(0.0, CqvRotatedRectD(), info, QString(), QString());
    frame->setControlID(CqvSingleton<CqvTaskControl>::instance().newControl());
    frame->loadFromXML(element);
    return frame;
}
