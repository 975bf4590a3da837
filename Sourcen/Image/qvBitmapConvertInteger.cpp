// Block conversions into the integer pixel types.
#include "Image/qvBitmapConvertKernel.h"

// Types that differ only in their maximum, such as unsigned char with 1 and with 255, are
// distinct, so each needs a line of its own.
QV_CONVERSION_INSTANCES_INTO(unsigned char, 1, 1)
QV_CONVERSION_INSTANCES_INTO(unsigned char, 1, 255)
QV_CONVERSION_INSTANCES_INTO(unsigned char, 2, 255)
QV_CONVERSION_INSTANCES_INTO(unsigned char, 4, 255)
QV_CONVERSION_INSTANCES_INTO(unsigned short, 1, 65535)
QV_CONVERSION_INSTANCES_INTO(unsigned short, 2, 65535)
QV_CONVERSION_INSTANCES_INTO(unsigned short, 3, 65535)
QV_CONVERSION_INSTANCES_INTO(unsigned short, 4, 65535)
QV_CONVERSION_INSTANCES_INTO(int, 1, 1)
