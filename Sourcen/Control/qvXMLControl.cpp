#include "Control/qvXMLControl.h"

#include "Base/qvLogFile.h"
#include "Base/qvSystem.h"
#include "Base/qvXmlName.h"
#include "Control/qvControl.h"
#include "Control/qvProcessItem.h"
#include "Control/qvProcessList.h"
#include "Options/qvFilterOptions.h"
#include "Options/qvScannerKeyNames.h"

#include <QtCore/QFileInfo>

#include <exception>

CqvXMLControl::CqvXMLControl()
{
    load(frameSettingsFilePath(NqvSystem::getPrefsFolder(),
        CqvSingleton<CqvFilterOptions>::instance().getFrameSettingsFileNameXML()));
}

CqvXMLControl::CqvXMLControl(const QString& path)
{
    load(path);
}

void CqvXMLControl::load(const QString& path)
{
    // A file that is not there is the usual case for a scanner never used: no log line.
    if (!QFileInfo(path).isFile() || loadFromFile(path)) return;
    // Half a tree would install a frame set without its filters.
    qvDebug("CqvXMLControl : Error: the frame settings \"%s\" could not be read.", path.toUtf8().constData());
    clear();
}

void CqvXMLControl::installFrameSet(const QString& name, CqvControl* control) const
{
    if (!control || getRoot().getName() != "FrameSettings") return;
    try {
        for (const CqvXmlElement* set : getRoot().getChildren()) {
            if (NqvXmlName::decode(set->getName().toQString()) != name) continue;
            for (const CqvXmlElement* frame : set->getChildren()) {
                if (frame->getName() != "ScanFrame") continue;
                CqvFilterSettingsList filters;
                CqvProcessList list;
                QStringList blackList;
                if (const CqvXmlElement* element = frame->childByName("FilterList"))
                    CqvProcessItem::readFilterList(*element, filters);
                if (const CqvXmlElement* element = frame->childByName("FilterBlackList"))
                    blackList = CqvProcessItem::readNameList(*element);
                if (const CqvXmlElement* element = frame->childByName("ProcessList"))
                    CqvProcessItem::readProcessList(*element, list);
                control->setProcessListAndFilters(list, filters);
                control->addListToBlackList(blackList);
            }
        }
    } catch (const std::exception&) {
        // A frame set that the control cannot take leaves what was installed; the caller
        // only asks questions of the control.
    } catch (...) { }
}
