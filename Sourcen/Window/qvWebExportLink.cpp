/*
 * Holds the single registered link in a function-local static; registering another one, or null,
 * destroys the link held before.
 */
#include "Window/qvWebExportLink.h"

namespace {

std::unique_ptr<CqvWebExportLink>& registeredLink()
{
    static std::unique_ptr<CqvWebExportLink> link;
    return link;
}

} // namespace

void CqvWebExportLink::registerLink(std::unique_ptr<CqvWebExportLink> link)
{
    registeredLink() = std::move(link);
}

CqvWebExportLink* CqvWebExportLink::link()
{
    return registeredLink().get();
}
