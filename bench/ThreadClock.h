#pragma once
// The CPU time this thread has used: what a frame costs us, apart from other programs and the GL driver's
// own threads.
#include <time.h>

inline double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
