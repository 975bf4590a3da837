#pragma once

#include <QtGui/QIcon>
#include <QtWidgets/QFileIconProvider>

class QFileInfo;

// The system's icons from one process-wide provider, serialised so that any thread may ask.
namespace NqvSystemIcons {
QIcon icon(QFileIconProvider::IconType type);
QIcon icon(const QFileInfo& info);
} // namespace NqvSystemIcons
