/*
 * Combines a check of the processor, made once per run, with a switch per instruction set that
 * starts on; a faster copy runs only while both say yes.
 */
#include "Platform/qvSimd.h"

#include <atomic>

namespace {
bool processorHasAvx2()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

bool processorHasAvx512()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f");
#else
    return false;
#endif
}

std::atomic<bool> gAvx2Allowed {true};
std::atomic<bool> gAvx512Allowed {true};
} // namespace

bool NqvSimd::useAvx2()
{
    // The processor is asked on the first call only, while the switch is read on every call, so a
    // change takes effect at the next one.
    static const bool present = processorHasAvx2();
    return present && gAvx2Allowed.load(std::memory_order_relaxed);
}

void NqvSimd::setAvx2Allowed(bool allowed)
{
    gAvx2Allowed.store(allowed, std::memory_order_relaxed);
}

bool NqvSimd::useAvx512()
{
    static const bool present = processorHasAvx512();
    return present && useAvx2() && gAvx512Allowed.load(std::memory_order_relaxed);
}

void NqvSimd::setAvx512Allowed(bool allowed)
{
    gAvx512Allowed.store(allowed, std::memory_order_relaxed);
}
