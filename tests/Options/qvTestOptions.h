#pragma once

#include "Options/qvFilterOptions.h"

#include <QtCore/QString>

// A stand-in for the one options instance: each test gets fresh options and may set stored
// fields directly where a setter would get in the way of the case.
class CqvTestOptions : public CqvFilterOptions
{
public:
    using CqvFilterOptions::values;
};

// Profiles installed with the system's free colour profiles.
namespace NqvTestOptionProfiles {
inline const QString kSrgb = QStringLiteral("file:/usr/share/color/icc/sRGB.icc");
inline const QString kAdobe = QStringLiteral("/usr/share/color/icc/compatibleWithAdobeRGB1998.icc");
inline const QString kGrey = QStringLiteral("file:/usr/share/color/icc/Gray.icc");
} // namespace NqvTestOptionProfiles
