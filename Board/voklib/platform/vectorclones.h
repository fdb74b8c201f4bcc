// A function built twice, for the wider vector unit and for any processor, the one to use
// chosen at load time. Only GCC builds clones of templates; other compilers build one. Under
// ThreadSanitizer the load-time choice would run before the sanitizer is ready: one build.
#pragma once

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(__SANITIZE_THREAD__)
#define VOK_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VOK_VECTOR_CLONES
#endif
