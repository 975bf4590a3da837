#pragma once

#include "Base/qvXml.h"

#include <QtCore/QString>

class CqvControl;

// The stored frame settings of the current scanner and scan mode, read so that a temporary
// control can be asked about a stored frame set without building a scan frame: make one, let
// installFrameSet fill a control, ask the control.
class CqvXMLControl : public CqvXml
{
public:
    // Reads the frame-settings file of the preferences folder named by the global options.
    CqvXMLControl();
    // Reads the frame-settings file at `path` (a plain path).
    explicit CqvXMLControl(const QString& path);

    // The process list, filter list and black list of every "ScanFrame" of the frame set
    // `name`, installed into the control one after the other (the last one stays). A missing
    // file, another root or an unknown name leave the control as it was.
    void installFrameSet(const QString& name, CqvControl* control) const;
    // The frame setting `name` given to the control, as installFrameSet does it.
    void applyFrameSetting(const QString& name, CqvControl* control) const { installFrameSet(name, control); }

private:
    void load(const QString& path);
};
