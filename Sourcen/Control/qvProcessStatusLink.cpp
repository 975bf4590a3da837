/*
 * Keeps the one registered link in a function-local static, which is constructed even when
 * registration comes during library loading.
 */
#include "Control/qvProcessStatusLink.h"

namespace {

std::unique_ptr<CqvProcessStatusLink>& registeredLink()
{
    static std::unique_ptr<CqvProcessStatusLink> link;
    return link;
}

} // namespace

void CqvProcessStatusLink::registerLink(std::unique_ptr<CqvProcessStatusLink> link)
{
    registeredLink() = std::move(link);
}

CqvProcessStatusLink* CqvProcessStatusLink::link()
{
    return registeredLink().get();
}
