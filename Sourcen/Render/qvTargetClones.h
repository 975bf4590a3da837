#pragma once

// Pixel loops that gain from wider vectors are built twice, for the baseline processor and for
// AVX2, and the loader picks the one that the running processor can execute. FMA stays off in
// both, so every clone gives the same bits and results never depend on the machine.
// ThreadSanitizer builds keep one version: the loader runs the clone resolvers before the
// sanitizer's run time is up, and its instrumented resolvers crash the program at start.
// Loops that mix 32-bit integer lanes with double lanes gain a third clone for AVX-512
// processors: eight doubles to a register match eight integers, where AVX2 splits and joins
// them at every conversion.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define QV_TARGET_CLONES __attribute__((target_clones("avx2", "default")))
#define QV_TARGET_CLONES_WIDE __attribute__((target_clones("arch=x86-64-v4", "avx2", "default")))
#else
#define QV_TARGET_CLONES
#define QV_TARGET_CLONES_WIDE
#endif
