#pragma once

#include <QtCore/QString>

// Whether a filter of the control ID's type can work on one bitmap in place (its first output
// the same bitmap as its first input); false for an ID that names no filter.
bool canFilterWorkInPlace(const QString& controlId);
