/*
 * Owns the single registered link and lends it out as a raw pointer.
 */
#include "Scan/qvFrameFindingLink.h"

namespace {

std::unique_ptr<CqvFrameFindingLink>& registeredLink()
{
    // Constructed on first call, so registration during static initialisation works.
    static std::unique_ptr<CqvFrameFindingLink> link;
    return link;
}

} // namespace

void CqvFrameFindingLink::registerLink(std::unique_ptr<CqvFrameFindingLink> link)
{
    registeredLink() = std::move(link);
}

CqvFrameFindingLink* CqvFrameFindingLink::link()
{
    return registeredLink().get();
}
