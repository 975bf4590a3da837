#pragma once

#include <QtCore/QMetaType>

// The image of a histogram slider's marker. Registered as a shared meta-type, so that marker
// slots can be connected by signature, also across threads.
enum EqvMarkerBrush { EqvMarkerBrush_None = 0, EqvMarkerBrush_Black = 1, EqvMarkerBrush_White = 2 };

Q_DECLARE_METATYPE(EqvMarkerBrush)
