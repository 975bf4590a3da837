#include "Control/qvFilterActionRequest.h"

// Registered under their own names, so that queued connections and QSignalSpy can carry them.
static const int s_filterActionRequestMetaType
    = qRegisterMetaType<SqvFilterActionRequest>("SqvFilterActionRequest");
static const int s_filterActionRequestPtrMetaType
    = qRegisterMetaType<SqvFilterActionRequestCPtr>("SqvFilterActionRequestCPtr");
