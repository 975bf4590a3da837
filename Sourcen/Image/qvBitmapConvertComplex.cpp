// Block conversions into the complex pixel types.
#include "Image/qvBitmapConvertKernel.h"

QV_CONVERSION_INSTANCES_INTO(CqvComplexT<double>, 1, 1)
QV_CONVERSION_INSTANCES_INTO(CqvComplexT<double>, 2, 1)
QV_CONVERSION_INSTANCES_INTO(CqvComplexT<double>, 3, 1)
QV_CONVERSION_INSTANCES_INTO(CqvComplexT<double>, 4, 1)
