#pragma once

// Pixel loops that gain from wider vectors are built twice, for the baseline processor and for
// AVX2, and the loader picks the one that the running processor can execute. FMA stays off in
// both, so every clone gives the same bits and results never depend on the machine.
// ThreadSanitizer builds keep one version: the loader runs the clone resolvers before the
// sanitizer's run time is up, and its instrumented resolvers crash the program at start.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define QV_TARGET_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define QV_TARGET_CLONES
#endif
