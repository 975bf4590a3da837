/*
 * Hands out system icons by type or by file; both overloads hold one mutex while they use the
 * single provider, made on first use.
 */
#include "Files/qvSystemIcons.h"

#include <QtCore/QFileInfo>

#include <mutex>

namespace {
std::mutex providerMutex;

QFileIconProvider& provider()
{
    static QFileIconProvider one;
    return one;
}
} // namespace

QIcon NqvSystemIcons::icon(QFileIconProvider::IconType type)
{
    std::lock_guard<std::mutex> locker(providerMutex);
    return provider().icon(type);
}

QIcon NqvSystemIcons::icon(const QFileInfo& info)
{
    std::lock_guard<std::mutex> locker(providerMutex);
    return provider().icon(info);
}
