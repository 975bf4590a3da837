#pragma once

#include <QtCore/QString>

class CqvProfileBase;

// Writes "qvDebug: " + label + the profile's display name, or "<empty>" for a profile without
// one, as one log line.
void logProfileName(const CqvProfileBase& profile, const QString& label);
