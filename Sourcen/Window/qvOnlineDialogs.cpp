/*
 * Stores two function pointers and forwards each dialog request to its own, reporting whether one
 * was set.
 */
#include "Window/qvOnlineDialogs.h"

namespace {

struct SqvMakers
{
    NqvOnlineDialogs::SupportRequestMaker support = nullptr;
    NqvOnlineDialogs::SoftwareUpdateMaker update = nullptr;
};

// The local static is built on first use, so registration works even during static initialisation.
SqvMakers& makers()
{
    static SqvMakers registered;
    return registered;
}

} // namespace

namespace NqvOnlineDialogs {

// Replaces both makers together; passing null switches that dialog off.
void registerMakers(SupportRequestMaker support, SoftwareUpdateMaker update)
{
    makers() = {support, update};
}

bool runSupportRequest(const QLocale& locale, int productId, QWidget* parent)
{
    if (!makers().support) return false;
    makers().support(locale, productId, parent);
    return true;
}

bool runSoftwareUpdate(QObject* checker, const QLocale& locale, int productId, QWidget* parent)
{
    if (!makers().update) return false;
    makers().update(checker, locale, productId, parent);
    return true;
}

} // namespace NqvOnlineDialogs
