/*
 * Keeps one link for the whole process; callers borrow it without ownership.
 */
#include "Scan/qvFramePreviewLink.h"

namespace {

std::unique_ptr<CqvFramePreviewLink>& registeredLink()
{
    static std::unique_ptr<CqvFramePreviewLink> link;
    return link;
}

} // namespace

void CqvFramePreviewLink::registerLink(std::unique_ptr<CqvFramePreviewLink> link)
{
    // Destroys any earlier link, ending the validity of pointers already handed out.
    registeredLink() = std::move(link);
}

CqvFramePreviewLink* CqvFramePreviewLink::link()
{
    return registeredLink().get();
}
