#pragma once

// Sanitizer builds: Qt's offscreen platform plugin and fontconfig keep process-lifetime
// allocations that LeakSanitizer reports at exit, and so does Exiv2 for the XMP namespace the
// program registers once; they are not ours. Included once by each program that runs under the
// sanitizer on the offscreen platform (the test programs, the build's example painter); the
// runtime asks for these by name.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\nleak:libfontconfig.so\nleak:libQt5Gui.so\nleak:libQt5Core.so\n"
           "leak:Exiv2::XmpProperties::registerNs\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
