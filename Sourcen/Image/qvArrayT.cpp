#include "Image/qvArrayT.h"

// Histograms reach the histogram widget's slots under this name.
static const int s_arrayMetaType = qRegisterMetaType<CqvArrayT<int>>("CqvArray");
