/*
 * Holds the registered light table in one atomic pointer and supplies do-nothing defaults for
 * three of its virtual operations.
 */
#include "Scan/qvLightTableLink.h"

#include <atomic>

namespace {
// A function-local static exists from its first use, whichever static initialiser runs first.
std::atomic<CqvLightTableLink*>& registeredLink()
{
    static std::atomic<CqvLightTableLink*> link {nullptr};
    return link;
}
} // namespace

void CqvLightTableLink::registerLink(CqvLightTableLink* link)
{
    registeredLink().store(link);
}

CqvLightTableLink* CqvLightTableLink::current()
{
    return registeredLink().load();
}

void CqvLightTableLink::setRotationAndFlip(const QString&, bool, bool, bool) { }

CqvBitmapBase* CqvLightTableLink::thumbnailBitmap(const QString&, bool)
{
    return nullptr;
}

void CqvLightTableLink::openFileFromJobManager(const QString&) { }
