#include "Image/qvColorMode.h"

// Colour modes travel in queued signals such as signalColorMode(EqvColorMode).
static const int s_colorModeMetaType = qRegisterMetaType<EqvColorMode>("EqvColorMode");
