#pragma once

#include <QtCore/QMetaType>

// An action that the preview asks a filter to perform (a tool's click or a marked area). It
// travels from the control's signalActionToFilter to the panels' slotPerformAction unchanged;
// only the panel of the addressed filter looks into it.
struct SqvFilterActionRequest
{
    SqvFilterActionRequest() = default;
    SqvFilterActionRequest(int type, int mode) : actionType(type), colorMode(mode) { }
    SqvFilterActionRequest(const SqvFilterActionRequest&) = default;
    SqvFilterActionRequest& operator=(const SqvFilterActionRequest&) = default;
    virtual ~SqvFilterActionRequest() = default;

    int actionType = 0;
    // The colour mode (EqvColorMode) of the front frame.
    int colorMode = 0;
};
Q_DECLARE_METATYPE(SqvFilterActionRequest)
