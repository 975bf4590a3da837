#pragma once

// What LeakSanitizer leaves out in the sanitizer build: Qt's offscreen platform plugin and
// fontconfig keep process-lifetime allocations that it reports at exit, and so does Exiv2 for the
// XMP namespace the program registers once; they are not ours. One line per rule, as the
// runtime's suppression files hold them.
inline constexpr const char* kLeakSuppressionList = "leak:libqoffscreen.so\nleak:libfontconfig.so\nleak:libQt5Gui.so\n"
                                                    "leak:libQt5Core.so\nleak:Exiv2::XmpProperties::registerNs\n";
