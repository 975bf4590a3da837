#pragma once

#include <QtCore/QString>

// The two global entry points of the log. Both prefix "qvDebug: ", never throw and return
// nothing. Outside text (a path, a name from a file) always goes in as an argument, never as
// the format.
void qvDebug(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);
void qvDebug(const QString& text);
