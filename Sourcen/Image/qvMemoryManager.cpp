/*
 * Instantiates the three manager templates for each pixel type that QV_FOR_EACH_PIXEL_TYPE lists,
 * matching the header's extern declarations, so that code including the header links to this one
 * copy.
 */
#include "Image/qvMemoryManager.h"

// The managers' virtual tables and members, once per pixel type.
#define QV_MEMORY_MANAGER_INSTANCE(T, N, M)                                                                  \
    template class CqvBitmapMM_Base<CqvPixelT<T, N, M>>;                                                     \
    template class CqvBitmapMM_InMem<CqvPixelT<T, N, M>>;                                                    \
    template class CqvBitmapMM_MMF<CqvPixelT<T, N, M>>;
QV_FOR_EACH_PIXEL_TYPE(QV_MEMORY_MANAGER_INSTANCE)
#undef QV_MEMORY_MANAGER_INSTANCE
