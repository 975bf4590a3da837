#pragma once

#include <QtCore/QString>

// The maker's web site, where the program's pages for the user live (support, the home page,
// the page on calibration results). Its address is the application setting "Online/WebSite";
// until the real site is configured it is a host on the reserved ".invalid" domain, so that
// every link of the program is shown as one and nothing leaves the machine by accident.
namespace NqvMakerWebSite {
inline constexpr char kSettingKey[] = "Online/WebSite";
inline constexpr char kDefaultAddress[] = "https://www.velmora.invalid";

// The site's base address without a trailing "/", query or fragment; empty when the setting
// holds anything but an https address with a host.
QString address();
// The address of `path` ("/" for the home page) below the site; empty without a site.
QString pageAddress(const QString& path);
} // namespace NqvMakerWebSite
