#pragma once

#include "qvLeakSuppressionList.h"

// Sanitizer builds: the rules of qvLeakSuppressionList.h for a program that runs under the
// sanitizer on the offscreen platform (the test programs, the build's example painter); included
// once by each, the runtime asks for these by name.
extern "C" const char* __lsan_default_suppressions()
{
    return kLeakSuppressionList;
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
