#include "Control/qvFilterActionRequest.h"

// Registered under its own name, so that queued connections and QSignalSpy can carry it.
static const int s_filterActionRequestMetaType
    = qRegisterMetaType<SqvFilterActionRequest>("SqvFilterActionRequest");
